-- Signing in: what the staff pads, the face terminal, the administration and
-- agency sign-ins read, and who is signed in to work.

-- The sign-in settings the client reads by name.
INSERT INTO SiteSetting (Name, Value) VALUES
  ('UseTWMedication', '1'),
  ('LoginMethod', 'Pin or QR Code'),
  ('SignInMethod', 'Pin or QR Code'),
  ('BypassMessageSignIn', '0'),
  ('QRSecurityPrefix', 'HBH-'),
  ('FaceMatchTarget', '80'),
  ('FaceNoMatch_Skip', '0'),
  ('FaceMatch_ReadMessagesIn', '1'),
  ('FaceMatch_ReadMessagesOut', '1'),
  ('FaceMatch_NeedConsent', '1');

-- What each member of staff's sign-in answers with besides their record.
ALTER TABLE Staff ADD COLUMN StaffStatus INTEGER NOT NULL DEFAULT 1;  -- 1 nothing due, 2 under way, 3 overdue
ALTER TABLE Staff ADD COLUMN LocationID INTEGER NOT NULL DEFAULT -1;
ALTER TABLE Staff ADD COLUMN MustChangePin INTEGER NOT NULL DEFAULT 0;
-- The way this person must sign in to work, or 'Not Upgraded' for the site's own.
ALTER TABLE Staff ADD COLUMN SignInMethod TEXT NOT NULL DEFAULT 'Not Upgraded';
-- Only administrators have one.
ALTER TABLE Staff ADD COLUMN AdminPassword TEXT;

CREATE TABLE Location (
  LocationID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL
);

INSERT INTO Location (LocationID, Name) VALUES (1, 'Rowan Wing'), (2, 'Willow Wing'), (3, 'Kitchen');

CREATE TABLE StaffLocation (
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  LocationID INTEGER NOT NULL REFERENCES Location (LocationID),
  PRIMARY KEY (StaffID, LocationID)
);

INSERT INTO StaffLocation (StaffID, LocationID) VALUES
  (101, 1), (102, 1), (102, 2), (103, 3), (104, 1), (104, 2), (104, 3), (105, 2);

UPDATE Staff SET LocationID = 1 WHERE StaffID IN (101, 102, 104);
UPDATE Staff SET LocationID = 3 WHERE StaffID = 103;
UPDATE Staff SET LocationID = 2 WHERE StaffID = 105;
UPDATE Staff SET StaffStatus = 2 WHERE StaffID = 102;
UPDATE Staff SET AdminPassword = 'Marsh!Admin24' WHERE StaffID = 104;

-- A shift: from signing in to work until signing out of it.
CREATE TABLE Shift (
  ShiftID INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  SignedInAt TEXT NOT NULL,
  SignedOutAt TEXT,
  Way TEXT NOT NULL  -- 'pad' or 'face'
);

-- Thirty days of finished shifts before the ones below, so that the
-- sign-in report has a month to show (written first, so that the newest
-- shifts keep the highest ids). Each member of staff came in on most days,
-- the agency worker only since she started.
WITH RECURSIVE Day(n) AS (SELECT 2 UNION ALL SELECT n + 1 FROM Day WHERE n < 30)
INSERT INTO Shift (StaffID, SignedInAt, SignedOutAt, Way)
SELECT s.StaffID,
       datetime(date('now', 'localtime', '-' || Day.n || ' days'), s.StartsAt),
       datetime(date('now', 'localtime', '-' || Day.n || ' days'), s.StartsAt, s.Lasts),
       CASE WHEN s.StaffID = 104 THEN 'pad' ELSE 'face' END
FROM Day
JOIN (SELECT 101 AS StaffID, '07:58' AS StartsAt, '+8 hours' AS Lasts, 3 AS RestEvery, 0 AS Since
      UNION ALL SELECT 102, '19:55', '+12 hours', 4, 0
      UNION ALL SELECT 103, '06:45', '+7 hours', 5, 0
      UNION ALL SELECT 104, '08:52', '+9 hours', 6, 0
      UNION ALL SELECT 105, '07:56', '+8 hours', 3, 12) s
  ON Day.n % s.RestEvery <> 0 AND (s.Since = 0 OR Day.n < s.Since);

