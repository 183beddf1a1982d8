#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/theme.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/field_caption.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The Edit picture and its caption stand in a column at the area's right
// edge; the text wraps short of it so that nothing is drawn over the text.
constexpr double kEditColumn = 30;
// The one target over the picture (28 across, its centre 10 in from the
// right edge) and its caption (centred 22 in, under it): 44 by 50, its
// centre 16 in from the right edge.
constexpr double kEditTargetWidth = 44, kEditTargetHeight = 50, kEditTargetInset = 16;
double TextWidth(double areaWidth) { return std::max(1.0, areaWidth - kEditColumn); }

// The editor: the box 600 by 200 centred at (412, 130), Cancel and OK
// centred at (800, 80) and (800, 160), all on one panel with a margin round
// them. The buttons are large enough for a finger.
constexpr double kBoxX = 412, kBoxY = 130, kEditBoxWidth = 600, kBoxHeight = 200;
constexpr double kButtonsX = 800, kCancelY = 80, kOkY = 160, kEditButtonWidth = 140, kButtonHeight = 48;
constexpr double kButtonText = 16;
constexpr double kPanelLeft = kBoxX - kEditBoxWidth / 2 - 24, kPanelRight = kButtonsX + kEditButtonWidth / 2 + 24;
constexpr double kPanelX = (kPanelLeft + kPanelRight) / 2, kPanelWidth = kPanelRight - kPanelLeft;
constexpr double kPanelHeight = kBoxHeight + 48;
// A caption line, when the area has one, stands above the box and moves the
// rest down by its height.
constexpr double kCaptionTop = 24, kCaptionHeight = 34, kCaptionSize = 18;

struct Entry {
  std::vector<DisplayObject> Label;
  std::string LabelText;
  platform::ScrollView Group;
  double Width = 0, FontSize = 0;
  SaveListener saveListener;
  std::string id, title;
  platform::TextBox TextBox;
};

struct Registry {
  std::vector<std::shared_ptr<Entry>> entries;
  DisplayObject editor;
};
Registry& R() {
  static Registry r;
  return r;
}

int NumberOf(const Entry* entry) {
  for (size_t i = 0; i < R().entries.size(); ++i)
    if (R().entries[i].get() == entry) return static_cast<int>(i) + 1;
  return 0;
}

Entry* At(int number) {
  if (number < 1 || number > static_cast<int>(R().entries.size())) return nullptr;
  return R().entries[number - 1].get();
}

void ClearShown(Entry& e) {
  for (DisplayObject& label : e.Label) label.Remove();
  e.Label.clear();
}

// What "OK" and SetMultiLineText show: the whole text as one black Arial
// text, 5 units in from the area's top left.
void ShowReplaced(Entry& e, const std::string& text) {
  ClearShown(e);
  DisplayObject label = platform::NewText({.text = text,
                                           .width = TextWidth(e.Width),
                                           .font = "arial.ttf",
                                           .size = e.FontSize,
                                           .color = platform::colors::kBlack});
  label.SetAnchor(0, 0).SetPosition(5, 5);
  e.Group.Content().Insert(label);
  e.Label = {label};
  e.LabelText = text;
}

void Release(Entry* e) {
  if (e) e->TextBox.Remove();
  if (!R().editor.Exists()) return;
  R().editor.Remove();
  R().editor = DisplayObject();
  platform::ClearKeyboardFocus();
}

bool RequestRunning() { return State().NetworkCallOn.Truthy(); }

void OpenEditor(const std::weak_ptr<Entry>& weak) {
  auto entry = weak.lock();
  if (!entry || NumberOf(entry.get()) == 0) return;
  CloseMultiLineEditor();
  DisplayObject editor = platform::NewGroup();
  R().editor = editor;
  // The editor hides the page: its caption line says which box it edits.
  const std::string& caption = entry->title;
  editor.Insert(FadeScreen());
  // One panel at the top of the cover holds the box and, to its right, the
  // two buttons at the places they have always had.
  double dy = caption.empty() ? 0 : kCaptionHeight;
  editor.Insert(DialogPanel(kPanelX, kBoxY + dy / 2, kPanelWidth, kPanelHeight + dy));
  if (!caption.empty()) {
    DisplayObject line = platform::NewText({.text = caption,
                                            .width = kPanelWidth - 48,
                                            .height = kCaptionHeight - 6,
                                            .font = "Poppins-SemiBold",
                                            .size = kCaptionSize,
                                            .color = theme::kInk});
    line.SetAnchor(0, 0).SetPosition(kPanelLeft + 24, kCaptionTop);
    editor.Insert(line);
  }
  entry->TextBox = StandardTextBox(
      {.x = kBoxX, .y = kBoxY + dy, .width = kEditBoxWidth, .height = kBoxHeight, .text = entry->LabelText});
  editor.Insert(entry->TextBox.View());
  std::string number = std::to_string(NumberOf(entry.get()));
  editor.Insert(WideButton({.text = "Cancel",
                            .listener =
                                [weak](const TouchEvent& e) {
                                  if (e.phase == TouchPhase::Ended) Release(weak.lock().get());
                                  return true;
                                },
                            .id = number,
                            .x = kButtonsX,
                            .y = kCancelY + dy,
                            .fontSize = kButtonText,
                            .width = kEditButtonWidth,
                            .height = kButtonHeight}));
  editor.Insert(WideButton({.text = "OK",
                            .listener =
                                [weak](const TouchEvent& e) {
                                  auto entry = weak.lock();
                                  if (e.phase != TouchPhase::Ended || RequestRunning() || !entry) return true;
                                  ShowReplaced(*entry, entry->TextBox.Text());
                                  Release(entry.get());
                                  if (entry->saveListener && NumberOf(entry.get()) > 0)
                                    entry->saveListener(NumberOf(entry.get()), entry->id);
                                  return true;
                                },
                            .id = number,
                            .x = kButtonsX,
                            .y = kOkY + dy,
                            .fontSize = kButtonText,
                            .width = kEditButtonWidth,
                            .height = kButtonHeight}));
  FocusOnceShown(entry->TextBox);
}

}  // namespace

