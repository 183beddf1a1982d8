-- What the home tells its staff and asks of them: alerts that named staff
-- sign off, the kinds of calendar event and the advance tasks that the
-- month calendar shows beside the calendar's own entries (CalendarEntry,
-- with the administration's tables), and the checklists of staff and
-- residents with the tasks of each run.

-- An alert raised by the home's rules or by a member of staff, about a
-- resident where ClientID is set.
CREATE TABLE CareAlert (
  AlertID INTEGER PRIMARY KEY,
  Category TEXT NOT NULL,
  SubCategory TEXT NOT NULL,
  ShortName TEXT NOT NULL,
  NameTemplate TEXT NOT NULL,
  NoteDetail TEXT NOT NULL,
  DetailID INTEGER NOT NULL,
  ClientID INTEGER REFERENCES Resident (ClientID),
  TemplateDetails TEXT NOT NULL,
  CreatedBy TEXT NOT NULL,
  TargetHomeStatus INTEGER NOT NULL,  -- 1 good, 2 ongoing, 3 urgent
  ActualHomeStatus INTEGER NOT NULL,
  RaisedAt TEXT NOT NULL
);

INSERT INTO CareAlert (AlertID, Category, SubCategory, ShortName, NameTemplate, NoteDetail, DetailID, ClientID,
                       TemplateDetails, CreatedBy, TargetHomeStatus, ActualHomeStatus, RaisedAt) VALUES
  -- Ivy Marchetti's weight loss: the figures are her weighings', filled in
  -- once they are recorded (220_scores.sql).
  (4101, 'Clinical', 'Weight Loss', '', 'Weight loss - {ClientName}', '', 88120, 15, '', 'Daniel Okafor', 1, 3,
   datetime('now', 'localtime', '-1 days', 'start of day', '+9 hours')),
  (4102, 'Falls', 'Unwitnessed Fall', 'Found on the floor beside her bed', 'Fall - {ClientName}',
   'Edith was found sitting on the floor at 03:10 and said she had tried to reach the bathroom. No injury seen; '
   || 'observations normal. Sensor mat now in place and the GP has been told.', 88131, 7,
   'Neurological observations every hour for 24 hours; sensor mat at the bedside.', 'Amy Holt', 1, 3,
   datetime('now', 'localtime', '-9 hours', 'start of day', '+3 hours', '+20 minutes')),
  (4103, 'Medication', 'Missed Dose', 'Evening antibiotic not given', 'Missed dose - {ClientName}',
   'The 18:00 dose of amoxicillin was not signed for. The pharmacist advised giving it on waking and carrying on '
   || 'as prescribed.', 88140, 15,
   'Dose given at 07:05; pharmacist''s advice noted in the medication record.', 'Helen Marsh', 1, 2,
   datetime('now', 'localtime', '-2 days', 'start of day', '+19 hours')),
  (4104, 'Skin Integrity', 'Pressure Area', 'Red mark over the sacrum', 'Pressure area - {ClientName}',
   'Category 1 redness over the sacrum that does not blanch. Barrier cream after each pad change; turns every two '
   || 'hours recorded on the repositioning chart.', 88152, 22,
   'Waterlow score 17 (high risk). District nurse visit requested.', 'Daniel Okafor', 1, 2,
   datetime('now', 'localtime', '-3 days', 'start of day', '+14 hours')),
  (4105, 'Infection Control', 'Outbreak Watch', 'Two residents with sickness on Willow Wing',
   'Outbreak watch - Willow Wing',
   'Two residents on Willow Wing have had vomiting since last night. Keep them in their rooms, use aprons and gloves, '
   || 'and report any new cases to the nurse in charge at once.', 88163, NULL,
   'Cleaning with chlorine-based products twice a day until 48 hours clear of symptoms.', 'Helen Marsh', 1, 3,
   datetime('now', 'localtime', '-9 hours', 'start of day', '+7 hours')),
  (4100, 'Clinical', 'Weight Loss', '', 'Weight loss - {ClientName}', '', 88101, 15, '', 'Daniel Okafor', 1, 2,
   datetime('now', 'localtime', '-3 days', 'start of day', '+11 hours'));

