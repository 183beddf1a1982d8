-- A resident's personal details as the care plan reads and changes them.
-- What the resident's file says (name, dates, room, status) comes from
-- Resident; the rest is made up for each resident from their id, so that a
-- home made larger for measuring has believable details too. A change saved
-- from the care plan lands in ResidentDetails, where a value that is not
-- NULL wins over the made-up one; a change of room goes to Resident itself,
-- which every screen that names a room reads.

-- The lists the personal details offer: list name, value and text.
CREATE TABLE ClientLookup (
  ListName TEXT NOT NULL,
  Value TEXT NOT NULL,
  Text TEXT NOT NULL,
  SortOrder INTEGER NOT NULL,
  PRIMARY KEY (ListName, Value)
);

-- The resident types are the codes of Resident.ResidentType.
INSERT INTO ClientLookup (ListName, Value, Text, SortOrder) VALUES
  ('ClientType', '1', 'Residential', 1), ('ClientType', '2', 'Respite', 2), ('ClientType', '3', 'Day Care', 3),
  ('ClientType', '4', 'Home Care', 4),
  ('Sex', 'Female', 'Female', 1), ('Sex', 'Male', 'Male', 2),
  ('KeySex', 'No Preference', 'No Preference', 1), ('KeySex', 'Female', 'Female', 2), ('KeySex', 'Male', 'Male', 3),
  ('Title', 'Mrs', 'Mrs', 1), ('Title', 'Mr', 'Mr', 2), ('Title', 'Miss', 'Miss', 3), ('Title', 'Ms', 'Ms', 4),
  ('Title', 'Dr', 'Dr', 5), ('Title', 'Rev', 'Rev', 6),
  ('RoomSuffix', 'Rowan Wing', 'Rowan Wing', 1), ('RoomSuffix', 'Willow Wing', 'Willow Wing', 2),
  ('RoomSuffix', 'Garden Suite', 'Garden Suite', 3),
  ('ReligionPreferences', 'Church of England', 'Church of England', 1),
  ('ReligionPreferences', 'Roman Catholic', 'Roman Catholic', 2), ('ReligionPreferences', 'Methodist', 'Methodist', 3),
  ('ReligionPreferences', 'Muslim', 'Muslim', 4), ('ReligionPreferences', 'Jewish', 'Jewish', 5),
  ('ReligionPreferences', 'Hindu', 'Hindu', 6), ('ReligionPreferences', 'None', 'None', 7),
  ('AfterDeathPreferences', 'Burial', 'Burial', 1), ('AfterDeathPreferences', 'Cremation', 'Cremation', 2),
  ('AfterDeathPreferences', 'Not yet discussed', 'Not yet discussed', 3),
  ('Nationality', 'British', 'British', 1), ('Nationality', 'Irish', 'Irish', 2), ('Nationality', 'Welsh', 'Welsh', 3),
  ('Nationality', 'Scottish', 'Scottish', 4), ('Nationality', 'Polish', 'Polish', 5),
  ('Nationality', 'Jamaican', 'Jamaican', 6), ('Nationality', 'Nigerian', 'Nigerian', 7),
  ('Nationality', 'Italian', 'Italian', 8),
  ('AllocationGroup', '1', 'Rowan Team', 1), ('AllocationGroup', '2', 'Willow Team', 2),
  ('EyeColour', 'Blue', 'Blue', 1), ('EyeColour', 'Brown', 'Brown', 2), ('EyeColour', 'Green', 'Green', 3),
  ('EyeColour', 'Grey', 'Grey', 4), ('EyeColour', 'Hazel', 'Hazel', 5),
  ('HairColour', 'Grey', 'Grey', 1), ('HairColour', 'White', 'White', 2), ('HairColour', 'Brown', 'Brown', 3),
  ('HairColour', 'Black', 'Black', 4), ('HairColour', 'Auburn', 'Auburn', 5), ('HairColour', 'Bald', 'Bald', 6),
  ('Build', 'Slim', 'Slim', 1), ('Build', 'Medium', 'Medium', 2), ('Build', 'Stocky', 'Stocky', 3),
  ('Build', 'Large', 'Large', 4),
  ('HairLength', 'Short', 'Short', 1), ('HairLength', 'Medium', 'Medium', 2), ('HairLength', 'Long', 'Long', 3),
  ('EyeWear', 'None', 'None', 1), ('EyeWear', 'Reading glasses', 'Reading glasses', 2),
  ('EyeWear', 'Glasses', 'Glasses', 3), ('EyeWear', 'Contact lenses', 'Contact lenses', 4),
  ('HearingAid', 'None', 'None', 1), ('HearingAid', 'Left ear', 'Left ear', 2),
  ('HearingAid', 'Right ear', 'Right ear', 3), ('HearingAid', 'Both ears', 'Both ears', 4);

