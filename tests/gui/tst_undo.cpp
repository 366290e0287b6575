// Undo and Redo in the main window: the menu names the step, the keys work,
// the open windows show what an undo brings back, and a channel list import
// is one step.

#include "core/data/datafiles.h"
#include "core/rules/channels/channelgroups.h"
#include "core/session/session.h"
#include "gui/common/numericentrybox.h"
#include "gui/editors/channelgridview.h"
#include "gui/editors/channelwindow.h"
#include "gui/editors/optionfeatureswindow.h"
#include "gui/shell/mainwindow.h"
#include "support/guisession.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Entry = MainCaptions::Entry;

namespace {

constexpr int kHf = 1;

// A started program, shown and active so that its shortcuts reach it.
struct Shown
{
    explicit Shown(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedKingdom))
        : s(locale)
    {
        s.window->show();
        s.window->activateWindow();
        if (!QTest::qWaitForWindowActive(s.window.get()))
            qWarning("main window not active");
    }

    QAction *undo() const { return s.window->action(Entry::Undo); }
    QAction *redo() const { return s.window->action(Entry::Redo); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(s.window.get(), key, modifiers);
    }
    // The channel window's grid text of a row of the shown group.
    QString cell(int row) const
    {
        auto *w = qobject_cast<ChannelWindow *>(s.window->findEditor(Editor::ChannelWindow));
        auto *grid = w ? w->findChild<ChannelGridView *>(u"channelGrid"_s) : nullptr;
        return grid ? grid->model()->index(row - 1, 1).data().toString() : QString();
    }
    bool unsaved() const { return s.ws->dataFiles().HasUnsavedChanges(); }

    GuiSession s;
};

} // namespace

class TstUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An option box: the menu names the step, Ctrl+Z takes it back (the window
    // shows it at once), Ctrl+Y and Ctrl+Shift+Z do it again.
    void optionChangeUndoneAndRedone()
    {
        Shown t;
        QVERIFY(!t.undo()->isEnabled());
        QCOMPARE(t.undo()->text(), u"&Undo"_s);
        QVERIFY(!t.unsaved());
        auto *options =
            qobject_cast<OptionFeaturesWindow *>(t.s.window->openEditor(Editor::OptionFeatures));
        QCheckBox *beep = options->checkBox(OptionControl::BeepTone);
        const bool before = beep->isChecked();
        beep->click();
        QVERIFY(t.undo()->isEnabled());
        QCOMPARE(t.undo()->text(), u"&Undo Beep Tone"_s);
        QVERIFY(t.unsaved());

        t.key(Qt::Key_Z);
        QCOMPARE(beep->isChecked(), before);
        QVERIFY(!t.undo()->isEnabled());
        QCOMPARE(t.redo()->text(), u"Re&do Beep Tone"_s);
        // Back to what the file holds: nothing to save.
        QVERIFY(!t.unsaved());

        t.key(Qt::Key_Y);
        QCOMPARE(beep->isChecked(), !before);
        t.key(Qt::Key_Z);
        t.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(beep->isChecked(), !before);
        QVERIFY(t.unsaved());
    }

    // Ctrl+Z in a text field: its own typing first; with nothing of its own
    // to undo, the last edit of the configuration.
    void undoKeysInATextField()
    {
        Shown t;
        auto *options =
            qobject_cast<OptionFeaturesWindow *>(t.s.window->openEditor(Editor::OptionFeatures));
        QCheckBox *beep = options->checkBox(OptionControl::BeepTone);
        const bool before = beep->isChecked();
        beep->click();
        QLineEdit *box = options->swrMaxBox();
        box->setFocus();
        const QString shown = box->text();
        QTest::keyClick(box, Qt::Key_End, Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_Backspace, Qt::NoModifier);
        QVERIFY(box->text() != shown);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), shown);
        QCOMPARE(beep->isChecked(), !before);

        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(beep->isChecked(), before);
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(beep->isChecked(), !before);
    }

    void menuNamesTheStepInChinese()
    {
        Shown t(QLocale(QLocale::Chinese, QLocale::China));
        auto *options =
            qobject_cast<OptionFeaturesWindow *>(t.s.window->openEditor(Editor::OptionFeatures));
        options->checkBox(OptionControl::BeepTone)->click();
        QCOMPARE(t.undo()->text(), u"撤销 Beep音(&U)"_s);
        QCOMPARE(t.redo()->text(), u"重做(&D)"_s);
    }

    // A channel list import is one step: the channel window shows the imported
    // group at once, and Ctrl+Z brings the group back.
    void importIsOneStep()
    {
        Shown t;
        const QString before = t.cell(1);
        const Configuration original = t.s.ws->document.data();
        QCOMPARE(t.s.ws->document.data().settings.Band, kHf);
        t.s.tree.writeFile(u"list.csv"_s,
                           "Band,Group,Channel,Frequency\nHF,A,1,28.1\nHF,A,2,28.2\n");
        t.s.prompts.queueFile(t.s.tree.path(u"list.csv"_s));
        t.s.prompts.queueAnswer(PromptAnswer::Yes); // remove the channels the list leaves out
        t.s.window->action(Entry::ImportChannels)->trigger();
        QCOMPARE(t.s.prompts.texts().back(), u"The channel list was imported."_s);
        QCOMPARE(t.s.ws->document.data().settings.ChannelCount(kHf, 1), 2);
        QCOMPARE(t.cell(1), u"28.10000"_s);
        QCOMPARE(t.cell(3), QString());
        QCOMPARE(t.undo()->text(), u"&Undo Import Channels"_s);

        t.key(Qt::Key_Z);
        QVERIFY(t.s.ws->document.data() == original);
        QCOMPARE(t.cell(1), before);
        QVERIFY(!t.unsaved());
    }

    // A file of the common programmer's generic layout goes into the group shown.
    void genericLayoutGoesIntoTheGroupShown()
    {
        Shown t;
        const RadioSettings &settings = t.s.ws->document.data().settings;
        const int group = settings.CurrentGroup[std::size_t(settings.Band)];
        t.s.tree.writeFile(u"generic.csv"_s, "\"Location\",Name,Frequency\n1,,28.300000\n");
        t.s.prompts.queueFile(t.s.tree.path(u"generic.csv"_s));
        t.s.prompts.queueAnswer(PromptAnswer::Yes);
        t.s.window->action(Entry::ImportChannels)->trigger();
        QCOMPARE(t.s.prompts.texts().back(), u"The channel list was imported."_s);
        QCOMPARE(t.s.ws->document.data().settings.ChannelCount(settings.Band, group), 1);
    }

    // An import that would remove channels asks first, saying how many and
    // where; each answer does what its button says, in one undo step.
    void importThatRemovesAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("channels"); // in HF A afterwards; -1: as before
        // %1: channels left as they were, %2: removed; of the group's channels
        // less the two named, `plus` more are left as they were
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("plus");
        QTest::newRow("Remove them")
            << int(PromptAnswer::Yes) << 2
            << u"HF A: 0 added, 1 changed, 1 left as they were, %1 removed"_s << 0;
        QTest::newRow("Keep them")
            << int(PromptAnswer::No) << -1
            << u"HF A: 0 added, 1 changed, %1 left as they were, 0 removed"_s << 1;
        QTest::newRow("Cancel") << int(PromptAnswer::Cancel) << -1 << QString() << 0;
    }
    void importThatRemovesAsks()
    {
        QFETCH(int, answer);
        QFETCH(int, channels);
        QFETCH(QString, summary);
        QFETCH(int, plus);
        Shown t;
        const Configuration original = t.s.ws->document.data();
        const int before = original.channelCount(kHf, 1);
        QVERIFY(before > 2);
        // Channel 1 as stored, channel 2 moved; the others are not named.
        const QString first = t.cell(1);
        t.s.tree.writeFile(u"list.csv"_s, "Band,Group,Channel,Frequency\nHF,A,1," +
                                              first.toLatin1() + "\nHF,A,2,28.2\n");
        t.s.prompts.queueFile(t.s.tree.path(u"list.csv"_s));
        t.s.prompts.queueAnswer(PromptAnswer(answer));
        t.s.window->action(Entry::ImportChannels)->trigger();

        const Prompt &question = t.s.prompts.prompts().front();
        QCOMPARE(question.buttons, PromptButtons::RemoveKeepCancel);
        QCOMPARE(question.text, u"The channel list does not name %1 channels now stored (HF A: "
                                u"%1). Remove them?"_s.arg(before - 2));
        if (summary.isEmpty()) {
            QCOMPARE(t.s.prompts.prompts().size(), std::size_t(1));
            QVERIFY(t.s.ws->document.data() == original);
            QVERIFY(!t.undo()->isEnabled());
            return;
        }
        QCOMPARE(t.s.prompts.texts().back(), u"The channel list was imported."_s);
        QVERIFY(t.s.prompts.prompts().back().informativeText.startsWith(
            summary.arg(before - 2 + plus)));
        QCOMPARE(t.s.ws->document.data().settings.ChannelCount(kHf, 1),
                 channels < 0 ? before : channels);
        QCOMPARE(t.cell(2), u"28.20000"_s);
        t.key(Qt::Key_Z);
        QVERIFY(t.s.ws->document.data() == original);
    }

    // A refused import lists its faults and changes nothing, not even the history.
    void refusedImportChangesNothing()
    {
        Shown t;
        const Configuration original = t.s.ws->document.data();
        t.s.tree.writeFile(u"bad.csv"_s,
                           "Band,Group,Channel,Frequency\nHF,A,1,28.1\nHF,A,2,12.0\n");
        t.s.prompts.queueFile(t.s.tree.path(u"bad.csv"_s));
        t.s.window->action(Entry::ImportChannels)->trigger();
        const Prompt &shown = t.s.prompts.prompts().back();
        QCOMPARE(shown.icon, PromptIcon::Exclamation);
        QVERIFY(shown.informativeText.contains(u"line 3, column 4"_s));
        QVERIFY(t.s.ws->document.data() == original);
        QVERIFY(!t.undo()->isEnabled());
    }

    // Export writes our layout; importing it back changes nothing.
    void exportThenImportChangesNothing()
    {
        Shown t;
        const QString path = t.s.tree.path(u"out"_s);
        t.s.prompts.queueFile(path);
        t.s.window->action(Entry::ExportChannels)->trigger();
        QVERIFY(QFile::exists(path + u".csv"_s));
        // An existing file is replaced only after the question is answered OK.
        t.s.tree.writeFile(u"out.csv"_s, "kept");
        t.s.prompts.queueFile(path);
        t.s.prompts.queueAnswer(PromptAnswer::Cancel);
        t.s.window->action(Entry::ExportChannels)->trigger();
        QCOMPARE(t.s.prompts.prompts().back().buttons, PromptButtons::OkCancel);
        QCOMPARE(t.s.tree.readFile(u"out.csv"_s), QByteArray("kept"));
        t.s.prompts.queueFile(path);
        t.s.prompts.queueAnswer(PromptAnswer::Ok);
        t.s.window->action(Entry::ExportChannels)->trigger();
        t.s.prompts.queueFile(path + u".csv"_s);
        t.s.window->action(Entry::ImportChannels)->trigger();
        QCOMPARE(t.s.prompts.texts().back(),
                 u"The channel list holds the channels already stored: nothing changed."_s);
        QVERIFY(!t.undo()->isEnabled());
    }

    // The summary of an import names the groups whose channels changed only.
    void importSummaryListsTheGroupsThatChanged()
    {
        Shown t;
        const Configuration &data = t.s.ws->document.data();
        const int channels = data.channelCount(kHf, 1);
        const QString path = t.s.tree.path(u"all.csv"_s);
        t.s.prompts.queueFile(path);
        t.s.window->action(Entry::ExportChannels)->trigger();
        // Channel 1 of HF A moves; every other group is named as it is.
        QByteArray csv = t.s.tree.readFile(u"all.csv"_s);
        const qsizetype row = csv.indexOf("\r\nHF,A,1,") + 2;
        QVERIFY(row > 2);
        const qsizetype cell = row + qsizetype(qstrlen("HF,A,1,"));
        csv.replace(cell, csv.indexOf(',', cell) - cell, "28.3");
        t.s.tree.writeFile(u"all.csv"_s, csv);
        t.s.prompts.queueFile(path);
        t.s.window->action(Entry::ImportChannels)->trigger();
        QCOMPARE(t.s.prompts.texts().back(), u"The channel list was imported."_s);
        QCOMPARE(t.s.prompts.prompts().back().informativeText,
                 u"HF A: 0 added, 1 changed, %1 left as they were, 0 removed"_s.arg(channels - 1));
    }

    // Export offers the common programmer's layout too: a file per group that
    // holds channels, which imports back into the group shown unchanged.
    void exportWritesAGenericFilePerGroup()
    {
        Shown t;
        const Configuration &data = t.s.ws->document.data();
        const QString path = t.s.tree.path(u"radio"_s);
        t.s.prompts.queueFile(path, 1);
        t.s.window->action(Entry::ExportChannels)->trigger();
        QCOMPARE(t.s.prompts.fileRequests().back().filter,
                 u"Channel list (*.csv);;CHIRP CSV (*.csv)"_s);
        QCOMPARE(t.s.prompts.texts().back(),
                 u"The channel lists were exported, one file per group."_s);
        QStringList written;
        for (const QString &group : {u"CB-EU"_s, u"CB-DE"_s, u"HF-A"_s, u"HF-F"_s}) {
            const int band = group.startsWith(u"HF"_s) ? kHf : 0;
            const QString name = path + u'-' + group + u".csv"_s;
            const int index = ChannelGroups::groupList(band).indexOf(group.mid(3)) + 1;
            QCOMPARE(QFile::exists(name), data.channelCount(band, index) > 0);
            if (QFile::exists(name))
                written << u'"' + name + u'"';
        }
        QVERIFY(!written.isEmpty());

        const QString shown =
            ChannelGroups::groupList(kHf).value(data.settings.CurrentGroup[kHf] - 1);
        t.s.prompts.queueFile(path + u"-HF-"_s + shown + u".csv"_s);
        t.s.window->action(Entry::ImportChannels)->trigger();
        QCOMPARE(t.s.prompts.texts().back(),
                 u"The channel list holds the channels already stored: nothing changed."_s);

        // The files there now are named in one question; Cancel keeps them.
        t.s.tree.writeFile(u"radio-CB-EU.csv"_s, "kept");
        t.s.prompts.queueFile(path, 1);
        t.s.prompts.queueAnswer(PromptAnswer::Cancel);
        t.s.window->action(Entry::ExportChannels)->trigger();
        const Prompt &question = t.s.prompts.prompts().back();
        QCOMPARE(question.buttons, PromptButtons::OkCancel);
        for (const QString &name : written)
            QVERIFY2(question.text.contains(name), qPrintable(question.text));
        QCOMPARE(t.s.tree.readFile(u"radio-CB-EU.csv"_s), QByteArray("kept"));
    }
};

QTEST_MAIN(TstUndo)
#include "tst_undo.moc"
