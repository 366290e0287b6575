#pragma once

#include "core/i18n/language.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class PromptService;

// Pairs this software release with the radio firmware and data-file versions it
// understands, from the shared Version.ini, and starts another installed
// release when the user asks for one.
class VersionManager
{
public:
    static QString softwareVersion(); // "Z100", this release

    enum class OtherKind { Firmware = 0, DataFile = 1 };

    struct Pair
    {
        QString software;
        QString other;
    };

    // How another release is started; replaced by tests.
    struct Hooks
    {
        std::function<bool(const QString &program)> startProgram;
        std::function<void()> closePort;
        std::function<void()> exitProcess;
        // Asked before anything is started; false abandons the switch. Unset: go on.
        std::function<bool()> confirmLeave;
    };

    VersionManager();

    // Reads Version.ini (sections and keys in any letter case). Without a
    // usable file, or with no pair in it, this release pairs with itself.
    void load(const QString &versionIniPath);

    const QString &currentVersion() const { return m_currentVersion; }
    const QStringList &softVersions() const { return m_softVersions; }
    const std::vector<Pair> &pairs() const { return m_pairs; }

    bool Compatible(const QString &software, const QString &other) const;
    // The software release of the first pair with this other version; "" when none.
    QString ReleaseFor(const QString &other) const;

    // "V" and three digits, or this release's own "Z100".
    static bool isVersionText(const QString &text);
    // As shown to the user: "Z100" is V1.00, "V102" is V1.02.
    static QString displayVersion(const QString &version);

    QString VersionQuestion(const QString &software, const QString &other, OtherKind kind,
                            Language language) const;

    // Starts the release paired with `other` from <baseFolder>/<release>/<program
    // name> and ends this process. When no such release is paired or installed,
    // says so and returns false; this process goes on. It also returns false,
    // silently, when confirmLeave declines.
    bool StartRelease(const QString &other, const QString &baseFolder, const QString &programName,
                      PromptService &prompts, Language language);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    Hooks &hooks() { return m_hooks; }

    // Texts of the version checks.
    static QString noSuchReleaseText(Language language);
    static QString unknownDataVersionText(Language language);

private:
    QString m_currentVersion;
    QStringList m_softVersions;
    std::vector<Pair> m_pairs;
    Hooks m_hooks;
};
