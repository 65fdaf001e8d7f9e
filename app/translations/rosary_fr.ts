<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>rosary::BeadEngine</name>
    <message>
        <source>Rosary prayer</source>
        <translation>Prière du Rosaire</translation>
    </message>
    <message>
        <source>Can&apos;t resume</source>
        <translation>Impossible de reprendre</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Chapelet de la Divine Miséricorde</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosaire pour la vie</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
</context>
<context>
    <name>rosary::BeadPlace</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed</source>
        <translation>Signe de croix et Symbole des Apôtres</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Notre Père</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Je vous salue Marie</translation>
    </message>
    <message>
        <source>Glory Be and Fatima Prayer</source>
        <translation>Gloire au Père et prière de Fatima</translation>
    </message>
    <message>
        <source>first</source>
        <comment>of a mystery</comment>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <comment>of a mystery</comment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <comment>of a mystery</comment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>of a mystery</comment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>of a mystery</comment>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 mystère joyeux</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 mystère douloureux</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 mystère glorieux</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 mystère lumineux</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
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
        <translation>Rosaire pour la vie</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Chapelet de la Divine Miséricorde</translation>
    </message>
    <message>
        <source>Normal rosary</source>
        <translation>Rosaire normal</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mystères joyeux</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mystères douloureux</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mystères glorieux</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mystères lumineux</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>novena begun %1, day %2 of 9</source>
        <translation>neuvaine commencée le %1, jour %2 sur 9</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendar</name>
    <message>
        <source>Nothing recorded</source>
        <translation>Rien d&apos;enregistré</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mystères joyeux</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mystères douloureux</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mystères glorieux</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mystères lumineux</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Chapelet de la Divine Miséricorde</translation>
    </message>
    <message>
        <source>Rosary</source>
        <translation>Rosaire</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Plusieurs</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendarView</name>
    <message>
        <source>Days prayed in the past year</source>
        <translation>Jours de prière de l&apos;année écoulée</translation>
    </message>
</context>
<context>
    <name>rosary::Novena</name>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>prayed</source>
        <translation>prié</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>manqué</translation>
    </message>
    <message>
        <source>to pray today</source>
        <translation>à prier aujourd&apos;hui</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>encore à venir</translation>
    </message>
    <message>
        <source>Novena, Day %1 of 9</source>
        <translation>Neuvaine, jour %1 sur 9</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy Novena</source>
        <translation>Neuvaine du Chapelet de la Divine Miséricorde</translation>
    </message>
    <message>
        <source>Prolife Rosary Novena</source>
        <translation>Neuvaine du Rosaire pour la vie</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Neuvaine</translation>
    </message>
    <message>
        <source>Novena intention, day %1 of 9</source>
        <translation>Intention de la neuvaine, jour %1 sur 9</translation>
    </message>
    <message>
        <source>Today is past the end of the novena...you missed the following days:</source>
        <translation>Aujourd&apos;hui, la neuvaine est déjà terminée... vous avez manqué les jours suivants :</translation>
    </message>
    <message>
        <source>    Day %1</source>
        <translation>    Jour %1</translation>
    </message>
    <message>
        <source>Intention:</source>
        <translation>Intention :</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation>Jour %1 : %2</translation>
    </message>
    <message>
        <source>Novena is active...do you</source>
        <translation>La neuvaine est active... voulez-vous</translation>
    </message>
    <message>
        <source>wish to deactivate it?</source>
        <translation>la désactiver ?</translation>
    </message>
    <message>
        <source>Deactivate Novena</source>
        <translation>Désactiver la neuvaine</translation>
    </message>
    <message>
        <source>Divine Mercy Novena, Day %1 of 9</source>
        <translation>Neuvaine à la Divine Miséricorde, jour %1 sur 9</translation>
    </message>
</context>
<context>
    <name>rosary::PrayAloud</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Aucun moteur de synthèse vocale n&apos;est installé.</translation>
    </message>
</context>
<context>
    <name>rosary::Program</name>
    <message>
        <source>rosary is already running but does not answer; this start ends.</source>
        <translation>rosary est déjà lancé mais ne répond pas ; ce démarrage s&apos;arrête.</translation>
    </message>
