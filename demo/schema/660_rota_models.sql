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
