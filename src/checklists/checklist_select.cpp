// The checklist runs of one owner (a member of staff, a resident or a care
// service group), either those still open or those that are over. A run
// opens in the checklist screen; one that has to be started where the work
// is done opens the QR scan instead, and so does "Scan Checklist".
#include "checklists/parts.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace checklists {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// An active row takes 98 with its gap, so the sixth ends at 574 and the seventh would end at 672,
// past the 588 available. Historic rows take 194, and the third ends at 568.
constexpr double kListLeft = 40, kListTop = 170, kListWidth = 944, kListHeight = 588;
constexpr double kHeaderRow = 84, kDetailRow = 96, kGap = 14;

// The fields of a run that the list reads, from either reply.
struct ChecklistRun {
  // The two replies share only the first four fields read here. What a reply does not supply stays
  // empty, so status and manual mean nothing for a run that is over.
  std::string instanceId, checklistId, name, details;
  // Open runs: status "2" pending, "3" critical, "4" outside its hours;
  // the manual flag "1" lets it open from the list; completion "2" done.
  std::string status, manual, completion, startTime, endTime;
  // Runs that are over: completion "0", "1" or "2", the target date and
  // who updated it last.
  std::string targetDate, lastUpdatedBy;

  // Positions differ between the replies: field 7 is the manual flag here but the completion in
  // the historic reply, where the active one has it in field 10. A row must therefore be read by
  // the function for the list it came from.
  static ChecklistRun Active(const Row& r) {
    return {.instanceId = r[1],
            .checklistId = r[2],
            .name = r[3],
            .details = r[4],
            .status = r[6],
            .manual = r[7],
            .completion = r[10],
            .startTime = r[17],
            .endTime = r[18]};
  }
  static ChecklistRun Historic(const Row& r) {
    return {.instanceId = r[1],
            .checklistId = r[2],
            .name = r[3],
            .details = r[4],
            .completion = r[7],
            .targetDate = r[8],
            .lastUpdatedBy = r[13]};
  }
};

std::string StatusPicture(const ChecklistRun& run, bool historic) {
  // Completion outranks the rest, so a finished run that still has status "3" shows as completed.
  // After that any historic run counts as missed, whether it was begun or not.
  if (run.completion == "2") return "Images/Checklist_Status_Completed.png";
  if (historic) return "Images/Checklist_Status_Missed.png";
  if (run.status == "3") return "Images/Checklist_Status_Critical.png";
  if (run.status == "4") return "Images/Checklist_Status_OutsideTarget.png";
  // Pending, and any state the list does not know, shows as waiting to be done.
  return "Images/Checklist_Status_Pending.png";
}

std::string CompletionText(const std::string& completion) {
  if (completion == "0") return "Not Started";
  if (completion == "1") return "Not Completed";
  if (completion == "2") return "Completed";
  // An unknown completion leaves the text beside "Status:" blank.
  return "";
}

