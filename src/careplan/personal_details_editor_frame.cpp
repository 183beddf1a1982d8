#include "careplan/personal_details_editor_frame.h"

#include "careplan/personal_details_look.h"
#include "careplan/replies.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"

namespace careplan {
namespace {

using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The band under the header holds the resident line and, where the section
// button stands on the page, the section's picture, which takes no touch.
constexpr platform::Color kBandBlue = platform::Color::Rgb(0xDC, 0xE6, 0xF2);
constexpr double kBandY = 110, kLineLeft = 60, kLineWidth = 700, kPictureX = 845;
// The form area, and the bar of buttons along the foot.
constexpr double kFormLeft = 50, kFormTop = 142;
constexpr double kFootY = 728, kButtonWidth = 180, kButtonHeight = 44;
constexpr double kRowHeight = 44, kClearWidth = 83;

// A reply that cannot be read as the lists or the record: a failed request
// that reached the screen, or a web page in place of data.
bool Unreadable(const core::NetworkResponseEvent& e) {
  if (!e.isError && !core::IsWebPage(e.response)) return false;
  core::ShowSimpleAlert("Network Connection Error",
                        "There seems to be a problem connecting to Tendwick.  Please try again.");
  return true;
}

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

bool DetailsEditor::Assessment() const { return shape_.assessmentOnly || key_.assessment; }

// Building.

void DetailsEditor::Create(const platform::Params&) {
  RemovePrevious();
  key_ = RecordKey::Current();
  if (shape_.assessmentOnly) key_.assessment = true;
  bool staffHeader = !Assessment();
  View().Insert(core::CreateStandardHeader(
      {.buttonSet = staffHeader ? std::optional<int>(1) : std::nullopt, .staffName = State().StaffName.Text()}));
  View().Insert(core::StandardDisplayBox({.color = kBandBlue}));
  View().Insert(core::StandardImage({.name = "CPButton1.png", .x = kPictureX, .y = kBandY}));

  scroll_ = platform::ScrollView({.left = kFormLeft,
                                  .top = kFormTop,
                                  .width = kFormWidth,
                                  .height = kFormHeight,
                                  .horizontalScrollDisabled = true,
                                  .verticalScrollDisabled = !shape_.scrolls,
                                  .backgroundColor = core::theme::kPage,
                                  .bottomPadding = 20});
  View().Insert(scroll_.View());

  DisplayObject foot = platform::NewRect(512, kFootY, 1024, 80);
  foot.SetFill(core::theme::kBand);
  View().Insert(foot);
  auto button = [](const std::string& caption, double x, std::function<void()> act) {
    return core::WideButton2({.text = caption,
                              .listener = core::OnRelease(std::move(act)),
                              .id = caption,
                              .x = x,
                              .y = kFootY,
                              .width = kButtonWidth,
                              .height = kButtonHeight,
                              .fitCaption = true});
  };
  View().Insert(button("Cancel Changes", 1024 - 60 - kButtonWidth * 1.5 - 16, [this] { Cancel(); }));
  View().Insert(button("Save Changes", 1024 - 60 - kButtonWidth / 2, [this] { Save(); }));
}

// Loading: the lists one after another, then the record.

void DetailsEditor::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  State().HaltNav = 1;
  lists_ = DataModel::New();
  record_.reset();
  ReadList(0);
}

void DetailsEditor::ReadList(size_t index) {
  if (index >= shape_.lists.size()) return ReadRecord();
  EditorList list = shape_.lists[index];
  core::MakeNetworkCall(
      guard(),
      [this, index, list](const core::NetworkResponseEvent& e) {
        State().NetworkCallOn = false;
        if (Unreadable(e)) return Stop();
        if (!core::ReplyIsUsable(e)) {
          return Stop();
        }
        if (list == EditorList::Staff)
          ReadStaffList(e.response, lists_);
        else
          ReadClientLists(e.response, lists_);
        ReadList(index + 1);
      },
      CommandOf(list));
}

void DetailsEditor::ReadRecord() {
  core::MakeNetworkCall(guard(),
                        [this](const core::NetworkResponseEvent& e) {
                          State().NetworkCallOn = false;
                          if (Unreadable(e)) return Stop();
                          if (!core::ReplyIsUsable(e)) {
                            return Stop();
                          }
                          core::Rows rows = CutReply(e.response);
                          // Without a row there is nothing to edit: the header, the band and
                          // the buttons stay, and nothing can be saved.
                          if (rows.empty()) return Stop();
                          record_ = PersonalDetailsFrom(rows[1], key_);
                          if (shape_.scrollsFor) scroll_.SetScrollDisabled(true, !shape_.scrollsFor(*record_));
                          DrawResidentLine();
                          BuildForm();
                          Stop();
                        },
                        PersonalDetailsCommand(key_.assessment), {key_.clientId});
}

void DetailsEditor::DrawResidentLine() {
  line_.Remove();
  // The status is the mode's word; the record's own is not consulted.
  std::string text =
      Record().clientName + " - DOB: " + Record().dob + " - Status: " + (Assessment() ? "Pre-Assessment" : "Active");
  line_ = platform::NewText({.text = text, .font = "Arial-Bold", .size = 18, .color = core::theme::kInk});
  core::ResizeLabelForMaxWidth(line_, kLineWidth);
  line_.SetAnchor(0, 0.5).SetPosition(kLineLeft, kBandY);
  View().Insert(line_);
}

void DetailsEditor::Stop() {
  State().NetworkCallOn = false;
  Ready();
}

// The buttons.

void DetailsEditor::Cancel() {
  if (State().NetworkCallOn.Truthy() || posting_) return;
  core::GoBack();
}

void DetailsEditor::Save() {
  auto& s = State();
  if (s.NetworkCallOn.Truthy() || s.HaltNav.Truthy() || posting_) return;
  // Nothing is sent for a record that never came.
  if (!record_ || !Check()) return;
  core::NativeReplaceQuestion(guard(), "Continue?", "Are you sure the information entered is correct?",
                              [this](const core::DialogAnswer& answer) {
                                if (answer.index != 1) return;
                                if (shape_.postDelayMs <= 0) return Post();
                                // Nothing leaves the screen before the post has gone.
                                posting_ = true;
                                State().HaltNav = 1;
                                platform::After(guard(), shape_.postDelayMs, [this] {
                                  posting_ = false;
                                  State().HaltNav = platform::Value();
                                  Post();
                                });
                              });
}

void DetailsEditor::Post() {
  std::optional<PersonalSave> save = MakeSave();
  if (!save) return;
  core::SaveOptions options = SaveOptionsFor(*save, FailureTitle::Small);
  if (shape_.afterSave.empty()) {
    options.goBack = true;
  } else {
    options.onSaved = [next = shape_.afterSave](const std::string&) {
      core::LoadScreen(next, {.effect = "slideLeft"});
    };
  }
  ConfirmAndSave(std::move(options));
}

// Leaving.

void DetailsEditor::Destroy() {
  LeaveForm();
  scroll_.View().Remove();
  line_.Remove();
}

// The form's parts.

void DetailsEditor::BoxedHeading(const std::string& text, double x, double y, double width) {
  Form().Insert(careplan::BoxedHeading(text, x, y, width));
}

FieldRow DetailsEditor::TextRow(const std::string& caption, const std::string& text, const RowPlace& at,
                                const std::string& characters) {
  FieldRow row = CreateTextBoxOrReadOnlyField(caption, text, Editable(at), {.restrictChars = characters});
  row.view.SetPosition(at.x, at.y);
  Form().Insert(row.view);
  return row;
}

FieldRow DetailsEditor::DropDownRow(const std::string& caption, const ValueTextList& list, const std::string& value,
                                    const std::string& text, const RowPlace& at, std::function<void()> onCustom) {
  FieldRow row = CreateDropdownOrReadOnlyField(
      caption, list, value, Editable(at),
      {.customEntryListener = std::move(onCustom), .storedText = text, .byValueOnly = true});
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

std::shared_ptr<core::TextBoxObject> DetailsEditor::MultiLineRow(const std::string& caption, const std::string& text,
                                                                 double x, double y, double width, double height) {
  DisplayObject label =
      platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = core::theme::kInk});
  core::ResizeLabelForMaxWidth(label, width);
  label.SetAnchor(0, 0.5).SetPosition(x, y + 12);
  Form().Insert(label);
  // Long texts take every character: "&", line breaks and all.
  auto box = core::NewMultilineTextBox(
      {.width = width, .height = height, .text = text, .restrictChars = "freeText", .modal = {.title = caption}});
  box->View().SetPosition(x + width / 2, y + 30 + height / 2);
  Form().Insert(box->View());
  return box;
}

}  // namespace careplan
