-- Recording care: the monitoring instances that records are filed under,
-- the dates and comment lists the recording screens offer, the residents'
-- health issues, and what every saved record becomes: a note in the
-- handover. Fluid, food and weight records also move the resident's
-- summaries (the views at the end), which the fluid, food and weight
-- screens and the handover's views read.

-- Monitoring instance ids (MCIDs), in this one place. The id of a
-- resident's monitoring of a kind is the kind's base plus the resident's
-- client id: personal care for Edith Carr (client 7) is 20007, her bowel
-- record 2007. The kinds that the resident pickers list are monitored as
-- their MonitoringInstance table says (140_pickers.sql, same bases: fluid
-- 1000, bowel 2000, food 8000, air mattress 12000, behaviour 15000, ABC
-- chart 16000, COVID-19 17000); for the bulk kinds, from 20000 on, everyone
-- who lives here or is staying from another site (Resident.Status 1 or 2)
-- is monitored. A task row of the dashboards (TaskRecord) names its own
-- record id, which counts as an MCID as well.
CREATE TABLE RecordingKind (
  Code TEXT PRIMARY KEY,      -- the task code or monitoring type
  Area TEXT NOT NULL,         -- how the handover names a note of the kind
  Base INTEGER NOT NULL UNIQUE
);

INSERT INTO RecordingKind (Code, Area, Base) VALUES
  ('FL', 'Fluid Intake', 1000),
  ('BC', 'Bowel Movement', 2000),
  ('FI', 'Food Intake', 8000),
  ('AM', 'Air Mattress', 12000),
  ('BE', 'Behaviour', 15000),
  ('AB', 'ABC Behaviour Chart', 16000),
  ('CV', 'COVID-19 Check', 17000),
  ('PC', 'Personal Care', 20000),
  ('BA', 'Bath or Shower', 21000),
  ('MC', 'Movement', 22000),
  ('WC', 'Wellbeing', 23000),
  ('EC', 'Bed Change', 24000),
  ('SC', 'Sleep', 25000),
  ('CM', 'Creams', 26000),
  ('AC', 'Activities', 27000);

CREATE VIEW RecordingInstance AS
SELECT m.MCID, m.Code, m.ClientID FROM MonitoringInstance m
UNION ALL
SELECT k.Base + r.ClientID AS MCID, k.Code, r.ClientID
FROM RecordingKind k JOIN Resident r ON r.Status IN (1, 2)
WHERE k.Code NOT IN (SELECT Code FROM MonitoringKind)
UNION ALL
SELECT CAST(t.RecordID AS INTEGER), t.TaskCode, t.ClientID
FROM TaskRecord t JOIN RecordingKind k ON k.Code = t.TaskCode;

-- Residents' fobs are scanned only where a home asks for it.
INSERT INTO SiteSetting (Name, Value) VALUES
  ('PersonalQRCode', '0'),
  ('WellbeingQRCode', '0'),
  ('BedQRCode', '0'),
  ('SleepQRCode', '0');

