/*
 * The option-features editor: it builds its drop-down lists, check boxes and numeric entry boxes
 * at twip positions, fills the lists from the option rules, shows the captions and then shows the
 * document's stored values. Each user change goes into the document through an edit in the options
 * scope. The m_loaded flag stays off while the window fills or shows values, so that change
 * handlers then store nothing. The m_storing flag is on while the window stores one of its own
 * edits, so its own change does not make it reload what it already shows.
 */
#include "gui/editors/optionfeatureswindow.h"

#include "core/i18n/vocabulary.h"
#include "core/rules/options/optionfeaturecaptions.h"
#include "core/rules/options/optionfeaturerules.h"
#include "core/session/session.h"
#include "gui/common/editorframe.h"
#include "gui/common/listselector.h"
#include "gui/common/numericentrybox.h"
#include "gui/common/twips.h"
#include "gui/common/twipslayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The public channel's frame holds four lists; what stands below it in the
// left column, and the window, are that much taller.
constexpr int kPublicExtra = 780;
// The height grows by the public frame's extra space: 6675 + 780 = 7455 twips.
constexpr QSize kClientTwips{8055, 6675 + kPublicExtra};
constexpr int kListWidth = 1815;
constexpr int kEntryWidth = 1215;
constexpr int kLeftColumn = 1440;
constexpr int kRightColumn = 5520;
constexpr int kInFrameColumn = 1320;

} // namespace

// The order matters: controls must exist before they are filled, and m_loaded turns on only after
// the values are shown.
OptionFeaturesWindow::OptionFeaturesWindow(Session &workspace, QWidget *parent)
    : QWidget(parent), m_session(workspace)
{
    setObjectName(u"optionFeaturesWindow"_s);
    buildControls();
    // The loaded flag is still false: filling and showing the values store nothing.
    fillLists();
    showCaptions();
    loadValues();
    m_loaded = true;
    resize(sizeHint());
    connect(&m_session.document, &ConfigurationDocument::changed, this,
            [this](const DocumentChange &change) {
                using Scope = DocumentChange::Scope;
                // A change to the tone sets only affects the roger list, so only that list is
                // rebuilt.
                if (change.scope == Scope::Tones) {
                    refillRogerChoices();
                } else if (change.scope == Scope::Everything ||
                           (change.scope == Scope::Options && !m_storing)) {
                    // Showing the values stores nothing while the loaded flag is off.
                    m_loaded = false;
                    fillLists();
                    loadValues();
                    m_loaded = true;
                }
            });
}

// Each axis is converted separately from the twip client size into pixels for this widget.
QSize OptionFeaturesWindow::sizeHint() const
{
    return {Twips::toPixelsX(kClientTwips.width(), *this),
            Twips::toPixelsY(kClientTwips.height(), *this)};
}

const RadioSettings &OptionFeaturesWindow::settings() const
{
    return m_session.document.data().settings;
}

void OptionFeaturesWindow::buildControls()
{
    addList(*this, OptionControl::Mon, kLeftColumn, 240, kListWidth);
    addList(*this, OptionControl::Tot, kLeftColumn, 660, kListWidth);

    m_publicFrame = new QGroupBox(this);
    // The frame is 1110 + 780 = 1890 twips tall, and its four lists sit 390 twips apart, at 330 to
    // 1500.
    TwipsLayout::place(*m_publicFrame, 120, 1080, 3375, 1110 + kPublicExtra);
    addList(*m_publicFrame, OptionControl::PublicBusy, kInFrameColumn, 330, kListWidth);
    addList(*m_publicFrame, OptionControl::PublicHiCut, kInFrameColumn, 720, kListWidth);
    addList(*m_publicFrame, OptionControl::PublicRoger, kInFrameColumn, 1110, kListWidth);
    addList(*m_publicFrame, OptionControl::PublicPower, kInFrameColumn, 1500, kListWidth);

    m_batteryFrame = new QGroupBox(this);
    // The battery frame starts below the taller public frame, at 2280 + 780 = 3060.
    TwipsLayout::place(*m_batteryFrame, 120, 2280 + kPublicExtra, 3375, 1110);
    m_batteryMin =
        addEntryBox(*m_batteryFrame, QString::fromLatin1(OptionFeatureCaptions::kBatteryMinLabel),
                    kInFrameColumn, 330);
    m_batteryMax =
        addEntryBox(*m_batteryFrame, QString::fromLatin1(OptionFeatureCaptions::kBatteryMaxLabel),
                    kInFrameColumn, 720);

    // The five lists start at 3510 + 780 = 4290 and are 420 apart, so the last one sits at 5970,
    // just above the close button at 6780.
    int top = 3510 + kPublicExtra;
    for (OptionControl control :
         {OptionControl::VoxLevel, OptionControl::VoxTime, OptionControl::MicType,
          OptionControl::RxNrBypass, OptionControl::TxNrBypass}) {
        addList(*this, control, kLeftColumn, top, kListWidth);
        top += 420;
    }

    // The check boxes fill the right column from the top in 360-twip steps, in the order that
    // checkBoxes() gives them.
    top = 240;
    for (OptionControl control : OptionFeatureRules::checkBoxes()) {
        auto *box = new QCheckBox(this);
        TwipsLayout::place(*box, 4320, top, 3500);
        m_checkBoxes[control] = box;
        connect(box, &QCheckBox::toggled, this, [this, control] {
            if (m_loaded)
                storeControl(control);
        });
        top += 360;
    }
    m_swrMax = addEntryBox(*this, QString::fromLatin1(OptionFeatureCaptions::kSwrMaxLabel),
                           kRightColumn, 2880);
    addList(*this, OptionControl::FinMode, kRightColumn, 3360, kListWidth);
    addList(*this, OptionControl::CoarseMode, kRightColumn, 3780, kListWidth);

    // The entry boxes store only when they lose the focus; commitPendingEdit handles the one that
    // still has it.
    connect(m_swrMax, &NumericEntryBox::focusLost, this, &OptionFeaturesWindow::commitSwrMax);
    connect(m_batteryMin, &NumericEntryBox::focusLost, this,
            [this] { commitBattery(EntryBoxRules::BatteryBox::Lower); });
    connect(m_batteryMax, &NumericEntryBox::focusLost, this,
            [this] { commitBattery(EntryBoxRules::BatteryBox::Upper); });

    m_close = new QPushButton(this);
    TwipsLayout::place(*m_close, 3360, 6000 + kPublicExtra, 1335, 420);
    connect(m_close, &QPushButton::clicked, this, [this] { EditorFrame::close(*this); });
}

