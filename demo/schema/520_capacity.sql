-- Mental capacity assessments and consents: the broad decision areas, the
-- example statements the assessors may start from, the assessments on file
-- (some expired, with the task that asks for a decision on each), the
-- kinds of consent the home asks for, the ways a resident may show consent
-- and who may witness it, and the consents given.

INSERT INTO SiteSetting (Name, Value) VALUES ('MentalHealth_ReviewPeriod', '28');

CREATE TABLE MentalCapacityHeadline (
  HeadlineID INTEGER PRIMARY KEY,
  HeadlineText TEXT NOT NULL
);

INSERT INTO MentalCapacityHeadline (HeadlineID, HeadlineText) VALUES
  (1, 'Care and treatment'),
  (2, 'Medication'),
  (3, 'Finances and property'),
  (4, 'Where to live'),
  (5, 'Personal care and hygiene'),
  (6, 'Eating and drinking'),
  (7, 'Contact with family and friends');

-- Example statements for a field of the form (NoteTypeID: 1 the decision,
-- 2 impairment, 3 delay, 4 understanding, 5 retaining, 6 weighing,
-- 7 communicating, 8 follow-up actions), for one decision area or every
-- area (HeadlineID 0). "{name}" becomes the resident's preferred name.
CREATE TABLE MentalCapacityNoteExample (
  ExampleID INTEGER PRIMARY KEY,
  HeadlineID INTEGER NOT NULL,
  NoteTypeID INTEGER NOT NULL,
  NoteTitle TEXT NOT NULL,
  NoteText TEXT NOT NULL
);

INSERT INTO MentalCapacityNoteExample (HeadlineID, NoteTypeID, NoteTitle, NoteText) VALUES
  (2, 1, 'Managing own tablets', 'Whether {name} can keep and take her own tablets safely in her room.'),
  (2, 1, 'Covert medication', 'Whether {name} can decide to refuse her prescribed medicines, which she has been spitting out.'),
  (3, 1, 'Paying bills', 'Whether {name} can manage her own bank account and pay her fees and bills.'),
  (4, 1, 'Moving to nursing care', 'Whether {name} can decide to move to the nursing wing as her needs grow.'),
  (1, 1, 'Hospital treatment', 'Whether {name} can consent to the hospital treatment the GP has advised.'),
  (0, 2, 'Diagnosed dementia', 'Diagnosed with Alzheimer''s disease; memory clinic review on file.'),
  (0, 2, 'Delirium', 'Acute confusion since a urine infection began; expected to improve with treatment.'),
  (0, 2, 'Stroke', 'Left-sided stroke affecting speech and understanding of complex information.'),
  (0, 3, 'Likely to improve', 'Confusion is expected to settle once the infection has been treated; the decision can wait a week.'),
  (0, 3, 'Cannot wait', 'Treatment is needed now; waiting would put {name} at risk.'),
  (0, 3, 'No improvement expected', 'Long-standing, progressive condition; capacity is not expected to return.'),
  (0, 4, 'Understood with help', '{name} understood a simple explanation with pictures, in a quiet room, in the morning.'),
  (0, 4, 'Did not understand', '{name} could not say what the decision was about after three explanations.'),
  (0, 5, 'Retained briefly', '{name} repeated the information back but had forgotten it ten minutes later.'),
  (0, 5, 'Could not retain', '{name} could not recall any of the information moments after it was given.'),
  (0, 6, 'Weighed the risks', '{name} talked through what might happen either way and gave her reasons.'),
  (0, 6, 'Could not weigh', '{name} could not compare the choices or say what might happen with either.'),
  (0, 7, 'Spoke clearly', '{name} told us her choice clearly and kept to it when asked again.'),
  (0, 7, 'Nods and gestures', '{name} answered consistently by nodding and pointing to picture cards.'),
  (0, 8, 'Best interests meeting', 'Arrange a best interests meeting with the family, the GP and the key worker.'),
  (0, 8, 'Review after treatment', 'Assess again once the infection has cleared.'),
  (0, 8, 'Inform attorney', 'Inform the attorney for health and welfare of this assessment.');