-- The staff asked to sign each alert off; Status 1 once they have.
CREATE TABLE CareAlertAssignee (
  PkIndex INTEGER PRIMARY KEY,
  AlertID INTEGER NOT NULL REFERENCES CareAlert (AlertID),
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  Status INTEGER NOT NULL DEFAULT 0,
  SignedOffAt TEXT
);

INSERT INTO CareAlertAssignee (AlertID, StaffID, Status, SignedOffAt) VALUES
  (4101, 102, 1, datetime('now', 'localtime', '-1 days', 'start of day', '+10 hours')),
  (4101, 101, 0, NULL),
  (4101, 104, 0, NULL),
  (4102, 101, 1, datetime('now', 'localtime', '-9 hours', 'start of day', '+3 hours', '+40 minutes')),
  (4102, 102, 0, NULL),
  (4102, 104, 1, datetime('now', 'localtime', '-9 hours', 'start of day', '+8 hours')),
  (4103, 102, 0, NULL),
  (4103, 104, 1, datetime('now', 'localtime', '-2 days', 'start of day', '+20 hours')),
  (4104, 101, 0, NULL),
  (4104, 102, 0, NULL),
  (4105, 101, 0, NULL),
  (4105, 102, 0, NULL),
  (4105, 103, 0, NULL),
  (4105, 104, 1, datetime('now', 'localtime', '-9 hours', 'start of day', '+7 hours', '+15 minutes')),
  (4100, 102, 1, datetime('now', 'localtime', '-2 days', 'start of day', '+9 hours')),
  (4100, 104, 1, datetime('now', 'localtime', '-2 days', 'start of day', '+12 hours'));

-- Kinds of calendar event, each with the colour of its banner.
CREATE TABLE EventType (
  EventTypeID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Red INTEGER NOT NULL,
  Green INTEGER NOT NULL,
  Blue INTEGER NOT NULL
);

INSERT INTO EventType (EventTypeID, Name, Red, Green, Blue) VALUES
  (1, 'Appointment', 214, 234, 248),
  (2, 'Activity', 220, 244, 226),
  (3, 'Training', 254, 240, 214),
  (4, 'Meeting', 232, 228, 248),
  (5, 'Visit', 252, 228, 236),
  (6, 'Inspection', 255, 226, 222),
  (7, 'Notice to All Staff', 236, 240, 244);

-- Tasks booked ahead for a resident; their ids start above 999999, so the
-- calendar can tell them from its own entries.
CREATE TABLE AdvanceTask (
  TaskID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Title TEXT NOT NULL,
  Detail TEXT NOT NULL,
  DueAt TEXT NOT NULL
);

INSERT INTO AdvanceTask (TaskID, ClientID, Title, Detail, DueAt) VALUES
  (1000001, 12, 'Care review', 'Six-monthly review of the care plan with Walter and his daughter.',
   datetime('now', 'localtime', 'start of day', '+6 days', '+11 hours')),
  (1000002, 22, 'Chiropodist', 'Nail care and a check of the left heel.',
   datetime('now', 'localtime', 'start of day', '+2 days', '+10 hours', '+30 minutes')),
  (1000003, 7, 'Eye test', 'Home visit from the optician; glasses to be cleaned beforehand.',
   datetime('now', 'localtime', 'start of day', '-4 days', '+14 hours')),
  (1000004, 19, 'Hearing aid check', 'Audiology clinic appointment; transport booked for 13:15.',
   datetime('now', 'localtime', 'start of day', '+12 days', '+14 hours'));

-- Checklists: who works through them (a member of staff, a resident's
-- carers, or a care service group), and whether a run is opened from the
-- list (Manual 1) or only by scanning the QR code placed where the work is
-- done, which carries QRTag. The code reads a name without "_",
-- "_Checklist_", the checklist id, "_" and the tag: the fire doors' code is
-- "Fire Doors_Checklist_2_F4D9WM".
CREATE TABLE Checklist (
  ChecklistID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  OwnerSource TEXT NOT NULL,
  Manual INTEGER NOT NULL,
  QRTag TEXT NOT NULL,
  CreatedOn TEXT NOT NULL
);

