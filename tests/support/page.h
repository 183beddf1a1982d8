#pragma once
// What tests ask of a page, written once over the driver: whether a picture
// is on show, where a text's line is, the last of several equal texts, a
// field found by its label, what takes a touch on a row found by its text,
// a grid's cell by its row and column, and a tile's picture. Tests find
// things by what a person sees, so that a layout moved breaks none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inspect.h"
#include "platform/picture_file.h"
#include "platform/stage.h"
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

// A text as a person reads it: without the blanks at either end.
inline std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The nth visible text (from 1) that reads so, blanks at its ends aside.
inline std::optional<Seen> FindText(const Driver& d, std::string_view text, int nth = 1) {
  for (const Seen& t : d.Texts())
    if (Trimmed(t.text) == Trimmed(text) && --nth == 0) return t;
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

namespace page_detail {

inline bool Within(platform::DisplayObject object, const platform::DisplayObject& group) {
  for (; object.Exists(); object = object.Parent())
    if (object == group) return true;
  return false;
}

// Everything on show that a finger reaches, as boxes: inputs, drop-downs,
// tick boxes, buttons. Its box is what is drawn of it (a tick box's grown
// target reaches past that). Covers and whole pages are no things of a
// form, and what lies under one drawn later (the page beneath an overlay's
// window) is out of a finger's reach.
inline std::vector<Seen> Touchables() {
  constexpr double kLargest = platform::kCanvasWidth * platform::kCanvasHeight / 4;
  const std::vector<platform::TouchTarget> targets = platform::TouchTargets();  // in paint order
  std::vector<Seen> out;
  for (size_t i = 0; i < targets.size(); ++i) {
    const platform::TouchTarget& t = targets[i];
    platform::Bounds b = t.drawn.Width() > 0 && t.drawn.Height() > 0 ? t.drawn : t.shown;
    if (b.Width() <= 0 || b.Height() <= 0 || b.Width() * b.Height() >= kLargest) continue;
    const double x = b.xMin + b.Width() / 2, y = b.yMin + b.Height() / 2;
    bool covered = false;
    for (size_t j = i + 1; j < targets.size() && !covered; ++j) {
      const platform::Bounds& c = targets[j].drawn;
      covered = c.Width() * c.Height() >= kLargest && x >= c.xMin && x <= c.xMax && y >= c.yMin && y <= c.yMax &&
                !Within(t.object, targets[j].object);
    }
    if (!covered) out.push_back({"", b.xMin, b.yMin, b.Width(), b.Height(), t.object, false});
  }
  return out;
}

// For a failure's message: where a text stands, and what takes a touch
// within 80 units of its line.
inline std::string Around(const Driver& d, std::string_view text) {
  std::optional<Seen> t;
  for (const Seen& s : d.Texts())
    if (Trimmed(s.text) == Trimmed(text)) t = s;
  if (!t) return " (no such text on show)";
  auto box = [](double x, double y, double w, double h) {
    char out[96];
    std::snprintf(out, sizeof out, "(%.0f, %.0f, %.0f by %.0f)", x, y, w, h);
    return std::string(out);
  };
  std::string out = " at " + box(t->x, t->y, t->w, t->h) + "; near it take touches:";
  for (const platform::TouchTarget& target : platform::TouchTargets()) {
    const platform::Bounds& b = target.shown;
    if (b.yMax < t->y - 80 || b.yMin > t->y + t->h + 80) continue;
    out += " " + box(b.xMin, b.yMin, b.Width(), b.Height()) + " drawn " +
           box(target.drawn.xMin, target.drawn.yMin, target.drawn.Width(), target.drawn.Height());
  }
  return out;
}

}  // namespace page_detail

// What takes a touch on the line of the nth text that reads `text` (a
// row's name, a field's label), right of that text, left to right: the
// tick box, drop-down or button of that row.
inline std::vector<Seen> OnRowOf(const Driver& d, std::string_view text, int nth = 1) {
  std::vector<Seen> found;
  std::optional<Seen> row = FindText(d, text, nth);
  if (!row) return found;
  const double middle = row->y + row->h / 2, right = row->x + row->w;
  for (const Seen& box : page_detail::Touchables())
    if (box.x >= right - 2 && box.y <= middle && box.y + box.h >= middle) found.push_back(box);
  std::stable_sort(found.begin(), found.end(), [](const Seen& a, const Seen& b) { return a.x < b.x; });
  return found;
}

// The field of a label (the nth text that reads so): the input, drop-down
// or tick box nearest the label's right on its line, or else the one just
// below the label, under its words; a thing far along the line (another
// column's) gives way to a field below.
inline std::optional<Seen> FieldOf(const Driver& d, std::string_view label, int nth = 1) {
  std::optional<Seen> caption = FindText(d, label, nth);
  if (!caption) return std::nullopt;
  std::vector<Seen> beside = OnRowOf(d, label, nth);
  const double foot = caption->y + caption->h, right = caption->x + caption->w;
  std::optional<Seen> below;
  for (const Seen& box : page_detail::Touchables()) {
    bool under = box.x < right && box.x + box.w > caption->x;
    if (!under || box.y < foot - 2 || box.y > foot + 60) continue;
    if (!below || box.y < below->y) below = box;
  }
  constexpr double kFarAlong = 200;
  if (beside.empty() || (below && beside.front().x - right > kFarAlong)) return below;
  return beside.front();
}

// The line-th (from 1) of the fields that stand one under another from a
// label's line, the lines of an address under one "Address:".
inline std::optional<Seen> StackedField(const Driver& d, std::string_view label, int line) {
  std::optional<Seen> field = FieldOf(d, label);
  for (int n = 1; field && n < line; ++n) {
    const Seen above = *field;
    field.reset();
    for (const Seen& box : page_detail::Touchables()) {
      bool under = box.x < above.x + above.w && box.x + box.w > above.x;
      if (!under || box.y < above.y + above.h - 2 || box.y > above.y + above.h + 40) continue;
      if (!field || box.y < field->y) field = box;
    }
  }
  return field;
}

// Taps the field of a label; a test fails without it.
inline bool TapField(Driver& d, std::string_view label, int nth = 1) {
  std::optional<Seen> field = FieldOf(d, label, nth);
  if (!field) {
    ADD_FAILURE() << "no field labelled \"" << label << "\"" << page_detail::Around(d, label);
    return false;
  }
  d.TapAt(field->x + field->w / 2, field->y + field->h / 2);
  return true;
}

// The tick box just left of a caption found on show, on its line.
inline std::optional<Seen> TickBoxBefore(const Seen& caption) {
  const double middle = caption.y + caption.h / 2;
  std::optional<Seen> tick;
  for (const Seen& box : page_detail::Touchables())
    if (box.x + box.w <= caption.x + 2 && box.y <= middle && box.y + box.h >= middle && (!tick || box.x > tick->x))
      tick = box;
  return tick;
}

// The tick box just left of its caption, on its line, without a tap: for a
// test that touches it by hand to watch what happens between frames.
inline std::optional<Seen> TickBoxBefore(const Driver& d, std::string_view caption) {
  std::optional<Seen> text = FindText(d, caption);
  return text ? TickBoxBefore(*text) : std::nullopt;
}

// Taps the tick box just left of a caption found on show: one of several
// captions that read alike (the "No" under a given question, say). A test
// fails without it.
inline bool TapTickBefore(Driver& d, const Seen& caption) {
  std::optional<Seen> tick = TickBoxBefore(caption);
  if (!tick) {
    ADD_FAILURE() << "no tick box before \"" << caption.text << "\"";
    return false;
  }
  d.TapAt(tick->x + tick->w / 2, tick->y + tick->h / 2);
  return true;
}

// Taps the tick box just left of its caption, on its line; a test fails
// without it.
inline bool TapTickBefore(Driver& d, std::string_view caption) {
  std::optional<Seen> text = FindText(d, caption);
  if (!text) {
    ADD_FAILURE() << "no tick box before \"" << caption << "\"";
    return false;
  }
  return TapTickBefore(d, *text);
}

// Taps the nth thing that takes a touch right of a row's text, on its
// line, counted from 1, or from the right with -1 (a row's tick box at the
// table's right edge); a test fails without it.
inline bool TapOnRow(Driver& d, std::string_view rowText, int nthOnRow = 1, int nthRow = 1) {
  std::vector<Seen> on = OnRowOf(d, rowText, nthRow);
  if (nthOnRow < 0) nthOnRow += static_cast<int>(on.size()) + 1;
  if (nthOnRow < 1 || nthOnRow > static_cast<int>(on.size())) {
    ADD_FAILURE() << "nothing to touch on the row of \"" << rowText << "\"" << page_detail::Around(d, rowText);
    return false;
  }
  const Seen& box = on[nthOnRow - 1];
  d.TapAt(box.x + box.w / 2, box.y + box.h / 2);
  return true;
}

// Taps the picture (by part of its name) that stands nearest over a text
// on show, its middle higher than the text's: the info icon of the tile
// that the text names, say. A test fails without it.
inline bool TapPictureOver(Driver& d, std::string_view picture, const Seen& text) {
  std::optional<Seen> best;
  double bestDistance = 0;
  const double x = text.x + text.w / 2, y = text.y + text.h / 2;
  for (const Seen& p : d.Pictures()) {
    if (p.covered || p.text.find(picture) == std::string::npos || p.y + p.h / 2 > y) continue;
    double dx = p.x + p.w / 2 - x, dy = p.y + p.h / 2 - y, distance = dx * dx + dy * dy;
    if (!best || distance < bestDistance) best = p, bestDistance = distance;
  }
  if (!best) {
    ADD_FAILURE() << "no " << picture << " near \"" << text.text << "\"";
    return false;
  }
  d.TapAt(best->x + best->w / 2, best->y + best->h / 2);
  return true;
}

// Taps the nearest to a label of the texts that read `text` and stand no
// higher than it: the "Edit" of the box that the label heads or leads. A
// test fails without it.
inline bool TapNearestTo(Driver& d, std::string_view text, std::string_view label) {
  std::optional<Seen> near = FindText(d, label), best;
  double bestDistance = 0;
  if (near) {
    for (const Seen& t : d.Texts()) {
      if (t.covered || Trimmed(t.text) != Trimmed(text) || t.y + t.h / 2 < near->y) continue;
      double dx = t.x - near->x, dy = t.y - near->y, distance = dx * dx + dy * dy;
      if (!best || distance < bestDistance) best = t, bestDistance = distance;
    }
  }
  if (!best) {
    ADD_FAILURE() << "no \"" << text << "\" by \"" << label << "\"";
    return false;
  }
  d.TapAt(best->x + best->w / 2, best->y + best->h / 2);
  return true;
}

// The first text that reads `text` and that no cover lies over: what a
// dialog or overlay shows, rather than the page beneath it.
inline std::optional<Seen> FindShown(const Driver& d, std::string_view text) {
  for (const Seen& t : d.Texts())
    if (!t.covered && Trimmed(t.text) == Trimmed(text)) return t;
  return std::nullopt;
}

// The colour a text is drawn in, read from a picture of the text alone:
// the most solid pixel of its strokes. None when it cannot be drawn.
inline std::optional<platform::Color> InkOf(const Driver& d, const Seen& text) {
  const std::string path = d.DataRoot() + "/ink.png";
  if (!text.object.Capture(path)) return std::nullopt;
  std::optional<platform::PictureSize> size = platform::PictureFileSize(path);
  if (!size) return std::nullopt;
  std::optional<platform::Color> best;
  for (int y = size->height / 4; y < size->height * 3 / 4; ++y)
    for (int x = 0; x < size->width; ++x) {
      std::optional<platform::Color> c = platform::PixelAt(path, x, y);
      if (c && (!best || c->a > best->a)) best = c;
      if (best && best->a >= 1) return best;
    }
  return best;
}
// Whether two colours are alike to a step or two of each channel (the
// edge of a stroke rounds its colour).
inline bool SameInk(platform::Color a, platform::Color b) {
  return std::abs(a.r - b.r) < 0.02 && std::abs(a.g - b.g) < 0.02 && std::abs(a.b - b.b) < 0.02;
}

// Taps the "Edit" control of the long-text box that shows `shown`: the
// nearest "Edit" to its right, level with its first lines. A test fails
// without it.
inline bool TapEditOfBox(Driver& d, std::string_view shown) {
  std::optional<Seen> text = FindText(d, shown), edit;
  if (text)
    for (const Seen& t : d.Texts())
      if (!t.covered && Trimmed(t.text) == "Edit" && t.x > text->x && std::abs(t.y - text->y) < 60 &&
          (!edit || t.x < edit->x))
        edit = t;
  if (!edit) {
    ADD_FAILURE() << "no \"Edit\" for a box showing \"" << shown << "\"";
    return false;
  }
  d.TapAt(edit->x + edit->w / 2, edit->y + edit->h / 2);
  return true;
}

// Taps the picture that stands right above a text, over its middle: a
// tile's portrait over its name. A test fails without it.
inline bool TapPictureAbove(Driver& d, const Seen& text) {
  const double middle = text.x + text.w / 2;
  std::optional<Seen> best;
  for (const Seen& p : d.Pictures())
    if (!p.covered && p.x <= middle && p.x + p.w >= middle && p.y + p.h <= text.y + 2 && (!best || p.y > best->y))
      best = p;
  if (!best) {
    ADD_FAILURE() << "no picture above \"" << text.text << "\"";
    return false;
  }
  d.TapAt(best->x + best->w / 2, best->y + best->h / 2);
  return true;
}

// The text of a grid's cell: where its row (by the text of its name)
// crosses its column (by the text of its heading); empty when none.
inline std::string TextInCell(const Driver& d, std::string_view rowText, std::string_view columnText) {
  std::optional<Seen> row = FindText(d, rowText), column = FindText(d, columnText);
  if (!row || !column) return "";
  const double x = column->x + column->w / 2, y = row->y + row->h / 2;
  for (const Seen& t : d.Texts())
    if (x >= t.x && x <= t.x + t.w && y >= t.y && y <= t.y + t.h && t.text != rowText && t.text != columnText)
      return t.text;
  return "";
}

// Taps where a grid's row (by the text of its name) crosses a column (by
// the text of its heading): a cell of a table drawn on the canvas.
inline bool TapCell(Driver& d, std::string_view rowText, std::string_view columnText) {
  std::optional<Seen> row = FindText(d, rowText), column = FindText(d, columnText);
  if (!row || !column) {
    ADD_FAILURE() << "no cell at \"" << rowText << "\" by \"" << columnText << "\"";
    return false;
  }
  d.TapAt(column->x + column->w / 2, row->y + row->h / 2);
  return true;
}

// What takes a touch right of a thing on show (a text or a picture, as
// Texts or Pictures gave it), on its line: the tick box at the end of a
// row whose name is drawn in a picture. Taps the nth of them from the left
// (from 1), or from the right with -1; a test fails without it.
inline bool TapRightOf(Driver& d, const Seen& thing, int nth = 1) {
  std::vector<Seen> on;
  const double middle = thing.y + thing.h / 2, right = thing.x + thing.w;
  for (const Seen& box : page_detail::Touchables())
    if (box.x >= right - 2 && box.y <= middle && box.y + box.h >= middle) on.push_back(box);
  std::stable_sort(on.begin(), on.end(), [](const Seen& a, const Seen& b) { return a.x < b.x; });
  if (nth < 0) nth += static_cast<int>(on.size()) + 1;
  if (nth < 1 || nth > static_cast<int>(on.size())) {
    ADD_FAILURE() << "nothing to touch right of \"" << thing.text << "\"";
    return false;
  }
  d.TapAt(on[nth - 1].x + on[nth - 1].w / 2, on[nth - 1].y + on[nth - 1].h / 2);
  return true;
}

// The nth picture on show (from 1, in reading order) whose name ends so.
inline std::optional<Seen> FindPicture(const Driver& d, std::string_view name, int nth = 1) {
  std::vector<Seen> found;
  for (const Seen& p : d.Pictures())
    if (p.text.ends_with(name)) found.push_back(p);
  std::stable_sort(found.begin(), found.end(),
                   [](const Seen& a, const Seen& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  if (nth < 1 || nth > static_cast<int>(found.size())) return std::nullopt;
  return found[nth - 1];
}

// Taps the largest picture on show that no cover lies over: the photo that
// a photo screen stands on, whatever its file is called. A test fails
// without it.
inline bool TapLargestPicture(Driver& d) {
  std::optional<Seen> best;
  for (const Seen& p : d.Pictures())
    if (!p.covered && (!best || p.w * p.h > best->w * best->h)) best = p;
  if (!best) {
    ADD_FAILURE() << "no picture on show";
    return false;
  }
  d.TapAt(best->x + best->w / 2, best->y + best->h / 2);
  return true;
}

// Taps the field right of a label whose box meets the label's line though
// its middle lies lower: a tall box whose top stands level with the label.
// The nearest such; a test fails without it.
inline bool TapBoxRightOf(Driver& d, std::string_view label) {
  std::optional<Seen> text = FindText(d, label), box;
  if (text)
    for (const Seen& b : page_detail::Touchables())
      if (b.x >= text->x + text->w - 2 && b.y <= text->y + text->h && b.y + b.h >= text->y && (!box || b.x < box->x))
        box = b;
  if (!box) {
    ADD_FAILURE() << "no box right of \"" << label << "\"" << page_detail::Around(d, label);
    return false;
  }
  d.TapAt(box->x + box->w / 2, box->y + box->h / 2);
  return true;
}

// Which of the texts that read so is drawn in front (the last painted),
// counted as FindText counts them: the caption of an overlay's form over a
// page that shows the same words. FieldOf(d, text, FrontOf(d, text)) is
// then the field in front.
inline int FrontOf(const Driver& d, std::string_view text) {
  int count = 0;
  for (const Seen& t : d.Texts()) count += Trimmed(t.text) == Trimmed(text);
  return std::max(count, 1);
}

// What takes a touch on the first line below a label, from under its
// words rightwards, left to right: the title, forename and surname boxes
// under one "Name:".
inline std::vector<Seen> FieldsBelow(const Driver& d, std::string_view label, int nth = 1) {
  std::vector<Seen> line;
  std::optional<Seen> caption = FindText(d, label, nth);
  if (!caption) return line;
  const double foot = caption->y + caption->h;
  const std::vector<Seen> boxes = page_detail::Touchables();
  std::optional<Seen> first;
  for (const Seen& box : boxes)
    if (box.x + box.w > caption->x && box.y >= foot - 2 && box.y <= foot + 60 && (!first || box.y < first->y))
      first = box;
  if (!first) return line;
  const double middle = first->y + first->h / 2;
  for (const Seen& box : boxes)
    if (box.x + box.w > caption->x && box.y <= middle && box.y + box.h >= middle) line.push_back(box);
  std::stable_sort(line.begin(), line.end(), [](const Seen& a, const Seen& b) { return a.x < b.x; });
  return line;
}

// Taps the nth (from 1) of the fields on the line below a label; a test
// fails without it.
inline bool TapBelow(Driver& d, std::string_view label, int nthField) {
  std::vector<Seen> line = FieldsBelow(d, label);
  if (nthField < 1 || nthField > static_cast<int>(line.size())) {
    ADD_FAILURE() << "no field " << nthField << " below \"" << label << "\"" << page_detail::Around(d, label);
    return false;
  }
  const Seen& box = line[nthField - 1];
  d.TapAt(box.x + box.w / 2, box.y + box.h / 2);
  return true;
}

}  // namespace driver
