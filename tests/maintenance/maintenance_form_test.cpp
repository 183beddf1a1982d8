// The maintenance form, for a new issue and for an issue of the list: the
// checks, the photo sent as it is shown (and the id that goes with the issue),
// answering and closing an issue, reopening it, stepping through the issues
// that follow, and the counts of the home changing with them.
#include "core/link/server_link.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/multiline_edits.h"
#include "platform/files.h"
#include "tests/launcher/fixture.h"

namespace maintenance {
namespace {

using launcher::StandIn;

class MaintenanceForm : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = core::State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
  }
  // The body of the last post of a command after the link's leading fields.
  std::string Sent(const std::string& command) const {
    std::string body = PostBody(command), lead = core::PostBody("");
    return body.starts_with(lead + "&") ? body.substr(lead.size() + 1) : "(not sent) " + body;
  }
  // A photo for the camera or the library to give next: a box 160 wide and
  // 120 high.
  static void QueuePhoto() {
    std::string photo = Drive().DataRoot() + "/issue_photo.jpg";
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(60, 160, 90));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    Drive().Run({"photo", photo});
  }
  // Takes the photo queued from the library, as a person touches the
  // picture area and answers "Load".
  static void LoadPhoto() {
    ASSERT_TRUE(Drive().Tap("Images/blankImage6.png"));
    ASSERT_TRUE(SeesAlert("Take or Load a Photo"));
    ASSERT_TRUE(Drive().Tap("Load"));
    Drive().Wait(400);
  }
  static double TurnOf(const std::string& picture) {
    for (const auto& p : Drive().Pictures())
      if (p.text.find(picture) != std::string::npos) return p.object.Rotation();
    return -1;
  }
  static void Describe(const std::string& text) {
    ASSERT_TRUE(Drive().Tap("Edit"));
    core::MultiLineEditorBox().SetText("");
    Drive().Type(text);
    Drive().Tap("OK");
  }
  // A short notice, which stands on the stage above every scene.
  static bool SeesNotice(const std::string& words) {
    platform::DisplayObject root = platform::StageRoot();
    for (int i = 0; i < root.NumChildren(); ++i) {
      platform::DisplayObject notice = root.Child(i);
      if (notice.Name() != "toast") continue;
      for (int j = 0; j < notice.NumChildren(); ++j)
        if (notice.Child(j).Text().find(words) != std::string::npos) return true;
    }
    return false;
  }
  static std::string Stored(const std::string& query) { return Home().Query(query).at(0).at(0); }
  // The count written on the badge beside a tile of the maintenance home.
  static std::string CountBeside(const std::string& caption) {
    double y = -1;
    for (const auto& t : Drive().Texts())
      if (t.text == caption) y = t.y + t.h / 2;
    for (const auto& t : Drive().Texts())
      if (t.x < 400 && std::abs(t.y + t.h / 2 - y) < 4) return t.text;
    return "?";
  }
};

