#pragma once

#include "core/rules/options/entryboxrules.h"
#include "core/rules/options/optioncontrol.h"
#include "gui/common/editorhooks.h"

#include <QWidget>
#include <map>

class NumericEntryBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class Session;
struct RadioSettings;

// The radio-wide options: level displays, beep, ASQ, SWR protection, battery
// limits, MON and TOT, the public channel's switches, VOX, microphone, noise
// reduction and the tuning modes. Every change is stored at once.
class OptionFeaturesWindow : public QWidget, public EditorHooks
{
    Q_OBJECT

public:
    explicit OptionFeaturesWindow(Session &workspace, QWidget *parent = nullptr);

    QComboBox *list(OptionControl control) const;
    QCheckBox *checkBox(OptionControl control) const;
    NumericEntryBox *swrMaxBox() const { return m_swrMax; }
    NumericEntryBox *batteryMinBox() const { return m_batteryMin; }
    NumericEntryBox *batteryMaxBox() const { return m_batteryMax; }
    // The label standing left of a list or entry box.
    QLabel *labelOf(const QWidget *control) const;
    QPushButton *closeButton() const { return m_close; }

    // EditorHooks: commits the entry box being edited; refreshes the public
    // channel's roger list when the tone sets change.
    void commitPendingEdit() override;
    // The tone sets changed: the roger-beep choices are filled again.
    void refillRogerChoices();

    QSize sizeHint() const override;

private:
    void buildControls();
    QComboBox *addList(QWidget &parent, OptionControl control, int left, int top, int width);
    NumericEntryBox *addEntryBox(QWidget &parent, const QString &label, int left, int top);
    void fillLists();
    void showCaptions();
    void loadValues();
    // Stores the value the control's list or check box shows.
    void storeControl(OptionControl control);
    void commitSwrMax();
    void commitBattery(EntryBoxRules::BatteryBox edited);
    const RadioSettings &settings() const;
    // Set while the window stores an edit of its own.
    bool m_storing = false;

    Session &m_session;
    bool m_loaded = false;
    std::map<OptionControl, QComboBox *> m_lists;
    std::map<OptionControl, QCheckBox *> m_checkBoxes;
    std::map<const QWidget *, QLabel *> m_labels;
    QGroupBox *m_publicFrame = nullptr;
    QGroupBox *m_batteryFrame = nullptr;
    NumericEntryBox *m_swrMax = nullptr;
    NumericEntryBox *m_batteryMin = nullptr;
    NumericEntryBox *m_batteryMax = nullptr;
    QPushButton *m_close = nullptr;
};
