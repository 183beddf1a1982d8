-- The staff hubs: the settings they read and the home's important documents.
INSERT INTO SiteSetting (Name, Value) VALUES
  ('COVID_Check_On', '0'),
  ('Supervision_Apps', 'Both'),
  ('MobileHideStaffPINS', '0');

-- Documents every member of staff should have read, in the order the home
-- lists them; FileName is served under /Tendwick/Documents/ as the library's are.
CREATE TABLE ImportantDocument (
  DocID INTEGER PRIMARY KEY,
  DocumentName TEXT NOT NULL,
  Summary TEXT NOT NULL,
  FileName TEXT NOT NULL UNIQUE,
  Position INTEGER NOT NULL
);

INSERT INTO ImportantDocument (DocID, DocumentName, Summary, FileName, Position) VALUES
  (801, 'Fire Safety & Evacuation', 'What to do when the alarm sounds: the zones, the assembly point by the '
   || 'car park gate and who takes the register.', 'fire-evacuation.html', 1),
  (802, 'Safeguarding Adults Policy', 'Recognising abuse and neglect, and how to raise a concern the same day.',
   'safeguarding-policy.html', 2),
  (803, 'Staff Handbook 2026', 'Shifts, breaks, uniform, sickness reporting and the home''s values.',
   'staff-handbook.html', 3);

-- The checklists a member of staff may open straight from the older hub.
CREATE TABLE ShortcutChecklist (
  ChecklistID INTEGER NOT NULL REFERENCES Checklist (ChecklistID),
  Position INTEGER NOT NULL
);
INSERT INTO ShortcutChecklist (ChecklistID, Position) SELECT ChecklistID, ChecklistID FROM Checklist LIMIT 2;

-- What the home keeps of each member of staff beyond the sign-in: name
-- parts, category, address, contact, dates and the rota's fields. The
-- permissions and the PIN are the Staff table's.
CREATE TABLE StaffRecord (
  StaffID INTEGER PRIMARY KEY REFERENCES Staff (StaffID),
  Title TEXT NOT NULL, Forename TEXT NOT NULL, Surname TEXT NOT NULL,
  Category TEXT NOT NULL,
  Address1 TEXT NOT NULL DEFAULT '', Address2 TEXT NOT NULL DEFAULT '', Address3 TEXT NOT NULL DEFAULT '',
  Address4 TEXT NOT NULL DEFAULT '', Address5 TEXT NOT NULL DEFAULT '', PostCode TEXT NOT NULL DEFAULT '',
  Tel1 TEXT NOT NULL DEFAULT '', Tel2 TEXT NOT NULL DEFAULT '', Tel3 TEXT NOT NULL DEFAULT '',
  Email TEXT NOT NULL DEFAULT '', BornOn TEXT NOT NULL DEFAULT '', NINumber TEXT NOT NULL DEFAULT '',
  RotaOrder INTEGER NOT NULL DEFAULT 0, MedicationFlag INTEGER NOT NULL DEFAULT 0,
  PinChange INTEGER NOT NULL DEFAULT 0, EmailCopy INTEGER NOT NULL DEFAULT 0,
  ContractedHours REAL NOT NULL DEFAULT 0, RotaNotes TEXT NOT NULL DEFAULT '', OnRota INTEGER NOT NULL DEFAULT 1,
  LeftOn TEXT NOT NULL DEFAULT ' '
);

INSERT INTO StaffRecord (StaffID, Title, Forename, Surname, Category, Address1, Address2, Address3, PostCode, Tel1,
                         Tel2, Email, BornOn, NINumber, RotaOrder, MedicationFlag, EmailCopy, ContractedHours,
                         RotaNotes) VALUES
  (101, 'Miss', 'Amy', 'Holt', 'Care Staff', '14 Larch Close', 'Fernley', 'Hollybrook', 'HB4 7QS', '07700 900131',
   '', 'amy.holt@hollybrook.example', '12/03/1996', 'QQ123456A', 3, 0, 1, 37.5, 'Prefers early shifts'),
  (102, 'Mr', 'Daniel', 'Okafor', 'Care Staff', '3 Mill Lane', 'Hollybrook', '', 'HB1 2LP', '07700 900244',
   '01632 960452', 'daniel.okafor@hollybrook.example', '30/08/1988', 'QQ234567B', 1, 1, 0, 40, 'Team leader, Willow'),
  (103, 'Mrs', 'Marta', 'Kowalczyk', 'Kitchen Staff', '22 Orchard Row', 'Hollybrook', '', 'HB2 9JD',
   '07700 900357', '', 'marta.k@hollybrook.example', '05/11/1979', 'QQ345678C', 8, 0, 0, 30, ''),
  (104, 'Mrs', 'Helen', 'Marsh', 'Management', 'The Old Forge', 'Church Street', 'Hollybrook', 'HB1 4AA',
   '07700 900468', '01632 960118', 'helen.marsh@hollybrook.example', '17/06/1971', 'QQ456789D', 0, 1, 1, 40,
   'Registered manager'),
  (105, 'Ms', 'Priya', 'Nair', 'Agency Staff', '', '', '', '', '07700 900579', '', '', '', '', 9, 0, 0, 0,
   'Brightside Staffing'),
  (106, 'Mr', 'Colin', 'Dade', 'Care Staff', '9 Station Road', 'Hollybrook', '', 'HB3 1RT', '07700 900680', '',
   'colin.dade@example.net', '21/01/1984', 'QQ567890E', 6, 0, 0, 37.5, '');
UPDATE StaffRecord SET LeftOn = strftime('%d/%m/%Y', 'now', 'localtime', '-200 days') WHERE StaffID = 106;
