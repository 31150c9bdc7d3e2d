#pragma once
// One settings page of a product: owns one file of the working tree and
// creates its editor widget on demand. Not a widget itself.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class Setting : public QObject
{
    Q_OBJECT
public:
    Setting(QString filePath, QString title);
    ~Setting() override;

    virtual void createWidget() = 0;
    // Called before an opened package is read, so that what the package
    // leaves out shows its defaults, not the previous package's values.
    virtual void startFromDefaults() {}
    virtual void readFormerConfigFile() = 0;
    virtual void setFormerValues() = 0;
    // True only when the page's file was really written.
    virtual bool saveResult() = 0;
    virtual bool isSaved();
    // The folders of the working tree that the page keeps its pictures,
    // copies or imports in: a package holding a plain file in the place of
    // one is damaged.
    virtual QStringList packageFolders() const;
    virtual QWidget* demoWidget();
    virtual QWidget* widget();
    virtual void show();

    QString filePath;
    QString title;
    // Guarded: the tab widget may delete the editor before the page goes.
    QPointer<QWidget> settingWidget;

protected:
    // The class name without its namespace, as the pages' traces name them.
    QString pageName() const;

signals:
    void restoreValues();
    void demo();

private slots:
    void onRestore();
    void onDemo();
};
