/*
 * Draws the summary's cards from data already fetched and hands each tap to a function that the
 * screen supplies. The resident card and the fast facts are drawn in one pass, while the tasks
 * card keeps its rows and controls so that it can redraw itself when the tab changes or new
 * monitoring areas arrive. Its Make must therefore run before ShowAreas. Positions derive from
 * SummaryLayout and the constants below, and a control whose function is empty is in most places
 * simply not drawn.
 */
#include "careplan/summary_cards.h"

#include <algorithm>
#include <cmath>

#include "careplan/personal_details_pictures.h"
#include "careplan/personal_details_record.h"
#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using L = SummaryLayout;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The resident card's inside: the picture, the lines beside it, the row of
// buttons and the overview under them.
constexpr double kPad = 16;
// The frame that the rest of the card hangs on: the lines start right of it, the buttons and the
// overview below it, so a change of its size moves them all.
constexpr double kPictureLeft = L::kLeft + kPad, kPictureTop = L::kTop + kPad, kPictureWidth = 112,
                 kPictureHeight = 140;
constexpr double kLinesLeft = kPictureLeft + kPictureWidth + 16, kLineIconWidth = 26, kLineStep = 23;
// Centres, not tops. The longest set has five lines, birthday to surgery, so the last is centred
// 12 + 30 + 4 * 23 = 134 below the picture's top, just inside its 140.
constexpr double kNameY = kPictureTop + 12, kFirstLineY = kNameY + 30;
// Also a centre: the buttons reach half their height above and below it, which the 32 under the
// picture and the 36 to the overview's label must leave room for.
constexpr double kButtonsY = kPictureTop + kPictureHeight + 32;
constexpr double kOverviewLabelY = kButtonsY + 36, kOverviewTop = kOverviewLabelY + 12;
// The badge is 280 wide at full size, so 182 after scaling. The name's greatest width is reduced
// by this amount to keep the badge inside the card.
constexpr double kBadgeScale = 0.65, kBadgeWidth = 280 * kBadgeScale;
constexpr double kReadAloudWidth = 140;
// The card headers and their dividing line.
constexpr double kHeaderHeight = 44;
// The buttons are as tall as a touch target, so they need no separate hit area.
constexpr double kButtonHeight = theme::kTouchTarget;

DisplayObject Divider(double x1, double x2, double y, Color color = theme::kLine) {
  return platform::NewLine({{x1, y}, {x2, y}}, color, 1);
}

// An invisible area that takes a finger over something smaller.
DisplayObject HitArea(double cx, double cy, double w, double h, std::function<void()> onTap) {
  DisplayObject hit = platform::NewRect(cx, cy, w, h);
  // A clear shape has to be made hit-testable to be touched. Callers insert it after the thing it
  // covers, so that it lies on top.
  hit.SetFill(Color::Clear()).SetHitTestable(true);
  hit.OnTouch(core::OnRelease(std::move(onTap)));
  return hit;
}

// The height of a list that shows whole rows only.
double WholeRows(double height, double rowHeight) { return std::floor(height / rowHeight) * rowHeight; }

// Centres the icon 10 units into the line and starts the text at 26, so texts align whatever the
// icon's width. The given y is the middle of the line, and the text may reach as far as the right
// edge.
void InfoLine(DisplayObject parent, const std::string& icon, const std::string& text, double y, double right) {
  parent.Insert(core::StandardImage({.name = icon, .x = kLinesLeft + 10, .y = y}));
  parent.Insert(core::PlacedText(text, {.x = kLinesLeft + kLineIconWidth,
                                        .y = y,
                                        .size = 15,
                                        .maxWidth = right - kLinesLeft - kLineIconWidth,
                                        .anchorY = 0.5}));
}

void PlaceResidentPicture(DisplayObject slot, const std::string& path) {
  // The path can arrive after the card is gone, hence the check on the slot. With an empty path
  // the bare frame stays.
  if (path.empty() || !slot.Exists()) return;
  DisplayObject picture = platform::NewImageFile(path, 0, 0);
  double w = picture.Width(), h = picture.Height();
  // A picture without a size would make the scale below a division by zero, so it is removed
  // instead.
  if (w <= 0 || h <= 0) return picture.Remove();
  // Filled to the frame, as much of the face as fits.
  double scale = std::min((kPictureWidth - 4) / w, (kPictureHeight - 4) / h);
  // The smaller of the two ratios is used, so the whole picture shows with 2 units free at the
  // tighter sides. One of 540 by 340 gives 0.2 and 0.4; at 0.2 it becomes 108 by 68, with the
  // frame showing above and below.
  picture.SetScale(scale, scale);
  picture.SetPosition(kPictureLeft + kPictureWidth / 2, kPictureTop + kPictureHeight / 2);
  slot.Insert(picture);
}

}  // namespace

