-- The one-resident recording forms. The wellbeing form's emotions carry
-- two texts: what the emotion adds to the comment, then the label shown
-- beside its face. The list runs from the happiest to the most upset, so
-- that the first row shows the happiest face.
DELETE FROM CommentList WHERE ListName = 'Emotion Comments';
INSERT INTO CommentList (ListName, Position, Text) VALUES
  ('Emotion Comments', 1, 'Seemed happy and cheerful. ¬Happy'),
  ('Emotion Comments', 2, 'Seemed content and at ease. ¬Content'),
  ('Emotion Comments', 3, 'Seemed calm and relaxed. ¬Calm'),
  ('Emotion Comments', 4, 'Seemed tired and low on energy. ¬Tired'),
  ('Emotion Comments', 5, 'Seemed confused or unsure. ¬Confused'),
  ('Emotion Comments', 6, 'Seemed worried or anxious. ¬Worried'),
  ('Emotion Comments', 7, 'Seemed sad or tearful. ¬Sad'),
  ('Emotion Comments', 8, 'Seemed angry or agitated. ¬Angry');
