#pragma once
// The panels that slide in beside a medication overlay: the overlay's whole
// view moves 180 units left over a second, and the panel stands to its
// right. The medicine's details, a prescription's schedule and its stock
// history share one narrow window, each replacing the others; the
// photograph and each GP signature have a small window of their own kind.
// While a panel is being opened no other one starts.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/link/pictures.h"
#include "core/toolkit/replies.h"
#include "medication/prescription_record.h"
#include "platform/display.h"

namespace medication {

enum class PanelKind { MedicineDetails, Schedule, Stock, Photograph, Signature1, Signature2 };

// How each kind of panel stands.
struct PanelShape {
  std::string window;
  double width, height;
  std::string title;
  // Panels of one slot replace each other.
  int slot;
};
const PanelShape& ShapeOf(PanelKind kind);

class SidePanels {
 public:
  // `view` is the overlay's own group, which slides.
  explicit SidePanels(platform::DisplayObject view = {}) : view_(std::move(view)) {}

  // Set while a panel is being opened.
  bool Opening() const { return opening_; }
  // Begins to open a panel: refused (false) while another is opening;
  // otherwise slides, then hands `fill` the panel's body (its window and
  // title already placed), which calls Stand() once the panel is built or
  // Abandon() when it cannot be.
  using Fill = std::function<void(platform::DisplayObject body)>;
  bool Open(PanelKind kind, Fill fill);
  // The panel now opening is built.
  void Stand();
  // It cannot be built (the account is not active): it goes, and the view
  // slides back.
  void Abandon();
  // Closes every panel at once, without sliding (the overlay is leaving).
  void Clear();
  // The flag cleared, as an overlay does when it is entered.
  void Reset() { opening_ = false; }

 private:
  void Close(int slot);
  void Slide(double x, std::function<void()> then);

  platform::DisplayObject view_;
  std::map<int, platform::DisplayObject> panels_;
  int openingSlot_ = -1;
  bool opening_ = false;
};

// The medicine's details, shared by the prescription view and the detail
// of one administration; the picture comes from the cache or is fetched.
void FillMedicineDetails(platform::DisplayObject body, const MedicineRecord& medicine, const std::string& medicineId);
// The schedule's and the stock's lists.
void FillSchedule(platform::DisplayObject body, const std::vector<PrescriptionScheduleRow>& rows);
void FillStock(platform::DisplayObject body, const std::vector<PrescriptionStockRow>& rows);
// A photograph or a signature, from the cache or fetched.
void FillPicture(platform::DisplayObject body, const core::PictureRequest& request);

}  // namespace medication
