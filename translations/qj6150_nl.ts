<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="23"/>
        <source>About QJ6150</source>
        <translation>Over QJ6150</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="39"/>
        <source>QJ_6150 RADIO PROGRAMMING SOFTWARE</source>
        <translation>QJ_6150 PROGRAMMEERSOFTWARE VOOR DE RADIO</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="42"/>
        <source>This program reads, edits and writes the configuration of the QJ6150 radio. Check your data before writing it to the radio, and observe the radio regulations of your country when you transmit.</source>
        <translation>Dit programma leest, bewerkt en schrijft de configuratie van de QJ6150-radio. Controleer uw gegevens voordat u ze naar de radio schrijft, en houd u bij het zenden aan de radioregelgeving van uw land.</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="52"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="59"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="81"/>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="90"/>
        <source>System information is not available at this time.</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="15"/>
        <source>Open Backup</source>
        <translation>Back-up openen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="16"/>
        <source>Backups are kept in %1</source>
        <translation>Back-ups worden bewaard in %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="17"/>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="18"/>
        <source>Transfer</source>
        <translation>Overdracht</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="19"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="20"/>
        <source>Channels in use</source>
        <translation>Kanalen in gebruik</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="21"/>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="22"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="30"/>
        <source>read</source>
        <translation>lezen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="32"/>
        <source>write</source>
        <translation>schrijven</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="34"/>
        <source>verify</source>
        <translation>controle</translation>
    </message>
</context>
<context>
    <name>ChannelCaptions</name>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="12"/>
        <source>Channel Information</source>
        <translation>Kanaalinformatie</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="13"/>
        <source>Select CB/HF</source>
        <translation>Kies CB/HF</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="14"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="15"/>
        <source>Work Group</source>
        <translation>Werkgroep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="16"/>
        <source>CH No.</source>
        <translation>CH nr.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="17"/>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="18"/>
        <source>Group Valid</source>
        <translation>Groep geldig</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="19"/>
        <source>Work CHX</source>
        <translation>Werkkanaal</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="20"/>
        <source>W/N</source>
        <translation>B/S</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="21"/>
        <source>Narrow</source>
        <translation>Smal</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="22"/>
        <source>Wide</source>
        <translation>Breed</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="23"/>
        <source>REP</source>
        <translation>REP</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="24"/>
        <source>Public</source>
        <translation>Publiek</translation>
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
        <translation>Toontype</translation>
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
        <translation>Roger beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="31"/>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="32"/>
        <source>More Information -- CH </source>
        <translation>Meer informatie -- CH </translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <location filename="../src/core/exchange/channelcsv.cpp" line="153"/>
        <source>Import Channels</source>
        <translation>Kanalen importeren</translation>
    </message>
</context>
<context>
    <name>ChannelCsvCommands</name>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="23"/>
        <source>Channel list</source>
        <translation>Kanaallijst</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="27"/>
        <source>CHIRP CSV</source>
        <translation>CHIRP CSV</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="28"/>
        <source>The channel list was not imported: the file has errors. Nothing was changed.</source>
        <translation>De kanaallijst is niet geïmporteerd: het bestand bevat fouten. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="31"/>
        <source>The channel list was imported.</source>
        <translation>De kanaallijst is geïmporteerd.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="33"/>
        <source>The channel list holds the channels already stored: nothing changed.</source>
        <translation>De kanaallijst bevat de kanalen die al opgeslagen zijn: er is niets gewijzigd.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="35"/>
        <source>The channel list was exported.</source>
        <translation>De kanaallijst is geëxporteerd.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="37"/>
        <source>The channel lists were exported, one file per group.</source>
        <translation>De kanaallijsten zijn geëxporteerd, één bestand per groep.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="39"/>
        <source>No group holds a channel: nothing was exported.</source>
        <translation>Geen enkele groep bevat een kanaal: er is niets geëxporteerd.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="41"/>
        <source>Written before the error (complete): %1</source>
        <translation>Vóór de fout geschreven (volledig): %1</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="44"/>
        <source>The channel list does not name %1 channels now stored (%2). Remove them?</source>
        <translation>De kanaallijst noemt %1 kanalen niet die nu opgeslagen zijn (%2). Deze verwijderen?</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="47"/>
        <source>Remove them: the groups hold the list&apos;s channels only. Keep them: they stay beside the list&apos;s channels.</source>
        <translation>Verwijderen: de groepen bevatten alleen de kanalen uit de lijst. Behouden: ze blijven naast de kanalen uit de lijst bestaan.</translation>
    </message>
</context>
<context>
    <name>ChannelListModel</name>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="25"/>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="26"/>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="27"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ChannelListRows</name>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="29"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; is geen frequentie</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="30"/>
        <source>%1 MHz is outside the group&apos;s frequency plan</source>
        <translation>%1 MHz valt buiten het frequentieplan van de groep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="31"/>
        <source>&quot;%1&quot; is not in the list</source>
        <translation>&quot;%1&quot; staat niet in de lijst</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="32"/>
        <source>the list has %1 columns only</source>
        <translation>de lijst heeft maar %1 kolommen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="33"/>
        <source>the row has no frequency column</source>
        <translation>de rij heeft geen frequentiekolom</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="34"/>
        <source>group %1 ends at channel %2</source>
        <translation>groep %1 eindigt bij kanaal %2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="41"/>
        <source>Row %1, column %2: %3.</source>
        <translation>Rij %1, kolom %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="45"/>
        <source>Nothing was pasted.</source>
        <translation>Er is niets geplakt.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="109"/>
        <source>Group</source>
        <translation>Groep</translation>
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
        <translation>Kanaallijst</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="29"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="30"/>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="31"/>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="32"/>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="33"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ChannelRowsStepName</name>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="98"/>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>ChannelStepNames</name>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="22"/>
        <source>%1 of %2 CH %3</source>
        <translation>%1 van %2 CH %3</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="29"/>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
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
        <translation>%1: de naam van een gegevensbestand moet eindigen op .dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="77"/>
        <source>%1 would write over %2: choose another output</source>
        <translation>%1 zou %2 overschrijven: kies een andere uitvoer</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="134"/>
        <source>standard output could not be written: </source>
        <translation>de standaarduitvoer kon niet worden geschreven: </translation>
    </message>
