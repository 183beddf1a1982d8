#pragma once
// How the medication profile's list draws its rows, in its three forms: the
// two headings, an entry of the simple profile (with its doses at the four
// times of day and its reason), and an entry built from a prescription (with
// the prescription's text and the buttons that open it and its body map).
// Each draws into a row of the list, (0, 0) at the row's top left.
#include <functional>
#include <string>

#include "medication/medication_profile_rules.h"
#include "platform/color.h"
#include "platform/display.h"

namespace medication {

// The medicine's name in the colour of its type.
platform::Color MedicineColour(const std::string& type);

inline constexpr double kProfileHeadingHeight = 40;

// A blue bar with its text in white.
void DrawProfileHeading(platform::DisplayObject row, double width, const std::string& text);

struct EntryLook {
  double width = 900, height = 150;
  // The relatives' copy: three columns, each read top to bottom (the dates
  // and type; the medicine, strength and PRN; the doses and the reason),
  // for a lower line. Otherwise the dates and type run across the top.
  bool inColumns = false;
  // The read-only PRN switch is drawn; a touch on it is undone at once.
};
void DrawProfileEntry(platform::DisplayObject row, const MedicationProfileRow& entry, const EntryLook& look);

struct MedsEntryLook {
  double width = 900, height = 210;
  std::function<void()> onPrescription;
  // Given: "View Body Map" is shown.
  std::function<void()> onBodyMap;
};
void DrawMedsEntry(platform::DisplayObject row, const MedicationProfileMedsRow& entry, const MedsEntryLook& look);

}  // namespace medication
