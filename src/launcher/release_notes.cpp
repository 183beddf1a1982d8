// The overlay "App Release Notes": the releases the server knows, the
// founder's comment on each and the changes in it, and "Mark as Read".
#include "launcher/release_notes.h"
#include "core/toolkit/picture_buttons.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/images.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "launcher/choice_box.h"
#include "launcher/look.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// Holds the text of the version whose notes were last marked as read.
constexpr const char* kFile = "updatePopup.txt";
// The list covers x 140 to 880 and y 390 to 590, so two notes of 100 units fit in view.
constexpr double kListLeft = 140, kListTop = 390, kListWidth = 740, kListHeight = 200, kNoteHeight = 100;

// One release from GetUpdateList. The replies are taken in the server's order, and the last row
// counts as the newest.
struct ReleaseRow {
  std::string version, narrative;
};
struct PatchNoteRow {
  std::string Title, Info;
};

// The rows of a release-notes reply: line ends dropped, "&amp;" read as
// "&", unescaped, then cut at "Æ" and "ç".
Rows ReadNotes(const std::string& reply) {
  std::string text = reply;
  // Each search starts again at the front, so a sequence formed by joining the text around an
  // erased one is dropped too. The text shrinks by 6 each time, so the loop ends.
  for (size_t at; (at = text.find("&#x0D;")) != std::string::npos;) text.erase(at, 6);
  // Stepping past the new "&" decodes each place once: "&amp;amp;" becomes "&amp;" and not "&".
  for (size_t at = 0; (at = text.find("&amp;", at)) != std::string::npos; ++at) text.replace(at, 5, "&");
  text = platform::Unescape(text);
  Rows rows;
  // Cutting comes after unescaping, so the separators are looked for in the decoded text.
  for (const auto& row : split(text, kRowSeparator)) rows.Add(Row(split(row, kColumnSeparator)));
  return rows;
}

// DownloadPrompt relies on these two names: after this test it takes whatever is not "Win" to be a
// Mac.
bool OnDesktop() {
  std::string p = platform::PlatformName();
  return p == "Win" || p == "Mac OS X";
}

// Loads in two chained requests, first the releases and then the notes of the newest, and builds
// the window once both have answered. After that, choosing a version replaces the founder's
// comment and the list of notes and leaves the rest standing. The notes on show are drawn from
// notes_ as they are needed, so that vector, the scroll view and shownNotes_ have to change
// together, in the order ShowNotes keeps.
class ReleaseNotes final : public core::OverlayScreen {
 public:
  ReleaseNotes()
      : OverlayScreen({.title = "App Release Notes", .window = {.left = 112, .top = 64, .width = 800, .height = 640}}) {
  }

 private:
  void Show(platform::Phase phase) override {
    // Asks when the screen has finished appearing, and once per screen object: a second showing
    // sends no new requests.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    std::string system = State().SystemCode.Text();
    FetchText("GetUpdateList", {system}, [this, system](const std::string& reply) {
      for (const Row& row : ReadNotes(reply)) releases_.push_back({row[1], row[2]});
      // With no releases the second request still goes out, with an empty version, so the window
      // is built in that case too.
      std::string latest = releases_.empty() ? "" : releases_.back().version;
      FetchText("GetUpdateInfo", {system, latest}, [this](const std::string& info) {
        Build(ReadNotes(info));
        Ready();
      });
    });
  }

  void Left() override { versions_.reset(); }

