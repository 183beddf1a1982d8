// The signed-in member's induction: the tasks a new starter completes,
// grouped under their categories in the home's order, each with its state
// and the way it is signed off: "SIGN" confirms, "PIN" opens a keypad on
// which a senior types their PIN. The home judges the PIN and says when the
// induction is complete; the screen then congratulates and steps back.
//
// The PIN is held only while it is typed, shown only as filled circles, and
// dropped as soon as its post is built; the link writes no body anywhere.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;
using Json = nlohmann::json;

// Read fills these members by position, so their order here has to match the order of its Text
// calls. They are all text, and a swap would still compile.
struct InductionTask {
  std::string pkIndex, Category, Title, Description, SignOffDesc, TargetDate, Status, LateStatus, SignOffStep;
  // An exact match: a task with any other status shows Good.png and gets no sign-off button.
  bool Open() const { return Status == "Incomplete"; }
  bool ByPin() const { return SignOffStep == "PinSignOff"; }
  std::string Picture() const {
    if (!Open()) return "Images/Good.png";
    // Any LateStatus other than "ONTIME", an empty one included, shows an open task as urgent.
    return LateStatus == "ONTIME" ? "Images/Ongoing.png" : "Images/Urgent.png";
  }
};

// A key's value as text: a text as it is, a number written plainly, else "".
std::string Text(const Json& object, const char* key) {
  // A missing key and a value of another kind, such as null or true, both come out as "", so
  // callers need no check of their own. The number 12 reads as "12", the same as the text "12".
  auto it = object.find(key);
  if (it == object.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  if (it->is_number()) return it->dump();
  return "";
}

std::optional<Json> ParseJson(const std::string& text) {
  // The false turns exceptions off: text that is not JSON, empty text included, gives a discarded
  // value, which becomes nullopt here.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// The "Result" of a JSON answer; "" for a web page or any other text.
std::string Result(const std::string& reply) {
  // Callers can compare the result directly, since an answer that is unreadable or not an object
  // matches none of the words they look for.
  std::optional<Json> json = IsWebPage(reply) ? std::nullopt : ParseJson(reply);
  return json && json->is_object() ? Text(*json, "Result") : "";
}

constexpr double kListLeft = 30, kListTop = 178, kListWidth = 964, kListHeight = 572;
constexpr double kTitleX = 76, kTitleWidth = 700, kIconX = 830, kButtonX = 912;
constexpr double kPanelX = 512, kPanelY = 400, kKey = 76, kKeyGap = 12;

// Load fetches the checklist and DrawList draws it; SignOff sends a task through a question or the
// keypad to Post, and a success ends in Reload, which starts again from the server's answer.
// chosen_ carries the task's key from SignOff to Post. The row listeners hold indexes into tasks_,
// so the rows must be gone before tasks_ changes.
class MyInduction final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox_New({.color = theme::kFamilyBand}));
    View().Insert(PlacedText(
        "Staff Induction - " + State().StaffName.Text(),
        {.x = 512, .y = 110, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .anchorX = 0.5, .anchorY = 0.5}));
  }

  void Show(platform::Phase phase) override {
    // asked_ keeps a second appearance of the same screen from loading again and drawing a second
    // list over the first.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Load();
  }

  // The checklist, read in full or refused with an alert that steps back.
  LoadStep Checklist() {
    // Shared by the first load and by Reload, so both read and refuse the checklist in the same
    // way.
    return {.command = "GetInductionData",
            .parameters = [] { return std::vector<std::string>{State().StaffIndex.Text()}; },
            .read = [this](const std::string& reply) { return Read(reply); }};
  }

  void Load() {
    LoadInOrder({.steps = {Checklist()}, .done = [this] { DrawList(); }});
  }

  // Returns false so that a reader can write "return Leave(...)" and refuse the reply in the same
  // statement; the step back happens when the alert is answered.
  bool Leave(const std::string& title, const std::string& text) {
    platform::Guard g = guard();
    ShowSimpleAlert(g, title, text, [](const DialogAnswer&) { GoBack(); });
    return false;
  }

  // A server's error page is a failed load, as a dropped connection is: the
  // ordered load refuses it before it is read.
  bool Read(const std::string& reply) {
    // This and the empty reply are tested before parsing, because neither is JSON and both would
    // otherwise be announced as having no active induction.
    if (reply == "ERROR") return Leave("Error", "An unknown error has occurred.");
    if (reply.empty()) return Leave("No Induction", "There is no induction for this staff member.");
    std::optional<Json> json = ParseJson(reply);
    if (!json) return Leave("No Active Induction", "You currently don't have an active induction.");
    // A bare number or an object is no checklist: said so, and the guard let go.
    if (!json->is_array()) return Leave("Error", "An unknown error has occurred.");
    // Cleared only after the reply has proved to be an array. An empty array is accepted and draws
    // a page without rows.
    tasks_.clear();
    for (const Json& t : *json) {
      // An entry that is not an object has no keys to read, so it is passed over and the rest are
      // kept.
      if (!t.is_object()) continue;
      tasks_.push_back({Text(t, "pkIndex"), Text(t, "Category"), Text(t, "Title"), Text(t, "Description"),
                        Text(t, "SignOffDesc"), Text(t, "TargetDate"), Text(t, "Status"), Text(t, "LateStatus"),
                        Text(t, "SignOffStep")});
    }
    return true;
  }

  // Puts the instructions in list_ but the scrolled rows straight into the view. Removing list_
  // therefore leaves the rows standing, and Reload has to remove both.
  void DrawList() {
    list_.Remove();
    list_ = platform::NewGroup();
    View().Insert(list_);
    list_.Insert(
        PlacedText("Please complete ALL induction items.  Click the", {.x = kListLeft, .y = 150, .anchorY = 0.5}));
    // A throwaway copy, measured to find where the icon goes. The icon, 26 wide, is centred 13
    // past gapX, and the text after it starts at gapX + 32, which leaves a gap of 6.
    DisplayObject measure = PlacedText("Please complete ALL induction items.  Click the ", {.size = 16});
    double gapX = kListLeft + measure.Width() + 4;
    measure.Remove();
    DisplayObject info = platform::NewImage("Images/info3.png", 26, 26);
    info.SetPosition(gapX + 13, 150);
    list_.Insert(info);
    list_.Insert(PlacedText("icon for further help.", {.x = gapX + 32, .y = 150, .anchorY = 0.5}));

    scroll_ = platform::ScrollView({.left = kListLeft,
                                    .top = kListTop,
                                    .width = kListWidth,
                                    .height = kListHeight,
                                    .horizontalScrollDisabled = true,
                                    .backgroundColor = platform::colors::kWhite});
    DisplayObject content = scroll_.Content();
    double y = 0;
    std::string category;
    bool first = true;
    for (size_t i = 0; i < tasks_.size(); ++i) {
      const InductionTask& t = tasks_[i];
      // first is needed because category starts as "": without it, a first task whose category is
      // empty would get no band. Bands follow the order of the reply, so a category that returns
      // after another one is headed again.
      if (first || t.Category != category) {
        first = false;
        category = t.Category;
        DisplayObject band = platform::NewRect(kListWidth / 2, y + 22, kListWidth, 44);
        band.SetFill(theme::kFamilyBand);
        content.Insert(band);
        content.Insert(PlacedText(
            category, {.x = 16, .y = y + 22, .size = 18, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
        y += 44;
      }
      DisplayObject title = PlacedText(t.Title, {.x = kTitleX, .y = y + 14, .size = 17, .width = kTitleWidth});
      // At least 64, or the title with 14 above and below. A title 20 high gives a row of 64, and
      // one 50 high gives 78. The title has to exist before this, as its wrapped height decides
      // the row.
      double height = std::max(64.0, title.Height() + 28);
      DisplayObject line = platform::NewRect(kListWidth / 2, y + height - 0.5, kListWidth, 1);
      line.SetFill(theme::kListLine);
      content.Insert(line);
      content.Insert(title);
      // Now that the row's height is known the title is centred in it: 22 down for a title 20
      // high, 14 down for one 50 high.
      title.SetY(y + (height - title.Height()) / 2);
      DisplayObject about = platform::NewImage("Images/info3.png", 32, 32);
      about.SetPosition(36, y + height / 2).SetTouchSize(44);
      about.SetName("info" + t.pkIndex);
      // The tap handler is given the scroll view as its target, as these icons lie inside a list
      // that is dragged vertically.
      AddTouchTapHandler(about, [this, i](const platform::TouchEvent&) { ShowInformation(i); },
                         {.scrollTarget = scroll_, .verticalScroll = true});
      content.Insert(about);
      DisplayObject state = platform::NewImage(t.Picture(), 40, 40);
      state.SetPosition(kIconX, y + height / 2);
      content.Insert(state);
      if (t.Open()) {
        // The button says how the task is signed off, from the same ByPin test that SignOff uses
        // to choose its path, so label and behaviour agree.
        content.Insert(SmallButton({.text = t.ByPin() ? "PIN" : "SIGN",
                                    .listener = OnRelease([this, i] { SignOff(i); }),
                                    .id = "signoff" + t.pkIndex,
                                    .x = kButtonX,
                                    .y = y + height / 2,
                                    .fontSize = 16,
                                    .width = 96,
                                    .height = 44}));
      }
      y += height;
    }
    View().Insert(scroll_.View());
  }

  // A panel over a dimmed page, faded in, with its title and a close.
  DisplayObject Panel(const std::string& title, double width, double height, std::function<void()> onClose) {
    // The group is returned for the caller to keep. Closing does nothing by itself: onClose has to
    // remove the group, dimmed page included.
    DisplayObject group = platform::NewGroup();
    group.Insert(FadeScreen());
    group.Insert(DialogPanel(kPanelX, kPanelY, width, height));
    group.Insert(PlacedText(title, {.x = kPanelX - width / 2 + 24,
                                    .y = kPanelY - height / 2 + 34,
                                    .size = 20,
                                    .font = "Arial-Bold",
                                    .color = theme::kNavy,
                                    .anchorY = 0.5}));
    DisplayObject close = platform::NewImage("Images/closeWindow.png", 48, 48);
    close.SetPosition(kPanelX + width / 2 - 36, kPanelY - height / 2 + 34);
    close.OnTouch(OnRelease(std::move(onClose)));
    group.Insert(close);
    // Made transparent before it joins the view, so the panel does not flash up at full strength
    // ahead of the fade.
    group.SetAlpha(0);
    View().Insert(group);
    platform::TransitionTo(group, {.alpha = 1, .time = 350});
    return group;
  }

  void ShowInformation(size_t i) {
    const InductionTask& t = tasks_[i];
    // Removes any earlier information panel first, because assigning a new one to info_ would lose
    // the handle needed to take the old one away.
    info_.Remove();
    info_ = Panel("Information about this task...", 700, 520, [this] { info_.Remove(); });
    // 512 - 326 = 186, the same left edge as the panel's title at 512 - 350 + 24.
    double left = kPanelX - 326, y = kPanelY - 190;
    for (const auto& [label, value] :
         std::vector<std::pair<std::string, std::string>>{{"Title:", t.Title},
                                                          {"Description:", t.Description},
                                                          {"Sign Off Procedure:", t.SignOffDesc},
                                                          {"Target Date:", t.TargetDate}}) {
      info_.Insert(PlacedText(label, {.x = left, .y = y, .size = 16, .font = "Arial-Bold", .color = theme::kSoftInk}));
      DisplayObject text = PlacedText(value, {.x = left, .y = y + 24, .size = 17, .width = 650});
      info_.Insert(text);
      // Moves on by the value's real height, so a long description pushes the later lines down: a
      // value 20 high takes 60 in all.
      y += 24 + text.Height() + 16;
    }
  }

  void SignOff(size_t i) {
    const InductionTask& t = tasks_[i];
    // The task's own key is kept, not its index, because Post sends it to the server.
    chosen_ = t.pkIndex;
    if (t.ByPin()) return OpenKeypad();
    platform::Guard g = guard();
    ShowSimpleQuestion(g, "Are you sure?", "Are you sure you would like to sign off this task?",
                       [this](const DialogAnswer& a) {
                         // Button 1 is "Yes", the first in the list below. Any other answer
                         // forgets the chosen task and posts nothing.
                         if (a.button != 1) {
                           chosen_.clear();
                           return;
                         }
                         Post("");
                       },
                       {"Yes", "No"});
  }

  // Any length other than 6, an unset one included, is treated as 4, so the keypad always has a
  // length at which it posts.
  int PinLength() const { return State().PinLength.NumberOr(4) == 6 ? 6 : 4; }

  // Clears the typed PIN and the old panel itself and does not call CloseKeypad, which would also
  // clear chosen_, set by SignOff just before.
  void OpenKeypad() {
    pin_.clear();
    keypad_.Remove();
    keypad_ = Panel("Please Enter PIN...", 420, 560, [this] { CloseKeypad(); });
    circles_.clear();
    const int n = PinLength();
    // Centres the row of circles on the panel: four stand at 446, 490, 534 and 578, and six run
    // from 402 to 622.
    const double spacing = 44, first = kPanelX - spacing * (n - 1) / 2.0;
    for (int c = 0; c < n; ++c) {
      DisplayObject circle = platform::NewCircle(first + spacing * c, kPanelY - 170, 13);
      keypad_.Insert(circle);
      circles_.push_back(circle);
    }
    DrawCircles();
    const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "X"};
    for (int k = 0; k < 11; ++k) {
      int row = k / 3, column = k % 3;
      // The first nine keys fall into rows of three by division. "0" would land in the left column
      // of the fourth row and is moved to the middle; the delete key goes to its right.
      if (k == 9) column = 1;
      if (k == 10) column = 2, row = 3;
      // Columns are 88 apart and rows 82: the columns lie at 424, 512 and 600, and the rows at
      // 300, 382, 464 and 546.
      double x = kPanelX + (column - 1) * (kKey + kKeyGap), y = kPanelY - 100 + row * (kKey - 6 + kKeyGap);
      std::string key = keys[k];
      if (key == "X") {
        DisplayObject del = platform::NewImage("Images/PinDeleteBox.png", kKey, kKey - 6);
        del.SetPosition(x, y).SetName("X");
        del.OnTouch(OnRelease([this] { Delete(); }));
        keypad_.Insert(del);
        continue;
      }
      DisplayObject face = platform::NewRoundedRect(x, y, kKey, kKey - 6, 10);
      face.SetFill(theme::kFamilyBand).SetStroke(theme::kAccent, 2);
      face.OnTouch(OnRelease([this, key] { Digit(key); }));
      keypad_.Insert(face);
      keypad_.Insert(PlacedText(
          key,
          {.x = x, .y = y, .size = 28, .font = "Arial-Bold", .color = theme::kNavy, .anchorX = 0.5, .anchorY = 0.5}));
    }
  }

  void DrawCircles() {
    // The circles depend on the number of digits alone, so this has to be called after each change
    // to pin_ for the two to agree.
    for (size_t c = 0; c < circles_.size(); ++c)
      circles_[c].SetFill(c < pin_.size() ? theme::kNavy : platform::colors::kWhite).SetStroke(theme::kNavy, 2);
  }

  void Digit(const std::string& digit) {
    // Digits beyond the full length are ignored, so pin_ cannot outgrow the circles.
    if (static_cast<int>(pin_.size()) >= PinLength()) return;
    pin_ += digit;
    DrawCircles();
    if (static_cast<int>(pin_.size()) < PinLength()) return;
    std::string typed;
    // Emptying pin_ before the post clears the circles at once. If the PIN is refused, the keypad
    // is still open with chosen_ set, ready for another try.
    typed.swap(pin_);
    DrawCircles();
    Post(typed);
  }

  void Delete() {
    // The test is needed because pop_back on an empty string is undefined.
    if (!pin_.empty()) pin_.pop_back();
    DrawCircles();
  }

  // Forgets the chosen task as well as the digits, so it must run after Post has built its body.
  // Post calls it from onSaved, when the key has already been sent.
  void CloseKeypad() {
    keypad_.Remove();
    circles_.clear();
    pin_.clear();
    chosen_.clear();
  }

  // An empty PIN signs off by confirmation; the key is always sent.
  void Post(std::string pin) {
    // Decides the wording of the success message: a confirmed task gets no title, one signed off
    // by PIN gets "Completed".
    const bool byPin = !pin.empty();
    std::string body =
        "InductionPKIndex=" + chosen_ + "&StaffMemberID=" + State().StaffIndex.Text() + "&PinNumber=" + pin;
    pin.assign(pin.size(), '0');
    // The answer is JSON, its "Result" the home's word.
    ConfirmAndSave({.command = "UpdateInductionData",
                    .postData = body,
                    .holds = true,
                    .accepted = [](const std::string& reply) { return Result(reply) == "COMPLETED"; },
                    .savedTitle = byPin ? "Completed" : "",
                    .savedText = "Task signed off successfully.",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          // The keypad goes first and then the list is fetched again, so the new
                          // state of the tasks comes from the server and is not assumed here.
                          // goBack is false because Reload decides whether to stay.
                          CloseKeypad();
                          Reload();
                        },
                    .onRefused =
                        [](const std::string& reply) {
                          // Result gives "Error" only for a reply that parsed as an object, which
                          // is why the parsed value can be dereferenced below without another
                          // check.
                          if (Result(reply) == "Error")
                            return ShowSimpleAlert("Error", Text(*ParseJson(reply), "extraDetails"));
                          // Not JSON, or a result the screen does not know: the
                          // list stays as it is and the task can be tried again.
                          ShowSimpleAlert("Error", "An unknown error has occurred.");
                        }});
  }

  // Whether the induction is still open, then its checklist again when it
  // is. The answer is JSON, so a web page goes on to be read, and refused as
  // an answer that says neither.
  void Reload() {
    ClearNetworkCall();
    // The rows and panels go before tasks_ is emptied, since their listeners index into it and a
    // touch in between would read a task that no longer exists.
    list_.Remove();
    scroll_.View().Remove();
    info_.Remove();
    keypad_.Remove();
    tasks_.clear();
    // Shared because both callbacks below use it after Reload has returned; a reference to a local
    // would dangle by then.
    auto open = std::make_shared<bool>(false);
    LoadInOrder({.steps = {{.command = "HasActiveInduction",
                            .parameters = [] { return std::vector<std::string>{State().StaffIndex.Text()}; },
                            .read =
                                [this, open](const std::string& reply) {
                                  std::optional<Json> json = IsWebPage(reply) ? std::nullopt : ParseJson(reply);
                                  std::string result = json && json->is_object() ? Text(*json, "Result") : "";
                                  // The words differ from the sign-off's: a signed-off task
                                  // answers "COMPLETED", while the whole induction answers
                                  // "INCOMPLETE" or "COMPLETE". Only "INCOMPLETE" lets the load go
                                  // on; the other outcomes end in an alert that steps back.
                                  if (result == "INCOMPLETE") {
                                    *open = true;
                                    return true;
                                  }
                                  if (result == "COMPLETE")
                                    return Leave("Congratulations", "You have successfully completed your induction!");
                                  return Leave("Error", "An error has occurred when checking for active induction.");
                                },
                            .pageToRead = true}},
                 .next = [this, open]() -> std::optional<LoadStep> {
                   // Hands out the checklist step once: the flag is lowered as the step is given,
                   // so the next time it is asked it returns nothing and the load can finish with
                   // DrawList.
                   if (!*open) return std::nullopt;
                   *open = false;
                   return Checklist();
                 },
                 .done = [this] { DrawList(); }});
  }

  void Destroy() override {
    scroll_.View().Remove();
    // Leaving the screen part way through typing drops the digits entered so far.
    pin_.clear();
  }

  bool asked_ = false;
  std::vector<InductionTask> tasks_;
  std::string chosen_, pin_;
  DisplayObject list_, info_, keypad_;
  std::vector<DisplayObject> circles_;
  platform::ScrollView scroll_;
};

platform::SceneRegistrar<MyInduction> registrar("MyInduction");

}  // namespace
}  // namespace staff
