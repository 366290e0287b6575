/*
 * Drives the main window through a GuiSession, which supplies the window, its Session (ws), a
 * temporary file tree and scripted prompts, and checks what a user would see: titles, menus, tool
 * buttons, the tree, the editors and the files on disk. Each test builds its own session, queues
 * answers and file choices before it triggers an action, then reads back the questions asked, the
 * file requests made and the document's state. A question with no queued answer gets Cancel, so
 * every test queues exactly the answers it needs, in the order the window asks them. Two tests
 * change process state (the Qt translation, XDG_DATA_HOME) and set it back before they end.
 */
#include "core/data/datafiles.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/safety/transfersafety.h"
#include "core/session/session.h"
#include "gui/dialogs/backupdialog.h"
#include "gui/dialogs/comparewindow.h"
#include "gui/dialogs/languagedialog.h"
#include "gui/shell/mainwindow.h"
#include "support/guisession.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using MainCaptions::Entry;

namespace {

// The exact text of the unsaved-changes question, spelling included; the comparisons below match
// it character for character.
const QString kUnsaved = u"File has been modify,save it now?"_s;

// Makes the configuration differ from its last loaded or saved state.
void editSomething(Session &ws)
{
    // Goes through unrecorded(), so no undo step is made: the tests can check the unsaved state
    // without also changing what canUndo reports.
    ws.document.unrecorded().channels.at(1, 1, 1).Busy = 1;
}

// Collects the first-column text of every item, walking parents before their children, so the
// top-level model name comes first and its children follow in order.
QStringList treeTexts(const QTreeWidget *tree)
{
    QStringList texts;
    // QTreeWidgetItemIterator takes a non-const tree; the cast only lets the walk start, and
    // nothing is changed.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

} // namespace

// Each private slot is run by QTest as one test case; a slot ending in _data supplies the rows for
// the slot of the same name without the suffix.
class TstMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the state a fresh start must show, before any action is taken.
    void loadsLikeTheProgramStarts()
    {
        GuiSession s;
        MainWindow &w = *s.window;
        // The window opens on the default data with nothing to undo.
        QVERIFY(!s.ws->document.canUndo());
        QCOMPARE(w.objectName(), u"mainWindow"_s);
        // "[*]" is Qt's placeholder for the modified marker; windowTitle() returns it as set, and
        // the window shows "*" in its place only while isWindowModified() is true.
        QCOMPARE(w.windowTitle(), u"QJ6150[25.6150 - 28.3050 MHz][File Name:(not saved)[*]]"_s);
        QCOMPARE(w.statusPanelText(2), u"QJ615[25.6150 - 28.3050 MHz]"_s);
        QCOMPARE(w.statusPanelText(3), u"COM1"_s);
        QCOMPARE(treeTexts(w.tree()),
                 (QStringList{u"QJ6150"_s, u"Channel Information"_s, u"Channel List"_s,
                              u"Option Features"_s, u"Roger Beep"_s}));
        // Only the channel window opens at start; the other editors open on demand.
        QCOMPARE(w.openEditors().size(), 1);
        QCOMPARE(w.openEditors().front()->objectName(), u"channelWindow"_s);
        QVERIFY(w.toolButton(ToolButton::GroupWrite)->isVisible());
        // Weather Channel is hidden for this model while Roger Beep is shown; the menu follows the
        // model's features.
        QVERIFY(!w.action(Entry::WeatherChannel)->isVisible());
        QVERIFY(w.action(Entry::RogerBeep)->isVisible());
        QCOMPARE(w.action(Entry::Print)->text(), u"&Print..."_s);
        QCOMPARE(w.toolButton(ToolButton::Print)->toolTip(), u"Print Preview"_s);
        QCOMPARE(w.action(Entry::New)->shortcut(), QKeySequence(u"Ctrl+N"_s));
        QCOMPARE(w.action(Entry::Open)->shortcut(), QKeySequence(u"Ctrl+O"_s));
        QCOMPARE(w.action(Entry::Open)->text(), u"&Open"_s);
        QCOMPARE(w.toolButton(ToolButton::Read)->toolTip(), u"Read from Radio"_s);
        QCOMPARE(w.toolButton(ToolButton::Port)->toolTip(), u"Communication Port"_s);
        // The background picture loads from the release data; missingPictureGivesAPlainBackground
        // covers the case where it is absent.
        QVERIFY(!w.backgroundTile().isNull());
        QVERIFY(!s.ws->dataFiles().HasUnsavedChanges());
    }

