#pragma once
// The element builders of the single form preview: one for each of the ten
// kinds an element can be ("Box", "Line", "Label", "Button", "Text Entry",
// "Drop Down List", "Yes / No", "Select List", "Options", "Image"). Each
// draws its element at its place, with the look its parameters give, and
// changes the element's value through the preview when it is touched.
#include <optional>
#include <string>

#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "custommonitoring/form_preview_rules.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace custommonitoring {

// One element as the preview keeps it from its first build until the screen
// ends, across page changes and Refresh: found again by the row numbers of
// its section and of itself within the section.
struct PreviewEntry {
  size_t section = 0, element = 0;
  std::string objectType, idName;
  std::optional<std::string> value;
  // While its page is on screen: what shows, and for a label how it was made
  // (so that a new text draws it again in its place).
  platform::DisplayObject shown;
  std::optional<core::SuperLabelProps> label;
  // A select list's rows, drawn again after each change.
  platform::TableView list;
  // How the element's field was made, so that clearing the page can
  // destroy it the same way.
  bool oneLineField = false, multiLineField = false, dropDown = false;
  // A picture's marks, above it while shown; kept hidden while its page is
  // off screen and shown again when the picture is built again.
  platform::DisplayObject marks;
};

// What the builders ask of the preview.
class PreviewHost {
 public:
  virtual ~PreviewHost() = default;
  virtual platform::Guard Owner() const = 0;
  // An entry by its number (from 1), while the screen lasts; none beyond.
  virtual PreviewEntry* Entry(size_t number) = 0;
  // Changes the value of the first entry of that name and recalculates.
  virtual void UpdateValue(const std::string& name, const std::string& value, ValueChange how) = 0;
  // Recalculates the labels of the page on screen.
  virtual void Recalculate() = 0;
  // The value and text pairs of a named list of the form.
  virtual core::ChoiceList NamedList(const std::string& name) const = 0;
  // A page button was released.
  virtual void PageButton(const std::string& type) = 0;
  // A date or time label was touched.
  virtual void OpenPicker(size_t entry, bool time) = 0;
  // Where the form's pictures come from.
  virtual std::string ClientId() const = 0;
};

// What a builder is given: the element and its entry (numbered from 1), its
// place in twips with the section's offsets added, its section and the
// section's group.
struct ElementBuild {
  PreviewHost& host;
  size_t entryNumber = 0;
  PreviewEntry& entry;
  const FormElement& element;
  const FormSection& section;
  ElementTwips twips;
  platform::DisplayObject group;
};

// Builds the element by its kind and returns what shows; a kind with no
// builder, and an "Image" (which puts its frame and picture into the
// section's group itself), returns nothing.
platform::DisplayObject BuildPreviewElement(const ElementBuild& build);

// A label's text changed by a calculation or a picker: drawn again in its
// place with the new text.
void ShowLabelText(PreviewEntry& entry, const std::string& text);

// What clearing the page does to a shown element: its field destroyed as it
// was made, a list's rows deleted, a picture's marks hidden (the preview
// keeps them until the picture is built again), what shows removed.
void ClearPreviewElement(PreviewEntry& entry);

}  // namespace custommonitoring
