/*
 * Slides a medication overlay aside and builds a panel next to it. Open locks the panels, moves
 * the view and, when the slide ends, places the window, title and close picture and hands the body
 * to a fill function. The fill draws the content, and Stand or Abandon then releases the lock.
 * Panels are kept by slot, so a new one replaces the one in its own slot and leaves the others
 * standing. The view slides back once the last panel has been closed.
 */
#include "medication/side_panels.h"

#include <utility>

#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "medication/medication_pictures.h"
#include "medication/medication_sheet.h"
#include "platform/transition.h"

namespace medication {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// Where the view goes while a panel stands, and the panel's centre on the
// canvas then: low enough to leave the overlay's own close picture clear.
constexpr double kSlid = -180;
// The centre is in canvas units with the view already moved. A window 520 by 640 then covers 494
// to 1014 across and 92 to 732 down.
constexpr double kPanelX = 754, kPanelY = 412;
constexpr double kSlideMs = 1000;
constexpr double kTitleBand = 80;
// The widths in each column table add up to kListWidth: 150 + 100 + 260 and 130 + 150 + 64 + 64 +
// 102 are both 510. Keep the sums equal when a column changes.
constexpr double kListWidth = 510, kListHeight = 430, kListRow = 30;

// The keys of panels_. The two signatures have a slot each, so opening one does not close the
// other.
enum Slot { kNarrow = 1, kPhoto = 2, kSignature1 = 3, kSignature2 = 4 };

struct Column {
  const char* caption;
  double width;
};
constexpr Column kScheduleColumns[] = {
    {"Target Date / Time", 150}, {"Target Dose", 100}, {"Administration Record", 260}};
constexpr Column kStockColumns[] = {
    {"Updated Date/Time", 130}, {"Action", 150}, {"Change", 64}, {"R/Total", 64}, {"Updated By", 102}};

// Keeps 4 units free on each side of the text: in a column 100 wide it starts 4 in and is fitted
// to 92. The anchor puts y at the middle of the line.
DisplayObject Cell(const std::string& text, double left, double width, double y, bool heading) {
  DisplayObject t = platform::NewText({.text = text,
                                       .font = heading ? "Arial-Bold" : "Arial",
                                       .size = 12,
                                       .color = heading ? theme::kInkOnDark : theme::kInk});
  core::ResizeLabelForMaxWidth(t, width - 8);
  t.SetAnchor(0, 0.5).SetPosition(left + 4, y);
  return t;
}

// A list of rows of texts under a coloured heading row.
template <size_t N>
void FillList(DisplayObject body, const Column (&columns)[N], std::vector<std::vector<std::string>> rows) {
  // The list draws its rows through a callback that can run after this function has returned, so
  // the callback shares ownership of the texts. The columns are held by reference, which holds
  // good only because both tables live as long as the program.
  auto data = std::make_shared<std::vector<std::vector<std::string>>>(std::move(rows));
  platform::TableView list =
      core::CreateListView({.left = (ShapeOf(PanelKind::Schedule).width - kListWidth) / 2,
                            .top = kTitleBand + 16,
                            .width = kListWidth,
                            .height = kListHeight,
                            .onRowRender = [data, &columns](const platform::TableRow& row) {
                              // Row indexes start at 1 and row 1 is the heading, so the list's row
                              // 2 shows data entry 0. The heading therefore has to be the first
                              // row inserted.
                              bool heading = row.index == 1;
                              double left = 0;
                              for (size_t c = 0; c < N; ++c) {
                                std::string text = columns[c].caption;
                                if (!heading) {
                                  const auto& fields = (*data)[static_cast<size_t>(row.index - 2)];
                                  // A row with fewer texts than columns gets blank cells at its
                                  // end.
                                  text = c < fields.size() ? fields[c] : "";
                                }
                                DisplayObject group = row.group;
                                group.Insert(Cell(text, left, columns[c].width, row.height / 2, heading));
                                left += columns[c].width;
                              }
                            }});
  list.InsertRow({.height = kListRow, .rowColor = theme::kListHeading, .rowOverColor = theme::kListHeading});
  for (size_t i = 0; i < data->size(); ++i)
    list.InsertRow({.height = kListRow, .rowOverColor = platform::colors::kWhite});
  body.Insert(list.View());
}

}  // namespace

