// Feeds what the radio could send to the link: arbitrary reply blocks to the
// reply classifier, arbitrary memory images to Unpack, and a running transfer
// that gets the radio's right replies mixed with spoilt ones, noise, timeouts
// and port failures. Nothing may crash or index out of range, Unpack must keep
// the model's ranges, and a packed image must read back to what was packed.
//
// Byte 0 chooses: 0 classifier, 1 image, 2 transfer; the rest is the input.
#include "core/data/radiogroups.h"
#include "core/radio/image/imagelayout.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/linkframes.h"
#include "core/radio/link/linktransport.h"
#include "core/radio/link/replyclassifier.h"
#include "core/radio/simulator/radiosimulator.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Input bytes taken one at a time; 0 once they run out.
class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    quint8 byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    QByteArray bytes(size_t n)
    {
        n = std::min(n, m_size - std::min(m_at, m_size));
        QByteArray out(reinterpret_cast<const char *>(m_data + m_at), qsizetype(n));
        m_at += n;
        return out;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

void classifier(Input &in)
{
    const QByteArray bytes = in.bytes(4096);
    // Addresses the engine uses, and the one the frame itself names.
    std::vector<int> addresses{-16, 0, 9456, 9460, 9472, 9476};
    if (bytes.size() >= 3)
        addresses.push_back(quint8(bytes[1]) << 8 | quint8(bytes[2]));
    for (const int address : addresses) {
        const auto reply = ReplyClassifier::classify(bytes, address, 16);
        if (reply.kind == ReplyClassifier::Kind::DataFrame) {
            check(reply.data.size() == 16);
            check(address >= 0 && address + 16 <= LinkImage::kTransferredSize);
        }
        if (reply.kind == ReplyClassifier::Kind::Identification)
            check(reply.identification.firmware.size() == 4 &&
                  reply.identification.model.size() <= 7);
    }
}

void checkRanges(const Configuration &config)
{
    const RadioSettings &s = config.settings;
    check(Model::isBand(s.Band));
    check(s.OptionFeatures.WorkGroup(0) >= 1 &&
          s.OptionFeatures.WorkGroup(0) <= RadioGroups::kCbGroups);
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= RadioGroups::groupsOf(b); ++g) {
            const int count = s.ChannelCount(b, g);
            check(count >= 0 && count <= RadioGroups::channelsOf(b, g));
            const int work = s.OptionFeatures.WorkChannel(b, g);
            check(work >= 0 && work <= Model::kPositions);
            check(s.OptionFeatures.GroupValid(b, g) == 0 || s.OptionFeatures.GroupValid(b, g) == 1);
            int previous = 0;
            for (int p = 1; p <= count; ++p) {
                const ChannelEntry &e = config.channels.at(b, p, g);
                check(e.Number > previous && e.Number <= RadioGroups::channelsOf(b, g));
                previous = e.Number;
                for (const QChar c : e.Frequency.text())
                    check(c.isDigit());
            }
        }
    }
    check(s.OptionFeatures[OptionWord::Mon] >= 0 && s.OptionFeatures[OptionWord::Mon] <= 32);
    check(s.OptionFeatures[OptionWord::SwrMax] >= 12 &&
          s.OptionFeatures[OptionWord::SwrMax] <= 200);
    check(s.VoxTime >= 0 && s.VoxTime <= 8);
}

void image(Input &in)
{
    // The input fills the image from the settings on (masks, tone sets,
    // options), then the channel records from address 0, so that short inputs
    // reach every part; what it does not fill stays erased.
    QByteArray bytes(LinkImage::kSize, char(0xFF));
    const QByteArray given = in.bytes(LinkImage::kSize);
    for (qsizetype i = 0; i < given.size(); ++i)
        bytes[(ImageLayout::kBand + i) % LinkImage::kSize] = given[i];
    const auto read = LinkImage::fromBytes(bytes);
    check(read.has_value());
    Configuration config;
    MemoryImage::Unpack(*read, config);
    checkRanges(config);

    // Written back and read again it settles at once.
    LinkImage packed;
    MemoryImage::PrepareImage(packed);
    MemoryImage::Pack(config, packed);
    Configuration again = config;
    MemoryImage::Unpack(packed, again);
    check(again.channels == config.channels);
    LinkImage repacked;
    MemoryImage::PrepareImage(repacked);
    MemoryImage::Pack(again, repacked);
    check(repacked == packed);
}

