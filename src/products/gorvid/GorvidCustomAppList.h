#pragma once
// What the Gorvid "Custom APP:" box offers: the product's built-in choices,
// then every entry shown in the menu that may serve, each known by its kind
// and func-name (a further application also by its display name: one APK
// imported twice under two names gives two entries) and labelled with the
// entry's name. The choice is kept by
// its key, so the box names the same application whatever else joins or
// leaves the list. No widget: the editor shows the list in its box.

#include <QSet>
#include <QString>
#include <QVector>

struct CustomApp
{
    QString kind;
    QString funcName;
    QString label;
    QString displayName; // set for a further application only

    bool sameEntry(const CustomApp& other) const
    {
        return kind == other.kind && funcName == other.funcName && displayName == other.displayName;
    }
};

class GorvidCustomAppList
{
public:
    void reset(const QVector<CustomApp>& builtIns);
    // Adds app unless the list holds its entry already or it has no label;
    // true when it was added.
    bool offer(const CustomApp& app);
    // Takes app's entry out of the list; true when it was there.
    bool withdraw(const CustomApp& app);

    const QVector<CustomApp>& apps() const { return m_apps; }
    int indexOf(const CustomApp& app) const;
    int indexOfLabel(const QString& label) const;
    CustomApp& operator[](int i) { return m_apps[i]; }

private:
    // The same entry as sameEntry() tells.
    static QString keyOf(const CustomApp& app)
    {
        return app.kind + QLatin1Char('\n') + app.funcName + QLatin1Char('\n') + app.displayName;
    }

    QVector<CustomApp> m_apps;
    // The entries listed, so that offering each of thousands of entries
    // costs no walk of the list.
    QSet<QString> m_keys;
};
