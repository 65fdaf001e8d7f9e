<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>rosary::BeadEngine</name>
    <message>
        <source>Rosary prayer</source>
        <translation>Modlitwa różańcowa</translation>
    </message>
    <message>
        <source>Can&apos;t resume</source>
        <translation>Nie można wznowić</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Koronka do Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Różaniec w obronie życia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
</context>
<context>
    <name>rosary::BeadPlace</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed</source>
        <translation>Znak Krzyża i Skład Apostolski</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Ojcze nasz</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Zdrowaś Maryjo</translation>
    </message>
    <message>
        <source>Glory Be and Fatima Prayer</source>
        <translation>Chwała Ojcu i modlitwa fatimska</translation>
    </message>
    <message>
        <source>first</source>
        <comment>of a mystery</comment>
        <translation>pierwsza</translation>
    </message>
    <message>
        <source>second</source>
        <comment>of a mystery</comment>
        <translation>druga</translation>
    </message>
    <message>
        <source>third</source>
        <comment>of a mystery</comment>
        <translation>trzecia</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>of a mystery</comment>
        <translation>czwarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>of a mystery</comment>
        <translation>piąta</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 tajemnica radosna</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 tajemnica bolesna</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 tajemnica chwalebna</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 tajemnica światła</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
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
        <translation>Różaniec w obronie życia</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Koronka do Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>Normal rosary</source>
        <translation>Zwykły różaniec</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Tajemnice radosne</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Tajemnice bolesne</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Tajemnice chwalebne</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Tajemnice światła</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>novena begun %1, day %2 of 9</source>
        <translation>nowenna rozpoczęta %1, dzień %2 z 9</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendar</name>
    <message>
        <source>Nothing recorded</source>
        <translation>Nic nie zapisano</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Tajemnice radosne</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Tajemnice bolesne</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Tajemnice chwalebne</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Tajemnice światła</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Koronka do Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>Rosary</source>
        <translation>Różaniec</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Kilka</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendarView</name>
    <message>
        <source>Days prayed in the past year</source>
        <translation>Dni modlitwy w minionym roku</translation>
    </message>
</context>
<context>
    <name>rosary::Novena</name>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>prayed</source>
        <translation>odmówiony</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>opuszczony</translation>
    </message>
    <message>
        <source>to pray today</source>
        <translation>do odmówienia dziś</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>jeszcze przed nami</translation>
    </message>
    <message>
        <source>Novena, Day %1 of 9</source>
        <translation>Nowenna, dzień %1 z 9</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy Novena</source>
        <translation>Nowenna z Koronką do Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>Prolife Rosary Novena</source>
        <translation>Nowenna różańcowa w obronie życia</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Nowenna</translation>
    </message>
    <message>
        <source>Novena intention, day %1 of 9</source>
        <translation>Intencja nowenny, dzień %1 z 9</translation>
    </message>
    <message>
        <source>Today is past the end of the novena...you missed the following days:</source>
        <translation>Dziś nowenna jest już zakończona... opuszczono następujące dni:</translation>
    </message>
    <message>
        <source>    Day %1</source>
        <translation>    Dzień %1</translation>
    </message>
    <message>
        <source>Intention:</source>
        <translation>Intencja:</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation>Dzień %1: %2</translation>
    </message>
    <message>
        <source>Novena is active...do you</source>
        <translation>Nowenna jest aktywna... czy chcesz</translation>
    </message>
    <message>
        <source>wish to deactivate it?</source>
        <translation>ją wyłączyć?</translation>
    </message>
    <message>
        <source>Deactivate Novena</source>
        <translation>Wyłącz nowennę</translation>
    </message>
    <message>
        <source>Divine Mercy Novena, Day %1 of 9</source>
        <translation>Nowenna do Miłosierdzia Bożego, dzień %1 z 9</translation>
    </message>
</context>
<context>
    <name>rosary::PrayAloud</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Nie zainstalowano syntezatora mowy.</translation>
    </message>