-- The senior carer came on this morning.
INSERT INTO Shift (StaffID, SignedInAt, SignedOutAt, Way) VALUES
  (102, datetime('now', 'localtime', '-3 hours'), NULL, 'pad'),
  (101, datetime('now', 'localtime', '-1 days', '-4 hours'), datetime('now', 'localtime', '-1 days', '+4 hours'), 'pad');

-- Agency workers sign in with the PIN of their agency record, kept apart
-- from the staff PINs, and work under the agency's staff record.
CREATE TABLE AgencyRecord (
  RecordID INTEGER PRIMARY KEY,
  PIN TEXT NOT NULL UNIQUE,
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  Registered INTEGER NOT NULL DEFAULT 0,
  Title TEXT NOT NULL DEFAULT '',
  Forename TEXT NOT NULL DEFAULT '',
  Surname TEXT NOT NULL DEFAULT '',
  Telephone TEXT NOT NULL DEFAULT '',
  Active INTEGER NOT NULL DEFAULT 1,
  ExpiresOn TEXT NOT NULL
);

INSERT INTO AgencyRecord (RecordID, PIN, StaffID, Registered, Title, Forename, Surname, Telephone, Active, ExpiresOn)
VALUES
  (811, '3164', 105, 1, 'Ms', 'Priya', 'Nair', '07700 900461', 1, date('now', 'localtime', '+30 days')),
  (812, '5830', 105, 0, '', '', '', '', 1, date('now', 'localtime', '+14 days')),
  (813, '6247', 105, 1, 'Mr', 'Tom', 'Reilly', '07700 900118', 1, date('now', 'localtime', '-2 days'));

-- Whether each person has answered the consent to face matching (the agency worker has not;
-- the home manager refused it).
CREATE TABLE StaffConsent (
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  ConsentName TEXT NOT NULL,
  Consented INTEGER NOT NULL,
  AnsweredOn TEXT NOT NULL,
  PRIMARY KEY (StaffID, ConsentName)
);

INSERT INTO StaffConsent (StaffID, ConsentName, Consented, AnsweredOn) VALUES
  (101, 'FaceMatch_NeedConsent', 1, date('now', 'localtime', '-200 days')),
  (102, 'FaceMatch_NeedConsent', 1, date('now', 'localtime', '-540 days')),
  (103, 'FaceMatch_NeedConsent', 1, date('now', 'localtime', '-90 days')),
  (104, 'FaceMatch_NeedConsent', 0, date('now', 'localtime', '-700 days'));

-- Texts the home shows, by name.
CREATE TABLE Statement (
  Name TEXT PRIMARY KEY,
  Text TEXT NOT NULL
);

INSERT INTO Statement (Name, Text) VALUES
  ('General GDPR', 'Everything you see on this device about our residents and colleagues is confidential. Use it only ' ||
                   'for their care, and never share it with anyone who is not entitled to it.');

