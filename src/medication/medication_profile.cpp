// A resident's medication profile: what they take, each entry with its
// dates, type, medicine and strength, whether it is given only when needed,
// and (in the simple profile) its doses at four times of day and the reason.
// Entries in force come first, under their heading, and the ended ones after
// them under theirs. One screen in three forms, which differ so:
//
//   form            scenes                              frame                       reply, rows
//   the profile     carePlan_MedicationProfileNew,      band, "Medication Profile"  GetMedicationProfile
//                   carePlan_MedicationProfile          Edit picture for a senior (resident active) or an
//                                                       administrator, which opens the editor list
//   editor list     carePlan_MedicationProfileEdit      plain band, CPButton8       GetMedicationProfile, shorter
//                   an active entry opens amendMedication, a historic one is refused; "Cancel Changes" goes
//                   back and "Add Medication" opens amendMedication for a new entry; a save reloads the list
//   from            carePlan_MedicationProfileMeds      band, "Medication Profile"  GetMedicationProfileMeds
//   prescriptions   each entry opens its prescription, and its patch body map or cream information; so do
//                   the prescription view's results
//   the relatives'  carePlan_MedicationProfileFF        the family's frame,         GetMedicationProfile
//   copy            the profile read-only: no Edit      CPButton8
#include <string>
#include <vector>

#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "medication/medication_profile_look.h"
#include "medication/medication_profile_rules.h"
#include "medication/prescription_results.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

enum class Form { Profile, Editor, Prescriptions };

struct ProfileShape {
  Form form;
  careplan::FrameShape frame;
  const char* command;
  double rowHeight;
  // The list's foot: the editor keeps room below for its caption and bar.
  double listBottom;
  // The relatives' copy never offers the Edit picture, and reads each of
  // its lines by columns.
  bool readOnly = false;
};

constexpr double kListTop = 146;
// The Edit picture stands at the right of the resident line, before the
// section button.
constexpr double kEditWidth = 96, kEditX = 660;
const ProfileShape kProfile{.form = Form::Profile,
                            .frame = {.caption = "Medication Profile", .lineRoom = kEditWidth + 16},
                            .command = "GetMedicationProfile",
                            .rowHeight = 140,
                            .listBottom = kListTop + kProfileHeadingHeight + 4 * 140};
const ProfileShape kEditor{.form = Form::Editor,
                           .frame = {.look = careplan::FrameShape::Look::PlainBand, .bandPicture = "CPButton8.png"},
                           .command = "GetMedicationProfile",
                           .rowHeight = 115,
                           .listBottom = kListTop + kProfileHeadingHeight + 4 * 115};
const ProfileShape kFamily{.form = Form::Profile,
                           .frame = {.look = careplan::FrameShape::Look::Family, .bandPicture = "CPButton8.png"},
                           .command = "GetMedicationProfile",
                           .rowHeight = 100,
                           .listBottom = kListTop + kProfileHeadingHeight + 5 * 100,
                           .readOnly = true};
const ProfileShape kPrescriptions{.form = Form::Prescriptions,
                                  .frame = {.caption = "Medication Profile"},
                                  .command = "GetMedicationProfileMeds",
                                  .rowHeight = 180,
                                  .listBottom = kListTop + kProfileHeadingHeight + 3 * 180};

constexpr double kListLeft = 50, kListWidth = 924;
constexpr double kCaptionY = 659, kBarTop = 676, kBarY = 722;
// The editor's caption, in the dark red the home's screens give it.

// One line of the list: a heading, or an entry by its place in the reply.
struct Line {
  enum class Kind { ActiveHeading, HistoricHeading, Entry } kind;
  size_t entry = 0;
};

// The headings and entries in list order: every entry before the first
// historic one under the active heading, the rest under the historic one,
// which stands whenever there is an entry at all.
std::vector<Line> Lines(size_t entries, size_t firstHistoric) {
  std::vector<Line> lines;
  if (entries == 0) return lines;
  lines.push_back({Line::Kind::ActiveHeading});
  for (size_t i = 0; i < firstHistoric; ++i) lines.push_back({Line::Kind::Entry, i});
  lines.push_back({Line::Kind::HistoricHeading});
  for (size_t i = firstHistoric; i < entries; ++i) lines.push_back({Line::Kind::Entry, i});
  return lines;
}

class MedicationProfile : public careplan::SectionScreen {
 public:
  explicit MedicationProfile(const ProfileShape& shape) : SectionScreen(shape.frame), shape_(shape) {}

