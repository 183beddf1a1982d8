// Records one mental capacity assessment of one resident for one decision:
// the broad decision area and the decision under review, the two-stage
// test (an impairment and whether the decision can wait; then whether the
// resident can understand, retain, weigh and communicate it), the proposed
// conclusion, when the assessment expires, and any follow-up actions. Every
// text can start from the home's example statements; the guidance, the flag
// note for the next care review and the review information are at hand.
#include <array>
#include <optional>
#include <utility>

#include "assessments/capacity_look.h"
#include "assessments/capacity_requests.h"
#include "assessments/capacity_rules.h"
#include "careplan/replies.h"
#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;
namespace theme = core::theme;

// These names are the keys by which the chosen values are read back with GetListValue, and the
// constructor lists the same three under dropDowns.
constexpr const char* kAreaName = "txtDecisionArea";
constexpr const char* kOutcomeName = "txtCapacityOutcome";
constexpr const char* kPeriodName = "txtReviewDays";
// The care review section of mental capacity.
constexpr int kCapacitySection = 14;

constexpr double kFieldLeft = 270, kNotesX = 900;
// The scrolled form lies between these two edges less a margin of 6: 688 - 286 - 6 gives a height
// of 396.
constexpr double kScrollTop = 286, kFootTop = 688, kScrollWidth = 984;
// Arrange stacks the blocks by these heights without measuring them, so a change to what
// QuestionBlock or ConclusionBlock draws must be matched here.
constexpr double kQuestionHeight = 196, kStageTwoHeading = 40, kConclusionHeight = 250;

// The texts of the form, numbered as the home numbers its example notes.
enum Text { kDecision = 1, kImpairment, kDelay, kUnderstand, kRetain, kWeigh, kCommunicate, kActions };

// One question as drawn: text is the number of the box that takes its details, and gap is the
// spacing handed to its radio row, narrower for the short Yes and No.
struct Question {
  std::string caption;  // two lines
  std::vector<look::RadioChoice> choices;
  int text = 0;
  double gap = 200;
};

// The order is part of the contract: position q is question q + 1 for AnswerOf and Answered, and
// positions 2 to 5 form stage two. The number beside each choice is the code that its radio row
// reports.
std::vector<Question> Questions(const std::string& resident) {
  std::vector<look::RadioChoice> yesNo = {{"Yes", 1}, {"No", 2}};
  return {
      {"Is there an impairment of, or disturbance in, the functioning of the\nresidents mind or brain?",
       {{"Permanent\nimpairment", 1}, {"Temporary\nimpairment", 2}, {"None", 3}},
       kImpairment},
      {"Can the decision be delayed because the " + resident + " is likely to regain\ncapacity in the near future?",
       {{"Yes", 1}, {"Not likely to\nregain capacity", 2}, {"Not appropriate\nto delay", 3}},
       kDelay},
      {"Does the " + resident +
           " have the ability to understand information relating\nto the decision to be made e.g understand what the "
           "decision is about",
       yesNo, kUnderstand, 140},
      {"Does the " + resident +
           " have the ability to retain information relating to the\ndecision? e.g can remember the reasons why the "
           "decision was made",
       yesNo, kRetain, 140},
      {"Does the " + resident +
           " have the ability to assess the information relating to\nthe decision? e.g. weigh up the risks of a "
           "decision",
       yesNo, kWeigh, 140},
      {"Does the " + resident +
           " have the ability to communicate their decision by\nany means? e.g. can they shake their head, use speech "
           "or write text",
       yesNo, kCommunicate, 140},
  };
}

// Maps a question number, counted from 1, to its field in the answers. Number 6 has no case of its
// own and is served by the default, so a seventh question would need its own case.
int AnswerOf(const CapacityAnswers& a, int question) {
  switch (question) {
    case 1:
      return a.impairment;
    case 2:
      return a.delay;
    case 3:
      return a.understand;
    case 4:
      return a.retain;
    case 5:
      return a.assess;
    default:
      return a.communicate;
  }
}

