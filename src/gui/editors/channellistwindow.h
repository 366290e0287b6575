#pragma once

#include "gui/common/editorhooks.h"

#include <QWidget>

class ChannelListModel;
class PromptService;
class QAction;
class QComboBox;
class QLabel;
class QTableView;
class Session;

// The channel list: every channel slot of the radio's groups
// of the current band in one table, all groups or one, with the clipboard
// and Delete working on whole rows.
class ChannelListWindow : public QWidget, public EditorHooks
{
    Q_OBJECT

public:
    ChannelListWindow(Session &workspace, PromptService &prompts, QWidget *parent = nullptr);

    void commitPendingEdit() override;
    // The usable roger-beep sets changed: the Roger column shows them.

    void copyRows();
    void cutRows();
    void pasteRows();
    void deleteRows();

private:
    void fillGroupFilter();
    void fitColumns();
    QList<int> selectedRows() const;

    Session &m_session;
    PromptService &m_prompts;
    int m_shownBand = -1;

    QLabel *m_filterLabel = nullptr;
    QComboBox *m_groupFilter = nullptr;
    QTableView *m_view = nullptr;
    ChannelListModel *m_model = nullptr;
};
