#include "kitchen/meal_rows.h"

#include <optional>
#include <utility>

#include "core/link/pictures.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/loop.h"

namespace kitchen {

namespace theme = core::theme;
using platform::DisplayObject;

core::Rows KitchenRows(std::string_view reply) {
  if (reply.empty()) return {};
  return core::GetListDatasetFromResponse(reply, true);
}

std::vector<MenuChoiceRow> MenuChoiceRows(const core::Rows& rows) {
  std::vector<MenuChoiceRow> meals;
  for (const core::Row& r : rows) meals.push_back({r[1], r[2], r[3]});
  return meals;
}

std::vector<MealRow> MealRows(const core::Rows& rows) {
  std::vector<MealRow> meals;
  for (const core::Row& r : rows) meals.push_back({r[1], r[2], r[3], r[4], r[5], r[6]});
  return meals;
}

std::vector<ResidentChoice> ResidentChoices(const core::Rows& rows) {
  std::vector<ResidentChoice> choices;
  for (const core::Row& r : rows) choices.push_back({r[1], r[2], r[3]});
  return choices;
}

void DrawHeading(DisplayObject group, const std::string& name, double width, double height) {
  DisplayObject band = platform::NewRect(width / 2, height / 2, width, height);
  band.SetFill(theme::kGridHeading);
  group.Insert(band);
  group.Insert(core::PlacedText(name, {.x = 12,
                                       .y = height / 2,
                                       .size = 16,
                                       .font = "Arial-Bold",
                                       .color = platform::colors::kWhite,
                                       .maxWidth = width - 24,
                                       .anchorY = 0.5}));
}

void DrawMealText(DisplayObject group, const std::string& name, const std::string& description,
                  const MealTextPlace& p) {
  constexpr double kCaptionWidth = 150;
  double valueLeft = p.left + kCaptionWidth;
  group.Insert(core::PlacedText("Meal Name:", {.x = p.left, .y = p.top, .size = p.size, .font = "Arial-Bold"}));
  group.Insert(core::PlacedText(name, {.x = valueLeft, .y = p.top, .size = p.size, .maxWidth = p.wrapWidth}));
  double below = p.top + p.size + 10;
  group.Insert(core::PlacedText("Meal Description:", {.x = p.left, .y = below, .size = p.size, .font = "Arial-Bold"}));
  DisplayObject text = platform::NewText({.text = description,
                                          .width = p.wrapWidth,
                                          .height = p.wrapHeight,
                                          .font = "Arial",
                                          .size = p.size - 1,
                                          .color = theme::kInk});
  text.SetAnchor(0, 0).SetPosition(valueLeft, below);
  group.Insert(text);
}

void PlaceMealPicture(const platform::Guard& owner, DisplayObject group, const std::string& mealId,
                      const PictureBox& box) {
  if (!core::IsSafeServerId(mealId)) return;
  platform::Guard drawn = group.guard();
  core::CachedPicture(owner, {.type = "Meal", .id = mealId, .siteCode = true},
                      [group, drawn, box](const std::string& path) mutable {
                        if (path.empty() || !platform::Alive(drawn)) return;
                        DisplayObject picture = platform::NewImageFile(path, box.w, box.h);
                        if (picture.Width() <= 0) return picture.Remove();
                        picture.SetPosition(box.x, box.y);
                        group.Insert(picture);
                      });
}

void ClearMealPictures() {
  std::string prefix = core::PictureCacheName({.type = "Meal", .id = "0"});
  prefix = prefix.substr(0, prefix.size() - std::string("0.jpg").size());
  for (const platform::FileEntry& file : platform::ListFolder(platform::Folder::Temporary))
    if (file.name.rfind(prefix, 0) == 0) platform::RemoveFile(file.name, platform::Folder::Temporary);
}

void DrawChoicesBox(DisplayObject group, const std::vector<std::string>& names, double left, double top) {
  group.RemoveChildren();
  DisplayObject heading = core::PlacedText("Choices:", {.x = left, .y = top, .size = 17, .font = "Arial-Bold"});
  group.Insert(heading);
  group.Insert(platform::NewLine({{left, top + 22}, {left + heading.Width(), top + 22}}, theme::kInk, 1.5));
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  DisplayObject frame = platform::NewRect(left + 132, top + 36 + 124, 264, 248);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1.5);
  group.Insert(frame);
  group.Insert(core::ScrollingLines(joined, {.left = left + 8,
                                             .top = top + 40,
                                             .width = 247,
                                             .height = 240,
                                             .size = 16,
                                             .fill = platform::colors::kWhite,
                                             .ink = theme::kDarkRed,
                                             .framed = false}));
}

void RowOrTick::Touch(const platform::RowTouchEvent& e, std::function<void(int index)> act) {
  if (e.phase == platform::RowTouchPhase::Press) boxPressed_ = false;
  if (e.phase != platform::RowTouchPhase::Release) return;
  int index = e.row.index;
  platform::Soon(owner_, [this, index, act = std::move(act)] {
    if (!std::exchange(boxPressed_, false)) act(index);
  });
}

bool SameId(const std::string& a, const std::string& b) {
  auto number = [](const std::string& s) -> std::optional<long long> {
    if (s.empty() || s.size() > 18) return std::nullopt;
    for (char c : s)
      if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(s);
  };
  auto x = number(a), y = number(b);
  return x && y ? *x == *y : a == b;
}

}  // namespace kitchen
