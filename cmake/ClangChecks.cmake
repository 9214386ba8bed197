# The checks CI adds to the test run (MEV_CLANG_CHECKS), each a test of its own:
#   clang_format  every C++ file is laid out as .clang-format says;
#   clang_tidy    the files changed since the tree was last found clean, and the fuzz targets,
#                 pass .clang-tidy's checks. clang parses them, so this is also where a change
#                 that only clang rejects shows (the fuzz targets build with clang).
# Both read the sources from git, and clang_tidy the build's compile commands and generated
# files, so it runs once the build is done. A missing tool fails the configure: CI asked for it.
option(MEV_CLANG_CHECKS "Test the sources with clang-format and clang-tidy" OFF)

if(MEV_CLANG_CHECKS AND BUILD_TESTING)
  find_program(MEV_CLANG_FORMAT clang-format REQUIRED)
  find_program(MEV_CLANG_TIDY clang-tidy REQUIRED)
  find_program(MEV_GIT git REQUIRED)
  add_test(NAME clang_format COMMAND ${PROJECT_SOURCE_DIR}/tools/checks/format.sh ${PROJECT_SOURCE_DIR})
  add_test(NAME clang_tidy COMMAND ${PROJECT_SOURCE_DIR}/tools/checks/tidy.sh ${PROJECT_SOURCE_DIR}
                                   ${PROJECT_BINARY_DIR})
  # clang-tidy runs a file on each core; CTest keeps the other tests off them meanwhile.
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  set_tests_properties(clang_tidy PROPERTIES PROCESSORS ${cores} TIMEOUT 1800)
endif()
