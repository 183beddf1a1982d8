// A new falls risk assessment: the items that apply ticked, each
// category's total, the score and its band worked out as they change.
#include <memory>
#include <string>

#include "assessments/risk_editor_frame.h"
#include "assessments/risk_look.h"
#include "platform/http.h"

namespace assessments {
namespace {

class FallsEdit final : public RiskEditor {
 public:
  FallsEdit()
      : RiskEditor({.kind = kFalls, .title = " - New Falls Risk Assessment", .command = "Falls_Risk_Assessment"}) {}

 private:
  double BuildForm(platform::DisplayObject form, double top) override {
    sheet_ = std::make_unique<FallsSheet>(form, top, FallsSheet::Options{.items = FallsItems(Rows()), .live = true});
    return sheet_->Bottom();
  }

  // Every item's tick, each followed by ";".
  std::string Fields() const override {
    std::string ticks;
    for (const FallsItem& item : sheet_->Items()) ticks += item.ticked ? "1;" : "0;";
    return "&RiskData=" + platform::EscapeForServer(ticks);
  }

  std::unique_ptr<FallsSheet> sheet_;
};

platform::SceneRegistrar<FallsEdit> registrar("carePlan_riskAssessments_FallsEdit");

}  // namespace
}  // namespace assessments
