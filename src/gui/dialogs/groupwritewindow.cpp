/*
 * Keeps one table row per listed serial port and writes the document's configuration to every
 * ticked one through a GroupWrite. write gathers the ticked rows, skips any whose device matches
 * one already gathered, and records in m_rowOfJob the table row of each job. rowChanged(index) can
 * then redraw the right row. setRunning switches the buttons, freezes the ticks and disables the
 * parent window during a run, remembering it in m_locked so it can be enabled again.
 */
#include "gui/dialogs/groupwritewindow.h"

#include "core/i18n/safetymessages.h"
#include "core/i18n/uitext.h"
#include "core/radio/ports/linksession.h"
#include "core/rules/checks/writecheck.h"
#include "core/session/session.h"
#include "core/support/promptservice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// The order matters. retranslate sets the captions while the table is still empty, refreshPorts
// then fills the rows, and setRunning(false) leaves Stop and Retry disabled because there is no
// group yet.
GroupWriteWindow::GroupWriteWindow(Session &session, PromptService &prompts,
                                   std::function<void()> commitEdits, QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session), m_prompts(prompts),
      m_commitEdits(std::move(commitEdits))
{
    setObjectName(u"groupWriteWindow"_s);
    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName(u"radioTable"_s);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(PortColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(ResultColumn, QHeaderView::Stretch);

    m_repeat = new QCheckBox(this);
    m_repeat->setObjectName(u"repeatBox"_s);
    m_write = new QPushButton(this);
    m_write->setObjectName(u"writeButton"_s);
    m_retry = new QPushButton(this);
    m_retry->setObjectName(u"retryButton"_s);
    m_stop = new QPushButton(this);
    m_stop->setObjectName(u"stopButton"_s);
    m_summary = new QLabel(this);
    m_summary->setObjectName(u"summary"_s);
    connect(m_write, &QPushButton::clicked, this, &GroupWriteWindow::write);
    connect(m_retry, &QPushButton::clicked, this, &GroupWriteWindow::retryFailed);
    connect(m_stop, &QPushButton::clicked, this, &GroupWriteWindow::stop);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_repeat);
    buttons->addStretch();
    buttons->addWidget(m_write);
    buttons->addWidget(m_retry);
    buttons->addWidget(m_stop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
    resize(760, 320);
    retranslate();
    refreshPorts();
    setRunning(false);
}

// Reads the language from the session on each call. Port tooltips are set only for rows that have
// an entry in m_ports. Job rows are redrawn up to the smaller of the group size and m_rowOfJob,
// and then the same-cable and summary texts are rewritten, since they also hold translated words.
void GroupWriteWindow::retranslate()
{
    const Language language = m_session.settings.language;
    setWindowTitle(QJ_TR("GroupWriteWindow", "Write to Group of Radios").text(language));
    m_table->setHorizontalHeaderLabels({QJ_TR("GroupWriteWindow", "Port").text(language),
                                        QJ_TR("GroupWriteWindow", "Radio").text(language),
                                        QJ_TR("GroupWriteWindow", "Progress").text(language),
                                        QJ_TR("GroupWriteWindow", "Phase").text(language),
                                        QJ_TR("GroupWriteWindow", "Result").text(language),
                                        QJ_TR("GroupWriteWindow", "Time").text(language)});
    m_repeat->setText(QJ_TR("GroupWriteWindow", "Continue with the next radio").text(language));
    m_write->setText(QJ_TR("GroupWriteWindow", "Write").text(language));
    m_retry->setText(QJ_TR("GroupWriteWindow", "Retry Failed").text(language));
    m_stop->setText(QJ_TR("GroupWriteWindow", "Stop").text(language));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto at = size_t(row);
        if (at < m_ports.items.size())
            m_table->item(row, PortColumn)
                ->setToolTip(PortList::permissionHelp(m_ports.items[at], language));
    }
    if (m_group) {
        for (int index = 0; index < std::min(m_group->size(), int(m_rowOfJob.size())); ++index)
            showRow(index);
    }
    showSameCable();
    showSummary();
}

// Placement happens on the first show only. The frame is shrunk to fit the available area, centred
// on the parent, then clamped inside the area. For example, with room from 0 to 1919 and a frame
// 800 wide, the left edge is held between 0 and 1120.
void GroupWriteWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // Over the main window, and whole on its screen.
    QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.setSize(frame.size().boundedTo(room.size()));
    if (parentWidget())
        frame.moveCenter(parentWidget()->frameGeometry().center());
    frame.moveLeft(std::clamp(frame.left(), room.left(), room.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), room.top(), room.bottom() - frame.height() + 1));
    // resize takes the client size, so the frame's border is subtracted from the fitted frame
    // size.
    const QSize border = frameGeometry().size() - size();
    resize(frame.size() - border);
    move(frame.topLeft());
}

// Stops a running group and enables again the parent this window disabled, since setRunning(false)
// may never run. QPointer makes m_locked null if that parent has already been destroyed.
GroupWriteWindow::~GroupWriteWindow()
{
    if (m_group)
        m_group->stop();
    if (m_locked)
        m_locked->setEnabled(true);
}

