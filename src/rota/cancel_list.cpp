// The historic absences and holidays (absenceList, holidayList): twin
// overlays that list what the home holds and cancel the one row ticked.
// The home refuses a record that lies wholly in the past; any other answer
// means it was cancelled, and the overlay closes with ForceRefresh set,
// unless it came with an HTTP error status: then the network alert, and the
// overlay stays.
#include <algorithm>
#include <string>
#include <vector>

#include "core/link/portal.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"
#include "rota/rota_rows.h"

namespace rota {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// What tells the twins apart.
struct CancelListKind {
  std::string title, listCommand;
  // DrawRow reads headings 0 to 4 directly, so each kind needs five.
  std::vector<std::string> headings;
  bool longLastColumn = false;  // the description scrolls inside its cell
  // typeLetter tells the home which sort of record is meant, since both kinds use the same cancel
  // command. refusalMarker is searched for in the reply, so it must match the home's wording,
  // while refusalTitle and refusalText are only shown.
  std::string button, questionTitle, questionText, typeLetter, refusalMarker, refusalTitle, refusalText;
};

const CancelListKind kAbsences{.title = "Historic Absences",
                               .listCommand = "GetAbsences",
                               .headings = {"Staff Name", "Start Date", "End Date", "Reason", "Description"},
                               .longLastColumn = true,
                               .button = "Cancel Absence",
                               .questionTitle = "Cancel Absence?",
                               .questionText = "Are you sure you want to cancel this absence?",
                               .typeLetter = "A",
                               .refusalMarker = "Historic Absence",
                               .refusalTitle = "Historic Absence",
                               .refusalText = "You cannot cancel an absence that is entirely in the past."};
// longLastColumn stays false here, so every row has the standard height and the last column is
// drawn like the others.
const CancelListKind kHolidays{.title = "Historic Holidays",
                               .listCommand = "GetHolidays",
                               .headings = {"Staff Name", "Start Date", "End Date", "No. Hours", "Holiday Year"},
                               .button = "Cancel Holiday",
                               .questionTitle = "Cancel Holiday?",
                               .questionText = "Are you sure you want to cancel this holiday?",
                               .typeLetter = "H",
                               .refusalMarker = "Historic Holiday",
                               .refusalTitle = "Historic Holiday",
                               .refusalText = "You cannot cancel a holiday that is entirely in the past."};

constexpr double kRowHeight = 48, kTickSize = 30;
// The columns' left edges, in the table's units, and the tick's centre.
constexpr double kColumns[] = {12, 200, 310, 420, 580};
// The last 60 units of a row belong to the tick box: it is centred at 770 and, at 30 wide, runs
// from 755 to 785. Text in the last column stops at 800 - 60 - 10 = 730.
constexpr double kTableWidth = 800;

// The list is read once into records_, and the table draws its rows from there through DrawRow.
// Ticks live in the records and not in the drawn rows, so a redraw keeps them. Cancel then works
// from the ticked records, and the kind supplies all the words and commands that differ.
class CancelList : public OverlayScreen {
 public:
  explicit CancelList(const CancelListKind& kind) : OverlayScreen({.title = kind.title}), kind_(kind) {}

