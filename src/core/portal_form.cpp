/*
 * Draws a window's title picture and foot buttons, runs a chain of list requests, and lets the
 * form draw its rows once the chain ends. Show restarts the chain, and each reply starts the next
 * request through LoadFrom, so the lists come one at a time. Change posts an edit and ends in the
 * change's own handler or in Done, which flags a refresh and fades the window out. Drop fields
 * belong to lists_ from DropField until RemoveDropField or Left.
 */
#include "core/portal_form.h"

#include <algorithm>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"

namespace core {
namespace {

constexpr double kFirstRowBelowTitle = 56, kRowGap = 58;
constexpr double kButtonWidth = 200, kButtonHeight = 48, kButtonGap = 24;
constexpr double kPictureWidth = 560, kPictureHeight = 56;
// Given to the base for its own close and used again in Done, so both fade at one speed.
constexpr double kCloseMs = 400;

}  // namespace

// The base is set up before form_, so the window is read from the options before they are moved
// away.
PortalForm::PortalForm(PortalFormOptions options)
    : OverlayScreen({.window = options.window, .closeEffect = platform::Effect::Fade, .closeMs = kCloseMs}),
      form_(std::move(options)) {}

bool PortalForm::Busy() const { return State().NetworkCallOn.Truthy(); }

// Row 0 stands 56 below Inside().top, row 3 at 56 + 3 * 58 = 230 below it.
double PortalForm::RowY(int row) const { return Inside().top + kFirstRowBelowTitle + kRowGap * row; }

void PortalForm::DrawStill() {
  const OverlayWindow& w = Options().window;
  if (!form_.picture.empty()) {
    // The picture carries the title: it stands left of the close cross.
    double right = w.Right() - kOverlayCloseInset - kOverlayCloseSize / 2 - 12;
    double width = std::min(kPictureWidth, right - w.left - 20);
    // The name starts after the first slash, "newRotaModel.png" for "Images/newRotaModel.png";
    // without a slash, npos + 1 wraps to 0 and the whole text is used.
    Body().Insert(StandardImage({.name = form_.picture.substr(form_.picture.find('/') + 1),
                                 .x = w.left + 20 + width / 2,
                                 .y = TitleMiddle(),
                                 .width = width,
                                 .height = kPictureHeight}));
  }
  // The buttons, centred along the window's foot.
  double count = static_cast<double>(form_.buttons.size());
  // The middle of the first button. Three buttons take 3 * 200 + 2 * 24 = 648, so their middles
  // stand 224 left of the centre, on it and 224 right of it.
  double x = w.CentreX() - (count * kButtonWidth + (count - 1) * kButtonGap) / 2 + kButtonWidth / 2;
  for (const PortalFormButton& b : form_.buttons) {
    auto act = b.act;
    platform::TouchPhase phase = b.phase;
    Body().Insert(WideButton({.text = b.caption,
                              .listener =
                                  [this, act, phase](const platform::TouchEvent& e) {
                                    if (e.phase == phase && !Busy() && act) act();
                                    return true;
                                  },
                              .id = b.caption,
                              .x = x,
                              .y = w.Bottom() - 50,
                              .fontSize = 17,
                              .width = kButtonWidth,
                              .height = kButtonHeight,
                              .fitCaption = true}));
    x += kButtonWidth + kButtonGap;
  }
  DrawFrame();
}

void PortalForm::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  built_ = false;
  // Kept in a member because the replies look their load up by index after this call has returned.
  // It is filled before any request of this showing goes, so its pairs cannot use rows that these
  // loads bring.
  loads_ = Loads();
  LoadFrom(0);
}

void PortalForm::LoadFrom(size_t next) {
  if (next >= loads_.size()) {
    // Set before BuildForm so that Built() already answers true there. A form without loads gets
    // here straight from Show.
    built_ = true;
    BuildForm();
    Ready();
    return;
  }
  const PortalLoad& load = loads_[next];
  portal::PortalCall(guard(), load.command, load.pairs, [this, next](const std::string& reply) {
    const PortalLoad& done = loads_[next];
    if (done.read) done.read(portal::PortalRows(reply, done.entities));
    LoadFrom(next + 1);
  });
}

