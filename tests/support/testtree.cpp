/*
 * Lays out a throw-away run tree in a temporary directory: a base folder holding Z100, the program
 * folder, with every relative path resolved against base. installReleaseData copies the release
 * files named by QJ_TEST_DIST_DIR into it. start opens a Session there; startSession also loads
 * the new-file defaults, and shippedDefaults and demoRadioConfiguration build on that.
 */
#include "support/testtree.h"

#include "core/data/defaultdata.h"
#include "core/radio/simulator/demoradio.h"
#include "core/session/session.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

TestTree::TestTree()
{
    QDir(m_dir.path()).mkpath(u"base/Z100"_s);
}

QString TestTree::baseFolder() const
{
    return m_dir.filePath(u"base"_s);
}

QString TestTree::programFolder() const
{
    return m_dir.filePath(u"base/Z100"_s);
}

QString TestTree::iniPath() const
{
    return path(u"language/mysetup.ini"_s);
}

QString TestTree::path(const QString &relativeToBase) const
{
    return QDir(baseFolder()).filePath(relativeToBase);
}

void TestTree::writeFile(const QString &relativeToBase, const QByteArray &content) const
{
    const QString target = path(relativeToBase);
    // Missing parent folders are created first, so any relative path can be written.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(target));
    file.write(content);
}

QByteArray TestTree::readFile(const QString &relativeToBase) const
{
    QFile file(path(relativeToBase));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestTree::installReleaseData() const
{
    const QString dist = qEnvironmentVariable("QJ_TEST_DIST_DIR");
    if (dist.isEmpty())
        qFatal("QJ_TEST_DIST_DIR is not set");
    const QDir source(dist);
    // QFile::copy does not overwrite, so a file already in the tree is kept.
    QFile::copy(source.filePath(u"Version.ini"_s), path(u"Version.ini"_s));
    for (const QString &folder : {u"Z100/Init"_s, u"Z100/PIC"_s}) {
        QDirIterator it(source.filePath(folder), QDir::Files);
        QDir().mkpath(path(folder));
        while (it.hasNext()) {
            it.next();
            QFile::copy(it.filePath(), path(folder + u'/' + it.fileName()));
        }
    }
}

std::unique_ptr<Session> TestTree::start(const QLocale &locale) const
{
    StartOptions options;
    options.programFolder = programFolder();
    options.systemLocale = locale;
    // The leading :: calls the free function, not this class's member of the same name.
    return ::startSession(options);
}

std::unique_ptr<Session> TestTree::startSession(const QLocale &locale) const
{
    auto ws = start(locale);
    ws->defaults().LoadDefaultData(DefaultData::Kind::New);
    return ws;
}

Configuration TestTree::shippedDefaults() const
{
    // The temporary session ends as soon as its configuration has been copied out.
    return startSession()->document.data();
}

Configuration TestTree::demoRadioConfiguration() const
{
    const auto session = startSession();
    // The radio's factory configuration is built from the fresh session's folders and band text.
    return DemoRadio::factoryConfiguration(session->settings.folders, session->profile.bandText);
}
