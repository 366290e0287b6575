#pragma once

#include "core/i18n/language.h"
#include "core/safety/configurationdiff.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

// Every difference between the open configuration and another file, grouped
// by section, with a button that copies them as text.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompareWindow(QWidget *parent = nullptr);

    void showDifferences(const std::vector<ConfigurationDiff::Difference> &differences,
                         const QString &otherFile, Language language);

    // The lines the copy button puts on the clipboard.
    QString text() const { return m_text; }

    QTreeWidget *tree() const { return m_tree; }
    QPushButton *copyButton() const { return m_copy; }

    static QString title(Language language);

private:
    QLabel *m_header = nullptr;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_identical = nullptr;
    QPushButton *m_copy = nullptr;
    QString m_text;
};
