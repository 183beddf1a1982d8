#pragma once
// The shapes in which the home's server writes its replies. Every command
// names the shape it answers in, so that a separator is never spelt twice.
#include <string>
#include <string_view>
#include <vector>

namespace demo {

// The separators of the server's replies. "Æ", "ç", "¬", "»" and "¿" are two
// bytes each in UTF-8.
namespace sep {
inline constexpr std::string_view kRow = "Æ";          // rows of a data set
inline constexpr std::string_view kColumn = "ç";       // columns of a data set
inline constexpr std::string_view kPipeRow = "|";      // rows of a pipe list
inline constexpr std::string_view kPipeColumn = "¬";   // columns of a pipe list
inline constexpr std::string_view kRecordEnd = "»";    // ends each record of a record list
inline constexpr std::string_view kRecordField = "¿";  // between the fields of a record
inline constexpr std::string_view kField = ";";        // fields of a status reply
}  // namespace sep

// How rows and columns are marked. A separator that "ends" follows every
// item, the last one included; otherwise it stands only between items.
struct Shape {
  std::string_view row;
  std::string_view column;
  bool rowEnds = false;
  bool columnEnds = false;
};

// Rows "Æ", columns "ç", each column and each row followed by its mark: an
// empty last column survives the client's splitting.
inline constexpr Shape kDataSet{.row = sep::kRow, .column = sep::kColumn, .rowEnds = true, .columnEnds = true};
// Rows "|", columns "¬", between items.
inline constexpr Shape kPipeRows{.row = sep::kPipeRow, .column = sep::kPipeColumn};
// Rows "|", columns ";", between items.
inline constexpr Shape kPipeSemicolons{.row = sep::kPipeRow, .column = sep::kField};
// Each record followed by "»", its fields separated by "¿".
inline constexpr Shape kRecordList{.row = sep::kRecordEnd, .column = sep::kRecordField, .rowEnds = true};

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// A field as the home's server escapes it inside a reply that the client
// unescapes whole: every byte but an ASCII letter or digit becomes "%" and
// two hex digits, so that no text can hold a separator.
std::string EscapedText(std::string_view text);

// Writes rows in a shape.
std::string Join(const Rows& rows, Shape shape);
// Writes values with a separator between them.
std::string Join(const std::vector<std::string>& values, std::string_view separator);
// Splits at a separator; every piece counts, the empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// What a page answers with. Commands answer text; pages such as pictures
// answer bytes of their own type.
struct Reply {
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  int status = 200;
};

// Text made safe to stand in a page of markup.
std::string HtmlText(std::string_view text);
// A plain page of the home's own: a heading and a paragraph.
Reply WebPage(const std::string& title, const std::string& text, int status = 200);

}  // namespace demo
