// The allocation builder's first stage (manageAllocation0): one date and
// shift of those the home offers, handed to the staff selection as its
// parameters. Nothing is sent but the two reads.
//
// Where the home asks for residents' QR codes in this area the screen says
// so and offers the scanner, as it always did; but ticks and taps still
// choose a shift, since no scanned code can name one.
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/widget_scroll.h"
#include "rota/allocation_look.h"
#include "rota/rota_rows.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

// One offered shift, its three texts kept as they came so that Continue can pass them on
// unchanged. Ticked keeps at most one row selected.
struct AllocationShiftRow {
  std::string Date, Shift, HandoverID;
  bool selected = false;
};

// The first four place the list on the canvas. Its height of 460 holds the 44 unit heading and
// eight rows of 52 (44 + 416) before it has to scroll.
constexpr double kListLeft = 112, kListTop = 200, kListWidth = 800, kListHeight = 460, kRowHeight = 52;
// These are measured from the left of a row, not from the left of the canvas.
constexpr double kDateX = 20, kShiftX = 260, kTickX = 700;
// A row's release this soon after its tick box changed is the same touch.
constexpr double kSameTouchMs = 50;
// The area of monitoring the QR check asks about, and how the empty list
// names it.
constexpr const char* kAreaCode = "fl";
constexpr const char* kAreaDescription = "egg";

