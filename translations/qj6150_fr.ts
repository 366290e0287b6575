<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="23"/>
        <source>About QJ6150</source>
        <translation>À propos de QJ6150</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="39"/>
        <source>QJ_6150 RADIO PROGRAMMING SOFTWARE</source>
        <translation>LOGICIEL DE PROGRAMMATION RADIO QJ_6150</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="42"/>
        <source>This program reads, edits and writes the configuration of the QJ6150 radio. Check your data before writing it to the radio, and observe the radio regulations of your country when you transmit.</source>
        <translation>Ce programme lit, modifie et écrit la configuration du poste QJ6150. Vérifiez vos données avant de les écrire dans le poste, et respectez la réglementation radio de votre pays lorsque vous émettez.</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="52"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="59"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Infos système...</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="81"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="90"/>
        <source>System information is not available at this time.</source>
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="15"/>
        <source>Open Backup</source>
        <translation>Ouvrir une sauvegarde</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="16"/>
        <source>Backups are kept in %1</source>
        <translation>Les sauvegardes sont conservées dans %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="17"/>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="18"/>
        <source>Transfer</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="19"/>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="20"/>
        <source>Channels in use</source>
        <translation>Canaux utilisés</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="21"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="22"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="30"/>
        <source>read</source>
        <translation>lecture</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="32"/>
        <source>write</source>
        <translation>écriture</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="34"/>
        <source>verify</source>
        <translation>vérification</translation>
    </message>
</context>
<context>
    <name>ChannelCaptions</name>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="12"/>
        <source>Channel Information</source>
        <translation>Informations canaux</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="13"/>
        <source>Select CB/HF</source>
        <translation>Choix CB/HF</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="14"/>
        <source>Band</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="15"/>
        <source>Work Group</source>
        <translation>Groupe actif</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="16"/>
        <source>CH No.</source>
        <translation>N° CH</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="17"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="18"/>
        <source>Group Valid</source>
        <translation>Groupe valide</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="19"/>
        <source>Work CHX</source>
        <translation>Canal actif</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="20"/>
        <source>W/N</source>
        <translation>L/É</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="21"/>
        <source>Narrow</source>
        <translation>Étroite</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="22"/>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="23"/>
        <source>REP</source>
        <translation>REP</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="24"/>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="25"/>
        <source>BUSY</source>
        <translation>BUSY</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="26"/>
        <source>HI-CUT</source>
        <translation>HI-CUT</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="27"/>
        <source>Tone type</source>
        <translation>Codage</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="28"/>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="29"/>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="30"/>
        <source>Roger beep</source>
        <translation>Bip de fin</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="31"/>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="32"/>
        <source>More Information -- CH </source>
        <translation>Plus d&apos;informations -- CH </translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <location filename="../src/core/exchange/channelcsv.cpp" line="153"/>
        <source>Import Channels</source>
        <translation>Importer des canaux</translation>
    </message>
</context>
<context>
    <name>ChannelCsvCommands</name>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="23"/>
        <source>Channel list</source>
        <translation>Liste de canaux</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="27"/>
        <source>CHIRP CSV</source>
        <translation>CHIRP CSV</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="28"/>
        <source>The channel list was not imported: the file has errors. Nothing was changed.</source>
        <translation>La liste de canaux n&apos;a pas été importée&#xa0;: le fichier contient des erreurs. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="31"/>
        <source>The channel list was imported.</source>
        <translation>La liste de canaux a été importée.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="33"/>
        <source>The channel list holds the channels already stored: nothing changed.</source>
        <translation>La liste de canaux contient les canaux déjà enregistrés&#xa0;: rien n&apos;a changé.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="35"/>
        <source>The channel list was exported.</source>
        <translation>La liste de canaux a été exportée.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="37"/>
        <source>The channel lists were exported, one file per group.</source>
        <translation>Les listes de canaux ont été exportées, un fichier par groupe.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="39"/>
        <source>No group holds a channel: nothing was exported.</source>
        <translation>Aucun groupe ne contient de canal&#xa0;: rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="41"/>
        <source>Written before the error (complete): %1</source>
        <translation>Écrits avant l&apos;erreur (complets)&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="44"/>
        <source>The channel list does not name %1 channels now stored (%2). Remove them?</source>
        <translation>La liste de canaux ne mentionne pas %1 canaux actuellement enregistrés (%2). Les supprimer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="47"/>
        <source>Remove them: the groups hold the list&apos;s channels only. Keep them: they stay beside the list&apos;s channels.</source>
        <translation>Supprimer&#xa0;: les groupes ne contiennent plus que les canaux de la liste. Conserver&#xa0;: ils restent à côté des canaux de la liste.</translation>
    </message>
</context>
<context>
    <name>ChannelListModel</name>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="25"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="26"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="27"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ChannelListRows</name>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="29"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une fréquence</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="30"/>
        <source>%1 MHz is outside the group&apos;s frequency plan</source>
        <translation>%1 MHz est hors du plan de fréquences du groupe</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="31"/>
        <source>&quot;%1&quot; is not in the list</source>
        <translation>«&#xa0;%1&#xa0;» ne figure pas dans la liste</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="32"/>
        <source>the list has %1 columns only</source>
        <translation>la liste n&apos;a que %1 colonnes</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="33"/>
        <source>the row has no frequency column</source>
        <translation>la ligne n&apos;a pas de colonne de fréquence</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="34"/>
        <source>group %1 ends at channel %2</source>
        <translation>le groupe %1 s&apos;arrête au canal %2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="41"/>
        <source>Row %1, column %2: %3.</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="45"/>
        <source>Nothing was pasted.</source>
        <translation>Rien n&apos;a été collé.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="109"/>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="111"/>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="115"/>
        <source>Roger</source>
        <translation>Bip</translation>
    </message>
</context>
<context>
    <name>ChannelListWindow</name>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="28"/>
        <source>Channel List</source>
        <translation>Liste des canaux</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="29"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="30"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="31"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="32"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="33"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ChannelRowsStepName</name>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="98"/>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ChannelStepNames</name>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="22"/>
        <source>%1 of %2 CH %3</source>
        <translation>%1 (%2 CH %3)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="29"/>
        <source>%1 of %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="91"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="94"/>
        <source>%1 CH %2</source>
        <translation>%1 CH %2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="95"/>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="47"/>
        <source>%1: a data file&apos;s name must end in .dat</source>
        <translation>%1&#xa0;: le nom d&apos;un fichier de données doit se terminer par .dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="77"/>
        <source>%1 would write over %2: choose another output</source>
        <translation>%1 écraserait %2&#xa0;: choisissez une autre sortie</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="134"/>
        <source>standard output could not be written: </source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CliContext</name>
    <message>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="59"/>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="63"/>
        <source>note: </source>
        <translation>remarque&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="46"/>
        <source>usage: qj6150-cli &lt;command&gt; [options]
  dump FILE.dat                  print a data file as JSON text, every byte of
                                 the pair kept (see docs/configuration-json.md)
  load FILE.json -o FILE.dat     the pair a JSON text describes; on any error
                                 nothing is written and the message names the
                                 JSON path (exit 1)
  new -o FILE.dat [--band 0|1]   save the default configuration
  pack FILE.dat -o IMAGE.bin     the radio memory image of a data file
                                 (-o - writes it to standard output)
  unpack IMAGE.bin -o FILE.dat [--base BASE.dat]
                                 a radio memory image as a data file
  read (--port COMn | --device PATH | --demo-radio) -o FILE.dat
       [--image IMAGE.bin] [--no-backup]
                                 read the radio into a data file
  write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify]
        [--no-backup] [--allow-missing-channels] [--force]
                                 write a data file to the radio; --verify reads
                                 it back and compares (exit 1 on a mismatch); a
                                 pair whose .fre is missing or short is refused
                                 unless --allow-missing-channels is given
  write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]
        [--repeat] [--no-backup]
                                 write every radio at once, one line per radio
                                 and a summary; exit 1 when any failed. --repeat:
                                 after each radio, the next one connected to the
                                 same port (the port must go silent between
                                 two radios); Enter stops
  diff A.dat B.dat [--all]       the differences of two data files (either may
                                 be a JSON text, .json); exit 0 when
                                 identical, 1 when they differ, 2 on a usage or
                                 file error, a missing or short .fre included
                                 (--all: also file-only fields)
  backups                        the automatic backups of transfers, newest first
  report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
                                 the printable report of a data file as HTML
  export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp]
         [--allow-missing-channels]
                                 the channels as CSV (chirp: one group); cells
                                 a spreadsheet would evaluate get a leading &apos;;
                                 report and export refuse a pair whose .fre is
                                 missing or short (exit 2) unless
                                 --allow-missing-channels is given
  import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]
         [--merge]
                                 a CSV channel list applied and saved as OUT.dat;
                                 on any error nothing is written (exit 1);
                                 --merge keeps the channels it does not name
  --demo-radio (read, write)     start the built-in demo radio as COM200
  --demo-radios N (write)        start N demo radios, COM200 upward (written all
                                 at once unless ports are named); for write, with
                                 either: --demo-paced at the speed of a real
                                 cable; --demo-fault
                                 COMn=silent|stop:N|model|firmware|drop|cable|swap:N
  --language CODE                the language of the messages: en, zh_CN, de, pl,
                                 it, fr, es or nl (else the one kept, else LANG)
  --verbose                      also print the lines of the log on stderr
  --help                         this text

