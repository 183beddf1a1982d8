// The offline synchronisation overlay: asks the server which data sets an
// area of work needs, copies each into the offline store (and the pictures
// it names into the picture cache), shows the progress row by row, and
// finally locks the device offline to the signed-in staff member.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/offline/offline.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/display.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;

// The sync list's special command that stands for a picture.
constexpr const char* kPictureRow = "ServiceUserPictureAssessment";

enum class Status { NotProcessed, Failed, Done };

// One row of the "SyncList" reply.
struct SyncRow {
  std::string name;     // shown in the list
  std::string command;  // also the table's name in the store
  std::vector<std::string> parameters;
  std::string columns;  // ","-separated
  Status status = Status::NotProcessed;

  static SyncRow From(const Row& row) {
    SyncRow r{.name = row[2], .command = row[3], .columns = row[5]};
    if (!row[4].empty()) r.parameters = split(row[4], ",");
    return r;
  }
};

const char* StatusPicture(Status status) {
  switch (status) {
    case Status::Failed:
      return "crossiconsmall.jpg";
    case Status::Done:
      return "doneIcon.png";
    default:
      return "minussmall.jpg";
  }
}

// Layout of the page inside the window, in canvas units.
constexpr double kLeft = 150, kRight = 874;
constexpr double kListTop = 235, kListHeight = 350, kRowHeight = 34;
constexpr double kButtonY = 640;

bool Ended(const TouchEvent& e) { return e.phase == platform::TouchPhase::Ended; }

class OfflineOverlay final : public OverlayScreen {
 public:
  OfflineOverlay()
      : OverlayScreen({.title = "Offline Data Synchronization...",
                       .window = {.left = 112, .top = 64, .width = 800, .height = 640}}) {}

 private:
  void Opening(const Params& params) override {
    offlineScreen_ = platform::Field(params, "OfflineScreen").Text();
    // Text-to-speech starts afresh at its next use.
    State().SpeakInit = false;
  }

