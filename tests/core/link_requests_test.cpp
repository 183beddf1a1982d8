// Reports, uploads, the face check, the API page, picture downloads and the
// portal link, against the demo home through real HTTP.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/link/pages.h"
#include "core/link/pictures.h"
#include "core/link/portal.h"
#include "core/link/reports.h"
#include "core/link/server_link.h"
#include "core/link/uploads.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/support/driver.h"

namespace core {
namespace {

const std::string kJpeg = std::string("\xff\xd8\xff\xe0", 4) + std::string(2000, 'p') + "\xff\xd9";

// One driver, and with it one demo home, serves the whole suite, while the fixture object is made
// anew for each test. So sent_ and owner_ start fresh, but whatever a test changes in the home,
// the config or State() can reach the next one unless it is put back.
class LinkRequests : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() {
    delete drive_;
    platform::SetHttpObserver(nullptr);
  }
  void SetUp() override {
    drive_->StartTest();
    sent_.clear();
    // The observer sees a request when it is sent, whether or not an answer ever comes. That is
    // why sent_ also counts the dropped and unreachable calls in the tests below.
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
  }
  void TearDown() override {
    // The observer holds a pointer to this fixture, which is destroyed after the test, so it has
    // to be taken off before then.
    platform::SetHttpObserver(nullptr);
    // A script given without a times count keeps answering, so one left in place would also answer
    // the next test's requests.
    drive_->Home()->ClearScripts();
  }
  // Ends in a slash, so the expected addresses below add the page name directly. The port is asked
  // of the running home instead of being fixed.
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(drive_->Home()->HttpPort()) + "/Tendwick/"; }
  std::string Site() const { return drive_->Home()->SiteCode(); }

  static driver::Driver* drive_;
  std::vector<platform::HttpRequest> sent_;
  platform::Lifetime owner_;
};
driver::Driver* LinkRequests::drive_ = nullptr;

// SiteGUID is set to something other than the site code so that the UCode check proves which of
// the two a report sends. The home's first answer says the file is not ready, so one poll follows
// and two requests are expected.
TEST_F(LinkRequests, AReportIsAskedForWithTheSiteCodeAndPolledUntilItsFileIsThere) {
  State().SiteGUID = "6f1c2a9e-4b7d";
  std::string opened = "unset";
  // Only the first of seven parameters is given, and the other six still go out as empty pairs.
  // Escaping works on UTF-8 bytes with lowercase hex: "/" becomes %2f, and each "ç" is two bytes
  // and becomes %c3%a7.
  GenerateReport(owner_.guard(), {.reportId = "7",
                                  .parameters = {"01/01/2026ç31/01/2026ç1ç"},
                                  .done = [&](const std::string& url) { opened = url; }});
  drive_->Settle();
  ASSERT_EQ(sent_.size(), 2u) << "the first request finds the file not ready";
  EXPECT_EQ(sent_[0].url, Base() + "TWReports.aspx?UCode=" + Site() +
                              "&DevCode=Lounge%20Tablet&SysCode=TWLau&VersionNum=1%2e09&TabletName=Lounge%20Tablet"
                              "&ReportID=7&RepFormat=PDF&Param1=01%2f01%2f2026%c3%a731%2f01%2f2026%c3%a71%c3%a7"
                              "&Param2=&Param3=&Param4=&Param5=&Param6=&Param7=");
  // A poll repeats the first request exactly; no job number or other state is carried from the
  // first reply.
  EXPECT_EQ(sent_[1].url, sent_[0].url);
  ASSERT_TRUE(opened.starts_with(Base() + "Reports/StaffSignIn_")) << opened;
  EXPECT_EQ(drive_->Opened().back(), opened);
  // The stored name is matched against the end of the opened address, so this finds the very file
  // the address points to. Its first eight bytes then show that a PDF was stored, whatever its
  // name says.
  auto file = drive_->Home()->Query("SELECT substr(Bytes, 1, 8), ContentType FROM ReportFile WHERE ?1 LIKE '%' || Name",
                                    {opened});
  ASSERT_EQ(file.size(), 1u);
  EXPECT_EQ(file[0][0], "%PDF-1.4");
  EXPECT_EQ(file[0][1], "application/pdf");
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
}

