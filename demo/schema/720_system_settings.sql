-- The site's settings that the administration's system settings show, in
-- the order it reads them. How staff sign in and log in are the sign-in
-- settings of SiteSetting, read by name there and by place here.
CREATE TABLE MobileSystemSetting (
  SortOrder INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Value TEXT NOT NULL
);

INSERT INTO MobileSystemSetting (SortOrder, Name, Value) VALUES
  (1, 'SiteName', 'Hollybrook House'),
  (2, 'Address1', '14 Beckside Lane'),
  (3, 'Address2', 'Pannal'),
  (4, 'Address3', 'Harrogate'),
  (5, 'Address4', 'North Yorkshire'),
  (6, 'PostCode', 'HG2 7QT'),
  (7, 'CustomField1', 'NHS Number'),
  (8, 'CustomField2', 'TEP Form on File'),
  (9, 'CustomField3', 'Preferred Name'),
  (10, 'CustomField4', 'GP Surgery'),
  (11, 'CustomField5', 'Religion'),
  (12, 'RotaFirstWeek', strftime('%d/%m/%Y', date('now', 'localtime', 'weekday 1', '-364 days'))),
  (13, 'MasterPassword', 'Hollybrook 2026'),
  (14, 'RotaFirstDay', 'Monday'),
  (15, 'ReadMessagesOnSignOut', '1'),
  (16, 'RotaDaysAhead', '28');

-- The passwords of the site: for the tablets, the administration area and
-- the organisation console. Screens read them; none is ever shown.
CREATE TABLE GlobalSecurity (
  PasswordName TEXT PRIMARY KEY,
  PasswordDetail TEXT NOT NULL
);

INSERT INTO GlobalSecurity (PasswordName, PasswordDetail) VALUES
  ('Password for Tablet', 'Beckside 4512'),
  ('Password for Admin', 'Harrogate 7781'),
  ('Password for Business Console', 'Console 3090');

-- The medication settings that the home keeps for its devices: a caption,
-- the text shown and the value kept.
CREATE TABLE MedicationSetting (
  SortOrder INTEGER PRIMARY KEY,
  ConstantName TEXT NOT NULL,
  DisplayText TEXT NOT NULL,
  DisplayValue TEXT NOT NULL
);

INSERT INTO MedicationSetting (SortOrder, ConstantName, DisplayText, DisplayValue) VALUES
  (1, 'Medication Users', '11 staff may administer medication', '11'),
  (2, 'Last Stock Check', strftime('%d/%m/%Y', date('now', 'localtime', '-6 days')), ''),
  (3, 'Who can record creams', 'All Care Staff', '1'),
  (4, 'Administration window', '60 minutes', '60'),
  (5, 'Expiry warning', '120 minutes', '120'),
  (6, 'PRN warning', '240 minutes', '240'),
  (7, 'Red flag period', '2 Days', '2'),
  (8, 'Medication password', '', '');
