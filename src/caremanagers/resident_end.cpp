// One form for the end of a resident's stay and its undoing:
// "residentDeath" records a death (date, time and the official cause),
// "residentLeaving" a leaver (date, time and the reason) and
// "reactivateResident" makes a former resident active again (a reason
// only). The resident picker opens them with the chosen resident and they
// go back to it once saved; a refused or failed save keeps what was entered.
#include <string>

#include "caremanagers/form_look.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/replies.h"
#include "platform/scene.h"

namespace caremanagers {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// What tells the three screens apart. Texts hold "{Noun}" and "{NounL}" for
// the site's word for a resident.
struct EndKind {
  // The resident's name is appended to this, hence the colon and space at its end.
  const char* title;
  // Whether the form has a date and a time. It decides if dates are fetched, checked before
  // sending and put in the posted body.
  bool dated;
  // This and the time caption are shown as they stand, without going through Worded, so a "{Noun}"
  // in them would appear literally.
  const char* dateCaption;
  const char* timeCaption;
  const char* reasonCaption;
  const char* tooShort;
  const char* question;
  // The server command that ConfirmAndSave is given.
  const char* command;
  const char* done;
};

constexpr EndKind kDeath{
    "Record {Noun} Death: ",
    true,
    "Death Date:",
    "Death Time:",
    "Enter the official cause of death:",
    "Please enter the cause of death: -",
    "Are you sure the information entered is correct and that you want to process this record?",
    "ProcessDeath",
    "The record has been updated.",
};
// The values are matched to the fields by position, so a new field in EndKind needs its value at
// the same place in all three constants.
constexpr EndKind kLeaving{
    "Record {Noun} Leaving: ",
    true,
    "Event Date:",
    "Event Time:",
    "Enter reason for {NounL} leaving:",
    "Please enter a reason why the {NounL} is leaving.",
    "Are you sure the information entered is correct and that you want to process this leaver?",
    "ProcessLeaver",
    "The leaver process has completed.",
};
// With dated false the form never reaches BuildDated, the one place that shows the two captions,
// so they stay empty.
constexpr EndKind kReactivation{
    "Reactivate a {Noun}: ",
    false,
    "",
    "",
    "Enter reason for {NounL} reactivation:",
    "Please enter a reason why the {NounL} has been reactivated.",
    "Are you sure the information entered is correct and that you want to reactivate this {NounL}?",
    "ReactivateResident",
    "The {NounL} has been reactivated.",
};

// Puts the site's nouns into a text and returns the result; a text without marks comes back
// unchanged. The closing brace keeps "{Noun}" from matching inside "{NounL}".
std::string Worded(const std::string& text) {
  std::string out = text;
  for (auto [mark, word] : {std::pair<std::string, std::string>{"{NounL}", State().ResidentNounL.Text()},
                            {"{Noun}", State().ResidentNoun.Text()}}) {
    // The search goes on behind the inserted word, so a noun that held the mark itself could not
    // loop forever. In "Reactivate a {Noun}: " the mark is at 13; with "Resident" put in, the
    // search resumes at 21.
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + word.size()))
      out.replace(at, mark.size(), word);
  }
  return out;
}

// The reason must be longer than five bytes.
constexpr size_t kShortestReason = 6;
// The drop-down's value is set, read and cleared by this name, so all those calls must use the
// same one. The death and leaving forms share it.
constexpr const char* kDateList = "DatSelect";
constexpr double kCaptionRight = 300, kFieldLeft = 316;

// The kind is a template argument, so each of the three constants gives a screen class of its own,
// with no kind to pass or store at run time.
template <const EndKind& Kind>
class ResidentEnd final : public Screen {
  void Create(const Params& params) override {
    auto& s = State();
    clientId_ = platform::Field(params, "ClientID").Text();
    std::string name = platform::Field(params, "ClientName").Text();
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    // The name is added after the wording, so nothing in a resident's name is taken for a mark.
    View().Insert(form::TitleBar(Worded(Kind.title) + name));
    View().Insert(form::BottomBar("Process...", [this] { Process(); }));
  }

