// The scenes "surveyHome" and "surveyHome2": the pages that invite someone
// into a quality survey and start the runner with the survey, how many
// questions and who is answering.
//
//   page         serves                                         asks the home        then
//   surveyHome   the survey kiosk (start screen "Survey") and   the kiosk's survey,  the runner from its
//                a visitor who has just signed out               or how many          name stage
//                                                                questions
//   surveyHome2  a survey about one resident, by staff or by a   the active survey    the runner past its
//                relative                                        (unless given)       name stage
#include <memory>
#include <random>
#include <string>
#include <utility>

#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/widget_button.h"
#include "surveys/survey_look.h"

namespace surveys {
namespace {

using platform::DisplayObject;
using platform::Value;
namespace theme = core::theme;

constexpr double kMiddle = platform::kCanvasWidth / 2;
// Must equal the number of frames drawn side by side in each kiosk sheet, since Faces() cuts the
// sheet by it and Chain() counts its steps from it.
constexpr int kFaceFrames = 59;
constexpr double kFacePlayMs = 1500;

void OpenRunner(platform::Params params) {
  core::LoadScreen("surveyRun", {.effect = "flip", .params = std::move(params)});
}

// A whole number of milliseconds drawn evenly from [from, to].
double RandomDelay(int from, int to) {
  // Being static, the engine is seeded once, on the first call, and all faces draw from the same
  // running sequence. Both bounds can come up.
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<int>(from, to)(engine);
}

// A big green button with a face on its left and its caption.
DisplayObject FaceButton(const std::string& caption, int face, std::function<void()> act, double x, double y) {
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRoundedRect(0, 0, 380, 110, 18);
  box.SetFill(theme::kSurveyFaceButton);
  group.Insert(box);
  // The number is the score on the survey scale, so 10 shows the beaming green face and 2 a red
  // one with its brows drawn down.
  DisplayObject picture = platform::NewImage("Images/faces/Face" + std::to_string(face) + ".png", 80, 80);
  picture.SetPosition(-130, 0);
  group.Insert(picture);
  group.Insert(core::PlacedText(caption, {.x = 40,
                                          .y = 0,
                                          .size = 26,
                                          .font = "Arial-Bold",
                                          .color = platform::colors::kWhite,
                                          .maxWidth = 250,
                                          .anchorX = 0.5,
                                          .anchorY = 0.5}));
  group.SetPosition(x, y);
  // The box takes the tap for the whole button. HaltNav is read at the moment of the tap, not when
  // the button is built, so a halt set later still blocks it.
  core::AddTouchTapHandler(box, [act = std::move(act)](const platform::TouchEvent&) {
    if (!core::State().HaltNav.Truthy()) act();
  });
  return group;
}

// Serves two situations with one page. Create() settles which one applies, draws what both share
// and sends one request; the reply then goes to Kiosk() or Visitor(), which draw the rest and hand
// over to OpenRunner().
class SurveyHome final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    auto& s = core::State();
    // Decided once here and then relied on for the back action, the exit button, the setting asked
    // for and the handler of its reply.
    kiosk_ = s.HomePage.Text() == "Survey";
    surveyId_ = platform::Field(params, "SurveyID");
    lookup_ = platform::Field(params, "LookupIndex").NumberOr(0);
    // The callback runs on a later tap and goes back only for a visitor who has a previous scene
    // to return to; on the kiosk it does nothing.
    View().Insert(VisitorBookTopRow([this] {
      if (!kiosk_ && !core::GetPreviousScreen().empty()) core::GoBack();
    }));
    // The visitor's way off is drawn before any reply is judged.
    if (!kiosk_) View().Insert(ExitButton([] { core::LoadScreen("splash"); }));
    Ready();
    // The setting's name and the reply's handler both hang on kiosk_ and must stay paired: Kiosk()
    // reads the text as a survey's ID, Visitor() as a number of questions.
    FetchText("GetSystemSetting", {kiosk_ ? "SurveyMode_SurveyID" : "vBook_NumQuestions"},
              [this](const std::string& reply) { kiosk_ ? Kiosk(reply) : Visitor(reply); });
  }

