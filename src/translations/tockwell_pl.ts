<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tablica Tockwell</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>kartka nie zawiera tekstu</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>tekst nie jest w UTF-8</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>tekst zawiera znaki sterujące</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>kartki to zwykły tekst: bez „&lt;” i „&gt;”</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>nieprawidłowy tekst kartki</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>kartka mieści najwyżej %n znak</numerusform>
            <numerusform>kartka mieści najwyżej %n znaki</numerusform>
            <numerusform>kartka mieści najwyżej %n znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>Wczytywanie programu</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Brak programu</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>kończy się</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>odwołany</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>przeniesiony</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Dziś nie ma już referatów</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Wkrótce</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Spacja, Enter, Page Down, klawisz multimedialny Odtwórz/Pauza</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>rozpocznij lub zatrzymaj odliczanie</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>potwierdź kartkę na ekranie (przycisk „wstecz” pilota do prezentacji)</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>minuta więcej w bieżącej fazie (podczas odliczania)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>minuta mniej w bieżącej fazie (podczas odliczania)</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>włącz lub wyłącz dzwonek przypomnienia</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>pokaż lub ukryj mały zegar</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>zamień duży i mały zegar</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>otwórz panel szablonów (gdy nie trwa odliczanie)</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>panel programu sesji</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>1 do 9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>wybierz szablon od 1 do 9 z menu (gdy nie trwa odliczanie)</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11, F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>włącz lub wyłącz pełny ekran (także: dwukrotne kliknięcie zegara)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>wyjdź z pełnego ekranu lub widoku kompaktowego; zamknij panel</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Klawisz menu, prawy przycisk myszy</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>menu kontekstowe</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>zakończ</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>pokaż te klawisze (dowolny klawisz lub kliknięcie je zamyka)</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>ten system nie udostępnia aplikacji folderu danych</translation>
    </message>
</context>
<context>
    <name>LocalFormats</name>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>a talk&apos;s day with its year: Qt date format</comment>
        <translation>ddd, d MMM yyyy</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a talk&apos;s day: Qt date format</comment>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a talk&apos;s day, then its time of day</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a conference day: Qt date format</comment>
        <translation>dddd, d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln dzień</numerusform>
            <numerusform>%Ln dni</numerusform>
            <numerusform>%Ln dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln dzień</numerusform>
            <numerusform>%Ln dni</numerusform>
            <numerusform>%Ln dni</numerusform>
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
            <numerusform>%Ln h</numerusform>
            <numerusform>%Ln h</numerusform>
            <numerusform>%Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min</source>
        <comment>minutes of a span</comment>
        <translation>
            <numerusform>%Ln min</numerusform>
            <numerusform>%Ln min</numerusform>
            <numerusform>%Ln min</numerusform>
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
        <translation>zaczyna się %1</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>zaczyna się za %1</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>zaczyna się teraz</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>%Ln min spóźnienia</numerusform>
            <numerusform>%Ln min spóźnienia</numerusform>
            <numerusform>%Ln min spóźnienia</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>%1 spóźnienia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln dzień temu</numerusform>
            <numerusform>%Ln dni temu</numerusform>
            <numerusform>%Ln dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>%Ln dzień temu</numerusform>
            <numerusform>%Ln dni temu</numerusform>
            <numerusform>%Ln dni temu</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>zgodnie z planem</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>%1 opóźnienia</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>%1 przed czasem</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>kończy się</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>zaczyna się</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>zaczyna się %1</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>Referat</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>Dyskusja</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>Przypomnienie przy</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <source>Idle</source>
        <extracomment>Phase name in the header: no run under way (the clock shows the talk&apos;s length)</extracomment>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Phase name in the header: the speaker is giving the talk</extracomment>
        <translation>Referat</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>Dyskusja</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>Po czasie</translation>
    </message>
