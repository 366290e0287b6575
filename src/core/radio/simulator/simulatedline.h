#pragma once

#include "core/radio/ports/inprocessline.h"
#include "core/radio/simulator/radiosimulator.h"

#include <QElapsedTimer>
#include <QTimer>
#include <deque>

// A simulated radio on a line inside the program, in this thread's event
// loop: the demo radio where there are no pseudo-terminals. Its answers
// arrive as from a port, after the program's handler has returned; paced,
// every byte takes the time it takes on a 9600-baud line (10 bits: start, 8
// data, stop) in both directions, as the radio on a pseudo-terminal does.
class SimulatedLine : public InProcessLine
{
    Q_OBJECT

public:
    static constexpr double kByteTimeNs = 10 * 1e9 / 9600;

    explicit SimulatedLine(QObject *parent = nullptr);

    void write(const QByteArray &bytes) override;

    RadioSimulator &radio() { return m_radio; }
    void setPaced(bool paced) { m_paced = paced; }
    // The line went dead (a disconnect fault); it carries nothing more.
    bool isDead() const { return m_dead; }
    // A fresh line, alive and with nothing on its way (the radio keeps its memory).
    void plugIn();

    // Bytes that crossed the line, for wire-time figures.
    qint64 bytesFromProgram() const { return m_bytesIn; }
    qint64 bytesToProgram() const { return m_bytesOut; }
    void resetByteCounts() { m_bytesIn = m_bytesOut = 0; }

private:
    struct Chunk
    {
        QByteArray bytes;
        qint64 dueNs; // on the line's clock
    };

    void deliver();

    RadioSimulator m_radio;
    QTimer m_deliveryTimer;
    QElapsedTimer m_clock;
    std::deque<Chunk> m_output;
    bool m_paced = false;
    bool m_dead = false;
    qint64 m_inLineFreeNs = 0;  // when the program's last byte has fully arrived
    qint64 m_outLineFreeNs = 0; // when the radio's last byte has fully left
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
};