QComboBox *OptionFeaturesWindow::addList(QWidget &parent, OptionControl control, int left, int top,
                                         int width)
{
    auto *list = new QComboBox(&parent);
    list->setEditable(false);
    TwipsLayout::place(*list, left, top, width);
    m_lists[control] = list;
    // Labels are keyed by the widget they describe, and showCaptions places them once their text
    // is set.
    m_labels[list] = new QLabel(&parent);
    // A pick stores even when it shows the entry already shown (a stored value
    // without an entry of its own is replaced only then).
    const auto store = [this, control] {
        if (m_loaded)
            storeControl(control);
    };
    // A pick of a different entry fires both signals, so storeControl runs twice with the same
    // value.
    connect(list, &QComboBox::currentIndexChanged, this, store);
    connect(list, &QComboBox::activated, this, store);
    return list;
}

NumericEntryBox *OptionFeaturesWindow::addEntryBox(QWidget &parent, const QString &label, int left,
                                                   int top)
{
    auto *box = new NumericEntryBox(&parent);
    TwipsLayout::place(*box, left, top, kEntryWidth);
    m_labels[box] = new QLabel(label, &parent);
    return box;
}

void OptionFeaturesWindow::fillLists()
{
    // Clearing and refilling fires currentIndexChanged, so every caller keeps m_loaded off around
    // this loop.
    for (const auto &[control, list] : m_lists) {
        list->clear();
        list->addItems(
            OptionFeatureRules::listEntries(control, m_session.settings.language, settings()));
    }
}

void OptionFeaturesWindow::showCaptions()
{
    setWindowTitle(m_session.settings.text(OptionFeatureCaptions::title()));
    for (const auto &[control, box] : m_checkBoxes)
        box->setText(m_session.settings.text(OptionFeatureCaptions::caption(control)));
    for (const auto &[control, list] : m_lists)
        m_labels.at(list)->setText(
            m_session.settings.text(OptionFeatureCaptions::caption(control)));
    m_publicFrame->setTitle(m_session.settings.text(OptionFeatureCaptions::publicFrame()));
    m_batteryFrame->setTitle(m_session.settings.text(OptionFeatureCaptions::batteryFrame()));
    m_close->setText(m_session.settings.text(Vocabulary::closeCaption()));
    // This runs after all the texts are set, so each label is placed beside its control with its
    // final caption.
    for (const auto &[control, label] : m_labels)
        TwipsLayout::placeLeftOf(*label, *control);
}

void OptionFeaturesWindow::loadValues()
{
    const RadioSettings &s = settings();
    // A value that storedValue does not return is treated as 0.
    for (const auto &[control, box] : m_checkBoxes)
        box->setChecked(OptionFeatureRules::shownChecked(
            control, OptionFeatureRules::storedValue(s, int(control)).value_or(0)));
    for (const auto &[control, list] : m_lists) {
        const qint16 stored = OptionFeatureRules::storedValue(s, int(control)).value_or(0);
        const auto count = int(ListSelector::listedEntries(*list).size());
        // Along with the index for the list's current entry count, showStored receives the raw
        // stored value.
        ListSelector::showStored(*list, OptionFeatureRules::listIndexFor(control, stored, count, s),
                                 stored);
    }
    // The three entry boxes show their stored words as tenths text.
    m_swrMax->setText(EntryBoxRules::tenthsText(s.OptionFeatures[OptionWord::SwrMax]));
    m_batteryMin->setText(EntryBoxRules::tenthsText(s.OptionFeatures[OptionWord::BatteryMin]));
    m_batteryMax->setText(EntryBoxRules::tenthsText(s.OptionFeatures[OptionWord::BatteryMax]));
}

