-- The home's multi-resident custom types: one entry recorded for several
-- residents at once (a night round, an exercise class, a fire drill's roll
-- call), with the residents each type monitors and what was recorded.

-- How a type's staff form looks, beside the settings of CustomMonitoring.
-- MessageBox 0 shows the description at the top, 1 as an alert at the start;
-- HasImage 1: the type has an icon picture (type 'CustMon'). CommentType is
-- 'None', 'Free Text', 'Simple List' or 'Comment Builder'; CommentList names
-- the lists it uses: one list's name, or the builder's four captions and
-- lists, each followed by '|'. NoPictures: the photos an entry may carry.
ALTER TABLE CustomMonitoring ADD COLUMN MessageBox INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CustomMonitoring ADD COLUMN HasImage INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CustomMonitoring ADD COLUMN MustUseQRCodes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CustomMonitoring ADD COLUMN CommentType TEXT NOT NULL DEFAULT 'None';
ALTER TABLE CustomMonitoring ADD COLUMN CommentList TEXT NOT NULL DEFAULT '';
ALTER TABLE CustomMonitoring ADD COLUMN CommentTemplate TEXT NOT NULL DEFAULT '';
ALTER TABLE CustomMonitoring ADD COLUMN NoPictures INTEGER NOT NULL DEFAULT 0;

UPDATE CustomMonitoring SET CommentType = 'Comment Builder',
  CommentList = 'What you found:|NightCheckFindings|Care given:|NightCareGiven|Concerns noticed:|NightConcerns|'
                || 'Next check due:|NightNextCheck|',
  CommentTemplate = 'Night check: {List1}. Care given: {List2}. Concerns: {List3}. Next check {List4}.'
WHERE CustMonitoringID = 41;
UPDATE CustomMonitoring SET CommentType = 'Free Text', NoPictures = 1 WHERE CustMonitoringID = 51;

INSERT INTO MonitoringKind (Code, Name) VALUES ('52', 'Chair Exercise Class'), ('53', 'Fire Drill Roll Call');

INSERT INTO MonitoringType (TypeID, Code, FreqDays, FreqHours, TargetShift, StartReason, Kind, State, CreatedBy,
                            CreatedAt) VALUES
  (52, '52', '7', '0', 1, 'Weekly chair exercises to keep strength and balance.', 'custom', 1, 104,
   datetime('now', 'localtime', '-150 days')),
  (53, '53', '28', '0', 1, 'Monthly fire drill: everyone accounted for.', 'custom', 1, 104,
   datetime('now', 'localtime', '-200 days'));

INSERT INTO CustomMonitoring (CustMonitoringID, Description, FormKind, IncludeDateTime, CareReviewID, MessageBox,
                              HasImage, MustUseQRCodes, CommentType, CommentList, NoPictures) VALUES
  (52, 'Twenty minutes of seated exercise in the lounge. Note who joined in and how they managed.', 'Multi Form', 1,
   2, 0, 0, 0, 'Free Text', '', 2),
  (53, 'Scan each resident''s fob as they reach the assembly point. Only scanned residents are counted.',
   'Multi Form', 0, 0, 1, 0, 1, 'Simple List', 'RollCallResult', 0);

INSERT INTO LookupList (Structure, Text) VALUES
  ('NightCareGiven', 'Night Care Given'), ('NightConcerns', 'Night Concerns'), ('NightNextCheck', 'Next Night Check'),
  ('RollCallResult', 'Roll Call Result');

INSERT INTO LookupListValue (PKIndex, Structure, Value, OrderNo) VALUES
  (741, 'NightCareGiven', 'Repositioned', 1), (742, 'NightCareGiven', 'Pad changed', 2),
  (743, 'NightCareGiven', 'Drink offered', 3), (744, 'NightCareGiven', 'Reassured', 4),
  (751, 'NightConcerns', 'Breathing noisy', 1), (752, 'NightConcerns', 'Skin red', 2),
  (753, 'NightConcerns', 'Wandering', 3),
  (761, 'NightNextCheck', 'in 1 hour', 1), (762, 'NightNextCheck', 'in 2 hours', 2),
  (763, 'NightNextCheck', 'at the morning round', 3),
  (771, 'RollCallResult', 'At the assembly point', 1), (772, 'RollCallResult', 'Helped out by staff', 2),
  (773, 'RollCallResult', 'Stayed in room (fire door closed)', 3);

-- Who each type monitors: the night checks on the Rowan Wing, the class for
-- those who like it, the roll call for everyone who lives here. Ids run
-- type by type, as the other monitoring does.
INSERT INTO MonitoringInstance (MCID, ClientID, Code)
SELECT 20000 + ClientID, ClientID, '41' FROM Resident WHERE ClientID IN (7, 12, 16, 17, 19, 20);
INSERT INTO MonitoringInstance (MCID, ClientID, Code)
SELECT 21000 + ClientID, ClientID, '52' FROM Resident WHERE ClientID IN (7, 15, 17, 18, 20);
INSERT INTO MonitoringInstance (MCID, ClientID, Code)
SELECT 22000 + ClientID, ClientID, '53' FROM Resident WHERE Status = 1 AND SiteID = 1;

INSERT INTO MonitoringSchedule (MCID, FreqDays, FreqHours, TargetShift, StartDate, StartReason, StartedBy)
SELECT i.MCID, t.FreqDays, t.FreqHours, t.TargetShift, strftime('%d/%m/%Y', 'now', 'localtime', '-30 days'),
       t.StartReason, 104
FROM MonitoringInstance i JOIN MonitoringType t ON t.Code = i.Code WHERE i.Code IN ('41', '52', '53');

-- One entry recorded for several residents, and whom it was for.
CREATE TABLE CustomMultiEntry (
  EntryID INTEGER PRIMARY KEY,
  CustMonitoringID INTEGER NOT NULL REFERENCES CustomMonitoring (CustMonitoringID),
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  DateValue TEXT NOT NULL,  -- the date and time as sent, or -1
  Comment TEXT NOT NULL,
  ImageID1 INTEGER NOT NULL DEFAULT 0,
  ImageID2 INTEGER NOT NULL DEFAULT 0,
  ImageID3 INTEGER NOT NULL DEFAULT 0,
  SavedAt TEXT NOT NULL
);

CREATE TABLE CustomMultiEntryResident (
  EntryID INTEGER NOT NULL REFERENCES CustomMultiEntry (EntryID),
  MCID INTEGER NOT NULL REFERENCES MonitoringInstance (MCID),
  PRIMARY KEY (EntryID, MCID)
);

INSERT INTO CustomMultiEntry (EntryID, CustMonitoringID, StaffID, DateValue, Comment, SavedAt) VALUES
  (1, 52, 101, strftime('%d/%m/%Y 10:30', 'now', 'localtime', '-7 days'),
   'Good session; Ivy led the arm circles.', datetime('now', 'localtime', '-7 days'));
INSERT INTO CustomMultiEntryResident (EntryID, MCID) VALUES (1, 21007), (1, 21015), (1, 21018);