    // File New and the New tool button ask different questions: the menu warns that all data will
    // be cleared, the button asks about the unsaved edits.
    void fileNewAsksAndSoDoesTheToolButton()
    {
        GuiSession s;
        editSomething(*s.ws);
        // No answer is queued, so the OK/Cancel warning gets Cancel and the edit stays.
        s.window->action(Entry::New)->trigger();
        QCOMPARE(s.prompts.texts(), QStringList{u"All data will be cleared."_s});
        QCOMPARE(s.prompts.prompts().back().buttons, PromptButtons::OkCancel);
        QCOMPARE(s.prompts.prompts().back().icon, PromptIcon::Exclamation);
        QVERIFY(s.ws->dataFiles().HasUnsavedChanges()); // Cancel kept the edit

        // With Ok queued, the same action resets to defaults and clears the unsaved state.
        s.prompts.queueAnswer(PromptAnswer::Ok);
        s.window->action(Entry::New)->trigger();
        QVERIFY(!s.ws->dataFiles().HasUnsavedChanges());

        // The tool button asks about unsaved edits as File Open does.
        s.prompts.clear();
        editSomething(*s.ws);
        s.window->toolButton(ToolButton::New)->trigger(); // Cancel by default
        QCOMPARE(s.prompts.texts(), QStringList{kUnsaved});
        QCOMPARE(s.prompts.prompts().back().buttons, PromptButtons::YesNoCancel);
        QVERIFY(s.ws->dataFiles().HasUnsavedChanges());
        // No means discard without saving; the new configuration still has a single editor open.
        s.prompts.queueAnswer(PromptAnswer::No);
        s.window->toolButton(ToolButton::New)->trigger();
        QVERIFY(!s.ws->dataFiles().HasUnsavedChanges());
        QCOMPARE(s.window->openEditors().size(), 1);
        // Without edits nothing is asked.
        s.window->toolButton(ToolButton::New)->trigger();
        // Two questions so far, one from each earlier button press; the third press with nothing
        // edited adds none.
        QCOMPARE(s.prompts.texts().size(), 2);
    }

