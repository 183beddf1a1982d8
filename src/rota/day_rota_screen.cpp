// One day of the home's live rota, in two kinds that share every row and
// colour: the daily rota (absences), where a member of staff offers to
// cover an absent shift by touching its row, and the administrators' rota
// adjustments (absencesAdmin), a viewer with the rota week that the day
// falls in. The arrows step by calendar days and the day loads after a
// pause, so a run of presses costs one request.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "admin/admin_menu_host.h"
#include "core/link/portal.h"
#include "core/link/server_link.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "rota/day_rota.h"

namespace rota {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// What tells the two kinds apart.
struct DayRotaKind {
  bool admin = false;
  double pauseMs = 1000;
  // Every move holds the header's navigation until the day has loaded;
  // otherwise only the first load does.
  bool holdsEveryMove = true;
  int headerButtons = 1;
  std::string band;
  bool offersCover = true;
};

const DayRotaKind kDaily{.band = "Images/absenceStrapLine.png"};
const DayRotaKind kAdjustments{.admin = true,
                               .pauseMs = 1500,
                               .holdsEveryMove = false,
                               .headerButtons = 11,
                               .band = "Images/blankStrapLineLarge.png",
                               .offersCover = false};

// The column heading is navy, as every table's heading is: red on a rota
// says that a shift is uncovered.
constexpr Color kHeadingFill = theme::kNavy;
constexpr Color kGroupFill = core::theme::kGridHeading;
constexpr Color kLine = core::theme::kListLine;
constexpr Color kBoxBorder = core::theme::kBoxLine;
constexpr Color kDarkGrey = core::theme::kCaptionInk;

constexpr double kListLeft = 32, kListTop = 200, kListWidth = 960, kListHeight = 480, kRowHeight = 44;
constexpr double kDateY = 170;
// The left edges of the four columns, in the list's units.
constexpr double kColumns[] = {14, 290, 520, 740};
constexpr double kGroupBoxWidth = 200;

class DayRota : public Screen {
 public:
  explicit DayRota(const DayRotaKind& kind) : kind_(kind) {}

