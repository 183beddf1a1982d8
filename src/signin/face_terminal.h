#pragma once
// The face sign-in terminal, one implementation for its three scenes. A
// member of staff types their PIN; the server says who they are; the front
// camera takes a photo, which is uploaded and compared with the photo on
// their staff file; a score above the site's target completes the sign-in
// to work or out of it. The current terminals ("loginFace", "loginFace6New")
// then show a result and wait for the next person, leaving nobody signed in
// to the client; the older one ("loginFace6") signs the person in to the
// client itself. The table of differences is TerminalKind.
#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "core/state/hold.h"
#include "core/toolkit/pin_pad.h"
#include "platform/loop.h"
#include "signin/message_reader.h"
#include "signin/staff_record.h"

namespace signin {

// Where the terminal's parts stand: the PIN pad on a card at the left, the
// face on a card at the right, the heading above both.
namespace terminal {
inline constexpr double kHeadingY = 182, kCardY = 478, kCardHeight = 510;
inline constexpr double kPadX = 260, kPadCardWidth = 360, kKeypadTop = 268;
inline constexpr double kFaceX = 740, kFaceCardWidth = 520, kFaceY = 430, kCaptionY = 598, kResetY = 672;
}  // namespace terminal

// The face terminal's settings from GetSystemSetting, fields as the request
// names them: the sign-in method (3), whether messages may be bypassed (4),
// the score a match must pass (6, none when no number), whether a failed
// match may be skipped (7), and whether messages are read on signing in
// and out (8 and 9, only the number 1 turns them on).
struct TerminalSettings {
  std::string signInMethod, bypassMessageSignIn, faceNoMatchSkip;
  std::optional<double> target;
  bool readIn = false, readOut = false;
};
TerminalSettings ReadTerminalSettings(const ReplyFields& value);

struct TerminalKind {
  int digits;
  bool older;
  const char* pinPad;      // when the site is not set to face sign-in
  const char* changePin;   // when the PIN must be changed
  const char* adminLogin;  // the cog and the logo
  const char* signOutReadingHeading;
  int countdown;  // seconds before the photo
  // The photo as shown: this high, or this wide when that height would make
  // it wider.
  double photoHeight, photoWidth;
};

class FaceTerminal : public core::Screen {
 public:
  explicit FaceTerminal(const TerminalKind& kind) : kind_(kind) {}

 private:
  enum class Panel { SignedIn, SignedOut, NoMatch, NoStaffPhoto, Error };

  void Create(const core::Params& params) override;
  void Show(platform::Phase phase) override;
  void Destroy() override;
  void OverlayEnded(const std::string& overlay) override;

  // Entry and the PIN pad (face_terminal.cpp).
  void TakeSettings(const std::string& reply);
  void BuildPad();
  void CheckReleaseNotes();
  void SetHeading(const std::string& text);
  void PinComplete(const std::string& pin);
  void PinReply(const std::string& text);
  void OlderPinReply(const ReplyFields& reply);
  void AskConsent();
  void ConsentReply(const std::string& text);
  bool AccountRefused(const std::string& reply);
  void Ask(const std::string& command, std::vector<std::string> parameters,
           std::function<void(const std::string&)> onReply);
  // Sends SignIn or SignOut for the person at the terminal; `recorded` runs
  // only once the home has taken it (face_completion.cpp).
  void RecordAtWork(bool signIn, std::function<void()> recorded);

  // The face, the photo and the check (face_check.cpp).
  void ShowIdleFace();
  void FaceStep();
  void OpenCamera();
  std::string PhotoName() const;
  bool ShowPhoto();
  void StartCheck();
  void Uploaded(int attempt, const core::NetworkResponseEvent& e);
  void Poll(int attempt);
  void AbandonCheck(const std::string& title, const std::string& text);
  void SendFaceCheck(const std::string& pictureId);
  void FaceCheckReply(const std::string& text);
  void OlderFaceCheckReply(const std::string& text);

  // Completion, result panels and reset (face_completion.cpp).
  void Matched();
  void Finish(bool signIn);
  void ShowPanel(Panel panel);
  void OlderSignIn();
  void OlderSignOut();
  void ResetForm();
  void Dim();
  void Undim();

  const TerminalKind& kind_;
  bool entered_ = false;
  bool startInSignOut_ = false;
  bool signOut_ = false;
  bool agency_ = false;
  platform::Value paramData1_;
  std::string paramData2_;

  // The site's settings.
  std::string signInMethod_, bypassMessageSignIn_, faceNoMatchSkip_;
  std::optional<double> target_;
  bool readIn_ = false, readOut_ = false;

  // The current person: the staff id the PIN gave, and the older terminal's
  // whole reply.
  std::string staffId_;
  std::string heldReply_;
  // Every reset starts a new attempt; replies of an older one are dropped.
  int attempt_ = 0;
  bool checking_ = false;
  std::optional<core::Hold> check_;  // navigation waits for the face check
  bool consentOpen_ = false;
  std::string pictureId_;
  bool uploadEnded_ = false;
  platform::TimerHandle poll_;

  std::unique_ptr<core::Keypad> keypad_;
  std::unique_ptr<MessageReader> reader_;
  platform::DisplayObject heading_, faceArea_, padCover_, photo_, wait_, dim_, panel_, readerLayer_;
};

}  // namespace signin
