#pragma once
// Why a file operation failed, in the user's words: the system's own
// reason, except that a full disk (or quota) is called so, since that is
// what the user can act on.

#include <QString>

class QFileDevice;

// The reason for errno value code.
QString systemReason(int code);
// The reason a write on device failed; Qt tells a full disk by its own error.
QString writeReason(const QFileDevice& device);
