/*
 * Declares the top-level window, which holds references to the workspace and prompts it is given,
 * so both must outlive it.
 */
#pragma once

#include <QMainWindow>

class PromptService;
class Workspace;

// The program's only top-level window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(Workspace &workspace, PromptService &prompts, QWidget *parent = nullptr);

    void captionWindow();

private:
    Workspace &m_ws;
    PromptService &m_prompts;
};
