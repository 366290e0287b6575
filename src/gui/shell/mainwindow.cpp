/*
 * Builds and runs the program's main window: a tree panel and an editor area side by side, plus
 * menus, a tool bar and a status bar wired to the document, backup, import and export, transfer
 * and report commands. Every caption is written in CaptionWindow, once all menus, buttons and
 * panels exist, and again whenever the applied language changes. Editors open through the
 * EditorRegistry by kind, from the menus, the tree or a language change. Commands that read the
 * document (print, undo, redo, group write) first commit each open editor's pending edit. Closing
 * asks about running group writes and unsaved changes, saves the geometry in twips and closes the
 * other top-level windows the main window owns.
 */
#include "gui/shell/mainwindow.h"

#include "core/i18n/languages.h"
#include "core/i18n/messagetable.h"
#include "core/i18n/qttranslations.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/radiolink.h"
#include "core/safety/transfersafety.h"
#include "core/session/session.h"
#include "core/support/logging.h"
#include "core/support/numbertext.h"
#include "core/transfer/transfercommands.h"
#include "gui/common/editorhooks.h"
#include "gui/common/toneplaybackservice.h"
#include "gui/common/twips.h"
#include "gui/common/undokeyrouter.h"
#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/backupdialog.h"
#include "gui/dialogs/comparewindow.h"
#include "gui/dialogs/groupwritewindow.h"
#include "gui/dialogs/languagedialog.h"
#include "gui/dialogs/portdialog.h"
#include "gui/dialogs/progresswindow.h"
#include "gui/shell/editorfactories.h"
#include "gui/shell/editorsubwindow.h"
#include "gui/shell/reportcommands.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using MainCaptions::Entry;

namespace {

// Converted to pixels against this window when the panel is built.
constexpr int kMinimumPanelTwips = 300;

// Tree item role that holds the Editor kind as an int; only editor items carry it.
constexpr int kEditorRole = Qt::UserRole + 1;

} // namespace

// Order matters here. The area and the panel exist before the splitter takes them, and the
// registry needs the area. The transfer commands exist before buildMenus reads their verify
// setting. Menus, tool bar and status panels all exist before CaptionWindow writes their captions.
MainWindow::MainWindow(Session &workspace, PromptService &prompts, QWidget *parent)
    : QMainWindow(parent), m_session(workspace), m_prompts(prompts),
      m_documents(workspace, prompts, *this), m_safety(workspace, prompts, *this),
      m_channelCsv(workspace, prompts, *this), m_configurationText(workspace, prompts, *this)
{
    setObjectName(u"mainWindow"_s);
    // Ctrl+Z in a field with nothing of its own to undo undoes the last edit.
    QCoreApplication::instance()->installEventFilter(new UndoKeyRouter(this));

    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    buildTreePanel();
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_panel);
    splitter->addWidget(m_mdi);
    splitter->setChildrenCollapsible(false);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    m_editors = new EditorRegistry(*m_mdi, this);
    // The serial port, its reply timer and the write deferral timer live as
    // long as the window.
    m_link = new RadioLink(m_session.link, m_prompts, this);
    m_transfers = new TransferCommands(m_session.link, m_session.document, m_prompts,
                                       m_link->engine(), *this, this);
    // A backup that could not be written is said once; the transfers go on.
    connect(m_transfers, &TransferCommands::backupFailed, this, [this](const QString &text) {
        qCWarning(lcApp).noquote() << text;
        if (!m_backupWarned)
            statusBar()->showMessage(text);
        m_backupWarned = true;
    });
    connect(&m_session, &Session::statusNotice, this,
            [this](const QString &text) { statusBar()->showMessage(text); });
    installReleaseHooks();
    m_reports = std::make_unique<ReportCommands>(m_session, m_prompts, *this);

    buildMenus();
    buildToolBar();
    buildStatusBar();
    registerEditors(*m_editors, m_session, m_prompts);

    restoreGeometryFromSettings();
    QtTranslations::apply(m_session.settings.language);
    m_toolBar->button(ToolButton::GroupWrite)->setVisible(true);
    // Menus and actions are created without text; this fills it in.
    CaptionWindow();
    buildTree();
    // Model and band are refreshed together with the title, in the same way CaptionWindow sets
    // them.
    connect(&m_session, &Session::titleChanged, this, [this] {
        setWindowTitle(m_session.mainTitle());
        m_statusPanels[1]->setText(m_session.modelName() + u'[' + m_session.profile.bandText +
                                   u']');
    });
    // The window opens on the default data; there is nothing to undo yet.
    m_documents.LoadNewDocument(DefaultData::Recording::NewHistory);
    connect(&m_session.document, &ConfigurationDocument::historyChanged, this,
            &MainWindow::showUndoState);
    // Sets the initial state of Undo and Redo, since historyChanged has not fired for the loaded
    // data.
    showUndoState();
    // The title's "*" follows the unsaved changes.
    for (auto signal : {&ConfigurationDocument::fileChanged, &ConfigurationDocument::written})
        connect(&m_session.document, signal, this, &MainWindow::showModified);
    // Each content change also re-evaluates the modified mark.
    connect(&m_session.document, &ConfigurationDocument::changed, this, &MainWindow::showModified);
    showModified();
}

