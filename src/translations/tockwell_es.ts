<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>Vista remota</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>Abra un enlace en un teléfono o portátil de esta red. Cualquiera que tenga un enlace puede usarlo: el enlace de control puede iniciar y detener el temporizador.</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>La vista remota está desactivada.</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>Vista: el reloj</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>Control: reloj, Iniciar/Detener y campana</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>QR code of the link below</source>
        <translation>Código QR del enlace de abajo</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>Campana de aviso activada</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>Campana de aviso desactivada</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Aviso a %1</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>Charla y debate %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>Conferencia %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>bróker: %1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>1 sala requiere atención</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>%1 salas requieren atención</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>Aún no hay salas: las salas aparecen aquí a medida que se unen a la conferencia.</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>Tarjeta para todas las salas:</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>Tarjeta para %1:</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>Comida en 10 min</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>Enviar a la sala</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>Enviar a todas</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Quitar la tarjeta</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>A continuación: %1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>Tarjeta «%1»: %2</translation>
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
        <translation>Reloj pequeño %1, intercambiar los relojes</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>Ocultar el reloj pequeño</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>Mostrar el reloj pequeño</translation>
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
        <translation>Temporizador compacto</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Temporizador compacto</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>Vista remota…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Vista remota: no disponible en esta versión</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>Panel del programa…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>Abrir horario…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>Recargar horario</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>Exportar registro de la sesión…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Teclas…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>Tarjeta: %1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>Pulse Re Pág o haga clic para confirmar</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>Parpadeo en prórroga</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Apto para daltónicos</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>Preajuste %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Eliminar el preajuste</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>Preajustes:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>Personalizado:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Guardar como preajuste</translation>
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
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Any key or a click closes the list</source>
        <translation>Cualquier tecla o un clic cierra la lista</translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 en minutos</translation>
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
        <translation>Guardar el registro de la sesión</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>Abrir un horario</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>Registro de la sesión (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>Horarios (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>Archivo de horario o dirección https://</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>Día…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>Sala…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>Respetar el final de la franja</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>Cambios del horario hoy</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>duró %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>Guardar el registro de la sesión como… (.csv o .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>Los registros de sesión se guardan en %1</translation>
    </message>
    <message>
        <source>Close the programme panel</source>
        <translation>Cerrar el panel del programa</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>Día: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>Sala: %1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>Charlas</translation>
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
        <translation>La charla en curso</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>Minutos de charla</translation>
    </message>
    <message>
        <source>Discussion minutes</source>
        <translation>Minutos de debate</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tablero de Tockwell</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation>conectando</translation>
    </message>
    <message>
        <source>no such room</source>
        <translation>no existe esa sala</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>aún no hay salas</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>esperando a la sala</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>+%1 de prórroga</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>quedan %1, en pausa</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>rechazada: %1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>quitando…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>enviada, esperando a la sala</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>vista a las %1</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>en pantalla, aún no vista (%1)</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>en línea desde las %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en línea</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>sin conexión desde las %1</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>sin conexión (ya a las %1)</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>SIN CONEXIÓN</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>SIN INICIAR</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>FUERA DE SU FRANJA</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>TARJETA NO VISTA</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>RELOJ DESFASADO %1 s</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1, una charla de %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1, quedan %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1, %2 transcurridos</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1, %2 de prórroga</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeController</name>
    <message>
        <source>Programme</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation>Programa: %1</translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation>Programa: %1, %2</translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation>Primera charla a las %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>Registro de la sesión no guardado: %1 — se conserva en memoria y se reintentará en la siguiente fase</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>Horario no abierto: %1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>Detenga el temporizador antes de abrir otro horario</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>Esta versión solo abre horarios desde archivos</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>sin conexión, la copia guardada %1 (%2)</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Cargando %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 no es ni un archivo ni una dirección http(s)</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>No se puede leer %1: el archivo no existe</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>No hay ningún horario que recargar</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>%1 es demasiado grande para un horario</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>Elija el día y la sala</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>Elija la sala</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>Detenga el temporizador antes de cambiar de sala</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>El horario recargado ya no contiene la charla en curso</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>%1 charla el %2</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>%1 charlas el %2</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%1 charla en %2 el %3</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>%1 charlas en %2 el %3</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>, %1 problema indicado en la salida de error estándar</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>, %1 problemas indicados en la salida de error estándar</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>No se puede escribir el registro de la sesión: %1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>Sin programa no hay registro de la sesión</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>El registro de la sesión solo se puede guardar en un archivo</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>El registro de la sesión está vacío hasta que se detiene la primera charla</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>No se puede reemplazar %1</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>No se puede guardar el registro de la sesión en %1</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>Registro de la sesión guardado en %1</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>El horario no ha cambiado</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>No se pudo actualizar el horario; se usa la versión de las %1: %2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>El horario vuelve a actualizarse</translation>
    </message>
</context>
</TS>
