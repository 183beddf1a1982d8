// The older personal details page: every detail of a resident (or of a
// pre-admission assessment) read-only on one scrolling page beside the
// picture. Its Edit control, for those who may edit, puts beside each
// group the button that opens that group's editor, or the picture changer.
// Relatives see it as the home's portal settings allow; on a staff device a
// senior or an administrator edits a resident still in care; anyone working
// on an assessment edits it.
//
// The relatives' own copy (carePlan_personalDetailsFF) stands in the
// family's frame and lays the same record out as the older relatives' page
// did: the sex among the core details, the date of birth beside the date of
// the picture, the room in one row, the people around the resident in two
// columns, the diagnosis among the medical details in place of the
// treatment plan, five custom fields at most, and the texts of several
// lines in dark red. Its picture is the cached one, fetched only when it is
// missing. It keeps the staff Edit rule, which no relative's account meets.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "careplan/directions_address.h"
#include "careplan/personal_details2_common.h"
#include "careplan/personal_details_look.h"
#include "careplan/personal_details_pictures.h"
#include "careplan/personal_details_record.h"
#include "careplan/replies.h"
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The band's Edit control stands between the resident line and the section
// button.
constexpr double kBandY = 110, kEditX = 656, kEditWidth = 96, kEditRoom = 116;
// The scrolling page under the band, between the side tabs.
constexpr double kPageLeft = 60, kPageTop = 140, kPageWidth = 904, kPageHeight = 600;
// Two columns of read-only rows.
constexpr double kLeftX = 10, kRightX = 470, kColumnWidth = 430, kFullWidth = 884;
constexpr double kRowPitch = 42, kBoxHeight = 34, kHeadingPitch = 50, kGap = 16;
constexpr ViewOptions kLeftRow{.labelWidth = 190, .spacing = 10, .valueWidth = 230, .height = kBoxHeight};
constexpr ViewOptions kRightRow{.labelWidth = 180, .spacing = 10, .valueWidth = 240, .height = kBoxHeight};
constexpr double kPictureSide = 180;
constexpr double kButtonHeight = 44;

// The editors, each opened by name with nothing but ClientID and
// AssessmentMode to go on.
constexpr const char* kCoreEditor = "carePlan_personalDetails_core";
constexpr const char* kContactEditor = "carePlan_personalDetails_contact";
constexpr const char* kMedicalEditor = "carePlan_personalDetails_medical";
constexpr const char* kAppearanceEditor = "carePlan_personalDetails_personal";
constexpr const char* kCustomEditor = "carePlan_personalDetails_custom";
constexpr const char* kAssessmentEditor = "carePlan_personalDetails_assessment";

// The field of the record's row that holds the previous post code: a row
// cut short before it has no directions to give.
constexpr size_t kPostCodeField = 43;

void ShowNetworkAlert() {
  core::ShowSimpleAlert("Network Connection Error",
                        "There seems to be a problem connecting to Tendwick.  Please try again.");
}

// A button that the Edit control puts beside a group, and what it opens.
struct EditSlot {
  std::string caption;
  double x = 0, y = 0, width = 0;  // the button's right edge and centre
  std::function<void()> open;
};

FrameShape PageShape(bool family) {
  if (family)
    return {.look = FrameShape::Look::Family,
            .lineRoom = kEditRoom,
            .bandPicture = "CPButton1.png",
            .card = FrameShape::Card::FromOwn,
            .lateTitleLine = true};
  return {.caption = "Personal Details",
          .statusWord = core::State().AssessmentMode.NumberOr(0) != 0 ? "Pre-Assessment" : "",
          .lineRoom = kEditRoom,
          .card = FrameShape::Card::FromOwn,
          .lateTitleLine = true,
          .portalCaption = "Personal Details"};
}

template <bool Family>
class PersonalDetailsPage final : public SectionScreen {
 public:
  PersonalDetailsPage() : SectionScreen(PageShape(Family)) {}

 private:
  // Loading, and again after another resident was chosen.
  void LoadSection() override {
    editing_ = false;
    slots_.clear();
    record_.reset();
    ++drawing_;
    RecordKey key = RecordKey::Current();
    core::MakeNetworkCall(guard(),
                          [this, key](const core::NetworkResponseEvent& e) {
                            if (e.isError || core::IsWebPage(e.response)) {
                              ShowNetworkAlert();
                              return Loaded();
                            }
                            if (!core::ReplyIsUsable(e)) {
                              return Loaded();
                            }
                            core::Rows rows = CutReply(e.response);
                            // Without a row only the frame stays, and its controls still work.
                            if (rows.empty()) return Loaded();
                            record_ = PersonalDetailsFrom(rows[1], key);
                            hasPostCode_ = rows[1].size() >= kPostCodeField;
                            Draw();
                          },
                          PersonalDetailsCommand(key.assessment), {key.clientId});
  }

