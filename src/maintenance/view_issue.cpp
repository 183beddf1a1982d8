// The scene "maintenanceViewIssue": one maintenance issue in full, to answer,
// re-prioritise, close or reopen, and the issues that stood below it in the
// list to step through. After every change the issue is read again from the
// home, so that the form shows what the home now holds.
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/images.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "maintenance/maintenance_form.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace maintenance {
namespace {

using core::State;
using platform::DisplayObject;
namespace theme = core::theme;

constexpr double kRowGap = 50;
constexpr double kPictureWidth = 550, kPictureHeight = 690, kPictureX = 472;
constexpr double kLeftButtonX = 160, kRightButtonX = 864;

class ViewIssue final : public MaintenanceForm {
 public:
  ViewIssue()
      : MaintenanceForm("Maintenance Issue", {},
                        {{.command = "Maintenance_GetSpecificIssue",
                          .parameters = [this] { return std::vector<std::string>{shown_}; },
                          .read = [this](const std::string& reply) { return Read(reply); }}}) {}

 private:
  void Opening(const platform::Params& params) override {
    std::string chosen = platform::Field(params, "ItemSelectedID").Text();
    shown_ = IsIssueId(chosen) ? chosen : "";
    following_ = FollowingIds(platform::Field(params, "IssueList").Text());
    steps_ = 0;
    firstLoad_ = true;
  }

  bool Read(const std::string& reply) {
    core::Rows rows;
    core::NetworkResponseEvent e;
    e.response = reply;
    core::LoadDataSet(e, rows);
    if (rows.empty() || rows[1][1].empty()) {
      core::ShowSimpleAlert("No Maintenance Issue", "No maintenance issue matches your search criteria.");
      // Back to the list once the frame has done with this reply.
      platform::After(guard(), 0, [] {
        Ready();
        core::GoBack();
      });
      return false;
    }
    issue_ = MaintenanceIssue::From(rows[1]);
    return true;
  }

  void DrawForm() override {
    ++drawn_;
    LocationRow(issue_.location, 30);
    double y = DescriptionRow(issue_.description, 76) + 36;
    ValueRow("Added By:", issue_.addedBy, y);
    PriorityRow(issue_.priority, y += kRowGap);
    StatusRow(issue_.status, y += kRowGap);
    if (!issue_.closedBy.empty()) ValueRow("Closed By:", issue_.closedBy, y += kRowGap);
    y = ResponseRow(issue_.response, y + kRowGap - 14) + 36;
    ValueRow("Last Updated:", issue_.lastUpdated, y);
    if (issue_.hasPicture) DrawPicture(y + 40);
    DrawFoot();
    firstLoad_ = false;
  }

  // The photo from the list's cache, fetched again if it is not there.
  void DrawPicture(double top) {
    DisplayObject frame =
        platform::NewRoundedRect(kPictureX, top + kPictureHeight / 2 + 8, kPictureWidth + 16, kPictureHeight + 16, 10);
    frame.SetFill(theme::kPageGrey);
    Form().Insert(frame);
    // A photo that comes after the form was drawn again is not this form's.
    Picture(IssuePicture(issue_.id), [this, top, drawn = drawn_](const std::string& path) {
      if (drawn != drawn_) return;
      DisplayObject picture;
      if (!path.empty()) picture = platform::NewImageFile(path);
      if (!picture || picture.Width() <= 0) {
        picture.Remove();
        picture = platform::NewImage("Images/noImage.png", kPictureWidth / 2, kPictureHeight / 2);
      } else {
        core::fitImage(picture, kPictureWidth, kPictureHeight);
      }
      picture.SetPosition(kPictureX, top + kPictureHeight / 2 + 8);
      Form().Insert(picture);
    });
  }

  void DrawFoot() {
    footButtons_ = platform::NewGroup();
    Foot().Insert(footButtons_);
    core::FootBarOptions bar;
    if (issue_.Open()) {
      footButtons_.Insert(core::FootBarButton(
          {.caption = "Update Issue", .act = [this] { Update(false); }, .id = "UpdateIssue"}, kLeftButtonX, bar));
    } else {
      footButtons_.Insert(core::FootBarButton({.caption = "Re-Open", .act = [this] { Reopen(); }}, kLeftButtonX, bar));
      if (firstLoad_)
        core::ShowSimpleAlert("Closed Issue", "This issue cannot be changed unless it is reopened first.");
    }
    if (steps_ < following_.size())
      footButtons_.Insert(core::FootBarButton({.caption = "Next >>", .act = [this] { Next(); }, .id = "NextIssue"},
                                              kRightButtonX, bar));
  }

  void LeaveForm() override {
    MaintenanceForm::LeaveForm();
    footButtons_.Remove();
    ++drawn_;
  }

  static bool Free() { return !State().HaltNav.Truthy() && !State().NetworkCallOn.Truthy(); }

  // "Update Issue", or "Next >>" on an open issue: saved at once, no
  // question asked.
  void Update(bool thenNext) {
    if (!Free()) return;
    if (!CheckEntries()) return;
    core::SaveOptions save =
        Saving("UpdateMaintenanceIssue2", UpdateIssueBody(issue_.id, State().StaffIndex.Text(), Entries()));
    Send(std::move(save), thenNext);
  }

  void Reopen() {
    if (!Free()) return;
    Send(Saving("ReopenMaintenanceIssue", ReopenIssueBody(issue_.id, State().StaffIndex.Text())), false);
  }

  // The save holds the screen until its reply; a saved one reloads, which
  // holds it again.
  void Send(core::SaveOptions save, bool thenNext) {
    save.holds = true;
    save.goBack = false;
    save.onSaved = [this, thenNext](const std::string&) {
      if (thenNext) StepOn();
      Reload();
    };
    ConfirmAndSave(std::move(save));
  }

  // "Next >>": an open issue is saved first; a closed one is left as it
  // stands, whatever was typed into it.
  void Next() {
    if (!Free()) return;
    if (issue_.Open()) return Update(true);
    StepOn();
    Reload();
  }

  void StepOn() {
    if (steps_ < following_.size()) shown_ = following_[steps_++];
  }

  std::string shown_;
  std::vector<std::string> following_;
  size_t steps_ = 0;
  bool firstLoad_ = true;
  int drawn_ = 0;
  MaintenanceIssue issue_;
  DisplayObject footButtons_;
};

platform::SceneRegistrar<ViewIssue> registrar("maintenanceViewIssue");

}  // namespace
}  // namespace maintenance
