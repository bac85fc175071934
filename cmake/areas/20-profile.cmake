# The player profile: preference store, JSON conventions, clock, items, crates, reward rolls and
# the services beside them.
# The test panel's access code has no default: each build says it (the presets do), so a
# build nobody configured for it fails here instead of shipping a code everyone knows.
if(NOT DEFINED QF_ADMIN_CODE OR QF_ADMIN_CODE STREQUAL "")
  message(FATAL_ERROR "QF_ADMIN_CODE is not set: configure with a preset (cmake --preset dev) "
                      "or pass -DQF_ADMIN_CODE=NNNN, the test panel's four-digit access code")
endif()
if(NOT QF_ADMIN_CODE MATCHES "^[0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "QF_ADMIN_CODE must be four decimal digits")
endif()
set(QF_ADMIN_CODE "${QF_ADMIN_CODE}" CACHE STRING "Four-digit access code of the test panel")

qf_module(qf_prefs platform/prefs DEPS qf_core qf_clock qf_json SQLite::SQLite3)
qf_module(qf_json platform/json DEPS qf_core nlohmann_json::nlohmann_json)
qf_module(qf_content_items content/items DEPS qf_core)
qf_module(qf_services services DEPS qf_core qf_clock qf_json fmt::fmt)
qf_module(qf_profile profile DEPS qf_core qf_clock qf_prefs qf_json qf_assets qf_collections qf_extensions
          qf_content_items fmt::fmt)
target_compile_definitions(qf_profile PRIVATE QF_ADMIN_CODE="${QF_ADMIN_CODE}")

qf_tests(test_platform_prefs platform/prefs LIBS qf_prefs)
qf_tests(test_platform_json platform/json LIBS qf_json)
qf_tests(test_platform_clock platform/clock LIBS qf_clock)
qf_tests(test_profile profile LIBS qf_profile)
qf_tests(test_services services LIBS qf_services)
qf_tests(test_content_items content/items LIBS qf_profile)

# Tests that read the designers' data use the source tree's asset folder.
foreach(t test_profile test_content_items)
  if(TARGET ${t})
    target_compile_definitions(${t} PRIVATE QF_SOURCE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
  endif()
endforeach()

if(TARGET qf_test_support)
  qf_bench(bench_profile ProfileBench.cpp LIBS qf_profile qf_test_support)
endif()
if(TARGET bench_profile)
  target_compile_definitions(bench_profile PRIVATE QF_SOURCE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()

# The readers of stored profile text under a fuzzer (clang, QF_FUZZ=ON; scripts/run-fuzz), and
# the same entry point replaying the checked-in corpus in every test run.
option(QF_FUZZ "Build the libFuzzer target (needs clang)" OFF)
if(QF_FUZZ)
  # The readers are compiled again here with the fuzzer's coverage instrumentation.
  set(qf_fuzz_sources ${CMAKE_SOURCE_DIR}/fuzz/ProfileJsonFuzz.cpp ${CMAKE_SOURCE_DIR}/src/profile/ProfileJson.cpp
      ${CMAKE_SOURCE_DIR}/src/profile/WeaponProperties.cpp ${CMAKE_SOURCE_DIR}/src/platform/json/JsonText.cpp)
  add_executable(fuzz_profile_json ${qf_fuzz_sources})
  target_include_directories(fuzz_profile_json PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(fuzz_profile_json PRIVATE qf_assets nlohmann_json::nlohmann_json)
  target_compile_options(fuzz_profile_json PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
  target_link_options(fuzz_profile_json PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
if(QF_BUILD_TESTS)
  # The replay needs no instrumentation: it links the readers as the game has them.
  add_executable(fuzz_profile_json_replay ${CMAKE_SOURCE_DIR}/fuzz/ProfileJsonFuzz.cpp
                 ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  target_link_libraries(fuzz_profile_json_replay PRIVATE qf_profile qf_warnings)
  add_test(NAME fuzz_profile_json_corpus COMMAND fuzz_profile_json_replay ${CMAKE_SOURCE_DIR}/fuzz/corpus)
endif()
