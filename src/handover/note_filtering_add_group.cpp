// A new note filtering group: its name, the filters it switches on
// (chosen among the default group's, all off to begin with) and whether it
// includes or excludes the notes they match. Tells the screen beneath
// through RecordsChanged 1 that a group was made.
#include <vector>

#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "handover/filter_list.h"
#include "handover/note_filter_rules.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace handover {
namespace {

using core::OnRelease;
using core::State;
using platform::DisplayObject;

// Both names differ from those of the screen beneath, so dropping these fields leaves that
// screen's values alone.
constexpr const char* kKindField = "GroupsEx";
constexpr const char* kNameField = "txtFilterName2";
constexpr double kLeft = 130, kWidth = 764, kNameY = 160, kListTop = 190, kListHeight = 350;

// DrawStill puts in an empty form, and the reply to the request in Show fills it. CreateGroup then
// posts the name, the marks and the kind, and closes the overlay only when the save succeeds.
class AddGroup final : public core::OverlayScreen {
 public:
  AddGroup() : OverlayScreen({.title = "Add Note Filtering Group..."}) {}

 private:
  void DrawStill() override {
    form_ = platform::NewGroup();
    Body().Insert(form_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The default group serves only as the list of available filters; their states in it are not
    // used.
    Fetch("GetNoteFilters", {"1"}, [this](const core::Rows& rows) {
      filters_ = NoteFilterRows(rows);
      // One mark for each filter at the same position, so the two vectors must be filled together
      // and before Draw, whose list reads the marks.
      marked_.assign(filters_.size(), false);
      Draw();
    });
  }

  void Left() override { DropFields(); }

  // Runs from both Left and Closing, so it may find the edit field already gone and looks for its
  // handle first.
  void DropFields() {
    if (core::CoolEdit_GetHandle(kNameField)) core::CoolEdit_Destroy(kNameField);
    core::SuperDDRemoveListBox();
    core::ClearListValue(kKindField);
  }

  void Draw() {
    form_.Insert(core::PlacedText("Group Name:", {.x = kLeft, .y = kNameY, .font = "Arial-Bold", .anchorY = 0.5}));
    core::CoolEdit({.startText = "", .x = kLeft + 130, .y = kNameY, .width = 360, .id = kNameField, .group = form_});
    // The state shown comes from marked_, not from the fetched row. Pressing the row and pressing
    // its switch both end in Flip.
    list_.Make(form_, guard(),
               {.left = kLeft,
                .top = kListTop,
                .width = kWidth,
                .height = kListHeight,
                .isOn = [this](size_t i) { return i < marked_.size() && marked_[i]; },
                .onRow = [this](size_t i) { Flip(i); },
                .onSwitch = [this](size_t i) { Flip(i); }});
    list_.Show(filters_);
    form_.Insert(core::PlacedText("Above you can set the filters before creation of the filter group.",
                                  {.x = kLeft, .y = kListTop + kListHeight + 22, .size = 14, .anchorY = 0.5}));
    form_.Insert(core::PlacedText(
        "Set if this is an include or exclude list:",
        {.x = kLeft, .y = kListTop + kListHeight + 64, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    DisplayObject kind = core::SuperDropDown({.width = 180,
                                              .left = kLeft + 330,
                                              .y = kListTop + kListHeight + 64,
                                              .list = {{"0", "Include"}, {"1", "Exclude"}},
                                              .name = kKindField,
                                              .boxHeight = 30,
                                              .modalTitle = "Set if this is an include or exclude list:"});
    // Records "Include" as the choice from the start, the same "0" that CreateGroup falls back on.
    kind.Insert(core::SetListValue(
        {.name = kKindField, .value = "0", .text = "Include", .x = kLeft + 330, .y = kListTop + kListHeight + 64}));
    form_.Insert(kind);
    form_.Insert(core::WideButton4({.text = "Create Filter",
                                    .listener = OnRelease([this] { CreateGroup(); }),
                                    .id = "create",
                                    .x = 790,
                                    .y = kListTop + kListHeight + 64}));
  }

  void Flip(size_t i) {
    if (i < marked_.size()) marked_[i] = !marked_[i];
    // The marks are read afresh when the list is drawn, so a flipped one shows only after this.
    list_.Redraw();
  }

  void CreateGroup() {
    if (State().GuardUp()) return;
    // The name is read before posting, while the field still exists; closing destroys it.
    std::string name = core::CoolEdit_GetText(kNameField);
    if (name.empty()) return core::ShowSimpleAlert("No Filter Group Name", "Please enter a Filter Group Name");
    // Filters go by index, not position: with the first and third marked, and their indexes "2"
    // and "9", the list sent is "2,9,". With none marked the list is empty and the group is still
    // posted.
    ConfirmAndSave(
        {.command = "CreateNoteFilterGroup",
         .postData = CreateNoteFilterGroupBody(name, filters_, marked_, core::GetListValue(kKindField, "0").Text()),
         .successWords = {"Completed"},
         .savedTitle = "",
         .goBack = false,
         .onSaved =
             [this](const std::string&) {
               // Set before Close, because the screen beneath reads it when the overlay ends and
               // reloads only on 1. A failed save leaves it alone.
               State().RecordsChanged = 1;
               core::ShowSimpleAlert("Success", "Filter Group created successfully");
               Close();
             },
         .failedTitle = "unknown Error",
         .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  void Closing() override { DropFields(); }

  std::vector<NoteFilterRow> filters_;
  std::vector<bool> marked_;
  FilterList list_;
  DisplayObject form_;
};

// The name must match the one that the filtering screen passes to OverlayShow.
platform::SceneRegistrar<AddGroup> registrar("noteFiltering_AddGroup");

}  // namespace
}  // namespace handover
