/*
 * Builds the frame around a recording form: the resident's overview on the left and two folding
 * sidebars, one for areas and tasks and one for pending records. Nothing is shown until Load
 * receives the context, which supplies the resident, the tasks and the records. Choosing an area
 * folds both sidebars, fills the detail panel, sets the pending record and then tells the owner's
 * listener. Opening a sidebar by its tab folds the other, and a blocker covers the form while one
 * is open. Leaving with records still pending goes through a question first.
 */
#include "multirecord/component.h"

#include <cstdio>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/modal_frame.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/sliced_frames.h"
#include "core/toolkit/theme.h"
#include "multirecord/batch_save.h"
#include "multirecord/form_shell.h"
#include "platform/pictures.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace multirecord {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kItemHeight = 64, kItemGap = 10, kMarkSize = 24, kIconSize = 42;
constexpr double kFoldMs = 200;

// Anchored at the top left, so callers give the corner and can add Height() to reach the next
// line.
DisplayObject Label(const std::string& text, const char* font, double size, Color color, double width = 0) {
  DisplayObject label = platform::NewText({.text = text, .width = width, .font = font, .size = size, .color = color});
  label.SetAnchor(0, 0);
  return label;
}

double Top() { return kHeaderHeight; }
double Bottom() { return platform::kCanvasHeight; }
double AreasLeft() { return kOverviewWidth + kSeparatorWidth; }
double RecordsLeft() { return platform::kCanvasWidth - kSidebarWidth; }

}  // namespace

// "food.png" and "food" both lead to "Images/newImages/monitoring/tw2_food.png", because the
// ending is cut off before it is added again. The general contacts picture is used when no such
// picture exists.
std::string AreaIcon(const std::string& imagePath) {
  std::string name = imagePath;
  if (name.ends_with(".png")) name.resize(name.size() - 4);
  std::string picture = "Images/newImages/monitoring/tw2_" + name + ".png";
  // The name comes from the area's data and becomes part of a path, so one that fails the id check
  // is not even looked up.
  if (!core::IsSafeServerId(name) || !platform::PictureExists(picture)) return "Images/newImages/contactsImage1.png";
  return picture;
}

// 0 means the kind has no section, and ShowDetail then leaves out the review button. Food and
// fluid share section 3.
int CareReviewSection(const std::string& kind) {
  if (kind == "activities") return 26;
  if (kind == "bath") return 8;
  if (kind == "fluid" || kind == "food") return 3;
  if (kind == "movement") return 2;
  if (kind == "personal") return 10;
  return 0;
}

// The view is an empty group at first, so the owner can place it before the context has arrived.
MultiRecordComponent::MultiRecordComponent(ComponentOptions options)
    : options_(std::move(options)), viewParameters_(ComponentViewParameters(options_.padding)) {
  view_ = platform::NewGroup();
}

void MultiRecordComponent::Load(std::shared_ptr<MultiRecordContext> context) {
  // The context is taken once. A null one is ignored and a later one does not replace the first,
  // so the overview and the sidebars are built a single time.
  if (context_ || !context) return;
  context_ = std::move(context);
  BuildOverview();
  DisplayObject separator = platform::NewRect(kOverviewWidth + kSeparatorWidth / 2, (Top() + Bottom()) / 2,
                                              kSeparatorWidth, Bottom() - Top());
  separator.SetFill(theme::kKitOutline);
  view_.Insert(separator);
  // Over the form while a sidebar is open: the form takes no touch then.
  blocker_ = platform::NewRect((AreasLeft() + platform::kCanvasWidth) / 2, (Top() + Bottom()) / 2,
                               platform::kCanvasWidth - AreasLeft(), Bottom() - Top());
  blocker_.SetFill(theme::kScrim.WithAlpha(0.25f));
  // Both touches and taps are answered with true, so neither passes through to the form
  // underneath.
  blocker_.OnTouch([](const TouchEvent&) { return true; });
  blocker_.OnTap([](const TouchEvent&) { return true; });
  view_.Insert(blocker_);
  BuildAreasSidebar();
  BuildRecordsSidebar();
  // The starting state is set without animation, which puts content and tabs straight into place:
  // records folded, areas open. The blocker is updated last because it depends on both.
  SetOpen(records_, false, false);
  SetOpen(areas_, true, false);
  UpdateBlocker();
}