 private:
  void Create(const Params& params) override {
    RemovePrevious();
    DisplayObject back = platform::NewImage("Images/CalendarBack.png", 1024, 706);
    back.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(back);
    DisplayObject band =
        kind_.admin ? platform::NewImage(kind_.band, 1024, 86) : platform::NewImage(kind_.band, 1024, 44);
    band.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(band);
    if (kind_.admin) View().Insert(WriteStrapHeaderText("Rota Adjustments"));
    View().Insert(CreateStandardHeader({.buttonSet = kind_.headerButtons, .staffName = State().StaffName.Text()}));
    if (kind_.admin) View().Insert(admin::AdminMenuTab());

    double dateY = kind_.admin ? kDateY + 6 : kDateY - 20;
    date_ = PlacedText("", {.x = 512, .y = dateY, .size = 20, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5});
    View().Insert(date_);
    auto arrow = [this, dateY](const char* label, double x, int days) {
      auto button = NewStandardButton({.x = x,
                                       .y = dateY,
                                       .width = 76,
                                       .height = 46,
                                       .onClickListener =
                                           [this, days](const platform::TouchEvent&) {
                                             if (State().NetworkCallOn.Truthy() || State().OverlayShow.Truthy()) return;
                                             Move(days);
                                           },
                                       .label = label,
                                       .fontSize = 20});
      View().Insert(button->View());
    };
    arrow("<-", 230, -1);
    arrow("->", 794, +1);
    if (kind_.admin) {
      week_ = PlacedText("", {.x = 846, .y = dateY, .size = 17, .font = "Arial-Bold", .anchorY = 0.5});
      View().Insert(week_);
    }
    double top = kind_.admin ? kListTop + 6 : kListTop - 20;
    list_ = platform::TableView({.left = kListLeft,
                                 .top = top,
                                 .width = kListWidth,
                                 .height = kListHeight + (kind_.admin ? 40 : 20),
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                 .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    View().Insert(list_.View());
    hint_ = PlacedText(
        "You can try to cover a shift by touching a red highlighted row.",
        {.x = 512, .y = 728, .size = 17, .font = "Arial-Bold", .color = theme::kInk, .anchorX = 0.5, .anchorY = 0.5});
    hint_.SetVisible(false);
    View().Insert(hint_);

    stepper_ = std::make_unique<DayStepper>(
        guard(), kind_.pauseMs, [this](const CivilDate& d) { Load(d); },
        [this](const CivilDate& d) {
          date_.SetText(d.Format("%A, %d %B %Y"));
          ClearDay();
        });
    stepper_->Start(InitialDays(params));
  }

  static int InitialDays(const Params& params) {
    platform::Value v = platform::Field(params, "InitialDate");
    std::optional<double> n = v.Number();
    if (!n && v.IsText()) n = platform::ParseNumber(v.Text());
    return n ? static_cast<int>(*n) : 0;
  }

  void Move(int days) {
    // Nothing leaves the screen between the step and its day's load.
    if (kind_.holdsEveryMove && !moving_) moving_.emplace();
    stepper_->Step(days);
  }

  // The rows of the day before go as soon as the date changes: nobody reads
  // one day's cover under another's date while the new day loads.
  void ClearDay() {
    list_.DeleteAllRows();
    entries_.clear();
    rows_.clear();
    hint_.SetVisible(false);
    if (kind_.admin) week_.SetText("");
  }

  void Load(const CivilDate& day) {
    ClearDay();
    auto shown = [this](const std::string& reply) { ShowDay(PortalRows(reply)); };
    if (kind_.admin) {
      portal::PortalCall(guard(), "RotaViewAdmin", {{"runDate", day.Text()}}, shown,
                         [this] { stepper_->MarkLoaded(); });
    } else {
      FetchText("RotaView2", {day.Text()}, shown);
    }
    // The request holds from here on.
    moving_.reset();
  }

  static Rows PortalRows(const std::string& reply) { return portal::PortalRows(reply); }

  void ShowDay(const Rows& reply) {
    rows_ = RotaDayRows(reply);
    stepper_->MarkLoaded();
    if (rows_.empty()) {
      Ready();
      ShowSimpleAlert("No Rota Active", "You do not have an active rota for this date.");
      return;
    }
    if (kind_.admin) week_.SetText("Rota Week: " + rows_.front().rotaWeek);
    list_.InsertRow({.height = kRowHeight, .isCategory = true, .rowColor = kHeadingFill, .lineColor = kLine});
    entries_ = DayListEntries(rows_);
    for (const DayListEntry& entry : entries_) {
      Color fill = entry.groupHeading ? kGroupFill : CoverLookOf(rows_[entry.row]).background;
      list_.InsertRow({.height = kRowHeight, .rowColor = fill, .rowOverColor = fill, .lineColor = kLine});
    }
    hint_.SetVisible(kind_.offersCover && AnyNeedsCover(rows_));
    Ready();
  }

  // Row 1 is the column heading; the entries follow.
  const DayListEntry* EntryOf(int index) const {
    if (index < 2 || index - 2 >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[index - 2];
  }

  // A text of a cell, squeezed to stay within its column.
  static void Cell(DisplayObject group, const std::string& text, double x, Color color, bool bold = false,
                   double maxWidth = 0) {
    group.Insert(PlacedText(text, {.x = x,
                                   .y = kRowHeight / 2,
                                   .size = 15,
                                   .font = bold ? "Arial-Bold" : "Arial",
                                   .color = color,
                                   .maxWidth = maxWidth,
                                   .anchorY = 0.5}));
  }
  static double ColumnRoom(int column) {
    return (column < 3 ? kColumns[column + 1] : kListWidth) - kColumns[column] - 16;
  }

  // Dark grey on the group's colour, or white where the colour is too dark
  // for dark grey to be read.
  static Color GroupNameColour(const RotaDayRow& r) {
    double light = (0.299 * r.GRR + 0.587 * r.GRG + 0.114 * r.GRB) / 255;
    return light < 0.45 ? platform::colors::kWhite : kDarkGrey;
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    if (row.index == 1) {
      const char* headings[] = {"Member of Staff", "Role", "Shift", "Rota Group"};
      for (int i = 0; i < 4; ++i) Cell(g, headings[i], kColumns[i], platform::colors::kWhite, true, ColumnRoom(i));
      return;
    }
    const DayListEntry* entry = EntryOf(row.index);
    if (!entry) return;
    if (entry->groupHeading) {
      Cell(g, entry->group, kColumns[0], platform::colors::kWhite, true, kListWidth - 40);
      return;
    }
    const RotaDayRow& r = rows_[entry->row];
    CoverLook look = CoverLookOf(r);
    Cell(g, r.StaffWorker, kColumns[0], look.text, false, ColumnRoom(0));
    if (look.showsRole) Cell(g, r.Role, kColumns[1], look.text, false, ColumnRoom(1));
    Cell(g, r.Shift, kColumns[2], look.text, false, ColumnRoom(2));
    if (r.HasAllocationGroup()) {
      DisplayObject box = platform::NewRect(kColumns[3] + kGroupBoxWidth / 2, kRowHeight / 2, kGroupBoxWidth, 30);
      box.SetFill(Color::Rgb(r.GRR, r.GRG, r.GRB)).SetStroke(kBoxBorder, 1);
      g.Insert(box);
      Cell(g, r.AllocationGRName, kColumns[3] + 8, GroupNameColour(r), false, kGroupBoxWidth - 16);
    }
  }

  void Touched(const platform::RowTouchEvent& e) {
    if (!kind_.offersCover || e.phase != platform::RowTouchPhase::Release) return;
    if (State().OverlayShow.Truthy() || State().NetworkCallOn.Truthy() || !stepper_->Settled()) return;
    const DayListEntry* entry = EntryOf(e.row.index);
    if (!entry || entry->groupHeading || !CoverLookOf(rows_[entry->row]).offersCover) return;
    std::string absence = rows_[entry->row].RecordIndex;
    NativeReplaceQuestion(guard(), "Cover this Shift?", "Would you like to try and cover this shift?",
                          [this, absence](const DialogAnswer& a) {
                            if (a.index == 1) OfferCover(absence);
                          });
  }

  void OfferCover(const std::string& absence) {
    // Both are numbers, sent as they stand.
    std::string data = "AbsenceID=" + absence + "&StaffID=" + State().StaffIndex.Text();
    // A booked cover is drawn at once; the home's other answers say why not.
    ConfirmAndSave({.command = "Absences_AutoBookCover",
                    .postData = data,
                    .accepted =
                        [](const std::string& reply) {
                          std::optional<CoverAnswer> answer = CoverAnswerOf(reply);
                          return answer && answer->reread;
                        },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string& reply) {
                          Tell(*CoverAnswerOf(reply));
                          stepper_->Reload();
                        },
                    .onRefused =
                        [](const std::string& reply) {
                          if (std::optional<CoverAnswer> answer = CoverAnswerOf(reply)) Tell(*answer);
                        }});
  }

  // A web page is no answer of the home's.
  static std::optional<CoverAnswer> CoverAnswerOf(const std::string& reply) {
    return CoverAnswerFor(IsWebPage(reply) ? "" : reply);
  }
  static void Tell(const CoverAnswer& answer) { ShowSimpleAlert(answer.title, answer.text); }

  void Destroy() override {
    if (stepper_) stepper_->Cancel();
  }

  void OverlayEnded(const std::string&) override {
    if (kind_.admin) admin::DispatchAdminMenuChoice({});
    if (State().ForceRefresh.Truthy()) {
      State().ForceRefresh = false;
      stepper_->Reload();
    }
  }

  const DayRotaKind& kind_;
  std::unique_ptr<DayStepper> stepper_;
  std::optional<Hold> moving_;  // from a step until its day is asked for
  std::vector<RotaDayRow> rows_;
  std::vector<DayListEntry> entries_;
  platform::TableView list_;
  DisplayObject date_, week_, hint_;
};

struct DailyRota final : DayRota {
  DailyRota() : DayRota(kDaily) {}
};
struct RotaAdjustments final : DayRota {
  RotaAdjustments() : DayRota(kAdjustments) {}
};

platform::SceneRegistrar<DailyRota> daily("absences");
platform::SceneRegistrar<RotaAdjustments> adjustments("absencesAdmin");

}  // namespace
}  // namespace rota
