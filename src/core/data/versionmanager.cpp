/*
 * Reads Version.ini into a list of software and other-version pairs, answers compatibility
 * questions from that list, and hands over to another installed release. Until load runs the pair
 * list is empty, so Compatible and ReleaseFor find nothing. StartRelease acts only through the
 * hooks set in the constructor or by setHooks, so tests can replace starting a program, closing
 * the port and exiting.
 */
#include "core/data/versionmanager.h"

#include "core/i18n/uitext.h"
#include "core/support/inifile.h"
#include "core/support/logging.h"
#include "core/support/numbertext.h"
#include "core/support/promptservice.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Counts beyond this are a damaged file, not a list of releases.
constexpr int kMaxEntries = 1000;

const UiText kFirmwareLabel = QJ_TR("VersionManager", "Firmware version is");
const UiText kSoftwareLabel = QJ_TR("VersionManager", "programming software is");
const UiText kQuestion =
    QJ_TR("VersionManager", "incompatible version. It may cause unknown error.To start the "
                            "corresponding software version, or not?");
const UiText kNoSuchRelease =
    QJ_TR("VersionManager", "Fail to start the software. This version does not exist.");
const UiText kDataFileLabel = QJ_TR("VersionManager", "DataFile version is");
const UiText kUnknownDataVersion = QJ_TR("VersionManager", "Unknown version Of DataFile!");

// A missing or non-numeric count reads as 0, and the result is held to 0..1000, so "-5" gives 0
// and "5000" gives 1000.
int readCount(const QString &text)
{
    const int count = NumberText::toInt16(text).value_or(0);
    return std::clamp(count, 0, kMaxEntries);
}

// For prefix "Firm" and count 3 this yields Firm0, Firm1 and Firm2.
QStringList indexedKeys(const QString &prefix, int count)
{
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << prefix + QString::number(i);
    return keys;
}

} // namespace

QString VersionManager::softwareVersion()
{
    return u"Z100"_s;
}

VersionManager::VersionManager()
{
    // The defaults start the program detached with no arguments and close no port. confirmLeave is
    // left unset, so the user is not asked before a switch.
    m_hooks.startProgram = [](const QString &program) {
        return QProcess::startDetached(program, {});
    };
    m_hooks.closePort = [] {
    };
    m_hooks.exitProcess = [] {
        // At once, as the other release now owns the radio and the files.
        std::fflush(nullptr);
        // _Exit skips destructors and atexit handlers, so the fflush before it is what writes out
        // buffered stdio output.
        std::_Exit(0);
    };
}

void VersionManager::load(const QString &versionIniPath)
{
    const IniFile ini(versionIniPath);
    const QStringList header = ini.readKeys(
        u"Version"_s, {u"CurrentVersion"_s, u"SoftVersionCount"_s, u"FirmVersionCount"_s});
    // Only the first four characters of CurrentVersion are kept.
    m_currentVersion = header.value(0).left(4);
    const int softCount = readCount(header.value(1));
    const int firmCount = readCount(header.value(2));
    m_softVersions = ini.readKeys(u"Soft"_s, indexedKeys(u"Version"_s, softCount));
    m_pairs.clear();
    // Each non-empty Firm entry splits into its first four characters, the software release, and
    // its last four, the other version. Empty entries are skipped.
    for (const QString &entry : ini.readKeys(u"Firm"_s, indexedKeys(u"Firm"_s, firmCount))) {
        if (!entry.isEmpty())
            m_pairs.push_back({entry.left(4), entry.right(4)});
    }
    qCDebug(lcLink) << "version pairs read:" << m_pairs.size();
    if (m_pairs.empty()) {
        // Without a usable version file this release still knows itself: it
        // opens its own files and talks to its own firmware.
        qCWarning(lcLink) << "Version.ini not usable (" << versionIniPath
                          << "): this release pairs with itself only";
        const QString own = softwareVersion();
        m_pairs.push_back({own, own});
        // A current version or soft list read from the file is kept, and only gaps are filled with
        // this release.
        if (m_currentVersion.isEmpty())
            m_currentVersion = own;
        if (!m_softVersions.contains(own))
            m_softVersions.append(own);
    }
}

bool VersionManager::Compatible(const QString &software, const QString &other) const
{
    // Both texts must match exactly, letter case included.
    return std::any_of(m_pairs.begin(), m_pairs.end(), [&](const Pair &pair) {
        return pair.software == software && pair.other == other;
    });
}

QString VersionManager::ReleaseFor(const QString &other) const
{
    // When several pairs share the other version, the one earliest in the file wins.
    for (const Pair &pair : m_pairs) {
        if (pair.other == other)
            return pair.software;
    }
    return {};
}

bool VersionManager::isVersionText(const QString &text)
{
    static const QRegularExpression pattern(u"^V[0-9]{3}$"_s);
    // The pattern is anchored at both ends, so "V102" passes while "v102", "V10" and "V1023" do
    // not.
    return text == softwareVersion() || pattern.match(text).hasMatch();
}

QString VersionManager::displayVersion(const QString &version)
{
    if (version == softwareVersion())
        return u"V1.00"_s;
    // The text is split after two characters, so "V102" becomes "V1" + "." + "02" = "V1.02".
    return version.left(2) + u'.' + version.right(2);
}

QString VersionManager::VersionQuestion(const QString &software, const QString &other,
                                        OtherKind kind, Language language) const
{
    const UiText &label = kind == OtherKind::Firmware ? kFirmwareLabel : kDataFileLabel;
    // Three lines joined by CRLF: the question, then the firmware or data-file label with the
    // other version, then the software label with this release's version.
    return kQuestion.text(language) + u"\r\n"_s + label.text(language) + u' ' +
           displayVersion(other) + u"\r\n"_s + kSoftwareLabel.text(language) + u' ' +
           displayVersion(software);
}

bool VersionManager::StartRelease(const QString &other, const QString &baseFolder,
                                  const QString &programName, PromptService &prompts,
                                  Language language)
{
    const QString release = ReleaseFor(other);
    // The release names a folder: only a version text may become part of a path.
    const QString program = QDir(baseFolder).filePath(release + u'/' + programName);
    // An unpaired other version yields an empty release, which fails isVersionText. The same check
    // keeps anything but a version text out of the path.
    if (!isVersionText(release) || !QFileInfo(program).isExecutable()) {
        qCInfo(lcLink) << "no release to start for" << other << "at" << program;
        prompts.tell(kNoSuchRelease.text(language));
        return false;
    }
    // The release is checked before the user is asked, so confirmLeave is never called for a
    // release that cannot start.
    if (m_hooks.confirmLeave && !m_hooks.confirmLeave()) {
        qCInfo(lcLink) << "switch to" << release << "abandoned";
        return false;
    }
    // The port is closed before the new process starts, because that process takes over the radio.
    m_hooks.closePort();
    if (!m_hooks.startProgram(program)) {
        qCWarning(lcLink) << "cannot start" << program;
        prompts.tell(kNoSuchRelease.text(language));
        return false;
    }
    // The default hook does not return, so true is reached only when exitProcess has been
    // replaced.
    m_hooks.exitProcess();
    return true;
}

QString VersionManager::noSuchReleaseText(Language language)
{
    return kNoSuchRelease.text(language);
}

QString VersionManager::unknownDataVersionText(Language language)
{
    return kUnknownDataVersion.text(language);
}
