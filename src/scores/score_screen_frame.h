#pragma once
// The frame that the assessment screens of one resident share: the header,
// the title, the three loads (health issues, the BMI row, the weights) sent
// one after another, the information panel, the bottom bar that ties the
// assessment to a health issue, and the save that asks, posts and judges
// the reply. A score screen adds its form, its check and its record.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/toolkit/theme.h"
#include "platform/color.h"
#include "platform/display.h"
#include "scores/bmi_data.h"
#include "scores/pick_list.h"

namespace scores {

// An alert that refuses a save.
struct Refusal {
  std::string title, text;
};

// The score screens share one look: a title band under the header, a bar
// along the foot and one save button at its right. Their titles differ only
// as each screen's record asks: dark words on a light band, or larger white
// words on the accent band.
struct ScoreTitleLook {
  platform::Color band, ink;
  double size = 20;
};
inline constexpr ScoreTitleLook kLightScoreTitle{core::theme::kBand, platform::colors::kBlack, 20};
inline constexpr ScoreTitleLook kAccentScoreTitle{core::theme::kAccent, platform::colors::kWhite, 22};
// The bar along the foot, and the height at which its controls stand.
inline constexpr double kScoreBarTop = 700, kScoreBarCentre = 734;

// The title band across the canvas under the header, its text in bold at
// the left margin and shrunk to fit when long.
platform::DisplayObject ScoreTitle(const std::string& text, const ScoreTitleLook& look);
// The bar along the foot, under its controls.
platform::DisplayObject ScoreBar();
// The save button at the right end of the bar, as wide as its caption
// needs; `onRelease` runs when a touch on it ends.
platform::DisplayObject ScoreSaveButton(const std::string& caption, std::function<void()> onRelease);

struct ScoreScreenTexts {
  std::string titleLeadIn;  // followed by the resident's name
  std::string saveCaption;
  std::string confirmTitle;
  std::string command;
  std::string successDetail;
  ScoreTitleLook title = kLightScoreTitle;
};

class ScoreScreenFrame : public core::Screen {
 public:
  void Create(const platform::Params& params) final;
  void Show(platform::Phase phase) final;
  void Destroy() override;

 protected:
  virtual ScoreScreenTexts Texts() const = 0;
  // Draws what the screen shows before its data has come.
  virtual void CreateControls() {}
  // Builds the form into Form() once the three replies are in.
  virtual void BuildForm(const BMIData& bmi, const std::vector<WeightRow>& weights) = 0;
  // The form is built: by default navigation is free again at once.
  virtual void FormShown() { Ready(); }
  // The alert that refuses the save, or none.
  virtual std::optional<Refusal> Check() const = 0;
  // The screen's fields of the record, in the server's order.
  virtual std::string Body() const = 0;
  // The save button was released on a built form while no request runs.
  // By default: the check, the question, the post.
  virtual void SaveRequested();
  // Adds to the bottom bar, between the clear button and the save button.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides insert into the bar, which takes a handle
  virtual void DecorateBottomBar(platform::DisplayObject bar) { (void)bar; }

  // The information panel: the server's description and the weights, with
  // its top edge at `top`.
  void AddInformationPanel(const BMIData& bmi, const std::vector<WeightRow>& weights, double top);

  const std::string& MCID() const { return mcid_; }
  // The chosen health issue's id, "0" when none is chosen.
  const std::string& HealthIssueID() const { return healthIssueID_; }
  platform::DisplayObject Form() const { return form_; }
  bool Built() const { return built_; }
  PickList& Picks() { return picks_; }
  static constexpr double kBarTop = kScoreBarTop, kBarCentre = kScoreBarCentre;

 private:
  void Load();
  void BuildBottomBar();

  std::string mcid_, clientName_;
  std::string healthIssueID_ = "0";
  std::vector<HealthIssueChoice> issues_;
  BMIData bmi_;
  platform::DisplayObject form_;
  PickBox issueBox_;
  PickList picks_;
  bool built_ = false;
};

// Centred on (x, y): a framed white box holding a bold number.
platform::DisplayObject TotalBox(const std::string& total, double x, double y, double w, double h);

}  // namespace scores
