// The first step of a pressure ulcer risk screening for one resident: the
// mobility panel, then the skin panel once the resident walks
// independently, then the outcome for a resident with normal skin who is
// not currently at risk. There is no record for a screening on the home's
// server, so the screen says that it cannot be saved and sends nothing.
#include <array>

#include "core/toolkit/alerts.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"
#include "scores/purpose_t_screening.h"
#include "scores/score_screen_frame.h"

namespace scores {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr Color kLine = core::theme::kLine;
constexpr Color kInk = core::theme::kInk;

constexpr double kAreaLeft = 20, kAreaTop = 110, kAreaWidth = 984, kAreaHeight = 548;
// Four rows of 80 run from 92 to 412. Across, the panels span 10 to 310, 350 to 650 and 690 to
// 970, and the gaps of 40 between them hold the arrows.
constexpr double kPanelTop = 56, kRowsTop = 92, kRow = 80, kPanelWidth = 300, kCell = 60;
constexpr double kMobilityLeft = 10, kSkinLeft = 350, kOutcomeLeft = 690, kOutcomeWidth = 280;
constexpr double kFadeMs = 350;

// Indexed by item number less one, like ScreeningItems. Items 1 and 5, the two that bring on the
// next panel, share a colour.
constexpr std::array<Color, 8> kCellColours = {
    theme::kScreeningLeadsOn, theme::kScreeningRisk,  theme::kScreeningRisk, theme::kScreeningRisk,
    theme::kScreeningLeadsOn, theme::kScreeningUlcer, theme::kScreeningRisk, theme::kScreeningRisk};

DisplayObject Words(const std::string& text, double x, double y, const char* font, double size, Color color,
                    double width = 0) {
  DisplayObject label = platform::NewText({.text = text, .width = width, .font = font, .size = size, .color = color});
  label.SetAnchor(0, 0.5).SetPosition(x, y);
  return label;
}

// state_ is the authority on what is ticked; Ticked brings the switches and panels into line with
// it after each touch. The mobility panel stays for good, while the skin and outcome panels are
// built afresh each time they are called for and dropped when the ticks no longer ask for them.
class PurposeT final : public ScoreScreenFrame {
  ScoreScreenTexts Texts() const override {
    return {.titleLeadIn = "Pressure Ulcer Risk Assessment for ",
            .saveCaption = "Save PURPOSE T",
            .confirmTitle = "Save Waterlow?",
            .command = "SaveWaterlow",
            .successDetail = "Your Waterlow assessment has been saved."};
  }

  void BuildForm(const BMIData&, const std::vector<WeightRow>&) override {
    platform::ScrollView area({.left = kAreaLeft,
                               .top = kAreaTop,
                               .width = kAreaWidth,
                               .height = kAreaHeight,
                               .horizontalScrollDisabled = true});
    Form().Insert(area.View());
    content_ = area.Content();
    DisplayObject bar = platform::NewRect(kAreaWidth / 2, 20, kAreaWidth, 40);
    bar.SetFill(theme::kScreeningStepBar);
    content_.Insert(bar);
    double x = 14;
    for (auto [text, font] : {std::pair{"Step ", "Arial"}, {"1", "Arial-Bold"}, {" - screening", "Arial"}}) {
      DisplayObject part = Words(text, x, 20, font, 17, platform::colors::kWhite);
      content_.Insert(part);
      x += part.Width();
    }
    // Where the skin and outcome panels will stand, a faint outline says
    // what brings each, so that the screen does not stand two thirds empty.
    std::string resident = State().ResidentNounL.Text();
    skinPlace_ = Placeholder(kSkinLeft, kPanelWidth,
                             "The skin status comes here once the " + resident + " walks independently.");
    outcomePlace_ = Placeholder(kOutcomeLeft, kOutcomeWidth, "The outcome comes here once the skin is normal.");
    content_.Insert(skinPlace_);
    content_.Insert(outcomePlace_);
    // Built invisible: FormShown fades it in once the frame has marked the form as built.
    mobility_ = Panel(kMobilityLeft, "Mobility status", 0);
    mobility_.SetAlpha(0);
    content_.Insert(mobility_);
  }

