// One drink for one resident: the amount on the cup slider or typed, the
// drink, how it was given, the thickener where the resident needs one, a
// health issue and a comment, at a date and time. Above the form stand the
// resident's totals and who recorded fluid last. Alone it is a screen of
// its own, opened with the fluid monitoring instance; inside the
// multi-record screen its post becomes the pending record.
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/modal_wheel.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "multirecord/form_shell.h"
#include "multirecord/notched_slider.h"
#include "platform/clock/calendar_clock.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "recording/record_lists.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace multirecord {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;

// A row moves the layout down by kRow + kGap = 50; fields beside a caption start 200 right of the
// form's left edge.
constexpr double kRow = 40, kGap = 10, kLabelColumn = 200;
constexpr const char* kPleaseSelect = "<< Please Select >>";

// "1,235ml": whole millilitres, halves upward.
std::string Millilitres(const std::string& amount) {
  // strtod reads empty or non-numeric text as 0, so a missing total shows as "0ml". Adding 0.5
  // before the floor takes 1234.5 to 1235 and 1234.4 to 1234.
  double ml = std::floor(std::strtod(amount.c_str(), nullptr) + 0.5);
  return core::format_num(ml, {.decimal = 0}) + "ml";
}

// "Jane Smith" reads "J Smith"; one word stays as it is.
std::string ShortName(const std::string& name) {
  // Empty pieces are skipped, so two spaces between the names still give "J Smith"; an empty name
  // comes back empty.
  std::vector<std::string> words;
  for (const std::string& w : core::split(name, " "))
    if (!w.empty()) words.push_back(w);
  if (words.size() < 2) return name;
  return words[0].substr(0, 1) + " " + words[1];
}

std::string Now() {
  std::tm local = platform::LocalCalendar();
  // Room for five characters and the closing zero. The zero padding keeps the width fixed: five
  // past seven is "07:05".
  char text[6];
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
  return text;
}

// "05/03" from "05/03/2026": the first two groups of digits.
std::string DayAndMonth(const std::string& date) {
  // Text without a slash comes back unchanged, so an unexpected date is still shown on the card.
  std::vector<std::string> parts = core::split(date, "/");
  if (parts.size() < 2) return date;
  return parts[0] + "/" + parts[1];
}

// What the resident's facts reply says. amount1 is shown as the total since 7am and amount2 as
// that of the last 24 hours; both stay text until Millilitres formats them. useThickener decides
// three things: whether the thickener list is fetched, whether its row is built and whether saving
// insists on a choice.
struct Facts {
  std::string lastRecordedBy, amount1, amount2;
  bool useThickener = false;
};

// One cell of the reply packs the facts, separated by semicolons: recorder, two amounts and a JSON
// list of prompts. "Jane Smith;450;1200;[]" gives lastRecordedBy "Jane Smith", amount1 "450",
// amount2 "1200" and no thickener.
Facts ReadFacts(const std::string& reply) {
  Facts f;
  core::Rows rows = core::GetListDatasetFromResponse(reply, true, "|", "\x01");
  std::vector<std::string> fields = core::split(rows[1][1], ";");
  // Counts from 1 and gives "" past the end, so a short reply leaves the later facts empty instead
  // of reading out of range.
  auto field = [&fields](size_t n) { return n <= fields.size() ? fields[n - 1] : std::string(); };
  f.lastRecordedBy = field(1);
  f.amount1 = field(2);
  f.amount2 = field(3);
  // Empty or malformed text gives a discarded value, which fails the list test and leaves
  // useThickener off. The lookup name below is matched exactly as spelt.
  nlohmann::json prompts = nlohmann::json::parse(field(4), nullptr, false);
  if (prompts.is_array())
    for (const auto& p : prompts)
      if (p.is_object() && p.value("lookupValue", "") == "UseThickner" && p.contains("state") &&
          p["state"].is_boolean() && p["state"].get<bool>()) {
        f.useThickener = true;
        break;
      }
  return f;
}

