#pragma once

#include "core/data/rogertoneset.h"
#include "gui/common/editorhooks.h"

#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class TonePlayer;
class TonePreviewWidget;
class Session;
struct RadioSettings;

// The eight roger-beep tone sets: one page of lists shows the set of the
// selected tab, a bar chart previews it and Play sounds it. Changes are stored
// at once; a change that leaves a set unusable clears the references to it.
class ToneDesignerWindow : public QWidget, public EditorHooks
{
    Q_OBJECT

public:
    ToneDesignerWindow(Session &workspace, TonePlayer &player, QWidget *parent = nullptr);
    ~ToneDesignerWindow() override;

    QTabBar *tabs() const { return m_tabs; }
    QComboBox *recycleList() const { return m_recycle; }
    QComboBox *interTimeList() const { return m_interTime; }
    // Tones 1..14.
    QComboBox *frequencyList(int tone) const;
    QComboBox *lengthList(int tone) const;
    QLabel *toneLabel(int tone) const;
    QLabel *labelOf(const QComboBox *list) const;
    TonePreviewWidget *preview() const { return m_preview; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *closeButton() const { return m_close; }
    // The last thing the window told besides a pick (references cleared, a
    // silent playback).
    QLabel *noticeLabel() const { return m_notice; }

    // Plays the shown set; returns when it has played or was stopped.
    void play();
    void stop();

    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    QComboBox *addList(QWidget &page, int left, int top, int width);
    void showCaptions();
    void fillLists();
    void showSet();
    void recycleChanged();
    void interTimeChanged();
    void frequencyChanged(int tone);
    void lengthChanged(int tone);
    // Puts a refused pick back without treating that as a pick.
    void restore(QComboBox &list, int entry);
    const RadioSettings &settings() const;
    const RogerToneSet &shownSet() const;
    // Changes the shown tone set as one undo step; the views follow the document.
    void changeShownSet(const std::function<void(RogerToneSet &)> &change);
    void tell(const QString &text);

    Session &m_session;
    TonePlayer &m_player;
    bool m_silenceTold = false; // a silent playback is said once per window
    // While the page shows a set, the lists' change handlers store nothing.
    bool m_showing = true;
    // Set while the window stores an edit of its own.
    bool m_storing = false;
    QTabBar *m_tabs = nullptr;
    QComboBox *m_recycle = nullptr;
    QComboBox *m_interTime = nullptr;
    QLabel *m_recycleLabel = nullptr;
    QLabel *m_interTimeLabel = nullptr;
    std::array<QLabel *, 4> m_headings{};
    std::array<QComboBox *, RogerToneSet::kTones> m_frequency{};
    std::array<QComboBox *, RogerToneSet::kTones> m_length{};
    std::array<QLabel *, RogerToneSet::kTones> m_toneLabels{};
    TonePreviewWidget *m_preview = nullptr;
    QLabel *m_notice = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_close = nullptr;
};
