// One supervision as its supervisor sees it: heading, dates, status and
// percentage; its actions, questions and actions to carry over; and the two
// comments. While it is open the comments are saved with "Save Progress",
// and "Mark Completed" closes it once nothing is outstanding. A historic
// supervision, or one the home reports "Complete", is shown read-only.
//
// Every overlay opened here hands back ForceRefresh, and the record is read
// again when it closes; comments typed and not yet saved are carried across
// that reload, so nothing typed is lost to an overlay. "Mark Completed"
// sends an edited employee comment first (SaveSupervisionMobile), since the
// completion carries only the supervisor's, and completes only once that
// save is confirmed.
#include <optional>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "staff/staff_table.h"
#include "staff/supervision_rows.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

// DrawComments creates the edit fields under these ids and Comment() reads them back by the same
// ids, so both sides must keep using these constants.
constexpr const char* kEmployee = "EmployeeComment";
constexpr const char* kSupervisor = "SupervisorComment";
// The left column spans 30 to 590 and the right one 610 to 994, a gap of 20 between them. The
// two-column tables split kLeftWidth as 440 + 120.
constexpr double kLeft = 30, kLeftWidth = 560, kRightX = 610, kRightWidth = 384, kCommentHeight = 180;

// The screen is redrawn rather than patched: Load reads the record, Build takes down what was
// drawn and draws it again, and both an accepted progress save and a closing overlay lead back to
// Load. record_ thus holds what was last read, plus an employee comment that MarkCompleted has had
// accepted, and typed text is compared with it to tell what is unsaved.
class SupervisionRecord final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox({.color = theme::kFamilyBand}));
    supervisionId_ = platform::Field(params, "SupervisionID").Text();
    readOnly_ = platform::Field(params, "Historic").Truthy();
  }

  void Show(platform::Phase phase) override {
    // Only the first Did phase loads the record; later reloads come from SaveProgress and
    // OverlayEnded.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Load();
  }

  void Load() {
    LoadInOrder({.steps = {{.command = "GetCurrentSupervisionDetail",
                            .parameters =
                                [this] {
                                  return std::vector<std::string>{supervisionId_, State().StaffIndex.Text()};
                                },
                            .readRows =
                                [this](const Rows& rows) {
                                  // An empty reply counts as handled, but record_ and whatever is
                                  // on screen stay as they were because Build is not reached.
                                  if (rows.empty()) return true;
                                  record_ = SupervisionDetail::From(rows[1]);
                                  // The flag is only ever switched on here, so a record opened as
                                  // historic stays read-only whatever its status. This has to come
                                  // before Build, which picks the buttons and comment boxes by it.
                                  if (record_.Status == "Complete") readOnly_ = true;
                                  Build();
                                  return true;
                                }}}});
  }

  // Edit fields and tables each have their own removal besides that of the group. Typed text must
  // be copied out before this runs, as OverlayEnded does.
  void Discard() {
    DestroyMultiLineEdits();
    view_.Remove();
    for (StaffTable* t : {&actions_, &questions_, &carryOver_}) t->Remove();
  }

  void Build() {
    Discard();
    view_ = platform::NewGroup();
    View().Insert(view_);
    view_.Insert(PlacedText(
        "Supervision - " + record_.Heading,
        {.x = 64, .y = 110, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .maxWidth = 900, .anchorY = 0.5}));
    view_.Insert(PlacedText("Start Date: " + record_.StartDate + "     Target Date: " + record_.TargetDate +
                                "     Status: " + record_.Status + "     Percentage Complete: " + record_.Percentage,
                            {.x = kLeft, .y = 150, .size = 16, .color = theme::kSoftInk, .anchorY = 0.5}));
    DrawLists();
    DrawComments();
    std::vector<FootButton> buttons;
    if (!readOnly_) {
      buttons.push_back({.caption = "Save Progress", .act = [this] { SaveProgress(); }});
      buttons.push_back({.caption = "Mark Completed", .act = [this] { MarkCompleted(); }});
    }
    buttons.push_back({.caption = "View Log", .act = [this] { Overlay("supervisionsViewLog", "fade", LogParams()); }});
    view_.Insert(FootBar({.buttons = buttons}));
    if (record_.MayAddQuestions())
      view_.Insert(WideButton({.text = "Add Question",
                               .listener = OnRelease([this] {
                                 // The number passed counts the question about to be added: with 4
                                 // on record, MaxQuestionID is 5.
                                 Overlay("supervisionsAddQuestion", "fromLeft",
                                         platform::MakeParams(
                                             {{"SupervisionID", supervisionId_},
                                              {"MaxQuestionID", static_cast<double>(record_.questions.size() + 1)}}));
                               }),
                               .id = "addQuestion",
                               .x = kRightX + kRightWidth / 2,
                               .y = 644,
                               .fontSize = 17,
                               .width = 220,
                               .height = 48}));
    Ready();
  }

  void DrawLists() {
    std::vector<TableRow> rows;
    view_.Insert(PlacedText("Actions: ", {.x = kLeft, .y = 180, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    // There is one row per action, in the order of record_.actions, so the index of a tap can be
    // used on that list directly. Sorting or filtering only the rows would open the wrong entry;
    // the other two tables rely on the same match.
    for (const SupervisionAction& a : record_.actions) rows.push_back({a.Category, ActionPicture(a.Status)});
    actions_.Show(
        view_,
        {.left = kLeft,
         .top = 196,
         .width = kLeftWidth,
         .height = 140,
         .columns = {{"Category", 440}, {"Status", 120, true}},
         .rowHeight = 48,
         .onTap = [this](size_t i) { OpenAction(record_.actions.at(i).Category, record_.actions.at(i).ActionID); }},
        rows);
    // One vector feeds all three tables, so it is emptied before each refill; otherwise the
    // questions would follow the actions in the same list.
    rows.clear();
    view_.Insert(PlacedText("Questions: ", {.x = kLeft, .y = 352, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    for (const SupervisionQuestion& q : record_.questions)
      rows.push_back({q.Text, q.Status == "Completed" ? "Images/goodIcon2.png" : "Images/ongoingIcon.png"});
    questions_.Show(view_,
                    {.left = kLeft,
                     .top = 368,
                     .width = kLeftWidth,
                     .height = 160,
                     .columns = {{"Question", 440}, {"Status", 120, true}},
                     .rowHeight = 56,
                     .onTap = [this](size_t i) { OpenQuestion(i); }},
                    rows);
    rows.clear();
    view_.Insert(PlacedText("Actions to Carry Over: ",
                            {.x = kLeft, .y = 544, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    for (const CarryOverAction& c : record_.carryOver) rows.push_back({c.Detail});
    carryOver_.Show(
        view_,
        {.left = kLeft,
         .top = 560,
         .width = kLeftWidth,
         .height = 116,
         .columns = {{"Action Detail", kLeftWidth}},
         .rowHeight = 56,
         .onTap = [this](size_t i) { OpenAction(record_.carryOver.at(i).Detail, record_.carryOver.at(i).ActionID); }},
        rows);
  }

  void DrawComments() {
    // The reference members point into this screen's own fields, so resetting c.pending clears
    // pendingEmployee_ or pendingSupervisor_ itself, even though the entry is const.
    struct Comment {
      const char* caption;
      const char* id;
      const std::string& stored;
      std::optional<std::string>& pending;
      double y;
    };
    for (const Comment& c :
         {Comment{"Employee Comment: ", kEmployee, record_.EmployeeComment, pendingEmployee_, 180},
          Comment{"Supervisor Comment: ", kSupervisor, record_.SupervisorComment, pendingSupervisor_, 400}}) {
      view_.Insert(PlacedText(c.caption, {.x = kRightX, .y = c.y, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
      // The read-only box is placed by its top and the edit field by its middle, so both cover the
      // same area. For the employee comment the top is 180 + 16 = 196 and the middle 196 + 90 =
      // 286.
      const double middle = c.y + 16 + kCommentHeight / 2;
      if (readOnly_) {
        view_.Insert(ScrollingLines(
            c.stored, {.left = kRightX, .top = c.y + 16, .width = kRightWidth, .height = kCommentHeight}));
        continue;
      }
      // What was typed and not saved before an overlay outlives the reload.
      std::string text = c.pending.value_or(c.stored);
      // A carried-over text is used for one redraw only. Left in place, it would replace the
      // stored comment again on a later reload, even after newer text had been saved.
      c.pending.reset();
      view_.Insert(MultilineLabelEdit({.text = text,
                                       .x = kRightX,
                                       .y = middle,
                                       .width = kRightWidth,
                                       .height = kCommentHeight,
                                       .id = c.id,
                                       .title = c.caption})
                       .group);
    }
  }

  // This reads the live edit field, which is drawn only when the record is not read-only; callers
  // have to respect that.
  std::string Comment(const char* id) const { return GetMultiLineTextById(id); }

  std::string SaveBody() const {
    auto e = [](const std::string& v) { return platform::EscapeForServer(v); };
    // Here Comments carries the employee's text and FurtherComments the supervisor's, whereas the
    // completion in MarkCompleted puts the supervisor's text under Comments. Status repeats the
    // value last read, so saving progress asks for no change of status.
    return "SupervisionID=" + e(supervisionId_) + "&Comments=" + e(Comment(kEmployee)) +
           "&SaveType=Both&Status=" + e(record_.Status) + "&Reason=&StaffIndex=" + e(State().StaffIndex.Text()) +
           "&FurtherComments=" + e(Comment(kSupervisor));
  }

  // Saves and overlays are both held back while a network call runs, navigation is halted or an
  // overlay is up, so a second tap cannot start the same work twice.
  bool Busy() const {
    return State().NetworkCallOn.Truthy() || State().HaltNav.Truthy() || State().OverlayShow.Truthy();
  }

  void PostExact(const std::string& command, const std::string& body, std::function<void()> done) {
    ConfirmAndSave(SupervisionSave(command, body, std::move(done)));
  }

  void SaveProgress() {
    if (Busy()) return;
    if (HoldsCedilla(Comment(kEmployee)) || HoldsCedilla(Comment(kSupervisor)))
      return ShowSimpleAlert("Comments", "An invalid character was found in Comments, please review the comments.");
    // Reloading once the save is accepted brings record_ level with the server, so OverlayEnded
    // does not later mistake the saved comments for unsaved ones.
    PostExact("SaveSupervisionMobile", SaveBody(), [this] { Load(); });
  }

  void MarkCompleted() {
    if (Busy()) return;
    std::string employee = Comment(kEmployee), supervisor = Comment(kSupervisor);
    if (auto refused = CompletionRefusal(record_, employee, supervisor))
      return ShowSimpleAlert(refused->title, refused->text);
    // The supervisor's text is captured by value, so what gets sent is the text that passed the
    // check above, even if the employee save has to finish first.
    auto complete = [this, supervisor] {
      auto e = [](const std::string& v) { return platform::EscapeForServer(v); };
      PostExact("SaveSupervision",
                "SupervisionID=" + e(supervisionId_) + "&Comments=" + e(supervisor) +
                    "&SaveType=Supervisor&Status=Complete&Reason=&StaffIndex=" + e(State().StaffIndex.Text()),
                [] {
                  ShowToast2("Supervisions", "Supervision Updated.");
                  GoBack();
                });
    };
    // With the employee comment unchanged there is nothing to send first, and a single request
    // completes the supervision.
    if (employee == record_.EmployeeComment) return complete();
    PostExact("SaveSupervisionMobile", SaveBody(), [this, employee, complete] {
      // Recording the accepted comment means that if the completion is then refused, another tap
      // on "Mark Completed" goes straight to the completion instead of saving the same text again.
      record_.EmployeeComment = employee;
      complete();
    });
  }

  platform::Params LogParams() const {
    // The log overlay is given "ReadOnlyMode", while the action and question overlays are given
    // "ReadOnly"; the names are not interchangeable.
    return readOnly_ ? platform::MakeParams({{"SupervisionID", supervisionId_}, {"ReadOnlyMode", true}})
                     : platform::MakeParams({{"SupervisionID", supervisionId_}});
  }

  // Serves both the actions and the actions to carry over; the title is the category for the
  // former and the detail text for the latter.
  void OpenAction(const std::string& title, const std::string& id) {
    platform::Params p = platform::MakeParams({{"title", title}, {"ActionID", id}});
    if (readOnly_) p = platform::MakeParams({{"title", title}, {"ActionID", id}, {"ReadOnly", true}});
    Overlay("supervisionsAction", "fade", p);
  }

  void OpenQuestion(size_t i) {
    const double count = static_cast<double>(record_.questions.size());
    platform::Params p = platform::MakeParams({{"QuestionID", record_.questions.at(i).QuestionID},
                                               {"MaxQuestions", count},
                                               {"SupervisionID", supervisionId_}});
    if (readOnly_)
      p = platform::MakeParams({{"QuestionID", record_.questions.at(i).QuestionID},
                                {"MaxQuestions", count},
                                {"SupervisionID", supervisionId_},
                                {"ReadOnly", true}});
    Overlay("supervisionsQuestion", "fade", p);
  }

  void Overlay(const std::string& name, const std::string& effect, platform::Params params) {
    if (Busy()) return;
    OverlayShow(name, effect, std::move(params));
  }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    // The flag is cleared before the early return below, since Busy() would otherwise stay true
    // and block every save and overlay on this screen.
    s.OverlayShow = false;
    if (!s.ForceRefresh.Truthy()) return;
    // The request is used up here, so an overlay that closes later without asking for a refresh
    // does not cause one.
    s.ForceRefresh = false;
    if (!readOnly_) {
      // The fields are read before Load, because its reply rebuilds the screen and destroys them.
      // Only text that differs from the record is kept, so an untouched comment takes whatever the
      // reload brings.
      if (Comment(kEmployee) != record_.EmployeeComment) pendingEmployee_ = Comment(kEmployee);
      if (Comment(kSupervisor) != record_.SupervisorComment) pendingSupervisor_ = Comment(kSupervisor);
    }
    Load();
  }

  void Destroy() override { Discard(); }

  std::string supervisionId_;
  bool readOnly_ = false, asked_ = false;
  SupervisionDetail record_;
  // No value means nothing is waiting, which differs from an empty string: a comment the user has
  // erased but not saved comes back erased, not as the stored text.
  std::optional<std::string> pendingEmployee_, pendingSupervisor_;
  StaffTable actions_, questions_, carryOver_;
  DisplayObject view_;
};

platform::SceneRegistrar<SupervisionRecord> registrar("supervisionsMain");

}  // namespace
}  // namespace staff
