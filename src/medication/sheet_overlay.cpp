/*
 * Gives a medication overlay its two parts, a group for the sheet and the side panels that slide
 * the window group, and clears the panels as it leaves.
 */
#include "medication/sheet_overlay.h"

#include <utility>

#include "medication/medication_sheet.h"

namespace medication {

SheetOverlay::SheetOverlay() : OverlayScreen({.window = kTallWindow, .closeMs = 400}) {}

void SheetOverlay::DrawStill() {
  content_ = platform::NewGroup();
  Body().Insert(content_);
  panels_ = SidePanels(WindowGroup());
}

void SheetOverlay::Hide(platform::Phase phase) {
  if (phase == platform::Phase::Will) panels_.Clear();
}

void SheetOverlay::Closing() { panels_.Clear(); }

void SheetOverlay::OpenMedicine(const MedicineRecord& medicine, const std::string& medicineId) {
  // Both values are captured by copy, since the fill runs only after the slide.
  panels_.Open(PanelKind::MedicineDetails, [this, medicine, medicineId](platform::DisplayObject body) {
    FillMedicineDetails(std::move(body), medicine, medicineId);
    panels_.Stand();
  });
}

}  // namespace medication
