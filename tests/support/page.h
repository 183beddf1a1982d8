#pragma once
// What tests ask of a page, written once over the driver: whether a picture
// is on show, where a text's line is, the last of several equal texts, and
// the field on a caption's line. Tests find things by what a person sees;
// a field without a text of its own is found by its caption's line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/driver.h"

namespace driver {

enum class PictureMatch {
  Part,   // the name is part of the picture's path ("addRecord" finds "Images/addRecord.png")
  Whole,  // the picture's path is the name
};

inline bool SeesPicture(const Driver& d, std::string_view name, PictureMatch match = PictureMatch::Part) {
  for (const Seen& p : d.Pictures())
    if (match == PictureMatch::Whole ? p.text == name : p.text.find(name) != std::string::npos) return true;
  return false;
}

// The nth visible text (from 1) that reads exactly so.
inline std::optional<Seen> FindText(const Driver& d, std::string_view text, int nth = 1) {
  for (const Seen& t : d.Texts())
    if (t.text == text && --nth == 0) return t;
  return std::nullopt;
}

// The middle of the line of the nth text that reads so; a test fails
// without it.
inline double MiddleY(const Driver& d, std::string_view text, int nth = 1) {
  std::optional<Seen> t = FindText(d, text, nth);
  if (!t) {
    ADD_FAILURE() << "no " << text;
    return -1000;
  }
  return t->y + t->h / 2;
}

// Taps the last of the texts that read so (a list's row below a field of
// the same text, say); false when there is none.
inline bool TapLast(Driver& d, const std::string& text) {
  int count = 0;
  for (const Seen& t : d.Texts()) count += t.text == text;
  return count > 0 && d.Tap(text, count);
}

// Taps the field on a caption's line, whose left part lies at `x` on the
// canvas: a drop-down or box that shows no text of its own to be found by.
inline void TapFieldBeside(Driver& d, std::string_view caption, double x) {
  double y = MiddleY(d, caption);
  if (y > -1000) d.TapAt(x, y);
}

}  // namespace driver
