/*
 * Builds one label and one combo box for each ChannelDetails field, stacked in a fixed twips
 * column, and reports every change as selectorChanged(field, position). The constructor fills
 * m_rows[i] for kFields[i], while row(field) reads m_rows[field's value], so kFields must list the
 * fields in their numeric order. The caller first sets the language, which fills the lists, then
 * places the labels once their captions exist. It then calls showEntry for each channel, and
 * showEntry also applies the Public and tone rules that grey rows out.
 */
#include "gui/editors/channeldetailpanel.h"

#include "core/data/channelentry.h"
#include "gui/common/listselector.h"
#include "gui/common/twipslayout.h"

#include <QComboBox>
#include <QLabel>

using ChannelDetails::Field;

namespace {
// Selector column of the panel, in twips; one row every 360 twips from 480.
constexpr int kSelectorLeft = 1440;
constexpr int kSelectorWidth = 2055;
constexpr int kSelectorHeight = 345;
// Rows are evenly spaced; for example, the fifth row's top is 480 + 4 × 360 = 1920 twips.
constexpr int kFirstTop = 480;
constexpr int kRowStep = 360;

// Power and any value outside the listed cases both fall through to the name after the switch.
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
        return "hiCutSelector";
    case Field::Cdt:
        return "toneTypeSelector";
    case Field::CtcIndex:
        return "ctcssSelector";
    case Field::DcsIndex:
        return "dcsSelector";
    case Field::Roger:
        return "rogerSelector";
    case Field::Power:
        break;
    }
    return "powerSelector";
}
} // namespace

ChannelDetailPanel::ChannelDetailPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("detailPanel"));
    int top = kFirstTop;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Field field = ChannelDetails::kFields[i];
        Row &r = m_rows[i];
        r.label = new QLabel(this);
        r.selector = new QComboBox(this);
        r.selector->setObjectName(QString::fromLatin1(objectNameOf(field)));
        // The label's name is derived from the selector's; for example, "repSelector" gives
        // "repLabel".
        r.label->setObjectName(
            r.selector->objectName().replace(QLatin1String("Selector"), QLatin1String("Label")));
        // The tone lists are long: a short pop-up that scrolls.
        r.selector->setMaxVisibleItems(12);
        TwipsLayout::place(*r.selector, kSelectorLeft, top, kSelectorWidth, kSelectorHeight);
        // field is captured by value, so each row's connections report their own field.
        const auto report = [this, field](int position) {
            Q_EMIT selectorChanged(field, position);
        };
        connect(r.selector, &QComboBox::currentIndexChanged, this, report);
        // Picking the entry already shown stores it too: a stored value the
        // list lacks shows as the first entry and is replaced only by a pick.
        connect(r.selector, &QComboBox::activated, this, report);
        top += kRowStep;
    }
}

const ChannelDetailPanel::Row &ChannelDetailPanel::row(Field field) const
{
    // There is no bounds check: field must be below kFields.size().
    return m_rows[std::size_t(field)];
}

QComboBox *ChannelDetailPanel::selector(Field field) const
{
    return row(field).selector;
}

void ChannelDetailPanel::setLanguage(Language language, const RadioSettings &settings)
{
    for (Field field : ChannelDetails::kFields) {
        row(field).label->setText(ChannelDetails::label(field, language));
        // Each list is refilled for the language and the current settings, so a language switch
        // rebuilds every entry text.
        ListSelector::refill(*row(field).selector,
                             ChannelDetails::entries(field, settings, language));
    }
}

void ChannelDetailPanel::refillRoger(Language language, const RadioSettings &settings)
{
    const QStringList entries = ChannelDetails::rogerEntries(settings, language);
    QComboBox &list = *row(Field::Roger).selector;
    // The lists are compared before refilling, so an unchanged roger list is not rebuilt.
    if (ListSelector::listedEntries(list) != entries)
        ListSelector::refill(list, entries);
}

void ChannelDetailPanel::placeLabels()
{
    for (const Row &r : m_rows)
        TwipsLayout::placeLeftOf(*r.label, *r.selector);
}

void ChannelDetailPanel::showEntry(const ChannelEntry &entry, const RadioSettings &settings,
                                   Language language)
{
    setTitle(ChannelDetails::caption(entry.Number, language));
    // The roger list is refreshed before values are shown, so the stored roger value is looked up
    // in the current tone sets.
    refillRoger(language, settings);
    for (Field field : ChannelDetails::kFields) {
        QComboBox &list = *row(field).selector;
        const qint16 stored = ChannelDetails::value(entry, field);
        // shownPosition maps the stored value to its list position; showStored receives both, so
        // it has the raw value when the position does not match it.
        const int position = ChannelDetails::shownPosition(field, stored, settings);
        ListSelector::showStored(list, position, stored);
        // Each rule runs right after its own field is shown, using the position as displayed
        // rather than the raw stored value.
        if (field == Field::Public)
            applyPublicRule(position);
        else if (field == Field::Cdt)
            applyToneRule(position);
    }
}

void ChannelDetailPanel::applyPublicRule(int publicPosition)
{
    // BUSY and HI-CUT are enabled or disabled together, label and selector alike.
    const bool own = ChannelDetails::ownBusyHiCut(publicPosition);
    for (Field field : {Field::Busy, Field::HiCut}) {
        row(field).label->setEnabled(own);
        row(field).selector->setEnabled(own);
    }
}

void ChannelDetailPanel::applyToneRule(int cdtPosition)
{
    for (Field field : {Field::CtcIndex, Field::DcsIndex}) {
        const bool open = ChannelDetails::toneRowEnabled(field, cdtPosition);
        row(field).label->setEnabled(open);
        row(field).selector->setEnabled(open);
    }
}
