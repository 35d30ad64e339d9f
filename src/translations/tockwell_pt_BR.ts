<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>Visualização remota</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>Abra um link em um celular ou notebook desta rede. Qualquer pessoa com um link pode usá-lo: o link de controle pode iniciar e parar o temporizador.</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>A visualização remota está desligada.</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>Visualização: o relógio</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>Controle: relógio, Iniciar/Parar e Sino</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>Sino de lembrete ligado</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>Sino de lembrete desligado</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Lembrete em %1</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>Palestra e debate %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modelos</translation>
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
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>Conferência %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>broker: %1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>1 sala precisa de atenção</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>%1 salas precisam de atenção</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>Nenhuma sala ainda: as salas aparecem aqui à medida que entram na conferência.</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>Cartão para todas as salas:</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>Cartão para %1:</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>Almoço em 10 min</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>Enviar à sala</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>Enviar a todas</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Retirar cartão</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>Próxima: %1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>Cartão “%1”: %2</translation>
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
        <translation>Relógio pequeno %1, trocar os relógios</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>Ocultar o relógio pequeno</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>Mostrar o relógio pequeno</translation>
    </message>
</context>
<context>
    <name>TockwellCompactView</name>
    <message>
        <source>Phase %1</source>
        <translation>Fase %1</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Temporizador compacto</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>Sempre no topo</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>Visualização remota…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Visualização remota: indisponível nesta versão</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>Painel da programação…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>Abrir agenda…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>Recarregar agenda</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>Exportar registro da sessão…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Teclas…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>Cartão de aviso: %1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>Pressione Page Up ou clique para confirmar</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>Piscar no tempo extra</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Cores para daltônicos</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>Modelo %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>Modelos:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>Personalizado:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Salvar modelo</translation>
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
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 (minutos)</translation>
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
        <translation>Salvar o registro da sessão</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>Abrir uma agenda</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>Registro da sessão (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>Agendas (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>Arquivo da agenda ou endereço https://</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>Dia…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>Sala…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>Manter o horário de término</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>Alterações na agenda hoje</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>durou %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>Salvar o registro da sessão como… (.csv ou .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>Os registros de sessão ficam em %1</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Quadro do Tockwell</translation>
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
        <translation>sala inexistente</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>nenhuma sala ainda</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>aguardando a sala</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>+%1 além do tempo</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>faltam %1, em pausa</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>recusado: %1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>retirando…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>enviado, aguardando a sala</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>visto às %1</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>visto</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>na tela, ainda não visto (%1)</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>online desde %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>offline desde %1</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>offline (já às %1)</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>NÃO INICIADO</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>ALÉM DO HORÁRIO</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>CARTÃO NÃO VISTO</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>RELÓGIO DEFASADO EM %1 s</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeController</name>
    <message>
        <source>Programme</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation>Programação: %1</translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation>Programação: %1, %2</translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation>Primeira palestra às %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>Registro da sessão não salvo: %1 — mantido na memória, nova tentativa na próxima fase</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>Não foi possível abrir a agenda: %1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>Pare o cronômetro antes de abrir outra agenda</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>Esta versão abre agendas somente a partir de arquivos</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>offline, a cópia salva %1 (%2)</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Carregando %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 não é um arquivo nem um endereço http(s)</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>Não é possível ler %1: arquivo inexistente</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>Nenhuma agenda para recarregar</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>%1 é grande demais para uma agenda</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>Escolha o dia e a sala</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>Escolha a sala</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>Pare o cronômetro antes de trocar de sala</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>A agenda recarregada não contém mais a palestra em andamento</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>%1 palestra em %2</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>%1 palestras em %2</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%1 palestra em %2, %3</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>%1 palestras em %2, %3</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>, %1 problema indicado na saída de erro padrão</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>, %1 problemas indicados na saída de erro padrão</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>Não é possível gravar o registro da sessão: %1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>Sem programação, não há registro da sessão</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>O registro da sessão só pode ser salvo em um arquivo</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>O registro da sessão fica vazio até a primeira palestra ser encerrada</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Não é possível substituir %1</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>Não é possível salvar o registro da sessão em %1</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>Registro da sessão salvo em %1</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>A agenda não mudou</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>Não foi possível atualizar a agenda; usando a versão de %1: %2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>A agenda voltou a ser atualizada</translation>
    </message>
</context>
</TS>
