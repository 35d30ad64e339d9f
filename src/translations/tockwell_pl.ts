<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
</context>
<context>
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tablica Tockwell</translation>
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
        <translation>offline (już o %1)</translation>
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
</context>
</TS>
