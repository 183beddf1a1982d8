-- The rest of the home's team: day and night carers, seniors, the nurses,
-- the kitchen, housekeeping, activities and the office, with their records.
-- Their PINs are 7 and the staff id (7107 for Grace Whitfield), printed at
-- start as the others are. Two have left: Ryan Lowe and Sofia Marin.
CREATE TEMP TABLE NewTeam (
  StaffID INTEGER, Title TEXT, Forename TEXT, Surname TEXT, RoleKey TEXT, Role TEXT, Category TEXT,
  Senior INTEGER, Kitchen INTEGER, Admin INTEGER, Medication INTEGER, Active INTEGER, StartedDaysAgo INTEGER,
  Street TEXT, Town TEXT, PostCode TEXT, BornOn TEXT, Hours REAL, RotaOrder INTEGER, Notes TEXT
);

INSERT INTO NewTeam VALUES
  (107, 'Mrs', 'Grace', 'Whitfield', 'senior', 'Senior Carer', 'Care Staff', 1, 0, 0, 1, 1, 1830,
   '5 Beech Avenue', 'Hollybrook', 'HB2 3RF', '14/02/1982', 37.5, 2, 'Team leader, Rowan'),
  (108, 'Mr', 'Tomasz', 'Nowak', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 420,
   '31 Kiln Street', 'Hollybrook', 'HB1 6TW', '03/09/1994', 37.5, 4, ''),
  (109, 'Ms', 'Chloe', 'Barnes', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 210,
   'Flat 2, 18 Quay Road', 'Fernley', 'HB4 1AN', '27/06/2001', 30, 5, 'Studying for her level 3'),
  (110, 'Mr', 'Joseph', 'Mensah', 'carer', 'Night Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 960,
   '12 Ashby Close', 'Hollybrook', 'HB3 8LE', '11/12/1987', 36, 6, 'Nights only'),
  (111, 'Mrs', 'Linda', 'Carver', 'senior', 'Night Senior Carer', 'Care Staff', 1, 0, 0, 1, 1, 2650,
   '44 Meadow Way', 'Stanwell', 'HB6 2PQ', '19/04/1969', 36, 7, 'Nights only'),
  (112, 'Miss', 'Hannah', 'Price', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 95,
   '7 Orchard Row', 'Hollybrook', 'HB2 9JD', '08/01/2003', 24, 8, 'Weekends and holidays'),
  (113, 'Mr', 'Aaron', 'Fletcher', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 540,
   '90 Long Lane', 'Fernley', 'HB4 5GG', '22/10/1991', 37.5, 9, ''),
  (114, 'Mrs', 'Fatima', 'Begum', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 1220,
   '16 Hawthorn Road', 'Hollybrook', 'HB1 3DU', '30/05/1985', 30, 10, 'School hours'),
  (115, 'Mr', 'Kieran', 'Doyle', 'senior', 'Senior Carer', 'Care Staff', 1, 0, 0, 1, 1, 1460,
   '2 Well Street', 'Stanwell', 'HB6 7KA', '02/03/1986', 40, 11, 'Team leader, Willow nights'),
  (116, 'Ms', 'Abigail', 'Turner', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 300,
   '23 Church Street', 'Hollybrook', 'HB1 4AB', '17/07/1998', 37.5, 12, ''),
  (117, 'Mr', 'Samuel', 'Adeyemi', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 75,
   '61 Mill Lane', 'Hollybrook', 'HB1 2LS', '09/11/1999', 37.5, 13, 'Induction under way'),
  (118, 'Mrs', 'Rachel', 'Gibbs', 'senior', 'Registered Nurse', 'Nursing Staff', 1, 0, 0, 1, 1, 2100,
   'Rose Cottage, Green Lane', 'Fernley', 'HB4 8QT', '25/08/1975', 37.5, 1, 'Clinical lead'),
  (119, 'Mr', 'Oluwaseun', 'Bello', 'senior', 'Registered Nurse', 'Nursing Staff', 1, 0, 0, 1, 1, 690,
   '8 Station Road', 'Hollybrook', 'HB3 1RS', '13/03/1984', 36, 14, 'Nights, alternate weeks'),
  (120, 'Mrs', 'Joanne', 'Hughes', 'senior', 'Deputy Manager', 'Management', 1, 0, 1, 1, 1, 2890,
   '19 The Crescent', 'Stanwell', 'HB6 4WX', '06/06/1973', 40, 0, 'Deputy manager'),
  (121, 'Mr', 'Peter', 'Lang', 'kitchen', 'Head Cook', 'Kitchen Staff', 0, 1, 0, 0, 1, 3120,
   '4 Bakehouse Yard', 'Hollybrook', 'HB2 1CC', '28/02/1970', 40, 20, 'Menus and orders'),
  (122, 'Ms', 'Erin', 'Walsh', 'kitchen', 'Cook', 'Kitchen Staff', 0, 1, 0, 0, 1, 610,
   '37 Tanner Street', 'Fernley', 'HB4 2EE', '15/09/1990', 30, 21, 'Weekend cook'),
  (123, 'Mr', 'Dev', 'Sharma', 'kitchen', 'Kitchen Assistant', 'Kitchen Staff', 0, 0, 0, 0, 1, 180,
   '10 Brook Street', 'Hollybrook', 'HB1 9NP', '21/04/2000', 25, 22, ''),
  (124, 'Mrs', 'Carol', 'Benson', 'carer', 'Housekeeper', 'Domestic Staff', 0, 0, 0, 0, 1, 2400,
   '55 Park View', 'Hollybrook', 'HB3 6YY', '12/12/1966', 35, 30, 'Laundry and housekeeping'),
  (125, 'Ms', 'Monika', 'Zielinska', 'carer', 'Domestic Assistant', 'Domestic Staff', 0, 0, 0, 0, 1, 820,
   '3 Lime Walk', 'Stanwell', 'HB6 3HJ', '01/10/1989', 30, 31, ''),
  (126, 'Mr', 'Gary', 'Pearce', 'carer', 'Maintenance Officer', 'Domestic Staff', 0, 0, 0, 0, 1, 1700,
   '29 Forge Lane', 'Hollybrook', 'HB2 7MM', '18/05/1972', 37.5, 32, 'Fire checks on Mondays'),
  (127, 'Mrs', 'Yvonne', 'Clarke', 'carer', 'Activities Coordinator', 'Activities', 0, 0, 0, 0, 1, 1330,
   '14 Vicarage Road', 'Fernley', 'HB4 6BB', '24/01/1978', 30, 33, 'Outings on Thursdays'),
  (128, 'Miss', 'Lily', 'Osborne', 'carer', 'Activities Assistant', 'Activities', 0, 0, 0, 0, 1, 150,
   '6 Harbour Mews', 'Hollybrook', 'HB1 8QQ', '05/08/2002', 20, 34, ''),
  (129, 'Mrs', 'Sandra', 'Kaur', 'admin', 'Administrator', 'Management', 0, 0, 1, 0, 1, 2010,
   '40 High Street', 'Hollybrook', 'HB1 1AA', '09/09/1976', 30, 40, 'Payroll and rotas'),
  (130, 'Mr', 'Ben', 'Hartley', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 360,
   '71 Moor Road', 'Stanwell', 'HB6 5SD', '16/02/1996', 37.5, 15, ''),
  (131, 'Ms', 'Amara', 'Okonkwo', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 1, 1, 880,
   '9 Cedar Drive', 'Hollybrook', 'HB2 4FP', '29/03/1993', 37.5, 16, 'Medication trained'),
  (132, 'Mrs', 'Patricia', 'Moss', 'carer', 'Night Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 2750,
   '33 Willow Bank', 'Fernley', 'HB4 3JJ', '07/07/1968', 30, 17, 'Nights only'),
  (133, 'Mr', 'Luca', 'Romano', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 45,
   '2 Chapel Court', 'Hollybrook', 'HB1 5TT', '20/11/2004', 37.5, 18, 'Induction under way'),
  (134, 'Ms', 'Nadia', 'Haddad', 'senior', 'Senior Carer', 'Care Staff', 1, 0, 0, 1, 1, 1010,
   '58 Sycamore Rise', 'Stanwell', 'HB6 8UV', '11/05/1983', 37.5, 3, 'Team leader, Cedar'),
  (135, 'Mr', 'Harry', 'Wilkins', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 250,
   '12 Fenwick Terrace', 'Hollybrook', 'HB3 2ZA', '04/04/1997', 24, 19, ''),
  (136, 'Mrs', 'Janet', 'Ellis', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 3500,
   '27 Elm Grove', 'Fernley', 'HB4 9XX', '23/12/1964', 30, 23, 'Longest serving carer'),
  (137, 'Mr', 'Michael', 'Chen', 'senior', 'Registered Nurse', 'Nursing Staff', 1, 0, 0, 1, 1, 400,
   '15 Abbey Road', 'Hollybrook', 'HB2 2RR', '14/10/1988', 24, 24, 'Bank nurse'),
  (138, 'Miss', 'Zara', 'Ahmed', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 1, 120,
   '81 Queens Road', 'Hollybrook', 'HB1 7HH', '18/06/2002', 30, 25, ''),
  (139, 'Mr', 'Ryan', 'Lowe', 'carer', 'Care Assistant', 'Care Staff', 0, 0, 0, 0, 0, 1400,
   '6 Nursery Lane', 'Stanwell', 'HB6 1LL', '02/02/1992', 37.5, 26, 'Left to study nursing'),
  (140, 'Ms', 'Sofia', 'Marin', 'kitchen', 'Kitchen Assistant', 'Kitchen Staff', 0, 0, 0, 0, 0, 900,
   '44 Dock Street', 'Fernley', 'HB4 4DD', '26/09/1995', 20, 27, 'Moved away');