  DisplayObject Placeholder(double left, double width, const std::string& text) {
    DisplayObject place = platform::NewGroup();
    double top = kPanelTop, bottom = kRowsTop + 4 * kRow;
    DisplayObject box =
        platform::NewRoundedRect(left + width / 2, (top + bottom) / 2, width, bottom - top, theme::kRadius);
    box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    place.Insert(box);
    DisplayObject words = platform::NewText({.text = text,
                                             .width = width - 2 * theme::kPadding,
                                             .font = "Arial",
                                             .size = 15,
                                             .align = platform::Align::Center,
                                             .color = theme::kSoftInk});
    words.SetPosition(left + width / 2, (top + bottom) / 2);
    place.Insert(words);
    return place;
  }

  // The mobility panel fades in; navigation waits for it.
  void FormShown() override { Fade(mobility_, true); }

  // The frame calls Check and Body from its own SaveRequested, which is overridden below, so
  // neither decides nor feeds a save here.
  std::optional<Refusal> Check() const override { return std::nullopt; }
  std::string Body() const override { return ""; }

  void SaveRequested() override {
    Picks().RemoveListBox();
    ShowSimpleAlert("Screening Not Saved",
                    "This screening cannot be saved from this device, so nothing has been sent.");
  }

  // A panel of four ticks, items first + 1 to first + 4.
  DisplayObject Panel(double left, const std::string& heading, int first) {
    DisplayObject panel = platform::NewGroup();
    DisplayObject bold = Words(heading, left, kPanelTop + 16, "Arial-Bold", 15, kInk);
    panel.Insert(bold);
    panel.Insert(Words(" - tick all applicable", left + bold.Width(), kPanelTop + 16, "Arial", 15, kInk));
    // The index i counts through all eight items, while the row counts from the panel's top. For
    // the skin panel first is 4, so item 7 has i = 6 and its row starts at 92 + 80 * 2 = 252.
    for (int i = first; i < first + 4; ++i) {
      double top = kRowsTop + kRow * (i - first);
      DisplayObject cell = platform::NewRect(left + kCell / 2, top + kRow / 2, kCell, kRow - 2);
      cell.SetFill(kCellColours[i]);
      panel.Insert(cell);
      int item = i + 1;
      // A switch of 44 is centred in its 60 by 80 space, 8 from the left and 18 from the top. The
      // lambda holds its own copy of item, so each switch reports its own number.
      ticks_[i] = CreateYesNoButton({.left = left + (kCell - 44) / 2,
                                     .top = top + (kRow - 44) / 2,
                                     .id = ScreeningItems[i].id,
                                     .onSwitch = [this, item](const SwitchEvent& e) { Ticked(item, e.isOn); }});
      panel.Insert(ticks_[i].View());
      panel.Insert(Words(ScreeningItems[i].text, left + kCell + 12, top + kRow / 2, "Arial", 14, kInk,
                         kPanelWidth - kCell - 16));
      panel.Insert(platform::NewLine({{left, top + kRow}, {left + kPanelWidth, top + kRow}}, kLine, 1));
    }
    if (left > kMobilityLeft) panel.Insert(Arrow(left));
    return panel;
  }

  // The arrow stands in the gap left of the panel, level with the middle of the four rows: for the
  // skin panel at 328 across and 252 down.
  DisplayObject Arrow(double panelLeft) {
    DisplayObject arrow = platform::NewImage("Images/blueArrow.png");
    arrow.SetPosition(panelLeft - 22, kRowsTop + 2 * kRow);
    return arrow;
  }

