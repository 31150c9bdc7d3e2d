#pragma once
// Shared page code translates in the context of the product's own class
// (Fenzic_ScreenConfig, Esquin_..., ...), which the product class hands over.

#include <QString>

QString pageTr(const char* context, const char* text);
