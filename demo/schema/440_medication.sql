-- The residents' medication: the home's medicine list, each resident's
-- prescriptions with the times of day they are given at, the record of
-- every administration from four weeks ago to three days ahead, and the
-- changes of each prescription's stock. The administration chart, the
-- prescription view and the detail of one administration read these.

CREATE TABLE Medicine (
  MedicineID INTEGER PRIMARY KEY,
  MedicineType TEXT NOT NULL,
  Name TEXT NOT NULL,
  Description TEXT NOT NULL,
  EnteredBy TEXT NOT NULL,
  EnteredOn TEXT NOT NULL,       -- ISO date
  UnitPlural TEXT NOT NULL,
  UnitNoun TEXT NOT NULL,
  Strength TEXT NOT NULL,
  TypeID INTEGER NOT NULL,
  UnitTypeID INTEGER NOT NULL,
  DeliveryMethod TEXT NOT NULL,
  ShortHand TEXT NOT NULL,
  DoseEquals TEXT NOT NULL,
  DefaultDosage TEXT NOT NULL,
  DrugLocation TEXT NOT NULL,    -- its usual place; on a trolley, that of the resident's wing
  HasImage INTEGER NOT NULL      -- 1: a picture of type 'Med' is kept under the id
);

INSERT INTO Medicine VALUES
  (3001, 'Tablet', 'Amlodipine 5mg tablets', 'Lowers blood pressure', 'Helen Marsh', date('now', 'localtime', '-400 days'),
   'tablets', 'tablet', '5mg', 1, 1, 'Oral', 'AML5', '1', '1', 'Medication trolley', 1),
  (3002, 'Tablet', 'Metformin 500mg tablets', 'Controls blood sugar in type 2 diabetes', 'Helen Marsh',
   date('now', 'localtime', '-400 days'), 'tablets', 'tablet', '500mg', 1, 1, 'Oral', 'MET500', '1', '1',
   'Medication trolley', 1),
  (3003, 'Capsule', 'Omeprazole 20mg capsules', 'Reduces stomach acid', 'Helen Marsh', date('now', 'localtime', '-380 days'),
   'capsules', 'capsule', '20mg', 2, 2, 'Oral', 'OME20', '1', '1', 'Medication trolley', 0),
  (3004, 'Liquid', 'Lactulose 3.35g/5ml oral solution', 'Softens the stools and eases constipation', 'Helen Marsh',
   date('now', 'localtime', '-300 days'), 'ml', 'ml', '3.35g/5ml', 3, 3, 'Oral', 'LAC', '5', '10',
   'Medication trolley', 0),
  (3005, 'Tablet', 'Paracetamol 500mg tablets', 'Relieves mild to moderate pain and fever', 'Helen Marsh',
   date('now', 'localtime', '-500 days'), 'tablets', 'tablet', '500mg', 1, 1, 'Oral', 'PARA500', '1', '2',
   'Medication trolley', 1),
  (3006, 'Controlled Drug', 'Morphine sulfate 10mg/5ml oral solution', 'Relieves severe pain', 'Helen Marsh',
   date('now', 'localtime', '-90 days'), 'ml', 'ml', '10mg/5ml', 4, 3, 'Oral', 'MST', '2.5', '2.5',
   'Controlled drugs cabinet, treatment room', 0),
  (3007, 'Tablet', 'Donepezil 10mg tablets', 'Eases the symptoms of dementia', 'Helen Marsh',
   date('now', 'localtime', '-600 days'), 'tablets', 'tablet', '10mg', 1, 1, 'Oral', 'DON10', '1', '1',
   'Medication trolley', 1),
  (3008, 'Tablet', 'Furosemide 40mg tablets', 'Removes excess fluid from the body', 'Helen Marsh',
   date('now', 'localtime', '-250 days'), 'tablets', 'tablet', '40mg', 1, 1, 'Oral', 'FUR40', '1', '1',
   'Medication trolley', 0),
  (3009, 'Tablet', 'Atorvastatin 20mg tablets', 'Lowers cholesterol', 'Helen Marsh', date('now', 'localtime', '-700 days'),
   'tablets', 'tablet', '20mg', 1, 1, 'Oral', 'ATO20', '1', '1', 'Medication trolley', 0),
  (3010, 'Cream', 'Zinc and castor oil cream', 'Soothes and protects dry, cracked skin', 'Helen Marsh',
   date('now', 'localtime', '-200 days'), 'applications', 'application', '', 5, 4, 'Topical', 'ZINC', '1', '1',
   'Resident''s room, bedside drawer', 0),
  (3011, 'Cream', 'Dimeticone barrier cream', 'Protects the skin from moisture', 'Helen Marsh',
   date('now', 'localtime', '-200 days'), 'applications', 'application', '', 5, 4, 'Topical', 'DIM', '1', '1',
   'Resident''s room, bedside drawer', 0),
  (3012, 'Patch', 'Buprenorphine 5 microgram/hour patches', 'Relieves long-lasting pain', 'Helen Marsh',
   date('now', 'localtime', '-100 days'), 'patches', 'patch', '5mcg/h', 6, 5, 'Transdermal', 'BUP5', '1', '1',
   'Controlled drugs cabinet, treatment room', 0),
  (3013, 'Inhaler', 'Salbutamol 100 micrograms inhaler', 'Opens the airways when breathing is hard', 'Helen Marsh',
   date('now', 'localtime', '-330 days'), 'puffs', 'puff', '100mcg', 7, 6, 'Inhaled', 'SAL', '1', '2',
   'Medication trolley', 0),
  (3014, 'Tablet', 'Senna 7.5mg tablets', 'Eases constipation', 'Helen Marsh', date('now', 'localtime', '-330 days'),
   'tablets', 'tablet', '7.5mg', 1, 1, 'Oral', 'SEN', '1', '2', 'Medication trolley', 0),
  (3015, 'Tablet', 'Levothyroxine 50 microgram tablets', 'Replaces the thyroid hormone', 'Helen Marsh',
   date('now', 'localtime', '-700 days'), 'tablets', 'tablet', '50mcg', 1, 1, 'Oral', 'LEV50', '1', '1',
   'Medication trolley', 0),
  (3016, 'Cream', 'Hydrocortisone 1% cream', 'Calms red, itchy skin', 'Helen Marsh',
   date('now', 'localtime', '-400 days'), 'applications', 'application', '1%', 5, 4, 'Topical', 'HC1', '1', '1',
   'Resident''s room, bedside drawer', 0),
  (3017, 'Tablet', 'Trimethoprim 100mg tablets', 'Treats urine infections', 'Helen Marsh',
   date('now', 'localtime', '-400 days'), 'tablets', 'tablet', '100mg', 1, 1, 'Oral', 'TRI100', '1', '1',
   'Medication trolley', 0),
  (3018, 'Tablet', 'Bisoprolol 2.5mg tablets', 'Slows and steadies the heart', 'Helen Marsh',
   date('now', 'localtime', '-700 days'), 'tablets', 'tablet', '2.5mg', 1, 1, 'Oral', 'BIS2.5', '1', '1',
   'Medication trolley', 0),
  (3019, 'Tablet', 'Apixaban 5mg tablets', 'Prevents blood clots', 'Helen Marsh', date('now', 'localtime', '-700 days'),
   'tablets', 'tablet', '5mg', 1, 1, 'Oral', 'APX5', '1', '1', 'Medication trolley', 0),
  (3020, 'Cream', 'Clotrimazole 1% cream', 'Treats fungal skin infections', 'Helen Marsh',
   date('now', 'localtime', '-400 days'), 'applications', 'application', '1%', 5, 4, 'Topical', 'CLO1', '1', '1',
   'Resident''s room, bedside drawer', 0),
  (3021, 'Capsule', 'Ramipril 5mg capsules', 'Lowers blood pressure', 'Helen Marsh',
   date('now', 'localtime', '-900 days'), 'capsules', 'capsule', '5mg', 2, 2, 'Oral', 'RAM5', '1', '1',
   'Medication trolley', 0),
  (3022, 'Controlled Drug', 'Oxycodone 5mg capsules', 'Relieves severe pain', 'Helen Marsh',
   date('now', 'localtime', '-900 days'), 'capsules', 'capsule', '5mg', 4, 2, 'Oral', 'OXY5', '1', '1',
   'Controlled drugs cabinet, treatment room', 0),
  (3023, 'Cream', 'Aqueous cream', 'Softens and soothes dry skin', 'Helen Marsh',
   date('now', 'localtime', '-400 days'), 'applications', 'application', '', 5, 4, 'Topical', 'AQC', '1', '1',
   'Resident''s room, bedside drawer', 0),
  (3024, 'Cream', 'Emulsifying ointment', 'Keeps dry, chapped skin supple', 'Helen Marsh',
   date('now', 'localtime', '-400 days'), 'applications', 'application', '', 5, 4, 'Topical', 'EMU', '1', '1',
   'Resident''s room, bedside drawer', 0);

