-- What recording screens show of a resident's current care review: the
-- home's review domains, each resident's entry for them (level of need,
-- present situation, support action plan, who reviewed it), who read which
-- domain, the changes that carers proposed, and the documents linked to a
-- domain of a review. The review's overview (domain 19) is the text that
-- CareReviewOverview holds; Kenneth Oduya (33) has no review yet. Walter
-- Fenn's review was done before the home added its mental capacity domain.

CREATE TABLE ReviewDomain (
  SectionID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Position INTEGER NOT NULL
);

-- 19 and 20 are the begin and end pages of a review: no domain has them.
INSERT INTO ReviewDomain (SectionID, Name, Position) VALUES
  (2, 'Mobility and Falls', 1),
  (3, 'Eating and Drinking', 2),
  (4, 'Continence', 3),
  (5, 'Communication', 4),
  (6, 'Medication', 5),
  (8, 'Bathing and Showering', 6),
  (10, 'Personal Care and Dressing', 7),
  (11, 'Emotional Wellbeing', 8),
  (14, 'Mental Capacity and Consent', 9),
  (15, 'Skin Integrity and Pressure Care', 10),
  (21, 'Sleep and Rest', 11),
  (22, 'Physical Health and Observations', 12),
  (26, 'Activities and Social Life', 13);

CREATE TABLE ReviewDomainEntry (
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  SectionID INTEGER NOT NULL REFERENCES ReviewDomain (SectionID),
  LevelOfNeed INTEGER NOT NULL,  -- 0 not set, 1 no need to 5 very high need
  CarePlan TEXT NOT NULL,        -- the present situation
  ActionPlan TEXT NOT NULL,      -- the support action plan
  ReviewedBy INTEGER NOT NULL REFERENCES Staff (StaffID),
  ReviewedOn TEXT NOT NULL,
  PRIMARY KEY (ClientID, SectionID)
);

-- Edith Carr, reviewed with her daughter Susan.
INSERT INTO ReviewDomainEntry (ClientID, SectionID, LevelOfNeed, CarePlan, ActionPlan, ReviewedBy, ReviewedOn) VALUES
  (7, 2, 3, 'Edith walks indoors with her wheeled frame and one carer beside her. She has had no falls since '
   || 'her last review, but is unsteady when she first stands and when she is tired in the evening.',
   'Stand with her for a moment before she sets off. Frame within reach at all times; sensor mat by the bed at '
   || 'night. Physiotherapy exercises with the activities team on Tuesdays.', 104, date('now', 'localtime', '-12 days')),
  (7, 3, 3, 'Good appetite on a soft diet; she prefers small portions and a pudding. Fluids need prompting in '
   || 'the afternoon, when she often leaves her cup untouched.',
   'Offer a drink every hour between lunch and tea and record it on the fluid chart (aim 1500 ml a day). Weigh '
   || 'monthly; tell the GP of a loss of more than 2 kg.', 104, date('now', 'localtime', '-12 days')),
  (7, 8, 2, 'Edith enjoys a bath on Wednesday and Saturday mornings and needs help to get in and out.',
   'Bath hoist and one carer. Check the water at 38 degrees. Lavender bath oil, which she brings from home.',
   102, date('now', 'localtime', '-12 days')),
  (7, 10, 3, 'Needs one carer to help her wash and dress; she chooses her own clothes and likes to do her hair.',
   'Lay out two outfits for her to choose from. Prompt rather than do; allow time.', 102,
   date('now', 'localtime', '-12 days')),
  (7, 14, 3, 'Edith can make everyday choices. She lacks capacity to manage her finances; her daughter holds a '
   || 'lasting power of attorney for health and for property.',
   'Assess capacity for each significant decision and record it. Involve Susan in best-interest decisions.',
   104, date('now', 'localtime', '-12 days')),
  (7, 15, 2, 'Skin intact. Waterlow score 14: at risk. Pressure-relieving mattress in place.',
   'Check heels and sacrum daily when washing; reposition every four hours at night.', 102,
   date('now', 'localtime', '-12 days')),
  (7, 21, 1, 'Sleeps well from about ten until seven with her radio on quietly.', 'No support needed; night checks '
   || 'as for all residents.', 102, date('now', 'localtime', '-12 days')),
  (7, 22, 2, 'Type 2 diabetes, diet controlled, and high blood pressure. Observations within her usual range.',
   'Weekly blood pressure and monthly blood sugar; NEWS2 if she seems unwell.', 104,
   date('now', 'localtime', '-12 days')),
  (7, 26, 2, 'Loves brass band music, the radio and calls with Susan. Joins the music afternoons.',
   'Invite her to the music afternoon and the Friday film. Help with the video call to Susan on Sundays.', 102,
   date('now', 'localtime', '-12 days'));

