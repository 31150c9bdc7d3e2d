/*
 * Derives from UserPrompt and overrides each of its shown hooks, so that information, warning and
 * critical boxes return at once with nothing shown, a question returns the default button its
 * caller passed in, and every file or folder dialog returns an empty string. The benchmarks
 * install it with UserPrompt::setInstance before building windows that would otherwise ask, and
 * clear it again when they finish.
 */
#pragma once
// The benchmarks' stand-in for the user: answers every box at once, so that
// nothing waits for a click.

#include "UserPrompt.h"

class SilentPrompt : public UserPrompt
{
public:
    void information(QWidget*, const QString&, const QString&) override {}
    void warning(QWidget*, const QString&, const QString&) override {}
    void critical(QWidget*, const QString&, const QString&) override {}
    QMessageBox::StandardButton question(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton defaultButton,
                                         const QMap<QMessageBox::StandardButton, QString>&,
                                         QMessageBox::Icon) override
    {
        // The caller gets back the button it named as its default, so it goes on down the branch
        // it marked for that answer.
        return defaultButton;
    }
    // The same empty name comes back from the open, save and folder dialogs alike.
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString existingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
};
