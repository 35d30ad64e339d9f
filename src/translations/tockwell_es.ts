<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tablero de Tockwell</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>la tarjeta no tiene texto</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no está en UTF-8</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>el texto contiene caracteres de control</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>las tarjetas son texto sin formato: sin «&lt;» ni «&gt;»</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>texto de tarjeta no válido</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>una tarjeta admite como máximo %n carácter</numerusform>
            <numerusform>una tarjeta admite como máximo %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>Cargando el programa</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Sin programa</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>a punto de terminar</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>trasladada</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>No hay más charlas hoy</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Después</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Espacio, Intro, Av Pág, tecla multimedia Reproducir/Pausa</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>iniciar o detener el temporizador</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>confirmar la tarjeta en pantalla (botón de retroceso del presentador)</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>un minuto más para la fase actual (con el temporizador en marcha)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>un minuto menos para la fase actual (con el temporizador en marcha)</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>activar o desactivar la campana de aviso</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>mostrar u ocultar el reloj pequeño</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>intercambiar el reloj grande y el pequeño</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>abrir el panel de preajustes (con el temporizador detenido)</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>panel del programa de la sesión</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>1 a 9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>elegir el preajuste 1 a 9 del menú (con el temporizador detenido)</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11, F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>activar o desactivar la pantalla completa (también: doble clic en el reloj)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>salir de la pantalla completa o del temporizador compacto; cerrar el panel</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Tecla Menú, clic derecho</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>menú contextual</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>mostrar estas teclas (cualquier tecla o clic las cierra)</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>este sistema no ofrece a la aplicación ninguna carpeta de datos</translation>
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
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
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
        <translation>inicio: %1</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>empieza en %1</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>empieza ahora</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>%Ln min de retraso</numerusform>
            <numerusform>%Ln min de retraso</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>%1 de retraso</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>hace %Ln día</numerusform>
            <numerusform>hace %Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>hace %Ln día</numerusform>
            <numerusform>hace %Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>a tiempo</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>%1 de retraso</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>%1 de adelanto</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>a punto de terminar</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>a punto de empezar</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>inicio: %1</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>Charla</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>Debate</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>Aviso antes del final</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <source>Idle</source>
        <extracomment>Phase name in the header: no run under way (the clock shows the talk&apos;s length)</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Phase name in the header: the speaker is giving the talk</extracomment>
        <translation>Charla</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>Debate</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>Prórroga</translation>
    </message>
