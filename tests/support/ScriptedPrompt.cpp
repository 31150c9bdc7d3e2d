/*
 * Stands in for every prompt: each call appends one record to shown, tagged with a kind word, and
 * opens no window. Questions are answered from the front of answers. The open, save and folder
 * dialogs all draw from the one fileNames queue, so a test queues its replies in the order the
 * code under test asks, whichever dialog asks.
 */
#include "ScriptedPrompt.h"

// Keeps only records whose kind equals the word exactly, in the order they were shown; for a file
// dialog the text is the folder it starts in.
QStringList ScriptedPrompt::texts(const QString& kind) const
{
    QStringList out;
    for (const Shown& s : shown) {
        if (s.kind == kind)
            out << s.text;
    }
    return out;
}

void ScriptedPrompt::information(QWidget*, const QString& title, const QString& text)
{
    shown.append({QStringLiteral("information"), title, text, QString()});
}

QWidget* ScriptedPrompt::passingInformation(QWidget*, const QString& title, const QString& text)
{
    shown.append({QStringLiteral("information"), title, text, QString()});
    return nullptr;
}

void ScriptedPrompt::warning(QWidget*, const QString& title, const QString& text)
{
    shown.append({QStringLiteral("warning"), title, text, QString()});
}

void ScriptedPrompt::warningWithDetails(QWidget*, const QString& title, const QString& text,
                                        const QString& details)
{
    shown.append({QStringLiteral("warning"), title, text, details});
}

void ScriptedPrompt::critical(QWidget*, const QString& title, const QString& text)
{
    shown.append({QStringLiteral("critical"), title, text, QString()});
}

QMessageBox::StandardButton ScriptedPrompt::question(QWidget*, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons,
                                                     QMessageBox::StandardButton defaultButton,
                                                     const QMap<QMessageBox::StandardButton, QString>&,
                                                     QMessageBox::Icon)
{
    shown.append({QStringLiteral("question"), title, text, QString()});
    // An unscripted question gets the caller's default button, so a test only queues answers where
    // the default is not the one it wants.
    return answers.isEmpty() ? defaultButton : answers.dequeue();
}

QString ScriptedPrompt::openFileName(QWidget*, const QString& caption, const QString& dir, const QString&)
{
    shown.append({QStringLiteral("open"), caption, dir, QString()});
    // The three file dialogs share this queue, so an open followed by a save takes two names in
    // that order; an empty queue returns an empty string, which reads as a cancelled dialog.
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPrompt::saveFileName(QWidget*, const QString& caption, const QString& dir, const QString&)
{
    shown.append({QStringLiteral("save"), caption, dir, QString()});
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPrompt::existingDirectory(QWidget*, const QString& caption, const QString& dir)
{
    shown.append({QStringLiteral("dir"), caption, dir, QString()});
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}
