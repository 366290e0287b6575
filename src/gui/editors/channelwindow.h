#pragma once

#include "core/i18n/uitext.h"
#include "core/rules/channels/channeldetails.h"
#include "gui/common/editorhooks.h"

#include <QPointer>
#include <QWidget>

struct DocumentChange;

class ChannelDetailPanel;
class ChannelGridModel;
class ChannelGridView;
class FrequencyDelegate;
class FrequencyEditor;
class PromptService;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class Session;
struct ChannelEntry;

// The channel window: one group of one band at a time, with the
// band, group and work-group selectors, the group's settings, the channel grid
// with its frequency editor and the detail panel of the grid's current row.
// Every choice and every edit goes straight into the document's configuration.
class ChannelWindow : public QWidget, public EditorHooks
{
    Q_OBJECT

public:
    ChannelWindow(Session &workspace, PromptService &prompts, QWidget *parent = nullptr);
    ~ChannelWindow() override;

    // Stores an edit still open in the grid.
    void commitPendingEdit() override;
    // The tone sets changed: the roger-beep list offers the usable sets again.
    void refillRogerChoices();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    QComboBox *addSelector(QWidget *frame, const char *name, QRect twips);
    QLabel *addLabel(QWidget *frame, QComboBox *selector);
    void placeLabels();

    // Sizes the grid's columns for the window and closes the editor and the panel.
    void resetGrid();
    void showCaptions();
    // Fills the grid with the shown group and makes its current channel's row current.
    void fillGrid();
    // Refreshes grid row `row` of the shown group and the group's settings.
    void refreshRow(int row);
    void showChannel(const ChannelEntry &entry, int row);
    void fillPanel(const ChannelEntry &entry);
    void showDetailsOfCurrentRow();
    // Rebuilds the work-group list from the band's valid groups.
    void fillWorkGroupList();
    // Rebuilds the work-channel list from the group's channels.
    void fillWorkChannelList();
    // Selects the group's work channel in the work-channel list.
    void showWorkChannel();

    void onBandChanged(int position);
    void onGroupChanged(int position);
    void onWorkGroupChanged(int position);
    void onGroupValidChanged(int position);
    void onWorkChannelChanged(int position);
    void onDetailChanged(ChannelDetails::Field field, int position);
    void onGridDoubleClicked();
    // Shows what another view, an undo or a replacement changed.
    void onDocumentChanged(const DocumentChange &change);
    void refreshShownGroup();

    // Opens the frequency editor on the grid's current cell (double-click or Enter).
    void openCellEditor();
    // Stores the text of the editor the grid hands over.
    void storeCellEdit();
    void onEditorEnter();
    // Escape in the cell editor: the edit is dropped, the cell shows what it held.
    void cancelCellEdit();
    void moveToNextRow();
    void dropCellEditor();
    QModelIndex editIndex() const;

    int shownBand() const;
    int shownGroup() const;
    int currentRow() const;
    void setCurrentRow(int row);
    Language language() const;

    Session &m_session;
    PromptService &m_prompts;

    // Cleared while the window fills its own lists: change handlers then store nothing.
    bool m_handlersEnabled = false;
    // Set from the end of loading until the window closes.
    bool m_open = false;
    // Set while the window stores an edit of its own, which it shows itself.
    bool m_storing = false;
    // The cell the editor was opened on; the store uses it, not the current cell.
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_editing = false;
    QPointer<FrequencyEditor> m_editor;
    QString m_openedText; // the editor's text when it opened

    QLabel *m_bandLabel = nullptr;
    QComboBox *m_bandSelector = nullptr;
    QGroupBox *m_bandFrame = nullptr;
    QLabel *m_groupLabel = nullptr;
    QComboBox *m_groupSelector = nullptr;
    QLabel *m_workGroupLabel = nullptr;
    QComboBox *m_workGroupSelector = nullptr;
    QGroupBox *m_groupFrame = nullptr;
    QLabel *m_groupValidLabel = nullptr;
    QComboBox *m_groupValidSelector = nullptr;
    QLabel *m_workChannelLabel = nullptr;
    QComboBox *m_workChannelSelector = nullptr;
    ChannelGridModel *m_model = nullptr;
    ChannelGridView *m_grid = nullptr;
    FrequencyDelegate *m_delegate = nullptr;
    ChannelDetailPanel *m_panel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
