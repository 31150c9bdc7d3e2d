#include "Log.h"

Q_LOGGING_CATEGORY(lcCommon, "vc.common")
Q_LOGGING_CATEGORY(lcApp, "vc.app")
Q_LOGGING_CATEGORY(lcHttpd, "vc.httpd")
Q_LOGGING_CATEGORY(lcProducts, "vc.products")
