/*
 * Turns the program's request bytes into the radio's reply bytes. receive buffers the input and
 * lets parseFront cut complete requests off its front, dropping noise one byte at a time. answer
 * counts each request and applies the swap and silence faults. It then acknowledges, identifies,
 * serves a read from m_memory or stores a write. The one-shot faults record in their m_*Used flags
 * that they have fired, until reset.
 */
#include "core/radio/simulator/radiosimulator.h"

#include "core/radio/link/linkframes.h"

#include <utility>

using namespace LinkFrames;

namespace {

const QByteArray kProgram = programmingRequest();
const QByteArray kEnd = endRequest();

// The big-endian address in bytes 1 and 2: bytes 0x01, 0x20 give 288, which answer files as block
// 18.
int addressOf(QByteArrayView request)
{
    return quint8(request[1]) << 8 | quint8(request[2]);
}

} // namespace

RadioSimulator::RadioSimulator() : m_memory(kMemorySize, char(0xFF)) {}

// Memory, m_freshMemory and the faults stay as they are, so a counted-down radiosToSwapIn stays
// down. Clearing m_requestsSeen makes the next request take the current memory as the fresh one.
void RadioSimulator::reset()
{
    m_counters = {};
    m_input.clear();
    m_requestsSeen = 0;
    m_dead = false;
    m_badChecksumUsed = false;
    m_wrongAddressUsed = false;
    m_garbageUsed = false;
    m_writtenSinceSwap = false;
    m_lastWasProgramming = false;
    m_silentForSwap = 0;
    m_portEmpty = false;
}

// What the front of the input holds: a complete request of `length` bytes, the
// beginning of one, or a byte that starts none.
RadioSimulator::Parse RadioSimulator::parseFront(qsizetype &length) const
{
    // Callers pass only a non-empty m_input, since in[0] is read. Skip leaves `length` at the
    // caller's 1, so noise goes one byte at a time.
    const QByteArrayView in(m_input);
    const auto text = [&](const QByteArray &word) {
        length = word.size();
        if (in.size() < word.size())
            return word.startsWith(in) ? Parse::Incomplete : Parse::Skip;
        return in.startsWith(word) ? Parse::Request : Parse::Skip;
    };
    switch (in[0]) {
    case 'P':
        return text(kProgram);
    case 'E':
        return text(kEnd);
    case kStx:
        length = 1;
        return Parse::Request;
    case kRead:
        length = 4;
        return in.size() < length ? Parse::Incomplete : Parse::Request;
    case kData: {
        if (in.size() < kDataOffset)
            return Parse::Incomplete;
        const int n = quint8(in[kLengthOffset]);
        // An oversized length makes the first byte noise, so a stray byte cannot hold up parsing
        // while it waits for a long frame.
        if (n > kMaxBlockLength)
            return Parse::Skip;
        length = n + kFrameOverhead;
        return in.size() < length ? Parse::Incomplete : Parse::Request;
    }
    default:
        return Parse::Skip;
    }
}

RadioSimulator::Output RadioSimulator::receive(QByteArrayView bytes)
{
    m_input.append(bytes);
    Output out;
    // After a disconnect, the bytes still buffered stay unanswered. Replies to earlier requests of
    // this call are still returned.
    while (!m_input.isEmpty() && !out.disconnect) {
        qsizetype length = 1;
        const Parse parse = parseFront(length);
        if (parse == Parse::Incomplete)
            break;
        if (parse == Parse::Skip) {
            m_input.remove(0, 1);
            continue;
        }
        const QByteArray request = m_input.first(length);
        m_input.remove(0, length);
        const Output reply = answer(request);
        out.reply += reply.reply;
        out.disconnect = reply.disconnect;
    }
    return out;
}

bool RadioSimulator::silent(Stage stage, int block)
{
    // Reaching the fault's stage latches m_dead, so later stages stay silent too. With silentFrom
    // Blocks and silentFromBlock 3, block 2 is answered, but block 3 and the end request are not.
    if (m_faults.silentFrom) {
        const Stage from = *m_faults.silentFrom;
        if (stage > from ||
            (stage == from && (stage != Stage::Blocks || block >= m_faults.silentFromBlock)))
            m_dead = true;
    }
    // This request is already counted, so ignoreFirstRequests 2 leaves requests 1 and 2
    // unanswered.
    if (m_dead || m_requestsSeen <= m_faults.ignoreFirstRequests) {
        ++m_counters.unanswered;
        return true;
    }
    return false;
}

