/*
 * Lets the user choose the serial port for transfers. The constructor builds a combo box, a
 * permission note and OK/Cancel buttons, fills the list once from PortList::ListSerialPorts, and
 * starts a one-second timer that calls refreshList. showPort rebuilds the combo box from a listing
 * and keeps that listing in m_shown, which showNote indexes, so the combo rows and m_shown must
 * stay in step. m_portId follows the user's pick and is the port a rebuild tries to keep selected.
 * accept writes the chosen number into the session and its ini settings, and done stops the timer
 * whenever the dialog closes.
 */
#include "gui/dialogs/portdialog.h"

#include "core/i18n/messagetable.h"
#include "core/radio/ports/linksession.h"
#include "core/radio/ports/portlist.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

PortDialog::PortDialog(LinkSession &workspace, QWidget *parent) : QDialog(parent), m_link(workspace)
{
    setObjectName(u"portDialog"_s);
    const Language language = m_link.settings.language;
    setWindowTitle(QJ_TR("PortDialog", "Communication Port").text(language));

    auto *label = new QLabel(QJ_TR("PortDialog", "COM").text(language), this);
    label->setObjectName(u"portLabel"_s);
    m_list = new QComboBox(this);
    m_list->setObjectName(u"portList"_s);
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires only for user picks, not for programmatic index changes, so the rebuilds in
    // showPort set m_portId themselves instead of going through onPicked.
    connect(m_list, &QComboBox::activated, this, &PortDialog::onPicked);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(MessageTable::text(Message::OkCaption, language),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"okButton"_s);
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(MessageTable::text(Message::CancelCaption, language),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"cancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &PortDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_note = new QLabel(this);
    m_note->setObjectName(u"permissionNote"_s);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->hide();
    // currentIndexChanged also fires on programmatic changes, but showPort blocks it while
    // rebuilding and then calls showNote once itself.
    connect(m_list, &QComboBox::currentIndexChanged, this, &PortDialog::showNote);

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(label);
    row->addWidget(m_list);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_note);
    layout->addWidget(buttons);

    const PortList::Listing listing = PortList::ListSerialPorts(m_link);
    m_portId = listing.first;
    // The list opens on the session's current port; if that number is not listed, showPort selects
    // the first entry.
    showPort(listing, m_link.ports.portNumber);

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"portListRefresh"_s);
    // The system is polled once every 1000 ms.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &PortDialog::refreshList);
    m_timer->start();
}

void PortDialog::showPort(const PortList::Listing &listing, int number)
{
    // Stored before the rebuild, so showNote indexes this listing and refreshList compares new
    // listings against it.
    m_shown = listing;
    {
        // Without the blocker, clear, addItem and setCurrentIndex would each emit
        // currentIndexChanged and run showNote against a half-built list.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (const PortList::Item &item : listing.items)
            m_list->addItem(item.text, item.number);
        // A listing.first below 1 leaves the dialog with no port: m_portId becomes 0 and no entry
        // is selected, even if the list holds items.
        if (listing.first < 1) {
            m_portId = 0;
            m_list->setCurrentIndex(-1);
        } else {
            // findData matches the item.number stored by addItem. Example: ports 3 and 5 are
            // listed and number is 7, so the index is -1, falls back to 0, and m_portId becomes 3.
            int index = m_list->findData(number);
            if (index < 0)
                index = 0;
            m_list->setCurrentIndex(index);
            m_portId = listing.items.at(size_t(index)).number;
        }
    }
    // The whole entry stays readable: the word-wrapped note must not squeeze the list.
    m_list->setMinimumWidth(std::max(120, m_list->sizeHint().width()));
    showNote(m_list->currentIndex());
}

void PortDialog::refreshList()
{
    PortList::Listing listing = PortList::ListSerialPorts(m_link);
    // An unchanged list is left alone: rebuilding it would drop the highlight
    // of the open list under the user's keys.
    if (listing == m_shown)
        return;
    // Passing m_portId keeps the user's current pick across a change in the port list, unless that
    // port has vanished.
    showPort(listing, m_portId);
}

void PortDialog::onPicked(int index)
{
    // No selection maps to port 0, the same value showPort uses for "no port".
    m_portId = index < 0 ? 0 : m_list->itemData(index).toInt();
}

void PortDialog::showNote(int index)
{
    // The index comes from the combo box, so it is checked against m_shown before at() is used; an
    // out-of-range index gives an empty text and hides the note.
    const QString help =
        index < 0 || size_t(index) >= m_shown.items.size()
            ? QString()
            : PortList::permissionHelp(m_shown.items.at(size_t(index)), m_link.settings.language);
    m_note->setText(help);
    m_note->setVisible(!help.isEmpty());
    // Only a shown dialog is resized here, so it grows or shrinks as the note appears or
    // disappears.
    if (isVisible())
        adjustSize();
}

void PortDialog::accept()
{
    if (m_list->currentIndex() < 0) {
        // Nothing chosen: no port for the transfers, and the file is left alone.
        m_link.ports.portNumber = 0;
    } else if (const int number = m_list->currentData().toInt(); number > 0) {
        m_link.ports.portNumber = qint16(number);
        m_link.settings.ini.setComPort(number);
    }
    QDialog::accept();
}

void PortDialog::done(int result)
{
    // Both accept and reject end in done, so stopping here ensures no refresh runs after the
    // dialog has closed.
    m_timer->stop();
    QDialog::done(result);
}
