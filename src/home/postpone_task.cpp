// The overlay that offers senior staff a choice for a tapped care task:
// carry on and record it now, or put it off by up to the days it still
// allows. A saved postponement is reported to the screen beneath as
// RecordsChanged 1; carrying on opens the task through the navigator.
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "home/home_look.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace home {
using namespace core;
namespace {

using platform::DisplayObject;
using namespace look;

// The name under which the day choice is kept: the drop-down, its starting value, the reading in
// Continue and the clearing in Left must all use the same one.
constexpr const char* kDays = "days";
constexpr double kChoiceLeft = 150;
constexpr double kDaysLeft = 440, kDaysY = 462, kDaysWidth = 170;

// The day choices 1 to n: "1 Day", "2 Days" ...
ChoiceList DayChoices(int n) {
  // For n of 0 or less the loop doesn't run and the list is empty. The value is the bare number,
  // which is what Continue sends.
  ChoiceList list;
  for (int d = 1; d <= n; ++d) list.push_back({Value(d), Value(std::to_string(d) + (d == 1 ? " Day" : " Days"))});
  return list;
}

// DrawStill reads the task from the scene's parameters and builds the whole window; Continue then
// acts on whichever switch is on. The record and task code are kept as members because both ways
// out of Continue happen after DrawStill has returned.
class PostponeTask final : public core::OverlayScreen {
 public:
  PostponeTask() : OverlayScreen({}) {}

 private:
  void DrawStill() override {
    const Params& params = Parameters();
    auto& s = State();
    recordId_ = platform::Field(params, "param1");
    taskCode_ = platform::Field(params, "param2").Text();
    const platform::List& data = platform::Field(params, "data").AsList();
    // A named list, so that the reference below has something to refer to for the whole method
    // when no data came.
    const platform::List empty;
    const platform::List& first = data.empty() ? empty : data[0].AsList();
    // Counts from 1, as the calls below do: field(1) is the days allowed, field(2) the name and
    // field(3) the task. A column beyond the row's end gives an empty string instead of reading
    // past it.
    auto field = [&first](size_t n) { return n <= first.size() ? first[n - 1].Text() : std::string(); };
    // Days that can't be parsed count as 0, which leaves the list of choices empty; a fraction is
    // cut off, so 2.5 offers two days.
    int days = static_cast<int>(platform::ParseNumber(field(1)).value_or(0));
    std::string noun = s.ResidentNoun.Text();

    SetTitle("Postpone " + noun + " Care Task?");
    DisplayObject icon = platform::NewImage("Images/postponeIcon.png");
    icon.SetPosition(200, 235);
    Body().Insert(icon);
    Body().Insert(Text(noun + " Name: ", {.x = 290, .y = 168, .size = 17, .font = "Poppins-SemiBold"}));
    Body().Insert(Text(field(2), {.x = 290, .y = 194, .width = 600, .height = 26, .size = 17}));
    Body().Insert(Text("Care Task: ", {.x = 290, .y = 228, .size = 17, .font = "Poppins-SemiBold"}));
    Body().Insert(Text(field(3), {.x = 290, .y = 254, .width = 600, .height = 26, .size = 17}));

    PanelFrame note{.left = 130, .top = 304, .width = 764, .height = 78};
    Body().Insert(Card(note, theme::kChosen));
    Body().Insert(Text("As you have senior care rights, you can choose to postpone this care task.",
                       {.x = 150, .y = 316, .width = 724, .size = 16, .color = theme::kTealInk}));
    Body().Insert(
        Text("Select one of the two options below: -",
             {.x = 150, .y = 346, .width = 724, .size = 16, .font = "Poppins-Medium", .color = theme::kTealInk}));

    // Both switches in one group, so that turning one on turns the other off.
    DisplayObject choices = platform::NewGroup();
    Body().Insert(choices);
    // Carrying on is the starting choice, so pressing Continue straight away postpones nothing.
    carryOn_ = CreateRadioButton({.left = kChoiceLeft, .top = 402, .id = "carryOn", .initState = 1});
    postpone_ = CreateRadioButton({.left = kChoiceLeft, .top = 444, .id = "postpone", .initState = 0});
    choices.Insert(carryOn_.View());
    choices.Insert(postpone_.View());
    Caption("1. Carry on and record information for this task", 410, carryOn_);
    Caption("2. Postpone this task by ", 452, postpone_);

    // A frame that shows where the day choice is, on the white window.
    Body().Insert(Card({.left = kDaysLeft - 6, .top = kDaysY - 22, .width = kDaysWidth + 44, .height = 44}));
    Body().Insert(SuperDropDown({.parent = Body(),
                                 .width = kDaysWidth,
                                 .left = kDaysLeft,
                                 .y = kDaysY,
                                 .list = DayChoices(days),
                                 .name = kDays,
                                 .fontSize = 16,
                                 .boxHeight = 34,
                                 .modalTitle = "Postpone by"}));
    // Gives the list a value from the start, so the window shows "1 Day" before the user has
    // chosen; Continue falls back on the same 1.
    Body().Insert(
        SetListValue({.name = kDays, .value = 1, .text = "1 Day", .x = kDaysLeft, .y = kDaysY, .fontSize = 16}));

    // The bar along the window's foot, rounded where the window is.
    DisplayObject bar = platform::NewRoundedRect(512, 660, 838, 96, 23);
    bar.SetFill(theme::kMist);
    Body().Insert(bar);
    DisplayObject barTop = platform::NewRect(512, 636, 838, 48);
    barTop.SetFill(theme::kMist);
    Body().Insert(barTop);
    // Inserted after both parts of the bar, so that it is drawn on top of them.
    Body().Insert(WideButton4({.text = "Continue...",
                               .listener = core::OnRelease([this] { Continue(); }),
                               .id = "continue",
                               .x = 512,
                               .y = 660}));
    Ready();
  }

