// Records one incident or accident in three steps: what, when and where;
// who was involved and who saw it; what happened, what should be learnt
// and what follows. It may be red-flagged and flagged for the next care
// review, and a resident's incident can lead straight on to a new health
// issue for them.
#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/red_flags.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/time_field.h"
#include "incidents/incident_form_parts.h"
#include "incidents/incident_lists.h"
#include "platform/clock/calendar_clock.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace incidents {
namespace {

using core::OnRelease;
using core::State;
using platform::DisplayObject;

// The toolkit keeps a list's choice under its name, not in the screen. The same name must be used
// to make the list, to read it in Body and to clear it in Destroy.
constexpr const char* kRedFlagField = "txtRedFlag";
constexpr const char* kDateField = "txtDate";
// The form covers 120 to 680, and the bar, 88 high and centred on 724, takes 680 to 768, so the
// two meet without overlapping.
constexpr double kFormTop = 120, kFormHeight = 560, kBarY = 724;
// Two halves of 450 with a gap of 40, both ending where the full width ends: 520 + 450 = 30 + 940
// = 970.
constexpr double kLeft = 30, kRight = 520, kHalf = 450, kFull = 940;
// The long texts' places in the multi-line registry.
constexpr int kDescription = 1, kRecommendations = 2, kEmployerNotes = 3;

// dd/mm/yyyy of the day that many days before today.
std::string DaysAgo(int days) {
  std::tm tm = platform::LocalCalendar();
  // The day may drop to 0 or below; mktime carries it back into the month before. 3 March less 5
  // days gives day -2, which becomes 26 February in a year without a leap day.
  tm.tm_mday -= days;
  // Noon keeps the date steady: an hour gained or lost when the clocks change cannot push it over
  // midnight.
  tm.tm_hour = 12;
  // Called for what it does to tm and not for its result. Without it the text below could show a
  // day such as -2.
  std::mktime(&tm);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return buffer;
}

// The 60 days an incident may be dated: today first.
core::ChoiceList IncidentDates() {
  core::ChoiceList dates;
  // Counts from 0 to 59, so the oldest day offered is 59 days back.
  for (int back = 0; back < 60; ++back) {
    std::string day = DaysAgo(back);
    // Each choice is a value and its wording. The value is the real date even where the wording is
    // "Today" or "Yesterday", because Body sends the value.
    dates.push_back({day, back == 0 ? "Today" : back == 1 ? "Yesterday" : day});
  }
  return dates;
}

// Values sent unescaped when they are plain ids, escaped otherwise, so that
// no reply's value can add a field of its own.
std::string Plain(const std::string& value) {
  // Letters, digits, commas and hyphens pass, so "12,15" goes out as it is, while "12&a=1" is
  // escaped whole. The cast is needed because isalnum is undefined for negative char values.
  for (char c : value)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ',' || c == '-')) return platform::EscapeForServer(value);
  // Nothing chosen goes out as "0" and not as an empty field.
  return value.empty() ? "0" : value;
}

