// Supervisions as a supervisor runs them: the password that guards them,
// the record with its questions, actions and log, and the way a supervision
// is completed without losing what was typed.

#include "core/link/server_link.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/multiline_edits.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace staff {
using namespace core;
namespace {

// Each test starts signed in as an administrator and senior with a supervision password already
// remembered, so a test that wants the password panel has to empty that value first. An ASSERT
// that fails inside one of the static helpers returns from that helper only: the test itself
// carries on, and its later expectations may fail as a consequence.
class Supervisions : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    SignIn(104, "Helen Marsh");
    // Accepted earlier in this run of the client.
    State().SupervisionPassword = "Willow*2026";
  }
  // Writes the signed-in state directly, without going through the sign-in pad. It leaves
  // SupervisionPassword alone, so a test that changes the person also decides what password is
  // remembered. It is called again after Drive().Reset().
  static void SignIn(int id, const std::string& name) {
    State().StaffIndex = id;
    State().StaffName = name;
    State().AdminFlag = 1;
    State().SeniorFlag = 1;
  }
  // Passes the id alone; a historic record needs the Historic parameter too and is opened without
  // this helper.
  static void OpenRecord(int supervision) {
    OpenFresh("supervisionsMain", platform::MakeParams({{"SupervisionID", supervision}}));
  }
  // The body of the last post of a command after the link's leading fields.
  std::string Sent(const std::string& command) const {
    // The lead is what the link produces for an empty body, so it need not be spelled out in the
    // expectations. A body of lead, "&" and "StaffID=102" comes back as "StaffID=102", the extra 1
    // skipping the joining "&".
    std::string body = PostBody(command), lead = core::PostBody("");
    // A body that does not begin with the lead comes back marked, so a comparison with the
    // expected fields fails and still prints what was found.
    return body.starts_with(lead + "&") ? body.substr(lead.size() + 1) : "(not sent) " + body;
  }
  static void TapStarting(const std::string& start) {
    for (const auto& t : Drive().Texts())
      if (t.text.starts_with(start)) return Drive().TapAt(t.x + t.w / 2, t.y + t.h / 2);
    ADD_FAILURE() << "nothing begins \"" << start << "\"";
  }
  // A long text through the Edit of the box that a label heads or leads,
  // in place of what it held.
  static void EditBy(const std::string& label, const std::string& text) {
    // Several boxes on a page can have a button reading "Edit", so the label picks the one meant
    // by distance.
    ASSERT_TRUE(driver::TapNearestTo(Drive(), "Edit", label));
    // Stops before the typing when no editor opened, so the text cannot land in whatever else has
    // the focus.
    ASSERT_TRUE(MultiLineEditorBox().Exists()) << "no Edit by " << label;
    MultiLineEditorBox().SetText("");
    Drive().Type(text);
    Drive().Tap("OK");
  }
  // A field of the kit by its label, through its input box.
  static void FieldBy(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(Drive(), label));
    // The tap on the label must have given some text box the focus, because the next two steps act
    // on the focused box and not on the label.
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box by " << label;
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
    Drive().Tap("OK");
  }
  // The password panel's field, under whichever prompt it shows.
  static void Password(const std::string& text) {
    // Prompts are tried in this order and the first one on the screen wins. One helper therefore
    // serves creating, entering and changing a password; the caller taps the button that submits
    // it.
    for (const char* prompt :
         {"Please enter your password to access Supervisions:", "Please create a password to begin using supervisions:",
          "Please enter your new password:"})
      if (driver::FindText(Drive(), prompt)) return FieldBy(prompt, text);
    ADD_FAILURE() << "no password prompt";
  }
  // First column of the first row. Using at() makes a query without rows throw, which the test
  // framework reports as a failure, where an index would read past the end.
  static std::string Stored(const std::string& query) { return Home().Query(query).at(0).at(0); }
  // A short notice, which stands on the stage above every scene.
  static bool SeesNotice(const std::string& words) {
    // Looks two levels deep only: children of the stage root named "toast", then the text of their
    // own children. Part of the wording is enough to match.
    platform::DisplayObject root = platform::StageRoot();
    for (int i = 0; i < root.NumChildren(); ++i) {
      platform::DisplayObject notice = root.Child(i);
      if (notice.Name() != "toast") continue;
      for (int j = 0; j < notice.NumChildren(); ++j)
        if (notice.Child(j).Text().find(words) != std::string::npos) return true;
    }
    return false;
  }
  // The result of the tap is dropped, so a missing alert is not reported here. Tests that care
  // about the alert check its text before closing it.
  static void CloseAlert() { Drive().Tap("OK"); }
};

// The record's comment fields: the employee's above the supervisor's.
constexpr const char* kEmployeeComment = "Employee Comment:";
constexpr const char* kSupervisorComment = "Supervisor Comment:";

