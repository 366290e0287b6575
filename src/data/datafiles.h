#pragma once

#include "data/configuration.h"
#include "i18n/language.h"

#include <QByteArray>
#include <QString>

class PromptService;
class Workspace;
struct RadioSettings;

// The data file pair: the 1238-byte settings file (.dat) and its channel file
// (same name ending in "fre"), and the copies between the edited configuration
// (WorkingData) and its file staging copy (FileImage).
class DataFiles
{
public:
    explicit DataFiles(Workspace &workspace) : m_ws(workspace) {}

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

    // WorkingData into FileImage, with the identification fields refreshed.
    void Snapshot();
    // FileImage into WorkingData, and the band, model and version values after it.
    void Apply();

    // FileImage's channels from the companion of `datPath`; stops quietly at
    // the end of a short or missing file and then says false.
    bool ReadChannelFile(const QString &datPath);
    // The same for any configuration, over groups 1..groupCount.
    static bool readChannels(Configuration &config, const QString &datPath, int groupCount);

    // Loads CurrentFilePath with its version, length and content checks; every
    // refusal is told to the user and leaves WorkingData as it was.
    bool OpenDataFile(PromptService &prompts);

    // Writes WorkingData to CurrentFilePath and its companion. Both files are
    // replaced together or not at all, even when the save is interrupted; a
    // failure says "file error." with the file and the reason.
    bool SaveDataFile(PromptService &prompts);

    // A pair read on its own, for comparing: the same name, version, length
    // and range checks as an open, without the version question. `error` is
    // the message and its detail when the pair cannot be read.
    struct PairContents
    {
        Configuration config;
        QString error;
        QString detail;
        bool channelsComplete = true;
    };
    static PairContents readPair(const QString &datPath, Language language);

    // The quiet loader of the shipped default files.
    void LoadDefaultFile(const QString &datPath);

    bool HasUnsavedChanges() const;

private:
    void copyChannels(const Configuration &from, Configuration &to) const;

    Workspace &m_ws;
};
