# The help window shows the help page in the web engine, so it needs a real display. The help
# page is found beside the executable: this test runs from where the program does.
quillora_display_test(tst_helpwindow LIBS quillora_app Qt6::WebEngineWidgets)
set_target_properties(tst_helpwindow PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
quillora_test(tst_desktopbrowser LIBS quillora_app)
