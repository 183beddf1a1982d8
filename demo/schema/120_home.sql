-- The home screen and the task screens: the care tasks that are due for the
-- residents, the other tasks given to members of staff, today's allocation
-- of staff to residents, and the alerts of the service status dashboard.

INSERT INTO SiteSetting (Name, Value) VALUES ('IncidentAdminOnly', '0');

-- A care task is kept by the monitoring instance that its recording screen
-- fills in (RecordID). Progress: -1 missed, -2 under way, 0 nothing yet, or
-- the count of records made so far; at Threshold the task is overdue.
CREATE TABLE CareTask (
  TaskID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  TaskCode TEXT NOT NULL,
  Area TEXT NOT NULL,
  Task TEXT NOT NULL,
  RecordID TEXT NOT NULL UNIQUE,
  DueAt TEXT NOT NULL,
  Progress TEXT NOT NULL DEFAULT '0',
  Threshold TEXT NOT NULL DEFAULT '',
  PostponeLimit INTEGER NOT NULL DEFAULT 0,  -- days a senior may put it off, in all
  PostponedDays INTEGER NOT NULL DEFAULT 0,
  PostponedUntil TEXT,
  DoneAt TEXT
);

INSERT INTO CareTask (TaskID, ClientID, TaskCode, Area, Task, RecordID, DueAt, Progress, Threshold, PostponeLimit)
VALUES
  (1, 12, 'PC', 'Personal Care', 'Morning wash, shave and help to dress', '6102',
   datetime('now', 'localtime', '-50 minutes'), '0', '', 1),
  (2, 18, 'OB', 'Observations', 'Temperature, pulse and blood pressure (4-hourly)', '6107',
   datetime('now', 'localtime', '-2 hours'), '-1', '', 0),
  (3, 16, 'BC', 'Bowel Chart', 'No movement recorded for three days: check and record', '6103',
   datetime('now', 'localtime', '-20 minutes'), '0', '', 2),
  (4, 7, 'FL', 'Fluids', 'Offer a drink every hour and record it', '6101',
   datetime('now', 'localtime', '+4 hours'), '3', '6', 2),
  (5, 19, 'MC', 'Repositioning', 'Turn every two hours, left side next', '6105',
   datetime('now', 'localtime', '+1 hours'), '2', '4', 0),
  (6, 22, 'CM', 'Creams', 'Barrier cream to sacrum after each change', '6109',
   datetime('now', 'localtime', '+30 minutes'), '1', '3', 1),
  (7, 15, 'FI', 'Food Intake', 'Record what was eaten at lunch', '6106',
   datetime('now', 'localtime', '+2 hours'), '0', '', 2),
  (8, 17, 'WE', 'Weight', 'Monthly weight, sitting scales', '6104',
   datetime('now', 'localtime', '+3 hours'), '-2', '', 3),
  (9, 20, 'AM', 'Air Mattress', 'Check the pump setting matches her weight', '6110',
   datetime('now', 'localtime', '+5 hours'), '0', '', 1),
  (10, 21, 'FR', 'Falls Risk', 'Falls risk assessment review', '6108',
   datetime('now', 'localtime', '+1 days'), '0', '', 3);

-- The recording screens find the resident of a care task by its record.
INSERT INTO TaskRecord (RecordID, TaskCode, ExtraValue, ClientName, ClientSex, ClientID)
SELECT t.RecordID, t.TaskCode, '', c.Name, c.Sex, t.ClientID
FROM CareTask t JOIN ResidentCard c ON c.ClientID = t.ClientID;

-- Tasks that are no care record: done on the device with an optional or
-- required response, or put off within their limit.
CREATE TABLE StaffTask (
  TaskID INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  TaskType TEXT NOT NULL,
  TaskName TEXT NOT NULL,
  Description TEXT NOT NULL,
  Priority TEXT NOT NULL,
  PostponeLimit INTEGER NOT NULL DEFAULT 0,
  PostponedDays INTEGER NOT NULL DEFAULT 0,
  RequireResponse TEXT NOT NULL DEFAULT 'No',  -- 'Yes', 'Optional' or 'No'
  ResponsePrompt TEXT NOT NULL DEFAULT '',
  DueAt TEXT NOT NULL,
  PostponedUntil TEXT,
  DoneAt TEXT,
  DoneBy INTEGER,
  Response TEXT
);

INSERT INTO StaffTask (TaskID, StaffID, TaskType, TaskName, Description, Priority, PostponeLimit, PostponedDays,
                       RequireResponse, ResponsePrompt, DueAt) VALUES
  (7301, 101, 'Health & Safety', 'Check the first aid box on Rowan Wing',
   'Check every item against the list inside the lid and note anything that needs restocking, so that the office can '
   || 'order it today.', 'High', 2, 0, 'Yes', 'What needs restocking?', datetime('now', 'localtime', '-1 hours')),
  (7302, 101, 'Training', 'Fire safety e-learning',
   'The yearly fire safety module: about 40 minutes on the office computer or your phone.', 'Normal', 3, 1,
   'Optional', 'Certificate number', datetime('now', 'localtime', '+1 days')),
  (7303, 102, 'Medication', 'Count the controlled drugs with the night nurse',
   'Both sign the register once the balance of every controlled drug has been checked.', 'High', 0, 0, 'Yes',
   'Balance checked with', datetime('now', 'localtime', '+2 hours'));

-- Who looks after whom on today's shift.
CREATE TABLE Allocation (
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  OnDate TEXT NOT NULL,
  Shift TEXT NOT NULL,
  PRIMARY KEY (StaffID, ClientID, OnDate)
);

INSERT INTO Allocation (StaffID, ClientID, OnDate, Shift)
SELECT 101, ClientID, date('now', 'localtime'), 'Day' FROM Resident WHERE ClientID IN (7, 12, 16, 17, 19, 22);
INSERT INTO Allocation (StaffID, ClientID, OnDate, Shift)
SELECT 102, ClientID, date('now', 'localtime'), 'Day' FROM Resident WHERE ClientID IN (15, 18, 20, 21, 25);

-- The dashboard's alerts are the home's care alerts. One counts as signed
-- off once everybody asked to sign it has done so.
CREATE VIEW HomeAlert AS
SELECT a.AlertID, a.Category,
       COALESCE(c.Name || ' - ', '') || a.ShortName AS Description,
       a.ActualHomeStatus AS Status, a.RaisedAt,
       CASE WHEN EXISTS (SELECT 1 FROM CareAlertAssignee s WHERE s.AlertID = a.AlertID AND s.Status = 0) THEN NULL
            ELSE (SELECT MAX(s.SignedOffAt) FROM CareAlertAssignee s WHERE s.AlertID = a.AlertID) END AS SignedOffAt
FROM CareAlert a LEFT JOIN ResidentCard c ON c.ClientID = a.ClientID;
