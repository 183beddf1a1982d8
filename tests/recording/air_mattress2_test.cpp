// The air-mattress check through the driver, against the demo home: the
// previous weights, a type typed in, the checks in their order, the exact
// save, and what the home keeps of it.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "platform/widget_text.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

// Drives the air-mattress check from its opening to the stored note, once with a type typed in by
// hand and once through the refusals that can stop a save. The helpers work the form's popups, and
// ExpectRefusal taps Save Entry itself and closes the alert it expects. A save that passes the
// checks still waits for a Yes to its question before anything is posted. The record then shows in
// the post, in the handover note and in the form when it is opened again.
class AirMattress2 : public RecordingTest {
 protected:
  void OpenCheck() {
    Open("airMattress2", platform::MakeParams({{"ClientID", 12012},
                                               {"ClientName", "Walter Fenn"},
                                               {"ClientSex", "Male"},
                                               {"Source", "Normal"},
                                               {"RealClientID", 12}}));
    ASSERT_EQ(drive_->Scene(), "airMattress2");
  }
  void ChooseType(const std::string& type) {
    ASSERT_TRUE(driver::TapField(*drive_, "Air Mattress Type:"));
    ASSERT_TRUE(drive_->Tap(type));
  }
  // Types a new type into the popup and answers it.
  void NewType(const std::string& typed, const std::string& answer) {
    // "Add New Value..." is a line of the same list as the types, so ChooseType also opens the
    // popup. Its text field must already have the focus, or the typed text would have nowhere to
    // go.
    ChooseType("Add New Value...");
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    drive_->Type(typed);
    ASSERT_TRUE(drive_->Tap(answer));
  }
  void Fill(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    // Emptied first so the new text replaces the old. Otherwise the later change of the weight
    // from "." to "68" could leave both in the box.
    platform::FocusedTextField().SetText("");
    drive_->Type(text);
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  void ExpectRefusal(const std::string& title, const std::string& text) {
    drive_->Tap("Save Entry");
    EXPECT_TRUE(drive_->Sees(text)) << text;
    CloseAlert(title);
  }
};

TEST_F(AirMattress2, ACheckWithATypedInTypeIsSavedFieldForField) {
  OpenCheck();
  EXPECT_TRUE(drive_->Sees("Record Air Matress Settings for Walter Fenn"));
  EXPECT_TRUE(drive_->Sees("<< Please Select >>"));
  // The weights recorded before, newest first, beside the form.
  EXPECT_TRUE(drive_->Sees("Recorded Date"));
  EXPECT_TRUE(drive_->Sees("70.8"));
  EXPECT_TRUE(drive_->Sees("71.0"));
  auto weights = drive_->Home()->RequestsFor("GetWeightDetails");
  ASSERT_EQ(weights.size(), 1u);
  // The weights are asked for by the id 12012, not by client 12, and the second parameter is "M"
  // where the form was opened with "Male".
  EXPECT_EQ(weights[0].Param(1), "12012");
  EXPECT_EQ(weights[0].Param(2), "M");

  NewType("Deep Cell", "OK");
  // The typed type is selected at once, without being picked from the list.
  EXPECT_TRUE(drive_->Sees("Deep Cell"));
  Fill("Residents Weight:", "72.5");
  Fill("Mattress Setting:", "4");
  const std::string comment = "Pump hums & cell 3 soft = reported +\r\nGarçon";
  TypeComment(comment);
  // Taken while the form is still up; the save returns to the opener.
  std::string time = ShownTime();
  drive_->Tap("Save Entry");
  ASSERT_TRUE(drive_->Sees("Are you sure the air mattress record is correct?"));
  drive_->Tap("Yes");
  auto posts = Posts("SaveAirMattress2");
  ASSERT_EQ(posts.size(), 1u);
  // Date and time are separate fields here, both escaped. The post names the resident by MCID
  // alone, yet the note below is filed under client 12. No health issue was tagged, which goes out
  // as -1.
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today()) +
                          "&Time=" + platform::EscapeForServer(time) +
                          "&MCID=12012&MattressType=Deep%20Cell&MattressSetting=4&ClientWeightKG=72.5"
                          "&HealthIssueID=-1&MessageText=" +
                          platform::EscapeForServer(comment) + "&CRRef=");
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveAirMattress2").at(0).Field("MessageText"), comment);
  // The note is built from type, setting and weight in one sentence, with the comment on the next
  // line. Matching the full text checks all four values.
  EXPECT_EQ(
      drive_->Home()
          ->Query("SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 12 AND Area = 'Air Mattress' AND NoteText = ?1",
                  {"Deep Cell mattress at setting 4, 72.5 kg.\r\n" + comment})
          .at(0)
          .at(0),
      "1");
  EXPECT_EQ(drive_->Scene(), "test.opener");

  // The weight is the resident's latest, and the typed type is offered next time.
  OpenCheck();
  EXPECT_TRUE(drive_->Sees("72.5"));
  // The tap inside ChooseType must succeed, so this passes only if the list now holds the typed
  // type.
  ChooseType("Deep Cell");
}

TEST_F(AirMattress2, TheChecksComeInTheirOrderAndNothingIsSentUntilTheyPass) {
  OpenCheck();
  ExpectRefusal("No Mattress Type", "You must select a mattress type.");
  NewType("Ripple", "Cancel");  // leaves no type at all
  ExpectRefusal("No Mattress Type", "You must select a mattress type.");
  // OK on an empty popup counts as no type, just as Cancel does.
  NewType("", "OK");
  ExpectRefusal("No Mattress Type", "You must select a mattress type.");
  ChooseType("Low Air Loss");
  ExpectRefusal("No Resident Weight Entered", "You must ensure that there is a resident weight recorded.");
  // A lone "." is enough to pass the check that a weight was entered, so the next refusal is about
  // the setting. Only once the setting is filled in does the check for a number refuse the weight.
  Fill("Residents Weight:", ".");
  ExpectRefusal("No Mattress Setting Entered", "You must enter a mattress setting in order to save this record.");
  Fill("Mattress Setting:", "3");
  ExpectRefusal("No Resident Weight Entered", "You must enter a valid residents weight - numbers only.");
  Fill("Residents Weight:", "68");
  drive_->Tap("Save Entry");
  drive_->Tap("No");
  // Covers all the refusals above as well as the No: nothing has been posted up to here.
  EXPECT_TRUE(Posts("SaveAirMattress2").empty());
  drive_->Tap("Save Entry");
  drive_->Tap("Yes");
  auto sent = drive_->Home()->RequestsFor("SaveAirMattress2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("MattressType"), "Low Air Loss");
  EXPECT_EQ(sent[0].Field("ClientWeightKG"), "68");
}

}  // namespace
}  // namespace recording
