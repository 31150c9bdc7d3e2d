#pragma once
// The Fenzic home-screen grid editor: 6 by 4 cells, a dock of four slots,
// and the fixed account applet that stands in the first two columns of
// every screen.

#include "Fenzic_DropIcon.h"
#include "HomeScreenGridOf.h"

class Fenzic_DropWidget : public HomeScreenGridOf<Fenzic_DropIcon>
{
    Q_OBJECT
public:
    explicit Fenzic_DropWidget(QWidget* parent);

    static QString fixedAccountApplet();

protected:
    bool dropSpecial(const LayoutDragPayload& payload, const QString& kind, HomeScreenIcon* ownSource,
                     Qt::DropAction proposed, DropResult& result) override;
    void iconDeletedByUser(HomeScreenIcon* icon) override;
    void screenAdded(int screenIndex) override;

private:
    void clearAccountColumns();
};
