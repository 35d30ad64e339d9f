<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tableau Tockwell</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>the card has no text</source>
        <translation>le carton n’a pas de texte</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>le texte contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>cards are plain text: no &apos;&lt;&apos; or &apos;&gt;&apos;</source>
        <translation>les cartons sont du texte brut&#xa0;: ni «&#xa0;&lt;&#xa0;» ni «&#xa0;&gt;&#xa0;»</translation>
    </message>
    <message>
        <source>bad card text</source>
        <translation>texte de carton non valide</translation>
    </message>
    <message numerus="yes">
        <source>a card holds at most %n characters</source>
        <translation>
            <numerusform>un carton contient au plus %n caractère</numerusform>
            <numerusform>un carton contient au plus %n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoorSign</name>
    <message>
        <source>Loading the programme</source>
        <translation>Chargement du programme</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Aucun programme</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>se termine</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>déplacé</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Plus d’exposé aujourd’hui</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ensuite</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space, Enter, Page Down, media Play/Pause</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Espace, Entrée, Page suiv., touche multimédia Lecture/Pause</translation>
    </message>
    <message>
        <source>start or stop the run</source>
        <translation>démarrer ou arrêter le minuteur</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>acknowledge the cue card on screen (the clicker&apos;s back button)</source>
        <translation>confirmer le carton affiché (bouton retour de la télécommande)</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>a minute more for the current phase (during a run)</source>
        <translation>une minute de plus pour la phase en cours (pendant le décompte)</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>a minute less for the current phase (during a run)</source>
        <translation>une minute de moins pour la phase en cours (pendant le décompte)</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>reminder bell on or off</source>
        <translation>activer ou désactiver la sonnerie de rappel</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>show or hide the small clock</source>
        <translation>afficher ou masquer la petite horloge</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>swap the large and the small clock</source>
        <translation>échanger la grande et la petite horloge</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>open the presets drawer (while idle)</source>
        <translation>ouvrir le volet des préréglages (à l’arrêt)</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>the session programme&apos;s panel</source>
        <translation>panneau du programme de la session</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>1 à 9</translation>
    </message>
    <message>
        <source>choose preset 1 to 9 of the menu (while idle)</source>
        <translation>choisir le préréglage 1 à 9 du menu (à l’arrêt)</translation>
    </message>
    <message>
        <source>F11, F</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>F11, F</translation>
    </message>
    <message>
        <source>full screen on or off (also: double-click on the clock)</source>
        <translation>activer ou désactiver le plein écran (aussi&#xa0;: double-clic sur l’horloge)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>leave full screen or the compact timer; close the drawer</source>
        <translation>quitter le plein écran ou le minuteur compact&#xa0;; fermer le volet</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Touche Menu, clic droit</translation>
    </message>
    <message>
        <source>context menu</source>
        <translation>menu contextuel</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>?, F1</source>
        <extracomment>Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)</extracomment>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>show these keys (any key or click closes them)</source>
        <translation>afficher ces touches (une touche ou un clic les ferme)</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>this system gives the app no data folder</source>
        <translation>ce système ne donne à l&apos;application aucun dossier de données</translation>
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
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>a span</comment>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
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
        <translation>début&#xa0;: %1</translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>a span</comment>
        <translation>commence dans %1</translation>
    </message>
    <message>
        <source>starts now</source>
        <translation>commence maintenant</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min late</source>
        <translation>
            <numerusform>%Ln min de retard</numerusform>
            <numerusform>%Ln min de retard</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>a span</comment>
        <translation>%1 de retard</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>il y a %Ln jour</numerusform>
            <numerusform>il y a %Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>il y a %Ln jour</numerusform>
            <numerusform>il y a %Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>on time</source>
        <translation>à l’heure</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a span</comment>
        <translation>%1 de retard</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a span</comment>
        <translation>%1 d’avance</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>a span</comment>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>se termine</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>va commencer</translation>
    </message>
    <message>
        <source>starts %1</source>
        <comment>a talk&apos;s time</comment>
        <translation>début&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MinuteField</name>
    <message>
        <source>Talk</source>
        <extracomment>Label of the drawer&apos;s field for the talk&apos;s minutes</extracomment>
        <translation>Exposé</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Label of the drawer&apos;s field for the discussion&apos;s minutes</extracomment>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Reminder@</source>
        <extracomment>Label of the drawer&apos;s field for the reminder: the bell rings at this many minutes left</extracomment>
        <translation>Rappel avant la fin</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <source>Idle</source>
        <extracomment>Phase name in the header: no run under way (the clock shows the talk&apos;s length)</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Phase name in the header: the speaker is giving the talk</extracomment>
        <translation>Exposé</translation>
    </message>
    <message>
        <source>Discussion</source>
        <extracomment>Phase name in the header: questions and answers after the talk</extracomment>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Overtime</source>
        <extracomment>Phase name in the header: the slot&apos;s time is used up and the clock counts up</extracomment>
        <translation>Dépassé</translation>
    </message>
