// The scene "vBookLogActivity": a staff device at the front door becomes the
// visitor book. Visitors sign in by their kind of visit and then by their
// tile, by initials and visitor PIN, or by registering; they sign out by
// their tile, and may then be handed a survey. Staff reach their own sign-in
// from the first stage.
//
// The one scene holds every stage and form and replaces its own content,
// with a fade, rather than opening screens; it leaves only for the staff
// sign-in and the survey. Stages: 1 welcome, 2 kind of visit, 3 visitor
// (tiles, PIN sign-in or a registration form), 4 the result of a PIN
// sign-in. Between the touch that starts a change and the end of the new
// stage's fade-in, navigation is held and the stage's controls do nothing;
// only Reset acts then.
//
// It stays built by hand rather than on a frame of the kit: it is one scene
// for the whole visit at the front door, its stages replacing one another in
// place with no header, no back stack and no save-and-step-back between
// them, which is no shape that a frame draws.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/pin_pad.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"
#include "visitors/residents_panel.h"
#include "visitors/visitor_book_look.h"
#include "visitors/visitor_book_rules.h"
#include "visitors/welcome_stage.h"

namespace visitors {
namespace {

using platform::DisplayObject;
using platform::Value;
namespace theme = core::theme;

constexpr double kFadeMs = 600;
// A touch on a tile opens its form this long after it began, unless the
// list has started to scroll by then.
constexpr double kTileDelayMs = 300;
constexpr double kMiddle = platform::kCanvasWidth / 2;
constexpr const char* kFieldIds[] = {"txtFirstName", "txtSurname",   "txtCarReg",
                                     "txtInitials",  "txtPinNumber", "txtRoom"};

enum class Direction { In, Out };

bool Halted() { return core::State().HaltNav.Truthy(); }

class VisitorBook final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    NewContent();
    // The way off the kiosk is drawn before any reply is judged: a refused
    // account leaves "Staff Access" working.
    content_.Insert(CornerButton("Staff Access", [] { StaffAccess(); }));
    platform::AddKeyListener(guard(), [this](const std::string& key, bool down) {
      if (down || !keypad_ || core::State().OverlayShow.Truthy() || core::CoolEditInputBoxOpen()) return false;
      if (auto digit = core::DigitOfKey(key)) keypad_->Press(*digit);
      if (core::IsDeleteKey(key)) keypad_->Delete();
      return false;
    });
    Ready();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    stage_ = 1;
    FetchText("GetSystemSetting", {"vBook_ShowCarReg"}, [this](const std::string& reply) {
      detailsSetting_ = core::ReadNumber<double>(reply).value_or(0);
      FetchText("MonComments", {"VisitorVaccinations"}, [this](const std::string& reply) {
        vaccinations_ = core::split(core::DecodeReply(reply), "|");
        Build();
      });
    });
  }

  void Destroy() override {
    panel_.reset();
    DestroyFields();
    keypad_.reset();
  }

  // ---- Stages ----

  void NewContent() {
    if (content_) content_.Remove();
    content_ = platform::NewGroup();
    content_.SetAlpha(1);
    View().Insert(content_);
  }

  void DestroyFields() {
    for (const char* id : kFieldIds)
      if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
  }

  // Empties the content: fields, residents panel, tiles and all drawn.
  void ClearContent() {
    platform::Cancel(tileTimer_);
    panel_.reset();
    DestroyFields();
    keypad_.reset();
    scroll_ = platform::ScrollView();
    content_.RemoveChildren();
  }

  // One fade at a time: a change that starts before the last fade has
  // ended takes its place, so that the fade it replaces can neither free
  // the screen part-way through this change nor build a stage after it.
  void Fade(double alpha, std::function<void()> done) {
    platform::CancelTransitions(content_);
    platform::TransitionTo(
        content_,
        {.alpha = alpha, .time = kFadeMs, .easing = platform::Easing::InOutQuint, .onComplete = std::move(done)});
  }

  void ChangeStage(int stage) {
    stage_ = stage;
    changing_.emplace();
    Fade(0, [this] { Build(); });
  }

  void Build() {
    changing_.emplace();
    ClearContent();
    switch (stage_) {
      case 1:
        Welcome();
        break;
      case 2:
        VisitTypes();
        break;
      case 3:
        VisitorStage();
        break;
      default:
        PinResult();
        break;
    }
    if (stage_ == 1) {
      content_.Insert(CornerButton("Staff Access", [] { StaffAccess(); }));
    } else {
      content_.Insert(CornerButton("Reset", [this] { Reset(); }));
    }
    Fade(1, [this] { changing_.reset(); });
  }

