// Movement and repositioning through the driver, against the demo home: a
// check's date and time, the two choices that make its comment, the exact
// save, and what stays for the next check.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/toolkit/time_field.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

using nlohmann::ordered_json;

// The drop-downs by their labels: the date's on the first stage, the two of
// the bottom band.
constexpr const char *kDate = "Date of Check:", *kPosition = "Starting Position:", *kMovement = "Movement:";

class Movement : public RecordingTest {
 protected:
  void OpenMovement() {
    Open("movement");
    ASSERT_EQ(drive_->Scene(), "movement");
  }
  void Choose(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    ASSERT_TRUE(drive_->Tap(text)) << text;
  }
  std::string ShownTime() const {
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':' && t.x > 840) return t.text;
    return "";
  }
  ordered_json LastRecord() const {
    auto posts = Posts("SaveMovementJson");
    if (posts.empty()) return {};
    return ordered_json::parse(platform::Unescape(posts.back().substr(SiteFields().size())));
  }
};

TEST_F(Movement, ACheckIsSavedWithItsTimeAndBothChoices) {
  OpenMovement();
  std::string time = ShownTime();
  ASSERT_EQ(time.size(), 5u);
  EXPECT_EQ(std::stoi(time.substr(3)) % 5, 0) << "a check starts in fives: " << time;

  // Another date changes only what the save sends: no new list, ticks kept.
  drive_->Tap("Edith Carr");
  Choose(kDate, "Yesterday " + Today(1));
  EXPECT_EQ(drive_->Home()->RequestsFor("MovementResidents3_Guid").size(), 1u);
  drive_->Tap("Thomas Greaves");
  Choose(kPosition, "Lying on left side");
  Choose(kMovement, "Turned onto back");
  drive_->Tap("Save Changes");

  ordered_json record = {
      {"StaffGuid", kAmysGuid},
      {"DateValue", Today(1) + " " + time},
      {"Comment", "Lying on left side"},
      {"Comment2", "Turned onto back"},
      {"SiteSave",
       {{{"SiteGuid", kLarchfield}, {"SaveString", "22037,"}}, {{"SiteGuid", kHomeSite}, {"SaveString", "22007,"}}}}};
  auto posts = Posts("SaveMovementJson");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + platform::EscapeForServer(record.dump()));
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, EventTime FROM HandoverNote WHERE Area = 'Movement' AND NoteText = ?1 ORDER BY NoteID",
      {"Lying on left side\r\nTurned onto back"});
  EXPECT_EQ(notes, (std::vector<std::vector<std::string>>{{"37", time}, {"7", time}}));

  // The list comes again with nobody ticked; the check's choices stay.
  EXPECT_EQ(drive_->Home()->RequestsFor("MovementResidents3_Guid").size(), 2u);
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
  drive_->Tap("Walter Fenn");
  drive_->Tap("Save Changes");
  EXPECT_EQ(LastRecord()["Comment2"], "Turned onto back");
  EXPECT_EQ(LastRecord()["DateValue"], Today(1) + " " + time);
}

TEST_F(Movement, BothChoicesAndSomebodyAreNeeded) {
  OpenMovement();
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Position");
  Choose(kPosition, "Sitting in armchair");
  drive_->Tap("Save Changes");
  CloseAlert("No Movement Plan");
  Choose(kMovement, "Hoisted to armchair");
  drive_->Tap("Save Changes");
  EXPECT_TRUE(drive_->Sees("You must select at least one resident to record movement against."));
  CloseAlert("No Residents Selected");
  EXPECT_TRUE(Posts("SaveMovementJson").empty());
}

TEST_F(Movement, OpenedForOneResidentTicksThemAndGoesBack) {
  core::State().ClientID = 12;
  OpenMovement();
  Choose(kPosition, "Lying on back");
  Choose(kMovement, "Turned to right side");
  drive_->Tap("Save Changes");
  EXPECT_EQ(LastRecord()["SiteSave"][1]["SaveString"], "22012,");
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST(TimeOfCheck, StartsAtTheTimeNowInFives) {
  for (const auto& [now, start] : std::vector<std::pair<std::string, std::string>>{
           {"14:37", "14:35"}, {"09:00", "09:00"}, {"22:07", "22:05"}, {"00:02", "00:00"}, {"23:59", "23:55"}})
    EXPECT_EQ(core::DownToFive(now), start) << now;
}

}  // namespace
}  // namespace recording
