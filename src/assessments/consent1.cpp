// Records one resident's consent to one of the home's kinds of consent: the
// kind, whether the resident has the capacity to give it, whether they can
// sign (a signature drawn on the device) or else how they showed consent,
// and who witnessed it. A signature is uploaded before the consent is
// posted. Saved after a finished care review, the day starts afresh on the
// home dashboard; otherwise the screen steps back to its opener.
#include <optional>
#include <vector>

#include "assessments/capacity_look.h"
#include "assessments/capacity_requests.h"
#include "assessments/consent_rules.h"
#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/link/uploads.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/images.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;
namespace theme = core::theme;

// The signing overlay writes its file under the same name. The save caption is also the key by
// which the button is shown and hidden.
constexpr const char *kSignature = "sig.jpg", *kSave = "Save Consent";
// Keys under which the drop-downs' values are kept: a box is drawn, read and cleared by the same
// name, and all three are listed for the base in the constructor.
constexpr const char *kTypeName = "consentType", *kWitnessName = "consentWitness", *kMethodName = "consentMethod";
constexpr const char* kNameField = "consentWitnessName";
constexpr double kBoxLeft = 330, kBoxWidth = 330, kFootY = 728;
constexpr double kQuestionOneY = 392, kQuestionTwoY = 450, kWitnessY = 510, kNameY = 566, kMethodY = 626;
// The two buttons stand 90 apart, with "Yes:" placed at 646 to the left of the first and ":No" at
// 818 to the right of the second.
constexpr double kYesX = 690, kNoX = 780;

// None means not answered yet, which is different from No: No opens the list of other ways to show
// consent, None opens nothing.
enum class Answer { None, Yes, No };

// The form unfolds step by step: a kind of consent brings question 1, Yes there brings question 2,
// and its answer leads either to the signing overlay or to the list of methods. Save is offered
// only at the end of one of these two ways. Going back on an earlier answer removes what was built
// on it, so that no stale entry can be posted.
class Consent final : public core::EditorScreen {
 public:
  // The base is built before this class's own members, so these lambdas may only capture the
  // pointer here. They must read clientId_ and fill the lists when they are called, not during
  // construction.
  Consent()
      : EditorScreen(
            {.ground = theme::kMist,
             .foot = {{.caption = kSave, .step = core::EditorStep::Save, .x = 890, .width = 190, .hidden = true}},
             .loads = {{.command = "ConsentDetails",
                        .parameters = [this] { return std::vector<std::string>{clientId_}; },
                        .read =
                            [this](const std::string& reply) {
                              // An empty reply is accepted too: the list stays empty and the hint
                              // then says that there is nothing to record.
                              types_ = ConsentTypes(reply);
                              return true;
                            }},
                       {.command = "MonCommentsWithIndex",
                        .parameters = [] { return std::vector<std::string>{"MethodConsent"}; },
                        .read =
                            [this](const std::string& reply) {
                              methods_ = LookupRows(reply);
                              return true;
                            }},
                       {.command = "MonCommentsWithIndex",
                        .parameters = [] { return std::vector<std::string>{"ConsentWitness"}; },
                        .read =
                            [this](const std::string& reply) {
                              witnesses_ = LookupRows(reply);
                              return true;
                            }}},
             .afterSaveOpen = [] { AfterSaving(); },
             .questionTitle = "Save Consent Record?",
             .questionText = "Are you sure you want to save this consent?",
             .dropDowns = {kTypeName, kWitnessName, kMethodName}}) {}

 private:
  void Opening(const platform::Params& params) override {
    clientId_ = platform::Field(params, "ClientID").Text();
    // Signed() asks only whether the file exists, so one left behind by an earlier visit could
    // otherwise pass for this resident's signature.
    platform::RemoveFile(kSignature, platform::Folder::Temporary);
    Options().band.title = "Record Consent for " + platform::Field(params, "ClientName").Text();
  }

