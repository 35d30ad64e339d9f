<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tockwell-overzicht</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>de kaart heeft geen tekst</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>de tekst is geen UTF-8</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>de tekst bevat stuurtekens</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>kaarten zijn platte tekst: geen ‘&lt;’ of ‘&gt;’</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>ongeldige kaarttekst</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>een kaart bevat hoogstens %n teken</numerusform>
            <numerusform>een kaart bevat hoogstens %n tekens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>Programma wordt geladen</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Geen programma</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>loopt af</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>verplaatst</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Vandaag geen lezingen meer</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Zo meteen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Hierna</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Spatiebalk, Enter, Page Down, mediatoets Afspelen/Pauze</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>timer starten of stoppen</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>de kaart op het scherm bevestigen (terugknop van de presenter)</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>een minuut meer voor de huidige fase (terwijl de timer loopt)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>een minuut minder voor de huidige fase (terwijl de timer loopt)</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>herinneringsbel aan of uit</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>kleine klok tonen of verbergen</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>grote en kleine klok wisselen</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>zijbalk met voorkeuzes openen (als de timer stilstaat)</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>programmapaneel van de sessie</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>1 t/m 9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>voorkeuze 1 t/m 9 van het menu kiezen (als de timer stilstaat)</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11, F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>volledig scherm aan of uit (ook: dubbelklik op de klok)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>volledig scherm of compacte timer verlaten; zijbalk sluiten</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Menutoets, rechtsklik</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>contextmenu</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>deze toetsen tonen (elke toets of klik sluit ze)</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>dit systeem geeft de app geen gegevensmap</translation>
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
        <translation>%1, %2</translation>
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
            <numerusform>%Ln dag</numerusform>
            <numerusform>%Ln dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln dag</numerusform>
            <numerusform>%Ln dagen</numerusform>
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
            <numerusform>%Ln u</numerusform>
            <numerusform>%Ln u</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min</source>
        <comment>minutes of a span</comment>
        <translation>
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
        <translation>begin: %1</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>begint over %1</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>begint nu</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>%Ln min te laat</numerusform>
            <numerusform>%Ln min te laat</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>%1 te laat</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln dag geleden</numerusform>
            <numerusform>%Ln dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>%Ln dag geleden</numerusform>
            <numerusform>%Ln dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>op tijd</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>%1 achter</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>%1 voor</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>loopt af</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>begint zo</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>begin: %1</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>Lezing</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>Discussie</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>Herinnering voor einde</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <source>Idle</source>
        <extracomment>Phase name in the header: no run under way (the clock shows the talk&apos;s length)</extracomment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Phase name in the header: the speaker is giving the talk</extracomment>
        <translation>Lezing</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>Discussie</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>Overtijd</translation>
    </message>
</context>
<context>
    <name>PresetMenu</name>
    <message>
        <source>Custom</source>
        <extracomment>Preset menu entry: the minutes typed in the drawer, not a stored preset</extracomment>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>done</source>
        <translation>gedaan</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>de weergavelink kan geen opdrachten versturen</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>vanaf hier niet toegestaan</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>niet terwijl de timer loopt</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>alleen terwijl de timer loopt</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>er is geen sessieprogramma geladen</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>kaarten zijn niet beschikbaar</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>niets te wijzigen</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>hier niet beschikbaar</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>geweigerd</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Idle</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Lezing</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Discussie</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Overtijd</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>Vorige lezing</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>Volgende lezing</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>Herinneringsbel</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>Bel aan</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>Bel uit</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>Kaarten en tijd</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuten</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Laatste vraag</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>Kaart wissen</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Kaart wissen</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>Eén minuut toevoegen</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>Eén minuut aftrekken</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>−1 min</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>Knipperen bij overtijd</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>Knipperen aan</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>Knipperen uit</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Kleurenblindvriendelijke kleuren</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>Veilige kleuren aan</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>Veilige kleuren uit</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>Eigen kaarttekst, hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>Eigen kaart</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>Nog niet gezien</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Zo meteen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Hierna</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Geen programma</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>Programma wordt geladen</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Vandaag geen lezingen meer</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>begin: %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>loopt af</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>begint zo</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>verplaatst</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>Nog geen zalen</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>kaart getoond, niet gezien</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>kaart gezien</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>Weergave op afstand</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>Open een link op een telefoon of laptop in dit netwerk. Iedereen met een link kan die gebruiken: met de bedieningslink kan de timer worden gestart en gestopt.</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>De weergave op afstand staat uit.</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>Weergave: de klok</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>Bediening: klok, Starten/Stoppen en bel</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>QR code of the link below</source>
        <translation>QR-code van de link hieronder</translation>
    </message>
