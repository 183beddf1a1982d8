-- What the pre-admission assessments need beyond their personal details:
-- who added an assessment and for which care service group, the care review
-- each assessment runs through (its sections with their levels of need), and
-- what the home charges: the dependency matrices that price a level of need
-- in a section, the non-care costs and the room premiums. An assessment that
-- is processed becomes a resident and leaves the list.

ALTER TABLE PreAssessment ADD COLUMN CSGID INTEGER NOT NULL DEFAULT 1;
ALTER TABLE PreAssessment ADD COLUMN EnquiryID INTEGER NOT NULL DEFAULT 0;
ALTER TABLE PreAssessment ADD COLUMN AddedBy INTEGER;
-- The resident an assessment was processed into.
ALTER TABLE PreAssessment ADD COLUMN AdmittedAs INTEGER;

UPDATE PreAssessment SET CSGID = 1, AddedBy = 104, RoomNumber = '14', RoomSuffix = 'Rowan Wing', RoomSuffix2 = ''
WHERE AssessmentID = '3';
-- Harold Baines has no room offered yet.
UPDATE PreAssessment SET CSGID = 2, AddedBy = 104 WHERE AssessmentID = '5';
UPDATE PreAssessment SET CSGID = 1, AddedBy = 102, RoomNumber = 'G1', RoomSuffix = 'Garden Annexe'
WHERE AssessmentID = '8';

-- The review each assessment runs through is a care review of its own
-- (OwnerKind 'Assessment'), made when the assessment is added, with the
-- domains that a pre-admission assessment looks at. Margaret O'Neill's and
-- Harold Baines's are under way; Edna Pryce's has not been started.
INSERT INTO CareReview (ReviewID, OwnerKind, OwnerID, Status, StartedOn, StartedBy, ResidentInvite, FamilyInvite,
                        Explanation, WeightKG, Overview) VALUES
  (9503, 'Assessment', '3', 1, date('now', 'localtime', '-8 days'), 104, 'Yes', 'Yes',
   'Margaret and her daughter Siobhan were seen at home.', '58',
   'Margaret lives alone and walks with a frame; her daughter visits daily.'),
  (9505, 'Assessment', '5', 1, date('now', 'localtime', '-3 days'), 104, 'Yes', 'Yes',
   'Harold and his wife Joan were seen on the ward at St Luke''s Hospital.', '71',
   'Harold has Parkinson''s disease and needs two carers and a hoist for every transfer.');

-- The levels of need found so far (1 no need to 5 very high), and a few
-- present situations.
WITH Found (ReviewID, SectionID, LVN, Situation) AS (VALUES
  (9503, 2, 3, 'Walks with a frame indoors; one fall at home in the spring.'),
  (9503, 3, 3, 'Diabetic diet; needs reminding to drink.'),
  (9503, 4, 2, ''), (9503, 5, 2, ''), (9503, 8, 3, ''), (9503, 10, 2, ''), (9503, 15, 2, ''), (9503, 21, 1, ''),
  (9503, 26, 2, ''),
  (9503, 27, 4, 'Mild cognitive impairment; orientated with prompts.'),
  (9505, 2, 5, 'Two carers and a hoist for every transfer.'),
  (9505, 3, 3, ''), (9505, 4, 4, ''), (9505, 5, 3, ''), (9505, 8, 4, ''), (9505, 10, 4, ''),
  (9505, 15, 4, 'Grade 2 pressure area on the left heel, dressed daily.'),
  (9505, 21, 3, ''), (9505, 26, 3, ''), (9505, 27, 2, ''))
INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, LVN, CarePlanComments, UpdatedBy)
SELECT f.ReviewID, d.SectionID, d.Sort, f.LVN, f.Situation, 104
FROM Found f JOIN CareReviewDomain d ON d.SectionID = f.SectionID AND d.PreAdmission = 1;

