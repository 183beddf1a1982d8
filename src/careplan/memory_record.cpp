// Recording a memory for the memory box: a description, an optional web
// link and up to two pictures or videos, for one resident or several at
// once. The pictures go up first, side by side, as note pictures; then one
// post names every resident chosen. Relatives record memories the same way
// from their dashboard.
#include <array>
#include <memory>
#include <vector>

#include "careplan/memory_record_rules.h"
#include "core/link/pictures.h"
#include "core/link/upload_then_post.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"
#include "recording/picture_slot.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;
using recording::PictureSlot;

constexpr const char* kLinkField = "txtURL";
// The chooser on the left, the picture slots on the right.
// The slots keep the proportions of a photo, at the size that leaves room
// for each one's "More Options" below it.
constexpr double kChooserLeft = 40, kChooserTop = 190, kChooserWidth = 500, kChooserHeight = 5 * 44;
constexpr double kSlotLeft = 620, kSlotWidth = 340, kSlotHeight = 226, kSlotTops[2] = {150, 446};
constexpr double kListRow = 44, kTileRow = 180, kTileWidth = kChooserWidth / 4;

DisplayObject Text(const std::string& text, double x, double y, double size, const char* font = "Arial-Bold") {
  DisplayObject t = platform::NewText({.text = text, .font = font, .size = size, .color = theme::kInk});
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

class MemoryRecord final : public core::Screen {
  void Create(const platform::Params& params) override {
    RemovePrevious();
    ffUser_ = MemoryFFUser(platform::Field(params, "FFUser"));
    auto& s = State();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    DisplayObject logo = platform::NewImage("Images/memoryBoxLogo.png", 56, 56);
    logo.SetPosition(kChooserLeft + 28, 110);
    View().Insert(logo);
    View().Insert(Text("Record a Memory Box Item", kChooserLeft + 68, 110, 26));
    View().Insert(Text("Select " + s.ResidentPlural.Text() + ":", kChooserLeft, 168, 17));
    View().Insert(Text("Add up to two images or videos: ", kSlotLeft, 132, 17));
    View().Insert(Text("Describe this memory?:", kChooserLeft, 446, 17));
    form_ = platform::NewGroup();
    View().Insert(form_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    auto& s = State();
    s.HaltNav = 1;
    FetchText("GetMonResidents3", {"Medical", s.StaffIndex.Text(), "0", s.CSGID.Text()},
              [this](const std::string& reply) {
                residents_ = MemoryResidents(reply, State().ClientID.Text());
                if (residents_.empty()) {
                  platform::Guard g = guard();
                  return core::ShowSimpleAlert(g, "No Active " + State().ResidentPlural.Text(),
                                               "We are currently not monitoring any residents for this area.",
                                               [](const core::DialogAnswer&) { core::GoBack(); });
                }
                BuildForm();
              });
  }

  void Hide(platform::Phase phase) override {
    if (phase == platform::Phase::Will) uploads_.Stop();
  }

  void Destroy() override {
    // The check and a save waiting for its uploads end with the screen.
    uploads_.Stop();
    core::DestroyMultiLineEdits();
    core::CoolEdit_Destroy(kLinkField);
  }

  // Busy while a request or an upload runs.
  bool Busy() const { return State().NetworkCallOn.Truthy() || uploads_.Running() || saving_; }

  void BuildForm() {
    auto mayAct = [this] { return !Busy(); };
    for (int n = 0; n < 2; ++n)
      slots_[n].Make(form_, guard(),
                     {.left = kSlotLeft,
                      .top = kSlotTops[n],
                      .number = n + 1,
                      .onMoreOptions = [this, n] { MoreOptions(n); },
                      .mayAct = mayAct,
                      .width = kSlotWidth,
                      .height = kSlotHeight,
                      .emptyPicture = "Images/blankImage2.png",
                      .fitPictures = true});
    core::MultilineEdit description =
        core::MultilineLabelEdit({.x = kChooserLeft, .y = 530, .width = kChooserWidth, .height = 130, .fontSize = 16});
    descriptionField_ = description.number;
    form_.Insert(description.group);
    form_.Insert(Text("Optional URL:", kChooserLeft, 630 + 46, 16));
    core::CoolEdit_Destroy(kLinkField);
    core::CoolEdit(
        {.x = kChooserLeft + 130, .y = 661 + 15, .width = kChooserWidth - 130, .id = kLinkField, .group = form_});
    ShowSaveButton();
    BuildChooser();
  }

  // The chooser: a list with tick boxes, or a grid of the residents'
  // pictures where the home uses pictures.
  void BuildChooser() {
    chooser_.Remove();
    chooser_ = platform::NewGroup();
    form_.Insert(chooser_);
    bool grid = State().UsePicturesMobile.NumberOr(0) != 0;
    DisplayObject back = platform::NewRect(kChooserLeft + kChooserWidth / 2, kChooserTop + kChooserHeight / 2,
                                           kChooserWidth + 2, kChooserHeight + 2);
    back.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    chooser_.Insert(back);
    table_ = platform::TableView(
        {.left = kChooserLeft,
         .top = kChooserTop,
         .width = kChooserWidth,
         .height = kChooserHeight,
         .isBounceEnabled = false,
         .onRowRender = [this, grid](const platform::TableRow& row) { grid ? DrawTiles(row) : DrawListRow(row); },
         .onRowTouch =
             [this, grid](const platform::RowTouchEvent& e) {
               // Only a touch that began on the row toggles it, not the end
               // of one that closed an alert over it.
               if (e.phase == platform::RowTouchPhase::Press) pressed_ = !core::ShownDialog();
               if (grid || e.phase != platform::RowTouchPhase::Release || !pressed_ || Busy()) return;
               pressed_ = false;
               size_t k = static_cast<size_t>(e.row.index - 1);
               if (k < residents_.size()) Toggle(k, true);
             }});
    chooser_.Insert(table_.View());
    size_t rows = grid ? (residents_.size() + 3) / 4 : residents_.size();
    for (size_t i = 0; i < rows; ++i) table_.InsertRow({.height = grid ? kTileRow : kListRow});
    DrawSelectAll();
  }

  void Redraw() { table_.ReloadData(); }

  void DrawListRow(const platform::TableRow& row) {
    size_t k = static_cast<size_t>(row.index - 1);
    if (k >= residents_.size()) return;
    DisplayObject group(row.group);
    group.Insert(Text(residents_[k].name, 14, kListRow / 2, 16, "Arial"));
    platform::Switch tick = core::CreateYesNoButton({.left = kChooserWidth - 54,
                                                     .top = kListRow / 2 - 18,
                                                     .id = "rwchk" + std::to_string(k + 1),
                                                     .initState = residents_[k].chosen ? 1 : 0,
                                                     .onSwitch = [this, k](const core::SwitchEvent& e) {
                                                       if (Busy()) return Redraw();
                                                       residents_[k].chosen = e.isOn;
                                                     }});
    group.Insert(tick.View());
  }

  void DrawTiles(const platform::TableRow& row) {
    DisplayObject group(row.group);
    for (size_t k = (row.index - 1) * 4; k < residents_.size() && k < static_cast<size_t>(row.index) * 4; ++k) {
      double cx = kTileWidth * (k % 4) + kTileWidth / 2;
      DisplayObject frame = platform::NewRect(cx, 68, 106, 126);
      frame.SetFill(platform::colors::kWhite)
          .SetStroke(residents_[k].chosen ? theme::kWarning : theme::kFrame, residents_[k].chosen ? 3 : 1);
      group.Insert(frame);
      DisplayObject slot = platform::NewGroup();
      group.Insert(slot);
      // A resident whose picture cannot be had is still chosen by the tile.
      Picture({.type = "Resident",
               .id = residents_[k].id,
               .fileName = "resimage" + residents_[k].id + ".jpg",
               .siteCode = true},
              [slot, cx](const std::string& path) mutable {
                if (path.empty() || !slot) return;
                DisplayObject picture = platform::NewImageFile(path, 100, 120);
                if (picture.Width() <= 0) return picture.Remove();
                picture.SetPosition(cx, 68);
                slot.Insert(picture);
              });
      if (residents_[k].chosen) {
        DisplayObject tick = platform::NewImage("Images/checked.png", 40, 40);
        tick.SetPosition(cx + 30, 30);
        group.Insert(tick);
      }
      DisplayObject name = platform::NewText({.text = residents_[k].name,
                                              .width = 120,
                                              .font = "Arial",
                                              .size = 13,
                                              .align = platform::Align::Center,
                                              .color = theme::kInk});
      name.SetAnchor(0.5, 0).SetPosition(cx, 134);
      group.Insert(name);
      DisplayObject target = platform::NewRect(cx, kTileRow / 2, kTileWidth - 4, kTileRow - 4);
      target.SetFill(theme::kPage).SetAlpha(0.01);
      target.OnTap([this, k](const platform::TouchEvent&) {
        Toggle(k, State().Multiselect.NumberOr(1) == 1);
        return true;
      });
      group.Insert(target);
    }
  }

  void Toggle(size_t k, bool many) {
    bool on = !residents_[k].chosen;
    if (!many)
      for (auto& r : residents_) r.chosen = false;
    residents_[k].chosen = on;
    Redraw();
  }

  void DrawSelectAll() {
    selectAll_.Remove();
    bool all = allChosen_;
    selectAll_ = core::WideButton4({.text = all ? "De-select All" : "Select All",
                                    .listener = core::OnRelease([this] {
                                      if (Busy()) return;
                                      allChosen_ = !allChosen_;
                                      for (auto& r : residents_) r.chosen = allChosen_;
                                      Redraw();
                                      DrawSelectAll();
                                    }),
                                    .id = all ? "DeSelectAll" : "SelectAll",
                                    .x = kChooserLeft + kChooserWidth - 90,
                                    .y = 162});
    form_.Insert(selectAll_);
  }

  void MoreOptions(int n) {
    auto& s = State();
    if (s.OverlayShow.Truthy()) return;
    s.ReturnVariable = "";
    moreOptionsSlot_ = n;
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    std::vector<std::string> chosen = ChosenIds(residents_);
    platform::Params params =
        chosen.size() == 1 ? platform::MakeParams({{"ClientID", chosen[0]}}) : platform::MakeParams();
    core::OverlayShow("advancedImage", "fromRight", params);
    if (!s.OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string& overlay) override {
    cover_.Remove();
    State().OverlayShow = false;
    if (overlay == "advancedImage" && moreOptionsSlot_ >= 0)
      slots_[moreOptionsSlot_].Take(State().ReturnVariable.Text());
    moreOptionsSlot_ = -1;
  }

  void ShowSaveButton() {
    saveButton_.Remove();
    wait_.Remove();
    saveButton_ = core::WideButton4({.text = "Save Memory",
                                     .listener = core::OnRelease([this] { Save(); }),
                                     .id = "SaveChanges",
                                     .x = 290,
                                     .y = 736});
    form_.Insert(saveButton_);
  }

  void Save() {
    auto& s = State();
    if (Busy()) return;
    std::string description = core::GetMultiLineText(descriptionField_);
    if (description.empty())
      return core::ShowSimpleAlert("No Memory Text", "Please enter some information to describe this memory.");
    if (ChosenIds(residents_).empty())
      return core::ShowSimpleAlert("No " + s.ResidentPlural.Text() + " Selected",
                                   "You must select at least one " + s.ResidentNounL.Text() + ".");
    saveButton_.Remove();
    wait_ = Text("Please Wait...", 230, 736, 18);
    form_.Insert(wait_);
    // A video is already on the server: its code is the id at once.
    std::array<std::string, 2> ids = {"0", "0"};
    std::vector<size_t> uploading;
    core::UploadThenPostOptions options;
    for (size_t n = 0; n < 2; ++n) {
      slots_[n].ShowProgress("");
      if (slots_[n].holds() == PictureSlot::Holds::Video) ids[n] = slots_[n].Video();
      auto upload = slots_[n].Upload(s.StaffIndex.Text());
      if (!upload) continue;
      options.pictures.push_back(*upload);
      uploading.push_back(n);
    }
    options.post = [this, ids, uploading, description](const std::vector<std::string>& uploaded) mutable {
      for (size_t i = 0; i < uploaded.size() && i < uploading.size(); ++i) ids[uploading[i]] = uploaded[i];
      Post({.staffIndex = State().StaffIndex.Text(),
            .ffUser = ffUser_,
            .residentIds = ChosenIds(residents_),
            .comment = description,
            .url = core::CoolEdit_GetText(kLinkField),
            .imageId1 = ids[0],
            .imageId2 = ids[1]});
    };
    options.failed = [this] { GiveBack(); };
    options.progress = [this, uploading](size_t i, const core::NetworkResponseEvent& e) {
      if (e.bytesEstimated <= 0 || i >= uploading.size()) return;
      double share = static_cast<double>(e.bytesTransferred) / static_cast<double>(e.bytesEstimated) * 100;
      slots_[uploading[i]].ShowProgress("Loading..." + core::format_num(share) + "%");
    };
    options.uploaded = [this, uploading](size_t i, const std::string&) {
      if (i < uploading.size()) slots_[uploading[i]].ShowProgress("Completed !");
    };
    uploads_.Start(std::move(options));
  }

  void Post(const MemoryPost& memory) {
    saving_ = true;
    ConfirmAndSave({.command = "SaveMemory",
                    .postData = MemoryPostData(memory),
                    .successWords = {"Completed"},
                    .savedTitle = "Memory Saved",
                    .savedText = "Your memory has been saved.",
                    .goBack = true,
                    .failedTitle = "Error",
                    .failedText = "Your records have not been saved. Please contact support.",
                    .onFailed = [this] { GiveBack(); }});
  }

  // A failed upload or save gives the button back; what was entered stays.
  void GiveBack() {
    saving_ = false;
    State().NetworkCallOn = false;
    ShowSaveButton();
  }

  std::string ffUser_ = "0";
  std::vector<MemoryResident> residents_;
  std::array<PictureSlot, 2> slots_;
  int descriptionField_ = 0;
  int moreOptionsSlot_ = -1;
  bool allChosen_ = false, saving_ = false, pressed_ = false;
  DisplayObject form_, chooser_, selectAll_, saveButton_, wait_, cover_;
  platform::TableView table_;
  core::UploadThenPost uploads_;
};

platform::SceneRegistrar<MemoryRecord> registrar("memoryBox");

}  // namespace
}  // namespace careplan
