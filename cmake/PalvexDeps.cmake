# The cross-built dependencies (scripts/bootstrap) as imported targets.

if(NOT PALVEX_DEPS_PREFIX)
    message(FATAL_ERROR "PALVEX_DEPS_PREFIX is not set: run scripts/bootstrap, then configure through scripts/test")
endif()

function(_palvex_static_lib name file)
    if(NOT EXISTS ${PALVEX_DEPS_PREFIX}/lib/${file})
        message(FATAL_ERROR "${file} missing in ${PALVEX_DEPS_PREFIX}: run scripts/bootstrap")
    endif()
    add_library(${name} STATIC IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES
        IMPORTED_LOCATION ${PALVEX_DEPS_PREFIX}/lib/${file}
        INTERFACE_INCLUDE_DIRECTORIES ${PALVEX_DEPS_PREFIX}/include)
endfunction()

_palvex_static_lib(deps::tinyxml libtinyxml.a)
set_property(TARGET deps::tinyxml PROPERTY INTERFACE_COMPILE_DEFINITIONS TIXML_USE_STL)
_palvex_static_lib(deps::jsoncpp libjsoncpp.a)
_palvex_static_lib(deps::minizip libminizip.a)
_palvex_static_lib(deps::crypto libcrypto.a)
set_property(TARGET deps::crypto PROPERTY INTERFACE_LINK_LIBRARIES ws2_32 crypt32 user32 advapi32)

# zlib from Debian's mingw package, linked statically.
add_library(deps::zlib STATIC IMPORTED GLOBAL)
set_target_properties(deps::zlib PROPERTIES IMPORTED_LOCATION /usr/x86_64-w64-mingw32/lib/libz.a)
set_property(TARGET deps::minizip PROPERTY INTERFACE_LINK_LIBRARIES deps::zlib)
