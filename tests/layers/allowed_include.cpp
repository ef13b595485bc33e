// A layer includes the public headers of the layers below it.
#include "control/mirt_ctl.h"
#include "orvanta/engine/date.h"
#include "toolkit/variant.h"
