// Agency workers sign in with their agency record's PIN, registering once.
#include "core/toolkit/cooledit.h"
#include "platform/stage.h"
#include "platform/widget_text.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Follows an agency worker from the PIN pad to the task list. The fourth digit sends the PIN to
// AgencyGetStatus without any Continue, and the record number found there goes on to AgencyLogin.
// An unregistered record leads to the agencyRegister form instead, which posts AgencyRegister and,
// once accepted, signs in with that same record number. Tests that need a particular answer script
// it for a command before the step that sends it; otherwise the demo home's own records decide.
class Agency : public Journey {
 protected:
  // Types into the registration field of a label.
  void Fill(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(d(), label));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    // The registration test fills some labels twice. Emptying the field first keeps "Jo" from
    // being added to the "J" typed before it.
    platform::FocusedTextField().SetText("");
    d().Type(text);
    ASSERT_TRUE(d().Tap("OK"));
  }
};

TEST_F(Agency, ARegisteredWorkerIsSignedInAsAnAgencyUser) {
  Open("agencyLogin", nullptr);
  // These two values are planted to show what a sign-in touches: the location must still be 9
  // afterwards, while the left-over PIN must be gone.
  s().LocationID = 9;
  s().PinEntered = "left over";
  TypePin("3164");
  EXPECT_EQ(home().RequestsFor("AgencyGetStatus")[0].Param(1), "3164");
  // The second request carries the record number, 811, and no longer the PIN.
  EXPECT_EQ(home().RequestsFor("AgencyLogin")[0].Param(1), "811");
  EXPECT_EQ(s().StaffIndex.Text(), "105");
  EXPECT_EQ(s().StaffName.Text(), "Priya Nair");
  EXPECT_EQ(s().AgencyUser.Number(), 1);
  EXPECT_EQ(s().BasicCareFlag.Number(), 1);
  EXPECT_EQ(s().StaffGuid.Text(), "e7192b35-6f80-41a2-c345-6789abcdef05");
  EXPECT_EQ(s().LocationID.Number(), 9);
  EXPECT_EQ(s().PinEntered.Text(), "");
  EXPECT_TRUE(Attempted("taskList"));
}

TEST_F(Agency, WrongPinsAndRefusedRecordsSignNobodyIn) {
  Open("agencyLogin", nullptr);
  TypePin("1111");
  EXPECT_TRUE(d().Sees("That pin number is not correct.  Please check any paperwork you may have and try again."));
  EXPECT_EQ(FilledCircles(), 0);
  CloseAlerts();
  TypePin("6247");  // an expired record
  EXPECT_TRUE(d().Sees("Access to this record has timed out."));
  CloseAlerts();
  struct Case {
    std::string reply, text;
  };
  // These refusals come from the second request. The PIN 3164 passes the status check each time,
  // and the scripted AgencyLogin reply is used up by one request, so every round meets its own.
  for (const Case& c : {Case{"NoRecord", "There is not agency record found on the system."},
                        Case{"NotActive", "The agency record is no longer active."},
                        Case{"NotRegistered", "Account has not been registered."}}) {
    home().Script("AgencyLogin", {.text = c.reply, .times = 1});
    TypePin("3164");
    EXPECT_TRUE(d().Sees(c.text)) << c.reply;
    CloseAlerts();
  }
  EXPECT_EQ(s().StaffIndex.Number(), 0);
  EXPECT_FALSE(platform::FileExists("attempts.txt", platform::Folder::Documents)) << "no count here";
}

TEST_F(Agency, KeysAndAKeyboard) {
  Open("agencyLogin", nullptr);
  TypePin("316");
  Delete();
  // 316 less its last digit is 31, and the 4 makes 314: three circles, and still no request, since
  // that waits for a fourth digit.
  TypePin("4");
  EXPECT_EQ(FilledCircles(), 3);
  EXPECT_EQ(Count("AgencyGetStatus"), 0u);
  Delete();
  Delete();
  Delete();
  // A keyboard digit typed while the request for four runs starts a new PIN.
  for (const char* key : {"3", "numPad1", "6", "numPad4", "7"}) platform::DispatchKey(key, false);
  // The circle is counted before Settle, while the request is still on its way; afterwards the
  // reply would have emptied the pad.
  EXPECT_EQ(FilledCircles(), 1);
  d().Settle();
  // The 7 typed meanwhile must not alter the PIN already sent.
  EXPECT_EQ(home().RequestsFor("AgencyGetStatus")[0].Param(1), "3164");
  EXPECT_EQ(FilledCircles(), 0) << "the reply empties the pad";
}

