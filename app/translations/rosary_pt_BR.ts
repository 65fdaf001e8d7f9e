<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>rosary::BeadEngine</name>
    <message>
        <source>Rosary prayer</source>
        <translation>Oração do Rosário</translation>
    </message>
    <message>
        <source>Can&apos;t resume</source>
        <translation>Não é possível retomar</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Terço da Divina Misericórdia</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosário pró-vida</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
</context>
<context>
    <name>rosary::BeadPlace</name>
    <message>
        <source>Sign of the Cross and Apostles&apos; Creed</source>
        <translation>Sinal da Cruz e Creio dos Apóstolos</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Pai-Nosso</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Ave-Maria</translation>
    </message>
    <message>
        <source>Glory Be and Fatima Prayer</source>
        <translation>Glória e oração de Fátima</translation>
    </message>
    <message>
        <source>first</source>
        <comment>of a mystery</comment>
        <translation>primeiro</translation>
    </message>
    <message>
        <source>second</source>
        <comment>of a mystery</comment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>of a mystery</comment>
        <translation>terceiro</translation>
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
        <translation>%1 mistério gozoso</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 mistério doloroso</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 mistério glorioso</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 mistério luminoso</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>rosary::Journal</name>
    <message>
        <source>Prolife rosary</source>
        <translation>Rosário pró-vida</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Terço da Divina Misericórdia</translation>
    </message>
    <message>
        <source>Normal rosary</source>
        <translation>Rosário normal</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mistérios gozosos</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mistérios dolorosos</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mistérios gloriosos</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mistérios luminosos</translation>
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
        <translation>novena iniciada em %1, dia %2 de 9</translation>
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
        <translation>Mistérios gozosos</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mistérios dolorosos</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mistérios gloriosos</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mistérios luminosos</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Terço da Divina Misericórdia</translation>
    </message>
    <message>
        <source>Rosary</source>
        <translation>Rosário</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Vários</translation>
    </message>
</context>
<context>
    <name>rosary::JournalCalendarView</name>
    <message>
        <source>Days prayed in the past year</source>
        <translation>Dias rezados no último ano</translation>
    </message>
</context>
<context>
    <name>rosary::Novena</name>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>prayed</source>
        <translation>rezado</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>to pray today</source>
        <translation>a rezar hoje</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>ainda por vir</translation>
    </message>
    <message>
        <source>Novena, Day %1 of 9</source>
        <translation>Novena, dia %1 de 9</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy Novena</source>
        <translation>Novena do Terço da Divina Misericórdia</translation>
    </message>
    <message>
        <source>Prolife Rosary Novena</source>
        <translation>Novena do Rosário pró-vida</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Novena</translation>
    </message>
    <message>
        <source>Novena intention, day %1 of 9</source>
        <translation>Intenção da novena, dia %1 de 9</translation>
    </message>
    <message>
        <source>Today is past the end of the novena...you missed the following days:</source>
        <translation>Hoje já passou o fim da novena... você deixou de rezar os seguintes dias:</translation>
    </message>
    <message>
        <source>    Day %1</source>
        <translation>    Dia %1</translation>
    </message>
    <message>
        <source>Intention:</source>
        <translation>Intenção:</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation>Dia %1: %2</translation>
    </message>
    <message>
        <source>Novena is active...do you</source>
        <translation>A novena está ativa... deseja</translation>
    </message>
    <message>
        <source>wish to deactivate it?</source>
        <translation>desativá-la?</translation>
    </message>
    <message>
        <source>Deactivate Novena</source>
        <translation>Desativar a novena</translation>
    </message>
    <message>
        <source>Divine Mercy Novena, Day %1 of 9</source>
        <translation>Novena da Divina Misericórdia, dia %1 de 9</translation>
    </message>
</context>
<context>
    <name>rosary::PrayAloud</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Nenhum mecanismo de voz está instalado.</translation>
    </message>
</context>
<context>
    <name>rosary::Program</name>
    <message>
        <source>rosary is already running but does not answer; this start ends.</source>
        <translation>O rosary já está em execução mas não responde; esta inicialização termina.</translation>
    </message>
