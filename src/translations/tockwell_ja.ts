<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tockwell ボード</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>カードに文字がありません</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>テキストが UTF-8 ではありません</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>テキストに制御文字が含まれています</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>カードはプレーンテキストです：「&lt;」と「&gt;」は使えません</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>カードの文字が不正です</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>カードに入力できるのは最大 %n文字です</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>プログラムを読み込み中</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>プログラムなし</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>まもなく終了</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>本日の講演はすべて終了しました</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>次の講演</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>この後</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>スペース、Enter、Page Down、メディアの再生/一時停止キー</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>タイマーの開始/停止</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>画面上のカードを確認（プレゼンターの「戻る」ボタン）</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>現在のフェーズを1分延長（計時中）</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>現在のフェーズを1分短縮（計時中）</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>予鈴のオン/オフ</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>小さい時計の表示/非表示</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>大きい時計と小さい時計を入れ替える</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>プリセットのパネルを開く（停止中）</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>セッションのプログラムパネル</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>1～9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>メニューのプリセット1～9を選択（停止中）</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11、F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>全画面表示のオン/オフ（時計のダブルクリックでも可）</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>全画面表示やコンパクトタイマーを終了、パネルを閉じる</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>アプリケーションキー、右クリック</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>コンテキストメニュー</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?、F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>このキー一覧を表示（任意のキーかクリックで閉じる）</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>このシステムにはアプリのデータフォルダーがありません</translation>
    </message>
</context>
<context>
    <name>LocalFormats</name>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>a talk&apos;s day with its year: Qt date format</comment>
        <translation>yyyy年M月d日(ddd)</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a talk&apos;s day: Qt date format</comment>
        <translation>M月d日(ddd)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a talk&apos;s day, then its time of day</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a conference day: Qt date format</comment>
        <translation>M月d日 dddd</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln日</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span: its hours, then its minutes</comment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln h</source>
        <comment>hours of a span</comment>
        <translation>
            <numerusform>%Ln時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min</source>
        <comment>minutes of a span</comment>
        <translation>
            <numerusform>%Ln分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2</source>
        <comment>minutes and seconds as a clock shows them</comment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s day and time</comment>
        <translation>%1 開始</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>%1 後に開始</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>開始時刻です</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>開始予定から %Ln分経過</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>開始予定から %1 経過</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>開始予定は %Ln日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>開始予定は %Ln日前</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>予定どおり</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>予定より %1 遅れ</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>予定より %1 早い</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>まもなく終了</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>まもなく開始</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>%1 開始</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>講演</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>質疑</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>予鈴（残り時間）</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <source>Idle</source>
        <extracomment>Phase name in the header: no run under way (the clock shows the talk&apos;s length)</extracomment>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Phase name in the header: the speaker is giving the talk</extracomment>
        <translation>講演</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>質疑</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>超過</translation>
    </message>
</context>
<context>
    <name>PresetMenu</name>
    <message>
        <source>Custom</source>
        <extracomment>Preset menu entry: the minutes typed in the drawer, not a stored preset</extracomment>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>表示用リンクからは操作できません</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>ここからは操作できません</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>タイマー動作中は実行できません</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>タイマー動作中のみ実行できます</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>セッションのプログラムが読み込まれていません</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>カードは利用できません</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>変更するものはありません</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>ここでは利用できません</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>拒否されました</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>講演</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>質疑</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>前の講演</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>次の講演</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>予鈴</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>予鈴オン</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>予鈴オフ</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>カードと時間</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>あと2分</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>まとめに入ってください</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>最後の質問</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>カードを消去</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>カードを消去</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>1分延長</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1分</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>1分短縮</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>-1分</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>超過時に点滅</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>点滅オン</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>点滅オフ</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>色覚に配慮した配色</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>色覚配慮：オン</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>色覚配慮：オフ</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>カードの文字（最大 %1文字）</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>カスタムカード</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>接続が切れました</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>次の講演</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>この後</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>プログラムなし</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>プログラムを読み込み中</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>本日の講演はすべて終了しました</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>%1 開始</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>まもなく終了</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>まもなく開始</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>会場はまだありません</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>カード表示中、未確認</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>カード確認済み</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>リモート表示</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>同じネットワーク内のスマートフォンやノートパソコンでリンクを開いてください。リンクを知っている人は誰でも使えます。操作用リンクではタイマーの開始と停止ができます。</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>リモート表示はオフです。</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>表示用：時計</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>操作用：時計、開始/停止、予鈴</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>QR code of the link below</source>
        <translation>下のリンクの QR コード</translation>
    </message>