  void Back() {
    if (Halted()) return;
    ChangeStage(std::max(1, stage_ - 1));
  }

  // Starts again at the welcome stage, whatever is under way.
  void Reset() {
    ClearContent();
    NewContent();
    residents_.clear();
    stage_ = 1;
    Build();
  }

  static void StaffAccess() { OpenStaffSignIn(); }

  // ---- Stage 1: welcome ----

  void Welcome() {
    DrawWelcome(guard(), content_,
                {.shown = [this] { changing_.reset(); },
                 .choose = [this](bool in) { Choose(in ? Direction::In : Direction::Out); }});
  }

  void Choose(Direction direction) {
    if (Halted()) return;
    direction_ = direction;
    Fetch("vBook_SignInOptions", {}, [this](const core::Rows& rows) {
      types_.clear();
      for (const core::Row& row : rows) types_.push_back(VisitType::From(row));
      ChangeStage(2);
    });
  }

  // ---- Stage 2: the kinds of visit ----

  void VisitTypes() {
    content_.Insert(TopRow([this] { Back(); }));
    content_.Insert(core::PlacedText(
        "Which of these best describes you?",
        {.x = kMiddle, .y = 112, .size = 30, .font = "Arial-Bold", .color = theme::kInk, .anchorX = 0.5}));
    scroll_ = platform::ScrollView({.left = 0,
                                    .top = 160,
                                    .width = platform::kCanvasWidth,
                                    .height = platform::kCanvasHeight - 170,
                                    .horizontalScrollDisabled = true,
                                    .backgroundColor = std::nullopt,
                                    .keepScrollBar = true});
    content_.Insert(scroll_.View());
    for (size_t i = 0; i < types_.size(); ++i) {
      const VisitType& type = types_[i];
      if (!type.Offered()) continue;
      size_t row = i / 3, column = i % 3;
      double x = kMiddle + (static_cast<double>(column) - 1) * 300, top = static_cast<double>(row) * 215;
      scroll_.Content().Insert(core::PlacedText(type.name, {.x = x,
                                                            .y = top + 10,
                                                            .size = 20,
                                                            .font = "Arial-Bold",
                                                            .color = theme::kInk,
                                                            .maxWidth = 280,
                                                            .anchorX = 0.5}));
      DisplayObject picture = platform::NewImage(type.picture, kTileWidth, kTileHeight);
      picture.SetPosition(x, top + 40 + kTileHeight / 2);
      core::AddTouchTapHandler(picture, [this, i](const platform::TouchEvent&) { ChooseType(i); });
      scroll_.Content().Insert(picture);
    }
  }

  void ChooseType(size_t index) {
    if (Halted()) return;
    chosen_ = index;
    bool in = direction_ == Direction::In;
    Fetch(in ? "vBook_Lv2Options" : "vBook_Lv2OptionsOut", {types_[index].id}, [this, in](const core::Rows& rows) {
      visitors_.clear();
      for (const core::Row& row : rows) visitors_.push_back(VisitorRow::From(row));
      if (!in && visitors_.empty()) {
        core::ShowSimpleAlert("No Visitors", "There are no visitors signed in of this type.");
        return;
      }
      ChangeStage(3);
    });
  }

  const VisitType& Chosen() const { return types_[chosen_]; }

  // ---- Stage 3: the visitor ----