const PanelShape& ShapeOf(PanelKind kind) {
  // Built at the first call and kept, so the returned reference stays valid. A kind without an
  // entry makes at() throw, so each new PanelKind needs its line here.
  static const std::map<PanelKind, PanelShape> shapes = {
      {PanelKind::MedicineDetails, {"windowNarrow.png", 520, 640, "Medication Details", kNarrow}},
      {PanelKind::Schedule, {"windowNarrow.png", 520, 640, "Prescription Schedule...", kNarrow}},
      {PanelKind::Stock, {"windowNarrow.png", 520, 640, "Stock Detail...", kNarrow}},
      {PanelKind::Photograph, {"smallWindows.png", 520, 360, "Prescription Photograph", kPhoto}},
      {PanelKind::Signature1, {"smallWindows.png", 520, 360, "GP Signature", kSignature1}},
      {PanelKind::Signature2, {"smallWindows.png", 520, 360, "GP Signature", kSignature2}},
  };
  return shapes.at(kind);
}

// The lock is taken before the slide starts, so a second touch during the slide is refused. It is
// also refused when there is no view to move.
bool SidePanels::Open(PanelKind kind, Fill fill) {
  if (opening_ || !view_) return false;
  opening_ = true;
  const PanelShape& shape = ShapeOf(kind);
  openingSlot_ = shape.slot;
  Slide(kSlid, [this, kind, fill = std::move(fill)] {
    const PanelShape& shape = ShapeOf(kind);
    // The old panel of the slot goes only now, when the slide has ended. Without this the map
    // entry would be overwritten and the old panel would stay on the screen with nothing left to
    // remove it.
    Close(shape.slot);
    // In the view's own coordinates, which have moved left with it.
    DisplayObject panel = platform::NewGroup();
    // For the narrow window this gives x = 754 + 180 - 260 = 674 inside the view, which shows at
    // 494 on the canvas.
    panel.SetPosition(kPanelX - kSlid - shape.width / 2, kPanelY - shape.height / 2);
    panel.Insert(platform::NewImage("Images/" + shape.window, shape.width, shape.height)).Child(0).SetAnchor(0, 0);
    // The window takes the touches that miss its controls.
    panel.Child(0).OnTouch([](const platform::TouchEvent&) { return true; });
    panel.Insert(TitleText(shape.title, 24, kTitleBand / 2, shape.width - 100));
    int slot = shape.slot;
    panel.Insert(core::StandardImage({.name = "closeWindow.png",
                                      .x = shape.width - 38,
                                      .y = kTitleBand / 2,
                                      .listener = core::OnRelease([this, slot] {
                                        Close(slot);
                                        // The view stays aside as long as a panel of another slot
                                        // still stands.
                                        if (panels_.empty()) Slide(0, nullptr);
                                      })}));
    view_.Insert(panel);
    // Entered in the map before the fill runs, so that Abandon finds the panel even when the fill
    // calls it straight away.
    panels_[slot] = panel;
    fill(panel);
  });
  return true;
}

void SidePanels::Stand() { opening_ = false; }

// Needs openingSlot_ from Open, as the caller does not say which panel failed.
void SidePanels::Abandon() {
  Close(openingSlot_);
  opening_ = false;
  if (panels_.empty()) Slide(0, nullptr);
}

void SidePanels::Clear() {
  for (auto& [slot, panel] : panels_) panel.Remove();
  panels_.clear();
  opening_ = false;
}

