<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>rosary::BeadEngine</name>
    <message>
        <source>Rosary prayer</source>
        <translation>Preghiera del Rosario</translation>
    </message>
    <message>
        <source>Can&apos;t resume</source>
        <translation>Impossibile riprendere</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coroncina della Divina Misericordia</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosario per la vita</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
</context>
<context>
    <name>rosary::BeadPlace</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed</source>
        <translation>Segno della Croce e Simbolo degli Apostoli</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Padre Nostro</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Ave Maria</translation>
    </message>
    <message>
        <source>Glory Be and Fatima Prayer</source>
        <translation>Gloria e preghiera di Fatima</translation>
    </message>
    <message>
        <source>first</source>
        <comment>of a mystery</comment>
        <translation>primo</translation>
    </message>
    <message>
        <source>second</source>
        <comment>of a mystery</comment>
        <translation>secondo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>of a mystery</comment>
        <translation>terzo</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>of a mystery</comment>
        <translation>quarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>of a mystery</comment>
        <translation>quinto</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 mistero gaudioso</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 mistero doloroso</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 mistero glorioso</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 mistero luminoso</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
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
        <translation>Rosario per la vita</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coroncina della Divina Misericordia</translation>
    </message>
    <message>
        <source>Normal rosary</source>
        <translation>Rosario normale</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misteri gaudiosi</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misteri dolorosi</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misteri gloriosi</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misteri luminosi</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>novena begun %1, day %2 of 9</source>
        <translation>novena iniziata %1, giorno %2 di 9</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendar</name>
    <message>
        <source>Nothing recorded</source>
        <translation>Niente di registrato</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misteri gaudiosi</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misteri dolorosi</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misteri gloriosi</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misteri luminosi</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coroncina della Divina Misericordia</translation>
    </message>
    <message>
        <source>Rosary</source>
        <translation>Rosario</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Più d&apos;uno</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendarView</name>
    <message>
        <source>Days prayed in the past year</source>
        <translation>Giorni di preghiera nell&apos;ultimo anno</translation>
    </message>
</context>
<context>
    <name>rosary::Novena</name>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>prayed</source>
        <translation>pregato</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>to pray today</source>
        <translation>da pregare oggi</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>ancora da venire</translation>
    </message>
    <message>
        <source>Novena, Day %1 of 9</source>
        <translation>Novena, giorno %1 di 9</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy Novena</source>
        <translation>Novena della Coroncina della Divina Misericordia</translation>
    </message>
    <message>
        <source>Prolife Rosary Novena</source>
        <translation>Novena del Rosario per la vita</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Novena</translation>
    </message>
    <message>
        <source>Novena intention, day %1 of 9</source>
        <translation>Intenzione della novena, giorno %1 di 9</translation>
    </message>
    <message>
        <source>Today is past the end of the novena...you missed the following days:</source>
        <translation>Oggi la novena è già finita... hai saltato i giorni seguenti:</translation>
    </message>
    <message>
        <source>    Day %1</source>
        <translation>    Giorno %1</translation>
    </message>
    <message>
        <source>Intention:</source>
        <translation>Intenzione:</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation>Giorno %1: %2</translation>
    </message>
    <message>
        <source>Novena is active...do you</source>
        <translation>La novena è attiva... vuoi</translation>
    </message>
    <message>
        <source>wish to deactivate it?</source>
        <translation>disattivarla?</translation>
    </message>
    <message>
        <source>Deactivate Novena</source>
        <translation>Disattiva la novena</translation>
    </message>
    <message>
        <source>Divine Mercy Novena, Day %1 of 9</source>
        <translation>Novena della Divina Misericordia, giorno %1 di 9</translation>
    </message>
</context>
<context>
    <name>rosary::PrayAloud</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Nessun motore vocale è installato.</translation>
    </message>
</context>
<context>
    <name>rosary::Program</name>
    <message>
        <source>rosary is already running but does not answer; this start ends.</source>
        <translation>rosary è già in esecuzione ma non risponde; questo avvio termina.</translation>
    </message>
