// The information overlays of stage 2 of the allocation builder: one
// resident with the staff linked to it (manageAllocation2_Overlay), or one
// member of staff with the residents linked to them
// (manageAllocation2_StaffOverlay). Each lists the ids it was given under
// placeholder names, with a remove icon a row; only the resident's
// overlay hands its removals back to the stage.
//
// What tells them apart:
//
//   | | resident overlay | staff overlay |
//   |---|---|---|
//   | rows | the linked staff ids, named by a placeholder and row number | the linked residents, "res" and row number |
//   | picture | the resident's cached picture | a neutral placeholder |
//   | boxed name | the resident's name between its dashes | a placeholder name |
//   | count label | "Assigned Staff:" | "Assigned " residents ":" |
//   | hands back | the staff removed and the resident | nothing |
//
// Before the list is drawn the overlays ask for the release notes, which
// they keep and do not show.
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "core/overlay_screen.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/transition.h"
#include "rota/allocation_look.h"
#include "rota/allocation_rules.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

struct InfoKind {
  bool resident;
};
const InfoKind kResidentInfo{.resident = true};
const InfoKind kStaffInfo{.resident = false};

constexpr double kTableLeft = 116, kTableWidth = 480, kHeadHeight = 45, kRowHeight = 40;
constexpr double kSideX = 770;
constexpr const char* kPlaceholderPerson = "Staff Member";

class AllocationInfo : public OverlayScreen {
 public:
  explicit AllocationInfo(const InfoKind& kind)
      : OverlayScreen({.title = State().ResidentNoun.Text() + " Allocations"}), kind_(kind) {}

 private:
  void Opening(const platform::Params& params) override {
    platform::Value resident = platform::Field(params, "resident"), staff = platform::Field(params, "staff");
    if (kind_.resident) {
      Params entry = resident.AsTable();
      clientId_ = platform::Field(entry, "ClientID").Text();
      name_ = NameBetweenDashes(platform::Field(entry, "ClientName").Text());
      for (const auto& id : staff.AsList()) ids_.push_back(id.Text());
    } else {
      name_ = kPlaceholderPerson;
      for (const auto& id : resident.AsList()) ids_.push_back(id.Text());
    }
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Fetch("GetUpdateList", {State().SystemCode.Text()}, [this](const Rows& rows) {
      releases_ = rows;
      DrawList();
      DrawSide();
    });
  }

  void DrawList() {
    OverlayWindow in = Inside();
    double top = in.top + 10;
    DisplayObject head =
        platform::NewRect(kTableLeft + kTableWidth / 2, top + kHeadHeight / 2, kTableWidth, kHeadHeight);
    head.SetFill(theme::kNavy);
    Body().Insert(head);
    auto caption = [&](const std::string& text, double x, double anchor) {
      Body().Insert(PlacedText(text, {.x = x,
                                      .y = top + kHeadHeight / 2,
                                      .font = "Arial-Bold",
                                      .color = platform::colors::kWhite,
                                      .anchorX = anchor,
                                      .anchorY = 0.5}));
    };
    caption(State().ResidentNoun.Text() + " Name", kTableLeft + 14, 0);
    caption("Remove", kTableLeft + kTableWidth - 14, 1);
    list_ = platform::ScrollView({.left = kTableLeft,
                                  .top = top + kHeadHeight,
                                  .width = kTableWidth,
                                  .height = in.Bottom() - top - kHeadHeight - 20,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .isBounceEnabled = false});
    Body().Insert(list_.View());
    for (size_t i = 0; i < ids_.size(); ++i) rows_.push_back(DrawRow(i));
  }