</context>
<context>
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>Weergave op afstand: “%1” is geen IP-adres (--remote-bind).</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>Weergave op afstand: het systeem gaf geen willekeurige getallen voor de links.</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>Weergave op afstand: de pagina ontbreekt.</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>Weergave op afstand: poort %1 is al in gebruik op %2. Sluit het programma dat de poort gebruikt of kies een andere poort met --remote-port.</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>Weergave op afstand: kan niet luisteren op %1: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>de id is gewijzigd: opnieuw als nieuw vermeld</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>de id is gewijzigd: eerder onder een andere vermeld</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>Verschoven: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Langer: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Korter: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>Hierheen verplaatst: %1, %2, uit %3</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>Verplaatst: %1, %2, naar %3</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>Geannuleerd: %1 (%2)</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>Nieuw: %1 (%2)</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>Hernoemd: %1 → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>Sprekers: %1, geen → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>Sprekers: %1, %2 → geen</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>Sprekers: %1, %2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>%n verschoven</numerusform>
            <numerusform>%n verschoven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>%n langer</numerusform>
            <numerusform>%n langer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>%n korter</numerusform>
            <numerusform>%n korter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>%n hierheen verplaatst</numerusform>
            <numerusform>%n hierheen verplaatst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>%n naar een andere zaal verplaatst</numerusform>
            <numerusform>%n naar andere zalen verplaatst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n geannuleerd</numerusform>
            <numerusform>%n geannuleerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>Counted changes of the schedule: this many new talks</extracomment>
        <translation>
            <numerusform>%n nieuw</numerusform>
            <numerusform>%n nieuw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>%n hernoemd</numerusform>
            <numerusform>%n hernoemd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>%n sprekerswijziging</numerusform>
            <numerusform>%n sprekerswijzigingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>%n sprekerswijziging</numerusform>
            <numerusform>%n sprekerswijzigingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>de nieuwe versie van het rooster heeft geen zaal %1 op %2 meer; kies de zaal</translation>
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
        <translation>Rooster gewijzigd: %1 · L voor details</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>Rooster gewijzigd: %1</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>Herinneringsbel aan</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>Herinneringsbel uit</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Herinnering %1 voor het einde</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>Lezing en discussie %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorkeuzes</translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>Conferentie %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>broker: %1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>1 zaal vraagt aandacht</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>%1 zalen vragen aandacht</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>Nog geen zalen: zalen verschijnen hier zodra ze zich bij de conferentie aanmelden.</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>Kaart naar alle zalen:</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>Kaart naar %1:</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>Lunch over 10 min</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>Naar de zaal sturen</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>Naar alle zalen sturen</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Kaart wissen</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>Hierna: %1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>Kaart “%1”: %2</translation>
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
        <translation>Kleine klok %1, klokken wisselen</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>Kleine klok verbergen</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>Kleine klok tonen</translation>
    </message>