// One table of parameters serves the whole screen: it names the owner for the requests and is
// handed on, with the run's fields added, to the next screen. historic_ selects the request, the
// way its rows are read and the layout, so it may change only together with a new request.
class ChecklistSelect final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    ClearNetworkCall();
    // Choose and Scan write into this table, so there has to be one even when the opener passed
    // nothing. When one was passed it is shared and not copied, and the opener's table receives
    // the same changes.
    params_ = params ? params : std::make_shared<platform::Table>();
    std::string source = platform::Field(params_, "loadSource").Text();
    // Any source other than "Client" or "CSG" is treated as a member of staff. OwnerId makes the
    // same choice for the id, so a new kind of owner has to be added in both places.
    const char* nameField = source == "Client" ? "ClientName" : source == "CSG" ? "CSGName" : "StaffName";
    title_ = platform::Field(params_, nameField).Text();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(ColourButton(
        {.text = "Scan Checklist", .x = 640, .y = 112, .fill = theme::kDone, .onTap = [this] { Scan(); }}));
  }

  void Show(platform::Phase phase) override {
    // No flag limits this to the first time: each Did phase asks the server again, so the list is
    // fresh whenever the screen is shown anew.
    if (phase != platform::Phase::Did) return;
    if (State().ExternalClient.Truthy()) {
      // Called here because this way out never reaches Draw, which otherwise does it.
      Ready();
      ShowSimpleAlert("Day Centre Visit", "Checklists are currently not supported on visiting clients.");
      GoBack();
      return;
    }
    Request();
  }

  void Destroy() override { list_.View().Remove(); }

  std::string OwnerId() const {
    std::string source = platform::Field(params_, "loadSource").Text();
    const char* idField = source == "Client" ? "ClientID" : source == "CSG" ? "CSGID" : "StaffIndex";
    auto id = platform::Field(params_, idField).Number();
    // An id that is missing or no number is sent as an empty text.
    return id ? platform::FormatNumber(*id) : "";
  }

  void Request() {
    std::string source = platform::Field(params_, "loadSource").Text();
    // The reply is read by the value historic_ has when it arrives, not when the request went out.
    // SwitchMode therefore turns a tap away while a network call is on.
    FetchText(historic_ ? "CheckList_HistoricOnly" : "CheckList_ActiveOnly",
              {source, OwnerId(), State().StaffIndex.Text()}, [this](const std::string& reply) {
                // The drawn rows refer to runs_ by index, so the refill and the Draw that replaces
                // those rows belong together in this one callback.
                runs_.clear();
                for (const Row& r : GetListDatasetFromResponse(reply, true, kRowSeparator, kColumnSeparator))
                  runs_.push_back(historic_ ? ChecklistRun::Historic(r) : ChecklistRun::Active(r));
                Draw();
              });
  }

  // Rebuilds the heading, the mode button and the list from runs_ and historic_. The drawn rows
  // are cleared before the list view they sit in is removed, and the rows object is set up again
  // only when there are runs.
  void Draw() {
    heading_.Remove();
    modeButton_.Remove();
    rows_.Clear();
    list_.View().Remove();
    std::string mode = historic_ ? "Historic" : "Active";
    heading_ = launcher::look::Text(mode + " Checklists for " + title_,
                                    {.x = kListLeft, .y = 94, .width = 480, .size = 22, .font = "Poppins-SemiBold"});
    View().Insert(heading_);
    modeButton_ = ColourButton({.text = historic_ ? "Show Active" : "Show Historic",
                                .x = 870,
                                .y = 112,
                                .fill = historic_ ? theme::kWarning : theme::kAccent,
                                .onTap = [this] { SwitchMode(); }});
    View().Insert(modeButton_);
    // The window ends where a checklist ends, so that the list opens on whole rows.
    std::vector<double> bottoms;
    // Row i ends after i + 1 rows and i gaps. Active rows end at 84, 182 and 280; historic ones,
    // with their detail part, at 180 and 374.
    for (size_t i = 0; i < runs_.size(); ++i)
      bottoms.push_back(static_cast<double>(i + 1) * (kHeaderRow + (historic_ ? kDetailRow : 0)) +
                        static_cast<double>(i) * kGap);
    const double height = WholeRowsHeight(bottoms, kListHeight);
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = height,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .bottomPadding = 16});
    View().Insert(list_.View());
    DisplayObject content = list_.Content();
    if (runs_.empty()) {
      DrawEmpty(content);
    } else {
      // Only the checklists on show, or near it, are drawn.
      rows_ = core::RowsInView(list_, {.count = runs_.size(),
                                       .rowHeight = kHeaderRow + (historic_ ? kDetailRow : 0) + kGap,
                                       .viewHeight = height,
                                       // No gap after the last, but half its outline.
                                       .bottom = 0.5 - kGap,
                                       .make = [this](size_t i) {
                                         DisplayObject run = platform::NewGroup();
                                         // Each row is drawn at 0 inside its own group, so the
                                         // height that DrawRun returns is not needed here.
                                         DrawRun(run, runs_[i], 0);
                                         return run;
                                       }});
    }
    content.SetAlpha(0);
    platform::TransitionTo(content, {.alpha = 1, .time = 600});
    Ready();
  }

  void DrawEmpty(DisplayObject content) {
    content.Insert(launcher::look::Panel(kListWidth / 2, 120, kListWidth - 4, 220));
    DisplayObject picture = platform::NewImage("Images/Checklist_Icon_Alternative.png");
    picture.SetPosition(110, 120);
    content.Insert(picture);
    std::string mode = historic_ ? "Historic" : "Active";
    content.Insert(launcher::look::Text("There are no " + mode + " Checklists to display for " + title_,
                                        {.x = 210,
                                         .y = 98,
                                         .width = kListWidth - 250,
                                         .size = 20,
                                         .font = "Poppins-Medium",
                                         .color = historic_ ? theme::kWarning : theme::kAccent}));
  }

  double DrawRun(DisplayObject content, const ChecklistRun& run, double top) {
    DisplayObject row = platform::NewRoundedRect(kListWidth / 2, top + kHeaderRow / 2, kListWidth - 4, kHeaderRow, 10);
    row.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    content.Insert(row);
    // The handler keeps its own copy of the run, so a tap does not depend on the entry in runs_
    // still being there. The list is given as scroll target, so it must exist before rows are
    // made.
    AddTouchTapHandler(row, [this, run](const platform::TouchEvent&) { Choose(run); },
                       {.scrollTarget = list_, .verticalScroll = true});
    // The text is anchored at its top left corner, unlike the shapes around it, which are placed
    // by their centre. It ends at 824, clear of the status picture centred at 884.
    content.Insert(platform::NewText({.text = run.name,
                                      .width = kListWidth - 140,
                                      .height = 28,
                                      .font = "Poppins-SemiBold",
                                      .size = 19,
                                      .color = theme::kInk})
                       .SetAnchor(0, 0)
                       .SetPosition(20, top + 12));
    content.Insert(platform::NewText({.text = run.details,
                                      .width = kListWidth - 140,
                                      .height = 26,
                                      .font = "Poppins-Regular",
                                      .size = 16,
                                      .color = theme::kSoftInk})
                       .SetAnchor(0, 0)
                       .SetPosition(20, top + 46));
    DisplayObject picture = platform::NewImage(StatusPicture(run, historic_));
    picture.SetPosition(kListWidth - 60, top + kHeaderRow / 2);
    content.Insert(picture);
    top += kHeaderRow;
    // Active rows end here with a height of 84. The detail part uses fields that only the historic
    // reply fills.
    if (!historic_) return top;
    DisplayObject detail = platform::NewRect(kListWidth / 2, top + kDetailRow / 2, kListWidth - 40, kDetailRow);
    detail.SetFill(theme::kMist);
    content.Insert(detail);
    const std::pair<std::string, std::string> lines[] = {{"Status:", CompletionText(run.completion)},
                                                         {"Target date:", run.targetDate},
                                                         {"Last updated by:", run.lastUpdatedBy}};
    for (int i = 0; i < 3; ++i) {
      // The three lines start 8, 36 and 64 below the top of the detail part, which is 96 high.
      double y = top + 8 + i * 28;
      content.Insert(launcher::look::Text(lines[i].first, {.x = 40, .y = y, .size = 15, .font = "Poppins-Medium"}));
      content.Insert(launcher::look::Text(lines[i].second, {.x = 210, .y = y, .width = kListWidth - 260, .size = 15}));
    }
    return top + kDetailRow;
  }

  void SwitchMode() {
    auto& s = State();
    // A tap during a running request or while navigation is halted is dropped, and the mode stays
    // as it is.
    if (s.NetworkCallOn.Truthy() || s.HaltNav.Truthy()) return;
    historic_ = !historic_;
    Request();
  }

  // Decides where a tapped run leads. A historic run opens directly; an open one with status "4"
  // gets only the alert with its hours, even if its manual flag is "1"; otherwise "1" opens the
  // checklist and any other flag leads to the scan. So status "2" with flag "0" goes to
  // "scanLanding".
  void Choose(const ChecklistRun& run) {
    params_->insert_or_assign("chkid", run.instanceId);
    // The table outlives the tap, so a 1 left by an earlier historic run has to be emptied before
    // an open run is passed on.
    params_->insert_or_assign("Historic", Value());
    // Has to come before the tests on status and manual. Both are empty for a historic run, which
    // would otherwise fall through to the scan.
    if (historic_) {
      params_->insert_or_assign("Historic", 1);
      return Open("checklistInstance");
    }
    if (run.status == "4") {
      return ShowSimpleAlert("Not Correct Time", "This checklist can only be completed between the hours of " +
                                                     run.startTime + " and " + run.endTime + ".");
    }
    if (run.manual == "1") return Open("checklistInstance");
    params_->insert_or_assign("callSource", "checklist");
    Open("scanLanding");
  }

  void Scan() {
    params_->insert_or_assign("callSource", "checklist");
    // Emptied for the same reason as in Choose: the mark of a historic run opened earlier must not
    // travel with a scan.
    params_->insert_or_assign("Historic", Value());
    Open("scanLanding");
  }

  void Open(const std::string& name) { LoadScreen(name, {.effect = "slideLeft", .params = params_}); }

  Params params_;
  std::string title_;
  // Starts false, so the first request is for the open runs.
  bool historic_ = false;
  std::vector<ChecklistRun> runs_;
  platform::ScrollView list_;
  core::RowsInView rows_;
  DisplayObject heading_, modeButton_;
};

platform::SceneRegistrar<ChecklistSelect> registrar("checklistSelect");

}  // namespace
}  // namespace checklists
