/*
 * Lays the form out from top to bottom. DrawSections keeps a running y, asks for the height that
 * each question's answer took, and moves on by the taller of question and answer. What may have to
 * be shown again is kept in a DrawnForm under the same section and question indices, so those
 * indices are the only link between the drawing and the data. Touches and edits leave through
 * FormHooks with these indices; nothing here changes an answer. The frames of chosen responses are
 * drawn hidden, so ShowChoices has to run after DrawSections, even for answers that were already
 * selected.
 */
#include "custommonitoring/simple_form_look.h"

#include <algorithm>

#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"

namespace custommonitoring {

namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// A caption of a response: the blue of the kit's choices.
constexpr platform::Color kResponseInk = theme::kAccent;
// The frame of a chosen response: navy, as the designer's preview of the
// form marks it (red would read as a wrong answer).
constexpr platform::Color kChosenFrame = theme::kNavy;
constexpr double kQuestionSize = 16, kCaptionSize = 15, kTileSize = 13;
// A tile is drawn 10 wider than kTileWidth, so 90 of each pitch of 100 is tile and 10 is gap.
constexpr double kRowMin = 60, kTileWidth = 80, kTilePitch = 100;

// Height of the text wrapped at this width, and 0 for empty text without measuring. Font and size
// must match those the text is drawn with, or the rows below are placed by a wrong height.
double TextHeight(const std::string& text, double width, double size, const std::string& font = "Arial") {
  if (text.empty()) return 0;
  return platform::MeasureText({.text = text, .width = width, .font = font, .size = size}).y;
}

// The frame, 4 wide and 5 outside the box of (cx, cy, w, h).
DisplayObject Mark(double cx, double cy, double w, double h) {
  // The outline runs 7 outside the box on each side, and half of the 4 wide stroke reaches back
  // in, which leaves the 5 clear. A box of 80 by 40 gets an outline of 94 by 54.
  DisplayObject frame = platform::NewRect(cx, cy, w + 14, h + 14);
  frame.SetFill(platform::Color::Clear()).SetStroke(kChosenFrame, 4);
  // Hidden at first, whatever the response holds; ShowChoices alone turns it on.
  frame.SetVisible(false);
  return frame;
}

// A response's face centred on (cx, cy): its caption, its picture, or the
// placeholder of a picture that could not be fetched. Returns its size.
platform::Point Face(DisplayObject parent, const Response& r, double cx, double top, double captionWidth,
                     double captionSize) {
  // A caption hangs from its top edge, while pictures and placeholders are placed by their centre,
  // hence the top + h / 2 further down.
  if (!r.IsPicture()) {
    double h = TextHeight(r.text, captionWidth, captionSize, "Arial-Bold");
    DisplayObject caption = platform::NewText({.text = r.text,
                                               .width = captionWidth,
                                               .font = "Arial-Bold",
                                               .size = captionSize,
                                               .align = platform::Align::Center,
                                               .color = kResponseInk});
    caption.SetAnchor(0.5, 0).SetPosition(cx, top);
    parent.Insert(caption);
    return {captionWidth, h};
  }
  // A width or height of 0 or less counts as 100. Vertical and Horizontal work out the same
  // fallback before they call Face, so a change here has to be made there too.
  double w = r.width > 0 ? r.width : 100, h = r.height > 0 ? r.height : 100;
  // The placeholder takes the full size of the picture, so the layout and the chosen frame are the
  // same with or without the file.
  if (r.file.empty()) {
    DisplayObject box = platform::NewRect(cx, top + h / 2, w, h);
    box.SetFill(theme::kMist).SetStroke(theme::kFrame, 1);
    parent.Insert(box);
    parent.Insert(core::PlacedText("No picture", {.x = cx,
                                                  .y = top + h / 2,
                                                  .size = 12,
                                                  .color = theme::kSoftInk,
                                                  .maxWidth = w - 4,
                                                  .anchorX = 0.5,
                                                  .anchorY = 0.5}));
    return {w, h};
  }
  DisplayObject picture = platform::NewImageFile(r.file);
  // With the aspect kept, the picture may fill only part of w by h. The returned size, the thin
  // frame and the chosen frame still follow the whole box.
  if (r.maintainAspect) {
    core::fitImage(picture, w, h);
  } else {
    picture.SetSize(w, h);
  }
  picture.SetPosition(cx, top + h / 2);
  parent.Insert(picture);
  if (r.addFrame) {
    DisplayObject frame = platform::NewRect(cx, top + h / 2, w + 2, h + 2);
    frame.SetFill(platform::Color::Clear()).SetStroke(theme::kFrame, 1);
    parent.Insert(frame);
  }
  return {w, h};
}

// A touch target over (cx, cy, w, h) that chooses at the start of a touch.
void Target(DisplayObject parent, double cx, double cy, double w, double h, std::function<void()> act) {
  DisplayObject hit = platform::NewRect(cx, cy, w, h);
  hit.SetFill(platform::Color::Clear());
  // Only the start of a touch acts, so holding or moving the finger does not toggle the response
  // again. The handler owns its copy of act, as it runs long after the drawing code has returned.
  hit.OnTouch([act = std::move(act)](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Began) act();
    return true;
  });
  parent.Insert(hit);
}

