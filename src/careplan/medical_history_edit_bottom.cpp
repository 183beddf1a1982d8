// The editor of a resident's dated medical history: the entries as the
// section lists them; a row opens its entry in the form below to change or
// remove it, and "Add New Record" opens the form empty. Nothing typed is
// checked: the home takes the entry as it stands.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "careplan/medical_history_look.h"
#include "careplan/medical_history_rules.h"
#include "core/overlay_screen.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

using namespace core;
using platform::DisplayObject;

// Inside the standard window, which runs from x 92 to 932 and y 59 to 709.
constexpr double kLeft = 122, kWidth = 780, kListTop = 140, kListHeight = 270, kAddY = 440;
// The description field spans 290 to 890, the same right edge as the date field, which starts at
// 690 and is 200 wide. Its height of 100 about 560 ends at 610, above the buttons at 664.
constexpr double kFormTop = 480, kFieldLeft = 290, kDateLeft = 690, kDetailsY = 560, kButtonsY = 664;
// OpenForm makes the two fields under these ids, Save reads them and CloseForm destroys them by
// the same ids.
constexpr const char* kDateDescription = "txtDateDescription";
constexpr const char* kActualDate = "txtActualDate";

DisplayObject Caption(const std::string& text, double right, double y) {
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
  t.SetAnchor(1, 0.5).SetPosition(right, y);
  return t;
}

// The frame round a multi-line field, which draws none of its own.
DisplayObject FieldFrame(double left, double centreY, double width, double height) {
  // The frame stands 4 outside the field on each side: 608 by 108 round a field of 600 by 100.
  DisplayObject frame = platform::NewRoundedRect(left + width / 2, centreY, width + 8, height + 8, theme::kRadius);
  frame.SetFill(platform::Color::Clear()).SetStroke(theme::kFrame, 1);
  return frame;
}

class HistoryEditor final : public OverlayScreen {
 public:
  HistoryEditor() : OverlayScreen({.title = "Medical History"}) {}

 private:
  void Show(platform::Phase phase) override {
    // The list is fetched once the overlay has come on, and the other phases are passed over.
    if (phase != platform::Phase::Did) return;
    Fetch("GetMedicalHistory", {State().ClientID.Text()}, [this](const Rows& rows) {
      // The table hands back a row's index, which OpenForm uses on entries_, so the two must hold
      // the same entries in the same order.
      entries_ = MedicalHistory(rows);
      table_.Make(Body(), entries_,
                  {.left = kLeft, .top = kListTop, .width = kWidth, .height = kListHeight, .onRow = [this](size_t i) {
                     if (!State().NetworkCallOn.Truthy()) OpenForm(i);
                   }});
      addNew_ = Button("Add New Record", 512, kAddY, 220, [this] { OpenForm(std::nullopt); });
      Body().Insert(addNew_);
    });
  }

  // Each button made here ignores taps while a network call is running, so a second tap cannot
  // send a save or removal again during the first.
  DisplayObject Button(const std::string& label, double x, double y, double width, std::function<void()> act,
                       std::optional<platform::Color> color = std::nullopt) {
    auto button = NewStandardButton({.x = x,
                                     .y = y,
                                     .width = width,
                                     .height = theme::kTouchTarget,
                                     .onClickListener =
                                         [act = std::move(act)](const platform::TouchEvent&) {
                                           if (!State().NetworkCallOn.Truthy()) act();
                                         },
                                     .label = label,
                                     .color = color});
    KeepAliveWith(button->View(), button);
    return button->View();
  }

