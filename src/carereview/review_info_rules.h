#pragma once
// What the review information overlays read and send, apart from any
// drawing: the level-of-need words, the home's record of one section, the
// change a carer proposes and how the home answers it.
#include <string>
#include <string_view>
#include <vector>

#include "carereview/section_ids.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"

namespace carereview {

// The level word shown after "Current Level of Need:" (1 "No Need" to 5
// "Very High"); nothing for 0 or any other value.
std::string LevelWord(int level);
// The choices of "New Level of Need:", 0 "Not Set" to 5 "Very High Need".
core::ChoiceList NeedChoices();
// The choice text of a level; "" for a value outside 0 to 5.
std::string NeedChoiceText(int level);

// The two replies for a resident or section without a review, as the home
// words them. They are compared whole, before any decoding.
bool IsNoReviewReply(std::string_view reply);

// One section of the resident's current review. A level below 0 marks a
// section without one (the overview), shown as one text.
struct CareReviewSectionInfo {
  int LevelofNeed = 0;
  std::string CarePlan;    // the present situation (the overview's text)
  std::string ActionPlan;  // the support action plan
  std::string LastReviewed;

  bool HasLevel() const { return LevelofNeed >= 0; }
  // One record, fields at "ç", no row mark, decoded first. A level that is
  // no whole number reads as 0 (no level word).
  static CareReviewSectionInfo Read(std::string_view reply);
};

// A resident of the overlay's list (field 1 the client id, 2 the name) or a
// section of its section list (1 the id, 2 the name).
struct NamedId {
  std::string id, name;
};
// The rows of a "|"/"¬" or "Æ"/"ç" list after the overlay's decoding.
std::vector<NamedId> ReadResidents(std::string_view reply);
std::vector<NamedId> ReadSections(std::string_view reply);

// A proposed change to one section, as the form holds it.
struct Proposal {
  long long clientID = 0;
  std::string staffIndex;
  CareReviewSectionID sectionID = 0;
  int level = 0;
  std::string present, actions;
  // The stored signature's id on the home; "0" without one.
  std::string sigImageID = "0";
};
// The body of SaveCRQuiddleChanges: the overview carries no level and no
// actions, whatever the form held; free texts escaped.
std::string ProposalBody(const Proposal& proposal);

enum class ProposalOutcome { Processed, Queued, Unknown };
// "Completed - Processed": a new review was made of it; "Completed" or
// "Review Ongoing": queued for review; anything else (a refusal, an error
// page) is no success.
ProposalOutcome JudgeProposal(std::string_view reply);

}  // namespace carereview
