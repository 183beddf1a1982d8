// The editors of About Me and Life History: the user picks a section of
// the questionnaire, then one of its questions, changes that question's
// answer and saves it, one answer at a time. Both editors are this screen;
// Questionnaire tells them apart. The view's Edit decides who comes here.
#include <optional>
#include <vector>

#include "careplan/questionnaire_rules.h"
#include "careplan/section_frame.h"
#include "core/link/server_link.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr const char* kPrompt = "Please select a Section and then select a Question.";

// The lists' panel on the left, the answer on the right, the save along the
// foot.
constexpr double kPanelLeft = 50, kPanelTop = 140, kPanelWidth = 390, kPanelHeight = 548;
// The sections' list shows a heading and five rows, the questions' four.
constexpr double kRowHeight = 44, kHeadingRowHeight = 36;
// The lists run from x 60 to 430, which leaves 10 of the panel clear on either side.
constexpr double kListLeft = kPanelLeft + 10, kListWidth = kPanelWidth - 20;
constexpr double kSectionsHeight = kHeadingRowHeight + 5 * kRowHeight,
                 kQuestionsHeight = kHeadingRowHeight + 4 * kRowHeight;
constexpr double kSectionsLabelY = kPanelTop + 16, kSectionsTop = kPanelTop + 30;
// The second list hangs from the first: 170 + 256 + 20 puts its label at 446 and its top at 460,
// and its own 212 ends it at 672, 16 above the panel's bottom at 688. One more row of 44 in either
// list would overrun the panel.
constexpr double kQuestionsLabelY = kSectionsTop + kSectionsHeight + 20, kQuestionsTop = kQuestionsLabelY + 14;
constexpr double kCompleteColumn = 110;  // the completion column's width, at the row's right
// The area is set by its right edge, 974, so moving kAreaLeft changes its width (now 514) and with
// it the answer's box (now 490).
constexpr double kAreaLeft = 460, kAreaWidth = 974 - kAreaLeft, kAreaTop = kPanelTop;
constexpr double kBoxWidth = kAreaWidth - 24, kBoxHeight = 300;
constexpr double kFooterY = 728;

// One of the two lists: a heading row, then a row per item; the row the
// user chose is lit until the list is filled again.
class ChoiceList {
 public:
  struct Item {
    std::string text, complete;
  };