-- The allocation groups' colours pack red in the low byte (BBGGRR).
CREATE TABLE AllocationGroup (
  GroupID INTEGER PRIMARY KEY,
  Colour TEXT NOT NULL
);
INSERT INTO AllocationGroup (GroupID, Colour) VALUES (1, '11876626'), (2, '5025616');

-- The home's professional contacts as the personal details pick them.
CREATE TABLE ProfessionalContact (
  ContactID INTEGER PRIMARY KEY,
  ListName TEXT NOT NULL,  -- Surgery, GP, Mental or Funeral
  Name TEXT NOT NULL
);
INSERT INTO ProfessionalContact (ContactID, ListName, Name) VALUES
  (601, 'Surgery', 'Brook Lane Surgery'), (602, 'Surgery', 'Elm Street Surgery'),
  (603, 'Surgery', 'Riverside Practice'),
  (611, 'GP', 'Dr Anita Patel'), (612, 'GP', 'Dr Colin Marsden'), (613, 'GP', 'Dr Leila Farah'),
  (621, 'Mental', 'Dr Imogen Hale'), (622, 'Mental', 'Dr Tomasz Wrona'),
  (631, 'Funeral', 'Whitby & Sons Funeral Directors'), (632, 'Funeral', 'Ashford Co-operative Funeralcare');

-- The home's custom fields, their captions in order.
CREATE TABLE CustomFieldCaption (
  FieldNo INTEGER PRIMARY KEY,
  Caption TEXT NOT NULL
);
INSERT INTO CustomFieldCaption (FieldNo, Caption) VALUES
  (1, 'Preferred Newspaper'), (2, 'Favourite Music'), (3, 'Faith Leader to Contact');

-- What the care plan saved; NULL keeps what the file says.
CREATE TABLE ResidentDetails (
  ClientID INTEGER PRIMARY KEY REFERENCES Resident (ClientID),
  TypeID TEXT, Title TEXT, Gender TEXT, Forename TEXT, Forename2 TEXT, Surname TEXT, PreferKnownAs TEXT,
  MaritalStatus TEXT, DOA TEXT, DOB TEXT,
  Allergies TEXT, SpecialDeitary TEXT, ReligionPref TEXT, AfterDeath TEXT, KeyworkerGender TEXT,
  DSContactID TEXT, GPContactID TEXT, HDContactID TEXT, FDContactID TEXT, Nationality TEXT, AllocationGroupID TEXT,
  Height TEXT, EyeColour TEXT, HairColour TEXT, Build TEXT, HairLength TEXT, EyeWear TEXT, HearingAid TEXT,
  Weight TEXT, MaidenName TEXT, PreviousAddress1 TEXT, PreviousAddress2 TEXT, PreviousAddress3 TEXT,
  PreviousAddress4 TEXT, PreviousPostCode TEXT, AdmittedFrom TEXT, AdmittedBy TEXT, PreviousOccupation TEXT,
  CustomField1 TEXT, CustomField2 TEXT, CustomField3 TEXT, CustomField4 TEXT, CustomField5 TEXT,
  CustomField6 TEXT, CustomField7 TEXT, CustomField8 TEXT, CustomField9 TEXT, CustomField10 TEXT,
  KeyWorkerID TEXT, CPDNR TEXT, CPDNRDetail TEXT,
  DOMKeySafe TEXT, DOMNumber TEXT, DOMMobile TEXT, DOMEmail TEXT,
  ChangedBy TEXT, ChangedOn TEXT
);

