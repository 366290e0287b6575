/*
 * Edits the roger-beep tone sets of the open configuration. A tab bar picks the shown set through
 * the player's 1-based shown-set number, and one page of lists (recycle times, inter-tone time,
 * and a frequency and a length list per tone) shows that set. showSet fills the lists with
 * m_showing raised, so their change handlers store nothing. A user pick reaches a handler that may
 * refuse it and put the old entry back through restore; otherwise changeShownSet stores it as one
 * document edit with m_storing raised, then clears references to sets left unusable and tells the
 * user. The document's changed signal redraws the page for edits made elsewhere, and Play and Stop
 * drive the shared TonePlayer, which the destructor detaches.
 */
#include "gui/editors/tonedesignerwindow.h"

#include "core/i18n/vocabulary.h"
#include "core/rules/tones/rogertonerules.h"
#include "core/rules/tones/tonelists.h"
#include "core/rules/tones/toneplayer.h"
#include "core/rules/tones/tonetexts.h"
#include "core/session/session.h"
#include "gui/common/editorframe.h"
#include "gui/common/twips.h"
#include "gui/common/twipslayout.h"
#include "gui/editors/tonepreviewwidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

// Client area in twips; sizeHint converts each side to pixels for this widget.
constexpr QSize kClientTwips{10470, 7215};
// With seven tones per column, tone index i lands in column i / 7 and row i % 7; for example tone
// 9 (i = 8) is column 1, row 1.
constexpr int kTonesPerColumn = 7;
constexpr int kListWidth = 1215;
// Left edges of the frequency and length lists of the two tone columns.
constexpr int kFrequencyLeft[2] = {1800, 6900};
constexpr int kLengthLeft[2] = {3240, 8340};
constexpr int kHeadingTop = 720;
constexpr int kFirstToneTop = 1080;
// Vertical step between tone rows: row r sits at kFirstToneTop + r * 390 twips, so row 6 is at
// 1080 + 2340 = 3420.
constexpr int kToneSpacing = 390;

// Maps a 1-based tone number to its array index, or to -1 outside 1..kTones, so the public
// accessors return null instead of indexing out of range.
int toneIndex(int tone)
{
    return tone >= 1 && tone <= RogerToneSet::kTones ? tone - 1 : -1;
}

} // namespace

namespace {

// Notices shown in the window and in the status bar; changeShownSet picks one of the three
// cleared-reference texts by whether channels, the public channel or both lost the set.
const UiText kNoSound =
    QJ_TR("ToneDesignerWindow", "No sound output: the roger beep plays silently.");
// %1 the set, %2 how many channels
const UiText kClearedChannels =
    QJ_TR("ToneDesignerWindow", "Roger beep %1 is off: %2 channels no longer use it.");
const UiText kClearedChannelsAndPublic =
    QJ_TR("ToneDesignerWindow",
          "Roger beep %1 is off: %2 channels and the public channel no longer use it.");
const UiText kClearedPublic =
    QJ_TR("ToneDesignerWindow", "Roger beep %1 is off: the public channel no longer uses it.");

} // namespace

// Order matters: the player's shown set is 1 before showSet reads it, captions and entries exist
// before showSet selects indexes, and the tab signal is connected only after buildControls has
// added the tabs.
ToneDesignerWindow::ToneDesignerWindow(Session &workspace, TonePlayer &player, QWidget *parent)
    : QWidget(parent), m_session(workspace), m_player(player)
{
    setObjectName(u"toneDesignerWindow"_s);
    buildControls();
    m_player.setShownSet(1);
    showCaptions();
    fillLists();
    showSet();
    // Tab index 0 is set 1, because the player keeps the 1-based set number that shownSet reads.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_player.setShownSet(index + 1);
        showSet();
    });
    // Play is disabled while a playback runs; the player's finished handler enables it again.
    m_player.setFinishedHandler([this] { m_play->setEnabled(true); });
    resize(sizeHint());
    // Tone edits made by this window are already on screen, so only tone edits from elsewhere or a
    // whole-document change redraw the page.
    connect(&m_session.document, &ConfigurationDocument::changed, this,
            [this](const DocumentChange &change) {
                using Scope = DocumentChange::Scope;
                if (change.scope == Scope::Everything ||
                    (change.scope == Scope::Tones && !m_storing))
                    showSet();
            });
}

