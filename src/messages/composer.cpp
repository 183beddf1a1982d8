// The overlay "newMessage": writing a staff message. The person picks a
// message group, ticks the recipients among its staff or marks the message
// public for the whole home, writes the text and sends it. A reply opens
// with the answered message's sender ticked. On a relatives' device the
// message can only go to ticked staff.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/link/server_link.h"
#include "core/overlay_screen.h"
#include "core/relatives.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "messages/look.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace messages {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;
using platform::Value;

// The window's frame on the canvas.
constexpr double kLeft = 162, kTop = 72, kWidth = 700, kHeight = 660;
constexpr double kFieldLeft = kLeft + 230, kFieldWidth = 300, kGroupY = kTop + 92;
// The list's height shows five rows of 44 at a time.
constexpr double kStaffTop = kTop + 200, kStaffHeight = 220, kStaffRow = 44;
constexpr double kDropRow = 36;

struct MessageGroupRow {
  std::string GroupID, GroupName;
};
// The tick is kept here and not in the table: the switches are drawn from it, and Send reads it.
struct MessageGroupStaffRow {
  std::string StaffID, StaffName;
  bool ticked = false;
};

// Touches that change the group or the ticks are ignored while a request is under way, since its
// reply may replace the rows they refer to.
bool NoRequest() { return !State().NetworkCallOn.Truthy(); }
bool Relatives() { return core::RelativesMode(); }

// DrawStill builds the window and asks for the groups, and their reply starts LoadStaff for the
// group shown. Choosing another group runs LoadStaff again. The rows it fills are what DrawStaff
// shows, ToggleAll changes and Send collects.
class Composer final : public OverlayScreen {
 public:
  Composer()
      : OverlayScreen({.title = "New Message",
                       .window = {.left = kLeft, .top = kTop, .width = kWidth, .height = kHeight},
                       .closeMs = 400}) {}

 private:
  void DrawStill() override {
    // The sender of the message being answered. Without a number in it, LoadStaff ticks nobody.
    fromID_ = platform::Field(Parameters(), "fromID");
    Body().Insert(Caption("Staff Message Groups:", kGroupY));
    Body().Insert(CreateComboBoxDropDown({.label = "",
                                          .width = kFieldWidth,
                                          .left = kFieldLeft,
                                          .y = kGroupY,
                                          .listener =
                                              [this](const TouchEvent& e) {
                                                if (e.phase == TouchPhase::Ended && NoRequest()) ToggleDropList();
                                                return true;
                                              },
                                          .showLab = false}));
    groupName_ = look::Text({.text = "", .left = kFieldLeft + 8, .top = kGroupY - 10, .width = kFieldWidth - 30});
    Body().Insert(groupName_);
    // Sets group_ before any request is made, so the first LoadStaff asks for group 0, whatever
    // groups the home sends.
    ShowGroup({"0", "<< All Staff >>"});

    // On a relatives' device public_ is never created, so Send has to ask Relatives() before it
    // reads the switch.
    if (!Relatives()) {
      public_ = CreateYesNoButton({.left = kLeft + 30, .top = kGroupY + 28, .id = "public"});
      Body().Insert(public_.View());
      Body().Insert(look::Text({.text = "Create Public Message",
                                .left = kLeft + 82,
                                .top = kGroupY + 40,
                                .size = 15,
                                .font = "Poppins-Medium",
                                .color = theme::kNavy}));
      Body().Insert(ImageButton(ButtonStyle::Wide, {.text = "Toggle All",
                                                    .listener =
                                                        [this](const TouchEvent& e) {
                                                          if (e.phase == TouchPhase::Ended && NoRequest()) ToggleAll();
                                                          return true;
                                                        },
                                                    .id = "Toggle All",
                                                    .x = kLeft + kWidth - 100,
                                                    .y = kGroupY + 50}));
    }

    Body().Insert(Caption("Select Staff:", kStaffTop - 22));
    staff_ = platform::TableView({.left = kLeft + 30,
                                  .top = kStaffTop,
                                  .width = kWidth - 60,
                                  .height = kStaffHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawStaff(row); }});
    Body().Insert(staff_.View());

    Body().Insert(Caption("Your Message:", kStaffTop + kStaffHeight + 22));
    // The message well ends clear of the "Send" button below it.
    DisplayObject well =
        platform::NewRoundedRect(kLeft + kWidth / 2, kStaffTop + kStaffHeight + 103, kWidth - 44, 110, 6);
    well.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    Body().Insert(well);
    MultilineEdit box = MultilineLabelEdit({.text = "",
                                            .x = kLeft + 30,
                                            .y = kStaffTop + kStaffHeight + 103,
                                            .width = kWidth - 60,
                                            .height = 96,
                                            .fontSize = 15,
                                            .title = "Your Message"});
    // The number is the only hold on the edit box; Send uses it to get the text.
    messageBox_ = box.number;
    Body().Insert(box.group);