// Takes one password through three conditions: not yet created, forgotten by the client, and out
// of date on the client. The home's data outlives the reset in the middle, so the password created
// in the first part is the one checked in the second.
TEST_F(Supervisions, APasswordIsCreatedOnTheFirstVisitAndAskedForAfterARestart) {
  SignIn(102, "Daniel Okafor");
  State().SupervisionPassword = "";
  OpenFresh("supervisionsHome");
  ASSERT_TRUE(Drive().Sees("Please create a password to begin using supervisions:"));
  Drive().Tap("Historic");
  // The list button is tapped while the panel still asks for a password, and must not send a
  // request.
  EXPECT_EQ(Count("GetSupervisorHistoricSupervisions"), 0u) << "no list before a password";
  struct Refused {
    std::string typed, text;
  };
  // Each entry breaks one rule. "Beech" has 5 characters and the run of b's has 21, one over the
  // limit of 20. " Beech2026" has an acceptable length of 10, so only its leading space can refuse
  // it.
  for (const Refused& r :
       {Refused{"", "Please enter a password"}, Refused{"Beech", "Passwords need to be above 6 characters!"},
        Refused{std::string(21, 'b'), "Passwords cannot exceed 20 characters!"},
        Refused{" Beech2026", "Passwords cannot begin with a space!"}}) {
    // The panel stays up after each refusal, so its prompt is found again on the next pass and the
    // field is emptied before the new text goes in.
    Password(r.typed);
    Drive().Tap("Create");
    EXPECT_TRUE(Drive().Sees(r.text)) << "'" << r.typed << "'";
    CloseAlert();
  }
  // All four refusals are decided on the client; none of them posted anything.
  EXPECT_EQ(Count("SupervisionsUpdatePassword"), 0u);
  Password("Beech 2026!");
  Drive().Tap("Create");
  // The space and the "!" show the escaping, as %20 and %21. OldPass is present but empty because
  // there was no password before this one.
  EXPECT_EQ(Sent("SupervisionsUpdatePassword"), "StaffID=102&OldPass=&NewPass=Beech%202026%21");
  EXPECT_EQ(State().SupervisionPassword.Text(), "Beech 2026!");
  EXPECT_EQ(Count("SupervisionsCheckPassword"), 0u) << "a created password is not checked again";
  EXPECT_TRUE(Drive().Sees("Supervisions Home - Current Supervisions"));
  Drive().Tap("Priya Nair");
  EXPECT_EQ(Drive().Scene(), "supervisionsMain");
  EXPECT_TRUE(Drive().Sees("Supervision - Agency Induction Check - Priya Nair"));

  // The client starts again: the password is asked for once, then kept.
  Drive().Reset();
  // The restarted client is given the same person and no remembered password, which is what makes
  // the panel ask for the existing one.
  SignIn(102, "Daniel Okafor");
  State().SupervisionPassword = "";
  OpenFresh("supervisionsHome");
  ASSERT_TRUE(Drive().Sees("Please enter your password to access Supervisions:"));
  // Has 11 characters and no leading space, so the rules on form let it through and only the
  // comparison with the stored password can refuse it.
  Password("Beech 2025!");
  Drive().Tap("Enter");
  EXPECT_TRUE(Drive().Sees("Password Incorrect, try again."));
  CloseAlert();
  Password("Beech 2026!");
  Drive().Tap("Enter");
  EXPECT_EQ(Home().RequestsFor("SupervisionsCheckPassword").back().Param(2), "Beech 2026!");
  EXPECT_TRUE(Drive().Sees("Supervisions Home - Current Supervisions"));
  // A second visit with the password now remembered goes straight to the list.
  OpenFresh("supervisionsHome");
  EXPECT_FALSE(Drive().Sees("Please enter your password to access Supervisions:")) << "checked quietly";
  EXPECT_TRUE(Drive().Sees("Supervisions Home - Current Supervisions"));

  // Changed on another tablet: the remembered one is refused and dropped.
  Home().Query("UPDATE SupervisionPassword SET Password = 'Elsewhere1' WHERE StaffID = 102");
  OpenFresh("supervisionsHome");
  EXPECT_TRUE(Drive().Sees("Please enter your password to access Supervisions:"));
  // Emptying the remembered value matters as much as the prompt: if it stayed, the client would go
  // on holding a password the home has refused.
  EXPECT_EQ(State().SupervisionPassword.Text(), "");
}

