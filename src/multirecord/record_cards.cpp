// The "Record Items" sidebar of the multi-record component: a card for
// every pending record, swiped left to show its delete band, and Submit.
#include <algorithm>

#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/sliced_frames.h"
#include "core/toolkit/theme.h"
#include "multirecord/batch_save.h"
#include "multirecord/component.h"
#include "multirecord/form_shell.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace multirecord {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The step leaves a gap of 10 between cards. A swipe has to travel more than kSwipe within the
// time window, and then uncovers a strip kSlide wide.
constexpr double kCardHeight = 64, kCardStep = 74, kSlide = 64, kSwipe = 20, kSwipeWindowMs = 300;
// The list starts below the resident's strip, which ends at the rule at 54, and a heading row of
// 44.
constexpr double kListTop = 54 + 44, kSubmitHeight = 48;

double CardWidth() { return kSidebarWidth - 2 * kSidebarInset; }
double SidebarHeight() { return platform::kCanvasHeight - kHeaderHeight; }

}  // namespace

void MultiRecordComponent::BuildRecordsSidebar() {
  records_.direction = 1;
  records_.clip = platform::NewContainer(kSidebarWidth, SidebarHeight());
  records_.clip.SetPosition(platform::kCanvasWidth - kSidebarWidth / 2, kHeaderHeight + SidebarHeight() / 2);
  view_.Insert(records_.clip);
  records_.content = platform::NewGroup();
  // The container's origin is its centre, so the content is shifted by half the size; everything
  // put into it can then be placed from the sidebar's top left corner.
  records_.content.SetPosition(-kSidebarWidth / 2, -SidebarHeight() / 2);
  records_.clip.Insert(records_.content);
  DisplayObject back = core::roundedCornerSidebar::Create(kSidebarWidth, SidebarHeight()).View();
  back.SetScale(-1, 1);
  back.SetPosition(kSidebarWidth / 2, SidebarHeight() / 2);
  records_.content.Insert(back);

  const MultiRecordClientData& r = context_->source;
  DisplayObject picture = ResidentPicture(36);
  picture.SetPosition(kSidebarInset + 18, kSidebarInset + 22);
  records_.content.Insert(picture);
  DisplayObject name = platform::NewText(
      {.text = r.forename + " " + r.surname, .font = "Poppins-Bold", .size = 16, .color = theme::kKitInk});
  // The 46 is the picture's 36 and a gap of 10, so a long name is made to fit what is left of the
  // card width.
  core::ResizeLabelForMaxWidth(name, CardWidth() - 46);
  name.SetAnchor(0, 0.5).SetPosition(kSidebarInset + 46, kSidebarInset + 22);
  records_.content.Insert(name);
  DisplayObject rule = platform::NewRect(kSidebarWidth / 2, 54, CardWidth(), 1.5);
  rule.SetFill(theme::kKitOutline);
  records_.content.Insert(rule);
  DisplayObject heading =
      platform::NewText({.text = "Recorded Items", .font = "Poppins-Bold", .size = 20, .color = theme::kKitInk});
  // Clear of the tab, which overlaps the sidebar's left edge at this height.
  heading.SetAnchor(0, 0.5).SetPosition(kTabOverlap + kSidebarInset, 54 + 22);
  records_.content.Insert(heading);

  // Of the three insets one lies under the button and two between the list and the button.
  double listHeight = SidebarHeight() - kListTop - kSubmitHeight - 3 * kSidebarInset;
  cardScroll_ = platform::ScrollView({.left = kSidebarInset,
                                      .top = kListTop,
                                      .width = CardWidth(),
                                      .height = listHeight,
                                      .horizontalScrollDisabled = true,
                                      .backgroundColor = std::nullopt,
                                      .hideScrollBar = true});
  records_.content.Insert(cardScroll_.View());

  platform::Guard alive = life_.guard();
  submit_ = core::NewStandardButton(
      {.x = kSidebarWidth / 2,
       .y = SidebarHeight() - kSidebarInset - kSubmitHeight / 2,
       .width = CardWidth(),
       .height = kSubmitHeight,
       .onClickListener =
           [this, alive](const TouchEvent&) {
             // The tap does nothing once the component has gone or while the session's guard is
             // up.
             if (!platform::Alive(alive) || core::State().GuardUp()) return;
             // The submit reports back in three ways: busy puts up and takes down the touch block,
             // partlySaved removes the cards whose records were stored, and complete passes the
             // word to the owner, if it listens.
             SubmitRecords(life_.guard(), *context_,
                           {.busy = [this](bool busy) { BlockRecords(busy); },
                            .partlySaved = [this](const std::vector<int>& saved) { AnimateUploadedRecords(saved); },
                            .complete =
                                [this] {
                                  if (options_.submitRecordsListener) options_.submitRecordsListener();
                                }});
           },
       .label = "Submit"});
  records_.content.Insert(submit_->View());
  MakeTab(records_, "Record Items", theme::kTealInk,
          platform::kCanvasWidth - kSidebarWidth - kTabThickness / 2 + kTabOverlap, kHeaderHeight + 30 + 150 / 2.0);
  // Called once the button exists, so that records already pending appear in its count.
  UpdateCaptions();
}

