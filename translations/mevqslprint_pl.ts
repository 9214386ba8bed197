<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
            <numerusform>%n QSO</numerusform>
            <numerusform>%n QSO</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loaded %1 from %2</source>
        <translation>Wczytano %1 z pliku %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded %1 of the %2 in %3, %4 loaded already</source>
        <translation>Wczytano %1 z %2 z pliku %3, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 was</source>
        <translation>1 było już wczytane</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n were</source>
        <translation>
            <numerusform>%n było już wczytane</numerusform>
            <numerusform>%n były już wczytane</numerusform>
            <numerusform>%n było już wczytanych</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (%1 in the list)</source>
        <translation> (na liście: %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ready to Print QSLs.</source>
        <translation>Gotowe do drukowania kart QSL.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error reading ADIF file
</source>
        <translation>Błąd odczytu pliku ADIF
</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <location filename="../src/app/ApplicationMenu.cpp" line="+101"/>
        <source>Recent Designs</source>
        <translation>Ostatnie projekty</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../src/platform/Archive.cpp" line="+74"/>
        <source>Unexpected end of file while reading %1</source>
        <translation>Nieoczekiwany koniec pliku podczas odczytu %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>a string length</source>
        <translation>długości ciągu znaków</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>a data block</source>
        <translation>bloku danych</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Negative data length %1</source>
        <translation>Ujemna długość danych %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>String length %1 runs past the end of the file</source>
        <translation>Długość ciągu znaków %1 wykracza poza koniec pliku</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>a string</source>
        <translation>ciągu znaków</translation>
    </message>
    <message>
        <location filename="../src/platform/Archive.h" line="+56"/>
        <source>a 32-bit integer</source>
        <translation>32-bitowej liczby całkowitej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a byte</source>
        <translation>bajtu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a flag</source>
        <translation>flagi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a rectangle</source>
        <translation>prostokąta</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+33"/>
        <source>%1, Version 1.0</source>
        <translation>%1, wersja 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QSL cards from ADIF logs</source>
        <translation>Karty QSL z logów ADIF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <translation>O programie %1</translation>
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
        <translation>Rysowanie</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <location filename="../src/canvas/ViewCommands.cpp" line="+53"/>
        <source>Space Across</source>
        <translation>Rozłożenie w poziomie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space Down</source>
        <translation>Rozłożenie w pionie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same Width</source>
        <translation>Ta sama szerokość</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Height</source>
        <translation>Ta sama wysokość</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Size</source>
        <translation>Ten sam rozmiar</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Do you Really Wish to Delete it?</source>
        <translation>Czy na pewno usunąć ten element?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Usunięcie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Align Left</source>
        <translation>Wyrównanie do lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Wyrównanie do prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Top</source>
        <translation>Wyrównanie do góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Wyrównanie do dołu</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bring To Front</source>
        <translation>Przesunięcie na wierzch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send To Back</source>
        <translation>Przesunięcie na spód</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Center Horizontally</source>
        <translation>Wyśrodkowanie w poziomie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center Vertically</source>
        <translation>Wyśrodkowanie w pionie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Back Side</source>
        <translation>Dodanie tyłu karty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the back side, with everything on it?</source>
        <translation>Usunąć tył karty wraz ze wszystkim, co się na nim znajduje?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Back Side</source>
        <translation>Usunięcie tyłu karty</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Guide Picture Opacity</source>
        <translation>Zmiana krycia obrazu pomocniczego</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Picture</source>
        <translation>Ustawienie obrazu pomocniczego</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Guide Picture</source>
        <translation>Usunięcie obrazu pomocniczego</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/MainFrame.cpp" line="+101"/>
        <source>No QSOs loaded</source>
        <translation>Brak wczytanych QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 QSO loaded</source>
        <translation>Wczytano 1 QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 QSOs loaded</source>
        <translation>Wczytane QSO: %1</translation>
    </message>
</context>
<context>
    <name>CMevQSLPrintApp</name>
    <message>
        <location filename="../src/app/MevQSLPrintApp.cpp" line="+65"/>
        <source>%1: design QSL cards, load an ADIF log and print one card for every contact.</source>
        <translation>%1: projektowanie kart QSL, wczytywanie logu ADIF i drukowanie karty dla każdego kontaktu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>Wyświetl tę pomoc i zakończ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Wyświetl wersję programu i zakończ.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The design (.mevqsl) to open instead of the last one.</source>
        <translation>Projekt (.mevqsl) do otwarcia zamiast ostatniego.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Only one design can be opened at a time.</source>
        <translation>Naraz można otworzyć tylko jeden projekt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Więcej informacji: &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The help page could not be written: %1.</source>
        <translation>Nie można zapisać strony pomocy: %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>MevQSLPrint will follow the system language (%1) when it starts again.</source>
        <translation>Po ponownym uruchomieniu MevQSLPrint użyje języka systemu (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MevQSLPrint will be in %1 when it starts again.</source>
        <translation>Po ponownym uruchomieniu MevQSLPrint będzie używać języka: %1.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../src/print/CalibrationPage.cpp" line="+74"/>
        <source>4 cards per page</source>
        <translation>4 karty na stronę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 card per page</source>
        <translation>1 karta na stronę</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The print job could not be started.</source>
        <translation>Nie można uruchomić zadania drukowania.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>Drukowanie nie powiodło się na stronie %1 z %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>Drukowanie nie powiodło się: nie można ukończyć dokumentu.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Calibration page, back, %1.
Back offsets: %2 mm right, %3 mm down.</source>
        <translation>Strona kalibracyjna, tył, %1.
Przesunięcie tyłu: %2 mm w prawo, %3 mm w dół.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Held against the light, each outline of this side should lie on its outline of the front. One printed some millimetres too far right or down on this side needs that much less back offset; too far left or up, that much more. Then print this page again.</source>
        <translation>Pod światło każdy obrys na tej stronie powinien pokrywać się ze swoim obrysem na przodzie. Obrys wydrukowany na tej stronie o kilka milimetrów za daleko w prawo lub w dół wymaga o tyle mniejszego przesunięcia tyłu; za daleko w lewo lub w górę — o tyle większego. Następnie należy wydrukować tę stronę ponownie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Calibration page, %1.
Printer offsets: %2 mm right, %3 mm down.</source>
        <translation>Strona kalibracyjna, %1.
Przesunięcie drukarki: %2 mm w prawo, %3 mm w dół.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The scales count millimetres from each card&apos;s top left corner. An outline printed some millimetres too far right or down on the card stock needs that much less offset; too far left or up, that much more. Then print this page again.</source>
        <translation>Podziałki odmierzają milimetry od lewego górnego rogu każdej karty. Obrys wydrukowany na nośniku o kilka milimetrów za daleko w prawo lub w dół wymaga o tyle mniejszego przesunięcia; za daleko w lewo lub w górę — o tyle większego. Następnie należy wydrukować tę stronę ponownie.</translation>
    </message>
</context>
<context>
    <name>CardCheckDialog</name>
    <message>
        <location filename="../src/ui/printing/CardCheckDialog.cpp" line="+23"/>
        <source>Check Before Printing</source>
        <translation>Sprawdzanie przed drukowaniem</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A value that does not fit its field is cut off on the card, even where the field shrinks to fit.</source>
        <translation>Wartość, która nie mieści się w polu, zostaje na karcie ucięta, nawet jeśli pole ma włączone dopasowanie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An empty field leaves a gap on the card, and a line of a text whose fields are all empty is left out.</source>
        <translation>Puste pole zostawia na karcie lukę, a wiersz tekstu, którego wszystkie pola są puste, zostaje pominięty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a card and Show it to see it on the canvas.</source>
        <translation>Aby zobaczyć kartę na obszarze roboczym, należy ją wybrać i kliknąć Pokaż.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Call</source>
        <translation>Znak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, back</source>
        <translation>%1, tył</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(empty)</source>
        <translation>(puste)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Show</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1 card cuts a value</source>
        <translation>1 karta ucina wartość</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards cut a value</source>
        <translation>Karty ucinające wartość: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 card has an empty field</source>
        <translation>1 karta ma puste pole</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards have an empty field</source>
        <translation>Karty z pustym polem: %1</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <location filename="../src/document/CardExport.cpp" line="+68"/>
        <source>%1 is no picture name: a card is exported as .bmp, .jpg or .png</source>
        <translation>%1 nie jest nazwą obrazu: kartę eksportuje się jako .bmp, .jpg lub .png</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is nothing on the card to export</source>
        <translation>Na karcie nie ma niczego do wyeksportowania</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be written as %1: %2.</source>
        <translation>Nie można zapisać obrazu jako %1: %2.</translation>
    </message>
</context>
<context>
    <name>CardFace</name>
    <message>
        <location filename="../src/document/CardFace.cpp" line="+37"/>
        <source>%1 × %2 mm to %3 × %3 mm</source>
        <translation>od %1 × %2 mm do %3 × %3 mm</translation>
    </message>
</context>
<context>
    <name>CardStockFile</name>
    <message>
        <location filename="../src/print/CardStockFile.cpp" line="+77"/>
        <source>the page is a paper&apos;s name (A4, Letter, A4 landscape) or W x H in millimetres</source>
        <translation>page to nazwa papieru (A4, Letter, A4 landscape) lub S x W w milimetrach</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the kind is loose paper, card sheet, label sheet or roll</source>
        <translation>kind to loose paper, card sheet, label sheet lub roll</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>turned is yes or no</source>
        <translation>turned to yes lub no</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the grid is COLUMNS x ROWS, whole numbers</source>
        <translation>grid to KOLUMNY x WIERSZE, liczby całkowite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is none of page, cell, grid, margin, pitch, turned and kind</source>
        <translation>„%1” nie jest żadnym z kluczy page, cell, grid, margin, pitch, turned i kind</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 is two numbers of millimetres, as 90 x 140</source>
        <translation>%1 to dwie liczby w milimetrach, np. 90 x 140</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the stock &quot;%1&quot; needs its page and cell</source>
        <translation>nośnik „%1” wymaga kluczy page i cell</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another stock is named &quot;%1&quot; already</source>
        <translation>inny nośnik ma już nazwę „%1”</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a stock starts with its name in brackets, as [My cards]</source>
        <translation>nośnik zaczyna się od nazwy w nawiasach kwadratowych, np. [Moje karty]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a line is KEY = VALUE, a [name] or a # comment</source>
        <translation>wiersz to KLUCZ = WARTOŚĆ, [nazwa] lub # komentarz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a setting comes after its stock&apos;s [name]</source>
        <translation>ustawienie występuje po [nazwie] swojego nośnika</translation>
    </message>
</context>
<context>
    <name>CardStockList</name>
    <message>
        <location filename="../src/print/CardStockList.cpp" line="+76"/>
        <source>the file that could not be read could not be kept as %1 (%2), so it is left as it is</source>
        <translation>pliku, którego nie można było odczytać, nie można było zachować jako %1 (%2), więc pozostawiono go bez zmian</translation>
    </message>
</context>
<context>
    <name>CardStocks</name>
    <message>
        <location filename="../src/print/CardStocks.cpp" line="+166"/>
        <source>A card stock needs a name.</source>
        <translation>Nośnik kart musi mieć nazwę.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A card stock&apos;s name holds the control character U+%1: tabs, line breaks and the like would break the lists of stocks.</source>
        <translation>Nazwa nośnika zawiera znak sterujący U+%1: tabulatory, podziały wiersza i podobne znaki zepsułyby listy nośników.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Nośnik „%1”: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page needs a width and a height above 0 mm.</source>
        <translation>strona musi mieć szerokość i wysokość większe niż 0 mm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page is at most %1 mm wide and high.</source>
        <translation>strona może mieć najwyżej %1 mm szerokości i wysokości.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells need a width and a height above 0 mm.</source>
        <translation>komórki muszą mieć szerokość i wysokość większe niż 0 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cells of %1 are too small for a card, which is at least %2 mm on its short side.</source>
        <translation>komórki %1 są za małe na kartę, która na krótszym boku ma co najmniej %2 mm.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is at least one column and one row of cells.</source>
        <translation>musi być co najmniej jedna kolumna i jeden wiersz komórek.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cells are more than the %2 a page may have.</source>
        <translation>liczba komórek (%1) przekracza dopuszczalną liczbę na stronie (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the margins are 0 mm or more.</source>
        <translation>marginesy muszą wynosić 0 mm lub więcej.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pitch is less than the cell, so the cells lie over one another.</source>
        <translation>rozstaw jest mniejszy niż komórka, więc komórki nachodzą na siebie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the cells reach %1 by %2 mm, beyond the page of %3.</source>
        <translation>komórki sięgają do %1 na %2 mm, poza stronę %3.</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <location filename="../src/cli/CliCheck.cpp" line="+18"/>
        <source>card %1 back</source>
        <translation>karta %1 (tył)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>card %1</source>
        <translation>karta %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is cut</source>
        <translation>ucina %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is empty</source>
        <translation>jest puste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cards checked: %2 cut a value, %3 have an empty field</source>
        <translation>Sprawdzone karty: %1; ucinające wartość: %2; z pustym polem: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/CliDesign.cpp" line="+19"/>
        <source>cannot open: </source>
        <translation>nie można otworzyć: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot read: </source>
        <translation>nie można odczytać: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: left out %2</source>
        <translation>%1: pominięto %2</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../src/cli/CliPrint.cpp" line="+301"/>
        <source>%1: has no back side</source>
        <translation>%1: nie ma tyłu karty</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: cannot make the picture</source>
        <translation>%1: nie można utworzyć obrazu</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <location filename="../src/cli/CliNew.cpp" line="+44"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: nie można zapisać: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliExport.cpp" line="+20"/>
        <source>export: jpeg (the default) or png.</source>
        <translation>export: jpeg (domyślnie) lub png.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: the JPEG quality, 1 to 100 (default 90).</source>
        <translation>export: jakość JPEG, od 1 do 100 (domyślnie 90).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>export: the pictures&apos; file names, log fields in braces (default %1).</source>
        <translation>export: nazwy plików obrazów, pola logu w nawiasach klamrowych (domyślnie %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export: cards drawn at once, 1 to %1 (default: one per core), no more than memory allows at the dpi.</source>
        <translation>export: liczba kart rysowanych naraz, od 1 do %1 (domyślnie: jedna na rdzeń), nie więcej, niż pozwala pamięć przy danej rozdzielczości.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export with --format png: the card&apos;s paper is transparent.</source>
        <translation>export z --format png: papier karty jest przezroczysty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: replace pictures of the same names already in the folder.</source>
        <translation>export: zastąp obrazy o tych samych nazwach, które już są w folderze.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: no line for every picture written.</source>
        <translation>export: bez wiersza dla każdego zapisanego obrazu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>export with --sides both: one picture of each card, its back to the right of its front.</source>
        <translation>export z --sides both: jeden obraz każdej karty, z tyłem po prawej stronie przodu.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the format is jpeg or png.</source>
        <translation>format to jpeg lub png.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi of export is a whole number from 72 to 600.</source>
        <translation>dpi dla export to liczba całkowita od 72 do 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the quality is for JPEG pictures, a whole number from 1 to 100.</source>
        <translation>jakość dotyczy obrazów JPEG i jest liczbą całkowitą od 1 do 100.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the jobs are a whole number from 1 to %1.</source>
        <translation>jobs to liczba całkowita od 1 do %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--transparent is for PNG pictures.</source>
        <translation>--transparent dotyczy obrazów PNG.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>warning: no contact has the field %1, so that part of every picture&apos;s name stays empty</source>
        <translation>ostrzeżenie: żaden kontakt nie ma pola %1, więc ta część nazwy każdego obrazu pozostanie pusta</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: %n of the pictures exist already; give --replace to replace them</source>
        <translation>
            <numerusform>%1: %n obraz już istnieje; aby go zastąpić, należy podać --replace</numerusform>
            <numerusform>%1: %n obrazy już istnieją; aby je zastąpić, należy podać --replace</numerusform>
            <numerusform>%1: %n obrazów już istnieje; aby je zastąpić, należy podać --replace</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/CliNew.cpp" line="-10"/>
        <source>%1: is there already; new writes only a new file</source>
        <translation>%1: już istnieje; new zapisuje tylko nowy plik</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New design %1: face %2</source>
        <translation>Nowy projekt %1: rozmiar %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPrint.cpp" line="-253"/>
        <source>print, export: only contacts whose QSL_SENT is not Y.</source>
        <translation>print, export: tylko kontakty, których QSL_SENT nie jest równe Y.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print, export: the contacts&apos; order: log (as in the log, the default), call (by call sign) or bureau (by the call&apos;s prefix, then call, then date; by the QSL manager&apos;s call where QSL_VIA names one).</source>
        <translation>print, export: kolejność kontaktów: log (jak w logu, domyślnie), call (według znaku wywoławczego) lub bureau (według prefiksu znaku, potem znaku, potem daty; według znaku managera QSL, jeśli QSL_VIA go wskazuje).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: the first card&apos;s position on the first page, from 1 to the stock&apos;s cards a page (on A4 1 to 4: left top, right top, left bottom, right bottom; default 1), for a sheet already partly used.</source>
        <translation>print: pozycja pierwszej karty na pierwszej stronie, od 1 do liczby kart na stronie nośnika (na A4 od 1 do 4: lewa górna, prawa górna, lewa dolna, prawa dolna; domyślnie 1), dla częściowo wykorzystanego arkusza.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: 4up, four cards to an A4 page (the default), or 1up, one to a postcard page of 140 by 90 mm; the same as --stock with those stocks.</source>
        <translation>print: 4up, cztery karty na stronie A4 (domyślnie), lub 1up, jedna na stronie pocztówki 140 x 90 mm; to samo co --stock z tymi nośnikami.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: moves everything printed X millimetres right and Y down (negative: left and up), each from -25 to 25.</source>
        <translation>print: przesuwa cały wydruk o X milimetrów w prawo i Y w dół (wartości ujemne: w lewo i w górę), każdą od -25 do 25.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: up to N consecutive contacts with one station share a card, 1 to 6, as far as the design has contact rows (default 1).</source>
        <translation>print, export: do N kolejnych kontaktów z jedną stacją na wspólnej karcie, od 1 do 6, o ile projekt ma tyle numerów kontaktu (domyślnie 1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: also write the contacts to this new ADIF file with QSL_SENT Y, QSL_SENT_DATE of today and QSL_SENT_VIA as --sent-via says, for the logger to import.</source>
        <translation>print, export: zapisz też kontakty do tego nowego pliku ADIF z QSL_SENT Y, dzisiejszą datą QSL_SENT_DATE i QSL_SENT_VIA zgodnie z --sent-via, do zaimportowania w programie do prowadzenia logu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export with --mark-sent: how the cards went out, B (the bureau, the default of print), D (direct), M (a QSL manager) or E (electronic, the default of export).</source>
        <translation>print, export z --mark-sent: sposób wysłania kart, B (przez biuro, domyślnie dla print), D (bezpośrednio), M (przez managera QSL) lub E (elektronicznie, domyślnie dla export).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: the last page gets only the cards of the contacts; without it, its positions that no contact fills get blank cards (the design with empty QSO fields).</source>
        <translation>print: ostatnia strona dostaje tylko karty kontaktów; bez tej opcji jej pozycje, których nie wypełnia żaden kontakt, dostają puste karty (projekt z pustymi polami QSO).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print: the card stock by name, built-in, of your own or a label product of the gLabels database, as &quot;Avery L7160&quot; (see the stocks command); the PDF gets its paper size, and its cells must take the design&apos;s face. Cards on label sheets, card sheets and rolls always print at full size. new: a design of the stock&apos;s label.</source>
        <translation>print: nośnik kart według nazwy, wbudowany, własny lub etykieta z bazy danych gLabels, np. &quot;Avery L7160&quot; (zob. polecenie stocks); plik PDF dostaje jego rozmiar papieru, a jego komórki muszą pomieścić rozmiar projektu. Karty na arkuszach etykiet, arkuszach kart i rolkach są zawsze drukowane w pełnym rozmiarze. new: projekt w rozmiarze etykiety nośnika.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print: cards on loose paper whose cells reach into the PDF&apos;s 5 mm border keep their full size; without it, every card of the page is made smaller by one factor until all lie within.</source>
        <translation>print: karty na luźnym papierze, których komórki sięgają w 5-milimetrowy margines pliku PDF, zachowują pełny rozmiar; bez tej opcji każda karta na stronie jest zmniejszana o ten sam współczynnik, aż wszystkie zmieszczą się w środku.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: the cards&apos; sides, front (the default), back (print: the backs alone where the fronts go, onto cards whose fronts came printed; the default of a design with nothing on its front) or both (export: a picture of each side, NAME_front and NAME_back).</source>
        <translation>print, export: strony kart, front (domyślnie), back (print: same tyły w miejscu przodów, na kartach ze wstępnie zadrukowanym przodem; domyślnie dla projektu, który nie ma nic na przodzie) lub both (export: obraz każdej strony, NAME_front i NAME_back).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print with --sides both: long or short (the default long), the edge a printer printing both sides turns its sheets over about, each front page followed by its back; or manual, all fronts, then all backs from the last sheet to the first, for a printer putting its sheets face down, the pile put back turned over about its long edge.</source>
        <translation>print z --sides both: long lub short (domyślnie long), krawędź, wzdłuż której drukarka drukująca dwustronnie odwraca arkusze, a po każdej stronie przodów jej tył; lub manual, wszystkie przody, potem wszystkie tyły od ostatniego arkusza do pierwszego, dla drukarki wydającej arkusze zadrukiem w dół, przy czym stos wkłada się z powrotem odwrócony wzdłuż dłuższej krawędzi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print with --sides both: moves everything on the backs X millimetres right and Y down as seen on the back, each from -25 to 25.</source>
        <translation>print z --sides both: przesuwa wszystko na tyłach o X milimetrów w prawo i Y w dół, patrząc od tyłu, każdą wartość od -25 do 25.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: nie można zapisać: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--%1 chooses among the contacts of a log; give the log.</source>
        <translation>--%1 wybiera spośród kontaktów logu; należy podać log.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the sort order is log, call or bureau.</source>
        <translation>kolejność to log, call lub bureau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stock and --layout both choose the stock; give one.</source>
        <translation>--stock i --layout wybierają nośnik; należy podać tylko jedną z tych opcji.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the layout is 4up or 1up.</source>
        <translation>układ to 4up lub 1up.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the start position is a whole number from 1 to %1.</source>
        <translation>pozycja początkowa to liczba całkowita od 1 do %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a page of one card has no other start position than 1.</source>
        <translation>strona z jedną kartą nie ma innej pozycji początkowej niż 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>przesunięcie to X,Y w milimetrach, każde od -%1 do %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the group is a whole number from 1 to %1.</source>
        <translation>grupa to liczba całkowita od 1 do %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--mark-sent names the file to write.</source>
        <translation>--mark-sent wskazuje plik do zapisania.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--sent-via says how the cards marked as sent went out; give --mark-sent.</source>
        <translation>--sent-via określa, jak wysłano karty oznaczone jako wysłane; należy podać --mark-sent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the route of --sent-via is B, D, M or E.</source>
        <translation>sposób wysyłki w --sent-via to B, D, M lub E.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the sides are front, back or both.</source>
        <translation>strony to front, back lub both.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 is for printing both sides; give --sides both.</source>
        <translation>--%1 dotyczy druku dwustronnego; należy podać --sides both.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the duplex is long, short or manual.</source>
        <translation>duplex to long, short lub manual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>przesunięcie tyłu to X,Y w milimetrach, każde od -%1 do %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the label product &quot;%1&quot; is not offered: %2.</source>
        <translation>etykieta „%1” nie jest dostępna: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no built-in stock is named &quot;%1&quot;, and your stocks cannot be read: %2</source>
        <translation>żaden wbudowany nośnik nie ma nazwy „%1”, a własnych nośników nie można odczytać: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no stock is named &quot;%1&quot;; the stocks command lists them.</source>
        <translation>żaden nośnik nie ma nazwy „%1”; polecenie stocks wyświetla ich listę.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds no contacts to print</source>
        <translation>%1: nie zawiera kontaktów do wydrukowania</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: is the log being printed; the contacts marked as sent go to a new file</source>
        <translation>%1: to drukowany log; kontakty oznaczone jako wysłane trafiają do nowego pliku</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: every card was sent already, nothing to print</source>
        <translation>%1: wszystkie karty zostały już wysłane, nie ma czego drukować</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: cannot be written, no contact was marked as sent: %2</source>
        <translation>%1: nie można zapisać, żaden kontakt nie został oznaczony jako wysłany: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Marked %n contacts as sent in %1</source>
        <translation>
            <numerusform>Oznaczono %n kontakt jako wysłany w %1</numerusform>
            <numerusform>Oznaczono %n kontakty jako wysłane w %1</numerusform>
            <numerusform>Oznaczono %n kontaktów jako wysłane w %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Name the stock it prints on with --stock; stocks --search finds them.</source>
        <translation> Należy wskazać nośnik do drukowania za pomocą --stock; stocks --search pozwala go znaleźć.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 page</source>
        <translation>1 stronie</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pages</source>
        <translation>
            <numerusform>%n stronie</numerusform>
            <numerusform>%n stronach</numerusform>
            <numerusform>%n stronach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Printed %n blank cards on %1 into %2</source>
        <translation>
            <numerusform>Wydrukowano %n pustą kartę na %1 do %2</numerusform>
            <numerusform>Wydrukowano %n puste karty na %1 do %2</numerusform>
            <numerusform>Wydrukowano %n pustych kart na %1 do %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Printed %n cards on %1 into %2</source>
        <translation>
            <numerusform>Wydrukowano %n kartę na %1 do %2</numerusform>
            <numerusform>Wydrukowano %n karty na %1 do %2</numerusform>
            <numerusform>Wydrukowano %n kart na %1 do %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not offered: %2</source>
        <translation>Produkt %1 nie jest dostępny: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+75"/>
        <source>Try &apos;mevqslprint-cli --help&apos; for more information.</source>
        <translation>Więcej informacji: &apos;mevqslprint-cli --help&apos;.</translation>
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
        <translation>Praca z kartami Mev QSL Print ze skryptu; nie wymaga ekranu.

Polecenia:
  new OUT.mevqsl                  nowy projekt, nigdy w miejsce istniejącego
                                  pliku: pusta etykieta --face WxH milimetrów
                                  (od 20 x 10 do 300 x 300) lub w rozmiarze
                                  etykiety nośnika --stock NAME albo kopia
                                  dostarczonego szablonu --template NAME
  dump DESIGN.mevqsl              wersja projektu, powiększenie, rozmiar (&quot;face
                                  card 140 x 90 mm&quot;, &quot;face 63.5 x 38.1 mm&quot;)
                                  i liczba elementów, a potem każdy element
                                  z typem, klasą, prostokątem i wszystkimi
                                  ustawieniami (dopasowanie do pola i format
                                  daty, jeśli je ma); obraz pomocniczy strony
                                  jako wiersz guide przed jej elementami,
                                  a elementy tyłu karty po wierszu back
  render DESIGN.mevqsl OUT.png    karta tak, jak zostanie wydrukowana,
                                  w pikselach obszaru roboczego (karta
                                  550 x 350, etykieta 550 pikseli na 140 mm,
                                  razy --zoom); z --dpi w rozmiarze wydruku
                                  (karta 140 x 90 mm: 1654 x 1063 piksele przy
                                  300 dpi, etykieta we własnym), tak jak
                                  zapisuje ją export; z --qso jej pola QSO
                                  pokazują jeden kontakt z logu; --side back
                                  rysuje tył karty, a --guide obraz pomocniczy
                                  strony pod jej elementami, tak jak pokazuje go
                                  obszar roboczy
  resave DESIGN.mevqsl OUT.mevqsl wczytuje projekt i zapisuje go ponownie
  print DESIGN.mevqsl [LOG.adi] OUT.pdf
                                  karta dla każdego kontaktu z logu, cztery na
                                  stronie A4 albo tak, jak określa nośnik, do
                                  pliku PDF z papierem nośnika; bez logu strona
                                  pustych kart projektu. Opcje drukowania
                                  wybierają kontakty i ich kolejność, położenie
                                  kart na papierze i to, czy puste karty
                                  wypełniają resztę ostatniej strony, oraz
                                  zapisują wydrukowane kontakty jako wysłane;
                                  --sides drukuje same tyły (na kartach ze
                                  wstępnie zadrukowanym przodem) lub obie
                                  strony, dla drukarki drukującej dwustronnie
                                  (strona przodu, a po niej jej tył) albo
                                  z --duplex manual (wszystkie przody, potem
                                  wszystkie tyły)
  stocks                          nośniki kart, które może wskazać --stock:
                                  wbudowane, własne i etykiety z bazy danych
                                  gLabels, każdy ze stroną, komórkami, rozmiarem
                                  komórki i rodzajem (loose paper, card sheet,
                                  label sheet lub roll); z --search tylko te,
                                  których nazwy zawierają każde jego słowo
  export DESIGN.mevqsl LOG.adi FOLDER
                                  plik obrazu każdej karty, tak jak zostanie
                                  wydrukowana, do folderu (JPEG 300 dpi, o ile
                                  nie podano inaczej), do poczty e-mail
                                  i elektronicznych serwisów QSL; jeden wiersz
                                  dla każdego zapisanego obrazu; --sides back
                                  tworzy obrazy tyłów, --sides both każdą stronę
                                  w osobnym pliku (NAME_front, NAME_back) albo,
                                  z --side-by-side, obie na jednym obrazie
  check DESIGN.mevqsl LOG.adi     każda karta logu wypełniona i zmierzona tak,
                                  jak zostanie wydrukowana: jeden wiersz dla
                                  każdej wartości uciętej mimo zmniejszenia
                                  (&quot;karta 3, DL1ABC: NAME ucina &quot;...&quot;&quot;) i dla
                                  każdego pustego pola, a na końcu liczby
  adif LOG.adi                    kontakty z logu tak, jak pokażą je karty,
                                  każdy w jednym wierszu z polami rozdzielonymi
                                  tabulatorami
  fields LOG.adi                  nazwy pól logu, każda z liczbą kontaktów,
                                  które mają w nim wartość: nazwy, które może
                                  pokazać pole logu na karcie
  templates                       szablony dostarczane z programem, jeden
                                  w wierszu: nazwa, rozmiar i ścieżka pliku
                                  projektu, rozdzielone tabulatorami

Dane stacji (--station) to plik INI z grupą [Station] zawierającą klucze Call,
Name, City, Grid, CqZone, ItuZone, Country, QslRoute i Email; pola logu
STATION_CALLSIGN, MY_NAME, MY_CITY, MY_GRIDSQUARE, MY_CQ_ZONE, MY_ITU_ZONE,
MY_COUNTRY, MY_QSL_VIA i MY_EMAIL na karcie pokazują je tam, gdzie kontakt nie
ma wartości, podobnie jak pola w tekstach karty ({MY_NAME}); znak wywoławczy to
{MY_CALL} i pojawia się tam, gdzie tekst lub tekst ozdobny projektu brzmi
MYCALL.

Kod wyjścia: 0, gdy polecenie się powiodło, 1, gdy nie można odczytać lub
zapisać pliku, 2 przy błędnym wierszu poleceń, 3, gdy check znalazł uciętą
wartość.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Show this help and exit.</source>
        <translation>Wyświetl tę pomoc i zakończ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the tool&apos;s version and exit.</source>
        <translation>Wyświetl wersję narzędzia i zakończ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>render only: the zoom, 1 to %1 (default 1).</source>
        <translation>tylko render: powiększenie, od 1 do %1 (domyślnie 1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render: the card at its printed size (the card&apos;s 140 by 90 mm, a label&apos;s own), at N dots per inch, 24 to 1200 (without it, the canvas&apos;s own pixels); print: dots per inch of what is drawn as pixels, 72 to 600 (default %1); export: the pictures&apos; dots per inch, 72 to 600 (default 300: 1654 by 1063 pixels).</source>
        <translation>render: karta w rozmiarze wydruku (karta 140 x 90 mm, etykieta we własnym) przy N punktach na cal, od 24 do 1200 (bez tej opcji w pikselach obszaru roboczego); print: punkty na cal tego, co jest rysowane jako piksele, od 72 do 600 (domyślnie %1); export: punkty na cal obrazów, od 72 do 600 (domyślnie 300: 1654 x 1063 piksele).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>render only: fill the QSO fields from a contact of this ADIF log.</source>
        <translation>tylko render: wypełnij pola QSO kontaktem z tego logu ADIF.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render with --qso only: which contact, counted from 0 in the log&apos;s order (default 0).</source>
        <translation>tylko render z --qso: który kontakt, licząc od 0 w kolejności logu (domyślnie 0).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>render, print, export and check: the station&apos;s details, an INI file (see below).</source>
        <translation>render, print, export i check: dane stacji, plik INI (zob. niżej).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>stocks only: the stocks whose names hold every word of TEXT, ignoring case (&quot;7160&quot;, &quot;Avery 51&quot;).</source>
        <translation>tylko stocks: nośniki, których nazwy zawierają każde słowo z TEXT, bez rozróżniania wielkości liter (&quot;7160&quot;, &quot;Avery 51&quot;).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>new only: an empty design of W by H millimetres, &quot;63.5x38.1&quot;, from 20 x 10 to 300 x 300.</source>
        <translation>tylko new: pusty projekt o wymiarach W na H milimetrów, &quot;63.5x38.1&quot;, od 20 x 10 do 300 x 300.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>new only: a copy of the shipped template of that name (see the templates command).</source>
        <translation>tylko new: kopia dostarczonego szablonu o tej nazwie (zob. polecenie templates).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render only: the side of the card, front or back (default front).</source>
        <translation>tylko render: strona karty, front lub back (domyślnie front).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render only: draw the side&apos;s guide picture under its elements, which a card printed or exported never shows.</source>
        <translation>tylko render: narysuj obraz pomocniczy strony pod jej elementami; wydrukowana ani wyeksportowana karta nigdy go nie pokazuje.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>new, dump, render, resave, print, stocks, export, check, adif, fields or templates.</source>
        <translation>new, dump, render, resave, print, stocks, export, check, adif, fields lub templates.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the command&apos;s files.</source>
        <translation>pliki polecenia.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--search is for stocks.</source>
        <translation>--search dotyczy polecenia stocks.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new takes one of --face, --stock and --template.</source>
        <translation>new przyjmuje jedną z opcji --face, --stock i --template.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the face is WxH in millimetres, from %1.</source>
        <translation>rozmiar to WxH w milimetrach, w zakresie %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the labels of &quot;%1&quot; are larger than a face may be, %2.</source>
        <translation>etykiety „%1” są większe niż dopuszczalny rozmiar projektu (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no template is named &quot;%1&quot;; the templates command lists them.</source>
        <translation>żaden szablon nie ma nazwy „%1”; polecenie templates wyświetla ich listę.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--face and --template are for new.</source>
        <translation>--face i --template dotyczą polecenia new.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the print options are for print and export.</source>
        <translation>opcje drukowania dotyczą poleceń print i export.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+69"/>
        <source>the export options are for export.</source>
        <translation>opcje eksportu dotyczą polecenia export.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>the zoom is a whole number from 1 to %1.</source>
        <translation>powiększenie to liczba całkowita od 1 do %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi is a whole number from %1 to %2.</source>
        <translation>dpi to liczba całkowita od %1 do %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--index names a contact of the --qso log.</source>
        <translation>--index wskazuje kontakt z logu --qso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the index is a whole number from 0.</source>
        <translation>indeks to liczba całkowita od 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the side is front or back.</source>
        <translation>strona to front lub back.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: has %n contacts, so no contact %2 (they are counted from 0)</source>
        <translation>
            <numerusform>%1: ma %n kontakt, więc nie ma kontaktu %2 (liczy się je od 0)</numerusform>
            <numerusform>%1: ma %n kontakty, więc nie ma kontaktu %2 (liczy się je od 0)</numerusform>
            <numerusform>%1: ma %n kontaktów, więc nie ma kontaktu %2 (liczy się je od 0)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex and --back-offset place cards on paper; export makes pictures.</source>
        <translation>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex i --back-offset rozmieszczają karty na papierze; export tworzy obrazy.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the dpi of print is a whole number from %1 to %2.</source>
        <translation>dpi dla print to liczba całkowita od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/props/ColorButton.cpp" line="+31"/>
        <source>No Colour</source>
        <translation>Brak koloru</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <location filename="../src/props/ColorPalette.cpp" line="+101"/>
        <source>Other...</source>
        <translation>Inne...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/actions/CommandTable.cpp" line="+45"/>
        <source>Load Last Log: %1, 1 contact</source>
        <translation>Wczytaj ostatni log: %1, 1 kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Last Log: %1, %2 contacts</source>
        <translation>Wczytaj ostatni log: %1, kontakty: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview: %1 of %2</source>
        <translation>Podgląd: %1 z %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>p</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quick Print</source>
        <translation>&amp;Szybkie drukowanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Print</source>
        <translation>Szybkie drukowanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the design straight to the printer without making changes</source>
        <translation>Wyślij projekt prosto do drukarki bez wprowadzania zmian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Podgląd wydruku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and make changes to pages before printing</source>
        <translation>Obejrzyj strony i wprowadź zmiany przed drukowaniem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up</source>
        <translation>&amp;Ustawienia wydruku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer, the paper and its orientation</source>
        <translation>Zmień drukarkę, papier i jego orientację</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from &amp;Template...</source>
        <translation>Nowy z &amp;szablonu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from Template</source>
        <translation>Nowy z szablonu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start from a finished card: choose one of the templates</source>
        <translation>Zacznij od gotowej karty: wybierz jeden z szablonów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Label…</source>
        <translation>Nowa &amp;etykieta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Label</source>
        <translation>Nowa etykieta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start an empty design the size of a label product, or of a size you give</source>
        <translation>Zacznij pusty projekt w rozmiarze wybranej etykiety albo w podanym rozmiarze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Te&amp;mplate...</source>
        <translation>Zapisz jako sza&amp;blon...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Template</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the design among your own templates</source>
        <translation>Zachowaj projekt wśród własnych szablonów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;y Station…</source>
        <translation>Moja s&amp;tacja…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Station</source>
        <translation>Moja stacja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your call sign, name, QTH, locator and zones, shown on every card</source>
        <translation>Własny znak wywoławczy, imię, QTH, lokator i strefy, pokazywane na każdej karcie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recovery Copies…</source>
        <translation>&amp;Kopie odzyskiwania…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery Copies</source>
        <translation>Kopie odzyskiwania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recover designs left unsaved when the program closed, and set how often copies are written</source>
        <translation>Odzyskaj projekty niezapisane w chwili zamknięcia programu i ustaw, jak często zapisywać kopie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Technical Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask questions and get answers in the MevQSLPrint support group</source>
        <translation>Zadawaj pytania i uzyskuj odpowiedzi w grupie wsparcia MevQSLPrint</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Report a Bug</source>
        <translation>Zgłoś błąd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send an Error Report vis Email</source>
        <translation>Wyślij raport o błędzie pocztą e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Web Location</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the MevQSLPrint web site for the latest news and updates</source>
        <translation>Odwiedź stronę MevQSLPrint, aby poznać najnowsze wiadomości i aktualizacje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Z&amp;akończ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the application; prompts to save the design</source>
        <translation>Zamknij program, z pytaniem o zapisanie projektu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>z</source>
        <translation>c</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo the last change to the design</source>
        <translation>Cofnij ostatnią zmianę projektu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y</source>
        <translation>p</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo the change that was undone last</source>
        <translation>Ponów ostatnio cofniętą zmianę</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>v</source>
        <translation>w</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert the Clipboard contents</source>
        <translation>Wstaw zawartość Schowka</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>x</source>
        <translation>t</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Wytnij zaznaczenie i umieść je w Schowku</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>c</source>
        <translation>k</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Skopiuj zaznaczenie i umieść je w Schowku</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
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
        <translation>Zaznacz wszystkie elementy karty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a copy of the selection beside it</source>
        <translation>Umieść kopię zaznaczenia obok niego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZoomIn</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Fit</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the card or label as large as the window takes it</source>
        <translation>Pokaż kartę lub etykietę tak dużą, jak pozwala na to okno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>Wstawienie obrazu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Art</source>
        <translation>Tekst ozdobny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Art</source>
        <translation>Wstawienie tekstu ozdobnego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Box</source>
        <translation>Pole tekstowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Box</source>
        <translation>Wstawienie pola tekstowego</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Insert Computed Field</source>
        <translation>Wstawienie pola obliczanego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qso Grid</source>
        <translation>Tabela QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Grid</source>
        <translation>Wstawienie tabeli QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSO Field</source>
        <translation>Pole QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Field</source>
        <translation>Wstawienie pola QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Line</source>
        <translation>Wstawienie linii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Rectangle</source>
        <translation>Wstawienie prostokąta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <translation>Znak wywoławczy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Call</source>
        <translation>Wstawienie znaku wywoławczego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert Date</source>
        <translation>Wstawienie daty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert GMT</source>
        <translation>Wstawienie GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Frequency</source>
        <translation>Wstawienie częstotliwości</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert RST</source>
        <translation>Wstawienie RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Emisja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Mode</source>
        <translation>Wstawienie emisji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Rcvd or Not</source>
        <translation>QSL otrzymana lub nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Rcvd or Not</source>
        <translation>Wstawienie pola „QSL otrzymana lub nie”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Band</source>
        <translation>Pasmo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Band</source>
        <translation>Wstawienie pasma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Name</source>
        <translation>Wstawienie imienia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QTH</source>
        <translation>Wstawienie QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid Square</source>
        <translation>Lokator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Grid Square</source>
        <translation>Wstawienie lokatora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>QSL via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Via</source>
        <translation>Wstawienie pola QSL via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field…</source>
        <translation>Inne pole logu…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field</source>
        <translation>Inne pole logu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put any field of the log on the card</source>
        <translation>Umieść na karcie dowolne pole logu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Log Field</source>
        <translation>Wstawienie pola logu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load QSOs ADIF</source>
        <translation>Wczytaj QSO z ADIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Load Last Log</source>
        <translation>Wczytaj ostatni log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the log loaded last time again</source>
        <translation>Wczytaj ponownie ostatnio wczytany log</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Clear QSOs</source>
        <translation>Wyczyść QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the list of loaded QSOs; the log files stay as they are</source>
        <translation>Opróżnij listę wczytanych QSO; pliki logu pozostają bez zmian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Qsos to QSLs</source>
        <translation>Drukuj QSO na kartach QSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Contact</source>
        <translation>Poprzedni kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact before the one shown</source>
        <translation>Narysuj kartę z wczytanym kontaktem poprzedzającym pokazany</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview with a Contact</source>
        <translation>Podgląd z kontaktem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with a loaded contact&apos;s values, as it would be printed; the design does not change</source>
        <translation>Narysuj pola QSO z wartościami wczytanego kontaktu, tak jak zostanie wydrukowany; projekt się nie zmienia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Contact</source>
        <translation>Następny kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact after the one shown</source>
        <translation>Narysuj kartę z wczytanym kontaktem następującym po pokazanym</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Design</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with their placeholders again</source>
        <translation>Narysuj pola QSO ponownie z ich symbolami zastępczymi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Card Size…</source>
        <translation>Rozmiar karty…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card Size</source>
        <translation>Rozmiar karty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and change the size of the card or label: the QSL card, a label product or a size you give</source>
        <translation>Pokaż i zmień rozmiar karty lub etykiety: karta QSL, gotowa etykieta albo podany rozmiar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front Side</source>
        <translation>Przód karty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the front of the card</source>
        <translation>Pokaż i edytuj przód karty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+174"/>
        <source>Back Side</source>
        <translation>Tył karty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the back of the card, where the contact&apos;s data goes</source>
        <translation>Pokaż i edytuj tył karty, na którym umieszcza się dane kontaktu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Back Side</source>
        <translation>Dodaj tył karty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the card an empty back side for the contact&apos;s data</source>
        <translation>Dodaj do karty pusty tył na dane kontaktu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Back Side</source>
        <translation>Usuń tył karty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the back side off the card, with everything on it</source>
        <translation>Usuń z karty tył wraz ze wszystkim, co się na nim znajduje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide Picture…</source>
        <translation>Obraz pomocniczy…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+5"/>
        <source>Guide Picture</source>
        <translation>Obraz pomocniczy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay a scan or photo of a pre-printed card under this side to design over it; it is never printed</source>
        <translation>Podłóż pod tę stronę skan lub zdjęcie wstępnie zadrukowanej karty, aby projektować na jego tle; obraz nigdy nie jest drukowany</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Guide Picture</source>
        <translation>Usuń obraz pomocniczy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the guide picture off this side</source>
        <translation>Usuń obraz pomocniczy z tej strony</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send To Back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bring To Front</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Do góry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <translation>Do dołu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <translation>Oba wymiary</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Across</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal</source>
        <translation>W poziomie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical</source>
        <translation>W pionie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office 2007 (&amp;Blue Style)</source>
        <translation>Office 2007 (styl &amp;niebieski)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (B&amp;lack Style)</source>
        <translation>Office 2007 (styl &amp;czarny)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Silver Style)</source>
        <translation>Office 2007 (styl &amp;srebrny)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Aqua Style)</source>
        <translation>Office 2007 (styl &amp;turkusowy)</translation>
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
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright</source>
        <translation>Wyświetl informacje o programie, numer wersji i prawa autorskie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Displays the Help</source>
        <translation>Wyświetla pomoc</translation>
    </message>
    <message>
        <location filename="../src/app/RibbonTables.cpp" line="-162"/>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
f</source>
        <extracomment>The File button has no label of its own, only the key tip after the line feed.</extracomment>
        <translation>
p</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>w</source>
        <extracomment>The key tip that opens the Print sub-menu of the File menu.</extracomment>
        <translation>r</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and print the document</source>
        <translation>Podgląd i drukowanie dokumentu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lan&amp;guage</source>
        <translation>Jęz&amp;yk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the program from its next start</source>
        <translation>Język programu od następnego uruchomienia</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Home</source>
        <translation>&amp;Narzędzia główne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo
u</source>
        <translation>Cofnij
o</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clipboard
d</source>
        <translation>Schowek
s</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Format</source>
        <translation>Formatowanie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arrange</source>
        <translation>Rozmieszczanie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Align</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make Same Size</source>
        <translation>Ten sam rozmiar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Space Evenly</source>
        <translation>Rozłóż równomiernie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Center in Page</source>
        <translation>Wyśrodkuj na stronie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Visual Style</source>
        <translation>Zmień styl wyglądu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose one of the Office 2007 themes</source>
        <translation>Wybierz jeden z motywów Office 2007</translation>
    </message>
    <message>
        <location filename="../src/platform/Languages.cpp" line="+22"/>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>ContactTableModel</name>
    <message>
        <location filename="../src/ui/printrun/ContactTableModel.cpp" line="+14"/>
        <source>Call</source>
        <translation>Znak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Band</source>
        <translation>Pasmo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Emisja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Sent</source>
        <translation>QSL wysłana</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QSL Rcvd</source>
        <translation>QSL otrzymana</translation>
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
        <translation>Nie można otworzyć projektu %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 could not be read: %2.</source>
        <translation>Nie można odczytać projektu %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The design %1 is damaged: %2.</source>
        <translation>Projekt %1 jest uszkodzony: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back side</source>
        <translation>tył karty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the front</source>
        <translation>obraz pomocniczy przodu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the back</source>
        <translation>obraz pomocniczy tyłu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the design would be larger than the %1 a design can be opened at</source>
        <translation>projekt byłby większy niż %1, czyli największy rozmiar projektu, jaki można otworzyć</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The design could not be saved as %1: %2.</source>
        <translation>Nie można zapisać projektu jako %1: %2.</translation>
    </message>
</context>
<context>
    <name>DesignClipboard</name>
    <message>
        <location filename="../src/ui/clipboard/DesignClipboard.cpp" line="+76"/>
        <source>Cut</source>
        <translation>Wycięcie</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no elements</source>
        <translation>brak elementów</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+22"/>
        <source>Paste</source>
        <translation>Wklejenie</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The clipboard&apos;s card elements could not be read (%1); nothing was pasted.</source>
        <translation>Nie można odczytać elementów karty ze Schowka (%1); nic nie wklejono.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The clipboard holds nothing that can go on a card.</source>
        <translation>Schowek nie zawiera niczego, co można umieścić na karcie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture on the clipboard could not be read; nothing was pasted.</source>
        <translation>Nie można odczytać obrazu ze Schowka; nic nie wklejono.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Duplicate</source>
        <translation>Powielenie</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../src/document/DesignFile.cpp" line="+16"/>
        <source>not a design file</source>
        <translation>to nie jest plik projektu</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a face block of %1 bytes, not %2</source>
        <translation>blok rozmiaru ma %1 B zamiast %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a face of %1 × %2 mm, outside %3</source>
        <translation>rozmiar %1 × %2 mm spoza zakresu %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Opacity %1 is not from %2 to %3 percent</source>
        <translation>Krycie %1 nie mieści się w zakresie od %2 do %3 procent</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A second guide picture</source>
        <translation>Drugi obraz pomocniczy</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>a second face block</source>
        <translation>drugi blok rozmiaru</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second back side</source>
        <translation>Drugi tył karty</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Element count %1 is more than the file can hold</source>
        <translation>Liczba elementów %1 przekracza pojemność pliku</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <location filename="../src/ui/files/DesignFiles.cpp" line="+18"/>
        <source>MEVQSL (*.mevqsl);;All Files (*)</source>
        <translation>MEVQSL (*.mevqsl);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;JPEG Images (*.jpg);;PNG files (*.png)</source>
        <translation>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;Obrazy JPEG (*.jpg);;Pliki PNG (*.png)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure ?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Part of %1 could not be read and was left out:

%2

The rest opens as a new design without a name, and the file stays as it is unless you save over it.</source>
        <translation>Części pliku %1 nie można było odczytać i została pominięta:

%2

Reszta zostanie otwarta jako nowy projekt bez nazwy, a plik pozostanie bez zmian, o ile nie zostanie nadpisany.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The design %1 is open, but 1 picture in it is not shown: %2.</source>
        <translation>Projekt %1 jest otwarty, ale 1 obraz w nim nie jest wyświetlany: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 is open, but %2 pictures in it are not shown:
%3.</source>
        <translation>Projekt %1 jest otwarty, ale nie są wyświetlane niektóre obrazy (%2):
%3.</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image Saved.</source>
        <translation>Zapisano obraz.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Insert Picture</source>
        <translation>Wstawienie obrazu</translation>
    </message>
</context>
<context>
    <name>DesignGuard</name>
    <message>
        <location filename="../src/ui/recovery/DesignGuard.cpp" line="+25"/>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (damaged: %1)</source>
        <translation> (uszkodzony: %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Recovery copies cannot be written in %1: %2.</source>
        <translation>Nie można zapisywać kopii odzyskiwania w %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The recovery copies cannot be offered: %1.</source>
        <translation>Nie można zaproponować kopii odzyskiwania: %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 closed before 1 design was saved.</source>
        <translation>Program %1 został zamknięty przed zapisaniem 1 projektu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed before %2 designs were saved.</source>
        <translation>Program %1 został zamknięty przed zapisaniem projektów (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recover opens the newest one that can be read; the others wait in File &gt; Recovery Copies.</source>
        <translation>„Odzyskaj” otwiera najnowszy projekt, który da się odczytać; pozostałe czekają w menu Plik &gt; Kopie odzyskiwania.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>&amp;Discard</source>
        <translation>Od&amp;rzuć</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Decide &amp;Later</source>
        <translation>&amp;Zdecyduj później</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Recover</source>
        <translation>&amp;Odzyskaj</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be recovered: %2.</source>
        <translation>Nie można odzyskać %1: %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Part of %1 could not be read and was left out:

%2</source>
        <translation>Części pliku %1 nie można było odczytać i została pominięta:

%2</translation>
    </message>
</context>
<context>
    <name>DesignSide</name>
    <message>
        <location filename="../src/document/DesignSide.cpp" line="+7"/>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
</context>
<context>
    <name>DiskWatch</name>
    <message>
        <location filename="../src/ui/recovery/DiskWatch.cpp" line="+71"/>
        <source>%1 was removed by another program. The card stays open; Save writes it again.</source>
        <translation>Plik %1 został usunięty przez inny program. Karta pozostaje otwarta; polecenie Zapisz zapisze ją ponownie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload?</source>
        <translation>Plik %1 został zmieniony przez inny program. Wczytać ponownie?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload and lose your changes, or keep yours?</source>
        <translation>Plik %1 został zmieniony przez inny program. Wczytać go ponownie i utracić własne zmiany, czy zachować własną wersję?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Zachowaj moją</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 was changed by another program since you opened it. Replace it with your design?</source>
        <translation>Plik %1 został zmieniony przez inny program od chwili otwarcia. Zastąpić go bieżącym projektem?</translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <location filename="../src/app/DocumentsFolder.cpp" line="+66"/>
        <source>the folder cannot be made</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
</context>
<context>
    <name>DragStrategy</name>
    <message>
        <location filename="../src/canvas/DragStrategies.cpp" line="+39"/>
        <source>Move</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Resize</source>
        <translation>Zmiana rozmiaru</translation>
    </message>
</context>
<context>
    <name>EmbeddedPicture</name>
    <message>
        <location filename="../src/model/EmbeddedPicture.cpp" line="+88"/>
        <source>no picture this program can show</source>
        <translation>brak obrazu, który ten program potrafi wyświetlić</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture too large (%1 x %2 pixels, more than %3 megapixels)</source>
        <translation>obraz zbyt duży (%1 × %2 px, ponad %3 Mpx)</translation>
    </message>
</context>
<context>
    <name>ExportPicturesCommand</name>
    <message>
        <location filename="../src/ui/export/ExportPicturesCommand.cpp" line="+55"/>
        <source>Replace 1 existing picture?</source>
        <translation>Zastąpić 1 istniejący obraz?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace %1 existing pictures?</source>
        <translation>Zastąpić istniejące obrazy (%1)?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 already has pictures of these names.</source>
        <translation>Folder %1 zawiera już obrazy o tych nazwach.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exporting picture %1 of %2</source>
        <translation>Eksportowanie obrazu %1 z %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 picture written into the folder
%1</source>
        <translation>Zapisano 1 obraz w folderze
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pictures written into the folder
%2</source>
        <translation>Obrazy zapisane w folderze: %1
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export cancelled: %1</source>
        <translation>Eksport anulowany: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 could not be opened: the desktop has no program for folders.</source>
        <translation>Nie można otworzyć folderu %1: środowisko pulpitu nie ma programu do obsługi folderów.</translation>
    </message>
</context>
<context>
    <name>FaceCommands</name>
    <message>
        <location filename="../src/ui/face/FaceCommands.cpp" line="+36"/>
        <source>Card Size</source>
        <translation>Rozmiar karty</translation>
    </message>
</context>
<context>
    <name>FaceDialog</name>
    <message>
        <location filename="../src/ui/face/FaceDialog.cpp" line="+28"/>
        <source>%1 (%2, a roll)</source>
        <translation>%1 (%2, rolka)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2, %3 on %4)</source>
        <translation>%1 (%2, %3 na %4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Label</source>
        <translation>Nowa etykieta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card Size</source>
        <translation>Rozmiar karty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;QSL card, %1</source>
        <translation>&amp;Karta QSL, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A &amp;label or a size of its own:</source>
        <translation>&amp;Etykieta lub własny rozmiar:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>L7163, Avery 5163, DK-11209…</source>
        <translation>np. L7163, Avery 5163, DK-11209…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find a label product:</source>
        <translation>&amp;Znajdź etykietę:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label products</source>
        <translation>Lista etykiet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Width:</source>
        <translation>&amp;Szerokość:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Height:</source>
        <translation>&amp;Wysokość:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;urn</source>
        <translation>O&amp;bróć</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap the width and the height: a label stuck on upright</source>
        <translation>Zamień szerokość z wysokością: etykieta naklejana pionowo</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>A card or label is %1.</source>
        <translation>Karta lub etykieta ma wymiary %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 by %2 pixels on the canvas at zoom 1; printed at %3.</source>
        <translation>%1 × %2 px na obszarze roboczym przy powiększeniu 1; wydruk: %3.</translation>
    </message>
</context>
<context>
    <name>GridControl</name>
    <message>
        <location filename="../src/fields/GridControl.cpp" line="+156"/>
        <source>Grid column count %1 does not fit in the file</source>
        <translation>Liczba kolumn tabeli QSO (%1) nie mieści się w pliku</translation>
    </message>
</context>
<context>
    <name>GuidePictureDialog</name>
    <message>
        <location filename="../src/props/GuidePictureDialog.cpp" line="+29"/>
        <location line="+63"/>
        <source>Guide Picture</source>
        <translation>Obraz pomocniczy</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>A scan or photo of a pre-printed card or label, stretched to its size and shown under this side&apos;s elements while you design. It is never printed or exported.</source>
        <translation>Skan lub zdjęcie wstępnie zadrukowanej karty lub etykiety, rozciągnięte do jej rozmiaru i pokazywane pod elementami tej strony podczas projektowania. Nigdy nie jest drukowane ani eksportowane.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose &amp;Picture…</source>
        <translation>&amp;Wybierz obraz…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Op&amp;acity:</source>
        <translation>&amp;Krycie:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the side&apos;s guide picture</source>
        <translation>obraz pomocniczy strony</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 px</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="+85"/>
        <source>Negative picture size %1</source>
        <translation>Ujemny rozmiar obrazu %1</translation>
    </message>
</context>
<context>
    <name>InsertField</name>
    <message>
        <location filename="../src/props/InsertField.cpp" line="+6"/>
        <source>&amp;Insert Field…</source>
        <translation>W&amp;staw pole…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts a field of the log into the text, in braces: each card shows the contact&apos;s value there, and a line whose fields are all empty is left out.</source>
        <translation>Wstawia pole logu do tekstu w nawiasach klamrowych: każda karta pokazuje w tym miejscu wartość kontaktu, a wiersz, którego wszystkie pola są puste, zostaje pominięty.</translation>
    </message>
    <message>
        <location filename="../src/props/InsertField.h" line="+35"/>
        <source>Insert &amp;Field…</source>
        <translation>W&amp;staw pole…</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <location filename="../src/platform/Result.cpp" line="+16"/>
        <source>%1 at byte %2</source>
        <translation>%1 (bajt %2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>too large (more than %1)</source>
        <translation>zbyt duży (ponad %1)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>LabelTemplates</name>
    <message>
        <location filename="../src/print/LabelTemplates.cpp" line="+132"/>
        <source>%1 has no %2</source>
        <translation>%1: brak atrybutu %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&apos;s %2 &quot;%3&quot; is no length</source>
        <translation>%1: atrybut %2 „%3” nie jest długością</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1&apos;s %2 of %3 mm is %4 %5 mm and at most %6 mm</source>
        <translation>%1: atrybut %2 o wartości %3 mm musi być %4 %5 mm i najwyżej %6 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>above</source>
        <translation>większy niż</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at least</source>
        <translation>co najmniej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1&apos;s %2 is a whole number from 1 to %3</source>
        <translation>%1: atrybut %2 musi być liczbą całkowitą od 1 do %3</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+2"/>
        <source>the page</source>
        <translation>strona</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its paper &quot;%1&quot; is none that gLabels names</source>
        <translation>jego papier „%1” nie należy do papierów znanych gLabels</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the label</source>
        <translation>etykieta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a layout</source>
        <translation>układ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its layouts hold more than the %1 labels a page may have</source>
        <translation>jego układy zawierają więcej etykiet, niż może mieć strona (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no layout of labels</source>
        <translation>nie ma układu etykiet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Nośnik „%1”: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the template of line %1 has no brand and part</source>
        <translation>szablon w wierszu %1 nie ma marki ani numeru produktu (brand, part)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>its labels are of more than one shape</source>
        <translation>jego etykiety mają więcej niż jeden kształt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its labels are %1, not rectangular</source>
        <translation>jego etykiety mają kształt %1, a nie prostokątny</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no label</source>
        <translation>nie ma etykiety</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 layouts do not make one grid of labels</source>
        <translation>jego układy (%1) nie tworzą jednej siatki etykiet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its labels of %1 are smaller than any design</source>
        <translation>jego etykiety %1 są mniejsze niż jakikolwiek projekt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1: it declares a document type, which a label database has no need of</source>
        <translation>wiersz %1: deklaruje typ dokumentu, którego baza danych etykiet nie potrzebuje</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: it refers to the entity &quot;%2&quot;, which is not known</source>
        <translation>wiersz %1: odwołuje się do nieznanej encji „%2”</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is no gLabels template file: it starts with &lt;%1&gt;</source>
        <translation>to nie jest plik szablonów gLabels: zaczyna się od &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds no XML</source>
        <translation>nie zawiera XML</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: not read: %2</source>
        <translation>%1: nie odczytano: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is the same as %1 %2, which is no product</source>
        <translation>jest taki sam jak %1 %2, który nie jest produktem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its equivalents lead round in a circle</source>
        <translation>jego odpowiedniki tworzą zamknięty krąg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its chain of equivalents is longer than %1</source>
        <translation>jego łańcuch odpowiedników jest dłuższy niż %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 left out: %3%4</source>
        <translation>%1: pominięto %2: %3%4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 template</source>
        <translation>1 szablon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 templates</source>
        <translation>szablony (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (and %1 more)</source>
        <translation> (i jeszcze %1)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the label database: %1</source>
        <translation>baza danych etykiet: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 (and %n more files with problems)</source>
        <translation>
            <numerusform>%1 (i jeszcze %n plik z problemami)</numerusform>
            <numerusform>%1 (i jeszcze %n pliki z problemami)</numerusform>
            <numerusform>%1 (i jeszcze %n plików z problemami)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFieldDialog</name>
    <message>
        <location filename="../src/props/LogFieldDialog.cpp" line="+16"/>
        <source>Log Field</source>
        <translation>Pole logu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The &amp;field of the log the card shows:</source>
        <translation>&amp;Pole logu pokazywane na karcie:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>NudgeCommand</name>
    <message>
        <location filename="../src/document/commands/NudgeCommand.cpp" line="+6"/>
        <source>Move</source>
        <translation>Przesunięcie</translation>
    </message>
</context>
<context>
    <name>PdfFileOutput</name>
    <message>
        <location filename="../src/print/PdfFileOutput.cpp" line="+54"/>
        <source>The PDF could not be started.</source>
        <translation>Nie można rozpocząć pliku PDF.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The page could not be started.</source>
        <translation>Nie można rozpocząć strony.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <location filename="../src/export/PictureBatch.cpp" line="+104"/>
        <source>The design could not be copied for drawing.</source>
        <translation>Nie można skopiować projektu do rysowania.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The picture %1 could not be written: %2.</source>
        <translation>Nie można zapisać obrazu %1: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a file, not a folder</source>
        <translation>%1 to plik, a nie folder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system refused it</source>
        <translation>system odmówił</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The resolution is %1 to %2 dpi.</source>
        <translation>Rozdzielczość musi wynosić od %1 do %2 dpi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to export.</source>
        <translation>Projekt nie ma tyłu karty do wyeksportowania.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the folder for the pictures.</source>
        <translation>Należy wybrać folder na obrazy.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be made: %2.</source>
        <translation>Nie można utworzyć folderu %1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures cannot be written in the folder %1: %2.</source>
        <translation>Nie można zapisywać obrazów w folderze %1: %2.</translation>
    </message>
</context>
<context>
    <name>PictureExportDialog</name>
    <message>
        <location filename="../src/ui/export/PictureExportDialog.cpp" line="+35"/>
        <source>Export Pictures</source>
        <translation>Eksport obrazów</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Folder:</source>
        <translation>Folder &amp;docelowy:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG picture (*.jpg)</source>
        <translation>Obraz JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;ormat:</source>
        <translation>&amp;Format pliku:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 dpi (%2 by %3 pixels)</source>
        <translation>%1 dpi (%2 × %3 px)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Resolution:</source>
        <translation>&amp;Rozdzielczość:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Jakość JPEG:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG with a &amp;transparent background</source>
        <translation>PNG z przezroczys&amp;tym tłem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both</source>
        <translation>Obie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two files, …_front and …_back</source>
        <translation>Dwa pliki, …_front i …_back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture, the sides side by side</source>
        <translation>Jeden obraz, strony obok siebie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both sides as</source>
        <translation>Obie strony jako</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture of both sides, the back to the right of the front, is one attachment for an e-mail</source>
        <translation>Jeden obraz obu stron, z tyłem po prawej stronie przodu, to jeden załącznik do wiadomości e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Si&amp;des:</source>
        <translation>&amp;Strony:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text and log fields in braces, such as {CALL}, {QSO_DATE}, {BAND}, {MODE} or any other field of the log</source>
        <translation>Tekst i pola logu w nawiasach klamrowych, np. {CALL}, {QSO_DATE}, {BAND}, {MODE} lub dowolne inne pole logu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File &amp;names:</source>
        <translation>&amp;Nazwy plików:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Example:</source>
        <translation>Przykład:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent &amp;via:</source>
        <translation>Sposób &amp;wysyłki:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Folder for the Pictures</source>
        <translation>Folder na obrazy</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No contact has the field %1: that part of every name stays empty.</source>
        <translation>Żaden kontakt nie ma pola %1: ta część każdej nazwy pozostanie pusta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No contact has the fields %1: those parts of every name stay empty.</source>
        <translation>Żaden kontakt nie ma pól %1: te części każdej nazwy pozostaną puste.</translation>
    </message>
</context>
<context>
    <name>PictureNamePattern</name>
    <message>
        <location filename="../src/export/PictureNames.cpp" line="+39"/>
        <source>The name pattern has a } without its {.</source>
        <translation>Wzorzec nazwy zawiera } bez odpowiadającego mu {.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern has a { without its }.</source>
        <translation>Wzorzec nazwy zawiera { bez odpowiadającego mu }.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name pattern has {} without a field name in it.</source>
        <translation>Wzorzec nazwy zawiera {} bez nazwy pola.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern names no log field: put one in braces, such as {CALL}.</source>
        <translation>Wzorzec nazwy nie zawiera żadnego pola logu: należy umieścić je w nawiasach klamrowych, np. {CALL}.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <location filename="../src/ui/printing/PrintCommands.cpp" line="+35"/>
        <source>direct</source>
        <translation>bezpośrednio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>via the QSL manager</source>
        <translation>przez managera QSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>electronically</source>
        <translation>elektronicznie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>via the bureau</source>
        <translation>przez biuro</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No QSOs to Print!</source>
        <translation>Brak QSO do wydrukowania!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your own card stocks could not be read, so only the built-in ones are offered.
%1</source>
        <translation>Nie można odczytać własnych nośników, dlatego dostępne są tylko wbudowane.
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture of 1 contact was exported.</source>
        <translation>Wyeksportowano obraz 1 kontaktu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 contacts were exported.</source>
        <translation>Wyeksportowano obrazy kontaktów: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No QSOs are checked to print.</source>
        <translation>Nie zaznaczono żadnych QSO do wydruku.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The card of 1 contact was printed.</source>
        <translation>Wydrukowano kartę 1 kontaktu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cards of %1 contacts were printed.</source>
        <translation>Wydrukowano karty kontaktów: %1.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Quick Print: %1 blank cards printed to %2</source>
        <translation>Szybkie drukowanie: puste karty (%1) wysłane do %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No printer is available.
Install a printer, or choose Print and print into a PDF file.</source>
        <translation>Brak dostępnej drukarki.
Należy zainstalować drukarkę albo wybrać Drukuj i drukować do pliku PDF.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Turn the printed sheets over and put them back in the tray, then press Continue</source>
        <translation>Należy odwrócić zadrukowane arkusze, włożyć je z powrotem do podajnika i nacisnąć Kontynuuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printing card %1 of %2</source>
        <translation>Drukowanie karty %1 z %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1

Write these contacts to a new ADIF file marked as sent (QSL_SENT Y, sent today %2), for your logger to import?</source>
        <translation>%1

Zapisać te kontakty do nowego pliku ADIF jako wysłane (QSL_SENT Y, wysłane dziś %2), aby zaimportować je w programie do prowadzenia logu?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Printed QSOs as Sent</source>
        <translation>Zapisz wydrukowane QSO jako wysłane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.ADI);;All Files (*)</source>
        <translation>ADIF (*.adi *.ADI);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a log the contacts were loaded from, and a loaded log is never changed.
Choose a new file for the contacts marked as sent.</source>
        <translation>%1 to log, z którego wczytano kontakty, a wczytany log nigdy nie jest zmieniany.
Należy wybrać nowy plik dla kontaktów oznaczonych jako wysłane.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written, and no contact was marked as sent.
%2</source>
        <translation>Nie można zapisać pliku %1 i żaden kontakt nie został oznaczony jako wysłany.
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 contacts marked as sent in %2</source>
        <translation>Kontakty oznaczone jako wysłane w %2: %1</translation>
    </message>
</context>
<context>
    <name>PrintRunDialog</name>
    <message>
        <location filename="../src/ui/printrun/PrintRunDialog.cpp" line="+88"/>
        <source>Print QSOs to QSLs</source>
        <translation>Drukowanie QSO na kartach QSL</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Pictures…</source>
        <translation>&amp;Eksportuj obrazy…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A picture file of every card, for e-mail and electronic QSL services</source>
        <translation>Plik obrazu każdej karty, do poczty e-mail i elektronicznych serwisów QSL</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet &amp;sent</source>
        <translation>&amp;Niewysłane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only contacts whose QSL_SENT is not Y</source>
        <translation>Tylko kontakty, których QSL_SENT nie jest równe Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From</source>
        <translation>&amp;Od</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Call contains</source>
        <translation>Znak zawiera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ca&amp;ll:</source>
        <translation>&amp;Znak:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>As in the log</source>
        <translation>Jak w logu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By call sign</source>
        <translation>Według znaku wywoławczego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order</source>
        <translation>Kolejność dla biura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order: by the call sign&apos;s prefix, then call, then date; a card whose QSL_VIA names a QSL manager goes by the manager&apos;s call</source>
        <translation>Kolejność dla biura: według prefiksu znaku wywoławczego, potem znaku, potem daty; karta, której QSL_VIA wskazuje managera QSL, jest sortowana według znaku managera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Order:</source>
        <translation>&amp;Kolejność:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check All Sho&amp;wn</source>
        <translation>Zaznacz wszystkie wido&amp;czne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;None</source>
        <translation>Odznacz wszys&amp;tkie</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The card stock: the paper and where its cards lie</source>
        <translation>Nośnik kart: papier i rozmieszczenie kart na nim</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search: 7160, Avery 51</source>
        <translation>Szukaj: 7160, Avery 51</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The card stocks and label products whose names hold every word typed here</source>
        <translation>Nośniki i etykiety, których nazwy zawierają każde wpisane tu słowo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search stocks</source>
        <translation>Szukaj nośników</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On a sheet whose first cards were used: the cards count row by row from the top left, so on four cards 1 left top, 2 right top, 3 left bottom, 4 right bottom</source>
        <translation>Na arkuszu, z którego zużyto już pierwsze karty: karty liczy się wierszami od lewego górnego rogu, więc przy czterech kartach 1 to lewa górna, 2 prawa górna, 3 lewa dolna, 4 prawa dolna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First card at pos&amp;ition</source>
        <translation>Pierwsza karta na &amp;pozycji</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;tock:</source>
        <translation>Nośn&amp;ik:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fit cards in the printable &amp;area</source>
        <translation>Dopasuj karty do o&amp;bszaru drukowania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cells that reach the paper&apos;s edge, where most printers cannot print: every card of the page is made smaller by the same factor until all lie within the printable area. Off, cards keep their full size and what falls into the border is lost.</source>
        <translation>Dla komórek sięgających krawędzi papieru, gdzie większość drukarek nie drukuje: wszystkie karty na stronie są zmniejszane o ten sam współczynnik, aż zmieszczą się w obszarze drukowania. Po wyłączeniu karty zachowują pełny rozmiar, a to, co wypada na margines, zostaje utracone.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>(the design shows %1 contacts a card)</source>
        <translation>(liczba kontaktów na karcie w projekcie: %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(the design shows one contact a card: give QSO fields contact rows 2 and up)</source>
        <translation>(projekt pokazuje jeden kontakt na karcie: należy nadać polom QSO numery kontaktu od 2 wzwyż)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Fill the rest of the last sheet with &amp;blank cards</source>
        <translation>Uzupełnij resztę ostatniego arkusza p&amp;ustymi kartami</translation>
    </message>
    <message>
        <location line="-225"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Group contacts per card, at &amp;most</source>
        <translation>&amp;Grupuj kontakty na karcie, najwyżej</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Off: the last sheet gets only the cards of the contacts, and its unused cards can be printed later</source>
        <translation>Wyłączone: ostatni arkusz dostaje tylko karty kontaktów, a jego niewykorzystane karty można wydrukować później</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;right</source>
        <translation>w p&amp;rawo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;down</source>
        <translation>&amp;w dół</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Printer offsets:</source>
        <translation>Przesunięcie drukarki:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sent &amp;via:</source>
        <translation>&amp;Sposób wysyłki:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both sides</source>
        <translation>Obie strony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back: only the backs, printed onto cards whose fronts came printed, put into the printer back side up</source>
        <translation>Tył: tylko tyły, drukowane na kartach ze wstępnie zadrukowanym przodem, włożonych do drukarki tyłem do góry</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sid&amp;es:</source>
        <translation>Druku&amp;j:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Printer prints both sides</source>
        <translation>Drukarka drukuje obie strony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One side at a time</source>
        <translation>Każda strona osobno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One side at a time: all fronts print first; then you put the printed sheets back in the tray, turned over, for the backs</source>
        <translation>Każda strona osobno: najpierw drukowane są wszystkie przody; potem należy włożyć zadrukowane arkusze z powrotem do podajnika, odwrócone, aby wydrukować tyły</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flip on the long edge</source>
        <translation>Odwracanie wzdłuż dłuższej krawędzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip on the short edge</source>
        <translation>Odwracanie wzdłuż krótszej krawędzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The edge the printer turns its sheets over about</source>
        <translation>Krawędź, wzdłuż której drukarka odwraca arkusze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The edge the printer turns each sheet over about, unless its own print dialog chooses the other</source>
        <translation>Krawędź, wzdłuż której drukarka odwraca każdy arkusz, chyba że jej własne okno drukowania wybierze drugą</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer puts sheets face down</source>
        <translation>Drukarka wydaje arkusze zadrukiem w dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer puts sheets face up</source>
        <translation>Drukarka wydaje arkusze zadrukiem do góry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the printed sheets come out</source>
        <translation>Sposób wydawania zadrukowanych arkuszy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the order of the backs, so that each prints behind its front when the pile goes back into the tray as it came out, turned over</source>
        <translation>Ustala kolejność tyłów tak, aby każdy został wydrukowany na odwrocie swojego przodu, gdy stos wraca do podajnika odwrócony, w takim porządku, w jakim wyszedł</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bot&amp;h sides:</source>
        <translation>&amp;Metoda druku dwustronnego:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back offset right</source>
        <translation>Przesunięcie tyłu w prawo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back offset down</source>
        <translation>Przesunięcie tyłu w dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far the printer places the backs off their fronts, as seen on the back: the calibration page of a run of both sides shows it</source>
        <translation>Jak daleko drukarka przesuwa tyły względem przodów, patrząc od tyłu: pokazuje to strona kalibracyjna wydruku dwustronnego</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bac&amp;k offsets:</source>
        <translation>Przesunięcie t&amp;yłu:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Edit stocks…</source>
        <translation>Edytuj nośniki…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stock is named like &quot;%1&quot;.</source>
        <translation>Żaden nośnik nie ma nazwy podobnej do „%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No stock found for this design:</source>
        <translation>Nie znaleziono nośnika dla tego projektu:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Your stocks are saved in %1.
The file that could not be read is kept as %2.</source>
        <translation>Własne nośniki zapisano w %1.
Plik, którego nie można było odczytać, zachowano jako %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stocks could not be saved in %1.
%2</source>
        <translation>Nie można zapisać nośników w %1.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 cannot take this paper (%2).</source>
        <translation>Drukarka %1 nie obsługuje tego papieru (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer %1 cannot print both sides of a sheet: choose &quot;One side at a time&quot;.</source>
        <translation>Drukarka %1 nie może drukować na obu stronach arkusza: należy wybrać „Każda strona osobno”.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To fit the printable area: cards at %1 %.</source>
        <translation>Dopasowanie do obszaru drukowania: karty w skali %1 %.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards at full size: what lies in the printer&apos;s border is lost.</source>
        <translation>Karty w pełnym rozmiarze: to, co leży na marginesie drukarki, zostanie utracone.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>1 sheet, both sides</source>
        <translation>1 arkusz, dwustronnie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 sheets, both sides</source>
        <translation>arkusze: %1, dwustronnie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 contacts shown; none checked: nothing to print.</source>
        <translation>Widoczne kontakty: %1 z %2; nic nie zaznaczono: brak kart do wydruku.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 contacts shown, %3 checked: %4 on %5.</source>
        <translation>Widoczne kontakty: %1 z %2, zaznaczone: %3 — %4, %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 card</source>
        <translation>1 karta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards</source>
        <translation>karty: %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>1 page</source>
        <translation>1 strona</translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Print Calibration Pa&amp;ge...</source>
        <translation>Drukuj stronę ka&amp;libracyjną...</translation>
    </message>
    <message>
        <location line="+413"/>
        <source>%1 pages</source>
        <translation>strony: %1</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <location filename="../src/ui/printing/PrintSetupDialog.cpp" line="+32"/>
        <source>Print Setup</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF file, named when printing</source>
        <translation>Plik PDF, nazwa podawana przy drukowaniu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Drukarka:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer is installed: print into a PDF file from the Print dialog.</source>
        <translation>Nie zainstalowano drukarki: można drukować do pliku PDF z okna Drukuj.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por&amp;trait</source>
        <translation>P&amp;ionowa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Landscape</source>
        <translation>Po&amp;zioma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orientation:</source>
        <translation>Orientacja:</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <location filename="../src/ui/printing/PrinterOutput.cpp" line="+63"/>
        <source>The printer %1 prints on one side of a sheet only: print the run one side at a time.</source>
        <translation>Drukarka %1 drukuje tylko po jednej stronie arkusza: należy wydrukować przody i tyły kart w osobnych przebiegach.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The printer %1 did not accept the job.</source>
        <translation>Drukarka %1 nie przyjęła zadania.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 did not take the page.</source>
        <translation>Drukarka %1 nie przyjęła strony.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer %1 did not complete the job.</source>
        <translation>Drukarka %1 nie ukończyła zadania.</translation>
    </message>
</context>
<context>
    <name>PropBorder</name>
    <message>
        <location filename="../src/props/PropBorder.cpp" line="+23"/>
        <source>&amp;No Border</source>
        <translation>&amp;Brak obramowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round&amp;Rect</source>
        <translation>&amp;Zaokrąglone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;SingleLine</source>
        <translation>&amp;Pojedyncza linia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Double Line</source>
        <translation>Po&amp;dwójna linia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;unken</source>
        <translation>Wklę&amp;słe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;aised</source>
        <translation>Wyp&amp;ukłe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Border</source>
        <translation>Obramowanie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line S&amp;ize</source>
        <translation>&amp;Grubość linii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Color</source>
        <translation>&amp;Kolor linii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fill Color</source>
        <translation>Kolor &amp;wypełnienia</translation>
    </message>
</context>
<context>
    <name>PropComputed</name>
    <message>
        <location filename="../src/props/PropComputed.cpp" line="+11"/>
        <source>Computed</source>
        <translation>Obliczane</translation>
    </message>
</context>
<context>
    <name>PropField</name>
    <message>
        <location filename="../src/props/PropField.cpp" line="+31"/>
        <source>TableField</source>
        <translation>Pole tabeli</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Query</source>
        <translation>&amp;Zapytanie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fi&amp;eld</source>
        <translation>Po&amp;le</translation>
    </message>
</context>
<context>
    <name>PropImage</name>
    <message>
        <location filename="../src/props/PropImage.cpp" line="+14"/>
        <source>Images (*.bmp *.jpg *.gif *.png);;All Files (*)</source>
        <translation>Obrazy (*.bmp *.jpg *.gif *.png);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image Path</source>
        <translation>Ś&amp;cieżka obrazu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Original &amp;Size</source>
        <translation>&amp;Rozmiar oryginalny</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set As &amp;Background</source>
        <translation>Ustaw jako &amp;tło</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Monochrome</source>
        <translation>&amp;Monochromatyczny</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FileName is Required!</source>
        <translation>Nazwa pliku jest wymagana!</translation>
    </message>
</context>
<context>
    <name>PropText</name>
    <message>
        <location filename="../src/props/PropText.cpp" line="+16"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Transparency (Opaque=255)</source>
        <translation>P&amp;rzezroczystość (255 = brak)</translation>
    </message>
</context>
<context>
    <name>PropertiesOutlinedText</name>
    <message>
        <location filename="../src/props/PropertiesOutlinedText.cpp" line="+31"/>
        <source>Text Glow</source>
        <translation>Poświata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Outline</source>
        <translation>Pojedynczy obrys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Outline</source>
        <translation>Podwójny obrys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gradient Outline</source>
        <translation>Obrys gradientowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Outline</source>
        <translation>Bez obrysu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Just Outline</source>
        <translation>Tylko obrys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Text Glow</source>
        <translation>Podwójna poświata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Text</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text &amp;Effect</source>
        <translation>&amp;Efekt tekstu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Czcionka</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text Co&amp;lor</source>
        <translation>&amp;Kolor tekstu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Color&amp;2</source>
        <translation>Kolor tekstu &amp;2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Color</source>
        <translation>Ko&amp;lor tła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Fill</source>
        <translation>Bez wypełnienia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outline Color&amp;1</source>
        <translation>Kolor obrysu &amp;1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> T&amp;hickness</source>
        <translation> &amp;Grubość</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O&amp;utline Color2</source>
        <translation>Kolor o&amp;brysu 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thic&amp;kness</source>
        <translation> G&amp;rubość</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Shadow Color</source>
        <translation>Kolor c&amp;ienia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thick&amp;ness</source>
        <translation> Gr&amp;ubość</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;X</source>
        <translation>Odstęp &amp;X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;Y</source>
        <translation>Odstęp &amp;Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable Sha&amp;dow</source>
        <translation>&amp;Włącz cień</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diffused Shado&amp;w</source>
        <translation>Roz&amp;myty cień</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ext&amp;ruded Text</source>
        <translation>Tekst &amp;3D</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <location filename="../src/props/PropertySheet.cpp" line="+21"/>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Enter an integer.</source>
        <translation>Należy wpisać liczbę całkowitą.</translation>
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
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/platform/DialogPrompts.cpp" line="+47"/>
        <source>Open &amp;Folder</source>
        <translation>Otwórz &amp;folder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="-50"/>
        <source>The picture %1 could not be opened: %2.</source>
        <translation>Nie można otworzyć obrazu %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Nie można odczytać obrazu %1: %2.</translation>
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
        <translation>Nośnik „%1” jest przeznaczony na papier %2; na papierze drukarki %3 jego karty zostałyby ucięte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer reports a page without size.</source>
        <translation>Drukarka zgłasza stronę bez rozmiaru.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards of the stock &quot;%1&quot; lie outside the printer&apos;s printable area.</source>
        <translation>Karty nośnika „%1” leżą poza obszarem drukowania drukarki.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cards of the stock &quot;%1&quot; do not fit in the printer&apos;s printable area of %2 and would be cut off.</source>
        <translation>Karty nośnika „%1” nie mieszczą się w obszarze drukowania drukarki (%2) i zostałyby ucięte.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The print job could not be started.</source>
        <translation>Nie można uruchomić zadania drukowania.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to print.</source>
        <translation>Projekt nie ma tyłu karty do wydrukowania.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>Drukowanie nie powiodło się na stronie %1 z %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>Drukowanie nie powiodło się: nie można ukończyć dokumentu.</translation>
    </message>
</context>
<context>
    <name>QslRoute</name>
    <message>
        <location filename="../src/qso/AdifSentLog.cpp" line="+33"/>
        <source>Bureau</source>
        <translation>Biuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct</source>
        <translation>Bezpośrednio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation>Manager QSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electronic</source>
        <translation>Elektronicznie</translation>
    </message>
</context>
<context>
    <name>Qsos</name>
    <message>
        <location filename="../src/qso/Qsos.cpp" line="+330"/>
        <source>cannot be opened for reading</source>
        <translation>nie można otworzyć do odczytu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such file</source>
        <translation>brak takiego pliku</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an ADIF log (no &lt;EOH&gt; and no field)</source>
        <translation>to nie jest log ADIF (brak &lt;EOH&gt; i brak pól)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot load record %1 of this ADIF file: its QSO_DATE &quot;%2&quot; has month %3, and months run from 01 to 12.
QSOs loaded from this file before it: %4.</source>
        <translation>Nie można wczytać rekordu %1 tego pliku ADIF: jego QSO_DATE „%2” ma miesiąc %3, a miesiące mają numery od 01 do 12.
QSO wczytane z tego pliku przed nim: %4.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopiesDialog</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryCopiesDialog.cpp" line="+19"/>
        <source>Recovery Copies</source>
        <translation>Kopie odzyskiwania</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write a recovery copy of unsaved changes at most &amp;every:</source>
        <translation>Zapisuj kopię odzyskiwania niezapisanych zmian nie częściej niż &amp;co:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Designs that were not saved when %1 closed:</source>
        <translation>&amp;Projekty niezapisane w chwili zamknięcia programu %1:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Recover</source>
        <translation>Od&amp;zyskaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;iscard</source>
        <translation>Od&amp;rzuć</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>RecoveryIndex</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryIndex.cpp" line="+74"/>
        <source>no index of recovery copies</source>
        <translation>brak indeksu kopii odzyskiwania</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryStore.cpp" line="+41"/>
        <source>the folder cannot be made</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>another program holds the folder</source>
        <translation>folder jest zajęty przez inny program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder cannot be written</source>
        <translation>nie można zapisywać w folderze</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the copy is no longer there</source>
        <translation>kopia już nie istnieje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another copy of the program has recovered it already</source>
        <translation>inna kopia programu już ją odzyskała</translation>
    </message>
</context>
<context>
    <name>SentViaBox</name>
    <message>
        <location filename="../src/ui/sentvia/SentViaBox.cpp" line="+11"/>
        <source>How the cards went out, for the log of sent cards (QSL_SENT_VIA)</source>
        <translation>Sposób wysłania kart, do logu wysłanych kart (QSL_SENT_VIA)</translation>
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
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;All Files (*)</source>
        <translation>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of these contacts are already loaded.</source>
        <translation>Spośród tych kontaktów już wczytane: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Them Again</source>
        <translation>&amp;Dodaj ponownie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Skip Them</source>
        <translation>&amp;Pomiń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>QSOs cleared.</source>
        <translation>Wyczyszczono listę QSO.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/platform/SettingsFile.cpp" line="+19"/>
        <source>the settings file %1 cannot be written</source>
        <translation>nie można zapisać pliku ustawień %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your settings could not be kept: %1.</source>
        <translation>Nie można zachować ustawień: %1.</translation>
    </message>
</context>
<context>
    <name>StationDetails</name>
    <message>
        <location filename="../src/qso/StationDetails.cpp" line="+118"/>
        <source>no such file</source>
        <translation>brak takiego pliku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is larger than %1 KB, too large for a station&apos;s details</source>
        <translation>ma ponad %1 KB, za dużo jak na dane stacji</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a station file (not text)</source>
        <translation>to nie jest plik stacji (nie jest tekstem)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a station file (not an INI file)</source>
        <translation>to nie jest plik stacji (nie jest plikiem INI)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no [%1] group</source>
        <translation>brak grupy [%1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its [%1] group holds none of the keys %2</source>
        <translation>grupa [%1] nie zawiera żadnego z kluczy %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its call sign has %1 characters, and a call sign has at most %2</source>
        <translation>długość znaku wywoławczego wynosi %1, a może wynosić najwyżej %2</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <location filename="../src/ui/templates/StationDialog.cpp" line="+14"/>
        <source>My Station</source>
        <translation>Moja stacja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cards show these where the log has no value of its own, and a card made from a template shows your call sign.</source>
        <translation>Karty pokazują te dane tam, gdzie log nie ma własnej wartości, a karta utworzona z szablonu pokazuje własny znak wywoławczy.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The log field %1</source>
        <translation>Pole logu %1</translation>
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
        <translation>Nośniki kart</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your stocks:</source>
        <translation>Własne nośniki:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New &amp;from</source>
        <translation>&amp;Kopiuj jako nowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new stock of your own, a copy of the stock chosen above</source>
        <translation>Nowy własny nośnik, kopia nośnika wybranego powyżej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Other size</source>
        <translation>Inny rozmiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Landscape</source>
        <translation>Orientacja po&amp;zioma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page size:</source>
        <translation>Rozmiar strony:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;ell size:</source>
        <translation>Rozmiar komó&amp;rki:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Col&amp;umns, rows:</source>
        <translation>Kol&amp;umny, wiersze:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Margins left, top:</source>
        <translation>&amp;Marginesy lewy, górny:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From one cell&apos;s left edge to the next one&apos;s</source>
        <translation>Od lewej krawędzi jednej komórki do lewej krawędzi następnej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From one cell&apos;s top edge to the next one&apos;s</source>
        <translation>Od górnej krawędzi jednej komórki do górnej krawędzi następnej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;itch across, down:</source>
        <translation>Rozstaw poz&amp;iomy, pionowy:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card is &amp;turned in its cell</source>
        <translation>Karta jest o&amp;brócona w komórce</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only cards on loose paper are printed smaller to stay within the printable area: perforated cards and labels are where they are and always print at full size</source>
        <translation>Tylko karty na luźnym papierze są drukowane w zmniejszeniu, by zmieścić się w obszarze drukowania: karty perforowane i etykiety mają stałe położenie i zawsze są drukowane w pełnym rozmiarze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Another stock is named &quot;%1&quot; already.</source>
        <translation>Inny nośnik ma już nazwę „%1”.</translation>
    </message>
</context>
<context>
    <name>StockFit</name>
    <message>
        <location filename="../src/print/StockFit.cpp" line="+119"/>
        <source>%1: its labels are %2, the design is %3.</source>
        <translation>%1: jego etykiety mają %2, a projekt %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Nośnik „%1”: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells are wider than high, so the card must not be turned in them.</source>
        <translation>komórki są szersze niż wysokie, więc karta nie może być w nich obrócona.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cells are higher than wide, so the card must lie turned in them.</source>
        <translation>komórki są wyższe niż szerokie, więc karta musi być w nich obrócona.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its cells are %1, the design is %2.</source>
        <translation>jego komórki mają %1, a projekt %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cells of %1 would stretch the card out of its proportions of %2 by %3; a cell %4 mm long is %5 mm wide.</source>
        <translation>komórki %1 zniekształciłyby proporcje karty %2 na %3; komórce o długości %4 mm odpowiada szerokość %5 mm.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cell %1 by %2 mm</source>
        <translation>komórkę %1 o %2 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells %1 by %2 mm</source>
        <translation>komórki %1 o %2 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed at 100 %, never smaller: the printer&apos;s border cuts %1.</source>
        <translation>Drukowanie w skali 100 %, nigdy mniejszej: margines drukarki ucina %1.</translation>
    </message>
</context>
<context>
    <name>StockSearch</name>
    <message>
        <location filename="../src/print/StockSearch.cpp" line="+60"/>
        <source>%1: not offered, %2.</source>
        <translation>%1: brak w ofercie, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>And 1 more.</source>
        <translation>I jeszcze 1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And %1 more.</source>
        <translation>I jeszcze %1.</translation>
    </message>
</context>
<context>
    <name>TemplateCommands</name>
    <message>
        <location filename="../src/ui/templates/TemplateCommands.cpp" line="+29"/>
        <source>Templates left out, they cannot be read: %1</source>
        <translation>Pominięto szablony, których nie można odczytać: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Part of the template %1 could not be read and was left out:

%2</source>
        <translation>Części szablonu %1 nie można było odczytać i została pominięta:

%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is a template named %1 already. Replace it?</source>
        <translation>Szablon o nazwie %1 już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saved as the template %1</source>
        <translation>Zapisano jako szablon %1</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <location filename="../src/ui/templates/TemplateGallery.cpp" line="+44"/>
        <source>New from Template</source>
        <translation>Nowy z szablonu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;ards</source>
        <translation>&amp;Karty</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card lan&amp;guage:</source>
        <translation>&amp;Język kart:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Labels (for label sheets and rolls, each the size of its product)</source>
        <translation>&amp;Etykiety (na arkusze i rolki etykiet, każda w rozmiarze swojego produktu)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;My templates (File &gt; Save as Template… adds one)</source>
        <translation>&amp;Moje szablony (Plik &gt; Zapisz jako szablon… dodaje nowy)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Zmień nazwę…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Show at start-up</source>
        <translation>&amp;Pokazuj przy uruchomieniu</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Delete the template %1?</source>
        <translation>Usunąć szablon %1?</translation>
    </message>
</context>
<context>
    <name>TemplateNameDialog</name>
    <message>
        <location filename="../src/ui/templates/TemplateNameDialog.cpp" line="+9"/>
        <source>Save as Template</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Template</source>
        <translation>Zmiana nazwy szablonu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The template&apos;s &amp;name (it joins My templates in the gallery):</source>
        <translation>&amp;Nazwa szablonu (trafi do grupy Moje szablony w galerii):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;name:</source>
        <translation>Nowa &amp;nazwa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>TemplateStore</name>
    <message>
        <location filename="../src/document/TemplateStore.cpp" line="+72"/>
        <source>the folder %1 could not be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The template %1 could not be written: %2.</source>
        <translation>Nie można zapisać szablonu %1: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>there is a template named %1 already</source>
        <translation>szablon o nazwie %1 już istnieje</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>it comes with the program</source>
        <translation>jest dostarczany z programem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The template %1 could not be renamed: %2.</source>
        <translation>Nie można zmienić nazwy szablonu %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template %1 could not be deleted: %2.</source>
        <translation>Nie można usunąć szablonu %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A template&apos;s name cannot hold tabs, line breaks or other control characters.</source>
        <translation>Nazwa szablonu nie może zawierać tabulatorów, podziałów wiersza ani innych znaków sterujących.</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <location filename="../src/props/TextStylePage.cpp" line="+54"/>
        <source>&amp;Font</source>
        <translation>&amp;Czcionka</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Te&amp;xt Color</source>
        <translation>Kolor &amp;tekstu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back Color</source>
        <translation>&amp;Kolor tła</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Horz Align</source>
        <translation>&amp;Poziomo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Do góry</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Do dołu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vert Align</source>
        <translation>P&amp;ionowo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SingleLine</source>
        <translation>&amp;Jeden wiersz</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>When contacts with the same station share a card, the contact this element shows: 1 the first, 2 the second, and so on.</source>
        <translation>Gdy kontakty z tą samą stacją dzielą kartę: kontakt pokazywany przez ten element — 1 pierwszy, 2 drugi i tak dalej.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact &amp;row</source>
        <translation>&amp;Nr kontaktu</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Shrin&amp;k to fit</source>
        <translation>&amp;Dopasuj do pola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value too long for the element is printed smaller, down to half the font&apos;s size, so that it is not cut off.</source>
        <translation>Wartość zbyt długa dla elementu jest drukowana mniejszą czcionką, najwyżej do połowy jej rozmiaru, aby nie została ucięta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>As logged</source>
        <translation>Jak w logu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date for&amp;mat</source>
        <translation>&amp;Format daty</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <location filename="../src/app/UrlOpener.cpp" line="+13"/>
        <source>No program to show this page was found.

Open it in a web browser:
%1</source>
        <translation>Nie znaleziono programu do wyświetlenia tej strony.

Należy otworzyć ją w przeglądarce internetowej:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mail program could be started.

Please write to:
%1</source>
        <translation>Nie można uruchomić programu pocztowego.

Prosimy pisać na adres:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
with the subject &quot;%1&quot;.</source>
        <translation>
z tematem „%1”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started.

Open this address in a web browser:
%1</source>
        <translation>Nie można uruchomić przeglądarki internetowej.

Należy otworzyć ten adres w przeglądarce:
%1</translation>
    </message>
</context>
</TS>
