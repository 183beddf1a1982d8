// The web edition's forms: the rules of the link as plain functions, then
// the form host, its photo overlay and the account link through the driver
// against the demo home. Amy has a web-edition account linked; Priya, the
// agency carer, has one that is not linked yet; Marta's password has
// expired.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "custommonitoring/cloud_link_rules.h"
#include "demo/home.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/web_view.h"
#include "tests/launcher/fixture.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace custommonitoring {
namespace {

using core::State;

TEST(CloudLinkRules, EmailAddressesAsTheWebEditionTakesThem) {
  struct Case {
    std::string address;
    bool accepted;
  };
  // The length limits are tested on both sides: 62 characters before the "@" pass and 63 fail;
  // after it, 249 + 4 = 253 pass and 254 fail. Dots may not stand side by side on either side of
  // the "@", and the domain needs a dot but may not begin with one.
  const std::vector<Case> cases = {
      {"amy.holt@hollybrook.example", true},
      {"@hollybrook.example", true},  // the local part may be empty
      {"", false},
      {"amy.holt", false},
      {"amy.holt@", false},
      {"amy@hollybrook", false},
      {"amy@.hollybrook.example", false},
      {"amy@hollybrook..example", false},
      {"amy..holt@hollybrook.example", false},
      {std::string(62, 'a') + "@hollybrook.example", true},
      {std::string(63, 'a') + "@hollybrook.example", false},
      {"amy@" + std::string(249, 'h') + ".com", true},
      {"amy@" + std::string(250, 'h') + ".com", false},
      // An "@" in the local part only after a leading double quote, which
      // is the only place a double quote may stand.
      {"\"amy@home@hollybrook.example", true},
      {"\"amy@home\"@hollybrook.example", false},
      {"amy@home@hollybrook.example", false},
      {"am\"y@hollybrook.example", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCloudEmailAddress(c.address), c.accepted) << c.address;
}

TEST(CloudLinkRules, TheHomesAnswersToTheAccountAndPasswordChecks) {
  struct Case {
    std::string reply, title;
    int code;
  };
  // Each known reply has its own title, and any other becomes "Unknown Error". Only "Password
  // Needs Changing" carries kCloudForgotPassword, the code behind the forgotten-password page that
  // the last test opens.
  const std::vector<Case> accounts = {
      {"Organisation Update of Security Database Failed", "Organisation Update Failed", kCloudClosed},
      {"Error Checking Org Status: timeout", "Organisation Update Failed", kCloudClosed},
      {"New Registration", "New User Registration", kCloudClosed},
      {"Incorrect Organisation", "Incorrect Organisation", kCloudClosed},
      {"Password Needs Changing", "Password Needs Changing", kCloudForgotPassword},
      {"Error Unlocking Account", "Error Resetting Account", kCloudClosed},
      {"Registration Status", "Resend Registration Email", kCloudClosed},
      {"Invalid Account State", "Invalid Account State", kCloudClosed},
      {"Something new", "Unknown Error", kCloudClosed},
  };
  for (const Case& c : accounts) {
    AccountCheck check = ReadAccountCheck(c.reply);
    EXPECT_FALSE(check.exists) << c.reply;
    EXPECT_EQ(check.title, c.title) << c.reply;
    EXPECT_EQ(check.code, c.code) << c.reply;
  }
  // The reply is recognised by how it begins, and the text keeps the detail after the colon for
  // the person to read.
  EXPECT_EQ(ReadAccountCheck("Error Checking Org Status: timeout").text, "Error Checking Org Status: timeout");
  // The fields are split at semicolons and the second one is the user name; what follows it is
  // left out.
  EXPECT_EQ(ReadAccountCheck("User Account Exists;priya.nair;x").username, "priya.nair");
  // A reply without a user name still means that the account exists, so callers must be ready for
  // an empty name.
  AccountCheck bare = ReadAccountCheck("User Account Exists");
  EXPECT_TRUE(bare.exists);
  EXPECT_EQ(bare.username, "");
  EXPECT_LE(ReadAccountCheck(std::string(5000, 'x')).text.size(), 303u) << "an alert quotes a reply only so far";

  using Outcome = CredentialsCheck::Outcome;
  EXPECT_EQ(ReadCredentialsCheck("Account Valid").outcome, Outcome::Valid);
  EXPECT_EQ(ReadCredentialsCheck("Password Incorrect").outcome, Outcome::Incorrect);
  EXPECT_EQ(ReadCredentialsCheck("Mapping Failed").title, "Mapping Failed");
  EXPECT_EQ(ReadCredentialsCheck("Nope").title, "Unknown Error");
}

TEST(CloudLinkRules, TheLinksPropertiesPageModeAndThePagesInstructions) {
  // CustMonitoringID is sent under the name MonitoringType and comes last, although it is given
  // first here. ClientID is given as a text on purpose, to show that its quotes are kept.
  CloudFormParams fresh = CloudFormParams::From(platform::MakeParams({{"CustMonitoringID", 31}, {"ClientID", "7"}}));
  EXPECT_EQ(CloudFormPage(fresh), "Cloud_SingleCustom_Template");
  EXPECT_EQ(CloudLinkProperties(fresh), R"([{"name":"ClientID","value":"7"},{"name":"MonitoringType","value":31}])")
      << "a number stays a number and a text a text";
  // The FormInstanceGuid is what turns the page from the template into the instance, and it leads
  // the list of properties.
  CloudFormParams draft = CloudFormParams::From(platform::MakeParams({{"FormInstanceGuid", "8e41f3ad"},
                                                                      {"AssigneeType", "client"},
                                                                      {"AssigneeID", 15},
                                                                      {"ClientID", 15},
                                                                      {"CustMonitoringID", 61}}));
  EXPECT_EQ(CloudFormPage(draft), "Cloud_SingleCustom_Instance");
  EXPECT_EQ(CloudLinkProperties(draft),
            R"([{"name":"FormInstanceGuid","value":"8e41f3ad"},{"name":"AssigneeType","value":"client"},)"
            R"({"name":"AssigneeID","value":15},{"name":"ClientID","value":15},{"name":"MonitoringType","value":61}])");

  // The simulator flag outweighs the platform: Android gives "embeddedmobile_droid" on a device
  // but plain "embedded" when simulated.
  for (auto [name, simulator, mode] :
       std::vector<std::tuple<std::string, bool, std::string>>{{"Linux", false, "embeddedmobile"},
                                                               {"Android", false, "embeddedmobile_droid"},
                                                               {"iPhone OS", false, "embeddedmobile_ios"},
                                                               {"Win", false, "embedded"},
                                                               {"Mac OS X", false, "embedded"},
                                                               {"Android", true, "embedded"}})
    EXPECT_EQ(CloudDisplayMode(name, simulator), mode) << name;
  EXPECT_FALSE(CloudFormsInBrowser("Linux", false));

  // The reply is read as a number and compared with the 1 passed in: 0.5 and 1 can be shown, 2
  // cannot. A line break after the number does no harm, and an empty or worded reply counts as no.
  for (auto [reply, canShow] : std::vector<std::pair<std::string, bool>>{
           {"1", true}, {"1\r\n", true}, {"0.5", true}, {"2", false}, {"", false}, {"Form Not Found", false}})
    EXPECT_EQ(AppFormCanShow(reply, 1), canShow) << reply;

  using Kind = FormInstruction::Kind;
  struct Case {
    std::string url;
    Kind kind;
    std::string guid;
  };
  const std::string page = "http://127.0.0.1:8080/Cloud/form?session=1";
  // An instruction must match to its end, so "saveCompleteX" is none. The photo's id follows an
  // escaped colon; a plain colon is not accepted. An empty id, or one followed by "&" or "/",
  // voids the whole instruction instead of being cut short.
  for (const Case& c :
       std::vector<Case>{{page, Kind::None, ""},
                         {page + "#quillonContainerInstruction_saveComplete", Kind::Saved, ""},
                         {page + "#quillonContainerInstruction_saveCompleteX", Kind::None, ""},
                         {page + "#quillonContainerInstruction_takePhoto%3A9f52-04BE", Kind::TakePhoto, "9f52-04BE"},
                         {page + "#quillonContainerInstruction_takePhoto%3A", Kind::None, ""},
                         {page + "#quillonContainerInstruction_takePhoto%3A9f52&x=1", Kind::None, ""},
                         {page + "#quillonContainerInstruction_takePhoto%3A9f52/../x", Kind::None, ""},
                         {page + "#quillonContainerInstruction_takePhoto:9f52", Kind::None, ""}}) {
    FormInstruction i = ReadFormInstruction(c.url);
    EXPECT_EQ(i.kind, c.kind) << c.url;
    EXPECT_EQ(i.taskGuid, c.guid) << c.url;
  }
  // The action keeps the instruction's full name without the id, and the photo upload later sends
  // exactly that as its ImageType.
  EXPECT_EQ(ReadFormInstruction(page + "#quillonContainerInstruction_takePhoto%3Aab12").action,
            "quillonContainerInstruction_takePhoto");
}

// Runs the form host against the demo home. SignIn sets who is signed in, OpenForm brings up the
// host, and Web plays an address the form's page moves to; the tests then read the screen, the
// shared State and the requests the home received.
class CloudForms : public driver::DemoHomeTest {
 protected:
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }

  // Sets the session directly and passes no sign-in page; the staff index decides which linked
  // account the home finds.
  void SignIn(int staff, const std::string& name) {
    State().StaffIndex = staff;
    State().StaffName = name;
  }
  // The form host for Edith Carr (client 7), as the resident picker opens it.
  void OpenForm(int form, platform::Params extra = nullptr) {
    // home2 is opened first so that there is a scene to step back to, which several tests check.
    d().Open("home2");
    auto params = platform::MakeParams({{"CustMonitoringID", form},
                                        {"ClientID", 7},
                                        {"MCID", 18007},
                                        {"ClientName", "Edith Carr"},
                                        {"Source", "Normal"},
                                        {"TryItFirst", 0}});
    // Extra values are laid over the usual ones, so a key given in both takes the extra value.
    if (extra)
      for (const auto& [k, v] : *extra) (*params)[k] = v;
    d().Open("cloud_SingleCustom_Template", params);
    d().Settle();
  }
  // The address of the view opened last, or an empty text when none is open, since back() on an
  // empty list is not allowed. Tests add an instruction to it to play the page's next move.
  std::string LinkUrl() const {
    auto views = platform::OpenWebViews();
    return views.empty() ? "" : views.back().url;
  }
  // True when the driver's "web" command reports that it worked, which does not say that the form
  // host acted on the address.
  bool Web(const std::string& url) { return d().Run({"web", url})["ok"].get<bool>(); }
  // Types into the overlay's field, under whichever prompt it shows,
  // through its input box.
  void TypeInField(const std::string& text) {
    // The overlay asks for the email address first and the password afterwards in the same way, so
    // the prompt now on the screen decides which field is tapped.
    const char* prompt =
        driver::FindText(d(), "Enter your email address:") ? "Enter your email address:" : "Enter your cloud password:";
    ASSERT_TRUE(driver::TapField(d(), prompt));
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  // Draws a coloured rectangle, saves it as a picture file and hands that to the driver as the
  // next photo. It has to be called before the photo overlay opens, and the rectangle is removed
  // so that it does not stay on the canvas.
  void QueuePhoto() {
    std::string photo = d().DataRoot() + "/cloud_photo.jpg";
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(200, 120, 60));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    d().Run({"photo", photo});
  }
};

TEST_F(CloudForms, ALinkedAccountOpensTheFormInAViewAndItsSaveStepsBack) {
  SignIn(101, "Amy Holt");
  OpenForm(31);
  auto asked = home().RequestsFor("TW2_BuildMagicLink");
  // Asserted before the list is indexed, so a missing request fails the test here instead of
  // reading past the end.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "101");
  EXPECT_EQ(asked[0].Param(2), "Cloud_SingleCustom_Template");
  EXPECT_EQ(asked[0].Param(3), R"([{"name":"ClientID","value":7},{"name":"MonitoringType","value":31}])");
  EXPECT_EQ(asked[0].Param(4), "embeddedmobile");
  // The version check is for accounts without a link; a linked one goes straight to the form.
  EXPECT_TRUE(home().RequestsFor("TW2_CM_VersionCheck").empty());

  auto views = platform::OpenWebViews();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_TRUE(views[0].url.starts_with("http://127.0.0.1:")) << views[0].url;
  EXPECT_NE(views[0].url.find("/Cloud/Cloud_SingleCustom_Template?token="), std::string::npos);
  EXPECT_EQ(views[0].left, 0);
  EXPECT_EQ(views[0].top, 69);
  EXPECT_EQ(views[0].width, 1024);
  // The view starts at 69 below the header, so its height has to be 768 - 69 = 699.
  EXPECT_EQ(views[0].top + views[0].height, 768) << "the page's foot stays on the canvas";
  EXPECT_TRUE(d().Sees("Amy Holt"));
  // Navigation must be free again once the form is up, or the person could not leave it.
  EXPECT_FALSE(State().HaltNav.Truthy());

  ASSERT_TRUE(Web("http://127.0.0.1/Cloud/form?session=1"));
  EXPECT_FALSE(State().CloudURLProcessing.Truthy()) << "an address without an instruction changes nothing";
  // The page reports its save by moving to an address with this instruction, and the host answers
  // with the notice and the step back.
  ASSERT_TRUE(Web("http://127.0.0.1/Cloud/saved#quillonContainerInstruction_saveComplete"));
  d().Settle();
  EXPECT_TRUE(d().Sees("Record saved successfully"));
  EXPECT_EQ(d().Scene(), "home2");
  EXPECT_TRUE(platform::OpenWebViews().empty()) << "leaving removes the view";
}

TEST_F(CloudForms, APhotoTaskTakesThePictureAndSendsItToTheTask) {
  SignIn(101, "Amy Holt");
  OpenForm(31);
  // The id must come through unchanged from the address to the upload and into the stored picture,
  // which the checks below follow.
  const std::string guid = "4b1e0c7a-2f43-4d8e-9a61-0c3b7d9e2f11";
  QueuePhoto();
  ASSERT_TRUE(Web(LinkUrl() + "#quillonContainerInstruction_takePhoto%3A" + guid));
  d().Settle();
  ASSERT_EQ(d().OverlayName(), "cloud_Take_Photo");
  EXPECT_FALSE(platform::OpenWebViews().at(0).visible) << "the view is hidden under the overlay";
  // A save at this point would leave the scene while the overlay is still open.
  ASSERT_TRUE(Web(LinkUrl() + "#quillonContainerInstruction_saveComplete"));
  EXPECT_FALSE(d().Sees("Record saved successfully")) << "a second address is ignored while the photo is taken";

  EXPECT_TRUE(d().Sees("Please take a picture..."));
  ASSERT_TRUE(d().Tap("Save Picture"));
  d().Settle();
  auto sent = home().RequestsFor("twSaveImageTW2.aspx");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Query("ImageType"), "quillonContainerInstruction_takePhoto");
  EXPECT_EQ(sent[0].Query("ImageID"), "1");
  EXPECT_EQ(sent[0].Query("StaffIndex"), "101");
  EXPECT_EQ(sent[0].Query("CompressionRate"), "1");
  EXPECT_EQ(sent[0].Query("tw2Guid"), guid);
  EXPECT_FALSE(sent[0].upload.empty());
  EXPECT_EQ(home().Query("SELECT COUNT(*) FROM Picture WHERE FormGuid = '" + guid + "'")[0][0], "1");
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_TRUE(platform::OpenWebViews().at(0).visible);
  // If the flag stayed set, later addresses such as the save would be ignored.
  EXPECT_FALSE(State().CloudURLProcessing.Truthy());
  // A photo that was sent must not be cancelled as the overlay closes.
  EXPECT_TRUE(home().RequestsFor("TW2_Cancel_Task").empty());
}

