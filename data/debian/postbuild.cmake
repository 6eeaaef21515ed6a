# Run by cpack on the packages it made: takes out the maintainer scripts that only call
# ldconfig. CPack adds them for any library under /usr/lib, but the web engine's module lies
# in a private folder that ldconfig never reads, and the package needs no script: the
# desktop's menus, MIME cache, icon cache and manual pages are refreshed by the triggers of
# their own packages.
foreach(package ${CPACK_PACKAGE_FILES})
    set(tree "${CPACK_TOPLEVEL_DIRECTORY}/unpacked")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb could not unpack ${package}")
    endif()
    foreach(script postinst postrm)
        if(NOT EXISTS "${tree}/DEBIAN/${script}")
            continue()
        endif()
        file(READ "${tree}/DEBIAN/${script}" text)
        string(REGEX REPLACE "#!/bin/sh|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|ldconfig|fi|[ \t\n]" "" rest "${text}")
        if(rest STREQUAL "")
            file(REMOVE "${tree}/DEBIAN/${script}")
        endif()
    endforeach()
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${package}"
                    RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb could not pack ${package}")
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
