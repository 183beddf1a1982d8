// The older relatives' care plan: a container that shows the resident, the
// tab to the family's section menu and a line that points to it. Its header has
// no way back, only "Get Help" and the cog to the device's set-up; the
// sections it leads to are the family's own copies of staff sections.
#include "careplan/section_frame.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/stage.h"

namespace relatives {
namespace {

class FFCarePlan final : public careplan::SectionScreen {
 public:
  FFCarePlan() : SectionScreen({.look = careplan::FrameShape::Look::Family, .bandPicture = "", .container = true}) {}

 private:
  // The page is empty until a section is chosen, so it says where to choose.
  void LoadSection() override {
    Content().Insert(core::PlacedText("Choose a section of the care plan from Care Plan Options at the left.",
                                      {.x = platform::kCanvasWidth / 2,
                                       .y = 220,
                                       .size = 20,
                                       .font = "Poppins-Medium",
                                       .color = core::theme::kSoftInk,
                                       .anchorX = 0.5}));
    Loaded();
  }
};

platform::SceneRegistrar<FFCarePlan> registrar("ffCarePlan");

}  // namespace
}  // namespace relatives