-- Walter Fenn, whose heel is healing.
INSERT INTO ReviewDomainEntry (ClientID, SectionID, LevelOfNeed, CarePlan, ActionPlan, ReviewedBy, ReviewedOn) VALUES
  (12, 2, 4, 'Walter has Parkinson''s disease and transfers with the stand aid and two carers.',
   'Stand aid and two carers for every transfer. Give his Parkinson''s medicines on time.', 104,
   date('now', 'localtime', '-20 days')),
  (12, 3, 3, 'Eats well when he is up for lunch; drinks through a spouted beaker. On a fluid chart while his '
   || 'catheter is in place.', 'Fluid chart, aim 1800 ml a day. Fortified puddings.', 104,
   date('now', 'localtime', '-20 days')),
  (12, 15, 5, 'Grade 2 pressure ulcer on the left heel, healing well.',
   'Turn two-hourly day and night and record it. Heel boots in bed. Dressing daily by the district nurse.', 104,
   date('now', 'localtime', '-20 days')),
  (12, 22, 4, 'Atrial fibrillation on apixaban; long-term catheter.', 'Watch for bleeding or bruising; catheter '
   || 'care twice a day.', 104, date('now', 'localtime', '-20 days'));

-- Everyone else with a review: one entry a domain, worded by level.
INSERT INTO ReviewDomainEntry (ClientID, SectionID, LevelOfNeed, CarePlan, ActionPlan, ReviewedBy, ReviewedOn)
SELECT o.ClientID, d.SectionID, 1 + (o.ClientID + d.SectionID) % 4,
       r.KnownAs || CASE (o.ClientID + d.SectionID) % 4
         WHEN 0 THEN ' manages this without help and tells staff when anything changes.'
         WHEN 1 THEN ' needs prompting and a little help from one carer in this area.'
         WHEN 2 THEN ' needs the help of one carer every day in this area.'
         ELSE ' needs two carers and close watching in this area.' END,
       CASE (o.ClientID + d.SectionID) % 4
         WHEN 0 THEN 'Keep encouraging independence; review at the next care review.'
         WHEN 1 THEN 'Prompt gently and record any change in the daily notes.'
         WHEN 2 THEN 'Follow the care plan for this area and record each day''s care.'
         ELSE 'Two carers; tell the senior on shift of any change at once.' END,
       102, o.ReviewedOn
FROM CareReviewOverview o JOIN Resident r ON r.ClientID = o.ClientID CROSS JOIN ReviewDomain d
WHERE o.ClientID NOT IN (7, 12);

-- The home records every showing of a domain.
CREATE TABLE ReviewInfoAccess (
  AccessID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL,
  StaffID INTEGER NOT NULL,
  SectionID INTEGER NOT NULL,
  Device TEXT NOT NULL,
  SystemCode TEXT NOT NULL,
  At TEXT NOT NULL
);

-- Changes proposed from the review information; a manager's is made into
-- a new review at once, anyone else's waits for the next review.
CREATE TABLE CareReviewProposal (
  ProposalID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL,
  StaffID INTEGER NOT NULL,
  SectionID INTEGER NOT NULL,
  LevelOfNeed INTEGER NOT NULL,
  Present TEXT NOT NULL,
  Actions TEXT NOT NULL,
  SigImageID INTEGER NOT NULL,
  ProposedOn TEXT NOT NULL,
  Processed INTEGER NOT NULL DEFAULT 0
);

-- Amy Holt's proposal on Edith's eating and drinking waits for review.
INSERT INTO CareReviewProposal (ClientID, StaffID, SectionID, LevelOfNeed, Present, Actions, SigImageID, ProposedOn)
VALUES (7, 101, 3, 3, 'Edith now asks for a cup of tea at three o''clock by herself.',
        'Keep the hourly drinks but note when she asks herself.', 0, datetime('now', 'localtime', '-3 days'));

-- Documents linked to a domain of the resident's current review.
CREATE TABLE CareReviewDocumentLink (
  LinkID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL,
  SectionID INTEGER NOT NULL,
  DocID INTEGER NOT NULL REFERENCES LibraryDocument (DocID),
  LinkedOn TEXT NOT NULL,
  UNIQUE (SectionID, DocID)
);

-- Edith's memory clinic letter stands with her mental capacity domain.
INSERT INTO CareReviewDocumentLink (ClientID, SectionID, DocID, LinkedOn) VALUES
  (7, 14, 702, date('now', 'localtime', '-12 days'));