</context>
<context>
    <name>rosary::Program</name>
    <message>
        <source>rosary is already running but does not answer; this start ends.</source>
        <translation>rosary już działa, ale nie odpowiada; to uruchomienie zostaje zakończone.</translation>
    </message>
</context>
<context>
    <name>rosary::Progress</name>
    <message>
        <source>First</source>
        <comment>of a mystery</comment>
        <translation>Pierwsza</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>of a mystery</comment>
        <translation>Druga</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>of a mystery</comment>
        <translation>Trzecia</translation>
    </message>
    <message>
        <source>Fourth</source>
        <comment>of a mystery</comment>
        <translation>Czwarta</translation>
    </message>
    <message>
        <source>Fifth</source>
        <comment>of a mystery</comment>
        <translation>Piąta</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 tajemnica radosna</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 tajemnica bolesna</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 tajemnica chwalebna</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 tajemnica światła</translation>
    </message>
    <message>
        <source>First Decade</source>
        <translation>Pierwsza dziesiątka</translation>
    </message>
    <message>
        <source>Second Decade</source>
        <translation>Druga dziesiątka</translation>
    </message>
    <message>
        <source>Third Decade</source>
        <translation>Trzecia dziesiątka</translation>
    </message>
    <message>
        <source>Fourth Decade</source>
        <translation>Czwarta dziesiątka</translation>
    </message>
    <message>
        <source>Fifth Decade</source>
        <translation>Piąta dziesiątka</translation>
    </message>
    <message>
        <source>for the children waiting to be born</source>
        <translation>za dzieci oczekujące narodzin</translation>
    </message>
    <message>
        <source>for all wounded by abortion</source>
        <translation>za wszystkich zranionych przez aborcję</translation>
    </message>
    <message>
        <source>in reparation for sins against life</source>
        <translation>jako zadośćuczynienie za grzechy przeciw życiu</translation>
    </message>
    <message>
        <source>for those who make our laws</source>
        <translation>za tych, którzy stanowią nasze prawa</translation>
    </message>
    <message>
        <source>in thanksgiving for every life</source>
        <translation>w dziękczynieniu za każde życie</translation>
    </message>
    <message>
        <source>Opening Prayers</source>
        <translation>Modlitwy początkowe</translation>
    </message>
    <message>
        <source>Creed for all who say no to life</source>
        <translation>Wierzę za wszystkich, którzy mówią życiu nie</translation>
    </message>
    <message>
        <source>Sign of the Cross and Creed</source>
        <translation>Znak Krzyża i Wierzę</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Ojcze Przedwieczny</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Ojcze nasz</translation>
    </message>
    <message>
        <source>For the sake of His sorrowful Passion %1 of %2</source>
        <translation>Dla Jego bolesnej Męki %1 z %2</translation>
    </message>
    <message>
        <source>Hail Mary %1 of %2</source>
        <translation>Zdrowaś Maryjo %1 z %2</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Chwała Ojcu</translation>
    </message>
    <message>
        <source>Introduction for faith, hope and love</source>
        <translation>Wprowadzenie: o wiarę, nadzieję i miłość</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Wprowadzenie</translation>
    </message>
</context>
<context>
    <name>rosary::Reminder</name>
    <message>
        <source>Choose a time and at least one day.</source>
        <translation>Wybierz godzinę i co najmniej jeden dzień.</translation>
    </message>
    <message>
        <source>The reminder could not be written to %1.</source>
        <translation>Nie udało się zapisać przypomnienia w %1.</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on %2.</source>
        <translation>Przypomnienie pojawi się o %1 w dni: %2.</translation>
    </message>
    <message>
        <source>No session manager runs timers here (%1), so the reminder comes when you log in on %2 after %3. Reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Żaden menedżer sesji nie uruchamia tu zegarów (%1), więc przypomnienie pojawi się po zalogowaniu w dni: %2, po godzinie %3. Przypomnienia o wyznaczonej godzinie wymagają menedżera sesji (sesji użytkownika systemd).</translation>
    </message>
    <message>
        <source>systemd&apos;s user instance does not answer</source>
        <translation>instancja użytkownika systemd nie odpowiada</translation>
    </message>
    <message>
        <source>The reminder&apos;s files could not be removed.</source>
        <translation>Nie udało się usunąć plików przypomnienia.</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Nie ustawiono przypomnienia.</translation>
    </message>
    <message>
        <source>Time to pray the rosary - today&apos;s mysteries: %1</source>
        <translation>Czas odmówić różaniec. Dziś: %1</translation>
    </message>
    <message>
        <source>Pray the Rosary</source>
        <translation>Odmów różaniec</translation>
    </message>
