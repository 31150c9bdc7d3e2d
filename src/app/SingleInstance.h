#pragma once
// Lets only one copy of the program run per user and program file. The first
// copy holds a lock file and listens on a local socket; a later copy sends
// its message there and ends. A lock left by a killed copy is taken over.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // key: what makes two starts "the same program" (the default is the
    // canonical program path and the user).
    explicit SingleInstance(const QString& key = defaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy holds the lock.
    bool isRunning() const { return !m_primary; }
    // Hands message to the running copy; false when it could not be delivered
    // within timeoutMs.
    bool sendMessage(const QString& message, int timeoutMs);

    static QString defaultKey();

signals:
    void messageReceived(const QString& message);

private:
    void listen();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_primary = false;
};