  // releases_ may be empty here, so each use of its last element is guarded; back() on an empty
  // vector is undefined.
  void Build(const Rows& notes) {
    DisplayObject portrait = StandardImage({.name = "founder.png", .x = 192, .y = 212});
    Body().Insert(portrait);
    portrait.OnTouch(core::OnRelease([this] { CountPortraitPress(); }));
    Body().Insert(look::Text("Comment from " + GetConfig().founderName + ", Tendwick Founder, on this version:",
                             {.x = 262, .y = 148, .width = 610, .size = 15, .font = "Poppins-Medium"}));
    DisplayObject box = platform::NewRect(571, 240, 620, 100);
    box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    Body().Insert(box);
    ShowNarrative(releases_.empty() ? "" : releases_.back().narrative);

    Body().Insert(look::Text("Release Version:", {.x = 140, .y = 326, .font = "Poppins-Medium"}));
    std::vector<Choice> choices;
    for (const auto& r : releases_) choices.push_back({r.version, r.version});
    // The newest release is chosen at first: with 3 releases that is index 2. The test for empty
    // matters because size() - 1 is unsigned and would wrap to a huge index.
    versions_ = std::make_unique<ChoiceBox>(
        Body(), ChoiceBoxOptions{.left = 310,
                                 .centreY = 340,
                                 .width = 180,
                                 .choices = choices,
                                 .chosen = choices.empty() ? 0 : choices.size() - 1,
                                 .onSelect = [this](const Choice& c) { ChooseVersion(c.value); }});
    Body().Insert(look::Text("This device is on version " + State().VersionNumber.Text(), {.x = 520, .y = 326}));
    if (!releases_.empty()) DownloadPrompt(releases_.back().version);

    // Centred at (510, 490) and 744 by 204, so it reaches 2 units beyond the list on each side. It
    // goes in before ShowNotes adds the list, which belongs on top of its white fill.
    DisplayObject border =
        platform::NewRect(kListLeft + kListWidth / 2, kListTop + kListHeight / 2, kListWidth + 4, kListHeight + 4);
    border.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 2);
    Body().Insert(border);
    // An empty reply for the newest release leaves the list blank, whereas ChooseVersion passes
    // true and gets the "no patch notes" line.
    ShowNotes(notes, false);
    Body().Insert(look::ActionButton({.text = "Mark as Read", .x = 800, .y = 652, .onTap = [this] { MarkRead(); }}));
  }

  // Takes the old text away first, as it would otherwise stay under the new one. The new text
  // spans 271 to 871 by 196 to 284, inside the box Build draws from 261 to 881 by 190 to 290.
  void ShowNarrative(const std::string& text) {
    narrative_.Remove();
    narrative_ = platform::NewText(
        {.text = text, .width = 600, .height = 88, .font = "Arial", .size = 15, .color = theme::kInk});
    narrative_.SetAnchor(0, 0).SetPosition(271, 196);
    Body().Insert(narrative_);
  }

  // On Windows and macOS a device on an older version may download the new one.
  void DownloadPrompt(const std::string& latest) {
    // The versions are compared as numbers: 4.2 here against 4.5 shows the prompt, an equal or
    // higher one does not. If either is not a number there is no prompt.
    auto mine = platform::ParseNumber(State().VersionNumber.Text()), newest = platform::ParseNumber(latest);
    if (!OnDesktop() || !mine || !newest || *mine >= *newest) return;
    // Shared by the picture and the warning text. It returns true for every phase but opens the
    // browser at Ended, so one touch opens it once.
    auto open = [](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) platform::OpenInBrowser(GetConfig().downloadUrl);
      return true;
    };
    Body().Insert(StandardImage({.name = "downloadButton.png", .x = 560, .y = 690, .listener = open}));
    std::string system = platform::PlatformName() == "Win" ? "Windows" : "Mac";
    DisplayObject warning =
        look::Text("Your " + system + " Version is out of date!\nClick here to download the new version!",
                   {.x = 140, .y = 665, .size = 14, .color = theme::kWarning});
    warning.OnTouch(open);
    Body().Insert(warning);
  }

  void ShowNotes(const Rows& notes, bool sayWhenEmpty) {
    // The drawn rows go before the view that holds them and before notes_ is refilled, because
    // their `make` callback reads notes_ by index.
    shownNotes_.Clear();
    list_.View().Remove();
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .horizontalScrollDisabled = true});
    Body().Insert(list_.View());
    // Returning here leaves the old notes_ in place, which does no harm as shownNotes_ has been
    // cleared and nothing draws from them.
    if (notes.empty() && sayWhenEmpty) {
      list_.Content().Insert(look::Text("no patch notes to show!", {.x = 14, .y = 12, .size = 16}));
      return;
    }
    // A note every 100 units; only the notes on show, or near it, are drawn.
    notes_.clear();
    for (const Row& row : notes) notes_.push_back({row[1], row[2]});
    // The list ends at the foot of the last note's text.
    double bottom = 0;
    if (!notes_.empty()) {
      // The last note is drawn once just to measure it, then removed. If its text ends at 70,
      // bottom is 70 - 100 = -30, so three notes scroll over 270 units and not 300.
      DisplayObject last = Note(notes_.back());
      bottom = last.ContentBounds().yMax - kNoteHeight;
      last.Remove();
    }
    shownNotes_ = core::RowsInView(list_, {.count = notes_.size(),
                                           .rowHeight = kNoteHeight,
                                           .viewHeight = kListHeight,
                                           .bottom = bottom,
                                           .make = [this](size_t i) { return Note(notes_[i]); }});
    core::ShowScrollCue(list_, platform::colors::kWhite);
  }

  // Laid out from the group's own origin, which is why ShowNotes can measure it unplaced. The info
  // text runs from 36 to 94, inside the 100 units of a row, and both texts end at x 726, 14 short
  // of the list's width.
  static DisplayObject Note(const PatchNoteRow& note) {
    DisplayObject group = platform::NewGroup();
    group.Insert(look::Text("\u25A0 " + note.Title,
                            {.x = 14, .y = 8, .width = kListWidth - 28, .size = 16, .font = "Arial-Bold"}));
    DisplayObject info = platform::NewText({.text = note.Info,
                                            .width = kListWidth - 44,
                                            .height = 58,
                                            .font = "Arial",
                                            .size = 14,
                                            .color = theme::kSoftInk});
    info.SetAnchor(0, 0).SetPosition(30, 36);
    group.Insert(info);
    return group;
  }

  void ChooseVersion(const std::string& version) {
    // The comment and the notes are changed together when the reply comes, so until then the
    // previous version's pair stays on show. `version` is captured by value because the reply
    // outlives the call.
    FetchText("GetUpdateInfo", {State().SystemCode.Text(), version}, [this, version](const std::string& reply) {
      for (const auto& r : releases_)
        if (r.version == version) {
          ShowNarrative(r.narrative);
          break;
        }
      ShowNotes(ReadNotes(reply), true);
    });
  }

  void CountPortraitPress() {
    if (++portraitPresses_ < 10) return;
    // Reset before the test below, so ten presses made while the second picture is up are used up
    // without effect.
    portraitPresses_ = 0;
    if (second_) return;
    second_ = StandardImage({.name = "founder2.png", .x = 192, .y = 212});
    Body().Insert(second_);
    // The timer is tied to the screen's guard because its callback uses members of the screen.
    platform::After(guard(), 3000, [this] {
      second_.Remove();
      // Set back to an empty object so that the test of second_ lets the picture appear again.
      second_ = DisplayObject();
    });
  }

  void MarkRead() {
    // A failed write is reported on stderr and the window closes all the same; the file then does
    // not record this version as read.
    if (!MarkReleaseNotesRead()) std::fprintf(stderr, "File error: %s cannot be written\n", kFile);
    Close();
  }

  bool asked_ = false;
  std::vector<ReleaseRow> releases_;
  std::unique_ptr<ChoiceBox> versions_;
  DisplayObject narrative_, second_;
  platform::ScrollView list_;
  std::vector<PatchNoteRow> notes_;
  // Declared after list_ and notes_, so it is destroyed before the view and the rows it draws
  // from.
  core::RowsInView shownNotes_;
  int portraitPresses_ = 0;
};

// Constructed at program start, which registers the screen under the name that opens it.
platform::SceneRegistrar<ReleaseNotes> updatePopup("updatePopup");

}  // namespace

// Compares exact text, unlike the download prompt: a file with "4.1" on version "4.2" means
// unread. A missing file is created empty and counts as "", so a first run is unread as long as
// the version has any text.
bool ReleaseNotesUnread() {
  auto seen = platform::ReadFile(kFile, platform::Folder::Documents);
  if (!seen) platform::WriteFile(kFile, platform::Folder::Documents, "");
  return seen.value_or("") != State().VersionNumber.Text();
}

// Stores the version this device runs, not the one chosen in the box, since that is what
// ReleaseNotesUnread compares with.
bool MarkReleaseNotesRead() {
  return platform::WriteFile(kFile, platform::Folder::Documents, State().VersionNumber.Text());
}

}  // namespace launcher
