# SPDX-License-Identifier: MIT
# The Windows build's tests run under Wine (CMAKE_CROSSCOMPILING_EMULATOR) in a prefix of the
# build's own, made once before any of them: Wine's first start makes it, which takes seconds
# and must not happen in several tests at once.
set(kelvora_wine_environment "WINEPREFIX=${PROJECT_BINARY_DIR}/wine-prefix;WINEDEBUG=-all")
add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot.exe --init)
set_tests_properties(wine_prefix PROPERTIES ENVIRONMENT "${kelvora_wine_environment}"
                     FIXTURES_SETUP wine TIMEOUT 300)

# The test programs that run on Windows: the library's, the engines' and the command line's,
# none with Qt, and the C interface's through the DLL, one of them in plain C. A program added
# here is built by kelvora_windows_tests, which tools/test builds in place of everything;
# kelvora_test registers it, and a program made otherwise registers with
# kelvora_windows_test(NAME).
set(kelvora_windows_test_programs common_tests thermocouple_tests rtd_tests sensor_tests
                                  model_tests table_tests cli_core_tests cli_tests
                                  c_interface_tests c_interface_plain_c)
add_custom_target(kelvora_windows_tests)
add_dependencies(kelvora_windows_tests kelvora-cli ${kelvora_windows_test_programs})

# What a program leaves out on Windows, and why. MinGW-w64's pow is not glibc's: at T's
# -269.99500755739882 °C the sum of powers lands on the other side of the printed step (-6.257,
# not -6.258), so the panels may print a last digit apart there (docs/windows.md).
set(kelvora_windows_thermocouple_tests_arguments
    --gtest_filter=-PrintedValue.takes_the_sum_where_horner_lies_on_the_other_side_of_a_step)

# A test program as one test, each start of Wine costing more than its tests; the others stay
# out of the Windows run.
function(kelvora_windows_test name)
  if(NOT name IN_LIST kelvora_windows_test_programs)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name} ${kelvora_windows_${name}_arguments})
  # Each runs in well under a minute on two cores; a hang is cut short, for tools/test to run
  # the program again.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${kelvora_wine_environment}"
                       FIXTURES_REQUIRED wine TIMEOUT 180)
endfunction()

# kelvora-cli.exe against the host's kelvora-cli, given by tools/test: its checks, the examples'
# output and every table file, byte for byte.
set(KELVORA_HOST_CLI "" CACHE FILEPATH "The host build's kelvora-cli, for the Windows build's comparison")
if(KELVORA_HOST_CLI)
  add_test(NAME kelvora_cli_exe_verifies_and_writes_what_linux_writes
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/same_bytes_test.sh ${KELVORA_HOST_CLI}
                   $<TARGET_FILE:kelvora-cli> ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(kelvora_cli_exe_verifies_and_writes_what_linux_writes PROPERTIES
    ENVIRONMENT "${kelvora_wine_environment}" FIXTURES_REQUIRED wine TIMEOUT 900)
else()
  message(STATUS "KELVORA_HOST_CLI not given: kelvora-cli.exe is not compared with Linux's")
endif()
