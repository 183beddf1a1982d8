/*
 * Opens the staff picker against the demo home and checks the request it sends, the rows and
 * portraits it shows, and the choice it hands back. SetUp trims the home's staff and installs an
 * observer that gathers request URLs; Open shows the modal and lets the driver settle. A scripted
 * reply must therefore be in place before Open. Picks reach chosen_ through the listener, while
 * downloads are counted from urls_.
 */
#include "core/toolkit/staff_selector.h"

#include "core/state/session.h"
#include "platform/files.h"
#include "tests/core/kit_fixture.h"

namespace core {
namespace {

using platform::Value;

constexpr const char* kDaniel = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
constexpr const char* kHelen = "d6081a24-5e7f-4091-b234-56789abcde04";

class StaffSelector : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Written for the home's first members of staff: the rest of the team
    // (107 to 140) is set aside, so that every row counted stands on the
    // first page of the list.
    Drive().Home()->Query("DELETE FROM StaffConsent WHERE StaffID BETWEEN 107 AND 140");
    Drive().Home()->Query("DELETE FROM StaffRecord WHERE StaffID BETWEEN 107 AND 140");
    Drive().Home()->Query("DELETE FROM Staff WHERE StaffID BETWEEN 107 AND 140");
    // The first test expects this number back as parameter 1 of the staff request.
    State().StaffIndex = 101;
    // A portrait left by an earlier test would count as cached and lower the number of downloads,
    // so the folder is emptied first.
    for (const auto& f : platform::ListFolder(platform::Folder::Temporary))
      platform::RemoveFile(f.name, platform::Folder::Temporary);
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { urls_.push_back(r.url); });
  }
  void Open() {
    ShowModalStaffSelector({.owner = Owner(),
                            .selectionListener = [this](const ListRowParams& p) { chosen_.push_back(p); },
                            .title = "Additional Staff"});
    Drive().Settle();
  }
  int PictureDownloads() const {
    int n = 0;
    // The comparison adds 1 for a picture URL and 0 for other requests, which the observer records
    // as well.
    for (const auto& u : urls_) n += u.find("ShowImage.ashx") != std::string::npos;
    return n;
  }
  static bool ShowsPortraitOf(const std::string& id) {
    for (const auto& p : Drive().Pictures())
      if (p.text.ends_with("staff_" + id + ".jpg")) return true;
    return false;
  }
  std::vector<std::string> urls_;
  std::vector<ListRowParams> chosen_;
};

TEST_F(StaffSelector, AsksForTheSignedInMembersColleaguesAndOffersThem) {
  Open();
  auto asked = Drive().Home()->RequestsFor("Additional_StaffRecord");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "101");
  EXPECT_FALSE(Sees("LOADING..."));
  EXPECT_TRUE(Sees("Additional Staff"));
  EXPECT_TRUE(Sees("Search"));
  EXPECT_FALSE(Sees("Amy Holt"));
  EXPECT_TRUE(Sees("Daniel Okafor"));
  EXPECT_TRUE(Sees("Senior Carer"));
  EXPECT_TRUE(ShowsPortraitOf(kDaniel));
  EXPECT_TRUE(ShowsPortraitOf(kHelen));
  ASSERT_TRUE(Drive().Tap("Helen Marsh"));
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(chosen_[0].value, Value(kHelen));
  EXPECT_EQ(chosen_[0].text, "Helen Marsh");
  // An item holds id, name and role in that order, so position 2 is the role.
  EXPECT_EQ(chosen_[0].item[2], Value("Home Manager"));
  EXPECT_EQ(chosen_[0].index, 2);
}

TEST_F(StaffSelector, ACachedPortraitShowsAtOnceWithoutADownload) {
  Open();
  EXPECT_EQ(PictureDownloads(), 4) << "one for each member, none cached yet";
  ASSERT_TRUE(Drive().Tap("modalClose.png"));
  // Without this the second count would include the first four downloads and come to 6 instead of
  // 2.
  urls_.clear();
  ::testing::internal::CaptureStderr();
  Open();
  std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ShowsPortraitOf(kDaniel));
  EXPECT_TRUE(ShowsPortraitOf(kHelen));
  // Only the two who have no picture at the home are asked for again; their
  // rows keep the ring.
  EXPECT_EQ(PictureDownloads(), 2);
  // The id in this message belongs to one of the two members without a picture, so the failed
  // download is logged under the portrait's file name.
  EXPECT_NE(console.find("Failed to load profile picture for staff_c5f70913-4d6e-4f80-a123-456789abcd03.jpg"),
            std::string::npos);
}

TEST_F(StaffSelector, AnEmptyListStillOffersTheSearchLine) {
  Drive().Home()->Script("Additional_StaffRecord", {.text = "[]"});
  Open();
  EXPECT_TRUE(Sees("Additional Staff"));
  EXPECT_TRUE(Sees("Search"));
  EXPECT_FALSE(Sees("Daniel Okafor"));
}

TEST_F(StaffSelector, AReplyThatIsNoListGivesAnEmptyList) {
  // Four kinds of bad reply: no text, a page that is not JSON, an object in place of an array, and
  // an array whose entries are not objects.
  for (const char* reply : {"", "<html><body>Server Error</body></html>", "{\"id\": 1}", "[1, \"x\", null]"}) {
    SCOPED_TRACE(reply);
    Drive().Home()->Script("Additional_StaffRecord", {.text = reply});
    Open();
    EXPECT_FALSE(Sees("LOADING..."));
    EXPECT_TRUE(Sees("Search"));
    EXPECT_FALSE(Sees("Daniel Okafor"));
    ASSERT_TRUE(Drive().Tap("modalClose.png"));
    // Drops this round's scripted reply, so the next round starts with its own alone.
    Drive().Home()->ClearScripts();
  }
  // A null role becomes empty text, the unknown field is ignored and the numeric id stays a
  // number.
  EXPECT_EQ(StaffRowsFromReply(R"([{"id": 7, "name": "Sam", "Role": null, "extra": true}])"),
            (ChoiceList{{7, "Sam", ""}}));
}

TEST_F(StaffSelector, TheLoadingBoxGoesWhenTheRequestFailsForGood) {
  Drive().Home()->Script("Additional_StaffRecord", {.drop = true});
  Open();
  // A dropped request ends on another scene, unlike a malformed reply, which still opens the list
  // with its search line.
  EXPECT_EQ(Drive().Scene(), "problem");
  EXPECT_FALSE(Sees("LOADING..."));
  EXPECT_FALSE(Sees("Additional Staff"));
}

TEST_F(StaffSelector, IdsThatAreNoFileNamesFetchNoPicture) {
  // Portrait files are named from the id, so one with a slash would point into another folder. The
  // rows are still listed, but no picture is requested and the settings file keeps its text.
  Drive().Home()->Script("Additional_StaffRecord",
                         {.text = R"([{"id": "../documents/settings", "name": "Mallory Prior", "Role": "Visitor"},
                                      {"id": "a/b", "name": "Pat Slash", "Role": "Visitor"}])"});
  std::string settingsBefore = platform::ReadFile("settings.txt", platform::Folder::Documents).value_or("");
  Open();
  EXPECT_TRUE(Sees("Mallory Prior"));
  EXPECT_EQ(PictureDownloads(), 0);
  EXPECT_EQ(platform::ReadFile("settings.txt", platform::Folder::Documents).value_or(""), settingsBefore);
}

}  // namespace
}  // namespace core
