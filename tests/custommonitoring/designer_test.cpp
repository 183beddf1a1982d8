// The custom monitoring designer: the comment's encoding and checks as
// plain functions, and the screen through the driver against the demo
// home's drinks round (a draft) and a kind made from nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "custommonitoring/custom_type_design.h"
#include "demo/home.h"
#include "platform/display.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace custommonitoring {
namespace {

using core::State;

TEST(CustomTypeDesign, TheCommentIsReadCheckedAndPostedAsTheKindKeepsIt) {
  // The stored form holds four pairs of prompt and list, with a bar after every piece. An unused
  // pair is an empty prompt and "-1", hence the "|-1|" runs at the end. Reading and joining must
  // give back the same string, or saving an unchanged kind would alter it.
  CommentLists builder =
      ReadCommentLists("Comment Builder", "Found:|NightCheckFindings|Position:|SleepPositions||-1||-1|");
  EXPECT_EQ(builder.prompts, (std::vector<std::string>{"Found:", "Position:", "", ""}));
  EXPECT_EQ(builder.lists, (std::vector<std::string>{"NightCheckFindings", "SleepPositions", "-1", "-1"}));
  EXPECT_EQ(JoinCommentLists(builder), "Found:|NightCheckFindings|Position:|SleepPositions||-1||-1|");
  // A simple list has no prompt, so its name goes straight into the first list slot.
  EXPECT_EQ(ReadCommentLists("Simple List", "DrinksOffered").lists[0], "DrinksOffered");

  struct Case {
    std::string type;
    std::vector<std::string> prompts, lists;
    std::string templateText, title;
  } cases[] = {
      {"None", {"", "", "", ""}, {"-1", "-1", "-1", "-1"}, "", ""},
      {"Simple List", {"", "", "", ""}, {"0", "-1", "-1", "-1"}, "", "Simple List Not Selected"},
      {"Simple List", {"", "", "", ""}, {"", "-1", "-1", "-1"}, "", "Simple List Not Selected"},
      {"Simple List", {"", "", "", ""}, {"DrinksOffered", "-1", "-1", "-1"}, "", ""},
      {"Comment Builder", {"", "", "", ""}, {"Drinks", "-1", "-1", "-1"}, "Given {List1}", "Enter List 1 Prompt"},
      {"Comment Builder", {"Drink:", "", "", ""}, {"-1", "-1", "-1", "-1"}, "Given {List1}", "Select List 1"},
      {"Comment Builder",
       {"Drink:", "Where:", "", ""},
       {"Drinks", "-1", "-1", "-1"},
       "Given {List1}",
       "Optional List 2"},
      {"Comment Builder", {"Drink:", "", "", ""}, {"Drinks", "-1", "-1", "Rooms"}, "Given {List1}", "Optional List 4"},
      {"Comment Builder", {"Drink:", "", "", ""}, {"Drinks", "-1", "-1", "-1"}, "12345", "No Templated Note Entered"},
      {"Comment Builder", {"Drink:", "", "", ""}, {"Drinks", "-1", "-1", "-1"}, "123456", ""},
  };
  // An empty title stands for no problem found. The first pair of a builder must be complete, and
  // its prompt is checked before its list. Later pairs may be left out but not half filled: Where:
  // without a list fails as list 2, and Rooms without a prompt as list 4. The template limit lies
  // between the last two rows: five characters are refused, six pass.
  for (const Case& c : cases) {
    CommentLists lists{c.prompts, c.lists};
    auto problem = CheckComment(c.type, lists, c.templateText);
    EXPECT_EQ(problem ? problem->title : "", c.title) << c.type << " " << c.lists[0] << " " << c.templateText;
  }
  CommentLists one{{"Drink:", "", "", ""}, {"Drinks", "-1", "-1", "-1"}};
  // What is posted depends on the type, even when the other entries are still filled in. The same
  // lists and template are passed each time: the builder keeps the lists, a simple list drops the
  // template, and free text drops the lists.
  EXPECT_EQ(CommentToPost("Comment Builder", one, "Had {List1}").commentList, "Drink:|Drinks||-1||-1||-1|");
  EXPECT_EQ(CommentToPost("Simple List", one, "Had {List1}").commentTemplate, "");
  EXPECT_EQ(CommentToPost("Free Text", one, "Had {List1}").commentList, "");

  // The id is the second piece of the reply, and further pieces are ignored. A reply without an
  // id, or with -1, gives no value, so a caller can't mistake it for a saved kind.
  EXPECT_EQ(NewTypeId("COMPLETED;53"), "53");
  EXPECT_EQ(NewTypeId("COMPLETED;53;extra"), "53");
  EXPECT_FALSE(NewTypeId("COMPLETED"));
  EXPECT_FALSE(NewTypeId("COMPLETED;-1"));
  // The name is cut to its first 20 characters, wherever that falls in a word.
  EXPECT_EQ(NameForCheck("A Very Long Monitoring Name Indeed"), "A Very Long Monitori");
}

class Designer : public driver::DemoHomeTest {
 protected:
  // The base set-up runs first, and the staff member is then put over whatever it left in the
  // state. The index 104 comes back in the requests as LoadedBy and StaffID.
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.AdminFlag = 1;
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }

