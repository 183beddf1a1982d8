/*
 * Runs the life of a review page: it builds the frame, asks the derived page for its data, and
 * acts on what overlays leave behind. Create reads the params, draws the frame and makes an empty
 * view; Show then calls Load, which fills that view. Requests go out with navigation held, and
 * their callbacks must release it with Ready. Overlays report through the shared session state:
 * RecordsChanged is zeroed before one opens and read in OverlayEnded, which either loads the page
 * again or follows the chosen step.
 */
#include "carereview/review_page.h"

#include "careplan/replies.h"
#include "carereview/review_commands.h"
#include "carereview/review_look.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"

namespace carereview {

using core::State;
using platform::DisplayObject;

void ShowUnknownSaveError() {
  core::ShowSimpleAlert("unknown Error", "There was an unknown error saving your record.  Please contact support.");
}

bool ReviewPage::MayAct(const platform::TouchEvent& e) {
  return e.phase == platform::TouchPhase::Ended && !State().OverlayShow.Truthy();
}

void ReviewPage::Create(const platform::Params& params) {
  RemovePrevious();
  // Must come before Shape(), since a derived page may build its title from these params.
  page_ = CareReviewPageParams::From(params);
  auto& s = State();
  // Clears a result left by an earlier screen, so that it is not taken for one of this page's
  // overlays.
  s.RecordsChanged = 0;
  PageShape shape = Shape();
  View().Insert(core::CreateStandardHeader(
      {.buttonSet = shape.fullHeader ? std::optional<int>(1) : std::nullopt, .staffName = s.StaffName.Text()}));
  View().Insert(core::StandardDisplayBox({.color = core::theme::kFamilyBand}));
  DisplayObject title =
      platform::NewText({.text = shape.title, .font = "Arial-Bold", .size = 20, .color = core::theme::kInk});
  core::ResizeLabelForMaxWidth(title, kBandTextWidth);
  title.SetAnchor(0, 0.5).SetPosition(kPageLeft + 12, kBandY);
  View().Insert(title);
  NewView();
  BuildFrame();
  DisplayObject tab = core::StandardImage(
      {.name = "showCRReview.png", .x = kTabX, .y = kTabY, .listener = [this](const platform::TouchEvent& e) {
         if (MayAct(e)) ShowSectionsOverlay();
         return true;
       }});
  View().Insert(tab);
}

// Replaces the view with an empty group at a fixed depth. The index counts on Create having
// inserted the header, the box and the title first, so keep that order when adding to the frame.
void ReviewPage::NewView() {
  view_.Remove();
  view_ = platform::NewGroup();
  // Under the sections tab and the frame's buttons.
  View().Insert(3, view_);
}

// Loads only in the Did phase; other phases are ignored, so the data is not requested twice for
// one showing.
void ReviewPage::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  Load();
}

void ReviewPage::FetchRows(const std::string& command, std::vector<std::string> parameters,
                           std::function<void(const core::Rows& rows)> onRows, const std::string& rowSeparator,
                           const std::string& columnSeparator) {
  core::MakeNetworkCall(
      guard(),
      core::Holding([onRows = std::move(onRows), rowSeparator, columnSeparator](const core::NetworkResponseEvent& e) {
        // An unusable reply ends here: navigation is released and `onRows` does not run. On a
        // usable one Ready is not called here, so `onRows` has to see to it.
        if (!core::ReplyIsUsable(e)) return Ready();
        onRows(careplan::CutReply(e.response, {.rowSeparator = rowSeparator, .columnSeparator = columnSeparator}));
      }),
      command, std::move(parameters));
}

void ReviewPage::AskDetail(const std::string& index, std::function<void(const core::Rows& rows)> onRows) {
  auto& s = State();
  FetchRows(CommandFor(ReviewCommand::PageDetail),
            {page_.careReviewID, index, s.StaffIndex.Text(), std::to_string(page_.ReadOnlyFlag())}, std::move(onRows));
}

// Like FetchRows, this leaves Ready to the callback on success: `granted` starts with navigation
// still held. On refusal Ready comes before GoBack.
void ReviewPage::LogAccess(const std::string& step, std::function<void()> granted) {
  auto& s = State();
  core::MakeNetworkCall(guard(), core::Holding([granted = std::move(granted)](const core::NetworkResponseEvent& e) {
                          if (core::SaysSuccess(e.response, "COMPLETED")) return granted();
                          // Access refused: back where the user came from, without a word.
                          Ready();
                          core::GoBack();
                        }),
                        "LogCareReviewAccess_CareReviewID",
                        {page_.careReviewID, s.StaffIndex.Text(), step, s.TabletName.Text(), s.SystemCode.Text()});
}

void ReviewPage::OpenPage(const std::string& scene, const std::string& index, const std::string& effect) {
  core::LoadScreen(scene, {.effect = effect, .params = page_.With(index)});
}

void ReviewPage::ShowEditOverlay(const std::string& name, platform::Params params, const std::string& effect) {
  // Drops a cover left from before, so that two dim layers do not add up.
  cover_.Remove();
  cover_ = core::FadeScreen();
  View().Insert(cover_);
  State().RecordsChanged = 0;
  core::OverlayShow(name, effect, std::move(params));
  // If the overlay did not open, OverlayEnded cannot be counted on to take the cover away, so it
  // goes at once.
  if (!State().OverlayShow.Truthy()) cover_.Remove();
}

void ReviewPage::ShowSectionsOverlay() {
  State().RecordsChanged = 0;
  core::OverlayShow("careReviewOverlay", "fromLeft",
                    platform::MakeParams({{"cReviewID", page_.careReviewID}, {"readOnly", page_.ReadOnlyFlag()}}));
}

// Compares ids as text: "19" opens the begin page with index "-1", while "7" opens the section
// page with index "7".
void ReviewPage::StepChosen(const std::string& step) {
  Ready();
  if (step == std::to_string(kBeginStep)) return OpenPage(kBeginPage, std::to_string(kBeginPageIndex));
  if (step == std::to_string(kEndStep)) return OpenPage(kEndPage, std::to_string(kBeginPageIndex));
  OpenPage(kSectionPage, step);
}

// Clears OverlayShow first, because MayAct refuses touches while it is set. The code is reset to 0
// before acting on it, so the same result is not handled again when a later overlay closes without
// one. A code other than 1 or 2 leaves the page as it is.
void ReviewPage::OverlayEnded(const std::string&) {
  auto& s = State();
  s.OverlayShow = false;
  cover_.Remove();
  int code = static_cast<int>(s.RecordsChanged.NumberOr(0));
  if (code == 1) {
    s.RecordsChanged = 0;
    ClearView();
    return Load();
  }
  if (code == 2) {
    s.RecordsChanged = 0;
    ClearView();
    StepChosen(s.newIndex.Text());
  }
}

// LeavePage runs while the view still exists, so a derived page can let go of what it keeps there.
void ReviewPage::Destroy() {
  LeavePage();
  view_.Remove();
}

}  // namespace carereview