// A reply naming a file outside the reports folder is handled like one that is not ready: it is
// polled for until the tries run out. All three replies therefore cost six requests and end in the
// same alert.
TEST_F(LinkRequests, AReportThatNeverComesOrNamesAnUnsafeFileEndsInItsAlert) {
  // A name that holds "?" or "=" is escaped, not refused: only one that
  // leaves the reports folder is.
  for (const std::string reply : {"PROCESSING", "SUCCESSç../../settings.txt", "SUCCESSçmonth/../../settings.txt"}) {
    SCOPED_TRACE(reply);
    sent_.clear();
    // Without this, the alert of the round before would still satisfy the checks for this one.
    ClearDialogs();
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("TWReports.aspx", {.text = reply});
    std::string opened = "unset";
    GenerateReport(owner_.guard(), {.reportId = "7", .done = [&](const std::string& url) { opened = url; }});
    drive_->Settle();
    EXPECT_EQ(sent_.size(), 6u) << "the first request and five more";
    // The callback does run on failure, with an empty address. The "unset" start value tells that
    // apart from a callback that never came.
    EXPECT_EQ(opened, "");
    EXPECT_TRUE(drive_->Sees("Report Generation Failed"));
    EXPECT_TRUE(drive_->Sees("Your report did not generate correctly."));
  }
  // The name is what stands between the first "ç" and the next, so the closing "ç" is not part of
  // it.
  EXPECT_EQ(ReportFileName("SUCCESSçStaff_3.pdfç"), "Staff_3.pdf");
  EXPECT_EQ(ReportFileName("SUCCESSçReports?x=1.pdf"), "Reports%3Fx%3D1.pdf");
}

// Both pages drop their first request and answer the second, which makes two sends for each call.
// The calls are settled one after the other so that sent_ holds the report's pair first and the
// face check's pair after it.
TEST_F(LinkRequests, AReportOrFaceCheckThatFailsOnceIsSentAgainToItsOwnPage) {
  drive_->Home()->Script("TWReports.aspx", {.drop = true, .times = 1});
  drive_->Home()->Script("twFaceCheck.aspx", {.drop = true, .times = 1});
  std::string report, face;
  // This is the single call beneath the polling: a reply of PROCESSING is handed to the caller as
  // it is, and nothing further is asked. Only the lost connection causes a second send.
  MakeReportCall(owner_.guard(), "7", "Excel", [&](const NetworkResponseEvent& e) { report = e.response; });
  drive_->Settle();
  MakeNetworkBioCall(
      owner_.guard(), [&](const NetworkResponseEvent& e) { face = e.response; }, "101", "77", "SignIn");
  drive_->Settle();
  ASSERT_EQ(sent_.size(), 4u);
  EXPECT_EQ(sent_[1].url, sent_[0].url);
  EXPECT_TRUE(sent_[0].url.starts_with(Base() + "TWReports.aspx?"));
  EXPECT_EQ(sent_[2].url, Base() + "twFaceCheck.aspx?UCode=" + Site() +
                              "&DevCode=Lounge%20Tablet&SysCode=TWLau&StaffID=101&ImageID=77&Direction=SignIn");
  EXPECT_EQ(sent_[3].url, sent_[2].url);
  EXPECT_EQ(report, "PROCESSING");
  EXPECT_EQ(face, "No Staff File Image");
  EXPECT_NE(drive_->Scene(), "problem");
}

