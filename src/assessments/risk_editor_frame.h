#pragma once
// The frame of the risk assessment editors, each of which records a new
// assessment of one kind for one resident. The frame draws the header, the
// band with the "Risk Assessments" badge, a scrolling form area and the
// "Cancel Changes" / "Save Changes" bar. It loads the resident, finds the
// kind's row in the resident's list of assessments and asks for that
// assessment's rows (the kind's blank rows when none is on file), from
// which the editor draws its form prefilled; it asks "Continue?", posts
// the whole new assessment, and after the notice steps back to whoever
// opened it. An assessment is never changed in place.
//
// An editor is a shape and a few overrides:
//
//   class FallsEdit final : public RiskEditor {
//    public:
//     FallsEdit() : RiskEditor({.kind = kFalls, .title = " - New Falls Risk Assessment",
//                               .command = "Falls_Risk_Assessment"}) {}
//    private:
//     double BuildForm(platform::DisplayObject form, double top) override { ... }
//     std::string Fields() const override { return "&RiskData=" + ...; }
//   };
//
// What tells the editors apart:
//
//   editor            checks                       body after ClientID          staff field   success
//   general           a choice per category        fld1..N, Other               txtStaffID    SUCCESS
//   medication        none                         fld1..N-1, Other             txtStaffID    SUCCESS
//   falls             none                         RiskData                     txtStaffID    SUCCESS
//   bed rail          every question answered      Fld1..12, Dec                StaffID       SAVE SUCCESSFUL
//
// The home's own kinds find their row by type rather than by name and read
// the rows with the resident's id besides.
#include <string>
#include <vector>

#include "assessments/risk_records.h"
#include "core/screen.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace assessments {

struct RiskEditorShape {
  int kind = 0;  // a RiskTypeID
  // After the resident's name in the form's title.
  std::string title;
  std::string command;
  std::string successWord = "SUCCESS";
  std::string staffField = "txtStaffID";
};

class RiskEditor : public core::Screen {
 public:
  explicit RiskEditor(RiskEditorShape shape) : shape_(std::move(shape)) {}

  static constexpr double kFormWidth = 924;

 protected:
  // Draws the form from Rows() into `form`, from `top`; gives its bottom.
  virtual double BuildForm(platform::DisplayObject form, double top) = 0;
  // The kind's checks in order; the first failure shows its alert.
  virtual bool Check() { return true; }
  // The kind's own fields, each "&name=value", escaped as they must be.
  virtual std::string Fields() const = 0;
  virtual void LeaveForm() {}

  const std::vector<RiskAssessmentDetailRow>& Rows() const { return rows_; }
  const std::string& ClientId() const { return clientId_; }

 private:
  void Create(const platform::Params& params) final;
  void Show(platform::Phase phase) final;
  void Destroy() final;

  void ReadKinds();
  void ReadTemplate(const RiskAssessmentSummaryRow& row);
  void Stop();
  void Cancel();
  void Save();

  RiskEditorShape shape_;
  std::string clientId_, type_, name_;
  std::vector<RiskAssessmentDetailRow> rows_;
  bool built_ = false;
  platform::ScrollView scroll_;
};

}  // namespace assessments
