-- The clinical scores: what the MUST, Waterlow and NEWS2 screens read about a
-- resident, and the assessments they save.
--
-- The score screens work on the residents' monitoring instances of the
-- kinds MUST ("MA"), Waterlow ("WL", "RL"; the pressure ulcer screening uses
-- the Waterlow instance) and NEWS2 ("NW"), from MonitoringInstance. A save
-- for an instance of another kind, or of nobody, is refused, so nothing is
-- filed for nobody.
CREATE VIEW ScoreMonitoring AS
SELECT MCID, ClientID, CASE Code WHEN 'RL' THEN 'WL' ELSE Code END AS MonType
FROM MonitoringInstance WHERE Code IN ('MA', 'WL', 'RL', 'NW');

-- Heights in metres, measured on admission.
CREATE TABLE ResidentHeight (
  ClientID INTEGER PRIMARY KEY REFERENCES Resident (ClientID),
  HeightM REAL NOT NULL
);

INSERT INTO ResidentHeight (ClientID, HeightM) VALUES
  (7, 1.58), (12, 1.74), (15, 1.62), (16, 1.55), (17, 1.78), (18, 1.60), (19, 1.70), (20, 1.65), (21, 1.76),
  (22, 1.52), (23, 1.80), (24, 1.50), (25, 1.72), (26, 1.63), (27, 1.69), (28, 1.61), (29, 1.75), (30, 1.59),
  (31, 1.77), (32, 1.48), (33, 1.82), (34, 1.57), (35, 1.73), (37, 1.79);

-- Recorded weights in kilograms: about six months ago, three months ago and
-- this week; Edith Carr was last weighed at her care review and the month
-- before it. Thomas Greaves came a few days ago and has one.
-- They are the home's weight readings, which the weight screens add to.
INSERT INTO WeightReading (ClientID, StaffID, WeighedOn, Kilograms)
SELECT w.ClientID, 102, date('now', 'localtime', w.Ago), w.Kg
FROM (
  SELECT 7 AS ClientID, '-170 days' AS Ago, 60.2 AS Kg UNION ALL SELECT 7, '-85 days', 58.9 UNION ALL
  SELECT 7, '-26 days', 58.2 UNION ALL SELECT 7, '-12 days', 57.1 UNION ALL
  SELECT 12, '-170 days', 71.0 UNION ALL SELECT 12, '-85 days', 70.6 UNION ALL SELECT 12, '-6 days', 70.8 UNION ALL
  SELECT 15, '-170 days', 52.0 UNION ALL SELECT 15, '-85 days', 49.8 UNION ALL SELECT 15, '-6 days', 47.5 UNION ALL
  SELECT 16, '-170 days', 44.9 UNION ALL SELECT 16, '-85 days', 44.1 UNION ALL SELECT 16, '-6 days', 43.6 UNION ALL
  SELECT 17, '-170 days', 82.4 UNION ALL SELECT 17, '-85 days', 83.0 UNION ALL SELECT 17, '-6 days', 83.9 UNION ALL
  SELECT 18, '-170 days', 66.0 UNION ALL SELECT 18, '-85 days', 65.2 UNION ALL SELECT 18, '-6 days', 64.9 UNION ALL
  SELECT 19, '-170 days', 63.5 UNION ALL SELECT 19, '-85 days', 60.1 UNION ALL SELECT 19, '-6 days', 56.3 UNION ALL
  SELECT 20, '-170 days', 74.8 UNION ALL SELECT 20, '-85 days', 74.5 UNION ALL SELECT 20, '-6 days', 75.0 UNION ALL
  SELECT 21, '-170 days', 95.2 UNION ALL SELECT 21, '-85 days', 94.0 UNION ALL SELECT 21, '-6 days', 93.1 UNION ALL
  SELECT 22, '-170 days', 41.6 UNION ALL SELECT 22, '-85 days', 40.2 UNION ALL SELECT 22, '-6 days', 39.5 UNION ALL
  SELECT 23, '-170 days', 78.0 UNION ALL SELECT 23, '-85 days', 77.4 UNION ALL SELECT 23, '-6 days', 77.9 UNION ALL
  SELECT 24, '-170 days', 45.0 UNION ALL SELECT 24, '-85 days', 45.3 UNION ALL SELECT 24, '-6 days', 45.0 UNION ALL
  SELECT 25, '-170 days', 68.9 UNION ALL SELECT 25, '-85 days', 67.0 UNION ALL SELECT 25, '-6 days', 65.8 UNION ALL
  SELECT 26, '-170 days', 70.2 UNION ALL SELECT 26, '-85 days', 70.0 UNION ALL SELECT 26, '-6 days', 69.5 UNION ALL
  SELECT 27, '-170 days', 60.0 UNION ALL SELECT 27, '-85 days', 57.5 UNION ALL SELECT 27, '-6 days', 54.6 UNION ALL
  SELECT 28, '-170 days', 81.0 UNION ALL SELECT 28, '-85 days', 81.9 UNION ALL SELECT 28, '-6 days', 82.6 UNION ALL
  SELECT 29, '-170 days', 58.8 UNION ALL SELECT 29, '-85 days', 56.0 UNION ALL SELECT 29, '-6 days', 53.9 UNION ALL
  SELECT 30, '-170 days', 55.5 UNION ALL SELECT 30, '-85 days', 55.0 UNION ALL SELECT 30, '-6 days', 55.6 UNION ALL
  SELECT 31, '-170 days', 88.5 UNION ALL SELECT 31, '-85 days', 88.0 UNION ALL SELECT 31, '-6 days', 87.2 UNION ALL
  SELECT 32, '-170 days', 40.1 UNION ALL SELECT 32, '-85 days', 39.0 UNION ALL SELECT 32, '-6 days', 38.2 UNION ALL
  SELECT 33, '-170 days', 90.0 UNION ALL SELECT 33, '-85 days', 89.4 UNION ALL SELECT 33, '-6 days', 89.7 UNION ALL
  SELECT 34, '-170 days', 50.4 UNION ALL SELECT 34, '-85 days', 49.0 UNION ALL SELECT 34, '-6 days', 48.5 UNION ALL
  SELECT 35, '-170 days', 74.0 UNION ALL SELECT 35, '-85 days', 73.1 UNION ALL SELECT 35, '-6 days', 72.5 UNION ALL
  SELECT 37, '-4 days', 80.2
) w;

