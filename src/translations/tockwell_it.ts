<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tabellone Tockwell</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>il cartello non ha testo</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>il testo non è in UTF-8</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>il testo contiene caratteri di controllo</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>i cartelli sono testo semplice: niente «&lt;» o «&gt;»</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>testo del cartello non valido</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>un cartello contiene al massimo %n carattere</numerusform>
            <numerusform>un cartello contiene al massimo %n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>Caricamento del programma</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Nessun programma</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>sta per finire</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>spostato</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Nessun altro intervento oggi</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>A seguire</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Spazio, Invio, Pag↓, tasto multimediale Riproduci/Pausa</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>avvia o ferma il timer</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Pag↑</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>conferma il cartello sullo schermo (tasto indietro del telecomando)</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>un minuto in più per la fase corrente (a timer avviato)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>un minuto in meno per la fase corrente (a timer avviato)</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>attiva o disattiva la campanella di promemoria</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>mostra o nascondi l’orologio piccolo</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>scambia l’orologio grande e quello piccolo</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>apri il pannello dei preset (a timer fermo)</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>pannello del programma della sessione</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>da 1 a 9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>scegli il preset da 1 a 9 del menu (a timer fermo)</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11, F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>attiva o disattiva lo schermo intero (anche: doppio clic sull’orologio)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>esci dallo schermo intero o dal timer compatto; chiudi il pannello</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Tasto Menu, clic destro</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>menu contestuale</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>mostra questi tasti (un tasto qualsiasi o un clic li chiude)</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>questo sistema non fornisce all&apos;app una cartella dati</translation>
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
            <numerusform>%Ln giorno</numerusform>
            <numerusform>%Ln giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln giorno</numerusform>
            <numerusform>%Ln giorni</numerusform>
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
        <translation>inizio: %1</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>inizia tra %1</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>inizia ora</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>%Ln min di ritardo</numerusform>
            <numerusform>%Ln min di ritardo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>%1 di ritardo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln giorno fa</numerusform>
            <numerusform>%Ln giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>%Ln giorno fa</numerusform>
            <numerusform>%Ln giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>in orario</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>%1 in ritardo</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>%1 in anticipo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>restano %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>sta per finire</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>sta per iniziare</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>inizio: %1</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>Discussione</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>Promemoria prima della fine</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <source>Idle</source>
        <extracomment>Phase name in the header: no run under way (the clock shows the talk&apos;s length)</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Phase name in the header: the speaker is giving the talk</extracomment>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>Discussione</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>Sforamento</translation>
    </message>
</context>
<context>
    <name>PresetMenu</name>
    <message>
        <source>Custom</source>
        <extracomment>Preset menu entry: the minutes typed in the drawer, not a stored preset</extracomment>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>done</source>
        <translation>fatto</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>il link di visualizzazione non può inviare comandi</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>non consentito da qui</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>non mentre il timer è in funzione</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>solo mentre il timer è in funzione</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>nessun programma della sessione caricato</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>i cartelli non sono disponibili</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>niente da cambiare</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>non disponibile qui</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rifiutato</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Idle</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Discussione</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Sforamento</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>Intervento precedente</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>Intervento successivo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>Campanella di promemoria</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>Campanella attiva</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>Campanella disattivata</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>Cartelli e tempo</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuti</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>Concludere</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Ultima domanda</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>Rimuovi il cartello</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Rimuovi il cartello</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>Aggiungi un minuto</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>Togli un minuto</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>−1 min</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>Lampeggio in sforamento</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>Lampeggio attivo</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>Lampeggio disattivato</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Colori adatti ai daltonici</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>Colori adatti attivi</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>Colori adatti disattivati</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>Testo del cartello personalizzato, al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>Cartello personalizzato</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>Non ancora visto</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>A seguire</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Nessun programma</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>Caricamento del programma</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Nessun altro intervento oggi</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>restano %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>inizio: %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>sta per finire</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>sta per iniziare</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>spostato</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>Ancora nessuna sala</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>cartello mostrato, non visto</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>cartello visto</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>Vista remota</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>Aprire un link su un telefono o un portatile in questa rete. Chiunque abbia un link può usarlo: il link di controllo può avviare e fermare il timer.</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>La vista remota è disattivata.</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>Vista: l’orologio</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>Controllo: orologio, Avvia/Ferma e campanella</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>QR code of the link below</source>
        <translation>Codice QR del link qui sotto</translation>
    </message>
