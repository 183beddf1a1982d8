-- Incidents and accidents as the recording form files them, with the
-- people, the place, the injury and the ten follow-up actions. The home has
-- several kinds of incident over the last months for the analysis to count.
INSERT INTO SiteSetting (Name, Value) VALUES ('IncidentFollowUpLock', '0');

-- The summaries that the form offers; "Other" opens a box of its own in
-- this and the type, injury and location lists.
DELETE FROM IncidentList WHERE ListName = 'SummaryList';
INSERT INTO IncidentList (ListName, EntryID, Text, Position) VALUES
  ('SummaryList', 1, 'Resident found on the floor', 1),
  ('SummaryList', 2, 'Resident fell while walking', 2),
  ('SummaryList', 3, 'Verbal or physical aggression', 3),
  ('SummaryList', 4, 'Medication not given as prescribed', 4),
  ('SummaryList', 5, 'Resident left the building unaccompanied', 5),
  ('SummaryList', 9, 'Other', 9),
  ('IncidentType', 9, 'Other', 9),
  ('InjuryType', 9, 'Other', 9),
  ('LocationType', 9, 'Other', 9);

CREATE TABLE IncidentRecord (
  IncidentID INTEGER PRIMARY KEY,
  IncidentTypeID INTEGER NOT NULL,
  IncidentTypeDesc TEXT NOT NULL DEFAULT '',
  InjuryTypeID INTEGER NOT NULL,
  InjuryTypeDesc TEXT NOT NULL DEFAULT '',
  LocationID INTEGER NOT NULL,
  LocationDesc TEXT NOT NULL DEFAULT '',
  StaffOrResident INTEGER NOT NULL,     -- 1 myself, 2 staff, 3 resident, 4 other
  StaffOrResidentID INTEGER NOT NULL,   -- the staff index or client id; 0 for 1 and 4
  WhoOtherDesc TEXT NOT NULL DEFAULT '',
  OccurredAt TEXT NOT NULL,             -- ISO date and time
  EstimatedTime INTEGER NOT NULL DEFAULT 0,
  OtherStaffOrResident INTEGER NOT NULL DEFAULT 1,  -- 1 nobody else
  OtherStaffResidentID INTEGER NOT NULL DEFAULT 0,
  OtherDesc TEXT NOT NULL DEFAULT '',
  WitnessType INTEGER NOT NULL DEFAULT 1,           -- 1 unwitnessed, 2 staff
  WitnessBy INTEGER NOT NULL DEFAULT 0,
  Summary TEXT NOT NULL,
  WhatHappened TEXT NOT NULL,
  Recommendations TEXT NOT NULL DEFAULT '',
  EmployerNotes TEXT NOT NULL DEFAULT '',
  -- The ten follow-up actions, 0 or 1 each, in the form's order.
  FollowUps TEXT NOT NULL DEFAULT '0000000000',
  RaisedBy INTEGER NOT NULL REFERENCES Staff (StaffID),
  RedFlagDays INTEGER NOT NULL DEFAULT 0,
  CareReviewSections TEXT NOT NULL DEFAULT '',
  Excluded INTEGER NOT NULL DEFAULT 0,  -- left out of the statistics
  ExcludedBy INTEGER REFERENCES Staff (StaffID),
  ExcludedAt TEXT,
  EnteredAt TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);

