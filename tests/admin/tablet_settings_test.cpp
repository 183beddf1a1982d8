// The connection settings: the kind of connection the site code names,
// the home's description, a device name that is shown but not kept, and
// the way to set-up.
#include "platform/files.h"
#include "platform/widget_text.h"
#include "tests/admin/admin_settings_fixture.h"

namespace admin {
using namespace core;
namespace {

class ConnectionSettings : public AdminSettingsTest {};

TEST_F(ConnectionSettings, TheCodeNamesTheConnectionAndTheNameIsNotKept) {
  std::string settings = platform::ReadFile("settings.txt", platform::Folder::Documents).value_or("");
  ASSERT_FALSE(settings.empty());
  Drive().Open("adminMenu");
  Home().ClearRequests();
  Drive().Open("tabletSettings");
  EXPECT_EQ(Commands(), (std::vector<std::string>{"GetGlobalSecurity", "GetSystemDescription"}));
  EXPECT_TRUE(Drive().Sees("Site Specific"));
  EXPECT_TRUE(Drive().Sees("Hollybrook House - 14 Beckside Lane, Harrogate HG2 7QT (42 beds)"));
  EXPECT_FALSE(Drive().Sees("Harrogate 7781")) << "no password is shown";
  std::string name = State().TabletName.Text();
  ASSERT_TRUE(Drive().Tap(name));
  platform::FocusedTextField().SetText("");
  Drive().Type("Quiet Lounge");
  Drive().Tap("Continue");
  EXPECT_TRUE(Drive().Sees("Quiet Lounge"));
  OpenFresh("tabletSettings");
  EXPECT_TRUE(Drive().Sees(name)) << "the stored name again";
  EXPECT_EQ(platform::ReadFile("settings.txt", platform::Folder::Documents).value_or(""), settings);

  // A business code in lower case is a business console.
  std::string bus = settings;
  bus.replace(bus.find("SiteCode:") + 9, bus.find(';') - bus.find("SiteCode:") - 9, "bus-hbh01");
  platform::WriteFile("settings.txt", platform::Folder::Documents, bus);
  OpenFresh("tabletSettings");
  EXPECT_TRUE(Drive().Sees("Business Console"));

  launcher::StandIn setup("setup");
  Drive().Tap("Change ...");
  EXPECT_TRUE(setup.WasOpened());
}

}  // namespace
}  // namespace admin
