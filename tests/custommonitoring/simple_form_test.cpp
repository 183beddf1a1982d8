// The simple custom form: its rules as plain functions, and the screen
// through the driver against the demo home's oral health check and falls
// diary.
#include <gtest/gtest.h>

#include "custommonitoring/simple_form_rules.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace custommonitoring {
namespace {

// Builds a response with the fixed text "r". A test that depends on the text sets it afterwards.
Response R(std::string id, std::string score, bool selected = false) {
  return {.id = std::move(id), .text = "r", .score = std::move(score), .selected = selected};
}

// Builds a question numbered "1" that is shown and not required unless the test says otherwise.
// The number is what an alert names, the id is what a post carries.
Question Q(std::string id, std::string type, std::vector<Response> responses, bool force = false, bool shown = true) {
  return {.id = std::move(id),
          .number = "1",
          .shown = shown,
          .forceAnswer = force,
          .answerType = std::move(type),
          .responses = std::move(responses)};
}

TEST(SimpleFormRules, TheScoreAddsEveryChosenResponseAndTheFirstBandThatHoldsItWins) {
  // Both ends belong to a band. The first two share the score 2, so their order decides, and no
  // band holds 6, so a gap can be tested.
  std::vector<Band> bands = {{.id = "1", .min = 0, .max = 2, .text = "Low"},
                             {.id = "2", .min = 2, .max = 5, .text = "Overlapping"},
                             {.id = "3", .min = 7, .max = 9, .text = "High"}};
  struct Case {
    std::vector<Response> responses;
    double score;
    std::string band;  // "" none
  } cases[] = {
      {{R("1", "1"), R("2", "3")}, 0, "Low"},  // nothing chosen
      {{R("1", "2", true)}, 2, "Low"},         // the maximum of the first band, not the second
      {{R("1", "1", true), R("2", "3", true), R("3", "1", true)}, 5, "Overlapping"},  // three of a multi
      {{R("1", "6", true)}, 6, ""},                                                   // in a gap
      {{R("1", "1.5", true), R("2", "x", true)}, 1.5, "Low"},                         // words for numbers count 0
  };
  for (const Case& c : cases) {
    std::vector<Section> sections(1);
    sections[0].questions.push_back(Q("10", "Multi Select Vertical", c.responses));
    FormScore s = ScoreOf(sections, bands);
    // An exact comparison works here because whole numbers and halves are held exactly in a
    // double.
    EXPECT_EQ(s.score, c.score);
    EXPECT_EQ(s.band ? s.band->text : "", c.band) << c.score;
  }
  EXPECT_EQ(ScoreText(3), "3");
  EXPECT_EQ(ScoreText(1.5), "1.5");
  EXPECT_EQ(ScoreText(-2), "-2");
}

TEST(SimpleFormRules, ChoosingBySingleMultiAndDropDown) {
  Question single = Q("1", "Single Select Vertical", {R("a", "1"), R("b", "2")});
  Choose(single, 0);
  // Choosing the second response takes the first one back, so a single-select question has one
  // answer at most.
  Choose(single, 1);
  EXPECT_FALSE(single.responses[0].selected);
  EXPECT_TRUE(single.responses[1].selected);
  Choose(single, 1);  // the chosen one again: no answer
  EXPECT_FALSE(single.Answered());
  Question multi = Q("2", "Multi Select Horizontal", {R("a", "1"), R("b", "2")});
  Choose(multi, 0);
  Choose(multi, 1);
  EXPECT_TRUE(multi.responses[0].selected && multi.responses[1].selected);
  Question drop = Q("3", kDropDown, {R("a", "1"), R("b", "2")});
  drop.responses[1].text = "Bleeding";
  // A drop-down is chosen by the response's id, not by its position as in Choose. It also copies
  // the response's text into freeText, so the second choice has to replace both the selection and
  // the text.
  ChooseFromDropDown(drop, "a");
  ChooseFromDropDown(drop, "b");
  EXPECT_FALSE(drop.responses[0].selected);
  EXPECT_EQ(drop.freeText, "Bleeding");
  // Defaults: every DefaultOn of the select kinds, never a drop-down's.
  std::vector<Section> sections(1);
  sections[0].questions = {Q("4", "Multi Select Vertical", {R("a", "1"), R("b", "2")}),
                           Q("5", kDropDown, {R("c", "1")})};
  sections[0].questions[0].responses[0].defaultOn = sections[0].questions[0].responses[1].defaultOn = true;
  sections[0].questions[1].responses[0].defaultOn = true;
  ApplyDefaults(sections);
  EXPECT_TRUE(sections[0].questions[0].responses[1].selected);
  EXPECT_FALSE(sections[0].questions[1].Answered());
}

// A record is question id, response id, score and text, with ¿ after each field and » after the
// record. A multi-select question writes one record for each chosen response: question 13 gives 61
// and 62 but not 63. Without a choice both the response and the score go as 0.
TEST(SimpleFormRules, TheAnswerRecordsOfEveryQuestionInOrder) {
  std::vector<Section> sections(2);
  Question text = Q("11", kFreeText, {});
  // The text is escaped in the record, "ok & fine" becoming "ok%20%26%20fine", which keeps the
  // ampersand from ending the form field it is posted in.
  text.freeText = "ok & fine";
  Question drop = Q("12", kDropDown, {R("50", "1"), R("51", "2", true)});
  drop.freeText = "Yes";
  Question multi = Q("13", "Multi Select Vertical", {R("61", "1", true), R("62", "3", true), R("63", "9")});
  Question none = Q("14", "Single Select Horizontal", {R("71", "1")}, false, false);  // hidden, still posted
  sections[0].questions = {text, drop, multi, none};
  sections[1].questions = {Question{.id = "0", .sectionId = "8"}};  // a section without questions
  EXPECT_EQ(SaveData(sections), "11¿0¿0¿ok%20%26%20fine¿»12¿51¿2¿Yes¿»13¿61¿1¿¿»13¿62¿3¿¿»14¿0¿0¿¿»0¿0¿0¿¿»");
}

// Sections and their questions are searched in order and the first gap is the one reported. The
// hidden question is passed over and the spaced one counts as answered, so the search ends in
// section 2, where the last question is open too but is not named.
TEST(SimpleFormRules, OnlyADrawnRequiredQuestionHoldsTheFormBack) {
  std::vector<Section> sections(2);
  sections[0].number = "1";
  sections[1].number = "2";
  Question hidden = Q("1", kFreeText, {}, true, false);
  Question spaced = Q("2", kFreeText, {}, true);
  spaced.freeText = " ";  // a space is an answer
  Question first = Q("3", "Single Select Vertical", {R("a", "1")}, true);
  // Differs from the id 3 on purpose of the check: the alert has to say Question 4.
  first.number = "4";
  Question second = Q("5", kFreeText, {}, true);
  sections[0].questions = {hidden, spaced};
  sections[1].questions = {first, second};
  auto missing = FirstUnanswered(sections);
  ASSERT_TRUE(missing);
  EXPECT_EQ(UnansweredText(*missing), "You must enter or select an entry on: Section 2, Question 4");
  sections[1].questions[0].responses[0].selected = true;
  sections[1].questions[1].freeText = "done";
  EXPECT_FALSE(FirstUnanswered(sections));
}

TEST(SimpleFormRules, SavedAnswersChooseWhatTheyNameAndNothingElse) {
  std::vector<Section> sections(1);
  sections[0].questions = {Q("1", "Multi Select Vertical", {R("a", "1"), R("b", "2"), R("c", "4")}),
                           Q("2", kFreeText, {}), Q("3", "Single Select Vertical", {R("d", "1", true)}),
                           Q("4", kDropDown, {R("e", "1")})};
  sections[0].questions[3].responses[0].text = "Pink and firm";
  // A row is question id, response id, score and text. Question 1 has two rows and ends with two
  // choices, a and c, while b stays clear. The row for question 99, which the form does not have,
  // is passed over.
  PutAnswers(sections, {{"1", "a", "1", ""},
                        {"1", "c", "4", ""},
                        {"2", "0", "0", "Lips dry"},
                        {"3", "gone", "0", ""},  // a response no longer designed
                        {"4", "e", "0", "Pink and firm"},
                        {"99", "a", "0", ""}});
  const auto& q = sections[0].questions;
  EXPECT_TRUE(q[0].responses[0].selected && !q[0].responses[1].selected && q[0].responses[2].selected);
  EXPECT_EQ(q[1].freeText, "Lips dry");
  EXPECT_TRUE(q[2].responses[0].selected);  // a row never clears a choice
  EXPECT_EQ(q[3].freeText, "Pink and firm");
  // An empty reply gives an empty list, so a caller can go through the result without a check for
  // failure.
  EXPECT_TRUE(ReadSections("").empty());
  EXPECT_TRUE(ReadBands("").empty());
  // A band's id from the server becomes a file name only through the check.
  EXPECT_EQ(BandPictureName("313"), "ScoreImage313.png");
  EXPECT_EQ(BandPictureName("../x"), "");
}

// The screen, as a care assistant uses it.

class SimpleForm : public recording::RecordingTest {
 protected:
  // The first number is the form's design, and the second comes back as MC in the save. With tryIt
  // at 1 the form is opened for a trial, whose save leaves no handover note.
  void OpenForm(int form, int mcid, int tryIt = 0) {
    Open("customMonitoringSingle2", platform::MakeParams({{"CustMonitoringID", form},
                                                          {"ClientID", 7},
                                                          {"MCID", mcid},
                                                          {"TryItFirst", tryIt},
                                                          {"Source", "Normal"}}));
    drive_->Wait(600);
  }
  // The time the form's time field shows, HH:MM.
  std::string FormTime() const {
    // The time is known by its shape, five characters with a colon in third place, and the first
    // such text wins. It is read from the screen because it depends on when the test runs.
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':') return t.text;
    return "";
  }
  std::string Body(const std::string& command) const {
    auto posts = Posts(command);
    if (posts.empty()) return "";
    // Cuts the last post down to start at MC. If "&MC=" is not found, npos + 1 wraps round to 0
    // and the whole body is returned, so a changed post shows up in full in the failed comparison.
    return posts.back().substr(posts.back().find("&MC=") + 1);
  }
};

