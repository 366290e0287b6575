#include "core/radio/link/seriallink.h"

#include "core/i18n/messagetable.h"
#include "core/radio/ports/inprocessline.h"
#include "core/radio/ports/linksession.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"

using namespace Qt::StringLiterals;

namespace {

// Far more than the longest reply (a 16-byte block and its frame).
constexpr qint64 kReadBufferBytes = 4096;

const UiText kNoDevice = QJ_TR("SerialLink", "%1 is not present on this computer.");
const UiText kNoAccess =
    QJ_TR("SerialLink", "%1: permission denied. The user must be a member of the group \"%2\" that "
                        "owns the device (log in again after joining it).");
const UiText kInUse = QJ_TR("SerialLink", "%1 is in use by another program.");
const UiText kOther = QJ_TR("SerialLink", "%1: %2");
const UiText kRemoved =
    QJ_TR("SerialLink", "%1 stopped working: the device was removed or disconnected.");
const UiText kReadFailed = QJ_TR("SerialLink", "%1: reading from the device failed.");
const UiText kWriteFailed = QJ_TR("SerialLink", "%1: writing to the device failed.");

// "COM5 (/dev/ttyUSB0)", or the device alone when it was named directly.
QString portAndDevice(const QString &portText, const QString &device)
{
    return portText == device ? device : portText + u" ("_s + device + u')';
}

bool breaksTheLink(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::UnknownError:
        return true;
    default:
        return false;
    }
}

} // namespace

SerialLink::SerialLink(LinkSession &link, PromptService &prompts, QObject *parent)
    : LinkTransport(parent), m_link(link), m_prompts(prompts)
{
    m_replyTimer.setSingleShot(true);
    m_replyTimer.setInterval(kReplyTimeoutMs);
    connect(&m_replyTimer, &QTimer::timeout, this, &SerialLink::onReplyTimer);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialLink::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialLink::onErrorOccurred);
}

SerialLink::~SerialLink()
{
    m_port.close();
}

QString SerialLink::portText() const
{
    if (!m_deviceOverride.isEmpty())
        return m_deviceOverride;
    return u"COM"_s + QString::number(m_link.ports.portNumber);
}

QString SerialLink::refusalReason(const QString &portText, const QString &device,
                                  QSerialPort::SerialPortError error, const QString &systemText,
                                  Language language)
{
    if (device.isEmpty())
        return kNoDevice.text(language).arg(portText);
    if (error == QSerialPort::PermissionError) {
        const PortAccess refusal = SystemSerialPortSource::refusalOf(device);
        if (refusal.allowed)
            return kInUse.text(language).arg(portAndDevice(portText, device));
        const QString group = refusal.group.isEmpty() ? u"dialout"_s : refusal.group;
        return kNoAccess.text(language).arg(portAndDevice(portText, device), group);
    }
    return kOther.text(language).arg(portAndDevice(portText, device), systemText);
}

void SerialLink::refuse(const QString &reason)
{
    m_lastFailure = reason;
    qCInfo(lcLink) << "cannot open" << portText() << ":" << reason;
    m_prompts.ask(Prompt{MessageTable::text(Message::CannotOpenPort, m_link.settings.language),
                         PromptButtons::Ok, PromptIcon::Critical, reason});
}