  // The callbacks hold `this`, so a list must stay where it is once made: copied or moved, its
  // rows would still call the old object. `onChoose` gets the item's place in the latest Fill,
  // counted from 0.
  void Make(DisplayObject parent, double top, double height, std::function<void(size_t)> onChoose) {
    onChoose_ = std::move(onChoose);
    view_ = core::CreateListView({.left = kListLeft,
                                  .top = top,
                                  .width = kListWidth,
                                  .height = height,
                                  .onRowRender = [this](const platform::TableRow& row) { Draw(row); },
                                  .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    parent.Insert(view_.View());
  }

  // The heading row and the items; `heading` empty leaves the list blank.
  void Fill(std::pair<std::string, std::string> heading, std::vector<Item> items) {
    // Draw reads heading_ and items_, so both are replaced before a row is inserted. lit_ goes
    // with them, since its number would light an unrelated item of the new list.
    heading_ = std::move(heading);
    items_ = std::move(items);
    lit_.reset();
    view_.DeleteAllRows();
    // Clear ends here: the old rows are gone and not even a heading is inserted.
    if (heading_.first.empty()) return;
    view_.InsertRow({.height = kHeadingRowHeight, .rowColor = theme::kBand, .rowOverColor = theme::kBand});
    for (size_t i = 0; i < items_.size(); ++i) view_.InsertRow({.height = kRowHeight});
  }
  void Clear() { Fill({}, {}); }

 private:
  void Draw(const platform::TableRow& row) {
    DisplayObject group(row.group);
    bool heading = row.index == 1;
    // Table rows count from 1 and the heading is row 1, so row 2 is items_[0] and row 6 is
    // items_[4]. For the heading itself the subtraction wraps to a huge number, so k may be used
    // only where `heading` is false.
    size_t k = static_cast<size_t>(row.index - 2);
    if (!heading && k >= items_.size()) return;
    double h = heading ? kHeadingRowHeight : kRowHeight;
    // An empty lit_ equals no k, so nothing is lit before the first choice. The band is inserted
    // before the texts so that it lies behind them.
    if (!heading && lit_ == k) {
      DisplayObject band = platform::NewRect(kListWidth / 2, h / 2, kListWidth, h);
      band.SetFill(theme::kChosen).SetStroke(theme::kChosenLine, 1);
      group.Insert(band);
    }
    const std::string& text = heading ? heading_.first : items_[k].text;
    const std::string& complete = heading ? heading_.second : items_[k].complete;
    const char* font = heading ? "Arial-Bold" : "Arial";
    platform::Color ink = heading ? theme::kNavy : theme::kInk;
    DisplayObject left = platform::NewText({.text = text, .font = font, .size = 15, .color = ink});
    // 370 - 110 - 16 leaves 244 for the text: starting at x 8 it ends by 252, 8 short of the
    // completion column at 260.
    core::ResizeLabelForMaxWidth(left, kListWidth - kCompleteColumn - 16);
    left.SetAnchor(0, 0.5).SetPosition(8, h / 2);
    group.Insert(left);
    DisplayObject right = platform::NewText({.text = complete, .font = font, .size = 15, .color = ink});
    core::ResizeLabelForMaxWidth(right, kCompleteColumn - 8);
    right.SetAnchor(0, 0.5).SetPosition(kListWidth - kCompleteColumn, h / 2);
    group.Insert(right);
  }

  // The heading row takes no touch.
  void Touched(const platform::RowTouchEvent& e) {
    // Only the release of a touch chooses, and not while OverlayShow is set, so the choice cannot
    // change beneath an overlay.
    if (e.phase != platform::RowTouchPhase::Release || e.row.index < 2 || State().OverlayShow.Truthy()) return;
    size_t k = static_cast<size_t>(e.row.index - 2);
    if (k >= items_.size()) return;
    // lit_ is set before the reload because Draw reads it to place the band. A touch on the row
    // already lit passes too, and so asks for its data again.
    lit_ = k;
    view_.ReloadData();
    onChoose_(k);
  }

  platform::TableView view_;
  std::pair<std::string, std::string> heading_;
  std::vector<Item> items_;
  // Counted from 0 like items_, not like the table's rows.
  std::optional<size_t> lit_;
  std::function<void(size_t)> onChoose_;
};

// The relatives' editor stands in the family's frame under the section's
// picture, which opens nothing, and has no section menu.
FrameShape EditorShape(const Questionnaire& q) {
  if (q.family)
    return {.look = FrameShape::Look::Family, .bandPicture = "CPButton2.png", .bandPictureInert = true, .noTab = true};
  return {.look = FrameShape::Look::PlainBand, .caption = q.caption, .bandPicture = "CPButtonBlank.png"};
}

// Control runs down a chain: FetchSections fills the first list, ChooseSection fetches the
// questions for the second, ChooseQuestion fetches the answer into the area at the right, and Save
// sends it. Saved then drops both choices and starts again at FetchSections. section_ and
// question_ carry the state between these steps, and question_ is only ever set while section_ is.
class QuestionnaireEditor : public SectionScreen {
 public:
  explicit QuestionnaireEditor(const Questionnaire& q) : SectionScreen(EditorShape(q)), q_(q) {}

 private:
  void BuildSection() override {
    DisplayObject panel = platform::NewRoundedRect(kPanelLeft + kPanelWidth / 2, kPanelTop + kPanelHeight / 2,
                                                   kPanelWidth, kPanelHeight, theme::kRadius);
    panel.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    View().Insert(panel);
    View().Insert(Label(q_.SectionsLabel(), kListLeft, kSectionsLabelY));
    View().Insert(Label(q_.QuestionsLabel(), kListLeft, kQuestionsLabelY));
    std::vector<core::FootButton> buttons = {{.caption = "Save Changes",
                                              .act = [this] { Save(); },
                                              .x = 512,
                                              .width = 220,
                                              .fontSize = 17,
                                              .id = "save",
                                              .height = 48,
                                              .fitCaption = false}};
    if (q_.family) {
      // The relative's two buttons act as the finger goes down: the way
      // back to the view at the left, the save at the right.
      buttons[0].x = 1024 - 60 - 110;
      // Save is still buttons[0] here. Its changes must come before the insert below, which puts
      // the way back at the front and moves Save to buttons[1].
      buttons[0].actsOn = platform::TouchPhase::Began;
      buttons.insert(buttons.begin(), {.caption = "Care Plan",
                                       .act = [this] { BackToView(); },
                                       .x = 60 + 110,
                                       .width = 220,
                                       .fontSize = 17,
                                       .height = 48,
                                       .fitCaption = false,
                                       .actsOn = platform::TouchPhase::Began});
    }
    View().Insert(core::FootBar({.buttons = buttons, .y = kFooterY, .style = core::ButtonStyle::Wide}));
    // The lists and the answer lie on the panel.
    Content().ToFront();
  }

  // The order matters: ShowPrompt removes and replaces area_, so the group must exist by then, and
  // both lists must be made before a reply can fill them.
  void LoadSection() override {
    area_ = platform::NewGroup();
    Content().Insert(area_);
    sections_.Make(Content(), kSectionsTop, kSectionsHeight, [this](size_t k) { ChooseSection(k); });
    questions_.Make(Content(), kQuestionsTop, kQuestionsHeight, [this](size_t k) { ChooseQuestion(k); });
    ShowPrompt();
    FetchSections();
  }

  // The sections hold the screen until they have come.
  void FetchSections() {
    FetchCut(q_.sections, {ResidentId()}, core::Holding([this](const core::Rows& rows) {
               sectionRows_.clear();
               std::vector<ChoiceList::Item> items;
               for (const core::Row& row : rows) {
                 // Rows and items grow in the same loop, so the number that the list hands to
                 // ChooseSection finds the same section in sectionRows_.
                 sectionRows_.push_back(QuestionnaireSectionRow::From(row));
                 items.push_back({sectionRows_.back().Display, sectionRows_.back().Complete});
               }
               // A reply without rows still fills the list, which then shows its heading alone.
               sections_.Fill({"Section Name", "% Completed"}, std::move(items));
               Loaded();
             }));
  }

  void ChooseSection(size_t k) {
    if (k >= sectionRows_.size()) return;
    // A copy, so the choice does not depend on sectionRows_, which the next fetch empties and
    // builds again.
    section_ = sectionRows_[k];
    // A question belongs to its section: if the old one were kept, Save would send its id together
    // with the new section's.
    question_.reset();
    ShowPrompt();
    FetchCut(q_.questions, {ResidentId(), section_->SectionID}, [this](const core::Rows& rows) {
      questionRows_.clear();
      std::vector<ChoiceList::Item> items;
      for (const core::Row& row : rows) {
        questionRows_.push_back(QuestionnaireQuestionRow::From(row));
        // Only the list's text is shortened: a question of 40 plain letters is listed as its first
        // 34 and "...". questionRows_ keeps the whole text, which ShowResponse puts above the
        // answer.
        items.push_back({ListedQuestion(questionRows_.back().Display), questionRows_.back().Complete});
      }
      questions_.Fill({"Question", "Completed"}, std::move(items));
      Loaded();
    });
  }

  // The answer is shown exactly as the home sends it: nothing is decoded.
  void ChooseQuestion(size_t k) {
    if (!section_ || k >= questionRows_.size()) return;
    question_ = questionRows_[k];
    // The reply is the answer's text itself, so it is taken whole here and not through FetchCut,
    // which hands over rows.
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            // This comes before the test of the reply, so it runs for an unusable
                            // one as well.
                            Loaded();
                            if (!core::ReplyIsUsable(e)) return;
                            ShowResponse(e.response);
                          },
                          q_.response, {ResidentId(), section_->SectionID, question_->QuestionID});
  }

