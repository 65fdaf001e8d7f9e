<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>rosary::BeadEngine</name>
    <message>
        <source>Rosary prayer</source>
        <translation>Oración del Rosario</translation>
    </message>
    <message>
        <source>Can&apos;t resume</source>
        <translation>No se puede reanudar</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coronilla de la Divina Misericordia</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosario provida</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
</context>
<context>
    <name>rosary::BeadPlace</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed</source>
        <translation>Señal de la Cruz y Credo de los Apóstoles</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Padre Nuestro</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Avemaría</translation>
    </message>
    <message>
        <source>Glory Be and Fatima Prayer</source>
        <translation>Gloria y oración de Fátima</translation>
    </message>
    <message>
        <source>first</source>
        <comment>of a mystery</comment>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <comment>of a mystery</comment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>of a mystery</comment>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>of a mystery</comment>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>of a mystery</comment>
        <translation>quinto</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 misterio gozoso</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 misterio doloroso</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 misterio glorioso</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 misterio luminoso</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>rosary::CompanionTextWindow</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rosary::Journal</name>
    <message>
        <source>Prolife rosary</source>
        <translation>Rosario provida</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coronilla de la Divina Misericordia</translation>
    </message>
    <message>
        <source>Normal rosary</source>
        <translation>Rosario normal</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misterios gozosos</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misterios dolorosos</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misterios gloriosos</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misterios luminosos</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>novena begun %1, day %2 of 9</source>
        <translation>novena iniciada el %1, día %2 de 9</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendar</name>
    <message>
        <source>Nothing recorded</source>
        <translation>Nada registrado</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misterios gozosos</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misterios dolorosos</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misterios gloriosos</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misterios luminosos</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coronilla de la Divina Misericordia</translation>
    </message>
    <message>
        <source>Rosary</source>
        <translation>Rosario</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Varios</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendarView</name>
    <message>
        <source>Days prayed in the past year</source>
        <translation>Días rezados en el último año</translation>
    </message>
</context>
<context>
    <name>rosary::Novena</name>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>prayed</source>
        <translation>rezado</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>omitido</translation>
    </message>
    <message>
        <source>to pray today</source>
        <translation>por rezar hoy</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>aún por venir</translation>
    </message>
    <message>
        <source>Novena, Day %1 of 9</source>
        <translation>Novena, día %1 de 9</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy Novena</source>
        <translation>Novena de la Coronilla de la Divina Misericordia</translation>
    </message>
    <message>
        <source>Prolife Rosary Novena</source>
        <translation>Novena del Rosario provida</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Novena</translation>
    </message>
    <message>
        <source>Novena intention, day %1 of 9</source>
        <translation>Intención de la novena, día %1 de 9</translation>
    </message>
    <message>
        <source>Today is past the end of the novena...you missed the following days:</source>
        <translation>Hoy ya ha pasado el final de la novena... dejó de rezar los días siguientes:</translation>
    </message>
    <message>
        <source>    Day %1</source>
        <translation>    Día %1</translation>
    </message>
    <message>
        <source>Intention:</source>
        <translation>Intención:</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation>Día %1: %2</translation>
    </message>
    <message>
        <source>Novena is active...do you</source>
        <translation>La novena está activa... ¿desea</translation>
    </message>
    <message>
        <source>wish to deactivate it?</source>
        <translation>desactivarla?</translation>
    </message>
    <message>
        <source>Deactivate Novena</source>
        <translation>Desactivar la novena</translation>
    </message>
    <message>
        <source>Divine Mercy Novena, Day %1 of 9</source>
        <translation>Novena de la Divina Misericordia, día %1 de 9</translation>
    </message>
</context>
<context>
    <name>rosary::PrayAloud</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>No hay ningún motor de voz instalado.</translation>
    </message>
</context>
<context>
    <name>rosary::Program</name>
    <message>
        <source>rosary is already running but does not answer; this start ends.</source>
        <translation>rosary ya se está ejecutando pero no responde; este inicio termina.</translation>
    </message>