// Three uploads share one growing sent_ list: one that works, one whose connection drops and one
// refused before it is sent. The expected counts are running totals, 1, then 2, then still 2.
TEST_F(LinkRequests, APictureUploadThroughTheLinkGetsItsIdAndLeavesNothingBlocking) {
  ASSERT_TRUE(platform::WriteFile("img_1.jpg", platform::Folder::Temporary, kJpeg));
  std::string id;
  PostNetworkImage(
      owner_.guard(), [&](const NetworkResponseEvent& e) { id = e.response; },
      {.imageType = "ResPic", .imageId = "7", .staffIndex = "104", .fileName = "img_1.jpg", .compressionRate = "0.8"});
  // The flag must be up as soon as the call returns, before any reply can have been handled, and
  // down again once the call has ended, in failure as in success.
  EXPECT_TRUE(State().NetworkCallOn.Truthy());
  drive_->Settle();
  ASSERT_EQ(sent_.size(), 1u);
  // The compression rate goes out as 0.8 with its point unescaped, unlike the batch upload further
  // down, which sends 0%2e7. The two build their queries differently, so a change to one does not
  // carry over to the other.
  EXPECT_EQ(sent_[0].url, Base() + "twSaveImage.aspx?SysID=" + Site() +
                              "&DevCode=Lounge%20Tablet&SysCode=TWLau&CompressionRate=0.8&ImageType=ResPic"
                              "&ImageID=7&StaffIndex=104");
  EXPECT_EQ(sent_[0].headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "image/jpeg"}}));
  // The reply's text is the new picture's id in the home. Looking the row up by it, and comparing
  // the stored length with the 2006 bytes of the file, shows that the whole body arrived.
  auto stored =
      drive_->Home()->Query("SELECT ImageType, ImageID, length(Bytes) FROM Picture WHERE PictureID = ?1", {id});
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0], (std::vector<std::string>{"ResPic", "7", std::to_string(kJpeg.size())}));
  EXPECT_FALSE(State().NetworkCallOn.Truthy());

  // A first transport failure goes to the caller: no resend, nothing left blocking.
  drive_->Home()->Script("twSaveImage.aspx", {.drop = true, .times = 1});
  NetworkResponseEvent failed;
  PostNetworkImage(
      owner_.guard(), [&](const NetworkResponseEvent& e) { failed = e; },
      {.imageType = "ResPic", .imageId = "7", .staffIndex = "104", .fileName = "img_1.jpg", .compressionRate = "0.8"});
  drive_->Settle();
  EXPECT_TRUE(failed.isError);
  EXPECT_EQ(sent_.size(), 2u);
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  EXPECT_FALSE(drive_->Sees("Images/connecting.png"));
  EXPECT_NE(drive_->Scene(), "problem");

  // A reference from a reply that would add pairs of its own is refused.
  bool refused = false;
  // Put into the query unchanged, this id would add a second ImageType pair and file the note's
  // picture under another type. The caller is told through isError, and no request leaves the
  // tablet.
  PostNetworkImage2(owner_.guard(), [&](const NetworkResponseEvent& e) { refused = e.isError; },
                    {.imageType = "Note", .imageId = "1&ImageType=StaPic", .fileName = "img_1.jpg"});
  drive_->Settle();
  EXPECT_TRUE(refused);
  EXPECT_EQ(sent_.size(), 2u);
}

// The middle file does not exist, so it is never sent, yet it keeps its place in the result. Three
// names give three entries with ids 1, 2 and 3, only the second in error, and the home sees two
// requests.
TEST_F(LinkRequests, ABatchEndsWithOneCallbackInFileOrderWhateverFails) {
  ASSERT_TRUE(platform::WriteFile("img_a.jpg", platform::Folder::Temporary, kJpeg));
  // One byte longer than the first file, so the two pictures that are sent differ in content.
  ASSERT_TRUE(platform::WriteFile("img_c.jpg", platform::Folder::Temporary, kJpeg + "c"));
  int calls = 0;
  std::vector<BatchUploadEntry> entries;
  PostNetworkImages(
      owner_.guard(),
      [&](const std::vector<BatchUploadEntry>& e) {
        ++calls;
        entries = e;
      },
      "Note", "101", {"img_a.jpg", "img_missing.jpg", "img_c.jpg"}, "0.7");
  EXPECT_FALSE(State().NetworkCallOn.Truthy()) << "a batch sets no guard";
  drive_->Settle();
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(entries.size(), 3u);
  // An entry's id is its place in the list of names counted from 1, not a count of the files sent.
  // The last request accordingly carries ImageID=3, although it is only the second upload.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[i].id, i + 1);
  EXPECT_FALSE(entries[0].isError);
  EXPECT_TRUE(entries[1].isError);
  EXPECT_FALSE(entries[2].isError);
  EXPECT_NE(entries[0].serverId, entries[2].serverId);
  ASSERT_EQ(drive_->Home()->RequestsFor("twSaveImage.aspx").size(), 2u);
  // Every value of a batch's query is escaped, the site code too.
  EXPECT_EQ(sent_.back().url, Base() + "twSaveImage.aspx?SysID=" + platform::EscapeForServer(Site()) +
                                  "&DevCode=Lounge%20Tablet&SysCode=TWLau&CompressionRate=0%2e7&ImageType=Note"
                                  "&ImageID=3&StaffIndex=101");
}

