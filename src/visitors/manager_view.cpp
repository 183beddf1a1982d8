// The scene "vBookManagerView": the visitors signed in at the home now, as
// the visitor book recorded them, for a manager. A touch on a visitor signs
// them out at once (someone who left without signing out) and the list is
// read again; no survey is offered here.
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "visitors/visitor_book_rules.h"

namespace visitors {
namespace {

using platform::DisplayObject;
namespace theme = core::theme;

// One visit signed in now (GetSignedInVisitors).
struct SignedInVisitor {
  std::string visitId, name, type, visiting, carReg, signedIn;
  // Braces fill the members in the order they are declared, so that order must follow the reply's
  // positions 1 to 6. All six are strings, so a swap would compile and show values under the wrong
  // headings.
  static SignedInVisitor From(const core::Row& row) { return {row[1], row[2], row[3], row[4], row[5], row[6]}; }
  // Only a friend or relative's row names the residents they came to see.
  bool ShowsVisiting() const { return type == "Friend or Relative"; }
};

constexpr double kLeft = 40, kTop = 150, kWidth = 944, kHeight = 520;
// The columns' left edges within a row.
constexpr double kColumns[] = {16, 330, 580, 780};

// Rows of the table and entries of visitors_ are tied by position alone: row 1 is the heading and
// row n shows visitors_[n - 2]. Load replaces the entries, Fill rebuilds the rows from them, and
// Render and Touched go back from a row's index to its entry.
class ManagerView final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    auto& s = core::State();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    // The shape is placed by its centre, so it spans 110 to 710 and takes in the title at 112, the
    // list from 150 to 670 and the hint at 684. The 410 and 600 are not derived from kTop and
    // kHeight and have to be changed along with them.
    DisplayObject panel = platform::NewRoundedRect(platform::kCanvasWidth / 2, 410, kWidth + 24, 600, 12);
    panel.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    View().Insert(panel);
    View().Insert(core::PlacedText("Visitors who are currently Signed In",
                                   {.x = kLeft, .y = 112, .size = 26, .font = "Arial-Bold", .color = theme::kInk}));
    list_ = core::CreateListView({.left = kLeft,
                                  .top = kTop,
                                  .width = kWidth,
                                  .height = kHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                                  .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    View().Insert(list_.View());
    View().Insert(core::PlacedText("Touch to mark visitor as signed out", {.x = platform::kCanvasWidth / 2,
                                                                           .y = kTop + kHeight + 14,
                                                                           .size = 18,
                                                                           .color = theme::kSoftInk,
                                                                           .anchorX = 0.5}));
    Ready();
    // Called last, because the reply ends in Fill, which needs list_ to be in place.
    Load();
  }

  void Destroy() override {
    // Until Create assigns it, list_ is only a default handle, hence the test.
    if (list_.Exists()) list_.DeleteAllRows();
  }

  // Runs when the scene is created and again after each accepted sign-out, so a visitor leaves the
  // list because the server no longer reports them, not by a local removal.
  void Load() {
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows rows;
                            // A reply that cannot be read returns before visitors_ is touched, so
                            // the rows on screen still match their entries.
                            if (!core::LoadDataSet(e, rows)) return;
                            visitors_.clear();
                            for (const core::Row& row : rows) visitors_.push_back(SignedInVisitor::From(row));
                            Fill();
                          }),
                          "GetSignedInVisitors");
  }

  void Fill() {
    list_.DeleteAllRows();
    // The heading must go in first: it takes index 1, which the "- 2" in Render and Touched counts
    // on.
    list_.InsertRow({.height = 45, .isCategory = true, .rowColor = theme::kBand});
    // Rows are a finger's height at least; a friend's row is twice that.
    for (const SignedInVisitor& v : visitors_)
      list_.InsertRow({.height = v.ShowsVisiting() ? 2 * theme::kTouchTarget : theme::kTouchTarget});
  }

  void Render(const platform::TableRow& row) {
    DisplayObject group = row.group;
    if (row.isCategory) {
      const char* headings[] = {"Visitor Name", "Visitor Type", "Car Registration", "Sign In Time"};
      for (int i = 0; i < 4; ++i)
        group.Insert(core::PlacedText(headings[i], {.x = kColumns[i],
                                                    .y = row.height / 2,
                                                    .size = 18,
                                                    .font = "Arial-Bold",
                                                    .color = theme::kInk,
                                                    .anchorY = 0.5}));
      return;
    }
    // Index 2, the first row under the heading, gives entry 0, and index 4 gives entry 2. An index
    // below 2 would wrap round to a huge unsigned number, which the range test below also turns
    // away.
    size_t at = static_cast<size_t>(row.index) - 2;
    if (at >= visitors_.size()) return;
    const SignedInVisitor& v = visitors_[at];
    // A friend's row holds two lines, at 24 and 62; other rows hold one, centred in their height.
    double y = v.ShowsVisiting() ? 24 : row.height / 2;
    // Each maxWidth stops short of the next column: 16 + 300 = 316 before 330, 330 + 240 = 570
    // before 580, and 580 + 190 = 770 before 780. Moving an edge in kColumns means checking these
    // widths too.
    group.Insert(core::PlacedText(
        v.name, {.x = kColumns[0], .y = y, .size = 18, .font = "Arial-Bold", .maxWidth = 300, .anchorY = 0.5}));
    group.Insert(core::PlacedText(v.type, {.x = kColumns[1], .y = y, .size = 17, .maxWidth = 240, .anchorY = 0.5}));
    group.Insert(core::PlacedText(v.carReg, {.x = kColumns[2], .y = y, .size = 17, .maxWidth = 190, .anchorY = 0.5}));
    group.Insert(core::PlacedText(v.signedIn, {.x = kColumns[3], .y = y, .size = 17, .maxWidth = 150, .anchorY = 0.5}));
    if (v.ShowsVisiting())
      group.Insert(core::PlacedText(
          "Visiting: " + v.visiting,
          {.x = kColumns[0], .y = 62, .size = 17, .color = theme::kSoftInk, .maxWidth = kWidth - 32, .anchorY = 0.5}));
  }

  void Touched(const platform::RowTouchEvent& e) {
    // Acting on the release alone sends one sign-out for a touch, not one for each of its phases.
    if (e.phase != platform::RowTouchPhase::Release || e.row.isCategory) return;
    if (core::State().OverlayShow.Truthy()) return;
    size_t at = static_cast<size_t>(e.row.index) - 2;
    if (at >= visitors_.size()) return;
    // The request gets its own copy of the visit's id. ReadSignOut's value, the survey number that
    // the kiosk acts on, is only tested for being there, and onSaved ignores the reply.
    ConfirmAndSave({.command = "vBook_SignOutVisitor",
                    .parameters = std::vector<std::string>{visitors_[at].visitId},
                    .holds = true,
                    .accepted = [](const std::string& reply) { return ReadSignOut(reply).has_value(); },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Load(); },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  platform::TableView list_;
  std::vector<SignedInVisitor> visitors_;
};

platform::SceneRegistrar<ManagerView> registrar("vBookManagerView");

}  // namespace
}  // namespace visitors