</context>
<context>
    <name>CliContext</name>
    <message>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="59"/>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="63"/>
        <source>note: </source>
        <translation>opmerking: </translation>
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
        <translation>gebruik: qj6150-cli &lt;command&gt; [options]
  dump FILE.dat                  een gegevensbestand als JSON-tekst uitvoeren, elke byte
                                 van het paar behouden (zie docs/configuration-json.md)
  load FILE.json -o FILE.dat     het paar dat een JSON-tekst beschrijft; bij een fout
                                 wordt niets geschreven en noemt de melding het
                                 JSON-pad (afsluitcode 1)
  new -o FILE.dat [--band 0|1]   de standaardconfiguratie opslaan
  pack FILE.dat -o IMAGE.bin     het geheugenimage van de radio uit een gegevensbestand
                                 (-o - schrijft het naar de standaarduitvoer)
  unpack IMAGE.bin -o FILE.dat [--base BASE.dat]
                                 een geheugenimage van de radio als gegevensbestand
  read (--port COMn | --device PATH | --demo-radio) -o FILE.dat
       [--image IMAGE.bin] [--no-backup]
                                 de radio uitlezen naar een gegevensbestand
  write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify]
        [--no-backup] [--allow-missing-channels] [--force]
                                 een gegevensbestand naar de radio schrijven; --verify
                                 leest terug en vergelijkt (afsluitcode 1 bij verschil);
                                 een paar waarvan de .fre ontbreekt of te kort is, wordt
                                 geweigerd tenzij --allow-missing-channels is opgegeven
  write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]
        [--repeat] [--no-backup]
                                 alle radio&apos;s tegelijk schrijven, één regel per radio
                                 plus een overzicht; afsluitcode 1 als er een mislukt.
                                 --repeat: na elke radio de volgende die op dezelfde
                                 poort wordt aangesloten (de poort moet tussen twee
                                 radio&apos;s stil worden); Enter stopt
  diff A.dat B.dat [--all]       de verschillen tussen twee gegevensbestanden (elk mag
                                 ook een JSON-tekst zijn, .json); afsluitcode 0 als ze
                                 identiek zijn, 1 als ze verschillen, 2 bij een gebruiks-
                                 of bestandsfout, ook een ontbrekende of te korte .fre
                                 (--all: ook velden die alleen in het bestand staan)
  backups                        de automatische back-ups van overdrachten, nieuwste eerst
  report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
                                 het afdrukbare rapport van een gegevensbestand als HTML
  export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp]
         [--allow-missing-channels]
                                 de kanalen als CSV (chirp: één groep); cellen die een
                                 rekenblad zou uitrekenen, krijgen vooraan een &apos;.
                                 report en export weigeren een paar waarvan de .fre
                                 ontbreekt of te kort is (afsluitcode 2), tenzij
                                 --allow-missing-channels is opgegeven
  import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]
         [--merge]
                                 een CSV-kanaallijst toegepast en opgeslagen als OUT.dat;
                                 bij een fout wordt niets geschreven (afsluitcode 1);
                                 --merge behoudt de kanalen die de lijst niet noemt
  --demo-radio (read, write)     de ingebouwde demoradio als COM200 starten
  --demo-radios N (write)        N demoradio&apos;s starten, vanaf COM200 (tegelijk geschreven
                                 tenzij poorten worden genoemd); bij write, met één van
                                 beide: --demo-paced op de snelheid van een echte
                                 kabel; --demo-fault
                                 COMn=silent|stop:N|model|firmware|drop|cable|swap:N
  --language CODE                de taal van de meldingen: en, zh_CN, de, pl,
                                 it, fr, es of nl (anders de bewaarde, anders LANG)
  --verbose                      ook de regels van het logboek op stderr uitvoeren
  --help                         deze tekst

Gegevensbestanden heten NAME.dat; de kanalen staan ernaast in NAME.fre.
Geen opdracht schrijft over een bestand dat ze leest (.dat, .fre, image of CSV, via
welke naam of koppeling ook): zo&apos;n uitvoer is een gebruiksfout; er wordt niets geschreven.
read en write bewaren een back-up van elke overdracht in ~/.local/share/QJ6150/backups
(op Windows %LOCALAPPDATA%\QJ6150\backups).
Meldingen gaan naar stderr; wat het programma logt, gaat naar het logboek van de dag
(--verbose toont het). Afsluitstatus: 0 gelukt, 1 mislukt, 2 gebruiksfout of uitvoer
die niet kon worden geschreven; een read of write die door Ctrl+C, SIGTERM of SIGHUP
is gestopt, meldt wat elke radio bevat en eindigt met 130, 143 of 129.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="133"/>
        <source>--language: &apos;%1&apos; is not one of %2</source>
        <translation>--language: &apos;%1&apos; is niet een van %2</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="183"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="19"/>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="20"/>
        <source>This configuration against %1</source>
        <translation>Deze configuratie vergeleken met %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="21"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="22"/>
        <source>Where</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="23"/>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="24"/>
        <source>This file</source>
        <translation>Dit bestand</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="25"/>
        <source>Other file</source>
        <translation>Ander bestand</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="26"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ConfigurationDiff</name>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="101"/>
        <source>present</source>
        <translation>aanwezig</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="102"/>
        <source>absent</source>
        <translation>afwezig</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="103"/>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="104"/>
        <source>InUse</source>
        <translation>In gebruik</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="105"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="268"/>
        <source>DataVersion</source>
        <translation>Dataversie</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="270"/>
        <source>ModelText</source>
        <translation>Modeltekst</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="272"/>
        <source>ModelCode</source>
        <translation>Modelcode</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="274"/>
        <source>BandFlag</source>
        <translation>Bandvlag</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="276"/>
        <source>CreationDate</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="278"/>
        <source>SoftwareVersion</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="280"/>
        <source>ModelText2</source>
        <translation>Modeltekst2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="282"/>
        <source>BandFlag2</source>
        <translation>Bandvlag2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="284"/>
        <source>LetterCode</source>
        <translation>Lettercode</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="288"/>
        <source>CurrentGroup</source>
        <translation>Huidige groep</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="292"/>
        <source>CurrentChannel</source>
        <translation>Huidig kanaal</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="297"/>
        <source>Word </source>
        <translation>Woord </translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="309"/>
        <source>ExtraSwitch</source>
        <translation>Extra schakelaar</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="324"/>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="325"/>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="326"/>
        <source>Option Features</source>
        <translation>Optionele functies</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="327"/>
        <source>Roger-beep sets</source>
        <translation>Roger-beep-toonreeksen</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="328"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="351"/>
        <source>The configurations are identical.</source>
        <translation>De configuraties zijn identiek.</translation>
    </message>
