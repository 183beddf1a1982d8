#pragma once
// A custom kind of monitoring as the home describes it in one row of
// GetCustomMonitoringData: its name, description, icon, form type, the
// options of its multi-resident form, its comment and its default schedule.
// The designer edits a copy of it and posts it whole, so every value stays
// the text it came as; the recording and the form preview read it too.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/schedule_editor.h"

namespace custommonitoring {

struct CustomTypeDesign {
  std::string id;  // with hasImage, the icon's picture id too
  std::string monName, description;
  std::string messageBox;  // "0" at the top of the recording, "1" a message on start
  bool hasImage = false;
  std::string custType;  // "Multi Form" or "Single Form"
  std::string includeDateTime, mustUseQRCodes, careReviewId, loadPreviousData;
  std::string commentType, commentList, commentTemplate;
  std::string noPictures, includeHealthIssue, includeRedFlag;
  std::string defaultFreqDays, defaultSubFreqHours, customTimes, postponeDays, hoursThreshold, targetShift;
  std::string promptToSave;

  static CustomTypeDesign From(const core::Row& row);

  // The values as the recording uses them: a flag is on when it is 1.
  static bool On(const std::string& flag);
  bool DescriptionAsAlert() const;  // otherwise the description stands in a box at the top
  int Pictures() const;             // 0 to 3
  long long CareReview() const;     // the care review section, 0 for none
};

// The first row of a GetCustomMonitoringData reply; a row without an id is
// no design.
std::optional<CustomTypeDesign> ReadCustomTypeDesign(const core::Rows& rows);

// The lists the designer offers, from GetCustomMonitoringLists: the lookup
// lists a comment may use (after "<< Please Select >>" and ">>> Create New
// List >>>"; the third field of each row is 1 for a list that can be viewed
// and edited) and the care review's sections (after "None").
struct DesignerLists {
  core::ChoiceList selectLists, careReview;
};
DesignerLists ReadDesignerLists(const core::Rows& rows);
inline constexpr const char* kNoListValue = "-1";
inline constexpr const char* kNewListValue = "0";

core::ChoiceList PictureChoiceList();
core::ChoiceList CommentOptions();

// A list drop-down's value that names no list: empty, "-1", "0" or any number.
bool NamesNoList(const std::string& value);

// The comment as the kind keeps it: a simple list names one list; the
// comment builder has four prompts and lists, each followed by "|" in the
// order prompt 1, list 1, ... prompt 4, list 4.
struct CommentLists {
  std::vector<std::string> prompts = {"", "", "", ""};
  std::vector<std::string> lists = {kNoListValue, kNoListValue, kNoListValue, kNoListValue};
};
CommentLists ReadCommentLists(const std::string& commentType, const std::string& commentList);
std::string JoinCommentLists(const CommentLists& lists);

// The recording's simple list: the only piece of the kind's CommentList, or
// its second piece when there are more (a trailing "|" adds no piece).
std::string SimpleListName(const std::string& commentList);

// The first failed check of the comment before a save, with the block it
// concerns (0 the comment type, 1 to 4 a list, 5 the template).
struct CommentProblem {
  std::string title, text;
  int block = 0;
};
std::optional<CommentProblem> CheckComment(const std::string& commentType, const CommentLists& lists,
                                           const std::string& templateText);

// What the kind posts for its comment: CommentList and the template.
struct CommentFields {
  std::string commentList, commentTemplate;
};
CommentFields CommentToPost(const std::string& commentType, const CommentLists& lists, const std::string& templateText);

// A new kind's id from the save's reply: the piece after the first ";", up
// to a further one; none when it is not a number above 0.
std::optional<std::string> NewTypeId(const std::string& reply);

// The name check and the sample button take the name's first 20 characters.
std::string NameForCheck(const std::string& name);

// How a kind's default schedule is edited, in the designer's third step and
// in the frequency overlay alike: the choices and captions. Each places it
// and adds its own hooks.
core::ScheduleEditorOptions DefaultScheduleOptions();

}  // namespace custommonitoring
