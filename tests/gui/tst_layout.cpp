/*
 * Checks the layout of every window in every language. layoutFaults compares how much space the
 * text of each shown label, button, group box and horizontal heading needs with the space it was
 * given. It also reports text widgets under the same parent whose rectangles intersect.
 * shortcutClashes finds a mnemonic letter used twice in the menu bar or within one of its menus.
 * faultsAreFound builds a window and a menu bar that are made to fail, which proves both checks
 * fire. everyWindowFitsItsTexts then opens the main window with its editors, plus each dialog, in
 * the language under test and expects no fault at all.
 */
#include "core/data/configurationdocument.h"
#include "core/i18n/languages.h"
#include "core/radio/link/radiolink.h"
#include "core/safety/backupstore.h"
#include "core/session/session.h"
#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/backupdialog.h"
#include "gui/dialogs/comparewindow.h"
#include "gui/dialogs/groupwritewindow.h"
#include "gui/dialogs/languagedialog.h"
#include "gui/dialogs/portdialog.h"
#include "gui/dialogs/progresswindow.h"
#include "support/guisession.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// What a reader of the window would call it: its title, else its class.
QString nameOf(const QWidget *window)
{
    return window->windowTitle().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                           : window->windowTitle();
}

// A widget becomes its object name, or its class name if it has none, plus any label or button
// text and the window it belongs to. In faultsAreFound this gives `QLabel "Left" in "QWidget"`,
// because that window has no title and no object names.
QString describe(const QWidget *widget)
{
    QString name = widget->objectName().isEmpty()
                       ? QString::fromLatin1(widget->metaObject()->className())
                       : widget->objectName();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        name += u" \"%1\""_s.arg(label->text());
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        name += u" \"%1\""_s.arg(button->text());
    return u"%1 in \"%2\""_s.arg(name, nameOf(widget->window()));
}

bool shown(const QWidget *widget)
{
    // isVisibleTo asks whether the widget would be visible when its window is shown. A width of 0
    // excludes widgets that the layout has squeezed to nothing.
    return widget->isVisibleTo(widget->window()) && widget->width() > 0;
}