TEST_F(SimpleForm, AnOralHealthCheckIsScoredBandedAndSavedWithItsNote) {
  OpenForm(31, 18007);
  ASSERT_TRUE(drive_->Sees("Oral Health Check Monitoring for Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Score: 0"));  // "Pink and moist" by default, which scores nothing
  EXPECT_TRUE(drive_->Sees("Healthy mouth"));
  ASSERT_TRUE(drive_->Tap("Dentures"));
  ASSERT_TRUE(drive_->Tap("Sore, bleeding or ulcerated"));  // in place of the default
  // Brings the lower questions into view, as the next two taps aim at them.
  drive_->Drag(300, 600, 300, 300);
  drive_->Wait(1500);
  ASSERT_TRUE(drive_->Tap("Pain when eating"));
  ASSERT_TRUE(drive_->Tap("Bad breath"));
  // The lips add 2, pain when eating 2 and bad breath 1, while dentures add nothing.
  EXPECT_TRUE(drive_->Sees("Score: 5"));
  EXPECT_TRUE(drive_->Sees("Unhealthy: ask the dentist"));
  ASSERT_TRUE(drive_->Tap("Bad breath"));  // cleared again
  // One point less also changes the band: at 5 the form read as unhealthy, while the note written
  // for 4 says "Changes: check again in 3 days".
  EXPECT_TRUE(drive_->Sees("Score: 4"));
  ASSERT_TRUE(drive_->Tap("Save Details"));
  ASSERT_TRUE(drive_->Sees("Are you sure the information entered is correct?"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  drive_->Wait(600);
  // Questions without an answer are posted with zeros, as 31013 is. Question 31021 carries a
  // response the test did not tap, so it was chosen from the start. TempSave=0 marks a finished
  // form and HeaderIndex=0 one that continues no draft.
  EXPECT_EQ(Body("SaveCustomSingleForm2"),
            "MC=18007&TestMonID=31&TestClientID=7&DateVar=" + platform::EscapeForServer(Today()) +
                "&TimeVar=" + platform::EscapeForServer(FormTime()) +
                "&CompletedBy=101&RedFlag=0&HealthIssueID=-1&CRRefs=&SaveData="
                "31011¿310112¿0¿¿»31012¿310123¿2¿¿»31013¿0¿0¿¿»31014¿310141¿2¿¿»31021¿310211¿0¿¿»"
                "31022¿0¿0¿¿»31023¿0¿0¿¿»&TempSave=0&HeaderIndex=0");
  // The note that the save wrote shows; closing it steps back.
  ASSERT_TRUE(drive_->Sees("Note Detail..."));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT NoteText FROM HandoverNote WHERE ClientID = 7 AND Area = 'Oral Health Check'")
                .at(0)
                .at(0),
            "Oral Health Check recorded. Score 4 (Changes: check again in 3 days). Does the resident have their own "
            "teeth or dentures?: Dentures. Condition of the lips: Sore, bleeding or ulcerated. Signs of discomfort "
            "(choose all you see): Pain when eating. Care given this time: Teeth brushed.");
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
  // Counted after the window is closed, so that a note written a second time on the way out would
  // show.
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 7 AND Area = 'Oral Health Check'")
                .at(0)
                .at(0),
            "1");
}