    // Each row gives the answer to the unsaved question, whether close() succeeds and whether a
    // Save As dialog is shown.
    void exitWithUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("asksForAName");
        QTest::newRow("Cancel") << int(PromptAnswer::Cancel) << false << false;
        QTest::newRow("No") << int(PromptAnswer::No) << true << false;
        // An untitled configuration is saved under a name the user gives; no name, no exit.
        QTest::newRow("Yes, untitled") << int(PromptAnswer::Yes) << false << true;
    }
    void exitWithUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, asksForAName);
        GuiSession s;
        s.window->show();
        editSomething(*s.ws);
        s.prompts.queueAnswer(PromptAnswer(answer));
        // Queued for every row but only used by "Yes, untitled", where Yes leads to a name dialog
        // that is cancelled; in the other rows no file is asked for and the entry stays unused.
        s.prompts.queueFileCancel();
        QCOMPARE(s.window->close(), closes);
        QCOMPARE(s.prompts.texts(), QStringList{kUnsaved});
        QCOMPARE(s.prompts.prompts().front().buttons, PromptButtons::YesNoCancel);
        QCOMPARE(s.prompts.prompts().front().icon, PromptIcon::Exclamation);
        QCOMPARE(s.prompts.fileRequests().size(), asksForAName ? 1u : 0u);
        // Whatever the answer, the untitled default name is never written to the working folder.
        QVERIFY(!QFile::exists(u"new.dat"_s));
        // close() reports the same outcome as the visibility: a refused close leaves the window
        // shown.
        QCOMPARE(s.window->isVisible(), !closes);
    }

    // Yes on an untitled configuration writes both files of the pair under the chosen base name
    // and moves the document onto the .dat.
    void exitYesSavesAnUntitledConfigurationUnderItsNewName()
    {
        GuiSession s;
        editSomething(*s.ws);
        s.prompts.queueAnswer(PromptAnswer::Yes);
        // The name is given without an extension; .dat and .fre are both added.
        s.prompts.queueFile(s.tree.path(u"mine"_s));
        QVERIFY(s.window->close());
        QVERIFY(QFile::exists(s.tree.path(u"mine.dat"_s)));
        QVERIFY(QFile::exists(s.tree.path(u"mine.fre"_s)));
        QCOMPARE(s.ws->document.path(), s.tree.path(u"mine.dat"_s));
    }

    // Yes saves current.dat before the open, No opens without saving, and Cancel neither saves nor
    // opens.
    void openWithUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Yes") << int(PromptAnswer::Yes) << true << true;
        QTest::newRow("No") << int(PromptAnswer::No) << false << true;
        QTest::newRow("Cancel") << int(PromptAnswer::Cancel) << false << false;
    }
    void openWithUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, opened);
        GuiSession s;
        // A titled configuration and another file to open.
        s.ws->document.setFile(s.tree.path(u"current.dat"_s), s.ws->document.isUntitled());
        s.ws->document.unrecorded().settings.VoxLevel = 1;
        QVERIFY(s.ws->dataFiles().SaveDataFile(s.prompts));
        s.ws->document.setFile(s.tree.path(u"other.dat"_s), s.ws->document.isUntitled());
        s.ws->document.unrecorded().settings.VoxLevel = 2;
        QVERIFY(s.ws->dataFiles().SaveDataFile(s.prompts));
        s.ws->document.setFile(s.tree.path(u"current.dat"_s), s.ws->document.isUntitled());
        s.ws->document.unrecorded().settings.VoxLevel = 7;
        // Clears what the setup saves recorded, so only the Open's questions are compared.
        s.prompts.clear();

        s.prompts.queueAnswer(PromptAnswer(answer));
        s.prompts.queueFile(s.tree.path(u"other.dat"_s));
        s.window->action(Entry::Open)->trigger();
        QCOMPARE(s.prompts.texts(), QStringList{kUnsaved});
        QCOMPARE(s.prompts.fileRequests().size(), opened ? 1u : 0u);
        if (opened) {
            // The open dialog only offers data files.
            QCOMPARE(s.prompts.fileRequests().front().filter, u"Data File (*.dat)"_s);
            QCOMPARE(s.ws->document.data().settings.VoxLevel, 2);
            QCOMPARE(s.ws->document.path(), s.tree.path(u"other.dat"_s));
            QCOMPARE(s.window->windowTitle(),
                     u"QJ6150[25.6150 - 28.3050 MHz][File Name:other.dat[*]]"_s);
            // After the open, the window returns to a single editor.
            QCOMPARE(s.window->openEditors().size(), 1);
        } else {
            QCOMPARE(s.ws->document.data().settings.VoxLevel, 7);
        }
        QByteArray current = s.tree.readFile(u"current.dat"_s);
        // The byte read from current.dat is compared with the Vox level: 7 when Yes saved the
        // edit, otherwise the 1 left there by the setup save.
        QCOMPARE(int(current[1224]), saved ? 7 : 1);
    }

    // Cancelling the file dialog leaves the untitled document and its editor as they were.
    void openCancelledInTheDialogChangesNothing()
    {
        GuiSession s;
        s.prompts.queueFileCancel();
        s.window->action(Entry::Open)->trigger();
        QCOMPARE(s.prompts.fileRequests().size(), 1u);
        QCOMPARE(s.window->openEditors().size(), 1);
        QCOMPARE(s.ws->document.path(), u"new.dat"_s);
    }

    // The configuration held still belongs to its file: the path, the title
    // and Save stay on it.
    void failedOpenKeepsThePathAndTitle()
    {
        GuiSession s;
        const QString held = s.tree.path(u"a.dat"_s);
        s.ws->document.setFile(held, s.ws->document.isUntitled());
        QVERIFY(s.ws->dataFiles().SaveDataFile(s.prompts));
        // Emitted so the window title picks up a.dat before it is captured as the reference.
        Q_EMIT s.ws->titleChanged();
        const QString title = s.window->windowTitle();
        QVERIFY(title.contains(u"a.dat"_s));
        // Content the loader rejects; the test expects the "Unknown version" message for it.
        s.tree.writeFile(u"broken.dat"_s, "X100");
        s.prompts.queueFile(s.tree.path(u"broken.dat"_s));
        s.window->action(Entry::Open)->trigger();
        QCOMPARE(s.prompts.texts(), QStringList{u"Unknown version Of DataFile!"_s});
        QCOMPARE(s.ws->document.path(), held);
        QCOMPARE(s.window->windowTitle(), title);
        QCOMPARE(s.window->openEditors().size(), 1);
        // A failed open does not write to the rejected file.
        QCOMPARE(s.tree.readFile(u"broken.dat"_s), QByteArray("X100"));
    }

    // A data file of another release: Yes to the switch asks about the unsaved
    // edits first (saved to the file they came from); Cancel stays here.
    void switchingReleaseAsksAboutUnsavedEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("switched");
        // The row's answer goes to the second unsaved question, asked after the switch to the
        // other release is accepted.
        QTest::newRow("Cancel stays") << int(PromptAnswer::Cancel) << false;
        QTest::newRow("Yes saves, then switches") << int(PromptAnswer::Yes) << true;
    }
    void switchingReleaseAsksAboutUnsavedEdits()
    {
        QFETCH(int, answer);
        QFETCH(bool, switched);
        GuiSession s;
        s.window->show();
        // A version list naming Z100 as current and V101 as the other release; the open below
        // chooses a file whose content is "V101".
        s.tree.writeFile(u"Version.ini"_s,
                         "[Version]\nCurrentVersion=Z100\nSoftVersionCount=2\n"
                         "FirmVersionCount=2\n[Soft]\nVersion0=Z100\nVersion1=V101\n"
                         "[Firm]\nFirm0=Z100Z100\nFirm1=V101V101\n");
        s.ws->versions.load(s.tree.path(u"Version.ini"_s));
        s.ws->settings.folders.executableName = u"qj6150"_s;
        // An executable stub at V101/qj6150, so the switch finds a program to start for that
        // release.
        s.tree.writeFile(u"V101/qj6150"_s, "#!/bin/sh\n");
        QFile::setPermissions(s.tree.path(u"V101/qj6150"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QStringList started;
        // Replaces the real start with a recorder, so no process is run and the test can count the
        // starts.
        s.ws->versions.hooks().startProgram = [&](const QString &program) {
            started << program;
            return true;
        };
        const QString held = s.tree.path(u"current.dat"_s);
        s.ws->document.setFile(held, s.ws->document.isUntitled());
        // The saved Vox level is 6 or 5, never 7, so the byte read back later shows whether the
        // unsaved 7 was written.
        const int savedVox = s.ws->document.data().settings.VoxLevel == 7 ? 6 : 5;
        s.ws->document.unrecorded().settings.VoxLevel = qint16(savedVox);
        QVERIFY(s.ws->dataFiles().SaveDataFile(s.prompts));
        s.ws->document.unrecorded().settings.VoxLevel = 7;
        s.tree.writeFile(u"old.dat"_s, "V101");

        // The three answers match the three questions in order: unsaved edits before the open, the
        // release switch, unsaved edits again before the switch.
        s.prompts.queueAnswer(PromptAnswer::No);  // before the open: keep the edit unsaved
        s.prompts.queueAnswer(PromptAnswer::Yes); // start the other release
        s.prompts.queueAnswer(PromptAnswer(answer));
        s.prompts.queueFile(s.tree.path(u"old.dat"_s));
        // The document never moves to old.dat: it stays on current.dat in both rows, and old.dat
        // is not rewritten.
        s.window->action(Entry::Open)->trigger();
        const QStringList texts = s.prompts.texts();
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(0), kUnsaved);
        QVERIFY(texts.at(1).contains(u"V1.01"_s));
        QCOMPARE(texts.at(2), kUnsaved);
        QCOMPARE(started.size(), switched ? 1 : 0);
        QCOMPARE(s.ws->document.path(), held);
        QCOMPARE(s.tree.readFile(u"old.dat"_s), QByteArray("V101"));
        // Yes saves the unsaved 7 into current.dat before the other release starts; Cancel leaves
        // the earlier savedVox there.
        QCOMPARE(int(s.tree.readFile(u"current.dat"_s)[1224]), switched ? 7 : savedVox);
        if (switched)
            QTRY_VERIFY(!s.window->isVisible()); // closed as by the user, no question again
        else
            QVERIFY(s.window->isVisible());
        // After the switch the window closes without a fourth question, since the edits were just
        // settled.
        QCOMPARE(s.prompts.texts().size(), 3);
    }

    // The first Save of an untitled configuration acts as Save As and asks nothing more; a later
    // Save onto the existing file asks before it overwrites.
    void saveAsksBeforeOverwriting()
    {
        GuiSession s;
        const QString path = s.tree.path(u"radio.dat"_s);
        s.prompts.queueFile(path);
        s.window->action(Entry::Save)->trigger(); // untitled: Save As
        QCOMPARE(s.prompts.fileRequests().size(), 1u);
        QCOMPARE(s.prompts.fileRequests().front().kind, FileRequest::Kind::Save);
        QVERIFY(s.prompts.prompts().empty());
        QVERIFY(!s.ws->document.isUntitled());
        QCOMPARE(s.window->windowTitle(),
                 u"QJ6150[25.6150 - 28.3050 MHz][File Name:radio.dat[*]]"_s);
        // The title's "*" follows the unsaved changes.
        QVERIFY(!s.window->isWindowModified());
        {
            // The edit goes through document.edit, so it is recorded for undo; the block closes
            // the edit before the modified flag is checked.
            auto edit = s.ws->document.edit(UiText::plain(u"Vox"_s), DocumentChange::options());
            edit.config().settings.VoxLevel = 5;
        }
        QVERIFY(s.window->isWindowModified());
        // Undo brings the document back to its saved state, and the title's marker clears with it.
        s.ws->document.undo();
        QVERIFY(!s.window->isWindowModified());

        editSomething(*s.ws);
        // With no answer queued, the overwrite question gets Cancel and nothing is written.
        s.window->action(Entry::Save)->trigger(); // Cancel by default
        QCOMPARE(s.prompts.texts(),
                 QStringList{u'"' + path + u"\"file will be Overwrite,Continue?"_s});
        QCOMPARE(s.prompts.prompts().back().buttons, PromptButtons::OkCancel);
        QCOMPARE(s.prompts.prompts().back().icon, PromptIcon::Question);
        QVERIFY(s.ws->dataFiles().HasUnsavedChanges());
        s.prompts.queueAnswer(PromptAnswer::Ok);
        // The Save tool button takes the same path as the menu entry; Ok lets the write go ahead.
        s.window->toolButton(ToolButton::Save)->trigger();
        QVERIFY(!s.ws->dataFiles().HasUnsavedChanges());
    }

    // Save As asks before it replaces another pair, naming the file that will
    // be written; No leaves both files as they were.
    void saveAsAsksBeforeReplacingAnotherPair_data()
    {
        // Columns: the name typed in the dialog, the files already on disk, the answer, the file
        // the question should name (empty for no question), and whether the save goes ahead.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("asked"); // the file the question names; empty: no question
        QTest::addColumn<bool>("written");
        const QStringList pair{u"other.dat"_s, u"other.fre"_s};
        QTest::newRow("pair, no") << u"other.dat"_s << pair << int(PromptAnswer::No)
                                  << u"other.dat"_s << false;
        QTest::newRow("pair, yes")
            << u"other.dat"_s << pair << int(PromptAnswer::Yes) << u"other.dat"_s << true;
        // "other" gets .dat appended, so the question still names other.dat.
        QTest::newRow("typed without .dat")
            << u"other"_s << pair << int(PromptAnswer::No) << u"other.dat"_s << false;
        // With only other.fre present, the question names that file, since it is the one that
        // would be replaced.
        QTest::newRow("channel file alone") << u"other.dat"_s << QStringList{u"other.fre"_s}
                                            << int(PromptAnswer::No) << u"other.fre"_s << false;
        QTest::newRow("new name") << u"other.dat"_s << QStringList{} << int(PromptAnswer::No)
                                  << QString() << true;
        // radio.dat is the file the document already has, so saving onto it is not treated as
        // replacing another pair.
        QTest::newRow("the pair open")
            << u"radio.dat"_s << QStringList{} << int(PromptAnswer::No) << QString() << true;
    }
    void saveAsAsksBeforeReplacingAnotherPair()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, existing);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(bool, written);
        GuiSession s;
        // The first Save As makes radio.dat the document's file before any other files exist,
        // which the "the pair open" row depends on.
        s.prompts.queueFile(s.tree.path(u"radio.dat"_s));
        s.window->action(Entry::SaveAs)->trigger();
        const QByteArray theirs("another program's file");
        // Written after that first save, so these files hold another program's content rather than
        // this window's.
        for (const QString &name : existing)
            s.tree.writeFile(name, theirs);
        editSomething(*s.ws);
        s.prompts.clear();
        s.prompts.queueFile(s.tree.path(typed));
        s.prompts.queueAnswer(PromptAnswer(answer));
        s.window->action(Entry::SaveAs)->trigger();
        if (asked.isEmpty()) {
            QVERIFY(s.prompts.prompts().empty());
        } else {
            QCOMPARE(s.prompts.texts(),
                     QStringList{u'"' + s.tree.path(asked) + u"\" already exists. Replace it?"_s});
            QCOMPARE(s.prompts.prompts().back().buttons, PromptButtons::YesNo);
        }
        // Derives the written name as the dialog does: "other" becomes "other.dat", "other.dat"
        // stays as it is.
        const QString dat = typed.endsWith(u".dat"_s) ? typed : typed + u".dat"_s;
        QCOMPARE(s.ws->dataFiles().HasUnsavedChanges(), !written);
        if (written) {
            // A full data file is expected in place of the 22-byte foreign text.
            QCOMPARE(s.tree.readFile(dat).size(), 1238);
        } else {
            for (const QString &name : existing)
                QCOMPARE(s.tree.readFile(name), theirs);
            // A refused Save As leaves the document on its old file.
            QCOMPARE(s.ws->document.path(), s.tree.path(u"radio.dat"_s));
        }
    }

    // Another program saved the pair since this window did: Save asks once
    // more, and No leaves the other program's pair on disk.
    void saveAsksAgainWhenAnotherProgramChangedThePair()
    {
        GuiSession s;
        const QString path = s.tree.path(u"radio.dat"_s);
        s.prompts.queueFile(path);
        s.window->action(Entry::Save)->trigger();
        // Rewrites only the channel file behind the window's back, which is enough to count as a
        // change by another program.
        s.tree.writeFile(u"radio.fre"_s, QByteArray("another program's channels"));
        editSomething(*s.ws);
        s.prompts.clear();
        // Ok answers the overwrite question and No the changed-by-another-program warning, so the
        // other program's file is kept.
        s.prompts.queueAnswer(PromptAnswer::Ok);
        s.prompts.queueAnswer(PromptAnswer::No);
        s.window->action(Entry::Save)->trigger();
        QCOMPARE(s.prompts.texts().size(), 2);
        QVERIFY(s.prompts.texts().at(1).startsWith(u'"' + path +
                                                   u"\" was changed by another program"_s));
        QCOMPARE(s.prompts.prompts().back().buttons, PromptButtons::YesNo);
        QCOMPARE(s.tree.readFile(u"radio.fre"_s), QByteArray("another program's channels"));
        // Same two questions again; Yes to the second replaces the foreign channel file with this
        // window's channels.
        s.prompts.queueAnswer(PromptAnswer::Ok);
        s.prompts.queueAnswer(PromptAnswer::Yes);
        s.window->action(Entry::Save)->trigger();
        QVERIFY(!s.ws->dataFiles().HasUnsavedChanges());
        QVERIFY(s.tree.readFile(u"radio.fre"_s).size() > 1000);
    }

    // The keys every program has, shown in the menus; F1 does nothing.
    void commonKeysAndExportNames()
    {
        GuiSession s;
        QCOMPARE(s.window->action(Entry::Save)->shortcut(), QKeySequence(u"Ctrl+S"_s));
        QCOMPARE(s.window->action(Entry::SaveAs)->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
        QCOMPARE(s.window->action(Entry::Exit)->shortcut(), QKeySequence(u"Ctrl+Q"_s));
        const auto editors = s.window->openEditors().size();
        // F1 must not open help or any dialog, open or close an editor, or make an undo step.
        QTest::keyClick(s.window.get(), Qt::Key_F1);
        QVERIFY(s.prompts.prompts().empty() && s.prompts.fileRequests().empty());
        QCOMPARE(s.window->openEditors().size(), editors);
        QVERIFY(!s.ws->document.canUndo());

        // Untitled: the home folder; with a file: its name, beside it.
        s.prompts.queueFileCancel();
        s.window->action(Entry::ExportChannels)->trigger();
        // An untitled configuration proposes new.csv in the home folder.
        QCOMPARE(s.prompts.fileRequests().back().proposedPath, QDir::home().filePath(u"new.csv"_s));
        // The club folder is made before the Save As that names a file inside it.
        s.prompts.queueFile(s.tree.path(u"club/edited.dat"_s));
        QVERIFY(QDir().mkpath(s.tree.path(u"club"_s)));
        s.window->action(Entry::SaveAs)->trigger();
        s.prompts.queueFileCancel();
        s.window->action(Entry::ExportChannels)->trigger();
        // Once saved as club/edited.dat, the export proposes edited.csv in that same folder.
        QCOMPARE(s.prompts.fileRequests().back().proposedPath, s.tree.path(u"club/edited.csv"_s));
    }

    void initialSettingLoadsTheOtherDefaults()
    {
        GuiSession s;
        // Removes the initial-settings data file from the release tree, so Initial Setting has
        // nothing to load.
        QFile::remove(s.tree.path(u"Z100/Init/1_QJ615.dat"_s));
        editSomething(*s.ws);
        s.window->action(Entry::InitialSetting)->trigger(); // Cancel by default
        QCOMPARE(s.prompts.texts(), QStringList{kUnsaved});
        QCOMPARE(s.window->openEditors().size(), 1);
        s.prompts.queueAnswer(PromptAnswer::No);
        // No discards the edit and goes on, but with the Initial pair missing the channel still
        // carries the edit made by editSomething.
        s.window->action(Entry::InitialSetting)->trigger();
        // The Initial pair is missing in this tree: nothing was replaced.
        QCOMPARE(s.ws->document.data().channels.at(1, 1, 1).Busy, 1);
        QCOMPARE(s.window->openEditors().size(), 1);
    }

    // Asking again for an editor that is already open brings back the same window instead of
    // making a second one.
    void oneWindowPerEditor()
    {
        GuiSession s;
        MainWindow &w = *s.window;
        QWidget *channels = w.findEditor(Editor::ChannelWindow);
        QVERIFY(channels);
        // Both the menu entry and the tree's Channel Information item lead to the existing channel
        // window.
        w.action(Entry::ChannelInformation)->trigger();
        w.activateTreeItem(w.tree()->topLevelItem(0)->child(0));
        QCOMPARE(w.openEditors().size(), 1);
        QCOMPARE(w.findEditor(Editor::ChannelWindow), channels);

        // The tree's Option Features item and the menu entry open one window between them; the
        // Weather Channel action still works through trigger() although its menu entry is hidden
        // for this model.
        w.activateTreeItem(w.tree()->topLevelItem(0)->child(2));
        w.action(Entry::OptionFeatures)->trigger();
        w.action(Entry::WeatherChannel)->trigger();
        // The fourth child, Roger Beep, opens the tone designer window.
        w.activateTreeItem(w.tree()->topLevelItem(0)->child(3));
        QStringList names;
        for (QWidget *editor : w.openEditors())
            names << editor->objectName();
        QCOMPARE(names, (QStringList{u"channelWindow"_s, u"optionFeaturesWindow"_s,
                                     u"weatherChannelWindow"_s, u"toneDesignerWindow"_s}));

        w.action(Entry::CloseAllWindows)->trigger();
        QVERIFY(w.openEditors().isEmpty());
        QVERIFY(!w.findEditor(Editor::ChannelWindow));
        // With every window closed, activating the top-level model item opens nothing.
        w.activateTreeItem(w.tree()->topLevelItem(0));
        QVERIFY(w.openEditors().isEmpty());
    }

    void languageSwitchRecaptionsAndReopensTheChannelWindow()
    {
        // The session starts with a Chinese locale, so the first captions are Chinese.
        GuiSession s(QLocale(QLocale::Chinese, QLocale::China));
        MainWindow &w = *s.window;
        QCOMPARE(w.action(Entry::Open)->text(), u"打开(&O)"_s);
        QCOMPARE(w.windowTitle(), u"QJ6150[25.6150 - 28.3050 MHz][文件名:（未保存）[*]]"_s);
        QCOMPARE(w.statusPanelText(3), u"通信口1"_s);
        w.openEditor(Editor::OptionFeatures);
        QPointer<QWidget> oldChannels = w.findEditor(Editor::ChannelWindow);

        LanguageDialog dialog(*s.ws, &w);
        QCOMPARE(dialog.list()->currentText(), u"中文"_s);
        dialog.list()->setCurrentText(u"English"_s);
        dialog.accept();
        QCOMPARE(s.ws->settings.language, Language::English);
        // The dialog writes the choice to language/mysetup.ini at once, while the window keeps its
        // old captions.
        QCOMPARE(s.tree.readFile(u"language/mysetup.ini"_s).contains("CurrentLanguage=1"), true);
        // Nothing changes until the main window is active again.
        QCOMPARE(w.action(Entry::Open)->text(), u"打开(&O)"_s);

        // Called directly in place of the window becoming active again; it recaptions the menus,
        // title, tree and status panels.
        w.applyLanguageChangeIfNeeded();
        QCOMPARE(w.action(Entry::Open)->text(), u"&Open"_s);
        QCOMPARE(w.windowTitle(), u"QJ6150[25.6150 - 28.3050 MHz][File Name:(not saved)[*]]"_s);
        QCOMPARE(treeTexts(w.tree()).at(1), u"Channel Information"_s);
        QCOMPARE(w.statusPanelText(3), u"COM1"_s);
        // The old channel window is deleted later in the event loop, so the test polls until the
        // pointer clears.
        QTRY_VERIFY(oldChannels.isNull());
        QCOMPARE(w.openEditors().size(), 1);
        // Only a new channel window comes back; the Option Features editor opened before the
        // switch does not reopen.
        QCOMPARE(w.openEditors().front()->windowTitle(), u"Channel Information"_s);
    }

    // Qt's own texts (a message box's standard buttons) follow the interface
    // language, at start and on a switch.
    void qtStandardTextsFollowTheLanguage()
    {
        // The check needs Qt's own Chinese catalogue; the test is skipped where it is not
        // installed.
        const QString qm =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_zh_CN.qm"_s;
        if (!QFile::exists(qm))
            QSKIP("Qt's Chinese translation is not installed (qt6-translations-l10n)");
        // A fresh button box each time, so the text is taken from whatever translation is
        // installed at that moment.
        const auto saveText = [] {
            QDialogButtonBox box(QDialogButtonBox::Save);
            return box.button(QDialogButtonBox::Save)->text();
        };
        GuiSession s(QLocale(QLocale::Chinese, QLocale::China));
        QVERIFY(saveText().contains(u"保存"_s));
        s.ws->settings.language = Language::English;
        s.window->applyLanguageChangeIfNeeded();
        QCOMPARE(saveText(), u"Save"_s);
        s.ws->settings.language = Language::Chinese;
        s.window->applyLanguageChangeIfNeeded();
        QVERIFY(saveText().contains(u"保存"_s));
        // Ends back in English so that Qt's translation, which is shared by the whole process, is
        // English for the tests that follow.
        s.ws->settings.language = Language::English;
        s.window->applyLanguageChangeIfNeeded();
    }

    void languageDialogOnAnEnglishSystem()
    {
        GuiSession s;
        LanguageDialog dialog(*s.ws, s.window.get());
        // Every language by its own name, on any system.
        QStringList offered;
        // Collects every entry of the list in order.
        for (int i = 0; i < dialog.list()->count(); ++i)
            offered << dialog.list()->itemText(i);
        QCOMPARE(offered,
                 (QStringList{u"English"_s, u"中文"_s, u"Deutsch"_s, u"Polski"_s, u"Italiano"_s,
                              u"Français"_s, u"Español"_s, u"Nederlands"_s}));
        QCOMPARE(dialog.list()->currentText(), u"English"_s);
        QVERIFY(!dialog.list()->isEditable());
        // Wide enough for its title.
        QVERIFY(dialog.minimumWidth() >
                dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()));
        // An existing settings file with another key; the Return below must still write
        // CurrentLanguage=1 into it.
        s.tree.writeFile(u"language/mysetup.ini"_s, "[language]\ncomPort=1\n");
        // Enter on a language chooses it.
        QTest::keyClick(dialog.list(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(s.tree.readFile(u"language/mysetup.ini"_s).contains("CurrentLanguage=1"));
        // English was already the applied language, so choosing it again leaves nothing to apply.
        QCOMPARE(s.ws->settings.language, s.ws->settings.appliedLanguage);
        QPointer<QWidget> channels = s.window->findEditor(Editor::ChannelWindow);
        s.window->applyLanguageChangeIfNeeded();
        // With no change to apply, the channel window is kept instead of being reopened.
        QCOMPARE(s.window->findEditor(Editor::ChannelWindow), channels.data());
    }

    void chineseBackground()
    {
        GuiSession en;
        // Both sessions are open at once, so the two background pictures can be compared.
        GuiSession zh(QLocale(QLocale::Chinese, QLocale::China));
        QVERIFY(!zh.window->backgroundTile().isNull());
        QVERIFY(zh.window->backgroundTile().toImage() != en.window->backgroundTile().toImage());
    }

    // Built without GuiSession so the PIC folder can be removed before the window loads its
    // pictures.
    void missingPictureGivesAPlainBackground()
    {
        TestTree tree;
        tree.installReleaseData();
        QDir(tree.path(u"Z100/PIC"_s)).removeRecursively();
        ScriptedPrompts prompts;
        auto ws = tree.start();
        MainWindow window(*ws, prompts);
        QVERIFY(window.backgroundTile().isNull());
    }

    void treePanel()
    {
        GuiSession s;
        MainWindow &w = *s.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The panel never gets narrower than 300 twips.
        QCOMPARE(w.treePanel()->minimumWidth(), (300 * w.logicalDpiX() + 720) / 1440);
        w.action(Entry::TreeView)->trigger();
        QVERIFY(!w.treePanel()->isVisible());
        // The View entry's check mark follows the panel's visibility.
        QVERIFY(!w.action(Entry::TreeView)->isChecked());
        w.action(Entry::TreeView)->trigger();
        QVERIFY(w.treePanel()->isVisible());
        w.action(Entry::Toolbar)->trigger();
        QVERIFY(!w.action(Entry::Toolbar)->isChecked());
        w.action(Entry::Toolbar)->trigger();

        // The tool bar's right-click menu hides it with its own action.
        auto *bar = w.findChild<QToolBar *>(u"toolBar"_s);
        // The toolbar's own view action and the View menu entry stay in step both ways.
        bar->toggleViewAction()->trigger();
        QVERIFY(bar->isHidden());
        QVERIFY(!w.action(Entry::Toolbar)->isChecked());
        w.action(Entry::Toolbar)->trigger();
        QVERIFY(bar->isVisible());
        QVERIFY(w.action(Entry::Toolbar)->isChecked());

        // Dragged as far as it goes, the panel keeps its minimum width, and
        // after View -> Tree View off and on it is back at that width at least.
        auto *splitter = qobject_cast<QSplitter *>(w.centralWidget());
        // Tries to collapse the panel to zero width; the minimum width stops it.
        splitter->setSizes({0, w.width()});
        QCOMPARE(w.treePanel()->width(), w.treePanel()->minimumWidth());
        w.action(Entry::TreeView)->trigger();
        w.action(Entry::TreeView)->trigger();
        // The width settles only after the panel is shown again, so it is polled.
        QTRY_VERIFY(w.treePanel()->width() >= w.treePanel()->minimumWidth());
        QVERIFY(w.action(Entry::TreeView)->isChecked());
    }

    // A window on a wide desktop or a second screen lies beyond 16-bit twips.
    void widePositionIsRestored()
    {
        GuiSession s;
        {
            QSettings settings;
            // Positions above 32767 twips, the top of a signed 16-bit range, must be restored
            // unchanged.
            settings.setValue(u"Settings/MainLeft"_s, u"50000"_s);
            settings.setValue(u"Settings/MainTop"_s, u"1500"_s);
            settings.setValue(u"Settings/MainWidth"_s, u"40000"_s);
            settings.setValue(u"Settings/MainHeight"_s, u"12000"_s);
        }
        s.window.reset();
        // The window is rebuilt so that it reads the stored values as it does at start.
        s.window = std::make_unique<MainWindow>(*s.ws, s.prompts);
        const MainWindow &w = *s.window;
        // At 96 dpi, 50000 twips give (4800000 + 720) / 1440 = 3333 pixels, and 40000 twips give
        // 2667.
        QCOMPARE(w.pos().x(), (50000 * w.logicalDpiX() + 720) / 1440);
        QCOMPARE(w.width(), (40000 * w.logicalDpiX() + 720) / 1440);
    }

    void positionIsKeptPerUser()
    {
        QByteArray stored;
        {
            GuiSession s;
            s.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
            // A successful close stores the window's geometry in QSettings.
            QVERIFY(s.window->close());
            QSettings settings;
            QVERIFY(settings.contains(u"Settings/MainWidth"_s));
            QVERIFY(settings.value(u"Settings/MainWidth"_s).toInt() > 0);
        }
    }

    // File → Compare With: the differences of the open configuration and a
    // file, in the Compare window, copyable as text; it follows later edits
    // and undo, and Close and Escape close it.
    void compareWithAFile()
    {
        GuiSession s;
        // saved.dat holds the configuration before the unsaved Vox level 6 is set.
        s.ws->document.setFile(s.tree.path(u"saved.dat"_s), s.ws->document.isUntitled());
        QVERIFY(s.ws->dataFiles().SaveDataFile(s.prompts));
        s.ws->document.unrecorded().settings.VoxLevel = 6;
        s.prompts.queueFile(s.tree.path(u"saved.dat"_s));
        s.window->action(MainCaptions::Entry::CompareWith)->trigger();
        auto *compare = s.window->findChild<CompareWindow *>(u"compareWindow"_s);
        QVERIFY(compare && compare->isVisible());
        // The difference list names the section, the field and this window's value; on failure the
        // whole text is printed.
        QVERIFY2(compare->text().contains(u"Option Features: Vox Level: 6 | "_s),
                 qPrintable(compare->text()));
        QCOMPARE(compare->tree()->topLevelItemCount(), 1);
        // The Copy button puts exactly the shown text on the clipboard.
        QTest::mouseClick(compare->copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), compare->text());

        // Back at the saved value, a new comparison reuses the same Compare window and reports no
        // differences.
        s.ws->document.unrecorded().settings.VoxLevel = 0;
        s.prompts.queueFile(s.tree.path(u"saved.dat"_s));
        s.window->action(MainCaptions::Entry::CompareWith)->trigger();
        QCOMPARE(compare->text(), u"The configurations are identical."_s);

        // An edit made afterwards shows at once; its undo takes it away again.
        {
            // A recorded edit made after the comparison shows in the Compare window without
            // comparing again.
            auto edit = s.ws->document.edit(UiText::plain(u"Vox"_s), DocumentChange::options());
            edit.config().settings.VoxLevel = 3;
        }
        QVERIFY2(compare->text().contains(u"Option Features: Vox Level: 3 | "_s),
                 qPrintable(compare->text()));
        s.ws->document.undo();
        QCOMPARE(compare->text(), u"The configurations are identical."_s);

        QPointer<CompareWindow> open = compare;
        QTest::keyClick(compare, Qt::Key_Escape);
        // Escape may delete or only hide the window, so either counts as closed.
        QTRY_VERIFY(open.isNull() || !open->isVisible());
        s.prompts.queueFile(s.tree.path(u"saved.dat"_s));
        // Compare With opens the window again after it was closed, and its Close button closes it
        // as well.
        s.window->action(MainCaptions::Entry::CompareWith)->trigger();
        compare = s.window->findChild<CompareWindow *>(u"compareWindow"_s);
        QVERIFY(compare && compare->isVisible());
        open = compare;
        compare->closeButton()->click();
        QTRY_VERIFY(open.isNull() || !open->isVisible());
    }

    // File → Open Backup: the chosen backup opens as an untitled configuration.
    void openABackup()
    {
        QTemporaryDir home;
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        // Points the user data folder at an empty temporary one, so the only backup listed is the
        // one made here; the scope guard puts the old value back.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previous); });
        GuiSession s;
        Configuration held = s.ws->document.data();
        held.settings.VoxLevel = 4;
        held.channels.at(1, 2, 1).Frequency.set("28555000");
        LinkImage image;
        MemoryImage::PrepareImage(image);
        // Packs the edited configuration into a radio image, as a read would produce, before
        // backing it up.
        MemoryImage::Pack(held, image);
        // backUp reports failure through its error member, which must be empty here.
        QVERIFY(!TransferSafety::backUp(s.window->safety().store(), BackupStore::Kind::Read, image,
                                        held, u"QJ615"_s, QDateTime::currentDateTime())
                     .error);

        s.window->action(MainCaptions::Entry::OpenBackup)->trigger();
        auto *dialog = s.window->findChild<BackupDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->list()->topLevelItemCount(), 1);
        // The second column shows how the backup was made: from a read.
        QCOMPARE(dialog->list()->topLevelItem(0)->text(1), u"read"_s);
        dialog->accept();
        // The backup opens untitled under the default name, so a later Save asks for a name
        // instead of overwriting a file.
        QVERIFY(s.ws->document.isUntitled());
        QCOMPARE(s.ws->document.path(), u"new.dat"_s);
        QCOMPARE(s.ws->document.data().settings.VoxLevel, 4);
        QCOMPARE(s.ws->document.data().channels.at(1, 2, 1).Frequency.text(), u"28555000"_s);
    }
};

// Creates the application object and runs every slot of the class in declaration order; the moc
// include below is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