// Does nothing during a run, so the rows stay aligned with m_rowOfJob. Ticks are remembered by
// port number, not by row, so a port that moves to another row stays ticked, and a port no longer
// listed is dropped.
void GroupWriteWindow::refreshPorts()
{
    if (m_group && m_group->isRunning())
        return;
    QList<int> ticked;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, PortColumn)->checkState() == Qt::Checked)
            ticked << m_table->item(row, PortColumn)->data(Qt::UserRole).toInt();
    }
    m_ports = PortList::ListSerialPorts(m_session.link);
    // Setting the row count to 0 first discards the old items and progress bars. The job and
    // same-cable maps are cleared because their row numbers no longer hold.
    m_table->setRowCount(0);
    m_rowOfJob.clear();
    m_sameCable.clear();
    m_table->setRowCount(int(m_ports.items.size()));
    for (int row = 0; row < int(m_ports.items.size()); ++row) {
        const PortList::Item &port = m_ports.items[size_t(row)];
        auto *item = new QTableWidgetItem(port.text);
        // The port number stored here is what tableRowOf, showSameCable and write read back.
        item->setData(Qt::UserRole, port.number);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked.contains(port.number) ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(PortList::permissionHelp(port, m_session.settings.language));
        m_table->setItem(row, PortColumn, item);
        // Empty items are created in every text column, so later setText calls on these cells
        // always find an item.
        for (int column : {RadioColumn, PhaseColumn, ResultColumn, TimeColumn})
            m_table->setItem(row, column, new QTableWidgetItem);
        // The bar runs from 0 to 100, and showRow casts this cell widget back to QProgressBar.
        auto *bar = new QProgressBar(m_table);
        bar->setRange(0, 100);
        bar->setValue(0);
        m_table->setCellWidget(row, ProgressColumn, bar);
    }
}

// This is a linear search by port number, returning -1 when the port is not listed, in which case
// setChecked does nothing.
int GroupWriteWindow::tableRowOf(int port) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, PortColumn)->data(Qt::UserRole).toInt() == port)
            return row;
    }
    return -1;
}

void GroupWriteWindow::setChecked(int port, bool checked)
{
    if (const int row = tableRowOf(port); row >= 0)
        m_table->item(row, PortColumn)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void GroupWriteWindow::write()
{
    if (m_group && m_group->isRunning())
        return;
    // Committing the editors' pending edit first means that both the check and the configuration
    // sent include it. If mayWrite refuses, nothing is cleared or started.
    if (m_commitEdits)
        m_commitEdits();
    if (!WriteCheck::mayWrite(m_session.document.data(), m_prompts, m_session.settings.language))
        return;
    std::vector<RadioWriteTarget> targets;
    m_rowOfJob.clear();
    m_sameCable.clear();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *item = m_table->item(row, PortColumn);
        if (item->checkState() != Qt::Checked)
            continue;
        for (int column : {RadioColumn, PhaseColumn, ResultColumn, TimeColumn})
            m_table->item(row, column)->setText({});
        // One cable listed twice (its /dev/serial/by-id/ link named in the
        // settings and its own port) is written once.
        const QString device = m_ports.items.at(size_t(row)).device;
        // Each ticked row is compared only with rows already gathered, and an empty device name
        // never matches. For example, if rows 0 and 3 share a device, row 0 becomes a job and the
        // pair (3, 0) is recorded, so row 3 shows "the same cable as COM" followed by row 0's port
        // number.
        const auto written = std::find_if(m_rowOfJob.begin(), m_rowOfJob.end(), [&](int other) {
            return !device.isEmpty() &&
                   ComPorts::sameDevice(device, m_ports.items.at(size_t(other)).device);
        });
        if (written != m_rowOfJob.end()) {
            m_sameCable.push_back({row, *written});
            continue;
        }
        targets.push_back({item->data(Qt::UserRole).toInt(), {}});
        m_rowOfJob.push_back(row);
    }
    showSameCable();
    // With nothing to write, no group is created and the previous m_group stays in place.
    if (targets.empty())
        return;
    GroupWriteSetup setup;
    setup.configuration = m_session.document.data();
    setup.modelName = m_session.profile.modelName;
    // Verify, repeat and the backup count are read at each write, so a changed setting applies to
    // the next group.
    setup.verify = m_session.settings.ini.verifyAfterWrite();
    setup.repeat = m_repeat->isChecked();
    setup.backups = BackupStore::forSetting(m_session.settings.ini.backupCount());
    // The new group replaces the old one, which is destroyed together with its connections. It
    // cannot be running, because of the check at the top.
    m_group = std::make_unique<GroupWrite>(m_session.link, std::move(setup));
    connect(m_group.get(), &GroupWrite::rowChanged, this, &GroupWriteWindow::showRow);
    connect(m_group.get(), &GroupWrite::finished, this, [this] { setRunning(false); });
    setRunning(true);
    m_group->start(targets);
    // If start returns without anything running, the window goes straight back to its idle state.
    if (!m_group->isRunning())
        setRunning(false);
}

