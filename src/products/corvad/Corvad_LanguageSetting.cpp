/*
 * Passes no file-name pointer to the base, unlike the other pages, so no opened package can
 * replace its path; destruction is only logged.
 */
#include "Corvad_LanguageSetting.h"

#include "Log.h"

namespace Corvad {

LanguageSetting::LanguageSetting(QString path, QString pageTitle)
    : ConfigPageSetting<LanguageWidget>(std::move(path), std::move(pageTitle), nullptr)
{
}

LanguageSetting::~LanguageSetting()
{
    qCDebug(lcProducts) << "delete LanguageSetting";
}

} // namespace Corvad
