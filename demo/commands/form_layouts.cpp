// The layouts of single-resident forms as their preview reads them: a
// form's lists, and its sections, each carrying its elements, and each
// element its parameters, as data sets nested in one field.
#include <string>
#include <string_view>
#include <vector>

#include "demo/commands.h"

namespace demo {

namespace {

// A nested data set is unescaped again at each level before it is cut, so
// what an outer level would unescape or take for a separator ("%", "&",
// "@" and every byte beyond ASCII, among them "¤", "¥", "¬", "Æ" and "ç")
// is escaped once more for each level it is nested in. A level's own
// separators cannot stand in its fields.
std::string Hidden(std::string_view text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c == '%' || c == '&' || c == '@' || c >= 0x80) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The designer's "Name=Value" lines as parameter rows: name "¬" value,
// rows "¥".
std::string ParamsField(const std::string& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : Split(lines, "\n")) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    rows.push_back(Hidden(line.substr(0, equals)) + "¬" + Hidden(line.substr(equals + 1)));
  }
  return Join(rows, "¥");
}

// A section's elements: id, kind, name, left and top in twips, parameters;
// columns "¤", rows "@".
std::string ElementsField(Db& db, const std::string& section) {
  std::vector<std::string> rows;
  for (const Row& e : db.Query(R"(
         SELECT DetailID, ObjectType, IDName, PosX, PosY, Params FROM FormElement
         WHERE SectionID = CAST(?1 AS INTEGER) ORDER BY Sort)",
                               {section}))
    rows.push_back(Join({Hidden(e[0]), Hidden(e[1]), Hidden(e[2]), e[3], e[4], Hidden(ParamsField(e[5]))}, "¤"));
  return Join(rows, "@");
}

}  // namespace

DEMO_AREA(form_layouts) {
  // Param1 the form, Param2 the resident, Param3 the staff index: every
  // value of the form's lists, list by list in order.
  Command("GetCustomMonitoring_ListData", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT ListName, Value, Text FROM FormListItem
      WHERE CustMonitoringID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
      ORDER BY ListName, Sort)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the form, Param2 the resident, Param3 the monitoring, Param4 the
  // staff index: the form's sections in order, each with the resident's sex
  // letter and its elements.
  Command("GetCustomMonitoringSections", [](Request& r, Db& db) {
    Rows sections = db.Query(R"(
      SELECT s.SectionID, s.SectionNo, s.PageNumber, s.Height, s.SeperatorLine, s.SectionType, s.cRed, s.cGreen,
             s.cBlue, COALESCE((SELECT substr(Sex, 1, 1) FROM Resident WHERE ClientID = CAST(?2 AS INTEGER)
                                AND ?2 NOT GLOB '*[^0-9]*'), ''),
             s.Visibility
      FROM FormSection s
      WHERE s.CustMonitoringID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
      ORDER BY s.SectionNo)",
                             {r.Param(1), r.Param(2)});
    for (Row& s : sections) s.push_back(Hidden(ElementsField(db, s[0])));
    return Join(sections, kDataSet);
  });
}

}  // namespace demo
