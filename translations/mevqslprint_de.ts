<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdifLoad</name>
    <message>
        <location filename="../src/qso/AdifLoad.cpp" line="+12"/>
        <source>1 QSO</source>
        <translation>1 QSO</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSOs</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loaded %1 from %2</source>
        <translation>%1 aus %2 geladen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded %1 of the %2 in %3, %4 loaded already</source>
        <translation>%1 der %2 aus %3 geladen, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 was</source>
        <translation>1 war bereits geladen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n were</source>
        <translation>
            <numerusform>%n war bereits geladen</numerusform>
            <numerusform>%n waren bereits geladen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (%1 in the list)</source>
        <translation> (%1 in der Liste)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ready to Print QSLs.</source>
        <translation>Bereit zum Drucken der QSLs.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error reading ADIF file
</source>
        <translation>Fehler beim Lesen der ADIF-Datei
</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <location filename="../src/app/ApplicationMenu.cpp" line="+101"/>
        <source>Recent Designs</source>
        <translation>Zuletzt verwendete Entwürfe</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../src/platform/Archive.cpp" line="+74"/>
        <source>Unexpected end of file while reading %1</source>
        <translation>Unerwartetes Dateiende beim Lesen %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>a string length</source>
        <translation>einer Zeichenkettenlänge</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>a data block</source>
        <translation>eines Datenblocks</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Negative data length %1</source>
        <translation>Negative Datenlänge %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>String length %1 runs past the end of the file</source>
        <translation>Die Zeichenkettenlänge %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>a string</source>
        <translation>einer Zeichenkette</translation>
    </message>
    <message>
        <location filename="../src/platform/Archive.h" line="+56"/>
        <source>a 32-bit integer</source>
        <translation>einer 32-Bit-Ganzzahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a byte</source>
        <translation>eines Bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a flag</source>
        <translation>eines Flags</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a rectangle</source>
        <translation>eines Rechtecks</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+33"/>
        <source>%1, Version 1.0</source>
        <translation>%1, Version 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QSL cards from ADIF logs</source>
        <translation>QSL-Karten aus ADIF-Logs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <location filename="../src/canvas/ChildView.cpp" line="+277"/>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location filename="../src/canvas/ViewCommands.cpp" line="+53"/>
        <source>Space Across</source>
        <translation>Nebeneinander verteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space Down</source>
        <translation>Untereinander verteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same Width</source>
        <translation>Gleiche Breite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Height</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Size</source>
        <translation>Gleiche Größe</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Do you Really Wish to Delete it?</source>
        <translation>Möchten Sie das Element wirklich löschen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Center Horizontally</source>
        <translation>Waagerecht zentrieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center Vertically</source>
        <translation>Senkrecht zentrieren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Back Side</source>
        <translation>Rückseite hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the back side, with everything on it?</source>
        <translation>Die Rückseite mit allem, was darauf ist, entfernen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Back Side</source>
        <translation>Rückseite entfernen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Guide Picture Opacity</source>
        <translation>Deckkraft des Referenzbilds</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Picture</source>
        <translation>Referenzbild</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Guide Picture</source>
        <translation>Referenzbild entfernen</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/MainFrame.cpp" line="+101"/>
        <source>No QSOs loaded</source>
        <translation>Keine QSOs geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 QSO loaded</source>
        <translation>1 QSO geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 QSOs loaded</source>
        <translation>%1 QSOs geladen</translation>
    </message>
