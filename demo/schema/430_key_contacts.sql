-- The key contacts in each resident's care plan: the relatives and friends
-- of the directory (Contact rows that carry the resident's ClientID), so
-- that a contact changed in the care plan is the one the directory shows.
-- Every resident whose summary names key contacts has them here in full,
-- in the order the family gave them; Kenneth Oduya, who came a month ago,
-- has none recorded yet.

-- Walter Fenn's solicitor, who holds his lasting power of attorney for his
-- property and affairs.
INSERT INTO Contact (ContactID, ClientID, Title, Forename, Surname, CategoryID, CompanyName, Address1, Address2,
                     Address3, Address4, Postcode, HomeNumber, WorkNumber, MobileNumber, Email, WebAddress, Notes,
                     IsPrimary, ContactType) VALUES
  (515, 12, 'Mr', 'Graham', 'Harcourt', 1, 'Harcourt & Lane Solicitors', '9 Bank Street', '', '', 'Ashford',
   'AS1 4NW', '', '01632960390', '', 'g.harcourt@harcourtlane.example', 'www.harcourtlane.example',
   'Solicitor. Holds power of attorney for property and financial affairs; call him about fees, not Linda.', 0, 2);

-- The rest of each summary's names, made full contacts: the name, then the
-- relation in brackets, as the family gave it.
CREATE TEMP VIEW KeyContactName AS
SELECT k.ClientID, k.Sort,
       substr(k.Name, 1, instr(k.Name, ' ') - 1) AS Forename,
       substr(k.Name, instr(k.Name, ' ') + 1, instr(k.Name, ' (') - instr(k.Name, ' ') - 1) AS Surname,
       substr(k.Name, instr(k.Name, '(') + 1, length(k.Name) - instr(k.Name, '(') - 1) AS Relation,
       -- The first named is the primary contact, unless the directory has one.
       k.Sort = 1 AND NOT EXISTS (SELECT 1 FROM Contact c WHERE c.ClientID = k.ClientID AND c.IsPrimary = 1)
         AS IsPrimary,
       (SELECT c.Forename FROM Contact c WHERE c.ClientID = k.ClientID ORDER BY c.IsPrimary DESC, c.ContactID
        LIMIT 1) AS Before
FROM ResidentKeyContact k;

INSERT INTO Contact (ClientID, Title, Forename, Surname, CategoryID, Address1, Address2, Address3, Address4,
                     Postcode, HomeNumber, WorkNumber, MobileNumber, Email, Notes, IsPrimary, ContactType)
SELECT n.ClientID,
       CASE WHEN n.Relation IN ('son', 'nephew', 'husband', 'brother', 'grandson') THEN 'Mr' ELSE 'Mrs' END,
       n.Forename, n.Surname, 1,
       ((n.ClientID * 7 + n.Sort * 13) % 58 + 2) || ' ' ||
         CASE (n.ClientID + n.Sort) % 6 WHEN 0 THEN 'Orchard Way' WHEN 1 THEN 'Church Lane' WHEN 2 THEN 'Station Road'
           WHEN 3 THEN 'Beacon Road' WHEN 4 THEN 'Mill Street' ELSE 'Linden Avenue' END,
       CASE n.ClientID % 4 WHEN 0 THEN 'Kenley' WHEN 1 THEN 'Westfield' WHEN 2 THEN 'Hollybrook' ELSE '' END,
       '', 'Ashford',
       'AS' || (n.ClientID % 6 + 1) || ' ' || ((n.ClientID + n.Sort) % 9 + 1) ||
         substr('ABDEFGHJLNPQRSTUWXYZ', (n.ClientID * 3 + n.Sort) % 20 + 1, 1) ||
         substr('ABDEFGHJLNPQRSTUWXYZ', (n.ClientID + n.Sort * 7) % 20 + 1, 1),
       CASE WHEN n.Sort = 1 THEN printf('01632960%03d', (n.ClientID * 37 + 100) % 1000) ELSE '' END,
       CASE WHEN n.Sort = 2 THEN printf('01632961%03d', (n.ClientID * 53) % 1000) ELSE '' END,
       printf('07700900%03d', (n.ClientID * 41 + n.Sort * 17) % 1000),
       lower(n.Forename) || '.' || lower(replace(n.Surname, '-', '')) || '@mail.example',
       upper(substr(n.Relation, 1, 1)) || substr(n.Relation, 2) || '.' ||
         CASE WHEN n.IsPrimary THEN ' Next of kin; call first, day or night.'
              WHEN n.Sort = 1 THEN ' Visits most weekends.'
              WHEN n.Sort = 2 THEN ' Call if ' || COALESCE(n.Before, 'the first contact') || ' cannot be reached.'
              ELSE ' Visits when able; prefers a text message.' END,
       n.IsPrimary, 2
FROM KeyContactName n
WHERE n.Forename <> '' AND n.Surname <> ''
  AND NOT EXISTS (SELECT 1 FROM Contact c WHERE c.ClientID = n.ClientID AND c.Forename = n.Forename
                    AND c.Surname = n.Surname)
ORDER BY n.ClientID, n.Sort;

DROP VIEW KeyContactName;

-- Walter Fenn's daughter Linda may keep his key contacts up to date from
-- her own device; she reads his care plan as Edith's daughter does.
INSERT INTO PortalConfig (FamilyCode, Area, Detail, Enabled, NeedsData, Section) VALUES
  ('FF-FENN-12', 'View Care Plan', ' Summary', 1, 0, 10),
  ('FF-FENN-12', 'View Care Plan', 'Key Contacts', 1, 0, 3),
  ('FF-FENN-12', 'View Care Plan', 'Care Notes', 1, 0, 9),
  ('FF-FENN-12', 'Edit Care Plan', 'Key Contacts', 0, 0, 0),
  ('FF-FENN-12', 'Edit Care Plan', 'Key Contacts', 1, 0, 0);

-- The administrators reach the key contacts of the resident in hand from
-- their menu too.
INSERT INTO AdminMenuItem (ItemID, ParentID, Caption, ScreenName, Parameter, SortOrder) VALUES
  (27, 20, 'Key Contacts', 'carePlan_KeyContacts', '', 7);
