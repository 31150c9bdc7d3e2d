#pragma once
// The widget-order pages' files: fivewidgetorder_config.xml (the applet's
// order, one element per setting named after it, holding its position),
// act_config.xml (IP address shown), dtmf_config.xml (soft-key size and
// colour) and the menuType of desktop_config.xml.

#include <QStringList>
#include <optional>

struct WidgetOrderRead
{
    bool ok = false;
    // Position k (from 1) holds the setting the file gives for k, or "" when
    // no element had k or its name is none of the known ones. As many
    // positions as distinct numbers were read.
    QStringList order;
};

struct WidgetDtmfRead
{
    std::optional<int> size;
    std::optional<int> color;
};

class WidgetOrderFiles
{
public:
    static bool writeOrder(const QString& path, const QStringList& plainNames);
    // Any root element; its children are read up to the first non-element.
    static WidgetOrderRead readOrder(const QString& path, const QStringList& knownNames);

    static bool writeAct(const QString& path, bool showIp);
    // Root "conf": the last child reading 0 or 1 decides.
    static std::optional<bool> readAct(const QString& path);

    static bool writeDtmf(const QString& path, int size, int color);
    static WidgetDtmfRead readDtmf(const QString& path);

    // Sets the menuType of desktop_config.xml (replacing any there); the
    // file is left alone unless its root is desktop-config with a
    // home-index.
    static bool writeMenuType(const QString& path, int menuType);
    static std::optional<int> readMenuType(const QString& path);
};