 private:
  void DrawStill() override {
    OverlayWindow in = Inside();
    table_ = platform::TableView({.left = in.left + 20,
                                  .top = in.top + 10,
                                  .width = kTableWidth,
                                  .height = in.height - 100,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    Body().Insert(table_.View());
    auto button = NewStandardButton({.x = in.CentreX(),
                                     .y = in.top + in.height - 45,
                                     .width = 220,
                                     .height = 48,
                                     .onClickListener = [this](const platform::TouchEvent&) { Cancel(); },
                                     .label = kind_.button});
    Body().Insert(button->View());
  }

  void Show(platform::Phase phase) override {
    // A second Did phase must not load again, because the reply is appended to records_ and the
    // rows would double.
    if (phase != platform::Phase::Did || loaded_) return;
    loaded_ = true;
    portal::PortalCall(guard(), kind_.listCommand, {}, [this](const std::string& reply) {
      // The records have to be in place before any row is inserted, as RowHeight measures them and
      // DrawRow looks them up by row number.
      for (ListedRecord& record : ListedRecords(reply)) records_.push_back(std::move(record));
      // The headings are the table's first row, which is why DrawRow treats index 1 apart. With no
      // records this is the only row.
      table_.InsertRow({.height = kRowHeight, .isCategory = true, .rowColor = theme::kNavy});
      for (size_t i = 0; i < records_.size(); ++i)
        table_.InsertRow(
            {.height = RowHeight(records_[i]), .rowColor = i % 2 ? theme::kAbsenceStripe : platform::colors::kWhite});
      Ready();
    });
  }

  // Comes to 800 - 60 - 580 - 10 = 150. RowHeight measures with it and DrawRow draws with it; if
  // the two differed, the text would wrap to another height than the row allows.
  static double DescriptionWidth() { return kTableWidth - 60 - kColumns[4] - 10; }

  double RowHeight(const ListedRecord& r) const {
    if (!kind_.longLastColumn) return kRowHeight;
    // Lays the text out once just to measure it, in the same size and width as DrawRow, and then
    // removes it.
    DisplayObject probe = PlacedText(r.columns[4], {.size = 14, .width = DescriptionWidth()});
    double height = probe.ContentBounds().Height();
    probe.Remove();
    // The 16 is 8 above the text, where DrawRow starts it, and 8 below. Text 80 high gives a row
    // of 96; text 20 high would need 36 and gets the minimum of 48.
    return std::max(kRowHeight, height + 16);
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    auto text = [&](const std::string& t, int column, Color color, bool bold) {
      // A column's room runs to the next column's edge less 10, so the first has 200 - 12 - 10 =
      // 178. The last column has no neighbour and stops before the tick box.
      double room = (column < 4 ? kColumns[column + 1] : kTableWidth - 60) - kColumns[column] - 10;
      g.Insert(PlacedText(t, {.x = kColumns[column],
                              .y = kRowHeight / 2,
                              .size = 14,
                              .font = bold ? "Arial-Bold" : "Arial",
                              .color = color,
                              .maxWidth = room,
                              .anchorY = 0.5}));
    };
    if (row.index == 1) {
      for (int c = 0; c < 5; ++c) text(kind_.headings[c], c, platform::colors::kWhite, true);
      return;
    }
    // Row 1 is the headings, so row 2 shows record 0. An index below 2 would wrap to a huge
    // number, which the test on the next line turns away as well.
    size_t i = static_cast<size_t>(row.index - 2);
    if (i >= records_.size()) return;
    const ListedRecord& r = records_[i];
    for (int c = 0; c < 4; ++c) text(r.columns[c], c, theme::kInk, false);
    if (kind_.longLastColumn) {
      // A long description wraps, and its row is as tall as it needs.
      g.Insert(PlacedText(r.columns[4],
                          {.x = kColumns[4], .y = 8, .size = 14, .color = theme::kInk, .width = DescriptionWidth()}));
    } else {
      text(r.columns[4], 4, theme::kInk, false);
    }
    DisplayObject box = platform::NewRect(kTableWidth - 30, row.height / 2, kTickSize, kTickSize);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kNavy, 2);
    // The area that takes touches is larger than the 30 units drawn, to make the box easier to
    // hit.
    box.SetTouchSize(44);
    box.OnTouch([this, i](const platform::TouchEvent& e) {
      // Ticks change only when the touch ends and no call is running, so the choice stays put
      // while a cancellation is on its way.
      if (e.phase == platform::TouchPhase::Ended && !State().NetworkCallOn.Truthy()) Tick(i);
      return true;
    });
    g.Insert(box);
    if (r.ticked) {
      DisplayObject tick = platform::NewImage("Images/doneIcon.png", 26, 26);
      tick.SetPosition(kTableWidth - 30, row.height / 2);
      // The tick image covers the box, so it must let touches through or a ticked row could not be
      // unticked.
      tick.SetHitTestable(false);
      g.Insert(tick);
    }
  }

  // Several rows can be ticked at once; Cancel is what insists on exactly one. The reload redraws
  // the rows so that the tick image follows the flag.
  void Tick(size_t i) {
    records_[i].ticked = !records_[i].ticked;
    table_.ReloadData();
  }

  void Cancel() {
    if (State().NetworkCallOn.Truthy()) return;
    std::vector<const ListedRecord*> ticked;
    for (const ListedRecord& r : records_)
      if (r.ticked) ticked.push_back(&r);
    if (ticked.size() != 1) {
      ShowSimpleAlert("Must Select One Row", "You can only select only one row to cancel.");
      return;
    }
    // The id is copied because the answer arrives after this method has returned, when the ticked
    // list no longer exists.
    std::string id = ticked.front()->pkIndex;
    NativeReplaceQuestion(guard(), kind_.questionTitle, kind_.questionText, [this, id](const DialogAnswer& a) {
      if (a.index != 1) return;
      portal::PortalCall(guard(), "CancelAbsence2",
                         {{"AT", kind_.typeLetter}, {"AI", id}, {"StaffID", State().StaffIndex.Text()}},
                         [this](const std::string& reply) {
                           // A refusal leaves the overlay open with the row still ticked.
                           if (reply.find(kind_.refusalMarker) != std::string::npos) {
                             ShowSimpleAlert(kind_.refusalTitle, kind_.refusalText);
                             return;
                           }
                           // Set before Close, so the flag is already up when the overlay goes.
                           State().ForceRefresh = true;
                           Close();
                         });
    });
  }

  // A reference, so the kind must outlive the overlay; both kinds are constants at namespace
  // level.
  const CancelListKind& kind_;
  bool loaded_ = false;
  std::vector<ListedRecord> records_;
  platform::TableView table_;
};

// The twins exist as separate types because the registrar is given a type, with no way here to
// pass it a kind.
struct AbsenceList final : CancelList {
  AbsenceList() : CancelList(kAbsences) {}
};
struct HolidayList final : CancelList {
  HolidayList() : CancelList(kHolidays) {}
};

platform::SceneRegistrar<AbsenceList> absences("absenceList");
platform::SceneRegistrar<HolidayList> holidays("holidayList");

}  // namespace
}  // namespace rota
