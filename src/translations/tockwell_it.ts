<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Promemoria a %1</translation>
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
    <message>
        <source>Rooms</source>
        <translation>Sale</translation>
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
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A room&apos;s tile on the organisers&apos; board read aloud: %1 the room, %2 its phase, %3 its time.</extracomment>
        <translation>%1: %2, %3</translation>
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
        <translation>Sempre in primo piano</translation>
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
        <translation>Pannello del programma…</translation>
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
        <translation>Esporta registro della sessione…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Tasti…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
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
        <translation>Su misura:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Salva come preset</translation>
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
        <translation>durato %1</translation>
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
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tabellone Tockwell</translation>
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
</context>
</TS>
