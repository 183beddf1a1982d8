-- Single-resident forms as the home's web form designer lays them out:
-- pages of horizontal sections, each holding elements placed in twips (567
-- to the centimetre) with their parameters. The skin inspection, still a
-- draft, is laid out on two pages with every kind of element there is.

CREATE TABLE FormSection (
  SectionID INTEGER PRIMARY KEY,
  CustMonitoringID INTEGER NOT NULL REFERENCES CustomMonitoring (CustMonitoringID),
  SectionNo INTEGER NOT NULL,
  PageNumber INTEGER NOT NULL,
  Height INTEGER NOT NULL,        -- screen units
  SeperatorLine INTEGER NOT NULL DEFAULT 0,
  SectionType TEXT NOT NULL,      -- 'Header', 'Footer' or 'Normal'
  cRed REAL NOT NULL DEFAULT 1,   -- the background, fractions from 0 to 1
  cGreen REAL NOT NULL DEFAULT 1,
  cBlue REAL NOT NULL DEFAULT 1,
  Visibility TEXT NOT NULL DEFAULT ''  -- '' always; 'Gender:Male' or 'Gender:Female'
);

-- An element's parameters are kept as the designer writes them, one
-- "Name=Value" a line.
CREATE TABLE FormElement (
  DetailID INTEGER PRIMARY KEY,
  SectionID INTEGER NOT NULL REFERENCES FormSection (SectionID),
  Sort INTEGER NOT NULL,
  ObjectType TEXT NOT NULL,
  IDName TEXT NOT NULL,
  PosX INTEGER NOT NULL,  -- twips from the section's left
  PosY INTEGER NOT NULL,  -- twips from the section's top, 300 more than where it stands
  Params TEXT NOT NULL
);

-- The lists that a form's drop-downs and select lists offer.
CREATE TABLE FormListItem (
  CustMonitoringID INTEGER NOT NULL REFERENCES CustomMonitoring (CustMonitoringID),
  ListName TEXT NOT NULL,
  Sort INTEGER NOT NULL,
  Value TEXT NOT NULL,
  Text TEXT NOT NULL,
  PRIMARY KEY (CustMonitoringID, ListName, Sort)
);

INSERT INTO FormSection (SectionID, CustMonitoringID, SectionNo, PageNumber, Height, SeperatorLine, SectionType, cRed,
                         cGreen, cBlue, Visibility) VALUES
  (5001, 50, 1, 1, 110, 0, 'Header', 0.09, 0.25, 0.42, ''),
  (5002, 50, 2, 1, 160, 1, 'Normal', 0.93, 0.96, 1, ''),
  (5003, 50, 3, 1, 310, 1, 'Normal', 1, 1, 1, ''),
  (5004, 50, 4, 1, 70, 1, 'Normal', 0.99, 0.97, 0.9, 'Gender:Male'),
  (5005, 50, 5, 1, 70, 1, 'Normal', 0.99, 0.97, 0.9, 'Gender:Female'),
  (5006, 50, 6, 1, 150, 0, 'Normal', 1, 0.95, 0.88, ''),
  (5007, 50, 7, 1, 100, 0, 'Footer', 0.09, 0.25, 0.42, ''),
  (5011, 50, 8, 2, 80, 0, 'Header', 0.09, 0.25, 0.42, ''),
  (5012, 50, 9, 2, 440, 1, 'Normal', 1, 1, 1, ''),
  (5013, 50, 10, 2, 250, 0, 'Normal', 0.95, 0.97, 0.95, ''),
  (5014, 50, 11, 2, 100, 0, 'Footer', 0.09, 0.25, 0.42, '');

-- Placed in screen units here, 25 below the section's top edge at 0, and
-- turned into twips as the designer keeps them.
INSERT INTO FormElement (DetailID, SectionID, Sort, ObjectType, IDName, PosX, PosY, Params)
SELECT column1, column2, column3, column4, column5, CAST(round(column6 * 567.0 / 39) AS INTEGER),
       CAST(round(column7 * 567.0 / 60) AS INTEGER) + 300, column8
