// The section page and the sections panel through the driver: linked
// documents opened only at a web address and never showing a password,
// notes viewed and unlinked, the review of a pre-admission assessment (its
// twins, no references or access log, the picture under the assessment's
// cache name), and the panel's modify mode with the exact list it saves.
#include <gtest/gtest.h>

#include <algorithm>

#include "careplan/resident_picture.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace driver {
namespace {

using core::State;
using demo::Fields;

// Fixture that drives the careReview2 page against the demo home as senior carer 102, with client
// 7 in the session. Tests open a section, tap through it, then compare what the page shows with
// the requests the home received.
class SectionPageTest : public DemoHomeTest {
 protected:
  void SetUp() override {
    // The base runs first so that the session values below are laid over whatever it sets up.
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }

  // The section goes in as careReviewIndex and readOnly as 0 or 1. A reply scripted for the page's
  // own reads has to be in place before this call, because the page asks for its data as it opens.
  void OpenSection(int review, int section, int readOnly) {
    drive_->Open("careReview2", platform::MakeParams({{"clientName", "Edith Carr"},
                                                      {"careReviewID", review},
                                                      {"careReviewIndex", section},
                                                      {"readOnly", readOnly}}));
  }

  // Drops the three fields that lead the form and keeps the command's own, in order: a form of six
  // fields gives back its last three. With no such post it returns the pair none/sent, so a
  // comparison fails with a readable difference instead of reading an empty list.
  Fields LastPost(const std::string& command) {
    auto posts = drive_->Home()->RequestsFor(command);
    if (posts.empty()) return {{"none", "sent"}};
    Fields form = posts.back().form;
    // The min keeps the start within the form, so one with fewer than three fields gives an empty
    // list.
    return Fields(form.begin() + std::min<size_t>(3, form.size()), form.end());
  }

  // Matches part of a text, so words buried in a longer sentence are found as well.
  bool SeesAnywhere(const std::string& words) {
    for (const Seen& t : drive_->Texts())
      if (t.text.find(words) != std::string::npos) return true;
    return false;
  }

  Driver& d() { return *drive_; }
};

TEST_F(SectionPageTest, ADocumentOpensOnlyAtAWebAddressAndItsPasswordIsNeverShown) {
  // Edith's finished review: her mobility has the ReSPECT form and the
  // power of attorney behind a password.
  OpenSection(9007, 2, 1);
  ASSERT_TRUE(d().Sees("Mobility and Falls"));
  // Read-only: nothing to change, link or unlink.
  EXPECT_FALSE(d().Sees("Change..."));
  const std::vector<Seen> pictures = d().Pictures();
  for (const char* control : {"EditButton.png", "addBut.png", "removeBut.png"})
    EXPECT_TRUE(std::none_of(pictures.begin(), pictures.end(), [&](const Seen& p) {
      // The control's name is looked for inside the picture's text, so a name with a path before
      // it would count too.
      return p.text.find(control) != std::string::npos;
    })) << control;
  // With no document chosen yet, the button answers with a message, which has to be dismissed
  // before the list can be tapped.
  ASSERT_TRUE(d().Tap("View Document"));
  EXPECT_TRUE(d().Sees("Please select a document from the list."));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("ReSPECT Form"));
  ASSERT_TRUE(d().Tap("View Document"));
  ASSERT_TRUE(d().Tap("Yes"));
  ASSERT_EQ(d().Opened().size(), 1u);
  // The start and end of the address are compared, leaving the port and whatever follows it free
  // to vary.
  EXPECT_TRUE(d().Opened()[0].starts_with("http://127.0.0.1:") && d().Opened()[0].ends_with("respect-edith-carr.html"));
  // 703 is the document's id, the same id that leads the scripted row further down.
  EXPECT_EQ(d().Home()->RequestsFor("OpenedDocument").back().Param(1), "703");

  ASSERT_TRUE(d().Tap("Lasting Power of Attorney (Health)"));
  ASSERT_TRUE(d().Tap("View Document"));
  EXPECT_FALSE(SeesAnywhere("Rowan2024")) << "the password is the prompt's to check, never shown";
  // Clears whatever dialogs the password step left open, stopping as soon as none is shown. The
  // limit of two keeps a dialog that will not close from looping for ever.
  for (int i = 0; i < 2 && core::ShownDialog(); ++i) d().Tap("OK");

