/*
 * Registers the two channel editor windows with the main window as factories. Each factory builds
 * a new window and captures the workspace and prompts by reference, so both must outlive the
 * factories.
 */
#include "editors/channels/channeleditors.h"

#include "app/mainwindow.h"
#include "editors/channels/channellistwindow.h"
#include "editors/channels/channelwindow.h"

void registerChannelEditors(MainWindow &window, Workspace &workspace, PromptService &prompts)
{
    window.registerEditor(MainWindow::kChannelWindow,
                          [&workspace, &prompts] { return new ChannelWindow(workspace, prompts); });
    window.registerEditor(MainWindow::kChannelList, [&workspace, &prompts] {
        return new ChannelListWindow(workspace, prompts);
    });
}