</context>
<context>
    <name>rosary::RosaryApplication</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Błąd wykonania &apos;%1&apos;:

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
        <translation>Odmówionego właśnie różańca nie udało się zapisać w dzienniku modlitwy
%1

%2.

Wcześniej zapisane wpisy pozostają. Spróbować ponownie?</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Dziennik modlitwy</translation>
    </message>
</context>
<context>
    <name>rosary::SessionSave</name>
    <message>
        <source>Another program is using the settings store
%1
The session is saved as soon as it lets go.</source>
        <translation>Inny program używa magazynu ustawień
%1
Sesja zostanie zapisana, gdy tylko go zwolni.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>the settings store cannot be written</source>
        <translation>nie można zapisać magazynu ustawień</translation>
    </message>
    <message>
        <source>The session could not be saved to the settings store
%1

%2.

Retry to try again, or Cancel to end without saving it.</source>
        <translation>Nie udało się zapisać sesji w magazynie ustawień
%1

%2.

Ponów, aby spróbować jeszcze raz, lub Anuluj, aby zakończyć bez zapisu.</translation>
    </message>
</context>
<context>
    <name>rosary::frmIntention</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Intention</source>
        <translation>Intencja</translation>
    </message>
</context>
<context>
    <name>rosary::frmJournal</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Set Reminder</source>
        <translation>&amp;Ustaw przypomnienie</translation>
    </message>
    <message>
        <source>C&amp;lear Reminder</source>
        <translation>U&amp;suń przypomnienie</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Dziennik modlitwy</translation>
    </message>
    <message>
        <source>&amp;Days prayed in the past year:</source>
        <translation>&amp;Dni modlitwy w minionym roku:</translation>
    </message>
    <message>
        <source>Day chosen</source>
        <translation>Wybrany dzień</translation>
    </message>
    <message>
        <source>Runs of days</source>
        <translation>Serie dni</translation>
    </message>
    <message>
        <source>&amp;Totals:</source>
        <translation>&amp;Podsumowanie:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>&amp;Novenas:</source>
        <translation>&amp;Nowenny:</translation>
    </message>
    <message>
        <source>Novenas</source>
        <translation>Nowenny</translation>
    </message>
    <message>
        <source>Writes the whole journal to a CSV or iCalendar file</source>
        <translation>Zapisuje cały dziennik do pliku CSV lub iCalendar</translation>
    </message>
    <message>
        <source>Daily reminder</source>
        <translation>Codzienne przypomnienie</translation>
    </message>
    <message>
        <source>At t&amp;ime:</source>
        <translation>O &amp;godzinie:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Godzina przypomnienia</translation>
    </message>
    <message>
        <source>Remind on %1</source>
        <translation>Przypominaj: %1</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Current run: %1. Longest run: %2.</source>
        <translation>Obecna seria: %1. Najdłuższa seria: %2.</translation>
    </message>
    <message>
        <source>All: %1, %2</source>
        <translation>Razem: %1, %2</translation>
    </message>
    <message>
        <source>Normal Rosary</source>
        <translation>Zwykły różaniec</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Różaniec w obronie życia</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Koronka do Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No novena recorded</source>
        <translation>Brak zapisanych nowenn</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: %2.</source>
        <translation>Nie można odczytać dziennika %1: %2.</translation>
    </message>
    <message>
        <source>%1: nothing recorded</source>
        <translation>%1: nic nie zapisano</translation>
    </message>
    <message>
        <source>The prayer journal could not be written to
