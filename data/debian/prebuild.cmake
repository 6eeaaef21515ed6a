# Run by cpack on the staged files before it packs them: strips the binaries of the sections
# nothing reads at run time, as Debian's own packages are (install's plain strip keeps them).
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/*")
foreach(path ${staged})
    if(IS_SYMLINK "${path}")
        continue()
    endif()
    file(READ "${path}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")   # ELF
        execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${path}"
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "strip failed on ${path}")
        endif()
    endif()
endforeach()