void MultiRecordComponent::SetSubmitEnabled(bool enabled) {
  // There is no button until the sidebar has been built.
  if (!submit_) return;
  enabled ? submit_->Enable() : submit_->Disable();
}

// While a submit runs nothing on the screen takes a touch, the header
// included, and nothing leads away: the reply goes by the records' places
// in the list, so the list must stay as it was sent.
void MultiRecordComponent::BlockRecords(bool busy) {
  if (busy) {
    SetSubmitEnabled(false);
    submitting_.emplace();
    recordsBlock_ = platform::NewRect(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2, platform::kCanvasWidth,
                                      platform::kCanvasHeight);
    // Nearly invisible, so the screen looks unchanged while the sheet lies over it. Touch and tap
    // have separate handlers, and both must return true to keep the event from what lies beneath.
    recordsBlock_.SetFill(platform::colors::kWhite.WithAlpha(0.01f));
    recordsBlock_.OnTouch([](const TouchEvent&) { return true; });
    recordsBlock_.OnTap([](const TouchEvent&) { return true; });
    view_.Insert(recordsBlock_);
    return;
  }
  // Undoes the steps above; the handle is emptied too, so no removed sheet is held on to.
  submitting_.reset();
  recordsBlock_.Remove();
  recordsBlock_ = DisplayObject();
  SetSubmitEnabled(true);
}

void MultiRecordComponent::UpdateCaptions() {
  // Counts the pending records and not the cards, so the number falls at once while saved cards
  // are still fading. Three records give "Submit (3)", none gives plain "Submit".
  size_t n = context_ ? context_->records.size() : 0;
  std::string count = n == 0 ? "" : " (" + std::to_string(n) + ")";
  if (records_.caption) records_.caption.SetText("Record Items" + count);
  if (submit_) submit_->label.SetText("Submit" + count);
}

// Builds a card in two layers, the delete band beneath and the content above it, and also appends
// its entry to cards_; the caller only has to insert the returned view. The y passed in is the
// card's top edge, while the view is placed by its centre.
DisplayObject MultiRecordComponent::MakeCard(const std::shared_ptr<PendingRecord>& record, double y) {
  double w = CardWidth();
  DisplayObject card = platform::NewGroup();
  card.SetPosition(w / 2, y + kCardHeight / 2);
  DisplayObject remove = platform::NewGroup();
  DisplayObject band = platform::NewRoundedRect(0, 0, w, kCardHeight, 10);
  band.SetFill(theme::kSwipeToDelete);
  remove.Insert(band);
  DisplayObject bin = platform::NewImage("Images/newImages/deleteRecord.png", 24, 24);
  // Centred in the strip at the right that the content uncovers when it slides left by kSlide.
  bin.SetPosition(w / 2 - kSlide / 2, -10);
  remove.Insert(bin);
  DisplayObject word =
      platform::NewText({.text = "Delete", .font = "Poppins-SemiBold", .size = 12, .color = theme::kWarning});
  word.SetPosition(w / 2 - kSlide / 2, 14);
  remove.Insert(word);
  // Transparent until a swipe shows it, in step with the content's slide.
  remove.SetAlpha(0);
  card.Insert(remove);

  DisplayObject content = platform::NewGroup();
  DisplayObject box = platform::NewRoundedRect(0, 0, w, kCardHeight, 10);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kKitOutline, 1);
  content.Insert(box);
  DisplayObject icon = platform::NewImage(AreaIcon(record->imagePath), 42, 42);
  icon.SetPosition(-w / 2 + 10 + 21, 0);
  content.Insert(icon);
  // The text starts after a margin of 10, the icon's 42 and a gap of 10, and ends 10 before the
  // card's right edge.
  double left = -w / 2 + 62, textWidth = w - 72;
  DisplayObject when =
      platform::NewText({.text = record->datetime, .font = "Poppins-Regular", .size = 11, .color = theme::kKitMuted});
  when.SetAnchor(1, 0).SetPosition(w / 2 - 8, -kCardHeight / 2 + 5);
  content.Insert(when);
  DisplayObject title =
      platform::NewText({.text = record->description, .font = "Poppins-SemiBold", .size = 14, .color = theme::kKitInk});
  title.SetAnchor(0, 0.5).SetPosition(left, -4);
  core::ResizeLabelForMaxWidth(title, textWidth);
  content.Insert(title);
  DisplayObject detail =
      platform::NewText({.text = record->detail, .font = "Poppins-Regular", .size = 14, .color = theme::kKitMuted});
  detail.SetAnchor(0, 0.5).SetPosition(left, 16);
  core::ResizeLabelForMaxWidth(detail, textWidth);
  content.Insert(detail);
  card.Insert(content);

  // Held by pointer, so the entry keeps its address when cards_ grows or closes a gap; the
  // handlers know their card by that address.
  auto entry = std::make_unique<Card>();
  entry->record = record;
  entry->view = card;
  entry->content = content;
  entry->remove = remove;
  entry->hit = box;
  Card* c = entry.get();
  platform::Guard alive = life_.guard();
  box.OnTouch([this, alive, c](const TouchEvent& e) {
    if (!platform::Alive(alive)) return true;
    // The index is looked up at each touch, because deleting a card shifts those after it. A card
    // that has left cards_ but is still fading finds no match and just swallows the touch.
    for (size_t i = 0; i < cards_.size(); ++i)
      if (cards_[i].get() == c) return CardTouch(i, e);
    return true;
  });
  band.OnTap([this, alive, c](const TouchEvent&) {
    if (!platform::Alive(alive) || !c->deleteShown || c->sliding) return true;
    for (size_t i = 0; i < cards_.size(); ++i)
      if (cards_[i].get() == c) DeleteCard(i);
    return true;
  });
  cards_.push_back(std::move(entry));
  return card;
}