TEST_F(MaintenanceForm, ANewIssueIsCheckedAskedForAndPostedWithItsPhoto) {
  OpenFresh("maintenanceIssues");
  EXPECT_EQ(CountBeside("New Issues!"), "3");
  Drive().Tap("New Issue");
  ASSERT_EQ(Drive().Scene(), "maintenanceLogIssue");
  EXPECT_TRUE(Drive().Sees("Log a Maintenance Issue...") && Drive().Sees("Low"));

  // An empty location is refused before the description is looked at; a
  // location of blanks passes.
  Drive().Tap("Log Issue");
  EXPECT_TRUE(SeesAlert("No Locaton Entered", "You need to enter a location of the issue."));
  Drive().Tap("OK");
  core::CoolEdit_SetText("txtLocation", "  ");
  Drive().Tap("Log Issue");
  EXPECT_TRUE(SeesAlert("No Further Details", "You need to enter some detail about the issue."));
  Drive().Tap("OK");

  // A photo goes up at once, as the staff member's.
  QueuePhoto();
  LoadPhoto();
  auto upload = Home().RequestsFor("twSaveImage.aspx");
  ASSERT_EQ(upload.size(), 1u);
  EXPECT_EQ(upload[0].Query("ImageType"), "MainIssuePic");
  EXPECT_EQ(upload[0].Query("ImageID"), "101");
  EXPECT_EQ(upload[0].Query("CompressionRate"), "1");
  std::string photoId = Stored("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'MainIssuePic'");

  core::CoolEdit_SetText("txtLocation", "Rowan Wing & lift");
  Describe("Lift stops an inch below the floor.");
  ASSERT_TRUE(Drive().Tap("Low"));
  ASSERT_TRUE(Drive().Tap("Urgent"));
  Drive().Tap("Log Issue");
  ASSERT_TRUE(SeesAlert("Save Issue?", "Are you sure the information entered is correct?"));
  Drive().Tap("No");
  EXPECT_EQ(Sent("UpdateMaintenanceIssue"), "(not sent) ");
  Drive().Tap("Log Issue");
  Drive().Tap("Yes");
  EXPECT_EQ(Sent("UpdateMaintenanceIssue"),
            "StaffIndex=101&Location=Rowan%20Wing%20%26%20lift&FurtherDetails=Lift%20stops%20an%20inch%20below%20the%"
            "20floor%2e&Priority=Urgent&ImageID=" +
                photoId);
  EXPECT_TRUE(SeesNotice("Your maintenance issue has been saved."));

  // Back at the home, which counts it: new, and urgent.
  ASSERT_EQ(Drive().Scene(), "maintenanceIssues");
  EXPECT_EQ(CountBeside("New Issues!"), "4");
  EXPECT_EQ(CountBeside("Urgent Priority"), "2");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM Picture WHERE ImageType = 'Maintenance' AND ImageID = "
                   "(SELECT MAX(IssueID) FROM MaintenanceIssue)"),
            "1");
}

TEST_F(MaintenanceForm, ThePhotoIdIsNoneRemovedOrTheLastUploadsAndTheTurnIsKept) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string imageId;  // "last": the id of the last upload
  };
  const Case cases[] = {
      {"never chosen", [] {}, "0"},
      {"chosen and removed",
       [] {
         QueuePhoto();
         LoadPhoto();
         ASSERT_TRUE(Drive().Tap("Remove"));
       },
       "-1"},
      {"cancelled after a removal",
       [] {
         QueuePhoto();
         LoadPhoto();
         ASSERT_TRUE(Drive().Tap("Remove"));
         LoadPhoto();  // nothing queued: the library is left without a photo
       },
       "-1"},
      {"removed and chosen again",
       [] {
         QueuePhoto();
         LoadPhoto();
         ASSERT_TRUE(Drive().Tap("Remove"));
         QueuePhoto();
         LoadPhoto();
       },
       "last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFresh("maintenanceLogIssue");
    c.act();
    core::CoolEdit_SetText("txtLocation", "Garden room");
    Describe("Door sticks.");
    Drive().Tap("Log Issue");
    Drive().Tap("Yes");
    std::string expected =
        c.imageId == "last" ? Stored("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'MainIssuePic'") : c.imageId;
    EXPECT_EQ(Sent("UpdateMaintenanceIssue"),
              "StaffIndex=101&Location=Garden%20room&FurtherDetails=Door%20sticks%2e&Priority=Low&ImageID=" + expected);
  }

  // A turn stays through a removal and is the turn the next photo is sent
  // at; four turns make none.
  OpenFresh("maintenanceLogIssue");
  QueuePhoto();
  LoadPhoto();
  ASSERT_TRUE(Drive().Tap("Rotate"));
  ASSERT_TRUE(Drive().Tap("Remove"));
  EXPECT_EQ(TurnOf("blankImage6"), 90);
  QueuePhoto();
  LoadPhoto();
  EXPECT_EQ(TurnOf("picTag101_t.jpg"), 90);
  platform::DisplayObject sent =
      platform::NewImageFile(platform::PathOf("picTag101_C.png", platform::Folder::Temporary));
  EXPECT_EQ(sent.Width(), 120);
  EXPECT_EQ(sent.Height(), 160);
  sent.Remove();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Drive().Tap("Rotate"));
  EXPECT_EQ(TurnOf("picTag101_t.jpg"), 0);
}