// The resident overview.

void MultiRecordComponent::BuildOverview() {
  // y runs down the panel, and each part adds its own height and a gap. The allergies vary in
  // height, so the detail panel's top is known only at the end.
  const MultiRecordClientData& r = context_->source;
  overview_ = platform::NewGroup();
  view_.Insert(overview_);
  DisplayObject back = platform::NewRect(kOverviewWidth / 2, (Top() + Bottom()) / 2, kOverviewWidth, Bottom() - Top());
  back.SetFill(platform::colors::kWhite);
  overview_.Insert(back);
  double inner = kOverviewWidth - 2 * kSidebarInset;
  double y = Top() + kSidebarInset;
  DisplayObject picture = ResidentPicture(48);
  picture.SetPosition(kSidebarInset + 24, y + 40);
  overview_.Insert(picture);
  // The age is added in brackets when there is one, as in "Forename Surname (82)"; an empty age
  // leaves no empty brackets.
  std::string name = r.forename + " " + r.surname + (r.age.empty() ? "" : " (" + r.age + ")");
  DisplayObject nameLabel = Label(name, "Poppins-Bold", 18, theme::kKitInk);
  // The name and the room start 58 right of the inset to clear the 48 wide picture, so their width
  // is reduced by the same 58.
  core::ResizeLabelForMaxWidth(nameLabel, inner - 58);
  nameLabel.SetPosition(kSidebarInset + 58, y + 14);
  overview_.Insert(nameLabel);
  DisplayObject room = Label(r.room + r.roomSuffix2, "Poppins-Regular", 16, theme::kKitMuted);
  core::ResizeLabelForMaxWidth(room, inner - 58);
  room.SetPosition(kSidebarInset + 58, y + 42);
  overview_.Insert(room);
  y += 80 + kItemGap;

  // Handlers that use `this` also hold this guard and test it first, because a button's event may
  // come after the component is gone.
  platform::Guard alive = life_.guard();
  changeResident_ = core::NewStandardButton({.x = kOverviewWidth / 2,
                                             .y = y + 22,
                                             .width = inner,
                                             .height = 44,
                                             .onClickListener =
                                                 [this, alive](const TouchEvent&) {
                                                   if (!platform::Alive(alive) || core::State().GuardUp()) return;
                                                   // The listener is not called directly: with records
                                                   // pending, the carer is asked first.
                                                   PendingRecordsContinueCheck(options_.changeResidentListener);
                                                 },
                                             .label = "Change Resident"});
  overview_.Insert(changeResident_->View());
  y += 44 + kItemGap;

  DisplayObject heading = Label("Allergies:", "Poppins-Bold", 16, theme::kKitInk);
  heading.SetPosition(kSidebarInset, y);
  overview_.Insert(heading);
  y += 26;
  // "None" stands for a missing value only; an empty text is shown as it is.
  std::string allergies = r.allergies.value_or("None");
  DisplayObject text = Label(allergies, "Poppins-Regular", 16, theme::kKitInk, inner);
  // The limit is 72, three lines of size 16 at a line height of 1.5. A taller text is removed and
  // made again at size 12, still at the full width.
  if (text.Height() > 3 * 16 * 1.5) {
    text.Remove();
    text = Label(allergies, "Poppins-Regular", 12, theme::kKitInk, inner);
  }
  text.SetPosition(kSidebarInset, y);
  overview_.Insert(text);
  y += text.Height() + kItemGap;
  // Kept because ShowDetail rebuilds everything below this point for each area; it has to be set
  // before the first call.
  detailTop_ = y;
  detail_ = platform::NewGroup();
  overview_.Insert(detail_);
  ShowDetail(nullptr);
}

