<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>rosary::BeadEngine</name>
    <message>
        <source>Rosary prayer</source>
        <translation>Rosenkranzgebet</translation>
    </message>
    <message>
        <source>Can&apos;t resume</source>
        <translation>Fortsetzen nicht möglich</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Barmherzigkeitsrosenkranz</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosenkranz für das Leben</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
<context>
    <name>rosary::BeadPlace</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed</source>
        <translation>Kreuzzeichen und Apostolisches Glaubensbekenntnis</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Vaterunser</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Gegrüßet seist du, Maria</translation>
    </message>
    <message>
        <source>Glory Be and Fatima Prayer</source>
        <translation>Ehre sei dem Vater und Fatima-Gebet</translation>
    </message>
    <message>
        <source>first</source>
        <comment>of a mystery</comment>
        <translation>erstes</translation>
    </message>
    <message>
        <source>second</source>
        <comment>of a mystery</comment>
        <translation>zweites</translation>
    </message>
    <message>
        <source>third</source>
        <comment>of a mystery</comment>
        <translation>drittes</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>of a mystery</comment>
        <translation>viertes</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>of a mystery</comment>
        <translation>fünftes</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 freudenreiches Geheimnis</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 schmerzhaftes Geheimnis</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 glorreiches Geheimnis</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 lichtreiches Geheimnis</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>rosary::CompanionTextWindow</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>rosary::Journal</name>
    <message>
        <source>Prolife rosary</source>
        <translation>Rosenkranz für das Leben</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Barmherzigkeitsrosenkranz</translation>
    </message>
    <message>
        <source>Normal rosary</source>
        <translation>Normaler Rosenkranz</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Freudenreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Schmerzhafte Geheimnisse</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Glorreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Lichtreiche Geheimnisse</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>novena begun %1, day %2 of 9</source>
        <translation>Novene begonnen am %1, Tag %2 von 9</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendar</name>
    <message>
        <source>Nothing recorded</source>
        <translation>Nichts verzeichnet</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Freudenreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Schmerzhafte Geheimnisse</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Glorreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Lichtreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Barmherzigkeitsrosenkranz</translation>
    </message>
    <message>
        <source>Rosary</source>
        <translation>Rosenkranz</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Mehrere</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendarView</name>
    <message>
        <source>Days prayed in the past year</source>
        <translation>Gebetete Tage im vergangenen Jahr</translation>
    </message>
</context>
<context>
    <name>rosary::Novena</name>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>prayed</source>
        <translation>gebetet</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>versäumt</translation>
    </message>
    <message>
        <source>to pray today</source>
        <translation>heute zu beten</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>steht noch aus</translation>
    </message>
    <message>
        <source>Novena, Day %1 of 9</source>
        <translation>Novene, Tag %1 von 9</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy Novena</source>
        <translation>Novene zum Barmherzigkeitsrosenkranz</translation>
    </message>
    <message>
        <source>Prolife Rosary Novena</source>
        <translation>Novene des Rosenkranzes für das Leben</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Novene</translation>
    </message>
    <message>
        <source>Novena intention, day %1 of 9</source>
        <translation>Anliegen der Novene, Tag %1 von 9</translation>
    </message>
    <message>
        <source>Today is past the end of the novena...you missed the following days:</source>
        <translation>Heute ist die Novene schon zu Ende... Sie haben die folgenden Tage versäumt:</translation>
    </message>
    <message>
        <source>    Day %1</source>
        <translation>    Tag %1</translation>
    </message>
    <message>
        <source>Intention:</source>
        <translation>Anliegen:</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation>Tag %1: %2</translation>
    </message>
    <message>
        <source>Novena is active...do you</source>
        <translation>Die Novene ist aktiv... möchten Sie</translation>
    </message>
    <message>
        <source>wish to deactivate it?</source>
        <translation>sie beenden?</translation>
    </message>
    <message>
        <source>Deactivate Novena</source>
        <translation>Novene beenden</translation>
    </message>
    <message>
        <source>Divine Mercy Novena, Day %1 of 9</source>
        <translation>Novene zur Göttlichen Barmherzigkeit, Tag %1 von 9</translation>
    </message>
