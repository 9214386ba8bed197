<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loaded %1 from %2</source>
        <translation>Cargados de %2: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded %1 of the %2 in %3, %4 loaded already</source>
        <translation>Cargados de %3: %1 de %2; %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 was</source>
        <translation>1 ya estaba cargado</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n were</source>
        <translation>
            <numerusform>%n ya estaba cargado</numerusform>
            <numerusform>%n ya estaban cargados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (%1 in the list)</source>
        <translation> (%1 en la lista)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ready to Print QSLs.</source>
        <translation>Listo para imprimir las QSL.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error reading ADIF file
</source>
        <translation>Error al leer el archivo ADIF
</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <location filename="../src/app/ApplicationMenu.cpp" line="+101"/>
        <source>Recent Designs</source>
        <translation>Diseños recientes</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../src/platform/Archive.cpp" line="+74"/>
        <source>Unexpected end of file while reading %1</source>
        <translation>Fin de archivo inesperado al leer %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>a string length</source>
        <translation>una longitud de cadena</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>a data block</source>
        <translation>un bloque de datos</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Negative data length %1</source>
        <translation>Longitud de datos negativa: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>String length %1 runs past the end of the file</source>
        <translation>La longitud de cadena %1 sobrepasa el final del archivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>a string</source>
        <translation>una cadena</translation>
    </message>
    <message>
        <location filename="../src/platform/Archive.h" line="+56"/>
        <source>a 32-bit integer</source>
        <translation>un entero de 32 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a byte</source>
        <translation>un byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a flag</source>
        <translation>un indicador</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a rectangle</source>
        <translation>un rectángulo</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+33"/>
        <source>%1, Version 1.0</source>
        <translation>%1, versión 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QSL cards from ADIF logs</source>
        <translation>Tarjetas QSL a partir de logs ADIF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <location filename="../src/canvas/ChildView.cpp" line="+277"/>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location filename="../src/canvas/ViewCommands.cpp" line="+53"/>
        <source>Space Across</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space Down</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same Width</source>
        <translation>Mismo ancho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Height</source>
        <translation>Misma altura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Size</source>
        <translation>Mismo tamaño</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Do you Really Wish to Delete it?</source>
        <translation>¿Seguro que desea eliminarlo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bring To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Center Horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center Vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Back Side</source>
        <translation>Añadir reverso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the back side, with everything on it?</source>
        <translation>¿Quitar el reverso con todo lo que contiene?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Back Side</source>
        <translation>Quitar reverso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Guide Picture Opacity</source>
        <translation>Opacidad de la imagen guía</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Picture</source>
        <translation>Imagen guía</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Guide Picture</source>
        <translation>Quitar imagen guía</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/MainFrame.cpp" line="+101"/>
        <source>No QSOs loaded</source>
        <translation>Ningún QSO cargado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 QSO loaded</source>
        <translation>1 QSO cargado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 QSOs loaded</source>
        <translation>%1 QSO cargados</translation>
    </message>
</context>
<context>
    <name>CMevQSLPrintApp</name>
    <message>
        <location filename="../src/app/MevQSLPrintApp.cpp" line="+65"/>
        <source>%1: design QSL cards, load an ADIF log and print one card for every contact.</source>
        <translation>%1: diseñe tarjetas QSL, cargue un log ADIF e imprima una tarjeta por cada contacto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Muestra la versión del programa y sale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The design (.mevqsl) to open instead of the last one.</source>
        <translation>El diseño (.mevqsl) que se abre en lugar del último.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Only one design can be opened at a time.</source>
        <translation>Solo se puede abrir un diseño a la vez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The help page could not be written: %1.</source>
        <translation>No se pudo escribir la página de ayuda: %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>MevQSLPrint will follow the system language (%1) when it starts again.</source>
        <translation>MevQSLPrint seguirá el idioma del sistema (%1) la próxima vez que se inicie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MevQSLPrint will be in %1 when it starts again.</source>
        <translation>MevQSLPrint estará en %1 la próxima vez que se inicie.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../src/print/CalibrationPage.cpp" line="+74"/>
        <source>4 cards per page</source>
        <translation>4 tarjetas por página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 card per page</source>
        <translation>1 tarjeta por página</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The print job could not be started.</source>
        <translation>No se pudo iniciar el trabajo de impresión.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>La impresión falló en la página %1 de %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>La impresión falló: no se pudo completar el documento.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Calibration page, back, %1.
Back offsets: %2 mm right, %3 mm down.</source>
        <translation>Página de calibración, reverso, %1.
Desplazamiento del reverso: %2 mm a la derecha, %3 mm hacia abajo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Held against the light, each outline of this side should lie on its outline of the front. One printed some millimetres too far right or down on this side needs that much less back offset; too far left or up, that much more. Then print this page again.</source>
        <translation>Al trasluz, cada contorno de esta cara debería quedar sobre su contorno del anverso. Si uno se imprimió en esta cara algunos milímetros demasiado a la derecha o abajo, necesita esos milímetros menos de desplazamiento del reverso; si quedó demasiado a la izquierda o arriba, esos milímetros más. Después vuelva a imprimir esta página.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Calibration page, %1.
Printer offsets: %2 mm right, %3 mm down.</source>
        <translation>Página de calibración, %1.
Desplazamiento de la impresora: %2 mm a la derecha, %3 mm hacia abajo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The scales count millimetres from each card&apos;s top left corner. An outline printed some millimetres too far right or down on the card stock needs that much less offset; too far left or up, that much more. Then print this page again.</source>
        <translation>Las escalas cuentan milímetros desde la esquina superior izquierda de cada tarjeta. Un contorno impreso en el soporte algunos milímetros demasiado a la derecha o abajo necesita esos milímetros menos de desplazamiento; demasiado a la izquierda o arriba, esos milímetros más. Después vuelva a imprimir esta página.</translation>
    </message>
</context>
<context>
    <name>CardCheckDialog</name>
    <message>
        <location filename="../src/ui/printing/CardCheckDialog.cpp" line="+23"/>
        <source>Check Before Printing</source>
        <translation>Comprobación antes de imprimir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A value that does not fit its field is cut off on the card, even where the field shrinks to fit.</source>
        <translation>Un valor que no cabe en su campo queda cortado en la tarjeta, aunque el campo se reduzca para ajustarse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An empty field leaves a gap on the card, and a line of a text whose fields are all empty is left out.</source>
        <translation>Un campo vacío deja un hueco en la tarjeta, y se omite la línea de un texto cuyos campos estén todos vacíos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a card and Show it to see it on the canvas.</source>
        <translation>Elija una tarjeta y pulse Mostrar para verla en el lienzo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, back</source>
        <translation>%1, reverso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1 card cuts a value</source>
        <translation>En 1 tarjeta hay un valor cortado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards cut a value</source>
        <translation>En %1 tarjetas hay valores cortados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 card has an empty field</source>
        <translation>En 1 tarjeta hay un campo vacío</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards have an empty field</source>
        <translation>En %1 tarjetas hay campos vacíos</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <location filename="../src/document/CardExport.cpp" line="+68"/>
        <source>%1 is no picture name: a card is exported as .bmp, .jpg or .png</source>
        <translation>%1 no es un nombre de imagen: una tarjeta se exporta como .bmp, .jpg o .png</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is nothing on the card to export</source>
        <translation>No hay nada en la tarjeta que exportar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be written as %1: %2.</source>
        <translation>No se pudo escribir la imagen como %1: %2.</translation>
    </message>
</context>
<context>
    <name>CardFace</name>
    <message>
        <location filename="../src/document/CardFace.cpp" line="+37"/>
        <source>%1 × %2 mm to %3 × %3 mm</source>
        <translation>de %1 × %2 mm a %3 × %3 mm</translation>
    </message>
</context>
<context>
    <name>CardStockFile</name>
    <message>
        <location filename="../src/print/CardStockFile.cpp" line="+77"/>
        <source>the page is a paper&apos;s name (A4, Letter, A4 landscape) or W x H in millimetres</source>
        <translation>page es el nombre de un papel (A4, Letter, A4 landscape) o ANCHO x ALTO en milímetros</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the kind is loose paper, card sheet, label sheet or roll</source>
        <translation>kind es loose paper, card sheet, label sheet o roll</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>turned is yes or no</source>
        <translation>turned es yes o no</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the grid is COLUMNS x ROWS, whole numbers</source>
        <translation>grid es COLUMNAS x FILAS, en números enteros</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is none of page, cell, grid, margin, pitch, turned and kind</source>
        <translation>«%1» no es ninguna de las claves page, cell, grid, margin, pitch, turned y kind</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 is two numbers of millimetres, as 90 x 140</source>
        <translation>%1 son dos números de milímetros, como 90 x 140</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the stock &quot;%1&quot; needs its page and cell</source>
        <translation>el soporte «%1» necesita page y cell</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another stock is named &quot;%1&quot; already</source>
        <translation>ya hay otro soporte llamado «%1»</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a stock starts with its name in brackets, as [My cards]</source>
        <translation>un soporte empieza con su nombre entre corchetes, como [Mis tarjetas]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a line is KEY = VALUE, a [name] or a # comment</source>
        <translation>una línea es CLAVE = VALOR, un [nombre] o un # comentario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a setting comes after its stock&apos;s [name]</source>
        <translation>un ajuste va después del [nombre] de su soporte</translation>
    </message>
</context>
<context>
    <name>CardStockList</name>
    <message>
        <location filename="../src/print/CardStockList.cpp" line="+76"/>
        <source>the file that could not be read could not be kept as %1 (%2), so it is left as it is</source>
        <translation>el archivo que no se pudo leer no se pudo conservar como %1 (%2), así que se deja como está</translation>
    </message>
