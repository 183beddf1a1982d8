-- The rota: the home's rota groups, its four-week rota models, the live rota
-- built from the main model for the weeks round today, and the absences on
-- it with their cover in every state.
INSERT INTO SiteSetting (Name, Value) VALUES ('CoverRota_Span', '4');

CREATE TABLE RotaGroup (
  GroupID INTEGER PRIMARY KEY,
  GroupName TEXT NOT NULL,
  Position INTEGER NOT NULL
);
INSERT INTO RotaGroup (GroupID, GroupName, Position) VALUES
  (1, 'Care Team', 1),
  (2, 'Kitchen & Management', 2);

-- Staff on a shift are allocated to the home's allocation groups (the
-- residents' wings, AllocationGroup and its names in ClientLookup).

-- The shifts the home names; the first stands for a time range of one's own.
CREATE TABLE PortalShift (
  Position INTEGER PRIMARY KEY,
  LookupName TEXT NOT NULL,
  ShiftValue TEXT NOT NULL
);
INSERT INTO PortalShift (Position, LookupName, ShiftValue) VALUES
  (1, 'Custom', 'Custom Time Range...'),
  (2, 'Early', 'Early 07:00 - 14:30'),
  (3, 'Late', 'Late 14:00 - 21:30'),
  (4, 'Long', 'Long Day 07:00 - 19:30'),
  (5, 'Night', 'Night 21:00 - 07:30'),
  (6, 'Kitchen', 'Kitchen 07:30 - 15:30'),
  (7, 'Office', 'Office 09:00 - 17:00');

-- A rota model: four weeks of shifts a member of staff, kept under its name.
CREATE TABLE RotaModel (
  ModelName TEXT PRIMARY KEY,
  CreatedOn TEXT NOT NULL
);
INSERT INTO RotaModel (ModelName, CreatedOn) VALUES
  ('Hollybrook Main Rota', date('now', 'localtime', '-120 days')),
  ('Winter Cover Rota', date('now', 'localtime', '-30 days'));

-- A row of a model week: who, in which group, and the shift of each day
-- from Monday (D1) to Sunday (D7); '' is a day off.
CREATE TABLE RotaModelRow (
  pkIndex INTEGER PRIMARY KEY,
  ModelName TEXT NOT NULL REFERENCES RotaModel (ModelName),
  Week INTEGER NOT NULL CHECK (Week BETWEEN 1 AND 4),
  GroupID INTEGER NOT NULL REFERENCES RotaGroup (GroupID),
  StaffID INTEGER NOT NULL,
  AllocID INTEGER,
  D1 TEXT NOT NULL DEFAULT '', D2 TEXT NOT NULL DEFAULT '', D3 TEXT NOT NULL DEFAULT '',
  D4 TEXT NOT NULL DEFAULT '', D5 TEXT NOT NULL DEFAULT '', D6 TEXT NOT NULL DEFAULT '',
  D7 TEXT NOT NULL DEFAULT ''
);

-- The main model: the care staff alternate earlies, lates and nights week
-- by week; the kitchen and the manager keep their days.
WITH Week(w) AS (VALUES (1), (2), (3), (4))
INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7)
SELECT 'Hollybrook Main Rota', w, 1, 101, 1,
       CASE WHEN w % 2 = 1 THEN 'Early 07:00 - 14:30' ELSE 'Late 14:00 - 21:30' END,
       CASE WHEN w % 2 = 1 THEN 'Early 07:00 - 14:30' ELSE 'Late 14:00 - 21:30' END,
       'Long Day 07:00 - 19:30', 'Long Day 07:00 - 19:30',
       CASE WHEN w % 2 = 1 THEN 'Late 14:00 - 21:30' ELSE 'Early 07:00 - 14:30' END,
       CASE WHEN w <= 2 THEN 'Early 07:00 - 14:30' ELSE '' END,
       CASE WHEN w <= 2 THEN '' ELSE 'Late 14:00 - 21:30' END
