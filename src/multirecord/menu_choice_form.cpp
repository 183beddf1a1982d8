// A resident's menu choices for one meal of one day: the day (five back to
// five ahead), the kitchen's meal type, and the meals on the menu ticked
// from a list with their pictures, with extra information for the kitchen.
#include <array>
#include <ctime>

#include "core/link/pictures.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "multirecord/care_form.h"
#include "platform/clock/calendar_clock.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "recording/record_lists.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace multirecord {
namespace {

using core::State;
using platform::DisplayObject;

constexpr double kMealRow = 94, kInfoHeight = 114;
// Also the index of today in the list MenuDays returns, which BuildForm uses for the starting day.
constexpr int kDaysEachSide = 5;

// The eleven days offered, today in the middle: dd/mm/yyyy and, for the
// list, "05 March 2026".
core::ChoiceList MenuDays() {
  static constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
  core::ChoiceList days;
  // Read once, so that all the days are counted from the same moment even if midnight passes
  // during the loop.
  std::time_t now = platform::CalendarTime();
  for (int d = -kDaysEachSide; d <= kDaysEachSide; ++d) {
    // A fresh copy for each turn, because mktime rewrites the fields and the offset must count
    // from today.
    std::tm day = platform::LocalTimeOf(now);
    // This may leave the month's range, which mktime puts right: 30 January plus 5 is day 35 and
    // becomes 4 February.
    day.tm_mday += d;
    day.tm_hour = 12;  // clear of the hour a clock change moves
    // Called for its effect on the fields, not its result. Both texts below read the day, month
    // and year it has corrected.
    std::mktime(&day);
    char value[16], text[40];
    std::strftime(value, sizeof value, "%d/%m/%Y", &day);
    std::snprintf(text, sizeof text, "%02d %s %04d", day.tm_mday, kMonths[static_cast<size_t>(day.tm_mon)],
                  day.tm_year + 1900);
    // The first text is the value sent to the server, the second only what the list shows.
    days.push_back({platform::Value(std::string(value)), platform::Value(std::string(text))});
  }
  return days;
}

// The icon of a meal type by its id; "" for the types without one.
std::string MealTypeIcon(const std::string& id) {
  static const std::vector<std::pair<std::string, std::string>> kIcons = {
      {"1", "breakfast"}, {"2", "lunch"}, {"4", "lunchDessert"}, {"5", "dinner"}, {"7", "dinnerDessert"}};
  // The ids are compared as text, so "2" finds the lunch icon while "3" or "02" finds none.
  for (const auto& [type, icon] : kIcons)
    if (type == id) return "Images/newImages/menuChoice/" + icon + ".png";
  return "";
}

// A meal on the menu.
struct Meal {
  std::string id, name, description;
};

// Changing the day or the meal type runs FetchMeals, which refills both the ticked list and menu_.
// DrawMeal looks up each row in menu_ by its id, and SaveRecord sends the ids of the ticked rows.
class MenuChoice final : public CareForm {
 public:
  MenuChoice()
      : CareForm({.title = "Menu Choice",
                  .saveText = "Save Choice",
                  .narrowAlone = 100,
                  .reply = {.successWords = {"SaveOK"}, .savedText = "The meal choice has been saved."}}) {}

 private:
  void Queue(core::NetworkCallQueue& q) override {
    q.AddNetworkCall(Read([this](const std::string& reply) {
                       for (const core::Row& row : recording::PipeRows(reply))
                         mealTypes_.push_back({platform::Value(row[1]), platform::Value(row[2])});
                     }),
                     "GetMealTypesForResident", {"-1"});
  }

