#pragma once

#include "core/i18n/language.h"

#include <QDate>
#include <QString>

struct Configuration;

// The printed report of a configuration as HTML: what the radio is given, in
// the interface language. The desktop program prints it and makes PDF of it;
// the command line writes it as it is.
namespace ReportContent {

// What the report's first lines name.
struct Heading
{
    QString fileName; // shown as it is; empty for a configuration never saved
    QString model;
    QString band;
    QDate date;
};

// The whole report: the heading; for every group of the radio that is valid
// or holds channels, the table of its channels; the option features as the
// option window shows them; the eight roger-beep tone sets. Each table's
// heading row repeats on every page it runs over.
QString html(const Configuration &config, const Heading &heading, Language language);

// The report's title, for a window or a document's metadata.
QString title(Language language);

} // namespace ReportContent
