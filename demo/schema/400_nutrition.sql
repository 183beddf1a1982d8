-- What each resident likes and dislikes to eat and drink, health issues
-- that concern food, how their meal choices are made and why, and the menu
-- they are on (set by the kitchen). Edith Carr's is written out; every
-- other resident of the home has one of a few believable profiles. Their
-- meal choices of the last days come from the menu of 280_menu_choice.sql,
-- where the kitchen's own choice screen files new ones.

CREATE TABLE ResidentNutrition (
  ClientID INTEGER PRIMARY KEY REFERENCES Resident (ClientID),
  FoodLikes TEXT NOT NULL,
  FoodDislikes TEXT NOT NULL,
  HealthConcerns TEXT NOT NULL,
  FoodChoice TEXT NOT NULL,   -- the sentence of the approach, as the editor words it
  Reason TEXT NOT NULL,
  Portion TEXT NOT NULL,      -- kept by the kitchen; not shown in the care plan
  CurrentMenu TEXT NOT NULL,
  MenuStarted TEXT NOT NULL,  -- ISO date
  MenuReason TEXT NOT NULL,
  StaffID INTEGER NOT NULL,
  SavedAt TEXT NOT NULL
);

INSERT INTO ResidentNutrition VALUES
  (7, 'Tea with milk and one sugar, porridge with honey, fish pie, Victoria sponge, a small sherry on Sundays.',
   'Spicy food, mushrooms, fizzy drinks.',
   'Lactose intolerant: small amounts of milk in tea are fine. Weight down 0.7 kg at the last weigh-in, so a fortified diet.',
   'Resident is able to choose meals without assistance.',
   'Edith reads the menu herself and likes to choose the evening before.', 'Standard',
   'Fortified Diet', date('now', 'localtime', '-26 days'), 'Weight loss noted at the monthly weigh-in.', 102,
   datetime('now', 'localtime', '-26 days'));

INSERT INTO ResidentNutrition
SELECT r.ClientID,
       CASE r.ClientID % 3 WHEN 0 THEN 'Roast dinners, rice pudding, strong tea.'
                           WHEN 1 THEN 'Fish and chips, trifle, coffee with milk.'
                           ELSE 'Soup and sandwiches, fruit, hot chocolate at bedtime.' END,
       CASE r.ClientID % 3 WHEN 0 THEN 'Cheese, anything too sweet.'
                           WHEN 1 THEN 'Curry, tomatoes.'
                           ELSE 'Fatty meat, porridge.' END,
       CASE r.ClientID % 4 WHEN 0 THEN 'Type 2 diabetes: low-sugar desserts.'
                           WHEN 1 THEN 'Soft diet after dental work; cut food small.'
                           WHEN 2 THEN 'None known.'
                           ELSE 'Nut allergy: no nuts in any food.' END,
       CASE r.ClientID % 2 WHEN 0 THEN 'Resident is able to choose meals without assistance.'
                           ELSE 'Resident requires staff to assist them in choosing meals.' END,
       CASE r.ClientID % 2 WHEN 0 THEN r.KnownAs || ' chooses from the menu each morning.'
                           ELSE 'Shown two plates to point at; the written menu is hard to follow.' END,
       'Standard',
       CASE r.ClientID % 4 WHEN 0 THEN 'Diabetic' WHEN 1 THEN 'Soft' WHEN 3 THEN 'Nut Free' ELSE 'Standard' END,
       date(r.AdmittedOn, '+7 days'),
       CASE r.ClientID % 4 WHEN 0 THEN 'Advised by the diabetes nurse.' WHEN 1 THEN 'Dentist''s advice.'
                           WHEN 3 THEN 'Allergy recorded at admission.' ELSE 'The home''s menu.' END,
       104, datetime(r.AdmittedOn, '+7 days')
FROM Resident r WHERE r.ClientID <> 7;

-- Breakfast, lunch and dinner of the last five days for every resident,
-- taken by the carers in turn.
WITH RECURSIVE Days(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Days WHERE n < 5),
Meals(MealTypeID, First, Count) AS (VALUES (1, 101, 3), (2, 201, 4), (5, 501, 3))
INSERT INTO ResidentMenuChoice (ClientID, MealDate, MealTypeID, MealID, ExtraInfo, StaffID, EnteredAt)
SELECT r.ClientID, date('now', 'localtime', '-' || d.n || ' days'), m.MealTypeID,
       m.First + (r.ClientID + d.n) % m.Count, '', CASE d.n % 2 WHEN 0 THEN 101 ELSE 102 END,
       datetime(date('now', 'localtime', '-' || (d.n + 1) || ' days'), '+18 hours')
FROM Resident r CROSS JOIN Days d CROSS JOIN Meals m;
