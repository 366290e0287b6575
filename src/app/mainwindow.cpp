/*
 * Builds the main window: it fixes the group count, loads the new-document defaults into the
 * workspace, sets the title and keeps it in step with the workspace's titleChanged signal.
 */
#include "app/mainwindow.h"

#include "app/workspace.h"
#include "data/defaultdata.h"

MainWindow::MainWindow(Workspace &workspace, PromptService &prompts, QWidget *parent)
    : QMainWindow(parent), m_ws(workspace), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmMain"));
    m_ws.GroupCount = Model::kGroups;
    DefaultData(m_ws).LoadDefaultData(DefaultData::Kind::New);
    captionWindow();
    connect(&m_ws, &Workspace::titleChanged, this, &MainWindow::captionWindow);
    resize(960, 700);
}

void MainWindow::captionWindow()
{
    setWindowTitle(m_ws.mainTitle());
}
