#pragma once

#include "core/radio/ports/portlist.h"
#include "core/transfer/groupwrite.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class PromptService;
class Session;

// Program → Write to Group of Radios: every port with a check box, and the
// configuration shown written to every ticked radio at once, one row per
// radio (its model and firmware, progress, phase, result, time). The window
// is not modal, but while a group write runs the main window (its editors)
// is disabled, so the configuration cannot change under the write.
class GroupWriteWindow : public QWidget
{
    Q_OBJECT

public:
    enum Column { PortColumn, RadioColumn, ProgressColumn, PhaseColumn, ResultColumn, TimeColumn };

    // `commitEdits` lets the open editors store an edit in progress first;
    // Stop asks through `prompts`.
    GroupWriteWindow(Session &session, PromptService &prompts, std::function<void()> commitEdits,
                     QWidget *parent = nullptr);
    ~GroupWriteWindow() override;

    QTableWidget *table() const { return m_table; }
    QPushButton *writeButton() const { return m_write; }
    QPushButton *retryButton() const { return m_retry; }
    QPushButton *stopButton() const { return m_stop; }
    QCheckBox *repeatBox() const { return m_repeat; }
    QLabel *summary() const { return m_summary; }
    GroupWrite *groupWrite() const { return m_group.get(); }

    // The ports again, ticks kept; not while a group write runs.
    void refreshPorts();
    void setChecked(int port, bool checked);
    // Sends the configuration shown to every ticked radio.
    void write();
    void retryFailed();
    // Asks as the single write's Cancel does, then ends every link.
    void stop();
    // How many radios are being written now (0 when none).
    int radiosRunning() const;
    // Captions and rows in the interface language.
    void retranslate();

Q_SIGNALS:
    void runningChanged(bool running);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showRow(int index);
    void setRunning(bool running);
    void showSummary();
    void showSameCable();
    int tableRowOf(int port) const;

    Session &m_session;
    PromptService &m_prompts;
    std::function<void()> m_commitEdits;
    bool m_placed = false; // placed on the screen at its first showing
    QTableWidget *m_table = nullptr;
    QCheckBox *m_repeat = nullptr;
    QPushButton *m_write = nullptr;
    QPushButton *m_retry = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_summary = nullptr;
    PortList::Listing m_ports;
    std::unique_ptr<GroupWrite> m_group;
    std::vector<int> m_rowOfJob; // table row of each radio of the group write
    // Rows of a cable listed twice, with the row it is written on.
    std::vector<std::pair<int, int>> m_sameCable;
    QPointer<QWidget> m_locked;
};
