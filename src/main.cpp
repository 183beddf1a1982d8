// Tendwick Mobile: the touch client of the care home's server.
#include "core/config.h"
#include "core/entry.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  platform::InitApp(argc, argv, {});
  core::LoadConfig();
  core::InstallEntry();
  core::OpenFirstScreen();
  return platform::RunApp();
}