// Create puts up the frame, Show fetches what the form depends on, and Build fills the form in and
// sets built_. From then on Save runs Check, FirstFault, Post and Saved in that order, each going
// on only if the one before allows it. The answers stay in the fields and the toolkit's lists
// until Body gathers them; only the switches are copied into members as they change.
class RecordIncident final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    auto& s = State();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    DisplayObject title = platform::NewRect(512, 92, 1024, 52);
    title.SetFill(theme::kBand);
    View().Insert(title);
    DisplayObject icon = platform::NewImage("Images/IncidentIcon.png", 40, 40);
    icon.SetPosition(50, 92);
    View().Insert(icon);
    View().Insert(Label("Record an Incident or an Accident", 80, 92, 22));
    // Inserted while still empty, to settle the layers: what Build adds later stays beneath the
    // bar and the pickers.
    form_ = platform::NewGroup();
    View().Insert(form_);
    core::FootButton flagNote{.caption = "Flag Note", .act = [this] { OpenFlags(); }, .x = 110, .id = "flag"};
    core::FootButton save{.caption = "Save Incident", .act = [this] { Check(); }, .x = 910, .id = "save"};
    // Has to come before the bar is made, since the braces in that call copy both buttons and a
    // later change would not reach the copies.
    for (core::FootButton* b : {&flagNote, &save}) b->width = b->height = 0, b->fitCaption = false;
    DisplayObject bar =
        core::FootBar({.buttons = {flagNote, save}, .y = kBarY, .height = 88, .style = core::ButtonStyle::Wide4});
    View().Insert(bar);
    bar.Insert(Label("Red Flag this Incident:", 300, kBarY, 16));
    DisplayObject flag = core::SuperDropDown({.width = 220,
                                              .left = 500,
                                              .y = kBarY,
                                              .list = core::RedFlagChoices(),
                                              .name = kRedFlagField,
                                              .boxHeight = 30,
                                              .modalTitle = "Red Flag this Incident:"});
    // Starts on "No" with the value 0, which is also what Body falls back on when the list holds
    // no value.
    flag.Insert(core::SetListValue({.name = kRedFlagField, .value = "0", .text = "No", .x = 500, .y = kBarY}));
    bar.Insert(flag);
    // Inserted last so that the time picker opens above the form and the bar. Lying outside the
    // scroll view, it neither moves with the form nor is cut off at its edge.
    pickers_ = platform::NewGroup();
    View().Insert(pickers_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    loading_ = core::DisplayLoading();
    // Covers the empty form until Build removes it.
    View().Insert(loading_);
    core::DisplayLoadingStatus("Getting Incident List Data...");
    // The two requests run one after the other, since Build needs both answers. Ready is not given
    // with the first; Build calls it at its end.
    FetchText("GetSystemSetting", {"IncidentFollowUpLock"},
              [this](const std::string& reply) {
                // Stored before the lists are asked for, because Build reads it to decide which
                // follow-up switches to draw.
                allFollowUps_ = AllFollowUpsOffered(core::DecodeReply(reply));
                Fetch("GetIncidentLists_v2", {"0", State().StaffIndex.Text()},
                      [this](const core::Rows& rows) { Build(ReadIncidentLists(rows)); });
              },
              {.ready = false});
  }

  void Destroy() override {
    // Much of what the form uses lives in the toolkit under names and numbers and would outlast
    // the screen. Anything left here would turn up as an answer in the next incident, and leftover
    // text fields would upset the numbering that kDescription and its fellows depend on.
    core::ClearLoading();
    // The picker sits in a group apart from the form, so it is closed in its own right.
    time_.ClosePicker();
    for (auto* list : {&summary_, &type_, &injury_, &location_}) list->Clear();
    for (auto* person : {&who_, &anyone_, &witness_}) person->Clear();
    core::ClearListValue(kRedFlagField);
    core::ClearListValue(kDateField);
    core::DestroyMultiLineEdits();
    core::SuperDDRemoveListBox();
  }

  static DisplayObject Label(const std::string& text, double x, double y, double size,
                             platform::Color color = theme::kInk) {
    DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = size, .color = color});
    // Anchored at the left edge and the middle, so x is where the text starts and y is the centre
    // of its line.
    t.SetAnchor(0, 0.5).SetPosition(x, y);
    return t;
  }

  // A heading across the form, or a caption on a box of its own.
  static void Heading(DisplayObject parent, const std::string& text, double y) {
    // Rectangles are placed by their centre, hence left edge plus half the width here and in
    // Caption.
    DisplayObject band = platform::NewRect(kLeft + kFull / 2, y, kFull, 36);
    band.SetFill(theme::kNavy);
    parent.Insert(band);
    parent.Insert(Label(text, kLeft + 12, y, 17, platform::colors::kWhite));
  }
  static void Caption(DisplayObject parent, const std::string& text, double x, double y, double width) {
    DisplayObject box = platform::NewRect(x + width / 2, y, width, 30);
    box.SetFill(theme::kBand);
    parent.Insert(box);
    parent.Insert(Label(text, x + 8, y, 15));
  }

  // The form, once the lists have come.

  void Build(IncidentLists lists) {
    core::ClearLoading();
    loading_.Remove();
    // Moved into the member before any chooser is made: the three choosers are given a pointer to
    // lists_, and one to the parameter would dangle once Build returned.
    lists_ = std::move(lists);
    auto& s = State();
    platform::ScrollView scroll({.left = 12,
                                 .top = kFormTop,
                                 .width = 1000,
                                 .height = kFormHeight,
                                 .horizontalScrollDisabled = true,
                                 .backgroundColor = theme::kPage,
                                 .bottomPadding = 30});
    scroll_ = scroll;
    form_.Insert(scroll.View());
    // Kept invisible while the parts go in; the fade at the end brings the finished form up in one
    // piece.
    form_.SetAlpha(0);
    // Everything below is placed in the scroll content's own coordinates, where 0 is the top of
    // the form and not of the screen. The offsets in FirstFault use the same scale.
    DisplayObject f = scroll.Content();

    Heading(f, "Step 1 - The Headlines - What, when and where:", 20);
    Caption(f, "Summary of Incident:", kLeft, 62, kFull);
    summary_.Make(f, {.name = "txtSummary",
                      .boxId = "txtSummaryOther",
                      .list = lists_.summaries,
                      .left = kLeft,
                      .y = 98,
                      .width = kFull});
    Caption(f, "Incident Type:", kLeft, 182, kHalf);
    // Type and injury start on a preset and summary and location do not, so FirstFault tests only
    // the latter two for being empty.
    type_.Make(f, {.name = "txtIncidentType",
                   .boxId = "txtIncidentOther",
                   .list = lists_.types,
                   .left = kLeft,
                   .y = 218,
                   .width = kHalf,
                   .preset = 1});
    Caption(f, "Any Injury?:", kRight, 182, kHalf);
    injury_.Make(f, {.name = "txtInjury",
                     .boxId = "txtInjuryOther",
                     .list = lists_.injuries,
                     .left = kRight,
                     .y = 218,
                     .width = kHalf,
                     .preset = 1});
    Caption(f, "Location of Incident:", kLeft, 302, kHalf);
    location_.Make(f, {.name = "txtLocation",
                       .boxId = "txtLocationOther",
                       .list = lists_.locations,
                       .left = kLeft,
                       .y = 338,
                       .width = kHalf});
    Caption(f, "Date & Time of Incident:", kRight, 302, kHalf);
    // Worked out once, when the form is built; the choices do not move on if it stays open.
    core::ChoiceList dates = IncidentDates();
    DisplayObject date = core::SuperDropDown({.width = 200,
                                              .left = kRight,
                                              .y = 338,
                                              .list = dates,
                                              .name = kDateField,
                                              .boxHeight = 30,
                                              .modalTitle = "Date & Time of Incident:"});
    // The wording is "Today" but the value is the full date, so an untouched list still sends a
    // proper day.
    date.Insert(core::SetListValue({.name = kDateField, .value = dates[0][0], .text = "Today", .x = kRight, .y = 338}));
    f.Insert(date);
    // The picker neither opens nor takes an answer while a call is running, so the time cannot
    // change under a save already on its way.
    time_.Make(f, {.left = kRight + 300,
                   .y = 338,
                   .width = 100,
                   .opensOnRelease = true,
                   .mayOpen = [] { return !State().NetworkCallOn.Truthy(); },
                   .mayAnswer = [] { return !State().NetworkCallOn.Truthy(); },
                   .pickerParent = pickers_});
    f.Insert(Label("If this time is an estimate please tick here:", kRight, 384, 13, theme::kSoftInk));
    // The switch is not read again later; its callback is the only way estimate_ changes. It
    // starts off, which matches the member's false.
    platform::Switch estimate =
        core::CreateYesNoButton({.left = kRight + 360,
                                 .top = 364,
                                 .id = "estimate",
                                 .initState = 0,
                                 .onSwitch = [this](const core::SwitchEvent& e) { estimate_ = e.isOn; }});
    f.Insert(estimate.View());

    Heading(f, "Step 2 - Who was involved?:", 450);
    std::string noun = s.ResidentNoun.Text();
    Caption(f, "Who are you recording this incident for:", kLeft, 492, kFull);
    // Options count from 1, so 3 is the resident. Each option carries its kind, and it is the
    // kind, not the position, that FirstFault and Saved test.
    who_.Make(f, {.options = {{"Myself", Person::Myself},
                              {"Staff Member", Person::Staff},
                              {noun, Person::Resident},
                              {"Other (e.g. Member of Public)", Person::Other}},
                  .start = 3,
                  .top = 530,
                  .staffField = "txtWhoInvolvedStaff",
                  .residentField = "txtWhoInvolvedResident",
                  .otherField = "txtWhoInvolvedOther",
                  .lists = &lists_});
    Caption(f, "Was anyone else involved in this incident:", kLeft, 642, kFull);
    // Starts on "No", whose kind None passes all the checks on persons in FirstFault.
    anyone_.Make(f, {.options = {{"No", Person::None},
                                 {"Staff Member", Person::Staff},
                                 {noun, Person::Resident},
                                 {"Other (e.g. Member of Public)", Person::Other}},
                     .start = 1,
                     .top = 680,
                     .staffField = "txtAnyInvolvedStaff",
                     .residentField = "txtAnyInvolvedResident",
                     .otherField = "txtAnyInvolvedOther",
                     .lists = &lists_});
    Caption(f, "Who witnessed this incident?:", kLeft, 792, kFull);
    // Only two options, starting on the second, a staff member, with the signed-in person already
    // chosen. That is the same id Body sends as RaisedBy.
    witness_.Make(f, {.options = {{"No one - unwitnessed incident", Person::None}, {"A Staff Member", Person::Staff}},
                      .start = 2,
                      .top = 830,
                      .staffField = "txtAnyWitnessStaff",
                      .lists = &lists_,
                      .presetStaff = s.StaffIndex.Text()});

    Heading(f, "Step 3 - Further Detail:", 930);
    double y = 972;
    // The order matters: the fields take their numbers in the registry as they are made, so these
    // three become kDescription, kRecommendations and kEmployerNotes. A new text field placed
    // before or among them would shift the numbers.
    for (const char* caption :
         {"Describe what happened:", "Provide any recommendations to avoid similar incidents in the future (Optional):",
          "Initial Employer Notes (these can be added to later if required) (Optional):"}) {
      Caption(f, caption, kLeft, y, kFull);
      f.Insert(core::MultilineLabelEdit(
                   {.x = kLeft, .y = y + 66, .width = 700, .height = 80, .fontSize = 13, .title = caption})
                   .group);
      // The captions fall at 972, 1108 and 1244, and y leaves the loop at 1380 for the follow-up
      // caption.
      y += 136;
    }
    Caption(f, "Mark any follow up or completed actions:", kLeft, y, kFull);
    y += 44;
    for (size_t i = 0; i < kFollowUps.size(); ++i) {
      // When not all are offered, only the management follow-up is drawn. The others keep their
      // false and still go out as "0".
      if (!allFollowUps_ && i != kManagementFollowUp) continue;
      // The place on the form and the index in the list part ways here. Alone, the management
      // switch takes place 0; with all of them shown, action 7 stands in the right-hand column at
      // 1424 + 52 * 2 = 1528.
      size_t place = allFollowUps_ ? i : 0;
      double x = place < 5 ? kLeft : kRight, rowY = y + 52 * static_cast<double>(place % 5);
      f.Insert(Label(FollowUpLabel(kFollowUps[i], s.ResidentNounL.Text(), s.CareNoun.Text()), x, rowY, 13));
      // The callback holds the list's index and not the place, so flags_ lines up with kFollowUps
      // however many switches are shown.
      platform::Switch toggle =
          core::CreateYesNoButton({.left = x + 400,
                                   .top = rowY - 20,
                                   .id = kFollowUps[i].key,
                                   .initState = 0,
                                   .onSwitch = [this, i](const core::SwitchEvent& e) { flags_[i] = e.isOn; }});
      f.Insert(toggle.View());
    }
    // Five rows of 52 below y = 1424 give a height of 1684. The height for five is kept even when
    // only one switch is drawn.
    scroll_.SetScrollSize(1000, y + 5 * 52);
    // Set after the last field is made. The Save button is there from Create on, and Check ignores
    // it until now.
    built_ = true;
    platform::TransitionTo(form_, {.alpha = 1, .time = 1500});
    Ready();
  }

  // The flag note for the next care review.

  void OpenFlags() {
    // The cover and the overlay come in pairs, so nothing is opened while another overlay is up or
    // a call is running.
    if (State().OverlayShow.Truthy() || State().NetworkCallOn.Truthy()) return;
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow("crRef", "fade", platform::MakeParams());
    // If the overlay did not come up, OverlayEnded would not follow to lift the cover, and the
    // form would stay darkened.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    cover_.Remove();
    // OpenFlags refuses while this is set, so without the reset the flag note could be opened only
    // once.
    State().OverlayShow = false;
  }

  // Checks, in order, stopping at the first that fails.

  struct Fault {
    // How far down the form the faulty part lies, counted from the top of the scroll content.
    double scrollTo;
    std::string title, text;
  };

  // Only reads, so it can run as often as Save is pressed. The tests follow the form from top to
  // bottom, which means the user is led to the uppermost fault first; an empty result means all is
  // well.
  std::optional<Fault> FirstFault() const {
    auto& s = State();
    std::string noun = s.ResidentNoun.Text(), nounL = s.ResidentNounL.Text();
    // Applies only when "other" is the choice: a list entry passes whatever its length, and text
    // typed by the user must be at least six long.
    auto shortOther = [](const ListWithOther& l) { return l.OtherChosen() && l.OtherText().size() <= 5; };
    if (summary_.Text().empty())
      return Fault{0, "No Summary of Incident", "You have to select or enter a summary for this incident."};
    if (shortOther(summary_))
      return Fault{0, "No Summary of Incident",
                   "You have to enter a summary for this incident which is greater than 5 characters long."};
    if (shortOther(type_))
      return Fault{0, "No Incident Type", "You have to enter a incident type great than 5 characters."};
    if (shortOther(injury_))
      return Fault{0, "No Injury Type", "You have to enter an injury type great than 5 characters."};
    if (location_.Text().empty())
      return Fault{0, "No Location Recorded", "You have to select a location for this incident."};
    if (shortOther(location_))
      return Fault{0, "No Location Entered", "You have not entered a location for this incident."};
    // Holds the chooser by reference; the entries live only for the loop below, and the choosers
    // are members that outlast it.
    struct PersonCheck {
      const PersonChooser& chooser;
      double scrollTo;
      const char *involves, *otherWord;
    };
    // Both persons go through the same three tests and differ only in wording and in where the
    // form scrolls to. Kinds without a test of their own, such as Myself or None, need no further
    // choice and pass.
    for (const PersonCheck& c : {PersonCheck{who_, 450, "this incident involves a", "was involved"},
                                 PersonCheck{anyone_, 750, "this incident involves another", "was also involved"}}) {
      std::string involves = c.involves;
      if (c.chooser.Kind() == Person::Staff && !c.chooser.Chosen())
        return Fault{c.scrollTo, "No Staff Member Selected",
                     "You have selected " + involves + " staff member, but you have not selected a member of staff."};
      if (c.chooser.Kind() == Person::Resident && !c.chooser.Chosen())
        return Fault{
            c.scrollTo, "No " + noun + " Selected",
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): one message, then the check ends
            "You have selected " + involves + " resident, but you have not selected a " + nounL + " from the list."};
      if (c.chooser.Kind() == Person::Other && c.chooser.OtherText().size() <= 5)
        return Fault{c.scrollTo, "No Other Member Entered",
                     std::string("You have selected Other for who ") + c.otherWord +
                         ", but you have not entered a valid entry."};
    }
    // Eleven is the shortest length accepted. Recommendations and employer notes are optional and
    // are not tested.
    if (core::GetMultiLineText(kDescription).size() <= 10)
      return Fault{900, "No Description Entered", "You must enter a description of greater than 10 characters long."};
    return std::nullopt;
  }

  void Check() {
    if (!built_) return;
    // The form is scrolled as well as the alert shown, so that the part in question is in view
    // when the alert is closed. A fault at 450 scrolls to -450.
    if (auto fault = FirstFault()) {
      // Offsets run upwards: the form moves up by the offset.
      scroll_.ScrollToPosition({.y = -fault->scrollTo, .time = 1000});
      core::ShowSimpleAlert(fault->title, fault->text);
      return;
    }
    // Nothing is sent until this is answered with button 1; any other answer returns to the form
    // with its entries untouched.
    core::NativeReplaceQuestion(guard(), "Continue?",
                                "Are you sure you have entered all of your information correctly?",
                                [this](const core::DialogAnswer& a) {
                                  if (a.button == 1) Post();
                                });
  }

  std::string Body() const {
    auto& s = State();
    core::NetworkParamsBuilder b(true);
    // Typed text counts only while "other" is still the choice. Someone who types a text and then
    // picks from the list sends an empty description, not the abandoned one.
    auto other = [](const ListWithOther& l) { return l.OtherChosen() ? l.OtherText() : std::string(); };
    // Ids go through Plain and AppendRaw, free text through Append. Most answers travel as an id
    // with a description beside it, but the summary goes as text either way. WhenOccurred joins
    // the date and the time with a space, as in "03/03/2024 14:30".
    b.AppendRaw("IncidentTypeID", Plain(type_.Value()))
        .Append("IncidentTypeDesc", other(type_))
        .AppendRaw("InjuryTypeID", Plain(injury_.Value()))
        .Append("InjuryTypeDesc", other(injury_))
        .AppendRaw("IncidentLocationID", Plain(location_.Value()))
        .Append("IncidentLocationDesc", other(location_))
        .AppendRaw("StaffOrResident", std::to_string(who_.Code()))
        .AppendRaw("StaffOrResidentID", Plain(who_.ChosenValue()))
        .Append("StaffResidentOtherDesc", who_.OtherText())
        .Append("WhenOccurred", core::GetListValue(kDateField, "").Text() + " " + time_.Text())
        .AppendRaw("EstTime", estimate_ ? "1" : "0")
        .AppendRaw("OtherStaffOrResident", std::to_string(anyone_.Code()))
        .AppendRaw("OtherStaffResidentID", Plain(anyone_.ChosenValue()))
        .Append("OtherStaffResidentOtherDesc", anyone_.OtherText())
        .AppendRaw("WitnessType", std::to_string(witness_.Code()))
        .AppendRaw("WitnessBy", Plain(witness_.ChosenValue()))
        .Append("Summary", summary_.OtherChosen() ? summary_.OtherText() : summary_.Text())
        .Append("WhatHappened", core::GetMultiLineText(kDescription));
    // Every follow-up is sent, shown or not. The key that names the switch is also the name of the
    // field.
    for (size_t i = 0; i < kFollowUps.size(); ++i) b.AppendRaw(kFollowUps[i].key, flags_[i] ? "1" : "0");
    // CRList is the exception to Plain's rule for empty values: with no references it goes out
    // empty, where Plain alone would have made it "0".
    b.Append("AnyRecommendations", core::GetMultiLineText(kRecommendations))
        .Append("EmployerNotes", core::GetMultiLineText(kEmployerNotes))
        .AppendRaw("RaisedBy", Plain(s.StaffIndex.Text()))
        .AppendRaw("RedFlag", Plain(core::GetListValue(kRedFlagField, "0").Text()))
        .AppendRaw("CRList", s.RefList.Text().empty() ? "" : Plain(s.RefList.Text()));
    return b.postString();
  }

  void Post() {
    // The home answers with the new incident's number, or words its error.
    ConfirmAndSave({.command = "RecordIncident2",
                    .postData = Body(),
                    .pageIsNoReply = true,
                    .accepted = [](const std::string& reply) { return core::ReadNumber<long long>(reply).has_value(); },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Saved(); },
                    .onRefused =
                        [](const std::string& reply) {
                          // Trimmed first, so that a reply of nothing but blanks gets the general
                          // alert instead of a message that breaks off after its colon.
                          std::string error = core::trim(reply);
                          if (error.empty())
                            return core::ShowSimpleAlert(core::kUnknownErrorTitle, core::kUnknownErrorText);
                          core::ShowSimpleAlert("Error Saving Incident",
                                                "The incident save has failed with the following error: " + error);
                        }});
  }

  void Saved() {
    core::ShowSimpleAlert("Incident Has Saved", "Your incident has been saved.");
    // Going on to a health issue needs both the follow-up switched on and a resident as the person
    // concerned; in all other cases the form is finished and goes back.
    if (!flags_[kHealthIssueFollowUp] || who_.Kind() != Person::Resident) {
      core::GoBack();
      return;
    }
    // Copied out of the chooser now. The callback holds these copies and not the screen, so it
    // does not depend on the form still being there when the reply comes.
    std::string client = who_.ChosenValue(), name = who_.ChosenText();
    FetchText("GetCarePlan_Client", {client}, [client, name](const std::string& reply) {
      auto rows = core::GetListDatasetFromResponse(core::DecodeReply(reply), true, "Æ", "ç");
      // With no rows the sex is left empty and the next screen still opens, so a poor reply does
      // not hold up the health issue.
      std::string sex = rows.empty() ? "" : rows[0][4];
      core::LoadScreen("injury",
                       {.effect = "slideLeft",
                        .params = platform::MakeParams(
                            {{"ClientID", client}, {"ClientName", name}, {"ClientSex", sex}, {"redirect", 1}})});
    });
  }

  // The choosers point into this. Declared before them, it is also destroyed after them.
  IncidentLists lists_;
  bool allFollowUps_ = false, built_ = false, estimate_ = false;
  // One flag for each entry of kFollowUps, by the same index. The size is fixed at ten, so a
  // longer list needs a larger array.
  std::array<bool, 10> flags_{};
  ListWithOther summary_, type_, injury_, location_;
  PersonChooser who_, anyone_, witness_;
  core::TimeField time_;
  platform::ScrollView scroll_;
  // form_ and pickers_ last as long as the screen; loading_ goes when the lists arrive, and cover_
  // comes and goes with the flag note.
  DisplayObject form_, loading_, pickers_, cover_;
};

platform::SceneRegistrar<RecordIncident> registrar("recordIncident");

}  // namespace
}  // namespace incidents
