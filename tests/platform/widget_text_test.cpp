#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/picture_file.h"
#include "platform/widgets.h"
#include "tests/platform/fixture.h"

namespace platform {
namespace {

using TextWidgets = StageTest;

std::string Phases(const std::vector<TextEvent>& events) {
  std::string out;
  for (const auto& e : events) out += "BESN"[static_cast<int>(e.phase)];
  return out;
}

TEST_F(TextWidgets, TypingIsFilteredCappedAndReported) {
  std::vector<TextEvent> events;
  TextField amount({.left = 100,
                    .top = 100,
                    .allowedCharacters = "0123456789.£",
                    .maxLength = 6,
                    .onEvent = [&](const TextEvent& e) { events.push_back(e); }});
  amount.SetKeyboardFocus();
  TextInput focused = FocusedTextField();
  ASSERT_TRUE(focused.Exists());
  focused.Type("£1a2.3");
  EXPECT_EQ(amount.Text(), "£12.3");
  focused.Type("4567\n");
  EXPECT_EQ(amount.Text(), "£12.34");
  focused.Type("x");  // nothing left after filtering: no event
  EXPECT_EQ(Phases(events), "BEES");
  EXPECT_EQ(events[1].newCharacters, "£1a2.3");
  EXPECT_EQ(events[1].oldText, "");
  EXPECT_EQ(events[2].oldText, "£12.3");
  EXPECT_EQ(events[3].text, "£12.34");

  // Text set by the program is not filtered; the next edit filters the whole.
  amount.SetText("ab9");
  EXPECT_EQ(amount.Text(), "ab9");
  focused.Type("1");
  EXPECT_EQ(amount.Text(), "91");

  // A filter function and an input type apply as well.
  TextField decimal({.top = 200, .inputType = InputType::Decimal, .filter = [](const std::string& t) {
                       std::string out;
                       bool point = false;
                       for (char c : t)
                         if (c != '.' || !std::exchange(point, true)) out += c;
                       return out;
                     }});
  decimal.Type("1.2.3a");
  EXPECT_EQ(decimal.Text(), "1.23");
}

TEST_F(TextWidgets, OneInputHoldsTheKeyboardAndTypeReachesOnlyThatOne) {
  std::string log;
  auto listen = [&](const std::string& name) {
    return [&log, name](const TextEvent& e) { log += name + "BESN"[static_cast<int>(e.phase)] + " "; };
  };
  TextField first({.top = 100, .onEvent = listen("1")});
  TextBox second({.top = 200, .height = 100, .onEvent = listen("2")});
  EXPECT_FALSE(FocusedTextField().Exists());
  first.SetKeyboardFocus();
  second.SetKeyboardFocus();
  FocusedTextField().Type("line\nnext");
  EXPECT_EQ(second.Text(), "line\nnext");
  EXPECT_EQ(first.Text(), "");
  EXPECT_EQ(log, "1B 1N 2B 2E ");

  // A tap on a field's place gives it the keyboard, as a finger would.
  log.clear();
  Tap(100, 115);
  EXPECT_TRUE(first.HasKeyboardFocus());
  ClearKeyboardFocus();
  EXPECT_EQ(log, "2N 1B 1N ");
  EXPECT_FALSE(FocusedTextField().Exists());

  // An input goes with its view, and with its owner.
  second.SetKeyboardFocus();
  second.View().Remove();
  EXPECT_FALSE(second.Exists());
  EXPECT_FALSE(FocusedTextField().Exists());
  second.Type("ignored");
  auto owner = std::make_unique<Lifetime>();
  TextField owned({.top = 300, .owner = owner->guard()});
  EXPECT_TRUE(owned.Exists());
  owner.reset();
  EXPECT_FALSE(owned.Exists());
}

TEST_F(TextWidgets, ACoverLaidOverAnInputHidesItUntilItGoes) {
  TextBox below({.left = 100, .top = 300, .width = 400, .height = 120});
  ASSERT_TRUE(below.IsOnShow());
  // A dialog: its cover over the whole canvas, then its own field on top.
  DisplayObject dialog = NewGroup();
  DisplayObject cover = NewRect(512, 384, 1024, 768);
  cover.SetHidesInputsBeneath();
  dialog.Insert(cover);
  TextField own({.left = 200, .top = 40, .width = 600, .height = 40});
  dialog.Insert(own.View());
  EXPECT_FALSE(below.IsOnShow()) << "the box beneath the dialog";
  EXPECT_TRUE(own.IsOnShow()) << "the dialog's own field";
  cover.SetVisible(false);
  EXPECT_TRUE(below.IsOnShow());
  cover.SetVisible(true);
  // A cover elsewhere on the canvas leaves it alone; one drawn before it too.
  cover.SetPosition(512, 40).SetSize(1024, 80);
  EXPECT_TRUE(below.IsOnShow());
  cover.SetPosition(512, 384).SetSize(1024, 768);
  dialog.ToBack();
  EXPECT_TRUE(below.IsOnShow());
  dialog.ToFront();
  EXPECT_FALSE(below.IsOnShow());
  dialog.Remove();
  EXPECT_TRUE(below.IsOnShow());
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(TextWidgets, ASecureFieldsTextNeverReachesAScreenshot) {
  auto dir = std::filesystem::temp_directory_path();
  auto shoot = [&](bool secure, const std::string& text, const std::string& name) {
    TextField field(
        {.left = 200, .top = 300, .width = 400, .height = 40, .text = text, .fontSize = 22, .isSecure = secure});
    std::string path = (dir / name).string();
    EXPECT_TRUE(Screenshot(path));
    field.Remove();
    return path;
  };
  std::string secret = shoot(true, "Wolfgang77", "tw_secure_a.png");
  std::string other = shoot(true, "Qqqqqqqqqq", "tw_secure_b.png");
  std::string plain = shoot(false, "Wolfgang77", "tw_secure_c.png");
  // The field is drawn, and the pixels do not depend on the secret.
  EXPECT_GT(PictureBusyness(plain), 0);
  EXPECT_NE(FileBytes(secret), FileBytes(plain));
  EXPECT_EQ(FileBytes(secret), FileBytes(other));
  for (const auto& p : {secret, other, plain}) std::filesystem::remove(p);
}

}  // namespace
}  // namespace platform