-- One assessment. ReviewDate as the assessor sent it, in ISO form; it
-- expires ReviewFrequency days later. Answers are coded as the form codes
-- them. Decided: 'Renewed' or 'Expired' once a senior has acted on an
-- assessment that had expired.
CREATE TABLE MentalCapacityAssessment (
  AssessmentID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  ReviewDate TEXT NOT NULL,
  ReviewedBy INTEGER NOT NULL,
  CapacityOutcome TEXT NOT NULL,
  HeadlineID INTEGER NOT NULL REFERENCES MentalCapacityHeadline (HeadlineID),
  DecisionUnderReview TEXT NOT NULL,
  ReviewFrequency INTEGER NOT NULL,
  AnyAction TEXT NOT NULL DEFAULT '',
  ImpairementOfBrain INTEGER NOT NULL,
  ImpairementOfBrainDetail TEXT NOT NULL DEFAULT '',
  DelayDecision INTEGER NOT NULL,
  DelayDecisionDetail TEXT NOT NULL DEFAULT '',
  UnderstandDecision INTEGER NOT NULL,
  UnderstandDecisionDetail TEXT NOT NULL DEFAULT '',
  RetainInformation INTEGER NOT NULL,
  RetainInformationDetail TEXT NOT NULL DEFAULT '',
  AssessInformation INTEGER NOT NULL,
  AssessInformationDetail TEXT NOT NULL DEFAULT '',
  CommunicateDecision INTEGER NOT NULL,
  CommunicateDecisionDetail TEXT NOT NULL DEFAULT '',
  CRList TEXT NOT NULL DEFAULT '',
  Decided TEXT,
  DecidedBy INTEGER,
  DecidedOn TEXT
);

INSERT INTO MentalCapacityAssessment (AssessmentID, ClientID, ReviewDate, ReviewedBy, CapacityOutcome, HeadlineID,
  DecisionUnderReview, ReviewFrequency, AnyAction, ImpairementOfBrain, ImpairementOfBrainDetail, DelayDecision,
  DelayDecisionDetail, UnderstandDecision, UnderstandDecisionDetail, RetainInformation, RetainInformationDetail,
  AssessInformation, AssessInformationDetail, CommunicateDecision, CommunicateDecisionDetail) VALUES
  (8807, 7, datetime('now', 'localtime', '-35 days'), 102, 'Does Not Have Capacity', 2,
   'Whether Edie can keep and take her own tablets safely in her room.', 28,
   'Tablets given by staff; review with the GP.', 1, 'Diagnosed with vascular dementia.', 3,
   'Her medicines are due every day.', 1, '', 2, 'Forgot the timings within minutes.', 2,
   'Could not say what might happen if doses were doubled.', 1, ''),
  (8812, 12, datetime('now', 'localtime', '-95 days'), 101, 'Decision Delayed', 3,
   'Whether Walt can manage his own bank account and pay his fees.', 90,
   'Son to help with bills until the next assessment.', 2, 'Confused after a chest infection.', 1,
   'Expected to improve once the infection clears.', 1, '', 1, '', 1, '', 1, ''),
  (8816, 16, datetime('now', 'localtime', '-60 days'), 102, 'Has Capacity', 4,
   'Whether Peggy can decide to move to the nursing wing.', 56, '', 3, '', 1, '', 1, '', 1, '', 1, '', 1, ''),
  (8815, 15, datetime('now', 'localtime', '-10 days'), 101, 'Has Capacity', 1,
   'Whether Ivy can consent to the cataract operation the optician advised.', 180, '', 3, '', 1, '', 1, '', 1,
   '', 1, '', 1, ''),
  (8818, 18, datetime('now', 'localtime', '-40 days'), 102, 'Does Not Have Capacity', 6,
   'Whether Doris can choose a normal diet against the speech therapist''s advice.', 90,
   'Best interests meeting held; soft diet continues.', 1, 'Alzheimer''s disease, advanced.', 2,
   'Progressive condition.', 2, 'Could not say what the choice was about.', 2, '', 2, '', 1, 'Points and nods.');

-- The capacity and consents section lists the resident's assessments too.
INSERT INTO CarePlanCapacity (AssessmentID, ClientID, Detail, AssessedOn)
SELECT a.AssessmentID, a.ClientID, h.HeadlineText || ': ' || a.CapacityOutcome, date(a.ReviewDate)
FROM MentalCapacityAssessment a JOIN MentalCapacityHeadline h ON h.HeadlineID = a.HeadlineID;

-- Each expired assessment asks a senior for a decision: Edith's from her
-- care plan, Walter's and Margaret's on the home's task lists.
INSERT INTO CareTask (TaskID, ClientID, TaskCode, Area, Task, RecordID, DueAt) VALUES
  (9812, 12, 'MCA', 'Mental Capacity', 'Assessment expired: managing his finances', '8812',
   datetime('now', 'localtime', '-5 days')),
  (9816, 16, 'MCA', 'Mental Capacity', 'Assessment expired: moving to the nursing wing', '8816',
   datetime('now', 'localtime', '-4 days'));

