// Tendwick Mobile: the touch client of the care home's server.
#include "platform/app.h"

int main(int argc, char** argv) {
  platform::InitApp(argc, argv, {});
  return platform::RunApp();
}
