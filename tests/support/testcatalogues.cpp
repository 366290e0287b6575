// Linked into every test: texts come from the catalogues of the build's run
// tree, as the programs' come from theirs.
#include "core/i18n/catalogues.h"

#include <QDir>

namespace {

const bool kCataloguesSet = [] {
    Catalogues::setFolder(
        QDir(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR")).filePath(QStringLiteral("translations")));
    return true;
}();

} // namespace