TEST_F(Supervisions, ThePasswordIsChangedFromTheListAndTheListsSwitchAndSearch) {
  OpenFresh("supervisionsHome");
  ASSERT_TRUE(Drive().Sees("Supervisions Home - Current Supervisions"));
  EXPECT_TRUE(Drive().Sees("New Activity!"));
  // Each row leads with the employee's name in bold, and the search box
  // stands level with its button.
  std::optional<driver::Seen> name, search;
  // Copies the entries out of the list of texts. If a text occurs more than once, the last
  // occurrence is the one kept.
  for (const auto& t : Drive().Texts()) {
    if (t.text == "Marta Kowalczyk") name = t;
    if (t.text == "Search") search = t;
  }
  ASSERT_TRUE(name && search);
  // The typeface cannot be read from the screen, so the drawn width stands for it: the name has to
  // be as wide as the same words measured in the bold face at size 16, within half a unit.
  EXPECT_NEAR(name->w, platform::MeasureText({.text = "Marta Kowalczyk", .font = "Arial-Bold", .size = 16}).x, 0.5);
  auto field = CoolEdit_GetHandle("supervisionSearch");
  ASSERT_TRUE(field);
  platform::Bounds box = field->object.ContentBounds();
  // Compares the two vertical centres. A field from 100 to 130 has its centre at 115, and so does
  // a button at 105 that is 20 high; a difference of up to 2 passes.
  EXPECT_NEAR((box.yMin + box.yMax) / 2, search->y + search->h / 2, 2);
  Drive().Tap("Change Password");
  Password("Rowan*2027");
  Drive().Tap("Next");
  // The old password comes from the remembered value set in SetUp, as this journey never types it.
  // Each "*" travels as %2a, with a lower-case hex digit.
  EXPECT_EQ(Sent("SupervisionsUpdatePassword"), "StaffID=104&OldPass=Willow%2a2026&NewPass=Rowan%2a2027");
  EXPECT_TRUE(Drive().Sees("Password Updated Successfully!"));
  CloseAlert();
  // The remembered value has to follow the change, or the next visit would present the old
  // password and be refused.
  EXPECT_EQ(State().SupervisionPassword.Text(), "Rowan*2027");

  Drive().Tap("Historic");
  EXPECT_TRUE(Drive().Sees("Supervisions Home - Historic Supervisions"));
  // The search box, just left of its button.
  driver::TapTickBefore(Drive(), "Search");
  ASSERT_TRUE(platform::FocusedTextField().Exists());
  platform::FocusedTextField().SetText("");
  Drive().Type("Daniel");
  Drive().Tap("OK");
  Drive().Tap("Search");
  auto asked = Home().RequestsFor("GetSupervisorHistoricSupervisions");
  // Switching to the historic list made the first request and the search made the second, so the
  // search term is looked for in asked[1].
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Param(2), "Daniel");
  EXPECT_TRUE(Drive().Sees("Current")) << "the search keeps the mode";
  Drive().Tap("Current");
  // Going back to the current list drops the search for "Daniel": the request's second parameter
  // is empty again.
  EXPECT_EQ(Home().RequestsFor("GetSupervisorCurrentSupervisions").back().Param(2), "") << "the whole list";
  Drive().Tap("Marta Kowalczyk");
  EXPECT_TRUE(Drive().Sees("Supervision - Kitchen Supervision - Marta Kowalczyk"));
}

// No password reaches the console, the disk or the error screen, though the
// home asks for it as the check's second parameter.
TEST_F(Supervisions, ThePasswordStaysOffTheConsoleTheDiskAndTheErrorScreen) {
  // Capturing starts before the first password is typed, so that everything the journeys print is
  // included.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  State().SupervisionPassword = "";
  OpenFresh("supervisionsHome");
  Password("Willow*2026");
  // The field has been filled in but not submitted; the typed text must already be hidden at this
  // point.
  EXPECT_FALSE(Drive().Sees("Willow*2026")) << "shown masked";
  Drive().Tap("Enter");
  Drive().Tap("Change Password");
  Password("Rowan*2027");
  Drive().Tap("Next");
  CloseAlert();
  // Read here so that it covers the journey before the restart. It is judged further down, once
  // the captured output has been given back.
  const size_t changes = Count("SupervisionsUpdatePassword");
  Drive().Reset();
  SignIn(104, "Helen Marsh");
  OpenFresh("supervisionsHome");
  // The next two checks get no reply, so a request that is tried once more fails as well and the
  // client ends on the error screen.
  Home().Script("SupervisionsCheckPassword", {.drop = true, .times = 2});
  Password("Rowan*2027");
  Drive().Tap("Enter");
  Drive().Wait(1000);
  // Taken before the details are opened, for the assertion that has to wait until the capture is
  // over.
  const std::string scene = Drive().Scene();
  // The error screen, its details opened.
  Drive().Tap("More Information");
  std::string shown;
  for (const auto& t : Drive().Texts()) shown += t.text + "\n";
  // Nothing may stop the test before the console is handed back.
  const std::string console = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  // This check, the one on "Call Type: Get" and the count of changes guard the searches below. Had
  // the error screen, its details or the password change not come about, finding no password would
  // prove nothing.
  ASSERT_EQ(scene, "problem");
  EXPECT_NE(shown.find("Call Type: Get"), std::string::npos) << "the details show";
  const std::string disk = Drive().StoredFiles();
  EXPECT_EQ(changes, 1u) << "the journeys went through";
  // Both passwords are looked for as typed and as escaped for the link. The second is also tried
  // with an upper-case hex digit, since a plain text search tells %2a from %2A.
  for (const std::string secret : {"Willow*2026", "Rowan*2027", "Willow%2a2026", "Rowan%2a2027", "Rowan%2A2027"}) {
    EXPECT_EQ(console.find(secret), std::string::npos) << secret << " on the console";
    EXPECT_EQ(disk.find(secret), std::string::npos) << secret << " on the disk";
    EXPECT_EQ(shown.find(secret), std::string::npos) << secret << " on the error screen";
  }
}

