// Activities through the driver, against the demo home: the name search,
// the activity comment, pictures and videos that go up before the record,
// and saves and uploads that fail and give the save back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/toolkit/multiline_edits.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/http.h"
#include "recording/bulk_residents.h"
#include "recording/comments.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace recording {
namespace {

using nlohmann::ordered_json;

// Checks the activities form on two levels: BuildComment and SearchRows called directly with small
// inputs, then whole visits to the form through the driver. In a visit residents are ticked, a
// comment is typed or built and pictures are attached; a new photo is uploaded first, and the id
// the home gives it goes into the JSON record posted afterwards. The failure cases break one of
// these two steps once and then send the same form again.
constexpr const char* kEdithsGuid = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";

// The cases also fix which wording wins. "Refused at first, then joined in with assistance" counts
// as assisted, so assistance outranks a refusal, and "without assistance" must not be taken for
// "with assistance".
TEST(ActivityComment, TheSentenceFollowsTheResponseInAnyCase) {
  const CommentWording wording = ActivityWording("resident");
  // The flag says whether the activity was chosen. Quiz is false, so the list expected below is
  // "Garden walk, Baking."
  const std::vector<CommentAction> done = {{"Garden walk", true}, {"Quiz", false}, {"Baking", true}};
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Took part with assistance", "The following activities were completed with assistance: "},
      // A refusal is one whatever its case, and so is turning it down.
      {"Refused", "The following activities were offered, but refused: "},
      {"Declined to take part", "The following activities were offered, but refused: "},
      {"Took part without assistance", "The following activities were completed by the resident: "},
      {"Refused at first, then joined in with assistance", "The following activities were completed with assistance: "},
      {"Joined in and enjoyed it", "The following activities were completed: "},
  };
  for (const auto& [response, sentence] : cases)
    EXPECT_EQ(BuildComment("Resident", response, done, wording),
              "Resident user response: " + response + "\r\n" + sentence + "Garden walk, Baking.")
        << response;
  // With no activity chosen, the sentence and the line break before it are both left out, and the
  // response stands alone.
  EXPECT_EQ(BuildComment("Resident", "Refused", {{"Quiz", false}}, wording), "Resident user response: Refused");
}

// Rows are parted by "|" and fields by "¬", and the column numbers count from 1: in "1¬Ann
// Bell¬4¬¬g-4" the name is field 2 and the client guid field 5. SearchRows returns positions in
// the vector, counted from 0.
TEST(ActivitySearch, KeepsTheTickedAndFindsNamesInAnyCase) {
  auto rows = ResidentRows("1¬Ann Bell¬4¬¬g-4|2¬Tom MARSH¬5¬¬g-5|3¬Ruth Hall¬6¬¬g-6|4¬Tom Marsh¬5¬¬g-5|5¬Ed Moss¬8¬¬",
                           {.mcid = 1, .name = 2, .clientId = 3, .siteName = 0, .siteGuid = 0, .clientGuid = 5});
  // Ruth Hall, position 2, is ticked and so appears in every result, even for "zz", which matches
  // nobody. Positions 1 and 3 share client id 5 under different first fields and different case,
  // and only position 1 is kept.
  rows[2].ticked = true;
  // A resident listed twice is shown once.
  EXPECT_EQ(SearchRows(rows, "mars"), (std::vector<size_t>{1, 2}));
  EXPECT_EQ(SearchRows(rows, "zz"), (std::vector<size_t>{2}));
  EXPECT_EQ(SearchRows(rows, ""), (std::vector<size_t>{0, 1, 2, 4}));
}

