// A health issue from its first report to its closing, through the driver:
// marked on the body map, reviewed with its mark in the same place, and
// closed, with what the recording screens offer moving along.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/toolkit/multiline_edits.h"
#include "health/body_map.h"
#include "health/issue_replies.h"
#include "platform/value.h"
#include "tests/health/health_fixture.h"
#include "tests/support/page.h"

namespace health {
namespace {

TEST(BodyMap, StoredPositionsComeBackWhereTheyWereMarked) {
  // The two review maps differ in where they start, 79 for a man and 68 for a woman, so one stored
  // position lands 11 units apart on the screen.
  MapPlace man = ReviewMap("M"), woman = ReviewMap("F");
  EXPECT_EQ(man.Left(), 79);
  EXPECT_EQ(woman.Left(), 68);
  // A stored 1500 becomes 67 on the map, and both axes add a margin of 10: 79 + 10 + 67 = 156
  // across for the man, 68 + 10 + 67 = 145 for the woman, and 138 + 10 + 67 = 215 down.
  Point m = MarkFromStored(man, {1500, 1500}), w = MarkFromStored(woman, {1500, 1500});
  EXPECT_NEAR(m.x, 156, 1e-9);
  EXPECT_NEAR(w.x, 145, 1e-9);
  EXPECT_NEAR(w.y, 215, 1e-9);
  EXPECT_EQ(PositionText(MarkPosition(man, m).x), "67");
  // On the new issue's map position 0, 0 lies at the screen point 700, 148. So 950 gives 250, and
  // 138 gives 138 - 148 = -10: a mark above the map keeps its sign.
  EXPECT_EQ(PositionText(MarkPosition(kNewIssueMap, {700, 148}).x), "0");
  EXPECT_EQ(PositionText(MarkPosition(kNewIssueMap, {950, 138}).x), "250");
  EXPECT_EQ(PositionText(MarkPosition(kNewIssueMap, {690, 138}).y), "-10");
}

// A position the home keeps far off the map is read back and posted again
// as the same number: it was cut to the first 39 characters of its digits
// and then lost its trailing zeros. The details reply is the one the fuzzer
// found.
TEST(BodyMap, AStoredPositionIsPostedAgainAsTheSameNumber) {
  using namespace std::literals;
  // The sv suffix keeps the bytes after the embedded NUL, which a plain C string would lose. The
  // literal is split after \xAC and \xC3 because the hex digits that follow would otherwise be
  // read as part of the escape.
  std::vector<std::string> detail = ReadIssueDetail(
      "\xAC"
      "0\u00E7"
      "414p\u00E7"
      "2\0\x02nd\xC3"
      "Be\u00E7\u00E7\u00E7"
      "4140\u00E7"
      "4333333333333333333333333333333333333333333333333333333333333333333333331"sv,
      20);
  MapPlace map = ReviewMap("F");
  // Fields 5 and 6 are the stored mark, across and down; here the one down has the huge number.
  double stored = platform::ParseNumber(detail[6]).value_or(0);
  // Makes sure the whole number was parsed: its first 39 digits alone would come to about 4.3e38.
  ASSERT_GT(stored, 4e71);
  // The text is compared with y and not with stored, because going through the map changes the
  // scale, as 1500 becoming 67 shows.
  double y = MarkPosition(map, MarkFromStored(map, {0, stored})).y;
  std::optional<double> posted = platform::ParseNumber(PositionText(y));
  ASSERT_TRUE(posted);
  // The ratio is checked, since neighbouring doubles of this size are much further apart than any
  // fixed tolerance.
  EXPECT_NEAR(*posted / y, 1, 1e-12);
  EXPECT_EQ(PositionText(-12.5), "-12.5");
}

class HealthIssue : public HealthTest {
 protected:
  // A failed ASSERT in here ends this helper but not the test that called it.
  void TypeHeadline(const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, "Short Description:"));
    ASSERT_TRUE(drive_->Type(text));
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  // Read from the home's own table, oldest first, so the issue saved last is at the back.
  std::vector<std::string> OpenIssues(const std::string& client) {
    std::vector<std::string> titles;
    for (const auto& r : drive_->Home()->Query(
             "SELECT Title FROM HealthIssue WHERE ClientID = ?1 AND ClosedOn IS NULL ORDER BY HealthIssueID", {client}))
      titles.push_back(r[0]);
    return titles;
  }
  // Finds the mark by its picture's name; empty when no mark is drawn.
  std::optional<driver::Seen> Marker() {
    for (const auto& p : drive_->Pictures())
      if (p.text.find("BodyMapMarker") != std::string::npos) return p;
    return std::nullopt;
  }
};

TEST_F(HealthIssue, MarkedReviewedInTheSamePlaceAndClosed) {
  Open("injury", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}}));
  ASSERT_EQ(drive_->Scene(), "injury");
  EXPECT_TRUE(drive_->Sees("Create New Health Issue for Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Once a week")) << "the home's review period";
  // Saved too early twice, first with no headline and then with no mark. Neither try may post,
  // which the single SaveHealth2 below confirms.
  drive_->Tap("Save Changes");
  CloseAlert("No Headline Entered");
  TypeHeadline("Bruise");
  // The ampersand, equals sign, plus, line break and ë would all spoil a form field sent
  // unescaped. The same text is expected back in the review's editor and in the review's post.
  const std::string description = "Bruise & swelling = 4 cm +\r\nNoticed by Zoë at breakfast";
  TypeComment(description, 1);
  TypeComment("Cold compress, check daily", 2);
  drive_->Tap("Save Changes");
  CloseAlert("Need to Mark Body Map");
  drive_->Drag(760, 260, 790, 300);  // the last touch counts
  drive_->Tap("Save Changes");
  drive_->Tap("Yes");
  drive_->Wait(600);
  auto posts = Posts("SaveHealth2");
  ASSERT_EQ(posts.size(), 1u);
  // The body is compared whole, so field order and escaping count too. The drag ended at 790, 300,
  // which gives 790 - 700 = 90 and 300 - 148 = 152; the weekly review is sent as 7 days.
  EXPECT_EQ(posts[0], SiteFields() + "StaffID=101&ClientID=7&StartDate=" + Escaped(Today()) +
                          "&Headline=Bruise&Description=" + Escaped(description) +
                          "&Treatment=Cold%20compress%2c%20check%20daily&BodyMapX=90&BodyMapY=152"
                          "&ImageID1=0&ImageID2=0&ImageID3=0&ReviewFreq=7");
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_EQ(OpenIssues("7").back(), "Bruise");
  std::string id = drive_->Home()->Query("SELECT MAX(HealthIssueID) FROM HealthIssue").at(0).at(0);
  // Saving the issue also wrote one handover note that is tied to it.
  EXPECT_EQ(drive_->Home()->Query("SELECT COUNT(*) FROM HandoverNote WHERE HealthIssueID = ?1", {id}).at(0).at(0), "1");
  drive_->Wait(2500);

  // The review shows the mark where it was made, on the review's map.
  core::State().ClientID = 7;
  // The parameter called ClientID carries the issue's id here; the resident is taken from the
  // session state set just before.
  Open("reviewHealthIssue", platform::MakeParams({{"ClientID", id}}));
  ASSERT_EQ(drive_->Scene(), "reviewHealthIssue");
  EXPECT_TRUE(drive_->Sees("Review Health Issue for Edith Carr"));
  auto marker = Marker();
  ASSERT_TRUE(marker);
  // The marker's x and y are its top left corner, so half its size is added to reach the point
  // that was marked: 168 across and 300 down.
  EXPECT_NEAR(marker->x + marker->w / 2, 68 + 10 + 90, 0.5);
  EXPECT_NEAR(marker->y + marker->h / 2, 138 + 10 + 152, 0.5);
  EXPECT_EQ(core::GetMultiLineText(1), description);
  drive_->Tap("Finish Review");
  drive_->Tap("Yes");
  drive_->Wait(600);
  auto reviews = drive_->Home()->RequestsFor("ReviewHealthIssue");
  ASSERT_EQ(reviews.size(), 1u);
  // The mark was not touched in the review, so the position must come back unchanged after being
  // stored, drawn and read again.
  EXPECT_EQ(reviews[0].Field("BodyMapX"), "90");
  EXPECT_EQ(reviews[0].Field("BodyMapY"), "152");
  EXPECT_EQ(reviews[0].Field("ReviewFrequency"), "7");
  EXPECT_EQ(reviews[0].Field("Description"), description);
  drive_->Wait(2500);

  // Closed from the review, it is no longer offered.
  Open("reviewHealthIssue", platform::MakeParams({{"ClientID", id}}));
  drive_->Tap("Close Health Issue");
  ASSERT_EQ(drive_->OverlayName(), "reviewHealthIssue_close");
  ASSERT_TRUE(drive_->Tap("EditButtonSmall.png", 1));
  EXPECT_TRUE(drive_->Sees("Health Issue Closure Comment")) << "the editor names its own field";
  ASSERT_TRUE(drive_->Tap("Cancel"));
  TypeComment("Too short", 1);
  drive_->Tap("Close Health Issue");
  CloseAlert("Comment Too Short");
  // Typing adds to the refused comment, which is still in the field, so the reason posted is both
  // texts run together.
  TypeComment("Faded & gone = healed", 1);
  drive_->Tap("Close Health Issue");
  EXPECT_EQ(drive_->Home()->RequestsFor("CloseHealthIssue").back().Field("ClosedReason"),
            "Too shortFaded & gone = healed");
  EXPECT_EQ(drive_->Scene(), "test.opener");
  auto open = OpenIssues("7");
  // The closed issue is gone from the open ones while the resident's other issue stays, so closing
  // did not reach further than its own record.
  EXPECT_EQ(std::count(open.begin(), open.end(), "Bruise"), 0);
  EXPECT_EQ(std::count(open.begin(), open.end(), "Constipation"), 1);
}

