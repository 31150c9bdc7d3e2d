/*
 * Definitions of the module-wide Delmor page file names; each starts as an empty string.
 */
#include "DelmorFormerFiles.h"

QString Delmor_phonebookConfigFile, Delmor_settingsConfigFile;
QString Delmor_accountConfigFile, Delmor_languageConfigFile, Delmor_screensaverConfigFile,
    Delmor_backgroundConfigFile, Delmor_layoutConfigFile, Delmor_fivewidgetorderConfigFile;
