/*
 * Defines the per-subsystem logging categories; each enables only warnings and worse until a
 * logging rule turns on debug or info.
 */
#include "core/support/logging.h"

Q_LOGGING_CATEGORY(lcApp, "qj6150.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcData, "qj6150.data", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLink, "qj6150.link", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditors, "qj6150.editors", QtWarningMsg)
Q_LOGGING_CATEGORY(lcI18n, "qj6150.i18n", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSupport, "qj6150.support", QtWarningMsg)
