#include "editors/features/featureeditors.h"

#include "app/mainwindow.h"
#include "app/placeholdereditor.h"
#include "editors/features/optionfeatureswindow.h"

using namespace Qt::StringLiterals;

void registerFeatureEditors(MainWindow &window, Workspace &workspace, PromptService &)
{
    window.registerEditor(MainWindow::kOptionFeatures,
                          [&workspace] { return new OptionFeaturesWindow(workspace); });
    const auto placeholder = [&window, &workspace](const QString &name, TextPair title) {
        window.registerEditor(name, [name, title, &workspace] {
            return new PlaceholderEditor(name, title, workspace);
        });
    };
    placeholder(MainWindow::kWeatherChannels, {u"Weather Channel"_s, u"气象信道"_s});
    placeholder(MainWindow::kToneDesigner, {u"Roger Beep"_s, u"RB音"_s});
}
