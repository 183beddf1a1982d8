-- Choosing residents: the kinds of record the home monitors, who is
-- monitored for each (a monitoring instance per resident and kind), the
-- staff records of the sister home, the residents' task counts shown on the
-- picture grids, and what the bulk picture screen reads and saves.

-- A kind of record. QRRequired 1: the resident's fob must be scanned.
-- PerPerson 1: every active resident counts, and a row's first field is the
-- client id; otherwise only residents with a MonitoringInstance count.
CREATE TABLE MonitoringKind (
  Code TEXT PRIMARY KEY,
  Name TEXT NOT NULL,
  QRRequired INTEGER NOT NULL DEFAULT 0,
  PerPerson INTEGER NOT NULL DEFAULT 0
);

INSERT INTO MonitoringKind (Code, Name, QRRequired, PerPerson) VALUES
  ('FL', 'Fluid Intake', 0, 0),
  ('CO', 'Catheter Output', 0, 0),
  ('FI', 'Food Intake', 0, 0),
  ('WE', 'Weight', 0, 0),
  ('BE', 'Behaviour', 0, 0),
  ('BC', 'Bowel Movements', 0, 0),
  ('IC', 'Intensive Care Checks', 1, 0),
  ('AM', 'Air Mattress Checks', 1, 0),
  ('OB', 'Observations', 0, 0),
  ('CR', 'Care Review', 0, 0),
  ('MA', 'MUST Assessment', 0, 0),
  ('WL', 'Waterlow', 0, 0),
  ('RL', 'Waterlow', 0, 0),
  ('PA', 'Pain Assessment', 0, 0),
  ('AB', 'ABC Behaviour Chart', 0, 0),
  ('NW', 'NEWS2', 0, 0),
  ('CV', 'COVID-19 Check', 0, 0),
  ('31', 'Oral Health Check', 0, 0),
  ('42', 'Falls Diary', 0, 0),
  ('ZR', 'Risk Assessment', 0, 1),
  ('RI', 'Bed Rail Risk Assessment', 0, 1),
  ('PE', 'Personal Emergency Evacuation Plan', 0, 1),
  ('MH', 'Manual Handling Risk Assessment', 0, 1),
  ('FR', 'Falls Risk Assessment', 0, 1),
  ('GR', 'General Risk Assessment', 0, 1),
  ('MR', 'Medication Risk Assessment', 0, 1),
  ('BR', 'Burns and Scalds Risk Assessment', 0, 1),
  ('Medical', 'Professional Visit', 0, 1),
  ('CA', 'Mental Capacity Assessment', 0, 1),
  ('ME', 'Meal Choice', 0, 1),
  ('Health', 'Health Issue', 0, 1),
  ('CON', 'Consent', 0, 1),
  ('RPIC', 'Resident Picture', 0, 1),
  ('RLE', 'Resident Leaving', 0, 1),
  ('RLD', 'Resident Death', 0, 1),
  ('SV', 'Resident Survey', 0, 1);

-- One resident monitored for one kind. LastBy is a staff id, or NULL while
-- nothing has been recorded; LastAt the time of the last record.
CREATE TABLE MonitoringInstance (
  MCID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Code TEXT NOT NULL REFERENCES MonitoringKind (Code),
  LastBy INTEGER REFERENCES Staff (StaffID),
  LastAt TEXT,
  UNIQUE (ClientID, Code)
);

-- Everyone who lives here (and the visitor) is on fluids, bowels, weight,
-- Waterlow, observations, pain and care review; the other kinds follow the
-- person's needs. Ids run kind by kind, so that each reads as a record id.
CREATE TABLE MonitoringBase (
  Code TEXT PRIMARY KEY REFERENCES MonitoringKind (Code),
  Base INTEGER NOT NULL UNIQUE,
  Who TEXT NOT NULL  -- 'all': every resident, also one admitted later
);

INSERT INTO MonitoringBase (Code, Base, Who) VALUES ('FL', 1000, 'all'), ('BC', 2000, 'all'), ('WE', 3000, 'all'), ('WL', 4000, 'all'),
         ('OB', 5000, 'all'), ('PA', 6000, 'all'), ('CR', 7000, 'all'), ('FI', 8000, 'all'),
         ('MA', 9000, 'all'), ('NW', 10000, 'all'), ('RL', 11000, 'nursing'), ('AM', 12000, 'nursing'),
         ('CO', 13000, 'catheter'), ('IC', 14000, 'intensive'), ('BE', 15000, 'memory'),
         ('AB', 16000, 'memory'), ('CV', 17000, 'all'), ('31', 18000, 'all'), ('42', 19000, 'falls');

WITH Monitored (Code, Base, Who) AS (SELECT Code, Base, Who FROM MonitoringBase)
INSERT INTO MonitoringInstance (MCID, ClientID, Code, LastBy, LastAt)
SELECT m.Base + r.ClientID, r.ClientID, m.Code,
       -- About one in seven has nothing recorded yet; the rest were done
       -- by one of the care staff within the last day.
       CASE WHEN (r.ClientID * 3 + m.Base / 1000) % 7 = 0 THEN NULL
            ELSE CASE (r.ClientID + m.Base / 1000) % 4 WHEN 0 THEN 101 WHEN 1 THEN 102 WHEN 2 THEN 104
                 ELSE 105 END END,
       datetime('now', 'localtime', '-' || ((r.ClientID * 53 + m.Base / 10) % 1380 + 15) || ' minutes')
