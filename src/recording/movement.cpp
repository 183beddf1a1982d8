// Moving or repositioning several residents at one check: the date and time
// of the check, the position they were found in, the movement made.
#include "core/state/session.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/bulk_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::DisplayObject;

// These names are the keys under which the drop-downs keep their choices. Building, reading and
// clearing must use the same name, or a choice is not found or outlives the screen.
constexpr const char* kPosition = "txtPosition";
constexpr const char* kMovement = "txtMovement";

const BulkShape kMovementShape = {
    .stages = {"Images/personalStage1.png", "Images/personalStage2.png", "Images/personalStage3.png"},
    .dateCaption = "Date of Check:",
    .dateDropDown = true,
    .reloadOnDate = false,
    .dateWidth = 220,
    .responses = "Movement Positions",
    .actions = "Movement Plan",
    .residentCommand = "MovementResidents3_Guid",
    .residentParams =
        [](const BulkDate&) {
          // Read from the session each time the parameters are asked for, not when this constant
          // is built. The date is ignored, in keeping with reloadOnDate being false.
          auto& s = core::State();
          return std::vector<std::string>{s.StaffIndex.Text(), s.CSGID.Text()};
        },
    .layout = {.mcid = 1, .name = 2, .clientId = 3, .siteName = 6, .siteGuid = 7, .clientGuid = 5, .status = 8},
    .picture = {.type = "Resident2", .byGuid = true, .page = "ShowImage.ashx"},
    .tiles = {.otherSiteRowHeight = 175, .homeRowHeight = 150, .pictureWidth = 80, .pictureHeight = 100},
    .time = TimeShown::Always,
    .timeField = {.left = 860, .caption = "Time of Check:", .check = true},
    .reviewSection = 2,
    .nobodyTicked = {"No <ResidentPlural> Selected",
                     "You must select at least one <ResidentNounL> to record movement against."},
    .saveCommand = "SaveMovementJson",
    .savedText = "Your movement records have been saved.",
    .emptyList = {"No Active <ResidentPlural>", "We are currently not monitoring any residents for this area."},
};

// A caption with its drop-down to the right; the list's texts are both the
// rows' values and their texts, since the text is what the save sends.
DisplayObject CaptionedDropDown(const std::string& caption, const char* name, const std::vector<std::string>& texts,
                                double left, double y) {
  // The caption's right edge stands 8 before the box: with left = 190 it ends at 182 and the box,
  // 250 wide, runs from 190 to 440.
  DisplayObject group = platform::NewGroup();
  DisplayObject label = platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
  label.SetAnchor(1, 0.5).SetPosition(left - 8, y);
  group.Insert(label);
  core::ChoiceList rows;
  for (const auto& text : texts) rows.push_back({text, text});
  group.Insert(core::SuperDropDown({.width = 250,
                                    .left = left,
                                    .y = y,
                                    .list = rows,
                                    .name = name,
                                    .fontSize = 15,
                                    .boxHeight = 30,
                                    .modalTitle = caption}));
  return group;
}

// Supplies the parts of a bulk record that differ for movements: two drop-downs in place of a
// typed comment, the check that both are chosen, and the post data. It has no fields of its own;
// the choices live in the toolkit's list values, and CheckRecord and SaveData read them from
// there.
class Movement final : public BulkRecordScreen {
 public:
  Movement() : BulkRecordScreen(kMovementShape) {}
  // The list values are not members and do not go away with the screen. Left in place, an old
  // choice could pass CheckRecord on the next visit without the carer choosing anything.
  ~Movement() override {
    core::ClearListValue(kPosition);
    core::ClearListValue(kMovement);
  }

 private:
  // The bottom band holds the two choices that make the comment, and the
  // review button stands beside "Select All".
  void BuildCommentStage() override {
    // One height shared by both drop-downs and the save button, so the three stay in line when the
    // bar moves.
    double y = kBulkBarTop + 82;
    BottomBar().Insert(CaptionedDropDown("Starting Position:", kPosition, Responses(), 190, y));
    BottomBar().Insert(CaptionedDropDown("Movement:", kMovement, Actions(), 546, y));
    BottomBar().Insert(core::WideButton4(
        {.text = "Save Changes", .listener = core::OnRelease([this] { Save(); }), .id = "save", .x = 905, .y = y}));
    // This one goes into the view, not the bottom bar, so its position does not depend on
    // kBulkBarTop.
    View().Insert(core::WideHighButton({.text = Worded("View <CareNoun> Review"),
                                        .listener = core::OnRelease([this] { OpenReview(); }),
                                        .id = "review",
                                        .x = 750,
                                        .y = 170}));
  }

  std::optional<Alert> CheckRecord() const override {
    // The position is tested first, so when both choices are missing the alert is about the
    // position; the one about the movement comes up once a position is chosen.
    if (Position().empty())
      return Alert{"No <ResidentPlural> Position",
                   "You have not provided a comment on the residents current position."};
    if (Moved().empty())
      return Alert{"No Movement Plan", "You must provide a comment of how you have moved the <ResidentNounL>."};
    return std::nullopt;
  }

  // The position goes as the comment, the movement as the second one.
  std::string SaveData() const override {
    // Record() gives the base screen's record, and its comment is then replaced by the chosen
    // position.
    MonitoringSave record = Record();
    record.Comment = Position();
    // Extra keys are written after Comment and before SiteSave, so the JSON runs StaffGuid,
    // DateValue, Comment, Comment2, SiteSave.
    record.extra["Comment2"] = Moved();
    return MonitoringSavePostData(record);
  }

  // An unchosen list gives the default "", which is what CheckRecord tests for. Nothing is cached,
  // so each call sees the choice as it stands.
  static std::string Position() { return core::GetListValue(kPosition, "").Text(); }
  static std::string Moved() { return core::GetListValue(kMovement, "").Text(); }
};

platform::SceneRegistrar<Movement> registrar("movement");

}  // namespace
}  // namespace recording