TEST_F(SimpleForm, ADraftIsContinuedFinishedAndItsRequiredAnswersChecked) {
  OpenForm(42, 19007);
  ASSERT_TRUE(drive_->Sees("Drafts Available"));
  ASSERT_TRUE(drive_->Tap("Amy Holt - Care Assistant"));
  drive_->Wait(600);
  ASSERT_TRUE(drive_->Sees("Falls Diary Monitoring for Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Bedroom"));   // the draft's drop-down choice
  ASSERT_TRUE(drive_->Tap("Finish", 2));  // the foot's, not the header's
  EXPECT_TRUE(drive_->Sees("You must enter or select an entry on: Section 1, Question 4"));
  CloseAlert("Form Not Completed");
  ASSERT_TRUE(drive_->Tap("Bruising"));
  // Saving progress skips the check for required answers and the "Are you sure" question, so an
  // unfinished form can be put away.
  ASSERT_TRUE(drive_->Tap("Update Progress"));  // no check, no question
  drive_->Wait(600);
  // The draft's own header goes back with the post, so the same entry is updated. A finished new
  // form sends TempSave=0 and HeaderIndex=0 instead.
  EXPECT_NE(Body("SaveCustomSingleForm2").find("&TempSave=1&HeaderIndex=9010"), std::string::npos);
  EXPECT_EQ(drive_->Scene(), "test.opener");
  // The bruising adds 1. The query gives the stored number as text, "1.0", where ScoreText would
  // write "1".
  EXPECT_EQ(drive_->Home()->Query("SELECT Score FROM CustomEntry WHERE HeaderID = 9010").at(0).at(0), "1.0");
}

