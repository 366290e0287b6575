/*
 * Runs a group of demo radios that all hold one packed factory image; start() replaces any running
 * group, and publish() writes the first device to LinkSession::demoRadioDevice and the rest to
 * moreDemoRadioDevices. A radio's index is its COM number minus ComPorts::kDemoRadioNumber, and
 * faults are given per radio as "COMn=kind" and set on that radio's simulator.
 */
#include "core/radio/simulator/demoradios.h"

#include "core/data/configuration.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/ports/comports.h"
#include "core/radio/ports/linksession.h"
#include "core/radio/simulator/demoline.h"
#include "core/radio/simulator/demoradio.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Block 560 holds the CB group masks and work channels: a verify sees it.
constexpr int kDroppedBlock = 560;
// The block at which the cable fault breaks the line, part way through a transfer.
constexpr int kCableLostAtBlock = 300;

} // namespace

DemoRadios::DemoRadios(LinkSession &link, QObject *parent) : QObject(parent), m_link(link) {}

DemoRadios::~DemoRadios()
{
    stop();
}

bool DemoRadios::start(int count, bool paced, QString *error)
{
    // A running group is stopped even when `count` is then rejected.
    stop();
    if (count < 1 || count > kMaxRadios) {
        if (error)
            *error = u"the number of demo radios must be 1 to %1"_s.arg(kMaxRadios);
        return false;
    }
    // The image is packed once and copied into each radio's memory.
    LinkImage image;
    MemoryImage::PrepareImage(image);
    MemoryImage::Pack(
        DemoRadio::factoryConfiguration(m_link.settings.folders, m_link.profile.bandText), image);
    for (int i = 0; i < count; ++i) {
        auto radio = std::make_unique<DemoLine>(m_link);
        // If any line fails to open, the radios opened so far are stopped too, so the group starts
        // whole or not at all.
        if (!radio->open(error)) {
            stop();
            return false;
        }
        radio->radio().memory() = image.bytes();
        radio->setPaced(paced);
        // A lost cable takes the device away: it is no longer listed.
        connect(radio.get(), &DemoLine::disconnected, this, &DemoRadios::publish);
        m_radios.push_back(std::move(radio));
    }
    publish();
    return true;
}

void DemoRadios::publish()
{
    QStringList devices;
    // A radio whose line died keeps its slot with an empty device, so the radios after it keep
    // their positions and COM numbers.
    for (const auto &radio : m_radios)
        devices << (radio->isOpen() ? radio->devicePath() : QString());
    // value(0) gives an empty string when the group is empty.
    m_link.demoRadioDevice = devices.value(0);
    m_link.moreDemoRadioDevices = devices.mid(1);
}

void DemoRadios::stop()
{
    if (m_radios.empty())
        return;
    // Clearing the vector destroys each DemoLine, which closes its line.
    m_radios.clear();
    m_link.demoRadioDevice.clear();
    m_link.moreDemoRadioDevices.clear();
}

QStringList DemoRadios::faultKinds()
{
    return {u"silent"_s, u"stop:N"_s, u"model"_s, u"firmware"_s,
            u"drop"_s,   u"cable"_s,  u"swap:N"_s};
}

bool DemoRadios::applyFaultKind(const QString &kind, RadioSimulator &radio)
{
    RadioSimulator::Faults &faults = radio.faults();
    if (kind == u"silent"_s)
        faults.silentFrom = RadioSimulator::Stage::Programming;
    else if (kind == u"model"_s)
        faults.model = QByteArrayLiteral("QJ999\0\0");
    else if (kind == u"firmware"_s)
        faults.firmware = "V101";
    else if (kind == u"drop"_s) {
        // What the radio keeps instead must differ from what any write sends.
        faults.dropWrittenBlock = kDroppedBlock;
        // Blocks are 16 bytes, so block 560 starts at byte 8960.
        radio.memory().replace(kDroppedBlock * 16, 16, QByteArray(16, '\x5A'));
    } else if (kind == u"cable"_s)
        faults.disconnectAtBlock = kCableLostAtBlock;
    else if (kind.startsWith(u"stop:"_s)) {
        // Switched off part way: silent from block N on.
        bool ok = false;
        // "stop:12" gives block 12; anything that is not a number from 0 to 10000 is rejected.
        const int block = kind.mid(5).toInt(&ok);
        if (!ok || block < 0 || block > 10000)
            return false;
        faults.silentFrom = RadioSimulator::Stage::Blocks;
        faults.silentFromBlock = block;
    } else if (kind.startsWith(u"swap:"_s)) {
        bool ok = false;
        const int more = kind.mid(5).toInt(&ok);
        if (!ok || more < 0 || more > 10000)
            return false;
        faults.radiosToSwapIn = more;
    } else {
        return false;
    }
    return true;
}

bool DemoRadios::applyFault(const QString &spec, QString *error)
{
    static const QRegularExpression pattern(u"^COM(\\d{1,5})=(.+)$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(spec.trimmed());
    // With the group at COM200, "com201=drop" gives index 1, since case does not matter; no match
    // gives -1 and is refused like a number outside the group.
    const int index =
        match.hasMatch() ? match.captured(1).toInt() - ComPorts::kDemoRadioNumber : -1;
    if (index < 0 || index >= count()) {
        if (error)
            *error = u"%1: not a demo radio (COM200 to COM%2)"_s.arg(spec).arg(
                ComPorts::kDemoRadioNumber + count() - 1);
        return false;
    }
    // The kind is trimmed and lowercased, so "COM200= Silent" works; stop:N and swap:N keep their
    // numbers after the colon.
    if (!applyFaultKind(match.captured(2).trimmed().toLower(), radio(index).radio())) {
        if (error)
            *error = u"%1: the fault is one of %2"_s.arg(spec, faultKinds().join(u", "_s));
        return false;
    }
    return true;
}
