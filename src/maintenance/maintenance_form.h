#pragma once
// The one form of a maintenance issue: for logging a new issue
// (maintenanceLogIssue) and for reading, answering, closing and reopening an
// issue of the list (maintenanceViewIssue). Both stand on the kit's editor
// frame; this class holds what they share: the rows (a caption at the left,
// its field beside it), the location field, the long texts, the drop-downs,
// the two checks before a save, the words of a save's notice and failure,
// and taking it all away again.
//
// |                  | a new issue                          | an issue of the list                          |
// |------------------|--------------------------------------|-----------------------------------------------|
// | title            | "Log a Maintenance Issue..."         | "Maintenance Issue"                           |
// | loads            | none                                 | the issue; again after every post and step    |
// | rows             | location, description, priority,    | location, description, added by, priority,    |
// |                  | the photo to take                    | status, closed by (once closed), response,    |
// |                  |                                      | last updated, the stored photo                |
// | foot             | "Log Issue"                          | "Update Issue" (open) or "Re-Open" (closed);  |
// |                  |                                      | "Next >>" while issues of the list follow     |
// | before the post  | the question "Save Issue?"           | no question                                   |
// | posts            | UpdateMaintenanceIssue (a new issue) | UpdateMaintenanceIssue2, ReopenMaintenanceIssue |
// | after a save     | back to the maintenance home         | the same issue, or the next, loaded again     |
#include <string>
#include <vector>

#include "core/editor_screen.h"
#include "maintenance/maintenance_issue.h"

namespace maintenance {

class MaintenanceForm : public core::EditorScreen {
 public:
  MaintenanceForm(std::string title, std::vector<core::EditorButton> foot, std::vector<core::EditorLoad> loads = {});

 protected:
  // Where the fields stand in the form: their left edge and the width of
  // the long texts.
  static constexpr double kFieldLeft = 300, kTextWidth = 560, kTextHeight = 150;
  // The rows, each at a height of the form and drawn into Form().
  void Caption(const std::string& text, double y);
  void LocationRow(const std::string& text, double y);
  // The long texts, their boxes beginning at y; each gives the foot of its
  // box.
  double DescriptionRow(const std::string& text, double y);
  double ResponseRow(const std::string& text, double y);
  // The drop-downs, at the value given (shown as it is, listed or not).
  void PriorityRow(const std::string& value, double y);
  void StatusRow(const std::string& value, double y);
  void ValueRow(const std::string& caption, const std::string& value, double y);

  // What the form holds now (a field it lacks reads as empty).
  IssueEntries Entries() const;
  // An empty location, then an empty description, each with its alert.
  bool CheckEntries() const;
  // A save of the form, with its notice and its failure's words.
  static core::SaveOptions Saving(const std::string& command, const std::string& body);

  void LeaveForm() override;

 private:
  double LongText(const std::string& caption, const std::string& id, const std::string& text, double y);
  void ChoiceRow(const std::string& caption, const std::string& name, const std::vector<std::string>& choices,
                 const std::string& value, double y);
};

}  // namespace maintenance
