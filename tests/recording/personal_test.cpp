// Personal care through the driver, against the demo home: ticking, the
// comment and its builder, the exact save, and what the home files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/toolkit/multiline_edits.h"
#include "platform/files.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

using nlohmann::ordered_json;

// Tests tick and type on the screen, then compare the post the client sent with the notes the demo
// home filed from it. Settings in core::State() and scripted replies that affect loading are put
// in place before OpenPersonal.
class Personal : public RecordingTest {
 protected:
  void OpenPersonal() {
    Open("personal");
    ASSERT_EQ(drive_->Scene(), "personal");
  }
  // Takes the entry as the drop-down words it, day and part of day together, such as "Yesterday -
  // Day". Choosing one loads a new list.
  void ChooseDate(const std::string& shown) {
    ASSERT_TRUE(driver::TapField(*drive_, "Personal Care Date:"));
    ASSERT_TRUE(drive_->Tap(shown)) << shown;
  }
  std::string Comment() const { return core::GetMultiLineText(1); }
  // The record the client posted last, read back from its body.
  ordered_json LastRecord() {
    auto posts = Posts("SavePersonalCareJson");
    // Nothing posted gives a null value. Otherwise the site fields in front are cut off by their
    // length, and what remains is the whole record, escaped in one piece.
    if (posts.empty()) return {};
    std::string escaped = posts.back().substr(SiteFields().size());
    return ordered_json::parse(platform::Unescape(escaped));
  }
  std::string NotesSaying(const std::string& text) {
    // The comment is bound as ?1 and must match in full, so quotes in it need no care and a note
    // that differs by one character is not counted. The count comes back as text.
    return drive_->Home()->Query("SELECT COUNT(*) FROM HandoverNote WHERE NoteText = ?1", {text}).at(0).at(0);
  }
  // The tick box at the table's right edge of a resident's row.
  void TapTickBoxOf(const std::string& name) { ASSERT_TRUE(driver::TapOnRow(*drive_, name, -1)) << name; }
  // Switches an action of the comment builder to Yes.
  void SwitchOn(const std::string& action) { ASSERT_TRUE(driver::TapOnRow(*drive_, action)) << action; }
};

TEST_F(Personal, CareForThreeResidentsOfTwoSitesIsSavedAsOneRecord) {
  OpenPersonal();
  // This tick and the comment below are made to be lost: if either survived the change of date,
  // the checks that follow would fail.
  drive_->Tap("Edith Carr");
  TypeComment("left over");
  // A new date gives a new list: ticks and comment go.
  ChooseDate("Yesterday - Day");
  EXPECT_EQ(Comment(), "");
  auto lists = drive_->Home()->RequestsFor("PersonalResidents3_Guids");
  ASSERT_EQ(lists.size(), 2u);
  // The chosen entry is split in two for the request: yesterday's date, then the part of the day.
  // Today(1) is the date one day back.
  EXPECT_EQ(lists[1].Param(1), Today(1));
  EXPECT_EQ(lists[1].Param(2), "Day");
  EXPECT_EQ(lists[1].Param(3), "101");
  EXPECT_EQ(lists[1].Param(4), "-1");

  for (const char* name : {"Thomas Greaves", "Margaret Ashworth", "Edith Carr"}) ASSERT_TRUE(drive_->Tap(name));
  // An unescaped & or + would break or change the comment on its way, and the line break,
  // apostrophes and accented letters must come out the other end as typed.
  const std::string comment = "Bath & shave = done +1\nMrs Ó'Brien's crème, naïve café";
  TypeComment(comment);
  drive_->Tap("Save Changes");

  // The post: the site fields, then the record escaped whole, with no name.
  ordered_json record = {{"StaffGuid", kAmysGuid},
                         {"DateValue", Today(1) + " Day"},
                         {"Comment", comment},
                         {"SiteSave",
                          {{{"SiteGuid", kLarchfield}, {"SaveString", "20037,"}},
                           {{"SiteGuid", kHomeSite}, {"SaveString", "20016,20007,"}}}}};
  auto posts = Posts("SavePersonalCareJson");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + platform::EscapeForServer(record.dump()));
  // The record has no field name in the body, so the demo home finds it under the empty name.
  // Unescaped there, it must equal the dump again.
  EXPECT_EQ(drive_->Home()->RequestsFor("SavePersonalCareJson").at(0).Field(""), record.dump());

  // The home files one note for each resident, with the comment unchanged.
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, StaffID, EventDate, EventTime, NoteText FROM HandoverNote WHERE Area = 'Personal Care' "
      "AND NoteText = ?1 ORDER BY NoteID",
      {comment});
  ASSERT_EQ(notes.size(), 3u);
  // The home stores the date as year-month-day while the client sent it the way the screen shows
  // it, so the expected value is taken from the database's own local calendar.
  std::string isoYesterday = drive_->Home()->Query("SELECT date('now', 'localtime', '-1 days')").at(0).at(0);
  for (size_t i = 0; i < 3; ++i) {
    // In order of NoteID the notes follow the record: Larchfield's resident first, then the two of
    // the home. The part of the day, "Day", stands where a note would otherwise have a clock time.
    EXPECT_EQ(notes[i][0], std::vector<std::string>({"37", "16", "7"})[i]);
    EXPECT_EQ(notes[i][1], "101");
    EXPECT_EQ(notes[i][2], isoYesterday);
    EXPECT_EQ(notes[i][3], "Day");
    EXPECT_EQ(notes[i][4], comment);
  }

  // Opened for nobody in particular, the screen stays for the next record:
  // the same date's list again, nobody ticked, no comment.
  EXPECT_EQ(drive_->Scene(), "personal");
  lists = drive_->Home()->RequestsFor("PersonalResidents3_Guids");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[2].Param(1), Today(1));
  EXPECT_EQ(Comment(), "");
  // A comment is needed again, because a missing comment is refused before missing residents. With
  // it in place, the alert shows that nobody is ticked any more.
  TypeComment("again");
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
  EXPECT_EQ(Posts("SavePersonalCareJson").size(), 1u);
}

