<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardWords</name>
    <message>
        <location filename="../src/document/CardWords.cpp" line="+21"/>
        <source>To Radio</source>
        <comment>before the call sign</comment>
        <extracomment>Before the other station&apos;s call sign, large, at the top of a card or label.</extracomment>
        <translation>A la estación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirming QSO with</source>
        <comment>grid caption</comment>
        <extracomment>The caption over the other station&apos;s call sign, first column of the QSO grid.</extracomment>
        <translation>Confirmando QSO con</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirming QSO with your station on</source>
        <comment>before the contact&apos;s date</comment>
        <extracomment>A line over the contact&apos;s date, time, frequency and mode.</extracomment>
        <translation>Confirmando QSO con su estación el</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>caption of the date</comment>
        <extracomment>Caption of the column of the contact&apos;s date.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <comment>caption</comment>
        <extracomment>Caption of the column of the frequency (in MHz).</extracomment>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <comment>caption of the operating mode</comment>
        <extracomment>Caption of the column of the mode (SSB, CW, FT8).</extracomment>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Locator</source>
        <comment>caption</comment>
        <extracomment>Before the station&apos;s Maidenhead locator (JO62qm).</extracomment>
        <translation>Locator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CQ zone</source>
        <comment>caption</comment>
        <translation>Zona CQ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ITU zone</source>
        <comment>caption</comment>
        <translation>Zona ITU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country</source>
        <comment>caption</comment>
        <extracomment>Before the station&apos;s country.</extracomment>
        <translation>País</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Radio Amateur Station</source>
        <comment>heading</comment>
        <extracomment>Over the station&apos;s name and town.</extracomment>
        <translation>Estación de radioaficionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>73 and good DX!</source>
        <comment>greeting</comment>
        <translation>¡73 y buen DX!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks for the contacts!</source>
        <comment>greeting</comment>
        <translation>¡Gracias por los contactos!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thanks for the QSO, 73 de</source>
        <comment>before the call sign</comment>
        <extracomment>Followed by the station&apos;s call sign.</extracomment>
        <translation>Gracias por el QSO, 73 de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tnx for the QSO, 73 de</source>
        <comment>before the call sign</comment>
        <extracomment>Followed by the station&apos;s call sign; &quot;Tnx&quot; is the operators&apos; short &quot;thanks&quot;.</extracomment>
        <translation>Gracias por el QSO, 73 de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tnx for the QSOs, 73 de</source>
        <comment>before the call sign</comment>
        <extracomment>Followed by the station&apos;s call sign; a label of three contacts.</extracomment>
        <translation>Gracias por los QSO, 73 de</translation>
    </message>
</context>
</TS>
