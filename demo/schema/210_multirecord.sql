-- Recording several areas for one resident: the areas the home offers,
-- how often each is due, and what the fluid record reads. An area is a
-- resident's task when its last note in the handover is older than its
-- interval (urgent at twice the interval); recording it clears the task.

CREATE TABLE MultiRecordArea (
  UriSegment TEXT PRIMARY KEY,    -- the kind of record, which names the form
  Description TEXT NOT NULL,
  ImagePath TEXT NOT NULL,
  Code TEXT NOT NULL,             -- the monitoring kind of its instance (RecordingInstance.Code)
  Area TEXT NOT NULL,             -- how its notes are filed in the handover
  TaskHours INTEGER NOT NULL,     -- 0: never a task
  Frequency TEXT NOT NULL,
  Fact TEXT NOT NULL,
  TwoStaff INTEGER NOT NULL DEFAULT 0
);

INSERT INTO MultiRecordArea (UriSegment, Description, ImagePath, Code, Area, TaskHours, Frequency, Fact, TwoStaff) VALUES
  ('fluid', 'Fluid Intake', 'fluid', 'FL', 'Fluid Intake', 3, 'Offer a drink at least every 3 hours',
   'Aim for 1,500ml over the day', 0),
  ('food', 'Food Intake', 'food', 'FI', 'Food Intake', 0, 'Each meal and snack', 'Record how much of each meal was eaten', 0),
  ('personal', 'Personal Care', 'personal', 'PC', 'Personal Care', 12, 'Morning and evening',
   'Likes to choose their own clothes', 0),
  ('bath', 'Bath or Shower', 'bath', 'BA', 'Bath or Shower', 0, 'Twice a week, or as preferred',
   'Two carers when the bath hoist is used', 1),
  ('bed', 'Bed Change', 'bed', 'EC', 'Bed Change', 0, 'Weekly, and whenever soiled', 'Check the mattress cover', 0),
  ('sleep', 'Sleep', 'sleep', 'SC', 'Sleep', 0, 'Night checks every 2 hours', 'Settles best with the door ajar', 0),
  ('movement', 'Movement', 'movement', 'MC', 'Movement', 4, 'Reposition every 4 hours',
   'Two carers and the slide sheet for turns', 1),
  ('activities', 'Activities', 'activities', 'AC', 'Activities', 0, 'Daily', 'Enjoys music and reminiscence', 0),
  ('wellbeing', 'Wellbeing', 'wellbeing', 'WC', 'Wellbeing', 0, 'Once a day', 'Note how they seem in themselves', 0),
  ('menuChoice', 'Menu Choice', 'menuChoice', 'FI', 'Menu Choice', 0, 'Before each meal', 'Offer the picture menu', 0),
  ('behaviour', 'Behaviour', 'behaviour', 'BE', 'Behaviour', 8, 'Each shift', 'Calmer after a walk in the garden', 0);

-- What the overview says under "Allergies:"; nobody else has any known.
CREATE TABLE ResidentAllergy (
  ClientID INTEGER PRIMARY KEY REFERENCES Resident (ClientID),
  Allergies TEXT NOT NULL
);

INSERT INTO ResidentAllergy (ClientID, Allergies) VALUES
  (7, 'Penicillin'),
  (12, 'Latex, elastoplast and shellfish'),
  (16, 'Nuts');

-- Walter Fenn (client 12) has his drinks thickened too, and the fluid
-- record offers the thickener levels.
INSERT INTO FluidPrompt (ClientID, LookupValue, State) VALUES (12, 'UseThickner', 1);

INSERT INTO IndexedComment (ListName, DisplayID, DisplayValue, Position) VALUES
  ('Monitoring_Thickener', 31, 'Level 1 - Slightly Thick', 1),
  ('Monitoring_Thickener', 32, 'Level 2 - Mildly Thick', 2),
  ('Monitoring_Thickener', 33, 'Level 3 - Moderately Thick', 3),
  ('Monitoring_Thickener', 34, 'Level 4 - Extremely Thick', 4);

-- Every record of every batch as it was handled, with the second carer
-- named for it.
CREATE TABLE MultiRecordBatchEntry (
  EntryID INTEGER PRIMARY KEY,
  Position INTEGER NOT NULL,
  Command TEXT NOT NULL,
  AdditionalStaff TEXT NOT NULL,
  Result TEXT NOT NULL,
  HandledAt TEXT NOT NULL
);
