// The consent screen and its signature pad through the driver, against the
// demo home: a signed consent after a care review (the upload, the exact
// post, the home dashboard with nothing to go back to), a consent shown by
// another method from its opener, the checks, and what a change of kind
// and an empty pad leave behind.
#include <gtest/gtest.h>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

using core::State;

// The two questions that the page asks by its answers' radio buttons, Yes
// first and No second on the question's line.
constexpr const char* kCapacity = "Has the resident the mental capacity to provide this consent?:";
constexpr const char* kCanSign = "Is the resident able to sign for this consent?:-";

// Fixture for the consent screen: a senior member of staff, number 102, works on resident 7. The
// helpers hold ASSERTs that end only the helper, so a test that depends on a step checks its
// effect as well.
class Consents : public ::testing::Test {
 protected:
  void SetUp() override {
    // These values come back in the expected posts and records, such as StaffIndex=102 and the
    // tablet's name.
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
    s.TabletName = "Lounge Tablet";
    s.ResidentNounL = "resident";
  }
  demo::Home& home() { return *d.Home(); }
  void OpenFrom(const std::string& opener) {
    d.Open("home2");
    // Puts the opener on the way back without showing it, so a test can choose where the consent
    // was opened from and see where saving leads.
    core::PushBackEntry(opener, nullptr);
    d.Open("consent1", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}}));
    ASSERT_EQ(d.Scene(), "consent1");
  }
  void Choose(const std::string& label, const std::string& row) {
    ASSERT_TRUE(driver::TapField(d, label)) << label;
    ASSERT_TRUE(d.Tap(row)) << row;
  }
  void Type(const std::string& kind) { Choose("Select Consent Type:", kind); }
  void Witness(const std::string& who) { Choose("Witnessed By:", who); }
  void Answer(const std::string& question, bool yes) { driver::TapOnRow(d, question, yes ? 1 : 2); }
  // Signs on the pad and saves the signature.
  void Sign() {
    Answer(kCanSign, true);
    ASSERT_EQ(d.OverlayName(), "consent");
    // One stroke inside the pad; without it the pad refuses to save.
    d.Drag(300, 430, 620, 470);
    ASSERT_TRUE(d.Tap("Save Signature"));
    // Gives the pad time to close before the overlay's name is checked.
    d.Wait(600);
    ASSERT_EQ(d.OverlayName(), "");
  }
  void AnswerYes() {
    ASSERT_TRUE(d.Tap("Yes"));
    d.Wait(800);
  }
  // The body of the last save from ConsentID on, without the fields before it. The search includes
  // the ampersand and the cut starts one past it. Empty when nothing was sent, and the whole body
  // when the field is missing.
  std::string Posted() {
    auto sent = home().RequestsFor("SaveConsent");
    if (sent.empty()) return "";
    size_t at = sent.back().body.find("&ConsentID=");
    return at == std::string::npos ? sent.back().body : sent.back().body.substr(at + 1);
  }
  // A saved signature waits as a file in the temporary folder, so whether it exists tells whether
  // the screen holds one.
  static bool Signature() { return platform::FileExists("sig.jpg", platform::Folder::Temporary); }
  driver::Driver d;
};

