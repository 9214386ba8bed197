<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AdifLoad</name>
    <message>
        <location filename="../src/qso/AdifLoad.cpp" line="+12"/>
        <source>1 QSO</source>
        <translation>1 件の交信</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n QSOs</source>
        <translation>
            <numerusform>%n 件の交信</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loaded %1 from %2</source>
        <translation>%2 から %1を読み込みました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded %1 of the %2 in %3, %4 loaded already</source>
        <translation>%3 の %2のうち %1 件を読み込みました（%4は読み込み済み）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 was</source>
        <translation>1 件</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n were</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (%1 in the list)</source>
        <translation>（一覧に %1 件）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ready to Print QSLs.</source>
        <translation>QSL を印刷できます。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error reading ADIF file
</source>
        <translation>ADIF ファイルの読み込みエラー
</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <location filename="../src/app/ApplicationMenu.cpp" line="+101"/>
        <source>Recent Designs</source>
        <translation>最近使ったデザイン</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../src/platform/Archive.cpp" line="+74"/>
        <source>Unexpected end of file while reading %1</source>
        <translation>%1の読み込み中に、ファイルが予期せず終わりました</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>a string length</source>
        <translation>文字列の長さ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>a data block</source>
        <translation>データ ブロック</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Negative data length %1</source>
        <translation>データの長さ %1 が負の値です</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>String length %1 runs past the end of the file</source>
        <translation>文字列の長さ %1 がファイルの終わりを超えています</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>a string</source>
        <translation>文字列</translation>
    </message>
    <message>
        <location filename="../src/platform/Archive.h" line="+56"/>
        <source>a 32-bit integer</source>
        <translation>32 ビット整数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a byte</source>
        <translation>バイト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a flag</source>
        <translation>フラグ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a rectangle</source>
        <translation>四角形</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+33"/>
        <source>%1, Version 1.0</source>
        <translation>%1 バージョン 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QSL cards from ADIF logs</source>
        <translation>ADIF ログから QSL カードを</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <translation>%1 のバージョン情報</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <location filename="../src/canvas/ChildView.cpp" line="+277"/>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location filename="../src/canvas/ViewCommands.cpp" line="+53"/>
        <source>Space Across</source>
        <translation>横に等間隔で配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space Down</source>
        <translation>縦に等間隔で配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same Width</source>
        <translation>幅を揃える</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Height</source>
        <translation>高さを揃える</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same Size</source>
        <translation>サイズを揃える</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Do you Really Wish to Delete it?</source>
        <translation>本当に削除しますか?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bring To Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send To Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Center Horizontally</source>
        <translation>左右中央に配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center Vertically</source>
        <translation>上下中央に配置</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Back Side</source>
        <translation>裏面の追加</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the back side, with everything on it?</source>
        <translation>裏面を、その上のすべてと一緒に削除しますか?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Back Side</source>
        <translation>裏面の削除</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Guide Picture Opacity</source>
        <translation>下絵の不透明度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guide Picture</source>
        <translation>下絵</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Guide Picture</source>
        <translation>下絵の削除</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/MainFrame.cpp" line="+101"/>
        <source>No QSOs loaded</source>
        <translation>交信は読み込まれていません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 QSO loaded</source>
        <translation>1 件の交信を読み込み済み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 QSOs loaded</source>
        <translation>%1 件の交信を読み込み済み</translation>
    </message>
</context>
<context>
    <name>CMevQSLPrintApp</name>
    <message>
        <location filename="../src/app/MevQSLPrintApp.cpp" line="+65"/>
        <source>%1: design QSL cards, load an ADIF log and print one card for every contact.</source>
        <translation>%1: QSL カードをデザインし、ADIF ログを読み込んで、交信ごとに 1 枚のカードを印刷します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and exit.</source>
        <translation>プログラムのバージョンを表示して終了します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The design (.mevqsl) to open instead of the last one.</source>
        <translation>前回のデザインの代わりに開くデザイン (.mevqsl)。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Only one design can be opened at a time.</source>
        <translation>一度に開けるデザインは 1 つだけです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは &apos;%1 --help&apos; を実行してください。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The help page could not be written: %1.</source>
        <translation>ヘルプ ページを書き込めませんでした: %1。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>MevQSLPrint will follow the system language (%1) when it starts again.</source>
        <translation>MevQSLPrint は次回の起動時からシステムの言語 (%1) で表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MevQSLPrint will be in %1 when it starts again.</source>
        <translation>MevQSLPrint は次回の起動時から %1 で表示されます。</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../src/print/CalibrationPage.cpp" line="+74"/>
        <source>4 cards per page</source>
        <translation>1 ページに 4 枚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 card per page</source>
        <translation>1 ページに 1 枚</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The print job could not be started.</source>
        <translation>印刷ジョブを開始できませんでした。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>%2 ページ中 %1 ページ目で印刷に失敗しました。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>印刷に失敗しました: ドキュメントを完成できませんでした。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Calibration page, back, %1.
Back offsets: %2 mm right, %3 mm down.</source>
        <translation>調整用ページ（裏面）、%1。
裏面の位置補正: 右へ %2 mm、下へ %3 mm。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Held against the light, each outline of this side should lie on its outline of the front. One printed some millimetres too far right or down on this side needs that much less back offset; too far left or up, that much more. Then print this page again.</source>
        <translation>光にかざすと、この面の各輪郭は表面の対応する輪郭に重なるはずです。この面で右または下に何ミリかずれて印刷された輪郭は、裏面の位置補正をその分だけ減らし、左または上にずれた輪郭はその分だけ増やします。その後、このページをもう一度印刷してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Calibration page, %1.
Printer offsets: %2 mm right, %3 mm down.</source>
        <translation>調整用ページ、%1。
印刷位置の補正: 右へ %2 mm、下へ %3 mm。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The scales count millimetres from each card&apos;s top left corner. An outline printed some millimetres too far right or down on the card stock needs that much less offset; too far left or up, that much more. Then print this page again.</source>
        <translation>目盛りは各カードの左上隅からのミリメートルを示します。カード用紙上で輪郭が右または下に何ミリかずれて印刷された場合は、補正をその分だけ減らし、左または上にずれた場合はその分だけ増やします。その後、このページをもう一度印刷してください。</translation>
    </message>
</context>
<context>
    <name>CardCheckDialog</name>
    <message>
        <location filename="../src/ui/printing/CardCheckDialog.cpp" line="+23"/>
        <source>Check Before Printing</source>
        <translation>印刷前の確認</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A value that does not fit its field is cut off on the card, even where the field shrinks to fit.</source>
        <translation>フィールドに収まらない値は、縮小して全体を表示するフィールドでも、カード上で切れてしまいます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An empty field leaves a gap on the card, and a line of a text whose fields are all empty is left out.</source>
        <translation>空のフィールドはカード上で空白になります。また、テキストのうちフィールドがすべて空の行は省かれます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a card and Show it to see it on the canvas.</source>
        <translation>カードを選んで [表示] を押すと、キャンバスに表示されます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Call</source>
        <translation>コールサイン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, back</source>
        <translation>%1（裏面）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Show</source>
        <translation>表示(&amp;S)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1 card cuts a value</source>
        <translation>1 枚のカードで値が切れます</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards cut a value</source>
        <translation>%1 枚のカードで値が切れます</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 card has an empty field</source>
        <translation>1 枚のカードに空のフィールドがあります</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards have an empty field</source>
        <translation>%1 枚のカードに空のフィールドがあります</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <location filename="../src/document/CardExport.cpp" line="+68"/>
        <source>%1 is no picture name: a card is exported as .bmp, .jpg or .png</source>
        <translation>%1 は画像の名前ではありません: カードは .bmp、.jpg、.png のいずれかで書き出します</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is nothing on the card to export</source>
        <translation>カードに書き出すものがありません</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be written as %1: %2.</source>
        <translation>画像を %1 として書き込めませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>CardFace</name>
    <message>
        <location filename="../src/document/CardFace.cpp" line="+37"/>
        <source>%1 × %2 mm to %3 × %3 mm</source>
        <translation>%1 × %2 mm ～ %3 × %3 mm</translation>
    </message>
</context>
<context>
    <name>CardStockFile</name>
    <message>
        <location filename="../src/print/CardStockFile.cpp" line="+77"/>
        <source>the page is a paper&apos;s name (A4, Letter, A4 landscape) or W x H in millimetres</source>
        <translation>page は用紙名（A4、Letter、A4 landscape）か、ミリメートル単位の W x H です</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the kind is loose paper, card sheet, label sheet or roll</source>
        <translation>kind は loose paper、card sheet、label sheet、roll のいずれかです</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>turned is yes or no</source>
        <translation>turned は yes か no です</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the grid is COLUMNS x ROWS, whole numbers</source>
        <translation>grid は COLUMNS x ROWS（整数）です</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is none of page, cell, grid, margin, pitch, turned and kind</source>
        <translation>「%1」は page、cell、grid、margin、pitch、turned、kind のどれでもありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 is two numbers of millimetres, as 90 x 140</source>
        <translation>%1 はミリメートル単位の 2 つの数値です（例: 90 x 140）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the stock &quot;%1&quot; needs its page and cell</source>
        <translation>用紙「%1」には page と cell が必要です</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another stock is named &quot;%1&quot; already</source>
        <translation>「%1」という名前の用紙がすでにあります</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a stock starts with its name in brackets, as [My cards]</source>
        <translation>用紙は角かっこで囲んだ名前で始めます（例: [My cards]）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a line is KEY = VALUE, a [name] or a # comment</source>
        <translation>行は KEY = VALUE、[名前]、# コメントのいずれかです</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a setting comes after its stock&apos;s [name]</source>
        <translation>設定は、その用紙の [名前] の後に書きます</translation>
    </message>
</context>
<context>
    <name>CardStockList</name>
    <message>
        <location filename="../src/print/CardStockList.cpp" line="+76"/>
        <source>the file that could not be read could not be kept as %1 (%2), so it is left as it is</source>
        <translation>読み込めなかったファイルを %1 として残せなかったため (%2)、そのままにしてあります</translation>
    </message>
</context>
<context>
    <name>CardStocks</name>
    <message>
        <location filename="../src/print/CardStocks.cpp" line="+166"/>
        <source>A card stock needs a name.</source>
        <translation>カード用紙には名前が必要です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A card stock&apos;s name holds the control character U+%1: tabs, line breaks and the like would break the lists of stocks.</source>
        <translation>カード用紙の名前に制御文字 U+%1 が含まれています。タブや改行などがあると、用紙の一覧が崩れます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>用紙「%1」: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page needs a width and a height above 0 mm.</source>
        <translation>ページの幅と高さは 0 mm より大きくする必要があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the page is at most %1 mm wide and high.</source>
        <translation>ページの幅と高さは %1 mm 以下にする必要があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells need a width and a height above 0 mm.</source>
        <translation>セルの幅と高さは 0 mm より大きくする必要があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cells of %1 are too small for a card, which is at least %2 mm on its short side.</source>
        <translation>%1 のセルはカードには小さすぎます。カードの短辺は %2 mm 以上です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is at least one column and one row of cells.</source>
        <translation>セルは少なくとも 1 列 1 行必要です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cells are more than the %2 a page may have.</source>
        <translation>セル %1 個は、1 ページの上限の %2 個を超えています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the margins are 0 mm or more.</source>
        <translation>余白は 0 mm 以上にする必要があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pitch is less than the cell, so the cells lie over one another.</source>
        <translation>間隔がセルより小さいため、セルが重なります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the cells reach %1 by %2 mm, beyond the page of %3.</source>
        <translation>セルが %1 × %2 mm まで達し、%3 のページからはみ出します。</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <location filename="../src/cli/CliCheck.cpp" line="+18"/>
        <source>card %1 back</source>
        <translation>カード %1（裏面）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>card %1</source>
        <translation>カード %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is cut</source>
        <translation>%1 が切れます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is empty</source>
        <translation>が空です</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cards checked: %2 cut a value, %3 have an empty field</source>
        <translation>%1 枚のカードを確認しました: 値が切れるカード %2 枚、空のフィールドがあるカード %3 枚</translation>
    </message>
    <message>
        <location filename="../src/cli/CliDesign.cpp" line="+19"/>
        <source>cannot open: </source>
        <translation>開けません: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot read: </source>
        <translation>読み込めません: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: left out %2</source>
        <translation>%1: 省いた部分: %2</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../src/cli/CliPrint.cpp" line="+301"/>
        <source>%1: has no back side</source>
        <translation>%1: 裏面がありません</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: cannot make the picture</source>
        <translation>%1: 画像を作成できません</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <location filename="../src/cli/CliNew.cpp" line="+44"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: 書き込めません: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliExport.cpp" line="+20"/>
        <source>export: jpeg (the default) or png.</source>
        <translation>export: jpeg（既定値）か png。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: the JPEG quality, 1 to 100 (default 90).</source>
        <translation>export: JPEG の品質、1 ～ 100（既定値 90）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>export: the pictures&apos; file names, log fields in braces (default %1).</source>
        <translation>export: 画像のファイル名。ログ フィールドは波かっ
