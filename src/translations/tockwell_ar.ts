<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellBody</name>
    <message>
        <source>Small clock %1, swap the clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellCompactView</name>
    <message>
        <source>Phase %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellHeader</name>
    <message>
        <source>Phase %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellKeysOverlay</name>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TockwellProgrammePanel</name>
    <message>
        <source>Save the session log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeController</name>
    <message>
        <source>Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