INSERT INTO Staff (StaffID, Name, RoleKey, Role, PIN, FobCode, StaffGUID, AdminFlag, SeniorFlag, KitchenFlag,
                   BasicCareFlag, AgencyUser, CompanyName, Active, StartedOn)
SELECT StaffID, Forename || ' ' || Surname, RoleKey, Role, '7' || StaffID, 'HBH-FOB-T' || StaffID || 'K',
       printf('%08x-1a2b-4c3d-8e4f-%012d', StaffID * 2654435761 % 4294967296, StaffID), Admin, Senior, Kitchen,
       CASE WHEN RoleKey = 'kitchen' AND Kitchen = 0 THEN 0 ELSE 1 END, 0, 'Hollybrook House', Active,
       date('now', 'localtime', '-' || StartedDaysAgo || ' days')
FROM NewTeam;

INSERT INTO StaffRecord (StaffID, Title, Forename, Surname, Category, Address1, Address2, PostCode, Tel1, Email,
                         BornOn, NINumber, RotaOrder, MedicationFlag, EmailCopy, ContractedHours, RotaNotes, OnRota,
                         LeftOn)
SELECT StaffID, Title, Forename, Surname, Category, Street, Town, PostCode, '07700 8' || printf('%05d', StaffID * 37),
       lower(Forename) || '.' || lower(Surname) || '@hollybrook.example', BornOn,
       'QQ' || printf('%06d', StaffID * 4111 % 1000000) || substr('ABCD', StaffID % 4 + 1, 1), RotaOrder,
       Medication, StaffID % 3 = 0, Hours, Notes, Active,
       CASE WHEN Active = 1 THEN ' ' ELSE strftime('%d/%m/%Y', 'now', 'localtime', '-' || (StaffID - 100) || ' days')
       END
