// The rules of the recording screens that know nothing of drawing: the
// bulk save record, the built comment, the reply lists, the resident list's
// ticks, scans and tiles, and the default date.
#include <gtest/gtest.h>

#include "core/state/session.h"
#include "platform/http.h"
#include "recording/bulk_residents.h"
#include "recording/comments.h"
#include "recording/monitoring_save.h"
#include "recording/note_rules.h"
#include "recording/record_lists.h"
#include "recording/resident_record_screen.h"
#include "recording/wording.h"

namespace recording {
namespace {

// Neighbouring rows of one site are gathered into one run. Its string holds the ids of the ticked
// rows, each closed by a comma, the last one too: Y with 3 and 4 ticked gives "3,4,". Rows are not
// sorted or merged across a gap, so X, Y, X gives three runs in the order of the list.
TEST(SiteRuns, OneRunForEachStretchOfOneSite) {
  struct Case {
    const char* name;
    std::vector<SiteRow> rows;
    std::vector<SiteRun> runs;
  };
  const std::vector<Case> cases = {
      {"ticks by site",
       {{"X", "1", true}, {"X", "2", false}, {"Y", "3", true}, {"Y", "4", true}},
       {{"X", "1,"}, {"Y", "3,4,"}}},
      {"a site with nobody ticked keeps its run", {{"X", "1", true}, {"Y", "2", false}}, {{"X", "1,"}, {"Y", ""}}},
      {"a site that comes back opens a run again",
       {{"X", "1", true}, {"Y", "2", true}, {"X", "3", true}},
       {{"X", "1,"}, {"Y", "2,"}, {"X", "3,"}}},
      {"no rows", {}, {}},
  };
  // The case's name is printed on a failure, since the compared rows alone would not tell which
  // case broke.
  for (const auto& c : cases) EXPECT_EQ(SiteRuns(c.rows), c.runs) << c.name;
}

TEST(MonitoringSaveRecord, IsJsonInFixedOrderEscapedWhole) {
  MonitoringSave record{.StaffGuid = "g-1",
                        .DateValue = "03/05/2024 Day",
                        .Comment = "Washed & dressed\r\n\"ok\"",
                        .SiteSave = {{"X", "20007,"}, {"Y", ""}}};
  // The comment's line break and quotes are escaped by JSON, while "&" stays bare at this stage. A
  // site with nobody ticked is still written, with an empty SaveString.
  EXPECT_EQ(MonitoringSaveJson(record),
            R"({"StaffGuid":"g-1","DateValue":"03/05/2024 Day","Comment":"Washed & dressed\r\n\"ok\"",)"
            R"("SiteSave":[{"SiteGuid":"X","SaveString":"20007,"},{"SiteGuid":"Y","SaveString":""}]})");
  // The server's escaping goes over the finished JSON in one pass, so the "&" of the comment is
  // dealt with here and not while the record is built.
  EXPECT_EQ(MonitoringSavePostData(record), platform::EscapeForServer(MonitoringSaveJson(record)));

  // The note adds its keys after the comment and spells its site key its own way.
  record.extra = {{"ImageID1", 0}, {"RedFlag", "3"}};
  // The other key renames the site's entry inside SiteSave. The extra values keep their types: the
  // number 0 goes out bare, the text "3" in quotes.
  record.siteKey = "SiteGUID";
  record.SiteSave = {{"X", "7,"}};
  EXPECT_EQ(MonitoringSaveJson(record),
            R"({"StaffGuid":"g-1","DateValue":"03/05/2024 Day","Comment":"Washed & dressed\r\n\"ok\"",)"
            R"("ImageID1":0,"RedFlag":"3","SiteSave":[{"SiteGUID":"X","SaveString":"7,"}]})");
}

// The response picks the sentence and the ticked actions fill it. With no action ticked, as in
// "Asleep", the block ends after the response line; a response that matches no keyword gets the
// plain "were completed" sentence.
TEST(BuiltComment, SentenceFollowsTheResponse) {
  const CommentWording care = CareWording("resident");
  // Q is not ticked, so it must be missing from every sentence below while P and S keep their
  // order.
  const std::vector<CommentAction> pq = {{"P", true}, {"Q", false}, {"S", true}};
  struct Case {
    std::string response;
    std::vector<CommentAction> actions;
    std::string block;
  };
  const std::vector<Case> cases = {
      {"Accepted", pq, "Resident response: Accepted\r\nThe following actions were completed with assistance: P, S."},
      // The first keyword in the order of the rules wins.
      {"Refused, then Accepted", pq,
       "Resident response: Refused, then Accepted\r\nThe following actions were completed with assistance: P, S."},
      {"Refused care", pq,
       "Resident response: Refused care\r\nThe following actions were attempted, but refused: P, S."},
      // A refusal counts whatever its case.
      {"REFUSED", pq, "Resident response: REFUSED\r\nThe following actions were attempted, but refused: P, S."},
      {"Not Required", pq,
       "Resident response: Not Required\r\nThe following actions were completed by the resident: P, S."},
      // "Accept" and "Not Required" are read as written.
      {"not required", pq, "Resident response: not required\r\nThe following actions were completed: P, S."},
      {"Asleep", {{"P", false}}, "Resident response: Asleep"},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildComment("Resident", c.response, c.actions, care), c.block) << c.response;
}