</context>
<context>
    <name>PresetMenu</name>
    <message>
        <source>Custom</source>
        <extracomment>Preset menu entry: the minutes typed in the drawer, not a stored preset</extracomment>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>el enlace de vista no puede enviar órdenes</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>no permitido desde aquí</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>no mientras el temporizador está en marcha</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>solo con el temporizador en marcha</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>no hay ningún programa de sesión cargado</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>las tarjetas no están disponibles</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nada que cambiar</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>no disponible aquí</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Idle</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Charla</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Debate</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Prórroga</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>Charla anterior</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>Charla siguiente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>Campana de aviso</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>Campana activada</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>Campana desactivada</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>Tarjetas y tiempo</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>Vaya concluyendo</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Última pregunta</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>Quitar la tarjeta</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Quitar la tarjeta</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>Añadir un minuto</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>Quitar un minuto</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>−1 min</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>Parpadeo en prórroga</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>Parpadeo activado</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>Parpadeo desactivado</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Colores aptos para daltónicos</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>Colores adaptados activados</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>Colores adaptados desactivados</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>Texto de tarjeta personalizado, máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>Tarjeta personalizada</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>Aún no vista</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Sin programa</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>Cargando el programa</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>No hay más charlas hoy</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>inicio: %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>a punto de terminar</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>a punto de empezar</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>trasladada</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>Aún no hay salas</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>tarjeta mostrada, no vista</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>tarjeta vista</translation>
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
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>Vista remota: «%1» no es una dirección IP (--remote-bind).</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>Vista remota: el sistema no proporcionó números aleatorios para los enlaces.</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>Vista remota: falta la página.</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>Vista remota: el puerto %1 ya está en uso en %2. Cierre el programa que lo usa o elija otro puerto con --remote-port.</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>Vista remota: no se puede escuchar en %1: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>su id ha cambiado: aparece de nuevo como nueva</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>su id ha cambiado: antes aparecía con otro</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>Cambio de hora: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Más larga: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Más corta: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>Trasladada aquí: %1, %2, desde %3</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>Trasladada: %1, %2, a %3</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>Cancelada: %1 (%2)</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>Nueva: %1 (%2)</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>Nuevo título: %1 → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>Ponentes: %1, ninguno → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>Ponentes: %1, %2 → ninguno</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>Ponentes: %1, %2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>%n cambiada de hora</numerusform>
            <numerusform>%n cambiadas de hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>%n alargada</numerusform>
            <numerusform>%n alargadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>%n acortada</numerusform>
            <numerusform>%n acortadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>%n trasladada aquí</numerusform>
            <numerusform>%n trasladadas aquí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>%n trasladada a otra sala</numerusform>
            <numerusform>%n trasladadas a otras salas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n cancelada</numerusform>
            <numerusform>%n canceladas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>Counted changes of the schedule: this many new talks</extracomment>
        <translation>
            <numerusform>%n nueva</numerusform>
            <numerusform>%n nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>%n con nuevo título</numerusform>
            <numerusform>%n con nuevo título</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>%n cambio de ponente</numerusform>
            <numerusform>%n cambios de ponente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>%n cambio de ponente</numerusform>
            <numerusform>%n cambios de ponente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>la nueva versión del horario ya no tiene la sala %1 el %2; elija la sala</translation>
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
        <translation>Horario modificado: %1 · L para ver detalles</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>Horario modificado: %1</translation>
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
        <translation>Aviso %1 antes del final</translation>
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
        <translation>Exportar registro…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Teclas…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Conference fleet…</source>
        <translation>Flota de la conferencia…</translation>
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
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The app&apos;s version number, e.g. &quot;v1.4.0&quot;</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Idioma %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>Se aplica de inmediato y desde el próximo inicio.</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>Este inicio sigue --language. Una elección aquí se aplica de inmediato y desde el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>Flota de la conferencia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>Esta sala forma parte de la flota.</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>Esta sala no forma parte de ninguna flota.</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>Dirección del bróker</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HOST[:PUERTO]/CONFERENCIA</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>Vacío: la sala del programa</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>Archivo CA (opcional, solo mqtts://)</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>Vacío: los certificados del sistema</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>Archivo de credenciales (opcional)</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>Nombre de usuario y contraseña, legible solo por usted</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>Permitir que el tablero inicie, detenga y añada minutos</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>Se recuerda para el próximo inicio, sin la contraseña; una flota indicada en la línea de órdenes tiene prioridad.</translation>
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
        <translation>transcurrió %1</translation>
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
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>Esta sala ha salido de la flota.</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>La elección no se puede guardar para el próximo inicio: %1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>Escriba la dirección del bróker: mqtt://HOST/CONFERENCIA o mqtts://HOST/CONFERENCIA.</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>La dirección del bróker no es válida: %1.</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>Un archivo CA requiere una dirección mqtts://.</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>No se puede leer el archivo CA: %1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>Se rechaza el archivo de credenciales: %1.</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>Esta versión no tiene flota de conferencia (sin biblioteca MQTT).</translation>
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
    <message>
        <source>Next: %1 %2</source>
        <translation>A continuación: %1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>de %1 a %2</translation>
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
        <translation>sin respuesta completa en %1 s</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>no se puede cargar %1: solo se pueden cargar direcciones http y https</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>el horario ocupa más de %1</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>la dirección redirige más de %1 veces</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>el servidor dice que nada ha cambiado, pero la copia en caché ya no está</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>el servidor respondió %1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 la respuesta comprimida con %2 está dañada</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>el servidor respondió %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>no se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1; la copia en caché está dañada: %2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>obtenida hace %n min</numerusform>
            <numerusform>obtenida hace %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>obtenida hace %n h</numerusform>
            <numerusform>obtenida hace %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>obtenida hace %n día</numerusform>
            <numerusform>obtenida hace %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Vista remota: no disponible en esta versión</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>Vista remota: no se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>Vista remota: %1 no tiene punto de entrada para el servidor.</translation>
    </message>
</context>
</TS>
