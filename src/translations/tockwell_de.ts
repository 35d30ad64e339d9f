<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tockwell-Übersicht</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>die Karte hat keinen Text</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>der Text enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>Karten sind reiner Text: kein „&lt;“ oder „&gt;“</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>ungültiger Kartentext</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>eine Karte fasst höchstens %n Zeichen</numerusform>
            <numerusform>eine Karte fasst höchstens %n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>Programm wird geladen</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Kein Programm</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>endet gleich</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgesagt</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>verschoben</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Heute keine weiteren Vorträge</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Danach</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Leertaste, Eingabe, Bild ab, Medientaste Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>Timer starten oder stoppen</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>Hinweiskarte auf dem Bildschirm bestätigen (Zurück-Taste des Presenters)</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>eine Minute mehr für die laufende Phase (während der Timer läuft)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>eine Minute weniger für die laufende Phase (während der Timer läuft)</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>Erinnerungsglocke an oder aus</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>kleine Uhr ein- oder ausblenden</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>große und kleine Uhr tauschen</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>Seitenleiste mit den Vorgaben öffnen (wenn der Timer steht)</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>Programmübersicht der Sitzung</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>1 bis 9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>Vorgabe 1 bis 9 des Menüs wählen (wenn der Timer steht)</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11, F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>Vollbild an oder aus (auch: Doppelklick auf die Uhr)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>Vollbild oder kompakten Timer verlassen; Seitenleiste schließen</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Menütaste, Rechtsklick</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>diese Tasten anzeigen (jede Taste oder ein Klick schließt die Anzeige)</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>dieses System gibt der App keinen Datenordner</translation>
    </message>
</context>
<context>
    <name>LocalFormats</name>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>a talk&apos;s day with its year: Qt date format</comment>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a talk&apos;s day: Qt date format</comment>
        <translation>ddd, d. MMM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a talk&apos;s day, then its time of day</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a conference day: Qt date format</comment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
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
            <numerusform>%Ln Std.</numerusform>
            <numerusform>%Ln Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min</source>
        <comment>minutes of a span</comment>
        <translation>
            <numerusform>%Ln Min.</numerusform>
            <numerusform>%Ln Min.</numerusform>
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
        <translation>Beginn: %1</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>beginnt in %1</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>beginnt jetzt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>%Ln Min. zu spät</numerusform>
            <numerusform>%Ln Min. zu spät</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>%1 zu spät</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>vor %Ln Tag</numerusform>
            <numerusform>vor %Ln Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>vor %Ln Tag</numerusform>
            <numerusform>vor %Ln Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>pünktlich</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>%1 im Verzug</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>%1 voraus</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>endet gleich</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>beginnt gleich</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>Beginn: %1</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>Vortrag</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>Diskussion</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>Erinnerung vor Ende</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <source>Idle</source>
        <extracomment>Phase name in the header: no run under way (the clock shows the talk&apos;s length)</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Phase name in the header: the speaker is giving the talk</extracomment>
        <translation>Vortrag</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>Diskussion</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>Überzeit</translation>
    </message>
</context>
<context>
    <name>PresetMenu</name>
    <message>
        <source>Custom</source>
        <extracomment>Preset menu entry: the minutes typed in the drawer, not a stored preset</extracomment>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>der Ansichtslink kann keine Befehle senden</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>von hier aus nicht erlaubt</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>nicht, während der Timer läuft</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>nur, während der Timer läuft</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>kein Sitzungsprogramm geladen</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>Karten sind nicht verfügbar</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nichts zu ändern</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>hier nicht verfügbar</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Vortrag</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Diskussion</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Überzeit</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>Vorheriger Vortrag</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>Nächster Vortrag</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>Erinnerungsglocke</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>Glocke an</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>Glocke aus</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>Hinweiskarten und Zeit</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>Bitte zum Schluss kommen</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Letzte Frage</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>Karte entfernen</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Karte entfernen</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>Eine Minute hinzufügen</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 Min.</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>Eine Minute abziehen</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>−1 Min.</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>Blinken bei Überzeit</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>Blinken an</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>Blinken aus</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Farben für Farbenblinde</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>Sichere Farben an</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>Sichere Farben aus</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>Eigener Kartentext, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>Eigene Karte</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>Noch nicht gesehen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Kein Programm</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>Programm wird geladen</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Heute keine weiteren Vorträge</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>Beginn: %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>endet gleich</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>beginnt gleich</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>verschoben</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgesagt</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>Noch keine Räume</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>Karte angezeigt, nicht gesehen</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>Karte gesehen</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>Fernansicht</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>Öffnen Sie einen Link auf einem Telefon oder Laptop in diesem Netzwerk. Jeder, der einen Link hat, kann ihn nutzen: Der Steuerungslink kann den Timer starten und stoppen.</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>Die Fernansicht ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>Ansicht: die Uhr</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>Steuerung: Uhr, Start/Stopp und Glocke</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>QR code of the link below</source>
        <translation>QR-Code des Links darunter</translation>
    </message>
