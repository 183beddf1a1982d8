-- Monitoring schedules: each kind's default schedule, every resident's
-- schedule of each monitoring that runs or has run for them, the home's
-- defaults for new residents, and what the last bulk stop stopped.
--
-- A schedule is due every FreqDays days (FreqHours 0), every FreqHours hours
-- (FreqDays 1), or in its windows (FreqDays 1, FreqHours -1). The shift is 1
-- day, 2 night, 3 the whole day; the air mattress checks keep a 5 from an earlier
-- version of the home's system.

-- The id by which a kind is started, and its default schedule. The home's
-- own forms ('31', '42') go by their own numbers.
CREATE TABLE MonitoringType (
  TypeID INTEGER PRIMARY KEY,
  Code TEXT NOT NULL UNIQUE REFERENCES MonitoringKind (Code),
  FreqDays TEXT NOT NULL,
  FreqHours TEXT NOT NULL,
  TargetShift INTEGER NOT NULL,
  StartReason TEXT NOT NULL
);

INSERT INTO MonitoringType (TypeID, Code, FreqDays, FreqHours, TargetShift, StartReason) VALUES
  (101, 'FL', '1', '2', 3, 'To make sure fluids are offered and taken through the day and night.'),
  (102, 'BC', '1', '0', 3, 'To keep a record of bowel movements and spot constipation early.'),
  (103, 'WE', '7', '0', 1, 'Weekly weight, to watch for loss or gain.'),
  (104, 'WL', '28', '0', 1, 'Monthly check of pressure area risk.'),
  (105, 'OB', '1', '-1', 3, 'Morning and evening observations.'),
  (106, 'PA', '7', '0', 1, 'Weekly pain review.'),
  (107, 'FI', '1', '0', 1, 'Food intake at every meal.'),
  (108, 'MA', '30', '0', 1, 'Monthly nutrition screening.'),
  (109, 'CV', '1', '0', 1, 'Daily temperature and symptom check.'),
  (110, 'BE', '1', '0.5', 3, 'Behaviour checks every half hour while unsettled.'),
  (111, 'CO', '1', '4', 3, 'Catheter output every four hours.'),
  (112, 'AM', '10', '0', 5, 'Air mattress setting and function.'),
  (113, 'NW', '1', '-1', 3, 'NEWS2 score at set times.'),
  (114, 'IC', '1', '1', 3, 'Hourly checks while in intensive care.'),
  (115, 'CR', '180', '0', 1, 'Care plan reviewed with the resident and family twice a year.'),
  (116, 'RL', '7', '0', 1, 'Weekly pressure area risk on the nursing wing.'),
  (117, 'AB', '1', '0', 3, 'Behaviour charted after each incident to find its triggers.'),
  (31, '31', '1', '0', 1, 'Daily mouth care check.'),
  (42, '42', '14', '0', 1, 'Falls diary, reviewed fortnightly.');

CREATE TABLE MonitoringTypeWindow (
  TypeID INTEGER NOT NULL REFERENCES MonitoringType (TypeID),
  Sort INTEGER NOT NULL,
  StartTime TEXT NOT NULL,
  EndTime TEXT NOT NULL,
  PRIMARY KEY (TypeID, Sort)
);

INSERT INTO MonitoringTypeWindow (TypeID, Sort, StartTime, EndTime) VALUES
  (105, 1, '08:00', '10:00'), (105, 2, '20:00', '22:00'),
  (113, 1, '06:00', '07:00'), (113, 2, '14:00', '15:00'), (113, 3, '22:00', '23:00');

-- Ended monitoring: a resident's behaviour checks, catheter output and
-- hourly checks that have stopped (ids above 90000).
INSERT INTO MonitoringInstance (MCID, ClientID, Code, LastBy, LastAt) VALUES
  (90007, 7, 'BE', 102, datetime('now', 'localtime', '-40 days')),
  (90012, 12, 'IC', 104, datetime('now', 'localtime', '-25 days')),
  (90016, 16, 'CO', 101, datetime('now', 'localtime', '-70 days'));

-- One row per instance. StartDate is dd/mm/yyyy as the home shows it;
-- EndDate is set once the monitoring has ended. StoppedInBulk marks what the
-- last bulk stop of the resident stopped, for its restart.
CREATE TABLE MonitoringSchedule (
  MCID INTEGER PRIMARY KEY REFERENCES MonitoringInstance (MCID),
  FreqDays TEXT NOT NULL,
  FreqHours TEXT NOT NULL,
  TargetShift INTEGER NOT NULL,
  StartDate TEXT NOT NULL,
  StartReason TEXT NOT NULL,
  HealthIssueID INTEGER,
  Ongoing INTEGER NOT NULL DEFAULT 1,
  TargetDays INTEGER,
  EndDate TEXT,
  EndReason TEXT NOT NULL DEFAULT '',
  StartedBy INTEGER REFERENCES Staff (StaffID),
  EndedBy INTEGER REFERENCES Staff (StaffID),
  StoppedInBulk INTEGER NOT NULL DEFAULT 0
);

INSERT INTO MonitoringSchedule (MCID, FreqDays, FreqHours, TargetShift, StartDate, StartReason, StartedBy)
SELECT i.MCID, t.FreqDays, t.FreqHours, t.TargetShift,
       strftime('%d/%m/%Y', max(r.AdmittedOn, date('now', 'localtime', '-' || (60 + i.MCID % 200) || ' days'))),
       t.StartReason, CASE i.MCID % 3 WHEN 0 THEN 102 WHEN 1 THEN 104 ELSE 105 END
FROM MonitoringInstance i JOIN MonitoringType t ON t.Code = i.Code JOIN Resident r ON r.ClientID = i.ClientID;

