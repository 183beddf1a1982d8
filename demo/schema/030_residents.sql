-- The people who live at the home, and one who is staying from a sister home.
-- Every screen that names a resident reads this table; an area that records
-- something for a resident keeps its own table keyed by ClientID.
--
-- Status: 1 lives here now, 0 has left or died (historic), 2 is a resident of
-- another site staying here. The fob of a resident reads the site's QR
-- security prefix, ";" and the client id (e.g. "HBH-;7").

INSERT INTO Site (SiteID, SiteCode, SiteGUID, Name) VALUES
  (2, 'SIT-LARCH', '9a4e2c71-5d3b-4f86-b0c9-1e7a6d2f4b58', 'Larchfield Lodge');

CREATE TABLE CareServiceGroup (
  CSGID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL
);

INSERT INTO CareServiceGroup (CSGID, Name) VALUES
  (1, 'Residential'),
  (2, 'Nursing'),
  (3, 'Memory Care');

CREATE TABLE Resident (
  ClientID INTEGER PRIMARY KEY,
  ClientGUID TEXT NOT NULL UNIQUE,
  SiteID INTEGER NOT NULL REFERENCES Site (SiteID),
  Forename TEXT NOT NULL,
  Surname TEXT NOT NULL,
  KnownAs TEXT NOT NULL,
  Sex TEXT NOT NULL,             -- 'Female' or 'Male'
  BornOn TEXT NOT NULL,
  AdmittedOn TEXT NOT NULL,
  Status INTEGER NOT NULL,       -- 1 here, 0 historic, 2 visiting from another site
  ResidentType TEXT NOT NULL,    -- '1' permanent, '2' respite, '3' day care, '4' community (has an address)
  CSGID INTEGER NOT NULL REFERENCES CareServiceGroup (CSGID),
  RoomNumber TEXT NOT NULL,
  RoomSuffix TEXT NOT NULL,      -- the location, e.g. 'Rowan Wing'
  RoomSuffix2 TEXT NOT NULL,     -- the room's suffix, e.g. 'a'
  NHSNumber TEXT NOT NULL,
  DNR INTEGER NOT NULL DEFAULT 0,
  LeftOn TEXT,
  EndReason TEXT NOT NULL DEFAULT ''
);

INSERT INTO Resident (ClientID, ClientGUID, SiteID, Forename, Surname, KnownAs, Sex, BornOn, AdmittedOn, Status,
                      ResidentType, CSGID, RoomNumber, RoomSuffix, RoomSuffix2, NHSNumber, DNR, LeftOn, EndReason)
