// The review of an open health issue: its headline, review frequency,
// description, treatment plan and pictures may change; its start, number and
// place on the body map are shown. From here a note about the issue is
// added (the review is saved first and comes back after the note), or the
// issue is closed.
#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "health/health_issue_form.h"
#include "health/issue_replies.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace health {
namespace {

using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;
using recording::Field;
using recording::Number;
using recording::Plain;

// FetchBasic() takes a cache with fewer details than this as missing and asks the home for them.
constexpr size_t kDetailFields = 20;
constexpr double kFooterY = 734, kFinishX = 920;

// Wraps an action for the footer's buttons: it runs when the finger lifts and no request is under
// way. The touch counts as handled in either case.
core::TouchListener OnRelease(std::function<void()> act) {
  return [act = std::move(act)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy()) act();
    return true;
  };
}

// Showing drives the load: Start() clears and draws the frame, then the map, the basics and,
// unless cached, the details are fetched one after another, and Build() fills the form. Finish()
// and AddNote() meet in Send(), which uploads the pictures and then calls Post(); noteAfter_ tells
// the two apart once the save has succeeded.
class HealthIssueReview final : public HealthIssueScreen {
  void Create(const core::Params&) override { RemovePrevious(); }

  // A screen kept from an earlier visit starts afresh too, for the issue it
  // is opened for now.
  void Start(const core::Params& params) {
    Destroy();
    RemoveIssueTemporaryFiles();
    // The issue's id travels under this name here; the resident's own id is read from
    // State().ClientID when the map is fetched.
    issueId_ = platform::Field(params, "ClientID").Text();
    name_ = sex_ = mapPath_ = "";
    detail_.clear();
    // OpenNote() hands these details to the note screen. When a full set comes in here, the second
    // request is skipped and the texts just saved are shown.
    for (const auto& v : platform::Field(params, "cacheData").AsList()) detail_.push_back(v.Text());
    DrawFrame("");
    Footer().Insert(core::WideButton4({.text = "Close Health Issue",
                                       .listener = OnRelease([this] { OpenClose(); }),
                                       .id = "close",
                                       .x = 120,
                                       .y = kFooterY}));
    Footer().Insert(core::WideButton4(
        {.text = "Add Note", .listener = OnRelease([this] { AddNote(); }), .id = "note", .x = 700, .y = kFooterY}));
    ShowFinish();
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Will) return Start(Parameters());
    if (phase != platform::Phase::Did) return;
    // A kept screen may still carry both flags from the save it was left after, and saving_ would
    // block Finish() and AddNote().
    saving_ = noteAfter_ = false;
    // The id goes into the requests below, so a malformed one ends the load here. The form is not
    // built, and the footer's buttons do nothing as Built() stays false.
    if (!core::IsSafeServerId(issueId_)) {
      Ready();
      return core::ShowSimpleAlert("No Health Issue", "There is no health issue to review.");
    }
    std::string client = State().ClientID.Text();
    std::string file = core::IsSafeServerId(client) ? "bodyMap_" + client + ".jpg" : "";
    if (!file.empty()) platform::RemoveFile(file, platform::Folder::Temporary);
    // Each request of the load holds the screen until its reply.
    auto next = core::Holding([this](const std::string& map) {
      mapPath_ = map;
      FetchBasic();
    });
    if (file.empty()) return next("");
    Picture({.type = "BodyMap", .id = client, .fileName = file, .siteCode = true, .fresh = true}, next);
  }

  // The sex from the first reply sets the map's width and fallback picture, so Build() waits for
  // it even when the details came with the screen.
  void FetchBasic() {
    FetchText("GetHealthIssueBasic", {issueId_}, core::Holding([this](const std::string& reply) {
                IssueBasic basic = ReadIssueBasic(reply);
                name_ = basic.name;
                sex_ = basic.sex;
                SetTitle("Review Health Issue for " + name_);
                if (detail_.size() >= kDetailFields) return Build();
                FetchText("GetHealthIssueDetails", {issueId_}, core::Holding([this](const std::string& details) {
                            detail_ = ReadIssueDetail(details, kDetailFields);
                            Build();
                          }),
                          {.ready = false});
              }),
              {.ready = false});
  }

  // Counts from 1: Detail(2) is detail_[1]. Zero or a number past the end gives an empty text, so
  // a short list leaves blanks.
  std::string Detail(size_t n) const { return n >= 1 && n <= detail_.size() ? detail_[n - 1] : ""; }

  void Build() {
    MapPlace map = ReviewMap(sex_);
    bool own = false;
    if (!mapPath_.empty()) {
      // A path alone does not prove a usable picture, so the file is loaded once for its width;
      // without one the built-in map for the resident's sex is used.
      DisplayObject probe = platform::NewImageFile(mapPath_);
      own = probe.Width() > 0;
      probe.Remove();
    }
    auto stored = [this](size_t n) { return platform::ParseNumber(Detail(n)).value_or(0); };
    // On a man's map, 242 wide, the left edge is 200 - 121 = 79 and the top 300 - 162 = 138. A
    // stored (0, 0), which unreadable numbers also become, puts the mark at (89, 148). A mark is
    // thus set in every case, and Post() relies on that.
    BuildForm(
        {.columnX = 360,
         .columnWidth = 630,
         .startDateCaption = "Start Date:",
         .headlineCaption = "Headline:",
         .headline = Detail(2),
         .review = Detail(3),
         .description = Detail(4),
         .treatment = Detail(5),
         .map = map,
         .mapPath = own ? mapPath_ : (sex_ == "M" ? "Images/maleBodyMapOld.png" : "Images/femaleBodyMapOld.png"),
         .mapIsFile = own,
         .mark = MarkFromStored(map, {stored(6), stored(7)}),
         .slotCaptions = {"Image 1 (Click to change)", "Image 2 (Click to change)", "Image 3 (Click to change)"}});
    DisplayObject number = platform::NewText({.text = "Issue Number " + Detail(16), .font = "Arial-Bold", .size = 16});
    number.SetAnchor(1, 0.5).SetPosition(950, 110);
    View().Insert(number);
    // The issue's stored pictures, one download a slot. Only a slot that the
    // issue says holds a picture shows what came; the others stay empty. The
    // save waits for those that are on their way, so that none is posted as
    // removed.
    std::string id = Detail(1);
    if (!core::IsSafeServerId(id)) return Ready();
    for (int n = 1; n <= 3; ++n) {
      bool stored = Detail(16 + static_cast<size_t>(n)) == "1";
      // Marked before the request goes out, so PicturesReady() holds back a save made straight
      // away.
      if (stored) Slot(n).Loading();
      std::string file = "image" + id + "-" + std::to_string(n) + ".jpg";
      platform::RemoveFile(file, platform::Folder::Temporary);
      Picture({.type = "Health", .id = id + "-" + std::to_string(n), .fileName = file, .siteCode = true, .fresh = true},
              [this, n, file, stored](const std::string& path) {
                if (stored) Slot(n).Loaded(path.empty() ? "" : file);
              });
    }
    Ready();
  }

  // The date is plain text that cannot be edited. The box is centred at 360 + 190 + 80 = 630 and
  // 160 wide, so its left edge is 550, level with the fields below.
  void BuildStart(const IssueFormContent& content, double y) override {
    DisplayObject caption = platform::NewText({.text = content.startDateCaption, .font = "Arial-Bold", .size = 16});
    caption.SetAnchor(0, 0.5).SetPosition(content.columnX, y);
    View().Insert(caption);
    DisplayObject box = platform::NewRect(content.columnX + 190 + 80, y, 160, 30);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    View().Insert(box);
    DisplayObject date = platform::NewText({.text = Detail(8), .font = "Arial", .size = 15});
    date.SetPosition(content.columnX + 190 + 80, y);
    View().Insert(date);
  }

  // Serves the first drawing and the return from a failed save alike, so both the waiting text and
  // any older button go first.
  void ShowFinish() {
    ShowWaiting(false, kFinishX, kFooterY);
    finish_.Remove();
    finish_ = core::WideButton4({.text = "Finish Review",
                                 .listener = OnRelease([this] { Finish(); }),
                                 .id = "finish",
                                 .x = kFinishX,
                                 .y = kFooterY});
    Footer().Insert(finish_);
  }

  bool PicturesReady() {
    for (int n = 1; n <= 3; ++n)
      if (Slot(n).Waiting()) {
        core::ShowSimpleAlert("Pictures Not Loaded",
                              "A picture of this issue has not loaded yet.  Please wait for it, or remove it, "
                              "before saving.");
        return false;
      }
    return true;
  }

  // The first check that fails shows its alert and ends the attempt. Lengths are in bytes: "Fall"
  // is refused, "Falls" passes.
  void Finish() {
    if (!Built() || saving_) return;
    auto refuse = [](const char* title, const char* text) { core::ShowSimpleAlert(title, text); };
    if (Headline().size() < 5) return refuse("No Headline Entered", "You must enter a Health Issue Headline.");
    if (Description().size() < 5)
      return refuse("No Description Entered", "You must enter a full description of the issue.");
    if (Treatment().size() < 5)
      return refuse("No Treatment Plan Entered", "You must enter a treatement plan for this issue.");
    if (!PicturesReady()) return;
    platform::Guard g = guard();
    core::NativeReplaceQuestion(g, "Save Health Issue?", "Are you sure the information entered is correct?",
                                [this](const core::DialogAnswer& a) {
                                  if (a.index == 1) Send();
                                });
  }

  // Saves the review as it stands, without the checks, then adds the note.
  void AddNote() {
    if (!Built() || saving_ || !PicturesReady()) return;
    noteAfter_ = true;
    Send();
  }

  void Send() {
    // Held until Failed() or the next showing, which keeps Add Note from starting a second save
    // during the upload.
    saving_ = true;
    finish_.Remove();
    ShowWaiting(true, kFinishX, kFooterY);
    UploadThenPost([this](const std::array<std::string, 3>& ids) { Post(ids); }, [this] { Failed(); });
  }

  // The save is given back: the button returns and no note follows.
  void Failed() {
    // Were noteAfter_ left standing, a later Finish Review would open a note.
    saving_ = noteAfter_ = false;
    ShowFinish();
  }

  void Post(const std::array<std::string, 3>& ids) {
    // A mark at (189, 238) on the man's map goes out as 189 - 79 - 10 = 100 and 238 - 138 - 10 =
    // 90. The fields are read here, after the uploads, so the post holds them as they stand now.
    Point at = MarkPosition(Map(), *Mark());
    std::string body = recording::Fields(
        {Number("HealthIssueID", issueId_), Number("LastReviewedBy", State().StaffIndex.Text()),
         Field("Headline", Headline()), Plain("ReviewFrequency", Review()), Field("Description", Description()),
         Field("Treatment", Treatment()), Plain("BodyMapX", PositionText(at.x)), Plain("BodyMapY", PositionText(at.y)),
         Number("ImageID1", ids[0]), Number("ImageID2", ids[1]), Number("ImageID3", ids[2])});
    // Copied, so that the callback follows the choice this save was made with. With a note to come
    // there is no message and no going back, since OpenNote() leads on.
    bool note = noteAfter_;
    ConfirmAndSave({.command = "ReviewHealthIssue",
                    .postData = body,
                    .successWords = {"COMPLETED OK"},
                    .savedTitle = note ? "" : "Records Saved",
                    .savedText = "Your Health Issue Review has been saved.",
                    .goBack = !note,
                    .onSaved =
                        [this, note](const std::string&) {
                          if (note) OpenNote();
                        },
                    .failedTitle = "Unknown Error",
                    // The home's reply stands between the two sentences, as it came.
                    .failedTextFor =
                        [](const std::string& reply) {
                          return "There was an unknown error saving your record." + reply + "Please contact support.";
                        },
                    .onFailed = [this] { Failed(); }});
  }

  void OpenNote() {
    // Brings the list to exactly 20, so the writes below stay in range and the cache is long
    // enough for FetchBasic() to accept.
    detail_.resize(kDetailFields);
    detail_[1] = Headline();
    detail_[2] = Review();
    detail_[3] = Description();
    detail_[4] = Treatment();
    // Indexes 16 to 18 are the flags that Build() reads as details 17 to 19, brought into line
    // with the slots as saved.
    for (int n = 1; n <= 3; ++n) detail_[15 + static_cast<size_t>(n)] = Slot(n).HasPicture() ? "1" : "0";
    platform::List cache;
    for (const auto& f : detail_) cache.push_back(platform::Value(f));
    core::LoadScreen("generalNote", {.effect = "slideLeft",
                                     .params = platform::MakeParams({{"ClientID", Detail(20)},
                                                                     {"HealthIssueID", Detail(1)},
                                                                     {"cacheData", platform::Value(cache)},
                                                                     {"ClientName", name_},
                                                                     {"ClientSex", sex_}}),
                                     .skipPush = true});
  }

  void OpenClose() {
    if (!Built() || State().OverlayShow.Truthy()) return;
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow("reviewHealthIssue_close", "fromLeft", platform::MakeParams({{"MCID", issueId_}}));
    // If the overlay did not open, no ending will come to take the cover away.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    cover_.Remove();
    State().OverlayShow = false;
    if (State().RecordsChanged.NumberOr(0) == 2) {
      // Cleared before leaving, so the signal is not taken a second time when a later overlay
      // ends.
      State().RecordsChanged = 0;
      core::GoBack();
    }
  }

  std::string issueId_, name_, sex_, mapPath_;
  std::vector<std::string> detail_;
  bool saving_ = false, noteAfter_ = false;
  DisplayObject finish_, cover_;
};

platform::SceneRegistrar<HealthIssueReview> registrar("reviewHealthIssue");

}  // namespace
}  // namespace health