%1

%2</source>
        <translation>Nie udało się zapisać dziennika modlitwy do pliku
%1

%2</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on the days checked.</source>
        <translation>Przypomnienie pojawi się o %1 w zaznaczone dni.</translation>
    </message>
    <message>
        <source>The reminder comes when you log in on the days checked after %1: reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Przypomnienie pojawi się po zalogowaniu w zaznaczone dni po godzinie %1: przypomnienia o wyznaczonej godzinie wymagają menedżera sesji (sesji użytkownika systemd).</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Nie ustawiono przypomnienia.</translation>
    </message>
    <message>
        <source>Export Prayer Journal</source>
        <translation>Eksportuj dziennik modlitwy</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|iCalendar file (*.ics)|*.ics</source>
        <translation>Plik CSV (*.csv)|*.csv|Plik iCalendar (*.ics)|*.ics</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rosary(ies)</source>
        <translation>
            <numerusform>%n różaniec</numerusform>
            <numerusform>%n różańce</numerusform>
            <numerusform>%n różańców</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Joyful Mysteries: %1</source>
        <translation>Tajemnice radosne: %1</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries: %1</source>
        <translation>Tajemnice bolesne: %1</translation>
    </message>
    <message>
        <source>Glorious Mysteries: %1</source>
        <translation>Tajemnice chwalebne: %1</translation>
    </message>
    <message>
        <source>Luminous Mysteries: %1</source>
        <translation>Tajemnice światła: %1</translation>
    </message>
    <message>
        <source>Prolife novena begun %1: days %2 of 9 prayed</source>
        <translation>Nowenna różańcowa w obronie życia rozpoczęta %1: odmówione dni %2 z 9</translation>
    </message>
    <message>
        <source>Chaplet novena begun %1: days %2 of 9 prayed</source>
        <translation>Nowenna z Koronką do Miłosierdzia Bożego rozpoczęta %1: odmówione dni %2 z 9</translation>
    </message>
    <message>
        <source>Normal novena begun %1: days %2 of 9 prayed</source>
        <translation>Nowenna różańcowa rozpoczęta %1: odmówione dni %2 z 9</translation>
    </message>
