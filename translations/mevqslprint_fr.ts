<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Chargement de %2 terminé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded %1 of the %2 in %3, %4 loaded already</source>
        <translation>Chargement de %3 terminé&#xa0;: %1 sur %2, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 was</source>
        <translation>1 était déjà chargé</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n were</source>
        <translation>
            <numerusform>%n était déjà chargé</numerusform>
            <numerusform>%n étaient déjà chargés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (%1 in the list)</source>
        <translation> (%1 dans la liste)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ready to Print QSLs.</source>
        <translation>Prêt à imprimer les QSL.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error reading ADIF file
</source>
        <translation>Erreur de lecture du fichier ADIF
</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <location filename="../src/app/ApplicationMenu.cpp" line="+101"/>
        <source>Recent Designs</source>
        <translation>Maquettes récentes</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../src/platform/Archive.cpp" line="+74"/>
        <source>Unexpected end of file while reading %1</source>
        <translation>Fin de fichier inattendue lors de la lecture %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>a string length</source>
        <translation>d&apos;une longueur de chaîne</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>a data block</source>
        <translation>d&apos;un bloc de données</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Negative data length %1</source>
        <translation>Longueur de données négative&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>String length %1 runs past the end of the file</source>
        <translation>La longueur de chaîne %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>a string</source>
        <translation>d&apos;une chaîne</translation>
    </message>
    <message>
        <location filename="../src/platform/Archive.h" line="+56"/>
        <source>a 32-bit integer</source>
        <translation>d&apos;un entier de 32 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a byte</source>
        <translation>d&apos;un octet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a flag</source>
        <translation>d&apos;un indicateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a rectangle</source>
        <translation>d&apos;un rectangle</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+33"/>
        <source>%1, Version 1.0</source>
        <translation>%1, version 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QSL cards from ADIF logs</source>
        <translation>Cartes QSL à partir de journaux ADIF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Dessiner</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location filename="../src/canvas/ViewCommands.cpp" line="+53"/>
        <source>Space Across</source>
        <translation>Espacer horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space Down</source>
        <translation>Espacer verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same Width</source>
        <translation>Même largeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Height</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Size</source>
        <translation>Même taille</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Do you Really Wish to Delete it?</source>
        <translation>Voulez-vous vraiment supprimer cet élément&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Center Horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center Vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Back Side</source>
        <translation>Ajouter un verso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the back side, with everything on it?</source>
        <translation>Supprimer le verso, avec tout ce qu&apos;il contient&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Back Side</source>
        <translation>Supprimer le verso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Guide Picture Opacity</source>
        <translation>Opacité de l&apos;image de référence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Picture</source>
        <translation>Image de référence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Guide Picture</source>
        <translation>Retirer l&apos;image de référence</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/MainFrame.cpp" line="+101"/>
        <source>No QSOs loaded</source>
        <translation>Aucun QSO chargé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 QSO loaded</source>
        <translation>1 QSO chargé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 QSOs loaded</source>
        <translation>%1 QSO chargés</translation>
    </message>
</context>
<context>
    <name>CMevQSLPrintApp</name>
    <message>
        <location filename="../src/app/MevQSLPrintApp.cpp" line="+65"/>
        <source>%1: design QSL cards, load an ADIF log and print one card for every contact.</source>
        <translation>%1&#xa0;: concevez des cartes QSL, chargez un journal ADIF et imprimez une carte par contact.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The design (.mevqsl) to open instead of the last one.</source>
        <translation>La maquette (.mevqsl) à ouvrir au lieu de la dernière.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Only one design can be opened at a time.</source>
        <translation>Une seule maquette peut être ouverte à la fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez &apos;%1 --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The help page could not be written: %1.</source>
        <translation>La page d&apos;aide n&apos;a pas pu être écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>MevQSLPrint will follow the system language (%1) when it starts again.</source>
        <translation>MevQSLPrint suivra la langue du système (%1) à son prochain démarrage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MevQSLPrint will be in %1 when it starts again.</source>
        <translation>MevQSLPrint utilisera la langue %1 à son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../src/print/CalibrationPage.cpp" line="+74"/>
        <source>4 cards per page</source>
        <translation>4 cartes par page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 card per page</source>
        <translation>1 carte par page</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The print job could not be started.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>L&apos;impression a échoué à la page %1 sur %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>L&apos;impression a échoué&#xa0;: le document n&apos;a pas pu être terminé.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Calibration page, back, %1.
Back offsets: %2 mm right, %3 mm down.</source>
        <translation>Page d&apos;étalonnage, verso, %1.
Décalages du verso&#xa0;: %2 mm vers la droite, %3 mm vers le bas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Held against the light, each outline of this side should lie on its outline of the front. One printed some millimetres too far right or down on this side needs that much less back offset; too far left or up, that much more. Then print this page again.</source>
        <translation>À contre-jour, chaque contour de cette face doit se superposer à son contour du recto. Un contour imprimé quelques millimètres trop à droite ou trop bas sur cette face demande d&apos;autant moins de décalage du verso&#xa0;; trop à gauche ou trop haut, d&apos;autant plus. Imprimez ensuite cette page de nouveau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Calibration page, %1.
Printer offsets: %2 mm right, %3 mm down.</source>
        <translation>Page d&apos;étalonnage, %1.
Décalages de l&apos;imprimante&#xa0;: %2 mm vers la droite, %3 mm vers le bas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The scales count millimetres from each card&apos;s top left corner. An outline printed some millimetres too far right or down on the card stock needs that much less offset; too far left or up, that much more. Then print this page again.</source>
        <translation>Les graduations comptent les millimètres depuis le coin supérieur gauche de chaque carte. Un contour imprimé quelques millimètres trop à droite ou trop bas sur le support demande d&apos;autant moins de décalage&#xa0;; trop à gauche ou trop haut, d&apos;autant plus. Imprimez ensuite cette page de nouveau.</translation>
    </message>
</context>
<context>
    <name>CardCheckDialog</name>
    <message>
        <location filename="../src/ui/printing/CardCheckDialog.cpp" line="+23"/>
        <source>Check Before Printing</source>
        <translation>Vérification avant l&apos;impression</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A value that does not fit its field is cut off on the card, even where the field shrinks to fit.</source>
        <translation>Une valeur trop longue pour son champ est tronquée sur la carte, même quand le champ est réduit pour s&apos;ajuster.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An empty field leaves a gap on the card, and a line of a text whose fields are all empty is left out.</source>
        <translation>Un champ vide laisse un blanc sur la carte, et une ligne de texte dont tous les champs sont vides est omise.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a card and Show it to see it on the canvas.</source>
        <translation>Choisissez une carte et cliquez sur Afficher pour la voir sur la zone de dessin.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Call</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, back</source>
        <translation>%1, verso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Show</source>
        <translation>A&amp;fficher</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1 card cuts a value</source>
        <translation>1 carte tronque une valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards cut a value</source>
        <translation>%1 cartes tronquent une valeur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 card has an empty field</source>
        <translation>1 carte a un champ vide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards have an empty field</source>
        <translation>%1 cartes ont un champ vide</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <location filename="../src/document/CardExport.cpp" line="+68"/>
        <source>%1 is no picture name: a card is exported as .bmp, .jpg or .png</source>
        <translation>%1 n&apos;est pas un nom d&apos;image&#xa0;: une carte s&apos;exporte en .bmp, .jpg ou .png</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is nothing on the card to export</source>
        <translation>La carte ne contient rien à exporter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be written as %1: %2.</source>
        <translation>Impossible d&apos;écrire l&apos;image sous %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CardFace</name>
    <message>
        <location filename="../src/document/CardFace.cpp" line="+37"/>
        <source>%1 × %2 mm to %3 × %3 mm</source>
        <translation>de %1 × %2 mm à %3 × %3 mm</translation>
    </message>
</context>
<context>
    <name>CardStockFile</name>
    <message>
        <location filename="../src/print/CardStockFile.cpp" line="+77"/>
        <source>the page is a paper&apos;s name (A4, Letter, A4 landscape) or W x H in millimetres</source>
        <translation>«&#xa0;page&#xa0;» est le nom d&apos;un papier (A4, Letter, A4 landscape) ou largeur x hauteur en millimètres</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the kind is loose paper, card sheet, label sheet or roll</source>
        <translation>«&#xa0;kind&#xa0;» vaut loose paper, card sheet, label sheet ou roll</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>turned is yes or no</source>
        <translation>«&#xa0;turned&#xa0;» vaut yes ou no</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the grid is COLUMNS x ROWS, whole numbers</source>
        <translation>«&#xa0;grid&#xa0;» vaut COLONNES x LIGNES, en nombres entiers</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is none of page, cell, grid, margin, pitch, turned and kind</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni page, ni cell, ni grid, ni margin, ni pitch, ni turned, ni kind</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 is two numbers of millimetres, as 90 x 140</source>
        <translation>«&#xa0;%1&#xa0;» vaut deux nombres de millimètres, par exemple 90 x 140</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the stock &quot;%1&quot; needs its page and cell</source>
        <translation>le support «&#xa0;%1&#xa0;» doit avoir page et cell</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another stock is named &quot;%1&quot; already</source>
        <translation>un autre support s&apos;appelle déjà «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a stock starts with its name in brackets, as [My cards]</source>
        <translation>un support commence par son nom entre crochets, par exemple [Mes cartes]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a line is KEY = VALUE, a [name] or a # comment</source>
        <translation>une ligne est CLÉ = VALEUR, un [nom] ou un # commentaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a setting comes after its stock&apos;s [name]</source>
        <translation>un réglage vient après le [nom] de son support</translation>
    </message>
</context>
<context>
    <name>CardStockList</name>
    <message>
        <location filename="../src/print/CardStockList.cpp" line="+76"/>
        <source>the file that could not be read could not be kept as %1 (%2), so it is left as it is</source>
        <translation>le fichier illisible n&apos;a pas pu être conservé sous le nom %1 (%2)&#xa0;; il est donc laissé tel quel</translation>
    </message>