  // From the list of types, as the administrator comes to it.
  void OpenOn(int id) {
    // The list is loaded before the designer so that there is a screen to go back to: the tests
    // that exit expect to land on monitoringManager. An id of -1 opens the designer on a new kind.
    core::LoadScreen("monitoringManager");
    d().Settle();
    core::LoadScreen("customMonitoring", {.params = platform::MakeParams({{"CustMonitoringID", id}})});
    d().Settle();
    d().Wait(1600);
  }
  // Scrolls the form a page further down.
  void Down() {
    // Dragging upwards by 400 units moves the form down. How many calls a test needs depends on
    // the height of the blocks above, so a change to the form's layout can mean changing those
    // counts.
    d().Drag(60, 640, 60, 240);
    d().Wait(1000);
    // Pictures are taken when this environment variable names a folder. The counter belongs to the
    // fixture, which gtest builds anew for each test, so numbering starts at 1 every time.
    if (const char* dir = std::getenv("TW_DESIGNER_SHOTS"))
      d().Shot(std::string(dir) + "/" + std::to_string(++shots_) + ".png");
  }
  int shots_ = 0;
  // Starts the body at custMonID=, so that comparisons don't depend on the fields sent ahead of
  // it. Gives an empty string if no save was sent, and the whole body if the field is absent.
  std::string LastSave() {
    auto sent = home().RequestsFor("SaveCustomMonitoring");
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    size_t at = body.find("custMonID=");
    return at == std::string::npos ? body : body.substr(at);
  }
  // Returns the first column of the first row, or an empty string when there is no row. A test
  // that goes on to use the value as an id should check it for emptiness first.
  std::string Query(const std::string& sql) {
    auto rows = home().Query(sql);
    return rows.empty() ? "" : rows[0][0];
  }
  void TypeName(const std::string& name) {
    ASSERT_TRUE(driver::TapField(d(), "Unique Name:"));
    // The field may already hold a name, and typing would add to it, so it is emptied first.
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(name));
    ASSERT_TRUE(d().Tap("OK"));
  }
  // Does not check that the save succeeded. Alerts are left standing for the test to look at and
  // close.
  void SaveProgress() {
    ASSERT_TRUE(d().Tap("Save Progress"));
    d().Wait(600);
    d().Settle();
  }
};

