#include "gui/shell/mainwindow.h"

#include "core/i18n/messagetable.h"
#include "core/i18n/qttranslations.h"
#include "core/radio/linkengine.h"
#include "core/radio/memoryimage.h"
#include "core/radio/radiolink.h"
#include "core/safety/transfercommands.h"
#include "core/safety/transfersafety.h"
#include "core/session/workspace.h"
#include "core/support/logging.h"
#include "core/support/numbertext.h"
#include "gui/common/editorhooks.h"
#include "gui/common/toneplaybackservice.h"
#include "gui/common/twips.h"
#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/backupdialog.h"
#include "gui/dialogs/comparewindow.h"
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

const QString MainWindow::kChannelWindow = u"channelWindow"_s;
const QString MainWindow::kChannelList = u"channelListWindow"_s;
const QString MainWindow::kOptionFeatures = u"optionFeaturesWindow"_s;
const QString MainWindow::kWeatherChannels = u"weatherChannelWindow"_s;
const QString MainWindow::kToneDesigner = u"toneDesignerWindow"_s;

namespace {

constexpr int kTreeKeyRole = Qt::UserRole;
constexpr int kMinimumPanelTwips = 300;

// Tool bar buttons in order; an empty key is a separator.
struct ToolButtonSpec
{
    QString key;
    Entry tip;
    QStyle::StandardPixmap icon; // when the program's own picture is missing
    const char *picture;         // PIC/tb_<picture>.png, drawn when the program is built
};

const std::vector<ToolButtonSpec> &toolButtons()
{
    static const std::vector<ToolButtonSpec> buttons{
        {u"新建"_s, Entry::New, QStyle::SP_FileIcon, "new"},
        {u"打开"_s, Entry::Open, QStyle::SP_DialogOpenButton, "open"},
        {u"保存"_s, Entry::Save, QStyle::SP_DialogSaveButton, "save"},
        {{}, Entry::New, QStyle::SP_CustomBase, nullptr},
        {u"打印"_s, Entry::PrintPreview, QStyle::SP_FileDialogDetailedView, "print"},
        {{}, Entry::New, QStyle::SP_CustomBase, nullptr},
        {u"ReadRadio"_s, Entry::ReadFromRadio, QStyle::SP_ArrowDown, "read"},
        {u"CommSet"_s, Entry::CommunicationPort, QStyle::SP_ComputerIcon, "port"},
        {u"WriteRadio"_s, Entry::WriteToRadio, QStyle::SP_ArrowUp, "write"},
        {{}, Entry::New, QStyle::SP_CustomBase, nullptr},
        {u"MWriteRadio"_s, Entry::WriteToRadio, QStyle::SP_ArrowUp, "write"},
        {{}, Entry::New, QStyle::SP_CustomBase, nullptr},
        {u"About"_s, Entry::About, QStyle::SP_MessageBoxInformation, "about"},
    };
    return buttons;
}

QString withoutMnemonic(QString text)
{
    // "&New" and "新建(&N)" both become plain text for a tool tip; so does
    // "Print Pre&view...".
    const qsizetype marker = text.indexOf(u"(&"_s);
    if (marker >= 0 && text.mid(marker + 3, 1) == u")"_s)
        text.remove(marker, 4);
    if (text.endsWith(u"..."_s))
        text.chop(3);
    return text.remove(u'&');
}

} // namespace