// The questions of Amy Holt's quarterly supervision, one of each answer
// type, answered in turn from the first; the last closes with its notice.
TEST_F(Supervisions, EachAnswerTypeIsAnsweredInItsOwnFieldAndSavedBeforeTheNext) {
  OpenRecord(301);
  Drive().Tap("How have your shifts gone since we last met?");
  ASSERT_EQ(Drive().OverlayName(), "supervisionsQuestion");
  EXPECT_TRUE(Drive().Sees("Question 1 out of 7"));
  EXPECT_TRUE(Drive().Sees("Mandatory"));
  // A choice of a drop-down's list, scrolled up to when it lies below.
  auto choose = [](const std::string& shown, const std::string& choice, bool scroll = false) {
    // The inner lambda runs long after choose has returned, so it captures copies; references to
    // the parameters would dangle by then.
    return [shown, choice, scroll] {
      ASSERT_TRUE(Drive().Tap(shown)) << shown;
      if (scroll) {
        // Moves the list up by 360 units, from 560 to 200, to bring a low entry such as "10" into
        // reach.
        Drive().Drag(512, 560, 512, 200);
        Drive().Wait(1500);  // the list comes to rest
      }
      ASSERT_TRUE(Drive().Tap(choice)) << choice;
    };
  };
  // One question and its expected traces. The give step only fills in the answer; the loop sends
  // it. The answer is expected twice because the escaped form in the body and the plain form in
  // the store differ for text such as "N/A", sent as N%2fA.
  struct Answer {
    int question;
    std::string prompt;
    std::function<void()> give;
    std::string sent;  // as the body carries it
    std::string stored;
  };
  // The order must be that of the questions in the record, because the loop never chooses a
  // question. The last answer holds "&", "=" and "+", which would split the field or turn into a
  // space if they were sent unescaped.
  const std::vector<Answer> answers = {
      {401, "Please answer below:-", [] { FieldBy("Please answer below:-", "Busy weekends, good team"); },
       "Busy%20weekends%2c%20good%20team", "Busy weekends, good team"},
      {402, "Please select a score below:-", choose("Please select an option", "4"), "4", "4"},
      {403, "Please select a score below:-", choose("Please select an option", "10", true), "10", "10"},
      {404, "Please select an option below:-", choose("Please select an option", "Rowan"), "Rowan", "Rowan"},
      {405, "Please select an option below:-", choose("No", "Yes"), "Yes", "Yes"},
      {406, "Please select an option below:-", choose("Please select an option", "N/A"), "N%2fA", "N/A"},
      {407, "Please answer below:-", [] { EditBy("Please answer below:-", "Training & rota = 2 + 2"); },
       "Training%20%26%20rota%20%3d%202%20%2b%202", "Training & rota = 2 + 2"},
  };
  // "Answer Question" both saves and moves on, so each pass finds the next question already open.
  // For i = 0 the heading reads "Question 1 out of 7", and for i = 6 "Question 7 out of 7".
  for (size_t i = 0; i < answers.size(); ++i) {
    const Answer& a = answers[i];
    SCOPED_TRACE(a.question);
    EXPECT_TRUE(Drive().Sees("Question " + std::to_string(i + 1) + " out of 7"));
    EXPECT_TRUE(Drive().Sees(a.prompt));
    a.give();
    Drive().Tap("Answer Question");
    // Sent looks at the last post of the command, so it has to be checked before the next pass
    // posts another.
    EXPECT_EQ(Sent("SaveSupervisionQuestion"),
              "QuestionID=" + std::to_string(a.question) + "&QuestionAnswer=" + a.sent + "&StaffIndex=104");
    EXPECT_EQ(Stored("SELECT Answer FROM SupervisionQuestion WHERE QuestionID = " + std::to_string(a.question)),
              a.stored);
  }
  EXPECT_TRUE(SeesNotice("Questions Answered Successfully"));
  EXPECT_EQ(Drive().OverlayName(), "");
  // One read came from opening the record and the second from the overlay closing after the last
  // answer.
  EXPECT_EQ(Count("GetCurrentSupervisionDetail"), 2u) << "the record reads itself again";
  // One save for each question: nothing was sent twice and no step was skipped.
  EXPECT_EQ(Count("SaveSupervisionQuestion"), 7u);
}

TEST_F(Supervisions, AQuestionLeftOnItsPlaceholderIsNotSentAndAReadOnlyOneOnlySteps) {
  OpenRecord(301);
  Drive().Tap("How confident do you feel with moving and handling?");
  Drive().Tap("Answer Question");
  EXPECT_TRUE(Drive().Sees("Please select an option from the dropdown list."));
  CloseAlert();
  // The refusal comes from the client, before any post.
  EXPECT_EQ(Count("SaveSupervisionQuestion"), 0u);
  Drive().Tap("Images/closeWindow.png");
  // Amy's probation review, from last year.
  OpenFresh("supervisionsMain", platform::MakeParams({{"SupervisionID", 304}, {"Historic", true}}));
  // A historic record offers neither of the buttons that would write to it.
  EXPECT_FALSE(Drive().Sees("Save Progress"));
  EXPECT_FALSE(Drive().Sees("Mark Completed"));
  Drive().Tap("Has probation been completed?");
  EXPECT_TRUE(Drive().Sees("Please view the answer below:-"));
  EXPECT_FALSE(Drive().Sees("Answer Question"));
  EXPECT_FALSE(Drive().Sees("Mandatory"));
  // On a read-only question this button takes the place of "Answer Question" and steps on without
  // saving. Here there is no further question, so the overlay closes.
  Drive().Tap("Next Question");
  EXPECT_EQ(Drive().OverlayName(), "") << "the last question closes";
  EXPECT_EQ(Count("SaveSupervisionQuestion"), 0u);
}

