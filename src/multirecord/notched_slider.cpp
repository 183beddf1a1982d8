/*
 * Builds the slider's picture once and then redraws it from a single number, the fraction from 0
 * to 1 in fraction_. Touches on the bar or rider pass through Follow, and label taps go straight
 * to SetFraction; both end in Draw, which stores the fraction, and then Tell, which calls the
 * owner's callbacks. SetAmount stops at Draw, so it stays silent. Nearest reads the stored
 * fraction, so Draw has to store it before the rider is drawn or anyone is told. Touch handlers
 * hold a lifetime guard and leave the slider alone once it has gone.
 */
#include "multirecord/notched_slider.h"

#include <algorithm>
#include <cmath>

#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace multirecord {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kBarHeight = 16, kTallMark = 24, kShortMark = 14;
// Between the bar's lower edge and the marks, and the rider's foot and the
// bar's upper edge.
constexpr double kMarkGap = 4, kRiderGap = 10;

}  // namespace

// The untitled amounts get no label, but NearestNotch still counts them.
const std::vector<Notch>& FluidAmountNotches() {
  static const std::vector<Notch> notches = {{75, "1/2 Cup of Tea"},  {112, ""}, {150, "1 Cup of Tea"}, {187, ""},
                                             {230, "Glass of Juice"}, {265, ""}, {300, "2 Cups of Tea"}};
  return notches;
}

const std::vector<Notch>& MealResultNotches() {
  static const std::string folder = "Images/newImages/foodIntake/";
  // The order matters, because a notch is reported by its place: half eaten is 4. The plate
  // changes midway between amounts, so 29 gives notch 2 and 31 gives notch 3.
  static const std::vector<Notch> notches = {
      {.amount = 0, .picture = folder + "emptyPlate.png", .marked = false},
      {.amount = 20, .title = "Small Amount", .picture = folder + "smallAmountPlate.png"},
      {.amount = 40, .title = "Quarter", .picture = folder + "quarterPlate.png"},
      {.amount = 60, .title = "Half", .picture = folder + "halfPlate.png"},
      {.amount = 80, .title = "3 Quarters", .picture = folder + "threeQuartersPlate.png"},
      {.amount = 100, .title = "All Eaten", .picture = folder + "fullPlate.png"}};
  return notches;
}

int NotchedSlider::AmountAt(double t, double maximum) {
  // Half of 375 is 187.5 and gives 188. The clamp keeps the result between 0 and the maximum.
  return static_cast<int>(std::floor(std::clamp(t, 0.0, 1.0) * maximum + 0.5));
}

size_t NotchedSlider::NearestNotch(double amount, const std::vector<Notch>& notches) {
  size_t nearest = 0;
  double best = 0;
  for (size_t i = 0; i < notches.size(); ++i) {
    double distance = std::abs(notches[i].amount - amount);
    // A zero in nearest means that no notch has been looked at yet, so the first one is taken
    // whatever its distance. The strict comparison keeps the earlier notch on a tie.
    if (nearest == 0 || distance < best) {
      nearest = i + 1;
      best = distance;
    }
  }
  return nearest;
}

