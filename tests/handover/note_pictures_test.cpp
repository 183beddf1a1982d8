// What the note screens take from replies into file names and what they
// colour: a red flag set for one of three residents is read back in the
// handover in its colour, and ids that could leave the picture cache fetch
// and write nothing.
#include <gtest/gtest.h>

#include "careplan/note_pictures.h"
#include "platform/picture_file.h"
#include "tests/recording/fixture.h"

namespace handover {
namespace {

TEST(NotePictureNames, OnlyPlainIdsAndFlagsNameAFile) {
  struct Case {
    std::string id, flag, file;
  } cases[] = {
      {"12", "1", "image12_1.jpg"}, {"12", "", "image12_.jpg"}, {"12", "../x", ""},
      {"../12", "0", ""},           {"1 2", "0", ""},           {"", "0", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(careplan::FlaggedNotePictureRequest(c.id, c.flag).fileName, c.file) << c.id << "/" << c.flag;
}

class HandoverNoteFlags : public recording::RecordingTest {
 protected:
  // The reddest of the dark pixels of a shown text, as red less green.
  double Reddest(const driver::Seen& text) {
    std::string picture = drive_->DataRoot() + "/text.png";
    platform::DisplayObject object = text.object;
    EXPECT_TRUE(object.Capture(picture));
    auto size = platform::PictureFileSize(picture);
    double best = -1;
    for (int x = 0; size && x < std::min(size->width, 60); x += 2)
      for (int y = 0; y < size->height; y += 2)
        if (auto c = platform::PixelAt(picture, x, y); c && c->a > 0.5 && c->r + c->g + c->b < 2.2)
          best = std::max<double>(best, c->r - c->g);
    return best;
  }
};

TEST_F(HandoverNoteFlags, ARedFlaggedNoteOfThreeIsReadInItsColour) {
  core::State().HomePage = "handover";
  Open("handoverNote");
  TypeComment("Coughing after tea, watch overnight", 1);
  ASSERT_TRUE(drive_->Tap("copyIcon.png", 1));
  ASSERT_TRUE(drive_->Tap("copyIcon.png", 2));
  ASSERT_TRUE(drive_->Tap("No", 2));
  ASSERT_TRUE(drive_->Tap("Set for 3 Days"));
  ASSERT_TRUE(drive_->Tap("Add Handover Note"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  ASSERT_EQ(Posts("CreateHandoverNote").size(), 1u);
  ASSERT_EQ(drive_->Scene(), "handover");
  drive_->Wait(2500);
  // Each resident's row: the red-flagged one's time is in dark red, the
  // others' in black; the names are crimson on every row.
  std::map<std::string, double> timeRed;
  auto texts = drive_->Texts();
  for (size_t i = 0; i + 1 < texts.size(); ++i)
    for (const char* name : {"Norman Abernethy", "Stanley Achebe", "Margaret Ashworth"})
      if (texts[i].text == name && !timeRed.count(name))
        for (size_t k = i + 1; k < texts.size(); ++k)
          if (texts[k].x == texts[i].x && texts[k].y > texts[i].y) {
            timeRed[name] = Reddest(texts[k]);
            break;
          }
  ASSERT_EQ(timeRed.size(), 3u);
  EXPECT_GT(timeRed["Stanley Achebe"], 0.3);
  EXPECT_LT(timeRed["Norman Abernethy"], 0.1);
  EXPECT_LT(timeRed["Margaret Ashworth"], 0.1);
}

TEST_F(HandoverNoteFlags, IdsFromRepliesThatAreNoPlainIdsFetchNothing) {
  // Each reply holds ids that may not name a file and one plain id, whose
  // picture is fetched.
  struct Case {
    std::string scene, command, reply, fetched;
    platform::Params params;
    bool overlay = false;
  } cases[] = {
      {"handoverNote", "AllResidents3", "..%2F..%2Fsettings¬Evil Row¬E.¬1|7¬Edith Carr¬Edie C.¬1", "ImageID=7&"},
      {"handover", "GetHandoverNotes2",
       "d1çA noteçAmyçe1ç..%2FxçHas Image!ç12çEdith CarrççCarerÆ"
       "d2çAnotherçAmyçe2ç0çHas Image!ç..%2F..%2FsettingsçWalter FennççÆ"
       "d3çA thirdçAmyçe3ç0çHas Image!ç13çIvy Marchettiçç",
       "ImageID=13&"},
      {"handoverPhotoWall", "GetHandoverImages2", "..%2F..%2FsettingsçEdith CarrÆ5 6çEdith CarrÆ5001çEdith Carr",
       "ImageID=5001&"},
      {"noteSearch", "GetHandoverNotesSearch",
       "d1çA noteçAmyçe1ç0çHas Image!ç..%2F..%2FsettingsçEdith CarrÆd2çMoreçAmyçe2ç0çHas Image!ç5002çEdith Carr",
       "ImageID=5002&", platform::MakeParams({{"clientID", 7}, {"sName", "Edith Carr"}, {"sectionID", 301}}), true},
  };
  for (const auto& c : cases) {
    drive_->Home()->ClearScripts();
    drive_->Home()->Script(c.command, {.text = c.reply});
    sent_.clear();
    if (c.overlay) {
      Open("handover");
      drive_->Overlay(c.scene, c.params);
    } else {
      Open(c.scene, c.params);
    }
    drive_->Wait(500);
    bool fetched = false;
    for (const auto& r : sent_) {
      EXPECT_EQ(r.url.find("ImageID=.."), std::string::npos) << c.scene << ": " << r.url;
      EXPECT_EQ(r.url.find("ImageID=5%206"), std::string::npos) << c.scene << ": " << r.url;
      EXPECT_EQ(r.url.find("ImageID=12&"), std::string::npos) << c.scene << ": a flag of ../x named a file";
      fetched |= r.url.find(c.fetched) != std::string::npos;
    }
    EXPECT_TRUE(fetched) << c.scene << " fetched no picture of a plain id";
    EXPECT_FALSE(core::State().HaltNav.Truthy()) << c.scene;
  }
}

}  // namespace
}  // namespace handover
