#include "core/support/samefile.h"

#include "core/support/safefile.h"

#include <QDir>
#include <QFileInfo>

namespace SameFile {

namespace {

// A link is followed this many times at most while looking for where a file
// that is not there would be made.
constexpr int kLinkHops = 40;

struct Place
{
    SafeFile::Stamp stamp; // device and inode (volume and file index on Windows)
    QString path;          // canonical folder and name
};

Place placeOf(const QString &name)
{
    Place place;
    place.stamp = SafeFile::stampOf(name);
    // A link to nowhere makes its target when written through.
    QString target = QFileInfo(name).absoluteFilePath();
    for (int hop = 0; hop < kLinkHops && QFileInfo(target).isSymbolicLink(); ++hop)
        target = QFileInfo(target).symLinkTarget();
    const QFileInfo file(target);
    QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(file.absolutePath());
    place.path = folder + u'/' + file.fileName();
    return place;
}

} // namespace

bool same(const QString &a, const QString &b)
{
    const Place x = placeOf(a);
    const Place y = placeOf(b);
    if (x.stamp.exists && y.stamp.exists)
        return x.stamp.device == y.stamp.device && x.stamp.inode == y.stamp.inode;
    return x.path.compare(y.path, SafeFile::nameCase()) == 0;
}

QString inputAt(const QString &output, const QStringList &inputs)
{
    for (const QString &input : inputs) {
        if (same(output, input))
            return input;
    }
    return {};
}

} // namespace SameFile