</context>
<context>
    <name>rosary::Progress</name>
    <message>
        <source>First</source>
        <comment>of a mystery</comment>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>of a mystery</comment>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>of a mystery</comment>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <comment>of a mystery</comment>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>Fifth</source>
        <comment>of a mystery</comment>
        <translation>Cinquième</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 mystère joyeux</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 mystère douloureux</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 mystère glorieux</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 mystère lumineux</translation>
    </message>
    <message>
        <source>First Decade</source>
        <translation>Première dizaine</translation>
    </message>
    <message>
        <source>Second Decade</source>
        <translation>Deuxième dizaine</translation>
    </message>
    <message>
        <source>Third Decade</source>
        <translation>Troisième dizaine</translation>
    </message>
    <message>
        <source>Fourth Decade</source>
        <translation>Quatrième dizaine</translation>
    </message>
    <message>
        <source>Fifth Decade</source>
        <translation>Cinquième dizaine</translation>
    </message>
    <message>
        <source>for the children waiting to be born</source>
        <translation>pour les enfants qui attendent de naître</translation>
    </message>
    <message>
        <source>for all wounded by abortion</source>
        <translation>pour tous ceux que l&apos;avortement a blessés</translation>
    </message>
    <message>
        <source>in reparation for sins against life</source>
        <translation>en réparation des péchés contre la vie</translation>
    </message>
    <message>
        <source>for those who make our laws</source>
        <translation>pour ceux qui font nos lois</translation>
    </message>
    <message>
        <source>in thanksgiving for every life</source>
        <translation>en action de grâce pour toute vie</translation>
    </message>
    <message>
        <source>Opening Prayers</source>
        <translation>Prières d&apos;ouverture</translation>
    </message>
    <message>
        <source>Creed for all who say no to life</source>
        <translation>Credo pour tous ceux qui disent non à la vie</translation>
    </message>
    <message>
        <source>Sign of the Cross and Creed</source>
        <translation>Signe de croix et Credo</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Père éternel</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Notre Père</translation>
    </message>
    <message>
        <source>For the sake of His sorrowful Passion %1 of %2</source>
        <translation>Par sa douloureuse Passion %1 sur %2</translation>
    </message>
    <message>
        <source>Hail Mary %1 of %2</source>
        <translation>Je vous salue Marie %1 sur %2</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Gloire au Père</translation>
    </message>
    <message>
        <source>Introduction for faith, hope and love</source>
        <translation>Introduction pour la foi, l&apos;espérance et la charité</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
</context>
<context>
    <name>rosary::Reminder</name>
    <message>
        <source>Choose a time and at least one day.</source>
        <translation>Choisissez une heure et au moins un jour.</translation>
    </message>
    <message>
        <source>The reminder could not be written to %1.</source>
        <translation>Le rappel n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on %2.</source>
        <translation>Le rappel vient à %1 les jours : %2.</translation>
    </message>
    <message>
        <source>No session manager runs timers here (%1), so the reminder comes when you log in on %2 after %3. Reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Aucun gestionnaire de session n&apos;exécute de minuteries ici (%1) : le rappel vient donc à l&apos;ouverture de session les jours : %2, après %3. Les rappels à heure fixe demandent un gestionnaire de session (une session utilisateur systemd).</translation>
    </message>
    <message>
        <source>systemd&apos;s user instance does not answer</source>
        <translation>l&apos;instance utilisateur de systemd ne répond pas</translation>
    </message>
    <message>
        <source>The reminder&apos;s files could not be removed.</source>
        <translation>Les fichiers du rappel n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Aucun rappel n&apos;est défini.</translation>
    </message>
    <message>
        <source>Time to pray the rosary - today&apos;s mysteries: %1</source>
        <translation>C&apos;est l&apos;heure de prier le rosaire. Aujourd&apos;hui : %1</translation>
    </message>
    <message>
        <source>Pray the Rosary</source>
        <translation>Prier le Rosaire</translation>
    </message>
</context>
<context>
    <name>rosary::RosaryApplication</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Erreur d&apos;exécution &apos;%1&apos; :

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
        <translation>Le rosaire qui vient d&apos;être prié n&apos;a pas pu être écrit dans le journal de prière
%1

%2.

Les entrées écrites auparavant sont conservées. Réessayer ?</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Journal de prière</translation>
    </message>
</context>
<context>
    <name>rosary::SessionSave</name>
    <message>
        <source>Another program is using the settings store
%1
The session is saved as soon as it lets go.</source>
        <translation>Un autre programme utilise le magasin de paramètres
%1
La session sera enregistrée dès qu&apos;il le libérera.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>the settings store cannot be written</source>
        <translation>impossible d&apos;écrire dans le magasin de paramètres</translation>
    </message>
    <message>
        <source>The session could not be saved to the settings store
