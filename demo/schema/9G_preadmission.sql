-- What the pre-admission assessments need beyond their personal details:
-- who added an assessment and for which care service group, the review each
-- assessment runs through (its sections with their levels of need), and what
-- the home charges: the dependency matrices that price a level of need in a
-- section, the non-care costs and the room premiums. An assessment that is
-- processed becomes a resident and leaves the list.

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

-- The review of an assessment; one a row, made when the assessment is added.
CREATE TABLE AssessmentReview (
  ReviewID INTEGER PRIMARY KEY,
  AssessmentID TEXT NOT NULL UNIQUE REFERENCES PreAssessment (AssessmentID),
  StartedOn TEXT NOT NULL
);

-- The care domains every assessment's review walks through, in order; 19 is
-- the overview that opens it.
CREATE TABLE AssessmentReviewDomain (
  SectionID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Sort INTEGER NOT NULL
);

INSERT INTO AssessmentReviewDomain (SectionID, Name, Sort) VALUES
  (19, 'Overview', 0), (1, 'Communication', 1), (2, 'Mobility and Falls', 2), (3, 'Nutrition and Hydration', 3),
  (4, 'Continence', 4), (8, 'Bathing and Hygiene', 5), (10, 'Personal Care and Dressing', 6),
  (15, 'Skin Integrity', 7), (21, 'Sleeping', 8), (26, 'Social and Activities', 9),
  (27, 'Memory and Cognition', 10);

-- A section of an assessment's review with its level of need: 0 not set,
-- 1 no need, 2 low, 3 medium, 4 high, 5 very high.
CREATE TABLE AssessmentReviewSection (
  ReviewID INTEGER NOT NULL REFERENCES AssessmentReview (ReviewID),
  SectionID INTEGER NOT NULL,
  SectionName TEXT NOT NULL,
  Sort INTEGER NOT NULL,
  LevelOfNeed INTEGER NOT NULL DEFAULT 0,
  PresentSituation TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (ReviewID, SectionID)
);

-- Margaret O'Neill's and Harold Baines's assessments are under review;
-- Edna Pryce's has not been started.
INSERT INTO AssessmentReview (ReviewID, AssessmentID, StartedOn) VALUES
  (9301, '3', date('now', 'localtime', '-8 days')),
  (9302, '5', date('now', 'localtime', '-3 days'));

INSERT INTO AssessmentReviewSection (ReviewID, SectionID, SectionName, Sort, LevelOfNeed)
SELECT r.ReviewID, d.SectionID, d.Name, d.Sort, 0 FROM AssessmentReview r CROSS JOIN AssessmentReviewDomain d;

UPDATE AssessmentReviewSection SET LevelOfNeed = CASE SectionID
    WHEN 19 THEN 0 WHEN 1 THEN 2 WHEN 2 THEN 3 WHEN 3 THEN 3 WHEN 4 THEN 2 WHEN 8 THEN 3 WHEN 10 THEN 2
    WHEN 15 THEN 2 WHEN 21 THEN 1 WHEN 26 THEN 2 ELSE 4 END,
  PresentSituation = CASE SectionID
    WHEN 2 THEN 'Walks with a frame indoors; one fall at home in the spring.'
    WHEN 3 THEN 'Diabetic diet; needs reminding to drink.'
    WHEN 27 THEN 'Mild cognitive impairment; orientated with prompts.' ELSE '' END
WHERE ReviewID = 9301;
UPDATE AssessmentReviewSection SET LevelOfNeed = CASE SectionID
    WHEN 19 THEN 0 WHEN 1 THEN 3 WHEN 2 THEN 5 WHEN 3 THEN 3 WHEN 4 THEN 4 WHEN 8 THEN 4 WHEN 10 THEN 4
    WHEN 15 THEN 4 WHEN 21 THEN 3 WHEN 26 THEN 3 ELSE 2 END,
  PresentSituation = CASE SectionID
    WHEN 2 THEN 'Two carers and a hoist for every transfer.'
    WHEN 15 THEN 'Grade 2 pressure area on the left heel, dressed daily.' ELSE '' END
WHERE ReviewID = 9302;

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
  VALUES (1, 0.5), (2, 1.5), (3, 1.5), (4, 1.25), (8, 1.0), (10, 1.25), (15, 0.75), (21, 0.5), (26, 0.75), (27, 1.0))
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
