/*
 * Turns the home's replies into the overlay's records and a proposal into the body of a request,
 * without drawing or keeping any state. Replies are decoded and cut into rows or fields first, and
 * numbers are then read with a fallback, so a malformed number ends as a default. The level runs
 * through all of it as a whole number, and the words for it are looked up only for display.
 */
#include "carereview/review_info_rules.h"

#include "careplan/replies.h"
#include "core/link/builders.h"

namespace carereview {

namespace {

// "&amp;" made "&", then the percent decoding; nothing else.
const careplan::CutOptions kDecoding{.dropCarriageReturns = false};

// The position in this array is the level itself, so the order matters, and the bound of 5 used
// below must follow any change in length.
constexpr const char* kChoiceTexts[] = {"Not Set", "No Need", "Low Need", "Medium Need", "High Need", "Very High Need"};

// Fields count from 1. Empty rows are dropped, and only the id is trimmed; the name stays as it
// came.
std::vector<NamedId> Named(const core::Rows& rows) {
  std::vector<NamedId> named;
  for (const core::Row& r : rows)
    if (!r.empty()) named.push_back({core::trim(r[1]), r[2]});
  return named;
}

}  // namespace

CareReviewInfoParams CareReviewInfoParams::From(const platform::Params& params) {
  // A field that is missing or no number leaves the member at its default. The two keys must match
  // those AsParams writes.
  CareReviewInfoParams p;
  if (auto id = core::ReadNumber<long long>(platform::Field(params, "clientID").Text())) p.clientID = *id;
  if (auto id = core::ReadNumber<int>(platform::Field(params, "sectionID").Text())) p.sectionID = *id;
  return p;
}

platform::Params CareReviewInfoParams::AsParams() const {
  return platform::MakeParams({{"clientID", clientID}, {"sectionID", sectionID}});
}

// These words are shorter than the choice texts: level 2 is "Low" here but "Low Need" in the list.
std::string LevelWord(int level) {
  switch (level) {
    case 1:
      return "No Need";
    case 2:
      return "Low";
    case 3:
      return "Medium";
    case 4:
      return "High";
    case 5:
      return "Very High";
    default:
      return "";
  }
}

core::ChoiceList NeedChoices() {
  core::ChoiceList list;
  for (int level = 0; level <= 5; ++level)
    list.push_back(core::ChoiceRow{platform::Value(std::to_string(level)), platform::Value(kChoiceTexts[level])});
  return list;
}

std::string NeedChoiceText(int level) { return level >= 0 && level <= 5 ? kChoiceTexts[level] : ""; }

bool IsNoReviewReply(std::string_view reply) {
  return reply == "No Care Review Section Exists" || reply == "No Care Review Exists";
}

CareReviewSectionInfo CareReviewSectionInfo::Read(std::string_view reply) {
  core::Row r(core::split(careplan::CleanReply(reply, kDecoding), core::kColumnSeparator));
  // "3çEats littleçWeigh weeklyçNurse" gives level 3, the two texts and "Nurse" as LastReviewed. A
  // level of "-1" is kept, and makes HasLevel false.
  return {.LevelofNeed = core::ReadNumber<int>(r[1]).value_or(0),
          .CarePlan = r[2],
          .ActionPlan = r[3],
          .LastReviewed = r[4]};
}

std::vector<NamedId> ReadResidents(std::string_view reply) {
  // Copies the shared options and changes just the separators, so residents and sections are
  // decoded alike.
  careplan::CutOptions pipes = kDecoding;
  pipes.rowSeparator = "|";
  pipes.columnSeparator = "¬";
  return Named(careplan::CutReply(reply, pipes));
}

std::vector<NamedId> ReadSections(std::string_view reply) { return Named(careplan::CutReply(reply, kDecoding)); }

std::string ProposalBody(const Proposal& p) {
  const bool overview = p.sectionID == kOverviewSection;
  // The staff index and the picture id go unescaped only as whole numbers.
  auto whole = [](const std::string& text) {
    auto n = core::ReadNumber<long long>(text);
    // "42" passes as "42", while "" or "abc" becomes "0", the same value that stands for no
    // signature.
    return n ? std::to_string(*n) : std::string("0");
  };
  core::NetworkParamsBuilder body;
  body.AppendRaw("ClientID", std::to_string(p.clientID))
      .AppendRaw("proposeStaffID", whole(p.staffIndex))
      .AppendRaw("SectionID", std::to_string(p.sectionID))
      .AppendRaw("proposedLevelOfNeed", std::to_string(overview ? 0 : p.level))
      .Append("proposedPresent_Overview", p.present)
      .Append("proposedActions", overview ? std::string() : p.actions)
      .AppendRaw("SigImageID", whole(p.sigImageID));
  return body.postString();
}

ProposalOutcome JudgeProposal(std::string_view reply) {
  // The longer reply is tested first, so it counts as Processed whatever the test for plain
  // "Completed" would make of it.
  if (core::SaysSuccess(reply, "Completed - Processed")) return ProposalOutcome::Processed;
  if (core::SaysSuccess(reply, "Completed") || core::SaysSuccess(reply, "Review Ongoing"))
    return ProposalOutcome::Queued;
  return ProposalOutcome::Unknown;
}

}  // namespace carereview