</context>
<context>
    <name>rosary::Progress</name>
    <message>
        <source>First</source>
        <comment>of a mystery</comment>
        <translation>Primer</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>of a mystery</comment>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>of a mystery</comment>
        <translation>Tercer</translation>
    </message>
    <message>
        <source>Fourth</source>
        <comment>of a mystery</comment>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>Fifth</source>
        <comment>of a mystery</comment>
        <translation>Quinto</translation>
    </message>
    <message>
        <source>%1 Joyful Mystery</source>
        <translation>%1 misterio gozoso</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 misterio doloroso</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 misterio glorioso</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 misterio luminoso</translation>
    </message>
    <message>
        <source>First Decade</source>
        <translation>Primera decena</translation>
    </message>
    <message>
        <source>Second Decade</source>
        <translation>Segunda decena</translation>
    </message>
    <message>
        <source>Third Decade</source>
        <translation>Tercera decena</translation>
    </message>
    <message>
        <source>Fourth Decade</source>
        <translation>Cuarta decena</translation>
    </message>
    <message>
        <source>Fifth Decade</source>
        <translation>Quinta decena</translation>
    </message>
    <message>
        <source>for the children waiting to be born</source>
        <translation>por los niños que esperan nacer</translation>
    </message>
    <message>
        <source>for all wounded by abortion</source>
        <translation>por todos los heridos por el aborto</translation>
    </message>
    <message>
        <source>in reparation for sins against life</source>
        <translation>en reparación por los pecados contra la vida</translation>
    </message>
    <message>
        <source>for those who make our laws</source>
        <translation>por quienes hacen nuestras leyes</translation>
    </message>
    <message>
        <source>in thanksgiving for every life</source>
        <translation>en acción de gracias por toda vida</translation>
    </message>
    <message>
        <source>Opening Prayers</source>
        <translation>Oraciones iniciales</translation>
    </message>
    <message>
        <source>Creed for all who say no to life</source>
        <translation>Credo por todos los que dicen no a la vida</translation>
    </message>
    <message>
        <source>Sign of the Cross and Creed</source>
        <translation>Señal de la Cruz y Credo</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Padre Eterno</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Padre Nuestro</translation>
    </message>
    <message>
        <source>For the sake of His sorrowful Passion %1 of %2</source>
        <translation>Por su dolorosa Pasión %1 de %2</translation>
    </message>
    <message>
        <source>Hail Mary %1 of %2</source>
        <translation>Avemaría %1 de %2</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Gloria</translation>
    </message>
    <message>
        <source>Introduction for faith, hope and love</source>
        <translation>Introducción por la fe, la esperanza y la caridad</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
</context>
<context>
    <name>rosary::Reminder</name>
    <message>
        <source>Choose a time and at least one day.</source>
        <translation>Elija una hora y al menos un día.</translation>
    </message>
    <message>
        <source>The reminder could not be written to %1.</source>
        <translation>No se pudo escribir el recordatorio en %1.</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on %2.</source>
        <translation>El recordatorio aparece a las %1 los días %2.</translation>
    </message>
    <message>
        <source>No session manager runs timers here (%1), so the reminder comes when you log in on %2 after %3. Reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Aquí ningún gestor de sesiones ejecuta temporizadores (%1), así que el recordatorio aparece al iniciar sesión los días %2, pasadas las %3. Para que llegue a su hora hace falta un gestor de sesiones (una sesión de usuario de systemd).</translation>
    </message>
    <message>
        <source>systemd&apos;s user instance does not answer</source>
        <translation>la instancia de usuario de systemd no responde</translation>
    </message>
    <message>
        <source>The reminder&apos;s files could not be removed.</source>
        <translation>No se pudieron eliminar los archivos del recordatorio.</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>No hay ningún recordatorio.</translation>
    </message>
    <message>
        <source>Time to pray the rosary - today&apos;s mysteries: %1</source>
        <translation>Es hora de rezar el rosario. Hoy: %1</translation>
    </message>
    <message>
        <source>Pray the Rosary</source>
        <translation>Rezar el Rosario</translation>
    </message>
</context>
<context>
    <name>rosary::RosaryApplication</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Error en tiempo de ejecución &apos;%1&apos;:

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
        <translation>El rosario recién rezado no se pudo escribir en el diario de oración
%1

%2.

Las entradas escritas antes se conservan. ¿Intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diario de oración</translation>
    </message>
</context>
<context>
    <name>rosary::SessionSave</name>
    <message>
        <source>Another program is using the settings store
%1
The session is saved as soon as it lets go.</source>
        <translation>Otro programa está usando el almacén de ajustes
