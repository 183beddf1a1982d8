// The newer mental capacity form: its decision areas come as JSON, the
// delay question and stage 2 are built as the answers call for them (and
// taken away, with what was typed in them, when they no longer apply), and
// a third block holds the conclusion, when the assessment ends and the best
// interest decision. No screen opens it, and its "View Guidence" does
// nothing.
//
// "Save" sends the assessment at once, without a question, as one JSON
// object: the answers (those not asked as 0), the texts, who assessed and
// the conclusion. Besides what the form was first made to send, it carries
// the decision area, the review period and the best interest decision, and
// its outcome is the conclusion chosen rather than the best interest text,
// so that the home files the assessment under its area with its outcome.
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "assessments/capacity_look.h"
#include "assessments/capacity_requests.h"
#include "assessments/capacity_rules.h"
#include "core/editor_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;
namespace theme = core::theme;

// The names under which the drop-downs are declared to the base class, drawn and read back with
// GetListValue. The three uses must agree.
constexpr const char *kAreaName = "txtDecisionArea", *kOutcomeName = "capacityTxt", *kPeriodName = "daysTillNextTxt";
constexpr double kScrollTop = 270, kScrollWidth = 600, kFootTop = 688, kTextWidth = 540;
// Heights of the stacked blocks, the last one for each question. The delay block starts at 250 and
// stage 2 at 250 + 270 = 520; Arrange adds up the same numbers for the scroll size.
constexpr double kStageOneHeight = 250, kDelayHeight = 270, kStageTwoQuestion = 170;
// Stage 2's answers: yes and no.
constexpr int kYes = -1, kNo = 0;

// `field` is the id of the question's details box, used both to create the box and to read it when
// saving.
struct StageTwoQuestion {
  const char* text;
  const char* field;
};
// The order counts: a question's index here is also its index in NewMCAAnswers::stageTwo, in
// stageRows_ and in the two key lists of SaveRequest.
constexpr StageTwoQuestion kStageTwo[] = {
    {"Does the resident have the ability to understand information relating to the decision to be made e.g "
     "understand what the decision is about",
     "understandingDetails"},
    {"Does the resident have the ability to retain information relating to the decision?  e.g. can remember the "
     "reasons why the decision was made.",
     "retainDetails"},
    {"Does the resident have the ability to assess the information relating to the decision?  e.g. weigh up the "
     "risks of a decision",
     "assessDetails"},
    {"Does the resident have the ability to communicate their decision by any means? e.g. can they shake their "
     "head, use speech or write text",
     "CommunicationDetails"},
};

// The answer record, keyed as the form keeps it.
struct NewMCAAnswers {
  // These starting codes match the buttons that DrawForm and BuildDelay show as chosen, 3 for
  // "None" and 1 for "Yes", so the record is right before anything is touched.
  int ImpairmentType = 3, DelayType = 1;
  std::array<int, 4> stageTwo = {kYes, kYes, kYes, kYes};
};

// The same conclusions as the older form's rule, from this form's codes.
std::string Proposal(const NewMCAAnswers& a, bool delayShown, bool stageTwoShown) {
  CapacityAnswers older;
  // Without the delay block the impairment counts as 3, "None", whatever the record holds.
  older.impairment = delayShown ? a.ImpairmentType : 3;
  older.delay = a.DelayType;
  if (stageTwoShown) {
    // Recodes this form's yes (-1) and no (0) as the older form's 1 and 2. With stage 2 hidden the
    // four fields keep the defaults of CapacityAnswers.
    older.understand = a.stageTwo[0] == kNo ? 2 : 1;
    older.retain = a.stageTwo[1] == kNo ? 2 : 1;
    older.assess = a.stageTwo[2] == kNo ? 2 : 1;
    older.communicate = a.stageTwo[3] == kNo ? 2 : 1;
  }
  return ProposedOutcome(older);
}

