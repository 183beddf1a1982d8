/*
 * Keeps one process-wide table of request handlers, filled by the public registration functions at
 * the end and searched by Find and FindPage. Text and JSON handlers are first wrapped as a
 * PageHandler, so that the table holds a single callable type. No lock guards the table, so
 * registration has to be over before several threads look handlers up.
 */
#include "demo/registry.h"

#include <map>
#include <utility>

namespace demo {

namespace internal {

namespace {

// The key pairs kind with name, so a command and a save may share a name. Map nodes stay where
// they are as others are added, so the pointers that Find hands out remain valid.
struct Registry {
  std::map<std::pair<Kind, std::string>, Handler, std::less<>> handlers;
  std::vector<std::string> problems;
};

// Built on first use, so that areas may register from static objects in any order.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kCommand:
      return "Command";
    case Kind::kSave:
      return "Save";
    case Kind::kPortal:
      return "Portal";
    case Kind::kJson:
      return "Json";
    case Kind::kApi:
      return "Api";
    case Kind::kReport:
      return "Report";
    case Kind::kPage:
      return "Page";
  }
  return "";
}

// The first registration wins: a second one of the same kind and name is dropped and only noted in
// problems.
void Add(Kind kind, std::string name, PageHandler run) {
  Registry& registry = TheRegistry();
  // Copies the name, which is needed again for the problem text and for the Handler.
  auto key = std::make_pair(kind, name);
  if (registry.handlers.contains(key)) {
    registry.problems.push_back(std::string(KindName(kind)) + " " + name + " is registered twice");
    return;
  }
  registry.handlers.emplace(std::move(key), Handler{kind, std::move(name), std::move(run)});
}

PageHandler FromText(TextHandler handler) {
  return [handler = std::move(handler)](Request& request, Db& db) { return demo::Reply{.body = handler(request, db)}; };
}

}  // namespace

const Handler* Find(Kind kind, std::string_view name) {
  const auto& handlers = TheRegistry().handlers;
  auto found = handlers.find(std::make_pair(kind, std::string(name)));
  return found == handlers.end() ? nullptr : &found->second;
}

const Handler* FindPage(std::string_view path) {
  if (const Handler* exact = Find(Kind::kPage, path)) return exact;
  const Handler* best = nullptr;
  for (const auto& [key, handler] : TheRegistry().handlers) {
    const std::string& name = key.second;
    if (key.first != Kind::kPage || name.empty() || name.back() != '/') continue;
    // The longest folder wins: with "/a/" and "/a/b/" registered, "/a/b/c" goes to "/a/b/" (5
    // characters against 3). A path equal to a folder's name was already found by the exact
    // lookup.
    if (path.size() > name.size() && path.starts_with(name) && (!best || name.size() > best->name.size())) {
      best = &handler;
    }
  }
  return best;
}

std::vector<std::string> RegistryProblems() { return TheRegistry().problems; }

}  // namespace internal

using internal::Add;
using internal::FromText;
using internal::Kind;

void Command(std::string name, TextHandler handler) {
  Add(Kind::kCommand, std::move(name), FromText(std::move(handler)));
}

void Save(std::string name, TextHandler handler) { Add(Kind::kSave, std::move(name), FromText(std::move(handler))); }

void Portal(std::string name, TextHandler handler) {
  Add(Kind::kPortal, std::move(name), FromText(std::move(handler)));
}

void Api(std::string name, TextHandler handler) { Add(Kind::kApi, std::move(name), FromText(std::move(handler))); }

void Report(std::string id, TextHandler handler) { Add(Kind::kReport, std::move(id), FromText(std::move(handler))); }

// The JSON is written compactly (-1) with its UTF-8 unescaped. The replace handler puts a
// replacement character in place of invalid UTF-8, where the default would throw and lose the
// whole reply.
void Json(std::string name, JsonHandler handler) {
  Add(Kind::kJson, std::move(name), [handler = std::move(handler)](Request& request, Db& db) {
    return demo::Reply{
        .body = handler(request, db).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
        .contentType = "application/json; charset=utf-8"};
  });
}

void Page(std::string path, PageHandler handler) { Add(Kind::kPage, std::move(path), std::move(handler)); }

}  // namespace demo
