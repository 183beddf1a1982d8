// The day's rota: the rows and colours of a day, cover offered from a row
// and the home's answers in its own words, and the arrows that step by
// calendar days and load only the last day of a run of presses.
#include "rota/day_rota.h"

#include "core/toolkit/day_stepper.h"

#include "platform/picture_file.h"
#include "tests/launcher/fixture.h"

namespace rota {
using namespace core;
namespace {

// Tests the day's rota at two levels: the row functions (CoverLookOf, DayListEntries,
// CoverAnswerFor) on rows built by hand, and the absences and absencesAdmin scenes through the
// driver. OpenDay starts a scene on a day counted from today and waits until its rows are in. The
// scene tests then tap rows or arrows and compare the home's request counts with what is on
// screen. State().HaltNav, shared with the header, shows whether navigation is held during a load.
class DayRotaTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().CompanyName = "Hollybrook House";
  }
  // The date the home's rota keeps for a day from today, dd/mm/yyyy.
  static std::string Day(int fromToday) { return CivilDate::Today().AddDays(fromToday).Text(); }
  // The scene receives the offset itself and not a date. The wait of 1600 outlasts the step pauses
  // of both scenes, 1000 and 1500.
  static void OpenDay(const std::string& scene, int fromToday) {
    OpenFresh(scene, platform::MakeParams({{"InitialDate", fromToday}}));
    Drive().Wait(1600);
  }
};

TEST(DayRotaRows, ColoursHeadingsAndCoverAnswers) {
  // RotaDayRow::From reads its fields by position, so their order here matters. Group, cover
  // status and the unconfirmed mark vary; the rest is filler.
  auto row = [](const std::string& group, const std::string& status, const std::string& unconfirmed) {
    return RotaDayRow::From(Row({"9", group, "Amy", "101", "Carer", "Early", status, unconfirmed, "~nil~"}));
  };
  // The unconfirmed mark changes the colour of status 0 but not the offer. Status 1 is the one
  // look here that hides the role. An unknown status such as 7 falls back to the white look of -1,
  // with no cover offered.
  struct Case {
    RotaDayRow row;
    platform::Color background;
    bool offers, role;
  } cases[] = {
      {row("A", "-1", "0"), platform::Color::Rgb(255, 255, 255), false, true},
      {row("A", "0", "0"), platform::Color::Rgb(255, 242, 0), true, true},
      {row("A", "0", "1"), platform::Color::Rgb(242, 81, 240), true, true},
      {row("A", "1", "0"), platform::Color::Rgb(237, 28, 36), true, false},
      {row("A", "2", "0"), platform::Color::Rgb(43, 181, 16), true, true},
      {row("A", "7", "0"), platform::Color::Rgb(255, 255, 255), false, true},
  };
  for (const auto& c : cases) {
    CoverLook look = CoverLookOf(c.row);
    // CoverStatus is optional; the 99 merely stands in for an absent one in the failure message.
    EXPECT_EQ(look.background, c.background) << c.row.CoverStatus.value_or(99);
    EXPECT_EQ(look.offersCover, c.offers);
    EXPECT_EQ(look.showsRole, c.role);
  }
  EXPECT_FALSE(cases[0].row.HasAllocationGroup());

  std::vector<RotaDayRow> day = {row("A", "-1", "0"), row("B", "-1", "0"), row("A", "1", "0")};
  int headings = 0;
  // Adds 1 for each entry that opens a group. The rows run A, B, A, so the sum is 3 where a count
  // of distinct groups would give 2.
  for (const DayListEntry& e : DayListEntries(day)) headings += e.groupHeading;
  EXPECT_EQ(headings, 3) << "a group that returns gets its heading again";
  EXPECT_TRUE(AnyNeedsCover(day));

  // The spaces round the code are ignored, so " -90 " finds the words for -90.
  EXPECT_EQ(CoverAnswerFor(" -90 ")->text,
            "Only the person who has been identified as possibly doing this shift can confirm this cover.");
  EXPECT_FALSE(CoverAnswerFor("-50")) << "a number without words shows nothing";
  // A reply that is no number at all becomes an error, unlike an unlisted number, which gives no
  // answer.
  EXPECT_EQ(CoverAnswerFor("OK")->title, "Error");
  // Of these two codes, success asks for the day to be read again; -409 shows its message and
  // leaves the rows as they are.
  EXPECT_TRUE(CoverAnswerFor("0")->reread);
  EXPECT_FALSE(CoverAnswerFor("-409")->reread);
}