void MainWindow::showModified()
{
    // Qt shows the modified mark only where the title carries a [*] placeholder.
    setWindowModified(m_session.dataFiles().HasUnsavedChanges());
}

// Hands the version manager back the hooks it had before this window, so it never calls a lambda
// that captures a destroyed window.
MainWindow::~MainWindow()
{
    VersionManager::Hooks &hooks = m_session.versions.hooks();
    hooks.confirmLeave = std::move(m_previousLeaveHooks.confirmLeave);
    hooks.exitProcess = std::move(m_previousLeaveHooks.exitProcess);
}

void MainWindow::installReleaseHooks()
{
    // Another release takes over only after the unsaved-changes question, never
    // during a transfer, and this program then ends as if closed by the user.
    VersionManager::Hooks &hooks = m_session.versions.hooks();
    // The hooks found here are kept and restored by the destructor.
    m_previousLeaveHooks.confirmLeave = hooks.confirmLeave;
    m_previousLeaveHooks.exitProcess = hooks.exitProcess;
    hooks.confirmLeave = [this] {
        // While any transfer runs, the other release is refused without asking anything.
        if (m_session.link.transfer != TransferKind::Idle)
            return false;
        return m_documents.confirmLeave();
    };
    hooks.exitProcess = [this] {
        m_leavingForRelease = true;
        // The close is queued rather than run inside the hook, so the hook returns first.
        // m_leavingForRelease then makes closeEvent skip the unsaved-changes question that was
        // already asked.
        QTimer::singleShot(0, this, &QWidget::close);
    };
}

