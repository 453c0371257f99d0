# The desktop tests' virtual X server: Xvfb, started through tests/xserver.sh, which lets the
# server choose a free display itself. RUNDORA_XVFB_RUN is empty without Xvfb.
find_program(RUNDORA_XVFB_PROGRAMM Xvfb)
if(RUNDORA_XVFB_PROGRAMM)
    set(RUNDORA_XVFB_RUN ${CMAKE_SOURCE_DIR}/tests/xserver.sh)
else()
    set(RUNDORA_XVFB_RUN "")
endif()
