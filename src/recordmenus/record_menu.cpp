// The scene "recordCarePlanCommon2": the care worker's record menu, whose
// eighteen slots the server fills, and, opened with testMode 1, the layout
// editor in which an administrator removes and chooses the buttons of those
// slots and saves the layout for the whole site.
#include <vector>

#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/replies.h"
#include "platform/scene.h"
#include "recordmenus/menu_action.h"
#include "recordmenus/menu_tile.h"
#include "recordmenus/screen_layout.h"

namespace recordmenus {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

bool Ended(const TouchEvent& e) { return e.phase == TouchPhase::Ended; }

class RecordMenu final : public Screen {
  struct Slot {
    ScreenLayoutRow row;
    DisplayObject tile;
    // A picture tile that the care word keeps off this site's menu.
    bool hidden = false;
    // Counts the tiles drawn into the slot, so that a picture that arrives
    // after its button was removed or replaced draws nothing.
    int generation = 0;
  };

  void Create(const Params& params) override {
    auto& s = State();
    editor_ = Is(platform::Field(params, "testMode"), 1);
    s.ClientID = 0;
    RemovePrevious();
    if (editor_) {
      View().Insert(CreateStandardHeader({.buttonSet = 0,
                                          .heading = std::string("Screen: ") + kRecordMenuScreen,
                                          .saveButton = true,
                                          .saveListener = [this](const TouchEvent& e) {
                                            if (Ended(e)) Save();
                                            return true;
                                          }}));
    } else {
      View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    }
    tiles_ = platform::NewGroup();
    View().Insert(tiles_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The menu is held from its opening until its pictures have come.
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      Rows rows;
                      if (!LoadDataSet(e, rows)) return Ready();
                      Build(rows);
                    },
                    "GetScreenLayout", {kRecordMenuScreen});
  }

  void Destroy() override {
    fade_.Remove();
    tiles_.Remove();
  }

  void Build(const Rows& rows) {
    for (const Row& row : rows) slots_.push_back({.row = ScreenLayoutRow::From(row)});
    DisplayObject heading = platform::NewImage("Images/CommonOptions.png");
    heading.SetPosition(kHeadingCentre.x, kHeadingCentre.y);
    tiles_.Insert(heading);
    loading_ = true;
    for (size_t i = 0; i < slots_.size() && i < kRecordMenuSlots; ++i) DrawSlot(static_cast<int>(i) + 1, true);
    if (!editor_) AddMultiRecordButton();
    loading_ = false;
    if (pending_ == 0) Ready();
    if (editor_) OpenOverlay(1);
  }

  Slot& SlotAt(int n) { return slots_[static_cast<size_t>(n) - 1]; }

  // Draws what slot n holds now. The care word hides a picture tile only
  // while the layout is first drawn.
  void DrawSlot(int n, bool fromLayout) {
    Slot& slot = SlotAt(n);
    slot.tile.Remove();
    ++slot.generation;
    const ScreenLayoutRow& row = slot.row;
    platform::Point at = *SlotCentre(n);
    if (row.Empty()) {
      if (editor_) DrawBlank(n);
      return;
    }
    if (row.Custom()) {
      if (row.HasCustomImage != "Yes") return DrawCustom(n, slot.generation, "");
      ++pending_;
      int generation = slot.generation;
      // Nothing leads away while a picture is awaited.
      CustomButtonPicture(guard(), row.ButtonID, "custBut" + std::to_string(n) + ".jpg",
                          core::Holding([this, n, generation](const std::string& path) {
                            --pending_;
                            DrawCustom(n, generation, path);
                          }));
      return;
    }
    if (row.ButtonType == "Button") {
      std::string icon = MenuPicture(row.Image);
      Place(n, IconTile(icon.empty() ? kStockCustomIcon : icon, row.Caption, at.x, at.y));
      return;
    }
    if (fromLayout && row.Action == "residentSelectImages" && State().CareNoun.Text() != "Care") {
      slot.hidden = true;
      return;
    }
    Place(n, PictureTile(row.Image, row.Caption, at.x, at.y));
  }

  // A custom tile, with the downloaded picture or, without one, the stock
  // icon. The menu is released once no picture is awaited.
  void DrawCustom(int n, int generation, const std::string& path) {
    if (generation == SlotAt(n).generation) {
      Slot& slot = SlotAt(n);
      slot.tile.Remove();
      platform::Point at = *SlotCentre(n);
      bool own = !path.empty();
      Place(n, IconTile(own ? path : kStockCustomIcon, slot.row.Caption, at.x, at.y, own));
    }
    if (pending_ == 0 && !loading_) Ready();
  }

