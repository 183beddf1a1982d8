/*
 * Turns label requests into placed text objects. MakeLabel looks the member up in the table of
 * rows, gets its text options from LabelTextOptions, and uses the same row to place the text and
 * decide on its name. SuperLabel and SuperLabelNew make their text from a property record instead,
 * and both end in Assemble, which adds the scroll view, border or underline. MultilineLabel stands
 * apart and builds either one text or a stack of pieces. Text is created before it is placed,
 * because its measured size is needed to turn an edge into a centre.
 */
#include "core/toolkit/labels.h"

#include <map>

#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr Color kWhite = platform::colors::kWhite;
constexpr double kScreenCentreX = 512;

enum class Face { Fixed, Poppins, Mulish };
// Where x puts the text: its centre, its left edge, either by `centre`, or
// that with a negative x centring it on the screen.
enum class Across { Origin, Centre, LeftEdge, LeftOrCentre, ScreenLeftOrCentre };
// Where y puts it: its centre, or its top edge 10 units above y.
enum class Down { Origin, Centre, TopAbove10 };
enum class IdRule { Always, WithListener, Never };

// Everything that sets one member apart. sizeChange is added to the requested size; wraps and
// aligns decide whether the caller's width and align count at all.
struct Row {
  Face face;
  const char* font;  // for Face::Fixed
  double sizeChange;
  Color colour;
  bool wraps, aligns;
  Across across;
  Down down;
  IdRule id;
  bool byteColours;  // components above 1.1 are 0-255 values
};

// One row a member, in the order of LabelMember.
const Row& RowOf(LabelMember member) {
  using enum Across;
  // The member's enum value is the index, without a range check, so a new member needs its row at
  // the same place in this list; a row out of order gives members each other's looks.
  static const Row rows[] = {
      {Face::Fixed, "arial.ttf", 0, theme::kLabelInk, false, false, Origin, Down::Origin, IdRule::Always, false},
      {Face::Fixed, "arial.ttf", 0, theme::kLabelInk, false, false, LeftEdge, Down::Centre, IdRule::Never, false},
      {Face::Fixed, "arial.ttf", 0, theme::kWrappedLabelInk, true, false, LeftEdge, Down::TopAbove10,
       IdRule::WithListener, false},
      {Face::Fixed, "arialbd.ttf", 0, kWhite, false, false, ScreenLeftOrCentre, Down::Centre, IdRule::Always, true},
      {Face::Fixed, "ariblk.ttf", 0, kWhite, false, false, ScreenLeftOrCentre, Down::Centre, IdRule::Always, true},
      {Face::Fixed, "arialbd.ttf", 0, kWhite, true, false, LeftOrCentre, Down::Centre, IdRule::Always, false},
      {Face::Fixed, kSystemFont, 0, kWhite, true, true, Centre, Down::Centre, IdRule::Always, false},
      {Face::Poppins, "", -2, kWhite, true, true, Centre, Down::Centre, IdRule::Always, false},
      {Face::Fixed, "ariblk.ttf", 0, kWhite, true, true, Centre, Down::Centre, IdRule::Always, false},
      {Face::Mulish, "", 0, kWhite, true, true, Centre, Down::Centre, IdRule::Always, false},
      {Face::Fixed, "Poppins-Regular.ttf", 0, kWhite, false, false, ScreenLeftOrCentre, Down::Centre, IdRule::Always,
       true},
  };
  return rows[static_cast<int>(member)];
}

