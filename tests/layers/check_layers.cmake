# Fails when a source file includes from a floor above its own, or when a file of the
# portable core includes a Windows header outside its *_win32 adapters.
#   cmake -DSOURCE_DIR=<project root> -P check_layers.cmake
cmake_minimum_required(VERSION 3.21)

# What each floor may include from the project, besides itself.
set(allowed_core "platform/;resources/texts.inc")
set(allowed_settings "core/;platform/")
set(allowed_actions "core/;platform/")
set(allowed_platform "")
set(allowed_ui "core/;settings/;actions/;platform/;resources/")
set(allowed_app "core/;settings/;actions/;platform/;resources/;ui/")
set(portable_floors core settings actions)

set(violations "")
foreach(floor core settings actions platform ui app)
    file(GLOB sources "${SOURCE_DIR}/${floor}/*.h" "${SOURCE_DIR}/${floor}/*.cpp")
    foreach(source IN LISTS sources)
        get_filename_component(name "${source}" NAME)
        file(STRINGS "${source}" includes REGEX "^#include ")
        foreach(line IN LISTS includes)
            if(line MATCHES "^#include \"([^\"]+)\"")
                set(target "${CMAKE_MATCH_1}")
                if(target MATCHES "^${floor}/")
                    continue()
                endif()
                set(ok FALSE)
                foreach(prefix IN LISTS allowed_${floor})
                    string(FIND "${target}" "${prefix}" at)
                    if(at EQUAL 0)
                        set(ok TRUE)
                    endif()
                endforeach()
                # Only the Win32 adapters of the portable floors reach the Win32 boundary.
                if(ok AND floor IN_LIST portable_floors AND target MATCHES "^platform/"
                   AND NOT name MATCHES "_win32\\.")
                    set(ok FALSE)
                endif()
                if(NOT ok)
                    list(APPEND violations "${floor}/${name} includes \"${target}\"")
                endif()
            elseif(line MATCHES "^#include <(windows|commdlg|shellapi|shlobj|direct)\\.h>"
                   AND floor IN_LIST portable_floors AND NOT name MATCHES "_win32\\.")
                list(APPEND violations "${floor}/${name} includes a Windows header")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes against the floors:\n  ${text}")
endif()
message(STATUS "Every include points down a floor.")
