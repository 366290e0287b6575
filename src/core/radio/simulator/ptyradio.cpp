#include "core/radio/simulator/ptyradio.h"

#include "core/support/logging.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#define QJ_HAVE_OPENPTY 1
#elif defined(Q_OS_MACOS)
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <util.h>
#define QJ_HAVE_OPENPTY 1
#endif

using namespace Qt::StringLiterals;

PtyRadio::PtyRadio(QObject *parent) : QObject(parent)
{
    m_deliveryTimer.setSingleShot(true);
    m_deliveryTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_deliveryTimer, &QTimer::timeout, this, &PtyRadio::deliver);
}

PtyRadio::~PtyRadio()
{
    close();
}

bool PtyRadio::open(QString *error)
{
    close();
#ifdef QJ_HAVE_OPENPTY
    // Raw from the start: no echo, no line editing, no character translation,
    // before the program's port has set anything.
    termios raw{};
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B9600);
    ::cfsetospeed(&raw, B9600);
    raw.c_cflag |= CLOCAL | CREAD;
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        m_master = m_slave = -1;
        return false;
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_path = QString::fromLocal8Bit(name);
    m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &PtyRadio::onReadable);
    m_writeNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, [this] {
        m_writeNotifier->setEnabled(false);
        deliver();
    });
    m_clock.start();
    m_inLineFreeNs = m_outLineFreeNs = 0;
    qCDebug(lcLink) << "simulated radio on" << m_path;
    return true;
#else
    if (error)
        *error = u"pseudo-terminals are not available on this system"_s;
    return false;
#endif
}

void PtyRadio::close()
{
    m_deliveryTimer.stop();
    m_readNotifier.reset();
    m_writeNotifier.reset();
    m_output.clear();
#ifdef QJ_HAVE_OPENPTY
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
#endif
    m_master = m_slave = -1;
}

void PtyRadio::onReadable()
{
#ifdef QJ_HAVE_OPENPTY
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            return; // drained (EAGAIN), or nothing more to come
        const qint64 now = m_clock.nsecsElapsed();
        m_bytesIn += n;
        // Paced, the request is complete only once its bytes have crossed the line.
        qint64 arrived = now;
        if (m_paced) {
            arrived = std::max(now, m_inLineFreeNs) + qint64(double(n) * kByteTimeNs);
            m_inLineFreeNs = arrived;
        }
        const RadioSimulator::Output out = m_radio.receive(QByteArrayView(buffer, n));
        if (out.disconnect) {
            close();
            Q_EMIT disconnected();
            return;
        }
        if (!out.reply.isEmpty())
            queueReply(out.reply, arrived);
    }
#endif
}

void PtyRadio::queueReply(const QByteArray &reply, qint64 startNs)
{
    const bool byteByByte = m_radio.faults().byteByByte;
    qint64 start = 0;
    if (m_paced) {
        start = std::max(startNs, m_outLineFreeNs);
        m_outLineFreeNs = start + qint64(double(reply.size()) * kByteTimeNs);
    }
    const auto dueAfter = [&](qsizetype bytes) -> qint64 {
        return m_paced ? start + qint64(double(bytes) * kByteTimeNs) : 0;
    };
    if (byteByByte) {
        for (qsizetype i = 0; i < reply.size(); ++i)
            m_output.push_back({reply.mid(i, 1), dueAfter(i + 1)});
    } else {
        m_output.push_back({reply, dueAfter(reply.size())});
    }
    if (!m_deliveryTimer.isActive() && !(m_writeNotifier && m_writeNotifier->isEnabled()))
        deliver();
}

void PtyRadio::deliver()
{
    while (!m_output.empty() && m_master >= 0) {
        Chunk &chunk = m_output.front();
        // Never slept away: many radios share this thread, and a radio that
        // sleeps until its byte is due holds back every other radio's line
        // (a group of two dozen paced radios then timed out). A reply lands
        // at its time, to the millisecond the event loop's timers keep.
        const qint64 wait = chunk.dueNs - m_clock.nsecsElapsed();
        if (wait > 0) {
            m_deliveryTimer.start(std::chrono::milliseconds((wait + 999'999) / 1'000'000));
            return;
        }
        if (!writeOut(chunk.bytes)) {
            m_writeNotifier->setEnabled(true);
            return;
        }
        m_output.pop_front();
        // Unpaced single bytes: one per turn of the event loop, so that the
        // program has a chance to see them apart.
        if (m_radio.faults().byteByByte && !m_paced && !m_output.empty()) {
            m_deliveryTimer.start(0);
            return;
        }
    }
}

bool PtyRadio::writeOut(QByteArray &bytes)
{
#ifdef QJ_HAVE_OPENPTY
    while (!bytes.isEmpty()) {
        const ssize_t n = ::write(m_master, bytes.constData(), size_t(bytes.size()));
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                return false;
            qCWarning(lcLink) << "simulated radio cannot write:" << std::strerror(errno);
            bytes.clear();
            return true;
        }
        m_bytesOut += n;
        bytes.remove(0, n);
    }
#else
    bytes.clear();
#endif
    return true;
}