</context>
<context>
    <name>rosary::frmMain</name>
    <message>
        <source>Rosary</source>
        <translation>Różaniec</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Modlitwa</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Tajemnica</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Rosary</source>
        <translation>&amp;Różaniec</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Pr&amp;omises of the Rosary</source>
        <translation>&amp;Obietnice różańcowe</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Obrazy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Works while Pray Aloud is on.</source>
        <translation>Działa, gdy włączona jest Modlitwa na głos.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Normal Rosary</source>
        <translation>&amp;Zwykły różaniec</translation>
    </message>
    <message>
        <source>&amp;Prolife Rosary</source>
        <translation>Różaniec w &amp;obronie życia</translation>
    </message>
    <message>
        <source>&amp;Chaplet of Divine Mercy</source>
        <translation>&amp;Koronka do Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Tajemnice radosne</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Tajemnice bolesne</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Tajemnice chwalebne</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Tajemnice światła</translation>
    </message>
    <message>
        <source>Weekly Schedule with Luminous Mysteries</source>
        <translation>Plan tygodnia z tajemnicami światła</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Nowenna</translation>
    </message>
    <message>
        <source>Edit Novena Intention</source>
        <translation>Edytuj intencję nowenny</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Następna modlitwa</translation>
    </message>
    <message>
        <source>Previous Prayer</source>
        <translation>Poprzednia modlitwa</translation>
    </message>
    <message>
        <source>Fatima Prayer I</source>
        <translation>Modlitwa fatimska I</translation>
    </message>
    <message>
        <source>Fatima Prayer II</source>
        <translation>Modlitwa fatimska II</translation>
    </message>
    <message>
        <source>The Memorare</source>
        <translation>Pomnij (Memorare)</translation>
    </message>
    <message>
        <source>Pray Aloud</source>
        <translation>Modlitwa na głos</translation>
    </message>
    <message>
        <source>Advance Automatically</source>
        <translation>Przechodź automatycznie</translation>
    </message>
    <message>
        <source>Speech Settings...</source>
        <translation>Ustawienia mowy...</translation>
    </message>
    <message>
        <source>Enable Window 1</source>
        <translation>Włącz okno 1</translation>
    </message>
    <message>
        <source>Enable Window 2</source>
        <translation>Włącz okno 2</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większe</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mniejsze</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Normalny rozmiar</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Wysoki kontrast</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Contact author via Email</source>
        <translation>Napisz do autora e-mail</translation>
    </message>
    <message>
        <source>Visit Vuridovur on the Web</source>
        <translation>Odwiedź Vuridovur w sieci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>You are at the first prayer of the Rosary.  Press ENTER (or Ctrl-N) to go to the next prayer.   Press ESC to exit this program.</source>
        <translation>Jesteś przy pierwszej modlitwie różańca.  Naciśnij ENTER (lub Ctrl-N), aby przejść do następnej modlitwy.   Naciśnij ESC, aby zakończyć program.</translation>
    </message>
    <message>
        <source>Ruvovodi For Windows 95/98, v.6.0</source>
        <translation>Ruvovodi dla Windows 95/98, wer. 6.0</translation>
    </message>
    <message>
        <source>Prayer Language</source>
        <translation>Język modlitw</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>The speech engine has no voice for the prayer language (%1): the prayers are read in the voice chosen here.</source>
        <translation>Syntezator mowy nie ma głosu dla języka modlitw (%1): modlitwy są czytane głosem wybranym tutaj.</translation>
    </message>
    <message>
        <source>Unable to launch Email application

%1</source>
        <translation>Nie można uruchomić programu pocztowego

%1</translation>
    </message>
    <message>
        <source>Unable to launch Web Browser application

%1</source>
        <translation>Nie można uruchomić przeglądarki internetowej

%1</translation>
    </message>
    <message>
        <source>Ruvovodi v6.0

The help file is in English.</source>
        <translation>Ruvovodi wer. 6.0

Plik pomocy jest w języku angielskim.</translation>
    </message>
    <message>
        <source>Show Novena Window</source>
        <translation>Pokaż okno nowenny</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Dziennik modlitwy</translation>
    </message>
    <message>
        <source>Show Progress</source>
        <translation>Pokaż postęp</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
</context>
<context>
    <name>rosary::frmNovena</name>
    <message>
        <source>Novena</source>
        <translation>Nowenna</translation>
    </message>
