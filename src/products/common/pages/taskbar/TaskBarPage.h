#pragma once
// The task bar page shared by the products: how many quick buttons the
// phone's task bar has and which function each one has, with a preview
// strip. Owns taskbar_config.xml.

#include "TaskBarProfile.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class TaskBarPage : public QWidget
{
    Q_OBJECT
public:
    TaskBarPage(const TaskBarProfile& profile, const char* trContext, QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // Refuses (with a warning, nothing written) two shown buttons with the
    // same function; false also when the file could not be written.
    bool writeConfig(const QString& path);
    // A file that cannot be opened changes nothing.
    void readConfig(const QString& path);

    int buttonCount() const;
    // The value (index + 1) of each position's choice, 0 for none.
    QList<int> choices() const;
    // Where each position's icon stands, and whether it is shown.
    QList<QRect> iconGeometries() const;
    QList<bool> shownPositions() const;

public slots:
    void configBoxIndexChanged(int index);
    void constructSettingByType(const QString& count);
    void setSaveFlag_Slot();

protected:
    void changeEvent(QEvent* event) override;
    void retranslateUi();
    void createPreview();
    void createTaskComboBoxes();

private:
    QString tr_(const char* text) const;
    QStringList translatedChoices() const;
    QPixmap icon(int choice) const;
    QString duplicateWarning() const;

    TaskBarProfile m_profile;
    const char* m_context;

    QList<QLabel*> iconLabels;
    QList<QComboBox*> taskComboBoxes;
    QStringList taskNames;
    QStringList taskChoices;
    QLabel* countLabel = nullptr;
    QComboBox* countComboBox = nullptr;
    QHBoxLayout* previewLayout = nullptr;
    QVBoxLayout* taskLayout = nullptr;
    QWidget* previewWidget = nullptr;
    bool saveFlag = true;
};