</context>
<context>
    <name>PresetMenu</name>
    <message>
        <source>Custom</source>
        <extracomment>Preset menu entry: the minutes typed in the drawer, not a stored preset</extracomment>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>done</source>
        <translation>fait</translation>
    </message>
    <message>
        <source>the view link cannot send commands</source>
        <translation>le lien d’affichage ne peut pas envoyer de commandes</translation>
    </message>
    <message>
        <source>not allowed from here</source>
        <translation>non autorisé depuis cet appareil</translation>
    </message>
    <message>
        <source>not while the timer runs</source>
        <translation>impossible pendant que le minuteur tourne</translation>
    </message>
    <message>
        <source>only while the timer runs</source>
        <translation>seulement pendant que le minuteur tourne</translation>
    </message>
    <message>
        <source>no session programme is loaded</source>
        <translation>aucun programme de session n’est chargé</translation>
    </message>
    <message>
        <source>cards are not available</source>
        <translation>les cartons ne sont pas disponibles</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>rien à changer</translation>
    </message>
    <message>
        <source>not available here</source>
        <translation>non disponible ici</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Idle</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Exposé</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Dépassé</translation>
    </message>
    <message>
        <source>Previous talk</source>
        <translation>Exposé précédent</translation>
    </message>
    <message>
        <source>Next talk</source>
        <translation>Exposé suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reminder bell</source>
        <translation>Sonnerie de rappel</translation>
    </message>
    <message>
        <source>Bell on</source>
        <translation>Sonnerie activée</translation>
    </message>
    <message>
        <source>Bell off</source>
        <translation>Sonnerie désactivée</translation>
    </message>
    <message>
        <source>Cue cards and time</source>
        <translation>Cartons et temps</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>Wrap up</source>
        <translation>Concluez</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Dernière question</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Clear the card</source>
        <translation>Retirer le carton</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Retirer le carton</translation>
    </message>
    <message>
        <source>Add one minute</source>
        <translation>Ajouter une minute</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Take one minute</source>
        <translation>Retirer une minute</translation>
    </message>
    <message>
        <source>-1 min</source>
        <translation>−1 min</translation>
    </message>
    <message>
        <source>Overtime flash</source>
        <translation>Clignoter en dépassement</translation>
    </message>
    <message>
        <source>Flash on</source>
        <translation>Clignotement activé</translation>
    </message>
    <message>
        <source>Flash off</source>
        <translation>Clignotement désactivé</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Couleurs adaptées aux daltoniens</translation>
    </message>
    <message>
        <source>Safe colours on</source>
        <translation>Couleurs adaptées activées</translation>
    </message>
    <message>
        <source>Safe colours off</source>
        <translation>Couleurs adaptées désactivées</translation>
    </message>
    <message>
        <source>Custom card text, at most %1 characters</source>
        <translation>Texte de carton personnalisé, %1 caractères au plus</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>Carton personnalisé</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation>Pas encore vu</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ensuite</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>No programme</source>
        <translation>Aucun programme</translation>
    </message>
    <message>
        <source>Loading the programme</source>
        <translation>Chargement du programme</translation>
    </message>
    <message>
        <source>No more talks today</source>
        <translation>Plus d’exposé aujourd’hui</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>début&#xa0;: %1</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>se termine</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>va commencer</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>déplacé</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>No rooms yet</source>
        <translation>Aucune salle pour l’instant</translation>
    </message>
    <message>
        <source>card shown, not seen</source>
        <translation>carton affiché, pas vu</translation>
    </message>
    <message>
        <source>card seen</source>
        <translation>carton vu</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Remote view</source>
        <translation>Vue à distance</translation>
    </message>
    <message>
        <source>Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.</source>
        <translation>Ouvrez un lien sur un téléphone ou un ordinateur portable de ce réseau. Toute personne qui a un lien peut l’utiliser&#xa0;: le lien de contrôle peut démarrer et arrêter le minuteur.</translation>
    </message>
    <message>
        <source>The remote view is off.</source>
        <translation>La vue à distance est désactivée.</translation>
    </message>
    <message>
        <source>View: the clock</source>
        <translation>Affichage&#xa0;: l’horloge</translation>
    </message>
    <message>
        <source>Control: clock, Start/Stop and Bell</source>
        <translation>Contrôle&#xa0;: horloge, Démarrer/Arrêter et sonnerie</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>QR code of the link below</source>
        <translation>Code QR du lien ci-dessous</translation>
    </message>
