// The scene "messages": the signed-in person's inbox. It lists the messages
// sent to them, narrowed by sender and by words of the text, with or
// without those already read; the person ticks messages to mark them read,
// to open the one ticked message's attachment or to answer it, and writes
// new messages in the composer ("newMessage").
#include <memory>
#include <vector>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "messages/look.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/widget_scroll.h"
#include "platform/widget_text.h"

namespace theme = core::theme;

namespace messages {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::Value;

// Both names are keys shared by several calls: the drop-down, its stored value and the clearing in
// Destroy meet under kSender, and the text field is created, read and destroyed under kWords.
constexpr const char* kSender = "txtFromName";
constexpr const char* kWords = "txtMessageText";
constexpr const char* kAnySender = "<< Please Select >>";

// The list's frame, and the height of one message in it.
constexpr double kListLeft = 16, kListTop = 200, kListWidth = 992, kListHeight = 472, kRowHeight = 118;
constexpr double kFootY = 722;

// One message of the inbox.
struct MessageRow {
  std::string messageID, messageType, messageText, FromName, FromID, StartDate, Acknowledged, Recipients, Attachment,
      ViewedDate, pk_index;
  // The braces fill the fields by position and Row counts from 1, so r[1] lands in messageID and
  // r[11] in pk_index. A field added or moved above must be moved here too: all are strings, so
  // the compiler would not notice a shift.
  static MessageRow From(const Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11]}; }
};