// The handler captures this window and its Play button, so it is removed before the window goes
// away.
ToneDesignerWindow::~ToneDesignerWindow()
{
    // The player outlives the window: no playback goes on without it.
    m_player.setFinishedHandler(nullptr);
    m_player.stopNow();
}

QSize ToneDesignerWindow::sizeHint() const
{
    return {Twips::toPixelsX(kClientTwips.width(), *this),
            Twips::toPixelsY(kClientTwips.height(), *this)};
}

const RadioSettings &ToneDesignerWindow::settings() const
{
    return m_session.document.data().settings;
}

// The set of the selected tab, read from the document by the player's shown-set number.
const RogerToneSet &ToneDesignerWindow::shownSet() const
{
    return settings().toneSet(m_player.shownSet());
}

// Runs change on the document's copy of the shown set inside one edit named after the tab caption
// and set number.
void ToneDesignerWindow::changeShownSet(const std::function<void(RogerToneSet &)> &change)
{
    const QString set = QString::number(m_player.shownSet());
    const UiText name =
        QJ_TR("ToneDesignerWindow", "%1 %2").arg(ToneTexts::caption(ToneTexts::kTab)).arg(set);
    // m_storing stays set until the function returns, so the document's changed signal does not
    // redraw the page the user just edited.
    const QScopedValueRollback storing(m_storing, true);
    RogerToneRules::ClearedReferences cleared;
    {
        auto edit = m_session.document.edit(name, DocumentChange::tones());
        change(edit.config().settings.toneSet(m_player.shownSet()));
        // Channels and the public channel keep only roger beeps that are still usable.
        cleared = RogerToneRules::clearUnusableReferences(edit.config());
    }
    const Language language = m_session.settings.language;
    // At most one notice is told, and none when nothing was cleared; for example set 2 cleared on
    // 3 channels and on the public channel gives the combined text with 2 and 3.
    if (cleared.publicChannel && cleared.channels > 0)
        tell(kClearedChannelsAndPublic.text(language).arg(set).arg(cleared.channels));
    else if (cleared.publicChannel)
        tell(kClearedPublic.text(language).arg(set));
    else if (cleared.channels > 0)
        tell(kClearedChannels.text(language).arg(set).arg(cleared.channels));
}

void ToneDesignerWindow::tell(const QString &text)
{
    // Shown where the user looks, and kept in the main window's status bar.
    m_notice->setText(text);
    Q_EMIT m_session.statusNotice(text);
}

