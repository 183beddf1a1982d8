// No reply but a well-formed acceptance signs anyone in, on any pad.
#include "platform/widget_text.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Crosses every listed pad with every listed bad reply in one test. Each round prepares the demo
// home, scripts the reply for the command under test, works the pad as far as sending, and then
// checks that an alert is up, nobody is signed in and no later scene was tried. Scripts, requests
// and the driver are reset at the end of a round so that the next begins without its leftovers.
class BadReplies : public Journey {};

TEST_F(BadReplies, NoPadSignsAnyoneInOnAReplyThatIsNoAcceptance) {
  struct Pad {
    std::string scene;
    std::string command;  // the reply that would sign someone in
    std::string pin;
    std::string separator = ";";
  };
  // The agency pad is listed twice because it sends two commands in turn, and a bad reply to
  // either must stop the sign-in.
  const std::vector<Pad> pads = {
      {"login", "Login", "1357"},
      {"login6", "Login", "135791"},
      {"autoLogin", "LoginViaID", ""},
      {"loginFace", "Login", "1357"},
      {"loginFace6New", "Login", "135791"},
      {"loginFace6", "Login", "135791"},
      {"agencyLogin", "AgencyLogin", "3164"},
      {"agencyLogin", "AgencyGetStatus", "3164"},
      {"adminLogin", "AdminLogin", "9051", "ç"},
  };
  // Five replies keep the other fields of an acceptance and spoil only the staff number: 0, -4,
  // abc, 102.5 and 102 behind a space. "102;Account Not Active" does the reverse, with a good
  // number before a refusal.
  const std::vector<std::string> replies = {"",
                                            "User Not Active",
                                            "<html><body><h1>Server Error</h1></body></html>",
                                            "0;Daniel Okafor;1;1;1;HH;0;1",
                                            "-4;Daniel Okafor;1;1;1;HH;0;1",
                                            "abc;Daniel Okafor;1;1;1;HH;0;1",
                                            "102.5;Daniel Okafor;1;1;1;HH;0;1",
                                            " 102;Daniel Okafor;1;1;1;HH;0;1",
                                            "102;Account Not Active",
                                            "1ç"};
  for (const Pad& pad : pads) {
    for (std::string reply : replies) {
      // A staff index of 1 is a well-formed acceptance of the administrator's pad.
      if (pad.separator != ";" && reply == "1ç") continue;
      // The administrator's reply is cut at "ç".
      for (size_t at; pad.separator != ";" && (at = reply.find(';')) != std::string::npos;)
        reply.replace(at, 1, pad.separator);
      SCOPED_TRACE(pad.scene + " " + pad.command + " answered \"" + reply + "\"");
      // Staff member 102 is given the PIN that the six-digit pads type.
      home().Query("UPDATE Staff SET PIN = '135791' WHERE StaffID = 102");
      FaceSite();
      // The scenes whose names do not begin with loginFace drop any scripts set so far. This has
      // to come before the next line, or it would remove the reply under test as well.
      if (pad.scene.rfind("loginFace", 0) != 0) home().ClearScripts();
      home().Script(pad.command, {.text = reply});
      if (pad.scene == "autoLogin") s().AdminSignIn = 102;
      bool plain = pad.scene.rfind("admin", 0) == 0 || pad.scene.rfind("agency", 0) == 0;
      if (pad.scene == "autoLogin") {
        d().Open(pad.scene, SignInParams());  // its refusal is the alert on entry
      } else {
        Open(pad.scene, plain ? nullptr : SignInParams());
      }
      // The autoLogin entry has an empty PIN, so nothing is typed for it.
      TypePin(pad.pin);
      // This pad sends nothing on the last digit; it needs a password and Continue before the
      // scripted reply can arrive.
      if (pad.scene == "adminLogin") {
        ASSERT_TRUE(driver::TapField(d(), kPasswordLabel));
        d().Type("Marsh!Admin24");
        d().Tap("OK");
        d().Tap("Continue...");
      }
      EXPECT_TRUE(core::ShownDialog()) << "an alert says so";
      EXPECT_EQ(s().StaffIndex.Number(), 0);
      EXPECT_FALSE(core::Is(s().AdminFlag, 1));
      EXPECT_FALSE(core::Is(s().AgencyUser, 1));
      EXPECT_FALSE(d().Sees("Touch Face to Load Camera")) << "no face is asked for";
      for (const char* next : {"twAdvert", "adminMenu", "taskList", "staffMessages", "navigator"})
        EXPECT_FALSE(Attempted(next)) << next;
      CloseAlerts();
      // Checked only once the alerts are closed, as the rule is about the screen left behind.
      EXPECT_FALSE(s().HaltNav.Truthy()) << "the screen can be left";
      d().Reset();
      home().ClearScripts();
      home().ClearRequests();
    }
  }
}

}  // namespace
}  // namespace signin