Data files are named NAME.dat; the channels are kept beside it in NAME.fre.
No command writes onto a file it reads (its .dat, .fre, image or CSV, by any
name or link): such an output is a usage error and nothing is written.
read and write keep a backup of every transfer in ~/.local/share/QJ6150/backups
(on Windows %LOCALAPPDATA%\QJ6150\backups).
Messages go to stderr; what the program logs goes to the day&apos;s log (--verbose
shows it). Exit status: 0 success, 1 failure, 2 usage error or an output that
could not be written; a read or write stopped by Ctrl+C, SIGTERM or SIGHUP
prints what each radio holds and exits 130, 143 or 129.</source>
        <translation>utilisation&#xa0;: qj6150-cli &lt;command&gt; [options]
  dump FILE.dat                  affiche un fichier de données en JSON, en gardant chaque
                                 octet de la paire (voir docs/configuration-json.md)
  load FILE.json -o FILE.dat     la paire que décrit un texte JSON&#xa0;; en cas d&apos;erreur,
                                 rien n&apos;est écrit et le message indique le chemin
                                 JSON (code de sortie 1)
  new -o FILE.dat [--band 0|1]   enregistre la configuration par défaut
  pack FILE.dat -o IMAGE.bin     l&apos;image mémoire du poste d&apos;un fichier de données
                                 (-o - l&apos;écrit sur la sortie standard)
  unpack IMAGE.bin -o FILE.dat [--base BASE.dat]
                                 une image mémoire du poste en fichier de données
  read (--port COMn | --device PATH | --demo-radio) -o FILE.dat
       [--image IMAGE.bin] [--no-backup]
                                 lit le poste dans un fichier de données
  write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify]
        [--no-backup] [--allow-missing-channels] [--force]
                                 écrit un fichier de données dans le poste&#xa0;; --verify relit
                                 le poste et compare (code de sortie 1 si écart)&#xa0;; une
                                 paire dont le .fre est absent ou trop court est refusée
                                 sauf si --allow-missing-channels est donné
  write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]
        [--repeat] [--no-backup]
                                 écrit dans tous les postes à la fois, une ligne par
                                 poste et un résumé&#xa0;; code de sortie 1 si l&apos;un échoue.
                                 --repeat&#xa0;: après chaque poste, le suivant branché sur le
                                 même port (le port doit rester silencieux entre
                                 deux postes)&#xa0;; Entrée arrête
  diff A.dat B.dat [--all]       les différences entre deux fichiers de données (l&apos;un ou
                                 l&apos;autre peut être un texte JSON, .json)&#xa0;; code de sortie
                                 0 si identiques, 1 s&apos;ils diffèrent, 2 en cas d&apos;erreur
                                 d&apos;utilisation ou de fichier, y compris un .fre absent ou
                                 trop court (--all&#xa0;: aussi les champs propres au fichier)
  backups                        sauvegardes automatiques des transferts, récentes d&apos;abord
  report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
                                 le rapport imprimable d&apos;un fichier de données en HTML
  export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp]
         [--allow-missing-channels]
                                 les canaux en CSV (chirp&#xa0;: un seul groupe)&#xa0;; les cellules
                                 qu&apos;un tableur évaluerait reçoivent une &apos; initiale.
                                 report et export refusent une paire dont le .fre est
                                 absent ou trop court (code de sortie 2) sauf si
                                 --allow-missing-channels est donné
  import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]
         [--merge]
                                 liste de canaux CSV appliquée, enregistrée sous OUT.dat&#xa0;;
                                 en cas d&apos;erreur, rien n&apos;est écrit (code de sortie 1)&#xa0;;
                                 --merge garde les canaux que la liste ne nomme pas
  --demo-radio (read, write)     démarre le poste de démo intégré sur COM200
  --demo-radios N (write)        démarre N postes de démo à partir de COM200 (écrits
                                 tous à la fois sauf si des ports sont nommés)&#xa0;; pour
                                 write, avec l&apos;un ou l&apos;autre&#xa0;: --demo-paced à la vitesse
                                 d&apos;un vrai câble&#xa0;; --demo-fault
                                 COMn=silent|stop:N|model|firmware|drop|cable|swap:N
  --language CODE                la langue des messages&#xa0;: en, zh_CN, de, pl,
                                 it, fr, es ou nl (sinon celle des réglages, sinon LANG)
  --verbose                      affiche aussi les lignes du journal sur stderr
  --help                         ce texte

Les fichiers de données se nomment NAME.dat&#xa0;; leurs canaux sont à côté, dans NAME.fre.
Aucune commande n&apos;écrit sur un fichier qu&apos;elle lit (son .dat, .fre, image ou CSV, sous
tout nom ou lien)&#xa0;: une telle sortie est une erreur d&apos;utilisation, rien n&apos;est écrit.
read et write sauvegardent chaque transfert dans ~/.local/share/QJ6150/backups
(sous Windows %LOCALAPPDATA%\QJ6150\backups).
Les messages vont sur stderr&#xa0;; ce qui est consigné va dans le journal du jour (--verbose
l&apos;affiche). Code de sortie&#xa0;: 0 succès, 1 échec, 2 erreur d&apos;utilisation ou sortie qui
n&apos;a pas pu être écrite&#xa0;; une lecture ou écriture arrêtée par Ctrl+C, SIGTERM ou SIGHUP
affiche ce que contient chaque poste et sort avec le code 130, 143 ou 129.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="133"/>
        <source>--language: &apos;%1&apos; is not one of %2</source>
        <translation>--language&#xa0;: «&#xa0;%1&#xa0;» ne fait pas partie de %2</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="183"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="19"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="20"/>
        <source>This configuration against %1</source>
        <translation>Cette configuration comparée à %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="21"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="22"/>
        <source>Where</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="23"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="24"/>
        <source>This file</source>
        <translation>Ce fichier</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="25"/>
        <source>Other file</source>
        <translation>Autre fichier</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="26"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ConfigurationDiff</name>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="101"/>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="102"/>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="103"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="104"/>
        <source>InUse</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="105"/>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="268"/>
        <source>DataVersion</source>
        <translation>Version des données</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="270"/>
        <source>ModelText</source>
        <translation>Texte du modèle</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="272"/>
        <source>ModelCode</source>
        <translation>Code du modèle</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="274"/>
        <source>BandFlag</source>
        <translation>Indicateur de bande</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="276"/>
        <source>CreationDate</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="278"/>
        <source>SoftwareVersion</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="280"/>
        <source>ModelText2</source>
        <translation>Texte du modèle 2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="282"/>
        <source>BandFlag2</source>
        <translation>Indicateur de bande 2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="284"/>
        <source>LetterCode</source>
        <translation>Code lettre</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="288"/>
        <source>CurrentGroup</source>
        <translation>Groupe courant</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="292"/>
        <source>CurrentChannel</source>
        <translation>Canal courant</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="297"/>
        <source>Word </source>
        <translation>Mot </translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="309"/>
        <source>ExtraSwitch</source>
        <translation>Commutateur supplémentaire</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="324"/>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="325"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="326"/>
        <source>Option Features</source>
        <translation>Fonctions optionnelles</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="327"/>
        <source>Roger-beep sets</source>
        <translation>Jeux de bips de fin</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="328"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="351"/>
        <source>The configurations are identical.</source>
        <translation>Les configurations sont identiques.</translation>
    </message>
