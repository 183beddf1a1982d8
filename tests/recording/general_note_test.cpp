// The resident note through the driver, against the demo home: who starts
// ticked, the record it files, its picture or video, a note after a note,
// a relative's note, and loads, uploads and saves that fail.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/toolkit/multiline_edits.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/http.h"
#include "recording/note_rules.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"
#include "tests/support/relative_sign_in.h"

namespace recording {
namespace {

using nlohmann::ordered_json;

// Resident ids are counted per site, so the tests that open the form for Edith hand over this GUID
// with her id 7. The GUID settles which resident 7 is meant.
constexpr const char* kEdithsGuid = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";

// The one id fills both MCID and ClientID, which is why it is copied while the other strings are
// moved. The short name lands in Detail, the text SelectedLine prints, and a row is unticked
// unless the test says otherwise.
BulkResidentRow Row(std::string id, std::string guid, std::string site, std::string status, bool ticked = false,
                    std::string shortName = "") {
  return {.MCID = id,
          .ClientID = id,
          .SiteGUID = std::move(site),
          .ClientGUID = std::move(guid),
          .ClientStatus = std::move(status),
          .Detail = std::move(shortName),
          .ticked = ticked};
}

TEST(NoteRules, TheLoadedResidentIsOneRowAndIdsArePerSite) {
  // Two sites share the id 7; the home's own row is the one meant.
  const std::vector<BulkResidentRow> rows = {Row("7", "g-other", "Y", "2"), Row("12", "g-12", "X", "1"),
                                             Row("7", "g-home", "X", "1"), Row("9", "g-9a", "Y", "2"),
                                             Row("9", "g-9b", "Z", "2")};
  // Each case pairs an id and GUID with the index expected in rows, or npos for nobody. Id 7
  // without a GUID matches rows 0 and 2 and gives 2, the row of site X; id 9 matches rows 3 and 4,
  // neither of site X, and picks neither.
  const std::vector<std::pair<LoadedResident, size_t>> cases = {
      {{"7", ""}, 2},
      {{"7", "g-other"}, 0},  // the GUID says which
      {{"12", ""}, 1},
      {{"9", ""}, std::string::npos},  // two other sites, no home row: nobody
      {{"0", ""}, std::string::npos},
      {{"", ""}, std::string::npos},
  };
  for (const auto& [loaded, row] : cases)
    EXPECT_EQ(LoadedRow(rows, loaded), row) << loaded.clientId << " " << loaded.clientGuid;
}

TEST(NoteRules, ASearchKeepsTheTickedOnceAndTheLineOfNamesIsCut) {
  std::vector<BulkResidentRow> before = {Row("1", "a", "X", "1", true, "Ann B."), Row("2", "b", "X", "1")};
  // Ann, ticked before the search, is also in the new result, but unticked. The merged list must
  // hold her once, first and still ticked, followed by resident 3; resident 2 was not ticked and
  // is dropped. That makes two rows, not three or four.
  auto rows = KeepTicked(before, {Row("1", "a", "X", "1"), Row("3", "c", "X", "1")});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].ticked);
  EXPECT_EQ(rows[1].ClientID, "3");

  std::vector<BulkResidentRow> many;
  for (int i = 0; i < 12; ++i)
    many.push_back(Row(std::to_string(i), "", "X", "1", true, "Name " + std::to_string(i) + "x"));
  // The break takes the place of the space after a comma, so no line starts with a blank. Ten
  // names count 90, and the longer "Name 10x" with its comma brings that to exactly 100, which
  // does not end the line yet; one more name follows before "...more".
  std::string line = SelectedLine(many);
  // Each name is 7 characters and 9 with its comma: the 6th takes the line
  // past 50, the 12th past 100.
  EXPECT_TRUE(line.starts_with("Name 0x, Name 1x, Name 2x, Name 3x, Name 4x, Name 5x,\nName 6x, ")) << line;
  EXPECT_TRUE(line.ends_with(", Name 11x...more")) << line;
  // With one ticked row there is no comma after the name, and the unticked Bo C. is left out.
  EXPECT_EQ(SelectedLine({Row("1", "", "X", "1", true, "Ann B."), Row("2", "", "X", "1", false, "Bo C.")}), "Ann B.");
}

