-- The record sections of the care plan: two more key contacts of Ivy
-- Marchetti's (her granddaughter and an old friend), the medical
-- diagnoses and dated medical history, the home's document library and the
-- residents it is linked to, and the residents' personal belongings. The latest care review that the care plan
-- links to is the one that CareReviewOverview names.

INSERT INTO Contact (ContactID, ClientID, Title, Forename, Surname, CategoryID, CompanyName, Address1, Address2,
                     Address3, Address4, Postcode, HomeNumber, WorkNumber, MobileNumber, Email, WebAddress, Notes,
                     IsPrimary, ContactType) VALUES
  (1522, 15, 'Ms', 'Sofia', 'Marchetti', 1, '', 'Flat 6, Orchard House', '12 Mill Lane', 'Hythe', 'Kent', 'CT21 5AB',
   '', '', '07700900655', 'sofia.marchetti@mail.example', 'www.sofiamarchettipottery.example',
   'Granddaughter. Video calls on Wednesdays at 4pm; brings the family photos.', 0, 2),
  (1523, 15, 'Mrs', 'Joyce', 'Baldwin', 1, '', '3 Ferndale Road', 'Hollybrook', '', 'Ashford', 'AS4 7PL',
   '01632960512', '', '', '', '', 'Old neighbour and friend from church. Visits on Thursday afternoons.', 0, 2);

CREATE TABLE MedicalDiagnoses (
  ClientID INTEGER PRIMARY KEY REFERENCES Resident (ClientID),
  Diagnoses TEXT NOT NULL,
  UpdatedBy INTEGER REFERENCES Staff (StaffID),
  UpdatedOn TEXT NOT NULL
);

INSERT INTO MedicalDiagnoses (ClientID, Diagnoses, UpdatedBy, UpdatedOn) VALUES
  (7, 'Vascular dementia (diagnosed 2021), moderate.' || char(10) || 'Type 2 diabetes, diet controlled.' || char(10)
   || 'Osteoarthritis of both knees: walks indoors with a frame.' || char(10)
   || 'Hypertension, on amlodipine.' || char(10) || 'Mild hearing loss, left ear; wears a hearing aid.',
   102, datetime('now', 'localtime', '-34 days')),
  (12, 'Parkinson''s disease (diagnosed 2016).' || char(10) || 'Pressure ulcer, left heel, grade 2: healing.'
   || char(10) || 'Long-term urinary catheter since a prostate operation.' || char(10)
   || 'Atrial fibrillation, on apixaban.', 104, datetime('now', 'localtime', '-20 days')),
  (15, 'Alzheimer''s disease, moderate to severe.' || char(10) || 'Hypothyroidism, on levothyroxine.' || char(10)
   || 'Recurrent urinary tract infections.', 102, datetime('now', 'localtime', '-75 days')),
  (16, 'Chronic obstructive pulmonary disease.' || char(10) || 'Heart failure, on furosemide.' || char(10)
   || 'Macular degeneration, both eyes: sees shapes and bright colours.', 104, datetime('now', 'localtime', '-9 days')),
  (10, 'Type 2 diabetes on metformin.' || char(10) || 'Mild cognitive impairment.', 102,
   datetime('now', 'localtime', '-70 days'));

-- BestDate is the date as staff typed it (dd/mm/yyyy, or however far they
-- got): the history is ordered by it, newest first, where it reads as a date.
CREATE TABLE MedicalHistory (
  MedicalHistoryID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  DateDescription TEXT NOT NULL,
  Details TEXT NOT NULL,
  BestDate TEXT NOT NULL,
  UpdatedBy INTEGER REFERENCES Staff (StaffID),
  UpdatedOn TEXT NOT NULL
);

INSERT INTO MedicalHistory (MedicalHistoryID, ClientID, DateDescription, Details, BestDate, UpdatedBy, UpdatedOn) VALUES
  (801, 7, 'Spring 2019', 'Fall at home, fractured right wrist. Plaster cast for six weeks; full use came back.',
   '01/04/2019', 102, datetime('now', 'localtime', '-400 days')),
  (802, 7, 'About 1998', 'Hysterectomy at Ashford General.', '01/01/1998', 102, datetime('now', 'localtime', '-400 days')),
  (803, 7, 'March 2021', 'Diagnosed with vascular dementia by the memory clinic after a series of small strokes. '
   || 'Started on aspirin and a statin; blood pressure reviewed every three months since.', '15/03/2021', 104,
   datetime('now', 'localtime', '-300 days')),
  (804, 7, 'Last winter', 'Chest infection treated with amoxicillin; recovered in ten days.',
   strftime('%d/%m/%Y', date('now', 'localtime', '-280 days')), 102, datetime('now', 'localtime', '-280 days')),
  (811, 12, '2016', 'Parkinson''s disease diagnosed; on co-careldopa since.', '01/06/2016', 104,
   datetime('now', 'localtime', '-500 days')),
  (812, 12, 'October 2022', 'Transurethral resection of the prostate; long-term catheter since.', '10/10/2022', 104,
   datetime('now', 'localtime', '-500 days')),
  (813, 12, 'Six weeks ago', 'Pressure ulcer found on the left heel; tissue viability nurse visits weekly.',
   strftime('%d/%m/%Y', date('now', 'localtime', '-42 days')), 102, datetime('now', 'localtime', '-42 days')),
  (821, 15, 'Early 2020', 'Alzheimer''s disease diagnosed after a year of memory problems.', '01/02/2020', 102,
   datetime('now', 'localtime', '-360 days')),
  (831, 16, '2012', 'Heart attack; two stents fitted.', '01/05/2012', 104, datetime('now', 'localtime', '-700 days')),
  (832, 16, 'Childhood', 'Rheumatic fever.', '', 104, datetime('now', 'localtime', '-700 days'));

