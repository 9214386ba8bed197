<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Carregados de %2: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded %1 of the %2 in %3, %4 loaded already</source>
        <translation>Carregados de %3: %1 de %2; %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 was</source>
        <translation>1 já estava carregado</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n were</source>
        <translation>
            <numerusform>%n já estava carregado</numerusform>
            <numerusform>%n já estavam carregados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (%1 in the list)</source>
        <translation> (%1 na lista)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ready to Print QSLs.</source>
        <translation>Pronto para imprimir os QSLs.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error reading ADIF file
</source>
        <translation>Erro ao ler o arquivo ADIF
</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <location filename="../src/app/ApplicationMenu.cpp" line="+101"/>
        <source>Recent Designs</source>
        <translation>Projetos recentes</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../src/platform/Archive.cpp" line="+74"/>
        <source>Unexpected end of file while reading %1</source>
        <translation>Fim de arquivo inesperado ao ler %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>a string length</source>
        <translation>um comprimento de string</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>a data block</source>
        <translation>um bloco de dados</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Negative data length %1</source>
        <translation>Comprimento de dados negativo: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>String length %1 runs past the end of the file</source>
        <translation>O comprimento de string %1 ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>a string</source>
        <translation>uma string</translation>
    </message>
    <message>
        <location filename="../src/platform/Archive.h" line="+56"/>
        <source>a 32-bit integer</source>
        <translation>um inteiro de 32 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a byte</source>
        <translation>um byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a flag</source>
        <translation>um sinalizador</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a rectangle</source>
        <translation>um retângulo</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+33"/>
        <source>%1, Version 1.0</source>
        <translation>%1, versão 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QSL cards from ADIF logs</source>
        <translation>Cartões QSL a partir de logs ADIF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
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
        <translation>Desenhar</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>Properties</source>
        <translation>Propriedades</translation>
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
        <translation>Mesma largura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Height</source>
        <translation>Mesma altura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Size</source>
        <translation>Mesmo tamanho</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Do you Really Wish to Delete it?</source>
        <translation>Deseja realmente excluí-lo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Top</source>
        <translation>Alinhar acima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Alinhar abaixo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bring To Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send To Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Center Horizontally</source>
        <translation>Centralizar horizontalmente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center Vertically</source>
        <translation>Centralizar verticalmente</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Back Side</source>
        <translation>Adicionar verso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the back side, with everything on it?</source>
        <translation>Remover o verso, com tudo o que há nele?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Back Side</source>
        <translation>Remover verso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Guide Picture Opacity</source>
        <translation>Opacidade da imagem-guia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Picture</source>
        <translation>Imagem-guia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Guide Picture</source>
        <translation>Remover imagem-guia</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/MainFrame.cpp" line="+101"/>
        <source>No QSOs loaded</source>
        <translation>Nenhum QSO carregado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 QSO loaded</source>
        <translation>1 QSO carregado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 QSOs loaded</source>
        <translation>%1 QSOs carregados</translation>
    </message>
</context>
<context>
    <name>CMevQSLPrintApp</name>
    <message>
        <location filename="../src/app/MevQSLPrintApp.cpp" line="+65"/>
        <source>%1: design QSL cards, load an ADIF log and print one card for every contact.</source>
        <translation>%1: crie cartões QSL, carregue um log ADIF e imprima um cartão para cada contato.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The design (.mevqsl) to open instead of the last one.</source>
        <translation>O projeto (.mevqsl) a abrir em vez do último.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Only one design can be opened at a time.</source>
        <translation>Só é possível abrir um projeto por vez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The help page could not be written: %1.</source>
        <translation>Não foi possível gravar a página de ajuda: %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>MevQSLPrint will follow the system language (%1) when it starts again.</source>
        <translation>O MevQSLPrint seguirá o idioma do sistema (%1) na próxima vez que for iniciado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MevQSLPrint will be in %1 when it starts again.</source>
        <translation>O MevQSLPrint estará em %1 na próxima vez que for iniciado.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../src/print/CalibrationPage.cpp" line="+74"/>
        <source>4 cards per page</source>
        <translation>4 cartões por página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 card per page</source>
        <translation>1 cartão por página</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The print job could not be started.</source>
        <translation>Não foi possível iniciar o trabalho de impressão.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>A impressão falhou na página %1 de %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>A impressão falhou: não foi possível concluir o documento.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Calibration page, back, %1.
Back offsets: %2 mm right, %3 mm down.</source>
        <translation>Página de calibração, verso, %1.
Deslocamento do verso: %2 mm à direita, %3 mm para baixo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Held against the light, each outline of this side should lie on its outline of the front. One printed some millimetres too far right or down on this side needs that much less back offset; too far left or up, that much more. Then print this page again.</source>
        <translation>Contra a luz, cada contorno deste lado deve ficar sobre o seu contorno da frente. Um contorno impresso neste lado alguns milímetros à direita ou abaixo demais precisa desses milímetros a menos de deslocamento do verso; à esquerda ou acima demais, desses milímetros a mais. Depois imprima esta página de novo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Calibration page, %1.
Printer offsets: %2 mm right, %3 mm down.</source>
        <translation>Página de calibração, %1.
Deslocamento da impressora: %2 mm à direita, %3 mm para baixo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The scales count millimetres from each card&apos;s top left corner. An outline printed some millimetres too far right or down on the card stock needs that much less offset; too far left or up, that much more. Then print this page again.</source>
        <translation>As escalas contam milímetros a partir do canto superior esquerdo de cada cartão. Um contorno impresso na mídia alguns milímetros à direita ou abaixo demais precisa desses milímetros a menos de deslocamento; à esquerda ou acima demais, desses milímetros a mais. Depois imprima esta página de novo.</translation>
    </message>
</context>
<context>
    <name>CardCheckDialog</name>
    <message>
        <location filename="../src/ui/printing/CardCheckDialog.cpp" line="+23"/>
        <source>Check Before Printing</source>
        <translation>Verificação antes de imprimir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A value that does not fit its field is cut off on the card, even where the field shrinks to fit.</source>
        <translation>Um valor que não cabe no seu campo é cortado no cartão, mesmo onde o campo é reduzido para caber.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An empty field leaves a gap on the card, and a line of a text whose fields are all empty is left out.</source>
        <translation>Um campo vazio deixa um espaço em branco no cartão, e a linha de um texto cujos campos estejam todos vazios é omitida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a card and Show it to see it on the canvas.</source>
        <translation>Escolha um cartão e clique em Mostrar para vê-lo na tela.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Card</source>
        <translation>Cartão</translation>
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
        <translation>%1, verso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1 card cuts a value</source>
        <translation>Em 1 cartão há um valor cortado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards cut a value</source>
        <translation>Em %1 cartões há valores cortados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 card has an empty field</source>
        <translation>Em 1 cartão há um campo vazio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards have an empty field</source>
        <translation>Em %1 cartões há campos vazios</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <location filename="../src/document/CardExport.cpp" line="+68"/>
        <source>%1 is no picture name: a card is exported as .bmp, .jpg or .png</source>
        <translation>%1 não é um nome de imagem: um cartão é exportado como .bmp, .jpg ou .png</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is nothing on the card to export</source>
        <translation>Não há nada no cartão para exportar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be written as %1: %2.</source>
        <translation>Não foi possível gravar a imagem como %1: %2.</translation>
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
        <translation>page é o nome de um papel (A4, Letter, A4 landscape) ou LARGURA x ALTURA em milímetros</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the kind is loose paper, card sheet, label sheet or roll</source>
        <translation>kind é loose paper, card sheet, label sheet ou roll</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>turned is yes or no</source>
        <translation>turned é yes ou no</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the grid is COLUMNS x ROWS, whole numbers</source>
        <translation>grid é COLUNAS x LINHAS, em números inteiros</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is none of page, cell, grid, margin, pitch, turned and kind</source>
        <translation>“%1” não é nenhuma das chaves page, cell, grid, margin, pitch, turned e kind</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 is two numbers of millimetres, as 90 x 140</source>
        <translation>%1 são dois números em milímetros, como 90 x 140</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the stock &quot;%1&quot; needs its page and cell</source>
        <translation>a mídia “%1” precisa de page e cell</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another stock is named &quot;%1&quot; already</source>
        <translation>já existe outra mídia chamada “%1”</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a stock starts with its name in brackets, as [My cards]</source>
        <translation>uma mídia começa com o nome entre colchetes, como [Meus cartões]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a line is KEY = VALUE, a [name] or a # comment</source>
        <translation>uma linha é CHAVE = VALOR, um [nome] ou um # comentário</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a setting comes after its stock&apos;s [name]</source>
        <translation>uma configuração vem depois do [nome] da sua mídia</translation>
    </message>
</context>
<context>
    <name>CardStockList</name>
    <message>
        <location filename="../src/print/CardStockList.cpp" line="+76"/>
        <source>the file that could not be read could not be kept as %1 (%2), so it is left as it is</source>
        <translation>o arquivo que não pôde ser lido não pôde ser mantido como %1 (%2), então fica como está</translation>
    </message>
