-- Drinks and weights: the drink types and ways of giving a drink that the
-- glass screen offers, what a drink was and how it was given, the prompts
-- of a resident's fluid record, and how the home weighs by default.

-- Lists kept with an id of their own for each row (DisplayID is never 0,
-- which the screens keep for "<< Please Select >>"), in the order shown.
CREATE TABLE IndexedComment (
  ListName TEXT NOT NULL,
  DisplayID INTEGER NOT NULL CHECK (DisplayID <> 0),
  DisplayValue TEXT NOT NULL,
  Position INTEGER NOT NULL,
  PRIMARY KEY (ListName, DisplayID)
);

INSERT INTO IndexedComment (ListName, DisplayID, DisplayValue, Position) VALUES
  ('Fluid Drinks', 11, 'Tea', 1),
  ('Fluid Drinks', 12, 'Coffee', 2),
  ('Fluid Drinks', 13, 'Water', 3),
  ('Fluid Drinks', 14, 'Squash (orange & lemon)', 4),
  ('Fluid Drinks', 15, 'Fruit juice', 5),
  ('Fluid Drinks', 16, 'Milk', 6),
  ('Fluid Drinks', 17, 'Hot chocolate', 7),
  ('Fluid Drinks', 18, 'Soup', 8),
  ('Fluid Drinks', 19, 'Supplement drink = 1 bottle', 9),
  ('Fluid Delivery', 21, 'Cup', 1),
  ('Fluid Delivery', 22, 'Glass', 2),
  ('Fluid Delivery', 23, 'Beaker with spout', 3),
  ('Fluid Delivery', 24, 'Straw', 4),
  ('Fluid Delivery', 25, 'Assisted by carer', 5),
  ('Fluid Delivery', 26, 'Thickened, by spoon', 6);

-- What the glass screen adds to a drink; the beaker screens leave them empty.
ALTER TABLE FluidIntake ADD COLUMN Drink TEXT NOT NULL DEFAULT '';
ALTER TABLE FluidIntake ADD COLUMN Delivery TEXT NOT NULL DEFAULT '';

-- The prompts of a resident's fluid record: Arthur Bellamy (client 19) has his
-- drinks thickened since his swallowing was assessed.
CREATE TABLE FluidPrompt (
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  LookupValue TEXT NOT NULL,
  State INTEGER NOT NULL,
  PRIMARY KEY (ClientID, LookupValue)
);

INSERT INTO FluidPrompt (ClientID, LookupValue, State) VALUES (19, 'UseThickner', 1);

-- 1: weights are picked in stone and pounds first; anything else in
-- kilograms and grams.
INSERT INTO SiteSetting (Name, Value) VALUES ('WeightDefault', '1');

-- How much a resident on a fluid chart should drink in a day.
CREATE TABLE FluidTarget (
  ClientID INTEGER PRIMARY KEY REFERENCES Resident (ClientID),
  DailyMl INTEGER NOT NULL
);

INSERT INTO FluidTarget (ClientID, DailyMl) VALUES (7, 1500), (12, 1800);

-- The care tasks as the screens show them: a fluids task of a resident
-- with a target says how much has been drunk, from the same rows and over
-- the same span as the fluid screen's total since 7 am.
CREATE VIEW CareTaskShown AS
SELECT t.TaskID, t.ClientID, t.TaskCode, t.Area,
       CASE WHEN t.TaskCode = 'FL' AND g.DailyMl IS NOT NULL
            THEN f.SinceSevenAm || ' of ' || g.DailyMl || ' ml taken since 7am today' ELSE t.Task END AS Task,
       t.RecordID, t.DueAt, t.Progress, t.Threshold, t.PostponeLimit, t.PostponedDays, t.PostponedUntil, t.DoneAt
FROM CareTask t LEFT JOIN FluidTarget g ON g.ClientID = t.ClientID LEFT JOIN FluidSummary f ON f.ClientID = t.ClientID;
