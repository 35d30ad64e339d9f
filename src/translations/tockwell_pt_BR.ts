<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Quadro do Tockwell</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>o cartão não tem texto</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>o texto não está em UTF-8</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>o texto contém caracteres de controle</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>cartões são texto simples: sem &apos;&lt;&apos; nem &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>texto de cartão inválido</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>um cartão comporta no máximo %n caractere</numerusform>
            <numerusform>um cartão comporta no máximo %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>Carregando a programação</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Sem programação</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>terminando</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>transferida</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Não há mais palestras hoje</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximas</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Espaço, Enter, Page Down, tecla de mídia Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>iniciar ou parar a contagem</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>confirmar o cartão de aviso na tela (botão Voltar do passador de slides)</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>um minuto a mais na fase atual (durante a contagem)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>um minuto a menos na fase atual (durante a contagem)</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>ligar ou desligar o sino de lembrete</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>mostrar ou ocultar o relógio pequeno</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>trocar o relógio grande e o pequeno</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>abrir o painel lateral de modelos (com o temporizador parado)</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>painel da programação da sessão</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>1 a 9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>escolher o modelo 1 a 9 do menu (com o temporizador parado)</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11, F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>ligar ou desligar a tela cheia (também: clique duplo no relógio)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>sair da tela cheia ou do temporizador compacto; fechar o painel lateral</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Tecla Menu, clique com o botão direito</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>menu de contexto</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>mostrar estas teclas (qualquer tecla ou clique as fecha)</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>este sistema não oferece ao aplicativo uma pasta de dados</translation>
    </message>
</context>
<context>
    <name>LocalFormats</name>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>a talk&apos;s day with its year: Qt date format</comment>
        <translation>ddd, d MMM yyyy</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a talk&apos;s day: Qt date format</comment>
        <translation>ddd, d MMM</translation>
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
            <numerusform>%Ln dia</numerusform>
            <numerusform>%Ln dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln dia</numerusform>
            <numerusform>%Ln dias</numerusform>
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
        <translation>começa %1</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>começa em %1</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>começa agora</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>%Ln min de atraso</numerusform>
            <numerusform>%Ln min de atraso</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>%1 de atraso</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>há %Ln dia</numerusform>
            <numerusform>há %Ln dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>há %Ln dia</numerusform>
            <numerusform>há %Ln dias</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>no horário</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>%1 atrasado</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>%1 adiantado</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>terminando</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>começando</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>começa %1</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>Palestra</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>Debate</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>Lembrete quando faltam</translation>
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
        <translation>Palestra</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>Debate</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>Tempo extra</translation>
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
        <translation>feito</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>o link de visualização não pode enviar comandos</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>não permitido daqui</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>não com o temporizador em andamento</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>só com o temporizador em andamento</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>nenhuma programação de sessão carregada</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>cartões não estão disponíveis</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nada a alterar</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>indisponível aqui</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>recusado</translation>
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
        <translation>Palestra</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Debate</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Tempo extra</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>Palestra anterior</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>Próxima palestra</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>Sino de lembrete</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>Sino ligado</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>Sino desligado</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>Cartões de aviso e tempo</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>Hora de concluir</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Última pergunta</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>Retirar o cartão</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Retirar cartão</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>Adicionar um minuto</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>Tirar um minuto</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>-1 min</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>Piscar no tempo extra</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>Piscar ligado</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>Piscar desligado</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Cores para daltônicos</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>Cores para daltônicos ligadas</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>Cores para daltônicos desligadas</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>Texto do cartão, no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>Cartão personalizado</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexão perdida</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>Ainda não visto</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximas</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Sem programação</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>Carregando a programação</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Não há mais palestras hoje</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>começa %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>terminando</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>começando</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>transferida</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>Nenhuma sala ainda</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>cartão exibido, não visto</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>cartão visto</translation>
    </message>
</context>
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
    <message>
        <source>QR code of the link below</source>
        <translation>Código QR do link abaixo</translation>
    </message>
