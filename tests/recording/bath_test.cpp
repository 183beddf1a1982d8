// Baths and showers through the driver, against the demo home: the exact
// save, the builder's own wording, and a list that has nobody to bathe.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/toolkit/multiline_edits.h"
#include "platform/files.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

using nlohmann::ordered_json;

class Bath : public RecordingTest {
 protected:
  void OpenBath() {
    Open("bath");
    ASSERT_EQ(drive_->Scene(), "bath");
  }
  // The date list's rows, from 0 (today), under the date box.
  void ChooseDateRow(int n) { ChooseDay("Bath or Shower Date:", n); }
  void SwitchOn(const std::string& action) { ASSERT_TRUE(driver::TapOnRow(*drive_, action)) << action; }
};

TEST_F(Bath, TheRecordCarriesTheDateAloneAndEachResidentGetsANote) {
  OpenBath();
  ChooseDateRow(2);
  auto lists = drive_->Home()->RequestsFor("BathResidents3_Guid");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1].Param(1), Today(2));
  EXPECT_EQ(lists[1].Param(2), "101");
  EXPECT_EQ(lists[1].Param(3), "-1");

  for (const char* name : {"Thomas Greaves", "Edith Carr"}) ASSERT_TRUE(drive_->Tap(name));
  // The bath's builder asks after the residents and names the resident
  // with a capital for a response that needed nothing.
  drive_->Tap("Build...");
  EXPECT_TRUE(drive_->Sees("Select residents response:"));
  ASSERT_TRUE(driver::TapField(*drive_, "Select residents response:"));
  ASSERT_TRUE(drive_->Tap("Not Required - bathed before a family outing"));
  SwitchOn("Hair washed");
  drive_->Tap("Continue...");
  std::string comment = core::GetMultiLineText(1);
  EXPECT_EQ(comment,
            "Resident response: Not Required - bathed before a family outing\r\n"
            "The following actions were completed by the Resident: Hair washed.");
  drive_->Tap("Save Changes");

  ordered_json record = {
      {"StaffGuid", kAmysGuid},
      {"DateValue", Today(2)},
      {"Comment", comment},
      {"SiteSave",
       {{{"SiteGuid", kLarchfield}, {"SaveString", "21037,"}}, {{"SiteGuid", kHomeSite}, {"SaveString", "21007,"}}}}};
  auto posts = Posts("SaveBathJson");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + platform::EscapeForServer(record.dump()));
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, EventTime FROM HandoverNote WHERE Area = 'Bath or Shower' AND NoteText = ?1 ORDER BY NoteID",
      {comment});
  EXPECT_EQ(notes, (std::vector<std::vector<std::string>>{{"37", ""}, {"7", ""}}));

  // The screen stays for the next bath, on the same day, with nobody ticked.
  EXPECT_EQ(drive_->Scene(), "bath");
  lists = drive_->Home()->RequestsFor("BathResidents3_Guid");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[2].Param(1), Today(2));
  TypeComment("Bath declined, to try again after tea");
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
  EXPECT_EQ(Posts("SaveBathJson").size(), 1u);
}

TEST_F(Bath, ChecksTheCommentFirst) {
  OpenBath();
  drive_->Tap("Edith Carr");
  drive_->Tap("Save Changes");
  CloseAlert("No Bath Comment Selected");
  EXPECT_TRUE(Posts("SaveBathJson").empty());
}

TEST_F(Bath, ADayWithNobodyToBatheLeavesTheScreen) {
  // Nobody on the first list, or nobody left once a bath is saved.
  for (bool afterSave : {false, true}) {
    SCOPED_TRACE(afterSave);
    drive_->Home()->ClearScripts();
    if (afterSave)
      drive_->Home()->Script(
          "BathResidents3_Guid",
          {.text = std::string("21007¬Edith Carr¬7¬Edie¬g-7¬Hollybrook House¬") + kHomeSite + "¬1", .times = 1});
    drive_->Home()->Script("BathResidents3_Guid", {.text = ""});
    Open("bath");
    if (afterSave) {
      drive_->Tap("Edith Carr");
      TypeComment("Shower");
      drive_->Tap("Save Changes");
    }
    CloseAlert("No Active Residents");
    EXPECT_EQ(drive_->Scene(), "test.opener");
    EXPECT_FALSE(core::State().HaltNav.Truthy());
  }
}

TEST_F(Bath, PicturesComeByGuidAndTheResidentOpenedForIsTicked) {
  auto& s = core::State();
  s.UsePicturesMobile = 1;
  s.ClientID = 7;
  const std::string edith = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";
  platform::RemoveFile(edith + ".jpg", platform::Folder::Temporary);
  OpenBath();
  bool asked = false;
  for (const auto& r : sent_)
    if (r.url.find("/ShowImage.ashx?") != std::string::npos &&
        r.url.find("ImageType=Resident2&ImageID=" + platform::EscapeForServer(edith) + "&StaffID=1") !=
            std::string::npos)
      asked = true;
  EXPECT_TRUE(asked) << "Edith's picture by her GUID";
  EXPECT_FALSE(s.HaltNav.Truthy());
  TypeComment("Assisted shower");
  drive_->Tap("Save Changes");
  auto posts = Posts("SaveBathJson");
  ASSERT_EQ(posts.size(), 1u);
  auto record = ordered_json::parse(platform::Unescape(posts[0].substr(SiteFields().size())));
  EXPECT_EQ(record["SiteSave"][1]["SaveString"], "21007,");
  // Opened for one resident, the screen steps back once it is saved.
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

}  // namespace
}  // namespace recording