INSERT INTO Checklist (ChecklistID, Name, OwnerSource, Manual, QRTag, CreatedOn) VALUES
  (1, 'Night Safety Checks', 'Staff', 1, 'N7Q2KX', date('now', 'localtime', '-400 days')),
  (2, 'Fire Door Inspection', 'Staff', 0, 'F4D9WM', date('now', 'localtime', '-380 days')),
  (3, 'Medication Room Temperatures', 'Staff', 1, 'M2T8RB', date('now', 'localtime', '-300 days')),
  (4, 'Admission Checklist', 'Client', 1, 'A6C3PZ', date('now', 'localtime', '-500 days')),
  (5, 'Weekly Room Check', 'Client', 1, 'W9R5HT', date('now', 'localtime', '-450 days')),
  (6, 'Kitchen Opening Checks', 'Staff', 0, 'K3O7LV', date('now', 'localtime', '-350 days'));

-- Who may see a checklist, add tasks to it and must complete it. An
-- administrator may see and add to every checklist.
CREATE TABLE ChecklistAccess (
  ChecklistID INTEGER NOT NULL REFERENCES Checklist (ChecklistID),
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  MayAdd INTEGER NOT NULL,
  MayComplete INTEGER NOT NULL,
  MustComplete INTEGER NOT NULL,
  PRIMARY KEY (ChecklistID, StaffID)
);

INSERT INTO ChecklistAccess (ChecklistID, StaffID, MayAdd, MayComplete, MustComplete) VALUES
  (1, 101, 0, 1, 1), (2, 101, 0, 1, 1), (3, 101, 0, 1, 0), (5, 101, 0, 1, 0),
  (1, 102, 1, 1, 1), (2, 102, 1, 1, 0), (3, 102, 1, 1, 1), (4, 102, 1, 1, 1), (5, 102, 1, 1, 1),
  (6, 103, 0, 1, 1),
  (1, 105, 0, 1, 1);

-- The tasks of a checklist. A task with FreeTextEntry 1 asks for a value;
-- OptionalText 0 makes that value needed before the task is ticked.
CREATE TABLE ChecklistTask (
  TaskID INTEGER PRIMARY KEY,
  ChecklistID INTEGER NOT NULL REFERENCES Checklist (ChecklistID),
  Description TEXT NOT NULL,
  Priority TEXT NOT NULL,
  OptionalText INTEGER NOT NULL DEFAULT 1,
  FreeTextEntry INTEGER NOT NULL DEFAULT 0,
  TextEntryTitle TEXT NOT NULL DEFAULT '',
  Image1ID INTEGER NOT NULL DEFAULT 0,
  Image2ID INTEGER NOT NULL DEFAULT 0,
  CreatedBy INTEGER REFERENCES Staff (StaffID)
);

INSERT INTO ChecklistTask (TaskID, ChecklistID, Description, Priority, OptionalText, FreeTextEntry,
                           TextEntryTitle) VALUES
  (101, 1, 'Check that every fire exit is clear and unlocked from inside', 'Urgent', 1, 0, ''),
  (102, 1, 'Record the kitchen fridge temperature', 'High', 0, 1, 'Fridge temperature in degrees'),
  (103, 1, 'Lock the front door and the garden gate', 'Very High', 1, 0, ''),
  (104, 1, 'Test the call bell panel', 'Medium', 1, 1, 'Faults found'),
  (105, 1, 'Switch off the lounge and dining room lights', 'Low', 1, 0, ''),
  (201, 2, 'Each fire door closes fully on its own', 'Urgent', 1, 0, ''),
  (202, 2, 'Intumescent seals and hinges are undamaged', 'High', 1, 1, 'Doors needing repair'),
  (203, 2, 'Fire door signs are in place', 'Low', 1, 0, ''),
  (301, 3, 'Room temperature below 25 degrees', 'High', 0, 1, 'Room temperature in degrees'),
  (302, 3, 'Medicine fridge between 2 and 8 degrees', 'Urgent', 0, 1, 'Fridge temperature in degrees'),
  (303, 3, 'Controlled drugs cabinet locked', 'Very High', 1, 0, ''),
  (401, 4, 'Photograph taken for the care plan', 'Medium', 1, 0, ''),
  (402, 4, 'Next of kin and their telephone numbers recorded', 'High', 1, 0, ''),
  (403, 4, 'GP registration confirmed', 'High', 1, 0, ''),
  (404, 4, 'Allergies recorded', 'Very High', 1, 1, 'Known allergies'),
  (405, 4, 'Personal belongings listed with the family', 'Low', 1, 0, ''),
  (501, 5, 'Call bell within reach of the bed and chair', 'Urgent', 1, 0, ''),
  (502, 5, 'Water jug fresh and glass clean', 'Medium', 1, 0, ''),
  (503, 5, 'Bed rails and bumpers checked', 'High', 1, 1, 'Problems found'),
  (504, 5, 'Wardrobe tidy and clothes labelled', 'Low', 1, 0, ''),
  (601, 6, 'Fridge and freezer temperatures recorded', 'High', 0, 1, 'Temperatures'),
  (602, 6, 'Surfaces sanitised', 'Medium', 1, 0, '');