-- Ivy Marchetti's weight-loss alerts (110_notices.sql) give the figures of
-- her weighings: the latest, the one before and the first of the six months.
WITH Ivy AS (
  SELECT (SELECT Kilograms FROM WeightReading WHERE ClientID = 15 ORDER BY WeighedOn DESC LIMIT 1) AS Latest,
         (SELECT Kilograms FROM WeightReading WHERE ClientID = 15 ORDER BY WeighedOn DESC LIMIT 1 OFFSET 1) AS Before,
         (SELECT Kilograms FROM WeightReading WHERE ClientID = 15 ORDER BY WeighedOn LIMIT 1) AS First,
         (SELECT julianday(MAX(WeighedOn)) FROM WeightReading WHERE ClientID = 15) -
           (SELECT julianday(WeighedOn) FROM WeightReading WHERE ClientID = 15 ORDER BY WeighedOn DESC LIMIT 1 OFFSET 1)
           AS Days)
UPDATE CareAlert SET
  ShortName = CASE AlertID
    WHEN 4100 THEN printf('Lost %.1f kg in %d weeks', Ivy.Before - Ivy.Latest, CAST(Ivy.Days / 7 AS INTEGER))
    ELSE printf('Weight down by more than %d per cent in six months',
                CAST((Ivy.First - Ivy.Latest) * 100 / Ivy.First AS INTEGER)) END,
  NoteDetail = CASE AlertID
    WHEN 4100 THEN printf('Ivy has lost %.1f kg in %d weeks. The dietitian has reviewed her and started a fortified '
                          || 'diet.', Ivy.Before - Ivy.Latest, CAST(Ivy.Days / 7 AS INTEGER))
    ELSE printf('Ivy weighed %.1f kg at her last weigh-in against %.1f kg six months ago. Please offer the fortified '
                || 'puddings and a snack between meals, and record everything she eats this week.', Ivy.Latest,
                Ivy.First) END,
  TemplateDetails = CASE AlertID
    WHEN 4100 THEN printf('Weight %.1f kg; previous %.1f kg. Fortified diet started.', Ivy.Latest, Ivy.Before)
    ELSE printf('Weight recorded %.1f kg; previous %.1f kg. Food and fluid charts started.', Ivy.Latest, Ivy.Before)
    END
