// White glyphs for application icons, one per thing an entry stands for,
// drawn into a square of the given side like the settings glyphs. A glyph
// may cut holes into itself (CompositionMode_DestinationOut), so it is drawn
// on a layer of its own before that layer goes onto the icon's backdrop.
#pragma once

#include <QPainter>

namespace art {

// Catalogue entries.
void drawHandset(QPainter& p, int size);      // Phone
void drawEnvelope(QPainter& p, int size);     // messages
void drawAtSign(QPainter& p, int size);       // e-mail
void drawGear(QPainter& p, int size);         // Settings
void drawAlarmClock(QPainter& p, int size);   // Clock
void drawCallHistory(QPainter& p, int size);  // a clock face inside a turning arrow
void drawVoiceMail(QPainter& p, int size);    // two reels joined along their feet
void drawLandscape(QPainter& p, int size);    // Gallery: a framed picture
void drawCamera(QPainter& p, int size);
void drawMusicNote(QPainter& p, int size);
void drawGlobe(QPainter& p, int size);        // Browser
void drawFolder(QPainter& p, int size);       // file manager
void drawCalendarPage(QPainter& p, int size); // calendar, schedule
void drawCalculator(QPainter& p, int size);
void drawDownload(QPainter& p, int size);     // an arrow into a tray
void drawBlockedPerson(QPainter& p, int size);
void drawShoppingBag(QPainter& p, int size);  // application market
void drawPlug(QPainter& p, int size);         // plug and play provisioning
void drawChat(QPainter& p, int size);         // instant messaging
void drawPulse(QPainter& p, int size);        // diagnosis
void drawMapPin(QPainter& p, int size);       // location
void drawArchiveBox(QPainter& p, int size);   // backup
void drawGroup(QPainter& p, int size);        // conference
void drawServer(QPainter& p, int size);       // FTP server
void drawKeypad(QPainter& p, int size);       // programmable keys
void drawGamepad(QPainter& p, int size);      // games
void drawInfo(QPainter& p, int size);
void drawQuestion(QPainter& p, int size);     // user help
void drawParcelBox(QPainter& p, int size);    // an application from a package
void drawVideoCamera(QPainter& p, int size);  // video calls
void drawPlayButton(QPainter& p, int size);   // media player
void drawNetwork(QPainter& p, int size);      // three linked nodes
void drawBrightScreen(QPainter& p, int size); // display: a screen with a sun
void drawWrench(QPainter& p, int size);       // maintenance, factory functions
void drawChip(QPainter& p, int size);         // system
void drawUsb(QPainter& p, int size);          // peripherals
void drawEllipsis(QPainter& p, int size);     // other settings
void drawMagnifier(QPainter& p, int size);    // search
void drawAccountGear(QPainter& p, int size);  // account settings: a person before a gear
void drawPalette(QPainter& p, int size);      // personalisation
// Applets.
void drawWeather(QPainter& p, int size);      // a sun behind a cloud
void drawFeed(QPainter& p, int size);         // news feed
void drawCoin(QPainter& p, int size);         // currency
void drawRadio(QPainter& p, int size);
void drawDigitalClock(QPainter& p, int size);
void drawChart(QPainter& p, int size);        // stock quotes
void drawStar(QPainter& p, int size);         // horoscope
void drawWindows(QPainter& p, int size);      // running applications: two windows, one before the other

// The Config Setting tab's page rows.
void drawOrderedList(QPainter& p, int size);  // widget order
void drawSpeechLetter(QPainter& p, int size); // language
void drawTaskBar(QPainter& p, int size);
void drawSleepingScreen(QPainter& p, int size); // screensaver
void drawWallpaperScreen(QPainter& p, int size);
void drawHomeLayout(QPainter& p, int size);

} // namespace art