</context>
<context>
    <name>PresetMenu</name>
    <message>
        <source>Custom</source>
        <extracomment>Preset menu entry: the minutes typed in the drawer, not a stored preset</extracomment>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>link podglądu nie może wysyłać poleceń</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>niedozwolone z tego miejsca</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>nie podczas odliczania</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>tylko podczas odliczania</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>nie wczytano programu sesji</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>kartki są niedostępne</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nic do zmiany</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>niedostępne tutaj</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>odrzucono</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Idle</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Referat</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Dyskusja</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Po czasie</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>Poprzedni referat</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>Następny referat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>Dzwonek przypomnienia</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>Dzwonek włączony</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>Dzwonek wyłączony</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>Kartki i czas</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuty</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>Czas kończyć</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Ostatnie pytanie</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>Usuń kartkę</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Usuń kartkę</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>Dodaj minutę</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>Odejmij minutę</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>-1 min</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>Miganie po czasie</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>Miganie włączone</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>Miganie wyłączone</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Kolory dla daltonistów</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>Kolory dla daltonistów włączone</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>Kolory dla daltonistów wyłączone</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>Własny tekst kartki, najwyżej %1 znaków</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>Własna kartka</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>Jeszcze nieodczytana</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Wkrótce</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Brak programu</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>Wczytywanie programu</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Dziś nie ma już referatów</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>zaczyna się %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>kończy się</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>zaczyna się</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>przeniesiony</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>odwołany</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>Brak sal</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>kartka wyświetlona, nieodczytana</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>kartka odczytana</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>Widok zdalny</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>Otwórz link na telefonie lub laptopie w tej sieci. Każdy, kto ma link, może z niego korzystać: link sterowania pozwala uruchamiać i zatrzymywać odliczanie.</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>Widok zdalny jest wyłączony.</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>Podgląd: zegar</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>Sterowanie: zegar, Start/Stop i Dzwonek</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>QR code of the link below</source>
        <translation>Kod QR linku poniżej</translation>
    </message>
</context>
<context>
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>Widok zdalny: „%1” nie jest adresem IP (--remote-bind).</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>Widok zdalny: system nie dostarczył liczb losowych dla linków.</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>Widok zdalny: brak strony.</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>Widok zdalny: port %1 jest już używany na %2. Zamknij program, który go używa, lub wybierz inny port opcją --remote-port.</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>Widok zdalny: nie można nasłuchiwać na %1: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>zmienił się jego identyfikator: ponownie wymieniony jako nowy</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>zmienił się jego identyfikator: wcześniej wymieniony pod innym</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>Przeniesiony: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Dłuższy: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Krótszy: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>Przeniesiony tutaj: %1, %2, z %3</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>Przeniesiony stąd: %1, %2, do %3</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>Odwołany: %1 (%2)</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>Nowy: %1 (%2)</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>Nowy tytuł: %1 → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>Prelegenci: %1, brak → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>Prelegenci: %1, %2 → brak</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>Prelegenci: %1, %2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>%n przeniesiony</numerusform>
            <numerusform>%n przeniesione</numerusform>
            <numerusform>%n przeniesionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>%n dłuższy</numerusform>
            <numerusform>%n dłuższe</numerusform>
            <numerusform>%n dłuższych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>%n krótszy</numerusform>
            <numerusform>%n krótsze</numerusform>
            <numerusform>%n krótszych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>%n przeniesiony tutaj</numerusform>
            <numerusform>%n przeniesione tutaj</numerusform>
            <numerusform>%n przeniesionych tutaj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>%n przeniesiony stąd</numerusform>
            <numerusform>%n przeniesione stąd</numerusform>
            <numerusform>%n przeniesionych stąd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n odwołany</numerusform>
            <numerusform>%n odwołane</numerusform>
            <numerusform>%n odwołanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>Counted changes of the schedule: this many new talks</extracomment>
        <translation>
            <numerusform>%n nowy</numerusform>
            <numerusform>%n nowe</numerusform>
            <numerusform>%n nowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>%n ze zmienionym tytułem</numerusform>
            <numerusform>%n ze zmienionym tytułem</numerusform>
            <numerusform>%n ze zmienionym tytułem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>%n zmiana prelegentów</numerusform>
            <numerusform>%n zmiany prelegentów</numerusform>
            <numerusform>%n zmian prelegentów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>%n zmiana prelegentów</numerusform>
            <numerusform>%n zmiany prelegentów</numerusform>
            <numerusform>%n zmian prelegentów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>nowa wersja harmonogramu nie ma już sali %1 w dniu %2; wybierz salę</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A change of the schedule (%1) and a note on it (%2)</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of changes, as in &quot;2 moved, 1 cancelled&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Schedule changed: %1 · L for details</source>
        <extracomment>The programme line&apos;s notice: %1 counts the changes; L is the key of the panel</extracomment>
        <translation>Zmiana harmonogramu: %1 · L – szczegóły</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>Zmiana harmonogramu: %1</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>Dzwonek przypomnienia włączony</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>Dzwonek przypomnienia wyłączony</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Przypomnienie przy %1</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>Referat i dyskusja %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Szablony</translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>Konferencja %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>broker: %1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>1 sala wymaga uwagi</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>Sale wymagające uwagi: %1</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>Brak sal: sale pojawiają się tutaj, gdy dołączają do konferencji.</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>Kartka do wszystkich sal:</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>Kartka do sali %1:</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>Lunch za 10 min</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>Wyślij do sali</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>Wyślij do wszystkich</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Usuń kartkę</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>Następnie: %1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>Kartka „%1”: %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A room&apos;s tile read aloud: room name, its clock; the alarm&apos;s text follows if any</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A room&apos;s tile read aloud: room name, its clock</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TockwellBody</name>
    <message>
        <source>Small clock %1, swap the clocks</source>
        <translation>Mały zegar %1, zamień zegary</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>Ukryj mały zegar</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>Pokaż mały zegar</translation>
    </message>
