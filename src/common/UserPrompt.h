#pragma once
// The one seam through which the program shows modal message boxes and file
// dialogs. Tests install a scripted prompt so that nothing blocks. Every box
// text passes through shownText on its way, whichever prompt is installed.

#include <QMap>
#include <QMessageBox>
#include <QString>

class QWidget;

class UserPrompt
{
public:
    virtual ~UserPrompt() = default;

    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    // An information box that does not hold up the caller: the call returns
    // at once, and nothing waits for the answer. The box deletes itself once
    // answered; the caller may close it earlier through the window returned
    // (null when none was shown). Unless overridden, the real box.
    virtual QWidget* passingInformation(QWidget* parent, const QString& title, const QString& text);
    // A warning whose text leads into a list too long to read in the box
    // (hundreds of lines): the real box keeps the whole list behind its
    // details button. Unless overridden, one warning with the list below
    // the text.
    virtual void warningWithDetails(QWidget* parent, const QString& title, const QString& text,
                                    const QString& details);
    // A question with the given standard buttons. buttonTexts relabels buttons
    // (same order as the set bits of buttons, empty for the standard text).
    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton,
                                                 const QMap<QMessageBox::StandardButton, QString>& buttonTexts =
                                                     QMap<QMessageBox::StandardButton, QString>(),
                                                 QMessageBox::Icon icon = QMessageBox::Question) = 0;
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) = 0;

    // The prompt in use; the real dialogs unless a test installed another.
    static UserPrompt* instance();
    // Installs prompt (not owned); nullptr goes back to the real dialogs.
    static void setInstance(UserPrompt* prompt);
};

// The real dialogs. Their boxes show texts as plain text, never as markup.
class DialogPrompt : public UserPrompt
{
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    void warningWithDetails(QWidget* parent, const QString& title, const QString& text,
                            const QString& details) override;
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         const QMap<QMessageBox::StandardButton, QString>& buttonTexts,
                                         QMessageBox::Icon icon) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
};