TEST_F(Designer, ADraftIsChangedSavedActivatedAndThenRecordedByTheHome) {
  OpenOn(55);
  ASSERT_EQ(d().Scene(), "customMonitoring");
  EXPECT_TRUE(d().Sees("Step 1 - Basic Details"));
  EXPECT_TRUE(d().Sees("Evening Drinks Round"));
  EXPECT_TRUE(d().Sees("GoodSmaller.png")) << "a kind already saved passed its name check";
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(home().RequestsFor("GetCustomMonitoringData").back().Param(1), "55");

  // Nothing to save yet; a new schedule, and then the save is offered.
  ASSERT_TRUE(d().Tap("Save Progress"));
  // Tapping save on an unchanged kind must send nothing, so the request log is still empty here.
  EXPECT_TRUE(home().RequestsFor("SaveCustomMonitoring").empty());
  Down();
  EXPECT_TRUE(d().Sees("Drinks Offered")) << "the simple list the round was saved with";
  Down();
  EXPECT_TRUE(d().Sees("18:00"));
  ASSERT_TRUE(d().Tap("In Hours"));
  EXPECT_TRUE(d().Sees("2 Hours")) << "a kind timed by the clock starts every two hours";
  ASSERT_TRUE(d().Tap("For 24 Hour Period"));
  // Activation acts on the saved kind, so the button must not react while the new schedule is
  // unsaved; the question appears further down, after the save.
  ASSERT_TRUE(d().Tap("Activate"));
  EXPECT_FALSE(d().Sees("Are you sure?")) << "dimmed while unsaved";
  SaveProgress();
  // The whole body is compared, because a save sends every field and not just the changed ones.
  // The schedule taps show up as DefaultSubFreqHours=2 and TargetShift=3, and CustomTimes is empty
  // although the round was timed at 18:00 before.
  EXPECT_EQ(
      LastSave(),
      "custMonID=55&MonName=Evening%20Drinks%20Round&Description=Offer%20every%20resident%20in%20the%20lounge%20a%"
      "20hot%20"
      "or%20cold%20drink%20after%20tea%2c%20and%20note%20what%20they%20chose%2e&ShowMessageBox=1&CustType=Multi%20Form&"
      "IncludeDateTime=1&MustUseQRCodes=0&CareReviewID=0&LoadPreviousData=0&CommentType=Simple%20List&"
      "CommentList=DrinksOffered&CommentTemplate=&NoPictures=0&IncludeHealthIssue=0&IncludeRedFlag=0&"
      "DefaultFreqDays=1&DefaultSubFreqHours=2&CustomTimes=&PostponeDays=0&HoursThreshold=0&TargetShift=3&"
      "PromptToSave=0&LoadedBy=104&ImageID=0&DisplayScore=0&DisplayServiceUser=0&AddCRRef=0&NumberSavedToShow=0&"
      "GuidanceShow=0&IsRiskAssessment=0&DisplayNote=0&FullSave=0&TemplateID=0");
  EXPECT_EQ(Query("SELECT FreqHours || ' ' || TargetShift FROM MonitoringType WHERE TypeID = 55"), "2 3");
  EXPECT_FALSE(d().Sees("Please Wait..."));

  // Saved, a new list may be made; the list editor leads back to the round.
  ASSERT_TRUE(d().Tap("Drinks Offered"));
  ASSERT_TRUE(d().Tap(">>> Create New List >>>"));
  d().Settle();
  ASSERT_EQ(d().Scene(), "listEdit");
  // The return variable carries the kind's id across the other screen. On the way back the
  // designer loads kind 55 from it and must then clear it, or a later visit could pick up an old
  // id.
  EXPECT_EQ(State().ReturnVariable.Text(), "TRYIT;55");
  core::GoBack();
  d().Settle();
  d().Wait(1600);
  ASSERT_EQ(d().Scene(), "customMonitoring");
  EXPECT_EQ(State().ReturnVariable.Text(), "");
  EXPECT_EQ(home().RequestsFor("GetCustomMonitoringData").back().Param(1), "55");

  ASSERT_TRUE(d().Tap("Activate"));
  EXPECT_TRUE(
      d().Sees("Once you have activated your monitoring you cannot change it.  Are you sure you want to activate "
               "this custom monitoring?"));
  ASSERT_TRUE(d().Tap("Yes"));
  d().Settle();
  // Everything before MonitoringID= is cut off, so the comparison covers just the kind and the
  // staff member who activated it.
  EXPECT_EQ(home()
                .RequestsFor("ActivateCustomMonitoring")
                .back()
                .body.substr(home().RequestsFor("ActivateCustomMonitoring").back().body.find("MonitoringID=")),
            "MonitoringID=55&StaffID=104");
  EXPECT_EQ(d().Scene(), "monitoringManager");
  EXPECT_EQ(Query("SELECT State FROM MonitoringType WHERE TypeID = 55"), "1");
  // The new kind is among the record areas, and can be started for a resident.
  EXPECT_EQ(Query("SELECT Action FROM MenuButton WHERE Caption = 'Evening Drinks Round'"), "Multi Form;55");
  EXPECT_TRUE(d().Sees("Evening Drinks Round"));
}

