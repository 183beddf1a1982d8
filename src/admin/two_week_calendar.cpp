#include "admin/two_week_calendar.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace admin {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// One line of text, cut at the width: a long title never runs into the
// line below it.
DisplayObject Line(const std::string& text, double x, double y, double width, const char* font, double size,
                   Color color) {
  DisplayObject label = platform::NewText(
      {.text = text, .width = width, .height = size * 1.45, .font = font, .size = size, .color = color});
  label.SetAnchor(0, 0).SetPosition(x, y);
  return label;
}

}  // namespace

CalendarEntry CalendarEntry::From(const Row& row) { return {row[1], row[2], row[3], row[4], row[5]}; }

std::string ShortDetail(const std::string& detail, const CalendarLook& look) {
  auto continuation = [&](size_t at) { return (static_cast<unsigned char>(detail[at]) & 0xC0) == 0x80; };
  size_t cut = look.detailLength;
  if (look.countCharacters) {
    // The byte where the character after the first `detailLength` begins.
    size_t characters = 0;
    for (cut = 0; cut < detail.size(); ++cut) {
      if (continuation(cut)) continue;
      if (characters == look.detailLength) break;
      ++characters;
    }
  }
  if (detail.size() <= cut) return detail;
  // Step back over continuation bytes so that no character is split.
  while (cut > 0 && continuation(cut)) --cut;
  return detail.substr(0, cut) + "...";
}

std::vector<CalendarLine> CalendarLines(const Rows& rows, const CalendarLook& look) {
  std::vector<CalendarLine> lines;
  if (rows.empty() || CalendarEntry::From(rows[1]).dayLabel != "Today")
    lines.push_back({CalendarLine::Kind::EmptyToday, "Today", look.emptyToday, 0});
  std::string previous;
  for (size_t i = 1; i <= rows.size(); ++i) {
    CalendarEntry entry = CalendarEntry::From(rows[i]);
    if (entry.dayLabel != previous) lines.push_back({CalendarLine::Kind::DayHeading, entry.dayLabel, "", i});
    previous = entry.dayLabel;
    lines.push_back({CalendarLine::Kind::Entry, entry.title, ShortDetail(entry.detail, look), i});
  }
  return lines;
}

namespace {

// A detail that is wider than its row, even cut short, wraps: its row grows
// by the lines it adds, so that no part of it is cut off unseen.
constexpr const char* kDetailFont = "Poppins-Regular";
constexpr double kDetailSize = 13, kDetailTop = 25;

double TextHeight(const std::string& text, double width) {
  DisplayObject probe = platform::NewText({.text = text, .width = width, .font = kDetailFont, .size = kDetailSize});
  double height = probe.Height();
  probe.Remove();
  return height;
}

}  // namespace

DisplayObject CalendarList(const Rows& rows, const CalendarListOptions& o) {
  auto lines = std::make_shared<std::vector<CalendarLine>>(CalendarLines(rows, o.look));
  double textWidth = o.width - 20;
  // The detail's box, one line high unless it wraps.
  const double oneLine = TextHeight("A", textWidth);
  auto details = std::make_shared<std::vector<double>>();
  for (const CalendarLine& line : *lines)
    details->push_back(line.kind == CalendarLine::Kind::DayHeading || line.detail.empty()
                           ? oneLine
                           : std::max(oneLine, TextHeight(line.detail, textWidth)));
  std::vector<double> heights;
  for (size_t i = 0; i < lines->size(); ++i) heights.push_back(kCalendarRowHeight + (*details)[i] - oneLine);
  // At rest the list ends after the last line that fits whole: a line that
  // wrapped would otherwise leave part of a line at its foot.
  double shown = 0;
  for (double h : heights) {
    if (shown + h > o.height) break;
    shown += h;
  }
  double total = 0;
  for (double h : heights) total += h;
  const double height = total > o.height && shown > 0 ? shown : o.height;
  platform::TableView list({
      .left = o.left,
      .top = o.top,
      .width = o.width,
      .height = height,
      .onRowRender =
          [lines, details, textWidth](const platform::TableRow& row) {
            const CalendarLine& line = (*lines)[row.index - 1];
            if (line.kind == CalendarLine::Kind::DayHeading) {
              DisplayObject(row.group).Insert(Line(line.text, 10, 13, textWidth, "Poppins-SemiBold", 15, theme::kInk));
              return;
            }
            const char* font = line.kind == CalendarLine::Kind::EmptyToday ? "Poppins-SemiBold" : "Poppins-Medium";
            DisplayObject(row.group).Insert(Line(line.text, 10, 3, textWidth, font, 14, theme::kInk));
            DisplayObject detail = platform::NewText({.text = line.detail,
                                                      .width = textWidth,
                                                      .height = (*details)[row.index - 1],
                                                      .font = kDetailFont,
                                                      .size = kDetailSize,
                                                      .color = theme::kSoftInk});
            detail.SetAnchor(0, 0).SetPosition(10, kDetailTop);
            DisplayObject(row.group).Insert(detail);
          },
      .onRowTouch =
          [lines, onRelease = o.onRelease](const platform::RowTouchEvent& e) {
            if (e.phase != platform::RowTouchPhase::Release || !onRelease) return;
            onRelease((*lines)[e.row.index - 1]);
          },
  });
  for (size_t i = 0; i < lines->size(); ++i) {
    bool heading = (*lines)[i].kind == CalendarLine::Kind::DayHeading;
    list.InsertRow({.height = heights[i], .rowColor = heading ? theme::kMist : platform::colors::kWhite});
  }
  return list.View();
}

}  // namespace admin
