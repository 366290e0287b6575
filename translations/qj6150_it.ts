<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="23"/>
        <source>About QJ6150</source>
        <translation>Informazioni su QJ6150</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="39"/>
        <source>QJ_6150 RADIO PROGRAMMING SOFTWARE</source>
        <translation>QJ_6150 SOFTWARE DI PROGRAMMAZIONE RADIO</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="42"/>
        <source>This program reads, edits and writes the configuration of the QJ6150 radio. Check your data before writing it to the radio, and observe the radio regulations of your country when you transmit.</source>
        <translation>Questo programma legge, modifica e scrive la configurazione della radio QJ6150. Controllare i dati prima di scriverli nella radio e rispettare le norme radio del proprio Paese quando si trasmette.</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="52"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="59"/>
        <source>&amp;System Info...</source>
        <translation>Informazioni di &amp;sistema...</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="81"/>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="90"/>
        <source>System information is not available at this time.</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="15"/>
        <source>Open Backup</source>
        <translation>Apri backup</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="16"/>
        <source>Backups are kept in %1</source>
        <translation>I backup sono conservati in %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="17"/>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="18"/>
        <source>Transfer</source>
        <translation>Trasferimento</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="19"/>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="20"/>
        <source>Channels in use</source>
        <translation>Canali in uso</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="21"/>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="22"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="30"/>
        <source>read</source>
        <translation>lettura</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="32"/>
        <source>write</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="34"/>
        <source>verify</source>
        <translation>verifica</translation>
    </message>
</context>
<context>
    <name>ChannelCaptions</name>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="12"/>
        <source>Channel Information</source>
        <translation>Informazioni canale</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="13"/>
        <source>Select CB/HF</source>
        <translation>Scelta CB/HF</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="14"/>
        <source>Band</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="15"/>
        <source>Work Group</source>
        <translation>Gruppo attivo</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="16"/>
        <source>CH No.</source>
        <translation>N. CH</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="17"/>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="18"/>
        <source>Group Valid</source>
        <translation>Gruppo abilitato</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="19"/>
        <source>Work CHX</source>
        <translation>Canale attivo</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="20"/>
        <source>W/N</source>
        <translation>L/S</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="21"/>
        <source>Narrow</source>
        <translation>Stretta</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="22"/>
        <source>Wide</source>
        <translation>Larga</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="23"/>
        <source>REP</source>
        <translation>REP</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="24"/>
        <source>Public</source>
        <translation>Pubblico</translation>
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
        <translation>Tipo subtono</translation>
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
        <translation>Potenza</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="32"/>
        <source>More Information -- CH </source>
        <translation>Altre informazioni -- CH </translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <location filename="../src/core/exchange/channelcsv.cpp" line="153"/>
        <source>Import Channels</source>
        <translation>Importa canali</translation>
    </message>
</context>
<context>
    <name>ChannelCsvCommands</name>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="23"/>
        <source>Channel list</source>
        <translation>Elenco canali</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="27"/>
        <source>CHIRP CSV</source>
        <translation>CHIRP CSV</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="28"/>
        <source>The channel list was not imported: the file has errors. Nothing was changed.</source>
        <translation>L&apos;elenco canali non è stato importato: il file contiene errori. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="31"/>
        <source>The channel list was imported.</source>
        <translation>L&apos;elenco canali è stato importato.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="33"/>
        <source>The channel list holds the channels already stored: nothing changed.</source>
        <translation>L&apos;elenco canali contiene i canali già memorizzati: nessuna modifica.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="35"/>
        <source>The channel list was exported.</source>
        <translation>L&apos;elenco canali è stato esportato.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="37"/>
        <source>The channel lists were exported, one file per group.</source>
        <translation>Gli elenchi canali sono stati esportati, un file per gruppo.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="39"/>
        <source>No group holds a channel: nothing was exported.</source>
        <translation>Nessun gruppo contiene canali: non è stato esportato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="41"/>
        <source>Written before the error (complete): %1</source>
        <translation>Scritti prima dell&apos;errore (completi): %1</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="44"/>
        <source>The channel list does not name %1 channels now stored (%2). Remove them?</source>
        <translation>L&apos;elenco canali non comprende %1 canali ora memorizzati (%2). Rimuoverli?</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="47"/>
        <source>Remove them: the groups hold the list&apos;s channels only. Keep them: they stay beside the list&apos;s channels.</source>
        <translation>Rimuovili: i gruppi conterranno solo i canali dell&apos;elenco. Mantienili: resteranno accanto ai canali dell&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>ChannelListModel</name>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="25"/>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="26"/>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="27"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ChannelListRows</name>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="29"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; non è una frequenza</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="30"/>
        <source>%1 MHz is outside the group&apos;s frequency plan</source>
        <translation>%1 MHz è fuori dalla canalizzazione del gruppo</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="31"/>
        <source>&quot;%1&quot; is not in the list</source>
        <translation>&quot;%1&quot; non è nell&apos;elenco</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="32"/>
        <source>the list has %1 columns only</source>
        <translation>l&apos;elenco ha solo %1 colonne</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="33"/>
        <source>the row has no frequency column</source>
        <translation>la riga non ha la colonna della frequenza</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="34"/>
        <source>group %1 ends at channel %2</source>
        <translation>il gruppo %1 finisce al canale %2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="41"/>
        <source>Row %1, column %2: %3.</source>
        <translation>Riga %1, colonna %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="45"/>
        <source>Nothing was pasted.</source>
        <translation>Non è stato incollato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="109"/>
        <source>Group</source>
        <translation>Gruppo</translation>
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
        <translation>Elenco canali</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="29"/>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="30"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="31"/>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="32"/>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="33"/>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>%1 %2 CH %3</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="29"/>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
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
        <translation>%1: il nome di un file dati deve terminare con .dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="77"/>
        <source>%1 would write over %2: choose another output</source>
        <translation>%1 sovrascriverebbe %2: scegliere un altro file di uscita</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="134"/>
        <source>standard output could not be written: </source>
        <translation>impossibile scrivere sull&apos;uscita standard: </translation>
    </message>
