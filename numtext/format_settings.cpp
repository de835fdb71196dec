#include "numtext/numtext.h"

namespace tetraeder {

// Until InitRegionalSettings runs: the fallbacks of a desktop that delivers
// no regional items.
TFormatSettings DefaultFormatSettings{U'.', U','};

}  // namespace tetraeder
