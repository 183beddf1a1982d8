/*
 * Converts between the texts the home keeps for a custom kind and what the designer works with.
 * ReadCustomTypeDesign or From fills the design, whose numbers and flags stay texts that On,
 * Pictures and CareReview interpret when asked. For a save, CheckComment has to pass before
 * CommentToPost packs the comment, and NewTypeId then takes the id out of the reply. Nothing here
 * keeps state between calls.
 */
#include "custommonitoring/custom_type_design.h"

#include <algorithm>

namespace custommonitoring {

// Copies each text as it came, untrimmed, so a field nobody edits can be posted back unchanged.
// Only hasImage is turned into a bool, by an exact match with "1".
CustomTypeDesign CustomTypeDesign::From(const core::Row& r) {
  CustomTypeDesign d;
  d.id = r[1];
  d.monName = r[3];
  d.description = r[4];
  d.messageBox = r[5];
  d.hasImage = r[6] == "1";
  d.custType = r[7];
  d.includeDateTime = r[8];
  d.mustUseQRCodes = r[9];
  d.careReviewId = r[10];
  d.loadPreviousData = r[11];
  d.commentType = r[12];
  d.commentList = r[13];
  d.commentTemplate = r[14];
  d.noPictures = r[15];
  d.includeHealthIssue = r[16];
  d.includeRedFlag = r[17];
  d.defaultFreqDays = r[18];
  d.defaultSubFreqHours = r[19];
  d.customTimes = r[20];
  d.postponeDays = r[21];
  d.hoursThreshold = r[22];
  d.targetShift = r[23];
  d.promptToSave = r[26];
  return d;
}

bool CustomTypeDesign::On(const std::string& flag) { return core::trim(flag) == "1"; }

bool CustomTypeDesign::DescriptionAsAlert() const {
  return core::ReadNumber<long long>(core::trim(messageBox)).value_or(0) != 0;
}

int CustomTypeDesign::Pictures() const {
  // Unreadable text counts as 0 and the rest is clamped: "x" gives 0, "2" gives 2, "9" gives 3.
  return static_cast<int>(std::clamp<long long>(core::ReadNumber<long long>(core::trim(noPictures)).value_or(0), 0, 3));
}

long long CustomTypeDesign::CareReview() const {
  return core::ReadNumber<long long>(core::trim(careReviewId)).value_or(0);
}

std::optional<CustomTypeDesign> ReadCustomTypeDesign(const core::Rows& rows) {
  // Rows and fields count from 1 here, and the emptiness test comes first so that rows[1] is read
  // only when there is a row.
  if (rows.empty() || core::trim(rows[1][1]).empty()) return std::nullopt;
  CustomTypeDesign design = CustomTypeDesign::From(rows[1]);
  design.id = core::trim(design.id);
  return design;
}

DesignerLists ReadDesignerLists(const core::Rows& rows) {
  DesignerLists lists;
  lists.selectLists.push_back(platform::List{kNoListValue, "<< Please Select >>", 0});
  lists.selectLists.push_back(platform::List{kNewListValue, ">>> Create New List >>>", 0});
  lists.careReview.push_back(platform::List{"0", "None"});
  for (const core::Row& row : rows) {
    if (row[1] == "SelectLists")
      lists.selectLists.push_back(platform::List{row[2], row[3], row[4] == "1" ? 1 : 0});
    else if (row[1] == "CareReview")
      lists.careReview.push_back(platform::List{row[2], row[3]});
  }
  return lists;
}

core::ChoiceList PictureChoiceList() {
  return {platform::List{"0", "None"}, platform::List{"1", "Support 1 Picture"},
          platform::List{"2", "Support 2 Pictures"}, platform::List{"3", "Support 3 Pictures"}};
}

core::ChoiceList CommentOptions() {
  return {platform::List{"None", "None"}, platform::List{"Free Text", "Allow Free Text Entry"},
          platform::List{"Simple List", "Simple List"}, platform::List{"Comment Builder", "Comment Builder"}};
}

// Lists are known by name, so any number is taken for one of the drop-down's own values, such as
// kNoListValue or kNewListValue. A list whose name is itself a number therefore counts as none
// chosen.
bool NamesNoList(const std::string& value) { return value.empty() || core::ReadNumber<double>(value).has_value(); }

CommentLists ReadCommentLists(const std::string& commentType, const std::string& commentList) {
  CommentLists lists;
  std::vector<std::string> pieces = core::split(commentList, "|");
  if (commentType == "Simple List") {
    lists.lists[0] = pieces.empty() ? "" : pieces[0];
    return lists;
  }
  for (size_t n = 0; n < 4; ++n) {
    if (2 * n < pieces.size()) lists.prompts[n] = pieces[2 * n];
    // Each piece is tested by itself, so a short text leaves the rest at the defaults:
    // "Mood|Moods" fills only the first pair, and the other three lists stay at kNoListValue.
    if (2 * n + 1 < pieces.size()) lists.lists[n] = pieces[2 * n + 1];
  }
  return lists;
}

std::string SimpleListName(const std::string& commentList) {
  std::vector<std::string> pieces = core::split(commentList, "|");
  if (pieces.empty()) return "";
  return pieces.size() == 1 ? pieces[0] : pieces[1];
}

std::string JoinCommentLists(const CommentLists& lists) {
  std::string text;
  // The defaults with a first prompt "Mood" and list "Moods" give "Mood|Moods||-1||-1||-1|". Blank
  // pairs are written too, as the reader goes by position.
  for (size_t n = 0; n < 4; ++n) text += lists.prompts[n] + "|" + lists.lists[n] + "|";
  return text;
}

std::optional<CommentProblem> CheckComment(const std::string& commentType, const CommentLists& lists,
                                           const std::string& templateText) {
  if (commentType == "Simple List") {
    if (NamesNoList(lists.lists[0]))
      return CommentProblem{"Simple List Not Selected", "Please select a simple list in order to save your progress.",
                            1};
    return std::nullopt;
  }
  if (commentType != "Comment Builder") return std::nullopt;
  if (lists.prompts[0].empty())
    return CommentProblem{"Enter List 1 Prompt", "You must enter a prompt for the select list 1.", 1};
  if (NamesNoList(lists.lists[0])) return CommentProblem{"Select List 1", "Your must select a list for list 1.", 1};
  for (int n = 2; n <= 4; ++n) {
    // Lists 2 to 4 are optional, but only as a pair: both present or both absent passes. A second
    // prompt "Diet" with its list still at "-1" fails with block 2, which tells the caller where
    // to scroll.
    bool prompt = !lists.prompts[n - 1].empty(), list = !NamesNoList(lists.lists[n - 1]);
    if (prompt != list) {
      std::string number = std::to_string(n);
      return CommentProblem{
          "Optional List " + number,
          "For list " + number + " you must either enter a prompt and select a list, or clear the prompt and list.", n};
    }
  }
  if (templateText.size() <= 5)
    return CommentProblem{"No Templated Note Entered", "You must enter a note template for this comment type. ", 5};
  return std::nullopt;
}

CommentFields CommentToPost(const std::string& commentType, const CommentLists& lists,
                            const std::string& templateText) {
  if (commentType == "Simple List") return {lists.lists[0], ""};
  if (commentType == "Comment Builder") return {JoinCommentLists(lists), templateText};
  return {};
}

std::optional<std::string> NewTypeId(const std::string& reply) {
  size_t at = reply.find(';');
  if (at == std::string::npos) return std::nullopt;
  std::string piece = reply.substr(at + 1);
  // Cuts at the next ";" if there is one; otherwise find gives npos and substr keeps the whole
  // piece. "COMPLETED;57;x" yields 57, "COMPLETED;0" yields nothing.
  piece = piece.substr(0, piece.find(';'));
  std::optional<long long> id = core::ReadNumber<long long>(piece);
  if (!id || *id <= 0) return std::nullopt;
  return std::to_string(*id);
}

std::string NameForCheck(const std::string& name) { return name.substr(0, 20); }

core::ScheduleEditorOptions DefaultScheduleOptions() {
  return {.days = core::ScheduleDayList({31, 45}),
          .hours = core::ScheduleHoursList(20),
          .postponeAndThreshold = true,
          .kindSwitch = core::KindSwitch::FromStart,
          .offList = core::OffListValue::Blank,
          .shiftAboveThreeIsDay = false,
          .frequencyCaption = "Default frequency of monitoring: ",
          .shiftCaption = "Default time when monitoring takes place: ",
          .noWindowsTitle = "No Custom Times",
          .noWindowsText = "You have selected to monitoring based on time, but have not entered any custom times."};
}

}  // namespace custommonitoring
