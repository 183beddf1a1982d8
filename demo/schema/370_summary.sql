-- The care plan summary: each resident's key contacts, the overview of
-- their latest care review, the fast facts drawn from their file, and the
-- care plan tasks that are open for them besides the day's care tasks.

INSERT INTO SiteSetting (Name, Value) VALUES ('CarePlan_HideIncidents', '0');

-- Every resident the home has known keeps a care plan, not only the first
-- few: the summary is where each of them opens.
INSERT INTO CarePlanResident (ClientID, Name, KnownAs, BornOn, Active, Sex, PictureGUID, NHSNumber)
SELECT r.ClientID, c.Name, r.KnownAs, r.BornOn, CASE WHEN r.Status = 0 THEN 0 ELSE 1 END, r.Sex, r.ClientGUID,
       r.NHSNumber
FROM Resident r JOIN ResidentCard c ON c.ClientID = r.ClientID
WHERE r.ClientID NOT IN (SELECT ClientID FROM CarePlanResident);

-- The people to call first, in the order the family gave them.
CREATE TABLE ResidentKeyContact (
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Sort INTEGER NOT NULL,
  Name TEXT NOT NULL,
  PRIMARY KEY (ClientID, Sort)
);

INSERT INTO ResidentKeyContact (ClientID, Sort, Name) VALUES
  (7, 1, 'Susan Carr (daughter)'), (7, 2, 'James Carr (son)'), (7, 3, 'Margaret Lowe (niece)'),
  (12, 1, 'Patricia Fenn (wife)'),
  (15, 1, 'Luca Marchetti (son)'), (15, 2, 'Anna Marchetti (daughter-in-law)');

-- Everyone else has one next of kin, named after them.
INSERT INTO ResidentKeyContact (ClientID, Sort, Name)
SELECT r.ClientID, 1,
       CASE r.ClientID % 3
         WHEN 0 THEN CASE r.ClientID % 2 WHEN 0 THEN 'David' ELSE 'Paul' END || ' ' || r.Surname || ' (son)'
         WHEN 1 THEN CASE r.ClientID % 2 WHEN 0 THEN 'Helen' ELSE 'Julie' END || ' ' || r.Surname || ' (daughter)'
         ELSE 'Peter ' || r.Surname || ' (nephew)' END
FROM Resident r WHERE r.ClientID NOT IN (7, 12, 15, 33);

-- The latest care review of each resident, in a few sentences. Kenneth Oduya
-- came a month ago and has had none yet.
CREATE TABLE CareReviewOverview (
  ReviewID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL UNIQUE REFERENCES Resident (ClientID),
  ReviewedOn TEXT NOT NULL,
  Overview TEXT NOT NULL
);

INSERT INTO CareReviewOverview (ReviewID, ClientID, ReviewedOn, Overview) VALUES
  (9007, 7, date('now', 'localtime', '-12 days'),
   'Edith is settled and content in her room on Rowan Wing. She walks indoors with her frame and needs one '
   || 'carer to help her wash and dress. Her appetite is good on a soft diet; fluids need prompting in the '
   || 'afternoon. She enjoys her radio, brass band music and calls with her daughter Susan. Reviewed with Susan, '
   || 'who agrees with the plan; next review in three months.'),
  (9012, 12, date('now', 'localtime', '-13 days'),
   'Walter has a pressure sore on his sacrum that is healing with two-hourly turns, an air mattress and a '
   || 'dressing every other day. '
   || 'He is on a fluid chart while his catheter is in place. He likes to be up for lunch and the afternoon '
   || 'quiz. His wife Patricia visits most days.');

INSERT INTO CareReviewOverview (ReviewID, ClientID, ReviewedOn, Overview)
SELECT 9000 + r.ClientID, r.ClientID, date('now', 'localtime', '-' || (5 + r.ClientID * 7 % 80) || ' days'),
       r.KnownAs || CASE r.CSGID
         WHEN 2 THEN ' needs two carers and the hoist for transfers and is turned every four hours at night. '
         WHEN 3 THEN ' is living with dementia and is calmer with a settled routine and familiar faces. '
         ELSE ' is independent with most personal care and walks with a stick. ' END
       || CASE r.ClientID % 3
         WHEN 0 THEN 'Eating and drinking well; weight stable over the last three months. '
         WHEN 1 THEN 'Appetite is small: offer snacks between meals and record food and fluids. '
         ELSE 'Enjoys the garden and the music afternoons; encourage the walking group. ' END
       || 'Care plan reviewed with the family; no changes to medication.'
