/*
 * Draws text labels as display groups and runs the modal panel that edits a copy of one.
 * EditLabel2 fills the single panel held behind P(); the callbacks of its controls write to the
 * copy there and call Redraw, which builds the preview with the same CreateLabel that draws a
 * finished label. The label passed in is not changed, so the result has to be fetched with
 * GetEditedLabel before ClearEditGroup drops the copy. While a list or the palette is open, the
 * native inputs are taken off the screen, and they come back when it closes.
 */
#include "imaging/image_label.h"

#include <memory>
#include <vector>

#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "imaging/controls.h"
#include "platform/stage.h"
#include "platform/value.h"
#include "platform/widgets.h"

namespace theme = core::theme;

namespace imaging {
namespace {

using platform::TouchPhase;

// The match is exact, so "center", an empty string and "Left" with a capital all end up centred.
platform::Align AlignOf(const std::string& a) {
  if (a == "left") return platform::Align::Left;
  if (a == "right") return platform::Align::Right;
  return platform::Align::Center;
}

// Both ends are included: Numbers(10, 30) gives 21 choices, "10" to "30", each with the same text
// as value and caption.
std::vector<Choice> Numbers(int from, int to) {
  std::vector<Choice> out;
  for (int n = from; n <= to; ++n) out.push_back({std::to_string(n), std::to_string(n)});
  return out;
}

// The panel, its copy of the label and the controls that edit it.
struct Panel {
  // The record under edit, placed at the preview's position and not at the label's own.
  ImageLabel copy;
  // An empty `hideKeyboard` means that the button is not on show; the text box's handler tests
  // this.
  DisplayObject group, preview, palette, hideKeyboard;
  DisplayObject textSwatch, backSwatch, borderSwatch, boldIcon, underlineIcon;
  // The text box is destroyed and made again around each list or palette, while the two number
  // fields live as long as the panel and are only hidden.
  platform::TextBox entry;
  platform::TextField widthField, heightField;
  std::unique_ptr<DropDown> fontList, alignList, widthList;
};
// An empty pointer is the state "no panel open". Callbacks reach the panel through here instead of
// keeping a reference to it, and code that dereferences the result needs an open panel.
std::unique_ptr<Panel>& P() {
  static std::unique_ptr<Panel> panel;
  return panel;
}

// Inside the preview frame, which spans x 107 to 917 and y 295 to 505. At font size 18 a label's
// box starts at 330 - 9 = 321.
constexpr double kPreviewX = 150, kPreviewY = 330;

// The preview is rebuilt from the copy each time, so a callback needs only to change a field and
// call this.
void Redraw() {
  Panel& p = *P();
  p.preview.Remove();
  p.preview = CreateLabel(p.copy, p.copy.id, 0);
  p.group.Insert(p.preview);
}

// May be called when the inputs are already there: a text box that exists is kept. A new one
// starts with the copy's text, so earlier typing comes back.
void ShowEntry() {
  Panel& p = *P();
  p.widthField.SetVisible(true);
  p.heightField.SetVisible(true);
  if (p.entry.Exists()) return;
  p.entry = platform::TextBox({.left = 102,
                               .top = 145,
                               .width = 400,
                               .height = 100,
                               .text = p.copy.Label,
                               .fontSize = 16,
                               .onEvent = [](const platform::TextEvent& e) {
                                 // An event may find the panel closed. Only the editing phase
                                 // counts, so the preview follows the typing.
                                 if (!P() || e.phase != platform::TextPhase::Editing) return;
                                 Panel& p = *P();
                                 p.copy.Label = e.text;
                                 Redraw();
                                 // One button is enough, however many edits follow.
                                 if (p.hideKeyboard) return;
                                 p.hideKeyboard = PictureButton(
                                     "Images/btnHideKeyboard.png", 470, 268,
                                     [] {
                                       platform::ClearKeyboardFocus();
                                       P()->hideKeyboard.Remove();
                                       // Emptying the handle lets the next edit make the button
                                       // again.
                                       P()->hideKeyboard = DisplayObject();
                                     },
                                     64, 32);
                                 p.group.Insert(p.hideKeyboard);
                               }});
  p.group.Insert(p.entry.View());
}

// Native inputs float above the display list, so they step aside while a
// list box or the palette lies over them.
void HideEntry() {
  // Nothing typed is lost, because each edit has already been stored in the copy.
  P()->entry.Remove();
  P()->widthField.SetVisible(false);
  P()->heightField.SetVisible(false);
}

void DrawToggles();
// Declared early because the palette's callback redraws the swatches, and the swatches open the
// palette.
void DrawSwatches();

// `which` is 1 for the text, 2 for the back and 3 for the border colour.
void OpenPaletteFor(int which) {
  Panel& p = *P();
  std::vector<Swatch> cells;
  const auto& all = FillColour();
  // The text colour is always a colour; the back and border palettes start
  // with no colour and leave out the last entry.
  if (which == 1) {
    cells.assign(all.begin() + 1, all.end());
  } else {
    // The list must hold at least 60 entries for this range to be valid.
    cells.assign(all.begin(), all.begin() + 60);
  }
  HideEntry();
  p.palette = ShowPalette(p.group, cells, [which](const Swatch& c) {
    // The swatches are redrawn as well as the preview, since each button is made with its colour.
    Panel& p = *P();
    if (which == 1) p.copy.FontColour = c;
    if (which == 2) p.copy.BackColour = c;
    if (which == 3) p.copy.BorderColour = c;
    Redraw();
    DrawSwatches();
    ShowEntry();
  });
  // Closing the palette by its cover brings the text box back too.
  p.palette.Child(0).OnTouch(OnRelease([] {
    // Nothing was picked, so the copy, the preview and the swatches stay as they are.
    P()->palette.Remove();
    ShowEntry();
  }));
}

// The rows at 160, 205 and 250 line up with the captions that EditLabel2 places.
void DrawSwatches() {
  Panel& p = *P();
  for (DisplayObject* s : {&p.textSwatch, &p.backSwatch, &p.borderSwatch}) s->Remove();
  p.textSwatch = SwatchButton(p.copy.FontColour, 675, 160, [] { OpenPaletteFor(1); });
  p.backSwatch = SwatchButton(p.copy.BackColour, 675, 205, [] { OpenPaletteFor(2); });
  p.borderSwatch = SwatchButton(p.copy.BorderColour, 675, 250, [] { OpenPaletteFor(3); });
  for (DisplayObject* s : {&p.textSwatch, &p.backSwatch, &p.borderSwatch}) p.group.Insert(*s);
}

// The icon is chosen when the button is made, so a toggle has to rebuild the buttons to show its
// new state.
void DrawToggles() {
  Panel& p = *P();
  p.boldIcon.Remove();
  p.underlineIcon.Remove();
  p.boldIcon = PictureButton(
      p.copy.Bold ? "Images/imgBoldIconOn.png" : "Images/imgBoldIcon.png", 805, 160,
      [] {
        P()->copy.Bold = P()->copy.Bold ? 0 : 1;
        DrawToggles();
        Redraw();
      },
      36, 36);
  p.underlineIcon = PictureButton(
      p.copy.Underline ? "Images/imgUnderlineIconOn.png" : "Images/imgUnderlineIcon.png", 847, 160,
      [] {
        P()->copy.Underline = P()->copy.Underline ? 0 : 1;
        DrawToggles();
        Redraw();
      },
      36, 36);
  p.group.Insert(p.boldIcon);
  p.group.Insert(p.underlineIcon);
}

platform::TextField NumberField(double left, double top, double value, bool isWidth) {
  return platform::TextField({.left = left,
                              .top = top,
                              .width = 50,
                              .height = 30,
                              .text = platform::FormatNumber(value),
                              .fontSize = 14,
                              .inputType = platform::InputType::Number,
                              .onEvent = [isWidth](const platform::TextEvent& e) {
                                if (!P()) return;
                                // The size is taken when the entry is finished; otherwise typing
                                // 120 would first shrink the label to 1 and then 12.
                                if (e.phase != platform::TextPhase::Submitted && e.phase != platform::TextPhase::Ended)
                                  return;
                                // An empty entry leaves the size as it was.
                                auto n = platform::ParseNumber(e.text);
                                // A negative number is ignored like an empty entry. Zero is
                                // accepted, and as a height it means that the label sizes itself.
                                if (!n || *n < 0) return;
                                (isWidth ? P()->copy.Width : P()->copy.Height) = *n;
                                Redraw();
                              }});
}

// The text box's and the preview's frames: an outline of 3, empty inside,
// grey so that it shows on the light panel.
DisplayObject Frame(double x, double y, double w, double h) {
  DisplayObject f = platform::NewRect(x, y, w, h);
  f.SetFill(Color::Clear()).SetStroke(theme::kBoxLine, 3);
  return f;
}

}  // namespace

// Fields not named here keep the record's defaults, such as a width of 200, bold on and centred
// text.
ImageLabel InitLabel(double posX, double posY, double fontSize, const Swatch& fontColour, int labelID, int moveModeOn) {
  ImageLabel l;
  l.PosX = posX;
  l.PosY = posY;
  l.FontSize = fontSize;
  l.FontColour = fontColour;
  l.id = labelID;
  l.MoveModeOn = moveModeOn;
  return l;
}

// The name comes from the arguments; the record's own `id` and `MoveModeOn` are not read.
DisplayObject CreateLabel(const ImageLabel& l, int labelID, int moveModeOn,
                          std::function<bool(const platform::TouchEvent&)> edit) {
  DisplayObject group = platform::NewGroup();
  // Label 7 is named "7", or "7 moving" in move mode.
  group.SetName(std::to_string(labelID) + (moveModeOn ? " moving" : ""));
  double h = l.Height > 0 ? l.Height : l.FontSize;
  // A border needs both a width and a colour. With neither a border nor a back colour, no box is
  // drawn.
  bool border = l.BorderWidth > 0 && l.BorderColour.has_value();
  if (l.BackColour || border) {
    // The rectangle is placed by its centre. With PosY 50, height 60 and font size 18 the centre
    // is 50 + 30 - 9 = 71, so the box runs from 41 to 101.
    DisplayObject box = platform::NewRect(l.PosX + l.Width / 2, l.PosY + h / 2 - l.FontSize / 2, l.Width, h);
    if (!border) {
      // Without a border the outer test guarantees a back colour, so it can be dereferenced.
      box.SetFill(*l.BackColour);
    } else if (!l.BackColour) {
      // An unfilled border is drawn one thicker than set: a width of 2 gives a line of 3.
      box.SetFill(Color::Clear()).SetStroke(*l.BorderColour, l.BorderWidth + 1);
    } else {
      box.SetFill(*l.BackColour).SetStroke(*l.BorderColour, l.BorderWidth);
    }
    group.Insert(box);
  }
  Color ink = l.FontColour.value_or(platform::colors::kBlack);
  DisplayObject text = platform::NewText({.text = l.Label,
                                          .width = l.Width,
                                          .height = l.Height,
                                          .font = l.Bold ? "Arial-Bold" : "Arial",
                                          .size = l.FontSize,
                                          .align = AlignOf(l.Alignment),
                                          .color = ink});
  // Both cases share the box's centre: without a height, the two half font sizes cancel out and
  // leave PosY.
  text.SetPosition(l.PosX + l.Width / 2, l.Height > 0 ? l.PosY + l.Height / 2 - l.FontSize / 2 : l.PosY);
  group.Insert(text);
  if (l.Underline) {
    // Counted from the top of the text, so the line sits under the first row: Y 71, text height 60
    // and size 18 give 71 - 30 + 18 + 4 = 63. It spans the label's width, not just the words.
    double top = text.Y() - text.Height() / 2 + l.FontSize + 4;
    group.Insert(platform::NewLine({{l.PosX, top}, {l.PosX + l.Width, top}}, ink, 1));
  }
  if (edit) group.OnTouch(std::move(edit));
  return group;
}

void EditLabel2(const ImageLabel& label, int newID, std::function<void(int)> ok, std::function<void(int)> cancel) {
  ClearEditGroup();
  // The panel must exist before any control is built, because the drawing helpers and callbacks go
  // through P().
  P() = std::make_unique<Panel>();
  Panel& p = *P();
  p.copy = label;
  // The label's real place is overwritten here, which is why GetEditedLabel asks for a position.
  p.copy.PosX = kPreviewX;
  p.copy.PosY = kPreviewY;
  p.copy.id = newID + 1;
  p.group = platform::NewGroup();
  p.group.SetName("labelEditor");
  p.group.Insert(DimCover(0.6));
  p.group.Insert(platform::NewImage("Images/popupBackGround.png", 940, 620).SetPosition(512, 384));
  p.group.Insert(Text({.text = "Amending Your Label", .x = 90, .y = 100, .size = 22, .bold = true}));
  p.group.Insert(Text({.text = "Your Label Text", .x = 97, .y = 128, .size = 15, .bold = true}));
  p.group.Insert(Text({.text = "Format Options", .x = 530, .y = 128, .size = 15, .bold = true}));
  p.group.Insert(Text({.text = "Text Options:", .x = 530, .y = 160, .size = 13}));
  p.group.Insert(Text({.text = "Back Options:", .x = 530, .y = 205, .size = 13}));
  p.group.Insert(Text({.text = "Border Options:", .x = 530, .y = 250, .size = 13}));
  p.group.Insert(Text({.text = "Width:", .x = 712, .y = 205, .size = 13}));
  p.group.Insert(Text({.text = "Height:", .x = 822, .y = 205, .size = 13}));
  p.group.Insert(Text({.text = "Width:", .x = 712, .y = 250, .size = 13}));
  p.group.Insert(Text({.text = "What Your Label will Look Like", .x = 107, .y = 278, .size = 15, .bold = true}));
  p.group.Insert(Frame(302, 195, 410, 110));
  p.group.Insert(Frame(512, 400, 810, 210));

  auto hooks = [](DropDown& d) {
    // A list box lies under the native text box, so the box steps aside
    // while a list is open.
    d.SetListHooks([] { HideEntry(); }, [] { ShowEntry(); });
  };
  p.fontList = std::make_unique<DropDown>("txtFontList", Numbers(10, 30), platform::FormatNumber(p.copy.FontSize), 715,
                                          145, 60, [](const Choice& c) {
                                            // A value that is no number falls back to 18, the
                                            // record's default size.
                                            P()->copy.FontSize = platform::ParseNumber(c.value).value_or(18);
                                            Redraw();
                                          });
  // The first text of each pair is stored and later read by AlignOf; the second is only shown,
  // hence "center" beside "Centre".
  p.alignList = std::make_unique<DropDown>(
      "txtAlign", std::vector<Choice>{{"left", "Left"}, {"center", "Centre"}, {"right", "Right"}}, p.copy.Alignment,
      872, 145, 80, [](const Choice& c) {
        P()->copy.Alignment = c.value;
        Redraw();
      });
  p.widthList = std::make_unique<DropDown>(
      "txtWidthList", Numbers(0, 10), std::to_string(p.copy.BorderWidth), 765, 235, 60, [](const Choice& c) {
        // A width alone shows nothing until a border colour is chosen too.
        P()->copy.BorderWidth = static_cast<int>(platform::ParseNumber(c.value).value_or(0));
        Redraw();
      });
  for (DropDown* d : {p.fontList.get(), p.alignList.get(), p.widthList.get()}) {
    hooks(*d);
    p.group.Insert(d->View());
  }
  p.widthField = NumberField(760, 190, p.copy.Width, true);
  p.heightField = NumberField(880, 190, p.copy.Height, false);
  p.group.Insert(p.widthField.View());
  p.group.Insert(p.heightField.View());
  DrawSwatches();
  DrawToggles();
  // ShowEntry makes the number fields visible, so it has to follow their creation.
  ShowEntry();
  Redraw();
  // The buttons outlive this call, so they keep the number and not the reference. It is the
  // label's own id, not the copy's newID + 1.
  int id = label.id;
  p.group.Insert(core::StandardButton({.text = "Cancel",
                                       .listener =
                                           [cancel = std::move(cancel), id](const TouchEvent& e) {
                                             if (e.phase == TouchPhase::Ended && cancel) cancel(id);
                                             return true;
                                           },
                                       .id = "labelCancel",
                                       .x = 400,
                                       .y = 600}));
  p.group.Insert(core::StandardButton({.text = "OK",
                                       .listener =
                                           [ok = std::move(ok), id](const TouchEvent& e) {
                                             // The edited label is not passed along; the receiver
                                             // fetches it while the panel is still open. An empty
                                             // callback is skipped.
                                             if (e.phase == TouchPhase::Ended && ok) ok(id);
                                             return true;
                                           },
                                       .id = "labelOK",
                                       .x = 624,
                                       .y = 600}));
}

ImageLabel GetEditedLabel(double newPosX, double newPosY) {
  // With no panel open the result is a default label at the given place, not an error.
  ImageLabel l = P() ? P()->copy : ImageLabel{};
  l.PosX = newPosX;
  l.PosY = newPosY;
  return l;
}

// The panel record goes last, after its controls, because the list callbacks and hooks use P()
// without testing it.
void ClearEditGroup() {
  auto& p = P();
  if (!p) return;
  p->fontList.reset();
  p->alignList.reset();
  p->widthList.reset();
  p->entry.Remove();
  p->widthField.Remove();
  p->heightField.Remove();
  p->group.Remove();
  p.reset();
}

bool EditPanelOpen() { return P() != nullptr; }

}  // namespace imaging
