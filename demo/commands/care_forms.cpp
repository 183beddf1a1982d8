// The one-resident recording forms, which also come in the multi-record
// screen's batches: the keys of their saves, in the order they send them,
// so that a batch's unescaped record can be cut at them (the saves
// themselves are those of the bulk screens, in bulk.cpp and recording.cpp,
// which take one resident as well as many); and the menu a resident's meal
// choices are taken from.
#include "demo/batch_keys.h"
#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {

DEMO_AREA(care_forms) {
  // The JSON records, posted with no field name.
  for (const char* command : {"SavePersonalCareJson", "SaveBathJson", "SaveMovementJson", "SaveActivityJson"})
    BatchKeys(command, {""});
  BatchKeys("SaveSleep", {"StaffID", "DateValue", "Time", "Comment", "MCID"});
  BatchKeys("SaveBed", {"StaffIndex", "DateValue", "MCID"});
  BatchKeys("SaveWellbeing", {"StaffIndex", "Comment", "MCID"});

  // Param1 a monitoring instance, or -1 for all: the kitchen's meal types,
  // with who last changed them and when.
  Command("GetMealTypesForResident", [](Request&, Db& db) {
    return db.Reply(
        "SELECT MealTypeID, Name, 'Kitchen', strftime('%d/%m/%Y', 'now', 'localtime', '-60 days') "
        "FROM MenuMealType ORDER BY Position",
        {}, kPipeRows);
  });
  // Param1 the day, Param2 a resident (-1 none), Param3 the meal type: the
  // meals on the menu.
  Command("GetMenuChoice", [](Request& r, Db& db) {
    return db.Reply(
        "SELECT MealID, replace(Name, '&', '&amp;'), replace(Description, '&', '&amp;') FROM MenuMeal "
        "WHERE MealTypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY MealID",
        {r.Param(3)}, kPipeRows);
  });
  // StaffID, Date, ClientIDs (one, or several each followed by ","),
  // MealTypeID, MealIDs (each followed by "~"), ExtraInfo: the choices and
  // a note in the handover for each resident.
  Save("SaveMenuChoice2", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffID")), date = r.Field("Date"), type = r.Field("MealTypeID");
    std::string typeName = db.Value(
        "SELECT Name FROM MenuMealType WHERE MealTypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'", {type});
    std::vector<std::string> clients = Split(r.Field("ClientIDs"), ","), meals = Split(r.Field("MealIDs"), "~");
    if (!clients.empty() && clients.back().empty()) clients.pop_back();
    if (!meals.empty() && meals.back().empty()) meals.pop_back();
    if (staff.empty() || typeName.empty() || clients.empty() || meals.empty()) return "FAILED";
    std::string iso = IsoDate(date), names;
    for (const std::string& meal : meals) {
      std::string name = db.Value(
          "SELECT Name FROM MenuMeal WHERE MealID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND MealTypeID = ?2",
          {meal, type});
      if (name.empty()) return "FAILED";
      names += (names.empty() ? "" : ", ") + name;
    }
    for (const std::string& client : clients)
      if (db.Value("SELECT 1 FROM Resident WHERE ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'", {client})
              .empty())
        return "FAILED";
    std::string extra = r.Field("ExtraInfo");
    for (const std::string& client : clients) {
      for (const std::string& meal : meals)
        db.Exec(
            "INSERT INTO ResidentMenuChoice (ClientID, MealDate, MealTypeID, MealID, ExtraInfo, StaffID, EnteredAt) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, datetime('now', 'localtime'))",
            {client, iso, type, meal, extra, staff});
      FileCareNote(db, {.clientId = client,
                        .staffId = staff,
                        .date = date,
                        .time = typeName,
                        .area = "Menu Choice",
                        .text = "Chose " + names + " for " + typeName + "." + (extra.empty() ? "" : "\r\n" + extra)});
    }
    return "SaveOK";
  });
  BatchKeys("SaveMenuChoice2", {"StaffID", "Date", "ClientIDs", "MealTypeID", "MealIDs", "ExtraInfo"});
}

}  // namespace demo