core::ChoiceList ListChoices(const core::Rows& rows) {
  core::ChoiceList list;
  for (const auto& row : rows) list.push_back({platform::Value(row[1]), platform::Value(row[2])});
  return list;
}

// Works in stages: Create sets the geometry and a hidden footer, Show chains the requests, Build
// lays out the fields from the replies, and SaveRecord checks the input and posts it. loading_ and
// built_ keep the stages apart: Show does nothing while either is set, and SaveRecord does nothing
// until built_ is. Callbacks capture a bare `this`, so the list requests, the timer and the time
// wheel are given guard() to tie them to the form's life.
class Fluid final : public RecordingForm {
 public:
  Fluid() : RecordingForm("Fluid Intake") {}

 private:
  void Create(const core::Params& params) override {
    // The parameter called ClientID carries the monitoring instance id, which is posted as MCID;
    // the resident's own id comes separately as RealClientID and goes to the footer.
    mcid_ = platform::Field(params, "ClientID").Text();
    name_ = platform::Field(params, "ClientName").Text();
    view_ = MakeViewParameters();
    bool multi = InMultiRecord();
    if (multi) {
      view_.safeContentWidth -= 10;
    } else {
      // Left() measures from the centre, so narrowing by 80 leaves 40 more at each side; the 10
      // taken off in the multi-record case leaves 5.
      view_.safeContentWidth -= 80;
      View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
      DisplayObject band = platform::NewRect(512, 100, platform::kCanvasWidth, 60);
      band.SetFill(theme::kKitGrey);
      View().Insert(band);
      DisplayObject title = platform::NewText({.text = "Record Fluid Intake for " + name_,
                                               .font = "Poppins-SemiBold",
                                               .size = 22,
                                               .color = theme::kKitInk});
      core::ResizeLabelForMaxWidth(title, 940);
      title.SetAnchor(0, 0.5).SetPosition(40, 100);
      View().Insert(title);
      // The form lies below the header and the band.
      view_.contentHeight = view_.safeContentHeight = platform::kCanvasHeight - 130;
      // The band is 60 high around y = 100 and so ends at 130. Height and centre have to change
      // together, or the form would slide under the band or off the bottom.
      view_.contentCenterY = 130 + view_.contentHeight / 2;
      RemovePrevious();
    }
    form_ = platform::NewGroup();
    View().Insert(form_);
    // Made here, while the parameters are at hand, but hidden until Build, because its save button
    // needs fields that do not exist yet.
    footer_ = CreateMultiRecordFooter({.view = view_,
                                       .onAddRecord = [this](const platform::TouchEvent&) { SaveRecord(); },
                                       .saveText = "Save Intake",
                                       .qrCodeArea = "FL",
                                       .realClientId = platform::Field(params, "RealClientID").Text(),
                                       .residentName = name_});
    footer_->View().SetVisible(false);
    View().Insert(footer_->View());
  }

  void Show(platform::Phase phase) override {
    // A repeated Show while loading or after building does nothing, so the requests are not sent
    // twice and entered values are not lost.
    if (phase != platform::Phase::Did || loading_ || built_) return;
    loading_ = true;
    // The lists must start empty: List leaves its target untouched when a reply is refused, so old
    // choices would otherwise remain.
    facts_ = {};
    dates_.clear();
    issues_.clear();
    drinks_ = delivery_ = thickeners_ = {};
    // One request after another; a refused facts, date or issue reply
    // stops the loading and leaves the header to lead away. Each request
    // holds navigation until its reply, and the built form frees it.
    FetchText("FluidIntakeFacts", {mcid_}, core::Holding([this](const std::string& reply) {
                // The facts come first because useThickener decides at the end of the chain
                // whether one more list is needed.
                facts_ = ReadFacts(reply);
                FetchText("BathDates", {}, core::Holding([this](const std::string& reply) {
                            dates_ = recording::DateListRows(reply);
                            FetchText("HealthIssues", {mcid_, "FL"}, core::Holding([this](const std::string& reply) {
                                        issues_ = recording::HealthIssueChoices(reply);
                                        List("Fluid Drinks", drinks_, [this] {
                                          List("Fluid Delivery", delivery_, [this] {
                                            // Without a thickener the form is built right away and
                                            // thickeners_ stays empty; otherwise Build waits for
                                            // that last list.
                                            if (!facts_.useThickener) return Build();
                                            List("Monitoring_Thickener", thickeners_, [this] { Build(); });
                                          });
                                        });
                                      }),
                                      {.ready = false});
                          }),
                          {.ready = false});
              }),
              {.ready = false});
  }