</context>
<context>
    <name>rosary::PrayAloud</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Es ist keine Sprachausgabe installiert.</translation>
    </message>
</context>
<context>
    <name>rosary::Program</name>
    <message>
        <source>rosary is already running but does not answer; this start ends.</source>
        <translation>rosary läuft bereits, antwortet aber nicht; dieser Start endet.</translation>
    </message>
</context>
<context>
    <name>rosary::Progress</name>
    <message>
        <source>First</source>
        <comment>of a mystery</comment>
        <translation>Erstes</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>of a mystery</comment>
        <translation>Zweites</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>of a mystery</comment>
        <translation>Drittes</translation>
    </message>
    <message>
        <source>Fourth</source>
        <comment>of a mystery</comment>
        <translation>Viertes</translation>
    </message>
    <message>
        <source>Fifth</source>
        <comment>of a mystery</comment>
        <translation>Fünftes</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 freudenreiches Geheimnis</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 schmerzhaftes Geheimnis</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 glorreiches Geheimnis</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 lichtreiches Geheimnis</translation>
    </message>
    <message>
        <source>First Decade</source>
        <translation>Erstes Gesätz</translation>
    </message>
    <message>
        <source>Second Decade</source>
        <translation>Zweites Gesätz</translation>
    </message>
    <message>
        <source>Third Decade</source>
        <translation>Drittes Gesätz</translation>
    </message>
    <message>
        <source>Fourth Decade</source>
        <translation>Viertes Gesätz</translation>
    </message>
    <message>
        <source>Fifth Decade</source>
        <translation>Fünftes Gesätz</translation>
    </message>
    <message>
        <source>for the children waiting to be born</source>
        <translation>für die Kinder, die darauf warten, geboren zu werden</translation>
    </message>
    <message>
        <source>for all wounded by abortion</source>
        <translation>für alle, die durch Abtreibung verwundet sind</translation>
    </message>
    <message>
        <source>in reparation for sins against life</source>
        <translation>als Sühne für die Sünden gegen das Leben</translation>
    </message>
    <message>
        <source>for those who make our laws</source>
        <translation>für jene, die unsere Gesetze machen</translation>
    </message>
    <message>
        <source>in thanksgiving for every life</source>
        <translation>als Dank für jedes Leben</translation>
    </message>
    <message>
        <source>Opening Prayers</source>
        <translation>Eröffnungsgebete</translation>
    </message>
    <message>
        <source>Creed for all who say no to life</source>
        <translation>Glaubensbekenntnis für alle, die Nein zum Leben sagen</translation>
    </message>
    <message>
        <source>Sign of the Cross and Creed</source>
        <translation>Kreuzzeichen und Glaubensbekenntnis</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Ewiger Vater</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Vaterunser</translation>
    </message>
    <message>
        <source>For the sake of His sorrowful Passion %1 of %2</source>
        <translation>Durch sein schmerzhaftes Leiden %1 von %2</translation>
    </message>
    <message>
        <source>Hail Mary %1 of %2</source>
        <translation>Gegrüßet seist du, Maria %1 von %2</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Ehre sei dem Vater</translation>
    </message>
    <message>
        <source>Introduction for faith, hope and love</source>
        <translation>Einleitung für Glaube, Hoffnung und Liebe</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einleitung</translation>
    </message>
