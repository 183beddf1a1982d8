/*
 * Composes comment text from a response and the actions marked done, as pure string work with no
 * state. A screen picks one of the three wordings, each an ordered rule list, and BuildComment
 * uses the first rule whose keyword is found in the response. ChecklistComment does without rules,
 * and AddToComment joins a finished block to the text already in a field.
 */
#include "recording/comments.h"

#include "core/toolkit/text_helpers.h"

namespace recording {
namespace {

bool Holds(const std::string& text, const SentenceRule& rule) {
  if (rule.anyCase) return core::LowerCase(text).find(core::LowerCase(rule.keyword)) != std::string::npos;
  return text.find(rule.keyword) != std::string::npos;
}

}  // namespace

// Keywords are matched as substrings, so "Accept" also catches "Accepted". With no fallback given
// here, a response that matches no rule gets the default sentence of CommentWording.
CommentWording CareWording(const std::string& byWhom) {
  return {.rules = {{"Accept", false, "The following actions were completed with assistance: "},
                    // A refusal is a refusal however the home's list spells it.
                    {"refused", true, "The following actions were attempted, but refused: "},
                    {"Not Required", false, "The following actions were completed by the " + byWhom + ": "}}};
}

CommentWording SingleCareWording(const std::string& byWhom) {
  return {.rules = {{"Accept", false, "The following activities were completed with assistance: "},
                    // As on the care screens, a refusal reads as one whatever its capitals.
                    {"refused", true, "The following actions were attempted, but refused: "},
                    {"no help", false, "The following actions were completed by the " + byWhom + ": "}},
          .otherwise = "The following activities were completed: "};
}

CommentWording ActivityWording(const std::string& byWhom) {
  // "with assistance" is not contained in "without assistance", because a space must follow
  // "with", so the first rule does not swallow the last.
  return {.rules = {{"with assistance", false, "The following activities were completed with assistance: "},
                    // Turning an activity down is a refusal however it is worded.
                    {"refused", true, "The following activities were offered, but refused: "},
                    {"declined", true, "The following activities were offered, but refused: "},
                    {"without assistance", false, "The following activities were completed by the " + byWhom + ": "}},
          .otherwise = "The following activities were completed: ",
          .responseWord = " user response: "};
}

namespace {

std::string DoneItems(const std::vector<CommentAction>& actions) {
  std::string done;
  for (const auto& a : actions)
    if (a.done) done += (done.empty() ? "" : ", ") + a.text;
  return done;
}

}  // namespace

std::string BuildComment(const std::string& residentNoun, const std::string& response,
                         const std::vector<CommentAction>& actions, const CommentWording& wording) {
  std::string block = residentNoun + wording.responseWord + response;
  std::string done = DoneItems(actions);
  if (done.empty()) return block;
  // The sentences end in ": " and the items follow directly. "Accepted" under CareWording with
  // Wash and Dress done gives "completed with assistance: Wash, Dress." on the second line.
  std::string sentence = wording.otherwise;
  for (const auto& rule : wording.rules)
    if (Holds(response, rule)) {
      sentence = rule.sentence;
      break;
    }
  return block + "\r\n" + sentence + done + ".";
}

std::string ChecklistComment(const std::string& heading, const std::vector<CommentAction>& items) {
  // Does not check that an item is done: with none the result is the heading, a line feed and ".".
  // CommentBuilder::Continue tests for that before calling.
  return heading + "\n" + DoneItems(items) + ".";
}

std::string AddToComment(const std::string& existing, const std::string& block) {
  return existing.empty() ? block : existing + "\r\n" + block;
}

}  // namespace recording
