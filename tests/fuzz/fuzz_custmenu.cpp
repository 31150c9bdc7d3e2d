// libFuzzer target for the check that decides whether an opened package is a
// cust file of the chosen product (the menu.xml at its top): any file gives
// one of its answers, never a crash or a hang.

#include "CustPackage.h"
#include "FuzzSupport.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = QStringLiteral("tmp_open/menu.xml");
    FuzzSupport::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), int(size)));
    static const QStringList names = {
        QStringLiteral("halviccust"),   QStringLiteral("gorvidcust"), QStringLiteral("esquincust"),
        QStringLiteral("fenziccust"),   QStringLiteral("delmorcust"), QStringLiteral("brenitv2cust"),
        QStringLiteral("askelcust"),
    };
    int matches = 0;
    for (const QString& name : names) {
        const int answer = CustPackage::checkMenu(path, name);
        if (answer < 0 || answer > 3) // 3: a menu.xml that OutsideXml refuses
            std::abort();
        matches += answer == 0;
    }
    if (matches > 1) // a menu belongs to one product at most
        std::abort();
    return 0;
}