%1
La sesión se guardará en cuanto lo libere.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the settings store cannot be written</source>
        <translation>no se puede escribir en el almacén de ajustes</translation>
    </message>
    <message>
        <source>The session could not be saved to the settings store
%1

%2.

Retry to try again, or Cancel to end without saving it.</source>
        <translation>No se pudo guardar la sesión en el almacén de ajustes
%1

%2.

Reintentar para volver a intentarlo, o Cancelar para terminar sin guardarla.</translation>
    </message>
</context>
<context>
    <name>rosary::frmIntention</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Intention</source>
        <translation>Intención</translation>
    </message>
</context>
<context>
    <name>rosary::frmJournal</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Set Reminder</source>
        <translation>&amp;Programar recordatorio</translation>
    </message>
    <message>
        <source>C&amp;lear Reminder</source>
        <translation>&amp;Quitar recordatorio</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diario de oración</translation>
    </message>
    <message>
        <source>&amp;Days prayed in the past year:</source>
        <translation>&amp;Días rezados en el último año:</translation>
    </message>
    <message>
        <source>Day chosen</source>
        <translation>Día elegido</translation>
    </message>
    <message>
        <source>Runs of days</source>
        <translation>Rachas de días</translation>
    </message>
    <message>
        <source>&amp;Totals:</source>
        <translation>&amp;Totales:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>&amp;Novenas:</source>
        <translation>&amp;Novenas:</translation>
    </message>
    <message>
        <source>Novenas</source>
        <translation>Novenas</translation>
    </message>
    <message>
        <source>Writes the whole journal to a CSV or iCalendar file</source>
        <translation>Guarda todo el diario en un archivo CSV o iCalendar</translation>
    </message>
    <message>
        <source>Daily reminder</source>
        <translation>Recordatorio diario</translation>
    </message>
    <message>
        <source>At t&amp;ime:</source>
        <translation>A la &amp;hora:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Hora del recordatorio</translation>
    </message>
    <message>
        <source>Remind on %1</source>
        <translation>Recordar el %1</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Current run: %1. Longest run: %2.</source>
        <translation>Racha actual: %1. Racha más larga: %2.</translation>
    </message>
    <message>
        <source>All: %1, %2</source>
        <translation>En total: %1, %2</translation>
    </message>
    <message>
        <source>Normal Rosary</source>
        <translation>Rosario normal</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosario provida</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coronilla de la Divina Misericordia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No novena recorded</source>
        <translation>No hay ninguna novena registrada</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: %2.</source>
        <translation>No se puede leer el diario %1: %2.</translation>
    </message>
    <message>
        <source>%1: nothing recorded</source>
        <translation>%1: nada registrado</translation>
    </message>
    <message>
        <source>The prayer journal could not be written to
%1

%2</source>
        <translation>No se pudo escribir el diario de oración en
%1

