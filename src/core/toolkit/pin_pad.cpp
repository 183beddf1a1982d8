/*
 * Draws a keypad under a row of circles and collects the digits typed in pin_. Each key's action
 * asks Accepts() first; Press() or Delete() then changes pin_, and Redraw() rebuilds the circles
 * and calls onChange. onComplete follows only on the press that fills the pin. The functions at
 * the end translate key names into a digit or a delete.
 */
#include "core/toolkit/pin_pad.h"

#include "core/state/session.h"
#include "core/toolkit/theme.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;

// Three columns and two gaps take 3 * 92 + 2 * 20 = 316 units, which Keypad::kWidth has to match
// for the keys to stand centred on 0.
constexpr double kKeyWidth = 92, kKeyHeight = 72, kColumnGap = 20, kRowGap = 16;
constexpr double kCirclesY = 18, kKeysTop = 62, kCircleGap = 44;

double ColumnLeft(int column) { return -Keypad::kWidth / 2 + column * (kKeyWidth + kColumnGap); }
// The bottom row, row 3, starts at 62 + 3 * 88 = 326.
double RowTop(int row) { return kKeysTop + row * (kKeyHeight + kRowGap); }

// A picture of a key with its top left at the button's origin.
DisplayObject KeyLook(const std::string& name) {
  DisplayObject look = platform::NewImage("Images/signin/" + name + ".png", kKeyWidth, kKeyHeight);
  look.SetAnchor(0, 0).SetPosition(0, 0);
  return look;
}

platform::Button Key(const std::string& caption, const std::string& look, int column, int row, double fontSize,
                     Color text, std::function<void()> act) {
  return platform::Button({.left = ColumnLeft(column),
                           .top = RowTop(row),
                           .width = kKeyWidth,
                           .height = kKeyHeight,
                           .label = caption,
                           .font = "Poppins-SemiBold",
                           .fontSize = fontSize,
                           .labelColor = text,
                           .labelOverColor = platform::colors::kWhite,
                           .look = KeyLook(look),
                           .overLook = KeyLook(look + "Pressed"),
                           .onRelease = [act = std::move(act)](const platform::TouchEvent&) { act(); }});
}

}  // namespace

Keypad::Keypad(KeypadOptions options) : options_(std::move(options)) { Build(); }

// The keys' actions capture `this`, so the Keypad must stay at its address for as long as its view
// can be touched.
void Keypad::Build() {
  view_ = platform::NewGroup();
  circles_ = platform::NewGroup();
  circles_.SetName("pinCircles");
  view_.Insert(circles_);
  for (int n = 1; n <= 9; ++n) {
    char digit = static_cast<char>('0' + n);
    // Digit 6 lands in column 5 % 3 = 2 and row 5 / 3 = 1.
    view_.Insert(Key(std::string(1, digit), "key", (n - 1) % 3, (n - 1) / 3, 30, theme::kNavy, [this, digit] {
                   if (Accepts()) Press(digit);
                 }).View());
  }
  view_.Insert(Key("0", "key", 1, 3, 30, theme::kNavy, [this] {
                 if (Accepts()) Press('0');
               }).View());
  view_.Insert(Key("", "keyDelete", 2, 3, 30, theme::kNavy, [this] {
                 if (Accepts()) Delete();
               }).View());
  if (!options_.leftKey.empty()) {
    leftKey_ = Key(options_.leftKey, "keyAccent", 0, 3, 17, theme::kAccent, [this] {
      if (Accepts() && options_.onLeftKey) options_.onLeftKey();
    });
    view_.Insert(leftKey_.View());
  }
  // Calls DrawCircles() and not Redraw(), so that onChange does not run while the Keypad is still
  // being constructed.
  DrawCircles();
}

// The keys' actions ask this, not Press() or Delete(), so any other caller of those has to ask for
// itself.
bool Keypad::Accepts() const {
  if (!enabled_) return false;
  // Keys do nothing while an overlay is open.
  if (State().OverlayShow.Truthy()) return false;
  return !options_.accepts || options_.accepts();
}

// On a full pin the digit is dropped, or with restartWhenFull it begins a new one: "1234" and then
// 5 leaves "5".
void Keypad::Press(char digit) {
  if (static_cast<int>(pin_.size()) >= options_.digits) {
    if (!options_.restartWhenFull) return;
    pin_.clear();
    pin_.push_back(digit);
    Redraw();
    return;
  }
  pin_.push_back(digit);
  Redraw();
  // The length is read after onChange has run, so an onChange that clears the pin keeps onComplete
  // from being called.
  if (static_cast<int>(pin_.size()) == options_.digits && options_.onComplete) options_.onComplete(pin_);
}

void Keypad::Delete() {
  if (pin_.empty()) return;
  pin_.pop_back();
  Redraw();
}

void Keypad::Clear() {
  pin_.clear();
  Redraw();
}

void Keypad::SetLeftKeyCaption(const std::string& caption) { leftKey_.SetLabel(caption); }

void Keypad::Redraw() {
  DrawCircles();
  if (options_.onChange) options_.onChange();
}

void Keypad::DrawCircles() {
  circles_.RemoveChildren();
  // Centres the row on 0: four digits start at -3 * 44 / 2 = -66 and stand at -66, -22, 22 and 66.
  double left = -(options_.digits - 1) * kCircleGap / 2;
  for (int i = 0; i < options_.digits; ++i) {
    bool filled = i < static_cast<int>(pin_.size());
    DisplayObject circle = platform::NewImage(filled ? "Images/signin/pinDotFilled.png" : "Images/signin/pinDot.png");
    circle.SetPosition(left + i * kCircleGap, kCirclesY);
    circles_.Insert(circle);
  }
}

// "7" and "numPad7" both give '7'. "numPadEnter" leaves "Enter", which is longer than one
// character and gives nothing.
std::optional<char> DigitOfKey(const std::string& key) {
  std::string k = key.rfind("numPad", 0) == 0 ? key.substr(6) : key;
  if (k.size() == 1 && k[0] >= '0' && k[0] <= '9') return k[0];
  return std::nullopt;
}

bool IsDeleteKey(const std::string& key) { return key == "deleteBack" || key == "\b" || key == "backspace"; }

}  // namespace core
