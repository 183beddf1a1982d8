// The scene "surveyRun": one person through a quality survey. An optional
// name stage (who is answering, whether they may be named, whether their
// words may be used in marketing), then a page a question, each scored on
// the scale of ten faces. Every answer is posted as it is given, so someone
// who leaves half-way has sent what they answered and no more.
//
// From the visitor book and the survey kiosk (Source "vBook") the page
// wears the visitor book's top row and an Exit; from a resident's survey it
// has the standard header.
//
// It stays built by hand rather than on the editor frame: a page is a
// question and its faces over the whole canvas, with no band and no foot
// bar, and every answer is posted as its page is left instead of once at a
// Save, so the editor's load, check, confirm and step back do not fit it.
#include <memory>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "platform/widget_button.h"
#include "platform/widget_scroll.h"
#include "surveys/survey_look.h"
#include "surveys/survey_rules.h"

namespace surveys {
namespace {

using platform::DisplayObject;
namespace theme = core::theme;

constexpr double kMiddle = platform::kCanvasWidth / 2;
constexpr double kScaleY = 400, kFacesY = 320;
constexpr double kSmallFace = 0.12, kChosenFace = 0.3;
// ClearPage destroys the name stage's text fields by walking this list, so a field added to that
// stage needs its id here too.
constexpr const char* kFieldIds[] = {"txtFirstName", "txtSurname", "txtPosition"};
constexpr const char* kCommentId = "surveyComment";

// Control runs from Create through the optional NameStage to LoadQuestions, then circles:
// QuestionPage draws, Score and the switch change the state, Save posts it and Answered moves on
// or leaves. The drawing methods share page_, which ClearPage empties between stages.
class SurveyRun final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    auto& s = core::State();
    surveyId_ = platform::Field(params, "SurveyID").Text();
    kiosk_ = platform::Field(params, "Source").Text() == "vBook";
    lookup_ = platform::Field(params, "LookupIndex").Text();
    if (lookup_.empty()) lookup_ = "0";
    // When the caller gives no number, 99 is used both as the count asked for and as the sign that
    // questions are numbered.
    count_ = platform::Field(params, "NumberQuestions").NumberOr(99);
    // Stage 2 means the caller has already settled who answers: the name and both consents come
    // from the parameters, and the surname stays empty.
    skipNames_ = platform::Field(params, "StageNumber").NumberOr(0) == 2;
    if (skipNames_) {
      firstName_ = platform::Field(params, "ClientName").Text();
      position_ = s.ResidentNoun.Text();
      anonymous_ = platform::Field(params, "anonymouslyOn").Text();
      marketing_ = platform::Field(params, "marketingOn").Text();
    }
    // The way off is drawn before any reply is judged.
    if (kiosk_) {
      View().Insert(VisitorBookTopRow());
      View().Insert(ExitButton([] { Leave(true); }));
    } else {
      View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    }
    // Stages draw into this group and not into the view, so ClearPage can empty it while the
    // header or the Exit button stays in place.
    page_ = platform::NewGroup();
    View().Insert(page_);
    Ready();
    if (skipNames_) {
      LoadQuestions();
    } else if (kiosk_) {
      // The name stage waits for this reply, because its fields take their starting text from
      // prefill_.
      FetchText("Survey_GetName", {"vBook", lookup_}, [this](const std::string& reply) {
        prefill_ = NameReply::From(reply);
        NameStage();
      });
    } else {
      NameStage();
    }
  }

  void Destroy() override { ClearPage(); }

  // Safe to run at any stage: a field is destroyed only if its handle exists, so question pages,
  // which have no name fields, can call it too. The boxes are closed before the page is emptied,
  // so that ring_ and box_ are dealt with while they are still on it.
  void ClearPage() {
    for (const char* id : kFieldIds)
      if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
    CloseBoxes();
    page_.RemoveChildren();
  }