TEST_F(Designer, TryItRecordsTheSavedKindForEveryoneWithoutASaveAndLeadsBackToIt) {
  OpenOn(55);
  ASSERT_TRUE(d().Tap("Try It"));
  d().Settle();
  d().Wait(600);
  ASSERT_EQ(d().Scene(), "customMonitoringMulti");
  EXPECT_EQ(State().ReturnVariable.Text(), "TRYIT;55");
  auto asked = home().RequestsFor("CustomMonitoringResidents2").back();
  EXPECT_EQ(asked.Param(1), "55");
  // The third parameter marks a trial. It goes with the missing Save Changes button above the
  // description and with the empty list of saves at the end.
  EXPECT_EQ(asked.Param(3), "1");
  EXPECT_TRUE(d().Sees("Area of Monitoring: Evening Drinks Round"));
  // The draft monitors nobody yet, so the home offers everyone to try it on.
  EXPECT_TRUE(d().Sees("Edith Carr"));
  EXPECT_TRUE(d().Sees("Please Select Comment:")) << "the round's simple list";
  EXPECT_FALSE(d().Sees("Save Changes"));
  EXPECT_TRUE(d().Sees("Description of Monitoring Area")) << "the round shows its description as a message";
  ASSERT_TRUE(d().Tap("OK"));

  ASSERT_TRUE(d().Tap("backIcon.png"));
  d().Settle();
  d().Wait(1600);
  ASSERT_EQ(d().Scene(), "customMonitoring");
  EXPECT_EQ(home().RequestsFor("GetCustomMonitoringData").back().Param(1), "55");
  EXPECT_EQ(State().ReturnVariable.Text(), "");
  EXPECT_TRUE(d().Sees("Evening Drinks Round"));
  EXPECT_TRUE(home().RequestsFor("MonitoringSaveCustomMulti").empty());
}

TEST_F(Designer, TheNameCheckReadsTheHomesWordAsEveryReplyIsRead) {
  OpenOn(-1);
  TypeName("Tea Round");
  // The replies are chosen to catch loose matching. UNSUCCESSFUL contains the letters of SUCCESS,
  // so searching for the word anywhere would accept it, while the first reply has more text after
  // the word, so comparing the whole reply would refuse it.
  struct Case {
    const char* reply;
    const char* mark;
  } cases[] = {{"SUCCESS - the name is free", "GoodSmaller.png"},
               {"UNSUCCESSFUL", "overdueIcon.png"},
               {"NAME IN USE", "overdueIcon.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    home().Script("CheckCustomMonitoringName", {.text = c.reply, .times = 1});
    ASSERT_TRUE(d().Tap("Check"));
    EXPECT_TRUE(d().Sees(c.mark));
  }
}

TEST_F(Designer, ANewKindTakesItsIdAndItsIconAndIsSavedUnderItAfterwards) {
  OpenOn(-1);
  EXPECT_FALSE(d().Sees("GoodSmaller.png"));
  ASSERT_TRUE(d().Tap("Try It"));
  EXPECT_EQ(d().Scene(), "customMonitoring") << "dimmed until saved";
  // A new kind has no passed name check yet, so the save is stopped with an alert.
  SaveProgress();
  EXPECT_TRUE(d().Sees("Name Not Unique"));
  ASSERT_TRUE(d().Tap("OK"));

  TypeName("Night Checks");
  ASSERT_TRUE(d().Tap("Check"));
  EXPECT_TRUE(d().Sees("overdueIcon.png")) << "another kind has the name";
  // The mark belongs to the name that was checked. Changing the name must remove it, otherwise the
  // result for Night Checks would stand beside Tea Round.
  TypeName("Tea Round");
  EXPECT_FALSE(d().Sees("overdueIcon.png")) << "a changed name is not checked";
  ASSERT_TRUE(d().Tap("Check"));
  EXPECT_EQ(home().RequestsFor("CheckCustomMonitoringName").back().Param(1), "Tea Round");
  // The id goes along with the name; for a kind not yet saved it is -1.
  EXPECT_EQ(home().RequestsFor("CheckCustomMonitoringName").back().Param(2), "-1");
  EXPECT_TRUE(d().Sees("GoodSmaller.png"));

  // A photo for the icon: a green square.
  std::string photo = d().DataRoot() + "/icon_photo.jpg";
  platform::DisplayObject box = platform::NewRect(60, 60, 120, 120);
  box.SetFill(platform::Color::Rgb(60, 160, 90));
  ASSERT_TRUE(box.Capture(photo));
  box.Remove();
  d().Run({"photo", photo});
  ASSERT_TRUE(d().Tap("customIcon.png"));
  ASSERT_TRUE(d().Tap("Take Photo"));
  d().Settle();
  EXPECT_FALSE(d().Sees("customIcon.png"));

  SaveProgress();
  auto uploads = home().RequestsFor("twSaveImage.aspx");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].Query("ImageType"), "CustomMonitoring");
  std::string picture = Query("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'CustomMonitoring'");
  // The first save still goes out under -1, but already carries the id of the picture, which shows
  // that the icon was uploaded first.
  EXPECT_NE(LastSave().find("custMonID=-1&MonName=Tea%20Round&"), std::string::npos) << LastSave();
  EXPECT_NE(LastSave().find("&ImageID=" + picture + "&"), std::string::npos) << LastSave();
  // The new id is looked up by name among the kinds in state 0, the drafts, and is used for the
  // checks below. The icon must also be stored under that id, as a picture of type CustMon.
  std::string id = Query(
      "SELECT t.TypeID FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code "
      "WHERE k.Name = 'Tea Round' AND t.State = 0");
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(Query("SELECT COUNT(*) FROM Picture WHERE ImageType = 'CustMon' AND ImageID = '" + id + "'"), "1");

  // Saved, the same visit saves under the new id, and uploads the icon again.
  ASSERT_TRUE(d().Tap("At the top of the Screen: "));
  SaveProgress();
  // The screen has to take over the id from the first save's reply. If it went on sending -1, the
  // second save would not be one for the same kind. The description option tapped above arrives as
  // ShowMessageBox=0.
  EXPECT_TRUE(LastSave().starts_with("custMonID=" + id + "&")) << LastSave();
  EXPECT_NE(LastSave().find("&ShowMessageBox=0&"), std::string::npos);
  EXPECT_EQ(home().RequestsFor("twSaveImage.aspx").size(), 2u);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM MonitoringType WHERE CAST(TypeID AS TEXT) = '" + id + "'"), "1");

  // Tried out on the saved kind, the designer's place kept for its return.
  ASSERT_TRUE(d().Tap("Try It"));
  d().Settle();
  EXPECT_EQ(State().ReturnVariable.Text(), "TRYIT;" + id);
}