</context>
<context>
    <name>rosary::Reminder</name>
    <message>
        <source>Choose a time and at least one day.</source>
        <translation>Wählen Sie eine Uhrzeit und mindestens einen Tag.</translation>
    </message>
    <message>
        <source>The reminder could not be written to %1.</source>
        <translation>Die Erinnerung konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on %2.</source>
        <translation>Die Erinnerung kommt um %1 an diesen Tagen: %2.</translation>
    </message>
    <message>
        <source>No session manager runs timers here (%1), so the reminder comes when you log in on %2 after %3. Reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Hier führt keine Sitzungsverwaltung Zeitgeber aus (%1), daher kommt die Erinnerung bei der Anmeldung an diesen Tagen: %2, nach %3. Erinnerungen zur festen Uhrzeit brauchen eine Sitzungsverwaltung (eine systemd-Benutzersitzung).</translation>
    </message>
    <message>
        <source>systemd&apos;s user instance does not answer</source>
        <translation>die Benutzerinstanz von systemd antwortet nicht</translation>
    </message>
    <message>
        <source>The reminder&apos;s files could not be removed.</source>
        <translation>Die Dateien der Erinnerung konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Keine Erinnerung eingestellt.</translation>
    </message>
    <message>
        <source>Time to pray the rosary - today&apos;s mysteries: %1</source>
        <translation>Zeit, den Rosenkranz zu beten. Heute: %1</translation>
    </message>
    <message>
        <source>Pray the Rosary</source>
        <translation>Rosenkranz beten</translation>
    </message>
</context>
<context>
    <name>rosary::RosaryApplication</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Laufzeitfehler &apos;%1&apos;:

%2</translation>
    </message>
</context>
<context>
    <name>rosary::Session</name>
    <message>
        <source>The rosary just prayed could not be written to the prayer journal
%1

%2.

The entries written before are kept. Try again?</source>
        <translation>Der eben gebetete Rosenkranz konnte nicht in das Gebetstagebuch geschrieben werden
%1

%2.

Die zuvor geschriebenen Einträge bleiben erhalten. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Gebetstagebuch</translation>
    </message>
</context>
<context>
    <name>rosary::SessionSave</name>
    <message>
        <source>Another program is using the settings store
%1
The session is saved as soon as it lets go.</source>
        <translation>Ein anderes Programm benutzt den Einstellungsspeicher
%1
Die Sitzung wird gespeichert, sobald es ihn freigibt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>the settings store cannot be written</source>
        <translation>der Einstellungsspeicher kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The session could not be saved to the settings store
%1

%2.

Retry to try again, or Cancel to end without saving it.</source>
        <translation>Die Sitzung konnte nicht im Einstellungsspeicher gesichert werden
%1

%2.

Wiederholen, um es erneut zu versuchen, oder Abbrechen, um ohne Sichern zu beenden.</translation>
    </message>
</context>
<context>
    <name>rosary::frmIntention</name>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Intention</source>
        <translation>Anliegen</translation>
    </message>
</context>
<context>
    <name>rosary::frmJournal</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Set Reminder</source>
        <translation>Erinnerung &amp;festlegen</translation>
    </message>
    <message>
        <source>C&amp;lear Reminder</source>
        <translation>Erinnerung &amp;löschen</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Gebetstagebuch</translation>
    </message>
    <message>
        <source>&amp;Days prayed in the past year:</source>
        <translation>Gebetete &amp;Tage im vergangenen Jahr:</translation>
    </message>
    <message>
        <source>Day chosen</source>
        <translation>Gewählter Tag</translation>
    </message>
    <message>
        <source>Runs of days</source>
        <translation>Tage in Folge</translation>
    </message>
    <message>
        <source>&amp;Totals:</source>
        <translation>&amp;Summen:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>&amp;Novenas:</source>
        <translation>&amp;Novenen:</translation>
    </message>
    <message>
        <source>Novenas</source>
        <translation>Novenen</translation>
    </message>
    <message>
        <source>Writes the whole journal to a CSV or iCalendar file</source>
        <translation>Schreibt das ganze Tagebuch in eine CSV- oder iCalendar-Datei</translation>
    </message>
    <message>
        <source>Daily reminder</source>
        <translation>Tägliche Erinnerung</translation>
    </message>
    <message>
        <source>At t&amp;ime:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Uhrzeit der Erinnerung</translation>
    </message>
    <message>
        <source>Remind on %1</source>
        <translation>Erinnern am %1</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Current run: %1. Longest run: %2.</source>
        <translation>Aktuelle Serie: %1. Längste Serie: %2.</translation>
    </message>
    <message>
        <source>All: %1, %2</source>
        <translation>Insgesamt: %1, %2</translation>
    </message>
    <message>
        <source>Normal Rosary</source>
        <translation>Normaler Rosenkranz</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosenkranz für das Leben</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Barmherzigkeitsrosenkranz</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No novena recorded</source>
        <translation>Keine Novene aufgezeichnet</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: %2.</source>
        <translation>Das Tagebuch %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1: nothing recorded</source>
        <translation>%1: nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>The prayer journal could not be written to
