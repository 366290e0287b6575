/*
 * Shows the differences between the live document and a stored second configuration. compareWith
 * stores that configuration, its file name and the language, then calls refresh. Each changed
 * signal from the document also calls refresh, which reruns ConfigurationDiff::compare and
 * rebuilds the tree and the copy text together. Either the tree or the "identical" label is
 * visible, never both.
 */
#include "gui/dialogs/comparewindow.h"

#include "core/data/configurationdocument.h"
#include "core/i18n/uitext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const UiText kTitle = QJ_TR("CompareWindow", "Compare");
const UiText kHeader = QJ_TR("CompareWindow", "This configuration against %1");
const UiText kCopy = QJ_TR("CompareWindow", "&Copy");
const UiText kPlace = QJ_TR("CompareWindow", "Where");
const UiText kField = QJ_TR("CompareWindow", "Field");
const UiText kThis = QJ_TR("CompareWindow", "This file");
const UiText kOther = QJ_TR("CompareWindow", "Other file");
const UiText kClose = QJ_TR("CompareWindow", "Close");
} // namespace

CompareWindow::CompareWindow(const ConfigurationDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document)
{
    setObjectName(u"compareWindow"_s);
    auto *layout = new QVBoxLayout(this);
    m_header = new QLabel(this);
    m_header->setWordWrap(true);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(4);
    m_tree->setRootIsDecorated(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_identical = new QLabel(this);
    m_identical->setAlignment(Qt::AlignCenter);
    m_copy = new QPushButton(this);
    m_copy->setObjectName(u"copyButton"_s);
    m_close = new QPushButton(this);
    m_close->setObjectName(u"closeButton"_s);
    layout->addWidget(m_header);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_identical, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_text); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Edits, undo, an open or a read: the comparison is of what is shown now.
    connect(&m_document, &ConfigurationDocument::changed, this, &CompareWindow::refresh);
    resize(720, 420);
}

// These stored values are reused by every later refresh, including those triggered by document
// changes.
void CompareWindow::compareWith(const Configuration &other, const QString &otherFile,
                                Language language)
{
    m_other = other;
    m_otherFile = otherFile;
    m_language = language;
    refresh();
}

// Each call compares the document's current data against the stored m_other and redraws everything
// from scratch.
void CompareWindow::refresh()
{
    showDifferences(ConfigurationDiff::compare(m_document.data(), m_other, m_language));
}

void CompareWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape closes the window. Escape with any modifier goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString CompareWindow::title(Language language)
{
    return kTitle.text(language);
}

void CompareWindow::showDifferences(const std::vector<ConfigurationDiff::Difference> &differences)
{
    // Every caption is set again here, so a language passed to compareWith reaches the title, the
    // header, the buttons and the column labels alike.
    const Language language = m_language;
    setWindowTitle(title(language));
    m_header->setText(kHeader.text(language).arg(m_otherFile));
    m_copy->setText(kCopy.text(language));
    m_close->setText(kClose.text(language));
    m_tree->clear();
    m_tree->setHeaderLabels({kPlace.text(language), kField.text(language), kThis.text(language),
                             kOther.text(language)});
    // Differences are grouped by run: a new section parent starts whenever the section differs
    // from the previous one. For example, sections A, A, B give two parents, and A, B, A give
    // three.
    QTreeWidgetItem *section = nullptr;
    std::optional<ConfigurationDiff::Section> current;
    for (const auto &d : differences) {
        if (!current || *current != d.section) {
            current = d.section;
            section =
                new QTreeWidgetItem(m_tree, {ConfigurationDiff::sectionName(d.section, language)});
            // The spanned first column lets the section name run across all four columns.
            section->setFirstColumnSpanned(true);
        }
        new QTreeWidgetItem(section, {d.place, d.field, d.mine, d.theirs});
    }
    m_tree->expandAll();
    for (int column = 0; column < 4; ++column)
        m_tree->resizeColumnToContents(column);
    // An empty list hides the tree and shows the label, and the copy text becomes the same
    // identical sentence.
    const bool identical = differences.empty();
    m_identical->setText(ConfigurationDiff::identicalText(language));
    m_identical->setVisible(identical);
    m_tree->setVisible(!identical);
    // Otherwise the copy text is one line per difference, joined with newlines.
    m_text = identical ? ConfigurationDiff::identicalText(language)
                       : ConfigurationDiff::lines(differences, language).join(u'\n');
}