// Create draws what needs no data, Show fetches the senders and then the first list, and the
// filter buttons, the switch and a save all come back to LoadList. Index i means the same message
// in rows_ and ticked_, and ticks_ counts the true entries of ticked_.
class Inbox final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    auto& s = State();
    DisplayObject backdrop = platform::NewImage("Images/MessagesBack.png", 1024, 706);
    backdrop.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(backdrop);
    DisplayObject strap = platform::NewImage("Images/messagesStrapLine.png", 1024, 44);
    strap.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(strap);
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(look::Text({.text = "Please note, a maximum of 100 messages will be displayed on this screen.",
                              .left = kListLeft + 4,
                              .top = 172,
                              .size = 14,
                              .color = theme::kSoftInk}));
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kListHeight,
                                 .backgroundColor = theme::kMist,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    View().Insert(list_.View());
    BuildFoot();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // If the staff list cannot be used, the screen is released without a filter bar or messages,
    // though the foot still works. Otherwise Ready is left to the reply of LoadList, since a
    // second request follows at once.
    MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) {
                      if (!ReplyIsUsable(e)) return Ready();
                      senders_.clear();
                      // Field 1 becomes the entry's value and field 2 its caption. The caption is
                      // unescaped once more, after PipeRowsAngles has already unescaped the whole
                      // reply.
                      for (const auto& row : look::PipeRowsAngles(e.response))
                        senders_.push_back(platform::List{Value(row[1]), Value(platform::Unescape(row[2]))});
                      BuildFilterBar();
                      LoadList();
                    }),
                    "GetStaffList");
  }

  void Destroy() override {
    SuperDDRemoveListBox();
    ClearListValue(kSender);
    if (filterBuilt_) CoolEdit_Destroy(kWords);
    State().CameraLoaded = Value();
  }

  void OverlayEnded(const std::string&) override {
    dim_.Remove();
    // While this flag is set look::Free() answers false, so the buttons would go on ignoring
    // touches after the composer has closed.
    State().OverlayShow = false;
  }

  void BuildFilterBar() {
    DisplayObject bar = platform::NewImage("Images/MessageFilterOptions.png", 992, 56);
    bar.SetAnchor(0, 0).SetPosition(16, 110);
    View().Insert(bar);
    View().Insert(look::Text({.text = "From Name:", .left = 30, .top = 128, .size = 14, .font = "Poppins-Medium"}));
    ClearListValue(kSender);
    DisplayObject sender = SuperDropDown({.parent = View(),
                                          .width = 220,
                                          .left = 124,
                                          .y = 138,
                                          .list = senders_,
                                          .name = kSender,
                                          .modalTitle = "Message From"});
    View().Insert(sender);
    sender_ = sender;
    ShowAnySender();
    View().Insert(look::Text({.text = "Message Text:", .left = 384, .top = 128, .size = 14, .font = "Poppins-Medium"}));
    // The field is found by its id, not held as a member, so one already living under kWords goes
    // before another is made.
    if (CoolEdit_GetHandle(kWords)) CoolEdit_Destroy(kWords);
    CoolEdit({.x = 494, .y = 138, .width = 220, .fontSize = 15, .id = kWords, .group = View(), .type = "restrict"});
    filterBuilt_ = true;
    View().Insert(Button(ButtonStyle::Wide, "Apply Filter", 800, 138, [this] { LoadList(); }));
    View().Insert(Button(ButtonStyle::Wide, "Clear Filter", 930, 138, [this] {
      ShowAnySender();
      CoolEdit_SetText(kWords, "");
      LoadList();
    }));
  }

  // Value 0 with this caption means that no sender is chosen. The position repeats that of the
  // drop-down in BuildFilterBar and has to move with it; sender_ must be set before the call.
  void ShowAnySender() {
    sender_.Insert(SetListValue({.name = kSender, .value = 0, .text = kAnySender, .x = 124, .y = 138}));
  }

  void BuildFoot() {
    View().Insert(FootBar({.y = kFootY, .height = 92}));
    View().Insert(Button(ButtonStyle::Wide4, "Reply", 96, kFootY, [this] { Reply(); }));
    View().Insert(Button(ButtonStyle::Wide4, "New Message", 258, kFootY, [this] { Compose(-1); }));
    View().Insert(Button(ButtonStyle::Wide4, "Mark As Read", 420, kFootY, [this] { MarkAsRead(); }));
    View().Insert(Button(ButtonStyle::Wide4, "View Attachment", 582, kFootY, [this] { ViewAttachment(); }));
    includeRead_ = CreateYesNoButton(
        {.left = 700, .top = kFootY - 22, .id = "includeRead", .onSwitch = [this](const SwitchEvent& e) {
           // The switch has already turned when this runs. If the screen is not free it is turned
           // back, to keep matching the list shown: switched on during a request, e.isOn is true
           // and SetState(false) follows.
           if (!look::Free()) return includeRead_.SetState(!e.isOn);
           LoadList();
         }});
    View().Insert(includeRead_.View());
    View().Insert(look::Text({.text = "Include Read Messages",
                              .left = 752,
                              .top = kFootY - 11,
                              .size = 15,
                              .font = "Poppins-Medium",
                              .color = theme::kNavy}));
  }

  static DisplayObject Button(ButtonStyle style, const std::string& caption, double x, double y,
                              std::function<void()> action) {
    return ImageButton(style, {.text = caption,
                               .listener =
                                   [action = std::move(action)](const TouchEvent& e) {
                                     if (look::Released(e)) action();
                                     return true;
                                   },
                               .id = caption,
                               .x = x,
                               .y = y});
  }

  void LoadList() {
    platform::ClearKeyboardFocus();
    // Rows, marks and count are emptied together before the request goes out, so a late touch on
    // an old row finds no index in Tick, and a failed reply leaves an empty list instead of stale
    // messages.
    list_.DeleteAllRows();
    rows_.clear();
    ticked_.clear();
    ticks_ = 0;
    // The switch in the foot can start this with no filter bar on screen, after the staff list has
    // failed; the words then go out empty instead of being read from a field that does not exist.
    auto& s = State();
    MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) {
                      // Called before the reply is judged, so that a bad reply releases the screen
                      // too.
                      Ready();
                      if (!ReplyIsUsable(e)) return;
                      for (const auto& row : look::PipeRows(e.response)) rows_.push_back(MessageRow::From(row));
                      // ticked_ needs its full length before the first InsertRow, because DrawRow
                      // reads ticked_[i] after checking i against rows_ alone.
                      ticked_.assign(rows_.size(), false);
                      for (size_t i = 0; i < rows_.size(); ++i) list_.InsertRow({.height = kRowHeight});
                    }),
                    "GetMessages",
                    {s.StaffIndex.Text(), includeRead_.IsOn() ? "true" : "false", GetListValue(kSender, 0).Text(),
                     filterBuilt_ ? CoolEdit_GetText(kWords) : ""});
  }

  void DrawRow(const platform::TableRow& row) {
    // Table rows count from 1, so row 1 shows rows_[0]. An index of 0 would wrap to the largest
    // size_t and be turned away by the next test, like a row whose message has been cleared.
    size_t i = static_cast<size_t>(row.index) - 1;
    if (i >= rows_.size()) return;
    const MessageRow& m = rows_[i];
    DisplayObject g = row.group;
    DisplayObject card = platform::NewRoundedRect(kListWidth / 2, kRowHeight / 2, kListWidth - 12, kRowHeight - 8, 8);
    card.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    g.Insert(card);
    auto caption = [&](const std::string& text, double left, double top) {
      g.Insert(look::Text(
          {.text = text, .left = left, .top = top, .size = 12, .font = "Poppins-Medium", .color = theme::kSoftInk}));
    };
    caption("Message From:", 16, 14);
    g.Insert(look::FramedText(m.FromName, 118, 10, 200));
    caption("Message Date:", 334, 14);
    g.Insert(look::FramedText(m.StartDate, 436, 10, 150));
    caption("Acknowledged:", 602, 14);
    g.Insert(look::FramedText(m.Acknowledged, 704, 10, 180));
    caption("Message Text:", 16, 46);
    DrawText(g, m.messageText);
    caption("Recipients:", 16, 92);
    g.Insert(look::Text({.text = m.Recipients, .left = 118, .top = 90, .width = 766, .size = 13}));
    if (!m.Attachment.empty()) {
      DisplayObject clip = platform::NewImage("Images/Attachments.png", 34, 34);
      clip.SetPosition(916, kRowHeight / 2);
      g.Insert(clip);
    }
    // The box shows the message's mark whenever the row is drawn again.
    auto tick = std::make_shared<platform::Switch>();
    *tick = CreateYesNoButton({.left = 942,
                               .top = kRowHeight / 2 - 22,
                               .id = "tick" + m.messageID,
                               .initState = ticked_[i] ? 1 : 0,
                               .onSwitch = [this, i, tick](const SwitchEvent& e) { Tick(*tick, i, e.isOn); }});
    // The listener is built before the switch it may have to turn back, so it holds the shared
    // pointer that the assignment fills. It keeps the message's index, not a reference into rows_,
    // which LoadList empties.
    g.Insert(tick->View());
  }

  void Tick(platform::Switch tick, size_t i, bool on) {
    auto& s = State();
    // Refused while a request runs or a screen loads, and for a row whose list has been cleared;
    // the switch then goes back to its former side, in step with ticked_.
    if (s.NetworkCallOn.Truthy() || s.HaltNav.Truthy() || i >= ticked_.size()) return tick.SetState(!on);
    // A repeated report of the same state must not count twice: two "on" events for one message
    // leave ticks_ at 1.
    if (ticked_[i] == on) return;
    ticked_[i] = on;
    ticks_ += on ? 1 : -1;
  }

  // The text in a box two lines high that scrolls when the text is longer.
  static void DrawText(DisplayObject g, const std::string& text) {
    platform::ScrollView box({.left = 118,
                              .top = 40,
                              .width = 766,
                              .height = 44,
                              .horizontalScrollDisabled = true,
                              .backgroundColor = theme::kPage,
                              .hideScrollBar = false});
    platform::TextOptions options{
        .text = text, .width = 754, .font = "Poppins-Regular", .size = 13, .color = theme::kInk};
    DisplayObject words = platform::NewText(options);
    words.SetAnchor(0, 0).SetPosition(6, 2);
    box.Content().Insert(words);
    // A rectangle is placed by its centre: 118 + 383 = 501 and 40 + 22 = 62 lay it exactly over
    // the scroll box. It is clear and goes in last, so the border lies on top and the text shows
    // through.
    DisplayObject frame = platform::NewRect(118 + 383, 62, 766, 44);
    frame.SetFill(platform::Color::Clear()).SetStroke(theme::kLine, 1);
    g.Insert(box.View());
    g.Insert(frame);
  }
  void Reply() {
    // Ticked() gives the first ticked message, so the count is checked before it is asked; with
    // two ticked, the answer would otherwise go to the sender of the upper one.
    if (ticks_ != 1) {
      ShowSimpleAlert("Select 1 Message Only", "You must select 1 message only to reply to.");
      return;
    }
    Compose(Ticked().FromID);
  }

  void Compose(const Value& fromID) {
    // An earlier dimming is taken off first, as dim_ holds one object and OverlayEnded removes
    // just that one.
    dim_.Remove();
    dim_ = FadeScreen();
    View().Insert(dim_);
    OverlayShow("newMessage", "fade", platform::MakeParams({{"fromID", fromID}}));
  }

  void MarkAsRead() {
    if (ticks_ == 0) {
      ShowSimpleAlert("No Messages Selected", "You must select at least one messages to mark as read.");
      return;
    }
    MarkSelectedMessagesAsRead();
  }

  // The ticked messages' ids, in list order, each followed by ";".
  void MarkSelectedMessagesAsRead() {
    // With messages 12, 13 and 15 in the list and the first and last ticked, this becomes
    // "12;15;".
    std::string ids;
    for (size_t i = 0; i < rows_.size(); ++i)
      if (ticked_[i]) ids += look::PostedId(rows_[i].messageID) + ";";
    // Whatever the home answers, the list is read again.
    ConfirmAndSave({.command = "MarkMessagesRead",
                    .postData = "StaffID=" + State().StaffIndex.Text() + "&MS=" + ids,
                    .pageIsNoReply = true,
                    .accepted = [](const std::string&) { return true; },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { LoadList(); }});
  }

  void ViewAttachment() {
    if (ticks_ != 1) {
      ShowSimpleAlert("No Messages Selected", "You must select a message to view the attachement.");
      return;
    }
    const MessageRow& m = Ticked();
    if (m.Attachment.empty()) {
      ShowSimpleAlert("No Attachment", "The message you have selected does not have an attachement.");
      return;
    }
    auto& s = State();
    Value before = s.CameraLoaded;
    // Set before the browser is asked to open, put back to its former value if it does not, and
    // otherwise kept until Destroy empties it.
    s.CameraLoaded = 1;
    // Only a web address goes to the browser.
    if (!platform::OpenInBrowser(m.Attachment)) {
      s.CameraLoaded = before;
      ShowSimpleAlert("Attachment Not Available",
                      "The attachment of this message is not a web address, so it cannot be opened.");
      return;
    }
    MakeNetworkCall(guard(), [](const NetworkResponseEvent&) {}, "OpenedAttachment", {m.pk_index, s.StaffIndex.Text()});
  }

  // Callers first make sure that ticks_ is 1, so the loop finds the message. The fallback needs at
  // least one row, since front() of an empty vector is undefined. The reference holds until
  // LoadList clears rows_.
  const MessageRow& Ticked() const {
    for (size_t i = 0; i < rows_.size(); ++i)
      if (ticked_[i]) return rows_[i];
    return rows_.front();
  }

  platform::TableView list_;
  std::vector<MessageRow> rows_;
  std::vector<bool> ticked_;
  int ticks_ = 0;
  ChoiceList senders_;
  DisplayObject sender_, dim_;
  platform::Switch includeRead_;
  bool filterBuilt_ = false;
};

platform::SceneRegistrar<Inbox> registrar("messages");

}  // namespace
}  // namespace messages
