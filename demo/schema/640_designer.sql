-- The designer's own record of a kind: who saved its design last, and when.
-- The columns of the design itself (where its description shows, its QR
-- codes, pictures and comment) are the multi-resident forms' own.
ALTER TABLE CustomMonitoring ADD COLUMN SavedBy INTEGER REFERENCES Staff (StaffID);
ALTER TABLE CustomMonitoring ADD COLUMN SavedAt TEXT;

-- The night checks ask what the carer found, and where the resident was.
UPDATE CustomMonitoring SET CommentType = 'Comment Builder', NoPictures = 1,
  CommentList = 'Found:|NightCheckFindings|Position:|SleepPositions||-1||-1|',
  CommentTemplate = '[Full Name] was checked at night. Found: {List1}. Position: {List2}.'
  || ' {IF List1="Out of bed" THEN "Helped back to bed and settled."}'
WHERE CustMonitoringID = 41;

-- A round that Daniel began to design last week and has not activated yet:
-- a drink offered to everyone in the lounge after tea.
INSERT INTO MonitoringKind (Code, Name) VALUES ('55', 'Evening Drinks Round');
INSERT INTO MonitoringType (TypeID, Code, FreqDays, FreqHours, TargetShift, StartReason, Kind, State, PostponeDays,
                            HoursThreshold, CreatedBy, CreatedAt)
VALUES (55, '55', '1', '-1', 1, 'A drink offered to everyone after tea.', 'custom', 0, 0, 0, 102,
        datetime('now', 'localtime', '-6 days', '-3 hours'));
INSERT INTO MonitoringTypeWindow (TypeID, Sort, StartTime, EndTime) VALUES (55, 1, '18:00', '19:00');
INSERT INTO CustomMonitoring (CustMonitoringID, Description, FormKind, IncludeDateTime, MessageBox, NoPictures,
                              CommentType, CommentList, SavedBy, SavedAt)
VALUES (55, 'Offer every resident in the lounge a hot or cold drink after tea, and note what they chose.',
        'Multi Form', 1, 1, 0, 'Simple List', 'DrinksOffered', 102, datetime('now', 'localtime', '-6 days'));

INSERT INTO LookupList (Structure, Text) VALUES ('DrinksOffered', 'Drinks Offered'), ('SleepPositions', 'Sleep Positions');
INSERT INTO LookupListValue (PKIndex, Structure, Value, OrderNo) VALUES
  (781, 'DrinksOffered', 'Tea', 1), (782, 'DrinksOffered', 'Coffee', 2), (783, 'DrinksOffered', 'Hot chocolate', 3),
  (784, 'DrinksOffered', 'Squash', 4), (785, 'DrinksOffered', 'Water', 5), (786, 'DrinksOffered', 'Declined', 6),
  (791, 'SleepPositions', 'On back', 1), (792, 'SleepPositions', 'Left side', 2),
  (793, 'SleepPositions', 'Right side', 3), (794, 'SleepPositions', 'Sitting up', 4);

-- Lists that the home fills in itself and a designer may use but not edit.
CREATE TABLE SpecialList (
  Structure TEXT PRIMARY KEY,
  Text TEXT NOT NULL
);
INSERT INTO SpecialList (Structure, Text) VALUES
  ('StaffOnDuty', 'Staff on Duty (kept by the home)'), ('ResidentRooms', 'Rooms (kept by the home)');
