// Adding a task to a checklist: the checks, the photos uploaded before the
// task is created, and a failed upload or save that can be tried again.
#include "platform/files.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace checklists {
using namespace core;
namespace {

// Each test gets Daniel Okafor, who is not an administrator here, and a picture file of his own to
// attach. The tests open the overlay themselves, since some first need the session or the home's
// answers changed.
class AddTask : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 102;
    State().StaffName = "Daniel Okafor";
    State().AdminFlag = 0;
    photo_ = Drive().DataRoot() + "/fridge.png";
    // The photo is drawn, captured to the file and then removed from the screen, so that no stray
    // square is left for the driver to find or tap.
    platform::DisplayObject square = platform::NewRect(20, 20, 40, 40);
    square.SetFill(platform::Color::Rgb(3, 101, 162));
    square.Capture(photo_);
    square.Remove();
  }
  void OpenOverlay() {
    Drive().Open("test.beneath");
    Drive().Overlay("checkList_AddTask");
    ASSERT_EQ(Drive().OverlayName(), "checkList_AddTask");
  }
  // An empty argument leaves its field alone, which lets a test fill the form one field at a time.
  // A failed ASSERT in here ends only this helper; the calling test carries on, so look at the
  // first failure reported.
  static void Fill(const std::string& checklist, const std::string& description, const std::string& priority) {
    if (!checklist.empty()) {
      ASSERT_TRUE(driver::TapField(Drive(), "Checklist Name:"));
      ASSERT_TRUE(Drive().Tap(checklist));
    }
    if (!description.empty()) {
      ASSERT_TRUE(Drive().Tap("Edit"));
      Drive().Type(description);
      ASSERT_TRUE(Drive().Tap("OK"));
    }
    if (!priority.empty()) {
      ASSERT_TRUE(driver::TapField(Drive(), "Task Priority:"));
      ASSERT_TRUE(Drive().Tap(priority));
    }
  }
  void AddPhoto(int slot) {
    // The picture is handed to the driver before the field is tapped, so it is ready when the app
    // asks for one. The tap only brings up the question; the caller still has to choose between
    // taking and loading, or between keeping and removing.
    Drive().Run({"photo", photo_});
    ASSERT_TRUE(driver::TapField(Drive(), "Add Image " + std::to_string(slot) + ":"));
  }
  std::string photo_;
};

TEST_F(AddTask, ChecksRunInOrderAndOnlyChecklistsThatTakeTasksAreOffered) {
  launcher::StandIn beneath("test.beneath");
  OpenOverlay();
  auto asked = Home().RequestsFor("GetChecklistNames");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "102");
  EXPECT_EQ(asked[0].Param(2), "0");
  EXPECT_EQ(asked[0].Param(3), "0");
  // ReturnVariable tells the screen beneath how the overlay ended: it is 0 from the opening on and
  // becomes 1 only once a task has been saved.
  EXPECT_EQ(State().ReturnVariable.Text(), "0");
  EXPECT_FALSE(State().HaltNav.Truthy());

  // The form is filled one field at a time from here, so each press gets past the checks already
  // met and stops at the next: checklist, then text, then priority.
  Drive().Tap("Add Task");
  EXPECT_TRUE(SeesAlert("No Checklist Selected", "You have not selected a Checklist."));
  Drive().Tap("OK");
  ASSERT_TRUE(driver::TapField(Drive(), "Checklist Name:"));
  EXPECT_TRUE(Drive().Sees("Night Safety Checks"));
  Drive().Tap("Night Safety Checks");
  Drive().Tap("Add Task");
  EXPECT_TRUE(SeesAlert("No Task Entered", "Your have not entered any task text."));
  Drive().Tap("OK");
  // "Mops" has four characters and is refused as if nothing had been typed; "Mop the hall" below
  // gets past this check.
  Fill("", "Mops", "");
  Drive().Tap("Add Task");
  EXPECT_TRUE(SeesAlert("No Task Entered")) << "four characters are too few";
  Drive().Tap("OK");
  Fill("", "Mop the hall", "");
  Drive().Tap("Add Task");
  EXPECT_TRUE(SeesAlert("No Priority Selected", "You have not selected a priority."));
  Drive().Tap("OK");
  // None of the refused presses may have reached the home.
  EXPECT_EQ(Count("Checklist_CreateTask"), 0u);

  // A carer who may add to nothing is offered nothing.
  State().StaffIndex = 101;
  // The overlay from the first half is still open, so the scenes are cleared before the new
  // StaffIndex can take effect in a fresh one.
  platform::ResetScenes();
  OpenOverlay();
  ASSERT_TRUE(driver::TapField(Drive(), "Checklist Name:"));
  EXPECT_FALSE(Drive().Sees("Night Safety Checks"));
  EXPECT_TRUE(Drive().Tap("modalClose.png"));
}

