#pragma once
// The names the Corvad menu knows: the 68 func-names whose shown text is
// their translation in the context "Menu", the applets and picture sources
// that carry a bit, and the applications that an applet needs.

#include <QString>
#include <QStringList>

namespace CorvadMenuNames {

// Exact and case-sensitive: "Settings" is not "settings".
bool isKnown(const QString& funcName);
// The text the tree shows for funcName: its translation when it is known,
// otherwise the name itself.
QString text(const QString& funcName);
QStringList known();

// 0x0001 ("weather_applet") ... 0x1000 ("BLF_applet"); 0 for any other name.
int appletBit(const QString& funcName);
// The applet whose bit is exactly bit; null for anything else.
QString appletFuncName(int bit);
// 0x01 "flickr", 0x02 "phanfare", 0x04 "photobucket", 0x08 "world_photo".
unsigned char screensaverBit(const QString& funcName);
QString screensaverFuncName(unsigned char bit);

// "phonebook" <-> "phonebook_applet", likewise BLF, internetradio and
// news_videos; null when the name has no partner.
QString appletOfApplication(const QString& funcName);
QString applicationOfApplet(const QString& funcName);

} // namespace CorvadMenuNames
