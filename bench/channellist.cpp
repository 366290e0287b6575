// Channel list benchmark: opening the channel list on a full CB band (every
// slot of every CB group holds a channel), and importing a channel list of
// 560 channels (every slot of both bands) with the channel window open, each
// against opening the channel window on the same data, in the same run. Each
// is timed from the command to the main window painted with its result; the
// runs alternate and the medians are reported with their ratios.
#include "core/data/defaultdata.h"
#include "core/data/radiogroups.h"
#include "core/exchange/channelcsv.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "core/support/numbertext.h"
#include "core/support/scriptedprompts.h"
#include "gui/shell/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &why)
{
    QTextStream(stderr) << "bench_channellist: " << why << '\n';
    std::exit(1);
}

// Every slot of the radio's CB groups, 10 kHz apart from the bottom of each
// group's plan (DE starts lower).
void fillCbBand(Configuration &config)
{
    constexpr int band = Model::kCbBand;
    for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
        config.settings.ChannelCount(band, group) = 0;
        const double bottom = group == RadioGroups::kCbDe ? 26.565 : 26.965;
        for (int number = 1; number <= RadioGroups::channelsOf(band, group); ++number)
            DefaultData::AppendChannel(config, number, band, group,
                                       NumberText::fixed(bottom + 0.01 * (number - 1), 4));
    }
    config.settings.Band = band;
}

// Every slot of the HF groups, `offset` MHz above 10 kHz steps from 25.615.
void fillHfBand(Configuration &config, double offset)
{
    constexpr int band = Model::kHfBand;
    for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
        config.settings.ChannelCount(band, group) = 0;
        for (int number = 1; number <= RadioGroups::channelsOf(band, group); ++number)
            DefaultData::AppendChannel(config, number, band, group,
                                       NumberText::fixed(25.615 + offset + 0.01 * number, 4));
    }
}

// Channels of every group of a band.
int channelsOfBand(int band)
{
    int total = 0;
    for (int group = 1; group <= RadioGroups::groupsOf(band); ++group)
        total += RadioGroups::channelsOf(band, group);
    return total;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir base;
    if (!base.isValid() || !QDir(base.path()).mkpath(u"Z100"_s))
        fail(u"no scratch folder"_s);
    QFile ini(base.filePath(u"Version.ini"_s));
    if (!ini.open(QIODevice::WriteOnly))
        fail(u"cannot write Version.ini"_s);
    ini.write("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=Z100Z100\n");
    ini.close();

    StartOptions options;
    options.programFolder = base.filePath(u"Z100"_s);
    const auto session = startSession(options);
    ScriptedPrompts prompts;
    MainWindow window(*session, prompts);
    window.resize(1200, 900);
    window.show();
    Configuration full = session->document.data();
    fillCbBand(full);
    session->document.reset(full);
    session->followDocumentBand();

    // From the command to the main window painted with the new editor.
    const auto open = [&](Editor editor) {
        window.CloseAllEditors();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        if (!window.openEditor(editor))
            fail(u"no editor of kind "_s + QString::number(int(editor)));
        QApplication::processEvents();
        window.grab();
        return double(clock.nsecsElapsed()) / 1e6;
    };

    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 21;
    std::vector<double> channelWindow;
    std::vector<double> channelList;
    open(Editor::ChannelList); // the first opening loads fonts and styles for both
    for (int run = 0; run < runs; ++run) {
        channelWindow.push_back(open(Editor::ChannelWindow));
        channelList.push_back(open(Editor::ChannelList));
    }
    if (!prompts.texts().isEmpty())
        fail(u"unexpected messages: "_s + prompts.texts().join(u" | "_s));

    // Two channel lists of every slot of both bands, 5 kHz apart in HF, so
    // that each import changes the data the one before left.
    std::vector<QByteArray> lists;
    for (const double offset : {0.0, 0.005}) {
        Configuration every = full;
        fillHfBand(every, offset);
        lists.push_back(ChannelCsv::exportChannels(every, ChannelCsv::Format::Qj, {}));
    }
    const QString listPath = base.filePath(u"channels.csv"_s);
    const auto import = [&](const QByteArray &list) {
        QElapsedTimer clock;
        clock.start();
        if (!window.channelCsv().importBytes(listPath, list))
            fail(u"the import changed nothing: "_s + prompts.texts().join(u" | "_s));
        QApplication::processEvents();
        window.grab();
        return double(clock.nsecsElapsed()) / 1e6;
    };
    window.CloseAllEditors();
    std::vector<double> imports;
    std::vector<double> reopened;
    import(lists[1]);
    for (int run = 0; run < runs; ++run) {
        reopened.push_back(open(Editor::ChannelWindow));
        imports.push_back(import(lists[std::size_t(run % 2)]));
    }
    const qsizetype rows = lists.front().count('\n') - 1;

    const double windowMs = median(channelWindow);
    const double listMs = median(channelList);
    QTextStream(stdout) << "full CB band (" << channelsOfBand(Model::kCbBand)
                        << " channels), median of " << runs << ": channel window "
                        << QString::number(windowMs, 'f', 2) << " ms, channel list "
                        << QString::number(listMs, 'f', 2) << " ms, ratio "
                        << QString::number(listMs / windowMs, 'f', 2) << '\n';
    const double reopenedMs = median(reopened);
    const double importMs = median(imports);
    QTextStream(stdout) << "import of " << rows
                        << " channels with the channel window open, median of " << runs << ": "
                        << QString::number(importMs, 'f', 2) << " ms, channel window "
                        << QString::number(reopenedMs, 'f', 2) << " ms, ratio "
                        << QString::number(importMs / reopenedMs, 'f', 2) << '\n';
    return 0;
}
