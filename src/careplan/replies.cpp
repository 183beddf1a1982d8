/*
 * Cleans a raw reply by its options, then cuts it into rows and fields.
 */
#include "careplan/replies.h"

#include "platform/http.h"

namespace careplan {
namespace {

// The search resumes after the replacement, so nothing is replaced twice: "&amp;amp;" becomes
// "&amp;", and strayAmps then leaves "&".
void EraseAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string CleanReply(std::string_view reply, const CutOptions& options) {
  std::string text(reply);
  if (options.dropCarriageReturns) EraseAll(text, "&#x0D;", "");
  if (options.ampersands) EraseAll(text, "&amp;", "&");
  if (options.strayAmps) EraseAll(text, "amp;", "");
  if (options.greaterThan) EraseAll(text, "&gt;", ">");
  return platform::Unescape(text);
}

core::Rows CutReply(std::string_view reply, const CutOptions& options) {
  core::Rows rows;
  // A server's error page is no reply: not one row of its markup.
  if (core::IsWebPage(reply)) return rows;
  // Cleaned before it is cut, so a separator that arrives URL-escaped cuts too.
  std::string text = CleanReply(reply, options);
  for (const std::string& line : core::split(text, options.rowSeparator))
    rows.Add(core::Row(core::split(line, options.columnSeparator)));
  return rows;
}

}  // namespace careplan
