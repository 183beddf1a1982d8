/*
 * Stacks captions, lines, text boxes and picture frames into a column by moving one cursor, y_,
 * downwards. The methods that add an item draw it into content_ at y_, note where it began in
 * starts_, and then move y_ past it. No scroll view exists while this goes on: the destructor
 * picks the visible height from starts_ and y_ and only then puts content_ into a scroller. A
 * Sheet must therefore go out of scope before its column can scroll. A frame from PictureFrame can
 * be filled afterwards through DrawInFrame, since its room is already taken.
 */
#include "medication/medication_sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"

namespace medication {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

constexpr double kLineHeight = 46, kBottomPadding = 12;
constexpr double kCaptionSize = 15, kValueSize = 15;

DisplayObject Words(const std::string& text, const std::string& font, platform::Color colour) {
  return platform::NewText({.text = text, .font = font, .size = kValueSize, .color = colour});
}

}  // namespace

// The holder goes into the parent at once, so the sheet keeps its place among the parent's
// children although the scroller inside it is made only on destruction.
Sheet::Sheet(DisplayObject parent, double left, double top, double width, double height)
    : holder_(platform::NewGroup()),
      content_(platform::NewGroup()),
      left_(left),
      top_(top),
      width_(width),
      height_(height) {
  parent.Insert(holder_);
}

Sheet::~Sheet() {
  // A sheet longer than its room ends at rest between two of its items, so
  // that its foot never shows an item cut across: the last item that would
  // be cut waits, whole, below the foot.
  double shown = height_;
  // The padding counts as content because the scroller adds it below the last item. A column that
  // fits with it keeps the full height.
  if (y_ + kBottomPadding > height_) {
    double best = 0;
    for (double start : starts_)
      if (start <= height_) best = std::max(best, start);
    // With a height of 622 and twenty plain lines, the items start at 8, 54, 100 and so on; the
    // last start within the room is 606, so the sheet is shown 606 high. When the best start lies
    // in the upper half, as with one very tall item, the full height is kept and that item is cut
    // rather than most of the room lost.
    if (best >= height_ / 2) shown = best;
  }
  platform::ScrollView scroller({.left = left_,
                                 .top = top_,
                                 .width = width_,
                                 .height = shown,
                                 .horizontalScrollDisabled = true,
                                 .backgroundColor = std::nullopt,
                                 .bottomPadding = kBottomPadding});
  scroller.Content().Insert(content_);
  holder_.Insert(scroller.View());
  core::ShowScrollCue(scroller, platform::colors::kWhite);
}

void Sheet::Heading(const std::string& text, std::function<void()> viewMore) {
  starts_.push_back(y_);
  double y = y_ + 22;
  DisplayObject caption = core::CreateBoxedLabelBold({.text = text, .x = 0, .y = y});
  // The caption is made centred on x: set its left edge at the margin.
  caption.SetX(8 + caption.ContentBounds().Width() / 2);
  content_.Insert(caption);
  // Beside the caption, where a panel standing to the right never covers it.
  if (viewMore) content_.Insert(Item(ViewMore(std::move(viewMore)), 16 + caption.ContentBounds().Width(), 124, y));
  y_ += kLineHeight;
}

void Sheet::Line(const std::vector<SheetItem>& items) {
  // An empty list takes no height and notes no start; it must leave before the division by the
  // item count below.
  if (items.empty()) return;
  starts_.push_back(y_);
  // The width less a margin of 8 at either side, in equal parts: on a sheet 480 wide two items get
  // 232 each and start at 8 and 240.
  double share = (width_ - 16) / static_cast<double>(items.size());
  double y = y_ + kLineHeight / 2;
  double left = 8;
  for (const SheetItem& item : items) {
    // A button takes only its own room; the items before it share the rest.
    content_.Insert(Item(item, left, share, y));
    left += share;
  }
  y_ += kLineHeight;
}

