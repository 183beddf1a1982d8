// What the kit's dialogs share: while one is shown the hardware keys stay
// with it (the back key does not step the screen beneath back), and its
// answer reaches its owner only while the owner lives.
#include <functional>

#include "core/toolkit/modal_input.h"
#include "core/toolkit/modal_list.h"
#include "core/toolkit/modal_wheel.h"
#include "tests/core/kit_fixture.h"

namespace core {
namespace {

struct Dialog {
  const char* name;
  // Opens the dialog for `owner`; `heard` counts its answers.
  std::function<void(const platform::Guard& owner, int& heard)> open;
  const char* answer;  // what to tap to answer it
};

const Dialog kDialogs[] = {
    {"list",
     [](const platform::Guard& owner, int& heard) {
       ShowModalListView({.owner = owner,
                          .list = {{"T", "Tea"}, {"C", "Coffee"}},
                          .selectionListener = [&heard](const ListRowParams&) { ++heard; },
                          .closeListener = [&heard] { ++heard; },
                          .title = "Drink"});
     },
     "Coffee"},
    {"input",
     [](const platform::Guard& owner, int& heard) {
       ShowModalInputBox(
           {.owner = owner, .confirmListener = [&heard](const ModalInputConfirmation&) { ++heard; }, .title = "Name"});
     },
     "Continue"},
    {"wheel",
     [](const platform::Guard& owner, int& heard) {
       ShowMultiListPicker({.owner = owner,
                            .lists = {{.labels = {"0", "50", "100"}}},
                            .selectionListener = [&heard](const WheelValues&) { ++heard; }});
     },
     "Continue"},
    {"time",
     [](const platform::Guard& owner, int& heard) {
       ShowModalTimePicker(
           {.owner = owner, .time = "10:10", .selectionListener = [&heard](const WheelValues&) { ++heard; }});
     },
     "Continue"},
};

class KitDialogs : public KitTest {};

TEST_F(KitDialogs, HoldTheHardwareKeysWhileShownAndAnswerOnlyAnOwnerThatLives) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    // The screen beneath, as a screen listens for the back key.
    platform::Lifetime screen;
    int backs = 0;
    platform::AddKeyListener(screen.guard(), [&backs](const std::string& key, bool down) {
      if (key == "back" && down) ++backs;
      return true;
    });

    int heard = 0;
    d.open(screen.guard(), heard);
    platform::DispatchKey("back", true);
    EXPECT_EQ(backs, 0) << "the back key reached the screen under the dialog";
    ASSERT_TRUE(Drive().Tap(d.answer));
    EXPECT_GE(heard, 1) << "the living owner hears the answer";
    platform::DispatchKey("back", true);
    EXPECT_EQ(backs, 1) << "the keys come back once the dialog has gone";

    // The owner goes while the dialog is up: the dialog closes on the tap,
    // and nobody hears it.
    heard = 0;
    d.open(screen.guard(), heard);
    screen.End();
    ASSERT_TRUE(Drive().Tap(d.answer));
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(Sees(d.answer));
    platform::ClearKeyboardFocus();
  }
}

}  // namespace
}  // namespace core
