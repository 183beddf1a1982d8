// Native text inputs over the stage window. Each input's state is owned by
// the tap listener of its view, so it ends with the view; the native widget
// is hidden at once and deleted on the loop, since its own signal may be
// what removed it.
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextOption>
#include <algorithm>
#include <set>

#include "platform/inspect.h"
#include "platform/keyboard.h"
#include "platform/loop.h"
#include "platform/node_internal.h"
#include "platform/pictures_internal.h"
#include "platform/stage.h"
#include "platform/stage_internal.h"
#include "platform/text_length_internal.h"
#include "platform/widget_text.h"

#include "platform/inspect.h"
#include "platform/keyboard.h"

namespace platform {
namespace internal {

// Keeps native Qt text widgets matched to views in the display list and reports what the user does
// in them. Qt signals and Type both lead to UserEdit, which filters the raw text, corrects the
// widget and emits an Editing event. Sync, run before the stage paints, carries place, font,
// visibility and focus from the view to the widget. Focus and Unfocus update the shared state
// behind S() before they touch Qt, because Qt's focus events call back into them. The last
// functions let a driver read the inputs and send them text and keys.
class TextImpl;

namespace {

template <typename Base>
class Native : public Base {
 public:
  explicit Native(QWidget* parent) : Base(parent) {}
  // Set by Build and cleared by the input's destructor. The widget lives on until the loop deletes
  // it, so every handler tests this for null first.
  TextImpl* owner = nullptr;

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

using NativeLine = Native<QLineEdit>;
using NativeBox = Native<QPlainTextEdit>;

class StageWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

struct TextState {
  std::vector<std::weak_ptr<TextImpl>> all;
  // Weak, so an input destroyed while it holds the keyboard reads as no focus rather than as a
  // dangling pointer.
  std::weak_ptr<TextImpl> focused;
  StageWatcher* watcher = nullptr;
  Lifetime life;
};

TextState& S() {
  // Allocated once and never deleted, so widgets and listeners torn down at exit can still reach
  // it.
  static auto* state = new TextState;
  return *state;
}

// Besides pictographs, this matches the variation selector U+FE0F, the joiner U+200D and the tag
// characters that build emoji sequences. Without them, dropping the pictographs would leave
// invisible characters behind in the text.
bool IsEmoji(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
         (c >= 0x2300 && c <= 0x23FF) || c == 0xFE0F || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F);
}

// Judges each character alone, without its neighbours: under Decimal, "-1.5" keeps "1.5".
bool AllowedByType(InputType type, char32_t c) {
  bool digit = c >= '0' && c <= '9';
  switch (type) {
    case InputType::Number:
      return digit;
    case InputType::Decimal:
      return digit || c == '.';
    case InputType::Phone:
      return digit || c == '+' || c == '*' || c == '#';
    case InputType::NoEmoji:
      return !IsEmoji(c);
    default:
      return true;
  }
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Must be created through a shared_ptr: Emit and focusInEvent call shared_from_this, which throws
// when no shared_ptr owns the object.
class TextImpl : public std::enable_shared_from_this<TextImpl> {
 public:
  TextInputOptions o;
  bool multiline = false;
  DisplayObject view, hit;
  // Drawn in the input's place while a cover hides the native input, with
  // the text it showed then.
  DisplayObject standIn;
  std::string standInText;
  // Build sets exactly one of these two, by `multiline`. Both stay null when there was no stage
  // widget at creation, so code that needs the widget checks Widget() first.
  NativeLine* line = nullptr;
  NativeBox* box = nullptr;
  // `shown` is what SetVisible last asked for, not whether the widget is on screen. `setting` is
  // true while SetNative writes, so that a box can tell the program's changes from the user's.
  bool shown = true, setting = false;
  // The accepted text in UTF-8. UserEdit compares against it, so it has to change together with
  // the native text.
  std::string text;
  // The font size last given to the widget, in widget pixels. Zero makes the first Sync set the
  // font.
  double fontPixels = 0;

  QWidget* Widget() const { return line ? static_cast<QWidget*>(line) : static_cast<QWidget*>(box); }

  ~TextImpl() {
    if (QWidget* w = Widget()) {
      // The owner is cleared before hide(), since hiding a focused widget sends a focus-out event
      // that would otherwise reach an object already being destroyed.
      if (line) line->owner = nullptr;
      if (box) box->owner = nullptr;
      w->hide();
      w->deleteLater();
    }
  }

  void Build() {
    QWidget* stage = StageWidget();
    if (multiline) {
      box = new NativeBox(stage);
      box->owner = this;
      box->setPlaceholderText(Q(o.placeholder));
      box->setReadOnly(!o.editable);
      // Text wraps, so it never scrolls sideways; the vertical bar shows only
      // when the text is taller than the box.
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      QTextOption option = box->document()->defaultTextOption();
      option.setAlignment(o.align == Align::Center  ? Qt::AlignHCenter
                          : o.align == Align::Right ? Qt::AlignRight
                                                    : Qt::AlignLeft);
      box->document()->setDefaultTextOption(option);
      // textChanged also fires for setPlainText, hence the `setting` check; without it SetText
      // would come back as a user edit. The lambda captures the widget rather than the input and
      // finds the input through `owner`, which may be null by then.
      QObject::connect(box, &QPlainTextEdit::textChanged, box, [b = box] {
        if (b->owner && !b->owner->setting) b->owner->UserEdit(b->toPlainText(), b->textCursor().position());
      });
    } else {
      line = new NativeLine(stage);
      line->owner = this;
      line->setPlaceholderText(Q(o.placeholder));
      line->setAlignment((o.align == Align::Center  ? Qt::AlignHCenter
                          : o.align == Align::Right ? Qt::AlignRight
                                                    : Qt::AlignLeft) |
                         Qt::AlignVCenter);
      if (o.isSecure) line->setEchoMode(QLineEdit::Password);
      // textEdited fires for user edits and not for setText, so this needs no `setting` check as
      // the box does.
      QObject::connect(line, &QLineEdit::textEdited, line, [l = line](const QString& t) {
        if (l->owner) l->owner->UserEdit(t, l->cursorPosition());
      });
      QObject::connect(line, &QLineEdit::returnPressed, line, [l = line] {
        if (l->owner) l->owner->Emit({TextPhase::Submitted, l->owner->text});
      });
    }
    QWidget* w = Widget();
    Qt::InputMethodHints hints;
    switch (o.inputType) {
      case InputType::Number:
        hints = Qt::ImhDigitsOnly;
        break;
      case InputType::Decimal:
        hints = Qt::ImhFormattedNumbersOnly;
        break;
      case InputType::Phone:
        hints = Qt::ImhDialableCharactersOnly;
        break;
      case InputType::Email:
        hints = Qt::ImhEmailCharactersOnly;
        break;
      case InputType::NoEmoji:
        hints = Qt::ImhNoPredictiveText;
        break;
      default:
        break;
    }
    if (o.isSecure && !multiline) hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    w->setInputMethodHints(hints);
    const Color& c = o.textColor;
    // The casts drop the fraction, so a colour component of 0.5 becomes 127.
    w->setStyleSheet(QString("%1 { color: rgba(%2, %3, %4, %5); background: %6; border: %7; padding: 0px 4px; }")
                         .arg(multiline ? "QPlainTextEdit" : "QLineEdit")
                         .arg(int(c.r * 255))
                         .arg(int(c.g * 255))
                         .arg(int(c.b * 255))
                         .arg(int(c.a * 255))
                         .arg(o.hasBackground ? "white" : "transparent")
                         .arg(o.hasBackground ? "1px solid rgb(166, 166, 166)" : "none"));
    // What an input holds is cut as a label's text is: typing, pasting or
    // a reply's field never makes it longer than a person can use.
    text = WithinTextLength(o.text);
    SetNative(Q(text), -1);
  }

  // Works on UTF-32 so that a character outside the basic plane is tested and counted as one, not
  // as two surrogates. An empty allowed set lets everything through that the input type accepts.
  std::string Filter(const std::string& raw) const {
    std::set<char32_t> allowed;
    for (char32_t ch : Q(o.allowedCharacters).toStdU32String()) allowed.insert(ch);
    std::u32string kept;
    for (char32_t ch : Q(raw).toStdU32String())
      if (AllowedByType(o.inputType, ch) && (allowed.empty() || allowed.count(ch))) kept += ch;
    std::string out = QString::fromStdU32String(kept).toStdString();
    if (o.filter) {
      auto filter = o.filter;
      // Starts as a copy of the input, so the text passes unchanged if the call ends without
      // assigning a result.
      std::string filtered = out;
      Invoke([&] { filtered = filter(out); });
      out = filtered;
    }
    if (o.maxLength > 0) {
      std::u32string chars = Q(out).toStdU32String();
      if (chars.size() > static_cast<size_t>(o.maxLength)) {
        // Cuts whole code points off the end: with maxLength 3, "12345" becomes "123", even when
        // the new characters were typed at the front.
        chars.resize(o.maxLength);
        out = QString::fromStdU32String(chars).toStdString();
      }
    }
    return WithinTextLength(std::move(out));
  }

  QString NativeText() const { return line ? line->text() : box ? box->toPlainText() : QString(); }

  // Replaces the native text; cursor -1 puts it after the last character.
  void SetNative(const QString& value, int cursor) {
    setting = true;
    // Qt counts cursor positions in UTF-16 units, as QString::size does, so the two can be mixed
    // here but not with the UTF-32 indices in UserEdit.
    if (cursor < 0) cursor = static_cast<int>(value.size());
    if (line) {
      line->setText(value);
      line->setCursorPosition(cursor);
    } else if (box) {
      box->setPlainText(value);
      QTextCursor tc = box->textCursor();
      tc.setPosition(std::clamp(cursor, 0, static_cast<int>(value.size())));
      box->setTextCursor(tc);
    }
    setting = false;
  }

  // The user changed the native text to `raw` (cursor in UTF-16 units).
  void UserEdit(const QString& raw, int cursor) {
    // Kept for the event, because `text` is overwritten before the listener runs.
    std::string old = text;
    QString filtered = Q(Filter(raw.toStdString()));
    // Writes back only when the filter changed something, so an accepted edit leaves the widget's
    // own cursor alone. The cursor moves left by the number of units removed: raw "12a3" with the
    // cursor at 3 becomes "123" with it at 2.
    if (filtered != raw)
      SetNative(filtered, std::clamp(cursor - int(raw.size() - filtered.size()), 0, int(filtered.size())));
    // An edit that the filter undid completely sends no event, though the widget has already been
    // put right above.
    if (filtered.toStdString() == old) return;
    // Updated before Emit, so a listener that asks for Text() gets the new value.
    text = filtered.toStdString();
    // What the edit put in: the raw text less what it shares with the old.
    std::u32string before = Q(old).toStdU32String(), after = raw.toStdU32String();
    // From "cat" to "cart" the shared prefix is "ca" and the shared suffix "t", which leaves "r"
    // inserted at position 2.
    size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    size_t suffix = 0;
    // The bounds keep the suffix from overlapping the prefix. From "aa" to "aaa" the prefix takes
    // both old characters, the suffix stays 0, and the inserted part is one "a" at position 2.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
      ++suffix;
    std::string inserted =
        QString::fromStdU32String(after.substr(prefix, after.size() - prefix - suffix)).toStdString();
    Emit({TextPhase::Editing, text, inserted, old, static_cast<int>(prefix)});
  }

  void Type(const std::string& typed) {
    if (!Widget()) return;
    std::string chars = typed;
    // Noted before the newlines are stripped from a single-line field. "ab\n" gives an edit and
    // then a submit; "\n" alone submits the text as it is. A box keeps its newlines as text.
    bool submit = !multiline && !chars.empty() && chars.back() == '\n';
    if (!multiline) chars.erase(std::remove(chars.begin(), chars.end(), '\n'), chars.end());
    if (!chars.empty()) {
      QString current = NativeText(), insert = Q(chars);
      int start = 0, end = 0;
      if (line) {
        // A selection is replaced, as with real typing: "hello" with units 1 to 3 selected and "a"
        // typed gives "halo", with the cursor at 2.
        start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        end = line->hasSelectedText() ? start + int(line->selectedText().size()) : start;
      } else {
        QTextCursor tc = box->textCursor();
        start = tc.selectionStart();
        end = tc.selectionEnd();
      }
      QString raw = current.left(start) + insert + current.mid(end);
      // Neither widget reports this write as a user edit, so UserEdit is called by hand next. The
      // raw text goes in first because UserEdit leaves the widget untouched when the filter
      // accepts everything.
      SetNative(raw, start + int(insert.size()));
      UserEdit(raw, start + int(insert.size()));
    }
    if (submit) Emit({TextPhase::Submitted, text});
  }

  void Emit(TextEvent event) {
    if (!o.onEvent) return;
    auto listener = o.onEvent;
    // The listener may remove the view and with it the last other reference, so both the input and
    // the copied listener are held until the call returns.
    auto keep = shared_from_this();
    Invoke([&] { listener(event); });
  }

  bool Alive() const { return view.Exists() && (!o.owner || platform::Alive(*o.owner)); }

  // Shown when the view and every group above it are, and no clipping
  // group above it cuts it off entirely.
  bool OnShow(const Bounds& area) const { return Placed(area) && !Covered(area); }

  // Set visible, on the stage and inside what clips it (covers aside).
  bool Placed(const Bounds& area) const {
    if (!shown) return false;
    // Walks up to the stage root. A view whose chain of parents ends anywhere else is not on the
    // stage and counts as not placed. An area that only touches the edge of a clip is outside it.
    for (DisplayObject p = view; p.Exists(); p = p.Parent()) {
      if (!p.IsVisible() || p.Alpha() <= 0) return false;
      if (p.IsContainer()) {
        Bounds clip = p.ContentBounds();
        if (area.xMax <= clip.xMin || area.xMin >= clip.xMax || area.yMax <= clip.yMin || area.yMin >= clip.yMax)
          return false;
      }
      if (p == StageRoot()) return true;
    }
    return false;
  }

  // A cover drawn after the input and over its place hides it.
  bool Covered(const Bounds& area) const {
    auto self = view.node();
    if (!self) return false;
    for (const auto& weak : InputCovers()) {
      auto cover = weak.lock();
      if (!cover || !DrawnAfter(*cover, *self)) continue;
      bool onShow = true;
      // A cover hides the input only if it and every ancestor are visible with some alpha.
      for (auto n = cover; n && onShow; n = n->parent.lock()) onShow = n->visible && n->alpha > 0;
      if (!onShow) continue;
      Bounds b = DisplayObject(cover).ContentBounds();
      // Any overlap hides the whole widget, as it floats above the canvas and cannot be partly
      // beneath a cover. Touching edges do not count.
      if (area.xMax > b.xMin && area.xMin < b.xMax && area.yMax > b.yMin && area.yMin < b.yMax) return true;
    }
    return false;
  }

  void Sync();

  // What the input shows, as the page draws it: a secure field's text
  // masked, an empty one's placeholder.
  std::string Shown() const {
    if (!o.isSecure || multiline) return text.empty() ? o.placeholder : text;
    size_t characters = 0;
    // Counts the UTF-8 bytes that start a character and skips continuation bytes, so a two-byte
    // letter gives one asterisk.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return std::string(characters, '*');
  }

  // A cover over the input hides the native input, which would float above
  // it; the page under the dim still shows what the input holds, drawn in
  // its place on the canvas beneath the cover.
  void DrawStandIn(bool covered) {
    if (!covered) {
      standIn.Remove();
      standIn = DisplayObject();
      return;
    }
    std::string shown = Shown();
    // Sync calls this before every paint, so the drawing is kept while its text stays the same.
    if (standIn.Exists() && shown == standInText) return;
    standIn.Remove();
    standInText = shown;
    standIn = NewGroup();
    if (auto node = standIn.node()) node->inputStandIn = true;
    double w = std::max(1.0, o.width), h = std::max(1.0, o.height);
    if (o.hasBackground) {
      DisplayObject back = NewRect(0, 0, w, h);
      back.SetAnchor(0, 0).SetFill(colors::kWhite).SetStroke(Color::Rgb(166, 166, 166), 1);
      standIn.Insert(back);
    }
    if (!shown.empty()) {
      // For a single line the words are centred by this height: size 17 gives 22.1, so in a field
      // 30 high they start at 3.95.
      double lineHeight = o.fontSize * 1.3;
      DisplayObject words = NewText({.text = shown,
                                     .width = std::max(1.0, w - 10),
                                     .height = multiline ? std::max(1.0, h - 8) : std::min(h, lineHeight),
                                     .font = o.font,
                                     .size = o.fontSize,
                                     .align = o.align,
                                     .color = text.empty() ? Color::Rgb(150, 150, 150) : o.textColor});
      words.SetAnchor(0, 0).SetPosition(5, multiline ? 4 : std::max(0.0, (h - lineHeight) / 2));
      standIn.Insert(words);
    }
    view.Insert(0, standIn);
  }
};

void Focus(const std::shared_ptr<TextImpl>& next);
void Unfocus(bool giveBackToStage);

namespace {

template <typename Base>
void Native<Base>::focusInEvent(QFocusEvent* e) {
  Base::focusInEvent(e);
  // Focus records the new input before it calls setFocus, so when the event comes from there this
  // test fails and the call does not recurse. It passes when the user clicks or tabs into the
  // widget.
  if (owner && S().focused.lock().get() != owner) Focus(owner->shared_from_this());
}

template <typename Base>
void Native<Base>::focusOutEvent(QFocusEvent* e) {
  Base::focusOutEvent(e);
  // Losing the window for a while does not end the editing.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  // Nor does being hidden under a dialog's cover.
  if (owner && !Base::isVisible()) return;
  // When Focus or Unfocus moves the keyboard, the state has already changed by now, so the Ended
  // event is not sent twice.
  if (owner && S().focused.lock().get() == owner) Unfocus(false);
}

void SyncAll() {
  // Iterates over a copy, because Sync can emit Ended and a listener may create an input, which
  // would grow the list during the loop.
  auto all = S().all;
  for (const auto& weak : all)
    if (auto impl = weak.lock()) impl->Sync();
  auto& list = S().all;
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
}

bool StageWatcher::eventFilter(QObject* watched, QEvent* event) {
  // Before the stage paints, the native inputs take the places of their views.
  if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) SyncAll();
  return QObject::eventFilter(watched, event);
}

void Watch() {
  // Called for each new input but installs the filter once. With no stage widget yet it does
  // nothing, and the next input tries again.
  if (S().watcher || !StageWidget()) return;
  S().watcher = new StageWatcher;
  StageWidget()->installEventFilter(S().watcher);
  OnStageGeometry(S().life.guard(), [] { SyncAll(); });
}

}  // namespace

void Focus(const std::shared_ptr<TextImpl>& next) {
  auto previous = S().focused.lock();
  if (previous == next) return;
  // Set before clearFocus, so that the previous widget's focus-out handler finds it is no longer
  // the focused one.
  S().focused = next;
  if (previous) {
    if (QWidget* w = previous->Widget(); w && w->hasFocus()) w->clearFocus();
    previous->Emit({TextPhase::Ended, previous->text});
  }
  // The Ended listener may have moved the focus elsewhere; then this input must not take it back
  // or report Began.
  if (next && S().focused.lock() == next) {
    if (QWidget* w = next->Widget()) w->setFocus(Qt::OtherFocusReason);
    next->Emit({TextPhase::Began, next->text});
  }
}

void Unfocus(bool giveBackToStage) {
  auto previous = S().focused.lock();
  // Reset before the stage takes the focus, for the same reason as in Focus.
  S().focused.reset();
  if (!previous) return;
  if (giveBackToStage && StageWidget()) StageWidget()->setFocus(Qt::OtherFocusReason);
  previous->Emit({TextPhase::Ended, previous->text});
}

// Widget properties are written only when they differ, since this runs ahead of each paint and a
// needless change could request another. It may emit Ended, and it may remove the view, so callers
// hold a shared_ptr across the call.
void TextImpl::Sync() {
  QWidget* w = Widget();
  if (!w) return;
  if (!Alive()) {
    w->hide();
    standIn.Remove();
    // Dropped directly rather than through Unfocus, so an input that ends this way sends no Ended
    // event.
    if (S().focused.lock().get() == this) S().focused.reset();
    // An owner that ended takes the input with it.
    if (view.Exists()) view.Remove();
    return;
  }
  Bounds area = hit.ContentBounds();
  bool placed = Placed(area), visible = placed && !Covered(area);
  QRect geometry =
      CanvasToWidget(QRectF(area.xMin, area.yMin, std::max(1.0, area.Width()), std::max(1.0, area.Height())));
  if (w->geometry() != geometry) w->setGeometry(geometry);
  // The font size is in canvas units and follows the stage scale: 17 at scale 2 is 34 pixels.
  double pixels = o.fontSize * CanvasScale();
  if (pixels != fontPixels) {
    fontPixels = pixels;
    w->setFont(FontFor(o.font, pixels));
  }
  if (w->isVisible() != visible) w->setVisible(visible);
  DrawStandIn(placed && !visible);
  bool focused = S().focused.lock().get() == this;
  // Gone from the screen, the input gives the keyboard up; under a cover it
  // keeps it, and has it again once the cover goes.
  if (!placed && focused) Unfocus(true);
  // Hiding the widget under a cover took Qt's focus but left S().focused alone, so this returns
  // the keyboard when the cover goes.
  if (visible && focused && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

std::shared_ptr<TextImpl> MakeText(const TextInputOptions& options, bool multiline) {
  Watch();
  auto impl = std::make_shared<TextImpl>();
  impl->o = options;
  impl->multiline = multiline;
  impl->view = NewGroup();
  impl->view.SetPosition(options.left, options.top);
  impl->hit = NewRect(0, 0, std::max(1.0, options.width), std::max(1.0, options.height));
  impl->hit.SetAnchor(0, 0).SetFill(Color::Clear()).SetTouchSize(kLeastTouchTarget);
  impl->view.Insert(impl->hit);
  // A tap on the view (the driver's, or one on the canvas) gives the input
  // the keyboard. The listener owns the input.
  impl->hit.OnTap([impl](const TouchEvent&) {
    Focus(impl);
    return true;
  });
  if (StageWidget()) impl->Build();
  S().all.push_back(impl);
  // Places the widget at once instead of leaving it at its default geometry until the next paint.
  impl->Sync();
  return impl;
}

}  // namespace internal

TextField::TextField(const TextInputOptions& options) : TextInput(internal::MakeText(options, false)) {}
TextBox::TextBox(const TextInputOptions& options) : TextInput(internal::MakeText(options, true)) {}

DisplayObject TextInput::View() const {
  auto t = impl_.lock();
  return t ? t->view : DisplayObject();
}
bool TextInput::Exists() const {
  auto t = impl_.lock();
  return t && t->Alive();
}
std::string TextInput::Text() const {
  auto t = impl_.lock();
  return t ? t->text : std::string();
}
void TextInput::SetText(const std::string& text) {
  auto t = impl_.lock();
  if (!t) return;
  // Skips Filter but keeps the length cut. SetNative then writes under `setting`, so no event
  // follows.
  t->text = internal::WithinTextLength(text);
  t->SetNative(QString::fromStdString(t->text), -1);
}
void TextInput::Type(const std::string& text) {
  if (auto t = impl_.lock(); t && t->Alive()) t->Type(text);
}
void TextInput::SetKeyboardFocus() {
  if (auto t = impl_.lock(); t && t->Alive()) internal::Focus(t);
}
bool TextInput::HasKeyboardFocus() const {
  auto t = impl_.lock();
  return t && internal::S().focused.lock() == t;
}
bool TextInput::IsOnShow() const {
  auto t = impl_.lock();
  return t && t->Alive() && t->OnShow(t->hit.ContentBounds());
}
void TextInput::SetVisible(bool visible) {
  auto t = impl_.lock();
  if (!t) return;
  t->shown = visible;
  t->view.SetVisible(visible);
  // Hiding an input that holds the keyboard makes this Sync give it up, which sends Ended.
  t->Sync();
}
void TextInput::SetPosition(double left, double top) {
  auto t = impl_.lock();
  if (!t) return;
  t->view.SetPosition(left, top);
  t->Sync();
}
void TextInput::Remove() {
  auto t = impl_.lock();
  if (!t) return;
  // Cleared first, so removal sends no Ended event.
  if (internal::S().focused.lock() == t) internal::S().focused.reset();
  t->view.Remove();
}
bool TextInput::IsSecure() const {
  auto t = impl_.lock();
  return t && t->o.isSecure && !t->multiline;
}
bool TextInput::IsMultiline() const {
  auto t = impl_.lock();
  return t && t->multiline;
}

TextInput FocusedTextField() {
  auto t = internal::S().focused.lock();
  if (t && !t->Alive()) {
    // Lets Sync clean up an input whose view or owner is gone, instead of waiting for the next
    // paint.
    t->Sync();
    t.reset();
  }
  return TextInput(t);
}

void ClearKeyboardFocus() { internal::Unfocus(true); }

// The driver reads what native inputs show, as the user sees it: a secure
// field's text is never given, only as many dots.
namespace {
struct FieldInspector {
  // Runs during static initialisation, so the callback captures nothing and reaches the inputs
  // through S() when it is called.
  FieldInspector() {
    AddInspector([](std::vector<VisibleItem>& out) {
      for (const auto& weak : internal::S().all) {
        auto t = weak.lock();
        if (!t || !t->Alive() || !t->view.Exists() || !t->shown || !t->view.IsVisible()) continue;
        std::string shown = t->text;
        if (t->o.isSecure && !t->multiline) {
          size_t characters = 0;
          for (unsigned char c : t->text) characters += (c & 0xC0) != 0x80;
          shown = std::string(characters, '*');
        }
        if (shown.empty()) shown = t->o.placeholder;
        if (shown.empty()) continue;
        // Only what shows of it: a field scrolled out of its view is not
        // on show, and one half out gives the half that shows.
        Bounds area = t->view.ContentBounds();
        if (!t->Placed(t->hit.ContentBounds())) continue;
        for (DisplayObject p = t->view.Parent(); p.Exists(); p = p.Parent()) {
          if (!p.IsContainer()) continue;
          Bounds clip = p.ContentBounds();
          // Intersects with every clipping ancestor: a field from 80 to 280 in a clip from 0 to
          // 200 is reported as 80 to 200.
          area = {std::max(area.xMin, clip.xMin), std::max(area.yMin, clip.yMin), std::min(area.xMax, clip.xMax),
                  std::min(area.yMax, clip.yMax)};
        }
        if (area.xMax <= area.xMin || area.yMax <= area.yMin) continue;
        out.push_back({VisibleItem::Kind::Field, shown, area, t->view, false});
      }
    });
  }
} inspector;
}  // namespace

bool TypeIntoFocusedField(const std::string& text) {
  TextInput focused = FocusedTextField();
  if (!focused.Exists()) return false;
  focused.Type(text);
  return true;
}

namespace {

// The native widget of the input that holds the keyboard, if any.
QWidget* FocusedWidget() {
  auto t = internal::S().focused.lock();
  return t && t->Alive() ? t->Widget() : nullptr;
}

// Events are delivered synchronously, so the text has changed by the time this returns. If a
// listener removes the input on key down, the widget is still there for key up, because its
// deletion waits for the loop.
void SendKey(QWidget* to, Qt::Key key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(to, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(to, &up);
}

}  // namespace

bool ClearFocusedField() {
  QWidget* w = FocusedWidget();
  if (!w) return false;
  if (auto* line = qobject_cast<QLineEdit*>(w))
    line->selectAll();
  else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
    box->selectAll();
  // Deletes with a real key press, so the change goes through UserEdit and reports an Editing
  // event, which SetText would not.
  SendKey(w, Qt::Key_Backspace, QString(QChar(8)));
  return true;
}

bool PressKey(const std::string& key) {
  static const struct {
    const char* name;
    Qt::Key key;
    char text;
  } kKeys[] = {{"Backspace", Qt::Key_Backspace, 8},
               {"Enter", Qt::Key_Return, '\r'},
               {"Tab", Qt::Key_Tab, '\t'},
               {"Back", Qt::Key_Back, 0}};
  for (const auto& k : kKeys) {
    if (key != k.name) continue;
    QWidget* to = FocusedWidget();
    // With no focused input the key goes to the stage. An unknown name never gets here and returns
    // false.
    if (!to) to = internal::StageWidget();
    if (!to) return false;
    SendKey(to, k.key, k.text ? QString(QChar(k.text)) : QString());
    return true;
  }
  return false;
}

}  // namespace platform