// Create lays out the heading and the foot, Show starts the reads, and Build fills the table from
// the second reply. From then on the selected flags in shifts_ are the one record of the choice:
// DrawRow draws from them, Ticked changes them and Continue reads them.
class ManageAllocation0 final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(AllocationHeading("Select a Date and Shift"));
    View().Insert(PlacedText("Select a Date and Shift for Allocations",
                             {.x = 512, .y = 168, .size = 18, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5}));
    // Kept as a member because ShowQrMode adds the scanner icon to it later.
    foot_ = AllocationFoot("Continue...", [this] { Continue(); });
    View().Insert(foot_);
  }

  void Show(platform::Phase phase) override {
    // Only the first completed showing loads. A second load would append the same shifts to
    // shifts_ again and insert another table.
    if (phase != platform::Phase::Did || shown_) return;
    shown_ = true;
    LoadInOrder({.steps = {{.command = "CheckQRCode",
                            .parameters = [] { return std::vector<std::string>{kAreaCode}; },
                            .read =
                                [this](const std::string& reply) {
                                  // A reply of 1 turns the QR notice on, and any other number
                                  // leaves it off; both let a tap on a row select it. A reply that
                                  // is no number leaves tapsSelect_ false, so that only the tick
                                  // boxes select. The step returns true in each case.
                                  auto answer = ReadNumber<double>(reply);
                                  qrMode_ = answer && *answer == 1;
                                  tapsSelect_ = answer.has_value();
                                  if (qrMode_) ShowQrMode();
                                  return true;
                                }},
                           {.command = "GetAllocationShifts",
                            .parameters = [] { return std::vector<std::string>{"0"}; },
                            .readRows =
                                [this](const Rows& rows) {
                                  Build(rows);
                                  return true;
                                }}}});
  }

  // Needs foot_ from Create, since the icon is placed inside the foot.
  void ShowQrMode() {
    DisplayObject icon = platform::NewImage("Images/QRCodeIcon.png", 56, 56);
    icon.SetPosition(60, 728);
    icon.SetTouchSize(platform::kLeastTouchTarget);
    icon.OnTap([this](const platform::TouchEvent&) {
      Scan();
      return true;
    });
    foot_.Insert(icon);
    ShowSimpleAlert("QR Scan Required", "Please note, for this area of monitoring you are requried to scan a " +
                                            State().ResidentPluralL.Text() + " QR Code.");
  }

  void Build(const Rows& rows) {
    for (const Row& r : rows) shifts_.push_back({r[1], r[2], r[3]});
    // With no shifts the table is never made. The screen is made ready first, and answering the
    // alert leads back.
    if (shifts_.empty()) {
      Ready();
      ShowSimpleAlert(guard(), "No Active " + State().ResidentPlural.Text(),
                      std::string("We are currently not monitoring any residents for ") + kAreaDescription + ".",
                      [](const DialogAnswer&) { GoBack(); });
      return;
    }
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kListHeight,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                 .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    View().Insert(list_.View());
    // The heading is row 1 of the table, so shifts_[i] is drawn in row i + 2. DrawRow and Touched
    // both subtract 2 and must change with it if another row is put above the shifts.
    list_.InsertRow({.height = 44, .isCategory = true, .rowColor = theme::kNavy});
    for (size_t i = 0; i < shifts_.size(); ++i)
      list_.InsertRow({.height = kRowHeight, .rowColor = i % 2 ? theme::kBand : platform::colors::kWhite});
    Ready();
  }

  // Draws a row from the present state of shifts_, which is why a reload is enough to show a
  // changed choice.
  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    auto text = [&](const std::string& t, double x, platform::Color color, bool bold, double room) {
      g.Insert(PlacedText(t, {.x = x,
                              .y = row.height / 2,
                              .size = 16,
                              .font = bold ? "Arial-Bold" : "Arial",
                              .color = color,
                              .maxWidth = room,
                              .anchorY = 0.5}));
    };
    if (row.index == 1) {
      text("Date", kDateX, platform::colors::kWhite, true, 220);
      text("Shift", kShiftX, platform::colors::kWhite, true, 400);
      text("Selected", kTickX - 16, platform::colors::kWhite, true, 100);
      return;
    }
    // Row 2 gives shifts_[0]. An index below 2 would wrap to a huge size_t, which the bound on the
    // next line turns away as well.
    size_t i = static_cast<size_t>(row.index - 2);
    if (i >= shifts_.size()) return;
    text(shifts_[i].Date, kDateX, theme::kInk, false, 220);
    text(shifts_[i].Shift, kShiftX, theme::kInk, false, 400);
    // The box is centred for a height of 32: in a row of 52 its top is (52 - 32) / 2 = 10. Its
    // starting state comes from the shift, so a rebuilt row keeps its tick.
    platform::Switch box = CreateYesNoButton({.left = kTickX,
                                              .top = (row.height - 32) / 2,
                                              .id = "shift" + std::to_string(i + 1),
                                              .initState = shifts_[i].selected,
                                              .onSwitch = [this, i](const SwitchEvent& e) {
                                                // Stamped before anything else, so that the delayed
                                                // check in Touched can tell that this touch belonged
                                                // to the box.
                                                boxTouchedAt_ = platform::NowMs();
                                                Ticked(i, e.isOn);
                                              }});
    g.Insert(box.View());
  }

  // Clearing every row first makes the boxes act as one choice. Ticking a row moves the choice
  // there; unticking it leaves nothing selected, and Continue then asks for a shift.
  void Ticked(size_t i, bool on) {
    for (auto& s : shifts_) s.selected = false;
    shifts_[i].selected = on;
    // Not from inside the switch's own touch: the reload rebuilds it.
    platform::Soon(guard(), [this] { list_.ReloadData(); });
  }

  // A tap on a row can only select, never untick. Without the time check, unticking a box would be
  // undone at once by the same touch reaching the row. With the box stamped at 1000 ms, a check at
  // 1010 is ignored (10 is not above 50), while one at 1200 selects the row.
  void Touched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || e.row.index < 2 || !tapsSelect_) return;
    size_t i = static_cast<size_t>(e.row.index - 2);
    // A touch on the tick box reaches the row too; the box has had its say.
    platform::Soon(guard(), [this, i] {
      if (platform::NowMs() - boxTouchedAt_ > kSameTouchMs && i < shifts_.size()) Ticked(i, true);
    });
  }

  // CameraLoaded is 1 from here until the scanner answers, and is emptied first in the callback so
  // that no outcome leaves it set. A failed scan or an empty text then ends without a message.
  void Scan() {
    if (State().NetworkCallOn.Truthy()) return;
    State().CameraLoaded = 1;
    platform::ScanQrCode(guard(), [](bool ok, const std::string& text) {
      State().CameraLoaded = platform::Value();
      if (!ok || text.empty()) return;
      // The prefix is checked before anything is said about the resident, so a foreign code gets
      // its own message.
      if (!IsHomesCode(text, State().QRCodePrefix.Text())) {
        ShowSimpleAlert("QR Code Invalid", "The QR Code has been changed.  Please ask for an updated QR Code Image.");
        return;
      }
      // The shift rows carry no resident, so a good code finds none of them.
      ShowSimpleAlert(State().ResidentNoun.Text() + " Not Found",
                      "The " + State().ResidentNounL.Text() + " you have scanned is not in your list.");
    });
  }

  void Continue() {
    if (State().NetworkCallOn.Truthy()) return;
    // At most one row is selected, so it does not matter that the loop would keep the last match.
    // The pointer is into shifts_ and is used before anything can change that vector.
    const AllocationShiftRow* chosen = nullptr;
    for (const auto& s : shifts_)
      if (s.selected) chosen = &s;
    if (!chosen) {
      ShowSimpleAlert("No Shift Selected", "Please select a shift before continuing");
      return;
    }
    LoadScreen("manageAllocation1", {.effect = "slideLeft",
                                     .params = platform::MakeParams({{"date", chosen->Date},
                                                                     {"shift", chosen->Shift},
                                                                     {"handoverID", chosen->HandoverID},
                                                                     {"Source", "Normal"}})});
  }

  // tapsSelect_ stays false until the QR check has answered with a number.
  bool shown_ = false, qrMode_ = false, tapsSelect_ = false;
  // Far enough in the past that the first tap on a row passes the kSameTouchMs test, even if the
  // clock starts near zero.
  double boxTouchedAt_ = -1e9;
  std::vector<AllocationShiftRow> shifts_;
  DisplayObject foot_;
  platform::TableView list_;
};

// Constructing this object ties the class to the scene name, so the name must match the one used
// to load the screen.
platform::SceneRegistrar<ManageAllocation0> registrar("manageAllocation0");

}  // namespace
}  // namespace rota