// Clears the panel and draws it anew. Null gives the prompt to select an area; otherwise the
// area's title, quick facts and frequency appear, with a review button where its kind has a
// section.
void MultiRecordComponent::ShowDetail(const RecordingArea* area) {
  detail_.RemoveChildren();
  double inner = kOverviewWidth - 2 * kSidebarInset;
  double height = Bottom() - kSidebarInset - detailTop_;
  // Long allergies can leave little or no room here, so the frame is kept at least 60 high.
  DisplayObject frame =
      platform::NewRoundedRect(kOverviewWidth / 2, detailTop_ + height / 2, inner, std::max(height, 60.0), 12);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kKitTeal, 2);
  detail_.Insert(frame);
  if (!area) {
    DisplayObject picture = platform::NewImage("Images/newImages/selectRecordingArea.png");
    picture.SetPosition(kOverviewWidth / 2, detailTop_ + height / 2 - 30);
    detail_.Insert(picture);
    DisplayObject words = platform::NewText(
        {.text = "Select a Recording Area", .font = "Poppins-Bold", .size = 16, .color = theme::kKitInk});
    words.SetPosition(kOverviewWidth / 2, detailTop_ + height / 2 + 40);
    detail_.Insert(words);
    return;
  }
  double left = kSidebarInset + 12, width = inner - 24, y = detailTop_ + 14;
  DisplayObject icon = platform::NewImage(AreaIcon(area->imagePath), 24, 24);
  icon.SetPosition(left + 12, y + 12);
  detail_.Insert(icon);
  DisplayObject title = Label(area->description, "Poppins-Bold", 14, theme::kKitInk, width - 32);
  title.SetPosition(left + 32, y + 2);
  detail_.Insert(title);
  // At least 28, so that the facts start below the 24 high icon even when the title takes one
  // line.
  y += std::max(28.0, title.Height() + 8);
  for (const std::string& fact : area->quickFacts) {
    DisplayObject dot = platform::NewCircle(left + 4, y + 10, 3);
    dot.SetFill(theme::kKitInk);
    detail_.Insert(dot);
    DisplayObject line = Label(fact, "Poppins-Regular", 14, theme::kKitInk, width - 14);
    line.SetPosition(left + 14, y);
    detail_.Insert(line);
    y += line.Height() + 6;
  }
  if (!area->frequencyNarrative.empty()) {
    y += 4;
    DisplayObject heading = Label("Frequency", "Poppins-Bold", 14, theme::kKitInk);
    heading.SetPosition(left, y);
    detail_.Insert(heading);
    y += 22;
    DisplayObject narrative = Label(area->frequencyNarrative, "Poppins-Regular", 14, theme::kKitInk, width);
    narrative.SetPosition(left, y);
    detail_.Insert(narrative);
  }
  int section = CareReviewSection(area->uriSegment);
  if (section == 0) return;
  // Copied so that the button's handler needs neither the component nor its context, which is why
  // it tests no guard.
  std::string clientId = context_->source.clientId;
  auto review = core::NewStandardButton(
      {.x = kOverviewWidth / 2,
       .y = Bottom() - kSidebarInset - 10 - 20,
       .width = width,
       .height = 40,
       .onClickListener =
           [clientId, section](const TouchEvent&) {
             // Ignored while another overlay is showing, so a second tap does not open the review
             // again.
             if (core::State().GuardUp() || core::State().OverlayShow.Truthy()) return;
             core::OverlayShow("careReviewInfo", "fromLeft",
                               platform::MakeParams({{"clientID", clientId}, {"sectionID", section}}));
           },
       .label = "View Care Review",
       .fontSize = 14,
       .color = theme::kKitBlue});
  detail_.Insert(review->View());
}

// The areas sidebar.

void MultiRecordComponent::MakeTab(Sidebar& bar, const std::string& caption, Color color, double x, double y) {
  // The tab is a group of its own in the view and not part of the sidebar's clipped content, so it
  // stays in sight and can be touched when the sidebar is folded. SetOpen moves the two together.
  bar.tab = platform::NewGroup();
  bar.tab.SetPosition(x, y);
  DisplayObject body = platform::NewRoundedRect(0, 0, kTabThickness, kTabLength, 8);
  body.SetFill(color);
  bar.tab.Insert(body);
  bar.caption =
      platform::NewText({.text = caption, .font = "Poppins-Bold", .size = 16, .color = platform::colors::kWhite});
  // The direction is -1 for the areas, which turns their caption by 90 degrees; a positive
  // direction turns it the other way.
  bar.caption.SetRotation(bar.direction < 0 ? 90 : -90);
  bar.tab.Insert(bar.caption);
  platform::Guard alive = life_.guard();
  // Points at a sidebar owned by this component, so the handler may use it only after the guard
  // has passed.
  Sidebar* which = &bar;
  body.OnTouch([this, alive, which](const TouchEvent& e) {
    // Acts when the touch ends, but every phase is answered with true so that nothing beneath the
    // tab reacts.
    if (e.phase == TouchPhase::Ended && platform::Alive(alive)) Toggle(*which);
    return true;
  });
  view_.Insert(bar.tab);
}