TEST_F(Supervisions, AnActionIsRaisedFromAQuestionThenUpdated) {
  OpenRecord(301);
  Drive().Tap("How have your shifts gone since we last met?");
  Drive().Tap("Raise Action");
  ASSERT_EQ(Drive().OverlayName(), "supervisionsRaiseAction");
  // The same words are on the question's button and on the form's. With the form now open and
  // still empty, this tap submits it and meets the first missing field.
  Drive().Tap("Raise Action");
  EXPECT_TRUE(Drive().Sees("Please specifiy a Category!"));
  CloseAlert();
  FieldBy("Category:", "Rota");
  EditBy("Detail:", "Swap one weekend a month & rest after nights");
  EditBy("Guidance:", "Ask the office first.");
  // A drop-down is opened by tapping the value it shows, here "Employee", and the choice is then
  // tapped in its list.
  Drive().Tap("Employee");
  Drive().Tap("Supervisor");
  Drive().Tap("Choose a date");
  Drive().Tap("OK");
  // The picker was accepted without moving it, so the date expected in the form and in the post is
  // today's. It is worked out at run time, and the body below escapes it with the link's own
  // function.
  const std::string today = TodayText();
  EXPECT_TRUE(Drive().Sees(today)) << "the picker opens on today";
  Drive().Tap("Raise Action");
  // "Not Started" goes along as the status although the form was never given one.
  EXPECT_EQ(Sent("RaiseSupervisionAction"),
            "SupervisionID=301&CategoryTxtField=Rota&DetailTxtField=Swap%20one%20weekend%20a%20month%20%26%20rest%"
            "20after%20nights&GuidanceTxtField=Ask%20the%20office%20first%2e&ActionForField=Supervisor&"
            "TargetDateFieldData=" +
                platform::EscapeForServer(today) + "&StaffIndex=104&StatusField=Not%20Started");
  EXPECT_TRUE(SeesNotice("Action has been raised successfully!"));
  // The form closes a little after its notice appears, so the overlay is checked only after a
  // wait.
  Drive().Wait(1000);
  EXPECT_EQ(Drive().OverlayName(), "");
  // The home numbers the new action, so its id is read back from the store to build the body
  // expected for the update.
  const std::string id = Stored("SELECT ActionID FROM SupervisionAction WHERE Category = 'Rota'");
  // The record lists it last among the actions, below their window.
  Drive().Drag(300, 320, 300, 200);
  Drive().Wait(1500);
  ASSERT_TRUE(Drive().Tap("Rota")) << "the record shows the new action";
  ASSERT_EQ(Drive().OverlayName(), "supervisionsAction");
  EXPECT_TRUE(Drive().Sees("Action - Rota"));
  // Only the status is changed. The progress text is left empty on purpose, to see what is sent in
  // its place.
  Drive().Tap("Not Started");
  Drive().Tap("In Progress");
  Drive().Tap("Update Action");
  EXPECT_EQ(Sent("SaveSupervisionAction"),
            "ActionID=" + id + "&UpdatedStatus=In%20Progress&Progress=Status%20Changed%2e&StaffIndex=104")
      << "an empty progress with a new status says so";
  EXPECT_TRUE(SeesNotice("Action has been updated successfully."));
  EXPECT_EQ(Stored("SELECT Status FROM SupervisionAction WHERE ActionID = " + id), "In Progress");
}

TEST_F(Supervisions, TheRaisesLongTextEditorsAreTitledByTheirOwnFields) {
  OpenRecord(301);
  Drive().Tap("How have your shifts gone since we last met?");
  Drive().Tap("Raise Action");
  ASSERT_EQ(Drive().OverlayName(), "supervisionsRaiseAction");
  // Compares whole texts, so the form's label "Detail:" with its colon does not pass for the
  // editor's title "Detail".
  auto shown = [](const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == text) return true;
    return false;
  };
  // The record beneath shows the employee's comment beside the same place.
  for (const std::string title : {"Detail", "Guidance"}) {
    SCOPED_TRACE(title);
    ASSERT_TRUE(driver::TapNearestTo(Drive(), "Edit", title + ":"));
    ASSERT_TRUE(MultiLineEditorBox().Exists());
    EXPECT_TRUE(shown(title));
    EXPECT_FALSE(shown("Employee Comment"));
    // Each editor is closed before the next is opened, so the second pass cannot read the title
    // left by the first.
    CloseMultiLineEditor();
  }
}