%2</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on the days checked.</source>
        <translation>El recordatorio aparece a las %1 los días marcados.</translation>
    </message>
    <message>
        <source>The reminder comes when you log in on the days checked after %1: reminders at their hour need a session manager (a systemd user session).</source>
        <translation>El recordatorio aparece al iniciar sesión los días marcados, pasadas las %1: para que llegue a su hora hace falta un gestor de sesiones (una sesión de usuario de systemd).</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>No hay ningún recordatorio programado.</translation>
    </message>
    <message>
        <source>Export Prayer Journal</source>
        <translation>Exportar el diario de oración</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|iCalendar file (*.ics)|*.ics</source>
        <translation>Archivo CSV (*.csv)|*.csv|Archivo iCalendar (*.ics)|*.ics</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rosary(ies)</source>
        <translation>
            <numerusform>%n rosario</numerusform>
            <numerusform>%n rosarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Joyful Mysteries: %1</source>
        <translation>Misterios gozosos: %1</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries: %1</source>
        <translation>Misterios dolorosos: %1</translation>
    </message>
    <message>
        <source>Glorious Mysteries: %1</source>
        <translation>Misterios gloriosos: %1</translation>
    </message>
    <message>
        <source>Luminous Mysteries: %1</source>
        <translation>Misterios luminosos: %1</translation>
    </message>
    <message>
        <source>Prolife novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena del Rosario provida iniciada el %1: rezados los días %2 de 9</translation>
    </message>
    <message>
        <source>Chaplet novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena de la Coronilla de la Divina Misericordia iniciada el %1: rezados los días %2 de 9</translation>
    </message>
    <message>
        <source>Normal novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena del Rosario normal iniciada el %1: rezados los días %2 de 9</translation>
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
        <translation>Oración</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Misterio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Rosary</source>
        <translation>&amp;Rosario</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Pr&amp;omises of the Rosary</source>
        <translation>Pr&amp;omesas del Rosario</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Works while Pray Aloud is on.</source>
        <translation>Funciona mientras Rezar en voz alta está activado.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Normal Rosary</source>
        <translation>Rosario &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Prolife Rosary</source>
        <translation>Rosario &amp;provida</translation>
    </message>
    <message>
        <source>&amp;Chaplet of Divine Mercy</source>
        <translation>&amp;Coronilla de la Divina Misericordia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misterios gozosos</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misterios dolorosos</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misterios gloriosos</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misterios luminosos</translation>
    </message>
    <message>
        <source>Weekly Schedule with Luminous Mysteries</source>
        <translation>Calendario semanal con los misterios luminosos</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Novena</translation>
    </message>
    <message>
        <source>Edit Novena Intention</source>
        <translation>Editar la intención de la novena</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Oración siguiente</translation>
    </message>
    <message>
        <source>Previous Prayer</source>
        <translation>Oración anterior</translation>
    </message>
    <message>
        <source>Fatima Prayer I</source>
        <translation>Oración de Fátima I</translation>
    </message>
    <message>
        <source>Fatima Prayer II</source>
        <translation>Oración de Fátima II</translation>
    </message>
    <message>
        <source>The Memorare</source>
        <translation>Acordaos (Memorare)</translation>
    </message>
    <message>
        <source>Pray Aloud</source>
        <translation>Rezar en voz alta</translation>
    </message>
    <message>
        <source>Advance Automatically</source>
        <translation>Avanzar automáticamente</translation>
    </message>
    <message>
        <source>Speech Settings...</source>
        <translation>Ajustes de voz...</translation>
    </message>
    <message>
        <source>Enable Window 1</source>
        <translation>Activar ventana 1</translation>
    </message>
    <message>
        <source>Enable Window 2</source>
        <translation>Activar ventana 2</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Contact author via Email</source>
        <translation>Escribir al autor por correo electrónico</translation>
    </message>
    <message>
        <source>Visit Vuridovur on the Web</source>
        <translation>Visitar Vuridovur en la web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>You are at the first prayer of the Rosary.  Press ENTER (or Ctrl-N) to go to the next prayer.   Press ESC to exit this program.</source>
        <translation>Está en la primera oración del Rosario.  Pulse INTRO (o Ctrl-N) para pasar a la oración siguiente.   Pulse ESC para salir del programa.</translation>
    </message>
    <message>
        <source>Ruvovodi For Windows 95/98, v.6.0</source>
        <translation>Ruvovodi para Windows 95/98, v.6.0</translation>
    </message>
    <message>
        <source>Prayer Language</source>
        <translation>Idioma de las oraciones</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>The speech engine has no voice for the prayer language (%1): the prayers are read in the voice chosen here.</source>
        <translation>El motor de voz no tiene ninguna voz para el idioma de las oraciones (%1): las oraciones se leen con la voz elegida aquí.</translation>
    </message>
    <message>
        <source>Unable to launch Email application

%1</source>
        <translation>No se pudo abrir el programa de correo electrónico

%1</translation>
    </message>
    <message>
        <source>Unable to launch Web Browser application

%1</source>
        <translation>No se pudo abrir el navegador web

%1</translation>
    </message>
    <message>
        <source>Ruvovodi v6.0

The help file is in English.</source>
        <translation>Ruvovodi v6.0

