#pragma once
// The tabs of the tabbed personal details editor and the rows they are made
// of. The editor owns the tab bar, the buttons, the question and the reload;
// a tab draws its fields (read-only or editable) into the view it is handed,
// checks them and sends its own saves, then tells the editor how that went.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "careplan/personal_details_record.h"
#include "careplan/personal_details_saves.h"
#include "core/screen.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace core {
class DropDownObject;
class FieldBoxObject;
class TextBoxObject;
}  // namespace core

namespace careplan {

// The area under the tab bar in which a tab draws.
struct ViewBounds {
  double left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
};

// What a tab may ask of the editor.
class TabParent {
 public:
  virtual ~TabParent() = default;
  // Posts one save and judges its reply (SaveOptionsFor); the tab chains
  // its steps through onSaved and onFailed.
  virtual void SendSave(core::SaveOptions options) = 0;
  // Once, when the tab's saves have ended: true only when every step was
  // accepted.
  virtual void SaveComplete(bool success) = 0;
  // Leaves the editor for another screen (the contact editor).
  virtual void OpenScreen(const std::string& name, platform::Params params) = 0;
  // What the tab's own requests and pictures belong to.
  virtual platform::Guard Owner() const = 0;
};

// What the editor hands a tab each time it builds it.
struct StartParams {
  const DataModel* dataModel = nullptr;
  ViewBounds viewBounds;
  bool readOnly = true;
  TabParent* parentScene = nullptr;
  // The tab's own layer, which the editor shows, hides and removes.
  platform::DisplayObject view;
};

// A tab. The editor sends the four events itself; a tab draws on Enter.
class SubScene {
 public:
  virtual ~SubScene() = default;
  virtual void Create(const StartParams& params) { params_ = params; }
  virtual void Enter(const StartParams& params) = 0;
  virtual void Exit() {}
  virtual void Destroy() {}
  // Checks the edited fields in order; the first failure shows its alert
  // and gives false.
  virtual bool ValidateData() = 0;
  // Sends the tab's saves; ends with SaveComplete on the parent, once.
  virtual void SaveData() = 0;

 protected:
  StartParams params_;
};

// Sends a tab's one save and ends its saving with the outcome; a save that
// was refused for want of a record ends it at once, unsent.
void SaveInOneStep(TabParent* parent, const std::optional<PersonalSave>& save,
                   FailureTitle title = FailureTitle::Capital);

// The tabs there are.
std::unique_ptr<SubScene> NewPersonalTab();
std::unique_ptr<SubScene> NewMedicalTab();
std::unique_ptr<SubScene> NewAppearanceTab();
std::unique_ptr<SubScene> NewHistoricalTab();
std::unique_ptr<SubScene> NewFurtherInfoTab();
std::unique_ptr<SubScene> NewAssessmentTab();

// --- Rows -------------------------------------------------------------

struct ViewOptions {
  double labelWidth = 180;
  double spacing = 10;
  double valueWidth = 250;
  bool readOnly = true;
  double height = 40;
};
struct ControlOptions {
  // Text rows: "letters" when not given, else "number", "date", "restrict",
  // "decimal", or "" for the general set of text fields.
  std::optional<std::string> restrictChars;
  // Drop-down rows: in place of asking for the user's own value when the
  // custom-entry pair is chosen.
  std::function<void()> customEntryListener;
  // Drop-down rows: the text to show for a stored value that no pair of the
  // list has (an own value typed on another device, a carer who has left).
  std::optional<std::string> storedText;
  // Drop-down rows: the start value names a pair by its value alone, never
  // by its text (the older editors keep the stored value as it came).
  bool byValueOnly = false;
  // The caption of the button that confirms a typed entry (a text row's, or
  // the user's own value for a drop-down).
  std::string confirmCaption = "Continue";
};

// A labelled row: its view (left edge at 0, centred on 0) and its control.
struct FieldRow {
  platform::DisplayObject view;
  std::shared_ptr<core::FieldBoxObject> readOnlyBox;
  std::shared_ptr<core::TextBoxObject> textBox;
  std::shared_ptr<core::DropDownObject> dropDown;

  // What the row holds now: the text of a text row, the value and the text
  // shown of a drop-down (empty when none).
  std::string Text() const;
  platform::Value Value() const;
  bool HasValue() const { return !Value().Text().empty(); }
};

FieldRow CreateTextBoxOrReadOnlyField(const std::string& labelText, const std::string& startValue,
                                      const ViewOptions& view, const ControlOptions& control = {});
// `list` holds value/text pairs. The start value is matched to a pair's
// text, else to a pair's value; when neither matches, the row starts on the
// stored value itself (shown as `storedText` when given), so that a save
// sends it back as it was.
FieldRow CreateDropdownOrReadOnlyField(const std::string& labelText, const ValueTextList& list,
                                       const std::string& startValue, const ViewOptions& view,
                                       const ControlOptions& control = {});

}  // namespace careplan
