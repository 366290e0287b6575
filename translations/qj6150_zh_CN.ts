<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="23"/>
        <source>About QJ6150</source>
        <translation>关于 QJ6150</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="39"/>
        <source>QJ_6150 RADIO PROGRAMMING SOFTWARE</source>
        <translation>QJ_6150 对讲机编程软件 </translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="42"/>
        <source>This program reads, edits and writes the configuration of the QJ6150 radio. Check your data before writing it to the radio, and observe the radio regulations of your country when you transmit.</source>
        <translation>本软件用于读取、编辑和写入 QJ6150 电台的配置。写入前请确认数据正确；发射前请遵守所在地区的无线电管理规定。</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="52"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="59"/>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="81"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/aboutdialog.cpp" line="90"/>
        <source>System information is not available at this time.</source>
        <translation>此时系统信息不可用</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="15"/>
        <source>Open Backup</source>
        <translation>打开备份</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="16"/>
        <source>Backups are kept in %1</source>
        <translation>备份保存在 %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="17"/>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="18"/>
        <source>Transfer</source>
        <translation>传输</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="19"/>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="20"/>
        <source>Channels in use</source>
        <translation>已用信道</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="21"/>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="22"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="30"/>
        <source>read</source>
        <translation>读取</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="32"/>
        <source>write</source>
        <translation>写入</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/backupdialog.cpp" line="34"/>
        <source>verify</source>
        <translation>校验</translation>
    </message>
</context>
<context>
    <name>ChannelCaptions</name>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="12"/>
        <source>Channel Information</source>
        <translation>信道信息</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="13"/>
        <source>Select CB/HF</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="14"/>
        <source>Band</source>
        <translation>组</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="15"/>
        <source>Work Group</source>
        <translation>工作组</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="16"/>
        <source>CH No.</source>
        <translation>信道</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="17"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="18"/>
        <source>Group Valid</source>
        <translation>组有效</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="19"/>
        <source>Work CHX</source>
        <translation>当前工作信道</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="20"/>
        <source>W/N</source>
        <translation>带宽</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="21"/>
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="22"/>
        <source>Wide</source>
        <translation>宽带</translation>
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
        <translation>亚音类型</translation>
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
        <translation>RB音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="31"/>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelcaptions.cpp" line="32"/>
        <source>More Information -- CH </source>
        <translation>More Information -- CH </translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <location filename="../src/core/exchange/channelcsv.cpp" line="153"/>
        <source>Import Channels</source>
        <translation>导入信道</translation>
    </message>
</context>
<context>
    <name>ChannelCsvCommands</name>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="23"/>
        <source>Channel list</source>
        <translation>信道列表</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="27"/>
        <source>CHIRP CSV</source>
        <translation>CHIRP CSV</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="28"/>
        <source>The channel list was not imported: the file has errors. Nothing was changed.</source>
        <translation>信道列表未导入：文件有错误。没有任何更改。</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="31"/>
        <source>The channel list was imported.</source>
        <translation>信道列表已导入。</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="33"/>
        <source>The channel list holds the channels already stored: nothing changed.</source>
        <translation>信道列表与已存信道相同：没有更改。</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="35"/>
        <source>The channel list was exported.</source>
        <translation>信道列表已导出。</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="37"/>
        <source>The channel lists were exported, one file per group.</source>
        <translation>信道列表已导出，每组一个文件。</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="39"/>
        <source>No group holds a channel: nothing was exported.</source>
        <translation>没有任何组包含信道：未导出任何文件。</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="41"/>
        <source>Written before the error (complete): %1</source>
        <translation>出错前已写入（完整）：%1</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="44"/>
        <source>The channel list does not name %1 channels now stored (%2). Remove them?</source>
        <translation>信道列表没有包含 %1 个现存信道（%2）。要删除它们吗？</translation>
    </message>
    <message>
        <location filename="../src/core/session/channelcsvcommands.cpp" line="47"/>
        <source>Remove them: the groups hold the list&apos;s channels only. Keep them: they stay beside the list&apos;s channels.</source>
        <translation>删除：组内只保留列表中的信道。保留：它们与列表中的信道并存。</translation>
    </message>
</context>
<context>
    <name>ChannelListModel</name>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="25"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="26"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistmodel.cpp" line="27"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ChannelListRows</name>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="29"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>“%1”不是频率</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="30"/>
        <source>%1 MHz is outside the group&apos;s frequency plan</source>
        <translation>%1 MHz 不在本组的频率范围内</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="31"/>
        <source>&quot;%1&quot; is not in the list</source>
        <translation>“%1”不在列表中</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="32"/>
        <source>the list has %1 columns only</source>
        <translation>信道列表只有 %1 列</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="33"/>
        <source>the row has no frequency column</source>
        <translation>该行没有频率列</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="34"/>
        <source>group %1 ends at channel %2</source>
        <translation>%1 组只到信道 %2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="41"/>
        <source>Row %1, column %2: %3.</source>
        <translation>第 %1 行，%2 列：%3。</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="45"/>
        <source>Nothing was pasted.</source>
        <translation>未粘贴任何内容。</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="109"/>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="111"/>
        <source>CH</source>
        <translation>信道</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channellistrows.cpp" line="115"/>
        <source>Roger</source>
        <translation>RB音</translation>
    </message>
</context>
<context>
    <name>ChannelListWindow</name>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="28"/>
        <source>Channel List</source>
        <translation>信道列表</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="29"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="30"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="31"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="32"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/channellistwindow.cpp" line="33"/>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>%2 信道 %3 %1</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="29"/>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="91"/>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="94"/>
        <source>%1 CH %2</source>
        <translation>%1 信道 %2</translation>
    </message>
    <message>
        <location filename="../src/core/rules/channels/channelstepnames.cpp" line="95"/>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="47"/>
        <source>%1: a data file&apos;s name must end in .dat</source>
        <translation>%1：数据文件名必须以 .dat 结尾</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="77"/>
        <source>%1 would write over %2: choose another output</source>
        <translation>%1 会覆盖 %2：请选择其他输出</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/cliarguments.cpp" line="134"/>
        <source>standard output could not be written: </source>
        <translation>无法写入标准输出：</translation>
    </message>
