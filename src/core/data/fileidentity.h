#pragma once

#include "core/data/fixedtext.h"

// Identification of a data file; 34 bytes in the settings file.
struct FileIdentityRecord
{
    static constexpr int kFileSize = 34;
    static constexpr qint16 kModelCode = 248;
    static constexpr qint16 kLetterCode = 67; // "C"

    FixedText<7> ModelText; // model name, one NUL, padding
    qint16 ModelCode = 0;
    qint16 BandFlag = 0;       // 0 CB, 1 HF
    FixedText<8> CreationDate; // YYYYMMDD
    FixedText<5> SoftwareVersion;
    FixedText<6> ModelText2;
    qint16 BandFlag2 = 0;
    qint16 LetterCode = 0;

    // A model text field's value: the name followed by one NUL.
    static QByteArray modelField(const QString &modelName) { return modelName.toLatin1() + '\0'; }

    // The model name as stored: trailing blanks removed, cut at the first NUL.
    QString modelName() const { return ModelText.cleaned(); }

    void store(QByteArray &out, qsizetype at) const;
    static FileIdentityRecord load(QByteArrayView in, qsizetype at);

    friend bool operator==(const FileIdentityRecord &, const FileIdentityRecord &) = default;
};
