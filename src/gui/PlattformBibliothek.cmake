# The platform code that needs no wx: the screen-reader drivers and where the single-instance
# lock and hand-over live. A library of its own, built in every configuration (the engine-only
# builds too), so that the Windows cross build compiles the Windows files although it does not
# build the wx program.
set(RUNDORA_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/accessibility/ScreenReaderDriverJAWS.cpp
    ${CMAKE_CURRENT_LIST_DIR}/accessibility/ScreenReaderDriverNVDA.cpp
    ${CMAKE_CURRENT_LIST_DIR}/accessibility/ScreenReaderDriverSpeechd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/EinzelinstanzPosix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/EinzelinstanzWindows.cpp)

add_library(rundora_platform STATIC ${RUNDORA_PLATFORM_SOURCES})
target_include_directories(rundora_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(rundora_platform PUBLIC rundora_core PRIVATE rundora_warnings)
if(WIN32)
    # JAWS is reached over COM automation.
    target_link_libraries(rundora_platform PUBLIC ole32 oleaut32)
else()
    # libspeechd is opened at run time, so that the program starts without it.
    target_link_libraries(rundora_platform PUBLIC ${CMAKE_DL_LIBS})
endif()
