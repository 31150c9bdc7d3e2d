#pragma once
// A fresh main window and its scripted prompt for each test function: the
// working tree starts empty, and closing discards what the test left unsaved.

#include "MainWindow.h"
#include "ScriptedPrompt.h"

#include <QDir>
#include <QMessageBox>

struct WindowUnderTest
{
    ScriptedPrompt* prompt = nullptr;
    MainWindow* window = nullptr;

    void startWindow()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        prompt = new ScriptedPrompt;
        window = new MainWindow;
        window->show();
    }
    void stopWindow()
    {
        prompt->answers.enqueue(QMessageBox::Discard);
        delete window;
        delete prompt;
        window = nullptr;
        prompt = nullptr;
    }
};