// Texts that do not fit their widget (cut), and widgets laid over a sibling.
QStringList layoutFaults(const QWidget *window)
{
    QStringList faults;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Word-wrapped labels fold their text onto more lines, so a narrow width is not a cut for
        // them.
        if (!shown(label) || label->text().isEmpty() || label->wordWrap() ||
            label->textFormat() == Qt::RichText)
            continue;
        // A label is cut if its minimum size hint is larger than its size in either direction. For
        // example, the long caption in faultsAreFound is given only 40 px.
        if (label->minimumSizeHint().width() > label->width() ||
            label->minimumSizeHint().height() > label->height())
            faults << u"cut: \"%1\" (%2 px wide, needs %3) — %4"_s.arg(label->text())
                          .arg(label->width())
                          .arg(label->minimumSizeHint().width())
                          .arg(describe(label));
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!shown(button) || button->text().isEmpty())
            continue;
        // Only push buttons, check boxes and radio buttons are measured; other kinds of buttons
        // are skipped.
        if (!qobject_cast<const QPushButton *>(button) &&
            !qobject_cast<const QCheckBox *>(button) && !qobject_cast<const QRadioButton *>(button))
            continue;
        // A push button's size hint has a floor of its own (the style's
        // smallest button): its text and margins are what must fit.
        int needed = button->sizeHint().width();
        if (qobject_cast<const QPushButton *>(button)) {
            QStyleOptionButton noFloor;
            noFloor.initFrom(button);
            // With TextShowMnemonic the "&" is drawn as an underline and not as a character, so
            // "&OK" is measured as the width of "OK".
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            needed = button->style()
                         ->sizeFromContents(QStyle::CT_PushButton, &noFloor, text, button)
                         .width();
        }
        if (needed > button->width())
            faults << u"cut: \"%1\" (%2 px wide, needs %3) — %4"_s.arg(button->text())
                          .arg(button->width())
                          .arg(needed)
                          .arg(describe(button));
    }
    for (const QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!shown(box) || box->title().isEmpty())
            continue;
        // The title's width plus a fixed 16 px must fit within the box's width.
        const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 16;
        if (needed > box->width())
            faults << u"cut: \"%1\" — %2"_s.arg(box->title(), describe(box));
    }
    // Column headings: the text and the style's margins fit the column.
    for (const QHeaderView *header : window->findChildren<QHeaderView *>()) {
        // Only horizontal headers that have a model are measured; vertical headers are skipped.
        if (!shown(header) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        const QFontMetrics metrics = header->fontMetrics();
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            // horizontalAdvance measures a single line, so headings that span several lines are
            // skipped and not misreported.
            if (text.isEmpty() || text.contains(u'\n'))
                continue;
            const int needed = metrics.horizontalAdvance(text) + margins;
            if (needed > header->sectionSize(section))
                faults << u"cut: heading \"%1\" (%2 px wide, needs %3) — %4"_s.arg(text)
                              .arg(header->sectionSize(section))
                              .arg(needed)
                              .arg(describe(header));
        }
    }
    // Text widgets placed side by side must not cover each other.
    const auto isText = [](const QWidget *w) {
        return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w);
    };
    // Every widget is taken in turn as a parent. geometry() is in the parent's coordinates, so
    // only siblings can be compared, and walking every parent reaches siblings at every depth.
    QList<const QWidget *> parents{window};
    for (const QWidget *child : window->findChildren<QWidget *>())
        parents << child;
    for (const QWidget *parent : parents) {
        QList<const QWidget *> texts;
        for (const QObject *child : parent->children()) {
            const auto *w = qobject_cast<const QWidget *>(child);
            // Child windows such as dialogs have their own coordinate space, so they are left out
            // of the sibling comparison.
            if (w && !w->isWindow() && shown(w) && isText(w))
                texts << w;
        }
        // Each pair is compared once. Three text widgets under one parent give three comparisons.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                if (texts[i]->geometry().intersects(texts[j]->geometry()))
                    faults << u"overlap: %1 and %2"_s.arg(describe(texts[i]), describe(texts[j]));
            }
        }
    }
    return faults;
}

// Two entries of one menu (or of the menu bar) with the same shortcut letter.
QStringList shortcutClashes(const QMenuBar *bar)
{
    QStringList faults;
    const auto check = [&faults](const QList<QAction *> &actions, const QString &where) {
        std::map<QChar, QString> letters;
        for (const QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // A doubled "&&" stands for a literal ampersand, so it is removed before searching.
            // For example, "Save && E&xit" becomes "Save  E&xit" and the letter found is x.
            const QString text = QString(action->text()).replace(u"&&"_s, QString());
            const qsizetype at = text.indexOf(u'&');
            // Text with no "&", or with "&" as its last character, has no shortcut letter and is
            // skipped.
            if (at < 0 || at + 1 >= text.size())
                continue;
            // Letters are lower-cased so that "&F" and "&f" count as the same shortcut.
            const QChar letter = text.at(at + 1).toLower();
            // The map keeps the first action that used a letter, so a clash message names that
            // earlier entry and the new one.
            const auto [it, added] = letters.emplace(letter, action->text());
            if (!added)
                faults << u"shortcut %1 twice in %2: \"%3\" and \"%4\""_s.arg(letter).arg(
                    where, it->second, action->text());
        }
    };
    check(bar->actions(), u"the menu bar"_s);
    // The menu bar is checked first, then each menu directly under it, with the menu's own caption
    // naming it. Submenus inside those menus are not walked.
    for (const QAction *entry : bar->actions()) {
        if (entry->menu())
            check(entry->menu()->actions(), entry->text());
    }
    return faults;
}

QLocale localeOf(Language language)
{
    return QLocale(Languages::info(language).code);
}

} // namespace

