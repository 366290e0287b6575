/*
 * Registers the channel editors, then the feature editors, with the main window, both using the
 * same workspace and prompts.
 */
#include "app/editorfactories.h"

#include "editors/channels/channeleditors.h"
#include "editors/features/featureeditors.h"

void registerEditors(MainWindow &window, Workspace &workspace, PromptService &prompts)
{
    registerChannelEditors(window, workspace, prompts);
    registerFeatureEditors(window, workspace, prompts);
}
