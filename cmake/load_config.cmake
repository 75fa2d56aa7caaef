# Gives a Windows program a load configuration (the PE image's _load_config_used, defined in
# `source`) that the loader reads: GNU ld links the structure but leaves the PE header's
# entry for it empty, so cmake/set_load_config_directory.sh fills the entry after each link,
# from the linker's map file.
#   durud_add_load_config(<target> <source>)
function(durud_add_load_config target source)
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
    target_sources(${target} PRIVATE ${source})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    # Kept although nothing refers to it (--gc-sections would drop it); the map says where.
    target_link_options(${target} PRIVATE -Wl,--undefined=_load_config_used -Wl,-Map=${map})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_SOURCE_DIR}/cmake/set_load_config_directory.sh
                $<TARGET_FILE:${target}> ${map}
        VERBATIM)
endfunction()
