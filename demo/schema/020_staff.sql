-- The people who work at the home. PINs and fob codes are the demo's
-- published ones: tendwick-demo prints them at start.

CREATE TABLE Staff (
  StaffID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  RoleKey TEXT NOT NULL,  -- carer, senior, kitchen, admin or agency
  Role TEXT NOT NULL,
  PIN TEXT NOT NULL UNIQUE,
  FobCode TEXT NOT NULL UNIQUE,
  StaffGUID TEXT NOT NULL UNIQUE,
  AdminFlag INTEGER NOT NULL DEFAULT 0,
  SeniorFlag INTEGER NOT NULL DEFAULT 0,
  KitchenFlag INTEGER NOT NULL DEFAULT 0,
  BasicCareFlag INTEGER NOT NULL DEFAULT 0,
  AgencyUser INTEGER NOT NULL DEFAULT 0,
  CompanyName TEXT NOT NULL,
  Active INTEGER NOT NULL DEFAULT 1,
  StartedOn TEXT NOT NULL
);

INSERT INTO Staff (StaffID, Name, RoleKey, Role, PIN, FobCode, StaffGUID, AdminFlag, SeniorFlag, KitchenFlag,
                   BasicCareFlag, AgencyUser, CompanyName, StartedOn) VALUES
  (101, 'Amy Holt', 'carer', 'Care Assistant', '2580', 'HBH-FOB-3K7Q2A',
   'a3d5e7f1-2b4c-4d6e-8f01-23456789ab01', 0, 0, 0, 1, 0, 'Hollybrook House', date('now', 'localtime', '-640 days')),
  (102, 'Daniel Okafor', 'senior', 'Senior Carer', '1357', 'HBH-FOB-8M2W5R',
   'b4e6f802-3c5d-4e7f-9012-3456789abc02', 0, 1, 0, 1, 0, 'Hollybrook House', date('now', 'localtime', '-1510 days')),
  (103, 'Marta Kowalczyk', 'kitchen', 'Kitchen Assistant', '4826', 'HBH-FOB-5T9J1L',
   'c5f70913-4d6e-4f80-a123-456789abcd03', 0, 0, 1, 0, 0, 'Hollybrook House', date('now', 'localtime', '-380 days')),
  (104, 'Helen Marsh', 'admin', 'Home Manager', '9051', 'HBH-FOB-2D6H8N',
   'd6081a24-5e7f-4091-b234-56789abcde04', 1, 1, 0, 1, 0, 'Hollybrook House', date('now', 'localtime', '-2210 days')),
  (105, 'Priya Nair', 'agency', 'Agency Care Assistant', '3164', 'HBH-FOB-7C4V9X',
   'e7192b35-6f80-41a2-c345-6789abcdef05', 0, 0, 0, 1, 1, 'Brightside Staffing', date('now', 'localtime', '-12 days'));