bool SerialLink::open()
{
    if (isOpen())
        close();
    const QString device = m_deviceOverride.isEmpty()
                               ? m_link.deviceForPort(m_link.ports.portNumber)
                               : m_deviceOverride;
    m_threshold.arm(1);
    if (device.isEmpty()) {
        refuse(refusalReason(portText(), device, QSerialPort::DeviceNotFoundError, {},
                             m_link.settings.language));
        return false;
    }
    m_device = device;
    if (InProcessLine *line = m_link.inProcessLines.value(device)) {
        m_line = line;
        connect(line, &InProcessLine::arrived, this, &SerialLink::onLineBytes);
        connect(line, &InProcessLine::broken, this, &SerialLink::onLineBroken);
        qCDebug(lcLink) << "opened" << portText() << "in the program";
        return true;
    }
    m_port.setPortName(device);
    m_port.setBaudRate(kBaudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    // A reply is one frame; a device that sends without end (a wrong cable, a
    // noisy line) fills at most this much here, the rest waits in the system.
    m_port.setReadBufferSize(kReadBufferBytes);
    // Qt's open reports no line events, so the old rule that a receive parity
    // error still counts as opened has nothing to look at: a failed open is a
    // refusal (and no parity is used on this line anyway).
    if (!m_port.open(QIODevice::ReadWrite)) {
        refuse(refusalReason(portText(), device, m_port.error(), m_port.errorString(),
                             m_link.settings.language));
        return false;
    }
    qCDebug(lcLink) << "opened" << portText() << "at" << device;
    return true;
}

void SerialLink::close()
{
    if (m_line) {
        disconnect(m_line, nullptr, this, nullptr);
        m_line = nullptr;
    }
    if (m_port.isOpen())
        m_port.close();
    m_threshold.clear();
}

bool SerialLink::isOpen() const
{
    return m_line || m_port.isOpen();
}

bool SerialLink::send(const QByteArray &frame, int replyLength)
{
    if (!isOpen() && !open())
        return false;
    m_threshold.arm(replyLength);
    if (m_line) {
        m_line->write(frame);
        return true;
    }
    m_port.clear(QSerialPort::AllDirections);
    m_port.write(frame);
    // Out at once, as the request is answered from the handler that sent it.
    m_port.flush();
    return true;
}

void SerialLink::startReplyTimer()
{
    m_lateTickTaken = false;
    m_replyClock.start();
    m_replyTimer.start();
}

void SerialLink::stopReplyTimer()
{
    m_replyTimer.stop();
}

void SerialLink::onReadyRead()
{
    if (const auto bytes = m_threshold.feed(m_port.readAll())) {
        ++m_deliveries;
        Q_EMIT received(*bytes);
    }
}

void SerialLink::onReplyTimer()
{
    // A program held up longer than the reply time (a busy machine) takes
    // the tick and the reply's bytes in one turn of its event loop, the tick
    // first: bytes already waiting on the port are taken before the request
    // counts as unanswered. The zero wait only looks; it never blocks.
    const int delivered = m_deliveries;
    if (m_port.isOpen() && m_port.waitForReadyRead(0) && m_deliveries != delivered)
        return;
    // A tick that comes well after its time means the program could not look
    // at the line meanwhile (a radio on this event loop could not answer
    // either): the request gets its reply time once more before it counts.
    if (!m_lateTickTaken && m_replyClock.elapsed() > kReplyTimeoutMs + kLateTickMs) {
        m_lateTickTaken = true;
        qCInfo(lcLink) << portText() << "reply tick came" << m_replyClock.elapsed()
                       << "ms after the request: waiting once more";
        m_replyClock.start();
        m_replyTimer.start();
        return;
    }
    Q_EMIT replyTimedOut();
}

void SerialLink::onLineBytes(const QByteArray &bytes)
{
    if (const auto complete = m_threshold.feed(bytes))
        Q_EMIT received(*complete);
}

void SerialLink::onLineBroken()
{
    qCInfo(lcLink) << "the line of" << portText() << "went dead";
    close();
    Q_EMIT failed(kRemoved.text(m_link.settings.language).arg(portAndDevice(portText(), m_device)));
}

void SerialLink::onErrorOccurred(QSerialPort::SerialPortError error)
{
    // Errors of a failed open are answered by open() itself.
    if (!m_port.isOpen() || !breaksTheLink(error))
        return;
    const UiText &text = error == QSerialPort::ReadError    ? kReadFailed
                         : error == QSerialPort::WriteError ? kWriteFailed
                                                            : kRemoved;
    // The system's own text is often stale here (a hung-up line reads as end of
    // file), so the reason names what happened instead.
    qCInfo(lcLink) << "port error" << error << m_port.errorString();
    close();
    m_lastFailure = text.text(m_link.settings.language).arg(portAndDevice(portText(), m_device));
    Q_EMIT failed(m_lastFailure);
}
