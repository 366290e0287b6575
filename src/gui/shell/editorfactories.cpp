#include "gui/shell/editorfactories.h"

#include "gui/shell/channeleditors.h"
#include "gui/shell/featureeditors.h"

void registerEditors(MainWindow &window, Workspace &workspace, PromptService &prompts)
{
    registerChannelEditors(window, workspace, prompts);
    registerFeatureEditors(window, workspace, prompts);
}
