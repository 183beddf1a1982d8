// One memory shown to the resident: who recorded it and who showed it last,
// its text, its pictures, video and web link as tiles, and the form that
// records how the resident reacted, with a comment and the choice to hide
// the memory. A saved reaction tells the list beneath with RecordsChanged 4.
#include <map>
#include <vector>

#include "careplan/memories_look.h"
#include "careplan/memories_rules.h"
#include "careplan/note_pictures.h"
#include "careplan/replies.h"
#include "core/link/note_video.h"
#include "core/overlay_screen.h"
#include "core/relatives.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr int kReactionSaved = 4;
// The portal's caption of the memory box, whose "Edit Care Plan" row lets a
// relative record reactions.
constexpr const char* kPortalCaption = "Memory Box Items";

// The full-size window: a title bar 70 high, then the memory, the tiles and
// the band of the reaction form.
constexpr double kLabelX = 30, kValueX = 190, kRowY = 100;
// The parts are stacked by hand with 12 between them: the description ends at 126 + 84 = 210, the
// tiles run from 222 to 472 and the form starts at 484. A change to one height has to be carried
// into the tops below it.
constexpr double kDescriptionTop = 126, kDescriptionHeight = 84;
constexpr TileRect kTileArea{30, 222, 964, 250};
constexpr double kTileGap = 12;
constexpr double kBandTop = 484, kBandBottom = 758;
constexpr double kFaceSize = 56, kStripLeft = 60, kStripWidth = 904, kFaceY = 524;
constexpr double kCommentY = 660, kCommentX = 230, kCommentWidth = 430, kCommentHeight = 76;
// The strip's covers: white at 0.6, so that the chosen reaction stands out.
constexpr double kCoverAlpha = 0.6;

