-- The care service groups as the administration keeps them: which are in
-- use, the defaults for new residents and new staff, who took one out of
-- use and when, and the day centre. A resident belongs to one group (the
-- resident's CSGID); a member of staff to any number.
ALTER TABLE CareServiceGroup ADD COLUMN Active INTEGER NOT NULL DEFAULT 1;
ALTER TABLE CareServiceGroup ADD COLUMN ResidentDefault INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CareServiceGroup ADD COLUMN StaffDefault INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CareServiceGroup ADD COLUMN DeactivatedBy TEXT NOT NULL DEFAULT '';
ALTER TABLE CareServiceGroup ADD COLUMN DeactivatedOn TEXT;
ALTER TABLE CareServiceGroup ADD COLUMN DayCentre INTEGER NOT NULL DEFAULT 0;

UPDATE CareServiceGroup SET ResidentDefault = 1, StaffDefault = 1 WHERE CSGID = 1;

INSERT INTO CareServiceGroup (CSGID, Name, DayCentre) VALUES (4, 'Willow Day Centre', 1);
INSERT INTO CareServiceGroup (CSGID, Name, Active, DeactivatedBy, DeactivatedOn) VALUES
  (5, 'Respite Suite', 0, 'Helen Marsh', date('now', 'localtime', '-41 days'));

CREATE TABLE StaffCareGroup (
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  CSGID INTEGER NOT NULL REFERENCES CareServiceGroup (CSGID),
  PRIMARY KEY (StaffID, CSGID)
);

INSERT INTO StaffCareGroup (StaffID, CSGID) VALUES
  (101, 1), (101, 3), (102, 1), (102, 2), (103, 1), (104, 1), (104, 2), (104, 3), (104, 4), (105, 1);
