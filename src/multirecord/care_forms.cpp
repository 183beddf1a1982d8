// Personal care, bath or shower, and sleep for one resident: the date (and
// the time where the form takes one), the comment built from the
// resident's response and the actions done, and the record. The three are
// one form and a table of what differs.
#include <optional>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "multirecord/care_form.h"
#include "platform/scene.h"
#include "recording/monitoring_save.h"
#include "recording/record_lists.h"
#include "recording/resident_record_screen.h"

namespace multirecord {
namespace {

using core::State;

// Decides which call Queue makes for the dates. PersonalWhenNotPrecise depends on the session as
// well: the list with parts of the day is asked for unless PreciseBulk is 1, and then the form
// takes the same dates as Bath.
enum class Dates { Bath, PersonalWhenNotPrecise };
// WhenPrecise gives a time field just when PreciseBulk is 1. That is also when the personal dates
// carry no part of the day, so a personal record holds either a time or a part of the day, not
// both.
enum class Time { Never, WhenPrecise, Always };
// Selects the call and the layout of the post in SaveRecord, and in Queue the order in which the
// lists are requested.
enum class Record { PersonalJson, BathJson, SleepFields };

// The form and its scene factory hold a reference to a shape, so a shape needs static lifetime, as
// the constants below have.
struct CareShape {
  FormShape form;
  EntryRule rule;
  std::string responses, actions;  // the comment lists' names
  Dates dates;
  Time time;
  Record record;
};

const CareShape kPersonal = {
    .form = {.title = "Personal Care",
             .saveText = "Save Care",
             .qrCodeArea = "PersonalQRCode",
             .reply = {.savedText = "Your personal care records have been saved."}},
    .rule = EntryRule::Care,
    .responses = "Personal Care",
    .actions = "Personal Care - Actions",
    .dates = Dates::PersonalWhenNotPrecise,
    .time = Time::WhenPrecise,
    .record = Record::PersonalJson,
};

// Without a time field the record's DateValue is the bare date and the card's time stays empty.
const CareShape kBath = {
    .form = {.title = "Bath or Shower",
             .saveText = "Save Bath",
             .reply = {.savedText = "Your bath or shower records have been saved."}},
    .rule = EntryRule::Care,
    .responses = "BathComments",
    .actions = "Bath - Actions",
    .dates = Dates::Bath,
    .time = Time::Never,
    .record = Record::BathJson,
};

// The dates come from the same call as the bath's, but a time is taken whatever PreciseBulk says
// and is posted as a field of its own.
const CareShape kSleep = {
    .form = {.title = "Sleep Information",
             .saveText = "Save Sleep",
             .qrCodeArea = "SleepQRCode",
             .reply = {.savedText = "Your sleep records have been saved."}},
    .rule = EntryRule::Sleep,
    .responses = "Sleep",
    .actions = "Sleep - Actions",
    .dates = Dates::Bath,
    .time = Time::Always,
    .record = Record::SleepFields,
};

// A date the form may give: what it posts, the part of the day where the
// list has one, and what the list shows.
struct FormDate {
  // `when` is filled from the personal dates with parts of the day and is empty for dates from the
  // other list.
  std::string value, when, display;
};

class CareRecordForm final : public CareForm {
 public:
  explicit CareRecordForm(const CareShape& shape) : CareForm(shape.form), shape_(shape), choices_(shape.rule) {}

 private:
  // Read from the session at each call and not kept, so Queue, BuildForm and SaveRecord agree as
  // long as the setting does not change while the form is open.
  bool Precise() const { return core::Is(State().PreciseBulk, 1); }
  // Three places rest on this one answer: which dates are requested, what the drop-down's values
  // mean, and what follows the date in the personal record. They have to change together.
  bool PartsOfDay() const { return shape_.dates == Dates::PersonalWhenNotPrecise && !Precise(); }
  bool TakesTime() const { return shape_.time == Time::Always || (shape_.time == Time::WhenPrecise && Precise()); }

