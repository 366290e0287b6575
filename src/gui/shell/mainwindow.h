#pragma once

#include "core/data/versionmanager.h"
#include "core/i18n/maincaptions.h"
#include "core/session/channelcsvcommands.h"
#include "core/session/configurationtextcommands.h"
#include "core/session/documentcommands.h"
#include "core/session/safetycommands.h"
#include "core/transfer/transferview.h"
#include "gui/shell/editorregistry.h"
#include "gui/shell/maintoolbar.h"

#include <QMainWindow>
#include <map>
#include <memory>

class QLabel;
class QMdiArea;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class ProgressWindow;
class PromptService;
class RadioLink;
class ReportCommands;
class TransferCommands;
class Session;

// The program's only top-level window: menus, tool bar, the tree panel, the
// status bar and the area that holds the editor windows.
class GroupWriteWindow;
class MainWindow : public QMainWindow, public TransferView
{
    Q_OBJECT

public:
    MainWindow(Session &workspace, PromptService &prompts, QWidget *parent = nullptr);
    ~MainWindow() override;

    EditorRegistry &editors() { return *m_editors; }
    // Brings the editor to the front, or opens it and cascades.
    QWidget *openEditor(Editor editor) { return m_editors->open(editor); }
    QWidget *findEditor(Editor editor) const { return m_editors->find(editor); }
    // The open editors in the order they were opened.
    QList<QWidget *> openEditors() const { return m_editors->openEditors(); }

    // DocumentView
    void CloseAllEditors() override;
    void openChannelWindow() override;
    void Cascade() override;
    void CaptionWindow() override;
    void Recaption() override;
    void commitPendingEdits() override;
    // TransferView
    void runProgressWindow(LinkEngine &engine, TransferKind kind, bool readBack) override;

    RadioLink &radioLink() { return *m_link; }
    TransferCommands &transfers() { return *m_transfers; }
    ReportCommands &reports() { return *m_reports; }
    SafetyCommands &safety() { return m_safety; }
    ChannelCsvCommands &channelCsv() { return m_channelCsv; }
    ConfigurationTextCommands &configurationText() { return m_configurationText; }

    // File → Open Backup: the list of backups (window-modal); the chosen one
    // opens as an untitled configuration.
    void openBackup();
    // File → Compare With: the differences in the Compare window.
    void compareWith();

    // Runs what a tool bar button stands for.
    void runToolButton(ToolButton button);
    // Opens the editor of a tree node; the root opens nothing.
    void activateTreeItem(QTreeWidgetItem *item);

    void showPortDialog();
    // Program → Write to Group of Radios: one window, kept while the main window lives.
    void showGroupWriteWindow();
    // Asks before the main window closes on radios being written; true when
    // none are, or the user lets them stop.
    bool groupWriteMayStop();
    // The title's "*": whether the data shown differs from its file.
    void showModified();
    GroupWriteWindow *groupWriteWindow() const { return m_groupWrite; }
    void showLanguageDialog();
    void showAbout();
    // When the language was changed since the window was last captioned:
    // recaption, close the editors, reopen the channel window.
    void applyLanguageChangeIfNeeded();

    QAction *action(MainCaptions::Entry entry) const;
    QAction *toolButton(ToolButton button) const { return m_toolBar->button(button); }
    QMdiArea *mdiArea() const { return m_mdi; }
    QTreeWidget *tree() const { return m_tree; }
    QWidget *treePanel() const { return m_panel; }
    QString statusPanelText(int panel) const;
    // The tile of the background picture; null when there is none.
    QPixmap backgroundTile() const;

Q_SIGNALS:
    // A transfer's progress window has loaded (and started its link).
    void progressWindowLoaded(ProgressWindow *window);

Q_SIGNALS:
    // A transfer's progress window is about to load (and start its link).
    void progressWindowOpening(ProgressWindow *window);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildTreePanel();
    void buildStatusBar();
    void buildTree();
    // Undo and Redo name the step they would take, or are disabled.
    void showUndoState();
    void applyBackground();
    void restoreGeometryFromSettings();
    void saveGeometryToSettings();
    void installReleaseHooks();
    void showTreePanel(bool on);
    void stopTonePlayback();
    bool m_backupWarned = false;
    GroupWriteWindow *m_groupWrite = nullptr;

    Session &m_session;
    PromptService &m_prompts;
    DocumentCommands m_documents;
    SafetyCommands m_safety;
    ChannelCsvCommands m_channelCsv;
    ConfigurationTextCommands m_configurationText;
    RadioLink *m_link = nullptr;
    TransferCommands *m_transfers = nullptr;
    std::unique_ptr<ReportCommands> m_reports;
    EditorRegistry *m_editors = nullptr;
    std::map<MainCaptions::Entry, QAction *> m_actions;
    std::map<MainCaptions::Entry, QMenu *> m_menus;
    QMdiArea *m_mdi = nullptr;
    QWidget *m_panel = nullptr;
    QLabel *m_panelLabel = nullptr;
    QTreeWidget *m_tree = nullptr;
    MainToolBar *m_toolBar = nullptr;
    QLabel *m_statusPanels[3] = {};
    QPixmap m_backgroundTile;
    QString m_backgroundPath;
    VersionManager::Hooks m_previousLeaveHooks;
    bool m_leavingForRelease = false;
};