TEST_F(Consents, ASignedConsentAfterACareReviewIsUploadedPostedAndLandsOnTheHomeDashboard) {
  // With this opener the save ends on the home dashboard and clears the way back; a consent opened
  // from "residentSelect" returns there instead.
  OpenFrom("careReviewEnd");
  Type("Photographs");
  EXPECT_TRUE(d.Sees("365 Days"));
  Answer(kCapacity, true);
  ASSERT_TRUE(d.Sees("Is the resident able to sign for this consent?:-"));
  Sign();
  EXPECT_TRUE(Signature());
  EXPECT_TRUE(d.Sees("Save Consent"));
  Witness("Member of Staff");
  EXPECT_EQ(core::CoolEdit_GetText("consentWitnessName"), "Daniel Okafor") << "the witness name filled in";
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Save Consent"));
  ASSERT_TRUE(d.Sees("Are you sure you want to save this consent?"));
  AnswerYes();
  // A signed consent has no chosen method and posts -1. The witness type goes as its id, 411, and
  // "365 Days" as the bare number.
  EXPECT_EQ(Posted(),
            "ConsentID=1&ClientID=7&MethodOfConsent=-1&WitnessedBy=411&WitnessName=Daniel%20Okafor&StaffIndex=102&"
            "ReviewFrequency=365&TabletName=Lounge%20Tablet");
  EXPECT_EQ(d.Scene(), "home2");
  EXPECT_EQ(State().BackStructure.size(), 1u) << "nothing to go back to";
  // The newest record joined to its picture: a row comes back only if the signature was filed, and
  // the length shows that it has content. The picture carries the resident's id, 7.
  auto filed = home().Query(R"(
    SELECT c.ClientID, c.MethodOfConsent, p.ImageType, p.ImageID, length(p.Bytes) > 0 FROM ConsentRecord c
    JOIN Picture p ON p.PictureID = c.SignaturePicture ORDER BY c.RecordID DESC LIMIT 1)");
  ASSERT_EQ(filed.size(), 1u) << "the signature is kept with the consent";
  EXPECT_EQ(filed[0], (std::vector<std::string>{"7", "-1", "Consent", "7", "1"}));
  // The resident's care plan lists it as given.
  auto listed = home().Query(R"(
    SELECT c.ConsentType, c.Detail, c.Method, s.Name, c.WitnessedBy, c.AgreedOn = date('now', 'localtime')
    FROM CarePlanConsent c JOIN Staff s ON s.StaffID = c.RecordedBy WHERE c.ClientID = 7
    ORDER BY c.ConsentID DESC LIMIT 1)");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0][0], "Photographs");
  EXPECT_TRUE(listed[0][1].starts_with("I agree that photographs of me")) << listed[0][1];
  EXPECT_EQ(listed[0][2], "Signed");
  // The two equal names have different sources: this one is looked up from the staff number that
  // recorded the consent, the next is the witness name from the form.
  EXPECT_EQ(listed[0][3], "Daniel Okafor");
  EXPECT_EQ(listed[0][4], "Daniel Okafor");
  // The date is compared inside the query, in local time, and "1" means today.
  EXPECT_EQ(listed[0][5], "1");
}

