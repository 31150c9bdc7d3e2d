#pragma once
// One logging category per subsystem; traces go through these.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCommon)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcHttpd)
Q_DECLARE_LOGGING_CATEGORY(lcProducts)