    Body().Insert(ImageButton(ButtonStyle::Wide4, {.text = "Send",
                                                   .listener =
                                                       [this](const TouchEvent& e) {
                                                         if (e.phase == TouchPhase::Ended) Send();
                                                         return true;
                                                       },
                                                   .id = "Send",
                                                   .x = kLeft + kWidth / 2,
                                                   .y = kTop + kHeight - 46}));

    // The staff are asked for only from within this reply, so the two requests follow one another.
    // If the reply is not usable, both lists stay empty.
    MakeNetworkCall(
        guard(),
        [this](const NetworkResponseEvent& e) {
          if (!ReplyIsUsable(e)) return;
          groups_.clear();
          // Fields are counted from 1: the id, then the name.
          for (const auto& row : look::PipeRowsAngles(e.response)) groups_.push_back({row[1], row[2]});
          LoadStaff();
        },
        "GetMessageGroups");
  }

  void Show(platform::Phase phase) override {
    // A message that was sent leaves sending_ set while the overlay closes, so it has to be
    // cleared here before the next one can go.
    if (phase == platform::Phase::Will) sending_ = false;
  }

  // The drop list may still be open when the overlay is left, so it is removed here with its
  // frame.
  void Left() override {
    dropFrame_.Remove();
    dropList_.View().Remove();
    staff_.DeleteAllRows();
    DestroyMultiLineEdits();
  }

  static DisplayObject Caption(const std::string& text, double y) {
    return look::Text({.text = text, .left = kLeft + 30, .top = y - 11, .size = 15, .font = "Poppins-Medium"});
  }

  // Keeps the group used for the request and the name on the combo box in step; change group_ only
  // through here.
  void ShowGroup(const MessageGroupRow& group) {
    group_ = group;
    groupName_.SetText(group.GroupName);
  }

  // The drop list of the groups, under the combo box.
  void ToggleDropList() {
    // A touch on the combo box while the list is open closes it and leaves the group as it was.
    if (dropList_.Exists()) {
      dropFrame_.Remove();
      dropList_.View().Remove();
      return;
    }
    // At most six rows are seen at once: three groups give a height of 108, nine give 216 and not
    // 324.
    double height = std::min(kDropRow * static_cast<double>(groups_.size()), 6 * kDropRow);
    if (groups_.empty()) return;
    dropList_ = platform::TableView(
        {.left = kFieldLeft,
         .top = kGroupY + 14,
         .width = kFieldWidth,
         .height = height,
         .onRowRender =
             [this](const platform::TableRow& row) {
               // The table counts rows from 1 and the vector from 0.
               const auto& g = groups_[static_cast<size_t>(row.index) - 1];
               DisplayObject(row.group).Insert(
                   look::Text({.text = g.GroupName, .left = 10, .top = 8, .width = kFieldWidth - 20, .size = 14}));
             },
         .onRowTouch =
             [this](const platform::RowTouchEvent& e) {
               if (e.phase != platform::RowTouchPhase::Release || !NoRequest()) return;
               // Copied, because the deferred step below runs after this event, when neither the
               // event nor the entry in groups_ can be relied on.
               MessageGroupRow chosen = groups_[static_cast<size_t>(e.row.index) - 1];
               // Not from inside the list's own touch.
               platform::Soon(guard(), [this, chosen] {
                 dropFrame_.Remove();
                 dropList_.View().Remove();
                 // Has to come before LoadStaff, which takes the id from group_.
                 ShowGroup(chosen);
                 LoadStaff();
               });
             }});
    for (size_t i = 0; i < groups_.size(); ++i) dropList_.InsertRow({.height = kDropRow});
    // A frame that lifts the list off the window.
    dropFrame_ =
        platform::NewRect(kFieldLeft + kFieldWidth / 2, kGroupY + 14 + height / 2, kFieldWidth + 4, height + 4);
    dropFrame_.SetFill(theme::kNavy);
    // The frame goes in before the list so that it lies behind it. It is 4 larger each way, which
    // leaves an edge of 2 showing all round.
    Body().Insert(dropFrame_);
    Body().Insert(dropList_.View());
  }

  // The group's staff; the person being answered starts ticked.
  void LoadStaff() {
    // Replaces the rows altogether, so ticks made in one group are lost when another is chosen;
    // only the person being answered is ticked again, if the new group has them.
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      if (!ReplyIsUsable(e)) return;
                      rows_.clear();
                      std::optional<double> answered = fromID_.Number();
                      for (const auto& row : look::PipeRows(e.response)) {
                        std::optional<double> id = row.MaybeNumber(1);
                        // Both ids must be numbers before they are compared. Comparing the two
                        // optionals directly would tick each row without a numeric id in a message
                        // that answers nobody, as two empty ones are equal.
                        rows_.push_back({row[1], row[2], id && answered && *id == *answered});
                      }
                      // The table is rebuilt only after rows_ is complete, because DrawStaff reads
                      // the names and ticks from it.
                      staff_.DeleteAllRows();
                      for (size_t i = 0; i < rows_.size(); ++i) staff_.InsertRow({.height = kStaffRow});
                    },
                    "GetStaffByMessageGroup", {group_.GroupID});
  }

  void DrawStaff(const platform::TableRow& row) {
    size_t i = static_cast<size_t>(row.index) - 1;
    // The table may draw a row that rows_ no longer has; such a row stays blank.
    if (i >= rows_.size()) return;
    DisplayObject g = row.group;
    g.Insert(look::Text({.text = rows_[i].StaffName, .left = 12, .top = 11, .width = kWidth - 140, .size = 15}));
    // The handler needs the switch it belongs to, which does not exist until CreateYesNoButton
    // returns. The shared pointer is made first and filled afterwards, so the handler can reach
    // it.
    auto tick = std::make_shared<platform::Switch>();
    *tick = CreateYesNoButton({.left = kWidth - 60 - 52,
                               .top = 0,
                               .id = "staff" + rows_[i].StaffID,
                               .initState = rows_[i].ticked ? 1 : 0,
                               .onSwitch = [this, i, tick](const SwitchEvent& e) {
                                 // Puts the switch back to where it was, so that it does not show
                                 // a tick that rows_ does not have.
                                 if (!NoRequest() || i >= rows_.size()) return tick->SetState(!e.isOn);
                                 rows_[i].ticked = e.isOn;
                               }});
    g.Insert(tick->View());
  }

  void ToggleAll() {
    if (rows_.empty()) return;
    // The first row decides for all, and is read before the loop changes it. With only the first
    // of three ticked, one touch clears all three and the next ticks them all.
    bool on = !rows_.front().ticked;
    for (auto& r : rows_) r.ticked = on;
    // Draws the switches again from rows_, as changing the ticks does not move them.
    staff_.ReloadData();
  }

  void Send() {
    // A second touch before the first is settled does nothing, so the message is not posted twice.
    // Each way out that does not send must clear the flag, or the button would stay dead until the
    // overlay is shown again.
    if (sending_) return;
    sending_ = true;
    // The ids are joined by semicolons with none at the ends: posted ids 12 and 15 give "12;15".
    std::string ids;
    for (const auto& r : rows_)
      if (r.ticked) ids += (ids.empty() ? "" : ";") + look::PostedId(r.StaffID);
    bool isPublic = !Relatives() && public_.IsOn();
    // A public message may go without ticked staff. If it has some, both the ids and the public
    // mark are posted.
    if (ids.empty() && !isPublic) {
      sending_ = false;
      ShowSimpleAlert("No Recipients of Message",
                      "You have not selected any staff members to receive this message or marked it as a public "
                      "message.");
      return;
    }
    // The text is escaped when it is posted, since a "&" typed by the person would otherwise end
    // the MT field early.
    std::string text = GetMultiLineText(messageBox_);
    if (text.empty()) {
      sending_ = false;
      ShowSimpleAlert("No Message Text", "You have not written any message text.");
      return;
    }
    // A message the home did not send keeps its ticks and its text for
    // another try.
    ConfirmAndSave({.command = "CreateStaffMessage3",
                    .postData = "StaffID=" + State().StaffIndex.Text() + "&STID=" + ids +
                                "&MT=" + platform::EscapeForServer(text) + "&Pub=" + (isPublic ? "1" : "0"),
                    .accepted = SaysNoFailure,
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Close(); },
                    .failedTitle = "Message Not Sent",
                    .failedText = "Your message has not been sent.  Please try again.",
                    .onFailed = [this] { sending_ = false; }});
  }

  // Read once in DrawStill and kept, as each change of group needs it again.
  Value fromID_;
  MessageGroupRow group_;
  std::vector<MessageGroupRow> groups_;
  std::vector<MessageGroupStaffRow> rows_;
  DisplayObject groupName_;
  platform::Switch public_;
  platform::TableView staff_, dropList_;
  DisplayObject dropFrame_;
  int messageBox_ = 0;
  bool sending_ = false;
};

platform::SceneRegistrar<Composer> registrar("newMessage");

}  // namespace
}  // namespace messages