FROM Resident r WHERE r.ClientID NOT IN (7, 12, 33);

-- Evelyn Sutcliffe is cared for in her own home: where she lives, the
-- carers' way in and how to reach her.
INSERT INTO ResidentDetails (ClientID, TypeID, PreviousAddress1, PreviousAddress2, PreviousAddress4, PreviousPostCode,
                             DOMKeySafe, DOMNumber, DOMMobile, DOMEmail) VALUES
  (30, '4', '14 Orchard Rise', 'Kenley', 'Ashford', 'AS3 7QD', 'Box by the back door, code 4172', '01632 960 744',
   '07700 900 218', 'evelyn.sutcliffe@example.org');

-- The care plan's own tasks for a resident: reviews that are due, a
-- capacity review, and the checks of a checklist. Status 2 is outstanding,
-- 3 urgent; the task code and record open the screen that records it.
CREATE TABLE ResidentPlanTask (
  TaskID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Title TEXT NOT NULL,
  Detail TEXT NOT NULL DEFAULT '',
  Status TEXT NOT NULL,
  RecordID TEXT NOT NULL,
  TaskCode TEXT NOT NULL,
  OtherDesc TEXT NOT NULL DEFAULT '',
  DoneAt TEXT
);

INSERT INTO ResidentPlanTask (ClientID, Title, Detail, Status, RecordID, TaskCode, OtherDesc) VALUES
  (7, 'Mental capacity review: managing her own medication', 'Assessment expired last week', '3', '8807', 'MCA',
   ''),
  (7, 'Weekly home safety check', 'Smoke alarm, key safe and trip hazards', '2', '4407', 'CheckList', 'Manual');

-- Every resident who lives here has a monthly care review due; some a
-- Waterlow or falls risk review besides.
INSERT INTO ResidentPlanTask (ClientID, Title, Status, RecordID, TaskCode)
SELECT ClientID, 'Monthly care plan review', CASE WHEN ClientID % 4 = 3 THEN '3' ELSE '2' END,
       CAST(7000 + ClientID AS TEXT), 'CR'
FROM Resident WHERE Status IN (1, 2);
INSERT INTO ResidentPlanTask (ClientID, Title, Status, RecordID, TaskCode)
SELECT ClientID, 'Waterlow pressure risk review', '2', CAST(4000 + ClientID AS TEXT), 'WL'
FROM Resident WHERE Status IN (1, 2) AND ClientID % 3 = 0;
INSERT INTO ResidentPlanTask (ClientID, Title, Status, RecordID, TaskCode)
SELECT ClientID, 'Falls risk assessment review', CASE WHEN ClientID % 2 = 0 THEN '3' ELSE '2' END,
       CAST(19000 + ClientID AS TEXT), 'FR'
FROM Resident WHERE Status IN (1, 2) AND ClientID IN (7, 17, 24, 27, 34);

-- A resident's open tasks, the day's care tasks first: what it says, its
-- detail, its status, the record, the task code and its further detail.
CREATE VIEW ResidentOpenTask AS
SELECT 1 AS Sort, t.DueAt AS SortAt, t.TaskID, t.ClientID, t.Area || ': ' || t.Task AS Title, t.Task AS Detail,
       CASE WHEN t.DueAt < datetime('now', 'localtime') THEN '3' ELSE '2' END AS Status, t.RecordID, t.TaskCode,
       '' AS OtherDesc
FROM CareTaskShown t
WHERE t.DoneAt IS NULL AND (t.PostponedUntil IS NULL OR t.PostponedUntil < datetime('now', 'localtime'))
UNION ALL
SELECT 2, '', p.TaskID, p.ClientID, p.Title, p.Detail, p.Status, p.RecordID, p.TaskCode, p.OtherDesc
FROM ResidentPlanTask p WHERE p.DoneAt IS NULL;