// Keeps the answers in answers_ and lets the blocks on show decide which of them count. A choice
// runs through Impairment, Delay or StageTwo, which update the record, build or remove the blocks
// below and then, where the conclusion may change, call Propose. SaveRequest reads the same
// record, the drop-downs and the text boxes, and sends blanks for blocks that are not there.
class AddNewMCA final : public core::EditorScreen {
 public:
  AddNewMCA()
      : EditorScreen(
            {.ground = theme::kMist,
             .form = core::EditorForm{.left = 20,
                                      .top = kScrollTop,
                                      .width = kScrollWidth,
                                      .height = kFootTop - kScrollTop - 6,
                                      .ground = platform::colors::kWhite,
                                      .topPadding = 10,
                                      .bottomPadding = 20},
             .foot = {{.caption = "Save", .step = core::EditorStep::Save, .x = 890, .width = 190, .fontSize = 16}},
             .loads = {{.command = "GetSystemSetting",
                        .parameters = [] { return std::vector<std::string>{"MentalHealth_ReviewPeriod"}; },
                        .read =
                            [this](const std::string& reply) {
                              // Kept as it came: DrawForm uses it as the starting value of the
                              // period drop-down and has ReviewPeriodCaption word it, so this
                              // reply has to be in before the form is drawn.
                              period_ = reply;
                              return true;
                            }},
                       {.command = "CarePlan_GetMentalCapacityHeadlines",
                        .parameters = [] { return std::vector<std::string>{State().StaffIndex.Text()}; },
                        .read = [this](const std::string& reply) { return Areas(reply); }}},
             .dropDowns = {kAreaName, kOutcomeName, kPeriodName},
             .multiLineTexts = true}) {}

 private:
  void Opening(const platform::Params& params) override {
    // Kept for the save, which sends it as "ClientID"; the name serves the title alone.
    clientId_ = platform::Field(params, "ClientID").Text();
    std::string name = platform::Field(params, "ClientName").Text();
    Ready();
    Options().band.title =
        name.empty() ? "New Mental Capacity Assessment" : "New Mental Capacity Assessment for " + name;
  }

  bool Areas(const std::string& response) {
    // With exceptions turned off, a reply that is not JSON gives a discarded value. That is no
    // object, so it falls through to the alert below instead of throwing.
    nlohmann::json reply = nlohmann::json::parse(response, nullptr, false);
    if (reply.is_object() && reply.contains("MentalCapacityHeadlines") && reply["MentalCapacityHeadlines"].is_array())
      for (const auto& area : reply["MentalCapacityHeadlines"]) {
        // An entry that is not an object is passed over, and the rest of the list still loads.
        if (!area.is_object()) continue;
        auto text = [&](const char* key) {
          if (!area.contains(key)) return std::string();
          // Strings are taken without their quotes and other values as their JSON text, so an id
          // may come as 12 or "12" and reads as 12 both ways. A missing key gives an empty text.
          return area[key].is_string() ? area[key].get<std::string>() : area[key].dump();
        };
        // The id is the row's value and the text its caption; the id comes back from GetListValue
        // as the "HeadlineID" of the save.
        areas_.push_back({text("HeadlineID"), text("HeadlineText")});
      }
    // A reply that cannot be read, one without the array and one with an empty array all end here,
    // since the form cannot be saved without an area.
    if (areas_.empty()) {
      core::ShowSimpleAlert("Unknown Error",
                            "An unknown error has occurred while attempting to load Capacity Headers.");
      return false;
    }
    return true;
  }

