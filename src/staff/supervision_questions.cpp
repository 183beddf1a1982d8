// The questions of a supervision, one at a time from the one touched, each
// answered in the field its answer type asks for and saved before the next;
// and the overlay that adds a question to the supervision.
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "staff/supervision_overlay.h"
#include "staff/supervision_rows.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kLeft = kSupervisionWindow.left + 40, kWidth = kSupervisionWindow.width - 80;

// One window for a run of questions: LoadQuestion fetches questionId_, ShowQuestion draws it,
// Answer saves it and Next moves questionId_ on and loads again. Column 10 of the row in question_
// links each question to the one after it, so the overlay needs no list of them.
class SupervisionQuestionOverlay final : public SupervisionOverlay {
 public:
  SupervisionQuestionOverlay() : SupervisionOverlay({.title = "Question"}) {}

 private:
  void Read(const Params& p) override {
    supervisionId_ = platform::Field(p, "SupervisionID").Text();
    questionId_ = platform::Field(p, "QuestionID").Text();
    // Used as text in the heading; the end of the run is told by the question's row, not counted
    // from this.
    maxQuestions_ = platform::Field(p, "MaxQuestions").Text();
    readOnly_ = platform::Field(p, "ReadOnly").Truthy();
  }

  void Load() override { LoadQuestion(); }

  // Reads questionId_ when the request is made, so Next sets it before calling. The refresh is
  // asked for again with each question, not just at opening.
  void LoadQuestion() {
    State().ForceRefresh = true;
    LoadInOrder({.steps = {{.command = "GetSupervisionQuestion",
                            .parameters = [this] { return std::vector<std::string>{questionId_}; },
                            .readRows =
                                [this](const Rows& rows) {
                                  ShowQuestion(rows[1]);
                                  return true;
                                }}}});
  }

  void ShowQuestion(const Row& q) {
    // Must come before the new field is made. Two questions of one type use the same field name,
    // and a value left there could carry the first answer into the second.
    ClearView();
    view_ = platform::NewGroup();
    Body().Insert(view_);
    // The row is kept because Answer and Next still need column 10 after the load is over.
    question_ = q;
    type_ = static_cast<int>(q.Int(7));
    const double top = Inside().top + 10;
    view_.Insert(PlacedText("Question " + q[1] + " out of " + maxQuestions_,
                            {.x = kLeft, .y = top, .size = 18, .font = "Arial-Bold", .color = theme::kNavy}));
    if (q[6] == "1" && !readOnly_)
      view_.Insert(PlacedText("Mandatory", {.x = kSupervisionWindow.left + kSupervisionWindow.width - 40,
                                            .y = top,
                                            .size = 17,
                                            .font = "Arial-Bold",
                                            .color = theme::kWarning,
                                            .anchorX = 1}));
    view_.Insert(ScrollingLines(q[2], {.left = kLeft, .top = top + 36, .width = kWidth, .height = 130, .size = 18}));
    const double answerTop = top + 190;
    // Read-only mode shows the saved answer as text and leaves early. It makes no field, and its
    // button calls Next directly, so stepping through sends no answers.
    if (readOnly_) {
      view_.Insert(PlacedText("Please view the answer below:-", {.x = kLeft, .y = answerTop, .size = 17}));
      view_.Insert(
          ScrollingLines(q[3], {.left = kLeft, .top = answerTop + 30, .width = kWidth, .height = 150, .size = 17}));
      view_.Insert(FormButton("Next Question", kSupervisionWindow.CentreX(),
                              kSupervisionWindow.top + kSupervisionWindow.height - 56, [this] { Next(); }));
      return FormBuilt();
    }
    // The table decides both which field is made and under what name. AnswerText looks up the same
    // entry by type_, so the field drawn is the one read back.
    const AnswerType& type = AnswerTypeFor(type_);
    if (type.field != AnswerType::Field::None)
      view_.Insert(PlacedText(type.prompt, {.x = kLeft, .y = answerTop, .size = 17}));
    const double fieldY = answerTop + 40;
    switch (type.field) {
      case AnswerType::Field::Text:
        CoolEdit_Destroy(type.name);
        CoolEdit({.startText = q[3],
                  .x = kLeft,
                  .y = fieldY,
                  .width = kWidth,
                  .fontSize = 17,
                  .id = type.name,
                  .group = view_,
                  .type = "text"});
        break;
      case AnswerType::Field::DropDown: {
        ClearListValue(type.name);
        ChoiceList choices = AnswerChoices(type_, q[9]);
        view_.Insert(SuperDropDown({.width = 360,
                                    .left = kLeft,
                                    .y = fieldY + 10,
                                    .list = choices,
                                    .name = type.name,
                                    .fontSize = 17,
                                    .boxHeight = 44,
                                    .modalTitle = "Answer"}));
        // An unanswered question starts on kPickAnOption, an answered one on its answer: an empty
        // q[3] shows the prompt, Yes shows Yes. Answer refuses the prompt, so it is not sent as an
        // answer.
        std::string start = q[3].empty() ? kPickAnOption : q[3];
        view_.Insert(SetListValue(
            {.name = type.name, .value = start, .text = start, .x = kLeft, .y = fieldY + 10, .fontSize = 17}));
        break;
      }
      case AnswerType::Field::Memo: {
        MultilineEdit memo = MultilineLabelEdit({.text = q[3],
                                                 .x = kLeft,
                                                 .y = fieldY + 80,
                                                 .width = kWidth,
                                                 .height = 170,
                                                 .id = type.name,
                                                 .title = "Question " + q[1]});
        view_.Insert(memo.group);
        memo_ = memo.number;
        break;
      }
      case AnswerType::Field::None:
        break;
    }
    const double buttons = kSupervisionWindow.top + kSupervisionWindow.height - 56;
    view_.Insert(FormButton("Raise Action", kSupervisionWindow.left + 160, buttons, [this] { RaiseAction(); }));
    view_.Insert(FormButton("Answer Question", kSupervisionWindow.left + kSupervisionWindow.width - 160, buttons,
                            [this] { Answer(); }));
    FormBuilt();
  }

