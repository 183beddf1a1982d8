// Adds a task to a checklist that the person may add to: a description, a
// priority and up to two photos. The photos go up first; the task is then
// created with the ids the server gave them. Success is handed to the
// screen beneath in ReturnVariable.
#include <array>
#include <memory>

#include "checklists/parts.h"
#include "core/link/uploads.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/note_box.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/loop.h"

namespace theme = core::theme;

namespace checklists {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The drop-downs and their frames start at kFieldX, while the captions, the note box and the first
// photo share the left edge at kLabelX.
constexpr double kLabelX = 150, kFieldX = 400;
// A photo is placed by its centre. At 532 with a height of 183 it runs from 440.5 to 623.5, below
// its caption at 414 and above its status line at 629.5.
constexpr double kPhotoWidth = 300, kPhotoHeight = 183, kPhotoY = 532;
constexpr double kPollMs = 500;
// The drop-downs keep the choice under these names, outside this object, so Check and Poll can
// read it by name alone. The names are cleared before a drop-down is built and again in Left, so
// that a choice from an earlier visit does not pass for a new one.
const char* kNames = "chkTaskChecklist";
const char* kPriorities = "chkTaskPriority";

// A photo slot: its place, its files and its upload id (0 none, -1 still
// to be uploaded, else the server's id of the picture).
struct Slot {
  // Counts from 1 while slots_ counts from 0, so callbacks look their slot up as slots_[n - 1].
  // The number also goes into the file names: slot 2 uses imagetmp2.jpg and imagetmp2_C.png, which
  // keeps the two slots apart on disk.
  int number = 1;
  double x = 0;
  long long uploadId = 0;
  // This flag alone decides whether Start uploads the slot. The picture file may still be on disk
  // after the photo was taken off the form.
  bool hasPhoto = false;
  DisplayObject shown, status;
  std::string File() const { return "imagetmp" + std::to_string(number) + ".jpg"; }
  // The snapshot that Start takes of the picture as it is shown. This is the file that is
  // uploaded, not the one the camera or the library wrote to File().
  std::string Captured() const { return "imagetmp" + std::to_string(number) + "_C.png"; }
  std::string Leftover() const { return "imagetmp" + std::to_string(number) + "_C.jpg"; }
};

// The work passes from callback to callback: the names arrive and build the form, Check asks for
// confirmation, Start begins the uploads, Uploading notes their results in slots_ and Poll posts
// the task. The uploads and the poll meet only in uploadId, so an upload must end either with an
// id there or in Failed; otherwise Poll goes on waiting.
class AddChecklistTask final : public core::OverlayScreen {
 public:
  AddChecklistTask()
      : OverlayScreen(
            {.title = "Add Checklist Task...", .window = {.left = 112, .top = 64, .width = 800, .height = 640}}) {}

 private:
  // Set to 0 on the way in, so that closing the overlay without a saved task reports nothing. Only
  // a successful save in Poll sets 1.
  void Opening(const Params&) override { State().ReturnVariable = 0; }

  void Show(platform::Phase phase) override {
    // BuildForm inserts its parts without removing older ones and resets the slots, so a second
    // Did phase must not fetch and build again.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    auto& s = State();
    FetchText("GetChecklistNames", {s.StaffIndex.Text(), s.AdminFlag.Text(), "0"}, [this](const std::string& reply) {
      ChoiceList names;
      // Field 3 must be exactly 1 for a checklist to be offered. A row where it is 0, empty or no
      // number is dropped.
      for (const Row& r : GetListDatasetFromResponse(reply, true, kRowSeparator, kColumnSeparator))
        if (r.MaybeNumber(3) == 1.0) names.push_back({r[1], r[2]});
      BuildForm(names);
    });
  }

  void Left() override {
    // The poll is stopped before description_ is released, because Poll reads the text through
    // that pointer.
    platform::Cancel(poll_);
    SuperDDRemoveListBox();
    ClearListValue(kNames);
    ClearListValue(kPriorities);
    description_.reset();
  }