</context>
<context>
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>Vista remota: «%1» non è un indirizzo IP (--remote-bind).</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>Vista remota: il sistema non ha fornito numeri casuali per i link.</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>Vista remota: manca la pagina.</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>Vista remota: la porta %1 è già in uso su %2. Chiudere il programma che la usa o scegliere un’altra porta con --remote-port.</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>Vista remota: impossibile restare in ascolto su %1: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>il suo id è cambiato: elencato di nuovo come nuovo</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>il suo id è cambiato: prima elencato con un altro</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>Spostato: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Più lungo: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Più corto: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>Spostato qui: %1, %2, da %3</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>Spostato altrove: %1, %2, in %3</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>Annullato: %1 (%2)</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>Nuovo: %1 (%2)</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>Rinominato: %1 → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>Relatori: %1, nessuno → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>Relatori: %1, %2 → nessuno</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>Relatori: %1, %2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>%n spostato</numerusform>
            <numerusform>%n spostati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>%n allungato</numerusform>
            <numerusform>%n allungati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>%n accorciato</numerusform>
            <numerusform>%n accorciati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>%n spostato qui</numerusform>
            <numerusform>%n spostati qui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>%n spostato in un’altra sala</numerusform>
            <numerusform>%n spostati in altre sale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n annullato</numerusform>
            <numerusform>%n annullati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>Counted changes of the schedule: this many new talks</extracomment>
        <translation>
            <numerusform>%n nuovo</numerusform>
            <numerusform>%n nuovi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>%n rinominato</numerusform>
            <numerusform>%n rinominati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>%n cambio di relatore</numerusform>
            <numerusform>%n cambi di relatore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>%n cambio di relatore</numerusform>
            <numerusform>%n cambi di relatore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>la nuova versione del calendario non ha più la sala %1 il %2; scegliere la sala</translation>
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
        <translation>Calendario modificato: %1 · L per i dettagli</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>Calendario modificato: %1</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>Campanella di promemoria attiva</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>Campanella di promemoria disattivata</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Promemoria %1 prima della fine</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>Intervento e discussione %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>Conferenza %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>broker: %1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>1 sala richiede attenzione</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>%1 sale richiedono attenzione</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>Ancora nessuna sala: le sale compaiono qui man mano che si uniscono alla conferenza.</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>Cartello per tutte le sale:</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>Cartello per %1:</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>Pranzo tra 10 min</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>Invia alla sala</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>Invia a tutte</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Rimuovi il cartello</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>A seguire: %1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>Cartello «%1»: %2</translation>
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
        <translation>Orologio piccolo %1, scambia gli orologi</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>Nascondi l’orologio piccolo</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>Mostra l’orologio piccolo</translation>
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
        <translation>Timer compatto</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Timer compatto</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>Vista remota…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Vista remota: non disponibile in questa versione</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>Mostra il programma…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>Apri calendario…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>Ricarica calendario</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>Esporta registro…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Tasti…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Conference fleet…</source>
        <translation>Flotta della conferenza…</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>Cartello: %1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>Premere Pag↑ o fare clic per confermare</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>Lampeggio in sforamento</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Adatto ai daltonici</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Elimina il preset</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>Personalizzato:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The app&apos;s version number, e.g. &quot;v1.4.0&quot;</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Lingua %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>Si applica subito e dal prossimo avvio.</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>Questo avvio segue --language. Una scelta qui si applica subito e dal prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>Flotta della conferenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>Questa sala fa parte della flotta.</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>Questa sala non fa parte di alcuna flotta.</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>Indirizzo del broker</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HOST[:PORTA]/CONFERENZA</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nome della sala</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>Vuoto: la sala del programma</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>File CA (facoltativo, solo mqtts://)</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>Vuoto: i certificati del sistema</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>File delle credenziali (facoltativo)</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>Nome utente e password, leggibili solo dal proprio utente</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>Consentire al tabellone di avviare, fermare e aggiungere minuti</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>Memorizzato per il prossimo avvio, senza la password; una flotta indicata sulla riga di comando ha la precedenza.</translation>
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
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Any key or a click closes the list</source>
        <translation>Un tasto qualsiasi o un clic chiude l’elenco</translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 in minuti</translation>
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
        <translation>Salva il registro della sessione</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>Apri un calendario</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>Registro della sessione (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>Calendari (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>File del calendario o indirizzo https://</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>Giorno…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>Sala…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>Rispetta la fine della fascia oraria</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>Modifiche al calendario di oggi</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>si è svolto %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>Salva il registro della sessione come… (.csv o .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Esporta registro</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>I registri delle sessioni sono conservati in %1</translation>
    </message>
    <message>
        <source>Close the programme panel</source>
        <translation>Chiudi il pannello del programma</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>Giorno: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>Sala: %1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>Interventi</translation>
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
        <translation>L’intervento in corso</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>Minuti di intervento</translation>
    </message>
    <message>
        <source>Discussion minutes</source>
        <translation>Minuti di discussione</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation>connessione in corso</translation>
    </message>
    <message>
        <source>no such room</source>
        <translation>sala inesistente</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>ancora nessuna sala</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>in attesa della sala</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>+%1 di sforamento</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>fermo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>restano %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>restano %1, in pausa</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>rifiutato: %1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>rimozione in corso…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>inviato, in attesa della sala</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>visto alle %1</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>visto</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>sullo schermo, non ancora visto (%1)</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>online dalle %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>offline dalle %1</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>offline (già alle %1)</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>NON AVVIATO</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>FUORI FASCIA ORARIA</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>CARTELLO NON VISTO</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>OROLOGIO SFASATO DI %1 s</translation>
    </message>
</context>
<context>
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>Questa sala ha lasciato la flotta.</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>La scelta non può essere conservata per il prossimo avvio: %1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>Digitare l’indirizzo del broker: mqtt://HOST/CONFERENZA o mqtts://HOST/CONFERENZA.</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>L’indirizzo del broker non è valido: %1.</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>Un file CA richiede un indirizzo mqtts://.</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>Impossibile leggere il file CA: %1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>Il file delle credenziali è rifiutato: %1.</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>Questa versione non ha la flotta della conferenza (nessuna libreria MQTT).</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1, un intervento di %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1, restano %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1, %2 trascorsi</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1, %2 di sforamento</translation>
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
        <translation>Primo intervento alle %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>Registro della sessione non salvato: %1 — conservato in memoria, nuovo tentativo alla fase successiva</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>Calendario non aperto: %1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>Fermare il timer prima di aprire un altro calendario</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>Questa versione apre i calendari solo da file</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>offline, la copia salvata %1 (%2)</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 non è né un file né un indirizzo http(s)</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>Impossibile leggere %1: il file non esiste</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>Nessun calendario da ricaricare</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>%1 è troppo grande per un calendario</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>Scegliere il giorno e la sala</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>Scegliere la sala</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>Fermare il timer prima di cambiare sala</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>Il calendario ricaricato non contiene più l’intervento in corso</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>%1 intervento il %2</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>%1 interventi il %2</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%1 intervento in %2 il %3</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>%1 interventi in %2 il %3</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>, %1 problema segnalato sullo standard error</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>, %1 problemi segnalati sullo standard error</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>Impossibile scrivere il registro della sessione: %1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>Nessun programma, quindi nessun registro della sessione</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>Il registro della sessione può essere salvato solo in un file</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>Il registro della sessione resta vuoto finché non si ferma il primo intervento</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Impossibile sostituire %1</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>Impossibile salvare il registro della sessione in %1</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>Registro della sessione salvato in %1</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>Il calendario non è cambiato</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>Impossibile aggiornare il calendario, si usa la versione delle %1: %2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>Il calendario viene di nuovo aggiornato</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>A seguire: %1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>dalle %1 alle %2</translation>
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
        <translation>nessuna risposta completa entro %1 s</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>impossibile caricare %1: si possono caricare solo indirizzi http e https</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>il calendario supera %1</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>l’indirizzo reindirizza più di %1 volte</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>il server dice che non è cambiato nulla, ma la copia in cache non c’è più</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>il server ha risposto %1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 la risposta compressa con %2 è danneggiata</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>il server ha risposto %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>impossibile caricare %1: %2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1; la copia in cache è danneggiata: %2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>scaricata %n min fa</numerusform>
            <numerusform>scaricata %n min fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>scaricata %n h fa</numerusform>
            <numerusform>scaricata %n h fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>scaricata %n giorno fa</numerusform>
            <numerusform>scaricata %n giorni fa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Vista remota: non disponibile in questa versione</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>Vista remota: impossibile caricare %1: %2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>Vista remota: %1 non ha un punto di ingresso per il server.</translation>
    </message>
</context>
</TS>
