#pragma once

#include "core/i18n/uitext.h"
#include "core/support/inifile.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// The values the program keeps in the settings ini (section "language" of
// mysetup.ini), each read as its type, with the value that is safe for the
// user's data when the file does not say or says something else. Every call
// reads the file again, so an edit made outside the program counts at the
// next use. A value that is not what its key takes is said once: to the user
// (see setNoticeSink) when it changes what happens to the user's data
// (backups, verification), in the log otherwise.
class IniSettings
{
public:
    static constexpr auto kSection = "language";

    IniSettings() = default;
    explicit IniSettings(IniFile file);

    const IniFile &file() const { return m_file; }
    // Another file; every value is said again when it is wrong there too.
    void setFile(IniFile file);

    // Where notices for the user go (the status bar, the command line's
    // stderr); the log only until one is set.
    using NoticeSink = std::function<void(const UiText &notice)>;
    void setNoticeSink(NoticeSink sink) { m_sink = std::move(sink); }

    // BackupCount: how many backup sets of each kind are kept, every one when
    // 0 or less; nothing when the file does not say. A text that is not a
    // number keeps every set.
    std::optional<int> backupCount() const;

    // VerifyAfterWrite: on unless "0".
    bool verifyAfterWrite() const;
    bool setVerifyAfterWrite(bool on) const;

    // CurrentLanguage: the slot of the language chosen last (see language.h).
    std::optional<qint16> languageSlot() const { return number16(u"CurrentLanguage"); }
    bool setLanguageSlot(int slot) const { return write(u"CurrentLanguage", slot); }
    // InterfaceLanguage: the code of the language chosen last ("de"), which
    // earlier releases do not read (see Languages::fromStored).
    QString interfaceLanguage() const { return read(u"InterfaceLanguage"); }
    bool setInterfaceLanguage(const QString &code) const;
    // IsFirstRun: not 0 until the program has run once.
    bool firstRun() const { return number16(u"IsFirstRun").value_or(0) != 0; }
    bool setFirstRunDone() const { return write(u"IsFirstRun", 0); }
    // comPort, Handshaking, StopBit: the serial port and its settings.
    std::optional<qint16> comPort() const { return number16(u"comPort"); }
    bool setComPort(int number) const { return write(u"comPort", number); }
    std::optional<qint16> handshaking() const { return number16(u"Handshaking"); }
    std::optional<qint16> stopBits() const { return number16(u"StopBit"); }

private:
    QString read(QStringView key) const;
    bool write(QStringView key, int value) const;
    // A 16-bit number; nothing when missing, and logged when unreadable.
    std::optional<qint16> number16(QStringView key) const;
    // Says `notice` once for this key and value.
    void tell(QStringView key, const QString &value, const UiText &notice) const;

    IniFile m_file;
    NoticeSink m_sink;
    mutable QSet<QString> m_told; // "key=value" already said
};
