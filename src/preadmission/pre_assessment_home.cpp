// The scene "PreAssessment_Home": the prospective residents whose
// pre-admission assessment is under way, with the ways to add one (from
// scratch or from an enquiry), remove one, open one in the care plan's
// screens, and process one into an admission. Entering it puts the care
// plan into assessment mode; going home or choosing a real resident takes
// it out again. It works offline too, on the assessments taken offline,
// and going back online sends what was saved meanwhile first.
#include <string>
#include <vector>

#include "caremanagers/form_look.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/offline/offline.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "preadmission/pre_assessment_add_form.h"
#include "preadmission/pre_assessment_rows.h"

namespace preadmission {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;

// What shows which mode the device works in: the word's colours.
constexpr platform::Color kOnlineInk = theme::kAccent, kOfflineInk = theme::kDone;

// The heading takes the first 40 units of the list, so the rows begin at y = 226 and have 453
// units of height. Nine rows of 50 show whole, and more have to be scrolled to.
constexpr double kModeY = 152, kListTop = 186, kHeadingHeight = 40, kListBottom = 680, kRowHeight = 50;
constexpr double kListLeft = 40, kListWidth = 944;
// The columns' left edges within the list.
constexpr double kColumns[] = {16, 300, 560, 790};
constexpr double kBarY = 728;

// Read from the state at each use and not stored, so a change of mode holds for the next action
// without telling this screen.
bool Offline() { return Is(State().WorkingOffline, 1); }

// Serves the heading and the rows alike, which keeps their columns aligned. A long text is fitted
// to the column's width so that it doesn't run into the next one.
DisplayObject Cell(const std::string& text, double left, double y, bool heading, double width) {
  DisplayObject t = platform::NewText({.text = text,
                                       .font = heading ? "Arial-Bold" : "Arial",
                                       .size = heading ? 16.0 : 17.0,
                                       .color = heading ? theme::kInkOnDark : theme::kInk});
  ResizeLabelForMaxWidth(t, width);
  t.SetAnchor(0, 0.5).SetPosition(left, y);
  return t;
}

// Create draws the parts that stay, Show the parts that change, and Load fills the table from the
// home's replies. The buttons at the foot act on selected_, the row last touched; a successful
// save goes through Send and ends in a new Load, which clears that selection.
class PreAssessmentHome final : public Screen {
  void Create(const platform::Params&) override {
    auto& s = State();
    RemovePrevious();
    DisplayObject page = platform::NewRect(512, 384, 1024, 768);
    page.SetFill(theme::kPage);
    View().Insert(page);
    // Offline only help is offered: the other screens need the server.
    View().Insert(CreateStandardHeader({.buttonSet = Offline() ? std::nullopt : std::optional<int>(1),
                                        .staffName = s.StaffName.Text(),
                                        .hideBack = true}));
    View().Insert(caremanagers::form::TitleBar("Your Pre-Assessment " + s.ResidentPlural.Text()));
    DisplayObject mode =
        platform::NewText({.text = "Current Mode:", .font = "Arial-Bold", .size = 18, .color = theme::kInk});
    mode.SetAnchor(0, 0.5).SetPosition(kListLeft, kModeY);
    View().Insert(mode);
  }

  void Show(platform::Phase phase) override {
    // The phases before and after this one are ignored, so the lists are asked for once per entry
    // and not once per phase.
    if (phase != platform::Phase::Did) return;
    State().AssessmentMode = 1;
    DrawMode();
    // The table must exist before Load, because the last reply fills it through list_.
    DrawList();
    DrawButtons();
    Load();
  }

  // The form keeps fields and choices by name in the toolkit, so it is closed here explicitly.
  // Close does nothing when no form is open.
  void Destroy() override { form_.Close(); }

