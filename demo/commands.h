#pragma once
// How an area of the demo home adds what it answers. Each area is one file
// under demo/commands/, inside namespace demo:
//
//   DEMO_AREA(startup) {
//     Command("CheckDeviceEnabled", [](Request& r, Db& db) -> std::string {
//       return db.Value("SELECT ... WHERE Name = ?1", {r.Device()});
//     });
//     Save("LogSupportIssue", [](Request& r, Db& db) -> std::string { ... });
//   }
//
// Registration happens while the program starts; a name registered twice is
// reported when a Home is made.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "demo/db.h"
#include "demo/reply.h"
#include "demo/request.h"

namespace demo {

using TextHandler = std::function<std::string(Request&, Db&)>;
using JsonHandler = std::function<nlohmann::ordered_json(Request&, Db&)>;
using PageHandler = std::function<Reply(Request&, Db&)>;

// A command of the command page "/Tendwick/TWResponse.aspx".
void Command(std::string name, TextHandler handler);
// A form post of the save page "/Tendwick/twSave2.aspx?Command=".
void Save(std::string name, TextHandler handler);
// A form post of the manager-portal page "/Tendwick/PortalResponse.aspx?Command=".
void Portal(std::string name, TextHandler handler);
// A form post of the JSON service page "/Tendwick/twCloud.aspx", named by its
// "Command" field.
void Json(std::string name, JsonHandler handler);
// A form post of the API page "/Tendwick/TWAPI.aspx", named by its "Command" field.
void Api(std::string name, TextHandler handler);
// A report of "/Tendwick/TWReports.aspx", named by its "ReportID".
void Report(std::string id, TextHandler handler);
// A page of its own, by its path; a path that ends in "/" also serves every
// path under it.
void Page(std::string path, PageHandler handler);

namespace internal {
struct AreaRegistrar {
  explicit AreaRegistrar(void (*add)()) { add(); }
};
}  // namespace internal

}  // namespace demo

#define DEMO_AREA(name)                                                                                     \
  static void DemoArea_##name();                                                                            \
  [[maybe_unused]] static const ::demo::internal::AreaRegistrar demoAreaRegistrar_##name(&DemoArea_##name); \
  static void DemoArea_##name()