// Decides once per touch whether the finger is swiping the card or scrolling the list. Until then
// moves are only measured against the starting point, and afterwards they are ignored here.
bool MultiRecordComponent::CardTouch(size_t index, const TouchEvent& e) {
  Card& c = *cards_[index];
  if (c.sliding) return true;
  if (e.phase == TouchPhase::Began) {
    c.startX = e.x;
    c.startY = e.y;
    c.startTime = e.time;
    c.decided = false;
    platform::SetFocus(c.hit, e.id);
    return true;
  }
  // Ending or cancelling gives up the focus; a touch lifted before the decision changes nothing.
  if (e.phase != TouchPhase::Moved) {
    platform::SetFocus(DisplayObject(), e.id);
    return true;
  }
  if (c.decided) return true;
  double dx = e.x - c.startX, dy = e.y - c.startY;
  bool late = e.time - c.startTime > kSwipeWindowMs;
  // Tested before the sideways distance, so vertical or slow movement wins. A move of 30 to the
  // left and 5 down shows the band after 120 ms, but after 350 ms it goes to the scroll view.
  if (std::abs(dy) > kSwipe || late) {
    c.decided = true;
    cardScroll_.TakeFocus(e);
    return true;
  }
  if (std::abs(dx) <= kSwipe) return true;
  c.decided = true;
  bool show = dx < 0;
  // A swipe towards the state the card is already in needs no transition.
  if (show == c.deleteShown) return true;
  c.deleteShown = show;
  // Further touches on the card are swallowed while this is set, so a second slide cannot compete
  // with the first.
  c.sliding = true;
  Card* p = &c;
  platform::Guard alive = life_.guard();
  platform::TransitionTo(
      c.content, {.x = show ? -kSlide : 0, .time = 250, .easing = platform::Easing::OutCubic, .onComplete = [alive, p] {
                    if (platform::Alive(alive)) p->sliding = false;
                  }});
  platform::TransitionTo(c.remove, {.alpha = show ? 1.0 : 0.0, .time = 250});
  return true;
}

void MultiRecordComponent::DeleteCard(size_t index) {
  Card& c = *cards_[index];
  // Copied, as is the view below, because the entry that holds them is erased before this method
  // ends.
  std::shared_ptr<PendingRecord> record = c.record;
  auto& list = context_->records;
  list.erase(std::remove(list.begin(), list.end(), record), list.end());
  DisplayObject view = c.view;
  c.sliding = true;
  // Moves the centre from half a card width to minus a whole one, so the card's right edge
  // finishes half a width outside the list.
  platform::TransitionTo(view, {.x = -CardWidth(), .time = 350, .easing = platform::Easing::InOutCubic});
  platform::TransitionTo(c.remove, {.alpha = 0.0, .time = 150, .delay = 100});
  cards_.erase(cards_.begin() + static_cast<long>(index));
  platform::Guard alive = life_.guard();
  // The view stays until its slide of the same length is over; its entry is gone by then, so the
  // handle is kept by the callback.
  platform::After(alive, 350, [view]() mutable { view.Remove(); });
  // The entry is already out of cards_, so the remaining cards close the gap and the departing one
  // keeps its height.
  LayoutCards(350);
  UpdateCaptions();
  DrawMarks();
}