TEST_F(CloudForms, APhotoNotSentCancelsTheTaskAndAFailedPhotoStaysForAnotherTry) {
  SignIn(101, "Amy Holt");
  OpenForm(31);
  QueuePhoto();
  ASSERT_TRUE(Web(LinkUrl() + "#quillonContainerInstruction_takePhoto%3Aabc-123"));
  d().Settle();
  // Neither an error page nor a refusal is an id, so the overlay must stay open without claiming
  // success. Each answer is scripted for one request, so the second round gets its own.
  for (const std::string reply : {"<html><body>Runtime Error</body></html>", "User Not Active"}) {
    home().Script("twSaveImageTW2.aspx", {.text = reply, .times = 1});
    ASSERT_TRUE(d().Tap("Save Picture"));
    d().Settle();
    EXPECT_EQ(d().OverlayName(), "cloud_Take_Photo") << reply;
    EXPECT_FALSE(d().Sees("Completed !")) << reply;
    ASSERT_TRUE(d().Tap("OK")) << reply;
  }
  // Even the cancelling fails here, which is the worst case: the person is told, but the form must
  // come back into view and accept addresses again.
  home().Script("TW2_Cancel_Task", {.text = "ERROR: the task has gone", .times = 1});
  ASSERT_TRUE(d().Tap("Images/closeWindow.png"));
  d().Settle();
  auto cancelled = home().RequestsFor("TW2_Cancel_Task");
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(cancelled[0].Param(1), "abc-123");
  EXPECT_TRUE(d().Sees("The Task Cancellation has failed."));
  EXPECT_TRUE(platform::OpenWebViews().at(0).visible) << "the form goes on";
  EXPECT_FALSE(State().CloudURLProcessing.Truthy());
}

