// The face terminal: staff sign in to work and out of it one after another,
// with a PIN, a photo and a face check, and nobody stays signed in.
#include "platform/app.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "signin/staff_record.h"
#include "tests/signin/journey.h"
#include "tests/support/minutes.h"

namespace signin {
namespace {

// Drives the face terminal from PIN to result against the demo home, checking what the person
// sees, which requests were sent and what the home's Shift table holds. Each test opens the
// terminal only after its settings are in place, because FaceSite scripts an answer that serves a
// single request. SignAt types the PIN and supplies a photo if the face is asked for; upload, face
// check, messages and the sign-in or sign-out post follow in that order. Tests that loop over
// cases clear the scripts or reset the driver between them, so that one case does not colour the
// next.
class FaceTerminal : public Journey {
 protected:
  // A photo for the camera to yield next.
  void QueuePhoto() {
    // The picture is drawn and captured once; later calls find camera.jpg and only queue it again.
    // A failed capture leaves this helper before anything is queued.
    std::string path = d().DataRoot() + "/camera.jpg";
    if (!platform::ReadPath(path)) {
      platform::DisplayObject face = platform::NewGroup();
      face.Insert(platform::NewRect(360, 480, 720, 960).SetFill(platform::Color::Rgb(201, 219, 232)));
      face.Insert(platform::NewCircle(360, 380, 150).SetFill(platform::Color::Rgb(233, 194, 166)));
      ASSERT_TRUE(face.Capture(path));
      face.Remove();
    }
    d().Run({"photo", path});
  }
  // Types a PIN and, when the face is asked for, gives the camera a photo.
  void SignAt(const std::string& pin) {
    // A PIN that does not lead to the face prompt ends here without a failure, so the caller has
    // to check the screen. The photo is queued before the tap, because the tap starts the camera.
    TypePin(pin);
    if (!d().Sees("Touch Face to Load Camera")) return;
    QueuePhoto();
    ASSERT_TRUE(d().Tap("faceScan.png"));
  }
  void ReadAll() {
    for (int i = 0; i < 5 && d().Sees("Next Message"); ++i) d().Tap("Next Message");
  }
  // The heading is found by position: the first text whose y lies strictly between 150 and 200. An
  // empty string means that nothing stands there, so moving the heading in the layout breaks these
  // tests.
  std::string Heading() {
    for (const auto& t : d().Texts())
      if (t.y > 150 && t.y < 200) return t.text;
    return "";
  }
  // True for exactly one open shift; a person with two open rows would count as "2" and read as
  // not at work. The id goes into the query unquoted, so it must be a number.
  bool AtWork(const std::string& id) {
    return Sql("SELECT COUNT(*) FROM Shift WHERE StaffID = " + id + " AND SignedOutAt IS NULL") == "1";
  }
};

TEST_F(FaceTerminal, ASignInTakesAPhotoChecksItAndLeavesNobodySignedIn) {
  FaceSite();
  Watch();
  Open("loginFace");
  // The answer scripted by FaceSite is positional: its nine values, parted by Æ, follow these nine
  // names. With the defaults, FaceMatchTarget is the sixth and gets "80", and the two ReadMessages
  // settings get "1".
  EXPECT_EQ(home().RequestsFor("GetSystemSetting")[0].Param(1),
            "UseTWMedication;LoginMethod;SignInMethod;BypassMessageSignIn;QRSecurityPrefix;FaceMatchTarget;"
            "FaceNoMatch_Skip;FaceMatch_ReadMessagesIn;FaceMatch_ReadMessagesOut");
  EXPECT_EQ(Heading(), "Enter Your PIN");
  TypePin("4826");
  EXPECT_EQ(home().RequestsFor("StaffConsentStatus")[0].Param(1), "FaceMatch_NeedConsent");
  EXPECT_EQ(home().RequestsFor("StaffConsentStatus")[0].Param(2), "103");
  EXPECT_EQ(Heading(), "Hi Marta Kowalczyk, Scan Your Face to SIGN IN");
  // The pad is covered while the face is asked for.
  d().Tap("5");
  // A digit that got through the cover would fill one circle.
  EXPECT_EQ(FilledCircles(), 0);

  QueuePhoto();
  ASSERT_TRUE(d().Tap("faceScan.png"));
  EXPECT_TRUE(platform::FileExists("imagetmp103.jpg", platform::Folder::Temporary));
  EXPECT_TRUE(platform::FileExists("imagetmp1_C.png", platform::Folder::Temporary));
  const platform::HttpRequest* upload = SentTo("twSaveImage.aspx");
  ASSERT_NE(upload, nullptr);
  EXPECT_NE(upload->url.find("&CompressionRate=1&ImageType=LoginBio&ImageID=1&StaffIndex=103"), std::string::npos);
  // The upload has to be answered first, because the face check names the stored picture by its
  // id. The newest LoginBio row is the one this upload made.
  std::string picture = Sql("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'LoginBio'");
  const platform::HttpRequest* check = SentTo("twFaceCheck.aspx");
  ASSERT_NE(check, nullptr);
  EXPECT_NE(check->url.find("&StaffID=103&ImageID=" + picture + "&Direction=SignIn"), std::string::npos);
  // Marta has no messages: she is signed in at once.
  EXPECT_EQ(home().RequestsFor("AcknowledgeMessage")[0].Param(2), "0");
  // The 0 in the request before this one acknowledges no message and merely asks for the first.
  // Param(2) of the sign-in is a separate value that is also 0 here.
  EXPECT_EQ(home().RequestsFor("SignIn")[0].Param(1), "103");
  EXPECT_EQ(home().RequestsFor("SignIn")[0].Param(2), "0");
  EXPECT_TRUE(AtWork("103"));
  EXPECT_TRUE(d().Sees("Sign In Successful"));
  // The minute can turn between the sign-in and this check, so the text may carry either this
  // minute or the one before.
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast([&](const std::string& t) {
    return d().Sees("Thank you Marta Kowalczyk, you have signed in to work at " + t + ".");
  }));
  ASSERT_TRUE(d().Tap("Confirm"));
  // Signing in to work leaves no staff member in the client's session. The open shift checked
  // above lives in the home's database and is not touched by Confirm.
  EXPECT_EQ(s().StaffIndex.Number(), 0);
  EXPECT_EQ(s().StaffName.Text(), "");
  EXPECT_EQ(s().StaffStatus.Number(), 1);
  EXPECT_EQ(Heading(), "Enter Your PIN");
  EXPECT_EQ(d().Scene(), "loginFace");
}

// The task is "None", so the direction comes from the person's state: Daniel (102) has an open
// shift and is signed out. His message comes first because FaceSite sets reading on the way out to
// "1".
TEST_F(FaceTerminal, SomeoneAtWorkReadsTheirMessagesAndIsSignedOut) {
  FaceSite();
  Open("loginFace");
  SignAt("1357");
  EXPECT_TRUE(d().Sees("Before you leave... please read your messages"));
  EXPECT_TRUE(d().Sees("From: Helen Marsh"));
  EXPECT_TRUE(d().Sees("messageReminder.png"));
  EXPECT_EQ(Count("twFaceCheck.aspx"), 1u);
  // Two quick touches send one acknowledgement.
  auto texts = d().Texts();
  auto next = std::find_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "Next Message"; });
  ASSERT_NE(next, texts.end());
  // The point is worked out once, at the middle of the label, so the second touch lands on the
  // same spot even if the screen has changed by then.
  double x = next->x + next->w / 2, y = next->y + next->h / 2;
  // Asking for the first message already counted as an AcknowledgeMessage, so only the growth from
  // here on is compared.
  size_t before = Count("AcknowledgeMessage");
  for (int i = 0; i < 2; ++i) {
    platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
    platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
  }
  // Nothing settles between the two touches; the second arrives before the first one's request has
  // been worked off.
  d().Settle();
  ASSERT_EQ(Count("AcknowledgeMessage"), before + 1);
  // The id of the message just read goes back, where the opening request carries 0. It was the
  // last one, so the same touch leads on to the sign-out.
  EXPECT_EQ(home().RequestsFor("AcknowledgeMessage").back().Param(2), "3103");
  EXPECT_EQ(Count("SignOut"), 1u);
  EXPECT_FALSE(AtWork("102"));
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast([&](const std::string& t) {
    return d().Sees("Thank you Daniel Okafor, you have signed out of work at " + t + ".");
  }));
}

