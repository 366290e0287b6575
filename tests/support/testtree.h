#pragma once

#include "core/session/startup.h"

#include <QLocale>
#include <QTemporaryDir>
#include <memory>

struct Configuration;
class Session;

// A throw-away run tree: <base>/Version.ini, <base>/language/mysetup.ini and the
// program folder <base>/Z100 with whatever a test puts there.
class TestTree
{
public:
    TestTree();

    QString baseFolder() const;
    QString programFolder() const;
    QString iniPath() const;
    QString path(const QString &relativeToBase) const;

    void writeFile(const QString &relativeToBase, const QByteArray &content) const;
    QByteArray readFile(const QString &relativeToBase) const;

    // Copies Init/, PIC/ and Version.ini of the build's run tree into this tree.
    void installReleaseData() const;

    std::unique_ptr<Session> start(const QLocale &locale = QLocale(QLocale::English,
                                                                   QLocale::UnitedKingdom)) const;

    // A started workspace as the main window leaves it: twelve groups and the
    // band's default file loaded again.
    std::unique_ptr<Session>
    startSession(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedKingdom)) const;

    // What a started session holds (the band's shipped defaults), and what the
    // demo radio starts with; both need installReleaseData() first.
    Configuration shippedDefaults() const;
    Configuration demoRadioConfiguration() const;

private:
    QTemporaryDir m_dir;
};
