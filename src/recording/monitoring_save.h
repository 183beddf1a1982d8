#pragma once
// The record of a bulk save: one piece of care, given at one time with one
// comment, for every ticked resident, the residents grouped by site. It goes
// to the server as JSON, URL-escaped as a whole and posted with no field
// name in front of it. The note and the multi-record forms post it too.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace recording {

// A resident row as the save sees it: the site it belongs to, the id that
// the save sends for it and whether it is ticked.
struct SiteRow {
  std::string siteGuid;
  std::string id;
  bool ticked = false;
};

// One run of consecutive rows of one site: the ids of its ticked rows, in
// list order, each followed by "," ("" when none of them is ticked).
struct SiteRun {
  std::string siteGuid;
  std::string saveString;
  bool operator==(const SiteRun&) const = default;
};

// The runs of the rows in list order. The server lists residents of other
// sites first, so the home's own residents make one run; a site whose rows
// are not consecutive makes one run for each stretch.
std::vector<SiteRun> SiteRuns(const std::vector<SiteRow>& rows);

struct MonitoringSave {
  std::string StaffGuid;
  std::string DateValue;
  std::string Comment;
  std::vector<SiteRun> SiteSave;
  // Keys that some screens add (a second comment, picture ids, a red flag),
  // written after Comment in the order given.
  nlohmann::ordered_json extra = nlohmann::ordered_json::object();
  // The note spells its site key "SiteGUID".
  std::string siteKey = "SiteGuid";
  // The one-resident forms send their one run as an object, not a list.
  bool oneSite = false;
};

// The record as JSON text: StaffGuid, DateValue, Comment, the extra keys,
// then SiteSave as a list of {siteKey, SaveString} (the first run alone,
// as an object, for `oneSite`). Values are the texts
// as the screen holds them.
std::string MonitoringSaveJson(const MonitoringSave& record);
// The screen's part of the post body: the JSON text escaped whole.
std::string MonitoringSavePostData(const MonitoringSave& record);

}  // namespace recording
