#pragma once

#include "core/support/scriptedprompts.h"
#include "gui/shell/mainwindow.h"
#include "support/testtree.h"

#include <QTemporaryDir>
#include <memory>

class Session;

// A started program with its main window on a throw-away run tree (with the
// shipped release data), scripted prompts and its own per-user settings.
class GuiSession
{
public:
    explicit GuiSession(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedKingdom));
    ~GuiSession();

    TestTree tree;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> ws;
    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_userSettings;
};