</context>
<context>
    <name>CardStocks</name>
    <message>
        <location filename="../src/print/CardStocks.cpp" line="+166"/>
        <source>A card stock needs a name.</source>
        <translation>Uma mídia precisa de um nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A card stock&apos;s name holds the control character U+%1: tabs, line breaks and the like would break the lists of stocks.</source>
        <translation>O nome de uma mídia contém o caractere de controle U+%1: tabulações, quebras de linha e semelhantes quebrariam as listas de mídias.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>A mídia “%1”: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page needs a width and a height above 0 mm.</source>
        <translation>a página precisa de largura e altura maiores que 0 mm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page is at most %1 mm wide and high.</source>
        <translation>a página tem no máximo %1 mm de largura e de altura.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells need a width and a height above 0 mm.</source>
        <translation>as células precisam de largura e altura maiores que 0 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cells of %1 are too small for a card, which is at least %2 mm on its short side.</source>
        <translation>células de %1 são pequenas demais para um cartão, que tem pelo menos %2 mm no lado menor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is at least one column and one row of cells.</source>
        <translation>deve haver pelo menos uma coluna e uma linha de células.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cells are more than the %2 a page may have.</source>
        <translation>%1 células são mais do que as %2 que uma página pode ter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the margins are 0 mm or more.</source>
        <translation>as margens devem ser de 0 mm ou mais.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pitch is less than the cell, so the cells lie over one another.</source>
        <translation>o passo é menor que a célula, então as células se sobrepõem.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the cells reach %1 by %2 mm, beyond the page of %3.</source>
        <translation>as células chegam a %1 × %2 mm, além da página de %3.</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <location filename="../src/cli/CliCheck.cpp" line="+18"/>
        <source>card %1 back</source>
        <translation>cartão %1 (verso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>card %1</source>
        <translation>cartão %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is cut</source>
        <translation>%1 está cortado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cards checked: %2 cut a value, %3 have an empty field</source>
        <translation>%1 cartões verificados: %2 com um valor cortado, %3 com um campo vazio</translation>
    </message>
    <message>
        <location filename="../src/cli/CliDesign.cpp" line="+19"/>
        <source>cannot open: </source>
        <translation>não é possível abrir: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot read: </source>
        <translation>não é possível ler: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: left out %2</source>
        <translation>%1: parte omitida, %2</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../src/cli/CliPrint.cpp" line="+301"/>
        <source>%1: has no back side</source>
        <translation>%1: não tem verso</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: cannot make the picture</source>
        <translation>%1: não é possível criar a imagem</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <location filename="../src/cli/CliNew.cpp" line="+44"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: não é possível gravar: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliExport.cpp" line="+20"/>
        <source>export: jpeg (the default) or png.</source>
        <translation>export: jpeg (o padrão) ou png.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: the JPEG quality, 1 to 100 (default 90).</source>
        <translation>export: a qualidade JPEG, de 1 a 100 (padrão: 90).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>export: the pictures&apos; file names, log fields in braces (default %1).</source>
        <translation>export: os nomes dos arquivos das imagens, com campos do log entre chaves (padrão: %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export: cards drawn at once, 1 to %1 (default: one per core), no more than memory allows at the dpi.</source>
        <translation>export: cartões desenhados ao mesmo tempo, de 1 a %1 (padrão: um por núcleo), não mais do que a memória permite com esses dpi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export with --format png: the card&apos;s paper is transparent.</source>
        <translation>export com --format png: o papel do cartão é transparente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: replace pictures of the same names already in the folder.</source>
        <translation>export: substitui as imagens com os mesmos nomes que já estejam na pasta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: no line for every picture written.</source>
        <translation>export: sem uma linha para cada imagem gravada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>export with --sides both: one picture of each card, its back to the right of its front.</source>
        <translation>export com --sides both: uma imagem de cada cartão, com o verso à direita da frente.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the format is jpeg or png.</source>
        <translation>o formato é jpeg ou png.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi of export is a whole number from 72 to 600.</source>
        <translation>os dpi de export são um número inteiro de 72 a 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the quality is for JPEG pictures, a whole number from 1 to 100.</source>
        <translation>a qualidade é para imagens JPEG, um número inteiro de 1 a 100.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the jobs are a whole number from 1 to %1.</source>
        <translation>o valor de --jobs é um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--transparent is for PNG pictures.</source>
        <translation>--transparent é para imagens PNG.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>warning: no contact has the field %1, so that part of every picture&apos;s name stays empty</source>
        <translation>aviso: nenhum contato tem o campo %1, então essa parte do nome de todas as imagens fica vazia</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: %n of the pictures exist already; give --replace to replace them</source>
        <translation>
            <numerusform>%1: %n das imagens já existe; use --replace para substituí-la</numerusform>
            <numerusform>%1: %n das imagens já existem; use --replace para substituí-las</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/CliNew.cpp" line="-10"/>
        <source>%1: is there already; new writes only a new file</source>
        <translation>%1: já existe; new só grava um arquivo novo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New design %1: face %2</source>
        <translation>Novo projeto %1: tamanho %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPrint.cpp" line="-253"/>
        <source>print, export: only contacts whose QSL_SENT is not Y.</source>
        <translation>print, export: só os contatos cujo QSL_SENT não é Y.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print, export: the contacts&apos; order: log (as in the log, the default), call (by call sign) or bureau (by the call&apos;s prefix, then call, then date; by the QSL manager&apos;s call where QSL_VIA names one).</source>
        <translation>print, export: a ordem dos contatos: log (como no log, o padrão), call (por indicativo) ou bureau (pelo prefixo do indicativo, depois pelo indicativo e depois pela data; pelo indicativo do QSL manager onde QSL_VIA indicar um).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: the first card&apos;s position on the first page, from 1 to the stock&apos;s cards a page (on A4 1 to 4: left top, right top, left bottom, right bottom; default 1), for a sheet already partly used.</source>
        <translation>print: a posição do primeiro cartão na primeira página, de 1 ao número de cartões por página da mídia (em A4, de 1 a 4: em cima à esquerda, em cima à direita, embaixo à esquerda, embaixo à direita; padrão: 1), para uma folha já usada em parte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: 4up, four cards to an A4 page (the default), or 1up, one to a postcard page of 140 by 90 mm; the same as --stock with those stocks.</source>
        <translation>print: 4up, quatro cartões por página A4 (o padrão), ou 1up, um por página de cartão-postal de 140 × 90 mm; o mesmo que --stock com essas mídias.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: moves everything printed X millimetres right and Y down (negative: left and up), each from -25 to 25.</source>
        <translation>print: desloca tudo o que é impresso X milímetros para a direita e Y para baixo (negativo: para a esquerda e para cima), cada um de -25 a 25.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: up to N consecutive contacts with one station share a card, 1 to 6, as far as the design has contact rows (default 1).</source>
        <translation>print, export: até N contatos consecutivos com uma mesma estação compartilham um cartão, de 1 a 6, até onde o projeto tiver linhas de contato (padrão: 1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: also write the contacts to this new ADIF file with QSL_SENT Y, QSL_SENT_DATE of today and QSL_SENT_VIA as --sent-via says, for the logger to import.</source>
        <translation>print, export: grava também os contatos neste novo arquivo ADIF com QSL_SENT Y, QSL_SENT_DATE de hoje e QSL_SENT_VIA conforme --sent-via, para o programa de log importar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export with --mark-sent: how the cards went out, B (the bureau, the default of print), D (direct), M (a QSL manager) or E (electronic, the default of export).</source>
        <translation>print, export com --mark-sent: como os cartões foram enviados: B (bureau, o padrão de print), D (direto), M (um QSL manager) ou E (meio eletrônico, o padrão de export).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: the last page gets only the cards of the contacts; without it, its positions that no contact fills get blank cards (the design with empty QSO fields).</source>
        <translation>print: a última página recebe só os cartões dos contatos; sem esta opção, as posições que nenhum contato ocupa recebem cartões em branco (o projeto com os campos QSO vazios).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print: the card stock by name, built-in, of your own or a label product of the gLabels database, as &quot;Avery L7160&quot; (see the stocks command); the PDF gets its paper size, and its cells must take the design&apos;s face. Cards on label sheets, card sheets and rolls always print at full size. new: a design of the stock&apos;s label.</source>
        <translation>print: a mídia pelo nome, incluída no programa, sua ou um produto de etiquetas do banco de dados do gLabels, como “Avery L7160” (veja o comando stocks); o PDF recebe o tamanho de papel dela, e as células dela devem comportar o tamanho do projeto. Cartões em folhas de etiquetas, folhas de cartões e rolos sempre são impressos em tamanho real. new: um projeto do tamanho da etiqueta da mídia.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print: cards on loose paper whose cells reach into the PDF&apos;s 5 mm border keep their full size; without it, every card of the page is made smaller by one factor until all lie within.</source>
        <translation>print: cartões em papel avulso cujas células entram na margem de 5 mm do PDF mantêm o tamanho real; sem esta opção, todos os cartões da página são reduzidos na mesma proporção até que todos fiquem dentro dela.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: the cards&apos; sides, front (the default), back (print: the backs alone where the fronts go, onto cards whose fronts came printed; the default of a design with nothing on its front) or both (export: a picture of each side, NAME_front and NAME_back).</source>
        <translation>print, export: os lados dos cartões: front (o padrão), back (print: só os versos, onde ficam as frentes, em cartões cuja frente já veio impressa; o padrão de um projeto sem nada na frente) ou both (export: uma imagem de cada lado, NAME_front e NAME_back).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print with --sides both: long or short (the default long), the edge a printer printing both sides turns its sheets over about, each front page followed by its back; or manual, all fronts, then all backs from the last sheet to the first, for a printer putting its sheets face down, the pile put back turned over about its long edge.</source>
        <translation>print com --sides both: long ou short (o padrão é long), a borda pela qual uma impressora que imprime frente e verso vira as folhas, cada página de frentes seguida do seu verso; ou manual, todas as frentes e depois todos os versos, da última folha para a primeira, para uma impressora que entrega as folhas com a face para baixo, com a pilha recolocada na bandeja virada pela borda longa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print with --sides both: moves everything on the backs X millimetres right and Y down as seen on the back, each from -25 to 25.</source>
        <translation>print com --sides both: desloca tudo o que está nos versos X milímetros para a direita e Y para baixo, visto pelo verso, cada um de -25 a 25.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: não pode ser gravado: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--%1 chooses among the contacts of a log; give the log.</source>
        <translation>--%1 escolhe entre os contatos de um log; informe o log.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the sort order is log, call or bureau.</source>
        <translation>a ordem é log, call ou bureau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stock and --layout both choose the stock; give one.</source>
        <translation>--stock e --layout escolhem ambos a mídia; informe só um.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the layout is 4up or 1up.</source>
        <translation>o layout é 4up ou 1up.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the start position is a whole number from 1 to %1.</source>
        <translation>a posição inicial é um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a page of one card has no other start position than 1.</source>
        <translation>uma página de um só cartão não tem outra posição inicial além de 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>o deslocamento é X,Y em milímetros, cada um de -%1 a %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the group is a whole number from 1 to %1.</source>
        <translation>o grupo é um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--mark-sent names the file to write.</source>
        <translation>--mark-sent indica o arquivo a gravar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--sent-via says how the cards marked as sent went out; give --mark-sent.</source>
        <translation>--sent-via informa como os cartões marcados como enviados foram enviados; informe --mark-sent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the route of --sent-via is B, D, M or E.</source>
        <translation>a via de --sent-via é B, D, M ou E.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the sides are front, back or both.</source>
        <translation>os lados são front, back ou both.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 is for printing both sides; give --sides both.</source>
        <translation>--%1 é para imprimir frente e verso; informe --sides both.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the duplex is long, short or manual.</source>
        <translation>o valor de --duplex é long, short ou manual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>o deslocamento do verso é X,Y em milímetros, cada um de -%1 a %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the label product &quot;%1&quot; is not offered: %2.</source>
        <translation>o produto de etiquetas “%1” não é oferecido: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no built-in stock is named &quot;%1&quot;, and your stocks cannot be read: %2</source>
        <translation>nenhuma mídia incluída no programa se chama “%1”, e as suas mídias não podem ser lidas: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no stock is named &quot;%1&quot;; the stocks command lists them.</source>
        <translation>nenhuma mídia se chama “%1”; o comando stocks as lista.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds no contacts to print</source>
        <translation>%1: não contém contatos para imprimir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: is the log being printed; the contacts marked as sent go to a new file</source>
        <translation>%1: é o log que está sendo impresso; os contatos marcados como enviados vão para um arquivo novo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: every card was sent already, nothing to print</source>
        <translation>%1: todos os cartões já foram enviados, nada para imprimir</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: cannot be written, no contact was marked as sent: %2</source>
        <translation>%1: não pode ser gravado, nenhum contato foi marcado como enviado: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Marked %n contacts as sent in %1</source>
        <translation>
            <numerusform>%n contato marcado como enviado em %1</numerusform>
            <numerusform>%n contatos marcados como enviados em %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Name the stock it prints on with --stock; stocks --search finds them.</source>
        <translation> Informe com --stock a mídia em que ele é impresso; stocks --search as encontra.</translation>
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
            <numerusform>%n cartão em branco impresso em %1 de %2</numerusform>
            <numerusform>%n cartões em branco impressos em %1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Printed %n cards on %1 into %2</source>
        <translation>
            <numerusform>%n cartão impresso em %1 de %2</numerusform>
            <numerusform>%n cartões impressos em %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not offered: %2</source>
        <translation>%1 não é oferecido: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+75"/>
        <source>Try &apos;mevqslprint-cli --help&apos; for more information.</source>
        <translation>Tente &apos;mevqslprint-cli --help&apos; para mais informações.</translation>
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
        <translation>O trabalho com cartões do Mev QSL Print em scripts; não precisa de tela.

Comandos:
  new OUT.mevqsl                  um projeto novo, nunca sobre um arquivo
                                  existente: uma etiqueta vazia de --face WxH
                                  milímetros (de 20 x 10 a 300 x 300) ou da
                                  etiqueta de --stock NAME, ou uma cópia do
                                  modelo incluído --template NAME
  dump DESIGN.mevqsl              a versão do projeto, o zoom, o tamanho
                                  (“face card 140 x 90 mm”,
                                  “face 63.5 x 38.1 mm”) e o número de
                                  elementos; depois, cada elemento com o seu
                                  tipo, classe, retângulo e todas as suas
                                  configurações (a redução para caber e o estilo
                                  de data, onde houver); a imagem-guia de um
                                  lado, como uma linha guide antes dos seus
                                  elementos, e os elementos do verso depois de
                                  uma linha que diz back
  render DESIGN.mevqsl OUT.png    o cartão como é impresso, com os pixels da
                                  tela (o cartão, 550 × 350; uma etiqueta, 550
                                  pixels a cada 140 mm; multiplicados por
                                  --zoom); com --dpi, no tamanho impresso (o
                                  cartão de 140 × 90 mm: 1654 × 1063 pixels a
                                  300 dpi; uma etiqueta, o seu próprio), como
                                  export o grava; com --qso, os seus campos QSO
                                  mostram um contato do log; --side back desenha
                                  o verso, e --guide, a imagem-guia do lado sob
                                  os seus elementos, como a tela a mostra
  resave DESIGN.mevqsl OUT.mevqsl lê o projeto e o grava de novo
  print DESIGN.mevqsl [LOG.adi] OUT.pdf
                                  um cartão para cada contato do log, quatro por
                                  página A4 ou conforme a mídia, em um arquivo
                                  PDF com o papel da mídia; sem log, a página de
                                  cartões em branco do projeto. As opções de
                                  impressão escolhem os contatos e a sua ordem,
                                  onde os cartões ficam no papel, se cartões em
                                  branco preenchem o resto da última página, e
                                  gravam os contatos impressos como enviados;
                                  --sides imprime só os versos (em cartões cuja
                                  frente já veio impressa) ou os dois lados,
                                  para uma impressora que imprime frente e verso
                                  (uma página de frentes e depois o seu verso)
                                  ou com --duplex manual (todas as frentes e
                                  depois todos os versos)
  stocks                          as mídias que --stock pode nomear: incluídas
                                  no programa, suas e os produtos de etiquetas
                                  do banco de dados do gLabels, cada uma com a
                                  sua página, células, tamanho de célula e tipo
                                  (loose paper, card sheet, label sheet ou
                                  roll); com --search, só aquelas cujos nomes
                                  contêm todas as palavras dele
  export DESIGN.mevqsl LOG.adi FOLDER
                                  um arquivo de imagem de cada cartão, como
                                  impresso, na pasta (JPEG a 300 dpi, salvo
                                  indicação em contrário), para e-mail e
                                  serviços de QSL eletrônico; uma linha para
                                  cada imagem gravada; --sides back gera imagens
                                  dos versos, e --sides both, cada lado em um
                                  arquivo próprio (NAME_front, NAME_back) ou,
                                  com --side-by-side, os dois em uma só imagem
  check DESIGN.mevqsl LOG.adi     cada cartão do log, preenchido e medido como
                                  será impresso: uma linha para cada valor
                                  cortado mesmo reduzido (“cartão 3, DL1ABC:
                                  NAME &quot;...&quot; está cortado”) e para cada campo
                                  vazio; depois, as contagens
  adif LOG.adi                    os contatos do log como os cartões vão
                                  mostrá-los, uma linha separada por tabulações
                                  para cada um
  fields LOG.adi                  os nomes de campo do log, cada um com o número
                                  de contatos que têm um valor nele: os nomes
                                  que um campo do log em um cartão pode mostrar
  templates                       os modelos incluídos no programa, um por
                                  linha: o nome, o tamanho e o caminho do
                                  arquivo de projeto, separados por tabulações

Os dados da estação (--station) são um arquivo INI com um grupo [Station] das
chaves Call, Name, City, Grid, CqZone, ItuZone, Country, QslRoute e Email; os
campos do log STATION_CALLSIGN, MY_NAME, MY_CITY, MY_GRIDSQUARE, MY_CQ_ZONE,
MY_ITU_ZONE, MY_COUNTRY, MY_QSL_VIA e MY_EMAIL do cartão os mostram onde o
contato não tem valor, assim como os campos dos textos de um cartão ({MY_NAME});
o indicativo é {MY_CALL} e aparece onde um texto ou um texto artístico do
projeto diz MYCALL.

Status de saída: 0 quando o comando funcionou, 1 quando um arquivo não pode ser
lido ou gravado, 2 para uma linha de comando errada, 3 quando check encontrou um
valor cortado.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the tool&apos;s version and exit.</source>
        <translation>Mostra a versão da ferramenta e sai.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>render only: the zoom, 1 to %1 (default 1).</source>
        <translation>só render: o zoom, de 1 a %1 (padrão: 1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render: the card at its printed size (the card&apos;s 140 by 90 mm, a label&apos;s own), at N dots per inch, 24 to 1200 (without it, the canvas&apos;s own pixels); print: dots per inch of what is drawn as pixels, 72 to 600 (default %1); export: the pictures&apos; dots per inch, 72 to 600 (default 300: 1654 by 1063 pixels).</source>
        <translation>render: o cartão no tamanho impresso (os 140 × 90 mm do cartão, o tamanho próprio de uma etiqueta), a N pontos por polegada, de 24 a 1200 (sem esta opção, os pixels próprios da tela); print: os pontos por polegada do que é desenhado como pixels, de 72 a 600 (padrão: %1); export: os pontos por polegada das imagens, de 72 a 600 (padrão: 300, ou seja, 1654 × 1063 pixels).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>render only: fill the QSO fields from a contact of this ADIF log.</source>
        <translation>só render: preenche os campos QSO com um contato deste log ADIF.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render with --qso only: which contact, counted from 0 in the log&apos;s order (default 0).</source>
        <translation>só render com --qso: qual contato, contando a partir de 0 na ordem do log (padrão: 0).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>render, print, export and check: the station&apos;s details, an INI file (see below).</source>
        <translation>render, print, export e check: os dados da estação, um arquivo INI (veja abaixo).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>stocks only: the stocks whose names hold every word of TEXT, ignoring case (&quot;7160&quot;, &quot;Avery 51&quot;).</source>
        <translation>só stocks: as mídias cujos nomes contêm todas as palavras de TEXT, sem diferenciar maiúsculas de minúsculas (“7160”, “Avery 51”).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>new only: an empty design of W by H millimetres, &quot;63.5x38.1&quot;, from 20 x 10 to 300 x 300.</source>
        <translation>só new: um projeto vazio de W × H milímetros, “63.5x38.1”, de 20 x 10 a 300 x 300.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>new only: a copy of the shipped template of that name (see the templates command).</source>
        <translation>só new: uma cópia do modelo incluído com esse nome (veja o comando templates).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render only: the side of the card, front or back (default front).</source>
        <translation>só render: o lado do cartão, front ou back (padrão: front).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render only: draw the side&apos;s guide picture under its elements, which a card printed or exported never shows.</source>
        <translation>só render: desenha a imagem-guia do lado sob os seus elementos, que um cartão impresso ou exportado nunca mostra.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>new, dump, render, resave, print, stocks, export, check, adif, fields or templates.</source>
        <translation>new, dump, render, resave, print, stocks, export, check, adif, fields ou templates.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the command&apos;s files.</source>
        <translation>os arquivos do comando.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--search is for stocks.</source>
        <translation>--search é para stocks.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new takes one of --face, --stock and --template.</source>
        <translation>new aceita uma das opções --face, --stock e --template.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the face is WxH in millimetres, from %1.</source>
        <translation>o tamanho é WxH em milímetros, %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the labels of &quot;%1&quot; are larger than a face may be, %2.</source>
        <translation>as etiquetas de “%1” excedem o tamanho que um projeto pode ter (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no template is named &quot;%1&quot;; the templates command lists them.</source>
        <translation>nenhum modelo se chama “%1”; o comando templates os lista.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--face and --template are for new.</source>
        <translation>--face e --template são para new.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the print options are for print and export.</source>
        <translation>as opções de impressão são para print e export.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+69"/>
        <source>the export options are for export.</source>
        <translation>as opções de exportação são para export.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>the zoom is a whole number from 1 to %1.</source>
        <translation>o zoom é um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi is a whole number from %1 to %2.</source>
        <translation>os dpi são um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--index names a contact of the --qso log.</source>
        <translation>--index indica um contato do log de --qso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the index is a whole number from 0.</source>
        <translation>o índice é um número inteiro a partir de 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the side is front or back.</source>
        <translation>o lado é front ou back.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: has %n contacts, so no contact %2 (they are counted from 0)</source>
        <translation>
            <numerusform>%1: tem %n contato, então não há contato %2 (são contados a partir de 0)</numerusform>
            <numerusform>%1: tem %n contatos, então não há contato %2 (são contados a partir de 0)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex and --back-offset place cards on paper; export makes pictures.</source>
        <translation>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex e --back-offset posicionam cartões no papel; export cria imagens.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the dpi of print is a whole number from %1 to %2.</source>
        <translation>os dpi de print são um número inteiro de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/props/ColorButton.cpp" line="+31"/>
        <source>No Colour</source>
        <translation>Sem cor</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <location filename="../src/props/ColorPalette.cpp" line="+101"/>
        <source>Other...</source>
        <translation>Outra cor...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/actions/CommandTable.cpp" line="+45"/>
        <source>Load Last Log: %1, 1 contact</source>
        <translation>Carregar o último log: %1, 1 contato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Last Log: %1, %2 contacts</source>
        <translation>Carregar o último log: %1, %2 contatos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview: %1 of %2</source>
        <translation>Visualização: %1 de %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Undo %1</source>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Redo %1</source>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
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
        <translation>Impressão &amp;rápida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Print</source>
        <translation>Impressão rápida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the design straight to the printer without making changes</source>
        <translation>Enviar o projeto direto para a impressora, sem fazer alterações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Visualizar impressão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and make changes to pages before printing</source>
        <translation>Visualizar e alterar as páginas antes de imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up</source>
        <translation>&amp;Configurar impressão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>Configurar impressão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer, the paper and its orientation</source>
        <translation>Alterar a impressora, o papel e a orientação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from &amp;Template...</source>
        <translation>Novo a partir de &amp;modelo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from Template</source>
        <translation>Novo a partir de modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start from a finished card: choose one of the templates</source>
        <translation>Começar com um cartão pronto: escolha um dos modelos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Label…</source>
        <translation>Nova &amp;etiqueta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Label</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start an empty design the size of a label product, or of a size you give</source>
        <translation>Começar um projeto vazio do tamanho de um produto de etiquetas ou de um tamanho informado por você</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Te&amp;mplate...</source>
        <translation>Salvar como mode&amp;lo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Template</source>
        <translation>Salvar como modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the design among your own templates</source>
        <translation>Guardar o projeto entre os seus próprios modelos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;y Station…</source>
        <translation>Minha es&amp;tação…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Station</source>
        <translation>Minha estação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your call sign, name, QTH, locator and zones, shown on every card</source>
        <translation>Seu indicativo, nome, QTH, localizador e zonas, mostrados em todos os cartões</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recovery Copies…</source>
        <translation>Cópias de rec&amp;uperação…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery Copies</source>
        <translation>Cópias de recuperação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recover designs left unsaved when the program closed, and set how often copies are written</source>
        <translation>Recuperar projetos que ficaram sem salvar quando o programa foi fechado e definir com que frequência as cópias são gravadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Technical Support</source>
        <translation>Suporte técnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask questions and get answers in the MevQSLPrint support group</source>
        <translation>Faça perguntas e obtenha respostas no grupo de suporte do MevQSLPrint</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Report a Bug</source>
        <translation>Relatar um erro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send an Error Report vis Email</source>
        <translation>Enviar um relatório de erro por e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Web Location</source>
        <translation>Site na web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the MevQSLPrint web site for the latest news and updates</source>
        <translation>Visite o site do MevQSLPrint para ver as últimas notícias e atualizações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the application; prompts to save the design</source>
        <translation>Fechar o aplicativo; pergunta se o projeto deve ser salvo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo the last change to the design</source>
        <translation>Desfazer a última alteração no projeto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y</source>
        <translation>r</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo the change that was undone last</source>
        <translation>Refazer a última alteração desfeita</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>v</source>
        <translation>l</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert the Clipboard contents</source>
        <translation>Inserir o conteúdo da Área de Transferência</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>x</source>
        <translation>t</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Recortar a seleção e colocá-la na Área de Transferência</translation>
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
        <translation>Copiar a seleção e colocá-la na Área de Transferência</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Selecionar todos os elementos do cartão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a copy of the selection beside it</source>
        <translation>Colocar uma cópia da seleção ao lado dela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZoomIn</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the card or label as large as the window takes it</source>
        <translation>Mostrar o cartão ou a etiqueta do maior tamanho que couber na janela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Art</source>
        <translation>Texto artístico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Art</source>
        <translation>Inserir texto artístico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Box</source>
        <translation>Caixa de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Box</source>
        <translation>Inserir caixa de texto</translation>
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
        <translation>Inserir campo calculado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qso Grid</source>
        <translation>Tabela QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Grid</source>
        <translation>Inserir tabela QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSO Field</source>
        <translation>Campo QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Field</source>
        <translation>Inserir campo QSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Line</source>
        <translation>Inserir linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Rectangle</source>
        <translation>Inserir retângulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Call</source>
        <translation>Inserir indicativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert Date</source>
        <translation>Inserir data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert GMT</source>
        <translation>Inserir GMT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Frequency</source>
        <translation>Inserir frequência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert RST</source>
        <translation>Inserir RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Mode</source>
        <translation>Inserir modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Rcvd or Not</source>
        <translation>QSL recebido ou não</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Rcvd or Not</source>
        <translation>Inserir QSL recebido ou não</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Band</source>
        <translation>Inserir banda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Name</source>
        <translation>Inserir nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QTH</source>
        <translation>Inserir QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid Square</source>
        <translation>Quadrícula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Grid Square</source>
        <translation>Inserir quadrícula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>Via do QSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Via</source>
        <translation>Inserir via do QSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field…</source>
        <translation>Outro campo do log…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field</source>
        <translation>Outro campo do log</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put any field of the log on the card</source>
        <translation>Colocar qualquer campo do log no cartão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Log Field</source>
        <translation>Inserir campo do log</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load QSOs ADIF</source>
        <translation>Carregar QSOs ADIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Load Last Log</source>
        <translation>Carregar o último log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the log loaded last time again</source>
        <translation>Carregar de novo o log carregado da última vez</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Clear QSOs</source>
        <translation>Limpar QSOs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the list of loaded QSOs; the log files stay as they are</source>
        <translation>Esvaziar a lista de QSOs carregados; os arquivos de log não são alterados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Qsos to QSLs</source>
        <translation>Imprimir QSOs em QSLs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Contact</source>
        <translation>Contato anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact before the one shown</source>
        <translation>Desenhar o cartão com o contato carregado antes do que é mostrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview with a Contact</source>
        <translation>Visualizar com um contato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with a loaded contact&apos;s values, as it would be printed; the design does not change</source>
        <translation>Desenhar os campos QSO com os valores de um contato carregado, como seria impresso; o projeto não muda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Contact</source>
        <translation>Próximo contato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact after the one shown</source>
        <translation>Desenhar o cartão com o contato carregado depois do que é mostrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Design</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with their placeholders again</source>
        <translation>Desenhar de novo os campos QSO com os seus espaços reservados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Card Size…</source>
        <translation>Tamanho do cartão…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card Size</source>
        <translation>Tamanho do cartão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and change the size of the card or label: the QSL card, a label product or a size you give</source>
        <translation>Mostrar e alterar o tamanho do cartão ou da etiqueta: o cartão QSL, um produto de etiquetas ou um tamanho informado por você</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front Side</source>
        <translation>Frente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the front of the card</source>
        <translation>Mostrar e editar a frente do cartão</translation>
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
        <translation>Mostrar e editar o verso do cartão, onde ficam os dados do contato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Back Side</source>
        <translation>Adicionar verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the card an empty back side for the contact&apos;s data</source>
        <translation>Dar ao cartão um verso vazio para os dados do contato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Back Side</source>
        <translation>Remover verso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the back side off the card, with everything on it</source>
        <translation>Tirar o verso do cartão, com tudo o que há nele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide Picture…</source>
        <translation>Imagem-guia…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+5"/>
        <source>Guide Picture</source>
        <translation>Imagem-guia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay a scan or photo of a pre-printed card under this side to design over it; it is never printed</source>
        <translation>Colocar uma digitalização ou foto de um cartão pré-impresso sob este lado para criar o projeto sobre ela; ela nunca é impressa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Guide Picture</source>
        <translation>Remover imagem-guia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the guide picture off this side</source>
        <translation>Tirar a imagem-guia deste lado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send To Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bring To Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Acima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Across</source>
        <translation>Na horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down</source>
        <translation>Na vertical</translation>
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
        <translation>Office 2007 (estilo &amp;preto)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Silver Style)</source>
        <translation>Office 2007 (estilo p&amp;rata)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Aqua Style)</source>
        <translation>Office 2007 (estilo água-&amp;marinha)</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar as informações do programa, o número da versão e os direitos autorais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Displays the Help</source>
        <translation>Mostra a Ajuda</translation>
    </message>
    <message>
        <location filename="../src/app/RibbonTables.cpp" line="-162"/>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>r</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and print the document</source>
        <translation>Visualizar e imprimir o documento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lan&amp;guage</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the program from its next start</source>
        <translation>O idioma do programa a partir da próxima inicialização</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Home</source>
        <translation>&amp;Início</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo
u</source>
        <translation>Desfazer
f</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clipboard
d</source>
        <translation>Área de Transferência
d</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>QSOs</source>
        <translation>QSOs</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Align</source>
        <translation>Alinhar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make Same Size</source>
        <translation>Igualar tamanho</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Space Evenly</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Center in Page</source>
        <translation>Centralizar na página</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Visual Style</source>
        <translation>Alterar o estilo visual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose one of the Office 2007 themes</source>
        <translation>Escolher um dos temas do Office 2007</translation>
    </message>
    <message>
        <location filename="../src/platform/Languages.cpp" line="+22"/>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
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
        <translation>QSL enviado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QSL Rcvd</source>
        <translation>QSL recebido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>Via do QSL</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <location filename="../src/document/Design.cpp" line="+202"/>
        <source>The design %1 could not be opened: %2.</source>
        <translation>Não foi possível abrir o projeto %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 could not be read: %2.</source>
        <translation>Não foi possível ler o projeto %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The design %1 is damaged: %2.</source>
        <translation>O projeto %1 está danificado: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back side</source>
        <translation>o verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the front</source>
        <translation>a imagem-guia da frente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the back</source>
        <translation>a imagem-guia do verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the design would be larger than the %1 a design can be opened at</source>
        <translation>o projeto ultrapassaria %1, o máximo com que um projeto pode ser aberto</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The design could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar o projeto como %1: %2.</translation>
    </message>
</context>
<context>
    <name>DesignClipboard</name>
    <message>
        <location filename="../src/ui/clipboard/DesignClipboard.cpp" line="+76"/>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no elements</source>
        <translation>nenhum elemento</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+22"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The clipboard&apos;s card elements could not be read (%1); nothing was pasted.</source>
        <translation>Não foi possível ler os elementos de cartão da área de transferência (%1); nada foi colado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The clipboard holds nothing that can go on a card.</source>
        <translation>A área de transferência não contém nada que possa ir em um cartão.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture on the clipboard could not be read; nothing was pasted.</source>
        <translation>Não foi possível ler a imagem da área de transferência; nada foi colado.</translation>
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
        <translation>não é um arquivo de projeto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a face block of %1 bytes, not %2</source>
        <translation>um bloco de tamanho de %1 bytes, não de %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a face of %1 × %2 mm, outside %3</source>
        <translation>um tamanho de %1 × %2 mm, fora do intervalo %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Opacity %1 is not from %2 to %3 percent</source>
        <translation>A opacidade %1 não está entre %2 e %3 por cento</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A second guide picture</source>
        <translation>Uma segunda imagem-guia</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>a second face block</source>
        <translation>um segundo bloco de tamanho</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second back side</source>
        <translation>Um segundo verso</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Element count %1 is more than the file can hold</source>
        <translation>O número de elementos, %1, é maior do que o arquivo pode conter</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <location filename="../src/ui/files/DesignFiles.cpp" line="+18"/>
        <source>MEVQSL (*.mevqsl);;All Files (*)</source>
        <translation>MEVQSL (*.mevqsl);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;JPEG Images (*.jpg);;PNG files (*.png)</source>
        <translation>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;Imagens JPEG (*.jpg);;Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure ?</source>
        <translation>Tem certeza?</translation>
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
        <translation>Uma parte de %1 não pôde ser lida e foi omitida:

%2

O restante é aberto como um novo projeto sem nome, e o arquivo fica como está, a menos que você salve por cima dele.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The design %1 is open, but 1 picture in it is not shown: %2.</source>
        <translation>O projeto %1 está aberto, mas 1 imagem dele não é mostrada: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 is open, but %2 pictures in it are not shown:
%3.</source>
        <translation>O projeto %1 está aberto, mas %2 imagens dele não são mostradas:
%3.</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image Saved.</source>
        <translation>Imagem salva.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Insert Picture</source>
        <translation>Inserir imagem</translation>
    </message>
</context>
<context>
    <name>DesignGuard</name>
    <message>
        <location filename="../src/ui/recovery/DesignGuard.cpp" line="+25"/>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (damaged: %1)</source>
        <translation> (danificada: %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Recovery copies cannot be written in %1: %2.</source>
        <translation>Não é possível gravar cópias de recuperação em %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The recovery copies cannot be offered: %1.</source>
        <translation>Não é possível oferecer as cópias de recuperação: %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 closed before 1 design was saved.</source>
        <translation>%1 foi fechado antes de 1 projeto ser salvo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed before %2 designs were saved.</source>
        <translation>%1 foi fechado antes de %2 projetos serem salvos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recover opens the newest one that can be read; the others wait in File &gt; Recovery Copies.</source>
        <translation>Recuperar abre a mais recente que puder ser lida; as outras aguardam em Arquivo &gt; Cópias de recuperação.</translation>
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
        <translation>Decidir mais &amp;tarde</translation>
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
        <translation>Não é possível recuperar %1: %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Part of %1 could not be read and was left out:

%2</source>
        <translation>Uma parte de %1 não pôde ser lida e foi omitida:

%2</translation>
    </message>
</context>
<context>
    <name>DesignSide</name>
    <message>
        <location filename="../src/document/DesignSide.cpp" line="+7"/>
        <source>Front</source>
        <translation>Frente</translation>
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
        <translation>%1 foi removido por outro programa. O cartão continua aberto; Salvar o grava de novo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload?</source>
        <translation>%1 foi alterado por outro programa. Recarregar?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload and lose your changes, or keep yours?</source>
        <translation>%1 foi alterado por outro programa. Recarregar e perder as suas alterações ou manter as suas?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Manter as minhas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 was changed by another program since you opened it. Replace it with your design?</source>
        <translation>%1 foi alterado por outro programa desde que você o abriu. Substituí-lo pelo seu projeto?</translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <location filename="../src/app/DocumentsFolder.cpp" line="+66"/>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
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
        <translation>nenhuma imagem que este programa possa mostrar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture too large (%1 x %2 pixels, more than %3 megapixels)</source>
        <translation>imagem grande demais (%1 x %2 pixels, mais de %3 megapixels)</translation>
    </message>
</context>
<context>
    <name>ExportPicturesCommand</name>
    <message>
        <location filename="../src/ui/export/ExportPicturesCommand.cpp" line="+55"/>
        <source>Replace 1 existing picture?</source>
        <translation>Substituir 1 imagem existente?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace %1 existing pictures?</source>
        <translation>Substituir %1 imagens existentes?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 already has pictures of these names.</source>
        <translation>A pasta %1 já tem imagens com estes nomes.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exporting picture %1 of %2</source>
        <translation>Exportando a imagem %1 de %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 picture written into the folder
%1</source>
        <translation>1 imagem gravada na pasta
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pictures written into the folder
%2</source>
        <translation>%1 imagens gravadas na pasta
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export cancelled: %1</source>
        <translation>Exportação cancelada: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 could not be opened: the desktop has no program for folders.</source>
        <translation>Não foi possível abrir a pasta %1: a área de trabalho não tem um programa para pastas.</translation>
    </message>
</context>
<context>
    <name>FaceCommands</name>
    <message>
        <location filename="../src/ui/face/FaceCommands.cpp" line="+36"/>
        <source>Card Size</source>
        <translation>Tamanho do cartão</translation>
    </message>
</context>
<context>
    <name>FaceDialog</name>
    <message>
        <location filename="../src/ui/face/FaceDialog.cpp" line="+28"/>
        <source>%1 (%2, a roll)</source>
        <translation>%1 (%2, em rolo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2, %3 on %4)</source>
        <translation>%1 (%2, %3 em %4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Label</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card Size</source>
        <translation>Tamanho do cartão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;QSL card, %1</source>
        <translation>O cartão &amp;QSL, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A &amp;label or a size of its own:</source>
        <translation>Uma &amp;etiqueta ou um tamanho próprio:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>L7163, Avery 5163, DK-11209…</source>
        <translation>Ex.: L7163, Avery 5163, DK-11209…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find a label product:</source>
        <translation>&amp;Procurar um produto de etiquetas:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label products</source>
        <translation>Produtos de etiquetas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Width:</source>
        <translation>&amp;Largura:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Height:</source>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;urn</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap the width and the height: a label stuck on upright</source>
        <translation>Trocar a largura pela altura: uma etiqueta colada na vertical</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>A card or label is %1.</source>
        <translation>Tamanho permitido de um cartão ou etiqueta: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 by %2 pixels on the canvas at zoom 1; printed at %3.</source>
        <translation>%1 × %2 pixels na tela com zoom 1; tamanho impresso: %3.</translation>
    </message>
</context>
<context>
    <name>GridControl</name>
    <message>
        <location filename="../src/fields/GridControl.cpp" line="+156"/>
        <source>Grid column count %1 does not fit in the file</source>
        <translation>O número de colunas da tabela, %1, não cabe no arquivo</translation>
    </message>
</context>
<context>
    <name>GuidePictureDialog</name>
    <message>
        <location filename="../src/props/GuidePictureDialog.cpp" line="+29"/>
        <location line="+63"/>
        <source>Guide Picture</source>
        <translation>Imagem-guia</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>A scan or photo of a pre-printed card or label, stretched to its size and shown under this side&apos;s elements while you design. It is never printed or exported.</source>
        <translation>Uma digitalização ou foto de um cartão ou etiqueta pré-impressos, ajustada ao seu tamanho e mostrada sob os elementos deste lado enquanto você cria o projeto. Ela nunca é impressa nem exportada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose &amp;Picture…</source>
        <translation>Escolher &amp;imagem…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Op&amp;acity:</source>
        <translation>O&amp;pacidade:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the side&apos;s guide picture</source>
        <translation>a imagem-guia do lado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>nenhuma</translation>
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
        <translation>Tamanho de imagem negativo: %1</translation>
    </message>
</context>
<context>
    <name>InsertField</name>
    <message>
        <location filename="../src/props/InsertField.cpp" line="+6"/>
        <source>&amp;Insert Field…</source>
        <translation>&amp;Inserir campo…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts a field of the log into the text, in braces: each card shows the contact&apos;s value there, and a line whose fields are all empty is left out.</source>
        <translation>Coloca um campo do log no texto, entre chaves: cada cartão mostra ali o valor do contato, e uma linha cujos campos estejam todos vazios é omitida.</translation>
    </message>
    <message>
        <location filename="../src/props/InsertField.h" line="+35"/>
        <source>Insert &amp;Field…</source>
        <translation>Inserir ca&amp;mpo…</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <location filename="../src/platform/Result.cpp" line="+16"/>
        <source>%1 at byte %2</source>
        <translation>%1 no byte %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>too large (more than %1)</source>
        <translation>grande demais (mais de %1)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>LabelTemplates</name>
    <message>
        <location filename="../src/print/LabelTemplates.cpp" line="+132"/>
        <source>%1 has no %2</source>
        <translation>%1 não tem %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&apos;s %2 &quot;%3&quot; is no length</source>
        <translation>o valor %2 “%3” de %1 não é um comprimento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1&apos;s %2 of %3 mm is %4 %5 mm and at most %6 mm</source>
        <translation>o valor %2 de %1, de %3 mm, deve ser %4 %5 mm e no máximo %6 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>above</source>
        <translation>maior que</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at least</source>
        <translation>pelo menos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1&apos;s %2 is a whole number from 1 to %3</source>
        <translation>o valor %2 de %1 deve ser um número inteiro de 1 a %3</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+2"/>
        <source>the page</source>
        <translation>a página</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its paper &quot;%1&quot; is none that gLabels names</source>
        <translation>o seu papel “%1” não é nenhum dos que o gLabels nomeia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the label</source>
        <translation>a etiqueta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a layout</source>
        <translation>um layout</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its layouts hold more than the %1 labels a page may have</source>
        <translation>os seus layouts contêm mais do que as %1 etiquetas que uma página pode ter</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no layout of labels</source>
        <translation>não tem nenhum layout de etiquetas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>A mídia “%1”: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the template of line %1 has no brand and part</source>
        <translation>o modelo da linha %1 não tem marca e referência</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>its labels are of more than one shape</source>
        <translation>as suas etiquetas têm mais de uma forma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its labels are %1, not rectangular</source>
        <translation>as suas etiquetas são %1, não retangulares</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no label</source>
        <translation>não tem nenhuma etiqueta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 layouts do not make one grid of labels</source>
        <translation>os seus %1 layouts não formam uma única grade de etiquetas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its labels of %1 are smaller than any design</source>
        <translation>as suas etiquetas de %1 são menores que qualquer projeto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1: it declares a document type, which a label database has no need of</source>
        <translation>linha %1: declara um tipo de documento, do qual um banco de dados de etiquetas não precisa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: it refers to the entity &quot;%2&quot;, which is not known</source>
        <translation>linha %1: faz referência à entidade “%2”, que não é conhecida</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is no gLabels template file: it starts with &lt;%1&gt;</source>
        <translation>não é um arquivo de modelos do gLabels: começa com &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds no XML</source>
        <translation>não contém XML</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: not read: %2</source>
        <translation>%1: não lido: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is the same as %1 %2, which is no product</source>
        <translation>é igual a %1 %2, que não é nenhum produto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its equivalents lead round in a circle</source>
        <translation>as suas equivalências formam um círculo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its chain of equivalents is longer than %1</source>
        <translation>a sua cadeia de equivalências é mais longa que %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 left out: %3%4</source>
        <translation>%1: %2 omitido(s): %3%4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 template</source>
        <translation>1 modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 templates</source>
        <translation>%1 modelos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (and %1 more)</source>
        <translation> (e mais %1)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the label database: %1</source>
        <translation>o banco de dados de etiquetas: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 (and %n more files with problems)</source>
        <translation>
            <numerusform>%1 (e mais %n arquivo com problemas)</numerusform>
            <numerusform>%1 (e mais %n arquivos com problemas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFieldDialog</name>
    <message>
        <location filename="../src/props/LogFieldDialog.cpp" line="+16"/>
        <source>Log Field</source>
        <translation>Campo do log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The &amp;field of the log the card shows:</source>
        <translation>O ca&amp;mpo do log que o cartão mostra:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search</source>
        <translation>Pesquisar</translation>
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
        <translation>Não foi possível iniciar o PDF.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The page could not be started.</source>
        <translation>Não foi possível iniciar a página.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <location filename="../src/export/PictureBatch.cpp" line="+104"/>
        <source>The design could not be copied for drawing.</source>
        <translation>Não foi possível copiar o projeto para desenhá-lo.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The picture %1 could not be written: %2.</source>
        <translation>Não foi possível gravar a imagem %1: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a file, not a folder</source>
        <translation>%1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system refused it</source>
        <translation>o sistema recusou</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The resolution is %1 to %2 dpi.</source>
        <translation>A resolução deve ser de %1 a %2 dpi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to export.</source>
        <translation>O projeto não tem verso para exportar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the folder for the pictures.</source>
        <translation>Escolha a pasta para as imagens.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be made: %2.</source>
        <translation>Não foi possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures cannot be written in the folder %1: %2.</source>
        <translation>Não é possível gravar imagens na pasta %1: %2.</translation>
    </message>
</context>
<context>
    <name>PictureExportDialog</name>
    <message>
        <location filename="../src/ui/export/PictureExportDialog.cpp" line="+35"/>
        <source>Export Pictures</source>
        <translation>Exportar imagens</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Folder:</source>
        <translation>P&amp;asta:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG picture (*.jpg)</source>
        <translation>Imagem JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;ormat:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 dpi (%2 by %3 pixels)</source>
        <translation>%1 dpi (%2 × %3 pixels)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Resolution:</source>
        <translation>&amp;Resolução:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Qualidade JPEG:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG with a &amp;transparent background</source>
        <translation>PNG com fundo &amp;transparente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two files, …_front and …_back</source>
        <translation>Dois arquivos, …_front e …_back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture, the sides side by side</source>
        <translation>Uma imagem, com os lados um ao lado do outro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both sides as</source>
        <translation>Os dois lados como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture of both sides, the back to the right of the front, is one attachment for an e-mail</source>
        <translation>Uma imagem dos dois lados, com o verso à direita da frente, é um único anexo para um e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Si&amp;des:</source>
        <translation>&amp;Lados:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text and log fields in braces, such as {CALL}, {QSO_DATE}, {BAND}, {MODE} or any other field of the log</source>
        <translation>Texto e campos do log entre chaves, como {CALL}, {QSO_DATE}, {BAND}, {MODE} ou qualquer outro campo do log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File &amp;names:</source>
        <translation>&amp;Nomes dos arquivos:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Example:</source>
        <translation>Exemplo:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent &amp;via:</source>
        <translation>Enviado p&amp;or:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Folder for the Pictures</source>
        <translation>Pasta para as imagens</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No contact has the field %1: that part of every name stays empty.</source>
        <translation>Nenhum contato tem o campo %1: essa parte de todos os nomes fica vazia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No contact has the fields %1: those parts of every name stay empty.</source>
        <translation>Nenhum contato tem os campos %1: essas partes de todos os nomes ficam vazias.</translation>
    </message>
</context>
<context>
    <name>PictureNamePattern</name>
    <message>
        <location filename="../src/export/PictureNames.cpp" line="+39"/>
        <source>The name pattern has a } without its {.</source>
        <translation>O padrão de nomes tem uma } sem a sua {.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern has a { without its }.</source>
        <translation>O padrão de nomes tem uma { sem a sua }.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name pattern has {} without a field name in it.</source>
        <translation>O padrão de nomes tem {} sem um nome de campo dentro.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern names no log field: put one in braces, such as {CALL}.</source>
        <translation>O padrão de nomes não indica nenhum campo do log: coloque um entre chaves, como {CALL}.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <location filename="../src/ui/printing/PrintCommands.cpp" line="+35"/>
        <source>direct</source>
        <translation>direto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>via the QSL manager</source>
        <translation>via QSL manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>electronically</source>
        <translation>eletronicamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>via the bureau</source>
        <translation>via bureau</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No QSOs to Print!</source>
        <translation>Não há QSOs para imprimir!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your own card stocks could not be read, so only the built-in ones are offered.
%1</source>
        <translation>Não foi possível ler as suas próprias mídias de cartões, então só as incluídas no programa são oferecidas.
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
        <translation>A imagem de 1 contato foi exportada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 contacts were exported.</source>
        <translation>As imagens de %1 contatos foram exportadas.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No QSOs are checked to print.</source>
        <translation>Nenhum QSO está marcado para impressão.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The card of 1 contact was printed.</source>
        <translation>O cartão de 1 contato foi impresso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cards of %1 contacts were printed.</source>
        <translation>Os cartões de %1 contatos foram impressos.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Quick Print: %1 blank cards printed to %2</source>
        <translation>Impressão rápida: %1 cartões em branco impressos em %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No printer is available.
Install a printer, or choose Print and print into a PDF file.</source>
        <translation>Nenhuma impressora disponível.
Instale uma impressora ou escolha Imprimir e imprima em um arquivo PDF.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Turn the printed sheets over and put them back in the tray, then press Continue</source>
        <translation>Vire as folhas impressas e coloque-as de volta na bandeja; depois clique em Continuar</translation>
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
        <translation>Imprimindo o cartão %1 de %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1

Write these contacts to a new ADIF file marked as sent (QSL_SENT Y, sent today %2), for your logger to import?</source>
        <translation>%1

Gravar estes contatos em um novo arquivo ADIF, marcados como enviados (QSL_SENT Y, enviados hoje %2), para o seu programa de log importar?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Printed QSOs as Sent</source>
        <translation>Salvar os QSOs impressos como enviados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.ADI);;All Files (*)</source>
        <translation>ADIF (*.adi *.ADI);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a log the contacts were loaded from, and a loaded log is never changed.
Choose a new file for the contacts marked as sent.</source>
        <translation>%1 é um log do qual os contatos foram carregados, e um log carregado nunca é alterado.
Escolha um novo arquivo para os contatos marcados como enviados.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written, and no contact was marked as sent.
%2</source>
        <translation>Não foi possível gravar %1, e nenhum contato foi marcado como enviado.
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 contacts marked as sent in %2</source>
        <translation>%1 contatos marcados como enviados em %2</translation>
    </message>
</context>
<context>
    <name>PrintRunDialog</name>
    <message>
        <location filename="../src/ui/printrun/PrintRunDialog.cpp" line="+88"/>
        <source>Print QSOs to QSLs</source>
        <translation>Imprimir QSOs em QSLs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Pictures…</source>
        <translation>E&amp;xportar imagens…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A picture file of every card, for e-mail and electronic QSL services</source>
        <translation>Um arquivo de imagem de cada cartão, para e-mail e serviços de QSL eletrônico</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet &amp;sent</source>
        <translation>Ainda não &amp;enviados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only contacts whose QSL_SENT is not Y</source>
        <translation>Só os contatos cujo QSL_SENT não é Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Call contains</source>
        <translation>O indicativo contém</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ca&amp;ll:</source>
        <translation>I&amp;ndicativo:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>As in the log</source>
        <translation>Como no log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By call sign</source>
        <translation>Por indicativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order</source>
        <translation>Ordem do bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order: by the call sign&apos;s prefix, then call, then date; a card whose QSL_VIA names a QSL manager goes by the manager&apos;s call</source>
        <translation>Ordem do bureau: pelo prefixo do indicativo, depois pelo indicativo e depois pela data; um cartão cujo QSL_VIA indica um QSL manager segue o indicativo do manager</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Order:</source>
        <translation>&amp;Ordem:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check All Sho&amp;wn</source>
        <translation>Marcar todos os &amp;visíveis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;None</source>
        <translation>Desmarcar &amp;todos</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The card stock: the paper and where its cards lie</source>
        <translation>A mídia: o papel e onde ficam os seus cartões</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search: 7160, Avery 51</source>
        <translation>Pesquisar: 7160, Avery 51</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The card stocks and label products whose names hold every word typed here</source>
        <translation>As mídias e os produtos de etiquetas cujos nomes contêm todas as palavras digitadas aqui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search stocks</source>
        <translation>Pesquisar mídias</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On a sheet whose first cards were used: the cards count row by row from the top left, so on four cards 1 left top, 2 right top, 3 left bottom, 4 right bottom</source>
        <translation>Em uma folha cujos primeiros cartões já foram usados: os cartões são contados linha por linha a partir do canto superior esquerdo; com quatro cartões, 1 em cima à esquerda, 2 em cima à direita, 3 embaixo à esquerda, 4 embaixo à direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First card at pos&amp;ition</source>
        <translation>Primeiro cartão na po&amp;sição</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;tock:</source>
        <translation>&amp;Mídia:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fit cards in the printable &amp;area</source>
        <translation>&amp;Ajustar os cartões à área imprimível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cells that reach the paper&apos;s edge, where most printers cannot print: every card of the page is made smaller by the same factor until all lie within the printable area. Off, cards keep their full size and what falls into the border is lost.</source>
        <translation>Células que chegam à borda do papel, onde a maioria das impressoras não consegue imprimir: todos os cartões da página são reduzidos na mesma proporção até que todos fiquem dentro da área imprimível. Desativado, os cartões mantêm o tamanho real e o que cai na margem é perdido.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>(the design shows %1 contacts a card)</source>
        <translation>(o projeto mostra %1 contatos por cartão)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(the design shows one contact a card: give QSO fields contact rows 2 and up)</source>
        <translation>(o projeto mostra um contato por cartão: atribua aos campos QSO as linhas de contato 2 e seguintes)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Fill the rest of the last sheet with &amp;blank cards</source>
        <translation>Preencher o resto da última &amp;folha com cartões em branco</translation>
    </message>
    <message>
        <location line="-225"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Group contacts per card, at &amp;most</source>
        <translation>&amp;Juntar contatos por cartão, no máximo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Off: the last sheet gets only the cards of the contacts, and its unused cards can be printed later</source>
        <translation>Desativado: a última folha recebe só os cartões dos contatos, e os cartões não usados dela podem ser impressos depois</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;right</source>
        <translation>di&amp;reita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;down</source>
        <translation>a&amp;baixo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Printer offsets:</source>
        <translation>Deslocamento da impressora:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sent &amp;via:</source>
        <translation>Enviado &amp;por:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both sides</source>
        <translation>Frente e verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back: only the backs, printed onto cards whose fronts came printed, put into the printer back side up</source>
        <translation>Verso: só os versos, impressos em cartões cuja frente já veio impressa, colocados na impressora com o verso para cima</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sid&amp;es:</source>
        <translation>&amp;Quais lados:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Printer prints both sides</source>
        <translation>A impressora imprime frente e verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One side at a time</source>
        <translation>Um lado de cada vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One side at a time: all fronts print first; then you put the printed sheets back in the tray, turned over, for the backs</source>
        <translation>Um lado de cada vez: primeiro são impressas todas as frentes; depois você coloca as folhas impressas de volta na bandeja, viradas, para os versos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flip on the long edge</source>
        <translation>Virar pela borda longa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip on the short edge</source>
        <translation>Virar pela borda curta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The edge the printer turns its sheets over about</source>
        <translation>A borda pela qual a impressora vira as folhas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The edge the printer turns each sheet over about, unless its own print dialog chooses the other</source>
        <translation>A borda pela qual a impressora vira cada folha, a menos que o próprio diálogo de impressão dela escolha a outra</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer puts sheets face down</source>
        <translation>A impressora entrega as folhas com a face para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer puts sheets face up</source>
        <translation>A impressora entrega as folhas com a face para cima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the printed sheets come out</source>
        <translation>Como as folhas impressas saem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the order of the backs, so that each prints behind its front when the pile goes back into the tray as it came out, turned over</source>
        <translation>Define a ordem dos versos, para que cada um seja impresso atrás da sua frente quando a pilha volta à bandeja como saiu, virada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bot&amp;h sides:</source>
        <translation>D&amp;upla face:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back offset right</source>
        <translation>Deslocamento do verso para a direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back offset down</source>
        <translation>Deslocamento do verso para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far the printer places the backs off their fronts, as seen on the back: the calibration page of a run of both sides shows it</source>
        <translation>Quanto a impressora desloca os versos em relação às frentes, visto pelo verso: a página de calibração de uma impressão frente e verso mostra isso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bac&amp;k offsets:</source>
        <translation>Des&amp;locamento do verso:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>abaixo</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Edit stocks…</source>
        <translation>Editar mídias…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stock is named like &quot;%1&quot;.</source>
        <translation>Nenhuma mídia tem um nome como “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No stock found for this design:</source>
        <translation>Nenhuma mídia encontrada para este projeto:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Your stocks are saved in %1.
The file that could not be read is kept as %2.</source>
        <translation>As suas mídias são salvas em %1.
O arquivo que não pôde ser lido é mantido como %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stocks could not be saved in %1.
%2</source>
        <translation>Não foi possível salvar as mídias em %1.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 cannot take this paper (%2).</source>
        <translation>A impressora %1 não aceita este papel (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer %1 cannot print both sides of a sheet: choose &quot;One side at a time&quot;.</source>
        <translation>A impressora %1 não consegue imprimir os dois lados de uma folha: escolha “Um lado de cada vez”.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To fit the printable area: cards at %1 %.</source>
        <translation>Para caber na área imprimível: cartões a %1 %.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards at full size: what lies in the printer&apos;s border is lost.</source>
        <translation>Cartões em tamanho real: o que fica na margem da impressora é perdido.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>1 sheet, both sides</source>
        <translation>1 folha, frente e verso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 sheets, both sides</source>
        <translation>%1 folhas, frente e verso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 contacts shown; none checked: nothing to print.</source>
        <translation>%1 de %2 contatos mostrados; nenhum marcado: nada para imprimir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 contacts shown, %3 checked: %4 on %5.</source>
        <translation>%1 de %2 contatos mostrados, %3 marcados: %4 em %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 card</source>
        <translation>1 cartão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards</source>
        <translation>%1 cartões</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Print Calibration Pa&amp;ge...</source>
        <translation>Imprimir pá&amp;gina de calibração...</translation>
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
        <translation>Configurar impressão</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF file, named when printing</source>
        <translation>Arquivo PDF (o nome é escolhido ao imprimir)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Impressora:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer is installed: print into a PDF file from the Print dialog.</source>
        <translation>Nenhuma impressora instalada: imprima em um arquivo PDF pela caixa de diálogo Imprimir.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por&amp;trait</source>
        <translation>&amp;Retrato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Landscape</source>
        <translation>&amp;Paisagem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orientation:</source>
        <translation>Orientação:</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <location filename="../src/ui/printing/PrinterOutput.cpp" line="+63"/>
        <source>The printer %1 prints on one side of a sheet only: print the run one side at a time.</source>
        <translation>A impressora %1 só imprime em um lado da folha: imprima os cartões um lado de cada vez.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The printer %1 did not accept the job.</source>
        <translation>A impressora %1 não aceitou o trabalho.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 did not take the page.</source>
        <translation>A impressora %1 não aceitou a página.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer %1 did not complete the job.</source>
        <translation>A impressora %1 não concluiu o trabalho.</translation>
    </message>
</context>
<context>
    <name>PropBorder</name>
    <message>
        <location filename="../src/props/PropBorder.cpp" line="+23"/>
        <source>&amp;No Border</source>
        <translation>Sem &amp;borda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round&amp;Rect</source>
        <translation>&amp;Arredondada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;SingleLine</source>
        <translation>Linha &amp;simples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Double Line</source>
        <translation>Linha &amp;dupla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;unken</source>
        <translation>&amp;Rebaixada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;aised</source>
        <translation>Ele&amp;vada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Border</source>
        <translation>Borda</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line S&amp;ize</source>
        <translation>&amp;Espessura da linha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Color</source>
        <translation>Cor da &amp;linha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fill Color</source>
        <translation>Cor de &amp;preenchimento</translation>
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
        <translation>Campo de tabela</translation>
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
        <translation>Imagens (*.bmp *.jpg *.gif *.png);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image Path</source>
        <translation>Caminho da &amp;imagem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Original &amp;Size</source>
        <translation>&amp;Tamanho original</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set As &amp;Background</source>
        <translation>Usar como &amp;fundo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Monochrome</source>
        <translation>&amp;Monocromático</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FileName is Required!</source>
        <translation>O nome do arquivo é obrigatório!</translation>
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
        <translation>&amp;Transparência (opaco=255)</translation>
    </message>
</context>
<context>
    <name>PropertiesOutlinedText</name>
    <message>
        <location filename="../src/props/PropertiesOutlinedText.cpp" line="+31"/>
        <source>Text Glow</source>
        <translation>Brilho do texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Outline</source>
        <translation>Contorno simples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Outline</source>
        <translation>Contorno duplo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gradient Outline</source>
        <translation>Contorno em degradê</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Outline</source>
        <translation>Sem contorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Just Outline</source>
        <translation>Só contorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Text Glow</source>
        <translation>Brilho duplo do texto</translation>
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
        <translation>&amp;Efeito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Fonte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text Co&amp;lor</source>
        <translation>Co&amp;r do texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Color&amp;2</source>
        <translation>Cor do texto &amp;2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Color</source>
        <translation>Cor de fun&amp;do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Fill</source>
        <translation>Sem preenchimento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outline Color&amp;1</source>
        <translation>Contorno &amp;1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> T&amp;hickness</source>
        <translation> E&amp;spessura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O&amp;utline Color2</source>
        <translation>Co&amp;ntorno 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thic&amp;kness</source>
        <translation> Es&amp;pessura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Shadow Color</source>
        <translation>So&amp;mbra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thick&amp;ness</source>
        <translation> Espess&amp;ura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;X</source>
        <translation>Deslocar &amp;X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;Y</source>
        <translation>Deslocar &amp;Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable Sha&amp;dow</source>
        <translation>Ati&amp;var sombra</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diffused Shado&amp;w</source>
        <translation>Som&amp;bra difusa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ext&amp;ruded Text</source>
        <translation>Texto extrud&amp;ado</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <location filename="../src/props/PropertySheet.cpp" line="+21"/>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/platform/DialogPrompts.cpp" line="+47"/>
        <source>Open &amp;Folder</source>
        <translation>Abrir &amp;pasta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Não foi possível abrir a imagem %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Não foi possível ler a imagem %1: %2.</translation>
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
        <translation>A mídia “%1” é para papel %2; no papel de %3 da impressora os seus cartões seriam cortados.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer reports a page without size.</source>
        <translation>A impressora informa uma página sem tamanho.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards of the stock &quot;%1&quot; lie outside the printer&apos;s printable area.</source>
        <translation>Os cartões da mídia “%1” ficam fora da área imprimível da impressora.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cards of the stock &quot;%1&quot; do not fit in the printer&apos;s printable area of %2 and would be cut off.</source>
        <translation>Os cartões da mídia “%1” não cabem na área imprimível de %2 da impressora e seriam cortados.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The print job could not be started.</source>
        <translation>Não foi possível iniciar o trabalho de impressão.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to print.</source>
        <translation>O projeto não tem verso para imprimir.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>A impressão falhou na página %1 de %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>A impressão falhou: não foi possível concluir o documento.</translation>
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
        <translation>Direto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation>QSL manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electronic</source>
        <translation>Meio eletrônico</translation>
    </message>
</context>
<context>
    <name>Qsos</name>
    <message>
        <location filename="../src/qso/Qsos.cpp" line="+330"/>
        <source>cannot be opened for reading</source>
        <translation>não pode ser aberto para leitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an ADIF log (no &lt;EOH&gt; and no field)</source>
        <translation>não é um log ADIF (sem &lt;EOH&gt; e sem nenhum campo)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot load record %1 of this ADIF file: its QSO_DATE &quot;%2&quot; has month %3, and months run from 01 to 12.
QSOs loaded from this file before it: %4.</source>
        <translation>Não é possível carregar o registro %1 deste arquivo ADIF: o seu QSO_DATE “%2” tem o mês %3, e os meses vão de 01 a 12.
QSOs carregados deste arquivo antes dele: %4.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopiesDialog</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryCopiesDialog.cpp" line="+19"/>
        <source>Recovery Copies</source>
        <translation>Cópias de recuperação</translation>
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
        <translation>&amp;Gravar uma cópia de recuperação das alterações não salvas no máximo a cada:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Designs that were not saved when %1 closed:</source>
        <translation>&amp;Projetos que não foram salvos quando %1 foi fechado:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;iscard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>RecoveryIndex</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryIndex.cpp" line="+74"/>
        <source>no index of recovery copies</source>
        <translation>não há índice de cópias de recuperação</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryStore.cpp" line="+41"/>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>another program holds the folder</source>
        <translation>outro programa está usando a pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder cannot be written</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the copy is no longer there</source>
        <translation>a cópia não está mais lá</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another copy of the program has recovered it already</source>
        <translation>outra instância do programa já a recuperou</translation>
    </message>
</context>
<context>
    <name>SentViaBox</name>
    <message>
        <location filename="../src/ui/sentvia/SentViaBox.cpp" line="+11"/>
        <source>How the cards went out, for the log of sent cards (QSL_SENT_VIA)</source>
        <translation>Como os cartões foram enviados, para o log de cartões enviados (QSL_SENT_VIA)</translation>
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
        <translation>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of these contacts are already loaded.</source>
        <translation>%1 destes contatos já estão carregados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Them Again</source>
        <translation>&amp;Adicionar de novo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Skip Them</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>QSOs cleared.</source>
        <translation>Lista de QSOs limpa.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/platform/SettingsFile.cpp" line="+19"/>
        <source>the settings file %1 cannot be written</source>
        <translation>não é possível gravar o arquivo de configurações %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your settings could not be kept: %1.</source>
        <translation>Não foi possível manter as suas configurações: %1.</translation>
    </message>
</context>
<context>
    <name>StationDetails</name>
    <message>
        <location filename="../src/qso/StationDetails.cpp" line="+118"/>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is larger than %1 KB, too large for a station&apos;s details</source>
        <translation>tem mais de %1 KB, grande demais para os dados de uma estação</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a station file (not text)</source>
        <translation>não é um arquivo de estação (não é texto)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a station file (not an INI file)</source>
        <translation>não é um arquivo de estação (não é um arquivo INI)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no [%1] group</source>
        <translation>não há grupo [%1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its [%1] group holds none of the keys %2</source>
        <translation>o seu grupo [%1] não contém nenhuma das chaves %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its call sign has %1 characters, and a call sign has at most %2</source>
        <translation>o seu indicativo tem %1 caracteres, e um indicativo tem no máximo %2</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <location filename="../src/ui/templates/StationDialog.cpp" line="+14"/>
        <source>My Station</source>
        <translation>Minha estação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cards show these where the log has no value of its own, and a card made from a template shows your call sign.</source>
        <translation>Os cartões mostram estes dados onde o log não tem um valor próprio, e um cartão feito a partir de um modelo mostra o seu indicativo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The log field %1</source>
        <translation>O campo do log %1</translation>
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
        <translation>Mídias de cartões</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your stocks:</source>
        <translation>Suas mídias:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New &amp;from</source>
        <translation>Nova &amp;a partir de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new stock of your own, a copy of the stock chosen above</source>
        <translation>Uma nova mídia sua, cópia da mídia escolhida acima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Other size</source>
        <translation>Outro tamanho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Landscape</source>
        <translation>Paisa&amp;gem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page size:</source>
        <translation>Tamanho da página:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;ell size:</source>
        <translation>&amp;Tamanho da célula:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Col&amp;umns, rows:</source>
        <translation>Col&amp;unas, linhas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Margins left, top:</source>
        <translation>&amp;Margens esquerda, superior:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From one cell&apos;s left edge to the next one&apos;s</source>
        <translation>Da borda esquerda de uma célula à da seguinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From one cell&apos;s top edge to the next one&apos;s</source>
        <translation>Da borda superior de uma célula à da seguinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;itch across, down:</source>
        <translation>Pa&amp;sso horizontal, vertical:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card is &amp;turned in its cell</source>
        <translation>O cartão está gi&amp;rado na célula</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only cards on loose paper are printed smaller to stay within the printable area: perforated cards and labels are where they are and always print at full size</source>
        <translation>Só os cartões em papel avulso são impressos menores para ficar dentro da área imprimível: cartões picotados e etiquetas ficam onde estão e sempre são impressos em tamanho real</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Kind:</source>
        <translation>T&amp;ipo:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Another stock is named &quot;%1&quot; already.</source>
        <translation>Já existe outra mídia chamada “%1”.</translation>
    </message>
</context>
<context>
    <name>StockFit</name>
    <message>
        <location filename="../src/print/StockFit.cpp" line="+119"/>
        <source>%1: its labels are %2, the design is %3.</source>
        <translation>%1: as suas etiquetas medem %2, e o projeto, %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>A mídia “%1”: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells are wider than high, so the card must not be turned in them.</source>
        <translation>as células são mais largas que altas, então o cartão não deve ficar girado nelas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cells are higher than wide, so the card must lie turned in them.</source>
        <translation>as células são mais altas que largas, então o cartão deve ficar girado nelas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its cells are %1, the design is %2.</source>
        <translation>as suas células medem %1, e o projeto, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cells of %1 would stretch the card out of its proportions of %2 by %3; a cell %4 mm long is %5 mm wide.</source>
        <translation>células de %1 deformariam o cartão, cujas proporções são de %2 por %3; a uma célula de %4 mm de comprimento correspondem %5 mm de largura.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cell %1 by %2 mm</source>
        <translation>%2 mm da célula %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells %1 by %2 mm</source>
        <translation>%2 mm das células %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed at 100 %, never smaller: the printer&apos;s border cuts %1.</source>
        <translation>Impressos a 100 %, nunca menores: a margem da impressora corta %1.</translation>
    </message>
</context>
<context>
    <name>StockSearch</name>
    <message>
        <location filename="../src/print/StockSearch.cpp" line="+60"/>
        <source>%1: not offered, %2.</source>
        <translation>%1: não oferecido, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>And 1 more.</source>
        <translation>E mais 1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And %1 more.</source>
        <translation>E mais %1.</translation>
    </message>
</context>
<context>
    <name>TemplateCommands</name>
    <message>
        <location filename="../src/ui/templates/TemplateCommands.cpp" line="+29"/>
        <source>Templates left out, they cannot be read: %1</source>
        <translation>Modelos omitidos porque não podem ser lidos: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Part of the template %1 could not be read and was left out:

%2</source>
        <translation>Uma parte do modelo %1 não pôde ser lida e foi omitida:

%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is a template named %1 already. Replace it?</source>
        <translation>Já existe um modelo chamado %1. Substituí-lo?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saved as the template %1</source>
        <translation>Salvo como o modelo %1</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <location filename="../src/ui/templates/TemplateGallery.cpp" line="+44"/>
        <source>New from Template</source>
        <translation>Novo a partir de modelo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;ards</source>
        <translation>C&amp;artões</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card lan&amp;guage:</source>
        <translation>&amp;Idioma do cartão:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Labels (for label sheets and rolls, each the size of its product)</source>
        <translation>&amp;Etiquetas (para folhas e rolos de etiquetas, cada uma do tamanho do seu produto)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;My templates (File &gt; Save as Template… adds one)</source>
        <translation>&amp;Meus modelos (Arquivo &gt; Salvar como modelo… adiciona um)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Renomear…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Show at start-up</source>
        <translation>Mo&amp;strar ao iniciar</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Delete the template %1?</source>
        <translation>Excluir o modelo %1?</translation>
    </message>
</context>
<context>
    <name>TemplateNameDialog</name>
    <message>
        <location filename="../src/ui/templates/TemplateNameDialog.cpp" line="+9"/>
        <source>Save as Template</source>
        <translation>Salvar como modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Template</source>
        <translation>Renomear modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The template&apos;s &amp;name (it joins My templates in the gallery):</source>
        <translation>&amp;Nome do modelo (ele entra em Meus modelos na galeria):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;name:</source>
        <translation>&amp;Novo nome:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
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
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The template %1 could not be written: %2.</source>
        <translation>Não foi possível gravar o modelo %1: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>there is a template named %1 already</source>
        <translation>já existe um modelo chamado %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>it comes with the program</source>
        <translation>vem com o programa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The template %1 could not be renamed: %2.</source>
        <translation>Não foi possível renomear o modelo %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template %1 could not be deleted: %2.</source>
        <translation>Não foi possível excluir o modelo %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A template&apos;s name cannot hold tabs, line breaks or other control characters.</source>
        <translation>O nome de um modelo não pode conter tabulações, quebras de linha ou outros caracteres de controle.</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <location filename="../src/props/TextStylePage.cpp" line="+54"/>
        <source>&amp;Font</source>
        <translation>&amp;Fonte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Te&amp;xt Color</source>
        <translation>Cor do te&amp;xto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back Color</source>
        <translation>Cor de fun&amp;do</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left</source>
        <translation>Esquerda</translation>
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
        <translation>Direita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Horz Align</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vert Align</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SingleLine</source>
        <translation>&amp;Linha única</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>When contacts with the same station share a card, the contact this element shows: 1 the first, 2 the second, and so on.</source>
        <translation>Quando contatos com a mesma estação compartilham um cartão, o contato que este elemento mostra: 1 o primeiro, 2 o segundo e assim por diante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact &amp;row</source>
        <translation>Linha do co&amp;ntato</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Shrin&amp;k to fit</source>
        <translation>&amp;Reduzir para caber</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value too long for the element is printed smaller, down to half the font&apos;s size, so that it is not cut off.</source>
        <translation>Um valor longo demais para o elemento é impresso menor, até a metade do tamanho da fonte, para não ser cortado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>As logged</source>
        <translation>Como no log</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date for&amp;mat</source>
        <translation>Formato de d&amp;ata</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <location filename="../src/app/UrlOpener.cpp" line="+13"/>
        <source>No program to show this page was found.

Open it in a web browser:
%1</source>
        <translation>Nenhum programa para mostrar esta página foi encontrado.

Abra-a em um navegador:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mail program could be started.

Please write to:
%1</source>
        <translation>Não foi possível iniciar nenhum programa de e-mail.

Escreva para:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
with the subject &quot;%1&quot;.</source>
        <translation>
com o assunto “%1”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started.

Open this address in a web browser:
%1</source>
        <translation>Não foi possível iniciar nenhum navegador.

Abra este endereço em um navegador:
%1</translation>
    </message>
</context>
</TS>