  void BuildForm(const ChoiceList& names) {
    Body().Insert(
        launcher::look::Text("Checklist Name:", {.x = kLabelX, .y = 150, .size = 17, .font = "Poppins-Medium"}));
    ClearListValue(kNames);
    Body().Insert(FieldFrame(kFieldX, 162, 440, 40));
    Body().Insert(SuperDropDown({.width = 440,
                                 .left = kFieldX,
                                 .y = 162,
                                 .list = names,
                                 .name = kNames,
                                 .fontSize = 16,
                                 .boxHeight = 40,
                                 .modalTitle = "Checklist Name"}));
    Body().Insert(launcher::look::Text("Enter your task description:",
                                       {.x = kLabelX, .y = 196, .size = 17, .font = "Poppins-Medium"}));
    description_ = std::make_unique<core::NoteBox>(
        Body(), guard(), core::NoteBoxOptions{.left = kLabelX, .top = 226, .width = 560, .height = 96});
    Body().Insert(
        launcher::look::Text("Task Priority:", {.x = kLabelX, .y = 336, .size = 17, .font = "Poppins-Medium"}));
    ClearListValue(kPriorities);
    Body().Insert(FieldFrame(kFieldX, 348, 240, 40));
    ChoiceList priorities;
    // Both halves of a choice are the same words, so what GetListValue returns for the priority
    // can be posted as it stands, for example "Very High".
    for (const char* p : {"Urgent", "Very High", "High", "Medium", "Low"}) priorities.push_back({p, p});
    Body().Insert(SuperDropDown({.width = 240,
                                 .left = kFieldX,
                                 .y = 348,
                                 .list = priorities,
                                 .name = kPriorities,
                                 .fontSize = 16,
                                 .boxHeight = 40,
                                 .modalTitle = "Task Priority"}));
    Body().Insert(launcher::look::Text("Optional - Add Photos for this Task:",
                                       {.x = kLabelX, .y = 384, .size = 17, .font = "Poppins-Medium"}));
    // The x values are centres: slot 1 covers 150 to 450 and slot 2 covers 475 to 775, which
    // leaves 25 between them.
    slots_[0] = {.number = 1, .x = 300};
    slots_[1] = {.number = 2, .x = 625};
    for (Slot& slot : slots_) {
      Body().Insert(
          launcher::look::Text("Add Image " + std::to_string(slot.number) + ":",
                               {.x = slot.x - kPhotoWidth / 2, .y = 414, .size = 15, .color = theme::kSoftInk}));
      // Created empty now, so that Start, Upload and Uploading need only change its text.
      slot.status = launcher::look::Text("", {.x = slot.x - kPhotoWidth / 2,
                                              .y = kPhotoY + kPhotoHeight / 2 + 6,
                                              .size = 14,
                                              .font = "Poppins-Medium",
                                              .color = theme::kAccent});
      Body().Insert(slot.status);
      ShowPlaceholder(slot);
    }
    ShowAddButton();
  }

  // Removes the button and the waiting text before inserting a fresh button, so the two are not on
  // show together. Start does the reverse. The form comes through here when it is built, after a
  // failed upload and after a failed save.
  void ShowAddButton() {
    addButton_.Remove();
    wait_.Remove();
    addButton_ = launcher::look::ActionButton({.text = "Add Task", .x = 835, .y = 668, .onTap = [this] { Check(); }});
    Body().Insert(addButton_);
  }

  // Puts the slot back to having no photo, both at first and after a removal. The old picture
  // object goes, and with it the touch handler that asked about removing; the new one asks for a
  // photo instead.
  void ShowPlaceholder(Slot& slot) {
    slot.shown.Remove();
    slot.hasPhoto = false;
    slot.shown = platform::NewImage("Images/checklistAddPhoto.png", kPhotoWidth, kPhotoHeight);
    slot.shown.SetName("photo" + std::to_string(slot.number));
    slot.shown.SetPosition(slot.x, kPhotoY);
    int n = slot.number;
    slot.shown.OnTouch([this, n](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) AskForPhoto(n);
      return true;
    });
    Body().Insert(slot.shown);
  }

