/*
 * Shows text fields as drawn boxes and edits them in one shared input box at the top of the
 * screen. A registry owns the entries, found by id, along with the open box and its native field.
 * Releasing a touch on a drawn field opens the input box with the entry's text. OK closes it and
 * passes the text to Confirm, which stores it, redraws the field and calls the listener; Cancel
 * just closes it. Touch handlers and handles refer to entries weakly, so a destroyed field is not
 * kept alive.
 */
#include "core/toolkit/cooledit.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/field_caption.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/app.h"
#include "platform/widget_text.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The input box: the field 680 by 40 centred at (512, 50), Cancel and OK
// centred under it at (312, 105) and (712, 105), all on one panel that
// leaves a margin round them. The buttons are large enough for a finger.
// A caption line, when the field has one, stands above the field and moves
// the rest down by its height.
constexpr double kBoxX = 512, kFieldY = 50, kFieldWidth = 680, kFieldHeight = 40;
constexpr double kButtonsY = 105, kCancelX = 312, kOkX = 712, kButtonWidth = 160, kButtonHeight = 48;
// Without a caption the panel is 728 wide and runs from 10 to 105 + 24 + 20 = 149.
constexpr double kPanelWidth = kFieldWidth + 48, kPanelTop = 10, kPanelBottom = kButtonsY + kButtonHeight / 2 + 20;
constexpr double kCaptionTop = 24, kCaptionHeight = 34, kCaptionSize = 18;

// There is one registry, so at most one input box is open at a time. Entry ids are unique, which
// Create enforces.
struct Registry {
  std::vector<std::shared_ptr<CoolEditEntry>> entries;
  DisplayObject box;
  platform::TextField field;
};
Registry& R() {
  static Registry r;
  return r;
}

std::shared_ptr<CoolEditEntry> Find(const std::string& id) {
  for (const auto& e : R().entries)
    if (e->Textid == id) return e;
  return nullptr;
}

void Draw(const std::shared_ptr<CoolEditEntry>& entry);

// The new text is stored and drawn before the listener runs, so the listener can read it with
// CoolEdit_GetText. The event passed is made up, with the Ended phase that touch listeners act on.
void Confirm(const std::weak_ptr<CoolEditEntry>& weak, const std::string& text) {
  auto entry = weak.lock();
  // A field destroyed while its box was open takes nothing.
  if (!entry || !Find(entry->Textid)) return;
  entry->StartText = text;
  Draw(entry);
  if (entry->MainListener) entry->MainListener(TouchEvent{.phase = TouchPhase::Ended});
}

// Replaces the field's whole drawing, so it is called after each change of text. The top stays 15
// above yPos and the height follows the font: size 16 gives 30, centred on yPos, while size 20
// gives 34 and reaches 19 below it.
void Draw(const std::shared_ptr<CoolEditEntry>& entry) {
  CoolEditEntry& e = *entry;
  e.object.Remove();
  double height = e.fontsize + 14, top = e.yPos - 15;
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRoundedRect(e.xPos + e.width / 2, top + height / 2, e.width, height, 5);
  box.SetFill(platform::colors::kWhite);
  if (!e.noBorder) box.SetStroke(theme::kPageGrey, 2);
  group.Insert(box);
  // Stars and the word Search are put in the drawn copy alone; StartText keeps the real text. The
  // row of stars has a fixed length, so it does not tell how long the text is.
  std::string shown = e.StartText;
  if (e.Secure && !shown.empty()) shown = "*******";
  if (e.addSearch && shown.empty()) shown = "Search";
  DisplayObject text =
      platform::NewText({.text = shown, .font = "Mulish-Light.ttf", .size = e.fontsize, .color = theme::kCoolEditText});
  text.SetPosition(e.xPos + 10 + text.Width() / 2, top + height / 2);
  group.Insert(text);
  // The entry owns the drawing and the drawing owns this handler, so a strong pointer here would
  // keep the entry alive in a circle.
  std::weak_ptr<CoolEditEntry> weak = entry;
  group.SetTouchSize(theme::kTouchTarget);
  group.OnTouch([weak](const TouchEvent& touch) {
    auto entry = weak.lock();
    // Fields do not open while HaltNav is set in the session.
    if (touch.phase != TouchPhase::Ended || !entry || State().HaltNav.Truthy()) return true;
    std::vector<platform::Bounds> others;
    for (const auto& other : R().entries)
      if (other != entry && other->object) others.push_back(other->object.ContentBounds());
    ShowCoolEditInputBox({.caption = FieldCaption(entry->object.ContentBounds(), others),
                          .secure = entry->Secure,
                          .startText = entry->StartText,
                          .allowedChars = entry->AllowedChars,
                          .anyPrintable = entry->type == "anyPassword",
                          .addSearch = entry->addSearch,
                          .decimal = entry->type == "decimal",
                          .onConfirm = [weak](const std::string& text) { Confirm(weak, text); }});
    return true;
  });
  e.object = group;
  e.groupName.Insert(group);
}

