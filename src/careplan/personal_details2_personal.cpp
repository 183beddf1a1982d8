// The "Personal" tab: who the resident is (type, title, sex, names, dates),
// where they live in the home, their preferences, primary carer and
// allocation group, and their four professional contacts. Its save sends
// the core details and then the contacts.
#include <string>

#include "careplan/personal_details2_common.h"
#include "careplan/personal_details_saves.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/text_box.h"

namespace careplan {
namespace {

using core::State;

// Two columns of rows, 48 apart.
constexpr double kRowPitch = 48, kRightColumn = 470;
// A left row is 180 + 10 + 250 = 440 wide, which leaves 30 free before the right column at 470.
// Widening a label or value by more than that runs into the right column.
constexpr ViewOptions kLeft{.labelWidth = 180, .spacing = 10, .valueWidth = 250};
constexpr ViewOptions kRight{.labelWidth = 180, .spacing = 10, .valueWidth = 252};

// The rows made in Enter are the form's only state: ValidateData and SaveData read the current
// entries back from them, so Enter has to run first.
class PersonalTab final : public SubScene {
 public:
  // Builds the form from the loaded record. Without a record it draws from a default row, so the
  // form still opens, though SaveData will then send nothing.
  void Enter(const StartParams& p) override {
    params_ = p;
    const DataModel& m = *p.dataModel;
    const PersonalDetailsRow r = m.target.value_or(PersonalDetailsRow{});
    ViewOptions left = kLeft, right = kRight;
    // Set before the narrower room and suffix options are copied from `right` below, so that those
    // two rows follow the read-only mode as well.
    left.readOnly = right.readOnly = p.readOnly;
    platform::DisplayObject view = p.view;

    int row = 0;
    // Takes the next row at each call, so the order of the calls is the order on the page.
    // Positions are row centres: row 0 stands 24 below the top of the view, row 1 stands 72 below.
    auto placeLeft = [&](FieldRow field) {
      field.view.SetPosition(p.viewBounds.left, p.viewBounds.top + kRowPitch * row++ + kRowPitch / 2);
      view.Insert(field.view);
      return field;
    };
    type_ = placeLeft(CreateDropdownOrReadOnlyField("Type:", m.typeList, r.type, left));
    title_ = placeLeft(CreateDropdownOrReadOnlyField("Title:", m.titleList, r.title, left));
    sex_ = placeLeft(CreateDropdownOrReadOnlyField("Gender:", m.sexList, r.clientSex, left));
    forename_ = placeLeft(CreateTextBoxOrReadOnlyField("Forename:", r.forename, left));
    middleName_ = placeLeft(CreateTextBoxOrReadOnlyField("Middle Name:", r.middleName, left));
    surname_ = placeLeft(CreateTextBoxOrReadOnlyField("Surname:", r.surname, left));
    preferName_ = placeLeft(CreateTextBoxOrReadOnlyField("Prefer to be known as:", r.preferName, left));
    // The character set only limits what can be typed; whether the text is a real date is tested
    // in ValidateData.
    dob_ = placeLeft(CreateTextBoxOrReadOnlyField("Date of Birth:", r.dob, left, {.restrictChars = "date"}));
    marital_ = placeLeft(CreateTextBoxOrReadOnlyField("Marital Status:", r.marital, left));
    doa_ = placeLeft(CreateTextBoxOrReadOnlyField("Date of Arrival:", r.doa, left, {.restrictChars = "date"}));
    roomLocation_ = placeLeft(CreateDropdownOrReadOnlyField("Room Location:", m.roomSuffixList, r.roomSuffix, left));

    // The same counter now serves the right column, so a placeLeft call after this point would
    // take a row number from the right. Unlike placeLeft, placeRight leaves the counter alone,
    // which lets two fields share a row.
    row = 0;
    double rightX = p.viewBounds.left + kRightColumn;
    auto placeRight = [&](FieldRow field, double dx = 0) {
      field.view.SetPosition(rightX + dx, p.viewBounds.top + kRowPitch * row + kRowPitch / 2);
      view.Insert(field.view);
      return field;
    };
    // Room number and suffix share row 0 within the width of one normal row. The room field takes
    // 180 + 10 + 72 = 262, the suffix starts at 278, and 278 + 58 + 8 + 98 = 442, the same right
    // edge as 180 + 10 + 252.
    ViewOptions room = right, suffix = right;
    room.valueWidth = 72;
    suffix.labelWidth = 58;
    suffix.spacing = 8;
    suffix.valueWidth = 98;
    roomNumber_ =
        placeRight(CreateTextBoxOrReadOnlyField("Room Number:", r.roomNumber, room, {.restrictChars = "number"}));
    roomSuffix2_ = placeRight(CreateTextBoxOrReadOnlyField("Suffix:", r.roomSuffix2, suffix), 278);
    ++row;
    // For fields with a row to themselves: places the field, then moves on. It starts at row 1,
    // below the room pair, and the allocation group lands on row 10, level with the room location
    // on the left.
    auto next = [&](FieldRow field) {
      FieldRow placed = placeRight(std::move(field));
      ++row;
      return placed;
    };
    religion_ =
        next(CreateDropdownOrReadOnlyField("Religious Preferences:", m.religionList, r.religionPreference, right));
    afterDeath_ =
        next(CreateDropdownOrReadOnlyField("After Death Pref:", m.afterDeathList, r.afterDeathPreference, right));
    nationality_ = next(CreateDropdownOrReadOnlyField("Nationality:", m.nationalityList, r.nationality, right));
    carerSex_ = next(CreateDropdownOrReadOnlyField("Pref Sex of Carer:", m.carerSexList, r.carerSex, right));
    // The carer is named by staff id; one no longer among the active staff
    // shows under the name the record gives.
    primaryCarer_ = next(CreateDropdownOrReadOnlyField("Primary Carer:", m.staffList, r.primaryCarer, right,
                                                       {.storedText = r.primaryCarerName}));
    // The parent pointer and the client id are copied for the listener below, which runs when the
    // user asks for a new contact, long after Enter's locals, `r` among them, are gone.
    TabParent* parent = p.parentScene;
    std::string clientId = r.key.clientId;
    auto newContact = [parent, clientId] {
      parent->OpenScreen("contacts_add", platform::MakeParams({{"ContactID", -1},
                                                               {"Category", ""},
                                                               {"Source", "CPConEdit"},
                                                               {"SourceID", clientId},
                                                               {"ClientID", -1},
                                                               {"ClientName", ""}}));
    };
    // A contact is chosen by its id, and shows under its name.
    auto contact = [&](const std::string& caption, const ValueTextList& list, const std::string& id,
                       const std::string& name) {
      return next(CreateDropdownOrReadOnlyField(caption, list, id.empty() ? "" : id, right,
                                                {.customEntryListener = newContact, .storedText = name}));
    };
    surgery_ = contact("Doctors Surgery:", m.surgeryList, r.DSID, r.surgery);
    gp_ = contact("GP:", m.gpList, r.GPID, r.gp);
    mental_ = contact("Mental Health Doctor:", m.mentalHealthDoctorList, r.HDID, r.mentalHealthDr);
    funeral_ = contact("Funeral Director:", m.funeralDirectorList, r.FDID, r.funeralDirector);
    allocation_ = next(CreateDropdownOrReadOnlyField("Allocation Group:", m.allocationGroupList, r.allocationGroup,
                                                     right, {.storedText = r.groupName}));
  }

