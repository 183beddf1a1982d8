// A supervisor's way into supervisions, behind a password of their own that
// the home keeps: the first visit creates it, after each start of the client
// it is asked for once (then checked quietly from memory), and it can be
// changed. Behind it, the supervisions the signed-in member runs, current or
// historic, with a search; a row opens its record.
//
// The lists load on the screen's ordered load. The password check before
// them stays a chain of its own: whether the second request goes, and with
// which password, hangs on the person's answer in the panel, which may be
// refused and typed again any number of times, or turn into the creation
// of a password (a save); no fixed list of steps describes that.
//
// The password lives in the session only (SupervisionPassword): never
// shown, never written to a file or a log. It travels as the check
// command's second parameter, as the home asks, and the link writes no
// address or body anywhere, the error screen included.
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/nested_replies.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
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

constexpr const char* kPasswordField = "supervisionPassword";
constexpr const char* kSearchField = "supervisionSearch";
constexpr double kListTop = 206, kListBottom = 680;

struct PanelText {
  const char* prompt;
  const char* second;
};
constexpr PanelText kPanels[] = {{"Please enter your password to access Supervisions:", "Enter"},
                                 {"Please create a password to begin using supervisions:", "Create"},
                                 {"Please enter your new password:", "Next"}};

class SupervisionsHome final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox({.color = theme::kFamilyBand}));
    title_ = PlacedText("Supervisions Home",
                        {.x = 64, .y = 110, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5});
    View().Insert(title_);
    foot_ = FootBar({.buttons = {{.caption = "Change Password", .act = [this] { ChangePassword(); }},
                                 {.caption = "Historic", .act = [this] { SwitchMode(); }, .id = "listMode"}}});
    View().Insert(foot_);
    Ready();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    FetchText("SupervisionsCheckPasswordExists", {State().StaffIndex.Text()}, [this](const std::string& reply) {
      if (reply == "NoPassword") return OpenPanel(PasswordMode::Create);
      if (reply != "HasPassword") return;
      if (State().SupervisionPassword.Text().empty()) return OpenPanel(PasswordMode::Enter);
      Check(State().SupervisionPassword.Text(), false);
    });
  }

  // --- The password panel ---
  void OpenPanel(PasswordMode mode) {
    ClosePanel();
    mode_ = mode;
    if (mode == PasswordMode::Enter) State().SupervisionPassword = "";
    panel_ = platform::NewGroup();
    panel_.Insert(FadeScreen());
    panel_.Insert(DialogPanel(512, 330, 620, 260));
    const PanelText& text = kPanels[static_cast<int>(mode)];
    panel_.Insert(PlacedText(
        text.prompt, {.x = 232, .y = 250, .size = 18, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    CoolEdit(
        {.x = 232, .y = 292, .width = 560, .fontSize = 18, .id = kPasswordField, .group = panel_, .type = "password"});
    panel_.Insert(WideButton({.text = "Cancel",
                              .listener = OnRelease([this] { Cancel(); }),
                              .id = "panelCancel",
                              .x = 380,
                              .y = 400,
                              .fontSize = 17,
                              .width = 180,
                              .height = 48}));
    panel_.Insert(WideButton({.text = text.second,
                              .listener = OnRelease([this] { Confirm(); }),
                              .id = "panelConfirm",
                              .x = 644,
                              .y = 400,
                              .fontSize = 17,
                              .width = 180,
                              .height = 48}));
    View().Insert(panel_);
  }

  void ClosePanel() {
    CoolEdit_Destroy(kPasswordField);
    panel_.Remove();
    panel_ = DisplayObject();
  }

  std::string Typed() const { return CoolEdit_GetHandle(kPasswordField) ? CoolEdit_GetText(kPasswordField) : ""; }

  void Cancel() {
    if (mode_ == PasswordMode::Change) return ClosePanel();
    GoBack();
  }

  void Confirm() {
    if (State().HaltNav.Truthy() || State().NetworkCallOn.Truthy()) return;
    std::string typed = Typed();
    if (mode_ == PasswordMode::Enter) return Check(typed, true);
    if (auto refused = NewPasswordRefusal(mode_, typed)) return ShowSimpleAlert(refused->title, refused->text);
    std::string old = mode_ == PasswordMode::Change ? State().SupervisionPassword.Text() : "";
    if (mode_ == PasswordMode::Change && old.empty()) return;
    const bool creating = mode_ == PasswordMode::Create;
    // Only exactly "SUCCESS" takes the password; any other answer leaves
    // the panel open as it is.
    ConfirmAndSave({.command = "SupervisionsUpdatePassword",
                    .postData = "StaffID=" + platform::EscapeForServer(State().StaffIndex.Text()) + "&OldPass=" +
                                platform::EscapeForServer(old) + "&NewPass=" + platform::EscapeForServer(typed),
                    .holds = true,
                    .accepted = [](const std::string& reply) { return reply == "SUCCESS"; },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this, typed, creating](const std::string&) {
                          State().SupervisionPassword = typed;
                          ClosePanel();
                          if (creating) return FirstLoad();
                          ShowSimpleAlert("Password", "Password Updated Successfully!");
                        },
                    .onRefused = [](const std::string&) {}});
  }

  // A typed entry, or the password remembered since the client started.
  void Check(const std::string& password, bool typed) {
    MakeNetworkCall(guard(), Holding([this, password, typed](const NetworkResponseEvent& e) {
                      if (!ReplyArrived(e)) return;
                      if (e.response == "VALID") {
                        State().SupervisionPassword = password;
                        ClosePanel();
                        return FirstLoad();
                      }
                      if (!typed) return OpenPanel(PasswordMode::Enter);
                      ShowSimpleAlert("Password", "Password Incorrect, try again.");
                    }),
                    "SupervisionsCheckPassword", {State().StaffIndex.Text(), password});
  }

  void ChangePassword() {
    if (!accepted_ || State().HaltNav.Truthy() || State().NetworkCallOn.Truthy()) return;
    OpenPanel(PasswordMode::Change);
  }

  // --- The lists ---
  void FirstLoad() {
    accepted_ = true;
    Load(false, "");
  }

  void SwitchMode() {
    if (!accepted_ || State().HaltNav.Truthy() || State().NetworkCallOn.Truthy()) return;
    Load(!historic_, "");
  }

  void Search() {
    if (!accepted_ || State().HaltNav.Truthy() || State().NetworkCallOn.Truthy()) return;
    Load(historic_, CoolEdit_GetHandle(kSearchField) ? CoolEdit_GetText(kSearchField) : "");
  }

  // A list on the screen's ordered load. "FAILED" is the home's word that
  // it has none to give: the list stays as it was, without an alert.
  void Load(bool historic, const std::string& term) {
    LoadInOrder(
        {.steps = {{.command = historic ? "GetSupervisorHistoricSupervisions" : "GetSupervisorCurrentSupervisions",
                    .parameters =
                        [term] {
                          return std::vector<std::string>{State().StaffIndex.Text(), term};
                        },
                    .read =
                        [this, historic](const std::string& reply) {
                          if (reply == "FAILED") return false;
                          historic_ = historic;
                          rows_ = CutDataSet(reply);
                          return true;
                        }}},
         .done = [this] {
           if (!searchShown_) DrawSearch();
           DrawList();
         }});
  }

  void DrawSearch() {
    searchShown_ = true;
    CoolEdit_Destroy(kSearchField);
    CoolEdit(
        {.x = 560, .y = 172, .width = 260, .fontSize = 17, .id = kSearchField, .group = View(), .type = "restrict"});
    View().Insert(WideButton({.text = "Search",
                              .listener = OnRelease([this] { Search(); }),
                              .id = "search",
                              .x = 910,
                              .y = 172,
                              .fontSize = 17,
                              .width = 150,
                              .height = 44}));
  }

  void DrawList() {
    title_.SetText(historic_ ? "Supervisions Home - Historic Supervisions"
                             : "Supervisions Home - Current Supervisions");
    subtitle_.Remove();
    subtitle_ = PlacedText("View and manage supervisions you're assigned",
                           {.x = 40, .y = 172, .size = 16, .color = theme::kSoftInk, .anchorY = 0.5});
    View().Insert(subtitle_);
    SetModeButton();
    std::vector<TableRow> cells;
    for (const Row& r : rows_) {
      if (historic_) {
        cells.push_back(
            {"Employee: " + r[3] + "\nRole: " + r[4] + "\nTarget Date: " + r[2], "", "Images/goodIcon2.png"});
        continue;
      }
      cells.push_back({"Employee: " + r[4] + "\nRole: " + r[5] + "\nTarget Date: " + r[3] +
                           "\nCompletion Percentage: " + r[6] + "\nCurrent Status: " + r[2],
                       r.Int(7) > 0 ? "New Activity!" : "", SupervisionListPicture(r[2])});
    }
    table_.Show(View(),
                {.top = kListTop,
                 .height = kListBottom - kListTop,
                 .columns = {{"Supervision Detail:", 640, false, false, !historic_},
                             {"", 160, false, true},
                             {"Status:", 144, true}},
                 .rowHeight = historic_ ? 84.0 : 124.0,
                 .onTap = [this](size_t row) { Open(row); }},
                cells);
  }

  void SetModeButton() {
    foot_.Remove();
    foot_ = FootBar(
        {.buttons = {
             {.caption = "Change Password", .act = [this] { ChangePassword(); }},
             {.caption = historic_ ? "Current" : "Historic", .act = [this] { SwitchMode(); }, .id = "listMode"}}});
    View().Insert(foot_);
  }

  void Open(size_t row) {
    if (row >= rows_.size() || State().HaltNav.Truthy() || State().NetworkCallOn.Truthy()) return;
    platform::Params params = platform::MakeParams({{"SupervisionID", rows_[row + 1][1]}});
    if (historic_) params = platform::MakeParams({{"SupervisionID", rows_[row + 1][1]}, {"Historic", true}});
    LoadScreen("supervisionsMain", {.effect = "slideLeft", .params = params});
  }

  void Destroy() override {
    CoolEdit_Destroy(kSearchField);
    CoolEdit_Destroy(kPasswordField);
    table_.Remove();
  }

  bool asked_ = false, accepted_ = false, historic_ = false, searchShown_ = false;
  PasswordMode mode_ = PasswordMode::Enter;
  Rows rows_;
  StaffTable table_;
  DisplayObject title_, subtitle_, foot_, panel_;
};

platform::SceneRegistrar<SupervisionsHome> registrar("supervisionsHome");

}  // namespace
}  // namespace staff
