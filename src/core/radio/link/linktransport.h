#pragma once

#include <QByteArray>
#include <QObject>

// The serial line and the reply timer as the protocol engine uses them. The
// engine never touches a port or a timer itself: a transport delivers the
// received bytes and the timer's ticks as signals, and the engine calls the
// operations below.
class LinkTransport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // (Re)opens the port; true when it is usable. A refusal has been told to
    // the user when this returns false.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Empties the input and output buffers, arms the receive threshold at
    // `replyLength` and writes the frame. A port that a failure has closed is
    // opened again first; false when that is refused.
    virtual bool send(const QByteArray &frame, int replyLength) = 0;

    virtual void startReplyTimer() = 0;
    virtual void stopReplyTimer() = 0;

    // Why the port was last refused or failed, in the interface language; empty
    // when it never was.
    virtual QString lastFailure() const { return {}; }

Q_SIGNALS:
    // All bytes received since the last send or delivery, once at least the
    // armed reply length has arrived.
    void received(const QByteArray &bytes);
    void replyTimedOut();
    // The port stopped working (cable pulled, device gone) and has been closed.
    void failed(const QString &reason);
};