-- Status 'Active', 'Ending' (an end date has been set) or 'Historic'.
-- MedType 1 regular, 2 topical. A homely remedy is kept here too, under its
-- own id, with IsHomelyRemedy 1.
CREATE TABLE Prescription (
  PrescriptionID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  MedicineID INTEGER NOT NULL REFERENCES Medicine (MedicineID),
  MedType INTEGER NOT NULL,
  IsHomelyRemedy INTEGER NOT NULL DEFAULT 0,
  StartDate TEXT NOT NULL,       -- ISO date
  StartTime TEXT NOT NULL,
  EndDate TEXT,                  -- ISO date
  Status TEXT NOT NULL,
  Detail TEXT NOT NULL,
  HasImage INTEGER NOT NULL DEFAULT 0,
  Reason TEXT NOT NULL,
  ScheduleType TEXT NOT NULL,
  PRN INTEGER NOT NULL DEFAULT 0,
  PRNMinDose TEXT NOT NULL DEFAULT '',
  PRNMaxDose TEXT NOT NULL DEFAULT '',
  BodyMap INTEGER NOT NULL DEFAULT 0,
  SecondSig INTEGER NOT NULL DEFAULT 0,
  AdminFood INTEGER NOT NULL DEFAULT 0,
  AdminEmpty INTEGER NOT NULL DEFAULT 0,
  EnteredBy INTEGER NOT NULL REFERENCES Staff (StaffID),
  EnteredOn TEXT NOT NULL,       -- ISO date
  SecondBy INTEGER REFERENCES Staff (StaffID),
  SecondOn TEXT,
  GP TEXT NOT NULL,
  HasGPSig INTEGER NOT NULL DEFAULT 0,
  Evidence TEXT NOT NULL,
  EndedBy INTEGER REFERENCES Staff (StaffID),
  EndedOn TEXT,                  -- ISO date
  EndedTime TEXT NOT NULL DEFAULT '',
  EndReason TEXT NOT NULL DEFAULT '',
  HasGPEndSig INTEGER NOT NULL DEFAULT 0,
  EndEvidence TEXT NOT NULL DEFAULT '',
  EndGP TEXT NOT NULL DEFAULT '',
  TreatAsCream INTEGER NOT NULL DEFAULT 0,
  MultiDispense INTEGER NOT NULL DEFAULT 0,
  Stock INTEGER NOT NULL DEFAULT 0,
  MDSBlister INTEGER NOT NULL DEFAULT 0,
  DrugLocation TEXT,             -- NULL: on the medication trolley of the resident's wing
  SelfAdmin INTEGER NOT NULL DEFAULT 0,
  ProfileID INTEGER NOT NULL DEFAULT 0  -- the cream's entry of the medication profile
);

