// Two forms without a comment: a repositioning (the date and time, the
// position the resident was found in and the movement made) and a bed
// change on a chosen date.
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

// The text of the one chosen row of a list; none before a choice.
std::optional<std::string> ChosenText(const std::shared_ptr<core::ListViewObject>& list) {
  // A list that has not been built counts as one without a choice, so callers need a single test.
  if (!list || list->selection.empty()) return std::nullopt;
  return list->selection[0].text.Text();
}

// The two lists are filled from the same command under different names. The starting position is
// saved as the record's comment and the movement beside it as a second one.
class Movement final : public CareForm {
 public:
  Movement()
      : CareForm({.title = "Movement",
                  .saveText = "Save Movement",
                  .reply = {.savedText = "Your movement records have been saved."}}) {}

 private:
  void Queue(core::NetworkCallQueue& q) override {
    q.AddNetworkCall(Read([this](const std::string& reply) { dates_ = recording::DateListRows(reply); }), "BathDates");
    q.AddNetworkCall(Read([this](const std::string& reply) { positions_ = recording::CommentList(reply); }),
                     "MonComments", {"Movement Positions"});
    q.AddNetworkCall(Read([this](const std::string& reply) { movements_ = recording::CommentList(reply); }),
                     "MonComments", {"Movement Plan"});
  }

  void BuildForm() override {
    // Captions and fields share the first row here, so y starts at the middle of a field rather
    // than below a caption.
    double left = Left(), width = Width(), y = Top() + kFieldHeight / 2;
    // Caption returns the label it drew, and its real width decides where the date field begins.
    // With a width of 600 and a label 40 wide, the field starts 48 in and takes 0.6 of the
    // remaining 552, about 331.
    double x = left + Caption("Date:", left, y).Width() + 8;
    double dateWidth = (width - (x - left)) * 0.6;
    date_ = DateDropDown(x, y, dateWidth, recording::Choices(dates_));
    double tx = x + dateWidth + 20;
    // The time field follows its own label in the same way but has a fixed width, so only the date
    // field grows with the space.
    tx += Caption("Time:", tx, y).Width() + 8;
    time_ = TimeField(tx, y, 110);
    y += kFieldHeight / 2 + kFormGap;

    // Two equal columns with 20 between them: a width of 600 gives 290 each, the second starting
    // 310 in.
    double column = (width - 20) / 2;
    Caption("Starting Position:", left, y + kCaptionHeight / 2, column);
    Caption("Movement:", left + column + 20, y + kCaptionHeight / 2, column);
    y += kCaptionHeight + 4;
    // Both lists run from here to the bottom edge, so anything added below them needs height taken
    // from both.
    start_ = ChoiceBox(left, y, column, Bottom() - y, {.list = NumberedTexts(positions_), .rowHeight = 56});
    movement_ =
        ChoiceBox(left + column + 20, y, column, Bottom() - y, {.list = NumberedTexts(movements_), .rowHeight = 56});
  }

  void SaveRecord() override {
    // Both choices are read before either is tested; past the two checks each holds a text, which
    // the record below relies on when it dereferences them.
    std::optional<std::string> start = ChosenText(start_), movement = ChosenText(movement_);
    if (!start) return core::ShowSimpleAlert("Missing Information", "Please select a starting position.");
    if (!movement) return core::ShowSimpleAlert("Missing Information", "Please select a movement option.");
    std::string date = date_->value.Text();
    if (date.empty())
      return core::ShowSimpleAlert("No Date Available",
                                   "There is no date to record this against.  Please try again later.");
    auto& s = State();
    // Pairs the site with Mcid(), where a general note pairs it with the resident's ClientID.
    recording::MonitoringSave record{.StaffGuid = s.StaffGuid.Text(),
                                     .DateValue = date + " " + time_->text,
                                     .Comment = *start,
                                     .SiteSave = {{s.SiteGUID.Text(), Mcid()}},
                                     .oneSite = true};
    // The movement has no field of its own in the record and goes in as an extra one, next to the
    // position in Comment.
    record.extra["Comment2"] = *movement;
    // The detail passed along names the movement alone; the starting position appears only in the
    // posted data.
    Post("SaveMovementJson", recording::MonitoringSavePostData(record),
         {.detail = *movement, .date = DayAndMonth(date), .time = time_->text});
  }

  std::vector<recording::DateListRow> dates_;
  // BuildForm numbers these texts for the lists, but the save uses the text of a row and not its
  // number.
  std::vector<std::string> positions_, movements_;
  std::shared_ptr<core::DropDownObject> date_;
  std::shared_ptr<core::FieldBoxObject> time_;
  std::shared_ptr<core::ListViewObject> start_, movement_;
};

// The only input is the day, so it is picked from a full-height list instead of a drop-down and no
// time is recorded. The list starts without a choice, and SaveRecord insists on one.
class BedChange final : public CareForm {
 public:
  BedChange()
      : CareForm({.title = "Bed Change",
                  .saveText = "Save",
                  .qrCodeArea = "BedQRCode",
                  // The home answers a bed change with no word of its own.
                  .reply = {.successWords = {},
                            .failWords = {"fail", "error"},
                            .savedText = "Your bed change records have been saved."}}) {}

 private:
  void Queue(core::NetworkCallQueue& q) override {
    q.AddNetworkCall(Read([this](const std::string& reply) { dates_ = recording::DateListRows(reply); }), "BathDates");
  }

  void BuildForm() override {
    double left = Left(), y = Top() + kCaptionHeight / 2;
    Form().Insert(platform::NewImage("Images/newImages/calendarSmall.png", 20, 20).SetPosition(left + 10, y));
    Caption("Date:", left + 28, y);
    y += kCaptionHeight / 2 + 6;
    // The list takes all the height under the caption; the value of each row, not its text, is the
    // date that gets sent.
    dateList_ = ChoiceBox(left, y, Width(), Bottom() - y, {.list = recording::Choices(dates_), .rowHeight = 56});
  }

  void SaveRecord() override {
    // The record and its card both need the day: nothing goes without one.
    if (!dateList_ || dateList_->selection.empty())
      return core::ShowSimpleAlert("No Date Selected", "Please select the date the bed was changed.");
    std::string date = dateList_->selection[0].value.Text();
    using recording::Field;
    // This command takes plain fields, with the staff member given by StaffIndex, whereas the
    // movement form sends a JSON record with StaffGuid.
    Post("SaveBed",
         recording::Fields(
             {Field("StaffIndex", State().StaffIndex.Text()), Field("DateValue", date), Field("MCID", Mcid())}),
         {.date = DayAndMonth(date)});
  }

  std::vector<recording::DateListRow> dates_;
  std::shared_ptr<core::ListViewObject> dateList_;
};

// Both registrars are in one namespace and so need different variable names. The strings are what
// the multi-record screen looks up, made of "multiRecord_" and the area's uriSegment.
platform::SceneRegistrar<Movement> movement("multiRecord_movement");
platform::SceneRegistrar<BedChange> bed("multiRecord_bed");

}  // namespace
}  // namespace multirecord
