// The care plan's way to the resident's latest completed care review: the
// section has no page of its own; it asks which review is the latest and
// opens it read-only on the review's first page. With none it says so and
// steps back: the section leaves no back entry, so the step back passes the
// section the user chose it from. Opened as a pushed screen, it gives its
// entry to the review, so that the review's way back (and a refusal of its
// access) passes the loader instead of opening it, and the review, again.
#include <string>

#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/text_helpers.h"

namespace careplan {
namespace {

using core::State;

class LoadCareReview final : public SectionScreen {
 public:
  LoadCareReview() : SectionScreen({.look = FrameShape::Look::HeaderOnly, .card = FrameShape::Card::FromOwn}) {}

 private:
  void LoadSection() override {
    std::string command = AssessmentMode() ? "GetAssessment_LatestCareReview" : "GetCarePlan_LatestCareReview";
    FetchCut(command, {ResidentId()}, [this](const core::Rows& rows) {
      Loaded();
      if (rows.empty()) return;
      // Any review id but a whole number above 0 means there is none.
      auto review = core::ReadNumber<long long>(rows[1][4]);
      if (review && *review > 0) return OpenReview(rows[1][1], std::to_string(*review));
      auto& s = State();
      core::ShowSimpleAlert("No " + s.CareNoun.Text() + " Review",
                            "There is no completed " + core::LowerCase(s.CareNoun.Text()) +
                                " review on the system for this " + s.ResidentNounL.Text() + ".");
      core::GoBack();
    });
  }

  void OpenReview(const std::string& clientName, const std::string& reviewId) {
    auto& stack = State().BackStructure;
    if (!stack.empty() && stack.back().ScreenName == Name()) core::PopBackEntry();
    core::LoadScreen("careReviewBegin", {.effect = "slideLeft",
                                         .params = platform::MakeParams({{"clientName", clientName},
                                                                         {"careReviewID", reviewId},
                                                                         {"readOnly", AssessmentMode() ? 0 : 1},
                                                                         {"source", 1}})});
  }
};

platform::SceneRegistrar<LoadCareReview> registrar("carePlan_loadCareReview");

}  // namespace
}  // namespace careplan