// answers_ drives the form: a picked radio button goes through Answered, which replaces the
// answers, sets the rows again, proposes an outcome and lets Arrange decide what is shown.
// SaveRequest then posts from the same answers and from the text boxes.
class MentalCapacityAssessment final : public core::EditorScreen {
 public:
  // The loads take their parameters through functions because clientId_ is still unset at
  // construction; Opening fills it in. The lambdas capture only this, so they may be made before
  // the members exist.
  MentalCapacityAssessment()
      : EditorScreen({.ground = theme::kMist,
                      .band = {.title = "Mental Capacity Assessment: "},
                      .form = core::EditorForm{.left = 20,
                                               .top = kScrollTop,
                                               .width = kScrollWidth,
                                               .height = kFootTop - kScrollTop - 6,
                                               .ground = platform::colors::kWhite,
                                               .topPadding = 10,
                                               .bottomPadding = 20},
                      .loads = {{.command = "GetCarePlan_Client",
                                 .parameters = [this] { return std::vector<std::string>{clientId_}; },
                                 .read = [this](const std::string& reply) { return Resident(reply); }},
                                {.command = "GetMentalCapacityHeadlines",
                                 .read = [this](const std::string& reply) { return Areas(reply); }},
                                {.command = "GetSystemSetting",
                                 .parameters = [] { return std::vector<std::string>{"MentalHealth_ReviewPeriod"}; },
                                 .read =
                                     [this](const std::string& reply) {
                                       // Kept as the reply gives it; ConclusionBlock uses it as
                                       // the starting value of the expiry drop-down.
                                       period_ = reply;
                                       return true;
                                     }}},
                      .questionTitle = "Save Mental Capacity Asssessment?",
                      .questionText = "Are you sure the information entered is correct?\nDid you remember to fill in "
                                      "the Conclusion shown below?",
                      .fadeInMs = 1000,
                      .dropDowns = {kAreaName, kOutcomeName, kPeriodName},
                      .multiLineTexts = true}) {}

 private:
  void Opening(const platform::Params& params) override {
    clientId_ = platform::Field(params, "ClientID").Text();
    auto& s = State();
    // The list is shared state and is posted as CRList, so sections left in it from before would
    // otherwise be filed with this assessment.
    s.RefList = "";
    double y = kFootTop + 40;
    // The buttons are set here and not in the constructor's options, as one caption is made from
    // the care noun in the shared state.
    Options().foot = {
        {.caption = "Flag Note", .act = [this] { FlagNote(); }, .x = 130, .width = 190, .fontSize = 16},
        {.caption = "View " + s.CareNoun.Text() + " Review",
         .act =
             [this] {
               OpenOwn("careReviewInfo",
                       platform::MakeParams({{"clientID", clientId_}, {"sectionID", kCapacitySection}}));
             },
         .x = 350,
         .width = 190,
         .fontSize = 16},
        {.caption = "Cancel Assessment", .act = [this] { AskToCancel(); }, .x = 670, .width = 190, .fontSize = 16},
        {.caption = "Save Assessment", .step = core::EditorStep::Save, .x = 890, .width = 190, .fontSize = 16},
    };
    Options().footBar.y = y;
  }

  bool Resident(const std::string& reply) {
    core::Rows rows = careplan::CutReply(reply);
    // Without the resident there is no one to assess: only the header and
    // the band stay, and the screen can be left.
    if (rows.empty()) return false;
    SetTitle("Mental Capacity Assessment: " + rows[1][1] + " - DOB: " + rows[1][2]);
    return true;
  }

  // Returns true even when no areas came. The drop-down is then empty, and Check refuses to save
  // because no area can be chosen.
  bool Areas(const std::string& reply) {
    core::Rows areas;
    core::LoadDataSet({.response = reply}, areas);
    for (const core::Row& row : areas) areas_.push_back({row[1], row[2]});
    return true;
  }

  // The form.

  void DrawForm() override {
    auto& s = State();
    std::string resident = s.ResidentNounL.Text();
    // Filled before the loop below, because QuestionBlock takes its caption, choices and text
    // number from questions_.
    questions_ = Questions(resident);

    // The area and the decision go on the page itself and not into the scrolled form, so they stay
    // in view while the questions move.
    DisplayObject page = Page();
    page.Insert(look::Caption("Select broad decision area:", 30, 162, 16, true));
    area_ = look::DropDown({.name = kAreaName, .list = areas_, .left = kFieldLeft, .y = 162, .width = 420});
    page.Insert(area_);
    page.Insert(look::Button("View Guidance", kNotesX, 162, [this] { OpenOwn("MentalCapacityAssessment_guidance"); }));
    page.Insert(look::Caption("Detail about decision\nunder review:", 30, 238, 16, true));
    AddText(page, kDecision, "Detail about decision under review", kFieldLeft, 238, 520);
    page.Insert(look::Button("Get Example Notes", kNotesX, 238, [this] { ExampleNotes(kDecision); }));

    DisplayObject content = Form();
    content.Insert(
        look::Caption("Stage 1 -Assessment- Can the " + resident + " make the above decision?", 20, 18, 17, true));
    for (size_t q = 0; q < questions_.size(); ++q) content.Insert(QuestionBlock(q, resident));
    content.Insert(ConclusionBlock());
    // Comes last, since it needs the question blocks and the conclusion to exist. A time of 0 puts
    // them in place at once, without a slide.
    Arrange(0);
  }