</context>
<context>
    <name>CliContext</name>
    <message>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="59"/>
        <location filename="../src/programs/qj6150-cli/clicontext.cpp" line="63"/>
        <source>note: </source>
        <translation>注意：</translation>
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
        <translation>用法：qj6150-cli &lt;command&gt; [options]
  dump FILE.dat                  将数据文件输出为 JSON 文本，这对文件的每个字节
                                 都会保留（见 docs/configuration-json.md）
  load FILE.json -o FILE.dat     生成 JSON 文本所描述的这对文件；出现任何错误时
                                 不写入任何内容，消息会指出出错的 JSON 路径
                                 （退出码 1）
  new -o FILE.dat [--band 0|1]   保存默认配置
  pack FILE.dat -o IMAGE.bin     生成数据文件对应的电台存储映像
                                 （-o - 将其写到标准输出）
  unpack IMAGE.bin -o FILE.dat [--base BASE.dat]
                                 将电台存储映像转为数据文件
  read (--port COMn | --device PATH | --demo-radio) -o FILE.dat
       [--image IMAGE.bin] [--no-backup]
                                 从电台读取数据并存为数据文件
  write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify]
        [--no-backup] [--allow-missing-channels] [--force]
                                 将数据文件写入电台；--verify 会读回并比较
                                 （不一致时退出码 1）；.fre 缺失或过短的
                                 数据文件将被拒绝，除非给出
                                 --allow-missing-channels
  write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]
        [--repeat] [--no-backup]
                                 同时写入所有电台，每台电台一行，最后给出汇总；
                                 任一台失败时退出码 1。--repeat：每写完一台，
                                 接着写入连接到同一端口的下一台（两台之间
                                 端口必须静默）；
                                 按 Enter 停止
  diff A.dat B.dat [--all]       比较两个数据文件的差异（任一个都可以是 JSON
                                 文本 .json）；相同时退出码 0，不同时为 1，
                                 用法错误或文件错误（包括 .fre 缺失或过短）
                                 时为 2
                                 （--all：也比较只存在于文件中的字段）
  backups                        列出传输的自动备份，最新的在前
  report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
                                 以 HTML 输出数据文件的可打印报表
  export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp]
         [--allow-missing-channels]
                                 将信道导出为 CSV（chirp：一个组）；电子表格会
                                 当作公式计算的单元格前面加上 &apos;
                                 report 和 export 拒绝 .fre 缺失或过短的数据文件
                                 （退出码 2），除非给出
                                 --allow-missing-channels
  import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]
         [--merge]
                                 应用 CSV 信道列表并保存为 OUT.dat；
                                 出现任何错误时不写入任何内容
                                 （退出码 1）；
                                 --merge 保留列表中未提及的信道
  --demo-radio (read, write)     启动内置的演示电台，端口为 COM200
  --demo-radios N (write)        启动 N 台演示电台，从 COM200 起（未指定端口时
                                 同时写入所有电台）；用于 write 时，可与两者之一
                                 配合：--demo-paced 按真实连接线的速度；--demo-fault
                                 COMn=silent|stop:N|model|firmware|drop|cable|swap:N
  --language CODE                消息的语言：en、zh_CN、de、pl、it、fr、es 或 nl
                                 （否则用已保存的语言，再否则用 LANG）
  --verbose                      同时在 stderr 上输出日志行
  --help                         显示本说明

数据文件名为 NAME.dat；信道保存在它旁边的 NAME.fre 中。
任何命令都不会写入它所读取的文件（其 .dat、.fre、映像或 CSV，无论用什么
名称或链接）：这样的输出属于用法错误，不会写入任何内容。
read 和 write 会为每次传输保存备份，位于 ~/.local/share/QJ6150/backups
（Windows 上为 %LOCALAPPDATA%\QJ6150\backups）。
消息输出到 stderr；程序的日志写入当天的日志文件（--verbose
会显示日志）。退出状态：0 成功，1 失败，2 用法错误或输出无法写入；被 Ctrl+C、
SIGTERM 或 SIGHUP 中止的 read 或 write 会显示每台电台中现有的内容，并以
130、143 或 129 退出。</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="133"/>
        <source>--language: &apos;%1&apos; is not one of %2</source>
        <translation>--language：“%1”不是 %2 之一</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/main.cpp" line="183"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="19"/>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="20"/>
        <source>This configuration against %1</source>
        <translation>当前配置与 %1 比较</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="21"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="22"/>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="23"/>
        <source>Field</source>
        <translation>项目</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="24"/>
        <source>This file</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="25"/>
        <source>Other file</source>
        <translation>另一文件</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/comparewindow.cpp" line="26"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ConfigurationDiff</name>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="101"/>
        <source>present</source>
        <translation>有</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="102"/>
        <source>absent</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="103"/>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="104"/>
        <source>InUse</source>
        <translation>使用中</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="105"/>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="268"/>
        <source>DataVersion</source>
        <translation>数据版本</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="270"/>
        <source>ModelText</source>
        <translation>型号文字</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="272"/>
        <source>ModelCode</source>
        <translation>型号代码</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="274"/>
        <source>BandFlag</source>
        <translation>频段标志</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="276"/>
        <source>CreationDate</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="278"/>
        <source>SoftwareVersion</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="280"/>
        <source>ModelText2</source>
        <translation>型号文字2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="282"/>
        <source>BandFlag2</source>
        <translation>频段标志2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="284"/>
        <source>LetterCode</source>
        <translation>字母代码</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="288"/>
        <source>CurrentGroup</source>
        <translation>当前组</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="292"/>
        <source>CurrentChannel</source>
        <translation>当前信道</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="297"/>
        <source>Word </source>
        <translation>选项字 </translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="309"/>
        <source>ExtraSwitch</source>
        <translation>附加开关</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="324"/>
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="325"/>
        <source>Groups</source>
        <translation>信道组</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="326"/>
        <source>Option Features</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="327"/>
        <source>Roger-beep sets</source>
        <translation>RB音组</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="328"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../src/core/safety/configurationdiff.cpp" line="351"/>
        <source>The configurations are identical.</source>
        <translation>两个配置完全相同。</translation>
    </message>
</context>
<context>
    <name>ConfigurationJson</name>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="126"/>
        <source>%1: the key is given twice (lines %2 and %3)</source>
        <translation>%1：该键出现了两次（第 %2 行和第 %3 行）</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="151"/>
        <source>expected a list, found %1</source>
        <translation>应为列表，实际为%1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="155"/>
        <source>%1 channels; a configuration holds at most %2</source>
        <translation>%1 个信道；一个配置最多容纳 %2 个</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="168"/>
        <source>band %1 group %2 already holds %3 channels, as many as a group can</source>
        <translation>频段 %1 的组 %2 已有 %3 个信道，已达一个组的上限</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="187"/>
        <source>expected the bytes as pairs of hex digits</source>
        <translation>字节应写为成对的十六进制数字</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="189"/>
        <source>%1 bytes; a text keeps at most %2</source>
        <translation>%1 字节；文本最多保存 %2 字节</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="200"/>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>不是 JSON：第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="215"/>
        <source>larger than %1 bytes: not a configuration</source>
        <translation>大于 %1 字节：不是配置</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonloader.cpp" line="243"/>
        <source>this program reads version %1 only</source>
        <translation>本程序只能读取版本 %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="43"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="62"/>
        <source>true or false</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="64"/>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="66"/>
        <source>a text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="68"/>
        <source>a list</source>
        <translation>列表</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="70"/>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="74"/>
        <source>nothing</source>
        <translation>空</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="85"/>
        <source>expected a list of %1, found %2</source>
        <translation>应为由%1组成的列表，实际为%2</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="90"/>
        <source>expected %1 elements, found %2</source>
        <translation>应有 %1 个元素，实际有 %2 个</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="102"/>
        <source>expected a whole number, found %1</source>
        <translation>应为整数，实际为%1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="106"/>
        <source>%1 is not a whole number</source>
        <translation>%1 不是整数</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="108"/>
        <source>%1 is outside %2..%3</source>
        <translation>%1 超出范围 %2..%3</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="120"/>
        <source>expected a text, found %1</source>
        <translation>应为文本，实际为%1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="124"/>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>“%1”超过 %2 个字符</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="128"/>
        <source>&apos;%1&apos; is not a single-byte character (U+0000..U+00FF)</source>
        <translation>“%1”不是单字节字符（U+0000..U+00FF）</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="165"/>
        <source>expected a number or &quot;0x&quot; and 16 hex digits, found %1</source>
        <translation>应为数字或“0x”加 16 位十六进制数字，实际为%1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="378"/>
        <source>expected an object, found %1</source>
        <translation>应为对象，实际为%1</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="382"/>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="386"/>
        <source>not a known key</source>
        <translation>不是已知的键</translation>
    </message>
    <message>
        <location filename="../src/core/data/configurationjsonschema.cpp" line="402"/>
        <source>&quot;%1&quot; is not a data version such as &quot;%2&quot;</source>
        <translation>“%1”不是数据版本（应类似“%2”）</translation>
    </message>
