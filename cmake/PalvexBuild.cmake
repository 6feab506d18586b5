# Compiler settings shared by every module, the common output folder, and the mingw runtime
# DLLs that every binary links dynamically (one C++ runtime for the whole process).

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

# Wide Win32 API; msvcrt's printf family (Microsoft meaning of %s in wide formats, %I64d);
# TinyXML with std::string, the same everywhere its header is seen.
add_compile_definitions(
    UNICODE _UNICODE
    __USE_MINGW_ANSI_STDIO=0
    _WIN32_WINNT=0x0601 WINVER=0x0601 _WIN32_IE=0x0800
    NOMINMAX
    TIXML_USE_STL)
add_compile_options(-Wall -Wno-unknown-pragmas -Wno-multichar -Wno-unused-local-typedefs)
add_link_options(-Wl,--enable-stdcall-fixup)

# Modules are named as they ship: share.dll, not libshare.dll.
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_IMPORT_LIBRARY_PREFIX "")

set(PALVEX_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PALVEX_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PALVEX_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# The runtime DLLs go beside the binaries.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE _stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
    OUTPUT_VARIABLE _gcc_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(PALVEX_WINPTHREAD_DLL libwinpthread-1.dll
    PATHS /usr/x86_64-w64-mingw32/lib /usr/x86_64-w64-mingw32/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
foreach(_dll ${_stdcxx_dll} ${_gcc_dll} ${PALVEX_WINPTHREAD_DLL})
    if(NOT EXISTS "${_dll}")
        message(FATAL_ERROR "mingw runtime DLL not found: ${_dll}")
    endif()
    file(COPY ${_dll} DESTINATION ${PALVEX_BIN_DIR})
endforeach()

# palvex_module(NAME) sets what every module of the project shares: the export macro
# <NAME>_EXPORTS while it is built, its own public include folder, and the framework with its
# per-module part framework_module (the module's own AfxGetStaticModuleState and the module
# state's handling at load and unload; a module therefore defines no DllMain of its own).
function(palvex_module target)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    string(TOUPPER ${target} _upper)
    target_compile_definitions(${target} PRIVATE ${_upper}_EXPORTS)
    target_link_libraries(${target} PRIVATE framework framework_module)
endfunction()

# palvex_program(NAME): an executable built on the framework (the program's module state).
function(palvex_program target)
    target_link_libraries(${target} PRIVATE framework framework_module)
endfunction()
