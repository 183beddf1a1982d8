// The settings of this device and of the site, on one scrolling page. The
// device's choices (its start screen, the care service group it is fixed
// to, whether staff sign in and by face, how the canvas is sized) go to its
// own files; the site's (name and address, the five custom fields, the
// messages at sign-out, the rota and the master password, how staff sign
// in and log in) go to the home with SaveMobileSystemSettings.
//
// Nothing changes before the administrator has answered "Yes" to
// "Continue?": only then are the start screen, the group and the three
// device files written, and the site's values posted. "No" leaves all as
// it was.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "admin/admin_menu_host.h"
#include "admin/device_reset.h"
#include "admin/settings_rows.h"
#include "admin/system_settings_rules.h"
#include "core/editor_screen.h"
#include "core/files/local_files.h"
#include "core/link/body_values.h"
#include "core/link/builders.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace admin {
namespace {

using namespace core;
using platform::DisplayObject;

// Registry names of the page's six drop-downs. The constructor lists them in dropDowns, DrawForm
// builds each under its name and the save reads them back. What is posted has its own keys, such
// as signIn for the value of txtSignInOptions.
constexpr const char* kStartUp = "txtStartUp";
constexpr const char* kGroups = "txtCSGList";
constexpr const char* kFirstDay = "txtFirstDay";
constexpr const char* kWeeksAhead = "txtWeeksAhead";
constexpr const char* kSignIn = "txtSignInOptions";
constexpr const char* kLogIn = "txtAccessOptions";

// The text fields of the site's values: the row they show, the save's key
// and their caption.
struct SiteField {
  // The number given to SiteSettings::Value. The two tables below cover 1 to 11; DrawForm reads 12
  // to 18 one by one.
  int row;
  // Also the key of the text box in fields_, so one name links the drawn field, its check and the
  // posted value.
  const char* key;
  const char* caption;
};
constexpr SiteField kDetails[] = {{1, "txtSiteName", "Name:"},  {2, "txtAdd1", "Address 1:"},
                                  {3, "txtAdd2", "Address 2:"}, {4, "txtAdd3", "Address 3:"},
                                  {5, "txtAdd4", "Address 4:"}, {6, "txtPostCode", "Postcode:"}};
constexpr SiteField kCustom[] = {{7, "txtField1", "Field 1:"},
                                 {8, "txtField2", "Field 2:"},
                                 {9, "txtField3", "Field 3:"},
                                 {10, "txtField4", "Field 4:"},
                                 {11, "txtField5", "Field 5:"}};

// The two loads fill site_ and groups_; DrawForm turns them, State() and zoom_ into rows. Text
// boxes are then read through fields_, switches and radios through the members that they write,
// and drop-downs through the registry. Check reads only text boxes; SaveRequest gathers all three
// kinds.
class SystemSettings final : public EditorScreen {
 public:
  SystemSettings()
      : EditorScreen({.headerButtons = 3,
                      .band = {.title = "System Settings..."},
                      .form = EditorForm{.left = 50, .top = 142, .width = 924, .height = 548},
                      .foot = {{"Cancel", EditorStep::Cancel}, {"Save", EditorStep::Save}},
                      .afterSave = "adminMenu",
                      .dropDowns = {kStartUp, kGroups, kFirstDay, kWeeksAhead, kSignIn, kLogIn}}) {
    // DrawForm needs the results of both: the site's values for most rows, the groups for the
    // device's fixed group. Both readers return true whatever the reply held.
    Options().loads = {{.command = "GetMobileSystemSettings",
                        .read =
                            [this](const std::string& reply) {
                              site_ = ReadSiteSettings(reply);
                              return true;
                            }},
                       {.command = "GetCareServicesGroups",
                        .parameters = [] { return std::vector<std::string>{State().StaffIndex.Text()}; },
                        .read =
                            [this](const std::string& reply) {
                              // Emptied so that reading the groups again does not list them twice.
                              // Cell 1 is the value compared with State().CSGID, cell 2 the
                              // caption.
                              groups_.clear();
                              for (const Row& r : ReadGroupRows(reply)) groups_.push_back({r[1], r[2]});
                              return true;
                            }}};
  }

 private:
  void DrawStill() override {
    Page().Insert(AdminMenuTab());
    // A missing file is read as empty text, and ReadZoomMode then decides the mode.
    zoom_ = ReadZoomMode(platform::ReadFile("config.txt", platform::Folder::Documents).value_or(""));
  }

