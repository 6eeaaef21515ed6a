# Runs lupdate over the translated folders (FOLDERS, under SOURCE_DIR) for the .ts files
# TS_FILES (both lists joined by commas), with lupdate at LUPDATE.
#   MODE=update  brings the .ts files up to date: new texts come in unfinished, texts gone
#                from the sources go out.
#   MODE=check   does the same to copies, and fails when a copy differs from its .ts file
#                (a text added, changed or removed since the last update) or holds a text
#                without its translation, or when lupdate warns (a tr() it cannot place).

set(options -locations none -no-obsolete -no-ui-lines -extensions cpp,h -source-language it_IT)
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
string(REPLACE "," ";" TS_FILES "${TS_FILES}")
set(folders)
foreach(folder ${FOLDERS})
    list(APPEND folders ${SOURCE_DIR}/${folder})
endforeach()

function(run_lupdate ts_file)
    execute_process(COMMAND ${LUPDATE} ${options} ${folders} -ts ${ts_file}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
    endif()
    # Besides its progress, anything lupdate says is a warning about a source.
    string(REGEX REPLACE "Scanning directory '[^']*'\\.\\.\\.\n" "" said "${out}${err}")
    string(REGEX REPLACE "Updating '[^']*'\\.\\.\\.\n" "" said "${said}")
    string(REGEX REPLACE " *Found [0-9]+ source text\\(s\\) \\([0-9]+ new and [0-9]+ already existing\\)\n" "" said "${said}")
    string(REGEX REPLACE " *Removed [0-9]+ obsolete entries\n" "" said "${said}")
    string(STRIP "${said}" said)
    if(NOT said STREQUAL "" AND MODE STREQUAL "check")
        message(FATAL_ERROR "lupdate warns about the sources:\n${said}")
    elseif(NOT said STREQUAL "")
        message(WARNING "lupdate warns about the sources:\n${said}")
    endif()
endfunction()

if(MODE STREQUAL "update")
    foreach(ts_file ${TS_FILES})
        run_lupdate(${ts_file})
        message(STATUS "Updated ${ts_file}")
    endforeach()
elseif(MODE STREQUAL "check")
    set(problems "")
    foreach(ts_file ${TS_FILES})
        get_filename_component(name ${ts_file} NAME)
        set(copy ${WORK_DIR}/${name})
        file(MAKE_DIRECTORY ${WORK_DIR})
        file(COPY_FILE ${ts_file} ${copy})
        run_lupdate(${copy})
        file(READ ${ts_file} committed)
        file(READ ${copy} updated)
        # Each unfinished text, with its source.
        string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\"" unfinished "${updated}")
        foreach(entry ${unfinished})
            string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
            string(APPEND problems "${name}: no translation for \"${source}\"\n")
        endforeach()
        if(NOT committed STREQUAL updated AND unfinished STREQUAL "")
            string(APPEND problems "${name} is not up to date with the sources (texts changed or removed)\n")
        endif()
    endforeach()
    if(NOT problems STREQUAL "")
        message(FATAL_ERROR "${problems}Run `cmake --build build --target quillora_lupdate`, translate the "
                            "unfinished texts in the .ts files and remove their type=\"unfinished\".")
    endif()
    message(STATUS "Every text has its translation.")
else()
    message(FATAL_ERROR "MODE must be update or check")
endif()