// The Poppins file comes first, then the Mulish one. Mulish repeats files: medium shares regular's
// and extraBold shares bold's. Keys are matched exactly, case included.
const std::map<std::string, std::pair<const char*, const char*>>& Weights() {
  static const std::map<std::string, std::pair<const char*, const char*>> weights = {
      {"light", {"Poppins-Light.ttf", "Mulish-Light.ttf"}},
      {"regular", {"Poppins-Regular.ttf", "Mulish-Regular.ttf"}},
      {"medium", {"Poppins-Medium.ttf", "Mulish-Regular.ttf"}},
      {"semibold", {"Poppins-SemiBold.ttf", "Mulish-SemiBold.ttf"}},
      {"bold", {"Poppins-Bold.ttf", "Mulish-Bold.ttf"}},
      {"extraBold", {"Poppins-ExtraBold.ttf", "Mulish-Bold.ttf"}},
  };
  return weights;
}

// A false flag counts as no weight, so past this test a bool weight can only be true.
bool NoWeight(const platform::Value& weight) { return weight.IsEmpty() || (weight.IsBool() && !weight.Flag()); }

Color ColourOf(const Row& row, const LabelOptions& o) {
  if (!o.color) return row.colour;
  Color c = *o.color;
  // A red of 255 is above 1.1, so (255, 128, 0) becomes about (1, 0.5, 0); alpha stays as given.
  if (row.byteColours && c.r > 1.1f) return Color{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a};
  return c;
}

}  // namespace

platform::Align AlignNamed(const std::string& align) {
  if (align == "center" || align == "centre") return platform::Align::Center;
  if (align == "right") return platform::Align::Right;
  return platform::Align::Left;
}

bool OnAndroid() { return platform::PlatformName() == "Android"; }

std::string GetPoppinsFontForWeight(const platform::Value& weight) {
  if (NoWeight(weight)) return "Poppins-Medium.ttf";
  if (weight.IsBool()) return "Poppins-Bold.ttf";
  if (weight.IsText()) {
    auto it = Weights().find(weight.Text());
    if (it != Weights().end()) return it->second.first;
  }
  // Reached by an unknown name and by a weight that is neither text nor bool, such as a number;
  // both get the default face, so the label is still drawn.
  platform::ConsoleLine(
      "Failed to set font weight in StandardLabelBoldWNew. Could not find a Poppins font with a weight of " +
      weight.Text());
  return "Poppins-Medium.ttf";
}

std::string GetMulishFontForWeight(const platform::Value& weight) {
  if (NoWeight(weight)) return "Mulish-Light.ttf";
  // A number lands here along with true and gives bold without a console line, unlike in the
  // Poppins lookup.
  if (!weight.IsText()) return "Mulish-Bold.ttf";
  auto it = Weights().find(weight.Text());
  if (it != Weights().end()) return it->second.second;
  platform::ConsoleLine(
      "Failed to set font weight in StandardLabelVBoldWNew. Could not find a Mulish font with a weight of " +
      weight.Text());
  return "Mulish-Light.ttf";
}

// Width and align pass through only where the row allows them. With a size change of -2, a
// requested 18 is drawn at 16.
platform::TextOptions LabelTextOptions(LabelMember member, const LabelOptions& o) {
  const Row& row = RowOf(member);
  std::string font = row.face == Face::Poppins  ? GetPoppinsFontForWeight(o.weight)
                     : row.face == Face::Mulish ? GetMulishFontForWeight(o.weight)
                                                : row.font;
  return {.text = o.text,
          .width = row.wraps ? o.width : 0,
          .font = font,
          .size = o.size + row.sizeChange,
          .align = row.aligns ? AlignNamed(o.align) : platform::Align::Left,
          .color = ColourOf(row, o)};
}