// UserLocalIPAddress picks the destination: 1 sends the video to the home's own address, 0 to the
// configured media address. Here the latter is the same demo home on its HTTPS port, so both
// copies land in one Video table.
TEST_F(LinkRequests, AVideoIsUploadedWithProgressToTheHomeOrTheMediaService) {
  std::string video(300000, '\0');
  // Multiplying by 31 and keeping the low byte runs through all 256 values before repeating, zero
  // and line-end bytes included. Handling that stops at a zero or converts line ends would change
  // the length checked below.
  for (size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>(i * 31);
  ASSERT_TRUE(platform::WriteFile("video_1.mp4", platform::Folder::Temporary, video));
  // The config is shared by the whole program, so it is copied here and put back after the loop.
  Config saved = GetConfig();
  Config media = saved;
  media.mediaUrl = "https://127.0.0.1:" + std::to_string(drive_->Home()->HttpsPort()) + "/Tendwick/";
  SetConfig(media);
  for (int typedIn : {1, 0}) {
    SCOPED_TRACE(typedIn);
    sent_.clear();
    State().UserLocalIPAddress = typedIn;
    std::vector<NetworkResponseEvent> events;
    PostVideo(owner_.guard(), [&](const NetworkResponseEvent& e) { events.push_back(e); },
              {.fileName = "video_1.mp4", .videoId = "512", .guidStore = "9b2e-44c1", .progress = true});
    drive_->Settle();
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].url,
              (typedIn ? Base() : media.mediaUrl) + "twSaveVideo.aspx?VideoID=512&FileType=mp4&GuidStore=9b2e-44c1");
    EXPECT_EQ(sent_[0].headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "video/mp4"}}));
    // Progress and the final result come through the same callback. A caller has to look at phase,
    // since only the last event, "ended", carries the server's answer.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().phase, "ended");
    EXPECT_EQ(events.back().response, "Completed");
    bool progressed = false;
    for (const auto& e : events) progressed |= e.phase == "progress" && e.bytesTransferred > 0;
    EXPECT_TRUE(progressed);
  }
  SetConfig(saved);
  auto stored = drive_->Home()->Query("SELECT COUNT(*), MAX(length(Bytes)) FROM Video WHERE VideoID = '512'");
  // The count is 2 because each round of the loop stored one copy under the same video id.
  EXPECT_EQ(stored[0], (std::vector<std::string>{"2", std::to_string(video.size())}));

  bool refused = false;
  // The store reference would climb a folder and add a second VideoID, so it is refused. sent_ was
  // last cleared in the loop's second round, and the one request it still holds is that round's
  // upload.
  PostVideo(owner_.guard(), [&](const NetworkResponseEvent& e) { refused = e.isError; },
            {.fileName = "video_1.mp4", .videoId = "512", .guidStore = "../x&VideoID=1"});
  drive_->Settle();
  EXPECT_TRUE(refused);
  EXPECT_EQ(sent_.size(), 1u);
}

// The command travels in the body exactly as the caller wrote it, so the address carries no query
// at all.
TEST_F(LinkRequests, TheApiPageTakesTheCallersBodyAsAPost) {
  std::string reply;
  MakeAPICall(
      owner_.guard(), [&](const NetworkResponseEvent& e) { reply = e.response; }, "Command=GetSiteName");
  drive_->Settle();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].method, "POST");
  EXPECT_EQ(sent_[0].url, Base() + "TWAPI.aspx");
  EXPECT_EQ(sent_[0].body, "Command=GetSiteName");
  EXPECT_EQ(reply, "Hollybrook House");
}