// The line break is put in between blocks: an empty comment takes the block alone, with no blank
// line before it, and text typed by hand stays in front of what is added.
TEST(BuiltComment, EachBlockFollowsWhatIsThere) {
  std::string comment = AddToComment("", "first");
  EXPECT_EQ(comment, "first");
  comment = AddToComment("typed by hand", "first");
  comment = AddToComment(comment, "second");
  EXPECT_EQ(comment, "typed by hand\r\nfirst\r\nsecond");
}

// An empty entry between two bars is kept, so the entries after it hold their places, but a bar at
// the end adds none: five bars' worth of text here yields four entries.
TEST(ReplyLists, AreDecodedThenCut) {
  EXPECT_EQ(CommentList("Washed &amp; dressed|Hair%20brushed||Shaved|"),
            (std::vector<std::string>{"Washed & dressed", "Hair brushed", "", "Shaved"}));
  EXPECT_TRUE(CommentList("").empty());

  // Bars part the rows and "¬" parts the fields of a row. The closing bar makes no third row.
  auto dates = DateListRows("01/05/2024¬Today &amp; now|30/04/2024¬Yesterday|");
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(dates[0].DateValue, "01/05/2024");
  EXPECT_EQ(dates[0].DisplayValue, "Today & now");
  auto issues = HealthIssueChoices("301¬Constipation|302");
  ASSERT_EQ(issues.size(), 2u);
  EXPECT_EQ(issues[1].id, "302");
  EXPECT_EQ(issues[1].text, "");  // a row cut short reads as empty

  // With true the rows are read as three fields, and the middle one lands in When. Both rows share
  // a date, so When is what tells them apart.
  auto personal = BulkDates("01/05/2024¬Day¬Today - Day|01/05/2024¬Night¬Today - Night", true);
  ASSERT_EQ(personal.size(), 2u);
  EXPECT_EQ(personal[1].When, "Night");
  EXPECT_EQ(personal[1].DisplayValue, "Today - Night");
}

// The shortcut texts carry entities of their own before the usual escapes:
// a carriage return goes, "&amp;" and "&gt;" are decoded once.
TEST(ReplyLists, ShortcutTextsLoseTheirCarriageReturnsAndEntities) {
  // The encoded carriage return is dropped but the "%0A" after it becomes a real line feed, so the
  // note keeps its line break as a single "\n".
  auto rows = ShortcutNoteRows("Settled¬Slept well&#x0D;%0Ano calls|Meal¬Fish &amp; chips, ate &gt; half|Cut");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Title, "Settled");
  EXPECT_EQ(rows[0].Detail, "Slept well\nno calls");
  EXPECT_EQ(rows[1].Detail, "Fish & chips, ate > half");
  EXPECT_EQ(rows[2].Title, "Cut");
  EXPECT_EQ(rows[2].Detail, "");  // a row cut short reads as empty
}

// The empty second argument stands for the usual layout: MCID, name, client id, site name, site
// GUID, client GUID, status, as the next test spells out.
std::vector<BulkResidentRow> Rows(std::string_view reply) { return ResidentRows(reply, {}); }

TEST(ResidentList, RowsFollowTheLayout) {
  // Positions in a layout count from 1. The last field decides OtherSite: status 2 is another site
  // and status 1 the home, even though the second reply also carries a site name and GUID.
  auto rows = ResidentRows("9¬Ann Bell¬4¬Larch¬site-2¬guid-4¬2", {});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].MCID, "9");
  EXPECT_EQ(rows[0].ClientGUID, "guid-4");
  EXPECT_TRUE(rows[0].OtherSite());
  // A screen whose reply lacks a field names it 0.
  auto bath =
      ResidentRows("9¬Ann Bell¬4¬x¬guid-4¬Larch¬site-2¬1",
                   {.mcid = 1, .name = 2, .clientId = 3, .siteName = 6, .siteGuid = 7, .clientGuid = 5, .status = 8});
  EXPECT_EQ(bath[0].SiteGUID, "site-2");
  EXPECT_FALSE(bath[0].OtherSite());
}

// The match is on the client id, the third field, and not on the MCID in front. An id found on two
// rows ticks neither, because a wrong guess would record care for the wrong resident.
TEST(ResidentList, TicksInAdvanceOnlyAnUnambiguousResident) {
  auto rows = Rows("1¬A¬7¬¬X¬¬1|2¬B¬8¬¬X¬¬1");
  PreTick(rows, 7);
  EXPECT_TRUE(rows[0].ticked);
  EXPECT_FALSE(rows[1].ticked);

  // Ids are counted per site: id 7 of another site and of the home.
  auto mixed = Rows("1¬A¬7¬Larch¬Y¬¬2|2¬B¬7¬¬X¬¬1");
  PreTick(mixed, 7);
  EXPECT_FALSE(mixed[0].ticked || mixed[1].ticked);

  auto none = Rows("1¬A¬7¬¬X¬¬1");
  // An id of 0 leaves the list unticked, even with one resident in it.
  PreTick(none, 0);
  EXPECT_FALSE(none[0].ticked);
}

