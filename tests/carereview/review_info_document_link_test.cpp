// The document link overlay through the driver: a resident's documents, a
// link made (what the home files and what the page beneath is told), the
// home's two refusals, and opening a document: asked, logged, only at a web
// address, a protected one through the password prompt, its password never
// shown.
#include <gtest/gtest.h>

#include "tests/carereview/review_info_fixture.h"

namespace carereview {
namespace {

using core::State;

class DocumentLink : public ReviewInfoTest {
 protected:
  void OpenLink(int clientID, int sectionID = 3) {
    Show("documentLibraryOverlay",
         platform::MakeParams({{"clientID", clientID}, {"sName", "Edith Carr"}, {"sectionID", sectionID}}));
    ASSERT_EQ(drive_->OverlayName(), "documentLibraryOverlay");
  }
  std::string Links() const { return drive_->Home()->Query("SELECT COUNT(*) FROM CareReviewDocumentLink")[0][0]; }
};

TEST_F(DocumentLink, ADocumentIsLinkedToTheSectionAndThePageIsTold) {
  OpenLink(7);
  EXPECT_TRUE(drive_->Sees("Find a document to link to this Care Review..."));
  EXPECT_TRUE(drive_->Sees("Resident:"));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Memory Clinic Letter"));
  EXPECT_TRUE(drive_->Sees("ReSPECT Form"));
  EXPECT_EQ(Params("GetDocumentList"), (Strings{{"-1", "", "7"}}));
  EXPECT_FALSE(State().HaltNav.Truthy());
  // The password of the protected one is nowhere on the screen.
  for (const auto& t : drive_->Texts()) EXPECT_EQ(t.text.find("Rowan2024"), std::string::npos);

  State().RecordsChanged = 0;
  ASSERT_TRUE(drive_->Tap("Link Document", 3));
  EXPECT_EQ(Params("SaveCareReviewReference_Document"), (Strings{{"703", "3"}}));
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "1");
  EXPECT_EQ(drive_->Home()->Query("SELECT ClientID, SectionID, DocID FROM CareReviewDocumentLink WHERE DocID = 703"),
            (Strings{{"7", "3", "703"}}));
}

TEST_F(DocumentLink, ARefusedLinkSaysWhyAndKeepsTheOverlay) {
  // The memory clinic letter already stands with her capacity domain.
  OpenLink(7, 14);
  const std::string before = Links();
  struct Case {
    const char* scripted;  // nothing: the home's own answer
    const char* told;
  };
  const std::vector<Case> cases = {
      {nullptr, "Document is already linked to this Care Review."},
      {"User Not Active", "Document Reference failed: User Not Active"},
      {"Section closed", "Document Reference failed: Section closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    if (c.scripted) drive_->Home()->Script("SaveCareReviewReference_Document", {.text = c.scripted, .times = 1});
    State().RecordsChanged = 0;
    ASSERT_TRUE(drive_->Tap("Link Document", 2));
    EXPECT_TRUE(drive_->Sees("Document Reference Failed"));
    EXPECT_TRUE(drive_->Sees(c.told));
    ASSERT_TRUE(drive_->Tap("OK"));
    EXPECT_EQ(drive_->OverlayName(), "documentLibraryOverlay");
    EXPECT_EQ(State().RecordsChanged.Text(), "0");
  }
  EXPECT_EQ(Links(), before);

  // A resident with no linked documents has an empty list; the close icon
  // links nothing.
  platform::HideOverlay(platform::Effect::None, 0);
  OpenLink(33);
  EXPECT_FALSE(drive_->Sees("Link Document"));
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
}

TEST_F(DocumentLink, ADocumentOpensOnlyAtAWebAddressAndAProtectedOneThroughItsPrompt) {
  OpenLink(7);
  // The ReSPECT form, after the question: logged, then opened.
  ASSERT_TRUE(drive_->Tap("viewDoc.png", 3));
  ASSERT_TRUE(drive_->Sees("Do you want to try and view the document ReSPECT Form?"));
  ASSERT_TRUE(TapFront("Yes"));
  EXPECT_EQ(Params("OpenedDocument"), (Strings{{"703", "101"}}));
  ASSERT_EQ(drive_->Opened().size(), 1u);
  EXPECT_TRUE(drive_->Opened()[0].ends_with("/Tendwick/Documents/respect-edith-carr.html"));

  // An address that is no web page is never opened nor logged.
  drive_->Home()->Query("UPDATE LibraryDocument SET FileName = 'x' WHERE DocID = 702");
  platform::HideOverlay(platform::Effect::None, 0);
  drive_->Home()->Script("GetDocumentList", {.text = "702%C3%A7Letter%C3%A7Old%C3%A7Medical%C3%A7Edith%C3%A7"
                                                     "file%3A%2F%2F%2Fetc%2Fpasswd%C3%A7%C3%A7%C3%86",
                                             .times = 1});
  OpenLink(7);
  ASSERT_TRUE(drive_->Tap("viewDoc.png"));
  CloseAlert("Document Not Available");
  EXPECT_EQ(Params("OpenedDocument").size(), 1u);
  EXPECT_EQ(drive_->Opened().size(), 1u);

  // The power of attorney has a password: the prompt, by name, with the
  // record; the overlay does not ask or open it itself.
  platform::HideOverlay(platform::Effect::None, 0);
  OpenLink(7);
  static platform::Params prompted;
  struct Prompt final : platform::Scene {
    void Create(const platform::Params& params) override { prompted = params; }
  };
  platform::RegisterScene("documentPassword", [] { return std::make_unique<Prompt>(); });
  ASSERT_TRUE(drive_->Tap("viewDoc.png", 1));
  platform::UnregisterScene("documentPassword");
  EXPECT_EQ(drive_->OverlayName(), "documentPassword");
  EXPECT_FALSE(drive_->Sees("Open Document?"));
  EXPECT_EQ(Params("OpenedDocument").size(), 1u);
  platform::Params data = platform::Field(prompted, "data").AsTable();
  EXPECT_EQ(platform::Field(data, "DocID").Text(), "701");
  EXPECT_TRUE(platform::Field(data, "WebPath").Text().ends_with("/Tendwick/Documents/lpa-edith-carr.html"));
  EXPECT_EQ(platform::Field(data, "PasswordToOpen").Text(), "Rowan2024");
  platform::HideOverlay(platform::Effect::None, 0);
}

}  // namespace
}  // namespace carereview