TEST_F(HealthIssue, AFailedReviewGivesTheButtonBackAndAFrequencyOffTheListIsKept) {
  // Written straight into the home's table, as the screen's list does not offer 45 days.
  drive_->Home()->Query("UPDATE HealthIssueRecord SET ReviewFrequency = '45' WHERE HealthIssueID = 305");
  // Fails once; the second try is answered by the home itself.
  drive_->Home()->Script("ReviewHealthIssue", {.text = "FAILED", .times = 1});
  core::State().ClientID = 16;
  Open("reviewHealthIssue", platform::MakeParams({{"ClientID", 305}}));
  drive_->Tap("Finish Review");
  drive_->Tap("Yes");
  drive_->Wait(600);
  // The home's reply is set between the two sentences as it came, without blanks.
  EXPECT_TRUE(drive_->Sees("There was an unknown error saving your record.FAILEDPlease contact support."));
  CloseAlert("Unknown Error");
  EXPECT_FALSE(drive_->Sees("Please Wait..."));
  ASSERT_TRUE(drive_->Tap("Finish Review"));
  drive_->Tap("Yes");
  drive_->Wait(600);
  auto reviews = drive_->Home()->RequestsFor("ReviewHealthIssue");
  // The failed try is counted as well, so index 1 is the retry. It must still send 45 and not a
  // value from the list.
  ASSERT_EQ(reviews.size(), 2u);
  EXPECT_EQ(reviews[1].Field("ReviewFrequency"), "45");
}

