-- The care plan's health records: the photos of the residents' health
-- issues, notes linked to the issues, their consents and mental capacity
-- assessments. The photos are copies of the note photos of
-- 91_care_notes.sql, kept as pictures of the type "Health" under
-- "<issue>-<n>"; Walter Fenn's body map is a copy of Edith Carr's.

INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt)
SELECT 'Health', i.ImageID, '102', '', '80', 'SIT-DEMO', 'Nurses Station', p.ContentType, p.Bytes,
       datetime('now', 'localtime', '-2 days')
FROM (SELECT '304-1' AS ImageID, 'seed-painting' AS Source UNION ALL SELECT '304-2', 'seed-baking'
      UNION ALL SELECT '306-1', 'seed-planting' UNION ALL SELECT '301-1', 'seed-baking') i
JOIN Picture p ON p.PictureID = (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = i.Source);

INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt)
SELECT 'BodyMap', '12', StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType, Bytes, SavedAt
FROM Picture WHERE ImageType = 'BodyMap' AND ImageID = '7';

-- Two more of Walter's issues, one of them closed, so that his lists page.
INSERT INTO HealthIssue (HealthIssueID, ClientID, Title, OpenedOn, ClosedOn) VALUES
  (307, 12, 'Swollen ankles', date('now', 'localtime', '-5 days'), NULL),
  (308, 12, 'Fall in the bathroom', date('now', 'localtime', '-40 days'), date('now', 'localtime', '-30 days'));
INSERT INTO HealthIssueRecord (HealthIssueID, Description, Treatment, BodyMapX, BodyMapY, ReviewFrequency, RecordedBy,
                               RecordedAt, LastReviewedBy, LastReviewedAt, ClosedBy, ClosedReason) VALUES
  (307, 'Both ankles puffy by the evening, pitting on the left. No pain, no redness.',
   'Legs raised when sitting, support stockings in the day, weigh twice a week; GP told.', 2100, 6900, '3', 102,
   datetime('now', 'localtime', '-5 days'), NULL, NULL, NULL, NULL),
  (308, 'Slipped getting out of the shower; bruise on the right hip, walking as usual afterwards.',
   'Hip checked by the GP, non-slip mat fitted, shower chair offered.', 3600, 4700, '1', 101,
   datetime('now', 'localtime', '-40 days'), 104, datetime('now', 'localtime', '-35 days'), 104,
   'Bruise healed and walking well; bathroom made safer.');

-- Notes written about the issues.
INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays,
                          PictureID, HealthIssueID) VALUES
  (12, 102, date('now', 'localtime', '-14 days'), '09:30', datetime('now', 'localtime', '-14 days', '+1 hours'),
   'Note', 'District nurse dressed the sacrum: wound clean, edges pink, no smell. Next dressing in two days.', 0,
   (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = 'seed-painting'), 304),
  (12, 101, date('now', 'localtime', '-6 days'), '22:10', datetime('now', 'localtime', '-6 days', '+1 hours'),
   'Note', 'Walter refused his turn at 22:00 and again at midnight; red area larger. Nurse to be told in the morning.',
   3, NULL, 304),
  (12, 102, date('now', 'localtime', '-1 days'), '10:00', datetime('now', 'localtime', '-1 days'),
   'Note', 'Pressure area smaller, about 1.5 cm. Dressing changed; Walter comfortable on the air mattress.', 0, NULL,
   304),
  (7, 102, date('now', 'localtime', '-3 days'), '08:15', datetime('now', 'localtime', '-3 days'),
   'Note', 'Bowels opened after breakfast, type 4. Edith says her tummy feels easier.', 0, NULL, 301),
  (19, 105, date('now', 'localtime', '-5 days'), '11:20', datetime('now', 'localtime', '-5 days'),
   'Note', 'Skin tear checked: edges closing, no sign of infection. Steri-strips left on.', 0, NULL, 306);

-- Consents that residents (or those who speak for them) gave, and the
-- mental capacity assessments recorded for them.
CREATE TABLE ResidentConsent (
  ConsentID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  ConsentType TEXT NOT NULL,
  Status TEXT NOT NULL,            -- "Active" or "Expired"
  Detail TEXT NOT NULL,
  Method TEXT NOT NULL,
  RecordedBy INTEGER REFERENCES Staff (StaffID),
  WitnessedBy TEXT NOT NULL,
  RecordedAt TEXT NOT NULL
);

CREATE TABLE CapacityAssessment (
  AssessmentID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  DecisionArea TEXT NOT NULL,
  Status TEXT NOT NULL,            -- "Active" or "Expired"
  Decision TEXT NOT NULL,
  Outcome TEXT NOT NULL,
  ReviewOn TEXT NOT NULL,
  CompletedBy INTEGER REFERENCES Staff (StaffID),
  CompletedAt TEXT NOT NULL,
  ActionTaken TEXT NOT NULL
);

INSERT INTO ResidentConsent (ClientID, ConsentType, Status, Detail, Method, RecordedBy, WitnessedBy, RecordedAt) VALUES
  (7, 'Photographs', 'Active',
   'Edith agrees to photographs of her being taken at activities and kept in her care records and memory box.',
   'Verbal', 102, 'Amy Holt', datetime('now', 'localtime', '-200 days')),
  (7, 'Flu vaccination', 'Active', 'Edith agrees to the yearly flu vaccination given by the practice nurse.', 'Verbal',
   104, 'Daniel Okafor', datetime('now', 'localtime', '-120 days')),
  (7, 'Sharing records with family', 'Expired',
   'Edith agreed that her daughter may be told about changes to her care. Replaced by the consent to the portal.',
   'Written', 104, 'Amy Holt', datetime('now', 'localtime', '-400 days')),
  (12, 'Photographs', 'Active', 'Walter agrees to photographs of his pressure area for the district nurse.', 'Verbal',
   102, 'Amy Holt', datetime('now', 'localtime', '-15 days')),
  (16, 'Bed rails', 'Active', 'Margaret agrees to bed rails at night after two near falls.',
   'Nodding and a thumbs up', 102, 'Helen Marsh', datetime('now', 'localtime', '-60 days'));

INSERT INTO CapacityAssessment (ClientID, DecisionArea, Status, Decision, Outcome, ReviewOn, CompletedBy, CompletedAt,
                                ActionTaken) VALUES
  (7, 'Managing money', 'Active',
   'Whether Edith can manage her own bank account and pay her bills.', 'No',
   strftime('%d/%m/%Y', 'now', 'localtime', '+150 days'), 104, datetime('now', 'localtime', '-30 days'),
   'Her daughter, who holds a lasting power of attorney for property and affairs, manages the account with Edith.'),
  (7, 'Medication', 'Expired', 'Whether Edith can manage her own tablets in her room.', 'No',
   strftime('%d/%m/%Y', 'now', 'localtime', '-20 days'), 102, datetime('now', 'localtime', '-200 days'),
   'Tablets given by staff from the trolley; Edith is told what each one is for.'),
  (16, 'Bed rails', 'Active', 'Whether Margaret understands the risks and benefits of bed rails.', 'Yes',
   strftime('%d/%m/%Y', 'now', 'localtime', '+120 days'), 102, datetime('now', 'localtime', '-60 days'),
   'None needed: Margaret made the decision herself.');
