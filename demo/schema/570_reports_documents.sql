-- The home's own documents in its library, beside those linked to
-- residents: policies, staff guidance and the fire procedures, one of them
-- behind a password of its own.
INSERT INTO DocumentCategory (CategoryID, Name) VALUES (5, 'Staff Guidance'), (6, 'Health & Safety');

INSERT INTO LibraryDocument (DocID, DocumentName, Description, CategoryID, ClientID, FileName, PasswordToOpen) VALUES
  (792, 'Safeguarding Adults Policy', 'How to recognise and report abuse or neglect, with the local authority''s '
   || 'safeguarding team''s numbers.', 4, NULL, 'safeguarding-policy.html', ''),
  (793, 'Moving and Handling Guide', 'Safe use of the hoists, slings and slide sheets, with the checks to make '
   || 'before each use.', 5, NULL, 'moving-handling-guide.html', ''),
  (794, 'Fire Evacuation Plan', 'Zones, assembly points and the order of evacuation for each floor.', 6, NULL,
   'fire-evacuation-plan.html', ''),
  (795, 'Staff Disciplinary Procedure', 'The stages of the procedure and the letters used. Managers only.', 4, NULL,
   'disciplinary-procedure.html', 'Kestrel#7');

-- The reports the home offers, under their headings, with the filters each
-- takes. The rows of every report come from the home's own records
-- (report_runs.cpp), on screen and in its files alike.
CREATE TABLE ReportDefinition (
  ReportID TEXT PRIMARY KEY,
  Heading TEXT NOT NULL,
  Position INTEGER NOT NULL,
  DisplayName TEXT NOT NULL,
  Description TEXT NOT NULL,
  SupportedFormats INTEGER NOT NULL,  -- 0 none, 1 PDF, 2 PDF and Excel
  Landscape INTEGER NOT NULL,
  FilePrefix TEXT NOT NULL            -- the start of its files' names
);

INSERT INTO ReportDefinition VALUES
  ('3', 'Medication', 1, 'Current Medication',
   'Every prescription that is active or ending, resident by resident, with its dates, the stock held and where '
   || 'it is kept.', 2, 0, 'CurrentMedication'),
  ('4', 'Medication', 2, 'Medication Running Low',
   'Regular medication that will run out within the hours chosen at the doses prescribed, so that it can be '
   || 'ordered in time.', 2, 0, 'RunningLow'),
  ('5', 'Medication', 3, 'Medication Round',
   'The doses of one day''s rounds and who gave each; doses not yet given show as due.', 1, 0, 'MedicationRound'),
  ('6', 'Medication', 4, 'Late Administrations',
   'Doses given later than their target time by more than the minutes given, with the difference.', 2, 1,
   'LateAdministrations'),
  ('8', 'Medication', 5, 'Medication by Type',
   'Each resident''s current medication of one type (tablets, liquids, creams and the rest), with its stock.', 2, 0,
   'MedicationByType'),
  ('9', 'Medication', 6, 'Medicine Stock',
   'The stock of each medicine held for all residents together, kept in the place chosen.', 1, 0, 'MedicineStock'),
  ('7', 'Staff', 7, 'Staff Sign In and Out',
   'When staff signed in and out over the period chosen; a name, or part of one, narrows it.', 2, 0,
   'StaffSignIn'),
  ('1010', 'Staff', 8, 'Staff Contact Details',
   'The contact details of every member of staff of the category chosen, for the office''s records.', 2, 1,
   'StaffDetails');

CREATE TABLE ReportFilterDef (
  ReportID TEXT NOT NULL REFERENCES ReportDefinition (ReportID),
  Position INTEGER NOT NULL,
  Name TEXT NOT NULL,
  Prompt TEXT NOT NULL,
  Type TEXT NOT NULL,                  -- FreeEntry or List
  IsHidden INTEGER NOT NULL DEFAULT 0,
  DefaultValue TEXT NOT NULL,
  ListDetails TEXT NOT NULL DEFAULT '',  -- value»text, items between ¿
  ListOf TEXT NOT NULL DEFAULT '',       -- 'Residents' or 'Places': a list read when it is asked for
  PRIMARY KEY (ReportID, Position)
);

INSERT INTO ReportFilterDef (ReportID, Position, Name, Prompt, Type, IsHidden, DefaultValue, ListDetails, ListOf)
VALUES ('3', 1, 'ClientID', 'Resident:', 'List', 0, '0', '0»All Residents', 'Residents'),
  ('9', 2, 'Location', 'Kept in:', 'List', 0, 'All', 'All»Everywhere', 'Places');

