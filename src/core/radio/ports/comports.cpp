/*
 * Builds the numbered port list from three sources in priority order: the COM<n> keys of the
 * "ports" section, then the system's devices, then the demo radios at COM200 + i. An entry is
 * added only when neither its number nor its device is already listed, so an earlier source always
 * wins a clash. deviceFor rebuilds the whole list on each call and returns the first entry
 * carrying the number.
 */
#include "core/radio/ports/comports.h"

#include "core/radio/ports/serialportsource.h"
#include "core/support/inifile.h"
#include "core/support/numbertext.h"
#include "core/support/samefile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ComPorts {

namespace {

constexpr int kOtherDevicesFrom = 97;

std::vector<Entry> explicitEntries(const IniFile &settings)
{
    std::vector<Entry> entries;
    // Matching ignores case, so "com7" is read as COM7; a key with more than five digits is
    // skipped.
    static const QRegularExpression key(u"^COM([0-9]{1,5})$"_s,
                                        QRegularExpression::CaseInsensitiveOption);
    const auto section = settings.readSection(u"ports"_s);
    for (const auto &[name, device] : section) {
        const auto match = key.match(name);
        if (!match.hasMatch() || device.isEmpty())
            continue;
        const int number = match.captured(1).toInt();
        // Numbers outside 1..32767 are dropped, e.g. COM0 or COM40000.
        if (number >= 1 && number <= 32767)
            entries.push_back({number, device});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.number < b.number; });
    return entries;
}

bool listed(const std::vector<Entry> &entries, const Entry &candidate)
{
    return std::any_of(entries.begin(), entries.end(), [&](const Entry &e) {
        // The device is compared as exact text; a probe with number 0 or an empty device in effect
        // checks only its other field.
        return e.number == candidate.number || e.device == candidate.device;
    });
}

} // namespace

std::vector<Entry> list(const IniFile &settings, const SerialPortSource &source,
                        const QString &demoDevice)
{
    return list(settings, source, QStringList{demoDevice});
}

std::vector<Entry> list(const IniFile &settings, const SerialPortSource &source,
                        const QStringList &demoDevices)
{
    std::vector<Entry> entries = explicitEntries(settings);
    QStringList devices = source.devices();
    devices.sort();
    // The system's ports follow in ascending number, then the unnumbered ones.
    std::vector<Entry> numbered;
    QStringList others;
    for (const QString &device : devices) {
        const int number = numberOfDevice(device);
        if (number == 0)
            others << device;
        else
            numbered.push_back({number, device});
    }
    // Stable, so two devices with one number keep their name order and only the first of them is
    // listed.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const Entry &a, const Entry &b) { return a.number < b.number; });
    for (const Entry &entry : numbered) {
        if (!listed(entries, entry))
            entries.push_back(entry);
    }
    int next = kOtherDevicesFrom;
    for (const QString &device : others) {
        // Skips numbers already taken, COM200 even with no demo radios, and every COM200 + i a
        // demo radio may claim; e.g. with COM97 in the ini, the first unnumbered device becomes
        // COM98.
        while (listed(entries, {next, QString()}) ||
               (next >= kDemoRadioNumber && next < kDemoRadioNumber + demoDevices.size()) ||
               next == kDemoRadioNumber)
            ++next;
        // An unnumbered device already listed under an explicit key uses up no number, since next
        // advances only on a push.
        if (!listed(entries, {0, device}))
            entries.push_back({next++, device});
    }
    for (qsizetype i = 0; i < demoDevices.size(); ++i) {
        const Entry demo{kDemoRadioNumber + int(i), demoDevices.at(i)};
        // An empty device is no radio, yet its number stays reserved for unnumbered devices.
        if (!demo.device.isEmpty() && !listed(entries, demo))
            entries.push_back(demo);
    }
    return entries;
}

bool sameDevice(const QString &a, const QString &b)
{
    return a == b || SameFile::same(a, b);
}

QString deviceFor(int number, const IniFile &settings, const SerialPortSource &source,
                  const QString &demoDevice)
{
    return deviceFor(number, settings, source, QStringList{demoDevice});
}

QString deviceFor(int number, const IniFile &settings, const SerialPortSource &source,
                  const QStringList &demoDevices)
{
    for (const Entry &entry : list(settings, source, demoDevices)) {
        if (entry.number == number)
            return entry.device;
    }
    return {};
}

} // namespace ComPorts
