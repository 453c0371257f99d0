#!/bin/bash
# Helpers of the desktop tests that run the Windows program under Wine: sourced after
# ../gui/gui_hilfen.sh.

# The first Wine start in a new prefix sets the prefix up first.
Startzeit=120000
# No installer prompts for Wine's .NET and HTML engines: the program uses neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=${WINEDEBUG:--all}

# The same file as Wine's programs see it: the root of the Linux file system is drive Z:.
windowspfad() {
    local Pfad=${1//\//\\}
    echo "Z:$Pfad"
}
