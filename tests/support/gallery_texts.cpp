/*
 * Builds a specimen sheet of the toolkit's text widgets in one group, and later takes back what
 * its fields and drop-down registered. LayOutTextsGallery hands the group to four builders, which
 * keep to their own areas: white labels on a coloured band at the top left, grey labels beneath
 * it, boxes and drop-downs in the middle, edit fields at the right. The names given to registered
 * widgets are repeated in ClearTextsGallery, so a field added or renamed in a builder needs the
 * same change there.
 */
#include "tests/support/gallery_texts.h"

#include "core/toolkit/cooledit.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/native_text_fields.h"

namespace driver {
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr Color kBand = Color::Rgb(3, 101, 162), kInk = Color::Rgb(40, 40, 40);
constexpr const char* kNote =
    "Ate all of breakfast and asked for more tea. Walked to the lounge with the frame and sat by the window. "
    "Family visited in the afternoon. Settled well at night.";

// The white members on a band of their own colour, one a line.
void WhiteMembers(DisplayObject g) {
  // A rectangle is placed by its middle, so this one covers x 10 to 340 and y 10 to 320, room for
  // the labels from y 30 to 275. It goes in before them so that they are painted on top.
  DisplayObject band = platform::NewRect(175, 165, 330, 310);
  band.SetFill(kBand);
  g.Insert(band);
  core::LabelOptions at{.text = "", .x = 25, .size = 18};
  // Each call copies the shared options, so a change to one label's copy, such as the width of
  // `w`, does not reach the next label.
  auto line = [&](const char* text, double y) {
    core::LabelOptions o = at;
    o.text = text;
    o.y = y;
    return o;
  };
  g.Insert(core::StandardLabelBold(line("StandardLabelBold", 30)));
  g.Insert(core::StandardLabelVBold(line("StandardLabelVBold", 65)));
  g.Insert(core::functions2::StandardLabelBold(line("StandardLabelBold (Poppins)", 100)));
  core::LabelOptions w = line("StandardLabelBoldW", 135);
  w.width = 300;
  g.Insert(core::StandardLabelBoldW(w));
  // From here one options object serves four labels, and whatever is not set again carries over: x
  // 175, the middle of the band, and the width of 300 hold for all four.
  core::LabelOptions centred = line("StandardLabelWNew", 170);
  centred.x = 175, centred.width = 300;
  g.Insert(core::StandardLabelWNew(centred));
  centred.text = "StandardLabelBoldWNew", centred.y = 205, centred.weight = "semibold";
  g.Insert(core::StandardLabelBoldWNew(centred));
  // The empty value takes back the "semibold" of the label before, which would otherwise carry
  // over.
  centred.text = "StandardLabelVBoldWNew", centred.y = 240, centred.weight = platform::Value();
  g.Insert(core::StandardLabelVBoldWNew(centred));
  centred.text = "Mulish VBoldWNew", centred.y = 275, centred.weight = "bold";
  g.Insert(core::functions2::StandardLabelVBoldWNew(centred));
}

void GreyMembers(DisplayObject g) {
  DisplayObject plain = core::StandardLabel({.text = "StandardLabel", .size = 16});
  // The width is known only once the label exists, so it is placed afterwards. Half the width is
  // added because x is its middle: a label 120 wide goes to x 85 and begins at 25, level with the
  // labels below.
  plain.SetPosition(25 + plain.Width() / 2, 345);
  g.Insert(plain);
  g.Insert(core::StandardLabel2({.text = "StandardLabel2", .x = 25, .y = 375, .size = 16}));
  g.Insert(core::StandardLabel2w(
      {.text = "StandardLabel2w wraps to its width, here 300 units", .x = 25, .y = 405, .width = 300, .size = 16}));
  g.Insert(
      core::SuperLabel({.Caption = "SuperLabel with a border", .Left = 30, .Top = 470, .FontSize = 16, .Border = 1}));
  g.Insert(core::SuperLabelNew(
      {.Caption = "SuperLabelNew underlined", .Left = 25, .Top = 510, .FontSize = 16, .Underline = 1}));
  g.Insert(core::MultilineLabel({.text = std::string(kNote) + " " + kNote,
                                 .x = 25,
                                 .y = 640,
                                 .width = 300,
                                 .height = 150,
                                 .size = 15,
                                 .color = kInk,
                                 .withScroll = true}));
}

void Boxes(DisplayObject g) {
  g.Insert(core::CreateBoxedLabel({.text = "CreateBoxedLabel", .x = 370, .y = 30, .width = 300}));
  g.Insert(core::CreateBoxedLabel2(
      {.text = "CreateBoxedLabel2", .x = 370, .y = 70, .width = 300, .fontSize = 16, .color = kBand}));
  g.Insert(core::CreateBoxedLabelNew(
      {.text = "CreateBoxedLabelNew", .x = 370, .y = 115, .width = 300, .fontSize = 16, .colourMode = 1}));
  g.Insert(core::CreateBoxedLabelBold({.text = "CreateBoxedLabelBold", .x = 520, .y = 160, .fontSize = 16}));
  g.Insert(core::CreateBoxedLabelExtra(
      {.text = "CreateBoxedLabelExtra", .x = 370, .y = 205, .width = 300, .alignment = "C", .fontSize = 15}));
  g.Insert(core::CreateBox({.x = 430, .y = 255, .width = 120, .height = 30}));
  g.Insert(core::CreateBox2(
      {.x = 500, .y = 255, .width = 80, .height = 30, .color = Color::Rgb(219, 244, 243), .strokeWidth = 1}));
  g.Insert(core::CreateRoundBox({.x = 590,
                                 .y = 255,
                                 .width = 80,
                                 .height = 30,
                                 .color = Color::Rgb(242, 242, 242),
                                 .strokeWidth = 2,
                                 .corners = 8}));
  g.Insert(core::CreateComboBoxDropDown({.label = "Date", .width = 240, .left = 430, .y = 310}));
  g.Insert(core::CreateComboBoxDropDownLarge({.label = "Time", .width = 240, .left = 430, .y = 350, .bold = true}));
  g.Insert(core::SuperDropDown({.width = 236,
                                .left = 430,
                                .y = 395,
                                .list = {{"1", "Mild"}, {"2", "Moderate"}, {"3", "Severe"}},
                                .name = "galleryDrop",
                                .modalTitle = "Severity"}));
  // Name and position repeat those of the drop-down just made, and "2" with "Moderate" is the
  // second entry of its list, so a change to either above has to be made here too.
  g.Insert(core::SetListValue({.name = "galleryDrop", .value = "2", .text = "Moderate", .x = 430, .y = 395}));
}

void GalleryFields(DisplayObject g) {
  // CoolEdit2 is handed the group and its result is not used; the other fields return something
  // whose view or group is inserted here.
  core::CoolEdit2({.startText = "Sam Carer", .x = 720, .y = 30, .width = 280, .id = "galleryName", .group = g});
  core::CoolEdit2(
      {.startText = "1234", .x = 720, .y = 75, .width = 280, .id = "galleryPin", .group = g, .type = "password"});
  core::CoolEdit2({.x = 720, .y = 120, .width = 280, .id = "gallerySearch", .group = g, .addSearch = true});
  // 860 is the middle of a field 280 wide that begins at 720 (720 + 280 / 2), which keeps these
  // fields in one column with those above.
  g.Insert(core::StandardTextField({.x = 860, .y = 185, .width = 280, .text = "StandardTextField"}).View());
  g.Insert(core::StandardNumericField({.x = 860, .y = 230, .width = 280, .text = "42"}).View());
  g.Insert(core::StandardTextBox({.x = 860, .y = 300, .width = 280, .height = 70, .text = "StandardTextBox\nline two"})
               .View());
  g.Insert(core::StandardTextBox2({.x = 860, .y = 365, .width = 280, .text = "StandardTextBox2"}).View());
  g.Insert(core::MultilineLabelEdit({.text = "Prefers tea with one sugar. Likes the window seat in the lounge.",
                                     .x = 720,
                                     .y = 500,
                                     .width = 270,
                                     .height = 130,
                                     .fontSize = 15,
                                     .id = "galleryNotes",
                                     .title = "Notes"})
               .group);
}

}  // namespace

void LayOutTextsGallery(DisplayObject group) {
  WhiteMembers(group);
  GreyMembers(group);
  Boxes(group);
  GalleryFields(group);
}

void ClearTextsGallery() {
  for (const char* id : {"galleryName", "galleryPin", "gallerySearch"})
    if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
  core::ClearListValue("galleryDrop");
  // Entries are numbered from 1 and destroyed by number, while the gallery knows its notes by id,
  // so the number is found by comparing texts. The loop ends at the first match, so no number is
  // read after an entry has gone.
  for (int n = core::GetMultiLineMax(); n >= 1; --n) {
    // Only the gallery's own entry goes.
    if (core::GetMultiLineTextById("galleryNotes") == core::GetMultiLineText(n)) {
      core::DestroyAMultiLineEdits(n);
      break;
    }
  }
}

}  // namespace driver
