// What a relative adds through the portal: a memory and a care note for
// their own resident, and messages to and from the home's staff. The home
// files each under the relative's account and refuses one that names
// another resident.
#include <nlohmann/json.hpp>

#include "core/link/server_link.h"
#include "core/toolkit/alerts.h"
#include "platform/http.h"
#include "platform/lifetime.h"
#include "platform/stage.h"
#include "tests/relatives/relatives_fixture.h"
#include "tests/support/first_team.h"

namespace relatives {
namespace {

class RelativesSaves : public RelativesTest {
 protected:
  static void Write(const std::string& text) {
    ASSERT_TRUE(Drive().Tap("EditButtonSmall.png"));
    ASSERT_TRUE(Drive().Type(text));
    ASSERT_TRUE(Drive().Tap("OK"));
  }
  // What the home answers a post of the device's own making.
  static std::string Post(const std::string& body, const std::string& command) {
    platform::Lifetime life;
    std::string reply;
    core::PostNetworkData(
        life.guard(), [&](const core::NetworkResponseEvent& e) { reply = e.response; }, body, command);
    Drive().Wait(100);
    return reply;
  }
  static bool TapStarting(const std::string& start) {
    for (const auto& t : Drive().Texts())
      if (t.text.starts_with(start)) {
        Drive().TapAt(t.x + t.w / 2, t.y + t.h / 2);
        return true;
      }
    return false;
  }
  static std::string Sql(const std::string& query) {
    auto rows = Home().Query(query);
    return rows.empty() ? "" : rows[0][0];
  }
};

TEST_F(RelativesSaves, AMemoryAndANoteAreFiledForTheRelativesOwnResidentAndNoOther) {
  Drive().Open("FandFDashboard");
  ASSERT_TRUE(Drive().Tap("ffAddMemory.png"));
  ASSERT_EQ(Drive().Scene(), "memoryBox");
  EXPECT_EQ(Asked("GetMonResidents3", 2), std::vector<std::string>{"9001"});
  Write("Mum and Dad dancing at the Winter Gardens, 1964.");
  ASSERT_TRUE(Drive().Tap("Save Memory"));
  EXPECT_EQ(Drive().Scene(), "FandFDashboard");
  EXPECT_EQ(Sql("SELECT ClientID || ' ' || StaffID FROM MemoryBox WHERE Detail LIKE 'Mum and Dad dancing%'"), "7 9001");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM MemoryBox m JOIN Writer w ON w.WriterID = m.StaffID "
                "WHERE w.Name = 'Susan Carr (relative)'"),
            "1")
      << "staff see who wrote it";
  core::ClearDialogs();

  Drive().Open("FandFDashboard");
  ASSERT_TRUE(Drive().Tap("ffAddCareNote.png"));
  ASSERT_EQ(Drive().Scene(), "generalNote");
  Write("Took Mum for a walk round the garden; she enjoyed the roses.");
  ASSERT_TRUE(Drive().Tap("No"));  // the red flag's list, then its "No"
  ASSERT_TRUE(Drive().Tap("No"));
  ASSERT_TRUE(Drive().Tap("Add This Note"));
  EXPECT_EQ(Sql("SELECT ClientID || ' ' || StaffID FROM HandoverNote WHERE NoteText LIKE 'Took Mum for a walk%'"),
            "7 9001");
  auto notes = Home().RequestsFor("AddResidentNoteJSON");
  ASSERT_EQ(notes.size(), 1u);
  nlohmann::json record = nlohmann::json::parse(notes[0].Field(""));
  core::ClearDialogs();

