#pragma once
// A test suite against a fresh demo home: one driver for the suite, and
// before each test a client and a demo home as a fresh process finds them,
// the client a paired device.
#include <gtest/gtest.h>

#include "demo/home.h"
#include "tests/support/driver.h"

namespace driver {

class DemoHomeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new Driver(); }
  static void TearDownTestSuite() {
    delete drive_;
    drive_ = nullptr;
  }
  void SetUp() override { drive_->StartTest(); }
  static inline Driver* drive_ = nullptr;
};

}  // namespace driver
