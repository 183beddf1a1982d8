#include "careplan/personal_details_editor_frame.h"

#include "careplan/personal_details_look.h"
#include "careplan/replies.h"
#include "core/state/session.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The band under the header holds the resident line and, where the section
// button stands on the page, the section's picture, which takes no touch.
constexpr double kLineLeft = 60, kLineWidth = 700;
// The form area, under the band and over the foot bar.
constexpr double kFormLeft = 50, kFormTop = 142;
constexpr double kRowHeight = 44, kClearWidth = 83;
// These editors answer a typed entry with "OK", as the long texts' editor does.
constexpr const char* kConfirm = "OK";

const char* CommandOf(EditorList list) {
  switch (list) {
    case EditorList::Lookups:
      return "GetClientLookupLists";
    case EditorList::Contacts:
      return "GetClientContactLists";
    case EditorList::Staff:
      return "GetActiveStaffList";
  }
  return "";
}

ViewOptions Editable(const RowPlace& at) {
  return {.labelWidth = at.captionWidth,
          .spacing = 10,
          .valueWidth = at.fieldWidth,
          .readOnly = false,
          .height = kRowHeight};
}

}  // namespace

DetailsEditor::DetailsEditor(DetailsEditorShape shape)
    : EditorScreen({.band = {.titleLeft = kLineLeft,
                             .titleWidth = kLineWidth,
                             .titleSize = 18,
                             .titleColor = core::theme::kInk,
                             .badge = "CPButton1.png"},
                    .form = core::EditorForm{.left = kFormLeft,
                                             .top = kFormTop,
                                             .width = kFormWidth,
                                             .height = kFormHeight,
                                             .scrolls = shape.scrolls},
                    .foot = {{"Cancel Changes", core::EditorStep::Cancel}, {"Save Changes", core::EditorStep::Save}},
                    .afterSave = shape.afterSave,
                    .postDelayMs = shape.postDelayMs,
                    .multiLineTexts = true}),
      shape_(std::move(shape)) {
  // The lists one after another, then the record.
  for (EditorList list : shape_.lists)
    Options().loads.push_back(
        {.command = CommandOf(list), .read = [this, list](const std::string& reply) { return ReadList(list, reply); }});
  Options().loads.push_back({.command = PersonalDetailsCommand(false),
                             .parameters = [this] { return std::vector<std::string>{key_.clientId}; },
                             .read = [this](const std::string& reply) { return ReadRecord(reply); }});
}

bool DetailsEditor::Assessment() const { return shape_.assessmentOnly || key_.assessment; }

void DetailsEditor::Opening(const platform::Params&) {
  key_ = RecordKey::Current();
  if (shape_.assessmentOnly) key_.assessment = true;
  Options().headerButtons = Assessment() ? std::nullopt : std::optional<int>(1);
  Options().loads.back().command = PersonalDetailsCommand(key_.assessment);
  lists_ = DataModel::New();
  record_.reset();
}

// Loading: the lists one after another, then the record.

bool DetailsEditor::ReadList(EditorList list, const std::string& reply) {
  if (list == EditorList::Staff)
    ReadStaffList(reply, lists_);
  else
    ReadClientLists(reply, lists_);
  return true;
}

bool DetailsEditor::ReadRecord(const std::string& reply) {
  core::Rows rows = CutReply(reply);
  // Without a row there is nothing to edit: the header, the band and the
  // buttons stay, and nothing can be saved.
  if (rows.empty()) return false;
  record_ = PersonalDetailsFrom(rows[1], key_);
  if (shape_.scrollsFor) FormArea().SetScrollDisabled(true, !shape_.scrollsFor(*record_));
  // The status is the mode's word; the record's own is not consulted.
  SetTitle(Record().clientName + " - DOB: " + Record().dob +
           " - Status: " + (Assessment() ? "Pre-Assessment" : "Active"));
  return true;
}

void DetailsEditor::DrawForm() { BuildForm(); }

std::optional<core::SaveOptions> DetailsEditor::SaveRequest() {
  // Nothing is sent for a record that never came.
  if (!record_) return std::nullopt;
  std::optional<PersonalSave> save = MakeSave();
  if (!save) return std::nullopt;
  return SaveOptionsFor(*save, FailureTitle::Small);
}

// The form's parts.

void DetailsEditor::BoxedHeading(const std::string& text, double x, double y, double width) {
  Form().Insert(careplan::BoxedHeading(text, x, y, width));
}

FieldRow DetailsEditor::TextRow(const std::string& caption, const std::string& text, const RowPlace& at,
                                const std::string& characters) {
  FieldRow row = CreateTextBoxOrReadOnlyField(caption, text, Editable(at),
                                              {.restrictChars = characters, .confirmCaption = kConfirm});
  row.view.SetPosition(at.x, at.y);
  Form().Insert(row.view);
  return row;
}

FieldRow DetailsEditor::DropDownRow(const std::string& caption, const ValueTextList& list, const std::string& value,
                                    const std::string& text, const RowPlace& at, std::function<void()> onCustom) {
  FieldRow row = CreateDropdownOrReadOnlyField(caption, list, value, Editable(at),
                                               {.customEntryListener = std::move(onCustom),
                                                .storedText = text,
                                                .byValueOnly = true,
                                                .confirmCaption = kConfirm});
  row.view.SetPosition(at.x, at.y);
  Form().Insert(row.view);
  return row;
}

void DetailsEditor::ClearButton(const FieldRow& row, const RowPlace& at) {
  std::weak_ptr<core::DropDownObject> weak = row.dropDown;
  double x = at.x + at.captionWidth + 10 + at.fieldWidth + 10 + kClearWidth / 2;
  Form().Insert(core::StandardImage({.name = "clearButton.png",
                                     .x = x,
                                     .y = at.y,
                                     .listener =
                                         [weak](const TouchEvent& e) {
                                           if (e.phase != TouchPhase::Began || State().NetworkCallOn.Truthy())
                                             return true;
                                           if (auto box = weak.lock()) box->SetOverrideValueAndText(0, "");
                                           return true;
                                         },
                                     .width = kClearWidth,
                                     .height = kRowHeight}));
}

std::string LongTextRow::Text() const { return core::GetMultiLineTextById(id); }

LongTextRow DetailsEditor::MultiLineRow(const std::string& caption, const std::string& text, double x, double y,
                                        double width, double height) {
  DisplayObject label =
      platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = core::theme::kInk});
  core::ResizeLabelForMaxWidth(label, width);
  label.SetAnchor(0, 0.5).SetPosition(x, y + 12);
  Form().Insert(label);
  // The box spans x to x + width; the text and its "Edit" control stand in
  // it, 5 in from its edges. Long texts take every character: "&", line
  // breaks and all.
  LongTextRow row{.id = "longText" + std::to_string(++longTexts_)};
  // Its line within the form, at the right edge too.
  DisplayObject frame = platform::NewRect(x + width / 2 - 0.5, y + 30 + height / 2, width - 1, height);
  frame.SetFill(platform::colors::kWhite).SetStroke(core::theme::kFrame, 1);
  Form().Insert(frame);
  Form().Insert(core::MultilineLabelEdit({.text = text,
                                          .x = x,
                                          .y = y + 30 + height / 2,
                                          .width = width - 10,
                                          .height = height - 10,
                                          .id = row.id,
                                          .title = caption})
                    .group);
  return row;
}

}  // namespace careplan
