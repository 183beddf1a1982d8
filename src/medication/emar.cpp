// The resident's electronic medication administration chart: their
// medicines by the time of day they are given, against fourteen days, each
// day's cell showing whether a dose was due, given late or missed. Read
// only: a cell opens the record of its administration, a row's icon its
// prescription, and "Options" the key and the printable chart.
#include <ctime>
#include <vector>

#include "careplan/section_frame.h"
#include "core/state/session.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "medication/emar_look.h"
#include "medication/emar_rules.h"
#include "medication/prescription_results.h"
#include "platform/clock/calendar_clock.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;
using platform::MakeParams;

// The centre line of the controls: captions sit on it by their middle anchor, the radio buttons by
// a top edge 21 higher.
constexpr double kControlsY = 166;
// The list takes 768 - 206 - 8 = 554 in height, which leaves 8 free at the bottom of the canvas.
constexpr double kListTop = 206;

// Two choices, target_ and medType_, decide what is asked for. Changing either goes through
// AskChart, and the reply goes to ShowChart, which rebuilds rows_, columns_ and lines_ together
// and refills the list. Row drawing and taps come later and find their data by index in these
// members, so the three have to stay in step with the table's rows.
class Emar final : public careplan::SectionScreen {
 public:
  Emar() : SectionScreen({.caption = "Electronic MAR", .menuSection = 21}) {}

 private:
  // Each load, the first and after a resident switch, starts on today with
  // the medication type chosen last.
  void LoadSection() override {
    // Set before AskChart, which sends it. The day is the local one, so just after midnight the
    // chart already starts on the new date.
    target_ = LocalDay(platform::CalendarTime());
    BuildControls();
    // The list stays empty until ShowChart inserts rows. RenderLine then uses the row's index to
    // find the line to draw.
    list_ = CreateListView({.left = kGridLeft,
                            .top = kListTop,
                            .width = kGridWidth,
                            .height = 768 - kListTop - 8,
                            .onRowRender = [this](const platform::TableRow& row) { RenderLine(row); }});
    Content().Insert(list_.View());
    AskChart();
  }

  void BuildControls() {
    DisplayObject controls = platform::NewGroup();
    Content().Insert(controls);
    DisplayObject radios = platform::NewGroup();
    controls.Insert(radios);
    double x = 40;
    // The loop value is at once the radio button's id, the value kept in medType_ and the last
    // field of the GetEmar request, so the three cannot drift apart.
    for (int type : {1, 2}) {
      DisplayObject caption = platform::NewText({.text = type == 1 ? "Regular Medication:" : "Topical Medication:",
                                                 .font = "Arial-Bold",
                                                 .size = 15,
                                                 .color = theme::kInk});
      caption.SetAnchor(0, 0.5).SetPosition(x, kControlsY);
      controls.Insert(caption);
      // Positions follow the measured caption, so a longer caption pushes the radio button and the
      // next pair to the right instead of overlapping them.
      x += caption.Width() + 6;
      platform::Switch radio = CreateRadioButton({.left = x,
                                                  .top = kControlsY - 21,
                                                  .id = std::to_string(type),
                                                  .initState = type == medType_ ? 1 : 0,
                                                  .onSwitch = [this, type](const SwitchEvent&) { ChooseType(type); }});
      radios.Insert(radio.View());
      x += 62;
    }
    // Created empty here because ShowChart draws into it through DrawRange; it must exist before
    // the first request goes out.
    range_ = platform::NewGroup();
    controls.Insert(range_);
    controls.Insert(WideButton({.text = "Options",
                                .listener = OnRelease([this] { OpenOptions(); }),
                                .id = "options",
                                .x = 930,
                                .y = kControlsY}));
  }

