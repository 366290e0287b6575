#pragma once

#include "core/i18n/language.h"
#include "core/safety/backupstore.h"

#include <QDialog>

class QTreeWidget;

// The automatic backups, newest first: date and time, read or write, band and
// channels in use. Open takes the chosen one.
class BackupDialog : public QDialog
{
    Q_OBJECT

public:
    BackupDialog(const std::vector<BackupStore::Entry> &entries, Language language,
                 QWidget *parent = nullptr);

    // The .dat of the chosen backup; empty when none is chosen.
    QString chosenPath() const;

    QTreeWidget *list() const { return m_list; }

    static QString kindText(BackupStore::Kind kind, Language language);

private:
    QTreeWidget *m_list = nullptr;
};