  void DrawForm() override {
    DisplayObject form = Form();
    SettingsRows rows(form);
    // Draws a caption and a switch on one row. The member is set to the state shown at once, so a
    // switch that is never touched still saves what the user saw.
    auto yesNo = [&](const std::string& label, bool on, bool* value) {
      rows.Caption(label);
      *value = on;
      // The handler outlives this function, so it captures only the pointer to the member, by
      // value, and nothing local.
      platform::Switch box = CreateYesNoButton({.left = SettingsRows::kControlX,
                                                .top = rows.Y() - 4,
                                                .id = label,
                                                .initState = on ? 1 : 0,
                                                .onSwitch = [value](const SwitchEvent& e) { *value = e.isOn; }});
      form.Insert(box.View());
      // Neither the caption nor the switch moves the rows on, so it is done by hand.
      rows.Skip(SettingsRows::kRowGap);
    };
    // Assigning by key replaces the box of an earlier drawing, so Text reads the one now on the
    // form.
    auto field = [&](const SiteField& f) { fields_[f.key] = rows.Field(f.caption, site_.Value(f.row), "restrict"); };

    rows.Text(
        "These settings could affect all systems connected to your Tendwick Database.  Note, there are more system "
        "settings available within Tendwick Windows.");

    rows.Heading("Start-Up Options for This Device");
    rows.Text("You can define how you want this system to function when started:");
    rows.DropDown("Which screen do you want to start:", kStartUp, StartScreenList(),
                  ChoiceFor(StartScreenList(), State().HomePage.Text()));
    // Groups are compared as numbers, so the same number written differently still matches.
    // Without a match nothing is preset; with several, the last one wins.
    std::optional<ChoiceRow> group;
    for (const ChoiceRow& g : groups_)
      if (SameNumber(g[0].Text(), State().CSGID.Text())) group = g;
    // 130 narrower than the other controls to make room for the Clear button: the list ends at 740
    // and the button runs from 760 to 870.
    rows.DropDown("Fix device to Care Service Group:", kGroups, groups_, group, SettingsRows::kControlWidth - 130);
    // DropDown has already moved on by a row, so this steps back and adds half a box. A row drawn
    // at 200 leaves Y() at 258, which gives 220. It is kept in a member because ClearGroup needs
    // it after rows is gone.
    groupY_ = rows.Y() - SettingsRows::kRowGap + 20;
    form.Insert(WideButton({.text = "Clear",
                            .listener = OnRelease([this] { ClearGroup(); }),
                            .x = SettingsRows::kControlX + SettingsRows::kControlWidth - 55,
                            .y = groupY_,
                            .width = 110}));
    rows.Text("Note, admin users will be able to choose their own Care Service Group.", 14);
    // The stored value has the opposite sense to the question: above 0 shows "No", while 0 or
    // something that is not a number shows "Yes".
    yesNo("User needs to Sign In?:", !(State().AdminSignIn.NumberOr(0) > 0), &mustSignIn_);
    yesNo("Device supports Facial Sign In?:", State().FacialSignIn.NumberOr(0) > 0, &face_);

    rows.Heading("How your screen is displayed?");
    rows.Text(
        "Choose here if you want the screen on this device to be stretched to the corners, or sized in "
        "proportion.  If you choose stretched the text on some screens may overlap boxes on certain size screens, "
        "but it will appear bigger.");
    DisplayObject radios = platform::NewGroup();
    form.Insert(radios);
    // The two radios are laid out by hand along one line: x moves, y stays.
    double x = SettingsRows::kCaptionX, y = rows.Y();
    for (auto [label, mode] : {std::pair{"In Proportion:", 1}, std::pair{"Stretched:", 2}}) {
      DisplayObject t = PlacedText(label, {.x = x, .y = y + 20, .size = 16, .font = "Arial-Bold", .anchorY = 0.5});
      form.Insert(t);
      // The label's measured width decides where its radio starts, so a longer label does not run
      // under it.
      x += t.Width() + 10;
      // The event is not looked at; a touch sets zoom_ to this radio's mode. The mode is copied
      // into the handler because the loop variable is gone by then. A zoom_ other than 1 or 2
      // shows both radios off.
      platform::Switch radio =
          CreateRadioButton({.left = x,
                             .top = y - 1,
                             .id = label,
                             .initState = zoom_ == mode ? 1 : 0,
                             .onSwitch = [this, mode = mode](const SwitchEvent&) { zoom_ = mode; }});
      radios.Insert(radio.View());
      x += 110;
    }
    // Makes up for the radio line, which was placed without moving the rows.
    rows.Skip(SettingsRows::kRowGap);
    rows.Text("Note: Any changes to how the screen is sized, will require a restart of Tendwick Mobile.", 15,
              "Arial-Bold");

    rows.Heading("Your Organisations Tablet Access Process");
    rows.Text("These options allow you to define how users access Tendwick through tablet devices:");
    rows.DropDown("How do users sign in?:", kSignIn, SignInList(), StoredChoice(site_.Value(17)));
    rows.DropDown("How do users log in?:", kLogIn, SignInList(), StoredChoice(site_.Value(18)));

    rows.Heading("Care Home Details");
    for (const SiteField& f : kDetails) field(f);

    rows.Heading("Personal Details - Custom Fields");
    rows.Text(
        "The Care Plan allows for up to 5 custom fields.  Use these fields to record extra information.  For "
        "example, you may want to record NHS Numbers, that TEP Forms are on file etc.");
    for (const SiteField& f : kCustom) field(f);

    rows.Heading("Messages");
    // Only a value that reads as the number 1 shows "Yes"; an empty or unreadable one compares as
    // not equal and shows "No".
    yesNo("Force staff to read messages on Sign Out:", ReadNumber<double>(site_.Value(15)) == 1.0, &messages_);

    rows.Heading("Rota");
    rows.DropDown("Rota First Day:", kFirstDay, RotaDays(), StoredChoice(site_.Value(14)));
    fields_["txtRotaFirstWeek"] = rows.Field("Rota Week 1 Start Date:", site_.Value(12), "date");
    rows.DropDown("How many weeks ahead can staff view the rota:", kWeeksAhead, WeeksAheadList(),
                  WeeksAheadPreset(site_.Value(16)));

    rows.Heading("Master Password");
    rows.Text(
        "This password is required to access the administration area on Tendwick. If a user wanted to access the "
        "Administration Centre on TW Windows they would also need this password.");
    // Filled with the stored password, masked, so leaving it alone posts the same one again.
    fields_["txtPassword"] = rows.Field("TW Master Password:", site_.Value(13), "restrict", true);

    rows.Heading("Reset Device");
    rows.Text("You can reset this device by touching the button below: -");
    // Calls the reset directly, not through the save, so values edited on the page are not posted.
    form.Insert(WideButton({.text = "Reset Device",
                            .listener = OnRelease([] { ResetThisDevice(); }),
                            .x = SettingsRows::kCaptionX + 110,
                            .y = rows.Y() + 24}));
    // The button was placed by hand, so its height is added here; End would otherwise stop the
    // scrolling short of it.
    rows.Skip(80);
    rows.End(FormArea());
  }

