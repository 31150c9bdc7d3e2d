/*
 * Defines the process-wide working folder paths, each relative to the current directory, and the
 * default cust name.
 */
#include "AppGlobals.h"

QString tmpDir = QStringLiteral("./tmp");
QString currentCustName = QStringLiteral("brenitv2cust");
QString packageTmpDir = QStringLiteral("./package_tmp_dir");
QString tmpBackupDir = QStringLiteral("./tmp_backup");
QString tmpOpenDir = QStringLiteral("./tmp_open");
QString tmpSavedDir = QStringLiteral("./tmp_saved");
QString tmpScratchDir = QStringLiteral("./tmp_new");