TEST_F(SimpleForm, ANewEntryBringsTheLatestAnswers) {
  OpenForm(42, 19007);
  ASSERT_TRUE(drive_->Tap("New Entry"));
  drive_->Wait(600);
  EXPECT_TRUE(drive_->Sees("Lounge"));  // the last finished entry's answers
  EXPECT_TRUE(drive_->Sees("Overall Score:"));
  EXPECT_TRUE(drive_->Sees("1"));  // its bruising
  // One request brings the earlier answers, sent after the drafts are passed over for a new entry.
  EXPECT_EQ(drive_->Home()->RequestsFor("GetCustomSimplePreviousData").size(), 1u);
}

// Closing the drafts window without a choice goes back to the opener and does not fall through to
// an empty form.
TEST_F(SimpleForm, TheDraftsWindowsCloseLeavesWithoutTheForm) {
  OpenForm(42, 19007);
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(SimpleForm, RefusedSavesKeepTheAnswers) {
  OpenForm(31, 18007);
  // Tapped once, before the loop. The passes run on the same open form, so a refused save that
  // closed or reloaded it would break the next one.
  ASSERT_TRUE(drive_->Tap("Dentures"));
  struct Case {
    std::string reply, title;
  } cases[] = {{"FAILED", "unknown Error"}, {"", "unknown Error"}, {"User Not Active", "Account Not Active"}};
  for (const Case& c : cases) {
    // These scripts are given without a count, so the one from the pass before is cleared before
    // the next is set.
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("SaveCustomSingleForm2", {.text = c.reply});
    ASSERT_TRUE(drive_->Tap("Save Details"));
    ASSERT_TRUE(drive_->Tap("Yes"));
    drive_->Wait(600);
    CloseAlert(c.title);
    EXPECT_EQ(drive_->Scene(), "customMonitoringSingle2") << c.reply;
    EXPECT_TRUE(drive_->Sees("Score: 0")) << c.reply;
  }
  // No entry with an id past 9011 means that none of the three refused saves left a row behind.
  EXPECT_EQ(drive_->Home()->Query("SELECT COUNT(*) FROM CustomEntry WHERE HeaderID > 9011").at(0).at(0), "0");
}

TEST_F(SimpleForm, AFormThatCannotBeReadStopsWaitingAndCanBeLeft) {
  // Two different requests feed the form, and each is spoilt in turn. An empty reply gives the
  // form's own alert, whereas a web page is reported as a connection error.
  struct Case {
    std::string command, reply, title;
  } cases[] = {
      {"GetCustomSimpleMonitoringData", "User Not Active", "Account Not Active"},
      {"GetCustomSimpleMonitoringData", "", "Form Not Loaded"},
      {"GetCustomSimpleMonitoring_QuestionData2", "", "Form Not Loaded"},
      {"GetCustomSimpleMonitoring_QuestionData2", "<html><body>Server Error</body></html>", "Network Connection Error"},
  };
  for (const Case& c : cases) {
    drive_->Home()->ClearScripts();
    drive_->Home()->Script(c.command, {.text = c.reply});
    OpenForm(31, 18007);
    EXPECT_TRUE(drive_->Sees(c.title)) << c.command << " " << c.reply;
    drive_->Tap("OK");
    EXPECT_FALSE(drive_->Sees("Save Details"));
    // HaltNav may hold no text at all or a false value, and both count as released. If it were
    // still raised, the form would be waiting for a reply that has already come.
    EXPECT_TRUE(core::State().HaltNav.Text().empty() || !core::State().HaltNav.Truthy());
    ASSERT_TRUE(drive_->Tap("Home")) << c.reply;
    EXPECT_NE(drive_->Scene(), "customMonitoringSingle2") << c.reply;
  }
}

// A section's questions land in the section that their reply names: a
// reply that names none of the form's leaves it waiting, with the header
// still the way off.
TEST_F(SimpleForm, AReplyThatNamesNoSectionOfTheFormKeepsItWaiting) {
  drive_->Home()->Script("GetCustomSimpleMonitoring_QuestionData2", {.text = "1ç999ç"});
  OpenForm(31, 18007);
  EXPECT_FALSE(drive_->Sees("Save Details"));
  EXPECT_FALSE(drive_->Sees("Oral Health Check Monitoring for Edith Carr"));
  // The form is still without its questions here, yet HaltNav is down, and the tap on Home leaves
  // it.
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("Home"));
  EXPECT_NE(drive_->Scene(), "customMonitoringSingle2");
}

