/*
 * Turns the three exclusive download-mode buttons into the stored "0", "1" or "2", and back.
 */
#include "CorvadDownloadMode.h"

#include <QRadioButton>

namespace CorvadDownloadMode {

QString value(const QRadioButton* off, const QRadioButton* tftp, const QRadioButton* http)
{
    // Checked in the order off, TFTP, HTTP; the first checked button decides.
    if (off->isChecked())
        return QStringLiteral("0");
    if (tftp->isChecked())
        return QStringLiteral("1");
    if (http->isChecked())
        return QStringLiteral("2");
    return QString();
}

void choose(const QString& value, QRadioButton* off, QRadioButton* tftp, QRadioButton* http)
{
    if (value == QLatin1String("0"))
        off->setChecked(true);
    else if (value == QLatin1String("1"))
        tftp->setChecked(true);
    else if (value == QLatin1String("2"))
        http->setChecked(true);
}

} // namespace CorvadDownloadMode
