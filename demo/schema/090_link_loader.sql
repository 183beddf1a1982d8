-- Links that another program leaves for the client: the staff member they
-- sign in by id, and the records that a survey link names.

-- A former member of staff, whose account is no longer active.
INSERT INTO Staff (StaffID, Name, RoleKey, Role, PIN, FobCode, StaffGUID, AdminFlag, SeniorFlag, KitchenFlag,
                   BasicCareFlag, AgencyUser, CompanyName, Active, StartedOn) VALUES
  (106, 'Colin Dade', 'carer', 'Care Assistant', '6620', 'HBH-FOB-4R8P3S', 'f82a3c46-7091-42b3-d456-789abcdef006',
   0, 0, 0, 1, 0, 'Hollybrook House', 0, date('now', 'localtime', '-980 days'));

-- The records a task code and record id name, as the navigator looks them
-- up: an extra value, the resident's name, sex and id.
CREATE TABLE TaskRecord (
  RecordID TEXT NOT NULL,
  TaskCode TEXT NOT NULL,
  ExtraValue TEXT NOT NULL,
  ClientName TEXT NOT NULL,
  ClientSex TEXT NOT NULL,
  ClientID INTEGER NOT NULL,
  PRIMARY KEY (RecordID, TaskCode, ClientID)
);

INSERT INTO TaskRecord (RecordID, TaskCode, ExtraValue, ClientName, ClientSex, ClientID) VALUES
  ('41', 'SV', '2', 'Edith Carr', 'Female', 7),
  ('42', 'SV', '2', 'Walter Fenn', 'Male', 12),
  ('43', 'SV', '3', 'Ivy Marchetti', 'Female', 15);
