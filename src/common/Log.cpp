#include "Log.h"

Q_LOGGING_CATEGORY(lcCommon, "vc.common")
Q_LOGGING_CATEGORY(lcApp, "vc.app")
// A line for every connection turned away costs the serving threads a lock
// and a write each under a flood: the server's trace is written only when
// asked for (QT_LOGGING_RULES="vc.httpd.debug=true").
Q_LOGGING_CATEGORY(lcHttpd, "vc.httpd", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProducts, "vc.products")
