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
