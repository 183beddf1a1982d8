#pragma once
// What the inbox, the composer and the contact screens draw alike: texts placed by their top left corner, framed
// one-line boxes, and the replies they read, each decoded in its own way before it is cut.
#include <string>

#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace messages::look {

struct TextAt {
  std::string text;
  double left = 0, top = 0;
  // 0: one line as wide as it needs; else cut to one line of this width,
  // or wrapped when `lines` is above 1.
  double width = 0;
  int lines = 1;
  double size = 14;
  std::string font = "Poppins-Regular";
  platform::Color color = core::theme::kInk;
};
platform::DisplayObject Text(const TextAt& options);

// A white box with a thin frame, its top left at (left, top), showing one
// line of text cut to the box.
platform::DisplayObject FramedText(const std::string& text, double left, double top, double width, double height = 26,
                                   double size = 13);

// A touch that ends over its object, while no request runs, no overlay is
// open and no screen is loading.
bool Released(const platform::TouchEvent& event);
bool Free();

// An id of a reply as it goes into a post: a whole number as it stands,
// anything else escaped, so that no reply can add fields to a post.
std::string PostedId(const std::string& id);

// "|" rows and "¬" fields, after "&amp;" has become "&" and the text has
// been unescaped.
core::Rows PipeRows(const std::string& reply);
// The same, after "&lt;" and "&gt;" (in place of "&amp;") have become "<"
// and ">".
core::Rows PipeRowsAngles(const std::string& reply);
// "Æ" rows and "ç" fields, decoded as PipeRows.
core::Rows DataSetRows(const std::string& reply);

}  // namespace messages::look
