#include "gui/dialogs/progresswindow.h"

#include "core/i18n/messagetable.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/ports/linksession.h"
#include "gui/common/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// Layout of the window, in twips.
constexpr int kClientWidth = 4860;
constexpr int kClientHeight = 1410;
const QRect kBar(120, 240, 4695, 495);
constexpr int kPercentLeft = 2880;
constexpr int kLabelTop = 960;
constexpr int kLabelGap = 10;
const QRect kCancelButton(120, 900, 1095, 375);

const UiText kCaption = QJ_TR("ProgressWindow", "Completion percentage:");
} // namespace

ProgressWindow::ProgressWindow(const LinkSession &workspace, LinkEngine &engine, TransferKind kind,
                               QWidget *parent)
    : QDialog(parent), m_link(workspace), m_engine(engine), m_kind(kind)
{
    setObjectName(u"progressWindow"_s);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"progressBar"_s);
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_captionLabel = new QLabel(this);
    m_captionLabel->setObjectName(u"captionLabel"_s);
    m_percentLabel = new QLabel(this);
    m_percentLabel->setObjectName(u"percentLabel"_s);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(u"cancelButton"_s);
    m_cancel->setAutoDefault(false);
    setFixedSize(Twips::toPixelsX(kClientWidth, *this), Twips::toPixelsY(kClientHeight, *this));
    m_cancel->setGeometry(Twips::toPixelsX(kCancelButton.x(), *this),
                          Twips::toPixelsY(kCancelButton.y(), *this),
                          Twips::toPixelsX(kCancelButton.width(), *this),
                          Twips::toPixelsY(kCancelButton.height(), *this));
    connect(m_cancel, &QPushButton::clicked, &m_engine, &LinkEngine::requestStop);
    m_bar->setGeometry(Twips::toPixelsX(kBar.x(), *this), Twips::toPixelsY(kBar.y(), *this),
                       Twips::toPixelsX(kBar.width(), *this),
                       Twips::toPixelsY(kBar.height(), *this));

    connect(&m_engine, &LinkEngine::progressReported, this, [this](int percentage) {
        // A window the user closed is no longer updated; the transfer goes on.
        if (!isVisible())
            return;
        m_percentLabel->setText(QString::number(percentage) + u'%');
        placeLabels();
        // A progress bar paints at once when its value changes; that waits until
        // the next request is on its way, so the line never waits for a paint.
        QMetaObject::invokeMethod(
            this, [this, percentage] { SetProgressValue(percentage); }, Qt::QueuedConnection);
    });
    connect(&m_engine, &LinkEngine::progressReset, this, [this] { showPercentage(0); });
    connect(&m_engine, &LinkEngine::closeProgressWindow, this, [this] {
        m_closeRequested = true;
        done(QDialog::Accepted);
    });
}

QString ProgressWindow::captionFor(TransferKind kind, Language language)
{
    switch (kind) {
    case TransferKind::Read:
        return QJ_TR("ProgressWindow", "Read data from radio").text(language);
    case TransferKind::Write:
        return QJ_TR("ProgressWindow", "Write data to radio").text(language);
    case TransferKind::Idle:
        break;
    }
    return {};
}

void ProgressWindow::load()
{
    setWindowTitle(m_caption.isEmpty() ? captionFor(m_kind, m_link.settings.language) : m_caption);
    m_captionLabel->setText(kCaption.text(m_link.settings.language));
    m_cancel->setText(MessageTable::text(Message::CancelCaption, m_link.settings.language));
    showPercentage(0);
    if (m_kind == TransferKind::Read || m_kind == TransferKind::Write)
        m_engine.StartLink();
}

void ProgressWindow::SetProgressValue(int percentage)
{
    m_bar->setValue(percentage);
}

void ProgressWindow::showPercentage(int percentage)
{
    SetProgressValue(percentage);
    m_percentLabel->setText(QString::number(percentage) + u'%');
    placeLabels();
}

void ProgressWindow::placeLabels()
{
    // The percentage keeps its place; its caption ends just left of it.
    m_percentLabel->adjustSize();
    m_percentLabel->move(Twips::toPixelsX(kPercentLeft, *this), Twips::toPixelsY(kLabelTop, *this));
    m_captionLabel->adjustSize();
    const int gap = Twips::toPixelsX(kLabelGap, *this);
    m_captionLabel->move(m_percentLabel->x() - m_captionLabel->width() - gap, m_percentLabel->y());
    // A caption wider than its room (a larger font) starts after the Cancel
    // button instead of under it, and the percentage follows it.
    const int firstFree = m_cancel->geometry().right() + 1 + 4 * gap;
    if (m_captionLabel->x() < firstFree) {
        m_captionLabel->move(firstFree, m_captionLabel->y());
        m_percentLabel->move(m_captionLabel->geometry().right() + 1 + gap, m_percentLabel->y());
    }
}

void ProgressWindow::closeEvent(QCloseEvent *event)
{
    // Only the transfer's end closes the window: a transfer without its window
    // would go on unseen and replace edits made meanwhile.
    if (!m_closeRequested)
        event->ignore();
}

void ProgressWindow::reject()
{
    // Esc: the transfer is stopped through Cancel only.
}