// The cache name is built from the type and the id, so picture 3 of a resident, a note and a meal
// are three separate files. An empty name means the request was refused, and then nothing is
// downloaded.
TEST_F(LinkRequests, DownloadsKeepEachTypeApartAndRefuseUnsafeIds) {
  EXPECT_EQ(PictureCacheName({.type = "Resident", .id = "3"}), "resimage3.jpg");
  EXPECT_EQ(PictureCacheName({.type = "AssessmentResident", .id = "3"}), "resimage_assessment3.jpg");
  EXPECT_EQ(PictureCacheName({.type = "Note", .id = "3"}), "image3.jpg");
  EXPECT_EQ(PictureCacheName({.type = "Meal", .id = "3"}), "mealimage3.jpg");
  // The id ends up both in a file name and in a query, so anything that means something in either
  // is turned down, even an escape such as %2f already in place. A hyphen is allowed, as the id
  // 12-2 below shows.
  for (const char* id : {"../3", "3/4", "3?x=1", "3&ImageType=Staff", "3#", "3 4", "..", "a%2f", "3.4", "3~", "é"})
    EXPECT_EQ(PictureCacheName({.type = "Note", .id = id}), "") << id;
  EXPECT_EQ(PictureCacheName({.type = "Note", .fileName = "../settings.txt"}), "");

  State().SiteGUID = "guid-1";
  // Without siteCode the picture is asked for under SiteGUID; with it, as in the download below,
  // under the site code. The id's hyphen is escaped to %2d, while the one in guid-1 goes out as it
  // is.
  EXPECT_EQ(PictureDownloadUrl({.type = "Health", .id = "12-2"}),
            Base() +
                "ShowImage.ashx?UCode=guid-1&DevCode=Lounge%20Tablet&SysCode=TWLau&ImageType=Health"
                "&ImageID=12%2d2&StaffID=1");
  bool completed = false;
  std::string path;
  DownloadPicture(owner_.guard(), {.type = "AssessmentResident", .id = "5", .siteCode = true},
                  [&](bool c, const std::string& p) {
                    completed = c;
                    path = p;
                  });
  bool refused = true;
  // The "&" makes this id unusable, so of the two downloads started here only the first reaches
  // the network, and sent_ holds one request.
  DownloadPicture(owner_.guard(), {.type = "AssessmentResident", .id = "5&x"},
                  [&](bool c, const std::string&) { refused = !c; });
  drive_->Settle();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].url,
            Base() + "ShowImage.ashx?UCode=" + Site() +
                "&DevCode=Lounge%20Tablet&SysCode=TWLau&ImageType=AssessmentResident&ImageID=5&StaffID=1");
  EXPECT_TRUE(completed);
  EXPECT_TRUE(refused);
  auto bytes = platform::ReadPath(path);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->starts_with("\xff\xd8")) << "a JPEG";

  // A cached picture is used without a request.
  std::string cached;
  // This request leaves out siteCode and still finds the file, because the cache name depends on
  // type and id and not on how the picture was fetched.
  CachedPicture(owner_.guard(), {.type = "AssessmentResident", .id = "5"}, [&](const std::string& p) { cached = p; });
  drive_->Settle();
  EXPECT_EQ(cached, path);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(LinkRequests, ADownloadedPictureIsTheOwnersAloneAndAReplyThatIsNoPictureIsNeverCached) {
  namespace fs = std::filesystem;
  // Turns the callback into a return value. "unset" would mean that the callback never ran, an
  // empty string that it ran and there is no picture.
  auto fetch = [&](const PictureRequest& request) {
    std::string got = "unset";
    CachedPicture(owner_.guard(), request, [&](const std::string& p) { got = p; });
    drive_->Settle();
    return got;
  };
  const std::string picture = fetch({.type = "Resident", .id = "7", .siteCode = true});
  ASSERT_FALSE(picture.empty());
  // Masked to the permission bits, the mode must be exactly read and write for the owner, since
  // these are pictures of residents.
  EXPECT_EQ(fs::status(picture).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const auto bytes = platform::ReadPath(picture);
  ASSERT_TRUE(bytes);

  // Each reply comes with status 200 and is no picture.
  const std::vector<std::string> replies = {
      "<!DOCTYPE html><html><body><h1>Server Error in '/Tendwick' Application.</h1></body></html>",
      "No picture has been uploaded", "", std::string("\xff\xd8\xff\xe0", 4) + "cut short"};
  for (const std::string& reply : replies) {
    SCOPED_TRACE(reply);
    // Two answers are scripted because each round fetches twice, once for the note and once for
    // the resident.
    drive_->Home()->Script("ShowImage.ashx", {.text = reply, .times = 2});
    EXPECT_EQ(fetch({.type = "Note", .id = "31"}), "");
    EXPECT_FALSE(platform::FileExists("image31.jpg", platform::Folder::Temporary));
    // Nor does a fresh download keep what was cached under the name before.
    ASSERT_TRUE(platform::WriteFile("resimage7.jpg", platform::Folder::Temporary, *bytes));
    EXPECT_EQ(fetch({.type = "Resident", .id = "7", .siteCode = true, .fresh = true}), "");
    EXPECT_FALSE(platform::FileExists("resimage7.jpg", platform::Folder::Temporary));
  }
  // Looks for files ending in .part, the name of a download still under way, after eight replies
  // that were turned away.
  bool leftover = false;
  for (const auto& entry : platform::ListFolder(platform::Folder::Temporary))
    leftover = leftover || entry.name.ends_with(".part");
  EXPECT_FALSE(leftover) << "a download that was not kept leaves nothing behind";
}

// The pictures of a board come over connections kept from the last ones.
// When the home has dropped the kept one, the picture is asked for once
// more on a fresh connection; a home that drops that too gives no picture.
TEST_F(LinkRequests, APictureWhoseKeptConnectionTheHomeDroppedIsAskedForAgainOnAFreshOne) {
  auto fetch = [&](const std::string& id) {
    std::string got = "unset";
    CachedPicture(owner_.guard(), {.type = "Resident", .id = id, .siteCode = true, .fresh = true},
                  [&](const std::string& p) { got = p; });
    drive_->Settle();
    return got;
  };
  // This first picture leaves a connection behind to be reused, which the rest of the test depends
  // on. The recorded requests are then cleared, so the counts below belong to one picture each.
  ASSERT_FALSE(fetch("7").empty());
  drive_->Home()->ClearRequests();
  // One drop uses up the script, so the second request gets the real picture: two requests and a
  // cached file.
  drive_->Home()->Script("ShowImage.ashx", {.drop = true, .times = 1});
  std::string picture = fetch("12");
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(platform::FileExists("resimage12.jpg", platform::Folder::Temporary));
  EXPECT_EQ(drive_->Home()->RequestsFor("ShowImage.ashx").size(), 2u);

  drive_->Home()->ClearRequests();
  // With no times count every request is dropped. The total is still two, which shows that the
  // second try is the last.
  drive_->Home()->Script("ShowImage.ashx", {.drop = true});
  EXPECT_EQ(fetch("15"), "");
  EXPECT_EQ(drive_->Home()->RequestsFor("ShowImage.ashx").size(), 2u) << "once on the kept connection, once afresh";
  EXPECT_TRUE(drive_->Home()->UnknownCommands().empty());
}

// IDCode carries the GUID from State() with its hyphen escaped as %2d, while the text the caller
// passes is appended untouched, so its guid keeps a plain hyphen. Callers of PostNetworkData must
// escape their own values.
TEST_F(LinkRequests, APortalCommandKnowsTheSiteByItsGuidAndTheFlagIsDownWhenItsReplyIsRead) {
  State().GUID = "4b7d-9a3c";
  State().WorkingOffline = 1;
  drive_->Home()->Script("GetRotaModels", {.text = "1¬Weekday Days|2¬Weekend Nights"});
  NetworkResponseEvent got{.response = "unset"};
  bool guardInCallback = false;
  portal::PostNetworkData(
      owner_.guard(),
      [&](const NetworkResponseEvent& e) {
        got = e;
        // The flag is read inside the callback because a check after Settle could not tell whether
        // it went down before or after the reply was handed over. A callback may therefore start
        // another call of its own.
        guardInCallback = State().NetworkCallOn.Truthy();
      },
      "guid=4b7d-9a3c&m=1", "GetRotaModels");
  EXPECT_TRUE(State().NetworkCallOn.Truthy()) << "up while the reply is awaited";
  drive_->Settle();
  State().WorkingOffline = 0;
  ASSERT_EQ(sent_.size(), 1u) << "offline, the portal still goes to the network";
  EXPECT_EQ(sent_[0].url, Base() + "PortalResponse.aspx?Command=GetRotaModels");
  EXPECT_EQ(sent_[0].body, "IDCode=4b7d%2d9a3c&DeviceName=Lounge%20Tablet&SystemCode=TWLau&guid=4b7d-9a3c&m=1");
  EXPECT_EQ(got.response, "1¬Weekday Days|2¬Weekend Nights");
  EXPECT_FALSE(guardInCallback) << "the link keeps the flag, not the screen";
  EXPECT_FALSE(State().NetworkCallOn.Truthy());

  // Unreachable: the callback hears of it at once, the cover goes, no resend.
  State().PortNumber = "1";
  // Cleared so that a count of one means this call alone was sent, and sent once.
  sent_.clear();
  portal::PostNetworkData(
      owner_.guard(), [&](const NetworkResponseEvent& e) { got = e; }, "guid=4b7d-9a3c", "GetRotaModels");
  drive_->Settle();
  EXPECT_EQ(sent_.size(), 1u);
  EXPECT_TRUE(got.isError);
  EXPECT_FALSE(drive_->Sees("Images/connecting.png"));
  EXPECT_NE(drive_->Scene(), "problem");
  State().NetworkCallOn = false;
}

// Unlike PostNetworkData, PortalCall takes pairs, puts the guid in front by itself and escapes
// every value. In "Days & Nights" the "&" becomes %26 and so cannot start a new pair, and an empty
// value still goes out as "ag=".
TEST_F(LinkRequests, APortalCallEscapesItsPairsClearsTheGuardAndAlertsWhatCannotBeRead) {
  State().GUID = "4b7d-9a3c";
  drive_->Home()->Script("UpdateRotaModelShift", {.text = "Completed", .times = 1});
  std::string reply = "unset";
  bool failed = false;
  portal::PortalCall(
      owner_.guard(), "UpdateRotaModelShift", {{"nm", "Days & Nights"}, {"Sh", "07:00 - 14:30+E"}, {"ag", ""}},
      [&](const std::string& r) { reply = r; }, [&] { failed = true; });
  drive_->Settle();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].body,
            "IDCode=4b7d%2d9a3c&DeviceName=Lounge%20Tablet&SystemCode=TWLau&guid=4b7d%2d9a3c"
            "&nm=Days%20%26%20Nights&Sh=07%3a00%20%2d%2014%3a30%2bE&ag=");
  EXPECT_EQ(reply, "Completed");
  EXPECT_TRUE(portal::PortalCompleted(reply));
  EXPECT_FALSE(failed);
  EXPECT_FALSE(State().NetworkCallOn.Truthy());

  // A refused account, a server's error page and a dropped connection: the
  // alert, the guard and HaltNav cleared, and the reply handler never runs.
  struct Case {
    demo::Scripted answer;
    std::string alert;
  };
  // The HTML page holds the word Completed on purpose: an error page must count as a failed
  // connection even when its text contains what a caller hopes to find.
  for (const Case& c : {Case{{.text = "User Not Active", .times = 1}, "Account Not Active"},
                        Case{{.text = "<html><body>Completed</body></html>", .times = 1}, "Network Connection Error"},
                        Case{{.drop = true, .times = 1}, "Network Connection Error"}}) {
    SCOPED_TRACE(c.alert);
    drive_->Home()->Script("GetRotaModel", c.answer);
    // Raised again in every round, so that finding it down afterwards is the work of the failed
    // call.
    State().HaltNav = 1;
    reply = "unset";
    failed = false;
    portal::PortalCall(
        owner_.guard(), "GetRotaModel", {}, [&](const std::string& r) { reply = r; }, [&] { failed = true; });
    drive_->Settle();
    EXPECT_EQ(reply, "unset");
    EXPECT_TRUE(failed);
    EXPECT_TRUE(drive_->Sees(c.alert));
    EXPECT_FALSE(State().NetworkCallOn.Truthy());
    EXPECT_FALSE(State().HaltNav.Truthy());
    // Two of the cases raise the same alert, so each one has to be closed before the next round
    // looks for its own.
    drive_->Tap("OK");
  }
}