</context>
<context>
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>Fernansicht: „%1“ ist keine IP-Adresse (--remote-bind).</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>Fernansicht: Das System lieferte keine Zufallszahlen für die Links.</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>Fernansicht: die Seite fehlt.</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>Fernansicht: Port %1 ist auf %2 bereits belegt. Schließen Sie das Programm, das ihn verwendet, oder wählen Sie mit --remote-port einen anderen Port.</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>Fernansicht: Empfang auf %1 nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>seine ID hat sich geändert: erneut als neu aufgeführt</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>seine ID hat sich geändert: zuvor unter einer anderen aufgeführt</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>Verschoben: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Länger: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Kürzer: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>Hierher verlegt: %1, %2, aus %3</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>Verlegt: %1, %2, nach %3</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>Abgesagt: %1 (%2)</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>Neu: %1 (%2)</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>Umbenannt: %1 → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>Sprecher: %1, keine → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>Sprecher: %1, %2 → keine</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>Sprecher: %1, %2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>%n verschoben</numerusform>
            <numerusform>%n verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>%n länger</numerusform>
            <numerusform>%n länger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>%n kürzer</numerusform>
            <numerusform>%n kürzer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>%n hierher verlegt</numerusform>
            <numerusform>%n hierher verlegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>%n in einen anderen Raum verlegt</numerusform>
            <numerusform>%n in andere Räume verlegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n abgesagt</numerusform>
            <numerusform>%n abgesagt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>Counted changes of the schedule: this many new talks</extracomment>
        <translation>
            <numerusform>%n neu</numerusform>
            <numerusform>%n neu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>%n umbenannt</numerusform>
            <numerusform>%n umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>%n Sprecherwechsel</numerusform>
            <numerusform>%n Sprecherwechsel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>%n Sprecherwechsel</numerusform>
            <numerusform>%n Sprecherwechsel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>die neue Version des Zeitplans hat keinen Raum %1 am %2 mehr; wählen Sie den Raum</translation>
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
        <translation>Zeitplan geändert: %1 · L für Details</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>Zeitplan geändert: %1</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>Erinnerungsglocke an</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>Erinnerungsglocke aus</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Erinnerung %1 vor Ende</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>Vortrag und Diskussion %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>Konferenz %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>Broker: %1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>1 Raum braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>%1 Räume brauchen Aufmerksamkeit</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>Noch keine Räume: Räume erscheinen hier, sobald sie der Konferenz beitreten.</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>Karte an alle Räume:</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>Karte an %1:</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>Mittagessen in 10 Min.</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>An den Raum senden</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>An alle senden</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Karte entfernen</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>Karte „%1“: %2</translation>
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
        <translation>Kleine Uhr %1, Uhren tauschen</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>Kleine Uhr ausblenden</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>Kleine Uhr einblenden</translation>
    </message>