</context>
<context>
    <name>TockwellCompactView</name>
    <message>
        <source>Phase %1</source>
        <translation>Faza %1</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Widok kompaktowy</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Widok kompaktowy</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>Widok zdalny…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Widok zdalny: niedostępny w tej wersji</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>Panel programu…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>Otwórz harmonogram…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>Wczytaj ponownie harmonogram</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>Eksportuj dziennik sesji…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Klawisze…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Conference fleet…</source>
        <translation>Grupa sal konferencji…</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>Kartka: %1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>Naciśnij Page Up lub kliknij, aby potwierdzić</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>Miganie po czasie</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Kolory dla daltonistów</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>Szablon %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Usuń szablon</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>Szablony:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>Własny:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Zapisz szablon</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The app&apos;s version number, e.g. &quot;v1.4.0&quot;</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Język %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>Obowiązuje od razu i przy kolejnych uruchomieniach.</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>To uruchomienie korzysta z opcji --language. Wybór tutaj obowiązuje od razu i przy kolejnych uruchomieniach.</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>Grupa sal konferencji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>Ta sala jest w grupie.</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>Ta sala nie należy do żadnej grupy.</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>Adres brokera</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HOST[:PORT]/CONFERENCE</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>Puste: sala z programu</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>Plik CA (opcjonalny, tylko mqtts://)</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>Puste: certyfikaty systemu</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>Plik danych logowania (opcjonalny)</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>Nazwa użytkownika i hasło, odczyt tylko dla Ciebie</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>Pozwól tablicy uruchamiać, zatrzymywać i dodawać minuty</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>Zapamiętane na następne uruchomienie, bez hasła; grupa podana w wierszu poleceń ma pierwszeństwo.</translation>
    </message>
</context>
<context>
    <name>TockwellHeader</name>
    <message>
        <source>Phase %1</source>
        <translation>Faza %1</translation>
    </message>
</context>
<context>
    <name>TockwellKeysOverlay</name>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Any key or a click closes the list</source>
        <translation>Dowolny klawisz lub kliknięcie zamyka listę</translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 (minuty)</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after the number typed in a minute field (minutes)</extracomment>
        <translation>min</translation>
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
        <translation>Zapisz dziennik sesji</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>Otwórz harmonogram</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>Dziennik sesji (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>Harmonogramy (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>Plik harmonogramu lub adres https://</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>Dzień…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>Sala…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>Zachowaj godzinę zakończenia</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>Dzisiejsze zmiany w harmonogramie</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>trwał %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>Zapisz dziennik sesji jako… (.csv lub .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksportuj dziennik</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>Dzienniki sesji są przechowywane w %1</translation>
    </message>
    <message>
        <source>Close the programme panel</source>
        <translation>Zamknij panel programu</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>Dzień: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>Sala: %1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>Referaty</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The current talk</source>
        <translation>Bieżący referat</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>Minuty referatu</translation>
    </message>
    <message>
        <source>Discussion minutes</source>
        <translation>Minuty dyskusji</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation>łączenie</translation>
    </message>
    <message>
        <source>no such room</source>
        <translation>nie ma takiej sali</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>brak sal</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>oczekiwanie na salę</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>+%1 po czasie</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>nie odlicza</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>pozostało %1, wstrzymano</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>odrzucona: %1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>usuwanie…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>wysłana, oczekiwanie na salę</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>odczytana o %1</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>odczytana</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>na ekranie, jeszcze nieodczytana (%1)</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>online od %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>offline od %1</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>offline (co najmniej od %1)</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>NIE ROZPOCZĘTO</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>PRZEKROCZONY TERMIN</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>KARTKA NIEODCZYTANA</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>ZEGAR ROZBIEŻNY O %1 s</translation>
    </message>
</context>
<context>
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>Ta sala opuściła grupę.</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>Nie można zachować wyboru na następne uruchomienie: %1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>Wpisz adres brokera: mqtt://HOST/CONFERENCE lub mqtts://HOST/CONFERENCE.</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>Adres brokera jest nieprawidłowy: %1.</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>Plik CA wymaga adresu mqtts://.</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>Nie można odczytać pliku CA: %1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>Plik danych logowania został odrzucony: %1.</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>Ta wersja nie obsługuje grupy sal konferencji (brak biblioteki MQTT).</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>The reminder&apos;s minutes on the bar&apos;s button, e.g. &quot;5 min&quot;</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Talk and discussion minutes on the bar&apos;s button: %1 is e.g. &quot;20+5&quot;</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1, referat trwający %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1, pozostało %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1, upłynęło %2</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1, %2 po czasie</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeController</name>
    <message>
        <source>Programme</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation>Program: %1</translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation>Program: %1, %2</translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation>Pierwszy referat o %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>Nie zapisano dziennika sesji: %1 — przechowywany w pamięci, ponowna próba w następnej fazie</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>Nie otwarto harmonogramu: %1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>Zatrzymaj odliczanie przed otwarciem innego harmonogramu</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>Ta wersja otwiera harmonogramy tylko z plików</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>offline, zapisana kopia %1 (%2)</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Wczytywanie %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 nie jest ani plikiem, ani adresem http(s)</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>Nie można odczytać %1: plik nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>Brak harmonogramu do ponownego wczytania</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>Plik %1 jest za duży na harmonogram</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>Wybierz dzień i salę</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>Wybierz salę</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>Zatrzymaj odliczanie przed zmianą sali</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>Ponownie wczytany harmonogram nie zawiera już trwającego referatu</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>%1 referat w dniu %2</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>Liczba referatów w dniu %2: %1</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%1 referat w sali %2 w dniu %3</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>Liczba referatów w sali %2 w dniu %3: %1</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>, %1 problem opisany na standardowym wyjściu błędów</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>, liczba problemów opisanych na standardowym wyjściu błędów: %1</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>Nie można zapisać dziennika sesji: %1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>Brak programu, więc brak dziennika sesji</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>Dziennik sesji można zapisać tylko do pliku</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>Dziennik sesji jest pusty do zakończenia pierwszego referatu</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Nie można zastąpić %1</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>Nie można zapisać dziennika sesji w %1</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>Dziennik sesji zapisano w %1</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>Harmonogram się nie zmienił</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>Nie udało się odświeżyć harmonogramu, używana jest wersja z %1: %2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>Harmonogram znów jest odświeżany</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Następnie: %1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>od %1 do %2</translation>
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
        <translation>brak pełnej odpowiedzi w ciągu %1 s</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>nie można wczytać %1: można wczytywać tylko adresy http i https</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>harmonogram jest większy niż %1</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>adres przekierowuje więcej niż %1 razy</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>serwer twierdzi, że nic się nie zmieniło, ale kopia w pamięci podręcznej zniknęła</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>serwer odpowiedział %1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 odpowiedź skompresowana metodą %2 jest uszkodzona</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>serwer odpowiedział %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>nie można wczytać %1: %2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1; kopia w pamięci podręcznej jest uszkodzona: %2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>pobrana %n min temu</numerusform>
            <numerusform>pobrana %n min temu</numerusform>
            <numerusform>pobrana %n min temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>pobrana %n h temu</numerusform>
            <numerusform>pobrana %n h temu</numerusform>
            <numerusform>pobrana %n h temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>pobrana %n dzień temu</numerusform>
            <numerusform>pobrana %n dni temu</numerusform>
            <numerusform>pobrana %n dni temu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Widok zdalny: niedostępny w tej wersji</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>Widok zdalny: nie można wczytać %1: %2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>Widok zdalny: %1 nie zawiera punktu wejścia serwera.</translation>
    </message>
</context>
</TS>
