#include "core/toolkit/scrolling_lines.h"

#include <algorithm>
#include <cmath>

#include "core/toolkit/replies.h"
#include "core/toolkit/scroll_cue.h"
#include "platform/widget_scroll.h"

namespace core {

using platform::DisplayObject;

namespace {

// The text of a line that goes on with `count` more words from `next`.
std::string LineWith(const std::string& line, const std::vector<std::string>& words, size_t next, size_t count) {
  std::string joined = line;
  for (size_t i = next; i < next + count; ++i) {
    if (!joined.empty()) joined += " ";
    joined += words[i];
  }
  return joined;
}

}  // namespace

// Each line takes as many words as fit, and a word that fits nowhere has a
// line of its own. A line grows wider with every word it takes, so the
// words that fit are found by measuring a few candidates around a guess
// from the width of a letter, instead of the line again after every word:
// the same lines, with a fraction of the layouts for a long description.
std::vector<std::string> WrapLines(const std::string& text, double width, double size, const std::string& font) {
  std::vector<std::string> lines;
  // The width of a letter: at first about half the size, then as last
  // measured. It only guides the guesses, never what fits.
  double letter = size / 2;
  auto fits = [&](const std::string& candidate) {
    double w = platform::MeasureText({.text = candidate, .font = font, .size = size}).x;
    if (w > 0 && !candidate.empty()) letter = w / static_cast<double>(candidate.size());
    return w <= width;
  };
  for (const std::string& paragraph : core::split(text + "\n", "\n")) {
    const std::vector<std::string> words = core::split(paragraph + " ", " ");
    std::string line;
    size_t next = 0;
    while (next < words.size()) {
      if (line.empty()) {
        line = words[next++];
        continue;
      }
      // The most words from `next` that the line takes: `fit` of them are
      // known to fit, and `over` not to (or to be more than there are).
      const size_t left = words.size() - next;
      size_t fit = 0, over = left + 1;
      const double room = letter > 0 ? width / letter - static_cast<double>(line.size()) : 0;
      size_t guess = 0;
      for (double chars = 0; guess < left; ++guess) {
        chars += 1 + static_cast<double>(words[next + guess].size());
        if (chars > room) break;
      }
      guess = std::clamp<size_t>(guess, 1, left);
      // From the guess outwards one word, then two, four..., until the
      // boundary is passed; then halving between the two.
      if (fits(LineWith(line, words, next, guess))) {
        fit = guess;
        for (size_t step = 1; fit < left; step *= 2) {
          size_t probe = std::min(fit + step, left);
          if (!fits(LineWith(line, words, next, probe))) {
            over = probe;
            break;
          }
          fit = probe;
        }
      } else {
        over = guess;
        for (size_t step = 1; over > step; step *= 2) {
          size_t probe = over - step;
          if (fits(LineWith(line, words, next, probe))) {
            fit = probe;
            break;
          }
          over = probe;
        }
      }
      while (over > fit + 1) {
        size_t probe = fit + (over - fit) / 2;
        if (fits(LineWith(line, words, next, probe)))
          fit = probe;
        else
          over = probe;
      }
      line = LineWith(line, words, next, fit);
      next += fit;
      if (next < words.size()) {
        lines.push_back(line);
        line = words[next++];
      }
    }
    lines.push_back(line);
  }
  return lines;
}

DisplayObject ScrollingLines(const std::string& text, const ScrollingLinesOptions& o) {
  DisplayObject group = platform::NewGroup();
  const double lineHeight = std::ceil(o.size * 1.3), pad = 4;
  const double inner = std::max(lineHeight, std::floor((o.height - 2 * pad) / lineHeight) * lineHeight);
  if (o.framed) {
    DisplayObject box = platform::NewRoundedRect(o.left + o.width / 2, o.top + (inner + 2 * pad) / 2, o.width,
                                                 inner + 2 * pad, theme::kRadius);
    box.SetFill(o.fill).SetStroke(theme::kLine, 1);
    group.Insert(box);
  }
  platform::ScrollView view({.left = o.left + 2,
                             .top = o.top + pad,
                             .width = o.width - 4,
                             .height = inner,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .isBounceEnabled = false});
  double y = 0;
  for (const std::string& line : WrapLines(text, o.width - 20, o.size)) {
    DisplayObject t = platform::NewText({.text = line, .size = o.size, .color = o.ink});
    t.SetAnchor(0, 0.5).SetPosition(8, y + lineHeight / 2);
    view.Content().Insert(t);
    y += lineHeight;
  }
  group.Insert(view.View());
  ShowScrollCue(view, o.fill);
  return group;
}

}  // namespace core