VALUES
  (7, '5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17', 1, 'Edith', 'Carr', 'Edie', 'Female',
   date('now', 'localtime', '-87 years', '-41 days'), date('now', 'localtime', '-3 years', '-40 days'), 1, '1', 1,
   '4', 'Rowan Wing', '', '943 476 5919', 1, NULL, ''),
  (12, '6f1c8d2b-a4e3-4071-9b26-d3e5f7091b28', 1, 'Walter', 'Fenn', 'Walt', 'Male',
   date('now', 'localtime', '-91 years', '+112 days'), date('now', 'localtime', '-2 years', '-100 days'), 1, '1', 2,
   '9', 'Rowan Wing', '', '485 777 3456', 0, NULL, ''),
  (15, '70d9e3c4-b5f4-4182-ac37-e4f6081a2c39', 1, 'Ivy', 'Marchetti', 'Ivy', 'Female',
   date('now', 'localtime', '-79 years', '-200 days'), date('now', 'localtime', '-1 years', '-12 days'), 1, '1', 3,
   '2', 'Willow Wing', '', '401 023 2137', 0, NULL, ''),
  (10, '81eaf4d5-c605-4293-bd48-f507192b3d4a', 1, 'Frank', 'Whitlow', 'Frank', 'Male',
   date('now', 'localtime', '-84 years', '-9 days'), date('now', 'localtime', '-4 years'), 0, '1', 1,
   '11', 'Rowan Wing', '', '733 645 1200', 0, date('now', 'localtime', '-60 days'), 'Moved closer to family'),
  (16, '1c2b3a4d-5e6f-4a70-8b81-92a3b4c5d616', 1, 'Margaret', 'Ashworth', 'Peggy', 'Female',
   date('now', 'localtime', '-92 years', '-17 days'), date('now', 'localtime', '-5 years', '-3 days'), 1, '1', 2,
   '1', 'Rowan Wing', '', '612 884 0932', 1, NULL, ''),
  (17, '2d3c4b5e-6f70-4b81-9c92-a3b4c5d6e717', 1, 'Harold', 'Pennington', 'Harry', 'Male',
   date('now', 'localtime', '-88 years', '+63 days'), date('now', 'localtime', '-2 years', '-201 days'), 1, '1', 1,
   '3', 'Rowan Wing', '', '534 201 7788', 0, NULL, ''),
  (18, '3e4d5c6f-7081-4c92-8da3-b4c5d6e7f818', 1, 'Doris', 'Okonkwo', 'Doris', 'Female',
   date('now', 'localtime', '-85 years', '-120 days'), date('now', 'localtime', '-1 years', '-250 days'), 1, '1', 3,
   '5', 'Willow Wing', '', '702 556 1843', 0, NULL, ''),
  (19, '4f5e6d70-8192-4da3-9eb4-c5d6e7f80919', 1, 'Arthur', 'Bellamy', 'Arthur', 'Male',
   date('now', 'localtime', '-90 years', '-5 days'), date('now', 'localtime', '-3 years', '-77 days'), 1, '1', 2,
   '6', 'Rowan Wing', '', '387 940 2261', 1, NULL, ''),
  (20, '50617e81-92a3-4eb4-afc5-d6e7f8091a20', 1, 'Joan', 'Thistlewood', 'Joanie', 'Female',
   date('now', 'localtime', '-83 years', '-300 days'), date('now', 'localtime', '-200 days'), 1, '2', 1,
   '7', 'Rowan Wing', 'a', '915 332 6074', 0, NULL, ''),
  (21, '61728f92-a3b4-4fc5-b0d6-e7f8091a2b21', 1, 'Reginald', 'Moss', 'Reg', 'Male',
   date('now', 'localtime', '-86 years', '-33 days'), date('now', 'localtime', '-1 years', '-3 days'), 1, '1', 3,
   '8', 'Willow Wing', '', '448 617 9025', 0, NULL, ''),
  (22, '728390a3-b4c5-40d6-81e7-f8091a2b3c22', 1, 'Beatrice', 'Lindqvist', 'Bea', 'Female',
   date('now', 'localtime', '-94 years', '+20 days'), date('now', 'localtime', '-6 years', '-150 days'), 1, '1', 2,
   '10', 'Rowan Wing', '', '860 174 3392', 1, NULL, ''),
  (23, '8394a1b4-c5d6-41e7-92f8-091a2b3c4d23', 1, 'Stanley', 'Achebe', 'Stan', 'Male',
   date('now', 'localtime', '-81 years', '-88 days'), date('now', 'localtime', '-320 days'), 1, '1', 1,
   '12', 'Rowan Wing', '', '276 503 8814', 0, NULL, ''),
  (24, '94a5b2c5-d6e7-42f8-a309-1a2b3c4d5e24', 1, 'Gladys', 'Featherstone', 'Glad', 'Female',
   date('now', 'localtime', '-96 years', '-250 days'), date('now', 'localtime', '-7 years', '-30 days'), 1, '1', 2,
   '14', 'Rowan Wing', '', '591 228 4470', 1, NULL, ''),
  (25, 'a5b6c3d6-e7f8-4309-b41a-2b3c4d5e6f25', 1, 'Cyril', 'Ramsbottom', 'Cyril', 'Male',
   date('now', 'localtime', '-89 years', '-14 days'), date('now', 'localtime', '-2 years', '-15 days'), 1, '1', 3,
   '9', 'Willow Wing', '', '334 781 5096', 0, NULL, ''),
  (26, 'b6c7d4e7-f809-441a-852b-3c4d5e6f7026', 1, 'Winifred', 'Osei', 'Winnie', 'Female',
   date('now', 'localtime', '-80 years', '-190 days'), date('now', 'localtime', '-90 days'), 1, '1', 1,
   '15', 'Rowan Wing', '', '727 049 6618', 0, NULL, ''),
  (27, 'c7d8e5f8-091a-452b-963c-4d5e6f708127', 1, 'Albert', 'Nakamura', 'Bert', 'Male',
   date('now', 'localtime', '-87 years', '-222 days'), date('now', 'localtime', '-4 years', '-111 days'), 1, '1', 2,
   '16', 'Rowan Wing', '', '153 962 4407', 0, NULL, ''),
  (28, 'd8e9f609-1a2b-463c-a74d-5e6f70819228', 1, 'Maureen', 'Delaney', 'Mo', 'Female',
   date('now', 'localtime', '-78 years', '-66 days'), date('now', 'localtime', '-45 days'), 1, '2', 3,
   '11', 'Willow Wing', 'b', '688 315 2279', 0, NULL, ''),
  (29, 'e9fa071a-2b3c-474d-b85e-6f708192a329', 1, 'Leonard', 'Whitcombe', 'Len', 'Male',
   date('now', 'localtime', '-93 years', '-3 days'), date('now', 'localtime', '-5 years', '-240 days'), 1, '1', 2,
   '17', 'Rowan Wing', '', '419 870 3365', 1, NULL, ''),
  (30, 'fa0b182b-3c4d-485e-896f-708192a3b430', 1, 'Evelyn', 'Sutcliffe', 'Evie', 'Female',
   date('now', 'localtime', '-84 years', '-140 days'), date('now', 'localtime', '-1 years', '-330 days'), 1, '1', 1,
   '18', 'Rowan Wing', '', '905 641 1782', 0, NULL, ''),
  (31, '0b1c293c-4d5e-496f-9a70-8192a3b4c531', 1, 'Norman', 'Abernethy', 'Norm', 'Male',
   date('now', 'localtime', '-82 years', '-95 days'), date('now', 'localtime', '-150 days'), 1, '1', 3,
   '12', 'Willow Wing', '', '262 418 9950', 0, NULL, ''),
  (32, '1c2d3a4d-5e6f-4a70-8b81-92a3b4c5d632', 1, 'Phyllis', 'Greenhalgh', 'Phyl', 'Female',
   date('now', 'localtime', '-97 years', '-44 days'), date('now', 'localtime', '-8 years', '-60 days'), 1, '1', 2,
   '19', 'Rowan Wing', '', '570 936 2143', 1, NULL, ''),
  (33, '2d3e4b5e-6f70-4b81-9c92-a3b4c5d6e733', 1, 'Kenneth', 'Oduya', 'Ken', 'Male',
   date('now', 'localtime', '-76 years', '-12 days'), date('now', 'localtime', '-30 days'), 1, '3', 1,
   '20', 'Rowan Wing', '', '841 207 6639', 0, NULL, ''),
  (34, '3e4f5c6f-7081-4c92-8da3-b4c5d6e7f834', 1, 'Dorothy', 'Pemberton-Hale', 'Dot', 'Female',
   date('now', 'localtime', '-90 years', '-280 days'), date('now', 'localtime', '-3 years', '-190 days'), 1, '1', 3,
   '14', 'Willow Wing', '', '396 552 0187', 0, NULL, ''),
  (35, '4f506d70-8192-4da3-9eb4-c5d6e7f80935', 1, 'Clifford', 'Hargreaves', 'Cliff', 'Male',
   date('now', 'localtime', '-85 years', '-175 days'), date('now', 'localtime', '-2 years', '-280 days'), 1, '1', 1,
   '21', 'Rowan Wing', '', '627 093 4418', 0, NULL, ''),
  (36, '50617e81-92a3-4eb4-afc5-d6e7f8091a36', 1, 'Rose', 'Abernathy', 'Rosie', 'Female',
   date('now', 'localtime', '-88 years', '-1 days'), date('now', 'localtime', '-5 years'), 0, '1', 2,
   '13', 'Rowan Wing', '', '714 380 2256', 1, date('now', 'localtime', '-21 days'), 'Died peacefully'),
  (37, '61728f92-a3b4-4fc5-b0d6-e7f8091a2b37', 2, 'Thomas', 'Greaves', 'Tom', 'Male',
   date('now', 'localtime', '-82 years', '-58 days'), date('now', 'localtime', '-9 days'), 2, '2', 1,
   '22', 'Rowan Wing', '', '483 119 6702', 0, NULL, '');

-- How screens name a resident: the full name, and the room as a carer says it.
CREATE VIEW ResidentCard AS
SELECT r.ClientID, r.ClientGUID, r.Forename || ' ' || r.Surname AS Name,
       'Room ' || r.RoomNumber || r.RoomSuffix2 || CASE WHEN r.RoomSuffix = '' THEN '' ELSE ', ' || r.RoomSuffix END
         AS Room,
       r.Status, r.SiteID, s.Name AS SiteName, s.SiteGUID, r.CSGID, r.Sex
FROM Resident r JOIN Site s ON s.SiteID = r.SiteID;
