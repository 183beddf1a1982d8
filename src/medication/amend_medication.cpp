// One entry of a resident's simple medication profile, added, amended or
// ended. A new entry takes its start date, type, medicine (from the home's
// list or typed in), strength, PRN, four doses and reason; an existing one
// shows what it is and lets only its doses and reason change, or ends it.
// The editor list beneath reads its entries again after a save.
#include <memory>
#include <string>
#include <vector>

#include "careplan/replies.h"
#include "core/overlay_screen.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "medication/medication_profile_rules.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

// The window, centred on the canvas: its title row, the scrolling form and
// the bar of buttons at its foot.
constexpr double kWindowTop = 44, kWindowBottom = 724, kWindowLeft = 132, kWindowRight = 892;
// The form leaves 20 units to the window's edge on both sides: 152 to 872 within 132 to 892. Its
// controls are placed against its own top left corner, not the canvas.
constexpr double kFormLeft = 152, kFormTop = kWindowTop + core::kOverlayTitleRow + 4, kFormWidth = 720,
                 kFormHeight = 540;
// The middle of the button bar, not its top. At 64 units tall the bar runs from 652 to 716, which
// ends 8 units above the window's foot.
constexpr double kBarY = 684;
// Inside the form: captions end at kCaptionRight, controls begin at kFieldLeft.
constexpr double kCaptionRight = 230, kFieldLeft = 246, kFieldWidth = 360, kRowStep = 56, kHeadingHeight = 36;

// These ids are keys into registries that the whole toolkit shares: Build makes the fields under
// them, Entered reads them back and ReleaseFields clears them. A field added here has to be added
// to all three.
constexpr const char* kStartDate = "txtStartDate";
constexpr const char* kMedType = "txtMedType";
constexpr const char* kMedicine = "txtMedicine";
constexpr const char* kStrength = "txtStrength";

// What the name editor of a typed medicine takes: the fields' usual
// characters without the brackets.
std::string NameCharacters() {
  std::string allowed = GetAllowedCharactersString("");
  std::erase(allowed, '(');
  std::erase(allowed, ')');
  return allowed;
}

// Value and shown text are the same, so what GetListValue later gives for a dose of "3" is the
// text "3" itself, ready to be sent.
ChoiceList Choices(std::initializer_list<const char*> texts) {
  ChoiceList list;
  for (const char* t : texts) list.push_back({t, t});
  return list;
}

// Opening settles which of the two forms this is, Show fetches what that form needs, and Build or
// Unbuilt lays it out. From then on Save and End read the controls and hand a command to Post.
// isNew_ decides at each of these steps, so a change to one form should be followed through all of
// them.
class AmendMedication final : public OverlayScreen {
 public:
  AmendMedication()
      : OverlayScreen({.title = "Medication",
                       .window = {.left = kWindowLeft,
                                  .top = kWindowTop,
                                  .width = kWindowRight - kWindowLeft,
                                  .height = kWindowBottom - kWindowTop},
                       .closeMs = 400}) {}

 private:
  void Opening(const Params& params) override {
    id_ = platform::Field(params, "MedicationID").Text();
    // A negative id, such as -1, asks for a new entry. A missing or unreadable one counts as 0 and
    // so is taken for an existing entry, whose profile is then looked up. The text in id_ is kept
    // as it came, because it goes back to the server unchanged.
    isNew_ = platform::Field(params, "MedicationID").NumberOr(0) < 0;
    SetTitle(isNew_ ? "New Medication Entry" : "Medication Entry");
    // Nothing of an earlier opening is left to clash with this one.
    ReleaseFields();
  }

  // The grey bar that the buttons stand on, across the window's foot.
  void DrawStill() override {
    // Four units narrower than the window, so 2 units of its edge stay visible on each side (134
    // to 890 within 132 to 892).
    DisplayObject bar = platform::NewRect(512, kBarY, kWindowRight - kWindowLeft - 4, 64);
    bar.SetFill(theme::kBand);
    Body().Insert(bar);
  }

