-- The visitor book at the front door: the kinds of visitor it offers, the
-- visitors it knows, and each visit from signing in to signing out, with the
-- residents a visitor came to see.
--
-- Friends and relatives (type 1) are not listed by name at the kiosk: they sign
-- in with their initials and a four-digit visitor PIN. Other kinds list their
-- registered visitors as tiles. A kind with no picture is kept by the home
-- but not offered at the kiosk.
INSERT INTO SiteSetting (Name, Value) VALUES
  ('Company Name', 'Hollybrook House'),
  ('vBook_ShowCarReg', '1');

INSERT INTO CommentList (ListName, Position, Text) VALUES
  ('VisitorVaccinations', 1, 'Fully vaccinated'),
  ('VisitorVaccinations', 2, 'Partly vaccinated'),
  ('VisitorVaccinations', 3, 'Prefer not to say');

-- SurveyID: the survey a visitor of this kind is asked to answer on leaving
-- (0 for none).
CREATE TABLE VisitType (
  VisitTypeID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Position INTEGER NOT NULL,
  Picture TEXT NOT NULL,
  SurveyID INTEGER NOT NULL DEFAULT 0
);

INSERT INTO VisitType (VisitTypeID, Name, Position, Picture, SurveyID) VALUES
  (1, 'Friend or Relative', 1, 'vbookFamily.png', 1),
  (2, 'Healthcare Professional', 2, 'vbookProfessional.png', 0),
  (3, 'Contractor', 3, 'vbookContractor.png', 0),
  (4, 'Other Visitor', 4, 'vbookOther.png', 0),
  (5, 'Delivery Driver', 5, '', 0);

-- Listed: shown as a tile among the visitors of their kind.
CREATE TABLE Visitor (
  VisitorID INTEGER PRIMARY KEY,
  VisitTypeID INTEGER NOT NULL REFERENCES VisitType (VisitTypeID),
  FirstName TEXT NOT NULL,
  Surname TEXT NOT NULL,
  CarReg TEXT NOT NULL DEFAULT '',
  Pin TEXT NOT NULL DEFAULT '',
  Vaccination TEXT NOT NULL DEFAULT '',
  Listed INTEGER NOT NULL
);

INSERT INTO Visitor (VisitorID, VisitTypeID, FirstName, Surname, CarReg, Pin, Vaccination, Listed) VALUES
  (1, 1, 'Susan', 'Carr', 'YK19 HBD', '2468', 'Fully vaccinated', 0),
  (2, 1, 'Peter', 'Fenn', '', '1357', '', 0),
  (3, 1, 'Grace', 'Marchetti', 'LS70 GMA', '8024', 'Fully vaccinated', 0),
  (4, 2, 'Dr Helen', 'Price', 'HP66 GPS', '', '', 1),
  (5, 2, 'Nurse Tom', 'Okafor', '', '', '', 1),
  (6, 2, 'Ruth', 'Bannister', 'RB21 POD', '', '', 1),
  (7, 3, 'Dean', 'Whitaker', 'DW68 FIX', '', '', 1),
  (8, 3, 'Lena', 'Novak', 'LN20 LFT', '', '', 1);

CREATE TABLE Visit (
  VisitID INTEGER PRIMARY KEY,
  VisitorID INTEGER NOT NULL REFERENCES Visitor (VisitorID),
  VisitTypeID INTEGER NOT NULL REFERENCES VisitType (VisitTypeID),
  CarReg TEXT NOT NULL DEFAULT '',
  SignedInAt TEXT NOT NULL,
  SignedOutAt TEXT
);

CREATE TABLE VisitResident (
  VisitID INTEGER NOT NULL REFERENCES Visit (VisitID),
  Position INTEGER NOT NULL,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  PRIMARY KEY (VisitID, Position)
);

-- Who is in the building now: Grace Marchetti with her mother Ivy, the GP
-- and a contractor, each since a time of the working day; when today has not
-- come to that time yet, the visit was yesterday's and has ended. And two
-- visits of yesterday, signed out: Susan Carr's to her mother Edith (so that
-- she signs in at the kiosk as a returning visitor) and Peter Fenn's.
WITH Today(VisitID, VisitorID, VisitTypeID, CarReg, At, Minutes) AS (
  VALUES (1, 3, 1, 'LS70 GMA', '11:20', 70), (2, 4, 2, 'HP66 GPS', '12:35', 25), (3, 7, 3, 'DW68 FIX', '09:40', 150)),
Placed AS (
  SELECT *, time('now', 'localtime') < At AS Yesterday,
         datetime(date('now', 'localtime', CASE WHEN time('now', 'localtime') < At THEN '-1 days' ELSE '+0 days' END)
                  || ' ' || At) AS SignedInAt
  FROM Today)
INSERT INTO Visit (VisitID, VisitorID, VisitTypeID, CarReg, SignedInAt, SignedOutAt)
SELECT VisitID, VisitorID, VisitTypeID, CarReg, SignedInAt,
       CASE WHEN Yesterday THEN datetime(SignedInAt, '+' || Minutes || ' minutes') END
FROM Placed ORDER BY VisitID;

INSERT INTO Visit (VisitID, VisitorID, VisitTypeID, CarReg, SignedInAt, SignedOutAt) VALUES
  (4, 2, 1, '-', datetime(date('now', 'localtime', '-1 days') || ' 14:10'),
   datetime(date('now', 'localtime', '-1 days') || ' 15:05')),
  (5, 1, 1, 'YK19 HBD', datetime(date('now', 'localtime', '-1 days') || ' 10:30'),
   datetime(date('now', 'localtime', '-1 days') || ' 11:45'));

INSERT INTO VisitResident (VisitID, Position, ClientID) VALUES
  (1, 1, 15),
  (4, 1, 12),
  (5, 1, 7);

-- The logo the kiosk shows in its circle.
INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt) VALUES
  ('VBookLogo', '1', '0', '', '1', 'SIT-DEMO', 'Office PC', 'image/svg+xml',
   CAST('<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240"><rect width="240" height="240" fill="#FFFFFF"/><g transform="translate(120 100)"><path d="M0 0 C-12 -10 -26 -8 -40 -24 C-36 -36 -42 -42 -52 -44 C-42 -52 -32 -46 -26 -52 C-16 -42 -8 -24 0 0 z" fill="#166534"/><path d="M0 0 C12 -10 26 -8 40 -24 C36 -36 42 -42 52 -44 C42 -52 32 -46 26 -52 C16 -42 8 -24 0 0 z" fill="#15803D"/><circle cx="-9" cy="6" r="9" fill="#B91C1C"/><circle cx="9" cy="6" r="9" fill="#DC2626"/><circle cx="0" cy="-8" r="9" fill="#B91C1C"/></g><text x="120" y="166" font-family="Arial" font-size="26" font-weight="bold" fill="#14532D" text-anchor="middle">Hollybrook</text><text x="120" y="194" font-family="Arial" font-size="20" fill="#14532D" text-anchor="middle">House</text></svg>' AS BLOB),
   datetime('now', 'localtime', '-200 days'));