%1

%2</source>
        <translation>Das Gebetstagebuch konnte nicht geschrieben werden in
%1

%2</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on the days checked.</source>
        <translation>Die Erinnerung kommt um %1 an den angekreuzten Tagen.</translation>
    </message>
    <message>
        <source>The reminder comes when you log in on the days checked after %1: reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Die Erinnerung kommt an den angekreuzten Tagen bei der Anmeldung nach %1: Erinnerungen zur festen Uhrzeit brauchen eine Sitzungsverwaltung (eine systemd-Benutzersitzung).</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Es ist keine Erinnerung eingestellt.</translation>
    </message>
    <message>
        <source>Export Prayer Journal</source>
        <translation>Gebetstagebuch exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|iCalendar file (*.ics)|*.ics</source>
        <translation>CSV-Datei (*.csv)|*.csv|iCalendar-Datei (*.ics)|*.ics</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rosary(ies)</source>
        <translation>
            <numerusform>%n Rosenkranz</numerusform>
            <numerusform>%n Rosenkränze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Joyful Mysteries: %1</source>
        <translation>Freudenreiche Geheimnisse: %1</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries: %1</source>
        <translation>Schmerzhafte Geheimnisse: %1</translation>
    </message>
    <message>
        <source>Glorious Mysteries: %1</source>
        <translation>Glorreiche Geheimnisse: %1</translation>
    </message>
    <message>
        <source>Luminous Mysteries: %1</source>
        <translation>Lichtreiche Geheimnisse: %1</translation>
    </message>
    <message>
        <source>Prolife novena begun %1: days %2 of 9 prayed</source>
        <translation>Novene des Rosenkranzes für das Leben, begonnen am %1: Tage %2 von 9 gebetet</translation>
    </message>
    <message>
        <source>Chaplet novena begun %1: days %2 of 9 prayed</source>
        <translation>Novene zum Barmherzigkeitsrosenkranz, begonnen am %1: Tage %2 von 9 gebetet</translation>
    </message>
    <message>
        <source>Normal novena begun %1: days %2 of 9 prayed</source>
        <translation>Novene des normalen Rosenkranzes, begonnen am %1: Tage %2 von 9 gebetet</translation>
    </message>
