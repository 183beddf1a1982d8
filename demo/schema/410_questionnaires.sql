-- The two questionnaires of a resident's care plan, About Me and Life
-- History: their sections and questions, as the home defines them, and each
-- resident's answers. Every resident of the home has answered some of them,
-- so every section is partly complete; Edith Carr's answers are her own.

CREATE TABLE QuestionnaireSection (
  SectionID INTEGER PRIMARY KEY,
  Kind TEXT NOT NULL,        -- 'AboutMe' or 'LifeHistory'
  Sort INTEGER NOT NULL,
  Caption TEXT NOT NULL
);

CREATE TABLE QuestionnaireQuestion (
  QuestionID INTEGER PRIMARY KEY,
  SectionID INTEGER NOT NULL REFERENCES QuestionnaireSection (SectionID),
  Sort INTEGER NOT NULL,
  Question TEXT NOT NULL,
  -- What most residents said, with {name} for the name they go by.
  Sample TEXT NOT NULL
);

-- A question without a row here is not answered yet.
CREATE TABLE QuestionnaireAnswer (
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  QuestionID INTEGER NOT NULL REFERENCES QuestionnaireQuestion (QuestionID),
  Response TEXT NOT NULL,
  StaffID INTEGER,
  SavedAt TEXT NOT NULL,
  PRIMARY KEY (ClientID, QuestionID)
);

INSERT INTO QuestionnaireSection (SectionID, Kind, Sort, Caption) VALUES
  (1, 'AboutMe', 1, 'My Background'),
  (2, 'AboutMe', 2, 'What Matters To Me'),
  (3, 'AboutMe', 3, 'My Daily Routine'),
  (4, 'AboutMe', 4, 'How I Communicate'),
  (5, 'AboutMe', 5, 'Things I Enjoy'),
  (6, 'LifeHistory', 1, 'Childhood'),
  (7, 'LifeHistory', 2, 'Working Life'),
  (8, 'LifeHistory', 3, 'Family and Friends'),
  (9, 'LifeHistory', 4, 'Places and Holidays'),
  (10, 'LifeHistory', 5, 'Special Memories');

INSERT INTO QuestionnaireQuestion (QuestionID, SectionID, Sort, Question, Sample) VALUES
  (1, 1, 1, 'What name do you like to be called?', 'Please call me {name}.'),
  (2, 1, 2, 'Where were you born and where did you grow up?', 'Born in Leeds and grew up by the canal, then moved south after the war.'),
  (3, 1, 3, 'Tell us about your family.', '{name} has two children who visit most weekends, and four grandchildren.'),
  (4, 2, 1, 'What is most important to you?', 'Keeping in touch with the family and being asked, not told.'),
  (5, 2, 2, 'What makes you happy?', 'A cup of tea in the garden, the radio and a chat with the staff.'),
  (6, 2, 3, 'What worries or upsets you?', 'Loud rooms and being rushed. It helps to explain what is happening.'),
  (7, 3, 1, 'What time do you like to get up and go to bed?', 'Up around 8, a rest after lunch, bed after the evening news.'),
  (8, 3, 2, 'How do you like to wash and dress?', 'A wash at the sink in the morning, a shower twice a week; likes to choose the clothes.'),
  (9, 3, 3, 'What do you like to eat and drink?', 'Tea with milk and one sugar. Fish on Fridays. Not keen on spicy food.'),
  (10, 4, 1, 'How do you let us know you are in pain?', 'Goes quiet and rubs the sore place; ask directly and offer a hand.'),
  (11, 4, 2, 'Do you use glasses or a hearing aid?', 'Reading glasses, kept on the bedside table.'),
  (12, 5, 1, 'Which songs or music do you enjoy?', 'Big band music, hymns on Sundays and anything to sing along to.'),
  (13, 5, 2, 'What do you enjoy doing in the afternoons?', 'Crosswords, a walk round the garden and the quiz in the lounge.'),
  (14, 5, 3, 'Tell us about the seaside café — who went?', 'The café on the front at Scarborough, every summer with the whole family.'),
  (15, 6, 1, 'Where did you grow up, and with whom?', 'In a terraced house with my parents, a brother and a grandmother.'),
  (16, 6, 2, 'Which school did you go to?', 'The village school, then the grammar school in town.'),
  (17, 6, 3, 'What games did you play as a child?', 'Hopscotch, marbles and rounders in the street until dark.'),
  (18, 7, 1, 'What was your first job?', 'Shop assistant at the Co-op on Saturdays, from the age of fourteen.'),
  (19, 7, 2, 'What work are you most proud of?', 'Thirty years at the mill, and training the young ones who came after.'),
  (20, 8, 1, 'Who was your first love—and where?', 'Met at a dance in the church hall; married two years later.'),
  (21, 8, 2, 'Tell us about your children and grandchildren.', 'Two children, four grandchildren and a great-grandson on the way.'),
  (22, 8, 3, 'Who are your closest friends?', 'Old neighbours who still write at Christmas, and friends from chapel.'),
  (23, 9, 1, 'Where did you go on holiday?', 'Caravans on the Yorkshire coast, and once to Spain for a silver wedding.'),
  (24, 9, 2, 'Which places have meant the most to you?', 'The allotment, the chapel and the park where the children played.'),
  (25, 10, 1, 'What is your happiest memory?', 'The day the first grandchild was born.'),
  (26, 10, 2, 'What events in history do you remember well?', 'The Coronation on a neighbour''s television, and street parties after the war.');

-- Two questions in three answered, a different two for each resident.
INSERT INTO QuestionnaireAnswer (ClientID, QuestionID, Response, StaffID, SavedAt)
SELECT r.ClientID, q.QuestionID, replace(q.Sample, '{name}', r.KnownAs), 102,
       datetime('now', 'localtime', '-' || (30 + (r.ClientID * 7 + q.QuestionID) % 200) || ' days')
FROM Resident r, QuestionnaireQuestion q
WHERE r.SiteID = 1 AND (r.ClientID + q.QuestionID) % 3 <> 0;

-- Edith's own words, where she gave them.
INSERT OR REPLACE INTO QuestionnaireAnswer (ClientID, QuestionID, Response, StaffID, SavedAt) VALUES
  (7, 1, 'Edie, please. Only my mother called me Edith, and only when I was in trouble.', 102,
   datetime('now', 'localtime', '-120 days')),
  (7, 3, 'My daughter Susan lives in Kenley and calls every evening at seven. My son James is in Canada and video calls on Sundays. I have four grandchildren: Amy, Josh, Lily and Sam, and I keep their school photographs on the windowsill. My husband George died eleven years ago; we were married for fifty-two years and I still talk to his photograph each night before bed. My sister Joan lives in Whitby and we write to each other every month.', 101,
   datetime('now', 'localtime', '-90 days')),
  (7, 9, 'Tea, milk, no sugar, in my own flowery mug. A boiled egg with soldiers for breakfast. I do not eat mushrooms.', 102,
   datetime('now', 'localtime', '-60 days')),
  (7, 13, 'Baking with the activities team, watercolours on Thursdays, and a sit in the garden when it is fine.', 101,
   datetime('now', 'localtime', '-45 days'));
