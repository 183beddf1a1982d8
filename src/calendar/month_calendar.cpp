// The home's calendar, one month at a time: its events, the residents'
// birthdays and the advance tasks, grouped by day under a heading with the
// rota week. Staff with care rights add entries and open one to amend or
// remove it; on a relative's device the month is read-only.
#include "calendar/month_rows.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace calendar {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// The list spans 40 to 984, centred on x 512 like the month label. The height is an upper limit:
// ShowMonth passes it to WholeItemsHeight, and the window may come out shorter.
constexpr double kListLeft = 40, kListTop = 132, kListWidth = 944, kListHeight = 626;
constexpr double kMonthY = 97;

// Three members have to agree: month_ is the month asked for, rows_ holds its reply, and items_
// holds indexes into rows_. Load empties both lists, ShowMonth fills them in that order and builds
// the table, and the table's callbacks go from row number to item to row. Changing rows_ without
// laying out items_ again would leave those indexes pointing at the wrong entries.
class MonthCalendar final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    RemovePrevious();
    // Both flags are read once, as the scene is created. readOnly_ also decides which command Load
    // sends; editor_ also decides how wide an entry's text runs.
    readOnly_ = core::RelativesMode();
    editor_ = Is(s.BasicCareFlag, 1);
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(launcher::look::ActionButton(
        {.text = "<-", .x = 290, .y = kMonthY, .onTap = [this] { Step(month_.Previous()); }}));
    View().Insert(
        launcher::look::ActionButton({.text = "->", .x = 734, .y = kMonthY, .onTap = [this] { Step(month_.Next()); }}));
    monthLabel_ = launcher::look::Text(
        "", {.x = 512, .y = kMonthY - 16, .size = 22, .font = "Poppins-SemiBold", .align = platform::Align::Center});
    View().Insert(monthLabel_);
    if (!readOnly_ && editor_) {
      View().Insert(launcher::look::ActionButton({.text = "New Entry", .x = 900, .y = kMonthY, .onTap = [this] {
                                                    // An overlay already on show blocks a second one.
                                                    // The calID of 0 asks for a new entry, as the form
                                                    // counts only ids above 0 as existing.
                                                    if (!State().OverlayShow.Truthy())
                                                      Open(platform::MakeParams({{"calID", 0}}));
                                                  }}));
    }
    // The month is set before Load, which reads it for the label and the request; the label must
    // exist by then too.
    month_ = CalendarMonth::Current();
    Load();
  }

  void Destroy() override {
    cover_.Remove();
    list_.View().Remove();
  }

  // Clearing OverlayShow lets New Entry and the rows respond again. ForceRefresh is put back to
  // false before the reload, so that the next overlay to close does not fetch the month again
  // unless the flag has been set anew.
  void OverlayEnded(const std::string&) override {
    cover_.Remove();
    auto& s = State();
    s.OverlayShow = false;
    if (s.ForceRefresh.Truthy()) {
      s.ForceRefresh = false;
      Load();
    }
  }

  void Step(CalendarMonth to) {
    month_ = to;
    Load();
  }

  // The old rows and table go before the request is sent, so the new label never stands over the
  // previous month's entries while the reply is awaited.
  void Load() {
    auto& s = State();
    monthLabel_.SetText(month_.Label());
    rows_.clear();
    items_.clear();
    list_.View().Remove();
    std::vector<std::string> parameters = {std::to_string(month_.month), std::to_string(month_.year)};
    // The command for relatives takes a third parameter, FFCode, after the month and year, so the
    // command and the parameter list must change together.
    if (readOnly_) parameters.push_back(s.FFCode.Text());
    FetchText(readOnly_ ? "GetCalendarByMonthFF" : "GetCalendarByMonth", std::move(parameters),
              [this](const std::string& reply) { ShowMonth(reply); });
  }

  // Each step feeds the next: the items index the rows, the offset is found from both, and the
  // window's height depends on the offset.
  void ShowMonth(const std::string& reply) {
    rows_ = CalendarRowsFromReply(reply);
    items_ = LayOutMonth(rows_);
    double offset = TodayOffset(rows_, items_);
    // The window ends where an item ends, so that the month opens on whole
    // days and entries.
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = WholeItemsHeight(items_, offset, kListHeight),
                                 .backgroundColor = std::nullopt,
                                 .noLines = true,
                                 .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                                 .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    View().Insert(list_.View());
    // One table row goes in for each item, in the same order, with the heights LayOutMonth used
    // for its tops. Render and Touched rely on the order, the opening scroll on the heights.
    for (const auto& item : items_)
      list_.InsertRow({.height = item.heading ? kDayHeadingHeight : kEntryHeight, .rowColor = Color::Clear()});
    // The content moves up, hence the minus sign: if the only day before today has three entries,
    // today's heading lies at 40 + 3 * 120 = 400 and the list scrolls to -400. With an offset of 0
    // it stays at its start.
    if (offset > 0) list_.Scroller().ScrollToPosition({.y = -offset, .time = 0});
  }

  // Table rows count from 1 and items_ from 0. A heading's item points at the first row of its
  // day, and the date and rota week are taken from there.
  void Render(const platform::TableRow& row) {
    const CalendarListItem& item = items_[row.index - 1];
    const CalendarRow& r = rows_[item.row];
    DisplayObject g = row.group;
    if (item.heading) {
      // The band is 4 lower than its row and centred in it, which leaves a gap of 2 above and
      // below.
      DisplayObject band = platform::NewRect(kListWidth / 2, kDayHeadingHeight / 2, kListWidth, kDayHeadingHeight - 4);
      band.SetFill(theme::kBand);
      g.Insert(band);
      g.Insert(launcher::look::Text(r.eventDate, {.x = 12, .y = 8, .size = 16, .font = "Poppins-SemiBold"}));
      g.Insert(launcher::look::Text("Rota Week:" + r.rotaWeek, {.x = kListWidth - 12,
                                                                .y = 9,
                                                                .size = 15,
                                                                .font = "Poppins-Medium",
                                                                .color = theme::kSoftInk,
                                                                .align = platform::Align::Right}));
      return;
    }
    // Right edge of the text: 874 for an editor, which leaves room for the arrow centred at 906,
    // and 928 otherwise.
    double right = editor_ ? kListWidth - 70 : kListWidth - 16;
    DisplayObject banner =
        platform::NewRoundedRect(kListWidth / 2, kEntryHeight / 2, kListWidth - 8, kEntryHeight - 10, 10);
    banner.SetFill(Color::Rgb(r.red, r.green, r.blue)).SetStroke(theme::kCalendarEntryEdge, 2);
    g.Insert(banner);
    g.Insert(launcher::look::Text(r.cDisplay,
                                  {.x = 16, .y = 10, .width = right - 16, .size = 16, .font = "Poppins-SemiBold"}));
    // Shapes are placed by their centre: with right at 874 the box is centred at 445, is 858 wide
    // and covers y 37 to 81, just above the entered line at 86. The text inside starts at 22 and
    // ends at 868, 6 short of each side.
    DisplayObject box = platform::NewRoundedRect((16 + right) / 2, 59, right - 16, 44, 6);
    box.SetFill(platform::colors::kWhite.WithAlpha(0.6f));
    g.Insert(box);
    g.Insert(platform::NewText({.text = r.data,
                                .width = right - 28,
                                .height = 40,
                                .font = "Poppins-Regular",
                                .size = 14,
                                .color = theme::kInk})
                 .SetAnchor(0, 0)
                 .SetPosition(22, 39));
    g.Insert(launcher::look::Text(r.displayEntered,
                                  {.x = 16, .y = 86, .width = right - 16, .size = 13, .color = theme::kSoftInk}));
    if (editor_) {
      DisplayObject arrow = platform::NewImage("Images/calendarEntryArrow.png");
      arrow.SetPosition(kListWidth - 38, kEntryHeight / 2);
      g.Insert(arrow);
    }
  }

  // Acts on a tap alone, and not while an overlay is up. Headings share the table with entries, so
  // they are passed over before the entry's kind is looked at.
  void Touched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Tap || State().OverlayShow.Truthy()) return;
    const CalendarListItem& item = items_[e.row.index - 1];
    if (item.heading) return;
    const CalendarRow& r = rows_[item.row];
    switch (KindOfEntry(r.calID)) {
      case EntryKind::AdvanceTask:
        return ShowSimpleAlert("Cannot Edit Entry",
                               "This is an advance task entry.  You cannot currently edit this entry through the "
                               "portal system.");
      case EntryKind::Birthday:
        return ShowSimpleAlert("Cannot Edit Entry",
                               "You cannot change a birthday entry through the portal.  If the birth date is wrong, "
                               "update the residents personal details record.");
      case EntryKind::Ordinary:
        // Amending is for staff with care rights; others only read.
        if (!readOnly_ && editor_) Open(EntryParams(r));
        return;
    }
  }

  // Any earlier cover is removed first, because cover_ holds just one and overwriting it would
  // lose the means to take the old one down. OverlayEnded removes the new cover.
  void Open(Params params) {
    cover_.Remove();
    cover_ = FadeScreen();
    View().Insert(cover_);
    OverlayShow("calendarEntry", "fade", std::move(params));
  }

  CalendarMonth month_;
  bool readOnly_ = false, editor_ = false;
  std::vector<CalendarRow> rows_;
  std::vector<CalendarListItem> items_;
  DisplayObject monthLabel_, cover_;
  platform::TableView list_;
};

platform::SceneRegistrar<MonthCalendar> registrar("calendar");

}  // namespace
}  // namespace calendar