TEST_F(MaintenanceForm, AnUploadReplyThatIsNoNumberGivesNoIdAndSaysSo) {
  for (const char* reply : {"Error: disk full", "User Not Active"}) {
    SCOPED_TRACE(reply);
    Home().Script("twSaveImage.aspx", {.text = reply, .times = 1});
    OpenFresh("maintenanceLogIssue");
    QueuePhoto();
    LoadPhoto();
    bool refused = std::string(reply) == "User Not Active";
    EXPECT_TRUE(refused ? SeesAlert("Account Not Active")
                        : SeesAlert("unknown Error",
                                    "There was an unknown error saving your record.  Please contact support."));
    Drive().Tap("OK");
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    // The photo still shows; the issue goes without it.
    EXPECT_TRUE(Drive().Sees("Remove"));
    core::CoolEdit_SetText("txtLocation", "Kitchen");
    Describe("Tap drips.");
    Drive().Tap("Log Issue");
    Drive().Tap("Yes");
    EXPECT_TRUE(Sent("UpdateMaintenanceIssue").ends_with("&ImageID=-1"));
  }
  // A refused save keeps the form for another try.
  Home().Script("UpdateMaintenanceIssue", {.text = "Database busy", .times = 1});
  OpenFresh("maintenanceLogIssue");
  core::CoolEdit_SetText("txtLocation", "Kitchen");
  Describe("Tap drips.");
  Drive().Tap("Log Issue");
  Drive().Tap("Yes");
  EXPECT_TRUE(SeesAlert("unknown Error"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "maintenanceLogIssue");
  EXPECT_EQ(core::CoolEdit_GetText("txtLocation"), "Kitchen");
}

// An update on its way holds the screen; refused, it frees the screen with
// the issue as it was, to save again.
TEST_F(MaintenanceForm, AnUpdateOnItsWayHoldsTheScreenAndARefusalFreesIt) {
  OpenFresh("maintenanceIssues");
  Drive().Tap("New Issues!");
  ASSERT_TRUE(Drive().Tap("Willow Wing corridor"));
  Drive().Tap("Continue");
  ASSERT_EQ(Drive().Scene(), "maintenanceViewIssue");
  Home().Script("UpdateMaintenanceIssue2", {.text = "Database busy", .lateMs = 3000, .times = 1});
  ASSERT_TRUE(Drive().TapAndWatch("Update Issue", 100));
  for (int i = 0; i < 5000 && Home().HeldReplies() < 1; ++i) platform::ProcessEvents(2);
  ASSERT_EQ(Home().HeldReplies(), 1);
  EXPECT_TRUE(core::State().HaltNav.Truthy());
  Drive().Wait(4000);
  EXPECT_TRUE(SeesAlert("unknown Error"));
  Drive().Tap("OK");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(Drive().Sees("Fire door to the stairs does not close by itself."));
  Drive().Tap("Update Issue");
  EXPECT_TRUE(SeesNotice("Your maintenance issue has been saved."));
  EXPECT_EQ(Count("UpdateMaintenanceIssue2"), 2u);
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

// From the new issues to the fire door, answered and closed, then open again.
TEST_F(MaintenanceForm, AnIssueIsAnsweredClosedAndReopenedAndTheCountsFollow) {
  OpenFresh("maintenanceIssues");
  EXPECT_EQ(CountBeside("Urgent Priority"), "1");
  Drive().Tap("New Issues!");
  ASSERT_EQ(Drive().Scene(), "maintenanceIssuesView");
  ASSERT_TRUE(Drive().Tap("Willow Wing corridor"));
  Drive().Tap("Continue");
  ASSERT_EQ(Drive().Scene(), "maintenanceViewIssue");
  EXPECT_EQ(Home().RequestsFor("Maintenance_GetSpecificIssue").back().Param(1), "15");
  EXPECT_TRUE(Drive().Sees("Fire door to the stairs does not close by itself.") && Drive().Sees("Helen Marsh"));
  EXPECT_TRUE(Drive().Sees("Update Issue") && Drive().Sees("Next >>"));
  EXPECT_FALSE(Drive().Sees("Closed By:"));

  ASSERT_TRUE(Drive().Tap("Open"));
  ASSERT_TRUE(Drive().Tap("Closed"));
  ASSERT_TRUE(Drive().Tap("Edit", 2));
  core::MultiLineEditorBox().SetText("");
  Drive().Type("Closer adjusted.");
  Drive().Tap("OK");
  Drive().Tap("Update Issue");
  // No question: saved at once, then read again, now closed.
  EXPECT_EQ(Sent("UpdateMaintenanceIssue2"),
            "IssueID=15&StaffIndex=101&Location=Willow%20Wing%20corridor&FurtherDetails=Fire%20door%20to%20the%"
            "20stairs%20does%20not%20close%20by%20itself%2e&Priority=Urgent&CurrentStatus=Closed&Response=Closer%"
            "20adjusted%2e");
  EXPECT_TRUE(SeesNotice("Your maintenance issue has been saved."));
  EXPECT_FALSE(SeesAlert("Closed Issue"));
  EXPECT_TRUE(Drive().Sees("Re-Open") && Drive().Sees("Closed By:") && Drive().Sees("Amy Holt"));
  EXPECT_FALSE(Drive().Sees("Update Issue"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());

  Drive().Tap("Re-Open");
  EXPECT_EQ(Sent("ReopenMaintenanceIssue"), "IssueID=15&StaffIndex=101");
  EXPECT_TRUE(Drive().Sees("Update Issue") && Drive().Sees("Closer adjusted."));
  EXPECT_FALSE(Drive().Sees("Closed By:"));

  // Closed again, and the home counts one urgent issue fewer; no longer new.
  ASSERT_TRUE(Drive().Tap("Open"));
  ASSERT_TRUE(Drive().Tap("Closed"));
  Drive().Tap("Update Issue");
  ASSERT_TRUE(Drive().Tap("Images/backIcon.png"));
  ASSERT_EQ(Drive().Scene(), "maintenanceIssuesView");
  ASSERT_TRUE(Drive().Tap("Images/backIcon.png"));
  ASSERT_EQ(Drive().Scene(), "maintenanceIssues");
  EXPECT_EQ(CountBeside("Urgent Priority"), "0");
  EXPECT_EQ(CountBeside("New Issues!"), "2");
}

TEST_F(MaintenanceForm, NextStepsThroughTheIssuesBelowSavingOnlyOpenOnes) {
  // The closed garden room first: told once that it is closed.
  OpenFresh("maintenanceViewIssue", platform::MakeParams({{"ItemSelectedID", "21"}, {"IssueList", "7;24;"}}));
  EXPECT_TRUE(SeesAlert("Closed Issue", "This issue cannot be changed unless it is reopened first."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Re-Open") && Drive().Sees("Closed By:"));
  // Typed into a closed issue and stepped on: nothing is saved.
  core::CoolEdit_SetText("txtLocation", "Somewhere else");
  Drive().Tap("Next >>");
  EXPECT_EQ(Count("UpdateMaintenanceIssue2"), 0u);
  EXPECT_EQ(Home().RequestsFor("Maintenance_GetSpecificIssue").back().Param(1), "7");
  EXPECT_TRUE(Drive().Sees("Rowan Wing, Room 4") && Drive().Sees("Next >>"));

  // An open issue with no description neither saves nor steps.
  core::SetMultiLineTextById("issueDescription", "");
  Drive().Tap("Next >>");
  EXPECT_TRUE(SeesAlert("No Further Details"));
  Drive().Tap("OK");
  EXPECT_EQ(Count("UpdateMaintenanceIssue2"), 0u);
  core::SetMultiLineTextById("issueDescription", "Hot tap drips all night.");
  Drive().Tap("Next >>");
  EXPECT_TRUE(Sent("UpdateMaintenanceIssue2").starts_with("IssueID=7&"));
  EXPECT_TRUE(Sent("UpdateMaintenanceIssue2").ends_with("&CurrentStatus=Open&Response="));
  // The last issue of the list offers no "Next >>".
  EXPECT_TRUE(Drive().Sees("Rowan Wing, Room 9"));
  EXPECT_FALSE(Drive().Sees("Next >>"));

  // An issue the home no longer has: said, and back to the list.
  StandIn list("maintenanceIssuesView");
  Drive().Open("maintenanceIssuesView");
  OpenFresh("maintenanceViewIssue", platform::MakeParams({{"ItemSelectedID", "999"}, {"IssueList", ""}}));
  EXPECT_TRUE(SeesAlert("No Maintenance Issue", "No maintenance issue matches your search criteria."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "maintenanceIssuesView");
}

}  // namespace
}  // namespace maintenance
