<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>rosary::CompanionTextWindow</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
</context>
<context>
    <name>rosary::frmPromises</name>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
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
</context>
</TS>
