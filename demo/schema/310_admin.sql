-- The administrator's view of the home: its details, the status of the
-- service, the calendar, gaps in the rota, incidents, messages to the
-- manager, and the administration menu.

CREATE TABLE SiteDetail (
  SortOrder INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Value TEXT NOT NULL
);

-- In the order the administration home reads them; the seventh says
-- whether the site has a logo.
INSERT INTO SiteDetail (SortOrder, Name, Value) VALUES
  (1, 'SiteName', 'Hollybrook House'),
  (2, 'Address', '14 Beckside Lane, Harrogate HG2 7QT'),
  (3, 'Telephone', '01632 960123'),
  (4, 'Beds', '42'),
  (5, 'Manager', 'Helen Marsh'),
  (6, 'Medication', '1'),
  (7, 'HasLogo', '1');

-- One row an area, in the order shown: 1 good, 2 ongoing, 3 urgent.
CREATE TABLE ServiceStatus (
  SortOrder INTEGER PRIMARY KEY,
  Area TEXT NOT NULL,
  StatusCode INTEGER NOT NULL
);

INSERT INTO ServiceStatus (SortOrder, Area, StatusCode) VALUES
  (1, 'Sign In / Out', 1),
  (2, 'Allocation', 2),
  (3, 'Resident Tasks', 1),
  (4, 'Other Tasks', 2),
  (5, 'Alert Tasks', 3);

-- Calendar entries: a person's own, or public messages for everyone
-- (StaffID NULL, kind 0). The month calendar shows them all, with their
-- kind of event; an all-day entry starts at midnight and has no end.
CREATE TABLE CalendarEntry (
  EntryID INTEGER PRIMARY KEY,
  StaffID INTEGER REFERENCES Staff (StaffID),
  Title TEXT NOT NULL,
  Detail TEXT NOT NULL,
  StartsAt TEXT NOT NULL,
  Kind INTEGER NOT NULL,
  EventTypeID INTEGER NOT NULL DEFAULT 1 REFERENCES EventType (EventTypeID),
  AllDay INTEGER NOT NULL DEFAULT 0,
  EndsAt TEXT,
  EnteredBy INTEGER REFERENCES Staff (StaffID),
  EnteredAt TEXT
);

INSERT INTO CalendarEntry (StaffID, Title, Detail, StartsAt, Kind, EventTypeID, AllDay, EndsAt, EnteredBy,
                           EnteredAt) VALUES
  (104, 'Fire drill', 'Whole-home evacuation practice, meet at the front car park.',
   datetime('now', 'localtime', 'start of day', '+1 days', '+10 hours'), 1, 3, 0,
   datetime('now', 'localtime', 'start of day', '+1 days', '+10 hours', '+45 minutes'), 104,
   datetime('now', 'localtime', '-12 days')),
  (104, 'GP round', 'Dr Patel visits Edith Carr and Joan Thistlewood about their new prescriptions.',
   datetime('now', 'localtime', 'start of day', '+1 days', '+14 hours'), 1, 5, 0,
   datetime('now', 'localtime', 'start of day', '+1 days', '+16 hours'), 102, datetime('now', 'localtime', '-3 days')),
  (NULL, 'Summer fair', 'Families are welcome from two o''clock; cakes in the garden room.',
   datetime('now', 'localtime', 'start of day', '+3 days'), 0, 2, 1, NULL, 104,
   datetime('now', 'localtime', '-20 days')),
  (104, 'Supervision: Amy Holt', 'Quarterly supervision in the office.',
   datetime('now', 'localtime', 'start of day', '+5 days', '+11 hours'), 1, 4, 0,
   datetime('now', 'localtime', 'start of day', '+5 days', '+12 hours'), 104, datetime('now', 'localtime', '-6 days')),
  (104, 'Inspection preparation', 'Review the care plan audits and the training matrix before the visit.',
   datetime('now', 'localtime', 'start of day', '+9 days', '+9 hours'), 1, 6, 0,
   datetime('now', 'localtime', 'start of day', '+9 days', '+12 hours', '+30 minutes'), 104,
   datetime('now', 'localtime', '-9 days')),
  (101, 'Moving and handling refresher', 'Training room, bring your badge.',
   datetime('now', 'localtime', 'start of day', '+2 days', '+13 hours'), 1, 3, 0,
   datetime('now', 'localtime', 'start of day', '+2 days', '+15 hours'), 104, datetime('now', 'localtime', '-15 days')),
  (NULL, 'Hairdresser', 'Sandra is in the salon all day; book residents in with the senior on shift.',
   datetime('now', 'localtime', 'start of day'), 0, 5, 1, NULL, 102, datetime('now', 'localtime', '-7 days')),
  (102, 'Chair exercises', 'Seated exercise class in the main lounge with music.',
   datetime('now', 'localtime', 'start of day', '+15 hours'), 1, 2, 0,
   datetime('now', 'localtime', 'start of day', '+16 hours'), 102, datetime('now', 'localtime', '-7 days')),
  (NULL, 'New call bell system', 'The engineer fits the new call bell panels on Rowan Wing; expect short tests.',
   datetime('now', 'localtime', 'start of day', '-5 days'), 0, 7, 1, NULL, 104,
   datetime('now', 'localtime', '-30 days')),
  (104, 'Relatives meeting', 'Quarterly meeting with families in the dining room; tea and biscuits.',
   datetime('now', 'localtime', 'start of day', '-9 days', '+18 hours'), 1, 4, 0,
   datetime('now', 'localtime', 'start of day', '-9 days', '+19 hours'), 104, datetime('now', 'localtime', '-40 days'));