</context>
<context>
    <name>ConfigurationText</name>
    <message>
        <location filename="../src/core/rules/checks/configurationtext.cpp" line="17"/>
        <source>%1; kept as stored</source>
        <translation>%1；按原样保留</translation>
    </message>
</context>
<context>
    <name>ConfigurationTextCommands</name>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="23"/>
        <source>Configuration text</source>
        <translation>文本配置</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="24"/>
        <source>The configuration text was not imported. Nothing was changed.</source>
        <translation>文本配置未导入。没有任何更改。</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="27"/>
        <source>The configuration was exported as text.</source>
        <translation>配置已导出为文本。</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="28"/>
        <source>Import Configuration from Text</source>
        <translation>从文本配置导入</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="30"/>
        <source>The configuration text was imported. Values the windows do not offer were kept as written; the radio may not take them.</source>
        <translation>文本配置已导入。窗口不提供的值按原样保留；电台可能不接受这些值。</translation>
    </message>
    <message>
        <location filename="../src/core/session/configurationtextcommands.cpp" line="33"/>
        <source>… and %1 more</source>
        <translation>……另有 %1 处</translation>
    </message>
</context>
<context>
    <name>ConsolePrompts</name>
    <message>
        <location filename="../src/programs/qj6150-cli/consoleprompts.cpp" line="35"/>
        <source>Incompatible version: the command line does not start another release.</source>
        <translation>版本不兼容：命令行不会启动其他版本软件。</translation>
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
        <translation>用法：qj6150-cli export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp] [--allow-missing-channels]
  chirp 文件只包含一个组：必须给出 --group（频段由组名确定）
  .fre 缺失或过短的数据文件将被拒绝，除非给出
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
        <translation>用法：qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME] [--merge]
  未给出 --format 时，由文件的标题行判断格式
  （以 Location 开头时为 chirp）
  --band 和 --group 选择 chirp 文件所对应的组；qj 文件自己写明其所属的组
  文件中写明的组只包含文件中的信道，除非用 --merge 保留
  文件中未提及的信道</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="68"/>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="114"/>
        <source>unknown group &apos;%1&apos;</source>
        <translation>未知的组“%1”</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="82"/>
        <source>unknown format &apos;%1&apos; (qj or chirp)</source>
        <translation>未知的格式“%1”（应为 qj 或 chirp）</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="92"/>
        <source>unknown band &apos;%1&apos; (CB or HF)</source>
        <translation>未知的频段“%1”（应为 CB 或 HF）</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="130"/>
        <source>the file is in the chirp layout (its first heading is Location), which holds one group: give --group</source>
        <translation>该文件为 chirp 格式（第一个标题为 Location），只包含一个组：请给出 --group</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="134"/>
        <source>a chirp file holds one group: give --group</source>
        <translation>chirp 文件只包含一个组：请给出 --group</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="138"/>
        <source>--band and --group are for chirp files</source>
        <translation>--band 和 --group 只用于 chirp 文件</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="156"/>
        <source>--merge is for import</source>
        <translation>--merge 只用于 import</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="167"/>
        <source>%1: the output&apos;s name must end in .csv</source>
        <translation>%1：输出文件名必须以 .csv 结尾</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="184"/>
        <source>not exported: the channel file of %1 is not whole</source>
        <translation>未导出：%1 的信道文件不完整</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/csvcommands.cpp" line="185"/>
        <source>--allow-missing-channels exports it with the channels it lacks taken from the defaults</source>
        <translation>使用 --allow-missing-channels 可导出，缺少的信道取默认值</translation>
    </message>
</context>
<context>
    <name>CsvHeadings</name>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="16"/>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="17"/>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="18"/>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="19"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="20"/>
        <source>ToneType</source>
        <translation>亚音类型</translation>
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
        <translation>REP</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="24"/>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="25"/>
        <source>Busy</source>
        <translation>BUSY</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="26"/>
        <source>HiCut</source>
        <translation>HI-CUT</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="27"/>
        <source>Roger</source>
        <translation>RB音</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/channelcsvcells.cpp" line="28"/>
        <source>Power</source>
        <translation>功率</translation>
    </message>