</context>
<context>
    <name>RemoteView</name>
    <message>
        <source>Remote view: &quot;%1&quot; is not an IP address (--remote-bind).</source>
        <translation>Vue à distance&#xa0;: «&#xa0;%1&#xa0;» n’est pas une adresse IP (--remote-bind).</translation>
    </message>
    <message>
        <source>Remote view: the system gave no random numbers for the links.</source>
        <translation>Vue à distance&#xa0;: le système n’a fourni aucun nombre aléatoire pour les liens.</translation>
    </message>
    <message>
        <source>Remote view: the page is missing.</source>
        <translation>Vue à distance&#xa0;: la page est introuvable.</translation>
    </message>
    <message>
        <source>Remote view: port %1 is already in use on %2. Close the program that uses it, or choose another port with --remote-port.</source>
        <translation>Vue à distance&#xa0;: le port %1 est déjà utilisé sur %2. Fermez le programme qui l’utilise ou choisissez un autre port avec --remote-port.</translation>
    </message>
    <message>
        <source>Remote view: cannot listen on %1: %2</source>
        <translation>Vue à distance&#xa0;: impossible d’écouter sur %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleChanges</name>
    <message>
        <source>its id changed: listed again as new</source>
        <translation>son identifiant a changé&#xa0;: listé à nouveau comme nouveau</translation>
    </message>
    <message>
        <source>its id changed: listed before under another</source>
        <translation>son identifiant a changé&#xa0;: listé auparavant sous un autre</translation>
    </message>
    <message>
        <source>Moved: %1, %2 → %3</source>
        <extracomment>A talk moved: %1 its title, %2 its old start, %3 its new start</extracomment>
        <translation>Décalé&#xa0;: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Longer: %1, %2 → %3</source>
        <extracomment>A talk got longer: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Allongé&#xa0;: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Shorter: %1, %2 → %3</source>
        <extracomment>A talk got shorter: %1 its title, %2 its old length, %3 its new length</extracomment>
        <translation>Raccourci&#xa0;: %1, %2 → %3</translation>
    </message>
    <message>
        <source>Moved in: %1, %2, from %3</source>
        <extracomment>A talk moved into this room: %1 its title, %2 its start, %3 the room it left</extracomment>
        <translation>Venu d’une autre salle&#xa0;: %1, %2, depuis %3</translation>
    </message>
    <message>
        <source>Moved out: %1, %2, to %3</source>
        <extracomment>A talk moved out of this room: %1 its title, %2 its start, %3 its new room</extracomment>
        <translation>Parti dans une autre salle&#xa0;: %1, %2, vers %3</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A talk was cancelled: %1 its title, %2 its start</extracomment>
        <translation>Annulé&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>New: %1 (%2)</source>
        <extracomment>A talk was added: %1 its title, %2 its start</extracomment>
        <translation>Nouveau&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Retitled: %1 → %2</source>
        <extracomment>A talk got a new title: %1 the old title, %2 the new one</extracomment>
        <translation>Renommé&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, none → %2</source>
        <extracomment>A talk got speakers: %1 its title, %2 the new speakers</extracomment>
        <translation>Intervenants&#xa0;: %1, aucun → %2</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → none</source>
        <extracomment>A talk lost its speakers: %1 its title, %2 the speakers it had</extracomment>
        <translation>Intervenants&#xa0;: %1, %2 → aucun</translation>
    </message>
    <message>
        <source>Speakers: %1, %2 → %3</source>
        <extracomment>A talk&apos;s speakers changed: %1 its title, %2 the old speakers, %3 the new ones</extracomment>
        <translation>Intervenants&#xa0;: %1, %2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <extracomment>Counted changes of the schedule: this many talks moved to another time</extracomment>
        <translation>
            <numerusform>%n décalé</numerusform>
            <numerusform>%n décalés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n longer</source>
        <translation>
            <numerusform>%n allongé</numerusform>
            <numerusform>%n allongés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shorter</source>
        <translation>
            <numerusform>%n raccourci</numerusform>
            <numerusform>%n raccourcis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved in</source>
        <extracomment>Counted changes of the schedule: this many talks moved in from another room</extracomment>
        <translation>
            <numerusform>%n venu d’une autre salle</numerusform>
            <numerusform>%n venus d’autres salles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved out</source>
        <extracomment>Counted changes of the schedule: this many talks moved out to another room</extracomment>
        <translation>
            <numerusform>%n parti dans une autre salle</numerusform>
            <numerusform>%n partis dans d’autres salles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n annulé</numerusform>
            <numerusform>%n annulés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>Counted changes of the schedule: this many new talks</extracomment>
        <translation>
            <numerusform>%n nouveau</numerusform>
            <numerusform>%n nouveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retitled</source>
        <translation>
            <numerusform>%n renommé</numerusform>
            <numerusform>%n renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker change</source>
        <translation>
            <numerusform>%n changement d’intervenant</numerusform>
            <numerusform>%n changements d’intervenants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n speaker changes</source>
        <translation>
            <numerusform>%n changement d’intervenant</numerusform>
            <numerusform>%n changements d’intervenants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleUpdates</name>
    <message>
        <source>the new version of the schedule has no room %1 on %2 any more; pick the room</source>
        <translation>la nouvelle version du planning n’a plus de salle %1 le %2&#xa0;; choisissez la salle</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A change of the schedule (%1) and a note on it (%2)</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of changes, as in &quot;2 moved, 1 cancelled&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Schedule changed: %1 · L for details</source>
        <extracomment>The programme line&apos;s notice: %1 counts the changes; L is the key of the panel</extracomment>
        <translation>Planning modifié&#xa0;: %1 · L pour les détails</translation>
    </message>
    <message>
        <source>Schedule changed: %1</source>
        <translation>Planning modifié&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TockwellActionBar</name>
    <message>
        <source>Reminder bell on</source>
        <translation>Sonnerie de rappel activée</translation>
    </message>
    <message>
        <source>Reminder bell off</source>
        <translation>Sonnerie de rappel désactivée</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Rappel %1 avant la fin</translation>
    </message>
    <message>
        <source>Talk and discussion %1</source>
        <translation>Exposé et discussion %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