// Builds one item around the centre line y and leaves the inserting to the caller. The caption
// comes first and pushes x to the right; the value, tick or button then starts at x.
DisplayObject Sheet::Item(const SheetItem& item, double left, double width, double y) {
  DisplayObject group = platform::NewGroup();
  double x = left;
  if (!item.caption.empty()) {
    DisplayObject caption = Words(item.caption, "Arial-Bold", theme::kInk);
    caption.SetFontSize(kCaptionSize);
    // Holding the caption to 60% of the share keeps room for what follows it, however long the
    // caption is.
    core::ResizeLabelForMaxWidth(caption, width * 0.6);
    caption.SetAnchor(0, 0.5).SetPosition(x, y);
    group.Insert(caption);
    x += caption.ContentBounds().Width() + 8;
  }
  // What the caption leaves of the share, less a gap of 6. With left 8, width 232 and a caption
  // 100 wide, x is 116 and the room is 118.
  double room = left + width - x - 6;
  switch (item.kind) {
    case SheetItem::Kind::Value: {
      platform::Color colour = item.emphasis ? theme::kValueInk : theme::kInk;
      DisplayObject value = Words(item.value, item.emphasis ? "Arial-Bold" : "Arial", colour);
      if (item.boxWidth > 0) {
        DisplayObject box = platform::NewRoundedRect(x + item.boxWidth / 2, y, item.boxWidth, 30, theme::kRadius);
        box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
        group.Insert(box);
        core::ResizeLabelForMaxWidth(value, item.boxWidth - 16);
        value.SetAnchor(0, 0.5).SetPosition(x + 8, y);
      } else {
        // In a narrow share the caption and gaps can use up nearly everything or more, so the
        // value's limit is kept at 20 or above and never reaches zero or below.
        core::ResizeLabelForMaxWidth(value, std::max(room, 20.0));
        value.SetAnchor(0, 0.5).SetPosition(x, y);
      }
      group.Insert(value);
      if (item.underline && !item.value.empty()) {
        // Measured after the value was fitted, so that the underline is as long as the text that
        // is shown.
        double w = value.ContentBounds().Width();
        group.Insert(platform::NewLine({{x, y + 10}, {x + w, y + 10}}, colour, 1));
      }
      break;
    }
    case SheetItem::Kind::Tick: {
      // Read only: a touch puts the tick straight back as it was.
      bool on = core::SwitchStartsOn(item.value);
      // The callback needs the switch that it belongs to, which exists only once CreateYesNoButton
      // returns. It therefore captures a shared holder, which is made empty first and filled by
      // the assignment.
      auto holder = std::make_shared<platform::Switch>();
      *holder = core::CreateYesNoButton(
          {.left = x, .top = y - 22, .initState = on ? 1 : 0, .onSwitch = [holder, on](const core::SwitchEvent&) {
             holder->SetState(on);
           }});
      group.Insert(holder->View());
      break;
    }
    case SheetItem::Kind::Button:
      // A label wins over a picture: the picture is used only when the label is empty.
      if (!item.label.empty()) {
        group.Insert(core::SmallButton(
            {.text = item.label, .listener = core::OnRelease(item.action), .id = item.label, .x = x + 50, .y = y}));
        break;
      }
      group.Insert(core::StandardImage({.name = item.picture,
                                        .x = x + 60,
                                        .y = y,
                                        .listener = core::OnRelease(item.action),
                                        .width = 0,
                                        .height = 0}));
      break;
  }
  return group;
}

void Sheet::TextBox(const std::string& caption, const std::string& text, double width, double height) {
  // Noted before the caption is drawn, so that the foot of the sheet can fall above the caption
  // but not between it and its box.
  starts_.push_back(y_);
  if (!caption.empty()) {
    DisplayObject label = Words(caption, "Arial-Bold", theme::kInk);
    label.SetAnchor(0, 0.5).SetPosition(8, y_ + 14);
    content_.Insert(label);
    y_ += 28;
  }
  double left = 8;
  DisplayObject frame = platform::NewRect(left + width / 2, y_ + height / 2 + 4, width + 8, height + 8);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
  content_.Insert(frame);
  platform::ScrollView box({.left = left + 4,
                            .top = y_ + 4,
                            .width = width,
                            .height = height,
                            .horizontalScrollDisabled = true,
                            .backgroundColor = std::nullopt,
                            .keepScrollBar = true});
  DisplayObject words = platform::NewGroup();
  words.SetPosition(2, 0);
  // The words start at 2 and wrap at the width less 10, which leaves 8 clear at the right edge.
  AddWrappedLines(words, text, width - 10, "Arial", 14, theme::kInk);
  box.Content().Insert(words);
  content_.Insert(box.View());
  core::ShowScrollCue(box, platform::colors::kWhite);
  // The frame is 8 higher than the box, so 10 remain as a gap below it. A captioned box of the
  // default height 50 takes 28 + 68 = 96 in all.
  y_ += height + 18;
}

