/*
 * Registers the channel window and the channel list with the main window. Each factory makes a new
 * window over the workspace and prompts, which it captures by reference, so both must outlive the
 * main window.
 */
#include "gui/shell/channeleditors.h"

#include "gui/editors/channellistwindow.h"
#include "gui/editors/channelwindow.h"
#include "gui/shell/mainwindow.h"

void registerChannelEditors(MainWindow &window, Workspace &workspace, PromptService &prompts)
{
    // Each call to a factory makes a fresh window; the main window decides when to call it.
    window.registerEditor(MainWindow::kChannelWindow,
                          [&workspace, &prompts] { return new ChannelWindow(workspace, prompts); });
    window.registerEditor(MainWindow::kChannelList, [&workspace, &prompts] {
        return new ChannelListWindow(workspace, prompts);
    });
}