// A slot with no panel is passed over, which is the usual case when a panel is opened for the
// first time.
void SidePanels::Close(int slot) {
  auto it = panels_.find(slot);
  if (it == panels_.end()) return;
  it->second.Remove();
  panels_.erase(it);
}

void SidePanels::Slide(double x, std::function<void()> then) {
  // Stops a slide still running, so that two do not pull the view to different places.
  platform::CancelTransitions(view_);
  platform::TransitionTo(
      view_, {.x = x, .time = kSlideMs, .easing = platform::Easing::InOutExpo, .onComplete = std::move(then)});
}

void FillMedicineDetails(DisplayObject body, const MedicineRecord& m, const std::string& medicineId) {
  const PanelShape& shape = ShapeOf(PanelKind::MedicineDetails);
  // The sheet starts 8 below the title band and is 540 high, so it ends at 628, 12 above the
  // window's lower edge.
  Sheet sheet(std::move(body), 12, kTitleBand + 8, shape.width - 24, shape.height - kTitleBand - 20);
  sheet.Line({{.caption = "Medication Name:", .value = m.medicineName, .emphasis = true}});
  sheet.Line({Value("Medication Type:", m.MedicineType)});
  sheet.Line({Value("Strength:", m.Strength)});
  sheet.Line({Value("Delivery Method:", m.DeliveryMethod)});
  sheet.Line({Value("1 Dose Equals:", m.DoseEquals + " " + m.unitPlural)});
  sheet.Line({Value("Default Dosage:", m.DefaultDosage + " " + m.unitPlural)});
  sheet.Line({Value("Default Drug Location:", m.DrugLocation)});
  sheet.TextBox("Purpose of Medication:", m.medicineDescription, 450, 56);
  DisplayObject frame = sheet.PictureFrame("Medication Picture:", 360, 240);
  // Without a picture nothing is requested, and a blank image fills the frame.
  if (m.HasImage != "1") {
    frame.Insert(platform::NewImage("Images/blankImage2.png", 360, 240));
    return;
  }
  // The picture is drawn only into the frame that asked for it.
  MedicationPicture(frame.guard(), MedicinePictureRequest(medicineId),
                    [frame](const std::string& path) { DrawInFrame(frame, path); });
}

void FillSchedule(DisplayObject body, const std::vector<PrescriptionScheduleRow>& rows) {
  std::vector<std::vector<std::string>> texts;
  texts.reserve(rows.size());

  // The order of the texts has to match kScheduleColumns, as FillList pairs them by position.
  for (const PrescriptionScheduleRow& r : rows)
    texts.push_back(
        {r.AdminDate + "  " + r.TargetTime, TargetDose(r.TargetDoseMin, r.TargetDoseMax), AdministrationRecord(r)});
  FillList(std::move(body), kScheduleColumns, std::move(texts));
}

void FillStock(DisplayObject body, const std::vector<PrescriptionStockRow>& rows) {
  std::vector<std::vector<std::string>> texts;
  texts.reserve(rows.size());

  // Five texts in the order of kStockColumns.
  for (const PrescriptionStockRow& r : rows)
    texts.push_back({r.UpdatedWhen, r.StockAction, StockChange(r.StockAmount), r.RunningTotal, r.UpdatedBy});
  FillList(std::move(body), kStockColumns, std::move(texts));
}

void FillPicture(DisplayObject body, const core::PictureRequest& request) {
  DisplayObject frame = platform::NewGroup();
  // The 124 is half the border's height: the centre lies at 220, so the border runs from 96 to 344
  // in a window 360 high. The signature windows have the photograph's width, so its shape serves
  // for them too.
  frame.SetPosition(ShapeOf(PanelKind::Photograph).width / 2, kTitleBand + 16 + 124);
  DisplayObject border = platform::NewRect(0, 0, 368, 248);
  border.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
  frame.Insert(border);
  body.Insert(frame);
  MedicationPicture(frame.guard(), request, [frame](const std::string& path) { DrawInFrame(frame, path); });
}

}  // namespace medication