  // Who may edit: a relative as the portal settings say; anyone on an
  // assessment; on a staff device a senior or an administrator, and only
  // while the resident is in care.
  bool MayEdit() const {
    if (!record_) return false;
    if (Family) return SeniorOrAdminMayEdit(record_->status);
    if (RelativesMode()) return PortalAllowsEditing();
    if (AssessmentMode()) return true;
    auto& s = State();
    return !record_->Historic() && (core::Is(s.SeniorFlag, 1) || core::Is(s.AdminFlag, 1));
  }

  bool HistoricShown() const { return !AssessmentMode() && record_->Historic(); }

  void Draw() {
    const PersonalDetailsRow& r = *record_;
    core::ClientHeaderRow card;
    card.name = r.clientName;
    card.dateOfBirth = r.dob;
    card.status = r.status;
    DrawTitleLine(card);
    if (MayEdit()) DrawEditControl();

    scroll_ = platform::ScrollView({.left = kPageLeft,
                                    .top = kPageTop,
                                    .width = kPageWidth,
                                    .height = kPageHeight,
                                    .horizontalScrollDisabled = true,
                                    .backgroundColor = core::theme::kPage,
                                    .bottomPadding = 24,
                                    .keepScrollBar = true});
    Content().Insert(scroll_.View());
    page_ = scroll_.Content();

    double y = 24;
    if (AssessmentMode()) y = AssessmentSection(y);
    if (HistoricShown()) y = LeavingSection(y);
    y = Family ? FamilyCoreSection(y) : CoreSection(y);
    y = Family ? FamilyMedicalSection(y) : MedicalSection(y);
    y = AppearanceSection(y);
    FurtherSection(y);
    edits_ = platform::NewGroup();
    page_.Insert(edits_);
    ShowPicture();
    core::ShowScrollCue(scroll_, core::theme::kPage);
    Loaded();
  }

  // --- The Edit control and its buttons ----------------------------------

  void DrawEditControl() {
    Content().Insert(core::WideButton2({.text = "Edit",
                                        .listener = core::OnRelease([this] {
                                          if (!State().OverlayShow.Truthy()) ToggleEdit();
                                        }),
                                        .id = "Edit",
                                        .x = kEditX,
                                        .y = kBandY,
                                        .width = kEditWidth,
                                        .height = kButtonHeight}));
  }

  void ToggleEdit() {
    editing_ = !editing_;
    edits_.Remove();
    edits_ = platform::NewGroup();
    page_.Insert(edits_);
    if (!editing_) return;
    for (const EditSlot& slot : slots_) {
      auto open = slot.open;
      edits_.Insert(core::WideButton2({.text = slot.caption,
                                       .listener =
                                           [open](const TouchEvent& e) {
                                             // At once, as the finger lands.
                                             if (e.phase == TouchPhase::Began && !State().OverlayShow.Truthy()) open();
                                             return true;
                                           },
                                       .id = slot.caption,
                                       .x = slot.x - slot.width / 2,
                                       .y = slot.y,
                                       .width = slot.width,
                                       .height = kButtonHeight,
                                       .fitCaption = true}));
    }
  }

  static void OpenEditor(const char* scene) { core::LoadScreen(scene, {.effect = "slideLeft"}); }

  void Slot(const std::string& caption, double right, double y, const char* scene) {
    slots_.push_back({caption, right, y, 230, [scene] { OpenEditor(scene); }});
  }

  // --- Rows ----------------------------------------------------------------

  void Row(const std::string& caption, const std::string& value, double x, double y, ViewOptions v) {
    FieldRow row = CreateTextBoxOrReadOnlyField(caption, value, v);
    row.view.SetPosition(x, y);
    page_.Insert(row.view);
  }
  void Left(const std::string& caption, const std::string& value, double y) {
    Row(caption, value, kLeftX, y, kLeftRow);
  }
  void Right(const std::string& caption, const std::string& value, double y) {
    Row(caption, value, kRightX, y, kRightRow);
  }

