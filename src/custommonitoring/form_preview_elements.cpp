/*
 * Turns a form element's stored parameters into display objects, and notes in its PreviewEntry
 * what is needed to change or clear them later. BuildPreviewElement picks the Builder method by
 * the element's type; the method starts from the entry's value, and its listeners report back
 * through the PreviewHost, which stores values and recalculates labels. ShowLabelText then swaps a
 * label whose text has changed. ClearPreviewElement takes an element down but leaves its value and
 * marks for the next build. Pictures come later than the rest, since they are drawn from a
 * download's callback.
 */
#include "custommonitoring/form_preview_elements.h"

#include <cmath>

#include "core/link/pictures.h"
#include "core/state/session.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"

namespace custommonitoring {

namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// A list row is a value followed by its text; a row too short for either gives "" instead of
// reading past its end.
std::string RowValue(const core::ChoiceRow& row) { return row.empty() ? "" : row[0].Text(); }
std::string RowText(const core::ChoiceRow& row) { return row.size() < 2 ? "" : row[1].Text(); }

// The search goes on after the text just put in, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Touches a builder hands on: to the preview's entry by its number, since
// the entry's place in memory may change while the element lives.
struct Builder {
  // A reference to the caller's build, good only while the element is being built. Listeners
  // outlive it, so they copy the host pointer, number, name and settings they need and do not
  // capture the Builder.
  const ElementBuild& b;
  platform::Point at;  // the element's place in screen units

  const ElementParams& P() const { return b.element.params; }
  const std::string& Name() const { return b.element.idName; }
  // The section's group; a handle, so a copy inserts into the same group.
  DisplayObject Group() const { return b.group; }

  DisplayObject Box() const {
    // The box is placed by its left edge and its vertical middle: a top of 100 and a height of 40
    // give a y of 120.
    double w = BoxWidth(P().Number("Width")), h = P().Number("Height");
    return core::CreateBox2({.x = at.x - 10,
                             .y = at.y + h / 2,
                             .width = w,
                             .height = h,
                             .color = P().Colour("Back Colour"),
                             .strokeWidth = P().Number("Border Width"),
                             .strokeColor = P().Colour("Border Colour"),
                             .corners = 0});
  }

  DisplayObject Line() const {
    // "Width" is the length in both directions, and 32 is added to it. A width of 100 from (50,
    // 80) ends at (182, 80) across, or at (50, 212) down.
    double length = P().Number("Width") + 32;
    bool across = P().Yes("Horizontal");
    return core::DrawLine({.leftX = at.x,
                           .leftY = at.y,
                           .rightX = across ? at.x + length : at.x,
                           .rightY = across ? at.y : at.y + length,
                           .width = P().Number("Border Width"),
                           .color = P().Colour("Colour")});
  }

  // Builds the label from its stored caption, not from the entry's value. The host's Recalculate,
  // run at the end of a page's build, puts a calculated or picked value in its place.
  DisplayObject Label() const {
    const std::string special = P().Text("Special");
    std::string caption = P().Text("Content");
    // Sizes are drawn 2 larger than stored, so a label without one is drawn at 16.
    core::SuperLabelProps props{.Caption = caption,
                                .Left = at.x,
                                .Top = at.y,
                                .FontSize = P().Number("Font Size", 14) + 2,
                                .Width = P().Number("Width"),
                                .Height = P().Number("Height"),
                                .Bold = P().Yes("Bold") ? 1 : 0,
                                .color = P().Colour("Text Colour"),
                                .Scroll = P().Yes("Scrolling") ? 1 : 0,
                                .MultiLine = P().Yes("Multi-Line") ? 1 : 0,
                                .Underline = P().Yes("Underline") ? 1 : 0,
                                .Alignment = P().Text("Text Align")};
    // Filling in the current date or time changes the caption alone. The entry has no value from
    // it, so a rule that names this label finds none until a picker's OK stores one.
    if (special == "Date Picker" || special == "Time Picker") {
      bool time = special == "Time Picker";
      props.Caption = time ? Replaced(caption, "[Current Time]", core::NowTimeText().substr(0, 5))
                           : Replaced(caption, "[Current Date]", core::TodayText());
      PreviewHost* host = &b.host;
      size_t number = b.entryNumber;
      // The press opens the picker at its start; the later phases of the touch are taken as well
      // but do nothing.
      props.listener = [host, number, time](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) host->OpenPicker(number, time);
        return true;
      };
    }
    // Kept after the picker's caption and listener are in place, because ShowLabelText builds the
    // replacement label from these properties and would otherwise lose the touch.
    b.entry.label = props;
    DisplayObject label = core::SuperLabelNew(props);
    // A hidden label is still built, so a calculated one goes on having a value that other rules
    // can use. A missing setting leaves the label visible.
    if (P().Text("Visible") == "No") label.SetVisible(false);
    return label;
  }