こで囲みます（既定値
%1）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export: cards drawn at once, 1 to %1 (default: one per core), no more than memory allows at the dpi.</source>
        <translation>export: 同時に描画するカードの数。1 ～ %1（既定
値: コア 1 つにつき 1 枚）。ただし、その dpi で
メモリーが許す数まで。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>export with --format png: the card&apos;s paper is transparent.</source>
        <translation>--format png を指定した export: カードの紙を透明に
します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: replace pictures of the same names already in the folder.</source>
        <translation>export: フォルダーにある同じ名前の画像を置き換えま
す。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>export: no line for every picture written.</source>
        <translation>export: 書き出した画像ごとの行を出力しません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>export with --sides both: one picture of each card, its back to the right of its front.</source>
        <translation>--sides both を指定した export: カードごとに
1 つの画像にし、裏面を表面の右に並べます。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the format is jpeg or png.</source>
        <translation>形式には jpeg か png を指定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi of export is a whole number from 72 to 600.</source>
        <translation>export の dpi には 72 ～ 600 の整数を指定してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the quality is for JPEG pictures, a whole number from 1 to 100.</source>
        <translation>品質は JPEG 画像用で、1 ～ 100 の整数を指定してください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the jobs are a whole number from 1 to %1.</source>
        <translation>ジョブ数には 1 ～ %1 の整数を指定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--transparent is for PNG pictures.</source>
        <translation>--transparent は PNG 画像用です。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>warning: no contact has the field %1, so that part of every picture&apos;s name stays empty</source>
        <translation>警告: フィールド %1 を持つ交信がないため、すべての画像の名前でその部分は空になります</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: %n of the pictures exist already; give --replace to replace them</source>
        <translation>
            <numerusform>%1: 画像のうち %n 個がすでにあります。置き換えるには --replace を指定してください</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/CliNew.cpp" line="-10"/>
        <source>%1: is there already; new writes only a new file</source>
        <translation>%1: すでにあります。new は新しいファイルにしか書き込みません</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New design %1: face %2</source>
        <translation>新しいデザイン %1: サイズ %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPrint.cpp" line="-253"/>
        <source>print, export: only contacts whose QSL_SENT is not Y.</source>
        <translation>print、export: QSL_SENT が Y でない交信だけ。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print, export: the contacts&apos; order: log (as in the log, the default), call (by call sign) or bureau (by the call&apos;s prefix, then call, then date; by the QSL manager&apos;s call where QSL_VIA names one).</source>
        <translation>print、export: 交信の並び順。log（ログの順、既定
値）、call（コールサイン順）、bureau（コールサイン
のプリフィックス、コールサイン、日付の順。QSL_VIA
に QSL マネージャーがあれば、そのコールサインで並
べます）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: the first card&apos;s position on the first page, from 1 to the stock&apos;s cards a page (on A4 1 to 4: left top, right top, left bottom, right bottom; default 1), for a sheet already partly used.</source>
        <translation>print: 最初のページで最初のカードを置く位置。1 か
ら用紙の 1 ページのカード枚数まで（A4 では 1 ～ 4:
左上、右上、左下、右下。既定値 1）。一部を使用済み
のシートに。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print: 4up, four cards to an A4 page (the default), or 1up, one to a postcard page of 140 by 90 mm; the same as --stock with those stocks.</source>
        <translation>print: 4up は A4 1 ページに 4 枚（既定値）、1up は
140 × 90 mm のはがきサイズのページに 1 枚。これら
の用紙を --stock で指定するのと同じです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: moves everything printed X millimetres right and Y down (negative: left and up), each from -25 to 25.</source>
        <translation>print: 印刷するすべてを右へ X ミリメートル、下へ Y
ミリメートル移動します（負の値で左と上）。それぞれ
-25 ～ 25。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: up to N consecutive contacts with one station share a card, 1 to 6, as far as the design has contact rows (default 1).</source>
        <translation>print、export: 同じ局との連続する交信を最大 N 件ま
で 1 枚のカードにまとめます。1 ～ 6、ただし
デザインにある交信の行の数まで（既定値 1）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: also write the contacts to this new ADIF file with QSL_SENT Y, QSL_SENT_DATE of today and QSL_SENT_VIA as --sent-via says, for the logger to import.</source>
        <translation>print、export: 交信を、QSL_SENT Y、本日の
QSL_SENT_DATE、--sent-via のとおりの QSL_SENT_VIA
を付けて、この新しい ADIF ファイルにも書き出しま
す。ロガーに取り込むためのものです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export with --mark-sent: how the cards went out, B (the bureau, the default of print), D (direct), M (a QSL manager) or E (electronic, the default of export).</source>
        <translation>--mark-sent を指定した print、export: カードの送付
方法。B（ビューロー、print の既定値）、D
（ダイレクト）、M（QSL マネージャー）、E（電子
QSL、export の既定値）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print: the last page gets only the cards of the contacts; without it, its positions that no contact fills get blank cards (the design with empty QSO fields).</source>
        <translation>print: 最後のページには交信のカードだけを印刷しま
す。指定しない場合、交信で埋まらない位置には空白の
カード（QSO フィールドが空のデザイン）を印刷しま
す。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print: the card stock by name, built-in, of your own or a label product of the gLabels database, as &quot;Avery L7160&quot; (see the stocks command); the PDF gets its paper size, and its cells must take the design&apos;s face. Cards on label sheets, card sheets and rolls always print at full size. new: a design of the stock&apos;s label.</source>
        <translation>print: カード用紙の名前。組み込みの用紙、自分の用
紙、gLabels データベースのラベル製品（例: &quot;Avery
L7160&quot;。stocks コマンドを参照）。PDF はその用紙
サイズになり、セルにはデザインのサイズが収まる必要
があります。ラベル シート、カード シート、ロールの
カードは常に実寸で印刷されます。new: その用紙の
ラベルの大きさのデザイン。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print: cards on loose paper whose cells reach into the PDF&apos;s 5 mm border keep their full size; without it, every card of the page is made smaller by one factor until all lie within.</source>
        <translation>print: セルが PDF の 5 mm の余白にかかる単票用紙の
カードを、実寸のままにします。指定しない場合は、
ページのすべてのカードを同じ比率で、すべてが余白の
内側に収まるまで縮小します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>print, export: the cards&apos; sides, front (the default), back (print: the backs alone where the fronts go, onto cards whose fronts came printed; the default of a design with nothing on its front) or both (export: a picture of each side, NAME_front and NAME_back).</source>
        <translation>print、export: カードの面。front（既定値）、
back（print: 表面が印刷済みのカードに、表面の
位置へ裏面だけを印刷します。表面に何もない
デザインでは既定値）、both（export: 面ごとの画
像 NAME_front と NAME_back）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print with --sides both: long or short (the default long), the edge a printer printing both sides turns its sheets over about, each front page followed by its back; or manual, all fronts, then all backs from the last sheet to the first, for a printer putting its sheets face down, the pile put back turned over about its long edge.</source>
        <translation>--sides both を指定した print: long か short
（既定値 long）は、両面印刷するプリンターが用
紙を裏返すときの軸となる辺で、表面のページごと
にその裏面が続きます。manual は、すべての表面
の後に、すべての裏面を最後の用紙から最初の用紙
の順に印刷します。印刷面を下にして排紙する
プリンター用で、用紙の束は長辺を軸に裏返して戻
します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print with --sides both: moves everything on the backs X millimetres right and Y down as seen on the back, each from -25 to 25.</source>
        <translation>--sides both を指定した print: 裏面のすべて
を、裏面から見て右へ X ミリメートル、下へ Y
ミリメートル移動します。それぞれ -25 ～ 25。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: 書き込めません: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--%1 chooses among the contacts of a log; give the log.</source>
        <translation>--%1 はログの交信から選ぶオプションです。ログを指定してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the sort order is log, call or bureau.</source>
        <translation>並び順には log、call、bureau のいずれかを指定してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stock and --layout both choose the stock; give one.</source>
        <translation>--stock と --layout はどちらも用紙を選びます。どちらか一方を指定してください。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the layout is 4up or 1up.</source>
        <translation>レイアウトには 4up か 1up を指定してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the start position is a whole number from 1 to %1.</source>
        <translation>開始位置には 1 ～ %1 の整数を指定してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a page of one card has no other start position than 1.</source>
        <translation>1 ページに 1 枚の用紙では、開始位置は 1 だけです。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>オフセットは X,Y をミリメートルで、それぞれ -%1 ～ %1 の範囲で指定してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the group is a whole number from 1 to %1.</source>
        <translation>グループには 1 ～ %1 の整数を指定してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--mark-sent names the file to write.</source>
        <translation>--mark-sent には書き込むファイルを指定してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--sent-via says how the cards marked as sent went out; give --mark-sent.</source>
        <translation>--sent-via は発送済みにしたカードの送付方法を指定します。--mark-sent も指定してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the route of --sent-via is B, D, M or E.</source>
        <translation>--sent-via の送付方法には B、D、M、E のいずれかを指定してください。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the sides are front, back or both.</source>
        <translation>面には front、back、both のいずれかを指定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 is for printing both sides; give --sides both.</source>
        <translation>--%1 は両面印刷用です。--sides both を指定してください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the duplex is long, short or manual.</source>
        <translation>両面印刷の方法には long、short、manual のいずれかを指定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back offset is X,Y in millimetres, each from -%1 to %1.</source>
        <translation>裏面のオフセットは X,Y をミリメートルで、それぞれ -%1 ～ %1 の範囲で指定してください。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the label product &quot;%1&quot; is not offered: %2.</source>
        <translation>ラベル製品「%1」は使用できません: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no built-in stock is named &quot;%1&quot;, and your stocks cannot be read: %2</source>
        <translation>「%1」という名前の組み込みの用紙はありません。また、自分の用紙を読み込めません: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no stock is named &quot;%1&quot;; the stocks command lists them.</source>
        <translation>「%1」という名前の用紙はありません。用紙の一覧は stocks コマンドで表示できます。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds no contacts to print</source>
        <translation>%1: 印刷する交信がありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: is the log being printed; the contacts marked as sent go to a new file</source>
        <translation>%1: 印刷中のログです。発送済みにした交信は新しいファイルに書き出してください</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: every card was sent already, nothing to print</source>
        <translation>%1: すべてのカードが発送済みのため、印刷するものがありません</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: cannot be written, no contact was marked as sent: %2</source>
        <translation>%1: 書き込めないため、どの交信も発送済みにしていません: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Marked %n contacts as sent in %1</source>
        <translation>
            <numerusform>%n 件の交信を発送済みとして %1 に記録しました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Name the stock it prints on with --stock; stocks --search finds them.</source>
        <translation> 印刷する用紙を --stock で指定してください。用紙は stocks --search で探せます。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 page</source>
        <translation>1 ページ</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pages</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Printed %n blank cards on %1 into %2</source>
        <translation>
            <numerusform>空白のカード %n 枚（%1）を %2 に印刷しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Printed %n cards on %1 into %2</source>
        <translation>
            <numerusform>カード %n 枚（%1）を %2 に印刷しました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not offered: %2</source>
        <translation>%1 は使用できません: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+75"/>
        <source>Try &apos;mevqslprint-cli --help&apos; for more information.</source>
        <translation>詳しくは &apos;mevqslprint-cli --help&apos; を実行してください。</translation>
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
        <translation>Mev QSL Print のカード作業をスクリプトから行います。ディスプレイは不要です。