</context>
<context>
    <name>CardStocks</name>
    <message>
        <location filename="../src/print/CardStocks.cpp" line="+166"/>
        <source>A card stock needs a name.</source>
        <translation>Un support de cartes doit avoir un nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A card stock&apos;s name holds the control character U+%1: tabs, line breaks and the like would break the lists of stocks.</source>
        <translation>Le nom d&apos;un support contient le caractère de contrôle U+%1&#xa0;: les tabulations, sauts de ligne et caractères semblables casseraient les listes de supports.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Le support «&#xa0;%1&#xa0;»&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page needs a width and a height above 0 mm.</source>
        <translation>la page doit avoir une largeur et une hauteur supérieures à 0 mm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page is at most %1 mm wide and high.</source>
        <translation>la page mesure au plus %1 mm de large et de haut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells need a width and a height above 0 mm.</source>
        <translation>les cellules doivent avoir une largeur et une hauteur supérieures à 0 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cells of %1 are too small for a card, which is at least %2 mm on its short side.</source>
        <translation>des cellules de %1 sont trop petites pour une carte, dont le petit côté mesure au moins %2 mm.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is at least one column and one row of cells.</source>
        <translation>il faut au moins une colonne et une ligne de cellules.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cells are more than the %2 a page may have.</source>
        <translation>%1 cellules, c&apos;est plus que les %2 qu&apos;une page peut avoir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the margins are 0 mm or more.</source>
        <translation>les marges sont de 0 mm ou plus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pitch is less than the cell, so the cells lie over one another.</source>
        <translation>le pas est inférieur à la cellule&#xa0;: les cellules se chevauchent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the cells reach %1 by %2 mm, beyond the page of %3.</source>
        <translation>les cellules s&apos;étendent sur %1 × %2 mm, au-delà de la page de %3.</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <location filename="../src/cli/CliCheck.cpp" line="+18"/>
        <source>card %1 back</source>
        <translation>carte %1 (verso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>card %1</source>
        <translation>carte %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is cut</source>
        <translation>%1 est tronqué</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cards checked: %2 cut a value, %3 have an empty field</source>
        <translation>%1 cartes vérifiées&#xa0;: %2 tronquent une valeur, %3 ont un champ vide</translation>
    </message>
    <message>
        <location filename="../src/cli/CliDesign.cpp" line="+19"/>
        <source>cannot open: </source>
        <translation>impossible d&apos;ouvrir&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot read: </source>
        <translation>impossible de lire&#xa0;: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: left out %2</source>
        <translation>%1&#xa0;: partie omise&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../src/cli/CliPrint.cpp" line="+301"/>
        <source>%1: has no back side</source>
        <translation>%1&#xa0;: n&apos;a pas de verso</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: cannot make the picture</source>
        <translation>%1&#xa0;: impossible de créer l&apos;image</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <location filename="../src/cli/CliNew.cpp" line="+44"/>
        <source>%1: cannot write: %2</source>
        <translation>%1&#xa0;: impossible d&apos;écrire&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliExport.cpp" line="+20"/>
        <source>export: jpeg (the default) or png.</source>
        <translation>export&#xa0;: jpeg (par défaut) ou png.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: the JPEG quality, 1 to 100 (default 90).</source>
        <translation>export&#xa0;: la qualité JPEG, de 1 à 100 (90 par défaut).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>export: the pictures&apos; file names, log fields in braces (default %1).</source>
        <translation>export&#xa0;: les noms de fichier des images, avec les champs du journal entre accolades (%1 par défaut).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export: cards drawn at once, 1 to %1 (default: one per core), no more than memory allows at the dpi.</source>
        <translation>export&#xa0;: cartes dessinées en même temps, de 1 à %1 (par défaut&#xa0;: une par cœur), pas plus que la mémoire ne le permet à cette résolution.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export with --format png: the card&apos;s paper is transparent.</source>
        <translation>export avec --format png&#xa0;: le papier de la carte est transparent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: replace pictures of the same names already in the folder.</source>
        <translation>export&#xa0;: remplacer les images de mêmes noms déjà présentes dans le dossier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: no line for every picture written.</source>
        <translation>export&#xa0;: pas de ligne pour chaque image écrite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>export with --sides both: one picture of each card, its back to the right of its front.</source>
        <translation>export avec --sides both&#xa0;: une seule image de chaque carte, son verso à droite de son recto.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the format is jpeg or png.</source>
        <translation>le format est jpeg ou png.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi of export is a whole number from 72 to 600.</source>
        <translation>la résolution (dpi) de export est un nombre entier de 72 à 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the quality is for JPEG pictures, a whole number from 1 to 100.</source>
        <translation>la qualité concerne les images JPEG, c&apos;est un nombre entier de 1 à 100.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the jobs are a whole number from 1 to %1.</source>
        <translation>le nombre de tâches (jobs) est un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--transparent is for PNG pictures.</source>
        <translation>--transparent concerne les images PNG.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>warning: no contact has the field %1, so that part of every picture&apos;s name stays empty</source>
        <translation>avertissement&#xa0;: aucun contact n&apos;a le champ %1, cette partie du nom de chaque image reste donc vide</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: %n of the pictures exist already; give --replace to replace them</source>
        <translation>
            <numerusform>%1&#xa0;: %n des images existe déjà&#xa0;; indiquez --replace pour la remplacer</numerusform>
            <numerusform>%1&#xa0;: %n des images existent déjà&#xa0;; indiquez --replace pour les remplacer</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/CliNew.cpp" line="-10"/>
        <source>%1: is there already; new writes only a new file</source>
        <translation>%1&#xa0;: existe déjà&#xa0;; new n&apos;écrit qu&apos;un nouveau fichier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New design %1: face %2</source>
        <translation>Nouvelle maquette %1&#xa0;: format %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPrint.cpp" line="-253"/>
        <source>print, export: only contacts whose QSL_SENT is not Y.</source>
        <translation>print, export&#xa0;: seulement les contacts dont le QSL_SENT n&apos;est pas Y.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print, export: the contacts&apos; order: log (as in the log, the default), call (by call sign) or bureau (by the call&apos;s prefix, then call, then date; by the QSL manager&apos;s call where QSL_VIA names one).</source>
        <translation>print, export&#xa0;: l&apos;ordre des contacts&#xa0;: log (comme dans le journal, par défaut), call (par indicatif) ou bureau (par préfixe de l&apos;indicatif, puis indicatif, puis date&#xa0;; par l&apos;indicatif du QSL manager quand QSL_VIA en nomme un).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: the first card&apos;s position on the first page, from 1 to the stock&apos;s cards a page (on A4 1 to 4: left top, right top, left bottom, right bottom; default 1), for a sheet already partly used.</source>
        <translation>print&#xa0;: la position de la première carte sur la première page, de 1 au nombre de cartes par page du support (sur A4, de 1 à 4&#xa0;: en haut à gauche, en haut à droite, en bas à gauche, en bas à droite&#xa0;; 1 par défaut), pour une feuille déjà en partie utilisée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: 4up, four cards to an A4 page (the default), or 1up, one to a postcard page of 140 by 90 mm; the same as --stock with those stocks.</source>
        <translation>print&#xa0;: 4up, quatre cartes par page A4 (par défaut), ou 1up, une par page au format carte postale de 140 × 90 mm&#xa0;; comme --stock avec ces supports.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: moves everything printed X millimetres right and Y down (negative: left and up), each from -25 to 25.</source>
        <translation>print&#xa0;: décale tout ce qui est imprimé de X millimètres vers la droite et de Y vers le bas (négatif&#xa0;: vers la gauche et vers le haut), chacun de -25 à 25.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: up to N consecutive contacts with one station share a card, 1 to 6, as far as the design has contact rows (default 1).</source>
        <translation>print, export&#xa0;: jusqu&apos;à N contacts consécutifs avec une même station partagent une carte, de 1 à 6, dans la limite des numéros de contact de la maquette (1 par défaut).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: also write the contacts to this new ADIF file with QSL_SENT Y, QSL_SENT_DATE of today and QSL_SENT_VIA as --sent-via says, for the logger to import.</source>
        <translation>print, export&#xa0;: écrire aussi les contacts dans ce nouveau fichier ADIF avec QSL_SENT Y, QSL_SENT_DATE du jour et QSL_SENT_VIA selon --sent-via, pour que le logiciel de journal les importe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export with --mark-sent: how the cards went out, B (the bureau, the default of print), D (direct), M (a QSL manager) or E (electronic, the default of export).</source>
        <translation>print, export avec --mark-sent&#xa0;: comment les cartes sont parties, B (le bureau, par défaut pour print), D (en direct), M (un QSL manager) ou E (électronique, par défaut pour export).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: the last page gets only the cards of the contacts; without it, its positions that no contact fills get blank cards (the design with empty QSO fields).</source>
        <translation>print&#xa0;: la dernière page ne reçoit que les cartes des contacts&#xa0;; sans cette option, ses emplacements qu&apos;aucun contact ne remplit reçoivent des cartes vierges (la maquette avec les champs QSO vides).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print: the card stock by name, built-in, of your own or a label product of the gLabels database, as &quot;Avery L7160&quot; (see the stocks command); the PDF gets its paper size, and its cells must take the design&apos;s face. Cards on label sheets, card sheets and rolls always print at full size. new: a design of the stock&apos;s label.</source>
        <translation>print&#xa0;: le support par son nom, intégré, personnel ou étiquette du commerce de la base de données gLabels, par exemple &quot;Avery L7160&quot; (voir la commande stocks)&#xa0;; le PDF prend son format de papier, et ses cellules doivent pouvoir contenir le format de la maquette. Les cartes sur planches d&apos;étiquettes, planches de cartes et rouleaux sont toujours imprimées en taille réelle. new&#xa0;: une maquette au format de l&apos;étiquette du support.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print: cards on loose paper whose cells reach into the PDF&apos;s 5 mm border keep their full size; without it, every card of the page is made smaller by one factor until all lie within.</source>
        <translation>print&#xa0;: les cartes sur papier libre dont les cellules empiètent sur la marge de 5 mm du PDF gardent leur taille réelle&#xa0;; sans cette option, toutes les cartes de la page sont réduites d&apos;un même facteur jusqu&apos;à ce qu&apos;elles tiennent toutes à l&apos;intérieur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: the cards&apos; sides, front (the default), back (print: the backs alone where the fronts go, onto cards whose fronts came printed; the default of a design with nothing on its front) or both (export: a picture of each side, NAME_front and NAME_back).</source>
        <translation>print, export&#xa0;: les faces des cartes, front (le recto, par défaut), back (le verso&#xa0;; print&#xa0;: les versos seuls, à l&apos;emplacement des rectos, sur des cartes dont le recto est déjà imprimé&#xa0;; par défaut pour une maquette dont le recto est vide) ou both (les deux&#xa0;; export&#xa0;: une image de chaque face, NAME_front et NAME_back).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print with --sides both: long or short (the default long), the edge a printer printing both sides turns its sheets over about, each front page followed by its back; or manual, all fronts, then all backs from the last sheet to the first, for a printer putting its sheets face down, the pile put back turned over about its long edge.</source>
        <translation>print avec --sides both&#xa0;: long ou short (long par défaut), le bord autour duquel une imprimante recto verso retourne ses feuilles, chaque page de rectos suivie de son verso&#xa0;; ou manual, tous les rectos, puis tous les versos de la dernière feuille à la première, pour une imprimante qui sort ses feuilles face vers le bas, la pile étant remise dans le bac retournée autour de son bord long.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print with --sides both: moves everything on the backs X millimetres right and Y down as seen on the back, each from -25 to 25.</source>
        <translation>print avec --sides both&#xa0;: décale tout ce qui est au verso de X millimètres vers la droite et de Y vers le bas, vu côté verso, chacun de -25 à 25.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1&#xa0;: ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--%1 chooses among the contacts of a log; give the log.</source>
        <translation>--%1 choisit parmi les contacts d&apos;un journal&#xa0;; indiquez le journal.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the sort order is log, call or bureau.</source>
        <translation>l&apos;ordre de tri est log, call ou bureau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stock and --layout both choose the stock; give one.</source>
        <translation>--stock et --layout choisissent tous deux le support&#xa0;; n&apos;en indiquez qu&apos;un.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the layout is 4up or 1up.</source>
        <translation>la disposition est 4up ou 1up.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the start position is a whole number from 1 to %1.</source>
        <translation>la position de départ est un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a page of one card has no other start position than 1.</source>
        <translation>une page d&apos;une seule carte n&apos;a pas d&apos;autre position de départ que 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>le décalage est X,Y en millimètres, chacun de -%1 à %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the group is a whole number from 1 to %1.</source>
        <translation>le groupe est un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--mark-sent names the file to write.</source>
        <translation>--mark-sent indique le fichier à écrire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--sent-via says how the cards marked as sent went out; give --mark-sent.</source>
        <translation>--sent-via indique comment sont parties les cartes marquées comme envoyées&#xa0;; indiquez --mark-sent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the route of --sent-via is B, D, M or E.</source>
        <translation>la voie de --sent-via est B, D, M ou E.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the sides are front, back or both.</source>
        <translation>les faces sont front, back ou both.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 is for printing both sides; give --sides both.</source>
        <translation>--%1 concerne l&apos;impression recto verso&#xa0;; indiquez --sides both.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the duplex is long, short or manual.</source>
        <translation>le mode recto verso (duplex) est long, short ou manual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>le décalage du verso est X,Y en millimètres, chacun de -%1 à %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the label product &quot;%1&quot; is not offered: %2.</source>
        <translation>l&apos;étiquette du commerce &quot;%1&quot; n&apos;est pas proposée&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no built-in stock is named &quot;%1&quot;, and your stocks cannot be read: %2</source>
        <translation>aucun support intégré ne s&apos;appelle &quot;%1&quot;, et vos supports ne peuvent pas être lus&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no stock is named &quot;%1&quot;; the stocks command lists them.</source>
        <translation>aucun support ne s&apos;appelle &quot;%1&quot;&#xa0;; la commande stocks les liste.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds no contacts to print</source>
        <translation>%1&#xa0;: ne contient aucun contact à imprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: is the log being printed; the contacts marked as sent go to a new file</source>
        <translation>%1&#xa0;: c&apos;est le journal en cours d&apos;impression&#xa0;; les contacts marqués comme envoyés vont dans un nouveau fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: every card was sent already, nothing to print</source>
        <translation>%1&#xa0;: toutes les cartes ont déjà été envoyées, rien à imprimer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: cannot be written, no contact was marked as sent: %2</source>
        <translation>%1&#xa0;: ne peut pas être écrit, aucun contact n&apos;a été marqué comme envoyé&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Marked %n contacts as sent in %1</source>
        <translation>
            <numerusform>%n contact marqué comme envoyé dans %1</numerusform>
            <numerusform>%n contacts marqués comme envoyés dans %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Name the stock it prints on with --stock; stocks --search finds them.</source>
        <translation> Indiquez avec --stock le support sur lequel elle s&apos;imprime&#xa0;; stocks --search permet de le trouver.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Printed %n blank cards on %1 into %2</source>
        <translation>
            <numerusform>%n carte vierge imprimée sur %1 dans %2</numerusform>
            <numerusform>%n cartes vierges imprimées sur %1 dans %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Printed %n cards on %1 into %2</source>
        <translation>
            <numerusform>%n carte imprimée sur %1 dans %2</numerusform>
            <numerusform>%n cartes imprimées sur %1 dans %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not offered: %2</source>
        <translation>%1 n&apos;est pas proposé&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+75"/>
        <source>Try &apos;mevqslprint-cli --help&apos; for more information.</source>
        <translation>Essayez &apos;mevqslprint-cli --help&apos; pour plus d&apos;informations.</translation>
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
        <translation>Les opérations de Mev QSL Print sur les cartes depuis un script, sans écran.

Commandes&#xa0;:
  new OUT.mevqsl                  une nouvelle maquette, jamais par-dessus un
                                  fichier existant&#xa0;: une étiquette vide de
                                  --face WxH millimètres (20 x 10 à 300 x 300)
                                  ou de l&apos;étiquette de --stock NAME, ou une
                                  copie du modèle fourni --template NAME
  dump DESIGN.mevqsl              la version, le zoom, le format (&quot;face card 140
                                  x 90 mm&quot;, &quot;face 63.5 x 38.1 mm&quot;) et le nombre
                                  d&apos;éléments de la maquette, puis chaque élément
                                  avec son type, sa classe, son rectangle et
                                  tous ses réglages (réduction pour ajuster et
                                  style de date là où il les a)&#xa0;; l&apos;image de
                                  référence d&apos;une face sous forme d&apos;une ligne
                                  &quot;guide&quot; avant ses éléments, et les éléments
                                  d&apos;un verso après une ligne &quot;back&quot;
  render DESIGN.mevqsl OUT.png    la carte telle qu&apos;elle s&apos;imprime, aux pixels
                                  de la zone de dessin (la carte en 550 sur 350,
                                  une étiquette à raison de 550 pour 140 mm,
                                  fois --zoom)&#xa0;; avec --dpi, à sa taille
                                  imprimée (la carte en 140 sur 90 mm&#xa0;: 1654 sur
                                  1063 pixels à 300 dpi, une étiquette à la
                                  sienne), comme export l&apos;écrit&#xa0;; avec --qso,
                                  ses champs QSO montrent un contact du
                                  journal&#xa0;; --side back dessine le verso, et
                                  --guide l&apos;image de référence de la face sous
                                  ses éléments, comme la zone de dessin la
                                  montre
  resave DESIGN.mevqsl OUT.mevqsl lit la maquette et la réécrit
  print DESIGN.mevqsl [LOG.adi] OUT.pdf
                                  une carte pour chaque contact du journal,
                                  quatre par page A4 ou selon le support, dans
                                  un fichier PDF au papier du support&#xa0;; sans
                                  journal, la page de cartes vierges de la
                                  maquette. Les options d&apos;impression choisissent
                                  les contacts et leur ordre, l&apos;emplacement des
                                  cartes sur le papier, si des cartes vierges
                                  complètent la dernière page, et écrivent les
                                  contacts imprimés comme envoyés&#xa0;; --sides
                                  imprime les versos seuls (sur des cartes dont
                                  le recto est déjà imprimé) ou les deux faces,
                                  pour une imprimante qui imprime les deux (une
                                  page de rectos, puis son verso) ou avec
                                  --duplex manual (tous les rectos, puis tous
                                  les versos)
  stocks                          les supports que --stock peut nommer,
                                  intégrés, personnels et les étiquettes du
                                  commerce de la base de données gLabels, chacun
                                  avec sa page, ses cellules, la taille des
                                  cellules et son type (loose paper, card sheet,
                                  label sheet ou roll)&#xa0;; avec --search,
                                  seulement ceux dont le nom contient chacun de
                                  ses mots
  export DESIGN.mevqsl LOG.adi FOLDER
                                  un fichier image de chaque carte, telle
                                  qu&apos;imprimée, dans le dossier (JPEG à 300 dpi
                                  sauf indication contraire), pour l&apos;e-mail et
                                  les services de QSL électroniques&#xa0;; une ligne
                                  pour chaque image écrite&#xa0;; --sides back fait
                                  les images des versos, --sides both met chaque
                                  face dans un fichier à part (NAME_front,
                                  NAME_back) ou, avec --side-by-side, les deux
                                  sur une seule image
  check DESIGN.mevqsl LOG.adi     chaque carte du journal, remplie et mesurée
                                  comme elle s&apos;imprimera&#xa0;: une ligne pour chaque
                                  valeur tronquée même réduite (&quot;carte 3,
                                  DL1ABC: NAME &quot;...&quot; est tronqué&quot;) et pour
                                  chaque champ resté vide, puis les totaux
  adif LOG.adi                    les contacts du journal tels que les cartes
                                  les montreront, une ligne séparée par des
                                  tabulations pour chacun
  fields LOG.adi                  les noms des champs du journal, chacun avec le
                                  nombre de contacts qui ont une valeur pour
                                  lui&#xa0;: les noms qu&apos;un champ du journal sur une
                                  carte peut afficher
  templates                       les modèles fournis avec le programme, un par
                                  ligne&#xa0;: le nom, le format et le chemin du
                                  fichier de maquette, séparés par des
                                  tabulations

Les données de la station (--station) sont un fichier INI avec un groupe
[Station] des clés Call, Name, City, Grid, CqZone, ItuZone, Country, QslRoute et
Email&#xa0;; les champs du journal STATION_CALLSIGN, MY_NAME, MY_CITY, MY_GRIDSQUARE,
MY_CQ_ZONE, MY_ITU_ZONE, MY_COUNTRY, MY_QSL_VIA et MY_EMAIL de la carte les
affichent là où le contact n&apos;a pas de valeur, de même que les champs des textes
d&apos;une carte ({MY_NAME})&#xa0;; l&apos;indicatif est {MY_CALL}, et remplace MYCALL là où un
texte ou un texte artistique de la maquette l&apos;écrit.

Code de sortie&#xa0;: 0 si la commande a réussi, 1 si un fichier ne peut pas être lu
ou écrit, 2 pour une ligne de commande erronée, 3 si check a trouvé une valeur
tronquée.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the tool&apos;s version and exit.</source>
        <translation>Afficher la version de l&apos;outil et quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>render only: the zoom, 1 to %1 (default 1).</source>
        <translation>render uniquement&#xa0;: le zoom, de 1 à %1 (1 par défaut).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render: the card at its printed size (the card&apos;s 140 by 90 mm, a label&apos;s own), at N dots per inch, 24 to 1200 (without it, the canvas&apos;s own pixels); print: dots per inch of what is drawn as pixels, 72 to 600 (default %1); export: the pictures&apos; dots per inch, 72 to 600 (default 300: 1654 by 1063 pixels).</source>
        <translation>render&#xa0;: la carte à sa taille imprimée (140 × 90 mm pour la carte, la sienne pour une étiquette), à N points par pouce, de 24 à 1200 (sans cette option, les pixels de la zone de dessin)&#xa0;; print&#xa0;: points par pouce de ce qui est dessiné en pixels, de 72 à 600 (%1 par défaut)&#xa0;; export&#xa0;: les points par pouce des images, de 72 à 600 (300 par défaut&#xa0;: 1654 × 1063 pixels).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>render only: fill the QSO fields from a contact of this ADIF log.</source>
        <translation>render uniquement&#xa0;: remplir les champs QSO avec un contact de ce journal ADIF.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render with --qso only: which contact, counted from 0 in the log&apos;s order (default 0).</source>
        <translation>render avec --qso uniquement&#xa0;: quel contact, compté à partir de 0 dans l&apos;ordre du journal (0 par défaut).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>render, print, export and check: the station&apos;s details, an INI file (see below).</source>
        <translation>render, print, export et check&#xa0;: les données de la station, un fichier INI (voir ci-dessous).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>stocks only: the stocks whose names hold every word of TEXT, ignoring case (&quot;7160&quot;, &quot;Avery 51&quot;).</source>
        <translation>stocks uniquement&#xa0;: les supports dont le nom contient chaque mot de TEXT, sans tenir compte de la casse (&quot;7160&quot;, &quot;Avery 51&quot;).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>new only: an empty design of W by H millimetres, &quot;63.5x38.1&quot;, from 20 x 10 to 300 x 300.</source>
        <translation>new uniquement&#xa0;: une maquette vide de W sur H millimètres, &quot;63.5x38.1&quot;, de 20 x 10 à 300 x 300.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>new only: a copy of the shipped template of that name (see the templates command).</source>
        <translation>new uniquement&#xa0;: une copie du modèle fourni portant ce nom (voir la commande templates).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render only: the side of the card, front or back (default front).</source>
        <translation>render uniquement&#xa0;: la face de la carte, front (recto) ou back (verso) (front par défaut).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render only: draw the side&apos;s guide picture under its elements, which a card printed or exported never shows.</source>
        <translation>render uniquement&#xa0;: dessiner l&apos;image de référence de la face sous ses éléments, ce qu&apos;une carte imprimée ou exportée ne montre jamais.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>new, dump, render, resave, print, stocks, export, check, adif, fields or templates.</source>
        <translation>new, dump, render, resave, print, stocks, export, check, adif, fields ou templates.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the command&apos;s files.</source>
        <translation>les fichiers de la commande.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--search is for stocks.</source>
        <translation>--search concerne stocks.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new takes one of --face, --stock and --template.</source>
        <translation>new prend l&apos;une des options --face, --stock et --template.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the face is WxH in millimetres, from %1.</source>
        <translation>le format est WxH en millimètres, %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the labels of &quot;%1&quot; are larger than a face may be, %2.</source>
        <translation>les étiquettes de &quot;%1&quot; sont plus grandes qu&apos;un format ne peut l&apos;être (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no template is named &quot;%1&quot;; the templates command lists them.</source>
        <translation>aucun modèle ne s&apos;appelle &quot;%1&quot;&#xa0;; la commande templates les liste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--face and --template are for new.</source>
        <translation>--face et --template concernent new.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the print options are for print and export.</source>
        <translation>les options d&apos;impression concernent print et export.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+69"/>
        <source>the export options are for export.</source>
        <translation>les options d&apos;exportation concernent export.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>the zoom is a whole number from 1 to %1.</source>
        <translation>le zoom est un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi is a whole number from %1 to %2.</source>
        <translation>la résolution (dpi) est un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--index names a contact of the --qso log.</source>
        <translation>--index désigne un contact du journal de --qso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the index is a whole number from 0.</source>
        <translation>l&apos;index est un nombre entier à partir de 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the side is front or back.</source>
        <translation>la face est front ou back.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: has %n contacts, so no contact %2 (they are counted from 0)</source>
        <translation>
            <numerusform>%1&#xa0;: a %n contact, donc pas de contact %2 (ils sont comptés à partir de 0)</numerusform>
            <numerusform>%1&#xa0;: a %n contacts, donc pas de contact %2 (ils sont comptés à partir de 0)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex and --back-offset place cards on paper; export makes pictures.</source>
        <translation>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex et --back-offset placent des cartes sur du papier&#xa0;; export crée des images.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the dpi of print is a whole number from %1 to %2.</source>
        <translation>la résolution (dpi) de print est un nombre entier de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/props/ColorButton.cpp" line="+31"/>
        <source>No Colour</source>
        <translation>Aucune couleur</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <location filename="../src/props/ColorPalette.cpp" line="+101"/>
        <source>Other...</source>
        <translation>Autres couleurs...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/actions/CommandTable.cpp" line="+45"/>
        <source>Load Last Log: %1, 1 contact</source>
        <translation>Charger le dernier journal&#xa0;: %1, 1 contact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Last Log: %1, %2 contacts</source>
        <translation>Charger le dernier journal&#xa0;: %1, %2 contacts</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview: %1 of %2</source>
        <translation>Aperçu&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quick Print</source>
        <translation>Impression &amp;rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Print</source>
        <translation>Impression rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the design straight to the printer without making changes</source>
        <translation>Envoyer la maquette directement à l&apos;imprimante, sans modification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and make changes to pages before printing</source>
        <translation>Afficher un aperçu des pages et les modifier avant l&apos;impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up</source>
        <translation>&amp;Configuration de l&apos;impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer, the paper and its orientation</source>
        <translation>Changer d&apos;imprimante, de papier et d&apos;orientation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from &amp;Template...</source>
        <translation>Nouveau à partir d&apos;un &amp;modèle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from Template</source>
        <translation>Nouveau à partir d&apos;un modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start from a finished card: choose one of the templates</source>
        <translation>Partir d&apos;une carte toute prête&#xa0;: choisissez l&apos;un des modèles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Label…</source>
        <translation>Nouvelle é&amp;tiquette…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Label</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start an empty design the size of a label product, or of a size you give</source>
        <translation>Commencer une maquette vide à la taille d&apos;une étiquette du commerce, ou à une taille de votre choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Te&amp;mplate...</source>
        <translation>Enregistrer comme mo&amp;dèle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the design among your own templates</source>
        <translation>Conserver la maquette parmi vos propres modèles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;y Station…</source>
        <translation>M&amp;a station…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Station</source>
        <translation>Ma station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your call sign, name, QTH, locator and zones, shown on every card</source>
        <translation>Votre indicatif, votre nom, votre QTH, votre locator et vos zones, affichés sur chaque carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recovery Copies…</source>
        <translation>Copies de &amp;récupération…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery Copies</source>
        <translation>Copies de récupération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recover designs left unsaved when the program closed, and set how often copies are written</source>
        <translation>Récupérer les maquettes restées non enregistrées à la fermeture du programme, et régler la fréquence d&apos;écriture des copies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask questions and get answers in the MevQSLPrint support group</source>
        <translation>Poser des questions et obtenir des réponses dans le groupe d&apos;assistance de MevQSLPrint</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Report a Bug</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send an Error Report vis Email</source>
        <translation>Envoyer un rapport d&apos;erreur par e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Web Location</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the MevQSLPrint web site for the latest news and updates</source>
        <translation>Consulter le site web de MevQSLPrint pour les dernières nouvelles et mises à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the application; prompts to save the design</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer la maquette</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo the last change to the design</source>
        <translation>Annuler la dernière modification de la maquette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo the change that was undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert the Clipboard contents</source>
        <translation>Insérer le contenu du Presse-papiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Couper la sélection et la placer dans le Presse-papiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copier la sélection et la placer dans le Presse-papiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Sélectionner tous les éléments de la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a copy of the selection beside it</source>
        <translation>Placer une copie de la sélection à côté d&apos;elle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the card or label as large as the window takes it</source>
        <translation>Afficher la carte ou l&apos;étiquette aussi grande que la fenêtre le permet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Art</source>
        <translation>Texte artistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Art</source>
        <translation>Insérer un texte artistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Box</source>
        <translation>Insérer une zone de texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Insert Computed Field</source>
        <translation>Insérer un champ calculé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qso Grid</source>
        <translation>Grille QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Grid</source>
        <translation>Insérer une grille QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSO Field</source>
        <translation>Champ QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Field</source>
        <translation>Insérer un champ QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Line</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Rectangle</source>
        <translation>Insérer un rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Call</source>
        <translation>Insérer l&apos;indicatif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert Date</source>
        <translation>Insérer la date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert GMT</source>
        <translation>Insérer l&apos;heure GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Frequency</source>
        <translation>Insérer la fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert RST</source>
        <translation>Insérer le RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Mode</source>
        <translation>Insérer le mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Rcvd or Not</source>
        <translation>QSL reçue ou non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Rcvd or Not</source>
        <translation>Insérer QSL reçue ou non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Band</source>
        <translation>Insérer la bande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Name</source>
        <translation>Insérer le nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QTH</source>
        <translation>Insérer le QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid Square</source>
        <translation>Locator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Grid Square</source>
        <translation>Insérer le locator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>QSL via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Via</source>
        <translation>Insérer QSL via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field…</source>
        <translation>Autre champ du journal…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field</source>
        <translation>Autre champ du journal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put any field of the log on the card</source>
        <translation>Placer n&apos;importe quel champ du journal sur la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Log Field</source>
        <translation>Insérer un champ du journal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load QSOs ADIF</source>
        <translation>Charger des QSO ADIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Load Last Log</source>
        <translation>Charger le dernier journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the log loaded last time again</source>
        <translation>Recharger le journal chargé la dernière fois</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Clear QSOs</source>
        <translation>Effacer les QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the list of loaded QSOs; the log files stay as they are</source>
        <translation>Vider la liste des QSO chargés&#xa0;; les fichiers journaux restent tels quels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Qsos to QSLs</source>
        <translation>Imprimer les QSO en QSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Contact</source>
        <translation>Contact précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact before the one shown</source>
        <translation>Dessiner la carte avec le contact chargé qui précède celui affiché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview with a Contact</source>
        <translation>Aperçu avec un contact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with a loaded contact&apos;s values, as it would be printed; the design does not change</source>
        <translation>Dessiner les champs QSO avec les valeurs d&apos;un contact chargé, comme à l&apos;impression&#xa0;; la maquette ne change pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Contact</source>
        <translation>Contact suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact after the one shown</source>
        <translation>Dessiner la carte avec le contact chargé qui suit celui affiché</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Design</source>
        <translation>Maquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with their placeholders again</source>
        <translation>Dessiner de nouveau les champs QSO avec leurs textes de substitution</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Card Size…</source>
        <translation>Taille de la carte…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card Size</source>
        <translation>Taille de la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and change the size of the card or label: the QSL card, a label product or a size you give</source>
        <translation>Afficher et modifier la taille de la carte ou de l&apos;étiquette&#xa0;: la carte QSL, une étiquette du commerce ou une taille de votre choix</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front Side</source>
        <translation>Recto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the front of the card</source>
        <translation>Afficher et modifier le recto de la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+174"/>
        <source>Back Side</source>
        <translation>Verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the back of the card, where the contact&apos;s data goes</source>
        <translation>Afficher et modifier le verso de la carte, où vont les données du contact</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Back Side</source>
        <translation>Ajouter un verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the card an empty back side for the contact&apos;s data</source>
        <translation>Donner à la carte un verso vide pour les données du contact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Back Side</source>
        <translation>Supprimer le verso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the back side off the card, with everything on it</source>
        <translation>Retirer le verso de la carte, avec tout ce qu&apos;il contient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide Picture…</source>
        <translation>Image de référence…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+5"/>
        <source>Guide Picture</source>
        <translation>Image de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay a scan or photo of a pre-printed card under this side to design over it; it is never printed</source>
        <translation>Placer sous cette face l&apos;image numérisée ou la photo d&apos;une carte préimprimée pour concevoir par-dessus&#xa0;; elle n&apos;est jamais imprimée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Guide Picture</source>
        <translation>Retirer l&apos;image de référence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the guide picture off this side</source>
        <translation>Retirer l&apos;image de référence de cette face</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office 2007 (&amp;Blue Style)</source>
        <translation>Office 2007 (style &amp;bleu)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (B&amp;lack Style)</source>
        <translation>Office 2007 (style &amp;noir)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Silver Style)</source>
        <translation>Office 2007 (style &amp;argent)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Aqua Style)</source>
        <translation>Office 2007 (style a&amp;qua)</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Displays the Help</source>
        <translation>Affiche l&apos;aide</translation>
    </message>
    <message>
        <location filename="../src/app/RibbonTables.cpp" line="-162"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
