#include "PageFileName.h"

#include "AppGlobals.h"
#include "SafeName.h"
#include "XmlReport.h"

bool adoptFormerFileName(QString& former, QString& filePath)
{
    if (former.isEmpty())
        return false;
    const QString name = former;
    former.clear();
    if (!isSafeFileName(name)) {
        reportLine(QStringLiteral("Error: Not a plain file name, the page keeps its own file: ") + name);
        return false;
    }
    filePath = tmpDir + QLatin1Char('/') + name;
    return true;
}