INSERT INTO Prescription (PrescriptionID, ClientID, MedicineID, MedType, IsHomelyRemedy, StartDate, StartTime, EndDate,
                          Status, Detail, HasImage, Reason, ScheduleType, PRN, PRNMinDose, PRNMaxDose, BodyMap,
                          SecondSig, AdminFood, AdminEmpty, EnteredBy, EnteredOn, SecondBy, SecondOn, GP, HasGPSig,
                          Evidence, EndedBy, EndedOn, EndedTime, EndReason, HasGPEndSig, EndEvidence, EndGP,
                          TreatAsCream, MultiDispense, Stock, MDSBlister, DrugLocation, SelfAdmin, ProfileID) VALUES
  -- Edith Carr
  (4101, 7, 3001, 1, 0, date('now', 'localtime', '-120 days'), '08:00', NULL, 'Active',
   'Take ONE tablet each morning', 1, 'High blood pressure', 'Daily', 0, '', '', 0, 0, 0, 0, 104,
   date('now', 'localtime', '-120 days'), 102, date('now', 'localtime', '-120 days'), 'Dr Anita Desai', 1,
   'Discharge letter from the Royal Infirmary', NULL, NULL, '', '', 0, '', '', 0, 0, 46, 1,
   NULL, 0, 0),
  (4102, 7, 3002, 1, 0, date('now', 'localtime', '-200 days'), '08:00', NULL, 'Active',
   'Take ONE tablet twice a day with breakfast and evening meal', 0, 'Type 2 diabetes', 'Daily', 0, '', '', 0, 0, 1,
   0, 104, date('now', 'localtime', '-200 days'), 102, date('now', 'localtime', '-200 days'), 'Dr Anita Desai', 1,
   'Repeat prescription from Hollybrook Surgery', NULL, NULL, '', '', 0, '', '', 0, 0, 84, 1,
   NULL, 0, 0),
  (4103, 7, 3003, 1, 0, date('now', 'localtime', '-90 days'), '07:30', NULL, 'Active',
   'Take ONE capsule before breakfast', 0, 'Indigestion and reflux', 'Daily', 0, '', '', 0, 0, 0, 1, 102,
   date('now', 'localtime', '-90 days'), 104, date('now', 'localtime', '-89 days'), 'Dr Anita Desai', 0,
   'Repeat prescription from Hollybrook Surgery', NULL, NULL, '', '', 0, '', '', 0, 0, 21, 0,
   NULL, 0, 0),
  (4104, 7, 3004, 1, 0, date('now', 'localtime', '-30 days'), '20:00', date('now', 'localtime', '+4 days'), 'Ending',
   'Take 10ml at night; stop when the stools are regular', 0, 'Constipation', 'Daily', 0, '', '', 0, 0, 0, 0, 102,
   date('now', 'localtime', '-30 days'), 104, date('now', 'localtime', '-30 days'), 'Dr Anita Desai', 1,
   'Telephone instruction, confirmed by fax', 104, date('now', 'localtime', '-1 days'), '14:20',
   'Bowels now regular; GP asked for a stop at the end of the week', 1, 'GP review at the surgery',
   'Dr Anita Desai', 0, 0, 240, 0, NULL, 0, 0),
  (4105, 7, 3006, 1, 0, date('now', 'localtime', '-20 days'), '22:00', NULL, 'Active',
   'Give 2.5ml at night for pain. Two members of staff must sign for every dose given from the cabinet', 0,
   'Pain in the left hip after a fall', 'Daily', 0, '', '', 0, 1, 0, 0, 104, date('now', 'localtime', '-20 days'),
   102, date('now', 'localtime', '-20 days'), 'Dr Sam Okonjo', 1, 'Hospital discharge letter', NULL, NULL, '', '', 0,
   '', '', 0, 0, 95, 0, 'Controlled drugs cabinet, treatment room', 0, 0),
  (4106, 7, 3009, 1, 0, date('now', 'localtime', '-300 days'), '20:00', NULL, 'Active',
   'Take ONE tablet at night', 0, 'High cholesterol', 'Alternate Days', 0, '', '', 0, 0, 0, 0, 104,
   date('now', 'localtime', '-300 days'), 102, date('now', 'localtime', '-300 days'), 'Dr Anita Desai', 0,
   'Repeat prescription from Hollybrook Surgery', NULL, NULL, '', '', 0, '', '', 0, 0, 14, 1,
   NULL, 0, 0),
  (4107, 7, 3014, 1, 0, date('now', 'localtime', '-60 days'), '12:30', NULL, 'Active',
   'Take ONE or TWO tablets at lunchtime when needed for constipation', 0, 'Constipation', 'None', 1, '1', '2', 0, 0,
   0, 0, 102, date('now', 'localtime', '-60 days'), 104, date('now', 'localtime', '-60 days'), 'Dr Anita Desai', 0,
   'Repeat prescription from Hollybrook Surgery', NULL, NULL, '', '', 0, '', '', 0, 0, 38, 0,
   NULL, 0, 0),
  (4108, 7, 3005, 1, 1, date('now', 'localtime', '-365 days'), '12:30', NULL, 'Active',
   'Homely remedy: ONE or TWO tablets up to four times a day for pain or fever', 0, 'Mild pain or fever', 'None', 1,
   '1', '2', 0, 0, 0, 0, 104, date('now', 'localtime', '-365 days'), 102, date('now', 'localtime', '-365 days'),
   'Dr Anita Desai', 0, 'Homely remedy agreed with the GP', NULL, NULL, '', '', 0, '', '', 0, 0, 32, 0,
   'Homely remedies cupboard, treatment room', 0, 0),
  (4109, 7, 3010, 2, 0, date('now', 'localtime', '-40 days'), '08:00', NULL, 'Active',
   'Apply a thin layer to both heels twice a day', 0, 'Dry, cracked skin on both heels', 'Daily', 0, '', '', 1, 0, 0,
   0, 102, date('now', 'localtime', '-40 days'), 104, date('now', 'localtime', '-40 days'), 'Dr Anita Desai', 0,
   'District nurse''s skin care plan', NULL, NULL, '', '', 0, '', '', 1, 0, 0, 0,
   'Resident''s room, bedside drawer', 0, 9101),
  (4110, 7, 3011, 2, 0, date('now', 'localtime', '-12 days'), '08:00', NULL, 'Active',
   'Apply after each pad change, do not rub in', 0, 'Protects the skin around the sacrum', 'Daily', 0, '', '', 1, 0, 0,
   0, 102, date('now', 'localtime', '-12 days'), 104, date('now', 'localtime', '-12 days'), 'Dr Anita Desai', 0,
   'District nurse''s skin care plan', NULL, NULL, '', '', 0, '', '', 1, 0, 0, 0,
   'Resident''s room, bedside drawer', 0, 9102),
  (4111, 7, 3012, 2, 0, date('now', 'localtime', '-21 days'), '09:00', NULL, 'Active',
   'Apply ONE patch every seven days; move it to a new place each time', 1, 'Long-lasting pain in the back',
   'Weekly', 0, '', '', 1, 1, 0, 0, 104, date('now', 'localtime', '-21 days'), 102,
   date('now', 'localtime', '-21 days'), 'Dr Sam Okonjo', 1, 'Pain clinic letter', NULL, NULL, '', '', 0, '', '', 0,
   0, 4, 0, 'Controlled drugs cabinet, treatment room', 0, 0),
  (4112, 7, 3008, 1, 0, date('now', 'localtime', '-250 days'), '08:00', date('now', 'localtime', '-35 days'),
   'Historic', 'Take ONE tablet each morning', 0, 'Swollen ankles', 'Daily', 0, '', '', 0, 0, 0, 0, 104,
   date('now', 'localtime', '-250 days'), 102, date('now', 'localtime', '-250 days'), 'Dr Anita Desai', 1,
   'Heart clinic letter', 104, date('now', 'localtime', '-35 days'), '10:05', 'Swelling gone; kidney tests low', 1,
   'Blood test results', 'Dr Anita Desai', 0, 0, 0, 0, NULL, 0, 0),
  -- Walter Fenn
  (4201, 12, 3007, 1, 0, date('now', 'localtime', '-400 days'), '08:00', NULL, 'Active', 'Take ONE tablet each morning',
   1, 'Alzheimer''s disease', 'Daily', 0, '', '', 0, 0, 1, 0, 104, date('now', 'localtime', '-400 days'), 102,
   date('now', 'localtime', '-400 days'), 'Dr Sam Okonjo', 1, 'Memory clinic letter', NULL, NULL, '', '', 0, '', '',
   0, 0, 26, 1, NULL, 0, 0),
  (4202, 12, 3008, 1, 0, date('now', 'localtime', '-150 days'), '08:00', NULL, 'Active',
   'Take ONE tablet each morning', 0, 'Heart failure', 'Daily', 0, '', '', 0, 0, 0, 0, 104,
   date('now', 'localtime', '-150 days'), 102, date('now', 'localtime', '-150 days'), 'Dr Sam Okonjo', 1,
   'Heart clinic letter', NULL, NULL, '', '', 0, '', '', 0, 0, 30, 1, NULL, 0, 0),
  (4203, 12, 3013, 1, 0, date('now', 'localtime', '-330 days'), '08:00', NULL, 'Active',
   'Inhale TWO puffs when breathless, up to four times a day', 0, 'Chronic obstructive pulmonary disease', 'None', 1,
   '1', '2', 0, 0, 0, 0, 104, date('now', 'localtime', '-330 days'), 102, date('now', 'localtime', '-330 days'),
   'Dr Sam Okonjo', 0, 'Repeat prescription from Hollybrook Surgery', NULL, NULL, '', '', 0, '', '', 0, 1, 180, 0,
   'Resident''s room, bedside drawer', 1, 0),
  (4204, 12, 3009, 1, 0, date('now', 'localtime', '-700 days'), '20:00', NULL, 'Active', 'Take ONE tablet at night', 0,
   'High cholesterol', 'Daily', 0, '', '', 0, 0, 0, 0, 104, date('now', 'localtime', '-700 days'), 102,
   date('now', 'localtime', '-700 days'), 'Dr Sam Okonjo', 0, 'Repeat prescription from Hollybrook Surgery', NULL,
   NULL, '', '', 0, '', '', 0, 0, 19, 1, NULL, 0, 0),
  (4205, 12, 3011, 2, 0, date('now', 'localtime', '-8 days'), '08:00', NULL, 'Active',
   'Apply to the sacrum after each pad change', 0, 'Red, sore skin on the sacrum', 'Daily', 0, '', '', 1, 0, 0, 0,
   102, date('now', 'localtime', '-8 days'), 104, date('now', 'localtime', '-8 days'), 'Dr Sam Okonjo', 0,
   'District nurse''s skin care plan', NULL, NULL, '', '', 0, '', '', 1, 0, 0, 0, 'Resident''s room, bedside drawer',
   0, 9103),
  -- Ivy Marchetti
  (4301, 15, 3007, 1, 0, date('now', 'localtime', '-200 days'), '20:00', NULL, 'Active', 'Take ONE tablet at night', 0,
   'Vascular dementia', 'Daily', 0, '', '', 0, 0, 0, 0, 104, date('now', 'localtime', '-200 days'), 102,
   date('now', 'localtime', '-200 days'), 'Dr Anita Desai', 1, 'Memory clinic letter', NULL, NULL, '', '', 0, '', '',
   0, 0, 11, 1, NULL, 0, 0),
  (4302, 15, 3005, 1, 0, date('now', 'localtime', '-45 days'), '08:00', NULL, 'Active',
   'Take TWO tablets four times a day', 0, 'Arthritis in both knees', 'Daily', 0, '', '', 0, 0, 0, 0, 104,
   date('now', 'localtime', '-45 days'), 102, date('now', 'localtime', '-45 days'), 'Dr Anita Desai', 1,
   'Repeat prescription from Hollybrook Surgery', NULL, NULL, '', '', 0, '', '', 0, 0, 64, 1,
   NULL, 0, 0),
  (4303, 15, 3003, 1, 0, date('now', 'localtime', '-45 days'), '07:30', NULL, 'Active',
   'Take ONE capsule before breakfast', 0, 'Protects the stomach while on pain relief', 'Daily', 0, '', '', 0, 0, 0,
   1, 104, date('now', 'localtime', '-45 days'), 102, date('now', 'localtime', '-45 days'), 'Dr Anita Desai', 0,
   'Repeat prescription from Hollybrook Surgery', NULL, NULL, '', '', 0, '', '', 0, 0, 17, 1,
   NULL, 0, 0),
  -- Margaret Ashworth
  (4401, 16, 3015, 1, 0, date('now', 'localtime', '-300 days'), '07:30', NULL, 'Active',
   'Take ONE tablet each morning, half an hour before breakfast', 0,
   'Underactive thyroid; taken half an hour before breakfast', 'Daily', 0, '', '', 0, 0, 0, 1, 104,
   date('now', 'localtime', '-300 days'), 102, date('now', 'localtime', '-300 days'), 'Dr Anita Desai', 1,
   'Repeat prescription from Hollybrook Surgery', NULL, NULL, '', '', 0, '', '', 0, 0, 28, 1,
   NULL, 0, 0),
  (4402, 16, 3016, 2, 0, date('now', 'localtime', '-5 days'), '08:00', NULL, 'Active',
   'Apply a thin layer to the left forearm each morning', 0, 'Eczema on the left forearm', 'Daily', 0, '', '', 1, 0,
   0, 0, 102, date('now', 'localtime', '-5 days'), 104, date('now', 'localtime', '-5 days'), 'Dr Anita Desai', 0,
   'GP visit', NULL, NULL, '', '', 0, '', '', 1, 0, 0, 0, 'Resident''s room, bedside drawer', 0, 9104),
  (4403, 16, 3017, 1, 0, date('now', 'localtime', '-45 days'), '20:00', date('now', 'localtime', '-42 days'),
   'Historic', 'Take ONE tablet at night for three nights', 0, 'Urine infection, a three day course', 'Daily', 0, '',
   '', 0, 0, 0, 0, 104, date('now', 'localtime', '-45 days'), 102, date('now', 'localtime', '-45 days'),
   'Dr Anita Desai', 1, 'GP visit', 104, date('now', 'localtime', '-42 days'), '20:10', 'Course finished', 0, '', '',
   0, 0, 0, 0, NULL, 0, 0),
  -- Arthur Bellamy
  (4501, 19, 3018, 1, 0, date('now', 'localtime', '-500 days'), '08:00', NULL, 'Active', 'Take ONE tablet each morning',
   0, 'Atrial fibrillation', 'Daily', 0, '', '', 0, 0, 0, 0, 104, date('now', 'localtime', '-500 days'), 102,
   date('now', 'localtime', '-500 days'), 'Dr Sam Okonjo', 1, 'Heart clinic letter', NULL, NULL, '', '', 0, '', '',
   0, 0, 42, 1, NULL, 0, 0),
  (4502, 19, 3019, 1, 0, date('now', 'localtime', '-500 days'), '08:00', NULL, 'Active',
   'Take ONE tablet twice a day with breakfast and evening meal', 0,
   'Prevents clots and strokes with atrial fibrillation', 'Daily', 0, '', '', 0, 0, 1, 0, 104,
   date('now', 'localtime', '-500 days'), 102, date('now', 'localtime', '-500 days'), 'Dr Sam Okonjo', 1,
   'Heart clinic letter', NULL, NULL, '', '', 0, '', '', 0, 0, 56, 1, NULL, 0, 0),
  (4503, 19, 3020, 2, 0, date('now', 'localtime', '-3 days'), '08:00', NULL, 'Active',
   'Apply to clean, dry skin under the right arm twice a day', 0, 'Fungal rash under the right arm', 'Daily', 0, '',
   '', 1, 0, 0, 0, 102, date('now', 'localtime', '-3 days'), 104, date('now', 'localtime', '-3 days'),
   'Dr Sam Okonjo', 0, 'GP visit', NULL, NULL, '', '', 0, '', '', 1, 0, 0, 0, 'Resident''s room, bedside drawer', 0,
   9105),
  -- Ivy Marchetti's ointment, stopped when her hands had healed
  (4304, 15, 3024, 2, 0, date('now', 'localtime', '-90 days'), '08:00', date('now', 'localtime', '-30 days'),
   'Historic', 'Smooth on both hands after washing, twice a day', 0, 'Dry skin on both hands', 'Daily', 0, '', '', 1,
   0, 0, 0, 102, date('now', 'localtime', '-90 days'), 104, date('now', 'localtime', '-90 days'), 'Dr Anita Desai', 0,
   'District nurse''s skin care plan', 102, date('now', 'localtime', '-30 days'), '10:00', 'Skin healed', 0, '', '',
   1, 0, 0, 0, 'Resident''s room, bedside drawer', 0, 9108),
  -- Beatrice Lindqvist
  (4701, 22, 3011, 2, 0, date('now', 'localtime', '-60 days'), '08:00', NULL, 'Active',
   'Apply after each pad change, do not rub in', 0, 'Protects the skin around the sacrum', 'Daily', 0, '', '', 1, 0,
   0, 0, 102, date('now', 'localtime', '-60 days'), 104, date('now', 'localtime', '-60 days'), 'Dr Sam Okonjo', 0,
   'District nurse''s skin care plan', NULL, NULL, '', '', 0, '', '', 1, 0, 0, 0, 'Resident''s room, bedside drawer',
   0, 9106),
  -- Thomas Greaves
  (4801, 37, 3023, 2, 0, date('now', 'localtime', '-8 days'), '18:00', NULL, 'Active',
   'Smooth on to both shins after the evening wash', 0, 'Dry skin on the shins', 'Daily', 0, '', '', 1, 0, 0, 0, 102,
   date('now', 'localtime', '-8 days'), 104, date('now', 'localtime', '-8 days'), 'Dr Anita Desai', 0, 'GP visit',
   NULL, NULL, '', '', 0, '', '', 1, 0, 0, 0, 'Resident''s room, bedside drawer', 0, 9107),
  -- Frank Whitlow, who has left the home: his prescriptions ended when he left.
  (4601, 10, 3021, 1, 0, date('now', 'localtime', '-700 days'), '08:00', date('now', 'localtime', '-60 days'),
   'Historic', 'Take ONE capsule each morning', 0, 'High blood pressure', 'Daily', 0, '', '', 0, 0, 0, 0, 104,
   date('now', 'localtime', '-700 days'), 102, date('now', 'localtime', '-700 days'), 'Dr Sam Okonjo', 1,
   'Repeat prescription from Hollybrook Surgery', 104, date('now', 'localtime', '-60 days'), '11:00',
   'Left the home', 0, '', '', 0, 0, 0, 0, NULL, 0, 0),
  (4602, 10, 3022, 1, 0, date('now', 'localtime', '-200 days'), '22:00', date('now', 'localtime', '-60 days'),
   'Historic', 'Take ONE capsule at night when needed for pain', 0, 'Pain from the cancer in his spine', 'None', 1,
   '1', '1', 0, 1, 0, 0, 104, date('now', 'localtime', '-200 days'), 102, date('now', 'localtime', '-200 days'),
   'Dr Sam Okonjo', 1, 'Hospice letter', 104, date('now', 'localtime', '-60 days'), '11:00', 'Left the home', 0, '',
   '', 0, 0, 0, 0, 'Controlled drugs cabinet, treatment room', 0, 0);