</context>
<context>
    <name>rosary::Progress</name>
    <message>
        <source>First</source>
        <comment>of a mystery</comment>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>of a mystery</comment>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>of a mystery</comment>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <comment>of a mystery</comment>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Fifth</source>
        <comment>of a mystery</comment>
        <translation>Quinto</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 mistero gaudioso</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 mistero doloroso</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 mistero glorioso</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 mistero luminoso</translation>
    </message>
    <message>
        <source>First Decade</source>
        <translation>Prima decina</translation>
    </message>
    <message>
        <source>Second Decade</source>
        <translation>Seconda decina</translation>
    </message>
    <message>
        <source>Third Decade</source>
        <translation>Terza decina</translation>
    </message>
    <message>
        <source>Fourth Decade</source>
        <translation>Quarta decina</translation>
    </message>
    <message>
        <source>Fifth Decade</source>
        <translation>Quinta decina</translation>
    </message>
    <message>
        <source>for the children waiting to be born</source>
        <translation>per i bambini che attendono di nascere</translation>
    </message>
    <message>
        <source>for all wounded by abortion</source>
        <translation>per tutti i feriti dall&apos;aborto</translation>
    </message>
    <message>
        <source>in reparation for sins against life</source>
        <translation>in riparazione dei peccati contro la vita</translation>
    </message>
    <message>
        <source>for those who make our laws</source>
        <translation>per chi fa le nostre leggi</translation>
    </message>
    <message>
        <source>in thanksgiving for every life</source>
        <translation>in ringraziamento per ogni vita</translation>
    </message>
    <message>
        <source>Opening Prayers</source>
        <translation>Preghiere iniziali</translation>
    </message>
    <message>
        <source>Creed for all who say no to life</source>
        <translation>Credo per tutti coloro che dicono no alla vita</translation>
    </message>
    <message>
        <source>Sign of the Cross and Creed</source>
        <translation>Segno della Croce e Credo</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Eterno Padre</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Padre Nostro</translation>
    </message>
    <message>
        <source>For the sake of His sorrowful Passion %1 of %2</source>
        <translation>Per la sua dolorosa Passione %1 di %2</translation>
    </message>
    <message>
        <source>Hail Mary %1 of %2</source>
        <translation>Ave Maria %1 di %2</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Gloria</translation>
    </message>
    <message>
        <source>Introduction for faith, hope and love</source>
        <translation>Introduzione per la fede, la speranza e la carità</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduzione</translation>
    </message>
</context>
<context>
    <name>rosary::Reminder</name>
    <message>
        <source>Choose a time and at least one day.</source>
        <translation>Scegli un&apos;ora e almeno un giorno.</translation>
    </message>
    <message>
        <source>The reminder could not be written to %1.</source>
        <translation>Non è stato possibile scrivere il promemoria in %1.</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on %2.</source>
        <translation>Il promemoria arriva alle %1 nei giorni: %2.</translation>
    </message>
    <message>
        <source>No session manager runs timers here (%1), so the reminder comes when you log in on %2 after %3. Reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Qui nessun gestore di sessione esegue timer (%1), quindi il promemoria arriva all&apos;accesso nei giorni: %2, dopo le %3. I promemoria all&apos;ora esatta richiedono un gestore di sessione (una sessione utente di systemd).</translation>
    </message>
    <message>
        <source>systemd&apos;s user instance does not answer</source>
        <translation>l&apos;istanza utente di systemd non risponde</translation>
    </message>
    <message>
        <source>The reminder&apos;s files could not be removed.</source>
        <translation>Non è stato possibile rimuovere i file del promemoria.</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Nessun promemoria impostato.</translation>
    </message>
    <message>
        <source>Time to pray the rosary - today&apos;s mysteries: %1</source>
        <translation>È ora di pregare il rosario. Oggi: %1</translation>
    </message>
    <message>
        <source>Pray the Rosary</source>
        <translation>Prega il Rosario</translation>
    </message>
</context>
<context>
    <name>rosary::RosaryApplication</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Errore di run-time &apos;%1&apos;:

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
        <translation>Il rosario appena pregato non è stato scritto nel diario di preghiera
%1

%2.

Le voci scritte prima sono conservate. Riprovare?</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diario di preghiera</translation>
    </message>
</context>
<context>
    <name>rosary::SessionSave</name>
    <message>
        <source>Another program is using the settings store
%1
The session is saved as soon as it lets go.</source>
        <translation>Un altro programma sta usando l&apos;archivio delle impostazioni
%1
La sessione sarà salvata appena lo rilascia.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>the settings store cannot be written</source>
        <translation>non è possibile scrivere nell&apos;archivio delle impostazioni</translation>
    </message>
    <message>
        <source>The session could not be saved to the settings store