</context>
<context>
    <name>TockwellActionButton</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>TockwellBoard</name>
    <message>
        <source>Conference %1</source>
        <translation>Conférence %1</translation>
    </message>
    <message>
        <source>broker: %1</source>
        <translation>broker&#xa0;: %1</translation>
    </message>
    <message>
        <source>1 room needs attention</source>
        <translation>1 salle demande votre attention</translation>
    </message>
    <message>
        <source>%1 rooms need attention</source>
        <translation>%1 salles demandent votre attention</translation>
    </message>
    <message>
        <source>No rooms yet: rooms appear here as they join the conference.</source>
        <translation>Aucune salle pour l’instant&#xa0;: les salles apparaissent ici dès qu’elles rejoignent la conférence.</translation>
    </message>
    <message>
        <source>Card to every room:</source>
        <translation>Carton pour toutes les salles&#xa0;:</translation>
    </message>
    <message>
        <source>Card to %1:</source>
        <translation>Carton pour %1&#xa0;:</translation>
    </message>
    <message>
        <source>Lunch in 10 min</source>
        <translation>Déjeuner dans 10 min</translation>
    </message>
    <message>
        <source>Send to room</source>
        <translation>Envoyer à la salle</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>Envoyer à toutes</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Retirer le carton</translation>
    </message>
