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
#include "core/toolkit/picture_slot.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/widget_scroll.h"
#include "recording/resident_board.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::PictureSlot;
using core::State;
using platform::DisplayObject;

// The one id by which the link field is made, read at the save and destroyed.
constexpr const char* kLinkField = "txtURL";
// The chooser on the left, the picture slots on the right.
// The slots keep the proportions of a photo, at the size that leaves room
// for each one's "More Options" below it.
constexpr double kChooserLeft = 40, kChooserTop = 190, kChooserWidth = 500, kChooserHeight = 5 * 44;
// The upper slot ends at 376 and the lower starts at 446, which leaves 70 between them for the
// upper one's button.
constexpr double kSlotLeft = 620, kSlotWidth = 340, kSlotHeight = 226, kSlotTops[2] = {150, 446};
constexpr double kListRow = 44, kTileRow = 180;

// Create draws the fixed headings, Show fetches the residents, and their reply builds the form.
// Save checks what was entered, hands the pictures to uploads_, and the post follows from there
// with the ids that came back. Both ways of choosing residents, list and tiles, write to
// residents_, and the save reads the choice from there.
class MemoryRecord final : public core::Screen {
  void Create(const platform::Params& params) override {
    RemovePrevious();
    ffUser_ = MemoryFFUser(platform::Field(params, "FFUser"));
    auto& s = State();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    DisplayObject logo = platform::NewImage("Images/memoryBoxLogo.png", 56, 56);
    logo.SetPosition(kChooserLeft + 28, 110);
    View().Insert(logo);
    View().Insert(
        core::PlacedText("Record a Memory Box Item",
                         {.x = kChooserLeft + 68, .y = 110, .size = 26, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(core::PlacedText("Select " + s.ResidentPlural.Text() + ":",
                                   {.x = kChooserLeft, .y = 168, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(core::PlacedText("Add up to two images or videos: ",
                                   {.x = kSlotLeft, .y = 132, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(core::PlacedText("Describe this memory?:",
                                   {.x = kChooserLeft, .y = 446, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    // Made here, empty, because BuildForm puts the slots, fields, chooser and button into it when
    // the residents arrive.
    form_ = platform::NewGroup();
    View().Insert(form_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    auto& s = State();
    FetchText("GetMonResidents3", {"Medical", s.StaffIndex.Text(), "0", s.CSGID.Text()},
              [this](const std::string& reply) {
                residents_ = MemoryResidents(reply, State().ClientID.Text());
                // With nobody to choose the form is not built, and answering the alert leaves the
                // screen.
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
    // Uploads stop as the screen starts to leave, so that no post follows from a screen on its way
    // out.
    if (phase == platform::Phase::Will) uploads_.Stop();
  }

  void Destroy() override {
    // The check and a save waiting for its uploads end with the screen.
    uploads_.Stop();
    // The edit fields are reached through the toolkit by number and id, not held as members here,
    // so they are destroyed by name.
    core::DestroyMultiLineEdits();
    core::CoolEdit_Destroy(kLinkField);
  }

  // Busy while a request or an upload runs.
  bool Busy() const { return State().NetworkCallOn.Truthy() || uploads_.Running() || saving_; }

  void BuildForm() {
    // The slots get the test itself and not its answer, so they can ask again at each touch, when
    // an upload may have begun.
    auto mayAct = [this] { return !Busy(); };
    for (int n = 0; n < 2; ++n)
      slots_[n].Make(form_, guard(),
                     {.left = kSlotLeft,
                      .top = kSlotTops[n],
                      .number = n + 1,
                      .width = kSlotWidth,
                      .height = kSlotHeight,
                      .emptyPicture = "Images/blankImage2.png",
                      .onMoreOptions = [this, n] { MoreOptions(n); },
                      .fitPictures = true,
                      .mayAct = mayAct});
    core::MultilineEdit description = core::MultilineLabelEdit({.x = kChooserLeft,
                                                                .y = 530,
                                                                .width = kChooserWidth,
                                                                .height = 130,
                                                                .fontSize = 16,
                                                                .title = "Describe this memory?"});
    // Save reads the description back by this number.
    descriptionField_ = description.number;
    form_.Insert(description.group);
    form_.Insert(
        core::PlacedText("Optional URL:", {.x = kChooserLeft, .y = 630 + 46, .font = "Arial-Bold", .anchorY = 0.5}));
    // Clears any field still held under this id before another is made with it.
    core::CoolEdit_Destroy(kLinkField);
    core::CoolEdit(
        {.x = kChooserLeft + 130, .y = 661 + 15, .width = kChooserWidth - 130, .id = kLinkField, .group = form_});
    ShowSaveButton();
    BuildChooser();
  }

  // The chooser: a list with tick boxes, or, where the home uses pictures,
  // the residents' picture tiles once every picture has counted.
  void BuildChooser() {
    // The old group goes with everything in it, so a rebuilt chooser does not lie over the earlier
    // one.
    chooser_.Remove();
    chooser_ = platform::NewGroup();
    form_.Insert(chooser_);
    DrawSelectAll();
    // With tiles the function ends here and table_ is not made, which is why Redraw asks Grid
    // first.
    if (Grid()) return BuildGrid();
    DisplayObject back = platform::NewRect(kChooserLeft + kChooserWidth / 2, kChooserTop + kChooserHeight / 2,
                                           kChooserWidth + 2, kChooserHeight + 2);
    back.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    chooser_.Insert(back);
    table_ = platform::TableView({.left = kChooserLeft,
                                  .top = kChooserTop,
                                  .width = kChooserWidth,
                                  .height = kChooserHeight,
                                  .isBounceEnabled = false,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawListRow(row); },
                                  .onRowTouch =
                                      [this](const platform::RowTouchEvent& e) {
                                        // Only a touch that began on the row toggles it, not the end
                                        // of one that closed an alert over it.
                                        if (e.phase == platform::RowTouchPhase::Press) pressed_ = !core::ShownDialog();
                                        // A release counts when its press was accepted and nothing
                                        // is running. Clearing pressed_ afterwards makes one press
                                        // toggle at most once.
                                        if (e.phase != platform::RowTouchPhase::Release || !pressed_ || Busy()) return;
                                        pressed_ = false;
                                        // Row 1 is residents_[0]. An index of 0 would wrap to a
                                        // huge value and fail the bound below.
                                        size_t k = static_cast<size_t>(e.row.index - 1);
                                        // The list lets several residents be ticked whatever
                                        // Multiselect says; the tiles follow that setting.
                                        if (k < residents_.size()) Toggle(k, true);
                                      }});
    chooser_.Insert(table_.View());
    for (size_t i = 0; i < residents_.size(); ++i) table_.InsertRow({.height = kListRow});
  }

  // A setting that holds no number counts as 0 and gives the list.
  bool Grid() const { return State().UsePicturesMobile.NumberOr(0) != 0; }

  // The tiles are the resident board's, four to a row; a tile toggles its
  // resident when the grid has not scrolled in the 200 ms after the touch.
  void BuildGrid() {
    board_.Make(chooser_, {.left = kChooserLeft,
                           .top = kChooserTop,
                           .width = kChooserWidth,
                           .height = kChooserHeight,
                           .tiles = {.perRow = 4,
                                     .otherSiteRowHeight = kTileRow,
                                     .homeRowHeight = kTileRow,
                                     .pictureWidth = 100,
                                     .pictureHeight = 120},
                           .onTileTap = [this](size_t k) {
                             // Without a Multiselect number several tiles may be chosen; a number
                             // other than 1 makes each tap replace the choice.
                             if (k < residents_.size()) Toggle(k, State().Multiselect.NumberOr(1) == 1);
                           }});
    boardRows_.clear();
    // Board rows are made in the order of residents_, so one index k serves the residents, the
    // board rows and the pictures alike.
    for (const MemoryResident& r : residents_) boardRows_.push_back({.DisplayName = r.name, .ClientID = r.id});
    SyncBoard();
    // Each picture counts once it is in the cache or its download has
    // ended; one that cannot be had leaves the resident's figure.
    pictures_.assign(residents_.size(), "");
    size_t total = residents_.size();
    // Shared, because the callback is copied for each resident; a plain number would give every
    // copy its own count, and none would reach zero. With three residents the progress runs 0, 1,
    // 2, 3 of 3, and then the tiles appear.
    auto pending = std::make_shared<size_t>(total);
    board_.ShowProgress(0, total);
    auto counted = [this, pending, total] {
      --*pending;
      board_.ShowProgress(total - *pending, total);
      // The board gets the address of boardRows_, so later changes of ticks are made in place in
      // that same vector.
      if (*pending == 0) board_.ShowTiles(&boardRows_, AllRows(), pictures_);
    };
    for (size_t k = 0; k < residents_.size(); ++k) {
      // The id becomes part of a file name, so one that fails the check is not fetched. It must
      // still be counted, or the total would not be reached and no tiles would show.
      if (!core::IsSafeServerId(residents_[k].id)) {
        platform::Soon(guard(), counted);
        continue;
      }
      core::CachedPicture(guard(),
                          {.type = "Resident",
                           .id = residents_[k].id,
                           .fileName = "resimage" + residents_[k].id + ".jpg",
                           .siteCode = true},
                          [this, k, counted](const std::string& path) {
                            // The path is stored before the count, since the last count is what
                            // shows the tiles with pictures_.
                            if (k < pictures_.size()) pictures_[k] = path;
                            counted();
                          });
    }
  }

  // The board takes a list of row indices to show; here it is all of them in order, so three rows
  // give 0, 1, 2.
  std::vector<size_t> AllRows() const {
    std::vector<size_t> all(boardRows_.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
  }

  // Copies one way, from the residents to the board's ticks. A change made to the ticks alone
  // would be overwritten at the next redraw.
  void SyncBoard() {
    for (size_t k = 0; k < boardRows_.size() && k < residents_.size(); ++k) boardRows_[k].ticked = residents_[k].chosen;
  }

  void Redraw() {
    if (!Grid()) {
      // Reloading renders the rows again through DrawListRow, which reads each tick from
      // residents_.
      if (table_.Exists()) table_.ReloadData();
      return;
    }
    SyncBoard();
    board_.Redraw();
  }

  void DrawListRow(const platform::TableRow& row) {
    size_t k = static_cast<size_t>(row.index - 1);
    if (k >= residents_.size()) return;
    DisplayObject group(row.group);
    group.Insert(core::PlacedText(residents_[k].name, {.x = 14, .y = kListRow / 2, .anchorY = 0.5}));
    // The switch is placed within its row: 446 across and 4 down. Its id counts from 1, so
    // residents_[0] has "rwchk1".
    platform::Switch tick = core::CreateYesNoButton({.left = kChooserWidth - 54,
                                                     .top = kListRow / 2 - 18,
                                                     .id = "rwchk" + std::to_string(k + 1),
                                                     .initState = residents_[k].chosen ? 1 : 0,
                                                     .onSwitch = [this, k](const core::SwitchEvent& e) {
                                                       // The switch has already moved by the time this
                                                       // runs, so while a save is under way the redraw sets
                                                       // it back to the stored choice.
                                                       if (Busy()) return Redraw();
                                                       residents_[k].chosen = e.isOn;
                                                     }});
    group.Insert(tick.View());
  }

  void Toggle(size_t k, bool many) {
    // The new state is worked out before the others are cleared. With single choice, tapping the
    // one resident already chosen therefore clears it, where reading it after the loop would set
    // it again.
    bool on = !residents_[k].chosen;
    if (!many)
      for (auto& r : residents_) r.chosen = false;
    residents_[k].chosen = on;
    Redraw();
  }

  void DrawSelectAll() {
    selectAll_.Remove();
    // Text and id are taken from the flag as it stands now, so the button is made anew after each
    // press and not relabelled.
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
    // One overlay at a time, so a second touch does not change the slot that the open one will
    // fill.
    if (s.OverlayShow.Truthy()) return;
    // Emptied first, so that an overlay closed without a choice does not hand the slot the result
    // of an earlier one.
    s.ReturnVariable = "";
    // OverlayEnded is told the overlay's name but not the slot, so the slot is remembered here.
    moreOptionsSlot_ = n;
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    std::vector<std::string> chosen = ChosenIds(residents_);
    // The overlay is given a resident when exactly one is chosen. With none, or with two or more,
    // no ClientID is passed.
    platform::Params params =
        chosen.size() == 1 ? platform::MakeParams({{"ClientID", chosen[0]}}) : platform::MakeParams();
    core::OverlayShow("advancedImage", "fromRight", params);
    // If the overlay did not open, no ending will come to take the cover away, so it is removed at
    // once.
    if (!s.OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string& overlay) override {
    cover_.Remove();
    State().OverlayShow = false;
    // Another overlay's ending, or one with no slot waiting, leaves both slots as they are. The
    // slot number is then reset so that a result is taken once.
    if (overlay == "advancedImage" && moreOptionsSlot_ >= 0)
      slots_[moreOptionsSlot_].Take(State().ReturnVariable.Text());
    moreOptionsSlot_ = -1;
  }

  // The button and the waiting text share the foot of the form: this takes the text away and puts
  // the button back, and Save does the reverse.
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
    // The checks come before anything on the form changes, so after either alert the user can go
    // on with all that was entered.
    std::string description = core::GetMultiLineText(descriptionField_);
    if (description.empty())
      return core::ShowSimpleAlert("No Memory Text", "Please enter some information to describe this memory.");
    if (ChosenIds(residents_).empty())
      return core::ShowSimpleAlert("No " + s.ResidentPlural.Text() + " Selected",
                                   "You must select at least one " + s.ResidentNounL.Text() + ".");
    saveButton_.Remove();
    wait_ = core::PlacedText("Please Wait...", {.x = 230, .y = 736, .size = 18, .font = "Arial-Bold", .anchorY = 0.5});
    form_.Insert(wait_);
    // A video is already on the server: its code is the id at once.
    std::array<std::string, 2> ids = {"0", "0"};
    // Ties each upload to its slot, since the list of uploads skips slots that have none. With a
    // video in the first slot and a picture in the second it holds just 1, so uploaded[0] goes to
    // ids[1] and the video's code stays in ids[0].
    std::vector<size_t> uploading;
    core::UploadThenPostOptions options;
    for (size_t n = 0; n < 2; ++n) {
      slots_[n].ShowProgress("");
      if (slots_[n].holds() == PictureSlot::Holds::Video) ids[n] = slots_[n].Video();
      auto upload = slots_[n].Upload(s.StaffIndex.Text());
      // A slot with nothing to upload keeps the id it has by now: a video's code, or the "0" it
      // began with.
      if (!upload) continue;
      options.pictures.push_back(*upload);
      uploading.push_back(n);
    }
    // Runs when the uploads are done. It is mutable because it writes the new ids into its own
    // copy of the array. The residents are read at this point, and their choice has held since the
    // press because toggling is refused while busy.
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
      // An estimate of zero or less would make the share meaningless or divide by zero, so that
      // event is passed over. With 5000 of 20000 bytes sent the slot shows 25 percent.
      if (e.bytesEstimated <= 0 || i >= uploading.size()) return;
      double share = static_cast<double>(e.bytesTransferred) / static_cast<double>(e.bytesEstimated) * 100;
      slots_[uploading[i]].ShowProgress("Loading..." + core::format_num(share) + "%");
    };
    options.uploaded = [this, uploading](size_t i, const std::string&) {
      if (i < uploading.size()) slots_[uploading[i]].ShowProgress("Completed !");
    };
    // Start is called with or without pictures, and the post is reached through these options
    // alone, so there is a single path to the save.
    uploads_.Start(std::move(options));
  }

  void Post(const MemoryPost& memory) {
    // Set before the request goes out, so that Busy holds from the end of the uploads until the
    // outcome is known. GiveBack clears it on failure; a success leaves the screen.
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
    // Cleared before the button returns, since Save does nothing while Busy is true.
    saving_ = false;
    ShowSaveButton();
  }

  std::string ffUser_ = "0";
  // The one record of who is chosen; list ticks and board ticks are both drawn from it.
  std::vector<MemoryResident> residents_;
  std::array<PictureSlot, 2> slots_;
  int descriptionField_ = 0;
  // -1 while no slot is waiting for an overlay's result.
  int moreOptionsSlot_ = -1;
  // allChosen_ sets the wording of the select button, saving_ covers the final post, and pressed_
  // links a row's release to its own press.
  bool allChosen_ = false, saving_ = false, pressed_ = false;
  DisplayObject form_, chooser_, selectAll_, saveButton_, wait_, cover_;
  platform::TableView table_;
  recording::ResidentBoard board_;
  std::vector<recording::BulkResidentRow> boardRows_;
  std::vector<std::string> pictures_;
  core::UploadThenPost uploads_;
};

// The dashboard and other screens reach this one by the name "memoryBox", not by the class name.
platform::SceneRegistrar<MemoryRecord> registrar("memoryBox");

}  // namespace
}  // namespace careplan