-- The lists the recording screens offer (CommentList holds the pickers'
-- activities already), in the order shown. A response that holds "Accept",
-- "Refused" or "Not Required" chooses the sentence of a built comment.
INSERT INTO CommentList (ListName, Position, Text) VALUES
  ('Personal Care', 1, 'Accepted all care offered'),
  ('Personal Care', 2, 'Accepted some care with encouragement'),
  ('Personal Care', 3, 'Refused personal care'),
  ('Personal Care', 4, 'Not Required - managed independently'),
  ('Personal Care', 5, 'Asleep, care to be offered again later'),
  ('Personal Care - Actions', 1, 'Full wash'),
  ('Personal Care - Actions', 2, 'Washed & dressed'),
  ('Personal Care - Actions', 3, 'Strip wash'),
  ('Personal Care - Actions', 4, 'Shaved'),
  ('Personal Care - Actions', 5, 'Hair brushed'),
  ('Personal Care - Actions', 6, 'Teeth / dentures cleaned'),
  ('Personal Care - Actions', 7, 'Nails cleaned'),
  ('Personal Care - Actions', 8, 'Continence pad changed'),
  ('Personal Care - Actions', 9, 'Skin checked'),
  ('Personal Care - Actions', 10, 'Barrier cream applied'),
  ('BathComments', 1, 'Accepted a bath'),
  ('BathComments', 2, 'Accepted a shower'),
  ('BathComments', 3, 'Accepted a strip wash instead'),
  ('BathComments', 4, 'Refused bath or shower'),
  ('BathComments', 5, 'Not Required - bathed before a family outing'),
  ('Bath - Actions', 1, 'Hair washed'),
  ('Bath - Actions', 2, 'Nails trimmed'),
  ('Bath - Actions', 3, 'Skin checked'),
  ('Bath - Actions', 4, 'Cream applied'),
  ('Bath - Actions', 5, 'Bath hoist used'),
  ('Bath - Actions', 6, 'Shower chair used'),
  ('Sleep', 1, 'Settled and asleep'),
  ('Sleep', 2, 'Awake but settled'),
  ('Sleep', 3, 'Restless, calling out'),
  ('Sleep', 4, 'Refused to go to bed'),
  ('Sleep', 5, 'Not Required - up and about by choice'),
  ('Sleep - Actions', 1, 'Repositioned'),
  ('Sleep - Actions', 2, 'Continence care given'),
  ('Sleep - Actions', 3, 'Drink offered'),
  ('Sleep - Actions', 4, 'Reassurance given'),
  ('Sleep - Actions', 5, 'Night light left on'),
  ('Activity - Responses', 1, 'Joined in and enjoyed it'),
  ('Activity - Responses', 2, 'Watched but did not join in'),
  ('Activity - Responses', 3, 'Declined to take part'),
  ('Activity - Responses', 4, 'Refused'),
  ('Activity - Responses', 5, 'Fell asleep during the activity'),
  ('Movement Positions', 1, 'Lying on back'),
  ('Movement Positions', 2, 'Lying on left side'),
  ('Movement Positions', 3, 'Lying on right side'),
  ('Movement Positions', 4, 'Sitting up in bed'),
  ('Movement Positions', 5, 'Sitting in armchair'),
  ('Movement Plan', 1, 'Turned to left side'),
  ('Movement Plan', 2, 'Turned to right side'),
  ('Movement Plan', 3, 'Turned onto back'),
  ('Movement Plan', 4, 'Sat up in bed'),
  ('Movement Plan', 5, 'Hoisted to armchair'),
  ('Movement Plan', 6, 'Walked with frame and one carer'),
  ('Wellbeing Comments', 1, 'Happy and content'),
  ('Wellbeing Comments', 2, 'Chatty and sociable'),
  ('Wellbeing Comments', 3, 'Quiet but settled'),
  ('Wellbeing Comments', 4, 'Anxious, needed reassurance'),
  ('Wellbeing Comments', 5, 'Low in mood'),
  ('Wellbeing Comments', 6, 'Tearful'),
  ('Wellbeing Comments', 7, 'Agitated'),
  ('Emotion Comments', 1, 'Happy'),
  ('Emotion Comments', 2, 'Calm'),
  ('Emotion Comments', 3, 'Sad'),
  ('Emotion Comments', 4, 'Worried'),
  ('Emotion Comments', 5, 'Angry'),
  ('Emotion Comments', 6, 'Confused'),
  ('Creams', 1, 'Applied as prescribed'),
  ('Creams', 2, 'Applied, skin intact'),
  ('Creams', 3, 'Applied, redness noted'),
  ('Creams', 4, 'Refused application'),
  ('Creams', 5, 'Not applied - area clean and dry');

-- A resident's health issues; open ones can be tied to a record.
CREATE TABLE HealthIssue (
  HealthIssueID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Title TEXT NOT NULL,
  OpenedOn TEXT NOT NULL,
  ClosedOn TEXT
);

INSERT INTO HealthIssue (HealthIssueID, ClientID, Title, OpenedOn, ClosedOn) VALUES
  (301, 7, 'Constipation', date('now', 'localtime', '-9 days'), NULL),
  (302, 7, 'Urinary tract infection', date('now', 'localtime', '-4 days'), NULL),
  (303, 7, 'Chest infection', date('now', 'localtime', '-80 days'), date('now', 'localtime', '-60 days')),
  (304, 12, 'Pressure area, sacrum', date('now', 'localtime', '-15 days'), NULL),
  (305, 16, 'Loose stools', date('now', 'localtime', '-2 days'), NULL),
  (306, 19, 'Skin tear, left forearm', date('now', 'localtime', '-6 days'), NULL);

-- The handover: every record that a screen saves is filed here as a note
-- about its resident, which the handover reader lists newest first.
CREATE TABLE HandoverNote (
  NoteID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),  -- who recorded it
  EventDate TEXT NOT NULL,                     -- the day of the care, ISO
  EventTime TEXT NOT NULL,                     -- "14:05", or a part of the day such as "Day"
  EnteredAt TEXT NOT NULL,                     -- when it was filed, ISO date and time
  Area TEXT NOT NULL,                          -- the kind of record, as RecordingKind names it
  NoteText TEXT NOT NULL,
  RedFlagDays INTEGER NOT NULL DEFAULT 0,      -- 0: not red-flagged
  PictureID INTEGER REFERENCES Picture (PictureID),
  HealthIssueID INTEGER REFERENCES HealthIssue (HealthIssueID)
);

INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays) VALUES
  (7, 101, date('now', 'localtime', '-1 days'), 'Night', datetime('now', 'localtime', '-14 hours'), 'Sleep',
   'Resident response: Settled and asleep', 0),
  (12, 102, date('now', 'localtime', '-3 hours'), strftime('%H:%M', 'now', 'localtime', '-3 hours'),
   datetime('now', 'localtime', '-3 hours'), 'Movement',
   'Lying on left side. Turned onto back.', 0),
  (16, 101, date('now', 'localtime', '-2 hours'), strftime('%H:%M', 'now', 'localtime', '-2 hours'),
   datetime('now', 'localtime', '-2 hours'), 'Bowel Movement',
   'Type 6 - fluffy, mushy pieces with ragged edges.', 3);

-- What was drunk, eaten and weighed. A record adds a row; the summaries
-- below are worked out from the rows, so they move with every record and
-- with the clock.
CREATE TABLE FluidIntake (
  IntakeID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  TakenAt TEXT NOT NULL,        -- ISO date and time
  Millilitres INTEGER NOT NULL
);

CREATE TABLE FoodIntake (
  IntakeID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  MealDate TEXT NOT NULL,       -- ISO date
  MealType TEXT NOT NULL,       -- 'Breakfast', 'Lunch', ...
  Description TEXT NOT NULL,
  Result TEXT NOT NULL,         -- how much was eaten, as said
  Score INTEGER NOT NULL,       -- 0 none eaten to 4 all eaten
  EnteredAt TEXT NOT NULL
);

CREATE TABLE WeightReading (
  ReadingID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  WeighedOn TEXT NOT NULL,      -- ISO date
  Kilograms REAL NOT NULL
);

INSERT INTO FluidIntake (ClientID, StaffID, TakenAt, Millilitres) VALUES
  (7, 101, datetime('now', 'localtime', '-20 hours'), 200),
  (7, 102, datetime('now', 'localtime', '-3 hours'), 150),
  (7, 101, datetime('now', 'localtime', '-1 hours'), 180),
  (12, 102, datetime('now', 'localtime', '-2 hours'), 250),
  (16, 101, datetime('now', 'localtime', '-90 minutes'), 120);

INSERT INTO FoodIntake (ClientID, StaffID, MealDate, MealType, Description, Result, Score, EnteredAt) VALUES
  (7, 101, date('now', 'localtime', '-4 hours'), 'Breakfast', 'Porridge with honey, tea', 'Ate most', 3,
   datetime('now', 'localtime', '-4 hours')),
  (12, 102, date('now', 'localtime', '-4 hours'), 'Breakfast', 'Scrambled egg on toast', 'Ate half', 2,
   datetime('now', 'localtime', '-4 hours')),
  (7, 102, date('now', 'localtime', '-1 days'), 'Lunch', 'Fish pie, peas', 'Ate all', 4,
   datetime('now', 'localtime', '-1 days', '-2 hours'));


-- A resident's fluid summary: who recorded the last drink, and the totals
-- since 7 am today and over the last 24 hours, in millilitres.
CREATE VIEW FluidSummary AS
SELECT r.ClientID,
       COALESCE((SELECT s.Name FROM FluidIntake f JOIN Staff s ON s.StaffID = f.StaffID
                 WHERE f.ClientID = r.ClientID ORDER BY f.TakenAt DESC, f.IntakeID DESC LIMIT 1), '') AS LastRecordedBy,
       COALESCE((SELECT SUM(f.Millilitres) FROM FluidIntake f WHERE f.ClientID = r.ClientID
                 AND f.TakenAt >= datetime(date('now', 'localtime'), '+7 hours')), 0) AS SinceSevenAm,
       COALESCE((SELECT SUM(f.Millilitres) FROM FluidIntake f WHERE f.ClientID = r.ClientID
                 AND f.TakenAt >= datetime('now', 'localtime', '-24 hours')), 0) AS LastDay
FROM Resident r;

-- A resident's meals of each day: how many were recorded and their score.
CREATE VIEW FoodSummary AS
SELECT ClientID, MealDate, COUNT(*) AS Meals, SUM(Score) AS Score
FROM FoodIntake GROUP BY ClientID, MealDate;

-- A resident's latest weight and the change from the reading before it.
CREATE VIEW WeightSummary AS
SELECT w.ClientID, w.WeighedOn AS LatestOn, w.Kilograms AS LatestKg,
       w.Kilograms - COALESCE((SELECT p.Kilograms FROM WeightReading p WHERE p.ClientID = w.ClientID
                               AND (p.WeighedOn < w.WeighedOn OR (p.WeighedOn = w.WeighedOn AND p.ReadingID < w.ReadingID))
                               ORDER BY p.WeighedOn DESC, p.ReadingID DESC LIMIT 1), w.Kilograms) AS ChangeKg
FROM WeightReading w
WHERE NOT EXISTS (SELECT 1 FROM WeightReading n WHERE n.ClientID = w.ClientID
                  AND (n.WeighedOn > w.WeighedOn OR (n.WeighedOn = w.WeighedOn AND n.ReadingID > w.ReadingID)));