void MainWindow::buildMenus()
{
    // Each action starts without text and is kept under its caption entry, where CaptionWindow,
    // showUndoState and the tool bar find it. The slot may be a lambda or a member function.
    const auto add = [this](QMenu *menu, Entry entry, auto slot) {
        QAction *action = menu->addAction(QString());
        connect(action, &QAction::triggered, this, slot);
        m_actions[entry] = action;
        return action;
    };
    // Menus are kept under their entry so that CaptionWindow can retitle them.
    const auto menu = [this](Entry entry) {
        QMenu *m = menuBar()->addMenu(QString());
        m_menus[entry] = m;
        return m;
    };

    QMenu *file = menu(Entry::FileMenu);
    add(file, Entry::New, [this] {
        m_documents.fileNew();
    })->setShortcut(QKeySequence(u"Ctrl+N"_s));
    add(file, Entry::Open, [this] {
        m_documents.fileOpen();
    })->setShortcut(QKeySequence(u"Ctrl+O"_s));
    add(file, Entry::Save, [this] {
        m_documents.fileSave();
    })->setShortcut(QKeySequence(u"Ctrl+S"_s));
    add(file, Entry::SaveAs, [this] {
        m_documents.fileSaveAs();
    })->setShortcut(QKeySequence(u"Ctrl+Shift+S"_s));
    file->addSeparator();
    add(file, Entry::OpenBackup, &MainWindow::openBackup);
    add(file, Entry::CompareWith, &MainWindow::compareWith);
    file->addSeparator();
    add(file, Entry::ImportChannels, [this] { m_channelCsv.importChannels(); });
    add(file, Entry::ExportChannels, [this] { m_channelCsv.exportChannels(); });
    add(file, Entry::ExportConfigurationText, [this] { m_configurationText.exportText(); });
    add(file, Entry::ImportConfigurationText, [this] { m_configurationText.importText(); });
    file->addSeparator();
    // The report shows what the editors hold, an edit still open included.
    add(file, Entry::Print, [this] {
        commitPendingEdits();
        m_reports->print();
    })->setShortcut(QKeySequence::Print);
    add(file, Entry::PrintPreview, [this] {
        commitPendingEdits();
        m_reports->preview();
    });
    add(file, Entry::ExportPdf, [this] {
        commitPendingEdits();
        m_reports->exportPdf();
    });
    file->addSeparator();
    // Exit runs close(), so it goes through the same checks in closeEvent as the title bar's close
    // button.
    QAction *exit = add(file, Entry::Exit, &QWidget::close);
    exit->setShortcut(QKeySequence(u"Ctrl+Q"_s));
    // Ctrl+Q quits from every window of the program (compare, group write).
    exit->setShortcutContext(Qt::ApplicationShortcut);

    QMenu *edit = menu(Entry::EditMenu);
    // An edit still open in a window becomes a step first, so Undo takes it back.
    add(edit, Entry::Undo, [this] {
        commitPendingEdits();
        m_session.document.undo();
    })->setShortcuts(QKeySequence::Undo);
    add(edit, Entry::Redo, [this] {
        commitPendingEdits();
        m_session.document.redo();
    })->setShortcuts({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)});
    edit->addSeparator();
    add(edit, Entry::ChannelInformation, [this] { openEditor(Editor::ChannelWindow); });
    add(edit, Entry::ChannelList, [this] { openEditor(Editor::ChannelList); });
    edit->addSeparator();
    add(edit, Entry::OptionFeatures, [this] { openEditor(Editor::OptionFeatures); });
    add(edit, Entry::RogerBeep, [this] { openEditor(Editor::ToneDesigner); });
    // Never shown: the radio's image carries no weather channels, so editing
    // them would mislead.
    add(edit, Entry::WeatherChannel, [this] {
        openEditor(Editor::WeatherChannels);
    })->setVisible(false);

    QMenu *program = menu(Entry::ProgramMenu);
    add(program, Entry::ReadFromRadio, [this] { m_transfers->readFromRadio(); });
    add(program, Entry::WriteToRadio, [this] { m_transfers->writeToRadio(); });
    add(program, Entry::WriteToGroup, &MainWindow::showGroupWriteWindow);
    program->addSeparator();
    // Its triggered slot does nothing; the setting follows toggled below. The check mark starts
    // from the transfer commands' current setting.
    QAction *verify = add(program, Entry::VerifyAfterWrite, [] {});
    verify->setCheckable(true);
    verify->setChecked(m_transfers->verifyAfterWrite());
    // The check mark is the setting, however it is changed.
    connect(verify, &QAction::toggled, m_transfers, &TransferCommands::setVerifyAfterWrite);

    QMenu *setup = menu(Entry::SetupMenu);
    add(setup, Entry::CommunicationPort, &MainWindow::showPortDialog);
    add(setup, Entry::LanguageSetup, &MainWindow::showLanguageDialog);
    add(setup, Entry::InitialSetting, [this] { m_documents.initialSetting(); });

    QMenu *view = menu(Entry::ViewMenu);
    // Each toggle receives the new check state. All three start checked, matching the shown panel,
    // tool bar and status bar.
    QAction *treeView = add(view, Entry::TreeView, [this](bool on) { showTreePanel(on); });
    view->addSeparator();
    QAction *toolbar = add(view, Entry::Toolbar, [this](bool on) { m_toolBar->setVisible(on); });
    QAction *status = add(view, Entry::StatusBar, [this](bool on) { statusBar()->setVisible(on); });
    for (QAction *toggle : {treeView, toolbar, status}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }

    QMenu *window = menu(Entry::WindowMenu);
    // The rebuilt list is read from the area each time the menu opens, so it always matches the
    // open editors.
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        // Cascade and Close All stay; the list of open editors follows them.
        const QList<QAction *> actions = window->actions();
        // Actions 0 to 2 are Cascade, the separator and Close All, added below, and everything
        // from index 3 on is rebuilt. With two editors open, the menu gains a separator and two
        // checkable items, and the active one is checked.
        for (qsizetype i = 3; i < actions.size(); ++i)
            window->removeAction(actions[i]);
        const QList<QMdiSubWindow *> subWindows = m_mdi->subWindowList();
        if (!subWindows.isEmpty())
            window->addSeparator();
        for (QMdiSubWindow *sub : subWindows) {
            QAction *item = window->addAction(sub->windowTitle());
            item->setCheckable(true);
            item->setChecked(sub == m_mdi->activeSubWindow());
            // The sub-window is the connection's context, so the link goes away when that editor
            // closes.
            connect(item, &QAction::triggered, sub,
                    [this, sub] { m_mdi->setActiveSubWindow(sub); });
        }
    });
    add(window, Entry::Cascade, &MainWindow::Cascade);
    window->addSeparator();
    add(window, Entry::CloseAllWindows, &MainWindow::CloseAllEditors);

    QMenu *help = menu(Entry::HelpMenu);
    add(help, Entry::About, &MainWindow::showAbout);
}