  void VisitorStage() {
    bool in = direction_ == Direction::In;
    if (in && visitors_.empty()) {
      if (Chosen().TakesPin()) {
        PinSignIn();
      } else {
        ShortForm(false);
      }
      return;
    }
    content_.Insert(TopRow([this] { Back(); }));
    content_.Insert(core::PlacedText(
        "Please select your name from the list",
        {.x = kMiddle, .y = 112, .size = 28, .font = "Arial-Bold", .color = theme::kInk, .anchorX = 0.5}));
    double bottom = in ? 590 : platform::kCanvasHeight - 10;
    scroll_ = platform::ScrollView({.left = 0,
                                    .top = 160,
                                    .width = platform::kCanvasWidth,
                                    .height = bottom - 160,
                                    .horizontalScrollDisabled = true,
                                    .backgroundColor = std::nullopt,
                                    .keepScrollBar = true,
                                    .onScroll = [this](const platform::ScrollEvent& e) {
                                      if (e.phase == platform::ScrollPhase::Moved) platform::Cancel(tileTimer_);
                                    }});
    content_.Insert(scroll_.View());
    for (size_t i = 0; i < visitors_.size(); ++i) {
      // Three tiles a row; a last row of fewer stands in the middle, under
      // the heading, as a lone name does at a quiet door.
      size_t row = i / 3, inRow = std::min<size_t>(3, visitors_.size() - row * 3);
      double x = kMiddle + (static_cast<double>(i % 3) - static_cast<double>(inRow - 1) / 2) * 300;
      double y = static_cast<double>(row) * 170 + 10 + kTileHeight / 2;
      DisplayObject tile = Tile(Chosen().picture, visitors_[i].shownName, x, y);
      if (in) {
        tile.OnTouch([this, i](const platform::TouchEvent& e) {
          if (e.phase == platform::TouchPhase::Began && !Halted() && !platform::IsPending(tileTimer_))
            tileTimer_ = platform::After(guard(), kTileDelayMs, [this, i] { Returning(visitors_[i]); });
          return false;
        });
      } else {
        core::AddTouchTapHandler(tile, [this, i](const platform::TouchEvent&) { SignOut(visitors_[i]); });
      }
      scroll_.Content().Insert(tile);
    }
    size_t rows = (visitors_.size() + 2) / 3;
    scroll_.SetScrollSize(0, static_cast<double>(rows) * 170 + 10);
    if (in) RegisterHere([this] { ShortForm(true); });
  }

  void RegisterHere(std::function<void()> open) {
    content_.Insert(OrDivider(kMiddle, 625));
    content_.Insert(core::LargeButton({.text = "Register Here",
                                       .listener = core::OnRelease([open = std::move(open)] {
                                         if (!Halted()) open();
                                       }),
                                       .x = kMiddle,
                                       .y = 700}));
  }

  // Replaces the stage's content with a form; the stage number stays. The
  // forms opened from the tiles offer Back only; the others keep Reset.
  void OpenForm(bool withReset) {
    ClearContent();
    if (withReset) content_.Insert(CornerButton("Reset", [this] { Reset(); }));
  }

  // A field with its caption above it, its box's left edge at x.
  void Field(const std::string& caption, const std::string& id, const std::string& text, double x, double y,
             double width, const std::string& type = "restrict", platform::Color ink = theme::kInk) {
    content_.Insert(FieldCaption(caption, x, y, ink));
    core::CoolEdit({.startText = text,
                    .x = x,
                    .y = y + 42,
                    .width = width,
                    .fontSize = kFieldFont,
                    .id = id,
                    .group = content_,
                    .type = type});
  }

  void Send(const std::string& caption, double x, double y, std::function<void()> send) {
    content_.Insert(core::LargeButton({.text = caption,
                                       .listener = core::OnRelease([send = std::move(send)] {
                                         if (!Halted()) send();
                                       }),
                                       .x = x,
                                       .y = y}));
  }

  // A returning visitor touched their tile: they confirm their details.
  void Returning(const VisitorRow& visitor) {
    if (Halted()) return;
    VisitorRow row = visitor;
    OpenForm(false);
    content_.Insert(TopRow([this] { Back(); }));
    Heading("Welcome back " + row.shownName, "Please can you confirm your details below?");
    NameFields(row.firstName, row.surname, row.carReg, kMiddle - 200, 400);
    Send("Complete Sign In...", kMiddle, 640, [this] { SendShort(); });
  }

  void Heading(const std::string& title, const std::string& line) {
    content_.Insert(core::PlacedText(title, {.x = kMiddle,
                                             .y = 112,
                                             .size = 32,
                                             .font = "Arial-Bold",
                                             .color = theme::kKioskGreen,
                                             .maxWidth = 900,
                                             .anchorX = 0.5}));
    content_.Insert(
        core::PlacedText(line, {.x = kMiddle, .y = 160, .size = 22, .color = theme::kSoftInk, .anchorX = 0.5}));
  }

  void NameFields(const std::string& first, const std::string& surname, const std::string& car, double x, double width,
                  double top = 215, platform::Color ink = theme::kInk) {
    Field("* First Name:", "txtFirstName", first, x, top, width, "restrict", ink);
    Field("* Surname:", "txtSurname", surname, x, top + 90, width, "restrict", ink);
    Field("Car Reg:", "txtCarReg", car, x, top + 180, width, "restrict", ink);
  }

