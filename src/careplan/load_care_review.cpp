// The care plan's way to the resident's latest completed care review: the
// section has no page of its own; it asks which review is the latest and
// opens it read-only on the review's first page. With none it says so and
// steps back: the section leaves no back entry, so the step back passes the
// section the user chose it from. Opened as a pushed screen, it gives its
// entry to the review, so that the review's way back (and a refusal of its
// access) passes the loader instead of opening it, and the review, again.
//
// The relatives' own copy (carePlan_loadCareReviewFF) stands in the family's
// frame and names the resident on its band from the same reply. It hands
// over pushed, so the review's way back returns to it and it hands over
// again; with no review it says so and stays, so that the relative can
// choose another section. When the review steps back to it by itself (its
// access not confirmed) with no touch between, it stays in its frame too
// rather than handing over again for ever.
#include <cstdint>
#include <optional>
#include <string>

#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/text_helpers.h"
#include "platform/stage.h"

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

class FamilyLoadCareReview final : public SectionScreen {
 public:
  FamilyLoadCareReview()
      : SectionScreen(
            {.look = FrameShape::Look::Family, .bandPicture = "CPButton5.png", .card = FrameShape::Card::FromOwn}) {}

 private:
  // The user's input count when the review was last opened from here.
  static std::optional<uint64_t>& HandedOverAt() {
    static std::optional<uint64_t> at;
    return at;
  }

  void LoadSection() override {
    bool steppedBackByItself = HandedOverAt() && *HandedOverAt() == platform::UserInputCount();
    HandedOverAt().reset();
    FetchCut("GetCarePlan_LatestCareReview", {ResidentId()}, [this, steppedBackByItself](const core::Rows& rows) {
      Loaded();
      if (rows.empty()) return;
      const core::Row& row = rows[1];
      DrawTitleLine(core::ClientHeaderRow{.name = row[1], .dateOfBirth = row[2], .status = row[3]});
      if (steppedBackByItself) return;
      auto review = core::ReadNumber<double>(row[4]);
      if (!review || *review <= 0)
        return core::ShowSimpleAlert("No Care Review", "There is no completed care review on the system for this " +
                                                           State().ResidentNounL.Text() + ".");
      HandedOverAt() = platform::UserInputCount();
      core::LoadScreen("careReviewBegin",
                       {.effect = "slideLeft",
                        .params = platform::MakeParams(
                            {{"clientName", row[1]}, {"careReviewID", row[4]}, {"readOnly", 1}, {"source", 1}})});
    });
  }
};

platform::SceneRegistrar<LoadCareReview> registrar("carePlan_loadCareReview");
platform::SceneRegistrar<FamilyLoadCareReview> family("carePlan_loadCareReviewFF");

}  // namespace
}  // namespace careplan