</context>
<context>
    <name>CliContext</name>
    <message>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="59"/>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="63"/>
        <source>note: </source>
        <translation>nota: </translation>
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
        <translation>uso: qj6150-cli &lt;command&gt; [options]
  dump FILE.dat                  stampa un file dati come testo JSON, conservando ogni
                                 byte della coppia (vedere docs/configuration-json.md)
  load FILE.json -o FILE.dat     la coppia descritta da un testo JSON; in caso di errore
                                 non viene scritto nulla e il messaggio indica il percorso
                                 JSON (uscita 1)
  new -o FILE.dat [--band 0|1]   salva la configurazione predefinita
  pack FILE.dat -o IMAGE.bin     l&apos;immagine della memoria della radio di un file dati
                                 (-o - la scrive sull&apos;uscita standard)
  unpack IMAGE.bin -o FILE.dat [--base BASE.dat]
                                 un&apos;immagine della memoria della radio come file dati
  read (--port COMn | --device PATH | --demo-radio) -o FILE.dat
       [--image IMAGE.bin] [--no-backup]
                                 legge la radio in un file dati
  write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify]
        [--no-backup] [--allow-missing-channels] [--force]
                                 scrive un file dati nella radio; --verify lo rilegge e lo
                                 confronta (uscita 1 se non corrispondono); una coppia il
                                 cui .fre manca o è troppo corto viene rifiutata, a meno
                                 che non si indichi --allow-missing-channels
  write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]
        [--repeat] [--no-backup]
                                 scrive tutte le radio insieme, una riga per radio e un
                                 riepilogo; uscita 1 se una qualsiasi non riesce.
                                 --repeat: dopo ogni radio, la successiva collegata alla
                                 stessa porta (la porta deve restare in silenzio tra due
                                 radio); Invio interrompe
  diff A.dat B.dat [--all]       le differenze tra due file dati (ciascuno può essere un
                                 testo JSON, .json); uscita 0 se identici, 1 se
                                 differiscono, 2 per un errore d&apos;uso o di file, compreso
                                 un .fre mancante o troppo corto (--all: anche i campi
                                 presenti solo nel file)
  backups                        i backup automatici dei trasferimenti, dal più recente
  report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
                                 il rapporto stampabile di un file dati in HTML
  export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp]
         [--allow-missing-channels]
                                 i canali in CSV (chirp: un solo gruppo); le celle che un
                                 foglio di calcolo valuterebbe ricevono un &apos; iniziale;
                                 report ed export rifiutano una coppia il cui .fre manca o
                                 è troppo corto (uscita 2), a meno che non si indichi
                                 --allow-missing-channels
  import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]
         [--merge]
                                 un elenco canali CSV applicato e salvato come OUT.dat; in
                                 caso di errore non viene scritto nulla (uscita 1);
                                 --merge mantiene i canali che l&apos;elenco non comprende
  --demo-radio (read, write)     avvia la radio demo integrata come COM200
  --demo-radios N (write)        avvia N radio demo, da COM200 in su (scritte tutte
                                 insieme, a meno che non si indichino porte); per write,
                                 con l&apos;una o l&apos;altra opzione: --demo-paced alla velocità
                                 di un cavo reale; --demo-fault
                                 COMn=silent|stop:N|model|firmware|drop|cable|swap:N
  --language CODE                la lingua dei messaggi: en, zh_CN, de, pl, it, fr, es o
                                 nl (altrimenti quella salvata, altrimenti LANG)
  --verbose                      stampa anche le righe del registro su stderr
  --help                         questo testo

I file dati si chiamano NAME.dat; i canali sono conservati accanto, in NAME.fre.
Nessun comando scrive su un file che legge (il suo .dat, .fre, immagine o CSV, con
qualsiasi nome o collegamento): un&apos;uscita simile è un errore d&apos;uso e non viene scritto
nulla. read e write conservano un backup di ogni trasferimento in
~/.local/share/QJ6150/backups (su Windows %LOCALAPPDATA%\QJ6150\backups).
I messaggi vanno su stderr; ciò che il programma registra va nel registro del giorno
(--verbose lo mostra). Stato di uscita: 0 successo, 1 errore, 2 errore d&apos;uso o uscita
che non è stato possibile scrivere; una lettura o scrittura interrotta da Ctrl+C,
SIGTERM o SIGHUP stampa il contenuto di ogni radio ed esce con 130, 143 o 129.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="133"/>
        <source>--language: &apos;%1&apos; is not one of %2</source>
        <translation>--language: &apos;%1&apos; non è tra %2</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="183"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="19"/>
        <source>Compare</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="20"/>
        <source>This configuration against %1</source>
        <translation>Questa configurazione confrontata con %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="21"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="22"/>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="23"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="24"/>
        <source>This file</source>
        <translation>Questo file</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="25"/>
        <source>Other file</source>
        <translation>Altro file</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="26"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ConfigurationDiff</name>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="101"/>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="102"/>
        <source>absent</source>
        <translation>assente</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="103"/>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="104"/>
        <source>InUse</source>
        <translation>In uso</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="105"/>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="268"/>
        <source>DataVersion</source>
        <translation>Versione dati</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="270"/>
        <source>ModelText</source>
        <translation>Testo modello</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="272"/>
        <source>ModelCode</source>
        <translation>Codice modello</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="274"/>
        <source>BandFlag</source>
        <translation>Indicatore banda</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="276"/>
        <source>CreationDate</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="278"/>
        <source>SoftwareVersion</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="280"/>
        <source>ModelText2</source>
        <translation>Testo modello 2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="282"/>
        <source>BandFlag2</source>
        <translation>Indicatore banda 2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="284"/>
        <source>LetterCode</source>
        <translation>Codice lettera</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="288"/>
        <source>CurrentGroup</source>
        <translation>Gruppo corrente</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="292"/>
        <source>CurrentChannel</source>
        <translation>Canale corrente</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="297"/>
        <source>Word </source>
        <translation>Parola </translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="309"/>
        <source>ExtraSwitch</source>
        <translation>Commutatore extra</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="324"/>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="325"/>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="326"/>
        <source>Option Features</source>
        <translation>Funzioni opzionali</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="327"/>
        <source>Roger-beep sets</source>
        <translation>Sequenze roger beep</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="328"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="351"/>
        <source>The configurations are identical.</source>
        <translation>Le configurazioni sono identiche.</translation>
    </message>
