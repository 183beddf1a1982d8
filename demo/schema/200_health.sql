-- Health: the pain assessments, catheter outputs and professional visits
-- that are recorded for a resident, and what the home keeps of a health
-- issue beyond the line that the recording screens offer (HealthIssue in
-- 170_recording.sql): its description, treatment plan, mark on the body map,
-- review frequency, pictures, reviews and closing.

INSERT INTO SiteSetting (Name, Value) VALUES ('HealthIssue_ReviewPeriod', '7');

CREATE TABLE PainAssessment (
  AssessmentID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  EventDate TEXT NOT NULL,   -- ISO
  EventTime TEXT NOT NULL,
  Levels TEXT NOT NULL,      -- the six levels in order, e.g. '0,1,2,1,0,3'
  PainValue INTEGER NOT NULL,
  PainResult TEXT NOT NULL,
  PainType INTEGER NOT NULL, -- 1 chronic, 2 acute, 3 acute on chronic
  Comment TEXT NOT NULL,
  HealthIssueID INTEGER REFERENCES HealthIssue (HealthIssueID)
);

CREATE TABLE CatheterOutput (
  OutputID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  OutputDate TEXT NOT NULL,  -- ISO
  OutputTime TEXT NOT NULL,
  Millilitres INTEGER NOT NULL,
  BagSize INTEGER NOT NULL,  -- millilitres
  BagChanged TEXT NOT NULL,  -- 'Yes' or 'No'
  UrineColour INTEGER NOT NULL, -- red + green * 256 + blue * 65536; 0 clear
  Comment TEXT NOT NULL,
  HealthIssueID INTEGER REFERENCES HealthIssue (HealthIssueID)
);

-- The kinds of visit a professional may pay.
CREATE TABLE MedicalVisitType (
  VisitTypeID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL
);

INSERT INTO MedicalVisitType (VisitTypeID, Name) VALUES
  (1, 'GP Visit'),
  (2, 'District Nurse'),
  (3, 'Chiropodist'),
  (4, 'Optician'),
  (5, 'Dentist'),
  (6, 'Hospital Appointment'),
  (7, 'Physiotherapist'),
  (8, 'Community Mental Health Team');

CREATE TABLE ProfessionalVisit (
  VisitID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  VisitDate TEXT NOT NULL,   -- ISO
  VisitTime TEXT NOT NULL,
  VisitTypeID INTEGER NOT NULL REFERENCES MedicalVisitType (VisitTypeID),
  Location TEXT NOT NULL,    -- 'In the Home' or 'Out of Home'
  Visitor TEXT NOT NULL,
  Reason TEXT NOT NULL,
  Action TEXT NOT NULL,
  RedFlagDays INTEGER NOT NULL,
  CareReviewSections TEXT NOT NULL,
  HealthIssueID INTEGER REFERENCES HealthIssue (HealthIssueID)
);

-- A health issue in full. The mark is kept in the home's own unit, 15 / 0.67
-- of a screen unit (the screens send screen units and read this unit back).
-- A picture is the Picture row of type 'Health' under "<issue>-<n>".
CREATE TABLE HealthIssueRecord (
  HealthIssueID INTEGER PRIMARY KEY REFERENCES HealthIssue (HealthIssueID),
  Description TEXT NOT NULL,
  Treatment TEXT NOT NULL,
  BodyMapX REAL NOT NULL,
  BodyMapY REAL NOT NULL,
  ReviewFrequency TEXT NOT NULL,   -- days
  RecordedBy INTEGER REFERENCES Staff (StaffID),
  RecordedAt TEXT NOT NULL,
  LastReviewedBy INTEGER REFERENCES Staff (StaffID),
  LastReviewedAt TEXT,
  ClosedBy INTEGER REFERENCES Staff (StaffID),
  ClosedReason TEXT
);

INSERT INTO HealthIssueRecord (HealthIssueID, Description, Treatment, BodyMapX, BodyMapY, ReviewFrequency, RecordedBy,
                               RecordedAt, LastReviewedBy, LastReviewedAt) VALUES
  (301, 'No bowel movement for four days, abdomen a little bloated and uncomfortable.',
   'Encourage fluids to 1,500 ml a day, prunes at breakfast, laxative as prescribed. Record bowels daily.',
   1500, 3000, '2', 102, datetime('now', 'localtime', '-9 days'), 101, datetime('now', 'localtime', '-3 days')),
  (302, 'Cloudy, strong-smelling urine and new confusion in the evenings. GP sent a sample to the lab.',
   'Antibiotics as prescribed for seven days, fluids encouraged, watch temperature twice a day.',
   1500, 3300, '1', 101, datetime('now', 'localtime', '-4 days'), NULL, NULL),
  (303, 'Productive cough and raised temperature.', 'Antibiotics, sat upright, fluids encouraged.',
   1500, 2000, '7', 104, datetime('now', 'localtime', '-80 days'), 104, datetime('now', 'localtime', '-70 days')),
  (304, 'Grade 2 pressure area on the sacrum, 2 cm across, no slough.',
   'Two-hourly turns, air mattress, dressing changed every other day by the district nurse.',
   3716, 3135, '2', 102, datetime('now', 'localtime', '-15 days'), 102, datetime('now', 'localtime', '-1 days')),
  (305, 'Loose stools three times since yesterday, no blood seen.', 'Fluids, stool chart, isolate if it goes on.',
   1500, 3200, '1', 101, datetime('now', 'localtime', '-2 days'), NULL, NULL),
  (306, 'Skin tear about 3 cm long on the left forearm, caught on the chair arm.',
   'Steri-strips and a light dressing; check daily for infection.', 2080, 2910, '3', 105,
   datetime('now', 'localtime', '-6 days'), NULL, NULL);
UPDATE HealthIssueRecord SET ClosedBy = 104, ClosedReason = 'Chest clear on review by the GP; antibiotics finished.'
WHERE HealthIssueID = 303;