%1

%2.

Retry to try again, or Cancel to end without saving it.</source>
        <translation>La session n&apos;a pas pu être enregistrée dans le magasin de paramètres
%1

%2.

Réessayer pour recommencer, ou Annuler pour quitter sans l&apos;enregistrer.</translation>
    </message>
</context>
<context>
    <name>rosary::frmIntention</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Intention</source>
        <translation>Intention</translation>
    </message>
</context>
<context>
    <name>rosary::frmJournal</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Set Reminder</source>
        <translation>&amp;Programmer le rappel</translation>
    </message>
    <message>
        <source>C&amp;lear Reminder</source>
        <translation>&amp;Supprimer le rappel</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Journal de prière</translation>
    </message>
    <message>
        <source>&amp;Days prayed in the past year:</source>
        <translation>&amp;Jours de prière de l&apos;année écoulée :</translation>
    </message>
    <message>
        <source>Day chosen</source>
        <translation>Jour choisi</translation>
    </message>
    <message>
        <source>Runs of days</source>
        <translation>Séries de jours</translation>
    </message>
    <message>
        <source>&amp;Totals:</source>
        <translation>&amp;Totaux :</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>&amp;Novenas:</source>
        <translation>&amp;Neuvaines :</translation>
    </message>
    <message>
        <source>Novenas</source>
        <translation>Neuvaines</translation>
    </message>
    <message>
        <source>Writes the whole journal to a CSV or iCalendar file</source>
        <translation>Enregistre tout le journal dans un fichier CSV ou iCalendar</translation>
    </message>
    <message>
        <source>Daily reminder</source>
        <translation>Rappel quotidien</translation>
    </message>
    <message>
        <source>At t&amp;ime:</source>
        <translation>À l&apos;&amp;heure :</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Heure du rappel</translation>
    </message>
    <message>
        <source>Remind on %1</source>
        <translation>Rappeler le %1</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Current run: %1. Longest run: %2.</source>
        <translation>Série en cours : %1. Plus longue série : %2.</translation>
    </message>
    <message>
        <source>All: %1, %2</source>
        <translation>En tout : %1, %2</translation>
    </message>
    <message>
        <source>Normal Rosary</source>
        <translation>Rosaire normal</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosaire pour la vie</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Chapelet de la Divine Miséricorde</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>No novena recorded</source>
        <translation>Aucune neuvaine enregistrée</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: %2.</source>
        <translation>Impossible de lire le journal %1 : %2.</translation>
    </message>
    <message>
        <source>%1: nothing recorded</source>
        <translation>%1 : rien d&apos;enregistré</translation>
    </message>
    <message>
        <source>The prayer journal could not be written to
%1

%2</source>
        <translation>Impossible d&apos;écrire le journal de prière dans
%1

%2</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on the days checked.</source>
        <translation>Le rappel vient à %1 les jours cochés.</translation>
    </message>
    <message>
        <source>The reminder comes when you log in on the days checked after %1: reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Le rappel vient à l&apos;ouverture de session les jours cochés, après %1 : les rappels à heure fixe demandent un gestionnaire de session (une session utilisateur systemd).</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Aucun rappel n&apos;est programmé.</translation>
    </message>
    <message>
        <source>Export Prayer Journal</source>
        <translation>Exporter le journal de prière</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|iCalendar file (*.ics)|*.ics</source>
        <translation>Fichier CSV (*.csv)|*.csv|Fichier iCalendar (*.ics)|*.ics</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rosary(ies)</source>
        <translation>
            <numerusform>%n rosaire</numerusform>
            <numerusform>%n rosaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Joyful Mysteries: %1</source>
        <translation>Mystères joyeux : %1</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries: %1</source>
        <translation>Mystères douloureux : %1</translation>
    </message>
    <message>
        <source>Glorious Mysteries: %1</source>
        <translation>Mystères glorieux : %1</translation>
    </message>
    <message>
        <source>Luminous Mysteries: %1</source>
        <translation>Mystères lumineux : %1</translation>
    </message>
    <message>
        <source>Prolife novena begun %1: days %2 of 9 prayed</source>
        <translation>Neuvaine du Rosaire pour la vie commencée le %1 : jours %2 sur 9 priés</translation>
    </message>
    <message>
        <source>Chaplet novena begun %1: days %2 of 9 prayed</source>
        <translation>Neuvaine du Chapelet de la Divine Miséricorde commencée le %1 : jours %2 sur 9 priés</translation>
    </message>
    <message>
        <source>Normal novena begun %1: days %2 of 9 prayed</source>
        <translation>Neuvaine du Rosaire normal commencée le %1 : jours %2 sur 9 priés</translation>
    </message>
