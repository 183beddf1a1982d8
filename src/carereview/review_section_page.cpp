/*
 * Loads one section of a review at a time and moves between sections without opening a new screen.
 * The current id is kept in `section_`, and the reply's row supplies the texts, the level and the
 * ids of the neighbouring sections. Next, Back and a chosen step change `section_`, clear the view
 * and load again, while the ends of the list lead to other pages. The editing overlays are filled
 * from the same row, so it must have arrived before they are opened.
 */
#include "carereview/review_section_page.h"

#include "carereview/review_commands.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/state/session.h"

namespace carereview {

using core::State;

namespace {
constexpr const char* kSituation = "Describe present situation:";
constexpr const char* kActions = "What actions are you going to take?:";
}  // namespace

PageShape SectionPage::Shape() const {
  auto& s = State();
  bool relatives = core::RelativesMode();
  if (older_) return {.title = "Care Review for " + Page().clientName, .fullHeader = !relatives};
  return {.title = s.CareNoun.Text() + " Review for " + Page().clientName,
          .fullHeader = !relatives && !InAssessmentMode()};
}

void SectionPage::Load() {
  // The opener's index counts only on the first load. Later loads, after a save or a move, keep
  // `section_`; without this check they would fall back to the section first opened.
  if (!started_) {
    started_ = true;
    section_ = Page().careReviewIndex;
    State().newIndex = -1;
  }
  AskDetail(section_, [this](const core::Rows& rows) {
    if (rows.empty()) {
      // Navigation is released here only when there is no row; with one, that is left to
      // SectionArrived.
      Ready();
      return SectionArrived(false);
    }
    row_ = CareReviewSectionRow::From(rows[1]);
    SectionArrived(true);
  });
}

void SectionPage::StepChosen(const std::string& step) {
  if (step == std::to_string(kBeginStep) || step == std::to_string(kEndStep)) return ReviewPage::StepChosen(step);
  MoveTo(step);
}

void SectionPage::MoveTo(const std::string& section) {
  section_ = section;
  ClearView();
  Load();
}

void SectionPage::PastTheEnd() { OpenPage(kEndPage, row_.nextIndex); }

void SectionPage::Next() {
  // The newer page also refuses while HaltNav is set, so a second touch cannot move on from a row
  // about to be replaced.
  if (State().OverlayShow.Truthy() || (!older_ && State().HaltNav.Truthy())) return;
  ClearView();
  // "-1" marks the end of the list. Any other id, such as "4", becomes the section and is loaded
  // in place.
  if (row_.nextIndex == "-1") {
    Ready();
    return PastTheEnd();
  }
  MoveTo(row_.nextIndex);
}

void SectionPage::Back() {
  if (State().OverlayShow.Truthy() || (!older_ && State().HaltNav.Truthy())) return;
  ClearView();
  if (row_.backIndex == "-1") {
    Ready();
    return OpenPage(kBeginPage, row_.backIndex);
  }
  MoveTo(row_.backIndex);
}

// A `saveType` of 1 picks the present situation's text and label; any other value picks those of
// the actions. The number is also passed on to the editor.
void SectionPage::EditText(int saveType) {
  if (State().OverlayShow.Truthy()) return;
  ShowEditOverlay("editField",
                  platform::MakeParams({{"cReviewID", Page().careReviewID},
                                        {"cReviewIndex", section_},
                                        {"editText", saveType == 1 ? row_.carePlanComments : row_.careReviewComments},
                                        {"label", saveType == 1 ? kSituation : kActions},
                                        {"saveType", saveType}}));
}

void SectionPage::EditLevel() {
  if (State().OverlayShow.Truthy()) return;
  platform::Params params =
      platform::MakeParams({{"cReviewID", Page().careReviewID}, {"cReviewIndex", section_}, {"lvn", row_.levelNeed}});
  if (!older_) {
    (*params)["plvneed"] = row_.previousLVN;
    (*params)["guidance"] = row_.templateText;
  }
  ShowEditOverlay("radioBoxEdit", params);
}

}  // namespace carereview