TEST_F(DayRotaTest, CoverOfferedFromARowIsBookedAndTheDayIsFetchedAgain) {
  // Sunday: the manager is off, and a holiday's possible cover awaits confirming.
  OpenDay("absences", 4);
  ASSERT_TRUE(Drive().Sees("Daniel Okafor"));
  // Counted after the first load, so the comparison below sees just the fetch that the booking
  // causes.
  size_t loads = Count("RotaView2");
  ASSERT_TRUE(Drive().Tap("Daniel Okafor"));
  ASSERT_TRUE(Drive().Sees("Cover this Shift?"));
  Drive().Tap("Yes");
  EXPECT_NE(PostBody("Absences_AutoBookCover").find("&AbsenceID=7005&StaffID=104"), std::string::npos)
      << PostBody("Absences_AutoBookCover");
  EXPECT_TRUE(Drive().Sees("Cover Booked"));
  // Checked before the alert is dismissed: the reload does not wait for OK.
  EXPECT_EQ(Count("RotaView2"), loads + 1) << "fetched again at once";
  Drive().Tap("OK");
  // The booking leaves the row at status 2 with the signed-in member, 104, as the cover.
  EXPECT_EQ(Home().Query("SELECT CoverStatus, CoverStaffID FROM Absence WHERE AbsenceID = 7005")[0],
            (std::vector<std::string>{"2", "104"}));
  EXPECT_TRUE(Drive().Sees("Helen Marsh")) << "the cover now works the shift";
}

// Red marks the rows that need cover; the hint that points to them is read
// as ordinary text.
TEST_F(DayRotaTest, TheHintToCoverARedRowIsNotRedItself) {
  OpenDay("absences", 1);
  std::optional<driver::Seen> hint;
  for (const auto& t : Drive().Texts())
    if (t.text == "You can try to cover a shift by touching a red highlighted row.") hint = t;
  ASSERT_TRUE(hint);
  // The colour is judged from the drawn letters, so the text object is captured to a picture and
  // its pixels are read.
  std::string picture = Drive().DataRoot() + "/hint.png";
  ASSERT_TRUE(hint->object.Capture(picture));
  auto size = platform::PictureFileSize(picture);
  ASSERT_TRUE(size);
  // Starts below anything the letters should give, so that finding no letters fails the first
  // check below instead of passing as "not red".
  double reddest = -1;
  // Skips pixels that are mostly transparent or near white, then keeps the largest lead of red
  // over green. On the 0 to 1 scale a row's red of 237, 28, 36 sums to about 1.18 and leads by
  // about 0.82, far over the limit of 0.25; black or grey gives about 0. Every second column is
  // enough to meet the letters.
  for (int x = 0; x < size->width; x += 2)
    for (int y = 0; y < size->height; ++y)
      if (auto c = platform::PixelAt(picture, x, y); c && c->a > 0.5 && c->r + c->g + c->b < 2.2)
        reddest = std::max<double>(reddest, c->r - c->g);
  EXPECT_GE(reddest, -0.5) << "the hint's letters were found";
  EXPECT_LT(reddest, 0.25);
}

