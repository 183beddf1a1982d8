/*
 * Turns the form's stored rows into sections and elements, then answers the questions a preview of
 * them raises: what a page holds, where an element goes, what a rule works out to and what a touch
 * does to a value. Control starts at ReadFormSections, whose sections feed LayOutPage and
 * TwipsWithOffsets. Values travel as optional text, so Calculate, ChosenRadio and MaskedValue read
 * numbers out of it, and FormatNumber turns calculated results back into text. Nothing here keeps
 * state between calls; a changed value is returned for the caller to store.
 */
#include "custommonitoring/form_preview_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace custommonitoring {

namespace {

// Text and Cell return references, so their "not found" answer must outlive the call; a local
// string would dangle.
const std::string kNothing;

double Fraction(const std::string& text) {
  double f = core::ReadNumber<double>(text).value_or(0);
  return std::clamp(f, 0.0, 1.0);
}

platform::Color FromFractions(double r, double g, double b) {
  return platform::Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1};
}

std::optional<double> AsNumber(const std::string& text) { return core::ReadNumber<double>(text); }

}  // namespace

// Searches from the back, so when a name is repeated the last one wins. The reference points into
// this object's parameters and lasts no longer than they do.
const std::string& ElementParams::Text(const std::string& name) const {
  for (auto it = params_.rbegin(); it != params_.rend(); ++it)
    if (it->name == name) return it->value;
  return kNothing;
}

double ElementParams::Number(const std::string& name, double fallback) const {
  return AsNumber(Text(name)).value_or(fallback);
}

platform::Color ElementParams::Colour(const std::string& name) const {
  std::vector<std::string> parts = core::split(Text(name), ";");
  // Guarantees three parts, so a colour with fewer can still be indexed; a part that gives no
  // number counts as 0.
  parts.resize(3);
  return FromFractions(Fraction(parts[0]), Fraction(parts[1]), Fraction(parts[2]));
}

platform::Color FormSection::Background() const { return FromFractions(red, green, blue); }

std::vector<FormSection> ReadFormSections(const core::Rows& rows) {
  std::vector<FormSection> sections;
  for (const core::Row& r : rows) {
    FormSection s;
    s.page = static_cast<int>(r.Int(3));
    s.height = r.Number(4);
    s.separatorLine = r.Int(5) == 1;
    s.type = r[6];
    s.red = r.Number(7, 1), s.green = r.Number(8, 1), s.blue = r.Number(9, 1);
    s.gender = r[10];
    s.visibility = r[11];
    // Lists are nested inside one column, so each level needs its own separators: "@" and "¤" cut
    // out the elements, then "¥" and "¬" cut the parameters within an element.
    for (const core::Row& e : core::CutDataSet(r[12], {.rowSeparator = "@", .columnSeparator = "¤"})) {
      std::vector<ElementParams::Param> params;
      for (const core::Row& p : core::CutDataSet(e[6], {.rowSeparator = "¥", .columnSeparator = "¬"}))
        params.push_back({p[1], p[2]});
      s.elements.push_back({.objectType = e[2],
                            .idName = e[3],
                            .posX = e.Number(4),
                            .posY = e.Number(5),
                            .params = ElementParams(std::move(params))});
    }
    sections.push_back(std::move(s));
  }
  return sections;
}

// A clause without "Gender" always shows. Otherwise the first letter between the first two colons
// must equal the section's gender: "Gender:Male:x" gives "M". With no colon the letter stays
// empty, so only a section with an empty gender matches.
bool SectionShows(const FormSection& section) {
  const std::string& clause = section.visibility;
  if (clause.find("Gender") == std::string::npos) return true;
  size_t first = clause.find(':');
  std::string sex;
  if (first != std::string::npos) {
    size_t second = clause.find(':', first + 1);
    std::string between =
        clause.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    sex = between.substr(0, 1);
  }
  return section.gender == sex;
}

// The layout holds indexes into the given sections, so it is valid only while that vector keeps
// its order. A later header or footer on the same page replaces an earlier one, and neither is
// tested with SectionShows.
PageLayout LayOutPage(const std::vector<FormSection>& sections, int page) {
  PageLayout layout;
  for (size_t i = 0; i < sections.size(); ++i) {
    const FormSection& s = sections[i];
    if (s.page != page) continue;
    if (s.type == "Header")
      layout.header = i;
    else if (s.type == "Footer")
      layout.footer = i;
    else if (s.type == "Normal" && SectionShows(s))
      layout.normal.push_back(i);
  }
  if (layout.header) layout.headerRoom = sections[*layout.header].height - 40;
  if (layout.footer) layout.footerRoom = sections[*layout.footer].height - 60;
  return layout;
}