// The responses one under another; returns the height taken.
double Vertical(DisplayObject parent, const Question& q, const SectionColumns& c, double top, DrawnQuestion& drawn,
                const std::function<void(size_t)>& choose) {
  double y = top;
  double cx = c.answerLeft + c.answerWidth / 2;
  for (size_t i = 0; i < q.responses.size(); ++i) {
    const Response& r = q.responses[i];
    // The height is needed before the face is drawn, to centre it in its row. It must be got with
    // the same width, size and font that Face uses.
    double faceHeight = r.IsPicture() ? (r.height > 0 ? r.height : 100)
                                      : TextHeight(r.text, c.answerWidth - 20, kCaptionSize, "Arial-Bold");
    // A row leaves at least 10 above and below its face and is never lower than 60. A picture 100
    // high gives a row of 120 with the face 10 down; a caption 18 high gives a row of 60 with the
    // face 21 down.
    double row = std::max(kRowMin, faceHeight + 20);
    double faceTop = y + (row - faceHeight) / 2;
    platform::Point size = Face(parent, r, cx, faceTop, c.answerWidth - 20, kCaptionSize);
    DisplayObject mark = Mark(cx, faceTop + size.y / 2, size.x, size.y);
    parent.Insert(mark);
    // One mark is pushed for each response, in order, as ShowChoices pairs marks[r] with
    // responses[r].
    drawn.marks.push_back(mark);
    // The whole row can be touched, not just the face. The index is captured by value because the
    // loop variable is gone when the touch comes.
    Target(parent, cx, y + row / 2, c.answerWidth, row, [choose, i] { choose(i); });
    parent.Insert(platform::NewLine({{c.answerLeft, y + row}, {c.answerLeft + c.answerWidth, y + row}}, theme::kLine));
    y += row;
  }
  return y - top;
}

