#pragma once
// The developers' own screens stand beside the product and no menu reaches
// them. They open only while the configuration's developer setting is on:
// off (as it is unless a developer turns it on), every way of opening one
// (a server's menu row, a task, a deep link) finds no such screen and says
// "Screen Not Available". They act as the configured test identity, never
// as one written into the client.
#include <memory>
#include <string>

#include "platform/scene.h"

namespace core {

// Whether the developer screens may open now.
bool DeveloperScreensOn();
// Whether a scene is one of the developers' own.
bool IsDeveloperScene(const std::string& name);
// Whether a scene may be opened now: a developer scene while the setting is
// off may not. The navigation asks this of every screen and overlay it
// opens, so every menu row, task and link that names one is refused alike.
bool SceneMayOpen(const std::string& name);
// Registers a scene as one of the developers' own.
void RegisterDeveloperScene(const std::string& name, platform::SceneFactory factory);

template <typename T>
struct DeveloperSceneRegistrar {
  explicit DeveloperSceneRegistrar(const char* name) {
    RegisterDeveloperScene(name, [] { return std::make_unique<T>(); });
  }
};

// Puts the configured test identity into the shared state: the staff
// fields and the resident that are configured, each left as it is where
// the configuration names none.
void TakeDeveloperIdentity();

}  // namespace core
