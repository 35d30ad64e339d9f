<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>لوحة قاعات Tockwell</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>البطاقة بلا نص</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>النص ليس بترميز UTF-8</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>يحتوي النص على محارف تحكم</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>البطاقات نص عادي: بلا &apos;&lt;&apos; أو &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>نص بطاقة غير صالح</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>تتسع البطاقة لـ %n حرف على الأكثر</numerusform>
            <numerusform>تتسع البطاقة لحرف واحد على الأكثر</numerusform>
            <numerusform>تتسع البطاقة لحرفين على الأكثر</numerusform>
            <numerusform>تتسع البطاقة لـ %n أحرف على الأكثر</numerusform>
            <numerusform>تتسع البطاقة لـ %n حرفًا على الأكثر</numerusform>
            <numerusform>تتسع البطاقة لـ %n حرف على الأكثر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>جارٍ تحميل البرنامج</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>لا يوجد برنامج</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>على وشك الانتهاء</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغيت</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>نُقلت</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>لا مزيد من المحاضرات اليوم</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>قريبًا</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>المسافة، Enter، Page Down، مفتاح الوسائط تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>بدء المؤقت أو إيقافه</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>تأكيد قراءة بطاقة الإشارة على الشاشة (زر الرجوع في جهاز التحكم بالعرض التقديمي)</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>دقيقة إضافية للمرحلة الحالية (أثناء تشغيل المؤقت)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>دقيقة أقل للمرحلة الحالية (أثناء تشغيل المؤقت)</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>تشغيل جرس التنبيه أو إيقافه</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>إظهار الساعة الصغيرة أو إخفاؤها</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>تبديل الساعة الكبيرة والساعة الصغيرة</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>فتح لوحة القوالب (عند توقف المؤقت)</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>لوحة برنامج الجلسة</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>1 إلى 9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>اختيار القالب من 1 إلى 9 في القائمة (عند توقف المؤقت)</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11، F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>تشغيل ملء الشاشة أو إيقافه (وكذلك: النقر المزدوج على الساعة)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>الخروج من ملء الشاشة أو المؤقت المصغّر؛ إغلاق اللوحة الجانبية</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>مفتاح القائمة، النقر بزر الفأرة الأيمن</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>قائمة السياق</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?، F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>عرض هذه المفاتيح (يغلقها أي مفتاح أو نقرة)</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>لا يوفّر هذا النظام مجلد بيانات للتطبيق</translation>
    </message>
</context>
<context>
    <name>LocalFormats</name>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>a talk&apos;s day with its year: Qt date format</comment>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a talk&apos;s day: Qt date format</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a talk&apos;s day, then its time of day</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a conference day: Qt date format</comment>
        <translation>dddd d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومين</numerusform>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>%Ln يومًا</numerusform>
            <numerusform>%Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومين</numerusform>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>%Ln يومًا</numerusform>
            <numerusform>%Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span: its hours, then its minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln h</source>
        <comment>hours of a span</comment>
        <translation>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min</source>
        <comment>minutes of a span</comment>
        <translation>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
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
        <translation>تبدأ %1</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>تبدأ بعد %1</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>تبدأ الآن</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>متأخرة بـ %Ln دقيقة</numerusform>
            <numerusform>متأخرة بدقيقة واحدة</numerusform>
            <numerusform>متأخرة بدقيقتين</numerusform>
            <numerusform>متأخرة بـ %Ln دقائق</numerusform>
            <numerusform>متأخرة بـ %Ln دقيقة</numerusform>
            <numerusform>متأخرة بـ %Ln دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>متأخرة بـ %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>منذ %Ln يوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %Ln أيام</numerusform>
            <numerusform>منذ %Ln يومًا</numerusform>
            <numerusform>منذ %Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>منذ %Ln يوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %Ln أيام</numerusform>
            <numerusform>منذ %Ln يومًا</numerusform>
            <numerusform>منذ %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>في الموعد</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>متأخر بـ %1</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>متقدم بـ %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>المتبقي %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>على وشك الانتهاء</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>على وشك البدء</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>تبدأ %1</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>محاضرة</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>نقاش</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>التنبيه عند</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <source>Idle</source>
        <extracomment>Phase name in the header: no run under way (the clock shows the talk&apos;s length)</extracomment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Phase name in the header: the speaker is giving the talk</extracomment>
        <translation>محاضرة</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>نقاش</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>تجاوز الوقت</translation>
    </message>