</context>
<context>
    <name>TockwellCompactView</name>
    <message>
        <source>Phase %1</source>
        <translation>Phase %1</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Kompakter Timer</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Kompakter Timer</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>Fernansicht…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Fernansicht: in dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>Programmübersicht…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>Zeitplan öffnen…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>Zeitplan neu laden</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>Protokoll exportieren…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Tasten…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Conference fleet…</source>
        <translation>Konferenzverbund…</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>Hinweiskarte: %1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>Drücken Sie Bild auf oder klicken Sie, um zu bestätigen</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>Blinken bei Überzeit</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Für Farbenblinde</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>Vorgabe %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Vorgabe löschen</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>Eigene:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The app&apos;s version number, e.g. &quot;v1.4.0&quot;</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Sprache %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>Gilt sofort und ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>Dieser Start folgt --language. Eine Auswahl hier gilt sofort und ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>Konferenzverbund</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>Dieser Raum ist im Verbund.</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>Dieser Raum ist in keinem Verbund.</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>Broker-Adresse</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HOST[:PORT]/KONFERENZ</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>Leer: der Raum des Programms</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>CA-Datei (optional, nur mqtts://)</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>Leer: die Zertifikate des Systems</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>Datei mit Zugangsdaten (optional)</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>Benutzername und Passwort, nur für Sie lesbar</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>Der Übersicht erlauben, zu starten, zu stoppen und Minuten hinzuzufügen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>Wird für den nächsten Start gespeichert, ohne das Passwort; ein in der Befehlszeile angegebener Verbund hat Vorrang.</translation>
    </message>
</context>
<context>
    <name>TockwellHeader</name>
    <message>
        <source>Phase %1</source>
        <translation>Phase %1</translation>
    </message>
</context>
<context>
    <name>TockwellKeysOverlay</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Any key or a click closes the list</source>
        <translation>Jede Taste oder ein Klick schließt die Liste</translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 in Minuten</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after the number typed in a minute field (minutes)</extracomment>
        <translation>Min.</translation>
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
        <translation>Sitzungsprotokoll speichern</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>Zeitplan öffnen</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>Sitzungsprotokoll (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>Zeitpläne (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>Zeitplandatei oder https://-Adresse</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>Tag…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>Raum…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>Ende des Zeitfensters einhalten</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>Zeitplanänderungen heute</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>lief %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>Sitzungsprotokoll speichern unter… (.csv oder .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Protokoll exportieren</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>Sitzungsprotokolle werden in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>Close the programme panel</source>
        <translation>Programmübersicht schließen</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>Tag: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>Raum: %1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>Vorträge</translation>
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
        <translation>Der laufende Vortrag</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>Minuten für den Vortrag</translation>
    </message>
    <message>
        <source>Discussion minutes</source>
        <translation>Minuten für die Diskussion</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>no such room</source>
        <translation>Raum nicht gefunden</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>noch keine Räume</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>wartet auf den Raum</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>+%1 überzogen</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>läuft nicht</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>noch %1, angehalten</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>wird entfernt…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>gesendet, wartet auf den Raum</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>gesehen um %1</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>gesehen</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>auf dem Bildschirm, noch nicht gesehen (%1)</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>online seit %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>offline seit %1</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>offline (bereits um %1)</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>NICHT GESTARTET</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>ÜBER DEM ZEITFENSTER</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>KARTE NICHT GESEHEN</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>UHR WEICHT UM %1 s AB</translation>
    </message>
</context>
<context>
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>Dieser Raum hat den Verbund verlassen.</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>Die Auswahl kann nicht für den nächsten Start gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>Geben Sie die Adresse des Brokers ein: mqtt://HOST/KONFERENZ oder mqtts://HOST/KONFERENZ.</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>Die Adresse des Brokers ist ungültig: %1.</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>Eine CA-Datei erfordert eine mqtts://-Adresse.</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>Die CA-Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>Die Datei mit Zugangsdaten wird abgelehnt: %1.</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>Diese Version hat keinen Konferenzverbund (keine MQTT-Bibliothek).</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1, ein Vortrag von %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1, noch %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1, %2 vergangen</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1, %2 überzogen</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>The reminder&apos;s minutes on the bar&apos;s button, e.g. &quot;5 min&quot;</extracomment>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Talk and discussion minutes on the bar&apos;s button: %1 is e.g. &quot;20+5&quot;</extracomment>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeController</name>
    <message>
        <source>Programme</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation>Programm: %1</translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation>Programm: %1, %2</translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation>Erster Vortrag um %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>Sitzungsprotokoll nicht gespeichert: %1 – im Speicher behalten, neuer Versuch bei der nächsten Phase</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>Zeitplan nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>Stoppen Sie den Timer, bevor Sie einen anderen Zeitplan öffnen</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>Diese Version öffnet Zeitpläne nur aus Dateien</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>offline, die gespeicherte Kopie %1 (%2)</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 ist weder eine Datei noch eine http(s)-Adresse</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>%1 kann nicht gelesen werden: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>Kein Zeitplan zum Neuladen</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>%1 ist zu groß für einen Zeitplan</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>Wählen Sie den Tag und den Raum</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>Wählen Sie den Raum</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>Stoppen Sie den Timer, bevor Sie den Raum wechseln</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>Der neu geladene Zeitplan enthält den laufenden Vortrag nicht mehr</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>%1 Vortrag am %2</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>%1 Vorträge am %2</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%1 Vortrag in %2 am %3</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>%1 Vorträge in %2 am %3</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>, %1 Problem in der Standardfehlerausgabe gemeldet</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>, %1 Probleme in der Standardfehlerausgabe gemeldet</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>Das Sitzungsprotokoll kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>Kein Programm, daher kein Sitzungsprotokoll</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>Das Sitzungsprotokoll kann nur in eine Datei gespeichert werden</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>Das Sitzungsprotokoll bleibt leer, bis der erste Vortrag gestoppt wird</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>Das Sitzungsprotokoll kann nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>Sitzungsprotokoll unter %1 gespeichert</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>Der Zeitplan hat sich nicht geändert</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>Zeitplan konnte nicht aktualisiert werden, die Version von %1 wird verwendet: %2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>Der Zeitplan wird wieder aktualisiert</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Als Nächstes: %1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>von %1 bis %2</translation>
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
        <translation>keine vollständige Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>%1 kann nicht geladen werden: nur http- und https-Adressen können geladen werden</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>der Zeitplan ist größer als %1</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>die Adresse leitet mehr als %1-mal weiter</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>laut Server hat sich nichts geändert, aber die zwischengespeicherte Kopie fehlt</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 die %2-komprimierte Antwort ist beschädigt</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1; die zwischengespeicherte Kopie ist beschädigt: %2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>vor %n Min. abgerufen</numerusform>
            <numerusform>vor %n Min. abgerufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>vor %n Std. abgerufen</numerusform>
            <numerusform>vor %n Std. abgerufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>vor %n Tag abgerufen</numerusform>
            <numerusform>vor %n Tagen abgerufen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Fernansicht: in dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>Fernansicht: %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>Fernansicht: %1 enthält keinen Einstiegspunkt für den Server.</translation>
    </message>
</context>
</TS>