FROM Monitored m JOIN Resident r ON r.Status IN (1, 2)
WHERE m.Who = 'all'
   OR (m.Who = 'nursing' AND r.CSGID = 2)
   OR (m.Who = 'memory' AND r.CSGID = 3)
   OR (m.Who = 'catheter' AND r.ClientID IN (12, 19, 29))
   OR (m.Who = 'intensive' AND r.ClientID IN (16, 22, 32))
   OR (m.Who = 'falls' AND r.ClientID IN (7, 17, 24, 27, 34));

-- The staff records of the sister home: the same people under that site's
-- staff numbers. Whoever has no row here cannot work on its residents.
CREATE TABLE SiteStaff (
  SiteID INTEGER NOT NULL REFERENCES Site (SiteID),
  StaffGUID TEXT NOT NULL,
  StaffIndex INTEGER NOT NULL,
  PRIMARY KEY (SiteID, StaffGUID)
);

INSERT INTO SiteStaff (SiteID, StaffGUID, StaffIndex)
SELECT 1, StaffGUID, StaffID FROM Staff;
INSERT INTO SiteStaff (SiteID, StaffGUID, StaffIndex)
SELECT 2, StaffGUID, StaffID + 2000 FROM Staff WHERE StaffID IN (101, 102, 104);

-- Outstanding and overdue tasks per resident, and who each carer looks
-- after this shift, as the picture grids show them.
CREATE TABLE ResidentTaskCount (
  ClientID INTEGER PRIMARY KEY REFERENCES Resident (ClientID),
  Outstanding INTEGER NOT NULL,
  Urgent INTEGER NOT NULL
);

INSERT INTO ResidentTaskCount (ClientID, Outstanding, Urgent)
SELECT ClientID, (ClientID * 5) % 4, CASE WHEN ClientID % 6 = 1 THEN 1 + ClientID % 3 ELSE 0 END
FROM Resident WHERE Status IN (1, 2);

CREATE TABLE StaffAllocation (
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  PRIMARY KEY (StaffID, ClientID)
);

INSERT INTO StaffAllocation (StaffID, ClientID)
SELECT 101, ClientID FROM Resident WHERE Status IN (1, 2) AND RoomSuffix = 'Rowan Wing' AND ClientID % 2 = 1;
INSERT INTO StaffAllocation (StaffID, ClientID)
SELECT 102, ClientID FROM Resident WHERE Status IN (1, 2) AND RoomSuffix = 'Willow Wing';
INSERT INTO StaffAllocation (StaffID, ClientID)
SELECT 105, ClientID FROM Resident WHERE Status IN (1, 2) AND RoomSuffix = 'Rowan Wing' AND ClientID % 2 = 0;

-- Comment lists the screens offer, numbered in the order shown.
CREATE TABLE CommentList (
  ListName TEXT NOT NULL,
  Position INTEGER NOT NULL,
  Text TEXT NOT NULL,
  PRIMARY KEY (ListName, Position)
);

INSERT INTO CommentList (ListName, Position, Text) VALUES
  ('Activity', 1, 'Armchair exercises'),
  ('Activity', 2, 'Baking & decorating biscuits'),
  ('Activity', 3, 'Garden walk'),
  ('Activity', 4, 'Music and singing'),
  ('Activity', 5, 'Arts and crafts'),
  ('Activity', 6, 'Reminiscence afternoon'),
  ('Activity', 7, 'Quiz and word games');

CREATE TABLE ShortcutNote (
  Position INTEGER PRIMARY KEY,
  Title TEXT NOT NULL,
  Detail TEXT NOT NULL
);

INSERT INTO ShortcutNote (Position, Title, Detail) VALUES
  (1, 'Family visit', 'Enjoyed a visit from family in the lounge.'),
  (2, 'Lunch club', 'Joined the lunch club in the dining room and ate well.'),
  (3, 'Hairdresser', 'Had a wash and set with the visiting hairdresser.'),
  (4, 'Outing', 'Went on the minibus outing to the garden centre.');

-- One saved section of the bulk picture screen: the uploaded picture's id
-- (-1 for none), its comment, its residents and the activity flag.
CREATE TABLE PictureNote (
  RowID INTEGER PRIMARY KEY,
  StaffIndex TEXT NOT NULL,
  Section INTEGER NOT NULL,
  PictureID TEXT NOT NULL,
  Comment TEXT NOT NULL,
  Residents TEXT NOT NULL,
  Activity INTEGER NOT NULL,
  SavedAt TEXT NOT NULL
);

-- The portraits of 040_portraits.sql, shown by client id and by GUID.
INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt)
SELECT 'Resident', CAST(p.ClientID AS TEXT), '0', '', '1', 'SIT-DEMO', 'Tendwick', 'image/jpeg', p.Bytes,
       datetime('now', 'localtime', '-30 days')
FROM Portrait p;
INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt)
SELECT 'Resident2', r.ClientGUID, '0', '', '1', 'SIT-DEMO', 'Tendwick', 'image/jpeg', p.Bytes,
       datetime('now', 'localtime', '-30 days')
FROM Portrait p JOIN Resident r ON r.ClientID = p.ClientID;
