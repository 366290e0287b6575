#include "core/support/samefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace SameFile {

namespace {

// A link is followed this many times at most while looking for where a file
// that is not there would be made.
constexpr int kLinkHops = 40;

struct Place
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    QString path; // canonical folder and name
};

Place placeOf(const QString &name)
{
    Place place;
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(name).constData(), &info) == 0) {
        place.exists = true;
        place.device = info.st_dev;
        place.inode = info.st_ino;
    }
    // A link to nowhere makes its target when written through.
    QString target = QFileInfo(name).absoluteFilePath();
    for (int hop = 0; hop < kLinkHops && QFileInfo(target).isSymLink(); ++hop)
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
    if (x.exists && y.exists)
        return x.device == y.device && x.inode == y.inode;
    return x.path == y.path;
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