  void DrawRange() {
    // The group outlives each drawing, so the last text and arrows go first, or they would pile up
    // with each reply.
    range_.RemoveChildren();
    constexpr double kCentre = 610;
    DisplayObject text = platform::NewText({.text = RangeLine(columns_),
                                            .font = "Arial-Bold",
                                            .size = 17,
                                            .align = platform::Align::Center,
                                            .color = theme::kInk});
    text.SetPosition(kCentre, kControlsY);
    range_.Insert(text);
    // The arrows keep their distance from the text whatever its width: a text 200 wide gives half
    // = 100 + 40 = 140, so the arrows stand at 470 and 750.
    double half = text.Width() / 2 + 40;
    range_.Insert(StandardImage({.name = "leftArrow.png",
                                 .x = kCentre - half,
                                 .y = kControlsY,
                                 .listener = OnRelease([this] { Page(-kPageDays); }),
                                 .width = 48,
                                 .height = 48}));
    range_.Insert(StandardImage({.name = "rightArrow.png",
                                 .x = kCentre + half,
                                 .y = kControlsY,
                                 .listener = OnRelease([this] { Page(kPageDays); }),
                                 .width = 48,
                                 .height = 48}));
  }

  // Empties the list at once, so that no row of the former day or type can be read or tapped while
  // the reply is awaited.
  void AskChart() {
    list_.DeleteAllRows();
    // An indicator from an earlier request that is still waiting is removed before its handle is
    // overwritten; otherwise it would stay on screen with nothing left to remove it.
    loading_.Remove();
    loading_ = DisplayLoading();
    Content().Insert(loading_);
    // The fields go by position: target day, resident, staff index, medication type. On failure
    // the indicator goes and the list stays empty.
    FetchCut("GetEmar", {DateText(target_), ResidentId(), State().StaffIndex.Text(), std::to_string(medType_)},
             core::Holding([this](const Rows& reply) { ShowChart(reply); }), [this] { loading_.Remove(); });
  }

  // Order matters here: ChartLines stores indices into rows_, and RenderLine reads rows_, columns_
  // and lines_, so all three are complete before the rows are inserted.
  void ShowChart(const Rows& reply) {
    rows_ = EmarRows(reply);
    columns_ = DayColumns(target_);
    DrawRange();
    lines_ = ChartLines(rows_);
    // AskChart has emptied the list already, but two replies may arrive one after the other.
    // Without this the second would add its rows after the first's, and row n would no longer be
    // line n.
    list_.DeleteAllRows();
    // The table's row n draws line n, all inserted at once.
    std::vector<platform::TableRowOptions> rows;
    rows.reserve(lines_.size());
    for (const ChartLine& line : lines_) {
      // Headers and legends are both category rows; just the medicines are ordinary ones.
      bool category = line.kind != ChartLine::Kind::Medicine;
      platform::Color colour =
          line.kind == ChartLine::Kind::Header ? TimeGroupColour(rows_[line.row].timeGroup) : platform::colors::kWhite;
      // The over colour equals the row colour, so a touch does not tint the row. The height comes
      // from the same EmarRow::Height that DrawMedicineRow lays its cells out by.
      rows.push_back(
          {.height = line.Height(rows_), .isCategory = category, .rowColor = colour, .rowOverColor = colour});
    }
    list_.InsertRows(rows);
    loading_.Remove();
    Loaded();
  }

  void RenderLine(const platform::TableRow& row) {
    // The table counts rows from 1, so row 1 draws lines_[0]; an index outside the lines draws
    // nothing.
    size_t i = static_cast<size_t>(row.index - 1);
    if (row.index < 1 || i >= lines_.size()) return;
    const ChartLine& line = lines_[i];
    switch (line.kind) {
      case ChartLine::Kind::Header:
        return DrawGroupHeader(row.group, rows_[line.row].timeGroup, columns_);
      case ChartLine::Kind::Legend:
        return DrawLegend(row.group, row.height);
      case ChartLine::Kind::Medicine:
        return DrawMedicine(row, line.row);
    }
  }

  // The callbacks keep the index and not the reference r, because the next reply replaces rows_.
  // The openers check the index again at the tap.
  void DrawMedicine(const platform::TableRow& row, size_t index) {
    const EmarRow& r = rows_[index];
    DrawMedicineRow(row.group, r, columns_,
                    {.scroller = list_.Scroller(),
                     .onIcon = [this, index] { OpenDetails(index); },
                     .onCell = [this, index](int column) { OpenAdministration(index, column); }});
  }

