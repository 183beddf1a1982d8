-- Setting devices up and handing staff over to the web hub: the codes a new
-- device can be set up with, the demonstration home and the help site that
-- the directory knows, what registrations leave, the hub's accounts and
-- links, the maker's message, the release notes and the help videos.

-- Codes as a new device takes them: twelve letters and digits.
INSERT INTO OneTimeCode (Code, SiteCode, ExpiresOn, UsedOn) VALUES
  ('ONE4821HOLLY', 'SIT-DEMO', date('now', 'localtime', '+6 days'), NULL),
  ('ONE5306HOLLY', 'SIT-DEMO', date('now', 'localtime', '+13 days'), NULL),
  ('ONE1177HOLLY', 'SIT-DEMO', date('now', 'localtime', '+2 days'), date('now', 'localtime', '-3 days')),
  ('ONE0930HOLLY', 'SIT-DEMO', date('now', 'localtime', '-1 days'), NULL);

-- The maker's demonstration home and the site of the help videos are
-- served by this home too.
INSERT INTO Site (SiteID, SiteCode, SiteGUID, Name) VALUES
  (90, 'SITQRVMPLK47', '0b7d9e21-6c3a-4f58-9e14-72a5c8d3f190', 'Tendwick Demonstration Home'),
  (91, 'HLP52938461', '5e2a7c10-93d4-4b6f-8a21-c4f07e9b3d55', 'Tendwick Help Centre');

INSERT OR IGNORE INTO SiteSetting (Name, Value) VALUES
  ('Auto Register Devices', '1'),
  ('AllocationOn', 'No'),
  ('ForceMessageReadonSignOut', '0'),
  ('SignInMethod', 'Pin Access'),
  ('BiometricTaskList', '1'),
  ('StaffMenu_Access', '1');

-- Names a manager has announced, which may register while automatic
-- registration is off.
CREATE TABLE ExpectedDevice (
  Name TEXT PRIMARY KEY COLLATE NOCASE,
  AnnouncedBy INTEGER NOT NULL REFERENCES Staff (StaffID),
  AnnouncedOn TEXT NOT NULL
);

INSERT INTO ExpectedDevice (Name, AnnouncedBy, AnnouncedOn) VALUES
  ('DINING ROOM TABLET', 104, date('now', 'localtime', '-2 days'));

-- Every registration as the device reported itself.
CREATE TABLE DeviceRegistration (
  RegistrationID INTEGER PRIMARY KEY,
  DeviceName TEXT NOT NULL,
  SiteCode TEXT NOT NULL,
  PlatformDeviceID TEXT NOT NULL,
  Model TEXT NOT NULL,
  Platform TEXT NOT NULL,
  OneCode TEXT NOT NULL,
  RegisteredAt TEXT NOT NULL
);

INSERT INTO DeviceRegistration (DeviceName, SiteCode, PlatformDeviceID, Model, Platform, OneCode, RegisteredAt) VALUES
  ('Lounge Tablet', 'SIT-DEMO', '6a1f0c93d2b84e57', 'Galaxy Tab A8', 'Android', '', datetime('now', 'localtime', '-412 days')),
  ('Nurses Station', 'SIT-DEMO', '91be4c07aa3d2f16', 'iPad (9th generation)', 'iPhone OS', '',
   datetime('now', 'localtime', '-230 days')),
  ('Kitchen Tablet', 'SIT-DEMO', '2d7e5b18f06c9a43', 'Galaxy Tab A8', 'Android', '', datetime('now', 'localtime', '-96 days'));

-- Accounts in the web hub, and the one-time links into it.
CREATE TABLE HubAccount (
  StaffID INTEGER PRIMARY KEY REFERENCES Staff (StaffID),
  Username TEXT NOT NULL UNIQUE,
  Active INTEGER NOT NULL
);

INSERT INTO HubAccount (StaffID, Username, Active) VALUES
  (101, 'amy.holt@hollybrook.example', 1),
  (102, 'daniel.okafor@hollybrook.example', 1),
  (103, 'marta.kowalczyk@hollybrook.example', 0),
  (104, 'helen.marsh@hollybrook.example', 1);

CREATE TABLE HubLink (
  Token TEXT PRIMARY KEY,
  StaffID INTEGER NOT NULL,
  Page TEXT NOT NULL,
  DisplayMode TEXT NOT NULL,
  MadeAt TEXT NOT NULL,
  UsedAt TEXT
);

CREATE TABLE HubSession (
  Username TEXT PRIMARY KEY,
  LastBoostAt TEXT NOT NULL,
  Boosts INTEGER NOT NULL
);

-- The maker's messages after sign-in, and who has confirmed each.
CREATE TABLE MakerMessage (
  MessageID INTEGER PRIMARY KEY,
  Title TEXT NOT NULL,
  MoreInfoUrl TEXT NOT NULL,
  ShowFrom TEXT NOT NULL,
  ShowUntil TEXT NOT NULL
);