FROM Ivy WHERE AlertID IN (4100, 4101);

CREATE VIEW ResidentWeight AS
SELECT ReadingID AS WeightID, ClientID, WeighedOn AS RecordedOn, Kilograms AS WeightKg FROM WeightReading;

-- More health issues, which MUST and Waterlow assessments are tied to.
INSERT INTO HealthIssue (HealthIssueID, ClientID, Title, OpenedOn, ClosedOn) VALUES
  (4101, 7, 'Pressure area, left heel', date('now', 'localtime', '-3 days'), NULL),
  (4102, 7, 'Poor appetite since chest infection', date('now', 'localtime', '-30 days'), NULL),
  (4103, 7, 'Skin tear, right forearm', date('now', 'localtime', '-200 days'), date('now', 'localtime', '-180 days')),
  (4104, 15, 'Weight loss under dietitian review', date('now', 'localtime', '-60 days'), NULL),
  (4105, 19, 'Swallowing difficulty & soft diet', date('now', 'localtime', '-45 days'), NULL),
  (4106, 22, 'Redness over sacrum', date('now', 'localtime', '-5 days'), NULL),
  (4107, 29, 'Urinary tract infection', date('now', 'localtime', '-3 days'), NULL),
  (4108, 12, 'Fall in dining room, bruised hip', date('now', 'localtime', '-9 days'), NULL);

-- What GetBMIDetails works from: the latest weight against the height, the
-- loss since the earliest weight of the last six months (a gain counts as no
-- loss), and the base Waterlow score of sex (male 1, female 2) and age
-- (75 to 80 score 4, over 80 score 5, younger bands less).
CREATE VIEW ResidentBMI AS
SELECT r.ClientID, h.HeightM,
       (SELECT WeightKg FROM ResidentWeight w WHERE w.ClientID = r.ClientID ORDER BY RecordedOn DESC LIMIT 1) AS LatestKg,
       (SELECT RecordedOn FROM ResidentWeight w WHERE w.ClientID = r.ClientID ORDER BY RecordedOn DESC LIMIT 1)
         AS LatestOn,
       (SELECT WeightKg FROM ResidentWeight w WHERE w.ClientID = r.ClientID
          AND RecordedOn >= date('now', 'localtime', '-183 days') ORDER BY RecordedOn LIMIT 1) AS EarliestKg,
       CASE r.Sex WHEN 'Female' THEN 2 ELSE 1 END +
       CASE WHEN age.Years >= 81 THEN 5 WHEN age.Years >= 75 THEN 4 WHEN age.Years >= 65 THEN 3
            WHEN age.Years >= 50 THEN 2 ELSE 1 END AS WaterlowBase
FROM Resident r
JOIN ResidentHeight h ON h.ClientID = r.ClientID
JOIN (SELECT ClientID, CAST((julianday(date('now', 'localtime')) - julianday(BornOn)) / 365.25 AS INTEGER) AS Years
      FROM Resident) age ON age.ClientID = r.ClientID;

-- The assessments as the screens post them; every field is kept.
CREATE TABLE MustAssessment (
  AssessmentID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL REFERENCES ScoreMonitoring (MCID),
  StaffIndex TEXT NOT NULL,
  BMIValue TEXT NOT NULL,
  BMIScore INTEGER NOT NULL,
  WeightLossPercent TEXT NOT NULL,
  WeightLossScore INTEGER NOT NULL,
  AcuteDiseaseScore INTEGER NOT NULL,
  OverallScore INTEGER NOT NULL,
  Action TEXT NOT NULL,            -- 'FoodChart' asks for food intake monitoring
  HealthIssueID TEXT NOT NULL,
  RecordedAt TEXT NOT NULL
);