</context>
<context>
    <name>ConfigurationJson</name>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="126"/>
        <source>%1: the key is given twice (lines %2 and %3)</source>
        <translation>%1: la chiave compare due volte (righe %2 e %3)</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="151"/>
        <source>expected a list, found %1</source>
        <translation>atteso un elenco, trovato %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="155"/>
        <source>%1 channels; a configuration holds at most %2</source>
        <translation>%1 canali; una configurazione ne contiene al massimo %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="168"/>
        <source>band %1 group %2 already holds %3 channels, as many as a group can</source>
        <translation>il gruppo %2 della banda %1 contiene già %3 canali, il massimo per un gruppo</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="187"/>
        <source>expected the bytes as pairs of hex digits</source>
        <translation>attesi i byte come coppie di cifre esadecimali</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="189"/>
        <source>%1 bytes; a text keeps at most %2</source>
        <translation>%1 byte; un testo ne conserva al massimo %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="200"/>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>non è JSON: riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="215"/>
        <source>larger than %1 bytes: not a configuration</source>
        <translation>supera i %1 byte: non è una configurazione</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="243"/>
        <source>this program reads version %1 only</source>
        <translation>questo programma legge solo la versione %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="43"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="62"/>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="64"/>
        <source>a number</source>
        <translation>un numero</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="66"/>
        <source>a text</source>
        <translation>un testo</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="68"/>
        <source>a list</source>
        <translation>un elenco</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="70"/>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="74"/>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="85"/>
        <source>expected a list of %1, found %2</source>
        <translation>atteso un elenco di %1 elementi, trovato %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="90"/>
        <source>expected %1 elements, found %2</source>
        <translation>attesi %1 elementi, trovati %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="102"/>
        <source>expected a whole number, found %1</source>
        <translation>atteso un numero intero, trovato %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="106"/>
        <source>%1 is not a whole number</source>
        <translation>%1 non è un numero intero</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="108"/>
        <source>%1 is outside %2..%3</source>
        <translation>%1 è fuori dall&apos;intervallo %2..%3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="120"/>
        <source>expected a text, found %1</source>
        <translation>atteso un testo, trovato %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="124"/>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; supera i %2 caratteri</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="128"/>
        <source>&apos;%1&apos; is not a single-byte character (U+0000..U+00FF)</source>
        <translation>&apos;%1&apos; non è un carattere a un byte (U+0000..U+00FF)</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="165"/>
        <source>expected a number or &quot;0x&quot; and 16 hex digits, found %1</source>
        <translation>atteso un numero oppure &quot;0x&quot; e 16 cifre esadecimali, trovato %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="378"/>
        <source>expected an object, found %1</source>
        <translation>atteso un oggetto, trovato %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="382"/>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="386"/>
        <source>not a known key</source>
        <translation>chiave sconosciuta</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="402"/>
        <source>&quot;%1&quot; is not a data version such as &quot;%2&quot;</source>
        <translation>&quot;%1&quot; non è una versione dati come &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>ConfigurationText</name>
    <message>
        <location filename="../src/core/rules/checks/configurationtext.cpp" line="17"/>
        <source>%1; kept as stored</source>
        <translation>%1; mantenuto com&apos;era memorizzato</translation>
    </message>
</context>
<context>
    <name>ConfigurationTextCommands</name>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="23"/>
        <source>Configuration text</source>
        <translation>Testo di configurazione</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="24"/>
        <source>The configuration text was not imported. Nothing was changed.</source>
        <translation>Il testo di configurazione non è stato importato. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="27"/>
        <source>The configuration was exported as text.</source>
        <translation>La configurazione è stata esportata come testo.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="28"/>
        <source>Import Configuration from Text</source>
        <translation>Importa configurazione da testo</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="30"/>
        <source>The configuration text was imported. Values the windows do not offer were kept as written; the radio may not take them.</source>
        <translation>Il testo di configurazione è stato importato. I valori che le finestre non offrono sono stati mantenuti come scritti; la radio potrebbe non accettarli.</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="33"/>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
</context>
<context>
    <name>ConsolePrompts</name>
    <message>
        <location filename="../src/programs/qj6150-cli/consoleprompts.cpp" line="35"/>
        <source>Incompatible version: the command line does not start another release.</source>
        <translation>Versione incompatibile: la riga di comando non avvia un&apos;altra versione.</translation>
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
        <translation>uso: qj6150-cli export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp] [--allow-missing-channels]
  i file chirp contengono un solo gruppo: serve --group (la banda si ricava dal nome)
  una coppia il cui .fre manca o è troppo corto viene rifiutata, a meno che non si indichi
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
        <translation>uso: qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME] [--merge]
  il formato si ricava dall&apos;intestazione del file (chirp se inizia con Location)
  a meno che non si indichi --format
  --band e --group scelgono il gruppo di un file chirp; i file qj indicano i propri gruppi
  un gruppo indicato nel file conterrà solo i canali del file, salvo che --merge mantenga
  anche i canali che il file non comprende</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="68"/>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="114"/>
        <source>unknown group &apos;%1&apos;</source>
        <translation>gruppo sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="82"/>
        <source>unknown format &apos;%1&apos; (qj or chirp)</source>
        <translation>formato sconosciuto &apos;%1&apos; (qj o chirp)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="92"/>
        <source>unknown band &apos;%1&apos; (CB or HF)</source>
        <translation>banda sconosciuta &apos;%1&apos; (CB o HF)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="130"/>
        <source>the file is in the chirp layout (its first heading is Location), which holds one group: give --group</source>
        <translation>il file è nel formato chirp (la sua prima intestazione è Location), che contiene un solo gruppo: indicare --group</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="134"/>
        <source>a chirp file holds one group: give --group</source>
        <translation>un file chirp contiene un solo gruppo: indicare --group</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="138"/>
        <source>--band and --group are for chirp files</source>
        <translation>--band e --group valgono solo per i file chirp</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="156"/>
        <source>--merge is for import</source>
        <translation>--merge vale solo per import</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="167"/>
        <source>%1: the output&apos;s name must end in .csv</source>
        <translation>%1: il nome del file di uscita deve terminare con .csv</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="184"/>
        <source>not exported: the channel file of %1 is not whole</source>
        <translation>non esportato: il file dei canali di %1 non è completo</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="185"/>
        <source>--allow-missing-channels exports it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels lo esporta prendendo dai valori predefiniti i canali mancanti</translation>
    </message>
</context>
<context>
    <name>CsvHeadings</name>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="16"/>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="17"/>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="18"/>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="19"/>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="20"/>
        <source>ToneType</source>
        <translation>TipoSubtono</translation>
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
        <translation>Pubblico</translation>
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
        <translation>Potenza</translation>
    </message>
