-- Food intake: the meal types a record is filed under (each a column of
-- the food matrices), how much of a meal was eaten, what each resident
-- chose from the menu, and the note each recorded meal filed, so that a
-- meal removed takes its note out of the handover as well. The meals
-- themselves are rows of FoodIntake (170_recording.sql).

CREATE TABLE MealType (
  MealTypeID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL UNIQUE,  -- as FoodIntake.MealType holds it
  Position INTEGER NOT NULL   -- its column in the matrices, 1 breakfast to 7 other
);

INSERT INTO MealType (MealTypeID, Name, Position) VALUES
  (1, 'Breakfast', 1),
  (2, 'Mid Morning', 2),
  (3, 'Lunch', 3),
  (4, 'Mid Afternoon', 4),
  (5, 'Dinner', 5),
  (6, 'Supper', 6),
  (7, 'Other', 7);

-- How much was eaten, in the order of the scale from nothing to all; the
-- matrices show the short word, and Score is what FoodIntake keeps.
CREATE TABLE MealResult (
  MealResultID INTEGER PRIMARY KEY,
  Text TEXT NOT NULL UNIQUE,
  Short TEXT NOT NULL,
  Position INTEGER NOT NULL UNIQUE,
  Score INTEGER NOT NULL
);

INSERT INTO MealResult (MealResultID, Text, Short, Position, Score) VALUES
  (11, 'None eaten', 'None', 1, 0),
  (12, 'A few mouthfuls', 'Little', 2, 1),
  (13, 'A quarter eaten', '1/4', 3, 1),
  (14, 'Half eaten', '1/2', 4, 2),
  (15, 'Three quarters eaten', '3/4', 5, 3),
  (16, 'All eaten', 'All', 6, 4);

-- The results the first meals were recorded with, in the matrices' words.
INSERT INTO MealResult (MealResultID, Text, Short, Position, Score) VALUES
  (21, 'Ate most', '3/4', 105, 3),
  (22, 'Ate half', '1/2', 104, 2),
  (23, 'Ate all', 'All', 106, 4);

-- What a resident chose from today's and yesterday's menus, by meal type.
CREATE TABLE MealChoice (
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  MealDate TEXT NOT NULL,  -- ISO date
  MealTypeID INTEGER NOT NULL REFERENCES MealType (MealTypeID),
  Description TEXT NOT NULL,
  PRIMARY KEY (ClientID, MealDate, MealTypeID)
);

INSERT INTO MealChoice (ClientID, MealDate, MealTypeID, Description) VALUES
  (7, date('now', 'localtime'), 1, 'Porridge with honey, tea'),
  (7, date('now', 'localtime'), 3, 'Shepherd''s pie, carrots & peas'),
  (7, date('now', 'localtime'), 5, 'Tomato soup, cheese sandwich'),
  (12, date('now', 'localtime'), 1, 'Scrambled egg on toast'),
  (12, date('now', 'localtime'), 3, 'Roast chicken, mash, gravy'),
  (15, date('now', 'localtime'), 3, 'Macaroni cheese, garden salad'),
  (16, date('now', 'localtime'), 3, 'Fish pie, green beans'),
  (16, date('now', 'localtime'), 4, 'Victoria sponge, tea'),
  (7, date('now', 'localtime', '-1 days'), 3, 'Fish pie, peas');

-- A few more of this week's meals, so that the matrices read as a week of
-- a home; this morning's are yesterday's until the morning is past.
INSERT INTO FoodIntake (ClientID, StaffID, MealDate, MealType, Description, Result, Score, EnteredAt) VALUES
  (7, 102, date('now', 'localtime', '-1 days'), 'Breakfast', 'Toast and marmalade, tea', 'Half eaten', 2,
   datetime(date('now', 'localtime', '-1 days'), '+8 hours', '+40 minutes')),
  (7, 101, date('now', 'localtime', '-1 days'), 'Dinner', 'Ham sandwich, yoghurt', 'All eaten', 4,
   datetime(date('now', 'localtime', '-1 days'), '+17 hours', '+55 minutes')),
  (7, 104, date('now', 'localtime', '-2 days'), 'Lunch', 'Beef stew, dumplings', 'A quarter eaten', 1,
   datetime(date('now', 'localtime', '-2 days'), '+13 hours', '+10 minutes')),
  (15, 102, date('now', 'localtime', '-11 hours'), 'Breakfast', 'Cornflakes, orange juice', 'All eaten', 4,
   datetime(date('now', 'localtime', '-11 hours'), '+8 hours', '+15 minutes')),
  (16, 101, date('now', 'localtime', '-11 hours'), 'Mid Morning', 'Biscuits, tea', 'A few mouthfuls', 1,
   datetime(date('now', 'localtime', '-11 hours'), '+10 hours', '+45 minutes'));

-- The handover note a recorded meal filed.
CREATE TABLE FoodIntakeNote (
  IntakeID INTEGER PRIMARY KEY REFERENCES FoodIntake (IntakeID),
  NoteID INTEGER NOT NULL REFERENCES HandoverNote (NoteID)
);
