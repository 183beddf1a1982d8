-- Care reviews: the domains the home reviews, each resident's reviews
-- (finished ones, Walter Fenn's ongoing one, none yet for Kenneth Oduya),
-- the sections of each review with their levels of need and texts, the
-- notes and documents linked to a section, and the log of who opened which
-- step of which review. A pre-admission assessment has a review of its own
-- under the same tables. The latest finished review of a resident is the one
-- that CareReviewOverview names.

CREATE TABLE CareReviewDomain (
  SectionID INTEGER PRIMARY KEY CHECK (SectionID NOT IN (19, 20)),  -- 19 and 20 name the begin and end steps
  Name TEXT NOT NULL,
  Sort INTEGER NOT NULL,
  Standard INTEGER NOT NULL,  -- 1: every new review has it; 0: added by hand
  Guidance TEXT NOT NULL,
  Situation TEXT NOT NULL,    -- what a finished review says, in general words
  Actions TEXT NOT NULL
);

INSERT INTO CareReviewDomain (SectionID, Name, Sort, Standard, Guidance, Situation, Actions) VALUES
  (1, 'Personal Care', 1, 1,
   'No Need: fully independent. Low: prompting only. Medium: help of one with parts of washing and dressing. '
   || 'High: help of one with all personal care. Very High: two carers or specialist equipment.',
   'Needs help of one carer to wash and dress; chooses own clothes each morning.',
   'Continue help of one carer; offer a bath on Tuesdays and Saturdays as preferred.'),
  (2, 'Mobility and Falls', 2, 1,
   'No Need: walks safely alone. Low: walking aid, no falls. Medium: supervision or one fall in three months. '
   || 'High: help of one to transfer or repeated falls. Very High: hoist or bed-bound.',
   'Walks indoors with a frame; no falls since the last review.',
   'Keep the frame within reach; falls risk assessment to be reviewed monthly.'),
  (3, 'Eating and Drinking', 3, 1,
   'No Need: eats and drinks well alone. Low: prompting or a modified diet. Medium: needs help with meals or '
   || 'weight loss under 5%. High: needs feeding or weight loss over 5%. Very High: tube feeding or swallowing risk.',
   'Good appetite on a soft diet; fluids need prompting in the afternoon.',
   'Offer drinks every hour in the afternoon and record fluids; weigh monthly.'),
  (4, 'Continence', 4, 1,
   'No Need: fully continent. Low: occasional accidents. Medium: uses pads by day or night. High: incontinent '
   || 'of urine or faeces. Very High: catheter or stoma needing daily care.',
   'Uses a pad at night; continent by day with prompting after meals.',
   'Prompt to the toilet after each meal; change pad before bed and on waking.'),
  (5, 'Skin Integrity', 5, 1,
   'No Need: healthy skin, mobile. Low: dry skin. Medium: Waterlow at risk. High: a pressure sore grade 1 or 2. '
   || 'Very High: a pressure sore grade 3 or 4.',
   'Skin intact; heels checked daily.',
   'Apply emollient twice daily; check pressure areas at each personal care.'),
  (6, 'Communication', 6, 1,
   'No Need: communicates clearly. Low: needs glasses or a hearing aid. Medium: needs time or short sentences. '
   || 'High: limited speech or understanding. Very High: no verbal communication.',
   'Hard of hearing on the left; wears a hearing aid in the day.',
   'Check the hearing aid battery each morning; speak on the right side.'),
  (7, 'Sleeping', 7, 1,
   'No Need: sleeps well. Low: wakes once or twice. Medium: restless nights. High: awake most nights. '
   || 'Very High: needs care through the night.',
   'Usually sleeps from ten until six; likes the door ajar and a night light.',
   'Offer a warm drink at nine; two-hourly checks overnight.'),
  (8, 'Mental Health and Wellbeing', 8, 1,
   'No Need: settled and content. Low: occasional low mood. Medium: anxiety or low mood most weeks. '
   || 'High: distress that needs a plan. Very High: risk to self or others.',
   'Settled and content; enjoys company at meal times.',
   'Encourage the music afternoons and the weekly calls with the family.'),
  (9, 'Medication', 9, 1,
   'No Need: self-administers safely. Low: needs reminders. Medium: administered by staff. High: covert or '
   || 'time-critical medicines. Very High: controlled drugs or syringe driver.',
   'All medicines administered by staff; takes tablets with yoghurt.',
   'Continue; the GP reviews the medicines every six months.'),
  (10, 'Social and Activities', 10, 1,
   'No Need: joins in by choice. Low: needs an invitation. Medium: needs encouragement and help. '
   || 'High: rarely joins in. Very High: isolated, needs one to one time.',
   'Joins the quiz and the garden club when invited.',
   'Invite to the Thursday garden club; one to one reading time on Sundays.'),
  (11, 'End of Life Wishes', 11, 0,
   'Record the resident''s wishes, who to contact and any advance decisions.',
   'Wishes not yet discussed.', 'Discuss with the resident and the family at the next visit.'),
  (12, 'Spiritual Needs', 12, 0,
   'Record faith, practices and visits that matter to the resident.',
   'Attends the Sunday service in the lounge.', 'Keep the chaplain''s monthly visit in the diary.');

CREATE TABLE CareReview (
  ReviewID INTEGER PRIMARY KEY,
  OwnerKind TEXT NOT NULL DEFAULT 'Resident',  -- 'Resident', or 'Assessment' for a pre-admission assessment
  OwnerID TEXT NOT NULL,                       -- the client id, or the assessment id
  Status INTEGER NOT NULL,                     -- 1 ongoing, 2 finished
  StartedOn TEXT NOT NULL,
  StartedBy INTEGER REFERENCES Staff (StaffID),
  FinishedOn TEXT,
  FinishedBy INTEGER REFERENCES Staff (StaffID),
  ResidentInvite TEXT NOT NULL DEFAULT '',
  FamilyInvite TEXT NOT NULL DEFAULT '',
  Explanation TEXT NOT NULL DEFAULT '',
  WeightKG TEXT NOT NULL DEFAULT '',
  Overview TEXT NOT NULL DEFAULT '',
  Conclusion TEXT NOT NULL DEFAULT ''
);

CREATE TABLE CareReviewSection (
  ReviewID INTEGER NOT NULL REFERENCES CareReview (ReviewID),
  SectionID INTEGER NOT NULL REFERENCES CareReviewDomain (SectionID),
  Sort INTEGER NOT NULL,
  PreviousLVN INTEGER NOT NULL DEFAULT 0,
  LVN INTEGER NOT NULL DEFAULT 0,
  CarePlanComments TEXT NOT NULL DEFAULT '',
  CareReviewComments TEXT NOT NULL DEFAULT '',
  UpdatedBy INTEGER,
  PRIMARY KEY (ReviewID, SectionID)
);

CREATE TABLE CareReviewNoteRef (
  RefID INTEGER PRIMARY KEY,
  ReviewID INTEGER NOT NULL REFERENCES CareReview (ReviewID),
  SectionID INTEGER NOT NULL,
  NoteID INTEGER NOT NULL REFERENCES HandoverNote (NoteID)
);

CREATE TABLE CareReviewDocRef (
  RefID INTEGER PRIMARY KEY,
  ReviewID INTEGER NOT NULL REFERENCES CareReview (ReviewID),
  SectionID INTEGER NOT NULL,
  DocID INTEGER NOT NULL REFERENCES LibraryDocument (DocID),
  LinkedOn TEXT NOT NULL
);

CREATE TABLE CareReviewAccess (
  AccessID INTEGER PRIMARY KEY,
  ReviewID INTEGER NOT NULL,
  StaffID INTEGER NOT NULL,
  Step INTEGER NOT NULL,
  Device TEXT NOT NULL,
  SystemCode TEXT NOT NULL,
  OpenedAt TEXT NOT NULL
);

-- Every resident's latest review, finished, as the care plan names it; and
-- for Edith Carr the one before it.
INSERT INTO CareReview (ReviewID, OwnerID, Status, StartedOn, StartedBy, FinishedOn, FinishedBy, ResidentInvite,
                        FamilyInvite, Explanation, WeightKG, Overview, Conclusion)
SELECT o.ReviewID, o.ClientID, 2, date(o.ReviewedOn, '-2 days'), CASE o.ClientID % 2 WHEN 0 THEN 102 ELSE 104 END,
       o.ReviewedOn, CASE o.ClientID % 2 WHEN 0 THEN 102 ELSE 104 END, 'Yes', 'Yes',
       r.KnownAs || ' took part in the review in her room with ' || CASE o.ClientID % 3 WHEN 0 THEN 'her son'
         WHEN 1 THEN 'her daughter' ELSE 'her nephew' END || ' on the telephone.',
       printf('%.1f', 52 + (o.ClientID * 37 % 300) / 10.0), o.Overview,
       'Care plan agreed with ' || r.KnownAs || ' and the family; no changes needed before the next review.'
FROM CareReviewOverview o JOIN Resident r ON r.ClientID = o.ClientID;

UPDATE CareReview SET Explanation = replace(Explanation, 'her ', CASE (SELECT Sex FROM Resident r WHERE r.ClientID = CareReview.OwnerID) WHEN 'Male' THEN 'his ' ELSE 'her ' END);

INSERT INTO CareReview (ReviewID, OwnerID, Status, StartedOn, StartedBy, FinishedOn, FinishedBy, ResidentInvite,
                        FamilyInvite, Explanation, WeightKG, Overview, Conclusion) VALUES
  (8107, 7, 2, date('now', 'localtime', '-104 days'), 104, date('now', 'localtime', '-102 days'), 104, 'Yes', 'No',
   'Edith took part; her daughter Susan was away and was sent the notes.', '61.8',
   'Edith has settled well after her move to Rowan Wing. She walks with her frame and needs help with washing.',
   'Review again in three months, or sooner if her mobility changes.'),
  -- Walter Fenn's review under way: started two days ago, some sections still open.
  (9112, 12, 1, date('now', 'localtime', '-2 days'), 102, NULL, NULL, 'Yes', 'Yes',
   'Walter and his wife Patricia took part in the lounge.', '74.2',
   'Walter''s heel is healing; he is keen to be up for lunch and the afternoon quiz.', ''),
  -- The review of Margaret O'Neill's pre-admission assessment.
  (9503, 12, 1, date('now', 'localtime', '-1 days'), 104, NULL, NULL, 'Yes', 'Yes',
   'Margaret and her daughter Siobhan were seen at home.', '58',
   'Margaret lives alone and walks with a frame; her daughter visits daily.', '');
UPDATE CareReview SET OwnerKind = 'Assessment', OwnerID = '3' WHERE ReviewID = 9503;

INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN, LVN, CarePlanComments, CareReviewComments)
SELECT c.ReviewID, d.SectionID, d.Sort, 1 + (CAST(c.OwnerID AS INTEGER) + d.SectionID) % 4,
       1 + (CAST(c.OwnerID AS INTEGER) + d.SectionID + 1) % 4, d.Situation, d.Actions
