#pragma once

#include "core/i18n/language.h"
#include "core/radio/link/linktransport.h"
#include "core/radio/link/receivethreshold.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>

class InProcessLine;
class PromptService;
struct LinkSession;

// The radio's serial port: 9600 baud, 8 data bits, no parity, one stop bit, no
// flow control, bytes passed unchanged, and the 300 ms reply timer. Received
// bytes are collected until the armed reply length has arrived, then handed
// over together. A port that breaks down under a transfer (cable pulled,
// adapter gone) is closed and reported, so the transfer never waits on it.
// A device that is a line inside the program (a demo radio where there are
// no pseudo-terminals) is opened as such and used the same way.
class SerialLink : public LinkTransport
{
    Q_OBJECT

public:
    static constexpr int kBaudRate = 9600;
    static constexpr int kReplyTimeoutMs = 300;
    // A reply tick this much later than its time was held up by the program.
    static constexpr int kLateTickMs = 100;

    SerialLink(LinkSession &link, PromptService &prompts, QObject *parent = nullptr);
    ~SerialLink() override;

    // The device to open instead of the one of the chosen COM number.
    void setDeviceOverride(const QString &device) { m_deviceOverride = device; }

    // OpenLinkPort: the port of PortSettings, (re)opened.
    bool open() override;
    void close() override;
    bool isOpen() const override;
    bool send(const QByteArray &frame, int replyLength) override;
    void startReplyTimer() override;
    void stopReplyTimer() override;

    bool isReplyTimerActive() const { return m_replyTimer.isActive(); }
    QString lastFailure() const override { return m_lastFailure; }

    // The informative text of a refused port, in the interface language.
    static QString refusalReason(const QString &portText, const QString &device,
                                 QSerialPort::SerialPortError error, const QString &systemText,
                                 Language language);

private:
    void onReadyRead();
    void onReplyTimer();
    void onErrorOccurred(QSerialPort::SerialPortError error);
    void onLineBytes(const QByteArray &bytes);
    void onLineBroken();
    QString portText() const;
    void refuse(const QString &reason);

    LinkSession &m_link;
    PromptService &m_prompts;
    QSerialPort m_port;
    QPointer<InProcessLine> m_line; // instead of the port, while open
    QTimer m_replyTimer;
    QElapsedTimer m_replyClock; // since the reply timer was started
    bool m_lateTickTaken = false;
    ReceiveThreshold m_threshold;
    QString m_deviceOverride;
    QString m_device; // the device opened last
    QString m_lastFailure;
    int m_deliveries = 0; // replies handed to the engine
};
