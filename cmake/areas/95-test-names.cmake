# Every test program's case names must read as words: a parameterised case without a name of
# its own shows up as a dump of its bytes.
if(QF_BUILD_TESTS)
  add_test(NAME TestNames.NoCaseIsNamedByItsBytes
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckTestNames.cmake)
endif()