  DisplayObject Button() const {
    PreviewHost* host = &b.host;
    // The type is both the caption and the order given to the host, which acts on "Next Page" and
    // "Previous Page" and ignores other types. It is copied because the press takes down the page
    // the button stands on.
    std::string type = P().Text("Type");
    DisplayObject button = core::WideButton({.text = type,
                                             .listener = core::OnRelease([host, type] { host->PageButton(type); }),
                                             .id = Name(),
                                             .x = at.x + 40,
                                             .y = at.y + 10,
                                             .width = 120,
                                             .height = 35});
    button.SetTouchSize(core::theme::kTouchTarget);
    return button;
  }

  // A home's form names a field by the label that its designer lists before
  // it in the section; "" when none comes first.
  std::string OwnLabel() const {
    // The element is recognised by its address, so it must be the one inside the section's own
    // list. A copy would not be met, and the last label of the whole section would be returned.
    const FormElement* label = nullptr;
    for (const FormElement& e : b.section.elements) {
      if (&e == &b.element) break;
      if (e.objectType == "Label") label = &e;
    }
    return label ? label->params.Text("Content") : "";
  }

  // Builds a one-line or a multi-line field. Both listeners read the full text back by the field's
  // name and store it in place of the old value.
  DisplayObject TextEntry() const {
    PreviewHost* host = &b.host;
    std::string name = Name();
    // The default stands in for a value that was not set. A field the user emptied holds "" and
    // stays empty when its page is shown again.
    std::string start = b.entry.value.value_or(P().Text("Default"));
    // Just the word "No" gives a single line; a missing setting gives the multi-line field.
    if (P().Text("Multi-Line") == "No") {
      // A second field of one name would clash in the registry.
      if (core::CoolEdit_GetHandle(name)) return {};
      core::CoolEdit({.startText = start,
                      .x = at.x,
                      .y = at.y + 10,
                      .width = P().Number("Width"),
                      .fontSize = P().Number("Font Size", 14) + 2,
                      .id = name,
                      .group = b.group,
                      .type = P().Text("Restriction"),
                      .onchange = [host, name](const TouchEvent&) {
                        host->UpdateValue(name, core::CoolEdit_GetText(name), ValueChange::Set);
                      }});
      // Set only once the field has been made here. An element turned away above for its name
      // keeps the flag off, so clearing it does not destroy the field of the other element.
      b.entry.oneLineField = true;
      // The field puts itself into the section's group. The empty group stands for it in the
      // entry, which spares the host from drawing its white dot.
      return platform::NewGroup();
    }
    // The multi-line field is placed by its middle, where the one-line field above sits 10 units
    // below the element's top.
    double h = P().Number("Height");
    core::MultilineEdit edit =
        core::MultilineLabelEdit({.text = start,
                                  .x = at.x,
                                  .y = at.y + h / 2,
                                  .width = P().Number("Width"),
                                  .height = h,
                                  .fontSize = P().Number("Font Size", 14),
                                  .saveListener =
                                      [host, name](int, const std::string&) {
                                        host->UpdateValue(name, core::GetMultiLineTextById(name), ValueChange::Set);
                                      },
                                  .id = name,
                                  .title = OwnLabel()});
    // ClearPreviewElement does nothing for this kind: the host takes down the multi-line edits
    // together through DestroyMultiLineEdits.
    b.entry.multiLineField = true;
    return edit.group;
  }