INSERT INTO MakerMessage (MessageID, Title, MoreInfoUrl, ShowFrom, ShowUntil) VALUES
  (11, 'Winter hydration reminders', '', date('now', 'localtime', '-90 days'), date('now', 'localtime', '-30 days')),
  (12, 'Tendwick Cloud', 'https://www.tendwick.example/cloud/', date('now', 'localtime', '-20 days'),
   date('now', 'localtime', '+40 days'));

CREATE TABLE MakerMessageSeen (
  MessageID INTEGER NOT NULL REFERENCES MakerMessage (MessageID),
  StaffID INTEGER NOT NULL,
  SeenAt TEXT NOT NULL,
  PRIMARY KEY (MessageID, StaffID)
);

-- Releases of the client and the changes in each, oldest first.
CREATE TABLE ClientRelease (
  Version TEXT NOT NULL,
  SystemCode TEXT NOT NULL,
  Narrative TEXT NOT NULL,
  Notes TEXT NOT NULL,
  ReleasedOn TEXT NOT NULL,
  PRIMARY KEY (SystemCode, Version)
);

INSERT INTO ClientRelease (Version, SystemCode, Narrative, Notes, ReleasedOn) VALUES
  ('1.07', 'TWLau', 'This release is all about speed on the floor: the resident lists open faster and the PIN pad answers at once, even on older tablets.', 'Performance', date('now', 'localtime', '-210 days')),
  ('1.08', 'TWLau', 'Thank you for all the ideas you sent us. Fluid charts now show the day''s total as you record, and handovers can be read on any device.', 'Fluids, handover', date('now', 'localtime', '-120 days')),
  ('1.09', 'TWLau', 'The biggest change yet: signing in now hands you straight over to Tendwick Cloud, and the launcher keeps your session alive while the tablet is open.', 'Launcher', date('now', 'localtime', '-25 days'));

CREATE TABLE ReleaseNote (
  NoteID INTEGER PRIMARY KEY,
  SystemCode TEXT NOT NULL,
  Version TEXT NOT NULL,
  Title TEXT NOT NULL,
  Info TEXT NOT NULL
);

INSERT INTO ReleaseNote (SystemCode, Version, Title, Info) VALUES
  ('TWLau', '1.07', 'Faster resident lists', 'Lists of residents open in under a second, with pictures loading as you scroll.'),
  ('TWLau', '1.07', 'Quicker PIN pad', 'The sign-in pad answers as soon as the last digit is entered.'),
  ('TWLau', '1.08', 'Running fluid totals', 'The fluid chart shows the total for the day while you record a drink.'),
  ('TWLau', '1.08', 'Handover on any device', 'Handover notes can be read on every tablet of the home, not only the one they were written on.'),
  ('TWLau', '1.08', 'Clearer alerts', 'Alerts now say what went wrong and what to do next.'),
  ('TWLau', '1.09', 'Tendwick Cloud launcher', 'After signing in you are taken straight to your hub in Tendwick Cloud.'),
  ('TWLau', '1.09', 'Sessions that last', 'Keep the launcher open and your Cloud session will not time out.'),
  ('TWLau', '1.09', 'Sign out from the launcher', 'Sign out of work from the launcher without going back to the home screen.');

-- The help videos of the help site, by lesson.
CREATE TABLE HelpVideo (
  VideoID INTEGER PRIMARY KEY,
  CompetencyTitle TEXT NOT NULL,
  CompetencyDescription TEXT NOT NULL,
  LessonID TEXT NOT NULL,
  LessonTitle TEXT NOT NULL,
  SectionTitle TEXT NOT NULL,
  SectionDescription TEXT NOT NULL,
  VideoURL TEXT NOT NULL
);

INSERT INTO HelpVideo (CompetencyTitle, CompetencyDescription, LessonID, LessonTitle, SectionTitle,
                       SectionDescription, VideoURL) VALUES
  ('Getting Started', 'The first steps with Tendwick', '1', 'Welcome', 'What is Tendwick',
   'A short tour of what Tendwick does for your home.', 'https://media.tendwick.example/help/what-is-tendwick.mp4'),
  ('Getting Started', 'The first steps with Tendwick', '1', 'Welcome', 'Signing in and out',
   'Your PIN, your fob and signing out of work at the end of a shift.', 'https://media.tendwick.example/help/signing-in.mp4'),
  ('Getting Started', 'The first steps with Tendwick', '1', 'Welcome', 'Finding a resident',
   'Choosing a resident by name, room or picture.', 'https://media.tendwick.example/help/finding-a-resident.mp4'),
  ('Recording Care', 'Everyday records', '2', 'Recording care', 'Recording a drink',
   'Fluid intake, thickened drinks and the daily total.', 'https://media.tendwick.example/help/recording-a-drink.mp4'),
  ('Recording Care', 'Everyday records', '2', 'Recording care', 'Writing a care note',
   'Notes, health issues and when to raise a red flag.', 'https://media.tendwick.example/help/care-note.mp4'),
  ('Administration', 'For managers', '3', 'Administration', 'The administration home',
   'Service status, rota cover and incidents at a glance.', 'https://media.tendwick.example/help/admin-home.mp4');
