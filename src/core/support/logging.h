#pragma once

#include <QLoggingCategory>

// One category per subsystem, so QT_LOGGING_RULES can switch each on alone
// (for example "qj6150.link.debug=true" for protocol hex dumps).
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcData)
Q_DECLARE_LOGGING_CATEGORY(lcLink)
Q_DECLARE_LOGGING_CATEGORY(lcEditors)
Q_DECLARE_LOGGING_CATEGORY(lcI18n)
Q_DECLARE_LOGGING_CATEGORY(lcSupport)