</context>
<context>
    <name>PresetMenu</name>
    <message>
        <source>Custom</source>
        <extracomment>Preset menu entry: the minutes typed in the drawer, not a stored preset</extracomment>
        <translation>مخصّص</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>لا يمكن لرابط العرض إرسال أوامر</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>غير مسموح به من هنا</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>غير ممكن أثناء تشغيل المؤقت</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>ممكن فقط أثناء تشغيل المؤقت</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>لم يُحمَّل برنامج الجلسة</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>البطاقات غير متاحة</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>لا شيء لتغييره</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>غير متاح هنا</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>مرفوض</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Idle</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>محاضرة</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>نقاش</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>تجاوز الوقت</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>المحاضرة السابقة</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>المحاضرة التالية</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>جرس التنبيه</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>الجرس مفعّل</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>الجرس معطّل</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>بطاقات الإشارة والوقت</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>دقيقتان</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>حان وقت الختام</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>السؤال الأخير</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>مسح البطاقة</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>مسح البطاقة</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>إضافة دقيقة</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>زيادة دقيقة</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>إنقاص دقيقة</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>إنقاص دقيقة</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>وميض عند تجاوز الوقت</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>الوميض مفعّل</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>الوميض معطّل</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>ألوان مناسبة لعمى الألوان</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>ألوان عمى الألوان مفعّلة</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>ألوان عمى الألوان معطّلة</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>نص بطاقة مخصص، %1 حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>بطاقة مخصصة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>لم تُقرأ بعد</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>قريبًا</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>لا يوجد برنامج</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>جارٍ تحميل البرنامج</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>لا مزيد من المحاضرات اليوم</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>المتبقي %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>تبدأ %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>على وشك الانتهاء</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>على وشك البدء</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>نُقلت</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغيت</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>لا توجد قاعات بعد</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>البطاقة معروضة، لم تُقرأ</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>قُرئت البطاقة</translation>
    </message>
</context>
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
    <message>
        <source>QR code of the link below</source>
        <translation>رمز QR للرابط أدناه</translation>
    </message>
