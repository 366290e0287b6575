#pragma once

#include "core/radio/ports/portlist.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTimer;
struct LinkSession;

// The port dialog: picks the COM port of the transfers. Each entry explains its
// port (device, adapter, missing permission); below the list a note says how to
// get access to a port the user may not open. The system is asked every second,
// and the list is rebuilt only when its ports changed, keeping the selection and
// the keyboard highlight of the open list.
class PortDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PortDialog(LinkSession &workspace, QWidget *parent = nullptr);

    QComboBox *list() const { return m_list; }
    int PortID() const { return m_portId; }
    QTimer *refreshTimer() const { return m_timer; }
    QLabel *permissionNote() const { return m_note; }

    // Rebuilds the list when the ports changed; run by the dialog's timer.
    void refreshList();

    void accept() override;
    void done(int result) override;

private:
    // Rebuilds the list and shows the entry of `number`, or the first entry.
    void showPort(const PortList::Listing &listing, int number);
    void onPicked(int index);
    // Shows the permission note of the entry at `index`, or hides it.
    void showNote(int index);

    LinkSession &m_link;
    QComboBox *m_list = nullptr;
    QLabel *m_note = nullptr;
    QTimer *m_timer = nullptr;
    PortList::Listing m_shown;
    int m_portId = 0;
};