</context>
<context>
    <name>CsvMessages</name>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="12"/>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="13"/>
        <source>line %1, column %2 (%3): %4</source>
        <translation>第 %1 行，第 %2 列（%3）：%4</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="14"/>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="15"/>
        <source>the file is larger than %1 bytes</source>
        <translation>文件超过 %1 字节</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="16"/>
        <source>the file is not UTF-8 text: save it from the spreadsheet as &quot;CSV UTF-8&quot; (or as Unicode text, which keeps its byte-order mark) and import it again</source>
        <translation>文件不是 UTF-8 文本：请在电子表格中另存为“CSV UTF-8”（或带字节顺序标记的 Unicode 文本）后再导入</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="19"/>
        <source>the file has more than %1 lines</source>
        <translation>文件超过 %1 行</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="20"/>
        <source>a line has more than %1 columns</source>
        <translation>一行超过 %1 列</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="21"/>
        <source>a quoted value is not closed</source>
        <translation>带引号的值没有结束引号</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="22"/>
        <source>text follows a closing quote</source>
        <translation>结束引号后还有文字</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="23"/>
        <source>the file has no heading line</source>
        <translation>文件没有标题行</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="24"/>
        <source>the column %1 appears twice</source>
        <translation>列 %1 出现了两次</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="25"/>
        <source>the column %1 is missing</source>
        <translation>缺少列 %1</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="26"/>
        <source>more values than headings</source>
        <translation>值的个数多于标题</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="27"/>
        <source>%1 is empty</source>
        <translation>%1 为空</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="28"/>
        <source>&quot;%1&quot; is not a %2 value (%3)</source>
        <translation>“%1”不是有效的 %2 值（%3）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="29"/>
        <source>channel %1 is outside group %2 (1..%3)</source>
        <translation>信道 %1 超出组 %2 的范围（1..%3）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="30"/>
        <source>&quot;%1&quot; is not a frequency in MHz</source>
        <translation>“%1”不是以 MHz 为单位的频率</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="31"/>
        <source>%1 MHz is outside the plan of group %2 (%3)</source>
        <translation>%1 MHz 超出组 %2 的频率范围（%3）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="32"/>
        <source>channel %1 of group %2 appears again (first on line %3)</source>
        <translation>组 %2 的信道 %1 重复出现（首次在第 %3 行）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="33"/>
        <source>roger-beep tone set %1 is not in use</source>
        <translation>尾音组 %1 未启用</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="34"/>
        <source>DCS polarity %1 is not supported (only N)</source>
        <translation>不支持 DCS 极性 %1（只支持 N）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="35"/>
        <source>this format holds one group: choose the band and the group</source>
        <translation>此格式只包含一个组：请选择频段和组</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="36"/>
        <source>group %1 would have no channel numbered 40 or less, and no other group of the band has one</source>
        <translation>组 %1 将没有编号不大于 40 的信道，且本频段其他组也没有</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="39"/>
        <source>unknown column &quot;%1&quot; ignored</source>
        <translation>未知列“%1”已忽略</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="40"/>
        <source>%1 MHz is not on the channel raster: %2 MHz taken</source>
        <translation>%1 MHz 不在信道步进上：已取 %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="41"/>
        <source>group %1 has no channel numbered 40 or less now and is switched off</source>
        <translation>组 %1 已没有编号不大于 40 的信道，已被关闭</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="42"/>
        <source>%1: %2 added, %3 changed, %4 left as they were, %5 removed</source>
        <translation>%1：新增 %2，修改 %3，%4 个保持原样，删除 %5</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="43"/>
        <source>&quot;%1&quot; is not a channel number</source>
        <translation>“%1”不是信道编号</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="44"/>
        <source>Location %1 appears again (first on line %2)</source>
        <translation>Location %1 重复出现（首次在第 %2 行）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="45"/>
        <source>group %1 holds %2 channels and the file has %3 rows: this is the first that does not fit</source>
        <translation>组 %1 只能容纳 %2 个信道，而文件有 %3 行：这是第一行放不下的</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="49"/>
        <source>the Locations start at 0: every row moves up by one (Location 0 is channel 1)</source>
        <translation>Location 从 0 开始：每行加一（Location 0 为信道 1）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="51"/>
        <source>Location %1 is outside group %2 (1..%3): channel %4 taken</source>
        <translation>Location %1 超出组 %2 的范围（1..%3）：已取信道 %4</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="52"/>
        <source>columns the radio has no field for were ignored: %1</source>
        <translation>电台没有对应字段的列已忽略：%1</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="53"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (lines %1)</source>
        <translation>Tone 只发送亚音；电台的亚音静噪在接收时也需要该亚音（第 %1 行）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="55"/>
        <source>Duplex &quot;%1&quot; is not something the radio holds (empty, + or -)</source>
        <translation>电台不支持 Duplex“%1”（只支持空、+ 或 -）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="56"/>
        <source>an offset of %1 MHz does not match the radio&apos;s repeater shift of %2 MHz</source>
        <translation>偏移 %1 MHz 与电台的中继频差 %2 MHz 不符</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="58"/>
        <source>the radio has no tone mode %1 (empty, Tone, TSQL, DTCS or Cross)</source>
        <translation>电台没有亚音模式 %1（只支持空、Tone、TSQL、DTCS 或 Cross）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="59"/>
        <source>the radio cannot hold Cross mode &quot;%1&quot;: it sends and listens for one tone or one code (Tone-&gt;Tone, DTCS-&gt;DTCS, Tone-&gt; or DTCS-&gt;)</source>
        <translation>电台不支持 Cross 模式“%1”：它收发使用同一个亚音或数字码</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="62"/>
        <source>sends %1 Hz and listens for %2 Hz: the radio uses one tone both ways</source>
        <translation>发送 %1 Hz 而接收 %2 Hz：电台收发使用同一个亚音</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="64"/>
        <source>sends code %1 and listens for code %2: the radio uses one code both ways</source>
        <translation>发送数字码 %1 而接收 %2：电台收发使用同一个数字码</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="66"/>
        <source>&quot;%1&quot; is not a Power value (Low, Mid, Med, Medium, High, or watts such as 4.0W)</source>
        <translation>“%1”不是有效的 Power 值（Low、Mid、Med、Medium、High，或瓦数如 4.0W）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="68"/>
        <source>Tone sends the tone only; the radio&apos;s tone squelch also listens for it (line %1)</source>
        <translation>Tone 只发送亚音；电台的亚音静噪在接收时也需要该亚音（第 %1 行）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="70"/>
        <source>&quot;%1&quot; is not a CTCSS tone in Hz (%2 … %3)</source>
        <translation>“%1”不是以 Hz 为单位的 CTCSS 亚音（%2 … %3）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="71"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 CTCSS tones (%3 … %4 Hz); the nearest is %5 Hz</source>
        <translation>“%1”不是电台的 %2 个 CTCSS 亚音之一（%3 … %4 Hz）；最接近的是 %5 Hz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="73"/>
        <source>&quot;%1&quot; is not one of the radio&apos;s %2 DCS codes (%3 … %4)</source>
        <translation>“%1”不是电台的 %2 个 DCS 数字码之一（%3 … %4）</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="74"/>
        <source>Duplex %1 without an offset sends on the receive frequency; taken as Rep %1, the radio&apos;s repeater shift of %2 MHz</source>
        <translation>没有偏移的 Duplex %1 在接收频率上发射；已取为 Rep %1，即电台的中继频差 %2 MHz</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/csvmessages.cpp" line="77"/>
        <source>group %1 is a %2 group; the %3 groups are %4</source>
        <translation>组 %1 属于 %2 频段；%3 频段的组为 %4</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="78"/>
        <source>The channel file is missing or shorter than its settings file needs. The channels it lacks kept their previous values.</source>
        <translation>信道文件缺失或比设置文件所需的短。缺少的信道保留了原来的值。</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="83"/>
        <source>%1: its channel file is not whole</source>
        <translation>%1：其信道文件不完整</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="85"/>
        <source>%1: its channel file holds more past its channels than a text keeps</source>
        <translation>%1：其信道文件在信道之后的内容超出文本可保存的大小</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="87"/>
        <source>the name must end in .dat</source>
        <translation>文件名必须以 .dat 结尾</translation>
    </message>
    <message>
        <location filename="../src/core/data/datafiles.cpp" line="90"/>
        <source>Not a data file: it holds %1 bytes, a data file holds %2 bytes.</source>
        <translation>不是数据文件：此文件为 %1 字节，数据文件应为 %2 字节。</translation>
    </message>
</context>
<context>
    <name>DefaultData</name>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="163"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location filename="../src/core/data/defaultdata.cpp" line="164"/>
        <source>Initial Setting</source>
        <translation>初始化设置</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="18"/>
        <source>was changed by another program since it was opened or saved here.<byte value="xd"/>
Overwrite it with the data shown?</source>
        <translation>在本程序打开或保存之后已被其他程序修改。<byte value="xd"/>