  // Stops at the first failing check, so the user sees one alert at a time. SaveData does not
  // repeat these checks and reads the fields as they stand.
  bool ValidateData() override {
    auto missing = [](const std::string& text) {
      core::ShowSimpleAlert("Missing Information", text);
      return false;
    };
    std::string noun = State().ResidentNounL.Text();
    // With no record loaded this is false, so the stricter rules for a resident apply.
    bool assessment = params_.dataModel->target && params_.dataModel->target->key.assessment;
    if (!type_.HasValue()) return missing("Please select a " + noun + " type.");
    if (!title_.HasValue()) return missing("Please select a title.");
    if (!sex_.HasValue()) return missing("Please select the sex of the " + noun + ".");
    if (forename_.Text().size() < 3) return missing("Please enter a valid forename.");
    if (surname_.Text().size() < 3) return missing("Please enter a valid surname.");
    // An empty room number passes for an assessment or for type "4", and is refused otherwise. The
    // type is the one now chosen in the form, not the one loaded, so changing it changes this rule
    // at once.
    if (!assessment && roomNumber_.Text().empty() && type_.Value().Text() != "4")
      return missing("Please enter a valid room number.  For Day Care residents use 99.");
    // An assessment skips this test altogether, so whatever stands in its arrival date is sent as
    // typed. The date of birth below has no such exemption.
    if (!assessment && !core::is_valid_date(doa_.Text())) return missing("Please enter a valid date of arrival.");
    if (!core::is_valid_date(dob_.Text())) return missing("Please enter a valid date of birth.");
    return true;
  }