TEST_F(Personal, TheBuilderAddsItsSentencesToTheComment) {
  OpenPersonal();
  drive_->Tap("Build...");
  // Continuing without a response is refused and the builder stays open, so the test goes straight
  // on to choose one.
  drive_->Tap("Continue...");
  CloseAlert("No Response Selected");

  ASSERT_TRUE(driver::TapField(*drive_, "Select residents response:"));
  ASSERT_TRUE(drive_->Tap("Accepted some care with encouragement"));
  SwitchOn("Full wash");
  SwitchOn("Washed & dressed");
  drive_->Tap("Continue...");
  EXPECT_FALSE(drive_->Sees("Build your comment:"));

  // Every opening starts afresh: a refusal with no action done.
  drive_->Tap("Build...");
  ASSERT_TRUE(driver::TapField(*drive_, "Select residents response:"));
  ASSERT_TRUE(drive_->Tap("Refused personal care"));
  drive_->Tap("Continue...");
  // Each use of the builder adds to the end after a line break and leaves earlier text alone. The
  // actions become one sentence, joined by commas and closed with a full stop; the second use
  // switched none on, so that sentence is absent.
  EXPECT_EQ(Comment(),
            "Resident response: Accepted some care with encouragement\r\n"
            "The following actions were completed with assistance: Full wash, Washed & dressed.\r\n"
            "Resident response: Refused personal care");

  // The close icon leaves the comment as it is.
  drive_->Tap("Build...");
  drive_->Tap("closeWindow.png");
  EXPECT_FALSE(drive_->Sees("Build your comment:"));
  // The last sentence is 40 characters long. Finding it 40 from the end shows that closing the
  // builder added nothing after it.
  EXPECT_EQ(Comment().rfind("Resident response: Refused personal care"), Comment().size() - 40);
}

TEST_F(Personal, AFailedSaveKeepsTheTicksAndTheComment) {
  // The refusal answers one save, so the second tap on "Save Changes" reaches the home.
  drive_->Home()->Script("SavePersonalCareJson", {.text = "FAILED", .times = 1});
  OpenPersonal();
  drive_->Tap("Edith Carr");
  // Edith is ticked by her name and Walter by the box at the row's edge, so the record further
  // down covers both ways.
  TapTickBoxOf("Walter Fenn");
  TypeComment("Accepted a full wash");
  drive_->Tap("Save Changes");
  CloseAlert("Save Failed");
  EXPECT_EQ(Comment(), "Accepted a full wash");
  EXPECT_EQ(NotesSaying("Accepted a full wash"), "0");

  drive_->Tap("Save Changes");
  auto posts = Posts("SavePersonalCareJson");
  ASSERT_EQ(posts.size(), 2u);
  // The second post equals the first to the byte, so ticks, comment and date all outlived the
  // failure. The two notes counted at the end are one for each resident, both from the second
  // attempt.
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_EQ(LastRecord()["SiteSave"][1]["SaveString"], "20007,20012,");
  EXPECT_EQ(NotesSaying("Accepted a full wash"), "2");
}

TEST_F(Personal, ChecksBeforeSaving) {
  OpenPersonal();
  // The comment is checked before the residents, so each alert appears only once the earlier gap
  // is filled.
  drive_->Tap("Save Changes");
  CloseAlert("No Comment Selected");
  TypeComment("Shaved");
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
  // "Select All" ticks everyone and turns into "De-select All".
  drive_->Tap("Select All");
  drive_->Tap("De-select All");
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
  EXPECT_TRUE(Posts("SavePersonalCareJson").empty());
}

