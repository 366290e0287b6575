/*
 * Program entry for the command-line tool. It sets up the console, application and message
 * catalogues, then takes --language and --verbose out of the arguments so every command sees
 * neither. Help and missing or unknown commands end with the usage text. Otherwise the command
 * name is looked up in a fixed table, removed from the arguments, and its run function is called
 * with a CliContext that may leave the settings ini untouched. Every status passes through
 * finished, so an output that could not be written whole turns any result into kUsage.
 */
#include "core/i18n/catalogues.h"
#include "core/i18n/languages.h"
#include "core/session/session.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/clilog.h"
#include "programs/qj6150-cli/consolesetup.h"
#include "programs/qj6150-cli/csvcommands.h"
#include "programs/qj6150-cli/filecommands.h"
#include "programs/qj6150-cli/imagecommands.h"
#include "programs/qj6150-cli/radiocommands.h"
#include "programs/qj6150-cli/reportcommand.h"
#include "programs/qj6150-cli/safetycommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

struct Command
{
    // Gets the context and the arguments without the command name, and returns the exit status.
    std::function<int(CliContext &, const QStringList &)> run;
    // Commands that only look at files leave the settings ini alone.
    bool writesSettings = true;
};

const std::map<QString, Command> &commands()
{
    // Only new, read, unpack and write keep the default and may write the settings; every other
    // command passes false.
    static const std::map<QString, Command> table{
        {u"dump"_s, {runDump, false}},     {u"new"_s, {runNew}},
        {u"pack"_s, {runPack, false}},     {u"read"_s, {runRead}},
        {u"unpack"_s, {runUnpack}},        {u"write"_s, {runWrite}},
        {u"diff"_s, {runDiff, false}},     {u"backups"_s, {runBackups, false}},
        {u"report"_s, {runReport, false}}, {u"export"_s, {runExport, false}},
        {u"import"_s, {runImport, false}}, {u"load"_s, {runLoad, false}},
    };
    return table;
}

// The whole help text; it is shown on --help and after every usage error that main itself reports.
const UiText kUsageText =
    QJ_TR("CliUsage",
          "usage: qj6150-cli <command> [options]\n"
          "  dump FILE.dat                  print a data file as JSON text, every byte of\n"
          "                                 the pair kept (see docs/configuration-json.md)\n"
          "  load FILE.json -o FILE.dat     the pair a JSON text describes; on any error\n"
          "                                 nothing is written and the message names the\n"
          "                                 JSON path (exit 1)\n"
          "  new -o FILE.dat [--band 0|1]   save the default configuration\n"
          "  pack FILE.dat -o IMAGE.bin     the radio memory image of a data file\n"
          "                                 (-o - writes it to standard output)\n"
          "  unpack IMAGE.bin -o FILE.dat [--base BASE.dat]\n"
          "                                 a radio memory image as a data file\n"
          "  read (--port COMn | --device PATH | --demo-radio) -o FILE.dat\n"
          "       [--image IMAGE.bin] [--no-backup]\n"
          "                                 read the radio into a data file\n"
          "  write (--port COMn | --device PATH | --demo-radio) FILE.dat [--verify]\n"
          "        [--no-backup] [--allow-missing-channels] [--force]\n"
          "                                 write a data file to the radio; --verify reads\n"
          "                                 it back and compares (exit 1 on a mismatch); a\n"
          "                                 pair whose .fre is missing or short is refused\n"
          "                                 unless --allow-missing-channels is given\n"
          "  write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]\n"
          "        [--repeat] [--no-backup]\n"
          "                                 write every radio at once, one line per radio\n"
          "                                 and a summary; exit 1 when any failed. --repeat:\n"
          "                                 after each radio, the next one connected to the\n"
          "                                 same port (the port must go silent between\n"
          "                                 two radios); Enter stops\n"
          "  diff A.dat B.dat [--all]       the differences of two data files (either may\n"
          "                                 be a JSON text, .json); exit 0 when\n"
          "                                 identical, 1 when they differ, 2 on a usage or\n"
          "                                 file error, a missing or short .fre included\n"
          "                                 (--all: also file-only fields)\n"
          "  backups                        the automatic backups of transfers, newest first\n"
          "  report FILE.dat [-o OUT.html|-] [--allow-missing-channels]\n"
          "                                 the printable report of a data file as HTML\n"
          "  export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] [--format qj|chirp]\n"
          "         [--allow-missing-channels]\n"
          "                                 the channels as CSV (chirp: one group); cells\n"
          "                                 a spreadsheet would evaluate get a leading ';\n"
          "                                 report and export refuse a pair whose .fre is\n"
          "                                 missing or short (exit 2) unless\n"
          "                                 --allow-missing-channels is given\n"
          "  import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]\n"
          "         [--merge]\n"
          "                                 a CSV channel list applied and saved as OUT.dat;\n"
          "                                 on any error nothing is written (exit 1);\n"
          "                                 --merge keeps the channels it does not name\n"
          "  --demo-radio (read, write)     start the built-in demo radio as COM200\n"
          "  --demo-radios N (write)        start N demo radios, COM200 upward (written all\n"
          "                                 at once unless ports are named); for write, with\n"
          "                                 either: --demo-paced at the speed of a real\n"
          "                                 cable; --demo-fault\n"
          "                                 COMn=silent|stop:N|model|firmware|drop|cable|swap:N\n"
          "  --language CODE                the language of the messages: en, zh_CN, de, pl,\n"
          "                                 it, fr, es or nl (else the one kept, else LANG)\n"
          "  --verbose                      also print the lines of the log on stderr\n"
          "  --help                         this text\n"
          "\n"
          "Data files are named NAME.dat; the channels are kept beside it in NAME.fre.\n"
          "No command writes onto a file it reads (its .dat, .fre, image or CSV, by any\n"
          "name or link): such an output is a usage error and nothing is written.\n"
          "read and write keep a backup of every transfer in ~/.local/share/QJ6150/backups\n"
          "(on Windows %LOCALAPPDATA%\\QJ6150\\backups).\n"
          "Messages go to stderr; what the program logs goes to the day's log (--verbose\n"
          "shows it). Exit status: 0 success, 1 failure, 2 usage error or an output that\n"
          "could not be written; a read or write stopped by Ctrl+C, SIGTERM or SIGHUP\n"
          "prints what each radio holds and exits 130, 143 or 129.");