-- A few that differ from their kind's default: Edith's weight is limited
-- to 28 days for her constipation; the ended ones have their reasons.
UPDATE MonitoringSchedule SET FreqDays = '14', Ongoing = 0, TargetDays = 28, HealthIssueID = 301,
  StartReason = 'Weight every fortnight while her appetite is poor.'
WHERE MCID = 3007;
UPDATE MonitoringSchedule SET EndDate = strftime('%d/%m/%Y', 'now', 'localtime', '-40 days'),
  EndReason = 'Settled well; no more checks needed.', EndedBy = 104
WHERE MCID IN (90007, 90012, 90016);

CREATE TABLE MonitoringScheduleWindow (
  MCID INTEGER NOT NULL REFERENCES MonitoringInstance (MCID),
  Sort INTEGER NOT NULL,
  StartTime TEXT NOT NULL,
  EndTime TEXT NOT NULL,
  PRIMARY KEY (MCID, Sort)
);

INSERT INTO MonitoringScheduleWindow (MCID, Sort, StartTime, EndTime)
SELECT s.MCID, w.Sort, w.StartTime, w.EndTime
FROM MonitoringSchedule s JOIN MonitoringInstance i ON i.MCID = s.MCID
  JOIN MonitoringType t ON t.Code = i.Code JOIN MonitoringTypeWindow w ON w.TypeID = t.TypeID;

-- What the home starts for every new resident, with its own schedule.
CREATE TABLE SiteDefaultArea (
  ListID INTEGER PRIMARY KEY,
  TypeID INTEGER NOT NULL UNIQUE REFERENCES MonitoringType (TypeID),
  FreqDays TEXT NOT NULL,
  FreqHours TEXT NOT NULL,
  TargetShift INTEGER NOT NULL,
  StartReason TEXT NOT NULL
);

INSERT INTO SiteDefaultArea (ListID, TypeID, FreqDays, FreqHours, TargetShift, StartReason) VALUES
  (1, 101, '1', '2', 3, 'Fluids offered through the day for every new resident.'),
  (2, 102, '1', '0', 3, 'Bowel record from admission.'),
  (3, 103, '45', '0', 1, 'Weight on admission and then every six weeks.'),
  (4, 105, '1', '-1', 3, 'Observations twice a day for the first weeks.');

CREATE TABLE SiteDefaultWindow (
  ListID INTEGER NOT NULL REFERENCES SiteDefaultArea (ListID),
  Sort INTEGER NOT NULL,
  StartTime TEXT NOT NULL,
  EndTime TEXT NOT NULL,
  PRIMARY KEY (ListID, Sort)
);

INSERT INTO SiteDefaultWindow (ListID, Sort, StartTime, EndTime) VALUES (4, 1, '09:00', '10:00'), (4, 2, '21:00', '22:00');

-- Weeks of readings behind the monitoring analysis: Walter Fenn's weight
-- every week through the spring and summer, before the three readings the
-- weight screens know (so those stay his latest), steady and then slowly
-- falling; and Edith Carr's drinks through each of the last three weeks.
WITH RECURSIVE Week (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Week WHERE n < 12)
INSERT INTO WeightReading (ClientID, StaffID, WeighedOn, Kilograms)
SELECT 12, CASE n % 2 WHEN 0 THEN 102 ELSE 104 END, date('now', 'localtime', '-' || (176 + n * 7) || ' days'),
       round(71.8 + n * 0.15 + CASE WHEN n > 8 THEN (n - 8) * 0.3 ELSE 0 END, 1)
FROM Week;

WITH RECURSIVE Day (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Day WHERE n < 21),
     Drink (k, at) AS (VALUES (1, '08:10'), (2, '10:30'), (3, '12:40'), (4, '15:00'), (5, '17:30'), (6, '20:00'))
INSERT INTO FluidIntake (ClientID, StaffID, TakenAt, Millilitres)
SELECT 7, CASE (n + k) % 3 WHEN 0 THEN 101 WHEN 1 THEN 102 ELSE 105 END,
       date('now', 'localtime', '-' || n || ' days') || ' ' || at || ':00',
       150 + ((n * 37 + k * 53) % 5) * 25
FROM Day, Drink
-- The last day's totals are the fluid screens' own: nothing here falls in it.
WHERE NOT (k = 6 AND n % 4 = 0)
  AND datetime(date('now', 'localtime', '-' || n || ' days') || ' ' || at || ':00') < datetime('now', 'localtime', '-1 days');

-- Entries of the kinds that keep no table of their own here, each row the
-- fields its analysis lists: bowel movements (date, time, -, who, stool
-- type), personal care and sleep (date, comment, who, QR, when).
CREATE TABLE AnalysisEntry (
  EntryID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL REFERENCES MonitoringInstance (MCID),
  EventDate TEXT NOT NULL,  -- ISO
  F1 TEXT NOT NULL DEFAULT '',
  F2 TEXT NOT NULL DEFAULT '',
  F3 TEXT NOT NULL DEFAULT '',
  F4 TEXT NOT NULL DEFAULT ''
);

WITH RECURSIVE Day (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Day WHERE n < 40)
INSERT INTO AnalysisEntry (MCID, EventDate, F1, F2, F3)
SELECT 2007, date('now', 'localtime', '-' || n || ' days'), printf('%02d:%02d', 7 + n % 9, (n * 13) % 60),
       CASE n % 3 WHEN 0 THEN 'Daniel Okafor' WHEN 1 THEN 'Amy Holt' ELSE 'Priya Nair' END,
       CAST(CASE WHEN n > 30 THEN 2 + n % 2 ELSE 3 + n % 3 END AS TEXT)
FROM Day WHERE n % 2 = 1 OR n < 6;
