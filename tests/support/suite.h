#pragma once
// A test suite against a fresh demo home: one driver for the suite, and a
// client reset to a paired device before each test.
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
  void SetUp() override {
    drive_->Reset();
    drive_->Home()->ClearRequests();
    drive_->Home()->ClearScripts();
  }
  static inline Driver* drive_ = nullptr;
};

}  // namespace driver
