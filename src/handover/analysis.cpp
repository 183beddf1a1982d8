// The handover's analysis views: fluid intake, movements and weights, one
// implementation over the table of what tells them apart (analysis_rules).
// Each lists what the server has worked out, as it comes, for the care
// service group in force; the fluid view by resident or by staff over a
// chosen period.
#include <cmath>

#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "handover/analysis_frame.h"
#include "handover/analysis_rules.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace handover {
namespace {

using core::State;
using platform::DisplayObject;

constexpr double kBandY = 100, kPeriodY = 146, kListLeft = 62, kListWidth = 900, kHeadingHeight = 45;
constexpr double kCentreX = 330, kViewsX = 740;

// Create lays out the screen, and Show loads the care service groups and then the first rows. A
// newly chosen group or period comes back through FetchData, whose reply goes to BuildList; the
// table then calls DrawRow for the rows it needs.
class Analysis : public core::Screen {
 public:
  explicit Analysis(AnalysisKind kind) : shape_(ShapeOf(kind)) {}

 private:
  void Create(const core::Params&) override {
    RemovePrevious();
    auto& s = State();
    s.RecordsChanged = 0;
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    DisplayObject band = platform::NewRect(512, kBandY, 926, 42);
    band.SetFill(theme::kBand);
    View().Insert(band);
    View().Insert(
        core::PlacedText(shape_.title, {.x = 60, .y = kBandY, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    // The list starts at 130, or at 180 when the row of periods stands above it.
    double listTop = kBandY + 30;
    if (shape_.periods) {
      DisplayObject periods = platform::NewGroup();
      View().Insert(periods);
      std::vector<std::string> captions;
      // The captions keep the order of kFluidPeriods, so the index handed to onPress is also the
      // index into that table.
      for (const auto& p : kFluidPeriods) captions.push_back(p.caption);
      periods_.Make(
          periods, {.captions = captions, .left = 60, .centreY = kPeriodY, .fontSize = 14, .onPress = [this](size_t i) {
                      ChoosePeriod(i);
                    }});
      listTop = kPeriodY + 34;
    }
    list_ = platform::TableView({.left = kListLeft,
                                 .top = listTop,
                                 .width = kListWidth,
                                 // Whole rows, so that none is cut at the foot.
                                 .height = WholeRows(760 - listTop),
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    View().Insert(list_.View());
    chooser_.Make(View(), guard(), {.labelX = kCentreX, .labelY = kBandY, .onChosen = [this](const std::string& id) {
                                      centreId_ = id;
                                      FetchData();
                                    }});
    View().Insert(ViewsDropDown(shape_.ownOption, kViewsX, kBandY));
  }

  double WholeRows(double room) const {
    // The heading's height is set aside before the rows are counted. With a room of 580 and rows
    // of 50, (580 - 45) / 50 = 10.7 gives ten rows and a height of 545.
    return kHeadingHeight + shape_.rowHeight * std::floor((room - kHeadingHeight) / shape_.rowHeight);
  }

  void Show(platform::Phase phase) override {
    // There is no once-only flag here: each time the screen has come up, the groups and the rows
    // are fetched anew.
    if (phase != platform::Phase::Did) return;
    Fetch("GetAvailableCareServicesGroups", {State().StaffIndex.Text()}, core::Holding([this](const core::Rows& rows) {
            auto& s = State();
            // Set before FetchData, which sends it. A showing therefore starts from the session's
            // group, whatever was chosen here before.
            centreId_ = s.CSGID.Text();
            chooser_.Load(Centres(rows, s.ResidentPlural.Text(), centreId_));
            FetchData();
          }),
          {.ready = false});
  }

  void Destroy() override {
    // The drop-down is not a member of this class, so it has to be closed by its own function.
    CloseViewsDropDown();
    chooser_.Close();
    list_.DeleteAllRows();
  }

  // The radio pressed is lit with the period whose rows it asks for; while
  // a request runs the one already lit stays.
  void ChoosePeriod(size_t i) {
    if (State().GuardUp()) return periods_.Light(chosenPeriod_);
    chosenPeriod_ = i;
    periods_.Light(i);
    period_ = kFluidPeriods[i].code;
    // The old rows go before the request is sent, so that they are not left standing under the
    // newly lit period.
    rows_ = {};
    list_.DeleteAllRows();
    FetchData();
  }

  // Asks with whatever period and group are in force at the moment, so callers set period_ or
  // centreId_ first.
  void FetchData() {
    auto& s = State();
    Fetch(shape_.command, AnalysisParameters(shape_, period_, s.StaffIndex.Text(), centreId_),
          [this](const core::Rows& rows) { BuildList(rows); });
  }

  // The rows are read once; a row is drawn only while it is in view.
  void BuildList(const core::Rows& rows) {
    // The rows and their period must be in place before any row is inserted, since DrawRow reads
    // both.
    rows_ = rows;
    drawnPeriod_ = period_;
    list_.DeleteAllRows();
    // An empty reply leaves the table blank, without even the heading.
    if (rows_.empty()) return;
    list_.InsertRow({.height = kHeadingHeight, .isCategory = true, .rowColor = theme::kBand});
    for (size_t i = 0; i < rows_.size(); ++i) list_.InsertRow({.height = shape_.rowHeight});
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g(row.group);
    const auto& columns = ColumnsOf(shape_, drawnPeriod_);
    // The table counts its rows from 1, and the first one inserted is the heading.
    if (row.index == 1) {
      for (const auto& c : columns)
        g.Insert(core::PlacedText(HeadingOf(c, State().ResidentNoun.Text()),
                                  {.x = c.x, .y = row.height / 2, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
      return;
    }
    size_t i = static_cast<size_t>(row.index - 1);
    if (i > rows_.size()) return;
    const core::Row& r = rows_[i];
    for (size_t k = 0; k < columns.size(); ++k) {
      const auto& c = columns[k];
      // A cell may reach to 12 units before the next column, or before the row's end for the last
      // one. Columns at 10 and 200 give the first a width of 200 - 10 - 12 = 178.
      double width = (k + 1 < columns.size() ? columns[k + 1].x : row.width) - c.x - 12;
      auto [upper, lower] = CellOf(c, r);
      const char* font = c.bold ? "Arial-Bold" : "Arial";
      // Two texts are set 11 above and below the middle, at 14 and 36 in a row of 50. In the other
      // case only the upper text is drawn, on the middle line.
      if (c.lower > 0 && !c.whoAndWhen) {
        g.Insert(core::PlacedText(
            upper, {.x = c.x, .y = row.height / 2 - 11, .size = 14, .font = font, .maxWidth = width, .anchorY = 0.5}));
        g.Insert(core::PlacedText(
            lower, {.x = c.x, .y = row.height / 2 + 11, .size = 14, .font = font, .maxWidth = width, .anchorY = 0.5}));
      } else {
        g.Insert(core::PlacedText(
            upper, {.x = c.x, .y = row.height / 2, .size = 14, .font = font, .maxWidth = width, .anchorY = 0.5}));
      }
    }
  }

  // Held by reference, so what ShapeOf returns must outlive the screen.
  const AnalysisShape& shape_;
  // The period to ask for and the period of the rows in hand. They differ between a press and its
  // reply, and the columns follow the second.
  int period_ = 8, drawnPeriod_ = 8;
  // An index into kFluidPeriods, not a period's code.
  size_t chosenPeriod_ = 0;
  std::string centreId_ = "-1";
  core::Rows rows_;
  core::RadioRow periods_;
  CentreChooser chooser_;
  platform::TableView list_;
};

// The registrar is given a type and a name but no arguments, so the kind is fixed in the type and
// each view can be made without any.
template <AnalysisKind kKind>
struct AnalysisOf final : Analysis {
  AnalysisOf() : Analysis(kKind) {}
};

platform::SceneRegistrar<AnalysisOf<AnalysisKind::Fluid>> fluid("handoverFluid");
platform::SceneRegistrar<AnalysisOf<AnalysisKind::Movement>> movement("handoverMovement");
platform::SceneRegistrar<AnalysisOf<AnalysisKind::Weight>> weight("handoverWeight");

}  // namespace
}  // namespace handover
