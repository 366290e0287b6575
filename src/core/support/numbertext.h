#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Conversions between numbers and their texts. They never consult the user's
// locale: "." is the decimal separator everywhere in files, lists and entries.
namespace NumberText {

// An optional sign, digits with at most one decimal point (".5" and "5." count),
// surrounding blanks allowed. No exponents and no group separators, so "1e5",
// "1,5" and hexadecimal texts are not numbers.
bool isNumeric(QStringView text);

std::optional<double> toDouble(QStringView text);

// A numeric text rounded half to even, when the result fits 16 bits.
std::optional<qint16> toInt16(QStringView text);

// Fixed number of decimals with at least one integer digit ("#0.00000" for 5).
QString fixed(double value, int decimals);

// Shortest text that reads back as the same double ("26.965", "150", "162.55").
QString shortest(double value);

// Round to the nearest integer, a half going to the even neighbour.
double roundHalfEven(double value);

} // namespace NumberText
