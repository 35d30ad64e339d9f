<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Erinnerung bei %1</translation>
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
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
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
        <translation>Immer im Vordergrund</translation>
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
        <translation>Sitzungsprotokoll exportieren…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Tasten…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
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
        <translation>Als Vorgabe speichern</translation>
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
        <translation>dauerte %1</translation>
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
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tockwell-Übersicht</translation>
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
</context>
</TS>