NotchedSlider::NotchedSlider(NotchedSliderOptions options) : options_(std::move(options)) {
  // Read from options_, since the parameter has been moved from.
  const double left = options_.left, width = options_.width, bar = options_.y;
  view_ = platform::NewGroup();
  DisplayObject track = platform::NewRoundedRect(left + width / 2, bar, width, kBarHeight, kBarHeight / 2);
  track.SetFill(theme::kKitGrey);
  view_.Insert(track);
  fill_ = platform::NewRoundedRect(left, bar, kBarHeight, kBarHeight, kBarHeight / 2);
  // Anchored at its left end, so that a new width in Draw extends it to the right only.
  fill_.SetAnchor(0, 0.5).SetFill(theme::kTeal);
  view_.Insert(fill_);

  platform::Guard alive = life_.guard();
  const double markTop = bar + kBarHeight / 2 + kMarkGap;
  for (const Notch& n : options_.notches) {
    if (!n.marked) continue;
    // On a bar 600 long with a maximum of 375, the notch at 150 lies 240 from the left end.
    double x = left + width * n.amount / options_.maximum;
    bool titled = !n.title.empty();
    double length = titled ? kTallMark : kShortMark;
    DisplayObject mark = platform::NewRect(x, markTop + length / 2, titled ? 3 : 2, length);
    mark.SetFill(titled ? theme::kKitInk : theme::kFrame);
    view_.Insert(mark);
    if (!titled) continue;
    DisplayObject label = platform::NewGroup();
    label.SetPosition(x, markTop + kTallMark + 6);
    double titleTop = 0;
    double labelWidth = 0;
    DisplayObject amount;
    if (!options_.unit.empty()) {
      amount = platform::NewText({.text = std::to_string(static_cast<int>(n.amount)) + options_.unit,
                                  .font = "Poppins-SemiBold",
                                  .size = 14,
                                  .color = theme::kKitInk});
      label.Insert(amount);
      labelWidth = amount.Width();
      titleTop = 20;
    }
    DisplayObject title = platform::NewText({.text = n.title,
                                             .font = options_.unit.empty() ? "Poppins-SemiBold" : "Poppins-Regular",
                                             .size = options_.unit.empty() ? 13.0 : 12.0,
                                             .color = theme::kKitInk});
    title.SetPosition(0, titleTop);
    label.Insert(title);
    // The wider of the two lines decides whether the label still fits when centred.
    labelWidth = std::max(labelWidth, title.Width());
    // A label centred on its mark, unless it would run past the bar's end:
    // then it ends at its mark.
    double anchorX = x + labelWidth / 2 > left + width + 0.5 ? 1 : 0.5;
    title.SetAnchor(anchorX, 0);
    if (amount) amount.SetAnchor(anchorX, 0);
    // The label's whole box takes the touch, not only its letters.
    double boxHeight = titleTop + 24;
    // The box follows the label's anchor: centred on the mark at 0.5, ending at it at 1. A label
    // 60 wide that ends at its mark gets a box 70 wide with its centre at -35.
    DisplayObject hit =
        platform::NewRect((0.5 - anchorX) * (labelWidth + 10), boxHeight / 2 - 2, labelWidth + 10, boxHeight);
    hit.SetFill(Color::Clear()).SetTouchSize(theme::kTouchTarget);
    label.Insert(0, hit);
    // Worked out here so that the handler keeps a plain number and no reference to the loop's
    // notch.
    double fraction = n.amount / options_.maximum;
    hit.OnTap([this, alive, fraction](const TouchEvent&) {
      if (platform::Alive(alive)) SetFraction(fraction);
      return true;
    });
    view_.Insert(label);
  }

  rider_ = platform::NewGroup();
  DisplayObject back;
  if (options_.rider == Rider::Cup) {
    back = platform::NewImage("Images/newImages/fluidContainer.png", kCupWidth, kCupHeight);
    back.SetAnchor(0, 0);
    rider_.Insert(back);
    // Inserted between the cup and its scale, so that the liquid covers the cup but not the
    // scale's lines.
    liquid_ = platform::NewGroup();
    rider_.Insert(liquid_);
    DisplayObject scale = platform::NewImage("Images/newImages/fluidContainerNotches.png", kCupWidth, kCupHeight);
    scale.SetAnchor(0, 0);
    rider_.Insert(scale);
  } else {
    // A clear backing takes the touch whichever plate shows.
    back = platform::NewRect(kPlateSize / 2, kPlateSize / 2, kPlateSize, kPlateSize);
    back.SetFill(Color::Clear());
    rider_.Insert(back);
    // A group of its own, because DrawRider empties it at each change of plate while the backing
    // and its touch handler stay.
    plate_ = platform::NewGroup();
    rider_.Insert(plate_);
  }
  view_.Insert(rider_);

  // The bar keeps the finger once it has it; the touch area is taller than
  // the bar so that a finger need not be exact.
  double riderWidth = options_.rider == Rider::Cup ? kCupWidth : kPlateSize;
  // Half a rider wider than the bar at both ends, so the ends can be reached without precision.
  DisplayObject hit = platform::NewRect(left + width / 2, bar, width + riderWidth, theme::kTouchTarget);
  hit.SetFill(Color::Clear());
  view_.Insert(hit);
  auto follow = [this, alive, hit](const TouchEvent& e) {
    if (!platform::Alive(alive)) return true;
    if (e.phase == TouchPhase::Began) platform::SetFocus(hit, e.id);
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) platform::SetFocus(DisplayObject(), e.id);
    // A cancelled touch only gives up the focus: the amount stays where the last move left it,
    // without settling on a notch.
    if (e.phase != TouchPhase::Cancelled) Follow(e);
    return true;
  };
  hit.OnTouch(follow);
  // The focus goes to the bar's touch area and not to the rider, so the later moves and the lift
  // arrive at the handler above, which also releases it.
  back.OnTouch([this, alive, hit](const TouchEvent& e) {
    if (!platform::Alive(alive)) return true;
    if (e.phase == TouchPhase::Began) platform::SetFocus(hit, e.id);
    if (e.phase != TouchPhase::Cancelled) Follow(e);
    return true;
  });
  // Comes last because it needs the fill and the rider's groups. It tells nobody.
  Draw(0);
}

