#pragma once
// What a product page shows, as text lines a test can compare: every input
// widget's value (line edits, boxes, check and radio buttons, spin boxes,
// sliders, trees and lists with their check states) and every icon placed on
// a home screen, each line led by the widget's place below the tab.

#include <QStringList>

class QWidget;

QStringList shownValues(QWidget* tab);