用当前显示的数据覆盖它吗？</translation>
    </message>
    <message>
        <location filename="../src/core/session/documentcommands.cpp" line="22"/>
        <source>already exists. Replace it?</source>
        <translation>已存在。要替换它吗？</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="23"/>
        <source>usage: qj6150-cli dump FILE.dat</source>
        <translation>用法：qj6150-cli dump FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="81"/>
        <source>usage: qj6150-cli load FILE.json -o FILE.dat</source>
        <translation>用法：qj6150-cli load FILE.json -o FILE.dat</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/filecommands.cpp" line="117"/>
        <source>usage: qj6150-cli new -o FILE.dat [--band 0|1]</source>
        <translation>用法：qj6150-cli new -o FILE.dat [--band 0|1]</translation>
    </message>
</context>
<context>
    <name>GroupWriteCommand</name>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="114"/>
        <source>--demo-radios: a number from 1 to %1</source>
        <translation>--demo-radios：应为 1 到 %1 之间的数字</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="123"/>
        <source>--%1 is for --demo-radio and --demo-radios</source>
        <translation>--%1 只用于 --demo-radio 和 --demo-radios</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="133"/>
        <source>%1: not a port (COMn)</source>
        <translation>%1：不是端口（COMn）</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="142"/>
        <source>--device: a path</source>
        <translation>--device：应为路径</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="152"/>
        <source>no port given</source>
        <translation>未指定端口</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="156"/>
        <source>%1 is given twice</source>
        <translation>%1 指定了两次</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="171"/>
        <source>cannot start the demo radios: </source>
        <translation>无法启动演示电台：</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="194"/>
        <source>%1 and %2 are the same port (%3): name it once</source>
        <translation>%1 和 %2 是同一个端口（%3）：只需指定一次</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="217"/>
        <source>backup not written: </source>
        <translation>备份未写入：</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/groupwritecommand.cpp" line="248"/>
        <source>Press Enter to stop.</source>
        <translation>按 Enter 键停止。</translation>
    </message>
</context>
<context>
    <name>GroupWriteWindow</name>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="72"/>
        <source>Write to Group of Radios</source>
        <translation>批量写频</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="73"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="74"/>
        <source>Radio</source>
        <translation>对讲机</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="75"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="76"/>
        <source>Phase</source>
        <translation>阶段</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="77"/>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="78"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="79"/>
        <source>Continue with the next radio</source>
        <translation>继续写下一台对讲机</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="80"/>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="81"/>
        <source>Retry Failed</source>
        <translation>重写失败的</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="82"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="224"/>
        <source>the same cable as %1</source>
        <translation>与 %1 是同一条连接线</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/groupwritewindow.cpp" line="280"/>
        <source> (%1 written)</source>
        <translation>（已写 %1 台）</translation>
    </message>
</context>
<context>
    <name>ImageCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="22"/>
        <source>--force writes it anyway. That is for experts: the radio may refuse these values or work wrongly with them.</source>
        <translation>--force 可仍然写入。仅供专家使用：电台可能拒绝这些值或因此工作异常。</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="27"/>
        <source>Written anyway (--force), against %1 of the radio&apos;s rules:</source>
        <translation>已按 --force 仍然写入，违反电台规则 %1 处：</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="89"/>
        <source>usage: qj6150-cli pack FILE.dat -o IMAGE.bin|-</source>
        <translation>用法：qj6150-cli pack FILE.dat -o IMAGE.bin|-</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="117"/>
        <source>usage: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</source>
        <translation>用法：qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/imagecommands.cpp" line="147"/>
        <source>%1: not a radio image (exactly %2 bytes expected)</source>
        <translation>%1：不是电台映像（应正好为 %2 字节）</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="16"/>
        <source>The setting BackupCount=%1 is not a number: every backup is kept. Write a number of backups to keep (0 keeps every one) in the settings file.</source>
        <translation>设置 BackupCount=%1 不是数字：所有备份都将保留。请在设置文件中写入要保留的备份数（0 表示全部保留）。</translation>
    </message>
    <message>
        <location filename="../src/core/data/inisettings.cpp" line="17"/>
        <source>The setting VerifyAfterWrite=%1 is neither 0 nor 1: every write is verified.</source>
        <translation>设置 VerifyAfterWrite=%1 既不是 0 也不是 1：每次写入后都会校验。</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="23"/>
        <source>Language Setup</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/languagedialog.cpp" line="45"/>
        <source>Language Mode</source>
        <translation>语言模式</translation>
    </message>
</context>
<context>
    <name>LinkOutcomeTexts</name>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="14"/>
        <source>The port cannot be opened: %1</source>
        <translation>无法打开端口：%1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="16"/>
        <source>The radio does not answer: check the cable, the port and that the radio is on.</source>
        <translation>对讲机没有应答：请检查连接线、端口以及对讲机是否开机。</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="18"/>
        <source>The connection to the radio was lost: %1</source>
        <translation>与对讲机的连接中断：%1</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="20"/>
        <source>The radio stopped answering after block %1 of %2: it may hold a partly written configuration; write it again.</source>
        <translation>对讲机在第 %1 块（共 %2 块）之后停止应答：其中的配置可能只写入了一部分，请重新写入。</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="24"/>
        <source>The radio stopped answering after block %1 of %2. Nothing has been changed.</source>
        <translation>对讲机在第 %1 块（共 %2 块）之后停止应答。数据未作任何更改。</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="27"/>
        <source>It may hold a partly written configuration (%1 of %2 blocks): write it again.</source>
        <translation>其中的配置可能只写入了一部分（%1/%2 块），请重新写入。</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/linkoutcometexts.cpp" line="30"/>
        <source>The radio&apos;s firmware is not compatible with this release: nothing was transferred.</source>
        <translation>对讲机固件与本版本软件不兼容：未进行任何传输。</translation>
    </message>