MainWindow::MainWindow(Workspace &workspace, PromptService &prompts, QWidget *parent)
    : QMainWindow(parent), m_ws(workspace), m_prompts(prompts),
      m_documents(workspace, prompts, *this), m_safety(workspace, prompts, *this),
      m_channelCsv(workspace, prompts, *this)
{
    setObjectName(u"frmMain"_s);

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

    // The serial port, its reply timer and the write deferral timer live as
    // long as the window.
    m_link = new RadioLink(m_ws, m_prompts, this);
    // Connected before the transfer commands, so a read is backed up before it
    // is applied.
    connect(&m_link->engine(), &LinkEngine::readCompleted, this,
            [this] { backUpTransfer(int(BackupStore::Kind::Read)); });
    connect(&m_link->engine(), &LinkEngine::transferEnded, this,
            [this](TransferKind kind, bool success) {
                if (m_verifying) {
                    m_readBackSucceeded = success;
                    return;
                }
                if (kind == TransferKind::Write)
                    m_writeSucceeded = success;
                if (kind == TransferKind::Write && success)
                    backUpTransfer(int(BackupStore::Kind::Write));
            });
    m_transfers =
        new TransferCommands(m_ws, m_ws.Document, m_prompts, m_link->engine(), *this, this);
    installReleaseHooks();
    m_reports = std::make_unique<ReportCommands>(m_ws, m_prompts, *this);

    buildMenus();
    buildToolBar();
    buildStatusBar();
    registerEditors(*this, m_ws, m_prompts);

    restoreGeometryFromSettings();
    QtTranslations::apply(m_ws.LanguageIndex);
    // Writing to a group of radios is not offered.
    m_toolButtons.at(u"MWriteRadio"_s)->setVisible(m_ws.BatchWriteVisible);
    CaptionWindow();
    buildTree();
    connect(&m_ws, &Workspace::titleChanged, this, [this] {
        setWindowTitle(m_ws.mainTitle());
        m_statusPanels[1]->setText(m_ws.ModelName + u'[' + m_ws.BandText + u']');
    });
    // The window opens on the default data; there is nothing to undo yet.
    m_documents.LoadNewDocument(DefaultData::Recording::NewHistory);
    connect(&m_ws.Document, &ConfigurationDocument::historyChanged, this,
            &MainWindow::showUndoState);
    showUndoState();
}

MainWindow::~MainWindow()
{
    VersionManager::Hooks &hooks = m_ws.Versions.hooks();
    hooks.confirmLeave = std::move(m_previousLeaveHooks.confirmLeave);
    hooks.exitProcess = std::move(m_previousLeaveHooks.exitProcess);
}

void MainWindow::installReleaseHooks()
{
    // Another release takes over only after the unsaved-changes question, never
    // during a transfer, and this program then ends as if closed by the user.
    VersionManager::Hooks &hooks = m_ws.Versions.hooks();
    m_previousLeaveHooks.confirmLeave = hooks.confirmLeave;
    m_previousLeaveHooks.exitProcess = hooks.exitProcess;
    hooks.confirmLeave = [this] {
        if (m_ws.Transfer != TransferKind::Idle)
            return false;
        return m_documents.confirmLeave();
    };
    hooks.exitProcess = [this] {
        m_leavingForRelease = true;
        QTimer::singleShot(0, this, &QWidget::close);
    };
}

