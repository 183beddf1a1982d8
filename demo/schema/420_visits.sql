-- The records of a resident's care plan that the home keeps beside the
-- care notes: the visits that outside professionals paid them, and their
-- consents and mental capacity assessments, of which the active ones can
-- be expired with a reason. Every resident of the home has some of each.

-- Two routine visits for everyone, the chiropodist and the optician.
INSERT INTO ProfessionalVisit (ClientID, StaffID, VisitDate, VisitTime, VisitTypeID, Location, Visitor, Reason, Action,
                               RedFlagDays, CareReviewSections, HealthIssueID)
SELECT r.ClientID, 101, date('now', 'localtime', '-' || (20 + r.ClientID % 9) || ' days'), '10:30', 3, 'In the Home',
       'Mr T. Alder, visiting chiropodist', 'Routine six-weekly foot care: nails cut and filed.',
       'Next visit booked in six weeks. No concerns.', 0, '', NULL
FROM Resident r WHERE r.SiteID = 1;

INSERT INTO ProfessionalVisit (ClientID, StaffID, VisitDate, VisitTime, VisitTypeID, Location, Visitor, Reason, Action,
                               RedFlagDays, CareReviewSections, HealthIssueID)
SELECT r.ClientID, 102, date('now', 'localtime', '-' || (70 + r.ClientID % 13) || ' days'), '14:00', 4, 'In the Home',
       'Clearview Opticians, home visit', 'Yearly eye test.',
       'Prescription unchanged; glasses cleaned and adjusted.', 0, '', NULL
FROM Resident r WHERE r.SiteID = 1;

-- Edith's GP visits: one about the infection that is still open, one long
-- account of the chest infection that has cleared.
INSERT INTO ProfessionalVisit (ClientID, StaffID, VisitDate, VisitTime, VisitTypeID, Location, Visitor, Reason, Action,
                               RedFlagDays, CareReviewSections, HealthIssueID) VALUES
  (7, 102, date('now', 'localtime', '-4 days'), '11:15', 1, 'In the Home', 'Dr S. Patel, Elm Street Surgery',
   'Edith was more confused than usual overnight and said it stung to pass urine. Urine dip showed leucocytes and nitrites.',
   'Antibiotics for five days started at lunchtime. Push fluids to 1500 ml a day and chart them; review with the GP on Friday.',
   3, '', 302),
  (7, 104, date('now', 'localtime', '-78 days'), '09:40', 1, 'In the Home', 'Dr S. Patel, Elm Street Surgery',
   'Productive cough for four days, temperature 37.9 and a little short of breath on walking to the dining room. Edith said she felt tired and did not want her breakfast. Daughter informed and asked to be kept up to date. Observations taken four-hourly since Monday show oxygen saturation between 93 and 95 per cent on air.',
   'Chest infection diagnosed: amoxicillin for seven days. Four-hourly observations to continue for 48 hours, then twice a day. Encourage fluids and sit Edith up for meals. Call the surgery if saturation falls below 92 per cent or she becomes drowsy. GP to review in one week; if not improving, chest X-ray to be arranged at the hospital.',
   7, '', 303),
  (12, 102, date('now', 'localtime', '-12 days'), '15:20', 2, 'In the Home', 'District Nurse team, Rowan Practice',
   'Check of the pressure area on the sacrum.', 'Dressing changed; two-hourly turns to continue and the nurse calls again on Tuesday.',
   0, '', 304);

-- A resident's consents and mental capacity assessments; an expired one
-- keeps who ended it, when and why.
CREATE TABLE CarePlanConsent (
  ConsentID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Detail TEXT NOT NULL,
  AgreedOn TEXT NOT NULL,
  ExpiredBy INTEGER,
  ExpiredOn TEXT,
  ExpiredReason TEXT
);

CREATE TABLE CarePlanCapacity (
  AssessmentID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Detail TEXT NOT NULL,
  AssessedOn TEXT NOT NULL,
  ExpiredBy INTEGER,
  ExpiredOn TEXT,
  ExpiredReason TEXT
);

INSERT INTO CarePlanConsent (ClientID, Detail, AgreedOn)
SELECT r.ClientID, d.Detail, date('now', 'localtime', '-' || (d.Age + r.ClientID % 17) || ' days')
FROM Resident r,
     (SELECT 'Photographs for the care plan and activities board' AS Detail, 300 AS Age UNION ALL
      SELECT 'Flu vaccination this winter', 60 UNION ALL
      SELECT 'Sharing care records with the GP surgery', 400) d
WHERE r.SiteID = 1;

INSERT INTO CarePlanCapacity (ClientID, Detail, AssessedOn)
SELECT r.ClientID, d.Detail, date('now', 'localtime', '-' || (d.Age + r.ClientID % 11) || ' days')
FROM Resident r,
     (SELECT 'Managing own medication' AS Detail, 200 AS Age UNION ALL
      SELECT 'Decisions about personal finances', 330) d
WHERE r.SiteID = 1;

-- One consent of Edith's has already been ended.
UPDATE CarePlanConsent SET ExpiredBy = 104, ExpiredOn = date('now', 'localtime', '-30 days'),
                           ExpiredReason = 'Replaced by the consent signed at the care review.'
WHERE ClientID = 7 AND Detail LIKE 'Sharing care records%';