  // Not while a run is under way: leaving would stop it half way.
  bool MayClose() const override { return !State().HaltNav.Truthy(); }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) { SyncListArrived(e); }), "SyncList",
                    {"TWMob", offlineScreen_, State().StaffIndex.Text()});
  }

  void SyncListArrived(const NetworkResponseEvent& e) {
    Rows rows;
    bool usable = LoadDataSet(e, rows);
    if (!usable) {
      ShowSyncProblem();
      return;
    }
    for (const Row& row : rows)
      if (!row[3].empty()) rows_.push_back(SyncRow::From(row));
    // Without a data set there is nothing to work offline with.
    if (rows_.empty()) {
      ShowSyncProblem();
      return;
    }
    BuildPage();
  }

  static void ShowSyncProblem() {
    ShowSimpleAlert(
        "Offline Sync Problem",
        "Your offline files have not synced correctly.  You can contiue to work online, but you will not be "
        "able to work offline.  Please inform Tendwick of this issue.");
  }

  void BuildPage() {
    page_ = platform::NewGroup();
    Body().Insert(page_);
    DisplayObject intro = platform::NewText(
        {.text = "You are about to take this device Offline.   Once taken offline it will be locked to " +
                 State().StaffName.Text() + " and can only be unlocked by them or an override password.",
         .x = kLeft,
         .y = 156,
         .width = kRight - kLeft,
         .font = "Arial",
         .size = 18,
         .color = theme::kInk});
    intro.SetAnchor(0, 0);
    page_.Insert(intro);

    DisplayObject box =
        platform::NewRect((kLeft + kRight) / 2, kListTop + kListHeight / 2, kRight - kLeft, kListHeight);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    page_.Insert(box);
    DisplayObject heading =
        platform::NewRect((kLeft + kRight) / 2, kListTop + kRowHeight / 2, kRight - kLeft, kRowHeight);
    heading.SetFill(theme::kListHeading);
    page_.Insert(heading);
    page_.Insert(HeadingText("Data Set Name", kLeft + 16, platform::Align::Left));
    page_.Insert(HeadingText("Processed?", kRight - 16, platform::Align::Right));
    list_ = platform::ScrollView({.left = kLeft + 1,
                                  .top = kListTop + kRowHeight,
                                  .width = kRight - kLeft - 2,
                                  .height = kListHeight - kRowHeight - 1,
                                  .horizontalScrollDisabled = true,
                                  .isBounceEnabled = false});
    page_.Insert(list_.View());
    DrawRows();
    ShowButton(
        "Continue...", 512, [this] { Start(); }, continue_);
  }

  DisplayObject HeadingText(const std::string& text, double x, platform::Align align) {
    DisplayObject label = platform::NewText(
        {.text = text, .font = "Arial-Bold", .size = 16, .align = align, .color = platform::colors::kWhite});
    label.SetAnchor(align == platform::Align::Right ? 1 : 0, 0.5).SetPosition(x, kListTop + kRowHeight / 2);
    return label;
  }

  void DrawRows() {
    if (!list_.Exists()) return;
    list_.Content().RemoveChildren();
    double width = kRight - kLeft - 2;
    for (size_t i = 0; i < rows_.size(); ++i) {
      double y = static_cast<double>(i) * kRowHeight + kRowHeight / 2;
      DisplayObject name =
          platform::NewText({.text = rows_[i].name, .font = "Arial", .size = 16, .color = theme::kInk});
      name.SetAnchor(0, 0.5).SetPosition(15, y);
      list_.Content().Insert(name);
      DisplayObject status = platform::NewImage(std::string("Images/") + StatusPicture(rows_[i].status), 24, 24);
      status.SetPosition(width - 55, y);
      list_.Content().Insert(status);
      list_.Content().Insert(
          platform::NewLine({{0, y + kRowHeight / 2}, {width, y + kRowHeight / 2}}, theme::kListLine, 1));
    }
  }

  // A page button: acts on a finished touch while nothing is busy.
  void ShowButton(const std::string& text, double x, std::function<void()> action, DisplayObject& slot) {
    slot.Remove();
    slot = WideButton2({.text = text,
                        .listener =
                            [action = std::move(action)](const TouchEvent& e) {
                              if (Ended(e) && !State().GuardUp()) action();
                              return true;
                            },
                        .id = text,
                        .x = x,
                        .y = kButtonY});
    page_.Insert(slot);
  }

  // "Continue..." and "Try Again?": every run starts from an empty store.
  void Start() {
    running_.emplace();
    ForceOnline(guard(), [this](const OnlineResult& result) {
      if (!result.online) {
        running_.reset();
        ShowOnlineFailed(result);
        return;
      }
      continue_.Remove();
      for (auto& row : rows_) row.status = Status::NotProcessed;
      DrawRows();
      errors_ = false;
      step_ = 1;
      processing_.Remove();
      processing_ = platform::NewText({.text = "Processing...",
                                       .x = 512,
                                       .y = kButtonY,
                                       .font = "Arial-Bold",
                                       .size = 18,
                                       .align = platform::Align::Center,
                                       .color = theme::kInk});
      page_.Insert(processing_);
      Process();
    });
  }

  static void ShowOnlineFailed(const OnlineResult& result) {
    ShowSimpleAlert("Still Offline", std::to_string(result.kept) +
                                         " record(s) made offline could not be sent to Tendwick, so this device "
                                         "stays offline and keeps them.  Check your connection and try again.");
  }

  void Process() {
    SyncRow& row = rows_[step_ - 1];
    if (row.command == kPictureRow) {
      PictureRequest picture{.type = "AssessmentResident",
                             .id = row.parameters.empty() ? "" : row.parameters[0],
                             .siteCode = true,
                             .fresh = true};
      DownloadPicture(guard(), picture, [this](bool completed, const std::string&) {
        Mark(completed);
        Next();
      });
      return;
    }
    std::vector<std::string> parameters = row.parameters;
    // The command takes four parameters from the list; further items are not sent.
    if (parameters.size() > 4) parameters.resize(4);
    MakeNetworkCall(
        guard(),
        [this](const NetworkResponseEvent& e) {
          SyncRow& current = rows_[step_ - 1];
          Rows data;
          // An inactive account's reply is no data set: the row fails.
          bool stored = LoadDataSet(e, data) && StoreDataSet(current.command, current.columns, data) == 0;
          Mark(stored);
          Next();
        },
        row.command, parameters);
  }

  void Mark(bool done) {
    rows_[step_ - 1].status = done ? Status::Done : Status::Failed;
    if (!done) errors_ = true;
  }

  void Next() {
    DrawRows();
    ++step_;
    if (step_ <= rows_.size()) {
      // After the handler that is running has returned.
      platform::Soon(guard(), [this] { Process(); });
      return;
    }
    processing_.Remove();
    WriteOfflineFile(offlineScreen_);
    running_.reset();
    if (!errors_) {
      Close();
      return;
    }
    ShowSimpleAlert("Data Sync Error",
                    "One or more of your data set files have not synchronized correctly.  You are now working offline, "
                    "but it does mean that some of the screens may not work correctly.  You can try again on this "
                    "screen if you want to.");
    ShowButton(
        "Try Again?", 420, [this] { Start(); }, continue_);
    ShowButton(
        "Back Online", 604, [this] { BackOnline(); }, backOnline_);
  }

  void BackOnline() {
    ForceOnline(guard(), Holding([this](const OnlineResult& result) {
                  if (!result.online) {
                    ShowOnlineFailed(result);
                    return;
                  }
                  Close();
                }));
  }

  void Left() override {
    page_.Remove();
    running_.reset();
  }

  std::string offlineScreen_;
  std::optional<Hold> running_;  // from "Continue..." until the last row is done
  std::vector<SyncRow> rows_;
  size_t step_ = 0;
  bool errors_ = false, asked_ = false;
  DisplayObject page_, continue_, backOnline_, processing_;
  platform::ScrollView list_;
};

platform::SceneRegistrar<OfflineOverlay> offlineRegistrar("OfflineOverlay");

// While the device works offline the link asks the store.
const bool installed = (InstallOfflineStore(), true);

}  // namespace
}  // namespace core
