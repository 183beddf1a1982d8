-- The care plan: who opened which section of whose care plan, and what
-- each relative's code may see and change.

CREATE TABLE CarePlanAccess (
  AccessID INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL,
  ClientID INTEGER NOT NULL,
  Section TEXT NOT NULL,
  OpenedAt TEXT NOT NULL
);

-- One row a switch of a relative's portal: its area, the section or element
-- it stands for, whether it is on, and for "View Care Plan" the section's
-- number.
CREATE TABLE PortalConfig (
  RowID INTEGER PRIMARY KEY,
  FamilyCode TEXT NOT NULL,
  Area TEXT NOT NULL,
  Detail TEXT NOT NULL,
  Enabled INTEGER NOT NULL,
  NeedsData INTEGER NOT NULL DEFAULT 0,
  Section INTEGER NOT NULL DEFAULT 0
);

-- Edith Carr's daughter may read most of the care plan and add to About Me
-- and Life History; her personal details she may only read.
INSERT INTO PortalConfig (FamilyCode, Area, Detail, Enabled, NeedsData, Section) VALUES
  ('FF-CARR-7', 'View Care Plan', '  View Care Plan', 1, 0, 0),
  ('FF-CARR-7', 'View Care Plan', ' Summary', 1, 0, 10),
  ('FF-CARR-7', 'View Care Plan', 'Personal Details', 1, 0, 1),
  ('FF-CARR-7', 'View Care Plan', 'Key Contacts', 1, 0, 3),
  ('FF-CARR-7', 'View Care Plan', 'Care Notes', 1, 0, 9),
  ('FF-CARR-7', 'View Care Plan', 'Risk Assessments', 0, 0, 6),
  ('FF-CARR-7', 'View Care Plan', 'Memory Box Items', 1, 0, 11),
  ('FF-CARR-7', 'View Care Plan', 'Food, Drink and Nutrition', 1, 0, 12),
  ('FF-CARR-7', 'View Care Plan', 'Life History', 1, 0, 2),
  ('FF-CARR-7', 'Edit Care Plan', 'Personal Details', 1, 0, 0),
  ('FF-CARR-7', 'Edit Care Plan', 'About Me', 1, 0, 0),
  ('FF-CARR-7', 'Edit Care Plan', 'Life History', 1, 0, 0),
  ('FF-CARR-7', 'Edit Care Plan', 'Personal Details', 0, 0, 0),
  ('FF-CARR-7', 'Dashboard Element', '14 Days of Notes', 1, 1, 0);
