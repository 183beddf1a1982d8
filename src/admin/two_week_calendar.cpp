#include "admin/two_week_calendar.h"

#include <memory>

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

DisplayObject CalendarList(const Rows& rows, const CalendarListOptions& o) {
  auto lines = std::make_shared<std::vector<CalendarLine>>(CalendarLines(rows, o.look));
  double width = o.width;
  platform::TableView list({
      .left = o.left,
      .top = o.top,
      .width = o.width,
      .height = o.height,
      .onRowRender =
          [lines, width](const platform::TableRow& row) {
            const CalendarLine& line = (*lines)[row.index - 1];
            if (line.kind == CalendarLine::Kind::DayHeading) {
              DisplayObject(row.group).Insert(Line(line.text, 10, 13, width - 20, "Poppins-SemiBold", 15, theme::kInk));
              return;
            }
            const char* font = line.kind == CalendarLine::Kind::EmptyToday ? "Poppins-SemiBold" : "Poppins-Medium";
            DisplayObject(row.group).Insert(Line(line.text, 10, 3, width - 20, font, 14, theme::kInk));
            DisplayObject(row.group).Insert(
                Line(line.detail, 10, 25, width - 20, "Poppins-Regular", 13, theme::kSoftInk));
          },
      .onRowTouch =
          [lines, onRelease = o.onRelease](const platform::RowTouchEvent& e) {
            if (e.phase != platform::RowTouchPhase::Release || !onRelease) return;
            onRelease((*lines)[e.row.index - 1]);
          },
  });
  for (const CalendarLine& line : *lines) {
    bool heading = line.kind == CalendarLine::Kind::DayHeading;
    list.InsertRow({.height = kCalendarRowHeight, .rowColor = heading ? theme::kMist : platform::colors::kWhite});
  }
  return list.View();
}

}  // namespace admin
