#include "cli/clicontext.h"
#include "cli/filecommands.h"

#include <QCoreApplication>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using Command = std::function<int(CliContext &, const QStringList &)>;

const std::map<QString, Command> &commands()
{
    static const std::map<QString, Command> table{
        {u"dump"_s, runDump},
        {u"new"_s, runNew},
    };
    return table;
}

int usage()
{
    CliContext::error(u"usage: qj6150-cli <command> [options]\n"
                      "  dump FILE.dat                  print a data file as JSON\n"
                      "  new -o FILE.dat [--band 0|1]   save the default configuration"_s);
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
    const auto command = commands().find(arguments.at(1));
    if (command == commands().end())
        return usage();
    // The command's own parser sees "<program> <options...>".
    arguments.removeAt(1);
    CliContext context;
    return command->second(context, arguments);
}