void ToneDesignerWindow::buildControls()
{
    m_tabs = new QTabBar(this);
    // One tab per set; showCaptions gives them their texts.
    for (int set = 1; set <= RogerToneRules::kSets; ++set)
        m_tabs->addTab(QString());
    TwipsLayout::place(*m_tabs, 120, 120, 10230);

    // One page serves every tab.
    auto *page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    // The page starts just under the tab bar and reaches down to 6000 twips from the window's top.
    page->setGeometry(m_tabs->x(), m_tabs->geometry().bottom() + 1, m_tabs->width(),
                      Twips::toPixelsY(6000, *this) - m_tabs->geometry().bottom());

    m_recycle = addList(*page, 2040, 240, 1455);
    m_recycleLabel = new QLabel(page);
    m_interTime = addList(*page, 7560, 240, 1455);
    m_interTimeLabel = new QLabel(page);
    // Both signals reach recycleChanged: activated also fires when the same entry is picked again,
    // and the equality check there turns the repeat into a no-op.
    connect(m_recycle, &QComboBox::currentIndexChanged, this, &ToneDesignerWindow::recycleChanged);
    connect(m_recycle, &QComboBox::activated, this, &ToneDesignerWindow::recycleChanged);
    connect(m_interTime, &QComboBox::currentIndexChanged, this,
            &ToneDesignerWindow::interTimeChanged);

    // Four headings, frequency then length for each column, kept at slot 2 * column + heading, so
    // even slots are frequency headings, as showCaptions expects.
    for (int column = 0; column < 2; ++column) {
        for (int heading = 0; heading < 2; ++heading) {
            auto *label = new QLabel(page);
            TwipsLayout::place(*label, heading == 0 ? kFrequencyLeft[column] : kLengthLeft[column],
                               kHeadingTop, kListWidth);
            m_headings[std::size_t(2 * column + heading)] = label;
        }
    }
    // Tone i + 1 takes its column's left edges and its row's top; for example i = 9 gives column
    // 1, row 2, top 1080 + 2 * 390 = 1860.
    for (int i = 0; i < RogerToneSet::kTones; ++i) {
        const int column = i / kTonesPerColumn;
        const int top = kFirstToneTop + (i % kTonesPerColumn) * kToneSpacing;
        const int tone = i + 1;
        m_frequency[std::size_t(i)] = addList(*page, kFrequencyLeft[column], top, kListWidth);
        m_length[std::size_t(i)] = addList(*page, kLengthLeft[column], top, kListWidth);
        m_toneLabels[std::size_t(i)] = new QLabel(page);
        // Each lambda captures its 1-based tone, so one handler serves every row.
        for (auto signal : {&QComboBox::currentIndexChanged, &QComboBox::activated}) {
            connect(m_frequency[std::size_t(i)], signal, this,
                    [this, tone] { frequencyChanged(tone); });
            connect(m_length[std::size_t(i)], signal, this, [this, tone] { lengthChanged(tone); });
        }
    }
    auto *divider = new QFrame(page);
    divider->setFrameShape(QFrame::VLine);
    // The line sits between the left column's length lists, which end at 3240 + 1215 = 4455 twips,
    // and the right column's frequency lists at 6900.
    TwipsLayout::place(*divider, 5160, kHeadingTop, 30, 2760);

    m_preview = new TonePreviewWidget(page);
    // Sized from the preview's area in twips, the same area paintEvent scales the bars to.
    TwipsLayout::place(*m_preview, 120, 3900, TonePreview::kAreaTwips.width(),
                       TonePreview::kAreaTwips.height());

    m_play = new QPushButton(page);
    TwipsLayout::place(*m_play, 8640, 3960, 1335, 420);
    m_stop = new QPushButton(page);
    TwipsLayout::place(*m_stop, 8640, 4560, 1335, 420);
    connect(m_play, &QPushButton::clicked, this, &ToneDesignerWindow::play);
    connect(m_stop, &QPushButton::clicked, this, &ToneDesignerWindow::stop);

    m_close = new QPushButton(this);
    TwipsLayout::place(*m_close, 4560, 6240, 1335, 420);
    // What the window did besides the pick (references cleared, a silent
    // playback), under the Close button.
    m_notice = new QLabel(this);
    m_notice->setObjectName(u"toneNotice"_s);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    TwipsLayout::place(*m_notice, 120, 6720, 10230, 440);
    connect(m_close, &QPushButton::clicked, this, [this] { EditorFrame::close(*this); });
}

// A non-editable list on the page at the given twips; the caller connects its signals.
QComboBox *ToneDesignerWindow::addList(QWidget &page, int left, int top, int width)
{
    auto *list = new QComboBox(&page);
    list->setEditable(false);
    TwipsLayout::place(*list, left, top, width);
    return list;
}