コマンド:
  new OUT.mevqsl                  新しいデザイン。既存のファイルには上書きしませ
                                  ん。--face WxH ミリメートル（20 x 10 ～ 300 x
                                  300）の空のラベル、--stock NAME のラベルの大き
                                  さの空のラベル、または付属のテンプレート
                                  --template NAME のコピー
  dump DESIGN.mevqsl              デザインのバージョン、ズーム、サイズ（&quot;face
                                  card 140 x 90 mm&quot;、&quot;face 63.5 x 38.1 mm&quot;）、要
                                  素数に続けて、すべての要素の種類、クラス、四角
                                  形、すべての設定（ある場合は、縮小して全体を表
                                  示と日付の形式も）。面の下絵はその要素の前に
                                  guide の行として、裏面の要素は back という行の
                                  後に出力します
  render DESIGN.mevqsl OUT.png    印刷されるとおりのカードを、キャンバスの
                                  ピクセル（カードは 550 × 350、ラベルは 140 mm
                                  あたり 550、その --zoom 倍）で描画します。
                                  --dpi を指定すると印刷サイズ（カード
                                  140 × 90 mm は 300 dpi で 1654 × 1063
                                  ピクセル、ラベルはそのサイズ）で、export と同
                                  じように描画します。--qso を指定すると、QSO
                                  フィールドにログの交信を 1 件表示します。
                                  --side back で裏面を、--guide で面の下絵を要素
                                  の下に、キャンバスと同じように描画します
  resave DESIGN.mevqsl OUT.mevqsl デザインを読み込んで書き戻します
  print DESIGN.mevqsl [LOG.adi] OUT.pdf
                                  ログの交信ごとに 1 枚のカードを、A4 1 ページに
                                  4 枚、または用紙の指定どおりに、その用紙サイズ
                                  の PDF ファイルに印刷します。ログがない場合
                                  は、デザインの空白のカードのページを印刷しま
                                  す。印刷オプションで、交信とその並び順、用紙上
                                  のカードの位置、最後のページの残りを空白の
                                  カードで埋めるかどうかを選び、印刷した交信を発
                                  送済みとして書き出します。--sides を指定する
                                  と、裏面だけ（表面が印刷済みのカードへ）または
                                  両面を印刷します。両面は、両面印刷できる
                                  プリンターでは表面のページの次にその裏面を、
                                  --duplex manual ではすべての表面の次にすべての
                                  裏面を印刷します
  stocks                          --stock で指定できるカード用紙（組み込みの用
                                  紙、自分の用紙、gLabels データベースのラベル製
                                  品）を、ページ、セル、セルのサイズ、種類
                                  （loose paper、card sheet、label sheet、roll）
                                  とともに一覧表示します。--search を指定する
                                  と、そのすべての語を名前に含むものだけを表示し
                                  ます
  export DESIGN.mevqsl LOG.adi FOLDER
                                  カードごとの画像ファイルを、印刷されるとおりに
                                  フォルダーに書き出します（指定がなければ
                                  300 dpi の JPEG）。電子メールや電子 QSL
                                  サービス用です。書き出した画像ごとに 1 行を出
                                  力します。--sides back で裏面の画像を、--sides
                                  both で面ごとに別のファイル（NAME_front、
                                  NAME_back）を書き出します。--side-by-side を付
                                  けると、両面を 1 つの画像に書き出します
  check DESIGN.mevqsl LOG.adi     ログのすべてのカードに値を入れ、印刷時と同じよ
                                  うに測ります。縮小しても切れる値ごとに 1 行
                                  （「カード 3, DL1ABC: NAME &quot;...&quot; が切れま
                                  す」）、空のフィールドごとに 1 行を出力し、最
                                  後に件数を出力します
  adif LOG.adi                    カードに表示されるとおりのログの交信を、1 件に
                                  つきタブ区切りの 1 行で出力します
  fields LOG.adi                  ログのフィールド名を、それぞれに値を持つ交信の
                                  数とともに出力します。カードのログ フィールド
                                  に表示できる名前です
  templates                       プログラムに付属のテンプレートを 1 行に 1 つず
                                  つ、名前、サイズ、デザイン ファイルのパスを
                                  タブ区切りで出力します

自局情報 (--station) は、キー Call、Name、City、Grid、CqZone、ItuZone、Country、
QslRoute、Email を持つ [Station] グループの INI ファイルです。カードのログ
フィールド STATION_CALLSIGN、MY_NAME、MY_CITY、MY_GRIDSQUARE、MY_CQ_ZONE、
MY_ITU_ZONE、MY_COUNTRY、MY_QSL_VIA、MY_EMAIL は、交信に値がない場合にこれらを表
示します。カードのテキストのフィールド（{MY_NAME}）も同様です。コールサインは
{MY_CALL} で、デザインのテキストやテキスト アートの MYCALL の位置にも表示されま
す。

終了ステータス: 0 はコマンドが成功したとき、1 はファイルを読み書きできないとき、
2 はコマンド ラインが正しくないとき、3 は check で切れる値が見つかったとき。</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the tool&apos;s version and exit.</source>
        <translation>ツールのバージョンを表示して終了します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>render only: the zoom, 1 to %1 (default 1).</source>
        <translation>render のみ: ズーム、1 ～ %1（既定値 1）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render: the card at its printed size (the card&apos;s 140 by 90 mm, a label&apos;s own), at N dots per inch, 24 to 1200 (without it, the canvas&apos;s own pixels); print: dots per inch of what is drawn as pixels, 72 to 600 (default %1); export: the pictures&apos; dots per inch, 72 to 600 (default 300: 1654 by 1063 pixels).</source>
        <translation>render: カードを印刷サイズ（カードは
140 × 90 mm、ラベルはそのサイズ）で、1 インチあた
り N ドット、24 ～ 1200 で描画します（指定しない場
合はキャンバスのピクセル）。print: ピクセルとして
描画する部分の 1 インチあたりのドット数、72 ～ 600
（既定値 %1）。export: 画像の 1 インチあたりの
ドット数、72 ～ 600（既定値 300: 1654 × 1063
ピクセル）。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>render only: fill the QSO fields from a contact of this ADIF log.</source>
        <translation>render のみ: この ADIF ログの交信で QSO フィールド
を埋めます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render with --qso only: which contact, counted from 0 in the log&apos;s order (default 0).</source>
        <translation>render で --qso を指定した場合のみ: どの交信か。
ログの順に 0 から数えます（既定値 0）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>render, print, export and check: the station&apos;s details, an INI file (see below).</source>
        <translation>render、print、export、check: 自局情報の INI
ファイル（下記を参照）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>stocks only: the stocks whose names hold every word of TEXT, ignoring case (&quot;7160&quot;, &quot;Avery 51&quot;).</source>
        <translation>stocks のみ: TEXT のすべての語を名前に含む用紙。大
文字と小文字は区別しません（&quot;7160&quot;、&quot;Avery 51&quot;）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>new only: an empty design of W by H millimetres, &quot;63.5x38.1&quot;, from 20 x 10 to 300 x 300.</source>
        <translation>new のみ: 幅 W × 高さ H ミリメートルの空の
デザイン（&quot;63.5x38.1&quot;）。20 x 10 ～ 300 x 300。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>new only: a copy of the shipped template of that name (see the templates command).</source>
        <translation>new のみ: その名前の付属テンプレートのコピー
（templates コマンドを参照）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>render only: the side of the card, front or back (default front).</source>
        <translation>render のみ: カードの面、front か back（既定値
front）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>render only: draw the side&apos;s guide picture under its elements, which a card printed or exported never shows.</source>
        <translation>render のみ: 面の下絵を要素の下に描画します。印刷
や書き出しをしたカードには、下絵は表示されません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>new, dump, render, resave, print, stocks, export, check, adif, fields or templates.</source>
        <translation>new、dump、render、resave、print、stocks、export、
