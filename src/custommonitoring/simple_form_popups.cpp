/*
 * Builds the three popup panels and hands each back to the caller. Everything is placed from the
 * left, top, width and height that NewPopupPanel reports, so the contents move with the panel. The
 * windows change no data: a draft, a new entry or a close goes out through the callbacks given,
 * and no code here takes a panel down itself.
 */
#include "custommonitoring/simple_form_popups.h"

#include "core/toolkit/foot_bar.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace custommonitoring {

namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// Height of one draft's row; the list shows six of them, 360 in all, and scrolls for more.
constexpr double kDraftRow = 60;

DisplayObject Heading(const std::string& text, double x, double y) {
  return core::PlacedText(text, {.x = x, .y = y, .size = 15, .font = "Arial-Bold", .color = theme::kListHeading});
}

}  // namespace

// The headings stand outside the list so that they stay put while it scrolls. Their offsets of 10
// and 230 repeat those of the texts in the rows and must change together with them.
core::PopupPanel DraftsWindow(const DraftsWindowOptions& o) {
  core::PopupPanel p = core::NewPopupPanel({.title = "Drafts Available", .onClose = o.close});
  double left = p.left + 30, width = p.width - 60;
  p.body.Insert(Heading("Last Save Date", left + 10, p.top + 16));
  p.body.Insert(Heading("Staff Name & Staff Role", left + 230, p.top + 16));
  platform::ScrollView list({.left = left,
                             .top = p.top + 44,
                             .width = width,
                             .height = 6 * kDraftRow,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = theme::kPage});
  p.body.Insert(list.View());
  for (size_t i = 0; i < o.drafts.size(); ++i) {
    // A copy, since the row's touch handler runs after the options passed in may be gone.
    const DraftRow draft = o.drafts[i];
    double y = static_cast<double>(i) * kDraftRow;
    // Rows are placed by their centre and drawn 2 short, which leaves a thin gap: row 2 starts at
    // 120 and is centred at 150.
    DisplayObject row = platform::NewRect(width / 2, y + kDraftRow / 2, width, kDraftRow - 2);
    row.SetFill(i % 2 ? theme::kMist : platform::colors::kWhite);
    row.OnTouch([choose = o.choose, draft](const platform::TouchEvent& e) {
      // The draft is chosen when the finger lifts, not when it lands; an empty choose is passed
      // over.
      if (e.phase == platform::TouchPhase::Ended && choose) choose(draft);
      return true;
    });
    list.Content().Insert(row);
    list.Content().Insert(core::PlacedText(draft.savedOn, {.x = 10, .y = y + kDraftRow / 2, .anchorY = 0.5}));
    list.Content().Insert(
        core::PlacedText(draft.staff, {.x = 230, .y = y + kDraftRow / 2, .maxWidth = width - 240, .anchorY = 0.5}));
  }
  p.body.Insert(core::FootBarButton({.caption = "New Entry", .act = o.newEntry}, p.left + p.width / 2,
                                    {.y = p.top + p.height - 50}));
  return p;
}

// y steps down the panel by fixed amounts, so a long text scrolls inside its 260 and does not push
// the last line down.
core::PopupPanel NotePopup(const NoteShown& n, std::function<void()> close) {
  core::PopupPanel p = core::NewPopupPanel({.title = "Note Detail...", .onClose = std::move(close)});
  double left = p.left + 30, width = p.width - 60, y = p.top + 16;
  p.body.Insert(core::PlacedText(
      n.resident, {.x = left, .y = y, .size = 26, .font = "Arial-Bold", .color = theme::kDarkRed, .maxWidth = width}));
  y += 50;
  p.body.Insert(Heading("Event Date / Time:", left, y));
  p.body.Insert(core::PlacedText(n.eventTime, {.x = left + 170, .y = y, .size = 15}));
  y += 36;
  p.body.Insert(Heading("Note Detail:", left, y));
  y += 26;
  p.body.Insert(core::ScrollingLines(n.text, {.left = left, .top = y, .width = width, .height = 260, .size = 15}));
  y += 280;
  p.body.Insert(Heading("Entered By:", left, y));
  p.body.Insert(core::PlacedText(n.enteredBy + " " + n.enteredWhen,
                                 {.x = left + 120, .y = y, .size = 15, .maxWidth = width - 120}));
  return p;
}

// The text starts 20 below the panel's top and ends 30 above its bottom.
core::PopupPanel GuidancePopup(const std::string& description, std::function<void()> close) {
  core::PopupPanel p =
      core::NewPopupPanel({.title = "Form Guidance - Please Read Below...", .onClose = std::move(close)});
  p.body.Insert(core::ScrollingLines(
      description,
      {.left = p.left + 30, .top = p.top + 20, .width = p.width - 60, .height = p.height - 50, .size = 16}));
  return p;
}

}  // namespace custommonitoring