</context>
<context>
    <name>rosary::Progress</name>
    <message>
        <source>First</source>
        <comment>of a mystery</comment>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>of a mystery</comment>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>of a mystery</comment>
        <translation>Terceiro</translation>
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
        <translation>%1 mistério gozoso</translation>
    </message>
    <message>
        <source>%1 Sorrowful Mystery</source>
        <translation>%1 mistério doloroso</translation>
    </message>
    <message>
        <source>%1 Glorious Mystery</source>
        <translation>%1 mistério glorioso</translation>
    </message>
    <message>
        <source>%1 Luminous Mystery</source>
        <translation>%1 mistério luminoso</translation>
    </message>
    <message>
        <source>First Decade</source>
        <translation>Primeira dezena</translation>
    </message>
    <message>
        <source>Second Decade</source>
        <translation>Segunda dezena</translation>
    </message>
    <message>
        <source>Third Decade</source>
        <translation>Terceira dezena</translation>
    </message>
    <message>
        <source>Fourth Decade</source>
        <translation>Quarta dezena</translation>
    </message>
    <message>
        <source>Fifth Decade</source>
        <translation>Quinta dezena</translation>
    </message>
    <message>
        <source>for the children waiting to be born</source>
        <translation>pelas crianças que esperam nascer</translation>
    </message>
    <message>
        <source>for all wounded by abortion</source>
        <translation>por todos os feridos pelo aborto</translation>
    </message>
    <message>
        <source>in reparation for sins against life</source>
        <translation>em reparação pelos pecados contra a vida</translation>
    </message>
    <message>
        <source>for those who make our laws</source>
        <translation>por aqueles que fazem nossas leis</translation>
    </message>
    <message>
        <source>in thanksgiving for every life</source>
        <translation>em ação de graças por toda vida</translation>
    </message>
    <message>
        <source>Opening Prayers</source>
        <translation>Orações iniciais</translation>
    </message>
    <message>
        <source>Creed for all who say no to life</source>
        <translation>Creio por todos os que dizem não à vida</translation>
    </message>
    <message>
        <source>Sign of the Cross and Creed</source>
        <translation>Sinal da Cruz e Creio</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Eterno Pai</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Pai-Nosso</translation>
    </message>
    <message>
        <source>For the sake of His sorrowful Passion %1 of %2</source>
        <translation>Pela sua dolorosa Paixão %1 de %2</translation>
    </message>
    <message>
        <source>Hail Mary %1 of %2</source>
        <translation>Ave-Maria %1 de %2</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Glória</translation>
    </message>
    <message>
        <source>Introduction for faith, hope and love</source>
        <translation>Introdução pela fé, esperança e caridade</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
</context>
<context>
    <name>rosary::Reminder</name>
    <message>
        <source>Choose a time and at least one day.</source>
        <translation>Escolha um horário e pelo menos um dia.</translation>
    </message>
    <message>
        <source>The reminder could not be written to %1.</source>
        <translation>Não foi possível gravar o lembrete em %1.</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on %2.</source>
        <translation>O lembrete aparece às %1 em: %2.</translation>
    </message>
    <message>
        <source>No session manager runs timers here (%1), so the reminder comes when you log in on %2 after %3. Reminders at their hour need a session manager (a systemd user session).</source>
        <translation>Nenhum gerenciador de sessão executa temporizadores aqui (%1), então o lembrete aparece ao entrar na sessão em: %2, depois das %3. Para lembretes na hora certa é preciso um gerenciador de sessão (uma sessão de usuário do systemd).</translation>
    </message>
    <message>
        <source>systemd&apos;s user instance does not answer</source>
        <translation>a instância de usuário do systemd não responde</translation>
    </message>
    <message>
        <source>The reminder&apos;s files could not be removed.</source>
        <translation>Não foi possível remover os arquivos do lembrete.</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Nenhum lembrete definido.</translation>
    </message>
    <message>
        <source>Time to pray the rosary - today&apos;s mysteries: %1</source>
        <translation>Hora de rezar o rosário. Hoje: %1</translation>
    </message>
    <message>
        <source>Pray the Rosary</source>
        <translation>Rezar o Rosário</translation>
    </message>
</context>
<context>
    <name>rosary::RosaryApplication</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Erro em tempo de execução &apos;%1&apos;:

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
        <translation>O rosário que acabou de ser rezado não pôde ser gravado no diário de oração
%1

%2.

Os registros gravados antes são mantidos. Tentar de novo?</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diário de oração</translation>
    </message>
</context>
<context>
    <name>rosary::SessionSave</name>
    <message>
        <source>Another program is using the settings store
