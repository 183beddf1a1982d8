// The overlay "advancedImageLibrary": the place of a picture library still
// to come. It shows an empty window, which its close button closes.
#include "core/developer.h"
#include "core/overlay_screen.h"
#include "core/toolkit/overlay_window.h"

namespace developer {
namespace {

class AdvancedImageLibrary final : public core::OverlayScreen {
 public:
  AdvancedImageLibrary() : OverlayScreen({.title = "Picture Library", .window = core::kSmallOverlayWindow}) {}

 private:
  void DrawStill() override { Ready(); }
};

core::DeveloperSceneRegistrar<AdvancedImageLibrary> registrar("advancedImageLibrary");

}  // namespace
}  // namespace developer