  // Leaves for the kiosk's start (splash routes the device again) or, for a
  // resident's survey, the device's home page.
  static void Leave(bool kiosk) {
    // Being static and given the flag, this can serve the Exit button, whose listener holds no
    // pointer to the scene. The back history and the holds are cleared before the next screen is
    // loaded.
    core::ClearBackHistory();
    core::ReleaseAllHolds();
    if (kiosk) {
      core::LoadScreen("splash");
    } else {
      core::LoadScreen(core::State().HomePage.Text());
    }
  }

  // ---- The name stage ----

  void NameStage() {
    ClearPage();
    // This is not kiosk_: it depends on the device's home page, while kiosk_ depends on where the
    // run was opened from. It picks the wording and the starting consents here, and kiosk_ picks
    // the page's top and the way out.
    bool surveyKiosk = core::State().HomePage.Text() == "Survey";
    // On a survey kiosk a person starts anonymous with marketing off and has to opt in to both;
    // elsewhere they start named with marketing on.
    anonymousFlag_ = surveyKiosk ? 1 : 0;
    marketingFlag_ = surveyKiosk ? 0 : 1;
    std::string heading =
        surveyKiosk ? "Let us know who you are before you start the survey. (Optional)"
                    : "Before we start can you fill in a few details about yourself and your current position?";
    page_.Insert(core::PlacedText(heading, {.x = kMiddle,
                                            .y = 120,
                                            .size = 26,
                                            .font = "Arial-Bold",
                                            .color = theme::kInk,
                                            .width = 860,
                                            .anchorX = 0.5}));
    page_.Insert(core::PlacedText("Your Name: ", {.x = 80, .y = 240, .size = 22, .color = theme::kInk}));
    // The switch asks the opposite of what the flag stores: Yes means anonymousFlag_ 0. A person
    // who starts anonymous sees empty name fields, but the fetched position is shown either way.
    bool named = anonymousFlag_ == 0;
    Field("txtFirstName", named ? prefill_.firstName : "", 300, 250, 290);
    Field("txtSurname", named ? prefill_.surname : "", 610, 250, 330);
    page_.Insert(core::PlacedText("Your Position: ", {.x = 80, .y = 320, .size = 22, .color = theme::kInk}));
    Field("txtPosition", prefill_.position, 300, 330, 640);
    page_.Insert(core::PlacedText("Are you happy for the management to know who you are?",
                                  {.x = 80, .y = 410, .size = 22, .color = theme::kInk, .maxWidth = 800}));
    page_.Insert(core::CreateYesNoButton({.left = 900,
                                          .top = 400,
                                          .id = "identity",
                                          .initState = named ? 1 : 0,
                                          .onSwitch = [this](const core::SwitchEvent&) { FlipIdentity(); }})
                     .View());
    page_.Insert(core::PlacedText(surveyKiosk ? "(If this box is unticked we will record your survey anonymously.)"
                                              : "(If you untick this box we will record your survey anonymously.)",
                                  {.x = 80, .y = 450, .size = 18, .color = theme::kSoftInk}));
    page_.Insert(core::PlacedText(surveyKiosk ? "Do you consent for feedback provided to be used in marketing material?"
                                              : "Do you consent to your feedback to be used in marketing material?",
                                  {.x = 80, .y = 520, .size = 22, .color = theme::kInk, .maxWidth = 800}));
    // The listener flips the flag and does not read the event, so the switch must start in the
    // same state as the flag or the two would stay opposite. The identity switch above follows the
    // same rule.
    page_.Insert(core::CreateYesNoButton({.left = 900,
                                          .top = 510,
                                          .id = "marketing",
                                          .initState = marketingFlag_,
                                          .onSwitch = [this](const core::SwitchEvent&) { marketingFlag_ ^= 1; }})
                     .View());
    page_.Insert(core::LargeButton(
        {.text = "Continue", .listener = core::OnRelease([this] { ContinueFromNames(); }), .x = kMiddle, .y = 660}));
  }