  void Kiosk(const std::string& reply) {
    std::string id = core::trim(reply);
    // A reply of 0 means no survey is set, and the page stops here without a logo to tap. Create()
    // drew no exit for the kiosk, so this branch has to add one or nobody could leave.
    if (core::ReadNumber<double>(id) == 0.0) {
      View().Insert(ExitButton([] { core::LoadScreen("splash"); }));
      core::ShowSimpleAlert("No Survey Set", "A survey has not been set for this location.");
      return;
    }
    View().Insert(core::PlacedText(
        "Please tell us what you think of our service.",
        {.x = kMiddle, .y = 130, .size = 32, .font = "Arial-Bold", .color = theme::kInk, .anchorX = 0.5}));
    View().Insert(core::PlacedText("Touch the screen to continue.",
                                   {.x = kMiddle, .y = 180, .size = 24, .color = theme::kSoftInk, .anchorX = 0.5}));
    DisplayObject logo = platform::NewImage("Images/surveyLogo.png");
    logo.SetPosition(kMiddle, 360);
    // The ID is captured by value because the tap comes long after this method and its locals are
    // gone. 99 is the same count Visitor() uses to ask every question.
    core::AddTouchTapHandler(logo, [id](const platform::TouchEvent&) {
      OpenRunner(
          platform::MakeParams({{"SurveyID", id}, {"Source", "vBook"}, {"LookupIndex", 0}, {"NumberQuestions", 99}}));
    });
    View().Insert(logo);
    Faces();
  }

  void Visitor(const std::string& reply) {
    std::string text = core::trim(reply);
    std::optional<long long> count = core::ReadNumber<long long>(text);
    // The wording follows the count: an unreadable reply, 0 or a negative number gives "a few
    // questions", 1 gives the singular, and 5 gives "just 5 questions?". The order matters, as
    // *count may be read only after the test for an empty optional.
    std::string question = !count || *count < 1 ? "Have you got time to answer a few questions?"
                           : *count == 1        ? "Have you got time to answer just 1 question?"
                                                : "Have you got time to answer just " + text + " questions?";
    // A count the home did not set asks every question of the survey.
    long long questions = count && *count >= 1 ? *count : 99;
    View().Insert(core::PlacedText(question, {.x = kMiddle,
                                              .y = 130,
                                              .size = 32,
                                              .font = "Arial-Bold",
                                              .color = theme::kInk,
                                              .width = 900,
                                              .anchorX = 0.5}));
    DisplayObject logo = platform::NewImage("Images/surveyLogo.png");
    logo.SetPosition(kMiddle, 330);
    View().Insert(logo);
    // Copied into locals so that the button's action holds its own values and does not reach back
    // into the page through `this`.
    Value survey = surveyId_;
    double lookup = lookup_;
    View().Insert(FaceButton(
        "Yes, no problem!", 10,
        [survey, lookup, questions] {
          OpenRunner(platform::MakeParams(
              {{"SurveyID", survey}, {"Source", "vBook"}, {"LookupIndex", lookup}, {"NumberQuestions", questions}}));
        },
        kMiddle - 210, 580));
    // Declining starts no runner. The two buttons are 380 wide with centres 420 apart, which
    // leaves a gap of 40 between them.
    View().Insert(FaceButton(
        "Sorry, not now!", 2, [] { core::LoadScreen("splash"); }, kMiddle + 210, 580));
  }

  // The five faces under the logo, each playing again after a random while
  // for as long as the page lives; the middle three twice as often.
  void Faces() {
    struct Face {
      const char* sheet;
      bool twice;
    };
    // Listed from left to right, happiest first. Each name must match a sheet that the kiosk face
    // generator knows.
    static const Face faces[] = {{"happy3Sprite", false},
                                 {"smile2Sprite", true},
                                 {"normal2Sprite", true},
                                 {"sad3Sprite", true},
                                 {"angry2Sprite", false}};
    for (int i = 0; i < 5; ++i) {
      DisplayObject face = platform::NewSprite(
          platform::ImageSheet::Grid(std::string("Images/") + faces[i].sheet + ".png", 100, 100, kFaceFrames));
      // Offsets from the middle run -320, -160, 0, 160, 320. A 100-unit frame at scale 1.4 is 140
      // wide, so neighbours stand 20 apart.
      face.SetScale(1.4).SetPosition(kMiddle + (i - 2) * 160, 600);
      View().Insert(face);
      Chain(face, 0);
      // A second chain on the same face, started 2 to 5 seconds after the first. Each chain books
      // its own next round, so the face plays about twice as often as the outer two.
      if (faces[i].twice) platform::After(guard(), RandomDelay(2000, 5000), [this, face] { Chain(face, 0); });
    }
  }

  // Plays the face once now (after `delay`), then again after 1.5 to 4 s.
  void Chain(DisplayObject face, double delay) {
    // Each round is a timer that books the next one, and every timer here is tied to guard(), as
    // the callbacks use `this`.
    platform::After(guard(), delay, [this, face]() mutable {
      // Frames count from 1. The repeating timer then steps 58 times, about 25.9 ms apart, from
      // frame 2 to frame 59, which fills the 1500 ms. The lambda is mutable so that its own frame
      // counter can advance between steps.
      face.SetFrame(1);
      platform::After(
          guard(), kFacePlayMs / (kFaceFrames - 1), [face, frame = 1]() mutable { face.SetFrame(++frame); },
          kFaceFrames - 1);
      // The wait is counted from the start of this round, so the playing time is added to the
      // pause: 1500 plus 1500 to 4000 puts 3 to 5.5 seconds between starts of one chain.
      Chain(face, kFacePlayMs + RandomDelay(1500, 4000));
    });
  }