  // A list whose reply is refused stays empty, and the loading goes on.
  void List(const std::string& name, core::ChoiceList& into, std::function<void()> next) {
    // The reply arrives after List has returned, so `into` has to be a member of the form and not
    // a local of the caller. guard() ties the callback that writes through this pointer to the
    // form.
    core::ChoiceList* target = &into;
    core::MakeNetworkCall(guard(), core::Holding([target, next = std::move(next)](const core::NetworkResponseEvent& e) {
                            core::Rows rows;
                            if (core::LoadDataSet(e, rows, {.rowSeparator = "|", .columnSeparator = "¬"}))
                              *target = ListChoices(rows);
                            next();
                          }),
                          "MonCommentsWithIndex", {name});
  }

  double Left() const { return view_.contentCenterX - view_.safeContentWidth / 2; }
  double Width() const { return view_.safeContentWidth; }

  // x is the left edge and y the middle of the row, as the anchor sets it. The label is returned
  // so that the caller can move on by its real width, as the "Date:" caption does.
  DisplayObject Caption(const std::string& text, double x, double y) {
    DisplayObject label =
        platform::NewText({.text = text, .font = "Poppins-SemiBold", .size = 15, .color = theme::kKitInk});
    label.SetAnchor(0, 0.5).SetPosition(x, y);
    form_.Insert(label);
    return label;
  }

  // x is the field's left edge, but a view is placed by its centre, hence half the width is added:
  // a field 200 wide at x = 100 is centred on 200. The placeholder is asked for where SaveRecord
  // may insist on a choice; the optional health issue goes without.
  std::shared_ptr<core::DropDownObject> Drop(const std::string& label, const core::ChoiceList& list, double x, double y,
                                             double width, bool placeholder) {
    core::DropDownOptions o{
        .field = {.width = width, .height = kRow}, .list = list, .modal = CreateModalHeaderOptions(label).ForList()};
    if (placeholder) o.placeholderText = kPleaseSelect;
    auto drop = core::NewDropDown(o);
    drop->View().SetPosition(x + width / 2, y);
    form_.Insert(drop->View());
    return drop;
  }

