# Precompiled Qt headers, built once and reused by every Qt library, the
# program and the tests. Two sets, because only the tests may see QtTest.
# Only the classes most sources use: every compile loads the whole header,
# and whole modules made it several hundred megabytes, slower to load than
# the few headers a source really needs are to parse.
set(VC_PCH_HEADERS
    <QByteArray> <QCoreApplication> <QDir> <QEvent> <QFile> <QFileInfo> <QHash> <QList>
    <QMap> <QObject> <QPointer> <QSet> <QString> <QStringList> <QVector>
    <QXmlStreamReader> <QXmlStreamWriter>
    <QImage> <QPixmap>
    <QCheckBox> <QComboBox> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit>
    <QMessageBox> <QPushButton> <QRadioButton> <QTabWidget> <QToolButton> <QVBoxLayout> <QWidget>
    <QDomDocument>)

# A precompiled header is only used where the Qt module defines match the
# ones it was built with, so every target that reuses it sees all modules.
add_library(vc_qt_all INTERFACE)
target_link_libraries(vc_qt_all INTERFACE Qt5::Widgets Qt5::Xml Qt5::Network Qt5::Concurrent)

add_library(vc_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(vc_pch PUBLIC Qt5::Widgets Qt5::Xml Qt5::Network Qt5::Concurrent vc_options)
target_precompile_headers(vc_pch PRIVATE ${VC_PCH_HEADERS})

add_library(vc_pch_test STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(vc_pch_test PUBLIC Qt5::Widgets Qt5::Xml Qt5::Network Qt5::Concurrent Qt5::Test vc_options)
target_precompile_headers(vc_pch_test PRIVATE ${VC_PCH_HEADERS} <QTest> <QSignalSpy>)

# vc_use_pch(<target> [TEST])
function(vc_use_pch target)
    target_link_libraries(${target} PRIVATE vc_qt_all)
    if(ARGN STREQUAL "TEST")
        target_precompile_headers(${target} REUSE_FROM vc_pch_test)
    else()
        target_precompile_headers(${target} REUSE_FROM vc_pch)
    endif()
endfunction()
