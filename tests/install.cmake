# The installed tree, as a package would lay it out, checked by the desktop's own validators.
add_test(NAME tst_install
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSTAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/install-stage
            -P ${CMAKE_CURRENT_SOURCE_DIR}/install/check.cmake)
set_tests_properties(tst_install PROPERTIES TIMEOUT 120)

# tools/install-deps among stand-ins for dpkg-query, id, apt-get and sudo: what it says and runs.
add_test(NAME tst_installdeps COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/installdeps.sh
                                        ${PROJECT_SOURCE_DIR}/tools/install-deps)
set_tests_properties(tst_installdeps PROPERTIES TIMEOUT 60)

# The README's first command builds the target quillora alone: it must make all an install copies.
add_test(NAME tst_programtarget COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/programtarget.sh ${CMAKE_BINARY_DIR})
set_tests_properties(tst_programtarget PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)

# The Debian package, made and checked as a user of it would: `ctest -L package` runs it alone.
add_test(NAME tst_package COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(tst_package PROPERTIES TIMEOUT 300 LABELS package)
