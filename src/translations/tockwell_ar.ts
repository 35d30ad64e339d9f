<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>العرض عن بُعد</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>افتح رابطًا على هاتف أو حاسوب محمول في هذه الشبكة. يمكن لأي شخص لديه رابط استخدامه: ورابط التحكم يتيح بدء المؤقت وإيقافه.</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>العرض عن بُعد متوقف.</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>العرض: الساعة</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>التحكم: الساعة، بدء/إيقاف، والجرس</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>جرس التنبيه مفعّل</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>جرس التنبيه معطّل</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>التنبيه عند %1</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>المحاضرة والنقاش %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>القوالب</translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>مؤتمر %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>الوسيط: %1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>قاعة واحدة تحتاج إلى انتباه</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>قاعات تحتاج إلى انتباه: %1</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>لا توجد قاعات بعد: تظهر القاعات هنا عند انضمامها إلى المؤتمر.</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>بطاقة إلى كل القاعات:</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>بطاقة إلى %1:</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>الغداء بعد 10 دقائق</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>إرسال إلى القاعة</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>إرسال إلى الجميع</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>مسح البطاقة</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>التالي: %1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>البطاقة «%1»: %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A room&apos;s tile read aloud: room name, its clock; the alarm&apos;s text follows if any</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A room&apos;s tile read aloud: room name, its clock</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>TockwellBody</name>
    <message>
        <source>Small clock %1, swap the clocks</source>
        <translation>الساعة الصغيرة %1، تبديل الساعتين</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>إخفاء الساعة الصغيرة</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>إظهار الساعة الصغيرة</translation>
    </message>
</context>
<context>
    <name>TockwellCompactView</name>
    <message>
        <source>Phase %1</source>
        <translation>المرحلة %1</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>مؤقت مصغّر</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>إبقاء في المقدمة</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>العرض عن بُعد…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>العرض عن بُعد: غير متاح في هذا الإصدار</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>لوحة البرنامج…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>فتح الجدول…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>إعادة تحميل الجدول</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>تصدير سجل الجلسة…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>المفاتيح…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>بطاقة إشارة: %1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>اضغط Page Up أو انقر للتأكيد</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>وميض عند تجاوز الوقت</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>ألوان مناسبة لعمى الألوان</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>القالب %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>حذف القالب</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>القوالب:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>مخصّص:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>حفظ كقالب</translation>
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
        <translation>المرحلة %1</translation>
    </message>
</context>
<context>
    <name>TockwellKeysOverlay</name>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 (بالدقائق)</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after the number typed in a minute field (minutes)</extracomment>
        <translation>دقيقة</translation>
    </message>
</context>
<context>
    <name>TockwellProgrammeLine</name>
    <message>
        <source>%1:</source>
        <extracomment>Ends &quot;First talk at 09:30&quot; before the current talk&apos;s title</extracomment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>TockwellProgrammePanel</name>
    <message>
        <source>Save the session log</source>
        <translation>حفظ سجل الجلسة</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>فتح جدول</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>سجل الجلسة (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>الجداول (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>ملف الجدول أو عنوان https://</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>اليوم…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>القاعة…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>الالتزام بنهاية الفترة</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>تغييرات الجدول اليوم</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>استغرقت %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>حفظ سجل الجلسة باسم… (.csv أو .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>تُحفظ سجلات الجلسات في %1</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>لوحة قاعات Tockwell</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>no such room</source>
        <translation>لا توجد قاعة بهذا الاسم</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>لا توجد قاعات بعد</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>بانتظار القاعة</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>تجاوز +%1</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>المتبقي %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>المتبقي %1، متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>مرفوضة: %1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>جارٍ المسح…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>أُرسلت، بانتظار القاعة</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>قُرئت الساعة %1</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>قُرئت</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>على الشاشة، لم تُقرأ بعد (%1)</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>متصلة منذ %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>متصلة</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>غير متصلة منذ %1</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>غير متصلة (منذ %1 على الأقل)</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>غير متصلة</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>لم تبدأ</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>تجاوزت موعدها</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>البطاقة لم تُقرأ</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>فرق الساعة %1 ث</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeController</name>
    <message>
        <source>Programme</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation>البرنامج: %1</translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation>البرنامج: %1، %2</translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation>أول محاضرة الساعة %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>لم يُحفظ سجل الجلسة: %1 — يُحتفظ به في الذاكرة، وستُعاد المحاولة في المرحلة التالية</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>تعذّر فتح الجدول: %1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>أوقف المؤقت قبل فتح جدول آخر</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>هذا الإصدار يفتح الجداول من الملفات فقط</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>دون اتصال، النسخة المحفوظة %1 (%2)</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>جارٍ تحميل %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 ليس ملفًا ولا عنوان http(s)</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>تعذّرت قراءة %1: الملف غير موجود</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>لا يوجد جدول لإعادة تحميله</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>%1 أكبر من أن يكون جدولًا</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>اختر اليوم والقاعة</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>اختر القاعة</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>أوقف المؤقت قبل تغيير القاعة</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>الجدول المُعاد تحميله لم يعد يتضمن المحاضرة الجارية</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>عدد المحاضرات: %1، يوم %2</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>عدد المحاضرات: %1، يوم %2</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>عدد المحاضرات: %1، في %2، يوم %3</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>عدد المحاضرات: %1، في %2، يوم %3</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>، عدد المشكلات المذكورة في الخرج القياسي للأخطاء: %1</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>، عدد المشكلات المذكورة في الخرج القياسي للأخطاء: %1</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>تتعذّر كتابة سجل الجلسة: %1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>لا يوجد برنامج، ولذلك لا يوجد سجل للجلسة</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>لا يمكن حفظ سجل الجلسة إلا في ملف</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>يبقى سجل الجلسة فارغًا حتى إيقاف أول محاضرة</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>تعذّر استبدال %1</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>تعذّر حفظ سجل الجلسة في %1</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>حُفظ سجل الجلسة في %1</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>لم يتغير الجدول</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>تعذّر تحديث الجدول، وتُستخدم نسخة %1: %2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>يُحدَّث الجدول مجددًا</translation>
    </message>
</context>
</TS>
