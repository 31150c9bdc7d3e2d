#pragma once
// Work that must finish before the working tree may be packed, replaced or
// left (an APK being inspected, say) holds a BusyState::Token; the main
// window refuses Save, Open, Undo, going back and closing while any is held.

#include <QString>

#include <functional>

class QObject;

class BusyState
{
public:
    // Held for the duration of the work; what names the work for the user.
    class Token
    {
    public:
        explicit Token(const QString& what);
        ~Token();
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
    };

    static bool isBusy();
    // What the most recent work still running is called ("" when idle).
    static QString what();
    // Calls done once no work is held when the event loop next runs (at once
    // when none is held now), unless context is gone by then. Work done in
    // steps that each hold a token counts as one: a step that follows
    // another before the event loop runs keeps it waiting.
    static void whenIdle(QObject* context, const std::function<void()>& done);
};
