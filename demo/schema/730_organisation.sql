-- The organisation that Hollybrook House belongs to, as its business code
-- knows it, and its three homes: Hollybrook itself and the two sister
-- homes whose own data the demo keeps apart (demo/sister_homes.cpp). An
-- organisation's device verifies the business's e-mail address, lists the
-- homes and loads one of them.

CREATE TABLE Organisation (
  BusinessCode TEXT PRIMARY KEY COLLATE NOCASE,
  Name TEXT NOT NULL,
  Email TEXT NOT NULL,
  EmailVerified INTEGER NOT NULL,  -- 0 not yet; 1 once the e-mailed link was followed
  EmailsSent INTEGER NOT NULL DEFAULT 1
);

INSERT INTO Organisation (BusinessCode, Name, Email, EmailVerified) VALUES
  ('BUSHOLLYGRP1', 'Hollybrook Care Group', 'office@hollybrookcare.example', 1);

CREATE TABLE OrganisationSite (
  SiteID INTEGER PRIMARY KEY,
  BusinessCode TEXT NOT NULL REFERENCES Organisation (BusinessCode),
  Name TEXT NOT NULL,
  SiteCode TEXT NOT NULL UNIQUE COLLATE NOCASE,
  SiteGUID TEXT NOT NULL,
  Status TEXT NOT NULL,
  Address1 TEXT NOT NULL, Address2 TEXT NOT NULL, Address3 TEXT NOT NULL, Address4 TEXT NOT NULL,
  PostCode TEXT NOT NULL,
  Telephone TEXT NOT NULL,
  Email TEXT NOT NULL,
  DBVersion TEXT NOT NULL,
  DBBuildStatus TEXT NOT NULL,
  DBBuildDate TEXT NOT NULL,
  PinLength INTEGER NOT NULL
);

INSERT INTO OrganisationSite (SiteID, BusinessCode, Name, SiteCode, SiteGUID, Status, Address1, Address2, Address3,
                              Address4, PostCode, Telephone, Email, DBVersion, DBBuildStatus, DBBuildDate, PinLength)
VALUES
  (11, 'BUSHOLLYGRP1', 'Hollybrook House', 'SIT-DEMO', '6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14', 'Online',
   '14 Beckside Lane', 'Harrogate', 'North Yorkshire', '', 'HG2 7QT', '01632960123', 'manager@hollybrook.example',
   '4.12', 'Up to date', date('now', 'localtime', '-41 days'), 4),
  (12, 'BUSHOLLYGRP1', 'Fernhill Court', 'SIT-FERN', 'b1d7e3a2-6c4f-4a19-8e52-3f0a9c7d1e26', 'Online',
   '2 Abbey Road', 'Knaresborough', 'North Yorkshire', '', 'HG5 8HX', '01632960418', 'manager@fernhill.example',
   '4.12', 'Up to date', date('now', 'localtime', '-41 days'), 4),
  (13, 'BUSHOLLYGRP1', 'Millbrook View', 'SIT-MILL', 'c2e8f4b3-7d50-4b2a-9f63-4a1b0d8e2f37', 'Online',
   '41 Skellbank', 'Ripon', 'North Yorkshire', '', 'HG4 2PT', '01632960772', 'manager@millbrook.example',
   '4.11', 'Update waiting', date('now', 'localtime', '-96 days'), 6);
