quillora_test(tst_languages LIBS quillora_app)

# Every translated text in the sources has its translation in each .ts file, and nothing else
# is there: lupdate run on copies of the .ts files changes nothing.
add_test(NAME tst_translations
    COMMAND ${CMAKE_COMMAND} -DMODE=check -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-check
            ${QUILLORA_LUPDATE_ARGUMENTS})
set_tests_properties(tst_translations PROPERTIES TIMEOUT 120)

# The texts of every window, read off the widgets in English and in Italian. The help window
# needs the web engine, so a real display, and finds the help page beside the executable.
quillora_display_test(tst_uitexts LIBS quillora_app)
set_target_properties(tst_uitexts PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_compile_definitions(tst_uitexts PRIVATE
    QUILLORA_TS_FILE="${PROJECT_SOURCE_DIR}/translations/quillora_en.ts"
    QUILLORA_ITALIAN_CAPTIONS="${CMAKE_CURRENT_SOURCE_DIR}/italiancaptions.txt")

# No literal with words in it goes untranslated to what shows it, in the translated folders.
quillora_test(tst_sourcetexts LIBS Qt6::Gui)
string(REPLACE ";" "," translated_folders "${QUILLORA_TRANSLATED_FOLDERS}")
target_compile_definitions(tst_sourcetexts PRIVATE
    QUILLORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUILLORA_TRANSLATED_FOLDERS="${translated_folders}")
