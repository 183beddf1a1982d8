/*
 * Runs an assessment screen from opening to save, while a subclass supplies the texts, the form,
 * the checks and the body of the record. Create lays out the title, an empty form group and the
 * bottom bar before the data is there. Show then starts Load, which fetches the health issues, the
 * BMI details and the weights in turn and hands the last two to BuildForm. The save button answers
 * only once built_ is set and no network call is running; SaveRequested then checks the form,
 * checks the resident and asks for confirmation.
 */
#include "scores/score_screen_frame.h"

#include <memory>

#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace scores {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr Color kDarkRed = core::theme::kCrimson;
constexpr Color kDarkBlue = core::theme::kNavy;
constexpr Color kFrameGrey = core::theme::kBoxLine;

// The title band under the header; the save button's right edge.
constexpr double kTitleY = 83, kTitleHeight = 40, kSaveRight = platform::kCanvasWidth - theme::kMargin;

// The information panel: the description box at the left, the weights at
// the right, both 80 high.
constexpr double kPanelLeft = 30, kDescWidth = 584, kWeightsLeft = 644, kWeightsWidth = 350, kPanelHeight = 80;
// With the heading row taken off, the 80 high panel has room for three weights; the rest are
// reached by scrolling.
constexpr double kWeightRow = 20;

bool Ended(const TouchEvent& e) { return e.phase == TouchPhase::Ended; }

}  // namespace

DisplayObject ScoreTitle(const std::string& text, const ScoreTitleLook& look) {
  DisplayObject title = platform::NewGroup();
  DisplayObject band = platform::NewRect(platform::kCanvasWidth / 2, kTitleY, platform::kCanvasWidth, kTitleHeight);
  band.SetFill(look.band);
  title.Insert(band);
  DisplayObject words = core::PlacedText(
      text,
      {.x = kPanelLeft, .y = kTitleY, .size = look.size, .font = "Arial-Bold", .color = look.ink, .anchorY = 0.5});
  // The resident's name is part of the title, so its length is not known beforehand.
  ResizeLabelForMaxWidth(words, platform::kCanvasWidth - 2 * kPanelLeft);
  title.Insert(words);
  return title;
}

DisplayObject ScoreBar() {
  double height = platform::kCanvasHeight - kScoreBarTop;
  DisplayObject bar =
      platform::NewRect(platform::kCanvasWidth / 2, kScoreBarTop + height / 2, platform::kCanvasWidth, height);
  bar.SetFill(theme::kBand);
  return bar;
}

DisplayObject ScoreSaveButton(const std::string& caption, std::function<void()> onRelease) {
  DisplayObject button =
      ImageButton(ButtonStyle::Wide4,
                  {.text = caption, .listener = OnRelease(std::move(onRelease)), .id = "save", .fitCaption = true});
  // The button is placed by its centre, so half its measured width is taken off to bring its right
  // edge to kSaveRight.
  platform::Bounds b = button.ContentBounds();
  button.SetPosition(kSaveRight - (b.xMax - b.xMin) / 2, kScoreBarCentre);
  return button;
}

DisplayObject TotalBox(const std::string& total, double x, double y, double w, double h) {
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRect(x, y, w, h);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kScoreTotalFrame, 2);
  group.Insert(box);
  // An empty total leaves the frame blank instead of making an empty text.
  if (!total.empty()) {
    DisplayObject figure = platform::NewText({.text = total, .font = "Arial-Bold", .size = 24});
    figure.SetPosition(x, y);
    group.Insert(figure);
  }
  return group;
}

void ScoreScreenFrame::Create(const Params& params) {
  RemovePrevious();
  mcid_ = platform::Field(params, "ClientID").Text();
  clientName_ = platform::Field(params, "ClientName").Text();
  // "0" stands for no health issue chosen; the clear button goes back to it.
  healthIssueID_ = "0";
  ScoreScreenTexts t = Texts();
  View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  View().Insert(ScoreTitle(t.titleLeadIn + clientName_, t.title));
  // Stays empty until Load has its replies; BuildForm and AddInformationPanel fill it.
  form_ = platform::NewGroup();
  View().Insert(form_);
  CreateControls();
  BuildBottomBar();
}

