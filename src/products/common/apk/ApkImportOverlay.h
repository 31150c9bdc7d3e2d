#pragma once
// The loading overlay that covers a menu editor while an APK is inspected.
// The overlay belongs to the application shell, which products do not know:
// the shell installs the two functions at start-up. Until then (and in
// tests that install nothing) nothing is shown.

class QWidget;

class ApkImportOverlay
{
public:
    // cover: the widget the overlay lies over; timeoutMs: the overlay hides
    // itself after that long even when stop() never comes.
    using StartFunction = void (*)(QWidget* cover, int timeoutMs);
    using StopFunction = void (*)(QWidget* cover);

    // nullptr for either goes back to showing nothing.
    static void install(StartFunction start, StopFunction stop);

    static void start(QWidget* cover, int timeoutMs);
    static void stop(QWidget* cover);
};