// Takes the top left corner and turns it into the centre that the platform's shapes are placed by.
// The card is not yet in any group; the caller inserts it.
DisplayObject SummaryCard(double x, double y, double w, double h) {
  DisplayObject card = platform::NewRoundedRect(x + w / 2, y + h / 2, w, h, theme::kPanelRadius);
  card.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  return card;
}

// Placed by its left edge and vertical centre, so a row of buttons can be laid out by adding
// widths. The pill itself takes the touch.
DisplayObject SummaryButton(const std::string& text, const std::string& icon, double left, double centreY, double width,
                            std::function<void()> onTap) {
  DisplayObject button = platform::NewGroup();
  DisplayObject back = platform::NewRoundedRect(left + width / 2, centreY, width, kButtonHeight, kButtonHeight / 2);
  back.SetFill(theme::kTealInk);
  back.OnTouch(core::OnRelease(std::move(onTap)));
  button.Insert(back);
  double textLeft = left + 16;
  if (!icon.empty()) {
    button.Insert(core::StandardImage({.name = icon, .x = left + 26, .y = centreY}));
    // With an icon the text starts 42 units in, without one 16, and it stops 12 before the right
    // edge. A button 140 wide with an icon thus leaves 86 units for its text.
    textLeft = left + 42;
  }
  button.Insert(core::PlacedText(text, {.x = textLeft,
                                        .y = centreY,
                                        .size = 15,
                                        .font = "Arial-Bold",
                                        .color = theme::kInkOnDark,
                                        .maxWidth = left + width - 12 - textLeft,
                                        .anchorY = 0.5}));
  return button;
}

