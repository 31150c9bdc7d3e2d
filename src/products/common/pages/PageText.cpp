/*
 * Looks up a page text's translation in the product class's context.
 */
#include "PageText.h"

#include <QCoreApplication>

QString pageTr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}
