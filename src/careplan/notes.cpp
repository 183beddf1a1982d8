// The care plan's notes section: the chosen resident's notes over a period
// of the user's choice, with their pictures and videos, a detail panel for
// each note, and on staff devices the way to the notes' photo wall.
//
// The relatives' own copy (carePlan_NotesFF) stands in the family's frame
// and reads the resident's card first: four periods (not the year), the
// notes that the account's level of the section names (1 the care plan's
// notes, 2 the notes the home chooses for the family code, 3 the activity
// notes; any other level reads none), rows that open no detail and offer
// no video, and a picture that opens the viewer on that note alone.
#include <optional>
#include <vector>

#include "careplan/note_list.h"
#include "careplan/notes_rules.h"
#include "careplan/section_frame.h"
#include "core/link/note_video.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/toolkit/images.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/replies.h"

namespace careplan {
namespace {

using core::State;

// The period row sits low enough that the 64-high Photos button clears the
// band above it and the list below.
constexpr double kPeriodY = 172, kListTop = 212;

// The family's periods: the first four.
constexpr size_t kFamilyPeriods = 4;

template <bool Family>
class CareNotes final : public SectionScreen {
 public:
  CareNotes()
      : SectionScreen(Family ? FrameShape{.look = FrameShape::Look::Family, .bandPicture = "CPButton9.png"}
                             : FrameShape{.caption = "Notes", .card = FrameShape::Card::AfterOwn}) {}

 private:
  void BuildSection() override {
    std::vector<std::string> captions;
    for (const NotePeriod& p : kNotePeriods)
      if (!Family || captions.size() < kFamilyPeriods) captions.push_back(p.caption);
    platform::DisplayObject periods = platform::NewGroup();
    View().Insert(periods);
    periods_.Make(periods,
                  {.captions = captions, .left = 60, .centreY = kPeriodY, .fontSize = 14, .onPress = [this](size_t i) {
                     ChoosePeriod(i);
                   }});
    if (RelativesMode() || Family) return;
    command_ = "GetCarePlan_Notes";
    View().Insert(core::StandardImage(
        {.name = "GalleryIcon.png", .x = 922, .y = kPeriodY, .listener = [](const platform::TouchEvent& e) {
           if (e.phase == platform::TouchPhase::Ended && !State().OverlayShow.Truthy())
             core::LoadScreen("carePlan_NotesImages", {.effect = "slideLeft", .time = 800, .skipPush = true});
           return true;
         }}));
  }

  // Also after a resident switch: the notes of the last 7 days, with that
  // period lit whichever was on before.
  void LoadSection() override {
    periods_.Light(0);
    if (Family) return LoadFamilyNotes();
    if (!command_.empty()) return LoadCard();
    // A relative's configuration decides which notes they read.
    core::FetchPortalConfig(guard(), {.read =
                                          [this](const core::PortalConfig& config) {
                                            command_ = CareNotesCommand(&config);
                                            LoadCard();
                                          },
                                      .failed = [this] { Loaded(); }});
  }

  void LoadCard() {
    RequestCard([this] {
      MakeList();
      FetchNotes();
    });
  }

  // After the card: the notes that the account's level names; a level
  // that names none leaves the list empty and the screen usable.
  void LoadFamilyNotes() {
    double level = core::FamilyLevel(8);
    command_ = level == 1   ? "GetCarePlan_Notes"
               : level == 2 ? "GetCarePlan_NotesFF"
               : level == 3 ? "GetCarePlan_NotesAC"
                            : "";
    MakeList();
    if (command_.empty()) return Loaded();
    FetchNotes();
  }

  void MakeList() {
    list_.Make(Content(), {.top = kListTop,
                           .height = 768 - kListTop - 14,
                           .readOnly = Family,
                           .panelParent = View(),
                           .residentName = Resident().name,
                           .onPicture = [this](const std::string& id) { OpenPicture(id); },
                           .onVideo = [this](const std::string& id) { core::AskToPlayNoteVideo(guard(), id); }});
  }

  // `hold`, when given, is let go as the notes come or the request ends.
  void FetchNotes(std::optional<core::Hold> hold = std::nullopt) {
    int days = kNotePeriods[periods_.Chosen()].days;
    std::vector<std::string> parameters = {ResidentId(), std::to_string(days)};
    if (command_ == "GetCarePlan_NotesFF") parameters.push_back(State().FFCode.Text());
    FetchCut(command_, parameters, [this, hold = std::move(hold)](const core::Rows& rows) {
      if (hold) hold->Release();
      list_.Show(CarePlanNotes(rows));
      Loaded();
    });
  }

  // Any period pressed, the one already on too, loads its notes again from
  // the card already held.
  void ChoosePeriod(size_t index) {
    auto& s = State();
    if (s.GuardUp() || s.OverlayShow.Truthy() || !HasResident()) return;
    periods_.Light(index);
    list_.CloseDetail();
    list_.Show({});
    if (command_.empty()) return;
    // The family's reload does not hold navigation.
    std::optional<core::Hold> hold;
    if (!Family) hold.emplace();
    FetchNotes(std::move(hold));
  }

  void OpenPicture(const std::string& noteId) {
    ShowOwnOverlay("imageViewOverlay", "fade", platform::MakeParams({{"NoteIDs", platform::List{noteId}}}));
  }

  void OnOverlayResult(int) override { list_.OverlayEnded(); }
  void LeaveSection() override { list_.Clear(); }

  core::RadioRow periods_;
  NoteList list_;
  std::string command_;
};

platform::SceneRegistrar<CareNotes<false>> registrar("carePlan_Notes");
platform::SceneRegistrar<CareNotes<true>> family("carePlan_NotesFF");

}  // namespace
}  // namespace careplan
