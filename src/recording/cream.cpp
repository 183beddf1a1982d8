// Creams and other topical medication applied, for many residents at once:
// one row a cream of a resident, a date with its part of the day, and one
// comment from the home's list, posted as a form. Each row's information
// button shows the cream's details and where it goes.
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/bulk_record_screen.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::OnRelease;
using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr const char* kComment = "txtComment";

std::vector<std::string> ForTheDate(const BulkDate& d, bool withGroup) {
  auto& s = State();
  std::vector<std::string> params = {d.DateValue, d.When, s.StaffIndex.Text()};
  if (withGroup) params.push_back(s.CSGID.Text());
  return params;
}

const BulkShape kCream = {
    .title = "Record Cream / Topical Medication",
    .stages = {},
    .dateCaption = "Cream Application Date:",
    .dateCommand = "PersonalDates",
    .partOfDay = true,
    .defaultByHour = true,
    .dateDropDown = true,
    .dateLeft = 230,
    .dateWidth = 320,
    .responses = "Creams",
    .residentCommand = "CreamResidents3",
    .residentParams = [](const BulkDate& d) { return ForTheDate(d, true); },
    // A saved list comes again for every care service group.
    .reloadCommand = "CreamResidents2",
    .reloadParams = [](const BulkDate& d) { return ForTheDate(d, false); },
    .preTick = false,
    .layout =
        {.mcid = 1, .name = 2, .clientId = 4, .siteName = 0, .siteGuid = 0, .clientGuid = 0, .status = 0, .detail = 3},
    .picture = {.type = ""},
    .detailLeft = 360,
    .infoIcon = true,
    .listTop = 160,
    .selectY = 128,
    .reviewSection = 15,
    .emptyComment = {"No Comment Selected", "You need to select a cream application comment from the list."},
    .saveCommand = "SaveCreams",
    .savedText = "Your cream application records have been saved.",
};

class Cream final : public BulkRecordScreen {
 public:
  Cream() : BulkRecordScreen(kCream) {}
  ~Cream() override { core::ClearListValue(kComment); }

 private:
  // The review and the save stand from the start; the comment comes with
  // its list.
  void Create(const core::Params& params) override {
    BulkRecordScreen::Create(params);
    double y = kBulkBarTop + 75;
    BottomBar().Insert(core::WideHighButton({.text = Worded("View <CareNoun> Review"),
                                             .listener = OnRelease([this] { OpenReview(); }),
                                             .id = "review",
                                             .x = 100,
                                             .y = y}));
    BottomBar().Insert(core::WideButton4(
        {.text = "Save Changes", .listener = OnRelease([this] { Save(); }), .id = "save", .x = 905, .y = y}));
  }

  void BuildCommentStage() override {
    double y = kBulkBarTop + 75;
    DisplayObject caption = platform::NewText(
        {.text = "Cream Application Comment:", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(180, y - 30);
    BottomBar().Insert(caption);
    core::ChoiceList rows;
    for (const auto& text : Responses()) rows.push_back({text, text});
    BottomBar().Insert(core::SuperDropDown({.width = 600,
                                            .left = 180,
                                            .y = y + 8,
                                            .list = rows,
                                            .name = kComment,
                                            .fontSize = 15,
                                            .boxHeight = 30,
                                            .modalTitle = "Cream Application Comment:"}));
  }

  std::optional<Alert> CheckRecord() const override {
    if (CommentChosen().empty()) return Shape().emptyComment;
    return std::nullopt;
  }

  std::string SaveData() const override {
    const BulkDate& date = *ChosenDate();
    return Number("StaffIndex", State().StaffIndex.Text()) + "&" + Field("DateValue", date.DateValue) + "&" +
           // The part of the day goes as the home sent it ("Early AM"); one
           // that could add a field of its own is escaped.
           Plain("DateWhen", date.When) + "&" + Field("Comment", CommentChosen()) + "&MCID=" + TickedIds(Residents());
  }

  void RowInfo(const BulkResidentRow& row) override {
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow("creamInfo", "fromLeft", platform::MakeParams({{"medicationProfileID", row.MCID}}));
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string& overlay) override {
    BulkRecordScreen::OverlayEnded(overlay);
    cover_.Remove();
  }

  static std::string CommentChosen() { return core::GetListValue(kComment, "").Text(); }

  DisplayObject cover_;
};

platform::SceneRegistrar<Cream> registrar("cream");

}  // namespace
}  // namespace recording
