/*
 * Turns a failed file operation into a reason for the user. Out-of-space and over-quota errno
 * values, and Qt's ResourceError, all become one translated "the disk is full".
 */
#include "SystemReason.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>

namespace {
QString diskFull()
{
    return QCoreApplication::translate("SystemReason", "the disk is full");
}
} // namespace

QString systemReason(int code)
{
    if (code == ENOSPC || code == EDQUOT)
        return diskFull();
    return qt_error_string(code);
}

QString writeReason(const QFileDevice& device)
{
    if (device.error() == QFileDevice::ResourceError)
        return diskFull();
    return device.errorString();
}