TEST_F(Personal, WithPreciseTimesTheRecordCarriesThePickedTime) {
  core::State().PreciseBulk = 1;
  OpenPersonal();
  // Finds the time field by its look: five characters with a colon in the third place, to the
  // right of x 800. If there is none, an empty Seen comes back and the length checks below fail.
  auto shownTime = [this] {
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':' && t.x > 800) return t;
    return driver::Seen{};
  };
  driver::Seen field = shownTime();
  ASSERT_EQ(field.text.size(), 5u) << "a time field";
  ASSERT_TRUE(driver::TapField(*drive_, "Time:"));
  // Taking the wheel's value without turning it must give minutes in fives: "14:35" leaves "35"
  // after its first three characters, and 35 % 5 is 0.
  ASSERT_TRUE(drive_->Tap("OK"));
  std::string picked = shownTime().text;
  ASSERT_EQ(picked.size(), 5u);
  EXPECT_EQ(std::stoi(picked.substr(3)) % 5, 0) << picked;

  drive_->Tap("Edith Carr");
  TypeComment("Dressed");
  drive_->Tap("Save Changes");
  std::string date = LastRecord()["DateValue"];
  // The date takes the first ten characters, so the rest is a space and the picked time, in the
  // place where "Day" stands without precise times.
  EXPECT_EQ(date.substr(10), " " + picked);
}

