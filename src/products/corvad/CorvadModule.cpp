/*
 * Holds the Corvad state shared for the whole run. The page-enable byte starts with all bits set
 * and the applet and picture-source bits start clear. startPackageOpen sets every page-enable bit
 * again and empties all nine page file names.
 */
#include "CorvadModule.h"

namespace Corvad {

unsigned char flagConfig = 0xFF;
int flagApplet = 0;
unsigned char flagScreensaver = 0;

QString phonebookConfigFile, callConfigFile, settingsConfigFile, accountConfigFile, maintenanceConfigFile,
    languageConfigFile, screensaverConfigFile, backgroundConfigFile, layoutConfigFile;

void startPackageOpen()
{
    flagConfig = 0xFF;
    for (QString* name : {&phonebookConfigFile, &callConfigFile, &settingsConfigFile, &accountConfigFile,
                          &maintenanceConfigFile, &languageConfigFile, &screensaverConfigFile,
                          &backgroundConfigFile, &layoutConfigFile})
        name->clear();
}

} // namespace Corvad
