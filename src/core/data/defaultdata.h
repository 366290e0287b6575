#pragma once

#include "core/data/datacontext.h"
#include "core/i18n/uitext.h"

#include <QDate>
#include <QString>

class ConfigurationDocument;
struct Configuration;
struct RadioSettings;

// The configuration's defaults: the built-in ones written once at start-up and
// the default data files shipped below the program folder (Init/).
class DefaultData
{
public:
    enum class Kind { New, Initial };
    // How the loaded defaults enter the history: as one undo step (File New,
    // Initial Setting), or as the start of a new history (the program starts).
    enum class Recording { UndoStep, NewHistory };

    DefaultData(ConfigurationDocument &document, DataContext context)
        : m_doc(document), m_context(context)
    {
    }

    // The frequency a group gets with its first channel ("28.015000" for groups
    // 1 and 7, ...); empty for a number outside 1..12.
    static QString defaultFrequency(int group);

    // Adds channel `number` at the next free position of (band, group) with its
    // frequency from an entry text ("27.0650", "28.015000"). False, changing
    // nothing, when the group is full or an index is out of range.
    static bool AppendChannel(Configuration &config, int number, int band, int group,
                              const QString &frequencyText);

    // The five factory roger-beep sets; sets 6..8 are left as they are.
    static void writeDefaultToneSets(RadioSettings &settings);

    // The built-in defaults, then the default file of the current band.
    void InitialiseAtStartup(const QDate &today);
    // The built-in defaults alone (every step of the above but the file).
    void writeBuiltInDefaults(const QDate &today);

    // Init/<band flag>_QJ615_New.dat or Init/<band flag>_QJ615.dat below the program folder.
    QString defaultFilePath(Kind kind) const;
    // Replaces the edited data with the default file's.
    void LoadDefaultData(Kind kind, Recording recording = Recording::UndoStep);
    // "New" or "Initial Setting", the undo step's name.
    static UiText actionName(Kind kind);

    // Gives group 1..12 channel 1 at its default frequency; other numbers do nothing.
    static void ResetGroupToDefault(Configuration &config, int band, int group);

private:
    ConfigurationDocument &m_doc;
    DataContext m_context;
};
