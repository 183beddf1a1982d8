// The maker's message between a sign-in and the web hub launcher.
#include "platform/files.h"
#include "tests/launcher/fixture.h"

namespace launcher {
using namespace core;
namespace {

class Advert : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    State().StaffIndex = 101;
    State().StaffName = "Amy Holt";
    // The launcher is not what these tests look at.
    Home().Script("BuildMagicLinkLauncher", {.text = "NO MAPPING TO ACTIVE USER"});
  }
};

TEST_F(Advert, AMessageIsShownConfirmedAndNotShownAgain) {
  // A device whose site GUID is known still asks for the picture by site code.
  State().SiteGUID = "6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14";
  Drive().Open("twAdvert");
  ASSERT_TRUE(Drive().Sees("Important Message from Tendwick"));
  EXPECT_EQ(Home().RequestsFor("GetAdvertDetails").at(0).Param(1), "101");
  auto picture = Home().RequestsFor("ShowImage.ashx");
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_EQ(picture[0].Query("UCode"), "SIT-DEMO");
  EXPECT_EQ(picture[0].Query("ImageType"), "TWAdvert_Mobile");
  EXPECT_EQ(picture[0].Query("ImageID"), "12");
  EXPECT_TRUE(platform::FileExists("twAdvert12.jpg", platform::Folder::Temporary));

  Drive().Tap("Find Out More?");
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{"https://www.tendwick.example/cloud/"});
  EXPECT_EQ(Drive().Scene(), "twAdvert");

  Drive().Tap("Continue");
  EXPECT_EQ(PostBody("Confirm_TWAdvert"),
            "SiteCode=6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14&DeviceName=Lounge%20Tablet"
            "&SystemCode=TWLau&StaffID=101&TWAdvert=12");
  EXPECT_EQ(Drive().Scene(), "launcher.screen_error") << "the launcher came next, and found no hub account";

  ClearDialogs();
  Home().ClearRequests();
  OpenFresh("twAdvert");
  EXPECT_EQ(Count("ShowImage.ashx"), 0u);
  EXPECT_EQ(Count("BuildMagicLinkLauncher"), 1u) << "without a message the screen passes straight on";
}

TEST_F(Advert, WithoutAUsableMessageTheScreenPassesOnWithNothingToConfirm) {
  // No message, no id, an id that is not a number, and a picture the
  // server does not have.
  for (const char* reply : {"1çNoAdvertç", "1", "1ç../../settings.txtç", "1ç99ç"}) {
    SCOPED_TRACE(reply);
    Home().ClearRequests();
    Home().Script("GetAdvertDetails", {.text = reply, .times = 1});
    OpenFresh("twAdvert");
    EXPECT_EQ(Count("BuildMagicLinkLauncher"), 1u);
    EXPECT_EQ(Count("Confirm_TWAdvert"), 0u);
    EXPECT_FALSE(State().HaltNav.Truthy());
    ClearDialogs();
  }
  EXPECT_FALSE(platform::FileExists("twAdvert99.jpg", platform::Folder::Temporary));
}

TEST_F(Advert, OnlyAWebAddressIsOpenedAndContinueGoesOnWhateverTheReply) {
  Home().Script("GetAdvertDetails", {.text = "1ç12çjavascript:alert(1)", .times = 1});
  Home().Script("Confirm_TWAdvert", {.text = "Failed", .times = 1});
  OpenFresh("twAdvert");
  ASSERT_TRUE(Drive().Sees("Find Out More?"));
  Drive().Tap("Find Out More?");
  EXPECT_TRUE(NewlyOpened().empty());
  Drive().Tap("Continue");
  EXPECT_EQ(Count("BuildMagicLinkLauncher"), 1u);

  // A message without an address has "Continue" alone.
  Home().Script("GetAdvertDetails", {.text = "1ç12ç", .times = 1});
  OpenFresh("twAdvert");
  EXPECT_TRUE(Drive().Sees("Continue"));
  EXPECT_FALSE(Drive().Sees("Find Out More?"));
}

}  // namespace
}  // namespace launcher
