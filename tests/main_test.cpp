#include <gtest/gtest.h>

#include "platform/app.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::InitApp(argc, argv, {.headless = true});
  return RUN_ALL_TESTS();
}