-- The dependency matrices: what a week of care at each level of need costs
-- in each domain, as hours of care a week at the matrix's hourly rate. The
-- overview's row at level 0 is the core charge of a place.
CREATE TABLE DependencyMatrix (
  MatrixID INTEGER NOT NULL,
  MatrixName TEXT NOT NULL,
  Description TEXT NOT NULL,
  EffectiveFrom TEXT NOT NULL,
  SectionID INTEGER NOT NULL,
  LevelOfNeed INTEGER NOT NULL,
  HoursPerWeek REAL NOT NULL,
  HourlyRate REAL NOT NULL,
  PRIMARY KEY (MatrixID, SectionID, LevelOfNeed)
);

WITH Matrix (MatrixID, MatrixName, Description, Rate, Core) AS (
  VALUES (1, 'Residential 2026/27', 'Residential care, from April', 24.50, 18.0),
         (2, 'Nursing 2026/27', 'Nursing care with a registered nurse on every shift', 31.75, 22.0)),
Level (LevelOfNeed, Factor) AS (VALUES (1, 0.0), (2, 1.0), (3, 2.5), (4, 4.5), (5, 7.0)),
Domain (SectionID, Hours) AS (
  VALUES (5, 0.5), (2, 1.5), (3, 1.5), (4, 1.25), (8, 1.0), (10, 1.25), (15, 0.75), (21, 0.5), (26, 0.75), (27, 1.0))
INSERT INTO DependencyMatrix (MatrixID, MatrixName, Description, EffectiveFrom, SectionID, LevelOfNeed, HoursPerWeek,
                              HourlyRate)
SELECT m.MatrixID, m.MatrixName, m.Description, date('now', 'localtime', 'start of year', '+3 months'), d.SectionID,
       l.LevelOfNeed, d.Hours * l.Factor, m.Rate
FROM Matrix m CROSS JOIN Domain d CROSS JOIN Level l
UNION ALL
SELECT m.MatrixID, m.MatrixName, m.Description, date('now', 'localtime', 'start of year', '+3 months'), 19, 0, m.Core,
       m.Rate
FROM Matrix m;

-- What the home charges beside care, for everyone or for one assessment.
CREATE TABLE NonCareCost (
  CostID INTEGER PRIMARY KEY,
  Area TEXT NOT NULL,
  WeeklyCost REAL NOT NULL,
  AssessmentID TEXT  -- NULL: every assessment
);

INSERT INTO NonCareCost (CostID, Area, WeeklyCost, AssessmentID) VALUES
  (1, 'Accommodation and utilities', 412.00, NULL),
  (2, 'Meals and refreshments', 96.25, NULL),
  (3, 'Laundry', 18.50, NULL),
  (4, 'Activities programme', 14.00, NULL),
  (5, 'Diabetic diet supplement', 9.75, '3'),
  (6, 'Pressure-relieving mattress hire', 21.00, '5');

-- The premiums of rooms that cost more, by room number and both suffixes.
CREATE TABLE RoomPremium (
  RoomNumber TEXT NOT NULL,
  RoomSuffix TEXT NOT NULL,
  RoomSuffix2 TEXT NOT NULL,
  Description TEXT NOT NULL,
  WeeklyPremium REAL NOT NULL,
  PRIMARY KEY (RoomNumber, RoomSuffix, RoomSuffix2)
);

INSERT INTO RoomPremium (RoomNumber, RoomSuffix, RoomSuffix2, Description, WeeklyPremium) VALUES
  ('14', 'Rowan Wing', '', 'Garden view', 35.00),
  ('3', 'Willow Wing', 'a', 'Large room', 28.00),
  ('3', 'Willow Wing', 'b', 'En-suite wet room', 52.50),
  ('G1', 'Garden Annexe', '', 'Garden annexe suite with patio', 95.00),
  ('G2', 'Garden Annexe', '', 'Garden annexe room', 65.00),
  ('9', 'Rowan Wing', '', 'Standard room', 0.00);
