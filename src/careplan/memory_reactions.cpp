// The reactions recorded for one memory, newest as the home orders them:
// how the resident reacted, the comment, and who showed the memory when.
#include <vector>

#include "careplan/memories_look.h"
#include "careplan/memories_rules.h"
#include "careplan/replies.h"
#include "core/overlay_screen.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The window runs from x 92 to 932 and from y 59 to 709.
constexpr double kListLeft = 120, kListTop = 142, kListWidth = 784, kListHeight = 548;
// Below the heading 510 of the list's 548 remain, which shows four whole rows and part of a fifth.
constexpr double kHeadingHeight = 38, kRowHeight = 112;
// The note column ends at 550, 16 short of the next one, which ends at 772 inside the list's 784.
constexpr double kFaceX = 60, kNoteX = 130, kNoteWidth = 420, kByX = 566, kByWidth = 206;

// The overlay keeps the memory's id when it opens, fetches the reactions once it is on screen, and
// builds the table from the reply. The table then calls back into DrawRow for each row it renders.
class MemoryReactions final : public core::OverlayScreen {
 public:
  MemoryReactions() : OverlayScreen({.title = "View memory reactions..."}) {}

 private:
  void Opening(const platform::Params& params) override { memoryId_ = platform::Field(params, "MemoryBoxID").Text(); }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("GetCarePlanMemoryReactions", {memoryId_}, [this](const std::string& reply) {
      reactions_ = MemoryReactionRows(CutReply(reply));
      // With no reactions neither the frame nor the table is made.
      if (!reactions_.empty()) List();
    });
  }

  // The frame is 4 wider and higher than the table and goes in first, so its edge shows around the
  // rows.
  void List() {
    DisplayObject frame =
        platform::NewRect(kListLeft + kListWidth / 2, kListTop + kListHeight / 2, kListWidth + 4, kListHeight + 4);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1.5);
    Body().Insert(frame);
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kListHeight,
                                 .isBounceEnabled = false,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    Body().Insert(list_.View());
    // The heading has to be the first row inserted, because DrawRow knows it by index 1.
    list_.InsertRow({.height = kHeadingHeight, .rowColor = theme::kBand});
    for (size_t i = 0; i < reactions_.size(); ++i) list_.InsertRow({.height = kRowHeight});
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject group(row.group);
    if (row.index == 1) {
      group.Insert(core::PlacedText("Reaction", {.x = kFaceX,
                                                 .y = 9,
                                                 .size = 15,
                                                 .font = "Arial-Bold",
                                                 .color = theme::kNavy,
                                                 .maxWidth = 110,
                                                 .anchorX = 0.5}));
      group.Insert(core::PlacedText(
          "Note", {.x = kNoteX, .y = 9, .size = 15, .font = "Arial-Bold", .color = theme::kNavy, .maxWidth = 200}));
      group.Insert(core::PlacedText(
          "Recorded By",
          {.x = kByX, .y = 9, .size = 15, .font = "Arial-Bold", .color = theme::kNavy, .maxWidth = kByWidth}));
      return;
    }
    // Rows count from 1 and the heading takes the first, so row 2 draws reactions_[0]. An index
    // past the end draws nothing.
    size_t k = static_cast<size_t>(row.index - 2);
    if (k >= reactions_.size()) return;
    const MemoryReactionRow& r = reactions_[k];
    int code = EmotionCode(r.Emotion);
    // A reaction off the scale gets no face or caption, but its note and who recorded it are still
    // drawn.
    if (code != 0) {
      group.Insert(platform::NewImage(EmotionPicture(code), 52, 52).SetPosition(kFaceX, 40));
      group.Insert(
          core::PlacedText(EmotionCaption(code),
                           {.x = kFaceX, .y = 72, .size = 14, .font = "Arial-Bold", .maxWidth = 110, .anchorX = 0.5}));
    }
    // The box is 96 high, leaving 8 above and below it in the row. A note too long for that
    // scrolls within its own row.
    group.Insert(MemoryTextBox({.text = r.Note,
                                .left = kNoteX,
                                .top = 8,
                                .width = kNoteWidth,
                                .height = kRowHeight - 16,
                                .fill = theme::kMist}));
    group.Insert(core::PlacedText(r.ShownBy, {.x = kByX, .y = 14, .size = 14, .maxWidth = kByWidth}));
    group.Insert(core::PlacedText(r.DateShown,
                                  {.x = kByX, .y = 38, .size = 13, .color = theme::kSoftInk, .maxWidth = kByWidth}));
  }

  std::string memoryId_;
  // DrawRow reads this each time a row is rendered, so it must keep its contents and order for as
  // long as the table stands.
  std::vector<MemoryReactionRow> reactions_;
  platform::TableView list_;
};

// Other screens open this overlay by the name given here.
platform::SceneRegistrar<MemoryReactions> registrar("MemoryReactions");

}  // namespace
}  // namespace careplan
