quillora_test(tst_languages LIBS quillora_app)

# Every translated text in the sources has its translation in each .ts file, and nothing else
# is there: lupdate run on copies of the .ts files changes nothing.
add_test(NAME tst_translations
    COMMAND ${CMAKE_COMMAND} -DMODE=check -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-check
            ${QUILLORA_LUPDATE_ARGUMENTS})
set_tests_properties(tst_translations PROPERTIES TIMEOUT 120)
