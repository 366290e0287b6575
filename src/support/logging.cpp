/*
 * Defines the program's logging categories, one per area, each under the qj6150 prefix.
 */
#include "support/logging.h"

Q_LOGGING_CATEGORY(lcApp, "qj6150.app")
Q_LOGGING_CATEGORY(lcData, "qj6150.data")
Q_LOGGING_CATEGORY(lcLink, "qj6150.link")
Q_LOGGING_CATEGORY(lcEditors, "qj6150.editors")
Q_LOGGING_CATEGORY(lcI18n, "qj6150.i18n")
Q_LOGGING_CATEGORY(lcSupport, "qj6150.support")
