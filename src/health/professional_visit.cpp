// A visit that an outside professional paid to a resident: when, what kind
// of visit, in the home or out of it, who came, the health issue it was
// about, why they came and what follows from it, a red flag, and the care
// review sections the record is flagged for. The care plan opens it with the
// client id and the resident pickers with their monitoring id; either goes
// to the home as it came.
//
// The older form of the screen is opened by no menu of ours, only by a menu
// row that the home sends, and with no parameters: it is for the resident
// chosen before, as the shared state holds them, and with nobody chosen it
// says so and can only be left.
#include <optional>
#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace health {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;
using recording::Alert;
using recording::Field;
using recording::RecordForm;

constexpr const char* kVisitType = "txtVisitType";
constexpr const char* kVisitLocation = "txtVisitLocation";
constexpr const char* kVisitor = "txtVisitor";
// The field column, the caption column's right edge 6 units to its left.
constexpr double kFieldX = 250, kFieldWidth = 330;
constexpr double kTypeY = 224, kLocationY = 272, kVisitorY = 320, kIssueY = 392;
constexpr double kTextsTop = 470, kTextsHeight = 210, kTextWidth = 440, kActionX = 540;
constexpr double kFooterY = 734;
// Care review information opened with no domain chosen: the carer picks one.
constexpr int kAnySection = -1;
// Counted in bytes of the text.
constexpr size_t kShortest = 5;

const Alert kNoVisitType = {"No Visit Type Selected", "You must select a visit type."};

recording::RecordShape VisitShape(bool older) {
  return {.title = "Record a Professional Visit for ",
          // The older form keeps the older, plainer band.
          .band = older ? theme::kBand : theme::kTitleBand,
          .healthIssueKind = "MedVisit",
          .saveCaption = "Save Professional Visit",
          .question = {"Save Professional Visit?", "Are you sure the information entered is correct?"},
          .saveCommand = "SaveMedicalVisit3",
          .savedText = "Your professional visit has been saved."};
}

core::ChoiceList VisitLocations() {
  return {{platform::Value("Out of Home"), platform::Value("Out of Home")},
          {platform::Value("In the Home"), platform::Value("In the Home")}};
}

class ProfessionalVisit : public recording::ResidentRecordScreen {
 public:
  explicit ProfessionalVisit(bool older = false) : ResidentRecordScreen(VisitShape(older)), older_(older) {}

 private:
  void Entered() override { visitTypes_.clear(); }

  std::vector<recording::ListRequest> Lists() override {
    return {{.command = "MedicalVisitTypes",
             .onReply =
                 [this](const std::string& reply) {
                   visitTypes_.clear();
                   for (const core::Row& r : recording::PipeRows(reply))
                     visitTypes_.push_back({platform::Value(r[1]), platform::Value(r[2])});
                   return true;
                 },
             .beforeHealthIssues = true}};
  }

  // The flag note and the care review stand in the footer from the start.
  void FrameDrawn() override {
    cover_ = DisplayObject();
    View().Insert(core::WideButton4({.text = "Flag Note",
                                     .listener = OnRelease([this] { OpenFlagNote(); }),
                                     .id = "flagNote",
                                     .x = 120,
                                     .y = kFooterY}));
    View().Insert(core::WideHighButton({.text = recording::Worded("View <CareNoun> Review"),
                                        .listener = OnRelease([this] { OpenReview(); }),
                                        .id = "review",
                                        .x = 320,
                                        .y = kFooterY}));
  }

