-- One-resident records: behaviour charts and scales, air-mattress checks,
-- COVID-19 checks of residents and staff, intensive care checks and vital
-- observations. Each save keeps its record here and files its note in the
-- handover (170_recording.sql); a mattress check's weight is also a weight
-- reading.

-- Intensive care checks and observations are filed under the pickers'
-- monitoring instances too (140_pickers.sql), with the same bases.
INSERT INTO RecordingKind (Code, Area, Base) VALUES
  ('OB', 'Observations', 5000),
  ('IC', 'Intensive Care Check', 14000);

-- One more open health issue, for a memory-care resident's behaviour charts.
INSERT INTO HealthIssue (HealthIssueID, ClientID, Title, OpenedOn, ClosedOn) VALUES
  (5901, 15, 'Unsettled at night', date('now', 'localtime', '-12 days'), NULL);

-- The home's incident lists, which the behaviour chart reads for its
-- locations and the incident screens for the rest. The staff and residents
-- lists come from their own tables.
CREATE TABLE IncidentList (
  ListName TEXT NOT NULL,
  EntryID INTEGER NOT NULL,
  Text TEXT NOT NULL,
  Position INTEGER NOT NULL,
  PRIMARY KEY (ListName, EntryID)
);

INSERT INTO IncidentList (ListName, EntryID, Text, Position) VALUES
  ('LocationType', 1, 'Bedroom', 1),
  ('LocationType', 2, 'Lounge & Dining Room', 2),
  ('LocationType', 3, 'Corridor', 3),
  ('LocationType', 4, 'Bathroom / Toilet', 4),
  ('LocationType', 5, 'Garden', 5),
  ('LocationType', 6, 'Activity Room', 6),
  ('LocationType', 7, 'Front Entrance', 7),
  ('IncidentType', 1, 'Fall - witnessed', 1),
  ('IncidentType', 2, 'Fall - found on floor', 2),
  ('IncidentType', 3, 'Verbal aggression', 3),
  ('IncidentType', 4, 'Physical aggression', 4),
  ('IncidentType', 5, 'Medication error', 5),
  ('IncidentType', 6, 'Absconding', 6),
  ('InjuryType', 1, 'No injury', 1),
  ('InjuryType', 2, 'Bruise', 2),
  ('InjuryType', 3, 'Skin tear', 3),
  ('InjuryType', 4, 'Cut or graze', 4),
  ('InjuryType', 5, 'Suspected fracture', 5),
  ('SummaryList', 1, 'By type', 1),
  ('SummaryList', 2, 'By location', 2),
  ('SummaryList', 3, 'By resident', 3),
  ('DateRange', 7, 'Last 7 Days', 1),
  ('DateRange', 30, 'Last 30 Days', 2),
  ('DateRange', 90, 'Last 3 Months', 3);

CREATE TABLE ABCRecord (
  RecordID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  EventAt TEXT NOT NULL,        -- "dd/mm/yyyy HH:MM" as recorded
  Antecedent TEXT NOT NULL,
  Behaviour TEXT NOT NULL,
  Consequence TEXT NOT NULL,
  Location TEXT NOT NULL,
  RedFlagDays INTEGER NOT NULL,
  HealthIssueID INTEGER
);

-- Six scores from 1 to 10.
CREATE TABLE BehaviourRecord (
  RecordID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL,
  StaffID INTEGER REFERENCES Staff (StaffID),
  RecordedOn TEXT NOT NULL,     -- ISO date
  RecordedTime TEXT NOT NULL,
  GeneralMood INTEGER NOT NULL,
  EnergyLevels INTEGER NOT NULL,
  Temperament INTEGER NOT NULL,
  Communication INTEGER NOT NULL,
  SocialInteraction INTEGER NOT NULL,
  Contentness INTEGER NOT NULL,
  Comment TEXT NOT NULL
);

-- The kinds of air mattress the home has; a type typed in on a check is
-- offered from then on as well.
CREATE TABLE MattressType (
  Name TEXT PRIMARY KEY,
  Position INTEGER NOT NULL
);

INSERT INTO MattressType (Name, Position) VALUES
  ('Alternating Pressure', 1),
  ('Low Air Loss', 2),
  ('Hybrid (Foam & Air)', 3),
  ('Static Air Overlay', 4);

CREATE TABLE MattressCheck (
  CheckID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  CheckedOn TEXT NOT NULL,      -- ISO date
  CheckedTime TEXT NOT NULL,
  MattressType TEXT NOT NULL,
  Setting TEXT NOT NULL,
  WeightKg REAL NOT NULL,
  Comment TEXT NOT NULL
);