-- Edith Carr's file is the fullest.
INSERT INTO ResidentDetails (ClientID, MaritalStatus, Allergies, SpecialDeitary, CPDNR, CPDNRDetail, MaidenName,
                             PreviousAddress1, PreviousAddress2, PreviousPostCode, PreviousOccupation, AdmittedFrom,
                             CustomField1, CustomField2, CustomField3) VALUES
  (7, 'Widowed', 'Penicillin; sticking plasters', 'Soft diet; no added sugar', '2',
   'Signed with her GP and her daughter Susan. Copy in the front of her file.', 'Haworth', '27 Willow Close',
   'Kenley', 'AS3 5JP', 'Library assistant', 'Ashford General Hospital, Ward 4', 'The Daily Telegraph',
   'Vera Lynn and brass bands', 'Rev Alison Grant, St Mary''s');

-- Every resident's details, in the order of the personal details reply.
CREATE VIEW ResidentDetailsRow AS
WITH Merged AS (
  SELECT r.ClientID, r.Status, r.LeftOn, r.EndReason, r.ClientID % 7 AS k,
         COALESCE(d.TypeID, r.ResidentType) AS TypeID,
         COALESCE(d.Title, CASE WHEN r.Sex = 'Male' THEN 'Mr' WHEN r.ClientID % 3 = 0 THEN 'Miss' ELSE 'Mrs' END)
           AS Title,
         COALESCE(d.Gender, r.Sex) AS Gender, COALESCE(d.Forename, r.Forename) AS Forename,
         COALESCE(d.Forename2, '') AS Forename2, COALESCE(d.Surname, r.Surname) AS Surname,
         COALESCE(d.PreferKnownAs, r.KnownAs) AS PreferKnownAs,
         COALESCE(d.MaritalStatus, CASE r.ClientID % 4 WHEN 0 THEN 'Married' WHEN 1 THEN 'Widowed'
                                   WHEN 2 THEN 'Widowed' ELSE 'Single' END) AS MaritalStatus,
         COALESCE(d.DOA, strftime('%d/%m/%Y', r.AdmittedOn)) AS DOA,
         COALESCE(d.DOB, strftime('%d/%m/%Y', r.BornOn)) AS DOB,
         r.RoomSuffix, r.RoomNumber, r.RoomSuffix2,
         COALESCE(d.Allergies, CASE r.ClientID % 5 WHEN 0 THEN 'Penicillin' WHEN 1 THEN 'None known'
                               WHEN 2 THEN 'Nuts' WHEN 3 THEN 'None known' ELSE 'Latex' END) AS Allergies,
         COALESCE(d.SpecialDeitary, CASE r.ClientID % 4 WHEN 0 THEN 'Diabetic diet' WHEN 1 THEN 'None'
                                    WHEN 2 THEN 'Fork-mashable, thickened drinks' ELSE 'Vegetarian' END)
           AS SpecialDeitary,
         COALESCE(d.ReligionPref, CASE r.ClientID % 4 WHEN 0 THEN 'Roman Catholic' WHEN 1 THEN 'Church of England'
                                  WHEN 2 THEN 'Methodist' ELSE 'None' END) AS ReligionPref,
         COALESCE(d.AfterDeath, CASE r.ClientID % 3 WHEN 0 THEN 'Burial' WHEN 1 THEN 'Cremation'
                                ELSE 'Not yet discussed' END) AS AfterDeath,
         COALESCE(d.KeyworkerGender, CASE WHEN r.Sex = 'Female' THEN 'Female' ELSE 'No Preference' END)
           AS KeyworkerGender,
         COALESCE(d.DSContactID, CAST(601 + r.ClientID % 3 AS TEXT)) AS DSContactID,
         COALESCE(d.GPContactID, CAST(611 + r.ClientID % 3 AS TEXT)) AS GPContactID,
         COALESCE(d.HDContactID, CASE WHEN r.CSGID = 3 THEN CAST(621 + r.ClientID % 2 AS TEXT) ELSE '' END)
           AS HDContactID,
         COALESCE(d.FDContactID, CASE WHEN r.ClientID % 2 = 0 THEN '631' ELSE '' END) AS FDContactID,
         COALESCE(d.Nationality, CASE r.ClientID % 6 WHEN 0 THEN 'Irish' WHEN 1 THEN 'British' WHEN 2 THEN 'Polish'
                                 WHEN 3 THEN 'British' WHEN 4 THEN 'Jamaican' ELSE 'Welsh' END) AS Nationality,
         COALESCE(d.AllocationGroupID, CASE WHEN r.RoomSuffix = 'Willow Wing' THEN '2' ELSE '1' END)
           AS AllocationGroupID,
         -- The height measured on admission, which the scores work from too.
         COALESCE(d.Height, (SELECT CAST(CAST(round(h.HeightM * 100) AS INTEGER) AS TEXT) FROM ResidentHeight h
                             WHERE h.ClientID = r.ClientID),
                  CAST(CASE WHEN r.Sex = 'Male' THEN 168 ELSE 155 END + r.ClientID % 9 AS TEXT)) AS Height,
         COALESCE(d.EyeColour, CASE r.ClientID % 4 WHEN 0 THEN 'Blue' WHEN 1 THEN 'Brown' WHEN 2 THEN 'Hazel'
                               ELSE 'Grey' END) AS EyeColour,
         COALESCE(d.HairColour, CASE r.ClientID % 3 WHEN 0 THEN 'White' WHEN 1 THEN 'Grey' ELSE 'Brown' END)
           AS HairColour,
         COALESCE(d.Build, CASE r.ClientID % 3 WHEN 0 THEN 'Slim' WHEN 1 THEN 'Medium' ELSE 'Stocky' END) AS Build,
         COALESCE(d.HairLength, CASE WHEN r.Sex = 'Male' THEN 'Short' ELSE 'Medium' END) AS HairLength,
         COALESCE(d.EyeWear, CASE r.ClientID % 3 WHEN 0 THEN 'Reading glasses' WHEN 1 THEN 'Glasses' ELSE 'None' END)
           AS EyeWear,
         COALESCE(d.HearingAid, CASE r.ClientID % 5 WHEN 0 THEN 'Left ear' WHEN 1 THEN 'Both ears' ELSE 'None' END)
           AS HearingAid,
         COALESCE(d.Weight, CAST(CASE WHEN r.Sex = 'Male' THEN 70 ELSE 56 END + r.ClientID % 11 AS TEXT)) AS Weight,
         COALESCE(d.MaidenName, '') AS MaidenName,
         COALESCE(d.PreviousAddress1, CAST(3 + r.ClientID % 40 AS TEXT) ||
                  CASE r.ClientID % 3 WHEN 0 THEN ' Orchard Close' WHEN 1 THEN ' Mill Lane' ELSE ' Station Road' END)
           AS PreviousAddress1,
         COALESCE(d.PreviousAddress2, CASE r.ClientID % 2 WHEN 0 THEN 'Hollybrook' ELSE 'Kenley' END)
           AS PreviousAddress2,
         COALESCE(d.PreviousAddress3, '') AS PreviousAddress3, COALESCE(d.PreviousAddress4, 'Ashford')
           AS PreviousAddress4,
         COALESCE(d.PreviousPostCode, 'AS' || (1 + r.ClientID % 5) || ' ' || (2 + r.ClientID % 7) || 'QT')
           AS PreviousPostCode,
         COALESCE(d.AdmittedFrom, CASE r.ClientID % 3 WHEN 0 THEN 'Own home' WHEN 1 THEN 'Ashford General Hospital'
                                  ELSE 'Sheltered housing' END) AS AdmittedFrom,
         COALESCE(d.AdmittedBy, 'Helen Marsh') AS AdmittedBy,
         COALESCE(d.PreviousOccupation, CASE r.ClientID % 6 WHEN 0 THEN 'Bus driver' WHEN 1 THEN 'Nurse'
                                        WHEN 2 THEN 'Shop keeper' WHEN 3 THEN 'Teacher' WHEN 4 THEN 'Farm worker'
                                        ELSE 'Bookkeeper' END) AS PreviousOccupation,
         COALESCE(d.CustomField1, '') AS CustomField1, COALESCE(d.CustomField2, '') AS CustomField2,
         COALESCE(d.CustomField3, '') AS CustomField3, COALESCE(d.CustomField4, '') AS CustomField4,
         COALESCE(d.CustomField5, '') AS CustomField5, COALESCE(d.CustomField6, '') AS CustomField6,
         COALESCE(d.CustomField7, '') AS CustomField7, COALESCE(d.CustomField8, '') AS CustomField8,
         COALESCE(d.CustomField9, '') AS CustomField9, COALESCE(d.CustomField10, '') AS CustomField10,
         COALESCE(d.KeyWorkerID, CASE r.ClientID % 2 WHEN 0 THEN '101' ELSE '102' END) AS KeyWorkerID,
         COALESCE(d.CPDNR, CASE WHEN r.DNR = 1 THEN '2' ELSE '1' END) AS CPDNR,
         COALESCE(d.CPDNRDetail, CASE WHEN r.DNR = 1 THEN 'Agreed with the GP and the family.' ELSE '' END)
           AS CPDNRDetail,
         COALESCE(d.DOMKeySafe, CASE WHEN r.ResidentType = '4' THEN CAST(1000 + r.ClientID * 37 % 9000 AS TEXT)
                                ELSE '' END) AS DOMKeySafe,
         COALESCE(d.DOMNumber, '') AS DOMNumber, COALESCE(d.DOMMobile, '') AS DOMMobile,
         COALESCE(d.DOMEmail, '') AS DOMEmail
  FROM Resident r LEFT JOIN ResidentDetails d ON d.ClientID = r.ClientID)