  // Another row, or a new entry, throws away what was typed before.
  void OpenForm(std::optional<size_t> entry) {
    // Must come before editing_ is set, because closing a form resets it. It also destroys the old
    // fields, whose ids the new ones use again.
    CloseForm();
    editing_ = entry;
    table_.Mark(entry);
    addNew_.SetVisible(false);
    // A new entry starts from a blank record, so the same code fills the form in both cases.
    MedicalHistoryRow shown = entry ? entries_[*entry] : MedicalHistoryRow{};
    form_ = platform::NewGroup();
    Body().Insert(form_);
    form_.Insert(Caption("Date Description:", kFieldLeft - 12, kFormTop - 15));
    CoolEdit({.startText = shown.dateDescription,
              .x = kFieldLeft,
              .y = kFormTop - 15,
              .width = 250,
              .id = kDateDescription,
              .group = form_});
    form_.Insert(Caption("Actual Date:", kDateLeft - 12, kFormTop - 15));
    CoolEdit({.startText = shown.bestDate,
              .x = kDateLeft,
              .y = kFormTop - 15,
              .width = 200,
              .id = kActualDate,
              .group = form_,
              .type = "date"});
    form_.Insert(Caption("Description:", kFieldLeft - 12, kDetailsY - 38));
    MultilineEdit details = MultilineLabelEdit({.text = shown.details,
                                                .x = kFieldLeft,
                                                .y = kDetailsY,
                                                .width = 600,
                                                .height = 100,
                                                .fontSize = 15,
                                                .title = "Description"});
    // Save asks for the description by this number, as the multi-line field has no id of its own
    // here.
    details_ = details.number;
    form_.Insert(details.group);
    form_.Insert(FieldFrame(kFieldLeft, kDetailsY, 600, 100));
    // An existing entry has three buttons, centred at 300, 512 and 724; a new one has two, at 400
    // and 624, evenly about the middle at 512.
    form_.Insert(Button(entry ? "Update" : "Add Record", entry ? 300 : 400, kButtonsY, 170, [this] { Save(); }));
    form_.Insert(Button("Cancel", entry ? 512 : 624, kButtonsY, 170, [this] {
      // CloseForm leaves the row's mark and the hidden "Add New Record" button alone, since
      // OpenForm sets both itself. Cancel therefore has to put them back.
      CloseForm();
      table_.Mark(std::nullopt);
      addNew_.SetVisible(true);
    }));
    if (entry)
      form_.Insert(Button(
          "Remove Entry", 724, kButtonsY, 170, [this] { Remove(); }, theme::kWarning));
  }

  void CloseForm() {
    if (!form_) return;
    // The fields are destroyed by id as well as removing the group that holds them, so that the
    // ids are free for the next form.
    CoolEdit_Destroy(kDateDescription);
    CoolEdit_Destroy(kActualDate);
    DestroyMultiLineEdits();
    form_.Remove();
    editing_.reset();
  }

  void Save() {
    auto& s = State();
    // The id "0" marks a new entry; an existing one is sent under its own id.
    HistoryEntry entry{.medicalHistoryID = editing_ ? entries_[*editing_].medicalHistoryID : "0",
                       .dateDescription = CoolEdit_GetText(kDateDescription),
                       .details = GetMultiLineText(details_),
                       .bestDate = CoolEdit_GetText(kActualDate)};
    ConfirmAndSave(
        EditorSave("SaveMedicalHistory", SaveMedicalHistoryBody(s.StaffIndex.Text(), s.ClientID.Text(), entry)));
  }

  void Remove() {
    if (!editing_) return;
    // The entry's id comes first here and the staff index second, whereas the body for saving
    // starts with the staff index.
    ConfirmAndSave(EditorSave("RemoveMedicalHistory",
                              RemoveMedicalHistoryBody(entries_[*editing_].medicalHistoryID, State().StaffIndex.Text()),
                              "Remove Medical History Entry?", "Are you sure you want to delete this entry?"));
  }

  // Leaving the overlay with a form open must clear its fields too, not only its group.
  void Left() override { CloseForm(); }

  std::vector<MedicalHistoryRow> entries_;
  HistoryTable table_;
  // An index into entries_, empty while a new entry is being typed as well as when no form is
  // open.
  std::optional<size_t> editing_;
  DisplayObject form_, addNew_;
  int details_ = 0;
};

platform::SceneRegistrar<HistoryEditor> registrar("carePlan_medicalHistoryEditBottom");

}  // namespace
}  // namespace careplan