  // Empties the right side for the prompt or for another answer. The entry is destroyed first,
  // then the group that held it, and a new group takes its place. Whatever is drawn there must go
  // into area_, or it would outlive the change.
  void ClearArea() {
    core::DestroyMultiLineEdits();
    area_.Remove();
    area_ = platform::NewGroup();
    Content().Insert(area_);
  }

  // Used on arrival, on each choice of a section and after a save. It also takes away the answer
  // shown so far, along with any text typed into it.
  void ShowPrompt() {
    ClearArea();
    DisplayObject prompt = platform::NewText({.text = kPrompt,
                                              .width = kAreaWidth - 40,
                                              .font = "Arial",
                                              .size = 18,
                                              .align = platform::Align::Center,
                                              .color = theme::kSoftInk});
    prompt.SetPosition(kAreaLeft + kAreaWidth / 2, kAreaTop + 200);
    area_.Insert(prompt);
  }

  // Precondition: section_ and question_ both hold a value, for they are read here without a test.
  // ChooseQuestion sees to both before it sends the request.
  void ShowResponse(const std::string& response) {
    ClearArea();
    DisplayObject heading = core::SuperLabel({.Caption = section_->Display,
                                              .Left = kAreaLeft,
                                              .Top = kAreaTop + 4,
                                              .FontSize = 20,
                                              .Width = kAreaWidth,
                                              .Bold = 1,
                                              .color = theme::kNavy,
                                              .Underline = 1});
    area_.Insert(heading);
    DisplayObject question = platform::NewText({.text = "Question " + question_->Display,
                                                .width = kAreaWidth,
                                                .font = "Arial-Bold",
                                                .size = 16,
                                                .color = theme::kInk});
    question.SetAnchor(0, 0).SetPosition(kAreaLeft, kAreaTop + 44);
    area_.Insert(question);
    // The question wraps to the area's width, so the box starts below its measured height: a
    // question 40 high gives 140 + 44 + 40 + 16 = 240, and the box ends at 540.
    double boxTop = kAreaTop + 44 + question.Height() + 16;
    // The entry frames itself on a white screen only: this frames it here.
    DisplayObject frame = platform::NewRoundedRect(kAreaLeft + 5 + (kBoxWidth + 10) / 2, boxTop + kBoxHeight / 2,
                                                   kBoxWidth + 12, kBoxHeight + 12, 6);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    // Inserted before the entry, so that the white frame lies behind the text and does not cover
    // it.
    area_.Insert(frame);
    // ClearArea has destroyed any earlier entry, so this is the only one the screen has made. Save
    // reads its text back with GetMultiLineText(1).
    area_.Insert(core::MultilineLabelEdit({.text = response,
                                           .x = kAreaLeft + 5,
                                           .y = boxTop + kBoxHeight / 2,
                                           .width = kBoxWidth,
                                           .height = kBoxHeight,
                                           .fontSize = 16,
                                           .id = "response",
                                           .title = "Question " + question_->Display})
                     .group);
  }