TEST_F(Designer, AFailedSaveOrUploadGivesTheButtonsBackAndKeepsTheEntries) {
  OpenOn(55);
  // One changed option makes the kind unsaved, and its value is followed through all the failures
  // below to the save that succeeds.
  ASSERT_TRUE(d().Tap("At the top of the Screen: "));
  // The third reply contains the word COMPLETED inside a web page and must still count as an
  // error, so finding the word somewhere in the reply is not enough.
  struct Case {
    std::string command, reply, alert;
  } cases[] = {
      {"SaveCustomMonitoring", "ERROR: the database is busy", "Error"},
      {"SaveCustomMonitoring", "User Not Active", "Account Not Active"},
      {"SaveCustomMonitoring", "<html><body>COMPLETED</body></html>", "Error"},
  };
  for (const Case& c : cases) {
    home().Script(c.command, {.text = c.reply, .times = 1});
    SaveProgress();
    EXPECT_TRUE(d().Sees(c.alert)) << c.reply;
    ASSERT_TRUE(d().Tap("OK")) << c.reply;
    EXPECT_FALSE(d().Sees("Please Wait...")) << c.reply;
    EXPECT_TRUE(d().Sees("Save Progress")) << c.reply;
    // Try It is dimmed while there are unsaved changes. Staying on this screen therefore shows
    // that the failed save was not taken for a good one.
    ASSERT_TRUE(d().Tap("Try It"));
    EXPECT_EQ(d().Scene(), "customMonitoring") << "still unsaved after " << c.reply;
  }
  EXPECT_EQ(Query("SELECT MessageBox FROM CustomMonitoring WHERE CustMonitoringID = 55"), "1");

  // An icon whose upload answers no picture id is not posted.
  std::string photo = d().DataRoot() + "/icon_photo.jpg";
  platform::DisplayObject box = platform::NewRect(60, 60, 120, 120);
  box.SetFill(platform::Color::Rgb(200, 80, 60));
  ASSERT_TRUE(box.Capture(photo));
  box.Remove();
  d().Run({"photo", photo});
  ASSERT_TRUE(d().Tap("customIcon.png"));
  ASSERT_TRUE(d().Tap("Load"));
  d().Settle();
  // The refused saves above are already in the log, so the number is noted here and compared after
  // the failed upload instead of expecting an empty log.
  size_t saves = home().RequestsFor("SaveCustomMonitoring").size();
  home().Script("twSaveImage.aspx", {.text = "Image too large", .times = 1});
  SaveProgress();
  d().Wait(1000);
  EXPECT_TRUE(d().Sees("Upload Failed"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(home().RequestsFor("SaveCustomMonitoring").size(), saves);
  EXPECT_TRUE(d().Sees("Save Progress"));

  // The third try goes through with all that was entered.
  SaveProgress();
  // The option changed at the start of the test is still in the body after three refused saves and
  // one failed upload, and now reaches the database as 0.
  EXPECT_NE(LastSave().find("&ShowMessageBox=0&"), std::string::npos);
  EXPECT_EQ(Query("SELECT MessageBox FROM CustomMonitoring WHERE CustMonitoringID = 55"), "0");
}

TEST_F(Designer, TheCommentBlockFollowsItsTypeAndKeepsTheScheduleChosen) {
  OpenOn(55);
  Down();
  Down();
  ASSERT_TRUE(d().Tap("In Days"));
  // The comment type, now just above the schedule: the comment builder.
  ASSERT_TRUE(d().Tap("Simple List"));
  ASSERT_TRUE(d().Tap("Comment Builder"));
  d().Settle();
  EXPECT_TRUE(d().Sees("Single Select List 1:"));
  EXPECT_TRUE(d().Sees("<< Please Select >>"));
  // An unchecked builder stops the save at its first list.
  SaveProgress();
  EXPECT_TRUE(d().Sees("Enter List 1 Prompt"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(home().RequestsFor("SaveCustomMonitoring").empty());
  // The days chosen before the comment changed are still chosen.
  for (int i = 0; i < 6; ++i) Down();
  EXPECT_TRUE(d().Sees("Postpone Level:")) << "the schedule kept \"In Days\"";
  EXPECT_TRUE(d().Sees("1 Day"));
}

TEST_F(Designer, ARefusedOrCutLoadLeavesTheScreenToBeLeft) {
  struct Case {
    std::string command, reply, alert;
  } cases[] = {
      {"GetCustomMonitoringLists", "User Not Active", "Account Not Active"},
      {"GetCustomMonitoringData", "<!DOCTYPE html><html>Server Error</html>", "Network Connection Error"},
      {"GetCustomMonitoringData", "52çxç", "Monitoring Not Loaded"},
  };
  for (const Case& c : cases) {
    // The reply is scripted before the screen opens, because the load runs while it opens. It is
    // used up once, so each case starts with normal replies for the rest.
    home().Script(c.command, {.text = c.reply, .times = 1});
    OpenOn(55);
    EXPECT_TRUE(d().Sees(c.alert)) << c.reply;
    ASSERT_TRUE(d().Tap("OK")) << c.reply;
    // After a failed load the steps are not drawn, but HaltNav must be cleared and << Exit must
    // still work. Each case goes back to the list before the next one opens the designer again.
    EXPECT_FALSE(State().HaltNav.Truthy()) << c.reply;
    EXPECT_FALSE(d().Sees("Step 1 - Basic Details")) << c.reply;
    ASSERT_TRUE(d().Tap("<< Exit")) << c.reply;
    d().Settle();
    EXPECT_EQ(d().Scene(), "monitoringManager") << c.reply;
  }
}

TEST_F(Designer, ASingleResidentFormIsShownButNotDesignedHere) {
  OpenOn(50);
  EXPECT_TRUE(d().Sees("This feature is only available within TW Windows."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(d().Sees("Skin Inspection"));
  EXPECT_FALSE(d().Sees("Step 2 - Multi Select Form - Options"));
  // This changes an option, so the kind counts as unsaved. The save sends nothing for this form,
  // and the change therefore stays unsaved, which is why leaving asks for confirmation first.
  ASSERT_TRUE(d().Tap("As a Message Box on Start Up: "));
  ASSERT_TRUE(d().Tap("Save Progress"));
  d().Wait(600);
  EXPECT_TRUE(home().RequestsFor("SaveCustomMonitoring").empty()) << "no steps 2 and 3 to save";
  ASSERT_TRUE(d().Tap("<< Exit"));
  EXPECT_TRUE(d().Sees("Are you sure you want to exit without saving your work?"));
  ASSERT_TRUE(d().Tap("Yes"));
  d().Settle();
  EXPECT_EQ(d().Scene(), "monitoringManager");
}

}  // namespace
}  // namespace custommonitoring