TEST_F(DayRotaTest, TheHomesRefusalsAreShownInItsWordsAndAWebPageIsNoCode) {
  // The web page has a 0 in it, the code for success, and must still be treated as an error.
  struct Case {
    std::string reply, title;
  } cases[] = {{"-80", "Cover Failed"}, {"-409", "Data Changed"}, {"<html><body>0</body></html>", "Error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    Home().Script("Absences_AutoBookCover", {.text = c.reply});
    OpenDay("absences", 1);
    // Taken anew in each case, because opening the day has itself added a load.
    size_t loads = Count("RotaView2");
    ASSERT_TRUE(Drive().Tap("Daniel Okafor"));
    EXPECT_TRUE(Drive().Sees("Cover this Shift?"));
    Drive().Tap("Yes");
    EXPECT_TRUE(Drive().Sees(c.title));
    Drive().Tap("OK");
    // None of these refusals fetches the day again, not even after the alert is dismissed.
    EXPECT_EQ(Count("RotaView2"), loads);
    EXPECT_TRUE(Drive().Tap("Home")) << "the screen can be left";
    Home().ClearScripts();
  }
}

TEST_F(DayRotaTest, QuickPressesShowEveryDayAndLoadOnlyTheLast) {
  struct Kind {
    std::string scene, command;
    double pause;
  } kinds[] = {{"absences", "RotaView2", 1000}, {"absencesAdmin", "RotaViewAdmin", 1500}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.scene);
    OpenDay(k.scene, 0);
    ASSERT_TRUE(Drive().Sees("Member of Staff"));
    Home().ClearRequests();
    // The presses are 400 apart, shorter than either pause, so each one must start the pause
    // again. The date moves at once while the old rows are cleared.
    for (int i = 1; i <= 3; ++i) {
      QuickTap(794, k.scene == "absences" ? 150 : 176);
      Advance(400);
      EXPECT_TRUE(Drive().Sees(CivilDate::Today().AddDays(i).Format("%A, %d %B %Y")));
      // No row of another day stands under the new date.
      EXPECT_FALSE(Drive().Sees("Member of Staff"));
    }
    // Stops 40 short of the pause. For absences that is 960 after the last press but 1760 after
    // the first, so a pause that was not restarted would already have sent a request. The wait of
    // 100 then takes it past the end.
    Advance(k.pause - 400 - 40);
    EXPECT_EQ(Count(k.command), 0u);
    Drive().Wait(100);
    ASSERT_EQ(Count(k.command), 1u);
    auto sent = Home().RequestsFor(k.command).back();
    // The two commands carry the date differently: RotaView2 as its first parameter, RotaViewAdmin
    // in the field runDate.
    EXPECT_EQ(k.scene == "absences" ? sent.Param(1) : sent.Field("runDate"), Day(3));
    EXPECT_TRUE(Drive().Sees("Member of Staff")) << "the day's own rows come";
  }
  EXPECT_TRUE(Drive().Sees("Rota Week: 1"));
}

// The daily rota holds its header from an arrow's tap until the new day is
// in; the adjustments hold it only while the day is asked for.
TEST_F(DayRotaTest, AStepHoldsTheHeaderThroughItsPauseWhereTheKindSaysSo) {
  struct Case {
    std::string scene;
    double arrowY, pause;
    bool holdsThePause;
  } cases[] = {{"absences", 150, 1000, true}, {"absencesAdmin", 176, 1500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    OpenDay(c.scene, 0);
    ASSERT_TRUE(Drive().Sees("Member of Staff"));
    // The header must be free beforehand, or the check after the tap would prove nothing.
    ASSERT_FALSE(State().HaltNav.Truthy());
    QuickTap(794, c.arrowY);
    Advance(400);
    // At 400 the pause is still running in both scenes, so this is the moment at which they
    // differ.
    EXPECT_EQ(State().HaltNav.Truthy(), c.holdsThePause);
    Drive().Wait(c.pause);
    EXPECT_TRUE(Drive().Sees(CivilDate::Today().AddDays(1).Format("%A, %d %B %Y")));
    EXPECT_TRUE(Drive().Sees("Member of Staff"));
    EXPECT_FALSE(State().HaltNav.Truthy()) << "the day is in";
  }
}

TEST_F(DayRotaTest, AnEmptyOrRefusedDayLeavesTheScreenUsable) {
  // An empty reply is a day without a rota and not a network failure; a web page is the failure.
  for (const std::string reply : {"", "User Not Active", "<html>Bad Gateway</html>"}) {
    SCOPED_TRACE(reply);
    // Scripted before the scene opens, since opening it loads the day.
    Home().Script("RotaViewAdmin", {.text = reply});
    OpenDay("absencesAdmin", 0);
    EXPECT_TRUE(Drive().Sees(reply.empty()                ? "No Rota Active"
                             : reply == "User Not Active" ? "Account Not Active"
                                                          : "Network Connection Error"));
    Drive().Tap("OK");
    EXPECT_FALSE(Drive().Sees("Member of Staff"));
    // A load that brings no rows must release the header too, or the screen could not be left.
    EXPECT_FALSE(State().HaltNav.Truthy());
    Home().ClearScripts();
  }
  // Tried after the last case, the web page, whose alert has been dismissed.
  EXPECT_TRUE(Drive().Tap("Admin Home"));
}

}  // namespace
}  // namespace rota