  void BuildForm(RecordForm& form) override {
    form.DateAt({.x = 96, .y = RecordForm::kTop, .width = 180, .caption = "Date:"});
    form.TimeAt({.x = 348, .y = RecordForm::kTop, .width = 110});
    form.DropDownAt(kVisitType, visitTypes_,
                    {.x = kFieldX, .y = kTypeY, .width = kFieldWidth, .caption = "Visit Type:"});
    form.DropDownAt(kVisitLocation, VisitLocations(),
                    {.x = kFieldX, .y = kLocationY, .width = kFieldWidth, .caption = "Visit Locations:"});
    form.TextFieldAt(kVisitor, "", {.x = kFieldX, .y = kVisitorY, .width = 500, .caption = "Visitor Name / Location:"});
    form.HealthIssueAt(
        {.x = 40, .y = kIssueY, .width = kTextWidth, .caption = "Associate with Health Issue:", .captionAbove = true});
    form.RedFlagAt(
        {.x = kActionX, .y = kIssueY, .width = kTextWidth, .caption = "Red Flag Record:", .captionAbove = true});
    form.Caption("Reason for Visit:", 40, kTextsTop - 20);
    reason_ =
        form.TextBoxAt({.x = 40, .top = kTextsTop, .width = kTextWidth, .height = kTextsHeight}, "Reason for Visit");
    form.Caption("Any Resultant Action:", kActionX, kTextsTop - 20);
    action_ = form.TextBoxAt({.x = kActionX, .top = kTextsTop, .width = kTextWidth, .height = kTextsHeight},
                             "Any Resultant Action");
  }

  std::optional<Alert> Check() const override {
    const RecordForm& form = *Form();
    if (form.ChoiceValue(kVisitType).empty()) return kNoVisitType;
    if (form.ChoiceValue(kVisitLocation).empty())
      return Alert{"No Visit Location Selected", "You must select a visit location."};
    if (form.FieldText(kVisitor).size() < kShortest)
      return Alert{"No Visitor Name Entered", "You must enter a visitor name or location."};
    if (form.TextOf(reason_).size() < kShortest)
      return Alert{"No Reason Entered", "You must enter a full description of the reason for the professional visit."};
    if (form.TextOf(action_).size() < kShortest)
      return Alert{"No Action Entered", "You must enter a full description of any resultant action."};
    return std::nullopt;
  }

  void SaveTapped() override { core::SuperDDRemoveListBox(); }

  std::string SaveFields(const RecordForm& form) const override {
    return recording::Fields(
        {recording::Number("StaffIndex", State().StaffIndex.Text()), recording::Number("ClientID", Resident().MCID),
         Field("DateValue", form.Date()), Field("Time", form.Time()), Field("VisitType", form.ChoiceValue(kVisitType)),
         Field("VisitLoc", form.ChoiceValue(kVisitLocation)), Field("Descr", form.FieldText(kVisitor)),
         Field("HealthIssueID", form.HealthIssue("-1")), Field("Reason", form.TextOf(reason_)),
         Field("Action", form.TextOf(action_)), Field("RedFlag", form.RedFlagValue()),
         recording::IdList("CRList", State().RefList.Text())});
  }

  // The older form reads no parameters: its resident is the one chosen
  // before it was opened.
  recording::RecordedResident ResidentOf(const core::Params& params) const override {
    if (!older_) return ResidentRecordScreen::ResidentOf(params);
    return {.MCID = State().ClientID.Text(), .ClientName = State().ClientName.Text()};
  }
  // Without a form no visit type can have been chosen.
  void SaveWithoutForm() override { ShowAlert(kNoVisitType); }

  static core::TouchListener OnRelease(std::function<void()> act) {
    return [act = std::move(act)](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy()) act();
      return true;
    };
  }

  void OpenFlagNote() {
    if (State().OverlayShow.Truthy()) return;
    ShowOverlay("crRef", "fade", platform::MakeParams());
  }

  void OpenReview() {
    if (State().OverlayShow.Truthy()) return;
    if (auto nobody = NobodyToRecord()) return ShowAlert(*nobody);
    ShowOverlay("careReviewInfo", "fromLeft",
                platform::MakeParams({{"clientID", Resident().MCID}, {"sectionID", kAnySection}}));
  }

  void ShowOverlay(const std::string& name, const std::string& effect, platform::Params params) {
    if (Form()) Form()->ClosePickers();
    core::SuperDDRemoveListBox();
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow(name, effect, std::move(params));
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    cover_.Remove();
  }

  bool older_;
  core::ChoiceList visitTypes_;
  int reason_ = 0, action_ = 0;
  DisplayObject cover_;
};

struct OlderProfessionalVisit final : ProfessionalVisit {
  OlderProfessionalVisit() : ProfessionalVisit(true) {}
};

platform::SceneRegistrar<ProfessionalVisit> registrar("medicalVisit");
platform::SceneRegistrar<OlderProfessionalVisit> olderRegistrar("medicalHistory");

}  // namespace
}  // namespace health
