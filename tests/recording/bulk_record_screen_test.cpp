// What every bulk screen shares, screen by screen: a refused load leaves a
// screen that can be left, an id that two sites share ticks nobody, and an
// id that is no plain name fetches no picture.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

// One table describes the bulk screens and each test walks it, so a screen is covered by adding a
// row. The commands say which request to script a reply for, and the row function builds a
// resident list in that screen's layout. A null function means the screen is skipped by the two
// tests that need made-up lists. Scripts are cleared at the start of each pass, since one fixture
// serves every screen in the loop.
struct BulkScene {
  const char* scene;
  const char* firstCommand;  // the first of its loading
  const char* residentCommand;
  // A row of its resident list in its own layout, from the fields given.
  std::string (*row)(const std::string& mcid, const std::string& name, const std::string& id, const std::string& guid,
                     const std::string& site, const std::string& status);
};

// Eight fields parted by ¬, the fourth left empty. Status also picks the site's name: "2" gives
// Larchfield Lodge, anything else Hollybrook House.
std::string GuidRow(const std::string& mcid, const std::string& name, const std::string& id, const std::string& guid,
                    const std::string& site, const std::string& status) {
  return mcid + "¬" + name + "¬" + id + "¬¬" + guid + "¬" + (status == "2" ? "Larchfield Lodge" : "Hollybrook House") +
         "¬" + site + "¬" + status;
}
// Three fields only. The unnamed parameters keep the signature the table's pointer needs, and
// their values are dropped.
std::string PlainRow(const std::string& mcid, const std::string& name, const std::string& id, const std::string&,
                     const std::string&, const std::string&) {
  return mcid + "¬" + name + "¬" + id;
}

const std::vector<BulkScene> kScenes = {
    {"bath", "BathDates", "BathResidents3_Guid", GuidRow},
    {"movement", "BathDates", "MovementResidents3_Guid", GuidRow},
    {"sleep", "GetSystemSetting", "SleepResidents3", PlainRow},
    {"bed", "GetSystemSetting", "BedResidents3", PlainRow},
    {"wellbeing", "GetSystemSetting", "GetWellbeingRes2", nullptr},
    {"activities", "BathDates", "ActivityResidents3_Guids", GuidRow},
    {"cream", "PersonalDates", "CreamResidents3", nullptr},
};

class BulkScreens : public RecordingTest {};

TEST_F(BulkScreens, AnAccountRefusedWhileLoadingLeavesTheHeaderWorking) {
  for (const auto& s : kScenes) {
    // Each screen is refused twice, once at its first request and once at its resident list,
    // because a refusal part-way through loading must release navigation as well.
    for (const char* command : {s.firstCommand, s.residentCommand}) {
      SCOPED_TRACE(std::string(s.scene) + " refused at " + command);
      drive_->Home()->ClearScripts();
      drive_->Home()->Script(command, {.text = "User Not Active"});
      Open(s.scene);
      CloseAlert("Account Not Active");
      EXPECT_FALSE(core::State().HaltNav.Truthy());
      ASSERT_TRUE(drive_->Tap("backIcon.png"));
      EXPECT_EQ(drive_->Scene(), "test.opener");
    }
  }
}

TEST_F(BulkScreens, AnIdOnRowsOfTwoSitesTicksNobody) {
  // Opening for client 7 would normally tick that resident's row; here two rows carry id 7, so the
  // screen can't tell which is meant.
  core::State().ClientID = 7;
  for (const auto& s : kScenes) {
    // Plain rows carry no site, so the clash can't be built for them. That leaves bath, movement
    // and activities.
    if (!s.row || s.row == PlainRow) continue;
    SCOPED_TRACE(s.scene);
    drive_->Home()->ClearScripts();
    drive_->Home()->Script(s.residentCommand, {.text = s.row("90007", "Eve Stone", "7", "g-1", kLarchfield, "2") + "|" +
                                                       s.row("20007", "Edith Carr", "7", "g-2", kHomeSite, "1")});
    Open(s.scene);
    ASSERT_EQ(drive_->Scene(), s.scene);
    // The form is filled in first so that the missing resident is what stops the save, not an
    // empty field.
    if (std::string(s.scene) == "movement") {
      ASSERT_TRUE(driver::TapField(*drive_, "Starting Position:"));
      ASSERT_TRUE(drive_->Tap("Lying on back"));
      ASSERT_TRUE(driver::TapField(*drive_, "Movement:"));
      ASSERT_TRUE(drive_->Tap("Turned onto back"));
    } else {
      TypeComment("Joined in");
    }
    drive_->Tap(std::string(s.scene) == "activities" ? "Save Activity" : "Save Changes");
    EXPECT_TRUE(drive_->Sees("No Residents Selected"));
    drive_->Tap("OK");
  }
}

TEST_F(BulkScreens, AnIdThatIsNoPlainNameFetchesNoPicture) {
  // Pictures must be switched on, or the test would pass without proving anything.
  core::State().UsePicturesMobile = 1;
  for (const auto& s : kScenes) {
    if (!s.row) continue;
    SCOPED_TRACE(s.scene);
    drive_->Home()->ClearScripts();
    // By client GUID, or by client id where the rows carry no GUID.
    drive_->Home()->Script(s.residentCommand, {.text = s.row("20007", "Edith Carr", "7%2F..%2Fsettings",
                                                             "..%2F..%2Fsettings", kHomeSite, "1")});
    // Drops the requests of earlier passes, so the loop below judges this screen alone.
    sent_.clear();
    Open(s.scene);
    for (const auto& r : sent_) EXPECT_EQ(r.url.find(".ashx"), std::string::npos) << r.url;
    // Only the picture is given up; the resident is still listed and the screen still works.
    EXPECT_TRUE(drive_->Sees("Edith Carr"));
    EXPECT_FALSE(core::State().HaltNav.Truthy());
  }
}

}  // namespace
}  // namespace recording