  // An address of another kind is never handed on.
  const size_t opened = d().Opened().size();
  // The count of opened addresses was taken before this reset and is compared after it, so the
  // final check relies on the list surviving the reset. The staff index is set again for the new
  // run.
  d().Reset();
  State().StaffIndex = 102;
  // Fields end in ç and the row in Æ. The sixth field is the address, percent-encoded: %3A is a
  // colon, so it reads javascript:alert(1), which is no web address.
  d().Home()->Script("GetCRDocReferences", {.text = "703çReSPECT Formç01/01/2026ç5çç"
                                                    "javascript%3Aalert(1)ç0çÆ"});
  OpenSection(9007, 2, 1);
  ASSERT_TRUE(d().Tap("ReSPECT Form"));
  // Forgets the requests made so far, so that an OpenedDocument found below could come from this
  // tap alone.
  d().Home()->ClearRequests();
  ASSERT_TRUE(d().Tap("View Document"));
  EXPECT_TRUE(d().Sees("This document cannot be opened on this device.  Please contact support."))
      << "told, as every document list tells it";
  EXPECT_FALSE(d().Sees("Yes")) << "nothing to ask";
  EXPECT_TRUE(d().Home()->RequestsFor("OpenedDocument").empty()) << "nor an opening to log";
  EXPECT_EQ(d().Opened().size(), opened) << d().Opened().back();
}

TEST_F(SectionPageTest, ANoteIsViewedAndUnlinkedAndOnlyWholeNumbersNamePictureFiles) {
  // Walter's review under way: his mobility has his movement note.
  OpenSection(9112, 2, 0);
  ASSERT_TRUE(d().Tap("View Note"));
  EXPECT_TRUE(d().Sees("Please select a reference to view."));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("Lying on left side. Turned onto back."));
  ASSERT_TRUE(d().Tap("View Note"));
  EXPECT_TRUE(d().Sees("Note Detail..."));
  EXPECT_TRUE(d().Sees("Walter Fenn"));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_FALSE(d().Sees("Note Detail..."));

  // Read before the unlinking, since the row that holds the id is gone afterwards.
  const std::string ref = d().Home()->Query("SELECT RefID FROM CareReviewNoteRef WHERE ReviewID = 9112").at(0).at(0);
  ASSERT_TRUE(d().Tap("Lying on left side. Turned onto back."));
  // Several pictures may share this name, and the number picks one of them; the question that
  // follows confirms it was the one for notes.
  ASSERT_TRUE(d().Tap("removeBut.png", 1));
  ASSERT_TRUE(d().Sees("Remove Note Reference"));
  ASSERT_TRUE(d().Tap("Yes"));
  // The comparison covers names, values and order, so a field added or moved in the request fails
  // here.
  EXPECT_EQ(LastPost("RemoveCareReviewReference"),
            (Fields{{"CareReviewID", "9112"}, {"selectedRefID", ref}, {"StaffIndex", "102"}}));
  EXPECT_FALSE(d().Sees("Lying on left side. Turned onto back.")) << "the list is read again";
  EXPECT_EQ(d().Home()->Query("SELECT COUNT(*) FROM CareReviewNoteRef WHERE ReviewID = 9112").at(0).at(0), "0");

  // A note named otherwise than by a whole number has no picture fetched.
  d().Reset();
  State().StaffIndex = 102;
  // %2F is a slash, so the note's id reads ../x1, a path that would climb out of its folder if it
  // were used in a file name.
  d().Home()->Script("GetCRReferences", {.text = "..%2Fx1çA picture noteç01/01/2026ç9çÆ"});
  // The reply says that the note has an image. Without that, the absence of a picture request
  // would prove nothing about the id.
  d().Home()->Script("GetNoteDetails",
                     {.text = "01/01/2026 10:00çA picture.çAmy Holtç01/01/2026çWalter FennçHas Image!çÆ"});
  OpenSection(9112, 2, 0);
  // Opening the page can itself ask ShowImage.ashx for the resident's picture, so those requests
  // are dropped before the note is viewed.
  d().Home()->ClearRequests();
  ASSERT_TRUE(d().Tap("A picture note"));
  ASSERT_TRUE(d().Tap("View Note"));
  EXPECT_TRUE(d().Sees("A picture."));
  EXPECT_TRUE(d().Home()->RequestsFor("ShowImage.ashx").empty());

  // Nor a resident named so by the section's row.
  d().Reset();
  State().StaffIndex = 102;
  // The ninth field names the resident, here ../12 once decoded. The rest is an ordinary row, so
  // the section's texts still appear.
  d().Home()->Script(
      "GetCareReviewDetail",
      {.text = "1ç2çWalks with a frame.çKeep the frame near.çGuidance.çMobility and Fallsç-1ç-1ç..%2F12ç0ç0çÆ"});
  // A picture of client 12 left in the cache could spare the page a request and let the check pass
  // for the wrong reason. The requests are not cleared after opening this time, because the fetch
  // would happen during the opening.
  platform::RemoveFile(careplan::ResidentPictureFile({.clientId = "12"}), platform::Folder::Temporary);
  OpenSection(9112, 2, 0);
  EXPECT_TRUE(d().Sees("Walks with a frame."));
  EXPECT_TRUE(d().Home()->RequestsFor("ShowImage.ashx").empty());
}

