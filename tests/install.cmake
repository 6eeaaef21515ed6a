# The installed tree, as a package would lay it out, checked by the desktop's own validators.
add_test(NAME tst_install
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSTAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/install-stage
            -P ${CMAKE_CURRENT_SOURCE_DIR}/install/check.cmake)
set_tests_properties(tst_install PROPERTIES TIMEOUT 120)