  // While a network call is on, the press is ignored without a word. The section is tested before
  // the question because choosing a section clears the question, so the user is told of the first
  // step still to be done.
  void Save() {
    auto& s = State();
    if (s.NetworkCallOn.Truthy()) return;
    if (!section_) return core::ShowSimpleAlert("No Section Selected", "Please select a section to update.");
    if (!question_) return core::ShowSimpleAlert("No Question Selected", "Please select a question to update.");
    // The text is read at the press, and the body built from it is what gets sent. For client 12,
    // section 3, question 7, answer Yes and staff 5 it is
    // txtClientID=12&txtSectionID=3&txtQuestion=7&txtResponse=Yes&txtStaffID=5.
    QuestionnaireAnswer answer{.clientId = ResidentId(),
                               .sectionId = section_->SectionID,
                               .questionId = question_->QuestionID,
                               .response = core::GetMultiLineText(1),
                               .staffId = s.StaffIndex.Text()};
    ConfirmAndSave({.questionTitle = "Continue?",
                    .questionText = "Are you sure the information entered is correct?",
                    .command = q_.save,
                    .postData = QuestionnaireSaveBody(answer),
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Saved(); },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  // The relative is asked first: what was not saved is lost on the way.
  void BackToView() {
    if (State().OverlayShow.Truthy()) return;
    core::NativeReplaceQuestion(guard(), "Continue?", "Have you saved all your changes?",
                                [this](const core::DialogAnswer& a) {
                                  // The question is put whether or not anything was changed. Any
                                  // answer but 1 leaves the screen and its text as they are.
                                  if (a.index == 1) core::LoadScreen(q_.familyView, {.effect = "slideRight"});
                                });
  }

  // Back to no choice at all, the questions blank, and the sections read
  // again for their new completion.
  void Saved() {
    section_.reset();
    question_.reset();
    ShowPrompt();
    // Without a section ChooseQuestion returns at once, so rows left listed would light up and do
    // nothing. questionRows_ keeps its old rows, but no touch reaches them while the list has no
    // items.
    questions_.Clear();
    FetchSections();
  }

  // Goes in ClearArea's order, the entry before its group, but makes no new group, since the
  // screen is being left.
  void LeaveSection() override {
    core::DestroyMultiLineEdits();
    area_.Remove();
  }

  // `y` is the middle of the text's height, not its top: the sections' label at 156 stands 14
  // above its list.
  static DisplayObject Label(const std::string& text, double x, double y) {
    DisplayObject label = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kNavy});
    label.SetAnchor(0, 0.5).SetPosition(x, y);
    return label;
  }

