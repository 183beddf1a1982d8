-- Care reviews: the one list of domains that the home reviews, each
-- resident's reviews (finished ones, Walter Fenn's ongoing one, none yet for
-- Kenneth Oduya), the sections of each review with their levels of need and
-- texts, the notes and documents linked to a section, and the log of who
-- opened which step of which review. A pre-admission assessment's review is
-- kept in the same tables (its seed stands with the assessments). The latest
-- finished review of a resident is the one that CareReviewOverview names,
-- and what recording screens show of a domain is what that review says.

-- The ids are the ones the client knows: recording screens send them, the
-- flag note lists them, and 19 and 20 name a review's begin and end steps.
CREATE TABLE CareReviewDomain (
  SectionID INTEGER PRIMARY KEY CHECK (SectionID NOT IN (19, 20)),
  Name TEXT NOT NULL,
  Sort INTEGER NOT NULL,
  Standard INTEGER NOT NULL,      -- 1: every new review of a resident has it; 0: added by hand
  PreAdmission INTEGER NOT NULL,  -- 1: every new review of a pre-admission assessment has it
  Guidance TEXT NOT NULL,
  Situation TEXT NOT NULL,        -- what a finished review says, in general words
  Actions TEXT NOT NULL
);

INSERT INTO CareReviewDomain (SectionID, Name, Sort, Standard, PreAdmission, Guidance, Situation, Actions) VALUES
  (2, 'Mobility and Falls', 1, 1, 1,
   'No Need: walks safely alone. Low: walking aid, no falls. Medium: supervision or one fall in three months. '
   || 'High: help of one to transfer or repeated falls. Very High: hoist or bed-bound.',
   'Walks indoors with a frame; no falls since the last review.',
   'Keep the frame within reach; falls risk assessment to be reviewed monthly.'),
  (3, 'Eating and Drinking', 2, 1, 1,
   'No Need: eats and drinks well alone. Low: prompting or a modified diet. Medium: needs help with meals or '
   || 'weight loss under 5%. High: needs feeding or weight loss over 5%. Very High: tube feeding or swallowing risk.',
   'Good appetite on a soft diet; fluids need prompting in the afternoon.',
   'Offer drinks every hour in the afternoon and record fluids; weigh monthly.'),
  (4, 'Continence', 3, 1, 1,
   'No Need: fully continent. Low: occasional accidents. Medium: uses pads by day or night. High: incontinent '
   || 'of urine or faeces. Very High: catheter or stoma needing daily care.',
   'Uses a pad at night; continent by day with prompting after meals.',
   'Prompt to the toilet after each meal; change pad before bed and on waking.'),
  (5, 'Communication', 4, 1, 1,
   'No Need: communicates clearly. Low: needs glasses or a hearing aid. Medium: needs time or short sentences. '
   || 'High: limited speech or understanding. Very High: no verbal communication.',
   'Hard of hearing on the left; wears a hearing aid in the day.',
   'Check the hearing aid battery each morning; speak on the right side.'),
  (6, 'Medication', 5, 1, 0,
   'No Need: self-administers safely. Low: needs reminders. Medium: administered by staff. High: covert or '
   || 'time-critical medicines. Very High: controlled drugs or syringe driver.',
   'All medicines administered by staff; takes tablets with yoghurt.',
   'Continue; the GP reviews the medicines every six months.'),
  (8, 'Bathing and Showering', 6, 1, 1,
   'No Need: bathes or showers alone. Low: a carer nearby. Medium: help of one to get in and out. '
   || 'High: help of one throughout or a bath hoist. Very High: two carers, or washed in bed only.',
   'Enjoys a bath twice a week; needs help to get in and out.',
   'Bath hoist and one carer; check the water temperature first.'),
  (10, 'Personal Care and Dressing', 7, 1, 1,
   'No Need: fully independent. Low: prompting only. Medium: help of one with parts of washing and dressing. '
   || 'High: help of one with all personal care. Very High: two carers or specialist equipment.',
   'Needs help of one carer to wash and dress; chooses own clothes each morning.',
   'Continue help of one carer; offer a bath on Tuesdays and Saturdays as preferred.'),
  (11, 'Emotional Wellbeing', 8, 1, 0,
   'No Need: settled and content. Low: occasional low mood. Medium: anxiety or low mood most weeks. '
   || 'High: distress that needs a plan. Very High: risk to self or others.',
   'Settled and content; enjoys company at meal times.',
   'Encourage the music afternoons and the weekly calls with the family.'),
  (14, 'Mental Capacity and Consent', 9, 1, 0,
   'No Need: makes all own decisions. Low: needs information given simply. Medium: lacks capacity for some '
   || 'complex decisions. High: lacks capacity for most decisions. Very High: lacks capacity for everyday '
   || 'decisions; a deprivation of liberty safeguard applies.',
   'Makes everyday choices about food, clothes and the day''s activities.',
   'Assess capacity for each significant decision and record it.'),
  (15, 'Skin Integrity and Pressure Care', 10, 1, 1,
   'No Need: healthy skin, mobile. Low: dry skin. Medium: Waterlow at risk. High: a pressure sore grade 1 or 2. '
   || 'Very High: a pressure sore grade 3 or 4.',
   'Skin intact; heels checked daily.',
   'Apply emollient twice daily; check pressure areas at each personal care.'),
  (21, 'Sleep and Rest', 11, 1, 1,
   'No Need: sleeps well. Low: wakes once or twice. Medium: restless nights. High: awake most nights. '
   || 'Very High: needs care through the night.',
   'Usually sleeps from ten until six; likes the door ajar and a night light.',
   'Offer a warm drink at nine; two-hourly checks overnight.'),
  (22, 'Physical Health and Observations', 12, 1, 0,
   'No Need: well, no long-term condition. Low: a stable condition checked yearly. Medium: conditions checked '
   || 'monthly. High: weekly observations or nursing care. Very High: unstable, observed daily.',
   'Blood pressure and weight within the usual range.',
   'Blood pressure and weight monthly; NEWS2 if unwell.'),
  (26, 'Activities and Social Life', 13, 1, 1,
   'No Need: joins in by choice. Low: needs an invitation. Medium: needs encouragement and help. '
   || 'High: rarely joins in. Very High: isolated, needs one to one time.',
   'Joins the quiz and the garden club when invited.',
   'Invite to the Thursday garden club; one to one reading time on Sundays.'),
  (27, 'Memory and Cognition', 14, 0, 1,
   'No Need: memory and orientation intact. Low: forgetful, orientated with reminders. Medium: mild cognitive '
   || 'impairment, prompted through the day. High: dementia, needs support with most daily tasks. '
   || 'Very High: advanced dementia, needs constant support.',
   'Forgets recent events at times; orientated with prompts.',
   'Keep a calendar and clock in view; remind gently of the day''s plans.'),
  (28, 'End of Life Wishes', 15, 0, 0,
   'Record the resident''s wishes, who to contact and any advance decisions.',
   'Wishes not yet discussed.', 'Discuss with the resident and the family at the next visit.'),
  (29, 'Spiritual Needs', 16, 0, 0,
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
   'Walter''s pressure sore on his sacrum is healing; he is keen to be up for lunch and the afternoon quiz.', '');