  // Both texts must be numbers: two empty ones do not count as the same.
  static bool SameNumber(const std::string& a, const std::string& b) {
    std::optional<double> x = ReadNumber<double>(a), z = ReadNumber<double>(b);
    return x && z && *x == *z;
  }

  // A stored value shows as both value and caption, so that one outside the
  // list goes back unchanged unless another is picked.
  static std::optional<ChoiceRow> StoredChoice(const std::string& value) {
    // No preset leaves the registry without a value, so the save falls back on its own default,
    // such as "Sunday" for the first day.
    if (value.empty()) return std::nullopt;
    return ChoiceRow{value, value};
  }

  // Stores -1 with an empty caption, the same value the save uses when no group was chosen, so
  // clearing and never choosing end alike.
  void ClearGroup() {
    ClearListValue(kGroups);
    Form().Insert(SetListValue({.name = kGroups, .value = -1, .text = "", .x = SettingsRows::kControlX, .y = groupY_}));
  }

  // A key without a box gives empty text, so the checks refuse it as they would an empty field.
  std::string Text(const std::string& key) const {
    auto it = fields_.find(key);
    return it == fields_.end() ? "" : it->second->GetText();
  }

  // Stops at the first failure, so one alert is shown at a time. Name, first address line and
  // postcode need 5 characters: "Oaks" is refused, "Oakes" passes. The remaining address lines and
  // the custom fields may be empty.
  bool Check() override {
    if (Text("txtSiteName").size() < 5) return Refuse("Missing Information", "Please enter a valid care home name.");
    if (Text("txtAdd1").size() < 5) return Refuse("Missing Information", "Please enter a valid address line 1.");
    if (Text("txtPostCode").size() < 5) return Refuse("Missing Information", "Please enter a valid post code.");
    if (!is_valid_date(Text("txtRotaFirstWeek")))
      return Refuse("Missing or Invalid First Rota Week Date",
                    "Please enter a valid date for your first rota week in the format of 17/08/2005.");
    if (Text("txtPassword").size() < 4)
      return Refuse("Invalid Master Password",
                    "You must have a master password and it must be greater than 3 characters long.");
    return true;
  }

