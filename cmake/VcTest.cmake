# vc_add_test(NAME <name> SOURCES <files...> LIBS <libs...> TESTDATA <dir>)
# One Qt Test executable per unit; ctest runs it headless. The test's own main
# (tests/support/TestMain.h) moves it into a fresh temporary working directory.
function(vc_add_test)
    cmake_parse_arguments(T "" "NAME;TESTDATA" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt5::Test vc_options)
    vc_use_pch(${T_NAME} TEST)
    # A test's moc output is included by its own source, so the generated
    # compilation unit is empty: loading the precompiled header for it is
    # pure cost.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_compile_definitions(${T_NAME} PRIVATE VC_TESTDATA_DIR="${T_TESTDATA}"
        VC_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VC_RUNTIME_DIR="${VC_RUNTIME_DIR}")
    # Tests of the language switch load the built catalogues.
    add_dependencies(${T_NAME} vc_runtime_data)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    # Qt 5's own watchdog of a test function (five minutes) misses the step
    # from one row to the next, so it carries a row's deadline over the rows
    # after it and kills a suite whose rows together pass five minutes. The
    # per-executable TIMEOUT is the one limit, there to catch a hang: set for
    # a machine of two loaded cores, where a suite runs several times slower
    # than alone (up to 1800 s where a test raises it), with Qt's past it.
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1;QTEST_FUNCTION_TIMEOUT=3600000"
        TIMEOUT 600)
endfunction()