</context>
<context>
    <name>CsvMessages</name>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="12"/>
        <source>line %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="13"/>
        <source>line %1, column %2 (%3): %4</source>
        <translation>riga %1, colonna %2 (%3): %4</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="14"/>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="15"/>
        <source>the file is larger than %1 bytes</source>
        <translation>il file supera i %1 byte</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="16"/>
        <source>the file is not UTF-8 text: save it from the spreadsheet as &quot;CSV UTF-8&quot; (or as Unicode text, which keeps its byte-order mark) and import it again</source>
        <translation>il file non è testo UTF-8: salvarlo dal foglio di calcolo come &quot;CSV UTF-8&quot; (o come testo Unicode, che conserva l&apos;indicatore dell&apos;ordine dei byte) e importarlo di nuovo</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="19"/>
        <source>the file has more than %1 lines</source>
        <translation>il file ha più di %1 righe</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="20"/>
        <source>a line has more than %1 columns</source>
        <translation>una riga ha più di %1 colonne</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="21"/>
        <source>a quoted value is not closed</source>
        <translation>un valore tra virgolette non è chiuso</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="22"/>
        <source>text follows a closing quote</source>
        <translation>c&apos;è del testo dopo le virgolette di chiusura</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="23"/>
        <source>the file has no heading line</source>
        <translation>il file non ha una riga di intestazione</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="24"/>
        <source>the column %1 appears twice</source>
        <translation>la colonna %1 compare due volte</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="25"/>
        <source>the column %1 is missing</source>
        <translation>manca la colonna %1</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="26"/>
        <source>more values than headings</source>
        <translation>più valori che intestazioni</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="27"/>
        <source>%1 is empty</source>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="28"/>
        <source>&quot;%1&quot; is not a %2 value (%3)</source>
        <translation>&quot;%1&quot; non è un valore valido per %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="29"/>
        <source>channel %1 is outside group %2 (1..%3)</source>
        <translation>il canale %1 è fuori dal gruppo %2 (1..%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="30"/>
        <source>&quot;%1&quot; is not a frequency in MHz</source>
        <translation>&quot;%1&quot; non è una frequenza in MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="31"/>
        <source>%1 MHz is outside the plan of group %2 (%3)</source>
        <translation>%1 MHz è fuori dalla canalizzazione del gruppo %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="32"/>
        <source>channel %1 of group %2 appears again (first on line %3)</source>
        <translation>il canale %1 del gruppo %2 compare di nuovo (la prima volta alla riga %3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="33"/>
        <source>roger-beep tone set %1 is not in use</source>
        <translation>la sequenza di roger beep %1 non è in uso</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="34"/>
        <source>DCS polarity %1 is not supported (only N)</source>
        <translation>la polarità DCS %1 non è supportata (solo N)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="35"/>
        <source>this format holds one group: choose the band and the group</source>
        <translation>questo formato contiene un solo gruppo: scegliere la banda e il gruppo</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="36"/>
        <source>group %1 would have no channel numbered 40 or less, and no other group of the band has one</source>
        <translation>il gruppo %1 resterebbe senza canali con numero fino a 40, e nessun altro gruppo della banda ne ha uno</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="39"/>
        <source>unknown column &quot;%1&quot; ignored</source>
        <translation>colonna sconosciuta &quot;%1&quot; ignorata</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="40"/>
        <source>%1 MHz is not on the channel raster: %2 MHz taken</source>
        <translation>%1 MHz non è sul passo di canalizzazione: usati %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="41"/>
        <source>group %1 has no channel numbered 40 or less now and is switched off</source>
        <translation>il gruppo %1 ora non ha canali con numero fino a 40 ed è stato disabilitato</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="42"/>
        <source>%1: %2 added, %3 changed, %4 left as they were, %5 removed</source>
        <translation>%1: aggiunti %2, modificati %3, invariati %4, rimossi %5</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="43"/>
        <source>&quot;%1&quot; is not a channel number</source>
        <translation>&quot;%1&quot; non è un numero di canale</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="44"/>
        <source>Location %1 appears again (first on line %2)</source>
        <translation>Location %1 compare di nuovo (la prima volta alla riga %2)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="45"/>
        <source>group %1 holds %2 channels and the file has %3 rows: this is the first that does not fit</source>
        <translation>il gruppo %1 contiene %2 canali e il file ha %3 righe: questa è la prima che non ci sta</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="49"/>
        <source>the Locations start at 0: every row moves up by one (Location 0 is channel 1)</source>
        <translation>le Location partono da 0: ogni riga sale di uno (Location 0 è il canale 1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="51"/>
        <source>Location %1 is outside group %2 (1..%3): channel %4 taken</source>
        <translation>Location %1 è fuori dal gruppo %2 (1..%3): usato il canale %4</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="52"/>
        <source>columns the radio has no field for were ignored: %1</source>
        <translation>ignorate le colonne per cui la radio non ha un campo: %1</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="53"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (lines %1)</source>
        <translation>Tone trasmette solo il subtono; lo squelch a subtono della radio lo richiede anche in ricezione (righe %1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="55"/>
        <source>Duplex &quot;%1&quot; is not something the radio holds (empty, + or -)</source>
        <translation>Duplex &quot;%1&quot; non è un valore gestito dalla radio (vuoto, + o -)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="56"/>
        <source>an offset of %1 MHz does not match the radio&apos;s repeater shift of %2 MHz</source>
        <translation>un offset di %1 MHz non corrisponde allo shift ripetitore della radio di %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="58"/>
        <source>the radio has no tone mode %1 (empty, Tone, TSQL, DTCS or Cross)</source>
        <translation>la radio non ha il modo subtono %1 (vuoto, Tone, TSQL, DTCS o Cross)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="59"/>
        <source>the radio cannot hold Cross mode &quot;%1&quot;: it sends and listens for one tone or one code (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; or DTCS-&gt;)</source>
        <translation>la radio non può gestire il modo Cross &quot;%1&quot;: trasmette e ascolta un solo subtono o un solo codice (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; o DTCS-&gt;)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="62"/>
        <source>sends %1 Hz and listens for %2 Hz: the radio uses one tone both ways</source>
        <translation>trasmette %1 Hz e ascolta %2 Hz: la radio usa un solo subtono in entrambe le direzioni</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="64"/>
        <source>sends code %1 and listens for code %2: the radio uses one code both ways</source>
        <translation>trasmette il codice %1 e ascolta il codice %2: la radio usa un solo codice in entrambe le direzioni</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="66"/>
        <source>&quot;%1&quot; is not a Power value (Low, Mid, Med, Medium, High, or watts such as 4.0W)</source>
        <translation>&quot;%1&quot; non è un valore valido per Power (Low, Mid, Med, Medium, High o watt come 4.0W)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="68"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (line %1)</source>
        <translation>Tone trasmette solo il subtono; lo squelch a subtono della radio lo richiede anche in ricezione (riga %1)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="70"/>
        <source>&quot;%1&quot; is not a CTCSS tone in Hz (%2 … %3)</source>
        <translation>&quot;%1&quot; non è un subtono CTCSS in Hz (%2 … %3)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="71"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 CTCSS tones (%3 … %4 Hz); the nearest is %5 Hz</source>
        <translation>&quot;%1&quot; non è uno dei %2 subtoni CTCSS della radio (%3 … %4 Hz); il più vicino è %5 Hz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="73"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 DCS codes (%3 … %4)</source>
        <translation>&quot;%1&quot; non è uno dei %2 codici DCS della radio (%3 … %4)</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="74"/>
        <source>Duplex %1 without an offset sends on the receive frequency; taken as Rep %1, the radio&apos;s repeater shift of %2 MHz</source>
        <translation>Duplex %1 senza offset trasmette sulla frequenza di ricezione; interpretato come REP %1, cioè lo shift ripetitore della radio di %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="77"/>
        <source>group %1 is a %2 group; the %3 groups are %4</source>
        <translation>il gruppo %1 è un gruppo %2; i gruppi %3 sono %4</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="78"/>
        <source>The channel file is missing or shorter than its settings file needs. The channels it lacks kept their previous values.</source>
        <translation>Il file dei canali manca o è più corto di quanto richiede il suo file delle impostazioni. I canali mancanti hanno mantenuto i valori precedenti.</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="83"/>
        <source>%1: its channel file is not whole</source>
        <translation>%1: il suo file dei canali non è completo</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="85"/>
        <source>%1: its channel file holds more past its channels than a text keeps</source>
        <translation>%1: il suo file dei canali contiene, dopo i canali, più dati di quanti un testo ne possa conservare</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="87"/>
        <source>the name must end in .dat</source>
        <translation>il nome deve terminare con .dat</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="90"/>
        <source>Not a data file: it holds %1 bytes, a data file holds %2 bytes.</source>
        <translation>Non è un file dati: contiene %1 byte, un file dati ne contiene %2.</translation>
    </message>
</context>
<context>
    <name>DefaultData</name>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="163"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="164"/>
        <source>Initial Setting</source>
        <translation>Impostazioni iniziali</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="18"/>
        <source>was changed by another program since it was opened or saved here.<byte value="xd"/>
Overwrite it with the data shown?</source>
        <translation>è stato modificato da un altro programma dopo essere stato aperto o salvato qui.<byte value="xd"/>
Sovrascriverlo con i dati mostrati?</translation>
    </message>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="22"/>
        <source>already exists. Replace it?</source>
        <translation>esiste già. Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="23"/>
        <source>usage: qj6150-cli dump FILE.dat</source>
        <translation>uso: qj6150-cli dump FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="81"/>
        <source>usage: qj6150-cli load FILE.json -o FILE.dat</source>
        <translation>uso: qj6150-cli load FILE.json -o FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="117"/>
        <source>usage: qj6150-cli new -o FILE.dat [--band 0|1]</source>
        <translation>uso: qj6150-cli new -o FILE.dat [--band 0|1]</translation>
    </message>
</context>
<context>
    <name>GroupWriteCommand</name>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="114"/>
        <source>--demo-radios: a number from 1 to %1</source>
        <translation>--demo-radios: un numero da 1 a %1</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="123"/>
        <source>--%1 is for --demo-radio and --demo-radios</source>
        <translation>--%1 vale solo con --demo-radio e --demo-radios</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="133"/>
        <source>%1: not a port (COMn)</source>
        <translation>%1: non è una porta (COMn)</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="142"/>
        <source>--device: a path</source>
        <translation>--device: un percorso</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="152"/>
        <source>no port given</source>
        <translation>nessuna porta indicata</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="156"/>
        <source>%1 is given twice</source>
        <translation>%1 è indicato due volte</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="171"/>
        <source>cannot start the demo radios: </source>
        <translation>impossibile avviare le radio demo: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="194"/>
        <source>%1 and %2 are the same port (%3): name it once</source>
        <translation>%1 e %2 sono la stessa porta (%3): indicarla una sola volta</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="217"/>
        <source>backup not written: </source>
        <translation>backup non scritto: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="248"/>
        <source>Press Enter to stop.</source>
        <translation>Premere Invio per interrompere.</translation>
    </message>
</context>
<context>
    <name>GroupWriteWindow</name>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="72"/>
        <source>Write to Group of Radios</source>
        <translation>Scrittura su gruppo di radio</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="73"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="74"/>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="75"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="76"/>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="77"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="78"/>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="79"/>
        <source>Continue with the next radio</source>
        <translation>Continua con la radio successiva</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="80"/>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="81"/>
        <source>Retry Failed</source>
        <translation>Riprova fallite</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="82"/>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="224"/>
        <source>the same cable as %1</source>
        <translation>lo stesso cavo di %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="280"/>
        <source> (%1 written)</source>
        <translation> (scritte: %1)</translation>
    </message>
</context>
<context>
    <name>ImageCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="22"/>
        <source>--force writes it anyway. That is for experts: the radio may refuse these values or work wrongly with them.</source>
        <translation>--force li scrive comunque. È riservato agli esperti: la radio potrebbe rifiutare questi valori o funzionare in modo errato con essi.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="27"/>
        <source>Written anyway (--force), against %1 of the radio&apos;s rules:</source>
        <translation>Scritto comunque (--force), violando %1 regole della radio:</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="89"/>
        <source>usage: qj6150-cli pack FILE.dat -o IMAGE.bin|-</source>
        <translation>uso: qj6150-cli pack FILE.dat -o IMAGE.bin|-</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="117"/>
        <source>usage: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</source>
        <translation>uso: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="147"/>
        <source>%1: not a radio image (exactly %2 bytes expected)</source>
        <translation>%1: non è un&apos;immagine della radio (attesi esattamente %2 byte)</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="16"/>
        <source>The setting BackupCount=%1 is not a number: every backup is kept. Write a number of backups to keep (0 keeps every one) in the settings file.</source>
        <translation>L&apos;impostazione BackupCount=%1 non è un numero: vengono conservati tutti i backup. Indicare nel file delle impostazioni il numero di backup da conservare (0 li conserva tutti).</translation>
    </message>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="17"/>
        <source>The setting VerifyAfterWrite=%1 is neither 0 nor 1: every write is verified.</source>
        <translation>L&apos;impostazione VerifyAfterWrite=%1 non è né 0 né 1: ogni scrittura viene verificata.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="23"/>
        <source>Language Setup</source>
        <translation>Impostazione lingua</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="45"/>
        <source>Language Mode</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>LinkOutcomeTexts</name>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="14"/>
        <source>The port cannot be opened: %1</source>
        <translation>Impossibile aprire la porta: %1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="16"/>
        <source>The radio does not answer: check the cable, the port and that the radio is on.</source>
        <translation>La radio non risponde: controllare il cavo, la porta e che la radio sia accesa.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="18"/>
        <source>The connection to the radio was lost: %1</source>
        <translation>Il collegamento con la radio si è interrotto: %1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="20"/>
        <source>The radio stopped answering after block %1 of %2: it may hold a partly written configuration; write it again.</source>
        <translation>La radio ha smesso di rispondere dopo il blocco %1 di %2: potrebbe contenere una configurazione scritta solo in parte; riscriverla.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="24"/>
        <source>The radio stopped answering after block %1 of %2. Nothing has been changed.</source>
        <translation>La radio ha smesso di rispondere dopo il blocco %1 di %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="27"/>
        <source>It may hold a partly written configuration (%1 of %2 blocks): write it again.</source>
        <translation>Potrebbe contenere una configurazione scritta solo in parte (%1 di %2 blocchi): riscriverla.</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="30"/>
        <source>The radio&apos;s firmware is not compatible with this release: nothing was transferred.</source>
        <translation>Il firmware della radio non è compatibile con questa versione: non è stato trasferito nulla.</translation>
    </message>
</context>
<context>
    <name>MainCaptions</name>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="13"/>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="14"/>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="15"/>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="16"/>
        <source>Save &amp;As</source>
        <translation>Sal&amp;va con nome</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="17"/>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="18"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="19"/>
        <source>&amp;Channel Information</source>
        <translation>Informazioni &amp;canale</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="20"/>
        <source>Channel &amp;List</source>
        <translation>&amp;Elenco canali</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="21"/>
        <source>&amp;Option Features</source>
        <translation>&amp;Funzioni opzionali</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="22"/>
        <source>&amp;Program</source>
        <translation>&amp;Programmazione</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="23"/>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Leggi dalla radio</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="24"/>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Scrivi nella radio</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="25"/>
        <source>Write to &amp;Group of Radios</source>
        <translation>Scrivi su un &amp;gruppo di radio</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="26"/>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="27"/>
        <source>&amp;Communication Port</source>
        <translation>Porta di &amp;comunicazione</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="28"/>
        <source>&amp;Language Setup</source>
        <translation>Impostazione &amp;lingua</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="29"/>
        <source>&amp;Initial Setting</source>
        <translation>Impostazioni &amp;iniziali</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="30"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="31"/>
        <source>Tree &amp;View</source>
        <translation>Vista ad &amp;albero</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="32"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="33"/>
        <source>&amp;Status Bar</source>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="34"/>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="35"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="36"/>
        <source>Close All &amp;Windows</source>
        <translation>&amp;Chiudi tutte le finestre</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="37"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="38"/>
        <source>&amp;About QJ6150</source>
        <translation>&amp;Informazioni su QJ6150</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="39"/>
        <source>&amp;Weather Channel</source>
        <translation>Canale &amp;meteo</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="40"/>
        <source>&amp;Roger Beep</source>
        <translation>R&amp;oger beep</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="41"/>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="42"/>
        <source>Print Pre&amp;view...</source>
        <translation>Antepri&amp;ma di stampa...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="43"/>
        <source>&amp;Export PDF...</source>
        <translation>Esporta PD&amp;F...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="44"/>
        <source>Open &amp;Backup...</source>
        <translation>Apri &amp;backup...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="45"/>
        <source>Co&amp;mpare With...</source>
        <translation>Confr&amp;onta con...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="46"/>
        <source>&amp;Verify After Write</source>
        <translation>&amp;Verifica dopo la scrittura</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="47"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="48"/>
        <source>Re&amp;do</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="49"/>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importa canali...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="50"/>
        <source>Export &amp;Channels...</source>
        <translation>&amp;Esporta canali...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="51"/>
        <source>Export Configuration as &amp;Text...</source>
        <translation>Esporta configurazione come &amp;testo...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="53"/>
        <source>Import Configuration &amp;from Text...</source>
        <translation>Importa configurazione &amp;da testo...</translation>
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
        <translation>È in corso la scrittura su 1 radio. Interromperla e uscire?</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/mainwindow.cpp" line="616"/>
        <source>A write to %1 radios is running. Stop it and quit?</source>
        <translation>È in corso la scrittura su %1 radio. Interromperla e uscire?</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="68"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="70"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="72"/>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="82"/>
        <source>&amp;Write anyway</source>
        <translation>&amp;Scrivi comunque</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="86"/>
        <source>&amp;Remove them</source>
        <translation>&amp;Rimuovili</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="88"/>
        <source>&amp;Keep them</source>
        <translation>&amp;Mantienili</translation>
    </message>
</context>
<context>
    <name>MessageTable</name>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="12"/>
        <source>All data will be cleared.</source>
        <translation>Tutti i dati verranno cancellati.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="13"/>
        <source>Data File</source>
        <translation>File dati</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="14"/>
        <source>file error.</source>
        <translation>Errore del file.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="15"/>
        <source>Cannot Open Communication Port.</source>
        <translation>Impossibile aprire la porta di comunicazione.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="16"/>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Lettura dei dati dalla radio.<byte value="xd"/>
Continuare?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="17"/>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Scrittura dei dati nella radio.<byte value="xd"/>
Continuare?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="18"/>
        <source>File has been modify,save it now?</source>
        <translation>Il file è stato modificato. Salvarlo ora?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="19"/>
        <source>file will be Overwrite,Continue?</source>
        <translation>Il file verrà sovrascritto. Continuare?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="20"/>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Controllare il collegamento. Riprovare o annullare?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="21"/>
        <source>Model type is wrong.</source>
        <translation>Modello errato.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="23"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="24"/>
        <source>Frequency is out of range.</source>
        <translation>Frequenza fuori gamma.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="25"/>
        <source>A stored channel frequency is not a number. The lowest frequency allowed is shown in its place.</source>
        <translation>Una frequenza di canale memorizzata non è un numero. Al suo posto viene mostrata la frequenza più bassa consentita.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="28"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows and cannot be shown.</source>
        <translation>Un canale di questo gruppo ha un numero oltre le righe del gruppo e non può essere mostrato.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="30"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows. It and the channels stored after it are not shown.</source>
        <translation>Un canale di questo gruppo ha un numero oltre le righe del gruppo. Né questo canale né quelli memorizzati dopo di esso vengono mostrati.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="33"/>
        <source>The current channel number of this group is out of range.</source>
        <translation>Il numero del canale attivo di questo gruppo è fuori intervallo.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="34"/>
        <source>The band stored in the data is not valid.</source>
        <translation>La banda memorizzata nei dati non è valida.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="42"/>
        <source>Read Data Completed.</source>
        <translation>Lettura dati completata.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="43"/>
        <source>Write Data Completed.</source>
        <translation>Scrittura dati completata.</translation>
    </message>
</context>
<context>
    <name>OptionFeatureCaptions</name>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="13"/>
        <source>Optional Features</source>
        <translation>Funzioni opzionali</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="19"/>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="25"/>
        <source>Public</source>
        <translation>Canale pubblico</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="31"/>
        <source>Battery Voltage Protect</source>
        <translation>Protezione tensione batteria</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="38"/>
        <source>Show SQL Level</source>
        <translation>Mostra livello SQL</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="39"/>
        <source>Show VOL Level</source>
        <translation>Mostra livello VOL</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="40"/>
        <source>Show MIC Level</source>
        <translation>Mostra livello MIC</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="41"/>
        <source>Extension Band</source>
        <translation>Banda estesa</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="42"/>
        <source>Beep Tone</source>
        <translation>Tono beep</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="43"/>
        <source>ASQ</source>
        <translation>ASQ</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="44"/>
        <source>SWR Protect</source>
        <translation>Protezione SWR</translation>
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
        <translation>BUSY</translation>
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
        <translation>Potenza</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="51"/>
        <source>Vox Level</source>
        <translation>Livello VOX</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="52"/>
        <source>Vox Time</source>
        <translation>Ritardo VOX</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="53"/>
        <source>Mic Type</source>
        <translation>Tipo MIC</translation>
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
        <translation>Sintonia fine</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="57"/>
        <source>Coarse Mode</source>
        <translation>Sintonia grossa</translation>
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
        <translation>SWR massimo</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/gui/dialogs/portdialog.cpp" line="23"/>
        <source>Communication Port</source>
        <translation>Porta di comunicazione</translation>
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
        <translation>radio demo</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="91"/>
        <source>(no permission)</source>
        <translation>(nessun permesso)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="102"/>
        <source> (it belongs to the group %1)</source>
        <translation> (appartiene al gruppo %1)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="105"/>
        <source>You may not open %1%2. Add yourself to the %3 group: sudo adduser $USER %3, then log in again. Or install the udev rule for programming cables (README, &quot;Connecting the radio&quot;), which lets the logged-in user open them.</source>
        <translation>Non ha il permesso di aprire %1%2. Si aggiunga al gruppo %3: sudo adduser $USER %3, quindi effettui di nuovo l&apos;accesso. Oppure installi la regola udev per i cavi di programmazione (README, sezione &quot;Connecting the radio&quot;), che consente all&apos;utente collegato di aprirli.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="25"/>
        <source>Completion percentage:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="78"/>
        <source>Read data from radio</source>
        <translation>Lettura dei dati dalla radio</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="80"/>
        <source>Write data to radio</source>
        <translation>Scrittura dei dati nella radio</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="75"/>
        <source>backup not written: </source>
        <translation>backup non scritto: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="89"/>
        <source>cannot start the demo radio: </source>
        <translation>impossibile avviare la radio demo: </translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="141"/>
        <source>usage: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</source>
        <translation>uso: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="195"/>
        <source>usage: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
       qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</source>
        <translation>uso: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
     qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="213"/>
        <source>not written: the channel file of %1 is not whole</source>
        <translation>non scritto: il file dei canali di %1 non è completo</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="214"/>
        <source>--allow-missing-channels writes it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels lo scrive prendendo dai valori predefiniti i canali mancanti</translation>
    </message>
</context>
<context>
    <name>RadioRules</name>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="32"/>
        <source>%1 is not one of the values the windows offer (%2)</source>
        <translation>%1 non è uno dei valori offerti dalle finestre (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="33"/>
        <source>%1 is outside the group&apos;s channels (1 … %2)</source>
        <translation>%1 è fuori dai canali del gruppo (1 … %2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="34"/>
        <source>two channels of the group have the number %1</source>
        <translation>due canali del gruppo hanno il numero %1</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="35"/>
        <source>the channel has no frequency</source>
        <translation>il canale non ha una frequenza</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="36"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; non è una frequenza</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="38"/>
        <source>%1 MHz is not a frequency of the group&apos;s plan (%2)</source>
        <translation>%1 MHz non è una frequenza della canalizzazione del gruppo (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="39"/>
        <source>%1–%2 MHz every %3 kHz</source>
        <translation>%1–%2 MHz a passi di %3 kHz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="41"/>
        <source>the band has no channel; the radio needs at least one</source>
        <translation>la banda non ha canali; la radio ne richiede almeno uno</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="43"/>
        <source>no group of the band is valid; the radio needs at least one</source>
        <translation>nessun gruppo della banda è abilitato; la radio ne richiede almeno uno</translation>
    </message>
</context>
<context>
    <name>RadioWriteRow</name>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="13"/>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="15"/>
        <source>connecting</source>
        <translation>connessione</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="17"/>
        <source>writing</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="19"/>
        <source>verifying</source>
        <translation>verifica</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="21"/>
        <source>done</source>
        <translation>terminato</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="23"/>
        <source>Connect the next radio</source>
        <translation>Collegare la radio successiva</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="34"/>
        <source>written</source>
        <translation>scritta</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="36"/>
        <source>written, verified</source>
        <translation>scritta, verificata</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="38"/>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="40"/>
        <source>wrong model</source>
        <translation>modello errato</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="42"/>
        <source>incompatible firmware</source>
        <translation>firmware incompatibile</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="44"/>
        <source>port cannot be opened</source>
        <translation>impossibile aprire la porta</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="46"/>
        <source>cable lost: write it again</source>
        <translation>cavo scollegato: riscriverla</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="48"/>
        <source>stopped answering: write it again</source>
        <translation>non risponde più: riscriverla</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="50"/>
        <source>verify mismatch: write it again</source>
        <translation>differenze alla verifica: riscriverla</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="52"/>
        <source>written, not verified</source>
        <translation>scritta, non verificata</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="54"/>
        <source>stopped: write it again</source>
        <translation>interrotta: riscriverla</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="71"/>
        <source>  (%1 written, %2 failed on this port)</source>
        <translation>  (su questa porta: scritte %1, con errore %2)</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="80"/>
        <source>%1 radio written, %2 failed</source>
        <translation>%1 radio scritta, %2 con errore</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="81"/>
        <source>%1 radios written, %2 failed</source>
        <translation>%1 radio scritte, %2 con errore</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="85"/>
        <source>, 1 stopped part-way: write it again</source>
        <translation>, 1 interrotta a metà: riscriverla</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="86"/>
        <source>, %1 stopped part-way: write them again</source>
        <translation>, %1 interrotte a metà: riscriverle</translation>
    </message>
</context>
<context>
    <name>ReadCompletion</name>
    <message>
        <location filename="../src/core/radio/image/readcompletion.cpp" line="30"/>
        <source>Read from Radio</source>
        <translation>Lettura dalla radio</translation>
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
        <translation>uso: qj6150-cli report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
  Il PDF si ottiene dal programma desktop (File &gt; Esporta PDF) o stampando l&apos;HTML.
  Una coppia il cui .fre manca o è troppo corto viene rifiutata, a meno che non si indichi
  --allow-missing-channels.</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="49"/>
        <source>not reported: the channel file of %1 is not whole</source>
        <translation>rapporto non creato: il file dei canali di %1 non è completo</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="50"/>
        <source>--allow-missing-channels reports it with the channels it lacks taken from the defaults</source>
        <translation>--allow-missing-channels ne crea il rapporto prendendo dai valori predefiniti i canali mancanti</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="26"/>
        <source>Printing is not available: the print module is missing.</source>
        <translation>Stampa non disponibile: manca il modulo di stampa.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="33"/>
        <source>No printer can be used on this computer. Use File → Export PDF... and print the PDF.</source>
        <translation>Nessuna stampante utilizzabile su questo computer. Usare File → Esporta PDF... e stampare il PDF.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="40"/>
        <source>PDF File (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="44"/>
        <source>The report was exported as PDF.</source>
        <translation>Il rapporto è stato esportato in PDF.</translation>
    </message>
</context>
<context>
    <name>ReportContent</name>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="49"/>
        <source>QJ6150 configuration</source>
        <translation>Configurazione QJ6150</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="50"/>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="51"/>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="52"/>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="53"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="54"/>
        <source>Tone</source>
        <translation>Subtono</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="55"/>
        <source>channels</source>
        <translation>canali</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="56"/>
        <source>Set</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="57"/>
        <source>Tones [Hz × ms]</source>
        <translation>Toni [Hz × ms]</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="58"/>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="59"/>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="60"/>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="22"/>
        <source>usage: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</source>
        <translation>uso: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="40"/>
        <source>cannot compare %1: its channel file is not whole
</source>
        <translation>impossibile confrontare %1: il suo file dei canali non è completo
</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="84"/>
        <source>usage: qj6150-cli backups</source>
        <translation>uso: qj6150-cli backups</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="88"/>
        <source>cannot read the backups folder </source>
        <translation>impossibile leggere la cartella dei backup </translation>
    </message>
</context>
<context>
    <name>SafetyMessages</name>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="12"/>
        <source>This group is full. Clear one of its channels before adding another.</source>
        <translation>Questo gruppo è pieno. Cancellare uno dei suoi canali prima di aggiungerne un altro.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="14"/>
        <source>Stop the transfer?</source>
        <translation>Interrompere il trasferimento?</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="15"/>
        <source>The read was stopped. Nothing has been changed.</source>
        <translation>La lettura è stata interrotta. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="16"/>
        <source>The write was stopped. The radio may now hold a partly written configuration: write it again.</source>
        <translation>La scrittura è stata interrotta. La radio potrebbe ora contenere una configurazione scritta solo in parte: riscriverla.</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="19"/>
        <source>The write is done; the check that reads the radio back was stopped, so what the radio holds was not verified.</source>
        <translation>La scrittura è completata; il controllo che rilegge la radio è stato interrotto, quindi il contenuto della radio non è stato verificato.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="13"/>
        <source>%1 is not present on this computer.</source>
        <translation>%1 non è presente su questo computer.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="15"/>
        <source>%1: permission denied. The user must be a member of the group &quot;%2&quot; that owns the device (log in again after joining it).</source>
        <translation>%1: permesso negato. L&apos;utente deve far parte del gruppo &quot;%2&quot; proprietario del dispositivo (dopo esservi entrato, effettuare di nuovo l&apos;accesso).</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="17"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="18"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="20"/>
        <source>%1 stopped working: the device was removed or disconnected.</source>
        <translation>%1 ha smesso di funzionare: il dispositivo è stato rimosso o scollegato.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="21"/>
        <source>%1: reading from the device failed.</source>
        <translation>%1: lettura dal dispositivo non riuscita.</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="22"/>
        <source>%1: writing to the device failed.</source>
        <translation>%1: scrittura sul dispositivo non riuscita.</translation>
    </message>
</context>
<context>
    <name>ToneDesignerWindow</name>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="47"/>
        <source>No sound output: the roger beep plays silently.</source>
        <translation>Nessuna uscita audio: il roger beep viene riprodotto senza suono.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="50"/>
        <source>Roger beep %1 is off: %2 channels no longer use it.</source>
        <translation>Roger beep %1 disattivato: %2 canali non lo usano più.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="52"/>
        <source>Roger beep %1 is off: %2 channels and the public channel no longer use it.</source>
        <translation>Roger beep %1 disattivato: %2 canali e il canale pubblico non lo usano più.</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="55"/>
        <source>Roger beep %1 is off: the public channel no longer uses it.</source>
        <translation>Roger beep %1 disattivato: il canale pubblico non lo usa più.</translation>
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
        <translation>Tono RB</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="17"/>
        <source>Recycle Times</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="18"/>
        <source>Inter Time[ms]</source>
        <translation>Intervallo[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="19"/>
        <source>Frequency[Hz]</source>
        <translation>Frequenza[Hz]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="20"/>
        <source>Tone Long[ms]</source>
        <translation>Durata[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="21"/>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="22"/>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="23"/>
        <source>First Tone</source>
        <translation>Primo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="24"/>
        <source>Second Tone</source>
        <translation>Secondo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="25"/>
        <source>Third Tone</source>
        <translation>Terzo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="26"/>
        <source>Fourth Tone</source>
        <translation>Quarto tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="27"/>
        <source>Fifth Tone</source>
        <translation>Quinto tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="28"/>
        <source>Sixth Tone</source>
        <translation>Sesto tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="29"/>
        <source>Seventh Tone</source>
        <translation>Settimo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="30"/>
        <source>Eighth Tone</source>
        <translation>Ottavo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="31"/>
        <source>Ninth Tone</source>
        <translation>Nono tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="32"/>
        <source>Tenth Tone</source>
        <translation>Decimo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="33"/>
        <source>Eleventh Tone</source>
        <translation>Undicesimo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="34"/>
        <source>Twelfth Tone</source>
        <translation>Dodicesimo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="35"/>
        <source>Thirteenth Tone</source>
        <translation>Tredicesimo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="36"/>
        <source>Fourteenth Tone</source>
        <translation>Quattordicesimo tono</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="37"/>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="38"/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <location filename="../src/core/transfer/transfercommands.cpp" line="22"/>
        <source>The backup of this transfer could not be written: %1</source>
        <translation>Non è stato possibile scrivere il backup di questo trasferimento: %1</translation>
    </message>
</context>
<context>
    <name>TransferSafety</name>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="38"/>
        <source>radio: %1, file: %2</source>
        <translation>radio: %1, file: %2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="51"/>
        <source>Verifying...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="56"/>
        <source>The radio was verified: it holds what was written.</source>
        <translation>La radio è stata verificata: contiene ciò che è stato scritto.</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="62"/>
        <source>The radio does not hold what was written. Write it again.</source>
        <translation>La radio non contiene ciò che è stato scritto. Riscriverla.</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="68"/>
        <source>The write is done, but the radio could not be read back to verify it.</source>
        <translation>La scrittura è completata, ma non è stato possibile rileggere la radio per verificarla.</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="23"/>
        <source>Firmware version is</source>
        <translation>Versione del firmware:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="24"/>
        <source>programming software is</source>
        <translation>Versione del software di programmazione:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="26"/>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Versione incompatibile: potrebbe causare errori imprevisti. Avviare la versione corrispondente del software?</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="29"/>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>Impossibile avviare il software: questa versione non esiste.</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="30"/>
        <source>DataFile version is</source>
        <translation>Versione del file dati:</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="31"/>
        <source>Unknown version Of DataFile!</source>
        <translation>Versione del file dati sconosciuta!</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="9"/>
        <source>OFF</source>
        <translation>Spento</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="10"/>
        <source>ON</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="23"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="24"/>
        <source>Mid</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="25"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="40"/>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="46"/>
        <source>(not saved)</source>
        <translation>(non salvato)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="58"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>WeatherCaptions</name>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="11"/>
        <source>Weather Channel</source>
        <translation>Canale meteo</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="17"/>
        <source>Current Weather Channel</source>
        <translation>Canale meteo attuale</translation>
    </message>
</context>
<context>
    <name>WeatherChannelWindow</name>
    <message>
        <location filename="../src/gui/editors/weatherchannelwindow.cpp" line="202"/>
        <source>Weather Channel %1</source>
        <translation>Canale meteo %1</translation>
    </message>
</context>
<context>
    <name>WriteCheck</name>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="16"/>
        <source>The configuration breaks a rule of the radio; it was not written.</source>
        <translation>La configurazione viola una regola della radio; non è stata scritta.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="17"/>
        <source>The configuration breaks the radio&apos;s rules in %1 places; it was not written.</source>
        <translation>La configurazione viola le regole della radio in %1 punti; non è stata scritta.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="20"/>
        <source>Write it anyway? The radio may refuse these values or work wrongly with them, and what it does with them is not known. Write anyway only if you know the radio takes them.</source>
        <translation>Scrivere comunque? La radio potrebbe rifiutare questi valori o funzionare in modo errato con essi, e non si sa che cosa ne farà. Scrivere comunque solo se si è certi che la radio li accetti.</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="23"/>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
</context>
</TS>