// The returned group has its origin at the centre of the frame, so a picture placed at (0, 0) is
// centred. The full height is taken now, and a picture that comes later moves nothing below it.
DisplayObject Sheet::PictureFrame(const std::string& caption, double width, double height) {
  starts_.push_back(y_);
  if (!caption.empty()) {
    DisplayObject label = Words(caption, "Arial-Bold", theme::kInk);
    label.SetAnchor(0, 0.5).SetPosition(8, y_ + 14);
    content_.Insert(label);
    y_ += 28;
  }
  DisplayObject frame = platform::NewGroup();
  frame.SetPosition(8 + width / 2 + 4, y_ + height / 2 + 4);
  DisplayObject border = platform::NewRect(0, 0, width + 8, height + 8);
  border.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
  // The border must stay the first child: DrawInFrame reads the frame's size from child 0.
  frame.Insert(border);
  content_.Insert(frame);
  y_ += height + 18;
  return frame;
}

double AddWrappedLines(DisplayObject group, const std::string& text, double width, const std::string& font, double size,
                       platform::Color colour) {
  auto measure = [&](const std::string& t) { return platform::MeasureText({.text = t, .font = font, .size = size}); };
  // Rounded up to a whole unit, since each line is placed a multiple of this below the first.
  double lineHeight = std::ceil(measure("Ag").y);
  std::vector<std::string> lines;
  for (const std::string& paragraph : core::split(text + "\n", "\n")) {
    std::string line;
    for (const std::string& word : core::split(paragraph + " ", " ")) {
      std::string longer = line;
      if (!longer.empty()) longer += " ";
      longer += word;
      // A word is never moved down from an empty line, so one wider than the width gets a line to
      // itself and is fitted when drawn. If "aa bb" fits and "aa bb cc" does not, "aa bb" is
      // stored and "cc" opens the next line.
      if (!line.empty() && measure(longer).x > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(line);
  }
  double y = 0;
  for (const std::string& line : lines) {
    // A blank line makes no text object but still moves y on, which keeps the gaps between
    // paragraphs.
    if (!line.empty()) {
      DisplayObject t = platform::NewText({.text = line, .font = font, .size = size, .color = colour});
      core::ResizeLabelForMaxWidth(t, width);
      t.SetAnchor(0, 0).SetPosition(0, y);
      group.Insert(t);
    }
    y += lineHeight;
  }
  return lineHeight;
}

// Takes 12 units with the rule in the middle. It notes no start, so the foot of the sheet is not
// lined up on a separator.
void Sheet::Separator() {
  content_.Insert(platform::NewLine({{8, y_ + 6}, {width_ - 8, y_ + 6}}, theme::kLine, 1));
  y_ += 12;
}

void Sheet::Space(double units) { y_ += units; }

void DrawInFrame(DisplayObject frame, const std::string& path) {
  if (!frame || path.empty()) return;
  DisplayObject border = frame.Child(0);
  // Takes off the 8 that PictureFrame added to the border, which gives back the size asked for
  // there.
  double w = border.Width() - 8, h = border.Height() - 8;
  DisplayObject picture = platform::NewImageFile(path);
  // A file that gives no picture, or one without width, leaves the frame blank, and nothing is
  // scaled from a zero width.
  if (!picture || picture.Width() <= 0) {
    picture.Remove();
    return;
  }
  picture.SetPosition(0, 0);
  core::fitImage(picture, w, h);
  frame.Insert(picture);
}

// Here x is the left edge and y the vertical centre. The title is returned without being inserted,
// so the caller has to put it into its group.
DisplayObject TitleText(const std::string& text, double x, double y, double maxWidth) {
  DisplayObject title = platform::NewText({.text = text, .font = "Poppins-Bold", .size = 20, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(title, maxWidth);
  title.SetAnchor(0, 0.5).SetPosition(x, y);
  return title;
}

}  // namespace medication