</context>
<context>
    <name>CardStocks</name>
    <message>
        <location filename="../src/print/CardStocks.cpp" line="+166"/>
        <source>A card stock needs a name.</source>
        <translation>Un soporte necesita un nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A card stock&apos;s name holds the control character U+%1: tabs, line breaks and the like would break the lists of stocks.</source>
        <translation>El nombre de un soporte contiene el carácter de control U+%1: las tabulaciones, los saltos de línea y similares romperían las listas de soportes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>El soporte «%1»: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page needs a width and a height above 0 mm.</source>
        <translation>la página necesita un ancho y un alto mayores que 0 mm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page is at most %1 mm wide and high.</source>
        <translation>la página mide como máximo %1 mm de ancho y de alto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells need a width and a height above 0 mm.</source>
        <translation>las celdas necesitan un ancho y un alto mayores que 0 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cells of %1 are too small for a card, which is at least %2 mm on its short side.</source>
        <translation>unas celdas de %1 son demasiado pequeñas para una tarjeta, que mide al menos %2 mm en su lado corto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is at least one column and one row of cells.</source>
        <translation>debe haber al menos una columna y una fila de celdas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cells are more than the %2 a page may have.</source>
        <translation>%1 celdas son más que las %2 que puede tener una página.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the margins are 0 mm or more.</source>
        <translation>los márgenes deben ser de 0 mm o más.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pitch is less than the cell, so the cells lie over one another.</source>
        <translation>el paso es menor que la celda, así que las celdas se superponen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the cells reach %1 by %2 mm, beyond the page of %3.</source>
        <translation>las celdas llegan hasta %1 × %2 mm, más allá de la página de %3.</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <location filename="../src/cli/CliCheck.cpp" line="+18"/>
        <source>card %1 back</source>
        <translation>tarjeta %1 (reverso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>card %1</source>
        <translation>tarjeta %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is cut</source>
        <translation>%1 queda cortado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cards checked: %2 cut a value, %3 have an empty field</source>
        <translation>%1 tarjetas comprobadas: %2 con un valor cortado, %3 con un campo vacío</translation>
    </message>
    <message>
        <location filename="../src/cli/CliDesign.cpp" line="+19"/>
        <source>cannot open: </source>
        <translation>no se puede abrir: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot read: </source>
        <translation>no se puede leer: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: left out %2</source>
        <translation>%1: se omitió %2</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../src/cli/CliPrint.cpp" line="+301"/>
        <source>%1: has no back side</source>
        <translation>%1: no tiene reverso</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: cannot make the picture</source>
        <translation>%1: no se puede crear la imagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <location filename="../src/cli/CliNew.cpp" line="+44"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliExport.cpp" line="+20"/>
        <source>export: jpeg (the default) or png.</source>
        <translation>export: jpeg (predeterminado) o png.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: the JPEG quality, 1 to 100 (default 90).</source>
        <translation>export: la calidad JPEG, de 1 a 100 (predeterminado: 90).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>export: the pictures&apos; file names, log fields in braces (default %1).</source>
        <translation>export: los nombres de archivo de las imágenes, con campos del log entre llaves (predeterminado: %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export: cards drawn at once, 1 to %1 (default: one per core), no more than memory allows at the dpi.</source>
        <translation>export: tarjetas dibujadas a la vez, de 1 a %1 (predeterminado: una por núcleo), no más de las que permita la memoria con esos dpi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export with --format png: the card&apos;s paper is transparent.</source>
        <translation>export con --format png: el papel de la tarjeta es transparente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: replace pictures of the same names already in the folder.</source>
        <translation>export: reemplaza las imágenes con los mismos nombres que ya estén en la carpeta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: no line for every picture written.</source>
        <translation>export: sin una línea por cada imagen escrita.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>export with --sides both: one picture of each card, its back to the right of its front.</source>
        <translation>export con --sides both: una imagen de cada tarjeta, con su reverso a la derecha de su anverso.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the format is jpeg or png.</source>
        <translation>el formato es jpeg o png.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi of export is a whole number from 72 to 600.</source>
        <translation>los dpi de export son un número entero de 72 a 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the quality is for JPEG pictures, a whole number from 1 to 100.</source>
        <translation>la calidad es para imágenes JPEG, un número entero de 1 a 100.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the jobs are a whole number from 1 to %1.</source>
        <translation>el valor de --jobs es un número entero de 1 a %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--transparent is for PNG pictures.</source>
        <translation>--transparent es para imágenes PNG.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>warning: no contact has the field %1, so that part of every picture&apos;s name stays empty</source>
        <translation>aviso: ningún contacto tiene el campo %1, así que esa parte del nombre de cada imagen queda vacía</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: %n of the pictures exist already; give --replace to replace them</source>
        <translation>
            <numerusform>%1: %n de las imágenes ya existe; indique --replace para reemplazarla</numerusform>
            <numerusform>%1: %n de las imágenes ya existen; indique --replace para reemplazarlas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/CliNew.cpp" line="-10"/>
        <source>%1: is there already; new writes only a new file</source>
        <translation>%1: ya existe; new solo escribe un archivo nuevo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New design %1: face %2</source>
        <translation>Nuevo diseño %1: tamaño %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPrint.cpp" line="-253"/>
        <source>print, export: only contacts whose QSL_SENT is not Y.</source>
        <translation>print, export: solo los contactos cuyo QSL_SENT no es Y.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print, export: the contacts&apos; order: log (as in the log, the default), call (by call sign) or bureau (by the call&apos;s prefix, then call, then date; by the QSL manager&apos;s call where QSL_VIA names one).</source>
        <translation>print, export: el orden de los contactos: log (como en el log, predeterminado), call (por indicativo) o bureau (por el prefijo del indicativo, luego por indicativo y luego por fecha; por el indicativo del mánager QSL donde QSL_VIA indique uno).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: the first card&apos;s position on the first page, from 1 to the stock&apos;s cards a page (on A4 1 to 4: left top, right top, left bottom, right bottom; default 1), for a sheet already partly used.</source>
        <translation>print: la posición de la primera tarjeta en la primera página, de 1 al número de tarjetas por página del soporte (en A4, de 1 a 4: arriba a la izquierda, arriba a la derecha, abajo a la izquierda, abajo a la derecha; predeterminado: 1), para una hoja ya usada en parte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: 4up, four cards to an A4 page (the default), or 1up, one to a postcard page of 140 by 90 mm; the same as --stock with those stocks.</source>
        <translation>print: 4up, cuatro tarjetas por página A4 (predeterminado), o 1up, una por página de postal de 140 × 90 mm; lo mismo que --stock con esos soportes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: moves everything printed X millimetres right and Y down (negative: left and up), each from -25 to 25.</source>
        <translation>print: desplaza todo lo impreso X milímetros a la derecha e Y hacia abajo (negativo: a la izquierda y hacia arriba), cada uno de -25 a 25.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: up to N consecutive contacts with one station share a card, 1 to 6, as far as the design has contact rows (default 1).</source>
        <translation>print, export: hasta N contactos consecutivos con una misma estación comparten una tarjeta, de 1 a 6, en la medida en que el diseño tenga filas de contacto (predeterminado: 1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: also write the contacts to this new ADIF file with QSL_SENT Y, QSL_SENT_DATE of today and QSL_SENT_VIA as --sent-via says, for the logger to import.</source>
        <translation>print, export: escribe además los contactos en este archivo ADIF nuevo con QSL_SENT Y, QSL_SENT_DATE de hoy y QSL_SENT_VIA según --sent-via, para que el programa de log los importe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export with --mark-sent: how the cards went out, B (the bureau, the default of print), D (direct), M (a QSL manager) or E (electronic, the default of export).</source>
        <translation>print, export con --mark-sent: cómo se enviaron las tarjetas: B (buró, predeterminado de print), D (directa), M (un mánager QSL) o E (electrónica, predeterminado de export).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: the last page gets only the cards of the contacts; without it, its positions that no contact fills get blank cards (the design with empty QSO fields).</source>
        <translation>print: la última página recibe solo las tarjetas de los contactos; sin esta opción, las posiciones que ningún contacto ocupa reciben tarjetas en blanco (el diseño con los campos QSO vacíos).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print: the card stock by name, built-in, of your own or a label product of the gLabels database, as &quot;Avery L7160&quot; (see the stocks command); the PDF gets its paper size, and its cells must take the design&apos;s face. Cards on label sheets, card sheets and rolls always print at full size. new: a design of the stock&apos;s label.</source>
        <translation>print: el soporte por su nombre, incorporado, propio o un producto de etiquetas de la base de datos de gLabels, como «Avery L7160» (vea el comando stocks); el PDF toma su tamaño de papel, y sus celdas deben admitir el tamaño del diseño. Las tarjetas en hojas de etiquetas, hojas de tarjetas y rollos siempre se imprimen a tamaño completo. new: un diseño del tamaño de la etiqueta del soporte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print: cards on loose paper whose cells reach into the PDF&apos;s 5 mm border keep their full size; without it, every card of the page is made smaller by one factor until all lie within.</source>
        <translation>print: las tarjetas en papel suelto cuyas celdas entran en el margen de 5 mm del PDF conservan su tamaño completo; sin esta opción, todas las tarjetas de la página se reducen en la misma proporción hasta que todas quedan dentro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: the cards&apos; sides, front (the default), back (print: the backs alone where the fronts go, onto cards whose fronts came printed; the default of a design with nothing on its front) or both (export: a picture of each side, NAME_front and NAME_back).</source>
        <translation>print, export: las caras de las tarjetas: front (predeterminado), back (print: solo los reversos, donde van los anversos, en tarjetas cuyo anverso ya venía impreso; predeterminado de un diseño sin nada en el anverso) o both (export: una imagen de cada cara, NAME_front y NAME_back).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print with --sides both: long or short (the default long), the edge a printer printing both sides turns its sheets over about, each front page followed by its back; or manual, all fronts, then all backs from the last sheet to the first, for a printer putting its sheets face down, the pile put back turned over about its long edge.</source>
        <translation>print con --sides both: long o short (predeterminado: long), el borde por el que una impresora que imprime a doble cara da la vuelta a las hojas, cada página de anversos seguida de su reverso; o manual, todos los anversos y luego todos los reversos, de la última hoja a la primera, para una impresora que deja las hojas boca abajo, con la pila devuelta a la bandeja dada la vuelta sobre su borde largo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print with --sides both: moves everything on the backs X millimetres right and Y down as seen on the back, each from -25 to 25.</source>
        <translation>print con --sides both: desplaza todo lo que hay en los reversos X milímetros a la derecha e Y hacia abajo, visto desde el reverso, cada uno de -25 a 25.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--%1 chooses among the contacts of a log; give the log.</source>
        <translation>--%1 elige entre los contactos de un log; indique el log.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the sort order is log, call or bureau.</source>
        <translation>el orden es log, call o bureau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stock and --layout both choose the stock; give one.</source>
        <translation>--stock y --layout eligen ambos el soporte; indique solo uno.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the layout is 4up or 1up.</source>
        <translation>la disposición es 4up o 1up.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the start position is a whole number from 1 to %1.</source>
        <translation>la posición inicial es un número entero de 1 a %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a page of one card has no other start position than 1.</source>
        <translation>una página de una sola tarjeta no tiene otra posición inicial que 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>el desplazamiento es X,Y en milímetros, cada uno de -%1 a %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the group is a whole number from 1 to %1.</source>
        <translation>el grupo es un número entero de 1 a %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--mark-sent names the file to write.</source>
        <translation>--mark-sent indica el archivo que se escribe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--sent-via says how the cards marked as sent went out; give --mark-sent.</source>
        <translation>--sent-via indica cómo se enviaron las tarjetas marcadas como enviadas; indique --mark-sent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the route of --sent-via is B, D, M or E.</source>
        <translation>la vía de --sent-via es B, D, M o E.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the sides are front, back or both.</source>
        <translation>las caras son front, back o both.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 is for printing both sides; give --sides both.</source>
        <translation>--%1 es para imprimir a doble cara; indique --sides both.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the duplex is long, short or manual.</source>
        <translation>el valor de --duplex es long, short o manual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>el desplazamiento del reverso es X,Y en milímetros, cada uno de -%1 a %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the label product &quot;%1&quot; is not offered: %2.</source>
        <translation>no se ofrece el producto de etiquetas «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no built-in stock is named &quot;%1&quot;, and your stocks cannot be read: %2</source>
        <translation>ningún soporte incorporado se llama «%1», y sus soportes no se pueden leer: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no stock is named &quot;%1&quot;; the stocks command lists them.</source>
        <translation>ningún soporte se llama «%1»; el comando stocks los enumera.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds no contacts to print</source>
        <translation>%1: no contiene contactos que imprimir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: is the log being printed; the contacts marked as sent go to a new file</source>
        <translation>%1: es el log que se está imprimiendo; los contactos marcados como enviados van a un archivo nuevo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: every card was sent already, nothing to print</source>
        <translation>%1: todas las tarjetas ya se enviaron, no hay nada que imprimir</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: cannot be written, no contact was marked as sent: %2</source>
        <translation>%1: no se puede escribir, no se marcó ningún contacto como enviado: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Marked %n contacts as sent in %1</source>
        <translation>
            <numerusform>%n contacto marcado como enviado en %1</numerusform>
            <numerusform>%n contactos marcados como enviados en %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Name the stock it prints on with --stock; stocks --search finds them.</source>
        <translation> Indique con --stock el soporte en el que se imprime; stocks --search los encuentra.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Printed %n blank cards on %1 into %2</source>
        <translation>
            <numerusform>%n tarjeta en blanco impresa en %1 de %2</numerusform>
            <numerusform>%n tarjetas en blanco impresas en %1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Printed %n cards on %1 into %2</source>
        <translation>
            <numerusform>%n tarjeta impresa en %1 de %2</numerusform>
            <numerusform>%n tarjetas impresas en %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not offered: %2</source>
        <translation>no se ofrece %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+75"/>
        <source>Try &apos;mevqslprint-cli --help&apos; for more information.</source>
        <translation>Pruebe &apos;mevqslprint-cli --help&apos; para más información.</translation>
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
        <translation>El trabajo con tarjetas de Mev QSL Print desde un script; no necesita pantalla.

Comandos:
  new OUT.mevqsl                  un diseño nuevo, nunca sobre un archivo que ya
                                  exista: una etiqueta vacía de --face WxH
                                  milímetros (de 20 x 10 a 300 x 300) o de la
                                  etiqueta de --stock NAME, o una copia de la
                                  plantilla incluida --template NAME
  dump DESIGN.mevqsl              la versión del diseño, el zoom, el tamaño
                                  («face card 140 x 90 mm»,
                                  «face 63.5 x 38.1 mm») y el número de
                                  elementos; después, cada elemento con su tipo,
                                  clase, rectángulo y todos sus ajustes (la
                                  reducción para ajustar y el estilo de fecha
                                  donde los tenga); la imagen guía de una cara,
                                  como una línea guide antes de sus elementos, y
                                  los elementos del reverso tras una línea que
                                  dice back
  render DESIGN.mevqsl OUT.png    la tarjeta tal como se imprime, con los
                                  píxeles del lienzo (la tarjeta, 550 × 350; una
                                  etiqueta, 550 píxeles por cada 140 mm;
                                  multiplicados por --zoom); con --dpi, a su
                                  tamaño impreso (la tarjeta de 140 × 90 mm:
                                  1654 × 1063 píxeles a 300 dpi; una etiqueta,
                                  el suyo), tal como la escribe export; con
                                  --qso, sus campos QSO muestran un contacto del
                                  log; --side back dibuja el reverso, y --guide,
                                  la imagen guía de la cara bajo sus elementos,
                                  como la muestra el lienzo
  resave DESIGN.mevqsl OUT.mevqsl lee el diseño y lo vuelve a escribir
  print DESIGN.mevqsl [LOG.adi] OUT.pdf
                                  una tarjeta por cada contacto del log, cuatro
                                  por página A4 o según indique el soporte, en
                                  un archivo PDF con el papel del soporte; sin
                                  log, la página de tarjetas en blanco del
                                  diseño. Las opciones de impresión eligen los
                                  contactos y su orden, dónde van las tarjetas
                                  en el papel, si las tarjetas en blanco
                                  rellenan el resto de la última página, y
                                  escriben los contactos impresos como enviados;
                                  --sides imprime solo los reversos (en tarjetas
                                  cuyo anverso ya venía impreso) o ambas caras,
                                  para una impresora que imprime las dos (una
                                  página de anversos y luego su reverso) o con
                                  --duplex manual (todos los anversos y luego
                                  todos los reversos)
  stocks                          los soportes que --stock puede nombrar:
                                  incorporados, propios y los productos de
                                  etiquetas de la base de datos de gLabels, cada
                                  uno con su página, celdas, tamaño de celda y
                                  tipo (loose paper, card sheet, label sheet o
                                  roll); con --search, solo aquellos cuyos
                                  nombres contienen todas sus palabras
  export DESIGN.mevqsl LOG.adi FOLDER
                                  un archivo de imagen de cada tarjeta, tal como
                                  se imprime, en la carpeta (JPEG a 300 dpi,
                                  salvo que se indique otra cosa), para correo
                                  electrónico y servicios de QSL electrónica;
                                  una línea por cada imagen escrita;
                                  --sides back crea imágenes de los reversos, y
                                  --sides both, cada cara en un archivo propio
                                  (NAME_front, NAME_back) o, con --side-by-side,
                                  ambas en una sola imagen
  check DESIGN.mevqsl LOG.adi     cada tarjeta del log, rellenada y medida tal
                                  como se imprimirá: una línea por cada valor
                                  que queda cortado incluso reducido
                                  («tarjeta 3, DL1ABC: NAME &quot;...&quot; queda
                                  cortado») y por cada campo vacío; después, los
                                  recuentos
  adif LOG.adi                    los contactos del log tal como los mostrarán
                                  las tarjetas, una línea separada por
                                  tabulaciones para cada uno
  fields LOG.adi                  los nombres de campo del log, cada uno con el
                                  número de contactos que tienen un valor en él:
                                  los nombres que puede mostrar un campo del log
                                  en una tarjeta
  templates                       las plantillas incluidas con el programa, una
                                  por línea: el nombre, el tamaño y la ruta del
                                  archivo de diseño, separados por tabulaciones

Los datos de la estación (--station) son un archivo INI con un grupo [Station]
de las claves Call, Name, City, Grid, CqZone, ItuZone, Country, QslRoute y
Email; los campos del log STATION_CALLSIGN, MY_NAME, MY_CITY, MY_GRIDSQUARE,
MY_CQ_ZONE, MY_ITU_ZONE, MY_COUNTRY, MY_QSL_VIA y MY_EMAIL de la tarjeta los
muestran donde el contacto no tiene valor, y también los campos de los textos de
una tarjeta ({MY_NAME}); el indicativo es {MY_CALL}, y aparece donde un texto o
un texto artístico del diseño dice MYCALL.

Estado de salida: 0 si el comando funcionó, 1 si no se puede leer o escribir un
archivo, 2 si la línea de comandos es incorrecta, 3 si check encontró un valor
cortado.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the tool&apos;s version and exit.</source>
        <translation>Muestra la versión de la herramienta y sale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>render only: the zoom, 1 to %1 (default 1).</source>
        <translation>solo render: el zoom, de 1 a %1 (predeterminado: 1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render: the card at its printed size (the card&apos;s 140 by 90 mm, a label&apos;s own), at N dots per inch, 24 to 1200 (without it, the canvas&apos;s own pixels); print: dots per inch of what is drawn as pixels, 72 to 600 (default %1); export: the pictures&apos; dots per inch, 72 to 600 (default 300: 1654 by 1063 pixels).</source>
        <translation>render: la tarjeta a su tamaño impreso (los 140 × 90 mm de la tarjeta, el suyo propio en una etiqueta), a N puntos por pulgada, de 24 a 1200 (sin esta opción, los píxeles propios del lienzo); print: los puntos por pulgada de lo que se dibuja como píxeles, de 72 a 600 (predeterminado: %1); export: los puntos por pulgada de las imágenes, de 72 a 600 (predeterminado: 300, es decir, 1654 × 1063 píxeles).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>render only: fill the QSO fields from a contact of this ADIF log.</source>
        <translation>solo render: rellena los campos QSO con un contacto de este log ADIF.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render with --qso only: which contact, counted from 0 in the log&apos;s order (default 0).</source>
        <translation>solo render con --qso: qué contacto, contando desde 0 en el orden del log (predeterminado: 0).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>render, print, export and check: the station&apos;s details, an INI file (see below).</source>
        <translation>render, print, export y check: los datos de la estación, un archivo INI (vea más abajo).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>stocks only: the stocks whose names hold every word of TEXT, ignoring case (&quot;7160&quot;, &quot;Avery 51&quot;).</source>
        <translation>solo stocks: los soportes cuyos nombres contienen todas las palabras de TEXT, sin distinguir mayúsculas de minúsculas («7160», «Avery 51»).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>new only: an empty design of W by H millimetres, &quot;63.5x38.1&quot;, from 20 x 10 to 300 x 300.</source>
        <translation>solo new: un diseño vacío de W × H milímetros, «63.5x38.1», de 20 x 10 a 300 x 300.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>new only: a copy of the shipped template of that name (see the templates command).</source>
        <translation>solo new: una copia de la plantilla incluida con ese nombre (vea el comando templates).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render only: the side of the card, front or back (default front).</source>
        <translation>solo render: la cara de la tarjeta, front o back (predeterminado: front).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render only: draw the side&apos;s guide picture under its elements, which a card printed or exported never shows.</source>
        <translation>solo render: dibuja la imagen guía de la cara bajo sus elementos, que una tarjeta impresa o exportada nunca muestra.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>new, dump, render, resave, print, stocks, export, check, adif, fields or templates.</source>
        <translation>new, dump, render, resave, print, stocks, export, check, adif, fields o templates.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the command&apos;s files.</source>
        <translation>los archivos del comando.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--search is for stocks.</source>
        <translation>--search es para stocks.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new takes one of --face, --stock and --template.</source>
        <translation>new admite una de las opciones --face, --stock y --template.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the face is WxH in millimetres, from %1.</source>
        <translation>el tamaño es WxH en milímetros, %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the labels of &quot;%1&quot; are larger than a face may be, %2.</source>
        <translation>las etiquetas de «%1» superan el tamaño que puede tener un diseño (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no template is named &quot;%1&quot;; the templates command lists them.</source>
        <translation>ninguna plantilla se llama «%1»; el comando templates las enumera.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--face and --template are for new.</source>
        <translation>--face y --template son para new.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the print options are for print and export.</source>
        <translation>las opciones de impresión son para print y export.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+69"/>
        <source>the export options are for export.</source>
        <translation>las opciones de exportación son para export.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>the zoom is a whole number from 1 to %1.</source>
        <translation>el zoom es un número entero de 1 a %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi is a whole number from %1 to %2.</source>
        <translation>los dpi son un número entero de %1 a %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--index names a contact of the --qso log.</source>
        <translation>--index indica un contacto del log de --qso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the index is a whole number from 0.</source>
        <translation>el índice es un número entero desde 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the side is front or back.</source>
        <translation>la cara es front o back.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: has %n contacts, so no contact %2 (they are counted from 0)</source>
        <translation>
            <numerusform>%1: tiene %n contacto, así que no hay contacto %2 (se cuentan desde 0)</numerusform>
            <numerusform>%1: tiene %n contactos, así que no hay contacto %2 (se cuentan desde 0)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex and --back-offset place cards on paper; export makes pictures.</source>
        <translation>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex y --back-offset colocan tarjetas en papel; export crea imágenes.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the dpi of print is a whole number from %1 to %2.</source>
        <translation>los dpi de print son un número entero de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/props/ColorButton.cpp" line="+31"/>
        <source>No Colour</source>
        <translation>Sin color</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <location filename="../src/props/ColorPalette.cpp" line="+101"/>
        <source>Other...</source>
        <translation>Otro color...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/actions/CommandTable.cpp" line="+45"/>
        <source>Load Last Log: %1, 1 contact</source>
        <translation>Cargar el último log: %1, 1 contacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Last Log: %1, %2 contacts</source>
        <translation>Cargar el último log: %1, %2 contactos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview: %1 of %2</source>
        <translation>Vista previa: %1 de %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quick Print</source>
        <translation>Impresión &amp;rápida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Print</source>
        <translation>Impresión rápida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the design straight to the printer without making changes</source>
        <translation>Enviar el diseño directamente a la impresora sin hacer cambios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and make changes to pages before printing</source>
        <translation>Ver las páginas y hacer cambios antes de imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up</source>
        <translation>&amp;Configurar impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer, the paper and its orientation</source>
        <translation>Cambiar la impresora, el papel y su orientación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from &amp;Template...</source>
        <translation>Nuevo desde plan&amp;tilla...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from Template</source>
        <translation>Nuevo desde plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start from a finished card: choose one of the templates</source>
        <translation>Empezar con una tarjeta ya hecha: elija una de las plantillas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Label…</source>
        <translation>Nueva &amp;etiqueta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Label</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start an empty design the size of a label product, or of a size you give</source>
        <translation>Empezar un diseño vacío del tamaño de un producto de etiquetas o del tamaño que usted indique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Te&amp;mplate...</source>
        <translation>Guardar como p&amp;lantilla...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Template</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the design among your own templates</source>
        <translation>Guardar el diseño entre sus propias plantillas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;y Station…</source>
        <translation>&amp;Mi estación…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Station</source>
        <translation>Mi estación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your call sign, name, QTH, locator and zones, shown on every card</source>
        <translation>Su indicativo, nombre, QTH, localizador y zonas, que aparecen en todas las tarjetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recovery Copies…</source>
        <translation>Copias de rec&amp;uperación…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery Copies</source>
        <translation>Copias de recuperación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recover designs left unsaved when the program closed, and set how often copies are written</source>
        <translation>Recuperar los diseños que quedaron sin guardar al cerrarse el programa y establecer cada cuánto se escriben las copias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Technical Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask questions and get answers in the MevQSLPrint support group</source>
        <translation>Haga preguntas y obtenga respuestas en el grupo de soporte de MevQSLPrint</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Report a Bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send an Error Report vis Email</source>
        <translation>Enviar un informe de error por correo electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Web Location</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the MevQSLPrint web site for the latest news and updates</source>
        <translation>Visite el sitio web de MevQSLPrint para conocer las últimas noticias y actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Sali&amp;r</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the application; prompts to save the design</source>
        <translation>Cerrar la aplicación; pregunta si se guarda el diseño</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>z</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo the last change to the design</source>
        <translation>Deshacer el último cambio del diseño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y</source>
        <translation>r</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo the change that was undone last</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>v</source>
        <translation>p</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert the Clipboard contents</source>
        <translation>Insertar el contenido del Portapapeles</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>x</source>
        <translation>t</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Cortar la selección y ponerla en el Portapapeles</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copiar la selección y ponerla en el Portapapeles</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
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
        <translation>Seleccionar todos los elementos de la tarjeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a copy of the selection beside it</source>
        <translation>Poner una copia de la selección a su lado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the card or label as large as the window takes it</source>
        <translation>Mostrar la tarjeta o etiqueta tan grande como quepa en la ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Art</source>
        <translation>Texto artístico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Art</source>
        <translation>Insertar texto artístico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Box</source>
        <translation>Insertar cuadro de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Insert Computed Field</source>
        <translation>Insertar campo calculado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qso Grid</source>
        <translation>Tabla QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Grid</source>
        <translation>Insertar tabla QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSO Field</source>
        <translation>Campo QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Field</source>
        <translation>Insertar campo QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Line</source>
        <translation>Insertar línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Rectangle</source>
        <translation>Insertar rectángulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Call</source>
        <translation>Insertar indicativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert Date</source>
        <translation>Insertar fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert GMT</source>
        <translation>Insertar GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Frequency</source>
        <translation>Insertar frecuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert RST</source>
        <translation>Insertar RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Mode</source>
        <translation>Insertar modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Rcvd or Not</source>
        <translation>QSL recibida o no</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Rcvd or Not</source>
        <translation>Insertar QSL recibida o no</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Band</source>
        <translation>Insertar banda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Name</source>
        <translation>Insertar nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QTH</source>
        <translation>Insertar QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid Square</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Grid Square</source>
        <translation>Insertar cuadrícula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>QSL vía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Via</source>
        <translation>Insertar QSL vía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field…</source>
        <translation>Otro campo del log…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field</source>
        <translation>Otro campo del log</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put any field of the log on the card</source>
        <translation>Poner cualquier campo del log en la tarjeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Log Field</source>
        <translation>Insertar campo del log</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load QSOs ADIF</source>
        <translation>Cargar QSO ADIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Load Last Log</source>
        <translation>Cargar el último log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the log loaded last time again</source>
        <translation>Volver a cargar el log que se cargó la última vez</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Clear QSOs</source>
        <translation>Quitar QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the list of loaded QSOs; the log files stay as they are</source>
        <translation>Vaciar la lista de QSO cargados; los archivos de log no se modifican</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Qsos to QSLs</source>
        <translation>Imprimir QSO en QSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Contact</source>
        <translation>Contacto anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact before the one shown</source>
        <translation>Dibujar la tarjeta con el contacto cargado anterior al que se muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview with a Contact</source>
        <translation>Vista previa con un contacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with a loaded contact&apos;s values, as it would be printed; the design does not change</source>
        <translation>Dibujar los campos QSO con los valores de un contacto cargado, tal como se imprimiría; el diseño no cambia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Contact</source>
        <translation>Contacto siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact after the one shown</source>
        <translation>Dibujar la tarjeta con el contacto cargado posterior al que se muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with their placeholders again</source>
        <translation>Volver a dibujar los campos QSO con sus marcadores de posición</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Card Size…</source>
        <translation>Tamaño de tarjeta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card Size</source>
        <translation>Tamaño de tarjeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and change the size of the card or label: the QSL card, a label product or a size you give</source>
        <translation>Mostrar y cambiar el tamaño de la tarjeta o etiqueta: la tarjeta QSL, un producto de etiquetas o el tamaño que usted indique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front Side</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the front of the card</source>
        <translation>Mostrar y editar el anverso de la tarjeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+174"/>
        <source>Back Side</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the back of the card, where the contact&apos;s data goes</source>
        <translation>Mostrar y editar el reverso de la tarjeta, donde van los datos del contacto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Back Side</source>
        <translation>Añadir reverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the card an empty back side for the contact&apos;s data</source>
        <translation>Dar a la tarjeta un reverso vacío para los datos del contacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Back Side</source>
        <translation>Quitar reverso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the back side off the card, with everything on it</source>
        <translation>Quitar el reverso de la tarjeta, con todo lo que contiene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide Picture…</source>
        <translation>Imagen guía…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+5"/>
        <source>Guide Picture</source>
        <translation>Imagen guía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay a scan or photo of a pre-printed card under this side to design over it; it is never printed</source>
        <translation>Colocar un escaneo o una foto de una tarjeta preimpresa bajo esta cara para diseñar encima; nunca se imprime</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Guide Picture</source>
        <translation>Quitar imagen guía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the guide picture off this side</source>
        <translation>Quitar la imagen guía de esta cara</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bring To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Across</source>
        <translation>A lo ancho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down</source>
        <translation>A lo alto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office 2007 (&amp;Blue Style)</source>
        <translation>Office 2007 (estilo &amp;azul)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (B&amp;lack Style)</source>
        <translation>Office 2007 (estilo &amp;negro)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Silver Style)</source>
        <translation>Office 2007 (estilo &amp;plata)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Aqua Style)</source>
        <translation>Office 2007 (estilo a&amp;guamarina)</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar la información del programa, el número de versión y los derechos de autor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Displays the Help</source>
        <translation>Muestra la Ayuda</translation>
    </message>
    <message>
        <location filename="../src/app/RibbonTables.cpp" line="-162"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
f</source>
        <extracomment>The File button has no label of its own, only the key tip after the line feed.</extracomment>
        <translation>
r</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>w</source>
        <extracomment>The key tip that opens the Print sub-menu of the File menu.</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and print the document</source>
        <translation>Vista previa e impresión del documento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lan&amp;guage</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the program from its next start</source>
        <translation>El idioma del programa a partir del próximo inicio</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Home</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo
u</source>
        <translation>Deshacer
h</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clipboard
d</source>
        <translation>Portapapeles
o</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Side</source>
        <translation>Cara</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make Same Size</source>
        <translation>Igualar tamaño</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Space Evenly</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Center in Page</source>
        <translation>Centrar en la página</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Visual Style</source>
        <translation>Cambiar el estilo visual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose one of the Office 2007 themes</source>
        <translation>Elegir uno de los temas de Office 2007</translation>
    </message>
    <message>
        <location filename="../src/platform/Languages.cpp" line="+22"/>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>ContactTableModel</name>
    <message>
        <location filename="../src/ui/printrun/ContactTableModel.cpp" line="+14"/>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Sent</source>
        <translation>QSL enviada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QSL Rcvd</source>
        <translation>QSL recibida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>QSL vía</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <location filename="../src/document/Design.cpp" line="+202"/>
        <source>The design %1 could not be opened: %2.</source>
        <translation>No se pudo abrir el diseño %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 could not be read: %2.</source>
        <translation>No se pudo leer el diseño %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The design %1 is damaged: %2.</source>
        <translation>El diseño %1 está dañado: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back side</source>
        <translation>el reverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the front</source>
        <translation>la imagen guía del anverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the back</source>
        <translation>la imagen guía del reverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the design would be larger than the %1 a design can be opened at</source>
        <translation>el diseño ocuparía más de %1, el máximo con el que se puede abrir un diseño</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The design could not be saved as %1: %2.</source>
        <translation>No se pudo guardar el diseño como %1: %2.</translation>
    </message>
</context>
<context>
    <name>DesignClipboard</name>
    <message>
        <location filename="../src/ui/clipboard/DesignClipboard.cpp" line="+76"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no elements</source>
        <translation>ningún elemento</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+22"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The clipboard&apos;s card elements could not be read (%1); nothing was pasted.</source>
        <translation>No se pudieron leer los elementos de tarjeta del portapapeles (%1); no se pegó nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The clipboard holds nothing that can go on a card.</source>
        <translation>El portapapeles no contiene nada que pueda ir en una tarjeta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture on the clipboard could not be read; nothing was pasted.</source>
        <translation>No se pudo leer la imagen del portapapeles; no se pegó nada.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../src/document/DesignFile.cpp" line="+16"/>
        <source>not a design file</source>
        <translation>no es un archivo de diseño</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a face block of %1 bytes, not %2</source>
        <translation>un bloque de tamaño de %1 bytes, no de %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a face of %1 × %2 mm, outside %3</source>
        <translation>un tamaño de %1 × %2 mm, fuera del intervalo %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Opacity %1 is not from %2 to %3 percent</source>
        <translation>La opacidad %1 no está entre el %2 y el %3 por ciento</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A second guide picture</source>
        <translation>Una segunda imagen guía</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>a second face block</source>
        <translation>un segundo bloque de tamaño</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second back side</source>
        <translation>Un segundo reverso</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Element count %1 is more than the file can hold</source>
        <translation>El número de elementos, %1, es mayor de lo que puede contener el archivo</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <location filename="../src/ui/files/DesignFiles.cpp" line="+18"/>
        <source>MEVQSL (*.mevqsl);;All Files (*)</source>
        <translation>MEVQSL (*.mevqsl);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;JPEG Images (*.jpg);;PNG files (*.png)</source>
        <translation>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;Imágenes JPEG (*.jpg);;Archivos PNG (*.png)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure ?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Part of %1 could not be read and was left out:

%2

The rest opens as a new design without a name, and the file stays as it is unless you save over it.</source>
        <translation>Una parte de %1 no se pudo leer y se omitió:

%2

El resto se abre como un diseño nuevo sin nombre, y el archivo queda como está a menos que usted guarde encima.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The design %1 is open, but 1 picture in it is not shown: %2.</source>
        <translation>El diseño %1 está abierto, pero 1 imagen suya no se muestra: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 is open, but %2 pictures in it are not shown:
%3.</source>
        <translation>El diseño %1 está abierto, pero %2 imágenes suyas no se muestran:
%3.</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image Saved.</source>
        <translation>Imagen guardada.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Insert Picture</source>
        <translation>Insertar imagen</translation>
    </message>
</context>
<context>
    <name>DesignGuard</name>
    <message>
        <location filename="../src/ui/recovery/DesignGuard.cpp" line="+25"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (damaged: %1)</source>
        <translation> (dañada: %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Recovery copies cannot be written in %1: %2.</source>
        <translation>No se pueden escribir copias de recuperación en %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The recovery copies cannot be offered: %1.</source>
        <translation>No se pueden ofrecer las copias de recuperación: %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 closed before 1 design was saved.</source>
        <translation>%1 se cerró antes de guardar 1 diseño.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed before %2 designs were saved.</source>
        <translation>%1 se cerró antes de guardar %2 diseños.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recover opens the newest one that can be read; the others wait in File &gt; Recovery Copies.</source>
        <translation>Recuperar abre la más reciente que se pueda leer; las demás esperan en Archivo &gt; Copias de recuperación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Decide &amp;Later</source>
        <translation>Decidir &amp;más tarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be recovered: %2.</source>
        <translation>No se puede recuperar %1: %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Part of %1 could not be read and was left out:

%2</source>
        <translation>Una parte de %1 no se pudo leer y se omitió:

%2</translation>
    </message>
</context>
<context>
    <name>DesignSide</name>
    <message>
        <location filename="../src/document/DesignSide.cpp" line="+7"/>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
</context>
<context>
    <name>DiskWatch</name>
    <message>
        <location filename="../src/ui/recovery/DiskWatch.cpp" line="+71"/>
        <source>%1 was removed by another program. The card stays open; Save writes it again.</source>
        <translation>Otro programa ha eliminado %1. La tarjeta sigue abierta; Guardar vuelve a escribirlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload?</source>
        <translation>Otro programa ha modificado %1. ¿Volver a cargarlo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload and lose your changes, or keep yours?</source>
        <translation>Otro programa ha modificado %1. ¿Volver a cargarlo y perder sus cambios, o conservar los suyos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reload</source>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Conservar los míos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 was changed by another program since you opened it. Replace it with your design?</source>
        <translation>Otro programa ha modificado %1 desde que usted lo abrió. ¿Reemplazarlo por su diseño?</translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <location filename="../src/app/DocumentsFolder.cpp" line="+66"/>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>DragStrategy</name>
    <message>
        <location filename="../src/canvas/DragStrategies.cpp" line="+39"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
</context>
<context>
    <name>EmbeddedPicture</name>
    <message>
        <location filename="../src/model/EmbeddedPicture.cpp" line="+88"/>
        <source>no picture this program can show</source>
        <translation>no hay ninguna imagen que este programa pueda mostrar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture too large (%1 x %2 pixels, more than %3 megapixels)</source>
        <translation>imagen demasiado grande (%1 x %2 píxeles, más de %3 megapíxeles)</translation>
    </message>
</context>
<context>
    <name>ExportPicturesCommand</name>
    <message>
        <location filename="../src/ui/export/ExportPicturesCommand.cpp" line="+55"/>
        <source>Replace 1 existing picture?</source>
        <translation>¿Reemplazar 1 imagen existente?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace %1 existing pictures?</source>
        <translation>¿Reemplazar %1 imágenes existentes?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 already has pictures of these names.</source>
        <translation>La carpeta %1 ya contiene imágenes con estos nombres.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exporting picture %1 of %2</source>
        <translation>Exportando la imagen %1 de %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 picture written into the folder
%1</source>
        <translation>1 imagen escrita en la carpeta
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pictures written into the folder
%2</source>
        <translation>%1 imágenes escritas en la carpeta
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export cancelled: %1</source>
        <translation>Exportación cancelada: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 could not be opened: the desktop has no program for folders.</source>
        <translation>No se pudo abrir la carpeta %1: el escritorio no tiene ningún programa para carpetas.</translation>
    </message>
</context>
<context>
    <name>FaceCommands</name>
    <message>
        <location filename="../src/ui/face/FaceCommands.cpp" line="+36"/>
        <source>Card Size</source>
        <translation>Tamaño de tarjeta</translation>
    </message>
</context>
<context>
    <name>FaceDialog</name>
    <message>
        <location filename="../src/ui/face/FaceDialog.cpp" line="+28"/>
        <source>%1 (%2, a roll)</source>
        <translation>%1 (%2, en rollo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2, %3 on %4)</source>
        <translation>%1 (%2, %3 en %4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Label</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card Size</source>
        <translation>Tamaño de tarjeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;QSL card, %1</source>
        <translation>La tarjeta &amp;QSL, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A &amp;label or a size of its own:</source>
        <translation>Una &amp;etiqueta o un tamaño propio:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>L7163, Avery 5163, DK-11209…</source>
        <translation>Ej.: L7163, Avery 5163, DK-11209…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find a label product:</source>
        <translation>&amp;Buscar un producto de etiquetas:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label products</source>
        <translation>Productos de etiquetas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Width:</source>
        <translation>A&amp;ncho:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;urn</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap the width and the height: a label stuck on upright</source>
        <translation>Intercambiar el ancho y el alto: una etiqueta pegada en vertical</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>A card or label is %1.</source>
        <translation>Tamaño admitido de una tarjeta o etiqueta: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 by %2 pixels on the canvas at zoom 1; printed at %3.</source>
        <translation>%1 × %2 píxeles en el lienzo con zoom 1; tamaño impreso: %3.</translation>
    </message>
</context>
<context>
    <name>GridControl</name>
    <message>
        <location filename="../src/fields/GridControl.cpp" line="+156"/>
        <source>Grid column count %1 does not fit in the file</source>
        <translation>El número de columnas de la tabla, %1, no cabe en el archivo</translation>
    </message>
</context>
<context>
    <name>GuidePictureDialog</name>
    <message>
        <location filename="../src/props/GuidePictureDialog.cpp" line="+29"/>
        <location line="+63"/>
        <source>Guide Picture</source>
        <translation>Imagen guía</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>A scan or photo of a pre-printed card or label, stretched to its size and shown under this side&apos;s elements while you design. It is never printed or exported.</source>
        <translation>Un escaneo o una foto de una tarjeta o etiqueta preimpresa, ajustada a su tamaño y mostrada bajo los elementos de esta cara mientras diseña. Nunca se imprime ni se exporta.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose &amp;Picture…</source>
        <translation>Elegir &amp;imagen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Op&amp;acity:</source>
        <translation>&amp;Opacidad:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the side&apos;s guide picture</source>
        <translation>la imagen guía de la cara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="+85"/>
        <source>Negative picture size %1</source>
        <translation>Tamaño de imagen negativo: %1</translation>
    </message>
</context>
<context>
    <name>InsertField</name>
    <message>
        <location filename="../src/props/InsertField.cpp" line="+6"/>
        <source>&amp;Insert Field…</source>
        <translation>Insertar cam&amp;po…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts a field of the log into the text, in braces: each card shows the contact&apos;s value there, and a line whose fields are all empty is left out.</source>
        <translation>Pone un campo del log en el texto, entre llaves: cada tarjeta muestra allí el valor del contacto, y se omite una línea cuyos campos estén todos vacíos.</translation>
    </message>
    <message>
        <location filename="../src/props/InsertField.h" line="+35"/>
        <source>Insert &amp;Field…</source>
        <translation>Insertar ca&amp;mpo…</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <location filename="../src/platform/Result.cpp" line="+16"/>
        <source>%1 at byte %2</source>
        <translation>%1 en el byte %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>too large (more than %1)</source>
        <translation>demasiado grande (más de %1)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>LabelTemplates</name>
    <message>
        <location filename="../src/print/LabelTemplates.cpp" line="+132"/>
        <source>%1 has no %2</source>
        <translation>%1 no tiene %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&apos;s %2 &quot;%3&quot; is no length</source>
        <translation>el valor %2 «%3» de %1 no es una longitud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1&apos;s %2 of %3 mm is %4 %5 mm and at most %6 mm</source>
        <translation>el valor %2 de %1, de %3 mm, debe ser %4 %5 mm y como máximo %6 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>above</source>
        <translation>mayor que</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at least</source>
        <translation>al menos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1&apos;s %2 is a whole number from 1 to %3</source>
        <translation>el valor %2 de %1 debe ser un número entero de 1 a %3</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+2"/>
        <source>the page</source>
        <translation>la página</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its paper &quot;%1&quot; is none that gLabels names</source>
        <translation>su papel «%1» no es ninguno de los que nombra gLabels</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the label</source>
        <translation>la etiqueta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a layout</source>
        <translation>una disposición</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its layouts hold more than the %1 labels a page may have</source>
        <translation>sus disposiciones contienen más de las %1 etiquetas que puede tener una página</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no layout of labels</source>
        <translation>no tiene ninguna disposición de etiquetas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>El soporte «%1»: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the template of line %1 has no brand and part</source>
        <translation>la plantilla de la línea %1 no tiene marca ni referencia</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>its labels are of more than one shape</source>
        <translation>sus etiquetas tienen más de una forma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its labels are %1, not rectangular</source>
        <translation>sus etiquetas son %1, no rectangulares</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no label</source>
        <translation>no tiene ninguna etiqueta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 layouts do not make one grid of labels</source>
        <translation>sus %1 disposiciones no forman una sola cuadrícula de etiquetas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its labels of %1 are smaller than any design</source>
        <translation>sus etiquetas de %1 son más pequeñas que cualquier diseño</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1: it declares a document type, which a label database has no need of</source>
        <translation>línea %1: declara un tipo de documento, que una base de datos de etiquetas no necesita</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: it refers to the entity &quot;%2&quot;, which is not known</source>
        <translation>línea %1: hace referencia a la entidad «%2», que no se conoce</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is no gLabels template file: it starts with &lt;%1&gt;</source>
        <translation>no es un archivo de plantillas de gLabels: empieza con &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds no XML</source>
        <translation>no contiene XML</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: not read: %2</source>
        <translation>%1: no leído: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is the same as %1 %2, which is no product</source>
        <translation>es igual que %1 %2, que no es ningún producto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its equivalents lead round in a circle</source>
        <translation>sus equivalencias forman un círculo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its chain of equivalents is longer than %1</source>
        <translation>su cadena de equivalencias es más larga que %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 left out: %3%4</source>
        <translation>%1: %2 omitida(s): %3%4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 template</source>
        <translation>1 plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 templates</source>
        <translation>%1 plantillas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (and %1 more)</source>
        <translation> (y %1 más)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the label database: %1</source>
        <translation>la base de datos de etiquetas: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 (and %n more files with problems)</source>
        <translation>
            <numerusform>%1 (y %n archivo más con problemas)</numerusform>
            <numerusform>%1 (y %n archivos más con problemas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFieldDialog</name>
    <message>
        <location filename="../src/props/LogFieldDialog.cpp" line="+16"/>
        <source>Log Field</source>
        <translation>Campo del log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The &amp;field of the log the card shows:</source>
        <translation>Campo del &amp;log que muestra la tarjeta:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>NudgeCommand</name>
    <message>
        <location filename="../src/document/commands/NudgeCommand.cpp" line="+6"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>PdfFileOutput</name>
    <message>
        <location filename="../src/print/PdfFileOutput.cpp" line="+54"/>
        <source>The PDF could not be started.</source>
        <translation>No se pudo iniciar el PDF.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The page could not be started.</source>
        <translation>No se pudo iniciar la página.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <location filename="../src/export/PictureBatch.cpp" line="+104"/>
        <source>The design could not be copied for drawing.</source>
        <translation>No se pudo copiar el diseño para dibujarlo.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The picture %1 could not be written: %2.</source>
        <translation>No se pudo escribir la imagen %1: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system refused it</source>
        <translation>el sistema lo rechazó</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The resolution is %1 to %2 dpi.</source>
        <translation>La resolución debe ser de %1 a %2 dpi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to export.</source>
        <translation>El diseño no tiene reverso que exportar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the folder for the pictures.</source>
        <translation>Elija la carpeta para las imágenes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be made: %2.</source>
        <translation>No se pudo crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures cannot be written in the folder %1: %2.</source>
        <translation>No se pueden escribir imágenes en la carpeta %1: %2.</translation>
    </message>
</context>
<context>
    <name>PictureExportDialog</name>
    <message>
        <location filename="../src/ui/export/PictureExportDialog.cpp" line="+35"/>
        <source>Export Pictures</source>
        <translation>Exportar imágenes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Browse...</source>
        <translation>Exa&amp;minar...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Folder:</source>
        <translation>Car&amp;peta:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG picture (*.jpg)</source>
        <translation>Imagen JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;ormat:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 dpi (%2 by %3 pixels)</source>
        <translation>%1 dpi (%2 × %3 píxeles)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Resolution:</source>
        <translation>&amp;Resolución:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG &amp;quality:</source>
        <translation>Calidad &amp;JPEG:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG with a &amp;transparent background</source>
        <translation>PNG con fondo &amp;transparente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two files, …_front and …_back</source>
        <translation>Dos archivos, …_front y …_back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture, the sides side by side</source>
        <translation>Una imagen, con las caras una al lado de la otra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both sides as</source>
        <translation>Ambas caras como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture of both sides, the back to the right of the front, is one attachment for an e-mail</source>
        <translation>Una imagen de ambas caras, con el reverso a la derecha del anverso, es un solo adjunto para un correo electrónico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Si&amp;des:</source>
        <translation>Cara&amp;s:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text and log fields in braces, such as {CALL}, {QSO_DATE}, {BAND}, {MODE} or any other field of the log</source>
        <translation>Texto y campos del log entre llaves, como {CALL}, {QSO_DATE}, {BAND}, {MODE} o cualquier otro campo del log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File &amp;names:</source>
        <translation>&amp;Nombres de archivo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent &amp;via:</source>
        <translation>Vía de en&amp;vío:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Folder for the Pictures</source>
        <translation>Carpeta para las imágenes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No contact has the field %1: that part of every name stays empty.</source>
        <translation>Ningún contacto tiene el campo %1: esa parte de cada nombre queda vacía.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No contact has the fields %1: those parts of every name stay empty.</source>
        <translation>Ningún contacto tiene los campos %1: esas partes de cada nombre quedan vacías.</translation>
    </message>
</context>
<context>
    <name>PictureNamePattern</name>
    <message>
        <location filename="../src/export/PictureNames.cpp" line="+39"/>
        <source>The name pattern has a } without its {.</source>
        <translation>El patrón de nombres tiene una } sin su {.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern has a { without its }.</source>
        <translation>El patrón de nombres tiene una { sin su }.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name pattern has {} without a field name in it.</source>
        <translation>El patrón de nombres tiene {} sin un nombre de campo dentro.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern names no log field: put one in braces, such as {CALL}.</source>
        <translation>El patrón de nombres no indica ningún campo del log: ponga uno entre llaves, como {CALL}.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <location filename="../src/ui/printing/PrintCommands.cpp" line="+35"/>
        <source>direct</source>
        <translation>directamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>via the QSL manager</source>
        <translation>a través del mánager QSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>electronically</source>
        <translation>por vía electrónica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>via the bureau</source>
        <translation>vía buró</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No QSOs to Print!</source>
        <translation>¡No hay QSO para imprimir!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your own card stocks could not be read, so only the built-in ones are offered.
%1</source>
        <translation>No se pudieron leer sus propios soportes de tarjetas, así que solo se ofrecen los incorporados.
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture of 1 contact was exported.</source>
        <translation>Se exportó la imagen de 1 contacto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 contacts were exported.</source>
        <translation>Se exportaron las imágenes de %1 contactos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No QSOs are checked to print.</source>
        <translation>No hay ningún QSO marcado para imprimir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The card of 1 contact was printed.</source>
        <translation>Se imprimió la tarjeta de 1 contacto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cards of %1 contacts were printed.</source>
        <translation>Se imprimieron las tarjetas de %1 contactos.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Quick Print: %1 blank cards printed to %2</source>
        <translation>Impresión rápida: %1 tarjetas en blanco impresas en %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No printer is available.
Install a printer, or choose Print and print into a PDF file.</source>
        <translation>No hay ninguna impresora disponible.
Instale una impresora o elija Imprimir e imprima en un archivo PDF.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Turn the printed sheets over and put them back in the tray, then press Continue</source>
        <translation>Dé la vuelta a las hojas impresas y vuelva a ponerlas en la bandeja; después pulse Continuar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printing card %1 of %2</source>
        <translation>Imprimiendo la tarjeta %1 de %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1

Write these contacts to a new ADIF file marked as sent (QSL_SENT Y, sent today %2), for your logger to import?</source>
        <translation>%1

¿Escribir estos contactos en un archivo ADIF nuevo, marcados como enviados (QSL_SENT Y, QSL enviada hoy %2), para que su programa de log los importe?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Printed QSOs as Sent</source>
        <translation>Guardar los QSO impresos como enviados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.ADI);;All Files (*)</source>
        <translation>ADIF (*.adi *.ADI);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a log the contacts were loaded from, and a loaded log is never changed.
Choose a new file for the contacts marked as sent.</source>
        <translation>%1 es un log del que se cargaron los contactos, y un log cargado nunca se modifica.
Elija un archivo nuevo para los contactos marcados como enviados.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written, and no contact was marked as sent.
%2</source>
        <translation>No se pudo escribir %1 y no se marcó ningún contacto como enviado.
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 contacts marked as sent in %2</source>
        <translation>%1 contactos marcados como enviados en %2</translation>
    </message>
</context>
<context>
    <name>PrintRunDialog</name>
    <message>
        <location filename="../src/ui/printrun/PrintRunDialog.cpp" line="+88"/>
        <source>Print QSOs to QSLs</source>
        <translation>Imprimir QSO en QSL</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Pictures…</source>
        <translation>E&amp;xportar imágenes…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A picture file of every card, for e-mail and electronic QSL services</source>
        <translation>Un archivo de imagen de cada tarjeta, para correo electrónico y servicios de QSL electrónica</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet &amp;sent</source>
        <translation>Aún no &amp;enviados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only contacts whose QSL_SENT is not Y</source>
        <translation>Solo los contactos cuyo QSL_SENT no es Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Call contains</source>
        <translation>El indicativo contiene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ca&amp;ll:</source>
        <translation>I&amp;ndicativo:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>As in the log</source>
        <translation>Como en el log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By call sign</source>
        <translation>Por indicativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order</source>
        <translation>Orden del buró</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order: by the call sign&apos;s prefix, then call, then date; a card whose QSL_VIA names a QSL manager goes by the manager&apos;s call</source>
        <translation>Orden del buró: por el prefijo del indicativo, luego por indicativo y luego por fecha; una tarjeta cuyo QSL_VIA indica un mánager QSL se ordena por el indicativo del mánager</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Order:</source>
        <translation>&amp;Orden:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check All Sho&amp;wn</source>
        <translation>Marcar todos los &amp;mostrados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;None</source>
        <translation>Desmarcar &amp;todos</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The card stock: the paper and where its cards lie</source>
        <translation>El soporte: el papel y dónde están sus tarjetas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search: 7160, Avery 51</source>
        <translation>Buscar: 7160, Avery 51</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The card stocks and label products whose names hold every word typed here</source>
        <translation>Los soportes y productos de etiquetas cuyos nombres contienen todas las palabras escritas aquí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search stocks</source>
        <translation>Buscar soportes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On a sheet whose first cards were used: the cards count row by row from the top left, so on four cards 1 left top, 2 right top, 3 left bottom, 4 right bottom</source>
        <translation>En una hoja cuyas primeras tarjetas ya se usaron: las tarjetas se cuentan fila por fila desde arriba a la izquierda; con cuatro tarjetas, 1 arriba a la izquierda, 2 arriba a la derecha, 3 abajo a la izquierda, 4 abajo a la derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First card at pos&amp;ition</source>
        <translation>Primera tarjeta en la &amp;posición</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;tock:</source>
        <translation>&amp;Soporte:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fit cards in the printable &amp;area</source>
        <translation>&amp;Ajustar las tarjetas al área imprimible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cells that reach the paper&apos;s edge, where most printers cannot print: every card of the page is made smaller by the same factor until all lie within the printable area. Off, cards keep their full size and what falls into the border is lost.</source>
        <translation>Celdas que llegan al borde del papel, donde la mayoría de las impresoras no puede imprimir: todas las tarjetas de la página se reducen en la misma proporción hasta que todas quedan dentro del área imprimible. Desactivado, las tarjetas conservan su tamaño completo y lo que cae en el margen se pierde.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>(the design shows %1 contacts a card)</source>
        <translation>(el diseño muestra %1 contactos por tarjeta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(the design shows one contact a card: give QSO fields contact rows 2 and up)</source>
        <translation>(el diseño muestra un contacto por tarjeta: asigne a los campos QSO las filas de contacto 2 y siguientes)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Fill the rest of the last sheet with &amp;blank cards</source>
        <translation>Rellenar el resto de la última hoja con tarjetas en &amp;blanco</translation>
    </message>
    <message>
        <location line="-225"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Group contacts per card, at &amp;most</source>
        <translation>Agr&amp;upar contactos por tarjeta, como máximo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Off: the last sheet gets only the cards of the contacts, and its unused cards can be printed later</source>
        <translation>Desactivado: la última hoja recibe solo las tarjetas de los contactos, y sus tarjetas sin usar pueden imprimirse más tarde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;right</source>
        <translation>de&amp;recha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;down</source>
        <translation>aba&amp;jo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Printer offsets:</source>
        <translation>Desplazamiento de la impresora:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sent &amp;via:</source>
        <translation>Vía de en&amp;vío:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both sides</source>
        <translation>Ambas caras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back: only the backs, printed onto cards whose fronts came printed, put into the printer back side up</source>
        <translation>Reverso: solo los reversos, impresos en tarjetas cuyo anverso ya venía impreso, colocadas en la impresora con el reverso hacia arriba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sid&amp;es:</source>
        <translation>Caras &amp;que imprimir:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Printer prints both sides</source>
        <translation>La impresora imprime a doble cara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One side at a time</source>
        <translation>Una cara cada vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One side at a time: all fronts print first; then you put the printed sheets back in the tray, turned over, for the backs</source>
        <translation>Una cara cada vez: primero se imprimen todos los anversos; luego usted vuelve a poner las hojas impresas en la bandeja, dadas la vuelta, para los reversos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flip on the long edge</source>
        <translation>Voltear por el borde largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip on the short edge</source>
        <translation>Voltear por el borde corto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The edge the printer turns its sheets over about</source>
        <translation>El borde por el que la impresora da la vuelta a las hojas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The edge the printer turns each sheet over about, unless its own print dialog chooses the other</source>
        <translation>El borde por el que la impresora da la vuelta a cada hoja, salvo que su propio diálogo de impresión elija el otro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer puts sheets face down</source>
        <translation>La impresora deja las hojas boca abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer puts sheets face up</source>
        <translation>La impresora deja las hojas boca arriba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the printed sheets come out</source>
        <translation>Cómo salen las hojas impresas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the order of the backs, so that each prints behind its front when the pile goes back into the tray as it came out, turned over</source>
        <translation>Determina el orden de los reversos, para que cada uno se imprima detrás de su anverso cuando la pila vuelve a la bandeja tal como salió, dada la vuelta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bot&amp;h sides:</source>
        <translation>Dob&amp;le cara:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back offset right</source>
        <translation>Desplazamiento del reverso a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back offset down</source>
        <translation>Desplazamiento del reverso hacia abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far the printer places the backs off their fronts, as seen on the back: the calibration page of a run of both sides shows it</source>
        <translation>Cuánto desplaza la impresora los reversos respecto a sus anversos, visto desde el reverso: lo muestra la página de calibración de una impresión a doble cara</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bac&amp;k offsets:</source>
        <translation>Despla&amp;zamiento del reverso:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Edit stocks…</source>
        <translation>Editar soportes…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stock is named like &quot;%1&quot;.</source>
        <translation>Ningún soporte tiene un nombre como «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No stock found for this design:</source>
        <translation>No se encontró ningún soporte para este diseño:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Your stocks are saved in %1.
The file that could not be read is kept as %2.</source>
        <translation>Sus soportes se guardan en %1.
El archivo que no se pudo leer se conserva como %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stocks could not be saved in %1.
%2</source>
        <translation>No se pudieron guardar los soportes en %1.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 cannot take this paper (%2).</source>
        <translation>La impresora %1 no admite este papel (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer %1 cannot print both sides of a sheet: choose &quot;One side at a time&quot;.</source>
        <translation>La impresora %1 no puede imprimir por las dos caras de una hoja: elija «Una cara cada vez».</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To fit the printable area: cards at %1 %.</source>
        <translation>Para caber en el área imprimible: tarjetas al %1 %.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards at full size: what lies in the printer&apos;s border is lost.</source>
        <translation>Tarjetas a tamaño completo: lo que cae en el margen de la impresora se pierde.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>1 sheet, both sides</source>
        <translation>1 hoja, a doble cara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 sheets, both sides</source>
        <translation>%1 hojas, a doble cara</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 contacts shown; none checked: nothing to print.</source>
        <translation>%1 de %2 contactos mostrados; ninguno marcado: nada que imprimir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 contacts shown, %3 checked: %4 on %5.</source>
        <translation>%1 de %2 contactos mostrados, %3 marcados: %4 en %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 card</source>
        <translation>1 tarjeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards</source>
        <translation>%1 tarjetas</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Print Calibration Pa&amp;ge...</source>
        <translation>Imprimir pá&amp;gina de calibración...</translation>
    </message>
    <message>
        <location line="+413"/>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <location filename="../src/ui/printing/PrintSetupDialog.cpp" line="+32"/>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF file, named when printing</source>
        <translation>Archivo PDF (el nombre se elige al imprimir)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer is installed: print into a PDF file from the Print dialog.</source>
        <translation>No hay ninguna impresora instalada: imprima en un archivo PDF desde el diálogo Imprimir.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>P&amp;aper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por&amp;trait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <location filename="../src/ui/printing/PrinterOutput.cpp" line="+63"/>
        <source>The printer %1 prints on one side of a sheet only: print the run one side at a time.</source>
        <translation>La impresora %1 solo imprime por una cara de la hoja: imprima las tarjetas una cara cada vez.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The printer %1 did not accept the job.</source>
        <translation>La impresora %1 no aceptó el trabajo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 did not take the page.</source>
        <translation>La impresora %1 no aceptó la página.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer %1 did not complete the job.</source>
        <translation>La impresora %1 no completó el trabajo.</translation>
    </message>
</context>
<context>
    <name>PropBorder</name>
    <message>
        <location filename="../src/props/PropBorder.cpp" line="+23"/>
        <source>&amp;No Border</source>
        <translation>Si&amp;n borde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round&amp;Rect</source>
        <translation>&amp;Redondeado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;SingleLine</source>
        <translation>Línea &amp;simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Double Line</source>
        <translation>Línea &amp;doble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;unken</source>
        <translation>&amp;Hundido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;aised</source>
        <translation>Ele&amp;vado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line S&amp;ize</source>
        <translation>&amp;Grosor de línea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Color</source>
        <translation>Color de &amp;línea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fill Color</source>
        <translation>Color de r&amp;elleno</translation>
    </message>
</context>
<context>
    <name>PropComputed</name>
    <message>
        <location filename="../src/props/PropComputed.cpp" line="+11"/>
        <source>Computed</source>
        <translation>Calculado</translation>
    </message>
</context>
<context>
    <name>PropField</name>
    <message>
        <location filename="../src/props/PropField.cpp" line="+31"/>
        <source>TableField</source>
        <translation>Campo de tabla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Query</source>
        <translation>Con&amp;sulta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fi&amp;eld</source>
        <translation>Ca&amp;mpo</translation>
    </message>
</context>
<context>
    <name>PropImage</name>
    <message>
        <location filename="../src/props/PropImage.cpp" line="+14"/>
        <source>Images (*.bmp *.jpg *.gif *.png);;All Files (*)</source>
        <translation>Imágenes (*.bmp *.jpg *.gif *.png);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image Path</source>
        <translation>&amp;Ruta de la imagen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Original &amp;Size</source>
        <translation>&amp;Tamaño original</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set As &amp;Background</source>
        <translation>Usar como &amp;fondo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Monochrome</source>
        <translation>&amp;Monocromo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FileName is Required!</source>
        <translation>¡El nombre de archivo es obligatorio!</translation>
    </message>
</context>
<context>
    <name>PropText</name>
    <message>
        <location filename="../src/props/PropText.cpp" line="+16"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Transparency (Opaque=255)</source>
        <translation>&amp;Transparencia (opaco=255)</translation>
    </message>
</context>
<context>
    <name>PropertiesOutlinedText</name>
    <message>
        <location filename="../src/props/PropertiesOutlinedText.cpp" line="+31"/>
        <source>Text Glow</source>
        <translation>Resplandor del texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Outline</source>
        <translation>Contorno simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Outline</source>
        <translation>Contorno doble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gradient Outline</source>
        <translation>Contorno degradado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Outline</source>
        <translation>Sin contorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Just Outline</source>
        <translation>Solo contorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Text Glow</source>
        <translation>Resplandor doble del texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text &amp;Effect</source>
        <translation>&amp;Efecto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text Co&amp;lor</source>
        <translation>Co&amp;lor del texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Color&amp;2</source>
        <translation>Color del texto &amp;2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Color</source>
        <translation>Color de fon&amp;do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Fill</source>
        <translation>Sin relleno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outline Color&amp;1</source>
        <translation>Contorno &amp;1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> T&amp;hickness</source>
        <translation> &amp;Grosor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O&amp;utline Color2</source>
        <translation>Co&amp;ntorno 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thic&amp;kness</source>
        <translation> G&amp;rosor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Shadow Color</source>
        <translation>&amp;Sombra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thick&amp;ness</source>
        <translation> Gr&amp;osor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;X</source>
        <translation>Desfase &amp;X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;Y</source>
        <translation>Desfase &amp;Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable Sha&amp;dow</source>
        <translation>Activar so&amp;mbra</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diffused Shado&amp;w</source>
        <translation>Sombra d&amp;ifusa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ext&amp;ruded Text</source>
        <translation>Texto extr&amp;uido</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <location filename="../src/props/PropertySheet.cpp" line="+21"/>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <location filename="../src/platform/DialogButtons.cpp" line="+10"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/platform/DialogPrompts.cpp" line="+47"/>
        <source>Open &amp;Folder</source>
        <translation>Abrir &amp;carpeta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="-50"/>
        <source>The picture %1 could not be opened: %2.</source>
        <translation>No se pudo abrir la imagen %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>No se pudo leer la imagen %1: %2.</translation>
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
        <translation>El soporte «%1» es para papel %2; en el papel de %3 de la impresora sus tarjetas quedarían cortadas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer reports a page without size.</source>
        <translation>La impresora indica una página sin tamaño.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards of the stock &quot;%1&quot; lie outside the printer&apos;s printable area.</source>
        <translation>Las tarjetas del soporte «%1» quedan fuera del área imprimible de la impresora.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cards of the stock &quot;%1&quot; do not fit in the printer&apos;s printable area of %2 and would be cut off.</source>
        <translation>Las tarjetas del soporte «%1» no caben en el área imprimible de %2 de la impresora y quedarían cortadas.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The print job could not be started.</source>
        <translation>No se pudo iniciar el trabajo de impresión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to print.</source>
        <translation>El diseño no tiene reverso que imprimir.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>La impresión falló en la página %1 de %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>La impresión falló: no se pudo completar el documento.</translation>
    </message>
</context>
<context>
    <name>QslRoute</name>
    <message>
        <location filename="../src/qso/AdifSentLog.cpp" line="+33"/>
        <source>Bureau</source>
        <translation>Buró</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct</source>
        <translation>Directa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation>Mánager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electronic</source>
        <translation>Electrónica</translation>
    </message>
</context>
<context>
    <name>Qsos</name>
    <message>
        <location filename="../src/qso/Qsos.cpp" line="+330"/>
        <source>cannot be opened for reading</source>
        <translation>no se puede abrir para lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an ADIF log (no &lt;EOH&gt; and no field)</source>
        <translation>no es un log ADIF (sin &lt;EOH&gt; y sin ningún campo)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot load record %1 of this ADIF file: its QSO_DATE &quot;%2&quot; has month %3, and months run from 01 to 12.
QSOs loaded from this file before it: %4.</source>
        <translation>No se puede cargar el registro %1 de este archivo ADIF: su QSO_DATE «%2» tiene el mes %3, y los meses van de 01 a 12.
QSO cargados de este archivo antes de él: %4.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopiesDialog</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryCopiesDialog.cpp" line="+19"/>
        <source>Recovery Copies</source>
        <translation>Copias de recuperación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write a recovery copy of unsaved changes at most &amp;every:</source>
        <translation>&amp;Escribir una copia de recuperación de los cambios sin guardar como máximo cada:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Designs that were not saved when %1 closed:</source>
        <translation>&amp;Diseños que no se guardaron al cerrarse %1:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;iscard</source>
        <translation>De&amp;scartar</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>RecoveryIndex</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryIndex.cpp" line="+74"/>
        <source>no index of recovery copies</source>
        <translation>no hay índice de copias de recuperación</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryStore.cpp" line="+41"/>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>another program holds the folder</source>
        <translation>otro programa tiene ocupada la carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder cannot be written</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the copy is no longer there</source>
        <translation>la copia ya no está</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another copy of the program has recovered it already</source>
        <translation>otra instancia del programa ya la ha recuperado</translation>
    </message>
</context>
<context>
    <name>SentViaBox</name>
    <message>
        <location filename="../src/ui/sentvia/SentViaBox.cpp" line="+11"/>
        <source>How the cards went out, for the log of sent cards (QSL_SENT_VIA)</source>
        <translation>Cómo se enviaron las tarjetas, para el log de tarjetas enviadas (QSL_SENT_VIA)</translation>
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
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;All Files (*)</source>
        <translation>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of these contacts are already loaded.</source>
        <translation>%1 de estos contactos ya están cargados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Them Again</source>
        <translation>&amp;Volver a añadirlos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Skip Them</source>
        <translation>&amp;Omitirlos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>QSOs cleared.</source>
        <translation>Se quitaron los QSO.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/platform/SettingsFile.cpp" line="+19"/>
        <source>the settings file %1 cannot be written</source>
        <translation>no se puede escribir el archivo de configuración %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your settings could not be kept: %1.</source>
        <translation>No se pudo guardar su configuración: %1.</translation>
    </message>
</context>
<context>
    <name>StationDetails</name>
    <message>
        <location filename="../src/qso/StationDetails.cpp" line="+118"/>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is larger than %1 KB, too large for a station&apos;s details</source>
        <translation>ocupa más de %1 KB, demasiado para los datos de una estación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a station file (not text)</source>
        <translation>no es un archivo de estación (no es texto)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a station file (not an INI file)</source>
        <translation>no es un archivo de estación (no es un archivo INI)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no [%1] group</source>
        <translation>no hay grupo [%1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its [%1] group holds none of the keys %2</source>
        <translation>su grupo [%1] no contiene ninguna de las claves %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its call sign has %1 characters, and a call sign has at most %2</source>
        <translation>su indicativo tiene %1 caracteres, y un indicativo tiene como máximo %2</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <location filename="../src/ui/templates/StationDialog.cpp" line="+14"/>
        <source>My Station</source>
        <translation>Mi estación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cards show these where the log has no value of its own, and a card made from a template shows your call sign.</source>
        <translation>Las tarjetas muestran estos datos donde el log no tiene un valor propio, y una tarjeta creada a partir de una plantilla muestra su indicativo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The log field %1</source>
        <translation>El campo del log %1</translation>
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
        <translation>Soportes de tarjetas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your stocks:</source>
        <translation>Sus soportes:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New &amp;from</source>
        <translation>Nuevo &amp;desde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new stock of your own, a copy of the stock chosen above</source>
        <translation>Un soporte propio nuevo, copia del soporte elegido arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Other size</source>
        <translation>Otro tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;ell size:</source>
        <translation>&amp;Tamaño de celda:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Col&amp;umns, rows:</source>
        <translation>Col&amp;umnas, filas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Margins left, top:</source>
        <translation>&amp;Márgenes izquierdo, superior:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From one cell&apos;s left edge to the next one&apos;s</source>
        <translation>Del borde izquierdo de una celda al de la siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From one cell&apos;s top edge to the next one&apos;s</source>
        <translation>Del borde superior de una celda al de la siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;itch across, down:</source>
        <translation>Pa&amp;so horizontal, vertical:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card is &amp;turned in its cell</source>
        <translation>La tarjeta está &amp;girada en su celda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only cards on loose paper are printed smaller to stay within the printable area: perforated cards and labels are where they are and always print at full size</source>
        <translation>Solo las tarjetas en papel suelto se imprimen más pequeñas para quedar dentro del área imprimible: las tarjetas perforadas y las etiquetas están donde están y siempre se imprimen a tamaño completo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Kind:</source>
        <translation>T&amp;ipo:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Another stock is named &quot;%1&quot; already.</source>
        <translation>Ya hay otro soporte llamado «%1».</translation>
    </message>
</context>
<context>
    <name>StockFit</name>
    <message>
        <location filename="../src/print/StockFit.cpp" line="+119"/>
        <source>%1: its labels are %2, the design is %3.</source>
        <translation>%1: sus etiquetas miden %2, y el diseño, %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>El soporte «%1»: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells are wider than high, so the card must not be turned in them.</source>
        <translation>las celdas son más anchas que altas, así que la tarjeta no debe ir girada en ellas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cells are higher than wide, so the card must lie turned in them.</source>
        <translation>las celdas son más altas que anchas, así que la tarjeta debe ir girada en ellas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its cells are %1, the design is %2.</source>
        <translation>sus celdas miden %1, y el diseño, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cells of %1 would stretch the card out of its proportions of %2 by %3; a cell %4 mm long is %5 mm wide.</source>
        <translation>unas celdas de %1 deformarían la tarjeta, cuyas proporciones son de %2 por %3; a una celda de %4 mm de largo le corresponden %5 mm de ancho.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cell %1 by %2 mm</source>
        <translation>%2 mm de la celda %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells %1 by %2 mm</source>
        <translation>%2 mm de las celdas %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed at 100 %, never smaller: the printer&apos;s border cuts %1.</source>
        <translation>Impresas al 100 %, nunca más pequeñas: el margen de la impresora recorta %1.</translation>
    </message>
</context>
<context>
    <name>StockSearch</name>
    <message>
        <location filename="../src/print/StockSearch.cpp" line="+60"/>
        <source>%1: not offered, %2.</source>
        <translation>%1: no se ofrece, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>And 1 more.</source>
        <translation>Y 1 más.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And %1 more.</source>
        <translation>Y %1 más.</translation>
    </message>
</context>
<context>
    <name>TemplateCommands</name>
    <message>
        <location filename="../src/ui/templates/TemplateCommands.cpp" line="+29"/>
        <source>Templates left out, they cannot be read: %1</source>
        <translation>Plantillas omitidas porque no se pueden leer: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Part of the template %1 could not be read and was left out:

%2</source>
        <translation>Una parte de la plantilla %1 no se pudo leer y se omitió:

%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is a template named %1 already. Replace it?</source>
        <translation>Ya existe una plantilla llamada %1. ¿Reemplazarla?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saved as the template %1</source>
        <translation>Guardado como la plantilla %1</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <location filename="../src/ui/templates/TemplateGallery.cpp" line="+44"/>
        <source>New from Template</source>
        <translation>Nuevo desde plantilla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;ards</source>
        <translation>&amp;Tarjetas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card lan&amp;guage:</source>
        <translation>&amp;Idioma de la tarjeta:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Labels (for label sheets and rolls, each the size of its product)</source>
        <translation>&amp;Etiquetas (para hojas y rollos de etiquetas, cada una del tamaño de su producto)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;My templates (File &gt; Save as Template… adds one)</source>
        <translation>&amp;Mis plantillas (Archivo &gt; Guardar como plantilla… añade una)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename…</source>
        <translation>Cambiar &amp;nombre…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Show at start-up</source>
        <translation>Mo&amp;strar al iniciar</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Delete the template %1?</source>
        <translation>¿Eliminar la plantilla %1?</translation>
    </message>
</context>
<context>
    <name>TemplateNameDialog</name>
    <message>
        <location filename="../src/ui/templates/TemplateNameDialog.cpp" line="+9"/>
        <source>Save as Template</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Template</source>
        <translation>Cambiar el nombre de la plantilla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The template&apos;s &amp;name (it joins My templates in the gallery):</source>
        <translation>&amp;Nombre de la plantilla (se añade a Mis plantillas en la galería):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;name:</source>
        <translation>&amp;Nuevo nombre:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>Cambia&amp;r nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TemplateStore</name>
    <message>
        <location filename="../src/document/TemplateStore.cpp" line="+72"/>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The template %1 could not be written: %2.</source>
        <translation>No se pudo escribir la plantilla %1: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>there is a template named %1 already</source>
        <translation>ya existe una plantilla llamada %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>it comes with the program</source>
        <translation>viene con el programa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The template %1 could not be renamed: %2.</source>
        <translation>No se pudo cambiar el nombre de la plantilla %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template %1 could not be deleted: %2.</source>
        <translation>No se pudo eliminar la plantilla %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A template&apos;s name cannot hold tabs, line breaks or other control characters.</source>
        <translation>El nombre de una plantilla no puede contener tabulaciones, saltos de línea ni otros caracteres de control.</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <location filename="../src/props/TextStylePage.cpp" line="+54"/>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Te&amp;xt Color</source>
        <translation>Color del te&amp;xto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back Color</source>
        <translation>Color de fon&amp;do</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Horz Align</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vert Align</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SingleLine</source>
        <translation>Una sola &amp;línea</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>When contacts with the same station share a card, the contact this element shows: 1 the first, 2 the second, and so on.</source>
        <translation>Cuando varios contactos con la misma estación comparten una tarjeta, el contacto que muestra este elemento: 1 el primero, 2 el segundo, etc.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact &amp;row</source>
        <translation>Fila de co&amp;ntacto</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Shrin&amp;k to fit</source>
        <translation>&amp;Reducir para ajustar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value too long for the element is printed smaller, down to half the font&apos;s size, so that it is not cut off.</source>
        <translation>Un valor demasiado largo para el elemento se imprime más pequeño, hasta la mitad del tamaño de la fuente, para que no quede cortado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>As logged</source>
        <translation>Como en el log</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date for&amp;mat</source>
        <translation>Formato de f&amp;echa</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <location filename="../src/app/UrlOpener.cpp" line="+13"/>
        <source>No program to show this page was found.

Open it in a web browser:
%1</source>
        <translation>No se encontró ningún programa para mostrar esta página.

Ábrala en un navegador web:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mail program could be started.

Please write to:
%1</source>
        <translation>No se pudo iniciar ningún programa de correo.

Escriba a:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
with the subject &quot;%1&quot;.</source>
        <translation>
con el asunto «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started.

Open this address in a web browser:
%1</source>
        <translation>No se pudo iniciar ningún navegador web.

Abra esta dirección en un navegador web:
%1</translation>
    </message>
</context>
</TS>