// A scan is the prefix, a semicolon and the client id. The prefix is checked first: "OTHER-;9" is
// Invalid although id 9 is in the list, while "HBH-;44" is well formed and merely NotFound.
TEST(ResidentList, AScanTogglesTheHomesResident) {
  auto rows = Rows("1¬A¬7¬Larch¬Y¬¬2|2¬B¬7¬¬X¬¬1|3¬C¬9¬¬X¬¬1");
  EXPECT_EQ(ApplyScan(rows, "OTHER-;9", "HBH-"), ScanResult::Invalid);
  EXPECT_EQ(ApplyScan(rows, "HBH-;44", "HBH-"), ScanResult::NotFound);
  // Id 7 is on both of the first two rows. The home's row wins over the earlier one of the other
  // site, and a second scan takes its tick off again.
  EXPECT_EQ(ApplyScan(rows, "HBH-;7", "HBH-"), ScanResult::Toggled);
  EXPECT_FALSE(rows[0].ticked);
  EXPECT_TRUE(rows[1].ticked);
  EXPECT_EQ(ApplyScan(rows, "HBH-;7", "HBH-"), ScanResult::Toggled);
  EXPECT_FALSE(rows[1].ticked);
  // A resident of another site alone in the list is theirs to scan.
  auto visitor = Rows("1¬A¬37¬Larch¬Y¬¬2");
  EXPECT_EQ(ApplyScan(visitor, "HBH-;37", "HBH-"), ScanResult::Toggled);
  EXPECT_TRUE(visitor[0].ticked);
}

// Tiles hold indexes into the resident list, not copies of its rows. Seven of the other site at
// six to a row give 0 to 5 and then 6 alone; the home's four start a new row at 7 although five
// places were free.
TEST(ResidentList, TilesPutOtherSitesInRowsOfTheirOwn) {
  std::string reply;
  for (int i = 0; i < 7; ++i) reply += "1¬o¬1¬¬Y¬¬2|";
  for (int i = 0; i < 4; ++i) reply += "1¬h¬1¬¬X¬¬1|";
  auto tiles = TileRows(Rows(reply), 6);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0], (TileRow{true, {0, 1, 2, 3, 4, 5}}));
  EXPECT_EQ(tiles[1], (TileRow{true, {6}}));
  EXPECT_EQ(tiles[2], (TileRow{false, {7, 8, 9, 10}}));

  auto home = TileRows(Rows("1¬h¬1¬¬X¬¬1|1¬h¬1¬¬X¬¬1"), 6);
  ASSERT_EQ(home.size(), 1u);
  EXPECT_FALSE(home[0].otherSite);
  EXPECT_TRUE(TileRows({}, 6).empty());
}

// The second row is picked when the hour is 16 or later, the flag is set and there is a second
// row. With one row, index 1 would point past the end, so the answer stays 0 even at 20.
TEST(DefaultDate, TheEveningRowFromFourOClock) {
  EXPECT_EQ(DefaultDateIndex(3, 15, true), 0u);  // 15:59
  EXPECT_EQ(DefaultDateIndex(3, 16, true), 1u);  // 16:00
  EXPECT_EQ(DefaultDateIndex(1, 20, true), 0u);
  EXPECT_EQ(DefaultDateIndex(3, 20, false), 0u);
}

// Digits and a minus sign pass unchanged. An "&" or "=" inside the value is escaped, so
// "7&Bowel=1" stays the value of MCID and does not become a second field.
TEST(SaveFields, NumbersCannotCarryFieldsOfTheirOwn) {
  EXPECT_EQ(Number("MCID", "2007"), "MCID=2007");
  EXPECT_EQ(Number("MCID", "-1"), "MCID=-1");
  EXPECT_EQ(Number("MCID", "7&Bowel=1"), "MCID=7%26Bowel%3d1");
  // A plus must be escaped too, since form decoding reads a bare one as a space.
  EXPECT_EQ(Field("Comment", "a+b = c"), "Comment=a%2bb%20%3d%20c");
}

TEST(Wording, TextsTakeTheHomesWords) {
  // The words are changed in the state itself, not in a copy, so they would outlast this test. The
  // check below is an EXPECT, which lets the test run on to InitVariables even when it fails.
  auto& s = core::State();
  s.ResidentNoun = "Tenant";
  s.ResidentPluralL = "tenants";
  EXPECT_EQ(Worded("No <ResidentNoun> here; scan a <ResidentPluralL> fob"), "No Tenant here; scan a tenants fob");
  s.InitVariables();
}

}  // namespace
}  // namespace recording
