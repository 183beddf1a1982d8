// A resident's bowel movement: its type on the stool chart (or none), when
// it happened, and a comment.
#include <string>
#include <vector>

#include "core/state/session.h"
#include "platform/scene.h"
#include "recording/resident_record_screen.h"

namespace recording {
namespace {

// Row k shows Bowel<k>.png and posts k: 0 is no movement, 1 to 7 the chart.
const std::vector<std::string> kStoolPictures = {"Images/Bowel0.png", "Images/Bowel1.png", "Images/Bowel2.png",
                                                 "Images/Bowel3.png", "Images/Bowel4.png", "Images/Bowel5.png",
                                                 "Images/Bowel6.png", "Images/Bowel7.png"};
// Height for each row of the eight-row picture list, handed over together with the pictures in
// BuildForm.
constexpr double kStoolRowHeight = 60;

// It lives at namespace scope, so it outlasts each Bowel built from it.
const RecordShape kBowel = {
    .title = "Record Bowel Movement for ",
    .question = {"Save Bowel Movement?", "Are you sure the information entered is correct?"},
    .saveCommand = "SaveBowel2",
    .savedText = "Your bowel movement record has been saved.",
};

class Bowel final : public ResidentRecordScreen {
 public:
  Bowel() : ResidentRecordScreen(kBowel) {}

 private:
  void BuildForm(RecordForm& form) override {
    form.DateTimeAndHealthIssue();
    // Date, time, comment and flag are read back from the form at save time; the movement type is
    // read only through this handle.
    stool_ = form.PictureChoiceList(kStoolPictures, kStoolRowHeight);
    form.Comment("Comment (Optional):");
    form.RedFlag();
  }

  std::optional<Alert> Check() const override {
    // Row 0 is a real answer, so only a negative index counts as nothing chosen. A test for zero
    // would refuse the record of no movement.
    if (stool_.Chosen() < 0) return Alert{"No Movement Type Selected", "You must select a bowel movement type."};
    return std::nullopt;
  }

  std::string SaveFields(const RecordForm& form) const override {
    return Number("StaffIndex", core::State().StaffIndex.Text()) + "&" + Field("DateValue", form.Date()) + "&" +
           Field("Time", form.Time()) + "&" + Field("Comment", form.CommentText()) + "&" +
           Number("MCID", Resident().MCID) + "&" + Number("Bowel", std::to_string(stool_.Chosen())) + "&" +
           Field("HealthIssueID", form.HealthIssue("-1")) + "&" + Field("RedFlag", form.RedFlagValue());
  }

  // Assigned in BuildForm and read by Check and SaveFields, so the form has to be built before
  // either runs.
  PictureChoice stool_;
};

// Defined last: objects in one file are initialised from top to bottom, so the pictures and kBowel
// exist when this constructor runs.
platform::SceneRegistrar<Bowel> registrar("bowel");

}  // namespace
}  // namespace recording
