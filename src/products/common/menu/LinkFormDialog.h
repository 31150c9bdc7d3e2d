#pragma once
// The form the menu editors' "add" dialogs share: labelled line edits, an icon
// field whose Browse button asks for an image, a display name, and Add/Close
// buttons. "Add" is enabled while every required field holds text. A picture
// field takes, and "Add" accepts, only a picture the phone can show (the
// judge of chosen pictures says why not). Texts are translated in the product
// dialog's context.

#include <QDialog>
#include <QList>

class QGridLayout;
class QLineEdit;
class QPushButton;

class LinkFormDialog : public QDialog
{
    Q_OBJECT
public:
    QString iconPath() const;
    void setIconPath(const QString& path);
    QString displayName() const;
    void setDisplayName(const QString& name);
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* closeButton() const { return m_closeButton; }

public slots:
    void openIconFile();
    void enableFindButton();
    // Accepts the dialog unless a picture field names a refused picture.
    void addIfPicturesAccepted();

protected:
    enum ButtonSizing { DefaultButtons, ShrinkButtons };

    LinkFormDialog(const char* trContext, QWidget* parent);

    QString t(const char* source) const;
    // A labelled line edit on the given row of the form. With browse, a
    // "Browse" button ends the row and is handed back there; without, the
    // edit spans the rest of the row. The edit re-checks "Add" as it changes.
    QLineEdit* addField(int row, const char* label, QPushButton** browse = nullptr);
    // The "Icon:" field with its Browse button, and the "Display Name:" field.
    void addIconField(int row);
    void addNameField(int row);
    // A labelled picture field whose Browse button asks for an image.
    QLineEdit* addPictureField(int row, const char* label);
    // Every picture field that holds text names a picture the phone shows;
    // the first that does not is told to the user.
    bool picturesAccepted() const;
    // Lets the user pick a file; a chosen one replaces the edit's text.
    void chooseFile(QLineEdit* edit, const char* caption, const char* filter);
    // The same for an image, which replaces the text only when it is taken.
    void choosePicture(QLineEdit* edit);
    // Lays the Add and Close buttons below the form, Add disabled until the
    // required fields hold text, and fixes the height the form needs.
    void finishForm(const char* title, const QList<QLineEdit*>& required, ButtonSizing sizing);

    QLineEdit* m_iconEdit = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_addButton;
    QPushButton* m_closeButton;

private:
    const char* m_context;
    QGridLayout* m_grid;
    QList<QLineEdit*> m_required;
    QList<QLineEdit*> m_pictures;
};