  // The requests run one after another, each started from the reply before it, so Build finds the
  // resident's name and birth date already set whichever form it draws.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Each request of the loading holds navigation until its reply, and
    // the form frees it once built.
    FetchText("GetCarePlan_Client", {State().ClientID.Text()}, core::Holding([this](const std::string& reply) {
                Rows card = careplan::CutReply(reply);
                // This check has to stand before card[1] is read, as an empty reply has no such
                // row.
                if (card.empty()) return Unbuilt();
                name_ = card[1][1];
                dob_ = card[1][2];
                // An existing entry needs its own profile but never the medicine list, since its
                // medicine is shown as plain text.
                if (!isNew_) {
                  FetchText("GetMedicationProfile", {State().ClientID.Text(), id_},
                            core::Holding([this](const std::string& reply) {
                              Rows rows = careplan::CutReply(reply);
                              if (rows.empty()) return Unbuilt();
                              entry_ = MedicationProfileRow::From(rows[1]);
                              Build();
                            }),
                            {.ready = false});
                  // Without this return an existing entry would go on to fetch the medicine list
                  // as well, and Build would run a second time.
                  return;
                }
                FetchText("GetMedicationList", {}, core::Holding([this](const std::string& reply) {
                            // The list starts afresh with the typed choice, whose value of -1
                            // MedicineChosen tells from the home's own. An empty reply is no
                            // failure here: "New entry..." is still offered and a medicine can be
                            // typed.
                            medicines_ = {{-1.0, "New entry..."}};
                            for (const Row& row : careplan::CutReply(reply)) medicines_.push_back({row[1], row[2]});
                            Build();
                          }),
                          {.ready = false});
              }),
              {.ready = false});
  }

  // A form whose resident or entry could not be read stays without
  // controls or buttons: it shows its blanks, can be closed and sends
  // nothing.
  void Unbuilt() {
    // built_ is not set on this path, which is what makes Save and End turn back.
    NewForm();
    Heading(State().ResidentNoun.Text() + " Details");
    for (const char* caption : {"Name:", "DOB:"}) Fixed(caption, "");
    Heading("Mecication Details");
    for (const char* caption : {"Start Date:", "Medication Type:", "Medicine Name:", "Strength:", "PRN:"})
      Fixed(caption, "");
    Heading("Dosage Details");
    for (const DoseSlot& slot : kDoseSlots) Fixed(std::string(slot.caption) + ":", "");
    Heading("Reason for Medication");
    Fixed("Reason:", "");
    // The requests were all made with ready set to false, so this path has to free navigation
    // itself, just as Build does.
    Ready();
  }

  // Rows are laid out from top to bottom with y_ as the cursor: a row is drawn centred on y_, then
  // y_ moves on. The order of the calls is therefore the order on the screen, and a row can be
  // added between two others without moving the rest by hand.
  void Build() {
    NewForm();
    built_ = true;
    Heading(State().ResidentNoun.Text() + " Details");
    Fixed("Name:", name_);
    Fixed("DOB:", dob_);

    Heading("Mecication Details");
    if (isNew_) {
      Caption("Start Date:");
      CoolEdit({.startText = TodayText(),
                .x = kFieldLeft,
                .y = y_ - 1,
                .width = 200,
                .fontSize = 18,
                .id = kStartDate,
                .group = form_.Content(),
                .type = "date"});
      Next();
      DropDown("Medication Type:", kMedType, Choices({kCream, kRegularMedication, kControlledDrug}),
               kRegularMedication);
      DropDown("Medicine Name:", kMedicine, medicines_, "", [this] { MedicineChosen(); });
      // DropDown has already moved y_ to the next row, so one step back gives the medicine's own
      // row: 432 - 56 = 376. SetMedicine needs it long after y_ has moved on.
      medicineY_ = y_ - kRowStep;
      Caption("Strength:");
      CoolEdit({.x = kFieldLeft,
                .y = y_ - 1,
                .width = kFieldWidth,
                .fontSize = 18,
                .id = kStrength,
                .group = form_.Content()});
      Next();
      Caption("PRN:");
      // The switch starts at off, as prn_ starts at false. prn_ changes only through the handler,
      // so the two starting values must agree or an untouched switch would be saved wrongly.
      form_.Content().Insert(CreateYesNoButton({.left = kFieldLeft,
                                                .top = y_ - theme::kTouchTarget / 2,
                                                .id = "txtPRN",
                                                .initState = 0,
                                                .onSwitch = [this](const SwitchEvent& e) { prn_ = e.isOn; }})
                                 .View());
      Next();
    } else {
      Fixed("Start Date:", entry_.StartDate);
      Fixed("Medication Type:", entry_.MedicationType);
      Fixed("Medicine Name:", entry_.Medicine);
      Fixed("Strength:", entry_.Strength);
      Caption("PRN:");
      bool on = ReadsAs(entry_.PRN, 1);
      // The handler has to reach the switch that CreateYesNoButton has yet to return, so an empty
      // one is made first and filled by the assignment. Whenever it is touched, the handler sets
      // it back to the stored state, which keeps PRN fixed on an existing entry.
      auto shown = std::make_shared<platform::Switch>();
      *shown = CreateYesNoButton({.left = kFieldLeft,
                                  .top = y_ - theme::kTouchTarget / 2,
                                  .id = "txtPRN",
                                  .initState = on ? 1 : 0,
                                  .onSwitch = [shown, on](const SwitchEvent&) { shown->SetState(on); }});
      form_.Content().Insert(shown->View());
      Next();
    }

    Heading("Dosage Details");
    ChoiceList doses = Choices({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    // Empty texts make DropDown choose nothing beforehand, so a new entry starts with no dose
    // picked, not with "0". For an existing entry Doses has to give its values in the order of
    // kDoseSlots, since they are matched by index.
    std::vector<std::string> start = isNew_ ? std::vector<std::string>(4) : Doses(entry_);
    for (size_t i = 0; i < 4; ++i)
      DropDown(std::string(kDoseSlots[i].caption) + ":", kDoseSlots[i].field, doses, start[i], nullptr, 120);

    Heading("Reason for Medication");
    Caption("Reason:");
    MultilineEdit reason = MultilineLabelEdit({.text = isNew_ ? "" : entry_.Reason,
                                               .x = kFieldLeft,
                                               .y = y_ + 40,
                                               .width = 420,
                                               .height = 110,
                                               .fontSize = 15,
                                               .title = "Reason"});
    // The number is the only way back to this field: Entered passes it to GetMultiLineText.
    reason_ = reason.number;
    // The multi-line field draws no frame of its own.
    DisplayObject frame = platform::NewRoundedRect(kFieldLeft + 210, y_ + 40, 428, 118, theme::kRadius);
    // The frame is inserted after the field and lies over it, so its fill must be clear for the
    // text to show.
    frame.SetFill(platform::Color::Clear()).SetStroke(theme::kFrame, 1);
    form_.Content().Insert(reason.group);
    form_.Content().Insert(frame);
    // The frame reaches from 19 units above the caption's centre to 99 below it, so 130 leaves 31
    // units free at the end of the form.
    y_ += 130;
    // This has to follow the last row, as y_ is only now the full height. With the rows above it
    // comes to 1050 units, of which 540 are on show at a time.
    form_.SetScrollSize(kFormWidth, y_);

    if (isNew_) {
      Button("Add Medication", 512, [this] { Save(); });
    } else {
      // Two buttons 300 wide stand at 162 to 462 and 562 to 862, evenly about the window's middle
      // at 512, where the single button of a new entry stands.
      Button("End Medication", 312, [this] { End(); });
      Button("Update Medication", 712, [this] { Save(); });
    }
    Ready();
  }

  // The form's scrolling area, emptied.
  void NewForm() {
    // An earlier form is taken off first, so that two never lie on top of each other.
    if (form_.Exists()) form_.View().Remove();
    form_ = platform::ScrollView({.left = kFormLeft,
                                  .top = kFormTop,
                                  .width = kFormWidth,
                                  .height = kFormHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .isBounceEnabled = false,
                                  // A sign that the form goes on below.
                                  .keepScrollBar = true});
    Body().Insert(form_.View());
    y_ = 0;
  }

  // Takes y_ as the end of the rows above and leaves it at the centre of the first row below. From
  // 0, the bar covers 8 to 44 and the next row is centred on 76.
  void Heading(const std::string& text) {
    y_ += 8;
    DisplayObject bar = platform::NewRoundedRect(kFormWidth / 2, y_ + kHeadingHeight / 2, kFormWidth - 8,
                                                 kHeadingHeight, theme::kRadius);
    bar.SetFill(theme::kListHeading);
    form_.Content().Insert(bar);
    DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 17, .color = theme::kInkOnDark});
    t.SetAnchor(0, 0.5).SetPosition(16, y_ + kHeadingHeight / 2);
    form_.Content().Insert(t);
    y_ += kHeadingHeight + kRowStep / 2 + 4;
  }

  // The caption of the row whose centre is y_.
  void Caption(const std::string& text) {
    // Anchored at its right end, so captions of any length finish 16 units before the controls. It
    // leaves y_ alone, because the control of the same row still needs it; the caller moves on
    // with Next.
    DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    t.SetAnchor(1, 0.5).SetPosition(kCaptionRight, y_);
    form_.Content().Insert(t);
  }
  void Next() { y_ += kRowStep; }

  void Fixed(const std::string& caption, const std::string& value) {
    Caption(caption);
    DisplayObject t = platform::NewText({.text = value, .font = "Arial", .size = 16, .color = theme::kInk});
    // The value may take 720 - 246 - 16 = 458 units before it is made to fit, which keeps it
    // inside the form.
    ResizeLabelForMaxWidth(t, kFormWidth - kFieldLeft - 16);
    t.SetAnchor(0, 0.5).SetPosition(kFieldLeft, y_);
    form_.Content().Insert(t);
    Next();
  }

  void DropDown(const std::string& caption, const std::string& name, const ChoiceList& list, const std::string& start,
                const std::function<void()>& chosen = nullptr, double width = kFieldWidth) {
    Caption(caption);
    // The field draws no edge of its own on a white ground.
    DisplayObject frame = platform::NewRoundedRect(kFieldLeft + width / 2, y_, width + 4, theme::kTouchTarget + 4, 8);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    form_.Content().Insert(frame);
    DisplayObject field = SuperDropDown({.width = width,
                                         .left = kFieldLeft,
                                         .y = y_,
                                         .list = list,
                                         .name = name,
                                         .selectFunction =
                                             [chosen](const std::string&, double, double) {
                                               if (chosen) chosen();
                                             },
                                         .fontSize = 16,
                                         .boxHeight = theme::kTouchTarget,
                                         .modalTitle = caption});
    // An empty start sets nothing, so the list opens without a choice. Otherwise the text is
    // stored as given, whether or not the list holds it.
    if (!start.empty())
      field.Insert(
          SetListValue({.name = name, .value = start, .text = start, .x = kFieldLeft, .y = y_, .fontSize = 16}));
    form_.Content().Insert(field);
    // Only the medicine's field is kept, because SetMedicine puts a new text into it after the
    // form is built.
    if (name == kMedicine) medicineField_ = field;
    Next();
  }

  // "New entry..." asks for the medicine's name: "OK" keeps what was typed
  // as both the value and the text, "Cancel" leaves the medicine empty.
  void MedicineChosen() {
    // Cleared on every choice, so that picking from the home's list after typing a name does not
    // leave the entry marked as typed.
    typed_ = false;
    // A listed medicine ends here with its own value. Only a negative number, the -1 of "New
    // entry...", goes on to ask for a name.
    if (GetListValue(kMedicine).NumberOr(0) >= 0) return;
    // Emptied before the box opens, as otherwise "Cancel" would leave -1 stored and Entered would
    // read it as the medicine.
    SetMedicine("");
    ShowCoolEditInputBox({.caption = "Name of the new medicine",
                          .allowedChars = NameCharacters(),
                          .onConfirm = [this](const std::string& text) {
                            // A name confirmed while a network call is running is dropped, and the
                            // medicine stays empty.
                            if (State().NetworkCallOn.Truthy()) return;
                            SetMedicine(text);
                            typed_ = true;
                          }});
  }

  void SetMedicine(const std::string& text) {
    medicineField_.Insert(SetListValue(
        {.name = kMedicine, .value = text, .text = text, .x = kFieldLeft, .y = medicineY_, .fontSize = 16}));
  }

  // The buttons go into the window's body and not into the form, so they stay put while the form
  // scrolls. The network flag is looked at when the button is released, not when it is made, so a
  // second press during a save does nothing.
  void Button(const std::string& label, double x, std::function<void()> act) {
    Body().Insert(WideButton({.text = label,
                              .listener = OnRelease([act = std::move(act)] {
                                if (!State().NetworkCallOn.Truthy()) act();
                              }),
                              .id = label,
                              .x = x,
                              .y = kBarY,
                              .width = 300,
                              .height = theme::kTouchTarget}));
  }

  MedicationEntry Entered() const {
    MedicationEntry e{.doses = {}, .reason = GetMultiLineText(reason_)};
    for (const DoseSlot& slot : kDoseSlots) e.doses.push_back(GetListValue(slot.field).Text());
    // An existing entry has no controls for the fields below, so they keep their defaults and only
    // doses and reason are filled in.
    if (!isNew_) return e;
    e.startDate = CoolEdit_GetText(kStartDate);
    e.type = GetListValue(kMedType).Text();
    e.medicine = GetListValue(kMedicine).Text();
    // Tells a typed name from a value of the home's list, since both arrive in the same medicine
    // text.
    e.typedMedicine = typed_;
    e.strength = CoolEdit_GetText(kStrength);
    e.prn = prn_;
    return e;
  }

  void Save() {
    if (!built_) return;
    MedicationEntry e = Entered();
    // A problem found here ends the save before any question is asked, and the form keeps what was
    // entered.
    if (auto problem = CheckEntry(e, isNew_)) return ShowSimpleAlert(problem->title, problem->text);
    const std::string staff = State().StaffIndex.Text();
    // Command and body both hang on isNew_ and have to change together: an added entry has no id
    // yet and is sent with the resident's, a changed one with its own.
    Post(isNew_ ? "AddMedication" : "UpdateMedication",
         isNew_ ? AddMedicationBody(State().ClientID.Text(), e, staff) : UpdateMedicationBody(id_, e, staff),
         "Are you sure the information entered is correct?");
  }

  void End() {
    // A new entry has no record to end. Doses or a reason changed on the form are not sent with
    // the ending.
    if (!built_ || isNew_) return;
    Post("EndMedicationRecord", EndMedicationBody(id_, State().StaffIndex.Text()),
         "Are you sure you want to end this medication record?");
  }

  // The three saves have one answer: the alert stays up over the editor
  // list as the overlay slides away, and the list reads its entries again.
  void Post(const std::string& command, const std::string& body, const std::string& question) {
    ConfirmAndSave({.questionTitle = "Continue?",
                    .questionText = question,
                    .command = command,
                    .postData = body,
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [](const std::string&) {
                          // The handler captures nothing of the overlay, so it does not depend on
                          // any of its members. RecordsChanged is set before the overlay starts to
                          // slide away, so it already stands when the list beneath is back in use.
                          ShowSimpleAlert("Medication Update", "Your medication has been updated.");
                          State().RecordsChanged = 1;
                          platform::HideOverlay(platform::Effect::SlideRight, 800);
                        },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  // What the overlay put into the toolkit's shared registries goes with it,
  // so that the next opening can make the same fields again.
  static void ReleaseFields() {
    // Called both on opening and on leaving. It is static and works by the fixed ids alone, so it
    // needs no form to have been built. The edit in progress is cancelled before the fields
    // themselves are destroyed.
    CancelCoolEdit();
    // The two text fields exist only on a new entry's form, hence the look for a handle before
    // each is destroyed.
    for (const char* id : {kStartDate, kStrength})
      if (CoolEdit_GetHandle(id)) CoolEdit_Destroy(id);
    for (const char* name : {kMedType, kMedicine}) ClearListValue(name);
    for (const DoseSlot& slot : kDoseSlots) ClearListValue(slot.field);
    DestroyMultiLineEdits();
  }

  void Left() override { ReleaseFields(); }

  std::string id_, name_, dob_;
  // built_ says that the controls exist and may be read, typed_ that the medicine was typed and
  // not picked, and prn_ follows the switch of a new entry only.
  bool isNew_ = false, built_ = false, typed_ = false, prn_ = false;
  MedicationProfileRow entry_;
  ChoiceList medicines_;
  platform::ScrollView form_;
  DisplayObject medicineField_;
  // y_ is the layout cursor, in the form's own units; medicineY_ is the centre of the medicine's
  // row and is set for a new entry only.
  double y_ = 0, medicineY_ = 0;
  int reason_ = 0;
};

// The name under which this overlay is opened as a scene; a change here has to be made wherever it
// is opened.
platform::SceneRegistrar<AmendMedication> registrar("amendMedication");

}  // namespace
}  // namespace medication