void MultiRecordComponent::BuildAreasSidebar() {
  areas_.direction = -1;
  // The container has the size of the open sidebar and clips the content as it slides out
  // sideways.
  areas_.clip = platform::NewContainer(kSidebarWidth, Bottom() - Top());
  areas_.clip.SetPosition(AreasLeft() + kSidebarWidth / 2, (Top() + Bottom()) / 2);
  view_.Insert(areas_.clip);
  areas_.content = platform::NewGroup();
  // The container's origin is its centre. Shifting the content by half the size lets everything
  // inside be placed from the top left corner.
  areas_.content.SetPosition(-kSidebarWidth / 2, -(Bottom() - Top()) / 2);
  areas_.clip.Insert(areas_.content);
  DisplayObject back = core::roundedCornerSidebar::Create(kSidebarWidth, Bottom() - Top()).View();
  back.SetPosition(kSidebarWidth / 2, (Bottom() - Top()) / 2);
  areas_.content.Insert(back);
  MakeTab(areas_, "Recording Areas", theme::kKitBlue, AreasLeft() + kSidebarWidth + kTabThickness / 2 - kTabOverlap,
          Top() + 30 + kTabLength / 2);
  UpdateTasksList();
}

// y is the button's top edge, while the group's origin is its centre. What is inserted later, such
// as a task's mark, is placed relative to that centre.
DisplayObject MultiRecordComponent::AreaButton(const RecordingArea& area, bool task, double y) {
  double width = kSidebarWidth - 2 * kSidebarInset;
  DisplayObject button = platform::NewGroup();
  button.SetPosition(width / 2, y + kItemHeight / 2);
  DisplayObject box = platform::NewRoundedRect(0, 0, width, kItemHeight, 10);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kKitOutline, 1);
  button.Insert(box);
  DisplayObject icon = platform::NewImage(AreaIcon(area.imagePath), kIconSize, kIconSize);
  icon.SetPosition(-width / 2 + 10 + kIconSize / 2, 0);
  button.Insert(icon);
  // A task's text gives up 32 more, the mark's 24 and a gap of 8, so that the two do not overlap.
  double textWidth = width - kIconSize - 30 - (task ? kMarkSize + 8 : 0);
  DisplayObject text = platform::NewText(
      {.text = area.description, .width = textWidth, .font = "Poppins-SemiBold", .size = 14, .color = theme::kKitInk});
  text.SetAnchor(0, 0.5).SetPosition(-width / 2 + kIconSize + 20, 0);
  // A description that wraps to more than 56 high would touch the box's edges, so it is resized.
  if (text.Height() > kItemHeight - 8) core::ResizeLabelForMaxWidth(text, textWidth);
  button.Insert(text);
  platform::Guard alive = life_.guard();
  // A copy, since the task and area lists in the context may change while the button still exists.
  RecordingArea chosen = area;
  box.OnTap([this, alive, chosen](const TouchEvent&) {
    if (platform::Alive(alive) && !core::State().GuardUp()) Choose(chosen);
    return true;
  });
  return button;
}

