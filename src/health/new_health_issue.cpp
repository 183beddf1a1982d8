// A new health issue of a resident: when it started, a headline, what it is
// and how it is to be treated, how often it is reviewed, where it lies on
// the resident's body map and up to three pictures. The pictures go up
// first; the issue is posted once every one has its id.
#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "health/health_issue_form.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "recording/record_lists.h"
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

constexpr const char* kDate = "txtDate";
constexpr double kSaveX = 920, kSaveY = 734;

// A visit runs in a fixed order: Start resets and draws the frame, the requests in Show fill
// dates_ and review_, LoadMap gets the map and Build draws the form. Saving goes from Save through
// Send to Post.
class NewHealthIssue final : public HealthIssueScreen {
  void Create(const core::Params&) override { RemovePrevious(); }

  // A screen kept from an earlier visit starts afresh too, for whoever it
  // is opened for now.
  void Start(const core::Params& params) {
    // Has to come before the new parameters are used: it also clears the list value of the start
    // date, which would otherwise carry over from the earlier visit.
    Destroy();
    RemoveIssueTemporaryFiles();
    clientId_ = platform::Field(params, "ClientID").Text();
    clientName_ = platform::Field(params, "ClientName").Text();
    clientSex_ = platform::Field(params, "ClientSex").Text();
    redirect_ = platform::Field(params, "redirect").Text() == "1";
    advancedSlot_ = 0;
    DrawFrame("Create New Health Issue for " + clientName_);
    ShowSaveButton();
  }

  void Show(platform::Phase phase) override {
    // The Will phase resets the screen and reads the parameters; the Did phase, which comes after
    // it, relies on clientId_ being set for this visit.
    if (phase == platform::Phase::Will) return Start(Parameters());
    if (phase != platform::Phase::Did) return;
    dates_.clear();
    // The id later becomes part of a file name and of requests, so a bad one stops here, before
    // any request is sent. Build is then not reached and no form is drawn.
    if (!recording::IsPositiveId(clientId_) || !core::IsSafeServerId(clientId_)) {
      Ready();
      return core::ShowSimpleAlert(recording::Worded("No <ResidentNoun> Selected"),
                                   recording::Worded("There is no <ResidentNounL> to record this for.  Please choose "
                                                     "a <ResidentNounL> first."));
    }
    // Each request of the load holds the screen until its reply.
    FetchText("InitTempImages", {State().TabletName.Text(), "Health"}, core::Holding([this](const std::string&) {
                // The requests are nested, each sent from the reply to the one before, so dates_
                // and review_ are both filled by the time LoadMap leads to Build.
                FetchText("BathDates", {}, core::Holding([this](const std::string& reply) {
                            dates_ = recording::DateListRows(reply);
                            FetchText("GetSystemSetting", {"HealthIssue_ReviewPeriod"},
                                      core::Holding([this](const std::string& period) {
                                        review_ = period;
                                        LoadMap();
                                      }),
                                      {.ready = false});
                          }),
                          {.ready = false});
              }),
              {.ready = false});
  }

  // The resident's own map, fetched afresh; without it the stock one.
  void LoadMap() {
    std::string file = "bodyMap_" + clientId_ + ".jpg";
    // The earlier copy is deleted first, so that a map found under this name afterwards cannot be
    // left over from a previous visit.
    platform::RemoveFile(file, platform::Folder::Temporary);
    Picture({.type = "BodyMap", .id = clientId_, .fileName = file, .siteCode = true, .fresh = true},
            core::Holding([this](const std::string& path) { Build(path); }));
  }

  void Build(const std::string& mapPath) {
    bool own = false;
    if (!mapPath.empty()) {
      // The probe is drawn only to be measured and is removed at once. A file that gives no width
      // counts as no map, and the stock picture is used.
      DisplayObject probe = platform::NewImageFile(mapPath);
      own = probe.Width() > 0;
      probe.Remove();
    }
    // Two spellings count as male; any other value, an empty one included, gets the female stock
    // map. This matters only when the resident has no usable map of their own.
    bool male = clientSex_ == "M" || clientSex_ == "Male";
    BuildForm({.columnX = 40,
               .columnWidth = 620,
               .startDateCaption = "Issue Start Date:",
               .headlineCaption = "Short Description:",
               .review = review_,
               .map = kNewIssueMap,
               .mapPath = own ? mapPath : (male ? "Images/maleBodyMapOld.png" : "Images/femaleBodyMapOld.png"),
               .mapIsFile = own,
               .marksByTouch = true,
               .mapCaption = "Mark on the Body Map Location of Issue:",
               .slotCaptions = {"Add Image 1 (Optional):", "Add Image 2 (Optional):", "Add Image 3 (Optional):"},
               .advancedPictures = true});
    Ready();
  }