-- The fast facts a carer wants at a glance, from the resident's file (so
-- that a change to the personal details shows here too) and their charts.
-- Each resident's details are read once for all the facts (the details are
-- a long view, which each mention of it would build again).
CREATE VIEW ResidentFact AS
SELECT d.ClientID, f.StatID, f.StatArea,
       CASE f.StatID
         WHEN 1 THEN d.PreferKnownAs
         WHEN 2 THEN d.Allergies
         WHEN 3 THEN d.SpecialDeitary
         -- The weight is the latest reading and its trend the change from
         -- the one before; a resident never weighed here shows the weight on
         -- admission.
         WHEN 4 THEN COALESCE(printf('%.1f', w.LatestKg), d.Weight) || ' kg'
         -- Edith and Walter walk with their frames, as their notes and
         -- Edith's assessment say.
         WHEN 5 THEN CASE WHEN r.ClientID IN (7, 12) THEN 'Walking frame' WHEN r.CSGID = 2 THEN 'Hoist, two carers'
                          WHEN r.CSGID = 3 THEN 'Walks with supervision' ELSE 'Walking stick' END
         WHEN 6 THEN CAST(8 + r.ClientID * 7 % 15 AS TEXT)
         WHEN 7 THEN CAST(CASE WHEN r.ClientID IN (7, 17, 24, 27, 34) THEN 1 + r.ClientID % 2 ELSE 0 END AS TEXT)
         ELSE d.ReligionPref
       END AS StatValue,
       CASE WHEN f.StatID <> 4 THEN '' WHEN w.ChangeKg > 0 THEN 'Up' WHEN w.ChangeKg < 0 THEN 'Down' ELSE 'Steady' END
         AS Trend
FROM ResidentDetailsRow d JOIN Resident r ON r.ClientID = d.ClientID
     LEFT JOIN WeightSummary w ON w.ClientID = d.ClientID,
     (SELECT 1 AS StatID, 'Known As' AS StatArea UNION ALL SELECT 2, 'Allergies' UNION ALL SELECT 3, 'Diet'
      UNION ALL SELECT 4, 'Weight' UNION ALL SELECT 5, 'Mobility' UNION ALL SELECT 6, 'Waterlow Score'
      UNION ALL SELECT 7, 'Falls (last 30 days)' UNION ALL SELECT 8, 'Religion') f;

-- Notes of the last days for everyone who lives here and has none yet, so
-- that each summary shows how the resident has been: a day's observation
-- and, for most, an activity they joined.
CREATE TABLE SummaryNoteless AS
SELECT ClientID, KnownAs FROM Resident
WHERE Status IN (1, 2)
  AND ClientID NOT IN (SELECT ClientID FROM HandoverNote WHERE EventDate >= date('now', 'localtime', '-3 days'));

INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays, PictureID)
SELECT r.ClientID, CASE r.ClientID % 3 WHEN 0 THEN 101 WHEN 1 THEN 102 ELSE 105 END,
       date('now', 'localtime', '-1 days'), '15:' || printf('%02d', r.ClientID % 50 + 5),
       datetime('now', 'localtime', 'start of day', '-1 days', '+15 hours', '+' || (r.ClientID % 50 + 5) || ' minutes'),
       'Note',
       r.KnownAs || CASE r.ClientID % 4
         WHEN 0 THEN ' ate all of lunch and had two cups of tea in the afternoon. In good spirits.'
         WHEN 1 THEN ' had a quiet day and rested after lunch. Drank well when prompted.'
         WHEN 2 THEN ' enjoyed a visit from family in the afternoon and was chatty at tea.'
         ELSE ' was a little unsettled in the morning but settled after a walk in the garden.' END,
       0, NULL
FROM SummaryNoteless r;

INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays, PictureID)
SELECT r.ClientID, 104, date('now', 'localtime', '-2 days'), '10:30',
       datetime('now', 'localtime', 'start of day', '-2 days', '+11 hours'), 'Activities',
       r.KnownAs || CASE r.ClientID % 3
         WHEN 0 THEN ' joined the music afternoon and sang along to the old songs.'
         WHEN 1 THEN ' played dominoes in the lounge and won twice.'
         ELSE ' helped water the tubs in the courtyard garden.' END,
       0, NULL
FROM SummaryNoteless r WHERE r.ClientID % 5 <> 0;

DROP TABLE SummaryNoteless;
