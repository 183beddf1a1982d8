// The quality surveys, driven as people answer them: a visitor handed the
// survey by the visitor book, the scale of faces and what each score opens,
// Not Applicable, a resident's survey past its name stage, and the start
// pages' answers of the home.
#include <cmath>
#include <optional>
#include <set>

#include "surveys/survey_rules.h"
#include "tests/launcher/fixture.h"

namespace surveys {
namespace {

using launcher::StandIn;

// Drives the survey screens on the launcher's fixture and checks them by what they show and what
// they send. Answer reads the saved answers back out of the recorded requests, TapScore works the
// scale by touch, and OpenRunner with ResidentSurvey opens the runner directly, without a start
// page.
class Survey : public launcher::LauncherTest {
 protected:
  // Counts from zero over the saved answers alone, in the order they were sent. The text starts at
  // "QuestionID=", so whatever the body carries before it does not matter to a comparison. Too few
  // answers, or a body without that field, give an empty text, which fails the caller's check
  // instead of reading past the end.
  std::string Answer(size_t nth) const {
    std::vector<std::string> bodies;
    for (const auto& r : sent_)
      if (r.method == "POST" && r.url.find("Command=Survey_SaveQuestion") != std::string::npos)
        bodies.push_back(r.body);
    if (nth >= bodies.size()) return "";
    size_t at = bodies[nth].find("QuestionID=");
    return at == std::string::npos ? "" : bodies[nth].substr(at);
  }
  // Taps the scale of faces over the number of a score.
  static void TapScore(int score) {
    // The number gives the column and the scale picture gives the row: the touch lands on the
    // scale at the middle of the number's width. If several pictures match, the last one is used.
    std::optional<driver::Seen> number = driver::FindText(Drive(), std::to_string(score)), scale;
    for (const auto& p : Drive().Pictures())
      if (p.text.find("surveyScale") != std::string::npos) scale = p;
    // A fatal check leaves only this helper, not the test that called it, so the test's later
    // checks still run and may fail as well.
    ASSERT_TRUE(number && scale) << "no scale over " << score;
    Drive().TapAt(number->x + number->w / 2, scale->y + scale->h / 2);
  }
  static void OpenRunner(platform::Params params) { OpenFresh("surveyRun", std::move(params)); }
  // Stage 2 puts the runner past the names. The two flags differ, so an answer that swapped them
  // would not match the expected body.
  static platform::Params ResidentSurvey(int questions) {
    return platform::MakeParams({{"SurveyID", 2},
                                 {"Source", "Resident"},
                                 {"LookupIndex", 7},
                                 {"NumberQuestions", questions},
                                 {"StageNumber", 2},
                                 {"ClientName", "Edith Carr"},
                                 {"anonymouslyOn", 1},
                                 {"marketingOn", 0}});
  }
};

TEST(SurveyScale, ATouchScoresTheNearestFaceAndATieTheLowerOne) {
  // The values sit close on both sides of a change: 220 still scores 1 and 221 scores 2. The ties
  // are 302.5, which stays at 2 while 303 gives 3, and 387.5, which stays at 3. A touch as far out
  // as 950 still scores 10.
  struct Case {
    double x;
    int score;
  } cases[] = {{70, 1},  {220, 1}, {221, 2}, {302.5, 2}, {303, 3}, {387.5, 3}, {471, 4}, {472, 5},
               {556, 5}, {640, 6}, {725, 7}, {810, 8},   {890, 9}, {891, 10},  {950, 10}};
  for (const Case& c : cases) EXPECT_EQ(ScoreAt(c.x), c.score) << c.x;
  // Overlapping thresholds favour the comment box.
  Question q{.low = 6, .high = 5};
  // A score of 6 is within both limits here, at most 6 and at least 5, and the comment box wins.
  EXPECT_EQ(WhatScoreOpens(q, 6), Opens::Comment);
  q = {.low = 3, .high = 8};
  // Both limits include their own score: 3 opens the comment box and 8 the quotes, while 7 lies
  // between them and opens nothing.
  EXPECT_EQ(WhatScoreOpens(q, 3), Opens::Comment);
  EXPECT_EQ(WhatScoreOpens(q, 7), Opens::Nothing);
  EXPECT_EQ(WhatScoreOpens(q, 8), Opens::Quotes);
  // A quote's row is cut at a whole character.
  std::string quote = std::string(109, 'a') + "é and more";
  // The accented letter takes two bytes in UTF-8, after 109 single ones. A cut at 110 bytes would
  // split it, so the whole letter goes and the dots follow the 109th character.
  EXPECT_EQ(QuoteRowText(quote), std::string(109, 'a') + "...");
}

// One sitting from the visitor book to the thanks, each step standing on the one before. The index
// given to Answer is the question's place: 0 has a typed comment, 1 a chosen quote and 2 is marked
// Not Applicable.
TEST_F(Survey, AVisitorSigningOutAnswersEveryQuestionAndIsThanked) {
  OpenFresh("vBookLogActivity");
  Drive().Tap("vbook_SignOut2.png");
  Drive().Tap("vbookFamily.png");
  ASSERT_TRUE(Drive().Tap("Grace Marchetti"));
  ASSERT_EQ(Drive().Scene(), "surveyHome");
  EXPECT_TRUE(Drive().Sees("Have you got time to answer just 3 questions?"));
  ASSERT_TRUE(Drive().Tap("Yes, no problem!"));
  ASSERT_EQ(Drive().Scene(), "surveyRun");
  EXPECT_EQ(Home().RequestsFor("Survey_GetName").back().Param(2), "1");
  EXPECT_TRUE(Drive().Sees("Grace") && Drive().Sees("Friend or Relative"));
  Drive().Tap("Continue");
  auto asked = Home().RequestsFor("Survey_GetQuestions").back();
  EXPECT_EQ(asked.Param(1), "1");
  EXPECT_EQ(asked.Param(2), "3");
  EXPECT_EQ(asked.Param(3), "1") << "her kind of visit chooses the questions";
  EXPECT_TRUE(Drive().Sees("1. How welcome did the staff make you feel today?"));

  // Nothing is sent without a score; a low score asks for a comment.
  Drive().Tap("Continue");
  EXPECT_TRUE(SeesAlert("No Score Selected"));
  Drive().Tap("OK");
  TapScore(2);
  EXPECT_TRUE(Drive().Sees("Your Feedback (Optional): "));
  ASSERT_TRUE(Drive().Tap("EditButtonSmall.png"));
  Drive().Type("Nobody answered the door bell");
  Drive().Tap("OK");
  Drive().Tap("Continue");
  // Index 0 also shows that the Continue without a score saved nothing, since such an answer would
  // have come first.
  EXPECT_EQ(Answer(0),
            "QuestionID=11&Score=2&FirstName=Grace&Surname=Marchetti&Position=Friend%20or%20Relative&Comment=Nobody%"
            "20answered%20the%20door%20bell&anonymouslyOn=0&marketingOn=1&LookupIndex=1&LastQuestion=0&Skipped=0&"
            "StaffID=0");

  // A high score offers the canned quotes; one chosen fills the feedback.
  EXPECT_TRUE(Drive().Sees("2. How clean and fresh did the home seem during your visit?"));
  // The next question starts with no face chosen: every face is drawn alike.
  std::set<long> heights;
  // Heights are rounded so that tiny fractions do not count as a difference. A set of exactly one
  // also fails when no face is drawn at all.
  for (const auto& p : Drive().Pictures())
    if (p.text.find("faces/Face") != std::string::npos) heights.insert(std::lround(p.h));
  EXPECT_EQ(heights.size(), 1u) << "the last question's face still stands out";
  TapScore(10);
  EXPECT_TRUE(Drive().Sees("Suggested Quotes (Optional): ") && Drive().Sees("Enter your own feedback "));
  // The row shows the quote's own full stop and then the three dots that the row adds. Only the
  // quote itself is sent, as the single %2e at the end of the comment below shows.
  ASSERT_TRUE(Drive().Tap("Spotless, and it smelled fresh everywhere I went...."));
  EXPECT_TRUE(Drive().Sees("Your Feedback Comment: "));
  Drive().Tap("Continue");
  EXPECT_NE(Answer(1).find("&Score=10&"), std::string::npos);
  EXPECT_NE(Answer(1).find("&Comment=Spotless%2c%20and%20it%20smelled%20fresh%20everywhere%20I%20went%2e&"),
            std::string::npos);

  // Not Applicable after a score: the score and no comment go, skipped.
  TapScore(5);
  ASSERT_TRUE(Drive().Tap("Images/YesNoSheet.png", 1));
  Drive().Tap("Continue");
  EXPECT_NE(Answer(2).find("QuestionID=13&Score=0&"), std::string::npos);
  EXPECT_NE(Answer(2).find("&Comment=&"), std::string::npos);
  EXPECT_NE(Answer(2).find("&LastQuestion=1&Skipped=1&"), std::string::npos);
  // The skipped question is stored as well, so there are three rows and not two.
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM SurveyAnswer WHERE LookupIndex = '1'")[0][0], "3");
  // The thanks stand over the start screen until the visitor touches them.
  EXPECT_EQ(Drive().Scene(), "splash");
  Drive().Wait(5000);
  EXPECT_TRUE(SeesAlert("Thank you for your feedback!", "Your survey has been saved and stored."));
  ASSERT_TRUE(Drive().Tap("OK"));
  EXPECT_FALSE(SeesAlert("Thank you for your feedback!"));
}

TEST_F(Survey, AResidentsSurveySkipsTheNamesAndASingleQuestionIsSubmitted) {
  // The carer signed in here is sent as StaffID=101 with the answer, where the visitor's answers
  // carried 0.
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  OpenRunner(ResidentSurvey(1));
  EXPECT_FALSE(Drive().Sees("Your Name: "));
  EXPECT_TRUE(Drive().Sees("How happy are you with the food and drink you are offered?") && Drive().Sees("Submit"));
  // The check above would also pass on numbered wording if it matches part of a text, so this one
  // rules out the "1. " that a longer survey puts first.
  EXPECT_FALSE(Drive().Sees("1. How happy are you with the food and drink you are offered?"));
  // The visitor's kind of visit was sent in this place; for a resident it is 0.
  EXPECT_EQ(Home().RequestsFor("Survey_GetQuestions").back().Param(3), "0");
  TapScore(6);
  Drive().Tap("Submit");
  // The resident's whole name travels as FirstName with an empty Surname, and the Source of the
  // parameters becomes the Position. The only question is also the last, hence LastQuestion=1 at
  // once.
  EXPECT_EQ(Answer(0),
            "QuestionID=21&Score=6&FirstName=Edith%20Carr&Surname=&Position=Resident&Comment=&anonymouslyOn=1&"
            "marketingOn=0&LookupIndex=7&LastQuestion=1&Skipped=0&StaffID=101");
}

TEST_F(Survey, TheResidentsStartPageHandsOnWhoIsAnsweringAndAPresetSurvey) {
  // Takes the runner's place, so that Continue ends here and the parameters handed on can be read.
  StandIn runner("surveyRun");
  OpenFresh("surveyHome2", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}}));
  EXPECT_EQ(Count("GetServiceUserSurvey"), 1u);
  EXPECT_TRUE(Drive().Sees("Resident Name:") && Drive().Sees("Edith Carr"));
  ASSERT_TRUE(Drive().Tap("Images/YesNoSheet.png", 1));  // the identity box: anonymous now
  Drive().Tap("Continue");
  ASSERT_TRUE(runner.WasOpened());
  EXPECT_EQ(runner.Param("SurveyID").Text(), "2");
  // The tap on the identity box replaced the name. The second opening below leaves the box alone
  // and hands on "Edith Carr".
  EXPECT_EQ(runner.Param("ClientName").Text(), "Unknown");
  EXPECT_EQ(runner.Param("anonymouslyOn").Text(), "0");
  EXPECT_EQ(runner.Param("marketingOn").Text(), "1");
  EXPECT_EQ(runner.Param("StageNumber").Text(), "2");

  // Taken before the page opens again, so the request of the first opening does not count. Both
  // commands are summed, so a request for either kind of survey would show.
  size_t asked = Count("GetServiceUserSurvey") + Count("GetFFSurvey");
  StandIn runner2("surveyRun");
  OpenFresh("surveyHome2",
            platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"LoadedSurveyID", 12}}));
  EXPECT_EQ(Count("GetServiceUserSurvey") + Count("GetFFSurvey"), asked) << "a survey given is not asked for";
  Drive().Tap("Continue");
  EXPECT_EQ(runner2.Param("SurveyID").Text(), "12");
  EXPECT_EQ(runner2.Param("ClientName").Text(), "Edith Carr");

  // A relative's page asks for the relatives' survey; none active goes back.
  Home().Script("GetFFSurvey", {.text = "0"});
  // The page goes back when no survey is active, so there must be an entry to go back to before it
  // opens.
  core::PushBackEntry("launcher.screen_error", nullptr);
  OpenFresh("surveyHome2", platform::MakeParams({{"ClientID", 7}, {"OriginSystem", "FF"}}));
  EXPECT_EQ(Count("GetFFSurvey"), 1u);
  EXPECT_TRUE(SeesAlert("No Active Survey", "There are no active quality surveys on your system."));
}

TEST_F(Survey, TheSurveyKioskSaysWhenNoSurveyIsSet) {
  core::State().HomePage = "Survey";
  // The scripted 0 is given once only. The second opening below therefore gets the demo home's own
  // setting, which is survey 1.
  Home().Script("GetSystemSetting", {.text = "0", .times = 1});
  OpenFresh("surveyHome");
  EXPECT_EQ(Home().RequestsFor("GetSystemSetting").back().Param(1), "SurveyMode_SurveyID");
  EXPECT_TRUE(SeesAlert("No Survey Set", "A survey has not been set for this location."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Exit"));
  EXPECT_FALSE(Drive().Sees("Please tell us what you think of our service."));

  // With a survey set, the logo (and only the logo) starts the runner.
  StandIn runner("surveyRun");
  OpenFresh("surveyHome");
  EXPECT_TRUE(Drive().Sees("Touch the screen to continue.") && !Drive().Sees("Exit"));
  ASSERT_TRUE(Drive().Tap("Images/surveyLogo.png"));
  EXPECT_EQ(runner.Param("SurveyID").Text(), "1");
  EXPECT_EQ(runner.Param("NumberQuestions").Text(), "99");
}

}  // namespace
}  // namespace surveys