</context>
<context>
    <name>rosary::frmMain</name>
    <message>
        <source>Rosary</source>
        <translation>Rosaire</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Prière</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Mystère</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Rosary</source>
        <translation>&amp;Rosaire</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Pr&amp;omises of the Rosary</source>
        <translation>Pr&amp;omesses du Rosaire</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Works while Pray Aloud is on.</source>
        <translation>Fonctionne quand Prier à voix haute est activé.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Normal Rosary</source>
        <translation>Rosaire &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Prolife Rosary</source>
        <translation>Rosaire &amp;pour la vie</translation>
    </message>
    <message>
        <source>&amp;Chaplet of Divine Mercy</source>
        <translation>&amp;Chapelet de la Divine Miséricorde</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mystères joyeux</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mystères douloureux</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mystères glorieux</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mystères lumineux</translation>
    </message>
    <message>
        <source>Weekly Schedule with Luminous Mysteries</source>
        <translation>Calendrier hebdomadaire avec les mystères lumineux</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Neuvaine</translation>
    </message>
    <message>
        <source>Edit Novena Intention</source>
        <translation>Modifier l&apos;intention de la neuvaine</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Prière suivante</translation>
    </message>
    <message>
        <source>Previous Prayer</source>
        <translation>Prière précédente</translation>
    </message>
    <message>
        <source>Fatima Prayer I</source>
        <translation>Prière de Fatima I</translation>
    </message>
    <message>
        <source>Fatima Prayer II</source>
        <translation>Prière de Fatima II</translation>
    </message>
    <message>
        <source>The Memorare</source>
        <translation>Souvenez-vous (Memorare)</translation>
    </message>
    <message>
        <source>Pray Aloud</source>
        <translation>Prier à voix haute</translation>
    </message>
    <message>
        <source>Advance Automatically</source>
        <translation>Avancer automatiquement</translation>
    </message>
    <message>
        <source>Speech Settings...</source>
        <translation>Paramètres de la voix...</translation>
    </message>
    <message>
        <source>Enable Window 1</source>
        <translation>Activer la fenêtre 1</translation>
    </message>
    <message>
        <source>Enable Window 2</source>
        <translation>Activer la fenêtre 2</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Contact author via Email</source>
        <translation>Écrire à l&apos;auteur par courriel</translation>
    </message>
    <message>
        <source>Visit Vuridovur on the Web</source>
        <translation>Visiter Vuridovur sur le Web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>You are at the first prayer of the Rosary.  Press ENTER (or Ctrl-N) to go to the next prayer.   Press ESC to exit this program.</source>
        <translation>Vous êtes à la première prière du Rosaire.  Appuyez sur ENTRÉE (ou Ctrl-N) pour passer à la prière suivante.   Appuyez sur ÉCHAP pour quitter ce programme.</translation>
    </message>
    <message>
        <source>Ruvovodi For Windows 95/98, v.6.0</source>
        <translation>Ruvovodi pour Windows 95/98, v.6.0</translation>
    </message>
    <message>
        <source>Prayer Language</source>
        <translation>Langue des prières</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>The speech engine has no voice for the prayer language (%1): the prayers are read in the voice chosen here.</source>
        <translation>Le moteur de synthèse vocale n&apos;a pas de voix pour la langue des prières (%1) : les prières sont lues avec la voix choisie ici.</translation>
    </message>
    <message>
        <source>Unable to launch Email application

%1</source>
        <translation>Impossible de lancer le logiciel de courriel

%1</translation>
    </message>
    <message>
        <source>Unable to launch Web Browser application

%1</source>
        <translation>Impossible de lancer le navigateur Web

%1</translation>
    </message>
    <message>
        <source>Ruvovodi v6.0

The help file is in English.</source>
        <translation>Ruvovodi v6.0

Le fichier d&apos;aide est en anglais.</translation>
    </message>
    <message>
        <source>Show Novena Window</source>
        <translation>Afficher la fenêtre de la neuvaine</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Journal de prière</translation>
    </message>
    <message>
        <source>Show Progress</source>
        <translation>Afficher la progression</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>rosary::frmNovena</name>
    <message>
        <source>Novena</source>
        <translation>Neuvaine</translation>
    </message>
