#pragma once
// The name of an applet placed on a home screen, shown over its picture.
// The pictures carry no words, so that the name follows the language: the
// owner sets the translated caption and sets it again on a language change.

#include <QLabel>

class AppletCaption : public QLabel
{
    Q_OBJECT
public:
    explicit AppletCaption(QWidget* applet);

    // Shown without the "applet" the catalogues' names end with, centred on
    // the applet and no wider than it.
    void setCaption(const QString& text);
};
