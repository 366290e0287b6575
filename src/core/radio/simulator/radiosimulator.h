#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The radio's side of the link, for tests, benchmarks and the demo port: a
// 9477-byte memory that answers the programming, identification, read, write
// and end requests, with switches for the faults a real line and radio show.
// It only turns request bytes into reply bytes; who carries them (in process,
// over a pseudo-terminal) and when is up to the caller.
class RadioSimulator
{
public:
    static constexpr int kMemorySize = 9477;
    static constexpr int kMaxBlockLength = 64; // longer frames are line noise

    // The stages of an exchange, in their order.
    enum class Stage { Programming, Identification, Blocks, End };

    struct Faults
    {
        // No answer at all once this stage is reached (with Blocks: from block
        // silentFromBlock on), as a radio switched off.
        std::optional<Stage> silentFrom;
        int silentFromBlock = 0;
        int ignoreFirstRequests = 0; // the first N requests get no answer
        // The first answer to read request k (address 16 k) is spoilt once.
        int badChecksumOnBlock = -1;
        int wrongAddressOnBlock = -1;
        int garbageBeforeBlock = -1; // line noise sent before that answer, once
        QByteArray garbage = QByteArrayLiteral("\x55\xAA\x00\xFF\x13");
        // The line goes dead when block k is asked for or written.
        int disconnectAtBlock = -1;
        QByteArray model = QByteArrayLiteral("QJ615\0\0");
        QByteArray firmware = QByteArrayLiteral("Z100");
        bool ctcssDcs = true;
        bool acknowledgeEnd = true;
        bool byteByByte = false; // replies leave one byte at a time
        // A radio that acknowledges writes but keeps them badly: block k
        // (address 16 k) is dropped, and byte `alteredAddress` keeps its old
        // value XOR 0x01; -1 switches each off.
        int dropWrittenBlock = -1;
        int alteredAddress = -1;
        // Radios taken off the cable and replaced, for writing one radio after
        // another: a radio that has been written is taken away when a presence
        // check (a programming request followed at once by the end request)
        // finds it; the port is then silent for `swapGapRequests` requests and
        // a fresh radio (the memory first seen) answers, while any are left.
        // -1 switches it off; 0 takes the radio away and leaves the port silent.
        int radiosToSwapIn = -1;
        int swapGapRequests = 2;
    };

    struct Output
    {
        QByteArray reply;
        bool disconnect = false; // the line went dead before anything was sent
    };

    struct Counters
    {
        int programmingRequests = 0;
        int identificationRequests = 0;
        int readRequests = 0;
        int writtenBlocks = 0;
        int endRequests = 0;
        int unanswered = 0;
        int radiosSwappedIn = 0;
    };

    RadioSimulator();

    Faults &faults() { return m_faults; }
    const Counters &counters() const { return m_counters; }

    QByteArray &memory() { return m_memory; }
    const QByteArray &memory() const { return m_memory; }

    // Bytes from the program, in any pieces: complete requests are answered,
    // partial ones kept for the next call, noise skipped.
    Output receive(QByteArrayView bytes);

    // Forgets partial input, counters and the one-shot faults already used.
    void reset();

private:
    enum class Parse { Incomplete, Skip, Request };
    Parse parseFront(qsizetype &length) const;
    Output answer(QByteArrayView request);
    bool silent(Stage stage, int block);
    QByteArray readReply(int address, int length, int block);
    // A presence check found a written radio: it is taken away (see Faults).
    void takeRadioAway();
    bool swappedOut();

    Faults m_faults;
    Counters m_counters;
    QByteArray m_memory;
    QByteArray m_input;
    int m_requestsSeen = 0;
    bool m_dead = false;
    bool m_badChecksumUsed = false;
    bool m_wrongAddressUsed = false;
    bool m_garbageUsed = false;
    QByteArray m_freshMemory; // what the radio held when first spoken to
    bool m_writtenSinceSwap = false;
    bool m_lastWasProgramming = false;
    int m_silentForSwap = 0; // requests left unanswered before the next radio
    bool m_portEmpty = false;
};