// A value in a plain box, set smaller when long.
DisplayObject ValueBox(const std::string& text, double left, double y, double width) {
  DisplayObject g = platform::NewGroup();
  // The rectangle is placed by its centre, hence left + width / 2, while callers give the left
  // edge. The text keeps 8 clear at either end, which is the 16 taken off its greatest width.
  DisplayObject box = platform::NewRoundedRect(left + width / 2, y, width, 34, 6);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  g.Insert(box);
  DisplayObject t = platform::NewText({.text = text, .size = 15, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(t, width - 16);
  t.SetAnchor(0, 0.5).SetPosition(left + 8, y);
  g.Insert(t);
  return g;
}

// A picture fitted into a box without distortion; an empty handle when it
// cannot be drawn.
DisplayObject Fitted(DisplayObject picture, double cx, double cy, double w, double h) {
  // Testing the size first keeps the division below away from zero. The picture is removed here
  // because the caller gets an empty handle and could no longer remove it.
  if (picture.Width() <= 0 || picture.Height() <= 0) {
    picture.Remove();
    return {};
  }
  // The smaller ratio makes both sides fit: 400 by 200 into 100 by 100 gives min(0.25, 0.5), so
  // 100 by 50. A picture smaller than the box is enlarged by the same rule.
  double scale = std::min(w / picture.Width(), h / picture.Height());
  picture.SetScale(scale, scale).SetPosition(cx, cy);
  return picture;
}

// Works as a chain in which each step starts the next: Show settles whether reactions may be
// recorded, Request reads the memory, Download collects its pictures and Build draws the page and
// ends the wait with Ready. The order matters because Build reads mayRecord_, hidden_ and
// pictures_ as they stand at that moment and does not wait for later answers.
class MemoryShow final : public core::OverlayScreen {
 public:
  MemoryShow()
      : OverlayScreen({.title = "View your memory box item...",
                       .window = core::kFullPageOverlayWindow,
                       .titleRow = core::kFullPageTitleRow}) {}

 private:
  void Opening(const platform::Params& params) override { memoryId_ = platform::Field(params, "MemoryBoxID").Text(); }

  void Show(platform::Phase phase) override {
    // The other phases are passed over, so that they send no request of their own.
    if (phase != platform::Phase::Did) return;
    // Each request and download of the item holds the viewer until it ends.
    if (!core::RelativesMode()) return Request();
    // A relative records reactions only where the portal lets them edit.
    core::FetchPortalConfig(guard(), {.read = core::Holding([this](const core::PortalConfig& config) {
                                        mayRecord_ = config.On("Edit Care Plan", kPortalCaption);
                                        // Asked for inside the answer and not beside it, since
                                        // DrawForm reads mayRecord_ once, when the page is built.
                                        // If the configuration cannot be had, the wait ends and no
                                        // memory is requested.
                                        Request();
                                      }),
                                      .failed = [] { Ready(); }});
  }

  void Request() {
    // The wait has to outlast this reply because the pictures are still to come, hence ready =
    // false; Build ends it later, or Closing if the viewer goes first.
    FetchText("GetCarePlanMemory", {memoryId_}, core::Holding([this](const std::string& reply) {
                memory_ = ReadMemoryDetails(reply);
                // Taken from the memory before the form is drawn, so the switch opens in the state
                // already saved.
                hidden_ = memory_.StartsHidden();
                Download();
              }),
              {.ready = false});
  }

  // Every picture is fetched side by side; the view is built once all have
  // ended. A download that fails counts as ended and leaves its tile empty,
  // and one that ends after the viewer has closed reaches nobody.
  void Download() {
    // Counted in a loop of its own before any download starts. Were the count raised as downloads
    // start, a first picture that came back at once would make 1 == 1 and build the page without
    // the others.
    for (const MemoryItem& item : memory_.items)
      if (item.IsPicture()) ++awaited_;
    // With no pictures there is no callback to reach Build, so it is called directly.
    if (awaited_ == 0) return Build();
    for (const MemoryItem& item : memory_.items) {
      if (!item.IsPicture()) continue;
      MemoryPicture(guard(), item.ItemPath, core::Holding([this, n = item.number](const std::string& path) {
                      // Filed under the item's number because downloads may end in any order. A
                      // failed one files an empty path, which the tiles and the touch handler both
                      // test for.
                      pictures_[n] = path;
                      // With three pictures the first two arrivals only raise the count and the
                      // third builds the page.
                      if (++arrived_ == awaited_) Build();
                    }));
    }
  }

  void Build() {
    page_.Remove();
    page_ = platform::NewGroup();
    Body().Insert(page_);
    page_.Insert(core::PlacedText("Recorded By:", {.x = kLabelX, .y = kRowY, .font = "Arial-Bold", .anchorY = 0.5}));
    page_.Insert(ValueBox(memory_.RecordedBy, kValueX, kRowY, 300));
    page_.Insert(core::PlacedText("Last Shown By:", {.x = 530, .y = kRowY, .font = "Arial-Bold", .anchorY = 0.5}));
    page_.Insert(ValueBox(memory_.LastShown, 680, kRowY, 314));
    page_.Insert(core::PlacedText("Description:",
                                  {.x = kLabelX, .y = kDescriptionTop + 16, .font = "Arial-Bold", .anchorY = 0.5}));
    page_.Insert(MemoryTextBox({.text = memory_.Description,
                                .left = kValueX,
                                .top = kDescriptionTop,
                                .width = 994 - kValueX,
                                .height = kDescriptionHeight,
                                .size = 15,
                                .fill = platform::colors::kWhite,
                                .border = 1.5}));
    DrawTiles();
    DrawForm();
    // Set together with the Ready below, so that Closing knows the wait has been ended and does
    // not end it again.
    built_ = true;
    Ready();
  }

  void DrawTiles() {
    // The rectangles are matched to the items by index, so rects[i] is the place of items[i].
    std::vector<TileRect> rects = MemoryTiles(memory_.items.size(), kTileArea, kTileGap);
    for (size_t i = 0; i < rects.size(); ++i) {
      const MemoryItem& item = memory_.items[i];
      const TileRect& r = rects[i];
      double cx = r.left + r.width / 2, cy = r.top + r.height / 2;
      DisplayObject tile = platform::NewGroup();
      DisplayObject frame = platform::NewRoundedRect(cx, cy, r.width, r.height, 8);
      frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1.5);
      tile.Insert(frame);
      DisplayObject picture;
      if (item.IsPicture()) {
        // Looked up with find, as operator[] would add an entry for a picture that never came.
        // Without a usable path the tile is left as a bare frame.
        auto it = pictures_.find(item.number);
        if (it != pictures_.end() && !it->second.empty())
          picture = Fitted(platform::NewImageFile(it->second), cx, cy, r.width - 12, r.height - 12);
      } else if (!item.TilePicture().empty()) {
        // An item that is no picture shows the image it names for itself. The 12 taken off each
        // side leaves a margin of 6 inside the frame.
        picture = Fitted(platform::NewImage(item.TilePicture()), cx, cy, r.width - 12, r.height - 12);
      }
      if (picture) tile.Insert(picture);
      // The frame listens and not the picture, so a tile that has no picture can still be touched.
      // The item is fetched by index from memory_, which lives as long as the viewer does.
      frame.OnTouch([this, i](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) TileTouched(memory_.items[i]);
        return true;
      });
      page_.Insert(tile);
    }
  }

  void TileTouched(const MemoryItem& item) {
    // Touches are dropped while a request is running or a picture is already enlarged.
    if (State().NetworkCallOn.Truthy() || enlarged_.Exists()) return;
    if (item.IsLink()) {
      std::string address = item.LinkAddress();
      if (address.empty()) return;
      // Set before the browser takes over, and emptied again in Closing.
      State().CameraLoaded = 1;
      platform::OpenInBrowser(address);
    } else if (item.IsVideo()) {
      core::PlayNoteVideo(guard(), item.ItemPath);
    } else if (item.IsPicture()) {
      auto it = pictures_.find(item.number);
      if (it != pictures_.end() && !it->second.empty()) Enlarge(it->second);
    }
  }

  // The picture over the whole window, with its own close control.
  void Enlarge(const std::string& path) {
    enlarged_.Remove();
    enlarged_ = platform::NewGroup();
    // The form beneath takes no touch while the picture is shown; the
    // window's title row stays, with the picture's own title and close.
    const core::OverlayWindow in = Inside();
    DisplayObject block = platform::NewRect(in.CentreX(), in.top + in.height / 2, in.width - 4, in.height - 2);
    // Returning true uses up the touch, which keeps it from the tiles and the form under the
    // block.
    block.SetFill(platform::colors::kWhite).OnTouch([](const TouchEvent&) { return true; });
    enlarged_.Insert(block);
    DisplayObject title = platform::NewRect(Options().window.CentreX(), TitleMiddle(), Options().window.width - 40,
                                            core::kFullPageTitleRow - 8);
    title.SetFill(platform::colors::kWhite).OnTouch([](const TouchEvent&) { return true; });
    enlarged_.Insert(title);
    enlarged_.Insert(core::PlacedText("Your Image...", {.x = Options().window.left + 30,
                                                        .y = TitleMiddle(),
                                                        .size = 20,
                                                        .font = "Arial-Bold",
                                                        .color = theme::kNavy,
                                                        .anchorY = 0.5}));
    DisplayObject picture =
        Fitted(platform::NewImageFile(path), in.CentreX(), in.top + in.height / 2 - 4, in.width - 40, in.height - 20);
    if (picture) enlarged_.Insert(picture);
    // Closing the picture removes this group alone, so the reaction chosen and the comment typed
    // beneath are kept.
    enlarged_.Insert(core::StandardImage({.name = "closeWindow.png",
                                          .x = Options().window.Right() - core::kOverlayCloseInset,
                                          .y = TitleMiddle(),
                                          .listener = core::OnRelease([this] { enlarged_.Remove(); }),
                                          .width = core::kOverlayCloseSize,
                                          .height = core::kOverlayCloseSize}));
    // Goes into the window's group and not into page_, because it has to cover the title row as
    // well as the body.
    WindowGroup().Insert(enlarged_);
  }

  void DrawForm() {
    form_.Remove();
    form_ = platform::NewGroup();
    page_.Insert(form_);
    // Without the right to record, form_ stays an empty group: there is no button, and so no way
    // to reach Record.
    if (!mayRecord_) return;
    DisplayObject band = platform::NewRoundedRect(512, (kBandTop + kBandBottom) / 2, 984, kBandBottom - kBandTop, 10);
    band.SetFill(theme::kBand).SetStroke(theme::kFrame, 1.5);
    form_.Insert(band);
    // The faces have a group of their own so that DrawStrip can redraw them without disturbing the
    // comment box or the switch.
    strip_ = platform::NewGroup();
    form_.Insert(strip_);
    DrawStrip();
    form_.Insert(core::PlacedText("Further Comment?:",
                                  {.x = kStripLeft - 20, .y = kCommentY, .font = "Arial-Bold", .anchorY = 0.5}));
    // Record reads the comment by its number, GetMultiLineText(1), so edits left from before are
    // cleared before this one is made.
    core::DestroyMultiLineEdits();
    form_.Insert(core::MultilineLabelEdit({.text = "",
                                           .x = kCommentX,
                                           .y = kCommentY,
                                           .width = kCommentWidth,
                                           .height = kCommentHeight,
                                           .fontSize = 15,
                                           .id = "MemoryComment",
                                           .title = "Further Comment?"})
                     .group);
    form_.Insert(core::PlacedText("Hide this memory:", {.x = 700, .y = 628, .font = "Arial-Bold", .anchorY = 0.5}));
    // hidden_ holds the switch's state: it gives the starting position, takes each change, and is
    // what Record sends.
    platform::Switch toggle =
        core::CreateYesNoButton({.left = 860,
                                 .top = 628 - 21,
                                 .id = "HideMemory",
                                 .initState = hidden_ ? 1 : 0,
                                 .onSwitch = [this](const core::SwitchEvent& e) { hidden_ = e.isOn; }});
    form_.Insert(toggle.View());
    form_.Insert(core::StandardButton({.text = "Record Reaction",
                                       .listener = core::OnRelease([this] { Record(); }),
                                       .x = 840,
                                       .y = 706,
                                       .fontSize = 17,
                                       .bold = true,
                                       .width = 240,
                                       .height = 52}));
  }

  // The eight reactions side by side; all but the chosen one lie under a
  // cover, and a covered one is chosen by a touch.
  void DrawStrip() {
    while (strip_.NumChildren() > 0) strip_.Child(0).Remove();
    // Eight reactions in 904 get 113 each, which centres code 1 at 60 + 56.5 = 116.5 and code 8 at
    // 907.5.
    double slot = kStripWidth / kEmotionCount;
    // Codes start at 1 because 0 in chosen_ means that nothing is chosen; at first all the faces
    // are therefore covered.
    for (int code = 1; code <= kEmotionCount; ++code) {
      double cx = kStripLeft + slot * (code - 0.5);
      strip_.Insert(platform::NewImage(EmotionPicture(code), kFaceSize, kFaceSize).SetPosition(cx, kFaceY));
      DisplayObject caption = platform::NewText({.text = EmotionStripCaption(code),
                                                 .font = "Arial-Bold",
                                                 .size = 14,
                                                 .align = platform::Align::Center,
                                                 .color = theme::kInk});
      caption.SetAnchor(0.5, 0).SetPosition(cx, kFaceY + kFaceSize / 2 + 4);
      strip_.Insert(caption);
      // The chosen face gets no cover and so no listener: a choice can be moved to another face
      // but not taken back.
      if (code == chosen_) continue;
      // Centred at 548 and 104 high, the cover runs from 496 to 600, over the face (496 to 552)
      // and the caption that starts at 556. The 6 taken off the width keeps neighbouring covers
      // apart.
      DisplayObject cover = platform::NewRect(cx, kFaceY + 24, slot - 6, kFaceSize + 48);
      cover.SetFill(platform::colors::kWhite).SetAlpha(kCoverAlpha);
      cover.OnTouch([this, code](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) {
          chosen_ = code;
          // The redraw uncovers the new choice and covers the previous one.
          DrawStrip();
        }
        return true;
      });
      strip_.Insert(cover);
    }
  }

  void Record() {
    auto& s = State();
    if (s.NetworkCallOn.Truthy()) return;
    // Hiding counts as something to save, so a hidden memory may go without a reaction and is sent
    // with code 0. Switching hiding off without choosing a face is stopped here.
    if (chosen_ == 0 && !hidden_)
      return core::ShowSimpleAlert("No Reaction Selected",
                                   "You have not selected a " + s.ResidentNounL.Text() + " reaction.");
    // Put together before the confirmation is asked, so what is sent is the form as it stood when
    // the button was pressed.
    std::string body = MemoryReactionBody(memoryId_, s.StaffIndex.Text(), chosen_, core::GetMultiLineText(1), hidden_);
    ConfirmAndSave({.command = "SaveMemoryReaction",
                    .postData = body,
                    .pageIsNoReply = true,
                    .successWords = {"Completed"},
                    .savedTitle = "Shown Reaction Saved",
                    .savedText = "The reaction to this memory has been saved.",
                    .savedStays = true,
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          // Set before Leave, so that the list finds it once the overlay goes.
                          State().RecordsChanged = kReactionSaved;
                          Leave(platform::Effect::SlideLeft, 400);
                        },
                    .failedTitle = "Error",
                    .failedText = "Your records have not been saved. Please contact support."});
  }

  void Closing() override {
    // Closed while its pictures were still coming: the list may be left.
    if (!built_) Ready();
    core::DestroyMultiLineEdits();
    State().CameraLoaded = platform::Value();
  }

  // A saved reaction slides the memory away.
  void Leave(platform::Effect effect, double ms) {
    // Leave hides the overlay itself, so it also does the clean-up of closing, and before the
    // slide begins.
    Closing();
    State().OverlayShow = false;
    platform::HideOverlay(effect, ms);
  }

  // May follow a Closing that has already destroyed the edits; DrawForm too makes this call when
  // there may be none.
  void Left() override { core::DestroyMultiLineEdits(); }

  std::string memoryId_;
  MemoryDetails memory_;
  // Local picture paths by MemoryItem number; an empty path marks a failed download.
  std::map<int, std::string> pictures_;
  // Picture items to wait for, and downloads ended, failed ones included. Build runs when the two
  // meet.
  int awaited_ = 0, arrived_ = 0;
  // The reaction's code from 1 to kEmotionCount, or 0 for none.
  int chosen_ = 0;
  bool hidden_ = false;
  // Starts true because only relatives have it looked up; for anyone else it stays as it is.
  bool mayRecord_ = true;
  bool built_ = false;
  // form_ lies in page_ and strip_ in form_, so removing the page takes both along; enlarged_
  // hangs on the window and is removed by itself.
  DisplayObject page_, form_, strip_, enlarged_;
};

platform::SceneRegistrar<MemoryShow> registrar("MemoryShow");

}  // namespace
}  // namespace careplan