void MainWindow::buildToolBar()
{
    // Looks for its pictures in the program folder.
    m_toolBar = new MainToolBar(m_session.settings.folders.program, this);
    addToolBar(m_toolBar);
    connect(m_toolBar, &MainToolBar::buttonTriggered, this, &MainWindow::runToolButton);
    // The tool bar's own right-click menu can hide it too: the View menu's
    // check mark follows whatever hid or showed it.
    connect(m_toolBar, &QToolBar::visibilityChanged, this,
            [this] { m_actions.at(Entry::Toolbar)->setChecked(!m_toolBar->isHidden()); });
}

void MainWindow::buildTreePanel()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(u"treePanel"_s);
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QHBoxLayout;
    m_panelLabel = new QLabel(u"QJ6150"_s, m_panel);
    m_panelLabel->setContentsMargins(4, 0, 0, 0);
    header->addWidget(m_panelLabel, 1);
    auto *panelTools = new QToolBar(m_panel);
    panelTools->setIconSize(QSize(12, 12));
    QAction *closePanel =
        panelTools->addAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    // setChecked emits toggled, not triggered, so unchecking Tree View here does not run
    // showTreePanel again.
    connect(closePanel, &QAction::triggered, this, [this] {
        m_panel->hide();
        m_actions.at(Entry::TreeView)->setChecked(false);
    });
    header->addWidget(panelTools);
    layout->addLayout(header);
    m_tree = new QTreeWidget(m_panel);
    m_tree->setHeaderHidden(true);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemClicked, this, &MainWindow::activateTreeItem);
    // The panel cannot be dragged narrower than 300 twips.
    m_panel->setMinimumWidth(Twips::toPixelsX(kMinimumPanelTwips, *this));
    // Starts 2800 twips wide, converted against this window like the minimum.
    m_panel->resize(Twips::toPixelsX(2800, *this), m_panel->height());
}

