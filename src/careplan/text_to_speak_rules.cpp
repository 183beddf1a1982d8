/*
 * Fills one utterance from its two arguments alone: the model "iPad" gets rate 0.5, "iPad Pro" or
 * "ipad" gets 1.
 */
#include "careplan/text_to_speak_rules.h"

namespace careplan {

platform::Utterance ReadAloudUtterance(const std::string& text, const std::string& deviceModel) {
  return {.text = text,
          .language = "en-US",
          .pitch = 1,
          .rate = deviceModel == "iPad" ? 0.5 : 1,
          .volume = 1,
          .id = kReadAloudId};
}

}  // namespace careplan