  // A caption above a framed text of several lines that scrolls in its box.
  double MultiLine(const std::string& caption, const std::string& value, double x, double y, double width,
                   double height) {
    DisplayObject label =
        platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = core::theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(x, y);
    page_.Insert(label);
    std::optional<platform::Color> ink;
    if (Family) ink = core::theme::kDarkRed;
    auto box = core::NewMultilineTextBox(
        {.width = width, .height = height, .text = value, .textColor = ink, .readOnly = true});
    box->View().SetPosition(x + width / 2, y + 16 + height / 2);
    page_.Insert(box->View());
    return y + 16 + height + kGap + 10;
  }

  double Heading(const std::string& text, double x, double y, double width) {
    page_.Insert(BoxedHeading(text, x, y, width));
    return y + kHeadingPitch;
  }

  double Rule(double y) {
    DisplayObject line = platform::NewRect(kLeftX + kFullWidth / 2, y, kFullWidth, 2);
    line.SetFill(core::theme::kLine);
    page_.Insert(line);
    return y + kGap * 2;
  }

  // --- The groups ------------------------------------------------------------

  double AssessmentSection(double y) {
    const PersonalDetailsRow& r = *record_;
    Slot("Edit Assessment Details", kLeftX + kFullWidth - 6, y, kAssessmentEditor);
    y = Heading("Assessment Details", kLeftX, y, kFullWidth);
    Left("Key Contact:", r.keyContact, y);
    Right("Date Added:", r.dateAdded, y);
    y += kRowPitch;
    Left("Contact Details:", r.contactDetails, y);
    Right("Last Updated:", r.lastUpdated, y);
    y += kRowPitch;
    y = MultiLine("Assessment Notes:", r.assessmentNotes, kLeftX, y, kFullWidth, 80);
    return Rule(y);
  }

  double LeavingSection(double y) {
    const PersonalDetailsRow& r = *record_;
    y = Heading("Death / Leaving Details", kLeftX, y, kFullWidth);
    if (r.dod.empty()) {
      Left("Leaving Date:", r.leavingDate, y);
      y = MultiLine("Leaving Reason:", r.leavingReason, kLeftX, y + kRowPitch, kFullWidth, 70);
    } else {
      Left("Date of Death:", r.dod, y);
      y = MultiLine("Cause of Death:", r.causeDeath, kLeftX, y + kRowPitch, kFullWidth, 70);
    }
    return Rule(y);
  }

  double CoreSection(double y) {
    const PersonalDetailsRow& r = *record_;
    Slot("Edit Core Details", kLeftX + kFullWidth - 6, y, kCoreEditor);
    y = Heading("Core Details", kLeftX, y, kFullWidth);
    bool homeCare = r.HomeCare();
    double row = y;
    auto next = [&](const std::string& caption, const std::string& value) {
      Left(caption, value, row);
      row += kRowPitch;
    };
    next("Type:", r.type);
    next("Gender:", r.clientSex);
    next("Title:", r.title);
    next("Forename:", r.forename);
    next("Forename 2:", r.middleName);
    next("Surname:", r.surname);
    next("Prefer to be Known As:", r.preferName);
    next("Marital Status:", r.marital);
    next("Date of Arrival:", r.doa);
    next("Date of Birth:", r.dob);
    next(homeCare ? "Reference:" : "Room Location:", r.roomSuffix);
    ViewOptions room = kLeftRow, suffix = kLeftRow;
    room.valueWidth = 70;
    suffix.labelWidth = 56;
    suffix.valueWidth = 84;
    Row(homeCare ? "Reference 2:" : "Room Number:", r.roomNumber, kLeftX, row, room);
    Row("Suffix:", r.roomSuffix2, kLeftX + 280, row, suffix);
    row += kRowPitch;
    next("Religious Preferences:", r.religionPreference);
    next("After Death Pref:", r.afterDeathPreference);
    next("Nationality:", r.nationality);
    // The allocation group stands on its colour.
    if (auto colour = GroupColour(r.groupColour)) {
      DisplayObject band = platform::NewRoundedRect(kLeftX + kColumnWidth / 2, row, kColumnWidth + 12, kRowPitch, 6);
      band.SetFill(*colour);
      band.SetStroke(core::theme::kLine);
      page_.Insert(band);
      DisplayObject plate =
          platform::NewRoundedRect(kLeftX + kLeftRow.labelWidth / 2, row, kLeftRow.labelWidth + 4, 28, 4);
      plate.SetFill(platform::colors::kWhite);
      page_.Insert(plate);
    }
    next("Allocation Group:", r.groupName);

    // The picture and the people around the resident, on the right.
    double top = y - kBoxHeight / 2;
    DisplayObject frame =
        platform::NewRect(kRightX + kPictureSide / 2, top + kPictureSide / 2, kPictureSide, kPictureSide);
    frame.SetFill(platform::colors::kWhite);
    frame.SetStroke(core::theme::kFrame, 2);
    page_.Insert(frame);
    pictureAt_ = {kRightX + kPictureSide / 2, top + kPictureSide / 2};
    slots_.push_back({"Change Picture", kLeftX + kFullWidth - 6, top + 40, 200, [this] { OpenPictureChanger(); }});
    // The rows beside keep to the left column's lines, five rows under the
    // picture's top.
    double under = y + kRowPitch * 5;
    Right("Last Updated:", r.picDate, under);
    double right = under + kRowPitch;
    auto side = [&](const std::string& caption, const std::string& value) {
      Right(caption, value, right);
      right += kRowPitch;
    };
    side("Preferred Sex of Carer:", r.carerSex);
    side("Primary Carer:", r.primaryCarerName);
    side("Doctors Surgery:", r.surgery);
    side("GP:", r.gp);
    side("Mental Health Doctor:", r.mentalHealthDr);
    side("Funeral Director:", r.funeralDirector);
    Slot("Edit Contacts", kLeftX + kFullWidth - 6, right + 6, kContactEditor);
    return std::max(row, right + kRowPitch) + kGap;
  }

