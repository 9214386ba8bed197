# Sanitized builds. MEV_SANITIZE builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the first finding ends the program, so a test or a replayed fuzz
# input that reaches undefined behaviour fails. MEV_FUZZ adds libFuzzer's coverage
# instrumentation and the fuzz targets; it needs clang and implies MEV_SANITIZE.
option(MEV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MEV_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)

# What every test and replay program gets in its environment.
set(MEV_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

if(MEV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MEV_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(MEV_SANITIZE OR MEV_FUZZ)
  set(mev_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  # clang counts float-to-int conversions out of range as undefined behaviour; GCC needs asking.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND mev_sanitizers -fsanitize=float-cast-overflow)
  endif()
  # -O1 keeps a sanitized test run quick and the reports' stacks and lines exact; -g1 keeps only
  # the line tables the reports need, which halves the objects and speeds up building and linking.
  add_compile_options(${mev_sanitizers} -O1 -g1 -fno-omit-frame-pointer)
  add_link_options(${mev_sanitizers})
  # Qt's font database keeps fontconfig's caches until the process ends, which LeakSanitizer
  # would report; lsan.supp ignores leaks allocated inside fontconfig and nothing else.
  list(APPEND MEV_TEST_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