</context>
<context>
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>リモート表示：「%1」は IP アドレスではありません（--remote-bind）。</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>リモート表示：リンク用の乱数をシステムから取得できませんでした。</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>リモート表示：ページがありません。</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>リモート表示：ポート %1 は %2 で既に使用中です。使用しているプログラムを終了するか、--remote-port で別のポートを指定してください。</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>リモート表示：%1 で待ち受けできません：%2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>ID が変わったため新規として再掲</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>ID が変わりました：以前は別の ID で掲載</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>時間変更：%1、%2 → %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>延長：%1、%2 → %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>短縮：%1、%2 → %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>他会場から移動：%1、%2、%3 から</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>他会場へ移動：%1、%2、%3 へ</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>中止：%1（%2）</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>追加：%1（%2）</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>タイトル変更：%1 → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>講演者：%1、なし → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>講演者：%1、%2 → なし</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>講演者：%1、%2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>時間変更 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>延長 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>短縮 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>他会場から移動 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>他会場へ移動 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>中止 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>Counted changes of the schedule: this many new talks</extracomment>
        <translation>
            <numerusform>追加 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>タイトル変更 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>講演者変更 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>講演者変更 %n件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>新しいスケジュールには %2 の会場 %1 がありません。会場を選んでください</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A change of the schedule (%1) and a note on it (%2)</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of changes, as in &quot;2 moved, 1 cancelled&quot;</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Schedule changed: %1 · L for details</source>
        <extracomment>The programme line&apos;s notice: %1 counts the changes; L is the key of the panel</extracomment>
        <translation>スケジュール変更：%1 · 詳細は L</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>スケジュール変更：%1</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>予鈴：オン</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>予鈴：オフ</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>予鈴 %1</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>講演と質疑 %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>カンファレンス %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>ブローカー：%1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>要対応の会場：1</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>要対応の会場：%1</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>会場はまだありません。会場がカンファレンスに参加すると、ここに表示されます。</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>全会場へのカード：</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>%1 へのカード：</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>あと10分で昼食</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>会場に送信</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>全会場に送信</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>カードを消去</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>次：%1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>カード「%1」：%2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A room&apos;s tile read aloud: room name, its clock; the alarm&apos;s text follows if any</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A room&apos;s tile read aloud: room name, its clock</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>TockwellBody</name>
    <message>
        <source>Small clock %1, swap the clocks</source>
        <translation>小さい時計 %1、時計を入れ替える</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>小さい時計を隠す</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>小さい時計を表示</translation>
    </message>
</context>
<context>
    <name>TockwellCompactView</name>
    <message>
        <source>Phase %1</source>
        <translation>フェーズ %1</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>コンパクトタイマー</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>コンパクトタイマー</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>リモート表示…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>リモート表示：このビルドでは利用できません</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>プログラムパネル…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>スケジュールを開く…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>スケジュールを再読み込み</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>セッションログをエクスポート…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>キー操作…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Conference fleet…</source>
        <translation>カンファレンス連携…</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>カード：%1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>Page Up キーを押すかクリックして確認</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>超過時に点滅</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>色覚に配慮した配色</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>プリセット：</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>カスタム：</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>プリセット登録</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The app&apos;s version number, e.g. &quot;v1.4.0&quot;</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>言語 %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>すぐに反映され、次回以降の起動にも適用されます。</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>今回の起動は --language の指定に従っています。ここでの選択はすぐに反映され、次回以降の起動にも適用されます。</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>カンファレンス連携</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>この会場は連携に参加しています。</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>この会場はどの連携にも参加していません。</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>ブローカーのアドレス</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HOST[:PORT]/CONFERENCE</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>会場名</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>空欄：プログラムの会場</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>CA ファイル（任意、mqtts:// のみ）</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>空欄：システムの証明書</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>認証情報ファイル（任意）</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>ユーザー名とパスワード（本人のみ読み取り可）</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>ボードによる開始・停止・分の追加を許可</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離脱</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>次回の起動用に保存されます（パスワードは除く）。コマンドラインで指定した連携が優先されます。</translation>
    </message>
</context>
<context>
    <name>TockwellHeader</name>
    <message>
        <source>Phase %1</source>
        <translation>フェーズ %1</translation>
    </message>
</context>
<context>
    <name>TockwellKeysOverlay</name>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>Any key or a click closes the list</source>
        <translation>任意のキーかクリックで一覧を閉じます</translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1（分）</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after the number typed in a minute field (minutes)</extracomment>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>TockwellProgrammeLine</name>
    <message>
        <source>%1:</source>
        <extracomment>Ends &quot;First talk at 09:30&quot; before the current talk&apos;s title</extracomment>
        <translation>%1：</translation>
    </message>