  // Draws what is there from the start. The three text boxes made here come before those of the
  // delay and stage 2 blocks, which is what lets the removals take boxes off the end of the
  // registry. A box added later than this would break that order.
  void DrawForm() override {
    auto& s = State();
    DisplayObject page = Page();
    page.Insert(look::Caption("Select broad decision area:", 30, 160, 16, true));
    page.Insert(look::DropDown({.name = kAreaName, .list = areas_, .left = 330, .y = 160, .width = 420}));
    page.Insert(look::Caption("Detail about decision under review:", 30, 222, 16, true));
    AddText(page, "DecisionUnderReview", "Detail about decision under review", 330, 222, 430);
    // Not wired to anything, as the form stands.
    page.Insert(look::Button("View Guidence", 900, 160, [] {}));

    DisplayObject content = Form();
    content.Insert(look::Caption("Stage 1 - Assessment - Can the resident make the above decision?", 14, 14, 15, true));
    content.Insert(
        Wrapped("Is there an impairment of, or disturbance in, the functioning of the resident's mind or "
                "brain?",
                40));
    // The codes are those of ImpairmentType: 1 and 2 call for the delay question, 3 takes it away.
    impairment_ =
        look::RadioRow({.choices = {{"Permanent impairment: ", 1}, {"Temporary impairment: ", 2}, {"None: ", 3}},
                        .start = 3,
                        .left = 14,
                        .y = 110,
                        .gap = 200,
                        .onChoose = [this](int code) { Impairment(code); }});
    content.Insert(impairment_.View());
    content.Insert(look::Caption("Details:", 14, 180, 15, true));
    AddText(content, "impairmentDetails", "Details", 90, 180, kTextWidth - 80);

    // Goes into the page and not into the scrolling form, so the conclusion stays in view while
    // the questions scroll.
    conclusion_ = platform::NewGroup();
    page.Insert(conclusion_);
    DisplayObject panel = platform::NewRoundedRect(820, 478, 380, 404, 10);
    panel.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    conclusion_.Insert(panel);
    conclusion_.Insert(look::Caption("Stage 3 - Next Steps", 645, 300, 17, true));
    conclusion_.Insert(
        look::Caption("Has the " + s.ResidentNoun.Text() + " the Mental Capacity for this:", 645, 340, 15));
    // The options are kept in a member because Propose needs them again each time it sets the
    // drop-down.
    outcomeOptions_ = {.name = kOutcomeName, .list = look::OutcomeChoices(), .left = 645, .y = 378, .width = 330};
    outcomeOptions_.startValue = outcomeOptions_.startText = kHasCapacity;
    outcome_ = look::DropDown(outcomeOptions_);
    conclusion_.Insert(outcome_);
    conclusion_.Insert(look::Caption("When will this assesssment end:", 645, 424, 15));
    conclusion_.Insert(look::DropDown({.name = kPeriodName,
                                       .list = look::PeriodChoices(),
                                       .left = 645,
                                       .y = 462,
                                       .width = 330,
                                       .startValue = period_,
                                       .startText = ReviewPeriodCaption(period_),
                                       .onChoose = [this] { picked_ = core::GetListValue(kPeriodName).Text(); }}));
    conclusion_.Insert(look::Caption("Best Interest Decision / Next Steps:", 645, 508, 15));
    AddText(conclusion_, "bestDecisionTxt", "Best Interest Decision / Next Steps", 645, 580, 330);
    // Gives the form its first scroll height, 250, with stage 1 alone.
    Arrange();
  }

  // A question's text, wrapped at kTextWidth. `y` counts from the top of the group it is put into,
  // not from the top of the form.
  static DisplayObject Wrapped(const std::string& text, double y) {
    DisplayObject label =
        platform::NewText({.text = text, .width = kTextWidth, .font = "Arial", .size = 15, .color = theme::kInk});
    label.SetAnchor(0, 0).SetPosition(14, y);
    return label;
  }

  // Each call must add one entry to the registry of multi-line texts: RemoveDelay and
  // RemoveStageTwo count on one entry for each box. `id` is the name the text is read back by.
  static void AddText(DisplayObject parent, const std::string& id, const std::string& title, double x, double y,
                      double width) {
    look::FramedText(std::move(parent), id, title, x, y, width, 52);
  }

  // Building and taking away the questions as the answers call for them.

