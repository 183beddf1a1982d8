// One single-resident form of the web edition, shown inside the app: the
// home makes a one-time link to the form's page for this form, resident and
// assignee, and the page opens in a web view under the header. The page
// speaks to the app through the addresses it loads: one says the record is
// saved, the other asks for a photo, which the photo overlay takes and
// sends. A member of staff with no web-edition account is first asked to
// link one (cloud_Email_Password), unless the app's own form can show this
// form and the person chose to skip the linking; the overlay's code then
// decides what follows.
//
// Here the platform is "Linux": the form is asked for as "embeddedmobile"
// and shown in the web view. Only http and https addresses are opened, in
// the view or in the browser; the link, which is a credential, is never
// written down.
#include <string>

#include "core/config.h"
#include "core/link/magic_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/replies.h"
#include "custommonitoring/cloud_link_rules.h"
#include "platform/device.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/web_view.h"

namespace custommonitoring {
namespace {

using core::State;
using platform::DisplayObject;

// The view fills the screen under the header, centred 40 units below the
// screen's centre; its foot stays on the canvas, so that nothing of the
// page's last line is cut off.
constexpr double kViewHeight = platform::kCanvasHeight - 58;
constexpr double kViewTop = platform::kCanvasHeight / 2 + 40 - kViewHeight / 2;

class CloudFormHost final : public core::Screen {
  void Create(const platform::Params& params) override {
    RemovePrevious();
    form_ = CloudFormParams::From(params);
    View().Insert(core::CreateStandardHeader(
        {.buttonSet = 1, .staffName = form_.formName.empty() ? State().StaffName.Text() : form_.formName}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().CloudURLProcessing = platform::Value();
    if (started_) return;
    started_ = true;
    RequestLink();
  }

  void Destroy() override {
    view_.Close();
    dim_.Remove();
  }

  void RequestLink() {
    const std::string platformName = platform::PlatformName();
    FetchText("TW2_BuildMagicLink",
              {State().StaffIndex.Text(), CloudFormPage(form_), CloudLinkProperties(form_),
               CloudDisplayMode(platformName, platform::IsSimulator())},
              [this](const std::string& reply) { LinkReplied(reply); });
  }

  void LinkReplied(const std::string& reply) {
    if (reply.find("NO MAPPING TO ACTIVE USER") != std::string::npos) return CheckVersion();
    if (reply.find("PAGE URL DOES NOT EXIST") != std::string::npos)
      return core::ShowSimpleAlert("Area Not There",
                                   "This area cannot be found on Tendwick Cloud. Please contact Tendwick.");
    std::optional<core::MagicLink> link = core::ReadMagicLink(reply);
    if (!link) {
      core::ShowToast2("Eror Generating Link",
                       "There was an error generating the link to display your form.  Please report this to "
                       "Tendwick.");
      return Leave();
    }
    if (CloudFormsInBrowser(platform::PlatformName(), platform::IsSimulator())) {
      platform::OpenInBrowser(link->magicLinkUrl);
      core::ShowToast2("Check Your Browser",
                       "The screen you are trying to access has been opened in your web browser.");
      return Leave();
    }
    ShowForm(link->magicLinkUrl);
  }

  // No web-edition account is linked: the app's own form, or the linking.
  void CheckVersion() {
    FetchText("TW2_CM_VersionCheck", {form_.custMonitoringId.Text()}, [this](const std::string& reply) {
      bool appCanShow = AppFormCanShow(reply, State().SCFLocalVersion.NumberOr(1));
      if (appCanShow && State().SkipCloudIfPossible.NumberOr(0) == 1) return OpenAppForm();
      OpenOverlay("cloud_Email_Password",
                  platform::MakeParams({{"area", "Cloud_SingleCustom_Template"}, {"canSkip", appCanShow ? 1 : 0}}));
    });
  }

  void OpenOverlay(const std::string& name, platform::Params params) {
    dim_.Remove();
    dim_ = core::FadeScreen();
    View().Insert(dim_);
    State().RecordsChanged = 0;
    core::OverlayShow(name, "fade", std::move(params));
    if (!State().OverlayShow.Truthy()) dim_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    dim_.Remove();
    switch (static_cast<int>(State().RecordsChanged.NumberOr(-1))) {
      case kCloudSkipped:
        return OpenAppForm();
      case kCloudLinked:
        return RequestLink();
      case kCloudClosed:
        return Leave();
      case kCloudForgotPassword:
        platform::OpenInBrowser(core::GetConfig().cloudSignInUrl + "/frontend/forgotten-password");
        return Leave();
      case kPhotoUploaded:
        return ShowFormAgain();
      case kPhotoNotTaken:
        return CancelPhotoTask();
      default:
        return;
    }
  }

  // The app's own form in this screen's place: leaving it returns to the
  // screen before this one.
  void OpenAppForm() {
    Ready();
    core::LoadScreen("customMonitoringSingle2",
                     {.effect = "slideLeft",
                      .params = platform::MakeParams({{"MCID", form_.mcid},
                                                      {"ClientName", form_.clientName},
                                                      {"ClientSex", form_.clientSex},
                                                      {"Source", form_.source},
                                                      {"ClientID", form_.clientId},
                                                      {"TryItFirst", form_.tryItFirst},
                                                      {"CustMonitoringID", form_.custMonitoringId}}),
                      .skipPush = true});
  }

  void Leave() {
    Ready();
    core::GoBack();
  }

  void ShowForm(const std::string& url) {
    view_.Close();
    view_ = platform::WebView::Open(guard(), url,
                                    {.left = 0,
                                     .top = kViewTop,
                                     .width = platform::kCanvasWidth,
                                     .height = platform::kCanvasHeight - kViewTop,
                                     .onRequest = [this](const std::string& asked) { Requested(asked); }});
    if (!view_.Exists()) core::ShowSimpleAlert("Form Not Shown", "This device cannot show forms from Tendwick Cloud.");
  }

  void ShowFormAgain() {
    view_.SetVisible(true);
    State().CloudURLProcessing = platform::Value();
  }

  // Each address that the page asks for, one instruction at a time.
  void Requested(const std::string& url) {
    if (State().CloudURLProcessing.Truthy()) return;
    State().CloudURLProcessing = 1;
    FormInstruction instruction = ReadFormInstruction(url);
    switch (instruction.kind) {
      case FormInstruction::Kind::None:
        State().CloudURLProcessing = platform::Value();
        return;
      case FormInstruction::Kind::Saved:
        core::ShowSimpleAlert("Successfully Saved", "Record saved successfully");
        return Leave();
      case FormInstruction::Kind::TakePhoto:
        photoTask_ = instruction.taskGuid;
        view_.SetVisible(false);
        return OpenOverlay("cloud_Take_Photo", platform::MakeParams({{"action", instruction.action},
                                                                     {"photoTaskGuid", instruction.taskGuid}}));
    }
  }

  // The photo overlay closed without a photo: the page's task is cancelled,
  // and the form goes on whatever the answer.
  void CancelPhotoTask() {
    // A page of markup is no word that the task was cancelled.
    ConfirmAndSave({.command = "TW2_Cancel_Task",
                    .parameters = std::vector<std::string>{photoTask_},
                    .accepted =
                        [](const std::string& reply) {
                          return reply.find("ERROR") == std::string::npos && !core::IsWebPage(reply);
                        },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { ShowFormAgain(); },
                    .failedTitle = "Cancel Failed",
                    .failedText = "The Task Cancellation has failed.",
                    .onFailed = [this] { ShowFormAgain(); }});
  }

  CloudFormParams form_;
  bool started_ = false;
  platform::WebView view_;
  DisplayObject dim_;
  std::string photoTask_;
};

platform::SceneRegistrar<CloudFormHost> registrar("cloud_SingleCustom_Template");

}  // namespace
}  // namespace custommonitoring
