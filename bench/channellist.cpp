// Channel list benchmark: opening the channel list on a full CB band (every
// slot of every CB group holds a channel) against opening the channel window
// on the same data, in the same run. Each opening is timed from the command to
// the main window painted with it; the runs alternate and the medians are
// reported with their ratio.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/workspace.h"
#include "data/defaultdata.h"
#include "editors/channels/channelgroups.h"
#include "support/numbertext.h"
#include "support/scriptedprompts.h"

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
    for (int group = 1; group <= Model::radioGroups(band); ++group) {
        config.settings.ChannelCount(band, group) = 0;
        const double bottom = group == 6 ? 26.565 : 26.965;
        const int rows = ChannelGroups::rowsOf(band, group - 1);
        for (int number = 1; number <= rows; ++number)
            DefaultData::AppendChannel(config, number, band, group,
                                       NumberText::fixed(bottom + 0.01 * (number - 1), 4));
    }
    config.settings.Band = band;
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
    const auto ws = startWorkspace(options);
    ScriptedPrompts prompts;
    MainWindow window(*ws, prompts);
    window.resize(1200, 900);
    window.show();
    Configuration full = ws->Document.data();
    fillCbBand(full);
    ws->Document.reset(full);
    ws->followDocumentBand();

    // From the command to the main window painted with the new editor.
    const auto open = [&](const QString &editor) {
        window.CloseAllEditors();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        if (!window.OpenOrFocusChild(editor))
            fail(u"no editor "_s + editor);
        QApplication::processEvents();
        window.grab();
        return double(clock.nsecsElapsed()) / 1e6;
    };

    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 21;
    std::vector<double> channelWindow;
    std::vector<double> channelList;
    open(MainWindow::kChannelList); // the first opening loads fonts and styles for both
    for (int run = 0; run < runs; ++run) {
        channelWindow.push_back(open(MainWindow::kChannelWindow));
        channelList.push_back(open(MainWindow::kChannelList));
    }
    if (!prompts.texts().isEmpty())
        fail(u"unexpected messages: "_s + prompts.texts().join(u" | "_s));

    const double windowMs = median(channelWindow);
    const double listMs = median(channelList);
    QTextStream(stdout) << "full CB band (" << 6 * 40 + 80 << " channels), median of " << runs
                        << ": channel window " << QString::number(windowMs, 'f', 2)
                        << " ms, channel list " << QString::number(listMs, 'f', 2) << " ms, ratio "
                        << QString::number(listMs / windowMs, 'f', 2) << '\n';
    return 0;
}
