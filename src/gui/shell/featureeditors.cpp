/*
 * Registers the option features window, the weather channel window and the roger-beep tone
 * designer with the main window. The designer's factory gives each designer it makes the player of
 * one playback service owned by the main window.
 */
#include "gui/shell/featureeditors.h"

#include "gui/common/toneplaybackservice.h"
#include "gui/editors/optionfeatureswindow.h"
#include "gui/editors/tonedesignerwindow.h"
#include "gui/editors/weatherchannelwindow.h"
#include "gui/shell/mainwindow.h"

void registerFeatureEditors(MainWindow &window, Workspace &workspace, PromptService &)
{
    // Playback state lasts as long as the main window, across openings of the designer.
    auto *playback = new TonePlaybackService(&window);
    // The workspace is captured by reference and must outlive every window these factories make.
    window.registerEditor(MainWindow::kOptionFeatures,
                          [&workspace] { return new OptionFeaturesWindow(workspace); });
    window.registerEditor(MainWindow::kWeatherChannels,
                          [&workspace] { return new WeatherChannelWindow(workspace); });
    window.registerEditor(MainWindow::kToneDesigner, [&workspace, playback] {
        return new ToneDesignerWindow(workspace, playback->player());
    });
}
