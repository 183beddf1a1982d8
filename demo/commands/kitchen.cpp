// The kitchen: the meal library, the home's menus on their four-week cycle
// and the changes for one date, the menu a resident chooses from, the
// residents' choices and defaults, and the kitchen's orders of a day.
#include <cstdlib>
#include <stdexcept>

#include "demo/batch_keys.h"
#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

// Every field escaped as the home escapes a reply that the client unescapes
// whole, so that no name can hold a separator.
std::string PipeReply(Db& db, std::string_view sql, Args args) {
  Rows rows = db.Query(sql, args);
  for (Row& row : rows)
    for (std::string& field : row) field = EscapedText(field);
  return Join(rows, kPipeRows);
}

bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// The ISO date of a dd/mm/yyyy text; "" for anything else.
std::string DayOf(const std::string& ukDate) {
  try {
    return IsoDate(ukDate);
  } catch (const std::invalid_argument&) {
    return "";
  }
}

// The day flag (1 to 28) of an ISO date on the cycle that began on Sunday 7
// January 2024, as SQL over the date bound at ?N.
std::string FlagOf(const char* date) {
  return std::string("((CAST(julianday(") + date + ") - julianday('2024-01-07') AS INTEGER) % 28 + 28) % 28 + 1)";
}

// Ids each followed by "~" (the last "~" may be missing); numbers only.
std::vector<std::string> Ids(const std::string& text) {
  std::vector<std::string> ids;
  for (const std::string& piece : Split(text, "~"))
    if (IsNumber(piece)) ids.push_back(piece);
  return ids;
}

// The meals that can be chosen on a day's menu for a meal type: the
// standing placements of the day that are not excluded, and the meals added
// for the day. `menu` -1: the home's default menu.
std::string MenuOfTheDay(Db& db, const std::string& day, const std::string& type) {
  std::string flag = FlagOf("?1");
  return PipeReply(
      db,
      "WITH Menu AS (SELECT MenuID FROM KitchenMenu WHERE IsDefault = 1 ORDER BY MenuID DESC LIMIT 1) "
      "SELECT m.MealID, m.Name, m.Description FROM MenuPlacement p JOIN Menu u ON u.MenuID = p.MenuID "
      "JOIN MenuMeal m ON m.MealID = p.MealID "
      "WHERE p.MealTypeID = CAST(?2 AS INTEGER) AND m.Status = 1 AND substr(p.Days, " +
          flag +
          ", 1) = '1' "
          "AND NOT EXISTS (SELECT 1 FROM MenuDayChange c WHERE c.MenuID = p.MenuID AND c.MealID = p.MealID "
          "AND c.MealTypeID = p.MealTypeID AND c.OnDate = ?1 AND c.Exclude = 1) "
          "UNION SELECT m.MealID, m.Name, m.Description FROM MenuDayChange c JOIN Menu u ON u.MenuID = c.MenuID "
          "JOIN MenuMeal m ON m.MealID = c.MealID "
          "WHERE c.OnDate = ?1 AND c.Added = 1 AND c.Exclude = 0 AND c.MealTypeID = CAST(?2 AS INTEGER) AND m.Status = "
          "1 "
          "ORDER BY 1",
      {day, type});
}

// A resident's choice for a date and meal type is replaced whole by `meals`.
void ReplaceChoice(Db& db, const std::string& client, const std::string& day, const std::string& type,
                   const std::vector<std::string>& meals, const std::string& staff, const std::string& extra = "") {
  db.Exec("DELETE FROM ResidentMenuChoice WHERE ClientID = ?1 AND MealDate = ?2 AND MealTypeID = ?3",
          {client, day, type});
  for (const std::string& meal : meals)
    db.Exec(
        "INSERT INTO ResidentMenuChoice (ClientID, MealDate, MealTypeID, MealID, ExtraInfo, StaffID, EnteredAt) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, datetime('now', 'localtime'))",
        {client, day, type, meal, extra, staff});
}

bool IsResident(Db& db, const std::string& client) {
  return IsNumber(client) && !db.Value("SELECT 1 FROM Resident WHERE ClientID = ?1", {std::stoll(client)}).empty();
}