void MainWindow::showTreePanel(bool on)
{
    m_panel->setVisible(on);
    // A panel shown again never comes back narrower than its minimum.
    auto *splitter = qobject_cast<QSplitter *>(centralWidget());
    if (!on || !splitter)
        return;
    // Example: sizes of 120 and 900 with a minimum of 200 become 200 and 820. A total below the
    // minimum leaves the editor area 0.
    QList<int> sizes = splitter->sizes();
    const int least = m_panel->minimumWidth();
    if (sizes.size() == 2 && sizes[0] < least) {
        const int total = sizes[0] + sizes[1];
        sizes = {least, std::max(total - least, 0)};
        splitter->setSizes(sizes);
    }
}

void MainWindow::buildStatusBar()
{
    // Three permanent labels named statusPanel1 to statusPanel3. Only the first stretches to take
    // the spare width. The second shows the model and band, and the third shows the port.
    for (int i = 0; i < 3; ++i) {
        m_statusPanels[i] = new QLabel(this);
        m_statusPanels[i]->setObjectName(u"statusPanel"_s + QString::number(i + 1));
        statusBar()->addPermanentWidget(m_statusPanels[i], i == 0 ? 1 : 0);
    }
}

void MainWindow::buildTree()
{
    // Cleared first, because Recaption rebuilds the tree in the new language.
    m_tree->clear();
    auto *root = new QTreeWidgetItem(m_tree, {u"QJ6150"_s});
    // Each child carries its Editor kind in kEditorRole. Only four editors get an item, so the
    // weather channel window has none here.
    const auto child = [this, root](Editor editor, Entry caption) {
        auto *item = new QTreeWidgetItem(
            root,
            {MainCaptions::plainText(MainCaptions::text(caption, m_session.settings.language))});
        item->setData(0, kEditorRole, int(editor));
    };
    child(Editor::ChannelWindow, Entry::ChannelInformation);
    child(Editor::ChannelList, Entry::ChannelList);
    child(Editor::OptionFeatures, Entry::OptionFeatures);
    child(Editor::ToneDesigner, Entry::RogerBeep);
    root->setExpanded(true);
}

// Writes every language-dependent text: status panels, background, title, menu titles, action
// texts and tool tips. showUndoState runs after the action texts, so Undo and Redo get their step
// names rather than the plain caption. Example: port number 3 shows the port caption followed by
// 3.
void MainWindow::CaptionWindow()
{
    const Language language = m_session.settings.language;
    m_statusPanels[2]->setText(MainCaptions::text(Entry::PortCaption, language) +
                               QString::number(m_session.link.ports.portNumber));
    m_statusPanels[1]->setText(m_session.modelName() + u'[' + m_session.profile.bandText + u']');
    applyBackground();
    setWindowTitle(m_session.mainTitle());
    for (const auto &[entry, menu] : m_menus)
        menu->setTitle(MainCaptions::text(entry, language));
    for (const auto &[entry, action] : m_actions)
        action->setText(MainCaptions::text(entry, language));
    showUndoState();
    m_toolBar->recaption(language);
}

// Enabled state follows canUndo and canRedo. The text joins the command's caption with the name of
// the step it would undo or redo.
void MainWindow::showUndoState()
{
    const Language language = m_session.settings.language;
    const ConfigurationDocument &document = m_session.document;
    QAction *undo = m_actions.at(Entry::Undo);
    undo->setEnabled(document.canUndo());
    undo->setText(MainCaptions::withActionName(Entry::Undo, document.undoName(), language));
    QAction *redo = m_actions.at(Entry::Redo);
    redo->setEnabled(document.canRedo());
    redo->setText(MainCaptions::withActionName(Entry::Redo, document.redoName(), language));
}