  // The entry's value holds a choice as its value and text joined by a bar, such as "3|Blue", so
  // that a rebuilt page can show the choice without looking it up in the list.
  DisplayObject DropDown() const {
    PreviewHost* host = &b.host;
    std::string name = Name();
    double width = P().Number("Width"), fontSize = P().Number("Font Size", 14), y = at.y + 10;
    DisplayObject field = core::SuperDropDown(
        {.width = width,
         .left = at.x,
         .y = y,
         .list = host->NamedList(P().Text("List")),
         .name = name,
         .direction = "down",
         .selectFunction =
             [host](const std::string& n, double, double) {
               host->UpdateValue(n, core::GetListValue(n, "").Text() + "|" + core::GetListText(n, "").Text(),
                                 ValueChange::Set);
             },
         .fontSize = fontSize});
    b.entry.dropDown = true;
    Group().Insert(field);
    // No value yet shows the default; the empty value, after clearing, none.
    std::string value = P().Text("Default Value"), text = P().Text("Default Text");
    if (b.entry.value) {
      // "3|Blue" is cut at the first bar into "3" and "Blue". Without a bar the whole string is
      // the value and the text is empty, which is also how a cleared entry is read.
      size_t bar = b.entry.value->find('|');
      value = b.entry.value->substr(0, bar);
      text = bar == std::string::npos ? "" : b.entry.value->substr(bar + 1);
    }
    Group().Insert(
        core::SetListValue({.name = name, .value = value, .text = text, .x = at.x, .y = y, .fontSize = fontSize}));
    if (P().Yes("Clear List Button")) {
      // A handle to the section's group, copied for the listener, which inserts the emptied value
      // into it long after this build is over.
      DisplayObject group = b.group;
      double left = at.x;
      Group().Insert(
          core::StandardImage({.name = "clearButton.png",
                               .x = at.x + width + 60,  // beside the drop-down's own icon
                               .y = y,
                               .listener = core::OnRelease([host, group, name, left, y, fontSize]() mutable {
                                 group.Insert(core::SetListValue(
                                     {.name = name, .value = "", .text = "", .x = left, .y = y, .fontSize = fontSize}));
                                 // Stores "" and not an unset value; with an unset one the default
                                 // would come back the next time the page is built.
                                 host->UpdateValue(name, "", ValueChange::Set);
                               }),
                               .id = name}));
    }
    return platform::NewGroup();
  }

  DisplayObject YesNo() const {
    PreviewHost* host = &b.host;
    std::string name = Name(), yes = P().Text("Yes Value"), no = P().Text("No Value");
    // An untouched switch gets its value at once, so that rules can count it before the user does
    // anything. It is written straight to the entry because the host recalculates when the page is
    // complete. A missing default counts as yes.
    if (!b.entry.value) b.entry.value = P().Text("Default Value") == "No" ? no : yes;
    platform::Switch box = core::CreateYesNoButton({.left = at.x - 20,
                                                    .top = at.y - 3,
                                                    .id = name,
                                                    .initState = *b.entry.value != no,
                                                    .onSwitch = [host, name, yes, no](const core::SwitchEvent& e) {
                                                      host->UpdateValue(name, e.isOn ? yes : no, ValueChange::Set);
                                                    }});
    box.View().SetTouchSize(core::theme::kTouchTarget);
    return box.View();
  }

