<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
</context>
<context>
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tockwell ボード</translation>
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
        <translation>オフライン（%1 の時点で既に）</translation>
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
        <translation>時計のずれ %1 秒</translation>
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
        <translation>オフライン、保存済みのコピー %1（%2）</translation>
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
        <translation>%2：講演 %1 件</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>%2：講演 %1 件</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%3、%2：講演 %1 件</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>%3、%2：講演 %1 件</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>、標準エラー出力に問題 %1 件</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>、標準エラー出力に問題 %1 件</translation>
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
</context>
</TS>