bool IsMealType(Db& db, const std::string& type) {
  return IsNumber(type) && !db.Value("SELECT 1 FROM MenuMealType WHERE MealTypeID = ?1", {std::stoll(type)}).empty();
}

// The meals of a post's DS that are meals of the library.
std::optional<std::vector<std::string>> KnownMeals(Db& db, const std::string& ds) {
  std::vector<std::string> meals = Ids(ds);
  for (const std::string& meal : meals)
    if (db.Value("SELECT 1 FROM MenuMeal WHERE MealID = ?1", {std::stoll(meal)}).empty()) return std::nullopt;
  return meals;
}

// The body of a choice save: the resident under ClientID or MCID (the
// home keeps a resident's meal monitoring id equal to the client id).
std::string ChoiceResident(Request& r) {
  std::string client = r.Field("ClientID");
  return client.empty() ? r.Field("MCID") : client;
}

// A placement's row for the placement overlay: type, meal, quantity, the
// day's exclusion and addition, and the 28 day flags.
std::string AllocationReply(Db& db, const Rows& rows) {
  Rows out;
  for (const Row& row : rows) {
    Row r(row.begin(), row.begin() + 8);
    const std::string& days = row[8];
    for (size_t i = 0; i < 28; ++i) r.push_back(i < days.size() && days[i] == '1' ? "1" : "0");
    for (std::string& field : r) field = EscapedText(field);
    out.push_back(r);
  }
  (void)db;
  return Join(out, kPipeRows);
}

}  // namespace

