#include "editors/features/featureeditors.h"

#include "app/mainwindow.h"
#include "app/placeholdereditor.h"

using namespace Qt::StringLiterals;

void registerFeatureEditors(MainWindow &window, Workspace &workspace, PromptService &)
{
    const auto placeholder = [&window, &workspace](const QString &name, TextPair title) {
        window.registerEditor(name, [name, title, &workspace] {
            return new PlaceholderEditor(name, title, workspace);
        });
    };
    placeholder(MainWindow::kOptionFeatures, {u"Optional Features"_s, u"可选功能"_s});
    placeholder(MainWindow::kWeatherChannels, {u"Weather Channel"_s, u"气象信道"_s});
    placeholder(MainWindow::kToneDesigner, {u"Roger Beep"_s, u"RB音"_s});
}
