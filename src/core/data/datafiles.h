#pragma once

#include "core/data/configuration.h"
#include "core/data/datacontext.h"
#include "core/i18n/language.h"
#include "core/support/fileerror.h"
#include "core/support/safefile.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class ConfigurationDocument;
class PairLock;
class PromptService;
class VersionManager;
struct RadioSettings;

// The data file pair: the 1238-byte settings file (.dat) and its channel file
// (same name ending in "fre"), and the copies between the edited configuration
// and its file staging copy, both held by the document.
class DataFiles
{
public:
    DataFiles(ConfigurationDocument &document, DataContext context)
        : m_doc(document), m_context(context)
    {
    }

    // Only names ending in ".dat" (any letter case) name a pair.
    static bool isDataFileName(const QString &path);

    // radio.dat gives radio.fre: the last three characters become "fre".
    static QString companionPathOf(const QString &datPath);

    // Settings whose band and channel counts can index the model safely.
    static bool isLoadable(const RadioSettings &settings);

    // The channel file of a configuration: band 0 then 1, groups 1..groupCount,
    // positions 1..ChannelCount, 30 bytes each.
    static QByteArray channelFileBytes(const Configuration &config, int groupCount);

    // The settings file of a configuration as a save writes it, for a model
    // name, with the identification fields refreshed from its band.
    static QByteArray settingsFileBytes(const Configuration &config, const QString &modelName);

    // Writes a configuration's pair as it stands, every byte of its settings
    // record included, and `channelFileTail` after the channels: both files
    // together or neither (see PairedFileWriter), under the pair's lock.
    // Nothing when it worked.
    static std::optional<FileError> writePair(const QString &datPath, const Configuration &config,
                                              const QByteArray &channelFileTail = {});

    // What an open makes of a pair's settings: this release's data version,
    // each band shown from its first group and a CB work group of 0 as group 1.
    static void takeOpened(RadioSettings &settings);

    // The edited data into the file image, with the identification fields refreshed.
    void Snapshot();
    // The edited data with the file image applied; the session's band, model
    // and version values follow it.
    Configuration Apply();
    // The same, applied to `working` itself.
    void applyFileImage(Configuration &working);

    // The file image's channels from the companion of `datPath`; stops quietly at
    // the end of a short or missing file and then says false.
    bool ReadChannelFile(const QString &datPath);
    // The same for any configuration, over groups 1..groupCount.
    static bool readChannels(Configuration &config, const QString &datPath, int groupCount);
    // Why the channel file of `datPath` cannot give every channel the counts of
    // `config` name (groups 1..groupCount): it is missing, not a regular file
    // or too short. "" when it can. The file is looked at, never opened, unless
    // it is a regular file.
    static QString channelFileProblem(const Configuration &config, const QString &datPath,
                                      int groupCount);

    // Loads `path` with its version, length and content checks and makes it the
    // document's file, with a new history; every refusal is told to the user
    // and leaves the document as it was.
    bool OpenDataFile(const QString &path, PromptService &prompts);
    // The same for the document's own path.
    bool OpenDataFile(PromptService &prompts);

    // Writes the edited data to `path` and its companion and makes it the
    // document's file. Both files are replaced together or not at all, even
    // when the save is interrupted; a failure says "file error." with the file
    // and the reason.
    bool SaveDataFile(const QString &path, PromptService &prompts);
    bool SaveDataFile(PromptService &prompts);

    // A pair read on its own, for comparing: the checks of an open (the same
    // ones, see readSettingsFile), but a file of another release is read
    // without the question about switching. `error` is the message and its
    // detail when the pair cannot be read.
    struct PairContents
    {
        Configuration config;
        QString error;
        QString detail;
        bool channelsComplete = true;
        QString channelProblem; // see channelFileProblem
    };
    static PairContents readPair(const QString &datPath, Language language);

    // A pair as its JSON text (ConfigurationJson::toText) with every byte of
    // both files, the channel file's bytes past its channels included; or why
    // it has none: it cannot be read, its channel file lacks channels, or it
    // holds more past them than a text keeps.
    struct PairText
    {
        QByteArray text;
        QString error;
        QString detail;
    };
    static PairText pairText(const QString &datPath, Language language);

    // The quiet loader of the shipped default files: reads one into the file
    // image; false when the file is missing, unusable or has no channel, and
    // the edited data must stay as it is.
    bool ReadDefaultFile(const QString &datPath);

    // Whether a save would write anything the user changed since the last
    // open or save: the edited data's file image against the file image, view
    // state aside (see comparedImage in the source).
    bool HasUnsavedChanges() const;

    // Whether another program replaced or changed the document's pair since
    // it was opened or saved here (false when it was neither).
    bool pairChangedOnDisk() const;

private:
    // What the checks of a settings file found.
    struct SettingsFile
    {
        RadioSettings settings;
        QString error;        // the message when the file cannot be used; "" otherwise
        QString detail;       // the file and the reason
        QString otherRelease; // the file's data version when it needs another release
        // Held until the pair is read whole, so no save of it runs meanwhile.
        std::shared_ptr<const PairLock> lock;
        // Without the lock, the pair as it was before it was read: a save that
        // replaced a file meanwhile is seen by comparing after the reading.
        struct Unlocked
        {
            QString datPath, frePath;
            SafeFile::Stamp dat, fre;
            bool saveSeen = false; // a save was replacing the pair
        };
        std::optional<Unlocked> unlocked;
    };
    // The checks an open and a comparison share: the pair's name, a save of the
    // pair that was interrupted finished or undone, the settings file's version
    // text, length and ranges. Given `releases`, a data version of another
    // release stops the checks with otherRelease set (the open asks about it).
    static SettingsFile readSettingsFile(const QString &datPath, Language language,
                                         const VersionManager *releases);

    // The settings file's checks and the channels of its counts, read as one
    // pair: under the pair's lock, or, where it cannot be taken (a folder
    // read-only to us), read again until no save replaced a file meanwhile.
    // The channels are read into a copy of `base`, over groups 1..groupCount.
    struct WholePair
    {
        SettingsFile file;
        Configuration config;
        bool channelsComplete = true;
        QString channelProblem; // see channelFileProblem
    };
    static WholePair readWholePair(const QString &datPath, Language language,
                                   const VersionManager *releases, const Configuration &base,
                                   int groupCount);

    void copyChannels(const Configuration &from, Configuration &to) const;

    void takeDiskStamp(const QString &datPath);

    ConfigurationDocument &m_doc;
    DataContext m_context;
};
