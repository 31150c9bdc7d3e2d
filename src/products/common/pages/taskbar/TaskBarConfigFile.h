#pragma once
// taskbar_config.xml: the number of quick buttons on the phone's task bar
// and, for each shown button k, its function as task<k>.

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

struct TaskBarConfigRead
{
    bool ok = false;       // the file could be opened
    bool complete = false; // and was read to its end without an XML error
    std::optional<int> count;
    QMap<int, int> values; // position (from 0) to the value of task<position + 1>
};

class TaskBarConfigFile
{
public:
    static bool write(const QString& path, const QList<int>& values);
    // Any root; taskCount and task1 to task6 wherever they stand. A parse
    // error ends the reading with what was read before it.
    static TaskBarConfigRead read(const QString& path, int maxButtons);
};
