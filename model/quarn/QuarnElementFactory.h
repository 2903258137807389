// The element factory of the Quarn markup.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

namespace QUARN {

// A new, unread element for a structural or control tag, compared without regard to letter case; null for
// every other tag (among them "<xmlattr>" and the tags only special readers know). The caller owns the
// element and calls its ReadXml.
CZELKQuarnElement* CreateQuarnElement(const char* tag);

} // namespace QUARN
