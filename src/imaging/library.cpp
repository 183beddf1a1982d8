/*
 * Builds the list of pictures a user can pick from and shows it as a scrolling table in a panel
 * over the screen. Making the list and showing it are separate steps, so the panel works with
 * whatever entries it is given. Both sides agree on one special file name, "SPACER", which becomes
 * a blank row that ignores taps. A tap on another row copies its entry, closes the panel and then
 * calls the listener, in that order.
 */
#include "imaging/library.h"

#include "core/toolkit/images.h"
#include "core/toolkit/theme.h"
#include "imaging/controls.h"
#include "platform/value.h"
#include "platform/widgets.h"

namespace theme = core::theme;

namespace imaging {

// The order of the result is the order on screen: the client's map and a spacer, then the 23 stock
// pictures, then the 9 charts. With a client and the charts allowed that makes 1 + 1 + 23 + 9 = 34
// rows.
std::vector<LibraryEntry> InitLibraryData(const std::string& clientId, const std::string& hideExplicit) {
  std::vector<LibraryEntry> list;
  if (!clientId.empty()) {
    list.push_back({"bodyMap_" + clientId + ".jpg", "Body Map - Client Specific", "Temporary"});
    // Added only together with the client's map, so a list without a client starts directly with
    // the stock pictures.
    list.push_back({"SPACER", "", ""});
  }
  static const LibraryEntry stock[] = {
      {"maleBodyMap.png", "Male Body Map - Colour - Stock", ""},
      {"maleBodyMapOld.png", "Male Body Map - BW - Stock", ""},
      {"femaleBodyMap.png", "Female Body Map - Colour - Stock", ""},
      {"femaleBodyMapOld.png", "Female Body Map - BW - Stock", ""},
      {"bmFemHead1.png", "Female Head - Front Facing", ""},
      {"bmFemHead2.png", "Female Head - Left Profile", ""},
      {"bmFemHead3.png", "Female Head - Right Profile", ""},
      {"bmMalHead1.png", "Male Head - Front Facing", ""},
      {"bmMalHead2.png", "Male Head - Left Profile", ""},
      {"bmMalHead3.png", "Male Head - Right Profile", ""},
      {"bmFemHead4.png", "Generic Head - Back Profile", ""},
      {"bmFoot1.png", "Right Foot", ""},
      {"bmFoot2.png", "Left Foot", ""},
      {"bmFoot4.png", "Right Sole of Foot", ""},
      {"bmFoot3.png", "Left Sole of Foot", ""},
      {"bmFoot5.png", "Right Profile of Foot", ""},
      {"bmFoot6.png", "Left Profile of Foot", ""},
      {"bmFoot7.png", "Right Top of Foot", ""},
      {"bmFoot8.png", "Left Top of Foot", ""},
      {"bmLeftHand.png", "Left Hand", ""},
      {"bmRightHand.png", "Right Hand", ""},
      {"bmLeftPalm.png", "Left Hand", ""},
      {"bmRightPalm.png", "Right Hand", ""},
  };
  static const LibraryEntry charts[] = {
      {"bmToothChart.png", "Adult Tooth Chart", ""},     {"bmPainChart2.png", "Boston Pain Chart", ""},
      {"bmPainChart.png", "Basic Pain Chart", ""},       {"bmEyeMap.png", "Eye Pupil Chart", ""},
      {"bmPUStage1.png", "Pressure Ulcer Stage 1", ""},  {"bmPUStage2a.png", "Pressure Ulcer Stage 2", ""},
      {"bmPUStage2b.png", "Pressure Ulcer Stage 2", ""}, {"bmPUStage3.png", "Pressure Ulcer Stage 3", ""},
      {"bmPUStage4.png", "Pressure Ulcer Stage 4", ""},
  };
  list.insert(list.end(), std::begin(stock), std::end(stock));
  // A setting that does not parse as a number counts as hiding: "0" adds the charts, while "1" or
  // "abc" leaves them out.
  auto hide = platform::ParseNumber(hideExplicit);
  if (hide && *hide == 0) list.insert(list.end(), std::begin(charts), std::end(charts));
  return list;
}

void LibraryPanel::Open(platform::DisplayObject parent, const std::vector<LibraryEntry>& entries,
                        std::function<void(const LibraryEntry&)> chosen) {
  // Takes down a panel left from an earlier call. Without this, the assignment below would
  // overwrite the member handle and Close could no longer reach the old panel.
  Close();
  panel_ = platform::NewGroup();
  panel_.SetName("library");
  panel_.Insert(DimCover(0.6));
  DisplayObject box = platform::NewGroup();
  box.Insert(platform::NewImage("Images/crReviewOverlay.png", 360, 610).SetPosition(512, 400));
  box.Insert(Text({.text = "Select Library Image...", .x = 352, .y = 125, .size = 16, .bold = true}));
  // The action holds a bare `this`, as the row touch handler below does, so the LibraryPanel must
  // outlive the objects it puts on screen.
  box.Insert(PictureButton(
      "Images/closeWindow.png", 664, 125, [this] { Close(); }, 36, 36));
  // The rows are copied into the table's callbacks, which end with its view.
  auto rows = std::make_shared<std::vector<LibraryEntry>>(entries);
  platform::TableView table(
      {.left = 362,
       .top = 150,
       .width = 300,
       .height = 500,
       .backgroundColor = std::nullopt,
       .noLines = true,
       .onRowRender =
           [rows](const platform::TableRow& row) {
             // Table rows count from 1 and the vector from 0, so row 1 shows entry 0.
             const LibraryEntry& e = (*rows)[row.index - 1];
             // Returning before anything is inserted leaves the row blank but still 100 high,
             // which makes the gap.
             if (e.file == "SPACER") return;
             DisplayObject group = row.group;
             group.Insert(core::StandardImage({.name = e.file,
                                               .x = 80,
                                               .y = 50,
                                               .maintainAspect = true,
                                               .targetWidth = 140,
                                               .targetHeight = 90,
                                               .location = e.location}));
             DisplayObject caption = platform::NewText(
                 {.text = e.caption, .width = 140, .font = "Poppins-Regular", .size = 14, .color = theme::kKitInk});
             caption.SetAnchor(0, 0).SetPosition(160, 30);
             group.Insert(caption);
           },
       .onRowTouch =
           [this, rows, chosen = std::move(chosen)](const platform::RowTouchEvent& e) {
             if (e.phase != platform::RowTouchPhase::Tap) return;
             // A copy, so what the listener receives does not depend on the shared rows once Close
             // has removed the panel.
             LibraryEntry entry = (*rows)[e.row.index - 1];
             if (entry.file == "SPACER") return;
             // Closing comes before the listener runs. A listener that opens the library again
             // keeps its new panel; in the other order this Close would remove it.
             Close();
             if (chosen) chosen(entry);
           }});
  // One row for each entry, spacers included, which keeps the table's row numbers in step with
  // `rows`.
  for (size_t i = 0; i < rows->size(); ++i) table.InsertRow({.height = 100, .rowColor = platform::colors::kWhite});
  box.Insert(table.View());
  panel_.Insert(box);
  FadeIn(box);
  parent.Insert(panel_);
}

// Open calls this every time, so it also runs when `panel_` is still empty. Resetting the handle
// leaves nothing of the removed panel for a later call to act on.
void LibraryPanel::Close() {
  panel_.Remove();
  panel_ = DisplayObject();
}

}  // namespace imaging