void ScoreScreenFrame::Show(platform::Phase phase) {
  if (phase == platform::Phase::Did) Load();
}

void ScoreScreenFrame::Destroy() { picks_.RemoveListBox(); }

void ScoreScreenFrame::Load() {
  // Makes the save button inert until the form has been built, also when the screen is shown
  // again.
  built_ = false;
  // Each load is sent from the reply of the one before, and holds the screen
  // until its reply; a refused reply stops there and leaves the header free.
  auto request = [this](const std::string& command, std::function<void(const std::string&)> next) {
    MakeNetworkCall(guard(), core::Holding([next = std::move(next)](const NetworkResponseEvent& e) {
                      // After a refused reply built_ stays false, so the screen can be left but
                      // not saved.
                      if (!ReplyIsUsable(e)) return Ready();
                      next(e.response);
                    }),
                    command, {mcid_, command == "HealthIssues" ? "FL" : "M"});
  };
  // The first two reply handlers hold their own copy of request, because Load has returned by the
  // time a reply arrives.
  request("HealthIssues", [this, request](const std::string& issues) {
    issues_ = ReadHealthIssues(issues);
    request("GetBMIDetails", [this, request](const std::string& bmi) {
      bmi_ = ReadBMIData(bmi);
      request("GetWeightDetails", [this](const std::string& weights) {
        // The order matters: FormShown may rely on a finished form, as PurposeT's does when it
        // fades in the panel that BuildForm made. Ready is not called on this path; PurposeT calls
        // it when its fade ends.
        BuildForm(bmi_, ReadWeights(weights));
        built_ = true;
        FormShown();
      });
    });
  });
}

void ScoreScreenFrame::BuildBottomBar() {
  DisplayObject bar = platform::NewGroup();
  bar.Insert(ScoreBar());
  bar.Insert(core::PlacedText("Associate with Health Issue:",
                              {.x = 20, .y = kBarCentre, .color = core::theme::kInk, .anchorY = 0.5}));
  issueBox_ = PickBox({.left = 236, .y = kBarCentre, .width = 300});
  bar.Insert(issueBox_.View());
  issueBox_.OnTouchDown([this] {
    // The rows are gathered at the touch and not when the bar is built, because Load fills issues_
    // later.
    std::vector<std::string> rows;
    for (const auto& issue : issues_) rows.push_back(issue.Comment);
    picks_.Toggle(View(), issueBox_, rows, /*above=*/true, [this](int row) {
      // issues_ is read again when a row is released, perhaps after a new Load, so the row is
      // checked against its present size.
      if (row < 0 || row >= static_cast<int>(issues_.size())) return;
      healthIssueID_ = issues_[row].CommentID;
      issueBox_.SetText(issues_[row].Comment);
    });
  });
  DisplayObject clear = platform::NewImage("Images/clearButton.png");
  clear.SetPosition(586, kBarCentre);
  clear.SetTouchSize(platform::kLeastTouchTarget);
  clear.OnTouch([this](const TouchEvent& e) {
    if (Ended(e) && !State().NetworkCallOn.Truthy()) {
      healthIssueID_ = "0";
      issueBox_.SetText("");
    }
    return true;
  });
  bar.Insert(clear);
  DecorateBottomBar(bar);
  // Both conditions are read when the button is released, not when it is made.
  bar.Insert(ScoreSaveButton(Texts().saveCaption, [this] {
    if (built_ && !State().NetworkCallOn.Truthy()) SaveRequested();
  }));
  View().Insert(bar);
}

// Refusals come in a fixed order: the form's own first, then a missing resident, and only then the
// question. The open list is closed before that so that it does not stay up behind an alert.
void ScoreScreenFrame::SaveRequested() {
  picks_.RemoveListBox();
  if (auto refusal = Check()) {
    ShowSimpleAlert(refusal->title, refusal->text);
    return;
  }
  // A record without its resident would be filed for nobody, or for the
  // wrong person.
  if (!platform::ParseNumber(mcid_)) {
    ShowSimpleAlert("Resident Not Found",
                    "This assessment cannot be saved because no resident was chosen.  Please go back and choose "
                    "the resident again.");
    return;
  }
  ScoreScreenTexts t = Texts();
  // Body runs here, before the question is answered, so the record holds the form as it was when
  // save was pressed.
  ConfirmAndSave({.questionTitle = t.confirmTitle,
                  .questionText = "Are you sure the information entered is correct?",
                  .command = t.command,
                  .postData = Body(),
                  .savedText = t.successDetail,
                  .failedTitle = "unknown Error",
                  .failedText = "There was an unknown error saving your record.  Please contact support."});
}