void MainWindow::Recaption()
{
    CaptionWindow();
    buildTree();
}

// The picture is PIC/BK_ followed by the number Languages::currentLanguageValue gives for the
// language, with .jpg, in the program folder.
void MainWindow::applyBackground()
{
    const QString path =
        QDir(m_session.settings.folders.program)
            .filePath(
                u"PIC/BK_"_s +
                QString::number(Languages::currentLanguageValue(m_session.settings.language)) +
                u".jpg"_s);
    // The picture's outermost pixels are left out so the tiles join without
    // seams; the reader decodes only the inner part.
    if (path == m_backgroundPath)
        return; // already showing this picture (or its absence)
    m_backgroundPath = path;
    // Naming the format keeps the reader from trying every image plugin installed.
    QImageReader reader(path, "jpg");
    const QSize size = reader.size();
    QImage tile;
    // Example: a picture of 100 by 80 is read as its inner 98 by 78 from (1, 1). A picture 2
    // pixels or less across, or one the reader cannot size, gives no tile, and the dark palette
    // brush is used instead.
    if (size.width() > 2 && size.height() > 2) {
        reader.setClipRect(QRect(1, 1, size.width() - 2, size.height() - 2));
        tile = reader.read();
    }
    if (!tile.isNull()) {
        m_backgroundTile = QPixmap::fromImage(std::move(tile));
        m_mdi->setBackground(QBrush(m_backgroundTile));
    } else {
        m_backgroundTile = QPixmap();
        m_mdi->setBackground(palette().brush(QPalette::Dark));
    }
}

// A null pixmap while the dark brush is in use.
QPixmap MainWindow::backgroundTile() const
{
    return m_backgroundTile;
}

void MainWindow::openChannelWindow()
{
    openEditor(Editor::ChannelWindow);
}

void MainWindow::stopTonePlayback()
{
    // The playback service is parented to the editor registry, itself a child of this window, and
    // findChild searches recursively. With no service, nothing happens.
    if (auto *playback = findChild<TonePlaybackService *>())
        playback->player().stopNow();
}

void MainWindow::CloseAllEditors()
{
    // New, Open and Read come here too: a roger beep never sounds on over them.
    stopTonePlayback();
    m_editors->closeAll();
}

void MainWindow::Cascade()
{
    m_mdi->cascadeSubWindows();
}

void MainWindow::commitPendingEdits()
{
    // Only open editors that also derive from EditorHooks are asked; the others are skipped.
    for (QWidget *editor : openEditors()) {
        if (auto *hooks = dynamic_cast<EditorHooks *>(editor))
            hooks->commitPendingEdit();
    }
}

void MainWindow::runProgressWindow(LinkEngine &engine, TransferKind kind, bool readBack)
{
    // Playback stops before any transfer. The progress window lives on this stack, so the pointer
    // sent with progressWindowLoaded is valid only until this returns, and exec blocks until the
    // window closes.
    stopTonePlayback();
    ProgressWindow window(m_session.link, engine, kind, this);
    if (readBack)
        window.setCaption(TransferSafety::verifyingText(m_session.settings.language));
    window.load();
    Q_EMIT progressWindowLoaded(&window);
    // A transfer that ended while the window loaded (no port, no answer and
    // Cancel) has closed it already.
    if (!window.closeRequested())
        window.exec();
}

void MainWindow::runToolButton(ToolButton button)
{
    switch (button) {
    case ToolButton::New:
        // The New button calls newDocument, while the New menu command calls fileNew.
        m_documents.newDocument();
        break;
    case ToolButton::Open:
        m_documents.fileOpen();
        break;
    case ToolButton::Save:
        m_documents.fileSave();
        break;
    case ToolButton::Print:
        // Triggering the menu action commits open edits first, as Print Preview does from the
        // menu.
        m_actions.at(Entry::PrintPreview)->trigger();
        break;
    case ToolButton::Read:
        m_transfers->readFromRadio();
        break;
    case ToolButton::Port:
        showPortDialog();
        break;
    case ToolButton::Write:
        m_transfers->writeToRadio();
        break;
    case ToolButton::GroupWrite:
        showGroupWriteWindow();
        break;
    case ToolButton::About:
        showAbout();
        break;
    }
}

