// The early warning score of one resident: one range chosen for each of
// seven observations, the total with its band and advice worked out at
// every choice, and the choice to start intensive care checks.
#include <array>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"
#include "scores/news2_score.h"
#include "scores/score_screen_frame.h"

namespace scores {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr Color kInk = core::theme::kInk;
constexpr Color kSoftInk = core::theme::kSoftInk;
constexpr Color kPanel = core::theme::kMist;
constexpr Color kFrame = core::theme::kLine;

// The form is a grid of rows 52 high, eight of them on show, so that no
// text lies across its lower edge when it rests.
constexpr double kFormLeft = 20, kFormTop = 110, kFormWidth = 984, kRow = 52, kRowsShown = 8;
// The form ends at 110 + 8 * 52 = 526, so the panel starts 8 below it; more rows on show would run
// into the panel.
constexpr double kPanelTop = 534, kPanelHeight = 160;
constexpr double kFadeMs = 350;

// x is the left edge and y the vertical middle, so texts of different sizes line up on one row.
DisplayObject Words(const std::string& text, double x, double y, const char* font, double size, Color color,
                    double width = 0) {
  DisplayObject label = platform::NewText({.text = text, .width = width, .font = font, .size = size, .color = color});
  label.SetAnchor(0, 0.5).SetPosition(x, y);
  return label;
}

// choices_ drives both halves of the screen: the form is laid out from it and the score is worked
// out from it. A radio writes its option there and calls WorkOutScore; only the hypercapnic
// setting lays the form out again, because it swaps a list of options. intensive_ follows the band
// until the switch is touched.
class News2 final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    clientID_ = platform::Field(params, "ClientID");
    std::string name = platform::Field(params, "ClientName").Text();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(ScoreTitle("Record NEWS2 Intake for " + name, kLightScoreTitle));
    DisplayObject panel = platform::NewRoundedRect(512, kPanelTop + kPanelHeight / 2, kFormWidth, kPanelHeight, 10);
    panel.SetFill(kPanel).SetStroke(kFrame, 1);
    View().Insert(panel);
    View().Insert(ScoreBar());
    // The button is on the screen before the form is, and a press then would ask to save answers
    // nobody has seen. A press while a network call is on is dropped as well.
    View().Insert(ScoreSaveButton("Save", [this] {
      if (form_.Exists() && !State().NetworkCallOn.Truthy()) Save();
    }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The choices must be set before BuildForm, which reads them for the radios' first state.
    choices_ = News2Defaults();
    form_ = platform::ScrollView({.left = kFormLeft,
                                  .top = kFormTop,
                                  .width = kFormWidth,
                                  .height = kRow * kRowsShown,
                                  .horizontalScrollDisabled = true});
    form_.View().SetAlpha(0);
    View().Insert(form_.View());
    BuildForm();
    // With no panel up yet, this first call shows the score without fading an old one out.
    WorkOutScore();
    platform::TransitionTo(form_.View(), {.alpha = 1, .time = kFadeMs, .onComplete = core::Holding([] { Ready(); })});
  }

  // Lays out every block from the choices held; scrolling stays where it is.
  void BuildForm() {
    DisplayObject content = form_.Content();
    content.RemoveChildren();
    // Counts the grid rows used so far; each block moves it on. With the first saturation scale
    // the content is 19 rows, 988 high. The hypercapnic scale needs one more line of radios, which
    // makes 20 rows and 1040, so the scroll size is set again at the end of each layout.
    int row = 0;
    content.Insert(Words("National Early Warning Score (NEWS) 2", 10, kRow / 2, "Arial-Bold", 20, kInk));
    ++row;
    content.Insert(
        Words("Determines the degree of illness of a patient and prompts critical care intervention "
              "(recommended by NHS over original NEWS).",
              10, kRow * row + kRow / 2, "Arial", 14, kSoftInk, kFormWidth - 20));
    ++row;
    AddBlock(content, row, kNews2Resp);
    AddHypercapnic(content, row);
    for (auto b : {kNews2Spo, kNews2Room, kNews2Temp, kNews2Pressure, kNews2Pulse, kNews2Conscious})
      AddBlock(content, row, b);
    form_.SetScrollSize(kFormWidth, kRow * row);
  }

  // The options in rows of up to five (two when they are long, and the six
  // and seven of a block split evenly), each a radio button and its text.
  void Options(DisplayObject content, int& row, const std::vector<std::string>& texts, int chosen,
               const std::function<void(int)>& pressed) {
    // Seven texts give 4 a row and so lines of 4 and 3; six give 3 and 3. texts must not be empty,
    // as perRow would be 0 and the code below divides by it.
    size_t perRow = texts.size() <= 5 ? texts.size() : (texts.size() + 1) / 2;
    for (const auto& t : texts)
      if (t.size() > 60) perRow = 2;
    double cell = kFormWidth / static_cast<double>(perRow);
    DisplayObject radios = platform::NewGroup();
    content.Insert(radios);
    for (size_t k = 0; k < texts.size(); ++k) {
      size_t line = k / perRow, place = k % perRow;
      double left = cell * static_cast<double>(place), top = kRow * static_cast<double>(row + line);
      int option = static_cast<int>(k);
      // pressed is copied into the callback, because the reference passed in ends with this call
      // while the radios live on. An off report is ignored, so the option being left can't
      // overwrite the one just chosen.
      radios.Insert(CreateRadioButton({.left = left + 6,
                                       .top = top + (kRow - 44) / 2,
                                       .id = "option" + std::to_string(k + 1),
                                       .initState = option == chosen ? 1 : 0,
                                       .onSwitch =
                                           [pressed, option](const SwitchEvent& e) {
                                             if (e.isOn) pressed(option);
                                           }})
                        .View());
      content.Insert(Words(texts[k], left + 56, top + kRow / 2, "Arial", 14, kInk, cell - 64));
    }
    // Rounds up to whole lines: 7 texts at 4 a row take (7 + 3) / 4 = 2.
    row += static_cast<int>((texts.size() + perRow - 1) / perRow);
  }

  void Heading(DisplayObject content, int row, const std::string& heading, const std::string& subheading) {
    DisplayObject h = Words(heading, 10, kRow * row + kRow / 2, "Arial-Bold", 16, kInk);
    content.Insert(h);
    // The subheading starts 14 after the heading, whose width is known only once it is made.
    if (!subheading.empty())
      content.Insert(Words(subheading, 24 + h.Width(), kRow * row + kRow / 2, "Arial", 14, kSoftInk));
    content.Insert(platform::NewLine({{10, kRow * row + 2}, {kFormWidth - 10, kRow * row + 2}}, kFrame, 1));
  }

  // row++ hands the heading its own row and leaves row at the first line of options; Options then
  // moves it past them. The radios keep just the block's id and option number, and the score is
  // looked up again from choices_ at each press.
  void AddBlock(const DisplayObject& content, int& row, News2BlockId b) {
    const News2Block& block = News2Scale(b, choices_.hypercapnic);
    Heading(content, row++, block.heading, block.subheading);
    std::vector<std::string> texts;
    for (const auto& o : block.options) texts.push_back(o.text);
    Options(content, row, texts, choices_.option[b], [this, b](int option) {
      choices_.option[b] = option;
      WorkOutScore();
    });
  }

  void AddHypercapnic(const DisplayObject& content, int& row) {
    Heading(content, row++, kNews2HypercapnicHeading, "");
    Options(content, row, {"No", "Yes"}, choices_.hypercapnic, [this](int setting) {
      if (setting == choices_.hypercapnic) return;
      // Only the saturation scale changes; the other choices stay. The
      // radio pressed is rebuilt too, so the form is laid out again once
      // its touch is over.
      SetNews2Hypercapnic(choices_, setting);
      PCall(
          guard(),
          [this] {
            BuildForm();
            WorkOutScore();
          },
          0);
    });
  }

  // Works the total out from the choices and shows it: the panel fades
  // out, is built afresh (its switch at the band's default) and fades in.
  void WorkOutScore() {
    int total = News2Total(choices_), urgent = News2Urgent(choices_);
    News2Band band = News2BandFor(total, urgent);
    // Set here, not just when the panel is drawn, so that a save during the fade posts the new
    // band's default rather than the last one's.
    intensive_ = band.startIntensive;
    int generation = ++generation_;
    // score_ is empty before the first score and while an old panel fades out. A second choice
    // within those 350 ms lands here and shows its score at once; the older fade then finds a
    // newer generation and only removes its own panel.
    if (!score_) {
      ShowScore(total, band);
      return;
    }
    DisplayObject old = score_;
    score_ = DisplayObject();
    platform::TransitionTo(old, {.alpha = 0, .time = kFadeMs, .onComplete = [this, old, generation] {
                                   DisplayObject gone = old;
                                   gone.Remove();
                                   if (generation != generation_ || score_) return;
                                   int t = News2Total(choices_);
                                   ShowScore(t, News2BandFor(t, News2Urgent(choices_)));
                                 }});
  }

  void ShowScore(int total, const News2Band& band) {
    score_ = platform::NewGroup();
    score_.SetAlpha(0);
    double top = kPanelTop;
    DisplayObject figure = Words(std::to_string(total), 40, top + 60, "Arial-Bold", 48, theme::kAccent);
    score_.Insert(figure);
    // The figure starts at 40, so the word stands 8 after it, however many digits the total has.
    score_.Insert(Words(total == 1 ? "point" : "points", 48 + figure.Width(), top + 70, "Arial-Bold", 18, kInk));
    score_.Insert(Words("National Early Warning Score", 40, top + 118, "Arial", 13, kSoftInk));
    score_.Insert(Words(band.band + " risk", 280, top + 28, "Arial-Bold", 20, kInk));
    score_.Insert(Words(band.response, 280, top + 78, "Arial", 14, kInk, 500));
    score_.Insert(Words(band.monitoring, 280, top + 130, "Arial-Bold", 16, theme::kAccent));
    score_.Insert(Words("Start Intensive Care?", 808, top + 50, "Arial-Bold", 15, kInk));
    intensive_ = band.startIntensive;
    // The switch writes intensive_ directly. Its setting lasts until the next choice, which puts
    // the band's default back.
    score_.Insert(CreateYesNoButton({.left = 876,
                                     .top = top + 76,
                                     .id = "startIntensive",
                                     .initState = intensive_ ? 1 : 0,
                                     .onSwitch = [this](const SwitchEvent& e) { intensive_ = e.isOn; }})
                      .View());
    View().Insert(score_);
    platform::TransitionTo(score_, {.alpha = 1, .time = kFadeMs});
  }

  void Save() {
    // The record is filed under this id; one that is not a whole number
    // would be filed for nobody, or for the wrong resident.
    auto mcid = clientID_.Integer();
    if (!mcid || *mcid <= 0) {
      ShowSimpleAlert("Resident Not Found",
                      "This record cannot be saved because no resident was chosen.  Please go back and choose the "
                      "resident again.");
      return;
    }
    // The body is put together now, before the question is answered, so it holds the choices as
    // they were when Save was pressed.
    ConfirmAndSave({.questionTitle = "Save NEWS2?",
                    .questionText = "Are you sure the information entered is correct?",
                    .command = "SaveNews2",
                    .postData = SaveNews2Body(choices_, *mcid, State().StaffIndex.Text(), intensive_),
                    .savedText = "Your NEWS2 record has been saved.",
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  void OverlayEnded(const std::string&) override { State().OverlayShow = false; }

  platform::Value clientID_;
  News2Choices choices_;
  platform::ScrollView form_;
  // Empty while no panel is up or the old one is fading; WorkOutScore and the end of the fade both
  // test it.
  DisplayObject score_;
  bool intensive_ = false;
  int generation_ = 0;
};

platform::SceneRegistrar<News2> registrar("news2");

}  // namespace
}  // namespace scores
