#pragma once

#include <QObject>

class LinkTransport;

// Asks once whether a radio answers on a port: the programming request, and
// when it is acknowledged the end request, so the radio leaves programming
// mode again. The port is closed afterwards. A refused port, a dead line and
// silence all mean no radio.
class RadioPresence : public QObject
{
    Q_OBJECT

public:
    explicit RadioPresence(LinkTransport &transport, QObject *parent = nullptr);

    // Starts a check; checked() follows once (at once when the port is refused).
    void check();
    // Ends a check under way without an answer.
    void cancel();
    bool isChecking() const { return m_step != Step::Idle; }

Q_SIGNALS:
    void checked(bool radioAnswered);

private:
    enum class Step { Idle, Programming, Ending };

    void onReceived();
    void onSilence();
    void finish(bool answered);

    LinkTransport &m_transport;
    Step m_step = Step::Idle;
    bool m_answered = false;
};
