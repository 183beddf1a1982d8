#pragma once
// Scenes: named screens made by a registry, with four handlers, named events
// and modal overlays. A scene need not be the manager's current one: a host
// screen may create one inside a group of its own and drive its handlers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/value.h"

namespace platform {

enum class Phase { Will, Did };

class Scene {
 public:
  virtual ~Scene() = default;

  // The scene's own group; everything the scene shows goes in it.
  DisplayObject View() const { return view_; }
  const std::string& Name() const { return name_; }
  const Params& Parameters() const { return params_; }
  // Callbacks registered against this end when the scene is destroyed.
  Guard guard() const { return life_.guard(); }

  virtual void Create(const Params& params) { (void)params; }
  virtual void Show(Phase phase) { (void)phase; }
  virtual void Hide(Phase phase) { (void)phase; }
  virtual void Destroy() {}
  // A modal overlay that this scene opened has been hidden.
  virtual void OverlayEnded(const std::string& overlay) { (void)overlay; }
  // Named events dispatched to the scene ("addRecord", "handleNetworkError").
  virtual void Event(const std::string& name, const Params& params) {
    (void)name;
    (void)params;
  }

  // For the platform and for hosts of scenes inside scenes.
  void Attach(std::string name, DisplayObject view, Params params);
  void EndLife() { life_.End(); }

 private:
  std::string name_;
  DisplayObject view_;
  Params params_;
  Lifetime life_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// Registers a scene under its exact name; a second registration of a name
// covers the first until it is taken away again.
void RegisterScene(const std::string& name, SceneFactory factory);
bool IsSceneRegistered(const std::string& name);
// Takes the newest registration of a name away, uncovering the one before
// (tests that stand in for a screen put the real one back this way).
void UnregisterScene(const std::string& name);
std::vector<std::string> RegisteredScenes();
// How many registrations of a name there are: the one in use and those it
// covers (0 for none).
int SceneRegistrations(const std::string& name);
// Makes a scene without showing it (hosts of sub-screens use this).
std::unique_ptr<Scene> MakeScene(const std::string& name);

// Registers a scene class at start-up: static SceneRegistrar<Bowel> r("bowel");
template <typename T>
struct SceneRegistrar {
  explicit SceneRegistrar(const char* name) {
    RegisterScene(name, [] { return std::make_unique<T>(); });
  }
};

enum class Effect {
  None,
  Fade,
  CrossFade,
  SlideLeft,
  SlideRight,
  SlideUp,
  SlideDown,
  FromLeft,
  FromRight,
  FromTop,
  FromBottom,
  ZoomOutIn,
  Flip,
};
// "fade", "slideLeft", "fromRight" ... as the screens name them; None when unknown.
Effect EffectNamed(const std::string& name);

struct GotoOptions {
  Effect effect = Effect::Fade;
  double time = 500;
  Params params;
};

// The scene manager. GotoScene returns false, and changes nothing, for a
// name that is not registered.
bool GotoScene(const std::string& name, const GotoOptions& options = {});
// Scenes kept in memory, current one last.
std::vector<std::string> KeptScenes();
// Destroys a kept scene that is not showing.
void RemoveScene(const std::string& name);
// Destroys every kept scene except the one showing.
void RemoveHiddenScenes();
std::string CurrentSceneName();
Scene* CurrentScene();

bool ShowOverlay(const std::string& name, const GotoOptions& options = {});
void HideOverlay(Effect effect = Effect::Fade, double time = 250);
// Called whenever an overlay has ended, before the scene beneath hears of it.
void SetOverlayEndedHook(std::function<void(const std::string& overlay)> hook);
std::string OverlayName();
Scene* CurrentOverlay();
// The clear cover laid between an overlay and the page beneath it, which
// takes the touches meant for that page; empty while no overlay shows.
DisplayObject OverlayCover();

// Dispatches a named event to the current scene.
void DispatchSceneEvent(const std::string& name, const Params& params = nullptr);

// Ends every scene and overlay at once (tests reset between cases).
void ResetScenes();

}  // namespace platform
