/*
 * Opens the text entry dialog, types and taps as a user would, and checks both what is on show and
 * what the confirm listener receives. The filter behind the field is also tested by itself, as a
 * function of the text before an edit, the text after it and the allowed set. The dialog tests
 * depend on the field taking the focus when it opens, because that is how they find it.
 */
#include "core/toolkit/modal_input.h"

#include "tests/core/kit_fixture.h"

namespace core {
namespace {

// Field() looks up the focused field afresh on every call, so it shows when a dialog has taken its
// field away. Options() fills in the owner and a listener that records each confirmation, so an
// empty confirmed_ means that the dialog ended without one.
class InputBox : public KitTest {
 protected:
  static platform::TextInput Field() { return platform::FocusedTextField(); }
  std::vector<ModalInputConfirmation> confirmed_;
  ModalInputOptions Options(ModalInputOptions o = {}) {
    o.owner = Owner();
    o.confirmListener = [this](const ModalInputConfirmation& c) { confirmed_.push_back(c); };
    return o;
  }
};

// The filter judges only the characters an edit adds and leaves the rest alone. Pasting "1.2.3"
// into an empty decimal field gives "1.23", since the second point goes, but adding a 4 to a field
// that already holds "1.2.3" gives "1.2.34".
TEST(EntryFilter, OnlyWhatIsTypedIsFiltered) {
  const std::string decimal = "0123456789.", general = GetAllowedCharactersString("");
  struct Case {
    std::string before, after, allowed, want;
  };
  const Case cases[] = {
      // Typing 1, ., 2, ., 3 one key at a time.
      {"1.2", "1.2.", decimal, "1.2"},
      {"1.2", "1.23", decimal, "1.23"},
      {"1.2", "1.2.", general, "1.2."},
      // Pasting several at once, and typing in the middle.
      {"", "1.2.3", decimal, "1.23"},
      {"15", "1.5", decimal, "1.5"},
      {"1.5", "1.5.", decimal, "1.5"},
      {"", "£5", general, "£5"},
      {"", "€5", general, "5"},
      // A start text with characters outside the set stays as it is; only
      // the new ones are judged.
      {"Zoë", "Zoë!", general, "Zoë!"},
      {"Zoë", "Zoë€", general, "Zoë"},
      {"1.2.3", "1.2.34", decimal, "1.2.34"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilterEdit(c.before, c.after, ValidateAllowedChars(c.allowed)), c.want) << c.before << " -> " << c.after;
}

// When no kind is given, digits with a point are taken for a decimal number, which may hold one
// point. Adding "-" to the set already ends that guess.
TEST(EntryFilter, TheKindNotTheSetDecidesTheSinglePointWhenKnown) {
  EXPECT_TRUE(ValidateAllowedChars("0123456789.").onePoint);
  EXPECT_TRUE(ValidateAllowedChars("0123456789.", "decimal").onePoint);
  // The IP address set is the same string, and an address takes three.
  EXPECT_FALSE(ValidateAllowedChars("0123456789.", "IPnumber").onePoint);
  EXPECT_FALSE(ValidateAllowedChars("0123456789.-").onePoint);
}

TEST_F(InputBox, TypingKeepsOutWhatTheSetDoesNot) {
  ShowModalInputBox(Options({.startText = "Zoë €2", .allowedChars = "0123456789."}));
  ASSERT_TRUE(Field().Exists());
  EXPECT_EQ(Field().Text(), "Zoë €2") << "the start text is not filtered";
  // Typed after "Zoë €2", the keys 1 . 2 . 3 x add "1.23": the second point and the x are refused,
  // and the letters and the euro sign that were there before stay.
  Drive().Type("1.2.3x");
  EXPECT_EQ(Field().Text(), "Zoë €21.23") << "the first keystroke strips nothing that was there";
  ASSERT_TRUE(Drive().Tap("Continue"));
  ASSERT_EQ(confirmed_.size(), 1u);
  EXPECT_EQ(confirmed_[0].text, "Zoë €21.23");
  EXPECT_FALSE(confirmed_[0].isSecure);
  EXPECT_FALSE(Field().Exists()) << "the keyboard goes with the dialog";
  EXPECT_FALSE(Sees("Continue"));
}

// The listener is not called at all on Cancel, not even with an empty text, so a caller must not
// wait for it.
TEST_F(InputBox, CancelEndsItWithoutAWord) {
  ShowModalInputBox(Options({.isSecure = true, .title = "PIN"}));
  EXPECT_TRUE(Sees("PIN"));
  EXPECT_TRUE(Field().IsSecure());
  Drive().Type("1234");
  EXPECT_FALSE(Sees("1234")) << "masked";
  EXPECT_FALSE(Drive().Tap("modalClose.png")) << "the one-line box has no close button";
  ASSERT_TRUE(Drive().Tap("Cancel"));
  EXPECT_TRUE(confirmed_.empty());
  EXPECT_FALSE(Sees("PIN"));
}

// The box beneath is only hidden, not removed, and has to come back when the dialog closes. The
// field of the dialog must be left out of the hiding, or nothing could be typed.
TEST_F(InputBox, ATextBoxBeneathIsHiddenWhileTheDialogShows) {
  // A native box stands above what the stage draws, so the dialog's cover
  // would leave it bright and typable beneath the dialog.
  platform::TextBox beneath({.left = 60, .top = 300, .width = 800, .height = 160});
  ASSERT_TRUE(beneath.IsOnShow());
  ShowModalInputBox(Options());
  ASSERT_TRUE(Field().Exists());
  EXPECT_TRUE(Field().IsOnShow()) << "the dialog's own field";
  EXPECT_FALSE(beneath.IsOnShow());
  ASSERT_TRUE(Drive().Tap("Cancel"));
  EXPECT_TRUE(beneath.IsOnShow());
  beneath.Remove();
}

// The flag is handed back so that a listener can tell a masked entry from an ordinary one without
// remembering how the dialog was opened.
TEST_F(InputBox, TheSecureFlagComesBackWithTheText) {
  ShowModalInputBox(Options({.isSecure = true}));
  Drive().Type("2580");
  ASSERT_TRUE(Drive().Tap("Continue"));
  ASSERT_EQ(confirmed_.size(), 1u);
  EXPECT_EQ(confirmed_[0].text, "2580");
  EXPECT_TRUE(confirmed_[0].isSecure);
}

// Only this form has the close button, and it acts as Cancel does: the field goes and the text,
// here "Likes tea", is not confirmed.
TEST_F(InputBox, TheMultilineFormHasAHeaderThatCloses) {
  ShowModalInputBox(
      Options({.startText = "Likes tea", .multiline = true, .title = "About Me", .subtitle = "Margaret"}));
  ASSERT_TRUE(Field().Exists());
  EXPECT_TRUE(Field().IsMultiline());
  EXPECT_TRUE(Sees("About Me"));
  EXPECT_TRUE(Sees("Margaret"));
  platform::Bounds box = Field().View().ContentBounds();
  EXPECT_NEAR(box.Width(), 542, 0.5);
  EXPECT_NEAR(box.Height(), 185, 0.5);
  ASSERT_TRUE(Drive().Tap("modalClose.png"));
  EXPECT_TRUE(confirmed_.empty());
  EXPECT_FALSE(Field().Exists());
}

TEST_F(InputBox, TheOneLineFormsPlaces) {
  ShowModalInputBox(Options({.title = "Name"}));
  platform::Bounds field = Field().View().ContentBounds();
  EXPECT_NEAR(field.Width(), 380, 0.5);
  EXPECT_NEAR(field.Height(), 40, 0.5);
  // The field starts 350 to the left of 512, at 162, and with a width of 380 ends at 542, so it is
  // not centred on 512.
  EXPECT_NEAR(field.xMin, 512 - 350, 0.5);
  for (const auto& t : Drive().Texts()) {
    if (t.text == "Name") {
      // The wider tolerance of 3 is for the drawn text; the native field above has to fit within
      // half a unit.
      EXPECT_NEAR(t.y, 60, 3) << "the content starts 60 below the top";
    }
  }
}

}  // namespace
}  // namespace core
