<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CardWords</name>
    <message>
        <location filename="../src/document/CardWords.cpp" line="+21"/>
        <source>To Radio</source>
        <comment>before the call sign</comment>
        <extracomment>Before the other station&apos;s call sign, large, at the top of a card or label.</extracomment>
        <translation>Do stacji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirming QSO with</source>
        <comment>grid caption</comment>
        <extracomment>The caption over the other station&apos;s call sign, first column of the QSO grid.</extracomment>
        <translation>Potwierdzam QSO z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirming QSO with your station on</source>
        <comment>before the contact&apos;s date</comment>
        <extracomment>A line over the contact&apos;s date, time, frequency and mode.</extracomment>
        <translation>Potwierdzam QSO z Twoją stacją w dniu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>caption of the date</comment>
        <extracomment>Caption of the column of the contact&apos;s date.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <comment>caption</comment>
        <extracomment>Caption of the column of the frequency (in MHz).</extracomment>
        <translation variants="yes">
            <lengthvariant>Częstotliwość</lengthvariant>
            <lengthvariant>Częst.</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <comment>caption of the operating mode</comment>
        <extracomment>Caption of the column of the mode (SSB, CW, FT8).</extracomment>
        <translation>Emisja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Locator</source>
        <comment>caption</comment>
        <extracomment>Before the station&apos;s Maidenhead locator (JO62qm).</extracomment>
        <translation>Lokator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CQ zone</source>
        <comment>caption</comment>
        <translation>Strefa CQ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ITU zone</source>
        <comment>caption</comment>
        <translation>Strefa ITU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country</source>
        <comment>caption</comment>
        <extracomment>Before the station&apos;s country.</extracomment>
        <translation>Kraj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Radio Amateur Station</source>
        <comment>heading</comment>
        <extracomment>Over the station&apos;s name and town.</extracomment>
        <translation>Stacja krótkofalarska</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>73 and good DX!</source>
        <comment>greeting</comment>
        <translation>73 i powodzenia w DX!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks for the contacts!</source>
        <comment>greeting</comment>
        <translation>Dziękuję za łączności!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thanks for the QSO, 73 de</source>
        <comment>before the call sign</comment>
        <extracomment>Followed by the station&apos;s call sign.</extracomment>
        <translation>Dziękuję za QSO, 73 de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tnx for the QSO, 73 de</source>
        <comment>before the call sign</comment>
        <extracomment>Followed by the station&apos;s call sign; &quot;Tnx&quot; is the operators&apos; short &quot;thanks&quot;.</extracomment>
        <translation>Dzięki za QSO, 73 de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tnx for the QSOs, 73 de</source>
        <comment>before the call sign</comment>
        <extracomment>Followed by the station&apos;s call sign; a label of three contacts.</extracomment>
        <translation>Dzięki za QSO, 73 de</translation>
    </message>
</context>
</TS>