// Rebuilds the whole list from the context, so it is the call to use when the tasks or areas
// themselves have changed. The old scroll view is removed first, and the scroll position goes with
// it.
void MultiRecordComponent::UpdateTasksList() {
  if (!context_) return;
  if (areaScroll_.Exists()) areaScroll_.View().Remove();
  // The list ends where a whole button ends, so that no button's text
  // stands half under the edge before the list is scrolled.
  double available = Bottom() - Top() - 2 * kSidebarInset;
  const auto& tasks0 = context_->source.outstandingTasks;
  // Must match the layout below: 34 for the heading, then 74 for each task or 44 for the message,
  // then 26 for the two rules and the gap.
  double firstArea =
      34 + (tasks0.empty() ? 44.0 : static_cast<double>(tasks0.size()) * (kItemHeight + kItemGap)) + 16 + kItemGap;
  double height = available;
  // With two tasks the first area starts at 34 + 148 + 26 = 208, and the buttons end at 272, 346
  // and 420. If 400 is available, the last whole one ends at 346 and the list is 350 high. If not
  // even the first area fits, the full height is kept.
  for (double bottom = firstArea + kItemHeight; bottom <= available; bottom += kItemHeight + kItemGap)
    height = bottom + 4;
  areaScroll_ = platform::ScrollView({.left = kSidebarInset,
                                      .top = kSidebarInset,
                                      .width = kSidebarWidth - 2 * kSidebarInset,
                                      .height = height,
                                      .backgroundColor = std::nullopt,
                                      .isBounceEnabled = false});
  areas_.content.Insert(areaScroll_.View());
  DisplayObject content = areaScroll_.Content();
  // The old marks went with the old scroll view. DrawMarks relies on the new ones being in the
  // same order as the tasks.
  marks_.clear();
  double width = kSidebarWidth - 2 * kSidebarInset;
  double y = 0;
  DisplayObject heading = Label("Outstanding Tasks", "Poppins-Bold", 20, theme::kKitInk);
  heading.SetPosition(0, y);
  content.Insert(heading);
  y += 34;
  const auto& tasks = context_->source.outstandingTasks;
  if (tasks.empty()) {
    DisplayObject none = Label("There are no outstanding tasks for this " + core::State().ResidentNoun.Text() + ".",
                               "Poppins-Bold", 14, theme::kKitMuted, width);
    none.SetPosition(0, y);
    content.Insert(none);
    y += 44;
  }
  for (const RecordingArea& task : tasks) {
    DisplayObject button = AreaButton(task, true, y);
    content.Insert(button);
    // Left empty here; DrawMarks puts in the picture, and can change it later without touching the
    // button.
    DisplayObject mark = platform::NewGroup();
    mark.SetPosition(width / 2 - 10 - kMarkSize / 2, 0);
    button.Insert(mark);
    marks_.push_back(mark);
    y += kItemHeight + kItemGap;
  }
  for (double line : {y + 2, y + 14}) {
    DisplayObject rule = platform::NewRect(width / 2, line, width, 1.5);
    rule.SetFill(theme::kKitOutline);
    content.Insert(rule);
  }
  y += 16 + kItemGap;
  for (const RecordingArea& area : context_->source.monitoringAreas) {
    content.Insert(AreaButton(area, false, y));
    y += kItemHeight + kItemGap;
  }
  areaScroll_.SetScrollSize(width, y);
  // Areas below the panel's foot are found by the kit's cue.
  core::ShowScrollCue(areaScroll_, platform::colors::kWhite);
  DrawMarks();
}

// Redraws just the marks, so the buttons and the scroll position stay as they are. It suits a
// change of record or status, not a task added or removed.
void MultiRecordComponent::UpdateOutstandingTasks() { DrawMarks(); }

void MultiRecordComponent::DrawMarks() {
  const auto& tasks = context_->source.outstandingTasks;
  // marks_[i] belongs to tasks[i]. Both sizes are checked because the task list can have changed
  // since the buttons were built.
  for (size_t i = 0; i < tasks.size() && i < marks_.size(); ++i) {
    const RecordingArea& task = tasks[i];
    std::string picture;
    // A pending record for the task outranks its status, so an urgent task shows as recorded as
    // soon as one exists.
    if (context_->HasRecordFor(task.description))
      picture = "Images/newImages/recordedIssue.png";
    else if (task.statusId == 2)
      picture = "Images/newImages/outstandingIssue.png";
    else if (task.statusId == 3)
      picture = "Images/newImages/urgentIssue.png";
    else
      std::fprintf(stderr, "Unsupported task status id %d for task %s. No status image will be shown.\n", task.statusId,
                   task.description.c_str());
    // The old picture is removed even when there is no new one, so an unknown status leaves the
    // mark blank and not out of date.
    marks_[i].RemoveChildren();
    if (!picture.empty()) marks_[i].Insert(platform::NewImage(picture, kMarkSize, kMarkSize));
  }
}