FROM CareReview c JOIN CareReviewDomain d ON d.Standard = 1
WHERE c.Status = 2;

-- The ongoing reviews: the first sections done, the others still to do.
INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN, LVN, CarePlanComments, CareReviewComments)
SELECT c.ReviewID, d.SectionID, d.Sort, CASE c.OwnerKind WHEN 'Resident' THEN 1 + (12 + d.SectionID + 1) % 4 ELSE 0 END,
       CASE WHEN d.SectionID <= 3 THEN 1 + d.SectionID % 4 ELSE 0 END,
       CASE WHEN d.SectionID <= 3 THEN d.Situation ELSE '' END, CASE WHEN d.SectionID <= 3 THEN d.Actions ELSE '' END
FROM CareReview c JOIN CareReviewDomain d ON d.Standard = 1
WHERE c.Status = 1;

UPDATE CareReviewSection SET
  CarePlanComments = 'Pressure sore on the left heel, grade 2, healing well with daily dressings.',
  CareReviewComments = 'Two-hourly turns by night, heel boots in bed; tissue viability nurse reviews fortnightly.',
  LVN = 4
WHERE ReviewID = 9012 AND SectionID = 5;
UPDATE CareReviewSection SET PreviousLVN = 4 WHERE ReviewID = 9112 AND SectionID = 5;

INSERT INTO CareReviewNoteRef (ReviewID, SectionID, NoteID)
SELECT 9007, 7, NoteID FROM HandoverNote WHERE ClientID = 7 AND Area = 'Sleep';
INSERT INTO CareReviewNoteRef (ReviewID, SectionID, NoteID)
SELECT 9112, 2, NoteID FROM HandoverNote WHERE ClientID = 12 AND Area = 'Movement';

INSERT INTO CareReviewDocRef (ReviewID, SectionID, DocID, LinkedOn) VALUES
  (9007, 2, 703, date('now', 'localtime', '-13 days')),
  (9007, 2, 701, date('now', 'localtime', '-13 days')),
  (9012, 5, 711, date('now', 'localtime', '-21 days')),
  (9112, 5, 711, date('now', 'localtime', '-1 days'));
