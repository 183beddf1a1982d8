// The master log: every incident on file, those left out of the statistics
// too, in a window over the screen beneath. Choosing one hands its id back
// in RecordsChanged for that screen to open; closing hands back 0.
#include <algorithm>
#include <string>
#include <vector>

#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace incidents {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The list runs from 150 to 650 down the screen. At 56 a row, 500 holds the caption row and seven
// incidents in full, and the rest are reached by scrolling.
constexpr double kLeft = 112, kTop = 150, kWidth = 800, kHeight = 500, kRowHeight = 56;

struct MasterLogRow {
  std::string id, date, time, type, location, party, status;
};

struct Column {
  const char* caption;
  double x, width;
};
// The x values count from the left of a row's own group, not of the screen. DrawRow picks columns
// by position, 0 to 5, so a column moved or added here must be matched there.
constexpr Column kColumns[] = {
    {"ID", 10, 70},     {"When", 80, 110}, {"Type", 190, 170}, {"Location", 360, 165}, {"Party Affected", 535, 160},
    {"Status", 700, 95}};

class IncidentMasterLog final : public core::OverlayScreen {
 public:
  IncidentMasterLog() : OverlayScreen({.title = "Incident Master Log"}) {}

 private:
  void Opening(const platform::Params& params) override {
    // Show picks its command by this flag, so it has to be set before the window finishes opening.
    // Only the text "1" sets it.
    nonAdmin_ = platform::Field(params, "NonAdmin").Text() == "1";
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Zeroed before the fetch, so that closing at any moment without a choice leaves 0 for the
    // screen beneath.
    State().RecordsChanged = 0;
    Fetch(nonAdmin_ ? "GetMasterLog2" : "GetMasterLog", {}, [this](const core::Rows& rows) {
      // Rows without an id are dropped, as there would be nothing to hand back for them. Places in
      // log_ may therefore differ from places in the reply.
      for (const auto& r : rows)
        if (!r[1].empty()) log_.push_back({r[1], r[2], r[3], r[4], r[5], r[7], r[8]});
      // Draw counts its rows from log_, so it waits until the log is filled.
      Draw();
    });
  }

  void Draw() {
    DisplayObject frame = platform::NewRect(kLeft + kWidth / 2, kTop + kHeight / 2, kWidth + 2, kHeight + 2);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    Body().Insert(frame);
    list_ = core::CreateListView({.left = kLeft,
                                  .top = kTop,
                                  .width = kWidth,
                                  .height = kHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                  .onRowTouch =
                                      [this](const platform::RowTouchEvent& e) {
                                        // Table rows count from 1 and the first is the caption
                                        // row, so row 5 is log_[3]. For row 1 the subtraction
                                        // wraps to a huge number, which the tests below turn away;
                                        // with an empty log row 2 gives 0, which is not below size
                                        // 0 either.
                                        size_t k = static_cast<size_t>(e.row.index - 2);
                                        if (e.phase != platform::RowTouchPhase::Release || e.row.index < 2 ||
                                            k >= log_.size())
                                          return;
                                        // The id is stored before Close, so that it is already
                                        // there when the screen beneath takes over.
                                        State().RecordsChanged = log_[k].id;
                                        Close();
                                      }});
    Body().Insert(list_.View());
    // The caption row, then one row an incident or the row that says none.
    size_t rows = 1 + std::max<size_t>(log_.size(), 1);
    // Three incidents make four rows; an empty log makes two, the caption and the message.
    for (size_t i = 0; i < rows; ++i)
      list_.InsertRow({.height = kRowHeight, .rowColor = i == 0 ? theme::kBand : platform::colors::kWhite});
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g(row.group);
    auto text = [&](const std::string& t, const Column& c, double y, const char* font) {
      DisplayObject label = platform::NewText({.text = t, .font = font, .size = 14, .color = theme::kInk});
      core::ResizeLabelForMaxWidth(label, c.width - 8);
      label.SetAnchor(0, 0.5).SetPosition(c.x, y);
      g.Insert(label);
    };
    double mid = kRowHeight / 2;
    if (row.index == 1) {
      for (const auto& c : kColumns) text(c.caption, c, mid, "Arial-Bold");
      return;
    }
    size_t k = static_cast<size_t>(row.index - 2);
    // Reached only with an empty log, where row 2 gives k = 0. The message gets a column of its
    // own, 400 wide, since no real column would hold it.
    if (k >= log_.size()) return text("No Incidents on File", {"", 10, 400}, mid, "Arial");
    const MasterLogRow& r = log_[k];
    text(r.id, kColumns[0], mid, "Arial-Bold");
    // Date and time share the "When" column, 10 above and 10 below the middle: at 18 and 38 in a
    // row of 56.
    text(r.date, kColumns[1], mid - 10, "Arial");
    text(r.time, kColumns[1], mid + 10, "Arial");
    text(r.type, kColumns[2], mid, "Arial");
    text(r.location, kColumns[3], mid, "Arial");
    text(r.party, kColumns[4], mid, "Arial");
    text(r.status, kColumns[5], mid, "Arial");
  }

  bool nonAdmin_ = false;
  // In the order of the reply. The table finds an incident by its place here, so the order must
  // not change once the list is drawn.
  std::vector<MasterLogRow> log_;
  platform::TableView list_;
};

platform::SceneRegistrar<IncidentMasterLog> registrar("IncidentMasterLog");

}  // namespace
}  // namespace incidents
