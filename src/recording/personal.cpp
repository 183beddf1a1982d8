// Personal care for several residents at once: washing, dressing, oral
// care and the like, given in one part of the day and described by one
// comment.
#include "core/state/session.h"
#include "platform/scene.h"
#include "recording/bulk_record_screen.h"

namespace recording {
namespace {

const BulkShape kPersonal = {
    .title = "Record Personal Care...",
    .dateCaption = "Personal Care Date:",
    .qrSetting = "PersonalQRCode",
    .dateCommand = "PersonalDates",
    .partOfDay = true,
    .defaultByHour = true,
    .responses = "Personal Care",
    .actions = "Personal Care - Actions",
    .residentCommand = "PersonalResidents3_Guids",
    .residentParams =
        [](const BulkDate& d) {
          auto& s = core::State();
          return std::vector<std::string>{d.DateValue, d.When, s.StaffIndex.Text(), s.CSGID.Text()};
        },
    .time = TimeShown::WhenPrecise,
    .reviewSection = 10,
    .emptyComment = {"No Comment Selected", "You need to select a personal care comment from the list."},
    .saveCommand = "SavePersonalCareJson",
    .savedText = "Your personal care records have been saved.",
    .readyFlag = true,
};

class Personal final : public BulkRecordScreen {
 public:
  Personal() : BulkRecordScreen(kPersonal) {}
};

platform::SceneRegistrar<Personal> registrar("personal");

}  // namespace
}  // namespace recording
