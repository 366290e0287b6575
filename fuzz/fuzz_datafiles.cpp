// Feeds arbitrary data file pairs to the file-open command and the default
// loader: no input may crash them, index out of range, or change the edited
// configuration when it is refused; what they accept is saved and opened
// again unchanged.
#include "core/data/configurationjsonloader.h"
#include "core/data/datafiles.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "core/support/scriptedprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Session> ws;
    Configuration baseline;
    QString dat;
    QString saved;

    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Z100"));
        QFile ini(dir.filePath(QStringLiteral("Version.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=Z100Z100\nFirm1=Z100V101\n");
        ini.close();
        StartOptions options;
        options.programFolder = dir.filePath(QStringLiteral("Z100"));
        ws = startSession(options);
        ws->versions.setHooks({[](const QString &) { return false; }, [] {}, [] {}, {}});
        baseline = ws->document.data();
        dat = dir.filePath(QStringLiteral("fuzz.dat"));
        saved = dir.filePath(QStringLiteral("saved.dat"));
    }
};

void write(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
}

void checkAt(bool condition, int line)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken at line %d\n", line);
        std::abort();
    }
}
#define check(condition) checkAt((condition), __LINE__)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_datafiles";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Fixture fixture;
    if (size < 3)
        return 0;

    // Byte 0 chooses the loader and whether the settings part is exactly a
    // record long; bytes 1-2 give its length otherwise.
    const uint8_t flags = data[0];
    size_t datSize = (flags & 2) ? 1238 : size_t(data[1] | (data[2] << 8)) % 2048;
    data += 3;
    size -= 3;
    datSize = std::min(datSize, size);
    write(fixture.dat, data, datSize);
    write(DataFiles::companionPathOf(fixture.dat), data + datSize, size - datSize);

    // A pair's text loads back to the same two files, byte for byte; or the
    // pair has no text.
    const DataFiles::PairText text = DataFiles::pairText(fixture.dat, Language::English);
    check(text.text.isEmpty() != text.error.isEmpty());
    if (text.error.isEmpty()) {
        const ConfigurationJsonLoader::Result loaded = ConfigurationJsonLoader::load(text.text);
        check(loaded.config.has_value());
        const QByteArray dat(reinterpret_cast<const char *>(data), qsizetype(datSize));
        const QByteArray fre(reinterpret_cast<const char *>(data + datSize),
                             qsizetype(size - datSize));
        check(loaded.config->settings.toBytes() == dat);
        check(DataFiles::channelFileBytes(*loaded.config, Model::kGroups) +
                  loaded.channelFileTail ==
              fre);
    }

    Session &ws = *fixture.ws;
    ws.document.reset(fixture.baseline);
    ws.document.fileImage() = fixture.baseline;
    ws.document.setFile(fixture.dat, true);
    ScriptedPrompts prompts;
    DataFiles files = ws.dataFiles();
    bool applied = true;
    if (flags & 1) {
        if (files.ReadDefaultFile(fixture.dat))
            ws.document.reset(files.Apply());
    } else {
        applied = files.OpenDataFile(prompts);
    }
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g)
            check(Model::isChannelCount(ws.document.data().settings.ChannelCount(b, g)));
    }
    check(Model::isBand(ws.document.data().settings.Band));
    if (!applied)
        check(ws.document.data() == fixture.baseline);
    files.HasUnsavedChanges();

    // Whatever the loader accepted is saved and opened again unchanged.
    if (applied && !(flags & 1)) {
        check(files.SaveDataFile(fixture.saved, prompts));
        const Configuration saved = ws.document.data();
        ws.document.unrecorded().settings = fixture.baseline.settings;
        check(files.OpenDataFile(fixture.saved, prompts));
        // As bytes: a weather frequency read from noise may be a NaN.
        check(ws.document.data().settings.toBytes() == saved.settings.toBytes() &&
              ws.document.data().channels == saved.channels);
    }
    return 0;
}