void NotchedSlider::Follow(const TouchEvent& e) {
  platform::Point local = view_.ContentToLocal(e.x, e.y);
  double t = std::clamp((local.x - options_.left) / options_.width, 0.0, 1.0);
  // A lifted finger leaves the fill on the nearest notch, where asked.
  size_t nearest = NearestNotch(t * options_.maximum, options_.notches);
  // Notches count from 1, hence the minus one. With the meal notches a finger lifted at 0.33
  // stands for 33, nearest to 40, and the fill settles at 0.4.
  if (options_.snap && e.phase == TouchPhase::Ended && nearest > 0)
    t = options_.notches[nearest - 1].amount / options_.maximum;
  SetFraction(t);
}

void NotchedSlider::SetFraction(double t) {
  Draw(std::clamp(t, 0.0, 1.0));
  Tell();
}

void NotchedSlider::Tell() {
  if (options_.onChange) options_.onChange(AmountAt(fraction_, options_.maximum));
  size_t nearest = Nearest();
  if (options_.onNotch && nearest > 0) options_.onNotch(nearest);
}

// Tell is left out, so a callback may call this without setting off another round of callbacks.
void NotchedSlider::SetAmount(double amount) { Draw(std::clamp(amount / options_.maximum, 0.0, 1.0)); }

void NotchedSlider::Draw(double t) {
  fraction_ = t;
  const double width = options_.width;
  // Never narrower than the bar is high, so the rounded ends keep their shape: 0.01 of 600 would
  // be 6 but is drawn as 16. At zero the remaining stub is hidden by its alpha.
  fill_.SetSize(std::max(kBarHeight, width * t), kBarHeight);
  fill_.SetAlpha(t > 0 ? 1 : 0);
  DrawRider(t);
}

void NotchedSlider::DrawRider(double t) {
  const double end = options_.left + options_.width * t, bar = options_.y;
  const double riderWidth = options_.rider == Rider::Cup ? kCupWidth : kPlateSize;
  // The rider is placed by its top left corner, centred over the end of the fill; a cup's top lies
  // 94 above the bar's centre line.
  rider_.SetPosition(end - riderWidth / 2, bar - kBarHeight / 2 - kRiderGap - RiderHeight(options_.rider));
  if (options_.rider == Rider::Plate) {
    size_t nearest = Nearest();
    // Most moves stay near the same notch, and the plate already shown is then kept.
    if (nearest == plateShown_) return;
    plateShown_ = nearest;
    plate_.RemoveChildren();
    if (nearest == 0 || options_.notches[nearest - 1].picture.empty()) return;
    DisplayObject plate = platform::NewImage(options_.notches[nearest - 1].picture, kPlateSize, kPlateSize);
    plate.SetAnchor(0, 0);
    plate_.Insert(plate);
    return;
  }
  // The liquid is the cup's inside up to the same fraction of its height.
  liquid_.RemoveChildren();
  if (t <= 0) return;
  // At half full the depth is 62, the surface lies at 39 and runs from 9 to 51.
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
  water.SetFill(theme::kBeakerWater);
  liquid_.Insert(water);
}

}  // namespace multirecord
