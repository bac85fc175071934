# The player profile: preference store, JSON conventions, clock, items, crates, reward rolls and
# the services beside them.
set(QF_ADMIN_CODE "4826" CACHE STRING "Four-digit access code of the test panel")
if(NOT QF_ADMIN_CODE MATCHES "^[0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "QF_ADMIN_CODE must be four decimal digits")
endif()

qf_module(qf_prefs platform/prefs DEPS qf_core qf_clock SQLite::SQLite3 nlohmann_json::nlohmann_json)
qf_module(qf_json platform/json DEPS qf_core nlohmann_json::nlohmann_json)
qf_module(qf_content_items content/items DEPS qf_core)
qf_module(qf_services services DEPS qf_core qf_clock qf_json fmt::fmt)
qf_module(qf_profile profile DEPS qf_core qf_clock qf_prefs qf_json qf_assets qf_collections qf_extensions
          qf_content_items qf_services fmt::fmt)
target_compile_definitions(qf_profile PRIVATE QF_ADMIN_CODE="${QF_ADMIN_CODE}")

qf_tests(test_platform_prefs platform/prefs LIBS qf_prefs)
qf_tests(test_platform_json platform/json LIBS qf_json)
qf_tests(test_platform_clock platform/clock LIBS qf_clock)
qf_tests(test_profile profile LIBS qf_profile)
qf_tests(test_services services LIBS qf_services qf_profile)
qf_tests(test_content_items content/items LIBS qf_profile)
