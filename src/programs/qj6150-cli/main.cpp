#include "core/session/session.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/clilog.h"
#include "programs/qj6150-cli/csvcommands.h"
#include "programs/qj6150-cli/filecommands.h"
#include "programs/qj6150-cli/imagecommands.h"
#include "programs/qj6150-cli/radiocommands.h"
#include "programs/qj6150-cli/reportcommand.h"
#include "programs/qj6150-cli/safetycommands.h"

#include <QCoreApplication>
#include <csignal>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

struct Command
{
    std::function<int(CliContext &, const QStringList &)> run;
    // Commands that only look at files leave the settings ini alone.
    bool writesSettings = true;
};

const std::map<QString, Command> &commands()
{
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

const QString kUsageText =
    u"usage: qj6150-cli <command> [options]\n"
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
    "        [--no-backup] [--allow-missing-channels]\n"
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
    "                                 a spreadsheet would evaluate get a leading '\n"
    "                                 report and export refuse a pair whose .fre is\n"
    "                                 missing or short (exit 2) unless\n"
    "                                 --allow-missing-channels is given\n"
    "  import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]\n"
    "                                 a CSV channel list applied and saved as OUT.dat;\n"
    "                                 on any error nothing is written (exit 1);\n"
    "                                 --merge keeps the channels it does not name\n"
    "  --demo-radio (read, write)     start the built-in demo radio as COM200\n"
    "  --demo-radios N (write)        start N demo radios, COM200 upward (written all\n"
    "                                 at once unless ports are named); --demo-paced\n"
    "                                 at the speed of a real cable; --demo-fault\n"
    "                                 COMn=silent|model|firmware|drop|cable|swap:N\n"
    "  --verbose                      also print the lines of the log on stderr\n"
    "  --help                         this text\n"
    "\n"
    "Data files are named NAME.dat; the channels are kept beside it in NAME.fre.\n"
    "No command writes onto a file it reads (its .dat, .fre, image or CSV, by any\n"
    "name or link): such an output is a usage error and nothing is written.\n"
    "read and write keep a backup of every transfer in ~/.local/share/QJ6150/backups.\n"
    "Messages go to stderr; what the program logs goes to the day's log (--verbose\n"
    "shows it). Exit status: 0 success, 1 failure, 2 usage error or an output that\n"
    "could not be written."_s;

bool asksForHelp(const QStringList &arguments)
{
    return arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s) ||
           arguments.value(1) == u"help"_s;
}

// Unix: a reader of our output that went away (a closed pipe) makes the write
// fail with a reason, instead of ending the program without a word.
void failWritesToClosedPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

// The command's status, unless its output could not be written whole.
int finished(int status)
{
    if (const QString problem = CliArguments::outputProblem(); !problem.isEmpty()) {
        CliContext::error(problem);
        return kUsage;
    }
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    failWritesToClosedPipes();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"qj6150-cli"_s);
    QStringList arguments = QCoreApplication::arguments();
    // Taken by every command.
    const bool verbose = arguments.removeAll(u"--verbose"_s) > 0;
    CliLog log(verbose);
    if (asksForHelp(arguments)) {
        CliArguments::print(kUsageText + u'\n');
        return finished(kSuccess);
    }
    if (arguments.size() < 2)
        return CliArguments::usageError(QString(), kUsageText);
    const auto command = commands().find(arguments.at(1));
    if (command == commands().end())
        return CliArguments::usageError(
            u"unknown command '%1'"_s.arg(CliArguments::shown(arguments.at(1))), kUsageText);
    // The command's own parser sees "<program> <options...>".
    arguments.removeAt(1);
    CliContext context(command->second.writesSettings);
    log.setLog(context.session().link.dailyLog);
    return finished(command->second.run(context, arguments));
}