%1

%2.

Retry to try again, or Cancel to end without saving it.</source>
        <translation>Non è stato possibile salvare la sessione nell&apos;archivio delle impostazioni
%1

%2.

Riprova per tentare di nuovo, o Annulla per terminare senza salvarla.</translation>
    </message>
</context>
<context>
    <name>rosary::frmIntention</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Intention</source>
        <translation>Intenzione</translation>
    </message>
</context>
<context>
    <name>rosary::frmJournal</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Set Reminder</source>
        <translation>&amp;Imposta promemoria</translation>
    </message>
    <message>
        <source>C&amp;lear Reminder</source>
        <translation>&amp;Cancella promemoria</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diario di preghiera</translation>
    </message>
    <message>
        <source>&amp;Days prayed in the past year:</source>
        <translation>&amp;Giorni di preghiera nell&apos;ultimo anno:</translation>
    </message>
    <message>
        <source>Day chosen</source>
        <translation>Giorno scelto</translation>
    </message>
    <message>
        <source>Runs of days</source>
        <translation>Serie di giorni</translation>
    </message>
    <message>
        <source>&amp;Totals:</source>
        <translation>&amp;Totali:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>&amp;Novenas:</source>
        <translation>&amp;Novene:</translation>
    </message>
    <message>
        <source>Novenas</source>
        <translation>Novene</translation>
    </message>
    <message>
        <source>Writes the whole journal to a CSV or iCalendar file</source>
        <translation>Salva l&apos;intero diario in un file CSV o iCalendar</translation>
    </message>
    <message>
        <source>Daily reminder</source>
        <translation>Promemoria quotidiano</translation>
    </message>
    <message>
        <source>At t&amp;ime:</source>
        <translation>All&apos;&amp;ora:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Ora del promemoria</translation>
    </message>
    <message>
        <source>Remind on %1</source>
        <translation>Promemoria: %1</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Current run: %1. Longest run: %2.</source>
        <translation>Serie attuale: %1. Serie più lunga: %2.</translation>
    </message>
    <message>
        <source>All: %1, %2</source>
        <translation>In tutto: %1, %2</translation>
    </message>
    <message>
        <source>Normal Rosary</source>
        <translation>Rosario normale</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosario per la vita</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coroncina della Divina Misericordia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No novena recorded</source>
        <translation>Nessuna novena registrata</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: %2.</source>
        <translation>Impossibile leggere il diario %1: %2.</translation>
    </message>
    <message>
        <source>%1: nothing recorded</source>
        <translation>%1: nulla di registrato</translation>
    </message>
    <message>
        <source>The prayer journal could not be written to
%1

%2</source>
        <translation>Impossibile scrivere il diario di preghiera in
%1

%2</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on the days checked.</source>
        <translation>Il promemoria arriva alle %1 nei giorni selezionati.</translation>
    </message>
    <message>
        <source>The reminder comes when you log in on the days checked after %1: reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Il promemoria arriva all&apos;accesso nei giorni selezionati, dopo le %1: i promemoria all&apos;ora esatta richiedono un gestore di sessione (una sessione utente di systemd).</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Nessun promemoria impostato.</translation>
    </message>
    <message>
        <source>Export Prayer Journal</source>
        <translation>Esporta il diario di preghiera</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|iCalendar file (*.ics)|*.ics</source>
        <translation>File CSV (*.csv)|*.csv|File iCalendar (*.ics)|*.ics</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rosary(ies)</source>
        <translation>
            <numerusform>%n rosario</numerusform>
            <numerusform>%n rosari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Joyful Mysteries: %1</source>
        <translation>Misteri gaudiosi: %1</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries: %1</source>
        <translation>Misteri dolorosi: %1</translation>
    </message>
    <message>
        <source>Glorious Mysteries: %1</source>
        <translation>Misteri gloriosi: %1</translation>
    </message>
    <message>
        <source>Luminous Mysteries: %1</source>
        <translation>Misteri luminosi: %1</translation>
    </message>
    <message>
        <source>Prolife novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena del Rosario per la vita iniziata %1: pregati i giorni %2 di 9</translation>
    </message>
    <message>
        <source>Chaplet novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena della Coroncina della Divina Misericordia iniziata %1: pregati i giorni %2 di 9</translation>
    </message>
    <message>
        <source>Normal novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena del Rosario normale iniziata %1: pregati i giorni %2 di 9</translation>
    </message>