  // The short registration: names and car. As the stage itself it has
  // Reset in the corner; opened from the tiles it offers Back only.
  void ShortForm(bool fromTiles) {
    if (fromTiles) OpenForm(false);
    content_.Insert(TopRow([this] { Back(); }));
    Heading("Welcome Visitor!", "First, please register your details below:");
    NameFields("", "", "", kMiddle - 200, 400);
    Send("Complete Registration", kMiddle, 640, [this] { SendShort(); });
  }

  // ---- The PIN sign-in (the kind with id 1, nobody listed) ----

  void PinSignIn() {
    content_.Insert(TopRow([this] { Back(); }));
    content_.Insert(core::PlacedText(
        "If you have a visitors pin, enter it below: -",
        {.x = kMiddle, .y = 108, .size = 26, .font = "Arial-Bold", .color = theme::kInk, .anchorX = 0.5}));
    keypad_ = std::make_unique<core::Keypad>(core::KeypadOptions{.digits = 4});
    keypad_->View().SetPosition(380, 150);
    content_.Insert(keypad_->View());
    Field("Enter Your Initials:", "txtInitials", "", 620, 250, 280);
    Send("Continue >>", 760, 410, [this] { ContinueWithPin(); });
    RegisterHere([this] {
      OpenForm(true);
      FullForm(nullptr);
    });
  }

  void ContinueWithPin() {
    std::string initials = core::CoolEdit_GetText("txtInitials");
    if (Characters(initials) < 2) {
      core::ShowSimpleAlert("No Initials Entered", "You must enter your initials.");
      return;
    }
    std::string pin = keypad_ ? keypad_->Pin() : "";
    if (pin.size() < 4) {
      core::ShowSimpleAlert("No Pin Entered",
                            "You must enter your visitor pin.  If you do not know your PIN please Register Your "
                            "Details.");
      return;
    }
    Fetch("vBook_Lv3Options_v2", {initials, pin}, [this](const core::Rows& rows) {
      visitors_.clear();
      for (const core::Row& row : rows) visitors_.push_back(VisitorRow::From(row));
      ChangeStage(4);
    });
  }

  // ---- Stage 4: the PIN result ----

  void PinResult() {
    if (visitors_.empty()) {
      FullForm(nullptr);
      return;
    }
    const VisitorRow& visitor = visitors_.front();
    residents_.clear();
    for (const ResidentVisited& r : ResidentsOf(visitor.residents)) residents_.push_back(r);
    if (detailsSetting_ == 1) {
      FullForm(&visitor);
      return;
    }
    // Signed in at once with what the home holds.
    SendFull({.visitType = Chosen().id,
              .firstName = visitor.firstName,
              .surname = visitor.surname,
              .carReg = visitor.carReg,
              .pin = visitor.pin,
              .vaccination = visitor.vaccination,
              .residents = residents_,
              .fromForm = false});
  }

  // The two-column form: the full registration (no visitor) or the
  // confirmation of a matched visitor's details.
  void FullForm(const VisitorRow* visitor) {
    if (!visitor) residents_.clear();
    DisplayObject panel = platform::NewRoundedRect(256, 384, 472, 728, 12);
    panel.SetFill(theme::kVisitorFormPanel);
    content_.Insert(panel);
    DisplayObject divider = platform::NewImage("Images/vbookVerticalCol.png", 12, 640);
    divider.SetPosition(kMiddle, 400);
    content_.Insert(divider);
    auto white = platform::colors::kWhite;
    content_.Insert(
        core::PlacedText(visitor ? "Welcome Back!" : "Welcome Visitor!",
                         {.x = 256, .y = 40, .size = 32, .font = "Arial-Bold", .color = white, .anchorX = 0.5}));
    content_.Insert(core::PlacedText(
        visitor ? "Please confirm / update your details below:" : "First, please register your details below:",
        {.x = 256, .y = 88, .size = 18, .color = white, .maxWidth = 440, .anchorX = 0.5}));
    NameFields(visitor ? visitor->firstName : "", visitor ? visitor->surname : "", visitor ? visitor->carReg : "", 60,
               392, 130, white);
    Field(visitor ? "Your 4 Digit Pin:" : "4 Digit Pin:", "txtPinNumber", visitor ? visitor->pin : "", 60, 400, 200,
          "pin", white);
    content_.Insert(core::PlacedText(
        "If you provide a 4 digit pin number, the next time you visit you can simply enter your initials and PIN "
        "number to sign into the book.",
        {.x = 60, .y = 500, .size = 17, .color = white, .width = 392}));
    content_.Insert(
        core::PlacedText(visitor ? "Who we think you are visiting?" : "Who are you planning on visiting?",
                         {.x = 545, .y = 95, .size = 22, .font = "Arial-Bold", .color = theme::kInk, .maxWidth = 460}));
    panel_ = std::make_unique<ResidentsPanel>(
        content_, ResidentsPanel::Place{.x = 545, .y = 140, .width = 450, .bottom = 640}, residents_);
    Send(visitor ? "Complete Sign In" : "Complete Registration", 770, 700, [this] { SendFromForm(true); });
  }

