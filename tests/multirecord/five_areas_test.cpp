// A round of care for one resident as a carer records it: five areas, one
// with a photo, gathered in the multi-record screen, sent in one batch
// after the photo has gone up, and read back in the handover.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "tests/multirecord/form_fixture.h"
#include "tests/support/page.h"

namespace multirecord {
namespace {

class FiveAreas : public FormTest {
 protected:
  // Picks an area from the list, rolling the list either way to find it.
  void Choose(const std::string& area) {
    for (int i = 0; i < 6 && !drive_->Sees(area); ++i) {
      drive_->Drag(378, 700, 378, 350);
      drive_->Wait(1500);
    }
    for (int i = 0; i < 6 && !drive_->Sees(area); ++i) {
      drive_->Drag(378, 350, 378, 700);
      drive_->Wait(1500);
    }
    ASSERT_TRUE(drive_->Tap(area, Listed(area))) << area;
    ASSERT_TRUE(drive_->Sees("Add Record")) << area;
  }
  void ChooseShortcut(const std::string& title) {
    ASSERT_TRUE(driver::TapField(*drive_, "Shortcut Note:"));
    ASSERT_TRUE(drive_->Tap(title));
  }
  // Queues a picture for the camera stand-in and takes it.
  void TakePhoto(const std::string& name) {
    std::string photo = drive_->DataRoot() + "/" + name;
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(90, 130, 200));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    drive_->Run({"photo", photo});
    ASSERT_TRUE(drive_->Tap("Open Camera & Take Photo"));
  }
  // Where in the client's traffic the first request naming a page or a
  // command went; -1 when none did.
  int SentAt(const std::string& part) const {
    for (size_t i = 0; i < sent_.size(); ++i)
      if (sent_[i].url.find(part) != std::string::npos || sent_[i].body.find(part) != std::string::npos)
        return static_cast<int>(i);
    return -1;
  }
  // A handover row as it is shown: its heading, then its body.
  static std::string Shown(const std::string& area, const std::string& text) {
    return area == "Note" ? text : area + "\n\n" + text;
  }
};

TEST_F(FiveAreas, FiveRecordsOneWithAPhotoGoInOneBatchAndReachTheHandover) {
  core::State().PreciseBulk = 1;
  std::string lastNote = drive_->Home()->Query("SELECT MAX(NoteID) FROM HandoverNote")[0][0];
  OpenInside("Fluid Intake");

  // Fluid: 150 ml of squash from a cup.
  ASSERT_TRUE(drive_->Tap("150ml"));
  ASSERT_TRUE(drive_->Tap("<< Please Select >>", 1));
  ASSERT_TRUE(drive_->Tap("Squash (orange & lemon)"));
  ASSERT_TRUE(drive_->Tap("<< Please Select >>", 1));
  ASSERT_TRUE(drive_->Tap("Cup"));
  AddRecord();

  Choose("Personal Care");
  drive_->Tap("Accepted some care with encouragement");
  drive_->Tap("Washed & dressed");
  drive_->Tap("Add to Comment");
  AddRecord();

  Choose("Wellbeing");
  drive_->Tap("Happy");
  drive_->Tap("Add to Comment");
  AddRecord();

  // Turns take two carers: the second is named first.
  Choose("Movement");
  CloseAlert("Additional Staff Member Required");
  ASSERT_TRUE(drive_->Tap("Additional Staff Required"));
  ASSERT_TRUE(drive_->Tap("Daniel Okafor"));
  drive_->Tap("Lying on back");
  drive_->Tap("Turned to left side");
  AddRecord();

  Choose("General Note");
  ChooseShortcut("Family visit");
  drive_->Tap("Add to Comment");
  TakePhoto("family.jpg");
  AddRecord();

  ASSERT_EQ(Gathered().size(), 5u);
  for (const char* command :
       {"SaveFluid4", "SavePersonalCareJson", "SaveWellbeing", "SaveMovementJson", "AddResidentNoteJSON"})
    EXPECT_TRUE(Posts(command).empty()) << command << " is gathered, not sent";
  EXPECT_EQ(SentAt("twSaveImage"), -1) << "the photo waits for the batch";
  EXPECT_TRUE(drive_->Home()->RequestsFor("MultiRecordSave").empty());

  ASSERT_TRUE(drive_->Tap("Record Items (5)"));
  ASSERT_TRUE(drive_->Tap("Submit (5)"));
  drive_->Wait(3000);

  // The photo went up first, and its id stands in the note's record.
  auto batches = drive_->Home()->RequestsFor("MultiRecordSave");
  ASSERT_EQ(batches.size(), 1u);
  int upload = SentAt("twSaveImage"), batch = SentAt("Command=MultiRecordSave");
  ASSERT_NE(upload, -1);
  EXPECT_LT(upload, batch);
  auto pictures = drive_->Home()->Query("SELECT PictureID, ImageType FROM Picture ORDER BY PictureID DESC LIMIT 1");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0][1], "Note");
  std::string pictureId = pictures[0][0];

  auto sent = nlohmann::json::parse(platform::Unescape(batches[0].Field("SaveJson")));
  const auto& entries = sent["monitoring"];
  ASSERT_EQ(entries.size(), 5u);
  std::vector<std::string> commands;
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i]["id"], i + 1);
    commands.push_back(entries[i]["command"]);
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"SaveFluid4", "SavePersonalCareJson", "SaveWellbeing",
                                                "SaveMovementJson", "AddResidentNoteJSON"}));
  EXPECT_FALSE(entries[3].value("additionalStaff", "").empty()) << "the second carer goes with the turn";
  std::string note = entries[4]["params"];
  EXPECT_NE(note.find("\"ImageID1\":\"" + pictureId + "\""), std::string::npos) << note;
  EXPECT_EQ(drive_->Home()->Query("SELECT Result FROM MultiRecordBatchEntry ORDER BY EntryID"),
            (std::vector<std::vector<std::string>>(5, {"SUCCESS"})));

  EXPECT_EQ(drive_->Scene(), "test.opener") << "every record is saved: the screen is left";
  EXPECT_FALSE(core::State().multiRecordContext);

  // Five new notes, all Edith's, each under its own area; the photo with
  // the general note.
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, Area, NoteText, COALESCE(PictureID, '') FROM HandoverNote WHERE NoteID > ?1 ORDER BY NoteID",
      {lastNote});
  ASSERT_EQ(notes.size(), 5u);
  std::vector<std::string> areas;
  for (const auto& n : notes) {
    EXPECT_EQ(n[0], "7") << n[1];
    areas.push_back(n[1]);
  }
  EXPECT_EQ(areas, (std::vector<std::string>{"Fluid Intake", "Personal Care", "Wellbeing", "Movement", "Note"}));
  EXPECT_EQ(notes[0][2], "150ml of Squash (orange & lemon), by Cup.");
  EXPECT_EQ(notes[3][2], "Lying on back\r\nTurned to left side");
  EXPECT_EQ(notes[4][2], "Enjoyed a visit from family in the lounge.");
  EXPECT_EQ(notes[4][3], pictureId);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(notes[i][3], "") << notes[i][1];

  // The handover shows all five, newest first; the list is rolled up as
  // far as needed.
  Open("handover");
  ASSERT_EQ(drive_->Scene(), "handover");
  std::vector<bool> seen(notes.size(), false);
  for (int roll = 0; roll < 8; ++roll) {
    for (size_t i = 0; i < notes.size(); ++i) seen[i] = seen[i] || drive_->Sees(Shown(notes[i][1], notes[i][2]));
    if (std::find(seen.begin(), seen.end(), false) == seen.end()) break;
    drive_->Drag(180, 600, 180, 480);
    drive_->Wait(1500);
  }
  for (size_t i = 0; i < notes.size(); ++i) EXPECT_TRUE(seen[i]) << Shown(notes[i][1], notes[i][2]);
}

}  // namespace
}  // namespace multirecord
