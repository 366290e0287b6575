#pragma once

#include "core/data/fixedtext.h"

// Where the identification's fields lie in its 34-byte form in the settings
// file: texts as their bytes, numbers as little-endian 16-bit words.
struct FileIdentityLayout
{
    static constexpr qsizetype kSize = 34;

    static constexpr qsizetype kModelText = 0;
    static constexpr qsizetype kModelCode = 7;
    static constexpr qsizetype kBandFlag = 9;
    static constexpr qsizetype kCreationDate = 11;
    static constexpr qsizetype kSoftwareVersion = 19;
    static constexpr qsizetype kModelText2 = 24;
    static constexpr qsizetype kBandFlag2 = 30;
    static constexpr qsizetype kLetterCode = 32;
};

// Identification of a data file; 34 bytes in the settings file.
struct FileIdentityRecord
{
    static constexpr int kFileSize = FileIdentityLayout::kSize;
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