  // Lays the form out from top to bottom, with y as the running top edge that each section moves
  // down by its own height. A section added or removed must adjust y, or the ones below it will
  // overlap or leave a hole. The slider is made before the amount box, whose change listener uses
  // it.
  void Build() {
    loading_ = false;
    built_ = true;
    double left = Left(), width = Width(), y = view_.Top() + 10;
    bool alone = !InMultiRecord();

    // The totals tile.
    DisplayObject tile = platform::NewRoundedRect(left + width / 2, y + 28, width, 56, 10);
    tile.SetFill(theme::kFluidTotalsTile);
    form_.Insert(tile);
    std::vector<std::pair<std::string, std::string>> parts = {{"Since 7am Today", Millilitres(facts_.amount1)},
                                                              {"Last 24 Hours", Millilitres(facts_.amount2)},
                                                              {"Last Recorded By", ShortName(facts_.lastRecordedBy)}};
    for (size_t i = 0; i < parts.size(); ++i) {
      // The centre of column i of three: for a width of 900 the offsets are 150, 450 and 750. The
      // value below is shrunk to the column less 16, here 284, so that a long name stays out of
      // its neighbour.
      double cx = left + width * (static_cast<double>(i) + 0.5) / 3;
      DisplayObject title =
          platform::NewText({.text = parts[i].first, .font = "Poppins-Regular", .size = 13, .color = theme::kKitMuted});
      title.SetPosition(cx, y + 15);
      form_.Insert(title);
      DisplayObject value =
          platform::NewText({.text = parts[i].second, .font = "Poppins-Bold", .size = 20, .color = theme::kKitInk});
      core::ResizeLabelForMaxWidth(value, width / 3 - 16);
      value.SetPosition(cx, y + 39);
      form_.Insert(value);
    }
    y += 56;

    // The slider, its cup riding above the bar.
    slider_ = std::make_unique<NotchedSlider>(NotchedSliderOptions{.left = left + NotchedSlider::kCupWidth / 2,
                                                                   .y = y + NotchedSlider::kCupHeight + 24,
                                                                   .width = width - NotchedSlider::kCupWidth,
                                                                   .notches = FluidAmountNotches(),
                                                                   .onChange = [this](int amount) {
                                                                     // The amount box is made further down, so a change
                                                                     // the slider reports before then finds a null
                                                                     // pointer and is skipped.
                                                                     if (amount_)
                                                                       amount_->SetText(std::to_string(amount));
                                                                   }});
    form_.Insert(slider_->View());
    y += NotchedSlider::kHeight;

    // Date, time and amount on one row.
    double rowY = y + kRow / 2;
    double x = left;
    x += Caption("Date:", x, rowY).Width() + 8;
    double timeLabel = 48, intakeLabel = 108;
    // The date box takes what the rest of the row leaves: the space x has already used, the
    // captions and boxes for time and intake, the gaps, and 30 for "ml". With a width of 900 and x
    // moved by 50 this is 900 - 50 - 8 - 48 - 100 - 12 - 108 - 90 - 8 - 30 = 446. A change to any
    // box on this row has to be repeated here.
    double dateWidth = width - (x - left) - 8 - timeLabel - 100 - 12 - intakeLabel - 90 - 8 - 30;
    // The first date is chosen from the start, so the user need not open the list; with no rows
    // the value stays empty and SaveRecord refuses to post.
    core::DropDownOptions dateOptions{
        .field = {.width = dateWidth, .height = kRow, .icon = "Images/newImages/calendarSmall.png"},
        .list = recording::Choices(dates_),
        .useFirstItem = true,
        .modal = CreateModalHeaderOptions("Date:").ForList()};
    date_ = core::NewDropDown(dateOptions);
    date_->View().SetPosition(x + dateWidth / 2, rowY);
    form_.Insert(date_->View());
    x += dateWidth + 12;
    Caption("Time:", x, rowY);
    x += timeLabel;
    // Starts at the time the form was built, after the loading, and does not run on; it changes
    // only through PickTime.
    time_ = core::NewFieldBox({.width = 100.0,
                               .height = kRow,
                               .icon = "Images/newImages/clockSmall.png",
                               .text = Now(),
                               .tapListener = [this](const platform::TouchEvent&) { PickTime(); }});
    time_->View().SetPosition(x + 50, rowY);
    form_.Insert(time_->View());
    x += 100 + 12;
    Caption("Total Intake:", x, rowY);
    x += intakeLabel;
    // The other half of the link with the slider: a typed amount moves the cup, as a moved cup
    // writes the amount here. An emptied box reads as 0.
    amount_ = core::NewTextBox(
        {.field = {.width = 90.0, .height = kRow},
         .changeListener =
             [this](const core::TextChangeEvent& e) { slider_->SetAmount(std::strtod(e.text.c_str(), nullptr)); },
         .restrictChars = "number",
         .modal = {.title = std::string("Total Intake:")}});
    amount_->View().SetPosition(x + 45, rowY);
    form_.Insert(amount_->View());
    Caption("ml", x + 98, rowY);
    y += kRow + kGap;

    double field = width - kLabelColumn;
    // For other residents thickener_ stays null, so code that uses it must test useThickener or
    // the pointer first.
    if (facts_.useThickener) {
      Caption("Use Thickener:", left, y + kRow / 2);
      thickener_ = Drop("Use Thickener:", thickeners_, left + kLabelColumn, y + kRow / 2, field, true);
      y += kRow + kGap;
    }
    // Drink and delivery share a row here, so the form on its own has two rows of choices with or
    // without the thickener. Two caption columns of 150 and a gap of 5 are taken off: a width of
    // 905 gives half = 300, and the delivery field runs from 605 to 905.
    if (alone && facts_.useThickener) {
      double half = (width - 2 * 150 - 5) / 2;
      Caption("Drink Type:", left, y + kRow / 2);
      drink_ = Drop("Drink Type:", drinks_, left + 150, y + kRow / 2, half, true);
      Caption("Delivery Method:", left + 150 + half + 5, y + kRow / 2);
      deliveryDrop_ = Drop("Delivery Method:", delivery_, left + 300 + half + 5, y + kRow / 2, half, true);
      y += kRow + kGap;
    } else {
      Caption("Drink Type:", left, y + kRow / 2);
      drink_ = Drop("Drink Type:", drinks_, left + kLabelColumn, y + kRow / 2, field, true);
      y += kRow + kGap;
      Caption("Delivery Method:", left, y + kRow / 2);
      deliveryDrop_ = Drop("Delivery Method:", delivery_, left + kLabelColumn, y + kRow / 2, field, true);
      y += kRow + kGap;
    }
    Caption("Link to Health Issue:", left, y + kRow / 2);
    issue_ =
        Drop("Link to Health Issue:", recording::Choices(issues_), left + kLabelColumn, y + kRow / 2, field, false);
    y += kRow + kGap;
    // The lower box gives back 24 of the height when a thickener row has been added.
    double boxHeight = facts_.useThickener ? 56 : 80;
    Caption("Comment:", left, y + 14);
    comment_ = core::NewMultilineTextBox({.width = field,
                                          .height = boxHeight,
                                          .restrictChars = "freeText",
                                          .modal = CreateModalHeaderOptions("Comment:").ForInput()});
    comment_->View().SetPosition(left + kLabelColumn + field / 2, y + boxHeight / 2);
    form_.Insert(comment_->View());

    footer_->View().SetVisible(true);
    footer_->View().ToFront();
    // Comes after the last field is in place, because it ends the hold that the requests asked to
    // keep with ready = false.
    Ready();
    // The amount starts at 0 once the slider has been drawn.
    platform::After(guard(), 50, [this] { slider_->SetFraction(0); });
    if (facts_.useThickener)
      core::ShowSimpleAlert("Monitoring Note", "A thickener value is required for this Fluid Intake record.",
                            {.canAppend = true});
  }