</context>
<context>
    <name>rosary::frmMain</name>
    <message>
        <source>Rosary</source>
        <translation>Rosenkranz</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Gebet</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Geheimnis</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Rosary</source>
        <translation>&amp;Rosenkranz</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Pr&amp;omises of the Rosary</source>
        <translation>&amp;Verheißungen</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Works while Pray Aloud is on.</source>
        <translation>Wirkt, solange Laut beten eingeschaltet ist.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Normal Rosary</source>
        <translation>&amp;Normaler Rosenkranz</translation>
    </message>
    <message>
        <source>&amp;Prolife Rosary</source>
        <translation>Rosenkranz für das &amp;Leben</translation>
    </message>
    <message>
        <source>&amp;Chaplet of Divine Mercy</source>
        <translation>&amp;Barmherzigkeitsrosenkranz</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Freudenreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Schmerzhafte Geheimnisse</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Glorreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Lichtreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Weekly Schedule with Luminous Mysteries</source>
        <translation>Wochenplan mit den lichtreichen Geheimnissen</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Novene</translation>
    </message>
    <message>
        <source>Edit Novena Intention</source>
        <translation>Anliegen der Novene bearbeiten</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Nächstes Gebet</translation>
    </message>
    <message>
        <source>Previous Prayer</source>
        <translation>Vorheriges Gebet</translation>
    </message>
    <message>
        <source>Fatima Prayer I</source>
        <translation>Fatima-Gebet I</translation>
    </message>
    <message>
        <source>Fatima Prayer II</source>
        <translation>Fatima-Gebet II</translation>
    </message>
    <message>
        <source>The Memorare</source>
        <translation>Gedenke (Memorare)</translation>
    </message>
    <message>
        <source>Pray Aloud</source>
        <translation>Laut beten</translation>
    </message>
    <message>
        <source>Advance Automatically</source>
        <translation>Automatisch weiter</translation>
    </message>
    <message>
        <source>Speech Settings...</source>
        <translation>Spracheinstellungen...</translation>
    </message>
    <message>
        <source>Enable Window 1</source>
        <translation>Fenster 1 aktivieren</translation>
    </message>
    <message>
        <source>Enable Window 2</source>
        <translation>Fenster 2 aktivieren</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Contact author via Email</source>
        <translation>Autor per E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>Visit Vuridovur on the Web</source>
        <translation>Vuridovur im Web besuchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>You are at the first prayer of the Rosary.  Press ENTER (or Ctrl-N) to go to the next prayer.   Press ESC to exit this program.</source>
        <translation>Sie sind beim ersten Gebet des Rosenkranzes.  Drücken Sie die EINGABETASTE (oder Strg-N), um zum nächsten Gebet zu gehen.   Drücken Sie ESC, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Ruvovodi For Windows 95/98, v.6.0</source>
        <translation>Ruvovodi für Windows 95/98, V. 6.0</translation>
    </message>
    <message>
        <source>Prayer Language</source>
        <translation>Sprache der Gebete</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>The speech engine has no voice for the prayer language (%1): the prayers are read in the voice chosen here.</source>
        <translation>Die Sprachausgabe hat keine Stimme für die Sprache der Gebete (%1): Die Gebete werden mit der hier gewählten Stimme gelesen.</translation>
    </message>
    <message>
        <source>Unable to launch Email application

%1</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden

%1</translation>
    </message>
    <message>
        <source>Unable to launch Web Browser application

%1</source>
        <translation>Der Webbrowser konnte nicht gestartet werden

%1</translation>
    </message>
    <message>
        <source>Ruvovodi v6.0

The help file is in English.</source>
        <translation>Ruvovodi V. 6.0

Die Hilfedatei ist auf Englisch.</translation>
    </message>
    <message>
        <source>Show Novena Window</source>
        <translation>Novenenfenster anzeigen</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Gebetstagebuch</translation>
    </message>
    <message>
        <source>Show Progress</source>
        <translation>Fortschritt anzeigen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>rosary::frmNovena</name>
    <message>
        <source>Novena</source>
        <translation>Novene</translation>
    </message>
</context>
<context>
    <name>rosary::frmPic</name>
    <message>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Our Lady of Mt. Carmel, pray for us!</source>
        <translation>Unsere Liebe Frau vom Berge Karmel, bitte für uns!</translation>
    </message>
    <message>
        <source>Our Lady of Fatima, pray for us!</source>
        <translation>Unsere Liebe Frau von Fatima, bitte für uns!</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of Heaven by Jesus.  Please pray for us in the hour of our need.</source>
        <translation>Maria, Jesus hat dich zur Königin des Himmels gekrönt.  Bitte für uns in der Stunde unserer Not.</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, we seek Thy intercession in our need!</source>
        <translation>Heiligstes Herz Jesu, wir suchen deine Fürsprache in unserer Not!</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, the Supreme Manifestation of God&apos;s tender Mercy, we dedicate our lives to You!</source>
        <translation>Heiligstes Herz Jesu, höchste Offenbarung der zärtlichen Barmherzigkeit Gottes, wir weihen dir unser Leben!</translation>
    </message>
    <message>
        <source>Immaculate Heart of Mary, Most Precious Virgin, we fly to you for your true aid!</source>
        <translation>Unbeflecktes Herz Mariä, kostbarste Jungfrau, wir fliehen zu dir um deine wahre Hilfe!</translation>
    </message>
    <message>
        <source>Nuestra Señora de Guadalupe, ruega por nosotros peccadores.  Amen.</source>
        <translation>Unsere Liebe Frau von Guadalupe, bitte für uns Sünder.  Amen.</translation>
    </message>
    <message>
        <source>St. Michael the Archangel, defend us in battle; be our safeguard against the wickedness and snares of the devil. May God rebuke him, we humbly pray. And do you, O prince of the heavenly host, by the power of God, cast into Hell Satan and all the evil spirits who prowl about the world seeking the ruin of souls. Amen</source>
        <translation>Heiliger Erzengel Michael, verteidige uns im Kampfe! Gegen die Bosheit und die Nachstellungen des Teufels sei unser Schutz. Gott gebiete ihm, so bitten wir flehentlich; du aber, Fürst der himmlischen Heerscharen, stoße den Satan und die anderen bösen Geister, die in der Welt umhergehen, um die Seelen zu verderben, durch die Kraft Gottes hinab in die Hölle. Amen</translation>
    </message>
    <message>
        <source>Pray the Rosary Daily!</source>
        <translation>Bete täglich den Rosenkranz!</translation>
    </message>