FROM (VALUES
  -- The first page's header: the title, and the date and time of the check.
  (50011, 5001, 1, 'Label', 'SkinTitle', 0, -28, 'Content=Skin Inspection
Font Size=20
Bold=Yes
Width=400
Height=30
Text Align=Left
Text Colour=1;1;1
Special=None'),
  (50012, 5001, 2, 'Label', 'InspectDate', 460, -24, 'Content=Date: [Current Date]
Font Size=14
Bold=No
Width=210
Height=24
Text Align=Left
Text Colour=1;1;1
Special=Date Picker'),
  (50013, 5001, 3, 'Label', 'InspectTime', 700, -24, 'Content=Time: [Current Time]
Font Size=14
Bold=No
Width=150
Height=24
Text Align=Left
Text Colour=1;1;1
Special=Time Picker'),
  (50014, 5001, 4, 'Label', 'SkinHint', 0, 6, 'Content=Check on waking, before washing and dressing. Touch the date or time to change it.
Font Size=12
Width=900
Height=20
Text Colour=0.85;0.9;0.95
Special=None'),

  -- How the resident moves, with the resident's own picture.
  (50021, 5002, 1, 'Label', 'MobilityTitle', 20, -10, 'Content=Mobility
Font Size=16
Bold=Yes
Width=300
Height=24
Text Colour=0.09;0.25;0.42
Special=None'),
  (50022, 5002, 2, 'Options', 'Mobility', 20, 25, 'Labels=Fully mobile;Walks with help;Chair bound;Bed bound
Values=1;2;3;4
Spacing=200
Direction=Horizontal
Font Size=14
Text Bold=0
Text Colour=0.1;0.1;0.1
Width=190
Height=70
Back Colour=1;1;1
Border Colour=0.6;0.6;0.6
Border Width=1
Has Border=No
Use Back Colour=No
Can Scroll=No'),
  (50023, 5002, 3, 'Label', 'MobilityHint', 20, 100, 'Content=Scores 1 for fully mobile up to 4 for bed bound.
Font Size=12
Width=600
Height=20
Text Colour=0.35;0.35;0.35
Special=None'),
  (50024, 5002, 4, 'Image', 'ResidentPhoto', 860, -10, 'Width=100
Height=100
Has Border=Yes
Border Width=1
Border Colour=0.6;0.6;0.6
Image - All=[SERVICE USER]
Mark Options=None
Values Mask=None'),

  -- Continence and the skin's look.
  (50031, 5003, 1, 'Label', 'ContinenceText', 20, 0, 'Content=Incontinent of urine or faeces?
Font Size=14
Width=340
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50032, 5003, 2, 'Yes / No', 'Continence', 420, 0, 'Default Value=No
Yes Value=2
No Value=0'),
  (50033, 5003, 3, 'Line', 'ContinenceRule', 20, 45, 'Colour=0.8;0.8;0.8
Horizontal=Yes
Width=868
Border Width=1'),
  (50034, 5003, 4, 'Label', 'SkinTypeText', 20, 60, 'Content=How does the skin look?
Font Size=14
Width=340
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50035, 5003, 5, 'Select List', 'SkinType', 420, 60, 'List=SkinTypes
Width=360
Height=220
Row Height=44
Row Back Colour=1;1;1
Row Text Colour=0.1;0.1;0.1
Row Font Size=14
Row Font Bold=0
Line Seperator=Yes
Has Border=Yes
Border Width=1
Border Colour=0.6;0.6;0.6
Multi-Select=No'),

  -- Asked of men only, and of women only.
  (50041, 5004, 1, 'Label', 'ShaveText', 20, 0, 'Content=Shaving area checked for soreness?
Font Size=14
Width=360
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50042, 5004, 2, 'Yes / No', 'ShaveChecked', 420, 0, 'Default Value=Yes
Yes Value=0
No Value=0'),
  (50051, 5005, 1, 'Label', 'FoldsText', 20, 0, 'Content=Skin under the breasts checked?
Font Size=14
Width=360
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50052, 5005, 2, 'Yes / No', 'FoldsChecked', 420, 0, 'Default Value=Yes
Yes Value=0
No Value=0'),

  -- The weight, and the risk score worked out from the answers above.
  (50061, 5006, 1, 'Label', 'WeightText', 20, 0, 'Content=Weight today (kg)
Font Size=14
Width=340
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50062, 5006, 2, 'Text Entry', 'Weight', 420, -12, 'Default=
Multi-Line=No
Width=120
Height=30
Font Size=14
Restriction=decimal'),
  (50063, 5006, 3, 'Box', 'ScorePanel', 430, 50, 'Width=100
Height=40
Back Colour=1;1;1
Border Colour=0.85;0.45;0.1
Border Width=2'),
  (50064, 5006, 4, 'Label', 'ScoreText', 20, 58, 'Content=Risk score (mobility + continence + skin)
Font Size=14
Bold=Yes
Width=390
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50065, 5006, 5, 'Label', 'RiskScore', 440, 56, 'Content=0
Font Size=18
Bold=Yes
Width=80
Height=28
Text Align=Center
Text Colour=0.75;0.25;0
Special=Calculated
Calculation Rule=[Mobility] + [Continence] + [SkinType]'),
  (50066, 5006, 6, 'Label', 'ScoreBands', 560, 60, 'Content=Up to 3 low, 4 to 6 raised, 7 or more high.
Font Size=12
Width=380
Height=20
Text Colour=0.35;0.35;0.35
Special=None'),

  -- The first page's foot.
  (50071, 5007, 1, 'Label', 'PageOne', 0, -20, 'Content=Page 1 of 2
Font Size=14
Width=200
Height=24
Text Colour=1;1;1
Special=None'),
  (50072, 5007, 2, 'Button', 'NextPage', 840, -24, 'Type=Next Page'),

  -- The second page: where the skin is marked, and what was done.
  (50111, 5011, 1, 'Label', 'MapTitle', 0, -32, 'Content=Mark every red or broken area on the body map
Font Size=16
Bold=Yes
Width=700
Height=24
Text Colour=1;1;1
Special=None'),
  (50121, 5012, 1, 'Image', 'BodyMap', 20, 0, 'Width=300
Height=380
Has Border=Yes
Border Width=1
Border Colour=0.6;0.6;0.6
Image - All=None
Image - Male=BodyMapFront
Image - Female=BodyMapFront
Mark Options=Multi Red Star
Mark Colour=0.8;0;0
Values Mask=1~1~1~1~|1~1~1~1~|'),
  (50122, 5012, 2, 'Label', 'MarksText', 360, 0, 'Content=Areas marked:
Font Size=14
Bold=Yes
Width=160
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50123, 5012, 3, 'Label', 'MarksCount', 530, 0, 'Content=0
Font Size=14
Bold=Yes
Width=60
Height=24
Text Colour=0.75;0.25;0
Special=Calculated
Calculation Rule=[BodyMap]'),
  (50124, 5012, 4, 'Label', 'NotesText', 360, 45, 'Content=What you saw:
Font Size=14
Width=300
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50125, 5012, 5, 'Text Entry', 'SkinNotes', 360, 80, 'Default=
Multi-Line=Yes
Width=560
Height=140
Font Size=14'),
  (50126, 5012, 6, 'Label', 'DressingText', 360, 265, 'Content=Dressing applied:
Font Size=14
Width=300
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50127, 5012, 7, 'Drop Down List', 'Dressing', 360, 300, 'List=Dressings
Width=300
Font Size=14
Default Value=0
Default Text=No dressing
Search List=No
Clear List Button=Yes'),
  (50131, 5013, 1, 'Label', 'CreamsText', 20, -10, 'Content=Creams used (choose all that apply):
Font Size=14
Width=400
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50132, 5013, 2, 'Select List', 'Creams', 20, 25, 'List=Creams
Width=400
Height=176
Row Height=44
Row Back Colour=1;1;1
Row Text Colour=0.1;0.1;0.1
Row Font Size=14
Row Font Bold=0
Line Seperator=Yes
Has Border=Yes
Border Width=1
Border Colour=0.6;0.6;0.6
Multi-Select=Yes'),
  (50133, 5013, 3, 'Label', 'SketchText', 500, -10, 'Content=Sketch the wound''s shape:
Font Size=14
Width=400
Height=24
Text Colour=0.1;0.1;0.1
Special=None'),
  (50134, 5013, 4, 'Image', 'WoundSketch', 500, 25, 'Width=400
Height=160
Has Border=Yes
Border Width=1
Border Colour=0.6;0.6;0.6
Image - All=WoundSketchGrid
Mark Options=Complex
Mark Colour=0.8;0;0
Values Mask=None'),
  (50141, 5014, 1, 'Button', 'PreviousPage', 20, -24, 'Type=Previous Page'),
  (50142, 5014, 2, 'Label', 'PageTwo', 780, -20, 'Content=Page 2 of 2
Font Size=14
Width=200
Height=24
Text Align=Right
Text Colour=1;1;1
Special=None')
);

INSERT INTO FormListItem (CustMonitoringID, ListName, Sort, Value, Text) VALUES
  (50, 'SkinTypes', 1, '0', 'Healthy'), (50, 'SkinTypes', 2, '1', 'Thin or fragile'),
  (50, 'SkinTypes', 3, '1', 'Dry'), (50, 'SkinTypes', 4, '2', 'Red, not broken'),
  (50, 'SkinTypes', 5, '3', 'Broken or blistered'),
  (50, 'Dressings', 1, '11', 'Foam dressing'), (50, 'Dressings', 2, '12', 'Film dressing'),
  (50, 'Dressings', 3, '13', 'Hydrocolloid'), (50, 'Dressings', 4, '14', 'Barrier film'),
  (50, 'Creams', 1, '21', 'Barrier cream'), (50, 'Creams', 2, '22', 'Emollient'),
  (50, 'Creams', 3, '23', 'Antifungal cream'), (50, 'Creams', 4, '24', 'Steroid cream');

-- The form's own pictures: the front of a body, and a grid to sketch on.
INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt) VALUES
  ('SingleCustomMonitoring', 'BodyMapFront', '104', '', '1', 'SIT-DEMO', 'Office PC', 'image/svg+xml',
   CAST('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="380" viewBox="0 0 300 380"><rect width="300" height="380" fill="#FFFFFF"/><g fill="#F4E3D7" stroke="#7A5C4A" stroke-width="2" stroke-linejoin="round"><circle cx="150" cy="40" r="26"/><path d="M138,64 L162,64 L164,80 L136,80 Z"/><path d="M104,82 Q150,74 196,82 L204,196 Q150,206 96,196 Z"/><path d="M104,84 Q84,90 80,112 L66,200 Q64,214 72,224 L84,222 L94,140 Z"/><path d="M196,84 Q216,90 220,112 L234,200 Q236,214 228,224 L216,222 L206,140 Z"/><path d="M98,196 Q150,206 202,196 L196,240 L104,240 Z"/><path d="M104,240 L146,240 L142,330 L138,356 L112,356 L110,330 Z"/><path d="M154,240 L196,240 L190,330 L188,356 L162,356 L158,330 Z"/></g><g stroke="#C9B2A3" stroke-width="1" fill="none"><path d="M150,90 L150,196"/><path d="M120,120 Q150,130 180,120"/></g><text x="20" y="372" font-family="Arial" font-size="13" fill="#7A5C4A">R</text><text x="272" y="372" font-family="Arial" font-size="13" fill="#7A5C4A">L</text></svg>' AS BLOB),
   datetime('now', 'localtime', '-30 days')),
  ('SingleCustomMonitoring', 'WoundSketchGrid', '104', '', '1', 'SIT-DEMO', 'Office PC', 'image/svg+xml',
   CAST('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="160" viewBox="0 0 400 160"><rect width="400" height="160" fill="#FFFFFF"/><g stroke="#D6E4EE" stroke-width="1"><path d="M0,20 H400 M0,40 H400 M0,60 H400 M0,80 H400 M0,100 H400 M0,120 H400 M0,140 H400"/><path d="M20,0 V160 M40,0 V160 M60,0 V160 M80,0 V160 M100,0 V160 M120,0 V160 M140,0 V160 M160,0 V160 M180,0 V160 M200,0 V160 M220,0 V160 M240,0 V160 M260,0 V160 M280,0 V160 M300,0 V160 M320,0 V160 M340,0 V160 M360,0 V160 M380,0 V160"/></g><text x="6" y="154" font-family="Arial" font-size="11" fill="#7D98AD">each square 1 cm</text></svg>' AS BLOB),
   datetime('now', 'localtime', '-30 days'));
