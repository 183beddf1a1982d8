// The first page of a care review: who the resident is, whether they and
// their family were asked to take part, the weight and an overview of the
// needs. An editable review cannot be left forward (or to the care plan)
// until the overview and the involvement have been written.
#include <string>

#include "carereview/review_commands.h"
#include "carereview/review_look.h"
#include "carereview/review_page.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "platform/scene.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The one row of the begin page's detail reply.
struct CareReviewBeginRow {
  std::string dob, startDate, completedBy, residentInvite, familyInvite, explanation, weightKG, startCareReviewComments,
      nextIndex;
  static CareReviewBeginRow From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]}; }
};

constexpr double kAnswerX = 700, kAnswerWidth = 130, kEditX = 924;

class CareReviewBegin final : public ReviewPage {
  PageShape Shape() const override {
    auto& s = State();
    return {.title = s.CareNoun.Text() + " Review for " + Page().clientName,
            .fullHeader = !core::RelativesMode() && !InAssessmentMode()};
  }

  void BuildFrame() override {
    if (Page().source != 1) return;
    std::string caption = InAssessmentMode() ? "Home" : State().CareNoun.Text() + " Plan";
    View().Insert(PageButton(caption, kPageLeft + 100, kButtonY, [this] { Leave([this] { ToCarePlan(); }); }));
  }

  void Load() override {
    built_ = false;
    AskDetail(std::to_string(kBeginPageIndex), [this](const core::Rows& rows) {
      if (rows.empty()) return Ready();
      row_ = CareReviewBeginRow::From(rows[1]);
      LogAccess(std::to_string(kBeginStep), [this] {
        Build();
        Ready();
      });
    });
  }

  void Build() {
    NewView();
    DisplayObject v = PageView();
    auto& s = State();
    const std::string care = s.CareNoun.Text(), residentL = s.ResidentNounL.Text();
    DisplayObject heading = Caption("Start " + care + " Review Assessment", kPageLeft + 20, 164, 20);
    heading.SetTextColor(theme::kNavy);
    v.Insert(heading);
    v.Insert(Notice("Welcome to the " + care + " Review Assessment!",
                    "Please answer the assessment questions contained within each of the " + care +
                        " Review Sections.  When you have finished each section touch Next. When you have finished "
                        "the review touch Finish.",
                    182));
    double y =
        ResidentLines(v, s.ResidentNoun.Text(), Page().clientName, row_.dob, row_.startDate, row_.completedBy, 276);
    v.Insert(Caption("At the start of the " + care + " Review Assessment, please answer the following questions: -",
                     kPageLeft + 20, y + 8, 15));
    double q1 = y + 40, q2 = q1 + 36;
    v.Insert(Caption("Have you asked the " + residentL + " to take part in this review?:", kPageLeft + 20, q1, 15,
                     kAnswerX - kPageLeft - 30));
    v.Insert(BoxedValue(row_.residentInvite, kAnswerX, q1, kAnswerWidth));
    v.Insert(Caption("Have you asked an advocate or family member to take part in this review?:", kPageLeft + 20, q2,
                     15, kAnswerX - kPageLeft - 30));
    v.Insert(BoxedValue(row_.familyInvite, kAnswerX, q2, kAnswerWidth));
    double details = q2 + 32;
    v.Insert(
        Caption("Enter any further details on " + residentL + " / family member / advocate involvement in this review:",
                kPageLeft + 20, details, 15));
    v.Insert(LongText(row_.explanation, kPageLeft + 20, details + 14, kPageWidth - 140, 66));
    double weight = details + 102;
    DisplayObject weightCaption =
        Caption("Weight of " + s.ResidentNoun.Text() + " (Kilos): ", kPageLeft + 20, weight, 15);
    v.Insert(weightCaption);
    double boxX = kPageLeft + 30 + weightCaption.Width();
    v.Insert(BoxedValue(row_.weightKG, boxX, weight, 100));
    v.Insert(Caption("kg", boxX + 110, weight, 15));
    double overview = weight + 30;
    v.Insert(Caption("Please provide an overview of the " + residentL + " needs:", kPageLeft + 20, overview, 15));
    v.Insert(LongText(row_.startCareReviewComments, kPageLeft + 20, overview + 14, kPageWidth - 140,
                      kButtonY - kButtonHeight / 2 - 12 - overview - 14));
    if (Editable()) {
      v.Insert(EditIcon(kEditX, (q1 + q2) / 2, [this] { EditInvitations(); }));
      v.Insert(EditIcon(kEditX, weight + 10, [this] { EditOverview(); }));
    }
    v.Insert(PageButton("Next >>", kPageRight - 100, kButtonY, [this] { Leave([this] { Next(); }); }));
    built_ = true;
  }

  void EditInvitations() {
    if (State().OverlayShow.Truthy()) return;
    ShowEditOverlay("crEditStart1", platform::MakeParams({{"cReviewID", Page().careReviewID},
                                                          {"editText", row_.explanation},
                                                          {"residentInvite", row_.residentInvite},
                                                          {"familyInvite", row_.familyInvite}}));
  }

  void EditOverview() {
    if (State().OverlayShow.Truthy()) return;
    ShowEditOverlay("crEditStart2", platform::MakeParams({{"cReviewID", Page().careReviewID},
                                                          {"editText", row_.startCareReviewComments},
                                                          {"weightKG", row_.weightKG}}));
  }

  // The page's ways out, once the saved texts pass. Each alert names the
  // text that is missing: the overview of needs, then the details of who
  // took part in the review.
  void Leave(const std::function<void()>& go) {
    if (!built_ || State().OverlayShow.Truthy()) return;
    if (Editable()) {
      const std::string resident = State().ResidentNounL.Text();
      if (row_.startCareReviewComments.size() < 5)
        return core::ShowSimpleAlert("Missing Information",
                                     "Please provide an overview of the " + resident +
                                         "'s needs, in the box under the weight (its Edit button is beside the "
                                         "weight).");
      if (row_.explanation.size() < 5)
        return core::ShowSimpleAlert("Missing Information",
                                     "Please provide more details as to who was attending the review, if you "
                                     "contacted the family or if no person was able to attend, in the box of "
                                     "further details (its Edit button is beside the two questions).");
    }
    NewView();
    built_ = false;
    go();
  }

  // A review whose sections have all been removed goes straight to its end.
  void Next() {
    if (row_.nextIndex == "-1" || row_.nextIndex.empty()) return OpenPage(kEndPage, std::to_string(kBeginPageIndex));
    OpenPage(kSectionPage, row_.nextIndex);
  }

  void ToCarePlan() {
    if (InAssessmentMode()) return core::LoadCarePlanScreen(1);
    if (core::RelativesMode()) return core::LoadScreen("ffNavigator", {.effect = "slideRight"});
    core::LoadCarePlanScreen(10);
  }

  CareReviewBeginRow row_;
  bool built_ = false;
};

platform::SceneRegistrar<CareReviewBegin> registrar(kBeginPage);

}  // namespace
}  // namespace carereview