  void Impairment(int code) {
    // Recorded before any early return, so a change between permanent and temporary reaches the
    // save even though nothing on the form is rebuilt.
    answers_.ImpairmentType = code;
    if (code == 3) {
      // "None" chosen with no delay block showing changes nothing.
      if (!delay_.Exists()) return;
      // Stage 2 goes first because its boxes were registered after the delay's. The other way
      // round, RemoveDelay would take the last question's box instead of its own.
      RemoveStageTwo();
      RemoveDelay();
      answers_.DelayType = 1;
      // Comes after the removals, since the proposal depends on which blocks still exist.
      return Propose();
    }
    // Going from permanent to temporary or back keeps the delay block, its answer, its details and
    // any stage 2 below it.
    if (delay_.Exists()) return;
    // Has to come before Propose, which counts the impairment only while the block exists, and
    // before the scroll, which needs the longer form that Arrange sets.
    BuildDelay();
    answers_.DelayType = 1;
    Propose();
    // Moves the content up by the height of stage 1, which brings the delay question to the top.
    FormArea().ScrollToPosition({.y = -kStageOneHeight, .time = 800});
  }

  // Puts the delay question under stage 1. Its three answers stand on lines of their own as three
  // rows of one button each, so the rows know nothing of each other and Delay has to keep them
  // exclusive.
  void BuildDelay() {
    delay_ = platform::NewGroup();
    delay_.SetY(kStageOneHeight);
    Form().Insert(delay_);
    delay_.Insert(
        Wrapped("Can the decision be delayed because the resident is likely to regain capacity in the near "
                "future?",
                0));
    // Starts chosen, in step with the DelayType of 1 that Impairment sets right after building.
    delayRow_ = look::RadioRow(
        {.choices = {{"Yes: ", 1}}, .start = 1, .left = 14, .y = 66, .onChoose = [this](int) { Delay(1); }});
    delay_.Insert(delayRow_.View());
    notLikely_ = look::RadioRow(
        {.choices = {{"Not likely to regain capacity: ", 2}}, .left = 14, .y = 110, .onChoose = [this](int) {
           Delay(2);
         }});
    delay_.Insert(notLikely_.View());
    notAppropriate_ = look::RadioRow(
        {.choices = {{"Not appopriate to delay: ", 3}}, .left = 14, .y = 154, .onChoose = [this](int) { Delay(3); }});
    delay_.Insert(notAppropriate_.View());
    delay_.Insert(look::Caption("Details:", 14, 214, 15, true));
    AddText(delay_, "delayDecisionDetails", "Details", 90, 214, kTextWidth - 80);
    Arrange();
  }

  // Takes the answer from whichever of the three rows was touched. Only codes 2 and 3, where the
  // decision cannot wait, lead on to stage 2.
  void Delay(int code) {
    answers_.DelayType = code;
    // Each row gets its own code if it was chosen and otherwise 0, which none of its buttons has.
    // For code 2 the rows get 0, 2 and 0.
    delayRow_.Set(code == 1 ? 1 : 0);
    notLikely_.Set(code == 2 ? 2 : 0);
    notAppropriate_.Set(code == 3 ? 3 : 0);
    // A decision that can wait needs no stage 2, so the questions go, along with what was typed in
    // them.
    if (code == 1) {
      RemoveStageTwo();
      return Propose();
    }
    // Between 2 and 3 stage 2 stays with its answers and the proposal is left alone; only
    // DelayType has changed.
    if (stageTwo_.Exists()) return;
    BuildStageTwo();
    // Matches the freshly built rows, which all start at "Yes", and must be set before Propose
    // reads it.
    answers_.stageTwo = {kYes, kYes, kYes, kYes};
    Propose();
    // 250 + 270 = 520 up, which brings the heading of stage 2 to the top.
    FormArea().ScrollToPosition({.y = -(kStageOneHeight + kDelayHeight), .time = 800});
  }

