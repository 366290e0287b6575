#pragma once

#include <QDialog>

class QComboBox;
class QTimer;
class Workspace;

// The port dialog: picks the COM port of the transfers. The list is rebuilt
// every second so adapters plugged in or pulled out show up while it is open.
class PortDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PortDialog(Workspace &workspace, QWidget *parent = nullptr);

    QComboBox *list() const { return m_list; }
    int PortID() const { return m_portId; }
    QTimer *refreshTimer() const { return m_timer; }

    // Rebuilds the list; run by the dialog's timer.
    void refreshList();

    void accept() override;
    void done(int result) override;

private:
    // Rebuilds the list and shows the entry of `number`, or the first entry.
    void showPort(int number);
    void onPicked(int index);

    Workspace &m_ws;
    QComboBox *m_list = nullptr;
    QTimer *m_timer = nullptr;
    int m_portId = 0;
};
