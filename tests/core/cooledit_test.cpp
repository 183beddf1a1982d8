/*
 * Drives the toolkit's edit fields as a user would: a tap on a field opens an input box, typing
 * goes to the focused text field, and OK or Cancel closes the box. Results are read back through
 * the id-based functions and from the texts visible on the stage. Fields are registered by id,
 * apart from the group they are drawn in, so an id must be destroyed before it can be used again.
 * The fixture clears the ids it lists after each test, and an id new to these tests has to be
 * added there.
 */
#include "core/toolkit/cooledit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/state/session.h"
#include "platform/widget_text.h"
#include "tests/platform/fixture.h"
#include "tests/support/driver.h"
#include "tests/support/touch_checks.h"

namespace core {
namespace {

using platform::DisplayObject;

class CoolEdits : public platform::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    State().InitVariables();
    form = platform::NewGroup();
  }
  void TearDown() override {
    // An input box may still be open when a test ends, as in the search and caption tests, so it
    // is closed before the fields go.
    CancelCoolEdit();
    // An id left registered would make the next test's field of that name throw. The handle is
    // asked for first because destroying an unknown id writes an error to the console.
    for (const char* id : {"txtA", "txtB", "txtC", "txtSearch", "txtPassword"})
      if (CoolEdit_GetHandle(id)) CoolEdit_Destroy(id);
    StageTest::TearDown();
  }
  // A field 300 wide whose box runs from y - 15 down 30 units.
  void Field(const std::string& id, double y, const std::string& type = "", const std::string& text = "",
             CoolEditListener listener = nullptr) {
    CoolEdit2({.startText = text,
               .x = 100,
               .y = y,
               .width = 300,
               .id = id,
               .group = form,
               .type = type,
               .listener = listener});
  }
  // The fields made by Field start at 100 and are 300 wide, so 250 is their middle.
  void TapField(double y) { Tap(250, y); }
  // Only a whole text matches here, whereas Shows accepts a part of one; "OK" must not hit a
  // longer text that contains it.
  bool TapText(const std::string& text) {
    for (const auto& seen : driver::VisibleTexts()) {
      if (seen.text == text) {
        Tap(seen.x + seen.w / 2, seen.y + seen.h / 2);
        return true;
      }
    }
    return false;
  }
  static bool Shows(const std::string& text) {
    for (const auto& seen : driver::VisibleTexts())
      if (seen.text.find(text) != std::string::npos) return true;
    return false;
  }
  DisplayObject form;
};

TEST_F(CoolEdits, FieldsShowTheirTextMaskedOrAsSearch) {
  Field("txtPassword", 100, "password", "ab");
  // The mask is seven asterisks whatever the length, so two letters do not give their number away;
  // an empty field shows no mask.
  EXPECT_TRUE(Shows("*******"));
  EXPECT_FALSE(Shows("ab"));
  CoolEdit_SetText("txtPassword", "");
  EXPECT_FALSE(Shows("*******"));

  CoolEdit2({.x = 100, .y = 200, .width = 300, .id = "txtSearch", .group = form, .addSearch = true});
  EXPECT_TRUE(Shows("Search"));
  // The word Search counts as the field's prompt even when it was set as text, so the box opens
  // empty.
  CoolEdit_SetText("txtSearch", "Search");
  TapField(200);
  ASSERT_TRUE(CoolEditInputBoxOpen());
  EXPECT_EQ(platform::FocusedTextField().Text(), "");

  // The older name takes no such options.
  CoolEdit({.x = 100, .y = 300, .width = 300, .id = "txtA", .group = form, .addSearch = true});
  // Each field adds one child to its group, and the option that was passed over adds none.
  EXPECT_EQ(form.NumChildren(), 3);
  EXPECT_EQ(CoolEdit_GetHandle("txtA")->addSearch, false);
}

