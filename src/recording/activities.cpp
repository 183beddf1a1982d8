// An activity that several residents took part in: the day, the residents
// (found by a name search when the list is long), a comment built from the
// home's activities and responses, and up to two pictures or videos, which
// go up to the home before the record is posted.
#include <array>

#include "core/link/pictures.h"
#include "core/link/upload_then_post.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/picture_slot.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "recording/bulk_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::OnRelease;
using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The search field is reached by this name wherever it is built, read, set or destroyed, so the
// name must stay the same throughout.
constexpr const char* kSearchField = "txtSearch";
// The list and the bottom band end here; the picture slots stand to the right.
constexpr double kContentRight = 606, kSlotLeft = 614, kSearchY = 216;
// The wait between readying a picture and sending it, in ms.
constexpr double kUploadDelayMs = 200;

// With the right edge at 606, dateLeft works out at 606 - 30 - 200 = 376, so a 200 wide field
// starting there ends 30 short of the edge. The list begins at 246, 30 below the search row.
const BulkShape kActivities = {
    .stages = {"Stage 1 - Select When:", "Stage 2 - Select Affected <ResidentPlural>:",
               "Stage 3 - Add or Build Activity Comment:"},
    .dateCaption = "Activity Date:",
    .dateDropDown = true,
    .reloadOnDate = false,
    .dateLeft = kContentRight - 30 - 200,
    .dateWidth = 200,
    .responses = "Activity - Responses",
    .actions = "Activity",
    .residentCommand = "ActivityResidents3_Guids",
    .residentParams =
        [](const BulkDate&) {
          // The date is ignored here, which fits reloadOnDate being false: the residents depend on
          // the staff member and the CSGID alone. A list that varied by date would need both
          // changed together.
          auto& s = State();
          return std::vector<std::string>{s.StaffIndex.Text(), s.CSGID.Text()};
        },
    .layout = {.mcid = 1, .name = 2, .clientId = 3, .siteName = 6, .siteGuid = 7, .clientGuid = 5, .status = 8},
    .picture = {.type = "Resident2", .byGuid = true, .page = "ShowImageGuid.ashx"},
    .tiles = {.perRow = 4,
              .otherSiteRowHeight = 175,
              .homeRowHeight = 150,
              .pictureWidth = 80,
              .pictureHeight = 100,
              .knownStatusOnly = true},
    .contentRight = kContentRight,
    .listTop = kSearchY + 30,
    .selectY = kSearchY,
    .reviewSection = 26,
    .emptyComment = {"No Comment Selected", "You need to build a comment to describe the activities."},
    .saveCommand = "SaveActivityJson",
    .successWords = {"Completed"},
    .savedText = "Your activity records have been saved.",
    .saveFailed = {"Error", "Your records have not been saved. Please contact support."},
};

bool RequestRunning() { return State().NetworkCallOn.Truthy(); }

// The base screen supplies the residents, the builder and the posting; this class adds the name
// search and the two picture slots. Control comes back through the overrides: ResidentsArrived
// resets the form, NoResidents leaves or asks again, OverlayEnded delivers a picture to its slot,
// and SaveChecked sends the uploads before the record. The small state members at the end tie
// these steps together.
class Activities final : public BulkRecordScreen {
 public:
  Activities() : BulkRecordScreen(kActivities) {}
  // The upload callbacks capture this screen and touch its slots and buttons, so uploads stop
  // while those members still exist. The search field is held by name outside the class and has to
  // be destroyed by hand; the handle test covers a screen closed before BuildSearch ran.
  ~Activities() override {
    uploads_.Stop();
    if (core::CoolEdit_GetHandle(kSearchField)) core::CoolEdit_Destroy(kSearchField);
  }

