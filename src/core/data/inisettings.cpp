/*
 * Reads and writes keys in one section of the settings ini through IniFile, turning their texts
 * into numbers and booleans with fallbacks. Each getter reads the file again. m_told, a set of
 * "key=value" texts, keeps a bad value from being logged or passed to the notice sink more than
 * once, and setFile empties it so the values of a new file are reported afresh. number16 only
 * logs, while tell also passes the notice to the sink when one is set.
 */
#include "core/data/inisettings.h"

#include "core/support/logging.h"
#include "core/support/numbertext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A count of sets this large keeps every one anyway.
constexpr double kMostSets = 1e9;

// %1 the value found.
const UiText kBackupCountNotANumber =
    QJ_TR("IniSettings",
          "The setting BackupCount=%1 is not a number: every backup is kept. Write a number of "
          "backups to keep (0 keeps every one) in the settings file.");
const UiText kVerifyNotAnAnswer = QJ_TR(
    "IniSettings", "The setting VerifyAfterWrite=%1 is neither 0 nor 1: every write is verified.");

} // namespace

IniSettings::IniSettings(IniFile file) : m_file(std::move(file)) {}

void IniSettings::setFile(IniFile file)
{
    m_file = std::move(file);
    m_told.clear();
}

QString IniSettings::read(QStringView key) const
{
    return m_file.read(QString::fromLatin1(kSection), key.toString());
}

bool IniSettings::write(QStringView key, int value) const
{
    return m_file.write(QString::fromLatin1(kSection), key.toString(), QString::number(value));
}

bool IniSettings::setInterfaceLanguage(const QString &code) const
{
    return m_file.write(QString::fromLatin1(kSection), u"InterfaceLanguage"_s, code);
}

std::optional<qint16> IniSettings::number16(QStringView key) const
{
    const QString text = read(key);
    const auto value = NumberText::toInt16(text);
    // The set is consulted only when parsing a non-empty text fails, so a missing key never logs;
    // "comPort=abc" logs once, and later reads of that same text stay silent.
    if (!value && !text.isEmpty() && !m_told.contains(key + u'=' + text)) {
        m_told.insert(key + u'=' + text);
        qCWarning(lcData) << "ignoring setting" << key << "=" << text;
    }
    return value;
}

void IniSettings::tell(QStringView key, const QString &value, const UiText &notice) const
{
    const QString told = key + u'=' + value;
    if (m_told.contains(told))
        return;
    m_told.insert(told);
    // The log always gets the English text, whatever language the sink shows the notice in.
    qCWarning(lcData).noquote() << notice.text(Language::English);
    if (m_sink)
        m_sink(notice);
}

std::optional<int> IniSettings::backupCount() const
{
    constexpr QStringView key = u"BackupCount";
    const QString text = read(key);
    if (text.isEmpty())
        return std::nullopt;
    // Rounds half to even, then clamps to ±1e9 before the int cast, so 1e12 becomes 1000000000
    // rather than overflowing; "2.5" gives 2 and "3.5" gives 4.
    if (const auto value = NumberText::toDouble(text))
        return int(std::clamp(NumberText::roundHalfEven(*value), -kMostSets, kMostSets));
    // Deleting by a count the user did not give could remove the sets they meant to keep.
    tell(key, text, kBackupCountNotANumber.arg(text));
    // A text that is not a number returns 0, which callers read as keeping every set; an empty
    // text gives nullopt instead.
    return 0;
}

bool IniSettings::verifyAfterWrite() const
{
    constexpr QStringView key = u"VerifyAfterWrite";
    const QString text = read(key);
    if (text == u"0"_s)
        return false;
    // Only exactly "0" turns verification off. Empty, "1" or any other text such as "yes" leaves
    // it on, and only the last kind brings a notice.
    if (!text.isEmpty() && text != u"1"_s)
        tell(key, text, kVerifyNotAnAnswer.arg(text));
    return true;
}

bool IniSettings::setVerifyAfterWrite(bool on) const
{
    return write(u"VerifyAfterWrite", on ? 1 : 0);
}