// These lookups return nullptr for a control that has no widget of that kind, and storeControl
// relies on that.
QComboBox *OptionFeaturesWindow::list(OptionControl control) const
{
    const auto it = m_lists.find(control);
    return it == m_lists.end() ? nullptr : it->second;
}

QCheckBox *OptionFeaturesWindow::checkBox(OptionControl control) const
{
    const auto it = m_checkBoxes.find(control);
    return it == m_checkBoxes.end() ? nullptr : it->second;
}

QLabel *OptionFeaturesWindow::labelOf(const QWidget *control) const
{
    const auto it = m_labels.find(control);
    return it == m_labels.end() ? nullptr : it->second;
}

void OptionFeaturesWindow::storeControl(OptionControl control)
{
    int value = 0;
    // A list takes precedence over a check box; a control that has neither stores nothing.
    if (QComboBox *shown = list(control)) {
        // The entry that shows a value the list lacks stores nothing.
        if (ListSelector::showsUnlisted(*shown))
            return;
        value = OptionFeatureRules::listValueAt(control, shown->currentIndex(), settings());
    } else if (QCheckBox *box = checkBox(control))
        value = box->isChecked() ? 1 : 0;
    else
        return;
    // A negative value from listValueAt means the entry has no value to store.
    if (value < 0)
        return;
    // The rollback holds m_storing on until the function returns, which covers the whole life of
    // the edit object.
    const QScopedValueRollback storing(m_storing, true);
    auto edit =
        m_session.document.edit(OptionFeatureCaptions::caption(control), DocumentChange::options());
    OptionFeatureRules::store(edit.config().settings, int(control), value);
}

void OptionFeaturesWindow::commitSwrMax()
{
    // The typed text is normalised by the rule and shown in that form before the value is stored.
    const EntryBoxRules::SwrEntry entry = EntryBoxRules::commitSwrMax(m_swrMax->text());
    m_swrMax->setText(entry.text);
    const QScopedValueRollback storing(m_storing, true);
    auto edit = m_session.document.edit(QJ_TR("OptionFeaturesWindow", "SWR Max"),
                                        DocumentChange::options());
    edit.config().settings.OptionFeatures[OptionWord::SwrMax] = entry.SwrMax;
}

void OptionFeaturesWindow::commitBattery(EntryBoxRules::BatteryBox edited)
{
    // The rule sees both texts and which box was edited, so it may change either one; both boxes
    // are rewritten from its result.
    const EntryBoxRules::BatteryEntries entries =
        EntryBoxRules::commitBattery(edited, m_batteryMin->text(), m_batteryMax->text());
    m_batteryMin->setText(entries.lower);
    m_batteryMax->setText(entries.upper);
    const QScopedValueRollback storing(m_storing, true);
    auto edit =
        m_session.document.edit(OptionFeatureCaptions::batteryFrame(), DocumentChange::options());
    edit.config().settings.OptionFeatures[OptionWord::BatteryMin] = entries.BatteryMin;
    edit.config().settings.OptionFeatures[OptionWord::BatteryMax] = entries.BatteryMax;
}

void OptionFeaturesWindow::commitPendingEdit()
{
    // Only an entry box that has the focus can hold text that is not yet stored; the lists and
    // check boxes store as soon as they change.
    const QWidget *active = focusWidget();
    if (active == m_swrMax)
        commitSwrMax();
    else if (active == m_batteryMin)
        commitBattery(EntryBoxRules::BatteryBox::Lower);
    else if (active == m_batteryMax)
        commitBattery(EntryBoxRules::BatteryBox::Upper);
}

void OptionFeaturesWindow::refillRogerChoices()
{
    // The public channel's roger list offers the usable sets; a stored set
    // that is not one of them shows in brackets.
    QComboBox *roger = list(OptionControl::PublicRoger);
    const QStringList entries = OptionFeatureRules::listEntries(
        OptionControl::PublicRoger, m_session.settings.language, settings());
    // If the entries are unchanged, the list and its selection are left alone.
    if (ListSelector::listedEntries(*roger) == entries)
        return;
    const qint16 stored = settings().OptionFeatures[OptionWord::PublicRoger];
    // The loaded flag is saved and cleared so that rebuilding stores nothing, then put back as it
    // was.
    const bool loaded = std::exchange(m_loaded, false);
    roger->clear();
    roger->addItems(entries);
    ListSelector::showStored(*roger,
                             OptionFeatureRules::listIndexFor(OptionControl::PublicRoger, stored,
                                                              int(entries.size()), settings()),
                             stored);
    m_loaded = loaded;
}