// Texts are placed by their centre, so a left edge is turned into a centre by adding half the
// measured width: x 100 with a width of 60 gives 130.
DisplayObject MakeLabel(LabelMember member, const LabelOptions& o) {
  const Row& row = RowOf(member);
  DisplayObject label = platform::NewText(LabelTextOptions(member, o));
  double w = label.Width(), h = label.Height();
  double x = 0, y = 0;
  switch (row.across) {
    case Across::Origin:
      break;
    case Across::Centre:
      x = o.x;
      break;
    case Across::LeftEdge:
      x = o.x + w / 2;
      break;
    case Across::LeftOrCentre:
      x = o.centre ? o.x : o.x + w / 2;
      break;
    case Across::ScreenLeftOrCentre:
      // The negative test comes first, so a negative x wins over centre, whatever its size.
      x = o.x < 0 ? kScreenCentreX : o.centre ? o.x : o.x + w / 2;
      break;
  }
  if (row.down == Down::Centre) y = o.y;
  // With y 200 and a height of 40 the centre is 210, which puts the top edge at 190.
  if (row.down == Down::TopAbove10) y = o.y - 10 + h / 2;
  label.SetPosition(x, y);
  label.SetTouchSize(theme::kTouchTarget);
  if (o.listener) label.OnTouch(o.listener);
  bool keepId = row.id == IdRule::Always || (row.id == IdRule::WithListener && o.listener);
  if (keepId && !o.id.empty()) label.SetName(o.id);
  return label;
}

// Sets the horizontal scale and leaves the vertical one: a width of 300 with maxWidth 200 gets an
// x scale of about 0.67. A label that fits keeps its scale.
void ResizeLabelForMaxWidth(DisplayObject label, double maxWidth) {
  double w = label.Width();
  if (w > maxWidth && w > 0) label.SetScale(maxWidth / w, label.YScale());
}

namespace {

DisplayObject BorderBox(double x, double y, double w, double h) {
  DisplayObject box = platform::NewRect(x, y, w, h);
  box.SetFill(kWhite).SetStroke(theme::kBoxLine, 1);
  return box;
}

// centreY is the view's middle, while the scroll view wants its top: centre 100 and height 60 give
// a top of 70.
platform::ScrollView TextScroller(double left, double centreY, double w, double h) {
  return platform::ScrollView({.left = left,
                               .top = centreY - h / 2,
                               .width = w,
                               .height = h,
                               .horizontalScrollDisabled = true,
                               .backgroundColor = std::nullopt});
}

void Decorate(DisplayObject text, const SuperLabelProps& p) {
  text.SetTouchSize(theme::kTouchTarget);
  if (p.listener) text.OnTouch(p.listener);
  if (!p.id.empty()) text.SetName(p.id);
}

// The shared tail of both property labels: scroll view or placed text,
// with the border and the underline around it.
DisplayObject Assemble(DisplayObject text, const SuperLabelProps& p, double scrollCentreY, bool underlineFromText) {
  DisplayObject group = platform::NewGroup();
  double w = text.Width(), h = text.Height();
  // Scroll must be present and 1. The view then takes its size from Width and Height, so both need
  // values; an absent Width counts as 0.
  bool scrolls = p.Scroll && *p.Scroll == 1;
  double width = p.Width.value_or(0);
  if (scrolls) {
    if (p.Border == 1) group.Insert(BorderBox(p.Left + width / 2, p.Top, width + 10, p.Height + 10));
    platform::ScrollView scroller = TextScroller(p.Left, scrollCentreY, width, p.Height);
    // Replaces the caller's placement: inside the scroll view the text hangs from its top left
    // corner at the content's origin.
    text.SetAnchor(0, 0).SetPosition(0, 0);
    scroller.Content().Insert(text);
    group.Insert(scroller.View());
    // Returns before the underline, which scrolling labels do not get.
    return group;
  }
  // Ten units more in width and height leave a margin of 5 on each side of the text.
  if (p.Border == 1) group.Insert(BorderBox(text.X(), text.Y(), w + 10, h + 10));
  group.Insert(text);
  if (p.Underline == 1) {
    double from = underlineFromText ? text.X() - w / 2 : p.Left;
    double lineY = p.Top + h;
    group.Insert(platform::NewLine({{from, lineY}, {from + w, lineY}}, p.color.value_or(platform::colors::kBlack)));
  }
  return group;
}

}  // namespace