// The "Sign Out" task outranks the person's own state. Marta (103) has no open shift and would be
// signed in with the task "None", yet both the face check and the final post say sign-out.
TEST_F(FaceTerminal, OpenedToSignOutItSignsOutWhoeverComesFirst) {
  FaceSite("80", "0", "0");
  Open("loginFace", SignInParams("Sign Out"));
  EXPECT_EQ(Heading(), "Enter Your PIN to SIGN OUT");
  SignAt("4826");  // Marta is not at work, but this visit signs out
  ASSERT_EQ(Count("twFaceCheck.aspx"), 1u);
  EXPECT_EQ(home().RequestsFor("twFaceCheck.aspx")[0].Query("Direction"), "SignOut");
  EXPECT_EQ(home().RequestsFor("SignOut").size(), 1u);
  EXPECT_TRUE(d().Sees("Sign Out Successful"));
  ASSERT_TRUE(d().Tap("Confirm"));
  // The forced direction is gone after one visit: the heading no longer ends in "to SIGN OUT".
  EXPECT_EQ(Heading(), "Enter Your PIN");
}

TEST_F(FaceTerminal, AVisitTheHomeDidNotRecordIsNotCalledSuccessful) {
  // Daniel is at work, Marta is not; neither changes when the home does
  // not take the post.
  struct Case {
    std::string name, pin, staffId;
    bool signIn;
    demo::Scripted answer;
  };
  for (const Case& c : {Case{"refused sign-out", "1357", "102", false, {.text = "FAILED"}},
                        Case{"inactive sign-out", "1357", "102", false, {.text = "User Not Active"}},
                        Case{"dropped sign-out", "1357", "102", false, {.drop = true, .times = 2}},
                        Case{"refused sign-in", "4826", "103", true, {.text = "Failed - no shift"}},
                        Case{"dropped sign-in", "4826", "103", true, {.drop = true, .times = 2}}}) {
    SCOPED_TRACE(c.name);
    // Messages are off in both directions, so a matched face leads straight to the post under
    // test.
    FaceSite("80", "0", "0");
    Open("loginFace");
    home().Script(c.signIn ? "SignIn" : "SignOut", c.answer);
    SignAt(c.pin);
    // A dropped post is sent once more, which is why those cases drop two: with one drop the
    // second attempt would get through and the visit would be recorded. A refusal is an answer and
    // is not repeated.
    EXPECT_EQ(Count(c.signIn ? "SignIn" : "SignOut"), c.answer.drop ? 2u : 1u);
    EXPECT_FALSE(d().Sees("Sign In Successful") || d().Sees("Sign Out Successful"));
    // For a sign-out case signIn is false, so Daniel must still be at work; for a sign-in case
    // Marta must still be away.
    EXPECT_EQ(AtWork(c.staffId), !c.signIn);
    // Refused or lost twice, the terminal stays under an alert and starts
    // again for them.
    EXPECT_EQ(d().Scene(), "loginFace");
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_EQ(Heading(), "Enter Your PIN");
    // The driver is not reset in this loop, so leftover requests would add to the next case's
    // count. The people can be used again because no case changes their shifts.
    home().ClearScripts();
    home().ClearRequests();
  }
}