  // Sends two saves in a chain, the contacts only after the core details have been saved. Each
  // path ends in one SaveComplete call. If the contacts fail, it reports false although the core
  // details are already stored.
  void SaveData() override {
    TabParent* parent = params_.parentScene;
    const auto& record = params_.dataModel->target;
    // Both updates are built before either is sent, so they come from the same state of the form.
    // The designated initialisers must keep the order in which the struct declares its members, or
    // this will not compile.
    auto core = CoreUpdate(record, {.type = type_.Value().Text(),
                                    .sex = sex_.Value().Text(),
                                    .title = title_.Value().Text(),
                                    .forename = forename_.Text(),
                                    .middleName = middleName_.Text(),
                                    .surname = surname_.Text(),
                                    .preferName = preferName_.Text(),
                                    .marital = marital_.Text(),
                                    .doa = doa_.Text(),
                                    .dob = dob_.Text(),
                                    .roomSuffix = roomLocation_.Value().Text(),
                                    .room = RoomToSend(roomNumber_.Text(), !roomLocation_.Text().empty()),
                                    .roomSuffix2 = roomSuffix2_.Text(),
                                    .carerSex = carerSex_.Value().Text(),
                                    .primaryCarer = PrimaryCarerToSend(primaryCarer_.Value()),
                                    .religion = religion_.Value().Text(),
                                    .afterDeath = afterDeath_.Value().Text(),
                                    .nationality = nationality_.Value().Text(),
                                    .allocation = allocation_.Value().Text()});
    // The four contacts are told apart by position alone: surgery, GP, mental health doctor,
    // funeral director. Swapping two would still compile and would store them under the wrong
    // kind.
    auto contacts = ContactsUpdate(record, {ContactToSend(surgery_.Value()), ContactToSend(gp_.Value()),
                                            ContactToSend(mental_.Value()), ContactToSend(funeral_.Value())});
    // Nothing goes for a record that was never read.
    if (!core || !contacts) return parent->SaveComplete(false);
    // The local variable `core` does not hide the namespace here, because a name before `::` is
    // looked up only among namespaces, types and templates.
    core::SaveOptions first = SaveOptionsFor(*core);
    // The notice comes once, after the contacts.
    first.savedTitle.clear();
    first.onFailed = [parent] { parent->SaveComplete(false); };
    // The contacts update is copied into the callback, since SaveData has returned by the time it
    // runs. The callbacks hold the parent and not this tab, so they touch none of its fields; the
    // parent must outlive both saves.
    first.onSaved = [parent, second = *contacts](const std::string&) {
      core::SaveOptions last = SaveOptionsFor(second);
      last.onSaved = [parent](const std::string&) { parent->SaveComplete(true); };
      last.onFailed = [parent] { parent->SaveComplete(false); };
      parent->SendSave(std::move(last));
    };
    // The options are moved away here, so the handlers have to be in place before this line.
    parent->SendSave(std::move(first));
  }

 private:
  // Each visit to Enter assigns these rows afresh; a row added here also needs its place in Enter
  // and in the matching update in SaveData.
  FieldRow type_, title_, sex_, forename_, middleName_, surname_, preferName_, dob_, marital_, doa_, roomLocation_;
  FieldRow roomNumber_, roomSuffix2_, religion_, afterDeath_, nationality_, carerSex_, primaryCarer_;
  FieldRow surgery_, gp_, mental_, funeral_, allocation_;
};

}  // namespace

// The class is local to this file, so other code can create the tab only through this function and
// handles it as a SubScene.
std::unique_ptr<SubScene> NewPersonalTab() { return std::make_unique<PersonalTab>(); }

}  // namespace careplan
