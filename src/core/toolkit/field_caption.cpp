#include "core/toolkit/field_caption.h"

#include <algorithm>
#include <optional>

#include "platform/inspect.h"

namespace core {
namespace {

// How far from the field a caption may stand: beside it on its line, or
// above it with its lower edge this close to the field's top.
constexpr double kBesideGap = 320, kAboveGap = 56, kSlack = 6;

}  // namespace

std::string WithoutColon(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!text.empty() && text.back() == ':') text.pop_back();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  size_t start = text.find_first_not_of(" \n\r");
  return start == std::string::npos ? std::string() : text.substr(start);
}

std::string FieldCaption(const platform::Bounds& field, const std::vector<platform::Bounds>& otherFields) {
  std::optional<platform::VisibleItem> beside, above;
  double besideGap = kBesideGap, aboveGap = kAboveGap;
  // A button's label names what the button does, not the field beside it.
  // A target that holds the field itself (a tappable row, the page) is no
  // button of another.
  std::vector<platform::Bounds> buttons;
  double fieldX = (field.xMin + field.xMax) / 2, fieldY = (field.yMin + field.yMax) / 2;
  for (const auto& target : platform::TouchTargets())
    if (!target.shown.Contains(fieldX, fieldY)) buttons.push_back(target.shown);
  for (const auto& item : platform::VisibleItems()) {
    if (item.kind != platform::VisibleItem::Kind::Text || WithoutColon(item.text).empty()) continue;
    const platform::Bounds& b = item.bounds;
    double middleY = (b.yMin + b.yMax) / 2;
    // What the field shows itself (its text, its "Edit") is no caption.
    if (field.Contains((b.xMin + b.xMax) / 2, middleY)) continue;
    if (std::any_of(otherFields.begin(), otherFields.end(),
                    [&](const platform::Bounds& o) { return o.Contains((b.xMin + b.xMax) / 2, middleY); }))
      continue;
    if (std::any_of(buttons.begin(), buttons.end(),
                    [&](const platform::Bounds& o) { return o.Contains((b.xMin + b.xMax) / 2, middleY); }))
      continue;
    bool onItsLine = middleY >= field.yMin - kSlack && middleY <= field.yMax + kSlack;
    if (onItsLine && b.xMax <= field.xMin + kSlack) {
      // Fields between them on the line (a first name before a surname)
      // share the caption: the gap is what lies between besides them.
      double gap = field.xMin - b.xMax;
      for (const platform::Bounds& o : otherFields)
        if (o.xMin >= b.xMax - kSlack && o.xMax <= field.xMin + kSlack && o.yMin <= middleY && o.yMax >= middleY)
          gap -= o.xMax - o.xMin;
      if (gap < besideGap) besideGap = gap, beside = item;
      continue;
    }
    bool overIt = b.xMin < field.xMax && b.xMax > field.xMin - kSlack;
    if (overIt && b.yMax <= field.yMin + kSlack) {
      double gap = field.yMin - b.yMax;
      if (gap < aboveGap) aboveGap = gap, above = item;
    }
  }
  if (beside) return WithoutColon(beside->text);
  if (above) return WithoutColon(above->text);
  return "";
}

}  // namespace core