void MainWindow::activateTreeItem(QTreeWidgetItem *item)
{
    // A null item, or one without kEditorRole such as the root, opens nothing.
    const QVariant editor = item ? item->data(0, kEditorRole) : QVariant();
    if (editor.isValid())
        openEditor(Editor(editor.toInt()));
}

void MainWindow::showPortDialog()
{
    // The status panel is updated after the dialog, whatever answer it was given.
    PortDialog dialog(m_session.link, this);
    dialog.exec();
    // The status bar shows the port the next transfer will use.
    m_statusPanels[2]->setText(MainCaptions::text(Entry::PortCaption, m_session.settings.language) +
                               QString::number(m_session.link.ports.portNumber));
}

void MainWindow::showGroupWriteWindow()
{
    // Made on first use and kept. The callback lets a group write commit the editors' open edits
    // first.
    if (!m_groupWrite)
        m_groupWrite = new GroupWriteWindow(
            m_session, m_prompts, [this] { commitPendingEdits(); }, this);
    // Ports are refreshed on each showing. raise and activateWindow bring a window that is already
    // shown to the front.
    m_groupWrite->refreshPorts();
    m_groupWrite->show();
    m_groupWrite->raise();
    m_groupWrite->activateWindow();
}

void MainWindow::showLanguageDialog()
{
    LanguageDialog dialog(m_session, this);
    dialog.exec();
    // Applies the language at once if the dialog changed it.
    applyLanguageChangeIfNeeded();
}

void MainWindow::showAbout()
{
    AboutDialog dialog(m_session, m_prompts, this);
    dialog.exec();
}

void MainWindow::applyLanguageChangeIfNeeded()
{
    // Does nothing while the chosen language is the one already applied.
    if (m_session.settings.language == m_session.settings.appliedLanguage)
        return;
    // Recorded as applied before the rest runs, so a second call made while the change is in
    // progress returns at once.
    m_session.settings.appliedLanguage = m_session.settings.language;
    QtTranslations::apply(m_session.settings.language);
    Recaption();
    if (m_groupWrite)
        m_groupWrite->retranslate();
    // Open editors are closed and a new channel window is opened, rather than recaptioning the
    // editors in place.
    CloseAllEditors();
    openChannelWindow();
    Cascade();
}

QAction *MainWindow::action(Entry entry) const
{
    const auto it = m_actions.find(entry);
    // Null for an entry that has no action, such as a menu's own entry.
    return it == m_actions.end() ? nullptr : it->second;
}

QString MainWindow::statusPanelText(int panel) const
{
    // Panels are numbered 1 to 3; 0, 4 or any other number gives an empty string.
    return panel >= 1 && panel <= 3 ? m_statusPanels[panel - 1]->text() : QString();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Checking on activation picks up a language set while this window was not active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        applyLanguageChangeIfNeeded();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Running group writes are asked about first, and a No keeps the window open.
    if (!groupWriteMayStop()) {
        event->ignore();
        return;
    }
    // Leaving for another release: the question has been asked already.
    if (!m_leavingForRelease && !m_documents.confirmClose()) {
        event->ignore();
        return;
    }
    // A minimized window's frame does not show its normal place, so its geometry is not stored.
    if (!isMinimized())
        saveGeometryToSettings();
    stopTonePlayback();
    if (m_groupWrite && m_groupWrite->groupWrite())
        m_groupWrite->groupWrite()->stop();
    // The program ends with its main window: no window of it stays behind.
    for (QWidget *window : findChildren<QWidget *>()) {
        if (window->isWindow() && window->isVisible())
            window->close();
    }
    event->accept();
}

