#include "tests/support/tour.h"

#include <algorithm>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "tests/support/driver.h"

namespace driver {
namespace {
std::vector<TourRow>& Rows() {
  static std::vector<TourRow> rows;
  return rows;
}

// What an overlay that no one screen opens is shown over: a page with the
// standard header alone, so that the walk can still leave once the overlay
// has closed.
class Backdrop final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = core::State().StaffName.Text()}));
  }
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};
platform::SceneRegistrar<Backdrop> backdrop(kTourBackdrop);
}  // namespace

void AddTourRows(std::vector<TourRow> rows) {
  for (auto& r : rows) Rows().push_back(std::move(r));
}

const std::vector<TourRow>& TourRows() { return Rows(); }

const TourRow* FindTourRow(const std::string& scene) {
  auto it = std::find_if(Rows().begin(), Rows().end(), [&](const TourRow& r) { return r.scene == scene; });
  return it == Rows().end() ? nullptr : &*it;
}

void OpenTourRow(Driver& driver, const TourRow& row) {
  // Each row starts from a fresh session, as a test does: what a row before
  // it set (a relative's family code, another home's site) would otherwise
  // change what this one shows.
  core::State() = core::SessionState();
  driver.Reset();
  core::PushBackEntry("splash", nullptr);
  if (row.prepare) row.prepare(driver);
  platform::Params params = row.params ? row.params() : nullptr;
  if (!row.overlayOver.empty()) {
    driver.Open(row.overlayOver, row.overParams ? row.overParams() : nullptr);
    if (row.reach) return row.reach(driver);
    // The screen beneath is only a backdrop (the pass-through screen never
    // clears the load guard itself): whatever guard is left is the overlay's.
    core::State().HaltNav = platform::Value();
    driver.Overlay(row.scene, params);
  } else {
    driver.Open(row.scene, params);
  }
}

}  // namespace driver
