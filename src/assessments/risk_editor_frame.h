#pragma once
// The frame of the risk assessment editors, each of which records a new
// assessment of one kind for one resident. It stands on the kit's editor
// frame (core/editor_screen.h), which draws the header, the band with the
// "Risk Assessments" badge, a scrolling form area and the "Cancel Changes" /
// "Save Changes" bar. It loads the resident, finds the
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
//   burns and scalds  both levels for every area   fld per area x 3             txtStaffID    SUCCESS
//   manual handling   build, 16 texts of 3 bytes   height, weight, fld3..18     txtStaffID    SUCCESS
//   PEEPs             five texts, 1 1 1 5 5 bytes  Zone .. Evac                 txtStaffID    SUCCESS
//
// A home's own kinds (one editor for them all, `kind` kFirstHomeDefinedKind)
// differ from the fixed ones in three ways: the kind is the `Type`
// parameter and its row is found by that type as text, not by name; its
// rows come from GetRiskAssessment2 with the resident's id besides; and its
// body puts the kind's fields first, then AssessmentType, ClientID and the
// staff field:
//
//   checks        no answer over 8000 bytes
//   body          RiskAssessmentDetail, GenericTextEntry, OverallRisk,
//                 AssessmentType, ClientID
//   staff field   CurrentStaffID
//   success       COMPLETED
//
// Its title names the kind by the home's own name.
#include <optional>
#include <string>
#include <vector>

#include "assessments/risk_records.h"
#include "core/editor_screen.h"
#include "platform/display.h"

namespace assessments {

struct RiskEditorShape {
  int kind = 0;  // a RiskTypeID
  // After the resident's name in the form's title.
  std::string title;
  std::string command;
  std::string successWord = "SUCCESS";
  std::string staffField = "txtStaffID";
};

class RiskEditor : public core::EditorScreen {
 public:
  explicit RiskEditor(RiskEditorShape shape);

  static constexpr double kFormWidth = 924;

 protected:
  // Draws the form from Rows() into `form`, from `top`; gives its bottom.
  virtual double BuildForm(platform::DisplayObject form, double top) = 0;
  // The kind's own fields, each "&name=value", escaped as they must be.
  // The kind's checks are the frame's Check(), run before the question.
  virtual std::string Fields() const = 0;

  const std::vector<RiskAssessmentDetailRow>& Rows() const { return rows_; }
  const std::string& ClientId() const { return clientId_; }
  const std::string& Type() const { return type_; }

 private:
  void Opening(const platform::Params& params) final;
  void DrawForm() final;
  std::optional<core::SaveOptions> SaveRequest() final;

  bool ReadResident(const std::string& reply);
  bool ReadKinds(const std::string& reply);

  RiskEditorShape shape_;
  std::string clientId_, type_, name_, title_;
  std::optional<RiskAssessmentSummaryRow> kindRow_;
  std::vector<RiskAssessmentDetailRow> rows_;
};

}  // namespace assessments