// The heading begins at top and the two boxes start 16 below it. For a top of 130 they run from
// 146 to 226, the description from 30 to 614 across and the weights from 644 to 994.
void ScoreScreenFrame::AddInformationPanel(const BMIData& bmi, const std::vector<WeightRow>& weights, double top) {
  form_.Insert(core::PlacedText("Information to Help with this Assessment", {.x = kPanelLeft,
                                                                             .y = top + 6,
                                                                             .size = 12,
                                                                             .font = "Arial-Bold",
                                                                             .color = platform::colors::kBlack,
                                                                             .anchorY = 0.5}));
  double boxTop = top + 16, centre = boxTop + kPanelHeight / 2;
  DisplayObject frame = platform::NewRect(kPanelLeft + kDescWidth / 2, centre, kDescWidth, kPanelHeight);
  frame.SetFill(platform::colors::kWhite).SetStroke(kFrameGrey, 1);
  form_.Insert(frame);
  // A long description scrolls inside the frame, with 8 left free at each side and 4 above and
  // below.
  form_.Insert(MultilineLabel({.text = bmi.Desc,
                               .x = kPanelLeft + 8,
                               .y = centre,
                               .width = kDescWidth - 16,
                               .height = kPanelHeight - 8,
                               .size = 13,
                               .color = kDarkRed,
                               .withScroll = true}));

  DisplayObject listFrame = platform::NewRect(kWeightsLeft + kWeightsWidth / 2, centre, kWeightsWidth, kPanelHeight);
  listFrame.SetFill(platform::colors::kWhite).SetStroke(kFrameGrey, 1);
  form_.Insert(listFrame);
  DisplayObject head =
      platform::NewRect(kWeightsLeft + kWeightsWidth / 2, boxTop + kWeightRow / 2, kWeightsWidth, kWeightRow);
  head.SetFill(kDarkBlue);
  form_.Insert(head);
  form_.Insert(core::PlacedText("Recorded Date", {.x = kWeightsLeft + 10,
                                                  .y = boxTop + kWeightRow / 2,
                                                  .size = 12,
                                                  .font = "Arial-Bold",
                                                  .color = platform::colors::kWhite,
                                                  .anchorY = 0.5}));
  form_.Insert(core::PlacedText("Weight KG", {.x = kWeightsLeft + 200,
                                              .y = boxTop + kWeightRow / 2,
                                              .size = 12,
                                              .font = "Arial-Bold",
                                              .color = platform::colors::kWhite,
                                              .anchorY = 0.5}));
  // The renderer can run after this method has returned, and Load passes a temporary, so the rows
  // are copied into shared ownership.
  auto rows = std::make_shared<std::vector<WeightRow>>(weights);
  platform::TableView list = CreateListView(
      {.left = kWeightsLeft,
       .top = boxTop + kWeightRow,
       .width = kWeightsWidth,
       .height = kPanelHeight - kWeightRow,
       .onRowRender = [rows](const platform::TableRow& row) {
         // Table rows count from 1: row 1 shows the first weight.
         if (row.index < 1 || row.index > static_cast<int>(rows->size())) return;
         const WeightRow& w = (*rows)[row.index - 1];
         DisplayObject group = row.group;
         group.Insert(core::PlacedText(
             w.DTS, {.x = 10, .y = row.height / 2, .size = 12, .color = platform::colors::kBlack, .anchorY = 0.5}));
         group.Insert(core::PlacedText(
             w.Weight, {.x = 200, .y = row.height / 2, .size = 12, .color = platform::colors::kBlack, .anchorY = 0.5}));
       }});
  form_.Insert(list.View());
  // Only the number and height of the rows are set here; their text comes from the renderer above.
  for (size_t i = 0; i < weights.size(); ++i) list.InsertRow({.height = kWeightRow});
}

}  // namespace scores