void MainWindow::buildMenus()
{
    const auto add = [this](QMenu *menu, Entry entry, auto slot) {
        QAction *action = menu->addAction(QString());
        connect(action, &QAction::triggered, this, slot);
        m_actions[entry] = action;
        return action;
    };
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
    add(file, Entry::Save, [this] { m_documents.fileSave(); });
    add(file, Entry::SaveAs, [this] { m_documents.fileSaveAs(); });
    file->addSeparator();
    add(file, Entry::OpenBackup, &MainWindow::openBackup);
    add(file, Entry::CompareWith, &MainWindow::compareWith);
    file->addSeparator();
    add(file, Entry::ImportChannels, [this] { m_channelCsv.importChannels(); });
    add(file, Entry::ExportChannels, [this] { m_channelCsv.exportChannels(); });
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
    add(file, Entry::Exit, &QWidget::close);

    QMenu *edit = menu(Entry::EditMenu);
    // An edit still open in a window becomes a step first, so Undo takes it back.
    add(edit, Entry::Undo, [this] {
        commitPendingEdits();
        m_ws.Document.undo();
    })->setShortcuts(QKeySequence::Undo);
    add(edit, Entry::Redo, [this] {
        commitPendingEdits();
        m_ws.Document.redo();
    })->setShortcuts({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)});
    edit->addSeparator();
    add(edit, Entry::ChannelInformation, [this] { OpenOrFocusChild(kChannelWindow); });
    add(edit, Entry::ChannelList, [this] { OpenOrFocusChild(kChannelList); });
    edit->addSeparator();
    add(edit, Entry::OptionFeatures, [this] { OpenOrFocusChild(kOptionFeatures); });
    add(edit, Entry::RogerBeep, [this] { OpenOrFocusChild(kToneDesigner); });
    // Never shown: the radio's image carries no weather channels, so editing
    // them would mislead.
    add(edit, Entry::WeatherChannel, [this] {
        OpenOrFocusChild(kWeatherChannels);
    })->setVisible(false);

    QMenu *program = menu(Entry::ProgramMenu);
    add(program, Entry::ReadFromRadio, [this] { m_transfers->readFromRadio(); });
    add(program, Entry::WriteToRadio, [this] { m_transfers->writeToRadio(); });
    program->addSeparator();
    QAction *verify = add(program, Entry::VerifyAfterWrite, [this](bool on) {
        m_ws.writeSetting(u"VerifyAfterWrite"_s, on ? u"1"_s : u"0"_s);
    });
    verify->setCheckable(true);
    verify->setChecked(m_ws.readSetting(u"VerifyAfterWrite"_s) != u"0"_s);

    QMenu *setup = menu(Entry::SetupMenu);
    add(setup, Entry::CommunicationPort, &MainWindow::showPortDialog);
    add(setup, Entry::LanguageSetup, &MainWindow::showLanguageDialog);
    add(setup, Entry::InitialSetting, [this] { m_documents.initialSetting(); });

    QMenu *view = menu(Entry::ViewMenu);
    QAction *treeView = add(view, Entry::TreeView, [this](bool on) { showTreePanel(on); });
    view->addSeparator();
    QAction *toolbar = add(view, Entry::Toolbar, [this](bool on) { m_toolBar->setVisible(on); });
    QAction *status = add(view, Entry::StatusBar, [this](bool on) { statusBar()->setVisible(on); });
    for (QAction *toggle : {treeView, toolbar, status}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }

    QMenu *window = menu(Entry::WindowMenu);
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        // Cascade and Close All stay; the list of open editors follows them.
        const QList<QAction *> actions = window->actions();
        for (qsizetype i = 3; i < actions.size(); ++i)
            window->removeAction(actions[i]);
        const QList<QMdiSubWindow *> subWindows = m_mdi->subWindowList();
        if (!subWindows.isEmpty())
            window->addSeparator();
        for (QMdiSubWindow *sub : subWindows) {
            QAction *item = window->addAction(sub->windowTitle());
            item->setCheckable(true);
            item->setChecked(sub == m_mdi->activeSubWindow());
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
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(u"Toolbar1"_s);
    m_toolBar->setMovable(false);
    for (const ToolButtonSpec &spec : toolButtons()) {
        if (spec.key.isEmpty()) {
            m_toolBar->addSeparator();
            continue;
        }
        const QString picture =
            QDir(m_ws.ProgramFolder)
                .filePath(u"PIC/tb_"_s + QString::fromLatin1(spec.picture) + u".png"_s);
        QAction *button =
            m_toolBar->addAction(QFileInfo::exists(picture) ? QIcon(QPixmap(picture, "PNG"))
                                                            : style()->standardIcon(spec.icon),
                                 QString());
        button->setData(spec.key);
        m_toolButtons[spec.key] = button;
        const QString key = spec.key;
        connect(button, &QAction::triggered, this, [this, key] { dispatchToolButton(key); });
    }
    // The tool bar's own right-click menu can hide it too: the View menu's
    // check mark follows whatever hid or showed it.
    connect(m_toolBar, &QToolBar::visibilityChanged, this,
            [this] { m_actions.at(Entry::Toolbar)->setChecked(!m_toolBar->isHidden()); });
}

void MainWindow::buildTreePanel()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(u"PicTree"_s);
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
    closePanel->setData(u"删除"_s);
    connect(closePanel, &QAction::triggered, this, [this] {
        m_panel->hide();
        m_actions.at(Entry::TreeView)->setChecked(false);
    });
    header->addWidget(panelTools);
    layout->addLayout(header);
    m_tree = new QTreeWidget(m_panel);
    m_tree->setHeaderHidden(true);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        dispatchTreeKey(item->data(0, kTreeKeyRole).toString());
    });
    // The panel cannot be dragged narrower than 300 twips.
    m_panel->setMinimumWidth(Twips::toPixelsX(kMinimumPanelTwips, *this));
    m_panel->resize(Twips::toPixelsX(2800, *this), m_panel->height());
}

void MainWindow::showTreePanel(bool on)
{
    m_panel->setVisible(on);
    // A panel shown again never comes back narrower than its minimum.
    auto *splitter = qobject_cast<QSplitter *>(centralWidget());
    if (!on || !splitter)
        return;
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
    for (int i = 0; i < 3; ++i) {
        m_statusPanels[i] = new QLabel(this);
        m_statusPanels[i]->setObjectName(u"StatusPanel"_s + QString::number(i + 1));
        statusBar()->addPermanentWidget(m_statusPanels[i], i == 0 ? 1 : 0);
    }
}

