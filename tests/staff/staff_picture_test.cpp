// The staff picture: nothing to save before a new photo, every photo
// uploaded, the save confirmed once, and the cached face dropped with it.
#include "core/link/server_link.h"
#include "platform/files.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace staff {
using namespace core;
namespace {

// Signs in an administrator and supplies photos without a camera: QueuePhoto draws a plain box,
// captures it to a file and hands that to the driver, and NewPhoto then goes through the screen's
// own question to take it.
class StaffPictureTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
  }
  static void QueuePhoto(int green) {
    // The green value names the file as well as colouring it, so 160 and 90 give two files and two
    // different pictures.
    std::string photo = Drive().DataRoot() + "/photo" + std::to_string(green) + ".jpg";
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(60, green, 90));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    Drive().Run({"photo", photo});
  }
  static void NewPhoto(const std::string& how, int green) {
    // The photo has to be waiting before the question is answered, since the answer is what asks
    // for it.
    QueuePhoto(green);
    driver::TapLargestPicture(Drive());
    ASSERT_TRUE(Drive().Tap(how));
    Drive().Wait(400);
  }
  // A notice, which the desktop shows as its heading and text in one.
  static bool Notice(const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == "Records Saved\n" + text) return true;
    return false;
  }
  static std::string Shown() {
    std::string shown;
    for (const auto& t : Drive().Texts()) shown += " \"" + t.text.substr(0, 60) + "\"";
    return shown;
  }
  std::string Sent(const std::string& command) const {
    // The fixture's PostBody finds what a command sent; core's, given nothing, yields the part
    // that leads every post. Cutting that lead and its "&" leaves just the command's own fields. A
    // body without the lead comes back marked, so a comparison fails and shows it.
    std::string body = PostBody(command), lead = core::PostBody("");
    return body.starts_with(lead + "&") ? body.substr(lead.size() + 1) : "(not sent) " + body;
  }
};

TEST_F(StaffPictureTest, EveryPhotoIsUploadedAndOneSaveDropsTheCachedFace) {
  // Plants a cached face, so that the test can tell when it goes; its content does not matter.
  platform::WriteFile("staffimage102.jpg", platform::Folder::Temporary, "old face");
  OpenFresh("staffPicture", platform::MakeParams({{"StaffID", 102}, {"StaffName", "Daniel Okafor"}}));
  EXPECT_TRUE(Drive().Sees("Change Picture of Daniel Okafor"));
  ASSERT_TRUE(Drive().Tap("Save This Picture"));
  EXPECT_TRUE(SeesAlert("Photo not Changed", "You have not changed this photo and so it cannot be saved."));
  Drive().Tap("OK");
  EXPECT_EQ(Count("UpdateStaffPicture"), 0u);

  // Cancelling the question takes nothing.
  driver::TapLargestPicture(Drive());
  // The screen has a Cancel of its own, so the second argument picks the question's.
  ASSERT_TRUE(Drive().Tap("Cancel", 1));
  NewPhoto("Take Photo", 160);
  NewPhoto("Load", 90);
  size_t uploads = 0;
  for (const auto& r : Home().Requests())
    if (r.page.find("twSaveImage.aspx") != std::string::npos) {
      ++uploads;
      EXPECT_EQ(r.Query("ImageType"), "StaPic");
      EXPECT_EQ(r.Query("ImageID"), "102");
      EXPECT_EQ(r.Query("StaffIndex"), "104");
    }
  // Both uploads are counted before the save, so each photo goes up when it is taken.
  EXPECT_EQ(uploads, 2u);
  EXPECT_TRUE(platform::FileExists("imageNew102_3.jpg", platform::Folder::Temporary)) << "the second photo is 3";
  // Uploading leaves the old face in place; it goes with the save below.
  EXPECT_TRUE(platform::FileExists("staffimage102.jpg", platform::Folder::Temporary));
  ASSERT_TRUE(Drive().Tap("Save This Picture"));
  // StaffIndex is the administrator who saves and StaffID the member pictured.
  EXPECT_EQ(Sent("UpdateStaffPicture"), "StaffIndex=104&StaffID=102");
  EXPECT_TRUE(Notice("Your staff picture has been saved.")) << Shown();
  EXPECT_FALSE(platform::FileExists("staffimage102.jpg", platform::Folder::Temporary));
}

TEST_F(StaffPictureTest, CancelGoesToTheAdministrationHome) {
  launcher::StandIn admin("adminMenu");
  OpenFresh("staffPicture", platform::MakeParams({{"StaffID", 102}, {"StaffName", "Daniel Okafor"}}));
  ASSERT_TRUE(Drive().Tap("Cancel"));
  EXPECT_TRUE(admin.WasOpened());
  for (const auto& entry : State().BackStructure) EXPECT_NE(entry.ScreenName, "adminMenu");
}

}  // namespace
}  // namespace staff
