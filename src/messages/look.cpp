/*
 * Draws the text pieces of the message screens, decides whether a touch counts, and turns server
 * replies into rows. FramedText builds its line through Text, so both cut long text in the same
 * way, and Released adds the end of the touch to the test in Free. The row readers differ in their
 * separators and in what they decode before cutting.
 */
#include "messages/look.h"

#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"

namespace theme = core::theme;

namespace messages::look {
using namespace core;
namespace {

// The search goes on behind the inserted text, so a replacement that contains `from` cannot loop
// for ever; `from` must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

platform::DisplayObject Text(const TextAt& o) {
  platform::TextOptions options{.text = o.text, .font = o.font, .size = o.size, .color = o.color};
  if (o.width > 0) {
    options.width = o.width;
    // Cut to whole lines, a little taller than the font, so that a long
    // text never runs into what lies below it.
    options.height = o.size * 1.5 * o.lines;
  }
  platform::DisplayObject text = platform::NewText(options);
  text.SetAnchor(0, 0).SetPosition(o.left, o.top);
  return text;
}

platform::DisplayObject FramedText(const std::string& text, double left, double top, double width, double height,
                                   double size) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject box = platform::NewRect(left + width / 2, top + height / 2, width, height);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  group.Insert(box);
  // With the default height of 26 and size of 13 the line is 19.5 high, so it starts 3.25 below
  // the frame's top.
  group.Insert(Text({.text = text,
                     .left = left + 6,
                     .top = top + (height - size * 1.5) / 2,
                     .width = width - 12,
                     .size = size,
                     .color = theme::kInk}));
  return group;
}

bool Free() {
  auto& s = State();
  return !s.NetworkCallOn.Truthy() && !s.HaltNav.Truthy() && !s.OverlayShow.Truthy();
}

bool Released(const platform::TouchEvent& event) { return event.phase == platform::TouchPhase::Ended && Free(); }

std::string PostedId(const std::string& id) {
  // "7" and "-12" pass as they stand; an empty id, a lone "-" and "12a" go through the escaping.
  size_t start = !id.empty() && id[0] == '-' ? 1 : 0;
  bool whole = id.size() > start && id.find_first_not_of("0123456789", start) == std::string::npos;
  return whole ? id : platform::EscapeForServer(id);
}

Rows PipeRows(const std::string& reply) { return GetListDatasetFromResponse(reply, true); }

Rows PipeRowsAngles(const std::string& reply) {
  std::string text = reply;
  ReplaceAll(text, "&lt;", "<");
  ReplaceAll(text, "&gt;", ">");
  Rows rows;
  // Unescaping comes before the cut, so a separator that arrives escaped cuts as well.
  for (const auto& piece : split(platform::Unescape(text), "|")) rows.Add(Row(split(piece, "¬")));
  return rows;
}

Rows DataSetRows(const std::string& reply) { return GetListDatasetFromResponse(reply, true, "Æ", "ç"); }

}  // namespace messages::look