void GroupWriteWindow::showSameCable()
{
    const UiText sameCable = QJ_TR("GroupWriteWindow", "the same cable as %1");
    for (const auto &[row, written] : m_sameCable) {
        const int port = m_table->item(written, PortColumn)->data(Qt::UserRole).toInt();
        m_table->item(row, ResultColumn)
            ->setText(
                sameCable.text(m_session.settings.language).arg(u"COM"_s + QString::number(port)));
    }
}

// Runs only when a finished group has failed or stopped radios. It sends the document's data as it
// is now, and keeps m_rowOfJob, since the group's jobs and their rows are unchanged.
void GroupWriteWindow::retryFailed()
{
    if (!m_group || m_group->isRunning() || m_group->failedCount() + m_group->stoppedCount() == 0)
        return;
    if (m_commitEdits)
        m_commitEdits();
    if (!WriteCheck::mayWrite(m_session.document.data(), m_prompts, m_session.settings.language))
        return;
    setRunning(true);
    m_group->retryFailed(m_session.document.data());
    if (!m_group->isRunning())
        setRunning(false);
}

// Asks a yes/no question first. Only Yes stops the group, and the group is checked again after the
// answer.
void GroupWriteWindow::stop()
{
    if (!m_group || !m_group->isRunning())
        return;
    const Prompt question{
        SafetyMessages::text(SafetyMessage::StopTransfer, m_session.settings.language),
        PromptButtons::YesNo,
        PromptIcon::Question,
        {}};
    if (m_prompts.ask(question) == PromptAnswer::Yes && m_group)
        m_group->stop();
}

// Counts the jobs whose own isRunning is true.
int GroupWriteWindow::radiosRunning() const
{
    if (!m_group)
        return 0;
    int running = 0;
    for (int index = 0; index < m_group->size(); ++index)
        running += m_group->job(index).isRunning() ? 1 : 0;
    return running;
}

void GroupWriteWindow::showRow(int index)
{
    // The index is a job index. at() throws if it lies outside m_rowOfJob.
    const int row = m_rowOfJob.at(size_t(index));
    const RadioWriteRow &radio = m_group->row(index);
    const Language language = m_session.settings.language;
    m_table->item(row, RadioColumn)
        ->setText(QString(radio.model + u' ' + radio.firmware).trimmed());
    static_cast<QProgressBar *>(m_table->cellWidget(row, ProgressColumn))->setValue(radio.percent);
    QString phase = RadioWriteTexts::phaseText(radio.phase, language);
    // With repeat on, the phase gains a count of written radios once any write or failure has been
    // counted.
    if (m_group->setup().repeat && radio.written + radio.failed > 0)
        phase += QJ_TR("GroupWriteWindow", " (%1 written)").text(language).arg(radio.written);
    m_table->item(row, PhaseColumn)->setText(phase);
    QTableWidgetItem *result = m_table->item(row, ResultColumn);
    result->setText(RadioWriteTexts::resultText(radio.result, language));
    result->setToolTip(radio.detail);
    // A result of None means the radio has not finished, so only a finished radio that did not
    // succeed is shown in red.
    const bool failed = radio.result != RadioWriteResult::None && !radio.succeeded();
    result->setForeground(failed ? QBrush(Qt::red) : QBrush());
    m_table->item(row, TimeColumn)->setText(RadioWriteTexts::secondsText(radio.elapsedMs));
    // The count follows the rows as they finish.
    showSummary();
}

// Write and the repeat box work only when idle. Retry also needs a group with failed or stopped
// radios.
void GroupWriteWindow::setRunning(bool running)
{
    m_write->setEnabled(!running);
    m_repeat->setEnabled(!running);
    m_stop->setEnabled(running);
    m_retry->setEnabled(!running && m_group &&
                        m_group->failedCount() + m_group->stoppedCount() > 0);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *item = m_table->item(row, PortColumn);
        // While running, the port boxes lose their check box, so the ticks cannot change under the
        // jobs.
        item->setFlags(running ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    // The configuration stays as sent while the radios are written.
    QWidget *owner = parentWidget();
    // The parent is disabled only if it was enabled, and m_locked records it, so only a parent
    // this window disabled gets enabled again. This window is then enabled so that Stop stays
    // usable.
    if (running && owner && owner->isEnabled()) {
        owner->setEnabled(false);
        m_locked = owner;
        setEnabled(true);
    } else if (!running && m_locked) {
        m_locked->setEnabled(true);
        m_locked = nullptr;
    }
    showSummary();
    Q_EMIT runningChanged(running);
}

void GroupWriteWindow::showSummary()
{
    // With no group yet, the summary is blank.
    if (!m_group) {
        m_summary->clear();
        return;
    }
    m_summary->setText(m_group->summaryText(m_session.settings.language));
}

void GroupWriteWindow::closeEvent(QCloseEvent *event)
{
    // Closing while radios are written would leave them half written.
    if (m_group && m_group->isRunning()) {
        // Ignoring the event keeps the window open until the run ends.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