// Draws everything at once and keeps nothing, so a change in the row shows only when the card is
// drawn anew. Home care changes three things: the lines, the third button, and the contact card in
// the right column.
void DrawResidentCard(DisplayObject parent, const platform::Guard& owner, const ResidentSummaryRow& row,
                      const ResidentCardControls& c) {
  const double right = L::kSplit - kPad;
  parent.Insert(SummaryCard(L::kLeft, L::kTop, L::kSplit - L::kLeft, L::kUpperBottom - L::kTop));

  // The picture, from the cache or the home.
  DisplayObject frame = platform::NewRoundedRect(kPictureLeft + kPictureWidth / 2, kPictureTop + kPictureHeight / 2,
                                                 kPictureWidth, kPictureHeight, theme::kRadius);
  frame.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
  parent.Insert(frame);
  // An empty group takes the picture's place now. The picture may come later, and inside this
  // group it still lies above the frame and below all that is drawn after it.
  DisplayObject slot = platform::NewGroup();
  parent.Insert(slot);
  LoadResidentImage(owner, RecordKey{.clientId = row.ClientID},
                    [slot](const std::string& path) { PlaceResidentPicture(slot, path); });

  // The name, with the resuscitation badge just right of it.
  DisplayObject name = core::PlacedText(row.FullName, {.x = kLinesLeft,
                                                       .y = kNameY,
                                                       .size = 22,
                                                       .font = "Arial-Bold",
                                                       .maxWidth = right - kBadgeWidth - 10 - kLinesLeft,
                                                       .anchorY = 0.5});
  parent.Insert(name);
  // The name is drawn first because the badge follows its measured width. A name 200 wide puts the
  // badge's centre at 200 + 10 + 91 = 301 from the lines' left.
  double badgeX = kLinesLeft + name.Width() + 10 + kBadgeWidth / 2;
  DisplayObject badge = core::CreateDNRBadge(platform::Value(row.DNR));
  badge.SetScale(kBadgeScale, kBadgeScale).SetPosition(badgeX, kNameY);
  parent.Insert(badge);
  // As wide as the scaled badge but as tall as a touch target, since the badge alone may be too
  // low for a finger.
  parent.Insert(HitArea(badgeX, kNameY, kBadgeWidth, theme::kTouchTarget, c.onBadge));

  // Carries the current line's centre; each further call moves it on by one step as it draws. A
  // line that is left out therefore leaves no gap: the contacts stand at the third line for home
  // care and at the fourth otherwise.
  double y = kFirstLineY;
  InfoLine(parent, "newImages/summaryBirthday.png", row.DOB, y, right);
  if (row.HomeCare()) {
    InfoLine(parent, "newImages/summaryAddress.png", row.Address, y += kLineStep, right);
  } else {
    InfoLine(parent, "newImages/summaryArrival.png", "Date of Arrival: " + row.DOA, y += kLineStep, right);
    InfoLine(parent, "newImages/summaryRoom.png", row.RoomLocation, y += kLineStep, right);
  }
  InfoLine(parent, "newImages/summaryContacts.png", KeyContactsLine(row.KeyContacts), y += kLineStep, right);
  // Comes last and only when there is a surgery, so no icon stands beside an empty text.
  if (!row.Surgery.empty()) InfoLine(parent, "newImages/summarySurgery.png", row.Surgery, y += kLineStep, right);

  double x = kPictureLeft;
  parent.Insert(SummaryButton("More Info", "newImages/summaryInfo.png", x, kButtonsY, 140, c.onMoreInfo));
  x += 140 + 10;
  parent.Insert(SummaryButton("View Care Review", "newImages/summaryReview.png", x, kButtonsY, 190, c.onViewReview));
  // The first two buttons and their gaps use 350 units; "View Directions" takes whatever is left
  // up to the card's inner edge.
  x += 190 + 10;
  if (row.HomeCare())
    parent.Insert(
        SummaryButton("View Directions", "newImages/summaryDirections.png", x, kButtonsY, right - x, c.onDirections));

  parent.Insert(core::PlacedText(
      "Overview:",
      {.x = kPictureLeft, .y = kOverviewLabelY, .size = 15, .font = "Arial-Bold", .maxWidth = 200, .anchorY = 0.5}));
  double overviewRight = right;
  // Offered only with a text to read and a function to read it. The overview then gives up 150
  // units of width, the button's 140 and a gap of 10, so long lines do not run under the button.
  if (!row.CareReviewOverview.empty() && c.onReadAloud) {
    overviewRight = right - kReadAloudWidth - 10;
    parent.Insert(SummaryButton("Read Aloud", "newImages/summaryReadAloud.png", overviewRight + 10,
                                kOverviewTop + kButtonHeight / 2, kReadAloudWidth, c.onReadAloud));
  }
  // The text scrolls within the space left, ending half a pad above the card's lower edge.
  parent.Insert(core::ScrollingLines(row.CareReviewOverview, {.left = kPictureLeft,
                                                              .top = kOverviewTop,
                                                              .width = overviewRight - kPictureLeft,
                                                              .height = L::kUpperBottom - kPad / 2 - kOverviewTop,
                                                              .size = 14}));

  // All that follows is for home care alone; anything meant for every resident must be drawn
  // before this return.
  if (!row.HomeCare()) return;
  // The carers' way in and how to reach the resident, clear of Fast Facts.
  const double left = L::kRightColumn, width = L::kRight - left;
  // Ends 10 units above the place where the fast facts start for home care, which is the gap
  // between the two cards.
  parent.Insert(SummaryCard(left, L::kTop, width, L::kFactsTopHomeCare - 10 - L::kTop));
  double ly = L::kTop + 22;
  // The first entry is spelled out as a pair to fix the list's type for the plain braces after it.
  // All four captions are drawn, also when their value is empty.
  for (const auto& [caption, value] : {std::pair{"Key Safe: ", row.DomCare_KeySafe},
                                       {"Contact Number: ", row.DomCare_ContactNumber},
                                       {"Email: ", row.DomCare_EmailAddress},
                                       {"Mobile: ", row.DomCare_ContactMobile}}) {
    parent.Insert(core::PlacedText(
        caption + value, {.x = left + kPad, .y = ly, .size = 15, .maxWidth = width - 2 * kPad, .anchorY = 0.5}));
    ly += kLineStep + 2;
  }
}

