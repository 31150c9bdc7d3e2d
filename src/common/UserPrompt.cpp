/*
 * Routes every message box and file dialog through one prompt. instance() always hands out a
 * wrapper that escapes box texts with shownText and forwards each call, either to the prompt a
 * test installed or to the real DialogPrompt. The real boxes show plain text, and questions
 * relabel their buttons. The file dialogs leave overwrite confirmation to the caller and keep link
 * paths unresolved. The base class supplies two fallbacks: details folded into a plain warning,
 * and an information box that does not block.
 */
#include "UserPrompt.h"

#include "ShownName.h"

#include <QFileDialog>
#include <QPushButton>

namespace {
UserPrompt*& installed()
{
    // Returned by reference so that setInstance can overwrite the very pointer instance() reads.
    // The prompt it points to lives as long as its installer keeps it.
    static UserPrompt* prompt = nullptr;
    return prompt;
}

// Stands before the installed prompt: a name that reached a box text
// without going through shownName still shows its control characters.
class ShownTextPrompt : public UserPrompt
{
public:
    // Set by instance() each time before it hands this wrapper out. The wrapper is reachable only
    // that way.
    UserPrompt* target = nullptr;

    void information(QWidget* parent, const QString& title, const QString& text) override
    {
        // Title and text each pass through shownText. A control character in a file name reaches
        // the box as an escape such as "\x07", while the text's own line breaks remain.
        target->information(parent, shownText(title), shownText(text));
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override
    {
        target->warning(parent, shownText(title), shownText(text));
    }
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        target->critical(parent, shownText(title), shownText(text));
    }
    QWidget* passingInformation(QWidget* parent, const QString& title, const QString& text) override
    {
        return target->passingInformation(parent, shownText(title), shownText(text));
    }
    void warningWithDetails(QWidget* parent, const QString& title, const QString& text,
                            const QString& details) override
    {
        target->warningWithDetails(parent, shownText(title), shownText(text), shownText(details));
    }
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         const QMap<QMessageBox::StandardButton, QString>& buttonTexts,
                                         QMessageBox::Icon icon) override
    {
        // Only title and text are escaped here; the button labels in buttonTexts are forwarded as
        // given.
        return target->question(parent, shownText(title), shownText(text), buttons, defaultButton,
                                buttonTexts, icon);
    }
    // File dialog arguments pass through unchanged; only box texts are escaped.
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override
    {
        return target->openFileName(parent, caption, dir, filter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override
    {
        return target->saveFileName(parent, caption, dir, filter);
    }
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override
    {
        return target->existingDirectory(parent, caption, dir);
    }
};

// A box shows its text as it is: a file name that looks like markup is
// still the name of the file.
void showBox(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
             const QString& details = QString())
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty())
        box.setDetailedText(details);
    // exec() runs a local event loop, so the call returns only once the user closes the box.
    box.exec();
}
} // namespace

UserPrompt* UserPrompt::instance()
{
    static DialogPrompt real;
    static ShownTextPrompt shown;
    // Re-pointed on every call, so a setInstance made after an earlier instance() call takes
    // effect on the next one. Both statics live until the program ends.
    shown.target = installed() ? installed() : &real;
    return &shown;
}

void UserPrompt::setInstance(UserPrompt* prompt)
{
    installed() = prompt;
}

void UserPrompt::warningWithDetails(QWidget* parent, const QString& title, const QString& text,
                                    const QString& details)
{
    // Reached through instance(), both parts arrive already escaped, and shownText kept their line
    // breaks. Joining them with "\n" therefore gives one readable list below the text.
    warning(parent, title, details.isEmpty() ? text : text + QLatin1Char('\n') + details);
}

QWidget* UserPrompt::passingInformation(QWidget* parent, const QString& title, const QString& text)
{
    // Allocated on the heap because the box must outlive this call. WA_DeleteOnClose deletes it
    // when it closes, whether the user answers or the caller closes it.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Keeps the window's commands out of reach while it is up, without a
    // loop of its own that the caller's work would have to wait for.
    box->open();
    return box;
}

void DialogPrompt::information(QWidget* parent, const QString& title, const QString& text)
{
    showBox(QMessageBox::Information, parent, title, text);
}

void DialogPrompt::warning(QWidget* parent, const QString& title, const QString& text)
{
    showBox(QMessageBox::Warning, parent, title, text);
}

void DialogPrompt::critical(QWidget* parent, const QString& title, const QString& text)
{
    showBox(QMessageBox::Critical, parent, title, text);
}

void DialogPrompt::warningWithDetails(QWidget* parent, const QString& title, const QString& text,
                                      const QString& details)
{
    showBox(QMessageBox::Warning, parent, title, text, details);
}

QMessageBox::StandardButton DialogPrompt::question(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton,
                                                   const QMap<QMessageBox::StandardButton, QString>& buttonTexts,
                                                   QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    // A label is set only where box.button() finds the key among the box's buttons; a key for a
    // button the box lacks is passed over.
    for (auto it = buttonTexts.cbegin(); it != buttonTexts.cend(); ++it) {
        if (QAbstractButton* b = box.button(it.key()))
            b->setText(it.value());
    }
    // With standard buttons, exec() returns the value of the clicked button, which is cast back to
    // the enum.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString DialogPrompt::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString DialogPrompt::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter)
{
    // The caller asks before replacing: the file it writes may not be the one
    // chosen (a trailing ".zip" is dropped).
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString DialogPrompt::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    // A folder chosen through a link keeps the path the user chose.
    return QFileDialog::getExistingDirectory(parent, caption, dir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
