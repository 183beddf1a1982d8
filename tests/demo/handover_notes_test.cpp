// The handover's notes as the demo home answers them: the same bytes as the
// query that wrote every date with SQLite's strftime, whatever the filters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/home.h"
#include "demo/reply.h"
#include "platform/clock/calendar_clock.h"
#include "tests/demo/wire.h"

namespace demo {
namespace {

// The reply as it was written before the home wrote the dates itself.
constexpr const char* kStrftimeNotes = R"(
  SELECT strftime('%d/%m/%Y ', n.EventDate) || n.EventTime,
         replace(CASE WHEN n.Area = 'Note' THEN n.NoteText ELSE n.Area || '»' || n.NoteText END, '%', '%25'),
         COALESCE(s.Name, ''), strftime('%d/%m/%Y %H:%M', n.EnteredAt),
         CASE WHEN n.RedFlagDays > 0
               AND date(n.EnteredAt, '+' || n.RedFlagDays || ' days') >= date('now', 'localtime') THEN 1 ELSE 0 END,
         CASE WHEN n.PictureID IS NOT NULL THEN 'Has Image!' WHEN v.NoteID IS NOT NULL THEN 'Has Video!' ELSE '' END,
         n.NoteID, c.Forename || ' ' || c.Surname, CASE WHEN n.Area = 'Note' THEN n.NoteID ELSE -1 END,
         COALESCE(s.Role, '')
  FROM HandoverNote n JOIN Resident c ON c.ClientID = n.ClientID LEFT JOIN Writer s ON s.WriterID = n.StaffID
       LEFT JOIN NoteVideo v ON v.NoteID = n.NoteID
  WHERE (?1 = '' OR CAST(?1 AS INTEGER) = -1 OR c.CSGID = CAST(?1 AS INTEGER)))";

constexpr const char* kStrftimeHandover = R"(
      AND CASE WHEN CAST(?2 AS INTEGER) = 0
               THEN n.RedFlagDays > 0 AND date(n.EnteredAt, '+' || n.RedFlagDays || ' days') >= date('now', 'localtime')
               ELSE n.EnteredAt >= datetime('now', 'localtime', '-' || CAST(?2 AS INTEGER) || ' hours') END
      AND (?3 = '0' OR EXISTS (
            SELECT 1 FROM NoteFilterGroup g WHERE g.GroupID = CAST(?3 AS INTEGER) AND ?3 NOT GLOB '*[^0-9]*'
              AND (g.Mode = '1') <> (n.Area IN (SELECT a.Area FROM NoteFilterArea a WHERE a.GroupID = g.GroupID))))
     ORDER BY n.EnteredAt DESC, n.NoteID DESC)";

constexpr const char* kStrftimeSearch = R"(
      AND (CAST(?2 AS INTEGER) = -1 OR n.ClientID = CAST(?2 AS INTEGER))
      AND n.EventDate BETWEEN ?3 AND ?4
      AND (?5 = '' OR instr(lower(n.NoteText), lower(?5)) > 0)
     ORDER BY n.EnteredAt DESC, n.NoteID DESC)";

class HandoverNotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A still calendar: both queries read the same 'now'.
    platform::PinCalendar(platform::LocalInstantMs(2026, 12, 30, 14, 7), [] { return 0.0; });
    home.Start();
    // Beside the invented notes, dates that SQLite reads in ways of its own,
    // notes on the edges of the filters, and notes of nobody in the home or
    // by nobody known.
    home.Query(R"(
      INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays,
                                PictureID)
      VALUES (7, 101, '2026-02-30', '10:00', datetime('now', 'localtime', '-1 hours'), 'Note', 'A day past the month', 0, NULL),
             (12, NULL, '2026-12-30', 'Night', strftime('%Y-%m-%dT%H:%M', 'now', 'localtime', '-2 hours'), 'Sleep',
              'Nobody wrote 100% of it', 2, NULL),
             (15, 102, '2026-13-01', '09:15', datetime('now', 'localtime', '-3 hours') || '.250', 'Note', 'No such month', 0, NULL),
             (16, 101, 'yesterday', '08:00', date('now', 'localtime'), 'Bowel Movement', 'Not a date at all', 1, NULL),
             (17, 104, '2026-12-29', '23:59', datetime('now', 'localtime', '-2 days', 'start of day'), 'Fluid Intake',
              'Red flag ending today', 2, NULL),
             (18, 104, '2026-12-27', '07:30', datetime('now', 'localtime', '-3 days'), 'Note', 'Red flag ended', 2, NULL),
             (19, 105, '2026-12-30', '14:00', datetime('now', 'localtime', '-1 minutes'), 'Note', 'With a picture', 0,
              (SELECT MIN(PictureID) FROM Picture)),
             (20, 101, '2026-12-30', '13:00', datetime('now', 'localtime', '-8 hours'), 'Movement', 'On the hour', 0, NULL),
             (9999, 101, '2026-12-30', '12:00', datetime('now', 'localtime', '-4 hours'), 'Note', 'Of nobody here', 0, NULL),
             (7, 9001, '2026-12-30', '11:00', datetime('now', 'localtime', '-5 hours'), 'Note', 'By a relative', 0, NULL),
             (12, 9004, '2026-12-30', '10:30', datetime('now', 'localtime', '-6 hours'), 'Note', 'By two writers', 0, NULL),
             (15, 424242, '2026-12-30', '10:00', datetime('now', 'localtime', '-7 hours'), 'Note', 'By nobody known', 0,
              NULL))");
    // An id that names both a member of staff and a relative's account (the
    // note is written once for each), and a video on the relative's note.
    home.Query("CREATE TEMP TABLE NewStaff AS SELECT * FROM Staff WHERE StaffID = 101");
    home.Query(R"(
      UPDATE NewStaff SET StaffID = 9004, Name = 'Nina Oakes', PIN = '990411', FobCode = 'FOB-9004',
                          StaffGUID = 'staff-9004')");
    home.Query("INSERT INTO Staff SELECT * FROM NewStaff");
    home.Query(R"(
      INSERT INTO RelativeAccount (AccountID, FamilyCode, ClientID, Forename, Surname, Levels, Pin, AccountGUID)
      VALUES (9004, 'FFTWOWRITERS', 12, 'Two', 'Writers', '1,1,1,1,1,1,1,1', '1111', 'two-writers'))");
    home.Query(R"(
      INSERT INTO NoteVideo (NoteID, VideoID)
      SELECT MAX(NoteID), 77 FROM HandoverNote WHERE NoteText = 'By a relative')");
  }
  void TearDown() override { platform::FollowSystemCalendar(); }

  std::string Strftime(const std::string& sql, Args args) { return Join(home.Query(sql, args), kDataSet); }

  Home home{{.fill = {.residents = 60, .notes = 600}}};
  Wire wire{home};
};

TEST_F(HandoverNotesTest, TheRepliesAreTheBytesThatStrftimeWrote) {
  int notes = 0;
  for (std::string hours : {"8", "0", "24", "1", "72", "abc", ""}) {
    for (std::string group : {"0", "1", "4", "6", "x"}) {
      for (std::string service : {"-1", "1", "2", ""}) {
        SCOPED_TRACE(hours + " hours, group " + group + ", service " + service);
        std::string reply = wire.Reply("GetHandoverNotes2", {hours, group, "101", service});
        ASSERT_EQ(reply, Strftime(std::string(kStrftimeNotes) + kStrftimeHandover, {service, hours, group}));
        notes += static_cast<int>(Split(reply, sep::kRow).size()) - 1;
      }
    }
  }
  EXPECT_GT(notes, 10000) << "the filters found notes to compare";

  for (std::string search : {"-1|01/01/2020|31/12/2030|", "7|29/12/2026|30/12/2026|", "-1|01/12/2026|31/12/2026|100%",
                             "12|01/01/2026|31/12/2026|SETTLED", "-1|30/02/2026|01/03/2026|"}) {
    SCOPED_TRACE(search);
    std::vector<std::string> p = Split(search, "|");
    auto iso = [](const std::string& d) { return d.substr(6, 4) + "-" + d.substr(3, 2) + "-" + d.substr(0, 2); };
    EXPECT_EQ(wire.Reply("GetHandoverNotesSearch", {search, "101", "-1"}),
              Strftime(std::string(kStrftimeNotes) + kStrftimeSearch, {"-1", p[0], iso(p[1]), iso(p[2]), p[3]}));
  }
  EXPECT_TRUE(home.Errors().empty());
}

}  // namespace
}  // namespace demo