  // The groups are put in place empty and filled later, so a new choice can swap the contents of
  // one group and leave the rest of the page alone.
  void DrawStill() override {
    DisplayObject page = Page();
    page.Insert(look::Caption("Select Consent Type:", 40, 162, 16, true));
    typeBox_ = platform::NewGroup();
    page.Insert(typeBox_);
    page.Insert(look::Caption("Consent Details:", 40, 206, 16, true));
    page.Insert(core::StandardImage({.name = "consentBack.png", .x = 512, .y = 262, .width = 944, .height = 84}));
    wording_ = platform::NewGroup();
    page.Insert(wording_);
    page.Insert(look::Caption("Reminder Frequency:", 40, 326, 16, true));
    reminder_ = platform::NewGroup();
    page.Insert(reminder_);
    questions_ = platform::NewGroup();
    page.Insert(questions_);
  }

  // Needs the loaded kinds: they fill the first drop-down and decide which of the two hints is
  // shown.
  void DrawForm() override {
    DrawTypeBox();
    // Until a kind is chosen its wording's place says what to do.
    DisplayObject hint =
        platform::NewText({.text = types_.empty() ? "The home has no kinds of consent to record yet."
                                                  : "Choose a consent type above: its wording shows here, and "
                                                    "then the questions to answer.",
                           .width = 900,
                           .height = 76,
                           .font = "Arial",
                           .size = 15,
                           .color = theme::kSoftInk});
    hint.SetAnchor(0, 0.5).SetPosition(62, 262);
    wording_.Insert(hint);
  }

  // Values count from 1 while rows count from 0, so the first row gets value 1 and the third gets
  // 3. Chosen turns them back, and both must use the same rows in the same order.
  template <typename Row, typename Text>
  static core::ChoiceList Choices(const std::vector<Row>& rows, Text text) {
    core::ChoiceList list;
    for (size_t k = 0; k < rows.size(); ++k) list.push_back({static_cast<double>(k + 1), text(rows[k])});
    return list;
  }

  // The index (from 0) of the row a drop-down holds, if any.
  template <typename Row>
  static std::optional<size_t> Chosen(const char* name, const std::vector<Row>& rows) {
    // No choice, text that is no number and a number outside the list all give nothing. With three
    // rows "3" gives index 2, while "0" and "4" give none, so callers may index the rows with the
    // result.
    std::optional<long long> k = core::ReadNumber<long long>(core::GetListValue(name).Text());
    if (!k || *k < 1 || static_cast<size_t>(*k) > rows.size()) return std::nullopt;
    return static_cast<size_t>(*k - 1);
  }

  void DrawTypeBox() {
    typeBox_.Insert(look::DropDown({.name = kTypeName,
                                    .list = Choices(types_, [](const ConsentDetailsRow& r) { return r.ConsentType; }),
                                    .left = kBoxLeft,
                                    .y = 162,
                                    .width = kBoxWidth * 1.6,
                                    .onChoose = [this] {
                                      if (std::optional<size_t> k = Chosen(kTypeName, types_)) ChooseType(*k);
                                    }}));
  }

  // Choosing a kind.

  void ChooseType(size_t k) {
    // False for the first choice, when there is nothing to clear, and for the same kind chosen
    // again, which keeps question 2 and the signature. Going from index 0 to 2 gives true. It has
    // to be worked out before type_ is overwritten.
    bool changed = type_ && *type_ != k;
    type_ = k;
    const ConsentDetailsRow& t = types_[k];
    wording_.RemoveChildren();
    DisplayObject wording = platform::NewText(
        {.text = t.ConsentDetail, .width = 900, .height = 76, .font = "Arial", .size = 15, .color = theme::kInk});
    wording.SetAnchor(0, 0.5).SetPosition(62, 262);
    wording_.Insert(wording);
    reminder_.RemoveChildren();
    reminder_.Insert(look::Caption(ReminderText(t.ReminderFreq), kBoxLeft, 326, 16));
    // A signature or a capacity answer given for other wording is not
    // this consent's: the new kind is asked for afresh.
    if (changed) {
      platform::RemoveFile(kSignature, platform::Folder::Temporary);
      RemoveQuestionTwo();
      HideSave();
    }
    DrawQuestionOne();
  }

