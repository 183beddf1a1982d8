/*
 * Builds two panels that lie over a screen, a note with its attachment and a guidance text, and
 * cuts the reply that a note is read from. Both panels are one group whose dimming screen goes in
 * first, because later inserts are drawn on top of it. A panel is faded in once its parts are in
 * place and is then returned to the caller, who hears of the closing through `onClose`.
 */
#include "carereview/review_note_panel.h"

#include "careplan/note_pictures.h"
#include "careplan/replies.h"
#include "carereview/review_look.h"
#include "core/link/note_video.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/text_helpers.h"
#include "platform/transition.h"

namespace carereview {

namespace theme = core::theme;
using platform::DisplayObject;

namespace {

// The search resumes after the inserted text, so a replacement is not searched again: "&amp;amp;"
// becomes "&amp;" in one call, not "&". `from` must not be empty, as find would then match
// everywhere and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

void FadeIn(DisplayObject group) {
  group.SetAlpha(0);
  platform::TransitionTo(group, {.alpha = 1, .time = 350});
}

}  // namespace

core::Rows NoteDetailRows(const std::string& reply) {
  std::string text = ReplaceAll(reply, "&amp;", "&");
  // Has to follow the first pass, which turns "&amp;amp;" into "&amp;"; dropping "amp;" here
  // leaves "&". In the same way "&amp;gt;" is "&gt;" by now, ready for CutReply to make it ">".
  text = ReplaceAll(text, "amp;", "");
  return careplan::CutReply(text, {.greaterThan = true});
}

DisplayObject NotePanel(const platform::Guard& owner, const NoteDetailRow& note, const std::string& noteId,
                        std::function<void()> onClose) {
  DisplayObject panel = platform::NewGroup();
  panel.Insert(core::FadeScreen());
  panel.Insert(core::StandardOverlay({.title = "Note Detail...", .onClose = core::OnRelease(std::move(onClose))}));
  constexpr double kLeft = 140, kWidth = 744;
  DisplayObject name =
      platform::NewText({.text = note.ClientName, .font = "Arial-Bold", .size = 24, .color = theme::kNavy});
  core::ResizeLabelForMaxWidth(name, kWidth);
  name.SetAnchor(0, 0.5).SetPosition(kLeft, 160);
  panel.Insert(name);
  DisplayObject when = Caption("Event Date / Time:", kLeft, 196, 15);
  panel.Insert(when);
  panel.Insert(Caption(note.DateTime, kLeft + when.Width() + 8, 196, 15).SetTextColor(theme::kSoftInk));
  panel.Insert(Caption("Note Detail:", kLeft, 226, 15));
  bool attachment = !note.HasImage.empty();
  // With an attachment the text gets a height of 130 and `below` is 240 + 130 + 12 = 382; without
  // one it gets 400 and `below` is 652.
  double textHeight = attachment ? 130 : 400;
  panel.Insert(LongText(note.NoteDetail, kLeft, 240, kWidth, textHeight));
  double below = 240 + textHeight + 12;
  if (attachment && !noteId.empty()) {
    // The attachment's centre: 382 + 150 = 532, so the frame, 280 high, spans 392 to 672.
    double y = below + 150;
    if (note.HasImage == "Has Image!") {
      DisplayObject frame = platform::NewRect(512, y, 550, 280);
      frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
      panel.Insert(frame);
      // The picture comes through a callback, possibly after the panel is built. This empty group
      // keeps its place in the drawing order, above the frame; an empty path or a file that yields
      // no image leaves the frame blank.
      DisplayObject holder = platform::NewGroup();
      panel.Insert(holder);
      careplan::NotePicture(holder.guard(), noteId, [holder, y](const std::string& path) mutable {
        if (path.empty()) return;
        DisplayObject picture = platform::NewImageFile(path);
        if (!picture) return;
        core::fitImage(picture, 546, 276);
        picture.SetPosition(512, y);
        holder.Insert(picture);
      });
    } else if (note.HasImage == "Has Video!") {
      panel.Insert(core::StandardImage(
          {.name = "playVideo.png",
           .x = 512,
           .y = y,
           .listener = core::OnRelease([owner, noteId] { core::AskToPlayNoteVideo(owner, noteId); }),
           .withFrame = true,
           .width = 270,
           .height = 180}));
    }
    // The space is taken whenever there is an attachment and a note id, whichever text HasImage
    // holds. `below` is then 682 and the author line stands at 692, under its limit of 700;
    // without an id it moves up to 392.
    below += 300;
  }
  DisplayObject by = Caption("Entered By:", kLeft, std::min(below + 10, 700.0), 15);
  panel.Insert(by);
  panel.Insert(Caption(note.EnteredBy + " " + note.EnteredWhen, kLeft + by.Width() + 8, std::min(below + 10, 700.0), 15)
                   .SetTextColor(theme::kSoftInk));
  FadeIn(panel);
  return panel;
}

DisplayObject GuidancePanel(const std::string& guidance, const std::string& levelCaption,
                            std::function<void()> onClose) {
  DisplayObject panel = platform::NewGroup();
  panel.Insert(core::FadeScreen());
  constexpr double kWidth = 760, kHeight = 520, kTop = 384 - kHeight / 2, kLeft = 512 - kWidth / 2 + 24;
  panel.Insert(core::DialogPanel(512, 384, kWidth, kHeight));
  DisplayObject title =
      platform::NewText({.text = "Level of Need - Guidance", .font = "Arial-Bold", .size = 20, .color = theme::kNavy});
  title.SetAnchor(0, 0.5).SetPosition(kLeft, kTop + 32);
  panel.Insert(title);
  DisplayObject close = core::StandardImage({.name = "closeWindow.png", .x = 512 + kWidth / 2 - 34, .y = kTop + 32});
  DisplayObject window = panel;
  close.OnTouch(core::OnRelease([window, onClose = std::move(onClose)]() mutable {
    // The panel is only faded here, not removed. `onClose` waits for the end of the fade, so it
    // must do any taking down.
    platform::TransitionTo(window, {.alpha = 0, .time = 350, .onComplete = onClose});
  }));
  panel.Insert(close);
  panel.Insert(LongText(guidance, kLeft, kTop + 64, kWidth - 48, kHeight - 150));
  double y = kTop + kHeight - 52;
  DisplayObject caption = Caption("Level of Need for this Domain:", kLeft, y, 16);
  panel.Insert(caption);
  panel.Insert(BoxedValue(levelCaption, kLeft + caption.Width() + 12, y, 170, 34));
  FadeIn(panel);
  return panel;
}

}  // namespace carereview
