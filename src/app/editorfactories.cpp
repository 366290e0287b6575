#include "app/editorfactories.h"

#include "app/mainwindow.h"
#include "app/placeholdereditor.h"
#include "app/workspace.h"

using namespace Qt::StringLiterals;

void registerEditors(MainWindow &window, Workspace &workspace, PromptService &prompts)
{
    Q_UNUSED(prompts);
    const auto placeholder = [&window, &workspace](const QString &name, TextPair title) {
        window.registerEditor(name, [name, title, &workspace] {
            return new PlaceholderEditor(name, title, workspace);
        });
    };
    placeholder(MainWindow::kChannelWindow, {u"Channel Information"_s, u"信道信息"_s});
    placeholder(MainWindow::kOptionFeatures, {u"Optional Features"_s, u"可选功能"_s});
    placeholder(MainWindow::kWeatherChannels, {u"Weather Channel"_s, u"气象信道"_s});
    placeholder(MainWindow::kToneDesigner, {u"Roger Beep"_s, u"RB音"_s});
}