FROM Week
UNION ALL
SELECT 'Hollybrook Main Rota', w, 1, 102, 2,
       'Long Day 07:00 - 19:30',
       CASE WHEN w % 2 = 0 THEN 'Early 07:00 - 14:30' ELSE 'Late 14:00 - 21:30' END,
       CASE WHEN w % 2 = 0 THEN 'Late 14:00 - 21:30' ELSE 'Early 07:00 - 14:30' END,
       'Early 07:00 - 14:30', 'Long Day 07:00 - 19:30',
       CASE WHEN w <= 2 THEN '' ELSE 'Long Day 07:00 - 19:30' END,
       CASE WHEN w <= 2 THEN 'Long Day 07:00 - 19:30' ELSE '' END
FROM Week
UNION ALL
SELECT 'Hollybrook Main Rota', w, 1, 105, 2,
       'Night 21:00 - 07:30', 'Night 21:00 - 07:30', 'Night 21:00 - 07:30', 'Night 21:00 - 07:30',
       'Night 21:00 - 07:30', 'Night 21:00 - 07:30', 'Night 21:00 - 07:30'
FROM Week
UNION ALL
SELECT 'Hollybrook Main Rota', w, 2, 103, NULL,
       'Kitchen 07:30 - 15:30', 'Kitchen 07:30 - 15:30', 'Kitchen 07:30 - 15:30', 'Kitchen 07:30 - 15:30',
       'Kitchen 07:30 - 15:30', CASE WHEN w % 2 = 1 THEN 'Kitchen 07:30 - 15:30' ELSE '' END,
       CASE WHEN w % 2 = 0 THEN 'Kitchen 07:30 - 15:30' ELSE '' END
FROM Week
UNION ALL
SELECT 'Hollybrook Main Rota', w, 2, 104, NULL,
       'Office 09:00 - 17:00', 'Office 09:00 - 17:00', 'Office 09:00 - 17:00', 'Office 09:00 - 17:00',
       'Office 09:00 - 17:00', '', ''
FROM Week;

-- The winter model: a copy of the main one's first fortnight, kept for the
-- weeks of more sickness.
INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7)
SELECT 'Winter Cover Rota', Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7
FROM RotaModelRow WHERE ModelName = 'Hollybrook Main Rota' AND Week <= 2;

-- The live rota: one row a rostered shift. Week 1 of the main model began
-- on the Monday of this week, and the rota runs two weeks back and six ahead.
CREATE TABLE LiveShift (
  ShiftID INTEGER PRIMARY KEY,
  OnDate TEXT NOT NULL,
  GroupID INTEGER NOT NULL REFERENCES RotaGroup (GroupID),
  StaffID INTEGER NOT NULL,
  Shift TEXT NOT NULL,
  AllocID INTEGER,
  RotaWeek INTEGER NOT NULL
);
CREATE INDEX LiveShiftByDate ON LiveShift (OnDate);

WITH RECURSIVE Day(n, d) AS (
  SELECT -14, date('now', 'localtime', '-6 days', 'weekday 1', '-14 days')
  UNION ALL SELECT n + 1, date(d, '+1 days') FROM Day WHERE n < 55),
Placed AS (
  SELECT d, ((n % 28) + 28) % 28 / 7 + 1 AS week, ((n % 7) + 7) % 7 + 1 AS weekday FROM Day)
INSERT INTO LiveShift (OnDate, GroupID, StaffID, Shift, AllocID, RotaWeek)
SELECT p.d, r.GroupID, r.StaffID,
       CASE p.weekday WHEN 1 THEN r.D1 WHEN 2 THEN r.D2 WHEN 3 THEN r.D3 WHEN 4 THEN r.D4 WHEN 5 THEN r.D5
                      WHEN 6 THEN r.D6 ELSE r.D7 END,
       r.AllocID, p.week
FROM Placed p JOIN RotaModelRow r ON r.ModelName = 'Hollybrook Main Rota' AND r.Week = p.week
WHERE CASE p.weekday WHEN 1 THEN r.D1 WHEN 2 THEN r.D2 WHEN 3 THEN r.D3 WHEN 4 THEN r.D4 WHEN 5 THEN r.D5
                     WHEN 6 THEN r.D6 ELSE r.D7 END <> '';

CREATE TABLE AbsenceReason (
  ReasonCode TEXT PRIMARY KEY,
  Description TEXT NOT NULL,
  Position INTEGER NOT NULL
);
INSERT INTO AbsenceReason (ReasonCode, Description, Position) VALUES
  ('SICK', 'Sickness', 1),
  ('HOL', 'Annual Leave', 2),
  ('TRN', 'Training', 3),
  ('COMP', 'Compassionate Leave', 4),
  ('APPT', 'Medical Appointment', 5);

