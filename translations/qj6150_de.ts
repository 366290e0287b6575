<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="23"/>
        <source>About QJ6150</source>
        <translation>Über QJ6150</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="39"/>
        <source>QJ_6150 RADIO PROGRAMMING SOFTWARE</source>
        <translation>QJ_6150 PROGRAMMIERSOFTWARE</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="42"/>
        <source>This program reads, edits and writes the configuration of the QJ6150 radio. Check your data before writing it to the radio, and observe the radio regulations of your country when you transmit.</source>
        <translation>Dieses Programm liest, bearbeitet und schreibt die Konfiguration des Funkgeräts QJ6150. Prüfen Sie Ihre Daten, bevor Sie sie ins Funkgerät schreiben, und beachten Sie beim Senden die Funkvorschriften Ihres Landes.</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="52"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="59"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="81"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="90"/>
        <source>System information is not available at this time.</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="15"/>
        <source>Open Backup</source>
        <translation>Sicherung öffnen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="16"/>
        <source>Backups are kept in %1</source>
        <translation>Sicherungen liegen in %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="17"/>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="18"/>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="19"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="20"/>
        <source>Channels in use</source>
        <translation>Belegte Kanäle</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="21"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="22"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="30"/>
        <source>read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="32"/>
        <source>write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="34"/>
        <source>verify</source>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>ChannelCaptions</name>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="12"/>
        <source>Channel Information</source>
        <translation>Kanalinformation</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="13"/>
        <source>Select CB/HF</source>
        <translation>CB/HF wählen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="14"/>
        <source>Band</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="15"/>
        <source>Work Group</source>
        <translation>Akt. Gruppe</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="16"/>
        <source>CH No.</source>
        <translation>CH-Nr.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="17"/>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="18"/>
        <source>Group Valid</source>
        <translation>Gruppe gültig</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="19"/>
        <source>Work CHX</source>
        <translation>Akt. Kanal</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="20"/>
        <source>W/N</source>
        <translation>W/N</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="21"/>
        <source>Narrow</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="22"/>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="23"/>
        <source>REP</source>
        <translation>REP</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="24"/>
        <source>Public</source>
        <translation>Öffentlich</translation>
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
        <translation>Tontyp</translation>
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
        <translation>Roger-Beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="31"/>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="32"/>
        <source>More Information -- CH </source>
        <translation>Weitere Infos -- CH </translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <location filename="../src/core/exchange/channelcsv.cpp" line="153"/>
        <source>Import Channels</source>
        <translation>Kanäle importieren</translation>
    </message>
</context>
<context>
    <name>ChannelCsvCommands</name>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="23"/>
        <source>Channel list</source>
        <translation>Kanalliste</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="27"/>
        <source>CHIRP CSV</source>
        <translation>CHIRP-CSV</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="28"/>
        <source>The channel list was not imported: the file has errors. Nothing was changed.</source>
        <translation>Die Kanalliste wurde nicht importiert: Die Datei enthält Fehler. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="31"/>
        <source>The channel list was imported.</source>
        <translation>Die Kanalliste wurde importiert.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="33"/>
        <source>The channel list holds the channels already stored: nothing changed.</source>
        <translation>Die Kanalliste enthält die bereits gespeicherten Kanäle: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="35"/>
        <source>The channel list was exported.</source>
        <translation>Die Kanalliste wurde exportiert.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="37"/>
        <source>The channel lists were exported, one file per group.</source>
        <translation>Die Kanallisten wurden exportiert, eine Datei je Gruppe.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="39"/>
        <source>No group holds a channel: nothing was exported.</source>
        <translation>Keine Gruppe enthält einen Kanal: Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="41"/>
        <source>Written before the error (complete): %1</source>
        <translation>Vor dem Fehler geschrieben (vollständig): %1</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="44"/>
        <source>The channel list does not name %1 channels now stored (%2). Remove them?</source>
        <translation>Die Kanalliste enthält %1 der jetzt gespeicherten Kanäle nicht (%2). Sollen sie entfernt werden?</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="47"/>
        <source>Remove them: the groups hold the list&apos;s channels only. Keep them: they stay beside the list&apos;s channels.</source>
        <translation>Entfernen: Die Gruppen enthalten nur noch die Kanäle der Liste. Behalten: Sie bleiben neben den Kanälen der Liste erhalten.</translation>
    </message>
</context>
<context>
    <name>ChannelListModel</name>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="25"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="26"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="27"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ChannelListRows</name>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="29"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>„%1“ ist keine Frequenz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="30"/>
        <source>%1 MHz is outside the group&apos;s frequency plan</source>
        <translation>%1 MHz liegt außerhalb des Frequenzplans der Gruppe</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="31"/>
        <source>&quot;%1&quot; is not in the list</source>
        <translation>„%1“ steht nicht in der Liste</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="32"/>
        <source>the list has %1 columns only</source>
        <translation>die Liste hat nur %1 Spalten</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="33"/>
        <source>the row has no frequency column</source>
        <translation>die Zeile hat keine Frequenzspalte</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="34"/>
        <source>group %1 ends at channel %2</source>
        <translation>Gruppe %1 endet bei Kanal %2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="41"/>
        <source>Row %1, column %2: %3.</source>
        <translation>Zeile %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="45"/>
        <source>Nothing was pasted.</source>
        <translation>Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="109"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="111"/>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="115"/>
        <source>Roger</source>
        <translation>Roger</translation>
    </message>
</context>
<context>
    <name>ChannelListWindow</name>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="28"/>
        <source>Channel List</source>
        <translation>Kanalliste</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="29"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="30"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="31"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="32"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="33"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ChannelRowsStepName</name>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="98"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>ChannelStepNames</name>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="22"/>
        <source>%1 of %2 CH %3</source>
        <translation>%1 von %2 CH %3</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="29"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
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
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="47"/>
        <source>%1: a data file&apos;s name must end in .dat</source>
        <translation>%1: der Name einer Datendatei muss auf .dat enden</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="77"/>
        <source>%1 would write over %2: choose another output</source>
        <translation>%1 würde %2 überschreiben: Wählen Sie eine andere Ausgabe</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="134"/>
        <source>standard output could not be written: </source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: </translation>
    </message>
