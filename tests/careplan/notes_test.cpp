// The care notes section and its photo wall through the driver, against
// the demo home: the period chosen, the notes command a device may send,
// the pictures from the cache, the detail panel, the video, and the wall's
// rows and counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "careplan/note_photo_wall_rules.h"
#include "careplan/notes_rules.h"
#include "careplan/replies.h"
#include "core/link/note_video.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "tests/support/driver.h"

namespace careplan {
namespace {

using core::State;

// Checks the notes' rules by direct calls: how a reply is cut into notes, which command a device
// sends, how the wall breaks its pictures into rows and which ids go to the viewer.
TEST(CareNoteRules, RowsCommandsWallRowsAndVideos) {
  auto notes = CarePlanNotes(CutReply("d1çLine one%0ALine twoçAmyçe1ç1çHas Image!ç41Æd2çShortçBo"));
  ASSERT_EQ(notes.size(), 2u);
  // "Æ" ends a row and "ç" a field, and the cut comes with decoding: %0A in the text turns into a
  // line break.
  EXPECT_EQ(notes[0].NoteDetail, "Line one\nLine two");
  EXPECT_TRUE(notes[0].RedFlagged() && notes[0].HasPicture());
  EXPECT_EQ(notes[1].NoteID, "") << "a row cut short reads as empty";
  EXPECT_FALSE(notes[1].RedFlagged() || notes[1].HasVideo());

  // Which notes a device reads: the last matching row of a relative's
  // configuration decides.
  auto row = [](const char* area, const char* caption, const char* on) {
    // Area, caption and the on flag come first; these cases vary only those three.
    return core::Row({area, caption, on, "0", "0", "9"});
  };
  struct Case {
    bool relative;
    core::Rows config;
    const char* command;
  };
  // Staff read all notes. A relative does so only when the last "View Care Plan" row for "Care
  // Notes" is on: 1 followed by 0 falls back to the AC command, and a row for the edit area does
  // not count.
  for (const Case& c :
       {Case{false, {}, "GetCarePlan_Notes"}, Case{true, {}, "GetCarePlan_NotesAC"},
        Case{true, core::Rows({row("View Care Plan", "Care Notes", "1")}), "GetCarePlan_Notes"},
        Case{true, core::Rows({row("View Care Plan", "Care Notes", "1"), row("View Care Plan", "Care Notes", "0")}),
             "GetCarePlan_NotesAC"},
        Case{true, core::Rows({row("Edit Care Plan", "Care Notes", "1")}), "GetCarePlan_NotesAC"}}) {
    core::PortalConfig config(c.config);
    // A null configuration stands for staff, who have none.
    EXPECT_EQ(CareNotesCommand(c.relative ? &config : nullptr), c.command);
  }

  // Gives the pictures the ids 1, 2, 3 and so on, so an id is always its index plus one.
  auto wall = [](std::vector<const char*> names) {
    std::vector<WallPicture> pictures;
    for (size_t i = 0; i < names.size(); ++i) pictures.push_back({std::to_string(i + 1), names[i]});
    return pictures;
  };
  // Each row is a start index and a count, with at most three pictures: seven of one name give 3,
  // 3 and 1.
  EXPECT_EQ(WallRows(wall({"A", "A", "A", "A", "A", "A", "A"})), (std::vector<WallRow>{{0, 3}, {3, 3}, {6, 1}}));
  // A change of name starts a new row even when the current one has room: two of A, then three of
  // B, then the last B.
  EXPECT_EQ(WallRows(wall({"A", "A", "B", "B", "B", "B"})), (std::vector<WallRow>{{0, 2}, {2, 3}, {5, 1}}));
  EXPECT_TRUE(WallRows({}).empty());

  std::vector<WallPicture> forty = wall(std::vector<const char*>(40, "A"));
  auto ids = ViewerNoteIds(forty, 4);
  // At most 29 ids are passed on, starting with the tapped picture: index 4 has id 5, and 5 + 28 =
  // 33 is the last.
  ASSERT_EQ(ids.size(), 29u);
  EXPECT_EQ(ids.front(), "5");
  EXPECT_EQ(ids.back(), "33");
  // Near the end fewer are left: index 39 is the last of forty, so only its own id is given.
  EXPECT_EQ(ViewerNoteIds(forty, 39), std::vector<std::string>{"40"});
}

// Owns its driver as a member, so every test gets a new one, built before SetUp writes the session
// values. There is no TearDown, so a test that sets FFCode has to empty it itself.
class CareNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }
  // Settles after loading, so that the checks that follow look at a screen whose requests have
  // been answered.
  void Open(const std::string& scene) {
    core::LoadScreen(scene, {.emptyScene = true});
    d.Settle();
  }
  // The first n parameters of the latest request for the command, counted from 1. A command never
  // sent gives an empty list, which fails the comparison instead of reading past the end.
  std::vector<std::string> Params(const std::string& command, int n) {
    auto r = home().RequestsFor(command);
    if (r.empty()) return {};
    std::vector<std::string> p;
    for (int i = 1; i <= n; ++i) p.push_back(r.back().Param(i));
    return p;
  }
  // The frames of the radio buttons, left to right: 2 is on.
  std::vector<int> Radios() {
    // Sorted by x because the tests name the periods by their place in the row: the third frame is
    // the 28 days.
    std::vector<driver::Seen> radios;
    for (const auto& p : d.Pictures())
      if (p.text.find("OptionSheet") != std::string::npos) radios.push_back(p);
    std::sort(radios.begin(), radios.end(), [](auto& a, auto& b) { return a.x < b.x; });
    std::vector<int> frames;
    for (auto& r : radios) frames.push_back(r.object.Frame());
    return frames;
  }
  // Counts picture downloads by page, as they are not commands that RequestsFor is asked for here.
  // Each match adds 1.
  size_t Downloads() {
    size_t n = 0;
    for (const auto& r : home().Requests()) n += r.page == "/Tendwick/ShowImage.ashx";
    return n;
  }
  // The id of the resident's newest note that meets the condition. The condition is pasted into
  // the query as it is, and at least one note must match, since the first row is read without a
  // check.
  std::string EdithsNote(const std::string& where) {
    return home().Query("SELECT NoteID FROM HandoverNote WHERE ClientID = 7 AND " + where +
                        " ORDER BY EnteredAt DESC LIMIT 1")[0][0];
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(CareNotes, ReachedFromTheMenuItShowsTheLastWeekAndAnyPeriodLoadsAgain) {
  Open("carePlan_NotesImages");
  // Counted after the first screen has loaded its card, so that opening the notes should add
  // exactly one.
  size_t cards = home().RequestsFor("GetCarePlan_Client").size();
  ASSERT_TRUE(d.Tap("Care Plan Options"));
  ASSERT_TRUE(d.Tap("Care Notes"));
  ASSERT_EQ(d.Scene(), "carePlan_Notes");
  EXPECT_EQ(Params("LogCarePlanAccess", 3), (std::vector<std::string>{"102", "7", "Care Notes"}));
  EXPECT_EQ(Params("GetCarePlan_Client", 1), std::vector<std::string>{"7"});
  // The first 7 is the resident and the second the number of days; they are equal by chance. After
  // the tap on 28 days only the second changes.
  EXPECT_EQ(Params("GetCarePlan_Notes", 2), (std::vector<std::string>{"7", "7"}));
  // The portal configuration concerns relatives alone, so staff do not ask for it.
  EXPECT_TRUE(home().RequestsFor("GetFFConfig").empty());
  EXPECT_TRUE(d.Sees("Event Date / Time"));
  EXPECT_TRUE(
      d.Sees("Activities: Edith iced cupcakes at the baking afternoon and shared them round the lounge. She "
             "chose pink icing and talked about baking for her grandchildren."));
  EXPECT_FALSE(d.Sees("Edith painted sunflowers")) << "ten days ago";
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(Radios(), (std::vector<int>{2, 1, 1, 1, 1}));

  ASSERT_TRUE(d.Tap("Last 28 Days:"));
  EXPECT_EQ(Params("GetCarePlan_Notes", 2), (std::vector<std::string>{"7", "28"}));
  EXPECT_EQ(Radios(), (std::vector<int>{1, 1, 2, 1, 1}));
  size_t sent = home().RequestsFor("GetCarePlan_Notes").size();
  ASSERT_TRUE(d.Tap("Last 28 Days:"));
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Notes").size(), sent + 1) << "the period on is loaded again";
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Client").size(), cards + 1) << "the card is not asked for again";

  // A period without notes has no caption row either.
  home().Script("GetCarePlan_Notes", {.text = "", .times = 1});
  ASSERT_TRUE(d.Tap("Last 3 Months:"));
  EXPECT_FALSE(d.Sees("Event Date / Time"));
  EXPECT_FALSE(State().HaltNav.Truthy());

  // After a resident switch the last 7 days load, and that period is lit.
  d.Overlay("residentSelectOverlay");
  // Stands in for a choice made in the overlay. Both values are set before it is hidden, since the
  // screen acts on them when the overlay goes.
  State().ClientID = 12;
  State().RecordsChanged = 3;
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  EXPECT_EQ(Params("GetCarePlan_Notes", 2), (std::vector<std::string>{"12", "7"}));
  // The last 3 months were chosen before the switch, so the first button lit shows that the period
  // was put back.
  EXPECT_EQ(Radios(), (std::vector<int>{2, 1, 1, 1, 1}));
}

TEST_F(CareNotes, PicturesComeFromTheCacheAndOpenTheViewerRowsOpenTheirDetail) {
  std::string id = EdithsNote("Area = 'Activities' AND PictureID IS NOT NULL");
  Open("carePlan_Notes");
  // The first drawing downloads; one of the site's code, the note's id.
  std::vector<demo::Request> downloads;
  for (const auto& r : home().Requests())
    if (r.page == "/Tendwick/ShowImage.ashx" && r.Query("ImageID") == id) downloads.push_back(r);
  // Exactly one download for this note: opening the screen must not fetch the same picture twice.
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(downloads[0].Query("UCode"), State().SiteCode.Text());
  EXPECT_EQ(downloads[0].Query("ImageType"), "Note");
  EXPECT_EQ(downloads[0].Query("StaffID"), "1");
  EXPECT_TRUE(platform::FileExists("image" + id + ".jpg", platform::Folder::Temporary));

  // Drawn again, the pictures come from the cache.
  size_t before = Downloads();
  ASSERT_TRUE(d.Tap("Last 7 Days:"));
  // The period is loaded again and its rows are drawn anew, but the pictures are now on the
  // device, so the count stands still.
  EXPECT_EQ(Downloads(), before);
  std::string picture = "image" + id + ".jpg";
  bool shown = false;
  // The shown name has a folder in front of it, so only its end is compared.
  for (const auto& p : d.Pictures()) shown |= p.text.ends_with(picture);
  ASSERT_TRUE(shown);

  ASSERT_TRUE(d.Tap(picture));
  EXPECT_EQ(d.OverlayName(), "imageViewOverlay");
  EXPECT_FALSE(d.Sees("Note Detail...")) << "the picture's touch opens no detail";
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  EXPECT_FALSE(State().OverlayShow.Truthy());

  // A long note: its whole text in the detail panel.
  std::string text(900, 'x');
  // Puts a blank after every 60 letters, at 60, 121, 182 and so on, so that the text can wrap like
  // words.
  for (size_t i = 60; i < text.size(); i += 61) text[i] = ' ';
  home().Script("GetCarePlan_Notes", {.text = "01/02/2025 10:00ç" + text + "çAmy Holtç01/02/2025 10:05ç1ççNN"});
  ASSERT_TRUE(d.Tap("Last 7 Days:"));
  ASSERT_TRUE(d.Tap("View More..."));
  ASSERT_TRUE(d.Sees("Note Detail..."));
  EXPECT_TRUE(d.Sees("Edith Carr"));
  EXPECT_TRUE(d.Sees("Event Date / Time:"));
  // The panel joins who entered the note and when into one line.
  EXPECT_TRUE(d.Sees("Amy Holt 01/02/2025 10:05"));
  EXPECT_FALSE(State().OverlayShow.Truthy()) << "the panel is part of the screen";
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_FALSE(d.Sees("Note Detail..."));
}

TEST_F(CareNotes, AVideoNoteStartsNoDownloadAndPlaysThroughTheCheckedViewerAddress) {
  std::string id = EdithsNote("NoteID IN (SELECT NoteID FROM NoteVideo)");
  home().Script("GetCarePlan_Notes",
                {.text = "01/02/2025 14:00çSinging.çAmy Holtç01/02/2025 14:05ç0çHas Video!ç" + id});
  Open("carePlan_Notes");
  // The scripted note has a video and no picture, so its id must not appear in any picture
  // request.
  for (const auto& r : home().Requests())
    EXPECT_FALSE(r.page == "/Tendwick/ShowImage.ashx" && r.Query("ImageID") == id);
  ASSERT_TRUE(d.Tap("playVideo.png"));
  ASSERT_TRUE(d.Sees("Play Video?"));
  ASSERT_TRUE(d.Tap("No"));
  // Saying No ends it before the home is asked for the address.
  EXPECT_TRUE(home().RequestsFor("GetNoteVideoURL").empty());

  ASSERT_TRUE(d.Tap("playVideo.png"));
  ASSERT_TRUE(d.Tap("Yes"));
  auto posts = home().RequestsFor("GetNoteVideoURL");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Field("StaffIndex"), "102");
  EXPECT_EQ(posts[0].Field("NoteIndex"), id);
  // The whole piece is searched for, since Field() would not show the order of the two fields.
  EXPECT_NE(posts[0].body.find("&StaffIndex=102&NoteIndex=" + id), std::string::npos) << posts[0].body;
  ASSERT_EQ(d.Opened().size(), 1u);
  // Only the fixed part of the address is compared; the stamp at its end is left out.
  EXPECT_NE(d.Opened()[0].find("/Tendwick/VideoViewer.aspx?VideoURL=3b1f6c2e9a7d4e58b0c1d2e3f4a5b6c7.mp4"
                               "&VideoType=Client&ViewingStamp="),
            std::string::npos)
      << d.Opened()[0];
  EXPECT_EQ(State().CameraLoaded.Number(), 1.0);

  struct Case {
    const char* reply;
    const char* alert;
  };
  // The first two replies have an alert of their own. A reply that starts with SUCCESS is still
  // refused when its last part is not a plain value, and an unknown word gets the general alert
  // too.
  for (Case c : {Case{"User Not Active", "Account Not Active"}, Case{"INVALID ACCESS", "Not Enough Permissions"},
                 Case{"SUCCESS;x;a.mp4;5;javascript:alert(1)", "Unknown Error"}, Case{"NO VIDEO", "Unknown Error"}}) {
    SCOPED_TRACE(c.reply);
    home().Script("GetNoteVideoURL", {.text = c.reply, .times = 1});
    ASSERT_TRUE(d.Tap("playVideo.png"));
    ASSERT_TRUE(d.Tap("Yes"));
    EXPECT_TRUE(d.Sees(c.alert));
    d.Tap("OK");
  }
  // Still the one address from the good reply: none of the four cases opened anything.
  EXPECT_EQ(d.Opened().size(), 1u);
}

TEST_F(CareNotes, ARelativeReadsTheNotesTheirConfigurationAllowsAndHasNoPhotoWall) {
  State().FFCode = "FF-CARR-7";
  Open("carePlan_Notes");
  EXPECT_EQ(Params("GetFFConfig", 1), std::vector<std::string>{"FF-CARR-7"});
  // Here the demo home's own configuration answers, and it lets this relative read all notes.
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Notes").size(), 1u);
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_NotesAC").empty());
  for (const auto& p : d.Pictures()) EXPECT_EQ(p.text.find("GalleryIcon"), std::string::npos);

  home().Script("GetFFConfig", {.text = "View Care PlançCare Notes - Activity Onlyç1ç0ç0ç9", .times = 1});

  Open("carePlan_Notes");
  // The caption "Care Notes - Activity Only" is not the one that opens all notes, so the AC
  // command is sent, for the same resident and the same 7 days.
  EXPECT_EQ(Params("GetCarePlan_NotesAC", 2), (std::vector<std::string>{"7", "7"}));
  EXPECT_TRUE(
      d.Sees("Activities: Edith iced cupcakes at the baking afternoon and shared them round the lounge. She "
             "chose pink icing and talked about baking for her grandchildren."));
  EXPECT_FALSE(d.Sees("Edith had a video call with her daughter Sarah and was bright and chatty afterwards."));

  home().Script("GetFFConfig", {.text = "User Not Active", .times = 1});

  size_t cards = home().RequestsFor("GetCarePlan_Client").size();
  Open("carePlan_Notes");
  EXPECT_TRUE(d.Sees("Account Not Active"));
  d.Tap("OK");
  // The configuration is asked for before the card, and a refused account stops the loading there
  // without leaving navigation halted.
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Client").size(), cards) << "nothing more is loaded";
  EXPECT_FALSE(State().HaltNav.Truthy());
  // Emptied by hand, or later tests would run as this relative.
  State().FFCode = "";
}

TEST_F(CareNotes, ThePhotoWallAsksForItsCountAndKindAndLeadsBackToTheNotes) {
  Open("carePlan_Notes");
  ASSERT_TRUE(d.Tap("GalleryIcon.png"));
  ASSERT_EQ(d.Scene(), "carePlan_NotesImages");
  EXPECT_TRUE(d.Sees("Edith Carr - Image Gallery"));
  EXPECT_FALSE(d.Sees("Notes")) << "no section button";
  // In order: how many pictures, the kind, the resident and the staff member. The wall opens with
  // 12 and kind 0.
  EXPECT_EQ(Params("GetHandoverImages", 4), (std::vector<std::string>{"12", "0", "7", "102"}));
  size_t pictures = 0;
  for (const auto& p : d.Pictures()) pictures += p.text.find("/image") != std::string::npos;
  EXPECT_GE(pictures, 6u);

  ASSERT_TRUE(d.Tap("48 Images:"));
  EXPECT_EQ(Params("GetHandoverImages", 4), (std::vector<std::string>{"48", "0", "7", "102"}));
  size_t sent = home().RequestsFor("GetHandoverImages").size();
  ASSERT_TRUE(d.Tap("48 Images:"));
  // Tapping the count already chosen loads the wall again, as the periods do on the notes screen.
  EXPECT_EQ(home().RequestsFor("GetHandoverImages").size(), sent + 1);
  ASSERT_TRUE(d.Tap("YesNoSheet.png"));
  // The toggle changes the second value alone; the count of 48 stays. Tapping it again brings back
  // 0.
  EXPECT_EQ(Params("GetHandoverImages", 4), (std::vector<std::string>{"48", "1", "7", "102"}));
  ASSERT_TRUE(d.Tap("YesNoSheet.png"));
  EXPECT_EQ(Params("GetHandoverImages", 2), (std::vector<std::string>{"48", "0"}));

  // The viewer opens on the tapped picture and the ones after it.
  std::string first = home().Query(
      "SELECT NoteID FROM HandoverNote WHERE ClientID = 7 AND PictureID IS NOT NULL ORDER BY EnteredAt DESC")[0][0];
  ASSERT_TRUE(d.Tap("image" + first + ".jpg"));
  EXPECT_EQ(d.OverlayName(), "imageViewOverlay");
  // The last details asked for are those of the tapped picture, so the viewer starts there.
  EXPECT_EQ(home().RequestsFor("GetNoteDetails").back().Param(1), first);
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();

  // A switch of resident keeps the count and the kind.
  d.Overlay("residentSelectOverlay");
  State().ClientID = 12;
  State().RecordsChanged = 3;
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  // Only the resident differs from the request before. The notes screen, by contrast, goes back to
  // its first period after a switch.
  EXPECT_EQ(Params("GetHandoverImages", 4), (std::vector<std::string>{"48", "0", "12", "102"}));
  EXPECT_TRUE(d.Sees("Walter Fenn - Image Gallery"));

  ASSERT_TRUE(d.Tap("DatasheetIcon.png"));
  EXPECT_EQ(d.Scene(), "carePlan_Notes");
}

}  // namespace
}  // namespace careplan
