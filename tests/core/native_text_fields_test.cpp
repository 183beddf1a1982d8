#include "core/toolkit/native_text_fields.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/state/session.h"
#include "core/toolkit/multiline_edits.h"
#include "platform/keyboard.h"
#include "tests/platform/fixture.h"
#include "tests/support/driver.h"

namespace core {
namespace {

using platform::DisplayObject;

class TextFields : public platform::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    State().InitVariables();
  }
  void TearDown() override {
    DestroyMultiLineEdits();
    StageTest::TearDown();
  }
  // Taps the centre of the first visible text that reads `text`.
  bool TapText(const std::string& text) {
    for (const auto& seen : driver::VisibleTexts()) {
      if (seen.text == text) {
        Tap(seen.x + seen.w / 2, seen.y + seen.h / 2);
        return true;
      }
    }
    return false;
  }
};

TEST_F(TextFields, OnlyWhatAnEditPutsInIsFiltered) {
  CharacterFilter digits{.allowed = "0123456789"}, decimal = FilterForType("decimal");
  struct Case {
    const char* before;
    const char* after;
    const CharacterFilter& filter;
    const char* kept;
  } cases[] = {
      {"10:30", "10:305", digits, "10:305"},  // the colon was there already
      {"10:30", "10:30a", digits, "10:30"},
      {"", "a1b", digits, "1"},
      {"line one\nline", "line one\nline 2", digits, "line one\nline2"},
      {"1.2", "1.2.3", decimal, "1.23"},
      {"12", "1.2", decimal, "1.2"},
      {"1.2", "x1.2", decimal, "1.2"},  // an edit before the point keeps it
      {"5", "£5", FilterForType(""), "£5"},
      {"5",
       "\xE2\x82\xAC"
       "5",
       FilterForType(""), "5"},  // a euro sign is not in the set
      {"192.168", "192.168.0.10", FilterForType("IPnumber"), "192.168.0.10"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FilterEdit(c.before, c.after, c.filter), c.kept) << c.before << " > " << c.after;
}

TEST_F(TextFields, TheOneTableOfCharacterSets) {
  std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", digits = "0123456789";
  EXPECT_EQ(GetAllowedCharactersString(""), letters + digits + " -'.,!£%*@<>?/+=()");
  EXPECT_EQ(GetAllowedCharactersString("text"), letters + digits + " -'.,!£%*@<>?/");
  EXPECT_EQ(GetAllowedCharactersString("password"), letters + digits + " *!£$%^()");
  EXPECT_EQ(GetAllowedCharactersString("datetime"), digits + "/:- ");
  EXPECT_EQ(GetAllowedCharactersString("restrictPrompt"), letters + digits + ": ");
  EXPECT_EQ(GetAllowedCharactersString("letters"), letters + " ");
  EXPECT_TRUE(FilterForType("decimal").onePoint);
  EXPECT_FALSE(FilterForType("IPnumber").onePoint);
}

TEST_F(TextFields, TypedTextGoesThroughTheFilterOfTheField) {
  // A field's own text stays, however it was set; typing is filtered.
  platform::TextField time = StandardTextField(
      {.x = 300, .y = 100, .width = 200, .text = "10:30", .filter = CharacterFilter{.allowed = "0123456789"}});
  time.Type("a5");
  EXPECT_EQ(time.Text(), "10:305");
  time.SetText("9:15");
  time.Type("0");
  EXPECT_EQ(time.Text(), "9:150");

  // A box keeps its line breaks and those typed.
  platform::TextBox notes =
      NewFilteredBox({.top = 300, .height = 100, .text = "Ate well.\nSlept."}, FilterForType("restrict"));
  notes.SetKeyboardFocus();
  notes.Type("\nNo pain!");
  EXPECT_EQ(notes.Text(), "Ate well.\nSlept.\nNo pain");

  // Sizes of the native members.
  EXPECT_EQ(StandardTextField({.width = 100}).View().ContentBounds().Height(), 30);
  EXPECT_EQ(StandardTextField({.width = 100, .fontSize = 14}).View().ContentBounds().Height(), 27);
  EXPECT_EQ(StandardNumericField({.width = 100}).View().ContentBounds().Height(), 30);
  EXPECT_FALSE(StandardTextBox2({.width = 100}).IsSecure());
}

TEST_F(TextFields, TheSimpleEditPopupFiltersByType) {
  struct Case {
    const char* type;
    const char* defValue;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"decimal", "", "1.2.3", "1.23"},
      {"number", "", "4.5", "45"},
      {"", "", "50%[x]", "50%x"},
      {"", "photo_1.jpg", "x", "photo_1.jpgx"},  // the default keeps its "_"
  };
  for (const auto& c : cases) {
    SimpleEditPopup popup = ShowSimpleEdit(nullptr, c.type, c.defValue);
    ASSERT_TRUE(popup.field.HasKeyboardFocus());
    EXPECT_TRUE(platform::TypeIntoFocusedField(c.typed));
    EXPECT_EQ(popup.field.Text(), c.kept) << c.type;
    popup.group.Remove();
  }
  // The buttons report their identifiers; the popup stays until removed.
  std::vector<std::string> pressed;
  SimpleEditPopup popup = ShowSimpleEdit(
      [&](const platform::TouchEvent& e, const std::string& id, const SimpleEditPopup& p) {
        if (e.phase == platform::TouchPhase::Ended) pressed.push_back(id + ":" + p.field.Text());
        return true;
      },
      "", "Bath");
  ASSERT_EQ(popup.group.NumChildren(), 5);
  EXPECT_TRUE(TapText("Cancel"));
  EXPECT_TRUE(TapText("OK"));
  EXPECT_EQ(pressed, (std::vector<std::string>{"1:Bath", "2:Bath"}));
  EXPECT_TRUE(popup.group.Exists());
}

