// The older relatives' care plan: a container that shows the resident and
// the tab to the family's section menu, and nothing else. Its header has
// no way back, only "Get Help" and the cog to the device's set-up; the
// sections it leads to are the family's own copies of staff sections.
#include "careplan/section_frame.h"
#include "platform/scene.h"

namespace relatives {
namespace {

class FFCarePlan final : public careplan::SectionScreen {
 public:
  FFCarePlan() : SectionScreen({.look = careplan::FrameShape::Look::Family, .bandPicture = "", .container = true}) {}

 private:
  void LoadSection() override { Loaded(); }
};

platform::SceneRegistrar<FFCarePlan> registrar("ffCarePlan");

}  // namespace
}  // namespace relatives