  // Adds the four questions below the delay block, each with a yes or no row and a details box.
  // The boxes become the last four entries of the registry, as RemoveStageTwo expects.
  void BuildStageTwo() {
    stageTwo_ = platform::NewGroup();
    stageTwo_.SetY(kStageOneHeight + kDelayHeight);
    Form().Insert(stageTwo_);
    stageTwo_.Insert(
        look::Caption("Stage 2 - Assessment - Can the resident make the decision under review?", 14, 10, 15, true));
    for (size_t q = 0; q < 4; ++q) {
      // The first 36 are for the heading, so the questions start at 36, 206, 376 and 546 within
      // the block.
      double top = 36 + static_cast<double>(q) * kStageTwoQuestion;
      stageTwo_.Insert(Wrapped(kStageTwo[q].text, top));
      // The handler takes `q` by value, as it runs long after the loop has ended.
      stageRows_[q] = look::RadioRow({.choices = {{"Yes: ", kYes}, {"No: ", kNo}},
                                      .start = kYes,
                                      .left = 14,
                                      .y = top + 64,
                                      .gap = 140,
                                      .onChoose = [this, q](int code) { StageTwo(q, code); }});
      stageTwo_.Insert(stageRows_[q].View());
      stageTwo_.Insert(look::Caption("Details:", 14, top + 120, 15, true));
      AddText(stageTwo_, kStageTwo[q].field, "Details", 90, top + 120, kTextWidth - 80);
    }
    Arrange();
  }

  void StageTwo(size_t q, int code) {
    answers_.stageTwo[q] = code;
    // A single "No" is enough to work out the conclusion anew.
    if (code == kNo) return Propose();
    // Looks for a "No" among the other three. If the first question is still "No" and the second
    // goes back to "Yes", Propose is not called, so a conclusion picked by hand in the meantime
    // survives.
    bool anotherNo = false;
    for (size_t k = 0; k < 4; ++k) anotherNo |= k != q && answers_.stageTwo[k] == kNo;
    // With another "No" still given the conclusion stays as it is.
    if (!anotherNo) Propose();
  }

  // The texts of a block taken away go with it: theirs are the last
  // entries of the registry.
  void RemoveStageTwo() {
    // Without this test the loop below would destroy boxes that belong to the delay block or to
    // the fixed part of the form.
    if (!stageTwo_.Exists()) return;
    // -1 names the last entry, so four calls take the four boxes of the questions, the newest
    // first.
    for (int k = 0; k < 4; ++k) core::DestroyAMultiLineEdits(-1);
    stageTwo_.Remove();
    // The next stage 2 starts from "Yes" again, and no old "No" is left in the record.
    answers_.stageTwo = {kYes, kYes, kYes, kYes};
    Arrange();
  }

  void RemoveDelay() {
    if (!delay_.Exists()) return;
    // Takes the last entry, which is the delay's own box only once stage 2 is gone. Callers remove
    // stage 2 first.
    core::DestroyAMultiLineEdits(-1);
    delay_.Remove();
    Arrange();
  }

  // Sets the scroll height to the blocks on show: 250 for stage 1, 520 with the delay question and
  // 520 + 36 + 4 * 170 = 1236 with stage 2. Has to run after each block is built or removed, or
  // the end of the form could not be reached.
  void Arrange() {
    double height =
        kStageOneHeight + (delay_.Exists() ? kDelayHeight : 0) + (stageTwo_.Exists() ? 36 + 4 * kStageTwoQuestion : 0);
    FormArea().SetScrollSize(kScrollWidth, height);
  }

  // The conclusion block shows the proposal, and the period the user picked
  // or else the default.
  void Propose() {
    // The outcome is its own value and caption, hence passed twice below. Setting it replaces
    // whatever conclusion the drop-down held, including one picked by hand.
    std::string outcome = Proposal(answers_, delay_.Exists(), stageTwo_.Exists());
    look::SetDropDown(outcome_, outcomeOptions_, outcome, outcome);
  }

  // Saving.

  bool Asks() const override { return false; }

  bool Check() override {
    // The drop-down is drawn without a starting value, so an empty one means that no area was
    // picked.
    if (core::GetListValue(kAreaName).Text().empty()) {
      core::ShowSimpleAlert("No Decision Area Selected",
                            "You must select a decision area for this Mental Capacity Assessment");
      return false;
    }
    if (core::GetMultiLineTextById("DecisionUnderReview").empty()) {
      core::ShowSimpleAlert("No Decision Detail Entered", "You must provide details about the " +
                                                              State().ResidentNounL.Text() + " decision under review.");
      return false;
    }
    return true;
  }