-- Where each prescription is kept as every screen and report names it: its
-- own place, or the medication trolley of the wing that the resident's room
-- is on, so that a resident who moves wing has their medicines on the new
-- wing's trolley.
CREATE VIEW PrescriptionPlace AS
SELECT p.PrescriptionID,
       COALESCE(p.DrugLocation,
                'Medication trolley' || CASE WHEN r.RoomSuffix = '' THEN '' ELSE ', ' || r.RoomSuffix END)
         AS DrugLocation
FROM Prescription p JOIN Resident r ON r.ClientID = p.ClientID;

-- The times of day a prescription is given at, with the dose each time and
-- how many days apart (2 for every other day, 7 weekly).
CREATE TABLE PrescriptionTime (
  PrescriptionID INTEGER NOT NULL REFERENCES Prescription (PrescriptionID),
  SortTime TEXT NOT NULL,        -- HH:MM
  TimeGroup TEXT NOT NULL,
  GroupOrder INTEGER NOT NULL,
  DoseMin TEXT NOT NULL,
  DoseMax TEXT NOT NULL,
  EveryDays INTEGER NOT NULL DEFAULT 1,
  AsRequired INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (PrescriptionID, SortTime)
);

INSERT INTO PrescriptionTime (PrescriptionID, SortTime, TimeGroup, GroupOrder, DoseMin, DoseMax, EveryDays, AsRequired)
VALUES
  (4101, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4102, '08:00', 'MORNING MEDS', 1, '1', '1.0', 1, 0),
  (4102, '17:30', 'EVENING MEDS', 3, '1', '1', 1, 0),
  (4103, '07:30', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4104, '20:00', 'NIGHT TIME MEDS', 4, '10', '10', 1, 0),
  (4105, '22:00', 'NIGHT TIME MEDS', 4, '2.5', '2.5', 1, 0),
  (4106, '20:00', 'NIGHT TIME MEDS', 4, '1', '1', 2, 0),
  (4107, '12:30', 'LUNCH TIME MEDS', 2, '1', '2', 1, 1),
  (4108, '12:30', 'AS REQUIRED', 5, 'one', 'two', 1, 1),
  (4109, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4109, '20:00', 'NIGHT TIME MEDS', 4, '1', '1', 1, 0),
  (4110, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4110, '14:00', 'LUNCH TIME MEDS', 2, '1', '1', 1, 0),
  (4111, '09:00', 'MORNING MEDS', 1, '1', '1', 7, 0),
  (4112, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4201, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4202, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4203, '08:00', 'AS REQUIRED', 5, '1', '2', 1, 1),
  (4204, '20:00', 'NIGHT TIME MEDS', 4, '1', '1', 1, 0),
  (4205, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4301, '20:00', 'NIGHT TIME MEDS', 4, '1', '1', 1, 0),
  (4302, '08:00', 'MORNING MEDS', 1, '2', '2', 1, 0),
  (4302, '12:30', 'LUNCH TIME MEDS', 2, '2', '2', 1, 0),
  (4302, '17:30', 'EVENING MEDS', 3, '2', '2', 1, 0),
  (4302, '21:00', 'NIGHT TIME MEDS', 4, '2', '2', 1, 0),
  (4303, '07:30', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4401, '07:30', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4402, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4403, '20:00', 'NIGHT TIME MEDS', 4, '1', '1', 1, 0),
  (4501, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4502, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4502, '17:30', 'EVENING MEDS', 3, '1', '1', 1, 0),
  (4503, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4503, '20:00', 'NIGHT TIME MEDS', 4, '1', '1', 1, 0),
  (4304, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4304, '20:00', 'NIGHT TIME MEDS', 4, '1', '1', 1, 0),
  (4701, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4701, '14:00', 'LUNCH TIME MEDS', 2, '1', '1', 1, 0),
  (4801, '18:00', 'EVENING MEDS', 3, '1', '1', 1, 0),
  (4601, '08:00', 'MORNING MEDS', 1, '1', '1', 1, 0),
  (4602, '22:00', 'AS REQUIRED', 5, '1', '1', 1, 1);

