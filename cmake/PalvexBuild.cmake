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

# What ships keeps its debug information in a file of its own: Wine's loader reads a Windows
# image whole, so debug sections left in it stay in the memory of every process that loads it
# (about 48 MB of the program's working set) and are read at each start.
find_program(PALVEX_OBJCOPY NAMES x86_64-w64-mingw32-objcopy REQUIRED)

# The runtime DLLs go beside the binaries, without their debug sections.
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
    get_filename_component(_name ${_dll} NAME)
    if(NOT EXISTS ${PALVEX_BIN_DIR}/${_name} OR ${_dll} IS_NEWER_THAN ${PALVEX_BIN_DIR}/${_name})
        file(MAKE_DIRECTORY ${PALVEX_BIN_DIR})
        execute_process(COMMAND ${PALVEX_OBJCOPY} --strip-debug ${_dll} ${PALVEX_BIN_DIR}/${_name}
            RESULT_VARIABLE _stripped)
        if(NOT _stripped EQUAL 0)
            message(FATAL_ERROR "cannot copy ${_dll} without its debug sections")
        endif()
    endif()
endforeach()

# palvex_ship(NAME): a binary that ships. After each link its debug information moves into
# NAME's file name + ".debug" beside it, which gdb finds through the debug link left in the binary.
function(palvex_ship target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${PALVEX_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:${target}> $<TARGET_FILE_NAME:${target}>.debug
        COMMAND ${PALVEX_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug
                $<TARGET_FILE_NAME:${target}>
        WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
        VERBATIM)
endfunction()

# palvex_module(NAME) sets what every module of the project shares: the export macro
# <NAME>_EXPORTS while it is built, its own public include folder, and the framework with its
# per-module part framework_module (the module's own AfxGetStaticModuleState and the module
# state's handling at load and unload; a module therefore defines no DllMain of its own).
function(palvex_module target)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    string(TOUPPER ${target} _upper)
    target_compile_definitions(${target} PRIVATE ${_upper}_EXPORTS)
    target_link_libraries(${target} PRIVATE framework framework_module)
    palvex_ship(${target})
endfunction()

# palvex_program(NAME): an executable built on the framework (the program's module state).
function(palvex_program target)
    target_link_libraries(${target} PRIVATE framework framework_module)
endfunction()