bool MainWindow::groupWriteMayStop()
{
    // With no group write window made yet, nothing is running and nothing is asked.
    const int radios = m_groupWrite ? m_groupWrite->radiosRunning() : 0;
    if (radios == 0)
        return true;
    const UiText text =
        radios == 1 ? QJ_TR("MainWindow", "A write to 1 radio is running. Stop it and quit?")
                    : QJ_TR("MainWindow", "A write to %1 radios is running. Stop it and quit?");
    const Prompt question{text.text(m_session.settings.language).arg(radios),
                          PromptButtons::YesNo,
                          PromptIcon::Exclamation,
                          {}};
    return m_prompts.ask(question) == PromptAnswer::Yes;
}

void MainWindow::restoreGeometryFromSettings()
{
    QSettings settings;
    settings.beginGroup(u"Settings"_s);
    // Wide or second screens put the window beyond 16-bit twips (32767 twips
    // is about 2184 pixels); a value past a million twips is no window's.
    const auto twips = [&settings](const QString &key, int fallback) {
        constexpr qint64 kMostTwips = 1'000'000;
        bool ok = false;
        // The stored text is trimmed and read as a 64-bit number. Example: " 20000 " gives 20000,
        // while 2000000 or text that is not a number gives the fallback.
        const qint64 value = settings.value(key).toString().trimmed().toLongLong(&ok);
        return ok && value >= -kMostTwips && value <= kMostTwips ? int(value) : fallback;
    };
    const int left = Twips::toPixelsX(twips(u"MainLeft"_s, 100), *this);
    const int top = Twips::toPixelsY(twips(u"MainTop"_s, 100), *this);
    const int width = Twips::toPixelsX(twips(u"MainWidth"_s, 14500), *this);
    const int height = Twips::toPixelsY(twips(u"MainHeight"_s, 10500), *this);
    move(left, top);
    // Never smaller than 320 by 240 pixels, whatever was stored.
    resize(std::max(width, 320), std::max(height, 240));
}

void MainWindow::saveGeometryToSettings()
{
    QSettings settings;
    settings.beginGroup(u"Settings"_s);
    // Left and top come from the outer frame, and width and height from the client area, matching
    // what move and resize take on restore. Values are stored in twips as decimal text.
    const QRect frame = frameGeometry();
    settings.setValue(u"MainLeft"_s, QString::number(Twips::fromPixelsX(frame.left(), *this)));
    settings.setValue(u"MainTop"_s, QString::number(Twips::fromPixelsY(frame.top(), *this)));
    settings.setValue(u"MainWidth"_s, QString::number(Twips::fromPixelsX(width(), *this)));
    settings.setValue(u"MainHeight"_s, QString::number(Twips::fromPixelsY(height(), *this)));
}

void MainWindow::openBackup()
{
    // The dialog is non-modal: open() returns at once, and the dialog deletes itself when closed.
    auto *dialog = new BackupDialog(m_safety.store().list(), m_session.settings.language, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QString path = dialog->chosenPath();
        // An empty choice or a declined unsaved-changes question leaves the document as it is.
        if (path.isEmpty() || !m_documents.confirmClose())
            return;
        // Playback stops before the backup replaces the data.
        stopTonePlayback();
        m_safety.openBackup(path);
    });
    dialog->open();
}

void MainWindow::compareWith()
{
    const auto comparison = m_safety.compareWith();
    // Nothing happens when no comparison was chosen.
    if (!comparison)
        return;
    // An existing compare window is reused. It is a separate top-level window deleted on close, so
    // the next comparison after a close makes a new one.
    auto *window = findChild<CompareWindow *>();
    if (!window) {
        window = new CompareWindow(m_session.document, this);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->compareWith(comparison->other, comparison->otherFile, m_session.settings.language);
    window->show();
    window->raise();
}
