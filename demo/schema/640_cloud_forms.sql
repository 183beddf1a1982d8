-- The web edition's side of the home: its user accounts, the forms it
-- holds with the version each is at, the one-time links into its form
-- pages, the form sessions those open, the photo tasks of a form and the
-- records saved on its forms. A member of staff uses the web edition's
-- forms once HubAccount maps them to one of its users.

-- A user of the web edition, found by e-mail address. State: 'Active',
-- 'Registration' (a registration e-mail is out), 'PasswordExpired',
-- 'Locked', 'Invalid' or 'OtherOrganisation' (active with another home).
-- Only a salted hash of the password is kept: hex SHA-256 of the salt
-- followed by the password.
CREATE TABLE CloudUser (
  Email TEXT PRIMARY KEY COLLATE NOCASE,
  Username TEXT NOT NULL UNIQUE,
  State TEXT NOT NULL,
  PasswordSalt TEXT NOT NULL DEFAULT '',
  PasswordHash TEXT NOT NULL DEFAULT ''
);

-- Passwords, for trying the link: Amy "Hollybrook#26", Daniel "Rowan Wing 7!", Priya "Brightside&Cloud9",
-- Marta "Kitchen~Garden5" (expired), Helen "Marsh!Cloud24".
INSERT INTO CloudUser (Email, Username, State, PasswordSalt, PasswordHash) VALUES
  ('amy.holt@hollybrook.example', 'amy.holt@hollybrook.example', 'Active', 'a41c9e',
   '0e18f48b7cb658d748b134e131ea18332746908c9358672a69970b6d0704de8e'),
  ('daniel.okafor@hollybrook.example', 'daniel.okafor@hollybrook.example', 'Active', 'b7d203',
   '5c9f1bf96bb6dd0716d482c1c302c87f813b9357c55b473824024ca92b9efc8a'),
  ('priya.nair@brightside.example', 'priya.nair@brightside.example', 'Active', 'c93f18',
   '1fc43a9503634bf71e3b5aa91f801fd342a2e86403aaab981b7f58a03407c1eb'),
  ('marta.kowalczyk@hollybrook.example', 'marta.kowalczyk@hollybrook.example', 'PasswordExpired', 'd02e77',
   '3b20d562b8d3696dbf34c2d244ac412d308cbf5d3aba375a565728c0a100a764'),
  ('helen.marsh@hollybrook.example', 'helen.marsh@hollybrook.example', 'Active', 'e5a1b0',
   '62a6494439294e0f027d29b391e8a90b01684ee91928366943e8a5e29e31b112'),
  ('night.manager@hollybrook.example', 'night.manager@hollybrook.example', 'Registration', '', ''),
  ('relief.nurse@hollybrook.example', 'relief.nurse@hollybrook.example', 'Locked', '', ''),
  ('agency.pool@hollybrook.example', 'agency.pool@hollybrook.example', 'Invalid', '', ''),
  ('j.whitfield@elmcourt.example', 'j.whitfield@elmcourt.example', 'OtherOrganisation', '', '');

-- The forms the web edition holds, by the custom form's id, and the version
-- each is at: the app's own form shows version 1 and no later.
CREATE TABLE CloudForm (
  CustMonitoringID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Version INTEGER NOT NULL
);

INSERT INTO CloudForm (CustMonitoringID, Name, Version) VALUES
  (31, 'Oral Health Check', 1),
  (42, 'Falls Record', 2),
  (50, 'Skin Inspection', 1),
  (61, 'Falls Risk Assessment', 2),
  (71, 'Incident Report (Fall)', 2),
  (81, 'Visitor Feedback', 2);

-- A one-time link into a form page, spent when the page opens.
CREATE TABLE CloudLink (
  Token TEXT PRIMARY KEY,
  StaffID INTEGER NOT NULL,
  Page TEXT NOT NULL,
  Properties TEXT NOT NULL,
  DisplayMode TEXT NOT NULL,
  MadeAt TEXT NOT NULL,
  UsedAt TEXT
);

-- A form page opened from a link: the form, its subject and, for a form
-- continued, its instance. Done once saved.
CREATE TABLE CloudSession (
  SessionID TEXT PRIMARY KEY,
  StaffID INTEGER NOT NULL,
  CustMonitoringID INTEGER NOT NULL,
  ClientID INTEGER NOT NULL,
  FormInstanceGuid TEXT NOT NULL DEFAULT '',
  OpenedAt TEXT NOT NULL,
  Done INTEGER NOT NULL DEFAULT 0
);

-- A photo that a form page asks the tablet for. Its picture arrives on the
-- picture page with the task's GUID (Picture.FormGuid); a task the tablet
-- gives up is cancelled.
CREATE TABLE CloudPhotoTask (
  TaskGuid TEXT PRIMARY KEY,
  SessionID TEXT NOT NULL REFERENCES CloudSession (SessionID),
  MadeAt TEXT NOT NULL,
  CancelledAt TEXT
);

-- A record saved on a web-edition form: its answers as the page sent them,
-- one "question: answer" line each.
CREATE TABLE CloudFormRecord (
  RecordID INTEGER PRIMARY KEY,
  SessionID TEXT NOT NULL,
  CustMonitoringID INTEGER NOT NULL,
  ClientID INTEGER NOT NULL,
  StaffID INTEGER NOT NULL,
  FormInstanceGuid TEXT NOT NULL DEFAULT '',
  Answers TEXT NOT NULL,
  Photos INTEGER NOT NULL DEFAULT 0,
  SavedAt TEXT NOT NULL
);