// Choosing.

void MultiRecordComponent::Choose(const RecordingArea& area) {
  // Both sidebars fold even when the area is already open, so tapping it again simply returns to
  // its form.
  SetOpen(areas_, false, true);
  SetOpen(records_, false, true);
  UpdateBlocker();
  // The area whose form is open already: its form, its record and the
  // carer named for it stay as they are.
  if (openArea_ && openArea_->SameAs(area) && context_->pendingRecord) return;
  // Also reached for the same area once its pending record is gone, which starts a fresh one. The
  // listener comes last so that it finds the open area, the detail and the pending record already
  // set.
  openArea_ = area;
  ShowDetail(&area);
  context_->SetPendingRecord(area);
  if (options_.taskSelectedListener) options_.taskSelectedListener(area);
}

// Forgetting the open area as well lets the same area be chosen again as a new one. The listener
// is not told.
void MultiRecordComponent::ClearCurrentTask() {
  if (context_) context_->ClearPendingRecord();
  openArea_.reset();
  if (detail_) ShowDetail(nullptr);
}

// Folding.

void MultiRecordComponent::Toggle(Sidebar& bar, bool animated) {
  // Touches during a fold are ignored, so a quick second tap cannot turn the sidebar round
  // halfway.
  if (bar.moving) return;
  // A reopening still due is called off, since it could otherwise undo what the carer has just
  // done with the tab.
  if (&bar == &areas_) platform::Cancel(reopen_);
  SetOpen(bar, !bar.open, animated);
  // SetOpen has already updated bar.open, so this folds the other sidebar only when this one was
  // opened. Folding one leaves the other alone.
  if (bar.open) SetOpen(&bar == &areas_ ? records_ : areas_, false, animated);
  UpdateBlocker();
}

void MultiRecordComponent::SetOpen(Sidebar& bar, bool open, bool animated) {
  // Open means no shift. Folded means one sidebar width in the bar's direction, so with -1 the
  // areas go left. Content and tab use the same shift and therefore stay together.
  double shift = open ? 0 : bar.direction * kSidebarWidth;
  double contentX = -kSidebarWidth / 2 + shift;
  double tabX = (&bar == &areas_ ? AreasLeft() + kSidebarWidth + kTabThickness / 2 - kTabOverlap
                                 : RecordsLeft() - kTabThickness / 2 + kTabOverlap) +
                shift;
  // Compared before bar.open is overwritten on the next line; afterwards the old state would be
  // lost.
  bool changed = bar.open != open || !animated;
  bar.open = open;
  if (!animated) {
    // A fold still running would carry on moving the parts after they were placed, so it is
    // stopped. `moving` is then cleared here by hand, without waiting for the transition's end.
    platform::CancelTransitions(bar.content);
    platform::CancelTransitions(bar.tab);
    bar.content.SetX(contentX);
    bar.tab.SetX(tabX);
    bar.moving = false;
    return;
  }
  // A sidebar already in the wanted state starts no transition, so callers can fold both without
  // checking.
  if (!changed) return;
  bar.moving = true;
  platform::Guard alive = life_.guard();
  Sidebar* which = &bar;
  // Content and tab run for the same time with the same easing; the tab's transition alone reports
  // the end and frees the sidebar for the next touch.
  platform::TransitionTo(bar.content, {.x = contentX, .time = kFoldMs, .easing = platform::Easing::OutCubic});
  platform::TransitionTo(
      bar.tab, {.x = tabX, .time = kFoldMs, .easing = platform::Easing::OutCubic, .onComplete = [alive, which] {
                  if (platform::Alive(alive)) which->moving = false;
                }});
}

