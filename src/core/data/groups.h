#pragma once

#include <QString>
#include <QStringView>

// Group names as texts: the radio's own (core/data/radiogroups.h), and "G" for
// the files' HF group 7.
namespace Groups {

// CB: the name of groups 1..7, empty for any other number. HF: "B".."G" for
// 2..7 and "A" for every other number.
QString GroupNameOf(int band, int number);

// The first group number whose name matches, 0 when none does.
int GroupNumberOf(int band, QStringView name);

} // namespace Groups