// A list of thousands of rows asks for a picture a row: a few are asked for
// at once, the rest wait their turn, and those of rows gone from view by
// then (their owner dropped) are never asked for.
TEST_F(LinkRequests, PicturesAreAskedForAFewAtATimeAndNotOnceTheirOwnerHasGone) {
  int most = 0;
  // Replaces the observer of SetUp, so it has to fill sent_ itself. Sampling the number in flight
  // at every send catches the highest value, as the number can only rise when something is sent.
  platform::SetHttpObserver([&](const platform::HttpRequest& r) {
    sent_.push_back(r);
    most = std::max(most, LinkRequestsInFlight());
  });
  int answered = 0;
  auto fetch = [&](const platform::Guard& owner, int id) {
    CachedPicture(owner, {.type = "Resident", .id = std::to_string(id), .siteCode = true, .fresh = true},
                  [&](const std::string&) { ++answered; });
  };
  const int pictures = 3 * kMaxPicturesInFlight;
  {
    // Its scope ends before Settle, so the owner is gone while most of its pictures are still
    // waiting their turn.
    platform::Lifetime scrolledAway;
    for (int id = 1; id <= pictures; ++id) fetch(id % 4 == 0 ? scrolledAway.guard() : owner_.guard(), id);
  }
  drive_->Settle();
  EXPECT_LE(most, kMaxPicturesInFlight);
  const int kept = pictures - pictures / 4;
  EXPECT_EQ(answered, kept);
  // Those of the first turn went out before their owner went; no later one did.
  int asked = static_cast<int>(sent_.size());
  EXPECT_GE(asked, kept);
  // Within the first turn one picture in four has the dropped owner. With a limit of 8 these are
  // ids 4 and 8, so between 18 and 20 requests are sent.
  EXPECT_LE(asked, kept + kMaxPicturesInFlight / 4);
  // A picture whose owner has gone must give its place back too, or the places would run out and
  // later pictures would wait forever.
  EXPECT_EQ(PicturesInFlight(), 0);
}

