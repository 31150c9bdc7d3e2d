#pragma once
// What a product page shows, as text lines a test can compare: every input
// widget's value (line edits, boxes, check and radio buttons, spin boxes,
// sliders, trees and lists with their check states) and every icon placed on
// a home screen, each line led by the widget's place below the tab.

#include <QMap>
#include <QStringList>

class InnerWidget;
class QWidget;

QStringList shownValues(QWidget* tab);
// What every tab of page shows, by tab title; each tab is made current in
// turn (some pages show their pictures only then), and the current tab stays.
QMap<QString, QStringList> shownTabs(InnerWidget& page);
