/*
 * Lets the user pick the serial port for transfers from a combo of the ports present now, rebuilt
 * every second while the dialog is open. The constructor builds the layout, fills the list from
 * the workspace's stored port number and starts the timer. Each tick rebuilds the list around
 * m_portId, which onPicked updates as the user picks, so the refresh keeps their choice. accept
 * stores the chosen number in the workspace and in the settings, and done stops the timer.
 */
#include "link/portdialog.h"

#include "app/workspace.h"
#include "i18n/messagetable.h"
#include "link/portlist.h"
#include "support/listtext.h"
#include "support/numbertext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PortDialog::PortDialog(Workspace &workspace, QWidget *parent) : QDialog(parent), m_ws(workspace)
{
    setObjectName(u"FrmComSet"_s);
    const Language language = m_ws.LanguageIndex;
    setWindowTitle(TextPair{u"Communication Port"_s, u"通信端口"_s}.text(language));

    auto *label = new QLabel(TextPair{u"COM"_s, u"通信口"_s}.text(language), this);
    label->setObjectName(u"Label1"_s);
    m_list = new QComboBox(this);
    m_list->setObjectName(u"Combo1"_s);
    m_list->setMinimumWidth(120);
    connect(m_list, &QComboBox::activated, this, &PortDialog::onPicked);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(MessageTable::text(Message::OkCaption, language),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"CommandOK"_s);
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(MessageTable::text(Message::CancelCaption, language),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CommandCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &PortDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(label);
    row->addWidget(m_list);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    const PortList::Listing listing = PortList::ListSerialPorts(m_ws);
    m_portId = listing.first;
    showPort(m_ws.Ports.portNumber);

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"ReShowComPortTimer"_s);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &PortDialog::refreshList);
    m_timer->start();
}

void PortDialog::showPort(int number)
{
    const PortList::Listing listing = PortList::ListSerialPorts(m_ws);
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItems(listing.entries);
    // A first number below 1 means no port was listed, so nothing is selected and the port is 0.
    if (listing.first < 1) {
        m_portId = 0;
        m_list->setCurrentIndex(-1);
        return;
    }
    // For example, a number of 3 looks for the entry of "COM3". findText gives -1 when that entry
    // is absent, which leaves the combo with no selection.
    const QString shown =
        ListText::FindListEntry(listing.entries, u"COM"_s + QString::number(number));
    m_list->setCurrentIndex(m_list->findText(shown));
    m_portId = PortList::numberOf(shown);
}

void PortDialog::refreshList()
{
    showPort(m_portId);
}

// An index below 0 means no entry, which is port 0.
void PortDialog::onPicked(int index)
{
    m_portId = index < 0 ? 0 : PortList::numberOf(m_list->itemText(index));
}

void PortDialog::accept()
{
    if (m_list->currentIndex() < 0) {
        // Nothing chosen: no port for the transfers, and the file is left alone.
        m_ws.Ports.portNumber = 0;
    } else if (const auto number = NumberText::toInt16(m_list->currentText().mid(3))) {
        m_ws.Ports.portNumber = *number;
        m_ws.writeSetting(u"comPort"_s, QString::number(*number));
    }
    QDialog::accept();
}

void PortDialog::done(int result)
{
    // done is where accept, reject and closing all end, so the timer stops however the dialog is
    // left.
    m_timer->stop();
    QDialog::done(result);
}
