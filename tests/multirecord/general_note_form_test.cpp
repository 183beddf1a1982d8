// The general note: a shortcut's text added to the comment, the photo kept
// with the batch, the resident's client id, the red flag and health issue
// when none is chosen, and the care review flags, which end with the form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "tests/multirecord/form_fixture.h"
#include "tests/support/page.h"

namespace multirecord {
namespace {

using ordered_json = nlohmann::ordered_json;

// Runs the note form both ways it can be reached: as an area of the multi-record screen, where
// adding only gathers a PendingRecord, and alone, where the add button posts at once. The first
// test compares the gathered body as exact JSON text, so the order of the keys counts; the second
// picks single fields out of the posted body through Record. Both rely on session state that must
// be in place first: RefList before the record is added, ClientID before the form opens.
class GeneralNoteForm : public FormTest {
 protected:
  // Cuts the site fields off by their length, not by matching them, so the body must begin with
  // exactly SiteFields(). The rest is unescaped once and parsed; malformed JSON throws and fails
  // the test.
  ordered_json Record(const std::string& body) const {
    return ordered_json::parse(platform::Unescape(body.substr(SiteFields().size())));
  }
  void ChooseShortcut(const std::string& title) {
    ASSERT_TRUE(driver::TapField(*drive_, "Shortcut Note:"));
    ASSERT_TRUE(drive_->Tap(title));
  }
};

TEST_F(GeneralNoteForm, InsideTheNoteIsHeldForTheResidentWithItsPhotoAndReviewFlags) {
  OpenInside("General Note");
  std::string time = FormTime();
  // Pressed before a shortcut is chosen, to prove that the form refuses; the alert has to be
  // closed before the picker can be reached.
  drive_->Tap("Add to Comment");
  CloseAlert("No Shortcut Selected");
  ChooseShortcut("Family visit");
  drive_->Tap("Add to Comment");
  std::string photo = drive_->DataRoot() + "/visit.jpg";
  platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
  box.SetFill(platform::Color::Rgb(200, 120, 90));
  ASSERT_TRUE(box.Capture(photo));
  box.Remove();
  drive_->Run({"photo", photo});
  ASSERT_TRUE(drive_->Tap("Open Camera & Take Photo"));
  // What the flag note's Confirm leaves behind.
  core::State().RefList = "3,5,";
  AddRecord();
  ASSERT_EQ(Gathered().size(), 1u);
  const PendingRecord& r = *Gathered()[0];
  EXPECT_EQ(r.command, "AddResidentNoteJSON");
  ASSERT_EQ(r.images.size(), 1u);
  ordered_json expected = {
      {"StaffGuid", recording::kAmysGuid},
      {"DateValue", Today() + " " + time},
      {"Comment", "Enjoyed a visit from family in the lounge."},
      {"ImageID1", "[" + r.images[0] + "]"},
      {"RedFlag", "0"},
      {"HealthIssue", "-1"},
      {"RefList", "3,5,"},
      {"SiteSave", ordered_json::array({{{"SiteGUID", core::State().SiteGUID.Text()}, {"SaveString", "7"}}})}};
  EXPECT_EQ(r.body, JsonBody(expected.dump()));
  // The card's time is the first five characters of the date, a space and the HH:MM that the form
  // showed when it opened.
  EXPECT_EQ(r.datetime, Today().substr(0, 5) + " " + time);
  EXPECT_EQ(core::State().RefList.Text(), "") << "the flags went with the form";
}

TEST_F(GeneralNoteForm, AloneTheNoteIsPostedAndJudgedAsTheNoteScreenDoes) {
  drive_->Home()->Script("AddResidentNoteJSON", {.text = "SUCCESS"});
  // OpenAlone passes 0 as the ClientID parameter here, so the 7 expected in the HealthIssues
  // request cannot have come from that one.
  core::State().ClientID = 7;
  OpenAlone("multiRecord_generalNote", 0);
  EXPECT_EQ(drive_->Home()->RequestsFor("HealthIssues").back().Param(1), "7");
  EXPECT_EQ(drive_->Home()->RequestsFor("HealthIssues").back().Param(2), "MedVisit");
  TypeComment(kAwkward);
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  auto posts = Posts("AddResidentNoteJSON");
  ASSERT_EQ(posts.size(), 1u);
  ordered_json record = Record(posts[0]);
  EXPECT_EQ(record["Comment"], kAwkward);
  // Without a photo the field is the number 0; with one, as in the test above, it is a string
  // holding the id in brackets.
  EXPECT_EQ(record["ImageID1"], 0);
  EXPECT_EQ(record["SiteSave"][0]["SaveString"], "7");
  EXPECT_TRUE(SeesSaved("Your note record has been saved."));
}

}  // namespace
}  // namespace multirecord
