quillora_test(tst_recentfiles LIBS quillora_app)
quillora_test(tst_outsidefiles LIBS quillora_app)
# The second start is the real program, started from the build folder.
target_compile_definitions(tst_outsidefiles PRIVATE QUILLORA_EXECUTABLE="$<TARGET_FILE:quillora>")
add_dependencies(tst_outsidefiles quillora)
quillora_test(tst_desktopwindow LIBS quillora_app)
quillora_test(tst_printexport LIBS quillora_app)
quillora_display_test(tst_droponpreview LIBS quillora_app Qt6::WebEngineWidgets)