</context>
<context>
    <name>rosary::frmPic</name>
    <message>
        <source>Next picture</source>
        <translation>Następny obraz</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Our Lady of Mt. Carmel, pray for us!</source>
        <translation>Matko Boża Szkaplerzna, módl się za nami!</translation>
    </message>
    <message>
        <source>Our Lady of Fatima, pray for us!</source>
        <translation>Matko Boża Fatimska, módl się za nami!</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of Heaven by Jesus.  Please pray for us in the hour of our need.</source>
        <translation>Maryjo, Jezus ukoronował Cię na Królową Nieba.  Módl się za nami w godzinie naszej potrzeby.</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, we seek Thy intercession in our need!</source>
        <translation>Najświętsze Serce Jezusa, prosimy o Twoje wstawiennictwo w naszej potrzebie!</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, the Supreme Manifestation of God&apos;s tender Mercy, we dedicate our lives to You!</source>
        <translation>Najświętsze Serce Jezusa, najwyższy przejawie czułego Miłosierdzia Bożego, poświęcamy Ci nasze życie!</translation>
    </message>
    <message>
        <source>Immaculate Heart of Mary, Most Precious Virgin, we fly to you for your true aid!</source>
        <translation>Niepokalane Serce Maryi, Najdroższa Panno, uciekamy się do Ciebie po prawdziwą pomoc!</translation>
    </message>
    <message>
        <source>Nuestra Señora de Guadalupe, ruega por nosotros peccadores.  Amen.</source>
        <translation>Matko Boża z Guadalupe, módl się za nami grzesznymi.  Amen.</translation>
    </message>
    <message>
        <source>St. Michael the Archangel, defend us in battle; be our safeguard against the wickedness and snares of the devil. May God rebuke him, we humbly pray. And do you, O prince of the heavenly host, by the power of God, cast into Hell Satan and all the evil spirits who prowl about the world seeking the ruin of souls. Amen</source>
        <translation>Święty Michale Archaniele, wspomagaj nas w walce, a przeciw niegodziwości i zasadzkom złego ducha bądź naszą obroną. Oby go Bóg pogromić raczył, pokornie o to prosimy, a Ty, Książę wojska niebieskiego, szatana i inne duchy złe, które na zgubę dusz ludzkich po tym świecie krążą, mocą Bożą strąć do piekła. Amen</translation>
    </message>
    <message>
        <source>Pray the Rosary Daily!</source>
        <translation>Odmawiaj różaniec codziennie!</translation>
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
        <translation>Piętnaście obietnic Maryi dla chrześcijan odmawiających różaniec</translation>
    </message>
    <message>
        <source>The Fifteen Promises of Mary to</source>
        <translation>Piętnaście obietnic Maryi dla</translation>
    </message>
    <message>
        <source>Christians Who Recite the Rosary:</source>
        <translation>chrześcijan odmawiających różaniec:</translation>
    </message>
    <message>
        <source>Whoever shall faithfully serve me by the recitation of the Rosary shall receive signal graces.</source>
        <translation>Kto wiernie będzie mi służył, odmawiając różaniec, otrzyma szczególne łaski.</translation>
    </message>
    <message>
        <source>I promise my special protection and the greatest graces to all those who shall recite the Rosary.</source>
        <translation>Obiecuję moją szczególną opiekę i największe łaski wszystkim, którzy będą odmawiać różaniec.</translation>
    </message>
    <message>
        <source>The Rosary shall be a powerful armor against hell; it will destroy vice, decrease sin, and defeat heresies.</source>
        <translation>Różaniec będzie potężną zbroją przeciw piekłu; zniszczy występki, umniejszy grzech i pokona herezje.</translation>
    </message>
    <message>
        <source>It will cause virtue and good works to flourish; it will obtain for souls the abundant mercy of God; it will withdraw the hearts of men from the love of the world and its vanities, and will lift them to the desire of eternal things. Oh, that souls would sanctify themselves by this means.</source>
        <translation>Sprawi, że zakwitną cnoty i dobre uczynki; wyjedna duszom obfite miłosierdzie Boże; oderwie serca ludzi od miłości świata i jego marności i podniesie je do pragnienia rzeczy wiecznych. Obyż dusze uświęcały się tym środkiem!</translation>
    </message>
    <message>
        <source>The soul which recommends itself to me by the recitation of the Rosary shall not perish.</source>
        <translation>Dusza, która poleca się mnie przez odmawianie różańca, nie zginie.</translation>
    </message>
    <message>
        <source>Whoever shall recite the Rosary devoutly, applying himself to the consideration of its sacred mysteries, shall never be conquered by misfortune. God will not chastise him in His justice; he shall not perish by an unprovided death; if he be just, he shall remain in the grace of God and become worthy of eternal life.</source>
        <translation>Kto będzie pobożnie odmawiał różaniec, rozważając jego święte tajemnice, nigdy nie zostanie pokonany przez nieszczęście. Bóg nie ukarze go w swojej sprawiedliwości; nie umrze śmiercią nagłą i nieprzygotowaną; jeśli jest sprawiedliwy, pozostanie w łasce Bożej i stanie się godny życia wiecznego.</translation>
    </message>
    <message>
        <source>Whoever shall have a true devotion for the Rosary shall not die without the sacraments of the Church.</source>
        <translation>Kto będzie miał prawdziwe nabożeństwo do różańca, nie umrze bez sakramentów Kościoła.</translation>
    </message>
    <message>
        <source>Those who are faithful to recite the Rosary shall have during their life and at their death the light of God and the plenitude of His graces; at the moment of death they shall participate in the merits of the saints in paradise.</source>
        <translation>Ci, którzy wiernie odmawiają różaniec, będą mieli za życia i w chwili śmierci światło Boże i pełnię Jego łask; w godzinie śmierci będą uczestniczyć w zasługach świętych w raju.</translation>
    </message>
    <message>
        <source>I shall deliver from purgatory those who have been devoted to the Rosary.</source>
        <translation>Wybawię z czyśćca tych, którzy byli oddani różańcowi.</translation>
    </message>
    <message>
        <source>The faithful children of the Rosary shall merit a high degree of glory in heaven.</source>
        <translation>Wierne dzieci różańca zasłużą na wysoki stopień chwały w niebie.</translation>
    </message>
    <message>
        <source>You shall obtain all you ask of me by the recitation of the Rosary.</source>
        <translation>Otrzymacie wszystko, o co mnie poprosicie przez odmawianie różańca.</translation>
    </message>
    <message>
        <source>All those who propagate the holy Rosary shall be aided by me in their necessities.</source>
        <translation>Wszystkim, którzy szerzą święty różaniec, przyjdę z pomocą w ich potrzebach.</translation>
    </message>
    <message>
        <source>I have obtained from my Divine Son that all the advocates of the Rosary shall have for intercessors the entire celestial court during their life and at the hour of death.</source>
        <translation>Uprosiłam u mego Boskiego Syna, aby wszyscy orędownicy różańca mieli za życia i w godzinie śmierci za pośredników cały dwór niebieski.</translation>
    </message>
    <message>
        <source>All who recite the Rosary are my sons, and brothers of my only Son, Jesus Christ.</source>
        <translation>Wszyscy, którzy odmawiają różaniec, są moimi dziećmi i braćmi mego jedynego Syna, Jezusa Chrystusa.</translation>
    </message>
    <message>
        <source>Devotion of my Rosary is a great sign of predestination.</source>
        <translation>Nabożeństwo do mego różańca jest wielkim znakiem przeznaczenia do zbawienia.</translation>
    </message>
    <message>
        <source>Given by Our Lady to Saint Dominic and Blessed Alan de la Roche</source>
        <translation>Dane przez Matkę Bożą świętemu Dominikowi i błogosławionemu Alanowi de la Roche</translation>
    </message>
    <message>
        <source>Imprimatur: Patrick J. Hayes, D.D., Archbishop of New York</source>
        <translation>Imprimatur: Patrick J. Hayes, D.D., arcybiskup Nowego Jorku</translation>
    </message>
    <message>
        <source>Promises</source>
        <translation>Obietnice</translation>
    </message>
</context>
<context>
    <name>rosary::frmSpeech</name>
    <message>
        <source>Speech Settings</source>
        <translation>Ustawienia mowy</translation>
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
        <translation>Przerwa przed następną modlitwą</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Głos:</translation>
    </message>
    <message>
        <source>&amp;Pace (slower - faster):</source>
        <translation>&amp;Tempo (wolniej - szybciej):</translation>
    </message>
    <message>
        <source>Pause &amp;before the next prayer:</source>
        <translation>&amp;Przerwa przed następną modlitwą:</translation>
    </message>
    <message>
        <source>The engine&apos;s own voice</source>
        <translation>Własny głos syntezatora</translation>
    </message>
</context>
<context>
    <name>rosary::frmState</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Prolife</source>
        <translation>W obronie życia</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Koronka do Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>Novena Type</source>
        <translation>Rodzaj nowenny</translation>
    </message>
</context>
</TS>
