#pragma once
// The HTTP server's request log: a plain-text window that gathers the lines
// it is given and shows them a few times a second in one go, so that a flood
// of requests costs the window one layout per batch instead of one per line.
// It keeps the latest maxLines lines.

#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

class RequestLogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int maxLines = 6000;

    explicit RequestLogView(QWidget* parent = nullptr);

    // Appends text as a paragraph of its own at the next showing.
    void appendLater(const QString& text);
    // Shows what was gathered, now.
    void flush();
    // Empties the log, the lines not shown yet included.
    void clearLog();

private:
    QStringList m_pending;
    QTimer m_flushTimer;
};