TEST(NoteRules, TheRecordGroupsTheTickedByRunsOfOneSite) {
  std::vector<BulkResidentRow> rows = {Row("11", "", "X", "1", true), Row("12", "", "X", "1"), Row("5", "", "Y", "2"),
                                       Row("21", "", "X", "1", true)};
  // Health issue and references are not given here, so the expected "-1" and empty RefList come
  // from the defaults. A new SiteSave entry starts whenever the site changes from one row to the
  // next: X gives "11,", Y has nobody ticked but keeps an entry with an empty string, and the
  // second run of X gets its own entry "21,". ordered_json compares keys in order too, so moving a
  // field in the record fails the test.
  ordered_json record = ordered_json::parse(NoteRecordJson(
      {.staffGuid = "s", .dateValue = "01/02/2026 14:07", .comment = "c", .imageId = "312", .redFlag = "90"}, rows));
  EXPECT_EQ(record, ordered_json::parse(R"({"StaffGuid":"s","DateValue":"01/02/2026 14:07","Comment":"c",
      "ImageID1":"312","RedFlag":"90","HealthIssue":"-1","RefList":"",
      "SiteSave":[{"SiteGUID":"X","SaveString":"11,"},{"SiteGUID":"Y","SaveString":""},
                  {"SiteGUID":"X","SaveString":"21,"}]})"));
}

// Tests drive the form by taps and typing, then check two ends: LastRecord reads back what the
// client posted, and LastNote what the demo home stored from it. A record can be right while the
// note filed from it is not, so the saving tests look at both.
class GeneralNote : public RecordingTest {
 protected:
  // Null params open the form for nobody, which leaves every tick to the test.
  void OpenFor(platform::Params params = nullptr) {
    Open("generalNote", std::move(params));
    // An ASSERT in a helper leaves the helper alone; the calling test runs on. It also needs a
    // function that returns void, so helpers with a result cannot use it.
    ASSERT_EQ(drive_->Scene(), "generalNote");
  }
  void OpenForEdith() { OpenFor(platform::MakeParams({{"ClientID", 7}, {"ClientGUID", kEdithsGuid}})); }
  // Draws a coloured box, captures it to a file in the demo home's data folder and names that file
  // to the driver as the photo. This has to happen before "Take Photo" is tapped. The box is
  // removed again so that it does not lie over the form.
  void QueuePhoto() {
    std::string photo = drive_->DataRoot() + "/tear.jpg";
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(200, 120, 90));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    drive_->Run({"photo", photo});
  }
  void TakePhoto() {
    QueuePhoto();
    ASSERT_TRUE(drive_->Tap("blankImage2.png"));  // the empty photo box
    ASSERT_TRUE(drive_->Tap("Take Photo"));
  }
  // What the picture overlay hands back when it is closed.
  void MediaReturns(const std::string& result) {
    ASSERT_TRUE(drive_->Tap("moreOptions2.png"));
    ASSERT_EQ(drive_->OverlayName(), "advancedImage");
    // The result is put in while the overlay is still open, because the form takes it up when the
    // overlay closes. An empty string stands for an overlay closed with nothing made.
    core::State().ReturnVariable = result;
    ASSERT_TRUE(drive_->Tap("closeWindow.png"));
    ASSERT_EQ(drive_->OverlayName(), "");
  }
  // The question's answer, not the red flag's "No" beneath it.
  void Answer(const std::string& text) {
    platform::DisplayObject dialog = core::ShownDialog();
    // Looks at each text with the wanted wording and climbs its parents until it meets the dialog,
    // then taps the middle of that text. Tapping by wording alone could hit the form beneath. With
    // no dialog shown nothing matches, and the failure at the end is reported.
    for (const auto& t : drive_->Texts())
      for (auto p = t.object; p && t.text == text; p = p.Parent())
        if (p == dialog) return drive_->TapAt(t.x + t.w / 2, t.y + t.h / 2);
    ADD_FAILURE() << "no answer " << text;
  }
  ordered_json LastRecord() const {
    auto posts = Posts("AddResidentNoteJSON");
    // With nothing posted the result is a null JSON value, so a test that compares a field of it
    // fails on the comparison. Otherwise the body is the site fields followed by the escaped
    // record, and cutting off the length of the first leaves the second.
    if (posts.empty()) return {};
    return ordered_json::parse(platform::Unescape(posts.back().substr(SiteFields().size())));
  }
  bool SeesPicture(const std::string& name) const { return driver::SeesPicture(*drive_, name); }
  std::string LastNote(const std::string& column) const {
    // The column text goes into the query as it stands, so a caller may pass a whole expression,
    // such as several columns joined with '|', and check them in one comparison. The highest
    // NoteID is the newest note.
    auto rows = drive_->Home()->Query("SELECT " + column + " FROM HandoverNote ORDER BY NoteID DESC LIMIT 1");
    return rows.empty() ? "" : rows[0][0];
  }
};