  // Always false, so that Check can show the alert and refuse in one statement.
  static bool Refuse(const std::string& title, const std::string& text) {
    ShowSimpleAlert(title, text);
    return false;
  }

  // Asked for once "Yes" has been answered: the device's choices are
  // written first, then the site's values go to the home.
  std::optional<SaveOptions> SaveRequest() override {
    // Done before the post is even built, so the device keeps these choices whatever the home
    // replies.
    WriteDeviceChoices();
    NetworkParamsBuilder b(true);
    for (const SiteField& f : kDetails) b.Append(f.key, Text(f.key));
    for (const SiteField& f : kCustom) b.Append(f.key, Text(f.key));
    // Typed texts go through Append; drop-down values go through AppendRaw, with
    // EscapeBodyDelimiters applied first. The second argument of GetListValue is what is posted
    // when nothing was chosen: "Sunday", 999 weeks, or empty text for the two access options.
    b.Append("MessagesOn", messages_ ? "1" : "0")
        .AppendRaw("txtFirstDay", EscapeBodyDelimiters(GetListValue(kFirstDay, platform::Value("Sunday")).Text()))
        .Append("txtRotaFirstWeek", Text("txtRotaFirstWeek"))
        .AppendRaw("txtWeeksAhead", EscapeBodyDelimiters(GetListValue(kWeeksAhead, platform::Value("999")).Text()))
        .Append("txtPassword", Text("txtPassword"))
        .AppendRaw("signIn", EscapeBodyDelimiters(GetListValue(kSignIn, platform::Value("")).Text()))
        .AppendRaw("logIn", EscapeBodyDelimiters(GetListValue(kLogIn, platform::Value("")).Text()));
    return SaveOptions{.command = "SaveMobileSystemSettings",
                       .postData = b.postString(),
                       .successWords = {"SUCCESS"},
                       .savedTitle = "",
                       .failedTitle = "unknown Error",
                       .failedText = "There was an unknown error saving your record.  Please contact support."};
  }

  // State is set before the files are created: none of the three calls is handed the start screen
  // or the group.
  void WriteDeviceChoices() {
    auto& s = State();
    std::string home = GetListValue(kStartUp, platform::Value("")).Text();
    // No choice leaves the start screen as it was, unlike the group below, where no choice means
    // -1.
    if (!home.empty()) s.HomePage = home;
    platform::Value group = GetListValue(kGroups, platform::Value(-1));
    // Tests whether the text is a number at all, not whether it is above zero: "0" is kept, while
    // empty or other text becomes -1.
    s.CSGID = ReadNumber<double>(group.Text()) ? group : platform::Value(-1);
    CreateSettingsFile(mustSignIn_ ? 1 : 0, face_ ? 1 : 0);
    CreateConfigFile(zoom_);
    CreateCSGLocationFile();
  }

  void OverlayEnded(const std::string&) override { DispatchAdminMenuChoice({.jump = JumpVariant::Direct}); }

  SiteSettings site_;
  ChoiceList groups_;
  std::map<std::string, std::shared_ptr<TextBoxObject>> fields_;
  // Starting values only; DrawForm sets all three from the stored settings.
  bool mustSignIn_ = true, face_ = false, messages_ = false;
  // 1 is in proportion, 2 stretched.
  int zoom_ = 1;
  double groupY_ = 0;
};

platform::SceneRegistrar<SystemSettings> registrar("systemSettings");

}  // namespace
}  // namespace admin