  // Fills in the form once the screen has fully appeared. The undated kind needs nothing from the
  // server and is built at once; the others wait for the list of dates.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    if (!Kind.dated) {
      BuildReason(200);
      Ready();
      return;
    }
    MakeNetworkCall(guard(), core::Holding([this](const NetworkResponseEvent& e) {
                      // Comes before the reply is judged, so an unusable reply passes through here
                      // too; the form then stays without its fields.
                      Ready();
                      if (!ReplyIsUsable(e)) return;
                      BuildDated(GetListDatasetFromResponse(DecodeReply(e.response), true));
                    }),
                    "BathDates");
  }

  void Destroy() override {
    CloseMultiLineEditor();
    DestroyMultiLineEdits();
    picker_.group.Remove();
    if (Kind.dated) {
      // The chosen date is kept under its name and not in this object. Left there, it would still
      // be found by the next form using that name, even one that received no dates.
      SuperDDRemoveListBox();
      ClearListValue(kDateList);
    }
  }

  // Builds the date, time and reason fields from the server's dates. A choice is a pair of value
  // and shown text, from columns 1 and 2; rows without a value are skipped, so an empty value in
  // Process means that no date is chosen.
  void BuildDated(const Rows& dates) {
    ChoiceList list;
    for (const Row& row : dates)
      if (!row[1].empty()) list.push_back({row[1], row[2]});
    double y = 170;
    View().Insert(form::Caption(Kind.dateCaption, kCaptionRight, y));
    View().Insert(form::FieldFrame(kFieldLeft, y, 300, form::kFieldHeight));
    View().Insert(SuperDropDown({.width = 300,
                                 .left = kFieldLeft,
                                 .y = y,
                                 .list = list,
                                 .name = kDateList,
                                 .fontSize = 16,
                                 .boxHeight = form::kFieldHeight,
                                 .modalTitle = Kind.dateCaption}));
    // The first date is the default. Without any the form cannot be sent:
    // there is no date to send.
    if (!list.empty())
      View().Insert(SetListValue({.name = kDateList,
                                  .value = list[0][0],
                                  .text = list[0][1].Text(),
                                  .x = kFieldLeft,
                                  .y = y,
                                  .fontSize = 16}));
    View().Insert(form::Caption(Kind.timeCaption, kCaptionRight, y + 56));
    // Opens the picker on release, and not during a network call. Returning true for each phase
    // marks the touch as handled.
    time_ = form::NewValueBox(kFieldLeft, y + 56, 120, [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy()) OpenTimePicker();
      return true;
    });
    // Starts at the present time, cut to five characters, the length of a time such as "14:05".
    time_.SetText(NowTimeText().substr(0, 5));
    View().Insert(time_.group);
    BuildReason(y + 120);
  }

  void BuildReason(double top) {
    DisplayObject caption = form::Caption(Worded(Kind.reasonCaption), 0, top);
    caption.SetAnchor(0, 0.5).SetX(kFieldLeft - 200);
    View().Insert(caption);
    // The area is placed by its middle: 30 below the caption's line plus half of its height of
    // 220. With top at 200 that gives 340, with 290 on a dated form 430.
    double left = kFieldLeft - 200, middle = top + 30 + 110;
    // The text area's own box is 10 larger than its text, from its left edge.
    View().Insert(form::FieldFrame(left, middle, 690, 230));
    MultilineEdit edit = MultilineLabelEdit({.text = "",
                                             .x = left,
                                             .y = middle,
                                             .width = 680,
                                             .height = 220,
                                             .fontSize = 16,
                                             .title = Worded(Kind.reasonCaption)});
    View().Insert(edit.group);
    reason_ = edit.number;
  }

  void OpenTimePicker() {
    // Removes a picker that is still open, so a second press on the time box does not stack two.
    picker_.group.Remove();
    picker_ = TimePicker({.x = 700, .y = 330, .listener = [this](const PickerPress& p) {
                            if (p.event.phase != TouchPhase::Ended || State().NetworkCallOn.Truthy()) return;
                            // The wheel is read before the picker goes. Releasing another of its
                            // buttons closes it and leaves the time as it was.
                            if (p.id == "DPOK") TakeTime();
                            picker_.group.Remove();
                          }});
    View().Insert(picker_.group);
  }

  void TakeTime() {
    std::string time = PickerTimeText(picker_.wheel);
    // A refused time leaves the box unchanged. The box therefore holds either the starting time or
    // one that passed this test, and Process does not check it again.
    if (!IsTime(time)) {
      ShowSimpleAlert("Time Not Selected", "Please check that you time is selected.");
      return;
    }
    time_.SetText(time);
  }

  // Checks the entries in turn, stopping at the first one missing, and then asks. Nothing is sent
  // before the question is answered with its first button.
  void Process() {
    if (State().NetworkCallOn.Truthy()) return;
    // "Heart" has five bytes and is refused, "Stroke" has six and passes.
    if (GetMultiLineText(reason_).size() < kShortestReason) {
      ShowSimpleAlert("Missing Information", Worded(Kind.tooShort));
      return;
    }
    if (Kind.dated && GetListValue(kDateList).Text().empty()) {
      ShowSimpleAlert("Missing Information", "Please choose the date.");
      return;
    }
    NativeReplaceQuestion(guard(), "Continue?", Worded(Kind.question), [this](const DialogAnswer& a) {
      if (a.index == 1) Post();
    });
  }

  void Post() {
    NetworkParamsBuilder body;
    body.Append("ClientID", clientId_);
    if (Kind.dated) {
      // The time is read back from the text on the screen, which is the one place the form keeps
      // it.
      body.Append("EndDate", GetListValue(kDateList).Text()).Append("EndTime", DisplayObject(time_.text).Text());
    }
    body.Append("EndReason", GetMultiLineText(reason_)).Append("CurrentStaffID", State().StaffIndex.Text());
    // The notice stays over the picker, which lists its residents afresh.
    // (Set field by field: the compiler cannot take this template's
    // designated initializers.)
    SaveOptions save;
    save.command = Kind.command;
    save.postData = body.postString();
    save.pageIsNoReply = true;
    save.savedTitle = "Process Complete";
    save.savedText = Worded(Kind.done);
    save.savedStays = true;
    save.failedTitle = kUnknownErrorTitle;
    save.failedText = kUnknownErrorText;
    ConfirmAndSave(std::move(save));
  }

  std::string clientId_;
  // The number BuildReason got for its text area, by which GetMultiLineText finds the text.
  int reason_ = 1;
  form::ValueBox time_;
  PickerPanel picker_;
};

// These objects register the screens while the program starts. Each name is the one by which the
// screen is opened, so it must match what the callers use.
platform::SceneRegistrar<ResidentEnd<kDeath>> death("residentDeath");
platform::SceneRegistrar<ResidentEnd<kLeaving>> leaving("residentLeaving");
platform::SceneRegistrar<ResidentEnd<kReactivation>> reactivation("reactivateResident");

}  // namespace
}  // namespace caremanagers
