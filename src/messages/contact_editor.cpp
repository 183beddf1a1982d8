// The scene "contacts_add": adding, changing or deleting one contact. A
// contact belongs to the home (a surgery, a pharmacy, a business; ClientID
// -1) or is a relative or friend of one resident (ClientID is theirs).
// Saving, deleting and cancelling go back to the screen that opened it.
#include <optional>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "messages/contact_record.h"
#include "messages/look.h"
#include "platform/http.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "platform/widget_text.h"

namespace theme = core::theme;

namespace messages {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;
using platform::Value;

// Both names are keys: the drop-down functions read, set and clear a stored value by name alone,
// so the same constant must be used when the list is built, read in Save and cleared in Destroy.
constexpr const char* kTitle = "ddTitle";
constexpr const char* kCategory = "ddCategory";
// The form runs from 112 to 112 + 584 = 696, which is 36 (half the foot bar's height of 72) above
// kFootY. Change one of these figures only together with the others.
constexpr double kFormTop = 112, kFormHeight = 584, kFootY = 732;
// The form's two columns: captions end at the field's left edge.
constexpr double kLeftField = 190, kRightField = 680, kFieldWidth = 290, kRowStep = 50, kFirstRow = 34;

// The text fields of the form: id, caption, column, row and characters.
struct FieldRow {
  const char* id;
  const char* caption;
  bool right;
  // Counted from 0 in each column separately; RowY turns it into a height.
  int row;
  const char* type;
  // A pointer to the record member behind the field. Build reads through it to fill the form and
  // Save writes through it to collect the form, so a new text field needs just one new table row
  // here, plus its pair in ContactUpdateBody.
  std::string ContactRecordRow::*value;
};
// The gaps in the row numbers are taken by controls that Build makes itself: left rows 0, 3 and 4
// hold the title, the category and the business or resident name, right rows 5 and 8 the notes and
// the primary switch. An entry placed on one of those rows would overlap them.
const FieldRow kFields[] = {
    {"txtForename", "Forename:", false, 1, "", &ContactRecordRow::Forename},
    {"txtSurname", "Surname:", false, 2, "", &ContactRecordRow::Surname},
    {"txtAddress1", "Address 1:", false, 5, "", &ContactRecordRow::Address1},
    {"txtAddress2", "Address 2:", false, 6, "", &ContactRecordRow::Address2},
    {"txtAddress3", "Address 3:", false, 7, "", &ContactRecordRow::Address3},
    {"txtAddress4", "Address 4:", false, 8, "", &ContactRecordRow::Address4},
    {"txtPostcode", "Post Code:", false, 9, "", &ContactRecordRow::PostCode},
    {"txtHomeNumber", "Home Number:", true, 0, "number", &ContactRecordRow::HomeNumber},
    {"txtWorkNumber", "Work Number:", true, 1, "number", &ContactRecordRow::WorkNumber},
    {"txtMobileNumber", "Mobile Number:", true, 2, "number", &ContactRecordRow::MobileNumber},
    {"txtEmail", "Email Address:", true, 3, "email", &ContactRecordRow::Email},
    {"txtWebAddress", "Web Address:", true, 4, "web", &ContactRecordRow::WebAddress},
};
constexpr const char* kCompany = "txtCompany";

// Values equal their texts, so a stored title can be preset with the same string for both. The one
// exception is the first entry, whose -1 is the negative value that makes Chosen open the box for
// a typed title.
const ChoiceList& Titles() {
  static const ChoiceList titles = {{Value(-1), Value("Your entry...")}, {Value("Mr"), Value("Mr")},
                                    {Value("Mrs"), Value("Mrs")},        {Value("Ms"), Value("Ms")},
                                    {Value("Doctor"), Value("Doctor")},  {Value("Sir"), Value("Sir")}};
  return titles;
}

// Measured inside the scrolling form, not on the screen: row 0 is at 34 and row 9 at 34 + 50 * 9 =
// 484.
double RowY(int row) { return kFirstRow + kRowStep * row; }

// Create draws the frame and foot buttons at once, but the form waits for Show, whose replies lead
// to Build. From then on the typed texts and drop-down values live in the toolkit's controls,
// found by id or name, and Save collects them from there. Only the primary switch is mirrored in a
// member.
class ContactEditor final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    auto& s = State();
    contactIdText_ = platform::Field(params, "ContactID").Text();
    // The number only steers the screen: above 0 gives a Delete button, -1 or less gives an empty
    // form without asking for a record. Text that is no number counts as -1. Requests carry
    // contactIdText_, the id as it was passed in.
    contactId_ = platform::ParseNumber(contactIdText_).value_or(-1);
    clientId_ = platform::Field(params, "ClientID");
    clientName_ = platform::Field(params, "ClientName").Text();
    // A ClientID of -1, or one that is no number, makes this a contact of the home. The flag
    // decides which controls Build makes, and Save must follow the same flag because the other set
    // doesn't exist.
    ofResident_ = clientId_.NumberOr(-1) > 0;

