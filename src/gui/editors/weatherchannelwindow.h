#pragma once

#include "gui/common/editorhooks.h"

#include <QWidget>

class NumericEntryBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class Session;
struct RadioSettings;

// The 32 weather channels in a grid, and the current one in a list. A cell is
// edited in a box (frequency) or a list (bandwidth) laid over it; the edit is
// committed by Enter, a pick, a click on the grid, going to the current-channel
// list, closing, or a write to the radio.
class WeatherChannelWindow : public QWidget, public EditorHooks
{
    Q_OBJECT

public:
    // Grid columns; the third is never shown.
    enum Column { NumberColumn = 0, FrequencyColumn = 1, UnusedColumn = 2, BandwidthColumn = 3 };

    explicit WeatherChannelWindow(Session &workspace, QWidget *parent = nullptr);

    QComboBox *currentChannelList() const { return m_current; }
    QLabel *currentChannelLabel() const { return m_currentLabel; }
    QTableWidget *grid() const { return m_grid; }
    NumericEntryBox *frequencyBox() const { return m_frequencyBox; }
    QComboBox *bandwidthList() const { return m_bandwidthList; }
    QPushButton *closeButton() const { return m_close; }
    // The channel (1..32) whose cell is being edited; 0 while none is.
    int editedRow() const { return m_editRow; }

    // Opens the editor over a cell, as a double-click does; the heading and
    // the number column have none.
    void editCell(int channel, int column);
    // Commits the open cell editor, if any, and hides it.
    void commitCellEdit();

    // EditorHooks: a write to the radio takes the open edit along.
    void commitPendingEdit() override { commitCellEdit(); }

    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void showCaptions();
    void drawRow(int channel);
    void rebuildCurrentList();
    void chooseCurrent();
    const RadioSettings &settings() const;
    // Shows what is stored now (after an undo or another view's change).
    void showStored();
    // Set while the window stores an edit of its own.
    bool m_storing = false;

    Session &m_session;
    // False while the window fills itself: the lists' handlers store nothing.
    bool m_loaded = false;
    int m_editRow = 0;
    int m_editColumn = 0;
    QComboBox *m_current = nullptr;
    QLabel *m_currentLabel = nullptr;
    QTableWidget *m_grid = nullptr;
    NumericEntryBox *m_frequencyBox = nullptr;
    QComboBox *m_bandwidthList = nullptr;
    QPushButton *m_close = nullptr;
};
