/*
 * Starts a headless app once gtest has taken its flags from argv, then runs the tests.
 */
#include <gtest/gtest.h>

#include "platform/app.h"
#include "tests/support/driver.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::InitApp(argc, argv, {.headless = true});
  driver::KeepStartingScenes();
  return RUN_ALL_TESTS();
}
