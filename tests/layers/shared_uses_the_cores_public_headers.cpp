// Shared code using every public header of the numeric core and of its own
// layer: it compiles.
#include "app/application_title.h"
#include "app/form/form.h"
#include "app/form/key_rules.h"
#include "app/reporting/dialog_text.h"
#include "app/reporting/reporter.h"
#include "app/startup.h"
#include "encoding/encoding.h"
#include "errors/exceptions.h"
#include "fp/float_environment.h"
#include "measures/measures.h"
#include "numtext/numtext.h"