</context>
<context>
    <name>ConfigurationJson</name>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="126"/>
        <source>%1: the key is given twice (lines %2 and %3)</source>
        <translation>%1: de sleutel komt twee keer voor (regels %2 en %3)</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="151"/>
        <source>expected a list, found %1</source>
        <translation>een lijst verwacht, %1 gevonden</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="155"/>
        <source>%1 channels; a configuration holds at most %2</source>
        <translation>%1 kanalen; een configuratie bevat er hoogstens %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="168"/>
        <source>band %1 group %2 already holds %3 channels, as many as a group can</source>
        <translation>band %1 groep %2 bevat al %3 kanalen, het maximum voor een groep</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="187"/>
        <source>expected the bytes as pairs of hex digits</source>
        <translation>de bytes verwacht als paren hexadecimale cijfers</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="189"/>
        <source>%1 bytes; a text keeps at most %2</source>
        <translation>%1 bytes; een tekst bewaart er hoogstens %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="200"/>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>geen JSON: regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="215"/>
        <source>larger than %1 bytes: not a configuration</source>
        <translation>groter dan %1 bytes: geen configuratie</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="243"/>
        <source>this program reads version %1 only</source>
        <translation>dit programma leest alleen versie %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="43"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="62"/>
        <source>true or false</source>
        <translation>true of false</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="64"/>
        <source>a number</source>
        <translation>een getal</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="66"/>
        <source>a text</source>
        <translation>een tekst</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="68"/>
        <source>a list</source>
        <translation>een lijst</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="70"/>
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="74"/>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="85"/>
        <source>expected a list of %1, found %2</source>
        <translation>een lijst met %1 elementen verwacht, %2 gevonden</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="90"/>
        <source>expected %1 elements, found %2</source>
        <translation>%1 elementen verwacht, %2 gevonden</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="102"/>
        <source>expected a whole number, found %1</source>
        <translation>een geheel getal verwacht, %1 gevonden</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="106"/>
        <source>%1 is not a whole number</source>
        <translation>%1 is geen geheel getal</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="108"/>
        <source>%1 is outside %2..%3</source>
        <translation>%1 valt buiten %2..%3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="120"/>
        <source>expected a text, found %1</source>
        <translation>een tekst verwacht, %1 gevonden</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="124"/>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; is langer dan %2 tekens</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="128"/>
        <source>&apos;%1&apos; is not a single-byte character (U+0000..U+00FF)</source>
        <translation>&apos;%1&apos; is geen teken van één byte (U+0000..U+00FF)</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="165"/>
        <source>expected a number or &quot;0x&quot; and 16 hex digits, found %1</source>
        <translation>een getal of &quot;0x&quot; met 16 hexadecimale cijfers verwacht, %1 gevonden</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="378"/>
        <source>expected an object, found %1</source>
        <translation>een object verwacht, %1 gevonden</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="382"/>
        <source>missing</source>
        <translation>ontbreekt</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="386"/>
        <source>not a known key</source>
        <translation>geen bekende sleutel</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="402"/>
        <source>&quot;%1&quot; is not a data version such as &quot;%2&quot;</source>
        <translation>&quot;%1&quot; is geen dataversie zoals &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>ConfigurationText</name>
    <message>
        <location filename="../src/core/rules/checks/configurationtext.cpp" line="17"/>
        <source>%1; kept as stored</source>
        <translation>%1; ongewijzigd bewaard</translation>
    </message>
</context>
<context>
    <name>ConfigurationTextCommands</name>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="23"/>
        <source>Configuration text</source>
        <translation>Configuratietekst</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="24"/>
        <source>The configuration text was not imported. Nothing was changed.</source>
        <translation>De configuratietekst is niet geïmporteerd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="27"/>
        <source>The configuration was exported as text.</source>
        <translation>De configuratie is als tekst geëxporteerd.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="28"/>
        <source>Import Configuration from Text</source>
        <translation>Configuratie uit tekst importeren</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="30"/>
        <source>The configuration text was imported. Values the windows do not offer were kept as written; the radio may not take them.</source>
        <translation>De configuratietekst is geïmporteerd. Waarden die de vensters niet aanbieden, zijn bewaard zoals ze geschreven waren; de radio accepteert ze mogelijk niet.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="33"/>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
</context>
<context>
    <name>ConsolePrompts</name>
    <message>
        <location filename="../src/programs/qj6150-cli/consoleprompts.cpp" line="35"/>
        <source>Incompatible version: the command line does not start another release.</source>
        <translation>Incompatibele versie: de opdrachtregel start geen andere versie van het programma.</translation>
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
        <translation>gebruik: qj6150-cli export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp] [--allow-missing-channels]
  chirp-bestanden bevatten één groep: --group is nodig (de band volgt uit de naam)
  een paar waarvan de .fre ontbreekt of te kort is, wordt geweigerd tenzij
  --allow-missing-channels is opgegeven</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="31"/>
        <source>usage: qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME] [--merge]
  the layout is told by the file&apos;s heading (chirp when it starts with Location)
  unless --format is given
  --band and --group choose the group of a chirp file; qj files name their groups
  a group the file names holds the file&apos;s channels only, unless --merge keeps the
  channels the file does not name</source>
        <translation>gebruik: qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME] [--merge]
  de indeling volgt uit de kopregel van het bestand (chirp als die met Location begint),
  tenzij --format is opgegeven
  --band en --group kiezen de groep van een chirp-bestand; qj-bestanden noemen hun groepen
  een groep die het bestand noemt, bevat alleen de kanalen van het bestand, tenzij --merge
  de kanalen behoudt die het bestand niet noemt</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="68"/>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="114"/>
        <source>unknown group &apos;%1&apos;</source>
        <translation>onbekende groep &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="82"/>
        <source>unknown format &apos;%1&apos; (qj or chirp)</source>
        <translation>onbekend formaat &apos;%1&apos; (qj of chirp)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="92"/>
        <source>unknown band &apos;%1&apos; (CB or HF)</source>
        <translation>onbekende band &apos;%1&apos; (CB of HF)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="130"/>
        <source>the file is in the chirp layout (its first heading is Location), which holds one group: give --group</source>
        <translation>het bestand heeft de chirp-indeling (de eerste kolomkop is Location), die één groep bevat: geef --group op</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="134"/>
        <source>a chirp file holds one group: give --group</source>
        <translation>een chirp-bestand bevat één groep: geef --group op</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="138"/>
        <source>--band and --group are for chirp files</source>
        <translation>--band en --group zijn voor chirp-bestanden</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="156"/>
        <source>--merge is for import</source>
        <translation>--merge is voor import</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="167"/>
        <source>%1: the output&apos;s name must end in .csv</source>
        <translation>%1: de naam van de uitvoer moet eindigen op .csv</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="184"/>
        <source>not exported: the channel file of %1 is not whole</source>
        <translation>niet geëxporteerd: het kanaalbestand van %1 is niet volledig</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="185"/>
        <source>--allow-missing-channels exports it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels exporteert het, met de ontbrekende kanalen uit de standaardwaarden</translation>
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
        <translation>Groep</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="18"/>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="19"/>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="20"/>
        <source>ToneType</source>
        <translation>Toontype</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="24"/>
        <source>Public</source>
        <translation>Publiek</translation>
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
        <translation>Vermogen</translation>
    </message>