  // Builds one question in a group of its own, laid out from y 0, so that Arrange can move or hide
  // the whole of it by setting the group alone.
  DisplayObject QuestionBlock(size_t q, const std::string& resident) {
    const Question& question = questions_[q];
    DisplayObject block = platform::NewGroup();
    double top = 0;
    // The stage two heading belongs to the third question's block and so appears and disappears
    // with it. It pushes that block's contents down by 40, which Arrange adds to the block's
    // height.
    if (q == 2) {
      block.Insert(look::Caption("Stage 2 -Assessment- Can the " + resident + " make the decision under review?", 20,
                                 18, 17, true));
      top = kStageTwoHeading;
    }
    block.Insert(look::Caption(question.caption, 20, top + 26, 15));
    // Loops count questions from 0, while AnswerOf and Answered count from 1.
    int number = static_cast<int>(q) + 1;
    rows_[q] = look::RadioRow({.choices = question.choices,
                               .start = AnswerOf(answers_, number),
                               .left = 40,
                               .y = top + 82,
                               .gap = question.gap,
                               .onChoose = [this, number](int code) { Answered(number, code); }});
    block.Insert(rows_[q].View());
    block.Insert(look::Caption("Details:", 20, top + 150, 15, true));
    AddText(block, question.text, "Details", 110, top + 150, 620);
    block.Insert(
        look::Button("Get Example Notes", 860, top + 150, [this, text = question.text] { ExampleNotes(text); }));
    blocks_[q] = block;
    return block;
  }

  // Draws the conclusion as a group without a position; Arrange sets it below the last question
  // shown.
  DisplayObject ConclusionBlock() {
    auto& s = State();
    conclusion_ = platform::NewGroup();
    conclusion_.Insert(look::Caption("Conclusion", 20, 20, 18, true));
    conclusion_.Insert(
        look::Caption("Has the " + s.ResidentNoun.Text() + " the Mental Capacity for this decision?", 20, 70, 15));
    // The options are kept in a member because Answered needs them again to change the drop-down's
    // selection.
    outcomeOptions_ = {.name = kOutcomeName, .list = look::OutcomeChoices(), .left = 520, .y = 70, .width = 300};
    // The proposal made from the answers so far serves as both the value and the caption.
    outcomeOptions_.startValue = outcomeOptions_.startText = ProposedOutcome(answers_);
    outcome_ = look::DropDown(outcomeOptions_);
    conclusion_.Insert(outcome_);
    conclusion_.Insert(look::Caption("When will this assessment expire?", 20, 124, 15));
    conclusion_.Insert(look::DropDown({.name = kPeriodName,
                                       .list = look::PeriodChoices(),
                                       .left = 520,
                                       .y = 124,
                                       .width = 300,
                                       .startValue = period_,
                                       .startText = ReviewPeriodCaption(period_)}));
    conclusion_.Insert(look::Caption("Any Follow Up Actions To\nTake (Optional)", 20, 196, 15));
    AddText(conclusion_, kActions, "Any Follow Up Actions To Take (Optional)", 220, 196, 520);
    conclusion_.Insert(look::Button("Get Example Notes", 860, 196, [this] { ExampleNotes(kActions); }));
    return conclusion_;
  }

  // Files the new box under its text number, which is how Text reads it and OverlayEnded fills it.
  void AddText(DisplayObject parent, int text, const std::string& title, double x, double y, double width) {
    texts_[static_cast<size_t>(text)] = look::FramedText(std::move(parent), "", title, x, y, width);
  }

  // The questions shown follow the answers, and the conclusion follows the
  // last question shown.
  void Arrange(double time = 500) {
    // The first 44 leaves room for the stage one heading. With only the first question shown, the
    // conclusion stands at 44 + 196 = 240 and the scroll height is 490. With all six it stands at
    // 44 + 6 * 196 + 40 = 1260, and the height is 1510.
    double y = 44;
    for (size_t q = 0; q < blocks_.size(); ++q) {
      // The first question is always shown, the second depends on DelayAsked, and the four of
      // stage two come and go together.
      bool shown = q == 0 || (q == 1 ? DelayAsked(answers_) : StageTwoAsked(answers_));
      blocks_[q].SetVisible(shown);
      // A hidden block adds no height, so whatever follows closes up over it.
      if (!shown) continue;
      Move(blocks_[q], y, time);
      y += kQuestionHeight + (q == 2 ? kStageTwoHeading : 0);
    }
    Move(conclusion_, y, time);
    // Remembered for Check, which scrolls to the conclusion.
    conclusionTop_ = y;
    FormArea().SetScrollSize(kScrollWidth, y + kConclusionHeight);
  }