TEST_F(Personal, UserNotActiveWhileLoadingLeavesTheHeaderWorking) {
  drive_->Home()->Script("PersonalDates", {.text = "User Not Active"});
  OpenPersonal();
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  // The dates are asked for first, and once they are refused the list is not requested. HaltNav
  // must be off again for the header's arrow to lead back.
  EXPECT_TRUE(drive_->Home()->RequestsFor("PersonalResidents3_Guids").empty());
  ASSERT_TRUE(drive_->Tap("backIcon.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Personal, OpenedForOneResidentTicksThemAndStepsBackAfterTheSave) {
  // Nobody is tapped in this test: the tick comes from ClientID, which is set before opening. A
  // screen opened for one resident steps back after the save, where one opened for nobody stays.
  core::State().ClientID = 7;
  OpenPersonal();
  TypeComment("Hair brushed");
  drive_->Tap("Save Changes");
  EXPECT_EQ(LastRecord()["SiteSave"][1]["SaveString"], "20007,");
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Personal, AnIdOnRowsOfTwoSitesIsNotTickedInAdvance) {
  // Rows are separated by | and their fields by ¬: the row's id, the name, the resident's id, the
  // site's name and GUID come first. Both rows carry resident id 7 at different sites, so the id
  // alone does not say who is meant and nobody is ticked.
  drive_->Home()->Script("PersonalResidents3_Guids",
                         {.text = std::string("90007¬Eve Stone¬7¬Larchfield Lodge¬") + kLarchfield +
                                  "¬g-1¬2|20007¬Edith Carr¬7¬Hollybrook House¬" + kHomeSite + "¬g-2¬1"});
  core::State().ClientID = 7;
  OpenPersonal();
  TypeComment("Hair brushed");
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
}

TEST_F(Personal, WithQrModeOnlyAScanTicks) {
  drive_->Home()->Script("GetSystemSetting", {.text = "1", .times = 1});
  core::State().ClientID = 7;
  OpenPersonal();
  CloseAlert("QR Scan Required");
  EXPECT_FALSE(drive_->Sees("Select All"));
  // Had this tap ticked Walter, the first scan below would untick him and his row would be missing
  // from the record.
  drive_->Tap("Walter Fenn");  // a tap ticks nobody

  // A code is a prefix, a semicolon and the resident's id. Traced through, 12 is ticked, the wrong
  // prefix and the unknown 999 change nothing, and 16 goes on and off again, which leaves the one
  // row 20012.
  const std::vector<std::pair<std::string, std::string>> scans = {{"HBH-;12", ""},
                                                                  {"OLD-;12", "QR Code Invalid"},
                                                                  {"HBH-;999", "Resident Not Found"},
                                                                  {"HBH-;16", ""},
                                                                  {"HBH-;16", ""}};
  for (const auto& [code, alert] : scans) {
    // The code is handed to the driver before the scan button is tapped, so that the scan finds
    // it.
    drive_->Run({"scan", code});
    ASSERT_TRUE(drive_->Tap("scanCode.png"));
    if (!alert.empty()) CloseAlert(alert);
  }
  EXPECT_FALSE(core::State().CameraLoaded.Truthy());
  TypeComment("Teeth cleaned");
  drive_->Tap("Save Changes");
  // Scanning a fob twice unticks; the resident in ClientID is not ticked.
  EXPECT_EQ(LastRecord()["SiteSave"][1]["SaveString"], "20012,");
}

TEST_F(Personal, TilesFetchOnlyMissingPicturesEachUnderItsSite) {
  auto& s = core::State();
  s.UsePicturesMobile = 1;
  s.Multiselect = 0;
  // Gives resident 7 a picture by copying a JPEG the demo home already has. The next query copies
  // that row for 37, so the two must run in this order.
  drive_->Home()->Query(
      "INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, "
      "ContentType, Bytes, SavedAt) SELECT 'ResPic', '7', '', '', '', '', '', ContentType, Bytes, SavedAt FROM "
      "Picture WHERE ContentType = 'image/jpeg' LIMIT 1");
  drive_->Home()->Query(
      "INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, "
      "DeviceName, ContentType, Bytes, SavedAt) SELECT ImageType, '37', StaffIndex, FormGuid, "
      "CompressionRate, SiteCode, DeviceName, ContentType, Bytes, SavedAt FROM Picture "
      "WHERE ImageType = 'ResPic' AND ImageID = '7'");
  // Ids are counted per site: another site's resident 37 is kept under a
  // name of its own, apart from the home's.
  const std::string visitorFile = "resimage37_site9a4e2c715d3b4f86b0c91e7a6d2f4b58.jpg";
  // A picture left in the folder from before would count as already fetched, and the downloads
  // expected below would not take place.
  for (const std::string& f : {std::string("resimage7.jpg"), std::string("resimage37.jpg"), visitorFile})
    platform::RemoveFile(f, platform::Folder::Temporary);
  OpenPersonal();
  EXPECT_TRUE(platform::FileExists("resimage7.jpg", platform::Folder::Temporary));
  EXPECT_TRUE(platform::FileExists(visitorFile, platform::Folder::Temporary));
  EXPECT_FALSE(platform::FileExists("resimage37.jpg", platform::Folder::Temporary));
  bool shown = false;
  // The width above 50 makes sure it is the picture on a tile that was found, not some small icon.
  for (const auto& p : drive_->Pictures()) shown |= p.text.ends_with("resimage7.jpg") && p.w > 50;
  EXPECT_TRUE(shown) << "Edith's tile shows her picture";

  auto pictures = [this] {
    std::vector<platform::HttpRequest> got;
    for (const auto& r : sent_)
      if (r.url.find("/ShowImage.ashx?") != std::string::npos) got.push_back(r);
    return got;
  };
  auto first = pictures();
  // One download a resident listed, none twice.
  std::string listed = drive_->Home()->Query("SELECT COUNT(*) FROM Resident WHERE Status IN (1, 2)").at(0).at(0);
  // The number of downloads equals the number of residents with status 1 or 2, whether or not the
  // home holds a picture of them.
  ASSERT_EQ(std::to_string(first.size()), listed);
  bool sawVisitor = false;
  // The & after the number keeps an id such as 370 from passing for 37. The request must name
  // Larchfield, as the home's own 37 would be a different person.
  for (const auto& r : first)
    if (r.url.find("ImageID=37&") != std::string::npos) {
      sawVisitor = true;
      EXPECT_NE(r.url.find("UCode=" + platform::EscapeForServer(kLarchfield) + "&"), std::string::npos) << r.url;
    }
  EXPECT_TRUE(sawVisitor);

  // One tile at a time: the second tap moves the tick.
  drive_->Tap("Norman Abernethy");
  drive_->Tap("Edith Carr");
  TypeComment("Dressed");
  drive_->Tap("Save Changes");
  EXPECT_EQ(LastRecord()["SiteSave"][1]["SaveString"], "20007,");
  // The list comes again after the save; the cached picture is not fetched again.
  size_t before = first.size();
  auto again = pictures();
  // Requests are kept in the order sent, so those past the first count belong to the list loaded
  // after the save. Resident 7's file is in the folder by then and must not be among them.
  for (size_t i = before; i < again.size(); ++i) EXPECT_EQ(again[i].url.find("ImageID=7&"), std::string::npos);
}

TEST_F(Personal, AnIdThatIsNoPlainNameFetchesNoPicture) {
  core::State().UsePicturesMobile = 1;
  // Unescaped, this id reads 7/../settings. Such an id cannot become part of a picture's file
  // name, so no picture is requested, yet the resident is still listed and can be chosen.
  drive_->Home()->Script(
      "PersonalResidents3_Guids",
      {.text = std::string("20007¬Edith Carr¬7%2F..%2Fsettings¬Hollybrook House¬") + kHomeSite + "¬g¬1"});
  OpenPersonal();
  for (const auto& r : sent_) EXPECT_EQ(r.url.find("ShowImage.ashx"), std::string::npos) << r.url;
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
}

}  // namespace
}  // namespace recording
