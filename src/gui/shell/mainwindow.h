#pragma once

#include "core/data/versionmanager.h"
#include "core/i18n/maincaptions.h"
#include "core/safety/transferview.h"
#include "core/session/channelcsvcommands.h"
#include "core/session/documentcommands.h"
#include "core/session/safetycommands.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTreeWidget;
class QTreeWidgetItem;
class QToolBar;
class QWidget;
class PromptService;
class RadioLink;
class ReportCommands;
class TransferCommands;
class Workspace;

// The program's only top-level window: menus, tool bar, the tree panel, the
// status bar and the area that holds the editor windows.
class MainWindow : public QMainWindow, public TransferView
{
    Q_OBJECT

public:
    // Object names by which the editor windows find each other.
    static const QString kChannelWindow;   // channelWindow
    static const QString kChannelList;     // channelListWindow
    static const QString kOptionFeatures;  // optionFeaturesWindow
    static const QString kWeatherChannels; // weatherChannelWindow
    static const QString kToneDesigner;    // toneDesignerWindow

    using EditorFactory = std::function<QWidget *()>;

    MainWindow(Workspace &workspace, PromptService &prompts, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Editors are made by these factories when first opened.
    void registerEditor(const QString &objectName, EditorFactory factory);

    // Brings the named editor to the front, or opens it and cascades.
    QWidget *OpenOrFocusChild(const QString &objectName);
    QWidget *findEditor(const QString &objectName) const;
    // The open editors in the order they were opened.
    QList<QWidget *> openEditors() const;

    // DocumentView
    void CloseAllEditors() override;
    void openChannelWindow() override;
    void Cascade() override;
    void CaptionWindow() override;
    void Recaption() override;
    void commitPendingEdits() override;
    // TransferView
    void runProgressWindow(TransferKind kind) override;

    DocumentCommands &documents() { return m_documents; }
    RadioLink &radioLink() { return *m_link; }
    TransferCommands &transfers() { return *m_transfers; }
    ReportCommands &reports() { return *m_reports; }
    SafetyCommands &safety() { return m_safety; }
    ChannelCsvCommands &channelCsv() { return m_channelCsv; }

    // File → Open Backup: the list of backups (window-modal); the chosen one
    // opens as an untitled configuration.
    void openBackup();
    // File → Compare With: the differences in the Compare window.
    void compareWith();

    // Runs a tool bar button by its key; unknown keys do nothing.
    void dispatchToolButton(const QString &key);
    // Runs a tree node by its key ("N1", "N2", ...).
    void dispatchTreeKey(const QString &key);

    void showPortDialog();
    void showLanguageDialog();
    void showAbout();
    // When the language was changed since the window was last captioned:
    // recaption, close the editors, reopen the channel window.
    void applyLanguageChangeIfNeeded();

    QAction *action(MainCaptions::Entry entry) const;
    QAction *toolButton(const QString &key) const;
    QMdiArea *mdiArea() const { return m_mdi; }
    QTreeWidget *tree() const { return m_tree; }
    QWidget *treePanel() const { return m_panel; }
    QString statusPanelText(int panel) const;
    // The tile of the background picture; null when there is none.
    QPixmap backgroundTile() const;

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
    QMdiSubWindow *subWindowOf(const QString &objectName) const;
    void installReleaseHooks();
    void showTreePanel(bool on);
    void stopTonePlayback();
    // Every completed transfer is backed up; a failed backup is said once.
    void backUpTransfer(int kind);
    bool m_backupWarned = false;
    // After a completed write with Verify After Write on: the radio is read back
    // (the progress window says "Verifying...") and compared with what was sent.
    void verifyWrite();
    bool verifyAfterWrite() const;
    bool m_writeSucceeded = false;
    bool m_verifying = false;
    bool m_readBackSucceeded = false;

    Workspace &m_ws;
    PromptService &m_prompts;
    DocumentCommands m_documents;
    SafetyCommands m_safety;
    ChannelCsvCommands m_channelCsv;
    RadioLink *m_link = nullptr;
    TransferCommands *m_transfers = nullptr;
    std::unique_ptr<ReportCommands> m_reports;
    std::map<QString, EditorFactory> m_factories;
    std::map<MainCaptions::Entry, QAction *> m_actions;
    std::map<MainCaptions::Entry, QMenu *> m_menus;
    std::map<QString, QAction *> m_toolButtons;
    QMdiArea *m_mdi = nullptr;
    QWidget *m_panel = nullptr;
    QLabel *m_panelLabel = nullptr;
    QTreeWidget *m_tree = nullptr;
    QToolBar *m_toolBar = nullptr;
    QLabel *m_statusPanels[3] = {};
    QPixmap m_backgroundTile;
    QString m_backgroundPath;
    VersionManager::Hooks m_previousLeaveHooks;
    bool m_leavingForRelease = false;
};