  void AskForPhoto(int n) {
    platform::Guard g = guard();
    ShowSimpleQuestion(g, n == 1 ? "Please Select" : "Take or Load Photo",
                       "Would you like to take a photo or load one from your photo library?",
                       [this, n](const DialogAnswer& a) {
                         if (a.button == 3) return;
                         Slot& slot = slots_[n - 1];
                         // Set before the camera or library opens and emptied in the callback
                         // whether or not a picture came back, so that a cancelled pick does not
                         // leave it set.
                         State().CameraLoaded = 1;
                         auto done = [this, n](bool ok) {
                           State().CameraLoaded = platform::Value();
                           if (ok) Captured(slots_[n - 1]);
                         };
                         // Button numbers follow the order of the labels: 1 takes a photo, 2 loads
                         // one, and 3 has already returned above. Both ways write to the same file
                         // and end in the same callback.
                         if (a.button == 1)
                           platform::TakePhoto(guard(), platform::CameraSide::Back, slot.File(), done);
                         else
                           platform::ChoosePhoto(guard(), slot.File(), done);
                       },
                       {"Take Photo", "Load Photo", "Cancel"});
  }

  void Captured(Slot& slot) {
    // Without a file the slot stays as it was, placeholder and flag included.
    if (!platform::FileExists(slot.File(), platform::Folder::Temporary)) return;
    slot.shown.Remove();
    slot.shown =
        platform::NewImageFile(platform::PathOf(slot.File(), platform::Folder::Temporary), kPhotoWidth, kPhotoHeight);
    slot.shown.SetName("photo" + std::to_string(slot.number));
    slot.shown.SetPosition(slot.x, kPhotoY);
    int n = slot.number;
    slot.shown.OnTouch([this, n](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) AskToRemove(n);
      return true;
    });
    Body().Insert(slot.shown);
    platform::RemoveFile(slot.Leftover(), platform::Folder::Temporary);
    slot.hasPhoto = true;
  }

  void AskToRemove(int n) {
    platform::Guard g = guard();
    ShowSimpleQuestion(g, "Remove Photo?", "Are you sure you want to remove this photo?",
                       [this, n](const DialogAnswer& a) {
                         if (a.button == 1) ShowPlaceholder(slots_[n - 1]);
                       },
                       {"Remove Photo", "Cancel"});
  }

  void Check() {
    // A value that is missing or no number reads as 0 and counts as no checklist chosen. The
    // checks stop at the first failure, so the user sees one alert at a time.
    if (GetListValue(kNames).NumberOr(0) == 0)
      return ShowSimpleAlert("No Checklist Selected", "You have not selected a Checklist.");
    // Five is the shortest text accepted: "Mop" is refused, "Clean" passes.
    if (description_->Text().size() < 5)
      return ShowSimpleAlert("No Task Entered", "Your have not entered any task text.");
    if (GetListValue(kPriorities).Text().empty())
      return ShowSimpleAlert("No Priority Selected", "You have not selected a priority.");
    platform::Guard g = guard();
    ShowSimpleQuestion(g, "Save Health Issue?", "Are you sure the information entered is correct?",
                       [this](const DialogAnswer& a) {
                         if (a.button == 1) Start();
                       });
  }

  // The uploads go first, side by side; a poll posts the task once every
  // photo has its id.
  void Start() {
    addButton_.Remove();
    wait_.Remove();
    wait_ = launcher::look::Text(
        "Please Wait...", {.x = 835, .y = 655, .size = 18, .font = "Poppins-Medium", .align = platform::Align::Center});
    Body().Insert(wait_);
    for (Slot& slot : slots_) {
      // The ids are reset on each start, so a retry uploads the photos again, including one that
      // had arrived before the other failed. A slot without a photo keeps 0, which is also what
      // gets posted for it.
      slot.uploadId = 0;
      slot.status.SetText("");
      if (!slot.hasPhoto) continue;
      // Marked as outstanding here rather than in Upload. Upload runs 200 ms later, and a slot
      // still at 0 would look to Poll like one without a photo.
      slot.uploadId = -1;
      slot.shown.Capture(platform::PathOf(slot.Captured(), platform::Folder::Temporary));
      int n = slot.number;
      platform::After(guard(), 200, [this, n] { Upload(slots_[n - 1]); });
    }
    // A timer from an earlier start is cancelled first, so that one poll runs at a time. Poll does
    // not rearm itself: the timer repeats until Poll or Failed cancels it. With no photos the
    // first tick, after 500 ms, posts the task.
    platform::Cancel(poll_);
    poll_ = platform::After(
        guard(), kPollMs, [this] { Poll(); }, 0);
  }

  void Upload(Slot& slot) {
    slot.status.SetText("Loading...");
    int n = slot.number;
    PostNetworkImage2(guard(), [this, n](const NetworkResponseEvent& e) { Uploading(slots_[n - 1], e); },
                      {.imageType = "CheckImage",
                       .imageId = std::to_string(n),
                       .staffIndex = State().StaffIndex.Text(),
                       .fileName = slot.Captured(),
                       .compressionRate = "1",
                       .progress = true});
  }

  // Every event of a slot's upload: its start, its progress, then its end
  // or its failure.
  void Uploading(Slot& slot, const NetworkResponseEvent& e) {
    // The first two tests let errors through whatever their phase, so a failure in the middle of
    // an upload reaches the error branch below.
    if (!e.isError && e.phase == "began") return;
    if (!e.isError && e.phase == "progress") {
      // Without a known total there is no percentage, and the division below would be by zero.
      // With 51200 of 204800 bytes sent the text reads "25.00%".
      if (e.bytesEstimated <= 0) return;
      char text[32];
      std::snprintf(text, sizeof text, "%.2f%%",
                    100.0 * static_cast<double>(e.bytesTransferred) / static_cast<double>(e.bytesEstimated));
      slot.status.SetText(text);
      return;
    }
    if (e.isError) {
      slot.status.SetText("");
      ShowSimpleAlert("Network Connection Error",
                      "There seems to be a problem connecting to Tendwick.  Please try again.");
      return Failed();
    }
    if (core::IsAccountRefused(e.response)) {
      slot.status.SetText("");
      core::ShowAccountNotActive();
      return Failed();
    }
    // The server answers with the picture's id; anything else means the
    // picture was not stored.
    auto id = platform::ParseNumber(trim(e.response));
    if (!id || *id <= 0) {
      slot.status.SetText("");
      ShowSimpleAlert("Upload Failed", "The photo could not be saved.  Please try again.");
      return Failed();
    }
    slot.status.SetText("Completed !");
    // Moving from -1 to a positive id is what releases Poll. With two photos the first to finish
    // changes nothing until the second has its id too.
    slot.uploadId = static_cast<long long>(*id);
  }

  // What was entered stays; the poll stops and "Add Task" is offered again.
  void Failed() {
    platform::Cancel(poll_);
    ShowAddButton();
  }

  void Poll() {
    for (const Slot& slot : slots_)
      if (slot.uploadId < 0) return;
    // Cancelled before the save begins, since another tick while the answer is awaited would post
    // the same task twice.
    platform::Cancel(poll_);
    std::string data = "ChecklistID=" + platform::EscapeForServer(GetListValue(kNames).Text()) +
                       "&Description=" + platform::EscapeForServer(description_->Text()) +
                       "&Priority=" + platform::EscapeForServer(GetListValue(kPriorities).Text()) +
                       "&StaffID=" + platform::EscapeForServer(State().StaffIndex.Text()) +
                       "&Image1ID=" + std::to_string(slots_[0].uploadId) +
                       "&Image2ID=" + std::to_string(slots_[1].uploadId);
    // The home answers with the new task's number.
    ConfirmAndSave({.command = "Checklist_CreateTask",
                    .postData = data,
                    .pageIsNoReply = true,
                    .accepted = [](const std::string& reply) { return platform::ParseNumber(trim(reply)).has_value(); },
                    .savedText = "Your task has been created.",
                    .goBack = false,
                    .onSaved =
                        [](const std::string&) {
                          // The result is set before the overlay is hidden, so that it is in place
                          // when the screen beneath takes over.
                          State().ReturnVariable = 1;
                          State().OverlayShow = false;
                          platform::HideOverlay(platform::Effect::SlideLeft, 400);
                        },
                    .failedTitle = kUnknownErrorTitle,
                    .failedText = kUnknownErrorText,
                    .onFailed = [this] { ShowAddButton(); }});
  }

  bool asked_ = false;
  std::array<Slot, 2> slots_;
  std::unique_ptr<core::NoteBox> description_;
  DisplayObject addButton_, wait_;
  platform::TimerHandle poll_;
};

platform::SceneRegistrar<AddChecklistTask> registrar("checkList_AddTask");

}  // namespace
}  // namespace checklists
