-- Incidents and accidents as the recording form files them, with the
-- people, the place, the injury and the ten follow-up actions. The home has
-- several kinds of incident over the last months for the analysis to count.
INSERT INTO SiteSetting (Name, Value) VALUES ('IncidentFollowUpLock', '0');

-- The summaries that the form offers; "Other" opens a box of its own in
-- this and the type, injury and location lists.
DELETE FROM IncidentList WHERE ListName = 'SummaryList';
INSERT INTO IncidentList (ListName, EntryID, Text, Position) VALUES
  ('SummaryList', 1, 'Resident found on the floor', 1),
  ('SummaryList', 2, 'Resident fell while walking', 2),
  ('SummaryList', 3, 'Verbal or physical aggression', 3),
  ('SummaryList', 4, 'Medication not given as prescribed', 4),
  ('SummaryList', 5, 'Resident left the building unaccompanied', 5),
  ('SummaryList', 9, 'Other', 9),
  ('IncidentType', 9, 'Other', 9),
  ('InjuryType', 9, 'Other', 9),
  ('LocationType', 9, 'Other', 9);

CREATE TABLE IncidentRecord (
  IncidentID INTEGER PRIMARY KEY,
  IncidentTypeID INTEGER NOT NULL,
  IncidentTypeDesc TEXT NOT NULL DEFAULT '',
  InjuryTypeID INTEGER NOT NULL,
  InjuryTypeDesc TEXT NOT NULL DEFAULT '',
  LocationID INTEGER NOT NULL,
  LocationDesc TEXT NOT NULL DEFAULT '',
  StaffOrResident INTEGER NOT NULL,     -- 1 myself, 2 staff, 3 resident, 4 other
  StaffOrResidentID INTEGER NOT NULL,   -- the staff index or client id; 0 for 1 and 4
  WhoOtherDesc TEXT NOT NULL DEFAULT '',
  OccurredAt TEXT NOT NULL,             -- ISO date and time
  EstimatedTime INTEGER NOT NULL DEFAULT 0,
  OtherStaffOrResident INTEGER NOT NULL DEFAULT 1,  -- 1 nobody else
  OtherStaffResidentID INTEGER NOT NULL DEFAULT 0,
  OtherDesc TEXT NOT NULL DEFAULT '',
  WitnessType INTEGER NOT NULL DEFAULT 1,           -- 1 unwitnessed, 2 staff
  WitnessBy INTEGER NOT NULL DEFAULT 0,
  Summary TEXT NOT NULL,
  WhatHappened TEXT NOT NULL,
  Recommendations TEXT NOT NULL DEFAULT '',
  EmployerNotes TEXT NOT NULL DEFAULT '',
  -- The ten follow-up actions, 0 or 1 each, in the form's order.
  FollowUps TEXT NOT NULL DEFAULT '0000000000',
  RaisedBy INTEGER NOT NULL REFERENCES Staff (StaffID),
  RedFlagDays INTEGER NOT NULL DEFAULT 0,
  CareReviewSections TEXT NOT NULL DEFAULT '',
  Excluded INTEGER NOT NULL DEFAULT 0,  -- left out of the statistics
  EnteredAt TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);

INSERT INTO IncidentRecord (IncidentID, IncidentTypeID, InjuryTypeID, LocationID, StaffOrResident, StaffOrResidentID,
                            OccurredAt, WitnessType, WitnessBy, Summary, WhatHappened, FollowUps, RaisedBy) VALUES
  (3240, 1, 2, 2, 3, 12, datetime('now', 'localtime', '-45 days', 'start of day', '+11 hours'), 2, 102,
   'Resident fell while walking', 'Walter lost his balance getting up from the lounge chair and landed on his side.',
   '0110000100', 102),
  (3251, 3, 1, 2, 3, 16, datetime('now', 'localtime', '-38 days', 'start of day', '+16 hours'), 2, 101,
   'Verbal or physical aggression', 'Shouted at another resident during the afternoon quiz; calmed with one to one time.',
   '0010000000', 101),
  (3263, 2, 1, 1, 3, 7, datetime('now', 'localtime', '-31 days', 'start of day', '+3 hours'), 1, 0,
   'Resident found on the floor', 'Edith found sitting on the floor beside her bed at the 3am check, no marks seen.',
   '0110010100', 103),
  (3275, 5, 1, 1, 3, 23, datetime('now', 'localtime', '-24 days', 'start of day', '+8 hours'), 2, 102,
   'Medication not given as prescribed', 'Morning tablets found in the pot at lunch; the GP was rung for advice.',
   '0111000000', 102),
  (3288, 2, 3, 4, 3, 31, datetime('now', 'localtime', '-17 days', 'start of day', '+8 hours'), 1, 0,
   'Resident found on the floor', 'Found on the bathroom floor with a small skin tear on the left forearm, dressed.',
   '0110011100', 101),
  (3297, 1, 3, 3, 3, 12, datetime('now', 'localtime', '-9 days', 'start of day', '+15 hours'), 2, 101,
   'Resident fell while walking', 'Walter tripped on the corridor rug; skin tear to the right shin, dressed.',
   '0110001000', 101),
  (3301, 2, 2, 1, 3, 7, datetime('now', 'localtime', '-2 days', 'start of day', '+6 hours'), 1, 0,
   'Resident found on the floor', 'Edith found on her bedroom floor at 6am; bruise on the left hip, GP informed.',
   '0110010101', 103);
