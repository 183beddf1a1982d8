// The scene "newResident": admits a new resident with one form (kind of
// stay, title, names, gender, dates of birth and arrival, room, the care
// service group, and an address for home-care clients), then offers the
// new resident's care review, their personal details, another admission or
// the home screen. Everything else about the resident is kept later in the
// care plan. What was entered stays after a refused or failed save.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "caremanagers/form_look.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/calendar.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/header.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"
#include "platform/scene.h"

namespace caremanagers {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// RemoveForm clears values and fields by walking these lists. A drop-down or text field added to
// BuildForm must be named here too, or its content outlives the form and can reach the next
// resident's.
constexpr const char* kDropDowns[] = {"txtType", "txtTitle", "txtSex", "txtCSG"};
constexpr const char* kTextFields[] = {"txtForename", "txtSurname", "txtRoomNumber", "txtRoomLocation",
                                       "txtRoomSuffix"};
constexpr const char* kAddressFields[] = {"txtAddressLine1", "txtAddressLine2", "txtAddressLine3", "txtAddressLine4",
                                          "txtPostcode"};
// Paired with kAddressFields by position when Post fills the body, so both lists need the same
// length and order.
constexpr const char* kAddressKeys[] = {"AddressLine1", "AddressLine2", "AddressLine3", "AddressLine4", "PostCode"};
// Must stay equal to the value of "Home Care" in the type list that BuildForm makes.
constexpr const char* kHomeCare = "4";

// The two columns of the form: captions end at `caption`, fields start at `field`.
constexpr double kLeftCaption = 236, kLeftField = 252, kRightCaption = 706, kRightField = 722;
constexpr double kFieldWidth = 250, kRowGap = 56, kTop = 170;

// Rows count from 0: row 0 lies at 170, row 5 at 450.
double RowY(int row) { return kTop + kRowGap * row; }

std::string Noun() { return State().ResidentNoun.Text(); }
std::string NounL() { return State().ResidentNounL.Text(); }

// The care review row of a resident, as the server lists them.
struct CareReviewRow {
  std::string MCID, Name;
};

// Control runs from Show through LoadGroups to BuildForm, then from the bottom button through
// Process and Post to AskWhatNext. What is entered lives in three places: drop-down values under
// their names, text fields under their ids, and the two dates in dobText_ and doaText_. Missing
// and Post read all three, and RemoveForm empties them.
class NewResident final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(form::TitleBar("Add a New " + Noun()));
    View().Insert(form::BottomBar("Process...", [this] { Process(); }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    LoadGroups();
  }

  void Destroy() override { RemoveForm(); }

  // The groups are fetched before anything is drawn, because the care service group drop-down
  // takes its list when it is made. They are kept in groups_ so that ResetForm can build again
  // without another request.
  void LoadGroups() {
    Fetch("GetCareServicesGroups", {State().StaffIndex.Text()}, [this](const Rows& rows) {
      groups_ = rows;
      BuildForm();
    });
  }

  // Starts by removing any earlier form, so that building again, as after a second Show, does not
  // leave two sets of fields under the same ids.
  void BuildForm() {
    RemoveForm();
    form_ = platform::NewGroup();
    View().Insert(form_);
    DropDown(0, true, "Type:", "txtType",
             {{"1", "Full Time " + Noun()}, {"2", "Respite " + Noun()}, {"3", "Day Care"}, {"4", "Home Care"}});
    DropDown(1, true, "Title:", "txtTitle",
             {{"Miss", "Miss"}, {"Mrs", "Mrs"}, {"Mr", "Mr"}, {"Dr", "Dr"}, {"Lady", "Lady"}, {"Sir", "Sir"}});
    TextField(2, true, "Forename:", "txtForename", "letters");
    TextField(3, true, "Surname:", "txtSurname", "letters");
    DropDown(4, true, "Gender:", "txtSex", {{"M", "Male"}, {"F", "Female"}});
    // The date given here is only where the calendar opens. The box and dobText_ stay empty until
    // a day is chosen, so Missing still asks for a date of birth.
    dob_ = DateBox(5, true, "DOB:", &dobText_, "10/07/1950");
    doa_ = DateBox(0, false, "Date of Arrival:", &doaText_, "");
    TextField(1, false, "Room / Reference:", "txtRoomNumber", "number");
    TextField(2, false, "Location / Ref 2:", "txtRoomLocation", "letters");
    form_.Insert(form::Hint("Optional - e.g. Ground Floor", kRightField, RowY(2) + 25));
    TextField(3, false, "Room Suffix:", "txtRoomSuffix", "restrict");
    form_.Insert(form::Hint("Optional - e.g. a or b", kRightField, RowY(3) + 25));
    ChoiceList groups;
    // The first column is the value that is saved, the second the words shown.
    for (const Row& row : groups_) groups.push_back({row[1], row[2]});
    DropDown(4, false, "Care Service Group:", "txtCSG", groups);
    double notes = RowY(6) + 10;
    form_.Insert(form::Hint("Please note - more fields for new " + State().ResidentPluralL.Text() +
                                " are available within their Care Plan.",
                            60, notes, 400));
    form_.Insert(form::Hint("After the " + NounL() +
                                " has been added, you will be able to continue to add further information if you "
                                "require.",
                            60, notes + 44, 400));
  }

  // The frame goes in before the drop-down so that it lies behind it. The list's values are what
  // GetListValue later returns under `name`, so Missing and Post depend on them rather than on the
  // labels.
  void DropDown(int row, bool left, const std::string& caption, const std::string& name, ChoiceList list) {
    double y = RowY(row);
    double fieldLeft = left ? kLeftField : kRightField;
    form_.Insert(form::Caption(caption, left ? kLeftCaption : kRightCaption, y));
    form_.Insert(form::FieldFrame(fieldLeft, y, kFieldWidth, form::kFieldHeight));
    form_.Insert(SuperDropDown({.width = kFieldWidth,
                                .left = fieldLeft,
                                .y = y,
                                .list = std::move(list),
                                .name = name,
                                .selectFunction =
                                    [this](const std::string& field, double, double) {
                                      // Every drop-down reports here, but only the type changes
                                      // the form's layout.
                                      if (field == "txtType") TypeChosen();
                                    },
                                .fontSize = 16,
                                .boxHeight = form::kFieldHeight,
                                .modalTitle = caption}));
  }

  void TextField(int row, bool left, const std::string& caption, const std::string& id, const std::string& type,
                 double y = -1) {
    // A y below zero means that the row decides the position.
    if (y < 0) y = RowY(row);
    form_.Insert(form::Caption(caption, left ? kLeftCaption : kRightCaption, y));
    CoolEdit(
        {.x = left ? kLeftField : kRightField, .y = y, .width = kFieldWidth, .id = id, .group = form_, .type = type});
  }

  // A date chosen on the month calendar, which opens as the box is touched.
  form::ValueBox DateBox(int row, bool left, const std::string& caption, std::string* value, std::string emptyStart) {
    double y = RowY(row);
    form_.Insert(form::Caption(caption, left ? kLeftCaption : kRightCaption, y));
    // The listener keeps the pointer it is given, so `value` must outlive the box; both callers
    // pass a member of this screen. The calendar is placed towards the other column: x 632 for a
    // field on the left, 392 for one on the right.
    form::ValueBox box =
        form::NewValueBox(left ? kLeftField : kRightField, y, kFieldWidth,
                          [this, value, emptyStart = std::move(emptyStart), y, left](const TouchEvent& e) {
                            if (e.phase == TouchPhase::Began)
                              OpenCalendar(value, emptyStart, left ? 512 + 120 : 512 - 120, y);
                            return true;
                          });
    form_.Insert(box.group);
    return box;
  }

  // One calendar at a time: the open one is removed first. It starts on the date already chosen,
  // else on the field's own starting date, else on today. The pointer also tells which of the two
  // dates is being set.
  void OpenCalendar(std::string* value, const std::string& emptyStart, double x, double fieldY) {
    calendar_.Remove();
    std::string start = !value->empty() ? *value : !emptyStart.empty() ? emptyStart : TodayText();
    calendar_ = NewCalendar({.x = x,
                             .y = std::min(fieldY + 120, 520.0),
                             .name = value == &dobText_ ? "DOB" : "DOA",
                             .date = start,
                             .selectListener = [this, value](const CalendarChoice& c) {
                               // Ten characters and the closing zero. The padding turns 5, 3 and
                               // 1950 into "05/03/1950", the form in which the date is both shown
                               // and posted.
                               char text[11];
                               std::snprintf(text, sizeof text, "%02d/%02d/%04d", c.day, c.month, c.year);
                               *value = text;
                               (value == &dobText_ ? dob_ : doa_).SetText(*value);
                             }});
    View().Insert(calendar_);
  }

  // Home care alone has an address; it is built once, and any other kind
  // takes it away with what was typed in it.
  void TypeChosen() {
    bool homeCare = GetListValue("txtType").Text() == kHomeCare;
    // Nothing to do when the address is already as the type wants it, so choosing Home Care again
    // keeps what was typed.
    if (homeCare == address_.Exists()) return;
    if (!homeCare) return RemoveAddress();
    address_ = platform::NewGroup();
    form_.Insert(address_);
    // Starts at 460, below the right column's last row at 394. The four lines are 40 apart, down
    // to 580, and the postcode follows at 620.
    double y = RowY(5) + 10;
    address_.Insert(form::Caption("Client Address:", kRightCaption, y));
    for (int i = 0; i < 4; ++i)
      CoolEdit({.x = kRightField, .y = y + 40.0 * i, .width = kFieldWidth, .id = kAddressFields[i], .group = address_});
    address_.Insert(form::Caption("PostCode:", kRightCaption, y + 160));
    CoolEdit({.x = kRightField, .y = y + 160, .width = kFieldWidth, .id = kAddressFields[4], .group = address_});
  }

  // Asks for the handle first, since a field may not have been built: the address exists for home
  // care alone.
  static void DestroyFields(const char* const* ids, size_t count) {
    for (size_t i = 0; i < count; ++i)
      if (CoolEdit_GetHandle(ids[i])) CoolEdit_Destroy(ids[i]);
  }

  // Once this has run, Text gives "" for the address fields and TypeChosen sees no address, so it
  // can build a new one.
  void RemoveAddress() {
    DestroyFields(kAddressFields, std::size(kAddressFields));
    address_.Remove();
  }

  // Also runs before the first form is built and as the scene is destroyed, so each step has to
  // cope with nothing being there. The calendar is removed on its own because it was inserted in
  // the view and not in form_.
  void RemoveForm() {
    SuperDDRemoveListBox();
    calendar_.Remove();
    RemoveAddress();
    DestroyFields(kTextFields, std::size(kTextFields));
    for (const char* name : kDropDowns) ClearListValue(name);
    form_.Remove();
    // The dates are not part of any field. Left in place, they would pass Missing for the next
    // resident while the new boxes stood empty.
    dobText_.clear();
    doaText_.clear();
  }

  std::string Text(const char* id) const { return CoolEdit_GetHandle(id) ? CoolEdit_GetText(id) : ""; }

  // The first rule that the form breaks, in the order the home checks them.
  std::optional<std::string> Missing() const {
    if (GetListValue("txtType").Text().empty()) return "Please select a " + NounL() + " type.";
    if (GetListValue("txtTitle").Text().empty()) return "Please select a title.";
    if (GetListValue("txtSex").Text().empty()) return "Please select the gender of the " + NounL() + ".";
    // The length is counted in bytes and must be at least 3 for both names: "Ann" passes, "Al"
    // does not.
    if (Text("txtForename").size() < 3) return "Please enter a valid forename.";
    if (Text("txtSurname").size() < 3) return "Please enter a valid surname.";
    if (Text("txtRoomNumber").empty())
      return "Please enter a valid room or reference number.  For day care " + NounL() + " use 999.";
    if (doaText_.empty()) return "Please enter a valid date of arrival.";
    if (dobText_.empty()) return "Please enter a valid date of birth.";
    if (GetListValue("txtCSG").Text().empty()) return "Please select a Care Service Group.";
    return std::nullopt;
  }

  // A press during a network call is ignored, so pressing again while a save runs does not start a
  // second one. The check comes before the question, so nobody is asked to confirm an incomplete
  // form.
  void Process() {
    if (State().NetworkCallOn.Truthy()) return;
    if (auto missing = Missing()) {
      ShowSimpleAlert("Missing Information", *missing);
      return;
    }
    NativeReplaceQuestion(guard(), "Continue?", "Are you sure the information entered is correct?",
                          [this](const DialogAnswer& a) {
                            // Only the first button saves; any other answer leaves the form as it
                            // was.
                            if (a.index == 1) Post();
                          });
  }

  void Post() {
    std::string type = GetListValue("txtType").Text();
    NetworkParamsBuilder body;
    // The body's keys do not follow the field ids throughout: the location field is sent as
    // RoomSuffix, and the suffix field as RoomSuffix2.
    body.Append("Type", type)
        .Append("Title", GetListValue("txtTitle").Text())
        .Append("Forename", Text("txtForename"))
        .Append("Surname", Text("txtSurname"))
        .Append("Sex", GetListValue("txtSex").Text())
        .Append("DOB", dobText_)
        .Append("StaffIndex", State().StaffIndex.Text())
        .Append("DOA", doaText_)
        .Append("RoomNumber", Text("txtRoomNumber"))
        .Append("RoomSuffix", Text("txtRoomLocation"))
        .Append("RoomSuffix2", Text("txtRoomSuffix"))
        .Append("CSGID", GetListValue("txtCSG").Text());
    // All five address keys are sent for every kind of stay, with empty values unless it is home
    // care.
    for (size_t i = 0; i < std::size(kAddressKeys); ++i)
      body.Append(kAddressKeys[i], type == kHomeCare ? Text(kAddressFields[i]) : "");
    ConfirmAndSave({.command = "NewResident3",
                    .postData = body.postString(),
                    .pageIsNoReply = true,
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string& reply) {
                          // Fields count from 1, so a reply of "x;57" gives "57". The id is stored
                          // before the question because Care Review and Personal Details both read
                          // it.
                          newClientId_ = Row(split(reply, ";"))[2];
                          AskWhatNext();
                        },
                    .failedTitle = kUnknownErrorTitle,
                    .failedText = kUnknownErrorText});
  }