%1
The session is saved as soon as it lets go.</source>
        <translation>Outro programa está usando o armazenamento de configurações
%1
A sessão será salva assim que ele o liberar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the settings store cannot be written</source>
        <translation>não é possível gravar no armazenamento de configurações</translation>
    </message>
    <message>
        <source>The session could not be saved to the settings store
%1

%2.

Retry to try again, or Cancel to end without saving it.</source>
        <translation>Não foi possível salvar a sessão no armazenamento de configurações
%1

%2.

Repetir para tentar de novo, ou Cancelar para encerrar sem salvá-la.</translation>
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
        <translation>Intenção</translation>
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
        <translation>&amp;Programar lembrete</translation>
    </message>
    <message>
        <source>C&amp;lear Reminder</source>
        <translation>&amp;Remover lembrete</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diário de oração</translation>
    </message>
    <message>
        <source>&amp;Days prayed in the past year:</source>
        <translation>&amp;Dias rezados no último ano:</translation>
    </message>
    <message>
        <source>Day chosen</source>
        <translation>Dia escolhido</translation>
    </message>
    <message>
        <source>Runs of days</source>
        <translation>Sequências de dias</translation>
    </message>
    <message>
        <source>&amp;Totals:</source>
        <translation>&amp;Totais:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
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
        <translation>Grava todo o diário em um arquivo CSV ou iCalendar</translation>
    </message>
    <message>
        <source>Daily reminder</source>
        <translation>Lembrete diário</translation>
    </message>
    <message>
        <source>At t&amp;ime:</source>
        <translation>No &amp;horário:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Horário do lembrete</translation>
    </message>
    <message>
        <source>Remind on %1</source>
        <translation>Lembrar: %1</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Current run: %1. Longest run: %2.</source>
        <translation>Sequência atual: %1. Sequência mais longa: %2.</translation>
    </message>
    <message>
        <source>All: %1, %2</source>
        <translation>No total: %1, %2</translation>
    </message>
    <message>
        <source>Normal Rosary</source>
        <translation>Rosário normal</translation>
    </message>
    <message>
        <source>Prolife Rosary</source>
        <translation>Rosário pró-vida</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Terço da Divina Misericórdia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No novena recorded</source>
        <translation>Nenhuma novena registrada</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: %2.</source>
        <translation>Não é possível ler o diário %1: %2.</translation>
    </message>
    <message>
        <source>%1: nothing recorded</source>
        <translation>%1: nada registrado</translation>
    </message>
    <message>
        <source>The prayer journal could not be written to
%1

%2</source>
        <translation>Não foi possível gravar o diário de oração em
%1

%2</translation>
    </message>
    <message>
        <source>The reminder comes at %1 on the days checked.</source>
        <translation>O lembrete aparece às %1 nos dias marcados.</translation>
    </message>
    <message>
        <source>The reminder comes when you log in on the days checked after %1: reminders at their hour need a session manager (a systemd user session).</source>
        <translation>O lembrete aparece ao entrar na sessão nos dias marcados, depois das %1: para lembretes na hora certa é preciso um gerenciador de sessão (uma sessão de usuário do systemd).</translation>
    </message>
    <message>
        <source>No reminder is set.</source>
        <translation>Nenhum lembrete está definido.</translation>
    </message>
    <message>
        <source>Export Prayer Journal</source>
        <translation>Exportar diário de oração</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|iCalendar file (*.ics)|*.ics</source>
        <translation>Arquivo CSV (*.csv)|*.csv|Arquivo iCalendar (*.ics)|*.ics</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rosary(ies)</source>
        <translation>
            <numerusform>%n rosário</numerusform>
            <numerusform>%n rosários</numerusform>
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
        <translation>Mistérios gozosos: %1</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries: %1</source>
        <translation>Mistérios dolorosos: %1</translation>
    </message>
    <message>
        <source>Glorious Mysteries: %1</source>
        <translation>Mistérios gloriosos: %1</translation>
    </message>
    <message>
        <source>Luminous Mysteries: %1</source>
        <translation>Mistérios luminosos: %1</translation>
    </message>
    <message>
        <source>Prolife novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena do Rosário pró-vida iniciada em %1: rezados os dias %2 de 9</translation>
    </message>
    <message>
        <source>Chaplet novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena do Terço da Divina Misericórdia iniciada em %1: rezados os dias %2 de 9</translation>
    </message>
    <message>
        <source>Normal novena begun %1: days %2 of 9 prayed</source>
        <translation>Novena do Rosário normal iniciada em %1: rezados os dias %2 de 9</translation>
    </message>