// An entry's area with its Edit picture sized as drawn, so that a finger
// can reach it.
MultilineEdit Area(const std::string& text, double y, SaveListener save = nullptr, const std::string& id = "") {
  MultilineEdit edit = MultilineLabelEdit(
      {.text = text, .x = 100, .y = y, .width = 400, .height = 100, .saveListener = save, .id = id, .title = ""});
  for (int i = 0; i < edit.group.NumChildren(); ++i) {
    DisplayObject picture = edit.group.Child(i);
    if (picture.NumChildren() == 1 && picture.Child(0).Name() == std::to_string(edit.number))
      picture.Child(0).SetSize(30, 30);
  }
  return edit;
}

int TextsIn(DisplayObject o) {
  int n = !o.Text().empty() && o.Text() != "Edit";
  for (int i = 0; i < o.NumChildren(); ++i) n += TextsIn(o.Child(i));
  return n;
}

TEST_F(TextFields, MultiLineEditsKeepTheirTexts) {
  Area("A", 100);
  Area("", 250, nullptr, "notes");
  EXPECT_EQ(GetMultiLineText(3), "");
  SetMultiLineText(1, "B", true);
  EXPECT_EQ(GetMultiLineText(1), "A\r\nB");
  SetMultiLineText(2, "B", true);
  EXPECT_EQ(GetMultiLineTextById("notes"), "B");
  SetMultiLineTextById("nobody", "C");
  EXPECT_EQ(GetMultiLineText(1), "A\r\nB");
  EXPECT_EQ(GetMultiLineText(2), "B");

  Area("third", 400);
  Area("fourth", 550);
  DestroyAMultiLineEdits(2);
  EXPECT_EQ(GetMultiLineMax(), 3);
  EXPECT_EQ(GetMultiLineText(2), "third");
  DestroyAMultiLineEdits(-1);
  EXPECT_EQ(GetMultiLineText(3), "");
  EXPECT_EQ(GetMultiLineMax(), 2);
}

TEST_F(TextFields, TheEditorReplacesTheTextOnOk) {
  std::vector<std::string> saved;
  SaveListener save = [&](int number, const std::string& id) { saved.push_back(std::to_string(number) + id); };
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += std::string(99, 'a') + ".";
  MultilineEdit first = Area("First note", 100, save, "a");
  MultilineEdit second = Area(longText, 300, save, "b");
  EXPECT_EQ(TextsIn(second.group), 3);  // 6000 bytes in three pieces

  // The Edit picture of the second area opens its entry, also after the
  // first entry has gone and the second has become number 1.
  DestroyAMultiLineEdits(1);
  Tap(100 + 400 - 10, 300 - 50 + 16);
  platform::TextInput box = MultiLineEditorBox();
  ASSERT_TRUE(box.Exists());
  EXPECT_EQ(box.Text(), longText);
  box.SetText("Edited");

  // While a request runs, OK does nothing; Cancel always works.
  State().NetworkCallOn = true;
  EXPECT_TRUE(TapText("OK"));
  EXPECT_TRUE(MultiLineEditorBox().Exists());
  State().NetworkCallOn = false;
  EXPECT_TRUE(TapText("OK"));
  EXPECT_FALSE(MultiLineEditorBox().Exists());
  EXPECT_EQ(GetMultiLineText(1), "Edited");
  EXPECT_EQ(TextsIn(second.group), 1);
  EXPECT_EQ(saved, std::vector<std::string>{"1b"});

  Tap(100 + 400 - 10, 300 - 50 + 16);
  MultiLineEditorBox().SetText("Dropped");
  EXPECT_TRUE(TapText("Cancel"));
  EXPECT_FALSE(MultiLineEditorBox().Exists());
  EXPECT_EQ(GetMultiLineText(1), "Edited");
  EXPECT_EQ(saved.size(), 1u);

  // No editor opens while a request runs.
  State().NetworkCallOn = true;
  Tap(100 + 400 - 10, 300 - 50 + 16);
  EXPECT_FALSE(MultiLineEditorBox().Exists());
}

// The pencil and the "Edit" under it are one target of a finger's size:
// a tap on the caption, or at the target's edges, opens the editor with
// the keyboard in its box; beside it, on the text, nothing opens.
TEST_F(TextFields, ThePencilAndItsCaptionAreOneTarget) {
  Area("Note", 300);
  const double right = 100 + 400, top = 300 - 50;
  auto opens = [&](std::function<void()> tap) {
    tap();
    bool open = MultiLineEditorBox().Exists();
    if (open) {
      EXPECT_TRUE(MultiLineEditorBox().HasKeyboardFocus());
      EXPECT_TRUE(TapText("Cancel"));
    }
    return open;
  };
  EXPECT_TRUE(opens([&] { EXPECT_TRUE(TapText("Edit")); })) << "a tap on the caption";
  for (platform::Point at : {platform::Point{right - 36, top + 3}, platform::Point{right + 4, top + 49},
                             platform::Point{right - 10, top + 16}})
    EXPECT_TRUE(opens([&] { Tap(at.x, at.y); })) << at.x << "," << at.y;
  EXPECT_FALSE(opens([&] { Tap(right - 60, top + 42); }));
}

}  // namespace
}  // namespace core
