-- The residents' medication profiles: the simple profile that a home keeps
-- by hand when it does not record prescriptions (entries in force and ended
-- ones, with a dose at each of four times of day), where each patch was put
-- on the body, a second patch prescription (Walter Fenn's) with its weekly
-- doses, and more of the creams' applications. The profile built from
-- prescriptions is read from 440_medication.sql's tables. A resident whose
-- medicines are prescribed here has a simple profile made from those same
-- prescriptions, so that both profiles, the chart and the report list one
-- set of medicines; every resident with a profile has prescriptions.

CREATE TABLE MedicationProfileEntry (
  PKIndex INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  StartedOn TEXT NOT NULL,       -- ISO date
  MedicationType TEXT NOT NULL,  -- 'Regular Medication', 'Controlled Drug' or 'Cream'
  Medicine TEXT NOT NULL,
  Strength TEXT NOT NULL,
  DoseBreakfast TEXT NOT NULL,
  DoseLunch TEXT NOT NULL,
  DoseTea TEXT NOT NULL,
  DoseNight TEXT NOT NULL,
  PRN INTEGER NOT NULL DEFAULT 0,
  Reason TEXT NOT NULL,
  EndedOn TEXT,                  -- ISO date; NULL while in force
  Active INTEGER NOT NULL DEFAULT 1,
  EnteredBy INTEGER REFERENCES Staff (StaffID),
  UpdatedBy INTEGER REFERENCES Staff (StaffID),
  UpdatedAt TEXT,
  EndedBy INTEGER REFERENCES Staff (StaffID)
);

-- Walter Fenn's patch, changed every seven days like Edith Carr's.
INSERT INTO Prescription (PrescriptionID, ClientID, MedicineID, MedType, IsHomelyRemedy, StartDate, StartTime, EndDate,
                          Status, Detail, HasImage, Reason, ScheduleType, PRN, PRNMinDose, PRNMaxDose, BodyMap,
                          SecondSig, AdminFood, AdminEmpty, EnteredBy, EnteredOn, SecondBy, SecondOn, GP, HasGPSig,
                          Evidence, EndedBy, EndedOn, EndedTime, EndReason, HasGPEndSig, EndEvidence, EndGP,
                          TreatAsCream, MultiDispense, Stock, MDSBlister, DrugLocation, SelfAdmin, ProfileID) VALUES
  (4206, 12, 3012, 2, 0, date('now', 'localtime', '-35 days'), '09:00', NULL, 'Active',
   'Apply ONE patch every seven days; never put it on the same place twice in a row', 0,
   'Pain in both knees from osteoarthritis', 'Weekly', 0, '', '', 1, 1, 0, 0, 104,
   date('now', 'localtime', '-35 days'), 102, date('now', 'localtime', '-35 days'), 'Dr Sam Okonjo', 0,
   'Pain clinic letter', NULL, NULL, '', '', 0, '', '', 0, 0, 3, 0, 'Controlled drugs cabinet, treatment room', 0,
   0);

INSERT INTO PrescriptionTime (PrescriptionID, SortTime, TimeGroup, GroupOrder, DoseMin, DoseMax, EveryDays, AsRequired)
VALUES (4206, '09:00', 'MORNING MEDS', 1, '1', '1', 7, 0);

-- Its patch changed on the weekday that Edith Carr's is, a few minutes
-- after nine and seconded; the one due in two days still to come.
INSERT INTO Administration (PrescriptionID, SortTime, TargetDate, Format, Content, AdminBy, AdminTime, AdminDose,
                            SecondBy, Status, ResultCode, ResultDescription, Comment)
WITH RECURSIVE Offsets(n) AS (SELECT -35 UNION ALL SELECT n + 1 FROM Offsets WHERE n < 3),
-- Given once its time is two hours past, as the chart's other doses are.
Days AS (SELECT n, datetime('now', 'localtime', 'start of day', n || ' days', '+9 hours')
                     <= datetime('now', 'localtime', '-2 hours') AS Given FROM Offsets)
SELECT 4206, '09:00', date('now', 'localtime', n || ' days'), 1,
       CASE WHEN Given THEN '09:0' || ((-n / 7) % 10) ELSE '' END,
       CASE WHEN Given THEN 102 END, CASE WHEN Given THEN '09:0' || ((-n / 7) % 10) ELSE '' END,
       CASE WHEN Given THEN '1' ELSE '' END, CASE WHEN Given THEN 104 END,
       CASE WHEN Given THEN 'Given' ELSE 'Due' END, CASE WHEN Given THEN 'G' ELSE '' END,
       CASE WHEN Given THEN 'Taken' ELSE '' END, ''
FROM Days WHERE (n + 40) % 7 = 0;

-- The simple profile of everyone with prescriptions: an entry a
-- prescription (its key the prescription's plus 2000), its dose at each
-- time of day from the prescription's times, ended when the prescription is.
INSERT INTO MedicationProfileEntry (PKIndex, ClientID, StartedOn, MedicationType, Medicine, Strength, DoseBreakfast,
                                    DoseLunch, DoseTea, DoseNight, PRN, Reason, EndedOn, Active, EnteredBy)
SELECT p.PrescriptionID + 2000, p.ClientID, p.StartDate,
       CASE WHEN p.TreatAsCream = 1 OR m.MedicineType = 'Cream' THEN 'Cream'
            WHEN m.MedicineType = 'Controlled Drug' OR p.SecondSig = 1 THEN 'Controlled Drug'
            ELSE 'Regular Medication' END,
       m.Name, m.Strength,
       COALESCE((SELECT t.DoseMax FROM PrescriptionTime t WHERE t.PrescriptionID = p.PrescriptionID
                 AND t.SortTime < '11:00' LIMIT 1), '0'),
       COALESCE((SELECT t.DoseMax FROM PrescriptionTime t WHERE t.PrescriptionID = p.PrescriptionID
                 AND t.SortTime >= '11:00' AND t.SortTime < '16:00' LIMIT 1), '0'),
       COALESCE((SELECT t.DoseMax FROM PrescriptionTime t WHERE t.PrescriptionID = p.PrescriptionID
                 AND t.SortTime >= '16:00' AND t.SortTime < '19:00' LIMIT 1), '0'),
       COALESCE((SELECT t.DoseMax FROM PrescriptionTime t WHERE t.PrescriptionID = p.PrescriptionID
                 AND t.SortTime >= '19:00' LIMIT 1), '0'),
       p.PRN, p.Reason, CASE WHEN p.Status = 'Historic' THEN p.EndDate END,
       CASE WHEN p.Status = 'Historic' THEN 0 ELSE 1 END, p.EnteredBy
FROM Prescription p JOIN Medicine m ON m.MedicineID = p.MedicineID;

-- Where each patch was put: canvas places over the body map as the patch
-- body map draws it (500 by 459, centred at 382, 444, so its top left is at
-- 132, 214.5; the front view on its left half, the back on its right).
CREATE TABLE PatchPlacement (
  PlacementID INTEGER PRIMARY KEY,
  PrescriptionID INTEGER NOT NULL REFERENCES Prescription (PrescriptionID),
  AdminBy INTEGER NOT NULL REFERENCES Staff (StaffID),
  SecondBy INTEGER REFERENCES Staff (StaffID),
  AppliedAt TEXT NOT NULL,       -- ISO date and time
  PosX INTEGER NOT NULL,
  PosY INTEGER NOT NULL
);

INSERT INTO PatchPlacement (PrescriptionID, AdminBy, SecondBy, AppliedAt, PosX, PosY) VALUES
  -- Edith Carr: her back, the right then the left shoulder blade, then her chest and her upper arm.
  (4111, 101, 104, datetime('now', 'localtime', 'start of day', '-26 days', '+9 hours', '+4 minutes'), 260, 345),
  (4111, 102, 104, datetime('now', 'localtime', 'start of day', '-19 days', '+9 hours', '+2 minutes'), 300, 330),
  (4111, 102, 104, datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+6 minutes'), 463, 335),
  (4111, 101, 104, datetime('now', 'localtime', 'start of day', '-5 days', '+9 hours', '+3 minutes'), 503, 335),
  -- Walter Fenn: his chest, then his back on either side.
  (4206, 102, 104, datetime('now', 'localtime', 'start of day', '-19 days', '+9 hours', '+1 minutes'), 298, 335),
  (4206, 101, 104, datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+5 minutes'), 465, 340),
  (4206, 102, 104, datetime('now', 'localtime', 'start of day', '-5 days', '+9 hours', '+2 minutes'), 500, 340);

-- The creams' record of the last few days, as the bulk cream screen files it.
INSERT INTO CreamApplication (ProfileID, StaffID, AppliedOn, DateWhen, Comment, EnteredAt) VALUES
  (9101, 101, date('now', 'localtime', '-2 days'), 'Day', 'Applied to both heels; skin less cracked',
   datetime('now', 'localtime', '-2 days', '-6 hours')),
  (9101, 102, date('now', 'localtime', '-2 days'), 'Night', 'Applied as prescribed',
   datetime('now', 'localtime', '-2 days', '+8 hours')),
  (9101, 101, date('now', 'localtime', '-1 days'), 'Day', 'Applied as prescribed',
   datetime('now', 'localtime', '-1 days', '-6 hours')),
  (9102, 102, date('now', 'localtime', '-3 days'), 'Day', 'Applied after the pad change; skin intact',
   datetime('now', 'localtime', '-3 days', '-5 hours')),
  (9102, 101, date('now', 'localtime', '-2 days'), 'Day', 'Applied after the pad change',
   datetime('now', 'localtime', '-2 days', '-4 hours')),
  (9103, 102, date('now', 'localtime', '-2 days'), 'Night', 'Applied; skin still red over the sacrum',
   datetime('now', 'localtime', '-2 days', '+7 hours'));

-- Edith Carr's two creams have a drawing of where they go (picture type
-- 'Cream', 470_medication_profiles_pictures.sql); the others show the stock map.
UPDATE CreamProfile SET HasImage = 1 WHERE ProfileID IN (9101, 9102);