  // Runs at every choice of a kind. The frame and captions are drawn only the first time, while
  // the buttons are replaced each time so that they start without an answer.
  void DrawQuestionOne() {
    questionOne_.View().Remove();
    guidance_.Remove();
    if (!frame_) {
      frame_ = core::StandardImage({.name = "consentFrame.png", .x = 512, .y = 508, .width = 944, .height = 290});
      questions_.Insert(frame_);
      questions_.Insert(look::Caption(
          "Has the " + State().ResidentNounL.Text() + " the mental capacity to provide this consent?:", 62,
          kQuestionOneY, 16, true));
      questions_.Insert(look::Caption("Yes:", kYesX - 44, kQuestionOneY, 16));
      questions_.Insert(look::Caption(":No", kNoX + 38, kQuestionOneY, 16));
    }
    capacity_ = Answer::None;
    questionOne_ = YesNo(kQuestionOneY, [this](Answer a) { CapacityAnswered(a); });
    questions_.Insert(questionOne_.View());
    guidance_ = core::StandardImage(
        {.name = "viewGuidance.png", .x = 920, .y = kQuestionOneY + 24, .listener = core::OnRelease([this] {
                                                                          OpenGuidance();
                                                                        })});
    questions_.Insert(guidance_);
  }

  // Start 0 matches neither code, 1 for Yes or 2 for No, so the row opens with nothing chosen. The
  // choices have empty captions because the callers draw their own beside the buttons.
  look::RadioRow YesNo(double y, std::function<void(Answer)> answered) {
    return look::RadioRow({.choices = {{"", 1}, {"", 2}},
                           .start = 0,
                           .left = kYesX,
                           .y = y,
                           .gap = kNoX - kYesX,
                           .onChoose = [answered = std::move(answered)](int code) {
                             // An answer given while an overlay is open is dropped, so it cannot
                             // change the form beneath or open a second overlay.
                             if (!State().OverlayShow.Truthy()) answered(code == 1 ? Answer::Yes : Answer::No);
                           }});
  }

  void CapacityAnswered(Answer a) {
    capacity_ = a;
    warning_.Remove();
    if (a == Answer::Yes) {
      // Yes given again leaves an existing question 2 as it is, with the witness and the name
      // already entered.
      if (!questionTwo_.Exists()) DrawQuestionTwo();
      return;
    }
    // Without capacity the consent cannot be recorded here: everything after question 1 goes, and
    // the warning takes its place in the foot until the next answer.
    RemoveQuestionTwo();
    HideSave();
    warning_ = core::StandardImage({.name = "MentalCapacityWarning.png", .x = 700, .y = kFootY});
    Foot().Insert(warning_);
  }

  // Draws the sign question, the witness and the witness's name. The list of methods is left out,
  // as it belongs only to the answer No.
  void DrawQuestionTwo() {
    auto& s = State();
    able_ = Answer::None;
    questionTwo_ = platform::NewGroup();
    questions_.Insert(questionTwo_);
    questionTwo_.Insert(look::Caption("Is the " + s.ResidentNounL.Text() + " able to sign for this consent?:-", 62,
                                      kQuestionTwoY, 16, true));
    questionTwo_.Insert(look::Caption("Yes:", kYesX - 44, kQuestionTwoY, 16));
    questionTwo_.Insert(look::Caption(":No", kNoX + 38, kQuestionTwoY, 16));
    signAnswer_ = YesNo(kQuestionTwoY, [this](Answer a) { AbleAnswered(a); });
    questionTwo_.Insert(signAnswer_.View());
    questionTwo_.Insert(look::Caption("Witnessed By:", 62, kWitnessY, 16, true));
    questionTwo_.Insert(look::DropDown({.name = kWitnessName,
                                        .list = Choices(witnesses_, [](const LookupRow& r) { return r.DisplayValue; }),
                                        .left = kBoxLeft,
                                        .y = kWitnessY,
                                        .width = kBoxWidth,
                                        .onChoose = [this] { WitnessChosen(); }}));
    questionTwo_.Insert(look::Caption("Witness Name:", 62, kNameY, 16, true));
    // The field is found by its id, so one left under this id is destroyed before a new one takes
    // it.
    core::CoolEdit_Destroy(kNameField);
    core::CoolEdit({.startText = "",
                    .x = kBoxLeft,
                    .y = kNameY - 3,
                    .width = kBoxWidth,
                    .id = kNameField,
                    .group = questionTwo_,
                    .type = "freeText"});
  }

