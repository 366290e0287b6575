#pragma once

#include "core/rules/channels/channeldetails.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
struct ChannelEntry;
struct RadioSettings;

// The detail panel beside the grid: REP, Public, BUSY, HI-CUT, the tone
// squelch, the roger beep and the power of the channel in the grid's current
// row. It shows values and reports choices (a pick of the entry already shown
// too); the channel window decides what is stored.
class ChannelDetailPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChannelDetailPanel(QWidget *parent = nullptr);

    // Labels and lists in the language; the lists are left without a selection.
    void setLanguage(Language language, const RadioSettings &settings);
    // The roger-beep list again, after the usable tone sets changed.
    void refillRoger(Language language, const RadioSettings &settings);
    // Labels right-aligned before their selectors, after the captions are set.
    void placeLabels();

    // Caption and values of the entry; a value outside a list shows its first entry.
    void showEntry(const ChannelEntry &entry, const RadioSettings &settings, Language language);
    // While Public is ON the channel's own BUSY and HI-CUT are greyed out.
    void applyPublicRule(int publicPosition);
    // The CTCSS row is open only for CTCSS, the DCS row only for DCS.
    void applyToneRule(int cdtPosition);

    QComboBox *selector(ChannelDetails::Field field) const;

Q_SIGNALS:
    void selectorChanged(ChannelDetails::Field field, int position);

private:
    struct Row
    {
        QLabel *label = nullptr;
        QComboBox *selector = nullptr;
    };
    const Row &row(ChannelDetails::Field field) const;

    std::array<Row, ChannelDetails::kFields.size()> m_rows;
};
