#pragma once
// A translator for tests that needs no .qm file: it answers the texts it was
// given, in their contexts, and nothing else. Installed while it lives.

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QTranslator>

class StubTranslator : public QTranslator
{
public:
    explicit StubTranslator(QHash<QString, QString> texts) : m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
        // Widgets hear of the change through posted events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~StubTranslator() override
    {
        QCoreApplication::removeTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    bool isEmpty() const override { return false; }
    // key: "context|source"
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return m_texts.value(QLatin1String(context) + QLatin1Char('|') + QLatin1String(source));
    }

private:
    QHash<QString, QString> m_texts;
};
