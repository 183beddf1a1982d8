// "Your Rota" (rota_StaffView): the shifts the signed-in member of staff
// works over the coming weeks, one row a day from today, as far ahead as
// the home's setting CoverRota_Span allows (at most twelve weeks). A row
// opens the full rota of all staff for that day.
#include <algorithm>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "rota/rota_rows.h"

namespace rota {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// Upper limit handed to WeeksToShow: a setting of 20 gives 12 weeks.
constexpr int kMostWeeks = 12;
constexpr double kListLeft = 50, kListTop = 236, kListWidth = 924, kListHeight = 516, kRowHeight = 56;
// Left edges of the three columns inside a row. With the text widths in DrawRow each column ends
// before the next begins: 16 + 260 = 276, 300 + 320 = 620, and 640 + 260 = 900 within the list's
// 924.
constexpr double kDateX = 16, kShiftX = 300, kNameX = 640;
constexpr Color kLightBlue = core::theme::kOwnRotaBand;
constexpr Color kNoteRed = core::theme::kShiftNoteInk;

// Create draws the frame, and the first completed Show asks the home for the span and then the
// days. Build keeps the days and makes the table, whose rows DrawRow paints from days_ whenever
// the table asks for one.
class OwnRota final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox({.color = kLightBlue}));
  }

  void Show(platform::Phase phase) override {
    // A further Show would load again and lay a second set of captions and a second table over the
    // first, so shown_ lets only one through.
    if (phase != platform::Phase::Did || shown_) return;
    shown_ = true;
    // How many weeks the home shows, then the rota for them.
    LoadInOrder(
        {.steps = {{.command = "GetSystemSetting",
                    .parameters = [] { return std::vector<std::string>{"CoverRota_Span"}; },
                    .readRows =
                        [this](const Rows& values) {
                          weeks_ = WeeksToShow(values[1][1], kMostWeeks);
                          return true;
                        }},
                   {.command = "GenerateStaffRotaView",
                    .parameters =
                        [this] {
                          // Being a lambda, this reads weeks_ when the step is run. A value taken
                          // while the steps are being listed would still be the starting 1, not
                          // the answer of the step before.
                          return std::vector<std::string>{State().StaffIndex.Text(), std::to_string(weeks_), "0"};
                        },
                    .readRows =
                        [this](const Rows& rows) {
                          Build(rows);
                          return true;
                        }}}});
  }

  void Build(const Rows& reply) {
    // Filled before any row is inserted, because DrawRow looks its day up here and leaves a row
    // without one blank.
    days_ = StaffRotaDays(reply);
    std::string caption = weeks_ == 1 ? "Your Rota for the coming week..."
                                      : "Your rota for the coming " + std::to_string(weeks_) + " weeks...";
    View().Insert(PlacedText(caption, {.x = 512,
                                       .y = 110,
                                       .size = 22,
                                       .font = "Arial-Bold",
                                       .color = platform::colors::kWhite,
                                       .anchorX = 0.5,
                                       .anchorY = 0.5}));
    View().Insert(PlacedText("Please be aware that this rota could change if extra shifts are added or removed.",
                             {.x = 512, .y = 160, .size = 16, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5}));
    View().Insert(PlacedText("Touch a row to view the full rota for that day",
                             {.x = 512, .y = 188, .size = 16, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5}));
    // The table starts 24 above kListTop and is 24 taller, so its bottom edge stays at 236 + 516 =
    // 752.
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop - 24,
                                 .width = kListWidth,
                                 .height = kListHeight + 24,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                 .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    View().Insert(list_.View());
    // The heading takes row 1, so days_[i] is row i + 2; DrawRow and Touched both subtract 2 to
    // get back. An empty reply leaves just this heading.
    list_.InsertRow({.height = 44, .isCategory = true, .rowColor = theme::kNavy});
    for (size_t i = 0; i < days_.size(); ++i)
      list_.InsertRow(
          {.height = kRowHeight, .rowColor = i % 2 ? core::theme::kOwnRotaStripe : platform::colors::kWhite});
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    // Places one line of text in the row's own group; y is the middle of the line, counted from
    // the top of the row.
    auto text = [&](const std::string& t, double x, double y, Color color, bool bold, double room) {
      g.Insert(PlacedText(t, {.x = x,
                              .y = y,
                              .size = 15,
                              .font = bold ? "Arial-Bold" : "Arial",
                              .color = color,
                              .maxWidth = room,
                              .anchorY = 0.5}));
    };
    if (row.index == 1) {
      // 22 is half of the heading's height of 44.
      text("Date", kDateX, 22, platform::colors::kWhite, true, 260);
      text("Shift You are Working", kShiftX, 22, platform::colors::kWhite, true, 320);
      text("Your Name / Role", kNameX, 22, platform::colors::kWhite, true, 260);
      return;
    }
    // An index below 2 would turn into a huge number when cast, so the one test that follows
    // catches both ends.
    size_t i = static_cast<size_t>(row.index - 2);
    if (i >= days_.size()) return;
    const StaffRotaDayRow& d = days_[i];
    text(d.DayDate, kDateX, kRowHeight / 2, theme::kInk, true, 260);
    // Shift and note share the row as two lines, at 18 and 38, evenly about its middle of 28. Name
    // and role do the same.
    text(d.Shift, kShiftX, 18, theme::kInk, false, 320);
    text(d.ShiftNote, kShiftX, 38, kNoteRed, false, 320);
    text(d.StaffName, kNameX, 18, theme::kInk, false, 260);
    text(d.Role, kNameX, 38, theme::kSoftInk, false, 260);
  }

  void Touched(const platform::RowTouchEvent& e) {
    // Acts once, as the finger lifts, and ignores the heading row.
    if (e.phase != platform::RowTouchPhase::Release || e.row.index < 2) return;
    if (State().NetworkCallOn.Truthy()) return;
    // What is sent on is a count of days from the first row, not a date: row 2 gives 0, row 5
    // gives 3. This relies on the reply having one row a day without gaps. It is copied into the
    // lambda because the event is gone by the time that runs.
    int day = e.row.index - 2;
    // Not from inside the list's own touch: the change of screen ends the list.
    platform::After(guard(), 0, [day] {
      LoadScreen("absences", {.effect = "slideLeft", .params = platform::MakeParams({{"InitialDate", day}})});
    });
  }

  bool shown_ = false;
  int weeks_ = 1;
  std::vector<StaffRotaDayRow> days_;
  platform::TableView list_;
};

platform::SceneRegistrar<OwnRota> registrar("rota_StaffView");

}  // namespace
}  // namespace rota