</context>
<context>
    <name>TockwellCompactView</name>
    <message>
        <source>Phase %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Compacte timer</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Compacte timer</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>Weergave op afstand…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Weergave op afstand: niet beschikbaar in deze versie</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>Programmapaneel…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>Rooster openen…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>Rooster opnieuw laden</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>Logboek exporteren…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Toetsen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Conference fleet…</source>
        <translation>Conferentievloot…</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>Kaart: %1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>Druk op Page Up of klik om te bevestigen</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>Knipperen bij overtijd</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Kleurenblindvriendelijk</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>Voorkeuze %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Voorkeuze verwijderen</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>Voorkeuzes:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>Aangepast:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Voorkeuze opslaan</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The app&apos;s version number, e.g. &quot;v1.4.0&quot;</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Taal %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>Geldt direct en vanaf de volgende start.</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>Deze start volgt --language. Een keuze hier geldt direct en vanaf de volgende start.</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>Conferentievloot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>Deze zaal hoort bij de vloot.</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>Deze zaal hoort bij geen vloot.</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>Brokeradres</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HOST[:POORT]/CONFERENTIE</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Naam van de zaal</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>Leeg: de zaal van het programma</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>CA-bestand (optioneel, alleen mqtts://)</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>Leeg: de certificaten van het systeem</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>Bestand met inloggegevens (optioneel)</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>Gebruikersnaam en wachtwoord, alleen door u leesbaar</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>Het overzicht laten starten, stoppen en minuten toevoegen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>Onthouden voor de volgende start, zonder het wachtwoord; een vloot op de opdrachtregel gaat voor.</translation>
    </message>
</context>
<context>
    <name>TockwellHeader</name>
    <message>
        <source>Phase %1</source>
        <translation>Fase %1</translation>
    </message>
</context>
<context>
    <name>TockwellKeysOverlay</name>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Any key or a click closes the list</source>
        <translation>Elke toets of een klik sluit de lijst</translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 in minuten</translation>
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
        <translation>Sessielogboek opslaan</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>Een rooster openen</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>Sessielogboek (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>Roosters (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>Roosterbestand of https://-adres</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>Dag…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>Zaal…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>Einde van het tijdslot aanhouden</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>Roosterwijzigingen vandaag</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>liep %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>Sessielogboek opslaan als… (.csv of .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Logboek exporteren</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>Sessielogboeken worden bewaard in %1</translation>
    </message>
    <message>
        <source>Close the programme panel</source>
        <translation>Programmapaneel sluiten</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>Dag: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>Zaal: %1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>Lezingen</translation>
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
        <translation>De lopende lezing</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>Minuten voor de lezing</translation>
    </message>
    <message>
        <source>Discussion minutes</source>
        <translation>Minuten voor de discussie</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation>verbinding maken</translation>
    </message>
    <message>
        <source>no such room</source>
        <translation>zaal niet gevonden</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>nog geen zalen</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>wacht op de zaal</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>+%1 overtijd</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>loopt niet</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>nog %1, gepauzeerd</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>geweigerd: %1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>wordt gewist…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>verzonden, wacht op de zaal</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>gezien om %1</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>gezien</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>op het scherm, nog niet gezien (%1)</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>online sinds %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>offline sinds %1</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>offline (al om %1)</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>NIET GESTART</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>BUITEN TIJDSLOT</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>KAART NIET GEZIEN</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>KLOK WIJKT %1 s AF</translation>
    </message>
</context>
<context>
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>Deze zaal heeft de vloot verlaten.</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>De keuze kan niet worden bewaard voor de volgende start: %1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>Typ het adres van de broker: mqtt://HOST/CONFERENTIE of mqtts://HOST/CONFERENTIE.</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>Het adres van de broker is ongeldig: %1.</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>Een CA-bestand vereist een mqtts://-adres.</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>Het CA-bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>Het bestand met inloggegevens wordt geweigerd: %1.</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>Deze versie heeft geen conferentievloot (geen MQTT-bibliotheek).</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1, een lezing van %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1, nog %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1, %2 verstreken</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1, %2 overtijd</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>The reminder&apos;s minutes on the bar&apos;s button, e.g. &quot;5 min&quot;</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Talk and discussion minutes on the bar&apos;s button: %1 is e.g. &quot;20+5&quot;</extracomment>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeController</name>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation>Programma: %1</translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation>Programma: %1, %2</translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation>Eerste lezing om %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>Sessielogboek niet opgeslagen: %1 — bewaard in het geheugen, nieuwe poging bij de volgende fase</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>Rooster niet geopend: %1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>Stop de timer voordat u een ander rooster opent</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>Deze versie opent roosters alleen uit bestanden</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>offline, de opgeslagen kopie %1 (%2)</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 laden</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 is geen bestand en geen http(s)-adres</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>Kan %1 niet lezen: bestand bestaat niet</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>Geen rooster om opnieuw te laden</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 lezen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>%1 is te groot voor een rooster</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>Kies de dag en de zaal</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>Kies de zaal</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>Stop de timer voordat u van zaal wisselt</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>Het opnieuw geladen rooster bevat de lopende lezing niet meer</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>%1 lezing op %2</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>%1 lezingen op %2</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%1 lezing in %2 op %3</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>%1 lezingen in %2 op %3</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>, %1 probleem gemeld op de standaardfoutuitvoer</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>, %1 problemen gemeld op de standaardfoutuitvoer</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>Het sessielogboek kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>Geen programma, dus geen sessielogboek</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>Het sessielogboek kan alleen in een bestand worden opgeslagen</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>Het sessielogboek blijft leeg tot de eerste lezing is gestopt</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Kan %1 niet vervangen</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>Kan het sessielogboek niet opslaan in %1</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>Sessielogboek opgeslagen in %1</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>Het rooster is niet gewijzigd</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>Kan het rooster niet vernieuwen, de versie van %1 wordt gebruikt: %2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>Het rooster wordt weer vernieuwd</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Hierna: %1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>van %1 tot %2</translation>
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
        <translation>geen volledig antwoord binnen %1 s</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>kan %1 niet laden: alleen http- en https-adressen kunnen worden geladen</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>het rooster is groter dan %1</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>het adres stuurt meer dan %1 keer door</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>de server meldt dat er niets is veranderd, maar de kopie in de cache is verdwenen</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>de server antwoordde %1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 het met %2 gecomprimeerde antwoord is beschadigd</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>de server antwoordde %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>kan %1 niet laden: %2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1; de kopie in de cache is beschadigd: %2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>%n min geleden opgehaald</numerusform>
            <numerusform>%n min geleden opgehaald</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>%n uur geleden opgehaald</numerusform>
            <numerusform>%n uur geleden opgehaald</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>%n dag geleden opgehaald</numerusform>
            <numerusform>%n dagen geleden opgehaald</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Weergave op afstand: niet beschikbaar in deze versie</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>Weergave op afstand: kan %1 niet laden: %2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>Weergave op afstand: %1 heeft geen startpunt voor de server.</translation>
    </message>
</context>
</TS>