  // Builds a list whose rows can be chosen by their switch or by a tap. Both ways lead to
  // `change`, and the entry's value, not the switch, decides what is shown as chosen.
  DisplayObject SelectList() const {
    PreviewHost* host = &b.host;
    size_t number = b.entryNumber;
    std::string name = Name();
    double width = P().Number("Width"), height = P().Number("Height"), rowHeight = P().Number("Row Height", 40);
    double border = P().Number("Border Width");
    platform::Color back = P().Colour("Row Back Colour"), ink = P().Colour("Row Text Colour");
    double fontSize = P().Number("Row Font Size", 14) + 2;
    bool bold = P().Number("Row Font Bold") == 1, multi = P().Yes("Multi-Select");
    core::ChoiceList rows = host->NamedList(P().Text("List"));
    DisplayObject group = platform::NewGroup();
    if (P().Yes("Has Border"))
      group.Insert(core::CreateBox2({.x = at.x - border,
                                     .y = at.y - border + height / 2,
                                     .width = width + 2 * border,
                                     .height = height + 2 * border,
                                     .color = back,
                                     .strokeWidth = border,
                                     .strokeColor = P().Colour("Border Colour"),
                                     .corners = 0}));
    // Row numbers start at one, so index 1 is rows[0]; an index outside the list is ignored. The
    // listeners hold their own copy of the rows.
    auto change = [host, number, name, rows, multi](int index) {
      PreviewEntry* entry = host->Entry(number);
      if (!entry || index < 1 || index > static_cast<int>(rows.size())) return;
      std::string rowValue = RowValue(rows[static_cast<size_t>(index - 1)]);
      // SelectListTouch decides from the current value whether the touch changes anything, and
      // how. When it gives no change, the value is left alone.
      if (auto how = SelectListTouch(entry->value, rowValue, multi)) host->UpdateValue(name, rowValue, *how);
      // The rows are drawn anew even when nothing changed, so a switch the finger has moved goes
      // back to what the entry says. The entry is looked up again because the update ran in
      // between.
      if (PreviewEntry* again = host->Entry(number)) again->list.ReloadData();
    };
    // Set only to turn the lines off; otherwise it is left without a value.
    std::optional<bool> noLines;
    if (!P().Yes("Line Seperator")) noLines = true;
    platform::TableView list = core::CreateListView(
        {.left = at.x,
         .top = at.y,
         .width = width,
         .height = height,
         .onRowRender =
             [host, number, name, rows, width, rowHeight, fontSize, bold, ink, change](const platform::TableRow& row) {
               // The entry is read while the row is being drawn, not when the list is built; this
               // is what lets ReloadData show the newest choice.
               PreviewEntry* entry = host->Entry(number);
               if (!entry || row.index < 1 || row.index > static_cast<int>(rows.size())) return;
               const core::ChoiceRow& item = rows[static_cast<size_t>(row.index - 1)];
               DisplayObject cells = row.group;
               cells.Insert(core::SuperLabelNew({.Caption = RowText(item),
                                                 .Left = 8,
                                                 .Top = rowHeight / 2 - 10,
                                                 .FontSize = fontSize,
                                                 .Width = width - 48,  // clear of the switch at width - 40
                                                 .Bold = bold ? 1 : 0,
                                                 .color = ink}));
               int index = row.index;
               // The switch's new position is not looked at: its listener passes on the row
               // number, just as a tap on the row does.
               platform::Switch box =
                   core::CreateYesNoButton({.left = width - 40,
                                            .top = rowHeight / 2 - 15,
                                            .id = name + "|" + std::to_string(index),
                                            .initState = IsSelected(entry->value, RowValue(item)),
                                            .onSwitch = [change, index](const core::SwitchEvent&) { change(index); }});
               cells.Insert(box.View());
             },
         .onRowTouch =
             [change](const platform::RowTouchEvent& e) {
               if (e.phase == platform::RowTouchPhase::Tap) change(e.row.index);
             },
         .noLines = noLines});
    // The rows carry height and colours but no content; the text and switch come from the render
    // function, which finds its choice by the row number.
    for (size_t i = 0; i < rows.size(); ++i)
      list.InsertRow({.height = rowHeight, .rowColor = back, .lineColor = core::theme::kListLine});
    // Kept so that `change` can redraw the rows and ClearPreviewElement can delete them.
    b.entry.list = list;
    group.Insert(list.View());
    return group;
  }

