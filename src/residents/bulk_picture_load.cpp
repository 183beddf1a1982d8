// Stores up to ten pictures in one go, each with its comment, the residents
// it concerns and an activity flag. Saving uploads every picture side by
// side; once every upload has answered with its new id, one post sends all
// ten sections. An upload or a save that fails takes the wait cover away
// and leaves the form as it was, to be tried again.
#include <cstdio>
#include <functional>
#include <memory>

#include "core/link/builders.h"
#include "core/link/uploads.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace residents {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::Folder;

// The number of sections on the form and also of the numbered fields in the post, Comment1 to
// Comment10 and so on, so it cannot change without the server's agreement.
constexpr int kSections = 10;
// Section n starts at (n - 1) * 450 + 10 in the scroll view: section 1 at 10, section 3 at 910.
constexpr double kSectionStep = 450, kFrameX = 730, kFrameW = 400, kFrameH = 266;
// The sections' scroll view, under the band.
constexpr double kSectionsTop = 140, kSectionsHeight = 628;

// Names under which the dropdowns' choices are kept. The number keeps the sections apart, and
// Destroy clears the choices by the same names.
std::string Activity(int n) { return "txtActivity" + std::to_string(n); }
std::string QuickNote(int n) { return "txtQuickNote" + std::to_string(n); }

// The state of one section. Its switches write here, and checking, copying and posting read from
// here rather than from the widgets; only the comment stays in its text edit.
struct Section {
  bool picture = false;
  // "-1" means that no upload has answered with an id. Poll waits while a section with a picture
  // has it, and a section without a picture posts it.
  std::string imageId = "-1";
  // Set by OnUpload and acted on by Poll, which ends the wait for the whole form.
  bool failed = false;
  // One flag per resident, counted from 0, while residents_ counts its rows from 1: ticks[0]
  // belongs to residents_[1].
  std::vector<bool> ticks;
  bool activity = false;
  DisplayObject group, frame, status;
  platform::TableView list;
  bool listed = false;  // its list holds the residents
  platform::Switch activitySwitch;
};

