#pragma once
// A UserPrompt for tests: records every box shown and answers questions and
// file dialogs from queues, so that no test blocks on a modal.

#include "UserPrompt.h"

#include <QList>
#include <QQueue>
#include <QStringList>

class ScriptedPrompt : public UserPrompt
{
public:
    struct Shown
    {
        QString kind; // "information", "warning", "critical", "question", "open", "save", "dir"
        QString title;
        QString text; // a file dialog's: the folder it starts in
        QString details; // a warning's list behind its details button
    };

    ScriptedPrompt() { UserPrompt::setInstance(this); }
    ~ScriptedPrompt() override { UserPrompt::setInstance(nullptr); }

    QQueue<QMessageBox::StandardButton> answers; // empty: the default button
    QQueue<QString> fileNames;                   // empty: cancelled ("")
    QList<Shown> shown;

    // Texts of every box of one kind, in order.
    QStringList texts(const QString& kind) const;
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }

    void information(QWidget*, const QString& title, const QString& text) override;
    void warning(QWidget*, const QString& title, const QString& text) override;
    void critical(QWidget*, const QString& title, const QString& text) override;
    // Recorded as an information box; nothing is shown.
    QWidget* passingInformation(QWidget*, const QString& title, const QString& text) override;
    void warningWithDetails(QWidget*, const QString& title, const QString& text,
                            const QString& details) override;
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         const QMap<QMessageBox::StandardButton, QString>& buttonTexts,
                                         QMessageBox::Icon icon) override;
    QString openFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override;
    QString existingDirectory(QWidget*, const QString& caption, const QString& dir) override;
};