// The form is filled in correctly once, and the refusals are scripted as replies. This tests how
// the client words each reply, not how the home judges a date.
TEST_F(Supervisions, TheRaiseRefusesDatesTheHomeRefuses) {
  OpenRecord(301);
  Drive().Tap("How have your shifts gone since we last met?");
  Drive().Tap("Raise Action");
  FieldBy("Category:", "Rota");
  EditBy("Detail:", "Swap one weekend a month");
  Drive().Tap("Choose a date");
  Drive().Tap("OK");
  struct Case {
    std::string reply, title, text;
  };
  const std::string today = TodayText();
  // Today's date without leading zeros: "04/01/2027" is cut into "04", "01" and "2027", and the
  // number conversion turns the first two into 4 and 1, giving "4/1/2027".
  const std::string plain = std::to_string(std::stoi(today.substr(0, 2))) + "/" +
                            std::to_string(std::stoi(today.substr(3, 2))) + "/" + today.substr(6, 4);
  // The part before the semicolon selects the message. For FAILED1 the rest is ignored and the
  // client puts in today's date; for FAILED2 the rest is the date shown. A reply that is neither
  // gets the general error, even one that reads "COMPLETED".
  for (const Case& c : {Case{"FAILED1;whatever", "Target Date!", "You cannot set a Target Date before: " + plain},
                        Case{"FAILED2;29/01/2027", "Target Date!",
                             "You cannot set a Target Date after the Supervision Target Date: 29/01/2027"},
                        Case{"COMPLETED;", "Error",
                             "An error has occured when raising this action, please contact Tendwick Support."}}) {
    SCOPED_TRACE(c.reply);
    // Scripted for a single reply, so each pass gets its own case.
    Home().Script("RaiseSupervisionAction", {.text = c.reply, .times = 1});
    Drive().Tap("Raise Action");
    EXPECT_TRUE(Drive().Sees(c.text));
    CloseAlert();
    // The next pass depends on this: it taps "Raise Action" again without filling anything in.
    EXPECT_EQ(Drive().OverlayName(), "supervisionsRaiseAction") << "the form stays";
  }
}

TEST_F(Supervisions, TheLogIsReadWithAndWithoutTheAccessLogAndCommentedOn) {
  OpenRecord(301);
  Drive().Tap("View Log");
  ASSERT_EQ(Drive().OverlayName(), "supervisionsViewLog");
  auto logText = [] {
    std::string all;
    for (const auto& t : Drive().Texts()) all += t.text + "\n";
    return all;
  };
  // The second parameter says whether opened-by entries are wanted: "0" at first, "1" after the
  // switch.
  EXPECT_EQ(Home().RequestsFor("GetSupervisionLog").back().Param(2), "0");
  EXPECT_NE(logText().find("Supervision created by Helen Marsh."), std::string::npos);
  EXPECT_EQ(logText().find("Opened by Amy Holt."), std::string::npos) << "the access log is hidden";
  // Typed and deliberately left unsaved, to show below that the reload caused by the switch clears
  // it.
  EditBy("Add Comment:", "Not yet saved");
  ASSERT_TRUE(driver::TapField(Drive(), "Show Access Log:"));
  EXPECT_EQ(Home().RequestsFor("GetSupervisionLog").back().Param(2), "1");
  EXPECT_NE(logText().find("Opened by Amy Holt."), std::string::npos);
  EXPECT_EQ(logText().find("Not yet saved"), std::string::npos) << "the switch empties the comment";
  EditBy("Add Comment:", "Booked & paid = 2+2");
  Drive().Tap("Save");
  // The "+" has to travel as %2b; in a form body a bare one would be read as a space and the log
  // would show "2 2".
  EXPECT_EQ(Sent("AddSupervisionLogEntry"),
            "SupervisionID=301&CommentFieldText=Booked%20%26%20paid%20%3d%202%2b2&StaffIndex=104");
  EXPECT_NE(logText().find("Helen Marsh: Booked & paid = 2+2"), std::string::npos);
  EXPECT_EQ(Home().RequestsFor("GetSupervisionLog").back().Param(2), "1") << "reloaded as switched";
  Drive().Tap("Images/closeWindow.png");
  // Reading the log does not reload the record; closing its window does, which makes two reads
  // with the one on opening.
  EXPECT_EQ(Count("GetCurrentSupervisionDetail"), 2u);
}

TEST_F(Supervisions, SaveProgressSendsBothCommentsAndCompletionWaitsForWhatIsOutstanding) {
  OpenRecord(301);
  EditBy(kSupervisorComment, "Refresher booked.");
  Drive().Tap("Save Progress");
  // Only the supervisor's comment was edited, yet both are sent: the employee's, as the record
  // loaded it, in Comments and the supervisor's in FurtherComments.
  EXPECT_EQ(Sent("SaveSupervisionMobile"),
            "SupervisionID=301&Comments=I%20would%20like%20more%20shifts%20on%20Willow%20unit%2e&SaveType=Both&"
            "Status=In%20Progress&Reason=&StaffIndex=104&FurtherComments=Refresher%20booked%2e");
  EXPECT_EQ(Stored("SELECT SupervisorComment FROM Supervision WHERE SupervisionID = 301"), "Refresher booked.");
  Drive().Tap("Mark Completed");
  // Actions and questions are both outstanding at this point, and the actions are reported first.
  // The questions get their message only once no action is left open.
  EXPECT_TRUE(Drive().Sees("You currently have outstanding Actions, please complete these!"));
  CloseAlert();
  // Only the mandatory question is left once the action is done.
  Home().Query("UPDATE SupervisionAction SET Status = 'Completed' WHERE ActionID = 501");
  // The action was completed directly in the home's data, so the record has to be opened again for
  // the client to learn of it.
  OpenRecord(301);
  Drive().Tap("Mark Completed");
  EXPECT_TRUE(Drive().Sees("You currently have outstanding Questions, please complete these!"));
  CloseAlert();
  // Counts the completing command by its exact name; the SaveSupervisionMobile posted earlier in
  // this test is not included.
  EXPECT_EQ(Count("SaveSupervision"), 0u);
}