TEST_F(FaceTerminal, AScoreMustBeAboveTheTarget) {
  for (const std::string target : {"95", "94"}) {  // the demo home scores a match 95
    SCOPED_TRACE(target);
    FaceSite(target, "0");
    Open("loginFace");
    SignAt("4826");
    // The comparison is strict: 95 > 95 is false and gives the no-match panel, while 95 > 94 is
    // true and signs in.
    EXPECT_EQ(d().Sees("You Face Has Not Matched - Try Again"), target == "95");
    EXPECT_EQ(d().Sees("Sign In Successful"), target == "94");
    d().Reset();
  }
}

TEST_F(FaceTerminal, RefusedConsentCountsAsAScoreOf100WithoutAPhoto) {
  for (const std::string target : {"99", "100"}) {
    SCOPED_TRACE(target);
    FaceSite(target, "0");
    Open("loginFace");
    // TypePin is used instead of SignAt because no face is asked for: the consent alert comes up
    // straight after the PIN.
    TypePin("9051");  // the home manager refused consent
    EXPECT_TRUE(d().Sees("Consent Not Given"));
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_EQ(Count("twSaveImage.aspx"), 0u);
    // The assumed score goes through the same strict comparison as a real one: 100 > 99 signs in,
    // 100 > 100 does not. A target of 100 therefore turns away everyone who refused consent.
    EXPECT_EQ(d().Sees("Sign In Successful"), target == "99");
    EXPECT_EQ(d().Sees("You Face Has Not Matched - Try Again"), target == "100");
    d().Reset();
  }
}