// A duplicate id throws before anything is drawn or registered. Without withOptions, addSearch and
// noBorder are ignored even when set, which together with the listener used is the difference
// between CoolEdit and CoolEdit2.
void Create(const CoolEditOptions& o, CoolEditListener listener, bool withOptions) {
  if (Find(o.id)) throw std::runtime_error("!! CoolEdit - Cool Edit ID " + o.id + " already exists!!");
  auto entry = std::make_shared<CoolEditEntry>();
  entry->Textid = o.id;
  entry->StartText = o.startText.Text();
  entry->xPos = o.x;
  entry->yPos = o.y;
  entry->width = o.width;
  entry->fontsize = o.fontSize > 0 ? o.fontSize : 16;
  entry->groupName = o.group;
  entry->type = o.type;
  entry->AllowedChars = GetAllowedCharactersString(o.type);
  entry->Secure = o.type == "password" || o.type == "anyPassword" || o.type == "pin";
  entry->MainListener = std::move(listener);
  entry->addSearch = withOptions && o.addSearch;
  entry->noBorder = withOptions && o.noBorder;
  R().entries.push_back(entry);
  Draw(entry);
}

}  // namespace

void CoolEdit(const CoolEditOptions& o) { Create(o, o.onchange, false); }
void CoolEdit2(const CoolEditOptions& o) { Create(o, o.listener, true); }

// Throws for an unknown id, as CoolEdit_SetText does, whereas CoolEdit_Destroy writes a console
// line and goes on.
std::string CoolEdit_GetText(const std::string& id) {
  auto e = Find(id);
  if (!e) throw std::runtime_error("!! CoolEdit_GetText - Cool Edit ID " + id + " does not exists!!");
  return e->StartText;
}

void CoolEdit_SetText(const std::string& id, const platform::Value& text) {
  // An open input box is closed first, or its OK could later overwrite the text set here. This
  // happens even if the id turns out to be unknown. The field's listener is not called.
  CancelCoolEdit();
  auto e = Find(id);
  if (!e) throw std::runtime_error("!! CoolEdit_SetText -  Cool Edit ID " + id + " does not exists!!");
  e->StartText = text.Text();
  Draw(e);
}

void CoolEdit_Destroy(const std::string& id) {
  auto& list = R().entries;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->Textid == id) {
      (*it)->object.Remove();
      // Erasing makes the iterator invalid, so the loop must end here; with unique ids there is
      // nothing more to find.
      list.erase(it);
      return;
    }
  }
  platform::ConsoleLine("\t!! CoolEdit_Destroy - Cool Edit ID " + id + " does not exists!!");
}

// An unknown id gives an empty handle instead of an error. Through such a handle, or one whose
// field is gone, destroy and setText do nothing and getText returns an empty string.
CoolEditHandle CoolEdit_GetHandle(const std::string& id) { return CoolEditHandle(Find(id)); }

