#pragma once
// The engine's side of the command registry of commands.h.
#include <string>
#include <string_view>
#include <vector>

#include "demo/commands.h"

namespace demo::internal {

enum class Kind { kCommand, kSave, kPortal, kJson, kApi, kReport, kPage };

struct Handler {
  Kind kind;
  std::string name;
  PageHandler run;
};

// The handler of a kind and name; nullptr when none is registered.
const Handler* Find(Kind kind, std::string_view name);
// The page handler for a path: the exact path, else the longest registered
// folder ("/.../") that holds it; nullptr when none.
const Handler* FindPage(std::string_view path);
// Names registered twice, as "kind name" texts.
std::vector<std::string> RegistryProblems();

}  // namespace demo::internal
