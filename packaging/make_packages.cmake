# Makes durud32-<version>-win64.zip and durud32-<version>-win64.msi in OUTPUT_DIR from the
# built program (cmake -P; the variables come from packaging/CMakeLists.txt).

foreach(tool WIXL ZIP OBJDUMP STRINGS)
    if(NOT ${tool} OR ${tool} MATCHES "NOTFOUND$")
        message(FATAL_ERROR "${tool} is missing: run release.sh, which installs it")
    endif()
endforeach()

# A release must run on a bare Windows (no compiler runtime DLLs) and keep its PE header's
# protections: ASLR, DEP, imports from the system folder only.
execute_process(COMMAND ${PACKAGING_DIR}/check-imports.sh ${PROGRAM} ${OBJDUMP} ${STRINGS}
                RESULT_VARIABLE imports_ok)
if(NOT imports_ok EQUAL 0)
    message(FATAL_ERROR "durud32.exe needs DLLs that Windows does not ship or lacks a"
                        " protection in its PE header (see above)")
endif()

set(base durud32-${VERSION}-win64)
set(stage ${OUTPUT_DIR}/${base})
file(REMOVE_RECURSE ${stage})
file(REMOVE ${OUTPUT_DIR}/${base}.zip ${OUTPUT_DIR}/${base}.msi)
file(MAKE_DIRECTORY ${stage})

file(COPY ${PROGRAM} ${HELP_PAGE} ${HELP_PAGE_EN} DESTINATION ${stage})
# The texts are for Notepad: CRLF line ends.
set(DURUD_RELEASE_VERSION ${VERSION})
configure_file(${PACKAGING_DIR}/LIESMICH.txt ${stage}/LIESMICH.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PACKAGING_DIR}/README.txt ${stage}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${LICENSE} ${stage}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)

set(contents durud32.exe durud32.html durud32-en.html LIESMICH.txt README.txt LICENSE.txt)
# -X: no Unix owners and times beyond the standard fields.
execute_process(COMMAND ${ZIP} -X -q ${OUTPUT_DIR}/${base}.zip ${contents}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE zip_ok)
if(NOT zip_ok EQUAL 0)
    message(FATAL_ERROR "zip failed")
endif()

# wixl looks up the files relative to its working directory: the icon joins the stage.
file(COPY ${ICON} DESTINATION ${stage})
get_filename_component(icon_name ${ICON} NAME)
execute_process(COMMAND ${WIXL} -a x64 -D Version=${VERSION} -D StageDir=. -D IconFile=${icon_name}
                        -o ${OUTPUT_DIR}/${base}.msi ${PACKAGING_DIR}/durud32.wxs
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE wixl_ok)
if(NOT wixl_ok EQUAL 0)
    message(FATAL_ERROR "wixl failed")
endif()