DisplayObject SuperLabel(const SuperLabelProps& p) {
  // Bold decides first; at other values a given Width selects Arial, and its absence the system
  // font.
  std::string font = p.Bold == 2 ? "ariblk.ttf" : p.Bold == 1 ? "arialbd.ttf" : p.Width ? "arial.ttf" : kSystemFont;
  DisplayObject text = platform::NewText({.text = p.Caption,
                                          .width = p.Width.value_or(0),
                                          .height = p.Scroll ? p.Height : 0,
                                          .font = font,
                                          .size = p.FontSize,
                                          .color = p.color.value_or(platform::colors::kBlack)});
  Decorate(text, p);
  double top = p.Top - (OnAndroid() ? 5 : 0);
  // With Centre 1, Left is already the middle; otherwise Left 20 and a width of 100 put the middle
  // at 70.
  text.SetPosition(p.Centre == 1 ? p.Left : p.Left + text.Width() / 2, top + text.Height() / 2);
  // For this label Top is the middle of the scroll view, whereas a placed text has Top as its
  // upper edge.
  return Assemble(text, p, p.Top, false);
}

DisplayObject SuperLabelNew(const SuperLabelProps& p) {
  std::string align = LowerCase(p.Alignment.empty() ? "left" : p.Alignment);
  bool scrolls = p.Scroll && *p.Scroll == 1;
  bool multiLineOff = p.MultiLine && *p.MultiLine == 0;
  double width = p.Width.value_or(0);
  // Dropping the width leaves a single line of natural width. Both zeros must be given outright:
  // an absent Scroll or MultiLine does not count as 0 and keeps the width.
  if (align == "left" && p.Scroll && *p.Scroll == 0 && multiLineOff) width = 0;
  std::string font = !p.font.empty() ? p.font : p.Bold == 1 ? "arialbd.ttf" : kSystemFont;
  DisplayObject text = platform::NewText({.text = p.Caption,
                                          .width = width,
                                          .height = scrolls || multiLineOff ? 0 : p.Height,
                                          .font = font,
                                          .size = p.FontSize,
                                          .align = AlignNamed(align),
                                          .color = p.color.value_or(platform::colors::kBlack)});
  Decorate(text, p);
  double top = p.Top - (OnAndroid() ? 5 : 0);
  text.SetPosition(p.Left + text.Width() / 2, top + text.Height() / 2);
  return Assemble(text, p, p.Top + text.Height() / 2, true);
}

DisplayObject MultilineLabel(const MultilineLabelOptions& o) {
  double size = o.size - (OnAndroid() ? 1 : 0);
  Color colour = o.color.value_or(kWhite);
  // Both branches make their texts here, so each piece of a scrolling label carries the listener
  // and the name.
  auto piece = [&](const std::string& text, double height) {
    DisplayObject t = platform::NewText(
        {.text = text, .width = o.width, .height = height, .font = kSystemFont, .size = size, .color = colour});
    t.SetTouchSize(theme::kTouchTarget);
    if (o.listener) t.OnTouch(o.listener);
    if (!o.pid.empty()) t.SetName(o.pid);
    return t;
  };
  if (!o.withScroll) {
    DisplayObject text = piece(o.text, o.height);
    text.SetPosition(o.x + text.Width() / 2, o.centreHeight ? o.y + text.Height() / 2 : o.y);
    return text;
  }
  platform::ScrollView scroller = TextScroller(o.x, o.y, o.width, o.height);
  double top = 0;
  bool first = true;
  for (const std::string& chunk : TextPieces(o.text)) {
    // Later pieces go through ltrim and get a line break in front, which parts them from the piece
    // above.
    DisplayObject t = piece(first ? chunk : "\n" + ltrim(chunk), 0);
    first = false;
    t.SetAnchor(0, 0).SetPosition(0, top);
    // Each piece starts where the one above ends: heights of 80 and 60 put the third at 140.
    top += t.Height();
    scroller.Content().Insert(t);
  }
  return scroller.View();
}

}  // namespace core