TEST_F(CoolEdits, TypingIsFilteredByTheFieldsType) {
  struct Case {
    const char* type;
    const char* start;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"decimal", "", "12.5.3", "12.53"}, {"IPnumber", "", "192.168.0.10", "192.168.0.10"},
      {"number", "", "a1b", "1"},         {"text", "", "a+=()b", "ab"},
      {"", "", "a+=()b", "a+=()b"},       {"number", "10:30", "5", "10:305"},  // the start text keeps its colon
      {"time", "", "9:3a0", "9:30"},
  };
  // Typed text is added after the start text. A decimal keeps its first point and drops the
  // second, so 12.5.3 becomes 12.53, while an IPnumber keeps all its points. Only typing is
  // filtered, which is why the colon in 10:30 survives a type that takes digits.
  for (const auto& c : cases) {
    Field("txtA", 100, c.type, c.start);
    TapField(100);
    ASSERT_TRUE(CoolEditInputBoxOpen()) << c.type;
    EXPECT_EQ(platform::FocusedTextField().Text(), c.start);
    platform::FocusedTextField().Type(c.typed);
    EXPECT_TRUE(TapText("OK"));
    EXPECT_EQ(CoolEdit_GetText("txtA"), c.kept) << c.type;
    // The next case uses the same id, which can only be registered once it is free.
    CoolEdit_Destroy("txtA");
  }
}

TEST_F(CoolEdits, OnlyOkWritesBackAndCallsTheListener) {
  int called = 0;
  auto count = [&](const platform::TouchEvent& e) {
    EXPECT_EQ(e.phase, platform::TouchPhase::Ended);
    ++called;
  };
  Field("txtA", 100, "", "first", count);
  Field("txtB", 150, "", "second", count);
  Field("txtC", 200, "", "third", count);

  TapField(100);
  // The text is changed before Cancel, so the old value afterwards shows that the typing was
  // thrown away.
  platform::FocusedTextField().Type(" changed");
  EXPECT_TRUE(TapText("Cancel"));
  EXPECT_FALSE(CoolEditInputBoxOpen());
  EXPECT_EQ(CoolEdit_GetText("txtA"), "first");
  EXPECT_EQ(called, 0);

  // The third field still answers for itself once the first has gone.
  CoolEdit_Destroy("txtA");
  TapField(200);
  EXPECT_EQ(platform::FocusedTextField().Text(), "third");
  EXPECT_TRUE(TapText("OK"));
  EXPECT_EQ(CoolEdit_GetText("txtC"), "third");
  EXPECT_EQ(CoolEdit_GetText("txtB"), "second");
  // OK calls the listener even though the third field's text was not changed.
  EXPECT_EQ(called, 1);

  // A guard up: the tap opens nothing.
  State().HaltNav = 1;
  TapField(150);
  EXPECT_FALSE(CoolEditInputBoxOpen());
  // The guard is lifted again because the taps below must open their boxes.
  State().HaltNav = platform::Value();

  // CoolEdit calls its onchange; CoolEdit2 ignores an onchange.
  CoolEdit_Destroy("txtB");
  CoolEdit_Destroy("txtC");
  int older = 0, ignored = 0;
  CoolEdit(
      {.x = 100, .y = 100, .width = 300, .id = "txtA", .group = form, .onchange = [&](const platform::TouchEvent&) {
         ++older;
       }});
  CoolEdit2(
      {.x = 100, .y = 200, .width = 300, .id = "txtB", .group = form, .onchange = [&](const platform::TouchEvent&) {
         ++ignored;
       }});
  TapField(100);
  EXPECT_TRUE(TapText("OK"));
  TapField(200);
  EXPECT_TRUE(TapText("OK"));
  EXPECT_EQ(older, 1);
  EXPECT_EQ(ignored, 0);

  // A field destroyed while its box is open takes nothing.
  TapField(100);
  // The box outlives its field here, so OK has to cope with an id that is no longer registered: it
  // closes quietly and the count stays at 1.
  CoolEdit_Destroy("txtA");
  EXPECT_TRUE(TapText("OK"));
  EXPECT_EQ(older, 1);
}

