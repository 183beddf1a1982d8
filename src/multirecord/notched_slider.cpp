#include "multirecord/notched_slider.h"

#include <algorithm>
#include <cmath>

#include "platform/stage.h"

namespace multirecord {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr Color kTrack = Color::Rgb(0xE3, 0xE6, 0xEE);
constexpr Color kFill = Color::Rgb(0x38, 0xC3, 0xBC);
constexpr Color kLiquid = Color::Rgb(0x5B, 0xB4, 0xF0);
constexpr Color kAccent = Color::Rgb(0x03, 0x2A, 0x44);
constexpr Color kLight = Color::Rgb(0x9A, 0xA3, 0xB5);
constexpr double kBarHeight = 16, kTallMark = 24, kShortMark = 14;

}  // namespace

const std::vector<Notch>& FluidAmountNotches() {
  static const std::vector<Notch> notches = {{75, "1/2 Cup of Tea"},  {112, ""}, {150, "1 Cup of Tea"}, {187, ""},
                                             {230, "Glass of Juice"}, {265, ""}, {300, "2 Cups of Tea"}};
  return notches;
}

int NotchedSlider::AmountAt(double t, double maximum) {
  return static_cast<int>(std::floor(std::clamp(t, 0.0, 1.0) * maximum + 0.5));
}

NotchedSlider::NotchedSlider(NotchedSliderOptions options) : options_(std::move(options)) {
  const double left = options_.left, width = options_.width, bar = options_.y;
  view_ = platform::NewGroup();
  DisplayObject track = platform::NewRoundedRect(left + width / 2, bar, width, kBarHeight, kBarHeight / 2);
  track.SetFill(kTrack);
  view_.Insert(track);
  fill_ = platform::NewRoundedRect(left, bar, kBarHeight, kBarHeight, kBarHeight / 2);
  fill_.SetAnchor(0, 0.5).SetFill(kFill);
  view_.Insert(fill_);

  platform::Guard alive = life_.guard();
  for (const Notch& n : options_.notches) {
    double x = left + width * n.amount / options_.maximum;
    bool titled = !n.title.empty();
    double length = titled ? kTallMark : kShortMark;
    DisplayObject mark = platform::NewRect(x, bar + kBarHeight / 2 + 4 + length / 2, titled ? 3 : 2, length);
    mark.SetFill(titled ? kAccent : kLight);
    view_.Insert(mark);
    if (!titled) continue;
    DisplayObject label = platform::NewGroup();
    label.SetPosition(x, bar + kBarHeight / 2 + 4 + kTallMark + 6);
    DisplayObject amount = platform::NewText({.text = std::to_string(static_cast<int>(n.amount)) + options_.unit,
                                              .font = "Poppins-SemiBold",
                                              .size = 14,
                                              .color = kAccent});
    amount.SetAnchor(0.5, 0);
    label.Insert(amount);
    DisplayObject title = platform::NewText({.text = n.title, .font = "Poppins-Regular", .size = 12, .color = kAccent});
    title.SetAnchor(0.5, 0).SetPosition(0, 20);
    label.Insert(title);
    // The label's whole box takes the touch, not only its letters.
    DisplayObject hit = platform::NewRect(0, 18, std::max(title.Width(), amount.Width()) + 10, 44);
    hit.SetFill(Color::Clear());
    label.Insert(0, hit);
    double fraction = n.amount / options_.maximum;
    hit.OnTap([this, alive, fraction](const TouchEvent&) {
      if (platform::Alive(alive)) SetFraction(fraction);
      return true;
    });
    view_.Insert(label);
  }

  cup_ = platform::NewGroup();
  DisplayObject back = platform::NewImage("Images/newImages/fluidContainer.png", kCupWidth, kCupHeight);
  back.SetAnchor(0, 0);
  cup_.Insert(back);
  liquid_ = platform::NewGroup();
  cup_.Insert(liquid_);
  DisplayObject scale = platform::NewImage("Images/newImages/fluidContainerNotches.png", kCupWidth, kCupHeight);
  scale.SetAnchor(0, 0);
  cup_.Insert(scale);
  view_.Insert(cup_);

  // The bar keeps the finger once it has it; the touch area is taller than
  // the bar so that a finger need not be exact.
  DisplayObject hit = platform::NewRect(left + width / 2, bar, width + kCupWidth, 44);
  hit.SetFill(Color::Clear());
  view_.Insert(hit);
  auto follow = [this, alive, hit](const TouchEvent& e) {
    if (!platform::Alive(alive)) return true;
    if (e.phase == TouchPhase::Began) platform::SetFocus(hit, e.id);
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) platform::SetFocus(DisplayObject(), e.id);
    if (e.phase != TouchPhase::Cancelled) Follow(e);
    return true;
  };
  hit.OnTouch(follow);
  back.OnTouch([this, alive, hit](const TouchEvent& e) {
    if (!platform::Alive(alive)) return true;
    if (e.phase == TouchPhase::Began) platform::SetFocus(hit, e.id);
    if (e.phase != TouchPhase::Cancelled) Follow(e);
    return true;
  });
  Draw(0);
}

void NotchedSlider::Follow(const TouchEvent& e) {
  platform::Point local = view_.ContentToLocal(e.x, e.y);
  SetFraction((local.x - options_.left) / options_.width);
}

void NotchedSlider::SetFraction(double t) {
  Draw(std::clamp(t, 0.0, 1.0));
  if (options_.onChange) options_.onChange(AmountAt(fraction_, options_.maximum));
}

void NotchedSlider::SetAmount(double amount) { Draw(std::clamp(amount / options_.maximum, 0.0, 1.0)); }

void NotchedSlider::Draw(double t) {
  fraction_ = t;
  const double left = options_.left, width = options_.width, bar = options_.y;
  fill_.SetSize(std::max(kBarHeight, width * t), kBarHeight);
  fill_.SetAlpha(t > 0 ? 1 : 0);
  double end = left + width * t;
  cup_.SetPosition(end - kCupWidth / 2, bar - kBarHeight / 2 - 10 - kCupHeight);
  // The liquid is the cup's inside up to the same fraction of its height.
  liquid_.RemoveChildren();
  if (t <= 0) return;
  double depth = kInsideBottom - kInsideTop;
  double top = kInsideBottom - depth * t;
  // The inside widens evenly towards the rim.
  double topLeft = kInsideBottomLeft + (kInsideTopLeft - kInsideBottomLeft) * t;
  double topRight = kInsideBottomRight + (kInsideTopRight - kInsideBottomRight) * t;
  // The polygon is placed by the centre of its bounds.
  double cx = (topLeft + topRight) / 2, cy = (top + kInsideBottom) / 2;
  DisplayObject water = platform::NewPolygon(cx, cy,
                                             {{kInsideBottomLeft - cx, kInsideBottom - cy},
                                              {kInsideBottomRight - cx, kInsideBottom - cy},
                                              {topRight - cx, top - cy},
                                              {topLeft - cx, top - cy}});
  water.SetFill(kLiquid);
  liquid_.Insert(water);
}

}  // namespace multirecord
