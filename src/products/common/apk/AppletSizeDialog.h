#pragma once
// Asks the size, in home-screen cells, of a widget an imported APK provides:
// width 1 to 5, height 1 to 3. "Add" is enabled only for sizes in range; the
// window's close button does nothing, so only "Add" (accepted) and Esc
// (rejected) end it. Texts are translated in the product dialog's context.

#include <QDialog>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class AppletSizeDialog : public QDialog
{
    Q_OBJECT
public:
    AppletSizeDialog(const char* trContext, QWidget* parent);
    ~AppletSizeDialog() override;

    // The field read as a base-10 number; 0 when it is none.
    int appletWidth() const;
    int appletHeight() const;
    QLineEdit* widthEdit() const { return m_widthEdit; }
    QLineEdit* heightEdit() const { return m_heightEdit; }
    QPushButton* addButton() const { return m_addButton; }

public slots:
    void enableFindButton();
    void doAddAction();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString t(const char* source) const;

    const char* m_context;
    QLabel* m_promptLabel;
    QLabel* m_widthLabel;
    QLabel* m_heightLabel;
    QLineEdit* m_widthEdit;
    QLineEdit* m_heightEdit;
    QLabel* m_widthHint;
    QLabel* m_heightHint;
    QPushButton* m_addButton;
    QPushButton* m_closeButton; // never shown; owned all the same
};
