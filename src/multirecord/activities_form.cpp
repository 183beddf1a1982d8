// The activities a resident took part in: the date, the comment built
// from their response and the activities done, and up to two photos.
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "multirecord/care_form.h"
#include "multirecord/form_photos.h"
#include "platform/scene.h"
#include "recording/monitoring_save.h"
#include "recording/record_lists.h"

namespace multirecord {
namespace {

using core::State;

constexpr double kPhotoColumn = kSlotWidth, kColumnGap = 20;

// Queue asks for the three lists, BuildForm turns them into controls and SaveRecord posts the
// result. The chosen response and the ticked activities gather in choices_, which the "Add to
// Comment" button is given together with comment_; the post has no field of its own for them, just
// the comment's text.
class Activities final : public CareForm {
 public:
  Activities()
      : CareForm({.title = "Activities",
                  .saveText = "Save Activities",
                  .narrowInside = 0,
                  .narrowAlone = 40,
                  .reply = {.successWords = {"Completed"}, .savedText = "Your activity records have been saved."}}),
        choices_(EntryRule::Activities) {}

 private:
  void Queue(core::NetworkCallQueue& q) override {
    q.AddNetworkCall(Read([this](const std::string& reply) { dates_ = recording::DateListRows(reply); }), "BathDates");
    // Both comment lists come from the same command and are told apart by its argument alone.
    q.AddNetworkCall(Read([this](const std::string& reply) { responses_ = recording::CommentList(reply); }),
                     "MonComments", {"Activity - Responses"});
    q.AddNetworkCall(Read([this](const std::string& reply) { activities_ = recording::CommentList(reply); }),
                     "MonComments", {"Activity"});
  }

  // Here y is the upper edge of the next free space. Captions, drop-downs and the button are
  // placed by their centre, so half a height is added for the position and the rest afterwards;
  // the list is placed by its top.
  void BuildForm() override {
    double left = Left(), width = Width() - kPhotoColumn - kColumnGap, y = Top();
    std::string responseLabel = "Select " + State().ResidentNoun.Text() + " Response:";
    Caption("Date:", left, y + kCaptionHeight / 2);
    y += kCaptionHeight + kFieldHeight / 2;
    date_ = DateDropDown(left, y, width, recording::Choices(dates_));
    y += kFieldHeight / 2 + 6;
    Caption(responseLabel, left, y + kCaptionHeight / 2, width);
    y += kCaptionHeight + kFieldHeight / 2;
    auto response = DropDown(responseLabel, NumberedTexts(responses_), left, y, width, "",
                             [this](const core::ListRowParams& row) { choices_.Respond(row.text.Text()); });
    y += kFieldHeight / 2 + 6;
    Caption("Select the completed activities", left, y + kCaptionHeight / 2, width);
    y += kCaptionHeight + 2;
    double commentHeight = 90;
    // The list takes what is left above the bottom after two gaps, the button, the caption and the
    // comment box. Raising commentHeight from 90 to 120 would take 30 from the list and move
    // nothing above it.
    double listHeight = Bottom() - y - kFormGap - kFieldHeight - kFormGap - kCaptionHeight - commentHeight;
    auto activities = ChoiceBox(left, y, width, listHeight,
                                {.list = NumberedTexts(activities_),
                                 .isMultiselect = true,
                                 .selectionListener =
                                     [this](const std::vector<core::ListRowParams>& ticked) {
                                       // The texts are gathered anew from the ticked rows at each
                                       // call and handed over as a whole, so nothing has to be
                                       // tracked here when a tick is taken away.
                                       std::vector<std::string> texts;
                                       texts.reserve(ticked.size());

                                       for (const auto& row : ticked) texts.push_back(row.text.Text());
                                       choices_.Tick(std::move(texts));
                                     },
                                 .fontSize = 15,
                                 .rowHeight = 44});
    choices_.Clears(response);
    choices_.Clears(activities);
    y += listHeight + kFormGap;
    comment_ =
        CommentBox(left, Bottom() - commentHeight, width, commentHeight,
                   "Please enter your comment here, or build a comment by selecting a " + State().ResidentNoun.Text() +
                       " Response and optional completed activities before clicking the 'Add to Comment' "
                       "button.");
    AddToCommentButton(left, y + kFieldHeight / 2, width, choices_, comment_);
    Caption("*Comment:", left, Bottom() - commentHeight - kCaptionHeight / 2 - 2);

    double x = left + width + kColumnGap, top = Top();
    Caption("Optional photo upload", x, top + kCaptionHeight / 2, kPhotoColumn);
    // The 14 is made of 4 under the caption and 10 between the slots: the second centre lies at 4
    // + slot + 10 + slot / 2 = 14 + slot * 1.5. On a low form both slots shrink alike, and the
    // second ends at Bottom().
    double slot = std::min(kSlotHeight, (Bottom() - top - kCaptionHeight - 14) / 2);
    photos_.AddSlot(Form(), View(), x + kSlotWidth / 2, top + kCaptionHeight + 4 + slot / 2, slot);
    photos_.AddSlot(Form(), View(), x + kSlotWidth / 2, top + kCaptionHeight + 14 + slot * 1.5, slot);
  }

  // The date is read before the photos are attached and captured by value, because the callback
  // may run after this method has returned. The comment is read inside the callback, so it goes
  // out as it stands then. Without a date, nothing is attached or posted.
  void SaveRecord() override {
    std::string date = date_->value.Text();
    if (date.empty())
      return core::ShowSimpleAlert("No Date Available",
                                   "There is no date to record this against.  Please try again later.");
    photos_.Attach(
        guard(),
        [this, date](const std::vector<std::string>& ids) {
          auto& s = State();
          // The loop below reads ids[0] and ids[1], so its count of 2 must agree with the slots
          // added in BuildForm. With a photo of id "57" in the first slot alone, ImageID1 is the
          // text "57" and ImageID2 the number 0.
          recording::MonitoringSave record{.StaffGuid = s.StaffGuid.Text(),
                                           .DateValue = date,
                                           .Comment = comment_->GetText(),
                                           .SiteSave = {{s.SiteGUID.Text(), Mcid()}},
                                           .oneSite = true};
          // An empty slot goes as the number 0, a photo as its id's text.
          for (size_t i = 0; i < 2; ++i)
            record.extra["ImageID" + std::to_string(i + 1)] =
                ids[i] == "0" ? nlohmann::ordered_json(0) : nlohmann::ordered_json(ids[i]);
          Post("SaveActivityJson", recording::MonitoringSavePostData(record), {.date = DayAndMonth(date)});
        },
        nullptr);
  }

  CommentChoices choices_;
  FormPhotos photos_;
  std::vector<recording::DateListRow> dates_;
  std::vector<std::string> responses_, activities_;
  // Both pointers are null until BuildForm has run, and SaveRecord uses them unchecked.
  std::shared_ptr<core::DropDownObject> date_;
  std::shared_ptr<core::TextBoxObject> comment_;
};

platform::SceneRegistrar<Activities> registrar("multiRecord_activities");

}  // namespace
}  // namespace multirecord