  // Inside the class this name hides platform::Field, which is why Create writes the prefix. Later
  // code reaches the text box by its id alone, to set, read or destroy it.
  void Field(const std::string& id, const std::string& text, double x, double y, double width) {
    core::CoolEdit({.startText = text,
                    .x = x,
                    .y = y,
                    .width = width,
                    .fontSize = 20,
                    .id = id,
                    .group = page_,
                    .type = "restrict"});
  }

  void FlipIdentity() {
    // Turning to anonymous empties both name fields. Turning back fills in the names from the
    // reply, not what was typed before the flip; the position is left as it stands.
    anonymousFlag_ ^= 1;
    bool named = anonymousFlag_ == 0;
    core::CoolEdit_SetText("txtFirstName", named ? prefill_.firstName : "");
    core::CoolEdit_SetText("txtSurname", named ? prefill_.surname : "");
  }

  void ContinueFromNames() {
    if (core::State().HaltNav.Truthy()) return;
    std::string first = core::CoolEdit_GetText("txtFirstName"), surname = core::CoolEdit_GetText("txtSurname");
    std::string position = core::CoolEdit_GetText("txtPosition");
    // Only a named person must fill in the fields; an anonymous one may leave them blank. Both
    // checks return before anything is stored, so the page stays open for another try.
    if (anonymousFlag_ == 0) {
      if (first.empty() || surname.empty()) {
        core::ShowSimpleAlert("No Name Entered",
                              "You have not entered a name.  If you would rather not provide your name simply check "
                              "the anonymous box.");
        return;
      }
      if (position.empty()) {
        core::ShowSimpleAlert("No Position Entered", "You have not entered any position information.");
        return;
      }
    }
    // These five values are stored once and copied by Save into each answer of the run, because
    // the text fields are gone once the first question is drawn.
    firstName_ = first;
    surname_ = surname;
    position_ = position;
    anonymous_ = std::to_string(anonymousFlag_);
    marketing_ = std::to_string(marketingFlag_);
    LoadQuestions();
  }

  // ---- Questions ----

