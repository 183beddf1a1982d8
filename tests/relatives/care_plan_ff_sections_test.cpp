// The sections of the older relatives' care plan, each reached through the
// family's section menu as Susan Carr reaches them: what each shows of her
// mother's record, that none offers editing beyond what the account is
// granted, and the one save, the life history's.
#include <optional>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "platform/stage.h"
#include "tests/relatives/relatives_fixture.h"
#include "tests/support/page.h"

namespace relatives {
namespace {

using core::State;

// Walks the sections of the family's care plan one by one and checks both what the page draws and
// what the home was asked for. The set-up grants every part and puts eight levels in State().FF,
// which a test may replace before it opens a scene. Reach goes the family's way, from the
// container through the menu to a section, while OpenFresh enters a scene directly, and the tests
// use it to build a section again with a new level or reply. Home().Script puts a reply in place
// before the page asks for it; afterwards RequestsFor and Params tell what was sent.
class FamilySections : public RelativesTest {
 protected:
  void SetUp() override {
    RelativesTest::SetUp();
    // The older sections follow the account's levels; the home answers
    // what its configuration grants, here every part.
    GrantEveryPart();
    // A level belongs to a section by its place in the list: the second is the life history's and
    // the eighth the notes', as the tests below show by changing just those. The fifth section
    // picture is matched to the fourth place, so places and picture numbers do not run together to
    // the end.
    State().FF = platform::List{"1", "2", "1", "1", "1", "1", "1", "2"};
  }
  static bool SeesPicture(const std::string& name) { return driver::SeesPicture(Drive(), name); }
  // From the container, by the section's picture in the family's menu.
  static void Reach(const std::string& picture, const std::string& scene) {
    OpenFresh("ffCarePlan");
    // The caption is put together from the session's own word for care, so the walk still finds it
    // if that wording is configured differently. An ASSERT that fails in this helper ends the
    // helper alone; the calling test then runs on from whatever page is showing.
    ASSERT_TRUE(Drive().Tap(State().CareNoun.Text() + " Plan Options"));
    ASSERT_EQ(Drive().OverlayName(), "carePlanOverlayFF");
    ASSERT_TRUE(Drive().Tap(picture));
    ASSERT_EQ(Drive().Scene(), scene);
    // HaltNav still raised here would mean that the section had not finished loading, and the
    // page's controls would not answer.
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
  // Whether the text shows anywhere on the page, scrolled through from its
  // top a little at a time.
  static bool SeenScrolling(const std::string& text) {
    // The search goes downwards from wherever the page stands and does not return to the top, so a
    // test that looks for several captions must name them in the order they come down the page.
    // Each drag moves 250 up the screen, twelve in all, and the page stays where the text was
    // found.
    for (int i = 0; i < 12; ++i) {
      if (Drive().Sees(text)) return true;
      Drive().Drag(512, 600, 512, 350);
    }
    // Looks once more, because what the twelfth drag brought into view has not been checked inside
    // the loop.
    return Drive().Sees(text);
  }
  // Gives one list for each request of the command, holding its first four parameters. Parameters
  // are numbered from 1 and the list from 0, so Params(c).back()[0] is Param(1) of the latest
  // request. A parameter the command does not carry is expected to read as empty.
  static std::vector<std::vector<std::string>> Params(const std::string& command) {
    std::vector<std::vector<std::string>> sent;
    for (const auto& r : Home().RequestsFor(command)) {
      std::vector<std::string> p;
      for (int i = 1; i <= 4; ++i) p.push_back(r.Param(i));
      sent.push_back(p);
    }
    return sent;
  }
};

TEST_F(FamilySections, PersonalDetailsAreReadFromTheirOwnReplyWithTheCachedPicture) {
  Reach("CPButton1.png", "carePlan_personalDetailsFF");
  EXPECT_TRUE(Home().RequestsFor("GetCarePlan_Client").size() == 1) << "only the container asks for the card";
  EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Active"));
  for (const char* caption :
       {"Core Details", "Sex:", "Date of Birth:", "Last Updated:", "Preferred Sex of Carer:", "Primary Carer:"})
    EXPECT_TRUE(Drive().Sees(caption)) << caption;
  // These lie further down than the first screen. Their order here is that of the page, since
  // SeenScrolling does not go back up.
  for (const char* caption : {"Medical Diagnosis:", "Personal Appearance", "Historical Details"})
    EXPECT_TRUE(SeenScrolling(caption)) << caption;
  EXPECT_FALSE(Drive().Sees("Death / Leaving Details"));
  EXPECT_FALSE(Drive().Sees("Treatment Escalation Plan")) << "the staff page's plan is not the family's";
  EXPECT_FALSE(Drive().Sees("Edit"));
  EXPECT_EQ(Home().RequestsFor("ShowImage.ashx").size(), 1u);

  // Entered again, the cached picture is shown without a download.
  OpenFresh("carePlan_personalDetailsFF");
  EXPECT_TRUE(Drive().Sees("Core Details"));
  // The count runs on over OpenFresh, so 1 here still means the download of the first entry and
  // that the second added none.
  EXPECT_EQ(Home().RequestsFor("ShowImage.ashx").size(), 1u);

  // A refused reply: the alert and the frame alone, still usable.
  Home().Script("GetCarePlan_PersonalDetails", {.text = "User Not Active", .times = 1});
  // The scripted refusal is used up by this one entry, which asks for the details as it opens.
  OpenFresh("carePlan_personalDetailsFF");
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  core::ClearDialogs();
  EXPECT_FALSE(Drive().Sees("Core Details"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

// A historic resident heads the page with how she left, by death or not;
// the custom fields in use follow at its foot.
TEST_F(FamilySections, AHistoricResidentsPageSaysHowSheLeft) {
  auto reply = [](const std::string& dod) {
    // The page finds its values by position, so all 62 fields are sent, the unused ones empty. The
    // separator is put before each field but the first: the name in field 0 and the date of birth
    // in field 10 therefore stand ten separators apart.
    std::vector<std::string> f(62);
    f[0] = "Edith Carr";
    f[10] = "19/11/1939";
    // This is the one field that differs between the two replies below. Left empty, the page
    // speaks of leaving and its reason; with a date, it speaks of death and its cause, although
    // both the leaving reason and the cause are in the row each time.
    f[11] = dod;
    f[46] = "Tea with two sugars";
    f[47] = "Brass bands";
    f[48] = "Blue";
    f[49] = "Not used";
    f[51] = "0";
    f[52] = "01/12/2026";
    f[53] = "Moved nearer her son";
    f[54] = "Pneumonia";
    // Fields 55 to 58 are the captions of the custom answers in 46 to 49, paired in order:
    // "Colour" in 57 goes with "Blue" in 48.
    f[55] = "Drinks";
    f[56] = "Music";
    f[57] = "Colour";
    f[58] = "Fourth";
    // The number of custom fields in use. At 3 the fourth pair, "Fourth" with "Not used", is sent
    // but must not be drawn.
    f[60] = "3";
    std::string row;
    for (size_t i = 0; i < f.size(); ++i) row += (i ? "ç" : "") + f[i];
    return row;
  };
  Home().Script("GetCarePlan_PersonalDetails", {.text = reply(""), .times = 1});
  OpenFresh("carePlan_personalDetailsFF");
  EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Historic"));
  EXPECT_TRUE(Drive().Sees("Death / Leaving Details") && Drive().Sees("Leaving Date:"));
  EXPECT_TRUE(Drive().Sees("Moved nearer her son"));
  EXPECT_FALSE(Drive().Sees("Date of Death:"));
  // Scrolling to the last caption in use brings the foot of the page into view, which is where its
  // answer, and a fourth field if there were one, would be seen.
  EXPECT_TRUE(SeenScrolling("Colour"));
  EXPECT_TRUE(Drive().Sees("Blue"));
  EXPECT_FALSE(Drive().Sees("Fourth")) << "three custom fields in use";

  Home().Script("GetCarePlan_PersonalDetails", {.text = reply("05/12/2026"), .times = 1});
  OpenFresh("carePlan_personalDetailsFF");
  EXPECT_TRUE(Drive().Sees("Date of Death:") && Drive().Sees("Pneumonia"));
  EXPECT_FALSE(Drive().Sees("Leaving Date:"));
}

// Goes through the view at both levels, then the editor from an empty save to a stored answer, and
// back to the view. The steps build on each other: the sentence typed in the middle is what the
// request, the home's table and the view are each checked for.
TEST_F(FamilySections, TheLifeHistoryOffersEditingOnlyAtLevelTwoAndSavesTheAnswer) {
  // Level 1: read only.
  State().FF = platform::List{"1", "1", "1", "1", "1", "1", "1", "2"};
  Reach("CPButton2.png", "carePlan_LifeHistoryFF");
  EXPECT_TRUE(Drive().Sees("Working Life"));
  EXPECT_TRUE(SeenScrolling("Shop assistant at the Co-op on Saturdays, from the age of fourteen."));
  EXPECT_FALSE(SeesPicture("EditButtonMedium.png"));

  State().FF = platform::List{"1", "2", "1", "1", "1", "1", "1", "2"};
  // The view is entered again after the level is raised, so that it is built with level 2 and
  // draws its edit button.
  OpenFresh("carePlan_LifeHistoryFF");
  ASSERT_TRUE(Drive().Tap("EditButtonMedium.png"));
  ASSERT_EQ(Drive().Scene(), "carePlan_LifeHistoryEditFF");
  EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939")) << "the editor's line has no status";
  EXPECT_FALSE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Active"));
  // Tap answers false where nothing with that caption can be tapped, which serves here as the
  // check that the menu's button is absent.
  EXPECT_FALSE(Drive().Tap(State().CareNoun.Text() + " Plan Options")) << "the editor has no section menu";
  ASSERT_TRUE(Drive().Tap("CPButton2.png"));
  EXPECT_EQ(Drive().OverlayName(), "") << "its picture opens nothing";

  // Nothing is chosen yet, so this press may only raise the alert. The count of exactly one
  // SaveLifeHistory further down also covers it: a request sent from here would make two.
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  EXPECT_TRUE(Drive().Sees("No Section Selected"));
  ASSERT_TRUE(Drive().Tap("OK"));
  ASSERT_TRUE(Drive().Tap("Working Life"));
  ASSERT_TRUE(Drive().Tap("What was your first job?"));
  ASSERT_TRUE(Drive().Tap("EditButtonSmall.png"));
  // The text is added at the end of the answer already there, hence the space it begins with:
  // "...of fourteen." becomes "...of fourteen. Then the mill."
  ASSERT_TRUE(Drive().Type(" Then the mill."));
  // Closes the typing alone. The answer goes to the home after Save Changes and the Yes to its
  // question.
  ASSERT_TRUE(Drive().Tap("OK"));
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  ASSERT_TRUE(Drive().Sees("Are you sure the information entered is correct?"));
  ASSERT_TRUE(Drive().Tap("Yes"));
  auto sent = Home().RequestsFor("SaveLifeHistory");
  ASSERT_EQ(sent.size(), 1u);
  // The whole body is compared, so the order of the parameters, the escaping of the answer and the
  // absence of any other parameter all count. A field added to the save must be added here too.
  EXPECT_EQ(sent[0].body,
            "SiteCode=" + std::string(kSusansIdentity) +
                "&DeviceName=Device1&SystemCode=TWLau&txtClientID=7&txtSectionID=7&txtQuestion=18"
                "&txtResponse=" +
                platform::EscapeForServer(
                    "Shop assistant at the Co-op on Saturdays, from the age of fourteen. Then the mill.") +
                "&txtStaffID=9001");
  // The request shows what was sent, this what the home kept: the answer unescaped again, in place
  // of the old one under question 18.
  EXPECT_EQ(Home().Query("SELECT Response FROM QuestionnaireAnswer WHERE ClientID = 7 AND QuestionID = 18")[0][0],
            "Shop assistant at the Co-op on Saturdays, from the age of fourteen. Then the mill.");
  // A save puts the editor back to its opening state, so a further answer needs its section and
  // question chosen anew.
  EXPECT_TRUE(Drive().Sees("Please select a Section and then select a Question."));

  // "Care Plan" asks first, then leads back to the view.
  ASSERT_TRUE(Drive().Tap("Care Plan"));
  ASSERT_TRUE(Drive().Sees("Have you saved all your changes?"));
  ASSERT_TRUE(Drive().Tap("No"));
  EXPECT_EQ(Drive().Scene(), "carePlan_LifeHistoryEditFF");
  ASSERT_TRUE(Drive().Tap("Care Plan"));
  ASSERT_TRUE(Drive().Tap("Yes"));
  EXPECT_EQ(Drive().Scene(), "carePlan_LifeHistoryFF");
  // The view reads the answers from the home when it is entered, so the added sentence shows that
  // the save came round in full.
  EXPECT_TRUE(SeenScrolling("Shop assistant at the Co-op on Saturdays, from the age of fourteen. Then the mill."));
}

TEST_F(FamilySections, TheSecondLifeHistoryViewOpensItsMenuFromTheLeftEdge) {
  OpenFresh("carePlan_AboutMeFF");
  EXPECT_TRUE(Drive().Sees("Working Life"));
  // One request for the answers on entry; a second would mean that the view loads itself twice.
  EXPECT_EQ(Home().RequestsFor("GetCarePlan_LifeHistory").size(), 1u);
  EXPECT_FALSE(Drive().Tap(State().CareNoun.Text() + " Plan Options"));
  ASSERT_TRUE(Drive().Tap("showCPSections.png"));
  EXPECT_EQ(Drive().OverlayName(), "carePlanOverlayFF");

  // A refused answer list: the alert, nothing drawn, the frame usable.
  core::ClearDialogs();
  Home().Script("GetCarePlan_LifeHistory", {.text = "User Not Active", .times = 1});
  // The refusal is tried on the first view, which asks for its answers by the same command.
  OpenFresh("carePlan_LifeHistoryFF");
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  core::ClearDialogs();
  EXPECT_FALSE(Drive().Sees("Working Life"));
  // The refusal arrives where the answers would, so its text must not be drawn as if it were one.
  EXPECT_FALSE(Drive().Sees("User Not Active"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(FamilySections, TheCareReviewIsHandedOverReadOnlyOrTheFrameStays) {
  // The menu leads to an entry scene, carePlan_loadCareReviewFF, which asks for the latest
  // completed review and hands over to careReviewBegin. When all goes well the walk therefore ends
  // on the review and not on the entry.
  Reach("CPButton5.png", "careReviewBegin");
  auto begins = Home().RequestsFor("GetCareReviewDetail");
  ASSERT_FALSE(begins.empty()) << "the review's first page is read";
  EXPECT_TRUE(Home().RequestsFor("GetCarePlan_Client").size() == 1) << "the entry names the resident itself";

  // No completed review: the alert, and the frame with the resident line.
  for (const std::string id : {"0", "-1", ""}) {
    // The review's number is the last of the four fields. Zero, a negative number and an empty
    // field all stand for no review; in the last case the reply simply ends on its separator.
    Home().Script("GetCarePlan_LatestCareReview", {.text = "Edith Carrç19/11/1939ç1ç" + id, .times = 1});
    Reach("CPButton5.png", "carePlan_loadCareReviewFF");
    EXPECT_TRUE(Drive().Sees("No Care Review")) << id;
    EXPECT_TRUE(
        Drive().Sees("There is no completed care review on the system for this " + State().ResidentNounL.Text() + "."));
    core::ClearDialogs();
    EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Active"));
    EXPECT_FALSE(State().HaltNav.Truthy());
  }

  // The review refuses to open and steps back by itself: the entry stays
  // in its frame instead of handing over again.
  Home().Script("LogCareReviewAccess_CareReviewID", {.text = "FAILED"});
  // Counted as a difference, because the walk at the top of this test has already opened a review.
  size_t before = Home().RequestsFor("LogCareReviewAccess_CareReviewID").size();
  Reach("CPButton5.png", "carePlan_loadCareReviewFF");
  EXPECT_EQ(Drive().Scene(), "carePlan_loadCareReviewFF");
  EXPECT_EQ(Home().RequestsFor("LogCareReviewAccess_CareReviewID").size(), before + 1) << "handed over once only";
  EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Active"));
}

TEST_F(FamilySections, RiskAssessmentsAreLaidOutForTheirKindsAndOfferNoEditing) {
  Reach("CPButton6.png", "carePlan_riskAssessmentsFF");
  EXPECT_TRUE(SeesPicture("CPButtonBlank.png"));
  EXPECT_TRUE(Drive().Sees("Risk Assessments")) << "the blank picture's caption";
  EXPECT_TRUE(Drive().Sees("Select Risk Assessment:"));
  EXPECT_FALSE(SeesPicture("addRecord.png"));
  // The field, then the kind's line in its list.
  auto choose = [](const std::string& kind) {
    ASSERT_TRUE(driver::TapField(Drive(), "Select Risk Assessment:"));
    ASSERT_TRUE(Drive().Tap(kind));
  };
  choose("Falls Risk Assessment");
  // The first parameter is the code of the chosen kind, 9 for falls and 37 for bed rails. The
  // latest request is read, since each choice in the list sends another.
  EXPECT_EQ(Params("GetRiskAssessment").back()[0], "9");
  EXPECT_TRUE(Drive().Sees("Care Plan Assessment Score"));
  EXPECT_FALSE(SeesPicture("addRecord.png"));

  // A bed rail check is asked for and draws nothing.
  choose("Bed Rail Risk Assessment");
  EXPECT_EQ(Params("GetRiskAssessment").back()[0], "37");
  // The falls assessment was on the page a moment ago, so its score heading must have been cleared
  // away as well.
  EXPECT_FALSE(Drive().Sees("Care Plan Assessment Score"));
  EXPECT_EQ(Drive().Scene(), "carePlan_riskAssessmentsFF") << "no form of the home's is opened";

  // Six categories: the total sums all six, though five slots show.
  std::string rows;
  // Each row ends with Æ and its fields are parted by ç, the first reading "Cat 1çQuestion
  // 1ç2ç1ç2çHIGHÆ". The other five leave the last field empty.
  for (int c = 0; c < 6; ++c)
    rows += "Cat " + std::to_string(c + 1) + "çQuestion " + std::to_string(c + 1) + "ç2ç1ç2ç" + (c == 0 ? "HIGH" : "") +
            "Æ";
  Home().Script("GetRiskAssessment", {.text = rows, .times = 1});
  choose("Falls Risk Assessment");
  // The five slots on show add up to 10. The 12 comes from six categories at 2 each, so it can
  // appear only if the sixth is counted without a slot of its own.
  EXPECT_TRUE(
      Drive().Sees("(A)   2    +     (B)   2    +     (C)   2    +     (D)   2    +     (E)   2    =   Total  12"));
  EXPECT_TRUE(SeenScrolling("Total for Cat 6"));
}

TEST_F(FamilySections, VisitsAndMedicinesAreListedWithoutAnyEditing) {
  Reach("CPButton7.png", "carePlan_MedicalVisitsFF");
  EXPECT_TRUE(Drive().Sees("Visit Date:") && Drive().Sees("Follow Up Action:"));
  EXPECT_FALSE(Drive().Sees("Entered By:")) << "who wrote a visit down is not shown";
  EXPECT_FALSE(SeesPicture("addRecord.png"));

  // Moves from one section to the next without the container: the section's own picture opens the
  // menu, and the menu's row leads on.
  ASSERT_TRUE(Drive().Tap("CPButton7.png"));
  ASSERT_TRUE(Drive().Tap("CPButton8.png"));
  ASSERT_EQ(Drive().Scene(), "carePlan_MedicationProfileFF");
  EXPECT_EQ(Params("GetMedicationProfile").back()[1], "-1");
  const std::string noun = State().ResidentNoun.Text();
  EXPECT_TRUE(Drive().Sees("Active Medication for this " + noun));
  EXPECT_FALSE(SeesPicture("EditButtonMedium.png"));
  // A line 100 high in three columns, each read down: the dates and type,
  // the medicine, its strength and PRN, then the doses and the reason.
  auto at = [](const std::string& caption) {
    std::optional<driver::Seen> seen = driver::FindText(Drive(), caption);
    EXPECT_TRUE(seen) << caption;
    // A caption that is not found has failed the EXPECT above, and an empty place is returned so
    // that the comparisons below can still run. ASSERT cannot be used here, as it needs a function
    // that returns nothing.
    return seen.value_or(driver::Seen{});
  };
  const driver::Seen start = at("Start Date:"), end = at("End Date:"), type = at("Medication Type:");
  const driver::Seen medicine = at("Medicine:"), strength = at("Strength:"), prn = at("PRN:");
  const driver::Seen dose = at("Dose:"), reason = at("Reason:");
  // The same x puts captions in one column, and the growing y below gives the order in which the
  // column is read.
  for (const driver::Seen* left : {&end, &type}) EXPECT_EQ(left->x, start.x) << left->text;
  EXPECT_LT(start.y, end.y);
  EXPECT_LT(end.y, type.y);
  for (const driver::Seen* middle : {&strength, &prn}) EXPECT_EQ(middle->x, medicine.x) << middle->text;
  EXPECT_EQ(medicine.y, start.y);
  EXPECT_GT(medicine.x, start.x + 200);
  EXPECT_EQ(dose.x, reason.x);
  EXPECT_GT(dose.x, medicine.x + 200);
  // Asks for the second "Start Date:" on the page, which belongs to the next medicine. The
  // distance between the two is the height of a line.
  std::optional<driver::Seen> next = driver::FindText(Drive(), "Start Date:", 2);
  ASSERT_TRUE(next) << "a second medicine";
  EXPECT_NEAR(next->y - start.y, 100, 0.5);

  // No medicines: the resident line and an empty list.
  Home().Script("GetMedicationProfile", {.text = "", .times = 1});
  OpenFresh("carePlan_MedicationProfileFF");
  EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Active"));
  // The heading belongs to the list's entries and goes when there are none, while the resident
  // line stays.
  EXPECT_FALSE(Drive().Sees("Active Medication for this " + noun));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(FamilySections, TheNotesCommandFollowsTheAccountsLevel) {
  // For a level, the command the section must send and how many parameters it carries. An empty
  // command means that the level asks for no notes at all.
  struct Case {
    std::string level, command;
    size_t parameters;
  };
  for (const Case& c : std::vector<Case>{{"1", "GetCarePlan_Notes", 2},
                                         {"2", "GetCarePlan_NotesFF", 3},
                                         {"3", "GetCarePlan_NotesAC", 2},
                                         {"5", "", 0}}) {
    // Each round expects exactly one request, so those of the round before have to go first.
    Home().ClearRequests();
    State().FF = platform::List{"1", "2", "1", "1", "1", "1", "1", c.level};
    OpenFresh("carePlan_NotesFF");
    EXPECT_FALSE(State().HaltNav.Truthy()) << c.level;
    for (const char* command : {"GetCarePlan_Notes", "GetCarePlan_NotesFF", "GetCarePlan_NotesAC"}) {
      auto sent = Params(command);
      // Compares the text of the names. At level 5 no command equals the empty one, so all three
      // are checked for not having been sent.
      if (command != c.command) {
        EXPECT_TRUE(sent.empty()) << c.level << " " << command;
        continue;
      }
      ASSERT_EQ(sent.size(), 1u) << c.level;
      EXPECT_EQ(sent[0][0], "7");
      EXPECT_EQ(sent[0][1], "7") << "a week at first";
      // Of the three, GetCarePlan_NotesFF alone carries the family's code as a third parameter.
      EXPECT_EQ(sent[0][2], c.parameters == 3 ? kSusansCode : "");
    }
  }

  // A period change asks for the notes again, not for the card.
  State().FF = platform::List{"1", "2", "1", "1", "1", "1", "1", "2"};
  OpenFresh("carePlan_NotesFF");
  size_t cards = Home().RequestsFor("GetCarePlan_Client").size();
  ASSERT_TRUE(Drive().Tap("Last 28 Days: "));
  EXPECT_EQ(Params("GetCarePlan_NotesFF").back()[1], "28");
  EXPECT_EQ(Home().RequestsFor("GetCarePlan_Client").size(), cards);
  EXPECT_FALSE(Drive().Sees("Last 12 Months: "));

  // A note's picture opens the viewer on that note alone.
  ASSERT_TRUE(Drive().Tap("Last 3 Months: "));
  bool opened = false;
  for (const auto& p : Drive().Pictures())
    if (p.text.find("/image") != std::string::npos && p.text.ends_with(".jpg")) {
      // Taps the middle of the picture: one at x 100 and 60 wide is tapped at 130. The loop ends
      // at once, because the places read beforehand belong to the page as it was before the viewer
      // opened.
      Drive().TapAt(p.x + p.w / 2, p.y + p.h / 2);
      opened = true;
      break;
    }
  ASSERT_TRUE(opened) << "a note with a picture";
  EXPECT_EQ(Drive().OverlayName(), "imageViewOverlay");
  EXPECT_TRUE(Drive().Sees("Edith Carr")) << "the viewer names the note's resident";
  EXPECT_EQ(Home().RequestsFor("GetNoteDetails").size(), 1u);
}

TEST_F(FamilySections, ThePhotoWallShowsTheResidentsActivityPicturesAndLeadsToTheNotes) {
  OpenFresh("carePlan_NotesFFImages");
  EXPECT_TRUE(Drive().Sees("Edith Carr - Image Gallery"));
  EXPECT_TRUE(Drive().Sees("Home") && Drive().Sees("Finish"));
  EXPECT_FALSE(Drive().Sees("Activity Images Only:"));
  auto sent = Params("GetHandoverImages");
  ASSERT_EQ(sent.size(), 1u);
  // The first is how many pictures are wanted, which the button below raises to 24. The third is
  // the resident and the last the relative's own number, the same one that her saves carry.
  EXPECT_EQ(sent[0], (std::vector<std::string>{"12", "1", "7", "9001"}));
  ASSERT_TRUE(Drive().Tap("24 Images: "));
  EXPECT_EQ(Params("GetHandoverImages").back()[0], "24");
  ASSERT_TRUE(Drive().Tap("DatasheetIcon.png"));
  EXPECT_EQ(Drive().Scene(), "carePlan_NotesFF");
}

}  // namespace
}  // namespace relatives