 private:
  void LoadSection() override {
    if (shape_.form == Form::Profile && !shape_.readOnly && SeniorOrAdminMayEdit())
      Content().Insert(StandardImage(
          {.name = "EditButtonMedium.png", .x = kEditX, .y = 110, .listener = [](const platform::TouchEvent& e) {
             if (e.phase == platform::TouchPhase::Ended && !State().OverlayShow.Truthy())
               LoadScreen("carePlan_MedicationProfileEdit", {.effect = "slideLeft"});
             return true;
           }}));
    BuildList();
    if (shape_.form == Form::Editor) BuildEditorFoot();
    AskProfile();
  }

  void BuildList() {
    list_ = CreateListView({.left = kListLeft,
                            .top = kListTop,
                            .width = kListWidth,
                            .height = shape_.listBottom - kListTop,
                            .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                            .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    Content().Insert(list_.View());
  }

  void BuildEditorFoot() {
    DisplayObject caption = platform::NewText({.text = "Touch a record to edit the medication",
                                               .font = "Arial-Bold",
                                               .size = 17,
                                               .align = platform::Align::Center,
                                               .color = theme::kInk});
    caption.SetPosition(512, kCaptionY);
    Content().Insert(caption);
    DisplayObject bar = platform::NewRect(512, (kBarTop + 768) / 2, 1024, 768 - kBarTop);
    bar.SetFill(theme::kPageGrey).SetStroke(theme::kLine, 1);
    Content().Insert(bar);
    Content().Insert(WideButton({.text = "Cancel Changes",
                                 .listener = OnRelease([] {
                                   if (!State().NetworkCallOn.Truthy()) GoBack();
                                 }),
                                 .id = "cancelChanges",
                                 .x = 300,
                                 .y = kBarY,
                                 .width = 300,
                                 .height = theme::kTouchTarget}));
    Content().Insert(WideButton({.text = "Add Medication",
                                 .listener = OnRelease([this] {
                                   if (!State().OverlayShow.Truthy()) Amend("-1");
                                 }),
                                 .id = "addMedication",
                                 .x = 724,
                                 .y = kBarY,
                                 .width = 300,
                                 .height = theme::kTouchTarget}));
  }

  void AskProfile() {
    FetchCut(shape_.command, {ResidentId(), "-1"}, core::Holding([this](const Rows& rows) {
               Fill(rows);
               Loaded();
             }));
  }

  void Fill(const Rows& rows) {
    entries_.clear();
    meds_.clear();
    size_t firstHistoric = 0;
    if (shape_.form == Form::Prescriptions) {
      for (const Row& row : rows) meds_.push_back(MedicationProfileMedsRow::From(row));
      firstHistoric = FirstHistoric(meds_);
    } else {
      for (const Row& row : rows) entries_.push_back(MedicationProfileRow::From(row));
      firstHistoric = FirstHistoric(entries_);
    }
    lines_ = Lines(rows.size(), firstHistoric);
    list_.DeleteAllRows();
    // The table's row n draws line n, all inserted at once.
    std::vector<platform::TableRowOptions> tableRows;
    tableRows.reserve(lines_.size());
    for (const Line& line : lines_) {
      bool heading = line.kind != Line::Kind::Entry;
      // Only the editor's entries take a touch, and show it.
      std::optional<platform::Color> pressed;
      if (heading) pressed = theme::kListHeading;
      if (!heading && shape_.form != Form::Editor) pressed = platform::colors::kWhite;
      tableRows.push_back({.height = heading ? kProfileHeadingHeight : shape_.rowHeight,
                           .isCategory = heading,
                           .rowColor = heading ? theme::kListHeading : platform::colors::kWhite,
                           .rowOverColor = pressed});
    }
    list_.InsertRows(tableRows);
  }

  const Line* LineOf(const platform::TableRow& row) const {
    auto i = static_cast<size_t>(row.index - 1);
    return row.index >= 1 && i < lines_.size() ? &lines_[i] : nullptr;
  }

  void Render(const platform::TableRow& row) {
    const Line* line = LineOf(row);
    if (!line) return;
    const std::string noun = State().ResidentNoun.Text();
    switch (line->kind) {
      case Line::Kind::ActiveHeading:
        return DrawProfileHeading(row.group, row.width, "Active Medication for this " + noun);
      case Line::Kind::HistoricHeading:
        return DrawProfileHeading(row.group, row.width, "Historic Medication for this " + noun);
      case Line::Kind::Entry:
        break;
    }
    if (shape_.form != Form::Prescriptions)
      return DrawProfileEntry(row.group, entries_[line->entry],
                              {.width = row.width, .height = row.height, .inColumns = shape_.readOnly});
    const MedicationProfileMedsRow& m = meds_[line->entry];
    size_t entry = line->entry;
    // A cream always has its information; other medicine a body map only
    // where the prescription records where it goes.
    bool bodyMap = m.MedicationType != kControlledDrug && m.MedicationType != kRegularMedication;
    bodyMap = bodyMap || ReadsAs(m.BodyMap, 1);
    DrawMedsEntry(row.group, m,
                  {.width = row.width,
                   .height = row.height,
                   .onPrescription = [this, entry] { OpenPrescription(entry); },
                   .onBodyMap = bodyMap ? std::function<void()>([this, entry] { OpenBodyMap(entry); }) : nullptr});
  }

  bool MayAct() const {
    auto& s = State();
    return !s.OverlayShow.Truthy() && !s.GuardUp();
  }

  // The editor's entries open on a tap; the headings take none.
  void Touched(const platform::RowTouchEvent& e) {
    if (shape_.form != Form::Editor || e.phase != platform::RowTouchPhase::Tap || !MayAct()) return;
    const Line* line = LineOf(e.row);
    if (!line || line->kind != Line::Kind::Entry) return;
    const MedicationProfileRow& entry = entries_[line->entry];
    if (!ReadsAs(entry.Active, 1)) {
      ShowSimpleAlert("Cannot Amend", "You cannot amend historic medication - add a new record.");
      return;
    }
    Amend(entry.PKIndex);
  }

  void Amend(const std::string& medicationId) {
    State().RecordsChanged = 0;
    ShowOwnOverlay("amendMedication", "fade", platform::MakeParams({{"MedicationID", medicationId}}));
  }

  void OpenPrescription(size_t entry) {
    if (!MayAct() || entry >= meds_.size()) return;
    ShowOwnOverlay("prescriptionView", "fade",
                   platform::MakeParams({{"PrescriptionID", meds_[entry].PrescriptionID},
                                         {"ClientID", ResidentId()},
                                         {"ClientName", Resident().name},
                                         {"ChangeScreen", 0.0}}));
  }

  void OpenBodyMap(size_t entry) {
    if (!MayAct() || entry >= meds_.size()) return;
    const MedicationProfileMedsRow& m = meds_[entry];
    OverlayToOpen next =
        m.MedicationType == kCream ? CreamInformation(m.ProfileID) : PatchBodyMap(Resident(), m.PrescriptionID);
    ShowOwnOverlay(next.name, "fade", next.params);
  }

  // The editor reloads its list (not the resident card) after a save in
  // the amend overlay; the profile from prescriptions opens what the
  // prescription view asks for. Any other code changes nothing: the 1 that
  // the view leaves after an ending is cancelled reloads nothing.
  void OnOverlayResult(int code) override {
    if (shape_.form == Form::Editor && code == 1) {
      State().RecordsChanged = 0;
      list_.DeleteAllRows();
      lines_.clear();
      AskProfile();
      return;
    }
    if (shape_.form != Form::Prescriptions) return;
    if (auto next = PrescriptionResult(code, Resident())) ShowOwnOverlay(next->name, "fade", next->params);
  }

  void LeaveSection() override { list_.DeleteAllRows(); }

  ProfileShape shape_;
  platform::TableView list_;
  std::vector<MedicationProfileRow> entries_;
  std::vector<MedicationProfileMedsRow> meds_;
  std::vector<Line> lines_;
};

struct Profile final : MedicationProfile {
  Profile() : MedicationProfile(kProfile) {}
};
struct Editor final : MedicationProfile {
  Editor() : MedicationProfile(kEditor) {}
};
struct FamilyProfile final : MedicationProfile {
  FamilyProfile() : MedicationProfile(kFamily) {}
};
struct FromPrescriptions final : MedicationProfile {
  FromPrescriptions() : MedicationProfile(kPrescriptions) {}
};

// The second name of the profile is the same screen.
platform::SceneRegistrar<Profile> profile("carePlan_MedicationProfileNew");
platform::SceneRegistrar<Profile> secondName("carePlan_MedicationProfile");
platform::SceneRegistrar<Editor> editor("carePlan_MedicationProfileEdit");
platform::SceneRegistrar<FromPrescriptions> fromPrescriptions("carePlan_MedicationProfileMeds");
platform::SceneRegistrar<FamilyProfile> family("carePlan_MedicationProfileFF");

}  // namespace
}  // namespace medication