El archivo de ayuda está en inglés.</translation>
    </message>
    <message>
        <source>Show Novena Window</source>
        <translation>Mostrar la ventana de la novena</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diario de oración</translation>
    </message>
    <message>
        <source>Show Progress</source>
        <translation>Mostrar el progreso</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Our Lady of Mt. Carmel, pray for us!</source>
        <translation>Nuestra Señora del Carmen, ¡ruega por nosotros!</translation>
    </message>
    <message>
        <source>Our Lady of Fatima, pray for us!</source>
        <translation>Nuestra Señora de Fátima, ¡ruega por nosotros!</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of Heaven by Jesus.  Please pray for us in the hour of our need.</source>
        <translation>María, Jesús te coronó Reina del Cielo.  Ruega por nosotros en la hora de nuestra necesidad.</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, we seek Thy intercession in our need!</source>
        <translation>Sagrado Corazón de Jesús, ¡buscamos tu intercesión en nuestra necesidad!</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, the Supreme Manifestation of God&apos;s tender Mercy, we dedicate our lives to You!</source>
        <translation>Sagrado Corazón de Jesús, suprema manifestación de la tierna Misericordia de Dios, ¡te consagramos nuestras vidas!</translation>
    </message>
    <message>
        <source>Immaculate Heart of Mary, Most Precious Virgin, we fly to you for your true aid!</source>
        <translation>Inmaculado Corazón de María, Virgen preciosísima, ¡acudimos a ti en busca de tu verdadero auxilio!</translation>
    </message>
    <message>
        <source>Nuestra Señora de Guadalupe, ruega por nosotros peccadores.  Amen.</source>
        <translation>Nuestra Señora de Guadalupe, ruega por nosotros pecadores.  Amén.</translation>
    </message>
    <message>
        <source>St. Michael the Archangel, defend us in battle; be our safeguard against the wickedness and snares of the devil. May God rebuke him, we humbly pray. And do you, O prince of the heavenly host, by the power of God, cast into Hell Satan and all the evil spirits who prowl about the world seeking the ruin of souls. Amen</source>
        <translation>San Miguel Arcángel, defiéndenos en la batalla; sé nuestro amparo contra la perversidad y asechanzas del demonio. Que Dios manifieste sobre él su poder, es nuestra humilde súplica. Y tú, oh Príncipe de la milicia celestial, con el poder que Dios te ha conferido, arroja al infierno a Satanás y a los demás espíritus malignos que vagan por el mundo para la perdición de las almas. Amén</translation>
    </message>
    <message>
        <source>Pray the Rosary Daily!</source>
        <translation>¡Reza el Rosario cada día!</translation>
    </message>