INSERT INTO IncidentRecord (IncidentID, IncidentTypeID, InjuryTypeID, LocationID, StaffOrResident, StaffOrResidentID,
                            OccurredAt, WitnessType, WitnessBy, Summary, WhatHappened, FollowUps, RaisedBy) VALUES
  (3240, 1, 2, 2, 3, 12, datetime('now', 'localtime', '-45 days', 'start of day', '+11 hours'), 2, 102,
   'Resident fell while walking', 'Walter lost his balance getting up from the lounge chair and landed on his side.',
   '0110000100', 102),
  (3251, 3, 1, 2, 3, 16, datetime('now', 'localtime', '-38 days', 'start of day', '+16 hours'), 2, 101,
   'Verbal or physical aggression', 'Shouted at another resident during the afternoon quiz; calmed with one to one time.',
   '0010000000', 101),
  (3263, 2, 1, 1, 3, 7, datetime('now', 'localtime', '-31 days', 'start of day', '+3 hours'), 1, 0,
   'Resident found on the floor', 'Edith found sitting on the floor beside her bed at the 3am check, no marks seen.',
   '0110010100', 103),
  (3275, 5, 1, 1, 3, 23, datetime('now', 'localtime', '-24 days', 'start of day', '+8 hours'), 2, 102,
   'Medication not given as prescribed', 'Morning tablets found in the pot at lunch; the GP was rung for advice.',
   '0111000000', 102),
  (3288, 2, 3, 4, 3, 31, datetime('now', 'localtime', '-17 days', 'start of day', '+8 hours'), 1, 0,
   'Resident found on the floor', 'Found on the bathroom floor with a small skin tear on the left forearm, dressed.',
   '0110011100', 101),
  (3297, 1, 3, 3, 3, 12, datetime('now', 'localtime', '-9 days', 'start of day', '+15 hours'), 2, 101,
   'Resident fell while walking', 'Walter tripped on the corridor rug; skin tear to the right shin, dressed.',
   '0110001000', 101),
  (3301, 2, 2, 1, 3, 7, datetime('now', 'localtime', '-2 days', 'start of day', '+6 hours'), 1, 0,
   'Resident found on the floor', 'Edith found on her bedroom floor at 6am; bruise on the left hip, GP informed.',
   '0110010101', 103);

-- More of the home's incidents over the last months, staff among them, so
-- that every table of the analysis has something to count.
INSERT INTO IncidentRecord (IncidentID, IncidentTypeID, InjuryTypeID, LocationID, StaffOrResident, StaffOrResidentID,
                            OccurredAt, WitnessType, WitnessBy, Summary, WhatHappened, Recommendations, EmployerNotes,
                            FollowUps, RaisedBy) VALUES
  (3198, 4, 4, 2, 3, 16, datetime('now', 'localtime', '-98 days', 'start of day', '+14 hours'), 2, 102,
   'Verbal or physical aggression', 'Pushed a carer away during personal care; the carer had a scratch to the wrist.',
   'Two carers for personal care in the afternoon.', '', '0010001100', 102),
  (3212, 6, 1, 7, 3, 23, datetime('now', 'localtime', '-76 days', 'start of day', '+19 hours'), 2, 103,
   'Resident left the building unaccompanied', 'Found at the front gate in her coat, walked back in without fuss.',
   'Door alarm checked; wellbeing checks every 30 minutes for a week.', '', '0111010000', 103),
  (3226, 2, 1, 5, 2, 102, datetime('now', 'localtime', '-61 days', 'start of day', '+10 hours'), 1, 0,
   'Slipped on the garden path', 'Daniel slipped on wet leaves on the garden path while bringing a resident in.', 'Path to be swept daily.',
   'Daniel checked by the first aider, no injury.', '0010000000', 102),
  (3309, 5, 1, 1, 3, 31, datetime('now', 'localtime', '-1 days', 'start of day', '+9 hours'), 2, 104,
   'Medication not given as prescribed', 'Evening dose of laxative given twice: the chart was not signed the first time.',
   '', '', '0011000000', 104);

-- Entries of the post-incident log, added after the incident.
CREATE TABLE IncidentLogEntry (
  EntryID INTEGER PRIMARY KEY,
  IncidentID INTEGER NOT NULL REFERENCES IncidentRecord (IncidentID),
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  EnteredAt TEXT NOT NULL,
  Entry TEXT NOT NULL
);

INSERT INTO IncidentLogEntry (IncidentID, StaffID, EnteredAt, Entry) VALUES
  (3301, 104, datetime('now', 'localtime', '-2 days', 'start of day', '+9 hours'),
   'GP visited: bruising only, no X-ray needed. Daughter informed by phone.'),
  (3301, 101, datetime('now', 'localtime', '-1 days', 'start of day', '+15 hours'),
   'Bruise fading. Sensor mat now by the bed at night.'),
  (3288, 104, datetime('now', 'localtime', '-16 days', 'start of day', '+11 hours'),
   'Skin tear healing well; district nurse to review on Friday.');