</context>
<context>
    <name>rosary::frmPromises</name>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The Fifteen Promises of Mary to Christians Who Recite the Rosary</source>
        <translation>Die fünfzehn Verheißungen Marias an die Christen, die den Rosenkranz beten</translation>
    </message>
    <message>
        <source>The Fifteen Promises of Mary to</source>
        <translation>Die fünfzehn Verheißungen Marias an</translation>
    </message>
    <message>
        <source>Christians Who Recite the Rosary:</source>
        <translation>die Christen, die den Rosenkranz beten:</translation>
    </message>
    <message>
        <source>Whoever shall faithfully serve me by the recitation of the Rosary shall receive signal graces.</source>
        <translation>Wer mir durch das Beten des Rosenkranzes treu dient, wird ausgezeichnete Gnaden empfangen.</translation>
    </message>
    <message>
        <source>I promise my special protection and the greatest graces to all those who shall recite the Rosary.</source>
        <translation>Allen, die den Rosenkranz beten, verheiße ich meinen besonderen Schutz und die größten Gnaden.</translation>
    </message>
    <message>
        <source>The Rosary shall be a powerful armor against hell; it will destroy vice, decrease sin, and defeat heresies.</source>
        <translation>Der Rosenkranz wird eine mächtige Rüstung gegen die Hölle sein; er wird das Laster zerstören, die Sünde mindern und die Irrlehren besiegen.</translation>
    </message>
    <message>
        <source>It will cause virtue and good works to flourish; it will obtain for souls the abundant mercy of God; it will withdraw the hearts of men from the love of the world and its vanities, and will lift them to the desire of eternal things. Oh, that souls would sanctify themselves by this means.</source>
        <translation>Er wird Tugend und gute Werke erblühen lassen; er wird den Seelen die reiche Barmherzigkeit Gottes erlangen; er wird die Herzen der Menschen von der Liebe zur Welt und ihren Eitelkeiten lösen und sie zum Verlangen nach den ewigen Dingen erheben. O dass die Seelen sich durch dieses Mittel heiligten!</translation>
    </message>
    <message>
        <source>The soul which recommends itself to me by the recitation of the Rosary shall not perish.</source>
        <translation>Die Seele, die sich mir durch das Beten des Rosenkranzes empfiehlt, wird nicht verloren gehen.</translation>
    </message>
    <message>
        <source>Whoever shall recite the Rosary devoutly, applying himself to the consideration of its sacred mysteries, shall never be conquered by misfortune. God will not chastise him in His justice; he shall not perish by an unprovided death; if he be just, he shall remain in the grace of God and become worthy of eternal life.</source>
        <translation>Wer den Rosenkranz andächtig betet und dabei seine heiligen Geheimnisse betrachtet, wird niemals vom Unglück überwältigt werden. Gott wird ihn nicht in seiner Gerechtigkeit strafen; er wird nicht eines unvorhergesehenen Todes sterben; ist er gerecht, so wird er in der Gnade Gottes bleiben und des ewigen Lebens würdig werden.</translation>
    </message>
    <message>
        <source>Whoever shall have a true devotion for the Rosary shall not die without the sacraments of the Church.</source>
        <translation>Wer eine wahre Andacht zum Rosenkranz hat, wird nicht ohne die Sakramente der Kirche sterben.</translation>
    </message>
    <message>
        <source>Those who are faithful to recite the Rosary shall have during their life and at their death the light of God and the plenitude of His graces; at the moment of death they shall participate in the merits of the saints in paradise.</source>
        <translation>Die treu den Rosenkranz beten, werden im Leben und im Tod das Licht Gottes und die Fülle seiner Gnaden haben; in der Stunde des Todes werden sie an den Verdiensten der Heiligen im Paradies teilhaben.</translation>
    </message>
    <message>
        <source>I shall deliver from purgatory those who have been devoted to the Rosary.</source>
        <translation>Ich werde die, die dem Rosenkranz ergeben waren, aus dem Fegefeuer befreien.</translation>
    </message>
    <message>
        <source>The faithful children of the Rosary shall merit a high degree of glory in heaven.</source>
        <translation>Die treuen Kinder des Rosenkranzes werden einen hohen Grad der Herrlichkeit im Himmel verdienen.</translation>
    </message>
    <message>
        <source>You shall obtain all you ask of me by the recitation of the Rosary.</source>
        <translation>Ihr werdet alles erlangen, worum ihr mich durch das Beten des Rosenkranzes bittet.</translation>
    </message>
    <message>
        <source>All those who propagate the holy Rosary shall be aided by me in their necessities.</source>
        <translation>Allen, die den heiligen Rosenkranz verbreiten, werde ich in ihren Nöten beistehen.</translation>
    </message>
    <message>
        <source>I have obtained from my Divine Son that all the advocates of the Rosary shall have for intercessors the entire celestial court during their life and at the hour of death.</source>
        <translation>Ich habe von meinem göttlichen Sohn erlangt, dass alle Förderer des Rosenkranzes im Leben und in der Stunde des Todes den ganzen himmlischen Hof zu Fürsprechern haben.</translation>
    </message>
    <message>
        <source>All who recite the Rosary are my sons, and brothers of my only Son, Jesus Christ.</source>
        <translation>Alle, die den Rosenkranz beten, sind meine Kinder und Brüder meines einzigen Sohnes Jesus Christus.</translation>
    </message>
    <message>
        <source>Devotion of my Rosary is a great sign of predestination.</source>
        <translation>Die Andacht zu meinem Rosenkranz ist ein großes Zeichen der Vorherbestimmung.</translation>
    </message>
    <message>
        <source>Given by Our Lady to Saint Dominic and Blessed Alan de la Roche</source>
        <translation>Von Unserer Lieben Frau dem heiligen Dominikus und dem seligen Alanus de Rupe gegeben</translation>
    </message>
    <message>
        <source>Imprimatur: Patrick J. Hayes, D.D., Archbishop of New York</source>
        <translation>Imprimatur: Patrick J. Hayes, D.D., Erzbischof von New York</translation>
    </message>
    <message>
        <source>Promises</source>
        <translation>Verheißungen</translation>
    </message>
</context>
<context>
    <name>rosary::frmSpeech</name>
    <message>
        <source>Speech Settings</source>
        <translation>Spracheinstellungen</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Pause before the next prayer</source>
        <translation>Pause vor dem nächsten Gebet</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Stimme:</translation>
    </message>
    <message>
        <source>&amp;Pace (slower - faster):</source>
        <translation>&amp;Tempo (langsamer - schneller):</translation>
    </message>
    <message>
        <source>Pause &amp;before the next prayer:</source>
        <translation>Pause &amp;vor dem nächsten Gebet:</translation>
    </message>
    <message>
        <source>The engine&apos;s own voice</source>
        <translation>Die eigene Stimme der Sprachausgabe</translation>
    </message>
</context>
<context>
    <name>rosary::frmState</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Prolife</source>
        <translation>Für das Leben</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Barmherzigkeitsrosenkranz</translation>
    </message>
    <message>
        <source>Novena Type</source>
        <translation>Art der Novene</translation>
    </message>
</context>
</TS>
