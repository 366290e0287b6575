#pragma once

#include "core/i18n/language.h"

#include <QToolBar>
#include <map>

// The main window's tool bar buttons.
enum class ToolButton { New, Open, Save, Print, Read, Port, Write, GroupWrite, About };

// The main window's tool bar: its buttons in order with their pictures (the
// program's own, or the style's where one is missing) and tool tips.
class MainToolBar : public QToolBar
{
    Q_OBJECT

public:
    // Pictures are looked for in `programFolder`/PIC.
    MainToolBar(const QString &programFolder, QWidget *parent = nullptr);

    QAction *button(ToolButton button) const { return m_buttons.at(button); }
    // Tool tips in `language`: the caption of the menu command each button runs.
    void recaption(Language language);

Q_SIGNALS:
    void buttonTriggered(ToolButton button);

private:
    std::map<ToolButton, QAction *> m_buttons;
};