SELECT m.ClientID,
       m.Forename || ' ' || m.Surname AS ClientName,
       COALESCE((SELECT Text FROM ClientLookup WHERE ListName = 'ClientType' AND Value = m.TypeID), '')
         AS ResidentType,
       m.Title, m.Gender, m.Forename, m.Forename2, m.Surname, m.PreferKnownAs, m.MaritalStatus, m.DOA, m.DOB,
       CASE WHEN m.Status = 0 AND m.EndReason LIKE 'Died%' THEN strftime('%d/%m/%Y', m.LeftOn) ELSE '' END AS DOD,
       m.RoomSuffix, m.RoomNumber, m.RoomSuffix2, m.Allergies, m.SpecialDeitary, m.ReligionPref, m.AfterDeath,
       '' AS MedicalDiagnosis, m.KeyworkerGender,
       COALESCE((SELECT Name FROM ProfessionalContact WHERE ContactID = m.DSContactID), '') AS Surgery,
       COALESCE((SELECT Name FROM ProfessionalContact WHERE ContactID = m.GPContactID), '') AS GP,
       COALESCE((SELECT Name FROM ProfessionalContact WHERE ContactID = m.HDContactID), '') AS MentalHealth,
       COALESCE((SELECT Name FROM ProfessionalContact WHERE ContactID = m.FDContactID), '') AS Funeral,
       m.Nationality,
       COALESCE((SELECT Text FROM ClientLookup WHERE ListName = 'AllocationGroup' AND Value = m.AllocationGroupID), '')
         AS AllocationGroup,
       COALESCE((SELECT Colour FROM AllocationGroup WHERE GroupID = m.AllocationGroupID), '') AS GroupColour,
       m.Height, m.EyeColour, m.HairColour, m.Build, m.HairLength, m.EyeWear, m.HearingAid, m.Weight,
       strftime('%d/%m/%Y', 'now', 'localtime', '-' || (30 + m.ClientID * 11 % 300) || ' days') AS ClientPictureDate,
       m.MaidenName, m.PreviousAddress1, m.PreviousAddress2, m.PreviousAddress3, m.PreviousAddress4,
       m.PreviousPostCode, m.AdmittedFrom, m.AdmittedBy, m.PreviousOccupation,
       m.CustomField1, m.CustomField2, m.CustomField3, m.CustomField4, m.CustomField5,
       m.Status AS Active,
       CASE WHEN m.Status = 0 AND m.EndReason NOT LIKE 'Died%' THEN strftime('%d/%m/%Y', m.LeftOn) ELSE '' END
         AS LeavingDate,
       CASE WHEN m.Status = 0 AND m.EndReason NOT LIKE 'Died%' THEN m.EndReason ELSE '' END AS ReasonForLeaving,
       CASE WHEN m.Status = 0 AND m.EndReason LIKE 'Died%' THEN 'Old age' ELSE '' END AS CauseOfDeath,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 1), '') AS Field1,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 2), '') AS Field2,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 3), '') AS Field3,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 4), '') AS Field4,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 5), '') AS Field5,
       (SELECT COUNT(*) FROM CustomFieldCaption) AS NoFields,
       COALESCE((SELECT Name FROM Staff WHERE StaffID = CAST(m.KeyWorkerID AS INTEGER)), '') AS KeyWorker,
       m.TypeID, m.KeyWorkerID, m.AllocationGroupID, m.DSContactID, m.GPContactID, m.HDContactID, m.FDContactID,
       m.CPDNR, m.CPDNRDetail,
       m.CustomField6, m.CustomField7, m.CustomField8, m.CustomField9, m.CustomField10,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 6), '') AS Field6,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 7), '') AS Field7,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 8), '') AS Field8,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 9), '') AS Field9,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 10), '') AS Field10,
       m.DOMKeySafe, m.DOMNumber, m.DOMMobile, m.DOMEmail,
       -- Fields 11 to 20 are kept by the home's web pages, not here.
       '' AS CustomField11,
       '' AS CustomField12,
       '' AS CustomField13,
       '' AS CustomField14,
       '' AS CustomField15,
       '' AS CustomField16,
       '' AS CustomField17,
       '' AS CustomField18,
       '' AS CustomField19,
       '' AS CustomField20,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 11), '') AS Field11,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 12), '') AS Field12,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 13), '') AS Field13,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 14), '') AS Field14,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 15), '') AS Field15,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 16), '') AS Field16,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 17), '') AS Field17,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 18), '') AS Field18,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 19), '') AS Field19,
       COALESCE((SELECT Caption FROM CustomFieldCaption WHERE FieldNo = 20), '') AS Field20