  void BuildForm() override {
    double left = Left(), width = Width(), y = Top();
    double dateWidth = width * 0.4;
    Caption("Date:", left, y + kCaptionHeight / 2);
    Caption("Step 1. Select meal type:", left + dateWidth + 10, y + kCaptionHeight / 2);
    y += kCaptionHeight + kFieldHeight / 2;
    core::ChoiceList days = MenuDays();
    // The list starts five days back, so index 5 is offset 0 and its first element is today's
    // value.
    date_ = core::NewDropDown(
        {.field = {.width = dateWidth, .height = kFieldHeight, .icon = "Images/newImages/calendarSmall.png"},
         .list = days,
         .selectListener = [this](const core::ListRowParams&) { FetchMeals(); },
         .startValue = days[kDaysEachSide][0],
         .modal = CreateModalHeaderOptions("Date:").ForList()});
    date_->View().SetPosition(left + dateWidth / 2, y);
    Form().Insert(date_->View());
    double typeWidth = width - dateWidth - 10;
    // The first meal type is chosen from the start, so the first fetch has a type to ask for
    // without a tap.
    mealType_ = core::NewDropDown({.field = {.width = typeWidth, .height = kFieldHeight, .maxIconSize = 24.0},
                                   .list = mealTypes_,
                                   .selectListener = [this](const core::ListRowParams&) { FetchMeals(); },
                                   .useFirstItem = true,
                                   .modal = CreateModalHeaderOptions("Step 1. Select meal type:").ForList()});
    mealType_->View().SetPosition(left + dateWidth + 10 + typeWidth / 2, y);
    Form().Insert(mealType_->View());
    y += kFieldHeight / 2 + kFormGap;
    Caption("Step 2. Select at least one meal choice:", left, y + kCaptionHeight / 2);
    y += kCaptionHeight + 4;
    // The information box is placed from the bottom edge upwards, and the meal list gets whatever
    // height is left between it and the captions above.
    double infoTop = Bottom() - kInfoHeight;
    double listHeight = infoTop - kCaptionHeight - 6 - y;
    // Created without rows: FetchMeals supplies them, at the end of BuildForm and after each
    // change of day or type.
    meals_ = ChoiceBox(
        left, y, width, listHeight,
        {.isMultiselect = true,
         .itemRenderer = [this](const core::ListRowParams& row, double h, double w) { return DrawMeal(row, h, w); },
         .rowHeight = kMealRow});
    Caption("Additional Information:", left, infoTop - kCaptionHeight / 2 - 4);
    info_ = core::NewMultilineTextBox({.width = width,
                                       .height = kInfoHeight,
                                       .restrictChars = "freeText",
                                       .modal = CreateModalHeaderOptions("Additional Information:").ForInput()});
    info_->View().SetPosition(left + width / 2, infoTop + kInfoHeight / 2);
    Form().Insert(info_->View());
    // Comes last because it uses the date, the meal type and the meal list, which must all exist
    // by then.
    FetchMeals();
  }

  // The meals of the chosen day and meal type; the ticks go.
  void FetchMeals() {
    std::string type = mealType_->value.Text();
    mealType_->SetIcon(MealTypeIcon(type));
    // Emptied before the request goes out, so that meals of the former day or type cannot be
    // ticked and saved under the new one while the reply is awaited.
    meals_->SetList({});
    menu_.clear();
    // A reply row such as "x¬12¬Soup¬Tomato" gives id 12, the name Soup and the description
    // Tomato; column 0 is ignored.
    Fetch("GetMenuChoice", {date_->value.Text(), "-1", type},
          [this](const core::Rows& rows) {
            core::ChoiceList list;
            for (const core::Row& row : rows) {
              menu_.push_back({row[1], row[2], row[3]});
              list.push_back({platform::Value(row[1]), platform::Value(row[2])});
            }
            // Set only after menu_ is filled, since drawing a row looks up its description there.
            meals_->SetList(list);
          },
          {.shape = {.rowSeparator = "|", .columnSeparator = "¬"}});
  }

  // The pointer leads into menu_ and is void once FetchMeals clears or refills it, so use it at
  // once and do not store it. With a repeated id the first meal wins.
  const Meal* MealOf(const std::string& id) const {
    for (const Meal& m : menu_)
      if (m.id == id) return &m;
    return nullptr;
  }