  void AskWhatNext() {
    ShowSimpleQuestion(guard(), "What do you want to do now?",
                       "Would you like to complete a Care Review, view Personal Details, add another " + NounL() +
                           " or return to the Home Screen.",
                       [this](const DialogAnswer& a) {
                         // The numbers follow the order of the captions at the end of this call,
                         // so the two must be changed together. Any answer but the first three
                         // goes to the home screen.
                         switch (a.button) {
                           case 1:
                             return CareReview();
                           case 2:
                             return PersonalDetails();
                           case 3:
                             return Another();
                           default:
                             return OpenDirect("home2");
                         }
                       },
                       {"Care Review", "Personal Details", "Another " + Noun(), "Home Screen"});
  }

  // The follow-up screens take the admission form's place on the back
  // stack, so that going back from them returns to where the form was opened.
  static void OpenDirect(const std::string& screen, Params params = nullptr) {
    LoadScreen(screen, {.effect = "slideLeft", .params = std::move(params), .time = 800, .skipPush = true});
  }

  // The care plan shows an assessment instead of a resident while the
  // pre-assessments have left their mode on; the new resident is no
  // assessment.
  void ChooseNewResident() {
    // Comes before the care plan or the review list is asked for, and sets the shared ClientID to
    // the new resident.
    LeaveAssessmentMode();
    State().ClientID = newClientId_;
  }

