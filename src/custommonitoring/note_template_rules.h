#pragma once
// What the note template builder writes into a template: the placeholders
// of facts about the resident and about the member of staff, the outputs of
// the comment builder's four lists, and IF clauses that add a text when a
// list has a given answer. The builder only writes tokens; the home fills
// them in.
#include <string>
#include <vector>

namespace custommonitoring {

struct Placeholder {
  std::string caption;  // the button's
  std::string name;     // written between square brackets
};
// The resident's twelve, then the staff member's two.
const std::vector<Placeholder>& ResidentPlaceholders();
const std::vector<Placeholder>& StaffPlaceholders();

// The template with a token added at its end, one space before it unless
// the template is empty.
std::string AppendToken(const std::string& templateText, const std::string& token);
std::string PlaceholderToken(const Placeholder& placeholder);  // "[DOB]"
std::string ListToken(int list);                               // "{List2}"
// {IF List2="Yes" THEN "Agreed"}; empty when any part is.
std::string IfClause(const std::string& listKey, const std::string& value, const std::string& output);

}  // namespace custommonitoring
