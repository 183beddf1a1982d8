/*
 * Builds field, text, search and multiline boxes, works them by touch and keyboard, and checks
 * label geometry, stored text and change events. A tap on an editable text box opens an input box,
 * which the tests recognise by the native field holding the keyboard. Confirm types into that
 * field and taps Continue, after which GetText and the label show the result. Record supplies the
 * listener that gathers the announced texts in changes_, so a test can also tell which calls
 * announce nothing. Positions are box centres, so a box 300 wide at x 400 begins at x 250.
 */
#include "core/toolkit/text_box.h"

#include "tests/core/kit_fixture.h"

namespace core {
namespace {

class TextBoxes : public KitTest {
 protected:
  // The input box is open when a native field holds the keyboard.
  static platform::TextInput Input() { return platform::FocusedTextField(); }
  // Typed text is added to what the field already holds, and an empty argument confirms the field
  // as it stands. A failed ASSERT leaves only this helper, so the calling test still runs on to
  // its own checks.
  void Confirm(const std::string& typed) {
    ASSERT_TRUE(Input().Exists()) << "no input box";
    if (!typed.empty()) Drive().Type(typed);
    ASSERT_TRUE(Drive().Tap("Continue"));
  }
  // One entry per event in the order told, so the size shows whether a call announced anything.
  std::vector<std::string> changes_;
  TextChangeListener Record() {
    return [this](const TextChangeEvent& e) { changes_.push_back(e.text); };
  }
};

TEST_F(TextBoxes, AFieldBoxPlacesItsIconAndLabelInARow) {
  auto plain = NewFieldBox({.width = 300, .text = "Room 12"});
  plain->View().SetPosition(400, 200);
  EXPECT_EQ(plain->label.X(), 0);
  // The left edge is at 400 - 150 = 250 and the label starts 10 further in, at 260.
  EXPECT_NEAR(plain->label.ContentBounds().xMin, 400 - 150 + 10, 0.5);
  auto withIcon = NewFieldBox({.width = 300, .leftPadding = 6, .icon = "Images/newImages/search.png", .text = "x"});
  double iconWidth = withIcon->icon.ContentBounds().Width();
  // The height is left at its default here; 14 plus the 22 gives 36.
  EXPECT_NEAR(iconWidth, 14, 0.01) << "fitted to the height less 22";
  EXPECT_NEAR(withIcon->label.X(), iconWidth + 10, 0.01);
  // From the centre, the left edge is -150; the usual 10 and the leftPadding of 6 bring the
  // content to -134.
  EXPECT_NEAR(withIcon->content->View().X(), -150 + 16, 0.01);
  // A picture that cannot be found leaves no icon at all, and the label has to move back from 24
  // to 0 to close the gap.
  withIcon->SetIcon("Images/noSuchPicture.png");
  EXPECT_FALSE(withIcon->icon);
  EXPECT_EQ(withIcon->label.X(), 0);
}

TEST_F(TextBoxes, ALongLabelIsSqueezedAndAShortOneIsNot) {
  auto box = NewFieldBox({.width = 200, .rightPadding = 20});
  box->SetText("Margaret Elizabeth Alexandra Whitcombe-Hargreaves");
  EXPECT_LT(box->label.XScale(), 1);
  platform::Bounds label = box->label.ContentBounds(), outer = box->box.ContentBounds();
  // The label must end 31 units before the box's right edge: 1, 10 and the rightPadding of 20. The
  // 0.5 is tolerance for rounding.
  EXPECT_LE(label.xMax, outer.xMax - 1 - 10 - 20 + 0.5) << "clear of the right padding";
  // The height of a single M in the same font shows that the text was neither wrapped nor set in a
  // smaller size.
  EXPECT_NEAR(label.Height(), platform::MeasureText({.text = "M", .font = "Poppins-Medium", .size = 14}).y, 0.5)
      << "squeezed sideways only";
  // The same label is used again, so the scale left by the long name has to be reset.
  box->SetText("Edith");
  EXPECT_EQ(box->label.XScale(), 1);
}

TEST_F(TextBoxes, AnIconSizeOnceLoweredStaysLowered) {
  auto box = NewFieldBox({.height = 60, .icon = "Images/newImages/search.png", .maxIconSize = 40});
  // The height would allow 60 - 22 = 38 and the option asks for 40, so neither gives the 24. The
  // lowered limit is written back to the box, and the next picture is held to it.
  EXPECT_EQ(box->maxIconSize, 24) << "never enlarged";
  box->SetIcon("Images/newImages/modalClose.png");
  EXPECT_NEAR(box->icon.ContentBounds().Width(), 24, 0.01);
}

TEST_F(TextBoxes, ReadOnlyBoxesIgnoreTaps) {
  int taps = 0;
  // The listener captures taps by reference, so the counter is declared before the box and
  // outlives it.
  auto box = NewFieldBox({.tapListener = [&](const platform::TouchEvent&) { ++taps; }, .readOnly = true});
  box->View().SetPosition(300, 300);
  TapAt(300, 300);
  EXPECT_EQ(taps, 0);
  auto text = NewTextBox({.field = {.readOnly = true}});
  text->View().SetPosition(300, 400);
  TapAt(300, 400);
  EXPECT_FALSE(Input().Exists());
}

TEST_F(TextBoxes, AOneLineBoxShowsItsPlaceholderUntilAConfirmedText) {
  int taps = 0;
  auto box = NewTextBox({.field = {.width = 300, .tapListener = [&](const platform::TouchEvent&) { ++taps; }},
                         .placeholderText = "Preferred name",
                         .changeListener = Record(),
                         .restrictChars = "letters",
                         .modal = {.title = "Preferred name"}});
  box->View().SetPosition(400, 500);
  EXPECT_EQ(box->label.Text(), "Preferred name");
  EXPECT_EQ(box->GetText(), "");
  TapOn(box->box);
  EXPECT_EQ(taps, 1) << "the caller's own tap comes first";
  Confirm("Pe9gy");
  EXPECT_EQ(box->GetText(), "Pegy") << "letters only";
  EXPECT_EQ(box->label.Text(), "Pegy");
  // One event for the whole confirmed text, not one for each key.
  EXPECT_EQ(changes_, std::vector<std::string>{"Pegy"});
  // The input box opens on the entered text.
  TapOn(box->box);
  EXPECT_EQ(Input().Text(), "Pegy");
  // Confirm types nothing for an empty string, so the field is emptied here first; otherwise
  // "Pegy" would be confirmed again.
  Input().SetText("");
  Confirm("");
  EXPECT_EQ(box->label.Text(), "") << "an empty text, not the placeholder";
  box->ClearText();
  EXPECT_EQ(box->label.Text(), "Preferred name");
  EXPECT_EQ(changes_.size(), 2u) << "ClearText tells nobody";
}

TEST_F(TextBoxes, AnAddressBoxTakesEveryPointOfAnAddress) {
  auto ip = NewTextBox({.restrictChars = "IPnumber"});
  ip->View().SetPosition(400, 300);
  TapOn(ip->box);
  Confirm("192.168.0.10x");
  // The x is dropped and all three points stay.
  EXPECT_EQ(ip->GetText(), "192.168.0.10");
  auto amount = NewTextBox({.restrictChars = "decimal"});
  amount->View().SetPosition(400, 500);
  TapOn(amount->box);
  Confirm("12.5.3");
  // A decimal keeps its first point only. The digits after the second point are kept, so 12.5.3
  // becomes 12.53.
  EXPECT_EQ(amount->GetText(), "12.53");
}

TEST_F(TextBoxes, SetTextStoresNumbersAsTextAndSecureBoxesMask) {
  auto box = NewTextBox({});
  box->SetText(42);
  EXPECT_EQ(box->GetText(), "42");
  EXPECT_EQ(box->label.Text(), "42");
  auto secure = NewTextBox({.field = {.text = "2580"}, .isSecure = true});
  // Four characters show as eight stars, so the label does not give away the length, while GetText
  // still returns the real text.
  EXPECT_EQ(secure->label.Text(), "********");
  EXPECT_EQ(secure->GetText(), "2580");
  secure->SetText("1");
  EXPECT_EQ(secure->label.Text(), "********");
  secure->SetText("");
  EXPECT_EQ(secure->label.Text(), "********") << "eight, whatever the length";
  secure->View().SetPosition(500, 300);
  TapOn(secure->box);
  ASSERT_TRUE(Input().Exists());
  EXPECT_TRUE(Input().IsSecure());
}

TEST_F(TextBoxes, TheSearchBoxAndItsMissingListener) {
  auto box = NewSearchTextBox({});
  EXPECT_EQ(box->width, 290);
  EXPECT_EQ(box->height, 36);
  EXPECT_EQ(box->label.Text(), "Search");
  EXPECT_EQ(box->icon.Picture(), "Images/newImages/search.png");
  box->View().SetPosition(400, 300);
  TapOn(box->box);
  // The message is printed when the text is confirmed, so Confirm has to run inside the capture.
  std::string console = ConsoleOf([&] { Confirm("tea"); });
  EXPECT_NE(console.find("Please specify an onComplete function in the options for NewSearchTextBox for search "
                         "functionality."),
            std::string::npos);
}

TEST_F(TextBoxes, AMultilineBoxTellsItsTextAtOnceAndOpensOnATap) {
  auto box = NewMultilineTextBox({.width = 300,
                                  .height = 100,
                                  .text = "Tea, two sugars",
                                  .changeListener = Record(),
                                  .modal = {.title = "About Me"}});
  box->View().SetPosition(400, 300);
  // The listener is told the starting text while the box is being built, before any touch.
  EXPECT_EQ(changes_, std::vector<std::string>{"Tea, two sugars"});
  EXPECT_EQ(box->GetText(), "Tea, two sugars");
  TapAt(400, 300);
  ASSERT_TRUE(Input().Exists());
  EXPECT_TRUE(Input().IsMultiline());
  EXPECT_TRUE(Sees("About Me"));
  EXPECT_EQ(Input().Text(), "Tea, two sugars");
  Confirm(" and milk");
  EXPECT_EQ(box->GetText(), "Tea, two sugars and milk");
  EXPECT_EQ(changes_.back(), "Tea, two sugars and milk");
  box->ClearText();
  EXPECT_EQ(box->GetText(), "");
  EXPECT_TRUE(box->placeholderLabel.IsVisible());
  // The two events are the starting text and the confirmed one; ClearText adds none.
  EXPECT_EQ(changes_.size(), 2u);
}

TEST_F(TextBoxes, AMultilineBoxScrollsOnlyALongTextAndAScrollOpensNothing) {
  auto box = NewMultilineTextBox({.width = 300, .height = 100, .text = "Short"});
  box->View().SetPosition(400, 300);
  // The box reaches from y 250 to 350, so the finger lifts inside it at 260. The movement, not the
  // place, is what rules out a tap.
  Touch({{400, 320}, {400, 300}, {400, 260}});
  EXPECT_EQ(box->scroll.ContentPosition().y, 0) << "a short text does not scroll";
  EXPECT_FALSE(Input().Exists()) << "a finger that moved opens nothing";

  std::string longText;
  // Thirty times 28 characters makes 840, far more than a box of 300 by 100 can show.
  for (int i = 0; i < 30; ++i) longText += "Likes to sit by the window. ";
  box->SetText(longText);
  Touch({{400, 330}, {400, 310}, {400, 280}});
  EXPECT_LT(box->scroll.ContentPosition().y, 0);
  EXPECT_FALSE(Input().Exists()) << "a drag that scrolls opens no input box";

  // This box reaches from y 500 to 600, clear of the first one. Read-only stops the input box from
  // opening but must leave scrolling alone.
  auto readOnly = NewMultilineTextBox({.width = 300, .height = 100, .text = longText, .readOnly = true});
  readOnly->View().SetPosition(400, 550);
  TapAt(400, 550);
  EXPECT_FALSE(Input().Exists());
  Touch({{400, 580}, {400, 560}, {400, 520}});
  EXPECT_LT(readOnly->scroll.ContentPosition().y, 0);
}

}  // namespace
}  // namespace core
