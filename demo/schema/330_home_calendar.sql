-- What the care staff find on the home screen's calendar: public messages
-- for everybody and their own appointments. The calendar itself is the
-- administration area's table.

INSERT INTO CalendarEntry (StaffID, Title, Detail, StartsAt, Kind) VALUES
  (NULL, 'Hairdresser in the salon', 'Sandra is here from ten until three; Edith and Ivy are booked for a wash and set.',
   datetime('now', 'localtime', 'start of day', '+10 hours'), 0),
  (101, 'Handover meeting', 'Afternoon handover in the Rowan Wing lounge, ten minutes.',
   datetime('now', 'localtime', 'start of day', '+14 hours'), 1),
  (NULL, 'Residents'' coffee morning', 'Cake and a sing-along in the garden room; families are welcome to join.',
   datetime('now', 'localtime', 'start of day', '+1 days', '+10 hours', '+30 minutes'), 0),
  (101, 'Supervision with Helen Marsh', 'Quarterly supervision in the office; bring your training record.',
   datetime('now', 'localtime', 'start of day', '+5 days', '+11 hours'), 1),
  (NULL, 'Chiropodist visit', 'Foot care for those on the list at reception.',
   datetime('now', 'localtime', 'start of day', '+6 days', '+9 hours'), 0);
