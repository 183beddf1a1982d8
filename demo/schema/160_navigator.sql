-- The residents as the care plan's header card shows them, and the task
-- records of the dashboards that the navigator looks up. The card's room
-- is read from the resident's file (ResidentCard).

CREATE TABLE CarePlanResident (
  ClientID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  KnownAs TEXT NOT NULL,
  BornOn TEXT NOT NULL,
  Active INTEGER NOT NULL,
  Sex TEXT NOT NULL,
  PictureGUID TEXT NOT NULL UNIQUE,
  NHSNumber TEXT NOT NULL
);

INSERT INTO CarePlanResident (ClientID, Name, KnownAs, BornOn, Active, Sex, PictureGUID, NHSNumber) VALUES
  (7, 'Edith Carr', 'Edie', date('now', 'localtime', '-87 years', '-41 days'), 1, 'Female',
   '5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17', '943 476 5919'),
  (12, 'Walter Fenn', 'Walt', date('now', 'localtime', '-91 years', '+112 days'), 1, 'Male',
   '6f1c8d2b-a4e3-4071-9b26-d3e5f7091b28', '485 777 3456'),
  (15, 'Ivy Marchetti', 'Ivy', date('now', 'localtime', '-79 years', '-200 days'), 1, 'Female',
   '70d9e3c4-b5f4-4182-ac37-e4f6081a2c39', '401 023 2137'),
  (10, 'Frank Whitlow', 'Frank', date('now', 'localtime', '-84 years', '-9 days'), 0, 'Male',
   '81eaf4d5-c605-4293-bd48-f507192b3d4a', '733 645 1200');

-- The extra value is the custom form, consent, risk assessment type or
-- memory box type; for "XX" the name is the form's kind.
INSERT INTO TaskRecord (RecordID, TaskCode, ExtraValue, ClientName, ClientSex, ClientID) VALUES
  ('5001', 'BC', '', 'Edith Carr', 'Female', 7),
  ('5002', 'FL', '', 'Walter Fenn', 'Male', 12),
  ('5003', 'ZR', '4', 'Edith Carr', 'Female', 7),
  ('5004', 'XX', '12', 'Single Form', 'Female', 7),
  ('5005', 'XX', '13', 'Multi Form', '', 0),
  ('5006', 'PC', '', 'Ivy Marchetti', 'Female', 15),
  ('5007', 'CON', '31', 'Ivy Marchetti', 'Female', 15),
  ('5008', 'ME', '', 'Walter Fenn', 'Male', 12),
  ('5009', 'MBX', '2', 'Edith Carr', 'Female', 7),
  ('5010', 'WE', '', 'Ivy Marchetti', 'Female', 15),
  ('5011', 'CR', '', 'Ivy Marchetti', 'Female', 15),
  ('5012', 'QS', '', 'Walter Fenn', 'Male', 12),
  ('705010', 'HI', '', 'Walter Fenn', 'Male', 12);