  // The family's core details: the picture at the top right beside the
  // first rows, the rest in two columns.
  double FamilyCoreSection(double y) {
    const PersonalDetailsRow& r = *record_;
    Slot("Edit Core Details", kLeftX + kFullWidth - 6, y, kCoreEditor);
    y = Heading("Core Details", kLeftX, y, kFullWidth);
    double row = y;
    auto next = [&](const std::string& caption, const std::string& value) {
      Left(caption, value, row);
      row += kRowPitch;
    };
    next("Type:", r.type);
    next("Sex:", r.clientSex);
    next("Title:", r.title);
    next("Forename:", r.forename);
    next("Forename 2:", r.middleName);
    next("Surname:", r.surname);
    next("Prefer to be Known As:", r.preferName);
    next("Marital Status:", r.marital);
    next("Date of Arrival:", r.doa);
    Left("Date of Birth:", r.dob, row);
    Right("Last Updated:", r.picDate, row);
    row += kRowPitch;
    next("Room Location:", r.roomSuffix);
    ViewOptions room = kLeftRow, suffix = kLeftRow;
    room.valueWidth = 70;
    suffix.labelWidth = 56;
    suffix.valueWidth = 84;
    Row("Room Number:", r.roomNumber, kLeftX, row, room);
    Row("Suffix:", r.roomSuffix2, kLeftX + 280, row, suffix);
    Right("Preferred Sex of Carer:", r.carerSex, row);
    row += kRowPitch;
    auto pair = [&](const std::string& leftCaption, const std::string& leftValue, const std::string& rightCaption,
                    const std::string& rightValue) {
      Left(leftCaption, leftValue, row);
      Right(rightCaption, rightValue, row);
      row += kRowPitch;
    };
    pair("Religious Preferences:", r.religionPreference, "Primary Carer:", r.primaryCarerName);
    pair("After Death Pref:", r.afterDeathPreference, "Doctors Surgery:", r.surgery);
    pair("Nationality:", r.nationality, "GP:", r.gp);
    if (auto colour = GroupColour(r.groupColour)) {
      DisplayObject band = platform::NewRoundedRect(kLeftX + kColumnWidth / 2, row, kColumnWidth + 12, kRowPitch, 6);
      band.SetFill(*colour);
      band.SetStroke(core::theme::kLine);
      page_.Insert(band);
      DisplayObject plate =
          platform::NewRoundedRect(kLeftX + kLeftRow.labelWidth / 2, row, kLeftRow.labelWidth + 4, 28, 4);
      plate.SetFill(platform::colors::kWhite);
      page_.Insert(plate);
    }
    pair("Allocation Group:", r.groupName, "Mental Health Doctor:", r.mentalHealthDr);
    Right("Funeral Director:", r.funeralDirector, row);
    row += kRowPitch;

    double top = y - kBoxHeight / 2;
    DisplayObject frame =
        platform::NewRect(kRightX + kPictureSide / 2, top + kPictureSide / 2, kPictureSide, kPictureSide);
    frame.SetFill(platform::colors::kWhite);
    frame.SetStroke(core::theme::kFrame, 2);
    page_.Insert(frame);
    pictureAt_ = {kRightX + kPictureSide / 2, top + kPictureSide / 2};
    slots_.push_back({"Change Picture", kLeftX + kFullWidth - 6, top + 40, 200, [this] { OpenPictureChanger(); }});
    Slot("Edit Contacts", kLeftX + kFullWidth - 6, row - kRowPitch, kContactEditor);
    return row + kGap;
  }