  // Reads the field that ShowQuestion made for type_. A type with no field gives an empty string,
  // and Answer posts that as it stands.
  std::string AnswerText() const {
    const AnswerType& type = AnswerTypeFor(type_);
    switch (type.field) {
      case AnswerType::Field::Text:
        return CoolEdit_GetHandle(type.name) ? CoolEdit_GetText(type.name) : "";
      case AnswerType::Field::DropDown:
        // kPickAnOption is also the fallback for a list without a value, so Answer turns that case
        // away with the same test.
        return GetListValue(type.name, kPickAnOption).Text();
      case AnswerType::Field::Memo:
        return GetMultiLineTextById(type.name);
      case AnswerType::Field::None:
        break;
    }
    return "";
  }

  void Answer() {
    std::string answer = AnswerText();
    const AnswerType& type = AnswerTypeFor(type_);
    if (type.field == AnswerType::Field::Memo && HoldsCedilla(answer))
      return ShowSimpleAlert("Error", "An invalid character was found in the text field, please review.");
    if (type.field == AnswerType::Field::DropDown && answer == kPickAnOption)
      return ShowSimpleAlert("Question Answer", "Please select an option from the dropdown list.");
    PostExact("SaveSupervisionQuestion",
              "QuestionID=" + Escaped(questionId_) + "&QuestionAnswer=" + Escaped(answer) +
                  "&StaffIndex=" + Escaped(State().StaffIndex.Text()),
              [this] {
                State().ForceRefresh = true;
                // A value of -1 marks the last question, which ends with a message and closes the
                // overlay. Otherwise Next takes over: a 17 here becomes the new questionId_ and is
                // loaded.
                if (question_[10] == "-1") {
                  ShowToast2("Question Answered", "Questions Answered Successfully");
                  return Close();
                }
                Next();
              });
  }

  void Next() {
    // Read-only stepping comes here without passing Answer, so the end is tested again; an empty
    // column ends the run as -1 does.
    if (question_[10] == "-1" || question_[10].empty()) return Close();
    ClearView();
    questionId_ = question_[10];
    LoadQuestion();
  }