</context>
<context>
    <name>ConfigurationJson</name>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="126"/>
        <source>%1: the key is given twice (lines %2 and %3)</source>
        <translation>%1&#xa0;: la clé est donnée deux fois (lignes %2 et %3)</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="151"/>
        <source>expected a list, found %1</source>
        <translation>attendu&#xa0;: une liste&#xa0;; trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="155"/>
        <source>%1 channels; a configuration holds at most %2</source>
        <translation>%1 canaux&#xa0;; une configuration en contient au plus %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="168"/>
        <source>band %1 group %2 already holds %3 channels, as many as a group can</source>
        <translation>le groupe %2 de la bande %1 contient déjà %3 canaux, autant qu&apos;un groupe peut en contenir</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="187"/>
        <source>expected the bytes as pairs of hex digits</source>
        <translation>attendu&#xa0;: les octets en paires de chiffres hexadécimaux</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="189"/>
        <source>%1 bytes; a text keeps at most %2</source>
        <translation>%1 octets&#xa0;; un texte en conserve au plus %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="200"/>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>pas du JSON&#xa0;: ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="215"/>
        <source>larger than %1 bytes: not a configuration</source>
        <translation>plus de %1 octets&#xa0;: ce n&apos;est pas une configuration</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="243"/>
        <source>this program reads version %1 only</source>
        <translation>ce programme ne lit que la version %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="43"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="62"/>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="64"/>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="66"/>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="68"/>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="70"/>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="74"/>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="85"/>
        <source>expected a list of %1, found %2</source>
        <translation>attendu&#xa0;: une liste de %1 éléments&#xa0;; trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="90"/>
        <source>expected %1 elements, found %2</source>
        <translation>attendu&#xa0;: %1 éléments&#xa0;; trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="102"/>
        <source>expected a whole number, found %1</source>
        <translation>attendu&#xa0;: un nombre entier&#xa0;; trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="106"/>
        <source>%1 is not a whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="108"/>
        <source>%1 is outside %2..%3</source>
        <translation>%1 est hors de %2..%3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="120"/>
        <source>expected a text, found %1</source>
        <translation>attendu&#xa0;: un texte&#xa0;; trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="124"/>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 caractères</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="128"/>
        <source>&apos;%1&apos; is not a single-byte character (U+0000..U+00FF)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un caractère sur un octet (U+0000..U+00FF)</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="165"/>
        <source>expected a number or &quot;0x&quot; and 16 hex digits, found %1</source>
        <translation>attendu&#xa0;: un nombre ou «&#xa0;0x&#xa0;» suivi de 16 chiffres hexadécimaux&#xa0;; trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="378"/>
        <source>expected an object, found %1</source>
        <translation>attendu&#xa0;: un objet&#xa0;; trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="382"/>
        <source>missing</source>
        <translation>clé absente</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="386"/>
        <source>not a known key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="402"/>
        <source>&quot;%1&quot; is not a data version such as &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une version de données comme «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ConfigurationText</name>
    <message>
        <location filename="../src/core/rules/checks/configurationtext.cpp" line="17"/>
        <source>%1; kept as stored</source>
        <translation>%1&#xa0;; conservé tel qu&apos;enregistré</translation>
    </message>
</context>
<context>
    <name>ConfigurationTextCommands</name>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="23"/>
        <source>Configuration text</source>
        <translation>Texte de configuration</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="24"/>
        <source>The configuration text was not imported. Nothing was changed.</source>
        <translation>Le texte de configuration n&apos;a pas été importé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="27"/>
        <source>The configuration was exported as text.</source>
        <translation>La configuration a été exportée en texte.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="28"/>
        <source>Import Configuration from Text</source>
        <translation>Importer la configuration depuis un texte</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="30"/>
        <source>The configuration text was imported. Values the windows do not offer were kept as written; the radio may not take them.</source>
        <translation>Le texte de configuration a été importé. Les valeurs que les fenêtres ne proposent pas ont été conservées telles qu&apos;écrites&#xa0;; le poste peut les refuser.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="33"/>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
</context>
<context>
    <name>ConsolePrompts</name>
    <message>
        <location filename="../src/programs/qj6150-cli/consoleprompts.cpp" line="35"/>
        <source>Incompatible version: the command line does not start another release.</source>
        <translation>Version incompatible&#xa0;: la ligne de commande ne lance pas une autre version du logiciel.</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="24"/>
        <source>usage: qj6150-cli export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp] [--allow-missing-channels]
  chirp files hold one group: --group is needed (the band follows from the name)
  a pair whose .fre is missing or short is refused unless --allow-missing-channels
  is given</source>
        <translation>utilisation&#xa0;: qj6150-cli export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp] [--allow-missing-channels]
  un fichier chirp contient un seul groupe&#xa0;: --group est requis (le nom donne la bande)
  une paire dont le .fre est absent ou trop court est refusée sauf si
  --allow-missing-channels est donné</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="31"/>
        <source>usage: qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME] [--merge]
  the layout is told by the file&apos;s heading (chirp when it starts with Location)
  unless --format is given
  --band and --group choose the group of a chirp file; qj files name their groups
  a group the file names holds the file&apos;s channels only, unless --merge keeps the
  channels the file does not name</source>
        <translation>utilisation&#xa0;: qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME] [--merge]
  le format se déduit de l&apos;en-tête du fichier (chirp s&apos;il commence par Location)
  sauf si --format est donné
  --band et --group désignent le groupe d&apos;un fichier chirp&#xa0;; un fichier qj nomme les siens
  un groupe nommé par le fichier ne contient que ses canaux, sauf si --merge garde
  les canaux que le fichier ne nomme pas</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="68"/>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="114"/>
        <source>unknown group &apos;%1&apos;</source>
        <translation>groupe inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="82"/>
        <source>unknown format &apos;%1&apos; (qj or chirp)</source>
        <translation>format inconnu «&#xa0;%1&#xa0;» (qj ou chirp)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="92"/>
        <source>unknown band &apos;%1&apos; (CB or HF)</source>
        <translation>bande inconnue «&#xa0;%1&#xa0;» (CB ou HF)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="130"/>
        <source>the file is in the chirp layout (its first heading is Location), which holds one group: give --group</source>
        <translation>le fichier est au format chirp (son premier en-tête est Location), qui contient un seul groupe&#xa0;: indiquez --group</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="134"/>
        <source>a chirp file holds one group: give --group</source>
        <translation>un fichier chirp contient un seul groupe&#xa0;: indiquez --group</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="138"/>
        <source>--band and --group are for chirp files</source>
        <translation>--band et --group sont réservés aux fichiers chirp</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="156"/>
        <source>--merge is for import</source>
        <translation>--merge est réservé à import</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="167"/>
        <source>%1: the output&apos;s name must end in .csv</source>
        <translation>%1&#xa0;: le nom de la sortie doit se terminer par .csv</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="184"/>
        <source>not exported: the channel file of %1 is not whole</source>
        <translation>non exporté&#xa0;: le fichier de canaux de %1 est incomplet</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="185"/>
        <source>--allow-missing-channels exports it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels l&apos;exporte en prenant les canaux manquants dans les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>CsvHeadings</name>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="16"/>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="17"/>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="18"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="19"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="20"/>
        <source>ToneType</source>
        <translation>Codage</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="21"/>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="22"/>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="23"/>
        <source>Rep</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="24"/>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="25"/>
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="26"/>
        <source>HiCut</source>
        <translation>HiCut</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="27"/>
        <source>Roger</source>
        <translation>Bip</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="28"/>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
