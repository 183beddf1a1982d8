/*
 * Text boxes that are edited in a modal dialog: a tap calls OpenInput, and the dialog's
 * confirmation comes back through SetText. The real text lives in enteredText, apart from what is
 * drawn, which may be a mask or a placeholder. One class serves both kinds of box: the one-line
 * kind draws through FieldBoxObject, the multi-line kind through its own labels in a scroll view,
 * laid out by ShowMultiline. Listeners hold the box weakly, so they do not keep it alive
 * themselves.
 */
#include "core/toolkit/text_box.h"

#include <cmath>

#include "core/toolkit/field_caption.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/app.h"

namespace theme = core::theme;

namespace core {
namespace {

// Its length is fixed, so the drawn mask does not tell how long the entered text is.
constexpr const char* kMask = "********";

}  // namespace

// The two kinds report differently: a multi-line box calls changeListener from within
// ShowMultiline, while a one-line box set from code stays silent and is reported only by the
// dialog's confirmation.
void TextBoxObject::SetText(const platform::Value& value) {
  std::string t = value.Text();
  if (multiline) {
    ShowMultiline(t);
    return;
  }
  enteredText = t;
  FieldBoxObject::SetText(isSecure ? kMask : t);
}

// Does not call changeListener. In a one-line box the placeholder is drawn in the same place as
// the text, so enteredText, not the drawn text, tells whether the box is empty.
void TextBoxObject::ClearText() {
  enteredText.clear();
  if (multiline) {
    textLabel.SetText("");
    placeholderLabel.SetVisible(true);
    return;
  }
  FieldBoxObject::SetText(placeholderText);
}

void TextBoxObject::OpenInput() {
  ModalInputOptions o = modal;
  // The dialog hides the page: a one-line box without a title of its own is
  // named by the caption that the page shows for it. A long text's box names
  // its own, as the multi-line edits do.
  if (!multiline && (!o.title || o.title->empty()) && o.subtitle.empty()) o.title = FieldCaption(view.ContentBounds());
  // Taken from enteredText, so that neither the mask nor the placeholder can end up in the dialog
  // as text. The settings from here on replace whatever the caller put into modal, the confirm
  // listener included.
  o.startText = enteredText;
  o.allowedChars = std::nullopt;
  o.restrictChars = restrictChars;
  o.isSecure = isSecure;
  o.multiline = multiline;
  o.owner = view.guard();
  std::weak_ptr<FieldBoxObject> weak = weak_from_this();
  o.confirmListener = [weak](const ModalInputConfirmation& c) {
    auto self = std::static_pointer_cast<TextBoxObject>(weak.lock());
    // A box that has gone with its screen takes nothing back.
    if (!self || !self->view.Exists()) return;
    // SetText has already told the listener in a multi-line box; going on to the call below would
    // tell it twice.
    if (self->multiline) return self->SetText(c.text);
    self->SetText(c.text);
    if (self->changeListener) self->changeListener({self, self->enteredText});
  };
  TextBoxUtilityShowModalInputBox(o);
}

std::shared_ptr<TextBoxObject> NewTextBox(const TextBoxOptions& options) {
  auto tb = std::make_shared<TextBoxObject>();
  tb->placeholderText = options.placeholderText.value_or("");
  tb->changeListener = options.changeListener;
  tb->isSecure = options.isSecure;
  tb->restrictChars = options.restrictChars;
  tb->modal = options.modal;
  FieldBoxOptions field = options.field;
  TapListener callerTap = field.tapListener;
  std::weak_ptr<TextBoxObject> weak = tb;
  // Set before Build, which receives the finished field options. The caller's own tap listener
  // runs first, then the dialog opens.
  field.tapListener = [weak, callerTap](const platform::TouchEvent& e) {
    if (callerTap) callerTap(e);
    if (auto self = weak.lock()) self->OpenInput();
  };
  std::string start = field.text;
  // The starting text is held back from Build and goes through SetText instead, which records it
  // in enteredText and masks it in a secure box.
  field.text = "";
  tb->Build(field);
  KeepAliveWith(tb->view, tb);
  if (!start.empty()) {
    tb->SetText(start);
  } else {
    // The base class's SetText draws the placeholder without touching enteredText, which stays
    // empty.
    tb->FieldBoxObject::SetText(tb->placeholderText);
  }
  return tb;
}

// Fills only the gaps the caller left, except for the icon, which is always replaced. Width and
// height must be settled before the box is made, because it is built from both.
std::shared_ptr<TextBoxObject> NewSearchTextBox(TextBoxOptions o) {
  if (!o.field.width) o.field.width = 290;
  if (!o.field.height) o.field.height = 36;
  if (!o.placeholderText) o.placeholderText = "Search";
  o.field.icon = "Images/newImages/search.png";
  if (!o.field.box)
    o.field.box = fieldBox::CreateBox({.width = *o.field.width,
                                       .height = *o.field.height,
                                       .color = theme::kKitBoxFill,
                                       .outlineColor = theme::kKitSeparator});
  if (!o.changeListener)
    o.changeListener = [](const TextChangeEvent&) {
      platform::ConsoleLine(
          "Please specify an onComplete function in the options for NewSearchTextBox for search functionality.");
    };
  return NewTextBox(o);
}

// Works out the layout anew for each text. The labels are set first because their heights decide
// the rest. In a box 120 high the view is 110: a text 300 high gives a scroll size and touch area
// of 300 and scrolls, while one 40 high keeps the touch area at 110 and does not. The box must
// already be owned by a shared_ptr, since the listener is handed one made from this.
void TextBoxObject::ShowMultiline(const std::string& t) {
  enteredText = t;
  textLabel.SetText(t);
  placeholderLabel.SetVisible(t.empty());
  double contentHeight = std::max(textLabel.Height(), placeholderLabel.IsVisible() ? placeholderLabel.Height() : 0);
  scroll.SetScrollSize(0, contentHeight);
  touchArea.SetSize(width - 10, std::max(height - 10, contentHeight));
  // A text shorter than the view does not scroll.
  scroll.SetScrollDisabled(true, contentHeight <= height - 10);
  if (changeListener) changeListener({std::static_pointer_cast<TextBoxObject>(shared_from_this()), enteredText});
}

std::shared_ptr<TextBoxObject> NewMultilineTextBox(const MultilineTextBoxOptions& o) {
  auto tb = std::make_shared<TextBoxObject>();
  tb->multiline = true;
  tb->changeListener = o.changeListener;
  tb->restrictChars = o.restrictChars;
  tb->modal = o.modal;
  tb->placeholderText = o.placeholder;
  tb->view = platform::NewGroup();
  if (o.box) {
    tb->box = o.box;
    // A box supplied by the caller sets the size as it is drawn: 400 wide at a scale of 0.5 counts
    // as 200, and the width and height options are ignored.
    tb->width = o.box.Width() * o.box.XScale();
    tb->height = o.box.Height() * o.box.YScale();
  } else {
    tb->width = o.width;
    tb->height = o.height;
    tb->box = o.readOnly ? fieldBox::CreateBox({.width = o.width, .height = o.height, .color = theme::kKitBoxFill})
                         : fieldBox::CreateStandardBox({}, o.width, o.height);
  }
  tb->view.Insert(tb->box);
  double w = tb->width, h = tb->height;
  // A touch that ends without moving opens the input box. The scroll view
  // reports its own scrolling; a touch area under the text sees the finger
  // move also while the text is too short to scroll.
  auto armed = std::make_shared<bool>(false);
  std::weak_ptr<TextBoxObject> weak = tb;
  bool readOnly = o.readOnly;
  // The group's origin is the middle of the box, so the view starts at minus half its size. This
  // leaves a margin of 5 on each side: a box 300 wide gives a left of -145 and a width of 290.
  tb->scroll = platform::ScrollView({.left = -(w - 10) / 2,
                                     .top = -(h - 10) / 2,
                                     .width = w - 10,
                                     .height = h - 10,
                                     .horizontalScrollDisabled = true,
                                     .backgroundColor = std::nullopt,
                                     .hideScrollBar = false,
                                     .onScroll = [armed, weak, readOnly](const platform::ScrollEvent& e) {
                                       // The start of a touch arms the tap and a move disarms it,
                                       // so only an end that is still armed opens the dialog. The
                                       // flag is shared with the touch area's listener below,
                                       // which can disarm it too.
                                       if (e.phase == platform::ScrollPhase::Began) *armed = true;
                                       if (e.phase == platform::ScrollPhase::Moved) *armed = false;
                                       if (e.phase != platform::ScrollPhase::Ended || !*armed) return;
                                       *armed = false;
                                       if (auto self = weak.lock(); self && !readOnly) self->OpenInput();
                                     }});
  tb->view.Insert(tb->scroll.View());
  tb->touchArea = platform::NewRect(0, 0, w - 10, h - 10);
  tb->touchArea.SetAnchor(0, 0).SetFill(platform::Color::Clear()).SetHitTestable(true);
  tb->touchArea.SetTouchSize(theme::kTouchTarget);
  // Only watches the finger: it returns false even when it disarms the tap, so that the touch is
  // not claimed here and the scroll view can still follow it.
  tb->touchArea.OnTouch([armed](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Moved &&
        std::hypot(e.x - e.xStart, e.y - e.yStart) > platform::kScrollDragThreshold)
      *armed = false;
    return false;
  });
  tb->scroll.Content().Insert(tb->touchArea);
  // Both wrap inside the scroll view, so that nothing is cut at its edge.
  tb->placeholderLabel = platform::NewText({.text = o.placeholder,
                                            .width = w - 10,
                                            .font = "Poppins-Regular",
                                            .size = 18,
                                            .color = style().textColorLightGray});
  tb->placeholderLabel.SetAnchor(0, 0);
  tb->scroll.Content().Insert(tb->placeholderLabel);
  tb->textLabel = platform::NewText({.text = "",
                                     .width = w - 10,
                                     .font = "Poppins-Regular",
                                     .size = 18,
                                     .color = o.textColor.value_or(style().textColorDark)});
  tb->textLabel.SetAnchor(0, 0);
  tb->scroll.Content().Insert(tb->textLabel);
  KeepAliveWith(tb->view, tb);
  // Comes last because it measures both labels and resizes the scroll view and touch area, which
  // must all exist by then. It also calls changeListener with the starting text, even an empty
  // one, before the caller has received the box.
  tb->ShowMultiline(o.text);
  return tb;
}

}  // namespace core