TEST_F(GeneralNote, OpenedForAResidentFilesHerNoteAsTypedAndStartsAnother) {
  OpenForEdith();
  EXPECT_TRUE(drive_->Sees("Edie C."));
  auto issues = drive_->Home()->RequestsFor("HealthIssues");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].Param(1), "7");
  EXPECT_EQ(issues[0].Param(2), "MedVisit");
  // The time is read off the form before anything is saved, since the record must carry what the
  // form showed and not the clock at the moment of saving.
  std::string time = ShownTime();
  ASSERT_EQ(time.size(), 5u);

  // The text is made of characters that an encoding slip would change: an unescaped & would end
  // the field, a + would come back as a space, and the line break and accented letters must
  // survive the trip byte for byte.
  const std::string text = "Tea & cake; 2+2=4\r\nAsked for Zoë — happy";
  TypeComment(text);
  // No dialog is up, so this "No" is the red flag's own field. The choice of ten days must arrive
  // as the text "10".
  ASSERT_TRUE(drive_->Tap("No"));
  ASSERT_TRUE(drive_->Tap("Set for 10 Days"));
  // The second column is built to read exactly like the entry in the form's drop-down, so the test
  // can tap it; the first is the id the record must then carry.
  auto issue = drive_->Home()->Query(
      "SELECT HealthIssueID, Title || ' (since ' || strftime('%d/%m/%Y', OpenedOn) || ')' FROM HealthIssue "
      "WHERE Title LIKE 'Urinary%'")[0];
  ASSERT_TRUE(driver::TapField(*drive_, "Tag with Health Issue:"));
  ASSERT_TRUE(drive_->Tap(issue[1]));
  // Set directly, in place of the overlay that would gather it. What counts here is that the list
  // travels unchanged and is gone from the next form.
  core::State().RefList = "3,7,";
  ASSERT_TRUE(drive_->Tap("Add This Note"));

  // The keys stand in the order the client writes them, because the post is compared with this
  // record's dump as one string. Without a picture ImageID1 is the number 0, not text. Larchfield
  // has nobody ticked and is still listed, with an empty string.
  ordered_json record = {
      {"StaffGuid", kAmysGuid},
      {"DateValue", Today() + " " + time},
      {"Comment", text},
      {"ImageID1", 0},
      {"RedFlag", "10"},
      {"HealthIssue", issue[0]},
      {"RefList", "3,7,"},
      {"SiteSave", {{{"SiteGUID", kLarchfield}, {"SaveString", ""}}, {{"SiteGUID", kHomeSite}, {"SaveString", "7,"}}}}};
  auto posts = Posts("AddResidentNoteJSON");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + platform::EscapeForServer(record.dump()));
  EXPECT_EQ(LastNote("ClientID || '|' || Area || '|' || NoteText || '|' || RedFlagDays || '|' || HealthIssueID"),
            "7|Note|" + text + "|10|" + issue[0]);

  ASSERT_TRUE(drive_->Sees("Would you like to record another note?"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  // A fresh form, Edith ticked again, and no flags carried over.
  EXPECT_EQ(core::State().RefList.Text(), "");
  EXPECT_EQ(core::GetMultiLineText(1), "");
  EXPECT_TRUE(drive_->Sees("Edie C."));
  EXPECT_TRUE(drive_->Sees("Add This Note"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  TypeComment("A second note for her.");
  ASSERT_TRUE(drive_->Tap("Add This Note"));
  // The second record shows that nothing was carried over: the flag is back from "10" to "0" and
  // the references are empty.
  EXPECT_EQ(LastRecord()["RefList"], "");
  EXPECT_EQ(LastRecord()["RedFlag"], "0");
  Answer("No");
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(GeneralNote, ChecksComeBeforeAnythingIsSent) {
  OpenFor();
  // Opened with no resident: nobody is ticked and no tags are offered.
  EXPECT_TRUE(drive_->Home()->RequestsFor("HealthIssues").empty());
  // The checks run in a fixed order, which the test follows: a resident must be ticked, then there
  // must be text, then the question about the photo.
  drive_->Tap("Add This Note");
  CloseAlert("No Residents Selected");
  ASSERT_TRUE(drive_->Tap("Margaret Ashworth"));
  // These four characters still count as no text. With the full stop added below, the note passes
  // this check.
  TypeComment("Fine");
  drive_->Tap("Add This Note");
  CloseAlert("No Note Text Entered");
  TypeComment("Fine.");
  ASSERT_TRUE(drive_->Tap("Stanley Achebe"));
  TakePhoto();
  drive_->Tap("Add This Note");
  ASSERT_TRUE(drive_->Sees("Are you sure?"));
  Answer("No");
  EXPECT_TRUE(drive_->Sees("Add This Note"));
  EXPECT_TRUE(Posts("AddResidentNoteJSON").empty());
  // Two ticked: no tag can be chosen.
  EXPECT_EQ(drive_->Home()->RequestsFor("HealthIssues").size(), 1u);
}

TEST_F(GeneralNote, OneAtATimeWhenTheHomeSaysSo) {
  // Set before the form opens, since its heading already depends on it. The list shows full names
  // and the line of the chosen shows short ones, so seeing "Stan A." without "Peggy A." means the
  // second tap moved the tick.
  core::State().Multiselect = 0;
  OpenFor();
  EXPECT_TRUE(drive_->Sees("Add a note for a Resident"));
  ASSERT_TRUE(drive_->Tap("Margaret Ashworth"));
  ASSERT_TRUE(drive_->Tap("Stanley Achebe"));
  EXPECT_TRUE(drive_->Sees("Stan A."));
  EXPECT_FALSE(drive_->Sees("Peggy A."));
  EXPECT_EQ(drive_->Home()->RequestsFor("HealthIssues").back().Param(1), "23");
}

TEST_F(GeneralNote, APhotoGoesUpFirstAndItsIdTravelsAsText) {
  OpenForEdith();
  TakePhoto();
  TypeComment("Skin tear dressed, see photo.");
  ASSERT_TRUE(drive_->Tap("Add This Note"));
  std::vector<platform::HttpRequest> uploads;
  for (const auto& r : sent_)
    if (r.url.find("/twSaveImage.aspx?") != std::string::npos) uploads.push_back(r);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_NE(uploads[0].url.find("&ImageType=Note&ImageID=1&StaffIndex=101"), std::string::npos);
  std::string picture = drive_->Home()->Query("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note'")[0][0];
  // The id comes from the database as a string, and a JSON number does not equal a string, so this
  // passes only if the record holds the id as text. The home gives out the id on upload, which is
  // why the photo must go first.
  EXPECT_EQ(LastRecord()["ImageID1"], picture);
  EXPECT_EQ(LastNote("PictureID"), picture);
}

TEST_F(GeneralNote, TheVideoIsKeptWithTheFrameNotReadAgainFromTheOverlay) {
  OpenForEdith();
  MediaReturns("-157");
  EXPECT_TRUE(SeesPicture("loadedVideo.png"));
  // Opened again and closed with nothing made: the video stays.
  MediaReturns("");
  EXPECT_TRUE(SeesPicture("loadedVideo.png"));
  TypeComment("Walking video for the physio.");
  ASSERT_TRUE(drive_->Tap("Add This Note"));
  // The overlay handed over the text "-157", but the record holds a number, unlike an uploaded
  // photo's id. The home files it as video 57, tied to the new note.
  EXPECT_EQ(LastRecord()["ImageID1"], -157);
  EXPECT_EQ(drive_->Home()->Query(
                "SELECT VideoID FROM NoteVideo WHERE NoteID = (SELECT MAX(NoteID) FROM HandoverNote)")[0][0],
            "57");
}

TEST_F(GeneralNote, AFailedUploadOrSaveGivesTheButtonBackWithTheNote) {
  struct Case {
    const char* name;
    const char* command;
    demo::Scripted answer;
    const char* alert;
  };
  const std::vector<Case> cases = {
      {"an upload answered with no id", "twSaveImage.aspx", {.text = "Error"}, "Upload Failed"},
      {"an upload cut off", "twSaveImage.aspx", {.drop = true}, "Network Connection Error"},
      {"an upload refused", "twSaveImage.aspx", {.text = "User Not Active"}, "Account Not Active"},
      {"a save refused", "AddResidentNoteJSON", {.text = "FAILED"}, "unknown Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drive_->Home()->ClearScripts();
    OpenForEdith();
    TakePhoto();
    TypeComment("Resting in her room.");
    // The answer is scripted for one call, after the form has loaded, so the first attempt meets
    // it and the second reaches the demo home itself.
    drive_->Home()->Script(c.command, {.text = c.answer.text, .drop = c.answer.drop, .times = 1});
    size_t before = Posts("AddResidentNoteJSON").size();
    drive_->Tap("Add This Note");
    CloseAlert(c.alert);
    EXPECT_FALSE(drive_->Sees("Loading..."));
    EXPECT_EQ(core::GetMultiLineText(1), "Resting in her room.");
    EXPECT_FALSE(core::State().NetworkCallOn.Truthy());
    // The same again goes through.
    ASSERT_TRUE(drive_->Tap("Add This Note"));
    EXPECT_TRUE(drive_->Sees("Would you like to record another note?"));
    // Posts are counted from the number before this case. A failed upload stops the note from
    // being sent, so two attempts make one post; a refused save was itself a post, so they make
    // two. The command is wrapped in std::string because two char pointers would compare by
    // address.
    EXPECT_EQ(Posts("AddResidentNoteJSON").size(), before + (std::string(c.command) == "twSaveImage.aspx" ? 1 : 2));
    Answer("No");
    EXPECT_EQ(drive_->Scene(), "test.opener");
    drive_->Wait(2500);
  }
}

TEST_F(GeneralNote, ARelativeSeesTheirResidentAloneAndNoHandover) {
  // A code that is not empty makes this a relative's form. The other residents and the handover
  // picture must then be gone, though the same list holds them for staff.
  core::State().FFCode = "FF-CARR";
  OpenFor(platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"LoadedClientID", 7}}));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_FALSE(drive_->Sees("Walter Fenn"));
  EXPECT_FALSE(drive_->Sees("Thomas Greaves"));
  EXPECT_FALSE(SeesPicture("handoverNote.png"));
  core::State().FFCode = "";
}

TEST_F(GeneralNote, ASearchGoesToTheHomeInLowerCaseAndKeepsTheTicked) {
  OpenForEdith();
  ASSERT_TRUE(driver::TapField(*drive_, "Select a Resident(s):"));
  ASSERT_TRUE(drive_->Type("FENN"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Search..."));
  // Typed in capitals, sent in small letters. Edith does not match "fenn" and stays in the list
  // because she is ticked, while the unticked Thomas goes.
  EXPECT_EQ(drive_->Home()->RequestsFor("AllResidents4_Guids").back().Param(3), "fenn");
  EXPECT_TRUE(drive_->Sees("Walter Fenn"));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_FALSE(drive_->Sees("Thomas Greaves"));
  EXPECT_TRUE(drive_->Sees("Clear Search"));

  // An empty reply means no match. After the alert the other residents are listed again and Edith
  // is still chosen.
  drive_->Home()->Script("AllResidents4_Guids", {.text = "", .times = 1});
  ASSERT_TRUE(driver::TapField(*drive_, "Select a Resident(s):"));
  ASSERT_TRUE(drive_->Type("zzz"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Search..."));
  CloseAlert("No Matching Residents");
  EXPECT_TRUE(drive_->Sees("Thomas Greaves"));
  EXPECT_TRUE(drive_->Sees("Edie C."));
}

TEST_F(GeneralNote, ARefusedOrEmptyListLeavesAScreenThatCanBeLeft) {
  for (const char* reply : {"User Not Active", ""}) {
    SCOPED_TRACE(reply);
    drive_->Home()->Script("AllResidents4_Guids", {.text = reply, .times = 1});
    OpenFor();
    // A refusal brings an alert that must be closed first; the empty reply brings none. After
    // either one HaltNav has to be off, or the carer would be held on a form with nobody in it.
    if (*reply) CloseAlert("Account Not Active");
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    EXPECT_TRUE(core::GoBack());
    EXPECT_EQ(drive_->Scene(), "test.opener");
  }
}

// Her device uploads the photo in the home's name under the name that every
// relative's device has, which tells the home nothing of whose it is: the
// home files it under no note, and her note carries it.
TEST_F(GeneralNote, ARelativesPhotoIsCarriedByHerNote) {
  auto& s = core::State();
  s.TabletName = "Device1";
  // The demo home must know the same identity, index 9001 and device name that the state below
  // gives the client, so all of it is set before the form opens. SiteGUID holds the relative's
  // identity here, not a site's.
  driver::KnowSignedInRelative(*drive_->Home(), driver::kSusansSignedInIdentity, 9001, "Device1");
  s.FFCode = "FFHOLLY00007";
  s.SiteGUID = driver::kSusansSignedInIdentity;
  s.StoredSiteGUID = s.SiteGUID;
  s.StaffGuid = "c0a8f1e2-7d44-4b1a-9e63-5a2b8c9d0e71";
  s.StaffIndex = 9001;
  s.ClientID = 7;
  OpenFor(platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"LoadedClientID", 7}}));
  TakePhoto();
  TypeComment("Mum in the garden with her sister.");
  ASSERT_TRUE(drive_->Tap("Add This Note"));
  auto picture = drive_->Home()->Query(
      "SELECT PictureID, ImageID, StaffIndex FROM Picture WHERE ImageType = 'Note' ORDER BY PictureID DESC LIMIT 1");
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_EQ(picture[0][1], "") << "named no note";
  EXPECT_EQ(picture[0][2], "9001");
  // The note names the picture by the very id the upload was stored under, which is the one link
  // between the two.
  EXPECT_EQ(drive_->Home()->Query("SELECT ClientID, StaffID, PictureID FROM HandoverNote ORDER BY NoteID DESC LIMIT 1"),
            (demo::Rows{{"7", "9001", picture[0][0]}}));
  s.FFCode = "";
}
}  // namespace
}  // namespace recording