</context>
<context>
    <name>rosary::frmPic</name>
    <message>
        <source>Next picture</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Our Lady of Mt. Carmel, pray for us!</source>
        <translation>Notre-Dame du Mont-Carmel, priez pour nous !</translation>
    </message>
    <message>
        <source>Our Lady of Fatima, pray for us!</source>
        <translation>Notre-Dame de Fatima, priez pour nous !</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of Heaven by Jesus.  Please pray for us in the hour of our need.</source>
        <translation>Marie, vous avez été couronnée Reine du Ciel par Jésus.  Priez pour nous à l&apos;heure de notre besoin.</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, we seek Thy intercession in our need!</source>
        <translation>Sacré-Cœur de Jésus, nous implorons votre intercession dans notre besoin !</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, the Supreme Manifestation of God&apos;s tender Mercy, we dedicate our lives to You!</source>
        <translation>Sacré-Cœur de Jésus, suprême manifestation de la tendre Miséricorde de Dieu, nous vous consacrons nos vies !</translation>
    </message>
    <message>
        <source>Immaculate Heart of Mary, Most Precious Virgin, we fly to you for your true aid!</source>
        <translation>Cœur Immaculé de Marie, Vierge très précieuse, nous accourons vers vous pour votre véritable secours !</translation>
    </message>
    <message>
        <source>Nuestra Señora de Guadalupe, ruega por nosotros peccadores.  Amen.</source>
        <translation>Notre-Dame de Guadalupe, priez pour nous pécheurs.  Amen.</translation>
    </message>
    <message>
        <source>St. Michael the Archangel, defend us in battle; be our safeguard against the wickedness and snares of the devil. May God rebuke him, we humbly pray. And do you, O prince of the heavenly host, by the power of God, cast into Hell Satan and all the evil spirits who prowl about the world seeking the ruin of souls. Amen</source>
        <translation>Saint Michel Archange, défendez-nous dans le combat ; soyez notre secours contre la malice et les embûches du démon. Que Dieu lui commande, nous vous en supplions ; et vous, Prince de la milice céleste, par la puissance divine, repoussez en enfer Satan et les autres esprits mauvais qui rôdent dans le monde pour la perte des âmes. Amen</translation>
    </message>
    <message>
        <source>Pray the Rosary Daily!</source>
        <translation>Priez le Rosaire chaque jour !</translation>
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
        <translation>Les quinze promesses de Marie aux chrétiens qui récitent le Rosaire</translation>
    </message>
    <message>
        <source>The Fifteen Promises of Mary to</source>
        <translation>Les quinze promesses de Marie aux</translation>
    </message>
    <message>
        <source>Christians Who Recite the Rosary:</source>
        <translation>chrétiens qui récitent le Rosaire :</translation>
    </message>
    <message>
        <source>Whoever shall faithfully serve me by the recitation of the Rosary shall receive signal graces.</source>
        <translation>Celui qui me servira fidèlement par la récitation du Rosaire recevra des grâces signalées.</translation>
    </message>
    <message>
        <source>I promise my special protection and the greatest graces to all those who shall recite the Rosary.</source>
        <translation>Je promets ma protection spéciale et les plus grandes grâces à tous ceux qui réciteront le Rosaire.</translation>
    </message>
    <message>
        <source>The Rosary shall be a powerful armor against hell; it will destroy vice, decrease sin, and defeat heresies.</source>
        <translation>Le Rosaire sera une armure puissante contre l&apos;enfer ; il détruira le vice, diminuera le péché et vaincra les hérésies.</translation>
    </message>
    <message>
        <source>It will cause virtue and good works to flourish; it will obtain for souls the abundant mercy of God; it will withdraw the hearts of men from the love of the world and its vanities, and will lift them to the desire of eternal things. Oh, that souls would sanctify themselves by this means.</source>
        <translation>Il fera fleurir la vertu et les bonnes œuvres ; il obtiendra aux âmes l&apos;abondante miséricorde de Dieu ; il détachera le cœur des hommes de l&apos;amour du monde et de ses vanités, et l&apos;élèvera au désir des biens éternels. Oh ! que les âmes se sanctifieraient par ce moyen !</translation>
    </message>
    <message>
        <source>The soul which recommends itself to me by the recitation of the Rosary shall not perish.</source>
        <translation>L&apos;âme qui se recommande à moi par la récitation du Rosaire ne périra pas.</translation>
    </message>
    <message>
        <source>Whoever shall recite the Rosary devoutly, applying himself to the consideration of its sacred mysteries, shall never be conquered by misfortune. God will not chastise him in His justice; he shall not perish by an unprovided death; if he be just, he shall remain in the grace of God and become worthy of eternal life.</source>
        <translation>Celui qui récitera dévotement le Rosaire, en s&apos;appliquant à la considération de ses mystères sacrés, ne sera jamais accablé par le malheur. Dieu ne le châtiera pas dans sa justice ; il ne périra pas d&apos;une mort imprévue ; s&apos;il est juste, il demeurera dans la grâce de Dieu et deviendra digne de la vie éternelle.</translation>
    </message>
    <message>
        <source>Whoever shall have a true devotion for the Rosary shall not die without the sacraments of the Church.</source>
        <translation>Celui qui aura une vraie dévotion au Rosaire ne mourra pas sans les sacrements de l&apos;Église.</translation>
    </message>
    <message>
        <source>Those who are faithful to recite the Rosary shall have during their life and at their death the light of God and the plenitude of His graces; at the moment of death they shall participate in the merits of the saints in paradise.</source>
        <translation>Ceux qui sont fidèles à réciter le Rosaire auront pendant leur vie et à leur mort la lumière de Dieu et la plénitude de ses grâces ; au moment de la mort, ils participeront aux mérites des saints en paradis.</translation>
    </message>
    <message>
        <source>I shall deliver from purgatory those who have been devoted to the Rosary.</source>
        <translation>Je délivrerai du purgatoire ceux qui auront été dévots au Rosaire.</translation>
    </message>
    <message>
        <source>The faithful children of the Rosary shall merit a high degree of glory in heaven.</source>
        <translation>Les fidèles enfants du Rosaire mériteront un haut degré de gloire dans le ciel.</translation>
    </message>
    <message>
        <source>You shall obtain all you ask of me by the recitation of the Rosary.</source>
        <translation>Vous obtiendrez tout ce que vous me demanderez par la récitation du Rosaire.</translation>
    </message>
    <message>
        <source>All those who propagate the holy Rosary shall be aided by me in their necessities.</source>
        <translation>Tous ceux qui propageront le saint Rosaire seront secourus par moi dans leurs nécessités.</translation>
    </message>
    <message>
        <source>I have obtained from my Divine Son that all the advocates of the Rosary shall have for intercessors the entire celestial court during their life and at the hour of death.</source>
        <translation>J&apos;ai obtenu de mon divin Fils que tous les défenseurs du Rosaire aient pour intercesseurs toute la cour céleste pendant leur vie et à l&apos;heure de la mort.</translation>
    </message>
    <message>
        <source>All who recite the Rosary are my sons, and brothers of my only Son, Jesus Christ.</source>
        <translation>Tous ceux qui récitent le Rosaire sont mes fils, et frères de mon Fils unique, Jésus-Christ.</translation>
    </message>
    <message>
        <source>Devotion of my Rosary is a great sign of predestination.</source>
        <translation>La dévotion à mon Rosaire est un grand signe de prédestination.</translation>
    </message>
    <message>
        <source>Given by Our Lady to Saint Dominic and Blessed Alan de la Roche</source>
        <translation>Données par Notre-Dame à saint Dominique et au bienheureux Alain de la Roche</translation>
    </message>
    <message>
        <source>Imprimatur: Patrick J. Hayes, D.D., Archbishop of New York</source>
        <translation>Imprimatur : Patrick J. Hayes, D.D., archevêque de New York</translation>
    </message>
    <message>
        <source>Promises</source>
        <translation>Promesses</translation>
    </message>
</context>
<context>
    <name>rosary::frmSpeech</name>
    <message>
        <source>Speech Settings</source>
        <translation>Paramètres de la voix</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Pause before the next prayer</source>
        <translation>Pause avant la prière suivante</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Voix :</translation>
    </message>
    <message>
        <source>&amp;Pace (slower - faster):</source>
        <translation>&amp;Rythme (plus lent - plus rapide) :</translation>
    </message>
    <message>
        <source>Pause &amp;before the next prayer:</source>
        <translation>Pause &amp;avant la prière suivante :</translation>
    </message>
    <message>
        <source>The engine&apos;s own voice</source>
        <translation>La voix propre du moteur</translation>
    </message>
</context>
<context>
    <name>rosary::frmState</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Prolife</source>
        <translation>Pour la vie</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Chapelet de la Divine Miséricorde</translation>
    </message>
    <message>
        <source>Novena Type</source>
        <translation>Type de neuvaine</translation>
    </message>
</context>
</TS>
