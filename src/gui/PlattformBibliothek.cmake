# The platform code that needs no wx: the screen-reader drivers, where the single-instance lock
# and hand-over live, and the update check's request and thread. A library of its own, built in
# every configuration (the engine-only builds too), so that the Windows cross build compiles the
# Windows files although it does not build the wx program.
set(RUNDORA_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/accessibility/ScreenReaderDriverJAWS.cpp
    ${CMAKE_CURRENT_LIST_DIR}/accessibility/ScreenReaderDriverNVDA.cpp
    ${CMAKE_CURRENT_LIST_DIR}/accessibility/ScreenReaderDriverSpeechd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/EinzelinstanzPosix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/EinzelinstanzWindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/HttpAbrufCurl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/HttpAbrufWindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/Updater.cpp)

add_library(rundora_platform STATIC ${RUNDORA_PLATFORM_SOURCES})
target_include_directories(rundora_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(rundora_platform PUBLIC rundora_core PRIVATE rundora_warnings)
if(WIN32)
    # JAWS is reached over COM automation; the update check asks through WinHTTP.
    target_link_libraries(rundora_platform PUBLIC ole32 oleaut32 winhttp)
else()
    # libspeechd is opened at run time, so that the program starts without it.
    target_link_libraries(rundora_platform PUBLIC ${CMAKE_DL_LIBS})
    # The update check asks the version endpoint through libcurl.
    find_package(CURL REQUIRED)
    find_package(Threads REQUIRED)
    target_link_libraries(rundora_platform PUBLIC CURL::libcurl Threads::Threads)
endif()