TEST_F(HealthIssue, AScreenOpenedAgainIsForWhomeverItIsOpenedForNow) {
  // The screens stay in memory between visits: the second visit must not
  // keep the first one's resident or issue.
  Open("injury", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}}));
  // Opened over the first visit with nothing saved in between, so anything left of Edith Carr
  // would show or be posted.
  Open("injury", platform::MakeParams({{"ClientID", 12}, {"ClientName", "Walter Fenn"}, {"ClientSex", "Male"}}));
  EXPECT_TRUE(drive_->Sees("Create New Health Issue for Walter Fenn"));
  TypeHeadline("Graze on the elbow");
  TypeComment("Graze on the left elbow", 1);
  TypeComment("Clean and cover", 2);
  drive_->TapAt(790, 300);  // a mark on the body map: the place is the answer
  ASSERT_TRUE(drive_->Tap("Save Changes"));
  drive_->Tap("Yes");
  drive_->Wait(600);
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveHealth2").back().Field("ClientID"), "12");
  drive_->Wait(2500);

  core::State().ClientID = 7;
  Open("reviewHealthIssue", platform::MakeParams({{"ClientID", 301}}));
  // Issue 301 is the one headed Constipation; none of it may remain once 302 is shown.
  Open("reviewHealthIssue", platform::MakeParams({{"ClientID", 302}}));
  EXPECT_TRUE(drive_->Sees("Issue Number HI-00302"));
  EXPECT_FALSE(drive_->Sees("Constipation"));
  ASSERT_TRUE(drive_->Tap("Finish Review"));
  drive_->Tap("Yes");
  drive_->Wait(600);
  auto review = drive_->Home()->RequestsFor("ReviewHealthIssue").back();
  // What is posted is checked as well as what is shown, since an id kept from the first visit
  // would save this review to the wrong issue.
  EXPECT_EQ(review.Field("HealthIssueID"), "302");
  EXPECT_EQ(review.Field("Headline"), "Urinary tract infection");
}

}  // namespace
}  // namespace health
