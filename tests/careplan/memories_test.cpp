// The memory box through the driver, against the demo home: the list and
// its filters reached from the section menu, a reaction recorded with the
// exact request and seen when the list comes again, the hide toggle's four
// cases, the reaction history, relatives' rights, and the viewer's pictures,
// video and link read from the home's reply without trusting it.
#include <gtest/gtest.h>

#include <algorithm>

#include "careplan/memories_rules.h"
#include "careplan/note_pictures.h"
#include "core/link/pictures.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/http.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// The fields that stand before a reaction's own in the posted body. The tests compare whole
// bodies, so a change in order, in a value or in the escaping of the space fails them.
constexpr const char* kMemoriesLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

// Checks the memory box's rules by direct calls, without a driver or a home. A reaction code is
// read as a whole number from 1 to 8 with blanks around it allowed: " 8 " gives 8, while "9",
// "-1", "2.5" and a word all give 0, which stands for no code.
TEST(MemoryRules, ScaleRowsItemsTilesAndBody) {
  for (auto [text, code] : std::vector<std::pair<const char*, int>>{
           {"6", 6}, {" 8 ", 8}, {"0", 0}, {"9", 0}, {"-1", 0}, {"", 0}, {"Happy", 0}, {"2.5", 0}})
    EXPECT_EQ(EmotionCode(text), code) << text;
  // Code 5 is a reaction in its own right with the caption "No Reaction"; code 0 means that none
  // was given and has an empty caption.
  EXPECT_EQ(EmotionCaption(5), "No Reaction");
  EXPECT_EQ(EmotionStripCaption(5), "No\nReaction");
  EXPECT_EQ(EmotionStripCaption(8), "Tears of\nJoy");
  EXPECT_EQ(EmotionCaption(0), "");
  EXPECT_EQ(EmotionPicture(9), "");

  // Builds a row from its fields by position, counted from 0, so the empty strings below are
  // needed to bring the filled ones to their places.
  auto row = [](std::vector<std::string> f) { return MemoryBoxRow::From(core::Row(std::move(f))); };
  // A video first and a picture second; a hidden memory with a link; a row
  // cut short, never shown.
  MemoryBoxRow videoFirst = row({"", "", "", "", "1", "Has Video", "Has Image", "", "3", "6", "", "1", "1"});
  MemoryBoxRow hiddenLink = row({"", "", "", "", "0", "", "", "Has Internet", "4", "0", "", "2", "0"});
  MemoryBoxRow cut = row({"10:00", "Text"});
  // The icons follow the order of the item fields, positions 5 to 7. The hidden memory's link
  // gives the internet icon, and the hidden mark comes after it.
  EXPECT_EQ(videoFirst.ItemIcons(), (std::vector<std::string>{"Images/VideoIcon2.png", "Images/CamIcon.png"}));
  EXPECT_EQ(hiddenLink.ItemIcons(), (std::vector<std::string>{"Images/InternetIcon.png", "Images/hidden.png"}));
  EXPECT_TRUE(cut.ItemIcons().empty());
  // The count is put before a fixed word, so one showing reads "1 times".
  EXPECT_EQ(videoFirst.ShownText(), "1 times");
  EXPECT_EQ(hiddenLink.NotShownPicture(), "Images/Urgent.png");
  // Position 11 decides this picture: "1" there gives Ongoing.png, as here, and the "2" in
  // hiddenLink gives Urgent.png.
  EXPECT_EQ(row({"", "", "", "", "", "", "", "", "", "", "", "1"}).NotShownPicture(), "Images/Ongoing.png");
  // A field beyond the end of a short row reads as empty, and empty text gives code 0.
  EXPECT_EQ(cut.LastEmotionCode(), 0);

  // Cleaned like every reply, cut at "ç" only; a missing part reads empty
  // and a fourth item is dropped.
  MemoryDetails m = ReadMemoryDetails(
      "9çAmy &amp; BoçSamçTea%20timeç1çImage;p1|Video;77;memoryVideo.png|Internet;whitby.co.uk|Image;p4");
  // The reply is cut at "ç" into id, recorder, residents, description, hidden flag and items.
  // "&amp;amp;" in the text becomes "&" and "%20" a blank.
  EXPECT_EQ(m.RecordedBy, "Amy & Bo");
  EXPECT_EQ(m.Description, "Tea time");
  // The flag is 1 for a memory that starts hidden. The posted HideMemory field runs the other way,
  // with 0 for hidden.
  EXPECT_TRUE(m.StartsHidden());
  // Items are parted by "|" and their parts by ";". Four came in the reply and three are kept.
  ASSERT_EQ(m.items.size(), 3u);
  // Item numbers count from 1, so the item at index 1 has number 2.
  EXPECT_EQ(m.items[1].number, 2);
  EXPECT_TRUE(m.items[1].IsVideo());
  EXPECT_EQ(m.items[1].TilePicture(), "Images/memoryVideo.png");
  EXPECT_EQ(m.items[2].ItemImage, "");
  EXPECT_EQ(m.items[2].LinkAddress(), "http://www.whitby.co.uk");
  EXPECT_FALSE(ReadMemoryDetails("1çaçbçcç0").StartsHidden());
  EXPECT_TRUE(ReadMemoryDetails("").items.empty());
  // A path with a quote, a blank or a backslash, or an empty one, gives an empty address instead
  // of a repaired one.
  for (const char* path : {"evil.com\" onclick=x", "a b", "", "x\\y"})
    EXPECT_EQ((MemoryItem{.ItemType = "Internet", .ItemPath = path}).LinkAddress(), "") << path;
  // A picture name has to be a plain file name. One with a folder step, a slash or a question mark
  // gives no picture path at all.
  for (const char* image : {"../x.png", "a/b.png", "", "x?.png"})
    EXPECT_EQ((MemoryItem{.ItemType = "Video", .ItemImage = image}).TilePicture(), "") << image;

  TileRect area{0, 0, 100, 50};
  EXPECT_EQ(MemoryTiles(1, area, 10), (std::vector<TileRect>{area}));
  // Two tiles share the width less the gap: (100 - 10) / 2 = 45 each, and the second starts at 45
  // + 10 = 55.
  EXPECT_EQ(MemoryTiles(2, area, 10), (std::vector<TileRect>{{0, 0, 45, 50}, {55, 0, 45, 50}}));
  // With three, the first keeps the full height on the left and the other two share the right
  // column: (50 - 10) / 2 = 20 high, the lower one starting at 20 + 10 = 30.
  EXPECT_EQ(MemoryTiles(3, area, 10), (std::vector<TileRect>{{0, 0, 45, 50}, {55, 0, 45, 20}, {55, 30, 45, 20}}));
  EXPECT_TRUE(MemoryTiles(0, area, 10).empty());

  // The last argument says whether to hide, and true is sent as HideMemory=0. The "&" in the
  // comment goes out as %26, since a bare one would end the field there.
  EXPECT_EQ(MemoryReactionBody("12", "102", 6, "Smiled & sang", true),
            "MemoryID=12&StaffIndex=102&Reaction=6&Comment=Smiled%20%26%20sang&HideMemory=0");
  EXPECT_EQ(MemoryReactionBody("12", "102", 0, "", false),
            "MemoryID=12&StaffIndex=102&Reaction=0&Comment=&HideMemory=1");

  // Kept apart from the notes' pictures, which share the picture page.
  EXPECT_EQ(core::PictureCacheName(MemoryPictureRequest("1")), "memoryimage1.jpg");
  EXPECT_EQ(core::PictureCacheName(NotePictureRequest("1")), "image1.jpg");
  // The id becomes part of a file name, so one that holds a folder step gives an empty name.
  EXPECT_EQ(core::PictureCacheName(MemoryPictureRequest("../1")), "");
  // The id is escaped in the address: "m 1&x" goes out as m%201%26x, so its "&" cannot start
  // another parameter. ImageType is Note for memories too.
  EXPECT_NE(core::PictureDownloadUrl(MemoryPictureRequest("m 1&x")).find("&ImageType=Note&ImageID=m%201%26x&"),
            std::string::npos);
}

