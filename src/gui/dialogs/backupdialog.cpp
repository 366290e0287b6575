#include "gui/dialogs/backupdialog.h"

#include "core/i18n/textpair.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const TextPair kTitle{u"Open Backup"_s, u"打开备份"_s};
const TextPair kWhere{u"Backups are kept in %1"_s, u"备份保存在 %1"_s};
const TextPair kWhen{u"Date and time"_s, u"日期和时间"_s};
const TextPair kKind{u"Transfer"_s, u"传输"_s};
const TextPair kBand{u"Band"_s, u"频段"_s};
const TextPair kChannels{u"Channels in use"_s, u"已用信道"_s};
const TextPair kOpen{u"&Open"_s, u"打开(&O)"_s};
const TextPair kCancel{u"&Cancel"_s, u"取消(&C)"_s};
constexpr int kPathRole = Qt::UserRole;
} // namespace

QString BackupDialog::kindText(BackupStore::Kind kind, Language language)
{
    switch (kind) {
    case BackupStore::Kind::Read:
        return TextPair{u"read"_s, u"读取"_s}.text(language);
    case BackupStore::Kind::Write:
        return TextPair{u"write"_s, u"写入"_s}.text(language);
    case BackupStore::Kind::Verify:
        return TextPair{u"verify"_s, u"校验"_s}.text(language);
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
        auto *item = new QTreeWidgetItem(
            m_list, {QLocale::c().toString(entry.when, u"yyyy-MM-dd HH:mm:ss"_s),
                     kindText(entry.kind, language), entry.band == 0 ? u"CB"_s : u"HF"_s,
                     QString::number(entry.channelsInUse)});
        item->setData(0, kPathRole, entry.datPath);
    }
    for (int column = 0; column < 4; ++column)
        m_list->resizeColumnToContents(column);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *open = buttons->addButton(kOpen.text(language), QDialogButtonBox::AcceptRole);
    buttons->addButton(kCancel.text(language), QDialogButtonBox::RejectRole);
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
    return item ? item->data(0, kPathRole).toString() : QString();
}
