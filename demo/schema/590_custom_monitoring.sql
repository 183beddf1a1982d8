-- The home's own kinds of monitoring: forms its administrators designed,
-- each a questionnaire of numbered sections and questions whose responses
-- carry scores, with the bands the total falls in; and what staff entered
-- on them, whole or as drafts to be continued.

-- A custom kind is a monitoring type like the core ones (a row of
-- MonitoringType with its MonitoringKind, where its name and default
-- schedule live), marked custom; its State is 1 active, 0 a draft still being
-- designed, 2 deactivated. The core kinds are always active. PostponeDays and
-- HoursThreshold are the default schedule's grace: how many days a missed
-- check may wait, and how many hours late it may be entered.
ALTER TABLE MonitoringType ADD COLUMN Kind TEXT NOT NULL DEFAULT 'core';
ALTER TABLE MonitoringType ADD COLUMN State INTEGER NOT NULL DEFAULT 1;
ALTER TABLE MonitoringType ADD COLUMN PostponeDays INTEGER NOT NULL DEFAULT 0;
ALTER TABLE MonitoringType ADD COLUMN HoursThreshold INTEGER NOT NULL DEFAULT 0;

UPDATE MonitoringType SET Kind = 'custom', PostponeDays = 1, HoursThreshold = 2 WHERE TypeID = 31;
UPDATE MonitoringType SET Kind = 'custom' WHERE TypeID = 42;

INSERT INTO MonitoringKind (Code, Name) VALUES
  ('41', 'Night Checks'), ('50', 'Skin Inspection'), ('51', 'Hourly Comfort Round');

INSERT INTO MonitoringType (TypeID, Code, FreqDays, FreqHours, TargetShift, StartReason, Kind, State) VALUES
  (41, '41', '1', '1', 2, 'Hourly checks through the night.', 'custom', 1),
  (50, '50', '7', '0', 1, 'A weekly look at pressure areas.', 'custom', 0),
  (51, '51', '1', '1', 2, 'Comfort rounds every hour.', 'custom', 2);

-- Who designed a custom kind and when, and who last deactivated a type.
ALTER TABLE MonitoringType ADD COLUMN CreatedBy INTEGER REFERENCES Staff (StaffID);
ALTER TABLE MonitoringType ADD COLUMN CreatedAt TEXT;
ALTER TABLE MonitoringType ADD COLUMN DeactivatedBy INTEGER REFERENCES Staff (StaffID);
ALTER TABLE MonitoringType ADD COLUMN DeactivatedAt TEXT;

UPDATE MonitoringType SET CreatedBy = 104, CreatedAt = datetime('now', 'localtime', '-400 days') WHERE TypeID IN (31, 42);
UPDATE MonitoringType SET CreatedBy = 104, CreatedAt = datetime('now', 'localtime', '-90 days') WHERE TypeID = 41;
UPDATE MonitoringType SET CreatedBy = 102, CreatedAt = datetime('now', 'localtime', '-3 days', '-2 hours')
WHERE TypeID = 50;
UPDATE MonitoringType SET CreatedBy = 104, CreatedAt = datetime('now', 'localtime', '-300 days'), DeactivatedBy = 104,
  DeactivatedAt = datetime('now', 'localtime', '-88 days', '-5 hours')
WHERE TypeID = 51;

-- A custom kind's design, keyed by its type's id. FormKind 'Single Form'
-- (one resident a form) or 'Multi Form' (several residents at once). The
-- flags shape the form as the client draws it.
CREATE TABLE CustomMonitoring (
  CustMonitoringID INTEGER PRIMARY KEY REFERENCES MonitoringType (TypeID),
  Description TEXT NOT NULL DEFAULT '',
  FormKind TEXT NOT NULL,
  IncludeDateTime INTEGER NOT NULL DEFAULT 0,
  CareReviewID INTEGER NOT NULL DEFAULT 0,
  LoadPreviousData INTEGER NOT NULL DEFAULT 0,
  IncludeHealthIssue INTEGER NOT NULL DEFAULT 0,
  IncludeRedFlag INTEGER NOT NULL DEFAULT 0,
  PromptToSave INTEGER NOT NULL DEFAULT 0,
  DisplayScore INTEGER NOT NULL DEFAULT 0,
  DisplayServiceUser INTEGER NOT NULL DEFAULT 0,
  AddCRRef INTEGER NOT NULL DEFAULT 0,
  GuidanceShow INTEGER NOT NULL DEFAULT 0,
  IsRiskAssessment INTEGER NOT NULL DEFAULT 0,
  DisplayNote INTEGER NOT NULL DEFAULT 0,
  SavesAsDraft INTEGER NOT NULL DEFAULT 0
);

