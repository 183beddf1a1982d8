/*
 * Runs one visit to a one-resident record screen, from the opener's parameters to the posted
 * record. The Will phase draws the frame, and the Did phase gathers list requests and sends them
 * one after another, each reply starting the next. When the chain runs out, the form is built from
 * the dates and issues collected on the way. A save then passes the member's check, the date check
 * and an optional question before it is posted. form_ is the shared mark of progress: while it is
 * null, saving goes to SaveWithoutForm instead.
 */
#include "recording/resident_record_screen.h"

#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/lifetime.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kFooterTop = 700, kSaveRight = 995;

bool WholeNumber(const std::string& text) {
  // A lone "-" leaves no digits after start and is refused like the empty text; "-5" passes, "+5"
  // and "5.0" do not.
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == start) return false;
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool PlainText(const std::string& text) {
  // Empty text passes, so Plain sends "key=" for it. "&", "=", "%" and "+" all fail, which keeps a
  // value from ending its field or being read as an escape.
  for (char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' ||
                 c == '/' || c == ':' || c == '-';
    if (!plain) return false;
  }
  return true;
}

// "Record Behaviour for " with no name reads "Record Behaviour".
std::string TitleFor(const std::string& title, const std::string& name) {
  // The name is appended with nothing between, so the title must bring its own closing blank.
  std::string worded = Worded(title);
  if (!name.empty()) return worded + name;
  if (worded.ends_with(" for ")) worded.resize(worded.size() - 5);
  while (!worded.empty() && worded.back() == ' ') worded.pop_back();
  return worded;
}

}  // namespace

std::string Field(const std::string& key, const std::string& value) {
  return key + "=" + platform::EscapeForServer(value);
}

std::string Number(const std::string& key, const std::string& value) {
  // An empty value is not a whole number and takes the escaping branch.
  return key + "=" + (WholeNumber(value) ? value : platform::EscapeForServer(value));
}

std::string Plain(const std::string& key, const std::string& value) {
  return key + "=" + (PlainText(value) ? value : platform::EscapeForServer(value));
}

std::string IdList(const std::string& key, const std::string& value) {
  // An empty list finds no foreign character either and goes out as "key=".
  bool plain = value.find_first_not_of("0123456789,") == std::string::npos;
  return key + "=" + (plain ? value : platform::EscapeForServer(value));
}

std::string Fields(std::initializer_list<std::string> fields) {
  std::string body;
  // The separator depends on what is already joined: "a=1" and "b=2" give "a=1&b=2", with no "&"
  // in front. Nothing is escaped here, so the fields must come in ready to send.
  for (const auto& f : fields) body += (body.empty() ? "" : "&") + f;
  return body;
}

bool IsPositiveId(const std::string& text) {
  auto id = core::ReadNumber<long long>(text);
  // WholeNumber judges the whole text, so "12abc" is refused whatever ReadNumber makes of it; "0"
  // and "-5" fail the last test.
  return WholeNumber(text) && id && *id > 0;
}

std::optional<Alert> ResidentRecordScreen::NobodyToRecord() const {
  if (IsPositiveId(resident_.MCID)) return std::nullopt;
  return Alert{"No <ResidentNoun> Selected",
               "There is no <ResidentNounL> to record this for.  Please choose a <ResidentNounL> first."};
}

// Drawing waits for Show, which also runs when a kept screen is entered again.
void ResidentRecordScreen::Create(const core::Params&) { RemovePrevious(); }

RecordedResident ResidentRecordScreen::ResidentOf(const core::Params& params) const {
  return {.MCID = platform::Field(params, "ClientID").Text(),
          .ClientName = platform::Field(params, "ClientName").Text(),
          .ClientSex = platform::Field(params, "ClientSex").Text(),
          .RealClientID = platform::Field(params, "RealClientID").Text()};
}

void ResidentRecordScreen::Draw(const core::Params& params) {
  // A screen opened again while it was still kept starts afresh too, for
  // whoever it is opened for now.
  form_.reset();
  View().RemoveChildren();
  // The order matters to members: resident_ is filled before Opening runs, and Opening runs before
  // PersonName is asked for the title, so an override may build on what was read earlier.
  resident_ = ResidentOf(params);
  Opening(params);
  DisplayObject back = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
  back.SetFill(theme::kMist);
  View().Insert(back);
  // Inside the multi-record screen the host's header leads away, after
  // asking about the records still pending; a second one here would not.
  if (!State().multiRecordContext)
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  View().Insert(TitleBand(TitleFor(shape_.title, PersonName())));
  if (shape_.saveInFooter) DrawFooter();
  FrameDrawn();
}