  // Question 2 with everything that hangs on it.
  void RemoveQuestionTwo() {
    core::SuperDDRemoveListBox();
    // The values are kept by name, apart from the boxes on the page. Left uncleared, an old choice
    // would still be read by Chosen and could pass Check without being seen.
    core::ClearListValue(kWitnessName);
    core::ClearListValue(kMethodName);
    core::CoolEdit_Destroy(kNameField);
    questionTwo_.Remove();
    method_.Remove();
    signature_.Remove();
    signatureFrame_.Remove();
    // This alone makes Signed() false, even if a signature file is still in the folder.
    able_ = Answer::None;
  }

  // Either answer first withdraws what the other one led to, signature picture or chosen method,
  // together with Save. Save comes back only when the new way is completed.
  void AbleAnswered(Answer a) {
    able_ = a;
    signature_.Remove();
    signatureFrame_.Remove();
    HideSave();
    method_.Remove();
    core::ClearListValue(kMethodName);
    if (a == Answer::Yes) {
      // type_ is set by now, because question 2 can be reached only after a kind was chosen. Save
      // stays hidden until the overlay ends and a signature is found.
      return OpenOwn("consent",
                     platform::MakeParams({{"clientID", clientId_}, {"consentID", types_[*type_].ConsentTypeID}}));
    }
    method_ = platform::NewGroup();
    questionTwo_.Insert(method_);
    method_.Insert(look::Caption("Method to Indicate Consent:", 62, kMethodY, 16, true));
    method_.Insert(look::DropDown({.name = kMethodName,
                                   .list = Choices(methods_, [](const LookupRow& r) { return r.DisplayValue; }),
                                   .left = kBoxLeft,
                                   .y = kMethodY,
                                   .width = kBoxWidth,
                                   .onChoose = [this] {
                                     if (Chosen(kMethodName, methods_)) ShowSave();
                                   }}));
  }

  void WitnessChosen() {
    std::optional<size_t> k = Chosen(kWitnessName, witnesses_);
    // Compared with the text of the home's own list, letter for letter. For this one type the name
    // of the staff member in the session is filled in; other types leave the field as it is, so a
    // name already typed stays.
    if (k && witnesses_[*k].DisplayValue == "Member of Staff")
      core::CoolEdit_SetText(kNameField, State().StaffName.Text());
  }

  // Overlays.

  void OpenGuidance() {
    if (State().OverlayShow.Truthy()) return;
    HideSave();
    OpenOwn("mentalGuid", platform::MakeParams({{"fromID", -1}}));
  }

  void OpenOwn(const std::string& overlay, platform::Params params) {
    core::OverlayShow(overlay, "fade", std::move(params));
  }