// The completion carries only the supervisor's comment: an edited employee
// comment is saved first, and the completion waits for that save.
TEST_F(Supervisions, MarkCompletedSavesAnEditedEmployeeCommentFirst) {
  // Reached through the list and not by OpenRecord, as a supervisor would; the test ends by
  // expecting that list again.
  OpenFresh("supervisionsHome");
  Drive().Tap("Marta Kowalczyk");
  ASSERT_EQ(Drive().Scene(), "supervisionsMain");
  EditBy(kEmployeeComment, "Happy with the new menu rota; more prep time please.");
  // Fails the comment's save once. The first "Mark Completed" must stop there, and the second
  // meets the home's real reply.
  Home().Script("SaveSupervisionMobile", {.text = "FAILED", .times = 1});
  Drive().Tap("Mark Completed");
  EXPECT_EQ(Count("SaveSupervision"), 0u) << "not completed while the comment is unsaved";
  EXPECT_EQ(Drive().Scene(), "supervisionsMain");
  // The edited text has to survive the failed save, since the second attempt sends it from here.
  EXPECT_EQ(GetMultiLineTextById("EmployeeComment"), "Happy with the new menu rota; more prep time please.");
  Drive().Tap("Mark Completed");
  std::vector<std::string> saves;
  // The prefix matches both saving commands, so the list shows their order: the failed comment
  // save, the repeated one, then the completion.
  for (const auto& c : Commands())
    if (c.starts_with("SaveSupervision")) saves.push_back(c);
  EXPECT_EQ(saves, (std::vector<std::string>{"SaveSupervisionMobile", "SaveSupervisionMobile", "SaveSupervision"}));
  // In this command Comments holds the supervisor's text, as SaveType says. The employee's edit
  // would be lost if it had not been saved beforehand.
  EXPECT_EQ(Sent("SaveSupervision"),
            "SupervisionID=303&Comments=Food%20hygiene%20renewal%20booked%2e&SaveType=Supervisor&Status=Complete&"
            "Reason=&StaffIndex=104");
  EXPECT_EQ(Stored("SELECT EmployeeComment || '/' || Status FROM Supervision WHERE SupervisionID = 303"),
            "Happy with the new menu rota; more prep time please./Complete");
  EXPECT_TRUE(SeesNotice("Supervision Updated."));
  EXPECT_EQ(Drive().Scene(), "supervisionsHome");
}

// Every overlay makes the record read itself again; what was typed in the
// comments and not saved outlives that.
TEST_F(Supervisions, UnsavedCommentsOutliveTheReloadAfterAnOverlay) {
  OpenRecord(301);
  EditBy(kEmployeeComment, "Typed, not saved");
  for (const std::string open : {"View Log", "Training", "Add Question"}) {
    SCOPED_TRACE(open);
    // Counted afresh on each pass, so the expectation is one more read for each overlay, whatever
    // came before.
    const size_t reads = Count("GetCurrentSupervisionDetail");
    ASSERT_TRUE(Drive().Tap(open));
    ASSERT_FALSE(Drive().OverlayName().empty());
    Drive().Tap("Images/closeWindow.png");
    EXPECT_EQ(Drive().OverlayName(), "");
    EXPECT_EQ(Count("GetCurrentSupervisionDetail"), reads + 1) << "read again";
    EXPECT_EQ(GetMultiLineTextById("EmployeeComment"), "Typed, not saved");
  }
  Drive().Tap("Save Progress");
  // The "&" on each side pins the whole field: "&Comments=" cannot match inside
  // "&FurtherComments=", and the closing one rules out extra text after the comment.
  EXPECT_NE(Sent("SaveSupervisionMobile").find("&Comments=Typed%2c%20not%20saved&"), std::string::npos);
}

