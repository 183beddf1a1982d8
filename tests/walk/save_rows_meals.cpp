// The saves of the multi-record forms, the kitchen and the meal choices.
#include "tests/walk/save_rows.h"

namespace driver::saves {

std::vector<SaveRow> MealRows() {
  return {
      // The multi-record forms alone, each for Edith Carr.
      {.scene = "multiRecord_personal",
       .fill = Taps({"Accepted all care offered", "Add to Comment"}),
       .save = Taps({"Save Care"}),
       .command = "SavePersonalCareJson"},
      {.scene = "multiRecord_bath",
       .fill = Taps({"Not Required - bathed before a family outing", "Add to Comment"}),
       .save = Taps({"addRecord.png"}),
       .command = "SaveBathJson"},
      {.scene = "multiRecord_sleep",
       .fill = Taps({"Refused to go to bed", "Add to Comment"}),
       .save = Taps({"Save Sleep"}),
       .command = "SaveSleep"},
      {.scene = "multiRecord_wellbeing",
       .fill = Taps({"Calm", "Chatty and sociable", "Add to Comment"}),
       .save = Taps({"Save Wellbeing"}),
       .command = "SaveWellbeing"},
      {.scene = "multiRecord_movement",
       .fill = Taps({"Sitting in armchair", "Turned to left side"}),
       .save = Taps({"addRecord.png"}),
       .command = "SaveMovementJson"},
      {.scene = "multiRecord_bed",
       .fill = [](Driver& d) { TapStarting(d, "Yesterday "); },
       .save = Taps({"Save"}),
       .command = "SaveBed"},
      // With a photo, which goes up before the record.
      {.scene = "multiRecord_activities",
       .fill =
           [](Driver& d) {
             QueuePhoto(d);
             ASSERT_TRUE(d.Tap("Open Camera & Take Photo", 1));
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("addRecord.png"));
             d.Wait(1200);
           },
       .command = "SaveActivityJson"},
      {.scene = "multiRecord_food",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("<< Please Select >>"));
             ASSERT_TRUE(d.Tap("Lunch"));
             // The description box lies below its caption.
             ASSERT_TRUE(TapField(d, "Meal Description:"));
             ASSERT_TRUE(d.Type("Fish pie and peas"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"addRecord.png"}),
       .command = "AddFoodIntake",
       .filedIn = "FoodIntake"},
      // The kitchen: Edith Carr's lunch of today, chosen from the orders;
      // the orders' ticks switched served (any reply reloads the list); the
      // defaults loaded for a day after her breakfast was taken off it.
      {.scene = "mealChoice",
       .fill = [](Driver& d) { TapMealTickOfChoice(d); },
       .save = Taps({"Save Choice"}),
       .command = "SaveMenuChoice",
       .notice = "",
       .filedIn = "ResidentMenuChoice",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); }},
      {.scene = "mealChoice",
       .fill = [](Driver& d) { TapMealTickOfChoice(d); },
       .save = Taps({"Set as Default"}),
       .command = "SetMealDefault",
       .notice = "Default Choice Set",
       .filedQuery = "SELECT COUNT(*) FROM MealDefault WHERE ClientID = 7 AND MealTypeID = 1 AND MealID = 101"},
      {.scene = "mealChoice",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Clear Choice"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "ClearMealChoice",
       .notice = "",
       .filedQuery = "SELECT 1 - COUNT(*) FROM ResidentMenuChoice WHERE ClientID = 7 AND MealTypeID = 1 AND "
                     "MealDate = date('now', 'localtime')",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver& d) {
             d.Home()->Query(
                 "INSERT INTO ResidentMenuChoice (ClientID, MealDate, MealTypeID, MealID, ExtraInfo, StaffID, "
                 "EnteredAt) VALUES (7, date('now', 'localtime'), 1, 101, '', 101, datetime('now', 'localtime'))");
           }},
      {.scene = "orders",
       .fill = [](Driver& d) { d.Wait(1500); },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Load Defaults"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "LoadMenuDefaults",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM ResidentMenuChoice WHERE ClientID = 7 AND MealTypeID = 1 AND "
                     "MealDate = date('now', 'localtime')",
       .judged = false},
      {.scene = "orders",
       .fill =
           [](Driver& d) {
             d.Wait(1500);
             ASSERT_TRUE(d.Tap("Images/YesNoSheet.png", 2));
           },
       .save = Taps({"Toggle Served"}),
       .command = "MarkServed",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM ResidentMenuChoice WHERE Served = 0",
       .judged = false},
      // A resident's lunch by date: Edith Carr's first meal of today added
      // to her choice and confirmed.
      {.scene = "menuView2",
       .fill =
           [](Driver& d) {
             d.Wait(1500);
             ASSERT_TRUE(d.Tap("Roast Chicken"));
             ASSERT_TRUE(d.Tap("Add >>"));
           },
       .save = Taps({"Confirm"}),
       .command = "SaveMenuChoice",
       .notice = "Menu Choice Saved",
       .filedIn = "ResidentMenuChoice"},
      // The residents' meal choices board: Edith Carr, chosen on the care
      // side, given porridge for today's breakfast.
      {.scene = "menuChoiceOverlay",
       .fill =
           [](Driver& d) {
             for (const auto& p : d.Pictures())
               if (p.text == "Images/YesNoSheet.png" && p.x > 500 && p.x < 620)
                 return d.TapAt(p.x + p.w / 2, p.y + p.h / 2);
             ADD_FAILURE() << "no meal to tick";
           },
       .save = Taps({"Save"}),
       .command = "SaveMenuChoice2",
       .notice = "",
       .filedIn = "ResidentMenuChoice",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); }},
      // The meal library: porridge renamed; taken off the menus; and, once
      // off them, offered again.
      {.scene = "mealView",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Porridge"));  // the name's field, by the name it holds
             ASSERT_TRUE(platform::FocusedTextField().Exists());
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Porridge Oats"));
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveMealDetails",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MenuMeal WHERE Name = 'Porridge Oats'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); }},
      {.scene = "mealView",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Deactivate Meal"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "DeleteMeal",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MenuMeal WHERE Status = 0",
       .judged = false,
       .restore = "UPDATE MenuMeal SET Status = 1 WHERE MealID = 101"},
      {.scene = "mealView",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Reactivate Meal"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "ReactiveMeal",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MenuMeal WHERE Status = 1",
       .judged = false,
       .prepare = [](Driver& d) { d.Home()->Query("UPDATE MenuMeal SET Status = 0 WHERE MealID = 101"); },
       .restore = "UPDATE MenuMeal SET Status = 1 WHERE MealID = 101"},
      // The daily menu: the full English added for today alone.
      {.scene = "addMeal",
       .fill = [](Driver& d) { ASSERT_TRUE(TapOnRow(d, "Add meal for this date only:")); },
       .save = Taps({"Apply Changes"}),
       .command = "AmendMealMenu",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MenuDayChange WHERE MenuID = 1 AND MealID = 102 AND Added = 1 AND "
                     "OnDate = date('now', 'localtime')",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); }},
      {.scene = "multiRecord_menuChoice",
       .fill = Taps({"Boiled Egg & Soldiers"}),
       .save = Taps({"Save Choice"}),
       .command = "SaveMenuChoice2",
       .filedIn = "ResidentMenuChoice"},
      // Edith Carr's breakfast of yesterday, taken off her day: the save
      // leaves one meal fewer, which the query counts up.
      {.scene = "foodIntakeOverview",
       .fill = Taps({"Breakfast"}),  // the row, by its meal (the window's: the page's heading lies under it)
       .save = Taps({"Delete"}),
       .command = "RemoveFoodIntake",
       .notice = "",
       .filedQuery = "SELECT 1 - COUNT(*) FROM FoodIntake WHERE Description = 'Toast and marmalade, tea'",
       .looksSaved =
           [](const Driver& d) {
             return d.OverlayName() == "foodIntakeOverview" && !d.Sees("Toast and marmalade, tea");
           },
       .restore = "INSERT INTO FoodIntake (ClientID, StaffID, MealDate, MealType, Description, Result, Score, "
                  "EnteredAt) VALUES (7, 102, date('now', 'localtime', '-1 days'), 'Breakfast', "
                  "'Toast and marmalade, tea', 'Half eaten', 2, "
                  "datetime(date('now', 'localtime', '-1 days'), '+8 hours', '+40 minutes'))"},
      {.scene = "covid19",
       .fill =
           [](Driver& d) {
             // Two readings, 38.2 and then 37.5, on wheels that start at 37.0.
             ASSERT_TRUE(TapField(d, "Current Temperature:"));
             ASSERT_EQ(d.TurnWheel(1, "38"), "");
             ASSERT_EQ(d.TurnWheel(2, "2"), "");
             ASSERT_TRUE(d.Tap("OK"));
             ASSERT_TRUE(TapField(d, "Recheck Temperature:"));
             ASSERT_EQ(d.TurnWheel(2, "5"), "");
             ASSERT_TRUE(d.Tap("OK"));
             Choose(d, "Any Associated Cough:", "No");
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Record"));
             // The question's "Yes" is the last one shown.
             int yes = 0;
             for (const auto& t : d.Texts()) yes += t.text == "Yes";
             ASSERT_TRUE(d.Tap("Yes", yes)) << Shown(d);
           },
       .command = "RecordCovid"},
      {.scene = "generalNote",
       .fill =
           [](Driver& d) {
             Comment(d, "Tea and cake with her daughter");
             ASSERT_TRUE(d.Tap("No")) << Shown(d);
             ASSERT_TRUE(d.Tap("Set for 10 Days")) << Shown(d);
           },
       .save = Taps({"Add This Note"}),
       .command = "AddResidentNoteJSON"},
      // Edith Carr's breakfast, entered over the day's meals.
      {.scene = "foodIntakeOverlay",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Meal Type:"));
             TapFront(d, "Breakfast");
           },
       .save = Taps({"Update"}),
       .command = "AddFoodIntake",
       .notice = ""},
      // A general note for Edith Carr on the multi-record form, alone.
      {.scene = "multiRecord_generalNote",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text.starts_with("Please enter your comment here")) {
                 d.TapAt(t.x + 20, t.y + t.h / 2);
                 ASSERT_TRUE(d.Type("Family visit, settled afterwards"));
                 ASSERT_TRUE(d.Tap("Continue"));
                 return;
               }
             ADD_FAILURE() << "no comment field in" << Shown(d);
           },
       .save = Taps({"addRecord.png"}),
       .command = "AddResidentNoteJSON"},
      {.scene = "bed", .fill = Taps({"Walter Fenn"}), .save = Taps({"Save Changes"}), .command = "SaveBed"},
  };
}

}  // namespace driver::saves