</context>
<context>
    <name>CsvMessages</name>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="12"/>
        <source>line %1, column %2: %3</source>
        <translation>regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="13"/>
        <source>line %1, column %2 (%3): %4</source>
        <translation>regel %1, kolom %2 (%3): %4</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="14"/>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="15"/>
        <source>the file is larger than %1 bytes</source>
        <translation>het bestand is groter dan %1 bytes</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="16"/>
        <source>the file is not UTF-8 text: save it from the spreadsheet as &quot;CSV UTF-8&quot; (or as Unicode text, which keeps its byte-order mark) and import it again</source>
        <translation>het bestand is geen UTF-8-tekst: sla het in het rekenblad op als &quot;CSV UTF-8&quot; (of als Unicode-tekst, die de byte-order-mark behoudt) en importeer het opnieuw</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="19"/>
        <source>the file has more than %1 lines</source>
        <translation>het bestand heeft meer dan %1 regels</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="20"/>
        <source>a line has more than %1 columns</source>
        <translation>een regel heeft meer dan %1 kolommen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="21"/>
        <source>a quoted value is not closed</source>
        <translation>een waarde tussen aanhalingstekens is niet afgesloten</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="22"/>
        <source>text follows a closing quote</source>
        <translation>er staat tekst na een sluitend aanhalingsteken</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="23"/>
        <source>the file has no heading line</source>
        <translation>het bestand heeft geen kopregel</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="24"/>
        <source>the column %1 appears twice</source>
        <translation>de kolom %1 komt twee keer voor</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="25"/>
        <source>the column %1 is missing</source>
        <translation>de kolom %1 ontbreekt</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="26"/>
        <source>more values than headings</source>
        <translation>meer waarden dan kolomkoppen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="27"/>
        <source>%1 is empty</source>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="28"/>
        <source>&quot;%1&quot; is not a %2 value (%3)</source>
        <translation>&quot;%1&quot; is geen geldige waarde voor %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="29"/>
        <source>channel %1 is outside group %2 (1..%3)</source>
        <translation>kanaal %1 valt buiten groep %2 (1..%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="30"/>
        <source>&quot;%1&quot; is not a frequency in MHz</source>
        <translation>&quot;%1&quot; is geen frequentie in MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="31"/>
        <source>%1 MHz is outside the plan of group %2 (%3)</source>
        <translation>%1 MHz valt buiten het frequentieplan van groep %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="32"/>
        <source>channel %1 of group %2 appears again (first on line %3)</source>
        <translation>kanaal %1 van groep %2 komt opnieuw voor (eerst op regel %3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="33"/>
        <source>roger-beep tone set %1 is not in use</source>
        <translation>roger-beep-toonreeks %1 is niet in gebruik</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="34"/>
        <source>DCS polarity %1 is not supported (only N)</source>
        <translation>DCS-polariteit %1 wordt niet ondersteund (alleen N)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="35"/>
        <source>this format holds one group: choose the band and the group</source>
        <translation>dit formaat bevat één groep: kies de band en de groep</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="36"/>
        <source>group %1 would have no channel numbered 40 or less, and no other group of the band has one</source>
        <translation>groep %1 zou geen kanaal met nummer 40 of lager hebben, en geen andere groep van de band heeft er een</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="39"/>
        <source>unknown column &quot;%1&quot; ignored</source>
        <translation>onbekende kolom &quot;%1&quot; genegeerd</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="40"/>
        <source>%1 MHz is not on the channel raster: %2 MHz taken</source>
        <translation>%1 MHz ligt niet op het kanaalraster: %2 MHz genomen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="41"/>
        <source>group %1 has no channel numbered 40 or less now and is switched off</source>
        <translation>groep %1 heeft nu geen kanaal met nummer 40 of lager en is uitgeschakeld</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="42"/>
        <source>%1: %2 added, %3 changed, %4 left as they were, %5 removed</source>
        <translation>%1: %2 toegevoegd, %3 gewijzigd, %4 ongewijzigd gelaten, %5 verwijderd</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="43"/>
        <source>&quot;%1&quot; is not a channel number</source>
        <translation>&quot;%1&quot; is geen kanaalnummer</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="44"/>
        <source>Location %1 appears again (first on line %2)</source>
        <translation>Location %1 komt opnieuw voor (eerst op regel %2)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="45"/>
        <source>group %1 holds %2 channels and the file has %3 rows: this is the first that does not fit</source>
        <translation>groep %1 bevat %2 kanalen en het bestand heeft %3 rijen: dit is de eerste die niet past</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="49"/>
        <source>the Locations start at 0: every row moves up by one (Location 0 is channel 1)</source>
        <translation>de Locations beginnen bij 0: elke rij schuift één op (Location 0 is kanaal 1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="51"/>
        <source>Location %1 is outside group %2 (1..%3): channel %4 taken</source>
        <translation>Location %1 valt buiten groep %2 (1..%3): kanaal %4 genomen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="52"/>
        <source>columns the radio has no field for were ignored: %1</source>
        <translation>kolommen waarvoor de radio geen veld heeft, zijn genegeerd: %1</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="53"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (lines %1)</source>
        <translation>Tone zendt alleen de toon uit; de toonsquelch van de radio luistert er ook op (regels %1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="55"/>
        <source>Duplex &quot;%1&quot; is not something the radio holds (empty, + or -)</source>
        <translation>Duplex &quot;%1&quot; kan de radio niet opslaan (leeg, + of -)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="56"/>
        <source>an offset of %1 MHz does not match the radio&apos;s repeater shift of %2 MHz</source>
        <translation>een offset van %1 MHz komt niet overeen met de repeatershift van de radio van %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="58"/>
        <source>the radio has no tone mode %1 (empty, Tone, TSQL, DTCS or Cross)</source>
        <translation>de radio heeft geen toonmodus %1 (leeg, Tone, TSQL, DTCS of Cross)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="59"/>
        <source>the radio cannot hold Cross mode &quot;%1&quot;: it sends and listens for one tone or one code (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; or DTCS-&gt;)</source>
        <translation>de radio kan Cross-modus &quot;%1&quot; niet opslaan: hij zendt en luistert met één toon of één code (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; of DTCS-&gt;)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="62"/>
        <source>sends %1 Hz and listens for %2 Hz: the radio uses one tone both ways</source>
        <translation>zendt %1 Hz en luistert naar %2 Hz: de radio gebruikt één toon voor beide richtingen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="64"/>
        <source>sends code %1 and listens for code %2: the radio uses one code both ways</source>
        <translation>zendt code %1 en luistert naar code %2: de radio gebruikt één code voor beide richtingen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="66"/>
        <source>&quot;%1&quot; is not a Power value (Low, Mid, Med, Medium, High, or watts such as 4.0W)</source>
        <translation>&quot;%1&quot; is geen geldige Power-waarde (Low, Mid, Med, Medium, High, of watt zoals 4.0W)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="68"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (line %1)</source>
        <translation>Tone zendt alleen de toon uit; de toonsquelch van de radio luistert er ook op (regel %1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="70"/>
        <source>&quot;%1&quot; is not a CTCSS tone in Hz (%2 … %3)</source>
        <translation>&quot;%1&quot; is geen CTCSS-toon in Hz (%2 … %3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="71"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 CTCSS tones (%3 … %4 Hz); the nearest is %5 Hz</source>
        <translation>&quot;%1&quot; is niet een van de %2 CTCSS-tonen van de radio (%3 … %4 Hz); de dichtstbijzijnde is %5 Hz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="73"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 DCS codes (%3 … %4)</source>
        <translation>&quot;%1&quot; is niet een van de %2 DCS-codes van de radio (%3 … %4)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="74"/>
        <source>Duplex %1 without an offset sends on the receive frequency; taken as Rep %1, the radio&apos;s repeater shift of %2 MHz</source>
        <translation>Duplex %1 zonder offset zendt op de ontvangstfrequentie; opgevat als Rep %1, de repeatershift van de radio van %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="77"/>
        <source>group %1 is a %2 group; the %3 groups are %4</source>
        <translation>groep %1 is een %2-groep; de %3-groepen zijn %4</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="78"/>
        <source>The channel file is missing or shorter than its settings file needs. The channels it lacks kept their previous values.</source>
        <translation>Het kanaalbestand ontbreekt of is korter dan het instellingenbestand vereist. De ontbrekende kanalen hebben hun vorige waarden behouden.</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="83"/>
        <source>%1: its channel file is not whole</source>
        <translation>%1: het kanaalbestand is niet volledig</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="85"/>
        <source>%1: its channel file holds more past its channels than a text keeps</source>
        <translation>%1: het kanaalbestand bevat na de kanalen meer gegevens dan een tekst kan bewaren</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="87"/>
        <source>the name must end in .dat</source>
        <translation>de naam moet eindigen op .dat</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="90"/>
        <source>Not a data file: it holds %1 bytes, a data file holds %2 bytes.</source>
        <translation>Geen gegevensbestand: het bevat %1 bytes, een gegevensbestand bevat %2 bytes.</translation>
    </message>
</context>
<context>
    <name>DefaultData</name>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="163"/>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="164"/>
        <source>Initial Setting</source>
        <translation>Begininstelling</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="18"/>
        <source>was changed by another program since it was opened or saved here.<byte value="xd"/>
Overwrite it with the data shown?</source>
        <translation>is door een ander programma gewijzigd sinds het hier werd geopend of opgeslagen.<byte value="xd"/>
Overschrijven met de getoonde gegevens?</translation>
    </message>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="22"/>
        <source>already exists. Replace it?</source>
        <translation>bestaat al. Vervangen?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="23"/>
        <source>usage: qj6150-cli dump FILE.dat</source>
        <translation>gebruik: qj6150-cli dump FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="81"/>
        <source>usage: qj6150-cli load FILE.json -o FILE.dat</source>
        <translation>gebruik: qj6150-cli load FILE.json -o FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="117"/>
        <source>usage: qj6150-cli new -o FILE.dat [--band 0|1]</source>
        <translation>gebruik: qj6150-cli new -o FILE.dat [--band 0|1]</translation>
    </message>
</context>
<context>
    <name>GroupWriteCommand</name>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="114"/>
        <source>--demo-radios: a number from 1 to %1</source>
        <translation>--demo-radios: een getal van 1 tot en met %1</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="123"/>
        <source>--%1 is for --demo-radio and --demo-radios</source>
        <translation>--%1 is voor --demo-radio en --demo-radios</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="133"/>
        <source>%1: not a port (COMn)</source>
        <translation>%1: geen poort (COMn)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="142"/>
        <source>--device: a path</source>
        <translation>--device: een pad</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="152"/>
        <source>no port given</source>
        <translation>geen poort opgegeven</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="156"/>
        <source>%1 is given twice</source>
        <translation>%1 is twee keer opgegeven</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="171"/>
        <source>cannot start the demo radios: </source>
        <translation>kan de demoradio&apos;s niet starten: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="194"/>
        <source>%1 and %2 are the same port (%3): name it once</source>
        <translation>%1 en %2 zijn dezelfde poort (%3): noem deze maar één keer</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="217"/>
        <source>backup not written: </source>
        <translation>back-up niet geschreven: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="248"/>
        <source>Press Enter to stop.</source>
        <translation>Druk op Enter om te stoppen.</translation>
    </message>
</context>
<context>
    <name>GroupWriteWindow</name>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="72"/>
        <source>Write to Group of Radios</source>
        <translation>Schrijven naar groep radio&apos;s</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="73"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="74"/>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="75"/>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="76"/>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="77"/>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="78"/>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="79"/>
        <source>Continue with the next radio</source>
        <translation>Doorgaan met de volgende radio</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="80"/>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="81"/>
        <source>Retry Failed</source>
        <translation>Mislukte opnieuw</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="82"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="224"/>
        <source>the same cable as %1</source>
        <translation>dezelfde kabel als %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="280"/>
        <source> (%1 written)</source>
        <translation> (%1 geschreven)</translation>
    </message>
</context>
<context>
    <name>ImageCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="22"/>
        <source>--force writes it anyway. That is for experts: the radio may refuse these values or work wrongly with them.</source>
        <translation>--force schrijft toch. Dat is voor experts: de radio kan deze waarden weigeren of er verkeerd mee werken.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="27"/>
        <source>Written anyway (--force), against %1 of the radio&apos;s rules:</source>
        <translation>Toch geschreven (--force), in strijd met %1 regels van de radio:</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="89"/>
        <source>usage: qj6150-cli pack FILE.dat -o IMAGE.bin|-</source>
        <translation>gebruik: qj6150-cli pack FILE.dat -o IMAGE.bin|-</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="117"/>
        <source>usage: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</source>
        <translation>gebruik: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="147"/>
        <source>%1: not a radio image (exactly %2 bytes expected)</source>
        <translation>%1: geen geheugenimage van de radio (precies %2 bytes verwacht)</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="16"/>
        <source>The setting BackupCount=%1 is not a number: every backup is kept. Write a number of backups to keep (0 keeps every one) in the settings file.</source>
        <translation>De instelling BackupCount=%1 is geen getal: alle back-ups worden bewaard. Vul in het instellingenbestand het aantal te bewaren back-ups in (0 bewaart ze allemaal).</translation>
    </message>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="17"/>
        <source>The setting VerifyAfterWrite=%1 is neither 0 nor 1: every write is verified.</source>
        <translation>De instelling VerifyAfterWrite=%1 is noch 0 noch 1: elke schrijfactie wordt gecontroleerd.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="23"/>
        <source>Language Setup</source>
        <translation>Taalinstelling</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="45"/>
        <source>Language Mode</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>LinkOutcomeTexts</name>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="14"/>
        <source>The port cannot be opened: %1</source>
        <translation>De poort kan niet worden geopend: %1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="16"/>
        <source>The radio does not answer: check the cable, the port and that the radio is on.</source>
        <translation>De radio antwoordt niet: controleer de kabel en de poort, en of de radio aan staat.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="18"/>
        <source>The connection to the radio was lost: %1</source>
        <translation>De verbinding met de radio is verbroken: %1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="20"/>
        <source>The radio stopped answering after block %1 of %2: it may hold a partly written configuration; write it again.</source>
        <translation>De radio antwoordde niet meer na blok %1 van %2: de configuratie in de radio is mogelijk maar gedeeltelijk geschreven; schrijf opnieuw.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="24"/>
        <source>The radio stopped answering after block %1 of %2. Nothing has been changed.</source>
        <translation>De radio antwoordde niet meer na blok %1 van %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="27"/>
        <source>It may hold a partly written configuration (%1 of %2 blocks): write it again.</source>
        <translation>De configuratie in de radio is mogelijk maar gedeeltelijk geschreven (%1 van %2 blokken): schrijf opnieuw.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="30"/>
        <source>The radio&apos;s firmware is not compatible with this release: nothing was transferred.</source>
        <translation>De firmware van de radio is niet compatibel met deze versie: er is niets overgedragen.</translation>
    </message>
</context>
<context>
    <name>MainCaptions</name>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="13"/>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="14"/>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="15"/>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="16"/>
        <source>Save &amp;As</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="17"/>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="18"/>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="19"/>
        <source>&amp;Channel Information</source>
        <translation>&amp;Kanaalinformatie</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="20"/>
        <source>Channel &amp;List</source>
        <translation>Kanaal&amp;lijst</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="21"/>
        <source>&amp;Option Features</source>
        <translation>Optionele &amp;functies</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="22"/>
        <source>&amp;Program</source>
        <translation>&amp;Programmeren</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="23"/>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Lezen uit radio</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="24"/>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Schrijven naar radio</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="25"/>
        <source>Write to &amp;Group of Radios</source>
        <translation>Schrijven naar &amp;groep radio&apos;s</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="26"/>
        <source>&amp;Setup</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="27"/>
        <source>&amp;Communication Port</source>
        <translation>&amp;Communicatiepoort</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="28"/>
        <source>&amp;Language Setup</source>
        <translation>&amp;Taalinstelling</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="29"/>
        <source>&amp;Initial Setting</source>
        <translation>&amp;Begininstelling</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="30"/>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="31"/>
        <source>Tree &amp;View</source>
        <translation>&amp;Boomweergave</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="32"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="33"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="34"/>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="35"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Trapsgewijs</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="36"/>
        <source>Close All &amp;Windows</source>
        <translation>&amp;Alle vensters sluiten</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="37"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="38"/>
        <source>&amp;About QJ6150</source>
        <translation>&amp;Over QJ6150</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="39"/>
        <source>&amp;Weather Channel</source>
        <translation>&amp;Weerkanaal</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="40"/>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Roger beep</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="41"/>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="42"/>
        <source>Print Pre&amp;view...</source>
        <translation>Afdruk&amp;voorbeeld...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="43"/>
        <source>&amp;Export PDF...</source>
        <translation>&amp;PDF exporteren...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="44"/>
        <source>Open &amp;Backup...</source>
        <translation>&amp;Back-up openen...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="45"/>
        <source>Co&amp;mpare With...</source>
        <translation>Verge&amp;lijken met...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="46"/>
        <source>&amp;Verify After Write</source>
        <translation>&amp;Controleren na schrijven</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="47"/>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="48"/>
        <source>Re&amp;do</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="49"/>
        <source>&amp;Import Channels...</source>
        <translation>Kanalen &amp;importeren...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="50"/>
        <source>Export &amp;Channels...</source>
        <translation>Kanalen e&amp;xporteren...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="51"/>
        <source>Export Configuration as &amp;Text...</source>
        <translation>Configuratie als &amp;tekst exporteren...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="53"/>
        <source>Import Configuration &amp;from Text...</source>
        <translation>Configuratie &amp;uit tekst importeren...</translation>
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
        <translation>Er wordt naar 1 radio geschreven. Stoppen en afsluiten?</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/mainwindow.cpp" line="616"/>
        <source>A write to %1 radios is running. Stop it and quit?</source>
        <translation>Er wordt naar %1 radio&apos;s geschreven. Stoppen en afsluiten?</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="68"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="70"/>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="72"/>
        <source>&amp;Retry</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="82"/>
        <source>&amp;Write anyway</source>
        <translation>&amp;Toch schrijven</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="86"/>
        <source>&amp;Remove them</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="88"/>
        <source>&amp;Keep them</source>
        <translation>&amp;Behouden</translation>
    </message>
</context>
<context>
    <name>MessageTable</name>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="12"/>
        <source>All data will be cleared.</source>
        <translation>Alle gegevens worden gewist.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="13"/>
        <source>Data File</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="14"/>
        <source>file error.</source>
        <translation>Bestandsfout.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="15"/>
        <source>Cannot Open Communication Port.</source>
        <translation>Kan de communicatiepoort niet openen.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="16"/>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Gegevens uit de radio lezen.<byte value="xd"/>
Wilt u doorgaan?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="17"/>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Gegevens naar de radio schrijven.<byte value="xd"/>
Wilt u doorgaan?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="18"/>
        <source>File has been modify,save it now?</source>
        <translation>Het bestand is gewijzigd. Nu opslaan?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="19"/>
        <source>file will be Overwrite,Continue?</source>
        <translation>Het bestand wordt overschreven. Doorgaan?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="20"/>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Controleer de verbinding. Opnieuw proberen of annuleren?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="21"/>
        <source>Model type is wrong.</source>
        <translation>Verkeerd modeltype.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="23"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="24"/>
        <source>Frequency is out of range.</source>
        <translation>Frequentie valt buiten het bereik.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="25"/>
        <source>A stored channel frequency is not a number. The lowest frequency allowed is shown in its place.</source>
        <translation>Een opgeslagen kanaalfrequentie is geen getal. In plaats daarvan wordt de laagst toegestane frequentie getoond.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="28"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows and cannot be shown.</source>
        <translation>Een kanaal van deze groep heeft een nummer voorbij de rijen van de groep en kan niet worden getoond.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="30"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows. It and the channels stored after it are not shown.</source>
        <translation>Een kanaal van deze groep heeft een nummer voorbij de rijen van de groep. Dit kanaal en de kanalen die erna zijn opgeslagen, worden niet getoond.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="33"/>
        <source>The current channel number of this group is out of range.</source>
        <translation>Het huidige kanaalnummer van deze groep valt buiten het bereik.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="34"/>
        <source>The band stored in the data is not valid.</source>
        <translation>De band die in de gegevens is opgeslagen, is ongeldig.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="42"/>
        <source>Read Data Completed.</source>
        <translation>Gegevens lezen voltooid.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="43"/>
        <source>Write Data Completed.</source>
        <translation>Gegevens schrijven voltooid.</translation>
    </message>
</context>
<context>
    <name>OptionFeatureCaptions</name>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="13"/>
        <source>Optional Features</source>
        <translation>Optionele functies</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="19"/>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="25"/>
        <source>Public</source>
        <translation>Publiek</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="31"/>
        <source>Battery Voltage Protect</source>
        <translation>Beveiliging accuspanning</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="38"/>
        <source>Show SQL Level</source>
        <translation>SQL-niveau tonen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="39"/>
        <source>Show VOL Level</source>
        <translation>VOL-niveau tonen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="40"/>
        <source>Show MIC Level</source>
        <translation>MIC-niveau tonen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="41"/>
        <source>Extension Band</source>
        <translation>Uitgebreide band</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="42"/>
        <source>Beep Tone</source>
        <translation>Pieptoon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="43"/>
        <source>ASQ</source>
        <translation>ASQ</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="44"/>
        <source>SWR Protect</source>
        <translation>SWR-beveiliging</translation>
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
        <translation>Roger beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="50"/>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="51"/>
        <source>Vox Level</source>
        <translation>VOX-niveau</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="52"/>
        <source>Vox Time</source>
        <translation>VOX-tijd</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="53"/>
        <source>Mic Type</source>
        <translation>Mic-type</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="54"/>
        <source>RxNrBypass</source>
        <translation>RX-NR-bypass</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="55"/>
        <source>TxNrBypass</source>
        <translation>TX-NR-bypass</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="56"/>
        <source>Fin Mode</source>
        <translation>Fijnmodus</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="57"/>
        <source>Coarse Mode</source>
        <translation>Grofmodus</translation>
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
        <translation>Communicatiepoort</translation>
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
        <translation>demoradio</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="91"/>
        <source>(no permission)</source>
        <translation>(geen toegang)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="102"/>
        <source> (it belongs to the group %1)</source>
        <translation> (het hoort bij de groep %1)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="105"/>
        <source>You may not open %1%2. Add yourself to the %3 group: sudo adduser $USER %3, then log in again. Or install the udev rule for programming cables (README, &quot;Connecting the radio&quot;), which lets the logged-in user open them.</source>
        <translation>U hebt geen toegang tot %1%2. Voeg uzelf toe aan de groep %3: sudo adduser $USER %3, en meld u daarna opnieuw aan. Of installeer de udev-regel voor programmeerkabels (README, &quot;Connecting the radio&quot;), waarmee de aangemelde gebruiker ze kan openen.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="25"/>
        <source>Completion percentage:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="78"/>
        <source>Read data from radio</source>
        <translation>Gegevens uit radio lezen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="80"/>
        <source>Write data to radio</source>
        <translation>Gegevens naar radio schrijven</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="75"/>
        <source>backup not written: </source>
        <translation>back-up niet geschreven: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="89"/>
        <source>cannot start the demo radio: </source>
        <translation>kan de demoradio niet starten: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="141"/>
        <source>usage: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</source>
        <translation>gebruik: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="195"/>
        <source>usage: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
       qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</source>
        <translation>gebruik: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
         qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="213"/>
        <source>not written: the channel file of %1 is not whole</source>
        <translation>niet geschreven: het kanaalbestand van %1 is niet volledig</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="214"/>
        <source>--allow-missing-channels writes it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels schrijft het, met de ontbrekende kanalen uit de standaardwaarden</translation>
    </message>
</context>
<context>
    <name>RadioRules</name>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="32"/>
        <source>%1 is not one of the values the windows offer (%2)</source>
        <translation>%1 is geen van de waarden die de vensters aanbieden (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="33"/>
        <source>%1 is outside the group&apos;s channels (1 … %2)</source>
        <translation>%1 valt buiten de kanalen van de groep (1 … %2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="34"/>
        <source>two channels of the group have the number %1</source>
        <translation>twee kanalen van de groep hebben het nummer %1</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="35"/>
        <source>the channel has no frequency</source>
        <translation>het kanaal heeft geen frequentie</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="36"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; is geen frequentie</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="38"/>
        <source>%1 MHz is not a frequency of the group&apos;s plan (%2)</source>
        <translation>%1 MHz is geen frequentie van het frequentieplan van de groep (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="39"/>
        <source>%1–%2 MHz every %3 kHz</source>
        <translation>%1–%2 MHz in stappen van %3 kHz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="41"/>
        <source>the band has no channel; the radio needs at least one</source>
        <translation>de band heeft geen kanaal; de radio heeft er minstens één nodig</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="43"/>
        <source>no group of the band is valid; the radio needs at least one</source>
        <translation>geen enkele groep van de band is geldig; de radio heeft er minstens één nodig</translation>
    </message>
</context>
<context>
    <name>RadioWriteRow</name>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="13"/>
        <source>waiting</source>
        <translation>wachten</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="15"/>
        <source>connecting</source>
        <translation>verbinden</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="17"/>
        <source>writing</source>
        <translation>schrijven</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="19"/>
        <source>verifying</source>
        <translation>controleren</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="21"/>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="23"/>
        <source>Connect the next radio</source>
        <translation>Sluit de volgende radio aan</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="34"/>
        <source>written</source>
        <translation>geschreven</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="36"/>
        <source>written, verified</source>
        <translation>geschreven, gecontroleerd</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="38"/>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="40"/>
        <source>wrong model</source>
        <translation>verkeerd model</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="42"/>
        <source>incompatible firmware</source>
        <translation>incompatibele firmware</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="44"/>
        <source>port cannot be opened</source>
        <translation>poort kan niet worden geopend</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="46"/>
        <source>cable lost: write it again</source>
        <translation>kabel verbroken: opnieuw schrijven</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="48"/>
        <source>stopped answering: write it again</source>
        <translation>antwoordt niet meer: opnieuw schrijven</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="50"/>
        <source>verify mismatch: write it again</source>
        <translation>controle wijkt af: opnieuw schrijven</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="52"/>
        <source>written, not verified</source>
        <translation>geschreven, niet gecontroleerd</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="54"/>
        <source>stopped: write it again</source>
        <translation>gestopt: opnieuw schrijven</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="71"/>
        <source>  (%1 written, %2 failed on this port)</source>
        <translation>  (%1 geschreven, %2 mislukt op deze poort)</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="80"/>
        <source>%1 radio written, %2 failed</source>
        <translation>%1 radio geschreven, %2 mislukt</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="81"/>
        <source>%1 radios written, %2 failed</source>
        <translation>%1 radio&apos;s geschreven, %2 mislukt</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="85"/>
        <source>, 1 stopped part-way: write it again</source>
        <translation>, 1 halverwege gestopt: schrijf deze opnieuw</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="86"/>
        <source>, %1 stopped part-way: write them again</source>
        <translation>, %1 halverwege gestopt: schrijf deze opnieuw</translation>
    </message>
</context>
<context>
    <name>ReadCompletion</name>
    <message>
        <location filename="../src/core/radio/image/readcompletion.cpp" line="30"/>
        <source>Read from Radio</source>
        <translation>Lezen uit radio</translation>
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
        <translation>gebruik: qj6150-cli report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
  Een PDF maakt u met het bureaubladprogramma (Bestand &gt; PDF exporteren) of door de
  HTML af te drukken. Een paar waarvan de .fre ontbreekt of te kort is, wordt geweigerd
  tenzij --allow-missing-channels is opgegeven.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="49"/>
        <source>not reported: the channel file of %1 is not whole</source>
        <translation>geen rapport gemaakt: het kanaalbestand van %1 is niet volledig</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="50"/>
        <source>--allow-missing-channels reports it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels maakt het rapport, met de ontbrekende kanalen uit de standaardwaarden</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="26"/>
        <source>Printing is not available: the print module is missing.</source>
        <translation>Afdrukken is niet beschikbaar: de afdrukmodule ontbreekt.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="33"/>
        <source>No printer can be used on this computer. Use File → Export PDF... and print the PDF.</source>
        <translation>Op deze computer kan geen printer worden gebruikt. Kies Bestand → PDF exporteren... en druk de PDF af.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="40"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-bestand (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="44"/>
        <source>The report was exported as PDF.</source>
        <translation>Het rapport is als PDF geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>ReportContent</name>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="49"/>
        <source>QJ6150 configuration</source>
        <translation>QJ6150-configuratie</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="50"/>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="51"/>
        <source>Model</source>
        <translation>Model</translation>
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
        <translation>Toon</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="55"/>
        <source>channels</source>
        <translation>kanalen</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="56"/>
        <source>Set</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="57"/>
        <source>Tones [Hz × ms]</source>
        <translation>Tonen [Hz × ms]</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="58"/>
        <source>pause</source>
        <translation>pauze</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="59"/>
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="60"/>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="22"/>
        <source>usage: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</source>
        <translation>gebruik: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="40"/>
        <source>cannot compare %1: its channel file is not whole
</source>
        <translation>kan %1 niet vergelijken: het kanaalbestand is niet volledig
</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="84"/>
        <source>usage: qj6150-cli backups</source>
        <translation>gebruik: qj6150-cli backups</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="88"/>
        <source>cannot read the backups folder </source>
        <translation>fout bij het lezen van de back-upmap </translation>
    </message>
</context>
<context>
    <name>SafetyMessages</name>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="12"/>
        <source>This group is full. Clear one of its channels before adding another.</source>
        <translation>Deze groep is vol. Wis eerst een van de kanalen voordat u een nieuw kanaal toevoegt.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="14"/>
        <source>Stop the transfer?</source>
        <translation>De overdracht stoppen?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="15"/>
        <source>The read was stopped. Nothing has been changed.</source>
        <translation>Het lezen is gestopt. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="16"/>
        <source>The write was stopped. The radio may now hold a partly written configuration: write it again.</source>
        <translation>Het schrijven is gestopt. De configuratie in de radio is nu mogelijk maar gedeeltelijk geschreven: schrijf opnieuw.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="19"/>
        <source>The write is done; the check that reads the radio back was stopped, so what the radio holds was not verified.</source>
        <translation>Het schrijven is voltooid; de controle die de radio terugleest is gestopt, dus de inhoud van de radio is niet gecontroleerd.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="13"/>
        <source>%1 is not present on this computer.</source>
        <translation>%1 is niet aanwezig op deze computer.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="15"/>
        <source>%1: permission denied. The user must be a member of the group &quot;%2&quot; that owns the device (log in again after joining it).</source>
        <translation>%1: toegang geweigerd. De gebruiker moet lid zijn van de groep &quot;%2&quot; die eigenaar is van het apparaat (meld u na het toevoegen opnieuw aan).</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="17"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="18"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="20"/>
        <source>%1 stopped working: the device was removed or disconnected.</source>
        <translation>%1 werkt niet meer: het apparaat is verwijderd of losgekoppeld.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="21"/>
        <source>%1: reading from the device failed.</source>
        <translation>%1: lezen van het apparaat is mislukt.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="22"/>
        <source>%1: writing to the device failed.</source>
        <translation>%1: schrijven naar het apparaat is mislukt.</translation>
    </message>
</context>
<context>
    <name>ToneDesignerWindow</name>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="47"/>
        <source>No sound output: the roger beep plays silently.</source>
        <translation>Geen geluidsuitvoer: de roger beep wordt zonder geluid afgespeeld.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="50"/>
        <source>Roger beep %1 is off: %2 channels no longer use it.</source>
        <translation>Roger beep %1 staat uit: %2 kanalen gebruiken deze niet meer.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="52"/>
        <source>Roger beep %1 is off: %2 channels and the public channel no longer use it.</source>
        <translation>Roger beep %1 staat uit: %2 kanalen en het publieke kanaal gebruiken deze niet meer.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="55"/>
        <source>Roger beep %1 is off: the public channel no longer uses it.</source>
        <translation>Roger beep %1 staat uit: het publieke kanaal gebruikt deze niet meer.</translation>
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
        <translation>&amp;Roger beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="15"/>
        <source>Roger Beep</source>
        <translation>Roger beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="16"/>
        <source>RB Tone</source>
        <translation>RB-toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="17"/>
        <source>Recycle Times</source>
        <translation>Herhalingen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="18"/>
        <source>Inter Time[ms]</source>
        <translation>Tussentijd[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="19"/>
        <source>Frequency[Hz]</source>
        <translation>Frequentie[Hz]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="20"/>
        <source>Tone Long[ms]</source>
        <translation>Toonduur[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="21"/>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="22"/>
        <source>&amp;Stop</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="23"/>
        <source>First Tone</source>
        <translation>Eerste toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="24"/>
        <source>Second Tone</source>
        <translation>Tweede toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="25"/>
        <source>Third Tone</source>
        <translation>Derde toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="26"/>
        <source>Fourth Tone</source>
        <translation>Vierde toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="27"/>
        <source>Fifth Tone</source>
        <translation>Vijfde toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="28"/>
        <source>Sixth Tone</source>
        <translation>Zesde toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="29"/>
        <source>Seventh Tone</source>
        <translation>Zevende toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="30"/>
        <source>Eighth Tone</source>
        <translation>Achtste toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="31"/>
        <source>Ninth Tone</source>
        <translation>Negende toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="32"/>
        <source>Tenth Tone</source>
        <translation>Tiende toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="33"/>
        <source>Eleventh Tone</source>
        <translation>Elfde toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="34"/>
        <source>Twelfth Tone</source>
        <translation>Twaalfde toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="35"/>
        <source>Thirteenth Tone</source>
        <translation>Dertiende toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="36"/>
        <source>Fourteenth Tone</source>
        <translation>Veertiende toon</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="37"/>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="38"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <location filename="../src/core/transfer/transfercommands.cpp" line="22"/>
        <source>The backup of this transfer could not be written: %1</source>
        <translation>De back-up van deze overdracht kon niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>TransferSafety</name>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="38"/>
        <source>radio: %1, file: %2</source>
        <translation>radio: %1, bestand: %2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="51"/>
        <source>Verifying...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="56"/>
        <source>The radio was verified: it holds what was written.</source>
        <translation>De radio is gecontroleerd: de inhoud komt overeen met wat is geschreven.</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="62"/>
        <source>The radio does not hold what was written. Write it again.</source>
        <translation>De inhoud van de radio komt niet overeen met wat is geschreven. Schrijf opnieuw.</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="68"/>
        <source>The write is done, but the radio could not be read back to verify it.</source>
        <translation>Het schrijven is voltooid, maar de radio kon niet worden teruggelezen om dit te controleren.</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="23"/>
        <source>Firmware version is</source>
        <translation>Firmwareversie is</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="24"/>
        <source>programming software is</source>
        <translation>programmeersoftware is</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="26"/>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Incompatibele versie. Dit kan onbekende fouten veroorzaken. De bijbehorende softwareversie starten?</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="29"/>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>De software kan niet worden gestart. Deze versie bestaat niet.</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="30"/>
        <source>DataFile version is</source>
        <translation>Versie gegevensbestand is</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="31"/>
        <source>Unknown version Of DataFile!</source>
        <translation>Onbekende versie van het gegevensbestand!</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="9"/>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="10"/>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="23"/>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="24"/>
        <source>Mid</source>
        <translation>Midden</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="25"/>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="40"/>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="46"/>
        <source>(not saved)</source>
        <translation>(niet opgeslagen)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="58"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>WeatherCaptions</name>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="11"/>
        <source>Weather Channel</source>
        <translation>Weerkanaal</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="17"/>
        <source>Current Weather Channel</source>
        <translation>Huidig weerkanaal</translation>
    </message>
</context>
<context>
    <name>WeatherChannelWindow</name>
    <message>
        <location filename="../src/gui/editors/weatherchannelwindow.cpp" line="202"/>
        <source>Weather Channel %1</source>
        <translation>Weerkanaal %1</translation>
    </message>
</context>
<context>
    <name>WriteCheck</name>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="16"/>
        <source>The configuration breaks a rule of the radio; it was not written.</source>
        <translation>De configuratie overtreedt een regel van de radio; er is niet geschreven.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="17"/>
        <source>The configuration breaks the radio&apos;s rules in %1 places; it was not written.</source>
        <translation>De configuratie overtreedt op %1 plaatsen de regels van de radio; er is niet geschreven.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="20"/>
        <source>Write it anyway? The radio may refuse these values or work wrongly with them, and what it does with them is not known. Write anyway only if you know the radio takes them.</source>
        <translation>Toch schrijven? De radio kan deze waarden weigeren of er verkeerd mee werken, en wat hij ermee doet is onbekend. Schrijf alleen toch als u weet dat de radio ze accepteert.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="23"/>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
</context>
</TS>