// A question's text travels inside the record's nested lists, so their
// separators are refused as the data set's is; and the window can be closed
// when the answer types do not come.
TEST_F(Supervisions, AddQuestionRefusesTheListSeparatorsAndCanAlwaysBeClosed) {
  OpenRecord(301);
  Drive().Tap("Add Question");
  ASSERT_EQ(Drive().OverlayName(), "supervisionsAddQuestion");
  for (const std::string text : {"Shifts | rota", "Shifts ¬ rota", "Shifts ç rota"}) {
    SCOPED_TRACE(text);
    EditBy("Question Text:", text);
    // The window's button, below its title and the record's own button
    // (which lies under the window's cover).
    ASSERT_TRUE(Drive().Tap("Add Question", 3));
    EXPECT_TRUE(Drive().Sees("An invalid character was found in the Question field, please review."));
    CloseAlert();
  }
  // The three refused texts were stopped on the client.
  EXPECT_EQ(Count("RaiseSupervisionQuestion"), 0u);
  // A custom list of two options, for the supervisor, that must be answered.
  EditBy("Question Text:", "Which shift suits you?");
  // The audience and the answer type are drop-downs, opened by the value they show. The post below
  // carries the choices as Supervisor and as type 4.
  Drive().Tap("Staff");
  Drive().Tap("Supervisor");
  Drive().Tap("Free Text");
  Drive().Tap("Custom List");
  ASSERT_TRUE(driver::TapField(Drive(), "Mark as Mandatory:"));
  for (const std::string option : {"Early", "Late, or nights"}) {
    FieldBy("Answer Text:", option);
    Drive().Tap("Add Entry");
  }
  ASSERT_TRUE(Drive().Tap("Add Question", 3));
  // The record has seven questions already, so the new one is sent as number 8. The entries added
  // one by one are sent joined by commas.
  EXPECT_EQ(Sent("RaiseSupervisionQuestion"),
            "QuestionNumber=8&SupervisionID=301&QuestionText=Which%20shift%20suits%20you%3f&QuestionFor=Supervisor&"
            "MustAnswer=1&QuestionType=4&QuestionExtra=Early%2cLate%2c%20or%20nights&StaffIndex=104");
  EXPECT_TRUE(Drive().Sees("Question has been added successfully!"));
  CloseAlert();
  Drive().Wait(1000);
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Stored("SELECT Options || '/' || Mandatory FROM SupervisionQuestion WHERE Text = 'Which shift suits you?'"),
            "Early,Late, or nights/1");

  // From here on the home refuses to list the answer types, so the window opens without them.
  Home().Script("GetSupervisionQuestionTypes", {.text = "User Not Active"});
  Drive().Tap("Add Question");
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  CloseAlert();
  ASSERT_TRUE(Drive().Tap("Images/closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
  // After the refusal and the closing, navigation must not be left halted, or the user could not
  // leave the record.
  EXPECT_FALSE(State().HaltNav.Truthy());
}

// Only web addresses go to the browser; a protected document goes to its
// password prompt and never opens by itself.
TEST_F(Supervisions, AnAttachmentOpensOnlyAsAWebAddress) {
  // An empty second value means that nothing may be opened and the error is expected.
  struct Case {
    std::string attachment, opened;
  };
  for (const Case& c :
       {Case{"https://training.hollybrook.example/moving", "https://training.hollybrook.example/moving"},
        Case{"www.hollybrook.example/rota", "https://www.hollybrook.example/rota"}, Case{"javascript:alert(1)", ""},
        Case{"file:///etc/passwd", ""}}) {
    SCOPED_TRACE(c.attachment);
    // Changed in the store before the record is opened, because the client shows the attachment it
    // read with the record.
    Home().Query("UPDATE SupervisionAction SET Attachment = ?1 WHERE ActionID = 502", {c.attachment});
    OpenRecord(301);
    // The list of opened addresses keeps growing across the cases, so each case is judged by its
    // growth: one more entry or none.
    const size_t before = Drive().Opened().size();
    Drive().Tap("Care Practice");
    Drive().Tap("View Guidance");
    Drive().Tap("View Attachment");
    auto opened = Drive().Opened();
    if (c.opened.empty()) {
      EXPECT_EQ(opened.size(), before);
      EXPECT_TRUE(Drive().Sees("There was an error opening this attachment."));
      CloseAlert();
    } else {
      ASSERT_EQ(opened.size(), before + 1);
      EXPECT_EQ(opened.back(), c.opened);
    }
  }
  OpenRecord(301);
  const size_t before = Drive().Opened().size();
  // A different action from the one above, whose document is protected by a password.
  Drive().Tap("Re-read the lone working policy from last supervision.");
  Drive().Tap("View Guidance");
  Drive().Tap("View Attachment");
  EXPECT_EQ(Drive().OverlayName(), "documentPassword");
  EXPECT_EQ(Drive().Opened().size(), before);
  EXPECT_FALSE(Drive().Sees("Handbook26"));
}

TEST_F(Supervisions, ARefusedRecordLeavesTheHeaderToLeaveBy) {
  // Stands for a gateway answering in place of the home: the reply is a web page and not a record.
  Home().Script("GetCurrentSupervisionDetail", {.text = "<html><body>Bad Gateway</body></html>"});
  OpenRecord(301);
  // The page's own text must not be shown to the user as if it were content or a message.
  EXPECT_FALSE(Drive().Sees("Bad Gateway"));
  CloseAlert();
  EXPECT_FALSE(Drive().Sees("Save Progress"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  // The second tap is tried only if there is no "Finish" to tap, so either way out will do.
  EXPECT_TRUE(Drive().Tap("Finish") || Drive().Tap("Home"));
  EXPECT_NE(Drive().Scene(), "supervisionsMain");
}

}  // namespace
}  // namespace staff