void MainWindow::buildTree()
{
    m_tree->clear();
    auto *root = new QTreeWidgetItem(m_tree, {u"QJ6150"_s});
    root->setData(0, kTreeKeyRole, u"N0"_s);
    const auto child = [this, root](const QString &key, Entry caption) {
        auto *item = new QTreeWidgetItem(
            root, {withoutMnemonic(MainCaptions::text(caption, m_ws.LanguageIndex))});
        item->setData(0, kTreeKeyRole, key);
    };
    child(u"N1"_s, Entry::ChannelInformation);
    child(u"N14"_s, Entry::ChannelList);
    child(u"N2"_s, Entry::OptionFeatures);
    child(u"N13"_s, Entry::RogerBeep);
    root->setExpanded(true);
}

void MainWindow::CaptionWindow()
{
    const Language language = m_ws.LanguageIndex;
    m_statusPanels[2]->setText(MainCaptions::text(Entry::PortCaption, language) +
                               QString::number(m_ws.Ports.portNumber));
    m_statusPanels[1]->setText(m_ws.ModelName + u'[' + m_ws.BandText + u']');
    applyBackground();
    setWindowTitle(m_ws.mainTitle());
    for (const auto &[entry, menu] : m_menus)
        menu->setTitle(MainCaptions::text(entry, language));
    for (const auto &[entry, action] : m_actions)
        action->setText(MainCaptions::text(entry, language));
    showUndoState();
    for (const ToolButtonSpec &spec : toolButtons()) {
        if (!spec.key.isEmpty())
            m_toolButtons.at(spec.key)->setToolTip(
                withoutMnemonic(MainCaptions::text(spec.tip, language)));
    }
}

void MainWindow::showUndoState()
{
    const Language language = m_ws.LanguageIndex;
    const ConfigurationDocument &document = m_ws.Document;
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

void MainWindow::applyBackground()
{
    const QString path =
        QDir(m_ws.ProgramFolder)
            .filePath(u"PIC/BK_"_s + QString::number(languageSlot(m_ws.LanguageIndex)) + u".jpg"_s);
    // The picture's outermost pixels are left out so the tiles join without
    // seams; the reader decodes only the inner part.
    if (path == m_backgroundPath)
        return; // already showing this picture (or its absence)
    m_backgroundPath = path;
    // Naming the format keeps the reader from trying every image plugin installed.
    QImageReader reader(path, "jpg");
    const QSize size = reader.size();
    QImage tile;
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

QPixmap MainWindow::backgroundTile() const
{
    return m_backgroundTile;
}

void MainWindow::registerEditor(const QString &objectName, EditorFactory factory)
{
    m_factories[objectName] = std::move(factory);
}

QMdiSubWindow *MainWindow::subWindowOf(const QString &objectName) const
{
    const QList<QMdiSubWindow *> subWindows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : subWindows) {
        if (sub->widget() && sub->widget()->objectName() == objectName)
            return sub;
    }
    return nullptr;
}

QWidget *MainWindow::findEditor(const QString &objectName) const
{
    QMdiSubWindow *sub = subWindowOf(objectName);
    return sub ? sub->widget() : nullptr;
}

QList<QWidget *> MainWindow::openEditors() const
{
    QList<QWidget *> editors;
    const QList<QMdiSubWindow *> subWindows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : subWindows) {
        if (sub->widget())
            editors << sub->widget();
    }
    return editors;
}

QWidget *MainWindow::OpenOrFocusChild(const QString &objectName)
{
    if (QMdiSubWindow *sub = subWindowOf(objectName)) {
        if (sub->isMinimized())
            sub->showNormal();
        m_mdi->setActiveSubWindow(sub);
        return sub->widget();
    }
    const auto factory = m_factories.find(objectName);
    if (factory == m_factories.end()) {
        qCWarning(lcApp) << "no editor named" << objectName;
        return nullptr;
    }
    QWidget *editor = factory->second();
    auto *sub = new EditorSubWindow;
    sub->setWidget(editor);
    m_mdi->addSubWindow(sub);
    sub->show();
    Cascade();
    return editor;
}