</context>
<context>
    <name>CliContext</name>
    <message>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="59"/>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="63"/>
        <source>note: </source>
        <translation>Hinweis: </translation>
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
        <translation>Aufruf: qj6150-cli &lt;command&gt; [options]
  dump FILE.dat                  gibt eine Datendatei als JSON-Text aus; jedes Byte
                                 des Dateipaars bleibt erhalten (siehe
                                 docs/configuration-json.md)
  load FILE.json -o FILE.dat     das Dateipaar, das ein JSON-Text beschreibt; bei einem
                                 Fehler wird nichts geschrieben, und die Meldung nennt
                                 den JSON-Pfad (Exit-Status 1)
  new -o FILE.dat [--band 0|1]   speichert die Standardkonfiguration
  pack FILE.dat -o IMAGE.bin     das Speicherabbild des Funkgeräts zu einer Datendatei
                                 (-o - schreibt es auf die Standardausgabe)
  unpack IMAGE.bin -o FILE.dat [--base BASE.dat]
                                 ein Speicherabbild des Funkgeräts als Datendatei
  read (--port COMn | --device PATH | --demo-radio) -o FILE.dat
       [--image IMAGE.bin] [--no-backup]
                                 liest das Funkgerät in eine Datendatei
  write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify]
        [--no-backup] [--allow-missing-channels] [--force]
                                 schreibt eine Datendatei ins Funkgerät; --verify liest
                                 es zurück und vergleicht (Exit-Status 1 bei einer
                                 Abweichung); ein Dateipaar, dessen .fre fehlt oder zu
                                 kurz ist, wird abgelehnt, außer mit
                                 --allow-missing-channels
  write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]
        [--repeat] [--no-backup]
                                 schreibt alle Funkgeräte gleichzeitig, eine Zeile je
                                 Funkgerät und eine Zusammenfassung; Exit-Status 1, wenn
                                 eines fehlschlug. --repeat: nach jedem Funkgerät das
                                 nächste, das am selben Port angeschlossen wird (der Port
                                 muss zwischen zwei Funkgeräten verstummen); Enter beendet
  diff A.dat B.dat [--all]       die Unterschiede zweier Datendateien (jede darf ein
                                 JSON-Text sein, .json); Exit-Status 0 bei Gleichheit,
                                 1 bei Unterschieden, 2 bei einem Aufruf- oder
                                 Dateifehler, eine fehlende oder zu kurze .fre
                                 eingeschlossen (--all: auch Felder nur der Datei)
  backups                        die automatischen Sicherungen der Übertragungen,
                                 neueste zuerst
  report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
                                 der druckbare Bericht einer Datendatei als HTML
  export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp]
         [--allow-missing-channels]
                                 die Kanäle als CSV (chirp: eine Gruppe); Zellen, die
                                 eine Tabellenkalkulation auswerten würde, erhalten ein
                                 vorangestelltes &apos;
                                 report und export lehnen ein Dateipaar, dessen .fre
                                 fehlt oder zu kurz ist, ab (Exit-Status 2), außer mit
                                 --allow-missing-channels
  import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]
         [--merge]
                                 eine CSV-Kanalliste, angewendet und als OUT.dat
                                 gespeichert; bei einem Fehler wird nichts geschrieben
                                 (Exit-Status 1); --merge behält die Kanäle, die die
                                 Liste nicht nennt
  --demo-radio (read, write)     startet das eingebaute Demo-Funkgerät als COM200
  --demo-radios N (write)        startet N Demo-Funkgeräte ab COM200 aufwärts (alle
                                 gleichzeitig beschrieben, sofern keine Ports genannt
                                 sind); bei write mit einer der beiden Optionen:
                                 --demo-paced mit der Geschwindigkeit eines echten
                                 Kabels; --demo-fault
                                 COMn=silent|stop:N|model|firmware|drop|cable|swap:N
  --language CODE                die Sprache der Meldungen: en, zh_CN, de, pl,
                                 it, fr, es oder nl (sonst die gespeicherte, sonst LANG)
  --verbose                      gibt auch die Zeilen des Protokolls auf stderr aus
  --help                         dieser Text

Datendateien heißen NAME.dat; die Kanäle liegen daneben in NAME.fre.
Kein Befehl schreibt auf eine Datei, die er liest (seine .dat, .fre, Abbild oder CSV,
unter jedem Namen und über jeden Link): Eine solche Ausgabe ist ein Aufruffehler, und
es wird nichts geschrieben.
read und write legen von jeder Übertragung eine Sicherung in
~/.local/share/QJ6150/backups an (unter Windows %LOCALAPPDATA%\QJ6150\backups).
Meldungen gehen nach stderr; was das Programm protokolliert, steht im Tagesprotokoll
(--verbose zeigt es). Exit-Status: 0 Erfolg, 1 Fehlschlag, 2 Aufruffehler oder eine
Ausgabe, die nicht geschrieben werden konnte; ein Lesen oder Schreiben, das durch
Strg+C, SIGTERM oder SIGHUP gestoppt wurde, gibt aus, was jedes Funkgerät enthält,
und endet mit 130, 143 oder 129.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="133"/>
        <source>--language: &apos;%1&apos; is not one of %2</source>
        <translation>--language: „%1“ ist keiner der Codes %2</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="183"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="19"/>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="20"/>
        <source>This configuration against %1</source>
        <translation>Diese Konfiguration im Vergleich mit %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="21"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="22"/>
        <source>Where</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="23"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="24"/>
        <source>This file</source>
        <translation>Diese Datei</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="25"/>
        <source>Other file</source>
        <translation>Andere Datei</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="26"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ConfigurationDiff</name>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="101"/>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="102"/>
        <source>absent</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="103"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="104"/>
        <source>InUse</source>
        <translation>In Gebrauch</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="105"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="268"/>
        <source>DataVersion</source>
        <translation>Datenversion</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="270"/>
        <source>ModelText</source>
        <translation>Modelltext</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="272"/>
        <source>ModelCode</source>
        <translation>Modellcode</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="274"/>
        <source>BandFlag</source>
        <translation>Bandkennung</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="276"/>
        <source>CreationDate</source>
        <translation>Erstelldatum</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="278"/>
        <source>SoftwareVersion</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="280"/>
        <source>ModelText2</source>
        <translation>Modelltext2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="282"/>
        <source>BandFlag2</source>
        <translation>Bandkennung2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="284"/>
        <source>LetterCode</source>
        <translation>Buchstabencode</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="288"/>
        <source>CurrentGroup</source>
        <translation>Aktuelle Gruppe</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="292"/>
        <source>CurrentChannel</source>
        <translation>Aktueller Kanal</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="297"/>
        <source>Word </source>
        <translation>Wort </translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="309"/>
        <source>ExtraSwitch</source>
        <translation>Zusatzschalter</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="324"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="325"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="326"/>
        <source>Option Features</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="327"/>
        <source>Roger-beep sets</source>
        <translation>Roger-Beep-Tonfolgen</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="328"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="351"/>
        <source>The configurations are identical.</source>
        <translation>Die Konfigurationen sind identisch.</translation>
    </message>
