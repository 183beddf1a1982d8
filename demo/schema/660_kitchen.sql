-- The kitchen: whether each meal is still offered, the home's menus with
-- the four-week cycle each meal stands on, the changes made for one date,
-- the residents' standing choices, and which choices have been served.
--
-- The cycle: week 1 began on Sunday 7 January 2024 and the weeks run 1 to 4
-- from there. A placement's Days holds 28 characters, '1' where the meal is
-- on the menu: character n is week (n - 1) / 7 + 1, weekday (n - 1) % 7
-- (Sunday first).
ALTER TABLE MenuMeal ADD COLUMN Status INTEGER NOT NULL DEFAULT 1;
ALTER TABLE ResidentMenuChoice ADD COLUMN Served INTEGER NOT NULL DEFAULT 0;
-- The orders ask, for every resident and meal type, after that day's
-- choices three times over: without this each asking read every choice kept.
CREATE INDEX MenuChoiceOfDay ON ResidentMenuChoice (ClientID, MealTypeID, MealDate);

INSERT INTO MenuMeal (MealID, MealTypeID, Name, Description, Status) VALUES
  (205, 2, 'Liver & Onions', 'No longer on the menu', 0);

CREATE TABLE KitchenMenu (
  MenuID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Description TEXT NOT NULL,
  IsDefault INTEGER NOT NULL
);

INSERT INTO KitchenMenu (MenuID, Name, Description, IsDefault) VALUES
  (1, 'Main Menu', 'The four-week menu every resident chooses from', 1),
  (2, 'Soft Diet Menu', 'Soft and fork-mashable meals', 0);

CREATE TABLE MenuPlacement (
  PlacementID INTEGER PRIMARY KEY,
  MenuID INTEGER NOT NULL REFERENCES KitchenMenu (MenuID),
  MealID INTEGER NOT NULL REFERENCES MenuMeal (MealID),
  MealTypeID INTEGER NOT NULL REFERENCES MenuMealType (MealTypeID),
  Qty INTEGER NOT NULL DEFAULT -1,  -- portions a day; -1 no limit
  Days TEXT NOT NULL
);

-- Breakfast, afternoon tea, the puddings and the two favourite lunches every
-- day; the omelette and the fish on alternate days; the suppers by week.
INSERT INTO MenuPlacement (PlacementID, MenuID, MealID, MealTypeID, Qty, Days) VALUES
  (1, 1, 101, 1, -1, '1111111111111111111111111111'),
  (2, 1, 102, 1, 20, '1111111111111111111111111111'),
  (3, 1, 103, 1, -1, '1111111111111111111111111111'),
  (4, 1, 201, 2, -1, '1111111111111111111111111111'),
  (5, 1, 202, 2, 25, '1111111111111111111111111111'),
  (6, 1, 203, 2, -1, '1010101010101010101010101010'),
  (7, 1, 204, 2, 12, '0101010101010101010101010101'),
  (8, 1, 301, 3, -1, '1111111111111111111111111111'),
  (9, 1, 401, 4, -1, '1111111111111111111111111111'),
  (10, 1, 402, 4, -1, '1111111111111111111111111111'),
  (11, 1, 403, 4, -1, '1111111000000011111110000000'),
  (12, 1, 501, 5, -1, '1111111111111111111111111111'),
  (13, 1, 502, 5, -1, '1111111000000011111110000000'),
  (14, 1, 503, 5, -1, '0000000111111100000001111111'),
  (15, 1, 701, 7, -1, '1111111111111111111111111111'),
  (16, 1, 702, 7, -1, '1111111111111111111111111111'),
  (17, 2, 101, 1, -1, '1111111111111111111111111111'),
  (18, 2, 202, 2, -1, '1111111111111111111111111111'),
  (19, 2, 204, 2, -1, '1111111111111111111111111111'),
  (20, 2, 402, 4, -1, '1111111111111111111111111111'),
  (21, 2, 501, 5, -1, '1111111111111111111111111111'),
  (22, 2, 702, 7, -1, '1111111111111111111111111111');