  // Builds a row or column of radio buttons. The value stored is the position of the chosen one,
  // counted from one, and not its text.
  DisplayObject Options() const {
    PreviewHost* host = &b.host;
    std::string name = Name();
    double width = P().Number("Width"), height = P().Number("Height"), border = P().Number("Border Width");
    double spacing = P().Number("Spacing", 40), fontSize = P().Number("Font Size", 14) + 2;
    bool vertical = P().Text("Direction") == "Vertical", hasBorder = P().Yes("Has Border");
    bool useBack = P().Yes("Use Back Colour");
    DisplayObject group = platform::NewGroup();
    if (hasBorder || useBack) {
      // The frame reaches past the border by 8 units on each side: 200 by 100 with a border of 2
      // makes a frame of 220 by 120.
      core::BoxOptions frame{.x = at.x - border - 8,
                             .y = at.y - border + height / 2 - 8,
                             .width = width + 2 * border + 16,
                             .height = height + 2 * border + 16,
                             .corners = 0};
      if (useBack) {
        frame.color = P().Colour("Back Colour");
        frame.strokeWidth = border;
        // With a back colour but no border, the edge is drawn in the back colour, so that it does
        // not show as a line.
        frame.strokeColor = hasBorder ? P().Colour("Border Colour") : P().Colour("Back Colour");
      } else {
        frame.color = P().Colour("Border Colour");
        // With a border alone the box is left unfilled, and the border's colour goes in as the
        // box's main colour.
        frame.clear = true;
        frame.strokeWidth = border;
      }
      group.Insert(core::CreateBox2(frame));
    }
    // The radio buttons of one element are one group: one of them is on.
    DisplayObject choices = platform::NewGroup();
    double x = at.x, y = at.y;
    if (P().Yes("Can Scroll")) {
      // The area scrolls in the direction the buttons run and is locked in the other. The two
      // halves of the height cancel out, so its top is 10 above the element, which its top padding
      // of 10 makes up for.
      platform::ScrollView area({.left = at.x,
                                 .top = at.y + height / 2 - 10 - height / 2,
                                 .width = width,
                                 .height = height,
                                 .horizontalScrollDisabled = vertical,
                                 .verticalScrollDisabled = !vertical,
                                 .backgroundColor = std::nullopt,
                                 .topPadding = 10,
                                 .bottomPadding = 10});
      area.Content().Insert(choices);
      group.Insert(area.View());
      // Inside the scrolling area places count from its content, so the choices start near its
      // corner and no longer at the element's place on the page.
      x = y = 1;
    } else {
      group.Insert(choices);
    }
    int chosen = ChosenRadio(b.entry.value);
    platform::Color ink = P().Colour("Text Colour");
    int bold = P().Number("Text Bold") == 1 ? 1 : 0;
    int i = 0;
    // For the labels "Low;High", choosing "High" stores "2". A changed order of labels therefore
    // changes what a stored position stands for.
    for (const std::string& text : core::split(P().Text("Labels"), ";")) {
      ++i;
      choices.Insert(core::SuperLabelNew({.Caption = text,
                                          .Left = x,
                                          .Top = y,
                                          .FontSize = fontSize,
                                          .Width = width - 36,
                                          .Bold = bold,
                                          .color = ink}));
      std::string position = std::to_string(i);
      // In a column the button stands at the right end of its text, which is kept 36 units short
      // of the width; in a row it stands 30 below the text's top.
      platform::Switch radio =
          core::CreateRadioButton({.left = vertical ? x + width - 38 : x,
                                   .top = vertical ? y - 7 : y + 30,
                                   // NOLINTNEXTLINE(performance-inefficient-string-concatenation): one name a button
                                   .id = name + "|" + position,
                                   .initState = i == chosen,
                                   .onSwitch = [host, name, position](const core::SwitchEvent& e) {
                                     // The button that goes off reports nothing; otherwise its
                                     // position could replace that of the one just chosen.
                                     if (e.isOn) host->UpdateValue(name, position, ValueChange::Set);
                                   }});
      radio.View().SetTouchSize(core::theme::kTouchTarget);
      choices.Insert(radio.View());
      (vertical ? y : x) += spacing;
    }
    return group;
  }

  // The picture's frame goes in at once; the picture, its marks and its
  // mask once it has been downloaded. Nothing is returned.
  DisplayObject Image() const {
    // Whole units are used for the frame, the picture and the file name alike.
    double x = std::floor(at.x), y = std::floor(at.y);
    double width = P().Number("Width"), height = P().Number("Height");
    if (P().Yes("Has Border"))
      Group().Insert(core::CreateBox2({.x = x,
                                       .y = y + height / 2,
                                       .width = width,
                                       .height = height,
                                       .color = P().Colour("Border Colour"),
                                       .clear = true,
                                       .strokeWidth = P().Number("Border Width")}));
    std::string picture = ImageChoice(P(), b.section.gender);
    // Without a picture to fetch, the frame, if there is one, is left standing alone.
    if (picture.empty()) return {};
    FormPictureSource source = PictureSource(picture, b.host.ClientId(), core::State().StaffIndex.Text());
    auto format = [](double n) { return std::to_string(static_cast<long long>(n)); };
    // The entry number and place go into the name so that pictures of different elements do not
    // overwrite one another: entry 4 at (120, 85) is kept as "scm4_120_85.jpg".
    std::string file = "scm" + std::to_string(b.entryNumber) + "_" + format(x) + "_" + format(y) + ".jpg";
    DisplayObject group = b.group;
    PreviewHost* host = &b.host;
    size_t number = b.entryNumber;
    // The download ends after the build is over, so its callback works from copies. The host is a
    // plain pointer, and the guard of the section's group ties the callback to the page being
    // shown.
    ElementParams params = P();
    core::DownloadPicture(
        group.guard(), {.type = source.type, .id = source.id, .fileName = file, .siteCode = true},
        [host, group, number, params, x, y, width, height, file](bool completed, const std::string& path) {
          // A failed download, or one that left no file, draws nothing and leaves the frame as it
          // is.
          if (!completed || !platform::FileExists(file, platform::Folder::Temporary)) return;
          ShowPicture(*host, number, group, params, {x, y}, width, height, path);
        });
    // The host puts its white dot in the entry for this element. The picture itself belongs to the
    // section's group and goes when that group is removed.
    return {};
  }

