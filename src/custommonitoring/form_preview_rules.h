#pragma once
// The rules of the single form preview, which know nothing of drawing: how
// a designed form's sections, elements and parameters are read from the
// home's reply, which sections make up a page, where an element stands,
// which sections a resident's sex shows, how a calculated label works its
// rule out, and how touches change an element's value.
//
// A form is laid out in twips (567 to the centimetre) on a page that is 39
// screen units to the centimetre across and 60 down.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/nested_replies.h"
#include "core/toolkit/replies.h"
#include "platform/color.h"
#include "platform/display.h"

namespace custommonitoring {

inline constexpr double kTwipsPerCm = 567, kUnitsPerCmAcross = 39, kUnitsPerCmDown = 60;
// Taken off every element's top, in twips.
inline constexpr double kTopTwipsAdjust = 300;

// An element's parameters, name and value in the order the home sends them.
class ElementParams {
 public:
  struct Param {
    std::string name, value;
  };
  ElementParams() = default;
  explicit ElementParams(std::vector<Param> params) : params_(std::move(params)) {}

  // The value of the last parameter of the name; "" when there is none.
  const std::string& Text(const std::string& name) const;
  // The value as a number, or the fallback when it does not read as one.
  double Number(const std::string& name, double fallback = 0) const;
  // "Yes" as written.
  bool Yes(const std::string& name) const { return Text(name) == "Yes"; }
  // Three fractions from 0 to 1, "red;green;blue"; a missing or unreadable
  // fraction is 0.
  platform::Color Colour(const std::string& name) const;

 private:
  std::vector<Param> params_;
};

struct FormElement {
  std::string objectType;     // "Box", "Label", "Line", "Text Entry", "Drop Down List", ...
  std::string idName;         // unique within the form
  double posX = 0, posY = 0;  // twips, from the section's top left
  ElementParams params;
};

struct FormSection {
  int page = 0;
  double height = 0;  // screen units
  bool separatorLine = false;
  std::string type;  // "Header", "Footer" or "Normal"
  double red = 1, green = 1, blue = 1;
  std::string gender;  // the resident's sex letter, as the home gives it
  std::string visibility;
  std::vector<FormElement> elements;

  platform::Color Background() const;
  bool White() const { return red + green + blue == 3; }
  bool Black() const { return red + green + blue == 0; }
};

// The rows of GetCustomMonitoringSections, each with its elements (a data
// set in the row's twelfth field, rows "@" and columns "¤") and their
// parameters (in an element's sixth field, rows "¥" and columns "¬").
std::vector<FormSection> ReadFormSections(const core::Rows& rows);

// Whether a normal section shows: a clause naming "Gender" shows it only to
// the sex whose first letter stands between the clause's first and second
// ":" (Gender:Male shows it when the section's letter is "M"); any other
// clause, and none, shows it.
bool SectionShows(const FormSection& section);

// What page `page` is made of: its last header and last footer (indexes
// into the sections, none when it has none), the room they take from the
// scrolling area, and its normal sections that show, in reply order.
struct PageLayout {
  std::optional<size_t> header, footer;
  double headerRoom = 0, footerRoom = 0;
  std::vector<size_t> normal;
};
PageLayout LayOutPage(const std::vector<FormSection>& sections, int page);

// An element's place on the screen: its twips with the section's offsets
// (in screen units) added, then turned into screen units, as every element
// builder turns them.
struct ElementTwips {
  double x = 0, y = 0;
};
ElementTwips TwipsWithOffsets(const FormElement& element, double across, double down);
platform::Point ScreenPlace(const ElementTwips& twips);

// A value as a calculation reads it: a number, or 0 for none and for a text
// that is no number (a drop-down's "3|Red" among them).
double ValueAsNumber(const std::optional<std::string>& value);
// The radio button, from 1, that a value turns on: its number without the
// fraction, read as ValueAsNumber reads it; 0, none on, for a value beyond
// the range of an int.
int ChosenRadio(const std::optional<std::string>& value);
// A number as a calculated label shows it: the general form with up to 14
// significant digits (2, 3.3333333333333).
std::string FormatNumber(double number);
// Works a "Calculation Rule" out: tokens cut at each space, a token with
// "[" names an element whose value it stands for, and the four operators
// "+", "-", "/" and "X" are applied strictly from left to right, with no
// precedence. A missing right operand counts as 0; a missing or unknown
// operator as "+"; empty tokens (doubled blanks) are skipped; a division by
// zero gives 0.
std::string Calculate(const std::string& rule,
                      const std::function<std::optional<std::string>(const std::string& name)>& valueOf);

// How a value changes.
enum class ValueChange { Set, Append, Remove };
// The value after a change: Set takes the new value, Append adds "|" and it
// after the old one (empty when there was none), Remove takes the entry "|"
// and it out, as a whole entry only.
std::string ChangedValue(const std::optional<std::string>& old, const std::string& value, ValueChange how);

// Whether a list row is chosen: its value is one of the pieces of the
// element's value cut at "|".
bool IsSelected(const std::optional<std::string>& value, const std::string& rowValue);
// What a touch on a select list's row does: with several choices a row not
// chosen is added and a chosen one taken out; with one, a row not chosen
// replaces the choice and a chosen row stays (no change).
std::optional<ValueChange> SelectListTouch(const std::optional<std::string>& value, const std::string& rowValue,
                                           bool multiSelect);

// The cells of a picture's values mask: its pieces cut at "~", as many
// columns as pieces cut at "|" instead, and (pieces - 1) / columns rows.
// Values are listed column by column, top to bottom, each without its "|".
struct ValuesMask {
  int columns = 0, rows = 0;
  std::vector<std::string> cells;  // column by column
  const std::string& Cell(int column, int row) const;
};
ValuesMask ReadValuesMask(const std::string& mask);
// The value after a touch on a cell: a "Simple" choice takes the cell's
// value; otherwise two numbers are added and texts joined after a "|"
// (from 0 for none when the cell holds a number, from "" when not).
std::string MaskedValue(const std::optional<std::string>& value, const std::string& cell, bool simple);

// The marker that a "Mark Options" choice places; "" for one that places
// none ("None", "Complex" and any other).
std::string MarkerPicture(const std::string& markOptions);

// The picture an "Image" element shows, by its section's sex letter: "Image
// - All" unless it is "None", else the male or female one; "" for none.
std::string ImageChoice(const ElementParams& params, const std::string& gender);

// A box wider than 600 is drawn 100 wider, as stored forms expect.
double BoxWidth(double width);

// The picture page's type and id for a picture name: the resident's or the
// staff member's own picture, or one of the form's.
struct FormPictureSource {
  std::string type, id;
};
FormPictureSource PictureSource(const std::string& name, const std::string& clientId, const std::string& staffIndex);

// What a date or time picker's wheels read: HH:MM when the middle wheel
// shows ":", otherwise the three wheels joined by "/".
std::string PickerReading(const std::vector<std::string>& wheels);

}  // namespace custommonitoring