// The offsets arrive in screen units and are converted to twips by the inverse of ScreenPlace's
// scaling, so an offset of 10 across comes back as 10 on screen.
ElementTwips TwipsWithOffsets(const FormElement& element, double across, double down) {
  return {element.posX + across * kTwipsPerCm / kUnitsPerCmAcross,
          element.posY + down * kTwipsPerCm / kUnitsPerCmDown - kTopTwipsAdjust};
}

platform::Point ScreenPlace(const ElementTwips& twips) {
  return {twips.x * kUnitsPerCmAcross / kTwipsPerCm, twips.y * kUnitsPerCmDown / kTwipsPerCm};
}

double ValueAsNumber(const std::optional<std::string>& value) {
  if (!value) return 0;
  return AsNumber(*value).value_or(0);
}

int ChosenRadio(const std::optional<std::string>& value) {
  double n = std::trunc(ValueAsNumber(value));
  // Written as a negated range test so that NaN, which fails both comparisons, also gives 0.
  // Casting an out-of-range double to int would be undefined.
  if (!(n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(n);
}

std::string FormatNumber(double number) {
  if (!std::isfinite(number)) number = 0;
  if (number == 0) number = 0;  // no "-0"
  char text[40];
  // Fourteen significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3".
  std::snprintf(text, sizeof text, "%.14g", number);
  return text;
}

// Works strictly from left to right with no precedence: "2 + 3 X 4" is (2 + 3) X 4 = 20. Tokens
// alternate between operand and operator by position alone, and a name in square brackets is
// looked up through valueOf.
std::string Calculate(const std::string& rule,
                      const std::function<std::optional<std::string>(const std::string& name)>& valueOf) {
  std::vector<double> operands;
  std::vector<std::string> operators;
  bool wantOperand = true;
  for (const std::string& token : core::split(rule, " ")) {
    // Doubled spaces must not count as tokens, or operands and operators would swap places.
    if (token.empty()) continue;
    if (wantOperand) {
      if (token.find('[') != std::string::npos) {
        std::string name;
        for (char c : token)
          if (c != '[' && c != ']') name += c;
        operands.push_back(ValueAsNumber(valueOf(name)));
      } else {
        operands.push_back(AsNumber(token).value_or(0));
      }
    } else {
      operators.push_back(token);
    }
    wantOperand = !wantOperand;
  }
  if (operands.empty()) return FormatNumber(0);
  double result = operands[0];
  for (size_t i = 0; i < operators.size() || i + 1 < operands.size(); ++i) {
    std::string op = i < operators.size() ? operators[i] : "+";
    // A rule ending in an operator gets 0 on its right, so "5 -" stays 5 while "5 X" becomes 0.
    double right = i + 1 < operands.size() ? operands[i + 1] : 0;
    if (op == "-")
      result -= right;
    else if (op == "X")
      result *= right;
    else if (op == "/")
      result = right == 0 ? 0 : result / right;
    else
      result += right;
  }
  return FormatNumber(result);
}

std::string ChangedValue(const std::optional<std::string>& old, const std::string& value, ValueChange how) {
  switch (how) {
    case ValueChange::Set:
      return value;
    case ValueChange::Append:
      // Each appended entry brings its own leading bar, so the first one added to no value gives
      // "|A"; Remove searches for that same form.
      return old.value_or("") + "|" + value;
    case ValueChange::Remove: {
      std::string text = old.value_or(""), entry = "|" + value;
      for (size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1)) {
        size_t end = at + entry.size();
        // Accepts a match only where the entry ends, so removing "A" from "|AB|A" skips the start
        // of "|AB" and leaves "|AB". Just the first whole match goes.
        if (end == text.size() || text[end] == '|') return text.erase(at, entry.size());
      }
      return text;
    }
  }
  return value;
}

bool IsSelected(const std::optional<std::string>& value, const std::string& rowValue) {
  if (!value) return false;
  std::vector<std::string> pieces = core::split(*value, "|");
  return std::find(pieces.begin(), pieces.end(), rowValue) != pieces.end();
}

// Gives the change to pass to ChangedValue, or none when a single-choice row is already chosen, so
// touching it again doesn't clear it.
std::optional<ValueChange> SelectListTouch(const std::optional<std::string>& value, const std::string& rowValue,
                                           bool multiSelect) {
  bool chosen = IsSelected(value, rowValue);
  if (multiSelect) return chosen ? ValueChange::Remove : ValueChange::Append;
  if (chosen) return std::nullopt;
  return ValueChange::Set;
}

const std::string& ValuesMask::Cell(int column, int row) const {
  if (column < 0 || row < 0 || row >= rows) return kNothing;
  // Cells are stored column by column: with 3 rows, column 1, row 2 is cell 1 * 3 + 2 = 5.
  size_t at = static_cast<size_t>(column) * static_cast<size_t>(rows) + static_cast<size_t>(row);
  return at < cells.size() ? cells[at] : kNothing;
}

ValuesMask ReadValuesMask(const std::string& mask) {
  ValuesMask m;
  std::vector<std::string> pieces = core::split(mask, "~");
  m.columns = static_cast<int>(core::split(mask, "|").size());
  if (m.columns == 0 || pieces.empty()) return {};
  // The last piece is left out of the count: pieces a, b, |c, d and a final one in two columns
  // give (5 - 1) / 2 = 2 rows.
  m.rows = static_cast<int>((pieces.size() - 1) / static_cast<size_t>(m.columns));
  if (m.rows <= 0) return {};
  for (const std::string& piece : pieces) {
    std::string value;
    // Cutting at "~" leaves the column bar attached to a neighbouring cell, so it is dropped here.
    for (char c : piece)
      if (c != '|') value += c;
    m.cells.push_back(value);
  }
  return m;
}

// Unless simple, numbers add up and anything else is appended: "2" with cell "3" gives "5", but
// "2" with cell "x" gives "2|x". A missing value starts at "0" for a numeric cell, so the first
// touch gives the cell's own number.
std::string MaskedValue(const std::optional<std::string>& value, const std::string& cell, bool simple) {
  if (simple) return cell;
  std::optional<double> add = AsNumber(cell);
  std::string current = value.value_or(add ? "0" : "");
  std::optional<double> now = AsNumber(current);
  if (add && now) return FormatNumber(*now + *add);
  return current + "|" + cell;
}

std::string MarkerPicture(const std::string& markOptions) {
  struct Marker {
    const char* ending;
    const char* picture;
  };
  static const Marker kMarkers[] = {{"Red Star", "BodyMapMarker.png"},
                                    {"Blue Patch", "patchMarker2.png"},
                                    {"Yellow Patch", "patchMarker1.png"},
                                    {"Red Patch", "patchMarker0.png"}};
  // The Simple and Multi forms of a marker share one picture; the whole option must match exactly.
  for (const char* kind : {"Simple ", "Multi "})
    for (const Marker& m : kMarkers)
      if (markOptions == std::string(kind) + m.ending) return m.picture;
  return "";
}

std::string ImageChoice(const ElementParams& params, const std::string& gender) {
  std::string picture = params.Text("Image - All");
  // The picture for all takes precedence, and only the exact word "None" moves on to the gendered
  // ones, where any gender but "M" gets the female picture.
  if (picture == "None") picture = params.Text(gender == "M" ? "Image - Male" : "Image - Female");
  return picture == "None" ? "" : picture;
}

// The width jumps past the limit: 600 stays 600, but 601 becomes 701.
double BoxWidth(double width) { return width > 600 ? width + 100 : width; }

// The two bracketed names stand for a person and take the id passed in; any other name is itself
// the id.
FormPictureSource PictureSource(const std::string& name, const std::string& clientId, const std::string& staffIndex) {
  if (name == "[SERVICE USER]") return {"Resident", clientId};
  if (name == "[STAFF MEMBER]") return {"Staff", staffIndex};
  return {"SingleCustomMonitoring", name};
}

std::string PickerReading(const std::vector<std::string>& wheels) {
  std::vector<std::string> w = wheels;
  w.resize(3);
  // A colon on the middle wheel marks a time, so "09", ":", "30" reads "09:30"; otherwise all
  // three wheels are joined with slashes.
  if (w[1] == ":") return w[0] + ":" + w[2];
  return w[0] + "/" + w[1] + "/" + w[2];
}

}  // namespace custommonitoring
