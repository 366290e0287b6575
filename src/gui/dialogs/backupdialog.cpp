/*
 * Lists the given backup entries in a flat tree, one row per entry in the order received. Each row
 * keeps its entry's .dat path on column 0 under a user role, and chosenPath reads it back from the
 * current item once the dialog has closed. The first row is selected from the start, and
 * double-clicking a row accepts the dialog just as Open does.
 */
#include "gui/dialogs/backupdialog.h"

#include "core/i18n/uitext.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const UiText kTitle = QJ_TR("BackupDialog", "Open Backup");
const UiText kWhere = QJ_TR("BackupDialog", "Backups are kept in %1");
const UiText kWhen = QJ_TR("BackupDialog", "Date and time");
const UiText kKind = QJ_TR("BackupDialog", "Transfer");
const UiText kBand = QJ_TR("BackupDialog", "Band");
const UiText kChannels = QJ_TR("BackupDialog", "Channels in use");
const UiText kOpen = QJ_TR("BackupDialog", "&Open");
const UiText kCancel = QJ_TR("BackupDialog", "&Cancel");
// The path is kept in Qt::UserRole, not in the displayed text, and chosenPath reads it back from
// column 0 with this same role.
constexpr int kPathRole = Qt::UserRole;
} // namespace

// Maps each kind to its translated word. A value that matches none of the cases falls through to
// the empty string after the switch.
QString BackupDialog::kindText(BackupStore::Kind kind, Language language)
{
    switch (kind) {
    case BackupStore::Kind::Read:
        return QJ_TR("BackupDialog", "read").text(language);
    case BackupStore::Kind::Write:
        return QJ_TR("BackupDialog", "write").text(language);
    case BackupStore::Kind::Verify:
        return QJ_TR("BackupDialog", "verify").text(language);
    }
    return {};
}

BackupDialog::BackupDialog(const std::vector<BackupStore::Entry> &entries, Language language,
                           QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"backupDialog"_s);
    setWindowTitle(kTitle.text(language));
    auto *layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({kWhen.text(language), kKind.text(language), kBand.text(language),
                             kChannels.text(language)});
    for (const BackupStore::Entry &entry : entries) {
        // The date uses QLocale::c(), so the format stays the same whatever the system locale is.
        // Band 0 shows as "CB" and any other value as "HF", so band 1 and band 7 both read "HF".
        auto *item = new QTreeWidgetItem(
            m_list, {QLocale::c().toString(entry.when, u"yyyy-MM-dd HH:mm:ss"_s),
                     kindText(entry.kind, language), entry.band == 0 ? u"CB"_s : u"HF"_s,
                     QString::number(entry.channelsInUse)});
        item->setData(0, kPathRole, entry.datPath);
    }
    for (int column = 0; column < 4; ++column)
        m_list->resizeColumnToContents(column);
    // Selecting the first row means that pressing Open straight away gives that entry's path
    // rather than an empty one.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *open = buttons->addButton(kOpen.text(language), QDialogButtonBox::AcceptRole);
    buttons->addButton(kCancel.text(language), QDialogButtonBox::RejectRole);
    // With no entries Open stays disabled, so only Cancel can close the dialog from the buttons.
    open->setEnabled(m_list->topLevelItemCount() > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(new QLabel(kWhere.text(language).arg(BackupStore::defaultFolder()), this));
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(560, 360);
}

QString BackupDialog::chosenPath() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // If no item is current, the result is an empty QString.
    return item ? item->data(0, kPathRole).toString() : QString();
}