  void LoadQuestions() {
    // The third argument is the visitor type from the name reply. It is 0 for a resident's survey,
    // and also for a kiosk run that skipped the names, as prefill_ was then never filled.
    core::MakeNetworkCall(
        guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
          core::Rows rows;
          if (!core::LoadDataSet(e, rows)) return;
          questions_.clear();
          // Rows without an id are left out here, so the size of questions_ counts real questions.
          // Save depends on that size to mark the last answer.
          for (const core::Row& row : rows)
            if (!row[1].empty()) questions_.push_back(Question::From(row));
          if (questions_.empty()) {
            core::ShowSimpleAlert("No Survey", "Sorry, we don't have any questions relevant to your visitor type.");
            Leave(kiosk_);
            return;
          }
          // The index is set before the page is drawn, since QuestionPage reads its question
          // through it.
          current_ = 0;
          QuestionPage();
        }),
        "Survey_GetQuestions", {surveyId_, FormatCount(), std::to_string(kiosk_ ? prefill_.visitorType : 0)});
  }

  // The cast drops the fraction: std::to_string on the double 99 would give "99.000000", and this
  // gives "99".
  std::string FormatCount() const { return std::to_string(static_cast<long long>(count_)); }

  // There is no range check: questions_ must be filled and current_ below its size. After the last
  // answer current_ equals the size, so nothing may call this then.
  const Question& Current() const { return questions_[current_]; }

  void QuestionPage() {
    ClearPage();
    // A new question has no score yet; its faces are drawn so.
    score_ = 0;
    const Question& q = Current();
    // Numbering follows the count asked for, not the rows received. It also decides the band
    // behind the title and whether the button reads Continue or Submit.
    bool numbered = count_ > 1;
    // The length is in bytes: text of 150 bytes is still drawn at 30, and 151 brings it down to
    // 26.
    double size = q.text.size() > 150 ? 26 : 30;
    if (numbered) {
      DisplayObject band = platform::NewRect(kMiddle, 165, platform::kCanvasWidth, 110);
      band.SetFill(theme::kTitleBand);
      page_.Insert(band);
    }
    page_.Insert(core::PlacedText((numbered ? std::to_string(current_ + 1) + ". " : "") + q.text, {.x = kMiddle,
                                                                                                   .y = 165,
                                                                                                   .size = size,
                                                                                                   .font = "Arial-Bold",
                                                                                                   .color = theme::kInk,
                                                                                                   .width = 900,
                                                                                                   .anchorX = 0.5,
                                                                                                   .anchorY = 0.5}));
    DisplayObject scale = platform::NewImage("Images/surveyScale2.png", 880, 50);
    scale.SetPosition(510, kScaleY);
    page_.Insert(scale);
    // The faces have their own group because DrawFaces removes and redraws them at each score,
    // while the numbers and labels around them stay.
    faces_ = platform::NewGroup();
    page_.Insert(faces_);
    DrawFaces();
    for (int n = 1; n <= 10; ++n)
      page_.Insert(core::PlacedText(
          std::to_string(n),
          {.x = kFaceX[n - 1], .y = 438, .size = 20, .font = "Arial-Bold", .color = theme::kInk, .anchorX = 0.5}));
    page_.Insert(
        core::PlacedText("Not Good!", {.x = 70, .y = 463, .size = 20, .font = "Arial-Bold", .color = theme::kWarning}));
    page_.Insert(core::PlacedText(
        "Outstanding", {.x = 950, .y = 463, .size = 20, .font = "Arial-Bold", .color = theme::kDone, .anchorX = 1}));
    // Only a touch on the scale scores.
    DisplayObject strip = platform::NewRect(510, 400, 880, 50);
    // The strip is 880 wide around 510, so touches come from x 70 to 950. The event's x goes
    // straight to ScoreAt, which compares it with the face centres: 70 scores 1 and 950 scores 10.
    strip.SetFill(theme::kScaleTouchStrip);
    core::AddTouchTapHandler(strip, [this](const platform::TouchEvent& e) { Score(e.x); });
    page_.Insert(strip);
    // The previous question's ring went with its page, so the handle is emptied. Clearing
    // quotesRead_ makes Quotes copy the new question's list.
    ring_ = DisplayObject();
    score_ = 0;
    quotes_.clear();
    quotesRead_ = false;
    page_.Insert(core::LargeButton({.text = numbered ? "Continue" : "Submit",
                                    .listener = core::OnRelease([this] { Save(); }),
                                    .x = 820,
                                    .y = 710}));
    NotApplicable();
  }

  void DrawFaces() {
    faces_.RemoveChildren();
    for (int n = 1; n <= 10; ++n) {
      DisplayObject face = platform::NewImage("Images/faces/Face" + std::to_string(n) + ".png");
      // With score_ 7, face 7 is drawn large, opaque and 30 higher at y 290, and the other nine
      // small and half faded at 320. A score of 0 matches no face.
      bool chosen = n == score_;
      face.SetScale(chosen ? kChosenFace : kSmallFace).SetAlpha(chosen ? 1 : 0.5);
      face.SetPosition(kFaceX[n - 1], chosen ? kFacesY - 30 : kFacesY);
      faces_.Insert(face);
    }
  }

  // The switch is replaced by a new one that is off, together with skipped_. Score ends with this
  // call, so touching the scale takes back an earlier "not applicable".
  void NotApplicable() {
    if (notApplicable_) notApplicable_.Remove();
    skipped_ = false;
    notApplicable_ = platform::NewGroup();
    notApplicable_.Insert(core::PlacedText("Not Applicable?: ", {.x = 70, .y = 698, .size = 22, .color = theme::kInk}));
    notApplicable_.Insert(core::CreateYesNoButton({.left = 270,
                                                   .top = 690,
                                                   .id = "notApplicable",
                                                   .initState = 0,
                                                   .onSwitch =
                                                       [this](const core::SwitchEvent& e) {
                                                         // Turning the switch on closes the ring and any box
                                                         // but leaves score_ alone. Turned off again, the
                                                         // earlier score still counts, while a comment typed
                                                         // before is gone.
                                                         skipped_ = e.isOn;
                                                         if (skipped_) CloseBoxes();
                                                       }})
                              .View());
    page_.Insert(notApplicable_);
  }

  // Removes what a score has opened. commentOpen_ has to fall together with the editor, because
  // Save reads the editor's text whenever the flag is set.
  void CloseBoxes() {
    if (ring_) ring_.Remove();
    if (box_) box_.Remove();
    box_ = DisplayObject();
    core::DestroyMultiLineEdits();
    commentOpen_ = false;
  }

  void Score(double x) {
    // A new score starts from a clean scale, so a comment typed for the previous score is dropped,
    // even if the same face is touched again.
    CloseBoxes();
    // A touch at x 500 is 70 from face 4 and 12 from face 5, so the score is 5 and the ring goes
    // to 512, not to 500. The score must be set before DrawFaces and the switch below read it.
    score_ = ScoreAt(x);
    ring_ = platform::NewImage("Images/surveyRing.png");
    ring_.SetScale(0.4).SetPosition(kFaceX[score_ - 1], kScaleY);
    page_.Insert(ring_);
    DrawFaces();
    switch (WhatScoreOpens(Current(), score_)) {
      case Opens::Comment:
        Comment("Your Feedback (Optional): ", "");
        break;
      case Opens::Quotes:
        Quotes();
        break;
      case Opens::Nothing:
        break;
    }
    NotApplicable();
  }

  void Comment(const std::string& caption, const std::string& text) {
    // A row of the quote list also calls this, so the list may still be open in the same place.
    // The old editor goes first, because each new one uses the same id.
    if (box_) box_.Remove();
    core::DestroyMultiLineEdits();
    box_ = platform::NewGroup();
    box_.Insert(core::PlacedText(caption, {.x = 70, .y = 494, .size = 20, .font = "Arial-Bold", .color = theme::kInk}));
    core::MultilineEdit edit = core::MultilineLabelEdit({.text = text,
                                                         .x = 70,
                                                         .y = 602,
                                                         .width = 884,
                                                         .height = 124,
                                                         .fontSize = 18,
                                                         .id = kCommentId,
                                                         .boxWidth = 2,
                                                         .title = caption});
    box_.Insert(edit.group);
    page_.Insert(box_);
    // From here Save sends the editor's text. While only the quote list is open the flag stays
    // false and the comment is sent empty.
    commentOpen_ = true;
  }

  void Quotes() {
    // The quotes are copied once for each question and kept when the person scores again.
    if (!quotesRead_) {
      quotes_ = Current().quotes;
      quotesRead_ = true;
    }
    box_ = platform::NewGroup();
    box_.Insert(core::PlacedText("Suggested Quotes (Optional): ",
                                 {.x = 70, .y = 494, .size = 20, .font = "Arial-Bold", .color = theme::kInk}));
    DisplayObject frame = platform::NewRoundedRect(512, 602, 884, 124, 8);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 2);
    box_.Insert(frame);
    platform::ScrollView list(
        {.left = 74, .top = 544, .width = 876, .height = 116, .horizontalScrollDisabled = true, .keepScrollBar = true});
    // The first row is the free entry, so quote n stands at row n + 1, and the list has one row
    // even for a question without quotes.
    std::vector<std::string> rows{"Enter your own feedback "};
    for (const std::string& quote : quotes_) rows.push_back(QuoteRowText(quote));
    for (size_t i = 0; i < rows.size(); ++i) {
      DisplayObject row = platform::NewGroup();
      DisplayObject back = platform::NewRect(438, 22, 876, 44);
      back.SetFill(i % 2 ? theme::kMist : platform::colors::kWhite);
      row.Insert(back);
      row.Insert(core::PlacedText(
          rows[i], {.x = 12, .y = 22, .size = 16, .color = theme::kInk, .maxWidth = 850, .anchorY = 0.5}));
      row.SetY(static_cast<double>(i) * 44.0);
      // Row 0 opens an empty editor; row i opens quote i - 1 in full, not the shortened text shown
      // in the row. The person can then edit it before saving.
      core::AddTouchTapHandler(back, [this, i](const platform::TouchEvent&) {
        Comment("Your Feedback Comment: ", i == 0 ? "" : quotes_[i - 1]);
      });
      list.Content().Insert(row);
    }
    // Rows are 44 high: three quotes make four rows and 176 units, which scroll in a window of
    // 116.
    list.SetScrollSize(0, static_cast<double>(rows.size()) * 44.0);
    box_.Insert(list.View());
    page_.Insert(box_);
  }

  void Save() {
    // The halt is tested before anything else, so a touch made during it neither raises an alert
    // nor posts an answer.
    if (core::State().HaltNav.Truthy()) return;
    // A score of 0 means that no face was touched, which is allowed only when the question is
    // marked not applicable.
    if (score_ == 0 && !skipped_) {
      core::ShowSimpleAlert("No Score Selected",
                            "You have not selected a score for this question.  Please touch the ruler.");
      return;
    }
    Answer a{.questionId = Current().id,
             .score = score_,
             .firstName = firstName_,
             .surname = surname_,
             .position = position_,
             .comment = commentOpen_ ? core::GetMultiLineTextById(kCommentId) : "",
             .anonymous = anonymous_,
             .marketing = marketing_,
             .lookupIndex = lookup_,
             .last = current_ + 1 == questions_.size(),
             .skipped = skipped_,
             .staffId = core::State().StaffIndex.Text()};
    // The post carries "0" in place of an empty staff index.
    if (a.staffId.empty()) a.staffId = "0";
    // A page of markup holds no "SUCCESS" and meets the save's own alert.
    ConfirmAndSave({.command = "Survey_SaveQuestion",
                    .postData = AnswerBody(a),
                    .holds = true,
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Answered(); },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  void Answered() {
    // The index moves only after a save. With three questions it goes from 0 to 1 and 2, each
    // drawing a page, and the third save makes it 3, which ends the run.
    if (++current_ < questions_.size()) return QuestionPage();
    // The start screen clears the dialogs it finds: the thanks come after
    // it, and stay over it until the person touches them.
    Leave(kiosk_);
    core::ShowSimpleAlert("Thank you for your feedback!", "Your survey has been saved and stored.");
  }

  std::string surveyId_, lookup_;
  bool kiosk_ = false, skipNames_ = false;
  double count_ = 99;
  NameReply prefill_;
  // The flags are the name stage's working state. ContinueFromNames turns them into the "0" or "1"
  // strings below, which are what the answers carry.
  int anonymousFlag_ = 0, marketingFlag_ = 1;
  std::string firstName_, surname_, position_, anonymous_ = "0", marketing_ = "1";
  std::vector<Question> questions_;
  size_t current_ = 0;
  int score_ = 0;
  bool skipped_ = false, commentOpen_ = false, quotesRead_ = false;
  std::vector<std::string> quotes_;
  // faces_, ring_, box_ and notApplicable_ are inserted in page_ and kept here so that each can be
  // replaced without redrawing the question.
  DisplayObject page_, faces_, ring_, box_, notApplicable_;
};

// Constructing this object ties the class to the scene name, so the name must match the one
// callers load.
platform::SceneRegistrar<SurveyRun> registrar("surveyRun");

}  // namespace
}  // namespace surveys
