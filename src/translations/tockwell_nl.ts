<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Herinnering bij %1</translation>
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
    <message>
        <source>Rooms</source>
        <translation>Zalen</translation>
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
        <translation>Sessielogboek exporteren…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Toetsen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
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
        <translation>Opslaan als voorkeuze</translation>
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
        <translation>duurde %1</translation>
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
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tockwell-overzicht</translation>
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
</context>
</TS>
