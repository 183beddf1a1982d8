-- What recording screens show of a resident's care review is what the
-- latest finished review says of a domain (demo/schema/530_care_review.sql);
-- here are who read which domain, the changes that carers proposed, and the
-- documents linked to a domain of a review. The review's overview (domain
-- 19) is the text that CareReviewOverview holds; Kenneth Oduya (33) has no
-- review yet.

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

-- Edith's memory clinic letter stands with the mental capacity domain of
-- her latest review (the review's own document references).
INSERT INTO CareReviewDocRef (ReviewID, SectionID, DocID, LinkedOn)
SELECT ReviewID, 14, 702, date('now', 'localtime', '-12 days') FROM CareReview
WHERE OwnerKind = 'Resident' AND OwnerID = '7' ORDER BY Status = 1 DESC, StartedOn DESC LIMIT 1;