// The top varies with the contact card above, the bottom does not, so for home care the card is
// shorter and shows fewer rows at once.
void FastFactsCard::Make(DisplayObject parent, double top, const std::vector<ResidentFactRow>& facts) {
  const double left = L::kRightColumn, width = L::kRight - left, bottom = L::kUpperBottom;
  parent.Insert(SummaryCard(left, top, width, bottom - top));
  parent.Insert(core::PlacedText("Fast Facts", {.x = left + kPad,
                                                .y = top + kHeaderHeight / 2,
                                                .size = 18,
                                                .font = "Arial-Bold",
                                                .maxWidth = 300,
                                                .anchorY = 0.5}));
  parent.Insert(Divider(left + 1, left + width - 1, top + kHeaderHeight));
  // A row is 34 units high, and grows by the lines of an answer too long
  // for its column, which wraps there in the row's own face.
  const double inner = width - 2 * kPad, rowHeight = 34, lineGap = rowHeight - 17;
  // The height is cut to whole rows of 34, the same number as rowHeight, and both must change
  // together. A space of 300 gives 8 rows, 272 units. Rows that have grown can still be cut at the
  // edge.
  list_ = platform::ScrollView({.left = left + 2,
                                .top = top + kHeaderHeight + 2,
                                .width = width - 4,
                                .height = WholeRows(bottom - top - kHeaderHeight - 10, 34),
                                .horizontalScrollDisabled = true,
                                .backgroundColor = std::nullopt,
                                .isBounceEnabled = false});
  double y = 0;
  for (const ResidentFactRow& f : facts) {
    // The caption gets three fifths of the width less 8, which keeps a full line of it clear of
    // the answer beside it.
    DisplayObject area =
        core::PlacedText(f.StatArea, {.x = kPad - 2, .size = 15, .color = theme::kSoftInk, .width = inner * 0.6 - 8});
    DisplayObject value = core::PlacedText(
        f.StatValue, {.x = kPad - 2 + inner * 0.6, .size = 15, .font = "Arial-Bold", .width = inner * 0.4});
    // Both texts must exist before this, as the taller of them sets the row's height; only then
    // can they be centred in it.
    const double height = std::max(rowHeight, std::max(area.Height(), value.Height()) + lineGap);
    // Each text stands in the middle of its row, a short one beside a long one too.
    area.SetY(y + (height - area.Height()) / 2);
    value.SetY(y + (height - value.Height()) / 2);
    list_.Content().Insert(area);
    list_.Content().Insert(value);
    list_.Content().Insert(Divider(kPad - 2, kPad - 2 + inner, y + height, theme::kKitSeparator));
    // Rows differ in height, so the next top is a running sum and cannot be reckoned from the
    // row's number.
    y += height;
  }
  parent.Insert(list_.View());
  core::ShowScrollCue(list_, platform::colors::kWhite);
}

// The tasks and monitoring card.

namespace {
constexpr double kCardLeft = L::kRightColumn, kCardWidth = L::kRight - L::kRightColumn;
constexpr double kTitlesY = L::kLowerTop + kHeaderHeight / 2, kBodyTop = L::kLowerTop + kHeaderHeight + 1;
// Each of the two tab titles gets half of the card's inner width.
constexpr double kTitleWidth = (kCardWidth - 2 * kPad) / 2;
}  // namespace

// Takes the lists by value and moves them in, so the card owns its rows. It opens on the tasks
// tab. Controls and rows are set before anything is drawn, since the drawing reads them.
void TasksCard::Make(DisplayObject parent, TasksCardControls controls, std::vector<home::TaskRow> tasks,
                     std::vector<MonitoringArea> areas) {
  controls_ = std::move(controls);
  tasks_ = std::move(tasks);
  areas_ = std::move(areas);
  tasksTab_ = true;
  // Titles and body become separate groups inside this one, so that either can be replaced without
  // touching the card behind.
  card_ = platform::NewGroup();
  parent.Insert(card_);
  card_.Insert(SummaryCard(kCardLeft, L::kLowerTop, kCardWidth, L::kBottom - L::kLowerTop));
  card_.Insert(Divider(kCardLeft + 1, kCardLeft + kCardWidth - 1, L::kLowerTop + kHeaderHeight));
  DrawTitles();
  DrawTab();
}

// Needs a card that Make has drawn. With the tasks tab open nothing is redrawn: DrawTab reads
// areas_ when the person changes to monitoring.
void TasksCard::ShowAreas(std::vector<MonitoringArea> areas) {
  areas_ = std::move(areas);
  if (!tasksTab_) DrawTab();
}