DisplayObject ResidentRecordScreen::TitleBand(const std::string& text) const {
  DisplayObject band = platform::NewGroup();
  band.Insert(core::StandardDisplayBox({.color = shape_.band}));
  DisplayObject title =
      platform::NewText({.text = text, .font = "Arial-Bold", .size = shape_.titleSize, .color = shape_.titleColor});
  core::ResizeLabelForMaxWidth(title, 880);
  // Anchor 0 places the label by its left end, so short and long titles alike start at x 70.
  title.SetAnchor(0, 0.5).SetPosition(70, 110);
  band.Insert(title);
  return band;
}

DisplayObject ResidentRecordScreen::FooterSaveButton(std::function<void()> save) const {
  // A long caption widens the button towards the left; its right end stays.
  DisplayObject button = core::WideButton4(
      {.text = shape_.saveCaption, .listener = core::OnRelease(std::move(save)), .id = "save", .fitCaption = true});
  platform::Bounds b = button.ContentBounds();
  // The position is that of the centre, hence half the width is taken off: a button 200 wide is
  // centred at 895 and ends at 995. The 34 is half of the 68 high footer.
  button.SetPosition(kSaveRight - (b.xMax - b.xMin) / 2, kFooterTop + 34);
  return button;
}

void ResidentRecordScreen::DrawFooter() {
  // Rectangles are placed by their centre too: from 700 to 768 that is y 734 with height 68.
  DisplayObject footer =
      platform::NewRect(512, kFooterTop + (768 - kFooterTop) / 2, platform::kCanvasWidth, 768 - kFooterTop);
  footer.SetFill(theme::kBand);
  View().Insert(footer);
  View().Insert(FooterSaveButton([this] {
    // A tap while a network call is running is dropped, so a second tap cannot post the record
    // twice.
    if (!State().NetworkCallOn.Truthy()) Save();
  }));
}

void ResidentRecordScreen::Show(platform::Phase phase) {
  if (phase == platform::Phase::Will) return Draw(Parameters());
  if (phase != platform::Phase::Did) return;
  // The form is built from whatever these two hold, and a shape may ask for neither list. Without
  // clearing, a kept screen could offer the previous resident's rows.
  dates_.clear();
  issues_.clear();
  if (auto nobody = NobodyToRecord()) {
    // Nothing to fetch and nothing to save: only the way out works.
    Ready();
    return ShowAlert(*nobody);
  }
  // Comes before Lists is called, so what a member resets here is already fresh when it composes
  // its requests.
  Entered();
  std::vector<ListRequest> requests;
  ListRequest dates = {.command = "BathDates", .onReply = [this](const std::string& reply) {
                         dates_ = DateListRows(reply);
                         return true;
                       }};
  ListRequest issues = {
      .command = "HealthIssues",
      .parameters = {shape_.healthIssuesByClient ? resident_.RealClientID : resident_.MCID, shape_.healthIssueKind},
      .onReply = [this](const std::string& reply) {
        issues_ = HealthIssueChoices(reply);
        return true;
      }};
  bool asksIssues = !shape_.healthIssueKind.empty();
  std::vector<ListRequest> own = Lists();
  // From here the order of sending is fixed. With own requests A (beforeDates), B
  // (beforeHealthIssues) and C (no flag), the default shape sends A, dates, B, issues, C; with
  // healthIssuesFirst it is issues, A, dates, B, C. The three loops exclude each other, so each
  // own request goes in once. Moving an entry out leaves its bool flags readable, which the later
  // loops rely on.
  if (asksIssues && shape_.healthIssuesFirst) requests.push_back(issues);
  for (auto& r : own)
    if (r.beforeDates) requests.push_back(std::move(r));
  if (shape_.dates) requests.push_back(dates);
  for (auto& r : own)
    if (r.beforeHealthIssues && !r.beforeDates) requests.push_back(std::move(r));
  if (asksIssues && !shape_.healthIssuesFirst) requests.push_back(issues);
  for (auto& r : own)
    if (!r.beforeHealthIssues && !r.beforeDates) requests.push_back(std::move(r));
  RunLists(std::move(requests), 0);
}

