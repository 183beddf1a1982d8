/*
 * Looks up residents by initials and room number and keeps the list of those found, drawn as rows
 * that a touch removes. The list itself belongs to the caller: Lookup appends to it, RemoveRow
 * erases from it, and DrawList then rebuilds the rows from what it holds. While a removed row
 * slides away, removing_ bars further lookups and removals. Replies and slides can outlast the
 * panel, so they are tied to life_, which the destructor ends first.
 */
#include "visitors/residents_panel.h"

#include <utility>

#include "core/link/server_link.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/transition.h"
#include "visitors/visitor_book_look.h"

namespace visitors {
namespace {

using platform::DisplayObject;
namespace theme = core::theme;

constexpr double kRowHeight = 35;
constexpr double kSlideMs = 600;

}  // namespace

ResidentsPanel::ResidentsPanel(DisplayObject group, Place place, std::vector<ResidentVisited>& residents)
    : group_(std::move(group)), place_(place), residents_(residents) {
  auto& s = core::State();
  double x = place.x, y = place.y;
  // The shares fill the width with a gap of a twentieth: at 450 wide, the initials take 225, and
  // the room starts 247.5 in and takes 202.5.
  double roomX = x + place.width * 0.55, initialsWidth = place.width * 0.5, roomWidth = place.width * 0.45;
  group_.Insert(FieldCaption(s.ResidentNoun.Text() + " Initials:", x, y));
  core::CoolEdit({.x = x,
                  .y = y + 40,
                  .width = initialsWidth,
                  .fontSize = kFieldFont,
                  .id = "txtInitials",
                  .group = group_,
                  .type = "restrict"});
  group_.Insert(FieldCaption("Room Number:", roomX, y));
  core::CoolEdit({.x = roomX,
                  .y = y + 40,
                  .width = roomWidth,
                  .fontSize = kFieldFont,
                  .id = "txtRoom",
                  .group = group_,
                  .type = "number"});
  group_.Insert(core::StandardButton({.text = "Lookup",
                                      .listener = core::OnRelease([this] { Lookup(); }),
                                      .x = x + place.width / 2,
                                      .y = y + 105,
                                      .width = 160,
                                      .height = 44}));
  listTop_ = y + 140;
  // With y at 140 and bottom at 640, the list starts at 280 and its frame is 360 high. The scroll
  // view sits 4 inside the frame on each side, so DrawList has to take the same 8 off the width.
  double height = place.bottom - listTop_;
  DisplayObject frame = platform::NewRoundedRect(x + place.width / 2, listTop_ + height / 2, place.width, height, 8);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 2);
  group_.Insert(frame);
  list_ = platform::ScrollView({.left = x + 4,
                                .top = listTop_ + 4,
                                .width = place.width - 8,
                                .height = height - 8,
                                .horizontalScrollDisabled = true,
                                .keepScrollBar = true});
  group_.Insert(list_.View());
  // Drawn at once because the caller's list may already hold residents, as it can after a PIN
  // sign-in.
  DrawList();
}

ResidentsPanel::~ResidentsPanel() {
  life_.End();
  list_.View().Remove();
  // The fields are reached by id, not held as members. The kiosk's DestroyFields names the same
  // ids, so each is looked for before it is destroyed.
  for (const char* id : {"txtInitials", "txtRoom"})
    if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
}

void ResidentsPanel::Lookup() {
  auto& s = core::State();
  // A lookup begun during a slide could bring a reply whose DrawList clears the row while it is
  // still moving.
  if (s.GuardUp() || removing_) return;
  std::string initials = core::CoolEdit_GetText("txtInitials");
  std::string room = core::CoolEdit_GetText("txtRoom");
  if (Characters(initials) < 2) {
    core::ShowSimpleAlert("No Initials Entered", "You must enter " + s.ResidentNounL.Text() + " initials.");
    return;
  }
  if (room.empty()) {
    core::ShowSimpleAlert("No Room Entered", "You must enter a room number.");
    return;
  }
  core::MakeNetworkCall(life_.guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                          auto& s = core::State();
                          // An empty reply means that nobody matched, and is caught before it is
                          // read as a data set. A failed call may be empty too, so it is left to
                          // LoadDataSet.
                          if (!e.isError && core::trim(e.response).empty()) {
                            core::ShowSimpleAlert("No Match",
                                                  "Sorry, we cannot find a matching " + s.ResidentNounL.Text() + ".");
                            return;
                          }
                          core::Rows found;
                          if (!core::LoadDataSet(e, found)) return;
                          for (const core::Row& row : found)
                            if (!row[1].empty()) residents_.push_back({row[1], row[2]});
                          DrawList();
                        }),
                        "vBook_ServiceUserFind", {initials, room});
}

// The rows are rebuilt as a whole because each touch handler holds its index from the time of
// drawing. Once entry 0 of three is erased, the old entry 1 is entry 0, but its row would still
// pass 1.
void ResidentsPanel::DrawList() {
  DisplayObject content = list_.Content();
  content.RemoveChildren();
  double width = place_.width - 8;
  for (size_t i = 0; i < residents_.size(); ++i) {
    DisplayObject row = platform::NewGroup();
    DisplayObject back = platform::NewRect(width / 2, kRowHeight / 2, width, kRowHeight);
    back.SetFill(platform::colors::kWhite);
    row.Insert(back);
    row.Insert(core::PlacedText(residents_[i].name,
                                {.x = 12, .y = kRowHeight / 2, .size = 18, .maxWidth = width - 24, .anchorY = 0.5}));
    DisplayObject line = platform::NewRect(width / 2, kRowHeight - 0.5, width, 1);
    line.SetFill(theme::kListLine);
    row.Insert(line);
    row.SetY(static_cast<double>(i) * kRowHeight);
    back.SetTouchSize(theme::kTouchTarget);
    core::AddTouchTapHandler(back, [this, i, row](const platform::TouchEvent&) { RemoveRow(i, row); });
    content.Insert(row);
  }
  // In a view 352 high, ten rows come to 350 and fit, while eleven come to 385 and scroll.
  list_.SetScrollSize(0, static_cast<double>(residents_.size()) * kRowHeight);
}

void ResidentsPanel::RemoveRow(size_t index, const DisplayObject& row) {
  if (removing_ || index >= residents_.size()) return;
  // The resident leaves the list at once; the row slides away, and the rows
  // below move up once it has gone.
  residents_.erase(residents_.begin() + static_cast<std::ptrdiff_t>(index));
  removing_ = true;
  // At 450 wide the row moves to -470, which takes its 442 fully past the left edge.
  platform::TransitionTo(row,
                         {.x = -(place_.width + 20), .time = kSlideMs, .onComplete = [this, alive = life_.guard()] {
                            // The panel may have been destroyed during the slide, so the guard is
                            // tested before any member is used.
                            if (!platform::Alive(alive)) return;
                            removing_ = false;
                            DrawList();
                          }});
}

}  // namespace visitors
