#!/bin/bash
# Helpers of the desktop tests that walk through dialogs by keyboard and check what was said:
# sourced after gui_hilfen.sh. Starts the accessibility bus, as a desktop session would, so that
# every dialog can be walked as a screen reader sees it; the speech log is $RUNDORA_SPRACHPROTOKOLL.

# The folder of these helpers and of the AT-SPI scripts, also for scripts elsewhere that use them.
GuiHilfen=$(dirname "${BASH_SOURCE[0]}")

atspi_bus_starten

namen_pruefen() {
    timeout "$(($(frist 60000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_namen.py" "^$1\$" ||
        fehler "'$1' hat Steuerelemente ohne eindeutigen Namen für Screenreader"
}

# Waits up to $2 ms (quiet machine) until a control of the window whose caption matches
# $FokusMuster has the focus, the one named $1 if it is not empty; with $3, the control that had
# the focus before the keys, a third control is a wrong answer. Prints the name last seen;
# exit status as abwarten's checks: 1 in time, 2 wrong.
fokus_abwarten() {
    local Status=0
    timeout "$(($(frist "$2") / 1000 + $(frist 20000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" \
        fokus_abwarten "$FokusMuster" "$(frist "$2")" "$1" "${3:-}" 2>/dev/null || Status=$?
    case $Status in
    0 | 2) return "$Status" ;;
    3) return 2 ;;
    *) return 1 ;;
    esac
}

# Waits for a window whose caption matches $1 (what it is: $2) and prints its id, once a control
# in it has the focus: a window puts the focus into its first control after it appears, and keys
# typed before that would go astray.
fenster_bereit() {
    local Id Gesehen
    Id=$(fenster_abwarten "$1" "${3:-10000}" "$2") || exit 1
    # Without a window manager a window is active only when given the focus, as tasten does.
    xdotool windowfocus --sync "$Id" 2>/dev/null
    FokusMuster=$1
    [[ $(xdotool getwindowname "$Id" 2>/dev/null) =~ $BoxMuster ]] && FokusMuster=@meldung
    Gesehen=$(fokus_abwarten "" 5000) ||
        nicht_rechtzeitig "kein Steuerelement in '$1' hat den Fokus" "$(frist 5000)" "'$Gesehen'"
    echo "$Id"
}

# Waits for a dialog titled exactly $1 and prints its id, once its first control has the focus.
# With $2 "ohne_fokus", for a dialog whose first control AT-SPI does not report as focused (a
# choice), a short pause stands in for that, as nothing else tells.
dialog() {
    if [ "${2:-}" = ohne_fokus ]; then
        fenster_abwarten "^$1\$" 10000 "kein Dialog '$1'" || exit 1
        pause 300
    else
        fenster_bereit "^$1\$" "kein Dialog '$1'"
    fi
}

# Presses keys in dialog $1 (titled $2) that close it, and waits until it is gone.
schliessen() {
    local Id=$1 Titel=$2
    shift 2
    tasten "$Id" "$@"
    fenster_verschwindet "$Id" "^$Titel\$" 5000 "'$Titel' schließt nach $* nicht"
}

# Closes the file dialog $1 (titled $2) with End and Return once its name field holds a typed
# path, and waits until it is gone.
datei_schliessen() {
    datei_bestaetigen "$1" || fehler "'$2' schließt nach End und Return nicht"
}

# Types $2 into the focused field of window $1, replacing what it held. xdotool types letters
# beyond ASCII through a key mapping it changes for a moment, which a busy program can miss; such
# a text is copied back and typed again until the field holds it.
eingeben() {
    local Versuch
    Erwartet=$2
    for Versuch in 1 2 3; do
        tasten "$1" ctrl+a
        tippen "$1" "$2"
        [[ $2 =~ ^[\ -~]*$ ]] && return 0
        tasten "$1" ctrl+a ctrl+c
        if abwarten 2000 kopiert; then
            tasten "$1" End
            return 0
        fi
    done
    fehler "'$2' ließ sich nicht eintippen (zuletzt im Feld: $Gesehen)"
}

# Check: the program's speech log holds the line $Erwartet (or, with $Anfang set, a line that
# begins with it).
angesagt() {
    if [ -n "${Anfang:-}" ]; then
        grep -q "^$Erwartet" "$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null && return 0
    else
        grep -qxF "$Erwartet" "$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null && return 0
    fi
    Gesehen="angesagt: $(tr '\n' '|' <"$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null)"
    return 1
}

# Waits up to 5 s (quiet machine) for the announcement $1 in the speech log.
gesagt() {
    Erwartet=$1 Anfang=
    erwarten 5000 "nicht angesagt: '$1'" angesagt
}

# Waits up to 5 s (quiet machine) for an announcement that starts with $1.
gesagt_beginnt() {
    Erwartet=$1 Anfang=1
    erwarten 5000 "nicht angesagt: '$1…'" angesagt
}

# The name of the control that has the focus in the window whose caption matches $FokusMuster.
fokus() {
    timeout "$(($(frist 20000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" fokussiert "$FokusMuster" 2>/dev/null
}

# Waits up to 3 s (quiet machine) until the control named $1 has the focus: a key's effect on the
# focus reaches the accessibility bus a moment after the key. With $2, the control that had the
# focus before the key, the focus on a third one is a wrong answer at once. Returns 1 when the
# focus is elsewhere, whose name is then in $Fokus; fokus_pruefen fails the test saying how.
fokus_ist() {
    Fokus=$(fokus_abwarten "$1" 3000 "${2:-}")
}

# Like fokus_ist, but a focus elsewhere fails the test, which $3 explains (what led there).
fokus_pruefen() {
    local Status=0
    Fokus=$(fokus_abwarten "$1" 3000 "${2:-}") || Status=$?
    case $Status in
    0) ;;
    2) falsch "$3" "Fokus auf '$Fokus' statt auf '$1'" ;;
    *) nicht_rechtzeitig "$3" "$(frist 3000)" "Fokus auf '$Fokus' statt auf '$1'" ;;
    esac
}

# Waits up to $2 ms (quiet machine) until the focus has left the control named $1 and prints
# the name of the control that has it then (or $1 still).
fokus_weg_von() {
    fokus_abwarten "!$1" "$2" || true
}

# Tab in window $1 until the control named $2 has the focus. After each Tab the focus is
# awaited away from where it was; a control that holds it nonetheless (a field with several
# parts) is passed after the deadline.
tab_bis() {
    local Schritt Vorher
    Vorher=$(fokus)
    for Schritt in $(seq 30); do
        [ "$Vorher" = "$2" ] && return 0
        tasten "$1" Tab
        Vorher=$(fokus_weg_von "$Vorher" 1000)
    done
    fehler "'$2' mit Tab nicht erreicht (Fokus: '$Vorher')"
}