  DisplayObject Outcome() {
    DisplayObject panel = platform::NewGroup();
    double w = kOutcomeWidth, left = kOutcomeLeft;
    DisplayObject box = platform::NewRoundedRect(left + w / 2, kRowsTop + 80, w, 160, 8);
    box.SetFill(theme::kScreeningOutcome);
    panel.Insert(box);
    panel.Insert(Words("No pressure ulcer", left + 16, kRowsTop + 26, "Arial-Bold", 17, platform::colors::kWhite));
    panel.Insert(Words("not currently at risk", left + 16, kRowsTop + 52, "Arial-Bold", 17, platform::colors::kWhite));
    panel.Insert(Words("Tick if applicable", left + 16, kRowsTop + 120, "Arial", 15, platform::colors::kWhite));
    DisplayObject tick = platform::NewSprite(platform::ImageSheet::Grid("Images/YesNoSheet.png", 100, 100, 2), 44, 44);
    tick.SetFrame(2).SetPosition(left + w - 44, kRowsTop + 120);
    panel.Insert(tick);
    DisplayObject pathway = platform::NewRoundedRect(left + w / 2, kRowsTop + 210, w, 60, 8);
    pathway.SetFill(theme::kScreeningPathway);
    panel.Insert(pathway);
    panel.Insert(Words("Not currently at risk pathway", left + 16, kRowsTop + 210, "Arial-Bold", 15, kInk));
    panel.Insert(Arrow(left));
    return panel;
  }

  void Ticked(int item, bool on) {
    // One touch can change several items, so the rules run first and everything below reads their
    // result. With items 1 and 5 on, a touch on item 3 clears both: their switches go off and the
    // skin and outcome panels fade out together. Items 5 to 8 have no switch until the skin panel
    // is first built, hence the Exists test.
    SetScreeningTick(state_, item, on);
    // The ticks the rules turned off follow without running a rule.
    for (int i = 0; i < 8; ++i)
      if (ticks_[i].Exists() && ticks_[i].IsOn() != state_.on[i]) ticks_[i].SetState(state_.on[i]);
    // An empty skin_ means that no panel is up. Without that test each later tick would lay
    // another panel over the first.
    if (SkinPanelWanted(state_) && !skin_) {
      skinPlace_.SetVisible(false);
      skin_ = Panel(kSkinLeft, "Skin Status", 4);
      skin_.SetAlpha(0);
      content_.Insert(skin_);
      Fade(skin_, true);
    } else if (!SkinPanelWanted(state_) && skin_) {
      // Fade keeps its own handle on the old panel, so skin_ can be emptied at once. If item 1
      // comes back on within the 350 ms, a new panel is built while the old one finishes and
      // removes itself.
      Fade(skin_, false);
      skin_ = DisplayObject();
      skinPlace_.SetVisible(true);
    }
    // Works like the skin panel above, but a tick besides items 1 and 5 also ends it: item 6
    // turned on takes the outcome away and leaves the skin panel.
    if (OutcomeWanted(state_) && !outcome_) {
      outcomePlace_.SetVisible(false);
      outcome_ = Outcome();
      outcome_.SetAlpha(0);
      content_.Insert(outcome_);
      Fade(outcome_, true);
    } else if (!OutcomeWanted(state_) && outcome_) {
      Fade(outcome_, false);
      outcome_ = DisplayObject();
      outcomePlace_.SetVisible(true);
    }
  }

  // Fades a panel in, or out and away; navigation waits until every fade
  // has ended.
  void Fade(const DisplayObject& panel, bool in) {
    // Counted before the transition starts and uncounted when it ends. Two panels fading together
    // take the count to 2, and Ready runs only when the second one brings it back to 0.
    ++fading_;
    platform::TransitionTo(panel,
                           {.alpha = in ? 1.0 : 0.0, .time = kFadeMs, .onComplete = core::Holding([this, panel, in] {
                                                                        DisplayObject p = panel;
                                                                        if (!in) p.Remove();
                                                                        if (--fading_ == 0) Ready();
                                                                      })});
  }

  ScreeningTicks state_;
  // Place i belongs to item i + 1, as in state_.on. Building the skin panel again replaces places
  // 4 to 7.
  std::array<platform::Switch, 8> ticks_;
  DisplayObject content_, mobility_, skin_, outcome_, skinPlace_, outcomePlace_;
  int fading_ = 0;
};

platform::SceneRegistrar<PurposeT> registrar("purposeT");

}  // namespace
}  // namespace scores