// Takes "--language CODE" (or "--language=CODE") out of the arguments, for
// every command alike. False, with the reason, on a code no catalogue has.
bool takeLanguage(QStringList &arguments, QString *problem)
{
    // Starts after the program name. Only the first --language found is taken and the loop returns
    // at once, so any later one stays for the command's parser. A trailing "--language" with no
    // value matches neither form and is left in place.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString code;
        if (arguments[i] == u"--language"_s && i + 1 < arguments.size()) {
            // Example: ["qj6150-cli","--language","de","dump","a.dat"] takes "de" out first, then
            // the flag, leaving ["qj6150-cli","dump","a.dat"].
            code = arguments.takeAt(i + 1);
        } else if (arguments[i].startsWith(u"--language="_s)) {
            // section from field 1 to the end keeps everything after the first '=', so
            // "--language=zh_CN" gives "zh_CN".
            code = arguments[i].section(u'=', 1);
        } else {
            continue;
        }
        arguments.removeAt(i);
        const auto language = Languages::fromCode(code);
        if (!language) {
            // The message lists every code from Languages::all, so the choices shown always match
            // the catalogues known.
            QStringList codes;
            for (const Languages::Info &info : Languages::all())
                codes << info.code;
            *problem = QJ_TR("CliUsage", "--language: '%1' is not one of %2")
                           .text(CliContext::language())
                           .arg(code, codes.join(u", "_s));
            return false;
        }
        // Chosen before any other text is made, so help and usage errors come out in this
        // language.
        CliContext::chooseLanguage(*language);
        return true;
    }
    return true;
}

bool asksForHelp(const QStringList &arguments)
{
    // value(1) is empty when there is no command, so an argument list of only the program name
    // does not count as asking for help.
    return arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s) ||
           arguments.value(1) == u"help"_s;
}

// The command's status, unless its output could not be written whole.
int finished(int status)
{
    // Checked after the command has run, so output that was only partly written is still reported
    // as kUsage.
    if (const QString problem = CliArguments::outputProblem(); !problem.isEmpty()) {
        CliContext::error(problem);
        return kUsage;
    }
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    // Constructed before the application and kept for all of main.
    const ConsoleSetup console;
    QCoreApplication app(argc, argv);
    // The texts of the language shown come from the catalogues beside the program.
    Catalogues::setFolder(QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s));
    QCoreApplication::setApplicationName(u"qj6150-cli"_s);
    QStringList arguments = QCoreApplication::arguments();
    if (QString problem; !takeLanguage(arguments, &problem))
        return CliArguments::usageError(problem, kUsageText.text(CliContext::language()));
    // Taken by every command.
    const bool verbose = arguments.removeAll(u"--verbose"_s) > 0;
    // Logging starts here without a log file; the daily log is attached once the context exists.
    CliLog log(verbose);
    if (asksForHelp(arguments)) {
        CliArguments::print(kUsageText.text(CliContext::language()) + u'\n');
        // Help also goes through finished, so a failed write of the usage text gives status 2.
        return finished(kSuccess);
    }
    // With no command, the usage error has an empty problem and shows only the usage text.
    if (arguments.size() < 2)
        return CliArguments::usageError(QString(), kUsageText.text(CliContext::language()));
    const auto command = commands().find(arguments.at(1));
    // The unknown name is passed through CliArguments::shown before it is printed.
    if (command == commands().end())
        return CliArguments::usageError(QJ_TR("CliUsage", "unknown command '%1'")
                                            .text(CliContext::language())
                                            .arg(CliArguments::shown(arguments.at(1))),
                                        kUsageText.text(CliContext::language()));
    // The command's own parser sees "<program> <options...>".
    arguments.removeAt(1);
    CliContext context(command->second.writesSettings);
    // The session exists only after the context is built, so the log can be attached only at this
    // point.
    log.setLog(context.session().link.dailyLog);
    return finished(command->second.run(context, arguments));
}