TEST_F(SimpleForm, ANoteThatCannotBeReadAfterASaveStillSaysSavedAndLeaves) {
  OpenForm(31, 18007);
  // Scripted once the form is open and for the note alone, so the save itself is answered by the
  // home and goes through.
  drive_->Home()->Script("GetNoteDetails", {.text = ""});
  ASSERT_TRUE(drive_->Tap("Dentures"));
  ASSERT_TRUE(drive_->Tap("Save Details"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  drive_->Wait(600);
  bool notice = false;
  // Goes by the first line of the notice, as the text after the line break is not part of this
  // check. The |= keeps a match found earlier in the loop.
  for (const auto& t : drive_->Texts()) notice |= t.text.starts_with("Records Saved\n");
  EXPECT_TRUE(notice);
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(SimpleForm, TriedOutASaveShowsTheTestNoteAndTheFormComesBackEmpty) {
  // A trial has no scheduled check behind it, so the MCID is 0.
  OpenForm(31, 0, 1);
  ASSERT_TRUE(drive_->Sees("Refresh"));
  ASSERT_TRUE(drive_->Tap("Dentures"));
  ASSERT_TRUE(drive_->Tap("Save Details"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  drive_->Wait(600);
  ASSERT_TRUE(drive_->Sees("Note Detail..."));
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  drive_->Wait(600);
  // After a trial, closing the note returns to the form, where after a real save it returned to
  // the opener.
  EXPECT_EQ(drive_->Scene(), "customMonitoringSingle2");
  EXPECT_TRUE(drive_->Sees("Oral Health Check Monitoring for Edith Carr"));
  EXPECT_FALSE(drive_->Sees("Note Detail..."));
  // The note window did show a note, but it was a trial's: nothing may have been added to the
  // handover notes.
  EXPECT_EQ(drive_->Home()->Query("SELECT COUNT(*) FROM HandoverNote WHERE Area = 'Oral Health Check'").at(0).at(0),
            "0");
}

}  // namespace
}  // namespace custommonitoring