TEST_F(CloudForms, AnUnlinkedAccountThatSkipsIsShownTheAppsOwnFormFromThenOn) {
  SignIn(105, "Priya Nair");
  // Takes the place of the app's own form scene and keeps the parameters it was opened with, which
  // are compared below.
  launcher::StandIn appForm("customMonitoringSingle2");
  OpenForm(31);
  // The home is asked for the form's version before the overlay opens, because the answer decides
  // whether skipping can be offered.
  ASSERT_EQ(home().RequestsFor("TW2_CM_VersionCheck").at(0).Param(1), "31");
  ASSERT_EQ(d().OverlayName(), "cloud_Email_Password");
  EXPECT_TRUE(d().Sees("Tendwick Cloud - Confirm Access"));
  // "Skip This" and "Exit Process" exclude each other: the first is offered when the app has a
  // form of its own to show, the second when it has not, as for form 42 below.
  EXPECT_FALSE(d().Sees("Exit Process"));
  ASSERT_TRUE(d().Tap("Skip This"));
  EXPECT_EQ(State().SkipCloudIfPossible.NumberOr(0), 0) << "the skip waits for the alert's OK";
  ASSERT_TRUE(d().Tap("OK"));
  d().Settle();
  ASSERT_EQ(d().Scene(), "customMonitoringSingle2");
  // The values are compared as texts because the parameters hold numbers as well as texts. The
  // app's form needs the same set that the host was given.
  for (auto [key, value] : std::vector<std::pair<const char*, const char*>>{
           {"CustMonitoringID", "31"}, {"ClientID", "7"}, {"MCID", "18007"}, {"TryItFirst", "0"}, {"Source", "Normal"}})
    EXPECT_EQ(appForm.Param(key).Text(), value) << key;
  EXPECT_EQ(State().SkipCloudIfPossible.NumberOr(0), 1);

  OpenForm(31);
  EXPECT_EQ(d().Scene(), "customMonitoringSingle2") << "the skip holds until the next start";
  EXPECT_EQ(d().OverlayName(), "");
  // The stored skip is no way past a form that the app cannot show itself, so the overlay returns
  // although the flag is still 1.
  OpenForm(42);
  EXPECT_EQ(d().OverlayName(), "cloud_Email_Password") << "a form too new for the app's own asks again";
  EXPECT_TRUE(d().Sees("Exit Process"));
  EXPECT_FALSE(d().Sees("Skip This"));
}

