// The scene "recordCarePlan2": a full record menu whose buttons all come
// from the server, the site's custom monitoring forms first, then the
// standard recording areas, in a strip that scrolls sideways.
#include "recordmenus/full_record_menu.h"

#include <algorithm>
#include <memory>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recordmenus/menu_action.h"
#include "recordmenus/menu_tile.h"
#include "recordmenus/side_strip.h"

namespace theme = core::theme;

namespace recordmenus {
using namespace core;

// `offset` is how far places run ahead of row numbers, and it grows with a heading or a skipped
// place. Two Custom rows and then a picture give custom heading 1, buttons 2 and 3, core heading 4
// and button 5. A picture with no Custom row before it brings no heading.
FullMenuPlacement PlaceFullMenuRows(const std::vector<std::string>& images) {
  FullMenuPlacement out;
  int offset = 0;
  bool customSeen = false;
  auto fit = [](int place) { return place <= kFullMenuPlaces ? place : 0; };
  for (size_t n = 0; n < images.size(); ++n) {
    int i = static_cast<int>(n) + 1;
    const std::string& image = images[n];
    if (image.empty()) {
      // The entry keeps `buttons` aligned with `images`. The row still counts in `i`, so its place
      // stays a gap in the grid.
      out.buttons.push_back(0);
      continue;
    }
    if (image == "Custom") {
      if (!out.customHeading) out.customHeading = fit(i + offset++);
      customSeen = true;
    } else if (customSeen && !out.coreHeading) {
      // The heading stands at the head of its buttons, never at the foot
      // of a column.
      if ((i + offset) % 7 == 0) ++offset;
      out.coreHeading = fit(i + offset++);
    }
    out.buttons.push_back(fit(i + offset));
  }
  return out;
}

platform::Point FullMenuPlaceCentre(int place) {
  // Adding 6 before dividing keeps place 7 in column 1, at (200, 510), while place 8 starts column
  // 2 at (500, 30). Place 0 gives a point off the grid, so callers drop it first.
  int column = (place + 6) / 7, row = (place - 1) % 7;
  return {200.0 + 300 * (column - 1), 30.0 + 80 * row};
}

namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

struct FullRecordingRow {
  std::string Caption, Image, Action, HasCustomImage, ButtonID;
  // The braces fill the fields by position, so their declared order must match columns 1 to 5 of
  // the reply.
  static FullRecordingRow From(const Row& r) { return {r[1], r[2], r[3], r[4], r[5]}; }
};

// Only the header and a title picture stand until the GetFullRecording reply arrives; Build then
// makes the strip and fills it. Touch and picture callbacks keep a row's index, so `rows_` must
// keep its order once built.
class FullRecordMenu final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    DisplayObject heading = platform::NewImage("Images/YourOptions.png");
    heading.SetAnchor(0, 0.5).SetPosition(24, 110);
    View().Insert(heading);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    MakeNetworkCall(guard(), core::Holding([this](const NetworkResponseEvent& e) {
                      Rows rows;
                      // Ready is called on failure too. The strip is then not made, which is why
                      // Destroy tests it.
                      if (!LoadDataSet(e, rows)) return Ready();
                      Build(rows);
                      Ready();
                    }),
                    "GetFullRecording");
  }

  void Destroy() override {
    if (strip_) strip_->View().Remove();
  }

  void Build(const Rows& reply) {
    std::vector<std::string> images;
    for (const Row& r : reply) {
      rows_.push_back(FullRecordingRow::From(r));
      images.push_back(rows_.back().Image);
    }
    FullMenuPlacement placed = PlaceFullMenuRows(images);
    // Places fill column by column, so the highest lies in the rightmost column and sets the
    // width: a last place of 9 gives 500 + 140 = 640.
    int last = std::max(placed.customHeading, placed.coreHeading);
    for (int p : placed.buttons) last = std::max(last, p);
    strip_ = std::make_unique<SideStrip>(
        guard(), SideStripOptions{.contentWidth = FullMenuPlaceCentre(std::max(last, 1)).x + 140, .moveThreshold = 4});
    View().Insert(strip_->View());
    if (placed.customHeading) Heading("Custom Monitoring Areas", placed.customHeading);
    if (placed.coreHeading) Heading("Core Monitoring Areas", placed.coreHeading);
    for (size_t n = 0; n < rows_.size(); ++n) {
      int place = placed.buttons[n];
      if (place == 0) continue;
      const FullRecordingRow& row = rows_[n];
      platform::Point at = FullMenuPlaceCentre(place);
      if (row.Image != "Custom") {
        std::string icon = MenuPicture(row.Image);
        Place(n, IconTile(icon.empty() ? kStockCustomIcon : icon, row.Caption, at.x, at.y));
      } else if (row.HasCustomImage != "Yes") {
        Place(n, IconTile(kStockCustomIcon, row.Caption, at.x, at.y));
      } else {
        // The picture may come after Build has returned, so index and point are captured by value.
        // The number gives each row a file of its own, custBut3.jpg for n = 2.
        CustomButtonPicture(guard(), row.ButtonID, "custBut" + std::to_string(n + 1) + ".jpg",
                            [this, n, at](const std::string& path) {
                              // Without its own picture the form keeps the stock icon.
                              bool own = !path.empty();
                              Place(n, IconTile(own ? path : kStockCustomIcon, rows_[n].Caption, at.x, at.y, own));
                            });
      }
    }
  }

  void Heading(const std::string& text, int place) {
    platform::Point at = FullMenuPlaceCentre(place);
    DisplayObject label =
        platform::NewText({.text = text, .font = "Poppins-Bold", .size = 20, .color = theme::kAccent});
    label.SetAnchor(0, 0.5).SetPosition(at.x - 140, at.y);
    strip_->Content().Insert(label);
    double width = label.Width();
    strip_->Content().Insert(
        platform::NewLine({{at.x - 140, at.y + 15}, {at.x - 140 + width, at.y + 15}}, theme::kAccent, 2));
  }

  // A button's touch starts the wait as it begins; the strip hears the
  // touch too, and a drag within the wait cancels the button.
  void Place(size_t n, DisplayObject tile) {
    tile.OnTouch([this, n](const TouchEvent& e) {
      // A touch that begins while the strip still counts as scrolling starts no wait, so it opens
      // nothing.
      if (e.phase == TouchPhase::Began && !strip_->Scrolling()) {
        strip_->AfterQuiet([this, n] {
          const FullRecordingRow& row = rows_[n];
          FollowMenuAction({.image = row.Image, .caption = row.Caption, .action = row.Action});
        });
      }
      return false;
    });
    strip_->Content().Insert(tile);
  }

  std::vector<FullRecordingRow> rows_;
  std::unique_ptr<SideStrip> strip_;
};

platform::SceneRegistrar<FullRecordMenu> registrar("recordCarePlan2");

}  // namespace
}  // namespace recordmenus
