// "Manage Staff Records" (adminStaff), the administrator's list of the
// home's staff: active or former members, narrowed by a search text; a row
// opens that member's record read-only, with their picture and their
// permissions, and from it the PIN change and the record's editor. The
// add button starts a new member's record.
//
// PINs: the list and the record carry every member's PIN. None is shown:
// the list's column and the record's PIN line read "****", and the PIN
// line with its "Change Pin" shows only when the home's setting
// MobileHideStaffPINS is 0.
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "admin/admin_menu_host.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "staff/staff_record.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

// One row of GetStaffList2; the PIN (field 2) is never read.
struct StaffAdminRow {
  // From fills these four by position, from reply fields 1, 3, 4 and 5, so reordering the members
  // without reordering From would put values under the wrong headings without a compile error.
  std::string StaffID, StaffName, Category, Role;
  static StaffAdminRow From(const Row& r) { return {r[1], r[3], r[4], r[5]}; }
};

constexpr const char* kSearch = "txtSearch";
constexpr double kAreaTop = 150, kAreaHeight = 618, kAreaLeft = 40, kAreaWidth = 960;
constexpr double kPictureX = 800;
// The record's heading begins right of the icon at the left of its band.
constexpr double kHeadingX = 76;
// These positions are measured inside the scrolled area, not on the screen. The list spans 130 to
// 370 there, so before any scrolling its top edge is at 150 + 130 = 280 on the screen.
constexpr double kListTop = 130, kListRow = 40, kListHeight = 240;
constexpr double kRecordTop = 476, kLine = 42, kLabelX = 20, kValueX = 190;
// The list's columns: PIN, name, category, role (left edges).
constexpr double kColumns[] = {10, 110, 470, 710};

// The loop variable is unsigned because isalnum is undefined for the negative values a plain char
// can hold. In the default "C" locale the bytes of an accented letter fail the test. Empty text
// passes.
bool OnlyLettersDigitsSpaces(const std::string& text) {
  for (unsigned char c : text)
    if (!std::isalnum(c) && c != ' ') return false;
  return true;
}

// Keeps exactly the bytes that OnlyLettersDigitsSpaces accepts, so its result passes that test;
// the two conditions have to change together. For example "O'Neil-2" becomes "ONeil2".
std::string LettersDigitsSpaces(const std::string& text) {
  std::string kept;
  for (unsigned char c : text)
    if (std::isalnum(c) || c == ' ') kept += static_cast<char>(c);
  return kept;
}