TEST_F(AddTask, ThePhotosGoUpFirstAndTheTaskCarriesTheirIds) {
  launcher::StandIn beneath("test.beneath");
  OpenOverlay();
  Fill("Night Safety Checks", "Check the fridge seal", "Medium");
  // Only the second slot is filled, which is why the upload is expected with ImageID 2 and the
  // task with Image1ID=0.
  AddPhoto(2);
  EXPECT_TRUE(SeesAlert("Take or Load Photo", "Would you like to take a photo or load one from your photo library?"));
  ASSERT_TRUE(Drive().Tap("Load Photo"));
  Drive().Tap("Add Task");
  EXPECT_TRUE(SeesAlert("Save Health Issue?", "Are you sure the information entered is correct?"));
  // Clearing the log before the confirmation means that the requests counted below come from this
  // one save.
  Home().ClearRequests();
  Drive().Tap("Yes");
  // The task goes once the poll, every half second, finds the photo's id.
  Drive().Wait(600);
  auto uploads = Home().RequestsFor("twSaveImage.aspx");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].Query("ImageType"), "CheckImage");
  EXPECT_EQ(uploads[0].Query("ImageID"), "2");
  EXPECT_EQ(uploads[0].Query("StaffIndex"), "102");
  EXPECT_EQ(uploads[0].Query("CompressionRate"), "1");
  EXPECT_TRUE(platform::FileExists("imagetmp2_C.png", platform::Folder::Temporary));
  // The newest CheckImage row is the one this upload stored. Reading its id from the database
  // keeps the test free of a fixed number.
  std::string picture = Home().Query("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'CheckImage'")[0][0];
  EXPECT_EQ(PostBody("Checklist_CreateTask"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&ChecklistID=1&Description=Check%20the%"
            "20fridge%20seal&Priority=Medium&StaffID=102&Image1ID=0&Image2ID=" +
                picture);
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(State().ReturnVariable.Text(), "1");
  // Every open run of the checklist now has the task.
  auto runs = Home().Query(R"(
    SELECT COUNT(*) FROM ChecklistTaskInstance ti JOIN ChecklistTask t ON t.TaskID = ti.TaskID
    WHERE t.Description = 'Check the fridge seal')");
  EXPECT_EQ(runs[0][0], "2");
}

TEST_F(AddTask, AFailedUploadOrSaveKeepsTheFormForAnotherTry) {
  launcher::StandIn beneath("test.beneath");
  OpenOverlay();
  Fill("Night Safety Checks", "Replace the torch batteries", "Low");
  AddPhoto(1);
  ASSERT_TRUE(Drive().Tap("Take Photo"));
  // Only one request is dropped, so the next try meets a home that answers normally.
  Home().Script("twSaveImage.aspx", {.drop = true, .times = 1});
  Drive().Tap("Add Task");
  Drive().Tap("Yes");
  EXPECT_TRUE(SeesAlert("Network Connection Error"));
  Drive().Tap("OK");
  // Two seconds would hold about four rounds of the half-second poll, enough for a poll left
  // running after the failed upload to create the task by mistake.
  Drive().Wait(2000);
  EXPECT_EQ(Count("Checklist_CreateTask"), 0u) << "nothing is created without the photo";
  ASSERT_TRUE(Drive().Sees("Add Task")) << "offered again";

  // This time the photo arrives and the creation is refused, so the failure comes one step later.
  // The overlay must stay open and ReturnVariable must stay 0.
  Home().Script("Checklist_CreateTask", {.text = "Failed", .times = 1});
  Drive().Tap("Add Task");
  Drive().Tap("Yes");
  Drive().Wait(600);
  EXPECT_TRUE(SeesAlert("unknown Error", "There was an unknown error saving your record.  Please contact support."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "checkList_AddTask");
  EXPECT_EQ(State().ReturnVariable.Text(), "0");
  ASSERT_TRUE(Drive().Sees("Add Task"));
  Drive().Tap("Add Task");
  Drive().Tap("Yes");
  Drive().Wait(600);
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(State().ReturnVariable.Text(), "1");
  // One upload for each of the three confirmed presses: the dropped one, the one before the
  // refused creation and the one before the successful creation. A new try sends the photo again
  // even if it had already arrived.
  EXPECT_EQ(Count("twSaveImage.aspx"), 3u);
  // Two creations were sent, but the first met the scripted refusal, so exactly one task exists.
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM ChecklistTask WHERE Description = 'Replace the torch batteries'")[0][0],
            "1");
}

TEST_F(AddTask, APhotoCanBeTakenAwayAgain) {
  launcher::StandIn beneath("test.beneath");
  OpenOverlay();
  AddPhoto(1);
  ASSERT_TRUE(Drive().Sees("Please Select"));
  Drive().Tap("Take Photo");
  EXPECT_EQ(State().CameraLoaded.Truthy(), false);
  // The same field that offered to take or load a photo asks about removing it once the slot is
  // filled.
  ASSERT_TRUE(driver::TapField(Drive(), "Add Image 1:"));
  EXPECT_TRUE(SeesAlert("Remove Photo?", "Are you sure you want to remove this photo?"));
  Drive().Tap("Remove Photo");
  int placeholders = 0;
  // Each comparison adds 0 or 1, so the sum is the number of empty slots on show; 2 means that
  // slot 1 has its placeholder back beside the untouched slot 2.
  for (const auto& p : Drive().Pictures()) placeholders += p.text == "Images/checklistAddPhoto.png";
  EXPECT_EQ(placeholders, 2);
}

}  // namespace
}  // namespace checklists