-- A change for one date: a meal added for that date only, excluded for it,
-- or given another number of portions.
CREATE TABLE MenuDayChange (
  ChangeID INTEGER PRIMARY KEY,
  MenuID INTEGER NOT NULL REFERENCES KitchenMenu (MenuID),
  MealID INTEGER NOT NULL REFERENCES MenuMeal (MealID),
  MealTypeID INTEGER NOT NULL REFERENCES MenuMealType (MealTypeID),
  OnDate TEXT NOT NULL,  -- ISO date
  Qty INTEGER NOT NULL DEFAULT -1,
  Exclude INTEGER NOT NULL DEFAULT 0,
  Added INTEGER NOT NULL DEFAULT 0,
  UNIQUE (MenuID, MealID, MealTypeID, OnDate)
);

-- Tomorrow the fish is off and a pudding is added for the day; the day after
-- the full English is limited to ten.
INSERT INTO MenuDayChange (MenuID, MealID, MealTypeID, OnDate, Qty, Exclude, Added) VALUES
  (1, 204, 2, date('now', 'localtime', '+1 day'), -1, 1, 0),
  (1, 701, 4, date('now', 'localtime', '+1 day'), 15, 0, 1),
  (1, 102, 1, date('now', 'localtime', '+2 days'), 10, 0, 0);

-- What a resident has unless they choose otherwise ("Set as Default").
CREATE TABLE MealDefault (
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  MealTypeID INTEGER NOT NULL REFERENCES MenuMealType (MealTypeID),
  MealID INTEGER NOT NULL REFERENCES MenuMeal (MealID),
  PRIMARY KEY (ClientID, MealTypeID, MealID)
);

INSERT INTO MealDefault (ClientID, MealTypeID, MealID)
SELECT ClientID, 1, CASE ClientID % 3 WHEN 0 THEN 101 WHEN 1 THEN 103 ELSE 102 END FROM Resident WHERE Status = 1
UNION ALL
SELECT ClientID, 2, CASE ClientID % 2 WHEN 0 THEN 201 ELSE 202 END FROM Resident WHERE Status = 1
UNION ALL
SELECT ClientID, 5, 501 FROM Resident WHERE Status = 1 AND ClientID % 4 <> 0;

-- Choices for most residents for today and the three days to come:
-- breakfast served today, lunch not yet; a few have not chosen, and fewer
-- have chosen the further ahead the day, so the kitchen sees gaps. The
-- carers took them yesterday, late in the morning and over lunch.
INSERT INTO ResidentMenuChoice (ClientID, MealDate, MealTypeID, MealID, ExtraInfo, StaffID, EnteredAt, Served)
SELECT d.ClientID, date('now', 'localtime', '+' || k.Ahead || ' days'), d.MealTypeID, d.MealID, '',
       CASE d.ClientID % 3 WHEN 0 THEN 101 WHEN 1 THEN 102 ELSE 103 END,
       datetime(date('now', 'localtime', '-1 days') || ' 10:00', '+' || (d.ClientID % 12 * 25) || ' minutes'),
       CASE WHEN k.Ahead = 0 AND d.MealTypeID = 1 THEN 1 ELSE 0 END
FROM MealDefault d JOIN Resident r ON r.ClientID = d.ClientID
JOIN (SELECT 0 AS Ahead UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3) k
WHERE r.ClientID % 5 <> 2 AND NOT (k.Ahead >= 1 AND d.MealTypeID = 5) AND NOT (k.Ahead >= 2 AND r.ClientID % 3 = 0);

-- The carers take three residents' choices through the day: Harold has not
-- chosen tonight's dinner (overdue), Walter and Albert are to be asked for
-- tomorrow's. Each task opens the resident's meal choice; like the other
-- care tasks it stays on the lists for the shift.
INSERT INTO CareTask (TaskID, ClientID, TaskCode, Area, Task, RecordID, DueAt, PostponeLimit) VALUES
  (11, 17, 'ME', 'Meal Choice', 'Ask for his dinner tonight', '5017',
   datetime('now', 'localtime', '-30 minutes'), 0),
  (12, 12, 'ME', 'Meal Choice', 'Ask for tomorrow''s lunch', '5008',
   datetime('now', 'localtime', '+2 hours'), 1),
  (13, 27, 'ME', 'Meal Choice', 'Ask for tomorrow''s lunch', '5027',
   datetime('now', 'localtime', '+3 hours'), 1);

INSERT OR IGNORE INTO TaskRecord (RecordID, TaskCode, ExtraValue, ClientName, ClientSex, ClientID)
SELECT t.RecordID, t.TaskCode, '', c.Name, c.Sex, t.ClientID
FROM CareTask t JOIN ResidentCard c ON c.ClientID = t.ClientID WHERE t.TaskCode = 'ME';