// The line: every frame sent goes to a simulated radio, whose answer waits
// until the input says what the program receives instead of or with it.
class FuzzLine : public LinkTransport
{
public:
    explicit FuzzLine(RadioSimulator &radio) : m_radio(radio) {}
    bool open() override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool send(const QByteArray &frame, int) override
    {
        m_open = true;
        check(frame.size() <= 22);
        m_answer = m_radio.receive(frame).reply;
        return true;
    }
    void startReplyTimer() override {}
    void stopReplyTimer() override {}
    QByteArray answer() const { return m_answer; }

private:
    RadioSimulator &m_radio;
    QByteArray m_answer;
    bool m_open = false;
};

// Answers each prompt with the next input byte's choice among its buttons.
class FuzzPrompts : public PromptService
{
public:
    explicit FuzzPrompts(Input &in) : m_in(in) {}
    PromptAnswer ask(const Prompt &prompt) override
    {
        const bool first = (m_in.byte() & 1) == 0;
        switch (prompt.buttons) {
        case PromptButtons::OkCancel:
            return first ? PromptAnswer::Ok : PromptAnswer::Cancel;
        case PromptButtons::RetryCancel:
            return first ? PromptAnswer::Retry : PromptAnswer::Cancel;
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
            return first ? PromptAnswer::Yes : PromptAnswer::No;
        case PromptButtons::Ok:
            break;
        }
        return PromptAnswer::Ok;
    }
    std::optional<QString> chooseFile(const FileRequest &) override { return std::nullopt; }

private:
    Input &m_in;
};

struct TransferFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Session> ws;

    TransferFixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Z100"));
        QFile ini(dir.filePath(QStringLiteral("Version.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=Z100Z100\n");
        ini.close();
        StartOptions options;
        options.programFolder = dir.filePath(QStringLiteral("Z100"));
        ws = startSession(options);
        ws->link.dailyLog = DailyLog(); // no files: the log is not what is fuzzed
        ws->versions.setHooks(
            {[](const QString &) { return false; }, [] {}, [] { std::abort(); }, {}});
    }
};

void transfer(Input &in)
{
    static TransferFixture fixture;
    Session &ws = *fixture.ws;
    RadioSimulator radio;
    FuzzLine line(radio);
    FuzzPrompts prompts(in);
    LinkEngine engine(ws.link, line, prompts);
    for (int ops = 0; !in.atEnd() && ops < 4000; ++ops) {
        if (!engine.isActive()) {
            radio.reset();
            check(engine.BeginTransfer((in.byte() & 1) ? TransferKind::Write : TransferKind::Read));
            engine.StartLink();
            continue;
        }
        const quint8 op = in.byte();
        switch (op % 6) {
        case 0:
        case 1: // the radio's right answer, often, so that transfers get far
            engine.onReceived(line.answer());
            break;
        case 2: { // the right answer spoilt at one byte
            QByteArray answer = line.answer();
            if (!answer.isEmpty())
                answer[in.byte() % answer.size()] = char(in.byte());
            engine.onReceived(answer);
            break;
        }
        case 3: // noise of any length
            engine.onReceived(in.bytes(in.byte()));
            break;
        case 4:
            engine.onReplyTimeout();
            break;
        default:
            line.close();
            engine.onPortFailure(QStringLiteral("gone"));
            break;
        }
        const LinkState &state = engine.state();
        check(state.currentAddress >= -state.blockLength &&
              state.currentAddress <= LinkState::kEndAddress + state.blockLength);
        check(engine.image().bytes().size() == LinkImage::kSize);
        if (!engine.isActive())
            check(state.readStep == LinkStep::Idle && state.writeStep == LinkStep::Idle &&
                  !line.isOpen());
    }
    if (engine.isActive())
        engine.EndTransfer(false);
    check(ws.link.transfer == TransferKind::Idle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_link";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size < 1)
        return 0;
    Input in(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        classifier(in);
        break;
    case 1:
        image(in);
        break;
    default:
        transfer(in);
        break;
    }
    return 0;
}