</context>
<context>
    <name>ConfigurationJson</name>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="126"/>
        <source>%1: the key is given twice (lines %2 and %3)</source>
        <translation>%1: der Schlüssel kommt zweimal vor (Zeilen %2 und %3)</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="151"/>
        <source>expected a list, found %1</source>
        <translation>erwartet: eine Liste, gefunden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="155"/>
        <source>%1 channels; a configuration holds at most %2</source>
        <translation>%1 Kanäle; eine Konfiguration enthält höchstens %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="168"/>
        <source>band %1 group %2 already holds %3 channels, as many as a group can</source>
        <translation>Band %1, Gruppe %2 enthält bereits %3 Kanäle, so viele, wie eine Gruppe fassen kann</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="187"/>
        <source>expected the bytes as pairs of hex digits</source>
        <translation>erwartet: die Bytes als Paare von Hexadezimalziffern</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="189"/>
        <source>%1 bytes; a text keeps at most %2</source>
        <translation>%1 Bytes; ein Text nimmt höchstens %2 auf</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="200"/>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>kein JSON: Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="215"/>
        <source>larger than %1 bytes: not a configuration</source>
        <translation>größer als %1 Bytes: keine Konfiguration</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="243"/>
        <source>this program reads version %1 only</source>
        <translation>dieses Programm liest nur Version %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="43"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="62"/>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="64"/>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="66"/>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="68"/>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="70"/>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="74"/>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="85"/>
        <source>expected a list of %1, found %2</source>
        <translation>erwartet: eine Liste mit %1 Elementen, gefunden: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="90"/>
        <source>expected %1 elements, found %2</source>
        <translation>erwartet: %1 Elemente, gefunden: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="102"/>
        <source>expected a whole number, found %1</source>
        <translation>erwartet: eine ganze Zahl, gefunden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="106"/>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="108"/>
        <source>%1 is outside %2..%3</source>
        <translation>%1 liegt außerhalb von %2..%3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="120"/>
        <source>expected a text, found %1</source>
        <translation>erwartet: ein Text, gefunden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="124"/>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>„%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="128"/>
        <source>&apos;%1&apos; is not a single-byte character (U+0000..U+00FF)</source>
        <translation>„%1“ ist kein Ein-Byte-Zeichen (U+0000..U+00FF)</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="165"/>
        <source>expected a number or &quot;0x&quot; and 16 hex digits, found %1</source>
        <translation>erwartet: eine Zahl oder „0x“ und 16 Hexadezimalziffern, gefunden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="378"/>
        <source>expected an object, found %1</source>
        <translation>erwartet: ein Objekt, gefunden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="382"/>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="386"/>
        <source>not a known key</source>
        <translation>kein bekannter Schlüssel</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="402"/>
        <source>&quot;%1&quot; is not a data version such as &quot;%2&quot;</source>
        <translation>„%1“ ist keine Datenversion wie „%2“</translation>
    </message>
</context>
<context>
    <name>ConfigurationText</name>
    <message>
        <location filename="../src/core/rules/checks/configurationtext.cpp" line="17"/>
        <source>%1; kept as stored</source>
        <translation>%1; wie gespeichert beibehalten</translation>
    </message>
</context>
<context>
    <name>ConfigurationTextCommands</name>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="23"/>
        <source>Configuration text</source>
        <translation>Konfigurationstext</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="24"/>
        <source>The configuration text was not imported. Nothing was changed.</source>
        <translation>Der Konfigurationstext wurde nicht importiert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="27"/>
        <source>The configuration was exported as text.</source>
        <translation>Die Konfiguration wurde als Text exportiert.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="28"/>
        <source>Import Configuration from Text</source>
        <translation>Konfiguration aus Text importieren</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="30"/>
        <source>The configuration text was imported. Values the windows do not offer were kept as written; the radio may not take them.</source>
        <translation>Der Konfigurationstext wurde importiert. Werte, die die Fenster nicht anbieten, wurden wie geschrieben übernommen; das Funkgerät nimmt sie möglicherweise nicht an.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="33"/>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>ConsolePrompts</name>
    <message>
        <location filename="../src/programs/qj6150-cli/consoleprompts.cpp" line="35"/>
        <source>Incompatible version: the command line does not start another release.</source>
        <translation>Inkompatible Version: Die Befehlszeile startet keine andere Programmversion.</translation>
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
        <translation>Aufruf: qj6150-cli export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp] [--allow-missing-channels]
  chirp-Dateien enthalten eine Gruppe: --group ist nötig (das Band folgt aus dem Namen)
  ein Dateipaar, dessen .fre fehlt oder zu kurz ist, wird abgelehnt, außer mit
  --allow-missing-channels</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="31"/>
        <source>usage: qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME] [--merge]
  the layout is told by the file&apos;s heading (chirp when it starts with Location)
  unless --format is given
  --band and --group choose the group of a chirp file; qj files name their groups
  a group the file names holds the file&apos;s channels only, unless --merge keeps the
  channels the file does not name</source>
        <translation>Aufruf: qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME] [--merge]
  der Aufbau ergibt sich aus der Kopfzeile der Datei (chirp, wenn sie mit Location
  beginnt), außer --format ist angegeben
  --band und --group wählen die Gruppe einer chirp-Datei; qj-Dateien nennen ihre Gruppen
  eine Gruppe, die die Datei nennt, enthält nur die Kanäle der Datei, außer --merge
  behält die Kanäle, die die Datei nicht nennt</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="68"/>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="114"/>
        <source>unknown group &apos;%1&apos;</source>
        <translation>unbekannte Gruppe „%1“</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="82"/>
        <source>unknown format &apos;%1&apos; (qj or chirp)</source>
        <translation>unbekanntes Format „%1“ (qj oder chirp)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="92"/>
        <source>unknown band &apos;%1&apos; (CB or HF)</source>
        <translation>unbekanntes Band „%1“ (CB oder HF)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="130"/>
        <source>the file is in the chirp layout (its first heading is Location), which holds one group: give --group</source>
        <translation>die Datei hat den chirp-Aufbau (ihre erste Spaltenüberschrift ist Location), der eine Gruppe enthält: Geben Sie --group an</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="134"/>
        <source>a chirp file holds one group: give --group</source>
        <translation>eine chirp-Datei enthält eine Gruppe: Geben Sie --group an</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="138"/>
        <source>--band and --group are for chirp files</source>
        <translation>--band und --group gelten nur für chirp-Dateien</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="156"/>
        <source>--merge is for import</source>
        <translation>--merge gilt nur für import</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="167"/>
        <source>%1: the output&apos;s name must end in .csv</source>
        <translation>%1: der Name der Ausgabe muss auf .csv enden</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="184"/>
        <source>not exported: the channel file of %1 is not whole</source>
        <translation>nicht exportiert: Die Kanaldatei von %1 ist unvollständig</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="185"/>
        <source>--allow-missing-channels exports it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels exportiert das Dateipaar trotzdem und nimmt die fehlenden Kanäle aus den Standardwerten</translation>
    </message>
</context>
<context>
    <name>CsvHeadings</name>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="16"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="17"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="18"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="19"/>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="20"/>
        <source>ToneType</source>
        <translation>Tonart</translation>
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
        <translation>Ablage</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="24"/>
        <source>Public</source>
        <translation>Öffentlich</translation>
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
        <translation>Roger</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="28"/>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
