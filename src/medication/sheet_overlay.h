#pragma once
// A read-only medication record in the tall window: its sheet, drawn into
// Content() once the record and its medicine have come (RecordThenMedicine),
// with the side panels beside it, the medicine's details among them.
#include <string>

#include "core/overlay_screen.h"
#include "medication/prescription_record.h"
#include "medication/side_panels.h"

namespace medication {

class SheetOverlay : public core::OverlayScreen {
 protected:
  SheetOverlay();

  void DrawStill() override;
  void Hide(platform::Phase phase) override;
  void Closing() override;

  // The group the sheet is drawn into.
  platform::DisplayObject Content() const { return content_; }
  SidePanels& Panels() { return panels_; }
  // Opens the details of `medicine` (whose id the record gave) beside the
  // sheet; a second touch rebuilds the panel where it stands, one while the
  // overlay slides is ignored.
  void OpenMedicine(const MedicineRecord& medicine, const std::string& medicineId);

 private:
  platform::DisplayObject content_;
  SidePanels panels_;
};

}  // namespace medication