void ToneDesignerWindow::showCaptions()
{
    const Language language = m_session.settings.language;
    const auto text = [language](int id) {
        return ToneTexts::text(id, language);
    };
    setWindowTitle(text(ToneTexts::kTitle));
    for (int set = 1; set <= RogerToneRules::kSets; ++set)
        m_tabs->setTabText(set - 1, text(ToneTexts::kTab) + u' ' + QString::number(set));
    m_recycleLabel->setText(text(ToneTexts::kRecycleTimes));
    m_interTimeLabel->setText(text(ToneTexts::kInterTime));
    // h % 2 picks the text: even slots are frequency headings and odd slots length headings,
    // matching the layout order in buildControls.
    for (std::size_t h = 0; h < m_headings.size(); ++h) {
        QLabel &heading = *m_headings[h];
        heading.setText(
            text(h % 2 == 0 ? ToneTexts::kFrequencyHeading : ToneTexts::kLengthHeading));
        // Centred over its column of lists, however long the text.
        const int centre = heading.geometry().center().x();
        // The centre is read before adjustSize, which changes the width and keeps the top-left
        // corner, so the move can put the centre back.
        heading.adjustSize();
        heading.move(centre - heading.width() / 2, heading.y());
    }
    for (int i = 0; i < RogerToneSet::kTones; ++i)
        m_toneLabels[std::size_t(i)]->setText(text(ToneTexts::kFirstTone + i));
    m_play->setText(text(ToneTexts::kPlay));
    m_stop->setText(text(ToneTexts::kStop));
    m_close->setText(m_session.settings.text(Vocabulary::closeCaption()));

    // Done after all texts are set, so each label is placed with its current text.
    TwipsLayout::placeLeftOf(*m_recycleLabel, *m_recycle);
    TwipsLayout::placeLeftOf(*m_interTimeLabel, *m_interTime);
    for (int i = 0; i < RogerToneSet::kTones; ++i)
        TwipsLayout::placeLeftOf(*m_toneLabels[std::size_t(i)], *m_frequency[std::size_t(i)]);
}

void ToneDesignerWindow::fillLists()
{
    const Language language = m_session.settings.language;
    m_recycle->addItems(ToneLists::recycleEntries(language));
    m_interTime->addItems(ToneLists::interTimeEntries());
    // Frequencies go through frequencyCodeAt and frequencyEntryFor, while recycle, inter-time and
    // length codes are stored as list indexes.
    const QStringList frequencies = ToneLists::frequencyEntries(language);
    const QStringList lengths = ToneLists::lengthEntries();
    for (int i = 0; i < RogerToneSet::kTones; ++i) {
        m_frequency[std::size_t(i)]->addItems(frequencies);
        m_length[std::size_t(i)]->addItems(lengths);
    }
}

void ToneDesignerWindow::showSet()
{
    const RogerToneSet &set = shownSet();
    // Raised for every index set below, so the handlers return at once instead of storing.
    m_showing = true;
    m_recycle->setCurrentIndex(ToneLists::entryFor(set.RecycleTimes, m_recycle->count()));
    m_interTime->setCurrentIndex(ToneLists::entryFor(set.InterTime, m_interTime->count()));
    for (int i = 0; i < RogerToneSet::kTones; ++i) {
        const RogerTone &tone = set.Tones[std::size_t(i)];
        m_frequency[std::size_t(i)]->setCurrentIndex(
            ToneLists::frequencyEntryFor(tone.FrequencyCode));
        m_length[std::size_t(i)]->setCurrentIndex(
            ToneLists::entryFor(tone.LengthCode, m_length[std::size_t(i)]->count()));
    }
    m_preview->showSet(set);
    m_showing = false;
}

void ToneDesignerWindow::restore(QComboBox &list, int entry)
{
    m_showing = true;
    list.setCurrentIndex(entry);
    m_showing = false;
}

void ToneDesignerWindow::recycleChanged()
{
    if (m_showing)
        return;
    const RogerToneSet &set = shownSet();
    const int picked = m_recycle->currentIndex();
    // Equal picks arrive when activated follows currentIndexChanged or the shown entry is picked
    // again.
    if (picked == set.RecycleTimes)
        return;
    // The check takes the whole radio settings, not only this set; a refused pick shows the stored
    // value again and stores nothing.
    if (RogerToneRules::refusesRecycleTimes(settings(), picked)) {
        restore(*m_recycle, ToneLists::entryFor(set.RecycleTimes, m_recycle->count()));
        return;
    }
    changeShownSet([picked](RogerToneSet &shown) { shown.RecycleTimes = qint16(picked); });
}

