# Third-party pieces. The Linux builds take Debian's packages; the Windows
# build compiles pugixml from Debian's source package (fetched by
# scripts/setup) and GoogleTest from /usr/src/googletest with the cross
# compiler. Header-only libraries serve both builds.

if(CMAKE_CROSSCOMPILING)
    set(TW_PUGIXML_SOURCE ${PROJECT_SOURCE_DIR}/third_party/pugixml/src)
    if(NOT EXISTS ${TW_PUGIXML_SOURCE}/pugixml.cpp)
        message(FATAL_ERROR "pugixml source missing in ${TW_PUGIXML_SOURCE}: run scripts/setup")
    endif()
    add_library(tw_pugixml STATIC ${TW_PUGIXML_SOURCE}/pugixml.cpp)
    target_include_directories(tw_pugixml SYSTEM PUBLIC ${TW_PUGIXML_SOURCE})
    add_library(pugixml::pugixml ALIAS tw_pugixml)

    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # GoogleTest's own CMake files already define the GTest:: aliases.
else()
    find_package(pugixml REQUIRED)
    find_package(GTest REQUIRED)
    if(NOT TARGET GTest::gmock)
        message(FATAL_ERROR "GoogleMock not found: install libgmock-dev")
    endif()
endif()

# Header-only libraries from Debian (/usr/include). The cross compiler must not
# see the whole of /usr/include, so each library's own folder is linked into a
# private include folder of the build.
set(TW_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${TW_HOST_HEADERS})
foreach(dir CLI nlohmann)
    if(EXISTS /usr/include/${dir} AND NOT EXISTS ${TW_HOST_HEADERS}/${dir})
        file(CREATE_LINK /usr/include/${dir} ${TW_HOST_HEADERS}/${dir} SYMBOLIC)
    endif()
endforeach()
add_library(tw_host_headers INTERFACE)
target_include_directories(tw_host_headers SYSTEM INTERFACE ${TW_HOST_HEADERS})
add_library(CLI11::CLI11 ALIAS tw_host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS tw_host_headers)