  void BuildStart(const IssueFormContent& content, double y) override {
    DisplayObject caption =
        platform::NewText({.text = content.startDateCaption, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(content.columnX, y);
    View().Insert(caption);
    core::ChoiceList dates = recording::Choices(dates_);
    // Build passes a columnX of 40, so the drop-down starts at 230 and leaves 190 units for the
    // caption.
    double left = content.columnX + 190;
    View().Insert(core::SuperDropDown({.width = 240,
                                       .left = left,
                                       .y = y,
                                       .list = dates,
                                       .name = kDate,
                                       .fontSize = 15,
                                       .boxHeight = 30,
                                       .modalTitle = "Issue Start Date"}));
    // The first date is chosen in advance, so Post has a start date even if the user never opens
    // the list. With no dates nothing is set, and Save refuses.
    if (!dates.empty())
      View().Insert(core::SetListValue({.name = kDate,
                                        .value = dates.front()[0],
                                        .text = dates.front()[1].Text(),
                                        .x = left,
                                        .y = y,
                                        .fontSize = 15}));
  }

  // Serves both the first drawing and the way back after a failed upload or save: it ends the
  // waiting sign and replaces the old button, so that two never stand together.
  void ShowSaveButton() {
    ShowWaiting(false, kSaveX, kSaveY);
    save_.Remove();
    save_ = core::WideButton4({.text = "Save Changes",
                               .listener =
                                   [this](const TouchEvent& e) {
                                     // A tap does nothing until the form is built, and nothing
                                     // while a network call runs; Save reads form fields that
                                     // exist only after Build.
                                     if (e.phase == TouchPhase::Ended && Built() && !State().NetworkCallOn.Truthy())
                                       Save();
                                     return true;
                                   },
                               .id = "save",
                               .x = kSaveX,
                               .y = kSaveY});
    Footer().Insert(save_);
  }

  void Save() {
    auto refuse = [](const char* title, const char* text) { core::ShowSimpleAlert(title, text); };
    // The checks run in order and the first failure ends them with its alert. Length is taken with
    // size(), so "Rash" with 4 is refused and "Rashes" with 6 passes.
    if (Headline().size() < 5) return refuse("No Headline Entered", "You must enter a Health Issue Headline.");
    if (Description().size() < 5)
      return refuse("No Description Entered", "You must enter a full description of the issue.");
    if (Treatment().size() < 5)
      return refuse("No Treatment Plan Entered", "You must enter a treatement plan for this issue.");
    // Post dereferences Mark() without testing it, so this check has to stay ahead of Send.
    if (!Mark())
      return refuse("Need to Mark Body Map", "You have not marked the body map as to where the health issue is.");
    if (dates_.empty())
      return refuse("No Date Available", "There is no date to record this against.  Please try again later.");
    platform::Guard g = guard();
    core::NativeReplaceQuestion(g, "Save Health Issue?", "Are you sure the information entered is correct?",
                                [this](const core::DialogAnswer& a) {
                                  // Only index 1 sends the issue; after another answer the form
                                  // stays as it was filled in.
                                  if (a.index == 1) Send();
                                });
  }

  void Send() {
    // The button is taken away for the whole upload and save, so that a second tap cannot send the
    // issue twice. Both failure paths bring it back through ShowSaveButton.
    save_.Remove();
    ShowWaiting(true, kSaveX, kSaveY);
    UploadThenPost([this](const std::array<std::string, 3>& ids) { Post(ids); }, [this] { ShowSaveButton(); });
  }

  void Post(const std::array<std::string, 3>& ids) {
    Point at = MarkPosition(Map(), *Mark());
    // The ids keep the order of the slots: ids[0] goes out as ImageID1 and ids[2] as ImageID3.
    std::string body = recording::Fields(
        {Number("StaffID", State().StaffIndex.Text()), Number("ClientID", clientId_),
         Field("StartDate", core::GetListValue(kDate, "").Text()), Field("Headline", Headline()),
         Field("Description", Description()), Field("Treatment", Treatment()), Plain("BodyMapX", PositionText(at.x)),
         Plain("BodyMapY", PositionText(at.y)), Number("ImageID1", ids[0]), Number("ImageID2", ids[1]),
         Number("ImageID3", ids[2]), Field("ReviewFreq", Review())});
    ConfirmAndSave({.command = "SaveHealth2",
                    .postData = body,
                    .savedText = "Your injury record has been recorded.",
                    .goBack = !redirect_,
                    .onSaved =
                        [this](const std::string&) {
                          // goBack is false in this case, so the move to home2 takes the place of
                          // going back, not a step after it.
                          if (redirect_) core::LoadScreen("home2", {.effect = "slideLeft"});
                        },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support.",
                    .onFailed = [this] { ShowSaveButton(); }});
  }

  void OpenAdvanced(int slot) override {
    if (State().OverlayShow.Truthy()) return;
    // Emptied before the overlay opens, so that closing it without making a picture cannot hand
    // the slot a file name left by an earlier one.
    State().ReturnVariable = "";
    advancedSlot_ = slot;
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow("advancedImage", "fromRight", platform::MakeParams({{"NoVideo", 0}, {"ClientID", clientId_}}));
    // If the overlay did not open, no end of it will come to take the cover away, so it is removed
    // here.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    cover_.Remove();
    std::string made = State().ReturnVariable.Text();
    // The file is handed on only if a slot asked for it, the overlay returned a name and the form
    // still stands. TakeMade then checks the name and the file itself.
    if (advancedSlot_ > 0 && !made.empty() && Built()) Slot(advancedSlot_).TakeMade(made);
    advancedSlot_ = 0;
  }

  void Destroy() override {
    HealthIssueScreen::Destroy();
    core::ClearListValue(kDate);
  }

  std::string clientId_, clientName_, clientSex_, review_;
  bool redirect_ = false;
  std::vector<recording::DateListRow> dates_;
  // The slot that waits for the picture overlay, or 0 for none; OverlayEnded is not told which
  // slot it was.
  int advancedSlot_ = 0;
  DisplayObject save_, cover_;
};

platform::SceneRegistrar<NewHealthIssue> registrar("injury");

}  // namespace
}  // namespace health
