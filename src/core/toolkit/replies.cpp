#include "core/toolkit/replies.h"

#include <cctype>

#include "core/toolkit/alerts.h"
#include "core/toolkit/nested_replies.h"
#include "core/toolkit/text_helpers.h"
#include "platform/http.h"
#include "platform/value.h"

namespace core {
namespace {

const std::string& Empty() {
  static const std::string empty;
  return empty;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  // Most replies hold none of what is replaced: they are left uncopied.
  size_t at = text.find(from);
  if (at == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (; at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out.append(to);
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether the words before `at` deny what stands there: the letters that
// join it from the left, or a word of denial earlier in its clause.
bool Denied(std::string_view reply, size_t at) {
  size_t start = at;
  while (start > 0 && IsLetter(reply[start - 1])) --start;
  const std::string joined = LowerCase(std::string(reply.substr(start, at - start)));
  if (joined == "un" || joined == "in" || joined == "non" || joined == "not") return true;
  constexpr std::string_view kClauseEnd = ".,;:!?|\r\n";
  for (size_t i = start; i > 0;) {
    char c = reply[i - 1];
    if (kClauseEnd.find(c) != std::string_view::npos) return false;
    if (!IsLetter(c) && c != '\'') {
      --i;
      continue;
    }
    size_t end = i;
    while (i > 0 && (IsLetter(reply[i - 1]) || reply[i - 1] == '\'')) --i;
    const std::string word = LowerCase(std::string(reply.substr(i, end - i)));
    if (word == "not" || word == "no" || word == "never" || word == "cannot" || word.ends_with("n't")) return true;
  }
  return false;
}

// Whether the word stands in the reply undenied at least once.
bool StandsUndenied(std::string_view reply, std::string_view word) {
  if (word.empty()) return false;
  for (size_t at = reply.find(word); at != std::string_view::npos; at = reply.find(word, at + 1))
    if (!Denied(reply, at)) return true;
  return false;
}

// Whether a word of success stands there denied.
bool DeniesSuccess(std::string_view reply) {
  const std::string lower = LowerCase(std::string(reply));
  for (std::string_view word : {"success", "complete", "saved"})
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
      if (Denied(lower, at)) return true;
  return false;
}

}  // namespace

const std::string& Row::operator[](size_t n) const { return n >= 1 && n <= fields_.size() ? fields_[n - 1] : Empty(); }

std::optional<double> Row::MaybeNumber(size_t n) const { return platform::ParseNumber((*this)[n]); }
double Row::Number(size_t n, double fallback) const { return MaybeNumber(n).value_or(fallback); }
long long Row::Int(size_t n, long long fallback) const {
  auto v = MaybeNumber(n);
  // A number past the range of long long has no integer form: 2^63 is the
  // first double beyond it.
  constexpr double kBeyond = 9223372036854775808.0;
  return v && *v >= -kBeyond && *v < kBeyond ? static_cast<long long>(*v) : fallback;
}

const Row& Rows::operator[](size_t n) const {
  static const Row empty;
  return n >= 1 && n <= rows_.size() ? rows_[n - 1] : empty;
}

void Rows::Append(const Rows& more) {
  for (const auto& r : more) rows_.push_back(r);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    if (!text.empty()) pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      if (start < text.size()) pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::string trim(std::string_view text) {
  const char* space = " \t\n\v\f\r";
  size_t a = text.find_first_not_of(space);
  if (a == std::string_view::npos) return "";
  size_t b = text.find_last_not_of(space);
  return std::string(text.substr(a, b - a + 1));
}

std::string DecodeReply(std::string_view text) {
  // Every entity replaced begins with "&": a reply without one goes to the
  // unescaping as it stands, not copied first.
  if (text.find('&') == std::string_view::npos) return platform::Unescape(text);
  std::string s(text);
  ReplaceAll(s, "&#x0D;", "\r");
  ReplaceAll(s, "&amp;", "&");
  // A doubled escape ("&amp;amp;") leaves "&amp;" behind; "amp;" elsewhere
  // (inside a word) is text and stays.
  ReplaceAll(s, "&amp;", "&");
  ReplaceAll(s, "&gt;", ">");
  return platform::Unescape(s);
}

namespace {

constexpr const char* kAccountTitle = "Account Not Active";
constexpr const char* kAccountText =
    "Your account is not active.  Please check with your administrator with regards access through the Tendwick "
    "Portal.";

}  // namespace

void ShowNetworkAlert() {
  ShowSimpleAlert("Network Connection Error", "There seems to be a problem connecting to Tendwick.  Please try again.");
}

bool IsAccountRefused(std::string_view reply) { return reply.find("User Not Active") != std::string_view::npos; }

void ShowAccountNotActive() { ShowSimpleAlert(kAccountTitle, kAccountText); }

void ShowAccountNotActive(const platform::Guard& owner, DialogListener onClose) {
  ShowSimpleAlert(owner, kAccountTitle, kAccountText, std::move(onClose));
}

void ShowNotSavedAlert() {
  ShowSimpleAlert("Not Saved",
                  "Your record has not been saved.  There seems to be a problem connecting to Tendwick.  "
                  "Please try again.");
}

bool ReplyArrived(const NetworkResponseEvent& reply) {
  if (reply.isError) {
    if (reply.notSaved)
      ShowNotSavedAlert();
    else
      ShowNetworkAlert();
    return false;
  }
  if (IsAccountRefused(reply.response)) {
    ShowAccountNotActive();
    return false;
  }
  return true;
}

bool ReplyIsUsable(const NetworkResponseEvent& reply) {
  if (!ReplyArrived(reply)) return false;
  if (IsWebPage(reply.response)) {
    ShowNetworkAlert();
    return false;
  }
  return true;
}

bool IsWebPage(std::string_view reply) {
  // From one "<" to the next: a reply of rows holds few, and a page of
  // megabytes is not searched a character at a time for each word.
  auto startsHere = [&](size_t at, std::string_view word) {
    if (reply.size() - at < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(reply[at + i])) != word[i]) return false;
    return true;
  };
  for (size_t at = reply.find('<'); at != std::string_view::npos; at = reply.find('<', at + 1))
    if (startsHere(at, "<html") || startsHere(at, "<!doctype html")) return true;
  return false;
}

std::string QuotedReply(std::string_view reply) {
  return IsWebPage(reply) ? "the server did not answer" : std::string(reply);
}

bool SaysSuccess(std::string_view reply, std::string_view word) {
  return !IsWebPage(reply) && StandsUndenied(reply, word);
}

bool SaysSuccess(std::string_view reply, const std::vector<std::string>& words) {
  if (IsWebPage(reply)) return false;
  for (const auto& w : words)
    if (StandsUndenied(reply, w)) return true;
  return false;
}

bool SaysFailure(std::string_view reply) {
  return ContainsInAnyCase(reply, "fail") || IsWebPage(reply) || DeniesSuccess(reply);
}

bool SaysNoFailure(std::string_view reply) { return !trim(reply).empty() && !SaysFailure(reply); }

bool SaveTaken(const NetworkResponseEvent& reply, const std::string& failedTitle, const std::string& failedText) {
  if (!ReplyArrived(reply)) return false;
  if (SaysNoFailure(reply.response)) return true;
  ShowSimpleAlert(failedTitle, failedText);
  return false;
}

namespace {

void CutInto(std::string_view raw, const DataSetOptions& o, Rows& rows) {
  // Cut in place: a large home's reply holds a hundred thousand rows, and a
  // copy of each before cutting it into fields doubled the time.
  const std::string decoded = DecodeReply(raw);
  const std::string_view text = decoded;
  if (o.rowSeparator.empty()) {
    if (!text.empty()) rows.Add(Row(split(text, o.columnSeparator)));
    return;
  }
  for (size_t start = 0; start < text.size();) {
    size_t at = text.find(o.rowSeparator, start);
    if (at == std::string_view::npos) at = text.size();
    rows.Add(Row(split(text.substr(start, at - start), o.columnSeparator)));
    start = at + o.rowSeparator.size();
  }
}

}  // namespace

bool LoadDataSet(const NetworkResponseEvent& reply, Rows& rows, const DataSetOptions& o) {
  if (!ReplyIsUsable(reply)) return false;
  if (!o.keep) rows.clear();
  CutInto(reply.response, o, rows);
  return true;
}

Rows CutDataSet(std::string_view text, const DataSetOptions& o) {
  Rows rows;
  CutInto(text, o, rows);
  return rows;
}

Rows GetListDatasetFromResponse(std::string_view text, bool withColumns, std::string_view rowSeparator,
                                std::string_view columnSeparator) {
  // A server's error page is no reply: not one row of its markup.
  if (IsWebPage(text)) return {};
  std::string s(text);
  ReplaceAll(s, "&amp;", "&");
  s = platform::Unescape(s);
  Rows rows;
  int n = 0;
  for (const auto& piece : split(s, rowSeparator)) {
    ++n;
    rows.Add(withColumns ? Row(split(piece, columnSeparator)) : Row({std::to_string(n), piece}));
  }
  return rows;
}

void TransferList(const std::string& structureName, Rows& target, const Rows& source, const Rows& seed) {
  target.clear();
  for (const auto& r : seed) target.Add(Row({r[1], r[2]}));
  for (const auto& r : source)
    if (r[1] == structureName) target.Add(Row({r[2], r[3]}));
}

std::string GetListItem(const Rows& list, const std::string& wanted, const std::string& mode) {
  std::string found;
  for (const auto& r : list)
    if (r[1] == wanted) found = mode == "V" ? r[1] : r[2];
  return found;
}

}  // namespace core