class Activities : public RecordingTest {
 protected:
  void OpenActivities() {
    Open("activities");
    ASSERT_EQ(drive_->Scene(), "activities");
  }
  // Typing the text does not filter the list; the separate tap on "Search..." does. That button
  // gives way to "Clear Search" while a search is on, so call this with no search showing.
  void SearchFor(const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, "Search:"));
    ASSERT_TRUE(drive_->Type(text));
    ASSERT_TRUE(drive_->Tap("OK"));
    ASSERT_TRUE(drive_->Tap("Search..."));
  }
  // A photo for the camera to take next.
  void QueuePhoto() {
    std::string photo = drive_->DataRoot() + "/garden.jpg";
    // The camera needs a real image file, so a coloured rectangle is drawn, captured to disk and
    // removed again before the form is used further.
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(60, 160, 90));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    drive_->Run({"photo", photo});
  }
  // What the picture overlay hands back when it is closed.
  void OverlayReturns(int slot, const std::string& result) {
    // The overlay's result travels through the shared session value ReturnVariable, so it is set
    // while the overlay is open and picked up when the overlay closes. The slot says which picture
    // box's "More Options" is tapped.
    ASSERT_TRUE(drive_->Tap("More Options", slot));
    ASSERT_EQ(drive_->OverlayName(), "advancedImage");
    core::State().ReturnVariable = result;
    ASSERT_TRUE(drive_->Tap("closeWindow.png"));
    ASSERT_EQ(drive_->OverlayName(), "");
  }
  // The body is the site fields followed directly by the escaped JSON, with no field name, so the
  // prefix is cut off by its length before parsing. With nothing posted yet the result is a null
  // value.
  ordered_json LastRecord() const {
    auto posts = Posts("SaveActivityJson");
    if (posts.empty()) return {};
    return ordered_json::parse(platform::Unescape(posts.back().substr(SiteFields().size())));
  }
  bool SeesPicture(const std::string& name) const { return driver::SeesPicture(*drive_, name); }
  // Uploads go to a page of their own and are recognised by its address. The list covers the whole
  // test so far, not just the last save.
  std::vector<platform::HttpRequest> Uploads() const {
    std::vector<platform::HttpRequest> got;
    for (const auto& r : sent_)
      if (r.url.find("/twSaveImage.aspx?") != std::string::npos) got.push_back(r);
    return got;
  }
};

TEST_F(Activities, ASearchShowsTheTickedAndTheMatchingAndClearsBack) {
  OpenActivities();
  ASSERT_TRUE(drive_->Tap("Edith Carr"));
  ASSERT_TRUE(drive_->Tap("Walter Fenn"));
  SearchFor("ASH");
  EXPECT_TRUE(drive_->Sees("Margaret Ashworth"));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Walter Fenn"));
  EXPECT_FALSE(drive_->Sees("Thomas Greaves"));
  EXPECT_FALSE(drive_->Sees("Select All"));
  // The two ticked stay ticked, and are what is saved.
  TypeComment("Garden walk");
  drive_->Tap("Save Activity");
  // SaveString holds the ids of the ticked residents, each followed by a comma: 27007 is Edith and
  // 27012 is Walter. The last SiteSave entry is the home site's.
  EXPECT_EQ(LastRecord()["SiteSave"].back()["SaveString"], "27007,27012,");

  // Saved while searching: the whole list again, the search still shown.
  EXPECT_TRUE(drive_->Sees("Thomas Greaves"));
  EXPECT_TRUE(drive_->Sees("Clear Search"));
  ASSERT_TRUE(drive_->Tap("Clear Search"));
  EXPECT_TRUE(drive_->Sees("Search..."));
  EXPECT_TRUE(drive_->Sees("Select All"));
}