TEST_F(FaceTerminal, AnUnansweredConsentIsAskedAndTheNextPersonCarriesOn) {
  StandIn consents("staffConsents");
  FaceSite("80", "0");
  Open("loginFace");
  // Only the first request gets this answer. When the PIN is typed again, the home's own record
  // for Marta applies and the face is asked for.
  home().Script(
      "StaffConsentStatus",
      {.text = R"({"consentRequired":true,"staffMemberProcessed":false,"staffMemberConsented":false})", .times = 1});
  TypePin("4826");
  ASSERT_EQ(d().OverlayName(), "staffConsents");
  auto params = platform::CurrentOverlay()->Parameters();
  EXPECT_EQ(platform::Field(params, "PinStaffID").Text(), "103");
  // The overlay is closed without recording any consent, so the terminal cannot carry on with the
  // earlier PIN and starts over.
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();
  EXPECT_EQ(Heading(), "Enter Your PIN") << "the person types their PIN again";
  SignAt("4826");
  EXPECT_TRUE(d().Sees("Sign In Successful"));
}

TEST_F(FaceTerminal, ResetDuringTheUploadAbandonsTheAttempt) {
  FaceSite("80", "0");
  Open("loginFace");
  TypePin("4826");
  QueuePhoto();
  auto face = d().Pictures();
  auto it =
      std::find_if(face.begin(), face.end(), [](auto& p) { return p.text.find("faceScan") != std::string::npos; });
  ASSERT_NE(it, face.end());
  // Step by hand, so that "Reset" is touched while the photo goes up.
  platform::DispatchTouch(platform::TouchPhase::Began, 1, it->x + 10, it->y + 10);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, it->x + 10, it->y + 10);
  // Settling here would run the upload to its end. The clock is moved in two steps with one round
  // of events after each, and the "Please Wait..." check proves that the attempt is still under
  // way.
  platform::AdvanceClock(3100);
  platform::ProcessEvents(0);
  platform::AdvanceClock(300);
  platform::ProcessEvents(0);
  ASSERT_TRUE(d().Sees("Please Wait..."));
  auto texts = d().Texts();
  auto reset = std::find_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "Reset"; });
  ASSERT_NE(reset, texts.end());
  platform::DispatchTouch(platform::TouchPhase::Began, 1, reset->x + 5, reset->y + 5);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, reset->x + 5, reset->y + 5);
  d().Settle();
  EXPECT_EQ(Heading(), "Enter Your PIN");
  // Settle lets the upload's answer arrive after the reset. It must then be ignored: no face check
  // and no sign-in may follow from it.
  EXPECT_EQ(Count("twFaceCheck.aspx"), 0u);
  EXPECT_EQ(Count("SignIn"), 0u);
  EXPECT_FALSE(s().HaltNav.Truthy());
}

