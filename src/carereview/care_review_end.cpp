// The last page of a care review: when the next review is due, the
// concluding comments, and "Finish", after which the home either closes the
// review or names it incomplete. A finished review may lead straight into
// recording a consent for the resident.
#include <string>

#include "carereview/review_commands.h"
#include "carereview/review_look.h"
#include "carereview/review_page.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The one row of the end page's detail reply.
struct CareReviewEndRow {
  std::string dob, startDate, completedBy, nextReview, endCareReviewComments, previousIndex, ClientID, ClientSex;
  static CareReviewEndRow From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]}; }
};

class CareReviewEnd final : public ReviewPage {
  PageShape Shape() const override {
    auto& s = State();
    return {.title = s.CareNoun.Text() + " Review for " + Page().clientName, .fullHeader = !core::RelativesMode()};
  }

  void Load() override {
    built_ = false;
    AskDetail(std::to_string(kEndPageIndex), [this](const core::Rows& rows) {
      if (rows.empty()) return Ready();
      row_ = CareReviewEndRow::From(rows[1]);
      LogAccess(std::to_string(kEndStep), [this] {
        Build();
        Ready();
      });
    });
  }

  void Build() {
    NewView();
    DisplayObject v = PageView();
    auto& s = State();
    const std::string care = s.CareNoun.Text();
    DisplayObject heading = Caption("End " + care + " Review Assessment", kPageLeft + 20, 164, 20);
    heading.SetTextColor(theme::kNavy);
    v.Insert(heading);
    v.Insert(Notice("This is the end of the " + care + " Review.",
                    "Once it has been completed it cannot be amended.  Please check you are happy with the review "
                    "before finishing.",
                    182));
    double y =
        ResidentLines(v, s.ResidentNoun.Text(), Page().clientName, row_.dob, row_.startDate, row_.completedBy, 262);
    double height = 0;
    v.Insert(WrappedCaption("In accordance to the monitoring frequency of " + care + " Reviews set for this " +
                                s.ResidentNounL.Text() + " the next review will take place: -",
                            kPageLeft + 20, y + 4, kPageWidth - 40, &height, 15));
    double next = y + 4 + height + 22;
    v.Insert(BoxedValue(row_.nextReview, kPageLeft + 20, next, 360, 34));
    double comments = next + 40;
    v.Insert(Caption("Enter any comments to conclude this review:", kPageLeft + 20, comments, 15));
    v.Insert(LongText(row_.endCareReviewComments, kPageLeft + 20, comments + 16, kPageWidth - 140,
                      kButtonY - kButtonHeight / 2 - 16 - comments - 16));
    if (Editable()) v.Insert(EditIcon(kPageRight - 50, comments + 50, [this] { EditConclusion(); }));
    v.Insert(PageButton("<< Back", kPageLeft + 100, kButtonY, [this] { Back(); }));
    v.Insert(PageButton("Finish", kPageRight - 100, kButtonY, [this] { Finish(); }));
    built_ = true;
  }

  void EditConclusion() {
    if (State().OverlayShow.Truthy()) return;
    ShowEditOverlay("editField", platform::MakeParams({{"cReviewID", Page().careReviewID},
                                                       {"cReviewIndex", kEndPageIndex},
                                                       {"editText", row_.endCareReviewComments},
                                                       {"label", "Enter any comments to conclude this review:"},
                                                       {"saveType", 3}}));
  }

  // An editable review is left neither way without a conclusion, as last
  // saved on the home.
  bool MayLeave() const {
    if (!built_ || State().OverlayShow.Truthy()) return false;
    if (Editable() && row_.endCareReviewComments.empty()) {
      core::ShowSimpleAlert("Missing Information",
                            "You must provide a comment for this " + State().ResidentNounL.Text() + ".");
      return false;
    }
    return true;
  }

  void Back() {
    if (!MayLeave()) return;
    NewView();
    built_ = false;
    // Without sections the page before is the begin page.
    if (row_.previousIndex == "-1" || row_.previousIndex.empty())
      return OpenPage(kBeginPage, std::to_string(kBeginPageIndex));
    OpenPage(kSectionPage, row_.previousIndex);
  }

  void Finish() {
    if (!MayLeave()) return;
    if (!Editable()) {
      NewView();
      built_ = false;
      if (core::RelativesMode()) return core::LoadScreen("ffNavigator", {.effect = "slideRight"});
      return core::LoadScreen(State().HomePage.Text(), {.effect = "slideLeft"});
    }
    const std::string care = State().CareNoun.Text();
    core::NativeReplaceQuestion(guard(), "Finish " + care + " Review?",
                                "Are you sure this " + care + " Review is complete?",
                                [this](const core::DialogAnswer& a) {
                                  if (a.index == 1) PostFinish();
                                });
  }

  void PostFinish() {
    ConfirmAndSave({.command = "AttemptFinishCareReview",
                    .postData = "c1=" + platform::EscapeForServer(Page().careReviewID) +
                                "&StaffID=" + platform::EscapeForServer(State().StaffIndex.Text()),
                    .pageIsNoReply = true,
                    .accepted =
                        [](const std::string& reply) {
                          return reply.find("INCOMPLETE") == std::string::npos && core::SaysSuccess(reply, "SUCCESS");
                        },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Finished(); },
                    .onRefused = [](const std::string& reply) { Refused(reply); }});
  }

  // "INCOMPLETE" names sections still to do; any other refusal is unknown.
  static void Refused(const std::string& reply) {
    const std::string care = State().CareNoun.Text();
    if (reply.find("INCOMPLETE") == std::string::npos) return ShowUnknownSaveError();
    core::ShowSimpleAlert(
        care + " Review Incomplete",
        "You have sections in your " + care +
            " review that you have not completed.  Please review each section and ensure that your have marked a "
            "level of need, described the present situation and recorded what actions you plan to take.");
  }

  void Finished() {
    core::ShowSimpleQuestion(guard(), "Complete a Consent?",
                             "Your care review has been completed.  Do you want to record a consent for this review?",
                             [this](const core::DialogAnswer& a) {
                               NewView();
                               built_ = false;
                               if (a.button == 1)
                                 return core::LoadScreen(
                                     "consent1", {.effect = "slideLeft",
                                                  .params = platform::MakeParams({{"ClientID", row_.ClientID},
                                                                                  {"ClientName", Page().clientName},
                                                                                  {"ClientSex", row_.ClientSex}})});
                               core::ClearBackHistory();
                               core::LoadScreen("home2", {.effect = "slideLeft"});
                             });
  }

  CareReviewEndRow row_;
  bool built_ = false;
};

platform::SceneRegistrar<CareReviewEnd> registrar(kEndPage);

}  // namespace
}  // namespace carereview