</context>
<context>
    <name>MainCaptions</name>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>文件&amp;F</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="13"/>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="14"/>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="15"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="16"/>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="17"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="18"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="19"/>
        <source>&amp;Channel Information</source>
        <translation>信道信息(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="20"/>
        <source>Channel &amp;List</source>
        <translation>信道列表(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="21"/>
        <source>&amp;Option Features</source>
        <translation>可选功能(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="22"/>
        <source>&amp;Program</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="23"/>
        <source>&amp;Read from Radio</source>
        <translation>从对讲机读取数据(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="24"/>
        <source>&amp;Write to Radio</source>
        <translation>向对讲机写入数据(&amp;W)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="25"/>
        <source>Write to &amp;Group of Radios</source>
        <translation>批量写频(&amp;G)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="26"/>
        <source>&amp;Setup</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="27"/>
        <source>&amp;Communication Port</source>
        <translation>通讯端口(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="28"/>
        <source>&amp;Language Setup</source>
        <translation>语言设置(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="29"/>
        <source>&amp;Initial Setting</source>
        <translation>初始化设置(&amp;I)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="30"/>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="31"/>
        <source>Tree &amp;View</source>
        <translation>树视图(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="32"/>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="33"/>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="34"/>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="35"/>
        <source>&amp;Cascade</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="36"/>
        <source>Close All &amp;Windows</source>
        <translation>关闭所有窗口(&amp;W)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="37"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="38"/>
        <source>&amp;About QJ6150</source>
        <translation>关于 QJ6150(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="39"/>
        <source>&amp;Weather Channel</source>
        <translation>气象信道(&amp;W)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="40"/>
        <source>&amp;Roger Beep</source>
        <translation>RB音(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="41"/>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="42"/>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="43"/>
        <source>&amp;Export PDF...</source>
        <translation>导出 PDF(&amp;E)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="44"/>
        <source>Open &amp;Backup...</source>
        <translation>打开备份(&amp;B)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="45"/>
        <source>Co&amp;mpare With...</source>
        <translation>比较(&amp;M)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="46"/>
        <source>&amp;Verify After Write</source>
        <translation>写入后校验(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="47"/>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="48"/>
        <source>Re&amp;do</source>
        <translation>重做(&amp;D)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="49"/>
        <source>&amp;Import Channels...</source>
        <translation>导入信道(&amp;I)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="50"/>
        <source>Export &amp;Channels...</source>
        <translation>导出信道(&amp;C)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="51"/>
        <source>Export Configuration as &amp;Text...</source>
        <translation>导出为文本配置(&amp;T)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="53"/>
        <source>Import Configuration &amp;from Text...</source>
        <translation>从文本配置导入(&amp;F)...</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/maincaptions.cpp" line="54"/>
        <source>COM</source>
        <translation>通信口</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/shell/mainwindow.cpp" line="615"/>
        <source>A write to 1 radio is running. Stop it and quit?</source>
        <translation>正在向 1 台对讲机写入。停止写入并退出吗？</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/mainwindow.cpp" line="616"/>
        <source>A write to %1 radios is running. Stop it and quit?</source>
        <translation>正在向 %1 台对讲机写入。停止写入并退出吗？</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="64"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="66"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="68"/>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="70"/>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="72"/>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="82"/>
        <source>&amp;Write anyway</source>
        <translation>仍然写入(&amp;W)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="86"/>
        <source>&amp;Remove them</source>
        <translation>删除它们(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/messageboxprompts.cpp" line="88"/>
        <source>&amp;Keep them</source>
        <translation>保留它们(&amp;K)</translation>
    </message>
</context>
<context>
    <name>MessageTable</name>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="12"/>
        <source>All data will be cleared.</source>
        <translation>所有数据将被清空。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="13"/>
        <source>Data File</source>
        <translation>数据文件</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="14"/>
        <source>file error.</source>
        <translation>文件错误。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="15"/>
        <source>Cannot Open Communication Port.</source>
        <translation>无法打开通信端口。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="16"/>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>从对讲机读取数据。<byte value="xd"/>
是否继续？</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="17"/>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>向对讲机写入数据。<byte value="xd"/>
是否继续？</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="18"/>
        <source>File has been modify,save it now?</source>
        <translation>当前文件已被修改，是否现在保存？</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="19"/>
        <source>file will be Overwrite,Continue?</source>
        <translation>文件将被覆盖，是否继续？</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="20"/>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>检测连接。重试或取消？</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="21"/>
        <source>Model type is wrong.</source>
        <translation>机型类型错误。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="23"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="24"/>
        <source>Frequency is out of range.</source>
        <translation>频率超出范围。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="25"/>
        <source>A stored channel frequency is not a number. The lowest frequency allowed is shown in its place.</source>
        <translation>保存的信道频率不是数字，改为显示允许的最低频率。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="28"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows and cannot be shown.</source>
        <translation>该组有一个信道的编号超出了该组的行数，无法显示。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="30"/>
        <source>A channel of this group is numbered beyond the group&apos;s rows. It and the channels stored after it are not shown.</source>
        <translation>该组有一个信道的编号超出了该组的行数，该信道及其后保存的信道均未显示。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="33"/>
        <source>The current channel number of this group is out of range.</source>
        <translation>该组的当前信道编号超出范围。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="34"/>
        <source>The band stored in the data is not valid.</source>
        <translation>数据中保存的波段无效。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="42"/>
        <source>Read Data Completed.</source>
        <translation>读取数据完成。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/messagetable.cpp" line="43"/>
        <source>Write Data Completed.</source>
        <translation>写入数据完成。</translation>
    </message>
</context>
<context>
    <name>OptionFeatureCaptions</name>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="13"/>
        <source>Optional Features</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="19"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="25"/>
        <source>Public</source>
        <translation>公共信道设置</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="31"/>
        <source>Battery Voltage Protect</source>
        <translation>电池电压保护</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="38"/>
        <source>Show SQL Level</source>
        <translation>显示SQL等级</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="39"/>
        <source>Show VOL Level</source>
        <translation>显示VOL等级</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="40"/>
        <source>Show MIC Level</source>
        <translation>显示MIC等级</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="41"/>
        <source>Extension Band</source>
        <translation>扩展频段</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="42"/>
        <source>Beep Tone</source>
        <translation>Beep音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="43"/>
        <source>ASQ</source>
        <translation>ASQ</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="44"/>
        <source>SWR Protect</source>
        <translation>驻波保护</translation>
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
        <translation>RB音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="50"/>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="51"/>
        <source>Vox Level</source>
        <translation>声控等级</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="52"/>
        <source>Vox Time</source>
        <translation>声控延时</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="53"/>
        <source>Mic Type</source>
        <translation>MIC 类型</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="54"/>
        <source>RxNrBypass</source>
        <translation>接收NR</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="55"/>
        <source>TxNrBypass</source>
        <translation>发射NR</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="56"/>
        <source>Fin Mode</source>
        <translation>Fin Mode</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/optionfeaturecaptions.cpp" line="57"/>
        <source>Coarse Mode</source>
        <translation>Coarse Mode</translation>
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
        <translation>SWR 最大值</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/gui/dialogs/portdialog.cpp" line="23"/>
        <source>Communication Port</source>
        <translation>通信端口</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/portdialog.cpp" line="25"/>
        <source>COM</source>
        <translation>通信口</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="71"/>
        <source>demo radio</source>
        <translation>演示电台</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="91"/>
        <source>(no permission)</source>
        <translation>(无权限)</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="102"/>
        <source> (it belongs to the group %1)</source>
        <translation>（它属于 %1 组）</translation>
    </message>
    <message>
        <location filename="../src/core/radio/ports/portlist.cpp" line="105"/>
        <source>You may not open %1%2. Add yourself to the %3 group: sudo adduser $USER %3, then log in again. Or install the udev rule for programming cables (README, &quot;Connecting the radio&quot;), which lets the logged-in user open them.</source>
        <translation>无权打开 %1%2。请把自己加入 %3 组：sudo adduser $USER %3，然后重新登录；或者安装编程线的 udev 规则（见 README 的“连接电台”），让已登录的用户直接打开它。</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="25"/>
        <source>Completion percentage:</source>
        <translation>完成进度:</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="78"/>
        <source>Read data from radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/progresswindow.cpp" line="80"/>
        <source>Write data to radio</source>
        <translation>向对讲机写入数据</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="75"/>
        <source>backup not written: </source>
        <translation>备份未写入：</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="89"/>
        <source>cannot start the demo radio: </source>
        <translation>无法启动演示电台：</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="141"/>
        <source>usage: qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</source>
        <translation>用法：qj6150-cli read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin] [--no-backup]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="195"/>
        <source>usage: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
       qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</source>
        <translation>用法：qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]
      qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify] [--repeat] [--no-backup] [--force]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="213"/>
        <source>not written: the channel file of %1 is not whole</source>
        <translation>未写入：%1 的信道文件不完整</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/radiocommands.cpp" line="214"/>
        <source>--allow-missing-channels writes it with the channels it lacks taken from the defaults</source>
        <translation>使用 --allow-missing-channels 可写入，缺少的信道取默认值</translation>
    </message>
</context>
<context>
    <name>RadioRules</name>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="32"/>
        <source>%1 is not one of the values the windows offer (%2)</source>
        <translation>%1 不是窗口提供的值（%2）</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="33"/>
        <source>%1 is outside the group&apos;s channels (1 … %2)</source>
        <translation>%1 超出本组的信道范围（1 … %2）</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="34"/>
        <source>two channels of the group have the number %1</source>
        <translation>本组有两个信道的编号都是 %1</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="35"/>
        <source>the channel has no frequency</source>
        <translation>该信道没有频率</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="36"/>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>“%1”不是频率</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="38"/>
        <source>%1 MHz is not a frequency of the group&apos;s plan (%2)</source>
        <translation>%1 MHz 不是本组频率表中的频率（%2）</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="39"/>
        <source>%1–%2 MHz every %3 kHz</source>
        <translation>%1–%2 MHz，每 %3 kHz</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="41"/>
        <source>the band has no channel; the radio needs at least one</source>
        <translation>该频段没有信道；电台至少需要一个</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/radiorules.cpp" line="43"/>
        <source>no group of the band is valid; the radio needs at least one</source>
        <translation>该频段没有有效的信道组；电台至少需要一个</translation>
    </message>
</context>
<context>
    <name>RadioWriteRow</name>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="13"/>
        <source>waiting</source>
        <translation>等待</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="15"/>
        <source>connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="17"/>
        <source>writing</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="19"/>
        <source>verifying</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="21"/>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="23"/>
        <source>Connect the next radio</source>
        <translation>请连接下一台对讲机</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="34"/>
        <source>written</source>
        <translation>已写入</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="36"/>
        <source>written, verified</source>
        <translation>已写入，已校验</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="38"/>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="40"/>
        <source>wrong model</source>
        <translation>型号不符</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="42"/>
        <source>incompatible firmware</source>
        <translation>固件版本不兼容</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="44"/>
        <source>port cannot be opened</source>
        <translation>无法打开端口</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="46"/>
        <source>cable lost: write it again</source>
        <translation>连接中断：请重新写入</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="48"/>
        <source>stopped answering: write it again</source>
        <translation>中途停止应答：请重新写入</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="50"/>
        <source>verify mismatch: write it again</source>
        <translation>校验不一致：请重新写入</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="52"/>
        <source>written, not verified</source>
        <translation>已写入，未能校验</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="54"/>
        <source>stopped: write it again</source>
        <translation>已停止：请重新写入</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="71"/>
        <source>  (%1 written, %2 failed on this port)</source>
        <translation>  （本端口已写入 %1 台，失败 %2 台）</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="80"/>
        <source>%1 radio written, %2 failed</source>
        <translation>已写入 %1 台，失败 %2 台</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="81"/>
        <source>%1 radios written, %2 failed</source>
        <translation>已写入 %1 台，失败 %2 台</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="85"/>
        <source>, 1 stopped part-way: write it again</source>
        <translation>，1 台中途停止：请重新写入</translation>
    </message>
    <message>
        <location filename="../src/core/transfer/radiowriterow.cpp" line="86"/>
        <source>, %1 stopped part-way: write them again</source>
        <translation>，%1 台中途停止：请重新写入</translation>
    </message>
</context>
<context>
    <name>ReadCompletion</name>
    <message>
        <location filename="../src/core/radio/image/readcompletion.cpp" line="30"/>
        <source>Read from Radio</source>
        <translation>从对讲机读取数据</translation>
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
        <translation>用法：qj6150-cli report FILE.dat [-o OUT.html|-] [--allow-missing-channels]
  PDF 由桌面程序生成（文件 &gt; 导出 PDF），也可以打印 HTML 得到。
  .fre 缺失或过短的数据文件将被拒绝，除非给出
  --allow-missing-channels。</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="49"/>
        <source>not reported: the channel file of %1 is not whole</source>
        <translation>未生成报表：%1 的信道文件不完整</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/reportcommand.cpp" line="50"/>
        <source>--allow-missing-channels reports it with the channels it lacks taken from the defaults</source>
        <translation>使用 --allow-missing-channels 可生成报表，缺少的信道取默认值</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="26"/>
        <source>Printing is not available: the print module is missing.</source>
        <translation>无法打印：缺少打印模块。</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="33"/>
        <source>No printer can be used on this computer. Use File → Export PDF... and print the PDF.</source>
        <translation>本计算机上没有可用的打印机。请使用“文件 → 导出 PDF...”，然后打印 PDF。</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="40"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/reportcommands.cpp" line="44"/>
        <source>The report was exported as PDF.</source>
        <translation>报表已导出为 PDF。</translation>
    </message>
</context>
<context>
    <name>ReportContent</name>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="49"/>
        <source>QJ6150 configuration</source>
        <translation>QJ6150 配置</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="50"/>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="51"/>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="52"/>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="53"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="54"/>
        <source>Tone</source>
        <translation>亚音</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="55"/>
        <source>channels</source>
        <translation>个信道</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="56"/>
        <source>Set</source>
        <translation>组</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="57"/>
        <source>Tones [Hz × ms]</source>
        <translation>音 [Hz × ms]</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="58"/>
        <source>pause</source>
        <translation>静音</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="59"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/reportcontent.cpp" line="60"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="22"/>
        <source>usage: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</source>
        <translation>用法：qj6150-cli diff A.dat|A.json B.dat|B.json [--all]</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="40"/>
        <source>cannot compare %1: its channel file is not whole
</source>
        <translation>无法比较 %1：其信道文件不完整
</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="84"/>
        <source>usage: qj6150-cli backups</source>
        <translation>用法：qj6150-cli backups</translation>
    </message>
    <message>
        <location filename="../src/programs/qj6150-cli/safetycommands.cpp" line="88"/>
        <source>cannot read the backups folder </source>
        <translation>无法读取备份文件夹：</translation>
    </message>
</context>
<context>
    <name>SafetyMessages</name>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="12"/>
        <source>This group is full. Clear one of its channels before adding another.</source>
        <translation>该组已满。请先清除其中一个信道，再添加新的信道。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="14"/>
        <source>Stop the transfer?</source>
        <translation>是否停止传输？</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="15"/>
        <source>The read was stopped. Nothing has been changed.</source>
        <translation>读取已停止，数据未作任何更改。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="16"/>
        <source>The write was stopped. The radio may now hold a partly written configuration: write it again.</source>
        <translation>写入已停止。对讲机中的配置可能只写入了一部分，请重新写入。</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/safetymessages.cpp" line="19"/>
        <source>The write is done; the check that reads the radio back was stopped, so what the radio holds was not verified.</source>
        <translation>写入已完成；回读校验已停止，对讲机中的数据未经校验。</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="13"/>
        <source>%1 is not present on this computer.</source>
        <translation>本机上没有 %1。</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="15"/>
        <source>%1: permission denied. The user must be a member of the group &quot;%2&quot; that owns the device (log in again after joining it).</source>
        <translation>%1：没有访问权限。用户须加入拥有该设备的组“%2”（加入后重新登录）。</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="17"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 正被其他程序使用。</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="18"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="20"/>
        <source>%1 stopped working: the device was removed or disconnected.</source>
        <translation>%1 停止工作：设备已被拔出或断开。</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="21"/>
        <source>%1: reading from the device failed.</source>
        <translation>%1：从设备读取失败。</translation>
    </message>
    <message>
        <location filename="../src/core/radio/link/seriallink.cpp" line="22"/>
        <source>%1: writing to the device failed.</source>
        <translation>%1：向设备写入失败。</translation>
    </message>
</context>
<context>
    <name>ToneDesignerWindow</name>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="47"/>
        <source>No sound output: the roger beep plays silently.</source>
        <translation>没有可用的声音输出：提示音将静音播放。</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="50"/>
        <source>Roger beep %1 is off: %2 channels no longer use it.</source>
        <translation>提示音 %1 已关闭：%2 个信道不再使用它。</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="52"/>
        <source>Roger beep %1 is off: %2 channels and the public channel no longer use it.</source>
        <translation>提示音 %1 已关闭：%2 个信道和公共信道不再使用它。</translation>
    </message>
    <message>
        <location filename="../src/gui/editors/tonedesignerwindow.cpp" line="55"/>
        <source>Roger beep %1 is off: the public channel no longer uses it.</source>
        <translation>提示音 %1 已关闭：公共信道不再使用它。</translation>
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
        <translation>RB音(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="15"/>
        <source>Roger Beep</source>
        <translation>RB音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="16"/>
        <source>RB Tone</source>
        <translation>RB音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="17"/>
        <source>Recycle Times</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="18"/>
        <source>Inter Time[ms]</source>
        <translation>间隔时间[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="19"/>
        <source>Frequency[Hz]</source>
        <translation>频率[Hz]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="20"/>
        <source>Tone Long[ms]</source>
        <translation>音长[ms]</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="21"/>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="22"/>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="23"/>
        <source>First Tone</source>
        <translation>第一个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="24"/>
        <source>Second Tone</source>
        <translation>第二个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="25"/>
        <source>Third Tone</source>
        <translation>第三个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="26"/>
        <source>Fourth Tone</source>
        <translation>第四个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="27"/>
        <source>Fifth Tone</source>
        <translation>第五个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="28"/>
        <source>Sixth Tone</source>
        <translation>第六个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="29"/>
        <source>Seventh Tone</source>
        <translation>第七个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="30"/>
        <source>Eighth Tone</source>
        <translation>第八个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="31"/>
        <source>Ninth Tone</source>
        <translation>第九个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="32"/>
        <source>Tenth Tone</source>
        <translation>第十个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="33"/>
        <source>Eleventh Tone</source>
        <translation>第十一个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="34"/>
        <source>Twelfth Tone</source>
        <translation>第十二个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="35"/>
        <source>Thirteenth Tone</source>
        <translation>第十三个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="36"/>
        <source>Fourteenth Tone</source>
        <translation>第十四个音</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="37"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location filename="../src/core/rules/tones/tonetexts.cpp" line="38"/>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <location filename="../src/core/transfer/transfercommands.cpp" line="22"/>
        <source>The backup of this transfer could not be written: %1</source>
        <translation>无法写入本次传输的备份：%1</translation>
    </message>
</context>
<context>
    <name>TransferSafety</name>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="38"/>
        <source>radio: %1, file: %2</source>
        <translation>对讲机：%1，文件：%2</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="51"/>
        <source>Verifying...</source>
        <translation>正在校验...</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="56"/>
        <source>The radio was verified: it holds what was written.</source>
        <translation>已校验：对讲机中的数据与写入的一致。</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="62"/>
        <source>The radio does not hold what was written. Write it again.</source>
        <translation>对讲机中的数据与写入的不一致，请重新写入。</translation>
    </message>
    <message>
        <location filename="../src/core/safety/transfersafety.cpp" line="68"/>
        <source>The write is done, but the radio could not be read back to verify it.</source>
        <translation>写入已完成，但无法读回对讲机数据进行校验。</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="23"/>
        <source>Firmware version is</source>
        <translation>固件版本为</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="24"/>
        <source>programming software is</source>
        <translation>写频软件版本为</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="26"/>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>版本不兼容，有可能引起未知错误，是否启动对应版本软件？</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="29"/>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>未能启动，不存在此版本软件！</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="30"/>
        <source>DataFile version is</source>
        <translation>数据文件版本为</translation>
    </message>
    <message>
        <location filename="../src/core/data/versionmanager.cpp" line="31"/>
        <source>Unknown version Of DataFile!</source>
        <translation>未能识别的数据版本!</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="9"/>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="10"/>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="23"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="24"/>
        <source>Mid</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="25"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="40"/>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="46"/>
        <source>(not saved)</source>
        <translation>（未保存）</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/core/i18n/vocabulary.cpp" line="58"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>WeatherCaptions</name>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="11"/>
        <source>Weather Channel</source>
        <translation>气象信道</translation>
    </message>
    <message>
        <location filename="../src/core/rules/options/weathercaptions.cpp" line="17"/>
        <source>Current Weather Channel</source>
        <translation>当前气象信道</translation>
    </message>
</context>
<context>
    <name>WeatherChannelWindow</name>
    <message>
        <location filename="../src/gui/editors/weatherchannelwindow.cpp" line="202"/>
        <source>Weather Channel %1</source>
        <translation>天气信道 %1</translation>
    </message>
</context>
<context>
    <name>WriteCheck</name>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="16"/>
        <source>The configuration breaks a rule of the radio; it was not written.</source>
        <translation>配置违反了电台的一条规则；未写入。</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="17"/>
        <source>The configuration breaks the radio&apos;s rules in %1 places; it was not written.</source>
        <translation>配置在 %1 处违反了电台的规则；未写入。</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="20"/>
        <source>Write it anyway? The radio may refuse these values or work wrongly with them, and what it does with them is not known. Write anyway only if you know the radio takes them.</source>
        <translation>仍然写入吗？电台可能拒绝这些值或因此工作异常，其后果未知。只有确知电台接受这些值时才写入。</translation>
    </message>
    <message>
        <location filename="../src/core/rules/checks/writecheck.cpp" line="23"/>
        <source>… and %1 more</source>
        <translation>……另有 %1 处</translation>
    </message>
</context>
</TS>