-- Each incident with its texts as the analysis and the record show them.
CREATE VIEW IncidentShown AS
SELECT i.*,
       strftime('%d/%m/%Y', i.OccurredAt) AS OnDate, strftime('%H:%M', i.OccurredAt) AS AtTime,
       CASE i.EstimatedTime WHEN 1 THEN 'Yes' ELSE 'No' END AS Estimate,
       COALESCE(NULLIF(i.IncidentTypeDesc, ''), t.Text, '') AS TypeText,
       COALESCE(NULLIF(i.LocationDesc, ''), l.Text, '') AS LocationText,
       COALESCE(NULLIF(i.InjuryTypeDesc, ''), j.Text, '') AS InjuryText,
       CASE i.StaffOrResident
         WHEN 1 THEN COALESCE((SELECT Name FROM Staff WHERE StaffID = i.RaisedBy), '')
         WHEN 2 THEN COALESCE((SELECT Name FROM Staff WHERE StaffID = i.StaffOrResidentID), '')
         WHEN 3 THEN COALESCE((SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID = i.StaffOrResidentID), '')
         ELSE i.WhoOtherDesc END AS Person,
       CASE i.OtherStaffOrResident
         WHEN 2 THEN COALESCE((SELECT Name FROM Staff WHERE StaffID = i.OtherStaffResidentID), '')
         WHEN 3 THEN COALESCE((SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID = i.OtherStaffResidentID), '')
         WHEN 4 THEN i.OtherDesc
         ELSE 'No' END AS AnyoneElse,
       CASE i.WitnessType WHEN 2 THEN COALESCE((SELECT Name FROM Staff WHERE StaffID = i.WitnessBy), 'A Staff Member')
         ELSE 'No one - unwitnessed incident' END AS Witness,
       COALESCE((SELECT Name FROM Staff WHERE StaffID = i.RaisedBy), '') AS RecordedBy,
       CASE WHEN CAST(strftime('%H', i.OccurredAt) AS INTEGER) < 6 THEN '00:00 - 05:59 (Night)'
            WHEN CAST(strftime('%H', i.OccurredAt) AS INTEGER) < 12 THEN '06:00 - 11:59 (Morning)'
            WHEN CAST(strftime('%H', i.OccurredAt) AS INTEGER) < 18 THEN '12:00 - 17:59 (Afternoon)'
            ELSE '18:00 - 23:59 (Evening)' END AS TimeBand
FROM IncidentRecord i
     LEFT JOIN IncidentList t ON t.ListName = 'IncidentType' AND t.EntryID = i.IncidentTypeID
     LEFT JOIN IncidentList l ON l.ListName = 'LocationType' AND l.EntryID = i.LocationID
     LEFT JOIN IncidentList j ON j.ListName = 'InjuryType' AND j.EntryID = i.InjuryTypeID;

-- The months the analysis may run over, newest first: the first day of each
-- month as the value, the month itself as the label.
DELETE FROM IncidentList WHERE ListName = 'DateRange';
WITH RECURSIVE Month(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM Month WHERE n < 11)
INSERT INTO IncidentList (ListName, EntryID, Text, Position)
SELECT 'DateRange', strftime('%d/%m/%Y', date('now', 'localtime', 'start of month', '-' || n || ' months')),
       CASE CAST(strftime('%m', date('now', 'localtime', 'start of month', '-' || n || ' months')) AS INTEGER)
         WHEN 1 THEN 'January' WHEN 2 THEN 'February' WHEN 3 THEN 'March' WHEN 4 THEN 'April' WHEN 5 THEN 'May'
         WHEN 6 THEN 'June' WHEN 7 THEN 'July' WHEN 8 THEN 'August' WHEN 9 THEN 'September' WHEN 10 THEN 'October'
         WHEN 11 THEN 'November' ELSE 'December' END || ' '
         || strftime('%Y', date('now', 'localtime', 'start of month', '-' || n || ' months')),
       n + 1
FROM Month;