TEST_F(CloudForms, LinkingTheAccountByEmailAndPasswordOpensTheForm) {
  SignIn(105, "Priya Nair");
  OpenForm(42, platform::MakeParams({{"FormName", "Falls Record"}}));
  ASSERT_EQ(d().OverlayName(), "cloud_Email_Password");
  EXPECT_TRUE(d().Sees("Falls Record")) << "the header's title is the form's name";
  // There is no "@" in it, so the address is refused on the page and nothing is sent to the home.
  TypeInField("priya.nair");
  ASSERT_TRUE(d().Tap("Continue..."));
  EXPECT_TRUE(d().Sees("The email address entered is not a valid email address."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(home().RequestsFor("TW2_Account_Check").empty());

  // Writes the field by its name and replaces the refused text, without going through the input
  // box.
  core::CoolEdit_SetText("txtEmailAddress", "priya.nair@brightside.example");
  ASSERT_TRUE(d().Tap("Continue..."));
  d().Settle();
  auto checked = home().RequestsFor("TW2_Account_Check");
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_EQ(checked[0].Param(1), "105");
  EXPECT_EQ(checked[0].Param(2), "priya.nair@brightside.example");
  ASSERT_TRUE(d().Sees("Tendwick Cloud - Sign In..."));
  // The prompt has changed with the step, and TypeInField relies on that to find the password
  // field.
  EXPECT_TRUE(d().Sees("Enter your cloud password:"));

  // Refused on the page itself; the count of two credentials requests further down shows that it
  // was never sent.
  TypeInField("short");
  ASSERT_TRUE(d().Tap("Continue..."));
  EXPECT_TRUE(d().Sees("This password is invalid."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(core::CoolEdit_GetText("txtPassword"), "");
  // Long enough to be sent, but one character off, so this time it is the home that refuses it.
  TypeInField("Brightside&Cloud8");
  ASSERT_TRUE(d().Tap("Continue..."));
  d().Settle();
  EXPECT_TRUE(d().Sees("The password you entered is invalid.  Please try again."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(core::CoolEdit_GetText("txtPassword"), "") << "the page is drawn again with an empty field";
  EXPECT_TRUE(
      d().Sees("The area you are trying to access is only available if you use Tendwick Cloud.  To access "
               "this area you first need to link your staff account to a Tendwick Cloud User Account. Enter "
               "your email address below to continue."))
      << "the banner stays";

  // A character outside the old password set, as the person chose it.
  TypeInField("Brightside&Cloud9");
  ASSERT_TRUE(d().Tap("Continue..."));
  d().Settle();
  auto credentials = home().RequestsFor("TW2_CredentialsCheck");
  // One request for the wrong password and one for the right one.
  ASSERT_EQ(credentials.size(), 2u);
  EXPECT_EQ(credentials[1].Param(1), "105");
  EXPECT_EQ(credentials[1].Param(2), "priya.nair@brightside.example") << "the user name from the account check";
  // The "&" must arrive as part of the password; unescaped in a request it would end the value
  // early.
  EXPECT_EQ(credentials[1].Param(3), "Brightside&Cloud9");
  EXPECT_EQ(credentials[1].Param(4), "Cloud_SingleCustom_Template");
  EXPECT_EQ(home().Query("SELECT Username, Active FROM HubAccount WHERE StaffID = 105").at(0),
            (std::vector<std::string>{"priya.nair@brightside.example", "1"}));
  EXPECT_EQ(d().OverlayName(), "");
  // The first request was made when the form was opened and found no link; the second follows the
  // linking and opens the view.
  EXPECT_EQ(home().RequestsFor("TW2_BuildMagicLink").size(), 2u) << "a linked account asks for the link again";
  EXPECT_EQ(platform::OpenWebViews().size(), 1u);
  EXPECT_FALSE(platform::FileExists("twlog.txt", platform::Folder::Documents));
}

TEST_F(CloudForms, APasswordThatCannotBeSentStaysOnThePageAndReachesNoErrorScreen) {
  SignIn(105, "Priya Nair");
  OpenForm(42);
  core::CoolEdit_SetText("txtEmailAddress", "priya.nair@brightside.example");
  ASSERT_TRUE(d().Tap("Continue..."));
  d().Settle();
  // Two drops are ready, so a second attempt at the same request would fail as well.
  home().Script("TW2_CredentialsCheck", {.drop = true, .times = 2});
  TypeInField("Brightside&Cloud9");
  ASSERT_TRUE(d().Tap("Continue..."));
  d().Settle();
  EXPECT_NE(d().Scene(), "problem");
  EXPECT_EQ(d().OverlayName(), "cloud_Email_Password");
  // A failed request must not put the password on the screen. Only its last part is searched for,
  // so a copy with the "&" escaped would be found too.
  for (const auto& t : d().Texts()) EXPECT_EQ(t.text.find("Cloud9"), std::string::npos) << t.text;
  ASSERT_TRUE(d().Tap("OK"));
  // A refused password empties the field, but here the home gave no verdict, so the text is kept.
  EXPECT_EQ(core::CoolEdit_GetText("txtPassword"), "Brightside&Cloud9") << "what was typed stays for another try";
}

TEST_F(CloudForms, RefusedLinksLeaveAHeaderThatLeadsAway) {
  SignIn(101, "Amy Holt");
  struct Case {
    std::string reply, shows;
    bool goesBack;
  };
  // The refusals fall into two groups. Those with goesBack false show an alert and leave the
  // person on the host's scene; the others show a notice and step back. A well-formed reply is not
  // enough: a link with a javascript or file address is treated like no link.
  for (const Case& c : std::vector<Case>{
           {"User Not Active", "Account Not Active", false},
           {"PAGE URL DOES NOT EXIST", "This area cannot be found on Tendwick Cloud. Please contact Tendwick.", false},
           {"<!DOCTYPE html><html><body>Server Error</body></html>", "Network Connection Error", false},
           {R"js({"magicLinkUrl":"javascript:alert(1)"})js", "Eror Generating Link", true},
           {R"({"magicLinkUrl":"file:///etc/passwd"})", "Eror Generating Link", true},
           {"not a link", "Eror Generating Link", true}}) {
    // Scripted for one request, so each case gets its own reply; OpenForm returns to home2 first,
    // which gives each round the same start.
    home().Script("TW2_BuildMagicLink", {.text = c.reply, .times = 1});
    OpenForm(31);
    bool shown = false;
    // Looks for a part of a text, since the words may stand inside a longer message, and goes
    // through all the visible ones.
    for (const auto& t : driver::VisibleTexts()) shown |= t.text.find(c.shows) != std::string::npos;
    EXPECT_TRUE(shown) << c.reply;
    EXPECT_TRUE(platform::OpenWebViews().empty()) << c.reply;
    if (c.goesBack) {
      // A notice, and back where the form was opened from.
      EXPECT_EQ(d().Scene(), "home2") << c.reply;
      EXPECT_FALSE(State().HaltNav.Truthy()) << c.reply;
      continue;
    }
    // The alert has to be closed before navigation is free again and the header's Home can be
    // used.
    ASSERT_TRUE(d().Tap("OK")) << c.reply;
    EXPECT_FALSE(State().HaltNav.Truthy()) << c.reply;
    EXPECT_EQ(d().Scene(), "cloud_SingleCustom_Template") << c.reply;
    ASSERT_TRUE(d().Tap("Home")) << c.reply;
    d().Settle();
    EXPECT_NE(d().Scene(), "cloud_SingleCustom_Template") << c.reply;
  }
}

TEST_F(CloudForms, AnExpiredPasswordOpensTheForgottenPasswordPage) {
  SignIn(103, "Marta Kowalczyk");
  OpenForm(42);
  core::CoolEdit_SetText("txtEmailAddress", "marta.kowalczyk@hollybrook.example");
  ASSERT_TRUE(d().Tap("Continue..."));
  d().Settle();
  EXPECT_TRUE(d().Sees("Password Needs Changing"));
  ASSERT_TRUE(d().Tap("OK"));
  d().Settle();
  // Asserted first because back() on an empty list is undefined.
  ASSERT_FALSE(d().Opened().empty());
  // The page is opened outside the app at the sign-in address from the configuration, and the app
  // itself goes back to home2 instead of waiting on the form.
  EXPECT_EQ(d().Opened().back(), core::GetConfig().cloudSignInUrl + "/frontend/forgotten-password");
  EXPECT_EQ(d().Scene(), "home2");
}

}  // namespace
}  // namespace custommonitoring