INSERT INTO MattressCheck (MCID, ClientID, StaffID, CheckedOn, CheckedTime, MattressType, Setting, WeightKg, Comment)
VALUES
  (12012, 12, 102, date('now', 'localtime', '-1 days'), '20:15', 'Alternating Pressure', '4', 70.8,
   'Pump running, no alarms'),
  (12016, 16, 101, date('now', 'localtime', '-2 days'), '09:40', 'Low Air Loss', '3', 43.6, '');

-- The home's advice for the answers of a COVID-19 check: the first row,
-- in order, whose kind of person and flags match applies.
CREATE TABLE CovidAction (
  ActionID INTEGER PRIMARY KEY,
  ActionText TEXT NOT NULL,
  UserType TEXT NOT NULL,       -- 'ServiceUser' or 'StaffMember'
  Temp1High INTEGER NOT NULL,   -- the first reading is 37.8 or more
  Temp2High INTEGER NOT NULL,   -- the second reading is 37.8 or more
  HasCough INTEGER NOT NULL
);

INSERT INTO CovidAction (ActionID, ActionText, UserType, Temp1High, Temp2High, HasCough) VALUES
  (1, 'No symptoms. Carry on with care as planned.', 'ServiceUser', 0, 0, 0),
  (2, 'New cough: isolate in their room, tell the nurse in charge and arrange a test today.',
   'ServiceUser', 0, 0, 1),
  (3, 'Temperature settled on the recheck. Check again in 4 hours and tell the nurse in charge.',
   'ServiceUser', 1, 0, 0),
  (4, 'Cough, and a high first reading: isolate, test today and check again in 4 hours.',
   'ServiceUser', 1, 0, 1),
  (5, 'High temperature twice: isolate now, inform the GP and the family, test today.',
   'ServiceUser', 1, 1, 0),
  (6, 'High temperature twice with a cough: isolate now, call the GP or 111 and test today.',
   'ServiceUser', 1, 1, 1),
  (7, 'No symptoms. You may start your shift.', 'StaffMember', 0, 0, 0),
  (8, 'New cough: do not start your shift. Go home, take a test and tell the manager.',
   'StaffMember', 0, 0, 1),
  (9, 'Temperature settled on the recheck. You may start; check again at your break.',
   'StaffMember', 1, 0, 0),
  (10, 'Cough and a high first reading: do not start your shift. Go home and take a test.',
   'StaffMember', 1, 0, 1),
  (11, 'High temperature twice: do not start your shift. Go home, take a test and tell the manager.',
   'StaffMember', 1, 1, 0),
  (12, 'High temperature twice with a cough: go home now, take a test and tell the manager.',
   'StaffMember', 1, 1, 1);

CREATE TABLE CovidCheck (
  CheckID INTEGER PRIMARY KEY,
  UserType TEXT NOT NULL,
  UserIndex INTEGER NOT NULL,   -- a client id or a staff index
  MCID INTEGER NOT NULL,        -- 0 for a member of staff
  Temp1 REAL NOT NULL,
  Temp2 REAL NOT NULL,          -- 0 when not rechecked
  HasCough TEXT NOT NULL,
  RecordedBy INTEGER REFERENCES Staff (StaffID),
  RecordedAt TEXT NOT NULL
);

-- Which of the six intensive care checks were done (1) or not (0).
CREATE TABLE IntensiveCheck (
  CheckID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL,
  StaffID INTEGER REFERENCES Staff (StaffID),
  MouthCare INTEGER NOT NULL,
  FluidOffered INTEGER NOT NULL,
  PadChanged INTEGER NOT NULL,
  BodyCreamed INTEGER NOT NULL,
  AssistedMovement INTEGER NOT NULL,
  EnvironmentChecked INTEGER NOT NULL,
  Comment TEXT NOT NULL,
  RecordedAt TEXT NOT NULL
);

-- Vital observations; a value not taken is ''.
CREATE TABLE Observation (
  ObservationID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL,
  StaffID INTEGER REFERENCES Staff (StaffID),
  TakenOn TEXT NOT NULL,        -- ISO date
  TakenTime TEXT NOT NULL,
  Temp TEXT NOT NULL,
  Pulse TEXT NOT NULL,
  Resp TEXT NOT NULL,
  Systolic TEXT NOT NULL,
  Diastolic TEXT NOT NULL,
  Sugar TEXT NOT NULL,
  Oxygen TEXT NOT NULL
);

INSERT INTO Observation (MCID, StaffID, TakenOn, TakenTime, Temp, Pulse, Resp, Systolic, Diastolic, Sugar, Oxygen)
VALUES
  (5007, 102, date('now', 'localtime', '-3 days'), '08:30', '36.8', '72', '16', '132', '78', '', '96'),
  (5007, 101, date('now', 'localtime', '-1 days'), '19:10', '37.4', '80', '18', '128', '80', '6.2', '95'),
  (5012, 102, date('now', 'localtime', '-2 days'), '10:05', '36.6', '68', '14', '140', '85', '', '97');