</context>
<context>
    <name>CsvMessages</name>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="12"/>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="13"/>
        <source>line %1, column %2 (%3): %4</source>
        <translation>Zeile %1, Spalte %2 (%3): %4</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="14"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="15"/>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="16"/>
        <source>the file is not UTF-8 text: save it from the spreadsheet as &quot;CSV UTF-8&quot; (or as Unicode text, which keeps its byte-order mark) and import it again</source>
        <translation>die Datei ist kein UTF-8-Text: Speichern Sie sie in der Tabellenkalkulation als „CSV UTF-8“ (oder als Unicode-Text, der seine Byte-Order-Markierung behält) und importieren Sie sie erneut</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="19"/>
        <source>the file has more than %1 lines</source>
        <translation>die Datei hat mehr als %1 Zeilen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="20"/>
        <source>a line has more than %1 columns</source>
        <translation>eine Zeile hat mehr als %1 Spalten</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="21"/>
        <source>a quoted value is not closed</source>
        <translation>ein Wert in Anführungszeichen ist nicht abgeschlossen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="22"/>
        <source>text follows a closing quote</source>
        <translation>auf ein schließendes Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="23"/>
        <source>the file has no heading line</source>
        <translation>die Datei hat keine Kopfzeile</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="24"/>
        <source>the column %1 appears twice</source>
        <translation>die Spalte %1 kommt zweimal vor</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="25"/>
        <source>the column %1 is missing</source>
        <translation>die Spalte %1 fehlt</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="26"/>
        <source>more values than headings</source>
        <translation>mehr Werte als Spaltenüberschriften</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="27"/>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="28"/>
        <source>&quot;%1&quot; is not a %2 value (%3)</source>
        <translation>„%1“ ist kein gültiger Wert für %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="29"/>
        <source>channel %1 is outside group %2 (1..%3)</source>
        <translation>Kanal %1 liegt außerhalb der Gruppe %2 (1..%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="30"/>
        <source>&quot;%1&quot; is not a frequency in MHz</source>
        <translation>„%1“ ist keine Frequenz in MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="31"/>
        <source>%1 MHz is outside the plan of group %2 (%3)</source>
        <translation>%1 MHz liegt außerhalb des Frequenzplans der Gruppe %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="32"/>
        <source>channel %1 of group %2 appears again (first on line %3)</source>
        <translation>Kanal %1 der Gruppe %2 kommt erneut vor (zuerst in Zeile %3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="33"/>
        <source>roger-beep tone set %1 is not in use</source>
        <translation>Roger-Beep-Tonfolge %1 ist nicht in Gebrauch</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="34"/>
        <source>DCS polarity %1 is not supported (only N)</source>
        <translation>DCS-Polarität %1 wird nicht unterstützt (nur N)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="35"/>
        <source>this format holds one group: choose the band and the group</source>
        <translation>dieses Format enthält eine Gruppe: Wählen Sie das Band und die Gruppe</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="36"/>
        <source>group %1 would have no channel numbered 40 or less, and no other group of the band has one</source>
        <translation>Gruppe %1 hätte keinen Kanal mit einer Nummer bis 40, und keine andere Gruppe des Bandes hat einen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="39"/>
        <source>unknown column &quot;%1&quot; ignored</source>
        <translation>unbekannte Spalte „%1“ ignoriert</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="40"/>
        <source>%1 MHz is not on the channel raster: %2 MHz taken</source>
        <translation>%1 MHz liegt nicht im Kanalraster: %2 MHz übernommen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="41"/>
        <source>group %1 has no channel numbered 40 or less now and is switched off</source>
        <translation>Gruppe %1 hat jetzt keinen Kanal mit einer Nummer bis 40 mehr und wird ausgeschaltet</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="42"/>
        <source>%1: %2 added, %3 changed, %4 left as they were, %5 removed</source>
        <translation>%1: %2 hinzugefügt, %3 geändert, %4 unverändert, %5 entfernt</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="43"/>
        <source>&quot;%1&quot; is not a channel number</source>
        <translation>„%1“ ist keine Kanalnummer</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="44"/>
        <source>Location %1 appears again (first on line %2)</source>
        <translation>Location %1 kommt erneut vor (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="45"/>
        <source>group %1 holds %2 channels and the file has %3 rows: this is the first that does not fit</source>
        <translation>Gruppe %1 fasst %2 Kanäle und die Datei hat %3 Zeilen: Dies ist die erste, die nicht hineinpasst</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="49"/>
        <source>the Locations start at 0: every row moves up by one (Location 0 is channel 1)</source>
        <translation>die Locations beginnen bei 0: Jede Zeile wird um eins hochgezählt (Location 0 ist Kanal 1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="51"/>
        <source>Location %1 is outside group %2 (1..%3): channel %4 taken</source>
        <translation>Location %1 liegt außerhalb der Gruppe %2 (1..%3): Kanal %4 übernommen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="52"/>
        <source>columns the radio has no field for were ignored: %1</source>
        <translation>Spalten, für die das Funkgerät kein Feld hat, wurden ignoriert: %1</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="53"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (lines %1)</source>
        <translation>Tone sendet den Ton nur; der Tonsquelch des Funkgeräts erwartet ihn auch beim Empfang (Zeilen %1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="55"/>
        <source>Duplex &quot;%1&quot; is not something the radio holds (empty, + or -)</source>
        <translation>Duplex „%1“ kann das Funkgerät nicht speichern (leer, + oder -)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="56"/>
        <source>an offset of %1 MHz does not match the radio&apos;s repeater shift of %2 MHz</source>
        <translation>ein Offset von %1 MHz passt nicht zur Relaisablage des Funkgeräts von %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="58"/>
        <source>the radio has no tone mode %1 (empty, Tone, TSQL, DTCS or Cross)</source>
        <translation>das Funkgerät hat keinen Tonmodus %1 (leer, Tone, TSQL, DTCS oder Cross)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="59"/>
        <source>the radio cannot hold Cross mode &quot;%1&quot;: it sends and listens for one tone or one code (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; or DTCS-&gt;)</source>
        <translation>das Funkgerät kann den Cross-Modus „%1“ nicht speichern: Es sendet und empfängt mit einem einzigen Ton oder Code (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; oder DTCS-&gt;)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="62"/>
        <source>sends %1 Hz and listens for %2 Hz: the radio uses one tone both ways</source>
        <translation>sendet %1 Hz und erwartet beim Empfang %2 Hz: Das Funkgerät verwendet einen Ton für beide Richtungen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="64"/>
        <source>sends code %1 and listens for code %2: the radio uses one code both ways</source>
        <translation>sendet Code %1 und erwartet beim Empfang Code %2: Das Funkgerät verwendet einen Code für beide Richtungen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="66"/>
        <source>&quot;%1&quot; is not a Power value (Low, Mid, Med, Medium, High, or watts such as 4.0W)</source>
        <translation>„%1“ ist kein gültiger Power-Wert (Low, Mid, Med, Medium, High oder Watt wie 4.0W)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="68"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (line %1)</source>
        <translation>Tone sendet den Ton nur; der Tonsquelch des Funkgeräts erwartet ihn auch beim Empfang (Zeile %1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="70"/>
        <source>&quot;%1&quot; is not a CTCSS tone in Hz (%2 … %3)</source>
        <translation>„%1“ ist kein CTCSS-Ton in Hz (%2 … %3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="71"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 CTCSS tones (%3 … %4 Hz); the nearest is %5 Hz</source>
        <translation>„%1“ ist keiner der %2 CTCSS-Töne des Funkgeräts (%3 … %4 Hz); der nächstgelegene ist %5 Hz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="73"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 DCS codes (%3 … %4)</source>
        <translation>„%1“ ist keiner der %2 DCS-Codes des Funkgeräts (%3 … %4)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="74"/>
        <source>Duplex %1 without an offset sends on the receive frequency; taken as Rep %1, the radio&apos;s repeater shift of %2 MHz</source>
        <translation>Duplex %1 ohne Offset sendet auf der Empfangsfrequenz; übernommen als REP %1, die Relaisablage des Funkgeräts von %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="77"/>
        <source>group %1 is a %2 group; the %3 groups are %4</source>
        <translation>Gruppe %1 ist eine %2-Gruppe; die %3-Gruppen sind %4</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="78"/>
        <source>The channel file is missing or shorter than its settings file needs. The channels it lacks kept their previous values.</source>
        <translation>Die Kanaldatei fehlt oder ist kürzer, als ihre Einstellungsdatei verlangt. Die fehlenden Kanäle haben ihre bisherigen Werte behalten.</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="83"/>
        <source>%1: its channel file is not whole</source>
        <translation>%1: die zugehörige Kanaldatei ist unvollständig</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="85"/>
        <source>%1: its channel file holds more past its channels than a text keeps</source>
        <translation>%1: die zugehörige Kanaldatei enthält hinter ihren Kanälen mehr Daten, als ein Text aufnehmen kann</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="87"/>
        <source>the name must end in .dat</source>
        <translation>der Name muss auf .dat enden</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="90"/>
        <source>Not a data file: it holds %1 bytes, a data file holds %2 bytes.</source>
        <translation>Keine Datendatei: Sie enthält %1 Bytes, eine Datendatei enthält %2 Bytes.</translation>
    </message>
</context>
<context>
    <name>DefaultData</name>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="163"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="164"/>
        <source>Initial Setting</source>
        <translation>Grundeinstellung</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="18"/>
        <source>was changed by another program since it was opened or saved here.<byte value="xd"/>
Overwrite it with the data shown?</source>
        <translation>wurde seit dem Öffnen oder Speichern hier von einem anderen Programm geändert.<byte value="xd"/>
Mit den angezeigten Daten überschreiben?</translation>
    </message>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="22"/>
        <source>already exists. Replace it?</source>
        <translation>existiert bereits. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="23"/>
        <source>usage: qj6150-cli dump FILE.dat</source>
        <translation>Aufruf: qj6150-cli dump FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="81"/>
        <source>usage: qj6150-cli load FILE.json -o FILE.dat</source>
        <translation>Aufruf: qj6150-cli load FILE.json -o FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="117"/>
        <source>usage: qj6150-cli new -o FILE.dat [--band 0|1]</source>
        <translation>Aufruf: qj6150-cli new -o FILE.dat [--band 0|1]</translation>
    </message>
</context>
<context>
    <name>GroupWriteCommand</name>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="114"/>
        <source>--demo-radios: a number from 1 to %1</source>
        <translation>--demo-radios: eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="123"/>
        <source>--%1 is for --demo-radio and --demo-radios</source>
        <translation>--%1 gilt nur für --demo-radio und --demo-radios</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="133"/>
        <source>%1: not a port (COMn)</source>
        <translation>%1: kein Port (COMn)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="142"/>
        <source>--device: a path</source>
        <translation>--device: erwartet einen Pfad</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="152"/>
        <source>no port given</source>
        <translation>kein Port angegeben</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="156"/>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="171"/>
        <source>cannot start the demo radios: </source>
        <translation>die Demo-Funkgeräte können nicht gestartet werden: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="194"/>
        <source>%1 and %2 are the same port (%3): name it once</source>
        <translation>%1 und %2 sind derselbe Port (%3): Nennen Sie ihn nur einmal</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="217"/>
        <source>backup not written: </source>
        <translation>Sicherung nicht geschrieben: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="248"/>
        <source>Press Enter to stop.</source>
        <translation>Zum Stoppen Enter drücken.</translation>
    </message>
</context>
<context>
    <name>GroupWriteWindow</name>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="72"/>
        <source>Write to Group of Radios</source>
        <translation>In mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="73"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="74"/>
        <source>Radio</source>
        <translation>Funkgerät</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="75"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="76"/>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="77"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="78"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="79"/>
        <source>Continue with the next radio</source>
        <translation>Mit dem nächsten Funkgerät fortfahren</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="80"/>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="81"/>
        <source>Retry Failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="82"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="224"/>
        <source>the same cable as %1</source>
        <translation>dasselbe Kabel wie %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="280"/>
        <source> (%1 written)</source>
        <translation> (%1 geschrieben)</translation>
    </message>
</context>
<context>
    <name>ImageCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="22"/>
        <source>--force writes it anyway. That is for experts: the radio may refuse these values or work wrongly with them.</source>
        <translation>--force schreibt trotzdem. Das ist nur für Experten: Das Funkgerät lehnt diese Werte möglicherweise ab oder arbeitet mit ihnen fehlerhaft.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="27"/>
        <source>Written anyway (--force), against %1 of the radio&apos;s rules:</source>
        <translation>Trotzdem geschrieben (--force), trotz Verstoß gegen %1 Regeln des Funkgeräts:</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="89"/>
        <source>usage: qj6150-cli pack FILE.dat -o IMAGE.bin|-</source>
        <translation>Aufruf: qj6150-cli pack FILE.dat -o IMAGE.bin|-</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="117"/>
        <source>usage: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</source>
        <translation>Aufruf: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="147"/>
        <source>%1: not a radio image (exactly %2 bytes expected)</source>
        <translation>%1: kein Speicherabbild des Funkgeräts (genau %2 Bytes erwartet)</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="16"/>
        <source>The setting BackupCount=%1 is not a number: every backup is kept. Write a number of backups to keep (0 keeps every one) in the settings file.</source>
        <translation>Die Einstellung BackupCount=%1 ist keine Zahl: Alle Sicherungen werden behalten. Tragen Sie in der Einstellungsdatei die Anzahl der zu behaltenden Sicherungen ein (0 behält alle).</translation>
    </message>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="17"/>
        <source>The setting VerifyAfterWrite=%1 is neither 0 nor 1: every write is verified.</source>
        <translation>Die Einstellung VerifyAfterWrite=%1 ist weder 0 noch 1: Jeder Schreibvorgang wird geprüft.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="23"/>
        <source>Language Setup</source>
        <translation>Spracheinstellung</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="45"/>
        <source>Language Mode</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LinkOutcomeTexts</name>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="14"/>
        <source>The port cannot be opened: %1</source>
        <translation>Der Port kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="16"/>
        <source>The radio does not answer: check the cable, the port and that the radio is on.</source>
        <translation>Das Funkgerät antwortet nicht: Prüfen Sie das Kabel, den Port und ob das Funkgerät eingeschaltet ist.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="18"/>
        <source>The connection to the radio was lost: %1</source>
        <translation>Die Verbindung zum Funkgerät wurde unterbrochen: %1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="20"/>
        <source>The radio stopped answering after block %1 of %2: it may hold a partly written configuration; write it again.</source>
        <translation>Das Funkgerät hat nach Block %1 von %2 nicht mehr geantwortet: Es enthält möglicherweise eine teilweise geschriebene Konfiguration; schreiben Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="24"/>
        <source>The radio stopped answering after block %1 of %2. Nothing has been changed.</source>
        <translation>Das Funkgerät hat nach Block %1 von %2 nicht mehr geantwortet. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="27"/>
        <source>It may hold a partly written configuration (%1 of %2 blocks): write it again.</source>
        <translation>Es enthält möglicherweise eine teilweise geschriebene Konfiguration (%1 von %2 Blöcken): Schreiben Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="30"/>
        <source>The radio&apos;s firmware is not compatible with this release: nothing was transferred.</source>
        <translation>Die Firmware des Funkgeräts ist mit dieser Version nicht kompatibel: Es wurde nichts übertragen.</translation>
    </message>
</context>
<context>
    <name>MainCaptions</name>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="13"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="14"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="15"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="16"/>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="17"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="18"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="19"/>
        <source>&amp;Channel Information</source>
        <translation>&amp;Kanalinformation</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="20"/>
        <source>Channel &amp;List</source>
        <translation>Kanal&amp;liste</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="21"/>
        <source>&amp;Option Features</source>
        <translation>&amp;Zusatzfunktionen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="22"/>
        <source>&amp;Program</source>
        <translation>&amp;Programmieren</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="23"/>
        <source>&amp;Read from Radio</source>
        <translation>Vom Funkgerät &amp;lesen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="24"/>
        <source>&amp;Write to Radio</source>
        <translation>Ins Funkgerät &amp;schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="25"/>
        <source>Write to &amp;Group of Radios</source>
        <translation>In &amp;mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="26"/>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="27"/>
        <source>&amp;Communication Port</source>
        <translation>&amp;COM-Port</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="28"/>
        <source>&amp;Language Setup</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="29"/>
        <source>&amp;Initial Setting</source>
        <translation>&amp;Grundeinstellung</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="30"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="31"/>
        <source>Tree &amp;View</source>
        <translation>&amp;Baumansicht</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="32"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="33"/>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="34"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="35"/>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="36"/>
        <source>Close All &amp;Windows</source>
        <translation>Alle Fenster &amp;schließen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="37"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="38"/>
        <source>&amp;About QJ6150</source>
        <translation>Ü&amp;ber QJ6150</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="39"/>
        <source>&amp;Weather Channel</source>
        <translation>We&amp;tterkanal</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="40"/>
        <source>&amp;Roger Beep</source>
        <translation>R&amp;oger-Beep</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="41"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="42"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="43"/>
        <source>&amp;Export PDF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="44"/>
        <source>Open &amp;Backup...</source>
        <translation>Sic&amp;herung öffnen...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="45"/>
        <source>Co&amp;mpare With...</source>
        <translation>Ver&amp;gleichen mit...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="46"/>
        <source>&amp;Verify After Write</source>
        <translation>Nach dem Schreiben &amp;prüfen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="47"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="48"/>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="49"/>
        <source>&amp;Import Channels...</source>
        <translation>Kanäle &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="50"/>
        <source>Export &amp;Channels...</source>
        <translation>Kanäle e&amp;xportieren...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="51"/>
        <source>Export Configuration as &amp;Text...</source>
        <translation>Konfiguration als &amp;Text exportieren...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="53"/>
        <source>Import Configuration &amp;from Text...</source>
        <translation>Konfiguration &amp;aus Text importieren...</translation>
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
        <translation>Es wird gerade in 1 Funkgerät geschrieben. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/mainwindow.cpp" line="616"/>
        <source>A write to %1 radios is running. Stop it and quit?</source>
        <translation>Es wird gerade in %1 Funkgeräte geschrieben. Abbrechen und beenden?</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="68"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="70"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="72"/>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="82"/>
        <source>&amp;Write anyway</source>
        <translation>&amp;Trotzdem schreiben</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="86"/>
        <source>&amp;Remove them</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="88"/>
        <source>&amp;Keep them</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>MessageTable</name>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="12"/>
        <source>All data will be cleared.</source>
        <translation>Alle Daten werden gelöscht.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="13"/>
        <source>Data File</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="14"/>
        <source>file error.</source>
        <translation>Dateifehler.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="15"/>
        <source>Cannot Open Communication Port.</source>
        <translation>COM-Port kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="16"/>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Daten vom Funkgerät lesen.<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="17"/>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Daten ins Funkgerät schreiben.<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="18"/>
        <source>File has been modify,save it now?</source>
        <translation>Die Datei wurde geändert. Jetzt speichern?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="19"/>
        <source>file will be Overwrite,Continue?</source>
        <translation> Diese Datei(en) werden überschrieben. Fortfahren?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="20"/>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Verbindung prüfen. Wiederholen oder abbrechen?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="21"/>
        <source>Model type is wrong.</source>
        <translation>Falscher Gerätetyp.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="23"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="24"/>
        <source>Frequency is out of range.</source>
        <translation>Die Frequenz liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="25"/>
        <source>A stored channel frequency is not a number. The lowest frequency allowed is shown in its place.</source>
        <translation>Eine gespeicherte Kanalfrequenz ist keine Zahl. An ihrer Stelle wird die niedrigste zulässige Frequenz angezeigt.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="28"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows and cannot be shown.</source>
        <translation>Ein Kanal dieser Gruppe hat eine Nummer jenseits der Zeilen der Gruppe und kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="30"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows. It and the channels stored after it are not shown.</source>
        <translation>Ein Kanal dieser Gruppe hat eine Nummer jenseits der Zeilen der Gruppe. Er und die danach gespeicherten Kanäle werden nicht angezeigt.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="33"/>
        <source>The current channel number of this group is out of range.</source>
        <translation>Die aktuelle Kanalnummer dieser Gruppe liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="34"/>
        <source>The band stored in the data is not valid.</source>
        <translation>Das in den Daten gespeicherte Band ist ungültig.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="42"/>
        <source>Read Data Completed.</source>
        <translation>Lesen der Daten abgeschlossen.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="43"/>
        <source>Write Data Completed.</source>
        <translation>Schreiben der Daten abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>OptionFeatureCaptions</name>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="13"/>
        <source>Optional Features</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="19"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="25"/>
        <source>Public</source>
        <translation>Öffentlicher Kanal</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="31"/>
        <source>Battery Voltage Protect</source>
        <translation>Batteriespannungsschutz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="38"/>
        <source>Show SQL Level</source>
        <translation>SQL-Pegel anzeigen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="39"/>
        <source>Show VOL Level</source>
        <translation>VOL-Pegel anzeigen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="40"/>
        <source>Show MIC Level</source>
        <translation>MIC-Pegel anzeigen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="41"/>
        <source>Extension Band</source>
        <translation>Erweitertes Band</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="42"/>
        <source>Beep Tone</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="43"/>
        <source>ASQ</source>
        <translation>ASQ</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="44"/>
        <source>SWR Protect</source>
        <translation>SWR-Schutz</translation>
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
        <translation>Roger-Beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="50"/>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="51"/>
        <source>Vox Level</source>
        <translation>VOX-Pegel</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="52"/>
        <source>Vox Time</source>
        <translation>VOX-Zeit</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="53"/>
        <source>Mic Type</source>
        <translation>MIC-Typ</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="54"/>
        <source>RxNrBypass</source>
        <translation>RX-NR</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="55"/>
        <source>TxNrBypass</source>
        <translation>TX-NR</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="56"/>
        <source>Fin Mode</source>
        <translation>Fein-Modus</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="57"/>
        <source>Coarse Mode</source>
        <translation>Grob-Modus</translation>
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
        <translation>SWR max.</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/gui/dialogs/portdialog.cpp" line="23"/>
        <source>Communication Port</source>
        <translation>COM-Port</translation>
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
        <translation>Demo-Funkgerät</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="91"/>
        <source>(no permission)</source>
        <translation>(keine Berechtigung)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="102"/>
        <source> (it belongs to the group %1)</source>
        <translation> (es gehört der Gruppe %1)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="105"/>
        <source>You may not open %1%2. Add yourself to the %3 group: sudo adduser $USER %3, then log in again. Or install the udev rule for programming cables (README, &quot;Connecting the radio&quot;), which lets the logged-in user open them.</source>
        <translation>Sie dürfen %1%2 nicht öffnen. Fügen Sie sich der Gruppe %3 hinzu: sudo adduser $USER %3, und melden Sie sich dann neu an. Oder installieren Sie die udev-Regel für Programmierkabel (README, „Connecting the radio“), mit der der angemeldete Benutzer sie öffnen darf.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="25"/>
        <source>Completion percentage:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="78"/>
        <source>Read data from radio</source>
        <translation>Daten vom Funkgerät lesen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="80"/>
        <source>Write data to radio</source>
        <translation>Daten ins Funkgerät schreiben</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="75"/>
        <source>backup not written: </source>
        <translation>Sicherung nicht geschrieben: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="89"/>
        <source>cannot start the demo radio: </source>
        <translation>das Demo-Funkgerät kann nicht gestartet werden: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="141"/>
        <source>usage: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</source>
        <translation>Aufruf: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="195"/>
        <source>usage: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
       qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</source>
        <translation>Aufruf: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
        qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="213"/>
        <source>not written: the channel file of %1 is not whole</source>
        <translation>nicht geschrieben: Die Kanaldatei von %1 ist unvollständig</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="214"/>
        <source>--allow-missing-channels writes it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels schreibt das Dateipaar trotzdem und nimmt die fehlenden Kanäle aus den Standardwerten</translation>
    </message>
</context>
<context>
    <name>RadioRules</name>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="32"/>
        <source>%1 is not one of the values the windows offer (%2)</source>
        <translation>%1 ist keiner der Werte, die die Fenster anbieten (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="33"/>
        <source>%1 is outside the group&apos;s channels (1 … %2)</source>
        <translation>%1 liegt außerhalb der Kanäle der Gruppe (1 … %2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="34"/>
        <source>two channels of the group have the number %1</source>
        <translation>zwei Kanäle der Gruppe haben die Nummer %1</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="35"/>
        <source>the channel has no frequency</source>
        <translation>der Kanal hat keine Frequenz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="36"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>„%1“ ist keine Frequenz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="38"/>
        <source>%1 MHz is not a frequency of the group&apos;s plan (%2)</source>
        <translation>%1 MHz ist keine Frequenz des Frequenzplans der Gruppe (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="39"/>
        <source>%1–%2 MHz every %3 kHz</source>
        <translation>%1–%2 MHz im %3-kHz-Raster</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="41"/>
        <source>the band has no channel; the radio needs at least one</source>
        <translation>das Band hat keinen Kanal; das Funkgerät braucht mindestens einen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="43"/>
        <source>no group of the band is valid; the radio needs at least one</source>
        <translation>keine Gruppe des Bandes ist gültig; das Funkgerät braucht mindestens eine</translation>
    </message>
</context>
<context>
    <name>RadioWriteRow</name>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="13"/>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="15"/>
        <source>connecting</source>
        <translation>verbindet</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="17"/>
        <source>writing</source>
        <translation>schreibt</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="19"/>
        <source>verifying</source>
        <translation>prüft</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="21"/>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="23"/>
        <source>Connect the next radio</source>
        <translation>Nächstes Funkgerät anschließen</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="34"/>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="36"/>
        <source>written, verified</source>
        <translation>geschrieben, geprüft</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="38"/>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="40"/>
        <source>wrong model</source>
        <translation>falsches Modell</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="42"/>
        <source>incompatible firmware</source>
        <translation>inkompatible Firmware</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="44"/>
        <source>port cannot be opened</source>
        <translation>Port kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="46"/>
        <source>cable lost: write it again</source>
        <translation>Kabel getrennt: erneut schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="48"/>
        <source>stopped answering: write it again</source>
        <translation>antwortet nicht mehr: erneut schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="50"/>
        <source>verify mismatch: write it again</source>
        <translation>Prüfung ergab Abweichung: erneut schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="52"/>
        <source>written, not verified</source>
        <translation>geschrieben, nicht geprüft</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="54"/>
        <source>stopped: write it again</source>
        <translation>gestoppt: erneut schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="71"/>
        <source>  (%1 written, %2 failed on this port)</source>
        <translation>  (%1 geschrieben, %2 fehlgeschlagen an diesem Port)</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="80"/>
        <source>%1 radio written, %2 failed</source>
        <translation>%1 Funkgerät geschrieben, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="81"/>
        <source>%1 radios written, %2 failed</source>
        <translation>%1 Funkgeräte geschrieben, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="85"/>
        <source>, 1 stopped part-way: write it again</source>
        <translation>, 1 mittendrin gestoppt: erneut schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="86"/>
        <source>, %1 stopped part-way: write them again</source>
        <translation>, %1 mittendrin gestoppt: erneut schreiben</translation>
    </message>
</context>
<context>
    <name>ReadCompletion</name>
    <message>
        <location filename="../src/core/radio/image/readcompletion.cpp" line="30"/>
        <source>Read from Radio</source>
        <translation>Vom Funkgerät lesen</translation>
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
        <translation>Aufruf: qj6150-cli report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
  PDF: mit dem Desktop-Programm (Datei &gt; PDF exportieren) oder durch Drucken des HTML.
  Ein Dateipaar, dessen .fre fehlt oder zu kurz ist, wird abgelehnt, außer mit
  --allow-missing-channels.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="49"/>
        <source>not reported: the channel file of %1 is not whole</source>
        <translation>kein Bericht erstellt: Die Kanaldatei von %1 ist unvollständig</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="50"/>
        <source>--allow-missing-channels reports it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels erstellt den Bericht trotzdem und nimmt die fehlenden Kanäle aus den Standardwerten</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="26"/>
        <source>Printing is not available: the print module is missing.</source>
        <translation>Drucken ist nicht möglich: Das Druckmodul fehlt.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="33"/>
        <source>No printer can be used on this computer. Use File → Export PDF... and print the PDF.</source>
        <translation>Auf diesem Computer kann kein Drucker verwendet werden. Verwenden Sie Datei → PDF exportieren... und drucken Sie das PDF.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="40"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="44"/>
        <source>The report was exported as PDF.</source>
        <translation>Der Bericht wurde als PDF exportiert.</translation>
    </message>
</context>
<context>
    <name>ReportContent</name>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="49"/>
        <source>QJ6150 configuration</source>
        <translation>QJ6150-Konfiguration</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="50"/>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="51"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="52"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="53"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="54"/>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="55"/>
        <source>channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="56"/>
        <source>Set</source>
        <translation>Folge</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="57"/>
        <source>Tones [Hz × ms]</source>
        <translation>Töne [Hz × ms]</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="58"/>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="59"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="60"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="22"/>
        <source>usage: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</source>
        <translation>Aufruf: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="40"/>
        <source>cannot compare %1: its channel file is not whole
</source>
        <translation>%1 kann nicht verglichen werden: Die zugehörige Kanaldatei ist unvollständig
</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="84"/>
        <source>usage: qj6150-cli backups</source>
        <translation>Aufruf: qj6150-cli backups</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="88"/>
        <source>cannot read the backups folder </source>
        <translation>der Sicherungsordner kann nicht gelesen werden: </translation>
    </message>
</context>
<context>
    <name>SafetyMessages</name>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="12"/>
        <source>This group is full. Clear one of its channels before adding another.</source>
        <translation>Diese Gruppe ist voll. Löschen Sie einen ihrer Kanäle, bevor Sie einen weiteren hinzufügen.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="14"/>
        <source>Stop the transfer?</source>
        <translation>Übertragung abbrechen?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="15"/>
        <source>The read was stopped. Nothing has been changed.</source>
        <translation>Das Lesen wurde abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="16"/>
        <source>The write was stopped. The radio may now hold a partly written configuration: write it again.</source>
        <translation>Das Schreiben wurde abgebrochen. Das Funkgerät enthält jetzt möglicherweise eine teilweise geschriebene Konfiguration: Schreiben Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="19"/>
        <source>The write is done; the check that reads the radio back was stopped, so what the radio holds was not verified.</source>
        <translation>Das Schreiben ist abgeschlossen; die Prüfung durch Zurücklesen wurde abgebrochen, der Inhalt des Funkgeräts ist also nicht geprüft.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="13"/>
        <source>%1 is not present on this computer.</source>
        <translation>%1 ist an diesem Computer nicht vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="15"/>
        <source>%1: permission denied. The user must be a member of the group &quot;%2&quot; that owns the device (log in again after joining it).</source>
        <translation>%1: Zugriff verweigert. Der Benutzer muss Mitglied der Gruppe „%2“ sein, der das Gerät gehört (nach dem Beitritt neu anmelden).</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="17"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="18"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="20"/>
        <source>%1 stopped working: the device was removed or disconnected.</source>
        <translation>%1 funktioniert nicht mehr: Das Gerät wurde entfernt oder getrennt.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="21"/>
        <source>%1: reading from the device failed.</source>
        <translation>%1: Lesen vom Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="22"/>
        <source>%1: writing to the device failed.</source>
        <translation>%1: Schreiben auf das Gerät fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ToneDesignerWindow</name>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="47"/>
        <source>No sound output: the roger beep plays silently.</source>
        <translation>Keine Tonausgabe: Der Roger-Beep wird stumm abgespielt.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="50"/>
        <source>Roger beep %1 is off: %2 channels no longer use it.</source>
        <translation>Roger-Beep %1 ist aus: %2 Kanäle verwenden ihn nicht mehr.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="52"/>
        <source>Roger beep %1 is off: %2 channels and the public channel no longer use it.</source>
        <translation>Roger-Beep %1 ist aus: %2 Kanäle und der öffentliche Kanal verwenden ihn nicht mehr.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="55"/>
        <source>Roger beep %1 is off: the public channel no longer uses it.</source>
        <translation>Roger-Beep %1 ist aus: Der öffentliche Kanal verwendet ihn nicht mehr.</translation>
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
        <translation>&amp;Roger-Beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="15"/>
        <source>Roger Beep</source>
        <translation>Roger-Beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="16"/>
        <source>RB Tone</source>
        <translation>RB-Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="17"/>
        <source>Recycle Times</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="18"/>
        <source>Inter Time[ms]</source>
        <translation>Pause[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="19"/>
        <source>Frequency[Hz]</source>
        <translation>Frequenz[Hz]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="20"/>
        <source>Tone Long[ms]</source>
        <translation>Tondauer[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="21"/>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="22"/>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="23"/>
        <source>First Tone</source>
        <translation>Erster Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="24"/>
        <source>Second Tone</source>
        <translation>Zweiter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="25"/>
        <source>Third Tone</source>
        <translation>Dritter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="26"/>
        <source>Fourth Tone</source>
        <translation>Vierter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="27"/>
        <source>Fifth Tone</source>
        <translation>Fünfter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="28"/>
        <source>Sixth Tone</source>
        <translation>Sechster Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="29"/>
        <source>Seventh Tone</source>
        <translation>Siebter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="30"/>
        <source>Eighth Tone</source>
        <translation>Achter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="31"/>
        <source>Ninth Tone</source>
        <translation>Neunter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="32"/>
        <source>Tenth Tone</source>
        <translation>Zehnter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="33"/>
        <source>Eleventh Tone</source>
        <translation>Elfter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="34"/>
        <source>Twelfth Tone</source>
        <translation>Zwölfter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="35"/>
        <source>Thirteenth Tone</source>
        <translation>Dreizehnter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="36"/>
        <source>Fourteenth Tone</source>
        <translation>Vierzehnter Ton</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="37"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="38"/>
        <source>None</source>
        <translation>Kein</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <location filename="../src/core/transfer/transfercommands.cpp" line="22"/>
        <source>The backup of this transfer could not be written: %1</source>
        <translation>Die Sicherung dieser Übertragung konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TransferSafety</name>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="38"/>
        <source>radio: %1, file: %2</source>
        <translation>Funkgerät: %1, Datei: %2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="51"/>
        <source>Verifying...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="56"/>
        <source>The radio was verified: it holds what was written.</source>
        <translation>Das Funkgerät wurde geprüft: Es enthält, was geschrieben wurde.</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="62"/>
        <source>The radio does not hold what was written. Write it again.</source>
        <translation>Das Funkgerät enthält nicht, was geschrieben wurde. Schreiben Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="68"/>
        <source>The write is done, but the radio could not be read back to verify it.</source>
        <translation>Das Schreiben ist abgeschlossen, aber das Funkgerät konnte zur Prüfung nicht zurückgelesen werden.</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="23"/>
        <source>Firmware version is</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="24"/>
        <source>programming software is</source>
        <translation>Programmiersoftware:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="26"/>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Inkompatible Version. Dies kann unbekannte Fehler verursachen. Die passende Softwareversion starten?</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="29"/>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>Die Software konnte nicht gestartet werden. Diese Version ist nicht vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="30"/>
        <source>DataFile version is</source>
        <translation>Datendatei-Version:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="31"/>
        <source>Unknown version Of DataFile!</source>
        <translation>Unbekannte Version der Datendatei!</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="9"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="10"/>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="23"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="24"/>
        <source>Mid</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="25"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="40"/>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="46"/>
        <source>(not saved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="58"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>WeatherCaptions</name>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="11"/>
        <source>Weather Channel</source>
        <translation>Wetterkanal</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="17"/>
        <source>Current Weather Channel</source>
        <translation>Aktueller Wetterkanal</translation>
    </message>
</context>
<context>
    <name>WeatherChannelWindow</name>
    <message>
        <location filename="../src/gui/editors/weatherchannelwindow.cpp" line="202"/>
        <source>Weather Channel %1</source>
        <translation>Wetterkanal %1</translation>
    </message>
</context>
<context>
    <name>WriteCheck</name>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="16"/>
        <source>The configuration breaks a rule of the radio; it was not written.</source>
        <translation>Die Konfiguration verstößt gegen eine Regel des Funkgeräts; sie wurde nicht geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="17"/>
        <source>The configuration breaks the radio&apos;s rules in %1 places; it was not written.</source>
        <translation>Die Konfiguration verstößt an %1 Stellen gegen die Regeln des Funkgeräts; sie wurde nicht geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="20"/>
        <source>Write it anyway? The radio may refuse these values or work wrongly with them, and what it does with them is not known. Write anyway only if you know the radio takes them.</source>
        <translation>Trotzdem schreiben? Das Funkgerät lehnt diese Werte möglicherweise ab oder arbeitet mit ihnen fehlerhaft, und was es mit ihnen macht, ist nicht bekannt. Schreiben Sie nur dann trotzdem, wenn Sie wissen, dass das Funkgerät sie annimmt.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="23"/>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
</TS>