void MultiRecordComponent::LayoutCards(double time) {
  for (size_t i = 0; i < cards_.size(); ++i) {
    // The view is placed by its centre: the third card lies at 2 * 74 + 32 = 180. A time of zero
    // or less puts the cards in place without a transition.
    double y = static_cast<double>(i) * kCardStep + kCardHeight / 2;
    if (time <= 0)
      cards_[i]->view.SetY(y);
    else
      platform::TransitionTo(cards_[i]->view, {.y = y, .time = time, .easing = platform::Easing::InOutCubic});
  }
  // An empty list still gets a height of 1.
  cardScroll_.SetScrollSize(CardWidth(), std::max(1.0, static_cast<double>(cards_.size()) * kCardStep));
}

void MultiRecordComponent::AddRecord(const std::shared_ptr<PendingRecord>& record) {
  if (!context_ || !record) return;
  auto& list = context_->records;
  // Compared by identity, so the same record is not listed twice, while two records with equal
  // text both count.
  if (std::find(list.begin(), list.end(), record) == list.end()) list.push_back(record);
  // The size is read before MakeCard appends its entry, so it is the new card's index: with two
  // cards present the new one starts at 148.
  cardScroll_.Content().Insert(MakeCard(record, static_cast<double>(cards_.size()) * kCardStep));
  LayoutCards(0);
  UpdateCaptions();
  // The caption swells and shrinks back once to draw the eye to the new count.
  platform::TransitionTo(
      records_.caption,
      {.xScale = 1.25, .yScale = 1.25, .time = 250, .onComplete = [caption = records_.caption]() mutable {
         platform::TransitionTo(caption, {.xScale = 1, .yScale = 1, .time = 250});
       }});
  DrawMarks();
  openArea_.reset();
  ShowDetail(nullptr);
  // Adding again within half a second restarts the wait, so the sidebars change over once, after
  // the last record.
  platform::Cancel(reopen_);
  reopen_ = platform::After(life_.guard(), 500, [this] {
    reopen_ = platform::TimerHandle();
    SetOpen(areas_, true, true);
    SetOpen(records_, false, true);
    UpdateBlocker();
  });
}

void MultiRecordComponent::AnimateUploadedRecords(const std::vector<int>& saved) {
  // Positions before the save, from 1; the records leave the list at once,
  // the cards once they have faded.
  std::vector<std::shared_ptr<PendingRecord>> gone;
  auto& list = context_->records;
  // All records are collected before any is erased, because erasing shifts the positions. If 1 and
  // 3 of three records were saved, erasing the first would leave no third place to look up.
  // Positions outside the list are skipped.
  for (int id : saved)
    if (id >= 1 && static_cast<size_t>(id) <= list.size()) gone.push_back(list[static_cast<size_t>(id) - 1]);
  auto& tasks = context_->source.outstandingTasks;
  for (const auto& record : gone) {
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
    // Each saved record clears at most one outstanding task, the first with the same description;
    // a record without such a task changes nothing here.
    auto task = std::find_if(tasks.begin(), tasks.end(),
                             [&](const RecordingArea& t) { return t.description == record->description; });
    if (task != tasks.end()) tasks.erase(task);
  }
  UpdateTasksList();
  std::vector<DisplayObject> fading;
  // Erasing returns the next position, so the iterator advances by hand only past cards that stay.
  for (auto it = cards_.begin(); it != cards_.end();) {
    if (std::find(gone.begin(), gone.end(), (*it)->record) == gone.end()) {
      ++it;
      continue;
    }
    fading.push_back((*it)->view);
    platform::TransitionTo((*it)->view, {.alpha = 0.0, .time = 750});
    it = cards_.erase(it);
  }
  UpdateCaptions();
  // Waits out the fade of 750 and a pause of 300 before the views are removed and the remaining
  // cards move up; until then the gaps stay open.
  platform::After(life_.guard(), 750 + 300, [this, fading]() mutable {
    for (auto& view : fading) view.Remove();
    LayoutCards(350);
  });
}

}  // namespace multirecord