void MainWindow::openChannelWindow()
{
    OpenOrFocusChild(kChannelWindow);
}

void MainWindow::stopTonePlayback()
{
    if (auto *playback = findChild<TonePlaybackService *>())
        playback->player().stopNow();
}

void MainWindow::CloseAllEditors()
{
    // New, Open and Read come here too: a roger beep never sounds on over them.
    stopTonePlayback();
    const QList<QMdiSubWindow *> subWindows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : subWindows)
        sub->close();
}

void MainWindow::Cascade()
{
    m_mdi->cascadeSubWindows();
}

void MainWindow::commitPendingEdits()
{
    for (QWidget *editor : openEditors()) {
        if (auto *hooks = dynamic_cast<EditorHooks *>(editor))
            hooks->commitPendingEdit();
    }
}

void MainWindow::runProgressWindow(TransferKind kind)
{
    stopTonePlayback();
    const bool verifyNext = kind == TransferKind::Write && verifyAfterWrite();
    // The verification tells how a verified write went, instead of "Write Data Completed.".
    m_link->engine().setQuietCompletion(verifyNext || m_verifying);
    m_writeSucceeded = false;
    {
        ProgressWindow window(m_ws, m_link->engine(), kind, this);
        if (m_verifying)
            window.setCaption(TransferSafety::verifyingText(m_ws.LanguageIndex));
        window.load();
        // A transfer that ended while the window loaded (no port, no answer and
        // Cancel) has closed it already.
        if (!window.closeRequested())
            window.exec();
    }
    m_link->engine().setQuietCompletion(false);
    if (verifyNext && m_writeSucceeded)
        verifyWrite();
}

bool MainWindow::verifyAfterWrite() const
{
    return m_actions.at(Entry::VerifyAfterWrite)->isChecked();
}

void MainWindow::verifyWrite()
{
    LinkEngine &engine = m_link->engine();
    const LinkImage sent = engine.image();
    const Language language = m_ws.LanguageIndex;
    const QString done = MessageTable::completion(int(TransferKind::Write), language);
    m_readBackSucceeded = false;
    engine.setReadBack(true);
    if (engine.BeginTransfer(TransferKind::Read)) {
        MemoryImage::PrepareImage(engine.image());
        m_verifying = true;
        runProgressWindow(TransferKind::Read);
        m_verifying = false;
    }
    engine.setReadBack(false);
    if (!m_readBackSucceeded) {
        m_prompts.ask({done, PromptButtons::Ok, PromptIcon::Exclamation,
                       TransferSafety::verifyReadFailedText(language)});
        return;
    }
    const LinkImage &returned = engine.image();
    const auto differences = TransferSafety::verify(m_ws.Document.data(), sent, returned, language);
    if (differences.empty()) {
        m_prompts.ask({done + u"\r\n"_s + TransferSafety::verifiedText(language),
                       PromptButtons::Ok,
                       PromptIcon::None,
                       {}});
        return;
    }
    backUpTransfer(int(BackupStore::Kind::Verify));
    m_prompts.ask({done + u"\r\n"_s + TransferSafety::mismatchText(language), PromptButtons::Ok,
                   PromptIcon::Exclamation,
                   ConfigurationDiff::lines(differences, language).join(u'\n')});
}

void MainWindow::dispatchToolButton(const QString &key)
{
    if (key == u"新建"_s)
        m_documents.newDocument();
    else if (key == u"打开"_s)
        m_documents.fileOpen();
    else if (key == u"保存"_s)
        m_documents.fileSave();
    else if (key == u"ReadRadio"_s)
        m_transfers->readFromRadio();
    else if (key == u"CommSet"_s)
        showPortDialog();
    else if (key == u"WriteRadio"_s)
        m_transfers->writeToRadio();
    else if (key == u"About"_s)
        showAbout();
    else if (key == u"打印"_s)
        m_actions.at(Entry::PrintPreview)->trigger();
}

void MainWindow::dispatchTreeKey(const QString &key)
{
    if (key == u"N1"_s)
        OpenOrFocusChild(kChannelWindow);
    else if (key == u"N14"_s)
        OpenOrFocusChild(kChannelList);
    else if (key == u"N2"_s)
        OpenOrFocusChild(kOptionFeatures);
    else if (key == u"N12"_s)
        OpenOrFocusChild(kWeatherChannels);
    else if (key == u"N13"_s)
        OpenOrFocusChild(kToneDesigner);
}

