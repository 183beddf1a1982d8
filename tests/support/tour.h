#pragma once
// The tour: for every scene, the state and parameters that open it on the
// demo home. Each area lists its own rows in a file of tests/tour/.
#include <functional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace driver {

// A plain page with the standard header, for the overlays that are tried
// over no screen of their own.
inline constexpr const char* kTourBackdrop = "test.tourBackdrop";

class Driver;

struct TourRow {
  std::string scene;
  // Shared state, demo data and scripts the scene needs; may be empty.
  std::function<void(Driver&)> prepare;
  std::function<platform::Params()> params;
  // For an overlay: the screen it is opened over, and that screen's
  // parameters.
  std::string overlayOver;  // a scene, or kTourBackdrop
  std::function<platform::Params()> overParams;
  // For an overlay that its screen opens: the taps that open it there, as a
  // user opens it, in place of opening it directly.
  std::function<void(Driver&)> reach;
  // The overlay holds navigation while it is up by design (a camera that
  // counts down to its photo and then closes itself), and `reach` leaves
  // it up: its guard is not counted as left set.
  bool holdsGuard = false;
};

void AddTourRows(std::vector<TourRow> rows);
const std::vector<TourRow>& TourRows();
const TourRow* FindTourRow(const std::string& scene);
// Resets the client to a paired device and opens the row's scene.
void OpenTourRow(Driver& driver, const TourRow& row);

struct TourRegistrar {
  explicit TourRegistrar(std::vector<TourRow> rows) { AddTourRows(std::move(rows)); }
};

}  // namespace driver
