#pragma once
// While one lives, a widget and every widget inside it send no signals; each
// gets back its own blocking when it goes. A product page holds its widgets
// so while they take another language: a text set again, a list filled again
// in the new words, is no edit, and no edit slot may hear of it.

#include <QList>
#include <QPointer>
#include <QWidget>

class SignalHold
{
public:
    explicit SignalHold(QWidget* root);
    ~SignalHold();
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

private:
    // Widgets deleted meanwhile are passed over.
    QList<QPointer<QWidget>> m_held;
};