  // A row: the meal's picture in a rounded frame, its name and description.
  DisplayObject DrawMeal(const core::ListRowParams& row, double height, double width) {
    DisplayObject group = platform::NewGroup();
    // A row 94 high gives a frame of 129 by 86, so the text starts at 145 and the picture, 3 in
    // from each edge, is 123 by 80.
    double frameHeight = height - 8, frameWidth = frameHeight * 1.5;
    DisplayObject frame = platform::NewRoundedRect(frameWidth / 2, height / 2, frameWidth, frameHeight, 10);
    frame.SetFill(theme::kKitBoxFill).SetStroke(theme::kKitOutline, 1.5);
    group.Insert(frame);
    const Meal* meal = MealOf(row.value.Text());
    // A row without an entry in menu_ still shows the name the list holds, with no description.
    std::string name = meal ? meal->name : row.text.Text(), description = meal ? meal->description : "";
    DisplayObject title =
        platform::NewText({.text = name, .font = "Poppins-SemiBold", .size = 16, .color = theme::kKitInk});
    double textLeft = frameWidth + 16;
    // The name may take 45% of the space beside the picture. It has to be fitted before its width
    // is used to place the description.
    core::ResizeLabelForMaxWidth(title, (width - textLeft) * 0.45);
    title.SetAnchor(0, 0.5).SetPosition(textLeft, height / 2);
    group.Insert(title);
    DisplayObject detail =
        platform::NewText({.text = description, .font = "Poppins-Regular", .size = 14, .color = theme::kKitMuted});
    // The label may have been scaled to fit, so its drawn width is the plain width times the
    // scale.
    double detailLeft = textLeft + title.Width() * title.XScale() + 30;
    // However long the name, the description is fitted to no less than 40.
    core::ResizeLabelForMaxWidth(detail, std::max(40.0, width - detailLeft));
    detail.SetAnchor(0, 0.5).SetPosition(detailLeft, height / 2);
    group.Insert(detail);
    // The picture, from the cache or the home; an id that is no plain name
    // keeps the frame empty.
    std::string id = row.value.Text();
    if (core::IsSafeServerId(id)) {
      // The picture can arrive after the row has been removed, for instance when the list is
      // refilled, so the callback checks the group before touching it.
      platform::Guard alive = group.guard();
      double cx = frameWidth / 2, cy = height / 2, w = frameWidth - 6, h = frameHeight - 6;
      Picture({.type = "Meal", .id = id}, [group, alive, cx, cy, w, h](const std::string& path) mutable {
        // An empty path means there is no picture to draw, and the row keeps its empty frame.
        if (!platform::Alive(alive) || path.empty()) return;
        DisplayObject picture = platform::NewImageFile(path, w, h);
        // An image without a width did not load; it is removed rather than left outside the row.
        if (picture.Width() <= 0) return picture.Remove();
        picture.SetPosition(cx, cy);
        group.Insert(1, picture);
      });
    }
    return group;
  }

  void SaveRecord() override {
    if (meals_->selection.empty())
      return core::ShowSimpleAlert("Missing Information", "Please make some meal selections.");
    std::string ids;
    // Each id is followed by "~", the last one too: meals 12 and 15 are sent as "12~15~".
    for (const auto& row : meals_->selection) ids += row.value.Text() + "~";
    std::string date = date_->value.Text();
    using recording::Field;
    auto& s = State();
    // The meal type travels twice: its id in the fields for the server, and its shown text as the
    // detail, left empty when no item is chosen.
    Post("SaveMenuChoice2",
         recording::Fields({Field("StaffID", s.StaffIndex.Text()), Field("Date", date),
                            Field("ClientIDs", s.ClientID.Text()), Field("MealTypeID", mealType_->value.Text()),
                            Field("MealIDs", ids), Field("ExtraInfo", info_->GetText())}),
         {.detail = mealType_->item ? core::RowText(*mealType_->item) : "", .date = DayAndMonth(date)});
  }

  core::ChoiceList mealTypes_;
  // The meals behind the rows of meals_, kept because a list row holds only the id and the name.
  std::vector<Meal> menu_;
  std::shared_ptr<core::DropDownObject> date_, mealType_;
  std::shared_ptr<core::ListViewObject> meals_;
  std::shared_ptr<core::TextBoxObject> info_;
};

platform::SceneRegistrar<MenuChoice> registrar("multiRecord_menuChoice");

}  // namespace
}  // namespace multirecord
