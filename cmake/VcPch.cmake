# Precompiled Qt headers, built once and reused by every Qt library, the
# program and the tests. Two sets, because only the tests may see QtTest.
set(VC_PCH_HEADERS
    <QtCore/QtCore>
    <QtGui/QtGui>
    <QtWidgets/QtWidgets>
    <QtXml/QtXml>)

# A precompiled header is only used where the Qt module defines match the
# ones it was built with, so every target that reuses it sees all modules.
add_library(vc_qt_all INTERFACE)
target_link_libraries(vc_qt_all INTERFACE Qt5::Widgets Qt5::Xml Qt5::Network Qt5::Concurrent)

add_library(vc_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(vc_pch PUBLIC Qt5::Widgets Qt5::Xml Qt5::Network Qt5::Concurrent vc_options)
target_precompile_headers(vc_pch PRIVATE ${VC_PCH_HEADERS})

add_library(vc_pch_test STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(vc_pch_test PUBLIC Qt5::Widgets Qt5::Xml Qt5::Network Qt5::Concurrent Qt5::Test vc_options)
target_precompile_headers(vc_pch_test PRIVATE ${VC_PCH_HEADERS} <QtTest/QtTest>)

# vc_use_pch(<target> [TEST])
function(vc_use_pch target)
    target_link_libraries(${target} PRIVATE vc_qt_all)
    if(ARGN STREQUAL "TEST")
        target_precompile_headers(${target} REUSE_FROM vc_pch_test)
    else()
        target_precompile_headers(${target} REUSE_FROM vc_pch)
    endif()
endfunction()