</context>
<context>
    <name>rosary::frmMain</name>
    <message>
        <source>Rosary</source>
        <translation>Rosario</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Preghiera</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Mistero</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Rosary</source>
        <translation>&amp;Rosario</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Pr&amp;omises of the Rosary</source>
        <translation>Pr&amp;omesse del Rosario</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Immagini</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Works while Pray Aloud is on.</source>
        <translation>Funziona quando Prega ad alta voce è attivo.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>&amp;Normal Rosary</source>
        <translation>Rosario &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Prolife Rosary</source>
        <translation>Rosario &amp;per la vita</translation>
    </message>
    <message>
        <source>&amp;Chaplet of Divine Mercy</source>
        <translation>&amp;Coroncina della Divina Misericordia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misteri gaudiosi</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misteri dolorosi</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misteri gloriosi</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misteri luminosi</translation>
    </message>
    <message>
        <source>Weekly Schedule with Luminous Mysteries</source>
        <translation>Calendario settimanale con i misteri luminosi</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Novena</translation>
    </message>
    <message>
        <source>Edit Novena Intention</source>
        <translation>Modifica l&apos;intenzione della novena</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Preghiera successiva</translation>
    </message>
    <message>
        <source>Previous Prayer</source>
        <translation>Preghiera precedente</translation>
    </message>
    <message>
        <source>Fatima Prayer I</source>
        <translation>Preghiera di Fatima I</translation>
    </message>
    <message>
        <source>Fatima Prayer II</source>
        <translation>Preghiera di Fatima II</translation>
    </message>
    <message>
        <source>The Memorare</source>
        <translation>Ricordati (Memorare)</translation>
    </message>
    <message>
        <source>Pray Aloud</source>
        <translation>Prega ad alta voce</translation>
    </message>
    <message>
        <source>Advance Automatically</source>
        <translation>Avanza automaticamente</translation>
    </message>
    <message>
        <source>Speech Settings...</source>
        <translation>Impostazioni della voce...</translation>
    </message>
    <message>
        <source>Enable Window 1</source>
        <translation>Attiva finestra 1</translation>
    </message>
    <message>
        <source>Enable Window 2</source>
        <translation>Attiva finestra 2</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Dimensione normale</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contrasto elevato</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Contact author via Email</source>
        <translation>Contatta l&apos;autore via e-mail</translation>
    </message>
    <message>
        <source>Visit Vuridovur on the Web</source>
        <translation>Visita Vuridovur sul web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>You are at the first prayer of the Rosary.  Press ENTER (or Ctrl-N) to go to the next prayer.   Press ESC to exit this program.</source>
        <translation>Sei alla prima preghiera del Rosario.  Premi INVIO (o Ctrl-N) per passare alla preghiera successiva.   Premi ESC per uscire dal programma.</translation>
    </message>
    <message>
        <source>Ruvovodi For Windows 95/98, v.6.0</source>
        <translation>Ruvovodi per Windows 95/98, v.6.0</translation>
    </message>
    <message>
        <source>Prayer Language</source>
        <translation>Lingua delle preghiere</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>The speech engine has no voice for the prayer language (%1): the prayers are read in the voice chosen here.</source>
        <translation>Il motore vocale non ha una voce per la lingua delle preghiere (%1): le preghiere sono lette con la voce scelta qui.</translation>
    </message>
    <message>
        <source>Unable to launch Email application

%1</source>
        <translation>Impossibile avviare il programma di posta elettronica

%1</translation>
    </message>
    <message>
        <source>Unable to launch Web Browser application

%1</source>
        <translation>Impossibile avviare il browser web

%1</translation>
    </message>
    <message>
        <source>Ruvovodi v6.0

The help file is in English.</source>
        <translation>Ruvovodi v6.0

Il file della guida è in inglese.</translation>
    </message>
    <message>
        <source>Show Novena Window</source>
        <translation>Mostra la finestra della novena</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diario di preghiera</translation>
    </message>
    <message>
        <source>Show Progress</source>
        <translation>Mostra avanzamento</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>rosary::frmNovena</name>
    <message>
        <source>Novena</source>
        <translation>Novena</translation>
    </message>