  void Queue(core::NetworkCallQueue& q) override {
    // The reference to q is used before Queue returns. The reply handlers run later and capture
    // just `this`.
    auto dates = [this, &q] {
      if (PartsOfDay()) {
        q.AddNetworkCall(Read([this](const std::string& reply) {
                           // Fields 1, 2 and 3 of a row are the posted value, the part of the day
                           // and the shown text.
                           for (const core::Row& row : recording::PipeRows(reply))
                             dates_.push_back({row[1], row[2], row[3]});
                         }),
                         "PersonalDates");
      } else {
        q.AddNetworkCall(Read([this](const std::string& reply) {
                           for (const auto& d : recording::DateListRows(reply))
                             dates_.push_back({d.DateValue, "", d.DisplayValue});
                         }),
                         "BathDates");
      }
    };
    // Personal care asks for its lists first, the others for the dates.
    if (shape_.record != Record::PersonalJson) dates();
    // Both comment lists come from the same call; the parameter names the list wanted.
    q.AddNetworkCall(Read([this](const std::string& reply) { responses_ = recording::CommentList(reply); }),
                     "MonComments", {shape_.responses});
    q.AddNetworkCall(Read([this](const std::string& reply) { actions_ = recording::CommentList(reply); }),
                     "MonComments", {shape_.actions});
    if (shape_.record == Record::PersonalJson) dates();
  }

  // Lays the form out from the top down using the lists that Queue's replies filled in. Here y is
  // the middle of the date row; after that row it is the top edge of what comes next.
  void BuildForm() override {
    auto& s = State();
    double left = Left(), width = Width(), y = Top() + kFieldHeight / 2;
    double x = left + Caption("Date:", left, y).Width() + 8;
    // The list's value is the row's number where rows carry a part of the
    // day, else the date itself.
    core::ChoiceList dates;
    // Rows with parts of the day may share a date, so the date could not tell them apart. The
    // third row gets the value 3, which ChosenDate turns back into dates_[2].
    for (size_t i = 0; i < dates_.size(); ++i)
      dates.push_back({PartsOfDay() ? platform::Value(static_cast<double>(i + 1)) : platform::Value(dates_[i].value),
                       platform::Value(dates_[i].display)});
    double timeWidth = TakesTime() ? 110 : 0;
    // Beside a time field the date takes 60% of the room right of its caption, otherwise all of it
    // up to 360. With 640 left that is 384 with a time and 360 without.
    double dateWidth = TakesTime() ? (width - (x - left)) * 0.6 : std::min(360.0, width - (x - left));
    date_ = DateDropDown(x, y, dateWidth, dates);
    // Without a time, time_ stays null, which SaveRecord checks before reading it.
    if (TakesTime()) {
      double tx = x + dateWidth + 20;
      tx += Caption("Time:", tx, y).Width() + 8;
      time_ = TimeField(tx, y, timeWidth);
    }
    y += kFieldHeight / 2 + kFormGap;

    double column = (width - 20) / 2;
    Caption("Select " + s.ResidentNoun.Text() + " Response:", left, y + kCaptionHeight / 2, column);
    Caption("Select the actions that were completed or attempted:", left + column + 20, y + kCaptionHeight / 2, column);
    y += kCaptionHeight + 4;
    double commentHeight = 96;
    // The lists get the height that is left. The terms taken off are the gap, the button row, the
    // gap, the caption and the comment box, in the order they are placed below, so the box ends at
    // Bottom(). A change to one of those steps must be made here too.
    double listHeight = Bottom() - y - kFormGap - kFieldHeight - kFormGap - kCaptionHeight - commentHeight;
    auto response = ChoiceBox(left, y, column, listHeight,
                              {.list = NumberedTexts(responses_),
                               .selectionListener =
                                   [this](const std::vector<core::ListRowParams>& chosen) {
                                     // An empty selection has no chosen[0], and it leaves the
                                     // response already noted as it was.
                                     if (!chosen.empty()) choices_.Respond(chosen[0].text.Text());
                                   },
                               .fontSize = 15,
                               .rowHeight = 48});
    auto actions = ChoiceBox(left + column + 20, y, column, listHeight,
                             {.list = NumberedTexts(actions_),
                              .isMultiselect = true,
                              .selectionListener =
                                  [this](const std::vector<core::ListRowParams>& ticked) {
                                    // The listener receives all rows now ticked, so Tick replaces
                                    // the earlier list. Unticking the last row stores an empty
                                    // list, which adds no actions.
                                    std::vector<std::string> texts;
                                    texts.reserve(ticked.size());

                                    for (const auto& row : ticked) texts.push_back(row.text.Text());
                                    choices_.Tick(std::move(texts));
                                  },
                              .fontSize = 15,
                              .rowHeight = 48});
    // Registered so that a successful add also clears what the two lists show as selected.
    choices_.Clears(response);
    choices_.Clears(actions);
    y += listHeight + kFormGap;

    // Created before the button although it lies beneath it, because the button is handed the box
    // it will write to.
    comment_ = CommentBox(left, y + kFieldHeight + kFormGap + kCaptionHeight, width, commentHeight,
                          "Please enter your comment here, or build a comment by selecting a " + s.ResidentNoun.Text() +
                              " Response and optional completed activities before clicking the 'Add to Comment' "
                              "button.");
    AddToCommentButton(left, y + kFieldHeight / 2, width, choices_, comment_);
    y += kFieldHeight + kFormGap;
    Caption("Comment:", left, y + kCaptionHeight / 2);
  }