  // A reference, so the Questionnaire must outlive the screen. The constants passed below last as
  // long as the program.
  const Questionnaire& q_;
  // ClearArea puts a new group here each time, so a copy kept from before would refer to a removed
  // one.
  DisplayObject area_;
  ChoiceList sections_, questions_;
  std::vector<QuestionnaireSectionRow> sectionRows_;
  std::vector<QuestionnaireQuestionRow> questionRows_;
  std::optional<QuestionnaireSectionRow> section_;
  std::optional<QuestionnaireQuestionRow> question_;
};

// The registrars below take a type, so each questionnaire needs one of its own, whose constructor
// without arguments fixes the constant.
struct AboutMeEditor final : QuestionnaireEditor {
  AboutMeEditor() : QuestionnaireEditor(kAboutMe) {}
};
struct LifeHistoryEditor final : QuestionnaireEditor {
  LifeHistoryEditor() : QuestionnaireEditor(kLifeHistory) {}
};

// Sends the same commands as LifeHistoryEditor; its `family` flag changes the frame, the buttons
// and the way back.
struct LifeHistoryFamilyEditor final : QuestionnaireEditor {
  LifeHistoryFamilyEditor() : QuestionnaireEditor(kLifeHistoryFF) {}
};

// These register the scenes while the program starts. The names come from constexpr constants, so
// they are ready by then whatever the order of initialization. kAboutMeFF names the same editor
// scene as kLifeHistoryFF and needs no registrar of its own.
platform::SceneRegistrar<AboutMeEditor> aboutMe(kAboutMe.editor);
platform::SceneRegistrar<LifeHistoryEditor> lifeHistory(kLifeHistory.editor);
platform::SceneRegistrar<LifeHistoryFamilyEditor> lifeHistoryFamily(kLifeHistoryFF.editor);

}  // namespace
}  // namespace careplan