  static void Move(DisplayObject block, double y, double time) {
    if (time <= 0) {
      block.SetY(y);
      return;
    }
    platform::TransitionTo(block, {.y = y, .time = time});
  }

  // Handles a pick in any radio row. Answer returns a whole new set, so each row is set again and
  // not just the one touched. The outcome is proposed anew as well, and takes the place of one
  // picked by hand earlier.
  void Answered(int question, int code) {
    answers_ = Answer(answers_, question, code);
    for (size_t q = 0; q < rows_.size(); ++q) rows_[q].Set(AnswerOf(answers_, static_cast<int>(q) + 1));
    std::string outcome = ProposedOutcome(answers_);
    look::SetDropDown(outcome_, outcomeOptions_, outcome, outcome);
    Arrange();
  }

  // Overlays.

  void OpenOwn(const std::string& overlay, platform::Params params = nullptr) {
    // Opens an overlay over a cover of this screen's own. Nothing opens while another overlay is
    // up or a network call is running.
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.NetworkCallOn.Truthy()) return;
    // Any earlier cover goes first, because fade_ holds only one and overwriting it would lose the
    // means to remove the old one.
    fade_.Remove();
    fade_ = core::FadeScreen();
    View().Insert(fade_);
    core::OverlayShow(overlay, "fade", std::move(params));
    // If the overlay did not come up, no ending will follow to take the cover away, so it is
    // removed here.
    if (!s.OverlayShow.Truthy()) fade_.Remove();
  }

  void FlagNote() {
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.NetworkCallOn.Truthy()) return;
    core::OverlayShow("crRef", "fade");
  }

  void ExampleNotes(int text) {
    // The area is sent along as HeadlineID, so without one there are no examples to ask for.
    std::string area = core::GetListValue(kAreaName).Text();
    if (area.empty())
      return core::ShowSimpleAlert("Select a broad decison Area",
                                   "Please select a broad decision area before getting example notes");
    auto& s = State();
    // Cleared so that a number left from before is not taken for a text number when the overlay
    // closes with nothing chosen.
    s.RecordsChanged = 0;
    OpenOwn("MentalCapacityAssessment_note",
            platform::MakeParams(
                {{"NoteTypeID", text}, {"HeadlineID", area}, {"ClientID", clientId_}, {"StaffID", s.StaffIndex}}));
  }

  // Runs after the guidance and review overlays as well as the example notes, so a text is written
  // only when RecordsChanged holds a text number and a note is present. A 3 with a note, for
  // example, fills the details on delay.
  void OverlayEnded(const std::string&) override {
    auto& s = State();
    fade_.Remove();
    // OpenOwn, FlagNote and Check all refuse while this is set.
    s.OverlayShow = false;
    std::optional<long long> field = core::ReadNumber<long long>(s.RecordsChanged.Text());
    std::string note = s.NoteTemplate.Text();
    // The range check also keeps the index within texts_, as the number comes from shared state.
    if (field && *field >= kDecision && *field <= kActions && !note.empty()) {
      core::SetMultiLineText(texts_[static_cast<size_t>(*field)], note);
      // Both are cleared once used, so that the next overlay to close does not write the same note
      // again.
      s.RecordsChanged = 0;
      s.NoteTemplate = "";
    }
  }

  // Leaving and saving.

  void AskToCancel() {
    if (State().NetworkCallOn.Truthy()) return;
    core::ShowSimpleQuestion(guard(), "Cancel Assessment?",
                             "Are you sure you want to cancel this Mental Capacity Assessment?",
                             [](const core::DialogAnswer& a) {
                               if (a.button == 1) core::GoBack();
                             });
  }

  // The question that follows asks after the conclusion, which is scrolled
  // into view for it.
  bool Check() override {
    // Only the decision area and the decision text are demanded here; the answers and the other
    // texts are not checked.
    auto& s = State();
    if (s.OverlayShow.Truthy()) return false;
    if (core::GetListValue(kAreaName).Text().empty()) {
      core::ShowSimpleAlert("No Decision Area Selected",
                            "You must select a decision area for this Mental Capacity Assessment");
      return false;
    }
    if (Text(kDecision).empty()) {
      core::ShowSimpleAlert("No Decision Detail Entered",
                            "You must provide details about the " + s.ResidentNounL.Text() + " decision under review.");
      return false;
    }
    // The offset is negative because the content moves up: a conclusion at 240 is reached with y
    // -240.
    FormArea().ScrollToPosition({.y = -conclusionTop_});
    return true;
  }

  // Within the class this method hides the enum of the same name, so Text(kDecision) reads a box
  // and is not a conversion.
  std::string Text(int text) const { return core::GetMultiLineText(texts_[static_cast<size_t>(text)]); }

  std::optional<core::SaveOptions> SaveRequest() override {
    auto& s = State();
    const CapacityAnswers& a = answers_;
    // Typed texts and drop-down values go through Append. AppendRaw takes the numeric answer codes
    // and the values that AsItStands or AsFlagList has prepared. The detail boxes are read whether
    // or not Arrange shows their questions.
    core::NetworkParamsBuilder body(true);
    body.AppendRaw("ClientID", AsItStands(clientId_))
        .Append("ReviewDate", core::TodayText() + " " + core::NowTimeText())
        .AppendRaw("ReviewedBy", AsItStands(s.StaffIndex.Text()))
        .Append("CapacityOutcome", core::GetListValue(kOutcomeName).Text())
        .Append("Headline", core::GetListValue(kAreaName).Text())
        .Append("DecisionUnderReview", Text(kDecision))
        .AppendRaw("ReviewFrequency", AsItStands(ReviewFrequency(core::GetListValue(kPeriodName).Text())))
        .Append("AnyAction", Text(kActions))
        .AppendRaw("ImpairementOfBrain", std::to_string(a.impairment))
        .Append("ImpairementOfBrainDetail", Text(kImpairment))
        .AppendRaw("DelayDecision", std::to_string(a.delay))
        .Append("DelayDecisionDetail", Text(kDelay))
        .AppendRaw("UnderstandDecision", std::to_string(a.understand))
        .Append("UnderstandDecisionDetail", Text(kUnderstand))
        .AppendRaw("RetainInformation", std::to_string(a.retain))
        .Append("RetainInformationDetail", Text(kRetain))
        .AppendRaw("AssessInformation", std::to_string(a.assess))
        .Append("AssessInformationDetail", Text(kWeigh))
        .AppendRaw("CommunicateDecision", std::to_string(a.communicate))
        .Append("CommunicateDecisionDetail", Text(kCommunicate))
        .AppendRaw("CRList", AsFlagList(s.RefList.Text()));
    // What was entered stays for another try.
    return core::SaveOptions{.command = "AddMentalCapacityAssessment2",
                             .postData = body.postString(),
                             .pageIsNoReply = true,
                             .successWords = {"Success"},
                             .savedTitle = "Mental Capacity Assessment Saved",
                             .savedText = "Your Mental Capacity Assessment has been saved.",
                             .savedStays = true,
                             .failedTitle = core::kUnknownErrorTitle,
                             .failedText = core::kUnknownErrorText};
  }

  // The flagged sections, ids each followed by ",", as they stand.
  static std::string AsFlagList(const std::string& list) {
    // A list such as "12,7," passes unchanged with its commas. One character other than a digit or
    // a comma has the whole list escaped, and an empty list stays empty.
    for (char c : list)
      if (!(c >= '0' && c <= '9') && c != ',') return platform::EscapeForServer(list);
    return list;
  }

  // Leaving takes away a cover that may still be up.
  void LeaveForm() override { fade_.Remove(); }

  std::string clientId_, period_;
  core::ChoiceList areas_;
  std::vector<Question> questions_;
  CapacityAnswers answers_;
  // Both arrays have one slot for each entry that Questions returns. QuestionBlock writes to them
  // by index without a check, so a further question needs them enlarged first.
  std::array<look::RadioRow, 6> rows_;
  std::array<DisplayObject, 6> blocks_;
  // Indexed by text number from 1 to 8, hence nine slots, with slot 0 unused.
  std::array<int, 9> texts_{};
  DisplayObject area_, outcome_, conclusion_, fade_;
  look::DropDownOptions outcomeOptions_;
  double conclusionTop_ = 0;
};

platform::SceneRegistrar<MentalCapacityAssessment> registrar("MentalCapacityAssessment");

}  // namespace
}  // namespace assessments
