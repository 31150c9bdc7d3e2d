/*
 * Storage for the page file names declared in the header, shared by every Gorvid page and reader.
 */
#include "GorvidFormerFiles.h"

QString Gorvid_phonebookConfigFile, Gorvid_settingsConfigFile;
QString Gorvid_accountConfigFile, Gorvid_systemConfigFile, Gorvid_screensaverConfigFile,
    Gorvid_backgroundConfigFile, Gorvid_layoutConfigFile, Gorvid_peripheralConfigFile,
    Gorvid_audioVideoConfigFile, Gorvid_otherConfigFile;