  bool kiosk_ = false;
  Value surveyId_;
  double lookup_ = 0;
};

// Finds the survey first and asks for consent second. Create() gets an ID from its parameters or
// from the home, Offer() checks it and draws the two questions, and Continue() passes the answers
// to the runner.
class SurveyHome2 final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    auto& s = core::State();
    clientId_ = platform::Field(params, "ClientID");
    clientName_ = platform::Field(params, "ClientName").Text();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    Ready();
    // A given survey ID wins whatever the origin. With no ID, an empty origin and "FF" each have
    // their own request; any other origin goes straight to Offer(), whose check turns a zero ID
    // away.
    double loaded = platform::Field(params, "LoadedSurveyID").NumberOr(0);
    std::string origin = platform::Field(params, "OriginSystem").Text();
    if (loaded == 0 && origin.empty()) {
      FetchText("GetServiceUserSurvey", {}, [this](const std::string& r) { Offer(r); });
    } else if (loaded == 0 && origin == "FF") {
      FetchText("GetFFSurvey", {}, [this](const std::string& r) { Offer(r); });
    } else {
      Offer(platform::Field(params, "LoadedSurveyID").Text());
    }
  }

  void Offer(const std::string& reply) {
    std::optional<long long> id = core::ReadNumber<long long>(reply);
    // The one gate for all three sources of the ID: an unreadable, zero or negative value raises
    // the alert and goes back. The return keeps the questions from being drawn on a page that is
    // being left.
    if (!id || *id <= 0) {
      core::ShowSimpleAlert("No Active Survey", "There are no active quality surveys on your system.");
      core::GoBack();
      return;
    }
    // Stored only after the check, so the Continue button, drawn further down, can rely on a
    // positive ID.
    surveyId_ = *id;
    auto& s = core::State();
    View().Insert(core::PlacedText(s.ResidentNoun.Text() + " Name:",
                                   {.x = 80, .y = 110, .size = 24, .font = "Arial-Bold", .color = theme::kInk}));
    View().Insert(core::PlacedText(clientName_, {.x = 300, .y = 110, .size = 24, .color = theme::kValueInk}));
    DisplayObject logo = platform::NewImage("Images/surveyLogo.png");
    logo.SetPosition(kMiddle, 270);
    View().Insert(logo);
    Question("Are you happy for the management to know who you are?", 410, identity_);
    View().Insert(core::PlacedText("(If you untick this box we will record your survey anonymously.)",
                                   {.x = 80, .y = 452, .size = 18, .color = theme::kSoftInk}));
    Question("Do you consent to your feedback to be used in marketing material?", 510, marketing_);
    View().Insert(core::LargeButton(
        {.text = "Continue", .listener = core::OnRelease([this] { Continue(); }), .x = kMiddle, .y = 660}));
  }

  // Takes the flag by reference and the switch keeps that reference for later, so it must be a
  // member of the page and not a local of the caller.
  void Question(const std::string& text, double y, int& flag) {
    View().Insert(core::PlacedText(text, {.x = 80, .y = y, .size = 22, .color = theme::kInk, .maxWidth = 780}));
    // Each switch event flips the flag between 1 and 0 without looking at the event's own state.
    // The flag must therefore start equal to initState, or the switch and the stored answer would
    // be opposite from then on.
    View().Insert(
        core::CreateYesNoButton(
            {.left = 900, .top = y - 10, .initState = 1, .onSwitch = [&flag](const core::SwitchEvent&) { flag ^= 1; }})
            .View());
  }

  void Continue() {
    if (core::State().HaltNav.Truthy()) return;
    // Stage 2 takes the runner past its name stage, so the name has to be supplied here: the
    // resident's own, or "Unknown" once the first box is unticked. anonymouslyOn receives
    // identity_ as it stands, 1 while that box is ticked and 0 when it is not.
    OpenRunner(platform::MakeParams({{"SurveyID", surveyId_},
                                     {"Source", "Resident"},
                                     {"LookupIndex", clientId_},
                                     {"NumberQuestions", 99},
                                     {"StageNumber", 2},
                                     {"ClientName", identity_ ? clientName_ : "Unknown"},
                                     {"anonymouslyOn", identity_},
                                     {"marketingOn", marketing_}}));
  }

  Value clientId_;
  std::string clientName_;
  long long surveyId_ = 0;
  // Both answers start as yes, in step with the switches that Question() draws.
  int identity_ = 1, marketing_ = 1;
};

// Registered under the names by which scenes are loaded; a change here must be made wherever the
// scene is opened.
platform::SceneRegistrar<SurveyHome> registrar("surveyHome");
platform::SceneRegistrar<SurveyHome2> registrar2("surveyHome2");

}  // namespace
}  // namespace surveys
