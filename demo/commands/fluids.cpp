// Drinks and weights: a resident's fluid summary, the glass screen's drink
// lists, and the saves of the fluid and weight screens. A drink adds a
// FluidIntake row and a weight a WeightReading row, so the summaries move
// (demo/schema/170_recording.sql); each also files its note in the handover.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

bool IsDate(const std::string& ukDate) {
  try {
    IsoDate(ukDate);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// HH:MM on the 24-hour clock.
bool IsTime(const std::string& t) {
  auto digit = [&](size_t i) { return t[i] >= '0' && t[i] <= '9'; };
  return t.size() == 5 && digit(0) && digit(1) && t[2] == ':' && digit(3) && digit(4) && t.substr(0, 2) < "24" &&
         t[3] < '6';
}

// Whole millilitres as the screens send them; typed leading zeros count.
std::optional<int> Millilitres(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::atoi(text.c_str());
}

std::string WithComment(const std::string& text, const std::string& comment) {
  return comment.empty() ? text : text + "\r\n" + comment;
}

struct Drink {
  std::string staff, drink, delivery;
};

// A drink of either generation: the beaker screens send the staff index,
// the glass screen the staff GUID and what was drunk and how.
std::string SaveDrink(Request& r, Db& db, const Drink& d) {
  std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "FL");
  std::optional<int> ml = Millilitres(r.Field("Fluid"));
  std::string date = r.Field("DateValue"), time = r.Field("Time");
  if (!client || d.staff.empty() || !ml || !IsDate(date) || !IsTime(time)) return "FAILED";
  db.Exec(R"(
    INSERT INTO FluidIntake (ClientID, StaffID, TakenAt, Millilitres, Drink, Delivery)
    VALUES (?1, ?2, ?3 || ' ' || ?4 || ':00', ?5, ?6, ?7))",
          {*client, d.staff, IsoDate(date), time, *ml, d.drink, d.delivery});
  std::string what = std::to_string(*ml) + " ml";
  if (!d.drink.empty()) what += " of " + d.drink;
  if (!d.delivery.empty()) what += " (" + d.delivery + ")";
  FileCareNote(db, {.clientId = *client,
                    .staffId = d.staff,
                    .date = date,
                    .time = time,
                    .area = "Fluid Intake",
                    .text = WithComment("Drink taken: " + what + ".", r.Field("Comment")),
                    .healthIssueId = r.Field("HealthIssueID"),
                    .mcid = r.Field("MCID")});
  return "SUCCESS";
}

// A weight in kilograms as the weight screen writes it ("66.67807839",
// "70.050"); none for anything else, or for nothing at all.
std::optional<double> Kilograms(const std::string& text) {
  if (text.empty() || text.size() > 24 || text.find_first_not_of("0123456789.") != std::string::npos ||
      text.find('.') != text.rfind('.') || text == ".")
    return std::nullopt;
  double kg = std::strtod(text.c_str(), nullptr);
  if (!(kg > 0) || kg > 1000) return std::nullopt;
  return kg;
}

}  // namespace

DEMO_AREA(fluids) {
  // Param1 the fluid MCID. One row, fields ";": who recorded the last drink,
  // the millilitres since 7 am today and over the last 24 hours, and the
  // record's prompts as JSON. Nothing for an id that is no fluid record.
  Command("FluidIntakeFacts", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT f.LastRecordedBy, f.SinceSevenAm, f.LastDay,
             '[' || COALESCE((SELECT group_concat('{"lookupValue":"' || p.LookupValue || '","state":' ||
                                                  CASE WHEN p.State THEN 'true' ELSE 'false' END || '}', ',')
                              FROM FluidPrompt p WHERE p.ClientID = f.ClientID), '') || ']'
      FROM FluidSummary f
      WHERE f.ClientID = (SELECT ClientID FROM RecordingInstance WHERE MCID = CAST(?1 AS INTEGER) AND Code = 'FL'
                          AND ?1 <> '' AND ?1 NOT GLOB '*[^0-9]*' LIMIT 1))",
                    {r.Param(1)}, kPipeSemicolons);
  });

  // Param1 a list name: rows DisplayID and DisplayValue, in the order shown.
  Command("MonCommentsWithIndex", [](Request& r, Db& db) {
    return db.Reply("SELECT DisplayID, DisplayValue FROM IndexedComment WHERE ListName = ?1 ORDER BY Position",
                    {r.Param(1)}, kPipeRows);
  });

  // StaffIndex, DateValue, Time, Comment, MCID, Fluid (ml), HealthIssueID
  // (-1, or 0 from the older screen, for none).
  Save("SaveFluid", [](Request& r, Db& db) -> std::string {
    return SaveDrink(r, db, {.staff = StaffOfIndex(db, r.Field("StaffIndex"))});
  });

  // The same with the staff GUID under StaffIndex, then Drink and Delivery
  // (their texts; empty when none was chosen).
  Save("SaveFluid2", [](Request& r, Db& db) -> std::string {
    return SaveDrink(
        r, db,
        {.staff = StaffOfGuid(db, r.Field("StaffIndex")), .drink = r.Field("Drink"), .delivery = r.Field("Delivery")});
  });

  // StaffIndex, MCID (weight), DateValue, Weight1 (kg), associateHealthID
  // (0 for none).
  Save("SaveWeight", [](Request& r, Db& db) -> std::string {
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "WE");
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    std::optional<double> kg = Kilograms(r.Field("Weight1"));
    std::string date = r.Field("DateValue");
    if (!client || staff.empty() || !kg || !IsDate(date)) return "FAILED";
    db.Exec("INSERT INTO WeightReading (ClientID, StaffID, WeighedOn, Kilograms) VALUES (?1, ?2, ?3, ?4)",
            {*client, staff, IsoDate(date), *kg});
    long pounds = std::lround(*kg / 0.45359237);
    char text[96];
    std::snprintf(text, sizeof text, "Weighed %.1f kg (%ldst %ldlb).", *kg, pounds / 14, pounds % 14);
    FileCareNote(db, {.clientId = *client,
                      .staffId = staff,
                      .date = date,
                      .time = db.Value("SELECT strftime('%H:%M', 'now', 'localtime')"),
                      .area = "Weight",
                      .text = text,
                      .healthIssueId = r.Field("associateHealthID"),
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });
}

}  // namespace demo
