// The kitchen's and the administration's readers: the kitchen's replies
// with their meals and choices, the site settings read by position, the
// care service groups and the answers to their saves, the display mode of
// the device's configuration file, and the two weeks' calendar.
#include "admin/care_service_rules.h"
#include "admin/system_settings_rules.h"
#include "admin/two_week_calendar.h"
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "kitchen/meal_rows.h"

namespace {

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A detail cut short is a start of the detail, cut where a character
// begins, and then "...".
void CheckShortDetail(const std::string& detail, const admin::CalendarLook& look) {
  std::string shown = admin::ShortDetail(detail, look);
  if (shown == detail) return;
  fuzz::Check(shown.ends_with("..."), "a detail cut short ends in dots");
  std::string kept = shown.substr(0, shown.size() - 3);
  fuzz::Check(detail.starts_with(kept), "a detail cut short is its start");
  fuzz::Check(kept.size() < detail.size() && (kept.empty() || !Continuation(detail[kept.size()])),
              "no character is split");
  if (!look.countCharacters) fuzz::Check(kept.size() <= look.detailLength, "a detail is cut to its length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, typed] = fuzz::TwoTexts(fuzz::Text(data, size));
  if (reply.find("User Not Active") == std::string::npos) {
    core::Rows rows = kitchen::KitchenRows(reply);
    (void)kitchen::MenuChoiceRows(rows);
    for (const auto& meal : kitchen::MealRows(rows)) (void)meal.Active();
    for (const auto& choice : kitchen::ResidentChoices(rows)) (void)choice.Served();

    core::Rows groups = admin::ReadGroupRows(reply);
    for (const core::Row& row : groups) (void)admin::GroupFromRow(row);
    for (const auto& look : {admin::kHomeCalendar, admin::kRelativesCalendar}) {
      auto lines = admin::CalendarLines(groups, look);
      for (const auto& line : lines) {
        fuzz::Check(line.entry <= groups.size(), "a calendar line stands for an entry that is there");
        fuzz::Check(line.kind == admin::CalendarLine::Kind::EmptyToday || line.entry > 0, "an entry line has one");
      }
    }
  }
  fuzz::Check(kitchen::SameId(typed, typed), "an id is the same as itself");
  fuzz::Check(kitchen::SameId(reply, typed) == kitchen::SameId(typed, reply), "ids are compared either way round");

  admin::SiteSettings settings = admin::ReadSiteSettings(reply);
  fuzz::Check(settings.Value(0).empty() && settings.Value(settings.size() + 1).empty(),
              "a setting out of range reads as empty");
  for (size_t n = 1; n <= settings.size(); ++n) (void)settings.Value(n);
  (void)admin::WeeksAheadPreset(typed);
  int zoom = admin::ReadZoomMode(reply);
  fuzz::Check(zoom == 1 || zoom == 2, "the display mode is one of two");

  (void)admin::GroupSaveTaken(reply);
  (void)admin::GroupSaveClosesRecord(reply);
  (void)admin::GroupSaveRefusal(reply, "residents");
  (void)admin::AssignmentRefusal(reply);

  CheckShortDetail(typed, admin::kHomeCalendar);
  CheckShortDetail(typed, admin::kRelativesCalendar);
  return 0;
}
