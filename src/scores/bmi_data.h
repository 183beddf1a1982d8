#pragma once
// What the score screens load about a resident before their form is built:
// the health issues an assessment can be tied to, the server's BMI row and
// the recorded weights, each read from its reply text once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scores {

// The one row of GetBMIDetails. Every field is the server's text.
struct BMIData {
  std::string ValueID;
  std::string Desc;           // shown as it stands
  std::string BMIValue;       // kg/m²; 0 or less: no BMI known
  std::string WeightLoss;     // per cent; 0 or less: no loss known
  std::string WaterlowScore;  // the server's base Waterlow score

  // The BMI and the loss when they read as numbers above 0.
  std::optional<double> KnownBmi() const;
  std::optional<double> KnownWeightLoss() const;
  // The base score when it reads as a number.
  std::optional<double> BaseWaterlow() const;
};

struct WeightRow {
  std::string DTS;     // the day it was recorded, as the server writes it
  std::string Weight;  // kilograms, as the server writes it
};

struct HealthIssueChoice {
  std::string CommentID;  // the issue's id
  std::string Comment;    // its text
};

// The first row of a GetBMIDetails reply: "&#x0D;" removed, "&amp;" made
// "&", the whole text unescaped, then cut at "Æ" and "ç". A reply without a
// row gives an empty BMIData.
BMIData ReadBMIData(std::string_view reply);
// A GetWeightDetails reply: "&amp;" made "&", unescaped, cut at "Æ" and "ç".
std::vector<WeightRow> ReadWeights(std::string_view reply);
// A HealthIssues reply: "&amp;" made "&", unescaped, cut at "|" and "¬".
std::vector<HealthIssueChoice> ReadHealthIssues(std::string_view reply);

// A text of the server posted back in an unescaped body. A plain number
// travels as it came; anything else is escaped, so that a reply can never
// add or cut fields of the record.
std::string AsPosted(const std::string& serverText);

}  // namespace scores