</context>
<context>
    <name>CMevQSLPrintApp</name>
    <message>
        <location filename="../src/app/MevQSLPrintApp.cpp" line="+65"/>
        <source>%1: design QSL cards, load an ADIF log and print one card for every contact.</source>
        <translation>%1: QSL-Karten entwerfen, ein ADIF-Log laden und für jeden Kontakt eine Karte drucken.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The design (.mevqsl) to open instead of the last one.</source>
        <translation>Der Entwurf (.mevqsl), der statt des letzten geöffnet werden soll.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Only one design can be opened at a time.</source>
        <translation>Es kann nur ein Entwurf gleichzeitig geöffnet werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The help page could not be written: %1.</source>
        <translation>Die Hilfeseite konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>MevQSLPrint will follow the system language (%1) when it starts again.</source>
        <translation>MevQSLPrint verwendet beim nächsten Start die Systemsprache (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MevQSLPrint will be in %1 when it starts again.</source>
        <translation>Beim nächsten Start erscheint MevQSLPrint in der Sprache %1.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../src/print/CalibrationPage.cpp" line="+74"/>
        <source>4 cards per page</source>
        <translation>4 Karten pro Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 card per page</source>
        <translation>1 Karte pro Seite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The print job could not be started.</source>
        <translation>Der Druckauftrag konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>Der Druck ist bei Seite %1 von %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>Der Druck ist fehlgeschlagen: Das Dokument konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Calibration page, back, %1.
Back offsets: %2 mm right, %3 mm down.</source>
        <translation>Kalibrierseite, Rückseite, %1.
Rückseitenversatz: %2 mm nach rechts, %3 mm nach unten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Held against the light, each outline of this side should lie on its outline of the front. One printed some millimetres too far right or down on this side needs that much less back offset; too far left or up, that much more. Then print this page again.</source>
        <translation>Gegen das Licht gehalten, sollte jeder Umriss dieser Seite auf seinem Umriss der Vorderseite liegen. Ein Umriss, der auf dieser Seite einige Millimeter zu weit rechts oder unten gedruckt ist, braucht um so viel weniger Rückseitenversatz; zu weit links oder oben, um so viel mehr. Drucken Sie diese Seite dann erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Calibration page, %1.
Printer offsets: %2 mm right, %3 mm down.</source>
        <translation>Kalibrierseite, %1.
Druckerversatz: %2 mm nach rechts, %3 mm nach unten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The scales count millimetres from each card&apos;s top left corner. An outline printed some millimetres too far right or down on the card stock needs that much less offset; too far left or up, that much more. Then print this page again.</source>
        <translation>Die Skalen zählen Millimeter ab der linken oberen Ecke jeder Karte. Ein Umriss, der einige Millimeter zu weit rechts oder unten auf das Papier gedruckt ist, braucht um so viel weniger Versatz; zu weit links oder oben, um so viel mehr. Drucken Sie diese Seite dann erneut.</translation>
    </message>
</context>
<context>
    <name>CardCheckDialog</name>
    <message>
        <location filename="../src/ui/printing/CardCheckDialog.cpp" line="+23"/>
        <source>Check Before Printing</source>
        <translation>Prüfung vor dem Drucken</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A value that does not fit its field is cut off on the card, even where the field shrinks to fit.</source>
        <translation>Ein Wert, der nicht in sein Feld passt, wird auf der Karte abgeschnitten, auch wenn das Feld den Text passend verkleinert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An empty field leaves a gap on the card, and a line of a text whose fields are all empty is left out.</source>
        <translation>Ein leeres Feld hinterlässt eine Lücke auf der Karte, und eine Textzeile, deren Felder alle leer sind, wird ausgelassen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a card and Show it to see it on the canvas.</source>
        <translation>Wählen Sie eine Karte und klicken Sie auf „Anzeigen“, um sie auf der Zeichenfläche zu sehen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, back</source>
        <translation>%1, Rückseite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Show</source>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1 card cuts a value</source>
        <translation>1 Karte schneidet einen Wert ab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards cut a value</source>
        <translation>%1 Karten schneiden einen Wert ab</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 card has an empty field</source>
        <translation>1 Karte hat ein leeres Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards have an empty field</source>
        <translation>%1 Karten haben ein leeres Feld</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <location filename="../src/document/CardExport.cpp" line="+68"/>
        <source>%1 is no picture name: a card is exported as .bmp, .jpg or .png</source>
        <translation>%1 ist kein Bildname: Eine Karte wird als .bmp, .jpg oder .png exportiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is nothing on the card to export</source>
        <translation>Auf der Karte ist nichts zu exportieren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be written as %1: %2.</source>
        <translation>Das Bild konnte nicht als %1 geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>CardFace</name>
    <message>
        <location filename="../src/document/CardFace.cpp" line="+37"/>
        <source>%1 × %2 mm to %3 × %3 mm</source>
        <translation>%1 × %2 mm bis %3 × %3 mm</translation>
    </message>
</context>
<context>
    <name>CardStockFile</name>
    <message>
        <location filename="../src/print/CardStockFile.cpp" line="+77"/>
        <source>the page is a paper&apos;s name (A4, Letter, A4 landscape) or W x H in millimetres</source>
        <translation>page ist ein Papiername (A4, Letter, A4 landscape) oder B x H in Millimetern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the kind is loose paper, card sheet, label sheet or roll</source>
        <translation>kind ist loose paper, card sheet, label sheet oder roll</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>turned is yes or no</source>
        <translation>turned ist yes oder no</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the grid is COLUMNS x ROWS, whole numbers</source>
        <translation>grid ist SPALTEN x ZEILEN, ganze Zahlen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is none of page, cell, grid, margin, pitch, turned and kind</source>
        <translation>„%1“ ist keiner der Schlüssel page, cell, grid, margin, pitch, turned und kind</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 is two numbers of millimetres, as 90 x 140</source>
        <translation>%1 sind zwei Zahlen in Millimetern, etwa 90 x 140</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the stock &quot;%1&quot; needs its page and cell</source>
        <translation>die Papiersorte „%1“ braucht page und cell</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another stock is named &quot;%1&quot; already</source>
        <translation>eine andere Papiersorte heißt bereits „%1“</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a stock starts with its name in brackets, as [My cards]</source>
        <translation>eine Papiersorte beginnt mit ihrem Namen in eckigen Klammern, etwa [Meine Karten]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a line is KEY = VALUE, a [name] or a # comment</source>
        <translation>eine Zeile ist SCHLÜSSEL = WERT, ein [Name] oder ein # Kommentar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a setting comes after its stock&apos;s [name]</source>
        <translation>eine Einstellung steht nach dem [Namen] ihrer Papiersorte</translation>
    </message>
</context>
<context>
    <name>CardStockList</name>
    <message>
        <location filename="../src/print/CardStockList.cpp" line="+76"/>
        <source>the file that could not be read could not be kept as %1 (%2), so it is left as it is</source>
        <translation>die Datei, die nicht gelesen werden konnte, konnte nicht als %1 aufbewahrt werden (%2), daher bleibt sie unverändert</translation>
    </message>
</context>
<context>
    <name>CardStocks</name>
    <message>
        <location filename="../src/print/CardStocks.cpp" line="+166"/>
        <source>A card stock needs a name.</source>
        <translation>Eine Papiersorte braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A card stock&apos;s name holds the control character U+%1: tabs, line breaks and the like would break the lists of stocks.</source>
        <translation>Der Name einer Papiersorte enthält das Steuerzeichen U+%1: Tabulatoren, Zeilenumbrüche und Ähnliches würden die Listen der Papiersorten zerstören.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Die Papiersorte „%1“: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page needs a width and a height above 0 mm.</source>
        <translation>die Seite braucht eine Breite und eine Höhe über 0 mm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page is at most %1 mm wide and high.</source>
        <translation>die Seite ist höchstens %1 mm breit und hoch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells need a width and a height above 0 mm.</source>
        <translation>die Zellen brauchen eine Breite und eine Höhe über 0 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cells of %1 are too small for a card, which is at least %2 mm on its short side.</source>
        <translation>Zellen von %1 sind zu klein für eine Karte, die an ihrer kurzen Seite mindestens %2 mm misst.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is at least one column and one row of cells.</source>
        <translation>nötig sind mindestens eine Spalte und eine Zeile von Zellen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cells are more than the %2 a page may have.</source>
        <translation>%1 Zellen sind mehr als die %2, die eine Seite haben darf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the margins are 0 mm or more.</source>
        <translation>die Ränder müssen 0 mm oder mehr betragen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pitch is less than the cell, so the cells lie over one another.</source>
        <translation>das Rastermaß ist kleiner als die Zelle, daher liegen die Zellen übereinander.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the cells reach %1 by %2 mm, beyond the page of %3.</source>
        <translation>die Zellen reichen bis %1 × %2 mm, über die Seite von %3 hinaus.</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <location filename="../src/cli/CliCheck.cpp" line="+18"/>
        <source>card %1 back</source>
        <translation>Karte %1 (Rückseite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is cut</source>
        <translation>%1 wird abgeschnitten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cards checked: %2 cut a value, %3 have an empty field</source>
        <translation>%1 Karten geprüft: %2 schneiden einen Wert ab, %3 haben ein leeres Feld</translation>
    </message>
    <message>
        <location filename="../src/cli/CliDesign.cpp" line="+19"/>
        <source>cannot open: </source>
        <translation>kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot read: </source>
        <translation>kann nicht gelesen werden: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: left out %2</source>
        <translation>%1: ausgelassen wurde %2</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../src/cli/CliPrint.cpp" line="+301"/>
        <source>%1: has no back side</source>
        <translation>%1: hat keine Rückseite</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: cannot make the picture</source>
        <translation>%1: das Bild kann nicht erzeugt werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <location filename="../src/cli/CliNew.cpp" line="+44"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliExport.cpp" line="+20"/>
        <source>export: jpeg (the default) or png.</source>
        <translation>export: jpeg (Standard) oder png.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: the JPEG quality, 1 to 100 (default 90).</source>
        <translation>export: die JPEG-Qualität, 1 bis 100 (Standard 90).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>export: the pictures&apos; file names, log fields in braces (default %1).</source>
        <translation>export: die Dateinamen der Bilder, Logfelder in geschweiften Klammern (Standard %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export: cards drawn at once, 1 to %1 (default: one per core), no more than memory allows at the dpi.</source>
        <translation>export: gleichzeitig gezeichnete Karten, 1 bis %1 (Standard: eine pro Kern), nicht mehr, als der Speicher bei der dpi-Zahl erlaubt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export with --format png: the card&apos;s paper is transparent.</source>
        <translation>export mit --format png: Das Papier der Karte ist transparent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: replace pictures of the same names already in the folder.</source>
        <translation>export: Bilder gleichen Namens, die schon im Ordner sind, ersetzen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: no line for every picture written.</source>
        <translation>export: keine Zeile für jedes geschriebene Bild.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>export with --sides both: one picture of each card, its back to the right of its front.</source>
        <translation>export mit --sides both: ein Bild jeder Karte, ihre Rückseite rechts neben ihrer Vorderseite.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the format is jpeg or png.</source>
        <translation>das Format ist jpeg oder png.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi of export is a whole number from 72 to 600.</source>
        <translation>der dpi-Wert von export ist eine ganze Zahl von 72 bis 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the quality is for JPEG pictures, a whole number from 1 to 100.</source>
        <translation>die Qualität gilt für JPEG-Bilder und ist eine ganze Zahl von 1 bis 100.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the jobs are a whole number from 1 to %1.</source>
        <translation>jobs ist eine ganze Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--transparent is for PNG pictures.</source>
        <translation>--transparent gilt für PNG-Bilder.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>warning: no contact has the field %1, so that part of every picture&apos;s name stays empty</source>
        <translation>Warnung: Kein Kontakt hat das Feld %1, daher bleibt dieser Teil jedes Bildnamens leer</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: %n of the pictures exist already; give --replace to replace them</source>
        <translation>
            <numerusform>%1: %n der Bilder ist bereits vorhanden; geben Sie --replace an, um es zu ersetzen</numerusform>
            <numerusform>%1: %n der Bilder sind bereits vorhanden; geben Sie --replace an, um sie zu ersetzen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/CliNew.cpp" line="-10"/>
        <source>%1: is there already; new writes only a new file</source>
        <translation>%1: ist bereits vorhanden; new schreibt nur eine neue Datei</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New design %1: face %2</source>
        <translation>Neuer Entwurf %1: Format %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPrint.cpp" line="-253"/>
        <source>print, export: only contacts whose QSL_SENT is not Y.</source>
        <translation>print, export: nur Kontakte, deren QSL_SENT nicht Y ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print, export: the contacts&apos; order: log (as in the log, the default), call (by call sign) or bureau (by the call&apos;s prefix, then call, then date; by the QSL manager&apos;s call where QSL_VIA names one).</source>
        <translation>print, export: die Reihenfolge der Kontakte: log (wie im Log, Standard), call (nach Rufzeichen) oder bureau (nach dem Präfix des Rufzeichens, dann Rufzeichen, dann Datum; nach dem Rufzeichen des QSL-Managers, wo QSL_VIA einen nennt).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: the first card&apos;s position on the first page, from 1 to the stock&apos;s cards a page (on A4 1 to 4: left top, right top, left bottom, right bottom; default 1), for a sheet already partly used.</source>
        <translation>print: die Position der ersten Karte auf der ersten Seite, von 1 bis zur Kartenzahl pro Seite der Papiersorte (auf A4 1 bis 4: links oben, rechts oben, links unten, rechts unten; Standard 1), für einen schon teilweise benutzten Bogen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: 4up, four cards to an A4 page (the default), or 1up, one to a postcard page of 140 by 90 mm; the same as --stock with those stocks.</source>
        <translation>print: 4up, vier Karten auf einer A4-Seite (Standard), oder 1up, eine auf einer Postkartenseite von 140 x 90 mm; dasselbe wie --stock mit diesen Papiersorten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: moves everything printed X millimetres right and Y down (negative: left and up), each from -25 to 25.</source>
        <translation>print: verschiebt alles Gedruckte um X Millimeter nach rechts und Y nach unten (negativ: nach links und oben), jeweils von -25 bis 25.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: up to N consecutive contacts with one station share a card, 1 to 6, as far as the design has contact rows (default 1).</source>
        <translation>print, export: bis zu N aufeinanderfolgende Kontakte mit einer Station teilen sich eine Karte, 1 bis 6, soweit der Entwurf Kontaktzeilen hat (Standard 1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: also write the contacts to this new ADIF file with QSL_SENT Y, QSL_SENT_DATE of today and QSL_SENT_VIA as --sent-via says, for the logger to import.</source>
        <translation>print, export: die Kontakte außerdem in diese neue ADIF-Datei schreiben, mit QSL_SENT Y, QSL_SENT_DATE von heute und QSL_SENT_VIA nach --sent-via, zum Import in das Logprogramm.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export with --mark-sent: how the cards went out, B (the bureau, the default of print), D (direct), M (a QSL manager) or E (electronic, the default of export).</source>
        <translation>print, export mit --mark-sent: wie die Karten verschickt wurden, B (via Büro, Standard von print), D (direkt), M (über einen QSL-Manager) oder E (elektronisch, Standard von export).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: the last page gets only the cards of the contacts; without it, its positions that no contact fills get blank cards (the design with empty QSO fields).</source>
        <translation>print: Die letzte Seite erhält nur die Karten der Kontakte; ohne diese Option erhalten ihre Positionen, die kein Kontakt füllt, leere Karten (den Entwurf mit leeren QSO-Feldern).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print: the card stock by name, built-in, of your own or a label product of the gLabels database, as &quot;Avery L7160&quot; (see the stocks command); the PDF gets its paper size, and its cells must take the design&apos;s face. Cards on label sheets, card sheets and rolls always print at full size. new: a design of the stock&apos;s label.</source>
        <translation>print: die Papiersorte nach Namen, mitgeliefert, eigene oder ein Etikettenprodukt der gLabels-Datenbank, etwa &quot;Avery L7160&quot; (siehe den Befehl stocks); die PDF-Datei erhält ihr Papierformat, und ihre Zellen müssen das Format des Entwurfs aufnehmen. Karten auf Etikettenbögen, Kartenbögen und Rollen werden immer in voller Größe gedruckt. new: ein Entwurf in der Größe des Etiketts der Papiersorte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print: cards on loose paper whose cells reach into the PDF&apos;s 5 mm border keep their full size; without it, every card of the page is made smaller by one factor until all lie within.</source>
        <translation>print: Karten auf losem Papier, deren Zellen in den 5-mm-Rand der PDF-Datei reichen, behalten ihre volle Größe; ohne diese Option wird jede Karte der Seite um denselben Faktor verkleinert, bis alle innerhalb liegen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: the cards&apos; sides, front (the default), back (print: the backs alone where the fronts go, onto cards whose fronts came printed; the default of a design with nothing on its front) or both (export: a picture of each side, NAME_front and NAME_back).</source>
        <translation>print, export: die Seiten der Karten, front (Standard), back (print: nur die Rückseiten, an der Stelle der Vorderseiten, auf Karten mit vorgedruckter Vorderseite; Standard bei einem Entwurf, der auf der Vorderseite nichts hat) oder both (export: ein Bild jeder Seite, NAME_front und NAME_back).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print with --sides both: long or short (the default long), the edge a printer printing both sides turns its sheets over about, each front page followed by its back; or manual, all fronts, then all backs from the last sheet to the first, for a printer putting its sheets face down, the pile put back turned over about its long edge.</source>
        <translation>print mit --sides both: long oder short (Standard long), die Kante, um die ein beidseitig druckender Drucker seine Bögen wendet, jede Vorderseite gefolgt von ihrer Rückseite; oder manual, alle Vorderseiten, dann alle Rückseiten vom letzten Bogen bis zum ersten, für einen Drucker, der seine Bögen mit der Druckseite nach unten ablegt, wobei der Stapel um seine lange Kante gewendet wieder eingelegt wird.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print with --sides both: moves everything on the backs X millimetres right and Y down as seen on the back, each from -25 to 25.</source>
        <translation>print mit --sides both: verschiebt alles auf den Rückseiten um X Millimeter nach rechts und Y nach unten, von der Rückseite aus gesehen, jeweils von -25 bis 25.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--%1 chooses among the contacts of a log; give the log.</source>
        <translation>--%1 wählt unter den Kontakten eines Logs aus; geben Sie das Log an.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the sort order is log, call or bureau.</source>
        <translation>die Sortierung ist log, call oder bureau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stock and --layout both choose the stock; give one.</source>
        <translation>--stock und --layout wählen beide die Papiersorte; geben Sie nur eine an.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the layout is 4up or 1up.</source>
        <translation>das Layout ist 4up oder 1up.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the start position is a whole number from 1 to %1.</source>
        <translation>die Startposition ist eine ganze Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a page of one card has no other start position than 1.</source>
        <translation>eine Seite mit einer Karte hat keine andere Startposition als 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>der Versatz ist X,Y in Millimetern, jeweils von -%1 bis %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the group is a whole number from 1 to %1.</source>
        <translation>die Gruppe ist eine ganze Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--mark-sent names the file to write.</source>
        <translation>--mark-sent nennt die zu schreibende Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--sent-via says how the cards marked as sent went out; give --mark-sent.</source>
        <translation>--sent-via gibt an, wie die als gesendet markierten Karten verschickt wurden; geben Sie --mark-sent an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the route of --sent-via is B, D, M or E.</source>
        <translation>der Versandweg von --sent-via ist B, D, M oder E.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the sides are front, back or both.</source>
        <translation>die Seiten sind front, back oder both.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 is for printing both sides; give --sides both.</source>
        <translation>--%1 gilt für beidseitigen Druck; geben Sie --sides both an.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the duplex is long, short or manual.</source>
        <translation>duplex ist long, short oder manual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>der Rückseitenversatz ist X,Y in Millimetern, jeweils von -%1 bis %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the label product &quot;%1&quot; is not offered: %2.</source>
        <translation>das Etikettenprodukt „%1“ wird nicht angeboten: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no built-in stock is named &quot;%1&quot;, and your stocks cannot be read: %2</source>
        <translation>keine mitgelieferte Papiersorte heißt „%1“, und Ihre Papiersorten können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no stock is named &quot;%1&quot;; the stocks command lists them.</source>
        <translation>keine Papiersorte heißt „%1“; der Befehl stocks listet sie auf.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds no contacts to print</source>
        <translation>%1: enthält keine Kontakte zum Drucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: is the log being printed; the contacts marked as sent go to a new file</source>
        <translation>%1: ist das gedruckte Log; die als gesendet markierten Kontakte kommen in eine neue Datei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: every card was sent already, nothing to print</source>
        <translation>%1: jede Karte wurde bereits gesendet, nichts zu drucken</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: cannot be written, no contact was marked as sent: %2</source>
        <translation>%1: kann nicht geschrieben werden, kein Kontakt wurde als gesendet markiert: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Marked %n contacts as sent in %1</source>
        <translation>
            <numerusform>%n Kontakt in %1 als gesendet markiert</numerusform>
            <numerusform>%n Kontakte in %1 als gesendet markiert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Name the stock it prints on with --stock; stocks --search finds them.</source>
        <translation> Nennen Sie die Papiersorte, auf die gedruckt wird, mit --stock; stocks --search findet sie.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Printed %n blank cards on %1 into %2</source>
        <translation>
            <numerusform>%n leere Karte auf %1 in %2 gedruckt</numerusform>
            <numerusform>%n leere Karten auf %1 in %2 gedruckt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Printed %n cards on %1 into %2</source>
        <translation>
            <numerusform>%n Karte auf %1 in %2 gedruckt</numerusform>
            <numerusform>%n Karten auf %1 in %2 gedruckt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not offered: %2</source>
        <translation>%1 wird nicht angeboten: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+75"/>
        <source>Try &apos;mevqslprint-cli --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;mevqslprint-cli --help&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mev QSL Print&apos;s card work from a script; needs no display.

Commands:
  new OUT.mevqsl                  a new design, never over a file that is there: an
                                  empty label of --face WxH millimetres (20 x 10 to
                                  300 x 300) or of the label of --stock NAME, or a
                                  copy of the shipped template --template NAME
  dump DESIGN.mevqsl              the design&apos;s version, zoom, face (&quot;face card 140 x
                                  90 mm&quot;, &quot;face 63.5 x 38.1 mm&quot;) and element count,
                                  then every element with its type, class, rectangle
                                  and all of its settings (shrink to fit and the date
                                  style where it has them); a side&apos;s guide picture as
                                  a guide line before its elements, and a back side&apos;s
                                  elements after a line reading back
  render DESIGN.mevqsl OUT.png    the card as it prints, at the canvas&apos;s pixels (the
                                  card 550 by 350, a label 550 to 140 mm, times
                                  --zoom); with --dpi, at its printed size (the card
                                  140 by 90 mm: 1654 by 1063 pixels at 300 dpi, a
                                  label its own), as export writes it; with --qso,
                                  its QSO fields show one contact of the log; --side
                                  back draws the back side, and --guide the side&apos;s
                                  guide picture under its elements, as the canvas
                                  shows it
  resave DESIGN.mevqsl OUT.mevqsl reads the design and writes it back
  print DESIGN.mevqsl [LOG.adi] OUT.pdf
                                  a card for every contact of the log, four to an A4
                                  page or as the stock says, into a PDF file of the
                                  stock&apos;s paper; without a log, the design&apos;s
                                  page of blank cards. The print options choose the
                                  contacts and their order, where the cards go on the
                                  paper, whether blank cards fill the rest of the
                                  last page, and write the printed contacts as sent;
                                  --sides prints the backs alone (onto cards whose
                                  fronts came printed) or both sides, for a printer
                                  that prints both (a front page, then its back) or
                                  --duplex manual (all fronts, then all backs)
  stocks                          the card stocks --stock can name, built-in, your
                                  own and the label products of the gLabels
                                  database, each with its page, cells, cell size
                                  and kind (loose paper, card sheet, label sheet or
                                  roll); with --search, only those whose names hold
                                  every word of it
  export DESIGN.mevqsl LOG.adi FOLDER
                                  a picture file of every card, as printed, into the
                                  folder (JPEG at 300 dpi unless told otherwise), for
                                  e-mail and electronic QSL services; one line for
                                  every picture written; --sides back pictures the
                                  backs, --sides both each side into a file of its
                                  own (NAME_front, NAME_back) or, --side-by-side,
                                  both on one picture
  check DESIGN.mevqsl LOG.adi     every card of the log bound and measured as it will
                                  print: one line for each value that is cut even
                                  shrunk (&quot;card 3, DL1ABC: NAME &quot;...&quot; is cut&quot;) and
                                  each field left empty, then the counts
  adif LOG.adi                    the log&apos;s contacts as the cards will show them, one
                                  tab-separated line each
  fields LOG.adi                  the log&apos;s field names, each with the number of
                                  contacts that have a value for it: the names a log
                                  field on a card can show
  templates                       the templates shipped with the program, one a line:
                                  the name, the face and the design file&apos;s path,
                                  tab-separated

The station&apos;s details (--station) are an INI file with a [Station] group of the keys
Call, Name, City, Grid, CqZone, ItuZone, Country, QslRoute and Email; the card&apos;s log
fields STATION_CALLSIGN, MY_NAME, MY_CITY, MY_GRIDSQUARE, MY_CQ_ZONE, MY_ITU_ZONE,
MY_COUNTRY, MY_QSL_VIA and MY_EMAIL show them where the contact has no value, and so
do the fields of a card&apos;s texts ({MY_NAME}); the call sign is {MY_CALL}, and stands
where a text or text art of the design reads MYCALL.

Exit status: 0 when the command worked, 1 when a file cannot be read or written,
2 for a wrong command line, 3 when check found a value cut.</source>
        <translation>Die Kartenfunktionen von Mev QSL Print für Skripte; ohne Bildschirm.

Befehle:
  new OUT.mevqsl                  ein neuer Entwurf, nie über eine vorhandene
                                  Datei: ein leeres Etikett von --face WxH
                                  Millimetern (20 x 10 bis 300 x 300), eines in
                                  der Größe des Etiketts von --stock NAME oder
                                  eine Kopie der mitgelieferten Vorlage
                                  --template NAME
  dump DESIGN.mevqsl              Version, Zoom, Format (&quot;face card
                                  140 x 90 mm&quot;, &quot;face 63.5 x 38.1 mm&quot;) und
                                  Elementanzahl des Entwurfs, dann jedes Element
                                  mit Typ, Klasse, Rechteck und allen
                                  Einstellungen (passend verkleinern und
                                  Datumsformat, wo es sie hat); das Referenzbild
                                  einer Seite als Zeile guide vor ihren
                                  Elementen und die Elemente einer Rückseite
                                  nach einer Zeile back
  render DESIGN.mevqsl OUT.png    die Karte, wie sie gedruckt wird, in den
                                  Pixeln der Zeichenfläche (die Karte 550 x 350,
                                  ein Etikett 550 Pixel je 140 mm, mal --zoom);
                                  mit --dpi in Druckgröße (die Karte
                                  140 x 90 mm: 1654 x 1063 Pixel bei 300 dpi,
                                  ein Etikett in seiner eigenen), wie export sie
                                  schreibt; mit --qso zeigen ihre QSO-Felder
                                  einen Kontakt des Logs; --side back zeichnet
                                  die Rückseite und --guide das Referenzbild der
                                  Seite unter ihren Elementen, wie die
                                  Zeichenfläche es zeigt
  resave DESIGN.mevqsl OUT.mevqsl liest den Entwurf und schreibt ihn zurück
  print DESIGN.mevqsl [LOG.adi] OUT.pdf
                                  eine Karte für jeden Kontakt des Logs, vier
                                  auf einer A4-Seite oder wie die Papiersorte es
                                  vorgibt, in eine PDF-Datei im Papierformat der
                                  Papiersorte; ohne Log die Seite leerer Karten
                                  des Entwurfs. Die Druckoptionen wählen die
                                  Kontakte und ihre Reihenfolge, die Lage der
                                  Karten auf dem Papier, ob leere Karten den
                                  Rest der letzten Seite füllen, und schreiben
                                  die gedruckten Kontakte als gesendet; --sides
                                  druckt nur die Rückseiten (auf Karten mit
                                  vorgedruckter Vorderseite) oder beide Seiten,
                                  für einen Drucker, der beidseitig druckt (eine
                                  Vorderseite, dann ihre Rückseite), oder mit
                                  --duplex manual (alle Vorderseiten, dann alle
                                  Rückseiten)
  stocks                          die Papiersorten, die --stock nennen kann:
                                  mitgelieferte, eigene und die
                                  Etikettenprodukte der gLabels-Datenbank,
                                  jeweils mit Seite, Zellen, Zellengröße und Art
                                  (loose paper, card sheet, label sheet oder
                                  roll); mit --search nur die, deren Namen jedes
                                  Wort davon enthalten
  export DESIGN.mevqsl LOG.adi FOLDER
                                  eine Bilddatei jeder Karte, wie gedruckt, in
                                  den Ordner (JPEG mit 300 dpi, sofern nicht
                                  anders angegeben), für E-Mail und
                                  elektronische QSL-Dienste; eine Zeile für
                                  jedes geschriebene Bild; --sides back bildet
                                  die Rückseiten ab, --sides both jede Seite in
                                  einer eigenen Datei (NAME_front, NAME_back)
                                  oder mit --side-by-side beide in einem Bild
  check DESIGN.mevqsl LOG.adi     jede Karte des Logs gefüllt und vermessen, wie
                                  sie gedruckt wird: eine Zeile für jeden Wert,
                                  der auch verkleinert abgeschnitten wird
                                  (&quot;Karte 3, DL1ABC: NAME &quot;...&quot; wird
                                  abgeschnitten&quot;), und für jedes leere Feld,
                                  dann die Anzahlen
  adif LOG.adi                    die Kontakte des Logs, wie die Karten sie
                                  zeigen werden, je eine durch Tabulatoren
                                  getrennte Zeile
  fields LOG.adi                  die Feldnamen des Logs, jeweils mit der Anzahl
                                  der Kontakte, die einen Wert dafür haben: die
                                  Namen, die ein Logfeld auf einer Karte zeigen
                                  kann
  templates                       die mit dem Programm gelieferten Vorlagen,
                                  eine pro Zeile: Name, Format und Pfad der
                                  Entwurfsdatei, durch Tabulatoren getrennt

Die Stationsdaten (--station) sind eine INI-Datei mit einer Gruppe [Station] mit
den Schlüsseln Call, Name, City, Grid, CqZone, ItuZone, Country, QslRoute und
Email; die Logfelder STATION_CALLSIGN, MY_NAME, MY_CITY, MY_GRIDSQUARE,
MY_CQ_ZONE, MY_ITU_ZONE, MY_COUNTRY, MY_QSL_VIA und MY_EMAIL einer Karte zeigen
sie, wo der Kontakt keinen Wert hat, ebenso die Felder in den Texten einer Karte
({MY_NAME}); das Rufzeichen ist {MY_CALL} und steht dort, wo ein Text oder
Effekttext des Entwurfs MYCALL lautet.

Exit-Status: 0, wenn der Befehl erfolgreich war, 1, wenn eine Datei nicht
gelesen oder geschrieben werden kann, 2 bei einer falschen Befehlszeile, 3, wenn
check einen abgeschnittenen Wert gefunden hat.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the tool&apos;s version and exit.</source>
        <translation>Die Version des Werkzeugs anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>render only: the zoom, 1 to %1 (default 1).</source>
        <translation>nur render: der Zoom, 1 bis %1 (Standard 1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render: the card at its printed size (the card&apos;s 140 by 90 mm, a label&apos;s own), at N dots per inch, 24 to 1200 (without it, the canvas&apos;s own pixels); print: dots per inch of what is drawn as pixels, 72 to 600 (default %1); export: the pictures&apos; dots per inch, 72 to 600 (default 300: 1654 by 1063 pixels).</source>
        <translation>render: die Karte in Druckgröße (die Karte 140 x 90 mm, ein Etikett in seiner eigenen) mit N Punkten pro Zoll, 24 bis 1200 (ohne diese Option in den Pixeln der Zeichenfläche); print: Punkte pro Zoll dessen, was als Pixel gezeichnet wird, 72 bis 600 (Standard %1); export: die Punkte pro Zoll der Bilder, 72 bis 600 (Standard 300: 1654 x 1063 Pixel).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>render only: fill the QSO fields from a contact of this ADIF log.</source>
        <translation>nur render: die QSO-Felder mit einem Kontakt aus diesem ADIF-Log füllen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render with --qso only: which contact, counted from 0 in the log&apos;s order (default 0).</source>
        <translation>nur render mit --qso: welcher Kontakt, gezählt ab 0 in der Reihenfolge des Logs (Standard 0).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>render, print, export and check: the station&apos;s details, an INI file (see below).</source>
        <translation>render, print, export und check: die Stationsdaten, eine INI-Datei (siehe unten).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>stocks only: the stocks whose names hold every word of TEXT, ignoring case (&quot;7160&quot;, &quot;Avery 51&quot;).</source>
        <translation>nur stocks: die Papiersorten, deren Namen jedes Wort von TEXT enthalten, ohne Beachtung der Groß-/Kleinschreibung (&quot;7160&quot;, &quot;Avery 51&quot;).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>new only: an empty design of W by H millimetres, &quot;63.5x38.1&quot;, from 20 x 10 to 300 x 300.</source>
        <translation>nur new: ein leerer Entwurf von W mal H Millimetern, &quot;63.5x38.1&quot;, von 20 x 10 bis 300 x 300.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>new only: a copy of the shipped template of that name (see the templates command).</source>
        <translation>nur new: eine Kopie der mitgelieferten Vorlage dieses Namens (siehe den Befehl templates).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render only: the side of the card, front or back (default front).</source>
        <translation>nur render: die Seite der Karte, front oder back (Standard front).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render only: draw the side&apos;s guide picture under its elements, which a card printed or exported never shows.</source>
        <translation>nur render: das Referenzbild der Seite unter ihren Elementen zeichnen, das eine gedruckte oder exportierte Karte nie zeigt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>new, dump, render, resave, print, stocks, export, check, adif, fields or templates.</source>
        <translation>new, dump, render, resave, print, stocks, export, check, adif, fields oder templates.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the command&apos;s files.</source>
        <translation>die Dateien des Befehls.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--search is for stocks.</source>
        <translation>--search gilt für stocks.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new takes one of --face, --stock and --template.</source>
        <translation>new nimmt eine der Optionen --face, --stock und --template.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the face is WxH in millimetres, from %1.</source>
        <translation>das Format ist WxH in Millimetern, von %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the labels of &quot;%1&quot; are larger than a face may be, %2.</source>
        <translation>die Etiketten von „%1“ sind größer, als ein Format sein darf, %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no template is named &quot;%1&quot;; the templates command lists them.</source>
        <translation>keine Vorlage heißt „%1“; der Befehl templates listet sie auf.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--face and --template are for new.</source>
        <translation>--face und --template gelten für new.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the print options are for print and export.</source>
        <translation>die Druckoptionen gelten für print und export.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+69"/>
        <source>the export options are for export.</source>
        <translation>die Exportoptionen gelten für export.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>the zoom is a whole number from 1 to %1.</source>
        <translation>der Zoom ist eine ganze Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi is a whole number from %1 to %2.</source>
        <translation>der dpi-Wert ist eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--index names a contact of the --qso log.</source>
        <translation>--index nennt einen Kontakt des Logs von --qso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the index is a whole number from 0.</source>
        <translation>der Index ist eine ganze Zahl ab 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the side is front or back.</source>
        <translation>die Seite ist front oder back.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: has %n contacts, so no contact %2 (they are counted from 0)</source>
        <translation>
            <numerusform>%1: hat %n Kontakt, also keinen Kontakt %2 (sie werden ab 0 gezählt)</numerusform>
            <numerusform>%1: hat %n Kontakte, also keinen Kontakt %2 (sie werden ab 0 gezählt)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex and --back-offset place cards on paper; export makes pictures.</source>
        <translation>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex und --back-offset platzieren Karten auf Papier; export erzeugt Bilder.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the dpi of print is a whole number from %1 to %2.</source>
        <translation>der dpi-Wert von print ist eine ganze Zahl von %1 bis %2.</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/props/ColorButton.cpp" line="+31"/>
        <source>No Colour</source>
        <translation>Keine Farbe</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <location filename="../src/props/ColorPalette.cpp" line="+101"/>
        <source>Other...</source>
        <translation>Weitere...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/actions/CommandTable.cpp" line="+45"/>
        <source>Load Last Log: %1, 1 contact</source>
        <translation>Letztes Log laden: %1, 1 Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Last Log: %1, %2 contacts</source>
        <translation>Letztes Log laden: %1, %2 Kontakte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview: %1 of %2</source>
        <translation>Vorschau: %1 von %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>p</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quick Print</source>
        <translation>&amp;Schnelldruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Print</source>
        <translation>Schnelldruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the design straight to the printer without making changes</source>
        <translation>Den Entwurf ohne Änderungen direkt an den Drucker senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and make changes to pages before printing</source>
        <translation>Seiten vor dem Drucken ansehen und ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up</source>
        <translation>Druck&amp;einrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer, the paper and its orientation</source>
        <translation>Drucker, Papier und Ausrichtung ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from &amp;Template...</source>
        <translation>Neu aus &amp;Vorlage...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start from a finished card: choose one of the templates</source>
        <translation>Mit einer fertigen Karte beginnen: eine der Vorlagen auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Label…</source>
        <translation>Neues &amp;Etikett…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Label</source>
        <translation>Neues Etikett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start an empty design the size of a label product, or of a size you give</source>
        <translation>Einen leeren Entwurf in der Größe eines Etikettenprodukts oder in einer eigenen Größe beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Te&amp;mplate...</source>
        <translation>Als Vor&amp;lage speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the design among your own templates</source>
        <translation>Den Entwurf bei Ihren eigenen Vorlagen ablegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;y Station…</source>
        <translation>&amp;Meine Station…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Station</source>
        <translation>Meine Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your call sign, name, QTH, locator and zones, shown on every card</source>
        <translation>Ihr Rufzeichen, Name, QTH, Locator und Zonen, auf jeder Karte angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recovery Copies…</source>
        <translation>&amp;Wiederherstellungskopien…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery Copies</source>
        <translation>Wiederherstellungskopien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recover designs left unsaved when the program closed, and set how often copies are written</source>
        <translation>Entwürfe wiederherstellen, die beim Beenden des Programms nicht gespeichert waren, und festlegen, wie oft Kopien geschrieben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask questions and get answers in the MevQSLPrint support group</source>
        <translation>In der MevQSLPrint-Supportgruppe Fragen stellen und Antworten erhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Report a Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send an Error Report vis Email</source>
        <translation>Einen Fehlerbericht per E-Mail senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Web Location</source>
        <translation>Website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the MevQSLPrint web site for the latest news and updates</source>
        <translation>Die MevQSLPrint-Website mit den neuesten Nachrichten und Updates besuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the application; prompts to save the design</source>
        <translation>Das Programm beenden; fragt, ob der Entwurf gespeichert werden soll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>z</source>
        <translation>r</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo the last change to the design</source>
        <translation>Die letzte Änderung am Entwurf rückgängig machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y</source>
        <translation>w</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo the change that was undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>v</source>
        <translation>e</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert the Clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>x</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>c</source>
        <translation>k</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+161"/>
        <location line="+3"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>Select every element of the card</source>
        <translation>Alle Elemente der Karte auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a copy of the selection beside it</source>
        <translation>Eine Kopie der Auswahl daneben einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Fit</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the card or label as large as the window takes it</source>
        <translation>Die Karte oder das Etikett so groß anzeigen, wie das Fenster es zulässt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Art</source>
        <translation>Effekttext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Art</source>
        <translation>Effekttext einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Box</source>
        <translation>Textfeld einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Insert Computed Field</source>
        <translation>Berechnetes Feld einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qso Grid</source>
        <translation>QSO-Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Grid</source>
        <translation>QSO-Tabelle einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSO Field</source>
        <translation>QSO-Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Field</source>
        <translation>QSO-Feld einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Line</source>
        <translation>Linie einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Rectangle</source>
        <translation>Rechteck einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Call</source>
        <translation>Rufzeichen einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert Date</source>
        <translation>Datum einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert GMT</source>
        <translation>GMT einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Frequency</source>
        <translation>Frequenz einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert RST</source>
        <translation>RST einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Mode</source>
        <translation>Mode einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Rcvd or Not</source>
        <translation>QSL erhalten oder nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Rcvd or Not</source>
        <translation>Feld „QSL erhalten oder nicht“ einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Band</source>
        <translation>Band einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Name</source>
        <translation>Name einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QTH</source>
        <translation>QTH einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid Square</source>
        <translation>Locator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Grid Square</source>
        <translation>Locator einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>QSL via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Via</source>
        <translation>QSL via einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field…</source>
        <translation>Anderes Logfeld…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field</source>
        <translation>Anderes Logfeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put any field of the log on the card</source>
        <translation>Ein beliebiges Feld des Logs auf die Karte setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Log Field</source>
        <translation>Logfeld einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load QSOs ADIF</source>
        <translation>QSOs laden (ADIF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Load Last Log</source>
        <translation>Letztes Log laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the log loaded last time again</source>
        <translation>Das zuletzt geladene Log erneut laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Clear QSOs</source>
        <translation>QSOs leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the list of loaded QSOs; the log files stay as they are</source>
        <translation>Die Liste der geladenen QSOs leeren; die Logdateien bleiben unverändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Qsos to QSLs</source>
        <translation>QSOs auf QSLs drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Contact</source>
        <translation>Vorheriger Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact before the one shown</source>
        <translation>Die Karte mit dem geladenen Kontakt vor dem angezeigten zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview with a Contact</source>
        <translation>Vorschau mit einem Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with a loaded contact&apos;s values, as it would be printed; the design does not change</source>
        <translation>Die QSO-Felder mit den Werten eines geladenen Kontakts zeichnen, so wie er gedruckt würde; der Entwurf ändert sich nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Contact</source>
        <translation>Nächster Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact after the one shown</source>
        <translation>Die Karte mit dem geladenen Kontakt nach dem angezeigten zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with their placeholders again</source>
        <translation>Die QSO-Felder wieder mit ihren Platzhaltern zeichnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Card Size…</source>
        <translation>Kartengröße…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card Size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and change the size of the card or label: the QSL card, a label product or a size you give</source>
        <translation>Größe der Karte oder des Etiketts anzeigen und ändern: die QSL-Karte, ein Etikettenprodukt oder eine eigene Größe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front Side</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the front of the card</source>
        <translation>Die Vorderseite der Karte anzeigen und bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+174"/>
        <source>Back Side</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the back of the card, where the contact&apos;s data goes</source>
        <translation>Die Rückseite der Karte anzeigen und bearbeiten, auf die die Daten des Kontakts kommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Back Side</source>
        <translation>Rückseite hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the card an empty back side for the contact&apos;s data</source>
        <translation>Der Karte eine leere Rückseite für die Daten des Kontakts geben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Back Side</source>
        <translation>Rückseite entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the back side off the card, with everything on it</source>
        <translation>Die Rückseite mit allem, was darauf ist, von der Karte entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide Picture…</source>
        <translation>Referenzbild…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+5"/>
        <source>Guide Picture</source>
        <translation>Referenzbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay a scan or photo of a pre-printed card under this side to design over it; it is never printed</source>
        <translation>Einen Scan oder ein Foto einer vorgedruckten Karte unter diese Seite legen, um darüber zu entwerfen; es wird nie gedruckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Guide Picture</source>
        <translation>Referenzbild entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the guide picture off this side</source>
        <translation>Das Referenzbild von dieser Seite entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Across</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down</source>
        <translation>Untereinander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office 2007 (&amp;Blue Style)</source>
        <translation>Office 2007 (Stil &amp;Blau)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (B&amp;lack Style)</source>
        <translation>Office 2007 (Stil Sch&amp;warz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Silver Style)</source>
        <translation>Office 2007 (Stil &amp;Silber)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Aqua Style)</source>
        <translation>Office 2007 (Stil &amp;Aqua)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows 7</source>
        <translation>Windows 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows &amp;2000</source>
        <translation>Windows &amp;2000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office &amp;XP</source>
        <translation>Office &amp;XP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Windows XP</source>
        <translation>&amp;Windows XP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office 200&amp;3</source>
        <translation>Office 200&amp;3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visual Studio.NET 200&amp;5</source>
        <translation>Visual Studio.NET 200&amp;5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Displays the Help</source>
        <translation>Zeigt die Hilfe an</translation>
    </message>
    <message>
        <location filename="../src/app/RibbonTables.cpp" line="-162"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
f</source>
        <extracomment>The File button has no label of its own, only the key tip after the line feed.</extracomment>
        <translation>
d</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>w</source>
        <extracomment>The key tip that opens the Print sub-menu of the File menu.</extracomment>
        <translation>k</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and print the document</source>
        <translation>Das Dokument in der Vorschau ansehen und drucken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lan&amp;guage</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the program from its next start</source>
        <translation>Die Sprache des Programms ab dem nächsten Start</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Home</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo
u</source>
        <translation>Rückgängig
g</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clipboard
d</source>
        <translation>Zwischenablage
z</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>QSOs</source>
        <translation>QSOs</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make Same Size</source>
        <translation>Gleiche Größe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Space Evenly</source>
        <translation>Gleichmäßig verteilen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Center in Page</source>
        <translation>Auf Seite zentrieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Visual Style</source>
        <translation>Darstellungsstil ändern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose one of the Office 2007 themes</source>
        <translation>Eines der Office-2007-Designs auswählen</translation>
    </message>
    <message>
        <location filename="../src/platform/Languages.cpp" line="+22"/>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>ContactTableModel</name>
    <message>
        <location filename="../src/ui/printrun/ContactTableModel.cpp" line="+14"/>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Sent</source>
        <translation>QSL gesendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QSL Rcvd</source>
        <translation>QSL erhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>QSL via</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <location filename="../src/document/Design.cpp" line="+202"/>
        <source>The design %1 could not be opened: %2.</source>
        <translation>Der Entwurf %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 could not be read: %2.</source>
        <translation>Der Entwurf %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The design %1 is damaged: %2.</source>
        <translation>Der Entwurf %1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back side</source>
        <translation>die Rückseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the front</source>
        <translation>das Referenzbild der Vorderseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the back</source>
        <translation>das Referenzbild der Rückseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the design would be larger than the %1 a design can be opened at</source>
        <translation>der Entwurf wäre größer als %1, die Höchstgröße, bis zu der ein Entwurf geöffnet werden kann</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The design could not be saved as %1: %2.</source>
        <translation>Der Entwurf konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>DesignClipboard</name>
    <message>
        <location filename="../src/ui/clipboard/DesignClipboard.cpp" line="+76"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no elements</source>
        <translation>keine Elemente</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+22"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The clipboard&apos;s card elements could not be read (%1); nothing was pasted.</source>
        <translation>Die Kartenelemente in der Zwischenablage konnten nicht gelesen werden (%1); es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The clipboard holds nothing that can go on a card.</source>
        <translation>Die Zwischenablage enthält nichts, was auf eine Karte gesetzt werden kann.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture on the clipboard could not be read; nothing was pasted.</source>
        <translation>Das Bild in der Zwischenablage konnte nicht gelesen werden; es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../src/document/DesignFile.cpp" line="+16"/>
        <source>not a design file</source>
        <translation>keine Entwurfsdatei</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a face block of %1 bytes, not %2</source>
        <translation>ein Formatblock von %1 Byte statt %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a face of %1 × %2 mm, outside %3</source>
        <translation>ein Format von %1 × %2 mm, außerhalb von %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Opacity %1 is not from %2 to %3 percent</source>
        <translation>Die Deckkraft %1 liegt nicht zwischen %2 und %3 Prozent</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A second guide picture</source>
        <translation>Ein zweites Referenzbild</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>a second face block</source>
        <translation>ein zweiter Formatblock</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second back side</source>
        <translation>Eine zweite Rückseite</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Element count %1 is more than the file can hold</source>
        <translation>Die Elementanzahl %1 ist größer, als die Datei fassen kann</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <location filename="../src/ui/files/DesignFiles.cpp" line="+18"/>
        <source>MEVQSL (*.mevqsl);;All Files (*)</source>
        <translation>MEVQSL (*.mevqsl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;JPEG Images (*.jpg);;PNG files (*.png)</source>
        <translation>MEVQSL (*.mevqsl);;Windows-BMP (*.bmp);;JPEG-Bilder (*.jpg);;PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure ?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Part of %1 could not be read and was left out:

%2

The rest opens as a new design without a name, and the file stays as it is unless you save over it.</source>
        <translation>Ein Teil von %1 konnte nicht gelesen werden und wurde ausgelassen:

%2

Der Rest wird als neuer Entwurf ohne Namen geöffnet, und die Datei bleibt unverändert, solange Sie sie nicht überschreiben.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The design %1 is open, but 1 picture in it is not shown: %2.</source>
        <translation>Der Entwurf %1 ist geöffnet, aber 1 Bild darin wird nicht angezeigt: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 is open, but %2 pictures in it are not shown:
%3.</source>
        <translation>Der Entwurf %1 ist geöffnet, aber %2 Bilder darin werden nicht angezeigt:
%3.</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image Saved.</source>
        <translation>Bild gespeichert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
</context>
<context>
    <name>DesignGuard</name>
    <message>
        <location filename="../src/ui/recovery/DesignGuard.cpp" line="+25"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (damaged: %1)</source>
        <translation> (beschädigt: %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Recovery copies cannot be written in %1: %2.</source>
        <translation>Wiederherstellungskopien können nicht in %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The recovery copies cannot be offered: %1.</source>
        <translation>Die Wiederherstellungskopien können nicht angeboten werden: %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 closed before 1 design was saved.</source>
        <translation>%1 wurde beendet, bevor 1 Entwurf gespeichert war.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed before %2 designs were saved.</source>
        <translation>%1 wurde beendet, bevor %2 Entwürfe gespeichert waren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recover opens the newest one that can be read; the others wait in File &gt; Recovery Copies.</source>
        <translation>„Wiederherstellen“ öffnet den neuesten lesbaren Entwurf; die anderen warten unter Datei &gt; Wiederherstellungskopien.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Decide &amp;Later</source>
        <translation>&amp;Später entscheiden</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be recovered: %2.</source>
        <translation>%1 kann nicht wiederhergestellt werden: %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Part of %1 could not be read and was left out:

%2</source>
        <translation>Ein Teil von %1 konnte nicht gelesen werden und wurde ausgelassen:

%2</translation>
    </message>
</context>
<context>
    <name>DesignSide</name>
    <message>
        <location filename="../src/document/DesignSide.cpp" line="+7"/>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>DiskWatch</name>
    <message>
        <location filename="../src/ui/recovery/DiskWatch.cpp" line="+71"/>
        <source>%1 was removed by another program. The card stays open; Save writes it again.</source>
        <translation>%1 wurde von einem anderen Programm entfernt. Die Karte bleibt geöffnet; Speichern schreibt sie erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload and lose your changes, or keep yours?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden und Ihre Änderungen verwerfen oder Ihre Fassung behalten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 was changed by another program since you opened it. Replace it with your design?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Durch Ihren Entwurf ersetzen?</translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <location filename="../src/app/DocumentsFolder.cpp" line="+66"/>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>DragStrategy</name>
    <message>
        <location filename="../src/canvas/DragStrategies.cpp" line="+39"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>EmbeddedPicture</name>
    <message>
        <location filename="../src/model/EmbeddedPicture.cpp" line="+88"/>
        <source>no picture this program can show</source>
        <translation>kein Bild, das dieses Programm anzeigen kann</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture too large (%1 x %2 pixels, more than %3 megapixels)</source>
        <translation>Bild zu groß (%1 × %2 Pixel, mehr als %3 Megapixel)</translation>
    </message>
</context>
<context>
    <name>ExportPicturesCommand</name>
    <message>
        <location filename="../src/ui/export/ExportPicturesCommand.cpp" line="+55"/>
        <source>Replace 1 existing picture?</source>
        <translation>1 vorhandenes Bild ersetzen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace %1 existing pictures?</source>
        <translation>%1 vorhandene Bilder ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 already has pictures of these names.</source>
        <translation>Der Ordner %1 enthält bereits Bilder mit diesen Namen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exporting picture %1 of %2</source>
        <translation>Bild %1 von %2 wird exportiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 picture written into the folder
%1</source>
        <translation>1 Bild in den Ordner geschrieben:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pictures written into the folder
%2</source>
        <translation>%1 Bilder in den Ordner geschrieben:
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export cancelled: %1</source>
        <translation>Export abgebrochen: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 could not be opened: the desktop has no program for folders.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: Die Arbeitsumgebung hat kein Programm für Ordner.</translation>
    </message>
</context>
<context>
    <name>FaceCommands</name>
    <message>
        <location filename="../src/ui/face/FaceCommands.cpp" line="+36"/>
        <source>Card Size</source>
        <translation>Kartengröße</translation>
    </message>
</context>
<context>
    <name>FaceDialog</name>
    <message>
        <location filename="../src/ui/face/FaceDialog.cpp" line="+28"/>
        <source>%1 (%2, a roll)</source>
        <translation>%1 (%2, Rolle)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2, %3 on %4)</source>
        <translation>%1 (%2, %3 auf %4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Label</source>
        <translation>Neues Etikett</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card Size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;QSL card, %1</source>
        <translation>Die &amp;QSL-Karte, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A &amp;label or a size of its own:</source>
        <translation>Ein &amp;Etikett oder eine eigene Größe:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>L7163, Avery 5163, DK-11209…</source>
        <translation>z. B. L7163, Avery 5163, DK-11209…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find a label product:</source>
        <translation>Etikettenprodukt &amp;suchen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label products</source>
        <translation>Etikettenprodukte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;urn</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap the width and the height: a label stuck on upright</source>
        <translation>Breite und Höhe tauschen: für ein hochkant aufgeklebtes Etikett</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>A card or label is %1.</source>
        <translation>Eine Karte oder ein Etikett misst %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 by %2 pixels on the canvas at zoom 1; printed at %3.</source>
        <translation>%1 × %2 Pixel auf der Zeichenfläche bei Zoom 1; Druckgröße %3.</translation>
    </message>
</context>
<context>
    <name>GridControl</name>
    <message>
        <location filename="../src/fields/GridControl.cpp" line="+156"/>
        <source>Grid column count %1 does not fit in the file</source>
        <translation>Die Spaltenzahl %1 der QSO-Tabelle passt nicht in die Datei</translation>
    </message>
</context>
<context>
    <name>GuidePictureDialog</name>
    <message>
        <location filename="../src/props/GuidePictureDialog.cpp" line="+29"/>
        <location line="+63"/>
        <source>Guide Picture</source>
        <translation>Referenzbild</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>A scan or photo of a pre-printed card or label, stretched to its size and shown under this side&apos;s elements while you design. It is never printed or exported.</source>
        <translation>Ein Scan oder Foto einer vorgedruckten Karte oder eines Etiketts, auf deren Größe gestreckt und beim Entwerfen unter den Elementen dieser Seite angezeigt. Es wird nie gedruckt oder exportiert.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose &amp;Picture…</source>
        <translation>&amp;Bild auswählen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Op&amp;acity:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the side&apos;s guide picture</source>
        <translation>das Referenzbild der Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="+85"/>
        <source>Negative picture size %1</source>
        <translation>Negative Bildgröße %1</translation>
    </message>
</context>
<context>
    <name>InsertField</name>
    <message>
        <location filename="../src/props/InsertField.cpp" line="+6"/>
        <source>&amp;Insert Field…</source>
        <translation>Fe&amp;ld einfügen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts a field of the log into the text, in braces: each card shows the contact&apos;s value there, and a line whose fields are all empty is left out.</source>
        <translation>Fügt ein Feld des Logs in geschweiften Klammern in den Text ein: Jede Karte zeigt dort den Wert des Kontakts, und eine Zeile, deren Felder alle leer sind, wird ausgelassen.</translation>
    </message>
    <message>
        <location filename="../src/props/InsertField.h" line="+35"/>
        <source>Insert &amp;Field…</source>
        <translation>&amp;Feld einfügen…</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <location filename="../src/platform/Result.cpp" line="+16"/>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>too large (more than %1)</source>
        <translation>zu groß (mehr als %1)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>LabelTemplates</name>
    <message>
        <location filename="../src/print/LabelTemplates.cpp" line="+132"/>
        <source>%1 has no %2</source>
        <translation>%1: kein Attribut %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&apos;s %2 &quot;%3&quot; is no length</source>
        <translation>%1: Attribut %2 „%3“ ist keine Länge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1&apos;s %2 of %3 mm is %4 %5 mm and at most %6 mm</source>
        <translation>%1: Attribut %2 mit %3 mm muss %4 %5 mm und höchstens %6 mm sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>above</source>
        <translation>über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at least</source>
        <translation>mindestens</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1&apos;s %2 is a whole number from 1 to %3</source>
        <translation>%1: Attribut %2 muss eine ganze Zahl von 1 bis %3 sein</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+2"/>
        <source>the page</source>
        <translation>die Seite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its paper &quot;%1&quot; is none that gLabels names</source>
        <translation>sein Papier „%1“ ist keines, das gLabels kennt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the label</source>
        <translation>das Etikett</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a layout</source>
        <translation>ein Layout</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its layouts hold more than the %1 labels a page may have</source>
        <translation>seine Layouts enthalten mehr als die %1 Etiketten, die eine Seite haben darf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no layout of labels</source>
        <translation>es hat kein Layout von Etiketten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Die Papiersorte „%1“: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the template of line %1 has no brand and part</source>
        <translation>die Vorlage in Zeile %1 hat weder Marke noch Teilenummer (brand, part)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>its labels are of more than one shape</source>
        <translation>seine Etiketten haben mehr als eine Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its labels are %1, not rectangular</source>
        <translation>seine Etiketten sind %1, nicht rechteckig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no label</source>
        <translation>es hat kein Etikett</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 layouts do not make one grid of labels</source>
        <translation>seine %1 Layouts ergeben kein einheitliches Etikettenraster</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its labels of %1 are smaller than any design</source>
        <translation>seine Etiketten von %1 sind kleiner als jeder Entwurf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1: it declares a document type, which a label database has no need of</source>
        <translation>Zeile %1: sie deklariert einen Dokumenttyp, den eine Etikettendatenbank nicht braucht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: it refers to the entity &quot;%2&quot;, which is not known</source>
        <translation>Zeile %1: sie verweist auf die unbekannte Entität „%2“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is no gLabels template file: it starts with &lt;%1&gt;</source>
        <translation>sie ist keine gLabels-Vorlagendatei: sie beginnt mit &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds no XML</source>
        <translation>sie enthält kein XML</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: not read: %2</source>
        <translation>%1: nicht gelesen: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is the same as %1 %2, which is no product</source>
        <translation>es ist dasselbe wie %1 %2, das kein Produkt ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its equivalents lead round in a circle</source>
        <translation>seine Entsprechungen führen im Kreis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its chain of equivalents is longer than %1</source>
        <translation>seine Kette von Entsprechungen ist länger als %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 left out: %3%4</source>
        <translation>%1: %2 ausgelassen: %3%4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 template</source>
        <translation>1 Vorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 templates</source>
        <translation>%1 Vorlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (and %1 more)</source>
        <translation> (und %1 weitere)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the label database: %1</source>
        <translation>die Etikettendatenbank: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 (and %n more files with problems)</source>
        <translation>
            <numerusform>%1 (und %n weitere Datei mit Problemen)</numerusform>
            <numerusform>%1 (und %n weitere Dateien mit Problemen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFieldDialog</name>
    <message>
        <location filename="../src/props/LogFieldDialog.cpp" line="+16"/>
        <source>Log Field</source>
        <translation>Logfeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The &amp;field of the log the card shows:</source>
        <translation>Das &amp;Feld des Logs, das die Karte zeigt:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>NudgeCommand</name>
    <message>
        <location filename="../src/document/commands/NudgeCommand.cpp" line="+6"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>PdfFileOutput</name>
    <message>
        <location filename="../src/print/PdfFileOutput.cpp" line="+54"/>
        <source>The PDF could not be started.</source>
        <translation>Die PDF-Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The page could not be started.</source>
        <translation>Die Seite konnte nicht begonnen werden.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <location filename="../src/export/PictureBatch.cpp" line="+104"/>
        <source>The design could not be copied for drawing.</source>
        <translation>Der Entwurf konnte nicht zum Zeichnen kopiert werden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The picture %1 could not be written: %2.</source>
        <translation>Das Bild %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system refused it</source>
        <translation>das System hat es abgelehnt</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The resolution is %1 to %2 dpi.</source>
        <translation>Die Auflösung beträgt %1 bis %2 dpi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to export.</source>
        <translation>Der Entwurf hat keine Rückseite zum Exportieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the folder for the pictures.</source>
        <translation>Wählen Sie den Ordner für die Bilder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be made: %2.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures cannot be written in the folder %1: %2.</source>
        <translation>Im Ordner %1 können keine Bilder geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>PictureExportDialog</name>
    <message>
        <location filename="../src/ui/export/PictureExportDialog.cpp" line="+35"/>
        <source>Export Pictures</source>
        <translation>Bilder exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG picture (*.jpg)</source>
        <translation>JPEG-Bild (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;ormat:</source>
        <translation>Datei&amp;format:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 dpi (%2 by %3 pixels)</source>
        <translation>%1 dpi (%2 × %3 Pixel)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Resolution:</source>
        <translation>Auf&amp;lösung:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;Qualität:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG with a &amp;transparent background</source>
        <translation>PNG mit &amp;transparentem Hintergrund</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two files, …_front and …_back</source>
        <translation>Zwei Dateien, …_front und …_back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture, the sides side by side</source>
        <translation>Ein Bild, die Seiten nebeneinander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both sides as</source>
        <translation>Beide Seiten als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture of both sides, the back to the right of the front, is one attachment for an e-mail</source>
        <translation>Ein Bild beider Seiten, die Rückseite rechts neben der Vorderseite, ergibt einen einzigen E-Mail-Anhang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Si&amp;des:</source>
        <translation>&amp;Seiten:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text and log fields in braces, such as {CALL}, {QSO_DATE}, {BAND}, {MODE} or any other field of the log</source>
        <translation>Text und Logfelder in geschweiften Klammern, etwa {CALL}, {QSO_DATE}, {BAND}, {MODE} oder jedes andere Feld des Logs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File &amp;names:</source>
        <translation>Datei&amp;namen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent &amp;via:</source>
        <translation>Versand&amp;weg:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Folder for the Pictures</source>
        <translation>Ordner für die Bilder</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No contact has the field %1: that part of every name stays empty.</source>
        <translation>Kein Kontakt hat das Feld %1: Dieser Teil jedes Namens bleibt leer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No contact has the fields %1: those parts of every name stay empty.</source>
        <translation>Kein Kontakt hat die Felder %1: Diese Teile jedes Namens bleiben leer.</translation>
    </message>
</context>
<context>
    <name>PictureNamePattern</name>
    <message>
        <location filename="../src/export/PictureNames.cpp" line="+39"/>
        <source>The name pattern has a } without its {.</source>
        <translation>Das Namensmuster enthält eine } ohne zugehörige {.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern has a { without its }.</source>
        <translation>Das Namensmuster enthält eine { ohne zugehörige }.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name pattern has {} without a field name in it.</source>
        <translation>Das Namensmuster enthält {} ohne Feldnamen darin.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern names no log field: put one in braces, such as {CALL}.</source>
        <translation>Das Namensmuster nennt kein Logfeld: Setzen Sie eines in geschweifte Klammern, etwa {CALL}.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <location filename="../src/ui/printing/PrintCommands.cpp" line="+35"/>
        <source>direct</source>
        <translation>direkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>via the QSL manager</source>
        <translation>über den QSL-Manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>electronically</source>
        <translation>elektronisch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>via the bureau</source>
        <translation>via Büro</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No QSOs to Print!</source>
        <translation>Keine QSOs zum Drucken!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your own card stocks could not be read, so only the built-in ones are offered.
%1</source>
        <translation>Ihre eigenen Papiersorten konnten nicht gelesen werden, daher werden nur die mitgelieferten angeboten.
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture of 1 contact was exported.</source>
        <translation>Das Bild von 1 Kontakt wurde exportiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 contacts were exported.</source>
        <translation>Die Bilder von %1 Kontakten wurden exportiert.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No QSOs are checked to print.</source>
        <translation>Es sind keine QSOs zum Drucken markiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The card of 1 contact was printed.</source>
        <translation>Die Karte von 1 Kontakt wurde gedruckt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cards of %1 contacts were printed.</source>
        <translation>Die Karten von %1 Kontakten wurden gedruckt.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Quick Print: %1 blank cards printed to %2</source>
        <translation>Schnelldruck: %1 leere Karten gedruckt auf %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No printer is available.
Install a printer, or choose Print and print into a PDF file.</source>
        <translation>Es ist kein Drucker verfügbar.
Installieren Sie einen Drucker, oder wählen Sie Drucken und drucken Sie in eine PDF-Datei.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Turn the printed sheets over and put them back in the tray, then press Continue</source>
        <translation>Drehen Sie die bedruckten Bögen um und legen Sie sie wieder in das Papierfach ein; klicken Sie dann auf „Weiter“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printing card %1 of %2</source>
        <translation>Karte %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1

Write these contacts to a new ADIF file marked as sent (QSL_SENT Y, sent today %2), for your logger to import?</source>
        <translation>%1

Diese Kontakte als gesendet markiert (QSL_SENT Y, heute %2 gesendet) in eine neue ADIF-Datei schreiben, damit Ihr Logprogramm sie importieren kann?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Printed QSOs as Sent</source>
        <translation>Gedruckte QSOs als gesendet speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.ADI);;All Files (*)</source>
        <translation>ADIF (*.adi *.ADI);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a log the contacts were loaded from, and a loaded log is never changed.
Choose a new file for the contacts marked as sent.</source>
        <translation>%1 ist ein Log, aus dem die Kontakte geladen wurden, und ein geladenes Log wird nie geändert.
Wählen Sie eine neue Datei für die als gesendet markierten Kontakte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written, and no contact was marked as sent.
%2</source>
        <translation>%1 konnte nicht geschrieben werden, und kein Kontakt wurde als gesendet markiert.
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 contacts marked as sent in %2</source>
        <translation>%1 Kontakte in %2 als gesendet markiert</translation>
    </message>
</context>
<context>
    <name>PrintRunDialog</name>
    <message>
        <location filename="../src/ui/printrun/PrintRunDialog.cpp" line="+88"/>
        <source>Print QSOs to QSLs</source>
        <translation>QSOs auf QSLs drucken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Pictures…</source>
        <translation>Bilder e&amp;xportieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A picture file of every card, for e-mail and electronic QSL services</source>
        <translation>Eine Bilddatei jeder Karte, für E-Mail und elektronische QSL-Dienste</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet &amp;sent</source>
        <translation>&amp;Noch nicht gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only contacts whose QSL_SENT is not Y</source>
        <translation>Nur Kontakte, deren QSL_SENT nicht Y ist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Call contains</source>
        <translation>Rufzeichen enthält</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ca&amp;ll:</source>
        <translation>Ru&amp;fzeichen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>As in the log</source>
        <translation>Wie im Log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By call sign</source>
        <translation>Nach Rufzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order</source>
        <translation>Büro-Reihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order: by the call sign&apos;s prefix, then call, then date; a card whose QSL_VIA names a QSL manager goes by the manager&apos;s call</source>
        <translation>Büro-Reihenfolge: nach dem Präfix des Rufzeichens, dann nach Rufzeichen, dann nach Datum; eine Karte, deren QSL_VIA einen QSL-Manager nennt, wird nach dem Rufzeichen des Managers eingeordnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Order:</source>
        <translation>&amp;Sortierung:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check All Sho&amp;wn</source>
        <translation>Alle angezeigten &amp;markieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;None</source>
        <translation>&amp;Keine markieren</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The card stock: the paper and where its cards lie</source>
        <translation>Die Papiersorte: das Papier und wo die Karten darauf liegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search: 7160, Avery 51</source>
        <translation>Suche: 7160, Avery 51</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The card stocks and label products whose names hold every word typed here</source>
        <translation>Die Papiersorten und Etikettenprodukte, deren Namen jedes hier eingegebene Wort enthalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search stocks</source>
        <translation>Papiersorten suchen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On a sheet whose first cards were used: the cards count row by row from the top left, so on four cards 1 left top, 2 right top, 3 left bottom, 4 right bottom</source>
        <translation>Auf einem Bogen, dessen erste Karten schon verbraucht sind: Die Karten werden zeilenweise von links oben gezählt, bei vier Karten also 1 links oben, 2 rechts oben, 3 links unten, 4 rechts unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First card at pos&amp;ition</source>
        <translation>Erste Karte an &amp;Position</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;tock:</source>
        <translation>Papiersor&amp;te:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fit cards in the printable &amp;area</source>
        <translation>Karten in den druckbaren &amp;Bereich einpassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cells that reach the paper&apos;s edge, where most printers cannot print: every card of the page is made smaller by the same factor until all lie within the printable area. Off, cards keep their full size and what falls into the border is lost.</source>
        <translation>Für Zellen, die bis an den Papierrand reichen, wo die meisten Drucker nicht drucken können: Alle Karten der Seite werden um denselben Faktor verkleinert, bis alle im druckbaren Bereich liegen. Ausgeschaltet behalten die Karten ihre volle Größe, und was in den Rand fällt, geht verloren.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>(the design shows %1 contacts a card)</source>
        <translation>(der Entwurf zeigt %1 Kontakte pro Karte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(the design shows one contact a card: give QSO fields contact rows 2 and up)</source>
        <translation>(der Entwurf zeigt einen Kontakt pro Karte: geben Sie QSO-Feldern die Kontaktzeilen 2 und höher)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Fill the rest of the last sheet with &amp;blank cards</source>
        <translation>Rest des letzten Bogens mit &amp;leeren Karten füllen</translation>
    </message>
    <message>
        <location line="-225"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Group contacts per card, at &amp;most</source>
        <translation>Kontakte pro Karte gruppieren, &amp;höchstens</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Off: the last sheet gets only the cards of the contacts, and its unused cards can be printed later</source>
        <translation>Aus: Der letzte Bogen erhält nur die Karten der Kontakte, und seine unbenutzten Karten können später bedruckt werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;right</source>
        <translation>nach &amp;rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;down</source>
        <translation>nach &amp;unten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Printer offsets:</source>
        <translation>Druckerversatz:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sent &amp;via:</source>
        <translation>Versand&amp;weg:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both sides</source>
        <translation>Beide Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back: only the backs, printed onto cards whose fronts came printed, put into the printer back side up</source>
        <translation>Rückseite: nur die Rückseiten, gedruckt auf Karten mit vorgedruckter Vorderseite, die mit der Rückseite nach oben in den Drucker eingelegt werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sid&amp;es:</source>
        <translation>S&amp;eiten:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Printer prints both sides</source>
        <translation>Drucker druckt beidseitig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One side at a time</source>
        <translation>Eine Seite nach der anderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One side at a time: all fronts print first; then you put the printed sheets back in the tray, turned over, for the backs</source>
        <translation>Eine Seite nach der anderen: Zuerst werden alle Vorderseiten gedruckt; dann legen Sie die bedruckten Bögen für die Rückseiten umgedreht wieder in das Papierfach ein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flip on the long edge</source>
        <translation>An langer Kante wenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip on the short edge</source>
        <translation>An kurzer Kante wenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The edge the printer turns its sheets over about</source>
        <translation>Die Kante, um die der Drucker die Bögen wendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The edge the printer turns each sheet over about, unless its own print dialog chooses the other</source>
        <translation>Die Kante, um die der Drucker jeden Bogen wendet, sofern sein eigener Druckdialog nicht die andere wählt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer puts sheets face down</source>
        <translation>Ausgabe mit der Druckseite nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer puts sheets face up</source>
        <translation>Ausgabe mit der Druckseite nach oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the printed sheets come out</source>
        <translation>Wie der Drucker die bedruckten Bögen ausgibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the order of the backs, so that each prints behind its front when the pile goes back into the tray as it came out, turned over</source>
        <translation>Legt die Reihenfolge der Rückseiten fest, sodass jede auf den Bogen ihrer Vorderseite kommt, wenn der Stapel so, wie er herauskam, umgedreht wieder in das Papierfach gelegt wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bot&amp;h sides:</source>
        <translation>Beidseiti&amp;g:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back offset right</source>
        <translation>Rückseitenversatz nach rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back offset down</source>
        <translation>Rückseitenversatz nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far the printer places the backs off their fronts, as seen on the back: the calibration page of a run of both sides shows it</source>
        <translation>Wie weit der Drucker die Rückseiten gegenüber ihren Vorderseiten versetzt, von der Rückseite aus gesehen: Die Kalibrierseite eines beidseitigen Drucks zeigt es</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bac&amp;k offsets:</source>
        <translation>Rü&amp;ckseitenversatz:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Edit stocks…</source>
        <translation>Papiersorten bearbeiten…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stock is named like &quot;%1&quot;.</source>
        <translation>Keine Papiersorte heißt wie „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No stock found for this design:</source>
        <translation>Keine Papiersorte für diesen Entwurf gefunden:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Your stocks are saved in %1.
The file that could not be read is kept as %2.</source>
        <translation>Ihre Papiersorten sind in %1 gespeichert.
Die Datei, die nicht gelesen werden konnte, bleibt als %2 erhalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stocks could not be saved in %1.
%2</source>
        <translation>Die Papiersorten konnten nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 cannot take this paper (%2).</source>
        <translation>Der Drucker %1 kann dieses Papier nicht verarbeiten (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer %1 cannot print both sides of a sheet: choose &quot;One side at a time&quot;.</source>
        <translation>Der Drucker %1 kann einen Bogen nicht beidseitig bedrucken: Wählen Sie „Eine Seite nach der anderen“.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To fit the printable area: cards at %1 %.</source>
        <translation>Passend für den druckbaren Bereich: Karten mit %1 %.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards at full size: what lies in the printer&apos;s border is lost.</source>
        <translation>Karten in voller Größe: Was im Druckerrand liegt, geht verloren.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>1 sheet, both sides</source>
        <translation>1 Bogen, beidseitig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 sheets, both sides</source>
        <translation>%1 Bögen, beidseitig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 contacts shown; none checked: nothing to print.</source>
        <translation>%1 von %2 Kontakten angezeigt; keiner markiert: nichts zu drucken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 contacts shown, %3 checked: %4 on %5.</source>
        <translation>%1 von %2 Kontakten angezeigt, %3 markiert: %4 auf %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Print Calibration Pa&amp;ge...</source>
        <translation>Kal&amp;ibrierseite drucken...</translation>
    </message>
    <message>
        <location line="+413"/>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <location filename="../src/ui/printing/PrintSetupDialog.cpp" line="+32"/>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF file, named when printing</source>
        <translation>PDF-Datei, Name beim Drucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer is installed: print into a PDF file from the Print dialog.</source>
        <translation>Es ist kein Drucker installiert: Drucken Sie im Druckdialog in eine PDF-Datei.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por&amp;trait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <location filename="../src/ui/printing/PrinterOutput.cpp" line="+63"/>
        <source>The printer %1 prints on one side of a sheet only: print the run one side at a time.</source>
        <translation>Der Drucker %1 bedruckt nur eine Seite eines Blatts: Drucken Sie Vorder- und Rückseiten in getrennten Durchgängen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The printer %1 did not accept the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 did not take the page.</source>
        <translation>Der Drucker %1 hat die Seite nicht angenommen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer %1 did not complete the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>PropBorder</name>
    <message>
        <location filename="../src/props/PropBorder.cpp" line="+23"/>
        <source>&amp;No Border</source>
        <translation>Kei&amp;n Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round&amp;Rect</source>
        <translation>Abge&amp;rundet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;SingleLine</source>
        <translation>&amp;Einfache Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Double Line</source>
        <translation>&amp;Doppelte Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;unken</source>
        <translation>&amp;Vertieft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;aised</source>
        <translation>Er&amp;haben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line S&amp;ize</source>
        <translation>Linienstär&amp;ke</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Color</source>
        <translation>&amp;Linienfarbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fill Color</source>
        <translation>&amp;Füllfarbe</translation>
    </message>
</context>
<context>
    <name>PropComputed</name>
    <message>
        <location filename="../src/props/PropComputed.cpp" line="+11"/>
        <source>Computed</source>
        <translation>Berechnet</translation>
    </message>
</context>
<context>
    <name>PropField</name>
    <message>
        <location filename="../src/props/PropField.cpp" line="+31"/>
        <source>TableField</source>
        <translation>Tabellenfeld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Query</source>
        <translation>Ab&amp;frage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fi&amp;eld</source>
        <translation>Fe&amp;ld</translation>
    </message>
</context>
<context>
    <name>PropImage</name>
    <message>
        <location filename="../src/props/PropImage.cpp" line="+14"/>
        <source>Images (*.bmp *.jpg *.gif *.png);;All Files (*)</source>
        <translation>Bilder (*.bmp *.jpg *.gif *.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image Path</source>
        <translation>&amp;Bildpfad</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Original &amp;Size</source>
        <translation>Original&amp;größe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set As &amp;Background</source>
        <translation>Als &amp;Hintergrund</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Monochrome</source>
        <translation>&amp;Monochrom</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FileName is Required!</source>
        <translation>Ein Dateiname ist erforderlich!</translation>
    </message>
</context>
<context>
    <name>PropText</name>
    <message>
        <location filename="../src/props/PropText.cpp" line="+16"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Transparency (Opaque=255)</source>
        <translation>&amp;Transparenz (deckend=255)</translation>
    </message>
</context>
<context>
    <name>PropertiesOutlinedText</name>
    <message>
        <location filename="../src/props/PropertiesOutlinedText.cpp" line="+31"/>
        <source>Text Glow</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Outline</source>
        <translation>Einfache Kontur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Outline</source>
        <translation>Doppelte Kontur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gradient Outline</source>
        <translation>Kontur mit Verlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Outline</source>
        <translation>Keine Kontur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Just Outline</source>
        <translation>Nur Kontur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Text Glow</source>
        <translation>Doppeltes Leuchten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Text</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text &amp;Effect</source>
        <translation>Text&amp;effekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text Co&amp;lor</source>
        <translation>Text&amp;farbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Color&amp;2</source>
        <translation>Textfarbe &amp;2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Color</source>
        <translation>&amp;Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Fill</source>
        <translation>Keine Füllung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outline Color&amp;1</source>
        <translation>Konturfarbe &amp;1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> T&amp;hickness</source>
        <translation> Stär&amp;ke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O&amp;utline Color2</source>
        <translation>Kont&amp;urfarbe 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thic&amp;kness</source>
        <translation> Stä&amp;rke</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Shadow Color</source>
        <translation>Schattenfar&amp;be</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thick&amp;ness</source>
        <translation> S&amp;tärke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;X</source>
        <translation>&amp;Versatz X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;Y</source>
        <translation>Versatz &amp;Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable Sha&amp;dow</source>
        <translation>&amp;Mit Schatten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diffused Shado&amp;w</source>
        <translation>&amp;Weicher Schatten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ext&amp;ruded Text</source>
        <translation>3&amp;D-Text</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <location filename="../src/props/PropertySheet.cpp" line="+21"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Enter an integer.</source>
        <translation>Geben Sie eine ganze Zahl ein.</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <location filename="../src/platform/DialogButtons.cpp" line="+10"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/platform/DialogPrompts.cpp" line="+47"/>
        <source>Open &amp;Folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="-50"/>
        <source>The picture %1 could not be opened: %2.</source>
        <translation>Das Bild %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Das Bild %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>QslPrintJob</name>
    <message>
        <location filename="../src/print/QslPrintJob.cpp" line="+55"/>
        <source>The stock &quot;%1&quot; is for %2 paper; on the printer&apos;s paper of %3 its cards would be cut off.</source>
        <translation>Die Papiersorte „%1“ ist für Papier %2 bestimmt; auf dem Druckerpapier %3 würden ihre Karten abgeschnitten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer reports a page without size.</source>
        <translation>Der Drucker meldet eine Seite ohne Größe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards of the stock &quot;%1&quot; lie outside the printer&apos;s printable area.</source>
        <translation>Die Karten der Papiersorte „%1“ liegen außerhalb des druckbaren Bereichs des Druckers.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cards of the stock &quot;%1&quot; do not fit in the printer&apos;s printable area of %2 and would be cut off.</source>
        <translation>Die Karten der Papiersorte „%1“ passen nicht in den druckbaren Bereich des Druckers von %2 und würden abgeschnitten.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The print job could not be started.</source>
        <translation>Der Druckauftrag konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to print.</source>
        <translation>Der Entwurf hat keine Rückseite, die gedruckt werden kann.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>Der Druck ist bei Seite %1 von %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>Der Druck ist fehlgeschlagen: Das Dokument konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>QslRoute</name>
    <message>
        <location filename="../src/qso/AdifSentLog.cpp" line="+33"/>
        <source>Bureau</source>
        <translation>Büro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation>QSL-Manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electronic</source>
        <translation>Elektronisch</translation>
    </message>
</context>
<context>
    <name>Qsos</name>
    <message>
        <location filename="../src/qso/Qsos.cpp" line="+330"/>
        <source>cannot be opened for reading</source>
        <translation>kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an ADIF log (no &lt;EOH&gt; and no field)</source>
        <translation>kein ADIF-Log (kein &lt;EOH&gt; und kein Feld)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot load record %1 of this ADIF file: its QSO_DATE &quot;%2&quot; has month %3, and months run from 01 to 12.
QSOs loaded from this file before it: %4.</source>
        <translation>Datensatz %1 dieser ADIF-Datei kann nicht geladen werden: Sein QSO_DATE „%2“ hat den Monat %3, Monate reichen aber von 01 bis 12.
Vorher aus dieser Datei geladene QSOs: %4.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopiesDialog</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryCopiesDialog.cpp" line="+19"/>
        <source>Recovery Copies</source>
        <translation>Wiederherstellungskopien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write a recovery copy of unsaved changes at most &amp;every:</source>
        <translation>Wiederherstellungskopie ungespeicherter Änderungen höchstens a&amp;lle:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Designs that were not saved when %1 closed:</source>
        <translation>&amp;Entwürfe, die beim Beenden von %1 nicht gespeichert waren:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;iscard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>RecoveryIndex</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryIndex.cpp" line="+74"/>
        <source>no index of recovery copies</source>
        <translation>kein Verzeichnis der Wiederherstellungskopien</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryStore.cpp" line="+41"/>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>another program holds the folder</source>
        <translation>ein anderes Programm belegt den Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the copy is no longer there</source>
        <translation>die Kopie ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another copy of the program has recovered it already</source>
        <translation>eine andere Instanz des Programms hat sie bereits wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>SentViaBox</name>
    <message>
        <location filename="../src/ui/sentvia/SentViaBox.cpp" line="+11"/>
        <source>How the cards went out, for the log of sent cards (QSL_SENT_VIA)</source>
        <translation>Wie die Karten verschickt wurden, für das Log der gesendeten Karten (QSL_SENT_VIA)</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <location filename="../src/ui/session/SessionCommands.cpp" line="+112"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;All Files (*)</source>
        <translation>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of these contacts are already loaded.</source>
        <translation>Davon bereits geladene Kontakte: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Them Again</source>
        <translation>&amp;Erneut hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Skip Them</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>QSOs cleared.</source>
        <translation>QSO-Liste geleert.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/platform/SettingsFile.cpp" line="+19"/>
        <source>the settings file %1 cannot be written</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your settings could not be kept: %1.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>StationDetails</name>
    <message>
        <location filename="../src/qso/StationDetails.cpp" line="+118"/>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is larger than %1 KB, too large for a station&apos;s details</source>
        <translation>ist größer als %1 KB, zu groß für Stationsdaten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a station file (not text)</source>
        <translation>keine Stationsdatei (kein Text)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a station file (not an INI file)</source>
        <translation>keine Stationsdatei (keine INI-Datei)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no [%1] group</source>
        <translation>keine Gruppe [%1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its [%1] group holds none of the keys %2</source>
        <translation>die Gruppe [%1] enthält keinen der Schlüssel %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its call sign has %1 characters, and a call sign has at most %2</source>
        <translation>das Rufzeichen hat %1 Zeichen, ein Rufzeichen hat aber höchstens %2</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <location filename="../src/ui/templates/StationDialog.cpp" line="+14"/>
        <source>My Station</source>
        <translation>Meine Station</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cards show these where the log has no value of its own, and a card made from a template shows your call sign.</source>
        <translation>Karten zeigen diese Angaben, wo das Log keinen eigenen Wert hat, und eine aus einer Vorlage erstellte Karte zeigt Ihr Rufzeichen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The log field %1</source>
        <translation>Das Logfeld %1</translation>
    </message>
</context>
<context>
    <name>StockEditorDialog</name>
    <message>
        <location filename="../src/ui/printrun/StockEditorDialog.cpp" line="+33"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Card Stocks</source>
        <translation>Papiersorten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your stocks:</source>
        <translation>Ihre Papiersorten:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New &amp;from</source>
        <translation>&amp;Kopie anlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new stock of your own, a copy of the stock chosen above</source>
        <translation>Eine neue eigene Papiersorte als Kopie der oben gewählten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Other size</source>
        <translation>Andere Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page size:</source>
        <translation>Seitengröße:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;ell size:</source>
        <translation>&amp;Zellengröße:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Col&amp;umns, rows:</source>
        <translation>&amp;Spalten, Zeilen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Margins left, top:</source>
        <translation>&amp;Ränder links, oben:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From one cell&apos;s left edge to the next one&apos;s</source>
        <translation>Vom linken Rand einer Zelle bis zu dem der nächsten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From one cell&apos;s top edge to the next one&apos;s</source>
        <translation>Vom oberen Rand einer Zelle bis zu dem der nächsten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;itch across, down:</source>
        <translation>Raster&amp;maß waagerecht, senkrecht:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card is &amp;turned in its cell</source>
        <translation>Die Karte liegt &amp;gedreht in ihrer Zelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only cards on loose paper are printed smaller to stay within the printable area: perforated cards and labels are where they are and always print at full size</source>
        <translation>Nur Karten auf losem Papier werden verkleinert gedruckt, um im druckbaren Bereich zu bleiben: Perforierte Karten und Etiketten bleiben, wo sie sind, und werden immer in voller Größe gedruckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Another stock is named &quot;%1&quot; already.</source>
        <translation>Eine andere Papiersorte heißt bereits „%1“.</translation>
    </message>
</context>
<context>
    <name>StockFit</name>
    <message>
        <location filename="../src/print/StockFit.cpp" line="+119"/>
        <source>%1: its labels are %2, the design is %3.</source>
        <translation>%1: Seine Etiketten messen %2, der Entwurf %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Die Papiersorte „%1“: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells are wider than high, so the card must not be turned in them.</source>
        <translation>die Zellen sind breiter als hoch, daher darf die Karte darin nicht gedreht liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cells are higher than wide, so the card must lie turned in them.</source>
        <translation>die Zellen sind höher als breit, daher muss die Karte darin gedreht liegen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its cells are %1, the design is %2.</source>
        <translation>ihre Zellen messen %1, der Entwurf %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cells of %1 would stretch the card out of its proportions of %2 by %3; a cell %4 mm long is %5 mm wide.</source>
        <translation>Zellen von %1 würden die Karte aus ihrem Seitenverhältnis von %2 zu %3 verzerren; zu einer Zellenlänge von %4 mm gehört eine Breite von %5 mm.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cell %1 by %2 mm</source>
        <translation>Zelle %1 um %2 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells %1 by %2 mm</source>
        <translation>Zellen %1 um %2 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed at 100 %, never smaller: the printer&apos;s border cuts %1.</source>
        <translation>Gedruckt mit 100 %, nie kleiner: Der Druckerrand schneidet %1 ab.</translation>
    </message>
</context>
<context>
    <name>StockSearch</name>
    <message>
        <location filename="../src/print/StockSearch.cpp" line="+60"/>
        <source>%1: not offered, %2.</source>
        <translation>%1: nicht angeboten, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>And 1 more.</source>
        <translation>Und 1 weitere.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And %1 more.</source>
        <translation>Und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>TemplateCommands</name>
    <message>
        <location filename="../src/ui/templates/TemplateCommands.cpp" line="+29"/>
        <source>Templates left out, they cannot be read: %1</source>
        <translation>Ausgelassene Vorlagen, da nicht lesbar: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Part of the template %1 could not be read and was left out:

%2</source>
        <translation>Ein Teil der Vorlage %1 konnte nicht gelesen werden und wurde ausgelassen:

%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is a template named %1 already. Replace it?</source>
        <translation>Es gibt bereits eine Vorlage namens %1. Ersetzen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saved as the template %1</source>
        <translation>Als Vorlage %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <location filename="../src/ui/templates/TemplateGallery.cpp" line="+44"/>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;ards</source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card lan&amp;guage:</source>
        <translation>Kartens&amp;prache:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Labels (for label sheets and rolls, each the size of its product)</source>
        <translation>&amp;Etiketten (für Etikettenbögen und -rollen, jeweils in der Größe ihres Produkts)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;My templates (File &gt; Save as Template… adds one)</source>
        <translation>&amp;Meine Vorlagen (Datei &gt; Als Vorlage speichern… fügt eine hinzu)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Show at start-up</source>
        <translation>Beim &amp;Start anzeigen</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Delete the template %1?</source>
        <translation>Vorlage %1 löschen?</translation>
    </message>
</context>
<context>
    <name>TemplateNameDialog</name>
    <message>
        <location filename="../src/ui/templates/TemplateNameDialog.cpp" line="+9"/>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Template</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The template&apos;s &amp;name (it joins My templates in the gallery):</source>
        <translation>&amp;Name der Vorlage (sie kommt in der Galerie zu „Meine Vorlagen“):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;name:</source>
        <translation>Neuer &amp;Name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TemplateStore</name>
    <message>
        <location filename="../src/document/TemplateStore.cpp" line="+72"/>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The template %1 could not be written: %2.</source>
        <translation>Die Vorlage %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>there is a template named %1 already</source>
        <translation>es gibt bereits eine Vorlage namens %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>it comes with the program</source>
        <translation>sie wird mit dem Programm mitgeliefert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The template %1 could not be renamed: %2.</source>
        <translation>Die Vorlage %1 konnte nicht umbenannt werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template %1 could not be deleted: %2.</source>
        <translation>Die Vorlage %1 konnte nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A template&apos;s name cannot hold tabs, line breaks or other control characters.</source>
        <translation>Der Name einer Vorlage darf keine Tabulatoren, Zeilenumbrüche oder anderen Steuerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <location filename="../src/props/TextStylePage.cpp" line="+54"/>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Te&amp;xt Color</source>
        <translation>Te&amp;xtfarbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back Color</source>
        <translation>Hinter&amp;grundfarbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Horz Align</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vert Align</source>
        <translation>&amp;Vertikal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SingleLine</source>
        <translation>&amp;Einzeilig</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>When contacts with the same station share a card, the contact this element shows: 1 the first, 2 the second, and so on.</source>
        <translation>Wenn sich Kontakte mit derselben Station eine Karte teilen: der Kontakt, den dieses Element zeigt – 1 der erste, 2 der zweite und so weiter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact &amp;row</source>
        <translation>Kontakt&amp;zeile</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Shrin&amp;k to fit</source>
        <translation>Passend ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value too long for the element is printed smaller, down to half the font&apos;s size, so that it is not cut off.</source>
        <translation>Ein für das Element zu langer Wert wird kleiner gedruckt, bis zur halben Schriftgröße, damit er nicht abgeschnitten wird.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>As logged</source>
        <translation>Wie im Log</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date for&amp;mat</source>
        <translation>&amp;Datumsformat</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <location filename="../src/app/UrlOpener.cpp" line="+13"/>
        <source>No program to show this page was found.

Open it in a web browser:
%1</source>
        <translation>Es wurde kein Programm gefunden, das diese Seite anzeigen kann.

Öffnen Sie sie in einem Webbrowser:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mail program could be started.

Please write to:
%1</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden.

Bitte schreiben Sie an:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
with the subject &quot;%1&quot;.</source>
        <translation>
mit dem Betreff „%1“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started.

Open this address in a web browser:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden.

Öffnen Sie diese Adresse in einem Webbrowser:
%1</translation>
    </message>
</context>
</TS>