MultilineEdit MultilineLabelEdit(const MultilineEditOptions& o) {
  auto entry = std::make_shared<Entry>();
  DisplayObject group = platform::NewGroup();
  double boxW = o.width + 10, boxH = o.height + 10;
  if (OnWhiteBackground()) {
    group.Insert(CreateBox2({.x = o.x, .y = o.y, .width = boxW, .height = boxH, .strokeWidth = o.boxWidth}));
  }
  group.Insert(CreateRoundBox({.x = o.x, .y = o.y, .width = boxW, .height = boxH, .corners = 6}));
  entry->Group = platform::ScrollView(
      {.left = o.x, .top = o.y - o.height / 2, .width = o.width, .height = o.height, .horizontalScrollDisabled = true});
  // Every piece is shown, however long the text.
  double top = 5;
  bool first = true;
  for (const std::string& chunk : TextPieces(o.text)) {
    DisplayObject t = platform::NewText({.text = first ? chunk : "\n" + ltrim(chunk),
                                         .width = TextWidth(o.width),
                                         .font = kSystemFont,
                                         .size = o.fontSize,
                                         .color = o.color.value_or(platform::colors::kBlack)});
    first = false;
    t.SetAnchor(0, 0).SetPosition(5, top);
    top += t.Height();
    entry->Group.Content().Insert(t);
    entry->Label.push_back(t);
  }
  group.Insert(entry->Group.View());
  entry->LabelText = o.text;
  entry->Width = o.width;
  entry->FontSize = o.fontSize;
  entry->saveListener = o.saveListener;
  entry->id = o.id;
  // A box that names no title is a slip in its screen: a debug build stops
  // here, a release one opens the editor with no caption line.
  assert(o.title.has_value() && "a multi-line box names its editor's title");
  entry->title = WithoutColon(o.title.value_or(""));
  R().entries.push_back(entry);
  int number = static_cast<int>(R().entries.size());

  // The picture and its caption are one target of a finger's size laid over
  // both, which opens its own entry wherever removals have moved it since.
  std::weak_ptr<Entry> weak = entry;
  double areaTop = o.y - o.height / 2, right = o.x + o.width;
  group.Insert(
      StandardImage({.name = "EditButtonSmall.png", .x = right - 10, .y = areaTop + 16, .id = std::to_string(number)}));
  group.Insert(
      StandardLabel2({.text = "Edit", .x = right - 22, .y = areaTop + 42, .size = 14, .color = theme::kEditCaption}));
  DisplayObject target = platform::NewRect(right - kEditTargetInset, areaTop + kEditTargetHeight / 2 + 1,
                                           kEditTargetWidth, kEditTargetHeight);
  target.SetFill(Color::Clear());
  target.SetTouchSize(theme::kTouchTarget);
  target.OnTouch([weak](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended && !RequestRunning()) OpenEditor(weak);
    return true;
  });
  group.Insert(target);
  return {group, number};
}

std::string GetMultiLineText(int number) {
  Entry* e = At(number);
  return e ? e->LabelText : "";
}

void SetMultiLineText(int number, const std::string& text, bool append) {
  Entry* e = At(number);
  if (!e) return;
  std::string next = append && !e->LabelText.empty() ? e->LabelText + "\r\n" + text : text;
  ShowReplaced(*e, next);
}

void SetMultiLineTextById(const std::string& id, const std::string& text) {
  for (size_t i = 0; i < R().entries.size(); ++i) {
    if (R().entries[i]->id == id) {
      SetMultiLineText(static_cast<int>(i) + 1, text);
      return;
    }
  }
}

std::string GetMultiLineTextById(const std::string& id) {
  for (const auto& e : R().entries)
    if (e->id == id) return e->LabelText;
  return "";
}

int GetMultiLineMax() { return static_cast<int>(R().entries.size()); }

void DestroyMultiLineEdits(bool skipLab) {
  CloseMultiLineEditor();
  if (!skipLab)
    for (auto& e : R().entries) ClearShown(*e);
  R().entries.clear();
}

void DestroyAMultiLineEdits(int number, bool skipLab) {
  if (number == -1) number = GetMultiLineMax();
  Entry* e = At(number);
  if (!e) return;
  if (!skipLab) ClearShown(*e);
  R().entries.erase(R().entries.begin() + (number - 1));
}

void CloseMultiLineEditor() {
  for (auto& e : R().entries) e->TextBox.Remove();
  Release(nullptr);
}

platform::TextInput MultiLineEditorBox() {
  for (auto& e : R().entries)
    if (e->TextBox.Exists()) return e->TextBox;
  return {};
}

}  // namespace core