f</source>
        <extracomment>The File button has no label of its own, only the key tip after the line feed.</extracomment>
        <translation>
f</translation>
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
        <translation>Afficher un aperçu et imprimer le document</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lan&amp;guage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the program from its next start</source>
        <translation>La langue du programme à partir de son prochain démarrage</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Home</source>
        <translation>A&amp;ccueil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo
u</source>
        <translation>Annuler
u</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clipboard
d</source>
        <translation>Presse-papiers
p</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Side</source>
        <translation>Face</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arrange</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make Same Size</source>
        <translation>Même taille</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Space Evenly</source>
        <translation>Répartir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Center in Page</source>
        <translation>Centrer dans la page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Visual Style</source>
        <translation>Modifier le style visuel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose one of the Office 2007 themes</source>
        <translation>Choisir l&apos;un des thèmes Office 2007</translation>
    </message>
    <message>
        <location filename="../src/platform/Languages.cpp" line="+22"/>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>ContactTableModel</name>
    <message>
        <location filename="../src/ui/printrun/ContactTableModel.cpp" line="+14"/>
        <source>Call</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Band</source>
        <translation>Bande</translation>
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
        <translation>QSL envoyée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QSL Rcvd</source>
        <translation>QSL reçue</translation>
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
        <translation>Impossible d&apos;ouvrir la maquette %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 could not be read: %2.</source>
        <translation>Impossible de lire la maquette %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The design %1 is damaged: %2.</source>
        <translation>La maquette %1 est endommagée&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back side</source>
        <translation>le verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the front</source>
        <translation>l&apos;image de référence du recto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the back</source>
        <translation>l&apos;image de référence du verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the design would be larger than the %1 a design can be opened at</source>
        <translation>la maquette dépasserait la taille de %1 au-delà de laquelle une maquette ne peut plus être ouverte</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The design could not be saved as %1: %2.</source>
        <translation>Impossible d&apos;enregistrer la maquette sous %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>DesignClipboard</name>
    <message>
        <location filename="../src/ui/clipboard/DesignClipboard.cpp" line="+76"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no elements</source>
        <translation>aucun élément</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+22"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The clipboard&apos;s card elements could not be read (%1); nothing was pasted.</source>
        <translation>Les éléments de carte du Presse-papiers n&apos;ont pas pu être lus (%1)&#xa0;; rien n&apos;a été collé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The clipboard holds nothing that can go on a card.</source>
        <translation>Le Presse-papiers ne contient rien qui puisse aller sur une carte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture on the clipboard could not be read; nothing was pasted.</source>
        <translation>L&apos;image du Presse-papiers n&apos;a pas pu être lue&#xa0;; rien n&apos;a été collé.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../src/document/DesignFile.cpp" line="+16"/>
        <source>not a design file</source>
        <translation>ce n&apos;est pas un fichier de maquette</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a face block of %1 bytes, not %2</source>
        <translation>un bloc de format de %1 octets au lieu de %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a face of %1 × %2 mm, outside %3</source>
        <translation>un format de %1 × %2 mm, hors des limites (%3)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Opacity %1 is not from %2 to %3 percent</source>
        <translation>L&apos;opacité %1 n&apos;est pas comprise entre %2 et %3 pour cent</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A second guide picture</source>
        <translation>Une deuxième image de référence</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>a second face block</source>
        <translation>un deuxième bloc de format</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second back side</source>
        <translation>Un deuxième verso</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Element count %1 is more than the file can hold</source>
        <translation>Le nombre d&apos;éléments %1 dépasse ce que le fichier peut contenir</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <location filename="../src/ui/files/DesignFiles.cpp" line="+18"/>
        <source>MEVQSL (*.mevqsl);;All Files (*)</source>
        <translation>MEVQSL (*.mevqsl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;JPEG Images (*.jpg);;PNG files (*.png)</source>
        <translation>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;Images JPEG (*.jpg);;Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure ?</source>
        <translation>Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Part of %1 could not be read and was left out:

%2

The rest opens as a new design without a name, and the file stays as it is unless you save over it.</source>
        <translation>Une partie de %1 n&apos;a pas pu être lue et a été omise&#xa0;:

%2

Le reste s&apos;ouvre comme une nouvelle maquette sans nom, et le fichier reste tel quel, à moins que vous n&apos;enregistriez par-dessus.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The design %1 is open, but 1 picture in it is not shown: %2.</source>
        <translation>La maquette %1 est ouverte, mais 1 de ses images n&apos;est pas affichée&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 is open, but %2 pictures in it are not shown:
%3.</source>
        <translation>La maquette %1 est ouverte, mais %2 de ses images ne sont pas affichées&#xa0;:
%3.</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image Saved.</source>
        <translation>Image enregistrée.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Insert Picture</source>
        <translation>Insérer une image</translation>
    </message>
</context>
<context>
    <name>DesignGuard</name>
    <message>
        <location filename="../src/ui/recovery/DesignGuard.cpp" line="+25"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (damaged: %1)</source>
        <translation> (endommagée&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Recovery copies cannot be written in %1: %2.</source>
        <translation>Impossible d&apos;écrire les copies de récupération dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The recovery copies cannot be offered: %1.</source>
        <translation>Les copies de récupération ne peuvent pas être proposées&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 closed before 1 design was saved.</source>
        <translation>%1 s&apos;est fermé avant l&apos;enregistrement d&apos;une maquette.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed before %2 designs were saved.</source>
        <translation>%1 s&apos;est fermé avant l&apos;enregistrement de %2 maquettes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recover opens the newest one that can be read; the others wait in File &gt; Recovery Copies.</source>
        <translation>Récupérer ouvre la plus récente qui peut être lue&#xa0;; les autres attendent dans Fichier &gt; Copies de récupération.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Decide &amp;Later</source>
        <translation>Décider &amp;plus tard</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be recovered: %2.</source>
        <translation>Impossible de récupérer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Part of %1 could not be read and was left out:

%2</source>
        <translation>Une partie de %1 n&apos;a pas pu être lue et a été omise&#xa0;:

%2</translation>
    </message>
</context>
<context>
    <name>DesignSide</name>
    <message>
        <location filename="../src/document/DesignSide.cpp" line="+7"/>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>DiskWatch</name>
    <message>
        <location filename="../src/ui/recovery/DiskWatch.cpp" line="+71"/>
        <source>%1 was removed by another program. The card stays open; Save writes it again.</source>
        <translation>%1 a été supprimé par un autre programme. La carte reste ouverte&#xa0;; Enregistrer l&apos;écrit de nouveau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload?</source>
        <translation>%1 a été modifié par un autre programme. Recharger&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload and lose your changes, or keep yours?</source>
        <translation>%1 a été modifié par un autre programme. Recharger et perdre vos modifications, ou garder les vôtres&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder les miennes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 was changed by another program since you opened it. Replace it with your design?</source>
        <translation>%1 a été modifié par un autre programme depuis que vous l&apos;avez ouvert. Le remplacer par votre maquette&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <location filename="../src/app/DocumentsFolder.cpp" line="+66"/>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>DragStrategy</name>
    <message>
        <location filename="../src/canvas/DragStrategies.cpp" line="+39"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
</context>
<context>
    <name>EmbeddedPicture</name>
    <message>
        <location filename="../src/model/EmbeddedPicture.cpp" line="+88"/>
        <source>no picture this program can show</source>
        <translation>aucune image que ce programme sait afficher</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture too large (%1 x %2 pixels, more than %3 megapixels)</source>
        <translation>image trop grande (%1 x %2 pixels, plus de %3 mégapixels)</translation>
    </message>
</context>
<context>
    <name>ExportPicturesCommand</name>
    <message>
        <location filename="../src/ui/export/ExportPicturesCommand.cpp" line="+55"/>
        <source>Replace 1 existing picture?</source>
        <translation>Remplacer 1 image existante&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace %1 existing pictures?</source>
        <translation>Remplacer %1 images existantes&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 already has pictures of these names.</source>
        <translation>Le dossier %1 contient déjà des images portant ces noms.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exporting picture %1 of %2</source>
        <translation>Exportation de l&apos;image %1 sur %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 picture written into the folder
%1</source>
        <translation>1 image écrite dans le dossier
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pictures written into the folder
%2</source>
        <translation>%1 images écrites dans le dossier
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export cancelled: %1</source>
        <translation>Exportation annulée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 could not be opened: the desktop has no program for folders.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1&#xa0;: l&apos;environnement de bureau n&apos;a aucun programme pour les dossiers.</translation>
    </message>
</context>
<context>
    <name>FaceCommands</name>
    <message>
        <location filename="../src/ui/face/FaceCommands.cpp" line="+36"/>
        <source>Card Size</source>
        <translation>Taille de la carte</translation>
    </message>
</context>
<context>
    <name>FaceDialog</name>
    <message>
        <location filename="../src/ui/face/FaceDialog.cpp" line="+28"/>
        <source>%1 (%2, a roll)</source>
        <translation>%1 (%2, rouleau)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2, %3 on %4)</source>
        <translation>%1 (%2, %3 sur %4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Label</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card Size</source>
        <translation>Taille de la carte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;QSL card, %1</source>
        <translation>La carte &amp;QSL, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A &amp;label or a size of its own:</source>
        <translation>Une é&amp;tiquette ou une taille libre&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>L7163, Avery 5163, DK-11209…</source>
        <translation>p. ex. L7163, Avery 5163, DK-11209…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find a label product:</source>
        <translation>&amp;Rechercher une étiquette du commerce&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label products</source>
        <translation>Étiquettes du commerce</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;urn</source>
        <translation>&amp;Pivoter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap the width and the height: a label stuck on upright</source>
        <translation>Échanger la largeur et la hauteur&#xa0;: une étiquette collée à la verticale</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>A card or label is %1.</source>
        <translation>Taille d&apos;une carte ou d&apos;une étiquette&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 by %2 pixels on the canvas at zoom 1; printed at %3.</source>
        <translation>%1 × %2 pixels sur la zone de dessin au zoom 1&#xa0;; taille imprimée&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>GridControl</name>
    <message>
        <location filename="../src/fields/GridControl.cpp" line="+156"/>
        <source>Grid column count %1 does not fit in the file</source>
        <translation>Le nombre de colonnes de grille %1 ne tient pas dans le fichier</translation>
    </message>
</context>
<context>
    <name>GuidePictureDialog</name>
    <message>
        <location filename="../src/props/GuidePictureDialog.cpp" line="+29"/>
        <location line="+63"/>
        <source>Guide Picture</source>
        <translation>Image de référence</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>A scan or photo of a pre-printed card or label, stretched to its size and shown under this side&apos;s elements while you design. It is never printed or exported.</source>
        <translation>L&apos;image numérisée ou la photo d&apos;une carte ou d&apos;une étiquette préimprimée, étirée à sa taille et affichée sous les éléments de cette face pendant la conception. Elle n&apos;est jamais imprimée ni exportée.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose &amp;Picture…</source>
        <translation>&amp;Choisir une image…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture:</source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Op&amp;acity:</source>
        <translation>O&amp;pacité&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the side&apos;s guide picture</source>
        <translation>l&apos;image de référence de cette face</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="+85"/>
        <source>Negative picture size %1</source>
        <translation>Taille d&apos;image négative&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>InsertField</name>
    <message>
        <location filename="../src/props/InsertField.cpp" line="+6"/>
        <source>&amp;Insert Field…</source>
        <translation>In&amp;sérer un champ…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts a field of the log into the text, in braces: each card shows the contact&apos;s value there, and a line whose fields are all empty is left out.</source>
        <translation>Insère un champ du journal dans le texte, entre accolades&#xa0;: chaque carte y affiche la valeur du contact, et une ligne dont tous les champs sont vides est omise.</translation>
    </message>
    <message>
        <location filename="../src/props/InsertField.h" line="+35"/>
        <source>Insert &amp;Field…</source>
        <translation>Insérer un c&amp;hamp…</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <location filename="../src/platform/Result.cpp" line="+16"/>
        <source>%1 at byte %2</source>
        <translation>%1 à l&apos;octet %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>too large (more than %1)</source>
        <translation>trop volumineux (plus de %1)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>LabelTemplates</name>
    <message>
        <location filename="../src/print/LabelTemplates.cpp" line="+132"/>
        <source>%1 has no %2</source>
        <translation>%1&#xa0;: l&apos;attribut %2 manque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&apos;s %2 &quot;%3&quot; is no length</source>
        <translation>%1&#xa0;: l&apos;attribut %2 «&#xa0;%3&#xa0;» n&apos;est pas une longueur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1&apos;s %2 of %3 mm is %4 %5 mm and at most %6 mm</source>
        <translation>%1&#xa0;: l&apos;attribut %2 vaut %3 mm&#xa0;; il doit être %4 %5 mm et ne pas dépasser %6 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>above</source>
        <translation>supérieur à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at least</source>
        <translation>d&apos;au moins</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1&apos;s %2 is a whole number from 1 to %3</source>
        <translation>%1&#xa0;: l&apos;attribut %2 doit être un nombre entier de 1 à %3</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+2"/>
        <source>the page</source>
        <translation>la page</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its paper &quot;%1&quot; is none that gLabels names</source>
        <translation>son papier «&#xa0;%1&#xa0;» n&apos;est aucun de ceux que gLabels nomme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the label</source>
        <translation>l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a layout</source>
        <translation>une disposition</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its layouts hold more than the %1 labels a page may have</source>
        <translation>ses dispositions contiennent plus que les %1 étiquettes qu&apos;une page peut avoir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no layout of labels</source>
        <translation>il n&apos;a aucune disposition d&apos;étiquettes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Le support «&#xa0;%1&#xa0;»&#xa0;: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the template of line %1 has no brand and part</source>
        <translation>le modèle de la ligne %1 n&apos;a ni marque ni référence</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>its labels are of more than one shape</source>
        <translation>ses étiquettes ont plusieurs formes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its labels are %1, not rectangular</source>
        <translation>ses étiquettes sont de forme %1, et non rectangulaires</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no label</source>
        <translation>il n&apos;a aucune étiquette</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 layouts do not make one grid of labels</source>
        <translation>ses %1 dispositions ne forment pas une seule grille d&apos;étiquettes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its labels of %1 are smaller than any design</source>
        <translation>ses étiquettes de %1 sont plus petites que toute maquette</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1: it declares a document type, which a label database has no need of</source>
        <translation>ligne %1&#xa0;: il déclare un type de document, dont une base de données d&apos;étiquettes n&apos;a pas besoin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: it refers to the entity &quot;%2&quot;, which is not known</source>
        <translation>ligne %1&#xa0;: il fait référence à l&apos;entité «&#xa0;%2&#xa0;», qui est inconnue</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is no gLabels template file: it starts with &lt;%1&gt;</source>
        <translation>ce n&apos;est pas un fichier de modèles gLabels&#xa0;: il commence par &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds no XML</source>
        <translation>il ne contient pas de XML</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: not read: %2</source>
        <translation>%1&#xa0;: non lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is the same as %1 %2, which is no product</source>
        <translation>il équivaut à %1 %2, qui n&apos;est pas un produit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its equivalents lead round in a circle</source>
        <translation>ses équivalences tournent en rond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its chain of equivalents is longer than %1</source>
        <translation>sa chaîne d&apos;équivalences dépasse %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 left out: %3%4</source>
        <translation>%1&#xa0;: %2 écarté(s)&#xa0;: %3%4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 template</source>
        <translation>1 modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 templates</source>
        <translation>%1 modèles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (and %1 more)</source>
        <translation> (et %1 de plus)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the label database: %1</source>
        <translation>la base de données d&apos;étiquettes&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 (and %n more files with problems)</source>
        <translation>
            <numerusform>%1 (et %n autre fichier posant problème)</numerusform>
            <numerusform>%1 (et %n autres fichiers posant problème)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFieldDialog</name>
    <message>
        <location filename="../src/props/LogFieldDialog.cpp" line="+16"/>
        <source>Log Field</source>
        <translation>Champ du journal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The &amp;field of the log the card shows:</source>
        <translation>Le &amp;champ du journal affiché sur la carte&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>NudgeCommand</name>
    <message>
        <location filename="../src/document/commands/NudgeCommand.cpp" line="+6"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>PdfFileOutput</name>
    <message>
        <location filename="../src/print/PdfFileOutput.cpp" line="+54"/>
        <source>The PDF could not be started.</source>
        <translation>Impossible de créer le PDF.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The page could not be started.</source>
        <translation>Impossible de commencer la page.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <location filename="../src/export/PictureBatch.cpp" line="+104"/>
        <source>The design could not be copied for drawing.</source>
        <translation>Impossible de copier la maquette pour la dessiner.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The picture %1 could not be written: %2.</source>
        <translation>Impossible d&apos;écrire l&apos;image %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system refused it</source>
        <translation>le système l&apos;a refusé</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The resolution is %1 to %2 dpi.</source>
        <translation>La résolution va de %1 à %2 dpi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to export.</source>
        <translation>La maquette n&apos;a pas de verso à exporter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the folder for the pictures.</source>
        <translation>Choisissez le dossier des images.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be made: %2.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures cannot be written in the folder %1: %2.</source>
        <translation>Impossible d&apos;écrire des images dans le dossier %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PictureExportDialog</name>
    <message>
        <location filename="../src/ui/export/PictureExportDialog.cpp" line="+35"/>
        <source>Export Pictures</source>
        <translation>Exporter les images</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG picture (*.jpg)</source>
        <translation>Image JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 dpi (%2 by %3 pixels)</source>
        <translation>%1 dpi (%2 × %3 pixels)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Resolution:</source>
        <translation>&amp;Résolution&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Qualité JPEG&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG with a &amp;transparent background</source>
        <translation>PNG à fond &amp;transparent</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both</source>
        <translation>Recto verso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two files, …_front and …_back</source>
        <translation>Deux fichiers, …_front et …_back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture, the sides side by side</source>
        <translation>Une image, les faces côte à côte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both sides as</source>
        <translation>Les deux faces sous forme de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture of both sides, the back to the right of the front, is one attachment for an e-mail</source>
        <translation>Une seule image des deux faces, le verso à droite du recto, ne fait qu&apos;une pièce jointe pour un e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Si&amp;des:</source>
        <translation>&amp;Faces&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text and log fields in braces, such as {CALL}, {QSO_DATE}, {BAND}, {MODE} or any other field of the log</source>
        <translation>Du texte et des champs du journal entre accolades, comme {CALL}, {QSO_DATE}, {BAND}, {MODE} ou tout autre champ du journal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File &amp;names:</source>
        <translation>&amp;Noms de fichier&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent &amp;via:</source>
        <translation>&amp;Voie d&apos;envoi&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Folder for the Pictures</source>
        <translation>Dossier des images</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No contact has the field %1: that part of every name stays empty.</source>
        <translation>Aucun contact n&apos;a le champ %1&#xa0;: cette partie de chaque nom reste vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No contact has the fields %1: those parts of every name stay empty.</source>
        <translation>Aucun contact n&apos;a les champs %1&#xa0;: ces parties de chaque nom restent vides.</translation>
    </message>
</context>
<context>
    <name>PictureNamePattern</name>
    <message>
        <location filename="../src/export/PictureNames.cpp" line="+39"/>
        <source>The name pattern has a } without its {.</source>
        <translation>Le schéma des noms contient une } sans sa {.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern has a { without its }.</source>
        <translation>Le schéma des noms contient une { sans sa }.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name pattern has {} without a field name in it.</source>
        <translation>Le schéma des noms contient {} sans nom de champ à l&apos;intérieur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern names no log field: put one in braces, such as {CALL}.</source>
        <translation>Le schéma des noms ne nomme aucun champ du journal&#xa0;: mettez-en un entre accolades, par exemple {CALL}.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <location filename="../src/ui/printing/PrintCommands.cpp" line="+35"/>
        <source>direct</source>
        <translation>en direct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>via the QSL manager</source>
        <translation>via le QSL manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>electronically</source>
        <translation>par voie électronique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>via the bureau</source>
        <translation>via le bureau</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No QSOs to Print!</source>
        <translation>Aucun QSO à imprimer&#xa0;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your own card stocks could not be read, so only the built-in ones are offered.
%1</source>
        <translation>Vos propres supports de cartes n&apos;ont pas pu être lus&#xa0;; seuls les supports intégrés sont proposés.
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture of 1 contact was exported.</source>
        <translation>L&apos;image de 1 contact a été exportée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 contacts were exported.</source>
        <translation>Les images de %1 contacts ont été exportées.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No QSOs are checked to print.</source>
        <translation>Aucun QSO n&apos;est coché pour l&apos;impression.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The card of 1 contact was printed.</source>
        <translation>La carte de 1 contact a été imprimée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cards of %1 contacts were printed.</source>
        <translation>Les cartes de %1 contacts ont été imprimées.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Quick Print: %1 blank cards printed to %2</source>
        <translation>Impression rapide&#xa0;: %1 cartes vierges imprimées sur %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No printer is available.
Install a printer, or choose Print and print into a PDF file.</source>
        <translation>Aucune imprimante n&apos;est disponible.
Installez une imprimante, ou choisissez Imprimer et imprimez dans un fichier PDF.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Turn the printed sheets over and put them back in the tray, then press Continue</source>
        <translation>Retournez les feuilles imprimées et remettez-les dans le bac, puis cliquez sur Continuer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printing card %1 of %2</source>
        <translation>Impression de la carte %1 sur %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1

Write these contacts to a new ADIF file marked as sent (QSL_SENT Y, sent today %2), for your logger to import?</source>
        <translation>%1

Écrire ces contacts dans un nouveau fichier ADIF, marqués comme envoyés (QSL_SENT Y, envoyés aujourd&apos;hui %2), pour que votre logiciel de trafic les importe&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Printed QSOs as Sent</source>
        <translation>Enregistrer les QSO imprimés comme envoyés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.ADI);;All Files (*)</source>
        <translation>ADIF (*.adi *.ADI);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a log the contacts were loaded from, and a loaded log is never changed.
Choose a new file for the contacts marked as sent.</source>
        <translation>%1 est un journal d&apos;où les contacts ont été chargés, et un journal chargé n&apos;est jamais modifié.
Choisissez un nouveau fichier pour les contacts marqués comme envoyés.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written, and no contact was marked as sent.
%2</source>
        <translation>%1 n&apos;a pas pu être écrit, et aucun contact n&apos;a été marqué comme envoyé.
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 contacts marked as sent in %2</source>
        <translation>%1 contacts marqués comme envoyés dans %2</translation>
    </message>
</context>
<context>
    <name>PrintRunDialog</name>
    <message>
        <location filename="../src/ui/printrun/PrintRunDialog.cpp" line="+88"/>
        <source>Print QSOs to QSLs</source>
        <translation>Imprimer les QSO en QSL</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Pictures…</source>
        <translation>E&amp;xporter les images…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A picture file of every card, for e-mail and electronic QSL services</source>
        <translation>Un fichier image par carte, pour l&apos;e-mail et les services de QSL électroniques</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet &amp;sent</source>
        <translation>Pas encore &amp;envoyés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only contacts whose QSL_SENT is not Y</source>
        <translation>Seulement les contacts dont le QSL_SENT n&apos;est pas Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Call contains</source>
        <translation>L&apos;indicatif contient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ca&amp;ll:</source>
        <translation>Indi&amp;catif&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>As in the log</source>
        <translation>Comme dans le journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By call sign</source>
        <translation>Par indicatif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order</source>
        <translation>Ordre du bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order: by the call sign&apos;s prefix, then call, then date; a card whose QSL_VIA names a QSL manager goes by the manager&apos;s call</source>
        <translation>Ordre du bureau&#xa0;: par préfixe de l&apos;indicatif, puis indicatif, puis date&#xa0;; une carte dont le QSL_VIA désigne un QSL manager est classée selon l&apos;indicatif du manager</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Order:</source>
        <translation>&amp;Ordre&#xa0;:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check All Sho&amp;wn</source>
        <translation>Coc&amp;her tous les contacts affichés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;None</source>
        <translation>&amp;Tout décocher</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The card stock: the paper and where its cards lie</source>
        <translation>Le support&#xa0;: le papier et l&apos;emplacement de ses cartes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search: 7160, Avery 51</source>
        <translation>Rechercher&#xa0;: 7160, Avery 51</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The card stocks and label products whose names hold every word typed here</source>
        <translation>Les supports de cartes et les étiquettes du commerce dont le nom contient tous les mots saisis ici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search stocks</source>
        <translation>Rechercher des supports</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On a sheet whose first cards were used: the cards count row by row from the top left, so on four cards 1 left top, 2 right top, 3 left bottom, 4 right bottom</source>
        <translation>Sur une feuille dont les premières cartes ont déjà servi&#xa0;: les cartes se comptent ligne par ligne depuis le coin supérieur gauche, donc sur quatre cartes 1 en haut à gauche, 2 en haut à droite, 3 en bas à gauche, 4 en bas à droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First card at pos&amp;ition</source>
        <translation>Première carte à la &amp;position</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;tock:</source>
        <translation>&amp;Support&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fit cards in the printable &amp;area</source>
        <translation>Ajuster les cartes à la &amp;zone imprimable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cells that reach the paper&apos;s edge, where most printers cannot print: every card of the page is made smaller by the same factor until all lie within the printable area. Off, cards keep their full size and what falls into the border is lost.</source>
        <translation>Pour les cellules qui atteignent le bord du papier, où la plupart des imprimantes ne peuvent pas imprimer&#xa0;: toutes les cartes de la page sont réduites du même facteur jusqu&apos;à tenir dans la zone imprimable. Désactivé, les cartes gardent leur taille réelle et ce qui tombe dans la marge est perdu.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>(the design shows %1 contacts a card)</source>
        <translation>(la maquette affiche %1 contacts par carte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(the design shows one contact a card: give QSO fields contact rows 2 and up)</source>
        <translation>(la maquette affiche un contact par carte&#xa0;: donnez aux champs QSO les numéros de contact 2 et suivants)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Fill the rest of the last sheet with &amp;blank cards</source>
        <translation>Compléter la dernière &amp;feuille avec des cartes vierges</translation>
    </message>
    <message>
        <location line="-225"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Group contacts per card, at &amp;most</source>
        <translation>&amp;Grouper les contacts par carte, au maximum</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Off: the last sheet gets only the cards of the contacts, and its unused cards can be printed later</source>
        <translation>Désactivé&#xa0;: la dernière feuille ne reçoit que les cartes des contacts, et ses cartes inutilisées pourront être imprimées plus tard</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;right</source>
        <translation>vers la d&amp;roite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;down</source>
        <translation>vers le &amp;bas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Printer offsets:</source>
        <translation>Décalages de l&apos;imprimante&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sent &amp;via:</source>
        <translation>&amp;Voie d&apos;envoi&#xa0;:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both sides</source>
        <translation>Recto verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back: only the backs, printed onto cards whose fronts came printed, put into the printer back side up</source>
        <translation>Verso&#xa0;: seulement les versos, imprimés sur des cartes dont le recto est déjà imprimé, placées dans l&apos;imprimante verso vers le haut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sid&amp;es:</source>
        <translation>Faces à i&amp;mprimer&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Printer prints both sides</source>
        <translation>L&apos;imprimante imprime les deux faces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One side at a time</source>
        <translation>Une face à la fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One side at a time: all fronts print first; then you put the printed sheets back in the tray, turned over, for the backs</source>
        <translation>Une face à la fois&#xa0;: tous les rectos s&apos;impriment d&apos;abord&#xa0;; vous remettez ensuite les feuilles imprimées dans le bac, retournées, pour les versos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flip on the long edge</source>
        <translation>Retourner sur le bord long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip on the short edge</source>
        <translation>Retourner sur le bord court</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The edge the printer turns its sheets over about</source>
        <translation>Le bord autour duquel l&apos;imprimante retourne ses feuilles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The edge the printer turns each sheet over about, unless its own print dialog chooses the other</source>
        <translation>Le bord autour duquel l&apos;imprimante retourne chaque feuille, à moins que sa propre boîte de dialogue d&apos;impression ne choisisse l&apos;autre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer puts sheets face down</source>
        <translation>L&apos;imprimante sort les feuilles face vers le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer puts sheets face up</source>
        <translation>L&apos;imprimante sort les feuilles face vers le haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the printed sheets come out</source>
        <translation>Comment sortent les feuilles imprimées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the order of the backs, so that each prints behind its front when the pile goes back into the tray as it came out, turned over</source>
        <translation>Fixe l&apos;ordre des versos, pour que chacun s&apos;imprime au dos de son recto quand la pile retourne dans le bac telle qu&apos;elle est sortie, retournée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bot&amp;h sides:</source>
        <translation>Impressio&amp;n recto verso&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back offset right</source>
        <translation>Décalage du verso vers la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back offset down</source>
        <translation>Décalage du verso vers le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far the printer places the backs off their fronts, as seen on the back: the calibration page of a run of both sides shows it</source>
        <translation>De combien l&apos;imprimante décale les versos par rapport à leurs rectos, vu côté verso&#xa0;: la page d&apos;étalonnage d&apos;une impression recto verso l&apos;indique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bac&amp;k offsets:</source>
        <translation>Décalages d&amp;u verso&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>vers la droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Edit stocks…</source>
        <translation>Modifier les supports…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stock is named like &quot;%1&quot;.</source>
        <translation>Aucun support ne porte un nom comme «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No stock found for this design:</source>
        <translation>Aucun support trouvé pour cette maquette&#xa0;:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Your stocks are saved in %1.
The file that could not be read is kept as %2.</source>
        <translation>Vos supports sont enregistrés dans %1.
Le fichier illisible est conservé sous le nom %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stocks could not be saved in %1.
%2</source>
        <translation>Impossible d&apos;enregistrer les supports dans %1.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 cannot take this paper (%2).</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas ce papier (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer %1 cannot print both sides of a sheet: choose &quot;One side at a time&quot;.</source>
        <translation>L&apos;imprimante %1 ne peut pas imprimer les deux faces d&apos;une feuille&#xa0;: choisissez «&#xa0;Une face à la fois&#xa0;».</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To fit the printable area: cards at %1 %.</source>
        <translation>Pour tenir dans la zone imprimable&#xa0;: cartes à %1&#xa0;%.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards at full size: what lies in the printer&apos;s border is lost.</source>
        <translation>Cartes en taille réelle&#xa0;: ce qui se trouve dans la marge de l&apos;imprimante est perdu.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>1 sheet, both sides</source>
        <translation>1 feuille recto verso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 sheets, both sides</source>
        <translation>%1 feuilles recto verso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 contacts shown; none checked: nothing to print.</source>
        <translation>%1 contacts affichés sur %2&#xa0;; aucun coché&#xa0;: rien à imprimer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 contacts shown, %3 checked: %4 on %5.</source>
        <translation>%1 contacts affichés sur %2, %3 cochés&#xa0;: %4 sur %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Print Calibration Pa&amp;ge...</source>
        <translation>Imprimer une page d&apos;éta&amp;lonnage...</translation>
    </message>
    <message>
        <location line="+413"/>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <location filename="../src/ui/printing/PrintSetupDialog.cpp" line="+32"/>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF file, named when printing</source>
        <translation>Fichier PDF, nommé lors de l&apos;impression</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer is installed: print into a PDF file from the Print dialog.</source>
        <translation>Aucune imprimante n&apos;est installée&#xa0;: imprimez dans un fichier PDF depuis la boîte de dialogue Imprimer.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por&amp;trait</source>
        <translation>Por&amp;trait</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <location filename="../src/ui/printing/PrinterOutput.cpp" line="+63"/>
        <source>The printer %1 prints on one side of a sheet only: print the run one side at a time.</source>
        <translation>L&apos;imprimante %1 n&apos;imprime que sur une face de la feuille&#xa0;: imprimez la série une face à la fois.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The printer %1 did not accept the job.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté le travail d&apos;impression.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 did not take the page.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pris la page.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer %1 did not complete the job.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas terminé le travail d&apos;impression.</translation>
    </message>
</context>
<context>
    <name>PropBorder</name>
    <message>
        <location filename="../src/props/PropBorder.cpp" line="+23"/>
        <source>&amp;No Border</source>
        <translation>&amp;Sans bordure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round&amp;Rect</source>
        <translation>&amp;Rectangle arrondi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;SingleLine</source>
        <translation>Trait s&amp;imple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Double Line</source>
        <translation>Trait &amp;double</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;unken</source>
        <translation>&amp;En creux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;aised</source>
        <translation>En re&amp;lief</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line S&amp;ize</source>
        <translation>É&amp;paisseur du trait</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Color</source>
        <translation>Couleur du &amp;trait</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fill Color</source>
        <translation>&amp;Couleur de remplissage</translation>
    </message>
</context>
<context>
    <name>PropComputed</name>
    <message>
        <location filename="../src/props/PropComputed.cpp" line="+11"/>
        <source>Computed</source>
        <translation>Calculé</translation>
    </message>
</context>
<context>
    <name>PropField</name>
    <message>
        <location filename="../src/props/PropField.cpp" line="+31"/>
        <source>TableField</source>
        <translation>Champ de table</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Query</source>
        <translation>&amp;Requête</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fi&amp;eld</source>
        <translation>&amp;Champ</translation>
    </message>
</context>
<context>
    <name>PropImage</name>
    <message>
        <location filename="../src/props/PropImage.cpp" line="+14"/>
        <source>Images (*.bmp *.jpg *.gif *.png);;All Files (*)</source>
        <translation>Images (*.bmp *.jpg *.gif *.png);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image Path</source>
        <translation>Chemin de l&apos;&amp;image</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Original &amp;Size</source>
        <translation>&amp;Taille d&apos;origine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set As &amp;Background</source>
        <translation>Définir comme &amp;fond</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Monochrome</source>
        <translation>&amp;Monochrome</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FileName is Required!</source>
        <translation>Le nom du fichier est obligatoire&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PropText</name>
    <message>
        <location filename="../src/props/PropText.cpp" line="+16"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Transparency (Opaque=255)</source>
        <translation>&amp;Transparence (opaque = 255)</translation>
    </message>
</context>
<context>
    <name>PropertiesOutlinedText</name>
    <message>
        <location filename="../src/props/PropertiesOutlinedText.cpp" line="+31"/>
        <source>Text Glow</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Outline</source>
        <translation>Contour simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Outline</source>
        <translation>Double contour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gradient Outline</source>
        <translation>Contour en dégradé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Outline</source>
        <translation>Sans contour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Just Outline</source>
        <translation>Contour seul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Text Glow</source>
        <translation>Double halo lumineux</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text &amp;Effect</source>
        <translation>&amp;Effet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text Co&amp;lor</source>
        <translation>&amp;Couleur du texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Color&amp;2</source>
        <translation>Couleur du texte &amp;2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Color</source>
        <translation>Couleur de &amp;fond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Fill</source>
        <translation>Aucun remplissage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outline Color&amp;1</source>
        <translation>Contour &amp;1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> T&amp;hickness</source>
        <translation> Épa&amp;isseur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O&amp;utline Color2</source>
        <translation>Co&amp;ntour 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thic&amp;kness</source>
        <translation> Épaisse&amp;ur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Shadow Color</source>
        <translation>Om&amp;bre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thick&amp;ness</source>
        <translation> Épaisseu&amp;r</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;X</source>
        <translation>Écart &amp;X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;Y</source>
        <translation>Écart &amp;Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable Sha&amp;dow</source>
        <translation>Acti&amp;ver l&apos;ombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diffused Shado&amp;w</source>
        <translation>Ombre &amp;diffuse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ext&amp;ruded Text</source>
        <translation>Texte en re&amp;lief</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <location filename="../src/props/PropertySheet.cpp" line="+21"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Enter an integer.</source>
        <translation>Saisissez un nombre entier.</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/platform/DialogPrompts.cpp" line="+47"/>
        <source>Open &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="-50"/>
        <source>The picture %1 could not be opened: %2.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Impossible de lire l&apos;image %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>QslPrintJob</name>
    <message>
        <location filename="../src/print/QslPrintJob.cpp" line="+55"/>
        <source>The stock &quot;%1&quot; is for %2 paper; on the printer&apos;s paper of %3 its cards would be cut off.</source>
        <translation>Le support «&#xa0;%1&#xa0;» est prévu pour du papier %2&#xa0;; sur le papier de l&apos;imprimante (%3), ses cartes seraient coupées.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer reports a page without size.</source>
        <translation>L&apos;imprimante indique une page sans taille.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards of the stock &quot;%1&quot; lie outside the printer&apos;s printable area.</source>
        <translation>Les cartes du support «&#xa0;%1&#xa0;» se trouvent hors de la zone imprimable de l&apos;imprimante.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cards of the stock &quot;%1&quot; do not fit in the printer&apos;s printable area of %2 and would be cut off.</source>
        <translation>Les cartes du support «&#xa0;%1&#xa0;» ne tiennent pas dans la zone imprimable de l&apos;imprimante (%2) et seraient coupées.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The print job could not be started.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to print.</source>
        <translation>La maquette n&apos;a pas de verso à imprimer.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>L&apos;impression a échoué à la page %1 sur %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>L&apos;impression a échoué&#xa0;: le document n&apos;a pas pu être terminé.</translation>
    </message>
</context>
<context>
    <name>QslRoute</name>
    <message>
        <location filename="../src/qso/AdifSentLog.cpp" line="+33"/>
        <source>Bureau</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation>QSL manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electronic</source>
        <translation>Électronique</translation>
    </message>
</context>
<context>
    <name>Qsos</name>
    <message>
        <location filename="../src/qso/Qsos.cpp" line="+330"/>
        <source>cannot be opened for reading</source>
        <translation>ne peut pas être ouvert en lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an ADIF log (no &lt;EOH&gt; and no field)</source>
        <translation>ce n&apos;est pas un journal ADIF (ni &lt;EOH&gt; ni champ)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot load record %1 of this ADIF file: its QSO_DATE &quot;%2&quot; has month %3, and months run from 01 to 12.
QSOs loaded from this file before it: %4.</source>
        <translation>Impossible de charger l&apos;enregistrement %1 de ce fichier ADIF&#xa0;: son QSO_DATE «&#xa0;%2&#xa0;» a pour mois %3, et les mois vont de 01 à 12.
QSO chargés depuis ce fichier avant lui&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopiesDialog</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryCopiesDialog.cpp" line="+19"/>
        <source>Recovery Copies</source>
        <translation>Copies de récupération</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write a recovery copy of unsaved changes at most &amp;every:</source>
        <translation>Écrire une copie de récupération des modifications non enregistrées au plus &amp;toutes les&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Designs that were not saved when %1 closed:</source>
        <translation>&amp;Maquettes non enregistrées à la fermeture de %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;iscard</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>RecoveryIndex</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryIndex.cpp" line="+74"/>
        <source>no index of recovery copies</source>
        <translation>aucun index des copies de récupération</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryStore.cpp" line="+41"/>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>another program holds the folder</source>
        <translation>un autre programme utilise le dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder cannot be written</source>
        <translation>impossible d&apos;écrire dans le dossier</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the copy is no longer there</source>
        <translation>la copie n&apos;existe plus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another copy of the program has recovered it already</source>
        <translation>une autre instance du programme l&apos;a déjà récupérée</translation>
    </message>
</context>
<context>
    <name>SentViaBox</name>
    <message>
        <location filename="../src/ui/sentvia/SentViaBox.cpp" line="+11"/>
        <source>How the cards went out, for the log of sent cards (QSL_SENT_VIA)</source>
        <translation>Comment les cartes sont parties, pour le journal des cartes envoyées (QSL_SENT_VIA)</translation>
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
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;All Files (*)</source>
        <translation>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of these contacts are already loaded.</source>
        <translation>%1 de ces contacts sont déjà chargés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Them Again</source>
        <translation>Les &amp;rajouter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Skip Them</source>
        <translation>Les &amp;ignorer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>QSOs cleared.</source>
        <translation>QSO effacés.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/platform/SettingsFile.cpp" line="+19"/>
        <source>the settings file %1 cannot be written</source>
        <translation>le fichier de paramètres %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your settings could not be kept: %1.</source>
        <translation>Vos paramètres n&apos;ont pas pu être conservés&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>StationDetails</name>
    <message>
        <location filename="../src/qso/StationDetails.cpp" line="+118"/>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is larger than %1 KB, too large for a station&apos;s details</source>
        <translation>fait plus de %1 Ko, c&apos;est trop pour les données d&apos;une station</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a station file (not text)</source>
        <translation>ce n&apos;est pas un fichier de station (pas du texte)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a station file (not an INI file)</source>
        <translation>ce n&apos;est pas un fichier de station (pas un fichier INI)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no [%1] group</source>
        <translation>aucun groupe [%1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its [%1] group holds none of the keys %2</source>
        <translation>son groupe [%1] ne contient aucune des clés %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its call sign has %1 characters, and a call sign has at most %2</source>
        <translation>son indicatif a %1 caractères, alors qu&apos;un indicatif en a au plus %2</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <location filename="../src/ui/templates/StationDialog.cpp" line="+14"/>
        <source>My Station</source>
        <translation>Ma station</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cards show these where the log has no value of its own, and a card made from a template shows your call sign.</source>
        <translation>Les cartes affichent ces données là où le journal n&apos;a pas de valeur propre, et une carte créée à partir d&apos;un modèle affiche votre indicatif.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The log field %1</source>
        <translation>Le champ du journal %1</translation>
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
        <translation>Supports de cartes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your stocks:</source>
        <translation>Vos supports&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New &amp;from</source>
        <translation>Nou&amp;veau d&apos;après</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new stock of your own, a copy of the stock chosen above</source>
        <translation>Un nouveau support personnel, copie du support choisi ci-dessus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Other size</source>
        <translation>Autre taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page size:</source>
        <translation>Taille de la page&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;ell size:</source>
        <translation>Taille des &amp;cellules&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Col&amp;umns, rows:</source>
        <translation>Co&amp;lonnes, lignes&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Margins left, top:</source>
        <translation>&amp;Marges gauche, haut&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From one cell&apos;s left edge to the next one&apos;s</source>
        <translation>Du bord gauche d&apos;une cellule à celui de la suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From one cell&apos;s top edge to the next one&apos;s</source>
        <translation>Du bord supérieur d&apos;une cellule à celui de la suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;itch across, down:</source>
        <translation>Pas &amp;horizontal, vertical&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card is &amp;turned in its cell</source>
        <translation>La carte est to&amp;urnée dans sa cellule</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only cards on loose paper are printed smaller to stay within the printable area: perforated cards and labels are where they are and always print at full size</source>
        <translation>Seules les cartes sur papier libre sont imprimées en plus petit pour rester dans la zone imprimable&#xa0;: les cartes prédécoupées et les étiquettes restent à leur place et s&apos;impriment toujours en taille réelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Another stock is named &quot;%1&quot; already.</source>
        <translation>Un autre support s&apos;appelle déjà «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>StockFit</name>
    <message>
        <location filename="../src/print/StockFit.cpp" line="+119"/>
        <source>%1: its labels are %2, the design is %3.</source>
        <translation>%1&#xa0;: ses étiquettes mesurent %2, la maquette %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>Le support «&#xa0;%1&#xa0;»&#xa0;: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells are wider than high, so the card must not be turned in them.</source>
        <translation>les cellules sont plus larges que hautes&#xa0;: la carte ne doit pas y être tournée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cells are higher than wide, so the card must lie turned in them.</source>
        <translation>les cellules sont plus hautes que larges&#xa0;: la carte doit y être tournée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its cells are %1, the design is %2.</source>
        <translation>ses cellules mesurent %1, la maquette %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cells of %1 would stretch the card out of its proportions of %2 by %3; a cell %4 mm long is %5 mm wide.</source>
        <translation>des cellules de %1 déformeraient la carte, dont les proportions sont de %2 sur %3&#xa0;; une cellule de %4 mm de long fait %5 mm de large.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cell %1 by %2 mm</source>
        <translation>la cellule %1 de %2 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells %1 by %2 mm</source>
        <translation>les cellules %1 de %2 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed at 100 %, never smaller: the printer&apos;s border cuts %1.</source>
        <translation>Imprimé à 100&#xa0;%, jamais plus petit&#xa0;: la marge de l&apos;imprimante rogne %1.</translation>
    </message>
</context>
<context>
    <name>StockSearch</name>
    <message>
        <location filename="../src/print/StockSearch.cpp" line="+60"/>
        <source>%1: not offered, %2.</source>
        <translation>%1&#xa0;: non proposé, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>And 1 more.</source>
        <translation>Et 1 de plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And %1 more.</source>
        <translation>Et %1 de plus.</translation>
    </message>
</context>
<context>
    <name>TemplateCommands</name>
    <message>
        <location filename="../src/ui/templates/TemplateCommands.cpp" line="+29"/>
        <source>Templates left out, they cannot be read: %1</source>
        <translation>Modèles ignorés, car illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Part of the template %1 could not be read and was left out:

%2</source>
        <translation>Une partie du modèle %1 n&apos;a pas pu être lue et a été omise&#xa0;:

%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is a template named %1 already. Replace it?</source>
        <translation>Un modèle nommé %1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saved as the template %1</source>
        <translation>Enregistré comme modèle %1</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <location filename="../src/ui/templates/TemplateGallery.cpp" line="+44"/>
        <source>New from Template</source>
        <translation>Nouveau à partir d&apos;un modèle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;ards</source>
        <translation>&amp;Cartes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card lan&amp;guage:</source>
        <translation>Lan&amp;gue des cartes&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Labels (for label sheets and rolls, each the size of its product)</source>
        <translation>É&amp;tiquettes (pour planches et rouleaux d&apos;étiquettes, chacune à la taille de son produit)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;My templates (File &gt; Save as Template… adds one)</source>
        <translation>&amp;Mes modèles (Fichier &gt; Enregistrer comme modèle… en ajoute un)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Show at start-up</source>
        <translation>Afficher au &amp;démarrage</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Delete the template %1?</source>
        <translation>Supprimer le modèle %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TemplateNameDialog</name>
    <message>
        <location filename="../src/ui/templates/TemplateNameDialog.cpp" line="+9"/>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Template</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The template&apos;s &amp;name (it joins My templates in the gallery):</source>
        <translation>&amp;Nom du modèle (il rejoint Mes modèles dans la galerie)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;name:</source>
        <translation>&amp;Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TemplateStore</name>
    <message>
        <location filename="../src/document/TemplateStore.cpp" line="+72"/>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The template %1 could not be written: %2.</source>
        <translation>Impossible d&apos;écrire le modèle %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>there is a template named %1 already</source>
        <translation>un modèle nommé %1 existe déjà</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>it comes with the program</source>
        <translation>il est fourni avec le programme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The template %1 could not be renamed: %2.</source>
        <translation>Impossible de renommer le modèle %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template %1 could not be deleted: %2.</source>
        <translation>Impossible de supprimer le modèle %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A template&apos;s name cannot hold tabs, line breaks or other control characters.</source>
        <translation>Le nom d&apos;un modèle ne peut contenir ni tabulations, ni sauts de ligne, ni autres caractères de contrôle.</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <location filename="../src/props/TextStylePage.cpp" line="+54"/>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Te&amp;xt Color</source>
        <translation>Couleur du te&amp;xte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back Color</source>
        <translation>Couleur de &amp;fond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Horz Align</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vert Align</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SingleLine</source>
        <translation>Ligne &amp;unique</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>When contacts with the same station share a card, the contact this element shows: 1 the first, 2 the second, and so on.</source>
        <translation>Quand des contacts avec la même station partagent une carte, le contact que cet élément affiche&#xa0;: 1 le premier, 2 le deuxième, etc.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact &amp;row</source>
        <translation>Contact &amp;n°</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Shrin&amp;k to fit</source>
        <translation>Ré&amp;duire pour ajuster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value too long for the element is printed smaller, down to half the font&apos;s size, so that it is not cut off.</source>
        <translation>Une valeur trop longue pour l&apos;élément est imprimée plus petite, jusqu&apos;à la moitié de la taille de la police, pour ne pas être tronquée.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>As logged</source>
        <translation>Comme dans le journal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date for&amp;mat</source>
        <translation>For&amp;mat de date</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <location filename="../src/app/UrlOpener.cpp" line="+13"/>
        <source>No program to show this page was found.

Open it in a web browser:
%1</source>
        <translation>Aucun programme pour afficher cette page n&apos;a été trouvé.

Ouvrez-la dans un navigateur web&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mail program could be started.

Please write to:
%1</source>
        <translation>Aucun programme de messagerie n&apos;a pu être lancé.

Écrivez à&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
with the subject &quot;%1&quot;.</source>
        <translation>
avec l&apos;objet «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started.

Open this address in a web browser:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé.

Ouvrez cette adresse dans un navigateur web&#xa0;:
%1</translation>
    </message>
</context>
</TS>