</context>
<context>
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>Visualização remota: &quot;%1&quot; não é um endereço IP (--remote-bind).</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>Visualização remota: o sistema não forneceu números aleatórios para os links.</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>Visualização remota: a página está faltando.</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>Visualização remota: a porta %1 já está em uso em %2. Feche o programa que a usa ou escolha outra porta com --remote-port.</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>Visualização remota: não é possível escutar em %1: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>seu identificador mudou: listada de novo como nova</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>seu identificador mudou: listada antes com outro</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>Remarcada: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Mais longa: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Mais curta: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>Transferida para cá: %1, %2, de %3</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>Transferida daqui: %1, %2, para %3</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>Cancelada: %1 (%2)</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>Nova: %1 (%2)</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>Novo título: %1 → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>Palestrantes: %1, nenhum → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>Palestrantes: %1, %2 → nenhum</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>Palestrantes: %1, %2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>%n remarcada</numerusform>
            <numerusform>%n remarcadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>%n mais longa</numerusform>
            <numerusform>%n mais longas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>%n mais curta</numerusform>
            <numerusform>%n mais curtas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>%n transferida para cá</numerusform>
            <numerusform>%n transferidas para cá</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>%n transferida daqui</numerusform>
            <numerusform>%n transferidas daqui</numerusform>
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
            <numerusform>%n nova</numerusform>
            <numerusform>%n novas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>%n com novo título</numerusform>
            <numerusform>%n com novo título</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>%n mudança de palestrantes</numerusform>
            <numerusform>%n mudanças de palestrantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>%n mudança de palestrantes</numerusform>
            <numerusform>%n mudanças de palestrantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>a nova versão da agenda não tem mais a sala %1 em %2; escolha a sala</translation>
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
        <translation>Agenda alterada: %1 · L para detalhes</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>Agenda alterada: %1</translation>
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
    <message>
        <source>Compact timer</source>
        <translation>Temporizador compacto</translation>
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
    <message>
        <source>Conference fleet…</source>
        <translation>Grupo da conferência…</translation>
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
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Idioma %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>Vale imediatamente e também nas próximas inicializações.</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>Esta inicialização segue --language. Uma escolha aqui vale imediatamente e também nas próximas inicializações.</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>Grupo da conferência</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>Esta sala está no grupo.</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>Esta sala não está em nenhum grupo.</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>Endereço do broker</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HOST[:PORT]/CONFERENCE</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nome da sala</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>Vazio: a sala da programação</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>Arquivo de CA (opcional, só mqtts://)</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>Vazio: os certificados do sistema</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>Arquivo de credenciais (opcional)</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>Usuário e senha, legível só por você</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>Permitir que o quadro inicie, pare e acrescente minutos</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>Memorizado para a próxima inicialização, sem a senha; um grupo indicado na linha de comando tem prioridade.</translation>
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
        <translation>Qualquer tecla ou clique fecha a lista</translation>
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
    <message>
        <source>Close the programme panel</source>
        <translation>Fechar o painel da programação</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>Dia: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>Sala: %1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>Palestras</translation>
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
        <translation>A palestra atual</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>Minutos de palestra</translation>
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
        <translation>offline (pelo menos desde %1)</translation>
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
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>Esta sala saiu do grupo.</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>A escolha não pode ser guardada para a próxima inicialização: %1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>Digite o endereço do broker: mqtt://HOST/CONFERENCE ou mqtts://HOST/CONFERENCE.</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>O endereço do broker não é válido: %1.</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>Um arquivo de CA exige um endereço mqtts://.</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>Não é possível ler o arquivo de CA: %1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>O arquivo de credenciais foi recusado: %1.</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>Esta versão não tem grupo da conferência (sem biblioteca MQTT).</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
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
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1, palestra de %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1, faltam %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1, decorridos %2</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1, %2 além do tempo</translation>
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
    <message>
        <source>Next: %1 %2</source>
        <translation>Próxima: %1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>das %1 às %2</translation>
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
        <translation>nenhuma resposta completa em %1 s</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>não é possível carregar %1: só endereços http e https podem ser carregados</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>a agenda é maior que %1</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>o endereço redireciona mais de %1 vezes</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>o servidor diz que nada mudou, mas a cópia em cache sumiu</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>o servidor respondeu %1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 a resposta compactada com %2 está danificada</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>o servidor respondeu %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>não é possível carregar %1: %2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1; a cópia em cache está danificada: %2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>baixada há %n min</numerusform>
            <numerusform>baixada há %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>baixada há %n h</numerusform>
            <numerusform>baixada há %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>baixada há %n dia</numerusform>
            <numerusform>baixada há %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Visualização remota: indisponível nesta versão</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>Visualização remota: não é possível carregar %1: %2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>Visualização remota: %1 não tem o ponto de entrada do servidor.</translation>
    </message>
</context>
</TS>
