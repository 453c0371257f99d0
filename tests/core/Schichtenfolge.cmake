# Fails when a file of the engine includes a header of a higher layer. The layers, lowest first:
# texts, data, evaluation, schedule; then documents, results and ui (the rules of single controls:
# access keys, time entry, column widths) side by side; app (the main window, master data, files,
# settings) and live (the results pages for phones and the hall's screen, and their server) on
# them; on top the windows that open app's dialogs or use its settings: the schedule
# window (ui/schedule) and the font and colour dialog (accessibility). The desktop program and the
# command-line tool are never included from the engine.
set(Rang_texts 0)
set(Rang_data 1)
set(Rang_evaluation 2)
set(Rang_schedule 3)
set(Rang_documents 4)
set(Rang_results 4)
set(Rang_ui 4)
set(Rang_app 5)
set(Rang_live 5)
set(Rang_ui/schedule 6)
set(Rang_accessibility 6)
set(Rang_gui 7)
set(Rang_cli 7)

# The layer of a path inside the engine: "ui/schedule" is a layer of its own, otherwise the first
# folder.
function(schicht_von Pfad Ergebnis)
    if(Pfad MATCHES "^ui/schedule/")
        set(${Ergebnis} "ui/schedule" PARENT_SCOPE)
    else()
        string(REGEX MATCH "^[^/]+" Schicht "${Pfad}")
        set(${Ergebnis} "${Schicht}" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE Dateien RELATIVE "${RUNDORA_CORE_DIR}" "${RUNDORA_CORE_DIR}/*.h" "${RUNDORA_CORE_DIR}/*.cpp")
list(LENGTH Dateien Anzahl)
if(Anzahl EQUAL 0)
    message(FATAL_ERROR "No engine sources found under ${RUNDORA_CORE_DIR}")
endif()

set(Verstoesse "")
foreach(Datei IN LISTS Dateien)
    schicht_von("${Datei}" Schicht)
    if(NOT DEFINED Rang_${Schicht})
        list(APPEND Verstoesse "${Datei}: folder '${Schicht}' belongs to no layer")
        continue()
    endif()
    file(STRINGS "${RUNDORA_CORE_DIR}/${Datei}" Zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(Zeile IN LISTS Zeilen)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" Ziel "${Zeile}")
        schicht_von("${Ziel}" Zielschicht)
        if(DEFINED Rang_${Zielschicht} AND Rang_${Zielschicht} GREATER Rang_${Schicht})
            list(APPEND Verstoesse "${Datei} includes ${Ziel}")
        endif()
    endforeach()
endforeach()

if(Verstoesse)
    list(JOIN Verstoesse "\n  " Liste)
    message(FATAL_ERROR "Includes against the layer order:\n  ${Liste}")
endif()
