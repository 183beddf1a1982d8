/*
 * Builds one canvas-sized page that shows samples of the toolkit's larger widgets, each under a
 * caption. GalleryTools paints the background first and then adds section after section at fixed
 * canvas positions. Widgets that come already placed for the whole canvas are either shifted with
 * Moved or shown through a cropped, scaled Window, while ListView and Switches build the sections
 * that take several steps.
 */
#include "tests/support/gallery_tools.h"

#include <string>
#include <vector>

#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"

namespace driver {
namespace {

using platform::DisplayObject;

constexpr platform::Color kCaption = platform::Color::Rgb(71, 85, 105);

DisplayObject Caption(const std::string& text, double left, double top) {
  DisplayObject label = platform::NewText({.text = text, .font = "Poppins-Medium", .size = 13, .color = kCaption});
  label.SetAnchor(0, 0).SetPosition(left, top);
  return label;
}

// A cell of w by h centred at (x, y) that shows the point (focusX, focusY)
// of something drawn for the whole canvas at its centre, at `scale`.
struct Cell {
  double x, y, w, h;
  // The default focus is the middle of the 1024 by 768 canvas.
  double focusX = 512, focusY = 384;
  double scale = 1;
};

// Texts stay readable where shrinking the whole would not.
DisplayObject Window(DisplayObject whole, const Cell& c) {
  DisplayObject cell = platform::NewContainer(c.w, c.h);
  cell.SetPosition(c.x, c.y);
  DisplayObject inner = platform::NewGroup();
  inner.Insert(whole);
  // A point p of the canvas lands at p * scale plus this position, so the focus falls on the
  // container's origin, its middle. At scale 0.5 the focus (512, 384) gives (-256, -192), and a
  // cell of 320 by 330 then shows 640 by 660 units of the canvas.
  inner.SetScale(c.scale).SetPosition(-c.focusX * c.scale, -c.focusY * c.scale);
  cell.Insert(inner);
  return cell;
}

DisplayObject Moved(DisplayObject object, double dx, double dy) {
  object.SetPosition(object.X() + dx, object.Y() + dy);
  return object;
}

DisplayObject ListView() {
  // Static because the row callback reads it, and the list may draw rows after this function has
  // returned.
  static const std::vector<std::string> residents = {"Edith Carr", "Walter Fenn", "Ivy Marchetti", "Frank Whitlow"};
  platform::TableView list = core::CreateListView(
      {.left = 390, .top = 195, .width = 250, .height = 200, .onRowRender = [](const platform::TableRow& row) {
         int id = static_cast<int>(platform::Field(row.params, "rowid").NumberOr(0));
         // Row ids count from 1, so id 1 reads the first name. The category row takes its fixed
         // heading and never uses its id as an index.
         std::string text = row.isCategory ? "Residents" : residents[static_cast<size_t>(id - 1)];
         DisplayObject label = platform::NewText({.text = text,
                                                  .font = "Poppins-Medium",
                                                  .size = 14,
                                                  .color = row.isCategory ? platform::colors::kWhite : kCaption});
         label.SetAnchor(0, 0.5).SetPosition(12, row.height / 2);
         // The row is const, so its group is copied into a local handle, which still stands for
         // the same group.
         DisplayObject group = row.group;
         group.Insert(label);
       }});
  core::LoadStandardListView(list, residents.size(), {.category = true});
  list.ReloadData();
  return list.View();
}

DisplayObject Switches(double top) {
  DisplayObject row = platform::NewGroup();
  struct Made {
    const char* caption;
    platform::Switch made;
  };
  Made made[] = {
      {"Radio", core::CreateRadioButton({.left = 20, .top = top, .id = "radioA", .initState = 1})},
      {"Radio", core::CreateRadioButton({.left = 90, .top = top, .id = "radioB"})},
      {"Yes/No", core::CreateYesNoButton({.left = 160, .top = top, .id = "yesNo", .initState = "1"})},
      {"Large", core::CreateYesNoButtonLarge({.left = 230, .top = top, .id = "yesNoLarge"})},
      {"On/Off", core::CreateOnOffButton({.left = 320, .top = top, .id = "onOff", .initState = true})},
  };
  for (auto& m : made) {
    // The caption's left edge comes from the switch's drawn bounds, not from the `left` it was
    // given, so the two line up whatever the switch draws around itself.
    auto b = m.made.View().ContentBounds();
    row.Insert(m.made.View());
    row.Insert(Caption(m.caption, b.xMin, top + 80));
  }
  return row;
}

}  // namespace

DisplayObject GalleryTools() {
  DisplayObject page = platform::NewGroup();
  // Inserted before the rest so that everything else is painted over it.
  DisplayObject back = platform::NewRect(512, 384, 1024, 768);
  back.SetFill(platform::Color::Rgb(248, 250, 252));
  page.Insert(back);

  page.Insert(Caption("Title bands", 20, 8));
  page.Insert(Moved(core::StandardDisplayBox_New(), 0, -44));
  page.Insert(Moved(core::StandardDisplayBox({.shortMode = 2, .color = core::GetColors().blue}), 0, 16));

  page.Insert(Caption("Time picker", 20, 162));
  page.Insert(core::TimePicker({.x = 190, .y = 310, .ref = "TimePick1"}, "09:58").group);

  page.Insert(Caption("List view", 390, 172));
  page.Insert(ListView());

  page.Insert(Caption("Overlay window", 690, 162));
  page.Insert(Window(core::StandardOverlay2({.title = "Select Resident"}),
                     {.x = 850, .y = 361, .w = 320, .h = 330, .scale = 0.5}));

  page.Insert(Caption("Switches", 20, 500));
  page.Insert(Switches(525));

  page.Insert(Caption("Resuscitation badge", 390, 420));
  DisplayObject badge = core::CreateDNRBadge("2");
  badge.SetPosition(530, 472);
  page.Insert(badge);

  page.Insert(Caption("Loading cover", 390, 530));
  DisplayObject loading = core::DisplayLoading();
  // The status call names no group, so it comes after DisplayLoading has returned the one it
  // writes to.
  core::DisplayLoadingStatus("Getting Monitoring Data...");
  // At the default scale of 1 this shows x 372 to 652 and y 310 to 510 of the canvas; focusY moves
  // the view 26 units below the middle.
  page.Insert(Window(loading, {.x = 530, .y = 658, .w = 280, .h = 200, .focusY = 410}));

  page.Insert(Caption("Success card", 690, 530));
  DisplayObject card = core::SuccessCard("Saved Successfully", "Your changes have been saved successfully.", 760);
  card.SetPosition(850, 640);
  page.Insert(card);
  return page;
}

}  // namespace driver