  // ---- Sending ----

  std::optional<SignInDetails> FormDetails() {
    SignInDetails d{.visitType = Chosen().id,
                    .firstName = core::CoolEdit_GetText("txtFirstName"),
                    .surname = core::CoolEdit_GetText("txtSurname"),
                    .carReg = core::CoolEdit_GetText("txtCarReg")};
    if (auto refusal = CheckNames(d.firstName, d.surname)) {
      core::ShowSimpleAlert(refusal->title, refusal->text);
      return std::nullopt;
    }
    return d;
  }

  void SendShort() { SendFromForm(false); }

  void SendFromForm(bool full) {
    std::optional<SignInDetails> d = FormDetails();
    if (!d) return;
    if (!full) {
      Post("vBook_SignIn_Register3", ShortSignInBody(*d));
      return;
    }
    d->pin = core::CoolEdit_GetText("txtPinNumber");
    d->residents = residents_;
    SendFull(*d);
  }

  void SendFull(const SignInDetails& d) { Post("vBook_SignIn_Register4", FullSignInBody(d)); }

  void Post(const std::string& command, const std::string& body) {
    ConfirmAndSave({.command = command,
                    .postData = body,
                    .holds = true,
                    .accepted = [](const std::string& reply) { return ReadSignIn(reply) == SignInAnswer::SignedIn; },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          Reset();
                          core::ShowSimpleAlert("Thank You", "Please can you remember to sign out, thank you.");
                        },
                    .onRefused =
                        [](const std::string& reply) {
                          if (ReadSignIn(reply) != SignInAnswer::PinTaken) return UnknownError();
                          core::ShowSimpleAlert("Pin / Initials Already Used",
                                                "You cannot use that PIN Number, please try a different one.");
                        }});
  }

  static void UnknownError() {
    core::ShowSimpleAlert("unknown Error", "There was an unknown error saving your record.  Please contact support.");
  }

  // ---- Signing out ----

  void SignOut(const VisitorRow& visit) {
    if (Halted()) return;
    std::string id = visit.id;
    ConfirmAndSave({.command = "vBook_SignOutVisitor",
                    .parameters = std::vector<std::string>{id},
                    .holds = true,
                    .accepted = [](const std::string& reply) { return ReadSignOut(reply).has_value(); },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this, id](const std::string& reply) { SignedOut(*ReadSignOut(reply), id); },
                    .onRefused = [](const std::string&) { UnknownError(); }});
  }

  // Signed out: a visit with a survey to answer leads to it.
  void SignedOut(long long survey, const std::string& id) {
    if (survey == 0) {
      Reset();
      core::ShowSimpleAlert("Thank You", "You have been signed out.");
      return;
    }
    ClearContent();
    bool surveys = platform::IsSceneRegistered("surveyHome");
    core::LoadScreen("surveyHome",
                     {.effect = "slideLeft",
                      .params = platform::MakeParams({{"Source", "vBook"},
                                                      {"SurveyID", survey},
                                                      {"LookupIndex", core::ReadNumber<long long>(id).value_or(0)}})});
    // A device without the survey says so; the kiosk starts again.
    if (!surveys) Reset();
  }

  DisplayObject content_;
  int stage_ = 1;
  Direction direction_ = Direction::In;
  std::vector<VisitType> types_;
  size_t chosen_ = 0;
  std::vector<VisitorRow> visitors_;
  double detailsSetting_ = 0;
  std::vector<std::string> vaccinations_;
  std::vector<ResidentVisited> residents_;
  std::unique_ptr<core::Keypad> keypad_;
  std::unique_ptr<ResidentsPanel> panel_;
  platform::ScrollView scroll_;
  platform::TimerHandle tileTimer_;
  // Held from the start of a change of stage until the new stage is in.
  std::optional<core::Hold> changing_;
};

platform::SceneRegistrar<VisitorBook> registrar("vBookLogActivity");

}  // namespace
}  // namespace visitors