  // The mode, and the button that changes it.
  void DrawMode() {
    // Runs again after the device has gone online, so the old word and button are removed as one
    // group before new ones are drawn.
    mode_.Remove();
    mode_ = platform::NewGroup();
    View().Insert(mode_);
    bool offline = Offline();
    DisplayObject word = platform::NewText({.text = offline ? "Offline" : "Online",
                                            .font = "Arial-Bold",
                                            .size = 18,
                                            .color = offline ? kOfflineInk : kOnlineInk});
    word.SetAnchor(0, 0.5).SetPosition(kListLeft + 140, kModeY);
    mode_.Insert(word);
    mode_.Insert(WideButton4({.text = offline ? "Back Online" : "Take Offline",
                              .listener = OnRelease([this, offline] {
                                if (State().NetworkCallOn.Truthy()) return;
                                offline ? AskBackOnline() : TakeOffline();
                              }),
                              .id = "mode",
                              .x = kListLeft + 320,
                              .y = kModeY}));
  }

  static void TakeOffline() {
    ShowSimpleAlert("Working Offline",
                    "The ability to work offline is not yet working.  It will be introduced in a future update.");
  }

  void AskBackOnline() {
    ShowSimpleQuestion(guard(), "Back Online",
                       "Are you sure you want to go back online?  You need to be connected for this to work?",
                       [this](const DialogAnswer& a) {
                         // Button 1 is the confirming answer, as in the other questions of this
                         // screen; with a different answer nothing is sent and the mode stays.
                         if (a.button == 1) GoOnline();
                       });
  }

  // What was saved offline is sent first; the device goes online only once
  // the home has taken all of it, and otherwise stays offline with what is
  // left still queued.
  void GoOnline() {
    ForceOnline(guard(), [this](const OnlineResult& result) {
      if (!result.online) {
        ShowSimpleAlert("Still Offline", "Not everything saved while offline could be sent (" +
                                             std::to_string(result.kept) +
                                             " still to send), so this device is still working offline.  "
                                             "Please try again once you are connected.");
        // Leaves before DrawMode, so the word and the button still show the offline mode, and the
        // user can try again with the same button.
        return;
      }
      DrawMode();
      // What was sent may have changed the home's lists, so they are read again. With nothing sent
      // the table already shown is kept, and so is the selection.
      if (result.sent > 0) Load();
    });
  }

