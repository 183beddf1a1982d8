// The photo wall of the care notes: the chosen resident's note pictures,
// three to a row, as many as asked for and optionally those of activity
// notes only. A picture opens the viewer on itself and the ones after it.
//
// The relatives' own copy (carePlan_NotesFFImages, which nothing opens)
// stands in the family's frame with Home and Finish in its header and no
// section picture; it shows activity pictures alone, and its notes icon
// leads to the family's notes.
#include <map>
#include <vector>

#include "careplan/note_photo_wall_rules.h"
#include "careplan/note_pictures.h"
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/images.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/wall_slots.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

using core::State;
using platform::DisplayObject;

constexpr int kCounts[] = {12, 24, 48, 96};
constexpr double kCountY = 160, kActivityY = 206, kWallTop = 236;
// Three pictures a row, each in a slot a little larger than itself.
constexpr double kPictureWidth = 270, kPictureHeight = 180, kSlotWidth = 282, kRowHeight = 190;
constexpr double kWallWidth = 3 * kSlotWidth + 12, kWallLeft = 512 - kWallWidth / 2;

template <bool Family>
class PhotoWall final : public SectionScreen {
 public:
  PhotoWall()
      : SectionScreen(Family ? FrameShape{.look = FrameShape::Look::Family,
                                          .lineAfterName = " - Image Gallery",
                                          .bandPicture = "",
                                          .homeAndFinish = true}
                             : FrameShape{.sectionButton = false, .lineAfterName = " - Image Gallery"}) {}

 private:
  void BuildSection() override {
    DisplayObject controls = platform::NewGroup();
    View().Insert(controls);
    DisplayObject caption = platform::NewText(
        {.text = "Number Images to Display - ", .font = "Arial-Bold", .size = 14, .color = core::theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(60, kCountY);
    controls.Insert(caption);
    std::vector<std::string> captions;
    for (int n : kCounts) captions.push_back(std::to_string(n) + " Images: ");
    DisplayObject counts = platform::NewGroup();
    controls.Insert(counts);
    counts_.Make(counts, {.captions = captions,
                          .left = 60 + caption.Width() + 8,
                          .centreY = kCountY,
                          .fontSize = 14,
                          .onPress = [this](size_t i) { ChooseCount(i); }});
    if (Family) activitiesOnly_ = 1;
    if (!Family) DrawActivitySwitch(controls);
    controls.Insert(core::StandardImage(
        {.name = "DatasheetIcon.png", .x = 922, .y = kCountY + 18, .listener = [](const platform::TouchEvent& e) {
           if (e.phase == platform::TouchPhase::Ended && !State().OverlayShow.Truthy())
             core::LoadScreen(Family ? "carePlan_NotesFF" : "carePlan_Notes",
                              {.effect = "slideLeft", .time = 800, .skipPush = true});
           return true;
         }}));
  }

  void DrawActivitySwitch(DisplayObject controls) {
    DisplayObject activity = platform::NewText(
        {.text = "Activity Images Only:", .font = "Arial-Bold", .size = 14, .color = core::theme::kInk});
    activity.SetAnchor(0, 0.5).SetPosition(60, kActivityY);
    controls.Insert(activity);
    platform::Switch yesNo = core::CreateYesNoButton({.left = 60 + activity.Width() + 8,
                                                      .top = kActivityY - 21,
                                                      .id = "ActivitiesOnly",
                                                      .initState = 0,
                                                      .onSwitch = [this](const core::SwitchEvent& e) {
                                                        activitiesOnly_ = e.isOn ? 1 : 0;
                                                        Refetch();
                                                      }});
    controls.Insert(yesNo.View());
  }

  // Once the card has come (and after a resident switch): the pictures of
  // the number and kind in force.
  void LoadSection() override {
    wall_ = platform::TableView({.left = kWallLeft,
                                 .top = kWallTop,
                                 .width = kWallWidth,
                                 .height = 768 - kWallTop - 12,
                                 .backgroundColor = core::theme::kPage,
                                 .noLines = true,
                                 .isBounceEnabled = false,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    Content().Insert(wall_.View());
    FetchPictures();
  }

  // The list of pictures holds the screen until it has come.
  void FetchPictures() {
    std::string count = std::to_string(kCounts[counts_.Chosen()]);
    FetchCut("GetHandoverImages", {count, std::to_string(activitiesOnly_), ResidentId(), State().StaffIndex.Text()},
             core::Holding([this](const core::Rows& rows) {
               ClearWall();
               pictures_ = WallPictures(rows);
               rows_ = WallRows(pictures_);
               for (size_t i = 0; i < rows_.size(); ++i) wall_.InsertRow({.height = kRowHeight});
               Loaded();
             }));
  }

  void ClearWall() {
    downloads_.Renew();
    slots_.Clear();
    pictures_.clear();
    rows_.clear();
    wall_.DeleteAllRows();
  }

  // Any count pressed, the one already on too, asks again.
  void ChooseCount(size_t index) {
    if (State().GuardUp() || State().OverlayShow.Truthy()) return;
    counts_.Light(index);
    Refetch();
  }

  // Without a card there is no wall: the setting changes and nothing is sent.
  void Refetch() {
    if (!HasResident() || State().GuardUp()) return;
    ClearWall();
    FetchPictures();
  }

  void DrawRow(const platform::TableRow& row) {
    size_t r = static_cast<size_t>(row.index - 1);
    if (r >= rows_.size()) return;
    DisplayObject group(row.group);
    for (size_t k = 0; k < rows_[r].count; ++k) {
      size_t at = rows_[r].first + k;
      slots_.Draw(group, at,
                  {.x = 6 + kSlotWidth * (static_cast<double>(k) + 0.5),
                   .y = kRowHeight / 2,
                   .frameWidth = kPictureWidth + 2,
                   .frameHeight = kPictureHeight + 2,
                   .pictureWidth = kPictureWidth,
                   .pictureHeight = kPictureHeight});
      NotePicture(downloads_.guard(), pictures_[at].NoteID, [this, at](const std::string& path) {
        if (path.empty()) return;
        // A tap, so that the wall can still be scrolled by a finger that
        // starts on a picture.
        slots_.Place(at, path, core::WallOpens::OnTap, [this, at] {
          if (!State().OverlayShow.Truthy() && !State().GuardUp())
            ShowOwnOverlay("imageViewOverlay", "fade", platform::MakeParams({{"NoteIDs", ViewerIds(at)}}));
        });
      });
    }
  }

  platform::List ViewerIds(size_t at) const {
    platform::List ids;
    for (const std::string& id : ViewerNoteIds(pictures_, at)) ids.push_back(id);
    return ids;
  }

  void LeaveSection() override { ClearWall(); }

  core::RadioRow counts_;
  int activitiesOnly_ = 0;
  platform::TableView wall_;
  std::vector<WallPicture> pictures_;
  std::vector<WallRow> rows_;
  core::WallSlots slots_;
  platform::Lifetime downloads_;
};

platform::SceneRegistrar<PhotoWall<false>> registrar("carePlan_NotesImages");
platform::SceneRegistrar<PhotoWall<true>> family("carePlan_NotesFFImages");

}  // namespace
}  // namespace careplan