void CoolEditHandle::destroy() const {
  // The locked pointer keeps the entry, and so the id passed by reference, alive while the
  // registry lets go of it.
  if (auto e = entry_.lock()) CoolEdit_Destroy(e->Textid);
}
std::string CoolEditHandle::getText() const {
  auto e = entry_.lock();
  return e ? CoolEdit_GetText(e->Textid) : std::string();
}
void CoolEditHandle::setText(const platform::Value& text) const {
  if (auto e = entry_.lock()) CoolEdit_SetText(e->Textid, text);
}

// Closes an earlier box first, then builds cover, panel, caption, field and buttons in that order,
// so that each lies above the ones before.
void ShowCoolEditInputBox(const CoolEditBoxOptions& o) {
  CancelCoolEdit();
  DisplayObject box = platform::NewGroup();
  R().box = box;
  box.Insert(FadeScreen());
  // One panel at the top of the cover holds the field and, under it, the
  // two buttons at the places they have always had.
  // A caption too long for one line takes the lines it needs.
  DisplayObject caption;
  double dy = 0;
  if (!o.caption.empty()) {
    caption = platform::NewText({.text = o.caption,
                                 .width = kFieldWidth,
                                 .font = "Poppins-SemiBold",
                                 .size = kCaptionSize,
                                 .color = theme::kInk});
    caption.SetAnchor(0, 0).SetPosition(kBoxX - kFieldWidth / 2, kCaptionTop);
    // A caption measured at 20 high gives max(34, 26) = 34, and one of 50 gives 56. The panel's
    // top stays put while its bottom, the field and the buttons move down by this much.
    dy = std::max(kCaptionHeight, caption.ContentBounds().Height() + 6);
  }
  box.Insert(DialogPanel(kBoxX, (kPanelTop + kPanelBottom + dy) / 2, kPanelWidth, kPanelBottom + dy - kPanelTop));
  if (caption) box.Insert(caption);
  // In a search field, a start text equal to the placeholder word is taken as no text.
  bool startEmpty = o.addSearch && o.startText == "Search";
  R().field = NewFilteredField({.left = kBoxX - kFieldWidth / 2,
                                .top = kFieldY + dy - kFieldHeight / 2,
                                .width = kFieldWidth,
                                .height = kFieldHeight,
                                .text = startEmpty ? "" : o.startText,
                                .textColor = theme::kFieldText,
                                .isSecure = o.secure},
                               {.allowed = o.allowedChars, .onePoint = o.decimal, .printable = o.anyPrintable});
  box.Insert(R().field.View());
  // Copied because the button's handler runs long after the options passed in are gone.
  auto onConfirm = o.onConfirm;
  box.Insert(WideButton2({.text = "Cancel",
                          .listener =
                              [](const TouchEvent& e) {
                                if (e.phase == TouchPhase::Ended) CancelCoolEdit();
                                return true;
                              },
                          .id = "cancel",
                          .x = kCancelX,
                          .y = kButtonsY + dy,
                          .width = kButtonWidth,
                          .height = kButtonHeight}));
  box.Insert(WideButton2({.text = "OK",
                          .listener =
                              [onConfirm](const TouchEvent& e) {
                                if (e.phase != TouchPhase::Ended) return true;
                                // The text is read before CancelCoolEdit removes the field.
                                // Confirming comes last, so a listener that opens another input
                                // box does not have it closed again here.
                                std::string text = R().field.Text();
                                CancelCoolEdit();
                                if (onConfirm) onConfirm(text);
                                return true;
                              },
                          .id = "ok",
                          .x = kOkX,
                          .y = kButtonsY + dy,
                          .width = kButtonWidth,
                          .height = kButtonHeight}));
  // Focus is given once the field is in place, so typing can start without another touch.
  R().field.SetKeyboardFocus();
}

void CancelCoolEdit() {
  // Noted before the removal, so the keyboard focus is cleared just when a box was open.
  // CoolEdit_SetText calls this each time, and would otherwise take the keyboard from an unrelated
  // field.
  bool open = R().box.Exists() || R().field.Exists();
  R().field.Remove();
  R().box.Remove();
  R().box = DisplayObject();
  if (open) platform::ClearKeyboardFocus();
}

bool CoolEditInputBoxOpen() { return R().box.Exists(); }

}  // namespace core