  // Paging and switching type keep the other of the two as it was.
  void Page(int days) {
    if (!MayAct()) return;
    // A step equals the number of columns, so pages neither overlap nor leave a gap: with target
    // 18 March the columns run from 8 to 21 March, and one page back, with target 4 March, from 22
    // February to 7 March in a common year.
    target_ = AddDays(target_, days);
    AskChart();
  }

  void ChooseType(int type) {
    // Choosing the type already shown sends no request.
    if (type == medType_ || !MayAct()) return;
    medType_ = type;
    AskChart();
  }

  // Asked by each action first: while an overlay shows or the guard is up, paging, switching type
  // and opening do nothing.
  bool MayAct() const {
    auto& s = State();
    return !s.OverlayShow.Truthy() && !s.GuardUp();
  }

  void OpenOptions() {
    if (!MayAct()) return;
    // The names must match those that EmarKey::Opening reads. The type travels as a number and is
    // read there as text.
    ShowOwnOverlay("carePlan_EmarKey", "fade",
                   MakeParams({{"TargetDate", DateText(target_)},
                               {"MedType", static_cast<double>(medType_)},
                               {"ClientGuid", Resident().guid}}));
  }

  void OpenAdministration(size_t index, int column) {
    // Index and column were fixed when the row was drawn, so both are checked against what is held
    // now, before either is used to read.
    if (!MayAct() || index >= rows_.size() || column < 0 || column >= kDayColumns) return;
    const EmarRow& r = rows_[index];
    // The date is that of the tapped column, not of target_: with target 15/03/2026, column 0
    // sends 05/03/2026.
    ShowOwnOverlay("administrationDetail", "fade",
                   MakeParams({{"PrescriptionID", r.prescriptionId},
                               {"isHomelyRemedy", r.isHomelyRemedy},
                               {"targetDate", columns_[static_cast<size_t>(column)].date},
                               {"SortTime", r.sortTime},
                               {"ClientID", ResidentId()},
                               {"ClientName", Resident().name}}));
  }

  void OpenDetails(size_t index) {
    if (!MayAct() || index >= rows_.size()) return;
    const EmarRow& r = rows_[index];
    // For a homely remedy prescriptionId holds the remedy's id, so it goes out under another name,
    // with the texts its view shows. A prescription's view gets ids and the resident's name
    // instead.
    if (r.HomelyRemedy()) {
      ShowOwnOverlay("homelyRemedyView", "fade",
                     MakeParams({{"HomelyRemedyID", r.prescriptionId},
                                 {"MedicineName", r.medicineName},
                                 {"Prescription", r.prescription}}));
      return;
    }
    ShowOwnOverlay("prescriptionView", "fade",
                   MakeParams({{"PrescriptionID", r.prescriptionId},
                               {"ClientID", ResidentId()},
                               {"ClientName", Resident().name},
                               {"isHomelyRemedy", r.isHomelyRemedy}}));
  }

  // The prescription view hands back minus an id: of a prescription for
  // its patch body map, or of a cream's profile entry for its information.
  void OnOverlayResult(int code) override {
    // A code that gives no follow-up overlay leaves the chart as it is.
    if (auto next = PrescriptionResult(code, Resident())) ShowOwnOverlay(next->name, "fade", next->params);
  }

  void LeaveSection() override { list_.DeleteAllRows(); }

  // Not a valid date until LoadSection sets it.
  Day target_{};
  // LoadSection leaves this alone, which is how the chosen type outlasts a switch of resident.
  int medType_ = 1;
  std::array<DayColumn, kDayColumns> columns_{};
  std::vector<EmarRow> rows_;
  // Holds indices into rows_, so it is valid just for the rows it was built from.
  std::vector<ChartLine> lines_;
  platform::TableView list_;
  DisplayObject range_, loading_;
};

platform::SceneRegistrar<Emar> registrar("carePlan_Emar");

}  // namespace
}  // namespace medication