  // The family's medical details: three boxes of several lines.
  double FamilyMedicalSection(double y) {
    const PersonalDetailsRow& r = *record_;
    Slot("Edit Medical Details", kLeftX + kFullWidth - 6, y, kMedicalEditor);
    y = Heading("Medical Details", kLeftX, y, kFullWidth);
    y = MultiLine("Allergies:", r.allergies, kLeftX, y, kFullWidth, 70);
    y = MultiLine("Dietary Needs:", r.specialDietaryNeeds, kLeftX, y, kFullWidth, 70);
    y = MultiLine("Medical Diagnosis:", r.medicalDiagnosis, kLeftX, y, kFullWidth, 70);
    return Rule(y);
  }

  double MedicalSection(double y) {
    const PersonalDetailsRow& r = *record_;
    Slot("Edit Medical Details", kLeftX + kColumnWidth - 6, y, kMedicalEditor);
    Heading("Medical Details", kLeftX, y, kColumnWidth);
    Heading("Treatment Escalation Plan", kRightX, y, kColumnWidth);
    y += kHeadingPitch;
    double left = MultiLine("Allergies:", r.allergies, kLeftX, y, kColumnWidth, 90);
    left = MultiLine("Dietary Needs:", r.specialDietaryNeeds, kLeftX, left, kColumnWidth, 90);

    TreatmentBox plan = TreatmentBoxFor(r.DNR);
    DisplayObject box = platform::NewRoundedRect(kRightX + kColumnWidth / 2, y + 30, kColumnWidth, 60, 6);
    box.SetFill(plan.ground);
    box.SetStroke(core::theme::kLine);
    page_.Insert(box);
    // Black reads on every ground of the box, the pure red among them.
    DisplayObject caption = platform::NewText(
        {.text = "Treatment Guide:", .font = "Arial-Bold", .size = 16, .color = platform::colors::kBlack});
    caption.SetAnchor(0, 0.5).SetPosition(kRightX + 12, y + 30);
    page_.Insert(caption);
    DisplayObject guide =
        platform::NewText({.text = plan.text, .font = "Arial-Bold", .size = 18, .color = platform::colors::kBlack});
    guide.SetAnchor(0, 0.5).SetPosition(kRightX + 160, y + 30);
    page_.Insert(guide);
    double right = MultiLine("Further Details:", r.DNRDetail, kRightX, y + 60 + kGap + 6, kColumnWidth, 120);
    return Rule(std::max(left, right));
  }

