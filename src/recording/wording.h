#pragma once
// The home's own words in screen texts. A text may name the shared wording
// fields in angle brackets, "No <ResidentPlural> Selected", and each stands
// for the field's value at the moment the text is shown, so that a table of
// texts can be written once for every home.
#include <string>

namespace recording {

// The text with "<ResidentNoun>", "<ResidentNounL>", "<ResidentPlural>",
// "<ResidentPluralL>" and "<CareNoun>" replaced by the fields' values.
std::string Worded(const std::string& text);

// A title and one sentence, as every alert of these screens has.
struct Alert {
  std::string title, text;
};
// Shows the alert with its words filled in.
void ShowAlert(const Alert& alert);

}  // namespace recording