// The responses side by side, in rows; returns the height taken.
double Horizontal(DisplayObject parent, const Question& q, const SectionColumns& c, double top, DrawnQuestion& drawn,
                  const std::function<void(size_t)>& choose) {
  double x = c.answerLeft, rowTop = top, rowHeight = 0;
  // A single choice gets 30 more below its last row, and also between rows where a worded answer
  // starts the new one.
  double extra = q.IsMulti() ? 0 : 30;
  for (size_t i = 0; i < q.responses.size(); ++i) {
    const Response& r = q.responses[i];
    double w = r.IsPicture() ? (r.width > 0 ? r.width : 100) : kTileWidth;
    double h =
        r.IsPicture() ? (r.height > 0 ? r.height : 100) : TextHeight(r.text, kTileWidth, kTileSize, "Arial-Bold");
    // With half the width for questions, answers start at 560. Pictures 100 wide go at 560, 680
    // and 800; at 920 the sum is 1090, over 1000, so the fourth wraps. Tiles go at 560, 660, 760
    // and 860; at 960 the sum is 1060, over 1050, so the fifth wraps.
    bool wraps = r.IsPicture() ? x + w / 2 + w + 20 > kFormWidth : x + kTilePitch > kFormWidth + 50;
    // The first response of a row stays there however wide it is; without this test a wide picture
    // would leave an empty row above itself.
    if (wraps && x > c.answerLeft) {
      rowTop += rowHeight + 20 + (r.IsPicture() ? 0 : extra);
      rowHeight = 0;
      x = c.answerLeft;
    }
    double cx = x + w / 2;
    if (!r.IsPicture()) {
      // A worded answer stands on a tile of its own, a finger's height at
      // least, so that its caption never floats over empty space.
      double tileHeight = std::max(theme::kTouchTarget, h + 16);
      DisplayObject tile = platform::NewRoundedRect(cx, rowTop + 10 + tileHeight / 2, w + 10, tileHeight, 6);
      tile.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
      parent.Insert(tile);
      // The caption is centred in the tile by its measured height h, which is why the tile's
      // height is settled first.
      Face(parent, r, cx, rowTop + 10 + (tileHeight - h) / 2, kTileWidth, kTileSize);
      // The frame goes round the tile, not round the caption, so the size that Face returns is not
      // used here.
      DisplayObject mark = Mark(cx, rowTop + 10 + tileHeight / 2, w + 10, tileHeight);
      parent.Insert(mark);
      drawn.marks.push_back(mark);
      Target(parent, cx, rowTop + 10 + tileHeight / 2, w + 10, tileHeight, [choose, i] { choose(i); });
      rowHeight = std::max(rowHeight, tileHeight);
      x += kTilePitch;
      continue;
    }
    platform::Point size = Face(parent, r, cx, rowTop + 10, kTileWidth, kTileSize);
    DisplayObject mark = Mark(cx, rowTop + 10 + size.y / 2, size.x, size.y);
    parent.Insert(mark);
    drawn.marks.push_back(mark);
    // The target reaches 5 past the picture at each side and 7 above and below it.
    Target(parent, cx, rowTop + 10 + size.y / 2, w + 10, size.y + 14, [choose, i] { choose(i); });
    rowHeight = std::max(rowHeight, h);
    x += r.IsPicture() ? w + 20 : kTilePitch;
  }
  // Without responses no row was started, so the spacing below must not be added either.
  if (q.responses.empty()) return 0;
  return rowTop - top + rowHeight + 20 + extra;
}

}  // namespace

// At 50 per cent the questions run from 60 to 500 and the answers from 560 to 970. ReadSections
// keeps the percentage within 10 to 90, which keeps both widths above zero: 40 for the questions
// at 10, 10 for the answers at 90.
SectionColumns ColumnsOf(double w) {
  return {.questionLeft = 60,
          .questionWidth = 10 * w - 60,
          .answerLeft = 10 * w + 60,
          .answerWidth = kFormWidth - (10 * w + 90)};
}

// Counts from 1, so section 0, question 2 gives txtCustomQ1_3. The underscore keeps 1_11 and 11_1
// apart. Drawing the list and setting its value must use the same name.
std::string DropDownName(size_t section, size_t question) {
  return "txtCustomQ" + std::to_string(section + 1) + "_" + std::to_string(question + 1);
}

