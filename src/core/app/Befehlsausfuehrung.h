#pragma once

// Every command the user starts runs through BefehlAusfuehren: a failure the data layer raises
// (its text already translated) or any other exception becomes an error message, and the
// program goes on with the tournament as the command left it.

#include "texts/Rueckfragen.h"

#include <functional>

namespace rundora {

// False when the command ended with an exception (which was shown).
bool BefehlAusfuehren(TRueckfragen& ARueckfragen, const std::function<void()>& ABefehl);

} // namespace rundora
