#!/bin/bash
# Helpers of the desktop tests that walk through dialogs by keyboard and check what was said:
# sourced after gui_hilfen.sh. Starts the accessibility bus, as a desktop session would, so that
# every dialog can be walked as a screen reader sees it; the speech log is $RUNDORA_SPRACHPROTOKOLL.

# The folder of these helpers and of the AT-SPI scripts, also for scripts elsewhere that use them.
GuiHilfen=$(dirname "${BASH_SOURCE[0]}")

/usr/libexec/at-spi-bus-launcher --launch-immediately &
Bus=$!
beim_ende 'kill $Bus 2>/dev/null'
sleep 0.5

namen_pruefen() {
    timeout 60 /usr/bin/python3 "$GuiHilfen/atspi_namen.py" "^$1\$" 20 ||
        fehler "'$1' hat Steuerelemente ohne eindeutigen Namen für Screenreader"
}

# Waits for a dialog titled exactly $1 and prints its id.
dialog() {
    fenster_abwarten "^$1\$" 10000 || fehler "kein Dialog '$1'"
    # The dialog puts the focus into its first control right after it appears; keys typed
    # before that would go astray.
    sleep 0.3
}

# Presses keys in dialog $1 (titled $2) that close it, and waits until it is gone.
schliessen() {
    local Id=$1 Titel=$2
    shift 2
    tasten "$Id" "$@"
    fenster_verschwindet "$Id" "^$Titel\$" 5000 || fehler "'$Titel' schließt nach $* nicht"
}

# Types $2 into the focused field of window $1, replacing what it held. xdotool types letters
# beyond ASCII through a key mapping it changes for a moment, which a busy program can miss; such
# a text is copied back and typed again until the field holds it.
eingeben() {
    local Versuch Ende
    for Versuch in 1 2 3; do
        tasten "$1" ctrl+a
        tippen "$1" "$2"
        [[ $2 =~ ^[\ -~]*$ ]] && return 0
        tasten "$1" ctrl+a ctrl+c
        Ende=$(($(jetzt_ms) + 2000))
        while [ "$(jetzt_ms)" -lt $Ende ]; do
            if [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "$2" ]; then
                tasten "$1" End
                return 0
            fi
            sleep 0.1
        done
    done
    fehler "'$2' ließ sich nicht eintippen"
}

# Waits up to 5 s for the announcement $1 in the speech log.
gesagt() {
    local Ende=$(($(jetzt_ms) + 5000))
    until grep -qxF "$1" "$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null; do
        [ "$(jetzt_ms)" -lt $Ende ] ||
            fehler "nicht angesagt: '$1' (angesagt: $(tr '\n' '|' <"$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null))"
        sleep 0.1
    done
}

# The name of the control that has the focus in the window whose caption matches $FokusMuster.
fokus() {
    timeout 20 /usr/bin/python3 "$GuiHilfen/atspi_liste.py" fokussiert "$FokusMuster" 2>/dev/null
}

# Waits up to 3 s until the control named $1 has the focus: a key's effect on the focus reaches
# the accessibility bus a moment after the key.
fokus_ist() {
    local Ende=$(($(jetzt_ms) + 3000))
    until [ "$(fokus)" = "$1" ]; do
        [ "$(jetzt_ms)" -lt $Ende ] || return 1
        sleep 0.1
    done
}

# Tab in window $1 until the control named $2 has the focus.
tab_bis() {
    local Schritt
    for Schritt in $(seq 30); do
        [ "$(fokus)" = "$2" ] && return 0
        tasten "$1" Tab
        sleep 0.2
    done
    fehler "'$2' mit Tab nicht erreicht (Fokus: '$(fokus)')"
}

# Waits up to 5 s for an announcement that starts with $1.
gesagt_beginnt() {
    local Ende=$(($(jetzt_ms) + 5000))
    until grep -q "^$1" "$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null; do
        [ "$(jetzt_ms)" -lt $Ende ] ||
            fehler "nicht angesagt: '$1…' (angesagt: $(tr '\n' '|' <"$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null))"
        sleep 0.1
    done
}