  // The same saves forged to name Walter Fenn too, or in place of Edith,
  // and as a member of staff: refused, nothing filed.
  const std::string before = Sql("SELECT COUNT(*) FROM MemoryBox") + " " + Sql("SELECT COUNT(*) FROM HandoverNote");
  for (const char* mcid : {"7,12,", "12,", "7"}) {
    SCOPED_TRACE(mcid);
    EXPECT_EQ(Post(std::string("StaffIndex=104&FFUser=1&MCID=") + mcid + "&Comment=A%20walk&URL=&ImageID1=0&ImageID2=0",
                   "SaveMemory"),
              "INVALID ACCESS");
  }
  for (const char* ids : {"12,", "7,12,"}) {
    SCOPED_TRACE(ids);
    nlohmann::json forged = record;
    if (forged["SiteSave"].is_array())
      forged["SiteSave"][0]["SaveString"] = ids;
    else
      forged["SiteSave"]["SaveString"] = ids;
    EXPECT_EQ(Post(platform::EscapeForServer(forged.dump()), "AddResidentNoteJSON"), "INVALID ACCESS");
  }
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM MemoryBox") + " " + Sql("SELECT COUNT(*) FROM HandoverNote"), before);
  // A writer named in the record is put right: the note is Susan's.
  nlohmann::json posing = record;
  posing["StaffGuid"] = Sql("SELECT StaffGUID FROM Staff WHERE StaffID = 104");
  posing["Comment"] = "Posing as the manager";
  EXPECT_EQ(Post(platform::EscapeForServer(posing.dump()), "AddResidentNoteJSON"), "SUCCESS");
  EXPECT_EQ(Sql("SELECT StaffID FROM HandoverNote WHERE NoteText = 'Posing as the manager'"), "9001");
}

TEST_F(RelativesSaves, ARelativesMessageReachesTheStaffAndTheirAnswerComesBack) {
  Drive().Open("FandFDashboard");
  ASSERT_TRUE(TapStarting("Raised by: Helen Marsh"));
  ASSERT_EQ(Drive().Scene(), "messages");
  EXPECT_TRUE(Drive().Sees("The chiropodist will call again next month; there is nothing you need to do."));
  EXPECT_EQ(Asked("GetMessages", 1).back(), "9001");

  // The home's first members of staff alone, so that Helen shows on the
  // first page of the list.
  driver::SetAsideTheRestOfTheTeam(Home());
  ASSERT_TRUE(Drive().Tap("New Message"));
  ASSERT_EQ(Drive().OverlayName(), "newMessage");
  // Her row's tick box in the list of staff, not a row of the inbox beneath.
  int nth = 0;
  bool inList = false;
  for (const auto& t : Drive().Texts()) {
    if (driver::Trimmed(t.text) != "Helen Marsh") continue;
    ++nth;
    for (auto p = t.object; !inList && p; p = p.Parent()) inList = p == platform::CurrentOverlay()->View();
    if (inList) break;
  }
  ASSERT_TRUE(inList);
  ASSERT_TRUE(driver::TapOnRow(Drive(), "Helen Marsh", -1, nth));
  Write("Could Mum have her hair done before Sunday?");
  ASSERT_TRUE(Drive().Tap("Send"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Sql("SELECT StaffID || ' ' || FromName || ' ' || FromID FROM StaffMessage "
                "WHERE Text = 'Could Mum have her hair done before Sunday?'"),
            "104 Susan Carr (relative) 9001")
      << "in Helen's own list, from Susan";
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM CalendarEntry WHERE Detail LIKE 'Could Mum%'"), "0");

  // Helen answers on a staff device; a relative cannot write to another
  // relative, nor in public.
  auto& s = core::State();
  const std::string identity = s.SiteGUID.Text();
  s.SiteGUID = "";
  s.TabletName = "Nurses Station";
  EXPECT_EQ(Post("StaffID=104&STID=9001&MT=Booked%20for%20Saturday%20at%2010.&Pub=0", "CreateStaffMessage3"),
            "SUCCESS");
  s.SiteGUID = identity;
  s.TabletName = "Device1";
  EXPECT_EQ(Post("StaffID=104&STID=9002&MT=Hello%20Martin&Pub=1", "CreateStaffMessage3"), "No Recipients");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM StaffMessage WHERE Text = 'Hello Martin'") +
                Sql("SELECT COUNT(*) FROM CalendarEntry WHERE Detail = 'Hello Martin'"),
            "00");
  OpenFresh("FandFDashboard");
  EXPECT_TRUE(Drive().Sees("Booked for Saturday at 10."));
}

}  // namespace
}  // namespace relatives
