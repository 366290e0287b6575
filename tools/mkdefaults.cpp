// Writes the default data files shipped in Init/: the factory channel plans of
// the radio's CB and HF groups on top of the program's built-in defaults.
#include "core/data/configurationdocument.h"
#include "core/data/datacontext.h"
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/support/scriptedprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A fixed date keeps the generated files identical from build to build.
const QDate kReleaseDate(2026, 12, 1);

// The 40 standard CB channels in kHz (23 lies above 24 and 25).
std::vector<int> standardChannelsKHz()
{
    // The 25 irregular channels are listed explicitly. The loop below adds the 15 from 27265 to
    // 27405, which makes 40.
    std::vector<int> khz{26965, 26975, 26985, 27005, 27015, 27025, 27035, 27055, 27065,
                         27075, 27085, 27105, 27115, 27125, 27135, 27155, 27165, 27175,
                         27185, 27205, 27215, 27225, 27255, 27235, 27245};
    for (int f = 27265; f <= 27405; f += 10)
        khz.push_back(f);
    return khz;
}

QString frequencyText(qint64 hertz)
{
    // Hertz are written as MHz with six decimals. For example, 26965000 becomes "26.965000".
    return QString::number(double(hertz) / 1e6, 'f', 6);
}

void fillGroup(Configuration &config, int band, int group, const std::vector<qint64> &hertz)
{
    // The channel count is set to zero first so the group holds only these channels, numbered from
    // 1 in the given order, and nothing from the built-in defaults.
    config.settings.ChannelCount(band, group) = 0;
    int number = 1;
    for (qint64 hz : hertz)
        DefaultData::AppendChannel(config, number++, band, group, frequencyText(hz));
}

std::vector<qint64> shifted(qint64 offsetHz)
{
    std::vector<qint64> hertz;
    for (int khz : standardChannelsKHz())
        hertz.push_back(qint64(khz) * 1000 + offsetHz);
    return hertz;
}

void writeChannelPlans(Configuration &config)
{
    const std::vector<qint64> standard = shifted(0);
    for (int group : {1, 2, 5, 7}) // EU, CE, I2, IN
        fillGroup(config, 0, group, standard);
    // Every standard channel is moved down 5 kHz, so 26965000 becomes 26960000.
    fillGroup(config, 0, 4, shifted(-5000)); // PL
    std::vector<qint64> uk;
    // 40 channels 10 kHz apart, from 27601250 to 27991250 Hz.
    for (int c = 0; c < 40; ++c)
        uk.push_back(27601250 + 10000 * c);
    fillGroup(config, 0, 3, uk);
    // 80 channels: the 40 standard ones followed by 40 from 26565000 to 26955000 Hz.
    std::vector<qint64> de = standard;
    for (int c = 0; c < 40; ++c)
        de.push_back(26565000 + 10000 * c);
    fillGroup(config, 0, 6, de);

    const qint64 hfOffsets[] = {-1350000, -900000, -450000, 0, 450000, 900000};
    // HF group g takes offset g-1, so group 1 starts at 26965000 - 1350000 = 25615000 Hz and group
    // 4 is unshifted.
    for (int group = 1; group <= 6; ++group)
        fillGroup(config, 1, group, shifted(hfOffsets[group - 1]));
}

bool writePair(const QString &folder, int band)
{
    StandaloneDataContext standalone;
    standalone.profile.setBandFromNumber(band);
    const DataContext session = standalone.context();
    ConfigurationDocument document;
    // The built-in defaults are written first, and the band fields and channel plans are then
    // applied over them in the same configuration.
    DefaultData(document, session).writeBuiltInDefaults(kReleaseDate);
    Configuration &config = document.unrecorded();
    config.settings.Band = qint16(band);
    config.settings.FileIdentity.BandFlag2 = qint16(band);
    writeChannelPlans(config);

    ScriptedPrompts prompts;
    // The same document is saved under two names prefixed by the band number, for example
    // "0_QJ615_New.dat" and "0_QJ615.dat". The first failed save returns false at once.
    for (const QString &name : {u"_QJ615_New.dat"_s, u"_QJ615.dat"_s}) {
        const QString path = QDir(folder).filePath(QString::number(band) + name);
        if (!DataFiles(document, session).SaveDataFile(path, prompts))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: qj6150-mkdefaults INIT_FOLDER\n";
        return 2;
    }
    QDir().mkpath(args[1]);
    // Band 0 is written before band 1. If band 0 fails, band 1 is not attempted, and either
    // failure exits with 1.
    if (!writePair(args[1], 0) || !writePair(args[1], 1)) {
        QTextStream(stderr) << "cannot write the default files into " << args[1] << '\n';
        return 1;
    }
    return 0;
}