void MainWindow::showPortDialog()
{
    PortDialog dialog(m_ws, this);
    dialog.exec();
    // The status bar shows the port the next transfer will use.
    m_statusPanels[2]->setText(MainCaptions::text(Entry::PortCaption, m_ws.LanguageIndex) +
                               QString::number(m_ws.Ports.portNumber));
}

void MainWindow::showLanguageDialog()
{
    LanguageDialog dialog(m_ws, this);
    dialog.exec();
    applyLanguageChangeIfNeeded();
}

void MainWindow::showAbout()
{
    AboutDialog dialog(m_ws, m_prompts, this);
    dialog.exec();
}

void MainWindow::applyLanguageChangeIfNeeded()
{
    if (m_ws.LanguageIndex == m_ws.AppliedLanguageIndex)
        return;
    m_ws.AppliedLanguageIndex = m_ws.LanguageIndex;
    QtTranslations::apply(m_ws.LanguageIndex);
    Recaption();
    CloseAllEditors();
    openChannelWindow();
    Cascade();
}

QAction *MainWindow::action(Entry entry) const
{
    const auto it = m_actions.find(entry);
    return it == m_actions.end() ? nullptr : it->second;
}

QAction *MainWindow::toolButton(const QString &key) const
{
    const auto it = m_toolButtons.find(key);
    return it == m_toolButtons.end() ? nullptr : it->second;
}

QString MainWindow::statusPanelText(int panel) const
{
    return panel >= 1 && panel <= 3 ? m_statusPanels[panel - 1]->text() : QString();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        applyLanguageChangeIfNeeded();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Leaving for another release: the question has been asked already.
    if (!m_leavingForRelease && !m_documents.confirmClose()) {
        event->ignore();
        return;
    }
    if (!isMinimized())
        saveGeometryToSettings();
    stopTonePlayback();
    event->accept();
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
        const qint64 value = settings.value(key).toString().trimmed().toLongLong(&ok);
        return ok && value >= -kMostTwips && value <= kMostTwips ? int(value) : fallback;
    };
    const int left = Twips::toPixelsX(twips(u"MainLeft"_s, 100), *this);
    const int top = Twips::toPixelsY(twips(u"MainTop"_s, 100), *this);
    const int width = Twips::toPixelsX(twips(u"MainWidth"_s, 14500), *this);
    const int height = Twips::toPixelsY(twips(u"MainHeight"_s, 10500), *this);
    move(left, top);
    resize(std::max(width, 320), std::max(height, 240));
}

void MainWindow::saveGeometryToSettings()
{
    QSettings settings;
    settings.beginGroup(u"Settings"_s);
    const QRect frame = frameGeometry();
    settings.setValue(u"MainLeft"_s, QString::number(Twips::fromPixelsX(frame.left(), *this)));
    settings.setValue(u"MainTop"_s, QString::number(Twips::fromPixelsY(frame.top(), *this)));
    settings.setValue(u"MainWidth"_s, QString::number(Twips::fromPixelsX(width(), *this)));
    settings.setValue(u"MainHeight"_s, QString::number(Twips::fromPixelsY(height(), *this)));
}

void MainWindow::backUpTransfer(int kind)
{
    const LinkImage &image = m_link->engine().image();
    const auto failure = m_safety.backUpTransfer(
        BackupStore::Kind(kind), image, TransferSafety::unpacked(m_ws.Document.data(), image));
    if (!failure)
        return;
    qCWarning(lcApp).noquote() << *failure;
    if (!m_backupWarned)
        statusBar()->showMessage(*failure);
    m_backupWarned = true;
}

void MainWindow::openBackup()
{
    auto *dialog = new BackupDialog(m_safety.store().list(), m_ws.LanguageIndex, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QString path = dialog->chosenPath();
        if (path.isEmpty() || !m_documents.confirmClose())
            return;
        stopTonePlayback();
        m_safety.openBackup(path);
    });
    dialog->open();
}

void MainWindow::compareWith()
{
    const auto comparison = m_safety.compareWith();
    if (!comparison)
        return;
    auto *window = findChild<CompareWindow *>(u"FrmCompare"_s);
    if (!window) {
        window = new CompareWindow(this);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showDifferences(comparison->differences, comparison->otherFile, m_ws.LanguageIndex);
    window->show();
    window->raise();
}