// Rebuilds both titles instead of altering them, because font, colour and bar all depend on
// tasksTab_.
void TasksCard::DrawTitles() {
  titles_.Remove();
  titles_ = platform::NewGroup();
  card_.Insert(titles_);
  for (int tab = 0; tab < 2; ++tab) {
    // The first title stands for tasks, the second for monitoring. With tasksTab_ false, the first
    // compares true with false and is plain; the second compares false with false and is chosen.
    bool tasks = tab == 0, chosen = tasks == tasksTab_;
    double left = kCardLeft + kPad + tab * kTitleWidth;
    DisplayObject title = core::PlacedText(tasks ? "Outstanding Tasks" : "Monitoring Areas",
                                           {.x = left,
                                            .y = kTitlesY,
                                            .font = chosen ? "Arial-Bold" : "Arial",
                                            .color = chosen ? theme::kInk : theme::kSoftInk,
                                            .maxWidth = kTitleWidth - 8,
                                            .anchorY = 0.5});
    titles_.Insert(title);
    if (chosen) {
      // Made after the title so that it can take its measured width. Four units high and centred 2
      // above the header's edge, its lower side meets the dividing line.
      DisplayObject bar =
          platform::NewRect(left + title.Width() / 2, L::kLowerTop + kHeaderHeight - 2, title.Width(), 4);
      bar.SetFill(theme::kTeal);
      titles_.Insert(bar);
    }
    titles_.Insert(HitArea(left + kTitleWidth / 2 - 4, kTitlesY, kTitleWidth - 4, kHeaderHeight, [this, tasks] {
      // The tabs do not react while an overlay shows, so the card stays as it was underneath.
      if (core::State().OverlayShow.Truthy()) return;
      // Changed before the two draws, as both read it to decide what to show.
      tasksTab_ = tasks;
      DrawTitles();
      DrawTab();
    }));
  }
}

// The old body goes first, or the other tab's list would stay underneath. Both tabs keep their
// table in the same list_, so only the one now shown is held there.
void TasksCard::DrawTab() {
  body_.Remove();
  body_ = platform::NewGroup();
  card_.Insert(body_);
  if (tasksTab_) return DrawTasks();
  DrawAreas();
}

void TasksCard::DrawTasks() {
  // A task's title wraps within its row, which grows past 48 units by the
  // lines of a long one.
  const double rowHeight = 48, titleWidth = kCardWidth - 4 - 2 * kPad - 30;
  // Used for measuring and again for drawing, so a row's height fits the text that later appears
  // in it. The width is captured by value because rows may be drawn after this method has
  // returned.
  auto title = [titleWidth](const home::TaskRow& t) {
    return core::PlacedText(t.title, {.x = kPad - 2, .size = 15, .width = titleWidth});
  };
  std::vector<double> heights;
  for (const home::TaskRow& t : tasks_) {
    // Drawn only to learn its height, then removed. A title 18 high gives the least row, 48; one
    // of 54 gives 84.
    DisplayObject measured = title(t);
    heights.push_back(std::max(rowHeight, measured.Height() + 30));
    measured.Remove();
  }
  list_ = platform::TableView({.left = kCardLeft + 2,
                               .top = kBodyTop,
                               .width = kCardWidth - 4,
                               .height = WholeRows(L::kBottom - kBodyTop - 8, rowHeight),
                               .backgroundColor = std::nullopt,
                               .noLines = true,
                               .isBounceEnabled = false,
                               .onRowRender =
                                   [this, title](const platform::TableRow& row) {
                                     // Rows count from 1, the vector from 0. An index of 0 would
                                     // wrap to a huge number, which the next test also turns away.
                                     size_t k = static_cast<size_t>(row.index - 1);
                                     if (k >= tasks_.size()) return;
                                     DisplayObject g(row.group);
                                     const home::TaskRow& t = tasks_[k];
                                     double w = kCardWidth - 4;
                                     DisplayObject text = title(t);
                                     // Centred by the row's own height, not the least one, since a
                                     // long title makes its row taller.
                                     text.SetY((row.height - text.Height()) / 2);
                                     g.Insert(text);
                                     std::string icon = TaskStatusIcon(t);
                                     // No icon name means a task without a status picture; its
                                     // title keeps the same width all the same.
                                     if (!icon.empty()) {
                                       DisplayObject i = platform::NewImage(icon);
                                       i.SetPosition(w - kPad - 10, row.height / 2);
                                       g.Insert(i);
                                     }
                                     g.Insert(Divider(kPad - 2, w - kPad + 2, row.height - 1, theme::kKitSeparator));
                                   },
                               .onRowTouch =
                                   [this](const platform::RowTouchEvent& e) {
                                     // Other phases, such as the press itself, are ignored, so one
                                     // tap opens a task once.
                                     if (e.phase != platform::RowTouchPhase::Release) return;
                                     size_t k = static_cast<size_t>(e.row.index - 1);
                                     if (k < tasks_.size() && controls_.onTask) controls_.onTask(tasks_[k]);
                                   }});
  // One row for each task, in the same order, since the row's index is the only link back to
  // tasks_.
  for (double height : heights)
    list_.InsertRow({.height = height, .rowColor = platform::colors::kWhite, .rowOverColor = theme::kChosen});
  body_.Insert(list_.View());
}

