-- How the home's administrators design a form that records one thing for
-- several residents at once: where its description shows, whether residents
-- are chosen by their QR codes, how many pictures a record may carry, and
-- how its comment is made. CommentType is 'None', 'Free Text', 'Simple List'
-- (CommentList names a lookup list) or 'Comment Builder' (CommentList holds
-- four prompts and lists, each followed by '|', and CommentTemplate the
-- note that the answers fill in).
ALTER TABLE CustomMonitoring ADD COLUMN MessageBox INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CustomMonitoring ADD COLUMN MustUseQRCodes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CustomMonitoring ADD COLUMN NoPictures INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CustomMonitoring ADD COLUMN CommentType TEXT NOT NULL DEFAULT 'None';
ALTER TABLE CustomMonitoring ADD COLUMN CommentList TEXT NOT NULL DEFAULT '';
ALTER TABLE CustomMonitoring ADD COLUMN CommentTemplate TEXT NOT NULL DEFAULT '';
ALTER TABLE CustomMonitoring ADD COLUMN SavedBy INTEGER REFERENCES Staff (StaffID);
ALTER TABLE CustomMonitoring ADD COLUMN SavedAt TEXT;

-- The night checks ask what the carer found, and where the resident was.
UPDATE CustomMonitoring SET CommentType = 'Comment Builder', NoPictures = 1,
  CommentList = 'Found:|NightCheckFindings|Position:|SleepPositions||-1||-1|',
  CommentTemplate = '[Full Name] was checked at night. Found: {List1}. Position: {List2}.'
  || ' {IF List1="Out of bed" THEN "Helped back to bed and settled."}'
WHERE CustMonitoringID = 41;
UPDATE CustomMonitoring SET CommentType = 'Free Text' WHERE CustMonitoringID = 51;

-- A round that Daniel began to design last week and has not activated yet:
-- a drink offered to everyone in the lounge after tea.
INSERT INTO MonitoringKind (Code, Name) VALUES ('52', 'Evening Drinks Round');
INSERT INTO MonitoringType (TypeID, Code, FreqDays, FreqHours, TargetShift, StartReason, Kind, State, PostponeDays,
                            HoursThreshold, CreatedBy, CreatedAt)
VALUES (52, '52', '1', '-1', 1, 'A drink offered to everyone after tea.', 'custom', 0, 0, 0, 102,
        datetime('now', 'localtime', '-6 days', '-3 hours'));
INSERT INTO MonitoringTypeWindow (TypeID, Sort, StartTime, EndTime) VALUES (52, 1, '18:00', '19:00');
INSERT INTO CustomMonitoring (CustMonitoringID, Description, FormKind, IncludeDateTime, MessageBox, NoPictures,
                              CommentType, CommentList, SavedBy, SavedAt)
VALUES (52, 'Offer every resident in the lounge a hot or cold drink after tea, and note what they chose.',
        'Multi Form', 1, 1, 0, 'Simple List', 'DrinksOffered', 102, datetime('now', 'localtime', '-6 days'));

INSERT INTO LookupList (Structure, Text) VALUES ('DrinksOffered', 'Drinks Offered'), ('SleepPositions', 'Sleep Positions');
INSERT INTO LookupListValue (PKIndex, Structure, Value, OrderNo) VALUES
  (741, 'DrinksOffered', 'Tea', 1), (742, 'DrinksOffered', 'Coffee', 2), (743, 'DrinksOffered', 'Hot chocolate', 3),
  (744, 'DrinksOffered', 'Squash', 4), (745, 'DrinksOffered', 'Water', 5), (746, 'DrinksOffered', 'Declined', 6),
  (751, 'SleepPositions', 'On back', 1), (752, 'SleepPositions', 'Left side', 2),
  (753, 'SleepPositions', 'Right side', 3), (754, 'SleepPositions', 'Sitting up', 4);

-- Lists that the home fills in itself and a designer may use but not edit.
CREATE TABLE SpecialList (
  Structure TEXT PRIMARY KEY,
  Text TEXT NOT NULL
);
INSERT INTO SpecialList (Structure, Text) VALUES
  ('StaffOnDuty', 'Staff on Duty (kept by the home)'), ('ResidentRooms', 'Rooms (kept by the home)');