// Every window in every language, at the size it opens with: no text cut or
// covered, no shortcut letter twice in a menu.
class TstLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The checks themselves, on a window made to fail each.
    void faultsAreFound()
    {
        QWidget window;
        window.resize(300, 100);
        // The checks below report in a fixed order: labels, then buttons, group boxes, headings
        // and overlaps. That is why the 40 px label is faults[0], the heading is faults[1] and the
        // overlap is faults[2].
        auto *cut = new QLabel(u"A caption far too long for its place"_s, &window);
        cut->setGeometry(0, 0, 40, 20);
        auto *first = new QLabel(u"Left"_s, &window);
        first->setGeometry(0, 40, 100, 20);
        auto *second = new QLabel(u"Right"_s, &window);
        // "Left" spans x 0–100 and "Right" spans x 60–160 on the same row at y 40, so the two
        // intersect by 40 px.
        second->setGeometry(60, 40, 100, 20);
        auto *table = new QTableWidget(1, 1, &window);
        table->setGeometry(0, 70, 200, 30);
        table->setHorizontalHeaderLabels({u"A heading wider than its column"_s});
        // A 30 px column is far narrower than its heading text, so the heading check reports it.
        table->setColumnWidth(0, 30);
        window.show();
        const QStringList faults = layoutFaults(&window);
        QCOMPARE(faults.size(), 3);
        QVERIFY(faults[0].startsWith(u"cut: \"A caption far too long"_s));
        QVERIFY(faults[1].startsWith(u"cut: heading \"A heading wider"_s));
        QVERIFY(faults[2].startsWith(u"overlap: QLabel \"Left\""_s));

        QMenuBar bar;
        QMenu *file = bar.addMenu(u"&File"_s);
        file->addAction(u"&Open"_s);
        file->addAction(u"&Options"_s);
        bar.addMenu(u"&Format"_s);
        // "&File" and "&Format" clash in the menu bar, and "&Open" and "&Options" clash within
        // File, giving the two expected messages.
        QCOMPARE(shortcutClashes(&bar),
                 (QStringList{u"shortcut f twice in the menu bar: \"&File\" and \"&Format\""_s,
                              u"shortcut o twice in &File: \"&Open\" and \"&Options\""_s}));
    }

    void everyWindowFitsItsTexts_data()
    {
        QTest::addColumn<int>("language");
        // One data row is added for each language, named by its code, so a failure shows which
        // language caused it.
        for (const Languages::Info &info : Languages::all())
            QTest::newRow(qPrintable(info.code)) << int(info.language);
    }
    void everyWindowFitsItsTexts()
    {
        QFETCH(int, language);
        const auto shownLanguage = Language(qint16(language));
        GuiSession s(localeOf(shownLanguage));
        // The session takes its language from the locale it was given. This check makes sure the
        // right language is really under test.
        QCOMPARE(s.ws->settings.language, shownLanguage);
        QStringList faults;

        MainWindow &main = *s.window;
        main.show();
        for (Editor editor : {Editor::ChannelWindow, Editor::ChannelList, Editor::OptionFeatures,
                              Editor::WeatherChannels, Editor::ToneDesigner})
            main.openEditor(editor);
        // Events are processed so that the layouts settle before widths are measured.
        QCoreApplication::processEvents();
        faults << layoutFaults(&main) << shortcutClashes(main.menuBar());

        PortDialog port(s.ws->link);
        LanguageDialog languages(*s.ws);
        AboutDialog about(*s.ws, s.prompts);
        BackupDialog backups({}, shownLanguage);
        CompareWindow compare(s.ws->document);
        // The document is compared with its own data so the compare window is filled in before it
        // is measured.
        compare.compareWith(s.ws->document.data(), u"other.dat"_s, shownLanguage);
        // Idle: its captions without a transfer started.
        ProgressWindow progress(s.ws->link, main.radioLink().engine(), TransferKind::Idle);
        progress.load();
        main.showGroupWriteWindow();
        // Each dialog is shown, laid out by processing events, checked and then hidden, so every
        // window is measured at the size it opens with.
        for (QWidget *window : QList<QWidget *>{&port, &languages, &about, &backups, &compare,
                                                &progress, main.groupWriteWindow()}) {
            window->show();
            QCoreApplication::processEvents();
            faults << layoutFaults(window);
            window->hide();
        }
        // All faults from all windows are joined into one failure message, so a single run lists
        // every problem.
        QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
    }
};

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