-- One dose on one day. Format: 1 scheduled (given, refused or still due),
-- 5 missed, 7 given late; a day without a row was not scheduled. Content is
-- what the chart's cell shows: the time given, or the code of why not.
CREATE TABLE Administration (
  PrescriptionID INTEGER NOT NULL,
  SortTime TEXT NOT NULL,
  TargetDate TEXT NOT NULL,      -- ISO date
  Format INTEGER NOT NULL,
  Content TEXT NOT NULL,
  AdminBy INTEGER REFERENCES Staff (StaffID),
  AdminTime TEXT NOT NULL,
  AdminDose TEXT NOT NULL,
  SecondBy INTEGER REFERENCES Staff (StaffID),
  Status TEXT NOT NULL,
  ResultCode TEXT NOT NULL,
  ResultDescription TEXT NOT NULL,
  Comment TEXT NOT NULL,
  PRIMARY KEY (PrescriptionID, SortTime, TargetDate)
);

-- Four weeks back to three days ahead, the same pattern every time the home
-- is made: mostly given a few minutes after the time, now and then refused,
-- asleep, late or missed. A dose is still due until two hours after its
-- time, so that nothing is given later than the clock (a late dose is given
-- at most 95 minutes after its time), whatever the hour the home is made.
INSERT INTO Administration (PrescriptionID, SortTime, TargetDate, Format, Content, AdminBy, AdminTime, AdminDose,
                            SecondBy, Status, ResultCode, ResultDescription, Comment)