  void Place(int n, DisplayObject tile) {
    SlotAt(n).tile = tile;
    tiles_.Insert(tile);
    tile.OnTouch([this, n](const TouchEvent& e) {
      if (Ended(e)) Touched(n);
      return true;
    });
  }

  void DrawBlank(int n) {
    Slot& slot = SlotAt(n);
    std::string blank = BlankPicture(slot.row.ButtonType);
    platform::Point at = *SlotCentre(n);
    DisplayObject picture = platform::NewImage(blank.empty() ? "Images/ButtonBlank.png" : blank);
    picture.SetPosition(at.x, at.y);
    slot.tile = picture;
    tiles_.Insert(picture);
    picture.OnTouch([this, n](const TouchEvent& e) {
      if (Ended(e)) Choose(n);
      return true;
    });
  }

  void AddMultiRecordButton() {
    DisplayObject button = platform::NewImage("Images/multiRecording.png");
    button.SetPosition(kMultiRecordCentre.x, kMultiRecordCentre.y);
    button.OnTouch([](const TouchEvent& e) {
      if (Ended(e)) FollowMenuAction({.action = "residentSelectImages3"});
      return true;
    });
    tiles_.Insert(button);
  }

  void Touched(int n) {
    Slot& slot = SlotAt(n);
    if (!editor_) {
      FollowMenuAction({.image = slot.row.Image, .caption = slot.row.Caption, .action = slot.row.Action});
      return;
    }
    // In the editor a touch removes the button; the slot keeps its kind.
    slot.row.Image = "";
    slot.row.ButtonID = "";
    DrawSlot(n, false);
  }

  void Choose(int n) {
    chosenSlot_ = n;
    State().RecordsChanged = 0;
    OpenOverlay(2);
  }

  void OpenOverlay(int mode) {
    overlayMode_ = mode;
    fade_.Remove();
    fade_ = FadeScreen();
    View().Insert(fade_);
    Params params = platform::MakeParams({{"mode", mode}});
    if (mode == 2) {
      params->insert_or_assign("ScreenName", kRecordMenuScreen);
      params->insert_or_assign("ButtonType", SlotAt(chosenSlot_).row.ButtonType);
    }
    OverlayShow("screenModificationOverlay", "fade", params);
  }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    s.OverlayShow = false;
    fade_.Remove();
    if (overlayMode_ != 2) return;
    overlayMode_ = 0;
    double chosen = s.RecordsChanged.NumberOr(0);
    if (chosen <= 0) return;
    std::string id = s.RecordsChanged.Text();
    s.RecordsChanged = 0;
    int n = chosenSlot_;
    Fetch("GetButtonDetail", {id}, [this, n](const Rows& rows) { Fill(n, rows[1]); });
  }

  // The chosen button's details go into the slot, whose key stays.
  void Fill(int n, const Row& detail) {
    if (detail.empty() || detail[1].empty()) return;
    ScreenLayoutRow& row = SlotAt(n).row;
    row.Image = detail[1];
    row.Caption = detail[2];
    row.Action = detail[3];
    row.ButtonID = detail[4];
    row.HasCustomImage = detail[5];
    row.ButtonType = detail[6];
    SlotAt(n).hidden = false;
    DrawSlot(n, false);
  }

  void Save() {
    NetworkParamsBuilder body;
    body.Append("ScreenName", kRecordMenuScreen);
    std::vector<ScreenLayoutRow> rows;
    for (const auto& slot : slots_) rows.push_back(slot.row);
    body.Append("SaveString", LayoutSaveString(rows));
    // The screen stays as it is, whatever the answer.
    ConfirmAndSave({.command = "SaveScreenConfig",
                    .postData = body.postString(),
                    .pageIsNoReply = true,
                    .successWords = {"COMPLETED"},
                    .savedTitle = "Save Successful",
                    .savedText = "Your screen changes have been saved.",
                    .savedStays = true,
                    .goBack = false,
                    .onRefused = [](const std::string& reply) {
                      if (reply.find("ERROR") == std::string::npos)
                        return ShowSimpleAlert(
                            "Unkown Error", "There was an unkown error saving your record.  Please contact support.");
                      ShowSimpleAlert("Error", "There was an error completing this process: " + reply);
                    }});
  }

  bool editor_ = false;
  bool loading_ = false;
  int pending_ = 0;
  int chosenSlot_ = 0;
  int overlayMode_ = 0;
  std::vector<Slot> slots_;
  DisplayObject tiles_, fade_;
};

platform::SceneRegistrar<RecordMenu> registrar("recordCarePlanCommon2");

}  // namespace
}  // namespace recordmenus