  // The list box and the named value are not members of this object, so they are cleared by hand;
  // a day count left behind could otherwise still be found under the same name.
  void Left() override {
    SuperDDRemoveListBox();
    ClearListValue(kDays);
  }

  // A caption that chooses its switch when touched.
  void Caption(const std::string& text, double y, platform::Switch choice) {
    DisplayObject caption = Text(text, {.x = kChoiceLeft + 48, .y = y, .size = 17, .font = "Poppins-Medium"});
    // This OnRelease attaches to an object, unlike core's, which makes a listener for a button.
    // The lambda is mutable because it calls SetState on its own captured copy of the switch.
    OnRelease(caption, [choice]() mutable { choice.SetState(true); });
    Body().Insert(caption);
  }

  // Only postpone_ is asked, since the two switches share a group and one being off means the
  // other is on.
  void Continue() {
    auto& s = State();
    if (s.NetworkCallOn.Truthy()) return;
    if (!postpone_.IsOn()) {
      auto params = platform::MakeParams({{"paramData1", recordId_}, {"paramData2", taskCode_}});
      // This way out doesn't go through the overlay's own closing: it hides the window and lowers
      // OverlayShow itself, before the navigator scene is entered, so the flag isn't still up
      // there.
      platform::HideOverlay(platform::Effect::Fade, 250);
      s.OverlayShow = false;
      platform::GotoScene("navigator", {.effect = platform::Effect::SlideLeft, .time = 800, .params = params});
      return;
    }
    std::string body = NetworkParamsBuilder(true)
                           .Append("MCID", recordId_)
                           .Append("DaysToPostpone", GetListValue(kDays, 1))
                           .postString();
    // goBack is off because onSaved does the closing. A failed save never reaches onSaved, so
    // RecordsChanged stays as it was and the window isn't hidden from here.
    ConfirmAndSave({.command = "postponeTask",
                    .postData = body,
                    .pageIsNoReply = true,
                    .successWords = {"Success"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [](const std::string&) {
                          // The lambda captures nothing and fetches the state anew, so it doesn't
                          // depend on this screen still existing when the reply comes.
                          auto& st = State();
                          // Set before the overlay is hidden, so that the screen beneath can
                          // already see the change when it learns that the overlay has ended.
                          st.RecordsChanged = 1;
                          platform::HideOverlay(platform::Effect::Fade, 250);
                          st.OverlayShow = false;
                        },
                    .failedTitle = "An Error Occured",
                    .failedText = "There seems to be a problem postponing this task."});
  }

  // Kept as the Value it arrived as and passed on unchanged, both to the navigator and into the
  // request.
  Value recordId_;
  std::string taskCode_;
  platform::Switch carryOn_, postpone_;
};

platform::SceneRegistrar<PostponeTask> registrar("postponeTask");

}  // namespace
}  // namespace home