// Stored without any check; connected only to currentIndexChanged, so picking the same entry again
// stores nothing.
void ToneDesignerWindow::interTimeChanged()
{
    if (m_showing)
        return;
    const int picked = m_interTime->currentIndex();
    changeShownSet([picked](RogerToneSet &shown) { shown.InterTime = qint16(picked); });
}

void ToneDesignerWindow::frequencyChanged(int tone)
{
    if (m_showing)
        return;
    const auto code =
        qint16(ToneLists::frequencyCodeAt(m_frequency[std::size_t(tone - 1)]->currentIndex()));
    changeShownSet([tone, code](RogerToneSet &shown) {
        shown.Tones[std::size_t(tone - 1)].FrequencyCode = code;
    });
    // Redrawn here because the document's changed signal skips this window's own edits while
    // m_storing is set.
    m_preview->showSet(shownSet());
}

void ToneDesignerWindow::lengthChanged(int tone)
{
    if (m_showing)
        return;
    QComboBox &list = *m_length[std::size_t(tone - 1)];
    const qint16 stored = shownSet().Tones[std::size_t(tone - 1)].LengthCode;
    const int picked = list.currentIndex();
    if (picked == stored)
        return;
    // The rules see every length as the lists now show it, the new pick included, so the check
    // covers the set as it would be after the pick.
    std::array<int, RogerToneSet::kTones> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        lengths[i] = m_length[i]->currentIndex();
    if (RogerToneRules::refusesLengths(settings(), lengths)) {
        restore(list, ToneLists::entryFor(stored, list.count()));
        return;
    }
    changeShownSet([tone, picked](RogerToneSet &shown) {
        shown.Tones[std::size_t(tone - 1)].LengthCode = qint16(picked);
    });
    m_preview->showSet(shownSet());
}

void ToneDesignerWindow::play()
{
    // Nothing happens while a playback runs or when prepare rejects the shown set.
    if (m_player.isPlaying() || !m_player.prepare(shownSet()))
        return;
    // The silent-output notice is told at most once per window.
    if (!m_player.canSound() && !m_silenceTold) {
        m_silenceTold = true;
        tell(kNoSound.text(m_session.settings.language));
    }
    m_play->setEnabled(false);
    // Returns at once; the player re-enables Play when the playback ends.
    m_player.play(settings());
}

void ToneDesignerWindow::stop()
{
    // Play is enabled here directly, not only through the finished handler.
    m_player.stopNow();
    m_play->setEnabled(true);
}

void ToneDesignerWindow::closeEvent(QCloseEvent *event)
{
    // Playback stops when the window closes, not only when it is destroyed.
    stop();
    QWidget::closeEvent(event);
}

QComboBox *ToneDesignerWindow::frequencyList(int tone) const
{
    const int i = toneIndex(tone);
    return i < 0 ? nullptr : m_frequency[std::size_t(i)];
}

QComboBox *ToneDesignerWindow::lengthList(int tone) const
{
    const int i = toneIndex(tone);
    return i < 0 ? nullptr : m_length[std::size_t(i)];
}

QLabel *ToneDesignerWindow::toneLabel(int tone) const
{
    const int i = toneIndex(tone);
    return i < 0 ? nullptr : m_toneLabels[std::size_t(i)];
}

// A frequency list gives its tone's label, which stands left of it; length lists and unknown lists
// give null.
QLabel *ToneDesignerWindow::labelOf(const QComboBox *list) const
{
    if (list == m_recycle)
        return m_recycleLabel;
    if (list == m_interTime)
        return m_interTimeLabel;
    for (int i = 0; i < RogerToneSet::kTones; ++i) {
        if (list == m_frequency[std::size_t(i)])
            return m_toneLabels[std::size_t(i)];
    }
    return nullptr;
}
