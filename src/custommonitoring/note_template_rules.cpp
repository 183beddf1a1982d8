/*
 * Builds the pieces of text that go into a note template, as plain string functions beside two
 * fixed placeholder tables. Each table is made on its first call and handed out by reference
 * afterwards. A chosen placeholder, list number or IF clause becomes a token, which AppendToken
 * then joins to the text so far.
 */
#include "custommonitoring/note_template_rules.h"

namespace custommonitoring {

const std::vector<Placeholder>& ResidentPlaceholders() {
  static const std::vector<Placeholder> placeholders = {
      {"[He / She]", "He / She"},
      {"[His / Her]", "His / Her"},
      {"[Him / Her]", "Him / Her"},
      {"[DOB]", "DOB"},
      {"[DOA]", "DOA"},
      {"[Room Number]", "Room Number"},
      {"[Full Name]", "Full Name"},
      {"[First Name]", "First Name"},
      {"[GP]", "GP"},
      {"[Surgery]", "Surgery"},
      {"[Mental H.]", "Mental H. GP"},
      {"[Company]", "Company"},
  };
  return placeholders;
}

const std::vector<Placeholder>& StaffPlaceholders() {
  // The captions repeat two of the resident's, so the names carry an S: the same button caption
  // writes "[SFull Name]" here and "[Full Name]" there.
  static const std::vector<Placeholder> placeholders = {{"[Full Name]", "SFull Name"}, {"[First Name]", "SFirst Name"}};
  return placeholders;
}

std::string AppendToken(const std::string& templateText, const std::string& token) {
  return templateText.empty() ? token : templateText + " " + token;
}

std::string PlaceholderToken(const Placeholder& placeholder) { return "[" + placeholder.name + "]"; }

std::string ListToken(int list) { return "{List" + std::to_string(list) + "}"; }

std::string IfClause(const std::string& listKey, const std::string& value, const std::string& output) {
  if (listKey.empty() || value.empty() || output.empty()) return "";
  return "{IF " + listKey + "=\"" + value + "\" THEN \"" + output + "\"}";
}

}  // namespace custommonitoring
