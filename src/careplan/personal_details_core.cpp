// The older editor of a resident's core details (or a pre-admission
// assessment's): type, gender, title, names, marital status, the dates of
// arrival and birth, the room, the preferred sex of carer, religious and
// after-death preferences, nationality, primary carer and allocation group.
// Each drop-down starts on the stored value and sends it back untouched;
// a choice sends the chosen row's value, an own entry the typed text.
#include <string>

#include "careplan/personal_details_editor_frame.h"
#include "careplan/personal_details_look.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace careplan {
namespace {

using core::State;

// Two columns of rows under the heading.
constexpr double kHeadingY = 22, kFirstRowY = 72, kRowPitch = 48;
// A left row spans 190 + 10 + 250 = 450, leaving 20 before the right column. A right row spans 180
// + 10 + 240 = 430 and ends at 900. The 10 between caption and field comes from the frame.
constexpr double kLeftX = 0, kRightX = 470;
constexpr RowPlace kLeft{.captionWidth = 190, .fieldWidth = 250};
constexpr RowPlace kRight{.captionWidth = 180, .fieldWidth = 240};

// Works on its own copy of the place, so the shared constants stay as they are. Row 0 gives y =
// 72, row 2 gives 72 + 2 * 48 = 168.
RowPlace At(RowPlace place, double x, int row) {
  place.x = x;
  place.y = kFirstRowY + kRowPitch * row;
  return place;
}

// Counts characters where size() would count bytes: "Zoë" is three characters but four bytes in
// UTF-8.
size_t Characters(const std::string& text) { return core::Utf8Characters(text).size(); }

// The frame loads the data and sends the save; this class supplies the form, the checks and the
// update. Its rows carry the entries from BuildForm to Check and MakeSave.
class CoreDetailsEditor final : public DetailsEditor {
 public:
  // The frame fetches these lists in the order given and the record after them, so the drop-downs
  // have their choices when the form is built.
  CoreDetailsEditor() : DetailsEditor({.lists = {EditorList::Lookups, EditorList::Staff}}) {}

 private:
  void BuildForm() override {
    const PersonalDetailsRow& r = Record();
    const DataModel& m = Lists();
    BoxedHeading("Core Details", 0, kHeadingY, kFormWidth);

    int row = 0;
    // Each call uses up a row, so the order of the statements below sets the order on the page.
    auto left = [&] { return At(kLeft, kLeftX, row++); };
    // The type's value is the description id while the row shows its name, so an untouched row
    // sends the id back. The gender and title rows below use one string as both.
    type_ = DropDownRow("Type:", m.typeList, r.typeDescriptionID, r.type, left());
    sex_ = DropDownRow("Gender:", m.sexList, r.clientSex, r.clientSex, left());
    title_ = DropDownRow("Title:", m.titleList, r.title, r.title, left());
    forename_ = TextRow("Forename:", r.forename, left());
    middleName_ = TextRow("Forename 2:", r.middleName, left());
    surname_ = TextRow("Surname:", r.surname, left());
    preferName_ = TextRow("Prefer to be Known As:", r.preferName, left());
    marital_ = TextRow("Marital Status:", r.marital, left());
    doa_ = TextRow("Date of Arrival:", r.doa, left(), "date");
    dob_ = TextRow("Date of Birth:", r.dob, left(), "date");

    // A home care client has references where a resident has a room; the
    // captions follow the record as it was loaded.
    bool homeCare = r.HomeCare();
    // Both lambdas share this counter by reference; calling left() after the reset would take a
    // row from the right column.
    row = 0;
    auto right = [&] { return At(kRight, kRightX, row++); };
    roomLocation_ =
        DropDownRow(homeCare ? "Reference:" : "Room Location:", m.roomSuffixList, r.roomSuffix, r.roomSuffix, right());
    // Kept in a variable because the suffix reuses its y and so takes no row of its own. The room
    // row is 180 + 10 + 70 = 260 wide and the suffix starts at 272.
    RowPlace room = right();
    room.fieldWidth = 70;
    // Caption and permitted characters switch together, as a home care reference is not held to
    // the "number" set.
    roomNumber_ =
        TextRow(homeCare ? "Reference 2:" : "Room Number:", r.roomNumber, room, homeCare ? "email" : "number");
    RowPlace suffix{.x = kRightX + 272, .y = room.y, .captionWidth = 56, .fieldWidth = 100};
    roomSuffix2_ = TextRow("Suffix:", r.roomSuffix2, suffix);
    carerSex_ = DropDownRow("Preferred Sex of Carer:", m.carerSexList, r.carerSex, r.carerSex, right());
    religion_ =
        DropDownRow("Religious Preferences:", m.religionList, r.religionPreference, r.religionPreference, right());
    // Narrowed to make room for the clear button, which starts at 180 + 10 + 150 + 10 = 350 and
    // ends at 433. At the full field width of 240 it would end at 523, far outside the column.
    RowPlace carer = right();
    carer.fieldWidth = 150;
    primaryCarer_ = DropDownRow("Primary Carer:", m.staffList, r.primaryCarer, r.primaryCarerName, carer);
    ClearButton(primaryCarer_, carer);
    afterDeath_ =
        DropDownRow("After Death Pref:", m.afterDeathList, r.afterDeathPreference, r.afterDeathPreference, right());
    nationality_ = DropDownRow("Nationality:", m.nationalityList, r.nationality, r.nationality, right());
    // Taken before the colour band is drawn, since the band is measured from this row. Band and
    // plate go into the form ahead of the row so that it stands over them.
    RowPlace group = right();
    // The loaded group's colour stays behind the row whatever is chosen.
    if (auto colour = GroupColour(r.groupColour)) {
      // The band is 180 + 10 + 240 + 20 = 450 wide and is placed by its centre, so it runs from
      // 460 to 910, 10 beyond the row on either side. Without a group colour neither band nor
      // plate is drawn.
      double width = group.captionWidth + 10 + group.fieldWidth + 20;
      platform::DisplayObject band = platform::NewRoundedRect(kRightX - 10 + width / 2, group.y, width, 48, 6);
      band.SetFill(*colour);
      band.SetStroke(core::theme::kLine);
      Form().Insert(band);
      // The caption stands on a white plate so that it reads on any colour.
      platform::DisplayObject plate =
          platform::NewRoundedRect(kRightX + group.captionWidth / 2 - 2, group.y, group.captionWidth + 4, 34, 4);
      plate.SetFill(platform::colors::kWhite);
      Form().Insert(plate);
    }
    allocation_ = DropDownRow("Allocation Group:", m.allocationGroupList, r.allocationGroup, r.groupName, group);
  }