CREATE TABLE DocumentCategory (
  CategoryID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL
);

INSERT INTO DocumentCategory (CategoryID, Name) VALUES
  (1, 'Legal'), (2, 'Medical Letters'), (3, 'Care Planning'), (4, 'Policies');

-- FileName is served under /Tendwick/Documents/; a document with a password
-- opens only through the library's password prompt.
CREATE TABLE LibraryDocument (
  DocID INTEGER PRIMARY KEY,
  DocumentName TEXT NOT NULL,
  Description TEXT NOT NULL,
  CategoryID INTEGER NOT NULL REFERENCES DocumentCategory (CategoryID),
  ClientID INTEGER REFERENCES Resident (ClientID),  -- the resident it is linked to, if any
  FileName TEXT NOT NULL,
  PasswordToOpen TEXT NOT NULL DEFAULT ''
);

INSERT INTO LibraryDocument (DocID, DocumentName, Description, CategoryID, ClientID, FileName, PasswordToOpen) VALUES
  (701, 'Lasting Power of Attorney (Health)', 'Registered lasting power of attorney for health and welfare. '
   || 'Susan Carr and James Carr act jointly and severally. The original is kept in the office safe.', 1, 7,
   'lpa-edith-carr.html', 'Rowan2024'),
  (702, 'Memory Clinic Letter', 'Letter from the memory clinic after Edith''s review: diagnosis confirmed, '
   || 'no change to medication, next review in twelve months.', 2, 7, 'memory-clinic-edith-carr.html', ''),
  (703, 'ReSPECT Form', 'Recommended summary plan for emergency care and treatment, agreed with Edith''s family and '
   || 'her GP.', 3, 7, 'respect-edith-carr.html', ''),
  (711, 'Tissue Viability Plan', 'Plan from the community tissue viability nurse for the heel ulcer: dressings, '
   || 'turning and the heel boots.', 2, 12, 'tissue-viability-walter-fenn.html', ''),
  (712, 'Catheter Care Passport', 'Catheter type, size and the dates it was changed.', 2, 12,
   'catheter-passport-walter-fenn.html', ''),
  (721, 'Speech and Language Assessment', 'Swallowing assessment: soft and bite-sized diet, mildly thick drinks.',
   2, 15, 'salt-ivy-marchetti.html', ''),
  (791, 'Falls Policy', 'The home''s falls policy.', 4, NULL, 'falls-policy.html', '');

CREATE TABLE PersonalBelonging (
  BelongingID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Type TEXT NOT NULL,
  Description TEXT NOT NULL,
  Active INTEGER NOT NULL DEFAULT 1
);

INSERT INTO PersonalBelonging (BelongingID, ClientID, Type, Description, Active) VALUES
  (901, 7, 'Jewellery', 'Gold wedding ring, worn on the left hand.', 1),
  (902, 7, 'Hearing aid', 'Left-ear hearing aid (NHS, beige) with its charging case in the bedside drawer.', 1),
  (903, 7, 'Glasses', 'Reading glasses in a blue case, and a spare pair on the bookshelf.', 1),
  (904, 7, 'Radio', 'Roberts radio on the windowsill, tuned to the brass band programme on Sunday mornings. '
   || 'The family asks that it is left on the same station; the batteries are changed by the family on their '
   || 'monthly visit.', 1),
  (905, 7, 'Furniture', 'Her own armchair (green velvet) and a small oak side table.', 1),
  (906, 7, 'Jewellery', 'Silver locket, returned to her daughter.', 0),
  (911, 12, 'Mobility aid', 'Walking frame with a basket, marked W FENN.', 1),
  (912, 12, 'Electronics', 'Tablet for video calls with his wife, and its charger.', 1),
  (921, 15, 'Religious item', 'Rosary beads kept on the bedside table.', 1),
  (922, 15, 'Clothing', 'Three cardigans knitted by her sister; hand wash only.', 1),
  (923, 15, 'Photographs', 'Framed photographs of her wedding and her grandchildren.', 1);