INSERT INTO ReportFilterDef (ReportID, Position, Name, Prompt, Type, IsHidden, DefaultValue, ListDetails) VALUES
  ('3', 2, 'SiteID', 'Site', 'List', 1, '1', ''),
  ('4', 1, 'Hours', 'Runs out within:', 'List', 0, '168',
   '72»3 days¿168»7 days¿336»14 days¿672»28 days'),
  ('5', 1, 'DaysBack', 'Day:', 'List', 0, '0', '0»Today¿1»Yesterday¿2»Two days ago'),
  ('5', 2, 'Round', 'Round:', 'List', 0, 'All',
   'All»All Rounds¿MORNING MEDS»Morning¿LUNCH MEDS»Lunch¿EVENING MEDS»Evening¿NIGHT TIME MEDS»Night'),
  ('6', 1, 'Days', 'Period:', 'List', 0, '28', '7»Last 7 Days¿28»Last 28 Days'),
  ('6', 2, 'Minutes', 'Minutes late, more than:', 'FreeEntry', 0, '30', ''),
  ('8', 1, 'MedicineType', 'Medication Type:', 'List', 0, 'All',
   'All»All Types¿Tablet»Tablets¿Capsule»Capsules¿Liquid»Liquids¿Cream»Creams¿Inhaler»Inhalers¿Patch»Patches'),
  ('9', 1, 'SiteID', 'Site', 'List', 1, '1', ''),
  ('7', 1, 'Days', 'Period:', 'List', 0, '7', '1»Today¿7»Last 7 Days¿28»Last 28 Days'),
  ('7', 2, 'Name', 'Name contains:', 'FreeEntry', 0, '', ''),
  ('1010', 1, 'Category', 'Category:', 'List', 0, 'All',
   'All»All Staff¿Care»Care Staff¿Nursing»Nurses¿Management»Management¿Support»Support Staff');

-- The filters as the reports screen is sent them: a list of the residents
-- living here or of the places their medicines are kept in follows its
-- fixed first choice, read from the records as they are now.
CREATE VIEW ReportFilterRow AS
SELECT f.ReportID, f.Position, f.Name, f.Prompt, f.Type, f.IsHidden, f.DefaultValue,
       f.ListDetails || COALESCE(CASE f.ListOf
         WHEN 'Residents' THEN (
           SELECT '¿' || group_concat(ClientID || '»' || Forename || ' ' || Surname, '¿')
           FROM (SELECT ClientID, Forename, Surname FROM Resident WHERE Status = 1 ORDER BY Surname, Forename))
         WHEN 'Places' THEN (
           SELECT '¿' || group_concat(DrugLocation || '»' || DrugLocation, '¿')
           FROM (SELECT DISTINCT k.DrugLocation FROM Prescription p
                 JOIN PrescriptionPlace k ON k.PrescriptionID = p.PrescriptionID
                 JOIN Resident r ON r.ClientID = p.ClientID
                 WHERE p.Status <> 'Historic' AND r.Status = 1 ORDER BY k.DrugLocation)) END, '') AS ListDetails
FROM ReportFilterDef f;

-- What the office keeps of each member of staff beyond their sign-in.
-- National insurance numbers use the prefix that is never issued.
CREATE TABLE StaffDetail (
  StaffID INTEGER PRIMARY KEY REFERENCES Staff (StaffID),
  PayrollNo TEXT NOT NULL,
  Title TEXT NOT NULL,
  FirstName TEXT NOT NULL,
  Surname TEXT NOT NULL,
  NINumber TEXT NOT NULL,
  Phone TEXT NOT NULL,
  SecondPhone TEXT NOT NULL,
  Email TEXT NOT NULL,
  Line1 TEXT NOT NULL, Line2 TEXT NOT NULL, Line3 TEXT NOT NULL, Line4 TEXT NOT NULL,
  Postcode TEXT NOT NULL,
  Category TEXT NOT NULL
);

INSERT INTO StaffDetail
SELECT StaffID, 'HB-' || StaffID,
       CASE StaffID % 3 WHEN 0 THEN 'Mr' WHEN 1 THEN 'Ms' ELSE 'Mrs' END,
       substr(Name, 1, instr(Name || ' ', ' ') - 1), substr(Name, instr(Name || ' ', ' ') + 1),
       'QQ ' || printf('%02d %02d %02d', StaffID % 97, (StaffID * 7) % 97, (StaffID * 13) % 97) || ' C',
       '07700 900' || printf('%03d', StaffID % 1000), CASE StaffID % 2 WHEN 0 THEN '01632 960' || printf('%03d', StaffID % 1000) ELSE '' END,
       lower(replace(Name, ' ', '.')) || '@hollybrook.example',
       (StaffID % 40 + 2) || ' ' || CASE StaffID % 4 WHEN 0 THEN 'Mill Lane' WHEN 1 THEN 'Church Street'
         WHEN 2 THEN 'Orchard Close' ELSE 'Station Road' END,
       CASE StaffID % 3 WHEN 0 THEN 'Upper Hollybrook' ELSE '' END, 'Hollybrook', 'Westshire',
       'HB' || (StaffID % 9 + 1) || ' ' || (StaffID % 7 + 2) || 'QT',
       CASE RoleKey WHEN 'admin' THEN 'Management' WHEN 'senior' THEN 'Nursing' WHEN 'kitchen' THEN 'Support'
         ELSE 'Care' END
FROM Staff WHERE Active = 1 AND AgencyUser = 0;