  // The chosen row of the dates; none when the list came back empty.
  std::optional<FormDate> ChosenDate() const {
    // The form may be saved before a date is picked or when the drop-down holds no value; both
    // give no date.
    if (!date_ || date_->value.IsEmpty()) return std::nullopt;
    if (PartsOfDay()) {
      // Row numbers start at 1, so the 0 that stands in for a value that is no number falls out at
      // the range check, as does a number past the last row.
      size_t n = static_cast<size_t>(date_->value.NumberOr(0));
      if (n < 1 || n > dates_.size()) return std::nullopt;
      return dates_[n - 1];
    }
    // Here the drop-down's value is the date itself. The part of the day stays empty, and
    // SaveRecord does not read it in this case.
    return FormDate{.value = date_->value.Text()};
  }

  void SaveRecord() override {
    std::optional<FormDate> date = ChosenDate();
    // Without a date row there is no day to file the care under.
    if (!date || date->value.empty())
      return core::ShowSimpleAlert("No Date Available",
                                   "There is no date to record this against.  Please try again later.");
    auto& s = State();
    // Forms without a time field leave time_ null and get an empty time.
    std::string time = time_ ? time_->text : "";
    std::string comment = comment_->GetText();
    // The card goes to Post beside the record, with a day and month made from the date, while the
    // record keeps the posted value unchanged.
    core::MultiRecordData card{.date = DayAndMonth(date->value), .time = TakesTime() ? time : ""};
    // Sleep is posted as separate named fields and leaves here; the other two share the monitoring
    // record below.
    if (shape_.record == Record::SleepFields) {
      using recording::Field;
      return Post("SaveSleep",
                  recording::Fields({Field("StaffID", s.StaffIndex.Text()), Field("DateValue", date->value),
                                     Field("Time", time), Field("Comment", comment), Field("MCID", Mcid())}),
                  card);
    }
    // The save covers one site, so SiteSave holds a single pair of the site's GUID and the Mcid.
    recording::MonitoringSave record{.StaffGuid = s.StaffGuid.Text(),
                                     .Comment = comment,
                                     .SiteSave = {{s.SiteGUID.Text(), Mcid()}},
                                     .oneSite = true};
    // A bath posts the date alone. Personal care adds a space and then the part of the day, or the
    // typed time: a date D with the time "14:30" becomes "D 14:30".
    if (shape_.record == Record::BathJson)
      record.DateValue = date->value;
    else
      record.DateValue = date->value + " " + (PartsOfDay() ? date->when : time);
    Post(shape_.record == Record::BathJson ? "SaveBathJson" : "SavePersonalCareJson",
         recording::MonitoringSavePostData(record), card);
  }

  // A reference, not a copy: it points at one of the constants above, which outlive every form.
  const CareShape& shape_;
  CommentChoices choices_;
  std::vector<FormDate> dates_;
  std::vector<std::string> responses_, actions_;
  std::shared_ptr<core::DropDownObject> date_;
  std::shared_ptr<core::FieldBoxObject> time_;
  std::shared_ptr<core::TextBoxObject> comment_;
};

// Constructing one registers a scene, so the namespace objects below do their work during static
// initialisation. Capturing the shape by reference holds because the reference names a constant
// and not a local.
struct Registrar {
  Registrar(const char* name, const CareShape& shape) {
    platform::RegisterScene(name, [&shape] { return std::make_unique<CareRecordForm>(shape); });
  }
};
// These must stay below the shapes: within one source file, statics that need run-time
// initialisation are set up in the order they are written.
const Registrar personal("multiRecord_personal", kPersonal), bath("multiRecord_bath", kBath),
    sleep("multiRecord_sleep", kSleep);

}  // namespace
}  // namespace multirecord
