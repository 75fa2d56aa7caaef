# Fails when the help pages of the two languages differ in their sections (the ids F1 jumps
# to), or when a section the program opens is missing from either page.
#   cmake -DSOURCE_DIR=<project root> -P check_help_pages.cmake
cmake_minimum_required(VERSION 3.21)

function(ids_of page out)
    file(READ "${SOURCE_DIR}/resources/${page}" text)
    string(REGEX MATCHALL "id=\"[^\"]+\"" ids "${text}")
    set(${out} "${ids}" PARENT_SCOPE)
endfunction()

ids_of(durud32.html german)
ids_of(durud32-en.html english)
if(NOT german STREQUAL english)
    message(FATAL_ERROR "The help pages' sections differ:\n  durud32.html:    ${german}\n"
                        "  durud32-en.html: ${english}")
endif()

# The sections the program opens by name.
file(GLOB sources "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/ui/*.cpp")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "kHelpAnchor = \"[^\"]+\"")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "kHelpAnchor = \"([^\"]+)\"" ignored "${line}")
        if(NOT "id=\"${CMAKE_MATCH_1}\"" IN_LIST german)
            message(FATAL_ERROR "${source} opens the section \"${CMAKE_MATCH_1}\", "
                                "which the help pages lack")
        endif()
    endforeach()
endforeach()
list(LENGTH german count)
message(STATUS "Both help pages have the same ${count} sections")