  // Shows an alert for the first failing check and returns false. MakeSave does not test the
  // entries again.
  bool Check() override {
    auto missing = [](const std::string& text) {
      core::ShowSimpleAlert("Missing Information", text);
      return false;
    };
    std::string noun = State().ResidentNounL.Text();
    bool assessment = Assessment();
    if (!type_.HasValue()) return missing("Please select a " + noun + " type.");
    if (!title_.HasValue()) return missing("Please select a title.");
    if (!sex_.HasValue()) return missing("Please select the sex of the " + noun + ".");
    // Three characters are needed here but two are enough for the surname, so "Ng" passes as a
    // surname.
    if (Characters(forename_.Text()) < 3) return missing("Please enter a valid forename.");
    if (Characters(surname_.Text()) < 2) return missing("Please enter a valid surname.");
    // Reads the type as it stands in the form, so choosing type "4" lifts the need for a room
    // number before anything is saved. An assessment needs neither this nor an arrival date.
    if (roomNumber_.Text().empty() && !assessment && type_.Value().Text() != "4")
      return missing("Please enter a valid room number.  For Day Care residents use 99.");
    if (!core::is_valid_date(doa_.Text()) && !assessment) return missing("Please enter a valid date of arrival.");
    if (!core::is_valid_date(dob_.Text())) return missing("Please enter a valid date of birth.");
    return true;
  }

  std::optional<PersonalSave> MakeSave() override {
    // Takes the row's value, not the text it shows: for the primary carer that is the stored id,
    // not the name.
    auto value = [](const FieldRow& row) { return row.Value().Text(); };
    // An empty result makes the frame's SaveRequest send nothing. The second argument of
    // RoomToSend is fixed at false here, while the Personal tab passes whether a room location is
    // shown.
    return CoreUpdate(Loaded(), {.type = value(type_),
                                 .sex = value(sex_),
                                 .title = value(title_),
                                 .forename = forename_.Text(),
                                 .middleName = middleName_.Text(),
                                 .surname = surname_.Text(),
                                 .preferName = preferName_.Text(),
                                 .marital = marital_.Text(),
                                 .doa = doa_.Text(),
                                 .dob = dob_.Text(),
                                 .roomSuffix = value(roomLocation_),
                                 .room = RoomToSend(roomNumber_.Text(), false),
                                 .roomSuffix2 = roomSuffix2_.Text(),
                                 .carerSex = value(carerSex_),
                                 // As it stands: none loaded or chosen is "", cleared is 0.
                                 .primaryCarer = value(primaryCarer_),
                                 .religion = value(religion_),
                                 .afterDeath = value(afterDeath_),
                                 .nationality = value(nationality_),
                                 .allocation = value(allocation_)});
  }

  FieldRow type_, sex_, title_, forename_, middleName_, surname_, preferName_, marital_, doa_, dob_;
  FieldRow roomLocation_, roomNumber_, roomSuffix2_, carerSex_, religion_, primaryCarer_, afterDeath_, nationality_,
      allocation_;
};

// Other screens reach this editor by this string, which the compiler cannot check, so renaming it
// means changing each place that opens it.
platform::SceneRegistrar<CoreDetailsEditor> registrar("carePlan_personalDetails_core");

}  // namespace
}  // namespace careplan