-- An absent shift and its cover. CoverStatus 1 still needs cover, 0 has a
-- possible cover (Unconfirmed 1 until that person confirms), 2 is covered.
CREATE TABLE Absence (
  AbsenceID INTEGER PRIMARY KEY,
  ShiftID INTEGER NOT NULL UNIQUE REFERENCES LiveShift (ShiftID),
  ReasonCode TEXT NOT NULL REFERENCES AbsenceReason (ReasonCode),
  CoverStatus INTEGER NOT NULL,
  Unconfirmed INTEGER NOT NULL DEFAULT 0,
  CoverStaffID INTEGER,
  NotRequired INTEGER NOT NULL DEFAULT 0,
  Description TEXT NOT NULL DEFAULT '',
  DoctorsNote INTEGER NOT NULL DEFAULT 0
);

-- The n-th care shift (from 0) of a day from today.
CREATE TEMP VIEW CareShiftOfDay AS
  SELECT s.ShiftID, s.OnDate, s.StaffID,
         (SELECT COUNT(*) FROM LiveShift t WHERE t.OnDate = s.OnDate AND t.GroupID = 1 AND t.ShiftID < s.ShiftID) AS n,
         CAST(julianday(s.OnDate) - julianday(date('now', 'localtime')) AS INTEGER) AS fromToday
  FROM LiveShift s WHERE s.GroupID = 1;

INSERT INTO Absence (AbsenceID, ShiftID, ReasonCode, CoverStatus, Unconfirmed, CoverStaffID, Description) VALUES
  (7001, (SELECT ShiftID FROM CareShiftOfDay WHERE fromToday = 0 AND n = 0), 'SICK', 1, 0, NULL,
   'Rang in before 6am with a chest infection.'),
  (7002, (SELECT ShiftID FROM CareShiftOfDay WHERE fromToday = 1 AND n = 1), 'SICK', 1, 0, NULL,
   'Still unwell; GP appointment booked.'),
  (7003, (SELECT ShiftID FROM CareShiftOfDay WHERE fromToday = 2 AND n = 0), 'APPT', 2, 0, 105,
   'Hospital appointment in the morning.'),
  (7004, (SELECT ShiftID FROM CareShiftOfDay WHERE fromToday = 3 AND n = 1), 'TRN', 0, 0, 105,
   'Moving and handling refresher.'),
  (7005, (SELECT ShiftID FROM CareShiftOfDay WHERE fromToday = 4 AND n = 0), 'HOL', 0, 1, 102,
   'Booked holiday.'),
  (7006, (SELECT ShiftID FROM CareShiftOfDay WHERE fromToday = -5 AND n = 0), 'SICK', 2, 0, 102,
   'Stomach bug.');

DROP VIEW CareShiftOfDay;

-- Holidays booked: whole days, the hours they take from the entitlement and
-- the holiday year they count in.
CREATE TABLE HolidayBooking (
  HolidayID INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL,
  StartDate TEXT NOT NULL,
  EndDate TEXT NOT NULL,
  Hours REAL NOT NULL,
  HolidayYear TEXT NOT NULL
);
INSERT INTO HolidayBooking (HolidayID, StaffID, StartDate, EndDate, Hours, HolidayYear) VALUES
  (7101, 102, date('now', 'localtime', '-40 days'), date('now', 'localtime', '-36 days'), 37.5, '2026/27'),
  (7102, 101, date('now', 'localtime', '+4 days'), date('now', 'localtime', '+4 days'), 7.5, '2026/27'),
  (7103, 103, date('now', 'localtime', '+21 days'), date('now', 'localtime', '+27 days'), 40, '2026/27');

-- Each member's yearly entitlement in hours.
CREATE TABLE HolidayEntitlement (
  StaffID INTEGER NOT NULL,
  HolidayYear TEXT NOT NULL,
  Hours REAL NOT NULL,
  PRIMARY KEY (StaffID, HolidayYear)
);
INSERT INTO HolidayEntitlement (StaffID, HolidayYear, Hours) VALUES
  (101, '2026/27', 210), (102, '2026/27', 224), (103, '2026/27', 168), (104, '2026/27', 262.5), (105, '2026/27', 0);
