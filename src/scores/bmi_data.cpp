/*
 * Turns replies about BMI, weights and health issues into records of plain text, and prepares such
 * text for posting back. The readers restore ampersands, unescape, cut into rows and fields and
 * pick fields by position. Numbers are parsed only when asked for, so text that is no number is
 * kept but yields no value.
 */
#include "scores/bmi_data.h"

#include "core/toolkit/replies.h"
#include "platform/http.h"
#include "platform/value.h"

namespace scores {
using namespace core;
namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so "&amp;amp;" becomes "&amp;" and not "&".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::vector<std::vector<std::string>> Cut(const std::string& text, std::string_view rows, std::string_view fields) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : split(text, rows)) out.push_back(split(row, fields));
  return out;
}

// Fields count from 1, and n must not be 0. A row that is too short gives an empty text.
std::string Field(const std::vector<std::string>& row, size_t n) { return n <= row.size() ? row[n - 1] : ""; }

// Zero counts as not known: "0" gives no value, "22.5" gives 22.5.
std::optional<double> AboveZero(const std::string& text) {
  auto n = platform::ParseNumber(text);
  if (!n || *n <= 0) return std::nullopt;
  return n;
}

}  // namespace

std::optional<double> BMIData::KnownBmi() const { return AboveZero(BMIValue); }
std::optional<double> BMIData::KnownWeightLoss() const { return AboveZero(WeightLoss); }
// Here zero is a real score and is kept.
std::optional<double> BMIData::BaseWaterlow() const { return platform::ParseNumber(WaterlowScore); }

BMIData ReadBMIData(std::string_view reply) {
  std::string text = Replaced(Replaced(std::string(reply), "&#x0D;", ""), "&amp;", "&");
  auto rows = Cut(platform::Unescape(text), kRowSeparator, kColumnSeparator);
  if (rows.empty()) return {};
  const auto& r = rows.front();
  return {.ValueID = Field(r, 1),
          .Desc = Field(r, 2),
          .BMIValue = Field(r, 3),
          .WeightLoss = Field(r, 4),
          .WaterlowScore = Field(r, 5)};
}

std::vector<WeightRow> ReadWeights(std::string_view reply) {
  std::vector<WeightRow> weights;
  for (const auto& r :
       Cut(platform::Unescape(Replaced(std::string(reply), "&amp;", "&")), kRowSeparator, kColumnSeparator))
    weights.push_back({.DTS = Field(r, 1), .Weight = Field(r, 2)});
  return weights;
}

std::vector<HealthIssueChoice> ReadHealthIssues(std::string_view reply) {
  std::vector<HealthIssueChoice> issues;
  for (const auto& r : Cut(platform::Unescape(Replaced(std::string(reply), "&amp;", "&")), "|", "¬"))
    issues.push_back({.CommentID = Field(r, 1), .Comment = Field(r, 2)});
  return issues;
}

std::string AsPosted(const std::string& serverText) {
  // One other character sends the whole text through escaping: "72.5" is returned unchanged,
  // "72,5" is escaped.
  for (char c : serverText)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-')) return platform::EscapeForServer(serverText);
  return serverText;
}

}  // namespace scores
