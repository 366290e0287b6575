#pragma once

#include <QString>
#include <QStringView>

// Group names: CB groups 1..7 "EU", "CE", "UK", "PL", "I2", "DE", "IN";
// HF groups "A".."G".
namespace Groups {

// CB: the name of groups 1..7, empty for any other number. HF: "B".."G" for
// 2..7 and "A" for every other number.
QString GroupNameOf(int band, int number);

// The first group number whose name matches, 0 when none does.
int GroupNumberOf(int band, QStringView name);

} // namespace Groups
