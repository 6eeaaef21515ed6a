# Installs the build into a fresh staging folder under /usr and checks what a desktop needs
# of it: a valid desktop entry and AppStream file, the icon at every size, the help page, and
# the program's web engine module, the manual pages and the copyright.
file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(root ${STAGE_DIR}/usr)
set(id org.quillora.Quillora)

# The web engine's module and the HTML check's program go where the program looks for them,
# beside bin.
foreach(path bin/quillora lib/quillora/libquillora_webengine.so lib/quillora/quillora-htmlcheck
             share/quillora/help/sommario.htm share/applications/${id}.desktop
             share/metainfo/${id}.metainfo.xml share/icons/hicolor/scalable/apps/${id}.svg
             share/man/man1/quillora.1.gz share/man/it/man1/quillora.1.gz share/doc/quillora/copyright)
    if(NOT EXISTS ${root}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# Every bitmap is a PNG of the size its folder names.
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${root}/share/icons/hicolor/${size}x${size}/apps/${id}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "icon missing at ${size}")
    endif()
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" expected "${expected}")
    string(LENGTH "${expected}" digits)
    while(digits LESS 8)
        string(PREPEND expected "0")
        math(EXPR digits "${digits} + 1")
    endwhile()
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width STREQUAL expected OR NOT height STREQUAL expected)
        message(FATAL_ERROR "icon at ${size} is not a ${size}x${size} PNG: ${header}")
    endif()
endforeach()

# The entry opens HTML files, with its text in Italian, and starts the installed program.
file(READ ${root}/share/applications/${id}.desktop entry)
foreach(line "MimeType=text/html;application/xhtml+xml;" "Exec=quillora %F" "Icon=${id}" "Name=Quillora")
    string(FIND "${entry}" "${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()
foreach(key "Comment[it]=" "GenericName[it]=")
    string(FIND "${entry}" "${key}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks ${key}")
    endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${root}/share/applications/${id}.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND appstreamcli validate --no-net --explain ${root}/share/metainfo/${id}.metainfo.xml
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()
file(READ ${root}/share/metainfo/${id}.metainfo.xml metainfo)
foreach(part "<p xml:lang=\"it\">" "<screenshot type=\"default\">" "<launchable type=\"desktop-id\">${id}.desktop</launchable>")
    string(FIND "${metainfo}" "${part}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the metainfo lacks ${part}")
    endif()
endforeach()

# The Debian-only files stay out of a plain install.
foreach(path share/doc/quillora/changelog.Debian.gz share/lintian/overrides/quillora)
    if(EXISTS ${root}/${path})
        message(FATAL_ERROR "installed outside a package: ${path}")
    endif()
endforeach()
