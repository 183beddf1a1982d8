#pragma once
// The label family: each member makes one text with fixed choices of font,
// default colour and anchoring, so that a screen passes only what differs.
// Every member is a row of the one table in labels.cpp. The property
// labels and the long-text label sit on the same text maker.
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/value.h"

namespace core {

using LabelListener = std::function<bool(const platform::TouchEvent&)>;

struct LabelOptions {
  std::string text;
  double x = 0, y = 0;
  double width = 0;  // 0: one line of natural width (members that wrap)
  double size = 18;  // as requested; some members draw it smaller
  std::string align = "left";
  std::optional<platform::Color> color;
  LabelListener listener;
  std::string id;
  // Poppins or Mulish weight: "light", "regular", "medium", "semibold",
  // "bold", "extraBold"; true counts as bold; empty or false is the
  // member's default face.
  platform::Value weight;
  // For the members that take it: x is the text's centre, not its left edge.
  bool centre = false;
};

// The members, each one row of the table.
enum class LabelMember {
  StandardLabel,
  StandardLabel2,
  StandardLabel2w,
  StandardLabelBold,
  StandardLabelVBold,
  StandardLabelBoldW,
  StandardLabelWNew,
  StandardLabelBoldWNew,
  StandardLabelVBoldWNew,
  MulishLabelVBoldWNew,  // the second module's StandardLabelVBoldWNew
  PoppinsLabelBold,      // the second module's StandardLabelBold
};

// What a member draws for these options before it is placed: font, size,
// colour, wrapping and alignment.
platform::TextOptions LabelTextOptions(LabelMember member, const LabelOptions& options);
// Makes the member's text, placed, with its listener and identifier.
platform::DisplayObject MakeLabel(LabelMember member, const LabelOptions& options);

// Arial, grey, at (0, 0): the caller places it. Reads text and size.
inline platform::DisplayObject StandardLabel(const LabelOptions& o) { return MakeLabel(LabelMember::StandardLabel, o); }
// Arial, grey, left edge at x, centre at y; no identifier.
inline platform::DisplayObject StandardLabel2(const LabelOptions& o) {
  return MakeLabel(LabelMember::StandardLabel2, o);
}
// Arial wrapped to width, left edge at x, top edge at y - 10; the
// identifier is kept only with a listener.
inline platform::DisplayObject StandardLabel2w(const LabelOptions& o) {
  return MakeLabel(LabelMember::StandardLabel2w, o);
}
// Arial bold, white; x below 0 centres on the screen, `centre` makes x the
// centre, else the left edge; colour components above 1.1 are 0-255 values.
inline platform::DisplayObject StandardLabelBold(const LabelOptions& o) {
  return MakeLabel(LabelMember::StandardLabelBold, o);
}
// As StandardLabelBold in Arial Black.
inline platform::DisplayObject StandardLabelVBold(const LabelOptions& o) {
  return MakeLabel(LabelMember::StandardLabelVBold, o);
}
// Arial bold wrapped to width, white; `centre` makes x the centre.
inline platform::DisplayObject StandardLabelBoldW(const LabelOptions& o) {
  return MakeLabel(LabelMember::StandardLabelBoldW, o);
}
// The system font at the size asked, centred on (x, y), white.
inline platform::DisplayObject StandardLabelWNew(const LabelOptions& o) {
  return MakeLabel(LabelMember::StandardLabelWNew, o);
}
// The model member: Poppins by weight, drawn 2 smaller than asked, centred
// on (x, y), white unless a colour is given.
inline platform::DisplayObject StandardLabelBoldWNew(const LabelOptions& o) {
  return MakeLabel(LabelMember::StandardLabelBoldWNew, o);
}
// Arial Black at the size asked, centred on (x, y), white.
inline platform::DisplayObject StandardLabelVBoldWNew(const LabelOptions& o) {
  return MakeLabel(LabelMember::StandardLabelVBoldWNew, o);
}

// The newer module's members of the same names.
namespace functions2 {
// Mulish by weight (none: light; a weight that is not a text: bold).
inline platform::DisplayObject StandardLabelVBoldWNew(const LabelOptions& o) {
  return MakeLabel(LabelMember::MulishLabelVBoldWNew, o);
}
// As core::StandardLabelBold in Poppins Regular.
inline platform::DisplayObject StandardLabelBold(const LabelOptions& o) {
  return MakeLabel(LabelMember::PoppinsLabelBold, o);
}
}  // namespace functions2

// Font files by weight. An unknown weight is reported on the console and
// gives the default face (Poppins medium, Mulish light).
std::string GetPoppinsFontForWeight(const platform::Value& weight);
std::string GetMulishFontForWeight(const platform::Value& weight);

// Squeezes a label sideways when it is wider than maxWidth.
void ResizeLabelForMaxWidth(platform::DisplayObject label, double maxWidth);

platform::Align AlignNamed(const std::string& align);
// The toolkit draws some labels smaller, and fields taller, on Android.
bool OnAndroid();
// The platform's system font, as the font table names it.
inline constexpr const char* kSystemFont = "native.systemFont";

// The property labels: one record, a group back.
struct SuperLabelProps {
  std::string Caption;
  double Left = 0, Top = 0, FontSize = 16;
  std::optional<double> Width;
  double Height = 0;
  int Bold = 0;                          // SuperLabel: 2 Arial Black, 1 Arial bold
  int Centre = 0;                        // SuperLabel: 1 makes Left the centre
  std::optional<platform::Color> color;  // black when absent
  LabelListener listener;
  std::string id;
  std::optional<int> Scroll;     // 1: the text scrolls in Width by Height
  std::optional<int> MultiLine;  // SuperLabelNew
  int Border = 0, Underline = 0;
  std::string font;       // SuperLabelNew: a font file in place of Bold
  std::string Alignment;  // SuperLabelNew: "left" when empty, any case
};
// Order in the group: border box, text (or scroll view), underline.
platform::DisplayObject SuperLabel(const SuperLabelProps& props);
platform::DisplayObject SuperLabelNew(const SuperLabelProps& props);

struct MultilineLabelOptions {
  std::string text;
  double x = 0, y = 0;  // left edge; centre height unless centreHeight
  double width = 300, height = 0;
  double size = 16;
  std::optional<platform::Color> color;  // white when absent
  bool withScroll = false;
  LabelListener listener;
  std::string pid;            // kept as the name of every text
  bool centreHeight = false;  // y is the top edge (without scrolling)
};
// A long wrapped text: one text object, or, with scrolling, the pieces of
// GetNextFullStop stacked in a vertical scroll view (all of the text,
// however long). Returns the text or the scroll view.
platform::DisplayObject MultilineLabel(const MultilineLabelOptions& options);

}  // namespace core
