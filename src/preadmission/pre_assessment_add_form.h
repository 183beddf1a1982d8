#pragma once
// The form that adds a pre-admission assessment, over a dark layer on the
// assessments home: from scratch, or from an enquiry the home has received,
// whose contact and names it copies in. A touch on the layer outside the
// form closes it and drops what was entered; "Continue..." checks the form
// and hands over the body of the post, which the home sends at once.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "preadmission/pre_assessment_rows.h"

namespace preadmission {

class AddAssessmentForm {
 public:
  struct Lists {
    std::vector<PreAssessmentEnquiryRow> enquiries;
    std::vector<CareServiceGroupRow> groups;
  };

  // Opens an empty form into `parent`; nothing when it is open already.
  void Open(platform::DisplayObject parent, const Lists& lists, std::function<void(const std::string& body)> post);
  // Takes the form down with its fields, drop-downs, editor and calendar.
  void Close();
  bool IsOpen() const { return layer_.Exists(); }

 private:
  void DropDown(int row, int column, const std::string& caption, const std::string& name,
                std::vector<platform::List> list);
  void TextField(int row, int column, const std::string& caption, const std::string& id);
  void DateBox(int row, int column);
  void OpenCalendar();
  void EnquiryChosen();
  void Continue();

  Lists lists_;
  std::function<void(const std::string&)> post_;
  platform::DisplayObject layer_, form_, calendarLayer_, dobText_;
  std::string dob_;
};

}  // namespace preadmission