// The input box is captioned by the field's label, which a first name's
// field before the surname's shares; a caption longer than a line wraps and
// the field moves down under it.
TEST_F(CoolEdits, TheBoxIsCaptionedByTheRowsLabelAndALongCaptionIsShownWhole) {
  auto label = [this](const std::string& text, double x, double y) {
    DisplayObject t = platform::NewText({.text = text, .x = x, .y = y, .font = "Arial", .size = 18});
    // Anchored at its left end and middle, a label starts at x and shares its y with the fields of
    // its row.
    t.SetAnchor(0, 0.5);
    form.Insert(t);
  };
  const std::string heading = "Before we start can you fill in a few details about yourself and your current position?";
  label(heading, 40, 40);
  label("Your Name:", 40, 150);
  auto field = [this](const std::string& id, double x, double y) {
    CoolEdit2({.startText = id, .x = x, .y = y, .width = 290, .id = id, .group = form});
  };
  field("txtA", 300, 150);
  field("txtB", 610, 150);
  // This lands in the second field, which starts at 610; the first one stands between it and the
  // label.
  Tap(750, 150);
  ASSERT_TRUE(CoolEditInputBoxOpen());
  EXPECT_EQ(platform::FocusedTextField().Text(), "txtB");
  const auto texts = driver::VisibleTexts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const driver::Seen& seen) {
    // The label on the form ends in a colon and the caption does not, so an exact match cannot
    // pick the label by mistake.
    return seen.text == "Your Name" && !seen.covered;
  })) << "the surname's box is captioned by its row's label";
  EXPECT_TRUE(TapText("Cancel"));

  // A field under the heading alone takes the heading, on two lines.
  field("txtC", 300, 90);
  Tap(400, 90);
  ASSERT_TRUE(CoolEditInputBoxOpen());
  EXPECT_TRUE(driver::CutTexts(driver::InTopLayer).empty());
  double captionFoot = 0;
  for (const auto& seen : driver::VisibleTexts())
    if (seen.text == heading && seen.h > 30) captionFoot = std::max(captionFoot, seen.y + seen.h);
  EXPECT_GT(captionFoot, 0) << "the heading stands whole, on more than one line";
  EXPECT_LT(captionFoot, platform::FocusedTextField().View().ContentBounds().yMin);
}

TEST_F(CoolEdits, TheRegistryKnowsEachIdOnce) {
  Field("txtSearch", 100);
  try {
    Field("txtSearch", 200);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "!! CoolEdit - Cool Edit ID txtSearch already exists!!");
  }
  // The refused field must leave nothing behind in the group.
  EXPECT_EQ(form.NumChildren(), 1);

  testing::internal::CaptureStderr();
  CoolEdit_Destroy("txtNobody");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\t!! CoolEdit_Destroy - Cool Edit ID txtNobody does not exists!!\n");
  EXPECT_FALSE(CoolEdit_GetHandle("txtNobody"));
  // Gives the error's text, or an empty string when nothing was thrown, so a call that fails to
  // throw also fails the comparison.
  auto message = [](auto fn) {
    try {
      fn();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  // Reading or setting an unknown id throws, unlike destroying one, which only writes to the error
  // stream.
  EXPECT_EQ(message([] { CoolEdit_GetText("txtNobody"); }),
            "!! CoolEdit_GetText - Cool Edit ID txtNobody does not exists!!");
  EXPECT_EQ(message([] { CoolEdit_SetText("txtNobody", "x"); }),
            "!! CoolEdit_SetText -  Cool Edit ID txtNobody does not exists!!");

  // The handle's methods act on its field; a number is kept as its text.
  CoolEditHandle handle = CoolEdit2_GetHandle("txtSearch");
  ASSERT_TRUE(handle);
  handle.setText(42);
  EXPECT_EQ(handle.getText(), "42");
  EXPECT_TRUE(Shows("42"));
  handle.destroy();
  // The handle turns false once its field is gone, so code that keeps one can test it before use.
  EXPECT_FALSE(handle);
  EXPECT_EQ(form.NumChildren(), 0);
}

TEST_F(CoolEdits, APinNeverReachesTheScreenOrTheConsole) {
  // Capture starts before the field is made, so whatever is printed while it is built, typed into
  // and confirmed is searched.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Field("txtPassword", 100, "password");
  TapField(100);
  platform::TextInput input = platform::FocusedTextField();
  ASSERT_TRUE(input.IsSecure());
  input.Type("4721");
  EXPECT_FALSE(Shows("4721"));
  EXPECT_TRUE(TapText("OK"));
  EXPECT_EQ(CoolEdit_GetText("txtPassword"), "4721");
  EXPECT_TRUE(Shows("*******"));
  EXPECT_FALSE(Shows("4721"));
  std::string console = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_EQ(console.find("4721"), std::string::npos) << console;
}

}  // namespace
}  // namespace core
