# The web view needs a real display: this test runs under a virtual X server.
add_executable(tst_preview tst_preview.cpp testsupport.h)
target_include_directories(tst_preview PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_preview PRIVATE quillora_app quillora_preview Qt6::WebEngineWidgets Qt6::Test)
add_test(NAME tst_preview COMMAND xvfb-run -a $<TARGET_FILE:tst_preview>)
set_tests_properties(tst_preview PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QTWEBENGINE_DISABLE_SANDBOX=1;QT_QPA_PLATFORM=xcb;QT_LOGGING_RULES=qt.qpa.*=false")