</context>
<context>
    <name>rosary::frmPromises</name>
    <message>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The Fifteen Promises of Mary to Christians Who Recite the Rosary</source>
        <translation>Las quince promesas de María a los cristianos que rezan el Rosario</translation>
    </message>
    <message>
        <source>The Fifteen Promises of Mary to</source>
        <translation>Las quince promesas de María a</translation>
    </message>
    <message>
        <source>Christians Who Recite the Rosary:</source>
        <translation>los cristianos que rezan el Rosario:</translation>
    </message>
    <message>
        <source>Whoever shall faithfully serve me by the recitation of the Rosary shall receive signal graces.</source>
        <translation>Quien me sirva fielmente rezando el Rosario recibirá gracias señaladas.</translation>
    </message>
    <message>
        <source>I promise my special protection and the greatest graces to all those who shall recite the Rosary.</source>
        <translation>Prometo mi protección especial y las mayores gracias a todos los que recen el Rosario.</translation>
    </message>
    <message>
        <source>The Rosary shall be a powerful armor against hell; it will destroy vice, decrease sin, and defeat heresies.</source>
        <translation>El Rosario será una armadura poderosa contra el infierno; destruirá el vicio, disminuirá el pecado y vencerá las herejías.</translation>
    </message>
    <message>
        <source>It will cause virtue and good works to flourish; it will obtain for souls the abundant mercy of God; it will withdraw the hearts of men from the love of the world and its vanities, and will lift them to the desire of eternal things. Oh, that souls would sanctify themselves by this means.</source>
        <translation>Hará florecer la virtud y las buenas obras; obtendrá para las almas la abundante misericordia de Dios; apartará los corazones de los hombres del amor al mundo y sus vanidades, y los elevará al deseo de las cosas eternas. ¡Oh, si las almas se santificaran por este medio!</translation>
    </message>
    <message>
        <source>The soul which recommends itself to me by the recitation of the Rosary shall not perish.</source>
        <translation>El alma que se encomiende a mí por el rezo del Rosario no perecerá.</translation>
    </message>
    <message>
        <source>Whoever shall recite the Rosary devoutly, applying himself to the consideration of its sacred mysteries, shall never be conquered by misfortune. God will not chastise him in His justice; he shall not perish by an unprovided death; if he be just, he shall remain in the grace of God and become worthy of eternal life.</source>
        <translation>Quien rece el Rosario devotamente, meditando sus sagrados misterios, nunca será vencido por la desgracia. Dios no lo castigará en su justicia; no morirá de muerte imprevista; si es justo, permanecerá en la gracia de Dios y será digno de la vida eterna.</translation>
    </message>
    <message>
        <source>Whoever shall have a true devotion for the Rosary shall not die without the sacraments of the Church.</source>
        <translation>Quien tenga verdadera devoción al Rosario no morirá sin los sacramentos de la Iglesia.</translation>
    </message>
    <message>
        <source>Those who are faithful to recite the Rosary shall have during their life and at their death the light of God and the plenitude of His graces; at the moment of death they shall participate in the merits of the saints in paradise.</source>
        <translation>Los que son fieles en rezar el Rosario tendrán durante su vida y en su muerte la luz de Dios y la plenitud de sus gracias; en el momento de la muerte participarán de los méritos de los santos en el paraíso.</translation>
    </message>
    <message>
        <source>I shall deliver from purgatory those who have been devoted to the Rosary.</source>
        <translation>Libraré del purgatorio a los que hayan sido devotos del Rosario.</translation>
    </message>
    <message>
        <source>The faithful children of the Rosary shall merit a high degree of glory in heaven.</source>
        <translation>Los verdaderos hijos del Rosario merecerán un alto grado de gloria en el cielo.</translation>
    </message>
    <message>
        <source>You shall obtain all you ask of me by the recitation of the Rosary.</source>
        <translation>Obtendréis todo lo que me pidáis por el rezo del Rosario.</translation>
    </message>
    <message>
        <source>All those who propagate the holy Rosary shall be aided by me in their necessities.</source>
        <translation>A todos los que propaguen el santo Rosario los socorreré en sus necesidades.</translation>
    </message>
    <message>
        <source>I have obtained from my Divine Son that all the advocates of the Rosary shall have for intercessors the entire celestial court during their life and at the hour of death.</source>
        <translation>He obtenido de mi divino Hijo que todos los cofrades del Rosario tengan por intercesores a toda la corte celestial durante su vida y en la hora de la muerte.</translation>
    </message>
    <message>
        <source>All who recite the Rosary are my sons, and brothers of my only Son, Jesus Christ.</source>
        <translation>Todos los que rezan el Rosario son mis hijos y hermanos de mi único Hijo, Jesucristo.</translation>
    </message>
    <message>
        <source>Devotion of my Rosary is a great sign of predestination.</source>
        <translation>La devoción a mi Rosario es una gran señal de predestinación.</translation>
    </message>
    <message>
        <source>Given by Our Lady to Saint Dominic and Blessed Alan de la Roche</source>
        <translation>Dadas por Nuestra Señora a santo Domingo y al beato Alano de la Rupe</translation>
    </message>
    <message>
        <source>Imprimatur: Patrick J. Hayes, D.D., Archbishop of New York</source>
        <translation>Imprimatur: Patrick J. Hayes, D.D., arzobispo de Nueva York</translation>
    </message>
    <message>
        <source>Promises</source>
        <translation>Promesas</translation>
    </message>
</context>
<context>
    <name>rosary::frmSpeech</name>
    <message>
        <source>Speech Settings</source>
        <translation>Ajustes de voz</translation>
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
        <translation>Pausa antes de la siguiente oración</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Voz:</translation>
    </message>
    <message>
        <source>&amp;Pace (slower - faster):</source>
        <translation>&amp;Ritmo (más lento - más rápido):</translation>
    </message>
    <message>
        <source>Pause &amp;before the next prayer:</source>
        <translation>Pausa &amp;antes de la siguiente oración:</translation>
    </message>
    <message>
        <source>The engine&apos;s own voice</source>
        <translation>La voz propia del motor</translation>
    </message>
</context>
<context>
    <name>rosary::frmState</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Comenzar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Prolife</source>
        <translation>Provida</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Coronilla de la Divina Misericordia</translation>
    </message>
    <message>
        <source>Novena Type</source>
        <translation>Tipo de novena</translation>
    </message>
</context>
</TS>
