// Feeds arbitrary text to File → Import Configuration from Text: no input may
// crash the loader, and a refused text changes nothing, not even the undo
// history. What it accepts is applied whole, as one undo step, and its text
// loads back to the same pair.
#include "core/data/configurationjson.h"
#include "core/data/configurationjsonloader.h"
#include "core/data/datafiles.h"
#include "core/data/documentview.h"
#include "core/session/configurationtextcommands.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "core/support/scriptedprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

class NoWindows : public DocumentView
{
public:
    void CloseAllEditors() override {}
    void openChannelWindow() override {}
    void Cascade() override {}
    void CaptionWindow() override {}
    void Recaption() override {}
    void commitPendingEdits() override {}
};

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Session> ws;
    Configuration baseline;

    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Z100"));
        StartOptions options;
        options.programFolder = dir.filePath(QStringLiteral("Z100"));
        options.writeSettings = false;
        ws = startSession(options);
        baseline = ws->document.data();
    }
};

void checkAt(bool condition, int line)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken at line %d\n", line);
        std::abort();
    }
}
#define check(condition) checkAt((condition), __LINE__)

QByteArray pairBytes(const Configuration &config)
{
    return config.settings.toBytes() + DataFiles::channelFileBytes(config, Model::kGroups);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_configurationjson";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Fixture fixture;
    static NoWindows view;

    Session &ws = *fixture.ws;
    ws.document.reset(fixture.baseline);
    ScriptedPrompts prompts;
    ConfigurationTextCommands commands(ws, prompts, view);
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));

    const ConfigurationJsonLoader::Result loaded = ConfigurationJsonLoader::load(text);
    check(loaded.config.has_value() != !loaded.error.isEmpty());
    const bool applied = commands.importBytes(QStringLiteral("fuzz.json"), text);
    check(applied == loaded.config.has_value());
    if (!applied) {
        check(ws.document.data() == fixture.baseline);
        check(!ws.document.canUndo());
        return 0;
    }
    const Configuration &config = *loaded.config;
    check(DataFiles::isLoadable(config.settings));
    check(ws.document.canUndo());
    ws.document.undo();
    check(ws.document.data() == fixture.baseline && !ws.document.canUndo());

    // The accepted text's own dump loads back to the same pair.
    const auto again = ConfigurationJsonLoader::load(ConfigurationJson::toText(config));
    check(again.config.has_value());
    check(pairBytes(*again.config) == pairBytes(config));
    return 0;
}