TEST_F(FaceTerminal, AnUnusablePictureIdOrAFailedUploadReturnsToThePin) {
  struct Case {
    demo::Scripted upload;
    const char* alert;
  };
  // Both "0" and "-5" are answers that arrive but give no usable id, so they share an alert; a
  // dropped upload has no answer at all and gets the network alert.
  const std::vector<Case> cases = {{{.text = "0"}, "Photo Not Saved"},
                                   {{.text = "-5"}, "Photo Not Saved"},
                                   {{.drop = true}, "Network Connection Error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alert);
    FaceSite("80", "0");
    home().Script("twSaveImage.aspx", c.upload);
    Open("loginFace");
    SignAt("4826");
    EXPECT_TRUE(d().Sees(c.alert));
    EXPECT_EQ(Count("twFaceCheck.aspx"), 0u);
    EXPECT_FALSE(s().HaltNav.Truthy());
    CloseAlerts();
    EXPECT_EQ(Heading(), "Enter Your PIN");
    // The upload script must go before the next case sets its own. It has to happen ahead of
    // FaceSite, whose settings answer would otherwise be wiped too.
    home().ClearScripts();
    d().Reset();
  }
  // An id below -99 is used.
  FaceSite("80", "0");
  home().Script("twSaveImage.aspx", {.text = "-100"});
  Open("loginFace");
  SignAt("4826");
  ASSERT_EQ(Count("twFaceCheck.aspx"), 1u);
  EXPECT_EQ(home().RequestsFor("twFaceCheck.aspx")[0].Query("ImageID"), "-100");
}

TEST_F(FaceTerminal, TheFaceCheckAnswersItsPanels) {
  struct Case {
    std::string reply, title;
  };
  // The reply is compared exactly: with one trailing space, "No Staff File Image" falls through to
  // the general error. "80" is read as a score and fails against the target of 80, since it is not
  // above it.
  for (const Case& c :
       {Case{"No Staff File Image", "No Staff Image File"}, Case{"No Staff File Image ", "Error With Face Match"},
        Case{"User Not Active", "Error With Face Match"}, Case{"80", "You Face Has Not Matched - Try Again"}}) {
    SCOPED_TRACE(c.reply);
    FaceSite("80", "0");
    home().Script("twFaceCheck.aspx", {.text = c.reply});
    Open("loginFace");
    SignAt("4826");
    EXPECT_TRUE(d().Sees(c.title));
    EXPECT_EQ(Count("SignIn"), 0u);
    ASSERT_TRUE(d().Tap("Confirm"));
    EXPECT_EQ(Heading(), "Enter Your PIN");
    home().ClearScripts();
    d().Reset();
  }
}

TEST_F(FaceTerminal, MessagesShowTheirAttachmentsAndWhatIsNoMessageEndsTheVisit) {
  FaceSite();
  // A score of 97 is above the default target of 80, so the visit reaches the messages.
  home().Script("twFaceCheck.aspx", {.text = "97"});  // Amy has no staff photo of her own
  Open("loginFace");
  SignAt("2580");
  EXPECT_TRUE(d().Sees("Please read your messages"));
  EXPECT_TRUE(d().Sees("messageInfo.png"));
  EXPECT_FALSE(d().Sees("This message includes an attachment.  Please touch here to view."));
  ASSERT_TRUE(d().Tap("Next Message"));
  EXPECT_TRUE(d().Sees("messageCritical.png"));
  ASSERT_TRUE(d().Tap("This message includes an attachment.  Please touch here to view."));
  ASSERT_EQ(d().Opened().size(), 1u);
  EXPECT_EQ(d().Opened()[0],
            "http://127.0.0.1:" + std::to_string(home().HttpPort()) + "/Tendwick/Attachments/fire-evacuation.html");
  // Opening an attachment is logged twice: the attachment by its id, 7, and the document by its
  // id, 41, with the reader's staff id, 101.
  EXPECT_EQ(home().RequestsFor("OpenedAttachment")[0].Param(1), "7");
  EXPECT_EQ(home().RequestsFor("OpenedDocument")[0].Param(1), "41");
  EXPECT_EQ(home().RequestsFor("OpenedDocument")[0].Param(2), "101");
  ASSERT_TRUE(d().Tap("Next Message"));
  EXPECT_TRUE(d().Sees("Sign In Successful"));
  ASSERT_TRUE(d().Tap("Confirm"));

  // A message of the server's own making: decoded, a reminder, no web
  // address opened and no document logged; then an answer that is no message.
  home().Script(
      "AcknowledgeMessage",
      {.text = "77¬Tea &amp;amp; cake at three¬¬Helen Marsh¬file:///etc/passwd¬abc¬9¬01/01/2026", .times = 1});
  home().Script("AcknowledgeMessage", {.text = "", .times = 1});
  home().Script("twFaceCheck.aspx", {.text = "97"});
  FaceSite();
  d().Reset();
  Open("loginFace");
  SignAt("2580");
  EXPECT_TRUE(d().Sees("Tea & cake at three"));
  EXPECT_TRUE(d().Sees("messageReminder.png"));
  ASSERT_TRUE(d().Tap("This message includes an attachment.  Please touch here to view."));
  // The counts here and below run across both visits, since the reset keeps them. A value of 1
  // means that the second visit added nothing.
  EXPECT_EQ(d().Opened().size(), 1u) << "only web addresses are opened";
  EXPECT_EQ(Count("OpenedDocument"), 1u);
  ASSERT_TRUE(d().Tap("Next Message"));
  EXPECT_TRUE(d().Sees("Messages Not Available"));
  EXPECT_EQ(Count("SignIn"), 1u) << "only the first visit signed in";
  CloseAlerts();
  EXPECT_EQ(Heading(), "Enter Your PIN");
}

TEST_F(FaceTerminal, ASiteNotSetToFaceSignInLeadsToThePinPadOfItsLength) {
  for (const std::string terminal : {"loginFace", "loginFace6New", "loginFace6"}) {
    SCOPED_TRACE(terminal);
    // The driver's own Open is used because the fixture's would close the alert that is being
    // checked.
    d().Open(terminal, SignInParams());
    EXPECT_TRUE(d().Sees("Facial Recognition Not Configured"));
    ASSERT_TRUE(d().Tap("OK"));
    // The six-digit terminals both lead to the six-digit pad.
    EXPECT_EQ(d().Scene(), terminal == "loginFace" ? "login" : "login6");
    d().Reset();
  }
}

TEST_F(FaceTerminal, ThePinPadOfTheTerminal) {
  FaceSite();
  home().Script("CheckAgencyStatus", {.text = "2", .times = 1});
  Open("loginFace6New");
  EXPECT_EQ(Circles(), 6);
  EXPECT_FALSE(d().Sees("Agency"));
  // Deleting from an empty PIN must leave it empty.
  Delete();
  EXPECT_EQ(FilledCircles(), 0);
  // Five digits send nothing; the sixth sends "135791" without a further key.
  TypePin("13579");
  EXPECT_EQ(Count("Login"), 0u);
  TypePin("1");
  EXPECT_EQ(home().RequestsFor("Login")[0].Param(1), "135791");
  EXPECT_TRUE(d().Sees("Your pin number is not correct."));
  EXPECT_FALSE(platform::FileExists("attempts.txt", platform::Folder::Documents)) << "no lock-outs here";
  CloseAlerts();
  ASSERT_TRUE(d().Tap("cog.png"));
  EXPECT_EQ(d().Scene(), "adminLogin6");
}

}  // namespace
}  // namespace signin
