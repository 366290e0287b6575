/*
 * Dispatches the first command-line argument to a subcommand function looked up by name in a fixed
 * table. Each command gets one CliContext and the argument list with the command word removed, and
 * its return value becomes the process exit code. A missing or unknown command prints the usage
 * text and exits with kUsage.
 */
#include "cli/clicontext.h"
#include "cli/filecommands.h"
#include "cli/imagecommands.h"
#include "cli/radiocommands.h"
#include "cli/reportcommand.h"

#include <QCoreApplication>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using Command = std::function<int(CliContext &, const QStringList &)>;

const std::map<QString, Command> &commands()
{
    // Built on the first call and kept for the rest of the run. The lookup matches names exactly
    // and is case-sensitive, so "Dump" is not found.
    static const std::map<QString, Command> table{
        {u"dump"_s, runDump}, {u"new"_s, runNew},       {u"pack"_s, runPack},
        {u"read"_s, runRead}, {u"unpack"_s, runUnpack}, {u"write"_s, runWrite},
        {u"report"_s, runReport},
    };
    return table;
}

int usage()
{
    CliContext::error(u"usage: qj6150-cli <command> [options]\n"
                      "  dump FILE.dat                  print a data file as JSON\n"
                      "  new -o FILE.dat [--band 0|1]   save the default configuration\n"
                      "  pack FILE.dat -o IMAGE.bin     the radio memory image of a data file\n"
                      "  unpack IMAGE.bin -o FILE.dat [--base BASE.dat]\n"
                      "                                 a radio memory image as a data file\n"
                      "  read (--port COMn | --device PATH) -o FILE.dat [--image IMAGE.bin]\n"
                      "                                 read the radio into a data file\n"
                      "  write (--port COMn | --device PATH) FILE.dat\n"
                      "                                 write a data file to the radio\n"
                      "  report FILE.dat [-o OUT.html|-] the printable report of a data file as HTML\n"
                      "  --demo-radio (read, write)     start the built-in demo radio as COM200"_s);
    // The same exit code the commands return when their own options fail to parse.
    return kUsage;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"qj6150-cli"_s);
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return usage();
    // arguments.at(0) is the program path, so index 1 is the command word: for "qj6150-cli dump
    // a.dat" it is "dump".
    const auto command = commands().find(arguments.at(1));
    if (command == commands().end())
        return usage();
    // The command's own parser sees "<program> <options...>".
    arguments.removeAt(1);
    // The context lives until main returns, so anything the command sets in it lasts for the whole
    // command.
    CliContext context;
    return command->second(context, arguments);
}
