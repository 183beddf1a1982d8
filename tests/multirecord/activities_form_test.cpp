// The activities form: the comment from the response drop-down and the
// activities ticked, and its photos, which go with the batch inside the
// multi-record screen and go up first alone, holding the record back when
// they fail.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "tests/multirecord/form_fixture.h"

namespace multirecord {
namespace {

using ordered_json = nlohmann::ordered_json;

class ActivitiesForm : public FormTest {
 protected:
  void TakePhoto(int slot) {
    std::string photo = drive_->DataRoot() + "/quiz" + std::to_string(slot) + ".jpg";
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(60, 160, 90));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    drive_->Run({"photo", photo});
    ASSERT_TRUE(drive_->Tap("Open Camera & Take Photo", slot));
  }
  ordered_json Record(const std::string& body) const {
    return ordered_json::parse(platform::Unescape(body.substr(SiteFields().size())));
  }
};

TEST_F(ActivitiesForm, InsideOnlyTheSecondSlotsPhotoIsKeptWithTheRecord) {
  OpenInside("Activities");
  TakePhoto(2);
  AddRecord();
  ASSERT_EQ(Gathered().size(), 1u);
  const PendingRecord& r = *Gathered()[0];
  ASSERT_EQ(r.images.size(), 1u);
  ordered_json record = Record(r.body);
  EXPECT_EQ(record["ImageID1"], 0);
  EXPECT_EQ(record["ImageID2"], "[" + r.images[0] + "]");
  EXPECT_TRUE(r.images[0].ends_with("_2.png")) << r.images[0];
  EXPECT_EQ(record["SiteSave"]["SaveString"], "27007");
}

TEST_F(ActivitiesForm, AloneAFailedUploadHoldsTheRecordBackAndTheNextTryCarriesTheId) {
  drive_->Home()->Script("twSaveImage.aspx", {.drop = true, .times = 1});
  OpenAlone("multiRecord_activities", 27007);
  TakePhoto(1);
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  for (int i = 0; i < 3 && !drive_->Sees("OK"); ++i) drive_->Wait(600);
  ASSERT_TRUE(drive_->Sees("OK")) << "the failed upload is told";
  drive_->Tap("OK");
  EXPECT_TRUE(Posts("SaveActivityJson").empty()) << "nothing goes without its photo";
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  drive_->Wait(1200);
  auto posts = Posts("SaveActivityJson");
  ASSERT_EQ(posts.size(), 1u);
  std::string pictureId =
      drive_->Home()->Query("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note'").at(0).at(0);
  ordered_json record = Record(posts[0]);
  EXPECT_EQ(record["ImageID1"], pictureId);
  EXPECT_EQ(record["ImageID2"], 0);
  EXPECT_TRUE(SeesSaved("Your activity records have been saved."));
}

}  // namespace
}  // namespace multirecord
