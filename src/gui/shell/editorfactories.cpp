/*
 * Fills the editor registry with one factory per editor kind. Each factory makes a new window over
 * the session, and the two channel editors also get the prompt service. The tone designer's
 * factory shares one playback service among all designers it makes.
 */
#include "gui/shell/editorfactories.h"

#include "gui/common/toneplaybackservice.h"
#include "gui/editors/channellistwindow.h"
#include "gui/editors/channelwindow.h"
#include "gui/editors/optionfeatureswindow.h"
#include "gui/editors/tonedesignerwindow.h"
#include "gui/editors/weatherchannelwindow.h"
#include "gui/shell/editorregistry.h"

// The session and prompts are captured by reference, so they must outlive the registry and every
// editor it makes.
void registerEditors(EditorRegistry &registry, Session &workspace, PromptService &prompts)
{
    registry.add(Editor::ChannelWindow,
                 [&workspace, &prompts] { return new ChannelWindow(workspace, prompts); });
    registry.add(Editor::ChannelList,
                 [&workspace, &prompts] { return new ChannelListWindow(workspace, prompts); });
    registry.add(Editor::OptionFeatures,
                 [&workspace] { return new OptionFeaturesWindow(workspace); });
    registry.add(Editor::WeatherChannels,
                 [&workspace] { return new WeatherChannelWindow(workspace); });
    // Playback state lasts as long as the registry, across openings of the designer.
    auto *playback = new TonePlaybackService(&registry);
    // The service is parented to the registry, so a designer's factory can use it at any later
    // opening.
    registry.add(Editor::ToneDesigner, [&workspace, playback] {
        return new ToneDesignerWindow(workspace, playback->player());
    });
}
