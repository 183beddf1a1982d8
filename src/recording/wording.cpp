#include "recording/wording.h"

#include <utility>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"

namespace recording {

std::string Worded(const std::string& text) {
  auto& s = core::State();
  const std::pair<const char*, const platform::Value*> fields[] = {{"<ResidentNounL>", &s.ResidentNounL},
                                                                   {"<ResidentNoun>", &s.ResidentNoun},
                                                                   {"<ResidentPluralL>", &s.ResidentPluralL},
                                                                   {"<ResidentPlural>", &s.ResidentPlural},
                                                                   {"<CareNoun>", &s.CareNoun}};
  std::string out = text;
  for (const auto& [name, value] : fields) {
    std::string word = value->Text(), marker = name;
    for (size_t at = 0; (at = out.find(marker, at)) != std::string::npos; at += word.size())
      out.replace(at, marker.size(), word);
  }
  return out;
}

void ShowAlert(const Alert& alert) { core::ShowSimpleAlert(Worded(alert.title), Worded(alert.text)); }

}  // namespace recording