WITH RECURSIVE Offsets(n) AS (SELECT -27 UNION ALL SELECT n + 1 FROM Offsets WHERE n < 3),
Doses AS (
  SELECT t.*, p.StartDate, p.EndDate, p.SecondSig, o.n, date('now', 'localtime', o.n || ' days') AS Day,
         (t.PrescriptionID * 7 + (o.n + 40) * 3 + CAST(substr(t.SortTime, 1, 2) AS INTEGER)) % 23 AS h
  FROM PrescriptionTime t JOIN Prescription p ON p.PrescriptionID = t.PrescriptionID, Offsets o
  WHERE date('now', 'localtime', o.n || ' days') >= p.StartDate
    AND (p.EndDate IS NULL OR date('now', 'localtime', o.n || ' days') <= p.EndDate)
    AND (o.n + 40) % t.EveryDays = 0
    AND (t.AsRequired = 0 OR (o.n <= 0 AND (o.n + 40) % 4 = 0))),
Judged AS (
  SELECT *, CASE
      WHEN datetime(Day || ' ' || SortTime) > datetime('now', 'localtime', '-2 hours') THEN 'due'
      WHEN AsRequired = 1 THEN 'given'
      WHEN h = 0 THEN 'missed'
      WHEN h = 1 THEN 'late'
      WHEN h = 2 THEN 'refused'
      WHEN h = 3 THEN 'asleep'
      ELSE 'given' END AS What
  FROM Doses)