  DisplayObject DrawRow(size_t i) {
    // The row's number in the table, under the heading row.
    int r = static_cast<int>(i) + 2;
    std::string label = kind_.resident ? PlaceholderStaffName(r) : "res" + std::to_string(r);
    DisplayObject row = platform::NewGroup();
    DisplayObject ground = platform::NewRect(kTableWidth / 2, kRowHeight / 2, kTableWidth, kRowHeight);
    ground.SetFill(platform::colors::kWhite);
    row.Insert(ground);
    row.Insert(PlacedText(label, {.x = 14, .y = kRowHeight / 2, .anchorY = 0.5}));
    row.Insert(platform::NewLine({{0, kRowHeight - 0.5}, {kTableWidth, kRowHeight - 0.5}}));
    DisplayObject remove = platform::NewImage("Images/minusIconSmall.png", 30, 30);
    remove.SetPosition(kTableWidth - 36, kRowHeight / 2);
    remove.SetTouchSize(platform::kLeastTouchTarget);
    remove.SetName("remove" + std::to_string(r));
    remove.OnTap([this, row](const platform::TouchEvent&) {
      Remove(row);
      return true;
    });
    row.Insert(remove);
    row.SetPosition(0, kRowHeight * static_cast<double>(i));
    list_.Content().Insert(row);
    return row;
  }

  void Remove(DisplayObject row) {
    if (State().NetworkCallOn.Truthy()) return;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (!(rows_[i] == row)) continue;
      if (kind_.resident) {
        if (auto staff = ReadNumber<int>(ids_[i])) removed_.push_back(*staff);
      }
      row.Remove();
      rows_.erase(rows_.begin() + static_cast<long>(i));
      ids_.erase(ids_.begin() + static_cast<long>(i));
      for (size_t k = i; k < rows_.size(); ++k)
        platform::TransitionTo(rows_[k], {.y = kRowHeight * static_cast<double>(k), .time = 400});
      count_.SetText(std::to_string(rows_.size()));
      return;
    }
  }

  void DrawSide() {
    OverlayWindow in = Inside();
    double top = in.top + 10;
    DisplayObject frame = platform::NewRect(kSideX, top + 85, 150, 150);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 2);
    Body().Insert(frame);
    std::string picture = kind_.resident ? PictureCacheName({.type = "Resident", .id = clientId_}) : "";
    if (!picture.empty() && platform::FileExists(picture, platform::Folder::Temporary)) {
      DisplayObject photo = platform::NewImageFile(platform::PathOf(picture, platform::Folder::Temporary), 140, 140);
      photo.SetPosition(kSideX, top + 85);
      Body().Insert(photo);
    } else if (!kind_.resident) {
      DisplayObject photo = platform::NewImage(kNoPicture, 140, 140);
      photo.SetPosition(kSideX, top + 85);
      Body().Insert(photo);
    }
    Label(State().ResidentNoun.Text() + " Name:", top + 190);
    Boxed(name_, top + 230);
    Label(kind_.resident ? "Assigned Staff:" : "Assigned " + State().ResidentPlural.Text() + ":", top + 280);
    count_ = Boxed(std::to_string(ids_.size()), top + 320);
  }

  void Label(const std::string& text, double y) {
    Body().Insert(PlacedText(text, {.x = kSideX, .y = y, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5}));
  }

  DisplayObject Boxed(const std::string& text, double y) {
    DisplayObject box = platform::NewRoundedRect(kSideX, y, 220, 40, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    Body().Insert(box);
    DisplayObject shown = PlacedText(text, {.x = kSideX, .y = y, .maxWidth = 200, .anchorX = 0.5, .anchorY = 0.5});
    Body().Insert(shown);
    return shown;
  }

  void Closing() override {
    HandBack().RemoveStaff = kind_.resident ? removed_ : std::vector<int>{};
    HandBack().ContextResID = kind_.resident ? clientId_ : "";
  }

  const InfoKind& kind_;
  bool asked_ = false;
  std::string clientId_, name_;
  std::vector<std::string> ids_;
  std::vector<int> removed_;
  std::vector<DisplayObject> rows_;
  Rows releases_;  // kept, not shown
  DisplayObject count_;
  platform::ScrollView list_;
};

struct ResidentInfo final : AllocationInfo {
  ResidentInfo() : AllocationInfo(kResidentInfo) {}
};
struct StaffInfo final : AllocationInfo {
  StaffInfo() : AllocationInfo(kStaffInfo) {}
};

platform::SceneRegistrar<ResidentInfo> residentInfo("manageAllocation2_Overlay");
platform::SceneRegistrar<StaffInfo> staffInfo("manageAllocation2_StaffOverlay");

}  // namespace
}  // namespace rota