CREATE TABLE WaterlowAssessment (
  AssessmentID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL REFERENCES ScoreMonitoring (MCID),
  BMIValue TEXT NOT NULL,
  -- Positions of the chosen options (0 for none), as the screen sends them.
  BMIPosition INTEGER NOT NULL,
  ContinencePosition INTEGER NOT NULL,
  AgeScore TEXT NOT NULL,          -- the base score the screen started from
  MobilityPosition INTEGER NOT NULL,
  NutritionPosition INTEGER NOT NULL,
  TissueRiskPosition INTEGER NOT NULL,
  NeuroRiskPosition INTEGER NOT NULL,
  SurgeryRiskPosition INTEGER NOT NULL,
  MedicationRiskPosition INTEGER NOT NULL,
  WaterlowScore INTEGER NOT NULL,
  CompletedBy TEXT NOT NULL,
  HealthIssueID TEXT NOT NULL,
  -- Skin flags: -1 ticked, 0 not.
  SkinHealth INTEGER NOT NULL,
  SkinTissuePaper INTEGER NOT NULL,
  SkinDry INTEGER NOT NULL,
  SkinOedematous INTEGER NOT NULL,
  SkinClammy INTEGER NOT NULL,
  SkinGrade1 INTEGER NOT NULL,
  SkinGrade2 INTEGER NOT NULL,
  HasLostWeight TEXT NOT NULL,
  WeightLossPosition INTEGER NOT NULL,
  RecordedAt TEXT NOT NULL
);

CREATE TABLE News2Record (
  RecordID INTEGER PRIMARY KEY,
  MCID INTEGER NOT NULL REFERENCES ScoreMonitoring (MCID),
  OverallScore INTEGER NOT NULL,
  AnyUrgent INTEGER NOT NULL,
  RespOption INTEGER NOT NULL, RespScore INTEGER NOT NULL,
  HypFail INTEGER NOT NULL,
  SPOOption INTEGER NOT NULL, SPOScore INTEGER NOT NULL,
  RoomOption INTEGER NOT NULL, RoomScore INTEGER NOT NULL,
  TempOption INTEGER NOT NULL, TempScore INTEGER NOT NULL,
  PressureOption INTEGER NOT NULL, PressureScore INTEGER NOT NULL,
  PulseOption INTEGER NOT NULL, PulseScore INTEGER NOT NULL,
  ConsciousOption INTEGER NOT NULL, ConsciousScore INTEGER NOT NULL,
  CompletedBy TEXT NOT NULL,
  StartIntensive INTEGER NOT NULL,
  RecordedAt TEXT NOT NULL
);

-- Two earlier assessments, so that the screens show what was found before.
INSERT INTO MustAssessment (MCID, StaffIndex, BMIValue, BMIScore, WeightLossPercent, WeightLossScore,
                            AcuteDiseaseScore, OverallScore, Action, HealthIssueID, RecordedAt) VALUES
  (1501, '101', '19.0', 1, '4.2', 0, 0, 1, '', '0', datetime('now', 'localtime', '-31 days', '-3 hours'));
INSERT INTO WaterlowAssessment (MCID, BMIValue, BMIPosition, ContinencePosition, AgeScore, MobilityPosition,
                                NutritionPosition, TissueRiskPosition, NeuroRiskPosition, SurgeryRiskPosition,
                                MedicationRiskPosition, WaterlowScore, CompletedBy, HealthIssueID, SkinHealth,
                                SkinTissuePaper, SkinDry, SkinOedematous, SkinClammy, SkinGrade1, SkinGrade2,
                                HasLostWeight, WeightLossPosition, RecordedAt) VALUES
  (702, '23.6', 1, 2, '7', 4, 2, 0, 0, 0, 0, 15, '101', '4101', 0, -1, -1, 0, 0, 0, 0, 'Yes', 2,
   datetime('now', 'localtime', '-28 days', '-2 hours'));