void ResidentRecordScreen::RunLists(std::vector<ListRequest> requests, size_t next) {
  // An empty chain comes straight here and builds the form at once.
  if (next >= requests.size()) return BuildFormNow();
  // A copy, because the handlers below move the whole vector into their capture while the command
  // and parameters are still needed for the call.
  ListRequest request = requests[next];
  if (request.goesOnWhenRefused) {
    core::MakeNetworkCall(
        guard(),
        [this, requests = std::move(requests), next,
         onReply = request.onReply](const core::NetworkResponseEvent& e) mutable {
          // A refused reply skips onReply and falls through to the next request. Only a usable
          // reply whose handler returns false ends the chain, and then neither the form is built
          // nor Ready called from here.
          if (core::ReplyIsUsable(e) && onReply && !onReply(e.response)) return;
          RunLists(std::move(requests), next + 1);
        },
        request.command, request.parameters);
    return;
  }
  // Ready is left to BuildFormNow at the end of the chain, so a single link asks with ready off.
  FetchText(request.command, request.parameters,
            [this, requests = std::move(requests), next, onReply = request.onReply](const std::string& reply) mutable {
              if (onReply && !onReply(reply)) return;
              RunLists(std::move(requests), next + 1);
            },
            {.ready = false});
}

void ResidentRecordScreen::BuildFormNow() {
  form_ = std::make_unique<RecordForm>(View(), dates_, issues_);
  // The save handler and caption are set before BuildForm, since a member may place the save
  // button while building. The handler ignores taps during a call just as the footer button does.
  form_->onSave = [this] {
    if (!State().NetworkCallOn.Truthy()) Save();
  };
  form_->saveCaption = shape_.saveCaption;
  BuildForm(*form_);
  Ready();
}

void ResidentRecordScreen::Save() {
  // A form that never came (a refused start-up) has nothing to save.
  if (!form_) return SaveWithoutForm();
  SaveTapped();
  // The first obstacle ends the save, so one alert is shown at a time, the member's own before the
  // missing date.
  if (auto alert = Check()) return ShowAlert(*alert);
  if (shape_.dates && !form_->HasDate())
    return ShowAlert({"No Date Available", "There is no date to record this against.  Please try again later."});
  // The title alone decides: a question with text but no title is not asked.
  if (shape_.question.title.empty()) return PostRecord();
  Asking(true);
  platform::Guard g = guard();
  core::NativeReplaceQuestion(g, Worded(shape_.question.title), Worded(shape_.question.text),
                              [this](const core::DialogAnswer& answer) {
                                Asking(false);
                                // Any answer other than index 1 leaves the form as it is, ready
                                // for another save.
                                if (answer.index == 1) PostRecord();
                              });
}

void ResidentRecordScreen::PostRecord() {
  // The answer to the question arrives later, and Destroy or a new Draw may have dropped the form
  // meanwhile.
  if (!form_) return;
  // What follows a save depends on two settings. With afterSave empty the screen steps back;
  // otherwise goBack is off and onSaved loads the next screen. With savedAlert the title passed on
  // is blank and onSaved shows the alert itself. onSaved holds copies of its texts and does not
  // use this screen.
  ConfirmAndSave({.command = shape_.saveCommand,
                  .postData = SaveFields(*form_),
                  .holds = shape_.haltWhileSaving,
                  .successWords = {shape_.successWord},
                  .savedTitle = shape_.savedAlert ? "" : shape_.savedTitle,
                  .savedText = Worded(shape_.savedText),
                  .goBack = shape_.afterSave.empty(),
                  .onSaved =
                      [next = shape_.afterSave, alert = shape_.savedAlert ? shape_.savedTitle : "",
                       text = Worded(shape_.savedText)](const std::string&) {
                        if (!alert.empty()) core::ShowSimpleAlert(alert, text);
                        if (!next.empty())
                          core::LoadScreen(next, {.effect = "slideLeft", .time = 800, .skipPush = true});
                      },
                  .failedTitle = Worded(shape_.saveFailed.title),
                  .failedText = Worded(shape_.saveFailed.text),
                  .onFailed = [this] { SaveRefused(); }});
}

void ResidentRecordScreen::Destroy() { form_.reset(); }

void ResidentRecordScreen::OverlayEnded(const std::string&) {
  State().OverlayShow = false;
  // An overlay can end before the lists have come or after a refused start, when there is no form
  // to tell.
  if (form_) form_->ReviewEnded();
}

}  // namespace recording