FROM Merged m;

-- The pre-admission assessments carry the same details: dates as the
-- client shows them, the type, the contacts by id and the custom fields.
UPDATE PreAssessment SET DOB = strftime('%d/%m/%Y', DOB) WHERE DOB GLOB '[0-9][0-9][0-9][0-9]-*';
UPDATE PreAssessment SET DOA = strftime('%d/%m/%Y', DOA) WHERE DOA GLOB '[0-9][0-9][0-9][0-9]-*';
UPDATE PreAssessment SET ResidentType = 'Residential', TypeID = '1', KeyworkerGender = 'No Preference',
  AfterDeath = 'Not yet discussed', Build = 'Medium', HairLength = 'Short', CPDNR = '0',
  Field1 = 'Preferred Newspaper', Field2 = 'Favourite Music', Field3 = 'Faith Leader to Contact', NoFields = '3';
UPDATE PreAssessment SET DSContactID = '602', GPContactID = '613' WHERE Surgery = 'Elm Street Surgery';
UPDATE PreAssessment SET DSContactID = '603' WHERE Surgery = 'Riverside Practice';
UPDATE PreAssessment SET CustomField2 = 'Irish folk songs' WHERE AssessmentID = '3';
UPDATE PreAssessment SET CustomField1 = 'The Times', Build = 'Stocky' WHERE AssessmentID = '5';