  static void ShowPicture(PreviewHost& host, size_t number, DisplayObject section, const ElementParams& params,
                          platform::Point at, double width, double height, const std::string& path);
};

// Marks are drawn in the section's group, where the touch lands on it.
platform::Point InSection(const DisplayObject& section, const TouchEvent& e) {
  // The group may have scrolled since it was built, so the touch's screen position has to be
  // turned into the group's own before anything is drawn there.
  return section.ContentToLocal(e.x, e.y);
}

// Draws the downloaded picture and sets up what a touch on it does. "None" stops after the
// picture, "Complex" draws freehand lines, and other options place a marker and may also set a
// value through the mask.
void Builder::ShowPicture(PreviewHost& host, size_t number, DisplayObject section, const ElementParams& params,
                          platform::Point at, double width, double height, const std::string& path) {
  PreviewEntry* entry = host.Entry(number);
  // The entry or the page may have gone while the picture was on its way; then there is nothing to
  // draw on.
  if (!entry || !section.Exists()) return;
  // The picture and its mask cells share this group. The marks go into the section after it, so
  // they lie above the picture.
  DisplayObject own = platform::NewGroup();
  DisplayObject picture = platform::NewImageFile(path, width, height);
  picture.SetAnchor(0, 0).SetPosition(at.x, at.y);
  own.Insert(picture);
  section.Insert(own);

  const std::string options = params.Text("Mark Options");
  if (options == "None") return;
  // The marks are made once and kept in the entry. When the page is left the host moves them to a
  // hidden group; inserting them here brings them back with what was drawn before.
  if (!entry->marks) entry->marks = platform::NewGroup();
  section.Insert(entry->marks);
  // ClearPreviewElement hid them when the page was taken down.
  entry->marks.SetVisible(true);
  DisplayObject marks = entry->marks;
  PreviewHost* h = &host;

  if (options == "Complex") {
    platform::Color colour = params.Colour("Mark Colour");
    // Shared, so that copies of the listener go on from the same last point.
    auto last = std::make_shared<platform::Point>();
    picture.OnTouch([section, marks, colour, last](const TouchEvent& e) mutable {
      platform::Point now = InSection(section, e);
      // The start of a touch sets the last point without drawing. Began at (10, 10) and Moved to
      // (14, 12) give one line between the two, and the next move starts from (14, 12).
      if (e.phase == TouchPhase::Moved)
        marks.Insert(core::DrawLine(
            {.leftX = last->x, .leftY = last->y, .rightX = now.x, .rightY = now.y, .width = 3, .color = colour}));
      *last = now;
      return true;
    });
    return;
  }

  const std::string marker = MarkerPicture(options);
  const bool simple = options.find("Simple") != std::string::npos;
  picture.OnTouch([section, marks, marker, simple](const TouchEvent& e) mutable {
    // The marker is placed when the finger lifts. The earlier phases are taken without effect, as
    // is the whole touch when the option has no marker picture.
    if (e.phase != TouchPhase::Ended || marker.empty()) return true;
    platform::Point now = InSection(section, e);
    // A simple picture holds one marker, so the one before it goes first; in other cases the
    // markers add up.
    if (simple) marks.RemoveChildren();
    marks.Insert(core::StandardImage({.name = marker, .x = now.x, .y = now.y}));
    return true;
  });

  ValuesMask mask = ReadValuesMask(params.Text("Values Mask"));
  if (params.Text("Values Mask") == "None" || mask.columns == 0) return;
  std::string name = entry->idName;
  // The mask is stretched over the picture: 300 wide with three columns gives cells of 100.
  double cellWidth = width / mask.columns, cellHeight = height / mask.rows;
  for (int c = 0; c < mask.columns; ++c)
    for (int r = 0; r < mask.rows; ++r) {
      const std::string& value = mask.Cell(c, r);
      // Rectangles are placed by their middle, hence the half: in columns of 100, column 1 is
      // centred 150 from the picture's left edge.
      DisplayObject cell =
          platform::NewRect(at.x + (c + 0.5) * cellWidth, at.y + (r + 0.5) * cellHeight, cellWidth, cellHeight);
      // The cells are not to be seen, and an object with no opacity gets touches only when it is
      // made hit-testable.
      cell.SetAlpha(0).SetHitTestable(true);
      // The value changes when the finger goes down and the marker follows when it lifts. The cell
      // must not keep the touch, or the picture beneath would not place the marker.
      cell.OnTouch([h, number, name, value, simple](const TouchEvent& e) {
        if (e.phase != TouchPhase::Began) return false;
        PreviewEntry* entry = h->Entry(number);
        if (!entry) return false;
        // MaskedValue has already worked the old value into the new one, so the result replaces
        // what is stored.
        h->UpdateValue(name, MaskedValue(entry->value, value, simple), ValueChange::Set);
        return false;  // the release goes on to the picture, which places the marker
      });
      own.Insert(cell);
    }
}

}  // namespace

