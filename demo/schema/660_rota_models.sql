-- What the rota model forms offer beside the models themselves: the codes
-- a shift of one's own is marked with.
CREATE TABLE ShiftIndicator (
  Indicator TEXT PRIMARY KEY,
  Description TEXT NOT NULL,
  Position INTEGER NOT NULL
);
INSERT INTO ShiftIndicator (Indicator, Description, Position) VALUES
  ('D', 'Day', 1),
  ('N', 'Night', 2),
  ('T', 'Training', 3),
  ('S', 'Sleep-in', 4);

-- What a member of staff is paid an hour, shown with their rota details and
-- counted into the model's pay figures.
ALTER TABLE StaffRecord ADD COLUMN HourlyRate REAL NOT NULL DEFAULT 0;
UPDATE StaffRecord SET HourlyRate = CASE StaffID WHEN 101 THEN 11.44 WHEN 102 THEN 12.85 WHEN 103 THEN 11.44
                                                 WHEN 104 THEN 21.50 WHEN 105 THEN 18.20 ELSE 11.44 END;