INSERT INTO TaskRecord (RecordID, TaskCode, ExtraValue, ClientName, ClientSex, ClientID) VALUES
  ('8812', 'MCA', '', 'Walter Fenn', 'Male', 12),
  ('8816', 'MCA', '', 'Margaret Ashworth', 'Female', 16),
  ('8807', 'MCA', '', 'Edith Carr', 'Female', 7);

-- The kinds of consent; ReminderFreq is the days after which it is asked
-- again, 0 never.
CREATE TABLE ConsentType (
  ConsentTypeID INTEGER PRIMARY KEY,
  ConsentType TEXT NOT NULL,
  ConsentDetail TEXT NOT NULL,
  ReminderFreq INTEGER NOT NULL
);

INSERT INTO ConsentType (ConsentTypeID, ConsentType, ConsentDetail, ReminderFreq) VALUES
  (1, 'Photographs', 'I agree that photographs of me may be taken for my care plan and for the home''s activities board. They will not be shared outside the home without asking me.', 365),
  (2, 'Sharing records with the GP', 'I agree that the home may share my care records with my GP surgery and the district nurses so that they can care for me.', 0),
  (3, 'Flu vaccination', 'I agree to have the flu vaccination this winter, given by the visiting nurse.', 180),
  (4, 'Bed rails', 'I agree to bed rails being used on my bed at night to keep me from falling, as set out in my bed rail assessment.', 90),
  (5, 'Room checks at night', 'I agree to staff checking on me in my room during the night, quietly and without waking me.', 30);

-- Ways a resident may show consent without signing, and who may witness.
INSERT INTO IndexedComment (ListName, DisplayID, DisplayValue, Position) VALUES
  ('MethodConsent', 401, 'Verbal agreement', 1),
  ('MethodConsent', 402, 'Nodded or gestured agreement', 2),
  ('MethodConsent', 403, 'Made a mark', 3),
  ('MethodConsent', 404, 'Agreed using picture cards', 4),
  ('ConsentWitness', 411, 'Member of Staff', 1),
  ('ConsentWitness', 412, 'Family Member', 2),
  ('ConsentWitness', 413, 'Advocate', 3),
  ('ConsentWitness', 414, 'Attorney (Health and Welfare)', 4);

-- Consents are recorded under the id each opener gives: the client id, or
-- for a consent task its own consent monitoring id, which names a resident
-- here.
CREATE TABLE ConsentHolder (
  HolderID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID)
);
INSERT INTO ConsentHolder (HolderID, ClientID) VALUES (31, 15);

-- One consent given. MethodOfConsent -1: signed, with the signature's
-- picture; otherwise the way consent was shown.
CREATE TABLE ConsentRecord (
  RecordID INTEGER PRIMARY KEY,
  ConsentTypeID INTEGER NOT NULL REFERENCES ConsentType (ConsentTypeID),
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  RecordedAs TEXT NOT NULL,
  MethodOfConsent INTEGER NOT NULL,
  WitnessedBy INTEGER NOT NULL,
  WitnessName TEXT NOT NULL,
  StaffID INTEGER NOT NULL,
  ReviewFrequency INTEGER NOT NULL,
  TabletName TEXT NOT NULL,
  SignaturePicture INTEGER REFERENCES Picture (PictureID),
  GivenAt TEXT NOT NULL
);

INSERT INTO ConsentRecord (ConsentTypeID, ClientID, RecordedAs, MethodOfConsent, WitnessedBy, WitnessName, StaffID,
                           ReviewFrequency, TabletName, GivenAt) VALUES
  (1, 7, '7', 401, 412, 'Susan Carr', 102, 365, 'Lounge Tablet', datetime('now', 'localtime', '-300 days')),
  (3, 7, '7', 402, 411, 'Daniel Okafor', 102, 180, 'Lounge Tablet', datetime('now', 'localtime', '-60 days')),
  (2, 12, '12', 401, 411, 'Grace Whitfield', 101, 0, 'Office Tablet', datetime('now', 'localtime', '-400 days')),
  (4, 16, '16', 404, 413, 'Priya Shah', 102, 90, 'Rowan Tablet', datetime('now', 'localtime', '-45 days')),
  (5, 15, '15', 401, 411, 'Daniel Okafor', 102, 30, 'Willow Tablet', datetime('now', 'localtime', '-12 days'));