</context>
<context>
    <name>TockwellProgrammePanel</name>
    <message>
        <source>Save the session log</source>
        <translation>セッションログを保存</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>スケジュールを開く</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>セッションログ (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>スケジュール (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>スケジュールファイルまたは https:// アドレス</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>日付…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>会場…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>枠の終了時刻を守る</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>本日のスケジュール変更</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>実績 %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>セッションログの保存先… (.csv または .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>ログをエクスポート</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>セッションログの保存場所：%1</translation>
    </message>
    <message>
        <source>Close the programme panel</source>
        <translation>プログラムパネルを閉じる</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>日付：%1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>会場：%1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>講演一覧</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The current talk</source>
        <translation>現在の講演</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>講演時間（分）</translation>
    </message>
    <message>
        <source>Discussion minutes</source>
        <translation>質疑時間（分）</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>no such room</source>
        <translation>該当する会場がありません</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>会場がまだありません</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>会場の応答待ち</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>+%1 超過</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>残り %1（一時停止中）</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>拒否：%1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>消去中…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>送信済み、会場の応答待ち</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>%1 に確認済み</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>確認済み</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>表示中、未確認（%1）</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>%1 からオンライン</translation>
    </message>
    <message>
        <source>online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>%1 からオフライン</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>オフライン（遅くとも %1 から）</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>枠を超過</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>カード未確認</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>時計のずれ %1秒</translation>
    </message>
</context>
<context>
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>この会場は連携から離脱しました。</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>次回の起動用に選択を保存できません：%1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>ブローカーのアドレスを入力してください：mqtt://HOST/CONFERENCE または mqtts://HOST/CONFERENCE。</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>ブローカーのアドレスが無効です：%1。</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>CA ファイルには mqtts:// のアドレスが必要です。</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>CA ファイルを読み込めません：%1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>認証情報ファイルが拒否されました：%1。</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>このビルドにはカンファレンス連携がありません（MQTT ライブラリなし）。</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>The reminder&apos;s minutes on the bar&apos;s button, e.g. &quot;5 min&quot;</extracomment>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Talk and discussion minutes on the bar&apos;s button: %1 is e.g. &quot;20+5&quot;</extracomment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1、講演時間 %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1、残り %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1、経過 %2</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1、%2 超過</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeController</name>
    <message>
        <source>Programme</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation>プログラム：%1</translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation>プログラム：%1、%2</translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation>最初の講演 %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>セッションログを保存できません：%1 — メモリに保持し、次のフェーズで再試行します</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>スケジュールを開けません：%1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>別のスケジュールを開く前にタイマーを停止してください</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>このビルドではファイルからのみスケジュールを開けます</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>オフライン：保存済みのコピー（%1）を使用（%2）</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 を読み込み中</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 はファイルでも http(s) アドレスでもありません</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>%1 を読み込めません：ファイルがありません</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>再読み込みするスケジュールがありません</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 を読み取り中</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>%1 はスケジュールとしては大きすぎます</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>日付と会場を選んでください</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>会場を選んでください</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>会場を変更する前にタイマーを停止してください</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>再読み込みしたスケジュールには進行中の講演がありません</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>%2：講演 %1件</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>%2：講演 %1件</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%3、%2：講演 %1件</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>%3、%2：講演 %1件</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>、標準エラー出力に問題 %1件</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>、標準エラー出力に問題 %1件</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>セッションログを書き込めません：%1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>プログラムがないため、セッションログはありません</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>セッションログはファイルにのみ保存できます</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>最初の講演が終了するまで、セッションログは空です</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>%1 を置き換えられません</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>セッションログを %1 に保存できません</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>セッションログを %1 に保存しました</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>スケジュールに変更はありません</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>スケジュールを更新できませんでした。%1 の版を使用しています：%2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>スケジュールの更新が再開しました</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>次：%1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>%1～%2</translation>
    </message>
</context>
<context>
    <name>tockwell::programme::ScheduleLoader</name>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes, e.g. &quot;8 MiB&quot;</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>no complete answer within %1 s</source>
        <translation>%1秒以内に完全な応答がありません</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>%1 を読み込めません：読み込めるのは http と https のアドレスだけです</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>スケジュールが %1 を超えています</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>アドレスのリダイレクトが %1回を超えています</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>サーバーは変更なしと応答しましたが、キャッシュのコピーがありません</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>サーバーの応答：%1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 %2 で圧縮された応答が破損しています</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>サーバーの応答：%1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1。キャッシュのコピーが破損しています：%2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>%n分前に取得</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>%n時間前に取得</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>%n日前に取得</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>リモート表示：このビルドでは利用できません</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>リモート表示：%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>リモート表示：%1 にサーバーのエントリーポイントがありません。</translation>
    </message>
</context>
</TS>