// A change made while a request is out is dropped, not kept for later.
void PortalForm::Change(PortalChange change) {
  if (Busy()) return;
  // The question is read before the change moves into what posts it.
  const std::string title = change.questionTitle, text = change.questionText;
  auto send = [this, change = std::move(change)] {
    // The reply's handler takes its own copy of the change, since send may be gone by the time the
    // reply comes.
    portal::PortalCall(guard(), change.command, change.pairs, [this, change](const std::string& reply) {
      // Arrived skips the text check: a reply of "OK" is taken there and refused under Completed.
      bool took = change.verdict != PortalVerdict::Completed || portal::PortalCompleted(reply);
      if (!took) {
        ShowSimpleAlert(change.refusedTitle, change.refusedText);
        return;
      }
      // A handler of the change's own replaces Done, so it must call Done itself where the window
      // should close.
      if (change.done)
        change.done(reply);
      else
        Done();
    });
  };
  if (title.empty()) return send();
  NativeReplaceQuestion(guard(), title, text, [send](const DialogAnswer& a) {
    if (a.index == 1) send();
  });
}

void PortalForm::Done() {
  State().ForceRefresh = true;
  CloseWith(platform::Effect::Fade, kCloseMs);
}

// The text may run from 40 to 250 in from the window's left, which keeps it 10 clear of the field
// at 260.
platform::DisplayObject PortalForm::Caption(int row, const std::string& text) {
  platform::DisplayObject label = PlacedText(text, {.x = Options().window.left + 40,
                                                    .y = RowY(row),
                                                    .size = 17,
                                                    .font = "Arial-Bold",
                                                    .color = theme::kNavy,
                                                    .maxWidth = kFieldInset - 50,
                                                    .anchorY = 0.5});
  Body().Insert(label);
  return label;
}

platform::DisplayObject PortalForm::Value(int row, const std::string& text) {
  platform::DisplayObject value = PlacedText(
      text,
      {.x = FieldX(), .y = RowY(row), .size = 17, .color = theme::kValueInk, .maxWidth = FieldWidth(), .anchorY = 0.5});
  Body().Insert(value);
  return value;
}

ComboDropList& PortalForm::DropField(int row, std::vector<std::string> names, std::function<void(size_t)> chosen,
                                     double width) {
  return DropField(row, std::move(names), std::move(chosen), DropFieldStyle{.width = width});
}

ComboDropList& PortalForm::DropField(int row, std::vector<std::string> names, std::function<void(size_t)> chosen,
                                     const DropFieldStyle& style) {
  // With no width given, a 700 wide window leaves 400 for the field and the box stops at 360; a
  // 600 wide one leaves 300 and the box takes it all.
  auto list = std::make_unique<ComboDropList>(
      guard(), ComboDropListOptions{.parent = Body(),
                                    .left = FieldX(),
                                    .y = RowY(row),
                                    .width = style.width > 0 ? style.width : std::min(360.0, FieldWidth()),
                                    .opensOn = style.opensOn,
                                    .header = style.header,
                                    .mayOpen =
                                        [this] {
                                          // Looks at the lists of all fields. MayOpenList is asked
                                          // only when none is open, so the touch that closes a
                                          // list never reaches the form's own check.
                                          if (AnyListOpen()) {
                                            CloseLists();
                                            return false;
                                          }
                                          return MayOpenList();
                                        },
                                    .chosen = std::move(chosen)});
  list->SetNames(std::move(names));
  // Held by pointer so that the reference returned stays good while lists_ grows; it ends with
  // RemoveDropField or Left.
  lists_.push_back(std::move(list));
  return *lists_.back();
}

// Found by address, so a null or already removed field changes nothing.
void PortalForm::RemoveDropField(ComboDropList* field) {
  auto at = std::find_if(lists_.begin(), lists_.end(), [field](const auto& list) { return list.get() == field; });
  if (at == lists_.end()) return;
  (*at)->Remove();
  lists_.erase(at);
}

platform::DisplayObject PortalForm::Line(int row, const std::string& text) {
  platform::DisplayObject line = PlacedText(text, {.x = Options().window.left + 40,
                                                   .y = RowY(row),
                                                   .size = 18,
                                                   .font = "Arial-Bold",
                                                   .color = theme::kInk,
                                                   .maxWidth = Options().window.width - 80,
                                                   .anchorY = 0.5});
  Body().Insert(line);
  return line;
}

void PortalForm::CloseLists() {
  for (auto& list : lists_) list->Close();
}

bool PortalForm::AnyListOpen() const {
  return std::any_of(lists_.begin(), lists_.end(), [](const auto& list) { return list->IsOpen(); });
}

// Destroys the fields, so references from DropField must not be used afterwards; BuildForm makes
// new ones at the next showing.
void PortalForm::Left() {
  CloseLists();
  lists_.clear();
}

}  // namespace core
