#pragma once
// The words of a built comment. The carer chooses how the resident
// responded and marks the actions done; the comment is a line naming the
// response and, when any action was done, a sentence listing them. Which
// sentence depends on a keyword in the response's text.
#include <string>
#include <vector>

namespace recording {

struct CommentAction {
  std::string text;
  bool done = false;
};

// The sentence for responses that hold the keyword; the first rule that
// matches wins.
struct SentenceRule {
  std::string keyword;
  bool anyCase = false;
  std::string sentence;
};

struct CommentWording {
  std::vector<SentenceRule> rules;
  std::string otherwise = "The following actions were completed: ";
  // What follows the resident noun on the response line.
  std::string responseWord = " response: ";
};

// The wording of the care screens: "Accept" (assisted), "refused" in any
// case (attempted) and "Not Required" (done by the resident, who is named
// by `byWhom`, e.g. the site's lower-case resident noun).
CommentWording CareWording(const std::string& byWhom);

// The wording of the one-resident care forms: "Accept" (assisted),
// "refused" in any case (attempted), "no help" (done by the resident, named
// by `byWhom`); any other response lists what was completed.
CommentWording SingleCareWording(const std::string& byWhom);

// The wording of the activities: "with assistance", "refused" or
// "declined" in any case (offered but refused), "without assistance" (done
// by the resident, named by `byWhom`).
CommentWording ActivityWording(const std::string& byWhom);

// The block that the builder adds: residentNoun + the response word + the
// response, then, when an action is done, CR LF, the sentence, the done
// actions in list order joined by ", " and a full stop.
std::string BuildComment(const std::string& residentNoun, const std::string& response,
                         const std::vector<CommentAction>& actions, const CommentWording& wording);

// A comment made of ticked items alone: the heading, a line feed, the done
// items in list order joined by ", " and a full stop.
std::string ChecklistComment(const std::string& heading, const std::vector<CommentAction>& items);

// A comment field's text after a block is added: the block alone in an
// empty field, else the old text, CR LF and the block.
std::string AddToComment(const std::string& existing, const std::string& block);

}  // namespace recording