  // Runs after the guidance as well as after signing, and does not look at which one ended: the
  // answer to question 2 and the file decide. So a signature given earlier is shown again, and
  // Save with it, once the guidance is closed.
  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    if (able_ == Answer::Yes && platform::FileExists(kSignature, platform::Folder::Temporary)) {
      // The same file name may hold a new drawing, so the old picture is taken away and the file
      // loaded again.
      signature_.Remove();
      signature_ = platform::NewImageFile(platform::PathOf(kSignature, platform::Folder::Temporary), 230, 150);
      signature_.SetPosition(850, 560);
      questionTwo_.Insert(signature_);
      DisplayObject frame = platform::NewRect(0, 0, 230, 150);
      frame.SetFill(platform::Color::Clear()).SetStroke(theme::kFrame, 1);
      frame.SetPosition(850, 560);
      signatureFrame_.Remove();
      signatureFrame_ = frame;
      questionTwo_.Insert(frame);
      ShowSave();
    }
  }

  void ShowSave() { OfferButton(kSave, true); }
  void HideSave() { OfferButton(kSave, false); }

  // Saving: a consent is shown by a signature drawn here or by a way of
  // showing it chosen from the list.

  bool Signed() const { return able_ == Answer::Yes && platform::FileExists(kSignature, platform::Folder::Temporary); }

  // A missing kind, an open overlay or missing proof of consent stops the save without an alert;
  // only the witness checks tell the user what to enter.
  bool Check() override {
    if (State().OverlayShow.Truthy() || !type_) return false;
    // Looks again at the moment of saving, since the file in the temporary folder may have gone
    // after the button was offered. The button is then hidden until there is a signature or a
    // method.
    if (!Signed() && !Chosen(kMethodName, methods_)) {
      HideSave();
      return false;
    }
    // With no witness chosen, the empty text passed on is too short for CheckConsent, which then
    // refuses with "No Witness Type".
    std::optional<size_t> witness = Chosen(kWitnessName, witnesses_);
    std::string name = core::CoolEdit_GetHandle(kNameField).getText();
    if (auto refusal = CheckConsent(witness ? witnesses_[*witness].DisplayValue : "", name)) {
      core::ShowSimpleAlert(refusal->title, refusal->text);
      return false;
    }
    return true;
  }

  // The signature is uploaded first; its failure has its alert and nothing
  // is posted.
  void BeforePost(std::function<void()> post) override {
    // Consent shown by a method has no picture to send and is posted at once.
    if (!Signed()) return post();
    signature_.Remove();
    signatureFrame_.Remove();
    // Nothing leaves the screen, and nothing is saved again, until the
    // signature's upload has answered.
    platform::After(guard(), 500, core::Holding([this, post = std::move(post)] {
                      core::PostNetworkImage2(guard(), core::Holding([post](const core::NetworkResponseEvent& e) {
                                                if (core::ReplyIsUsable(e)) post();
                                              }),
                                              {.imageType = "Consent",
                                               .imageId = clientId_,
                                               .staffIndex = State().StaffIndex.Text(),
                                               .fileName = kSignature,
                                               .compressionRate = "1"});
                    }));
  }

  std::optional<core::SaveOptions> SaveRequest() override {
    auto& s = State();
    // Relies on Check, which refuses to save while type_ is empty.
    const ConsentDetailsRow& t = types_[*type_];
    std::optional<size_t> witness = Chosen(kWitnessName, witnesses_), method = Chosen(kMethodName, methods_);
    // A signature is posted as "-1" and takes precedence over the list. Otherwise the id of the
    // chosen row is sent, not its place: the second row with id "7" sends "7".
    std::string shown = Signed() || !method ? "-1" : methods_[*method].DisplayID;
    core::NetworkParamsBuilder body(true);
    body.AppendRaw("ConsentID", AsItStands(t.ConsentTypeID))
        .AppendRaw("ClientID", AsItStands(clientId_))
        .AppendRaw("MethodOfConsent", AsItStands(shown))
        .AppendRaw("WitnessedBy", AsItStands(witness ? witnesses_[*witness].DisplayID : ""))
        .Append("WitnessName", core::CoolEdit_GetHandle(kNameField).getText())
        .AppendRaw("StaffIndex", AsItStands(s.StaffIndex.Text()))
        .AppendRaw("ReviewFrequency", AsItStands(t.ReminderFreq))
        .Append("TabletName", s.TabletName.Text());
    // Every answer but the home's "SUCCESS" keeps what was entered.
    return core::SaveOptions{.command = "SaveConsent",
                             .postData = body.postString(),
                             .pageIsNoReply = true,
                             .savedText = "Your consent has been recorded.",
                             .failedTitle = core::kUnknownErrorTitle,
                             .failedText = core::kUnknownErrorText};
  }

  // Saved after a finished care review, the day starts afresh.
  static void AfterSaving() {
    if (core::GetPreviousScreen() != "careReviewEnd") {
      core::GoBack();
      return;
    }
    // The history is cleared before the home dashboard loads, so that stepping back from there
    // does not lead into the finished review.
    core::ClearBackHistory();
    core::LoadScreen("home2", {.effect = "slideLeft"});
  }

  // The name field is destroyed by its id here too, as the user may leave while question 2 is
  // still open.
  void LeaveForm() override { core::CoolEdit_Destroy(kNameField); }

  std::string clientId_;
  std::vector<ConsentDetailsRow> types_;
  std::vector<LookupRow> methods_, witnesses_;
  // Index from 0 into types_, empty until a kind is chosen. It holds only as long as types_ keeps
  // its order.
  std::optional<size_t> type_;
  // able_ decides whether a signature file counts, so it must go back to None whenever question 2
  // is removed.
  Answer capacity_ = Answer::None, able_ = Answer::None;
  look::RadioRow questionOne_, signAnswer_;
  DisplayObject typeBox_, wording_, reminder_, questions_, frame_, guidance_, questionTwo_, method_, signature_,
      signatureFrame_, warning_;
};

platform::SceneRegistrar<Consent> registrar("consent1");

}  // namespace
}  // namespace assessments
