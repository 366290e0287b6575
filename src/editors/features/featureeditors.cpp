/*
 * Registers the option-features, weather-channel and tone-designer editors with the main window,
 * each as a factory that builds a new window over the shared workspace.
 */
#include "editors/features/featureeditors.h"

#include "app/mainwindow.h"
#include "editors/features/optionfeatureswindow.h"
#include "editors/features/tonedesignerwindow.h"
#include "editors/features/toneplaybackservice.h"
#include "editors/features/weatherchannelwindow.h"

void registerFeatureEditors(MainWindow &window, Workspace &workspace, PromptService &)
{
    // Playback state lasts as long as the main window, across openings of the designer.
    auto *playback = new TonePlaybackService(&window);
    window.registerEditor(MainWindow::kOptionFeatures,
                          [&workspace] { return new OptionFeaturesWindow(workspace); });
    window.registerEditor(MainWindow::kWeatherChannels,
                          [&workspace] { return new WeatherChannelWindow(workspace); });
    // Every designer window gets the player of the one service, which is parented to the main
    // window, so play state carries over between openings.
    window.registerEditor(MainWindow::kToneDesigner, [&workspace, playback] {
        return new ToneDesignerWindow(workspace, playback->player());
    });
}
