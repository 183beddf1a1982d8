// The handover's photo wall: the pictures of recent care notes, resident
// by resident under a heading with the name, three to a row; as many a
// resident as chosen, of every note or of activity notes only. A picture
// opens the viewer on itself and those after it.
#include <map>

#include "careplan/note_photo_wall_rules.h"
#include "careplan/note_pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/wall_slots.h"
#include "handover/analysis_frame.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace handover {
namespace {

using core::State;
using platform::DisplayObject;

// The place in this array ties the parts together: the captions are made from it in order, and the
// button pressed at place i sets the count to kCounts[i].
constexpr int kCounts[] = {3, 6, 12, 18};
constexpr int kOwnOption = 3;
constexpr double kBandY = 100, kCountY = 148, kWallTop = 176;
constexpr double kPictureWidth = 270, kPictureHeight = 180, kSlotWidth = 280;
// A row is the picture's 180 and 8 of space. The picture is centred at 90 from the row's top, so
// all of the space falls below it.
constexpr double kHeadingHeight = 26, kPictureRowHeight = 180 + 8;
// Three slots of 280 make 840, so the wall starts at 512 - 420 = 92. A picture of 270 leaves 5
// free on each side of its slot.
constexpr double kWallWidth = 3 * kSlotWidth, kWallLeft = 512 - kWallWidth / 2;

// Every change of choice goes through Refetch, which empties the wall and asks again. The reply
// fills pictures_ and rows_, the table draws its rows from these, and each drawn row sends for its
// own pictures.
class HandoverPhotoWall final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    auto& s = State();
    s.RecordsChanged = 0;
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    DisplayObject band = platform::NewRect(512, kBandY, 926, 42);
    band.SetFill(theme::kBand);
    View().Insert(band);
    View().Insert(core::PlacedText(s.ResidentNoun.Text() + " Image Gallery",
                                   {.x = 60, .y = kBandY, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    // The caption is kept in a variable because the switch is placed by its measured width, 8
    // after its end.
    DisplayObject activity = core::PlacedText(
        "Activity Images Only:", {.x = 360, .y = kBandY, .size = 14, .font = "Arial-Bold", .anchorY = 0.5});
    View().Insert(activity);
    platform::Switch yesNo = core::CreateYesNoButton({.left = 360 + activity.Width() + 8,
                                                      .top = kBandY - 21,
                                                      .id = "ActivitiesOnly",
                                                      .initState = 0,
                                                      .onSwitch = [this](const core::SwitchEvent&) {
                                                        // The event is not read; the value flips between 0
                                                        // and 1 by itself. It agrees with the switch only
                                                        // because initState and activitiesOnly_ both start
                                                        // at 0.
                                                        activitiesOnly_ = 1 - activitiesOnly_;
                                                        Refetch();
                                                      }});
    View().Insert(yesNo.View());
    DisplayObject counts = platform::NewGroup();
    View().Insert(counts);
    DisplayObject line = core::PlacedText("Number Images Per " + s.ResidentNoun.Text() + " - ",
                                          {.x = 60, .y = kCountY, .size = 14, .font = "Arial-Bold", .anchorY = 0.5});
    counts.Insert(line);
    std::vector<std::string> captions;
    for (int n : kCounts) captions.push_back(std::to_string(n) + " Images: ");
    counts_.Make(counts, {.captions = captions,
                          .left = 60 + line.Width() + 8,
                          .centreY = kCountY,
                          .fontSize = 14,
                          .onPress = [this](size_t i) { ChooseCount(i); }});
    wall_ = platform::TableView({.left = kWallLeft,
                                 .top = kWallTop,
                                 .width = kWallWidth,
                                 .height = 768 - kWallTop - 8,
                                 .backgroundColor = theme::kPage,
                                 .noLines = true,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    View().Insert(wall_.View());
    // Inserted after the wall, so that it lies above it where the two overlap.
    View().Insert(ViewsDropDown(kOwnOption, 740, kBandY));
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) FetchPictures();
  }

  void Destroy() override {
    CloseViewsDropDown();
    ClearWall();
  }

  void FetchPictures() {
    auto& s = State();
    Fetch("GetHandoverImages2",
          {std::to_string(count_), std::to_string(activitiesOnly_), "-1", s.StaffIndex.Text(), s.CSGID.Text()},
          [this](const core::Rows& rows) {
            // Show fetches without clearing first, so the old wall is emptied here, just before
            // the new one is built. It also keeps two replies in a row from adding up.
            ClearWall();
            pictures_ = careplan::WallPictures(rows);
            // The rows hold places in pictures_, not pictures, so they are made from the new list
            // and are good only for as long as it stays unchanged.
            rows_ = careplan::GalleryRows(pictures_);
            for (const auto& r : rows_) wall_.InsertRow({.height = r.heading ? kHeadingHeight : kPictureRowHeight});
          });
  }

  void ClearWall() {
    // The guard of the downloads under way is renewed before anything is emptied. Their callbacks
    // carry a place in the old pictures_, and one coming in later would put its picture into the
    // same place of the next wall.
    downloads_.Renew();
    slots_.Clear();
    pictures_.clear();
    // With rows_ empty, DrawRow returns at its first check should the table still ask for a row.
    rows_.clear();
    wall_.DeleteAllRows();
  }

  void ChooseCount(size_t i) {
    // While the guard is up the choice is refused, and the light is put back on the count that is
    // still in force.
    if (State().GuardUp()) return counts_.Light(chosen_);
    chosen_ = i;
    counts_.Light(i);
    count_ = kCounts[i];
    Refetch();
  }

  void Refetch() {
    // The old pictures go at once, so none that belong to the former choice can be opened while
    // the reply is awaited.
    ClearWall();
    FetchPictures();
  }

  void DrawRow(const platform::TableRow& row) {
    // The table counts from 1 and has no heading row of its own, so row 1 is rows_[0]; the
    // residents' headings are entries of rows_.
    size_t r = static_cast<size_t>(row.index - 1);
    if (r >= rows_.size()) return;
    DisplayObject group(row.group);
    if (rows_[r].heading) {
      group.Insert(core::PlacedText(rows_[r].name,
                                    {.x = 6, .y = row.height / 2, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
      return;
    }
    const careplan::WallRow& pictures = rows_[r].pictures;
    for (size_t k = 0; k < pictures.count; ++k) {
      // A row with first 3 and count 2 shows pictures_[3] and pictures_[4], centred at 140 and
      // 420. The place in the whole wall, not in the row, names the slot, so it is unique across
      // rows.
      size_t at = pictures.first + k;
      slots_.Draw(group, at,
                  {.x = kSlotWidth * (static_cast<double>(k) + 0.5),
                   .y = kPictureHeight / 2,
                   .frameWidth = kPictureWidth,
                   .frameHeight = kPictureHeight,
                   .pictureWidth = kPictureWidth,
                   .pictureHeight = kPictureHeight});
      // The frame is drawn first and the picture placed in it when its file is there. An empty
      // path leaves the frame as it is, with nothing to open.
      careplan::NotePicture(downloads_.guard(), pictures_[at].NoteID, [this, at](const std::string& path) {
        if (!path.empty()) slots_.Place(at, path, core::WallOpens::AsTouchBegins, [this, at] { OpenViewer(at); });
      });
    }
  }

  void OpenViewer(size_t at) {
    // A touch is ignored while an overlay is up, so a quick second one cannot open another viewer.
    if (State().OverlayShow.Truthy() || State().GuardUp()) return;
    platform::List ids;
    for (const std::string& id : careplan::ViewerNoteIds(pictures_, at)) ids.push_back(id);
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow("imageViewOverlay", "fade", platform::MakeParams({{"NoteIDs", ids}}));
    // If the viewer did not open, the cover is taken away here, as no end of an overlay would come
    // to do it.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    cover_.Remove();
    // OpenViewer tests this flag; left set, it would keep every later touch from opening a
    // picture.
    State().OverlayShow = false;
  }

  // count_ and chosen_ describe the same choice and must start and change together: place 0 is 3
  // pictures.
  int count_ = kCounts[0], activitiesOnly_ = 0;
  size_t chosen_ = 0;
  core::RadioRow counts_;
  platform::TableView wall_;
  std::vector<careplan::WallPicture> pictures_;
  std::vector<careplan::GalleryRow> rows_;
  core::WallSlots slots_;
  // Kept apart from the screen's own guard, so that the downloads can be cut off at each refetch
  // while the screen lives on.
  platform::Lifetime downloads_;
  DisplayObject cover_;
};

platform::SceneRegistrar<HandoverPhotoWall> registrar("handoverPhotoWall");

}  // namespace
}  // namespace handover
