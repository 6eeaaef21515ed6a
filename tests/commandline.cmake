quillora_test(tst_commandline LIBS quillora_app)
# The program itself, from the build folder, answers its command line.
target_compile_definitions(tst_commandline PRIVATE QUILLORA_EXECUTABLE="$<TARGET_FILE:quillora>")
add_dependencies(tst_commandline quillora)
