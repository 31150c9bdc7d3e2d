/*
 * A plain-text label that lets clicks through, centred over an applet, showing the applet's name
 * with a trailing "applet" word cut off.
 */
#include "AppletCaption.h"

#include <QRegularExpression>

AppletCaption::AppletCaption(QWidget* applet) : QLabel(applet)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A name from a package is never rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setStyleSheet(QStringLiteral("QLabel {background: rgba(0, 0, 0, 150); color: white; border-radius: 4px;"
                                 " padding: 1px 4px; font-size: 12px;}"));
}

void AppletCaption::setCaption(const QString& text)
{
    static const QRegularExpression kAppletWord(QStringLiteral("[ _]?applet$"));
    QString caption = text;
    // For example, "Clock_applet" gives "Clock" and "Weather applet" gives "Weather"; a name that
    // is only "applet" leaves nothing, and the label is hidden.
    caption.remove(kAppletWord);
    caption = caption.trimmed();
    setText(caption);
    setHidden(caption.isEmpty());
    // Polishing first applies the style sheet's font size, so the width measured below matches the
    // drawn text.
    ensurePolished();
    const QRect room = parentWidget()->rect().adjusted(2, 2, -2, -2);
    const int width = qMin(room.width(), fontMetrics().horizontalAdvance(caption) + 12);
    const QSize size(width, qMin(room.height(), heightForWidth(width)));
    setGeometry(QRect(QPoint(), size).translated(room.center() - QRect(QPoint(), size).center()));
    raise();
}