QByteArray RadioSimulator::readReply(int address, int length, int block)
{
    QByteArray frame = dataFrame(address, QByteArrayView(m_memory).sliced(address, length));
    if (block == m_faults.wrongAddressOnBlock && !m_wrongAddressUsed) {
        m_wrongAddressUsed = true;
        // Another block's address with a checksum that fits it.
        const int other = address + 16;
        frame = dataFrame(other, QByteArrayView(m_memory).sliced(address, length));
    }
    if (block == m_faults.badChecksumOnBlock && !m_badChecksumUsed) {
        m_badChecksumUsed = true;
        frame[kDataOffset + length] = char(quint8(frame[kDataOffset + length]) + 1);
    }
    if (block == m_faults.garbageBeforeBlock && !m_garbageUsed) {
        m_garbageUsed = true;
        // Prepended last, so the checksum index above still counts from the frame's start.
        frame.prepend(m_faults.garbage);
    }
    return frame;
}

void RadioSimulator::takeRadioAway()
{
    m_writtenSinceSwap = false;
    if (m_faults.radiosToSwapIn <= 0) {
        m_portEmpty = true;
        return;
    }
    --m_faults.radiosToSwapIn;
    m_silentForSwap = m_faults.swapGapRequests;
}

// True while no radio is on the cable; the next one comes after the gap.
bool RadioSimulator::swappedOut()
{
    if (m_portEmpty)
        return true;
    if (m_silentForSwap == 0)
        return false;
    // The fresh radio arrives on the gap's last request, which still goes unanswered. With a gap
    // of 2, the two requests after the swap get nothing and the third is answered from
    // m_freshMemory.
    if (--m_silentForSwap == 0) {
        m_memory = m_freshMemory;
        ++m_counters.radiosSwappedIn;
        m_dead = false;
    }
    return true;
}

RadioSimulator::Output RadioSimulator::answer(QByteArrayView request)
{
    if (m_requestsSeen == 0)
        m_freshMemory = m_memory;
    ++m_requestsSeen;
    Output out;
    // Yields whether the previous request was 'P' and records this one, so 'P' then 'E' forms the
    // presence check. It runs before swappedOut, so requests in a gap break a pair too.
    const bool afterProgramming = std::exchange(m_lastWasProgramming, request[0] == 'P');
    if (swappedOut()) {
        ++m_counters.unanswered;
        return out;
    }
    switch (request[0]) {
    case 'P':
        ++m_counters.programmingRequests;
        if (!silent(Stage::Programming, 0))
            out.reply = programmingAck();
        return out;
    case kStx:
        ++m_counters.identificationRequests;
        if (!silent(Stage::Identification, 0))
            out.reply = identificationReply(m_faults.model, m_faults.firmware,
                                            quint8(0x01 | (m_faults.ctcssDcs ? kCtcssDcsFlag : 0)));
        return out;
    case 'E':
        ++m_counters.endRequests;
        if (!silent(Stage::End, 0) && m_faults.acknowledgeEnd)
            out.reply = QByteArray(1, kAck);
        if (afterProgramming && m_writtenSinceSwap && m_faults.radiosToSwapIn >= 0)
            takeRadioAway();
        return out;
    default:
        break;
    }

    // A block read or written: 'R' or 'W', address, length.
    const bool reading = request[0] == kRead;
    if (reading)
        ++m_counters.readRequests;
    const int address = addressOf(request);
    const int length = quint8(request[kLengthOffset]);
    const int block = address / 16;
    // Checked before silence and range, so the line dies even when the radio is silent.
    if (block == m_faults.disconnectAtBlock) {
        out.disconnect = true;
        return out;
    }
    // A frame past the limits gets no reply yet is not counted as unanswered, though silent may
    // already have latched m_dead. Address 9472 with length 16 ends at 9488, past 9477.
    if (silent(Stage::Blocks, block) || length > kMaxBlockLength || address + length > kMemorySize)
        return out;
    if (reading) {
        out.reply = readReply(address, length, block);
        return out;
    }
    const QByteArrayView data = request.sliced(kDataOffset, length);
    if (quint8(request[kDataOffset + length]) != checksum(address, data) || request.back() != kAck)
        return out; // a spoilt frame is not acknowledged
    ++m_counters.writtenBlocks;
    m_writtenSinceSwap = true;
    if (block != m_faults.dropWrittenBlock)
        m_memory.replace(address, length, data.toByteArray());
    // Flips bit 0 of whatever the byte holds after this write, which is the old value when the
    // block was dropped. For example, with alteredAddress 100, a write to block 6 covers bytes 96
    // to 111.
    if (m_faults.alteredAddress >= address && m_faults.alteredAddress < address + length)
        m_memory[m_faults.alteredAddress] = char(quint8(m_memory[m_faults.alteredAddress]) ^ 0x01);
    out.reply = QByteArray(1, kAck);
    return out;
}
