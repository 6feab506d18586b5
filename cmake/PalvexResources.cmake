# Resources of modules and programs. Resource scripts (.rc) are listed among a target's sources
# and compiled by windres; scripts in UTF-8 start with "#pragma code_page(65001)". A module's
# include folders reach windres too, so a script can #include <fw/Ids.h>; binary files a script
# names (BITMAP, ICON, PNG, ...) are found relative to the folder of the target's sources.
#
#   palvex_use_common_controls_6(TARGET)
# puts the common-controls version 6 manifest into an executable (needed for
# CB_SETMINVISIBLE and the other version 6 features; a DLL's manifest does not count).

function(palvex_use_common_controls_6 target)
    set(PALVEX_MANIFEST_FILE ${CMAKE_SOURCE_DIR}/framework/res/CommonControls6.manifest)
    set(_rc ${CMAKE_BINARY_DIR}/framework/CommonControls6.rc)
    configure_file(${CMAKE_SOURCE_DIR}/framework/res/CommonControls6.rc.in ${_rc} @ONLY)
    target_sources(${target} PRIVATE ${_rc})
endfunction()