check、adif、fields、templates のいずれか。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the command&apos;s files.</source>
        <translation>コマンドのファイル。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--search is for stocks.</source>
        <translation>--search は stocks 用です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>new takes one of --face, --stock and --template.</source>
        <translation>new には --face、--stock、--template のいずれか 1 つを指定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the face is WxH in millimetres, from %1.</source>
        <translation>サイズは WxH（ミリメートル）で、%1 の範囲で指定してください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the labels of &quot;%1&quot; are larger than a face may be, %2.</source>
        <translation>「%1」のラベルは、デザインにできるサイズ（%2）を超えています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no template is named &quot;%1&quot;; the templates command lists them.</source>
        <translation>「%1」という名前のテンプレートはありません。一覧は templates コマンドで表示できます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--face and --template are for new.</source>
        <translation>--face と --template は new 用です。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the print options are for print and export.</source>
        <translation>印刷オプションは print と export 用です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+69"/>
        <source>the export options are for export.</source>
        <translation>書き出しオプションは export 用です。</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>the zoom is a whole number from 1 to %1.</source>
        <translation>ズームには 1 ～ %1 の整数を指定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the dpi is a whole number from %1 to %2.</source>
        <translation>dpi には %1 ～ %2 の整数を指定してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--index names a contact of the --qso log.</source>
        <translation>--index は --qso のログの交信を指定します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the index is a whole number from 0.</source>
        <translation>インデックスには 0 以上の整数を指定してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the side is front or back.</source>
        <translation>面には front か back を指定してください。</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: has %n contacts, so no contact %2 (they are counted from 0)</source>
        <translation>
            <numerusform>%1: 交信は %n 件なので、交信 %2 はありません（0 から数えます）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, --duplex and --back-offset place cards on paper; export makes pictures.</source>
        <translation>--start、--layout、--stock、--no-fit、--offset、--no-blank-fill、--duplex、--back-offset は用紙上にカードを配置するオプションです。export は画像を作成します。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the dpi of print is a whole number from %1 to %2.</source>
        <translation>print の dpi には %1 ～ %2 の整数を指定してください。</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/props/ColorButton.cpp" line="+31"/>
        <source>No Colour</source>
        <translation>色なし</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <location filename="../src/props/ColorPalette.cpp" line="+101"/>
        <source>Other...</source>
        <translation>その他の色...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/actions/CommandTable.cpp" line="+45"/>
        <source>Load Last Log: %1, 1 contact</source>
        <translation>前回のログを読み込む: %1（1 件の交信）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Last Log: %1, %2 contacts</source>
        <translation>前回のログを読み込む: %1（%2 件の交信）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview: %1 of %2</source>
        <translation>プレビュー: %1 / %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Undo %1</source>
        <translation>%1を元に戻す</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Redo %1</source>
        <translation>%1をやり直す</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+102"/>
        <location line="+1"/>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;New</source>
        <translation>新規作成(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quick Print</source>
        <translation>クイック印刷(&amp;Q)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Print</source>
        <translation>クイック印刷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the design straight to the printer without making changes</source>
        <translation>変更を加えずにデザインを直接プリンターに送ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view</source>
        <translation>印刷プレビュー(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and make changes to pages before printing</source>
        <translation>印刷前にページをプレビューして変更します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up</source>
        <translation>印刷設定(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>印刷設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer, the paper and its orientation</source>
        <translation>プリンター、用紙、印刷の向きを変更します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from &amp;Template...</source>
        <translation>テンプレートから新規作成(&amp;T)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New from Template</source>
        <translation>テンプレートから新規作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start from a finished card: choose one of the templates</source>
        <translation>完成したカードから始めます: テンプレートを 1 つ選んでください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Label…</source>
        <translation>新しいラベル(&amp;L)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Label</source>
        <translation>新しいラベル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start an empty design the size of a label product, or of a size you give</source>
        <translation>ラベル製品のサイズ、または指定したサイズの空のデザインを始めます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Te&amp;mplate...</source>
        <translation>テンプレートとして保存(&amp;M)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Template</source>
        <translation>テンプレートとして保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the design among your own templates</source>
        <translation>デザインを自分のテンプレートに加えます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;y Station…</source>
        <translation>自局情報(&amp;Y)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Station</source>
        <translation>自局情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your call sign, name, QTH, locator and zones, shown on every card</source>
        <translation>すべてのカードに表示される自局のコールサイン、名前、QTH、ロケーター、ゾーン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recovery Copies…</source>
        <translation>復元用コピー(&amp;R)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery Copies</source>
        <translation>復元用コピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recover designs left unsaved when the program closed, and set how often copies are written</source>
        <translation>プログラムの終了時に保存されていなかったデザインを復元し、コピーを書き込む間隔を設定します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Technical Support</source>
        <translation>テクニカル サポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask questions and get answers in the MevQSLPrint support group</source>
        <translation>MevQSLPrint のサポート グループで質問して回答を得ます</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Report a Bug</source>
        <translation>バグを報告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send an Error Report vis Email</source>
        <translation>エラー報告を電子メールで送信します</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Web Location</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the MevQSLPrint web site for the latest news and updates</source>
        <translation>MevQSLPrint の Web サイトで最新のニュースと更新情報を確認します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the application; prompts to save the design</source>
        <translation>アプリケーションを終了します。デザインの保存を確認します</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo the last change to the design</source>
        <translation>デザインへの最後の変更を元に戻します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo the change that was undone last</source>
        <translation>最後に元に戻した変更をやり直します</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert the Clipboard contents</source>
        <translation>クリップボードの内容を挿入します</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>選択範囲を切り取ってクリップボードに置きます</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>選択範囲をコピーしてクリップボードに置きます</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Select All</source>
        <translation>すべて選択</translation>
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
        <translation>カードのすべての要素を選択します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a copy of the selection beside it</source>
        <translation>選択範囲のコピーをその横に置きます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZoomIn</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Fit</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the card or label as large as the window takes it</source>
        <translation>カードまたはラベルをウィンドウに収まる最大の大きさで表示します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>画像の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Art</source>
        <translation>テキスト アート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Art</source>
        <translation>テキスト アートの挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Box</source>
        <translation>テキスト ボックス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Text Box</source>
        <translation>テキスト ボックスの挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Insert Computed Field</source>
        <translation>計算フィールドの挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qso Grid</source>
        <translation>QSO 表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Grid</source>
        <translation>QSO 表の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSO Field</source>
        <translation>QSO フィールド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSO Field</source>
        <translation>QSO フィールドの挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Line</source>
        <translation>線の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>四角形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Rectangle</source>
        <translation>四角形の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <translation>コールサイン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Call</source>
        <translation>コールサインの挿入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert Date</source>
        <translation>日付の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GMT</source>
        <translation>時刻 (GMT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert GMT</source>
        <translation>時刻 (GMT) の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Frequency</source>
        <translation>周波数の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert RST</source>
        <translation>RST の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Mode</source>
        <translation>モードの挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Rcvd or Not</source>
        <translation>QSL 受領の有無</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Rcvd or Not</source>
        <translation>QSL 受領の有無の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Band</source>
        <translation>バンドの挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Name</source>
        <translation>名前の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QTH</source>
        <translation>QTH の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid Square</source>
        <translation>グリッド ロケーター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Grid Square</source>
        <translation>グリッド ロケーターの挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>QSL 経由先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert QSL Via</source>
        <translation>QSL 経由先の挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field…</source>
        <translation>その他のログ フィールド…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Log Field</source>
        <translation>その他のログ フィールド</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put any field of the log on the card</source>
        <translation>ログの任意のフィールドをカードに配置します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Log Field</source>
        <translation>ログ フィールドの挿入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load QSOs ADIF</source>
        <translation>交信を読み込む (ADIF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Load Last Log</source>
        <translation>前回のログを読み込む</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the log loaded last time again</source>
        <translation>前回読み込んだログをもう一度読み込みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Clear QSOs</source>
        <translation>交信をクリア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the list of loaded QSOs; the log files stay as they are</source>
        <translation>読み込んだ交信の一覧を空にします。ログ ファイルはそのまま残ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Qsos to QSLs</source>
        <translation>交信を QSL に印刷</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Contact</source>
        <translation>前の交信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact before the one shown</source>
        <translation>表示中の交信の 1 つ前に読み込まれた交信でカードを描画します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview with a Contact</source>
        <translation>交信でプレビュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with a loaded contact&apos;s values, as it would be printed; the design does not change</source>
        <translation>読み込んだ交信の値で QSO フィールドを印刷時と同じように描画します。デザインは変更されません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Contact</source>
        <translation>次の交信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the card with the loaded contact after the one shown</source>
        <translation>表示中の交信の次に読み込まれた交信でカードを描画します</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw the QSO fields with their placeholders again</source>
        <translation>QSO フィールドを再びプレースホルダーで描画します</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Card Size…</source>
        <translation>カード サイズ…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card Size</source>
        <translation>カード サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and change the size of the card or label: the QSL card, a label product or a size you give</source>
        <translation>カードまたはラベルのサイズを表示・変更します: QSL カード、ラベル製品、または指定したサイズ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front Side</source>
        <translation>表面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the front of the card</source>
        <translation>カードの表面を表示して編集します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+174"/>
        <source>Back Side</source>
        <translation>裏面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show and edit the back of the card, where the contact&apos;s data goes</source>
        <translation>交信データを載せるカードの裏面を表示して編集します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Back Side</source>
        <translation>裏面を追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the card an empty back side for the contact&apos;s data</source>
        <translation>交信データ用の空の裏面をカードに追加します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Back Side</source>
        <translation>裏面を削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the back side off the card, with everything on it</source>
        <translation>裏面を、その上のすべてと一緒にカードから削除します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide Picture…</source>
        <translation>下絵…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/RibbonTables.cpp" line="+5"/>
        <source>Guide Picture</source>
        <translation>下絵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay a scan or photo of a pre-printed card under this side to design over it; it is never printed</source>
        <translation>印刷済みカードのスキャンや写真をこの面の下に敷いて、その上にデザインします。下絵は印刷されません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Guide Picture</source>
        <translation>下絵を削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the guide picture off this side</source>
        <translation>この面から下絵を取り除きます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send To Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bring To Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Across</source>
        <translation>横方向</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down</source>
        <translation>縦方向</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal</source>
        <translation>左右中央</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical</source>
        <translation>上下中央</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office 2007 (&amp;Blue Style)</source>
        <translation>Office 2007 (ブルー スタイル)(&amp;B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (B&amp;lack Style)</source>
        <translation>Office 2007 (ブラック スタイル)(&amp;L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Silver Style)</source>
        <translation>Office 2007 (シルバー スタイル)(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Office 2007 (&amp;Aqua Style)</source>
        <translation>Office 2007 (アクア スタイル)(&amp;A)</translation>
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
        <translation>Windows 2000(&amp;2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office &amp;XP</source>
        <translation>Office XP(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Windows XP</source>
        <translation>Windows XP(&amp;W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office 200&amp;3</source>
        <translation>Office 2003(&amp;3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visual Studio.NET 200&amp;5</source>
        <translation>Visual Studio.NET 2005(&amp;5)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright</source>
        <translation>プログラムの情報、バージョン番号、著作権を表示します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Displays the Help</source>
        <translation>ヘルプを表示します</translation>
    </message>
    <message>
        <location filename="../src/app/RibbonTables.cpp" line="-162"/>
        <source>File</source>
        <translation>ファイル</translation>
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
        <translation>w</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview and print the document</source>
        <translation>ドキュメントのプレビューと印刷</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lan&amp;guage</source>
        <translation>言語(&amp;G)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the program from its next start</source>
        <translation>次回の起動時からのプログラムの言語</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Home</source>
        <translation>ホーム(&amp;H)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo
u</source>
        <translation>元に戻す
u</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clipboard
d</source>
        <translation>クリップボード
d</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Side</source>
        <translation>面</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>QSOs</source>
        <translation>交信</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arrange</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Align</source>
        <translation>整列</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make Same Size</source>
        <translation>同じサイズに揃える</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Space Evenly</source>
        <translation>等間隔に配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Center in Page</source>
        <translation>ページの中央に配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Visual Style</source>
        <translation>表示スタイルの変更</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose one of the Office 2007 themes</source>
        <translation>Office 2007 のテーマを 1 つ選びます</translation>
    </message>
    <message>
        <location filename="../src/platform/Languages.cpp" line="+22"/>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
</context>
<context>
    <name>ContactTableModel</name>
    <message>
        <location filename="../src/ui/printrun/ContactTableModel.cpp" line="+14"/>
        <source>Call</source>
        <translation>コールサイン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Sent</source>
        <translation>QSL 発送</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QSL Rcvd</source>
        <translation>QSL 受領</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSL Via</source>
        <translation>QSL 経由先</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <location filename="../src/document/Design.cpp" line="+202"/>
        <source>The design %1 could not be opened: %2.</source>
        <translation>デザイン %1 を開けませんでした: %2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 could not be read: %2.</source>
        <translation>デザイン %1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The design %1 is damaged: %2.</source>
        <translation>デザイン %1 は破損しています: %2。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the back side</source>
        <translation>裏面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the front</source>
        <translation>表面の下絵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the guide picture of the back</source>
        <translation>裏面の下絵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the design would be larger than the %1 a design can be opened at</source>
        <translation>デザインが、開くことのできる上限の %1 を超えてしまいます</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The design could not be saved as %1: %2.</source>
        <translation>デザインを %1 として保存できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>DesignClipboard</name>
    <message>
        <location filename="../src/ui/clipboard/DesignClipboard.cpp" line="+76"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no elements</source>
        <translation>要素がありません</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+22"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The clipboard&apos;s card elements could not be read (%1); nothing was pasted.</source>
        <translation>クリップボードのカード要素を読み込めなかったため (%1)、何も貼り付けませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The clipboard holds nothing that can go on a card.</source>
        <translation>クリップボードには、カードに配置できるものがありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture on the clipboard could not be read; nothing was pasted.</source>
        <translation>クリップボードの画像を読み込めなかったため、何も貼り付けませんでした。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../src/document/DesignFile.cpp" line="+16"/>
        <source>not a design file</source>
        <translation>デザイン ファイルではありません</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a face block of %1 bytes, not %2</source>
        <translation>サイズのブロックが %2 バイトではなく %1 バイトです</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a face of %1 × %2 mm, outside %3</source>
        <translation>サイズ %1 × %2 mm が範囲外です（%3）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Opacity %1 is not from %2 to %3 percent</source>
        <translation>不透明度 %1 が %2 ～ %3 % の範囲外です</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A second guide picture</source>
        <translation>2 つ目の下絵があります</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>a second face block</source>
        <translation>2 つ目のサイズのブロックがあります</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A second back side</source>
        <translation>2 つ目の裏面があります</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Element count %1 is more than the file can hold</source>
        <translation>要素数 %1 がファイルに収まる数を超えています</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <location filename="../src/ui/files/DesignFiles.cpp" line="+18"/>
        <source>MEVQSL (*.mevqsl);;All Files (*)</source>
        <translation>MEVQSL (*.mevqsl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;JPEG Images (*.jpg);;PNG files (*.png)</source>
        <translation>MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;JPEG 画像 (*.jpg);;PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure ?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Part of %1 could not be read and was left out:

%2

The rest opens as a new design without a name, and the file stays as it is unless you save over it.</source>
        <translation>%1 の一部を読み込めなかったため、省きました:

%2

残りは名前のない新しいデザインとして開きます。上書き保存しない限り、ファイルはそのまま残ります。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The design %1 is open, but 1 picture in it is not shown: %2.</source>
        <translation>デザイン %1 を開きましたが、その中の画像 1 個が表示されません: %2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The design %1 is open, but %2 pictures in it are not shown:
%3.</source>
        <translation>デザイン %1 を開きましたが、その中の画像 %2 個が表示されません:
%3。</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image Saved.</source>
        <translation>画像を保存しました。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Insert Picture</source>
        <translation>画像の挿入</translation>
    </message>
</context>
<context>
    <name>DesignGuard</name>
    <message>
        <location filename="../src/ui/recovery/DesignGuard.cpp" line="+25"/>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (damaged: %1)</source>
        <translation>（破損: %1）</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Recovery copies cannot be written in %1: %2.</source>
        <translation>%1 に復元用コピーを書き込めません: %2。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The recovery copies cannot be offered: %1.</source>
        <translation>復元用コピーを表示できません: %1。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 closed before 1 design was saved.</source>
        <translation>%1 は、デザイン 1 個が保存される前に終了しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed before %2 designs were saved.</source>
        <translation>%1 は、デザイン %2 個が保存される前に終了しました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recover opens the newest one that can be read; the others wait in File &gt; Recovery Copies.</source>
        <translation>[復元] を選ぶと、読み込める最新のコピーが開きます。ほかのコピーは [ファイル] &gt; [復元用コピー] に残ります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Decide &amp;Later</source>
        <translation>後で決める(&amp;L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Recover</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be recovered: %2.</source>
        <translation>%1 を復元できません: %2。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Part of %1 could not be read and was left out:

%2</source>
        <translation>%1 の一部を読み込めなかったため、省きました:

%2</translation>
    </message>
</context>
<context>
    <name>DesignSide</name>
    <message>
        <location filename="../src/document/DesignSide.cpp" line="+7"/>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>DiskWatch</name>
    <message>
        <location filename="../src/ui/recovery/DiskWatch.cpp" line="+71"/>
        <source>%1 was removed by another program. The card stays open; Save writes it again.</source>
        <translation>%1 は別のプログラムによって削除されました。カードは開いたままです。保存すると再び書き込まれます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload?</source>
        <translation>%1 は別のプログラムによって変更されました。再読み込みしますか?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was changed by another program. Reload and lose your changes, or keep yours?</source>
        <translation>%1 は別のプログラムによって変更されました。再読み込みして自分の変更を破棄しますか、それとも自分の変更を残しますか?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Keep Mine</source>
        <translation>自分の変更を残す(&amp;K)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 was changed by another program since you opened it. Replace it with your design?</source>
        <translation>%1 は、開いた後に別のプログラムによって変更されました。自分のデザインで置き換えますか?</translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <location filename="../src/app/DocumentsFolder.cpp" line="+66"/>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
</context>
<context>
    <name>DragStrategy</name>
    <message>
        <location filename="../src/canvas/DragStrategies.cpp" line="+39"/>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
</context>
<context>
    <name>EmbeddedPicture</name>
    <message>
        <location filename="../src/model/EmbeddedPicture.cpp" line="+88"/>
        <source>no picture this program can show</source>
        <translation>このプログラムで表示できる画像ではありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture too large (%1 x %2 pixels, more than %3 megapixels)</source>
        <translation>画像が大きすぎます（%1 × %2 ピクセル、%3 メガピクセル超）</translation>
    </message>
</context>
<context>
    <name>ExportPicturesCommand</name>
    <message>
        <location filename="../src/ui/export/ExportPicturesCommand.cpp" line="+55"/>
        <source>Replace 1 existing picture?</source>
        <translation>既存の画像 1 個を置き換えますか?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace %1 existing pictures?</source>
        <translation>既存の画像 %1 個を置き換えますか?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 already has pictures of these names.</source>
        <translation>フォルダー %1 には、これらの名前の画像がすでにあります。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exporting picture %1 of %2</source>
        <translation>画像を書き出しています (%1 / %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 picture written into the folder
%1</source>
        <translation>画像 1 個をフォルダーに書き出しました
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pictures written into the folder
%2</source>
        <translation>画像 %1 個をフォルダーに書き出しました
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export cancelled: %1</source>
        <translation>書き出しを中止しました: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 could not be opened: the desktop has no program for folders.</source>
        <translation>フォルダー %1 を開けませんでした: デスクトップにフォルダーを開くプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>FaceCommands</name>
    <message>
        <location filename="../src/ui/face/FaceCommands.cpp" line="+36"/>
        <source>Card Size</source>
        <translation>カード サイズ</translation>
    </message>
</context>
<context>
    <name>FaceDialog</name>
    <message>
        <location filename="../src/ui/face/FaceDialog.cpp" line="+28"/>
        <source>%1 (%2, a roll)</source>
        <translation>%1（%2、ロール）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2, %3 on %4)</source>
        <translation>%1（%2、%4 に %3 枚）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Label</source>
        <translation>新しいラベル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card Size</source>
        <translation>カード サイズ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;QSL card, %1</source>
        <translation>QSL カード(&amp;Q)、%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A &amp;label or a size of its own:</source>
        <translation>ラベルまたは任意のサイズ(&amp;L):</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>L7163, Avery 5163, DK-11209…</source>
        <translation>例: L7163, Avery 5163, DK-11209…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find a label product:</source>
        <translation>ラベル製品を検索(&amp;F):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label products</source>
        <translation>ラベル製品</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Width:</source>
        <translation>幅(&amp;W):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Height:</source>
        <translation>高さ(&amp;H):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;urn</source>
        <translation>回転(&amp;U)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap the width and the height: a label stuck on upright</source>
        <translation>幅と高さを入れ替えます: ラベルを縦向きに貼る場合</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>A card or label is %1.</source>
        <translation>カードまたはラベルのサイズは %1 です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 by %2 pixels on the canvas at zoom 1; printed at %3.</source>
        <translation>ズーム 1 のキャンバス上で %1 × %2 ピクセル、印刷サイズは %3。</translation>
    </message>
</context>
<context>
    <name>GridControl</name>
    <message>
        <location filename="../src/fields/GridControl.cpp" line="+156"/>
        <source>Grid column count %1 does not fit in the file</source>
        <translation>表の列数 %1 がファイルに収まりません</translation>
    </message>
</context>
<context>
    <name>GuidePictureDialog</name>
    <message>
        <location filename="../src/props/GuidePictureDialog.cpp" line="+29"/>
        <location line="+63"/>
        <source>Guide Picture</source>
        <translation>下絵</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>A scan or photo of a pre-printed card or label, stretched to its size and shown under this side&apos;s elements while you design. It is never printed or exported.</source>
        <translation>印刷済みのカードやラベルのスキャンまたは写真です。カードの大きさに合わせて引き伸ばし、デザイン中はこの面の要素の下に表示します。印刷や書き出しには含まれません。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose &amp;Picture…</source>
        <translation>画像を選択(&amp;P)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Op&amp;acity:</source>
        <translation>不透明度(&amp;A):</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the side&apos;s guide picture</source>
        <translation>この面の下絵</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 ピクセル</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="+85"/>
        <source>Negative picture size %1</source>
        <translation>画像のサイズ %1 が負の値です</translation>
    </message>
</context>
<context>
    <name>InsertField</name>
    <message>
        <location filename="../src/props/InsertField.cpp" line="+6"/>
        <source>&amp;Insert Field…</source>
        <translation>フィールド挿入(&amp;I)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts a field of the log into the text, in braces: each card shows the contact&apos;s value there, and a line whose fields are all empty is left out.</source>
        <translation>ログのフィールドを波かっこで囲んでテキストに挿入します。各カードではそこに交信の値が表示され、フィールドがすべて空の行は省かれます。</translation>
    </message>
    <message>
        <location filename="../src/props/InsertField.h" line="+35"/>
        <source>Insert &amp;Field…</source>
        <translation>フィールドの挿入(&amp;F)…</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <location filename="../src/platform/Result.cpp" line="+16"/>
        <source>%1 at byte %2</source>
        <translation>%1（バイト位置 %2）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>too large (more than %1)</source>
        <translation>大きすぎます（%1 超）</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>LabelTemplates</name>
    <message>
        <location filename="../src/print/LabelTemplates.cpp" line="+132"/>
        <source>%1 has no %2</source>
        <translation>%1に %2 がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&apos;s %2 &quot;%3&quot; is no length</source>
        <translation>%1の %2「%3」は長さではありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1&apos;s %2 of %3 mm is %4 %5 mm and at most %6 mm</source>
        <translation>%1の %2（%3 mm）は %5 mm %4 %6 mm 以下である必要があります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>above</source>
        <translation>より大きく</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at least</source>
        <translation>以上</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1&apos;s %2 is a whole number from 1 to %3</source>
        <translation>%1の %2 は 1 ～ %3 の整数である必要があります</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+2"/>
        <source>the page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its paper &quot;%1&quot; is none that gLabels names</source>
        <translation>用紙「%1」は gLabels の用紙名にありません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its layouts hold more than the %1 labels a page may have</source>
        <translation>レイアウトのラベル数が、1 ページの上限の %1 を超えています</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no layout of labels</source>
        <translation>ラベルのレイアウトがありません</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>用紙「%1」: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the template of line %1 has no brand and part</source>
        <translation>%1 行目のテンプレートにブランドと品番がありません</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>its labels are of more than one shape</source>
        <translation>ラベルの形が 1 種類ではありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its labels are %1, not rectangular</source>
        <translation>ラベルの形が %1 で、長方形ではありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no label</source>
        <translation>ラベルがありません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 layouts do not make one grid of labels</source>
        <translation>%1 個のレイアウトが、ラベルの 1 つの格子になりません</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its labels of %1 are smaller than any design</source>
        <translation>ラベルの %1 は、どのデザインよりも小さいサイズです</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1, column %2: %3</source>
        <translation>%1 行 %2 列: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1: it declares a document type, which a label database has no need of</source>
        <translation>%1 行目: ラベル データベースには不要な文書型宣言があります</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: it refers to the entity &quot;%2&quot;, which is not known</source>
        <translation>%1 行目: 不明なエンティティ「%2」を参照しています</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is no gLabels template file: it starts with &lt;%1&gt;</source>
        <translation>gLabels のテンプレート ファイルではありません: &lt;%1&gt; で始まっています</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds no XML</source>
        <translation>XML が含まれていません</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: not read: %2</source>
        <translation>%1: 読み込めませんでした: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is the same as %1 %2, which is no product</source>
        <translation>同等品として指定された %1 %2 は製品ではありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its equivalents lead round in a circle</source>
        <translation>同等品の指定が循環しています</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its chain of equivalents is longer than %1</source>
        <translation>同等品の指定の連鎖が %1 段を超えています</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 left out: %3%4</source>
        <translation>%1: %2 を除外しました: %3%4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 template</source>
        <translation>テンプレート 1 個</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 templates</source>
        <translation>テンプレート %1 個</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (and %1 more)</source>
        <translation>（ほか %1 件）</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the label database: %1</source>
        <translation>ラベル データベース: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 (and %n more files with problems)</source>
        <translation>
            <numerusform>%1（ほかに問題のあるファイルが %n 個）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFieldDialog</name>
    <message>
        <location filename="../src/props/LogFieldDialog.cpp" line="+16"/>
        <source>Log Field</source>
        <translation>ログ フィールド</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The &amp;field of the log the card shows:</source>
        <translation>カードに表示するログのフィールド(&amp;F):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>NudgeCommand</name>
    <message>
        <location filename="../src/document/commands/NudgeCommand.cpp" line="+6"/>
        <source>Move</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>PdfFileOutput</name>
    <message>
        <location filename="../src/print/PdfFileOutput.cpp" line="+54"/>
        <source>The PDF could not be started.</source>
        <translation>PDF の作成を開始できませんでした。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The page could not be started.</source>
        <translation>新しいページを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <location filename="../src/export/PictureBatch.cpp" line="+104"/>
        <source>The design could not be copied for drawing.</source>
        <translation>描画用にデザインをコピーできませんでした。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The picture %1 could not be written: %2.</source>
        <translation>画像 %1 を書き込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a file, not a folder</source>
        <translation>%1 はフォルダーではなくファイルです</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system refused it</source>
        <translation>システムに拒否されました</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The resolution is %1 to %2 dpi.</source>
        <translation>解像度は %1 ～ %2 dpi にしてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to export.</source>
        <translation>デザインに書き出す裏面がありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the folder for the pictures.</source>
        <translation>画像の保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 could not be made: %2.</source>
        <translation>フォルダー %1 を作成できませんでした: %2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures cannot be written in the folder %1: %2.</source>
        <translation>フォルダー %1 に画像を書き込めません: %2。</translation>
    </message>
</context>
<context>
    <name>PictureExportDialog</name>
    <message>
        <location filename="../src/ui/export/PictureExportDialog.cpp" line="+35"/>
        <source>Export Pictures</source>
        <translation>画像の書き出し</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Folder:</source>
        <translation>フォルダー(&amp;F):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG picture (*.jpg)</source>
        <translation>JPEG 画像 (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;ormat:</source>
        <translation>形式(&amp;O):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 dpi (%2 by %3 pixels)</source>
        <translation>%1 dpi（%2 × %3 ピクセル）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Resolution:</source>
        <translation>解像度(&amp;R):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG の品質(&amp;Q):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG with a &amp;transparent background</source>
        <translation>背景を透明にした PNG(&amp;T)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both</source>
        <translation>両面</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two files, …_front and …_back</source>
        <translation>2 つのファイル（…_front と …_back）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture, the sides side by side</source>
        <translation>1 つの画像に両面を並べる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both sides as</source>
        <translation>両面の書き出し方</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One picture of both sides, the back to the right of the front, is one attachment for an e-mail</source>
        <translation>両面を 1 つの画像にすると（裏面は表面の右）、電子メールの添付ファイルが 1 つで済みます</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Si&amp;des:</source>
        <translation>書き出す面(&amp;D):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text and log fields in braces, such as {CALL}, {QSO_DATE}, {BAND}, {MODE} or any other field of the log</source>
        <translation>テキストと、波かっこで囲んだログ フィールド（{CALL}、{QSO_DATE}、{BAND}、{MODE} などログの任意のフィールド）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File &amp;names:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Example:</source>
        <translation>例:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent &amp;via:</source>
        <translation>送付方法(&amp;V):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>書き出し(&amp;E)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Folder for the Pictures</source>
        <translation>画像の保存先フォルダー</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No contact has the field %1: that part of every name stays empty.</source>
        <translation>フィールド %1 を持つ交信がありません: すべての名前でその部分は空になります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No contact has the fields %1: those parts of every name stay empty.</source>
        <translation>フィールド %1 を持つ交信がありません: すべての名前でそれらの部分は空になります。</translation>
    </message>
</context>
<context>
    <name>PictureNamePattern</name>
    <message>
        <location filename="../src/export/PictureNames.cpp" line="+39"/>
        <source>The name pattern has a } without its {.</source>
        <translation>名前のパターンに、{ のない } があります。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern has a { without its }.</source>
        <translation>名前のパターンに、} のない { があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name pattern has {} without a field name in it.</source>
        <translation>名前のパターンに、フィールド名のない {} があります。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The name pattern names no log field: put one in braces, such as {CALL}.</source>
        <translation>名前のパターンにログ フィールドがありません。{CALL} のように波かっこで囲んで入れてください。</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <location filename="../src/ui/printing/PrintCommands.cpp" line="+35"/>
        <source>direct</source>
        <translation>ダイレクトで</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>via the QSL manager</source>
        <translation>QSL マネージャー経由で</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>electronically</source>
        <translation>電子 QSL で</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>via the bureau</source>
        <translation>ビューロー経由で</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No QSOs to Print!</source>
        <translation>印刷する交信がありません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your own card stocks could not be read, so only the built-in ones are offered.
%1</source>
        <translation>自分のカード用紙を読み込めなかったため、組み込みの用紙だけを表示します。
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Export</source>
        <translation>書き出し(&amp;E)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture of 1 contact was exported.</source>
        <translation>1 件の交信の画像を書き出しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 contacts were exported.</source>
        <translation>%1 件の交信の画像を書き出しました。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No QSOs are checked to print.</source>
        <translation>印刷するようチェックされた交信がありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The card of 1 contact was printed.</source>
        <translation>1 件の交信のカードを印刷しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cards of %1 contacts were printed.</source>
        <translation>%1 件の交信のカードを印刷しました。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Quick Print: %1 blank cards printed to %2</source>
        <translation>クイック印刷: 空白のカード %1 枚を %2 に印刷しました</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No printer is available.
Install a printer, or choose Print and print into a PDF file.</source>
        <translation>使用できるプリンターがありません。
プリンターをインストールするか、[印刷] を選んで PDF ファイルに印刷してください。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Turn the printed sheets over and put them back in the tray, then press Continue</source>
        <translation>印刷した用紙を裏返してトレイに戻し、[続行] を押してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printing card %1 of %2</source>
        <translation>カードを印刷しています (%1 / %2)</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1

Write these contacts to a new ADIF file marked as sent (QSL_SENT Y, sent today %2), for your logger to import?</source>
        <translation>%1

これらの交信を発送済み（QSL_SENT Y、本日%2発送）として新しい ADIF ファイルに書き出し、ロガーに取り込めるようにしますか?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Printed QSOs as Sent</source>
        <translation>印刷した交信を発送済みとして保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.ADI);;All Files (*)</source>
        <translation>ADIF (*.adi *.ADI);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a log the contacts were loaded from, and a loaded log is never changed.
Choose a new file for the contacts marked as sent.</source>
        <translation>%1 は交信の読み込み元のログです。読み込んだログが変更されることはありません。
発送済みにした交信を書き出す新しいファイルを選んでください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written, and no contact was marked as sent.
%2</source>
        <translation>%1 を書き込めなかったため、どの交信も発送済みにしていません。
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 contacts marked as sent in %2</source>
        <translation>%1 件の交信を発送済みとして %2 に記録しました</translation>
    </message>
</context>
<context>
    <name>PrintRunDialog</name>
    <message>
        <location filename="../src/ui/printrun/PrintRunDialog.cpp" line="+88"/>
        <source>Print QSOs to QSLs</source>
        <translation>交信を QSL に印刷</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Pictures…</source>
        <translation>画像の書き出し(&amp;X)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A picture file of every card, for e-mail and electronic QSL services</source>
        <translation>カードごとの画像ファイル（電子メールや電子 QSL サービス用）</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Contacts</source>
        <translation>交信</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet &amp;sent</source>
        <translation>未発送のみ(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only contacts whose QSL_SENT is not Y</source>
        <translation>QSL_SENT が Y でない交信だけ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From</source>
        <translation>期間(&amp;F)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Call contains</source>
        <translation>コールサインの一部</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ca&amp;ll:</source>
        <translation>コールサイン(&amp;L):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>As in the log</source>
        <translation>ログの順</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By call sign</source>
        <translation>コールサイン順</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order</source>
        <translation>ビューロー順</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bureau order: by the call sign&apos;s prefix, then call, then date; a card whose QSL_VIA names a QSL manager goes by the manager&apos;s call</source>
        <translation>ビューロー順: コールサインのプリフィックス、コールサイン、日付の順。QSL_VIA に QSL マネージャーが指定されたカードは、マネージャーのコールサインで並べます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Order:</source>
        <translation>並び順(&amp;O):</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check All Sho&amp;wn</source>
        <translation>表示中をすべてチェック(&amp;W)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;None</source>
        <translation>チェックをすべて外す(&amp;N)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The card stock: the paper and where its cards lie</source>
        <translation>カード用紙: 紙と、その上のカードの配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search: 7160, Avery 51</source>
        <translation>検索: 7160, Avery 51</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The card stocks and label products whose names hold every word typed here</source>
        <translation>ここに入力したすべての語を名前に含むカード用紙とラベル製品</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search stocks</source>
        <translation>用紙を検索</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On a sheet whose first cards were used: the cards count row by row from the top left, so on four cards 1 left top, 2 right top, 3 left bottom, 4 right bottom</source>
        <translation>最初のカードを使用済みのシートの場合: カードは左上から行ごとに数えます。4 枚のシートなら 1 が左上、2 が右上、3 が左下、4 が右下です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First card at pos&amp;ition</source>
        <translation>最初のカードの位置(&amp;I)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;tock:</source>
        <translation>用紙(&amp;T):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fit cards in the printable &amp;area</source>
        <translation>カードを印刷可能領域に収める(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cells that reach the paper&apos;s edge, where most printers cannot print: every card of the page is made smaller by the same factor until all lie within the printable area. Off, cards keep their full size and what falls into the border is lost.</source>
        <translation>セルが用紙の端（ほとんどのプリンターが印刷できない部分）まで届く場合: ページのすべてのカードを同じ比率で、すべてが印刷可能領域に収まるまで縮小します。オフのときは、カードは実寸のままで、余白にかかる部分は印刷されません。</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>(the design shows %1 contacts a card)</source>
        <translation>（このデザインは 1 枚に %1 件の交信を表示します）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(the design shows one contact a card: give QSO fields contact rows 2 and up)</source>
        <translation>（このデザインは 1 枚に 1 件の交信を表示します: QSO フィールドに 2 以上の交信の行を指定してください）</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Fill the rest of the last sheet with &amp;blank cards</source>
        <translation>最後のシートの残りを空白のカードで埋める(&amp;B)</translation>
    </message>
    <message>
        <location line="-225"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Group contacts per card, at &amp;most</source>
        <translation>同じ局の交信を 1 枚にまとめる(&amp;M)&#x3000;最大</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Off: the last sheet gets only the cards of the contacts, and its unused cards can be printed later</source>
        <translation>オフのとき: 最後のシートには交信のカードだけが印刷され、使わなかったカードには後で印刷できます</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;right</source>
        <translation>右へ(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Printer offsets:</source>
        <translation>印刷位置の補正:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sent &amp;via:</source>
        <translation>送付方法(&amp;V):</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both sides</source>
        <translation>両面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back: only the backs, printed onto cards whose fronts came printed, put into the printer back side up</source>
        <translation>裏面: 表面が印刷済みのカードに裏面だけを印刷します。カードは裏面を上にしてプリンターにセットします</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sid&amp;es:</source>
        <translation>印刷する面(&amp;E):</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Printer prints both sides</source>
        <translation>プリンターで両面印刷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One side at a time</source>
        <translation>片面ずつ印刷</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One side at a time: all fronts print first; then you put the printed sheets back in the tray, turned over, for the backs</source>
        <translation>片面ずつ印刷: まずすべての表面を印刷します。その後、印刷した用紙を裏返してトレイに戻すと、裏面を印刷します</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flip on the long edge</source>
        <translation>長辺とじ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip on the short edge</source>
        <translation>短辺とじ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The edge the printer turns its sheets over about</source>
        <translation>プリンターが用紙を裏返すときの軸となる辺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The edge the printer turns each sheet over about, unless its own print dialog chooses the other</source>
        <translation>プリンターが各用紙を裏返すときの軸となる辺（プリンター自身の印刷ダイアログで反対の辺を選んだ場合を除く）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer puts sheets face down</source>
        <translation>印刷面を下にして排紙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer puts sheets face up</source>
        <translation>印刷面を上にして排紙</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the printed sheets come out</source>
        <translation>印刷された用紙の排紙の向き</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the order of the backs, so that each prints behind its front when the pile goes back into the tray as it came out, turned over</source>
        <translation>裏面の印刷順序を決めます。排紙されたままの用紙の束を裏返してトレイに戻したとき、各裏面がその表面の裏に印刷されるようにします</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bot&amp;h sides:</source>
        <translation>両面印刷(&amp;H):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back offset right</source>
        <translation>裏面の位置補正（右へ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back offset down</source>
        <translation>裏面の位置補正（下へ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far the printer places the backs off their fronts, as seen on the back: the calibration page of a run of both sides shows it</source>
        <translation>プリンターが裏面を表面からどれだけずらして印刷するか（裏面から見た量）。両面印刷の調整用ページで確認できます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bac&amp;k offsets:</source>
        <translation>裏面の位置補正(&amp;K):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>右へ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Edit stocks…</source>
        <translation>用紙の編集…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stock is named like &quot;%1&quot;.</source>
        <translation>「%1」という名前の用紙はありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No stock found for this design:</source>
        <translation>このデザインに合う用紙が見つかりません:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Your stocks are saved in %1.
The file that could not be read is kept as %2.</source>
        <translation>用紙は %1 に保存されています。
読み込めなかったファイルは %2 として残してあります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stocks could not be saved in %1.
%2</source>
        <translation>用紙を %1 に保存できませんでした。
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 cannot take this paper (%2).</source>
        <translation>プリンター %1 はこの用紙 (%2) に対応していません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer %1 cannot print both sides of a sheet: choose &quot;One side at a time&quot;.</source>
        <translation>プリンター %1 は用紙の両面に印刷できません: 「片面ずつ印刷」を選んでください。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To fit the printable area: cards at %1 %.</source>
        <translation>印刷可能領域に収めるため、カードは %1 % で印刷されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards at full size: what lies in the printer&apos;s border is lost.</source>
        <translation>カードは実寸: プリンターの余白にかかる部分は印刷されません。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>1 sheet, both sides</source>
        <translation>用紙 1 枚、両面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 sheets, both sides</source>
        <translation>用紙 %1 枚、両面</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 contacts shown; none checked: nothing to print.</source>
        <translation>%2 件中 %1 件の交信を表示。チェックされた交信がないため、印刷するものはありません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 contacts shown, %3 checked: %4 on %5.</source>
        <translation>%2 件中 %1 件の交信を表示、%3 件をチェック: %4（%5）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 card</source>
        <translation>カード 1 枚</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 cards</source>
        <translation>カード %1 枚</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>1 page</source>
        <translation>1 ページ</translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Print Calibration Pa&amp;ge...</source>
        <translation>調整用ページを印刷(&amp;G)...</translation>
    </message>
    <message>
        <location line="+413"/>
        <source>%1 pages</source>
        <translation>%1 ページ</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <location filename="../src/ui/printing/PrintSetupDialog.cpp" line="+32"/>
        <source>Print Setup</source>
        <translation>印刷設定</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF file, named when printing</source>
        <translation>PDF ファイル（印刷時に名前を指定）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>プリンター(&amp;P):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer is installed: print into a PDF file from the Print dialog.</source>
        <translation>プリンターがインストールされていません: [印刷] ダイアログから PDF ファイルに印刷してください。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>P&amp;aper:</source>
        <translation>用紙(&amp;A):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por&amp;trait</source>
        <translation>縦(&amp;T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Landscape</source>
        <translation>横(&amp;L)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orientation:</source>
        <translation>印刷の向き:</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <location filename="../src/ui/printing/PrinterOutput.cpp" line="+63"/>
        <source>The printer %1 prints on one side of a sheet only: print the run one side at a time.</source>
        <translation>プリンター %1 は用紙の片面にしか印刷できません: 片面ずつ印刷してください。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The printer %1 did not accept the job.</source>
        <translation>プリンター %1 がジョブを受け付けませんでした。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer %1 did not take the page.</source>
        <translation>プリンター %1 がページを受け付けませんでした。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer %1 did not complete the job.</source>
        <translation>プリンター %1 がジョブを完了しませんでした。</translation>
    </message>
</context>
<context>
    <name>PropBorder</name>
    <message>
        <location filename="../src/props/PropBorder.cpp" line="+23"/>
        <source>&amp;No Border</source>
        <translation>枠線なし(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round&amp;Rect</source>
        <translation>角丸四角形(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;SingleLine</source>
        <translation>一重線(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Double Line</source>
        <translation>二重線(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;unken</source>
        <translation>くぼみ(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;aised</source>
        <translation>浮き出し(&amp;A)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Border</source>
        <translation>枠線</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line S&amp;ize</source>
        <translation>線の太さ(&amp;I)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Color</source>
        <translation>線の色(&amp;L)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fill Color</source>
        <translation>塗りつぶしの色(&amp;F)</translation>
    </message>
</context>
<context>
    <name>PropComputed</name>
    <message>
        <location filename="../src/props/PropComputed.cpp" line="+11"/>
        <source>Computed</source>
        <translation>計算</translation>
    </message>
</context>
<context>
    <name>PropField</name>
    <message>
        <location filename="../src/props/PropField.cpp" line="+31"/>
        <source>TableField</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Query</source>
        <translation>クエリ(&amp;Q)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fi&amp;eld</source>
        <translation>フィールド(&amp;E)</translation>
    </message>
</context>
<context>
    <name>PropImage</name>
    <message>
        <location filename="../src/props/PropImage.cpp" line="+14"/>
        <source>Images (*.bmp *.jpg *.gif *.png);;All Files (*)</source>
        <translation>画像 (*.bmp *.jpg *.gif *.png);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image Path</source>
        <translation>画像のパス(&amp;I)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Original &amp;Size</source>
        <translation>元のサイズ(&amp;S)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set As &amp;Background</source>
        <translation>背景に設定(&amp;B)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Monochrome</source>
        <translation>モノクロ(&amp;M)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FileName is Required!</source>
        <translation>ファイル名を指定してください。</translation>
    </message>
</context>
<context>
    <name>PropText</name>
    <message>
        <location filename="../src/props/PropText.cpp" line="+16"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Transparency (Opaque=255)</source>
        <translation>透明度(&amp;T) (不透明=255)</translation>
    </message>
</context>
<context>
    <name>PropertiesOutlinedText</name>
    <message>
        <location filename="../src/props/PropertiesOutlinedText.cpp" line="+31"/>
        <source>Text Glow</source>
        <translation>文字の光彩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Outline</source>
        <translation>一重の輪郭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Outline</source>
        <translation>二重の輪郭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gradient Outline</source>
        <translation>グラデーションの輪郭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Outline</source>
        <translation>輪郭なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Just Outline</source>
        <translation>輪郭のみ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Text Glow</source>
        <translation>文字の二重の光彩</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Text</source>
        <translation>テキスト(&amp;T)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text &amp;Effect</source>
        <translation>文字の効果(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>フォント(&amp;F)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Text Co&amp;lor</source>
        <translation>文字色(&amp;L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Color&amp;2</source>
        <translation>文字色 2(&amp;2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Color</source>
        <translation>背景色(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Fill</source>
        <translation>塗りつぶしなし</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outline Color&amp;1</source>
        <translation>輪郭の色 1(&amp;1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> T&amp;hickness</source>
        <translation> 太さ(&amp;H)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O&amp;utline Color2</source>
        <translation>輪郭の色 2(&amp;U)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thic&amp;kness</source>
        <translation> 太さ(&amp;K)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Shadow Color</source>
        <translation>影の色(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Thick&amp;ness</source>
        <translation> 太さ(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;X</source>
        <translation>ずれ X(&amp;X)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset&amp;Y</source>
        <translation>ずれ Y(&amp;Y)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable Sha&amp;dow</source>
        <translation>影を付ける(&amp;D)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diffused Shado&amp;w</source>
        <translation>影をぼかす(&amp;W)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ext&amp;ruded Text</source>
        <translation>立体文字(&amp;R)</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <location filename="../src/props/PropertySheet.cpp" line="+21"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <location filename="../src/platform/DialogButtons.cpp" line="+10"/>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/platform/DialogPrompts.cpp" line="+47"/>
        <source>Open &amp;Folder</source>
        <translation>フォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/model/ImageControl.cpp" line="-50"/>
        <source>The picture %1 could not be opened: %2.</source>
        <translation>画像 %1 を開けませんでした: %2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>画像 %1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
</context>
<context>
    <name>QslPrintJob</name>
    <message>
        <location filename="../src/print/QslPrintJob.cpp" line="+55"/>
        <source>The stock &quot;%1&quot; is for %2 paper; on the printer&apos;s paper of %3 its cards would be cut off.</source>
        <translation>用紙「%1」は %2 の用紙用です。プリンターの用紙 %3 では、カードが切れてしまいます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer reports a page without size.</source>
        <translation>プリンターから報告されたページにサイズがありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards of the stock &quot;%1&quot; lie outside the printer&apos;s printable area.</source>
        <translation>用紙「%1」のカードは、プリンターの印刷可能領域の外にあります。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cards of the stock &quot;%1&quot; do not fit in the printer&apos;s printable area of %2 and would be cut off.</source>
        <translation>用紙「%1」のカードはプリンターの印刷可能領域 %2 に収まらず、切れてしまいます。</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The print job could not be started.</source>
        <translation>印刷ジョブを開始できませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design has no back side to print.</source>
        <translation>デザインに印刷する裏面がありません。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Printing failed at page %1 of %2.</source>
        <translation>%2 ページ中 %1 ページ目で印刷に失敗しました。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printing failed: the document could not be completed.</source>
        <translation>印刷に失敗しました: ドキュメントを完成できませんでした。</translation>
    </message>
</context>
<context>
    <name>QslRoute</name>
    <message>
        <location filename="../src/qso/AdifSentLog.cpp" line="+33"/>
        <source>Bureau</source>
        <translation>ビューロー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct</source>
        <translation>ダイレクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation>マネージャー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electronic</source>
        <translation>電子 QSL</translation>
    </message>
</context>
<context>
    <name>Qsos</name>
    <message>
        <location filename="../src/qso/Qsos.cpp" line="+330"/>
        <source>cannot be opened for reading</source>
        <translation>読み込み用に開けません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an ADIF log (no &lt;EOH&gt; and no field)</source>
        <translation>ADIF ログではありません（&lt;EOH&gt; もフィールドもありません）</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot load record %1 of this ADIF file: its QSO_DATE &quot;%2&quot; has month %3, and months run from 01 to 12.
QSOs loaded from this file before it: %4.</source>
        <translation>この ADIF ファイルのレコード %1 を読み込めません: QSO_DATE「%2」の月が %3 ですが、月は 01 ～ 12 です。
このファイルからそれまでに読み込んだ交信: %4 件。</translation>
    </message>
</context>
<context>
    <name>RecoveryCopiesDialog</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryCopiesDialog.cpp" line="+19"/>
        <source>Recovery Copies</source>
        <translation>復元用コピー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write a recovery copy of unsaved changes at most &amp;every:</source>
        <translation>未保存の変更を復元用コピーに書き込む間隔(&amp;E):</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Designs that were not saved when %1 closed:</source>
        <translation>%1 の終了時に保存されていなかったデザイン(&amp;D):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Recover</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;iscard</source>
        <translation>破棄(&amp;I)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>RecoveryIndex</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryIndex.cpp" line="+74"/>
        <source>no index of recovery copies</source>
        <translation>復元用コピーの索引がありません</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <location filename="../src/ui/recovery/RecoveryStore.cpp" line="+41"/>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>another program holds the folder</source>
        <translation>別のプログラムがフォルダーを使用しています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder cannot be written</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the copy is no longer there</source>
        <translation>コピーがもうありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another copy of the program has recovered it already</source>
        <translation>同時に起動している別のプログラムがすでに復元しました</translation>
    </message>
</context>
<context>
    <name>SentViaBox</name>
    <message>
        <location filename="../src/ui/sentvia/SentViaBox.cpp" line="+11"/>
        <source>How the cards went out, for the log of sent cards (QSL_SENT_VIA)</source>
        <translation>カードの送付方法（発送済みカードのログ用、QSL_SENT_VIA）</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <location filename="../src/ui/session/SessionCommands.cpp" line="+112"/>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;All Files (*)</source>
        <translation>ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of these contacts are already loaded.</source>
        <translation>これらの交信のうち %1 件は、すでに読み込まれています。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Them Again</source>
        <translation>もう一度追加(&amp;A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Skip Them</source>
        <translation>スキップ(&amp;S)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>QSOs cleared.</source>
        <translation>交信をクリアしました。</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/platform/SettingsFile.cpp" line="+19"/>
        <source>the settings file %1 cannot be written</source>
        <translation>設定ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your settings could not be kept: %1.</source>
        <translation>設定を保存できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>StationDetails</name>
    <message>
        <location filename="../src/qso/StationDetails.cpp" line="+118"/>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is larger than %1 KB, too large for a station&apos;s details</source>
        <translation>%1 KB を超えており、自局情報としては大きすぎます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a station file (not text)</source>
        <translation>自局情報ファイルではありません（テキストではありません）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a station file (not an INI file)</source>
        <translation>自局情報ファイルではありません（INI ファイルではありません）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no [%1] group</source>
        <translation>[%1] グループがありません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its [%1] group holds none of the keys %2</source>
        <translation>[%1] グループにキー %2 のどれもありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its call sign has %1 characters, and a call sign has at most %2</source>
        <translation>コールサインが %1 文字ですが、コールサインは %2 文字までです</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <location filename="../src/ui/templates/StationDialog.cpp" line="+14"/>
        <source>My Station</source>
        <translation>自局情報</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cards show these where the log has no value of its own, and a card made from a template shows your call sign.</source>
        <translation>ログに値のない項目には、カードにここの値が表示されます。また、テンプレートから作ったカードには自局のコールサインが表示されます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The log field %1</source>
        <translation>ログ フィールド %1</translation>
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
        <translation>カード用紙</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your stocks:</source>
        <translation>自分の用紙:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New &amp;from</source>
        <translation>コピーして新規(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new stock of your own, a copy of the stock chosen above</source>
        <translation>上で選んだ用紙をコピーして、自分の新しい用紙を作ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Other size</source>
        <translation>その他のサイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Landscape</source>
        <translation>横向き(&amp;L)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paper:</source>
        <translation>用紙サイズ(&amp;P):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page size:</source>
        <translation>ページの寸法:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;ell size:</source>
        <translation>セルのサイズ(&amp;E):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Col&amp;umns, rows:</source>
        <translation>列数、行数(&amp;U):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Margins left, top:</source>
        <translation>余白 左、上(&amp;M):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From one cell&apos;s left edge to the next one&apos;s</source>
        <translation>セルの左端から次のセルの左端まで</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From one cell&apos;s top edge to the next one&apos;s</source>
        <translation>セルの上端から次のセルの上端まで</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;itch across, down:</source>
        <translation>間隔 横、縦(&amp;I):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card is &amp;turned in its cell</source>
        <translation>カードをセルの中で回転する(&amp;T)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only cards on loose paper are printed smaller to stay within the printable area: perforated cards and labels are where they are and always print at full size</source>
        <translation>印刷可能領域に収めるために縮小して印刷されるのは、単票用紙のカードだけです。ミシン目入りのカードとラベルは位置が決まっているため、常に実寸で印刷されます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Kind:</source>
        <translation>種類(&amp;K):</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Another stock is named &quot;%1&quot; already.</source>
        <translation>「%1」という名前の用紙はすでにあります。</translation>
    </message>
</context>
<context>
    <name>StockFit</name>
    <message>
        <location filename="../src/print/StockFit.cpp" line="+119"/>
        <source>%1: its labels are %2, the design is %3.</source>
        <translation>%1: ラベルは %2、デザインは %3 です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The stock &quot;%1&quot;: </source>
        <translation>用紙「%1」: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the cells are wider than high, so the card must not be turned in them.</source>
        <translation>セルが横長なので、カードはセルの中で回転させずに置く必要があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cells are higher than wide, so the card must lie turned in them.</source>
        <translation>セルが縦長なので、カードをセルの中で回転させる必要があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its cells are %1, the design is %2.</source>
        <translation>セルは %1、デザインは %2 です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cells of %1 would stretch the card out of its proportions of %2 by %3; a cell %4 mm long is %5 mm wide.</source>
        <translation>%1 のセルでは、カードの縦横比 %2 対 %3 が崩れてしまいます。長辺 %4 mm のセルなら、短辺は %5 mm です。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cell %1 by %2 mm</source>
        <translation>セル %1 の %2 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells %1 by %2 mm</source>
        <translation>セル %1 の %2 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed at 100 %, never smaller: the printer&apos;s border cuts %1.</source>
        <translation>100 % で印刷され、縮小はされません: プリンターの余白により %1 が切れます。</translation>
    </message>
</context>
<context>
    <name>StockSearch</name>
    <message>
        <location filename="../src/print/StockSearch.cpp" line="+60"/>
        <source>%1: not offered, %2.</source>
        <translation>%1 は使用できません: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>And 1 more.</source>
        <translation>ほか 1 件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And %1 more.</source>
        <translation>ほか %1 件。</translation>
    </message>
</context>
<context>
    <name>TemplateCommands</name>
    <message>
        <location filename="../src/ui/templates/TemplateCommands.cpp" line="+29"/>
        <source>Templates left out, they cannot be read: %1</source>
        <translation>読み込めないため除外したテンプレート: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Part of the template %1 could not be read and was left out:

%2</source>
        <translation>テンプレート %1 の一部を読み込めなかったため、省きました:

%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is a template named %1 already. Replace it?</source>
        <translation>%1 という名前のテンプレートはすでにあります。置き換えますか?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saved as the template %1</source>
        <translation>テンプレート %1 として保存しました</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <location filename="../src/ui/templates/TemplateGallery.cpp" line="+44"/>
        <source>New from Template</source>
        <translation>テンプレートから新規作成</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;ards</source>
        <translation>カード(&amp;A)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card lan&amp;guage:</source>
        <translation>カードの言語(&amp;G):</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Labels (for label sheets and rolls, each the size of its product)</source>
        <translation>ラベル(&amp;L)（ラベル シートとロール用。それぞれ製品のサイズです）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;My templates (File &gt; Save as Template… adds one)</source>
        <translation>マイ テンプレート(&amp;M)（[ファイル] &gt; [テンプレートとして保存…] で追加します）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename…</source>
        <translation>名前の変更(&amp;R)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Show at start-up</source>
        <translation>起動時に表示する(&amp;S)</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Delete the template %1?</source>
        <translation>テンプレート %1 を削除しますか?</translation>
    </message>
</context>
<context>
    <name>TemplateNameDialog</name>
    <message>
        <location filename="../src/ui/templates/TemplateNameDialog.cpp" line="+9"/>
        <source>Save as Template</source>
        <translation>テンプレートとして保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Template</source>
        <translation>テンプレート名の変更</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The template&apos;s &amp;name (it joins My templates in the gallery):</source>
        <translation>テンプレート名(&amp;N)（ギャラリーの [マイ テンプレート] に加わります）:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;name:</source>
        <translation>新しい名前(&amp;N):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TemplateStore</name>
    <message>
        <location filename="../src/document/TemplateStore.cpp" line="+72"/>
        <source>the folder %1 could not be made</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The template %1 could not be written: %2.</source>
        <translation>テンプレート %1 を書き込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>there is a template named %1 already</source>
        <translation>%1 という名前のテンプレートがすでにあります</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>it comes with the program</source>
        <translation>プログラムに付属のテンプレートです</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The template %1 could not be renamed: %2.</source>
        <translation>テンプレート %1 の名前を変更できませんでした: %2。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template %1 could not be deleted: %2.</source>
        <translation>テンプレート %1 を削除できませんでした: %2。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A template&apos;s name cannot hold tabs, line breaks or other control characters.</source>
        <translation>テンプレートの名前には、タブ、改行などの制御文字は使えません。</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <location filename="../src/props/TextStylePage.cpp" line="+54"/>
        <source>&amp;Font</source>
        <translation>フォント(&amp;F)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Te&amp;xt Color</source>
        <translation>文字色(&amp;X)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back Color</source>
        <translation>背景色(&amp;B)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Horz Align</source>
        <translation>横の配置(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vert Align</source>
        <translation>縦の配置(&amp;V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SingleLine</source>
        <translation>1 行で表示(&amp;S)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>When contacts with the same station share a card, the contact this element shows: 1 the first, 2 the second, and so on.</source>
        <translation>同じ局との交信を 1 枚のカードにまとめるときに、この要素が表示する交信: 1 は 1 件目、2 は 2 件目、以下同様です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact &amp;row</source>
        <translation>交信の行(&amp;R)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Shrin&amp;k to fit</source>
        <translation>縮小して全体を表示(&amp;K)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value too long for the element is printed smaller, down to half the font&apos;s size, so that it is not cut off.</source>
        <translation>要素に収まらない長い値は、フォント サイズの半分まで小さくして印刷し、切れないようにします。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>As logged</source>
        <translation>ログのまま</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date for&amp;mat</source>
        <translation>日付の形式(&amp;M)</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <location filename="../src/app/UrlOpener.cpp" line="+13"/>
        <source>No program to show this page was found.

Open it in a web browser:
%1</source>
        <translation>このページを表示するプログラムが見つかりませんでした。

Web ブラウザーで開いてください:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mail program could be started.

Please write to:
%1</source>
        <translation>メール プログラムを起動できませんでした。

次の宛先にメールを送ってください:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
with the subject &quot;%1&quot;.</source>
        <translation>
件名は「%1」としてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started.

Open this address in a web browser:
%1</source>
        <translation>Web ブラウザーを起動できませんでした。

このアドレスを Web ブラウザーで開いてください:
%1</translation>
    </message>
</context>
</TS>