// Signs staff member 102 in for resident 7 and adds helpers that drive the memory screens and read
// back what the home was sent. Both sides matter: a screen can look right while the wrong request
// went out.
class MemoryBox : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }
  // The session state outlives the test, so FFCode is emptied here for the tests that act as a
  // relative.
  void TearDown() override {
    core::ClearDialogs();
    State().FFCode = "";
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  // The resident and the filter of the latest list request, or nothing when none was sent. The
  // filter is 2 on opening, 3 for the most shown and 4 for the hidden items.
  std::vector<std::string> ListAsked() {
    auto r = home().RequestsFor("GetCarePlanMemories");
    if (r.empty()) return {};
    return {r.back().Param(1), r.back().Param(2)};
  }
  // Opens the viewer over the list by the memory's id, so a test does not depend on where that
  // memory stands in the list or whether the filter shows it.
  void ShowMemory(const std::string& id) {
    d().Open("carePlan_Memories");
    d().Overlay("MemoryShow", platform::MakeParams({{"MemoryBoxID", id}}));
  }
  // Taps the middle of the first picture whose name contains the part, and returns false when
  // there is none.
  bool TapPicture(const std::string& part) {
    for (const auto& p : d().Pictures())
      if (p.text.find(part) != std::string::npos) {
        d().TapAt(p.x + p.w / 2, p.y + p.h / 2);
        return true;
      }
    return false;
  }
  // Adds each comparison as 0 or 1. The name is matched in part, so "memoryimage" counts the
  // cached pictures of any memory.
  size_t PicturesNamed(const std::string& part) {
    size_t n = 0;
    for (const auto& p : d().Pictures()) n += p.text.find(part) != std::string::npos;
    return n;
  }
  // The editor is emptied before typing, so the text given replaces what the box held. A failing
  // ASSERT here leaves this helper alone; the calling test runs on.
  void Comment(const std::string& text) {
    ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
    core::MultiLineEditorBox().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  // Gives the body only when exactly one save was sent. Otherwise it gives text such as "sent 2
  // times", which fails the comparison and shows the count in the message.
  std::string Body() {
    auto sent = home().RequestsFor("SaveMemoryReaction");
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
};

TEST_F(MemoryBox, ReachedFromTheMenuItListsTheNewestAndEachFilterAsksAgainFromTheCardHeld) {
  d().Open("carePlan_Notes");
  ASSERT_TRUE(d().Tap("Care Plan Options"));
  ASSERT_TRUE(d().Tap("Memory Box Items"));
  ASSERT_EQ(d().Scene(), "carePlan_Memories");
  EXPECT_EQ(ListAsked(), (std::vector<std::string>{"7", "2"}));
  EXPECT_TRUE(d().Sees("Last Shown Reaction"));
  EXPECT_TRUE(d().Sees("Not Shown"));  // the film, never shown
  EXPECT_TRUE(d().Sees("Happy"));      // the wedding
  EXPECT_TRUE(d().Sees("3 times"));
  EXPECT_EQ(PicturesNamed("hidden.png"), 0u);
  // Taken before a filter is tapped and compared afterwards: a filter asks for the list again but
  // not for the resident's card.
  size_t cards = home().RequestsFor("GetCarePlan_Client").size();

  ASSERT_TRUE(d().Tap("Hidden Items: "));
  EXPECT_EQ(ListAsked(), (std::vector<std::string>{"7", "4"}));
  EXPECT_TRUE(d().Sees("Upset"));
  EXPECT_EQ(PicturesNamed("hidden.png"), 1u);
  // The wedding's count has gone, so the new list replaced the old one and was not added to it.
  EXPECT_FALSE(d().Sees("3 times"));
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Client").size(), cards);
  EXPECT_FALSE(State().HaltNav.Truthy());

  // A filter with nothing in it: no heading either.
  home().Script("GetCarePlanMemories", {.text = ""});
  ASSERT_TRUE(d().Tap("Not Shown: "));
  EXPECT_FALSE(d().Sees("Last Shown Reaction"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(MemoryBox, AnotherResidentChosenWithTheTabIsListedWithTheFilterInForce) {
  d().Open("carePlan_Memories");
  ASSERT_TRUE(d().Tap("Most Shown: "));
  ASSERT_TRUE(d().Tap("Available Residents"));
  ASSERT_EQ(d().OverlayName(), "residentSelectOverlay");
  ASSERT_TRUE(d().Tap("Arthur Bellamy"));
  EXPECT_EQ(d().Scene(), "carePlan_Memories");
  // A new resident means a new card as well as a new list, while filter 3, chosen before the
  // switch, stays in force.
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Client").back().Param(1), "19");
  EXPECT_EQ(ListAsked(), (std::vector<std::string>{"19", "3"}));
  EXPECT_TRUE(d().Sees("Laughing")) << "his dance hall film, his most shown";
  EXPECT_FALSE(d().Sees("3 times")) << "Edith's wedding is gone";
}

TEST_F(MemoryBox, AReactionSavedIsPostedAsGivenAndTheListComesAgainWithTheFilterInForce) {
  d().Open("carePlan_Memories");
  ASSERT_TRUE(d().Tap("Most Shown: "));
  ASSERT_TRUE(d().Tap("View Memory...", 1));  // the wedding, shown three times
  ASSERT_EQ(d().OverlayName(), "MemoryShow");
  EXPECT_TRUE(d().Sees("View your memory box item..."));
  EXPECT_EQ(PicturesNamed("memoryimage"), 2u);

  // Nothing chosen, the toggle at No: nothing is sent.
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Record Reaction"));
  EXPECT_TRUE(d().Sees("You have not selected a resident reaction."));
  ASSERT_TRUE(d().Tap("OK"));
  // The choice is checked on the device, so the refusal costs no request.
  EXPECT_TRUE(home().RequestsFor("SaveMemoryReaction").empty());

  ASSERT_TRUE(d().Tap("Sad"));
  ASSERT_TRUE(d().Tap("Laughing"));  // the choice can be changed
  const std::string comment = "Sang along & laughed: 100% herself";
  Comment(comment);
  ASSERT_TRUE(TapPicture("YesNoSheet"));  // hide it
  ASSERT_TRUE(d().Tap("Record Reaction"));
  // Reaction 7 is Laughing, the later of the two taps; Sad would have been 3. HideMemory is 0
  // because the toggle was switched to Yes.
  EXPECT_EQ(Body(), std::string(kMemoriesLeading) + "MemoryID=1&StaffIndex=102&Reaction=7&Comment=" +
                        platform::EscapeForServer(comment) + "&HideMemory=0");
  EXPECT_TRUE(d().Sees("The reaction to this memory has been saved."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(ListAsked(), (std::vector<std::string>{"7", "3"}));
  // NumberOr(0) lets an unset value pass as 0 too.
  EXPECT_EQ(State().RecordsChanged.NumberOr(0), 0);
  EXPECT_FALSE(d().Sees("4 times")) << "a hidden memory is not among the most shown";

  // The save added a showing, 3 + 1 = 4, and hid the memory, so the new count is found under this
  // filter and not under the one before.
  ASSERT_TRUE(d().Tap("Hidden Items: "));
  EXPECT_TRUE(d().Sees("4 times"));
  EXPECT_TRUE(d().Sees("Laughing"));
  // The newest reaction comes first. The stored comment equals the typed one, so the escaping was
  // undone exactly once on the way.
  EXPECT_EQ(home().Query("SELECT Comment FROM MemoryReaction WHERE MemoryID = 1 ORDER BY ReactionID DESC")[0][0],
            comment);
}

// Each case starts from a hidden or a visible memory, may flip the toggle and may choose a
// reaction. With the toggle at Yes the save goes out even without a reaction, as Reaction=0; with
// it at No and nothing chosen, nothing is sent.
TEST_F(MemoryBox, TheHideToggleIsSentAsTheOppositeOfItsFlagWithEveryReaction) {
  struct Case {
    const char* name;
    const char* memory;  // 5 is hidden, 3 is not
    bool flip;
    const char* reaction;  // a caption, or "" for none
    const char* sent;      // "" for nothing sent
  };
  for (const Case& c : {
           Case{"hidden, left at Yes, no reaction", "5", false, "", "Reaction=0&Comment=&HideMemory=0"},
           Case{"visible, switched to Yes, laughing", "3", true, "Laughing", "Reaction=7&Comment=&HideMemory=0"},
           Case{"hidden, switched to No, sad", "5", true, "Sad", "Reaction=3&Comment=&HideMemory=1"},
           Case{"visible, left at No, no reaction", "3", false, "", ""},
       }) {
    SCOPED_TRACE(c.name);
    // The framework calls SetUp once for the whole test, so each pass starts the driver and the
    // fixture again by hand. Body() accepts a single save, and one left from the pass before would
    // spoil it.
    d().StartTest();
    SetUp();
    ShowMemory(c.memory);
    if (c.flip) {
      ASSERT_TRUE(TapPicture("YesNoSheet"));
    }
    // Looks at the first character: an empty caption means that no reaction is tapped.
    if (*c.reaction) {
      ASSERT_TRUE(d().Tap(c.reaction));
    }
    ASSERT_TRUE(d().Tap("Record Reaction"));
    if (!*c.sent) {
      EXPECT_TRUE(d().Sees("No Reaction Selected"));
      EXPECT_TRUE(home().RequestsFor("SaveMemoryReaction").empty());
      continue;
    }
    EXPECT_EQ(Body(), std::string(kMemoriesLeading) + "MemoryID=" + c.memory + "&StaffIndex=102&" + c.sent);
    // The stored Visible value is the same digit as HideMemory: 0 sent leaves the memory hidden, 1
    // leaves it visible.
    EXPECT_EQ(home().Query("SELECT Visible FROM MemoryBox WHERE MemoryID = ?1", {c.memory})[0][0],
              std::string(c.sent).ends_with("HideMemory=0") ? "0" : "1");
  }
}

TEST_F(MemoryBox, AFailedSaveKeepsTheFormAndTheViewerOpen) {
  ShowMemory("3");
  ASSERT_TRUE(d().Tap("Confused"));
  Comment("Asked about the boats");
  home().Script("SaveMemoryReaction", {.text = "FAILED"});
  ASSERT_TRUE(d().Tap("Record Reaction"));
  EXPECT_TRUE(d().Sees("Your records have not been saved. Please contact support."));
  // This OK closes the alert alone. The viewer and the comment must still be there, so that the
  // save can be tried again without filling the form in anew.
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().OverlayName(), "MemoryShow");
  EXPECT_EQ(core::GetMultiLineText(1), "Asked about the boats");
  home().ClearScripts();
  ASSERT_TRUE(d().Tap("Record Reaction"));
  // The second attempt carries the reaction and the comment chosen before the failure. The latest
  // request is read because Body() accepts just one.
  EXPECT_NE(home().RequestsFor("SaveMemoryReaction").back().body.find("&Reaction=4&Comment=Asked%20about"),
            std::string::npos);
}

TEST_F(MemoryBox, TheReactionHistoryOpensFromTheFaceAloneAndMayBeEmpty) {
  d().Open("carePlan_Memories");
  // The face lies on a card that can itself be tapped, so the touch must stop at the face.
  ASSERT_TRUE(d().Tap("Images/reactions/Emotion6.png"));
  ASSERT_EQ(d().OverlayName(), "MemoryReactions");
  EXPECT_EQ(home().RequestsFor("GetCarePlanMemoryReactions").back().Param(1), "1");
  // This needs RequestsFor to match whole command names, since GetCarePlanMemoryReactions, just
  // sent, begins with the same letters.
  EXPECT_TRUE(home().RequestsFor("GetCarePlanMemory").empty()) << "the face opened the viewer too";
  EXPECT_TRUE(d().Sees("Tears of Joy"));
  EXPECT_TRUE(d().Sees("Cried happy tears at the bouquet and asked for the picture to go by her bed."));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().OverlayName(), "");

  home().Script("GetCarePlanMemoryReactions", {.text = ""});
  d().Overlay("MemoryReactions", platform::MakeParams({{"MemoryBoxID", "3"}}));
  EXPECT_TRUE(d().Sees("View memory reactions..."));
  // With no reactions there is no caption row, but the panel still opens under its title.
  EXPECT_FALSE(d().Sees("Note"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(MemoryBox, ARelativeRecordsReactionsOnlyWhereThePortalLetsThemEdit) {
  // Without a matching row a relative may not edit. With two matching rows the last decides: 1 and
  // then 0 gives no form.
  for (auto [config, offered] : std::vector<std::pair<std::string, bool>>{
           {"", false},
           {"Edit Care PlançMemory Box Itemsç1ç0ç0ç11Æ", true},
           {"Edit Care PlançMemory Box Itemsç1ç0ç0ç11ÆEdit Care PlançMemory Box Itemsç0ç0ç0ç11Æ", false}}) {
    SCOPED_TRACE(config);
    d().StartTest();
    SetUp();
    State().FFCode = "FF-CARR-7";
    // Scripted before the viewer opens, so that the configuration is in place when the rights are
    // looked up.
    home().Script("GetFFConfig", {.text = config});
    ShowMemory("1");
    // Reading is not affected: the memory shows in all three cases, and only the form with its
    // hide toggle comes and goes.
    EXPECT_TRUE(d().Sees("Description:"));
    EXPECT_EQ(d().Sees("Record Reaction"), offered);
    EXPECT_EQ(PicturesNamed("YesNoSheet") > 0, offered);
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
}

TEST_F(MemoryBox, AFailedPictureLeavesItsTileEmptyAndOneThatComesAfterTheViewerClosedReachesNobody) {
  // The first of the wedding's two pictures fails.
  home().Script("ShowImage.ashx", {.text = "<html>Server Error</html>", .times = 1});
  ShowMemory("1");
  // One failed picture does not hold up the rest: the form is built, and the second picture has
  // its tile.
  EXPECT_TRUE(d().Sees("Record Reaction"));
  EXPECT_EQ(PicturesNamed("memoryimage"), 1u);
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("closeWindow.png"));

  // Closed while both are on their way: the list can be used, and nothing
  // is built when they arrive.
  home().ClearScripts();
  home().Script("ShowImage.ashx", {.lateMs = 5000});
  ASSERT_TRUE(d().Tap("Most Shown: "));
  ASSERT_TRUE(d().TapAndWatch("View Memory...", 1000));  // the wedding again
  // The memory has come once both its pictures are held back.
  for (int i = 0; i < 5000 && home().HeldReplies() < 2; ++i) platform::ProcessEvents(2);
  ASSERT_EQ(home().HeldReplies(), 2);
  ASSERT_EQ(d().OverlayName(), "MemoryShow");
  // The form is not built while the pictures are still on their way, so its button tells whether
  // the memory has been drawn.
  EXPECT_FALSE(d().Sees("Record Reaction"));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_FALSE(State().HaltNav.Truthy());
  // Longer than the 5000 ms the replies are held back, so both have come by the time of the checks
  // below.
  d().Wait(6000);
  EXPECT_FALSE(d().Sees("Record Reaction"));
  EXPECT_EQ(d().Scene(), "carePlan_Memories");
}

TEST_F(MemoryBox, MemoryPicturesKeepOutOfTheNotesCacheAndEachTileShowsItsOwn) {
  // A note's picture already cached under the notes' name stays as it is.
  ASSERT_TRUE(platform::WriteFile("image1.jpg", platform::Folder::Temporary, "a note's picture"));
  // The garden's two pictures, the second answered first.
  home().Script("ShowImage.ashx", {.lateMs = 3000, .times = 1});
  ShowMemory("4");
  // Outlasts the 3000 ms delay of the first picture. Since the second is answered before it, a
  // tile filled in order of arrival would show the wrong picture.
  d().Wait(3500);
  EXPECT_EQ(platform::ReadFile("image1.jpg", platform::Folder::Temporary), "a note's picture");
  EXPECT_TRUE(platform::FileExists("memoryimagememory-4-1.jpg", platform::Folder::Temporary));
  EXPECT_TRUE(platform::FileExists("memoryimagememory-4-2.jpg", platform::Folder::Temporary));
  std::vector<driver::Seen> tiles;
  for (const auto& p : d().Pictures())
    if (p.text.find("memoryimage") != std::string::npos) tiles.push_back(p);
  ASSERT_EQ(tiles.size(), 2u);
  // Sorted by x, so that index 0 is the tile on the left whatever order the pictures are listed
  // in.
  std::sort(tiles.begin(), tiles.end(), [](auto& a, auto& b) { return a.x < b.x; });
  EXPECT_NE(tiles[0].text.find("memory-4-1"), std::string::npos) << tiles[0].text;
  EXPECT_NE(tiles[1].text.find("memory-4-2"), std::string::npos) << tiles[1].text;

  // The second picture's tile enlarges that picture; its close leaves the
  // viewer open.
  d().TapAt(tiles[1].x + tiles[1].w / 2, tiles[1].y + tiles[1].h / 2);
  EXPECT_TRUE(d().Sees("Your Image..."));
  // Nothing beneath it takes a touch meanwhile.
  ASSERT_TRUE(d().Sees("Record Reaction"));
  ASSERT_TRUE(d().Tap("Record Reaction"));
  // No reaction is chosen, so a tap that got through would have raised the alert about it.
  EXPECT_FALSE(core::ShownDialog());
  // Two close buttons are on screen; the second belongs to the enlarged picture and the first to
  // the viewer.
  ASSERT_TRUE(d().Tap("closeWindow.png", 2));
  EXPECT_FALSE(d().Sees("Your Image..."));
  EXPECT_EQ(d().OverlayName(), "MemoryShow");
}

TEST_F(MemoryBox, TheHomesItemsAreCheckedBeforeTheyNameAFileAnAddressOrAVideo) {
  home().Script("GetCarePlanMemory",
                {.text = "9çAmyçBoçDescç0çImage;../../etc;|Internet;evil.com\"onclick=x;memoryLink.png|"
                         "Video;5 6;memoryVideo.png"});
  ShowMemory("9");
  EXPECT_TRUE(d().Sees("Record Reaction"));
  // The picture item's path "../../etc" is not a usable id, so no download is started for it.
  for (const auto& r : home().Requests()) EXPECT_NE(r.page, "/Tendwick/ShowImage.ashx") << r.Query("ImageID");
  // The link and the video keep their tiles, but a tap opens nothing and asks for nothing, because
  // the address has a quote in it and the video id a blank.
  ASSERT_TRUE(d().Tap("memoryLink.png"));
  ASSERT_TRUE(d().Tap("memoryVideo.png"));
  EXPECT_TRUE(d().Opened().empty());
  EXPECT_TRUE(home().RequestsFor("GetNoteVideoURL").empty());
  ASSERT_TRUE(d().Tap("closeWindow.png"));

  // The home's own: the film's video plays through the viewer page, and
  // its link opens as a web address.
  home().ClearScripts();
  d().Overlay("MemoryShow", platform::MakeParams({{"MemoryBoxID", "6"}}));
  ASSERT_TRUE(d().Tap("memoryVideo.png"));
  auto posts = home().RequestsFor("GetNoteVideoURL");
  ASSERT_EQ(posts.size(), 1u);
  // A memory's video goes through the notes' video request, with the item's path sent as
  // NoteIndex.
  EXPECT_EQ(posts[0].Field("NoteIndex"), "9000006");
  ASSERT_TRUE(d().Tap("memoryLink.png"));
  // Opened in the order of the taps: the video's viewer page first, then the link.
  ASSERT_EQ(d().Opened().size(), 2u);
  EXPECT_NE(d().Opened()[0].find("/Tendwick/VideoViewer.aspx?VideoURL="), std::string::npos);
  EXPECT_EQ(d().Opened()[1], "http://www.soundofmusic.com");
  EXPECT_EQ(State().CameraLoaded.Number(), 1.0);
  home().Script("GetNoteVideoURL", {.text = "INVALID ACCESS"});
  ASSERT_TRUE(d().Tap("memoryVideo.png"));
  EXPECT_TRUE(d().Sees("Not Enough Permissions"));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  // Playing the video set this to 1; closing the viewer empties it again.
  EXPECT_TRUE(State().CameraLoaded.Text().empty());
}

}  // namespace
}  // namespace careplan