// Show loads three lists and then builds the sections. Saving runs from OnSave through StartSaving
// to the uploads; their replies only mark the sections, and Poll reads those marks and either
// calls Post or gives the form back.
class BulkPictureLoad final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    DestroyMultiLineEdits();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox());
    View().Insert(StandardImage({.name = "uploadPictures2.png", .x = 90, .y = 110}));
    View().Insert(core::PlacedText(
        "Load up to 10 pictures at a time",
        {.x = 130, .y = 110, .size = 20, .font = "Arial-Bold", .color = platform::colors::kWhite, .anchorY = 0.5}));
    // The button is there before the lists have loaded; OnSave ignores it until the sections
    // exist.
    View().Insert(WideButton({.text = "Save Pictures",
                              .listener = [this](const platform::TouchEvent& e) { return OnSave(e); },
                              .id = "save",
                              .x = 900,
                              .y = 110}));
  }

  // The residents, the shortcut notes and the activities in turn, then the
  // sections.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    const core::DataSetOptions pipes{.rowSeparator = "|", .columnSeparator = "¬"};
    // The sections are built only in the last step, because the dropdowns and the tick vectors are
    // sized from these replies.
    LoadInOrder({.steps = {{.command = "AllResidents2",
                            .parameters = [] { return std::vector<std::string>{State().StaffIndex.Text()}; },
                            .readRows = Into(residents_),
                            .shape = pipes},
                           {.command = "GetShortcutNotes", .readRows = Into(notes_), .shape = pipes},
                           {.command = "MonComments",
                            .parameters = [] { return std::vector<std::string>{"Activity"}; },
                            .readRows = Into(activities_),
                            .shape = pipes}},
                 .done = [this] { BuildSections(); }});
  }

  // Makes a reader that copies a reply into the given rows. It keeps a reference, so it must be
  // handed members that outlive the load, not locals.
  static std::function<bool(const Rows&)> Into(Rows& rows) {
    return [&rows](const Rows& reply) {
      rows = reply;
      return true;
    };
  }

  void Destroy() override {
    SuperDDRemoveListBox();
    DestroyMultiLineEdits();
    // The dropdown choices are kept by name and not in this object, so they have to be cleared one
    // by one when the screen goes.
    for (int n = 1; n <= kSections; ++n) {
      ClearListValue(Activity(n));
      ClearListValue(QuickNote(n));
    }
  }

  // Building.

  void BuildSections() {
    scroll_ = platform::ScrollView({.left = 0,
                                    .top = kSectionsTop,
                                    .width = 1024,
                                    .height = kSectionsHeight,
                                    .scrollHeight = kSectionStep * kSections + 20,
                                    .horizontalScrollDisabled = true,
                                    .backgroundColor = std::nullopt});
    View().Insert(scroll_.View());
    auto& s = State();
    // Every section offers the same two lists, kept once.
    auto activities = std::make_shared<ChoiceList>(), notes = std::make_shared<ChoiceList>();
    // The value of a choice is its row number, counted from 1 as the rows are, so a chosen value
    // leads straight back to its row.
    for (size_t i = 1; i <= activities_.size(); ++i) activities->push_back({static_cast<int>(i), activities_[i][1]});
    for (size_t i = 1; i <= notes_.size(); ++i) notes->push_back({static_cast<int>(i), notes_[i][1]});
    // The vector gets its full size before any callback is made. Callbacks hold the section number
    // and look the section up when they run, rather than holding a reference into the vector.
    sections_.assign(kSections, Section{});
    for (int n = 1; n <= kSections; ++n) {
      Section& sec = sections_[n - 1];
      sec.ticks.assign(residents_.size(), false);
      double top = (n - 1) * kSectionStep + 10;
      sec.group = platform::NewGroup();
      sec.group.SetY(top);
      scroll_.Content().Insert(sec.group);
      sec.group.Insert(
          core::PlacedText("Select 1 or More " + s.ResidentNoun.Text() + ":",
                           {.x = 24, .y = 18, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
      // Sets every tick of the section and redraws its list from them. It works on the flags and
      // not on the rows' switches, so residents scrolled out of sight are included: with three
      // residents, on gives true, true, true.
      platform::Switch all = CreateOnOffButton(
          {.left = 330, .top = 2, .id = "all" + std::to_string(n), .onSwitch = [this, n](const SwitchEvent& e) {
             auto& t = sections_[n - 1].ticks;
             t.assign(t.size(), e.isOn);
             sections_[n - 1].list.ReloadData();
           }});
      sec.group.Insert(all.View());
      sec.list = CreateListView(
          {.left = 24, .top = 40, .width = 420, .height = 240, .onRowRender = [this, n](const platform::TableRow& row) {
             DrawResident(n, row);
           }});
      sec.group.Insert(sec.list.View());
      sec.group.Insert(core::PlacedText(
          "Activity:", {.x = 24, .y = 310, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
      // Choosing an activity replaces the comment with a sentence about it and turns the activity
      // flag on. The field is set as well as the switch, so the flag does not depend on SetState
      // calling the switch's listener.
      sec.group.Insert(SuperDropDown({.parent = sec.group,
                                      .width = 240,
                                      .left = 110,
                                      .y = 310,
                                      .sharedList = activities,
                                      .name = Activity(n),
                                      .selectFunction = [this, n](const std::string&, double, double) {
                                        SetMultiLineText(n, "[First Name] has completed the following activity: " +
                                                                GetListText(Activity(n), "").Text());
                                        sections_[n - 1].activity = true;
                                        sections_[n - 1].activitySwitch.SetState(true);
                                      }}));
      sec.activitySwitch = CreateYesNoButton(
          {.left = 370, .top = 293, .id = "activity" + std::to_string(n), .onSwitch = [this, n](const SwitchEvent& e) {
             sections_[n - 1].activity = e.isOn;
           }});
      sec.group.Insert(sec.activitySwitch.View());
      sec.group.Insert(core::PlacedText(
          "Quick Note:", {.x = 24, .y = 356, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
      // Choosing a quick note replaces whatever the comment held. The list shows column 1 of the
      // note's row and the comment receives column 2.
      sec.group.Insert(SuperDropDown({.parent = sec.group,
                                      .width = 290,
                                      .left = 130,
                                      .y = 356,
                                      .sharedList = notes,
                                      .name = QuickNote(n),
                                      .selectFunction = [this, n](const std::string&, double, double) {
                                        auto index = GetListValue(QuickNote(n)).Number();
                                        // With no number chosen the comment is left alone;
                                        // otherwise the number is the row of notes_ itself, with
                                        // nothing to add or take off.
                                        if (index) SetMultiLineText(n, notes_[static_cast<size_t>(*index)][2]);
                                      }}));
      // The white frame is 6 units larger than the picture, so a 3 unit border shows around it. It
      // goes in before the picture, which must lie on top.
      DisplayObject frame = platform::NewRect(kFrameX, 150, kFrameW + 6, kFrameH + 6);
      frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 2);
      sec.group.Insert(frame);
      // Needs the section's group to exist, since the placeholder is inserted into it.
      ShowPlaceholder(n);
      sec.group.Insert(core::PlacedText(
          "Picture Comment:",
          {.x = kFrameX - kFrameW / 2, .y = 310, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
      // The edit is given no number here, yet the rest of the code reaches it as edit n. Keep one
      // edit per section, made in section order, or comments would end up with the wrong pictures.
      sec.group.Insert(MultilineLabelEdit({.x = kFrameX - kFrameW / 2,
                                           .y = 362,
                                           .width = kFrameW,
                                           .height = 60,
                                           .fontSize = 14,
                                           .title = "Picture Comment"})
                           .group);
      sec.group.Insert(StandardImage(
          {.name = "copyIcon.png", .x = 972, .y = 410, .listener = [this, n](const platform::TouchEvent& e) {
             if (e.phase == platform::TouchPhase::Ended && !State().NetworkCallOn.Truthy()) AskCopy(n);
             return true;
           }}));
      DisplayObject line = platform::NewRect(512, 440, 980, 2);
      line.SetFill(theme::kLine);
      sec.group.Insert(line);
    }
    // A section's list of residents is filled once the section comes within
    // a view's height of the view: ten lists of a long reply at once would
    // hold ten copies of it.
    ListSectionsNear(scroll_.ContentPosition().y);
    scroll_.AddMovedListener(guard(), [this](const platform::Point& at) { ListSectionsNear(at.y); });
  }

  // The offset becomes negative as the content moves up, so adding it gives the section's top as
  // seen from the top of the view. At -1000, section 4 is at 360.
  void ListSectionsNear(double offsetY) {
    for (int n = 1; n <= kSections; ++n) {
      Section& sec = sections_[n - 1];
      double top = (n - 1) * kSectionStep + 10 + offsetY;
      if (sec.listed || top > 2 * kSectionsHeight || top + kSectionStep < -kSectionsHeight) continue;
      // Marked for good, so scrolling back does not insert the residents a second time.
      sec.listed = true;
      LoadStandardListView(sec.list, residents_.size(), {.rowHeight = 40});
    }
  }

  // Draws one resident's row from the section's ticks. The switch is made anew on each drawing, so
  // a choice survives scrolling and reloading only because it is kept in ticks.
  void DrawResident(int n, const platform::TableRow& row) {
    size_t i = static_cast<size_t>(row.index);
    // Rows beyond the last resident stay blank instead of reading past the end of the rows.
    if (i > residents_.size()) return;
    DisplayObject group = row.group;
    group.Insert(core::PlacedText(residents_[i][2],
                                  {.x = 12, .y = row.height / 2, .size = 15, .color = theme::kNavy, .anchorY = 0.5}));
    // Row i reads and writes ticks[i - 1]: the third row shows residents_[3] and ticks[2].
    platform::Switch tick =
        CreateYesNoButton({.left = 370,
                           .top = row.height / 2 - 17,
                           .id = "res" + std::to_string(n) + "_" + std::to_string(i),
                           .initState = static_cast<bool>(sections_[n - 1].ticks[i - 1]),
                           .onSwitch = [this, n, i](const SwitchEvent& e) { sections_[n - 1].ticks[i - 1] = e.isOn; }});
    group.Insert(tick.View());
  }

  // Pictures.

  void ShowPlaceholder(int n) {
    // Used both to set a section up and to take its picture away. Clearing the picture flag is
    // what makes the checks, the uploads and Poll pass the section over.
    Section& sec = sections_[n - 1];
    sec.frame.Remove();
    sec.picture = false;
    sec.imageId = "-1";
    sec.frame = platform::NewImage("Images/blankImage2.png", kFrameW, kFrameH);
    sec.frame.SetPosition(kFrameX, 150);
    // The touch listener belongs to the image just made, so an empty section asks for a picture
    // and a filled one, with the listener from ShowPicture, asks whether to remove it.
    sec.frame.OnTouch([this, n](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended && !State().NetworkCallOn.Truthy()) AskForPicture(n);
      return true;
    });
    sec.group.Insert(sec.frame);
  }

  void AskForPicture(int n) {
    platform::Guard g = guard();
    ShowSimpleQuestion(g, "Take or Load Photo", "Would you like to take a photo or load one from your photo library?",
                       [this, n](const DialogAnswer& a) {
                         if (a.button == 3) return;
                         // The file name carries the section number, so a picture taken for one
                         // section does not overwrite that of another.
                         std::string file = "imagetmp" + std::to_string(n) + ".jpg";
                         // Runs for success and failure alike. CameraLoaded is cleared first in
                         // both cases, and the placeholder stays unless the file is really there.
                         auto done = [this, n, file](bool ok) {
                           State().CameraLoaded = platform::Value();
                           if (ok && platform::FileExists(file, Folder::Temporary)) ShowPicture(n, file);
                         };
                         // Set before the camera or library opens, because the callback is what
                         // clears it again.
                         State().CameraLoaded = 1;
                         if (a.button == 1)
                           platform::TakePhoto(guard(), platform::CameraSide::Back, file, done);
                         else
                           platform::ChoosePhoto(guard(), file, done);
                       },
                       {"Take Photo", "Load", "Cancel"});
  }

  void ShowPicture(int n, const std::string& file) {
    Section& sec = sections_[n - 1];
    sec.frame.Remove();
    sec.frame = platform::NewImageFile(platform::PathOf(file, Folder::Temporary), kFrameW, kFrameH);
    sec.frame.SetPosition(kFrameX, 150);
    sec.frame.SetName("sectionPicture" + std::to_string(n));
    sec.picture = true;
    // A new picture must not keep the id of one uploaded before it, or Poll would take it for
    // finished.
    sec.imageId = "-1";
    platform::Guard g = guard();
    sec.frame.OnTouch([this, n, g](const platform::TouchEvent& e) {
      if (e.phase != platform::TouchPhase::Ended || State().NetworkCallOn.Truthy()) return true;
      NativeReplaceQuestion(g, "Remove Photo?", "Are you sure you want to remove this photo?",
                            [this, n](const DialogAnswer& a) {
                              // Taking the picture away brings the placeholder back, whose touch
                              // asks for a new one. The ticks, the comment and the activity flag
                              // stay.
                              if (a.index == 1) ShowPlaceholder(n);
                            });
      return true;
    });
    sec.group.Insert(sec.frame);
  }

  // Copies the ticks, the activity flag and the comment to other sections. Pictures and the
  // dropdowns' own choices stay where they are.
  void AskCopy(int n) {
    platform::Guard g = guard();
    ShowSimpleQuestion(g, "How do you want to copy this section?", "You can choose how you want to copy this section.",
                       [this, n](const DialogAnswer& a) {
                         for (int to = 1; to <= kSections; ++to) {
                           // From section 4, "Once Below" gives 5, "All Below" gives 5 to 10 and
                           // "All Sections" gives all but 4. "Cancel" is button 4 and matches
                           // nothing, as does "Once Below" from section 10, where there is no
                           // section 11.
                           bool copy = (a.button == 1 && to == n + 1) || (a.button == 2 && to > n) ||
                                       (a.button == 3 && to != n);
                           if (!copy) continue;
                           // The vectors can be copied whole because each section has one tick per
                           // resident in the same order.
                           sections_[to - 1].ticks = sections_[n - 1].ticks;
                           sections_[to - 1].activity = sections_[n - 1].activity;
                           sections_[to - 1].activitySwitch.SetState(sections_[n - 1].activity);
                           SetMultiLineText(to, GetMultiLineText(n));
                         }
                         // The lists show the ticks as they were last drawn, so they must be drawn
                         // again after the copy.
                         for (auto& sec : sections_) sec.list.ReloadData();
                       },
                       {"Once Below", "All Below", "All Sections", "Cancel"});
  }

  // Saving.

  bool OnSave(const platform::TouchEvent& e) {
    // The sections are empty until the three lists have loaded, so an early tap on the button does
    // nothing.
    if (e.phase != platform::TouchPhase::Ended || State().NetworkCallOn.Truthy() || sections_.empty()) return true;
    auto& s = State();
    bool any = false;
    for (int n = 1; n <= kSections; ++n) {
      const Section& sec = sections_[n - 1];
      // Only sections with a picture are checked; a comment or ticks without one do not hold up
      // the save.
      if (!sec.picture) continue;
      any = true;
      if (GetMultiLineText(n).empty()) {
        ShowSimpleAlert("No Comments Loaded", "You must enter a comment against each picture you want to load.");
        return true;
      }
      // Also true when there are no residents at all, as an empty vector has no tick to find. The
      // first section that fails ends the check, so one alert is shown at a time.
      if (std::find(sec.ticks.begin(), sec.ticks.end(), true) == sec.ticks.end()) {
        ShowSimpleAlert("No " + s.ResidentNoun.Text() + " Selected",
                        "Against each picture you must select at least one " + s.ResidentNounL.Text() + ".");
        return true;
      }
    }
    if (!any) {
      ShowSimpleAlert("No Pictures Loaded",
                      "You have not loaded any pictures.  This page can only be used to load pictures.");
      return true;
    }
    StartSaving();
    return true;
  }

  // Puts the cover up, clears the marks of an earlier try, starts the polling and then the
  // uploads. It relies on the checks in OnSave, so at least one section has a picture.
  void StartSaving() {
    cover_ = FadeScreen();
    DisplayObject panel = platform::NewRoundedRect(512, 384, 520, 400, 12);
    panel.SetFill(platform::colors::kWhite);
    cover_.Insert(panel);
    cover_.Insert(core::PlacedText(
        "Saving Pictures - Please Wait...",
        {.x = 282, .y = 214, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    View().Insert(cover_);
    for (int n = 1; n <= kSections; ++n) {
      Section& sec = sections_[n - 1];
      // A mark left from a failed try would make the first Poll end this one at once.
      sec.failed = false;
      // One line per section, 30 units apart: section 1 at 250, section 10 at 520, inside the
      // panel that ends at 584.
      sec.status = core::PlacedText(
          "", {.x = 282, .y = 250.0 + (n - 1) * 30, .size = 15, .color = theme::kNavy, .anchorY = 0.5});
      cover_.Insert(sec.status);
      SetStatus(n, sec.picture ? "" : "Not present.");
    }
    // Repeats until Poll or StopSaving cancels it. The upload replies never post anything
    // themselves, so the decision to go on is made in one place.
    poll_ = platform::After(
        guard(), 800, [this] { Poll(); }, 0);
    // A loop of its own, so each section's status line exists before an upload can report to it.
    for (int n = 1; n <= kSections; ++n) {
      Section& sec = sections_[n - 1];
      if (!sec.picture) continue;
      std::string capture = "imagetmp" + std::to_string(n) + "_C.png";
      // What is uploaded is a capture of the picture as the form shows it, not the photo file. The
      // "_C" name leaves that file untouched, and the capture has to be made before the upload
      // that names it.
      sec.frame.Capture(platform::PathOf(capture, Folder::Temporary));
      PostNetworkImage2(guard(), [this, n](const NetworkResponseEvent& e) { OnUpload(n, e); },
                        {.imageType = "Note",
                         .imageId = std::to_string(n),
                         .staffIndex = State().StaffIndex.Text(),
                         .fileName = capture,
                         .compressionRate = "1",
                         .progress = true});
    }
  }

  void SetStatus(int n, const std::string& status) {
    sections_[n - 1].status.SetText("Saving Pcture " + std::to_string(n) + " : " + status);
  }

  // Called repeatedly for one upload, with progress and then with the end. A failure here only
  // marks the section; taking the cover away is left to Poll.
  void OnUpload(int n, const NetworkResponseEvent& e) {
    Section& sec = sections_[n - 1];
    if (e.isError) {
      sec.failed = true;
      ShowSimpleAlert("Network Connection Error",
                      "There seems to be a problem connecting to Tendwick.  Please try again.");
      return;
    }
    if (e.phase == "progress") {
      // Without an estimate there is nothing to divide by and the line stays as it is. With 50 of
      // 200 bytes sent it reads "Loading...25.00%".
      if (e.bytesEstimated > 0) {
        char pct[32];
        std::snprintf(pct, sizeof pct, "%.2f",
                      100.0 * static_cast<double>(e.bytesTransferred) / static_cast<double>(e.bytesEstimated));
        SetStatus(n, std::string("Loading...") + pct + "%");
      }
      return;
    }
    if (e.phase != "ended") return;
    // Tested before the reply is read as a number, or a refused account would be reported as an
    // unknown error.
    if (core::IsAccountRefused(e.response)) {
      sec.failed = true;
      ReplyIsUsable(e);
      return;
    }
    auto id = platform::ParseNumber(trim(e.response));
    // A reply that is no number, or is -1 or less, counts as a failure: "57" with a line break
    // after it passes, "-1" does not.
    if (!id || *id <= -1) {
      sec.failed = true;
      ShowSimpleAlert("unknown Error", "There was an unknown error saving your record.  Please contact support.");
      return;
    }
    SetStatus(n, "Completed !");
    // This is what Poll waits for. The id is kept as text because it goes into the post unchanged.
    sec.imageId = trim(e.response);
  }

  // Looks at all sections together. With pictures in 1 and 3, ids "57" and "-1" mean waiting on;
  // once 3 has its id as well, the post goes out.
  void Poll() {
    bool failed = false, ready = true;
    for (const auto& sec : sections_) {
      failed |= sec.failed;
      // Sections without a picture keep "-1" for good, so they must not count here or the wait
      // would never end.
      if (sec.picture) ready &= sec.imageId != "-1";
    }
    // Failure is tested first, so one failed upload ends the wait even while others have still to
    // answer.
    if (failed) {
      StopSaving();
      return;
    }
    if (!ready) return;
    // The timer goes before the post, or its next turn would find the ids still there and post a
    // second time.
    platform::Cancel(poll_);
    Post();
  }

  // The form stays as it was for another try.
  void StopSaving() {
    // Also reached when the post itself fails, by which time Poll has already cancelled the timer.
    platform::Cancel(poll_);
    cover_.Remove();
  }

  // Sends the ten sections whether or not they have a picture; one without goes out with "-1" as
  // its image.
  void Post() {
    NetworkParamsBuilder body(true);
    body.Append("StaffIndex", State().StaffIndex);
    for (int n = 1; n <= kSections; ++n) body.Append("Comment" + std::to_string(n), GetMultiLineText(n));
    for (int n = 1; n <= kSections; ++n) {
      std::string list;
      const Section& sec = sections_[n - 1];
      // Lists column 1 of each ticked resident with a comma after each, the last included. Ticks
      // true, false, true over 12, 15, 19 give "12,19,", and no ticks give an empty list.
      for (size_t i = 0; i < sec.ticks.size(); ++i)
        if (sec.ticks[i]) list += residents_[i + 1][1] + ",";
      body.AppendRaw("Reslist" + std::to_string(n), list);
    }
    for (int n = 1; n <= kSections; ++n) body.AppendRaw("Image" + std::to_string(n), sections_[n - 1].imageId);
    for (int n = 1; n <= kSections; ++n)
      body.AppendRaw("ActFlag" + std::to_string(n), sections_[n - 1].activity ? "1" : "0");
    ConfirmAndSave({.command = "SavePictures",
                    .postData = body.postString(),
                    .savedText = "Your picture details have been saved.",
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support.",
                    .onFailed = [this] { StopSaving(); }});
  }

  // The ticks refer to residents_ by position, so these rows must not change once the sections are
  // built.
  Rows residents_, notes_, activities_;
  std::vector<Section> sections_;
  platform::ScrollView scroll_;
  DisplayObject cover_;
  platform::TimerHandle poll_;
};

platform::SceneRegistrar<BulkPictureLoad> registrar("bulkPictureLoad");

}  // namespace
}  // namespace residents
