#include "editors/channels/channeleditors.h"

#include "app/mainwindow.h"
#include "app/placeholdereditor.h"

using namespace Qt::StringLiterals;

void registerChannelEditors(MainWindow &window, Workspace &workspace, PromptService &)
{
    window.registerEditor(MainWindow::kChannelWindow, [&workspace] {
        return new PlaceholderEditor(MainWindow::kChannelWindow,
                                     {u"Channel Information"_s, u"信道信息"_s}, workspace);
    });
}