INSERT INTO CustomMonitoring (CustMonitoringID, Description, FormKind, IncludeDateTime, CareReviewID,
                              LoadPreviousData, IncludeHealthIssue, IncludeRedFlag, PromptToSave, DisplayScore,
                              DisplayServiceUser, AddCRRef, GuidanceShow, IsRiskAssessment, DisplayNote, SavesAsDraft)
VALUES
  (31,
   'Look in the mouth with a torch after breakfast. Score each part as you see it today; a total of 5 or more means '
   || 'the dentist is asked to visit.', 'Single Form', 1, 0, 0, 1, 1, 1, 3, 0, 0, 2, 0, 1, 0),
  (42,
   'Record every fall, witnessed or found, as soon as the resident is safe. Save your progress if you are called away.',
   'Single Form', 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1),
  (41, 'Hourly checks through the night.', 'Multi Form', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0),
  (50, 'A weekly look at pressure areas.', 'Single Form', 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0),
  (51, 'Replaced by the night checks.', 'Multi Form', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The default schedule's times of day as the client reads them: each
-- window's start, ";", its end and ";", in order.
CREATE VIEW CustomTypeTimes AS
SELECT t.TypeID, COALESCE((SELECT group_concat(w.StartTime || ';' || w.EndTime || ';', '')
                           FROM (SELECT * FROM MonitoringTypeWindow x WHERE x.TypeID = t.TypeID ORDER BY x.Sort) w),
                          '') AS CustomTimes
FROM MonitoringType t;

-- A section of a form; Width is the part of the form given to question texts.
CREATE TABLE CustomSection (
  SectionID INTEGER PRIMARY KEY,
  CustMonitoringID INTEGER NOT NULL REFERENCES CustomMonitoring (CustMonitoringID),
  SectionNo INTEGER NOT NULL,
  Name TEXT NOT NULL,
  SeparatorLine INTEGER NOT NULL,
  ShowNumber INTEGER NOT NULL,
  ShowHeading INTEGER NOT NULL,
  Width INTEGER NOT NULL
);

INSERT INTO CustomSection VALUES
  (3101, 31, 1, 'Mouth and Teeth', 1, 1, 1, 50),
  (3102, 31, 2, 'Care Given', 0, 1, 1, 40),
  (4201, 42, 1, 'About the Fall', 1, 1, 1, 45),
  (4202, 42, 2, 'Follow Up', 0, 1, 1, 50),
  (5001, 50, 1, 'Pressure Areas', 0, 0, 1, 50);

-- A question. ShowQuestion 0 keeps it off the form (it is still saved).
CREATE TABLE CustomQuestion (
  QuestionID INTEGER PRIMARY KEY,
  SectionID INTEGER NOT NULL REFERENCES CustomSection (SectionID),
  Position INTEGER NOT NULL,
  QuestionText TEXT NOT NULL,
  ShowNumber INTEGER NOT NULL,
  ShowQuestion INTEGER NOT NULL,
  AnswerType TEXT NOT NULL,
  ForceAnswer INTEGER NOT NULL
);

INSERT INTO CustomQuestion VALUES
  (31011, 3101, 1, 'Does the resident have their own teeth or dentures?', 1, 1, 'Single Select Horizontal', 1),
  (31012, 3101, 2, 'Condition of the lips', 1, 1, 'Single Select Vertical', 1),
  (31013, 3101, 3, 'Condition of the gums', 1, 1, 'Drop Down Select', 0),
  (31014, 3101, 4, 'Signs of discomfort (choose all you see)', 1, 1, 'Multi Select Vertical', 0),
  (31021, 3102, 1, 'Care given this time', 1, 1, 'Multi Select Horizontal', 0),
  (31022, 3102, 2, 'Comments', 1, 1, 'Free Text Entry', 0),
  (31023, 3102, 3, 'Dentist informed by the office', 0, 0, 'Free Text Entry', 1),
  (42011, 4201, 1, 'Where did the fall happen?', 1, 1, 'Drop Down Select', 1),
  (42012, 4201, 2, 'Was the fall witnessed?', 1, 1, 'Single Select Horizontal', 1),
  (42013, 4201, 3, 'Injuries seen', 1, 1, 'Multi Select Vertical', 0),
  (42014, 4201, 4, 'What happened, in your own words', 1, 1, 'Free Text Entry', 1),
  (50011, 5001, 1, 'Skin over the heels', 1, 1, 'Single Select Vertical', 1);

-- A designed response, in the order shown, with its score.
CREATE TABLE CustomResponse (
  PKIndex INTEGER PRIMARY KEY,
  QuestionID INTEGER NOT NULL REFERENCES CustomQuestion (QuestionID),
  Position INTEGER NOT NULL,
  ResponseText TEXT NOT NULL,
  ImageWidth INTEGER NOT NULL DEFAULT 0,
  ImageHeight INTEGER NOT NULL DEFAULT 0,
  Score TEXT NOT NULL,
  DefaultOn INTEGER NOT NULL DEFAULT 0,
  AddFrame INTEGER NOT NULL DEFAULT 0,
  MaintainAspect INTEGER NOT NULL DEFAULT 1
);

INSERT INTO CustomResponse (PKIndex, QuestionID, Position, ResponseText, Score, DefaultOn) VALUES
  (310111, 31011, 1, 'Own teeth', '0', 0),
  (310112, 31011, 2, 'Dentures', '0', 0),
  (310113, 31011, 3, 'Both', '0', 0),
  (310114, 31011, 4, 'None', '1', 0),
  (310121, 31012, 1, 'Pink and moist', '0', 1),
  (310122, 31012, 2, 'Dry or cracked', '1', 0),
  (310123, 31012, 3, 'Sore, bleeding or ulcerated', '2', 0),
  (310131, 31013, 1, 'Pink and firm', '0', 0),
  (310132, 31013, 2, 'Red or swollen', '1', 0),
  (310133, 31013, 3, 'Bleeding', '2', 0),
  (310141, 31014, 1, 'Pain when eating', '2', 0),
  (310142, 31014, 2, 'Bad breath', '1', 0),
  (310143, 31014, 3, 'Dry mouth', '1', 0),
  (310144, 31014, 4, 'Loose denture', '1', 0),
  (310211, 31021, 1, 'Teeth brushed', '0', 1),
  (310212, 31021, 2, 'Dentures cleaned', '0', 0),
  (310213, 31021, 3, 'Mouthwash', '0', 0),
  (310214, 31021, 4, 'Lip balm', '0', 0),
  (420111, 42011, 1, 'Bedroom', '0', 0),
  (420112, 42011, 2, 'Bathroom', '0', 0),
  (420113, 42011, 3, 'Lounge', '0', 0),
  (420114, 42011, 4, 'Dining Room', '0', 0),
  (420115, 42011, 5, 'Corridor', '0', 0),
  (420116, 42011, 6, 'Garden', '0', 0),
  (420121, 42012, 1, 'Yes', '0', 0),
  (420122, 42012, 2, 'No', '0', 0),
  (420131, 42013, 1, 'No injury', '0', 0),
  (420132, 42013, 2, 'Bruising', '1', 0),
  (420133, 42013, 3, 'Skin tear', '2', 0),
  (420134, 42013, 4, 'Head injury', '4', 0),
  (500111, 50011, 1, 'Intact', '0', 1),
  (500112, 50011, 2, 'Red, blanching', '1', 0),
  (500113, 50011, 3, 'Broken', '3', 0);

-- The bands a form's total falls in, first match first.
CREATE TABLE CustomBand (
  MappingID INTEGER PRIMARY KEY,
  CustMonitoringID INTEGER NOT NULL REFERENCES CustomMonitoring (CustMonitoringID),
  Position INTEGER NOT NULL,
  ScoreMin REAL NOT NULL,
  ScoreMax REAL NOT NULL,
  TextMapping TEXT NOT NULL
);

INSERT INTO CustomBand VALUES
  (311, 31, 1, 0, 1, 'Healthy mouth'),
  (312, 31, 2, 2, 4, 'Changes: check again in 3 days'),
  (313, 31, 3, 5, 99, 'Unhealthy: ask the dentist'),
  (421, 42, 1, 0, 0, 'No injury'),
  (422, 42, 2, 1, 3, 'Minor injury'),
  (423, 42, 3, 4, 99, 'Seek medical advice');

-- An entry on a form for a resident; Draft 1 until it is finished. NoteID
-- is the handover note a finished entry wrote.
CREATE TABLE CustomEntry (
  HeaderID INTEGER PRIMARY KEY,
  CustMonitoringID INTEGER NOT NULL REFERENCES CustomMonitoring (CustMonitoringID),
  MCID INTEGER NOT NULL,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  Draft INTEGER NOT NULL,
  SavedAt TEXT NOT NULL,
  RecordDate TEXT NOT NULL DEFAULT '',
  RecordTime TEXT NOT NULL DEFAULT '',
  RedFlag INTEGER NOT NULL DEFAULT -1,
  HealthIssueID INTEGER NOT NULL DEFAULT -1,
  CRRefs TEXT NOT NULL DEFAULT '',
  Score REAL NOT NULL DEFAULT 0,
  NoteID INTEGER
);

-- One answer record of an entry, in the order the form sent them.
CREATE TABLE CustomAnswer (
  HeaderID INTEGER NOT NULL REFERENCES CustomEntry (HeaderID),
  Position INTEGER NOT NULL,
  QuestionID INTEGER NOT NULL,
  ResponseID INTEGER NOT NULL,
  Score TEXT NOT NULL,
  OtherText TEXT NOT NULL,
  PRIMARY KEY (HeaderID, Position)
);

-- Edith's oral health over the last three weeks, and a fall of hers that
-- Amy began to record yesterday and has still to finish.
INSERT INTO CustomEntry (HeaderID, CustMonitoringID, MCID, ClientID, StaffID, Draft, SavedAt, RecordDate, RecordTime,
                         RedFlag, HealthIssueID, Score) VALUES
  (9001, 31, 18007, 7, 102, 0, datetime('now', 'localtime', '-21 days'),
   strftime('%d/%m/%Y', 'now', 'localtime', '-21 days'), '09:30', 0, -1, 3),
  (9002, 31, 18007, 7, 101, 0, datetime('now', 'localtime', '-14 days'),
   strftime('%d/%m/%Y', 'now', 'localtime', '-14 days'), '09:15', 0, -1, 2),
  (9003, 31, 18007, 7, 101, 0, datetime('now', 'localtime', '-7 days'),
   strftime('%d/%m/%Y', 'now', 'localtime', '-7 days'), '09:40', 0, -1, 1),
  (9010, 42, 19007, 7, 101, 1, datetime('now', 'localtime', '-1 days'),
   strftime('%d/%m/%Y', 'now', 'localtime', '-1 days'), '16:20', -1, -1, 0),
  (9011, 42, 19007, 7, 102, 0, datetime('now', 'localtime', '-12 days'),
   strftime('%d/%m/%Y', 'now', 'localtime', '-12 days'), '07:05', -1, -1, 1);

INSERT INTO CustomAnswer VALUES
  (9003, 1, 31011, 310112, '0', ''), (9003, 2, 31012, 310122, '1', ''), (9003, 3, 31013, 310131, '0', 'Pink and firm'),
  (9003, 4, 31014, 0, '0', ''), (9003, 5, 31021, 310212, '0', ''), (9003, 6, 31022, 0, '0', 'Lips a little dry.'),
  (9010, 1, 42011, 420111, '0', 'Bedroom'), (9010, 2, 42012, 420122, '0', ''), (9010, 3, 42013, 0, '0', ''),
  (9010, 4, 42014, 0, '0', ''),
  (9011, 1, 42011, 420113, '0', 'Lounge'), (9011, 2, 42012, 420121, '0', ''), (9011, 3, 42013, 420132, '1', ''),
  (9011, 4, 42014, 0, '0', 'Slid from the armchair while reaching for her cup; bruise on the right knee.');

-- Forms of the web edition that a member of staff began and has not
-- finished: a monitoring form, a risk assessment, an incident report, and
-- a visitor's feedback form (a type of its own). AssigneeID is the client
-- id of a resident.
CREATE TABLE CloudFormDraft (
  DraftID INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  FormName TEXT NOT NULL,
  FormType TEXT NOT NULL,
  AssigneeType TEXT NOT NULL,
  AssigneeName TEXT NOT NULL,
  AssigneeID INTEGER NOT NULL,
  UpdatedAt TEXT NOT NULL,
  FormInstanceGuid TEXT NOT NULL UNIQUE,
  CustMonitoringID INTEGER NOT NULL
);

INSERT INTO CloudFormDraft (StaffID, FormName, FormType, AssigneeType, AssigneeName, AssigneeID, UpdatedAt,
                            FormInstanceGuid, CustMonitoringID)
SELECT 101, d.FormName, d.FormType, 'Resident', r.Forename || ' ' || r.Surname, r.ClientID,
       datetime('now', 'localtime', d.Ago), d.Guid, d.Form
FROM (SELECT 'Oral Health Check' AS FormName, 'Monitoring' AS FormType, 7 AS Client, '-1 days' AS Ago,
             '5b1e0c7a-2f43-4d8e-9a61-0c3b7d9e2f11' AS Guid, 31 AS Form
      UNION ALL SELECT 'Falls Risk Assessment', 'Risk', 15, '-2 days', '6c2f1d8b-3054-4e9f-8b72-1d4c8eaf3022', 61
      UNION ALL SELECT 'Incident Report (Fall)', 'Incident', 12, '-5 hours', '7d30e29c-4165-4fa0-9c83-2e5d9fb04133', 71)
  d JOIN Resident r ON r.ClientID = d.Client;

INSERT INTO CloudFormDraft (StaffID, FormName, FormType, AssigneeType, AssigneeName, AssigneeID, UpdatedAt,
                            FormInstanceGuid, CustMonitoringID)
VALUES (101, 'Visitor Feedback', 'Survey', 'Visitor', 'MARGARET ELIZABETH SMITH-HARGREAVES', 0,
        datetime('now', 'localtime', '-3 days'), '8e41f3ad-5276-40b1-ad94-3f6eaa015244', 81),
       (102, 'Oral Health Check', 'Monitoring', 'Resident', 'Edith Carr', 7, datetime('now', 'localtime', '-4 days'),
        '9f5204be-6387-41c2-be05-407fbb126355', 31);

-- The home's lookup lists: named lists of short answers that its forms
-- offer, each value with an order number. A list exists through its values.
CREATE TABLE LookupList (
  Structure TEXT PRIMARY KEY,
  Text TEXT NOT NULL
);

CREATE TABLE LookupListValue (
  PKIndex INTEGER PRIMARY KEY,
  Structure TEXT NOT NULL REFERENCES LookupList (Structure),
  Value TEXT NOT NULL,
  OrderNo INTEGER NOT NULL DEFAULT 0
);

INSERT INTO LookupList (Structure, Text) VALUES
  ('FallLocations', 'Fall Locations'), ('MouthCare', 'Mouth Care Given'), ('SkinAreas', 'Skin Areas'),
  ('NightCheckFindings', 'Night Check Findings');

INSERT INTO LookupListValue (PKIndex, Structure, Value, OrderNo) VALUES
  (701, 'FallLocations', 'Bedroom', 1), (702, 'FallLocations', 'Bathroom', 2), (703, 'FallLocations', 'Lounge', 3),
  (704, 'FallLocations', 'Dining Room', 4), (705, 'FallLocations', 'Corridor', 5), (706, 'FallLocations', 'Garden', 6),
  (711, 'MouthCare', 'Teeth brushed', 1), (712, 'MouthCare', 'Dentures cleaned and soaked overnight', 2),
  (713, 'MouthCare', 'Mouthwash', 3), (714, 'MouthCare', 'Lip balm', 4),
  (721, 'SkinAreas', 'Sacrum', 1), (722, 'SkinAreas', 'Left heel', 2), (723, 'SkinAreas', 'Right heel', 3),
  (724, 'SkinAreas', 'Hips', 4), (725, 'SkinAreas', 'Elbows', 5),
  (731, 'NightCheckFindings', 'Asleep', 1), (732, 'NightCheckFindings', 'Awake and settled', 2),
  (733, 'NightCheckFindings', 'Awake and unsettled', 3), (734, 'NightCheckFindings', 'Out of bed', 4);
