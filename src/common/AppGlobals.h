#pragma once
// Process-wide paths and the cust name of the open product. Every page builds
// its file path from tmpDir; the chooser sets currentCustName.

#include <QString>

extern QString tmpDir;          // "./tmp"
extern QString currentCustName; // "brenitv2cust" until a product is chosen
extern QString packageTmpDir;   // "./package_tmp_dir"
extern QString tmpBackupDir;    // "./tmp_backup"
extern QString tmpOpenDir;      // "./tmp_open": an opened package until it is accepted
extern QString tmpSavedDir;     // "./tmp_saved": for Undo, a copy of the last cust file written or
                                //   opened (before the first, of the working tree)
extern QString tmpScratchDir;   // "./tmp_new": copies being made for the working tree, until whole
