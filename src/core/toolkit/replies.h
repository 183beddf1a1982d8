#pragma once
// Reading the server's replies. Rows and fields count from 1, and one that
// is missing reads as empty, so a reply cut short cannot be read out of
// range. A screen turns a row into a struct with named fields once.
#include <charconv>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/server_link.h"
#include "core/toolkit/alerts.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace core {

class Row {
 public:
  Row() = default;
  explicit Row(std::vector<std::string> fields) : fields_(std::move(fields)) {}
  // Field n (from 1); "" when the row is shorter.
  const std::string& operator[](size_t n) const;
  // Field n as a number, or the fallback when it does not read as one (for
  // Int, also when it is beyond the range of long long).
  double Number(size_t n, double fallback = 0) const;
  long long Int(size_t n, long long fallback = 0) const;
  std::optional<double> MaybeNumber(size_t n) const;
  size_t size() const { return fields_.size(); }
  bool empty() const { return fields_.empty(); }
  const std::vector<std::string>& fields() const { return fields_; }
  bool operator==(const Row&) const = default;

 private:
  std::vector<std::string> fields_;
};

class Rows {
 public:
  Rows() = default;
  explicit Rows(std::vector<Row> rows) : rows_(std::move(rows)) {}
  // Row n (from 1); an empty row when there are fewer.
  const Row& operator[](size_t n) const;
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  void Append(const Rows& more);
  void Add(Row row) { rows_.push_back(std::move(row)); }
  void clear() { rows_.clear(); }

 private:
  std::vector<Row> rows_;
};

// The one way a reply's text, or any text that ought to hold a number,
// becomes one; it never throws. Blanks and line ends around the number are
// allowed, then an optional sign and digits, and for a floating T one
// decimal point. Anything else is no number, and so is a number that T
// cannot hold: an id of twenty digits is no long long.
template <typename T>
requires std::integral<T> || std::floating_point<T> std::optional<T> ReadNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  size_t from = text.find_first_not_of(kBlanks);
  if (from == std::string_view::npos) return std::nullopt;
  text = text.substr(from, text.find_last_not_of(kBlanks) - from + 1);
  if constexpr (std::floating_point<T>) {
    std::optional<double> n = platform::ParseNumber(text);
    if (!n) return std::nullopt;
    return static_cast<T>(*n);
  } else {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }
}

// The pieces between separators; a last piece counts only when not empty.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string trim(std::string_view text);
// The entity and percent decoding that replies get before they are cut.
std::string DecodeReply(std::string_view text);

inline constexpr const char* kRowSeparator = "Æ";
inline constexpr const char* kColumnSeparator = "ç";

struct DataSetOptions {
  std::string rowSeparator = kRowSeparator;
  std::string columnSeparator = kColumnSeparator;
  bool keep = false;  // append after the rows already there
};

// Checks a reply as ReplyIsUsable does (each refusal has its alert, and the
// rows are left alone: false), then decodes and cuts it.
bool LoadDataSet(const NetworkResponseEvent& reply, Rows& rows, const DataSetOptions& options = {});
// A "|"/"¬" reply, unchecked. Without columns each row is (its number, its text).
Rows GetListDatasetFromResponse(std::string_view text, bool withColumns = false, std::string_view rowSeparator = "|",
                                std::string_view columnSeparator = "¬");
// The one judgement of a reply to a load, with its alerts; true when the
// reply may be read. A failed request (after the link's resend, or one too
// long to send) gets the network alert, or "Not Saved" for a save that
// failed twice; a refused account gets the account alert; a web page gets
// the network alert too, since it is a server's error page and never the
// home's answer, and nothing of it may be drawn, kept or sent back.
bool ReplyIsUsable(const NetworkResponseEvent& reply);
// The same without the judgement of a web page, for a reply that its
// caller judges further and whose page that judgement refuses with an alert
// of its own: a save (SaysSuccess, SaysFailure), a reader of JSON or of
// numbers.
bool ReplyArrived(const NetworkResponseEvent& reply);
// The alert of a failed request, "Network Connection Error".
void ShowNetworkAlert();
// The one judgement of a refused account: the home answers "User Not
// Active" (anywhere in the reply) to a member of staff whose account it
// has closed.
bool IsAccountRefused(std::string_view reply);
// Its alert, "Account Not Active"; with a listener, the listener hears the OK.
void ShowAccountNotActive();
void ShowAccountNotActive(const platform::Guard& owner, DialogListener onClose);
// The alert of a save that failed twice in transport: nothing was saved,
// and the entries stay for another try.
void ShowNotSavedAlert();
// The one judgement of whether the home did a save.
//
// A web page (the reply holds "<html" or "<!doctype html", in any case) is
// never the home's answer but a server's error page, whatever words it
// quotes.
bool IsWebPage(std::string_view reply);
// What an alert may quote of a reply, where it puts the home's own words
// in front of the user: a web page is no answer of the home's, and none of
// its markup (nor a "SUCCESS" that it quotes) is shown.
std::string QuotedReply(std::string_view reply);
// Whether the reply gives the success word, written as given, as the home's
// "done": not inside a word that begins "un", "in", "non" or "not" right
// before it ("UNSUCCESSFUL"), nor after a "not", "no", "never", "cannot" or
// a word ending in "n't" earlier in its clause ("Save NOT SUCCESSFUL:
// database timeout"), in any case; and not in a web page.
bool SaysSuccess(std::string_view reply, std::string_view word);
// Whether it gives any of the words so.
bool SaysSuccess(std::string_view reply, const std::vector<std::string>& words);
// Whether the home says it did not do what was asked: the reply holds
// "fail" in any case ("FAILED", "Failed - ..."), denies a success ("not
// saved", "Unsuccessful", "INCOMPLETE"), or is a web page. Saves whose
// success has no word of its own of the home take every other reply as done.
bool SaysFailure(std::string_view reply);
// Whether a reply takes a save whose success has no word of its own: it
// says something (an empty or blank reply is no confirmation) and nothing
// of failure.
bool SaysNoFailure(std::string_view reply);
// Whether the home took a save whose success has no word of its own: a
// reply that cannot be used gets its alert (the connection, an inactive
// account), and one that says it failed, or says nothing at all (empty or
// blank: no confirmation), gets the alert given here.
bool SaveTaken(const NetworkResponseEvent& reply, const std::string& failedTitle, const std::string& failedText);

// Value lists of drop-downs and pickers: rows of (value, text).
void TransferList(const std::string& structureName, Rows& target, const Rows& source, const Rows& seed = {});
std::string GetListItem(const Rows& list, const std::string& wanted, const std::string& mode = "");

}  // namespace core