  double AppearanceSection(double y) {
    const PersonalDetailsRow& r = *record_;
    bool homeCare = !Family && r.HomeCare();
    // The one editor of both halves, at the right end of the group.
    Slot("Edit Appearance and History", kLeftX + kFullWidth - 6, y, kAppearanceEditor);
    double top = y;
    y = Heading("Personal Appearance", kLeftX, y, kColumnWidth);
    double left = y;
    auto next = [&](const std::string& caption, const std::string& value) {
      Left(caption, value, left);
      left += kRowPitch;
    };
    next("Height (cm):", r.height);
    next("Eye Colour:", r.eyeColour);
    next("Hair Colour:", r.hairColour);
    next("Build:", r.build);
    next("Hair Length:", r.hairLength);
    next("Eye Wear:", r.eyeWear);
    next("Hearing Aid:", r.hearingAid);
    next("Weight on Admission:", r.weight);

    double right = homeCare ? y : top;
    auto side = [&](const std::string& caption, const std::string& value) {
      Right(caption, value, right);
      right += kRowPitch;
    };
    if (!homeCare) {
      right = Heading("Historical Details", kRightX, top, kColumnWidth);
      side("Maiden Name:", r.maidenName);
      side("Previous Address:", r.previousAddress1);
      side("", r.previousAddress2);
      side("", r.previousAddress3);
      side("", r.previousAddress4);
      side("Post Code:", r.previousPostcode);
      right = MultiLine("Admitted From:", r.admittedFrom, kRightX, right - 10, kColumnWidth, 70);
      side("Admitted By:", r.admittedBy);
      side("Previous Occupation:", r.previousOccupation);
    } else {
      side("Current Address:", r.previousAddress1);
      side("", r.previousAddress2);
      side("", r.previousAddress3);
      side("", r.previousAddress4);
      ViewOptions postCode = kRightRow;
      postCode.valueWidth = 120;
      Row("Post Code:", r.previousPostcode, kRightX, right, postCode);
      page_.Insert(core::WideButton2({.text = "Directions",
                                      .listener = core::OnRelease([this] { OpenDirections(); }),
                                      .id = "Directions",
                                      .x = kRightX + kColumnWidth - 55,
                                      .y = right,
                                      .width = 110,
                                      .height = kButtonHeight}));
      right += kRowPitch + 8;
      if (!AssessmentMode()) {
        right = Heading("Domicillary Details", kRightX, right, kColumnWidth);
        side("Key Safe Number:", r.DOMKeySafe);
        side("Telephone Number:", r.DOMNumber);
        side("Mobile Number:", r.DOMMobile);
        side("Email:", r.DOMEmail);
      }
      left = Heading("Historical Details", kLeftX, left + 8, kColumnWidth);
      next("Maiden Name:", r.maidenName);
      next("Previous Occupation:", r.previousOccupation);
    }
    double bottom = std::max(left, right);
    DisplayObject divider =
        platform::NewRect((kLeftX + kColumnWidth + kRightX) / 2, (top + 40 + bottom) / 2, 2, bottom - top - 40);
    divider.SetFill(core::theme::kLine);
    page_.Insert(divider);
    return Rule(bottom);
  }

  void FurtherSection(double y) {
    const PersonalDetailsRow& r = *record_;
    int shown = std::min(r.CustomFieldCount(), AssessmentMode() || Family ? 5 : 10);
    if (r.CustomFieldCount() >= 1) Slot("Edit Further Information", kLeftX + kFullWidth - 6, y, kCustomEditor);
    y = Heading("Further Information", kLeftX, y, kFullWidth);
    for (int i = 1; i <= shown; ++i) y = MultiLine(r.Caption(i), r.CustomField(i), kLeftX, y, kFullWidth, 60);
  }

  // --- The picture and the way there ---------------------------------------

  // Staff and relatives see the picture fetched anew each time; an
  // assessment's is fetched only online, and shown from the cache offline.
  void ShowPicture() {
    RecordKey key = record_->key;
    int drawing = drawing_;
    auto show = [this, drawing](const std::string& path) {
      // A picture that comes after a reload belongs to another drawing.
      if (drawing != drawing_ || path.empty() || !page_.Exists()) return;
      DisplayObject picture = platform::NewImageFile(path);
      if (!picture) return;
      core::fitImage(picture, kPictureSide - 8, kPictureSide - 8);
      picture.SetPosition(pictureAt_.x, pictureAt_.y);
      page_.Insert(picture);
      edits_.ToFront();
    };
    if (key.assessment) return LoadResidentImage(guard(), key, show);
    core::PictureRequest request = ResidentPictureRequest(key);
    // The family's page shows the cached picture and fetches a missing one.
    request.fresh = !Family;
    core::CachedPicture(guard(), request, show);
  }

  void OpenPictureChanger() {
    const PersonalDetailsRow& r = *record_;
    core::LoadScreen("residentPicture", {.effect = "slideLeft",
                                         .params = platform::MakeParams({{"ClientID", r.key.clientId},
                                                                         {"ClientName", r.clientName},
                                                                         {"ClientSex", r.clientSex},
                                                                         {"Source", "CarePlan"}})});
  }

  void OpenDirections() {
    if (State().OverlayShow.Truthy() || !record_ || !hasPostCode_) return;
    platform::OpenInBrowser(DirectionsAddress(record_->previousPostcode));
  }

  std::optional<PersonalDetailsRow> record_;
  bool hasPostCode_ = false, editing_ = false;
  int drawing_ = 0;
  std::vector<EditSlot> slots_;
  platform::ScrollView scroll_;
  DisplayObject page_, edits_;
  platform::Point pictureAt_;
};

platform::SceneRegistrar<PersonalDetailsPage<false>> registrar("carePlan_personalDetails");
platform::SceneRegistrar<PersonalDetailsPage<true>> family("carePlan_personalDetailsFF");

}  // namespace
}  // namespace careplan
