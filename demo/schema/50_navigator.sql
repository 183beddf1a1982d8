-- The residents as the care plan's header card shows them, the people of
-- pre-admission assessments, and the task records that the dashboards list
-- with the resident each belongs to.

CREATE TABLE CarePlanResident (
  ClientID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  KnownAs TEXT NOT NULL,
  BornOn TEXT NOT NULL,
  Active INTEGER NOT NULL,
  Sex TEXT NOT NULL,
  PictureGUID TEXT NOT NULL UNIQUE,
  Room TEXT NOT NULL,
  NHSNumber TEXT NOT NULL
);

INSERT INTO CarePlanResident (ClientID, Name, KnownAs, BornOn, Active, Sex, PictureGUID, Room, NHSNumber) VALUES
  (7, 'Edith Carr', 'Edie', date('now', 'localtime', '-87 years', '-41 days'), 1, 'Female',
   '5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17', 'Room 4, Rowan Wing', '943 476 5919'),
  (8, 'Walter Pryce', 'Walt', date('now', 'localtime', '-91 years', '+112 days'), 1, 'Male',
   '6f1c8d2b-a4e3-4071-9b26-d3e5f7091b28', 'Room 9, Rowan Wing', '485 777 3456'),
  (9, 'Margaret Osei', 'Maggie', date('now', 'localtime', '-79 years', '-200 days'), 1, 'Female',
   '70d9e3c4-b5f4-4182-ac37-e4f6081a2c39', 'Room 2, Willow Wing', '401 023 2137'),
  (10, 'Frank Whitlow', 'Frank', date('now', 'localtime', '-84 years', '-9 days'), 0, 'Male',
   '81eaf4d5-c605-4293-bd48-f507192b3d4a', 'Discharged', '733 645 1200');

CREATE TABLE PreAssessmentPerson (
  AssessmentID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  StartedOn TEXT NOT NULL
);

INSERT INTO PreAssessmentPerson (AssessmentID, Name, StartedOn) VALUES
  (3, 'Dorothy Lang', date('now', 'localtime', '-2 days'));

-- Extra: the custom form, consent, risk assessment type or memory box type
-- the record stands for. FormKind: "Multi Form" or "Single Form" for "XX".
CREATE TABLE TaskRecord (
  RecordID INTEGER NOT NULL,
  TaskCode TEXT NOT NULL,
  Extra TEXT NOT NULL DEFAULT '',
  FormKind TEXT NOT NULL DEFAULT '',
  ClientID INTEGER REFERENCES CarePlanResident (ClientID),
  PRIMARY KEY (RecordID, TaskCode)
);

INSERT INTO TaskRecord (RecordID, TaskCode, Extra, FormKind, ClientID) VALUES
  (5001, 'BC', '', '', 7),
  (5002, 'FL', '', '', 8),
  (5003, 'ZR', '4', '', 7),
  (5004, 'XX', '12', 'Single Form', 7),
  (5005, 'XX', '13', 'Multi Form', NULL),
  (5006, 'PC', '', '', 9),
  (5007, 'CON', '31', '', 9),
  (5008, 'ME', '', '', 8),
  (5009, 'MBX', '2', '', 7),
  (5010, 'WE', '', '', 9),
  (705010, 'HI', '', '', 8);
