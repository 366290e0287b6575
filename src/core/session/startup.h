#pragma once

#include "core/support/dailylog.h"

#include <QLocale>
#include <QString>
#include <memory>

class Session;

struct StartOptions
{
    QString programFolder;                              // folder of the executable
    QString programFileName = QStringLiteral("qj6150"); // for starting other releases
    QLocale systemLocale = QLocale::system();           // decides the first language
    DailyLog::Clock clock = &QDateTime::currentDateTime;
    // Commands that only look at files leave the settings ini as it is.
    bool writeSettings = true;
};

// The start procedure: folders, settings ini, language, band and model values,
// version file and default data. It runs before any window exists.
std::unique_ptr<Session> startSession(const StartOptions &options);

// The parent folder of the program folder ("/opt/qj6150/Z100" gives
// "/opt/qj6150", "C:\Z100" gives "C:\"), in the system's separators; a path
// without a separator, or whose only separator is its first character, is
// returned unchanged.
QString baseFolderOf(const QString &programFolder);
