// Repositioning and bed changes for one resident: the missing choices in
// their order, the texts of the choices posted, and the card.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "tests/multirecord/form_fixture.h"

namespace multirecord {
namespace {

// Follows the movement and bed forms from a refused save to an accepted one. Inside the
// multi-record screen a movement is gathered and then sent in a batch together with its second
// carer; alone, each form posts for itself and its reply decides between an alert and the saved
// notice. Edith Carr is client 7 throughout, but the saves carry a different number for each area,
// 22007 for movement and 24007 for bed changes.
class MovementForms : public FormTest {};

TEST_F(MovementForms, AMovementNeedsBothChoicesAndIsHeldWithItsMovementAsTheCard) {
  OpenInside("Movement");
  // Turns take two carers here: the second is named first.
  CloseAlert("Additional Staff Member Required");
  // The second carer is named before anything else, since the form raised its alert about this as
  // soon as it opened.
  ASSERT_TRUE(drive_->Tap("Additional Staff Required"));
  ASSERT_TRUE(drive_->Tap("Daniel Okafor"));
  std::string time = FormTime();
  drive_->Tap("Turned to left side");
  // Tapped directly and not through AddRecord: this press is refused, so no success box needs
  // waiting for.
  ASSERT_TRUE(drive_->Tap("Add Record"));
  EXPECT_TRUE(drive_->Sees("Please select a starting position.")) << "the starting position is asked first";
  CloseAlert("Missing Information");
  drive_->Tap("Lying on back");
  AddRecord();
  ASSERT_EQ(Gathered().size(), 1u);
  const PendingRecord& r = *Gathered()[0];
  // SiteSave is a single object here, not a list: nlohmann turns an initializer list of pairs that
  // each start with a string into an object. The comparison is with dumped text, so the keys must
  // stay in this order.
  nlohmann::ordered_json record = {
      {"StaffGuid", recording::kAmysGuid},
      {"DateValue", Today() + " " + time},
      {"Comment", "Lying on back"},
      {"Comment2", "Turned to left side"},
      {"SiteSave", {{"SiteGuid", core::State().SiteGUID.Text()}, {"SaveString", "22007"}}}};
  EXPECT_EQ(r.command, "SaveMovementJson");
  EXPECT_EQ(r.body, JsonBody(record.dump()));
  EXPECT_EQ(r.detail, "Turned to left side");
  EXPECT_FALSE(r.additionalStaff.IsEmpty()) << "the second carer goes with the record";
  EXPECT_EQ(r.datetime, Today().substr(0, 5) + " " + time);
}

// The second carer reaches the batch as the home listed them: a staff id
// that came as a number goes as a number.
TEST_F(MovementForms, TheSecondCarerGoesInTheBatchAsChosen) {
  drive_->Home()->Script("Additional_StaffRecord", {.text = R"([{"id": 9, "name": "Nina Shah", "Role": "Carer"}])"});
  OpenInside("Movement");
  CloseAlert("Additional Staff Member Required");
  ASSERT_TRUE(drive_->Tap("Additional Staff Required"));
  ASSERT_TRUE(drive_->Tap("Nina Shah"));
  drive_->Tap("Lying on back");
  drive_->Tap("Turned to left side");
  AddRecord();
  ASSERT_TRUE(drive_->Tap("Record Items (1)"));
  ASSERT_TRUE(drive_->Tap("Submit (1)"));
  drive_->Wait(3000);
  auto batches = drive_->Home()->RequestsFor("MultiRecordSave");
  ASSERT_EQ(batches.size(), 1u);
  auto sent = nlohmann::json::parse(platform::Unescape(batches[0].Field("SaveJson")));
  // Compared with the JSON number 9, so the string "9" would fail. The database check below reads
  // the column back as text, which is why it expects "9" in quotes.
  EXPECT_EQ(sent["monitoring"][0]["additionalStaff"], nlohmann::json(9)) << sent.dump();
  EXPECT_EQ(drive_->Home()->Query("SELECT AdditionalStaff FROM MultiRecordBatchEntry"),
            (std::vector<std::vector<std::string>>{{"9"}}));
}

TEST_F(MovementForms, AMovementAloneWithNoMovementIsRefusedThenSaved) {
  OpenAlone("multiRecord_movement", 22007);
  drive_->Tap("Sitting in armchair");
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  EXPECT_TRUE(drive_->Sees("Please select a movement option."));
  CloseAlert("Missing Information");
  drive_->Tap("Turned to left side");
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  EXPECT_EQ(Posts("SaveMovementJson").size(), 1u);
  EXPECT_TRUE(SeesSaved("Your movement records have been saved."));
  // Takes the newest Movement note only. It is filed under client 7 although the form was opened
  // with 22007, and it joins the two choices with a line break, position first.
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, NoteText FROM HandoverNote WHERE Area = 'Movement' ORDER BY NoteID DESC LIMIT 1");
  EXPECT_EQ(notes, (std::vector<std::vector<std::string>>{{"7", "Sitting in armchair\r\nTurned to left side"}}));
}

TEST_F(MovementForms, ABedChangeWaitsForADateAndIsJudgedByItsFailureWords) {
  // The failure is scripted for one request, so the second Save gets the home's ordinary answer.
  drive_->Home()->Script("SaveBed", {.text = "Save failed", .times = 1});
  OpenAlone("multiRecord_bed", 24007);
  EXPECT_TRUE(drive_->Sees("Save"));
  EXPECT_EQ(drive_->Home()->RequestsFor("GetSystemSetting").back().Param(1), "BedQRCode");
  ASSERT_TRUE(drive_->Tap("Save"));
  CloseAlert("No Date Selected");
  EXPECT_TRUE(Posts("SaveBed").empty());
  drive_->Tap("Yesterday " + Today(1));
  ASSERT_TRUE(drive_->Tap("Save"));
  CloseAlert("Save Failed");
  ASSERT_TRUE(drive_->Tap("Save"));
  auto posts = Posts("SaveBed");
  // One post failed and one was repeated. The date was not chosen again between them, so the
  // second body also proves that the form kept it.
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1], SiteFields() + "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today(1)) + "&MCID=24007");
  EXPECT_TRUE(SeesSaved("Your bed change records have been saved."));
}

}  // namespace
}  // namespace multirecord
