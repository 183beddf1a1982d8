// The scene "TestWeb1": the first page of the trial of the web edition's
// one-time links. A developer names the page and the two ids, and "Load
// Screen" opens the trial's second page with them.
#include <string>

#include "core/developer.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "developer/developer_look.h"

namespace developer {
namespace {

namespace theme = core::theme;

constexpr double kLeft = 120;
// The fields, top to bottom: id, caption, width.
struct Field {
  // The key by which the text field is made, read in Load and destroyed. Load spells these ids
  // out, so a changed id must be changed there too.
  const char* id;
  const char* caption;
  double width;
  // The caption's position; the text field stands 45 lower, so a caption at 170 has its field at
  // 215.
  double y;
};
// A new entry gets its caption, field and clean-up from the loops below, but its text reaches the
// next page only if Load passes it on.
constexpr Field kFields[] = {
    {"txtURL", "Page Description:", 600, 170},
    {"txtClient", "Client ID:", 100, 270},
    {"txtCustom", "Custom ID:", 100, 370},
};

// Create draws the captions and the button, while the text fields wait for Show. Load then reads
// the fields by id.
class TestWeb1 final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(WayBack());
    for (const Field& f : kFields)
      View().Insert(core::StandardLabel2({.text = f.caption, .x = kLeft, .y = f.y, .size = 18, .color = theme::kInk}));
    View().Insert(core::WideButton2({.text = "Load Screen",
                                     .listener = core::OnRelease([this] { Load(); }),
                                     .id = "load",
                                     .x = kLeft + 60,
                                     .y = 480}));
  }

  void Show(platform::Phase phase) override {
    // Without drawn_, a second showing would make the fields again under the same ids.
    if (phase != platform::Phase::Did || drawn_) return;
    drawn_ = true;
    for (const Field& f : kFields)
      core::CoolEdit({.x = kLeft, .y = f.y + 45, .width = f.width, .fontSize = 14, .id = f.id, .group = View()});
    // Called here and not in Create, so that the screen is reported ready only once its fields
    // exist.
    Ready();
  }

  void Destroy() override {
    for (const Field& f : kFields) core::CoolEdit_Destroy(f.id);
  }

  void Load() {
    std::string url = core::CoolEdit_GetText("txtURL");
    // Only the length is checked: "ab" is refused and "abc" passes. The two ids are not checked
    // and may go on empty.
    if (url.size() < 3) return core::ShowSimpleAlert("No URL Entered", "Please enter a URL.");
    // The second page looks up "clientId" and "customId" by these very names, so both pages must
    // change together.
    core::LoadScreen("TestWeb2", {.effect = "slideLeft",
                                  .params = platform::MakeParams({{"url", url},
                                                                  {"clientId", core::CoolEdit_GetText("txtClient")},
                                                                  {"customId", core::CoolEdit_GetText("txtCustom")}})});
  }

  bool drawn_ = false;
};

core::DeveloperSceneRegistrar<TestWeb1> registrar("TestWeb1");

}  // namespace
}  // namespace developer
