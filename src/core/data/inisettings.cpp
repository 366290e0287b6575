#include "core/data/inisettings.h"

#include "core/support/logging.h"
#include "core/support/numbertext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A count of sets this large keeps every one anyway.
constexpr double kMostSets = 1e9;

// %1 the value found.
const TextPair kBackupCountNotANumber{
    u"The setting BackupCount=%1 is not a number: every backup is kept. Write a number of "
    "backups to keep (0 keeps every one) in the settings file."_s,
    u"设置 BackupCount=%1 不是数字：所有备份都将保留。请在设置文件中写入要保留的备份数（0 表示全部保留）。"_s};
const TextPair kVerifyNotAnAnswer{
    u"The setting VerifyAfterWrite=%1 is neither 0 nor 1: every write is verified."_s,
    u"设置 VerifyAfterWrite=%1 既不是 0 也不是 1：每次写入后都会校验。"_s};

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

std::optional<qint16> IniSettings::number16(QStringView key) const
{
    const QString text = read(key);
    const auto value = NumberText::toInt16(text);
    if (!value && !text.isEmpty() && !m_told.contains(key + u'=' + text)) {
        m_told.insert(key + u'=' + text);
        qCWarning(lcData) << "ignoring setting" << key << "=" << text;
    }
    return value;
}

void IniSettings::tell(QStringView key, const QString &value, const TextPair &notice) const
{
    const QString told = key + u'=' + value;
    if (m_told.contains(told))
        return;
    m_told.insert(told);
    qCWarning(lcData).noquote() << notice.english;
    if (m_sink)
        m_sink(notice);
}

std::optional<int> IniSettings::backupCount() const
{
    constexpr QStringView key = u"BackupCount";
    const QString text = read(key);
    if (text.isEmpty())
        return std::nullopt;
    if (const auto value = NumberText::toDouble(text))
        return int(std::clamp(NumberText::roundHalfEven(*value), -kMostSets, kMostSets));
    // Deleting by a count the user did not give could remove the sets they meant to keep.
    tell(key, text,
         {kBackupCountNotANumber.english.arg(text), kBackupCountNotANumber.chinese.arg(text)});
    return 0;
}

bool IniSettings::verifyAfterWrite() const
{
    constexpr QStringView key = u"VerifyAfterWrite";
    const QString text = read(key);
    if (text == u"0"_s)
        return false;
    if (!text.isEmpty() && text != u"1"_s)
        tell(key, text,
             {kVerifyNotAnAnswer.english.arg(text), kVerifyNotAnAnswer.chinese.arg(text)});
    return true;
}

bool IniSettings::setVerifyAfterWrite(bool on) const
{
    return write(u"VerifyAfterWrite", on ? 1 : 0);
}