-- A resident's review records the weight of the resident's last weighing
-- on or before the review, so that it says what the weight chart says.
UPDATE CareReview SET WeightKG = COALESCE(
    (SELECT printf('%.1f', w.Kilograms) FROM WeightReading w
     WHERE w.ClientID = CAST(CareReview.OwnerID AS INTEGER)
       AND w.WeighedOn <= COALESCE(CareReview.FinishedOn, date('now', 'localtime'))
     ORDER BY w.WeighedOn DESC, w.ReadingID DESC LIMIT 1), WeightKG)
WHERE OwnerKind = 'Resident';

-- Edith Carr's latest review, done with her daughter Susan.
WITH Said (SectionID, PreviousLVN, LVN, Situation, Actions, UpdatedBy) AS (VALUES
  (2, 3, 3, 'Edith walks indoors with her wheeled frame and one carer beside her. She has had no falls since '
   || 'her last review, but is unsteady when she first stands and when she is tired in the evening.',
   'Stand with her for a moment before she sets off. Frame within reach at all times; sensor mat by the bed at '
   || 'night. Physiotherapy exercises with the activities team on Tuesdays.', 104),
  (3, 2, 3, 'Good appetite on a soft diet; she prefers small portions and a pudding. Fluids need prompting in '
   || 'the afternoon, when she often leaves her cup untouched.',
   'Offer a drink every hour between lunch and tea and record it on the fluid chart (aim 1500 ml a day). Weigh '
   || 'monthly; tell the GP of a loss of more than 2 kg.', 104),
  (4, 2, 2, 'Continent by day; wears a pad at night in case.',
   'Prompt to the toilet after meals; change the pad on waking.', 102),
  (5, 2, 2, 'Wears glasses for reading and hears well; chats readily about her brass band days.',
   'Keep her glasses clean and within reach.', 102),
  (6, 3, 3, 'All medicines given by staff; she takes her tablets with yoghurt.',
   'Continue; the GP reviews her medicines every six months.', 104),
  (8, 2, 2, 'Edith enjoys a bath on Wednesday and Saturday mornings and needs help to get in and out.',
   'Bath hoist and one carer. Check the water at 38 degrees. Lavender bath oil, which she brings from home.', 102),
  (10, 3, 3, 'Needs one carer to help her wash and dress; she chooses her own clothes and likes to do her hair.',
   'Lay out two outfits for her to choose from. Prompt rather than do; allow time.', 102),
  (11, 2, 1, 'Settled and content; enjoys company at meal times.',
   'Encourage the music afternoons and the Sunday calls with Susan.', 102),
  (14, 0, 3, 'Edith can make everyday choices. She lacks capacity to manage her finances; her daughter Susan and '
   || 'her son James hold a lasting power of attorney for her health and welfare.',
   'Assess capacity for each significant decision and record it. Involve Susan in best-interest decisions.', 104),
  (15, 2, 2, 'Skin intact. Waterlow score 14: at risk. Pressure-relieving mattress in place.',
   'Check heels and sacrum daily when washing; reposition every four hours at night.', 102),
  (21, 1, 1, 'Sleeps well from about ten until seven with her radio on quietly.',
   'No support needed; night checks as for all residents.', 102),
  (22, 2, 2, 'Type 2 diabetes, diet controlled, and high blood pressure. Observations within her usual range.',
   'Weekly blood pressure and monthly blood sugar; NEWS2 if she seems unwell.', 104),
  (26, 2, 2, 'Loves brass band music, the radio and calls with Susan. Joins the music afternoons.',
   'Invite her to the music afternoon and the Friday film. Help with the Sunday video call to her son James in '
   || 'Canada.', 102))
INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN, LVN, CarePlanComments, CareReviewComments,
                               UpdatedBy)
SELECT 9007, s.SectionID, d.Sort, s.PreviousLVN, s.LVN, s.Situation, s.Actions, s.UpdatedBy
FROM Said s JOIN CareReviewDomain d ON d.SectionID = s.SectionID;

-- Her review before it, three months earlier, said much the same; the home
-- had no mental capacity domain then.
INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN, LVN, CarePlanComments, CareReviewComments,
                               UpdatedBy)
SELECT 8107, SectionID, Sort, PreviousLVN, PreviousLVN, CarePlanComments, CareReviewComments, 104
FROM CareReviewSection WHERE ReviewID = 9007 AND SectionID <> 14;

-- Walter Fenn's latest review, while the pressure sore on his sacrum heals.
-- He is washed in bed meanwhile, so the review has no bathing section, and it was done
-- before the home added its mental capacity domain.
WITH Said (SectionID, PreviousLVN, LVN, Situation, Actions) AS (VALUES
  (2, 4, 4, 'Walter has Parkinson''s disease and transfers with the stand aid and two carers.',
   'Stand aid and two carers for every transfer. Give his Parkinson''s medicines on time.'),
  (3, 3, 3, 'Eats well when he is up for lunch; drinks through a spouted beaker. On a fluid chart while his '
   || 'catheter is in place.', 'Fluid chart, aim 1800 ml a day. Fortified puddings.'),
  (4, 4, 4, 'A long-term catheter since his stay in hospital; continent of faeces with help to the commode.',
   'Catheter care twice a day; empty the bag at each turn and record the output.'),
  (5, 2, 2, 'His speech is quiet and slow with his Parkinson''s; he understands all that is said to him.',
   'Give him time to answer and face him when speaking.'),
  (6, 4, 4, 'His Parkinson''s medicines are time-critical; apixaban for atrial fibrillation.',
   'Give his Parkinson''s medicines at the times set, never late; tell the senior on shift of a missed dose.'),
  (10, 3, 4, 'Washed in bed by two carers while his sacrum heals; likes a wet shave each morning.',
   'Two carers to wash and dress him; a wet shave after breakfast.'),
  (11, 2, 2, 'Frustrated at times by days in bed; brightens when Patricia visits.',
   'Help him up for lunch when he can; encourage the afternoon quiz.'),
  (15, 3, 4, 'Grade 2 pressure sore on the sacrum, 2 cm across, no slough; healing on the air mattress.',
   'Turn two-hourly day and night and record it. Air mattress in bed. Dressing every other day by the district '
   || 'nurse; the tissue viability nurse reviews it fortnightly.'),
  (21, 2, 3, 'Wakes for his two-hourly turns but settles again quickly.',
   'Turn him quietly with a low light; offer a warm drink if he cannot settle.'),
  (22, 4, 4, 'Atrial fibrillation on apixaban; long-term catheter.',
   'Watch for bleeding or bruising; catheter care twice a day.'),
  (26, 3, 3, 'Enjoys the afternoon quiz and the racing on television.',
   'Bring him to the lounge for the quiz; one to one time on the days he stays in bed.'))
INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN, LVN, CarePlanComments, CareReviewComments,
                               UpdatedBy)
SELECT 9012, s.SectionID, d.Sort, s.PreviousLVN, s.LVN, s.Situation, s.Actions, 104
FROM Said s JOIN CareReviewDomain d ON d.SectionID = s.SectionID;

-- Everyone else's latest review: every standard domain, worded by its level;
-- one domain in five was a level higher at the review before.
INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN, LVN, CarePlanComments, CareReviewComments,
                               UpdatedBy)
SELECT o.ReviewID, d.SectionID, d.Sort,
       1 + (o.ClientID + d.SectionID) % 4 + CASE WHEN (o.ClientID + d.SectionID) % 5 = 0 THEN 1 ELSE 0 END,
       1 + (o.ClientID + d.SectionID) % 4,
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
       c.FinishedBy
FROM CareReviewOverview o JOIN Resident r ON r.ClientID = o.ClientID JOIN CareReview c ON c.ReviewID = o.ReviewID
CROSS JOIN CareReviewDomain d
WHERE d.Standard = 1 AND o.ClientID NOT IN (7, 12);

-- Walter's review under way: every standard domain, each with the level of
-- his last review; his mobility and his eating and drinking done.
INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN)
SELECT 9112, d.SectionID, d.Sort,
       COALESCE((SELECT x.LVN FROM CareReviewSection x WHERE x.ReviewID = 9012 AND x.SectionID = d.SectionID), 0)
FROM CareReviewDomain d WHERE d.Standard = 1;
UPDATE CareReviewSection SET LVN = 4, UpdatedBy = 102,
  CarePlanComments = 'Transfers with the stand aid and two carers; stands for longer since his physiotherapy.',
  CareReviewComments = 'Stand aid and two carers for every transfer; physiotherapy exercises twice a week.'
WHERE ReviewID = 9112 AND SectionID = 2;
UPDATE CareReviewSection SET LVN = 3, UpdatedBy = 102,
  CarePlanComments = 'Eats well when he is up for lunch; drinks about 1600 ml a day through a spouted beaker.',
  CareReviewComments = 'Fluid chart, aim 1800 ml a day; fortified puddings.'
WHERE ReviewID = 9112 AND SectionID = 3;

INSERT INTO CareReviewNoteRef (ReviewID, SectionID, NoteID)
SELECT 9007, 21, NoteID FROM HandoverNote WHERE ClientID = 7 AND Area = 'Sleep';
INSERT INTO CareReviewNoteRef (ReviewID, SectionID, NoteID)
SELECT 9112, 2, NoteID FROM HandoverNote WHERE ClientID = 12 AND Area = 'Movement';

INSERT INTO CareReviewDocRef (ReviewID, SectionID, DocID, LinkedOn) VALUES
  (9007, 2, 703, date('now', 'localtime', '-13 days')),
  (9007, 2, 701, date('now', 'localtime', '-13 days')),
  (9012, 15, 711, date('now', 'localtime', '-14 days')),
  (9112, 15, 711, date('now', 'localtime', '-1 days'));