void MultiRecordComponent::UpdateBlocker() {
  if (!blocker_) return;
  // Visible while at least one sidebar is open. Callers change both sidebars first and then call
  // this once.
  blocker_.SetVisible(areas_.open || records_.open);
  // The blocker lies over the form, under the sidebars and their tabs.
  view_.Insert(blocker_);
  // Inserting a part again brings it to the front, so the order here is the stacking order: the
  // blocker, then each sidebar followed by its tab, and recordsBlock_ on top of them all.
  for (Sidebar* bar : {&areas_, &records_}) {
    if (bar->clip) view_.Insert(bar->clip);
    if (bar->tab) view_.Insert(bar->tab);
  }
  if (recordsBlock_) view_.Insert(recordsBlock_);
}

// Asking before pending records are given up.

void MultiRecordComponent::PendingRecordsContinueCheck(std::function<void()> onContinue) {
  // With no context or no records there is nothing to lose, so the action runs at once without a
  // question. An empty function is accepted and does nothing.
  if (!context_ || context_->records.empty()) {
    if (onContinue) onContinue();
    return;
  }
  AskBeforeLeaving(std::move(onContinue));
}

void MultiRecordComponent::AskBeforeLeaving(std::function<void()> onContinue) {
  DisplayObject modal = core::NewModalGroup();
  DisplayObject box = platform::NewGroup();
  box.SetPosition(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2);
  modal.Insert(box);
  DisplayObject text = platform::NewText(
      {.text = "You have pending recording areas set up for " + context_->source.name +
               ". If you leave this screen, those pending areas will disappear. Are you sure you want to change "
               "screen?",
       .width = 420,
       .font = "Poppins-Bold",
       .size = 16,
       .align = platform::Align::Center,
       .color = theme::kKitInk});
  // The fixed parts add up to 200. The steps below use 190 of that, from the inset of 20 above the
  // badge to the foot of the buttons, which leaves 10 beneath them.
  double height = 72 + 20 + text.Height() + 30 + 48 + 30;
  DisplayObject back = platform::NewRoundedRect(0, 0, 500, height, 16);
  back.SetFill(platform::colors::kWhite);
  // Touches on the box itself end here and do not reach what lies behind it.
  back.OnTouch([](const TouchEvent&) { return true; });
  box.Insert(back);
  // The box's origin is its centre, so the top edge is at minus half the height.
  double y = -height / 2 + 20;
  DisplayObject badge = platform::NewImage("Images/newImages/popupHeaderBadge.png");
  badge.SetPosition(0, y + 36);
  box.Insert(badge);
  y += 72 + 20;
  text.SetAnchor(0.5, 0).SetPosition(0, y);
  box.Insert(text);
  y += text.Height() + 30 + 24;
  platform::Guard alive = life_.guard();
  // Held through a shared pointer, so copies of the button's handler refer to one function and do
  // not each copy it.
  auto shared = std::make_shared<std::function<void()>>(std::move(onContinue));
  auto yes = core::NewStandardButton({.x = -110,
                                      .y = y,
                                      .width = 180,
                                      .height = 48,
                                      .onClickListener =
                                          [modal, shared](const TouchEvent&) mutable {
                                            // The question is removed before the action runs, so
                                            // it does not stay on top of whatever the action
                                            // shows.
                                            modal.Remove();
                                            if (*shared) (*shared)();
                                          },
                                      .label = "Yes"});
  box.Insert(yes->View());
  auto pending = core::NewStandardButton({.x = 100,
                                          .y = y,
                                          .width = 220,
                                          .height = 48,
                                          .onClickListener =
                                              [this, alive, modal](const TouchEvent&) mutable {
                                                // Cancelling never runs the action. The records
                                                // sidebar is opened in its place, which shows the
                                                // carer what is still pending.
                                                modal.Remove();
                                                if (!platform::Alive(alive)) return;
                                                SetOpen(records_, true, true);
                                                SetOpen(areas_, false, true);
                                                UpdateBlocker();
                                              },
                                          .label = "Cancel, Go to Pending",
                                          .fontSize = 14,
                                          .fontColor = theme::kTealInk,
                                          .color = platform::colors::kWhite,
                                          .outlineColor = theme::kTealInk});
  box.Insert(pending->View());
}

}  // namespace multirecord