-- One run of a checklist for its owner (a staff id, a client id or a care
-- service group id). Status: 2 pending, 3 critical, 4 outside the hours in
-- which it may be completed. A run that is over is historic.
CREATE TABLE ChecklistInstance (
  InstanceID INTEGER PRIMARY KEY,
  ChecklistID INTEGER NOT NULL REFERENCES Checklist (ChecklistID),
  OwnerID INTEGER NOT NULL,
  Details TEXT NOT NULL,
  Status INTEGER NOT NULL,
  StartTime TEXT NOT NULL,
  EndTime TEXT NOT NULL,
  TargetOn TEXT NOT NULL,
  StartedOn TEXT NOT NULL,
  EndedOn TEXT,
  Historic INTEGER NOT NULL DEFAULT 0,
  OrderGroup INTEGER NOT NULL DEFAULT 1
);

-- The night rounds start at 20:00: the one under way is that of the latest
-- evening whose 20:00 has passed (yesterday's until 20:00 comes), and the
-- rounds that are over are of the nights before it.
INSERT INTO ChecklistInstance (InstanceID, ChecklistID, OwnerID, Details, Status, StartTime, EndTime, TargetOn,
                               StartedOn, EndedOn, Historic) VALUES
  (7001, 1, 101, 'The night''s round, before the night staff hand over', 2, '', '',
   date('now', 'localtime', '-20 hours'), datetime('now', 'localtime', '-20 hours', 'start of day', '+20 hours'),
   NULL, 0),
  (7002, 2, 101, 'Monthly check of the ground floor doors', 3, '', '', date('now', 'localtime'),
   datetime('now', 'localtime', 'start of day'), NULL, 0),
  -- Its hours are always a little ahead of now, so the run cannot yet be done.
  (7003, 3, 101, 'Morning readings in the treatment room', 4, strftime('%H:00', 'now', 'localtime', '+3 hours'),
   strftime('%H:00', 'now', 'localtime', '+4 hours'), date('now', 'localtime'),
   datetime('now', 'localtime', 'start of day'), NULL, 0),
  (7004, 1, 102, 'The night''s round, before the night staff hand over', 2, '', '',
   date('now', 'localtime', '-20 hours'), datetime('now', 'localtime', '-20 hours', 'start of day', '+20 hours'),
   NULL, 0),
  (7005, 4, 33, 'Kenneth came to stay a month ago', 2, '', '', date('now', 'localtime', '+2 days'),
   datetime('now', 'localtime', '-30 days'), NULL, 0),
  (7006, 5, 7, 'This week''s check of Room 4', 2, '', '', date('now', 'localtime', '+3 days'),
   datetime('now', 'localtime', 'start of day', '-2 days'), NULL, 0),
  (7007, 5, 12, 'This week''s check of Room 9', 3, '', '', date('now', 'localtime'),
   datetime('now', 'localtime', 'start of day', '-4 days'), NULL, 0),
  (7008, 6, 103, 'Before breakfast is served', 2, '', '', date('now', 'localtime'),
   datetime('now', 'localtime', 'start of day'), NULL, 0),
  (6990, 1, 101, 'The round the night before', 2, '', '', date('now', 'localtime', '-20 hours', '-1 days'),
   datetime('now', 'localtime', '-20 hours', 'start of day', '-1 days', '+20 hours'),
   datetime('now', 'localtime', '-20 hours', 'start of day', '-1 days', '+23 hours'), 1),
  (6991, 1, 101, 'The round two nights before', 2, '', '', date('now', 'localtime', '-20 hours', '-2 days'),
   datetime('now', 'localtime', '-20 hours', 'start of day', '-2 days', '+20 hours'),
   datetime('now', 'localtime', '-20 hours', 'start of day', '-2 days', '+23 hours', '+30 minutes'), 1),
  (6992, 2, 101, 'Last month''s check of the ground floor doors', 2, '', '', date('now', 'localtime', '-31 days'),
   datetime('now', 'localtime', 'start of day', '-31 days', '+8 hours'),
   datetime('now', 'localtime', 'start of day', '-31 days', '+17 hours'), 1),
  (6993, 5, 7, 'Last week''s check of Room 4', 2, '', '', date('now', 'localtime', '-4 days'),
   datetime('now', 'localtime', 'start of day', '-9 days'),
   datetime('now', 'localtime', 'start of day', '-4 days', '+12 hours'), 1);

-- The tasks of each run; CompletedBy and CompletedAt are set once done.
CREATE TABLE ChecklistTaskInstance (
  TaskInstanceID INTEGER PRIMARY KEY,
  InstanceID INTEGER NOT NULL REFERENCES ChecklistInstance (InstanceID),
  TaskID INTEGER NOT NULL REFERENCES ChecklistTask (TaskID),
  CompletedBy INTEGER REFERENCES Staff (StaffID),
  CompletedAt TEXT,
  Value TEXT NOT NULL DEFAULT ''
);

-- Task instance ids start well above the handful of ids that the older
-- checklist screen signs off.
INSERT INTO ChecklistTaskInstance (TaskInstanceID, InstanceID, TaskID) VALUES (8000, 7001, 101);
INSERT INTO ChecklistTaskInstance (InstanceID, TaskID)
SELECT i.InstanceID, t.TaskID FROM ChecklistInstance i JOIN ChecklistTask t ON t.ChecklistID = i.ChecklistID
WHERE NOT (i.InstanceID = 7001 AND t.TaskID = 101)
ORDER BY i.InstanceID, t.TaskID;

-- Work already done: the first task of the night's round (a few minutes
-- after it started, or just now if it started only a moment ago), two of
-- the room checks, all of the round the night before and last week's room
-- check, and part of the round two nights before.
UPDATE ChecklistTaskInstance
SET CompletedBy = 102,
    CompletedAt = min(datetime('now', 'localtime', '-20 hours', 'start of day', '+20 hours', '+12 minutes'),
                      datetime('now', 'localtime'))
