// The read-aloud overlay: reads a paragraph aloud with the device's speech
// engine, shows it while it does, and reads it again on "Repeat". The
// engine is asked to get ready once a run (while SpeakInit stays set);
// closing the overlay stops the speech at once.
#include "careplan/text_to_speak_rules.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene.h"
#include "platform/speech.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// Inside the standard overlay window (x 92 to 932, y 59 to 709).
constexpr double kLeft = 130, kRight = 894;
constexpr double kStatusY = 160, kRuleY = 196;
constexpr double kIntroY = 232, kBoxTop = 256, kBoxBottom = 600, kRepeatY = 652;
constexpr double kPad = theme::kPadding;

constexpr const char* kWaiting = "Please wait while the speech service loads...";

class TextToSpeak final : public core::OverlayScreen {
 public:
  TextToSpeak()
      : OverlayScreen({.title = "Please ensure your volume is switched up...",
                       .closeEffect = platform::Effect::SlideLeft,
                       .closeMs = 400}) {}

 private:
  // The text is taken over before Show runs, because both the drawing and the speech read it from
  // text_.
  void Opening(const platform::Params& params) override { text_ = platform::Field(params, "text").Text(); }

  void Show(platform::Phase phase) override {
    // Show is called for more than one phase; building only in Did keeps the content from being
    // inserted twice.
    if (phase != platform::Phase::Did) return;
    DisplayObject ear = core::StandardImage({.name = "earIcon.png", .x = kLeft + 18, .y = kStatusY});
    Body().Insert(ear);
    status_ =
        core::PlacedText(kWaiting, {.x = kLeft + 48, .y = kStatusY, .size = 18, .font = "Arial-Bold", .anchorY = 0.5});
    Body().Insert(status_);
    Body().Insert(platform::NewLine({{kLeft, kRuleY}, {kRight, kRuleY}}, theme::kLine, 1));
    // Starts empty, so that Loaded can remove and replace the group without asking whether it was
    // filled.
    lower_ = platform::NewGroup();
    Body().Insert(lower_);
    if (State().SpeakInit.Truthy()) return Loaded(true);
    // The callback captures `this`, so the guard is handed over to tie it to the overlay, which
    // may close while the engine loads.
    platform::InitialiseSpeech(guard(), [this](bool ok) { Loaded(ok); });
  }

  // Finishes the overlay, either straight from Show when the engine was set up earlier or from the
  // engine's callback. Both ways need status_ and lower_ to be in place already. On failure it
  // leaves only the two messages, with no paragraph and no Repeat button.
  void Loaded(bool ok) {
    State().SpeakInit = true;
    lower_.Remove();
    lower_ = platform::NewGroup();
    Body().Insert(lower_);
    // Measured from the drawn status text, so the outcome word follows it with a gap of 8 whatever
    // width the font gives it.
    double after = status_.X() + status_.Width() + 8;
    if (!ok) {
      lower_.Insert(core::PlacedText(
          "failed!",
          {.x = after, .y = kStatusY, .size = 18, .font = "Arial-Bold", .color = theme::kWarning, .anchorY = 0.5}));
      lower_.Insert(core::PlacedText("Sorry, something has not worked.  Please try again?",
                                     {.x = kLeft, .y = kIntroY, .size = 18, .anchorY = 0.5}));
      return;
    }
    // Ends speech that is still running from before, so that it does not mix with this paragraph.
    platform::StopSpeaking();
    lower_.Insert(core::PlacedText(
        "loaded!",
        {.x = after, .y = kStatusY, .size = 18, .font = "Arial-Bold", .color = theme::kDone, .anchorY = 0.5}));
    lower_.Insert(core::PlacedText("The following paragraph will be spoken to you:",
                                   {.x = kLeft, .y = kIntroY, .size = 18, .anchorY = 0.5}));
    DrawParagraph();
    lower_.Insert(core::WideButton(
        {.text = "Repeat", .listener = core::OnRelease([this] { SpeakText(); }), .x = 512, .y = kRepeatY}));
    SpeakText();
  }

  // The paragraph in a framed box; a long one scrolls.
  void DrawParagraph() {
    const double height = kBoxBottom - kBoxTop;
    // The rectangle is placed by its centre: x is (130 + 894) / 2 = 512 and y is 256 + 344 / 2 =
    // 428.
    DisplayObject frame =
        platform::NewRoundedRect((kLeft + kRight) / 2, kBoxTop + height / 2, kRight - kLeft, height, theme::kRadius);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    lower_.Insert(frame);
    // Inset by 2 on each side, which makes it 760 by 340 and keeps scrolled text off the frame's
    // line.
    platform::ScrollView view({.left = kLeft + 2,
                               .top = kBoxTop + 2,
                               .width = kRight - kLeft - 4,
                               .height = height - 4,
                               .horizontalScrollDisabled = true,
                               .backgroundColor = std::nullopt,
                               .isBounceEnabled = false,
                               .topPadding = kPad - 2,
                               .bottomPadding = kPad - 2});
    DisplayObject paragraph =
        platform::NewText({.text = text_, .width = kRight - kLeft - 2 * kPad, .size = 18, .color = theme::kInk});
    // The view's inset of 2 is taken off here and in the paddings, so the text stands exactly kPad
    // from the frame.
    paragraph.SetAnchor(0, 0).SetPosition(kPad - 2, 0);
    view.Content().Insert(paragraph);
    lower_.Insert(view.View());
  }

  // Used for the first reading and for each tap on Repeat. The utterance is made anew from text_
  // and the device model every time. The finish callback only logs and touches no member.
  void SpeakText() {
    platform::Speak(guard(), ReadAloudUtterance(text_, platform::DeviceModel()),
                    [](const std::string& id) { platform::ConsoleLine("Finished speaking utterance " + id); });
  }

  // It closes while the speech service loads too.
  bool MayClose() const override { return true; }
  // Silences the speech as the closing begins; Left covers the ways out that do not pass through
  // here.
  void Closing() override {
    if (platform::IsSpeaking()) platform::StopSpeaking();
  }

  // Speech never outlives the overlay, however it goes.
  void Left() override {
    if (platform::IsSpeaking()) platform::StopSpeaking();
  }

  std::string text_;
  // status_ stays as drawn by Show, and Loaded reads its position and width. lower_ holds whatever
  // depends on the outcome, including the word beside the status line.
  DisplayObject status_, lower_;
};

// Registers the overlay at program start under the name by which it is opened, so changing the
// string breaks whoever opens it.
platform::SceneRegistrar<TextToSpeak> registrar("textToSpeak");

}  // namespace
}  // namespace careplan