DEMO_AREA(kitchen) {
  // Param1 a resident (or -1 for the home): the meal types, with who last
  // took the resident's choice of each and when.
  Command("GetMealTypesForResident", [](Request& r, Db& db) {
    return PipeReply(
        db,
        "SELECT t.MealTypeID, t.Name, "
        "CASE WHEN ?1 = '-1' THEN 'DONOTSHOW' ELSE COALESCE((SELECT s.Name FROM ResidentMenuChoice c "
        "JOIN Staff s ON s.StaffID = c.StaffID WHERE c.ClientID = CAST(?1 AS INTEGER) AND c.MealTypeID = t.MealTypeID "
        "ORDER BY c.EnteredAt DESC LIMIT 1), 'The System') END, "
        "COALESCE((SELECT strftime('%d/%m/%Y %H:%M', c.EnteredAt) FROM ResidentMenuChoice c "
        "WHERE c.ClientID = CAST(?1 AS INTEGER) AND c.MealTypeID = t.MealTypeID ORDER BY c.EnteredAt DESC LIMIT 1), "
        "'') "
        "FROM MenuMealType t ORDER BY t.Position",
        {r.Param(1)});
  });
  // Param1 the day, Param2 a resident (-1 none), Param3 the meal type: the
  // meals of the day's menu.
  Command("GetMenuChoice", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Param(1));
    if (day.empty() || !IsNumber(r.Param(3))) return "";
    return MenuOfTheDay(db, day, r.Param(3));
  });
  // Param1 the resident, Param2 the meal type, Param3 the day: the meals
  // chosen, each with 1 once served.
  Command("GetResidentsMealChoice", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Param(3));
    if (day.empty() || !IsNumber(r.Param(1)) || !IsNumber(r.Param(2))) return "";
    return PipeReply(
        db,
        "SELECT m.MealID, m.Name, c.Served FROM ResidentMenuChoice c JOIN MenuMeal m ON m.MealID = c.MealID "
        "WHERE c.ClientID = CAST(?1 AS INTEGER) AND c.MealTypeID = CAST(?2 AS INTEGER) AND c.MealDate = ?3 "
        "ORDER BY c.ChoiceID",
        {r.Param(1), r.Param(2), day});
  });
  // Param1 the day, Param2 the meal type, Param3 1 everyone, 2 those
  // without a choice, 3 those with one, Param4 the staff member, Param5 the
  // device's care service group (0: all).
  Command("GetMealResidents2", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Param(1));
    if (day.empty() || !IsNumber(r.Param(2))) return "";
    return PipeReply(
        db,
        "SELECT ClientID, Name, Chosen FROM (SELECT r.ClientID, r.Forename || ' ' || r.Surname AS Name, "
        "CASE WHEN EXISTS (SELECT 1 FROM ResidentMenuChoice c WHERE c.ClientID = r.ClientID AND c.MealDate = ?1 "
        "AND c.MealTypeID = CAST(?2 AS INTEGER)) THEN '1' ELSE '0' END AS Chosen, r.Surname, r.Forename "
        "FROM Resident r WHERE r.Status IN (1, 2) AND (CAST(?4 AS INTEGER) <= 0 OR r.CSGID = CAST(?4 AS INTEGER))) "
        "WHERE ?3 = '1' OR (?3 = '2' AND Chosen = '0') OR (?3 = '3' AND Chosen = '1') OR ?3 NOT IN ('1', '2', '3') "
        "ORDER BY Surname, Forename",
        {day, r.Param(2), r.Param(3), r.Param(5)});
  });

  // Param1 the day, Param3 1 to leave out what has been served: every
  // resident's order of each meal type.
  Command("GetOrders", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Param(1));
    if (day.empty()) return "";
    return PipeReply(
        db,
        "SELECT ClientID, Name, MealTypeID, TypeName, COALESCE(Meals, 'Missing Order'), COALESCE(Taken, ''), "
        "CASE WHEN Served = 1 THEN 'Served' ELSE 'Not Served' END FROM ("
        "SELECT r.ClientID, r.Forename || ' ' || r.Surname AS Name, t.MealTypeID, t.Name AS TypeName, t.Position, "
        "r.Surname, r.Forename, "
        "(SELECT group_concat(m.Name, ', ') FROM ResidentMenuChoice c JOIN MenuMeal m ON m.MealID = c.MealID "
        "WHERE c.ClientID = r.ClientID AND c.MealTypeID = t.MealTypeID AND c.MealDate = ?1) AS Meals, "
        "(SELECT s.Name FROM ResidentMenuChoice c JOIN Staff s ON s.StaffID = c.StaffID WHERE c.ClientID = r.ClientID "
        "AND c.MealTypeID = t.MealTypeID AND c.MealDate = ?1 ORDER BY c.ChoiceID LIMIT 1) AS Taken, "
        "(SELECT MIN(c.Served) FROM ResidentMenuChoice c WHERE c.ClientID = r.ClientID AND c.MealTypeID = t.MealTypeID "
        "AND c.MealDate = ?1) AS Served "
        "FROM Resident r JOIN MenuMealType t WHERE r.Status IN (1, 2)) "
        "WHERE NOT (?2 = '1' AND Served = 1) ORDER BY Position, Surname, Forename",
        {day, r.Param(3)});
  });
  // RunDate, DS of client id "~" meal type id "~" pairs: each pair's
  // choice changes between served and not served.
  Save("MarkServed", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Field("RunDate"));
    if (day.empty()) return "FAILED: no such date";
    std::vector<std::string> ids = Ids(r.Field("DS"));
    for (size_t i = 0; i + 1 < ids.size(); i += 2)
      db.Exec(
          "UPDATE ResidentMenuChoice SET Served = 1 - Served WHERE ClientID = ?1 AND MealTypeID = ?2 AND MealDate = ?3",
          {std::stoll(ids[i]), std::stoll(ids[i + 1]), day});
    return "Done";
  });
  // Param1 the day: every resident without a choice of a meal type gets
  // their default.
  Command("LoadMenuDefaults", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Param(1));
    std::string staff = StaffOfIndex(db, r.Param(2));
    if (day.empty() || staff.empty()) return "FAILED";
    db.Exec(
        "INSERT INTO ResidentMenuChoice (ClientID, MealDate, MealTypeID, MealID, ExtraInfo, StaffID, EnteredAt) "
        "SELECT d.ClientID, ?1, d.MealTypeID, d.MealID, '', ?2, datetime('now', 'localtime') FROM MealDefault d "
        "JOIN Resident r ON r.ClientID = d.ClientID WHERE r.Status IN (1, 2) AND NOT EXISTS (SELECT 1 FROM "
        "ResidentMenuChoice c WHERE c.ClientID = d.ClientID AND c.MealTypeID = d.MealTypeID AND c.MealDate = ?1)",
        {day, staff});
    return "Done";
  });

  // RunDate, ClientID (or MCID), MealTypeID, StaffIndex, DS: the choice
  // for the day, replaced; refused once served.
  Save("SaveMenuChoice", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Field("RunDate")), client = ChoiceResident(r), type = r.Field("MealTypeID");
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    auto meals = KnownMeals(db, r.Field("DS"));
    if (day.empty() || staff.empty() || !IsResident(db, client) || !IsMealType(db, type) || !meals)
      return "FAILED: the choice is not complete";
    if (!db.Value("SELECT 1 FROM ResidentMenuChoice WHERE ClientID = ?1 AND MealDate = ?2 AND MealTypeID = ?3 AND "
                  "Served = 1",
                  {client, day, type})
             .empty())
      return "FAILED: already served";
    ReplaceChoice(db, client, day, type, *meals, staff);
    return "SaveOK";
  });
  // The same body: the ticked meals become the resident's default.
  Save("SetMealDefault", [](Request& r, Db& db) -> std::string {
    std::string client = ChoiceResident(r), type = r.Field("MealTypeID");
    auto meals = KnownMeals(db, r.Field("DS"));
    if (!IsResident(db, client) || !IsMealType(db, type) || !meals) return "FAILED: the default is not complete";
    db.Exec("DELETE FROM MealDefault WHERE ClientID = ?1 AND MealTypeID = ?2", {client, type});
    for (const std::string& meal : *meals)
      db.Exec("INSERT INTO MealDefault (ClientID, MealTypeID, MealID) VALUES (?1, ?2, ?3)", {client, type, meal});
    return "SaveOK";
  });
  Save("ClearMealChoice", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Field("RunDate")), client = ChoiceResident(r), type = r.Field("MealTypeID");
    if (day.empty() || !IsResident(db, client) || !IsMealType(db, type)) return "FAILED";
    ReplaceChoice(db, client, day, type, {}, "");
    return "SaveOK";
  });
  // StaffID, Date, ClientIDs (each followed by "~", or one without),
  // MealTypeID, MealIDs (each followed by "~"), ExtraInfo: the choice of
  // every resident named, and a note in the handover for each.
  Save("SaveMenuChoice2", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffID")), date = r.Field("Date"), type = r.Field("MealTypeID");
    std::string day = DayOf(date);
    std::string typeName =
        IsNumber(type) ? db.Value("SELECT Name FROM MenuMealType WHERE MealTypeID = ?1", {std::stoll(type)}) : "";
    std::vector<std::string> clients = Ids(r.Field("ClientIDs"));
    auto meals = KnownMeals(db, r.Field("MealIDs"));
    if (staff.empty() || day.empty() || typeName.empty() || clients.empty() || !meals || meals->empty())
      return "FAILED";
    std::string names;
    for (const std::string& meal : *meals)
      names += (names.empty() ? "" : ", ") + db.Value("SELECT Name FROM MenuMeal WHERE MealID = ?1", {meal});
    for (const std::string& client : clients)
      if (!IsResident(db, client)) return "FAILED";
    std::string extra = r.Field("ExtraInfo");
    for (const std::string& client : clients) {
      // A choice that the kitchen has served stands as it was served.
      if (!db.Value("SELECT 1 FROM ResidentMenuChoice WHERE ClientID = ?1 AND MealDate = ?2 AND MealTypeID = ?3 "
                    "AND Served = 1",
                    {client, day, type})
               .empty())
        continue;
      ReplaceChoice(db, client, day, type, *meals, staff, extra);
      FileCareNote(db, {.clientId = client,
                        .staffId = staff,
                        .date = date,
                        .time = typeName,
                        .area = "Menu Choice",
                        // NOLINTNEXTLINE(performance-inefficient-string-concatenation): one note a save
                        .text = "Chose " + names + " for " + typeName + "." + (extra.empty() ? "" : "\r\n" + extra)});
    }
    return "SaveOK";
  });
  BatchKeys("SaveMenuChoice2", {"StaffID", "Date", "ClientIDs", "MealTypeID", "MealIDs", "ExtraInfo"});

  // The meal library.
  Command("GetMealTypes", [](Request&, Db& db) {
    return PipeReply(db, "SELECT MealTypeID, Name FROM MenuMealType ORDER BY Position", {});
  });
  // Param1 a meal type (0 all), Param2 part of the name: the meals by type.
  Command("GetMealList", [](Request& r, Db& db) {
    return PipeReply(db,
                     "SELECT m.MealID, m.Name, m.Description, m.MealTypeID, t.Name, m.Status FROM MenuMeal m "
                     "JOIN MenuMealType t ON t.MealTypeID = m.MealTypeID "
                     "WHERE (CAST(?1 AS INTEGER) = 0 OR m.MealTypeID = CAST(?1 AS INTEGER)) AND m.Name LIKE ?2 "
                     "ORDER BY t.Position, m.Name",
                     {r.Param(1), "%" + r.Param(2) + "%"});
  });
  // Param1 1: the active meals, for placing on a menu.
  Command("GetMeals", [](Request&, Db& db) {
    return PipeReply(
        db,
        "SELECT m.MealID, m.Name, m.Description, m.MealTypeID, t.Name, m.Status FROM MenuMeal m "
        "JOIN MenuMealType t ON t.MealTypeID = m.MealTypeID WHERE m.Status = 1 ORDER BY t.Position, m.Name",
        {});
  });
  Command("LoadMeal", [](Request& r, Db& db) {
    return PipeReply(db,
                     "SELECT m.MealID, m.Name, m.Description, m.MealTypeID, t.Name, -1, 0, m.Status FROM MenuMeal m "
                     "JOIN MenuMealType t ON t.MealTypeID = m.MealTypeID WHERE m.MealID = CAST(?1 AS INTEGER)",
                     {r.Param(1)});
  });
  // MealID (0 new), MealName, md (description), mt (type), tb (device).
  // A new meal takes the picture last uploaded under id 0 by the device.
  Save("SaveMealDetails", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("MealID"), name = r.Field("MealName"), description = r.Field("md"), type = r.Field("mt");
    if (!IsNumber(id) || name.empty() || !IsMealType(db, type)) return "FAILED: the meal is not complete";
    if (id == "0") {
      db.Exec(
          "INSERT INTO MenuMeal (MealID, MealTypeID, Name, Description) VALUES ((SELECT MAX(MealID) + 1 FROM "
          "MenuMeal), ?1, ?2, ?3)",
          {std::stoll(type), name, description});
      std::string added = db.Value("SELECT MAX(MealID) FROM MenuMeal");
      db.Exec(
          "UPDATE Picture SET ImageID = ?1 WHERE rowid = (SELECT rowid FROM Picture WHERE ImageType = 'Meal' AND "
          "ImageID = '0' ORDER BY SavedAt DESC LIMIT 1)",
          {added});
      return "SaveOK";
    }
    if (db.Exec("UPDATE MenuMeal SET Name = ?2, Description = ?3, MealTypeID = ?4 WHERE MealID = ?1 AND Status = 1",
                {std::stoll(id), name, description, std::stoll(type)}) == 0)
      return "FAILED: no such meal";
    return "SaveOK";
  });
  // Param1 the meal: off every menu and no longer offered, or back again.
  Command("DeleteMeal", [](Request& r, Db& db) -> std::string {
    db.Exec("UPDATE MenuMeal SET Status = 0 WHERE MealID = CAST(?1 AS INTEGER)", {r.Param(1)});
    return "Done";
  });
  Command("ReactiveMeal", [](Request& r, Db& db) -> std::string {
    db.Exec("UPDATE MenuMeal SET Status = 1 WHERE MealID = CAST(?1 AS INTEGER)", {r.Param(1)});
    return "Done";
  });
  // The home's menus, and one menu's meals of a day.
  Command("NewMenuList", [](Request&, Db& db) {
    return PipeReply(db, "SELECT MenuID, Name, Description, IsDefault FROM KitchenMenu ORDER BY MenuID", {});
  });
  // Param1 the menu, Param2 the day: placement, type, meal, name,
  // description, portions, excluded, the cycle's week, added for the day.
  Command("GetNewMenu", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Param(2));
    if (day.empty()) return "";
    std::string flag = FlagOf("?2");
    return PipeReply(
        db,
        "SELECT Id, TypeName, MealID, Name, Description, Qty, Exc, (" + flag +
            " - 1) / 7 + 1, Added FROM ("
            "SELECT p.PlacementID AS Id, t.Name AS TypeName, t.Position, m.MealID, m.Name, m.Description, "
            "COALESCE(c.Qty, p.Qty) AS Qty, COALESCE(c.Exclude, 0) AS Exc, 0 AS Added FROM MenuPlacement p "
            "JOIN MenuMeal m ON m.MealID = p.MealID JOIN MenuMealType t ON t.MealTypeID = p.MealTypeID "
            "LEFT JOIN MenuDayChange c ON c.MenuID = p.MenuID AND c.MealID = p.MealID AND c.MealTypeID = p.MealTypeID "
            "AND c.OnDate = ?2 "
            "WHERE p.MenuID = CAST(?1 AS INTEGER) AND m.Status = 1 AND substr(p.Days, " +
            flag +
            ", 1) = '1' "
            "UNION ALL SELECT c.ChangeID, t.Name, t.Position, m.MealID, m.Name, m.Description, c.Qty, c.Exclude, 1 "
            "FROM MenuDayChange c JOIN MenuMeal m ON m.MealID = c.MealID JOIN MenuMealType t ON t.MealTypeID = "
            "c.MealTypeID "
            "WHERE c.MenuID = CAST(?1 AS INTEGER) AND c.OnDate = ?2 AND c.Added = 1 AND m.Status = 1) "
            "ORDER BY Position, Name",
        {r.Param(1), day});
  });
  // Param1 the placement, Param2 the day, Param3 1 for a change of the day
  // alone (then Param1 is the change).
  Command("GetMealAllocation", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Param(2));
    if (r.Param(3) == "1")
      return AllocationReply(
          db, db.Query("SELECT c.MealTypeID, t.Name, m.MealID, m.Name, m.Description, c.Qty, c.Exclude, c.Added, '' "
                       "FROM MenuDayChange c JOIN MenuMeal m ON m.MealID = c.MealID "
                       "JOIN MenuMealType t ON t.MealTypeID = c.MealTypeID WHERE c.ChangeID = CAST(?1 AS INTEGER)",
                       {r.Param(1)}));
    return AllocationReply(
        db, db.Query("SELECT p.MealTypeID, t.Name, m.MealID, m.Name, m.Description, COALESCE(c.Qty, p.Qty), "
                     "COALESCE(c.Exclude, 0), COALESCE(c.Added, 0), p.Days FROM MenuPlacement p "
                     "JOIN MenuMeal m ON m.MealID = p.MealID JOIN MenuMealType t ON t.MealTypeID = p.MealTypeID "
                     "LEFT JOIN MenuDayChange c ON c.MenuID = p.MenuID AND c.MealID = p.MealID "
                     "AND c.MealTypeID = p.MealTypeID AND c.OnDate = ?2 WHERE p.PlacementID = CAST(?1 AS INTEGER)",
                     {r.Param(1), day}));
  });
  // Param1 the day, Param2 the meal, Param3 the menu: the meal's placement
  // on the menu, if it has one.
  Command("GetMealAllocation2", [](Request& r, Db& db) -> std::string {
    std::string day = DayOf(r.Param(1));
    return AllocationReply(
        db, db.Query("SELECT p.MealTypeID, t.Name, m.MealID, m.Name, m.Description, COALESCE(c.Qty, p.Qty), "
                     "COALESCE(c.Exclude, 0), COALESCE(c.Added, 0), p.Days FROM MenuPlacement p "
                     "JOIN MenuMeal m ON m.MealID = p.MealID JOIN MenuMealType t ON t.MealTypeID = p.MealTypeID "
                     "LEFT JOIN MenuDayChange c ON c.MenuID = p.MenuID AND c.MealID = p.MealID "
                     "AND c.MealTypeID = p.MealTypeID AND c.OnDate = ?1 "
                     "WHERE p.MealID = CAST(?2 AS INTEGER) AND p.MenuID = CAST(?3 AS INTEGER) ORDER BY p.PlacementID",
                     {day, r.Param(2), r.Param(3)}));
  });
  // PKIndex (0 new), MenuID, MealID, MealTypeID (0 keeps the placement's),
  // Dy1 to Dy28, Temp, RunDate, q (-1 no limit), ex, ad, TmpRec: a standing
  // placement's days, or, with Temp 1, the meal's change for RunDate alone
  // (with TmpRec 1 the PKIndex names that change).
  Save("AmendMealMenu", [](Request& r, Db& db) -> std::string {
    std::string pk = r.Field("PKIndex"), menu = r.Field("MenuID"), meal = r.Field("MealID"),
                type = r.Field("MealTypeID"), qty = r.Field("q");
    if (!IsNumber(pk) || !IsNumber(menu) || !IsNumber(meal) || !IsNumber(type) || !IsNumber(qty))
      return "FAILED: the placement is not complete";
    if (db.Value("SELECT 1 FROM KitchenMenu WHERE MenuID = ?1", {std::stoll(menu)}).empty())
      return "FAILED: no such menu";
    if (db.Value("SELECT 1 FROM MenuMeal WHERE MealID = ?1 AND Status = 1", {std::stoll(meal)}).empty())
      return "FAILED: no such meal";
    if (type != "0" && !IsMealType(db, type)) return "FAILED: no such meal type";
    long long placement = std::stoll(pk);
    bool change = r.Field("TmpRec") == "1";
    if (type == "0") {
      type = placement == 0 ? ""
             : change       ? db.Value("SELECT MealTypeID FROM MenuDayChange WHERE ChangeID = ?1", {placement})
                            : db.Value("SELECT MealTypeID FROM MenuPlacement WHERE PlacementID = ?1", {placement});
      if (type.empty()) return "FAILED: no meal type";
    }
    if (r.Field("Temp") == "1") {
      std::string day = DayOf(r.Field("RunDate"));
      if (day.empty()) return "FAILED: no such date";
      if (change && placement > 0) db.Exec("DELETE FROM MenuDayChange WHERE ChangeID = ?1", {placement});
      db.Exec(
          "INSERT INTO MenuDayChange (MenuID, MealID, MealTypeID, OnDate, Qty, Exclude, Added) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (MenuID, MealID, MealTypeID, OnDate) DO UPDATE SET "
          "Qty = excluded.Qty, Exclude = excluded.Exclude, Added = excluded.Added",
          {std::stoll(menu), std::stoll(meal), std::stoll(type), day, std::stoll(qty), r.Field("ex") == "1" ? 1 : 0,
           r.Field("ad") == "1" ? 1 : 0});
      return "SaveOK";
    }
    std::string days;
    for (int n = 1; n <= 28; ++n) days += r.Field("Dy" + std::to_string(n)) == "1" ? '1' : '0';
    if (placement > 0 && !change) {
      if (db.Exec("UPDATE MenuPlacement SET MenuID = ?2, MealID = ?3, MealTypeID = ?4, Qty = ?5, Days = ?6 "
                  "WHERE PlacementID = ?1",
                  {placement, std::stoll(menu), std::stoll(meal), std::stoll(type), std::stoll(qty), days}) == 0)
        return "FAILED: no such placement";
      return "SaveOK";
    }
    // A meal already on the menu under the type has its days replaced.
    if (db.Exec("UPDATE MenuPlacement SET Qty = ?4, Days = ?5 WHERE MenuID = ?1 AND MealID = ?2 AND MealTypeID = ?3",
                {std::stoll(menu), std::stoll(meal), std::stoll(type), std::stoll(qty), days}) == 0)
      db.Exec("INSERT INTO MenuPlacement (MenuID, MealID, MealTypeID, Qty, Days) VALUES (?1, ?2, ?3, ?4, ?5)",
              {std::stoll(menu), std::stoll(meal), std::stoll(type), std::stoll(qty), days});
    return "SaveOK";
  });
}

}  // namespace demo
