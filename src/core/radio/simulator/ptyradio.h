#pragma once

#include "core/radio/simulator/radiosimulator.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <deque>
#include <memory>

// A simulated radio behind a real pseudo-terminal: the program opens the
// terminal's device path as it opens any serial port, and the radio answers on
// the other side, in this thread's event loop. Paced, every byte takes the
// time it takes on a 9600-baud line (10 bits: start, 8 data, stop) in both
// directions. Unix only; elsewhere open() says so.
class PtyRadio : public QObject
{
    Q_OBJECT

public:
    static constexpr double kByteTimeNs = 10 * 1e9 / 9600;

    explicit PtyRadio(QObject *parent = nullptr);
    ~PtyRadio() override;

    // Creates the terminal pair; false with the reason in `error`.
    bool open(QString *error = nullptr);
    // The device disappears, as an unplugged adapter does.
    void close();
    bool isOpen() const { return m_master >= 0; }
    QString devicePath() const { return m_path; }

    RadioSimulator &radio() { return m_radio; }
    void setPaced(bool paced) { m_paced = paced; }

    // Bytes that crossed the line, for wire-time figures.
    qint64 bytesFromProgram() const { return m_bytesIn; }
    qint64 bytesToProgram() const { return m_bytesOut; }
    void resetByteCounts() { m_bytesIn = m_bytesOut = 0; }

Q_SIGNALS:
    // The simulated line went dead (a disconnect fault) and the device is gone.
    void disconnected();

private:
    struct Chunk
    {
        QByteArray bytes;
        qint64 dueNs; // on the line's clock
    };

    void onReadable();
    void queueReply(const QByteArray &reply, qint64 startNs);
    void deliver();
    bool writeOut(QByteArray &bytes);

    RadioSimulator m_radio;
    int m_master = -1;
    int m_slave = -1; // held open so the line survives the program closing its end
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    QTimer m_deliveryTimer;
    QElapsedTimer m_clock;
    std::deque<Chunk> m_output;
    bool m_paced = false;
    qint64 m_inLineFreeNs = 0;  // when the program's last byte has fully arrived
    qint64 m_outLineFreeNs = 0; // when the radio's last byte has fully left
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
};
