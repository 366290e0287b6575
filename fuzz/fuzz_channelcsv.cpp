// Feeds arbitrary bytes to the channel CSV import in both layouts, replacing
// and merging: no input may crash it or index out of range; a refused file
// leaves the configuration exactly as it was; an accepted one gives a
// configuration whose groups hold what the rules allow (a merge keeps every
// channel the group had) and that saves and reads back unchanged.
#include "core/data/datafiles.h"
#include "core/data/frequencyplan.h"
#include "core/data/radiogroups.h"
#include "core/exchange/channelcsv.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

void checkAt(bool condition, int line)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken at line %d\n", line);
        std::abort();
    }
}
#define check(condition) checkAt((condition), __LINE__)

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Session> ws;
    Configuration base;
    QString dat;

    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Z100"));
        writeFile(dir.filePath(QStringLiteral("Version.ini")),
                  "[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=Z100Z100\nFirm1=Z100V101\n");
        StartOptions options;
        options.programFolder = dir.filePath(QStringLiteral("Z100"));
        ws = startSession(options);
        dat = dir.filePath(QStringLiteral("saved.dat"));

        // A fuller base than the built-in one: DE with 80 channels, EU and HF A
        // with 40, so that replaced, kept and removed channels all occur.
        QByteArray csv = "Band,Group,Channel,Frequency,ToneType,Roger,Power\n";
        for (int n = 1; n <= 80; ++n) {
            csv += "CB,DE," + QByteArray::number(n) + ',' +
                   QByteArray::number(26.565 + 0.01 * n, 'f', 3) + ",DCS,Off,High\n";
            if (n <= 40) {
                csv += "CB,EU," + QByteArray::number(n) + ',' +
                       QByteArray::number(26.965 + 0.01 * n, 'f', 3) + ",CTCSS,Off,Mid\n";
                csv += "HF,A," + QByteArray::number(n) + ',' +
                       QByteArray::number(25.615 + 0.05 * n, 'f', 3) + ",Off,Off,Low\n";
            }
        }
        const auto seeded = ChannelCsv::importChannels(
            ws->document.data(), csv, ChannelCsv::Format::Qj, {}, Language::English);
        check(seeded.ok);
        base = seeded.config;
    }
};

bool sameGroup(const Configuration &a, const Configuration &b, int band, int group)
{
    if (a.channelCount(band, group) != b.channelCount(band, group))
        return false;
    for (int p = 1; p <= a.channelCount(band, group); ++p) {
        if (!(a.channels.at(band, p, group) == b.channels.at(band, p, group)))
            return false;
    }
    return true;
}

bool imported(const ChannelCsv::ImportResult &result, int band, int group)
{
    for (const ChannelCsv::GroupTally &t : result.tallies) {
        if (t.band == band && t.group == group)
            return true;
    }
    return false;
}

bool keepsNumbers(const Configuration &after, const Configuration &before, int band, int group)
{
    for (int p = 1; p <= before.channelCount(band, group); ++p) {
        const int number = before.channels.at(band, p, group).Number;
        bool found = false;
        for (int q = 1; q <= after.channelCount(band, group) && !found; ++q)
            found = after.channels.at(band, q, group).Number == number;
        if (!found)
            return false;
    }
    return true;
}

// A channel exactly as the base holds it under its number: one a merge kept.
bool keptFrom(const Configuration &base, int band, int group, const ChannelEntry &e)
{
    for (int p = 1; p <= base.channelCount(band, group); ++p) {
        if (base.channels.at(band, p, group) == e)
            return true;
    }
    return false;
}

// Every channel of an imported group: numbers rising within the group's
// rows, values in their lists, a frequency of the group's plan. Channels a
// merge kept are the base's own, whatever they hold.
void checkGroup(const Configuration &config, const Configuration *keptBase, int band, int group)
{
    const int count = config.channelCount(band, group);
    const int rows = RadioGroups::channelsOf(band, group);
    check(count <= rows);
    const GroupPlan plan = FrequencyPlan::PlanOf(band, group);
    int previous = 0;
    for (int p = 1; p <= count; ++p) {
        const ChannelEntry &e = config.channels.at(band, p, group);
        check(e.Number > previous && e.Number <= rows);
        previous = e.Number;
        if (keptBase && keptFrom(*keptBase, band, group, e))
            continue;
        check(e.Cdt >= 0 && e.Cdt <= 2 && e.Rep >= 0 && e.Rep <= 2 && e.Power >= 0 &&
              e.Power <= 2 && e.Roger >= 0 && e.Roger <= 8);
        check(e.CtcIndex >= 0 && e.CtcIndex < 38 && e.DcsIndex >= 0 && e.DcsIndex < 104);
        check(e.Public >= 0 && e.Public <= 1 && e.Busy >= 0 && e.Busy <= 1 && e.HiCut >= 0 &&
              e.HiCut <= 1);
        const QString stored = e.Frequency.cleaned();
        bool numeric = false;
        const qint64 digits = stored.toLongLong(&numeric);
        check(numeric && stored.size() >= 6);
        qint64 hertz = digits;
        for (qsizetype k = stored.size(); k < 8; ++k)
            hertz *= 10;
        check(FrequencyPlan::SnapToPlan(hertz, plan) == hertz);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_channelcsv";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Fixture fixture;
    if (size < 1)
        return 0;

    // Byte 0: bit 0 the layout, bit 1 the band, bit 2 merge or replace, the
    // rest the group of a generic-layout file (including numbers no band has).
    const bool chirp = data[0] & 1;
    const int band = (data[0] >> 1) & 1;
    const bool merge = (data[0] >> 2) & 1;
    const int group = (data[0] >> 3) % 9;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Configuration &base = fixture.base;
    (void)ChannelCsv::layoutOf(bytes);
    const ChannelCsv::ImportResult result = ChannelCsv::importChannels(
        base, bytes, chirp ? ChannelCsv::Format::Chirp : ChannelCsv::Format::Qj, {band, group},
        Language::English, merge ? ChannelCsv::Mode::Merge : ChannelCsv::Mode::Replace);

    if (!result.ok) {
        check(!result.errors.isEmpty() && result.tallies.empty());
        check(result.config.settings == base.settings && result.config.channels == base.channels);
        return 0;
    }
    check(result.errors.isEmpty());
    for (const ChannelCsv::GroupTally &t : result.tallies)
        check(merge ? t.removed == 0 : t.kept == 0);
    const Configuration &config = result.config;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g) {
            check(Model::isChannelCount(config.settings.ChannelCount(b, g)));
            if (imported(result, b, g)) {
                checkGroup(config, merge ? &base : nullptr, b, g);
                // A merge keeps every channel number the group had.
                if (merge)
                    check(keepsNumbers(config, base, b, g));
            } else
                check(sameGroup(config, base, b, g));
        }
    }

    // What was accepted saves and reads back unchanged.
    const QByteArray settings = DataFiles::settingsFileBytes(config, fixture.ws->profile.modelName);
    check(writeFile(fixture.dat, settings));
    check(writeFile(DataFiles::companionPathOf(fixture.dat),
                    DataFiles::channelFileBytes(config, Model::kGroups)));
    const DataFiles::PairContents pair = DataFiles::readPair(fixture.dat, Language::English);
    check(pair.error.isEmpty() && pair.channelsComplete);
    check(pair.config.settings.toBytes() == settings);
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g)
            check(sameGroup(pair.config, config, b, g));
    }
    return 0;
}