</context>
<context>
    <name>rosary::frmMain</name>
    <message>
        <source>Rosary</source>
        <translation>Rosário</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Oração</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Mistério</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Rosary</source>
        <translation>&amp;Rosário</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Pr&amp;omises of the Rosary</source>
        <translation>Pr&amp;omessas do Rosário</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Imagens</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Works while Pray Aloud is on.</source>
        <translation>Funciona enquanto Rezar em voz alta está ativado.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Normal Rosary</source>
        <translation>Rosário &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Prolife Rosary</source>
        <translation>Rosário &amp;pró-vida</translation>
    </message>
    <message>
        <source>&amp;Chaplet of Divine Mercy</source>
        <translation>&amp;Terço da Divina Misericórdia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mistérios gozosos</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mistérios dolorosos</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mistérios gloriosos</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mistérios luminosos</translation>
    </message>
    <message>
        <source>Weekly Schedule with Luminous Mysteries</source>
        <translation>Calendário semanal com os mistérios luminosos</translation>
    </message>
    <message>
        <source>Novena</source>
        <translation>Novena</translation>
    </message>
    <message>
        <source>Edit Novena Intention</source>
        <translation>Editar a intenção da novena</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Próxima oração</translation>
    </message>
    <message>
        <source>Previous Prayer</source>
        <translation>Oração anterior</translation>
    </message>
    <message>
        <source>Fatima Prayer I</source>
        <translation>Oração de Fátima I</translation>
    </message>
    <message>
        <source>Fatima Prayer II</source>
        <translation>Oração de Fátima II</translation>
    </message>
    <message>
        <source>The Memorare</source>
        <translation>Lembrai-vos (Memorare)</translation>
    </message>
    <message>
        <source>Pray Aloud</source>
        <translation>Rezar em voz alta</translation>
    </message>
    <message>
        <source>Advance Automatically</source>
        <translation>Avançar automaticamente</translation>
    </message>
    <message>
        <source>Speech Settings...</source>
        <translation>Configurações de voz...</translation>
    </message>
    <message>
        <source>Enable Window 1</source>
        <translation>Ativar janela 1</translation>
    </message>
    <message>
        <source>Enable Window 2</source>
        <translation>Ativar janela 2</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Tamanho normal</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Contact author via Email</source>
        <translation>Contatar o autor por e-mail</translation>
    </message>
    <message>
        <source>Visit Vuridovur on the Web</source>
        <translation>Visitar Vuridovur na web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>You are at the first prayer of the Rosary.  Press ENTER (or Ctrl-N) to go to the next prayer.   Press ESC to exit this program.</source>
        <translation>Você está na primeira oração do Rosário.  Pressione ENTER (ou Ctrl-N) para ir à próxima oração.   Pressione ESC para sair do programa.</translation>
    </message>
    <message>
        <source>Ruvovodi For Windows 95/98, v.6.0</source>
        <translation>Ruvovodi para Windows 95/98, v.6.0</translation>
    </message>
    <message>
        <source>Prayer Language</source>
        <translation>Idioma das orações</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>The speech engine has no voice for the prayer language (%1): the prayers are read in the voice chosen here.</source>
        <translation>O mecanismo de voz não tem voz para o idioma das orações (%1): as orações são lidas com a voz escolhida aqui.</translation>
    </message>
    <message>
        <source>Unable to launch Email application

%1</source>
        <translation>Não foi possível abrir o programa de e-mail

%1</translation>
    </message>
    <message>
        <source>Unable to launch Web Browser application

%1</source>
        <translation>Não foi possível abrir o navegador

%1</translation>
    </message>
    <message>
        <source>Ruvovodi v6.0

The help file is in English.</source>
        <translation>Ruvovodi v6.0

