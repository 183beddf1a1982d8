/*
 * Runs an editing screen from its options and the overrides of the derived class. Create draws the
 * frame, Show starts the loads once, and FormLoaded draws the form after the last of them. Save
 * passes through GoAhead, Post and PostRequest, with a question, a delay and BeforePost as
 * possible stops on the way. Two flags tie these together: built_ keeps Save shut until a form
 * stands, and posting_ holds off Save and Cancel during the delay.
 */
#include "core/editor_screen.h"

#include "core/navigation/navigation.h"
#include "core/state/hold.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/scroll_cue.h"
#include "platform/loop.h"
#include "platform/transition.h"

namespace core {
namespace {

constexpr double kEditorBandY = 110, kBadgeX = 845;

}  // namespace

// Drawing the frame.

void EditorScreen::Create(const platform::Params& params) {
  RemovePrevious();
  // Opening may change options_, so it runs before anything below reads them.
  Opening(params);
  for (const auto& name : options_.dropDowns) ClearListValue(name);
  if (options_.ground) {
    platform::DisplayObject ground = platform::NewRect(512, 384, 1024, 768);
    ground.SetFill(*options_.ground);
    View().Insert(ground);
  }
  if (options_.standardHeader)
    View().Insert(CreateStandardHeader(
        {.buttonSet = options_.headerButtons, .staffName = State().StaffName.Text(), .hideBack = options_.hideBack}));

  const EditorBand& b = options_.band;
  band_ = platform::NewGroup();
  if (options_.standardHeader) band_.Insert(StandardDisplayBox({.color = b.color}));
  if (!b.badge.empty())
    band_.Insert(StandardImage(
        {.name = b.badge, .x = kBadgeX, .y = kEditorBandY, .width = b.badgeWidth, .height = b.badgeHeight}));
  if (!b.badgeCaption.empty()) {
    platform::DisplayObject caption = platform::NewText({.text = b.badgeCaption,
                                                         .font = "Arial-Bold",
                                                         .size = 18,
                                                         .align = platform::Align::Center,
                                                         .color = theme::kInkOnDark});
    caption.SetPosition(kBadgeX, kEditorBandY);
    band_.Insert(caption);
  }
  View().Insert(band_);
  SetTitle(b.title);

  page_ = platform::NewGroup();
  View().Insert(page_);
  if (const auto& f = options_.form) {
    scroll_ = platform::ScrollView({.left = f->left,
                                    .top = f->top,
                                    .width = f->width,
                                    .height = f->height,
                                    .horizontalScrollDisabled = true,
                                    .verticalScrollDisabled = !f->scrolls,
                                    .backgroundColor = f->ground,
                                    .topPadding = f->topPadding,
                                    .bottomPadding = f->bottomPadding});
    page_.Insert(scroll_.View());
  }
  if (options_.fadeInMs > 0) page_.SetVisible(false);

  FootBarOptions bar = options_.footBar;
  bar.buttons.clear();
  for (const EditorButton& button : options_.foot) {
    // The frame's own steps replace whatever act the button was given; an Own button keeps its
    // act.
    std::function<void()> act = button.act;
    if (button.step == EditorStep::Cancel) act = [this] { Cancel(); };
    if (button.step == EditorStep::Save) act = [this] { Save(); };
    bar.buttons.push_back({.caption = button.caption,
                           .act = act,
                           .x = button.x,
                           .width = button.width,
                           .fontSize = button.fontSize,
                           .actsOn = button.actsOn});
  }
  foot_ = FootBar(bar);
  // The bar holds its band, then its buttons in order.
  footButtons_.clear();
  for (size_t k = 0; k < options_.foot.size(); ++k) {
    footButtons_.push_back(foot_.Child(static_cast<int>(k) + 1));
    if (options_.foot[k].hidden) footButtons_.back().SetVisible(false);
  }
  View().Insert(foot_);
  DrawStill();
}

void EditorScreen::SetTitle(const std::string& text) {
  // The old title goes first, so an empty text leaves the band without one.
  title_.Remove();
  if (text.empty()) return;
  const EditorBand& b = options_.band;
  title_ = platform::NewText({.text = text, .font = "Arial-Bold", .size = b.titleSize, .color = b.titleColor});
  ResizeLabelForMaxWidth(title_, b.titleWidth);
  title_.SetAnchor(0, 0.5).SetPosition(b.titleLeft, kEditorBandY);
  band_.Insert(title_);
}

// Goes by caption: two buttons with one caption change together, and an unknown caption changes
// nothing.
void EditorScreen::OfferButton(const std::string& caption, bool offered) {
  for (size_t k = 0; k < options_.foot.size() && k < footButtons_.size(); ++k)
    if (options_.foot[k].caption == caption) footButtons_[k].SetVisible(offered);
}

// Loading: one request after another, then the form.

void EditorScreen::Show(platform::Phase phase) {
  // The form is loaded once, whatever is shown over it and taken away.
  if (phase != platform::Phase::Did || loading_) return;
  // Set once and not cleared, even by Reload, which calls Load itself.
  loading_ = true;
  Load();
}

void EditorScreen::Load() {
  // The loads are read from the options as they go, since a read may take
  // the later ones away.
  LoadInOrder({.next = [this, index = size_t{0}]() mutable -> std::optional<LoadStep> {
                 // The index counts from the front and the size is read anew at each step. A read
                 // may drop or add entries after its own; taking out one already passed would
                 // shift the rest: at index 2, dropping entry 0 skips the old entry 2.
                 if (index >= options_.loads.size()) return std::nullopt;
                 return options_.loads[index++];
               },
               .done = [this] { FormLoaded(); },
               .refused = [this] { LoadRefused(); }});
}

void EditorScreen::FormLoaded() {
  DrawForm();
  // Set after DrawForm, so a Save called while the form is half drawn does nothing.
  built_ = true;
  // A form longer than its area says that more of it lies below.
  if (options_.form && options_.form->scrolls) ShowScrollCue(scroll_, options_.form->ground);
  if (options_.fadeInMs > 0) {
    // Transparent before visible, or the page would show at full strength before the fade starts.
    page_.SetAlpha(0).SetVisible(true);
    platform::TransitionTo(page_, {.alpha = 1, .time = options_.fadeInMs});
  }
}

// The foot's steps.

void EditorScreen::Cancel() {
  if (State().NetworkCallOn.Truthy() || posting_) return;
  GoBack();
}

void EditorScreen::Save() {
  auto& s = State();
  if (s.NetworkCallOn.Truthy() || s.HaltNav.Truthy() || posting_) return;
  // Nothing is sent for a form that never stood.
  if (!built_ || !Check()) return;
  if (!Asks()) return GoAhead();
  ShowSimpleQuestion(guard(), options_.questionTitle, options_.questionText, [this](const DialogAnswer& answer) {
    // Button 1 is the yes; any other answer leaves the form and its entries as they are.
    if (answer.button == 1) GoAhead();
  });
}

void EditorScreen::GoAhead() {
  if (options_.postDelayMs <= 0) return Post();
  // Nothing leaves the screen before the post has gone.
  posting_ = true;
  platform::After(guard(), options_.postDelayMs, Holding([this] {
                    // Cleared before Post, so that a save that is refused leaves Save and Cancel
                    // usable again.
                    posting_ = false;
                    Post();
                  }));
}

void EditorScreen::Post() {
  BeforePost([this] { PostRequest(); });
}

void EditorScreen::PostRequest() {
  // The request is built only here, after the question, the delay and BeforePost, so it carries
  // what the form holds at this moment.
  std::optional<SaveOptions> save = SaveRequest();
  if (!save) return;
  // Save has already asked, or Asks has waived it, so the title is emptied to keep ConfirmAndSave
  // from asking again.
  save->questionTitle.clear();
  // The first one set wins: afterSaveReply, then afterSaveOpen, then afterSave. Each of them turns
  // goBack off, so the screen does not also step back.
  if (options_.afterSaveReply) {
    save->goBack = false;
    save->onSaved = options_.afterSaveReply;
  } else if (options_.afterSaveOpen) {
    save->goBack = false;
    save->onSaved = [open = options_.afterSaveOpen](const std::string&) { open(); };
  } else if (options_.afterSave.empty()) {
    save->goBack = true;
  } else {
    save->goBack = false;
    save->onSaved = [next = options_.afterSave](const std::string&) { LoadScreen(next, {.effect = "slideLeft"}); };
  }
  ConfirmAndSave(std::move(*save));
}

// Drawing the form again, and leaving.

void EditorScreen::TakeFormAway() {
  // LeaveForm comes first, while the drop-downs and texts it may want to read still stand.
  LeaveForm();
  if (!options_.dropDowns.empty()) {
    SuperDDRemoveListBox();
    for (const auto& name : options_.dropDowns) ClearListValue(name);
  }
  if (options_.multiLineTexts) DestroyMultiLineEdits();
}

void EditorScreen::Reload() {
  TakeFormAway();
  built_ = false;
  // Only the scrolling form is emptied here; what a screen drew into Page() stays unless its
  // LeaveForm removes it.
  if (scroll_.Exists()) {
    Form().RemoveChildren();
    scroll_.ScrollTo(platform::ScrollEdge::Top, 0);
  }
  if (options_.fadeInMs > 0) page_.SetVisible(false);
  Load();
}

void EditorScreen::Destroy() {
  TakeFormAway();
  scroll_.View().Remove();
}

}  // namespace core