  void DrawList() {
    listLayer_.Remove();
    listLayer_ = platform::NewGroup();
    View().Insert(listLayer_);
    DisplayObject frame =
        platform::NewRect(kListLeft + kListWidth / 2, (kListTop + kListBottom) / 2, kListWidth, kListBottom - kListTop);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    listLayer_.Insert(frame);
    DisplayObject heading =
        platform::NewRect(kListLeft + kListWidth / 2, kListTop + kHeadingHeight / 2, kListWidth, kHeadingHeight);
    heading.SetFill(theme::kListHeading);
    listLayer_.Insert(heading);
    const char* headings[] = {"Potential Client Name", "Contact Name", "Contact Details", "Date Added"};
    for (size_t i = 0; i < 4; ++i)
      listLayer_.Insert(
          Cell(headings[i], kListLeft + kColumns[i], kListTop + kHeadingHeight / 2, true, ColumnWidth(i)));
    // The table lies 1 unit inside the frame on the left, right and bottom, which leaves the
    // frame's line visible. Its rows are drawn by Render when the table asks for them and are not
    // built here.
    list_ = CreateListView({.left = kListLeft + 1,
                            .top = kListTop + kHeadingHeight,
                            .width = kListWidth - 2,
                            .height = kListBottom - kListTop - kHeadingHeight - 1,
                            .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                            .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); },
                            .noLines = true});
    listLayer_.Insert(list_.View());
  }

  // A column ends 16 units before the next one starts: the first is 300 - 16 - 16 = 268 wide. The
  // last has no next column and is measured to the edge of the list, 944 - 790 - 16 = 138.
  static double ColumnWidth(size_t column) {
    double next = column + 1 < std::size(kColumns) ? kColumns[column + 1] : kListWidth;
    return next - kColumns[column] - 16;
  }

  void Fill() {
    // The selection is a position and not an id. After a reload the same position may hold another
    // person, so it is dropped before the rows are built anew.
    selected_.reset();
    list_.DeleteAllRows();
    // A row carries nothing but its height; Render finds its assessment by the row's index, so
    // there must be as many rows as assessments, in the same order.
    for (size_t i = 0; i < assessments_.size(); ++i) list_.InsertRow({.height = kRowHeight});
  }

  void Render(const platform::TableRow& row) {
    // The table counts its rows from 1 and the vector from 0. An index of 0 would wrap round to a
    // huge number, which the next check turns away along with rows past the end.
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= assessments_.size()) return;
    const PreAssessmentSummaryRow& r = assessments_[i];
    // Comparing the optional with a number is false while nothing is selected, so no row is marked
    // then.
    bool chosen = selected_ == i;
    DisplayObject group = row.group;
    DisplayObject ground = platform::NewRect(row.width / 2, row.height / 2, row.width, row.height);
    ground.SetFill(chosen ? theme::kChosen : platform::colors::kWhite);
    group.Insert(ground);
    const std::string cells[] = {r.clientName, r.keyContact, r.contactNumber, r.dateAdded};
    // The table begins 1 unit to the right of the list's edge. Taking that unit off puts the cells
    // exactly under their headings.
    for (size_t c = 0; c < 4; ++c) group.Insert(Cell(cells[c], kColumns[c] - 1, row.height / 2, false, ColumnWidth(c)));
    group.Insert(platform::NewLine({{0, row.height - 0.5}, {row.width, row.height - 0.5}}, theme::kListLine, 1));
  }

  void Touched(const platform::RowTouchEvent& e) {
    // Acts on the release, so touches in other phases don't select. During a network call the
    // selection is frozen, since the list may be about to change.
    if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
    size_t i = static_cast<size_t>(e.row.index - 1);
    if (i >= assessments_.size()) return;
    selected_ = i;
    // Has the rows drawn again, which moves the mark from the old row to the new one. Fill is not
    // used for this, because it would clear the selection just made.
    list_.ReloadData();
  }

  void DrawButtons() {
    buttons_.Remove();
    std::vector<core::FootButton> buttons;
    struct Action {
      const char* caption;
      double x;
      // Holding the action as a pointer to a method lets the four buttons share one listener, with
      // the check for a raised guard in one place.
      void (PreAssessmentHome::*act)();
    };
    for (const Action& a :
         {Action{"Process", 130, &PreAssessmentHome::Process}, Action{"Remove", 300, &PreAssessmentHome::Remove},
          Action{"View/Edit", 724, &PreAssessmentHome::ViewEdit}, Action{"Add New", 894, &PreAssessmentHome::AddNew}}) {
      // Copied out of the loop's element, since the table of actions is gone by the time a button
      // is pressed and a reference to it would dangle.
      auto act = a.act;
      buttons.push_back({.caption = a.caption,
                         .act =
                             [this, act] {
                               if (!State().GuardUp()) (this->*act)();
                             },
                         .x = a.x,
                         .width = 0,
                         .height = 0,
                         .fitCaption = false});
    }
    buttons_ = core::FootBar({.buttons = std::move(buttons),
                              .y = kBarY,
                              .color = theme::kMist,
                              .line = theme::kLine,
                              .style = core::ButtonStyle::Wide4});
    View().Insert(buttons_);
  }

  // The three lists, each asked for once the one before has come; a refused
  // one stops there with what has come so far.
  // The lists come one after another; each request holds the screen until
  // its reply, and the last frees it.
  void Load() {
    Fetch("GetPreAssessmentSummary", {}, core::Holding([this](const Rows& summary) {
            // The old entries are dropped when the reply arrives and not when it is asked for, so
            // the table still has its data while the request runs.
            assessments_.clear();
            for (const Row& row : summary) assessments_.push_back(PreAssessmentSummaryRow::From(row));
            Fetch("GetPreAssessmentEnquries", {}, core::Holding([this](const Rows& enquiries) {
                    lists_.enquiries.clear();
                    for (const Row& row : enquiries) lists_.enquiries.push_back(PreAssessmentEnquiryRow::From(row));
                    Fetch("GetAvailableCareServicesGroups", {State().StaffIndex.Text()}, [this](const Rows& groups) {
                      lists_.groups.clear();
                      for (const Row& row : groups) lists_.groups.push_back(CareServiceGroupRow::From(row));
                      // The table is built again after the third reply, when the lists that the
                      // form needs have come as well. Process, Remove and Add New reach this point
                      // again after a successful save.
                      Fill();
                    });
                  }),
                  {.ready = false});
          }),
          {.ready = false});
  }

  // Gives the chosen row, or tells the user to choose one and returns null. The pointer leads into
  // assessments_ and ends with the next reload, so callers must not keep it across a question or a
  // request.
  const PreAssessmentSummaryRow* Selected(const std::string& verb) const {
    if (selected_ && *selected_ < assessments_.size()) return &assessments_[*selected_];
    ShowSimpleAlert("No Assessment Selected", "Please select an assessment to " + verb + ".");
    return nullptr;
  }

  // True means that the caller has to stop, and the user has then already been told why.
  static bool OnlineOnly() {
    if (!Offline()) return false;
    ShowSimpleAlert("Online Only Function", "This operation is only available if you are online.");
    return true;
  }

  void Process() {
    const PreAssessmentSummaryRow* row = Selected("process");
    // The selection is checked first. Without one the second test isn't reached, so the user sees
    // one alert and not two.
    if (!row || OnlineOnly()) return;
    // The id is copied because the answer comes later, after this method has returned, and the row
    // may have been replaced by then.
    std::string id = row->assessmentId;
    ShowSimpleQuestion(guard(), "Process Assessment", "Are you sure you want to try and process this assessment?",
                       [this, id](const DialogAnswer& a) {
                         if (a.button == 1) Post("ProcessAssessment", id);
                       });
  }

  void Remove() {
    const PreAssessmentSummaryRow* row = Selected("remove");
    if (!row || OnlineOnly()) return;
    // Copied for the same reason as in Process: the listener must not hold on to the row.
    std::string id = row->assessmentId;
    ShowSimpleQuestion(guard(), "Remove Assessment", "Are you sure you want to remove this assessment?",
                       [this, id](const DialogAnswer& a) {
                         if (a.button == 1) Post("RemovePreAssessment", id);
                       });
  }

  void ViewEdit() {
    const PreAssessmentSummaryRow* row = Selected("edit");
    if (!row) return;
    // The assessment's id takes the place of a resident's id and must be set before the next
    // screen loads. There is no online check on this path, so viewing and editing stay open to
    // offline work.
    State().ClientID = row->assessmentId;
    LoadScreen("carePlan_personalDetails2", {.effect = "slideLeft"});
  }

  void AddNew() {
    // The form receives the lists as last loaded and copies them. Before the replies have come
    // they are empty, and so are the form's enquiry and group choices. A press while the form is
    // open changes nothing.
    form_.Open(View(), lists_, [this](const std::string& body) { Send("AddNewPreAssessmentClient", body); });
  }

  // Processing and removing send the same two fields and differ in the command alone.
  void Post(const std::string& command, const std::string& assessmentId) {
    NetworkParamsBuilder body;
    body.Append("AssessmentID", assessmentId).Append("StaffID", State().StaffIndex.Text());
    Send(command, body.postString());
  }

  // The one judgement of the three saves: the home's "COMPLETED".
  void Send(const std::string& command, const std::string& body) {
    ConfirmAndSave({.command = command,
                    .postData = body,
                    .pageIsNoReply = true,
                    .successWords = {"COMPLETED"},
                    .savedText = "Your changes have been saved.",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          // Closed before the reload. After processing or removing no form is open
                          // and the call does nothing; when the save fails this isn't reached, so
                          // an open form keeps its entries.
                          form_.Close();
                          Load();
                        },
                    .failedTitle = kUnknownErrorTitle,
                    .failedText = kUnknownErrorText});
  }

  // Three groups, so that mode, list and buttons can each be removed and drawn again without
  // touching the others.
  DisplayObject mode_, listLayer_, buttons_;
  platform::TableView list_;
  std::vector<PreAssessmentSummaryRow> assessments_;
  AddAssessmentForm::Lists lists_;
  // Counts from 0 into assessments_, unlike the table's own row index, and is empty while nothing
  // is chosen.
  std::optional<size_t> selected_;
  // Part of the screen, so the callback that AddNew hands over may hold this screen's pointer.
  AddAssessmentForm form_;
};

platform::SceneRegistrar<PreAssessmentHome> registrar("PreAssessment_Home");

}  // namespace
}  // namespace preadmission