// Rows are cut at "|" and fields at "¬". An empty field between two others is kept, while a
// closing separator adds nothing: "1¬Days¬" is two fields. "a||b" gives three rows, the middle one
// without fields, so later rows keep their numbers.
TEST(PortalRows, AReplyIsDecodedUnescapedAndCutKeepingEmptyFields) {
  struct Case {
    std::string reply;
    // Says whether &lt; and &gt; are turned into angle brackets as well. &amp; and %20 are decoded
    // either way, as the two cases with the same reply show.
    bool angles;
    std::vector<std::vector<std::string>> rows;
  };
  for (const Case& c : std::vector<Case>{
           {"", false, {}},
           {"1¬Days¬|2¬¬Nights|", false, {{"1", "Days"}, {"2", "", "Nights"}}},
           {"Tom &amp; Ann%20Lee¬&lt;b&gt;", false, {{"Tom & Ann Lee", "&lt;b&gt;"}}},
           {"Tom &amp; Ann%20Lee¬&lt;b&gt;", true, {{"Tom & Ann Lee", "<b>"}}},
           {"a||b", false, {{"a"}, {}, {"b"}}},
       }) {
    SCOPED_TRACE(c.reply);
    Rows rows = portal::PortalRows(c.reply, c.angles);
    ASSERT_EQ(rows.size(), c.rows.size());
    // Rows are counted from 1, the expected vectors from 0, hence the shift.
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(rows[i + 1].fields(), c.rows[i]);
  }
  EXPECT_FALSE(portal::PortalCompleted("Error: not done"));
}

}  // namespace
}  // namespace core