</context>
<context>
    <name>CsvMessages</name>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="12"/>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="13"/>
        <source>line %1, column %2 (%3): %4</source>
        <translation>ligne %1, colonne %2 (%3)&#xa0;: %4</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="14"/>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="15"/>
        <source>the file is larger than %1 bytes</source>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="16"/>
        <source>the file is not UTF-8 text: save it from the spreadsheet as &quot;CSV UTF-8&quot; (or as Unicode text, which keeps its byte-order mark) and import it again</source>
        <translation>le fichier n&apos;est pas du texte UTF-8&#xa0;: enregistrez-le depuis le tableur au format «&#xa0;CSV UTF-8&#xa0;» (ou en texte Unicode, qui garde sa marque d&apos;ordre des octets) et importez-le à nouveau</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="19"/>
        <source>the file has more than %1 lines</source>
        <translation>le fichier a plus de %1 lignes</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="20"/>
        <source>a line has more than %1 columns</source>
        <translation>une ligne a plus de %1 colonnes</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="21"/>
        <source>a quoted value is not closed</source>
        <translation>une valeur entre guillemets n&apos;est pas fermée</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="22"/>
        <source>text follows a closing quote</source>
        <translation>du texte suit un guillemet fermant</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="23"/>
        <source>the file has no heading line</source>
        <translation>le fichier n&apos;a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="24"/>
        <source>the column %1 appears twice</source>
        <translation>la colonne %1 apparaît deux fois</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="25"/>
        <source>the column %1 is missing</source>
        <translation>la colonne %1 manque</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="26"/>
        <source>more values than headings</source>
        <translation>plus de valeurs que d&apos;en-têtes</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="27"/>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="28"/>
        <source>&quot;%1&quot; is not a %2 value (%3)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une valeur valide pour %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="29"/>
        <source>channel %1 is outside group %2 (1..%3)</source>
        <translation>le canal %1 est hors du groupe %2 (1..%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="30"/>
        <source>&quot;%1&quot; is not a frequency in MHz</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une fréquence en MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="31"/>
        <source>%1 MHz is outside the plan of group %2 (%3)</source>
        <translation>%1 MHz est hors du plan du groupe %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="32"/>
        <source>channel %1 of group %2 appears again (first on line %3)</source>
        <translation>le canal %1 du groupe %2 apparaît de nouveau (première fois à la ligne %3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="33"/>
        <source>roger-beep tone set %1 is not in use</source>
        <translation>le jeu de bips de fin %1 n&apos;est pas utilisé</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="34"/>
        <source>DCS polarity %1 is not supported (only N)</source>
        <translation>la polarité DCS %1 n&apos;est pas prise en charge (seulement N)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="35"/>
        <source>this format holds one group: choose the band and the group</source>
        <translation>ce format contient un seul groupe&#xa0;: choisissez la bande et le groupe</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="36"/>
        <source>group %1 would have no channel numbered 40 or less, and no other group of the band has one</source>
        <translation>le groupe %1 n&apos;aurait aucun canal numéroté 40 ou moins, et aucun autre groupe de la bande n&apos;en a</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="39"/>
        <source>unknown column &quot;%1&quot; ignored</source>
        <translation>colonne inconnue «&#xa0;%1&#xa0;» ignorée</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="40"/>
        <source>%1 MHz is not on the channel raster: %2 MHz taken</source>
        <translation>%1 MHz n&apos;est pas sur la grille des canaux&#xa0;: %2 MHz retenu</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="41"/>
        <source>group %1 has no channel numbered 40 or less now and is switched off</source>
        <translation>le groupe %1 n&apos;a plus de canal numéroté 40 ou moins et est désactivé</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="42"/>
        <source>%1: %2 added, %3 changed, %4 left as they were, %5 removed</source>
        <translation>%1&#xa0;: %2 ajout(s), %3 modification(s), %4 inchangé(s), %5 suppression(s)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="43"/>
        <source>&quot;%1&quot; is not a channel number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de canal</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="44"/>
        <source>Location %1 appears again (first on line %2)</source>
        <translation>Location %1 apparaît de nouveau (première fois à la ligne %2)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="45"/>
        <source>group %1 holds %2 channels and the file has %3 rows: this is the first that does not fit</source>
        <translation>le groupe %1 contient %2 canaux et le fichier a %3 lignes&#xa0;: celle-ci est la première qui ne tient pas</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="49"/>
        <source>the Locations start at 0: every row moves up by one (Location 0 is channel 1)</source>
        <translation>les Location commencent à 0&#xa0;: chaque ligne est décalée d&apos;un cran (Location 0 est le canal 1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="51"/>
        <source>Location %1 is outside group %2 (1..%3): channel %4 taken</source>
        <translation>Location %1 est hors du groupe %2 (1..%3)&#xa0;: canal %4 retenu</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="52"/>
        <source>columns the radio has no field for were ignored: %1</source>
        <translation>les colonnes sans champ correspondant dans le poste ont été ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="53"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (lines %1)</source>
        <translation>Tone n&apos;émet que le code CTCSS&#xa0;; le squelch codé du poste l&apos;attend aussi en réception (lignes %1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="55"/>
        <source>Duplex &quot;%1&quot; is not something the radio holds (empty, + or -)</source>
        <translation>Duplex «&#xa0;%1&#xa0;» n&apos;existe pas dans le poste (vide, + ou -)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="56"/>
        <source>an offset of %1 MHz does not match the radio&apos;s repeater shift of %2 MHz</source>
        <translation>un Offset de %1 MHz ne correspond pas au décalage relais du poste, %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="58"/>
        <source>the radio has no tone mode %1 (empty, Tone, TSQL, DTCS or Cross)</source>
        <translation>le poste n&apos;a pas de mode de codage %1 (vide, Tone, TSQL, DTCS ou Cross)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="59"/>
        <source>the radio cannot hold Cross mode &quot;%1&quot;: it sends and listens for one tone or one code (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; or DTCS-&gt;)</source>
        <translation>le poste ne peut pas enregistrer le mode Cross «&#xa0;%1&#xa0;»&#xa0;: il émet et attend un seul et même code CTCSS ou DCS (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; ou DTCS-&gt;)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="62"/>
        <source>sends %1 Hz and listens for %2 Hz: the radio uses one tone both ways</source>
        <translation>émet %1 Hz et attend %2 Hz&#xa0;: le poste utilise le même code CTCSS dans les deux sens</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="64"/>
        <source>sends code %1 and listens for code %2: the radio uses one code both ways</source>
        <translation>émet le code %1 et attend le code %2&#xa0;: le poste utilise le même code DCS dans les deux sens</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="66"/>
        <source>&quot;%1&quot; is not a Power value (Low, Mid, Med, Medium, High, or watts such as 4.0W)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une valeur de Power (Low, Mid, Med, Medium, High, ou des watts comme 4.0W)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="68"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (line %1)</source>
        <translation>Tone n&apos;émet que le code CTCSS&#xa0;; le squelch codé du poste l&apos;attend aussi en réception (ligne %1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="70"/>
        <source>&quot;%1&quot; is not a CTCSS tone in Hz (%2 … %3)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code CTCSS en Hz (%2 … %3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="71"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 CTCSS tones (%3 … %4 Hz); the nearest is %5 Hz</source>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie des %2 codes CTCSS du poste (%3 … %4 Hz)&#xa0;; le plus proche est %5 Hz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="73"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 DCS codes (%3 … %4)</source>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie des %2 codes DCS du poste (%3 … %4)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="74"/>
        <source>Duplex %1 without an offset sends on the receive frequency; taken as Rep %1, the radio&apos;s repeater shift of %2 MHz</source>
        <translation>Duplex %1 sans Offset émettrait sur la fréquence de réception&#xa0;; retenu comme Rep %1, avec le décalage relais du poste de %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="77"/>
        <source>group %1 is a %2 group; the %3 groups are %4</source>
        <translation>le groupe %1 est un groupe %2&#xa0;; les groupes %3 sont %4</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="78"/>
        <source>The channel file is missing or shorter than its settings file needs. The channels it lacks kept their previous values.</source>
        <translation>Le fichier des canaux est absent ou plus court que ce qu&apos;exige son fichier de réglages. Les canaux manquants ont gardé leurs valeurs précédentes.</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="83"/>
        <source>%1: its channel file is not whole</source>
        <translation>%1&#xa0;: son fichier de canaux est incomplet</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="85"/>
        <source>%1: its channel file holds more past its channels than a text keeps</source>
        <translation>%1&#xa0;: son fichier de canaux contient, après ses canaux, plus de données qu&apos;un texte n&apos;en conserve</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="87"/>
        <source>the name must end in .dat</source>
        <translation>le nom doit se terminer par .dat</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="90"/>
        <source>Not a data file: it holds %1 bytes, a data file holds %2 bytes.</source>
        <translation>Ce n&apos;est pas un fichier de données&#xa0;: il fait %1 octets, un fichier de données en fait %2.</translation>
    </message>
</context>
<context>
    <name>DefaultData</name>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="163"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="164"/>
        <source>Initial Setting</source>
        <translation>Réglages initiaux</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="18"/>
        <source>was changed by another program since it was opened or saved here.<byte value="xd"/>
Overwrite it with the data shown?</source>
        <translation>a été modifié par un autre programme depuis son ouverture ou son enregistrement ici.<byte value="xd"/>
L&apos;écraser avec les données affichées&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="22"/>
        <source>already exists. Replace it?</source>
        <translation>existe déjà. Le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="23"/>
        <source>usage: qj6150-cli dump FILE.dat</source>
        <translation>utilisation&#xa0;: qj6150-cli dump FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="81"/>
        <source>usage: qj6150-cli load FILE.json -o FILE.dat</source>
        <translation>utilisation&#xa0;: qj6150-cli load FILE.json -o FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="117"/>
        <source>usage: qj6150-cli new -o FILE.dat [--band 0|1]</source>
        <translation>utilisation&#xa0;: qj6150-cli new -o FILE.dat [--band 0|1]</translation>
    </message>
</context>
<context>
    <name>GroupWriteCommand</name>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="114"/>
        <source>--demo-radios: a number from 1 to %1</source>
        <translation>--demo-radios&#xa0;: un nombre de 1 à %1</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="123"/>
        <source>--%1 is for --demo-radio and --demo-radios</source>
        <translation>--%1 est réservé à --demo-radio et --demo-radios</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="133"/>
        <source>%1: not a port (COMn)</source>
        <translation>%1&#xa0;: ce n&apos;est pas un port (COMn)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="142"/>
        <source>--device: a path</source>
        <translation>--device&#xa0;: un chemin est attendu</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="152"/>
        <source>no port given</source>
        <translation>aucun port indiqué</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="156"/>
        <source>%1 is given twice</source>
        <translation>%1 est indiqué deux fois</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="171"/>
        <source>cannot start the demo radios: </source>
        <translation>impossible de démarrer les postes de démo&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="194"/>
        <source>%1 and %2 are the same port (%3): name it once</source>
        <translation>%1 et %2 sont le même port (%3)&#xa0;: indiquez-le une seule fois</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="217"/>
        <source>backup not written: </source>
        <translation>sauvegarde non écrite&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="248"/>
        <source>Press Enter to stop.</source>
        <translation>Appuyez sur Entrée pour arrêter.</translation>
    </message>
</context>
<context>
    <name>GroupWriteWindow</name>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="72"/>
        <source>Write to Group of Radios</source>
        <translation>Écrire dans un groupe de postes</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="73"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="74"/>
        <source>Radio</source>
        <translation>Poste</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="75"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="76"/>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="77"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="78"/>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="79"/>
        <source>Continue with the next radio</source>
        <translation>Continuer avec le poste suivant</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="80"/>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="81"/>
        <source>Retry Failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="82"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="224"/>
        <source>the same cable as %1</source>
        <translation>même câble que %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="280"/>
        <source> (%1 written)</source>
        <translation> (écrits&#xa0;: %1)</translation>
    </message>
</context>
<context>
    <name>ImageCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="22"/>
        <source>--force writes it anyway. That is for experts: the radio may refuse these values or work wrongly with them.</source>
        <translation>--force l&apos;écrit quand même. Réservé aux experts&#xa0;: le poste peut refuser ces valeurs ou mal fonctionner avec elles.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="27"/>
        <source>Written anyway (--force), against %1 of the radio&apos;s rules:</source>
        <translation>Écrit quand même (--force), en enfreignant %1 des règles du poste&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="89"/>
        <source>usage: qj6150-cli pack FILE.dat -o IMAGE.bin|-</source>
        <translation>utilisation&#xa0;: qj6150-cli pack FILE.dat -o IMAGE.bin|-</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="117"/>
        <source>usage: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</source>
        <translation>utilisation&#xa0;: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="147"/>
        <source>%1: not a radio image (exactly %2 bytes expected)</source>
        <translation>%1&#xa0;: ce n&apos;est pas une image du poste (exactement %2 octets attendus)</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="16"/>
        <source>The setting BackupCount=%1 is not a number: every backup is kept. Write a number of backups to keep (0 keeps every one) in the settings file.</source>
        <translation>Le réglage BackupCount=%1 n&apos;est pas un nombre&#xa0;: toutes les sauvegardes sont conservées. Indiquez dans le fichier des réglages du programme le nombre de sauvegardes à conserver (0 les conserve toutes).</translation>
    </message>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="17"/>
        <source>The setting VerifyAfterWrite=%1 is neither 0 nor 1: every write is verified.</source>
        <translation>Le réglage VerifyAfterWrite=%1 n&apos;est ni 0 ni 1&#xa0;: chaque écriture est vérifiée.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="23"/>
        <source>Language Setup</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="45"/>
        <source>Language Mode</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LinkOutcomeTexts</name>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="14"/>
        <source>The port cannot be opened: %1</source>
        <translation>Impossible d&apos;ouvrir le port&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="16"/>
        <source>The radio does not answer: check the cable, the port and that the radio is on.</source>
        <translation>Le poste ne répond pas&#xa0;: vérifiez le câble, le port et que le poste est allumé.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="18"/>
        <source>The connection to the radio was lost: %1</source>
        <translation>La connexion avec le poste a été perdue&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="20"/>
        <source>The radio stopped answering after block %1 of %2: it may hold a partly written configuration; write it again.</source>
        <translation>Le poste a cessé de répondre après le bloc %1 sur %2&#xa0;: sa configuration est peut-être partiellement écrite&#xa0;; recommencez l&apos;écriture.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="24"/>
        <source>The radio stopped answering after block %1 of %2. Nothing has been changed.</source>
        <translation>Le poste a cessé de répondre après le bloc %1 sur %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="27"/>
        <source>It may hold a partly written configuration (%1 of %2 blocks): write it again.</source>
        <translation>Sa configuration est peut-être partiellement écrite (%1 blocs sur %2)&#xa0;: recommencez l&apos;écriture.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="30"/>
        <source>The radio&apos;s firmware is not compatible with this release: nothing was transferred.</source>
        <translation>Le micrologiciel du poste n&apos;est pas compatible avec cette version&#xa0;: rien n&apos;a été transféré.</translation>
    </message>
</context>
<context>
    <name>MainCaptions</name>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="13"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="14"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="15"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="16"/>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="17"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="18"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="19"/>
        <source>&amp;Channel Information</source>
        <translation>Informations &amp;canaux</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="20"/>
        <source>Channel &amp;List</source>
        <translation>&amp;Liste des canaux</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="21"/>
        <source>&amp;Option Features</source>
        <translation>&amp;Fonctions optionnelles</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="22"/>
        <source>&amp;Program</source>
        <translation>&amp;Programmation</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="23"/>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Lire le poste</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="24"/>
        <source>&amp;Write to Radio</source>
        <translation>É&amp;crire dans le poste</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="25"/>
        <source>Write to &amp;Group of Radios</source>
        <translation>Écrire dans un &amp;groupe de postes</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="26"/>
        <source>&amp;Setup</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="27"/>
        <source>&amp;Communication Port</source>
        <translation>Port de &amp;communication</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="28"/>
        <source>&amp;Language Setup</source>
        <translation>Choix de la &amp;langue</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="29"/>
        <source>&amp;Initial Setting</source>
        <translation>Réglages &amp;initiaux</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="30"/>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="31"/>
        <source>Tree &amp;View</source>
        <translation>&amp;Arborescence</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="32"/>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="33"/>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="34"/>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="35"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="36"/>
        <source>Close All &amp;Windows</source>
        <translation>&amp;Fermer toutes les fenêtres</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="37"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="38"/>
        <source>&amp;About QJ6150</source>
        <translation>À &amp;propos de QJ6150</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="39"/>
        <source>&amp;Weather Channel</source>
        <translation>Canal &amp;météo</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="40"/>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Bip de fin</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="41"/>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="42"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="43"/>
        <source>&amp;Export PDF...</source>
        <translation>Exporter en PD&amp;F...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="44"/>
        <source>Open &amp;Backup...</source>
        <translation>Ouvrir une sauve&amp;garde...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="45"/>
        <source>Co&amp;mpare With...</source>
        <translation>Co&amp;mparer avec...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="46"/>
        <source>&amp;Verify After Write</source>
        <translation>&amp;Vérifier après écriture</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="47"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="48"/>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="49"/>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importer des canaux...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="50"/>
        <source>Export &amp;Channels...</source>
        <translation>E&amp;xporter des canaux...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="51"/>
        <source>Export Configuration as &amp;Text...</source>
        <translation>Exporter la configuration en &amp;texte...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="53"/>
        <source>Import Configuration &amp;from Text...</source>
        <translation>Importer la configuration &amp;depuis un texte...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="54"/>
        <source>COM</source>
        <translation>COM</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/shell/mainwindow.cpp" line="615"/>
        <source>A write to 1 radio is running. Stop it and quit?</source>
        <translation>Une écriture vers 1 poste est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/mainwindow.cpp" line="616"/>
        <source>A write to %1 radios is running. Stop it and quit?</source>
        <translation>Une écriture vers %1 postes est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="66"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="68"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="70"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="72"/>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="82"/>
        <source>&amp;Write anyway</source>
        <translation>É&amp;crire quand même</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="86"/>
        <source>&amp;Remove them</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="88"/>
        <source>&amp;Keep them</source>
        <translation>&amp;Conserver</translation>
    </message>
</context>
<context>
    <name>MessageTable</name>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="12"/>
        <source>All data will be cleared.</source>
        <translation>Toutes les données seront effacées.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="13"/>
        <source>Data File</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="14"/>
        <source>file error.</source>
        <translation>erreur de fichier.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="15"/>
        <source>Cannot Open Communication Port.</source>
        <translation>Impossible d&apos;ouvrir le port de communication.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="16"/>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Lecture des données du poste.<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="17"/>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Écriture des données dans le poste.<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="18"/>
        <source>File has been modify,save it now?</source>
        <translation>Le fichier a été modifié. L&apos;enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="19"/>
        <source>file will be Overwrite,Continue?</source>
        <translation>Le fichier va être écrasé. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="20"/>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Vérifiez la connexion. Réessayer ou annuler&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="21"/>
        <source>Model type is wrong.</source>
        <translation>Le modèle du poste ne correspond pas.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="23"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="24"/>
        <source>Frequency is out of range.</source>
        <translation>Fréquence hors limites.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="25"/>
        <source>A stored channel frequency is not a number. The lowest frequency allowed is shown in its place.</source>
        <translation>Une fréquence de canal enregistrée n&apos;est pas un nombre. La plus basse fréquence autorisée est affichée à sa place.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="28"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows and cannot be shown.</source>
        <translation>Un canal de ce groupe porte un numéro au-delà des lignes du groupe et ne peut pas être affiché.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="30"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows. It and the channels stored after it are not shown.</source>
        <translation>Un canal de ce groupe porte un numéro au-delà des lignes du groupe. Ce canal et ceux enregistrés après lui ne sont pas affichés.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="33"/>
        <source>The current channel number of this group is out of range.</source>
        <translation>Le numéro du canal courant de ce groupe est hors limites.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="34"/>
        <source>The band stored in the data is not valid.</source>
        <translation>La bande enregistrée dans les données n&apos;est pas valide.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="42"/>
        <source>Read Data Completed.</source>
        <translation>Lecture des données terminée.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="43"/>
        <source>Write Data Completed.</source>
        <translation>Écriture des données terminée.</translation>
    </message>
</context>
<context>
    <name>OptionFeatureCaptions</name>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="13"/>
        <source>Optional Features</source>
        <translation>Fonctions optionnelles</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="19"/>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="25"/>
        <source>Public</source>
        <translation>Canal public</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="31"/>
        <source>Battery Voltage Protect</source>
        <translation>Protection tension batterie</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="38"/>
        <source>Show SQL Level</source>
        <translation>Afficher niveau SQL</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="39"/>
        <source>Show VOL Level</source>
        <translation>Afficher niveau VOL</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="40"/>
        <source>Show MIC Level</source>
        <translation>Afficher niveau MIC</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="41"/>
        <source>Extension Band</source>
        <translation>Bande étendue</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="42"/>
        <source>Beep Tone</source>
        <translation>Bip touches</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="43"/>
        <source>ASQ</source>
        <translation>ASQ</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="44"/>
        <source>SWR Protect</source>
        <translation>Protection SWR</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="45"/>
        <source>MON</source>
        <translation>MON</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="46"/>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="47"/>
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="48"/>
        <source>HI-CUT</source>
        <translation>HI-CUT</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="49"/>
        <source>Roger beep</source>
        <translation>Bip de fin</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="50"/>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="51"/>
        <source>Vox Level</source>
        <translation>Niveau VOX</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="52"/>
        <source>Vox Time</source>
        <translation>Délai VOX</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="53"/>
        <source>Mic Type</source>
        <translation>Type micro</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="54"/>
        <source>RxNrBypass</source>
        <translation>NR RX</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="55"/>
        <source>TxNrBypass</source>
        <translation>NR TX</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="56"/>
        <source>Fin Mode</source>
        <translation>Mode fin</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="57"/>
        <source>Coarse Mode</source>
        <translation>Mode grossier</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="70"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="72"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="74"/>
        <source>R&amp;T</source>
        <translation>R&amp;T</translation>
    </message>
</context>
<context>
    <name>OptionFeaturesWindow</name>
    <message>
        <location filename="../src/gui/editors/optionfeatureswindow.cpp" line="243"/>
        <source>SWR Max</source>
        <translation>SWR max</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/gui/dialogs/portdialog.cpp" line="23"/>
        <source>Communication Port</source>
        <translation>Port de communication</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/portdialog.cpp" line="25"/>
        <source>COM</source>
        <translation>COM</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="71"/>
        <source>demo radio</source>
        <translation>poste de démo</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="91"/>
        <source>(no permission)</source>
        <translation>(pas d&apos;autorisation)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="102"/>
        <source> (it belongs to the group %1)</source>
        <translation> (il appartient au groupe %1)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="105"/>
        <source>You may not open %1%2. Add yourself to the %3 group: sudo adduser $USER %3, then log in again. Or install the udev rule for programming cables (README, &quot;Connecting the radio&quot;), which lets the logged-in user open them.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;ouvrir %1%2. Ajoutez-vous au groupe %3&#xa0;: sudo adduser $USER %3, puis reconnectez-vous. Ou installez la règle udev des câbles de programmation (README, «&#xa0;Connecting the radio&#xa0;»), qui permet à l&apos;utilisateur connecté de les ouvrir.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="25"/>
        <source>Completion percentage:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="78"/>
        <source>Read data from radio</source>
        <translation>Lecture des données du poste</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="80"/>
        <source>Write data to radio</source>
        <translation>Écriture des données dans le poste</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="75"/>
        <source>backup not written: </source>
        <translation>sauvegarde non écrite&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="89"/>
        <source>cannot start the demo radio: </source>
        <translation>impossible de démarrer le poste de démo&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="141"/>
        <source>usage: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</source>
        <translation>utilisation&#xa0;: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="195"/>
        <source>usage: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
       qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</source>
        <translation>utilisation&#xa0;: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
              qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="213"/>
        <source>not written: the channel file of %1 is not whole</source>
        <translation>non écrit&#xa0;: le fichier de canaux de %1 est incomplet</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="214"/>
        <source>--allow-missing-channels writes it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels l&apos;écrit en prenant les canaux manquants dans les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>RadioRules</name>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="32"/>
        <source>%1 is not one of the values the windows offer (%2)</source>
        <translation>%1 ne fait pas partie des valeurs proposées par les fenêtres (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="33"/>
        <source>%1 is outside the group&apos;s channels (1 … %2)</source>
        <translation>%1 est hors des canaux du groupe (1 … %2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="34"/>
        <source>two channels of the group have the number %1</source>
        <translation>deux canaux du groupe portent le numéro %1</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="35"/>
        <source>the channel has no frequency</source>
        <translation>le canal n&apos;a pas de fréquence</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="36"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une fréquence</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="38"/>
        <source>%1 MHz is not a frequency of the group&apos;s plan (%2)</source>
        <translation>%1 MHz n&apos;est pas une fréquence du plan du groupe (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="39"/>
        <source>%1–%2 MHz every %3 kHz</source>
        <translation>%1–%2 MHz par pas de %3 kHz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="41"/>
        <source>the band has no channel; the radio needs at least one</source>
        <translation>la bande n&apos;a aucun canal&#xa0;; le poste en exige au moins un</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="43"/>
        <source>no group of the band is valid; the radio needs at least one</source>
        <translation>aucun groupe de la bande n&apos;est valide&#xa0;; le poste en exige au moins un</translation>
    </message>
</context>
<context>
    <name>RadioWriteRow</name>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="13"/>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="15"/>
        <source>connecting</source>
        <translation>connexion</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="17"/>
        <source>writing</source>
        <translation>écriture</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="19"/>
        <source>verifying</source>
        <translation>vérification</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="21"/>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="23"/>
        <source>Connect the next radio</source>
        <translation>Branchez le poste suivant</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="34"/>
        <source>written</source>
        <translation>écrit</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="36"/>
        <source>written, verified</source>
        <translation>écrit, vérifié</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="38"/>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="40"/>
        <source>wrong model</source>
        <translation>mauvais modèle</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="42"/>
        <source>incompatible firmware</source>
        <translation>micrologiciel incompatible</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="44"/>
        <source>port cannot be opened</source>
        <translation>impossible d&apos;ouvrir le port</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="46"/>
        <source>cable lost: write it again</source>
        <translation>câble perdu&#xa0;: recommencez l&apos;écriture</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="48"/>
        <source>stopped answering: write it again</source>
        <translation>ne répond plus&#xa0;: recommencez l&apos;écriture</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="50"/>
        <source>verify mismatch: write it again</source>
        <translation>écart à la vérification&#xa0;: recommencez l&apos;écriture</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="52"/>
        <source>written, not verified</source>
        <translation>écrit, non vérifié</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="54"/>
        <source>stopped: write it again</source>
        <translation>arrêté&#xa0;: recommencez l&apos;écriture</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="71"/>
        <source>  (%1 written, %2 failed on this port)</source>
        <translation>  (sur ce port&#xa0;: écrits %1, échecs %2)</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="80"/>
        <source>%1 radio written, %2 failed</source>
        <translation>%1 poste écrit, %2 en échec</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="81"/>
        <source>%1 radios written, %2 failed</source>
        <translation>%1 postes écrits, %2 en échec</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="85"/>
        <source>, 1 stopped part-way: write it again</source>
        <translation>, 1 interrompu en cours de route&#xa0;: recommencez son écriture</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="86"/>
        <source>, %1 stopped part-way: write them again</source>
        <translation>, %1 interrompus en cours de route&#xa0;: recommencez leur écriture</translation>
    </message>
</context>
<context>
    <name>ReadCompletion</name>
    <message>
        <location filename="../src/core/radio/image/readcompletion.cpp" line="30"/>
        <source>Read from Radio</source>
        <translation>Lire le poste</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="18"/>
        <source>usage: qj6150-cli report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
  PDF is made by the desktop program (File &gt; Export PDF) or by printing the HTML.
  A pair whose .fre is missing or short is refused unless --allow-missing-channels
  is given.</source>
        <translation>utilisation&#xa0;: qj6150-cli report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
  PDF&#xa0;: par le programme de bureau (Fichier &gt; Exporter en PDF) ou en imprimant le HTML.
  Une paire dont le .fre est absent ou trop court est refusée sauf si
  --allow-missing-channels est donné.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="49"/>
        <source>not reported: the channel file of %1 is not whole</source>
        <translation>aucun rapport&#xa0;: le fichier de canaux de %1 est incomplet</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="50"/>
        <source>--allow-missing-channels reports it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels en fait le rapport en prenant les canaux manquants dans les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="26"/>
        <source>Printing is not available: the print module is missing.</source>
        <translation>Impression impossible&#xa0;: le module d&apos;impression est absent.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="33"/>
        <source>No printer can be used on this computer. Use File → Export PDF... and print the PDF.</source>
        <translation>Aucune imprimante n&apos;est utilisable sur cet ordinateur. Utilisez Fichier → Exporter en PDF... et imprimez le PDF.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="40"/>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="44"/>
        <source>The report was exported as PDF.</source>
        <translation>Le rapport a été exporté en PDF.</translation>
    </message>
</context>
<context>
    <name>ReportContent</name>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="49"/>
        <source>QJ6150 configuration</source>
        <translation>Configuration QJ6150</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="50"/>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="51"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="52"/>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="53"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="54"/>
        <source>Tone</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="55"/>
        <source>channels</source>
        <translation>canaux</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="56"/>
        <source>Set</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="57"/>
        <source>Tones [Hz × ms]</source>
        <translation>Tons [Hz × ms]</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="58"/>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="59"/>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="60"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="22"/>
        <source>usage: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</source>
        <translation>utilisation&#xa0;: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="40"/>
        <source>cannot compare %1: its channel file is not whole
</source>
        <translation>impossible de comparer %1&#xa0;: son fichier de canaux est incomplet
</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="84"/>
        <source>usage: qj6150-cli backups</source>
        <translation>utilisation&#xa0;: qj6150-cli backups</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="88"/>
        <source>cannot read the backups folder </source>
        <translation>impossible de lire le dossier des sauvegardes </translation>
    </message>
</context>
<context>
    <name>SafetyMessages</name>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="12"/>
        <source>This group is full. Clear one of its channels before adding another.</source>
        <translation>Ce groupe est plein. Effacez l&apos;un de ses canaux avant d&apos;en ajouter un autre.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="14"/>
        <source>Stop the transfer?</source>
        <translation>Arrêter le transfert&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="15"/>
        <source>The read was stopped. Nothing has been changed.</source>
        <translation>La lecture a été arrêtée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="16"/>
        <source>The write was stopped. The radio may now hold a partly written configuration: write it again.</source>
        <translation>L&apos;écriture a été arrêtée. Le poste contient peut-être une configuration partiellement écrite&#xa0;: recommencez l&apos;écriture.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="19"/>
        <source>The write is done; the check that reads the radio back was stopped, so what the radio holds was not verified.</source>
        <translation>L&apos;écriture est terminée&#xa0;; la relecture de contrôle du poste a été arrêtée, son contenu n&apos;a donc pas été vérifié.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="13"/>
        <source>%1 is not present on this computer.</source>
        <translation>%1 n&apos;existe pas sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="15"/>
        <source>%1: permission denied. The user must be a member of the group &quot;%2&quot; that owns the device (log in again after joining it).</source>
        <translation>%1&#xa0;: accès refusé. L&apos;utilisateur doit être membre du groupe «&#xa0;%2&#xa0;», propriétaire du périphérique (reconnectez-vous après l&apos;avoir rejoint).</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="17"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 est utilisé par un autre programme.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="18"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="20"/>
        <source>%1 stopped working: the device was removed or disconnected.</source>
        <translation>%1 ne fonctionne plus&#xa0;: le périphérique a été retiré ou déconnecté.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="21"/>
        <source>%1: reading from the device failed.</source>
        <translation>%1&#xa0;: la lecture depuis le périphérique a échoué.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="22"/>
        <source>%1: writing to the device failed.</source>
        <translation>%1&#xa0;: l&apos;écriture vers le périphérique a échoué.</translation>
    </message>
</context>
<context>
    <name>ToneDesignerWindow</name>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="47"/>
        <source>No sound output: the roger beep plays silently.</source>
        <translation>Pas de sortie son&#xa0;: le bip de fin est joué en silence.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="50"/>
        <source>Roger beep %1 is off: %2 channels no longer use it.</source>
        <translation>Bip de fin %1 désactivé&#xa0;: %2 canaux ne l&apos;utilisent plus.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="52"/>
        <source>Roger beep %1 is off: %2 channels and the public channel no longer use it.</source>
        <translation>Bip de fin %1 désactivé&#xa0;: %2 canaux et le canal public ne l&apos;utilisent plus.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="55"/>
        <source>Roger beep %1 is off: the public channel no longer uses it.</source>
        <translation>Bip de fin %1 désactivé&#xa0;: le canal public ne l&apos;utilise plus.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="110"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ToneTexts</name>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="14"/>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Bip de fin</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="15"/>
        <source>Roger Beep</source>
        <translation>Bip de fin</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="16"/>
        <source>RB Tone</source>
        <translation>Bip</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="17"/>
        <source>Recycle Times</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="18"/>
        <source>Inter Time[ms]</source>
        <translation>Intervalle[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="19"/>
        <source>Frequency[Hz]</source>
        <translation>Fréquence[Hz]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="20"/>
        <source>Tone Long[ms]</source>
        <translation>Durée[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="21"/>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="22"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="23"/>
        <source>First Tone</source>
        <translation>Ton 1</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="24"/>
        <source>Second Tone</source>
        <translation>Ton 2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="25"/>
        <source>Third Tone</source>
        <translation>Ton 3</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="26"/>
        <source>Fourth Tone</source>
        <translation>Ton 4</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="27"/>
        <source>Fifth Tone</source>
        <translation>Ton 5</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="28"/>
        <source>Sixth Tone</source>
        <translation>Ton 6</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="29"/>
        <source>Seventh Tone</source>
        <translation>Ton 7</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="30"/>
        <source>Eighth Tone</source>
        <translation>Ton 8</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="31"/>
        <source>Ninth Tone</source>
        <translation>Ton 9</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="32"/>
        <source>Tenth Tone</source>
        <translation>Ton 10</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="33"/>
        <source>Eleventh Tone</source>
        <translation>Ton 11</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="34"/>
        <source>Twelfth Tone</source>
        <translation>Ton 12</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="35"/>
        <source>Thirteenth Tone</source>
        <translation>Ton 13</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="36"/>
        <source>Fourteenth Tone</source>
        <translation>Ton 14</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="37"/>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="38"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <location filename="../src/core/transfer/transfercommands.cpp" line="22"/>
        <source>The backup of this transfer could not be written: %1</source>
        <translation>La sauvegarde de ce transfert n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TransferSafety</name>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="38"/>
        <source>radio: %1, file: %2</source>
        <translation>poste&#xa0;: %1, fichier&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="51"/>
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="56"/>
        <source>The radio was verified: it holds what was written.</source>
        <translation>Le poste a été vérifié&#xa0;: il contient ce qui a été écrit.</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="62"/>
        <source>The radio does not hold what was written. Write it again.</source>
        <translation>Le poste ne contient pas ce qui a été écrit. Recommencez l&apos;écriture.</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="68"/>
        <source>The write is done, but the radio could not be read back to verify it.</source>
        <translation>L&apos;écriture est terminée, mais le poste n&apos;a pas pu être relu pour la vérifier.</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="23"/>
        <source>Firmware version is</source>
        <translation>Version du micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="24"/>
        <source>programming software is</source>
        <translation>Version du logiciel de programmation&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="26"/>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Version incompatible. Cela peut provoquer des erreurs inconnues. Lancer la version correspondante du logiciel&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="29"/>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>Impossible de lancer le logiciel&#xa0;: cette version n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="30"/>
        <source>DataFile version is</source>
        <translation>Version du fichier de données&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="31"/>
        <source>Unknown version Of DataFile!</source>
        <translation>Version du fichier de données inconnue&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="9"/>
        <source>OFF</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="10"/>
        <source>ON</source>
        <translation>Marche</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="23"/>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="24"/>
        <source>Mid</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="25"/>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="40"/>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="46"/>
        <source>(not saved)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="58"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>WeatherCaptions</name>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="11"/>
        <source>Weather Channel</source>
        <translation>Canal météo</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="17"/>
        <source>Current Weather Channel</source>
        <translation>Canal météo actuel</translation>
    </message>
</context>
<context>
    <name>WeatherChannelWindow</name>
    <message>
        <location filename="../src/gui/editors/weatherchannelwindow.cpp" line="202"/>
        <source>Weather Channel %1</source>
        <translation>Canal météo %1</translation>
    </message>
</context>
<context>
    <name>WriteCheck</name>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="16"/>
        <source>The configuration breaks a rule of the radio; it was not written.</source>
        <translation>La configuration enfreint une règle du poste&#xa0;; elle n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="17"/>
        <source>The configuration breaks the radio&apos;s rules in %1 places; it was not written.</source>
        <translation>La configuration enfreint les règles du poste à %1 endroits&#xa0;; elle n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="20"/>
        <source>Write it anyway? The radio may refuse these values or work wrongly with them, and what it does with them is not known. Write anyway only if you know the radio takes them.</source>
        <translation>L&apos;écrire quand même&#xa0;? Le poste peut refuser ces valeurs ou mal fonctionner avec elles, et l&apos;on ne sait pas ce qu&apos;il en fera. N&apos;écrivez quand même que si vous savez que le poste les accepte.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="23"/>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
</context>
</TS>