// Create builds the fixed parts, Show loads the list once the screen has appeared, and DrawList
// and ShowRecord then replace list_ and record_ whole rather than updating them. staff_ holds the
// rows behind the table, and shownId_ the member last chosen, against which a late picture is
// checked.
class AdminStaff final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(
        CreateStandardHeader({.buttonSet = 11, .staffName = State().StaffName.Text(), .helpContext = "Manage Staff"}));
    View().Insert(admin::AdminMenuTab());
    View().Insert(
        PlacedText("Manage Staff Records", {.x = 80, .y = 100, .size = 24, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(PlacedText("Use this screen to access and manage your organisation's staff records.",
                             {.x = 80, .y = 132, .size = 16, .color = theme::kSoftInk, .anchorY = 0.5}));
    area_ = platform::ScrollView({.left = kAreaLeft,
                                  .top = kAreaTop,
                                  .width = kAreaWidth,
                                  .height = kAreaHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .bottomPadding = 40});
    View().Insert(area_.View());
    DisplayObject c = area_.Content();
    // A label's touch chooses its radio too: a larger target than the radio.
    auto radio = [this, c](const char* label, double labelX, double left, int value, bool on) mutable {
      platform::Switch s =
          CreateRadioButton({.left = left, .top = 8, .initState = on, .onSwitch = [this, value](const SwitchEvent& e) {
                               // Acts on the switching on alone, so an event from the radio that
                               // goes off cannot overwrite the new choice. The value is stored
                               // without a load: the list follows it when Refresh runs.
                               if (e.isOn) activeHistoric_ = value;
                             }});
      DisplayObject text = PlacedText(label, {.x = labelX, .y = 30, .anchorY = 0.5});
      text.SetTouchSize(theme::kTouchTarget).OnTouch(OnRelease([this, s, value]() mutable {
        s.SetState(true);
        // Set here as well, so the choice holds whether or not SetState reports through onSwitch.
        activeHistoric_ = value;
      }));
      c.Insert(text);
      c.Insert(s.View());
      return s;
    };
    active_ = radio("Active Only: ", 20, 130, 1, true);
    historic_ = radio("Historic Only: ", 220, 340, 0, false);
    c.Insert(PlacedText("Search Text: ", {.x = 20, .y = 88, .anchorY = 0.5}));
    CoolEdit({.startText = "",
              .x = 140,
              .y = 73,
              .width = 360,
              .id = kSearch,
              .group = c,
              .type = "restrict",
              .onchange = [this](const platform::TouchEvent&) {
                std::string typed = CoolEdit_GetText(kSearch);
                // The field is rewritten just when there is something to strip, so ordinary typing
                // leaves it alone.
                if (!OnlyLettersDigitsSpaces(typed)) CoolEdit_SetText(kSearch, LettersDigitsSpaces(typed));
                // Read back from the field instead of reusing typed, so the search text is what
                // the field shows after stripping. Nothing is loaded per keystroke; Load sends
                // searchText_ when it next runs.
                searchText_ = CoolEdit_GetText(kSearch);
              }});
    // Tells ClearScene that there is an edit field to destroy.
    searchBuilt_ = true;
    DisplayObject refresh = platform::NewImage("Images/Refresh.png");
    refresh.SetPosition(560, 88);
    refresh.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began) Refresh();
      return true;
    });
    c.Insert(refresh);
    // The frame is centred on the list and 2 larger on each side: it spans 0 to 940 across and 128
    // to 372 down, around a list at 2 to 938 and 130 to 370, so its stroke is not covered by the
    // rows.
    DisplayObject frame =
        platform::NewRect(kAreaWidth / 2 - 10, kListTop + kListHeight / 2, kAreaWidth - 20, kListHeight + 4);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kListLine, 2);
    c.Insert(frame);
    DisplayObject add = platform::NewImage("Images/addRecord.png");
    add.SetAnchor(0, 0.5).SetPosition(10, kListTop + kListHeight + 36);
    add.OnTouch(OnRelease([] {
      if (State().NetworkCallOn.Truthy()) return;
      // A new member has no id yet, so -1 goes where the record's Edit button passes one.
      LoadScreen("staffRecordAdminEdit",
                 {.effect = "slideLeft", .params = platform::MakeParams({{"StaffIDParam", -1}})});
    }));
    c.Insert(add);
    // Room for a record, so that the list can scroll it into view before
    // it has come.
    DisplayObject room = platform::NewRect(kAreaWidth / 2, kRecordTop + 700, 10, 1400);
    room.SetFill(platform::Color::Clear());
    c.Insert(room);
    // An empty group to begin with, so that ShowRecord and ClearScene have something to remove
    // before a member has been chosen.
    record_ = platform::NewGroup();
    c.Insert(record_);
  }

  void Show(platform::Phase phase) override {
    // Waits for the phase in which the screen has fully appeared, so the load runs once per
    // appearance and not again for the phase before it.
    if (phase != platform::Phase::Did) return;
    activeHistoric_ = 1;
    searchText_.clear();
    Load();
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    admin::DispatchAdminMenuChoice({.jump = admin::JumpVariant::Load, .removeView = [this] { ClearScene(); }});
  }

  void Destroy() override { ClearScene(); }

  // Reached both from the menu choice's removeView and from Destroy, so it can run twice for one
  // screen; searchBuilt_ keeps the edit field from being destroyed a second time.
  void ClearScene() {
    if (searchBuilt_) CoolEdit_Destroy(kSearch);
    searchBuilt_ = false;
    list_.View().Remove();
    record_.Remove();
    area_.View().Remove();
  }

  void Refresh() {
    if (State().HaltNav.Truthy()) return;
    Load();
  }

  // The list, then whether its PINs are hidden; drawn once both have come.
  void Load() {
    LoadInOrder({.steps = {{.command = "GetStaffList2",
                            .parameters =
                                [this] {
                                  // The first load sends "1" and an empty search text, which asks
                                  // for active members without narrowing; "0" asks for the former
                                  // ones.
                                  return std::vector<std::string>{std::to_string(activeHistoric_), searchText_};
                                },
                            .read =
                                [this](const std::string& reply) {
                                  // Emptied first, so a refresh replaces the earlier rows instead
                                  // of adding to them.
                                  staff_.clear();
                                  for (const Row& r : StaffRows(reply)) staff_.push_back(StaffAdminRow::From(r));
                                  return true;
                                }},
                           {.command = "GetSystemSetting",
                            .parameters = [] { return std::vector<std::string>{"MobileHideStaffPINS"}; },
                            .read =
                                [this](const std::string& setting) {
                                  // A setting that does not read as a number leaves this empty,
                                  // and an empty optional never equals 0.0, so ShowRecord then
                                  // leaves the PIN line out.
                                  hidePins_ = ReadNumber<double>(setting);
                                  return true;
                                }}},
                 .done = [this] { DrawList(); }});
  }

  // The reply is cut into rows and columns before any escape is decoded. Decoding first could turn
  // an escaped character inside a name into a separator and shift the columns after it.
  static Rows StaffRows(const std::string& reply) {
    Rows rows;
    for (const std::string& line : split(reply, kRowSeparator)) {
      std::vector<std::string> fields;
      for (std::string f : split(line, kColumnSeparator)) {
        for (std::string_view gone : {"&#x0D;"})
          for (size_t at = f.find(gone); at != std::string::npos; at = f.find(gone)) f.erase(at, gone.size());
        // The search resumes one past the "&" just written, so each escape is decoded once here:
        // "&amp;amp;" becomes "&amp;" and is not taken further by this loop. Unescape then works
        // on what is left.
        for (size_t at = f.find("&amp;"); at != std::string::npos; at = f.find("&amp;", at + 1)) f.replace(at, 5, "&");
        fields.push_back(platform::Unescape(f));
      }
      rows.Add(Row(std::move(fields)));
    }
    return rows;
  }

  // The table is made afresh for each load. It draws its rows through RenderRow, which reads
  // staff_, so staff_ has to be filled before this is called.
  void DrawList() {
    list_.View().Remove();
    list_ = platform::TableView({.left = 2,
                                 .top = kListTop,
                                 .width = kAreaWidth - 24,
                                 .height = kListHeight,
                                 .onRowRender = [this](const platform::TableRow& row) { RenderRow(row); },
                                 .onRowTouch =
                                     [this](const platform::RowTouchEvent& e) {
                                       // Table rows count from 1 and row 1 is the heading, so a
                                       // member's index in staff_ is the row number less 2: row 2
                                       // is staff_[0]. A touch on the heading is ignored.
                                       if (e.phase == platform::RowTouchPhase::Release && e.row.index > 1)
                                         Choose(static_cast<size_t>(e.row.index) - 2);
                                     }});
    area_.Content().Insert(list_.View());
    // The heading has to go in first, since RenderRow and the touch handler both take row 1 to be
    // it.
    list_.InsertRow({.height = kListRow, .isCategory = true, .rowColor = theme::kListHeading});
    for (size_t i = 0; i < staff_.size(); ++i) list_.InsertRow({.height = kListRow});
  }

  void RenderRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    const bool heading = row.index == 1;
    const StaffAdminRow* member = heading ? nullptr : &staff_[static_cast<size_t>(row.index) - 2];
    // The cells pair with kColumns by position, so a new column needs an entry there as well as in
    // both of these lists.
    std::vector<std::string> cells =
        heading ? std::vector<std::string>{"Pin", "Staff Name", "Category", "Role"}
                : std::vector<std::string>{kMaskedPin, member->StaffName, member->Category, member->Role};
    for (size_t i = 0; i < cells.size(); ++i)
      g.Insert(PlacedText(cells[i], {.x = kColumns[i],
                                     .y = kListRow / 2,
                                     .size = 15,
                                     .font = heading ? "Arial-Bold" : "Arial",
                                     .color = heading ? theme::kInkOnDark : theme::kInk,
                                     .anchorY = 0.5}));
  }

  void Choose(size_t index) {
    // Refuses a touch while another call is running, and an index beyond the current staff_.
    if (State().NetworkCallOn.Truthy() || index >= staff_.size()) return;
    shownId_ = staff_[index].StaffID;
    // The id is copied for the callbacks, because shownId_ may name another member by the time
    // they run.
    std::string id = shownId_;
    // The record is fetched once the scroll has finished, not during it. At -205 the record's
    // band, centred at 476, sits 271 below the area's top, and the lower 165 of the list stays in
    // view so another member can be picked.
    area_.ScrollToPosition({.y = -205, .time = 800, .onComplete = [this, id] {
                              FetchText("GetStaffRecord", {id}, [this, id](const std::string& reply) {
                                ShowRecord(id, StaffDetails::FromReply(reply));
                              });
                            }});
  }

  // x is the left edge and y the middle. NewRect is placed by its centre, hence the half width,
  // and the text is inset by 8 on each side: a box of 80 at x 190 is centred on 230, with text
  // from 198 to 262.
  DisplayObject ValueBox(const std::string& text, double x, double y, double width) {
    DisplayObject box = platform::NewGroup();
    DisplayObject frame = platform::NewRect(x + width / 2, y, width, 34);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    box.Insert(frame);
    box.Insert(platform::NewText({.text = text,
                                  .x = x + 8 + (width - 16) / 2,
                                  .y = y,
                                  .width = width - 16,
                                  .height = 22,
                                  .font = "Arial",
                                  .size = 15,
                                  .color = theme::kValueInk}));
    return box;
  }

  void Line(const std::string& caption, double y) {
    record_.Insert(PlacedText(caption, {.x = kLabelX, .y = y, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
  }

  // Builds the record from top to bottom with y as the running position, so a line that is left
  // out closes up: without the PIN line, the name moves from 574 to 532. The previous record's
  // group goes first, taking its contents with it.
  void ShowRecord(const std::string& id, const StaffDetails& d) {
    record_.Remove();
    record_ = platform::NewGroup();
    area_.Content().Insert(record_);
    double y = kRecordTop;
    DisplayObject band = platform::NewImage("Images/staffView.png", kAreaWidth - 20, 50);
    band.SetAnchor(0, 0.5).SetPosition(0, y);
    record_.Insert(band);
    std::string heading = "Staff Record for: " + d.Name();
    // A status that does not read as a number is not equal to 0, so such a member is headed like a
    // current one, with no leaving date.
    if (ReadNumber<double>(d[field::kStatus]) == 0.0) heading += ": Left - " + d[field::kLeftOn];
    // Right of the band's icon, within the band.
    record_.Insert(PlacedText(heading, {.x = kHeadingX,
                                        .y = y,
                                        .size = 18,
                                        .font = "Arial-Bold",
                                        .color = theme::kInkOnDark,
                                        .maxWidth = kAreaWidth - 40 - kHeadingX,
                                        .anchorY = 0.5}));
    y += 56;
    // True just for a setting that was read and is 0. Any other number, or none, drops both the
    // masked PIN and the way to change it.
    if (hidePins_ == 0.0) {
      Line("PIN:", y);
      record_.Insert(ValueBox(kMaskedPin, kValueX, y, 120));
      DisplayObject change =
          platform::NewText({.text = "Change Pin", .font = "Arial-Bold", .size = 16, .color = theme::kAccent});
      change.SetPosition(kValueX + 200, y);
      change.OnTouch([id](const platform::TouchEvent& e) {
        if (e.phase != platform::TouchPhase::Began) return true;
        // An unset length counts as 4. There are screens for 4 and 6 digits; with any other length
        // the touch does nothing.
        double length = State().PinLength.NumberOr(4);
        const char* screen = length == 6 ? "changePin6" : length == 4 ? "changePin" : nullptr;
        if (screen)
          LoadScreen(screen, {.effect = "slideLeft",
                              .params = platform::MakeParams({{"StaffIDParam", id}, {"Source", "staffView"}})});
        return true;
      });
      record_.Insert(change);
      y += kLine;
    }
    Line("Name:", y);
    // The three boxes end short of the picture's frame.
    record_.Insert(ValueBox(d[field::kTitle], kValueX, y, 80));
    // The offsets leave gaps of 10: the boxes span 190 to 270, 280 to 460 and 470 to 640, and the
    // picture's frame begins at 800 - 141 = 659.
    record_.Insert(ValueBox(d[field::kForename], kValueX + 90, y, 180));
    record_.Insert(ValueBox(d[field::kSurname], kValueX + 280, y, 170));
    y += kLine;
    struct Plain {
      size_t field;
      double width;
    };
    for (const Plain& p : {Plain{field::kCategory, 300}, Plain{field::kRole, 300}}) {
      // Captions are looked up by field number, so a field used here must have an entry that
      // StaffField can find; the pointer is used without a check.
      Line(StaffField(p.field)->caption, y);
      record_.Insert(ValueBox(d[p.field], kValueX, y, p.width));
      y += kLine;
    }
    Line("Address:", y);
    // Relies on the five address fields being numbered in a row from kAddress1. The step sits in
    // the loop header, so y already stands on the next line when the loop ends.
    for (size_t line = field::kAddress1; line < field::kAddress1 + 5; ++line, y += kLine)
      record_.Insert(ValueBox(d[line], kValueX, y, 360));
    // Walks every field number from kPostCode to kNiNumber inclusive, so a field numbered between
    // the two appears here by itself. It needs a caption in StaffField.
    for (size_t f = field::kPostCode; f <= field::kNiNumber; ++f, y += kLine) {
      Line(StaffField(f)->caption, y);
      record_.Insert(ValueBox(d[f], kValueX, y, f == field::kEmail ? 360 : 220));
    }
    y += 10;
    record_.Insert(PlacedText(StaffField(field::kEmailCopy)->caption,
                              {.x = kLabelX, .y = y, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    Switch(field::kEmailCopy, d, 560, y);
    y += 60;
    record_.Insert(PlacedText("Your Security Permissions:",
                              {.x = kLabelX, .y = y, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    y += 50;
    struct Permission {
      size_t field;
      const char* label;
      int column, row;
    };
    for (const Permission& p :
         {Permission{field::kBasicEditing, ":You can view care plans and record new information", 0, 0},
          Permission{field::kAdvancedEditing, ":You can edit Care Plan information", 0, 1},
          Permission{field::kAdministrator, ":You have Administration Access", 0, 2},
          Permission{field::kMedication, ":You are allowed to administer medication", 1, 0},
          Permission{field::kKitchen, ":You can access the Kitchen Management Menu", 1, 1}}) {
      // Rows are 56 apart in two columns. Medication, at column 1 and row 0, stands level with
      // basic editing at x 480.
      double x = p.column == 0 ? kLabelX : 480, rowY = y + 56.0 * p.row;
      Switch(p.field, d, x, rowY);
      record_.Insert(PlacedText(p.label, {.x = x + 90, .y = rowY, .size = 14, .width = 360, .anchorY = 0.5}));
    }
    // Passes the taller column's three rows: 168, and 20 more before the Edit button. A fourth row
    // would need this raised.
    y += 56 * 3 + 20;
    DisplayObject edit = platform::NewImage("Images/EditButton.png");
    edit.SetAnchor(0, 0.5).SetPosition(kLabelX, y);
    edit.OnTouch([id](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began)
        LoadScreen("staffRecordAdminEdit",
                   {.effect = "slideLeft", .params = platform::MakeParams({{"StaffIDParam", id}})});
      return true;
    });
    record_.Insert(edit);
    // Comes last because the picture arrives later and is added to the finished group.
    ShowPicture(id);
  }

  // Read-only: a touch puts the switch straight back.
  void Switch(size_t f, const StaffDetails& d, double x, double y) {
    bool on = d.Flag(f);
    platform::Switch s =
        CreateYesNoButton({.left = x,
                           .top = y - 22,
                           .id = "perm" + std::to_string(f),
                           .initState = on,
                           .onSwitch = [this, f, on](const SwitchEvent&) { switches_[f].SetState(on); }});
    // Kept by field number because the handler is written before its own switch exists and so has
    // to find it here. The next record's switch for the same field replaces this one.
    switches_[f] = s;
    record_.Insert(s.View());
  }

  void ShowPicture(const std::string& id) {
    DownloadPicture(guard(), {.type = "Staff", .id = id, .siteCode = true, .fresh = true},
                    [this, id](bool completed, const std::string& path) {
                      // A picture can arrive after another member has been chosen. Comparing its
                      // id with shownId_ drops it, so it cannot be put on the wrong record.
                      if (!completed || id != shownId_) return;
                      DisplayObject frame = platform::NewRect(kPictureX, kRecordTop + 200, 282, 282);
                      frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
                      record_.Insert(frame);
                      // By now the frame is drawn, so a file that cannot be read leaves an empty
                      // frame, while a failed download leaves no frame at all.
                      if (!platform::ReadPath(path)) return;
                      DisplayObject picture = platform::NewImageFile(path, 280, 280);
                      picture.SetPosition(kPictureX, kRecordTop + 200);
                      record_.Insert(picture);
                    });
  }

  int activeHistoric_ = 1;
  std::vector<StaffAdminRow> staff_;
  std::string searchText_, shownId_;
  std::optional<double> hidePins_;
  bool searchBuilt_ = false;
  platform::ScrollView area_;
  platform::TableView list_;
  platform::Switch active_, historic_;
  std::map<size_t, platform::Switch> switches_;
  DisplayObject record_;
};

platform::SceneRegistrar<AdminStaff> registrar("adminStaff");

}  // namespace
}  // namespace staff