TEST_F(Agency, AnUnregisteredWorkerRegistersOnceAndIsSignedIn) {
  Watch();
  Open("agencyLogin", nullptr);
  TypePin("5830");
  ASSERT_EQ(d().Scene(), "agencyRegister");
  // The form is told which record it registers through this parameter, and the number returns in
  // the post and in the sign-in that follows.
  EXPECT_EQ(platform::Field(platform::CurrentScene()->Parameters(), "AgencyRecordID").Text(), "812");
  EXPECT_EQ(Count("AgencyLogin"), 0u);

  struct Step {
    std::string label, text, refusal;
  };
  // Fields are checked in order and the first bad one is named, so each good entry moves the alert
  // on to the next field. "J" and "Li" are refused as too short, "Jo" and "Li£" pass. The first
  // step has no label and tries the untouched form.
  for (const Step& step :
       {Step{"", "", "Please enter a valid title."}, Step{"Title:", "M", "Please enter a valid forename."},
        Step{"Forename:", "J", "Please enter a valid forename."},
        Step{"Forename:", "Jo", "Please enter a valid surname."},
        Step{"Surname:", "Li", "Please enter a valid surname."},
        Step{"Surname:", "Li£", "Please enter a valid contact number."}}) {
    if (!step.label.empty()) Fill(step.label, step.text);
    ASSERT_TRUE(d().Tap("Continue"));
    EXPECT_TRUE(d().Sees(step.refusal)) << step.text;
    CloseAlerts();
  }
  Fill("Telephone:", "07700 900+1&2");
  ASSERT_TRUE(d().Tap("Continue"));
  // Answering No sends nothing and leaves the entries in place, so Continue can ask again at once.
  ASSERT_TRUE(d().Tap("No"));
  EXPECT_EQ(Count("AgencyRegister"), 0u);
  ASSERT_TRUE(d().Tap("Continue"));
  ASSERT_TRUE(d().Tap("Yes"));
  const platform::HttpRequest* post = SentTo("twSave2.aspx?Command=AgencyRegister");
  ASSERT_NE(post, nullptr);
  // The pound sign is sent as its two UTF-8 bytes, %c2%a3. In the telephone number the plus is
  // encoded as %2b, while the ampersand is dropped altogether: 900+1&2 arrives as 900%2b12.
  EXPECT_EQ(post->body,
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&AgencyRecordID=812&txtTitle=M"
            "&txtForename=Jo&txtSurname=Li%c2%a3&txtTelephone=07700%20900%2b12");
  EXPECT_EQ(home().RequestsFor("AgencyLogin")[0].Param(1), "812");
  EXPECT_EQ(s().StaffName.Text(), "Jo Li£");
  EXPECT_EQ(s().AgencyUser.Number(), 1);
  EXPECT_TRUE(Attempted("taskList"));
}

TEST_F(Agency, TheRegistrationsRepliesAndWhatStaysForAnotherTry) {
  Open("agencyRegister", platform::MakeParams({{"AgencyRecordID", 812}}));
  Fill("Title:", "Mr");
  Fill("Forename:", "Sam");
  Fill("Surname:", "Patel");
  Fill("Telephone:", "0161 496 0000");
  struct Case {
    std::string reply, alert;
    bool signsIn;
  };
  // The form is filled once, before the loop, because a refusal must keep the entries. The
  // accepted reply comes last as it leaves the form; its first part decides, although the words
  // after the semicolon match a refusal.
  for (const Case& c :
       {Case{"Already Registered", "This agency record is already registered.", false},
        Case{"Error", "There was an unknown error saving your record.  Please contact support.", false},
        Case{"User Not Active", "Account Not Active", false}, Case{"Completed;Already Registered", "", true}}) {
    SCOPED_TRACE(c.reply);
    home().Script("AgencyRegister", {.text = c.reply, .times = 1});
    ASSERT_TRUE(d().Tap("Continue"));
    ASSERT_TRUE(d().Tap("Yes"));
    EXPECT_EQ(Count("AgencyLogin"), c.signsIn ? 1u : 0u);
    if (!c.signsIn) {
      EXPECT_TRUE(d().Sees(c.alert));
      CloseAlerts();
      EXPECT_EQ(core::CoolEdit_GetText("txtSurname"), "Patel");
    }
  }
}

TEST_F(Agency, ARegistrationLostOnTheWayIsToldAsNotSavedAndKeepsWhatWasTyped) {
  Open("agencyRegister", platform::MakeParams({{"AgencyRecordID", 812}}));
  Fill("Title:", "Mr");
  Fill("Forename:", "Sam");
  Fill("Surname:", "Patel");
  Fill("Telephone:", "0161 496 0000");
  // Two requests may be lost, so a single repeat would not get through either.
  home().Script("AgencyRegister", {.drop = true, .times = 2});
  ASSERT_TRUE(d().Tap("Continue"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_TRUE(d().Sees("Not Saved"));
  // A lost request must not be reported with the text that belongs to the server's own "Error"
  // reply.
  EXPECT_FALSE(d().Sees("There was an unknown error saving your record.  Please contact support."));
  CloseAlerts();
  EXPECT_EQ(core::CoolEdit_GetText("txtSurname"), "Patel");
  EXPECT_EQ(Count("AgencyLogin"), 0u);
}

}  // namespace
}  // namespace signin