</context>
<context>
    <name>rosary::frmPic</name>
    <message>
        <source>Next picture</source>
        <translation>Immagine successiva</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Our Lady of Mt. Carmel, pray for us!</source>
        <translation>Madonna del Carmine, prega per noi!</translation>
    </message>
    <message>
        <source>Our Lady of Fatima, pray for us!</source>
        <translation>Madonna di Fatima, prega per noi!</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of Heaven by Jesus.  Please pray for us in the hour of our need.</source>
        <translation>Maria, sei stata incoronata Regina del Cielo da Gesù.  Prega per noi nell&apos;ora del bisogno.</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, we seek Thy intercession in our need!</source>
        <translation>Sacro Cuore di Gesù, cerchiamo la tua intercessione nel nostro bisogno!</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, the Supreme Manifestation of God&apos;s tender Mercy, we dedicate our lives to You!</source>
        <translation>Sacro Cuore di Gesù, suprema manifestazione della tenera Misericordia di Dio, ti consacriamo la nostra vita!</translation>
    </message>
    <message>
        <source>Immaculate Heart of Mary, Most Precious Virgin, we fly to you for your true aid!</source>
        <translation>Cuore Immacolato di Maria, Vergine preziosissima, ricorriamo a te per il tuo vero aiuto!</translation>
    </message>
    <message>
        <source>Nuestra Señora de Guadalupe, ruega por nosotros peccadores.  Amen.</source>
        <translation>Nostra Signora di Guadalupe, prega per noi peccatori.  Amen.</translation>
    </message>
    <message>
        <source>St. Michael the Archangel, defend us in battle; be our safeguard against the wickedness and snares of the devil. May God rebuke him, we humbly pray. And do you, O prince of the heavenly host, by the power of God, cast into Hell Satan and all the evil spirits who prowl about the world seeking the ruin of souls. Amen</source>
        <translation>San Michele Arcangelo, difendici nella battaglia; contro le malvagità e le insidie del diavolo sii nostro aiuto. Che Dio eserciti il suo dominio su di lui, te ne preghiamo supplichevoli! E tu, principe delle milizie celesti, con la potenza che ti viene da Dio, ricaccia nell&apos;inferno satana e gli altri spiriti maligni che si aggirano per il mondo a perdizione delle anime. Amen</translation>
    </message>
    <message>
        <source>Pray the Rosary Daily!</source>
        <translation>Prega il Rosario ogni giorno!</translation>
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
        <translation>Le quindici promesse di Maria ai cristiani che recitano il Rosario</translation>
    </message>
    <message>
        <source>The Fifteen Promises of Mary to</source>
        <translation>Le quindici promesse di Maria ai</translation>
    </message>
    <message>
        <source>Christians Who Recite the Rosary:</source>
        <translation>cristiani che recitano il Rosario:</translation>
    </message>
    <message>
        <source>Whoever shall faithfully serve me by the recitation of the Rosary shall receive signal graces.</source>
        <translation>Chi mi servirà fedelmente con la recita del Rosario riceverà grazie segnalate.</translation>
    </message>
    <message>
        <source>I promise my special protection and the greatest graces to all those who shall recite the Rosary.</source>
        <translation>Prometto la mia speciale protezione e le più grandi grazie a tutti coloro che reciteranno il Rosario.</translation>
    </message>
    <message>
        <source>The Rosary shall be a powerful armor against hell; it will destroy vice, decrease sin, and defeat heresies.</source>
        <translation>Il Rosario sarà un&apos;arma potentissima contro l&apos;inferno; distruggerà i vizi, diminuirà il peccato e sconfiggerà le eresie.</translation>
    </message>
    <message>
        <source>It will cause virtue and good works to flourish; it will obtain for souls the abundant mercy of God; it will withdraw the hearts of men from the love of the world and its vanities, and will lift them to the desire of eternal things. Oh, that souls would sanctify themselves by this means.</source>
        <translation>Farà fiorire la virtù e le opere buone; otterrà alle anime l&apos;abbondante misericordia di Dio; distaccherà i cuori degli uomini dall&apos;amore del mondo e delle sue vanità e li innalzerà al desiderio dei beni eterni. Oh, se le anime si santificassero con questo mezzo!</translation>
    </message>
    <message>
        <source>The soul which recommends itself to me by the recitation of the Rosary shall not perish.</source>
        <translation>L&apos;anima che si raccomanda a me con la recita del Rosario non perirà.</translation>
    </message>
    <message>
        <source>Whoever shall recite the Rosary devoutly, applying himself to the consideration of its sacred mysteries, shall never be conquered by misfortune. God will not chastise him in His justice; he shall not perish by an unprovided death; if he be just, he shall remain in the grace of God and become worthy of eternal life.</source>
        <translation>Chi reciterà devotamente il Rosario, meditandone i sacri misteri, non sarà mai vinto dalla sventura. Dio non lo castigherà nella sua giustizia; non morirà di morte improvvisa; se è giusto, rimarrà nella grazia di Dio e sarà degno della vita eterna.</translation>
    </message>
    <message>
        <source>Whoever shall have a true devotion for the Rosary shall not die without the sacraments of the Church.</source>
        <translation>Chi avrà vera devozione al Rosario non morirà senza i sacramenti della Chiesa.</translation>
    </message>
    <message>
        <source>Those who are faithful to recite the Rosary shall have during their life and at their death the light of God and the plenitude of His graces; at the moment of death they shall participate in the merits of the saints in paradise.</source>
        <translation>Coloro che sono fedeli nel recitare il Rosario avranno in vita e in morte la luce di Dio e la pienezza delle sue grazie; al momento della morte parteciperanno ai meriti dei santi in paradiso.</translation>
    </message>
    <message>
        <source>I shall deliver from purgatory those who have been devoted to the Rosary.</source>
        <translation>Libererò dal purgatorio coloro che saranno stati devoti del Rosario.</translation>
    </message>
    <message>
        <source>The faithful children of the Rosary shall merit a high degree of glory in heaven.</source>
        <translation>I fedeli figli del Rosario meriteranno un alto grado di gloria in cielo.</translation>
    </message>
    <message>
        <source>You shall obtain all you ask of me by the recitation of the Rosary.</source>
        <translation>Otterrete tutto ciò che mi chiederete con la recita del Rosario.</translation>
    </message>
    <message>
        <source>All those who propagate the holy Rosary shall be aided by me in their necessities.</source>
        <translation>Tutti coloro che propagheranno il santo Rosario saranno da me soccorsi nelle loro necessità.</translation>
    </message>
    <message>
        <source>I have obtained from my Divine Son that all the advocates of the Rosary shall have for intercessors the entire celestial court during their life and at the hour of death.</source>
        <translation>Ho ottenuto dal mio divin Figlio che tutti i fautori del Rosario abbiano per intercessori tutta la corte celeste durante la vita e nell&apos;ora della morte.</translation>
    </message>
    <message>
        <source>All who recite the Rosary are my sons, and brothers of my only Son, Jesus Christ.</source>
        <translation>Tutti quelli che recitano il Rosario sono miei figli e fratelli del mio unico Figlio, Gesù Cristo.</translation>
    </message>
    <message>
        <source>Devotion of my Rosary is a great sign of predestination.</source>
        <translation>La devozione al mio Rosario è un grande segno di predestinazione.</translation>
    </message>
    <message>
        <source>Given by Our Lady to Saint Dominic and Blessed Alan de la Roche</source>
        <translation>Date dalla Madonna a san Domenico e al beato Alano de la Roche</translation>
    </message>
    <message>
        <source>Imprimatur: Patrick J. Hayes, D.D., Archbishop of New York</source>
        <translation>Imprimatur: Patrick J. Hayes, D.D., arcivescovo di New York</translation>
    </message>
    <message>
        <source>Promises</source>
        <translation>Promesse</translation>
    </message>
</context>
<context>
    <name>rosary::frmSpeech</name>
    <message>
        <source>Speech Settings</source>
        <translation>Impostazioni della voce</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Pause before the next prayer</source>
        <translation>Pausa prima della preghiera successiva</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Voce:</translation>
    </message>
    <message>
        <source>&amp;Pace (slower - faster):</source>
        <translation>&amp;Ritmo (più lento - più veloce):</translation>
    </message>
    <message>
        <source>Pause &amp;before the next prayer:</source>
        <translation>Pausa &amp;prima della preghiera successiva:</translation>
    </message>
    <message>
        <source>The engine&apos;s own voice</source>
        <translation>La voce propria del motore</translation>
    </message>
</context>
<context>
    <name>rosary::frmState</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Prolife</source>
        <translation>Per la vita</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coroncina della Divina Misericordia</translation>
    </message>
    <message>
        <source>Novena Type</source>
        <translation>Tipo di novena</translation>
    </message>
</context>
</TS>
