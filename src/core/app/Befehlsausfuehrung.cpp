/*
 * Runs one command and turns any exception it throws into a message that is both announced and
 * shown as an error through TRueckfragen, returning whether the command finished without one.
 */
#include "app/Befehlsausfuehrung.h"

#include "data/DatenFehler.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <exception>
#include <string>

namespace rundora {

bool BefehlAusfuehren(TRueckfragen& ARueckfragen, const std::function<void()>& ABefehl) {
    std::string Text;
    try {
        ABefehl();
        return true;
    } catch (const TDatenFehler& Fehler) {
        // The text of a data-layer failure is shown as it stands, without the frame for an
        // unexpected error.
        Text = Fehler.what();
    } catch (const std::exception& Fehler) {
        Text = Format(Translate("GeneralMessages", "UnexpectedError", "Unerwarteter Fehler: %s"),
                      {Fehler.what()});
    } catch (...) {
        Text = Format(Translate("GeneralMessages", "UnexpectedError", "Unerwarteter Fehler: %s"),
                      {std::string("?")});
    }
    // Showing the message must not throw in turn: the event loop is right behind us.
    try {
        // Announced for a screen reader first, then shown in the error box.
        ARueckfragen.Ansagen(Text);
        ARueckfragen.Fehler(Text);
    } catch (...) {
    }
    return false;
}

} // namespace rundora
