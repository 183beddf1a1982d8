-- The home: its site, the settings the client reads by name, the client
-- versions it accepts, its registered devices and its one-time codes.

CREATE TABLE Site (
  SiteID INTEGER PRIMARY KEY,
  SiteCode TEXT NOT NULL UNIQUE COLLATE NOCASE,
  SiteGUID TEXT NOT NULL,
  Name TEXT NOT NULL
);

INSERT INTO Site (SiteID, SiteCode, SiteGUID, Name)
VALUES (1, 'SIT-DEMO', '6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14', 'Hollybrook House');

-- A secret setting is never handed out by GetSystemSetting.
CREATE TABLE SiteSetting (
  Name TEXT PRIMARY KEY,
  Value TEXT NOT NULL,
  Secret INTEGER NOT NULL DEFAULT 0
);

INSERT INTO SiteSetting (Name, Value) VALUES
  ('UsePicturesMobile', '1'),
  ('PinLength', '4'),
  ('Multiselect', '1'),
  ('ResidentsPlural', 'Residents'),
  ('ResidentsNoun', 'Resident'),
  ('PreciseBulkMonitoring', '0'),
  ('CareWording', 'Care'),
  ('ShowProposeChanges', '1'),
  ('KeyringReset', '0'),
  ('Cloud_SCF_On', '0');
INSERT INTO SiteSetting (Name, Value) SELECT 'SiteGUID', SiteGUID FROM Site WHERE SiteID = 1;
INSERT INTO SiteSetting (Name, Value, Secret) VALUES ('OverridePassword', 'Holly-Override-7342', 1);

-- Versions are numbers ("1.09"). Older than Oldest must upgrade; older than
-- Latest may. Platform '*' serves every platform without a row of its own.
CREATE TABLE ClientVersion (
  Platform TEXT PRIMARY KEY,
  Latest TEXT NOT NULL,
  Oldest TEXT NOT NULL
);

INSERT INTO ClientVersion (Platform, Latest, Oldest) VALUES ('*', '1.09', '1.05');

CREATE TABLE Device (
  DeviceID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL UNIQUE,
  Active INTEGER NOT NULL,
  RegisteredOn TEXT NOT NULL
);

INSERT INTO Device (DeviceID, Name, Active, RegisteredOn) VALUES
  (1, 'Lounge Tablet', 1, date('now', 'localtime', '-412 days')),
  (2, 'Nurses Station', 1, date('now', 'localtime', '-230 days')),
  (3, 'Kitchen Tablet', 1, date('now', 'localtime', '-96 days')),
  (4, 'Old Lounge Tablet', 0, date('now', 'localtime', '-1100 days'));

-- A device that the home does not list, on which one of its administrators
-- has signed in with PIN and password: an organisation's console that has
-- loaded the home. The home answers it as one of its own devices.
CREATE TABLE AdmittedDevice (
  Name TEXT PRIMARY KEY COLLATE NOCASE,
  StaffID INTEGER NOT NULL,
  AdmittedOn TEXT NOT NULL
);

-- A one-time code stands for the site until it is used or expires.
CREATE TABLE OneTimeCode (
  Code TEXT PRIMARY KEY COLLATE NOCASE,
  SiteCode TEXT NOT NULL,
  ExpiresOn TEXT NOT NULL,
  UsedOn TEXT
);

INSERT INTO OneTimeCode (Code, SiteCode, ExpiresOn, UsedOn) VALUES
  ('ONE-DEMO-4821', 'SIT-DEMO', date('now', 'localtime', '+6 days'), NULL),
  ('ONE-DEMO-1177', 'SIT-DEMO', date('now', 'localtime', '+2 days'), date('now', 'localtime', '-3 days')),
  ('ONE-DEMO-0930', 'SIT-DEMO', date('now', 'localtime', '-1 days'), NULL);