DisplayObject BuildPreviewElement(const ElementBuild& build) {
  // The place is turned from twips to screen units once, here; the builder methods work in screen
  // units.
  Builder b{build, ScreenPlace(build.twips)};
  const std::string& kind = build.element.objectType;
  if (kind == "Box") return b.Box();
  if (kind == "Line") return b.Line();
  if (kind == "Label") return b.Label();
  if (kind == "Button") return b.Button();
  if (kind == "Text Entry") return b.TextEntry();
  if (kind == "Drop Down List") return b.DropDown();
  if (kind == "Yes / No") return b.YesNo();
  if (kind == "Select List") return b.SelectList();
  if (kind == "Options") return b.Options();
  if (kind == "Image") return b.Image();
  // A type not listed gives an empty object, for which the host draws its dot. The types are
  // compared letter for letter.
  return {};
}

void ShowLabelText(PreviewEntry& entry, const std::string& text) {
  // The host recalculates after each change and goes over its calculated labels twice, so a label
  // whose text is the same is left alone and not built again.
  if (!entry.label || !entry.shown.Exists() || entry.label->Caption == text) return;
  DisplayObject old = entry.shown, parent = old.Parent();
  // Finds the old label's place among its siblings, so that the new one keeps its depth and does
  // not come to lie over elements built later.
  int at = 0;
  for (; at < parent.NumChildren(); ++at)
    if (parent.Child(at) == old) break;
  entry.label->Caption = text;
  DisplayObject label = core::SuperLabelNew(*entry.label);
  // Carried over because the kept properties do not say that the label was hidden.
  label.SetVisible(old.IsVisible());
  parent.Insert(at, label);
  old.Remove();
  // Later updates and the clearing of the page work through the entry, so it must now point to the
  // new label.
  entry.shown = label;
}

// Takes an element off the page and leaves the entry ready for another build. The value and the
// marks stay; the host has moved the marks out of the section before calling this.
void ClearPreviewElement(PreviewEntry& entry) {
  // An open list box and the value shown are not part of the entry's own object, so removing that
  // object would leave them behind.
  if (entry.dropDown) {
    core::SuperDDRemoveListBox();
    core::ClearListValue(entry.idName);
  }
  if (entry.list.Exists()) entry.list.DeleteAllRows();
  // The field is registered by name and the entry holds just an empty group for it, so it has to
  // be destroyed by that name.
  if (entry.oneLineField) core::CoolEdit_Destroy(entry.idName);
  if (entry.marks) entry.marks.SetVisible(false);
  entry.shown.Remove();
  // An empty handle tells Recalculate that the element is not on the page, so its label is passed
  // over.
  entry.shown = {};
  entry.list = {};
  // Reset so that clearing the entry again would not destroy a field or list value made under the
  // same name since.
  entry.oneLineField = entry.dropDown = false;
}

}  // namespace custommonitoring
