/*
 * Defines the module-wide Gorvid page file names; each starts as an empty string.
 */
#include "GorvidPageFiles.h"

QString Gorvid_phonebookConfigFile, Gorvid_systemConfigFile, Gorvid_otherConfigFile,
    Gorvid_backgroundConfigFile, Gorvid_accountConfigFile, Gorvid_screensaverConfigFile;