  // The raise-action overlay takes this one's place.
  void RaiseAction() {
    ClearView();
    OverlayShow("supervisionsRaiseAction", "fade", platform::MakeParams({{"SupervisionID", supervisionId_}}));
  }

  void ClearView() {
    CoolEdit_Destroy("txtAnswer");
    SuperDDRemoveListBox();
    // Clears by a fixed list of names, whichever type was on show. A drop-down type added under
    // another name must be listed here too, or its value would stay behind when the overlay is
    // left.
    for (const char* name : {"onetofive", "onetoten", "CustomDropDown", "YesNo", "YesNoNA"}) ClearListValue(name);
    // Next calls ClearView and ShowQuestion calls it again, so memo_ is set to 0 after use; the
    // second pass then has no editor to destroy.
    if (memo_) DestroyAMultiLineEdits(memo_);
    memo_ = 0;
    view_.Remove();
  }

  void Left() override { ClearView(); }

  std::string supervisionId_, questionId_, maxQuestions_;
  bool readOnly_ = false;
  // The question on show, by column: 1 its number, 2 its text, 3 the saved answer, 6 whether it is
  // mandatory, 7 its answer type, 9 what AnswerChoices gets beside the type, 10 the next
  // question's id.
  Row question_;
  int type_ = 0, memo_ = 0;
  DisplayObject view_;
};

// Adds a question: its text, whom it is for, its answer type, whether it
// must be answered, its number and, for a custom list, its options. The
// window has the standard close, so nobody is held when the types do not
// come; "|" and "¬" are refused as "ç" is, since the record carries the
// text inside its nested lists.
class AddSupervisionQuestion final : public SupervisionOverlay {
 public:
  AddSupervisionQuestion()
      : SupervisionOverlay({.title = "Add Question", .closeEffect = platform::Effect::SlideDown, .closeMs = 400}) {}

 private:
  static constexpr const char* kFor = "supQuestionFor";
  static constexpr const char* kType = "supQuestionType";
  static constexpr const char* kNumber = "supQuestionNumber";
  static constexpr const char* kEntry = "supAnswerEntry";
  static constexpr const char* kText = "supQuestionText";

  void Read(const Params& p) override {
    supervisionId_ = platform::Field(p, "SupervisionID").Text();
    // An empty id is sent as 0 when the question is saved.
    if (supervisionId_.empty()) supervisionId_ = "0";
    // Falls back to 1 when no number came. BuildForm offers this value as the new question's
    // number, and Add takes its lower limit from it.
    maxQuestionId_ = static_cast<long long>(platform::Field(p, "MaxQuestionID").NumberOr(1));
  }

  void Load() override {
    State().ForceRefresh = true;
    LoadInOrder({.steps = {{.command = "GetSupervisionQuestionTypes",
                            .parameters = [] { return std::vector<std::string>{"Both"}; },
                            .readRows =
                                [this](const Rows& rows) {
                                  BuildForm(rows);
                                  return true;
                                }}}});
  }