    std::optional<int> buttons;
    // In any other mode the optional stays empty, so no button set is named to the header.
    if (Is(s.AssessmentMode, 0)) buttons = 1;
    View().Insert(CreateStandardHeader({.buttonSet = buttons, .staffName = s.StaffName.Text()}));
    DisplayObject band = platform::NewImage("Images/staffView.png", 1024, 50);
    band.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(band);
    View().Insert(look::Text({.text = "Add / Amend Contact Information",
                              .left = 80,
                              .top = 73,
                              .size = 20,
                              .font = "Poppins-SemiBold",
                              .color = platform::colors::kWhite}));

    std::vector<FootButton> foot = {{"Cancel Changes", Unbusy([] { GoBack(); }), 744},
                                    {"Save Changes", Unbusy([this] { Save(); }), 912}};
    // Offered just for a contact that has an id to delete, and put in front of the other two
    // buttons.
    if (contactId_ > 0) foot.insert(foot.begin(), FootButton{"Delete Contact", Unbusy([this] { Delete(); }), 110});
    // The loop takes each button by reference so that the changes reach the vector that is moved
    // into the foot bar below; the comma keeps both assignments in the one loop body.
    for (FootButton& b : foot) b.width = b.height = 0, b.fitCaption = false;
    View().Insert(FootBar({.buttons = std::move(foot), .y = kFootY, .height = 72, .style = ButtonStyle::Wide4}));
  }

  // The two requests run one after the other, because Build needs the category list as well as the
  // record. Each path ends in Ready(): directly when a reply can't be used, or as the last step of
  // Build. A new path added here must do the same.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) {
                      // Without a usable reply no form is built, built_ stays false and Save does
                      // nothing.
                      if (!ReplyIsUsable(e)) return Ready();
                      // The loop below appends, so entries from an earlier reply have to go first.
                      categories_.clear();
                      for (const auto& row : look::DataSetRows(e.response))
                        categories_.push_back(platform::List{Value(row[1]), Value(row[2])});
                      // A new contact has no record to fetch; it starts from the blank one.
                      if (contactId_ <= -1) return Build(ContactRecordRow::New());
                      MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) {
                                        if (!ReplyIsUsable(e)) return Ready();
                                        Rows rows = look::DataSetRows(e.response);
                                        // When no row comes back the form opens blank, yet
                                        // contactIdText_ keeps the id that was asked for, and a
                                        // save still sends that id.
                                        Build(rows.empty() ? ContactRecordRow::New() : ContactRecordRow::From(rows[1]));
                                      }),
                                      "GetContactRecord", {contactIdText_});
                    }),
                    "GetContactCategories");
  }

  // Text fields and drop-down values are held by the toolkit under their ids and names, so they
  // are released here one by one. This also works when Build never ran: fieldIds_ is then empty
  // and built_ guards the notes box.
  void Destroy() override {
    editBox_.Remove();
    SuperDDRemoveListBox();
    ClearListValue(kTitle);
    ClearListValue(kCategory);
    for (const auto& id : fieldIds_) CoolEdit_Destroy(id);
    if (built_) DestroyMultiLineEdits();
  }

  // A foot button's act, which waits for no request in flight.
  static std::function<void()> Unbusy(std::function<void()> action) {
    // The check is made when the button is tapped, not when it is created. A tap during a request
    // is dropped, not kept for later.
    return [action = std::move(action)] {
      if (!State().NetworkCallOn.Truthy()) action();
    };
  }

  void Caption(const std::string& text, bool right, int row) {
    // The text object is made before it is placed because its width is needed: a caption 80 wide
    // in the left column goes to 190 - 12 - 80 = 98, leaving a gap of 12 before the field.
    DisplayObject caption = look::Text({.text = text, .size = 15, .font = "Poppins-Medium"});
    double fieldLeft = right ? kRightField : kLeftField;
    caption.SetPosition(fieldLeft - 12 - caption.Width(), RowY(row) - 11);
    form_.Insert(caption);
  }

  void TextField(const std::string& id, const std::string& caption, bool right, int row, const std::string& type,
                 const std::string& text) {
    Caption(caption, right, row);
    // Ids are shared beyond this object, so a control still registered under this one is destroyed
    // before the new one takes the id.
    if (CoolEdit_GetHandle(id)) CoolEdit_Destroy(id);
    CoolEdit({.startText = text,
              .x = right ? kRightField : kLeftField,
              .y = RowY(row),
              .width = kFieldWidth,
              .id = id,
              .group = form_,
              .type = type});
    // Remembered so that Destroy can release the field; a field made without this step would stay
    // behind.
    fieldIds_.push_back(id);
  }

  DisplayObject DropDown(const std::string& name, const ChoiceList& list, int row, const std::string& title) {
    // Clears what was stored under this name before, so that the list doesn't start from an old
    // choice. Build calls Preset afterwards to store the record's own.
    ClearListValue(name);
    DisplayObject field = SuperDropDown({.parent = form_,
                                         .width = kFieldWidth - 30,
                                         .left = kLeftField,
                                         .y = RowY(row),
                                         .list = list,
                                         .name = name,
                                         .selectFunction = [this](const std::string& n, double, double) { Chosen(n); },
                                         .fontSize = 15,
                                         .boxHeight = 30,
                                         .modalTitle = title});
    form_.Insert(field);
    return field;
  }

  // Does two things at once: SetListValue stores value and text under the name, where Save finds
  // them, and the object it returns is put into the field to show the text. Calling it again, as
  // Chosen does, replaces the stored pair.
  void Preset(DisplayObject field, const std::string& name, const std::string& value, const std::string& text,
              int row) {
    field.Insert(
        SetListValue({.name = name, .value = value, .text = text, .x = kLeftField, .y = RowY(row), .fontSize = 15}));
  }

  // Runs once the replies are in. The title comes first, then the first pass over kFields, the
  // category block, the second pass, and last the notes and the switch.
  void Build(const ContactRecordRow& record) {
    scroll_ = platform::ScrollView({.left = 0,
                                    .top = kFormTop,
                                    .width = 1024,
                                    .height = kFormHeight,
                                    .horizontalScrollDisabled = true,
                                    .backgroundColor = theme::kMist,
                                    .bottomPadding = 20});
    View().Insert(scroll_.View());
    form_ = scroll_.Content();

    Caption("Title:", false, 0);
    title_ = DropDown(kTitle, Titles(), 0, "Title");
    Preset(title_, kTitle, record.Title, record.Title, 0);
    // The two passes have opposite conditions, so each table entry is made exactly once: Home
    // Number (right, row 0) here, Address 1 (left, row 5) in the second pass.
    for (const FieldRow& f : kFields)
      if (f.row < 3 || f.right) TextField(f.id, f.caption, f.right, f.row, f.type, record.*f.value);
    Caption("Category:", false, 3);
    std::string noun = State().ResidentNoun.Text();
    // For a resident's contact the category and the name are plain framed texts. Neither the
    // category drop-down nor the business name field exists, which is why Save sends fixed values
    // for them.
    if (ofResident_) {
      form_.Insert(look::FramedText(noun + " Relative / Friend", kLeftField, RowY(3) - 15, kFieldWidth, 30, 15));
      Caption(noun + " Name:", false, 4);
      form_.Insert(look::FramedText(clientName_, kLeftField, RowY(4) - 15, kFieldWidth, 30, 15));
    } else {
      category_ = DropDown(kCategory, categories_, 3, "Category");
      // A new contact arrives with value -1 and an empty text. The empty text is what Save later
      // recognises as "nothing chosen".
      Preset(category_, kCategory, record.CategoryID, record.Category, 3);
      TextField(kCompany, "Business Name:", false, 4, "", record.CompanyName);
    }
    for (const FieldRow& f : kFields)
      if (f.row >= 3 && !f.right) TextField(f.id, f.caption, f.right, f.row, f.type, record.*f.value);

    Caption("Notes:", true, 5);
    MultilineEdit notes = MultilineLabelEdit({.text = record.Notes,
                                              .x = kRightField,
                                              .y = RowY(5) + 55,
                                              .width = kFieldWidth,
                                              .height = 140,
                                              .fontSize = 15,
                                              .title = "Notes"});
    // The number is the only way back to the notes' text; Save passes it to GetMultiLineText.
    notesBox_ = notes.number;
    form_.Insert(notes.group);
    // Set as soon as the notes box exists, since Destroy relies on it to release that box.
    built_ = true;

    Caption("Primary?:", true, 8);
    // Anything but exactly "1" counts as not primary. The switch keeps this member up to date, and
    // Save sends the member, not the record's flag.
    primary_ = record.PrimaryFlag == "1";
    platform::Switch primary = CreateYesNoButton({.left = kRightField,
                                                  .top = RowY(8) - 22,
                                                  .id = "primary",
                                                  .initState = primary_ ? 1 : 0,
                                                  .onSwitch = [this](const SwitchEvent& e) { primary_ = e.isOn; }});
    form_.Insert(primary.View());
    Ready();
  }

  // A negative value asks for the person's own entry, which becomes both
  // the value and the text of the drop-down.
  void Chosen(const std::string& name) {
    // "Mr" is no number and a category of 3 isn't negative, so both return here and the choice
    // stands; -1 goes on to the typed entry.
    auto value = platform::ParseNumber(GetListValue(name, "").Text());
    if (!value || *value >= 0) return;
    int row = name == kTitle ? 0 : 3;
    DisplayObject field = name == kTitle ? title_ : category_;
    // Takes away a box left from an earlier choice, so that there is one at a time.
    editBox_.Remove();
    // The name is captured as a copy because the parameter is a reference that may be gone by the
    // time a button is touched.
    editBox_ = ShowSimpleEdit([this, name, row, field](const TouchEvent& e, const std::string& button,
                                                       const SimpleEditPopup& popup) {
                 // Returning true consumes the touch. While a request is running the box stays
                 // open and nothing is changed.
                 if (e.phase != TouchPhase::Began || State().NetworkCallOn.Truthy()) return true;
                 // The text is read before the box is removed. A button other than "2" yields an
                 // empty string, which Preset then stores: backing out clears the drop-down
                 // instead of restoring the earlier choice, and for a category Save will then ask
                 // for one.
                 std::string typed = button == "2" ? popup.field.Text() : "";
                 // The box goes as the finger comes down: the rest of the
                 // touch must not reach the form beneath.
                 HoldTouch(e.id);
                 DisplayObject(popup.group).Remove();
                 platform::ClearKeyboardFocus();
                 Preset(field, name, typed, typed, row);
                 return true;
               }).group;
  }

  static void HoldTouch(int touch) {
    // Clear but hit-testable, and as large as the 1024 by 768 stage. With the focus set to this
    // touch, its later phases go to the shield, which removes itself when the touch ends or is
    // cancelled.
    DisplayObject shield = platform::NewRect(512, 384, 1024, 768);
    shield.SetFill(platform::Color::Clear()).SetHitTestable(true);
    shield.OnTouch([shield](const TouchEvent& e) mutable {
      if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) shield.Remove();
      return true;
    });
    platform::SetFocus(shield, touch);
  }

  void Save() {
    if (!built_) return;
    std::string category = GetListValue(kCategory, -1).Text();
    if (!ofResident_) {
      // The text is tested and not the value, because a new contact's value is -1 and not empty.
      if (GetListText(kCategory, "").Text().empty()) {
        ShowSimpleAlert("Missing Information", "You must select a contact category to save your contact.");
        return;
      }
      // Categories are compared as text here; of these only "4" needs the business name.
      if (category == "4" && CoolEdit_GetText(kCompany).empty()) {
        ShowSimpleAlert("Missing Information", "You must enter a company name for this contact type.");
        return;
      }
    }
    // The title is assigned even when it is empty, so the optional is set and ContactUpdateBody
    // writes the txtTitle pair on every save from this screen.
    ContactSave save{.contactId = contactIdText_,
                     .title = GetListText(kTitle, "").Text(),
                     .category = ofResident_ ? "1" : category,
                     .company = ofResident_ ? "" : CoolEdit_GetText(kCompany),
                     .primary = primary_,
                     .staffId = State().StaffIndex.Text(),
                     .clientId = clientId_.Text()};
    // Fills just the members listed in kFields; the notes follow separately. Title, category,
    // company and the primary flag stay blank in the record because the body takes them from the
    // ContactSave itself.
    for (const FieldRow& f : kFields) save.record.*f.value = CoolEdit_GetText(f.id);
    save.record.Notes = GetMultiLineText(notesBox_);
    Post({.questionTitle = "Continue?",
          .questionText = "Are you sure the information entered is correct?",
          .command = "ContactUpdate",
          .postData = ContactUpdateBody(save)});
  }

  // Sends ids alone and reads nothing from the form, so unlike Save it has no need of built_.
  void Delete() {
    Post({.questionTitle = "Continue?",
          .questionText = "Are you sure you want to delete this contactt?",
          .command = "ContactDelete",
          .postData = ContactDeleteBody(contactIdText_, State().StaffIndex.Text(), clientId_.Text())});
  }

  // Completes the options with the texts shared by saving and deleting, overwriting whatever the
  // caller put in these three, and leaves the question and the request to ConfirmAndSave.
  void Post(SaveOptions options) {
    options.savedText = "Your contact record has been updated.";
    options.failedTitle = "unknown Error";
    options.failedText = "There was an unknown error saving your record.  Please contact support.";
    ConfirmAndSave(std::move(options));
  }

  std::string contactIdText_, clientName_;
  double contactId_ = -1;
  Value clientId_;
  bool ofResident_ = false, built_ = false, primary_ = false;
  // Pairs of value and text, filled in Show before Build hands them to the drop-down.
  ChoiceList categories_;
  std::vector<std::string> fieldIds_;
  int notesBox_ = 0;
  platform::ScrollView scroll_;
  // Chosen needs title_ and category_ again to show a typed entry; category_ is set only for a
  // contact of the home.
  DisplayObject form_, title_, category_, editBox_;
};

// Constructed at program start, which ties the class to the scene name that LoadScreen is given.
platform::SceneRegistrar<ContactEditor> registrar("contacts_add");

}  // namespace
}  // namespace messages