</context>
<context>
    <name>TockwellBoardTile</name>
    <message>
        <source>Next: %1</source>
        <translation>Ensuite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Card “%1”: %2</source>
        <translation>Carton «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
        <translation>Petite horloge %1, échanger les horloges</translation>
    </message>
    <message>
        <source>Hide the small clock</source>
        <translation>Masquer la petite horloge</translation>
    </message>
    <message>
        <source>Show the small clock</source>
        <translation>Afficher la petite horloge</translation>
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
        <translation>Minuteur compact</translation>
    </message>
</context>
<context>
    <name>TockwellContextMenu</name>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Compact timer</source>
        <translation>Minuteur compact</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Remote view…</source>
        <translation>Vue à distance…</translation>
    </message>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Vue à distance&#xa0;: non disponible dans cette version</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Programme panel…</source>
        <translation>Afficher le programme…</translation>
    </message>
    <message>
        <source>Open schedule…</source>
        <translation>Ouvrir un planning…</translation>
    </message>
    <message>
        <source>Reload schedule</source>
        <translation>Recharger le planning</translation>
    </message>
    <message>
        <source>Export session log…</source>
        <translation>Exporter le journal…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Touches…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Conference fleet…</source>
        <translation>Flotte de la conférence…</translation>
    </message>
</context>
<context>
    <name>TockwellCueBanner</name>
    <message>
        <source>Cue card: %1</source>
        <translation>Carton&#xa0;: %1</translation>
    </message>
    <message>
        <source>Press Page Up or click to acknowledge</source>
        <translation>Appuyez sur Page préc. ou cliquez pour confirmer</translation>
    </message>
</context>
<context>
    <name>TockwellDisplaySwitches</name>
    <message>
        <source>Overtime flash</source>
        <translation>Clignoter en dépassement</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Adapté aux daltoniens</translation>
    </message>
