/*
 * Draws a column of category buttons with status icons beside a table that lists the tasks of one
 * category at a time. The constructor builds the fixed parts; SetRows stores the rows and redraws
 * the icons from the highest status found, while ShowCategory filters the same rows into the
 * table. The table's callbacks read listed_ and shown_, so both are set before table rows go in.
 * Button presses and row releases go to the owner's callbacks, and the list changes when the owner
 * calls ShowCategory.
 */
#include "home/status_dashboard.h"

#include <algorithm>
#include <cmath>

#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "home/home_look.h"

namespace theme = core::theme;

namespace home {
using namespace core;
namespace {

using platform::DisplayObject;
using namespace look;

constexpr double kButtonX = 180, kButtonTop = 190, kButtonStep = 82;
constexpr double kButtonWidth = 300, kButtonHeight = 66;
constexpr PanelFrame kListFrame{.left = 410, .top = 152, .width = 594, .height = 600};
constexpr double kHeadingHeight = 46, kRowHeight = 56;
// The table is 6 narrower than its card on each side, so 594 gives 582. The title column then runs
// from 14 to about 235, the detail from about 244 to 518, and the icon centred on 552 starts at
// 535.
constexpr double kListWidth = kListFrame.width - 12;

// A row's two texts: the area and what is to be done, each wrapped in its column.
TextStyle TitleStyle() { return {.x = 14, .width = kListWidth * 0.38, .size = 14, .font = "Poppins-Medium"}; }
TextStyle DetailStyle() { return {.x = kListWidth * 0.42, .width = kListWidth * 0.58 - 64, .size = 14}; }

// As high as its longer text needs, and no lower than a row of two lines.
double RowHeight(const TaskRow& task) {
  double tallest = 0;
  for (const auto& [text, style] : {std::pair{&task.title, TitleStyle()}, std::pair{&task.detail, DetailStyle()}})
    tallest = std::max(
        tallest,
        platform::MeasureText({.text = *text, .width = style.width, .font = style.font, .size = style.size}).y);
  // Text that measures up to 44 gets the least height of 56; beyond that the row grows, so 60
  // gives 72.
  return std::max(kRowHeight, tallest + 12);
}

// The centre line of button i, shared by its picture, caption and status icon so that they stay
// aligned: 190, 272, 354 and so on.
double ButtonY(size_t i) { return kButtonTop + kButtonStep * static_cast<double>(i); }

}  // namespace

std::vector<StatusCategory> TutorialCategories() {
  std::string noun = State().ResidentNoun.Text();
  // LiveCategories changes the third entry by its index, so the order here matters. The keys are
  // compared exactly with the first field of a row, so the space in "Other Tasks" counts.
  return {
      {"SignInStatus", "Sign In Status", "SignInStatus", "Staff Working Today", "Status"},
      {"AllocationIssues", "Shift Allocation", "ShiftAllocationStatus", "Allocation Date/Shift", "Area / Detail"},
      {"ResidentTasks", noun + " Care Tasks", "ResidentTasksStatus", "Area", "Resident"},
      {"Other Tasks", "Other Tasks", "OtherTasksStatus", "Type", "Description"},
  };
}

std::vector<StatusCategory> LiveCategories() {
  auto& s = State();
  std::string noun = s.ResidentNoun.Text();
  std::vector<StatusCategory> categories = TutorialCategories();
  categories[2].caption = noun + " " + s.CareNoun.Text() + " Tasks";
  categories[2].secondHeading = noun;
  categories.push_back({"Alerts", "Alerts", "AlertsStatus", "Category", "Alert Description"});
  return categories;
}

int StatusSummary::Of(const std::string& key) const {
  auto it = category.find(key);
  return it == category.end() ? 1 : it->second;
}

StatusSummary Summarise(const Rows& rows) {
  StatusSummary summary;
  for (const Row& row : rows) {
    std::optional<double> status = row.MaybeNumber(4);
    // Skips a missing number, anything outside 1 to 3 and fractions such as 2.5. A NaN gets past
    // both range tests but is caught by the last one, being unequal to itself, so the cast below
    // gets a whole number.
    if (!status || *status < 1 || *status > 3 || std::floor(*status) != *status) continue;
    int level = static_cast<int>(*status);
    // The first valid row of a category starts it at 1 and later ones find the same entry, so
    // statuses 2, 3, 1 leave it at 3. The overall value also counts rows whose category has no
    // button.
    int& category = summary.category.try_emplace(row[1], 1).first->second;
    category = std::max(category, level);
    summary.overall = std::max(summary.overall, level);
  }
  return summary;
}

std::string StatusPictureName(int status) {
  if (status >= 3) return "Urgent.png";
  if (status == 2) return "Ongoing.png";
  return "Good.png";
}

StatusDashboard::StatusDashboard(DisplayObject view, DashboardOptions options)
    : view_(std::move(view)), options_(std::move(options)) {
  // From here on the member options_ is read, since the parameter has been moved from. The
  // handlers set below capture this, so the dashboard has to stay at one address for as long as
  // they can be called.
  view_.Insert(Text(options_.overallWords ? "CURRENT OVERALL STATUS" : "Overall Status",
                    {.x = 40, .y = 86, .size = 22, .font = "Poppins-Bold", .color = platform::colors::kWhite}));
  for (size_t i = 0; i < options_.categories.size(); ++i) {
    const StatusCategory& c = options_.categories[i];
    DisplayObject button = platform::NewGroup();
    DisplayObject picture = platform::NewImage("Images/" + c.picture + ".png", kButtonWidth, kButtonHeight);
    picture.SetPosition(kButtonX, ButtonY(i));
    // ShowCategory finds the picture and the caption by their names when it changes the highlight.
    picture.SetName("picture");
    button.Insert(picture);
    // Between the picture's own mark on the left and the status icon on the right.
    DisplayObject caption = Text(c.caption, {.x = kButtonX - kButtonWidth / 2 + 64,
                                             .y = ButtonY(i) - 13,
                                             .width = kButtonWidth - 132,
                                             .height = 28,
                                             .size = 16,
                                             .font = "Poppins-SemiBold",
                                             .color = theme::kNavy});
    caption.SetName("caption");
    button.Insert(caption);
    std::string key = c.key;
    OnRelease(button, [this, key] {
      if (options_.onCategory) options_.onCategory(key);
    });
    view_.Insert(button);
    // Kept in the order of options_.categories, because ShowCategory pairs the two by index.
    buttons_.push_back(button);
  }
  view_.Insert(Card(kListFrame));
  list_ = platform::TableView({
      .left = kListFrame.left + 6,
      .top = kListFrame.top + 6,
      .width = kListFrame.width - 12,
      .height = kListFrame.height - 12,
      .onRowRender =
          [this](const platform::TableRow& row) {
            DisplayObject group(row.group);
            double width = kListFrame.width - 12;
            // Table rows count from 1 and the first is the heading, so table row 2 is element 0 of
            // listed_.
            bool heading = row.index == 1;
            const StatusCategory* c = nullptr;
            for (const auto& category : options_.categories)
              if (category.key == shown_) c = &category;
            if (heading) {
              if (!c) return;
              group.Insert(Text(c->firstHeading, {.x = 14,
                                                  .y = 12,
                                                  .width = width * 0.38,
                                                  .height = 24,
                                                  .size = 15,
                                                  .font = "Poppins-SemiBold",
                                                  .color = theme::kNavy}));
              group.Insert(Text(c->secondHeading, {.x = width * 0.42,
                                                   .y = 12,
                                                   .width = width * 0.5,
                                                   .height = 24,
                                                   .size = 15,
                                                   .font = "Poppins-SemiBold",
                                                   .color = theme::kNavy}));
              return;
            }
            const TaskRow& task = (*listed_)[row.index - 2];
            group.Insert(RowText(task.title, TitleStyle(), row.height));
            group.Insert(RowText(task.detail, DetailStyle(), row.height));
            DisplayObject icon = platform::NewImage(TaskStatusPicture(task, ProgressRule::Dashboard), 34, 34);
            icon.SetPosition(width - 30, row.height / 2);
            group.Insert(icon);
          },
      .onRowTouch =
          [this](const platform::RowTouchEvent& e) {
            if (e.phase != platform::RowTouchPhase::Release || e.row.index < 2) return;
            if (options_.onRow) options_.onRow((*listed_)[e.row.index - 2]);
          },
  });
  view_.Insert(list_.View());
  // Added after the buttons so that the status icons lie over them. The group itself stays in
  // place; DrawStatuses replaces only its children.
  icons_ = platform::NewGroup();
  view_.Insert(icons_);
  bar_ = platform::NewGroup();
  view_.Insert(bar_);
  DrawStatuses();
}

void StatusDashboard::SetRows(const Rows& rows) {
  // The table is left as it is: new rows reach it at the next ShowCategory.
  rows_ = rows;
  DrawStatuses();
}

void StatusDashboard::DrawStatuses() {
  icons_.RemoveChildren();
  StatusSummary summary = Summarise(rows_);
  DisplayObject overall = platform::NewImage("Images/Status" + StatusPictureName(summary.overall), 52, 52);
  // The icon follows the heading, which is longer in the variant with words. At 470 and 52 wide it
  // ends at 496, just before the words at 508.
  overall.SetPosition(options_.overallWords ? 470 : 290, 102);
  icons_.Insert(overall);
  if (options_.overallWords) {
    const char* words = summary.overall >= 3 ? "URGENT ISSUES" : summary.overall == 2 ? "ACTION NEEDED" : "ALL GOOD";
    icons_.Insert(
        Text(words, {.x = 508, .y = 86, .size = 22, .font = "Poppins-Bold", .color = platform::colors::kWhite}));
  }
  for (size_t i = 0; i < options_.categories.size(); ++i) {
    DisplayObject icon =
        platform::NewImage("Images/" + StatusPictureName(summary.Of(options_.categories[i].key)), 40, 40);
    icon.SetPosition(kButtonX + kButtonWidth / 2 - 36, ButtonY(i));
    icons_.Insert(icon);
  }
}

void StatusDashboard::EmptyList() {
  // Table rows go first, because their callbacks index listed_ by row number. shown_ and the
  // button highlight are kept.
  list_.DeleteAllRows();
  listed_->clear();
}

void StatusDashboard::ShowCategory(const std::string& key) {
  // Calling this with Shown() refreshes the current list: EmptyList leaves shown_ alone, and
  // assigning it to itself changes nothing.
  EmptyList();
  shown_ = key;
  for (const Row& row : rows_)
    if (row[1] == key) listed_->push_back(TaskRow::From(row));
  for (size_t i = 0; i < options_.categories.size(); ++i) {
    const StatusCategory& c = options_.categories[i];
    bool on = c.key == key;
    DisplayObject button = buttons_[i];
    for (int n = 0; n < button.NumChildren(); ++n) {
      DisplayObject child = button.Child(n);
      if (child.Name() == "picture") {
        // The picture is child 0. Putting the new one back at 0 keeps it behind the caption and
        // leaves the caption at 1, where the loop still reaches it.
        child.Remove();
        DisplayObject picture =
            platform::NewImage("Images/" + c.picture + (on ? "On" : "") + ".png", kButtonWidth, kButtonHeight);
        picture.SetPosition(kButtonX, ButtonY(i));
        picture.SetName("picture");
        button.Insert(0, picture);
      } else if (child.Name() == "caption") {
        child.SetTextColor(on ? platform::colors::kWhite : theme::kNavy);
      }
    }
  }
  // The heading goes in first to become row 1. By now listed_ is full, as drawing a row needs it.
  list_.InsertRow({.height = kHeadingHeight, .isCategory = true, .rowColor = theme::kMist});
  for (const TaskRow& task : *listed_) list_.InsertRow({.height = RowHeight(task), .rowOverColor = theme::kChosen});
}

}  // namespace home
