#pragma once
// The download mode of the Corvad contacts and language pages: three
// exclusive buttons stored as "0" (off), "1" (TFTP) and "2" (HTTP).

#include <QString>

class QRadioButton;

namespace CorvadDownloadMode {

// The value of the chosen button; null when none is chosen.
QString value(const QRadioButton* off, const QRadioButton* tftp, const QRadioButton* http);
// Chooses the button of value; any other text changes nothing.
void choose(const QString& value, QRadioButton* off, QRadioButton* tftp, QRadioButton* http);

} // namespace CorvadDownloadMode