TEST_F(Activities, APhotoAndAVideoGoWithTheRecordOnceThePhotoIsUp) {
  OpenActivities();
  ASSERT_TRUE(drive_->Tap("Edith Carr"));
  QueuePhoto();
  ASSERT_TRUE(drive_->Tap("Touch to take a picture", 1));
  ASSERT_TRUE(drive_->Tap("Take Photo"));
  EXPECT_TRUE(platform::FileExists("imagetmp1.jpg", platform::Folder::Temporary));
  // One resident ticked: the overlay offers her body map.
  OverlayReturns(2, "-105");
  // The flag gathers over all requests sent, since the body map may be asked for at any place
  // among them. Edith's guid in the address ties it to the one ticked resident.
  bool bodyMap = false;
  for (const auto& r : sent_)
    bodyMap |= r.url.find("ImageType=BodyMap&ImageID=" + platform::EscapeForServer(kEdithsGuid)) != std::string::npos;
  EXPECT_TRUE(bodyMap);
  EXPECT_TRUE(SeesPicture("loadedVideo.png"));

  drive_->Tap("Build...");
  ASSERT_TRUE(driver::TapField(*drive_, "Select Residents response:"));
  ASSERT_TRUE(drive_->Tap("Refused"));
  ASSERT_TRUE(drive_->Tap("Garden walk"));
  drive_->Tap("Continue...");
  // Read before saving, because a completed save empties the comment box.
  std::string comment = core::GetMultiLineText(1);
  EXPECT_EQ(comment,
            "Resident user response: Refused\r\nThe following activities were offered, but refused: Garden walk.");
  drive_->Tap("Save Activity");

  auto uploads = Uploads();
  // Two slots are filled but only one upload is made: the second already has an id, -105, and
  // needs no file sent.
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_NE(uploads[0].url.find("&ImageType=Note&ImageID=1&StaffIndex=101"), std::string::npos) << uploads[0].url;
  std::string pictureId =
      drive_->Home()->Query("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note'").at(0).at(0);
  // Keys are kept in order because the dumped text is compared as a whole. The uploaded picture's
  // id is a string while -105 is a number, and a site with nobody ticked is still listed, with an
  // empty SaveString.
  ordered_json record = {
      {"StaffGuid", kAmysGuid},
      {"DateValue", Today()},
      {"Comment", comment},
      {"ImageID1", pictureId},
      {"ImageID2", -105},
      {"SiteSave",
       {{{"SiteGuid", kLarchfield}, {"SaveString", ""}}, {{"SiteGuid", kHomeSite}, {"SaveString", "27007,"}}}}};
  auto posts = Posts("SaveActivityJson");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + platform::EscapeForServer(record.dump()));
  auto kept = drive_->Home()->Query(R"(
      SELECT n.ClientID, n.PictureID, p.Slot, p.ImageID FROM HandoverNote n JOIN ActivityPicture p ON p.NoteID = n.NoteID
      WHERE n.Area = 'Activities' ORDER BY p.Slot)");
  // One note carries both pictures, a row for each slot, and its own PictureID is that of slot 1.
  EXPECT_EQ(kept,
            (std::vector<std::vector<std::string>>{{"7", pictureId, "1", pictureId}, {"7", pictureId, "2", "-105"}}));

  // The form starts afresh for the next activity.
  EXPECT_EQ(core::GetMultiLineText(1), "");
  EXPECT_FALSE(SeesPicture("loadedVideo.png"));
  // The residents are asked for twice: when the form opens and again after the save.
  EXPECT_EQ(drive_->Home()->RequestsFor("ActivityResidents3_Guids").size(), 2u);
  EXPECT_TRUE(drive_->Sees("Save Activity"));
}

TEST_F(Activities, AFailedUploadOrSaveGivesTheSaveBack) {
  struct Case {
    const char* name;
    const char* command;
    demo::Scripted answer;
    const char* alert;
  };
  const std::vector<Case> cases = {
      {"an upload answered with no id", "twSaveImage.aspx", {.text = "<html>Server Error</html>"}, "Upload Failed"},
      {"an upload cut off", "twSaveImage.aspx", {.drop = true}, "Network Connection Error"},
      {"a save that is not completed", "SaveActivityJson", {.text = "Failed"}, "Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops what an earlier case scripted, so that only this case's failure can occur.
    drive_->Home()->ClearScripts();
    OpenActivities();
    ASSERT_TRUE(drive_->Tap("Walter Fenn"));
    QueuePhoto();
    ASSERT_TRUE(drive_->Tap("Touch to take a picture", 1));
    ASSERT_TRUE(drive_->Tap("Take Photo"));
    TypeComment("Music and singing");
    // The answer is rebuilt to add a count of one, so the failure hits the first try and the
    // second gets the normal reply.
    drive_->Home()->Script(c.command, {.text = c.answer.text, .drop = c.answer.drop, .times = 1});
    // Posts pile up over the cases, so each one counts from where it started.
    size_t before = Posts("SaveActivityJson").size();
    drive_->Tap("Save Activity");
    CloseAlert(c.alert);
    EXPECT_FALSE(drive_->Sees("Please Wait..."));
    EXPECT_EQ(core::GetMultiLineText(1), "Music and singing");
    // The same again goes through.
    ASSERT_TRUE(drive_->Tap("Save Activity"));
    EXPECT_EQ(LastRecord()["SiteSave"].back()["SaveString"], "27012,");
    // A failed upload stops before the record is posted, which leaves one post for the two tries.
    // A failed save has already posted its record, which makes two.
    EXPECT_EQ(Posts("SaveActivityJson").size(), before + (std::string(c.command) == "SaveActivityJson" ? 2 : 1));
    drive_->Wait(2500);
  }
}

TEST_F(Activities, NobodyToRecordForLeaves) {
  // Scripted before the form opens, since the list is fetched on opening. An empty reply means no
  // residents, and closing the alert leaves the form.
  drive_->Home()->Script("ActivityResidents3_Guids", {.text = ""});
  Open("activities");
  EXPECT_TRUE(drive_->Sees("We are currently not monitoring any resident for this area."));
  CloseAlert("No Active Resident");
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

}  // namespace
}  // namespace recording
