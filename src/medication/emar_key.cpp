// The chart's key: what its four cell pictures mean, and the way to the
// printable chart of the same resident, day and medication type, which the
// home's server makes and the system browser shows.
#include "core/link/server_link.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "medication/emar_rules.h"
#include "medication/medication_sheet.h"
#include "platform/device.h"
#include "platform/scene.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kWidth = 520, kHeight = 640;
// Centres the window on (512, 384): its left edge is 512 - 260 = 252 and its top 384 - 320 = 64.
constexpr double kLeft = 512 - kWidth / 2, kTop = 384 - kHeight / 2;

struct KeyRow {
  const char* picture;
  const char* text;
};
// The pictures are the plain forms that CellPicture returns; the target day's "_now" forms mean
// the same states. A new cell state needs a row here too.
constexpr KeyRow kKey[] = {{"eMar_MCell.png", "=   Missed!"},
                           {"eMar_LCell.png", "=   Late"},
                           {"eMar_NCell.png", "=   Not Scheduled"},
                           {"eMar_ECell.png", "=   Scheduled"}};

DisplayObject Heading(const std::string& text, double y) {
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 18, .color = theme::kInk});
  // Anchored at the left edge and middle height, so headings of different length line up on the
  // left.
  t.SetAnchor(0, 0.5).SetPosition(kLeft + 40, y);
  return t;
}

// Opening gathers what the printable chart needs into request_, DrawStill draws the key, and the
// print button reads request_ when tapped.
class EmarKey final : public OverlayScreen {
 public:
  EmarKey()
      : OverlayScreen({.title = "Further Details...",
                       .window = {.left = kLeft, .top = kTop, .width = kWidth, .height = kHeight},
                       .closeMs = 400}) {}

 private:
  void Opening(const Params& params) override {
    // The site and the staff member come from the session, while day, resident and type come from
    // the chart, so the print matches what was on screen.
    request_ = {.siteGuid = State().SiteGUID.Text(),
                .targetDate = platform::Field(params, "TargetDate").Text(),
                .clientGuid = platform::Field(params, "ClientGuid").Text(),
                .staffGuid = State().StaffGuid.Text(),
                .medType = platform::Field(params, "MedType").Text()};
  }

  void DrawStill() override {
    DisplayObject body = Body();
    double y = kTop + 120;
    body.Insert(Heading("Key to Symbols:", y));
    for (const KeyRow& row : kKey) {
      // Stepped before drawing, so the pictures stand at 246, 308, 370 and 432, below the heading
      // at 184. The second heading then falls at 522 and the button at 586, inside a window that
      // ends at 704.
      y += 62;
      DisplayObject cell = platform::NewImage(std::string("Images/") + row.picture, 47, 40);
      cell.SetPosition(kLeft + 80, y);
      body.Insert(cell);
      DisplayObject text = platform::NewText({.text = row.text, .font = "Arial", .size = 17, .color = theme::kInk});
      text.SetAnchor(0, 0.5).SetPosition(kLeft + 120, y);
      body.Insert(text);
    }
    y += 90;
    body.Insert(Heading("Other Options:", y));
    body.Insert(
        WideButton({.text = "Print E-Mar",
                    .listener = OnRelease([this] { platform::OpenInBrowser(PrintAddress(ServerBase(), request_)); }),
                    .id = "print",
                    .x = 512,
                    .y = y + 64}));
    Ready();
  }

  PrintRequest request_;
};

platform::SceneRegistrar<EmarKey> registrar("carePlan_EmarKey");

}  // namespace
}  // namespace medication