  void PersonalDetails() {
    ChooseNewResident();
    OpenDirect("carePlan_personalDetails");
  }

  // Looks the new resident up in the review list, because the review screen is opened with values
  // from that list's row. There are three ways out: the review when the row is found, the personal
  // details when it is not, and an empty form when the list cannot be read.
  void CareReview() {
    ChooseNewResident();
    auto& s = State();
    MakeNetworkCall(
        guard(),
        [this](const NetworkResponseEvent& e) {
          Ready();
          Rows rows;
          // Refused: the saved resident is not offered for saving again.
          if (!LoadDataSet(e, rows, {.rowSeparator = "|", .columnSeparator = "¬"})) return ResetForm();
          for (const Row& row : rows) {
            // Compared as numbers, so "057" and "57" match; if either is no number the row is
            // passed over. The match is on column 6, while columns 1 and 2 are what the review
            // screen receives.
            auto id = row.MaybeNumber(6), wanted = platform::ParseNumber(newClientId_);
            if (id && wanted && *id == *wanted) {
              OpenDirect("careReviewStart", platform::MakeParams({{"ClientID", row[1]}, {"ClientName", row[2]}}));
              return;
            }
          }
          // Not among the reviews this device lists (another care service
          // group, say): the personal details stand in.
          PersonalDetails();
        },
        "GetMonResidents3", {"CR", s.StaffIndex.Text(), "8", s.CSGID.Text()});
  }

  // An empty form from the groups already read.
  void ResetForm() { BuildForm(); }

  // The old form goes at once, not when the reply comes, so the last resident's details are not on
  // show during the wait. Unlike ResetForm this reads the groups afresh.
  void Another() {
    RemoveForm();
    LoadGroups();
  }

  Rows groups_;
  // The date boxes' listeners hold the addresses of the first two, so these must stay members and
  // not move while a form is up.
  std::string dobText_, doaText_, newClientId_;
  form::ValueBox dob_, doa_;
  DisplayObject form_, address_, calendar_;
};

platform::SceneRegistrar<NewResident> registrar("newResident");

}  // namespace
}  // namespace caremanagers
