#include "UserPrompt.h"

#include <QFileDialog>
#include <QPushButton>

namespace {
UserPrompt*& installed()
{
    static UserPrompt* prompt = nullptr;
    return prompt;
}
} // namespace

UserPrompt* UserPrompt::instance()
{
    static DialogPrompt real;
    return installed() ? installed() : &real;
}

void UserPrompt::setInstance(UserPrompt* prompt)
{
    installed() = prompt;
}

void UserPrompt::warningWithDetails(QWidget* parent, const QString& title, const QString& text,
                                    const QString& details)
{
    warning(parent, title, details.isEmpty() ? text : text + QLatin1Char('\n') + details);
}

void DialogPrompt::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

void DialogPrompt::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}

void DialogPrompt::critical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text);
}

void DialogPrompt::warningWithDetails(QWidget* parent, const QString& title, const QString& text,
                                      const QString& details)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

QMessageBox::StandardButton DialogPrompt::question(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton,
                                                   const QMap<QMessageBox::StandardButton, QString>& buttonTexts,
                                                   QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    for (auto it = buttonTexts.cbegin(); it != buttonTexts.cend(); ++it) {
        if (QAbstractButton* b = box.button(it.key()))
            b->setText(it.value());
    }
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
