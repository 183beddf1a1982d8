// Personal care, bath and sleep for one resident, alone and inside the
// multi-record screen: the built comment, the exact record, and how the
// reply of a stand-alone save is judged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "tests/multirecord/form_fixture.h"

namespace multirecord {
namespace {

using ordered = nlohmann::ordered_json;

class CareForms : public FormTest {
 protected:
  std::string OneSite(const std::string& mcid) const {
    return ordered({{"SiteGuid", core::State().SiteGUID.Text()}, {"SaveString", mcid}}).dump();
  }
  std::string CareJson(const std::string& date, const std::string& comment, const std::string& mcid) const {
    return "{\"StaffGuid\":\"" + std::string(recording::kAmysGuid) + "\",\"DateValue\":\"" + date +
           "\",\"Comment\":" + ordered(comment).dump() + ",\"SiteSave\":" + OneSite(mcid) + "}";
  }
  std::vector<std::vector<std::string>> Notes(const std::string& area) const {
    return drive_->Home()->Query(
        "SELECT ClientID, EventDate, EventTime, NoteText FROM HandoverNote WHERE Area = ?1 ORDER BY NoteID", {area});
  }
};

TEST_F(CareForms, PersonalCareAloneBuildsItsCommentInTickOrderAndSavesForTheDayPart) {
  core::State().PreciseBulk = 0;
  OpenAlone("multiRecord_personal", 20007);
  EXPECT_EQ(drive_->Home()->RequestsFor("PersonalDates").size(), 1u);
  EXPECT_TRUE(drive_->Home()->RequestsFor("BathDates").empty());
  EXPECT_TRUE(drive_->Sees("Today - Day"));
  EXPECT_FALSE(drive_->Sees("Time:"));
  // Sent with the home's setting for the fob.
  ASSERT_EQ(drive_->Home()->RequestsFor("GetSystemSetting").back().Param(1), "PersonalQRCode");

  // Actions without a response are refused and stay ticked.
  drive_->Tap("Strip wash");
  drive_->Tap("Add to Comment");
  EXPECT_TRUE(drive_->Sees("Please select a resident response."));
  CloseAlert("No Response Selected");
  // B, then A, B off again, then C: A and C in that order.
  drive_->Tap("Full wash");
  drive_->Tap("Strip wash");
  drive_->Tap("Shaved");
  // "Refused" with a capital still reads as a refusal.
  drive_->Tap("Refused personal care");
  TypeComment("Typed first");
  drive_->Tap("Add to Comment");
  // The lists are cleared: a second add with a response alone.
  drive_->Tap("Accepted all care offered");
  drive_->Tap("Add to Comment");
  std::string comment =
      "Typed first\r\nResident response: Refused personal care\r\nThe following actions were attempted, but "
      "refused: Full wash, Shaved.\r\nResident response: Accepted all care offered";
  ASSERT_TRUE(drive_->Tap("Save Care"));
  auto posts = Posts("SavePersonalCareJson");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], JsonBody(CareJson(Today() + " Day", comment, "20007")));
  // Judged as the bulk screen judges it: the notice, and back.
  EXPECT_TRUE(SeesSaved("Your personal care records have been saved."));
  EXPECT_EQ(drive_->Scene(), "test.opener");
  auto notes = Notes("Personal Care");
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back(), (std::vector<std::string>{"7", drive_->Home()->Query("SELECT date('now', 'localtime')")[0][0],
                                                    "Day", comment}));
}

TEST_F(CareForms, PersonalCareInsideTheScreenIsHeldWithItsDateAndTime) {
  core::State().PreciseBulk = 1;
  OpenInside("Personal Care");
  EXPECT_EQ(drive_->Home()->RequestsFor("BathDates").size(), 1u);
  std::string time = FormTime();
  EXPECT_TRUE(drive_->Sees("Time:"));
  drive_->Tap("Accepted some care with encouragement");
  drive_->Tap("Washed & dressed");
  drive_->Tap("Add to Comment");
  AddRecord();
  ASSERT_EQ(Gathered().size(), 1u);
  const PendingRecord& r = *Gathered()[0];
  EXPECT_TRUE(Posts("SavePersonalCareJson").empty()) << "held, not sent";
  EXPECT_EQ(r.command, "SavePersonalCareJson");
  std::string day = Today().substr(0, 5);
  std::string comment =
      "Resident response: Accepted some care with encouragement\r\nThe following activities were completed with "
      "assistance: Washed & dressed.";
  EXPECT_EQ(r.body, JsonBody(CareJson(Today() + " " + time, comment, "20007")));
  EXPECT_EQ(r.detail, "");
  EXPECT_EQ(r.datetime, day + " " + time);
}

TEST_F(CareForms, SleepPostsOneMcidAsFieldsAndAFailedSaveCanBeTriedAgain) {
  drive_->Home()->Script("SaveSleep", {.text = "FAILED", .times = 1});
  OpenAlone("multiRecord_sleep", 25007);
  EXPECT_EQ(drive_->Home()->RequestsFor("GetSystemSetting").back().Param(1), "SleepQRCode");
  std::string time = FormTime();
  // Sleep has one lead-in, whatever the response.
  drive_->Tap("Refused to go to bed");
  drive_->Tap(
      drive_->Home()->Query("SELECT Text FROM CommentList WHERE ListName = 'Sleep - Actions' "
                            "ORDER BY Position LIMIT 1")[0][0]);
  TypeComment(kAwkward);
  drive_->Tap("Add to Comment");
  ASSERT_TRUE(drive_->Tap("Save Sleep"));
  CloseAlert("Save Failed");
  EXPECT_EQ(drive_->Scene(), "multiRecord_sleep");
  ASSERT_TRUE(drive_->Tap("Save Sleep"));
  auto posts = Posts("SaveSleep");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0], posts[1]) << "the entries stay for another try";
  std::string action = drive_->Home()->Query(
      "SELECT Text FROM CommentList WHERE ListName = 'Sleep - Actions' ORDER BY Position LIMIT 1")[0][0];
  std::string comment =
      std::string(kAwkward) +
      "\r\nResident response: Refused to go to bed\r\nThe following activities were completed: " + action + ".";
  EXPECT_EQ(posts[1], SiteFields() + "StaffID=101&DateValue=" + platform::EscapeForServer(Today()) +
                          "&Time=" + platform::EscapeForServer(time) +
                          "&Comment=" + platform::EscapeForServer(comment) + "&MCID=25007");
  EXPECT_TRUE(SeesSaved("Your sleep records have been saved."));
  auto notes = Notes("Sleep");
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back()[3], comment);
}

TEST_F(CareForms, BathAloneHasAnIconButtonAndNoFobCheckAndSavesTheDateAlone) {
  OpenAlone("multiRecord_bath", 21007);
  EXPECT_TRUE(drive_->Home()->RequestsFor("GetSystemSetting").empty());
  EXPECT_TRUE(drive_->Home()->RequestsFor("CheckQRCode").empty());
  EXPECT_FALSE(drive_->Sees("Time:"));
  EXPECT_FALSE(drive_->Sees("Add Record"));
  drive_->Tap("Not Required - bathed before a family outing");
  drive_->Tap("Add to Comment");
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  auto posts = Posts("SaveBathJson");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0],
            JsonBody(CareJson(Today(), "Resident response: Not Required - bathed before a family outing", "21007")));
}

}  // namespace
}  // namespace multirecord
