#pragma once
// The frame of the older personal details editors, each of which changes
// one group of a resident's details (or a pre-admission assessment's) on a
// screen of its own, opened from the edit buttons of the personal details
// page. It stands on the kit's editor frame (core/editor_screen.h), which
// draws the header, the band, the form area and the "Cancel Changes" /
// "Save Changes" bar and asks, posts and steps back; this one adds the
// resident line on the band, reads the lists the editor asks for and then
// the record, one after the other, and offers the form's rows. It makes no
// test of rights: the page that opens an editor decides who may edit.
//
// An editor is a shape and a few overrides:
//
//   class MedicalEditor final : public DetailsEditor {
//    public:
//     MedicalEditor() : DetailsEditor({.scrolls = false}) {}
//    private:
//     void BuildForm() override { allergies_ = MultiLineRow("Allergies:", Record().allergies, {...}); }
//     bool Check() override { ... }
//     std::optional<PersonalSave> MakeSave() override { return MedicalUpdate(Loaded(), {...}); }
//   };
//
// The editors differ from one another only as the shape says:
//
//   editor                  lists read first      form scrolls   after a save
//   core details            lookups, staff        yes            back
//   professional contacts   contacts              no             back
//   medical details         none                  no             back
//   appearance and history  lookups               home care      the page, by name
//   custom fields           none                  yes            back
//   assessment details      none                  no             back (an assessment's alone)
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "careplan/personal_details2_common.h"
#include "careplan/personal_details_record.h"
#include "careplan/personal_details_saves.h"
#include "core/editor_screen.h"
#include "platform/display.h"

namespace careplan {

// A long text of the form: a framed box with its "Edit" control, kept in
// the kit's multi-line registry under its own id while the editor shows.
struct LongTextRow {
  std::string id;
  // What the box holds now: as loaded, or as the editor's "OK" left it.
  std::string Text() const;
};

// The lists an editor may read before the record.
enum class EditorList {
  Lookups,   // GetClientLookupLists: types, titles, rooms, preferences, appearance terms
  Contacts,  // GetClientContactLists: the four kinds of professional contact
  Staff,     // GetActiveStaffList
};

struct DetailsEditorShape {
  // Read in this order, then the record.
  std::vector<EditorList> lists;
  // The form area scrolls up and down (the whole form is on show otherwise).
  bool scrolls = true;
  // Decided once the record is in (the appearance editor scrolls a home care
  // client's longer form alone); overrides `scrolls` when given.
  bool (*scrollsFor)(const PersonalDetailsRow& record) = nullptr;
  // After a save: back to the page that opened the editor, or, when given,
  // this scene opened by name.
  std::string afterSave;
  // For an editor of assessments alone: the record read and saved is the
  // assessment's whatever the mode says, the header has "Get Help" alone and
  // the status reads "Pre-Assessment".
  bool assessmentOnly = false;
  // The post goes this long after "Yes" (ms); Save and Cancel wait for it.
  double postDelayMs = 0;
};

// Where a form row stands: its left edge and centre height in the form
// area, the caption's width and the field's.
struct RowPlace {
  double x = 0, y = 0;
  double captionWidth = 180, fieldWidth = 250;
};

class DetailsEditor : public core::EditorScreen {
 public:
  explicit DetailsEditor(DetailsEditorShape shape);

  // The form area's size, in which an editor lays out its rows.
  static constexpr double kFormWidth = 924, kFormHeight = 548;

 protected:
  // Draws the form into Form() from Record() and Lists(). Runs once, when
  // the record has come.
  virtual void BuildForm() = 0;
  // The save of what the form holds now, made with a builder of
  // personal_details_saves.h from Loaded(), which refuses without a record.
  // Check() (the frame's) runs before the question; LeaveForm() on leaving.
  virtual std::optional<PersonalSave> MakeSave() = 0;

  const std::optional<PersonalDetailsRow>& Loaded() const { return record_; }
  // Only once the record has come (in BuildForm and after).
  const PersonalDetailsRow& Record() const { return *record_; }
  const DataModel& Lists() const { return lists_; }
  // Whether the record is a pre-admission assessment's.
  bool Assessment() const;

  // The form's parts, placed and put into Form().
  // A heading in a box across `width`, centred on y.
  void BoxedHeading(const std::string& text, double x, double y, double width);
  // A caption and a text field; `characters` as ControlOptions::restrictChars
  // ("" for the general set).
  FieldRow TextRow(const std::string& caption, const std::string& text, const RowPlace& at,
                   const std::string& characters = "");
  // A caption and a drop-down of `list` that starts on the stored value and
  // its text, whether or not a pair of the list has it, so that an untouched
  // drop-down sends the stored value back as it came. Choosing the
  // custom-entry pair asks for the user's own text, or calls `onCustom`.
  FieldRow DropDownRow(const std::string& caption, const ValueTextList& list, const std::string& value,
                       const std::string& text, const RowPlace& at, std::function<void()> onCustom = nullptr);
  // A small button right of a drop-down row that empties it: the value 0
  // and no text.
  void ClearButton(const FieldRow& row, const RowPlace& at);
  // A caption above a framed text of several lines, whose "Edit" control
  // opens the large editor; "OK" there takes the new text, "Cancel" keeps
  // the old. Every character is taken as typed.
  LongTextRow MultiLineRow(const std::string& caption, const std::string& text, double x, double y, double width,
                           double height);

 private:
  void Opening(const platform::Params& params) final;
  void DrawForm() final;
  std::optional<core::SaveOptions> SaveRequest() final;

  bool ReadList(EditorList list, const std::string& reply);
  bool ReadRecord(const std::string& reply);

  DetailsEditorShape shape_;
  RecordKey key_;
  DataModel lists_;
  std::optional<PersonalDetailsRow> record_;
  int longTexts_ = 0;
};

}  // namespace careplan