SELECT PrescriptionID, SortTime, Day,
       CASE What WHEN 'missed' THEN 5 WHEN 'late' THEN 7 ELSE 1 END,
       CASE What
         WHEN 'given' THEN strftime('%H:%M', '2000-01-01 ' || SortTime, '+' || (h % 9) || ' minutes')
         WHEN 'late' THEN strftime('%H:%M', '2000-01-01 ' || SortTime, '+95 minutes')
         WHEN 'refused' THEN 'R' WHEN 'asleep' THEN 'S' ELSE '' END,
       CASE WHEN What IN ('given', 'late', 'refused', 'asleep') THEN CASE WHEN h % 2 = 0 THEN 102 ELSE 101 END END,
       CASE What
         WHEN 'given' THEN strftime('%H:%M', '2000-01-01 ' || SortTime, '+' || (h % 9) || ' minutes')
         WHEN 'late' THEN strftime('%H:%M', '2000-01-01 ' || SortTime, '+95 minutes')
         WHEN 'refused' THEN strftime('%H:%M', '2000-01-01 ' || SortTime, '+3 minutes')
         WHEN 'asleep' THEN strftime('%H:%M', '2000-01-01 ' || SortTime, '+5 minutes') ELSE '' END,
       CASE WHEN What IN ('given', 'late') THEN DoseMin ELSE '' END,
       CASE WHEN What IN ('given', 'late') AND SecondSig = 1 THEN 104 END,
       CASE What WHEN 'given' THEN 'Given' WHEN 'late' THEN 'Given Late' WHEN 'refused' THEN 'Not Given'
         WHEN 'asleep' THEN 'Not Given' WHEN 'missed' THEN 'Missed' ELSE 'Due' END,
       CASE What WHEN 'given' THEN 'G' WHEN 'late' THEN 'G' WHEN 'refused' THEN 'R' WHEN 'asleep' THEN 'S' ELSE '' END,
       CASE What WHEN 'given' THEN 'Taken' WHEN 'late' THEN 'Taken' WHEN 'refused' THEN 'Refused'
         WHEN 'asleep' THEN 'Sleeping' ELSE '' END,
       CASE What
         WHEN 'late' THEN 'Given late: the resident was at the hairdresser''s during the round.'
         WHEN 'refused' THEN 'Refused twice, offered again 20 minutes later. GP not informed, first refusal this week.'
         WHEN 'asleep' THEN 'Fast asleep; not woken, as agreed in the care plan.'
         ELSE '' END
