#pragma once

#include "core/data/bandgroup.h"
#include "core/data/configuration.h"
#include "core/data/documentchange.h"
#include "core/i18n/uitext.h"
#include "core/support/safefile.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The configuration being edited, its file staging copy, the data file it
// belongs to and the undo history. Every change goes through an Edit (one user
// action, one undo step) or a whole replacement; views refresh from changed().
class ConfigurationDocument : public QObject
{
    Q_OBJECT

public:
    // Groups kept per band in a channel file and in every copy of the data.
    static constexpr int kGroupCount = Model::kGroups;
    // Undo steps kept; the oldest go first. A step is one copy of the
    // configuration (about 60 KB).
    static constexpr int kHistoryLimit = 100;

    explicit ConfigurationDocument(QObject *parent = nullptr);

    const Configuration &data() const { return m_working; }

    // What the data file pair holds after the last open or save; the unsaved
    // check compares it with data().
    Configuration &fileImage() { return m_fileImage; }
    const Configuration &fileImage() const { return m_fileImage; }

    QString path() const { return m_path; }
    bool isUntitled() const { return m_untitled; }
    void setFile(const QString &path, bool untitled);
    // Says that the file image was written to the file (see written()).
    void announceWritten() { Q_EMIT written(); }

    // The pair on disk as it was when last opened or saved here, to notice
    // another program's save (see DataFiles::pairChangedOnDisk).
    struct DiskStamp
    {
        QString datPath;
        SafeFile::Stamp dat;
        SafeFile::Stamp fre;
        bool operator==(const DiskStamp &) const = default;
    };
    const std::optional<DiskStamp> &diskStamp() const { return m_diskStamp; }
    void setDiskStamp(DiskStamp stamp) { m_diskStamp = std::move(stamp); }

    // One user action. Changes made through config() while the Edit lives
    // become one undo step named `name` ("Frequency of CH 12"); an Edit opened
    // while another lives joins it. An action that changes nothing leaves no step.
    class [[nodiscard]] Edit
    {
    public:
        Edit(ConfigurationDocument &document, const UiText &name, const DocumentChange &change);
        ~Edit();
        Edit(const Edit &) = delete;
        Edit &operator=(const Edit &) = delete;

        Configuration &config() { return m_document.m_working; }

    private:
        ConfigurationDocument &m_document;
    };
    Edit edit(const UiText &name, const DocumentChange &change) { return {*this, name, change}; }

    // Replaces the whole configuration as one undo step (read from the radio,
    // a new file, the initial setting, an import).
    void replace(const Configuration &config, const UiText &name);
    // Replaces it without a step and starts a new history (a file was opened,
    // the program started).
    void reset(const Configuration &config);
    // Changes that are no user action: the identification fields a save
    // refreshes, the view state (band shown, current channel), the start-up
    // defaults. They leave no undo step and signal nothing.
    Configuration &unrecorded() { return m_working; }
    // Tells the views of an unrecorded change.
    void notify(const DocumentChange &change) { Q_EMIT changed(change); }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // The name of the step Undo or Redo would take back or do again.
    UiText undoName() const;
    UiText redoName() const;
    void undo();
    void redo();
    void clearHistory();

Q_SIGNALS:
    void changed(const DocumentChange &change);
    // Undo or redo became possible or impossible, or their names changed.
    void historyChanged();
    // The data file's path or untitled state changed.
    void fileChanged();
    // The data was written to its file: nothing shown differs from the disk now.
    void written();

private:
    // The file a whole replacement moved away from (a read gives data of no
    // file): undoing it names that file again. What the unsaved check compares
    // with stays, as it describes the disk, not the step.
    struct FileState
    {
        QString path;
        bool untitled = true;
        std::optional<DiskStamp> stamp;
    };
    struct Step
    {
        Configuration config;
        UiText name;
        std::unique_ptr<FileState> file; // set by whole replacements only
    };

    void beginEdit(const UiText &name, const DocumentChange &change);
    void endEdit();
    void pushUndo(Step step);
    // Exchanges the document's file with the one a step holds.
    void swapFile(FileState &other);

    Configuration m_working;
    Configuration m_fileImage;
    std::optional<DiskStamp> m_diskStamp;
    QString m_path = QStringLiteral("new.dat");
    bool m_untitled = true;

    // Nothing is allocated until the first step: the history costs nothing at start-up.
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;

    // The Edit being made: its depth, the configuration before it, its name and scope.
    int m_editDepth = 0;
    std::unique_ptr<Configuration> m_before;
    UiText m_editName;
    DocumentChange m_editChange;
};