</context>
<context>
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>العرض عن بُعد: «%1» ليس عنوان IP (الخيار --remote-bind).</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>العرض عن بُعد: لم يوفّر النظام أرقامًا عشوائية للروابط.</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>العرض عن بُعد: الصفحة مفقودة.</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>العرض عن بُعد: المنفذ %1 مستخدم بالفعل على %2. أغلق البرنامج الذي يستخدمه، أو اختر منفذًا آخر بالخيار --remote-port.</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>العرض عن بُعد: يتعذّر الاستماع على %1: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>تغيّر معرّفها: أُدرجت مجددًا كمحاضرة جديدة</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>تغيّر معرّفها: أُدرجت سابقًا بمعرّف آخر</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>نُقلت: %1، %2 ← %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>أطول: %1، %2 ← %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>أقصر: %1، %2 ← %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>نُقلت إلى هنا: %1، %2، من %3</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>نُقلت من هنا: %1، %2، إلى %3</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>أُلغيت: %1 (%2)</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>جديدة: %1 (%2)</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>عنوان جديد: %1 ← %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>المتحدثون: %1، لا أحد ← %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>المتحدثون: %1، %2 ← لا أحد</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>المتحدثون: %1، %2 ← %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>نُقلت %n</numerusform>
            <numerusform>نُقلت %n</numerusform>
            <numerusform>نُقلت %n</numerusform>
            <numerusform>نُقلت %n</numerusform>
            <numerusform>نُقلت %n</numerusform>
            <numerusform>نُقلت %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>مُدّدت %n</numerusform>
            <numerusform>مُدّدت %n</numerusform>
            <numerusform>مُدّدت %n</numerusform>
            <numerusform>مُدّدت %n</numerusform>
            <numerusform>مُدّدت %n</numerusform>
            <numerusform>مُدّدت %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>قُصّرت %n</numerusform>
            <numerusform>قُصّرت %n</numerusform>
            <numerusform>قُصّرت %n</numerusform>
            <numerusform>قُصّرت %n</numerusform>
            <numerusform>قُصّرت %n</numerusform>
            <numerusform>قُصّرت %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>نُقلت إلى هنا %n</numerusform>
            <numerusform>نُقلت إلى هنا %n</numerusform>
            <numerusform>نُقلت إلى هنا %n</numerusform>
            <numerusform>نُقلت إلى هنا %n</numerusform>
            <numerusform>نُقلت إلى هنا %n</numerusform>
            <numerusform>نُقلت إلى هنا %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>نُقلت من هنا %n</numerusform>
            <numerusform>نُقلت من هنا %n</numerusform>
            <numerusform>نُقلت من هنا %n</numerusform>
            <numerusform>نُقلت من هنا %n</numerusform>
            <numerusform>نُقلت من هنا %n</numerusform>
            <numerusform>نُقلت من هنا %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>أُلغيت %n</numerusform>
            <numerusform>أُلغيت %n</numerusform>
            <numerusform>أُلغيت %n</numerusform>
            <numerusform>أُلغيت %n</numerusform>
            <numerusform>أُلغيت %n</numerusform>
            <numerusform>أُلغيت %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>Counted changes of the schedule: this many new talks</extracomment>
        <translation>
            <numerusform>أُضيفت %n</numerusform>
            <numerusform>أُضيفت %n</numerusform>
            <numerusform>أُضيفت %n</numerusform>
            <numerusform>أُضيفت %n</numerusform>
            <numerusform>أُضيفت %n</numerusform>
            <numerusform>أُضيفت %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>تغيّر عنوان %n</numerusform>
            <numerusform>تغيّر عنوان %n</numerusform>
            <numerusform>تغيّر عنوان %n</numerusform>
            <numerusform>تغيّر عنوان %n</numerusform>
            <numerusform>تغيّر عنوان %n</numerusform>
            <numerusform>تغيّر عنوان %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
            <numerusform>تغيّر المتحدثون في %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>لم تعد النسخة الجديدة من الجدول تتضمن القاعة %1 يوم %2؛ اختر القاعة</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A change of the schedule (%1) and a note on it (%2)</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of changes, as in &quot;2 moved, 1 cancelled&quot;</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>Schedule changed: %1 · L for details</source>
        <extracomment>The programme line&apos;s notice: %1 counts the changes; L is the key of the panel</extracomment>
        <translation>تغيّر الجدول: %1 · L للتفاصيل</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>تغيّر الجدول: %1</translation>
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
    <message>
        <source>Compact timer</source>
        <translation>مؤقت مصغّر</translation>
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
    <message>
        <source>Conference fleet…</source>
        <translation>مجموعة قاعات المؤتمر…</translation>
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
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>اللغة %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>يُطبَّق فورًا وفي مرات التشغيل التالية.</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>يتبع هذا التشغيل الخيار --language. يُطبَّق الاختيار هنا فورًا وفي مرات التشغيل التالية.</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>مجموعة قاعات المؤتمر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>هذه القاعة ضمن المجموعة.</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>هذه القاعة ليست ضمن أي مجموعة.</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>عنوان الوسيط</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HOST[:PORT]/CONFERENCE</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>اسم القاعة</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>فارغ: قاعة البرنامج</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>ملف CA (اختياري، لـ mqtts:// فقط)</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>فارغ: شهادات النظام</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>ملف بيانات الاعتماد (اختياري)</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>اسم المستخدم وكلمة المرور، بصلاحية قراءة لك وحدك</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>السماح للوحة القاعات بالبدء والإيقاف وإضافة دقائق</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>يُحفظ للتشغيل التالي دون كلمة المرور؛ وتكون الأولوية لمجموعة محدَّدة في سطر الأوامر.</translation>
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
    <message>
        <source>Any key or a click closes the list</source>
        <translation>اضغط أي مفتاح أو انقر لإغلاق القائمة</translation>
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
    <message>
        <source>Close the programme panel</source>
        <translation>إغلاق لوحة البرنامج</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>اليوم: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>القاعة: %1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>المحاضرات</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>The current talk</source>
        <translation>المحاضرة الحالية</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>دقائق المحاضرة</translation>
    </message>
    <message>
        <source>Discussion minutes</source>
        <translation>دقائق النقاش</translation>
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
        <translation>تجاوز %1</translation>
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
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>غادرت هذه القاعة المجموعة.</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>تعذّر حفظ الاختيار للتشغيل التالي: %1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>اكتب عنوان الوسيط: mqtt://HOST/CONFERENCE أو mqtts://HOST/CONFERENCE.</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>عنوان الوسيط غير صالح: %1.</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>يتطلب ملف CA عنوان mqtts://.</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>تعذّرت قراءة ملف CA: %1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>رُفض ملف بيانات الاعتماد: %1.</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>هذا الإصدار لا يتضمن مجموعة قاعات المؤتمر (لا توجد مكتبة MQTT).</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>The reminder&apos;s minutes on the bar&apos;s button, e.g. &quot;5 min&quot;</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Talk and discussion minutes on the bar&apos;s button: %1 is e.g. &quot;20+5&quot;</extracomment>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1، محاضرة مدتها %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1، المتبقي %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1، المنقضي %2</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1، تجاوز بمقدار %2</translation>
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
    <message>
        <source>Next: %1 %2</source>
        <translation>التالي: %1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>من %1 إلى %2</translation>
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
        <translation>لم تصل إجابة كاملة خلال %1 ث</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>يتعذّر تحميل %1: لا يمكن تحميل إلا عناوين http وhttps</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>الجدول أكبر من %1</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>يُعيد العنوان التوجيه أكثر من %1 مرة</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>يفيد الخادم بأن شيئًا لم يتغير، لكن النسخة المخزنة مؤقتًا مفقودة</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>أجاب الخادم: %1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 الإجابة المضغوطة بـ %2 تالفة</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>أجاب الخادم: %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>يتعذّر تحميل %1: %2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1؛ النسخة المخزنة مؤقتًا تالفة: %2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>جُلبت قبل %n دقيقة</numerusform>
            <numerusform>جُلبت قبل دقيقة واحدة</numerusform>
            <numerusform>جُلبت قبل دقيقتين</numerusform>
            <numerusform>جُلبت قبل %n دقائق</numerusform>
            <numerusform>جُلبت قبل %n دقيقة</numerusform>
            <numerusform>جُلبت قبل %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>جُلبت قبل %n ساعة</numerusform>
            <numerusform>جُلبت قبل ساعة واحدة</numerusform>
            <numerusform>جُلبت قبل ساعتين</numerusform>
            <numerusform>جُلبت قبل %n ساعات</numerusform>
            <numerusform>جُلبت قبل %n ساعة</numerusform>
            <numerusform>جُلبت قبل %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>جُلبت قبل %n يوم</numerusform>
            <numerusform>جُلبت قبل يوم واحد</numerusform>
            <numerusform>جُلبت قبل يومين</numerusform>
            <numerusform>جُلبت قبل %n أيام</numerusform>
            <numerusform>جُلبت قبل %n يومًا</numerusform>
            <numerusform>جُلبت قبل %n يوم</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>العرض عن بُعد: غير متاح في هذا الإصدار</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>العرض عن بُعد: يتعذّر تحميل %1: %2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>العرض عن بُعد: لا يحتوي %1 على نقطة دخول الخادم.</translation>
    </message>
</context>
</TS>