void TasksCard::DrawAreas() {
  const double left = kCardLeft + kPad, inner = kCardWidth - 2 * kPad;
  // An empty list is shown as paused monitoring. The wording and the start button both depend on
  // onPauseOrStart, so a person who cannot resume is not told to press.
  if (areas_.empty()) {
    const double middle = kBodyTop + (L::kBottom - kBodyTop) / 2;
    DisplayObject text =
        platform::NewText({.text = controls_.onPauseOrStart ? "Monitoring has been paused. Please press to resume."
                                                            : "Monitoring has been paused.",
                           .width = inner,
                           .size = 15,
                           .align = platform::Align::Center,
                           .color = theme::kInk});
    text.SetPosition(kCardLeft + kCardWidth / 2, middle - 36);
    body_.Insert(text);
    const double width = 210;
    if (controls_.onPauseOrStart)
      body_.Insert(SummaryButton("Start Monitoring", "newImages/startMonitoring.png",
                                 kCardLeft + (kCardWidth - width) / 2, middle + 20, width, controls_.onPauseOrStart));
    return;
  }
  // Without the controls (a relative's device), the list alone.
  const bool buttons = controls_.onAddNew || controls_.onPauseOrStart;
  const double buttonsY = kBodyTop + 10 + kButtonHeight / 2, half = (inner - 10) / 2;
  if (controls_.onAddNew)
    body_.Insert(SummaryButton("Add New", "newImages/addMonitoring.png", left, buttonsY, half, controls_.onAddNew));
  if (controls_.onPauseOrStart)
    body_.Insert(SummaryButton("Pause", "newImages/pauseMonitoring.png", left + half + 10, buttonsY, half,
                               controls_.onPauseOrStart));
  // With buttons the list starts 8 under them, otherwise 8 under the header, and the height below
  // follows from this. The rows here have a fixed height, so the list shows whole ones only.
  const double top = buttons ? buttonsY + kButtonHeight / 2 + 8 : kBodyTop + 8, rowHeight = 46;
  list_ = platform::TableView(
      {.left = kCardLeft + 2,
       .top = top,
       .width = kCardWidth - 4,
       .height = WholeRows(L::kBottom - top - 8, rowHeight),
       .backgroundColor = std::nullopt,
       .noLines = true,
       .isBounceEnabled = false,
       .onRowRender = [this, rowHeight](const platform::TableRow& row) {
         size_t k = static_cast<size_t>(row.index - 1);
         if (k >= areas_.size()) return;
         DisplayObject g(row.group);
         double w = kCardWidth - 4;
         g.Insert(core::PlacedText(
             areas_[k].description,
             {.x = kPad - 2, .y = rowHeight / 2, .size = 15, .maxWidth = w - 2 * kPad - 50, .anchorY = 0.5}));
         // Without onView a row is text alone. With it, the small picture gets a touch area of 46
         // by 44 around it.
         if (controls_.onView) {
           DisplayObject view = platform::NewImage("Images/newImages/view.png");
           view.SetPosition(w - kPad - 14, rowHeight / 2);
           g.Insert(view);
           g.Insert(HitArea(w - kPad - 14, rowHeight / 2, 46, 44, [this, k] {
             // The position is tested again at the tap, because ShowAreas can replace areas_ after
             // the row was drawn.
             if (k < areas_.size() && controls_.onView) controls_.onView(areas_[k]);
           }));
         }
         g.Insert(Divider(kPad - 2, w - kPad + 2, rowHeight - 1, theme::kKitSeparator));
       }});
  // Both colours are white because the row itself does nothing when pressed; only the view picture
  // does. The tasks' rows, which do react, change colour.
  for (size_t i = 0; i < areas_.size(); ++i)
    list_.InsertRow(
        {.height = rowHeight, .rowColor = platform::colors::kWhite, .rowOverColor = platform::colors::kWhite});
  body_.Insert(list_.View());
}

}  // namespace careplan