// The review of Margaret O'Neill's pre-admission assessment.
TEST_F(SectionPageTest, AnAssessmentsReviewSendsTheTwinsAndLooksItsPictureUpUnderTheAssessmentsName) {
  auto& s = State();
  // Assessment mode and client 3 replace the fixture's resident and have to be set before the page
  // opens.
  s.AssessmentMode = 1;
  s.ClientID = "3";
  // The picture is in the cache under the assessment's own name.
  const std::string file = careplan::ResidentPictureFile({.clientId = "3", .assessment = true});
  // An empty name would be found in any picture's text, and the check for the cached picture would
  // then pass whatever was shown.
  ASSERT_FALSE(file.empty());
  platform::DisplayObject square = platform::NewRect(50, 50, 100, 100);
  square.SetFill(platform::colors::kWhite);
  // Writes a plain white square to the cache file, so the page has a picture to find without
  // asking the home. The square then leaves the screen, while the file stays.
  ASSERT_TRUE(square.Capture(platform::PathOf(file, platform::Folder::Temporary)));
  square.Remove();

  d().Open("careReview2",
           platform::MakeParams(
               {{"clientName", "Margaret O'Neill"}, {"careReviewID", 9503}, {"careReviewIndex", 2}, {"readOnly", 0}}));
  ASSERT_TRUE(d().Sees("Mobility and Falls"));
  EXPECT_FALSE(d().Home()->RequestsFor("GetAssessmentDetail").empty());
  // The ordinary commands must stay unsent: GetAssessmentDetail takes the place of
  // GetCareReviewDetail, and the picture comes from the cache.
  for (const char* command : {"GetCareReviewDetail", "GetCRReferences", "GetCRDocReferences",
                              "LogCareReviewAccess_CareReviewID", "ShowImage.ashx"})
    EXPECT_TRUE(d().Home()->RequestsFor(command).empty()) << command;
  EXPECT_FALSE(d().Sees("View Note") || d().Sees("View Document"));
  const std::vector<Seen> pictures = d().Pictures();
  EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [&](const Seen& p) {
    return p.text.find(file) != std::string::npos;
  })) << "the cached picture is shown";
  EXPECT_FALSE(d().Sees("Get Help") && d().Sees("Home")) << "the header offers Get Help alone";

  ASSERT_TRUE(d().Tap("Change..."));
  ASSERT_TRUE(driver::TapOnRow(d(), "LOW:"));  // now, left of the previous
  ASSERT_TRUE(d().Tap("Save Changes"));
  // c1 is the review, c2 the section, c3 the level and c4 the member of staff. LOW is sent as 2.
  EXPECT_EQ(LastPost("UpdateAssessmentReviewLVN"), (Fields{{"c1", "9503"}, {"c2", "2"}, {"c3", "2"}, {"c4", "102"}}));
  EXPECT_TRUE(d().Home()->RequestsFor("UpdateCareReviewLVN").empty());
  EXPECT_TRUE(d().Sees("   Low Need   "));
  // Puts the session back to ordinary residents for whatever runs next.
  s.AssessmentMode = 0;
}

// Adds the sections panel to the page fixture, keeping its session and helpers. The panel is
// reached from the begin page, not from a section.
class SectionsPanelTest : public SectionPageTest {
 protected:
  // Returns nothing because the ASSERT macros need a void function. The setting is scripted before
  // the page opens so that it is there when asked for.
  void OpenPanel(int review, int readOnly) {
    d().Home()->Script("GetSystemSetting", {.text = "1"});
    d().Open("careReviewBegin",
             platform::MakeParams({{"clientName", "Walter Fenn"}, {"careReviewID", review}, {"readOnly", readOnly}}));
    ASSERT_TRUE(d().Tap("showCRReview.png"));
    ASSERT_EQ(d().OverlayName(), "careReviewOverlay");
  }
};

