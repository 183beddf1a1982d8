// The component kit's gallery pages: every kit component once, and each of
// the kit's dialogs on a page of its own.
#include "core/state/session.h"
#include "core/toolkit/calendar.h"
#include "core/toolkit/choice_lists.h"
#include "core/toolkit/date_picker_wheel.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/modal_input.h"
#include "core/toolkit/modal_list.h"
#include "core/toolkit/modal_wheel.h"
#include "core/toolkit/radio_group.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/sliced_frames.h"
#include "core/toolkit/staff_selector.h"
#include "core/toolkit/text_box.h"
#include "demo/home.h"
#include "platform/loop.h"
#include "tests/support/driver.h"
#include "tests/support/gallery.h"

namespace driver {
namespace {

using platform::DisplayObject;

// Exhibits stay on show for the page's life: their objects live with
// their views.
void Place(DisplayObject page, DisplayObject view, double x, double y) {
  // The position is that of the view's own origin, which differs between exhibits: a field box 300
  // wide goes at left + 150 to start at left, while a radio group is given its left edge directly.
  view.SetPosition(x, y);
  page.Insert(view);
}

// Keeps the rows in the order given. In the lists built here each value equals the row's place
// counted from 1, so a start value of 2 means the second row; keep that when adding rows, or the
// choices shown on the pages will shift.
core::ChoiceList KitRows(std::initializer_list<std::pair<int, const char*>> rows) {
  core::ChoiceList list;
  for (const auto& [value, text] : rows) list.push_back({value, text});
  return list;
}

// Built once and kept for the whole run, so the reference stays good for every page that uses it.
// The start values and the search text on the pages below count on these rows and their order.
const core::ChoiceList& Drinks() {
  static const core::ChoiceList list = KitRows({{1, "Tea"},
                                                {2, "Coffee"},
                                                {3, "Water"},
                                                {4, "Orange juice"},
                                                {5, "Milk"},
                                                {6, "Hot chocolate"},
                                                {7, "Squash (blackcurrant)"},
                                                {8, "Thickened water, stage 1"}});
  return list;
}

// Sits at the top left, above the first captions at y = 80. On a dialog page it is the one thing
// drawn into the page group itself.
void Heading(DisplayObject page, const std::string& text) {
  DisplayObject t =
      platform::NewText({.text = text, .font = "Poppins-SemiBold", .size = 22, .color = core::style().textColorDark});
  t.SetAnchor(0, 0);
  t.SetPosition(40, 24);
  page.Insert(t);
}

void Frames(Driver&, DisplayObject page) {
  Heading(page, "Frames and buttons");
  struct Exhibit {
    const char* name;
    // The frame factories share this signature, so one table can hold them all and the loop below
    // can call them alike.
    core::SlicedImage (*make)(std::optional<double>, std::optional<double>, bool);
    double w, h;
  };
  const Exhibit frames[] = {
      {"dropShadowWhiteBox", core::dropShadowWhiteBox::Create, 200, 120},
      {"roundedContentBox", core::roundedContentBox::Create, 200, 120},
      {"roundedContentBoxEdge", core::roundedContentBoxEdge::Create, 200, 60},
      {"roundedContentBoxEdgeShadow", core::roundedContentBoxEdgeShadow::Create, 200, 20},
      {"roundedCornerSidebar", core::roundedCornerSidebar::Create, 120, 120},
      {"roundedButton (tinted)", core::roundedButton::Create, 160, 50},
      {"roundedButtonOutline (tinted)", core::roundedButtonOutline::Create, 160, 50},
  };
  // The count and the index tests in the loop follow the table above: a frame added, removed or
  // moved there means changing them too.
  for (int i = 0; i < 7; ++i) {
    // Four to a row. Frame 5 gets x = 150 + 1 * 240 = 390 and y = 140 + 1 * 190 = 330; i / 4 has
    // to stay a whole-number division for the rows to form.
    double x = 150 + (i % 4) * 240, y = 140 + (i / 4) * 190;
    core::SlicedImage frame = frames[i].make(frames[i].w, frames[i].h, false);
    // Entries 5 and 6 are the two button shapes captioned as tinted.
    if (i >= 5) frame.SetFillColor(core::style().twBlue);
    // Entries 4 and 2, the sidebar and the edge box, get the second colour; the other frames keep
    // the look they were made with.
    if (i == 4 || i == 2) frame.SetFillColor(core::style().twTeal);
    Place(page, frame.View(), x, y);
    // Starts at the left edge of a frame 200 wide and 12 units below the foot of one 120 high.
    // Lower frames leave a wider gap, but the captions in a row stay level.
    page.Insert(GalleryCaption(frames[i].name, x - 100, y + 72));
  }
  struct Button {
    const char* caption;
    // Needed only until the button's view is on the page; the vector and its pointers go when the
    // function returns.
    std::shared_ptr<core::StandardButtonObject> button;
  };
  std::vector<Button> buttons = {
      {"standard", core::NewStandardButton({.label = "Save"})},
      {"icon and outline", core::NewStandardButton({.width = 180,
                                                    .label = "Search",
                                                    .fontColor = core::style().twTeal,
                                                    .color = platform::Color::Rgb(0xBE, 0xEB, 0xE9),
                                                    .outlineColor = core::style().twTeal,
                                                    .icon = "Images/newImages/search.png",
                                                    .iconColor = core::style().twTeal})},
      {"cancel", core::NewCancelButton({})},
      {"grey cancel", core::NewGreyCancelButton({})},
      {"disabled", core::NewStandardButton({.width = 150, .label = "Continue"})},
      {"blue", core::NewStandardButton({.width = 200, .label = "View Care Review", .color = core::style().twBlue})},
  };
  // Picks the "disabled" entry by its place in the list, so it has to follow that entry if the
  // list is reordered.
  buttons[4].button->Disable();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Three to a row, with the division done on whole numbers before the cast. Button 4 gets x =
    // 130 + 1 * 300 = 430 and y = 560 + 1 * 90 = 650.
    double x = 130 + static_cast<double>(i % 3) * 300, y = 560 + static_cast<double>(i / 3) * 90;
    Place(page, buttons[i].button->View(), x, y);
    page.Insert(GalleryCaption(buttons[i].caption, x - 60, y + 26));
  }
}

// Two columns, starting at x = 60 and x = 540. Each control is placed by hand under its caption,
// so a taller control means moving everything below it in that column. One-line controls stand 38
// units below their captions, and the captions 70 units apart.
void Fields(Driver&, DisplayObject page) {
  Heading(page, "Field boxes, text boxes, drop-downs and radio groups");
  auto caption = [&](const char* text, double x, double y) { page.Insert(GalleryCaption(text, x, y)); };
  double left = 60, right = 540;
  caption("field box with an icon", left, 80);
  Place(
      page,
      core::NewFieldBox({.width = 300, .icon = "Images/newImages/search.png", .text = "Room 12, first floor"})->View(),
      left + 150, 118);
  caption("text box with a placeholder", left, 150);
  Place(page, core::NewTextBox({.field = {.width = 300}, .placeholderText = "Preferred name"})->View(), left + 150,
        188);
  caption("text box with a long text (squeezed)", left, 220);
  Place(
      page,
      core::NewTextBox({.field = {.width = 300, .text = "Margaret Elizabeth Alexandra Whitcombe-Hargreaves"}})->View(),
      left + 150, 258);
  caption("secure text box", left, 290);
  Place(page, core::NewTextBox({.field = {.width = 300, .text = "2580"}, .isSecure = true})->View(), left + 150, 328);
  caption("search box", left, 360);
  Place(page, core::NewSearchTextBox({})->View(), left + 145, 398);
  // A box 120 high centred on 508 runs from 448 to 568, which leaves it clear of this caption at
  // 430 and the next at 580. Its centre is at left + 190, half its width of 380, to keep the
  // column's left edge.
  caption("multi-line text box", left, 430);
  Place(page,
        core::NewMultilineTextBox(
            {.width = 380,
             .height = 120,
             .text = "Likes a cup of tea with two sugars mid-morning and enjoys the crossword. Hard of hearing "
                     "on the left side."})
            ->View(),
        left + 190, 508);
  caption("read-only multi-line text box with a placeholder", left, 580);
  Place(
      page,
      core::NewMultilineTextBox({.width = 380, .height = 80, .placeholder = "No notes yet", .readOnly = true})->View(),
      left + 190, 638);

  caption("drop-down with a placeholder", right, 80);
  Place(page,
        core::NewDropDown({.field = {.width = 300}, .list = Drinks(), .placeholderText = "Choose a drink"})->View(),
        right + 150, 118);
  caption("drop-down with a choice", right, 150);
  Place(page, core::NewDropDown({.field = {.width = 300}, .list = Drinks(), .startValue = 2})->View(), right + 150,
        188);
  caption("label drop-down", right, 220);
  Place(page,
        core::NewLabelDropDown(
            {.dropdown = {.field = {.width = 300}, .list = Drinks(), .useFirstItem = true}, .label = "Drink"})
            ->View(),
        right + 190, 258);
  caption("radio group", right, 290);
  auto radio = core::NewRadioGroup(
      {.list = KitRows({{1, "Independent"}, {2, "Needs one carer"}, {3, "Needs two carers"}}), .width = 440});
  radio->SelectItem(2);
  Place(page, radio->View(), right, 312);
  caption("radio group, three to a line", right, 430);
  // Each item is 440 / 3 - 10, about 136.7 wide, so three take 410 of the 440 units and leave 30
  // to spare. At the full third, any gap between items would push the last one off the line.
  auto three = core::NewRadioGroup(
      {.list = KitRows({{1, "Morning"}, {2, "Afternoon"}, {3, "Evening"}}), .width = 440, .itemWidth = 440.0 / 3 - 10});
  three->SelectItem(1);
  Place(page, three->View(), right, 452);
}

void Lists(Driver&, DisplayObject page) {
  Heading(page, "List views");
  page.Insert(GalleryCaption("one choice in a box, with a start value", 60, 80));
  // Returns both the box, which goes on the page, and the list inside it. Centred on (270, 320)
  // and 420 each way, the box covers x 60 to 480 and y 110 to 530, under its caption.
  auto single = core::NewListViewInContainerGroup({.width = 420, .height = 420, .list = Drinks(), .startValue = 3});
  Place(page, single.group, 270, 320);
  page.Insert(GalleryCaption("several choices", 540, 80));
  // Eight rows of 60 need 480 units and the list is 420 high, so the last row starts right at its
  // foot. The start value is a list here, since several rows (Tea and Milk) are chosen at once.
  auto several = core::NewListView({.width = 420,
                                    .height = 420,
                                    .list = Drinks(),
                                    .startValue = platform::List{1, 5},
                                    .isMultiselect = true,
                                    .rowHeight = 60});
  // Placed by its top left corner, unlike the boxed list beside it; both have their top edge at y
  // = 110.
  Place(page, several->View(), 540, 110);
  page.Insert(GalleryCaption("a search for \"wat\"", 60, 556));
  auto searched = core::NewListViewInContainerGroup({.width = 420, .height = 150, .list = Drinks()});
  // Two drinks contain these letters, "Water" and "Thickened water, stage 1", so the low box of
  // 150 units is enough for the result.
  searched.list->UpdateSearchFilter("wat");
  Place(page, searched.group, 270, 660);
}

// The dates are fixed, so the months shown don't depend on the day of the run. They also differ in
// shape: July 1950 begins on a Saturday and spreads over six calendar weeks, December 2025 begins
// on a Monday and takes five.
void Calendar(Driver&, DisplayObject page) {
  Heading(page, "Calendar and date wheel");
  page.Insert(GalleryCaption("calendar opened on 10/07/1950", 80, 80));
  Place(page, core::NewCalendar({.date = "10/07/1950"}), 260, 300);
  page.Insert(GalleryCaption("calendar opened on 31/12/2025", 560, 80));
  Place(page, core::NewCalendar({.date = "31/12/2025"}), 740, 300);
  page.Insert(GalleryCaption("date picker wheel", 80, 500));
  // Takes numbers in the order year, month, day, whereas the calendars take text with the day
  // first; this is the same 10 July 1950 as in the first calendar.
  auto wheel = core::newDatePickerWheel(1950, 7, 10);
  Place(page, wheel->View(), 180, 610);
}

// Only the heading goes into the page. The dialog opens in a layer of its own above it and stays
// until the ClearDialogs call at the start of the next BuildGalleryPage, so nothing is closed
// here. The other dialog pages work the same way.
void InputBox(Driver&, DisplayObject page) {
  Heading(page, "Input box (one line)");
  core::ShowModalInputBox({.startText = "Margaret", .title = "Preferred name"});
}

void MultilineInput(Driver&, DisplayObject page) {
  Heading(page, "Input box (several lines)");
  core::ShowModalInputBox({.startText = "Enjoys the crossword after lunch.",
                           .multiline = true,
                           .title = "About Me",
                           .subtitle = "What matters to Margaret"});
}

void ListPicker(Driver&, DisplayObject page) {
  Heading(page, "List picker");
  core::ShowModalListView({.list = Drinks(),
                           .startValue = 2,
                           .showSearch = true,
                           .showContinue = true,
                           .title = "Choose a drink",
                           .subtitle = "Offered at the mid-morning round"});
}

void TimePicker(Driver&, DisplayObject page) {
  Heading(page, "Time picker");
  core::ShowModalTimePicker({.time = "07:58"});
}

// Each wheel's start is named by its label, not its index, so it must match one of the labels
// exactly. "150" is the fourth of seven, which leaves three amounts on either side.
void MultiList(Driver&, DisplayObject page) {
  Heading(page, "Wheel picker");
  core::ShowMultiListPicker({.title = "AMOUNT DRUNK",
                             .lists = {{.labels = {"0", "50", "100", "150", "200", "250", "300"}, .startLabel = "150"},
                                       {.labels = {"ml", "cups"}, .startLabel = "ml"}}});
}

// The one builder here that uses the driver, since it changes the home's data. The rows must go
// before the selector opens, and nothing here puts them back, so whatever reads this home
// afterwards finds the shorter team.
void StaffSelector(Driver& driver, DisplayObject page) {
  Heading(page, "Staff selector");
  // The page shows the selector whole, with the home's first colleagues:
  // the rest of the team (107 to 140) would run on below its foot.
  for (const char* table : {"StaffConsent", "StaffRecord", "Staff"})
    driver.Home()->Query(std::string("DELETE FROM ") + table + " WHERE StaffID BETWEEN 107 AND 140");
  // Has to be one of the staff left in the table, 101 to 106.
  core::State().StaffIndex = 101;
  core::ShowModalStaffSelector({.title = "Additional Staff", .subtitle = "Who else gave this care?"});
  driver.Settle();
}

// Runs as the program starts and only stores the functions; none draws until its page is built. A
// page that opens a dialog must set the flag, or the heading and whatever else lies beneath would
// be checked against the dialog's texts. No page here sets a cleanup, so that function is empty
// and has to be tested before it is called.
GalleryRegistrar pages({
    {.name = "kit-frames-buttons", .build = Frames},
    {.name = "kit-fields", .build = Fields},
    {.name = "kit-lists", .build = Lists},
    {.name = "kit-calendar", .build = Calendar},
    {.name = "kit-input-box", .build = InputBox, .dialog = true},
    {.name = "kit-input-multiline", .build = MultilineInput, .dialog = true},
    {.name = "kit-list-picker", .build = ListPicker, .dialog = true},
    {.name = "kit-time-picker", .build = TimePicker, .dialog = true},
    {.name = "kit-wheel-picker", .build = MultiList, .dialog = true},
    {.name = "kit-staff-selector", .build = StaffSelector, .dialog = true},
});

}  // namespace
}  // namespace driver
