/*
 * Keeps the scenes a game has visited, moves between them with timed effects and lays at most one
 * open overlay on top. Scenes are built by factories registered under a name; a visited scene
 * stays in a kept list and is shown again rather than rebuilt, while an overlay is built for each
 * showing and destroyed when it ends. All functions share one manager object. Scene callbacks may
 * call back into these functions, so state is updated before a callback runs and looked up again
 * after it. A change with an effect leaves its closing step in the manager, and the next change
 * runs that step first.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace platform {

void Scene::Attach(std::string name, DisplayObject view, Params params) {
  name_ = std::move(name);
  view_ = std::move(view);
  // Null parameters become an empty table, so params_ is never null once a scene is attached.
  params_ = params ? std::move(params) : std::make_shared<Table>();
}

namespace {

// Owns a visited scene. The Scene itself stays at the same address when entries move within the
// list, so raw Scene pointers outlive a reorder.
struct Kept {
  std::string name;
  std::unique_ptr<Scene> scene;
};

struct Manager {
  std::map<std::string, SceneFactory> registry;
  // Registrations that a later one of the same name covers, newest last.
  std::map<std::string, std::vector<SceneFactory>> covered;
  std::vector<Kept> kept;  // current last
  std::string current;
  // Held apart from the kept list, so Find, KeptScenes and RemoveScene do not see it.
  std::unique_ptr<Scene> overlay;
  std::string overlayName;
  std::string overlayParent;
  DisplayObject overlayBlocker;
  // A change of scene under way: its end is run early if another begins.
  std::function<void()> finishChange;
  std::function<void(const std::string&)> overlayEnded;
  Lifetime life;
};

Manager& M() {
  // Never deleted, so no scene or display object held here is torn down during static destruction
  // at exit.
  static auto* m = new Manager;
  return *m;
}

// The result points into the kept vector: adding or erasing an entry makes it stale. Null when the
// name is not kept.
Kept* Find(const std::string& name) {
  for (auto& k : M().kept)
    if (k.name == name) return &k;
  return nullptr;
}

// Destroy runs while the view still exists, so the scene can reach its objects. Transitions are
// cancelled before the view goes, and the Scene is freed last.
void DestroyScene(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  Scene* s = scene.get();
  Invoke([s] { s->Destroy(); });
  s->EndLife();
  DisplayObject view = s->View();
  CancelTransitions(view);
  view.Remove();
  scene.reset();
}

void FinishPendingChange() {
  if (auto fn = std::move(M().finishChange)) {
    // Cleared before the call, since a moved-from function has no specified state and fn may
    // itself start a change that stores a new one.
    M().finishChange = nullptr;
    fn();
  }
}

// Takes the overlay out of the manager at once, so a nested call returns at the first test and the
// overlay counts as gone while its effect still plays.
void EndOverlay(Effect effect, double time, bool notify) {
  if (!M().overlay) return;
  // Shared ownership because the finish closure must be copyable to fit a std::function; the last
  // copy to go frees the scene.
  std::shared_ptr<Scene> overlay(std::move(M().overlay));
  std::string name = M().overlayName, parent = M().overlayParent;
  M().overlayName.clear();
  M().overlayParent.clear();
  M().overlayBlocker.Remove();
  Invoke([&] { overlay->Hide(Phase::Will); });
  auto finish = [name, parent, notify, overlay]() {
    Scene* s = overlay.get();
    Invoke([s] { s->Hide(Phase::Did); });
    Invoke([s] { s->Destroy(); });
    s->EndLife();
    s->View().Remove();
    // The global hook hears of the end before the parent scene does.
    if (M().overlayEnded) Invoke([name] { M().overlayEnded(name); });
    if (!notify) return;
    // The parent is found by name only now, as it may have been removed while the effect ran.
    if (Kept* k = Find(parent); k && k->scene) {
      Scene* p = k->scene.get();
      Invoke([p, name] { p->OverlayEnded(name); });
    }
  };
  DisplayObject view = overlay->View();
  if (effect == Effect::None || time <= 0) {
    finish();
    return;
  }
  TransitionOptions t;
  t.time = time;
  switch (effect) {
    // Both names leave towards the left: an overlay that came from the right carries on in the
    // same direction.
    case Effect::SlideLeft:
    case Effect::FromRight:
      t.x = -kCanvasWidth;
      break;
    case Effect::SlideRight:
    case Effect::FromLeft:
      t.x = kCanvasWidth;
      break;
    case Effect::SlideUp:
    case Effect::FromBottom:
      t.y = -kCanvasHeight;
      break;
    case Effect::SlideDown:
    case Effect::FromTop:
      t.y = kCanvasHeight;
      break;
    default:
      t.alpha = 0;
  }
  // The overlay leaves after its effect; meanwhile it takes no touches.
  view.OnTouch([](const TouchEvent&) { return true; });
  t.onComplete = finish;
  TransitionTo(view, t);
}

// Places a view for the effect's start and returns the target values.
TransitionOptions Entrance(DisplayObject view, Effect effect, double time) {
  TransitionOptions t;
  t.time = time;
  switch (effect) {
    case Effect::Fade:
      view.SetAlpha(0);
      t.alpha = 1;
      // The incoming view waits for the first half, which Exit uses for the old one. With a time
      // of 400, the old view fades over 0 to 200 and the new one over 200 to 400.
      t.delay = time / 2;
      t.time = time / 2;
      break;
    case Effect::CrossFade:
      view.SetAlpha(0);
      t.alpha = 1;
      break;
    case Effect::SlideLeft:
    case Effect::FromRight:
      view.SetX(kCanvasWidth);
      t.x = 0;
      break;
    case Effect::SlideRight:
    case Effect::FromLeft:
      view.SetX(-kCanvasWidth);
      t.x = 0;
      break;
    case Effect::SlideUp:
    case Effect::FromBottom:
      view.SetY(kCanvasHeight);
      t.y = 0;
      break;
    case Effect::SlideDown:
    case Effect::FromTop:
      view.SetY(-kCanvasHeight);
      t.y = 0;
      break;
    case Effect::ZoomOutIn:
      // Views rest at 0,0, the canvas corner, so a shrunken view is placed at the centre and
      // travels back to 0,0 as it grows.
      view.SetScale(0.01).SetPosition(kCanvasWidth / 2, kCanvasHeight / 2);
      t.xScale = t.yScale = 1;
      t.x = t.y = 0;
      t.delay = time / 2;
      t.time = time / 2;
      break;
    case Effect::Flip:
      view.SetScale(0.001, 1).SetX(kCanvasWidth / 2);
      t.xScale = 1;
      t.x = 0;
      t.delay = time / 2;
      t.time = time / 2;
      break;
    case Effect::None:
      break;
  }
  return t;
}

// Only computes targets; the old view starts from wherever it stands. Effects with two halves get
// half the time here, matching the delay in Entrance.
TransitionOptions Exit(Effect effect, double time) {
  TransitionOptions t;
  t.time = time;
  switch (effect) {
    case Effect::Fade:
      t.alpha = 0;
      t.time = time / 2;
      break;
    case Effect::CrossFade:
      t.alpha = 0;
      break;
    case Effect::SlideLeft:
      t.x = -kCanvasWidth;
      break;
    case Effect::SlideRight:
      t.x = kCanvasWidth;
      break;
    case Effect::SlideUp:
      t.y = -kCanvasHeight;
      break;
    case Effect::SlideDown:
      t.y = kCanvasHeight;
      break;
    case Effect::ZoomOutIn:
      t.xScale = t.yScale = 0.01;
      t.x = kCanvasWidth / 2;
      t.y = kCanvasHeight / 2;
      t.time = time / 2;
      break;
    case Effect::Flip:
      t.xScale = 0.001;
      t.x = kCanvasWidth / 2;
      t.time = time / 2;
      break;
    default:
      break;  // the old scene stays put under the new one
  }
  return t;
}

// Undoes whatever an effect changed, so a kept view can be shown again with a different one.
void ResetView(DisplayObject view) { view.SetPosition(0, 0).SetAlpha(1).SetScale(1).SetRotation(0); }

}  // namespace

void RegisterScene(const std::string& name, SceneFactory factory) {
  auto it = M().registry.find(name);
  // Registering A, B and then C under one name leaves C in the registry and A, B covered, so
  // SceneRegistrations gives 1 + 2 = 3.
  if (it != M().registry.end()) M().covered[name].push_back(std::move(it->second));
  M().registry[name] = std::move(factory);
}

bool IsSceneRegistered(const std::string& name) { return M().registry.count(name) > 0; }

// Removes just the newest registration: with C active over A and B, B becomes active and A stays
// covered. Scenes already built are not touched.
void UnregisterScene(const std::string& name) {
  auto covered = M().covered.find(name);
  if (covered == M().covered.end() || covered->second.empty()) {
    M().registry.erase(name);
    return;
  }
  M().registry[name] = std::move(covered->second.back());
  covered->second.pop_back();
}

int SceneRegistrations(const std::string& name) {
  if (!IsSceneRegistered(name)) return 0;
  auto covered = M().covered.find(name);
  return 1 + (covered == M().covered.end() ? 0 : static_cast<int>(covered->second.size()));
}

// Each name appears once, in sorted order, however many registrations it has.
std::vector<std::string> RegisteredScenes() {
  std::vector<std::string> names;
  for (const auto& [name, f] : M().registry) names.push_back(name);
  return names;
}

std::unique_ptr<Scene> MakeScene(const std::string& name) {
  auto it = M().registry.find(name);
  if (it == M().registry.end()) return nullptr;
  return it->second();
}

// Several names share one effect. An unknown name gives None, which makes the change immediate.
Effect EffectNamed(const std::string& name) {
  static const std::map<std::string, Effect> names = {
      {"fade", Effect::Fade},
      {"crossFade", Effect::CrossFade},
      {"slideLeft", Effect::SlideLeft},
      {"slideRight", Effect::SlideRight},
      {"slideUp", Effect::SlideUp},
      {"slideDown", Effect::SlideDown},
      {"fromLeft", Effect::FromLeft},
      {"fromRight", Effect::FromRight},
      {"fromTop", Effect::FromTop},
      {"fromBottom", Effect::FromBottom},
      {"zoomOutIn", Effect::ZoomOutIn},
      {"flip", Effect::Flip},
      {"flipFadeOutIn", Effect::Flip},
      {"zoomOutInFade", Effect::ZoomOutIn},
      {"zoomInOutFade", Effect::ZoomOutIn},
      {"zoomInOut", Effect::ZoomOutIn},
  };
  auto it = names.find(name);
  return it == names.end() ? Effect::None : it->second;
}

// Returns false only for an unregistered name, before anything is changed. The order is Create for
// a new scene, Hide Will, Show Will, then Hide Did and Show Did once the effect is over.
bool GotoScene(const std::string& name, const GotoOptions& options) {
  if (!IsSceneRegistered(name)) {
    std::fprintf(stderr, "No scene is registered under the name \"%s\"\n", name.c_str());
    return false;
  }
  FinishPendingChange();
  // Going to the current scene changes nothing more: its parameters stay and an open overlay
  // remains.
  if (name == M().current && Find(name)) return true;
  EndOverlay(Effect::None, 0, true);

  Kept* target = Find(name);
  bool fresh = !target;
  if (fresh) {
    M().kept.push_back({name, MakeScene(name)});
    target = &M().kept.back();
    DisplayObject view = NewGroup();
    SceneLayer().Insert(view);
    target->scene->Attach(name, view, options.params);
  } else {
    // A kept scene gets the new parameters but no second Create; it sees them from its Show calls.
    target->scene->Attach(name, target->scene->View(), options.params);
    target->scene->View().SetVisible(true);
    SceneLayer().Insert(target->scene->View());
  }
  // The target goes last in the kept list: it becomes the current one.
  {
    auto it = std::find_if(M().kept.begin(), M().kept.end(), [&](const Kept& k) { return k.name == name; });
    Kept moved = std::move(*it);
    M().kept.erase(it);
    M().kept.push_back(std::move(moved));
    // Erasing and adding moved the entries, so the earlier pointer is stale.
    target = &M().kept.back();
  }
  std::string previous = M().current;
  // Set before Create, so CurrentScene already gives the new scene there and a nested change can
  // be detected.
  M().current = name;
  Scene* scene = target->scene.get();
  DisplayObject view = scene->View();
  ResetView(view);
  Params params = scene->Parameters();
  if (fresh) Invoke([scene, params] { scene->Create(params); });
  // Create may already have moved on to another scene.
  if (M().current != name) return true;

  Scene* old = nullptr;
  // Looked up after Create, which may have removed the previous scene. There is none on the first
  // visit.
  if (Kept* k = Find(previous); k && previous != name) old = k->scene.get();
  if (old) Invoke([old] { old->Hide(Phase::Will); });
  Invoke([scene] { scene->Show(Phase::Will); });

  // The closing step can run much later, so it checks these guards before using the raw scene
  // pointers.
  Guard oldGuard = old ? old->guard() : Guard();
  Guard newGuard = scene->guard();
  DisplayObject oldView = old ? old->View() : DisplayObject();
  auto finish = [old, oldGuard, oldView, scene, newGuard]() mutable {
    if (old && Alive(oldGuard)) {
      CancelTransitions(oldView);
      oldView.SetVisible(false);
      ResetView(oldView);
      Invoke([old] { old->Hide(Phase::Did); });
    }
    if (Alive(newGuard)) {
      // Stops the entrance if the change is cut short, then puts the view at its resting place.
      CancelTransitions(scene->View());
      ResetView(scene->View());
      Invoke([scene] { scene->Show(Phase::Did); });
    }
  };
  if (options.effect == Effect::None || options.time <= 0) {
    finish();
    return true;
  }
  M().finishChange = finish;
  TransitionOptions in = Entrance(view, options.effect, options.time);
  // Goes through the stored step instead of calling finish directly, so it runs once, whether the
  // effect completes or another change comes first.
  in.onComplete = [] { FinishPendingChange(); };
  if (oldView) TransitionTo(oldView, Exit(options.effect, options.time));
  TransitionTo(view, in);
  return true;
}

std::vector<std::string> KeptScenes() {
  std::vector<std::string> names;
  for (const auto& k : M().kept) names.push_back(k.name);
  return names;
}

// The current scene and unknown names are ignored.
void RemoveScene(const std::string& name) {
  if (name == M().current) return;
  auto it = std::find_if(M().kept.begin(), M().kept.end(), [&](const Kept& k) { return k.name == name; });
  if (it == M().kept.end()) return;
  // A scene still leaving finishes first, so that it is not removed mid-way.
  if (M().finishChange) FinishPendingChange();
  // The callbacks just run may have altered the list, so the earlier iterator cannot be used.
  it = std::find_if(M().kept.begin(), M().kept.end(), [&](const Kept& k) { return k.name == name; });
  if (it == M().kept.end()) return;
  auto scene = std::move(it->scene);
  // Taken off the list before Destroy runs, so that callback no longer finds the scene by name.
  M().kept.erase(it);
  DestroyScene(scene);
}

void RemoveHiddenScenes() {
  // Names are copied first because RemoveScene erases from the list being walked.
  std::vector<std::string> names;
  for (const auto& k : M().kept)
    if (k.name != M().current) names.push_back(k.name);
  for (const auto& n : names) RemoveScene(n);
}

std::string CurrentSceneName() { return M().current; }

Scene* CurrentScene() {
  Kept* k = Find(M().current);
  return k ? k->scene.get() : nullptr;
}

bool ShowOverlay(const std::string& name, const GotoOptions& options) {
  if (!IsSceneRegistered(name)) {
    std::fprintf(stderr, "No overlay is registered under the name \"%s\"\n", name.c_str());
    return false;
  }
  FinishPendingChange();
  // An overlay already open ends at once, and its parent is told before the new one is built.
  EndOverlay(Effect::None, 0, true);
  Kept* parent = Find(M().current);
  // Touches beneath a modal overlay are swallowed.
  DisplayObject blocker = NewRect(kCanvasWidth / 2, kCanvasHeight / 2, kCanvasWidth, kCanvasHeight);
  blocker.SetFill(Color::Clear());
  blocker.OnTouch([](const TouchEvent&) { return true; });
  blocker.OnTap([](const TouchEvent&) { return true; });
  // Inserted before the overlay's view, so it lies between the scene and the overlay.
  SceneLayer().Insert(blocker);
  DisplayObject view = NewGroup();
  SceneLayer().Insert(view);
  auto scene = MakeScene(name);
  scene->Attach(name, view, options.params);
  M().overlayBlocker = blocker;
  M().overlayName = name;
  M().overlayParent = parent ? parent->name : "";
  Scene* s = scene.get();
  // Stored before Create, so Create can already close this overlay or open another.
  M().overlay = std::move(scene);
  Params params = s->Parameters();
  Guard g = s->guard();
  Invoke([s, params] { s->Create(params); });
  // Create ended or replaced the overlay, so s may be freed and must not be shown.
  if (!Alive(g) || M().overlay.get() != s) return true;
  Invoke([s] { s->Show(Phase::Will); });
  if (options.effect == Effect::None || options.time <= 0) {
    Invoke([s] { s->Show(Phase::Did); });
    return true;
  }
  TransitionOptions in = Entrance(view, options.effect, options.time);
  in.onComplete = [s, g] {
    if (Alive(g)) Invoke([s] { s->Show(Phase::Did); });
  };
  TransitionTo(view, in);
  return true;
}

void HideOverlay(Effect effect, double time) { EndOverlay(effect, time, true); }

void SetOverlayEndedHook(std::function<void(const std::string&)> hook) { M().overlayEnded = std::move(hook); }

std::string OverlayName() { return M().overlayName; }
Scene* CurrentOverlay() { return M().overlay.get(); }
// Empty as soon as the overlay starts to leave, even while its effect plays.
DisplayObject OverlayCover() { return M().overlay ? M().overlayBlocker : DisplayObject(); }

// Reaches the current scene only, not an open overlay. Null parameters arrive as an empty table.
void DispatchSceneEvent(const std::string& name, const Params& params) {
  Scene* s = CurrentScene();
  if (!s) return;
  Params p = params ? params : std::make_shared<Table>();
  Invoke([s, name, p] { s->Event(name, p); });
}

void ResetScenes() {
  // Dropped without running, so the scenes get no Did calls from the unfinished change, only
  // Destroy.
  M().finishChange = nullptr;
  if (M().overlay) {
    DestroyScene(M().overlay);
    M().overlayName.clear();
    M().overlayBlocker.Remove();
  }
  // The list is emptied before any Destroy runs, so those callbacks see no kept or current scene.
  // Registrations remain.
  auto kept = std::move(M().kept);
  M().kept.clear();
  M().current.clear();
  for (auto& k : kept) DestroyScene(k.scene);
}

}  // namespace platform
