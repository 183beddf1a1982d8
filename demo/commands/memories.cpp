// The care plan's memory box and its reactions, and a resident's food,
// drink and nutrition with the meal choices recorded for them. What the
// viewer and the editor save, the list and the view read again.
#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {

namespace {

// Ids the client sends back come from the home's own replies; anything
// but digits names nothing.
constexpr const char* kIsId = "?1 <> '' AND ?1 NOT GLOB '*[^0-9]*'";

// The texts that people typed are escaped whole: the client unescapes the
// reply, and a separator typed into a comment must stay text.
Rows EscapeColumns(Rows rows, std::initializer_list<size_t> columns) {
  for (Row& row : rows)
    for (size_t c : columns)
      if (c < row.size()) row[c] = EscapedText(row[c]);
  return rows;
}

}  // namespace

DEMO_AREA(memories) {
  // Param1 ClientID, Param2 the filter: 1 never shown, 2 newest first, 3
  // most shown first, 4 hidden. Fields: the time it was recorded, the
  // memory, who recorded it, the date, how often it was shown (with a
  // reaction), "Has Image" / "Has Video" for the first two items, "Has
  // Internet" for a link, the id, the last reaction and its date, the
  // status, and 0 when hidden.
  Command("GetCarePlanMemories", [](Request& r, Db& db) {
    Rows rows = db.Query(R"(
      WITH Shown AS (
        SELECT MemoryID, COUNT(*) AS Times, MAX(ShownAt) AS LastAt FROM MemoryReaction WHERE Emotion > 0
        GROUP BY MemoryID),
      Item AS (
        SELECT MemoryID, Position, CASE ItemType WHEN 'Image' THEN 'Has Image' WHEN 'Video' THEN 'Has Video' ELSE '' END
               AS Flag
        FROM MemoryBoxPart WHERE ItemType IN ('Image', 'Video'))
      SELECT strftime('%H:%M', m.EnteredAt), m.Detail, COALESCE(s.Name, ''), strftime('%d/%m/%Y', m.EnteredAt),
             COALESCE(sh.Times, 0),
             COALESCE((SELECT Flag FROM Item i WHERE i.MemoryID = m.MemoryID ORDER BY Position LIMIT 1), ''),
             COALESCE((SELECT Flag FROM Item i WHERE i.MemoryID = m.MemoryID ORDER BY Position LIMIT 1 OFFSET 1), ''),
             CASE WHEN EXISTS (SELECT 1 FROM MemoryBoxPart p WHERE p.MemoryID = m.MemoryID AND p.ItemType = 'Internet')
                  THEN 'Has Internet' ELSE '' END,
             m.MemoryID,
             COALESCE((SELECT Emotion FROM MemoryReaction x WHERE x.MemoryID = m.MemoryID AND x.Emotion > 0
                       ORDER BY ShownAt DESC, ReactionID DESC LIMIT 1), 0),
             COALESCE(strftime('%d/%m/%Y', sh.LastAt), ''), m.Status, m.Visible
      FROM MemoryBox m LEFT JOIN Writer s ON s.WriterID = m.StaffID LEFT JOIN Shown sh ON sh.MemoryID = m.MemoryID
      WHERE m.ClientID = CAST(?1 AS INTEGER)
        AND CASE ?2 WHEN '1' THEN m.Visible = 1 AND sh.Times IS NULL
                    WHEN '3' THEN m.Visible = 1
                    WHEN '4' THEN m.Visible = 0
                    ELSE m.Visible = 1 END
      ORDER BY CASE ?2 WHEN '3' THEN COALESCE(sh.Times, 0) ELSE 0 END DESC, m.EnteredAt DESC)",
                         {r.Param(1), r.Param(2)});
    return Join(EscapeColumns(std::move(rows), {1}), kDataSet);
  });

  // Param1 the memory's id: one record cut at "ç" alone, its items joined
  // by "|" and their type, path and tile picture by ";".
  Command("GetCarePlanMemory", [](Request& r, Db& db) -> std::string {
    Rows rows = db.Query(std::string(R"(
      SELECT m.MemoryID, COALESCE(s.Name, '') || ' - ' || strftime('%d/%m/%Y', m.EnteredAt),
             COALESCE((SELECT COALESCE(t.Name, '') || ' - ' || strftime('%d/%m/%Y %H:%M', x.ShownAt)
                       FROM MemoryReaction x LEFT JOIN Staff t ON t.StaffID = x.StaffID
                       WHERE x.MemoryID = m.MemoryID ORDER BY x.ShownAt DESC, x.ReactionID DESC LIMIT 1),
                      'Not shown yet'),
             m.Detail, CASE m.Visible WHEN 0 THEN 1 ELSE 0 END,
             COALESCE((SELECT group_concat(ItemType || ';' || ItemPath || ';' || ItemImage, '|')
                       FROM (SELECT * FROM MemoryBoxPart p WHERE p.MemoryID = m.MemoryID ORDER BY Position)), '')
      FROM MemoryBox m LEFT JOIN Writer s ON s.WriterID = m.StaffID
      WHERE m.MemoryID = CAST(?1 AS INTEGER) AND )") +
                             kIsId,
                         {r.Param(1)});
    if (rows.empty()) return "";
    return Join(EscapeColumns(std::move(rows), {1, 2, 3})[0], sep::kColumn);
  });

  // Param1 the memory's id: every reaction, newest first: the reaction,
  // who showed it, the comment, when.
  Command("GetCarePlanMemoryReactions", [](Request& r, Db& db) {
    Rows rows = db.Query(R"(
      SELECT x.Emotion, COALESCE(s.Name, ''), x.Comment, strftime('%d/%m/%Y %H:%M', x.ShownAt)
      FROM MemoryReaction x LEFT JOIN Staff s ON s.StaffID = x.StaffID
      WHERE x.MemoryID = CAST(?1 AS INTEGER)
      ORDER BY x.ShownAt DESC, x.ReactionID DESC)",
                         {r.Param(1)});
    return Join(EscapeColumns(std::move(rows), {1, 2}), kDataSet);
  });

  // MemoryID, StaffIndex, Reaction (0 to 8), Comment, HideMemory: 0 hides
  // the memory and 1 shows it, whatever else is sent. A reaction of 0
  // with no comment only hides or shows.
  Save("SaveMemoryReaction", [](Request& r, Db& db) -> std::string {
    std::string memory = r.Field("MemoryID"), reaction = r.Field("Reaction"), hide = r.Field("HideMemory");
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (staff.empty() || (hide != "0" && hide != "1")) return "FAILED";
    if (reaction.size() != 1 || reaction[0] < '0' || reaction[0] > '8') return "FAILED";
    if (db.Value(std::string("SELECT 1 FROM MemoryBox WHERE MemoryID = CAST(?1 AS INTEGER) AND ") + kIsId, {memory})
            .empty())
      return "FAILED";
    if (reaction != "0" || !r.Field("Comment").empty())
      db.Exec(R"(
        INSERT INTO MemoryReaction (MemoryID, StaffID, Emotion, Comment, ShownAt)
        VALUES (CAST(?1 AS INTEGER), ?2, CAST(?3 AS INTEGER), ?4, datetime('now', 'localtime')))",
              {memory, staff, reaction, r.Field("Comment")});
    db.Exec("UPDATE MemoryBox SET Visible = CAST(?2 AS INTEGER) WHERE MemoryID = CAST(?1 AS INTEGER)", {memory, hide});
    return "Completed";
  });

  // Param1 ClientID: one row: likes, dislikes, health issues, how meal
  // choices are made, why, the kitchen's portion, the menu, the date it
  // started and why.
  Command("GetClientNutrition", [](Request& r, Db& db) {
    Rows rows = db.Query(R"(
      SELECT FoodLikes, FoodDislikes, HealthConcerns, FoodChoice, Reason, Portion, CurrentMenu,
             strftime('%d/%m/%Y', MenuStarted), MenuReason
      FROM ResidentNutrition WHERE ClientID = CAST(?1 AS INTEGER))",
                         {r.Param(1)});
    return Join(EscapeColumns(std::move(rows), {0, 1, 2, 3, 4, 8}), kDataSet);
  });

  // Param1 ClientID: the meal choices taken for the resident, the latest
  // 250, newest first: the choice's id, the date, the meal type, the meal,
  // who took it.
  Command("GetMealChoices", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT c.ChoiceID, strftime('%d/%m/%Y', c.MealDate), t.Name, replace(m.Name, '%', '%25'), COALESCE(s.Name, '')
      FROM ResidentMenuChoice c JOIN MenuMealType t ON t.MealTypeID = c.MealTypeID
      JOIN MenuMeal m ON m.MealID = c.MealID LEFT JOIN Staff s ON s.StaffID = c.StaffID
      WHERE c.ClientID = CAST(?1 AS INTEGER)
      ORDER BY c.MealDate DESC, t.Position DESC, c.ChoiceID DESC LIMIT 250)",
                    {r.Param(1)}, kDataSet);
  });

  // ClientID, FoodLikes, FoodDislikes, HealthConcerns, FoodChoice, Reason,
  // StaffID: the resident's row is replaced, the menu kept.
  Save("SaveClientNutrition", [](Request& r, Db& db) -> std::string {
    std::string client = r.Field("ClientID"), staff = StaffOfIndex(db, r.Field("StaffID"));
    if (staff.empty()) return "FAILED";
    if (db.Value(std::string("SELECT 1 FROM Resident WHERE ClientID = CAST(?1 AS INTEGER) AND ") + kIsId, {client})
            .empty())
      return "FAILED";
    db.Exec(R"(
      INSERT INTO ResidentNutrition (ClientID, FoodLikes, FoodDislikes, HealthConcerns, FoodChoice, Reason, Portion,
                                     CurrentMenu, MenuStarted, MenuReason, StaffID, SavedAt)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, 'Standard', 'Standard', date('now', 'localtime'),
              'The home''s menu.', ?7, datetime('now', 'localtime'))
      ON CONFLICT (ClientID) DO UPDATE SET
        FoodLikes = excluded.FoodLikes, FoodDislikes = excluded.FoodDislikes,
        HealthConcerns = excluded.HealthConcerns, FoodChoice = excluded.FoodChoice, Reason = excluded.Reason,
        StaffID = excluded.StaffID, SavedAt = excluded.SavedAt)",
            {client, r.Field("FoodLikes"), r.Field("FoodDislikes"), r.Field("HealthConcerns"), r.Field("FoodChoice"),
             r.Field("Reason"), staff});
    return "Completed";
  });
}

}  // namespace demo