FROM NewTeam;

-- Most of the team answered the face-matching consent when it came in.
INSERT INTO StaffConsent (StaffID, ConsentName, Consented, AnsweredOn)
SELECT StaffID, 'FaceMatch_NeedConsent', StaffID % 5 <> 0, date('now', 'localtime', '-' || (StaffID % 60 + 10) || ' days')
FROM NewTeam WHERE Active = 1 AND StaffID % 4 <> 1;

DROP TABLE NewTeam;

-- The office administrator signs in to the administration as the home
-- manager does, with a password of her own.
UPDATE Staff SET AdminPassword = 'Kaur!Office26' WHERE StaffID = 129;

-- The consents the home asks of its staff, as it words them.
CREATE TABLE StaffConsentText (
  ConsentName TEXT PRIMARY KEY,
  Title TEXT NOT NULL,
  Wording TEXT NOT NULL
);

INSERT INTO StaffConsentText (ConsentName, Title, Wording) VALUES
  ('FaceMatch_NeedConsent', 'Signing in with your face',
   'Hollybrook House can sign you in and out by matching a photo taken at the face terminal against your staff '
   || 'file photo. The photos are kept on the home''s own server, are used only to confirm who is signing in, and '
   || 'are deleted when you leave. If you disagree you will be asked for your PIN at every sign-in instead, and '
   || 'nothing else changes. You can change your answer at any time by asking the home manager.');