FROM Judged;

-- Each change of a prescription's stock, with the stock after it.
CREATE TABLE StockChange (
  ChangeID INTEGER PRIMARY KEY,
  PrescriptionID INTEGER NOT NULL REFERENCES Prescription (PrescriptionID),
  UpdatedAt TEXT NOT NULL,       -- ISO date and time
  Action TEXT NOT NULL,
  Amount INTEGER NOT NULL,
  RunningTotal INTEGER NOT NULL,
  UpdatedBy INTEGER NOT NULL REFERENCES Staff (StaffID)
);

INSERT INTO StockChange (PrescriptionID, UpdatedAt, Action, Amount, RunningTotal, UpdatedBy) VALUES
  (4101, datetime('now', 'localtime', '-28 days', 'start of day', '+10 hours'), 'Booked In', 56, 70, 102),
  (4101, datetime('now', 'localtime', '-14 days', 'start of day', '+11 hours'), 'Stock Check', 0, 60, 104),
  (4101, datetime('now', 'localtime', '-6 days', 'start of day', '+9 hours'), 'Dropped and Destroyed', -1, 52, 101),
  (4101, datetime('now', 'localtime', '-1 days', 'start of day', '+8 hours'), 'Administered', -1, 47, 102),
  (4102, datetime('now', 'localtime', '-20 days', 'start of day', '+10 hours'), 'Booked In', 112, 118, 102),
  (4102, datetime('now', 'localtime', '-3 days', 'start of day', '+17 hours'), 'Returned to Pharmacy', -4, 86, 104),
  (4105, datetime('now', 'localtime', '-20 days', 'start of day', '+15 hours'), 'Booked In', 100, 100, 104),
  (4105, datetime('now', 'localtime', '-1 days', 'start of day', '+22 hours'), 'Administered', -5, 95, 102),
  (4201, datetime('now', 'localtime', '-15 days', 'start of day', '+10 hours'), 'Booked In', 28, 40, 102),
  (4202, datetime('now', 'localtime', '-15 days', 'start of day', '+10 hours'), 'Booked In', 28, 44, 102),
  (4302, datetime('now', 'localtime', '-10 days', 'start of day', '+10 hours'), 'Booked In', 100, 120, 102);

-- Each cancelled ending of a prescription, by whom.
CREATE TABLE PrescriptionEndingCancelled (
  PrescriptionID INTEGER NOT NULL,
  StaffID INTEGER NOT NULL,
  CancelledAt TEXT NOT NULL
);
