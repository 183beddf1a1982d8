-- The home's quality surveys: each a list of questions answered on a scale
-- of ten faces, with the score at or below which a comment is asked for,
-- the score at or above which canned quotes are offered, and those quotes
-- (joined by "«"). Survey 1 is asked of visitors leaving, survey 2 of the
-- residents (and of relatives on their behalf). Answers are kept one row a
-- question.
INSERT INTO SiteSetting (Name, Value) VALUES
  ('vBook_NumQuestions', '3'),
  ('SurveyMode_SurveyID', '1');

CREATE TABLE Survey (
  SurveyID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  ForResidents INTEGER NOT NULL,
  ForRelatives INTEGER NOT NULL,
  Active INTEGER NOT NULL
);

INSERT INTO Survey (SurveyID, Name, ForResidents, ForRelatives, Active) VALUES
  (1, 'Visitor Feedback', 0, 0, 1),
  (2, 'Resident Quality Survey', 1, 1, 1);

-- VisitTypeID: a question asked only of that kind of visitor; 0 of all.
CREATE TABLE SurveyQuestion (
  QuestionID INTEGER PRIMARY KEY,
  SurveyID INTEGER NOT NULL REFERENCES Survey (SurveyID),
  Position INTEGER NOT NULL,
  VisitTypeID INTEGER NOT NULL DEFAULT 0,
  Text TEXT NOT NULL,
  LowScore INTEGER NOT NULL,
  HighScore INTEGER NOT NULL,
  Quotes TEXT NOT NULL DEFAULT ''
);

INSERT INTO SurveyQuestion (QuestionID, SurveyID, Position, VisitTypeID, Text, LowScore, HighScore, Quotes) VALUES
  (11, 1, 1, 0, 'How welcome did the staff make you feel today?', 3, 8,
   'The staff were friendly and made time to chat with me.«I was greeted at the door and offered a drink straight away.«Everyone knew my mother''s name and how she had been this week.'),
  (12, 1, 2, 0, 'How clean and fresh did the home seem during your visit?', 3, 8,
   'Spotless, and it smelled fresh everywhere I went.«The lounge and the garden room were bright and tidy.'),
  (13, 1, 3, 1, 'How well were you kept informed about your relative''s care?', 4, 8, ''),
  (14, 1, 4, 2, 'How easy was it to find the information you needed for your visit?', 3, 8,
   'The notes were up to date and the senior on shift knew the history.'),
  (21, 2, 1, 0, 'How happy are you with the food and drink you are offered?', 3, 8,
   'The meals are tasty and there is always a choice.«I can have a cup of tea whenever I like.'),
  (22, 2, 2, 0, 'How well do the staff listen to what you want?', 3, 8,
   'They always ask me first before they help me.'),
  (23, 2, 3, 0, 'How much do you enjoy the activities at the home?', 4, 8, '');

CREATE TABLE SurveyAnswer (
  AnswerID INTEGER PRIMARY KEY,
  QuestionID INTEGER NOT NULL REFERENCES SurveyQuestion (QuestionID),
  Score INTEGER NOT NULL,
  FirstName TEXT NOT NULL,
  Surname TEXT NOT NULL,
  Position TEXT NOT NULL,
  Comment TEXT NOT NULL,
  Anonymous TEXT NOT NULL,
  Marketing TEXT NOT NULL,
  LookupIndex TEXT NOT NULL,
  LastQuestion INTEGER NOT NULL,
  Skipped INTEGER NOT NULL,
  StaffID TEXT NOT NULL,
  SavedAt TEXT NOT NULL
);
