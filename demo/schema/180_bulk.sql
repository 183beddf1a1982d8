-- Care recorded for many residents at once: what the bulk screens keep
-- beyond the handover note that every record files (170_recording.sql).
-- Baths, movement, sleep, bed changes, wellbeing checks and activities are
-- monitored for everyone who lives here or is staying (their MCIDs are the
-- kind's base plus the client id); creams are kept by prescription.

-- The creams and other topical medication prescribed, one row a cream. A
-- cream's id is its prescription's (its medication profile id, from 9101),
-- which the cream list sends and the information panel is asked with; it
-- is no monitoring instance. Where to apply it is up to four marks on the
-- body map, in the map's own units (-1: no mark): mark 1 on the front
-- view, 2 on the back, 3 on the left side and 4 on the right side, each
-- counted from its view's left edge and the crown of the head; a view is
-- some 2000 units wide and 3300 high.
CREATE TABLE CreamProfile (
  ProfileID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  MedicationType TEXT NOT NULL,
  Medicine TEXT NOT NULL,
  Reason TEXT NOT NULL,
  StartedOn TEXT NOT NULL,       -- ISO date
  HowToApply TEXT NOT NULL,
  Frequency TEXT NOT NULL,
  Xa INTEGER NOT NULL DEFAULT -1, Ya INTEGER NOT NULL DEFAULT -1,
  Xb INTEGER NOT NULL DEFAULT -1, Yb INTEGER NOT NULL DEFAULT -1,
  Xc INTEGER NOT NULL DEFAULT -1, Yc INTEGER NOT NULL DEFAULT -1,
  Xd INTEGER NOT NULL DEFAULT -1, Yd INTEGER NOT NULL DEFAULT -1,
  HasImage INTEGER NOT NULL DEFAULT 0,
  StoppedOn TEXT                 -- ISO date; NULL while it is applied
);

INSERT INTO CreamProfile (ProfileID, ClientID, MedicationType, Medicine, Reason, StartedOn, HowToApply, Frequency,
                          Xa, Ya, Xb, Yb, Xc, Yc, Xd, Yd, StoppedOn) VALUES
  (9101, 7, 'Emollient', 'Zinc and castor oil cream', 'Dry, cracked skin on both heels',
   date('now', 'localtime', '-40 days'), 'Thin layer, rub in gently until absorbed', 'Twice a day',
   830, 3170, 1160, 3170, -1, -1, -1, -1, NULL),
  (9102, 7, 'Barrier cream', 'Dimeticone barrier cream', 'Protects the skin around the sacrum',
   date('now', 'localtime', '-12 days'), 'Apply after each pad change, do not rub', 'After each change',
   -1, -1, 995, 1620, -1, -1, -1, -1, NULL),
  (9103, 12, 'Barrier cream', 'Dimeticone barrier cream', 'Red, sore skin on the sacrum',
   date('now', 'localtime', '-15 days'), 'Apply after each pad change, do not rub', 'After each change',
   -1, -1, 995, 1640, 1120, 1710, -1, -1, NULL),
  (9104, 16, 'Topical steroid', 'Hydrocortisone 1% cream', 'Eczema on the left forearm',
   date('now', 'localtime', '-5 days'), 'Fingertip amount, thin layer; wash hands after', 'Once a day, mornings',
   1310, 1510, -1, -1, 890, 1530, -1, -1, NULL),
  (9105, 19, 'Antifungal', 'Clotrimazole 1% cream', 'Fungal rash under the right arm',
   date('now', 'localtime', '-3 days'), 'Apply to clean, dry skin', 'Twice a day',
   -1, -1, -1, -1, -1, -1, 910, 830, NULL),
  (9106, 22, 'Barrier cream', 'Dimeticone barrier cream', 'Protects the skin around the sacrum',
   date('now', 'localtime', '-60 days'), 'Apply after each pad change, do not rub', 'After each change',
   -1, -1, 995, 1620, -1, -1, -1, -1, NULL),
  (9107, 37, 'Emollient', 'Aqueous cream', 'Dry skin on the shins',
   date('now', 'localtime', '-8 days'), 'Smooth on after washing', 'Once a day, evenings',
   870, 2650, -1, -1, -1, -1, -1, -1, NULL),
  (9108, 15, 'Emollient', 'Emulsifying ointment', 'Dry skin on both hands',
   date('now', 'localtime', '-90 days'), 'Smooth on after washing', 'Twice a day',
   590, 1885, -1, -1, -1, -1, -1, -1, date('now', 'localtime', '-30 days'));

-- Each application: a note is filed for it too.
CREATE TABLE CreamApplication (
  ApplicationID INTEGER PRIMARY KEY,
  ProfileID INTEGER NOT NULL REFERENCES CreamProfile (ProfileID),
  StaffID INTEGER REFERENCES Staff (StaffID),
  AppliedOn TEXT NOT NULL,       -- ISO date of the care
  DateWhen TEXT NOT NULL,        -- the part of the day
  Comment TEXT NOT NULL,
  EnteredAt TEXT NOT NULL
);

INSERT INTO CreamApplication (ProfileID, StaffID, AppliedOn, DateWhen, Comment, EnteredAt) VALUES
  (9101, 102, date('now', 'localtime', '-1 days'), 'Night', 'Applied as prescribed',
   datetime('now', 'localtime', '-15 hours')),
  (9103, 101, date('now', 'localtime', '-1 days'), 'Day', 'Applied, redness noted',
   datetime('now', 'localtime', '-26 hours'));

-- The pictures and videos of an activity record, both slots kept against
-- each note the record filed (a video is its id as sent, -(id + 100)).
CREATE TABLE ActivityPicture (
  NoteID INTEGER NOT NULL REFERENCES HandoverNote (NoteID),
  Slot INTEGER NOT NULL,
  ImageID INTEGER NOT NULL,
  PRIMARY KEY (NoteID, Slot)
);

-- Responses to an activity that choose the other two sentences of a built
-- comment.
INSERT INTO CommentList (ListName, Position, Text) VALUES
  ('Activity - Responses', 6, 'Took part with assistance'),
  ('Activity - Responses', 7, 'Took part without assistance');