  // Gathers the record after Check has passed. The conclusion is read from the drop-down, so one
  // picked by hand after the last proposal is the one sent.
  std::optional<core::SaveOptions> SaveRequest() override {
    auto text = [](const char* id) { return core::GetMultiLineTextById(id); };
    // The boxes of a block that was removed no longer exist, so these two flags also decide which
    // texts may be asked for below.
    const bool delay = delay_.Exists(), stageTwo = stageTwo_.Exists();
    // An ordered object, so the keys go out in the order they are added here instead of sorted by
    // name.
    nlohmann::ordered_json record = {{"ImpairmentType", answers_.ImpairmentType},
                                     {"DelayType", delay ? answers_.DelayType : 0}};
    // In the order of kStageTwo, as is the list of detail keys further down.
    const char* keys[] = {"UnderstandingDecision", "RetainDecision", "AssessInformationDecision",
                          "CommunicationDecision"};
    // A question that was not asked goes as 0, the same number as "No". DelayType tells them
    // apart, since stage 2 shows only while it is 2 or 3.
    for (size_t q = 0; q < 4; ++q) record[keys[q]] = stageTwo ? answers_.stageTwo[q] : 0;
    record["ClientID"] = clientId_;
    record["ReviewedBy"] = State().StaffIndex.Text();
    record["CapacityOutcome"] = core::GetListValue(kOutcomeName).Text();
    record["ReviewDetail"] = text("DecisionUnderReview");
    record["ImpairmentDetail"] = text("impairmentDetails");
    record["DelayDetail"] = delay ? text("delayDecisionDetails") : "";
    const char* details[] = {"UnderstandingDetail", "RetainDetail", "AssessDetail", "CommunicationDetail"};
    // The box ids and the keys sent differ: "understandingDetails" on the form goes out as
    // "UnderstandingDetail".
    for (size_t q = 0; q < 4; ++q) record[details[q]] = stageTwo ? text(kStageTwo[q].field) : "";
    record["HeadlineID"] = core::GetListValue(kAreaName).Text();
    // The period goes through ReviewFrequency and is not sent as the drop-down holds it.
    record["ReviewFrequency"] = ReviewFrequency(core::GetListValue(kPeriodName).Text());
    record["BestInterestDecision"] = text("bestDecisionTxt");
    // Only a reply of exactly "COMPLETED" counts as saved; other case or extra text does not.
    return core::SaveOptions{
        .command = "AddNewMCA",
        .postData = platform::EscapeForServer(record.dump()),
        .accepted = [](const std::string& reply) { return reply == "COMPLETED"; },
        .savedTitle = "",
        .onSaved =
            [](const std::string&) {
              core::ShowSimpleAlert("Mental Capacity Assessment", "Mental Capacity Assessment added successfully!");
            },
        .failedTitle = "unknown error",
        .failedText = "an unknown error has occured while attempting to add this Mental Capacity Assessment"};
  }

  std::string clientId_, period_, picked_;
  core::ChoiceList areas_;
  // Changed by the handlers alone; the buttons are display, and code that sets one must keep the
  // other in step.
  NewMCAAnswers answers_;
  // Kept beyond drawing because Delay sets its three rows again whenever one of them is chosen.
  look::RadioRow impairment_, delayRow_, notLikely_, notAppropriate_;
  std::array<look::RadioRow, 4> stageRows_;
  // delay_ and stageTwo_ also serve as state: whether they exist decides the proposal, the scroll
  // height and what the save sends.
  DisplayObject conclusion_, outcome_, delay_, stageTwo_;
  look::DropDownOptions outcomeOptions_;
};

// Registers the scene under this name when the program starts; a call that opens the form has to
// use the same name.
platform::SceneRegistrar<AddNewMCA> registrar("AddNewMCA");

}  // namespace
}  // namespace assessments