TEST_F(Consents, AnotherKindTakesAwayTheSignatureAndTheQuestionsThatHungOnIt) {
  OpenFrom("residentSelect");
  const char* hint = "Choose a consent type above: its wording shows here, and then the questions to answer.";
  EXPECT_TRUE(d.Sees(hint)) << "the empty page says what to do";
  Type("Photographs");
  EXPECT_FALSE(d.Sees(hint));
  Answer(kCapacity, true);
  Sign();
  ASSERT_TRUE(d.Sees("Save Consent"));
  // A signature belongs to the wording it was given for, so a new kind deletes the file and takes
  // back the answers. Otherwise the old signature could be posted with the new text.
  Type("Flu vaccination");
  EXPECT_TRUE(d.Sees("180 Days"));
  EXPECT_FALSE(Signature()) << "signed for other wording";
  EXPECT_FALSE(d.Sees("Save Consent"));
  EXPECT_FALSE(d.Sees("Is the resident able to sign for this consent?:-"));
  // The capacity question is asked afresh, and signing is asked again.
  Answer(kCapacity, true);
  // Capacity alone brings back the question about signing, but not the save button, which waits
  // for a new signature.
  ASSERT_TRUE(d.Sees("Is the resident able to sign for this consent?:-"));
  EXPECT_FALSE(d.Sees("Save Consent"));
  // No capacity: no consent can be saved.
  Answer(kCapacity, false);
  EXPECT_FALSE(d.Sees("Is the resident able to sign for this consent?:-"));
  EXPECT_FALSE(d.Sees("Save Consent"));
  bool warned = false;
  // The warning is a picture and not text, so it is looked for by its file name.
  for (const auto& p : d.Pictures()) warned |= p.text.find("MentalCapacityWarning") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST_F(Consents, AnEmptyPadStoresNoSignature) {
  OpenFrom("residentSelect");
  Type("Bed rails");
  Answer(kCapacity, true);
  Answer(kCanSign, true);
  ASSERT_EQ(d.OverlayName(), "consent");
  EXPECT_TRUE(
      d.Sees("I agree to bed rails being used on my bed at night to keep me from falling, as set out in my "
             "bed rail assessment."));
  // Saving an untouched pad is refused, and the pad stays open for the stroke that follows.
  ASSERT_TRUE(d.Tap("Save Signature"));
  EXPECT_TRUE(d.Sees("Please sign in the box before saving the signature."));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_FALSE(Signature());
  // What is drawn after a restart is what is kept.
  d.Drag(300, 430, 620, 470);
  // Restarting wipes the stroke, so the pad counts as empty again and the save is refused as
  // before.
  ASSERT_TRUE(d.Tap("Restart Signature"));
  ASSERT_TRUE(d.Tap("Save Signature"));
  EXPECT_TRUE(d.Sees("Please sign in the box before saving the signature."));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_EQ(d.OverlayName(), "");
  EXPECT_FALSE(Signature());
  EXPECT_FALSE(d.Sees("Save Consent"));
}

TEST_F(Consents, AConsentShownAnotherWayIsCheckedPostedWithItsMethodAndStepsBack) {
  OpenFrom("residentSelect");
  Type("Room checks at night");
  Answer(kCapacity, true);
  // "No" leads to a choice of method in place of the pad.
  Answer(kCanSign, false);
  Choose("Method to Indicate Consent:", "Nodded or gestured agreement");
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Save Consent"));
  EXPECT_TRUE(d.Sees("You must select a witness type.")) << "the type before the name";
  ASSERT_TRUE(d.Tap("OK"));
  Witness("Family Member");
  // Only a member of staff has the name filled in; for a family member it has to be typed.
  EXPECT_EQ(core::CoolEdit_GetText("consentWitnessName"), "");
  ASSERT_TRUE(driver::TapField(d, "Witness Name:"));
  // Two letters are too short for a witness name.
  ASSERT_TRUE(d.Type("Al"));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_TRUE(d.Tap("Save Consent"));
  EXPECT_TRUE(d.Sees("You must enter a witness name."));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_TRUE(driver::TapField(d, "Witness Name:"));
  // Typed on to the "Al" that the refused save left in the field, which makes "Alice Carr-Smith".
  ASSERT_TRUE(d.Type("ice Carr-Smith"));
  ASSERT_TRUE(d.Tap("OK"));
  // A refusal keeps every answer for another try.
  home().Script("SaveConsent", {.text = "FAILED", .times = 1});
  // This save meets the scripted refusal. The next one reaches the demo home with the same
  // answers, none of them entered again.
  ASSERT_TRUE(d.Tap("Save Consent"));
  AnswerYes();
  EXPECT_TRUE(d.Sees("There was an unknown error saving your record.  Please contact support."));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_EQ(d.Scene(), "consent1");
  ASSERT_TRUE(d.Tap("Save Consent"));
  AnswerYes();
  // The chosen method goes as its id, 402, where a signed consent sends -1, and the hyphen in the
  // name is escaped as %2d.
  EXPECT_EQ(Posted(),
            "ConsentID=5&ClientID=7&MethodOfConsent=402&WitnessedBy=412&WitnessName=Alice%20Carr%2dSmith&"
            "StaffIndex=102&ReviewFrequency=30&TabletName=Lounge%20Tablet");
  // The refused save and the repeated one: each "Yes" sends a single request.
  EXPECT_EQ(home().RequestsFor("SaveConsent").size(), 2u);
  EXPECT_TRUE(home().Query("SELECT 1 FROM Picture WHERE ImageType = 'Consent'").empty()) << "nothing uploaded";
  EXPECT_EQ(d.Scene(), "residentSelect");
}

}  // namespace
}  // namespace assessments