  void Label(double y, const std::string& text) {
    Body().Insert(PlacedText(text, {.x = kLeft, .y = y, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
  }

  void BuildForm(const Rows& rows) {
    const double top = Inside().top, fieldX = kLeft + 220;
    Label(top + 20, "Question Text:");
    MultilineEdit text = MultilineLabelEdit(
        {.text = "", .x = fieldX, .y = top + 60, .width = 520, .height = 100, .id = kText, .title = "Question Text"});
    Body().Insert(text.group);
    text_ = text.number;
    Label(top + 140, "Question For:");
    ClearListValue(kFor);
    Body().Insert(SuperDropDown({.width = 240,
                                 .left = fieldX,
                                 .y = top + 140,
                                 .list = {{"Staff", "Staff"}, {"Supervisor", "Supervisor"}},
                                 .name = kFor,
                                 .fontSize = 16,
                                 .boxHeight = 44,
                                 .modalTitle = "Question For"}));
    Body().Insert(
        SetListValue({.name = kFor, .value = "Staff", .text = "Staff", .x = fieldX, .y = top + 140, .fontSize = 16}));
    Label(top + 196, "Question Type:");
    ClearListValue(kType);
    ChoiceList types;
    // Here value and caption come from different columns: column 1 is the type's code, which
    // TypeChosen and Add compare with 4 and which is posted; column 2 is what the user reads.
    for (const Row& r : rows) types.push_back({r[1], r[2]});
    Body().Insert(SuperDropDown({.width = 300,
                                 .left = fieldX,
                                 .y = top + 196,
                                 .list = types,
                                 .name = kType,
                                 .selectFunction = [this](const std::string&, double, double) { TypeChosen(); },
                                 .fontSize = 16,
                                 .boxHeight = 44,
                                 .modalTitle = "Question Type"}));
    if (!types.empty())
      Body().Insert(SetListValue({.name = kType,
                                  .value = types[0][0],
                                  .text = types[0][1].Text(),
                                  .x = fieldX,
                                  .y = top + 196,
                                  .fontSize = 16}));
    Label(top + 252, "Mark as Mandatory:");
    // mustAnswer_ takes the state the event carries, so it follows the switch; both start as
    // false, which holds if the switch is not touched.
    mandatory_ = CreateYesNoButton({.left = fieldX,
                                    .top = top + 230,
                                    .id = "supMandatory",
                                    .initState = false,
                                    .onSwitch = [this](const SwitchEvent& e) { mustAnswer_ = e.isOn; }});
    Body().Insert(mandatory_.View());
    Label(top + 308, "Question Number:");
    CoolEdit_Destroy(kNumber);
    CoolEdit({.startText = static_cast<double>(maxQuestionId_),
              .x = fieldX,
              .y = top + 301,
              .width = 120,
              .fontSize = 17,
              .id = kNumber,
              .group = Body(),
              .type = "number"});
    Body().Insert(FormButton("Add Question", kSupervisionWindow.left + kSupervisionWindow.width - 160,
                             kSupervisionWindow.top + kSupervisionWindow.height - 56, [this] { Add(); }));
    FormBuilt();
  }

  void TypeChosen() {
    // Type 4 is the one with options of its own. Choosing it again while its area stands keeps the
    // entered options; choosing another type throws them away with the area.
    if (GetListValue(kType).Text() == "4") {
      if (!optionsArea_) ShowOptions();
      return;
    }
    RemoveOptions();
  }

  void ShowOptions() {
    const double top = Inside().top + 360;
    optionsArea_ = platform::NewGroup();
    Body().Insert(optionsArea_);
    optionsArea_.Insert(
        PlacedText("Answer Text:", {.x = kLeft, .y = top + 14, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    CoolEdit_Destroy(kEntry);
    CoolEdit({.x = kLeft + 220, .y = top + 7, .width = 300, .fontSize = 17, .id = kEntry, .group = optionsArea_});
    optionsArea_.Insert(FormButton("Add Entry", kLeft + 650, top + 22, [this] { AddEntry(); }));
    // Comes last, because the list is inserted into optionsArea_. No options are held at this
    // point, since RemoveOptions clears them with the area.
    DrawOptions();
  }

  // Rebuilds the list from options_ after each addition or removal, so positions and the index
  // held by each remove button match the vector again.
  void DrawOptions() {
    optionList_.Remove();
    optionList_ = platform::NewGroup();
    optionsArea_.Insert(optionList_);
    const double top = Inside().top + 410;
    for (size_t i = 0; i < options_.size(); ++i) {
      // Fills columns of three from the top. The fifth option, i = 4, gets row 1 and column 1: 36
      // below the first row and 260 to the right of the first column.
      const size_t row = i % 3, column = i / 3;
      const double y = top + 22 + 36.0 * static_cast<double>(row);
      const double x = kLeft + 260.0 * static_cast<double>(column);
      optionList_.Insert(PlacedText(options_[i], {.x = x + 40, .y = y, .size = 16, .maxWidth = 200, .anchorY = 0.5}));
      DisplayObject remove = platform::NewImage("Images/Urgent.png", 28, 28);
      remove.SetPosition(x + 14, y).SetTouchSize(44);
      remove.SetName("removeOption" + std::to_string(i + 1));
      remove.OnTouch(OnRelease([this, i] {
        // The index was copied when the button was made, so it is checked against the present size
        // before erasing. DrawOptions then replaces the buttons, this one included: after taking
        // out 0 of three, the other two become 0 and 1.
        if (i < options_.size()) options_.erase(options_.begin() + static_cast<long>(i));
        DrawOptions();
      }));
      optionList_.Insert(remove);
    }
  }

  void AddEntry() {
    std::string entry = CoolEdit_GetText(kEntry);
    if (entry.empty()) return ShowSimpleAlert("Error", "You can not add an empty entry.");
    options_.push_back(entry);
    CoolEdit_SetText(kEntry, "");
    DrawOptions();
  }

  void RemoveOptions() {
    CoolEdit_Destroy(kEntry);
    optionsArea_.Remove();
    // Setting the handle empty, not just removing the group, is what lets TypeChosen see that the
    // area is gone and build it again when type 4 is chosen next.
    optionsArea_ = DisplayObject();
    optionList_ = DisplayObject();
    options_.clear();
  }

  void Add() {
    // text_ is 0 until BuildForm has made the question editor, so there is nothing to read before
    // that.
    if (!text_) return;
    std::string text = GetMultiLineTextById(kText);
    if (HoldsCedilla(text) || HoldsListSeparator(text))
      return ShowSimpleAlert("Error", "An invalid character was found in the Question field, please review.");
    std::string type = GetListValue(kType).Text(), extra;
    // Options are sent for type 4 alone; other types send an empty extra. At least two are needed,
    // and they are joined with a comma before each but the first: A, B and C give A,B,C.
    if (type == "4") {
      if (options_.size() < 2) return ShowSimpleAlert("Error", "Please add some options to the dropdown.");
      for (size_t i = 0; i < options_.size(); ++i) extra += (i ? "," : "") + options_[i];
    }
    std::string number = CoolEdit_GetText(kNumber);
    if (number.empty()) return ShowSimpleAlert("Error", "Please enter a valid Question Number");
    // The lowest number accepted is one less than the number offered. With maxQuestionId_ 6, has
    // is 5: entering 5 or 6 passes, 4 is refused and the alert names 5. Text that cannot be read
    // as a number counts as 0.
    const long long has = maxQuestionId_ - 1;
    if (ReadNumber<long long>(number).value_or(0) < has)
      return ShowSimpleAlert("Error", "Please enter a question number " + std::to_string(has));
    if (text.empty()) return ShowSimpleAlert("Error", "Please enter Question Text.");
    PostExact(
        "RaiseSupervisionQuestion",
        "QuestionNumber=" + Escaped(number) + "&SupervisionID=" + Escaped(supervisionId_) +
            "&QuestionText=" + Escaped(text) + "&QuestionFor=" + Escaped(GetListValue(kFor, "Staff").Text()) +
            "&MustAnswer=" + (mustAnswer_ ? "1" : "0") + "&QuestionType=" + Escaped(type) +
            "&QuestionExtra=" + Escaped(extra) + "&StaffIndex=" + Escaped(State().StaffIndex.Text()),
        [this] {
          ShowSimpleAlert("Success", "Question has been added successfully!");
          State().ForceRefresh = true;
          Close();
        },
        [](const std::string&) { ShowSimpleAlert("Error", "An error has occurred while saving this question."); });
  }

  // kEntry is destroyed by name whether or not the options were opened. text_ is 0 if the form was
  // not built, and the editor is then passed over.
  void Left() override {
    SuperDDRemoveListBox();
    ClearListValue(kFor);
    ClearListValue(kType);
    CoolEdit_Destroy(kNumber);
    CoolEdit_Destroy(kEntry);
    if (text_) DestroyAMultiLineEdits(text_);
  }

  std::string supervisionId_;
  long long maxQuestionId_ = 1;
  bool mustAnswer_ = false;
  int text_ = 0;
  // Held in the order entered, which is also the order drawn and sent.
  std::vector<std::string> options_;
  platform::Switch mandatory_;
  DisplayObject optionsArea_, optionList_;
};

platform::SceneRegistrar<SupervisionQuestionOverlay> question("supervisionsQuestion");
platform::SceneRegistrar<AddSupervisionQuestion> addQuestion("supervisionsAddQuestion");

}  // namespace
}  // namespace staff
