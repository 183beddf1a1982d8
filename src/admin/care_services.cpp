// The care service groups: the home split into groups of residents (one
// group each) and of staff (any number). The administrator lists the groups
// in use or those taken out of use, creates and renames them, takes them
// out of use and back, sets the defaults for new residents and new staff,
// and assigns residents and staff. The home decides every rule; the screen
// shows the alert that its answer names.
//
// One scrolling page: the filter, the group list, "Create New...", then the
// record panel and under it the assignment panel, each drawn only while
// open. Opening a panel scrolls it into view, so that a panel below a long
// list is always reachable.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "admin/care_service_rules.h"
#include "core/link/builders.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace admin {
namespace {

using namespace core;
using platform::DisplayObject;

// The area ends at 170 + 590 = 760. The list spans 12 to 932 inside its width of 964.
constexpr double kAreaLeft = 30, kAreaTop = 170, kAreaWidth = 964, kAreaHeight = 590;
constexpr double kRowHeight = 46, kListWidth = 920, kListLeft = 12;
constexpr double kPanelGap = 30, kScrollMs = 800;
// These x values count from the panel's own left edge, which stands at kListLeft: the two lists
// cover 24 to 424 and 512 to 912 on the page.
constexpr double kAssignRowHeight = 46, kAssignWidth = 400, kAvailableX = 12, kAssignedX = 500;
constexpr double kSlideMs = 400, kCloseGapMs = 100;

// A filled box by its top left corner.
DisplayObject Box(double x, double y, double width, double height, platform::Color color) {
  // The position is set again after the anchor, so that x and y mean the top left corner.
  DisplayObject box = platform::NewRect(x, y, width, height);
  box.SetAnchor(0, 0).SetPosition(x, y);
  box.SetFill(color);
  return box;
}

// One person of the open assignment panel.
struct Person {
  // The id goes into the saved list; the name is what the row shows.
  std::string id, name;
};

// LoadGroups fetches the groups and BuildPage draws them; Choose or CreateNew fills chosen_, from
// which DrawRecord draws the record panel, and OpenAssignment adds the panel below it. Saves go
// out through Send or SaveAssignment, and a taken one starts again at LoadGroups, so that the page
// shows the home's own figures. The flags chosen_, creating_ and assigning_ say which panels are
// open; set them before drawing, since the drawing and Resize read them.
class CareServices final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 5, .heading = "Manage Care Service Groups"}));
    std::string noun = State().ResidentNounL.Text();
    View().Insert(PlacedText("Care Service Groups (CSG) are a way of splitting your organisation into " + noun +
                                 " groups.  A " + noun +
                                 " can only be assigned to one CSG.  Staff can be assigned to multiple CSG's.  "
                                 "Within DO Dizezu the CSG can be used to provide a more understandable rota.  All "
                                 "care services that use Tendwick have at least 1 CSG.",
                             {.x = kAreaLeft, .y = 92, .size = 15, .width = kAreaWidth}));
    area_ = platform::ScrollView({.left = kAreaLeft,
                                  .top = kAreaTop,
                                  .width = kAreaWidth,
                                  .height = kAreaHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = theme::kPage,
                                  .bottomPadding = 30,
                                  .keepScrollBar = true});
    View().Insert(area_.View());
  }

  // Loading waits for the Did phase, and passing false means that each showing starts with both
  // panels closed.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    LoadGroups(false);
  }

  void Destroy() override { name_.reset(); }

  // Taps and buttons ask this before they act. It is false during a network call or a row's slide,
  // when the lists and the indexes held by the rows may be about to change.
  bool Free() const { return !State().NetworkCallOn.Truthy() && !sliding_; }

  // The group list with the current filter; the page is built anew, and a
  // panel stays open only when asked.
  void LoadGroups(bool keepRecord) {
    // The filter goes to the home as "1" or "0", so groups_ holds just what the home returns for
    // it. The flag is copied into a local because a value captured by a lambda that is not mutable
    // cannot be changed.
    Fetch("GetCareServicesGroups", {std::to_string(filter_)}, [this, keep = keepRecord](const Rows& rows) {
      bool keepRecord = keep;
      groups_.clear();
      for (const Row& r : rows) groups_.push_back(GroupFromRow(r));
      // chosen_ is a copy, so it is taken afresh from the new rows; otherwise the panel would show
      // the values from before the save. A group that is no longer in the filtered list closes its
      // panel.
      if (keepRecord && chosen_) {
        auto it = std::find_if(groups_.begin(), groups_.end(), [&](const CareGroup& g) { return g.id == chosen_->id; });
        if (it != groups_.end())
          chosen_ = *it;
        else
          keepRecord = false;
      }
      if (!keepRecord) {
        chosen_.reset();
        creating_ = false;
      }
      // The assignment panel closes on every reload, even when the record stays open.
      assigning_ = false;
      BuildPage();
    });
  }

  // Rebuilds the whole scrolled content from groups_ and the flags. The handles in rows_ and name_
  // are dropped along with the content they belong to.
  void BuildPage() {
    DisplayObject content = area_.Content();
    rows_.Clear();
    content.RemoveChildren();
    name_.reset();
    // y runs down the page as parts are added. With three groups the list starts at 70, its rows
    // at 116 and end at 254, the button stands at 288 and the record panel at 334.
    double y = 10;
    DrawFilter(content, y);
    y += 60;
    DrawList(content, y);
    content.Insert(WideButton(
        {.text = "Create New...", .listener = OnRelease([this] { CreateNew(); }), .x = kListLeft + 110, .y = y + 34}));
    y += 80;
    recordTop_ = y;
    // Both panel groups are made anew because RemoveChildren took the old ones off the page. They
    // stay empty until a panel is drawn.
    record_ = platform::NewGroup();
    content.Insert(record_);
    assign_ = platform::NewGroup();
    content.Insert(assign_);
    if (creating_ || chosen_) DrawRecord();
    // Needed when no record is open, since DrawRecord, which also sets the scroll size, is then
    // skipped.
    Resize();
  }

  void DrawFilter(DisplayObject content, double y) {
    DisplayObject radios = platform::NewGroup();
    content.Insert(radios);
    double x = kListLeft;
    for (auto [caption, value] : {std::pair{"Active Only: ", 1}, std::pair{"Deactive Only: ", 0}}) {
      DisplayObject t = PlacedText(caption, {.x = x, .y = y + 21, .size = 17, .font = "Arial-Bold", .anchorY = 0.5});
      content.Insert(t);
      // The radio follows the measured width of its caption, so a longer caption pushes it along.
      x += t.Width() + 6;
      platform::Switch radio = CreateRadioButton({.left = x,
                                                  .top = y,
                                                  .id = caption,
                                                  .initState = filter_ == value ? 1 : 0,
                                                  .onSwitch = [this, value = value](const SwitchEvent&) {
                                                    // The change is put off until the switch's own
                                                    // handler has returned, because LoadGroups rebuilds
                                                    // the page and removes the very radio that is
                                                    // reporting.
                                                    platform::Soon(guard(), [this, value] {
                                                      // Choosing the filter already in force must not
                                                      // reload, as that would close an open record.
                                                      if (filter_ == value) return;
                                                      filter_ = value;
                                                      LoadGroups(false);
                                                    });
                                                  }});
      radios.Insert(radio.View());
      x += 90;
    }
  }

  // y is taken by reference: it comes in as the top of the heading and goes out as the bottom of
  // the last row.
  void DrawList(DisplayObject content, double& y) {
    // Each x counts from the left of the list. The columns must match, in number and order, the
    // cells that GroupRow builds for the same filter.
    std::vector<std::pair<std::string, double>> heads =
        filter_ == 1 ? std::vector<std::pair<std::string, double>>{{"Group Description", 12},
                                                                   {"No. Assigned", 420},
                                                                   {"Client Default", 590},
                                                                   {"Staff Default", 760}}
                     : std::vector<std::pair<std::string, double>>{
                           {"Group Description", 12}, {"Deactivated By", 420}, {"Deactivated Date", 700}};
    content.Insert(Box(kListLeft, y, kListWidth, kRowHeight, theme::kGridHeading));
    for (const auto& [text, x] : heads)
      content.Insert(PlacedText(text, {.x = kListLeft + x,
                                       .y = y + kRowHeight / 2,
                                       .size = 16,
                                       .font = "Arial-Bold",
                                       .color = platform::colors::kWhite,
                                       .anchorY = 0.5}));
    y += kRowHeight;
    // Only the groups on show, or near it, are drawn; the page goes on below
    // the last.
    rows_ = RowsInView(area_, {.count = groups_.size(),
                               .rowHeight = kRowHeight,
                               .viewHeight = kAreaHeight,
                               .top = y,
                               .make = [this, heads](size_t i) { return GroupRow(i, heads); }});
    // The full height is added whether or not the rows are drawn yet, so that what follows stands
    // below the last one. An empty list adds nothing.
    y += kRowHeight * static_cast<double>(groups_.size());
  }

  // Makes row i when RowsInView asks for it, which can be long after the list was laid out. It
  // therefore reads groups_ and chosen_ as they are at that moment.
  DisplayObject GroupRow(size_t i, const std::vector<std::pair<std::string, double>>& heads) {
    const CareGroup& g = groups_[i];
    DisplayObject row = platform::NewGroup();
    row.SetX(kListLeft);
    // A row made later, on scrolling, gets its colour here; PaintChosen recolours those already
    // made. While a group is being created no row is marked.
    bool chosen = chosen_ && chosen_->id == g.id && !creating_;
    // This box must stay the first child, because PaintChosen fills child 0.
    row.Insert(Box(0, 0, kListWidth, kRowHeight, chosen ? theme::kChosenCareService : platform::colors::kWhite));
    row.Insert(Box(0, kRowHeight - 1, kListWidth, 1, theme::kLine));
    std::vector<std::string> cells =
        filter_ == 1 ? std::vector<std::string>{g.name, g.assigned, g.residentDefault, g.staffDefault}
                     : std::vector<std::string>{g.name, g.deactivatedBy, g.deactivatedOn};
    for (size_t c = 0; c < cells.size(); ++c) {
      // A cell may run to 12 short of the next column, or of the list's edge for the last: the
      // name gets 420 - 12 - 12 = 396, the staff default 920 - 760 - 12 = 148.
      double next = c + 1 < heads.size() ? heads[c + 1].second : kListWidth;
      row.Insert(PlacedText(cells[c], {.x = heads[c].second,
                                       .y = kRowHeight / 2,
                                       .size = 16,
                                       .maxWidth = next - heads[c].second - 12,
                                       .anchorY = 0.5}));
    }
    row.OnTap([this, i](const platform::TouchEvent&) {
      if (Free()) Choose(i);
      return true;
    });
    return row;
  }

  // Shows row `chosen` (or none) as the chosen one among the rows drawn.
  void PaintChosen(std::optional<size_t> chosen) {
    // An empty optional equals no index, so passing none turns the rows white.
    rows_.ForEachMade([chosen](size_t i, DisplayObject row) {
      if (row.NumChildren() > 0)
        row.Child(0).SetFill(chosen == i ? theme::kChosenCareService : platform::colors::kWhite);
    });
  }

  // Opens the record of a tapped row. The group is copied, so chosen_ does not depend on groups_,
  // which a reload clears.
  void Choose(size_t index) {
    if (index >= groups_.size()) return;
    chosen_ = groups_[index];
    creating_ = false;
    assigning_ = false;
    PaintChosen(index);
    DrawRecord();
    // Scrolling comes after DrawRecord, which has by then enlarged the scroll size to take in the
    // panel.
    ScrollTo(recordTop_);
  }

  void CreateNew() {
    // The test stands here because this button is made directly and not through Button, which
    // would do it.
    if (!Free()) return;
    // The id "-1" is what SaveName sends as GroupID for a new group. The other fields stay empty,
    // so the name box starts blank.
    chosen_ = CareGroup{.id = "-1"};
    creating_ = true;
    assigning_ = false;
    PaintChosen(std::nullopt);
    DrawRecord();
    ScrollTo(recordTop_);
  }

  // The record panel of the chosen group, or of a new one.
  void DrawRecord() {
    // Drawing the record also empties the assignment panel, so callers clear assigning_ first;
    // otherwise Resize would still count its height.
    record_.RemoveChildren();
    assign_.RemoveChildren();
    name_.reset();
    if (!chosen_) return Resize();
    const CareGroup& g = *chosen_;
    record_.SetPosition(kListLeft, recordTop_);
    double y = 0;
    record_.Insert(PlacedText(creating_ ? "Create Care Service Group" : "Care Service Group Record",
                              {.x = 0, .y = y, .size = 19, .font = "Arial-Bold", .color = theme::kNavy}));
    y += 50;
    Caption("Service Group Name:", y);
    name_ =
        NewTextBox({.field = {.width = 420, .height = 40, .text = g.name}, .modal = {.title = "Service Group Name:"}});
    // 210 is half the box's width of 420, which puts its centre where its left edge lines up with
    // the values at 250.
    name_->View().SetPosition(250 + 210, y);
    record_.Insert(name_->View());
    Button("Save Changes", 810, y, [this] { SaveName(); });
    y += 60;
    // A new group has just its name, "Save Changes" and "Close Record". The defaults, assignments
    // and "Deactivate" belong to groups in use.
    if (!creating_ && filter_ == 1) {
      Caption("New Client Default:", y);
      Value(g.residentDefault, y);
      // The client default can be set here but not cleared, so the button is missing on the group
      // that holds it.
      if (g.residentDefault == "No")
        Button("Set as Default", 470, y, [this] { Post("SetServiceDefaultCareServicesGroup"); });
      y += 60;
      Caption("New Staff Default:", y);
      Value(g.staffDefault, y);
      // Both captions send the same command with the same fields; the request does not say whether
      // the default is being set or cleared.
      Button(g.staffDefault == "No" ? "Set as Default" : "Clear Default", 470, y,
             [this] { Post("SetStaffDefaultCareServicesGroup"); });
      y += 60;
      Caption("Assigned Clients:", y);
      Value(g.residents, y);
      // The word passed here picks the fetch command, appears in the headings and goes back to the
      // home as SaveType, so it is more than a caption.
      Button("Change", 470, y, [this] { OpenAssignment("Clients"); });
      y += 60;
      Caption("Assigned Staff:", y);
      Value(g.staff, y);
      Button("Change", 470, y, [this] { OpenAssignment("Staff"); });
      y += 60;
      Button("Deactivate", 130, y, [this] { Post("DeactivateCareServicesGroup"); });
    } else if (!creating_) {
      Caption("Deactivated By:", y);
      Value(g.deactivatedBy, y);
      y += 60;
      Caption("Deactivated Date:", y);
      Value(g.deactivatedOn, y);
      y += 60;
      Button("Reactivate", 130, y, [this] { Post("ReactivateCareServicesGroup"); });
    }
    Button("Close Record", 810, y, [this] { CloseRecord(); });
    // The last line of buttons stands at y, and 50 is added below it. A new group gives 110 + 50 =
    // 160, a group in use 350 + 50 = 400, one out of use 230 + 50 = 280.
    recordHeight_ = y + 50;
    Resize();
  }

  void Caption(const std::string& text, double y) {
    record_.Insert(PlacedText(text, {.x = 0, .y = y, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
  }
  void Value(const std::string& text, double y) {
    record_.Insert(PlacedText(text, {.x = 250, .y = y, .size = 17, .color = theme::kNavy, .anchorY = 0.5}));
  }
  // Puts a button into the given group, or into the record panel when none is given. Free is asked
  // at the release, not when the button is drawn, so a press during a save or a slide does
  // nothing.
  void Button(const std::string& text, double x, double y, std::function<void()> act, DisplayObject into = {}) {
    (into.Exists() ? into : record_)
        .Insert(WideButton({.text = text,
                            .listener = OnRelease([this, act = std::move(act)] {
                              if (Free()) act();
                            }),
                            .x = x,
                            .y = y}));
  }

  // The flags are cleared before Resize, which leaves out the height of closed panels. The list is
  // not fetched again, and a name typed but not saved is lost.
  void CloseRecord() {
    chosen_.reset();
    creating_ = false;
    assigning_ = false;
    record_.RemoveChildren();
    assign_.RemoveChildren();
    name_.reset();
    PaintChosen(std::nullopt);
    Resize();
    ScrollTo(0);
  }

  // The buttons that lead here exist only while a record is drawn, so chosen_ is set. The name is
  // sent as typed, and the home judges its length and whether it is unique.
  void SaveName() {
    NetworkParamsBuilder b;
    b.Append("GroupName", name_ ? name_->GetText() : "")
        .Append("GroupID", chosen_->id)
        .Append("StaffID", State().StaffIndex.Text());
    Send("SaveCareServicesGroup2", b.postString());
  }

  // Serves the commands that need no more than the group and the staff member: the two defaults,
  // taking out of use and bringing back.
  void Post(const std::string& command) {
    NetworkParamsBuilder b;
    b.Append("GroupID", chosen_->id).Append("StaffID", State().StaffIndex.Text());
    Send(command, b.postString());
  }

  // Every answer but a web page comes to the screen, which tells the
  // home's words apart: each refusal has its own title.
  void Send(const std::string& command, const std::string& body) {
    // Refusals count as accepted so that they reach onSaved, where the alert is chosen. The saved
    // title is empty because the toast is shown there as well, and only for a save that was taken.
    ConfirmAndSave({.command = command,
                    .postData = body,
                    .accepted = [](const std::string& reply) { return !IsWebPage(reply); },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string& reply) {
                          // A refusal returns without a reload, so the panel and the typed name
                          // stay for another try.
                          if (!GroupSaveTaken(reply)) {
                            Refusal r = GroupSaveRefusal(reply, State().ResidentPluralL.Text());
                            return ShowSimpleAlert(r.title, r.text);
                          }
                          ShowToast2("Save Successful", "Your record has been saved.");
                          // "COMPLETED" reloads with the record kept open; "COMPLETED NEW" reloads
                          // and closes it.
                          LoadGroups(!GroupSaveClosesRecord(reply));
                        }});
  }

  // The assignment panel: who may be added, who is in the group.
  void OpenAssignment(const std::string& type) {
    // type_ is set before the fetch because DrawAssignment reads it when the answer comes.
    type_ = type;
    Fetch(type == "Clients" ? "GetAvailableAssignedClients" : "GetAvailableAssignedStaff", {chosen_->id},
          [this](const Rows& rows) {
            available_.clear();
            assigned_.clear();
            // One answer carries both lists: field 3 is "1" for those already in the group, and
            // anything else counts as available.
            for (const Row& r : rows) (r[3] == "1" ? assigned_ : available_).push_back({r[1], r[2]});
            assigning_ = true;
            DrawAssignment();
            // This is the position that DrawAssignment gives the panel; the two sums must stay the
            // same.
            ScrollTo(recordTop_ + recordHeight_ + kPanelGap);
          });
  }

  // Draws the panel from available_ and assigned_ in full after each change, so that the index
  // held by each row's tap matches its place in the list. When the panel is closed it just empties
  // it and shrinks the page.
  void DrawAssignment() {
    assign_.RemoveChildren();
    availableRows_.clear();
    assignedRows_.clear();
    if (!assigning_) return Resize();
    assign_.SetPosition(kListLeft, recordTop_ + recordHeight_ + kPanelGap);
    assign_.Insert(PlacedText("Assign " + type_ + " for Service Group: " + chosen_->name,
                              {.x = 0, .y = 0, .size = 19, .font = "Arial-Bold", .color = theme::kNavy}));
    // The buttons stand above the lists, which can be long, so that they are
    // always at hand.
    double y = 74;
    Button(
        "All >>", 130, y, [this] { MoveAll(true); }, assign_);
    // Clients have no "<< All", in keeping with Move, which refuses to take a client out of the
    // group.
    if (type_ == "Staff")
      Button(
          "<< All", 330, y, [this] { MoveAll(false); }, assign_);
    Button(
        "Save Changes", 610, y, [this] { SaveAssignment(); }, assign_);
    Button(
        "Close Record", 810, y, [this] { CloseAssignment(); }, assign_);
    double top = 120;
    for (auto [text, x] : {std::pair{"Available " + type_, kAvailableX}, std::pair{"Assigned " + type_, kAssignedX}}) {
      assign_.Insert(Box(x, top, kAssignWidth, kAssignRowHeight, theme::kGridHeading));
      assign_.Insert(PlacedText(text, {.x = x + 12,
                                       .y = top + kAssignRowHeight / 2,
                                       .size = 16,
                                       .font = "Arial-Bold",
                                       .color = platform::colors::kWhite,
                                       .anchorY = 0.5}));
    }
    top += kAssignRowHeight;
    availableRows_ = PeopleRows(available_, kAvailableX, top, true);
    assignedRows_ = PeopleRows(assigned_, kAssignedX, top, false);
    // The longer list sets the height. With 3 available and 5 assigned the rows end at 166 + 5 *
    // 46 = 396, and the panel's height is 416.
    y = top + kAssignRowHeight * static_cast<double>(std::max(available_.size(), assigned_.size()));
    assignHeight_ = y + 20;
    Resize();
  }

  // Draws one list and returns its rows in the order of the people, so that Move can find the row
  // for an index.
  std::vector<DisplayObject> PeopleRows(const std::vector<Person>& people, double x, double top, bool available) {
    std::vector<DisplayObject> rows;
    for (size_t i = 0; i < people.size(); ++i) {
      DisplayObject row = platform::NewGroup();
      row.SetPosition(x, top + kAssignRowHeight * static_cast<double>(i));
      row.Insert(Box(0, 0, kAssignWidth, kAssignRowHeight, platform::colors::kWhite));
      row.Insert(Box(0, kAssignRowHeight - 1, kAssignWidth, 1, theme::kLine));
      row.Insert(
          PlacedText(people[i].name,
                     {.x = 12, .y = kAssignRowHeight / 2, .size = 16, .maxWidth = kAssignWidth - 24, .anchorY = 0.5}));
      // i and available name the person by place, not by id, which holds until the lists are next
      // drawn.
      row.OnTap([this, i, available](const platform::TouchEvent&) {
        if (Free()) Move(i, available);
        return true;
      });
      assign_.Insert(row);
      rows.push_back(row);
    }
    return rows;
  }

  // A person moves to the end of the other list: the row slides out to the
  // left, the rows under it close the gap, and both lists are drawn anew.
  // Residents are only ever added to a group here.
  void Move(size_t index, bool fromAvailable) {
    if (!fromAvailable && type_ == "Clients") return;
    std::vector<Person>& from = fromAvailable ? available_ : assigned_;
    std::vector<DisplayObject>& rows = fromAvailable ? availableRows_ : assignedRows_;
    // The index is used on both the people and their rows, so both lengths are checked.
    if (index >= from.size() || index >= rows.size()) return;
    // From here Free is false, which stops a second move or a save until Moved has changed the
    // lists. The lists themselves are untouched while the rows slide.
    sliding_ = true;
    DisplayObject row = rows[index];
    // The row handles are copied, and the callback holds its own copy for the second step, which
    // runs after this method has returned.
    std::vector<DisplayObject> below(rows.begin() + static_cast<long>(index) + 1, rows.end());
    platform::TransitionTo(
        row, {.alpha = 0, .deltaX = -kAssignWidth, .time = kSlideMs, .onComplete = [this, index, fromAvailable, below] {
                // The last row of a list has none below it to close the gap, so the move is
                // finished at once.
                if (below.empty()) return Moved(index, fromAvailable);
                // All the rows below rise together, and only the last one's transition reports the
                // end, so Moved runs once. For row 1 of 5 there are three below, and the third
                // reports.
                for (size_t i = 0; i < below.size(); ++i)
                  platform::TransitionTo(below[i], {.deltaY = -kAssignRowHeight,
                                                    .time = kCloseGapMs,
                                                    .onComplete = i + 1 < below.size() ? std::function<void()>()
                                                                                       : [this, index, fromAvailable] {
                                                                                           Moved(index, fromAvailable);
                                                                                         }});
              }});
  }

  void Moved(size_t index, bool fromAvailable) {
    // Cleared before the index is checked, so that the early return cannot leave the screen
    // blocked.
    sliding_ = false;
    std::vector<Person>& from = fromAvailable ? available_ : assigned_;
    std::vector<Person>& to = fromAvailable ? assigned_ : available_;
    if (index >= from.size()) return;
    // The person is copied to the other list before the erase, which would make from[index]
    // someone else.
    to.push_back(from[index]);
    from.erase(from.begin() + static_cast<long>(index));
    DrawAssignment();
  }

  // Moves a whole list to the end of the other, in order and without a slide. Like Move, it
  // changes the screen's lists alone; the home hears of it with "Save Changes".
  void MoveAll(bool toAssigned) {
    std::vector<Person>& from = toAssigned ? available_ : assigned_;
    std::vector<Person>& to = toAssigned ? assigned_ : available_;
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
    DrawAssignment();
  }

  // Sends the whole membership as it now stands, not the changes. Ids 12 and 40 give "12;40;", and
  // a group with nobody assigned gives an empty list.
  void SaveAssignment() {
    std::string list;
    for (const Person& p : assigned_) list += p.id + ";";
    NetworkParamsBuilder b;
    b.Append("GroupID", chosen_->id)
        .Append("SaveList", list)
        .Append("StaffID", State().StaffIndex.Text())
        .Append("SaveType", type_);
    ConfirmAndSave({.command = "SaveCSGAssignment",
                    .postData = b.postString(),
                    .accepted = [](const std::string& reply) { return !IsWebPage(reply); },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string& reply) {
                          // This command answers with "SUCCESS", not the "COMPLETED" of the record
                          // saves, so it has its own test and its own refusals.
                          if (!SaysSuccess(reply, "SUCCESS")) {
                            Refusal r = AssignmentRefusal(reply);
                            return ShowSimpleAlert(r.title, r.text);
                          }
                          // Closes both panels and fetches the groups again, which brings the new
                          // numbers of assigned people. After a refusal the lists stay as
                          // arranged.
                          LoadGroups(false);
                        }});
  }

  // Moves that were not saved are dropped: the next opening fetches both lists afresh. The record
  // panel stays open.
  void CloseAssignment() {
    assigning_ = false;
    DrawAssignment();
    ScrollTo(recordTop_);
  }

  // Sets the scrollable height from the open panels. With the record at 334, a height of 400 and
  // an assignment panel of 416 it is 334 + 400 + 30 + 416 + 20 = 1200.
  void Resize() {
    double h = recordTop_;
    if (chosen_) h += recordHeight_;
    if (assigning_) h += kPanelGap + assignHeight_;
    area_.SetScrollSize(kAreaWidth, h + 20);
  }

  void ScrollTo(double y) {
    // The area is measured again first, so that the scroll goes by the content as just drawn.
    area_.Remeasure();
    // The content moves up to bring a lower part into view, hence the minus sign.
    area_.ScrollToPosition({.y = -y, .time = kScrollMs});
  }

  // 1 lists the groups in use, 0 those taken out of use. It also decides the columns and which
  // fields the record shows.
  int filter_ = 1;
  std::vector<CareGroup> groups_;
  // A copy of the open group, or the "-1" placeholder while one is being created; empty when no
  // record is open.
  std::optional<CareGroup> chosen_;
  bool creating_ = false, assigning_ = false, sliding_ = false;
  std::string type_;
  std::vector<Person> available_, assigned_;
  RowsInView rows_;
  // Run parallel to available_ and assigned_: the row at an index shows the person at the same
  // index.
  std::vector<DisplayObject> availableRows_, assignedRows_;
  // recordTop_ is a place on the page, set by BuildPage; the other two are heights, set as their
  // panels are drawn and left as they were when a panel closes.
  double recordTop_ = 0, recordHeight_ = 0, assignHeight_ = 0;
  // Null while no record is drawn; SaveName then sends an empty name.
  std::shared_ptr<TextBoxObject> name_;
  platform::ScrollView area_;
  // Replaced each time BuildPage runs, so a copy of either handle should not be kept across a
  // reload.
  DisplayObject record_, assign_;
};

platform::SceneRegistrar<CareServices> registrar("careServices");

}  // namespace
}  // namespace admin
