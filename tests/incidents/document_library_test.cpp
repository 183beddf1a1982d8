// The home's document library and the password prompt through the driver:
// a document opens only after the home has logged it, a protected one only
// with its own password, and only an http or https address ever opens.
#include <gtest/gtest.h>

#include "core/toolkit/native_text_fields.h"
#include "platform/widget_text.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace incidents {
namespace {

// Works the document library as a user would: the fixture opens the scene, taps what the page
// shows, and the tests compare the page with the requests that reached the demo home and the
// addresses that were opened. View finds a row's picture by position, while Search and
// TypePassword fill their fields and confirm them. A scripted reply has to be in place before
// OpenLibrary, because the lists are asked for as the scene opens. The last test needs no scene
// and calls the character filter directly.
class DocumentLibraryTest : public recording::RecordingTest {
 protected:
  void OpenLibrary() {
    Open("documentLibrary");
    ASSERT_EQ(drive_->Scene(), "documentLibrary");
  }
  // Taps the "View" picture of the row that shows a document's name: the
  // one level with the name's line.
  void View(const std::string& name) {
    std::optional<driver::Seen> t = driver::FindText(*drive_, name);
    ASSERT_TRUE(t) << "no document " << name;
    // The picture belongs to the row when its height overlaps that of the name. With a name from y
    // 100 to 120, a picture from 90 to 130 is taken, as 90 <= 120 and 130 >= 100, and one from 140
    // to 180 is not.
    for (const auto& p : drive_->Pictures())
      if (p.text.ends_with("viewDoc.png") && p.y <= t->y + t->h && p.y + p.h >= t->y)
        return drive_->TapAt(p.x + p.w / 2, p.y + p.h / 2);
    ADD_FAILURE() << "no View beside " << name;
  }
  void TypePassword(const std::string& password) {
    ASSERT_TRUE(driver::TapField(*drive_, "Please enter password to view:"));
    // Checked before typing, so that a tap that missed the field fails here and not later as a
    // wrong password.
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    ASSERT_TRUE(drive_->Type(password));
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  // The documents whose name or description holds the phrase.
  void Search(const std::string& phrase) {
    ASSERT_TRUE(driver::TapField(*drive_, "Search Phrase:"));
    ASSERT_TRUE(drive_->Type(phrase));
    ASSERT_TRUE(drive_->Tap("OK"));
    ASSERT_TRUE(drive_->Tap("Refresh.png"));
    EXPECT_EQ(drive_->Home()->RequestsFor("GetDocumentList").back().Param(2), phrase);
  }
  size_t Logged() const { return drive_->Home()->RequestsFor("OpenedDocument").size(); }
};

TEST_F(DocumentLibraryTest, ADocumentOpensOnceTheHomeHasLoggedIt) {
  OpenLibrary();
  // The first fetch sends "-1" where a chosen category's number goes, such as the "6" of Health &
  // Safety in the next test.
  EXPECT_EQ(drive_->Home()->RequestsFor("GetDocumentList").back().Param(1), "-1");
  EXPECT_EQ(drive_->Home()->RequestsFor("GetDocumentList").back().Param(3), "-1");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  View("Falls Policy");
  ASSERT_TRUE(drive_->Sees("Do you want to try and view the document Falls Policy?"));
  // Answering "No" first shows that neither the tap on the picture nor the question logs anything;
  // the count moves only after "Yes".
  ASSERT_TRUE(drive_->Tap("No"));
  EXPECT_EQ(Logged(), 0u);
  View("Falls Policy");
  ASSERT_TRUE(drive_->Tap("Yes"));
  ASSERT_EQ(Logged(), 1u);
  EXPECT_EQ(drive_->Home()->RequestsFor("OpenedDocument").back().Param(1), "791");
  ASSERT_FALSE(drive_->Opened().empty());
  EXPECT_TRUE(drive_->Opened().back().ends_with("/Tendwick/Documents/falls-policy.html"));
}

TEST_F(DocumentLibraryTest, ACategoryAndPhraseApplyOnlyOnRefresh) {
  OpenLibrary();
  ASSERT_TRUE(driver::TapField(*drive_, "Filter by Category:"));
  ASSERT_TRUE(drive_->Tap("Health & Safety"));
  EXPECT_TRUE(drive_->Sees("Falls Policy")) << "nothing changes before the refresh";
  ASSERT_TRUE(drive_->Tap("Refresh.png"));
  auto asked = drive_->Home()->RequestsFor("GetDocumentList").back();
  EXPECT_EQ(asked.Param(1), "6");
  EXPECT_TRUE(drive_->Sees("Fire Evacuation Plan"));
  EXPECT_FALSE(drive_->Sees("Falls Policy"));
}

TEST_F(DocumentLibraryTest, AProtectedDocumentOpensOnlyWithItsOwnPassword) {
  OpenLibrary();
  Search("Disciplinary");
  ASSERT_TRUE(drive_->Sees("Staff Disciplinary Procedure"));
  EXPECT_FALSE(drive_->Sees("Falls Policy"));
  // Nothing typed, the wrong case, and the right password without its #. The last is what would
  // remain if the field dropped that character, so it must be refused as well.
  for (const std::string wrong : {"", "kestrel#7", "Kestrel7"}) {
    SCOPED_TRACE(wrong);
    View("Staff Disciplinary Procedure");
    ASSERT_EQ(drive_->OverlayName(), "documentPassword");
    ASSERT_TRUE(drive_->Sees("This document is password protected."));
    // For the empty case the field is left untouched, so "View Document" is tapped with nothing
    // entered.
    if (!wrong.empty()) TypePassword(wrong);
    ASSERT_TRUE(drive_->Tap("View Document"));
    CloseAlert("Password Incorrect");
    EXPECT_EQ(drive_->OverlayName(), "");
  }
  EXPECT_TRUE(drive_->Opened().empty());
  EXPECT_EQ(Logged(), 0u);
  // The password holds a character that a password field of the toolkit
  // would drop: this one takes every printable character.
  View("Staff Disciplinary Procedure");
  TypePassword("Kestrel#7");
  EXPECT_FALSE(drive_->Sees("Kestrel#7")) << "the password is never shown";
  ASSERT_TRUE(drive_->Tap("View Document"));
  EXPECT_EQ(drive_->OverlayName(), "");
  ASSERT_EQ(drive_->Opened().size(), 1u);
  EXPECT_TRUE(drive_->Opened().back().ends_with("/Tendwick/Documents/disciplinary-procedure.html"));
  EXPECT_EQ(drive_->Home()->RequestsFor("OpenedDocument").back().Param(1), "795");
}

TEST_F(DocumentLibraryTest, OnlyAWebAddressOpens) {
  // Each row ends with Æ and its fields are parted by ç; the address is the sixth field.
  drive_->Home()->Script("GetDocumentList", {.text = "1çLocal FileçA file of the deviceçPoliciesççfile:///etc/passwdççÆ"
                                                     "2çScriptçA scriptçPoliciesççjavascript:alert(1)çabcÆ"});
  OpenLibrary();
  for (const char* name : {"Local File", "Script"}) {
    View(name);
    // The alert follows the tap on View directly: no question has been answered and no password
    // typed before the address is refused.
    CloseAlert("Document Not Available");
  }
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_TRUE(drive_->Opened().empty());
  EXPECT_EQ(Logged(), 0u);
}

TEST_F(DocumentLibraryTest, ARefusedLibraryLeavesTheHeaderUsable) {
  drive_->Home()->Script("GetDocCategoryList", {.text = "User Not Active"});
  OpenLibrary();
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_FALSE(drive_->Sees("Filter by Category:"));
  ASSERT_TRUE(drive_->Tap("backIcon.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST(DocumentPasswordField, TakesEveryPrintableCharacterButNoControlCharacter) {
  core::CharacterFilter filter{.printable = true};
  // The é lies outside ASCII, so printable here reaches further than the ASCII range.
  EXPECT_EQ(core::FilterEdit("", "K#7&é~\"", filter), "K#7&é~\"");
  EXPECT_EQ(core::FilterEdit("ab", "a\tb\x01", filter), "ab");
  core::CharacterFilter password = core::FilterForType("password");
  EXPECT_EQ(core::FilterEdit("", "K#7", password), "K7") << "the toolkit's own password set drops #";
}

}  // namespace
}  // namespace incidents