 private:
  void Create(const core::Params& params) override {
    BulkRecordScreen::Create(params);
    DisplayObject caption = platform::NewText(
        {.text = "Add up to two images or videos: ", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(kSlotLeft, 88);
    View().Insert(caption);
    // The two slots get tops of 104 and 438 and show the numbers 1 and 2, while the callbacks use
    // the index i, 0 or 1. A slot may act only when no request is running and no overlay is up.
    for (size_t i = 0; i < slots_.size(); ++i)
      slots_[i].Make(View(), guard(),
                     {.left = kSlotLeft,
                      .top = 104 + 334 * static_cast<double>(i),
                      .number = static_cast<int>(i) + 1,
                      .onMoreOptions = [this, i] { OpenPictures(i); },
                      .mayAct = [] { return !RequestRunning() && !State().OverlayShow.Truthy(); }});
  }

  // The search row comes with the dates, the comment stage with the lists.
  void BuildCommentStage() override {
    BuildSearch();
    // Build... sits 32 above this line and the save button 32 below it (kBulkBarTop + 54 and +
    // 118), so the pair is centred beside the comment field.
    double y = kBulkBarTop + 86;
    BottomBar().Insert(core::WideHighButton({.text = Worded("View <CareNoun> Review"),
                                             .listener = OnRelease([this] { OpenReview(); }),
                                             .id = "review",
                                             .x = 90,
                                             .y = y}));
    MakeCommentField(160, y, 270, 96);
    BottomBar().Insert(core::WideButton4(
        {.text = "Build...", .listener = OnRelease([this] { OpenBuilder(); }), .id = "build", .x = 518, .y = y - 32}));
    ShowSaveButton();
  }

  void BuildSearch() {
    DisplayObject label =
        platform::NewText({.text = "Search:", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(30, kSearchY);
    View().Insert(label);
    // A field of the same name left from an earlier build is destroyed first, so that the name
    // stands for the field made next.
    if (core::CoolEdit_GetHandle(kSearchField)) core::CoolEdit_Destroy(kSearchField);
    core::CoolEdit({.startText = "",
                    .x = 96,
                    .y = kSearchY,
                    .width = 150,
                    .id = kSearchField,
                    .group = View(),
                    .type = "restrict",
                    .onchange = [this](const TouchEvent&) {
                      // A new text is not searched for until "Search..." is
                      // pressed.
                      if (clear_) ShowSearchButton(false);
                    }});
    // Puts clear_ and the caption in step from the start, as the onchange handler above relies on
    // clear_.
    ShowSearchButton(false);
  }

  // One button has two meanings. The listener looks at clear_ when pressed, and clear_ is set
  // nowhere else after construction, so caption and action change together.
  void ShowSearchButton(bool clear) {
    searchButton_.Remove();
    searchButton_ = core::WideButton4({.text = clear ? "Clear Search" : "Search...",
                                       .listener = OnRelease([this] { clear_ ? ClearSearch() : Search(); }),
                                       .id = "search",
                                       .x = 327,
                                       .y = kSearchY});
    clear_ = clear;
    View().Insert(searchButton_);
  }

  void Search() {
    // Until the first list has arrived there is nothing to search, so a press does nothing.
    if (State().HaltNav.Truthy() || !listed_) return;
    std::string text = core::LowerCase(core::CoolEdit_GetText(kSearchField));
    // Kept in lower case, for instance "ann" for a typed "Ann". NoResidents later reads it to tell
    // a search without matches from an area without residents.
    search_ = text;
    // The select button belongs to the unfiltered list: it is asked for when the text is empty and
    // turned off while a search narrows the list.
    ShowSelectButton(text.empty());
    if (!text.empty()) ShowSearchButton(true);
    ShowOnly(SearchRows(Residents(), text));
  }

  // The field is set before Search is called, because Search reads its text back from the field.
  // The button is turned back here since Search itself only switches it towards "Clear Search".
  void ClearSearch() {
    if (State().HaltNav.Truthy()) return;
    core::CoolEdit_SetText(kSearchField, "");
    ShowSearchButton(false);
    Search();
  }

  // Can be called from any state: it takes away both the waiting text and an earlier save button,
  // so repeated calls do not stack buttons. It serves the first build, a new list and a failed
  // save alike.
  void ShowSaveButton() {
    pleaseWait_.Remove();
    saveButton_.Remove();
    saveButton_ = core::WideButton4({.text = "Save Activity",
                                     .listener = OnRelease([this] { Save(); }),
                                     .id = "save",
                                     .x = 518,
                                     .y = kBulkBarTop + 118});
    BottomBar().Insert(saveButton_);
  }

  void OpenBuilder() override {
    // The finished text comes back through onBuilt, which looks up the comment field at that
    // moment and not when the builder opens.
    BulkRecordScreen::OpenBuilder(
        {.title = "Build your activity comment:",
         .responseCaption = "Select <ResidentPlural> response:",
         .actionsCaption = "Select the activities that were completed / observed / attempted:",
         .responses = Responses(),
         .actions = Actions(),
         .wording = ActivityWording(Worded("<ResidentNounL>")),
         .noResponse = {"No Response Selected", "Please select a <ResidentPluralL> response."},
         .rowToggles = true,
         .onBuilt = [this](const std::string& block) { core::SetMultiLineText(CommentField(), block, true); }});
  }

  // Every list that comes starts the form afresh; the search text stays.
  void ResidentsArrived() override {
    // From here on Search is allowed. Uploads are stopped before the slots are emptied, so that
    // progress from an abandoned save is not written onto a fresh slot. Without a comment field
    // the save button is left to BuildCommentStage.
    listed_ = true;
    uploads_.Stop();
    for (auto& slot : slots_) slot.Empty();
    if (CommentField() > 0) ShowSaveButton();
    ShowSelectButton(true);
  }

  void NoResidents() override {
    // With no search in force an empty list means there is nobody to record for, so the screen is
    // left.
    if (search_.empty()) {
      ShowAlert({"No Active <ResidentNoun>", "We are currently not monitoring any <ResidentNounL> for this area."});
      Ready();
      core::GoBack();
      return;
    }
    // The search is said in the alert as it was typed, not as wording.
    core::ShowSimpleAlert(
        Worded("No Matching <ResidentPlural>"),
        "Your search for '" + search_ + "' has not matched with any " + State().ResidentPluralL.Text() + ".");
    // Cleared after the alert has used it and before the new request: should that reply be empty
    // too, the branch above is taken and the screen closes, where otherwise it would go on asking.
    search_.clear();
    FetchResidents();
  }

  // The picture overlay, for one slot; a single ticked resident's body map
  // is offered in it.
  void OpenPictures(size_t slot) {
    if (State().OverlayShow.Truthy()) return;
    std::string guid;
    size_t ticked = 0;
    // The id of the first ticked resident is noted and the count goes on. With two ticked, ticked
    // ends at 2 and the id is not passed, as the overlay can offer one person's body map only.
    for (const auto& r : Residents())
      if (r.ticked && ++ticked == 1) guid = r.ClientGUID;
    platform::Params params =
        ticked == 1 && core::IsSafeServerId(guid) ? platform::MakeParams({{"ClientID", guid}}) : platform::MakeParams();
    // Reset before the overlay opens, because OverlayEnded hands its content to the slot and would
    // otherwise pick up the result of an earlier overlay.
    State().ReturnVariable = "";
    pictureSlot_ = slot;
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow("advancedImage", "fromRight", params);
    // If the overlay did not come up, the cover and the remembered slot are undone here instead of
    // waiting for OverlayEnded.
    if (!State().OverlayShow.Truthy()) {
      cover_.Remove();
      pictureSlot_.reset();
    }
  }

  void OverlayEnded(const std::string& overlay) override {
    BulkRecordScreen::OverlayEnded(overlay);
    cover_.Remove();
    // Other overlays, such as the builder, end here too, so both the name and a remembered slot
    // are needed before a result is taken.
    if (overlay == "advancedImage" && pictureSlot_) slots_[*pictureSlot_].Take(State().ReturnVariable.Text());
    pictureSlot_.reset();
  }

  // The pictures go up first, side by side; the record is posted once
  // every one has its id, and a failure gives the save back.
  void SaveChecked() override {
    saveButton_.Remove();
    pleaseWait_.Remove();
    pleaseWait_ = platform::NewText({.text = "Please Wait...", .font = "Arial-Bold", .size = 18, .color = theme::kInk});
    pleaseWait_.SetPosition(518, kBulkBarTop + 118);
    BottomBar().Insert(pleaseWait_);

    // One value per slot: 0 for nothing, the video's own number, or -1 until an upload has its id.
    // They are JSON values because uploaded ids arrive as text while the others are numbers.
    std::array<nlohmann::ordered_json, 2> ids = {0, 0};
    std::vector<core::ImageUpload> uploads;
    // Upload k belongs to slot uploadSlot[k]. With a video in the first slot and a picture in the
    // second, there is one upload and uploadSlot is {1}, so upload 0 fills ids[1].
    std::vector<size_t> uploadSlot;
    for (size_t i = 0; i < slots_.size(); ++i) {
      core::PictureSlot& slot = slots_[i];
      if (slot.holds() == core::PictureSlot::Holds::Video) {
        auto number = platform::ParseNumber(slot.Video());
        // A video number that cannot be parsed is sent as 0, the same as an empty slot.
        ids[i] = static_cast<long long>(number ? *number : 0);
      } else if (auto upload = slot.Upload(State().StaffIndex.Text())) {
        ids[i] = -1;
        uploads.push_back(*upload);
        uploadSlot.push_back(i);
      }
    }
    core::UploadThenPostOptions options{
        .pictures = uploads,
        .post =
            [this, ids, uploadSlot](const std::vector<std::string>& uploaded) mutable {
              for (size_t k = 0; k < uploaded.size() && k < uploadSlot.size(); ++k) ids[uploadSlot[k]] = uploaded[k];
              // The record is put together once the uploads are done, not when the save is tapped.
              MonitoringSave record = Record();
              record.extra["ImageID1"] = ids[0];
              record.extra["ImageID2"] = ids[1];
              PostRecord(MonitoringSavePostData(record), [this] { ShowSaveButton(); });
            },
        .failed = [this] { ShowSaveButton(); },
        .progress =
            [this, uploadSlot](size_t k, const core::NetworkResponseEvent& e) {
              // Without an estimate there is no share to show, and the division below would be by
              // zero. With 512 of 2048 bytes sent the share is 25.
              if (k >= uploadSlot.size() || e.bytesEstimated <= 0) return;
              double share = static_cast<double>(e.bytesTransferred) / static_cast<double>(e.bytesEstimated) * 100;
              slots_[uploadSlot[k]].ShowProgress("Loading..." + core::format_num(share) + "%");
            },
        .uploaded =
            [this, uploadSlot](size_t k, const std::string&) {
              if (k < uploadSlot.size()) slots_[uploadSlot[k]].ShowProgress("Completed !");
            }};
    // With nothing to upload the wait is skipped and the post step can follow at once.
    if (uploads.empty()) return uploads_.Start(std::move(options));
    platform::After(guard(), kUploadDelayMs,
                    [this, options = std::move(options)]() mutable { uploads_.Start(std::move(options)); });
  }

  // The size is tied to the ids array and the ImageID1 and ImageID2 fields in SaveChecked; another
  // slot means changing those too.
  std::array<core::PictureSlot, 2> slots_;
  // Set only while the picture overlay is open for that slot.
  std::optional<size_t> pictureSlot_;
  core::UploadThenPost uploads_;
  DisplayObject searchButton_, saveButton_, pleaseWait_, cover_;
  std::string search_;
  bool clear_ = false, listed_ = false;
};

platform::SceneRegistrar<Activities> registrar("activities");

}  // namespace
}  // namespace recording