  void PickTime() {
    if (State().NetworkCallOn.Truthy()) return;
    // The wheel stands above every screen and may outlive this form: its
    // answer is dropped once the form has gone.
    core::ShowModalTimePicker({.owner = guard(),
                               .time = time_->text,
                               .selectionListener = [this, alive = guard()](const core::WheelValues& v) {
                                 // Has to be the first test, since `this` may dangle and even
                                 // reading a member would be invalid.
                                 if (!platform::Alive(alive)) return;
                                 // The time is made of entries 0 and 2: "14" and "20" give
                                 // "14:20". When either is missing the user is told and the
                                 // earlier time stays.
                                 if (v.size() < 3 || v[0].value.empty() || v[2].value.empty()) {
                                   core::ShowSimpleAlert("Time Not Selected",
                                                         "Please check that your time is selected.");
                                   return;
                                 }
                                 time_->SetText(v[0].value + ":" + v[2].value);
                               }});
  }

  // A drop-down that was never built counts as unchosen, which lets callers pass a null pointer.
  static bool Unchosen(const std::shared_ptr<core::DropDownObject>& drop) {
    return !drop || drop->value.Text().empty();
  }

  // The checks run in a fixed order and the first that fails shows its message and returns, so the
  // user sees one message at a time and nothing is posted until the input is complete.
  void SaveRecord() {
    if (!built_) return;
    std::string amount = amount_->GetText();
    if (amount.empty()) return core::ShowSimpleAlert("Missing Information", "Please enter a fluid intake value.");
    if (Unchosen(drink_)) return core::ShowSimpleAlert("Missing Information", "Please select a drink from the list.");
    if (Unchosen(deliveryDrop_))
      return core::ShowSimpleAlert("Missing Information", "Please select a delivery method from the list.");
    std::string thickener;
    // An amount of exactly "0" needs no thickener. The field is then posted empty, even if an
    // option had been chosen.
    if (facts_.useThickener && amount != "0") {
      if (Unchosen(thickener_))
        return core::ShowSimpleAlert("Missing Information", "Please select a thickener option.");
      thickener = thickener_->item ? core::RowText(*thickener_->item) : "";
    }
    std::string date = date_->value.Text();
    // Without a date row there is no day to file the drink under.
    if (date.empty())
      return core::ShowSimpleAlert("No Date Available",
                                   "There is no date to record this intake against.  Please try again later.");
    // The health issue is optional; without one "-1" is posted, not an empty text.
    std::string issue = Unchosen(issue_) ? "-1" : issue_->value.Text();
    using recording::Field;
    // The checks above must stay ahead of this, because the drink and delivery items are
    // dereferenced here. Drink, delivery and thickener go out as the text of their row, the date
    // and the health issue as the value of their choice.
    std::string fields = recording::Fields(
        {Field("StaffIndex", State().StaffGuid.Text()), Field("DateValue", date), Field("Time", time_->text),
         Field("Comment", comment_->GetText()), Field("MCID", mcid_), Field("Fluid", amount),
         Field("HealthIssueID", issue), Field("Drink", core::RowText(*drink_->item)),
         Field("Delivery", core::RowText(*deliveryDrop_->item)), Field("Thickener", thickener)});
    // The post is the last step: inside the multi-record screen the form is
    // closed within it.
    ConfirmAndSave({.command = "SaveFluid4",
                    .postData = fields,
                    .multiRecord = {.detail = amount + "ml", .date = DayAndMonth(date), .time = time_->text},
                    .savedTitle = "Records Saved",
                    .savedText = "Your fluid intake record has been saved.",
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  // The slider's view is among the children, so it leaves the group before the slider itself is
  // freed. Freeing the slider also drops its callback, which holds a bare `this`.
  void Destroy() override {
    form_.RemoveChildren();
    slider_.reset();
  }

  ViewParameters view_;
  std::string mcid_, name_;
  Facts facts_;
  // Filled by Show's requests and turned into choices by Build, so a change made after Build does
  // not reach the drop-downs.
  std::vector<recording::DateListRow> dates_;
  std::vector<recording::HealthIssueChoice> issues_;
  core::ChoiceList drinks_, delivery_, thickeners_;
  DisplayObject form_;
  std::shared_ptr<MultiRecordFooter> footer_;
  // Null before Build and again after Destroy.
  std::unique_ptr<NotchedSlider> slider_;
  // Null until Build has run, and thickener_ beyond that for a resident who needs none.
  std::shared_ptr<core::DropDownObject> date_, drink_, deliveryDrop_, thickener_, issue_;
  std::shared_ptr<core::FieldBoxObject> time_;
  std::shared_ptr<core::TextBoxObject> amount_, comment_;
  // loading_ lasts from the first request until Build; built_ is then set and stays set. Build
  // switches them together, so they are not both true once it has started its layout.
  bool loading_ = false, built_ = false;
};

// Its construction during static initialisation ties the scene name to the class. The class is in
// an unnamed namespace, so other sources cannot name it and must open the form by this text.
platform::SceneRegistrar<Fluid> registrar("multiRecord_fluid");

}  // namespace
}  // namespace multirecord