DrawnForm DrawSections(DisplayObject content, const std::vector<Section>& sections, const FormHooks& hooks) {
  DrawnForm drawn;
  double y = 20;
  for (size_t s = 0; s < sections.size(); ++s) {
    const Section& section = sections[s];
    SectionColumns c = ColumnsOf(section.width);
    // Every question gets an entry, drawn or not, so that the indices agree with the sections. The
    // inner vector has its full size at once, which keeps the reference d below valid while the
    // question is drawn.
    drawn.questions.emplace_back(section.questions.size());
    if (section.showHeading) {
      std::string heading = (section.showNumber ? section.number + ". " : "") + section.name;
      content.Insert(core::PlacedText(
          heading,
          {.x = 30, .y = y, .size = 19, .font = "Arial-Bold", .color = theme::kNavy, .width = kFormWidth - 60}));
      y += TextHeight(heading, kFormWidth - 60, 19, "Arial-Bold") + 16;
    }
    for (size_t q = 0; q < section.questions.size(); ++q) {
      const Question& question = section.questions[q];
      // A question that is not drawn takes no height and leaves its entry without marks.
      if (!question.IsDrawn()) continue;
      DrawnQuestion& d = drawn.questions[s][q];
      std::string text = (question.showNumber ? question.number + ". " : "") + question.text;
      content.Insert(
          core::PlacedText(text, {.x = c.questionLeft, .y = y, .size = kQuestionSize, .width = c.questionWidth}));
      double textHeight = TextHeight(text, c.questionWidth, kQuestionSize);
      double answerHeight = 0;
      // The hooks are copied into each handler, so the caller's FormHooks need not outlive this
      // call.
      auto choose = [hooks, s, q](size_t r) { hooks.choose(s, q, r); };
      if (question.answerType == kFreeText) {
        // The field is as tall as the question beside it, but at least 40. It is placed by its
        // centre: a question 72 high gives a field of 72 centred at y + 36.
        answerHeight = std::max(40.0, textHeight);
        core::MultilineEdit edit = core::MultilineLabelEdit(
            {.text = question.freeText,
             .x = c.answerLeft,
             .y = y + answerHeight / 2,
             .width = c.answerWidth,
             .height = answerHeight,
             .fontSize = 15,
             .saveListener = [hooks, s, q](int number,
                                           const std::string&) { hooks.text(s, q, core::GetMultiLineText(number)); },
             .title = text});
        content.Insert(edit.group);
        // The entry number is kept because the text is read back by it, as the save listener does.
        d.textEntry = edit.number;
      } else if (question.answerType == kDropDown) {
        core::ChoiceList rows;
        for (size_t r = 0; r < question.responses.size(); ++r) {
          const Response& response = question.responses[r];
          // A picture cannot stand in the list, so it is named by its place: the third response
          // reads Picture 3.
          rows.push_back({response.id, response.IsPicture() ? "Picture " + std::to_string(r + 1) : response.text});
        }
        std::string name = DropDownName(s, q);
        d.left = c.answerLeft;
        // The box is 30 high and placed by its centre, so 15 down puts its top edge level with the
        // question.
        d.y = y + 15;
        d.dropDown = core::SuperDropDown(
            {.width = c.answerWidth,
             .left = c.answerLeft,
             .y = d.y,
             .list = rows,
             .name = name,
             .selectFunction = [hooks, s, q](const std::string& n, double,
                                             double) { hooks.dropDown(s, q, core::GetListValue(n).Text()); },
             .boxHeight = 30,
             .modalTitle = question.text});
        // The text shown for a choice is the question's freeText, not the response's own text, so
        // whoever selects a response must set freeText with it, as ChooseFromDropDown does.
        for (const Response& r : question.responses)
          if (r.selected)
            d.dropDown.Insert(
                core::SetListValue({.name = name, .value = r.id, .text = question.freeText, .x = d.left, .y = d.y}));
        content.Insert(d.dropDown);
        answerHeight = 40;
      } else if (question.IsHorizontal()) {
        answerHeight = Horizontal(content, question, c, y, d, choose);
      } else {
        answerHeight = Vertical(content, question, c, y, d, choose);
      }
      // A question 36 high beside answers 120 high moves y by 144.
      y += std::max(textHeight, answerHeight) + 24;
    }
    if (section.separatorLine) {
      content.Insert(platform::NewLine({{20, y}, {kFormWidth - 20, y}}, theme::kFrame, 2));
      y += 24;
    }
  }
  drawn.height = y;
  return drawn;
}

// Safe to call with sections and drawing of different sizes, as each loop stops at the shorter
// one. Free texts and drop-downs have no marks and are passed over.
void ShowChoices(const DrawnForm& drawn, const std::vector<Section>& sections) {
  for (size_t s = 0; s < sections.size() && s < drawn.questions.size(); ++s)
    for (size_t q = 0; q < sections[s].questions.size() && q < drawn.questions[s].size(); ++q) {
      const Question& question = sections[s].questions[q];
      const DrawnQuestion& d = drawn.questions[s][q];
      for (size_t r = 0; r < d.marks.size() && r < question.responses.size(); ++r)
        platform::DisplayObject(d.marks[r]).SetVisible(question.responses[r].selected);
    }
}

}  // namespace custommonitoring
