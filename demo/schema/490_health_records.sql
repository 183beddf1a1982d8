-- The care plan's health records: the photos of the residents' health
-- issues, notes linked to the issues, their consents and mental capacity
-- assessments. The photos of the issues and the residents' body maps are
-- drawn for them (485_health_pictures.sql).

-- Two more of Walter's issues, one of them closed, so that his lists page.
INSERT INTO HealthIssue (HealthIssueID, ClientID, Title, OpenedOn, ClosedOn) VALUES
  (307, 12, 'Swollen ankles', date('now', 'localtime', '-5 days'), NULL),
  (308, 12, 'Fall in the bathroom', date('now', 'localtime', '-40 days'), date('now', 'localtime', '-30 days'));
INSERT INTO HealthIssueRecord (HealthIssueID, Description, Treatment, BodyMapX, BodyMapY, ReviewFrequency, RecordedBy,
                               RecordedAt, LastReviewedBy, LastReviewedAt, ClosedBy, ClosedReason) VALUES
  (307, 'Both ankles puffy by the evening, pitting on the left. No pain, no redness.',
   'Legs raised when sitting, support stockings in the day, weigh twice a week; GP told.', 985, 5935, '3', 102,
   datetime('now', 'localtime', '-5 days'), NULL, NULL, NULL, NULL),
  (308, 'Slipped getting out of the shower; bruise on the right hip, walking as usual afterwards.',
   'Hip checked by the GP, non-slip mat fitted, shower chair offered.', 805, 3020, '1', 101,
   datetime('now', 'localtime', '-40 days'), 104, datetime('now', 'localtime', '-35 days'), 104,
   'Bruise healed and walking well; bathroom made safer.');

-- Edith's skin tear of yesterday, which her photo notes (250_imaging.sql)
-- and the latest handover notes follow as it heals.
INSERT INTO HealthIssue (HealthIssueID, ClientID, Title, OpenedOn, ClosedOn) VALUES
  (309, 7, 'Skin tear, left forearm', date('now', 'localtime', '-1 days'), NULL);
INSERT INTO HealthIssueRecord (HealthIssueID, Description, Treatment, BodyMapX, BodyMapY, ReviewFrequency, RecordedBy,
                               RecordedAt, LastReviewedBy, LastReviewedAt, ClosedBy, ClosedReason) VALUES
  (309, 'Small skin tear on the left forearm after catching it on the chair arm, about 2 cm long.',
   'Cleaned, steri-strips and a light dressing; check daily for infection and change the dressing when soiled.',
   2205, 2731, '2', 102, datetime('now', 'localtime', 'start of day', '-1 days', '+9 hours', '+45 minutes'), NULL,
   NULL, NULL, NULL);

-- Notes written about the issues.
INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays,
                          PictureID, HealthIssueID) VALUES
  (12, 102, date('now', 'localtime', '-14 days'), '09:30',
   datetime('now', 'localtime', 'start of day', '-14 days', '+9 hours', '+45 minutes'),
   'Note', 'District nurse dressed the sacrum: wound clean, edges pink, no smell. Next dressing in two days.', 0,
   (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Health' AND ImageID = '304-2'), 304),
  (12, 101, date('now', 'localtime', '-6 days'), '22:10',
   datetime('now', 'localtime', 'start of day', '-5 days', '+20 minutes'),
   'Note', 'Walter refused his turn at 22:00 and again at midnight; red area larger. Nurse to be told in the morning.',
   3, NULL, 304),
  (12, 102, date('now', 'localtime', '-1 days'), '10:00',
   datetime('now', 'localtime', 'start of day', '-1 days', '+10 hours', '+15 minutes'),
   'Note', 'Pressure area smaller, about 1.5 cm. Dressing changed; Walter comfortable on the air mattress.', 0, NULL,
   304),
  (7, 102, date('now', 'localtime', '-3 days'), '08:15',
   datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+30 minutes'),
   'Note', 'Bowels opened after breakfast, type 4. Edith says her tummy feels easier.', 0, NULL, 301),
  (19, 105, date('now', 'localtime', '-5 days'), '11:20',
   datetime('now', 'localtime', 'start of day', '-5 days', '+11 hours', '+35 minutes'),
   'Note', 'Skin tear checked: edges closing, no sign of infection. Steri-strips left on.', 0, NULL, 306);

-- What the care plan's consents and capacity list shows of the consents
-- and capacity assessments of 420_visits.sql, whose expiry ends them there:
-- the kind of each, how it was given, who recorded and witnessed it, and for
-- an assessment its outcome, its review date and the decisions taken.
ALTER TABLE CarePlanConsent ADD COLUMN ConsentType TEXT NOT NULL DEFAULT '';
ALTER TABLE CarePlanConsent ADD COLUMN Method TEXT NOT NULL DEFAULT '';
ALTER TABLE CarePlanConsent ADD COLUMN RecordedBy INTEGER REFERENCES Staff (StaffID);
ALTER TABLE CarePlanConsent ADD COLUMN WitnessedBy TEXT NOT NULL DEFAULT '';
ALTER TABLE CarePlanCapacity ADD COLUMN DecisionArea TEXT NOT NULL DEFAULT '';
ALTER TABLE CarePlanCapacity ADD COLUMN Outcome TEXT NOT NULL DEFAULT '';
ALTER TABLE CarePlanCapacity ADD COLUMN CompletedBy INTEGER REFERENCES Staff (StaffID);
ALTER TABLE CarePlanCapacity ADD COLUMN ActionTaken TEXT NOT NULL DEFAULT '';

UPDATE CarePlanConsent SET
  ConsentType = CASE WHEN Detail LIKE 'Photographs%' THEN 'Photographs' WHEN Detail LIKE 'Flu%' THEN 'Flu vaccination'
                     ELSE 'Sharing records' END,
  Method = CASE ClientID % 3 WHEN 0 THEN 'Written' WHEN 1 THEN 'Verbal' ELSE 'Nodding and a thumbs up' END,
  RecordedBy = CASE ClientID % 2 WHEN 0 THEN 102 ELSE 104 END,
  WitnessedBy = CASE ClientID % 2 WHEN 0 THEN 'Amy Holt' ELSE 'Daniel Okafor' END;

UPDATE CarePlanCapacity SET
  DecisionArea = CASE WHEN Detail LIKE 'Managing%' THEN 'Medication' ELSE 'Managing money' END,
  Outcome = CASE WHEN ClientID % 3 = 0 THEN 'Yes' ELSE 'No' END,
  CompletedBy = CASE ClientID % 2 WHEN 0 THEN 102 ELSE 104 END,
  ActionTaken = CASE WHEN Detail LIKE 'Managing%'
                     THEN 'Tablets given by staff from the trolley; the resident is told what each one is for.'
                     ELSE 'A relative with a lasting power of attorney manages the account with the resident.' END;

-- The memory box in the home's catalogue of record-menu buttons, so that a
-- slot of a record menu can be given it.
INSERT INTO MenuButton (ButtonID, ButtonType, Image, Caption, Action, HasCustomImage, SortOrder) VALUES
  (127, 'Button', 'menuIcons/memory.png', 'Memory Box', 'memoryBox', 0, 27);