TEST_F(SectionsPanelTest, ModifyingRemovesAndAddsSectionsAndSavesTheListInItsOrder) {
  OpenPanel(9112, 0);
  EXPECT_TRUE(d().Sees("Start of Review"));
  ASSERT_TRUE(d().Tap("Modify Sections"));
  ASSERT_TRUE(d().Sees("Modifying Sections"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(d().Sees("Start of Review")) << "only sections can be removed";
  ASSERT_TRUE(d().Tap("Add +"));
  ASSERT_TRUE(d().Sees("Adding Sections"));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("Spiritual Needs"));
  ASSERT_TRUE(d().Tap("Continence"));
  // Two choices are still unsaved at this point, so asking for more sections is refused until they
  // are saved.
  ASSERT_TRUE(d().Tap("Add +"));
  EXPECT_TRUE(d().Sees("Please save your changes before you add further sections."));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("Save"));
  ASSERT_TRUE(d().Sees("Save Changes?"));

  // The question's Yes, over the begin page's answers.
  Seen yes;
  // Each match overwrites the one before, so the last "Yes" in the list is kept, which is the
  // question's and not an answer on the page beneath.
  for (const Seen& t : d().Texts())
    if (t.text == "Yes") yes = t;
  // Taps the middle of the word: x and y are its corner, so with x 100 and w 40 the tap lands at
  // 120.
  d().TapAt(yes.x + yes.w / 2, yes.y + yes.h / 2);
  // The whole list travels in one field, fifteen ids with a semicolon after each, the last
  // included. A change of order fails as surely as a missing id.
  EXPECT_EQ(LastPost("SaveCRSections"), (Fields{{"StaffIndex", "102"},
                                                {"RSaveSections", "19;2;3;5;6;8;10;11;14;15;21;22;26;20;29;"},
                                                {"CareReviewID", "9112"}}));
  EXPECT_EQ(State().RecordsChanged.NumberOr(0), 1);
  EXPECT_TRUE(d().Sees("Modify Sections")) << "back to browsing";
  // Counted after the save and before the close, so the one extra request is the close's doing.
  const size_t details = d().Home()->RequestsFor("GetCareReviewDetail").size();
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().Home()->RequestsFor("GetCareReviewDetail").size(), details + 1) << "the page reads itself again";
}

TEST_F(SectionsPanelTest, ARefusedListOfSectionsToAddFreesThePanel) {
  OpenPanel(9112, 0);
  ASSERT_TRUE(d().Tap("Modify Sections"));
  ASSERT_TRUE(d().Tap("OK"));
  // Scripted once the panel is open, so the refusal meets the request for sections to add.
  d().Home()->Script("GetAddCRSections", {.text = "User Not Active"});
  ASSERT_TRUE(d().Tap("Add +"));
  ASSERT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy()) << "the guard is cleared after the alert";
  EXPECT_FALSE(d().Sees("Available Sections:"));
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_TRUE(d().Sees("Modify Sections"));
  // Nothing was saved, so the flag stays 0, where a saved list sets it to 1.
  EXPECT_EQ(State().RecordsChanged.NumberOr(0), 0);
}

TEST_F(SectionsPanelTest, ClosingThePanelWhileItsListFadesLeavesThePageFree) {
  OpenPanel(9112, 0);
  // Closed while the list fades out for modifying: the fade never ends.
  d().SetSettling(false);
  // With settling off, the tap returns while the fade is still running, and the short wait places
  // the close in the middle of it.
  ASSERT_TRUE(d().Tap("Modify Sections"));
  d().Wait(100);
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  // Settling comes back before the checks, so that "Next >>" can complete its change of page.
  d().SetSettling(true);
  ASSERT_EQ(d().OverlayName(), "");
  // The fade was cut off before its end, so the guard must not depend on the fade finishing; left
  // set, it would hold up navigation.
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("Next >>"));
  EXPECT_EQ(d().Scene(), "careReview2") << "the page still leads on";
}

TEST_F(SectionsPanelTest, AReadOnlyReviewListsItsSectionsAloneAndCannotBeModified) {
  OpenPanel(9012, 1);
  EXPECT_TRUE(d().Sees("Skin Integrity and Pressure Care"));
  EXPECT_FALSE(d().Sees("Start of Review") || d().Sees("End of Review"));
  EXPECT_FALSE(d().Sees("Modify Sections"));
  ASSERT_TRUE(d().Tap("Skin Integrity and Pressure Care"));
  EXPECT_EQ(d().Scene(), "careReview2");
  // The begin page reads the same command for itself, so the last request is the one taken. Its
  // second parameter is the section, 15 for the row just tapped.
  EXPECT_EQ(d().Home()->RequestsFor("GetCareReviewDetail").back().Param(2), "15");
  EXPECT_TRUE(d().Sees("Tissue Viability Plan"));
}

}  // namespace
}  // namespace driver
