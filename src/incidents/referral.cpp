// The referral programme: what a member of staff earns by referring a care
// provider, and the button that opens the programme's form in the system
// browser. Nothing is sent to the home.
#include <string>

#include "core/config.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/scene.h"

namespace incidents {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The programme's own orange, for its call to action; dark enough for text
// on the page.

class Referral final : public core::Screen {
  // Create lays the page out once, from the header down to the button. Show later only repeats the
  // call to Ready, so whatever must follow a change of state cannot be put here.
  void Create(const platform::Params&) override {
    RemovePrevious();
    Ready();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    // One line of the page. A wrapped line is made 800 wide and may grow to several rows; an
    // unwrapped one is given width 0. gapAfter is the space between its foot and the next line's
    // top.
    struct Line {
      std::string text;
      double size;
      bool bold;
      bool wrapped;
      double gapAfter;
    };
    const Line lines[] = {
        {"Do you know a care provider that could benefit from Tendwick?", 28, true, false, 20},
        {"Join our Referral Programme and earn rewards!", 20, false, false, 34},
        {"How does the Referral Programme Work?", 20, true, false, 24},
        {"Rewards for you", 18, true, false, 10},
        {"£100 gift voucher for you to enjoy - For each new client you refer to us and who signs up to Tendwick.", 17,
         false, true, 24},
        {"Rewards for your care business", 18, true, false, 10},
        {"One-off £250 discount on the annual Tendwick licence fee at renewal.", 17, false, true, 24},
        {"Get started", 18, true, false, 10},
        {"Simply click the button below to refer a care provider to us", 17, false, true, 30},
    };
    // y is the top of the next line. The first stands at 120 and the second at 120 plus the first
    // one's height plus 20, so longer wording pushes down all that follows, the button included.
    double y = 120;
    bool first = true;
    for (const Line& l : lines) {
      DisplayObject t = platform::NewText({.text = l.text,
                                           .width = l.wrapped ? 800.0 : 0.0,
                                           .font = l.bold ? "Arial-Bold" : "Arial",
                                           .size = l.size,
                                           .color = first ? theme::kReferralHeading : theme::kSoftInk});
      t.SetAnchor(0, 0).SetPosition(80, y);
      View().Insert(t);
      // The height is read from the finished text, as a wrapped line's height depends on how many
      // rows it took.
      y += t.Height() + l.gapAfter;
      first = false;
    }
    View().Insert(core::WideButton4({.text = "Submit a Referral",
                                     .listener = core::OnRelease([] {
                                       // The flag goes up before the browser is asked for, so code
                                       // that runs as the app gives way finds it at 1. Nothing in
                                       // this class puts it back.
                                       State().CameraLoaded = 1;
                                       platform::OpenInBrowser(core::GetConfig().referralUrl);
                                     }),
                                     .id = "refer",
                                     .x = 512,
                                     .y = y + 30}));
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};

// The object is there for its constructor, which ties the class to the scene name "referral".
platform::SceneRegistrar<Referral> registrar("referral");

}  // namespace
}  // namespace incidents
