// The home's reports under their headings, in a panel down the left side;
// choosing one hands its id to the report browser beneath (RecordsChanged 1,
// newIndex the id). The report chosen last is marked.
#include <string>
#include <vector>

#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "incidents/report_rules.h"
#include "platform/scene.h"

namespace incidents {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// A panel down the left side; the list stands in its inside.
constexpr core::OverlayWindow kPanel{.left = 10, .top = 74, .width = 400, .height = 660};
constexpr double kListLeft = 60, kListTop = 160, kListWidth = 300;
constexpr double kHeadingRow = 40, kReportRow = 70;

// One row of the list as the reply gave it, heading or report. Row n of the table shows reports_[n
// - 1], so the two must keep the same order and length.
struct ReportListRow {
  std::string templateId, displayName;
  // An id that reads as 0, or does not read as a number at all, marks a heading: "" and "0" are
  // headings, "1010" is a report.
  bool IsHeading() const { return core::ReadNumber<double>(templateId).value_or(0) == 0; }
};

class ReportOverlay final : public core::OverlayScreen {
 public:
  ReportOverlay()
      : OverlayScreen({.title = "Available Reports:",
                       .window = kPanel,
                       .titleSize = 22,
                       .closeEffect = platform::Effect::SlideLeft,
                       .closeMs = 400}) {}

 private:
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The table is built only when the reply is in, because DrawRow looks its entry up in reports_
    // by row number.
    FetchText("Report_GetReportList", {}, [this](const std::string& reply) {
      // Empty rows are passed over, so a separator at the end of the reply adds no entry.
      for (const core::Row& r : ReportRows(reply))
        if (!r.empty()) reports_.push_back({r[1], r[2]});
      Draw();
    });
  }

  void Draw() {
    list_ = core::CreateListView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = 550,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                  .onRowTouch =
                                      [this](const platform::RowTouchEvent& e) {
                                        // Table rows count from 1. An index of 0 would turn into a
                                        // huge size_t here and be stopped by the bound check
                                        // below.
                                        size_t k = static_cast<size_t>(e.row.index - 1);
                                        if (e.phase != platform::RowTouchPhase::Release || k >= reports_.size() ||
                                            reports_[k].IsHeading() || State().NetworkCallOn.Truthy())
                                          return;
                                        // Both values must be in place before Close, as
                                        // Reports::OverlayEnded reads them when the panel has
                                        // gone. A panel closed without a choice leaves
                                        // RecordsChanged alone, which is how the browser tells the
                                        // two apart.
                                        State().RecordsChanged = 1;
                                        State().newIndex = reports_[k].templateId;
                                        Close();
                                      },
                                  .noLines = true,
                                  .noBackground = true});
    Body().Insert(list_.View());
    // One table row for each entry, headings included, 40 high for a heading and 70 for a report.
    // DrawRow lays out its content by the same two heights.
    for (const ReportListRow& r : reports_)
      list_.InsertRow({.height = r.IsHeading() ? kHeadingRow : kReportRow, .rowColor = platform::Color::Clear()});
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g(row.group);
    const ReportListRow& r = reports_[static_cast<size_t>(row.index - 1)];
    if (r.IsHeading()) {
      DisplayObject t = core::SuperLabelNew(
          {.Caption = r.displayName, .Left = 0, .Top = 8, .FontSize = 18, .Bold = 1, .Underline = 1});
      g.Insert(t);
      return;
    }
    // The ids are compared as numbers, so "4" and "04" would match. newIndex still holds the last
    // choice when the panel opens again, and that gives the mark.
    auto chosen = core::ReadNumber<double>(r.templateId);
    bool marked = chosen && State().newIndex.Number() == *chosen;
    // The picture is 296 by 58 in a row of 300 by 70, which leaves a gap of 12 between
    // neighbouring reports.
    DisplayObject button = platform::NewImage(marked ? "Images/cplan_button_select.png" : "Images/cplan_button.png",
                                              kListWidth - 4, kReportRow - 12);
    button.SetPosition(kListWidth / 2, kReportRow / 2);
    g.Insert(button);
    DisplayObject t = platform::NewText({.text = r.displayName,
                                         .font = "Arial",
                                         .size = 19,
                                         .align = platform::Align::Center,
                                         .color = marked ? platform::colors::kWhite : theme::kInk});
    // The limit of 276 keeps a long name inside the 296 of the button picture.
    core::ResizeLabelForMaxWidth(t, kListWidth - 24);
    t.SetPosition(kListWidth / 2, kReportRow / 2);
    g.Insert(t);
  }

  std::vector<ReportListRow> reports_;
  platform::TableView list_;
};

// Reports::OpenList opens the panel by this name, so the two strings must agree.
platform::SceneRegistrar<ReportOverlay> registrar("reportOverlay");

}  // namespace
}  // namespace incidents
