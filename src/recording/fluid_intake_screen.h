#pragma once
// What the two newer fluid screens share, the beaker (fluid2) and the glass
// (fluid3): the resident's fluid summary above the form, the panel on the
// right with the date, time, total intake, health issue, comment and the
// buttons, and the save's checks. A member draws its measure on the left,
// adds rows of its own to the panel and writes its save.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <utility>

#include <utility>

#include <vector>

#include "recording/resident_record_screen.h"

namespace recording {

// A FluidIntakeFacts reply: who recorded the resident's last drink, and the
// totals since 7 am today and over the last 24 hours (ml), shown as sent.
// Fields that did not come read as empty.
struct FluidFacts {
  std::string lastRecordedBy, sinceSevenAm, lastDay;
};
FluidFacts ReadFluidFacts(std::string_view reply);

// Where the member's measure and the panel stand, and how the summary is
// headed.
struct FluidLayout {
  std::string summaryHeading;
  bool framedSummary = false;
  // The panel's left edge, and the "Total Intake:" row's height.
  double panelX = 600, intakeY = 300;
};

class FluidIntakeScreen : public ResidentRecordScreen {
 public:
  FluidIntakeScreen(RecordShape shape, FluidLayout layout)
      : ResidentRecordScreen(std::move(shape)), layout_(std::move(std::move(std::move(layout)))) {}

 protected:
  // The beaker or the glass, drawn on the left.
  virtual void BuildMeasure(RecordForm& form) = 0;
  // Rows of the member's own under "Total Intake:", from `y` (a row's
  // centre); returns where the next row goes.
  virtual double BuildOwnRows(RecordForm&, double y) { return y; }
  // The member's own lists, after the summary, dates and health issues.
  virtual std::vector<ListRequest> OwnLists() { return {}; }

  // The total intake field: what is posted, and what a measure writes.
  std::string Intake() const;
  void SetIntake(const std::string& millilitres);
  const FluidLayout& Layout() const { return layout_; }

  std::optional<Alert> Check() const override;

 private:
  std::vector<ListRequest> Lists() final;
  void BuildForm(RecordForm& form) final;

  FluidLayout layout_;
  FluidFacts facts_;
};

// The field that holds the total intake, in whole millilitres.
inline constexpr const char* kIntakeField = "txtIntake";
// The registry name of the health issue on these screens.
inline constexpr const char* kFluidHealthIssue = "txtHealthIssue";
// Fluid and food's care review section.
inline constexpr int kFluidReviewSection = 3;

}  // namespace recording