WHERE InstanceID = 7001 AND TaskID = 101;
UPDATE ChecklistTaskInstance
SET CompletedBy = 101, CompletedAt = datetime('now', 'localtime', 'start of day', '-1 days', '+11 hours'),
    Value = CASE TaskID WHEN 503 THEN 'None' ELSE '' END
WHERE InstanceID = 7006 AND TaskID IN (501, 503);
UPDATE ChecklistTaskInstance
SET CompletedBy = 101,
    CompletedAt = datetime('now', 'localtime', '-20 hours', 'start of day', '-1 days', '+22 hours'),
    Value = CASE TaskID WHEN 102 THEN '4' WHEN 104 THEN 'None' ELSE '' END
WHERE InstanceID = 6990;
UPDATE ChecklistTaskInstance
SET CompletedBy = 102, CompletedAt = datetime('now', 'localtime', 'start of day', '-4 days', '+12 hours')
WHERE InstanceID = 6993;
UPDATE ChecklistTaskInstance
SET CompletedBy = 101,
    CompletedAt = datetime('now', 'localtime', '-20 hours', 'start of day', '-2 days', '+21 hours'),
    Value = CASE TaskID WHEN 102 THEN '5' ELSE '' END
WHERE InstanceID = 6991 AND TaskID IN (101, 102);

-- Pictures sent with a task added from the device.
CREATE TABLE ChecklistTaskImage (
  TaskID INTEGER NOT NULL REFERENCES ChecklistTask (TaskID),
  Slot INTEGER NOT NULL,
  PictureID INTEGER NOT NULL,
  PRIMARY KEY (TaskID, Slot)
);

-- Sign-offs from the older checklist screen, kept apart from the runs,
-- whose task ids it does not know.
CREATE TABLE ChecklistSignOff (
  SignOffID INTEGER PRIMARY KEY,
  TaskID INTEGER NOT NULL,
  StaffID INTEGER NOT NULL,
  SignedAt TEXT NOT NULL
);
