/*
 * Builds the detail group box: one label and one selector per ChannelDetails field, stacked at
 * fixed twips positions. Changing a selector emits selectorChanged with its field and the new
 * position. setLanguage fills each list with its entries and must run before showEntry, which
 * picks the entry at the channel's stored value and enables BUSY and HI-CUT by the Public rule.
 * placeLabels sets each label just left of its selector.
 */
#include "editors/channels/channeldetailpanel.h"

#include "data/channelentry.h"
#include "editors/channels/listselector.h"
#include "editors/features/twipslayout.h"
#include "support/listtext.h"

#include <QComboBox>
#include <QLabel>

using ChannelDetails::Field;

namespace {
// Selector column of the panel, in twips; one row every 360 twips from 480.
constexpr int kSelectorLeft = 1440;
constexpr int kSelectorWidth = 2055;
constexpr int kSelectorHeight = 345;
constexpr int kFirstTop = 480;
constexpr int kRowStep = 360;

// HiCut leaves the switch by break, so any value outside the four fields also gets the HI-CUT
// name.
const char *objectNameOf(Field field)
{
    switch (field) {
    case Field::Rep:
        return "repSelector";
    case Field::Public:
        return "publicSelector";
    case Field::Busy:
        return "busySelector";
    case Field::HiCut:
        break;
    }
    return "hiCutSelector";
}
} // namespace

ChannelDetailPanel::ChannelDetailPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("detailPanel"));
    // The rows sit at 480, 840, 1200 and 1560 twips, in kFields order.
    int top = kFirstTop;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Field field = ChannelDetails::kFields[i];
        Row &r = m_rows[i];
        r.label = new QLabel(this);
        r.selector = new QComboBox(this);
        r.selector->setObjectName(QString::fromLatin1(objectNameOf(field)));
        TwipsLayout::place(*r.selector, kSelectorLeft, top, kSelectorWidth, kSelectorHeight);
        connect(r.selector, &QComboBox::currentIndexChanged, this,
                [this, field](int position) { Q_EMIT selectorChanged(field, position); });
        top += kRowStep;
    }
}

const ChannelDetailPanel::Row &ChannelDetailPanel::row(Field field) const
{
    // Indexing by the enum's value matches the constructor's order only because kFields lists the
    // fields in enum order.
    return m_rows[std::size_t(field)];
}

QComboBox *ChannelDetailPanel::selector(Field field) const
{
    return row(field).selector;
}

void ChannelDetailPanel::setLanguage(Language language)
{
    for (Field field : ChannelDetails::kFields) {
        row(field).label->setText(ChannelDetails::label(field, language));
        ListSelector::refill(*row(field).selector, ChannelDetails::entries(field, language));
    }
}

void ChannelDetailPanel::placeLabels()
{
    for (const Row &r : m_rows)
        TwipsLayout::placeLeftOf(*r.label, *r.selector);
}

void ChannelDetailPanel::showEntry(const ChannelEntry &entry, Language language)
{
    setTitle(ChannelDetails::caption(entry.Number, language));
    for (Field field : ChannelDetails::kFields) {
        QComboBox &list = *row(field).selector;
        ListSelector::selectText(list, ListText::ListTextAt(ListSelector::entries(list),
                                                            ChannelDetails::value(entry, field)));
        // Runs once Public's entry has been selected; an unmatched value leaves index -1, which
        // keeps BUSY and HI-CUT enabled.
        if (field == Field::Public)
            applyPublicRule(list.currentIndex());
    }
}

void ChannelDetailPanel::applyPublicRule(int publicPosition)
{
    // Position 0 (OFF) or -1 enables both rows; position 1 (ON) disables them.
    const bool own = ChannelDetails::ownBusyHiCut(publicPosition);
    for (Field field : {Field::Busy, Field::HiCut}) {
        row(field).label->setEnabled(own);
        row(field).selector->setEnabled(own);
    }
}