</context>
<context>
    <name>TockwellDrawer</name>
    <message>
        <source>Preset %1</source>
        <translation>Préréglage %1</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Heading of the stored presets (talk and discussion lengths) in the drawer</extracomment>
        <translation>Préréglages&#xa0;:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <extracomment>Heading of the minute fields that make a preset of one&apos;s own</extracomment>
        <translation>Personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The app&apos;s version number, e.g. &quot;v1.4.0&quot;</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Langue %1</translation>
    </message>
    <message>
        <source>Applies at once and from the next start.</source>
        <translation>S’applique immédiatement et dès le prochain démarrage.</translation>
    </message>
    <message>
        <source>This start follows --language. A choice here applies at once and from the next start.</source>
        <translation>Ce démarrage suit --language. Un choix ici s’applique immédiatement et dès le prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>TockwellFleetPanel</name>
    <message>
        <source>Conference fleet</source>
        <translation>Flotte de la conférence</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This room is in the fleet.</source>
        <translation>Cette salle fait partie de la flotte.</translation>
    </message>
    <message>
        <source>This room is in no fleet.</source>
        <translation>Cette salle ne fait partie d’aucune flotte.</translation>
    </message>
    <message>
        <source>Broker address</source>
        <translation>Adresse du broker</translation>
    </message>
    <message>
        <source>mqtts://HOST[:PORT]/CONFERENCE</source>
        <translation>mqtts://HÔTE[:PORT]/CONFÉRENCE</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>Empty: the programme&apos;s room</source>
        <translation>Vide&#xa0;: la salle du programme</translation>
    </message>
    <message>
        <source>CA file (optional, mqtts:// only)</source>
        <translation>Fichier CA (facultatif, mqtts:// uniquement)</translation>
    </message>
    <message>
        <source>Empty: the system&apos;s certificates</source>
        <translation>Vide&#xa0;: les certificats du système</translation>
    </message>
    <message>
        <source>Credentials file (optional)</source>
        <translation>Fichier d’identifiants (facultatif)</translation>
    </message>
    <message>
        <source>User name and password, readable by you only</source>
        <translation>Nom d’utilisateur et mot de passe, lisible par vous seul</translation>
    </message>
    <message>
        <source>Allow the board to start, stop and add minutes</source>
        <translation>Autoriser le tableau à démarrer, arrêter et ajouter des minutes</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remembered for the next start, without the password; a fleet given on the command line wins over it.</source>
        <translation>Mémorisé pour le prochain démarrage, sans le mot de passe&#xa0;; une flotte donnée en ligne de commande l’emporte.</translation>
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
        <translation>Touches</translation>
    </message>
    <message>
        <source>Any key or a click closes the list</source>
        <translation>Une touche ou un clic ferme la liste</translation>
    </message>
</context>
<context>
    <name>TockwellMinuteField</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 en minutes</translation>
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
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TockwellProgrammePanel</name>
    <message>
        <source>Save the session log</source>
        <translation>Enregistrer le journal de session</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>Ouvrir un planning</translation>
    </message>
    <message>
        <source>Session log (*.csv *.json)</source>
        <translation>Journal de session (*.csv *.json)</translation>
    </message>
    <message>
        <source>Schedules (*.xml *.json *.ics *.csv)</source>
        <translation>Plannings (*.xml *.json *.ics *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Schedule file or https:// address</source>
        <translation>Fichier de planning ou adresse https://</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Day…</source>
        <translation>Jour…</translation>
    </message>
    <message>
        <source>Room…</source>
        <translation>Salle…</translation>
    </message>
    <message>
        <source>Keep the slot&apos;s end</source>
        <translation>Respecter la fin du créneau</translation>
    </message>
    <message>
        <source>Schedule changes today</source>
        <translation>Modifications du planning aujourd’hui</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>a eu lieu %1</translation>
    </message>
    <message>
        <source>Save the session log as… (.csv or .json)</source>
        <translation>Enregistrer le journal de session sous… (.csv ou .json)</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Session logs are kept in %1</source>
        <translation>Les journaux de session sont conservés dans %1</translation>
    </message>
    <message>
        <source>Close the programme panel</source>
        <translation>Fermer le panneau du programme</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>Jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>Salle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Talks</source>
        <translation>Exposés</translation>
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
        <translation>L’exposé en cours</translation>
    </message>
    <message>
        <source>Talk minutes</source>
        <translation>Minutes d’exposé</translation>
    </message>
    <message>
        <source>Discussion minutes</source>
        <translation>Minutes de discussion</translation>
    </message>
</context>
<context>
    <name>tockwell::BoardController</name>
    <message>
        <source>connecting</source>
        <translation>connexion en cours</translation>
    </message>
    <message>
        <source>no such room</source>
        <translation>salle introuvable</translation>
    </message>
    <message>
        <source>no rooms yet</source>
        <translation>aucune salle pour l’instant</translation>
    </message>
    <message>
        <source>waiting for the room</source>
        <translation>en attente de la salle</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <translation>+%1 de dépassement</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>à l’arrêt</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>reste %1, en pause</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>clearing…</source>
        <translation>retrait en cours…</translation>
    </message>
    <message>
        <source>sent, waiting for the room</source>
        <translation>envoyé, en attente de la salle</translation>
    </message>
    <message>
        <source>seen at %1</source>
        <translation>vu à %1</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>vu</translation>
    </message>
    <message>
        <source>on screen, not seen yet (%1)</source>
        <translation>à l’écran, pas encore vu (%1)</translation>
    </message>
    <message>
        <source>online since %1</source>
        <translation>en ligne depuis %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en ligne</translation>
    </message>
    <message>
        <source>offline since %1</source>
        <translation>hors ligne depuis %1</translation>
    </message>
    <message>
        <source>offline (already at %1)</source>
        <translation>hors ligne (déjà à %1)</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>HORS LIGNE</translation>
    </message>
    <message>
        <source>NOT STARTED</source>
        <translation>NON DÉMARRÉ</translation>
    </message>
    <message>
        <source>OVER ITS SLOT</source>
        <translation>HORS CRÉNEAU</translation>
    </message>
    <message>
        <source>CARD NOT SEEN</source>
        <translation>CARTON NON VU</translation>
    </message>
    <message>
        <source>CLOCK OFF BY %1 s</source>
        <translation>HORLOGE DÉCALÉE DE %1 s</translation>
    </message>
</context>
<context>
    <name>tockwell::FleetPanelController</name>
    <message>
        <source>This room has left the fleet.</source>
        <translation>Cette salle a quitté la flotte.</translation>
    </message>
    <message>
        <source>The choice cannot be kept for the next start: %1</source>
        <translation>Le choix ne peut pas être conservé pour le prochain démarrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type the broker&apos;s address: mqtt://HOST/CONFERENCE or mqtts://HOST/CONFERENCE.</source>
        <translation>Saisissez l’adresse du broker&#xa0;: mqtt://HÔTE/CONFÉRENCE ou mqtts://HÔTE/CONFÉRENCE.</translation>
    </message>
    <message>
        <source>The broker&apos;s address is not valid: %1.</source>
        <translation>L’adresse du broker n’est pas valide&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A CA file needs an mqtts:// address.</source>
        <translation>Un fichier CA nécessite une adresse mqtts://.</translation>
    </message>
    <message>
        <source>The CA file cannot be read: %1</source>
        <translation>Impossible de lire le fichier CA&#xa0;: %1</translation>
    </message>
    <message>
        <source>The credentials file is refused: %1.</source>
        <translation>Le fichier d’identifiants est refusé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This build has no conference fleet (no MQTT library).</source>
        <translation>Cette version n’a pas de flotte de conférence (pas de bibliothèque MQTT).</translation>
    </message>
</context>
<context>
    <name>tockwell::HomeController</name>
    <message>
        <source>%1, a talk of %2</source>
        <extracomment>The large clock read aloud while idle: %1 the phase, %2 the talk&apos;s length (mm:ss).</extracomment>
        <translation>%1, un exposé de %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).</extracomment>
        <translation>%1, reste %2</translation>
    </message>
    <message>
        <source>%1, %2 elapsed</source>
        <extracomment>The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).</extracomment>
        <translation>%1, %2 écoulées</translation>
    </message>
    <message>
        <source>%1, %2 over</source>
        <extracomment>The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).</extracomment>
        <translation>%1, %2 de dépassement</translation>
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
        <translation>Programme</translation>
    </message>
    <message>
        <source>Programme: %1</source>
        <translation>Programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Programme: %1, %2</source>
        <translation>Programme&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>First talk at %1</source>
        <translation>Premier exposé à %1</translation>
    </message>
    <message>
        <source>Session log not saved: %1 — kept in memory, retried at the next phase</source>
        <translation>Journal de session non enregistré&#xa0;: %1 — conservé en mémoire, nouvel essai à la phase suivante</translation>
    </message>
    <message>
        <source>Schedule not opened: %1</source>
        <translation>Planning non ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop the run before opening another schedule</source>
        <translation>Arrêtez le minuteur avant d’ouvrir un autre planning</translation>
    </message>
    <message>
        <source>This build opens schedules from files only</source>
        <translation>Cette version n’ouvre les plannings qu’à partir de fichiers</translation>
    </message>
    <message>
        <source>offline, the saved copy %1 (%2)</source>
        <translation>hors ligne, la copie enregistrée %1 (%2)</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Chargement de %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor an http(s) address</source>
        <translation>%1 n’est ni un fichier ni une adresse http(s)</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>Impossible de lire %1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No schedule to reload</source>
        <translation>Aucun planning à recharger</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a schedule</source>
        <translation>%1 est trop volumineux pour un planning</translation>
    </message>
    <message>
        <source>Pick the day and the room</source>
        <translation>Choisissez le jour et la salle</translation>
    </message>
    <message>
        <source>Pick the room</source>
        <translation>Choisissez la salle</translation>
    </message>
    <message>
        <source>Stop the run before changing the room</source>
        <translation>Arrêtez le minuteur avant de changer de salle</translation>
    </message>
    <message>
        <source>The reloaded schedule no longer has the talk under way</source>
        <translation>Le planning rechargé ne contient plus l’exposé en cours</translation>
    </message>
    <message>
        <source>%1 talk on %2</source>
        <translation>%1 exposé le %2</translation>
    </message>
    <message>
        <source>%1 talks on %2</source>
        <translation>%1 exposés le %2</translation>
    </message>
    <message>
        <source>%1 talk in %2 on %3</source>
        <translation>%1 exposé dans %2 le %3</translation>
    </message>
    <message>
        <source>%1 talks in %2 on %3</source>
        <translation>%1 exposés dans %2 le %3</translation>
    </message>
    <message>
        <source>, %1 problem named on the standard error</source>
        <translation>, %1 problème signalé sur la sortie d’erreur standard</translation>
    </message>
    <message>
        <source>, %1 problems named on the standard error</source>
        <translation>, %1 problèmes signalés sur la sortie d’erreur standard</translation>
    </message>
    <message>
        <source>The session log cannot be written: %1</source>
        <translation>Impossible d’écrire le journal de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>No programme, so no session log</source>
        <translation>Pas de programme, donc pas de journal de session</translation>
    </message>
    <message>
        <source>The session log can be saved to a file only</source>
        <translation>Le journal de session ne peut être enregistré que dans un fichier</translation>
    </message>
    <message>
        <source>The session log is empty until the first talk is stopped</source>
        <translation>Le journal de session reste vide jusqu’à l’arrêt du premier exposé</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Impossible de remplacer %1</translation>
    </message>
    <message>
        <source>Cannot save the session log to %1</source>
        <translation>Impossible d’enregistrer le journal de session dans %1</translation>
    </message>
    <message>
        <source>Session log saved to %1</source>
        <translation>Journal de session enregistré dans %1</translation>
    </message>
    <message>
        <source>The schedule has not changed</source>
        <translation>Le planning n’a pas changé</translation>
    </message>
    <message>
        <source>Could not refresh the schedule, using the version of %1: %2</source>
        <translation>Impossible d’actualiser le planning, utilisation de la version de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The schedule is refreshed again</source>
        <translation>Le planning est de nouveau actualisé</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Ensuite&#xa0;: %1 %2</translation>
    </message>