O arquivo de ajuda está em inglês.</translation>
    </message>
    <message>
        <source>Show Novena Window</source>
        <translation>Mostrar a janela da novena</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diário de oração</translation>
    </message>
    <message>
        <source>Show Progress</source>
        <translation>Mostrar o progresso</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Próxima imagem</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Our Lady of Mt. Carmel, pray for us!</source>
        <translation>Nossa Senhora do Carmo, rogai por nós!</translation>
    </message>
    <message>
        <source>Our Lady of Fatima, pray for us!</source>
        <translation>Nossa Senhora de Fátima, rogai por nós!</translation>
    </message>
    <message>
        <source>Mary, you were crowned Queen of Heaven by Jesus.  Please pray for us in the hour of our need.</source>
        <translation>Maria, fostes coroada Rainha do Céu por Jesus.  Rogai por nós na hora da nossa necessidade.</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, we seek Thy intercession in our need!</source>
        <translation>Sagrado Coração de Jesus, buscamos vossa intercessão em nossa necessidade!</translation>
    </message>
    <message>
        <source>Sacred Heart of Jesus, the Supreme Manifestation of God&apos;s tender Mercy, we dedicate our lives to You!</source>
        <translation>Sagrado Coração de Jesus, suprema manifestação da terna Misericórdia de Deus, a Vós consagramos nossas vidas!</translation>
    </message>
    <message>
        <source>Immaculate Heart of Mary, Most Precious Virgin, we fly to you for your true aid!</source>
        <translation>Imaculado Coração de Maria, Virgem preciosíssima, recorremos a vós em busca do vosso verdadeiro auxílio!</translation>
    </message>
    <message>
        <source>Nuestra Señora de Guadalupe, ruega por nosotros peccadores.  Amen.</source>
        <translation>Nossa Senhora de Guadalupe, rogai por nós pecadores.  Amém.</translation>
    </message>
    <message>
        <source>St. Michael the Archangel, defend us in battle; be our safeguard against the wickedness and snares of the devil. May God rebuke him, we humbly pray. And do you, O prince of the heavenly host, by the power of God, cast into Hell Satan and all the evil spirits who prowl about the world seeking the ruin of souls. Amen</source>
        <translation>São Miguel Arcanjo, defendei-nos no combate; sede o nosso refúgio contra as maldades e ciladas do demônio. Ordene-lhe Deus, instantemente o pedimos; e vós, Príncipe da milícia celeste, pela virtude divina, precipitai no inferno a satanás e aos outros espíritos malignos que andam pelo mundo para perder as almas. Amém</translation>
    </message>
    <message>
        <source>Pray the Rosary Daily!</source>
        <translation>Reze o Rosário todos os dias!</translation>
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
        <translation>As quinze promessas de Maria aos cristãos que rezam o Rosário</translation>
    </message>
    <message>
        <source>The Fifteen Promises of Mary to</source>
        <translation>As quinze promessas de Maria aos</translation>
    </message>
    <message>
        <source>Christians Who Recite the Rosary:</source>
        <translation>cristãos que rezam o Rosário:</translation>
    </message>
    <message>
        <source>Whoever shall faithfully serve me by the recitation of the Rosary shall receive signal graces.</source>
        <translation>Quem me servir fielmente pela recitação do Rosário receberá graças especiais.</translation>
    </message>
    <message>
        <source>I promise my special protection and the greatest graces to all those who shall recite the Rosary.</source>
        <translation>Prometo a minha proteção especial e as maiores graças a todos os que rezarem o Rosário.</translation>
    </message>
    <message>
        <source>The Rosary shall be a powerful armor against hell; it will destroy vice, decrease sin, and defeat heresies.</source>
        <translation>O Rosário será uma arma poderosa contra o inferno; destruirá o vício, diminuirá o pecado e vencerá as heresias.</translation>
    </message>
    <message>
        <source>It will cause virtue and good works to flourish; it will obtain for souls the abundant mercy of God; it will withdraw the hearts of men from the love of the world and its vanities, and will lift them to the desire of eternal things. Oh, that souls would sanctify themselves by this means.</source>
        <translation>Fará florescer a virtude e as boas obras; obterá para as almas a abundante misericórdia de Deus; afastará os corações dos homens do amor do mundo e de suas vaidades e os elevará ao desejo das coisas eternas. Oh, se as almas se santificassem por este meio!</translation>
    </message>
    <message>
        <source>The soul which recommends itself to me by the recitation of the Rosary shall not perish.</source>
        <translation>A alma que se recomendar a mim pela recitação do Rosário não perecerá.</translation>
    </message>
    <message>
        <source>Whoever shall recite the Rosary devoutly, applying himself to the consideration of its sacred mysteries, shall never be conquered by misfortune. God will not chastise him in His justice; he shall not perish by an unprovided death; if he be just, he shall remain in the grace of God and become worthy of eternal life.</source>
        <translation>Quem rezar o Rosário devotamente, aplicando-se à consideração de seus sagrados mistérios, nunca será vencido pela desgraça. Deus não o castigará em sua justiça; não morrerá de morte imprevista; se for justo, permanecerá na graça de Deus e se tornará digno da vida eterna.</translation>
    </message>
    <message>
        <source>Whoever shall have a true devotion for the Rosary shall not die without the sacraments of the Church.</source>
        <translation>Quem tiver verdadeira devoção ao Rosário não morrerá sem os sacramentos da Igreja.</translation>
    </message>
    <message>
        <source>Those who are faithful to recite the Rosary shall have during their life and at their death the light of God and the plenitude of His graces; at the moment of death they shall participate in the merits of the saints in paradise.</source>
        <translation>Os que forem fiéis em rezar o Rosário terão durante a vida e na morte a luz de Deus e a plenitude de suas graças; no momento da morte participarão dos méritos dos santos no paraíso.</translation>
    </message>
    <message>
        <source>I shall deliver from purgatory those who have been devoted to the Rosary.</source>
        <translation>Livrarei do purgatório os que tiverem sido devotos do Rosário.</translation>
    </message>
    <message>
        <source>The faithful children of the Rosary shall merit a high degree of glory in heaven.</source>
        <translation>Os fiéis filhos do Rosário merecerão um alto grau de glória no céu.</translation>
    </message>
    <message>
        <source>You shall obtain all you ask of me by the recitation of the Rosary.</source>
        <translation>Obtereis tudo o que me pedirdes pela recitação do Rosário.</translation>
    </message>
    <message>
        <source>All those who propagate the holy Rosary shall be aided by me in their necessities.</source>
        <translation>Todos os que propagarem o santo Rosário serão socorridos por mim em suas necessidades.</translation>
    </message>
    <message>
        <source>I have obtained from my Divine Son that all the advocates of the Rosary shall have for intercessors the entire celestial court during their life and at the hour of death.</source>
        <translation>Obtive de meu divino Filho que todos os devotos do Rosário tenham por intercessores toda a corte celeste durante a vida e na hora da morte.</translation>
    </message>
    <message>
        <source>All who recite the Rosary are my sons, and brothers of my only Son, Jesus Christ.</source>
        <translation>Todos os que rezam o Rosário são meus filhos e irmãos de meu único Filho, Jesus Cristo.</translation>
    </message>
    <message>
        <source>Devotion of my Rosary is a great sign of predestination.</source>
        <translation>A devoção ao meu Rosário é um grande sinal de predestinação.</translation>
    </message>
    <message>
        <source>Given by Our Lady to Saint Dominic and Blessed Alan de la Roche</source>
        <translation>Dadas por Nossa Senhora a São Domingos e ao Beato Alano de la Roche</translation>
    </message>
    <message>
        <source>Imprimatur: Patrick J. Hayes, D.D., Archbishop of New York</source>
        <translation>Imprimatur: Patrick J. Hayes, D.D., arcebispo de Nova York</translation>
    </message>
    <message>
        <source>Promises</source>
        <translation>Promessas</translation>
    </message>
</context>
<context>
    <name>rosary::frmSpeech</name>
    <message>
        <source>Speech Settings</source>
        <translation>Configurações de voz</translation>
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
        <translation>Pausa antes da próxima oração</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Voz:</translation>
    </message>
    <message>
        <source>&amp;Pace (slower - faster):</source>
        <translation>&amp;Ritmo (mais lento - mais rápido):</translation>
    </message>
    <message>
        <source>Pause &amp;before the next prayer:</source>
        <translation>Pausa &amp;antes da próxima oração:</translation>
    </message>
    <message>
        <source>The engine&apos;s own voice</source>
        <translation>A voz própria do mecanismo</translation>
    </message>
</context>
<context>
    <name>rosary::frmState</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Começar</translation>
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
        <translation>Pró-vida</translation>
    </message>
    <message>
        <source>Chaplet of Divine Mercy</source>
        <translation>Terço da Divina Misericórdia</translation>
    </message>
    <message>
        <source>Novena Type</source>
        <translation>Tipo de novena</translation>
    </message>
</context>
</TS>