-- Messages to staff (the table is the messages' own, 130_messages.sql), read
-- before signing in or out at the face terminal.
INSERT INTO StaffMessage (MessageID, StaffID, Text, Type, FromName, Attachment, ProcID, PKIndex, SentOn) VALUES
  (3101, 101, 'The fire doors on Rowan Wing are being serviced on Thursday morning. Please keep the corridor clear ' ||
              'and use the Willow Wing stairs until noon.', 'For Information', 'Helen Marsh', '', 0, 0,
   date('now', 'localtime', '-2 days')),
  (3102, 101, 'The evacuation plan has changed: residents on the first floor now gather at the garden room. Please ' ||
              'read the new plan before your next shift.', 'Critical', 'Helen Marsh', 'fire-evacuation.html', 41, 7,
   date('now', 'localtime', '-1 days')),
  (3103, 102, 'Your medication competency review is due next week. Book a slot with Helen.', 'Reminder',
   'Helen Marsh', '', 0, 0, date('now', 'localtime', '-5 days'));

-- Attachments and documents that staff opened from a message.
CREATE TABLE OpenedItem (
  ItemID INTEGER PRIMARY KEY,
  Kind TEXT NOT NULL,  -- 'attachment' or 'document'
  RefID TEXT NOT NULL,
  StaffID TEXT NOT NULL,
  OpenedAt TEXT NOT NULL
);

-- Staff file photos, which the face check compares a sign-in photo with. The carer has none yet.
INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt) VALUES
  ('StaPic', '103', '103', '', '1', 'SIT-DEMO', 'Nurses Station', 'image/png',
   X'89504E470D0A1A0A0000000D49484452000000600000006008020000006DFAE06F000001694944415478DAEDDBC16D033110435196947A5C532A492501DC460A483AC821C7D86BED6A4612471F6005EF4680D4FDEB9B1C4410000410400001041040001180FC80DE6EEF2DD911A891663A932C682632C94B67BC91BC68C633C9546798917C75C61801341B2855678091DC75B28DE603FD7C7E1CA72C50A7CB59A9524017745E1A990185D3B430D90385E81C18790305EA3C3332060AD77968045051A0249DFF4696552355E72FDE5D0C2080D6D6C9360208208000020820800002082080E8620001B41F50B651917D90A90E402B4DF01C75468F38ED7426AC5CBD74A60DC92D68262FED2D749638B3ACE9C2DB0720800002082080000208028000E216BECB2DDCEED1CBA9974BA6EFA1CE854905685299544927C34895683298545227D0485575A28C545827C448B575FA8D545EA7D3483BE8F41801940364A773D948FBE85C3302281AC85AE7821140A1400574CE1A0114075446E79411400001B40450319D76238000EA03FA0541168AD9B308275A0000000049454E44AE426082', datetime('now', 'localtime', '-300 days')),
  ('StaPic', '102', '102', '', '1', 'SIT-DEMO', 'Nurses Station', 'image/png',
   X'89504E470D0A1A0A0000000D49484452000000600000006008020000006DFAE06F0000016A4944415478DAEDDBB171033110435154E22214BB08B7E186549A0B70EC221C38B474E21D774962F96750C1CB3003E8EBE79B1C4410000410400001041040001180FC80DEDE6F2DD911A891663A932C682632C94B67BC91BC68C633C9546798917C75C61801341B2855678091DC75B28DE603DD3F3F8E5316A8D3E5AC5429A00B3A2F8DCC80C2695A98EC8142740E8CBC8102759E19190385EB3C3402A8285092CE7F23CBAA91AAF317EF2E0610406BEB641B010410400001041040000104104074318000DA0F28DBA8C83EC85407A09526788E3AA3479C763A1356AE5E3AD386E416349397F6163A4B9C59D674E1ED0310400001041040000104014000710BDFE5166EF7E8E5D4CB25D3F750E7C2A40234A94CAAA49361A44A34194C2AA91368A4AA3A51462AAC1362A4DA3AFD462AAFD369A41D747A8C00CA01B2D3B96CA47D74AE1901140D64AD73C108A050A0023A678D008A032AA373CA082080005A02A8984EBB114000F501FD028472994F47F23A3C0000000049454E44AE426082', datetime('now', 'localtime', '-300 days')),
  ('StaPic', '104', '104', '', '1', 'SIT-DEMO', 'Nurses Station', 'image/png',
   X'89504E470D0A1A0A0000000D49484452000000600000006008020000006DFAE06F000001684944415478DAEDDBC16D033110435116964A5C49CA4931A9C4E720480939E4187BAD5DCD48E2E803ACE0DD0890FABAFF908308028000020820800002082002901FD0FBDBAD253B0235D24C679205CD442679E98C379217CD782699EA0C3392AFCE1823806603A5EA0C3092BB4EB6D17CA0EFCF8FE39405EA74392B550AE882CE4B2333A0709A16267BA0109D03236FA0409D6746C640E13A0F8D002A0A94A4F3DFC8B26AA4EAFCC5BB8B0104D0DA3AD94600010410400001041040000104105D0C2080F603CA362AB20F32D50168A5099EA3CEE811A79DCE8495AB97CEB421B905CDE4A5BD85CE126796355D78FB0004104000010410400041001040DCC277B985DB3D7A39F572C9F43DD4B930A9004D2A932AE96418A9124D06934AEA041AA9AA4E94910AEB8418A9B64EBF91CAEB741A69079D1E23807280EC742E1B691F9D6B4600450359EB5C30022814A880CE592380E280CAE89C320208208096002AA6D36E0410407D40BF33B1FBD2207355BE0000000049454E44AE426082', datetime('now', 'localtime', '-300 days'));