</context>
<context>
    <name>tockwell::ProgrammeTalkModel</name>
    <message>
        <source>%1 to %2</source>
        <comment>when a talk ran: its start and its stop</comment>
        <translation>de %1 à %2</translation>
    </message>
</context>
<context>
    <name>tockwell::programme::ScheduleLoader</name>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes, e.g. &quot;8 MiB&quot;</extracomment>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>no complete answer within %1 s</source>
        <translation>pas de réponse complète en %1 s</translation>
    </message>
    <message>
        <source>cannot load %1: only http and https addresses can be loaded</source>
        <translation>impossible de charger %1&#xa0;: seules les adresses http et https peuvent être chargées</translation>
    </message>
    <message>
        <source>the schedule is larger than %1</source>
        <translation>le planning dépasse %1</translation>
    </message>
    <message>
        <source>the address redirects more than %1 times</source>
        <translation>l’adresse redirige plus de %1 fois</translation>
    </message>
    <message>
        <source>the server says nothing changed, but the cached copy is gone</source>
        <translation>le serveur indique que rien n’a changé, mais la copie en cache a disparu</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>%1 the %2-compressed answer is damaged</source>
        <translation>%1 la réponse compressée en %2 est endommagée</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1; the cached copy is damaged: %2</source>
        <translation>%1&#xa0;; la copie en cache est endommagée&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>fetched %n min ago</source>
        <translation>
            <numerusform>récupérée il y a %n min</numerusform>
            <numerusform>récupérée il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n h ago</source>
        <translation>
            <numerusform>récupérée il y a %n h</numerusform>
            <numerusform>récupérée il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fetched %n days ago</source>
        <translation>
            <numerusform>récupérée il y a %n jour</numerusform>
            <numerusform>récupérée il y a %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tockwell::remote::RemoteControl</name>
    <message>
        <source>Remote view: not available on this build</source>
        <translation>Vue à distance&#xa0;: non disponible dans cette version</translation>
    </message>
    <message>
        <source>Remote view: cannot load %1: %2</source>
        <translation>Vue à distance&#xa0;: impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Remote view: %1 has no server entry.</source>
        <translation>Vue à distance&#xa0;: %1 n’a pas de point d’entrée pour le serveur.</translation>
    </message>
</context>
</TS>
