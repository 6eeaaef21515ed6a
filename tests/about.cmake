quillora_test(tst_about LIBS quillora_app)
quillora_test(tst_mainbar LIBS quillora_app)
quillora_test(tst_printing LIBS quillora_editor)
# The help page is found beside the executable: this test runs from where the program does.
set_target_properties(tst_about PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
