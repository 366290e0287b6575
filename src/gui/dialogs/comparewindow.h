#pragma once

#include "core/data/configuration.h"
#include "core/i18n/language.h"
#include "core/safety/configurationdiff.h"

#include <QWidget>

class ConfigurationDocument;
class QLabel;
class QPushButton;
class QTreeWidget;

// Every difference between the open configuration and another file, grouped
// by section, with a button that copies them as text. The comparison follows
// the configuration as it is edited, undone or replaced.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    CompareWindow(const ConfigurationDocument &document, QWidget *parent = nullptr);

    // Compares the document with `other`, the configuration of `otherFile`.
    void compareWith(const Configuration &other, const QString &otherFile, Language language);
    // Compares again (a change of the document, of the language).
    void refresh();

    // The lines the copy button puts on the clipboard.
    QString text() const { return m_text; }

    QTreeWidget *tree() const { return m_tree; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *closeButton() const { return m_close; }

    static QString title(Language language);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showDifferences(const std::vector<ConfigurationDiff::Difference> &differences);

    const ConfigurationDocument &m_document;
    Configuration m_other;
    QString m_otherFile;
    Language m_language = Language::English;
    QLabel *m_header = nullptr;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_identical = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_close = nullptr;
    QString m_text;
};
