#pragma once

#include "core/i18n/language.h"

#include <QString>
#include <QStringList>
#include <vector>

struct Configuration;

// What differs between two configurations, in the terms of the windows: a
// channel's field, a group's setting, an option by its caption, a tone of a
// roger-beep set, each value as its window shows it ("High", "100.0"). By
// default only what the radio carries is compared (the groups it has, the
// fields its memory keeps), so two files that differ in padding, in their
// creation date or in the band the window shows are identical.
class ConfigurationDiff
{
public:
    enum class Section { Channels, Groups, Options, RogerSets, File };

    struct Difference
    {
        Section section = Section::Channels;
        QString place; // "CB EU CH 12", "HF A", "Set 3"
        QString field;
        QString mine;
        QString theirs;

        friend bool operator==(const Difference &, const Difference &) = default;
    };

    enum class Scope {
        Radio, // what the radio and its memory image carry
        All    // and the file identity, the band shown and the fields only the files keep
    };

    static std::vector<Difference> compare(const Configuration &mine, const Configuration &theirs,
                                           Language language, Scope scope = Scope::Radio);

    static QString sectionName(Section section, Language language);
    // "Channels: CB EU CH 12: Frequency: 26.96500 | 26.97500"
    static QString line(const Difference &difference, Language language);
    static QStringList lines(const std::vector<Difference> &differences, Language language);
    static QString identicalText(Language language);
};
