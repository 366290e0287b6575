#include "editors/channels/channeleditors.h"

#include "app/mainwindow.h"
#include "editors/channels/channelwindow.h"

void registerChannelEditors(MainWindow &window, Workspace &workspace, PromptService &prompts)
{
    window.registerEditor(MainWindow::kChannelWindow,
                          [&workspace, &prompts] { return new ChannelWindow(workspace, prompts); });
}