-- Messages to the manager, beside those the staff read when they sign in,
-- sent in the working day (this morning's, yesterday's until it comes).
INSERT INTO StaffMessage (StaffID, Text, Type, FromName, SentOn) VALUES
  (104, 'Night staff report Edith was unsettled after 2am; the GP has been asked to review her pain relief.',
   'For Information', 'Daniel Okafor',
   datetime(date('now', 'localtime', CASE WHEN time('now', 'localtime') < '07:50' THEN '-1 days' ELSE '+0 days' END) || ' 07:50')),
  (104, 'The new menu for next week is ready for your approval.', 'Reminder', 'Marta Kowalczyk',
   datetime(date('now', 'localtime', '-1 days') || ' 16:20')),
  (104, 'Can I swap my Saturday late for the Sunday early?', 'For Information', 'Amy Holt',
   datetime(date('now', 'localtime', '-2 days') || ' 11:05'));

-- The administration menu: folders hold options; an option names the
-- screen it opens ("" for one this device does not offer, "JumpPage" with a
-- keyword for screens that need parameters).
CREATE TABLE AdminMenuItem (
  ItemID INTEGER PRIMARY KEY,
  ParentID INTEGER NOT NULL,
  Caption TEXT NOT NULL,
  ScreenName TEXT NOT NULL,
  Parameter TEXT NOT NULL DEFAULT '',
  SortOrder INTEGER NOT NULL
);

INSERT INTO AdminMenuItem (ItemID, ParentID, Caption, ScreenName, Parameter, SortOrder) VALUES
  (1, 0, 'User Home', 'home2', '', 1),
  (10, 0, 'Staff', '', '', 2),
  (20, 0, 'Residents', '', '', 3),
  (30, 0, 'Care Records', '', '', 4),
  (40, 0, 'Settings', '', '', 5),
  (11, 10, 'Staff List', 'fullStaffList', '', 1),
  (12, 10, 'Staff Administration', 'adminStaff', '', 2),
  (13, 10, 'Sign In / Out Report', 'signinSignOut', '', 3),
  (14, 10, 'Manage Rota Models', 'Rota', '', 4),
  (15, 10, 'Add an Extra Shift', 'JumpPage', 'AddShift', 5),
  (16, 10, 'Record an Absence', 'JumpPage', 'RecordAbsence', 6),
  (17, 10, 'Historic Absences', 'JumpPage', 'HistoricAbsences', 7),
  (18, 10, 'Staff Records', 'staffRecordAdmin', '', 8),
  (19, 10, 'Staff Training', 'staffTraining', '', 9),
  (21, 20, 'Record a Resident Death', 'JumpPage', 'RecordDeath', 1),
  (22, 20, 'Resident Leaving', 'JumpPage', 'ResidentLeaving', 2),
  (23, 20, 'Reactivate a Resident', 'JumpPage', 'ReactiveResident', 3),
  (24, 20, 'Allocation Builder', 'allocationBuilder_ResidentSelect', '', 4),
  (25, 20, 'Manage Allocation', 'manageAllocation0', '', 5),
  (26, 20, 'Meal Types', 'mealType2', '', 6),
  (31, 30, 'Incident Analysis', 'JumpPage', 'IncidentAnalysis', 1),
  (32, 30, 'Note Filtering', 'JumpPage', 'NoteFiltering', 2),
  (33, 30, 'Care Plan Lists', 'JumpPage', 'CarePlanLists', 3),
  (34, 30, 'Monitoring Types', 'monitoringManager', '', 4),
  (35, 30, 'Reports', 'reports', '', 5),
  (41, 40, 'System Settings', 'systemSettings', '', 1),
  (42, 40, 'This Device', 'settingsThisDevice', '', 2),
  (43, 40, 'Care Service Groups', 'careServices', '', 3),
  (44, 40, 'Day Centre Check-In', 'dayCentreCheckIn', '', 4),
  (45, 40, 'Medication Ordering', '', '', 5);
