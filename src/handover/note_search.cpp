// Finds the care notes of one resident by dates and phrase and links the
// chosen one to the care review section that is open, as one of its
// references. Opened over the care review with the resident and the
// section; RecordsChanged 1 tells it that a note was linked.
#include <ctime>

#include "core/link/note_video.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "handover/handover_notes.h"
#include "handover/note_list.h"
#include "platform/clock/calendar_clock.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace handover {
namespace {

using core::OnRelease;
using core::State;
using platform::DisplayObject;

// Each id serves three times: DrawStill makes the box under it, Search reads the box by it and
// Left destroys the box by it. No other handle to the boxes is kept, so the three places must use
// the same id.
constexpr const char* kStartField = "txtStartDate";
constexpr const char* kEndField = "txtEndDate";
constexpr const char* kPhraseField = "txtSearch";
// kFirstY and kSecondY are the middles of the two rows of boxes. The list takes what lies below
// kListTop down to 700, so moving kListTop changes its height as well.
constexpr double kLeft = 112, kFirstY = 158, kSecondY = 206, kLineY = 236, kListTop = 244;

// dd/mm/yyyy of a moment that many seconds before now.
std::string DayBefore(long seconds) {
  // The seconds come off before the change to local time, so months and years roll over by
  // themselves. The text is ten characters and its end mark, which the buffer of 16 holds.
  std::tm tm = platform::LocalTimeOf(platform::CalendarTime() - seconds);
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%d/%m/%Y", &tm);
  return buffer;
}

// Opening must have run before DrawStill, which writes the name, and DrawStill before Show, whose
// first search reads the boxes. From there Search fills the list, and a row's button leads to
// Link, which closes the screen once the save is accepted.
class NoteSearch final : public core::OverlayScreen {
 public:
  NoteSearch() : OverlayScreen({.title = "Find a note to link to this Care Review..."}) {}

 private:
  void Opening(const core::Params& params) override {
    clientId_ = platform::Field(params, "clientID").Text();
    sectionId_ = platform::Field(params, "sectionID").Text();
    name_ = platform::Field(params, "sName").Text();
  }

  void DrawStill() override {
    auto& s = State();
    DisplayObject who = core::PlacedText(s.ResidentNoun.Text() + ": " + name_,
                                         {.x = kLeft, .y = kFirstY, .font = "Arial-Bold", .anchorY = 0.5});
    // Held to 330 from x 112, the name ends by 442, short of the phrase's caption at 460.
    core::ResizeLabelForMaxWidth(who, 330);
    Body().Insert(who);
    Body().Insert(
        core::PlacedText("Search Phrase:", {.x = 460, .y = kFirstY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    core::CoolEdit({.startText = "", .x = 580, .y = kFirstY, .width = 330, .id = kPhraseField, .group = Body()});
    Body().Insert(core::PlacedText("Start Date: ",
                                   {.x = kLeft, .y = kSecondY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    // 604800 seconds are seven days: opened on the 15th, the box starts at the 8th.
    core::CoolEdit({.startText = DayBefore(604800),
                    .x = kLeft + 96,
                    .y = kSecondY,
                    .width = 150,
                    .id = kStartField,
                    .group = Body(),
                    .type = "date"});
    Body().Insert(
        core::PlacedText("End Date: ", {.x = 390, .y = kSecondY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    core::CoolEdit({.startText = DayBefore(0),
                    .x = 470,
                    .y = kSecondY,
                    .width = 150,
                    .id = kEndField,
                    .group = Body(),
                    .type = "date"});
    Body().Insert(core::WideButton4(
        {.text = "Search...", .listener = OnRelease([this] { Search(); }), .id = "search", .x = 800, .y = kSecondY}));
    DisplayObject line = platform::NewRect(512, kLineY, 800, 1);
    line.SetFill(theme::kLine);
    Body().Insert(line);
  }

  // The list is made and the first search sent only once the screen has fully come in. That search
  // runs with no press, on the last week and an empty phrase.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The height is 700 - 244 = 456 at most, and wholeRows may bring it down to the rows that fit.
    // As searchRows is set, the list fetches its pictures by the note's id alone, without the red
    // flag.
    list_.Make(Body(), {.left = kLeft - 10,
                        .top = kListTop,
                        .width = 820,
                        .height = 700 - kListTop,
                        .searchRows = true,
                        .onSelect = [this](const HandoverNoteRow& note) { Link(note); },
                        .wholeRows = true,
                        .onVideo = [this](const std::string& id) { AskToPlay(id); }});
    Search();
  }

  void Left() override {
    // A box without a handle is passed over, so leaving also works when some of the boxes were not
    // made.
    for (const char* id : {kStartField, kEndField, kPhraseField})
      if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
    list_.ClosePopUp();
  }

  void Search() {
    // A press during another network call is dropped, not queued; the user has to press again.
    if (State().NetworkCallOn.Truthy()) return;
    // The boxes are read afresh for each search, so a changed date or phrase counts from the next
    // press on.
    SearchCriteria criteria{.residentId = clientId_,
                            .startDate = core::CoolEdit_GetText(kStartField),
                            .endDate = core::CoolEdit_GetText(kEndField),
                            .phrase = core::CoolEdit_GetText(kPhraseField)};
    FetchText("GetHandoverNotesSearch", {SearchText(criteria), State().StaffIndex.Text(), "-1"},
              [this](const std::string& reply) { list_.Show(NoteReply(reply)); });
  }

  // An empty reply is the home's word that the note is linked.
  void Link(const HandoverNoteRow& note) {
    if (State().GuardUp()) return;
    // The home answers nothing when it has linked the note, else why not.
    ConfirmAndSave({.command = "SaveCareReviewReference",
                    .parameters = std::vector<std::string>{note.NoteID, sectionId_},
                    .holds = true,
                    .pageIsNoReply = true,
                    .accepted = [](const std::string& reply) { return reply.empty(); },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          // The mark is set before Close, so it is already there when the care
                          // review takes over again. A refused save does neither: the screen stays
                          // open with its rows, and the reply is shown after "Note Reference
                          // failed: ".
                          State().RecordsChanged = 1;
                          Close();
                        },
                    .failedTitle = "Note Reference Failed",
                    .failedTextFor = [](const std::string& reply) { return "Note Reference failed: " + reply; }});
  }

  void AskToPlay(const std::string& noteId) {
    if (State().GuardUp()) return;
    core::AskToPlayNoteVideo(guard(), noteId);
  }

  std::string clientId_, sectionId_, name_;
  // A member, because replies are shown in it long after Show has returned, and its callbacks hold
  // a pointer to this screen.
  NoteList list_;
};

platform::SceneRegistrar<NoteSearch> registrar("noteSearch");

}  // namespace
}  // namespace handover
