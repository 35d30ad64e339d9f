<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Rappel à %1</translation>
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
    <message>
        <source>Rooms</source>
        <translation>Salles</translation>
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
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A room&apos;s tile on the organisers&apos; board read aloud: %1 the room, %2 its phase, %3 its time.</extracomment>
        <translation>%1&#xa0;: %2, %3</translation>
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
        <translation>Toujours au premier plan</translation>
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
        <translation>Panneau du programme…</translation>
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
        <translation>Exporter le journal de session…</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Touches…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>Clignotement en dépassement</translation>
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
        <translation>Enregistrer comme préréglage</translation>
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
        <translation>a duré %1</translation>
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
    <name>tockwell::BoardApp</name>
    <message>
        <source>Tockwell board</source>
        <translation>Tableau Tockwell</translation>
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
</context>
</TS>
