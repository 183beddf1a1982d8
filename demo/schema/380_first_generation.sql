-- What the older personal details page shows beyond the tabbed editor's
-- data: a client cared for in their own home (their address, the way
-- there and the carers' details), and the pre-admission assessments'
-- primary carer, allocation group and the date of their picture.

-- Leonard Whitcombe is cared for at home: his file's references (the room
-- columns) are his own house's on the Fenbury round, and his carers let
-- themselves in by the key safe.
UPDATE Resident SET ResidentType = '4', RoomSuffix = 'Fenbury Round', RoomNumber = 'FEN-14', RoomSuffix2 = 'Annexe'
WHERE ClientID = 29;
INSERT INTO ResidentDetails (ClientID, PreviousAddress1, PreviousAddress2, PreviousAddress3, PreviousAddress4,
                             PreviousPostCode, DOMKeySafe, DOMNumber, DOMMobile, DOMEmail) VALUES
  (29, '14 Larkspur Row', 'Fenbury', '', 'Ashford', 'FB2 7LW', '4172', '01632 960418', '07700 900662',
   'whitcombe.family@example.org');

UPDATE PreAssessment SET KeyWorkerID = '104',
  KeyWorker = COALESCE((SELECT Name FROM Staff WHERE StaffID = 104), ''),
  AllocationGroupID = '2',
  AllocationGroup = COALESCE((SELECT Text FROM ClientLookup WHERE ListName = 'AllocationGroup' AND Value = '2'), ''),
  GroupColour = COALESCE((SELECT Colour FROM AllocationGroup WHERE GroupID = 2), '')
WHERE AssessmentID IN ('3', '5', '8');
UPDATE PreAssessment SET ClientPictureDate = strftime('%d/%m/%Y', 'now', 'localtime', '-9 days')
WHERE AssessmentID = '3';
UPDATE PreAssessment SET ClientPictureDate = strftime('%d/%m/%Y', 'now', 'localtime', '-4 days')
WHERE AssessmentID = '5';
